// The subclassed MDI client: keeping the tabs in step with the document windows, activation, the next-document
// walk, a document's destruction, and the layout of the strip and the groups.
#include "UIXMainClientAreaWnd.h"

#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXRegisteredMessages.h"

#include <algorithm>
#include <vector>

namespace {

// The window rectangle whose client area covers the rectangle exactly.
CRect GrownByFrame(HWND hWnd, const CRect& rectClientArea)
{
    CRect rectWindow, rectClient;
    ::GetWindowRect(hWnd, rectWindow);
    ::GetClientRect(hWnd, rectClient);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
    return CRect(rectClientArea.left - (rectClient.left - rectWindow.left),
                 rectClientArea.top - (rectClient.top - rectWindow.top),
                 rectClientArea.right + (rectWindow.right - rectClient.right),
                 rectClientArea.bottom + (rectWindow.bottom - rectClient.bottom));
}

struct TabLook
{
    CString label;
    COLORREF bkColor = (COLORREF)-1;
    COLORREF textColor = (COLORREF)-1;
};

TabLook LookOf(CWnd* pWnd)
{
    TabLook look;
    if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd)) {
        look.label = pChild->GetFrameText();
        look.bkColor = pChild->GetTabBkColor();
        look.textColor = pChild->GetTabTextColor();
    } else {
        pWnd->GetWindowText(look.label);
    }
    return look;
}

HICON IconOf(CWnd* pWnd)
{
    if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd))
        return pChild->GetFrameIcon();
    HICON hIcon = (HICON)pWnd->SendMessage(WM_GETICON, ICON_SMALL, 0);
    return hIcon != NULL ? hIcon : (HICON)::GetClassLongPtr(pWnd->GetSafeHwnd(), GCLP_HICONSM);
}

// Label and colours of an existing tab brought up to date; TRUE when the label changed.
BOOL UpdateTabLook(CUIXTabWnd& tab, int iTab, const TabLook& look)
{
    BOOL bChanged = FALSE;
    CString strOld;
    tab.GetTabLabel(iTab, strOld);
    if (strOld != look.label) {
        tab.SetTabLabel(iTab, look.label);
        bChanged = TRUE;
    }
    if (tab.GetTabBkColor(iTab) != look.bkColor)
        tab.SetTabBkColor(iTab, look.bkColor);
    if (tab.GetTabTextColor(iTab) != look.textColor)
        tab.SetTabTextColor(iTab, look.textColor);
    return bChanged;
}

} // namespace

int CUIXMainClientAreaWnd::AddIcon(CWnd* pWnd, CImageList& images, CMap<HICON, HICON, int, int>& iconMap)
{
    HICON hIcon = IconOf(pWnd);
    if (hIcon == NULL)
        return -1;
    int iImage = -1;
    if (!iconMap.Lookup(hIcon, iImage)) {
        iImage = images.GetSafeHandle() != NULL ? ImageList_ReplaceIcon(images.GetSafeHandle(), -1, hIcon) : -1;
        iconMap.SetAt(hIcon, iImage);
    }
    if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd))
        pChild->SetTaskbarTabIcon(hIcon);
    return iImage;
}

BOOL CUIXMainClientAreaWnd::ClearIcons(CUIXTabWnd* pTabWnd, CImageList& images,
                                       CMap<HICON, HICON, int, int>& iconMap, BOOL bReset)
{
    // Nothing to clear: the tab window is left alone (a reset lays it out and repaints it).
    if (iconMap.IsEmpty() && pTabWnd->GetImageList() == NULL &&
        (images.GetSafeHandle() == NULL || images.GetImageCount() == 0))
        return FALSE;
    if (bReset)
        pTabWnd->ResetImageList();
    else
        pTabWnd->ClearImageList();
    iconMap.RemoveAll();
    if (images.GetSafeHandle() != NULL)
        ImageList_Remove(images.GetSafeHandle(), -1);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// The single strip

void CUIXMainClientAreaWnd::UpdateTabs(BOOL bEnsureActiveVisible)
{
    if (m_bUpdating)
        return;
    if (m_bTabGroups) {
        UpdateTabGroups(bEnsureActiveVisible);
        return;
    }
    if (m_wndTab.GetSafeHwnd() == NULL || !m_bTabsShown)
        return;

    const BOOL bWasEmpty = m_wndTab.GetTabsNum() == 0;
    BOOL bChanged = FALSE;
    int iLastAdded = -1;
    for (HWND hChild : ChildrenInZOrder()) {
        CWnd* pWnd = CWnd::FromHandle(hChild);
        if (pWnd->IsKindOf(RUNTIME_CLASS(CUIXTabWnd)))
            continue;
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd);
        const BOOL bMayTab = pChild == NULL || pChild->CanShowOnMDITabs();

        int iImage = -1;
        if (m_params.tabIcons) {
            iImage = AddIcon(pWnd, m_stripImages, m_mapIcons);
            if (m_stripImages.GetImageCount() == 1)
                m_wndTab.SetImageListHandle(m_stripImages.GetSafeHandle());
        } else {
            ClearIcons(&m_wndTab, m_stripImages, m_mapIcons, FALSE);
        }
        const TabLook look = LookOf(pWnd);

        const int iTab = m_wndTab.GetTabFromHwnd(hChild);
        if (iTab >= 0) {
            if (!pWnd->IsWindowVisible()) {
                m_wndTab.RemoveTab(iTab);
                bChanged = TRUE;
                continue;
            }
            bChanged |= UpdateTabLook(m_wndTab, iTab, look);
            if ((int)m_wndTab.GetTabIcon(iTab) != iImage) {
                m_wndTab.SetTabIcon(iTab, (UINT)iImage);
                bChanged = TRUE;
            }
        } else if ((pChild == NULL || !pChild->IsIgnoreSize()) && bMayTab) {
            m_wndTab.AddTab(pWnd, look.label, (UINT)iImage, TRUE);
            const int iNew = m_wndTab.GetTabsNum() - 1;
            m_wndTab.SetTabBkColor(iNew, look.bkColor);
            m_wndTab.SetTabTextColor(iNew, look.textColor);
            iLastAdded = iNew;
            bChanged = TRUE;
        }
    }

    // Each new tab in turn would become active and activate its document: only the last one does.
    if (iLastAdded >= 0)
        m_wndTab.SetActiveTab(iLastAdded);
    if (CWnd* pActive = CWnd::GetActiveWindow())
        pActive->BringWindowToTop();
    CFrameWnd* pFrame = GetFrame();
    if (bChanged && pFrame != NULL)
        pFrame->RecalcLayout();
    if (bEnsureActiveVisible)
        m_wndTab.EnsureVisible(m_wndTab.GetActiveTab());
    const BOOL bEmpty = m_wndTab.GetTabsNum() == 0;
    if ((bWasEmpty && !bEmpty) || bEmpty) {
        if (pFrame != NULL)
            pFrame->RecalcLayout();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Groups

void CUIXMainClientAreaWnd::UpdateTabGroups(BOOL bEnsureActiveVisible)
{
    if (m_bUpdating)
        return;
    BOOL bChanged = FALSE;
    CUIXMDIChildWnd* pLastAdded = NULL;
    for (HWND hChild : ChildrenInZOrder()) {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        if (pChild == NULL)
            continue;
        // Only the style changes here: the fit to the group below moves and sizes the document, which
        // calculates its frame again.
        pChild->ModifyStyle(frameStyleMask | WS_MAXIMIZE | WS_SYSMENU, 0, 0);
        CUIXTabWnd* pGroup = pChild->GetRelatedTabGroup();
        int iTab = pGroup != NULL ? pGroup->GetTabFromHwnd(hChild) : -1;
        // A document hidden behind its group's active tab still has its tab; one the program hides has none. (The
        // window's own style tells: the client may be frozen while the groups are made.)
        const BOOL bShown = (pChild->GetStyle() & WS_VISIBLE) != 0 || (iTab >= 0 && IsBehindActiveTab(*pGroup, iTab));
        const BOOL bBelongs = pChild->CanShowOnMDITabs() && bShown;
        const TabLook look = LookOf(pChild);

        BOOL bRemoved = FALSE;
        if (pGroup == NULL) {
            if (pChild->IsIgnoreSize() || !bBelongs)
                continue;
            pGroup = GetActiveTabGroup();
            if (pGroup == NULL && !m_lstTabGroups.IsEmpty())
                pGroup = (CUIXTabWnd*)m_lstTabGroups.GetHead();
            if (pGroup == NULL) {
                pGroup = CreateTabGroup(NULL);
                // Without a tab window the document stays without a tab.
                if (pGroup == NULL)
                    continue;
                m_lstTabGroups.AddTail(pGroup);
            }
            pChild->SetRelatedTabGroup(pGroup);
            pGroup->AddTab(pChild, look.label, (UINT)-1, TRUE);
            iTab = pGroup->GetTabsNum() - 1;
            if (look.bkColor != (COLORREF)-1)
                pGroup->SetTabBkColor(iTab, look.bkColor);
            if (pGroup->GetTabTextColor(iTab) != look.textColor)
                pGroup->SetTabTextColor(iTab, look.textColor);
            if (!pGroup->IsWindowVisible())
                pGroup->ShowWindow(SW_SHOWNOACTIVATE);
            pLastAdded = pChild;
        } else {
            if (iTab >= 0) {
                if (bShown) {
                    bChanged |= UpdateTabLook(*pGroup, iTab, look);
                } else {
                    pGroup->RemoveTab(iTab);
                    bChanged = bRemoved = TRUE;
                    if (pGroup->GetTabsNum() == 0) {
                        RemoveTabGroup(pGroup);
                        continue;
                    }
                }
            }
        }

        bChanged |= UpdateGroupIcon(pGroup, bRemoved ? -1 : iTab, pChild);
    }

    FitEveryGroup();
    CFrameWnd* pFrame = GetFrame();
    if (bChanged && pFrame != NULL)
        pFrame->RecalcLayout();
    if (pLastAdded != NULL) {
        ActivateChildTab(pLastAdded->GetSafeHwnd());
        pLastAdded->BringWindowToTop();
    }
    ShowOnlyActiveDocuments((HWND)SendMessage(WM_MDIGETACTIVE));
    CUIXTabWnd* pActiveGroup = GetActiveTabGroup();
    if (bEnsureActiveVisible && pActiveGroup != NULL)
        pActiveGroup->EnsureVisible(pActiveGroup->GetActiveTab());
}

BOOL CUIXMainClientAreaWnd::UpdateGroupIcon(CUIXTabWnd* pGroup, int iTab, CWnd* pChild)
{
    CImageList* pImages = NULL;
    CMap<HICON, HICON, int, int>* pIcons = NULL;
    const UINT_PTR key = (UINT_PTR)pGroup->GetSafeHwnd();
    if (!m_mapGroupImages.Lookup(key, pImages) || !m_mapGroupIcons.Lookup(key, pIcons))
        return FALSE;
    if (!m_params.tabIcons)
        return ClearIcons(pGroup, *pImages, *pIcons, TRUE);
    const int iImage = AddIcon(pChild, *pImages, *pIcons);
    if (pGroup->GetImageList() == NULL || pGroup->GetImageList()->GetSafeHandle() != pImages->GetSafeHandle())
        pGroup->SetImageListHandle(pImages->GetSafeHandle());
    if (iTab >= 0 && (int)pGroup->GetTabIcon(iTab) != iImage)
        pGroup->SetTabIcon(iTab, (UINT)iImage);
    return FALSE;
}

void CUIXMainClientAreaWnd::ActivateChildTab(HWND hWndChild)
{
    if (m_bUpdating)
        return;
    if (m_bTabGroups) {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hWndChild));
        CUIXTabWnd* pGroup = pChild != NULL ? pChild->GetRelatedTabGroup() : NULL;
        const int iTab = pGroup != NULL ? pGroup->GetTabFromHwnd(hWndChild) : -1;
        if (iTab < 0)
            return;
        CRect rectGroup;
        pGroup->GetClientRect(rectGroup);
        if (rectGroup.IsRectEmpty()) {
            if (CFrameWnd* pTop = GetTopLevelFrame())
                pTop->RecalcLayout();
        }
        CUIXTabWnd* pPrevious = GetActiveTabGroup();
        if (pPrevious != NULL && pPrevious != pGroup) {
            pPrevious->SetMDITab(FALSE);
            pPrevious->InvalidateTab(pPrevious->GetActiveTab());
        }
        const BOOL bWasActiveGroup = pGroup->IsMDITab();
        const int iWasActive = pGroup->GetActiveTab();
        pGroup->SetMDITab(TRUE);
        pGroup->SetActiveTab(iTab);
        // A change of tab repaints the group; a group that only became the active one repaints here.
        if (!bWasActiveGroup && iWasActive == pGroup->GetActiveTab())
            pGroup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // The document that was active before, now behind its group's active tab, hides.
        ShowOnlyActiveDocuments(hWndChild);
        return;
    }
    if (m_bTabsShown && m_wndTab.GetSafeHwnd() != NULL) {
        const int iTab = m_wndTab.GetTabFromHwnd(hWndChild);
        if (iTab >= 0)
            m_wndTab.SetActiveTab(iTab);
    }
}

LRESULT CUIXMainClientAreaWnd::OnMDIDestroy(WPARAM wParam, LPARAM lParam)
{
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
    const BOOL bClosing = pFrame != NULL && pFrame->IsClosing();
    const BOOL bFreeze = !bClosing && !CUIXMDIFrameWnd::redrawFreeze;
    if (bFreeze)
        FreezeRedraw(TRUE);

    HWND hChild = (HWND)wParam;
    CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
    BOOL bRelayout = FALSE;
    HWND hActivateNext = NULL;
    if (pChild != NULL && pChild->GetRelatedTabGroup() != NULL) {
        CUIXTabWnd* pGroup = pChild->GetRelatedTabGroup();
        pChild->SetRelatedTabGroup(NULL);
        const BOOL bWasActive = hChild == (HWND)SendMessage(WM_MDIGETACTIVE);
        const int nOldHeight = pGroup->GetTabsHeight();
        const int iTab = pGroup->GetTabFromHwnd(hChild);
        if (iTab >= 0) {
            pChild->SetIgnoreSize(TRUE);
            pGroup->RemoveTab(iTab);
        }
        if (pGroup->GetTabsNum() > 0) {
            bRelayout |= pGroup->GetTabsHeight() != nOldHeight;
            // The document that took the closed one's tab takes its activation too: the window system would pick
            // the next window it shows, which may be another group's.
            if (bWasActive && pGroup->GetActiveWnd() != NULL)
                hActivateNext = pGroup->GetActiveWnd()->GetSafeHwnd();
        } else {
            if (m_lstTabGroups.GetCount() > 1 && pGroup->IsMDITab()) {
                CUIXTabWnd* pNext = GetNextTabGroup(pGroup);
                if (pNext == NULL)
                    pNext = (CUIXTabWnd*)m_lstTabGroups.GetHead();
                const int iActive = pNext->GetActiveTab() >= 0 ? pNext->GetActiveTab() : 0;
                hActivateNext = pNext->GetTabWnd(iActive)->GetSafeHwnd();
            }
            RemoveTabGroup(pGroup);
        }
    }
    if (m_wndTab.GetSafeHwnd() != NULL) {
        const int iTab = m_wndTab.GetTabFromHwnd(hChild);
        if (iTab >= 0) {
            const int nOldHeight = m_wndTab.GetTabsHeight();
            if (pChild != NULL)
                pChild->SetIgnoreSize(TRUE);
            m_wndTab.RemoveTab(iTab);
            bRelayout |= m_wndTab.GetTabsHeight() != nOldHeight;
        }
    }

    LRESULT lResult = DefWindowProc(WM_MDIDESTROY, wParam, lParam);
    if (bRelayout && pFrame != NULL)
        pFrame->RecalcLayout();
    if (!bClosing && hActivateNext != NULL && ::IsWindow(hActivateNext))
        ActivateChildTab(hActivateNext);
    if (bFreeze) {
        FreezeRedraw(FALSE);
        if (pFrame != NULL)
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    return lResult;
}

LRESULT CUIXMainClientAreaWnd::OnMDINext(WPARAM wParam, LPARAM lParam)
{
    if (!m_bTabGroups && !m_bPlainTabs)
        return DefWindowProc(WM_MDINEXT, wParam, lParam);
    CUIXTabWnd* pStrip = m_bTabGroups ? GetActiveTabGroup() : &m_wndTab;
    // No group holds the active document yet: there is nothing to step from.
    if (pStrip == NULL || pStrip->GetSafeHwnd() == NULL || pStrip->GetTabsNum() == 0)
        return 0;
    int iTab = pStrip->GetActiveTab() + (lParam == 0 ? 1 : -1);
    if (m_bTabGroups && iTab < 0) {
        POSITION pos = m_lstTabGroups.Find(pStrip);
        m_lstTabGroups.GetPrev(pos);
        pStrip = (CUIXTabWnd*)(pos != NULL ? m_lstTabGroups.GetAt(pos) : m_lstTabGroups.GetTail());
        iTab = pStrip->GetTabsNum() - 1;
    } else if (m_bTabGroups && iTab >= pStrip->GetTabsNum()) {
        CUIXTabWnd* pNext = GetNextTabGroup(pStrip);
        pStrip = pNext != NULL ? pNext : (CUIXTabWnd*)m_lstTabGroups.GetHead();
        iTab = 0;
    } else if (!m_bTabGroups) {
        const int nCount = pStrip->GetTabsNum();
        iTab = (iTab + nCount) % nCount;
    }
    CWnd* pTarget = pStrip->GetTabWnd(iTab);
    if (pTarget == NULL || pTarget->GetSafeHwnd() == (HWND)wParam)
        return 0;
    if (m_bTabGroups) {
        ActivateChildTab(pTarget->GetSafeHwnd());
    } else {
        ::SendMessage(m_hWnd, WM_MDIACTIVATE, (WPARAM)pTarget->GetSafeHwnd(), 0);
        ActivateChildTab(pTarget->GetSafeHwnd());
    }
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXMainClientAreaWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    if (m_bUpdating)
        return;
    if (m_bTabGroups) {
        LayoutTabGroups(*lpClientRect);
        CWnd::CalcWindowRect(lpClientRect, nAdjustType);
        return;
    }
    if (m_wndTab.GetSafeHwnd() != NULL) {
        CRect rect(lpClientRect);
        if (m_bTabsShown) {
            m_wndTab.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                  SWP_NOACTIVATE | SWP_NOZORDER);
            const CRect margins = ContentMarginsOf(m_wndTab);
            rect.DeflateRect(margins.left, margins.top, margins.right, margins.bottom);
            m_wndTab.ShowWindow(SW_SHOWNOACTIVATE);
        } else {
            m_wndTab.ShowWindow(SW_HIDE);
        }
        CRect rectOld;
        GetWindowRect(rectOld);
        GetParent()->ScreenToClient(rectOld);
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
        if (CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent()))
            pFrame->OnSizeMDIClient(rectOld, rect);
        // Minimized documents follow the client's bottom edge whether the strip shows or hides.
        MoveIconsDown(rect.Height() - rectOld.Height());
        *lpClientRect = rect;
    }
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
    FitChildrenToStrip();
}

void CUIXMainClientAreaWnd::MoveIconsDown(int nDelta)
{
    if (nDelta == 0)
        return;
    for (HWND hChild : ChildrenInZOrder()) {
        if (::IsZoomed(hChild))
            break;
        if (!::IsIconic(hChild))
            continue;
        CRect rect;
        ::GetWindowRect(hChild, rect);
        ScreenToClient(rect);
        const int y = std::max(0L, rect.top + nDelta);
        ::SetWindowPos(hChild, NULL, rect.left, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CRect CUIXMainClientAreaWnd::RectInClient(CWnd* pWnd) const
{
    CRect rect;
    pWnd->GetWindowRect(rect);
    ScreenToClient(rect);
    return rect;
}

void CUIXMainClientAreaWnd::FitChildrenToStrip()
{
    if (m_wndTab.GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    for (int i = 0; i < m_wndTab.GetTabsNum(); i++) {
        CWnd* pWnd = m_wndTab.GetTabWnd(i);
        if (pWnd->GetSafeHwnd() == NULL || (pWnd->GetStyle() & WS_SYSMENU) != 0)
            continue;
        if (pWnd->IsIconic())
            pWnd->ShowWindow(SW_RESTORE);
        // A window already in place is skipped; the windows after it are still placed.
        PlaceChild(pWnd, GrownByFrame(pWnd->GetSafeHwnd(), rectClient), i == m_wndTab.GetActiveTab());
    }
}

void CUIXMainClientAreaWnd::PlaceChild(CWnd* pWnd, const CRect& rect, BOOL bActive)
{
    CRect rectNow;
    pWnd->GetWindowRect(rectNow);
    ScreenToClient(rectNow);
    // Moving a document lays out its bars and view: one already in place behind the active one stays.
    // An active one in place keeps its stacking too: activation brings a document to the top, a layout only moves.
    if (rectNow == rect)
        return;
    const UINT nFlags = SWP_NOACTIVATE | (bActive ? 0 : SWP_NOZORDER | SWP_NOREDRAW);
    pWnd->SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
}

void CUIXMainClientAreaWnd::LayoutTabGroups(CRect rect)
{
    if (m_bSplitterMoving)
        return;
    // The client stays under the frame's bars; one already in place at the bottom is left alone.
    CRect rectNow;
    GetWindowRect(rectNow);
    GetParent()->ScreenToClient(rectNow);
    if (rectNow != rect || ::GetWindow(m_hWnd, GW_HWNDLAST) != m_hWnd)
        SetWindowPos(&wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    const int nGroups = (int)m_lstTabGroups.GetCount();
    if (nGroups == 0)
        return;
    if (nGroups == 1) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetHead();
        pGroup->ShowWindow(SW_SHOWNOACTIVATE);
        pGroup->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        FitChildrenToGroup(pGroup);
        return;
    }

    const BOOL bVertical = m_nArrangement == arrangeVertical;
    const int nAvailable = bVertical ? rect.Width() : rect.Height();
    std::vector<CUIXTabWnd*> groups;
    int nTotal = 0;
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        if (pGroup->GetSafeHwnd() == NULL)
            continue;
        CRect rectGroup;
        pGroup->GetWindowRect(rectGroup);
        nTotal += bVertical ? rectGroup.Width() : rectGroup.Height();
        groups.push_back(pGroup);
    }
    // Proportions are rounded up to whole percent: applied to an unchanged extent they would grow the first
    // groups at every layout, so an unchanged extent keeps the sizes as they are.
    const BOOL bSameExtent = nTotal == nAvailable;
    int nPos = 0;
    for (size_t i = 0; i < groups.size(); i++) {
        CUIXTabWnd* pGroup = groups[i];
        int nExtent;
        if (i + 1 == groups.size()) {
            nExtent = nAvailable - nPos;
        } else if (bSameExtent) {
            CRect rectGroup;
            pGroup->GetWindowRect(rectGroup);
            nExtent = bVertical ? rectGroup.Width() : rectGroup.Height();
        } else if (nTotal <= 0) {
            // Groups not placed yet share the extent equally.
            nExtent = nAvailable / (int)groups.size();
        } else {
            CRect rectGroup;
            pGroup->GetWindowRect(rectGroup);
            const int nCurrent = bVertical ? rectGroup.Width() : rectGroup.Height();
            const int nPercent = (nCurrent * 100 + nTotal - 1) / nTotal;
            nExtent = nAvailable * nPercent / 100;
        }
        nExtent = std::max(nExtent, m_nMinGroupSize);
        const CRect rectNew = bVertical ? CRect(nPos, 0, nPos + nExtent, rect.Height())
                                        : CRect(0, nPos, rect.Width(), nPos + nExtent);
        nPos += nExtent;
        // A moved group lays out and invalidates its strip itself; it paints with the next painting cycle.
        if (rectNew != RectInClient(pGroup))
            pGroup->SetWindowPos(NULL, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        FitChildrenToGroup(pGroup);
    }
}

LRESULT CUIXMainClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Cascading or tiling would move the group windows and the documents out of their groups: with tabs the
    // documents stay where their tabs put them, however the request came.
    if ((message == WM_MDITILE || message == WM_MDICASCADE || message == WM_MDIICONARRANGE) &&
        (m_bTabGroups || m_bTabsShown))
        return 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

//////////////////////////////////////////////////////////////////////////////
// The documents of the groups: only the window of each group's active tab shows, over the group's content area.
// The others are hidden, so that neither a painting nor a layout reaches them; each is placed when it is about
// to show (OnChangingActiveTab).

BOOL CUIXMainClientAreaWnd::IsBehindActiveTab(const CUIXTabWnd& group, int iTab)
{
    const int iActive = group.GetActiveTab();
    return iActive >= 0 && iTab >= 0 && iTab != iActive;
}

CRect CUIXMainClientAreaWnd::GroupArea(CUIXTabWnd* pGroup) const
{
    CRect rectArea;
    pGroup->GetWndArea(rectArea);
    pGroup->MapWindowPoints(const_cast<CUIXMainClientAreaWnd*>(this), rectArea);
    return rectArea;
}

void CUIXMainClientAreaWnd::FitEveryGroup()
{
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;)
        FitChildrenToGroup((CUIXTabWnd*)m_lstTabGroups.GetNext(pos));
}

void CUIXMainClientAreaWnd::FitChildrenToGroup(CUIXTabWnd* pGroup)
{
    // The group's own style tells whether it shows: the client may be frozen while the groups are made.
    if ((pGroup->GetStyle() & WS_VISIBLE) == 0 && CUIXMDIFrameWnd::redrawFreeze)
        return;
    PlaceActiveDocument(pGroup);
}

void CUIXMainClientAreaWnd::PlaceActiveDocument(CUIXTabWnd* pGroup)
{
    const CRect rectArea = GroupArea(pGroup);
    CWnd* pWnd = pGroup->GetActiveWnd();
    if (pWnd->GetSafeHwnd() == NULL) {
        // Nothing covers the area: whatever a document left there goes.
        if (pGroup->GetTabsNum() > 0)
            RedrawWindow(rectArea, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return;
    }
    if (pWnd->IsIconic())
        pWnd->ShowWindow(SW_RESTORE);
    PlaceChild(pWnd, rectArea, TRUE);
    CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd);
    if (pChild != NULL && pChild->IsTaskbarTabsSupportEnabled() && pChild->IsRegisteredWithTaskbarTabs()) {
        pChild->InvalidateIconicBitmaps();
        pChild->SetTaskbarTabOrder(NULL);
    }
}

void CUIXMainClientAreaWnd::PlaceHiddenDocument(CUIXTabWnd* pGroup, CWnd* pWnd)
{
    // A minimized document is restored as it shows (PlaceActiveDocument).
    if (pWnd->GetSafeHwnd() == NULL || (pWnd->GetStyle() & WS_VISIBLE) != 0 || pWnd->IsIconic())
        return;
    const CRect rectArea = GroupArea(pGroup);
    if (RectInClient(pWnd) != rectArea)
        pWnd->SetWindowPos(NULL, rectArea.left, rectArea.top, rectArea.Width(), rectArea.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void CUIXMainClientAreaWnd::ShowOnlyActiveDocuments(HWND hKeep)
{
    if (!m_bTabGroups || m_bUpdating)
        return;
    const UINT nHide = SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        const int iActive = pGroup->GetActiveTab();
        // A group that has not activated a tab yet leaves its documents as they are.
        if (iActive < 0)
            continue;
        CWnd* pActive = pGroup->GetTabWnd(iActive);
        if (pActive->GetSafeHwnd() != NULL && (pActive->GetStyle() & WS_VISIBLE) == 0) {
            PlaceHiddenDocument(pGroup, pActive);
            pActive->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        for (int i = 0; i < pGroup->GetTabsNum(); i++) {
            const HWND hWnd = pGroup->GetTabWnd(i)->GetSafeHwnd();
            // The active document is hidden only once another one has taken its place as the active one.
            if (i != iActive && hWnd != NULL && hWnd != hKeep && (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0)
                ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, nHide);
        }
    }
}

LRESULT CUIXMainClientAreaWnd::OnChangingActiveTab(WPARAM wParam, LPARAM lParam)
{
    // The document about to show is placed while it is still hidden: it shows in place, painted once.
    CUIXTabWnd* pGroup = reinterpret_cast<CUIXTabWnd*>(lParam);
    if (m_bTabGroups && IsTabGroup(pGroup))
        PlaceHiddenDocument(pGroup, pGroup->GetTabWnd((int)wParam));
    return 0;
}
