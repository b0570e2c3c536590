// The subclassed MDI client: creation and options of the strip and groups, synchronising tabs with the
// document windows, layout, and the client's own messages.
#include "UIXMainClientAreaWnd.h"

#include "UIXFrameImpl.h"
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <vector>

namespace {

const UINT kInvalidateAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME;

} // namespace

UIX_MDI_TAB_PARAMS::UIX_MDI_TAB_PARAMS()
    : location(CUIXBaseTabWnd::locationTop), style(CUIXTabWnd::style3DScroll), closeButtonMode(0), tabIcons(FALSE),
      stripCloseButton(TRUE), customToolTips(FALSE), autoColor(FALSE), tabListMode(FALSE), reorderByDragging(TRUE),
      borderSize(CUIXVisualManager::GetInstance()->GetMDITabsBordersSize()), flatFrame(TRUE),
      activeTabCloseButton(FALSE), reuseRemovedGroups(FALSE), boldActiveTab(TRUE), largeFontHeight(FALSE)
{
}

IMPLEMENT_DYNAMIC(CUIXMainClientAreaWnd, CWnd)

DWORD CUIXMainClientAreaWnd::frameStyleMask = WS_CAPTION | WS_THICKFRAME;

BEGIN_MESSAGE_MAP(CUIXMainClientAreaWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_MOVE()
    ON_WM_STYLECHANGING()
    ON_WM_PARENTNOTIFY()
    ON_MESSAGE(WM_MDISETMENU, &CUIXMainClientAreaWnd::OnSetMenu)
    ON_MESSAGE(WM_MDIREFRESHMENU, &CUIXMainClientAreaWnd::OnRefreshMenu)
    ON_MESSAGE(WM_MDIDESTROY, &CUIXMainClientAreaWnd::OnMDIDestroy)
    ON_MESSAGE(WM_MDINEXT, &CUIXMainClientAreaWnd::OnMDINext)
    ON_MESSAGE(CUIXMainClientAreaWnd::updateTabsMessage, &CUIXMainClientAreaWnd::OnUpdateTabs)
    ON_MESSAGE(CUIXMainClientAreaWnd::destroyRemovedGroupsMessage, &CUIXMainClientAreaWnd::OnDestroyRemovedGroups)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXMainClientAreaWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXM_ON_CHANGING_ACTIVE_TAB, &CUIXMainClientAreaWnd::OnChangingActiveTab)
    ON_REGISTERED_MESSAGE(UIXM_ONCHANGE_ACTIVE_TAB, &CUIXMainClientAreaWnd::OnChangeActiveTab)
    ON_REGISTERED_MESSAGE(UIXM_ON_TABGROUPMOUSEMOVE, &CUIXMainClientAreaWnd::OnTabGroupMouseMove)
    ON_REGISTERED_MESSAGE(UIXM_ON_MOVETABCOMPLETE, &CUIXMainClientAreaWnd::OnMoveTabComplete)
    ON_REGISTERED_MESSAGE(UIXM_ON_CANCELTABMOVE, &CUIXMainClientAreaWnd::OnCancelTabMove)
    ON_REGISTERED_MESSAGE(UIXM_GETDRAGBOUNDS, &CUIXMainClientAreaWnd::OnGetDragBounds)
    ON_REGISTERED_MESSAGE(UIXM_ON_DRAGCOMPLETE, &CUIXMainClientAreaWnd::OnDragComplete)
END_MESSAGE_MAP()

CUIXMainClientAreaWnd::CUIXMainClientAreaWnd()
    : m_bTabsShown(FALSE), m_bPlainTabs(FALSE), m_bMarkNewGroups(FALSE), m_mapIcons(10), m_lstTabGroups(10),
      m_mapGroupImages(10), m_mapGroupIcons(10), m_bTabGroups(FALSE), m_lstRemovedGroups(10),
      m_nArrangement(arrangeNone), m_nMinGroupSize(40), m_rectNewGroup(0, 0, 0, 0), m_bNewGroupVertical(FALSE),
      m_nNewGroupZone(40), m_bUpdating(FALSE), m_lstOpenedDocuments(10), m_bSplitterMoving(FALSE),
      m_bFocusInMDIArea(FALSE), m_bRestoringFrames(FALSE)
{
}

CUIXMainClientAreaWnd::~CUIXMainClientAreaWnd()
{
    while (!m_lstTabGroups.IsEmpty())
        delete (CUIXTabWnd*)m_lstTabGroups.RemoveTail();
    while (!m_lstRemovedGroups.IsEmpty())
        delete (CUIXTabWnd*)m_lstRemovedGroups.RemoveTail();
    while (!m_lstDiscardedGroups.IsEmpty())
        delete (CUIXTabWnd*)m_lstDiscardedGroups.RemoveTail();
    for (POSITION pos = m_mapGroupImages.GetStartPosition(); pos != NULL;) {
        UINT_PTR key;
        CImageList* pImages;
        m_mapGroupImages.GetNextAssoc(pos, key, pImages);
        delete pImages;
    }
    for (POSITION pos = m_mapGroupIcons.GetStartPosition(); pos != NULL;) {
        UINT_PTR key;
        CMap<HICON, HICON, int, int>* pMap;
        m_mapGroupIcons.GetNextAssoc(pos, key, pMap);
        delete pMap;
    }
}

std::vector<HWND> CUIXMainClientAreaWnd::ChildrenInZOrder() const
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    return children;
}

CRect CUIXMainClientAreaWnd::ContentMarginsOf(const CUIXTabWnd& tab)
{
    CRect rectClient, rectArea;
    tab.GetClientRect(rectClient);
    tab.GetWndArea(rectArea);
    return CRect(rectArea.left - rectClient.left, rectArea.top - rectClient.top, rectClient.right - rectArea.right,
                 rectClient.bottom - rectArea.bottom);
}

CFrameWnd* CUIXMainClientAreaWnd::GetFrame() const
{
    return DYNAMIC_DOWNCAST(CFrameWnd, GetParent());
}

void CUIXMainClientAreaWnd::RedrawDocumentSliders()
{
    // The documents are found in the list of library frames, not by a walk over the client's windows.
    const CFrameWnd* pFrame = GetFrame();
    if (pFrame == NULL)
        return;
    for (POSITION pos = CUIXFrameImpl::allFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CUIXFrameImpl::allFrames.GetNext(pos));
        if (pChild != NULL && pChild->GetSafeHwnd() != NULL && (const CFrameWnd*)pChild->GetMDIFrameWnd() == pFrame)
            pChild->RedrawSliders();
    }
}

void CUIXMainClientAreaWnd::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    RedrawDocumentSliders();
}

void CUIXMainClientAreaWnd::FreezeRedraw(BOOL bFreeze)
{
    SendMessage(WM_SETREDRAW, !bFreeze);
}

//////////////////////////////////////////////////////////////////////////////
// Strip and groups

void CUIXMainClientAreaWnd::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    CreateTabGroup(&m_wndTab);
}

CUIXTabWnd* CUIXMainClientAreaWnd::CreateTabGroup(CUIXTabWnd* pTabWnd)
{
    BOOL bReused = FALSE;
    BOOL bOwned = FALSE;
    if (pTabWnd == NULL) {
        if (m_params.reuseRemovedGroups && m_bTabGroups && !m_lstRemovedGroups.IsEmpty()) {
            pTabWnd = (CUIXTabWnd*)m_lstRemovedGroups.RemoveTail();
            bReused = pTabWnd->GetSafeHwnd() != NULL;
            if (!bReused) {
                delete pTabWnd;
                pTabWnd = NULL;
            }
        }
        if (pTabWnd == NULL) {
            CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
            pTabWnd = pFrame != NULL ? pFrame->CreateTabGroupWindow() : new CUIXTabWnd;
            bOwned = TRUE;
        }
    }
    if (pTabWnd == NULL)
        return NULL;
    if (m_params.customToolTips)
        pTabWnd->EnableCustomToolTips(TRUE);

    CWnd* pParent = m_bTabGroups ? (CWnd*)this : GetParent();
    if (bReused) {
        if (pTabWnd->GetParent() != pParent)
            pTabWnd->SetParent(pParent);
        pTabWnd->ModifyTabStyle(m_params.style);
        pTabWnd->SetLocation(m_params.location);
        pTabWnd->EnableActiveTabCloseButton(m_params.stripCloseButton);
    } else if (pTabWnd->GetSafeHwnd() == NULL) {
        // A tab window whose control id is -1 takes no tabs: the strip and groups get an id of their own.
        if (!pTabWnd->Create(m_params.style, CRect(0, 0, 0, 0), pParent, tabWindowId, m_params.location,
                             m_params.stripCloseButton)) {
            if (bOwned)
                delete pTabWnd;
            return NULL;
        }
        if (m_bMarkNewGroups)
            pTabWnd->SetActivatePrevOnRemoval(TRUE);
    }
    ApplyTabParams(pTabWnd);
    if (!m_bTabsShown)
        pTabWnd->ShowWindow(SW_HIDE);

    const UINT nFlags = ILC_COLOR32 | ILC_MASK;
    const int cx = g_uixGlobalData.smallIconWidth, cy = g_uixGlobalData.smallIconHeight;
    if (!m_bTabGroups) {
        m_stripImages.DeleteImageList();
        m_stripImages.Create(cx, cy, nFlags, 0, 1);
        return pTabWnd;
    }
    const UINT_PTR key = (UINT_PTR)pTabWnd->GetSafeHwnd();
    CImageList* pImages = NULL;
    if (m_mapGroupImages.Lookup(key, pImages))
        pImages->DeleteImageList();
    else {
        pImages = new CImageList;
        m_mapGroupImages.SetAt(key, pImages);
    }
    pImages->Create(cx, cy, nFlags, 0, 1);
    CMap<HICON, HICON, int, int>* pIcons = NULL;
    if (m_mapGroupIcons.Lookup(key, pIcons))
        pIcons->RemoveAll();
    else
        m_mapGroupIcons.SetAt(key, new CMap<HICON, HICON, int, int>(10));
    return pTabWnd;
}

void CUIXMainClientAreaWnd::ApplyTabParams(CUIXTabWnd* pTabWnd)
{
    CUIXBaseTabWnd* pBase = pTabWnd;
    pTabWnd->ModifyTabStyle(m_params.style);
    // A change of side repaints the parent with every document: only a real change does.
    if (pTabWnd->GetLocation() != m_params.location)
        pTabWnd->SetLocation(m_params.location);
    pTabWnd->stripCloseButton = m_params.stripCloseButton;
    int nCloseMode = m_params.closeButtonMode;
    if (nCloseMode == 0 && m_params.activeTabCloseButton)
        nCloseMode = 1;
    pTabWnd->SetTabCloseButtonMode(nCloseMode);
    pTabWnd->EnableTabListMode(m_params.tabListMode);
    if (pTabWnd->IsAutoColor() != m_params.autoColor)
        pTabWnd->EnableAutoColor(m_params.autoColor);
    pBase->reorderByDragging = m_params.reorderByDragging;
    pTabWnd->SetTabBorderSize(m_params.borderSize);
    pTabWnd->EnableCustomToolTips(m_params.customToolTips);
    pBase->hideInactiveWindows = FALSE;
    pTabWnd->HideNoTabs(TRUE);
    pTabWnd->SetAutoSizeWindows(FALSE);
    pTabWnd->SetAutoDestroy(FALSE);
    pTabWnd->SetFlatFrame(m_params.flatFrame);
    pTabWnd->SetSkipBackgroundErase(TRUE);
    pTabWnd->SetTopEdgeLine(TRUE);
    pTabWnd->SetLabelNoPrefix(TRUE, FALSE);
    pTabWnd->SetActiveTabBoldFont(m_params.boldActiveTab);
    // When the active tab leaves a group (closed, dragged or moved away) the group's last tab takes its place.
    pTabWnd->SetActivateLastVisibleTab(TRUE);
    pBase->activateOnRightClick = TRUE;
    if (pBase->largeFontHeight != m_params.largeFontHeight)
        pTabWnd->SetLargeFontHeight(m_params.largeFontHeight);
    pTabWnd->SetMDITabMode(TRUE);
}

void CUIXMainClientAreaWnd::SetClientEdge(BOOL bEdge)
{
    if (ActiveChildHasSysMenu())
        return;
    if (bEdge)
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    else
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
}

void CUIXMainClientAreaWnd::EnablePlainTabs(BOOL bEnable, const UIX_MDI_TAB_PARAMS& params)
{
    if (m_bTabGroups)
        EnableTabGroups(FALSE, params);
    m_bPlainTabs = m_bTabsShown = bEnable;
    m_params = params;
    if (m_wndTab.GetSafeHwnd() != NULL)
        ApplyTabParams(&m_wndTab);
    if (bEnable)
        UpdateTabs(FALSE);
    SetClientEdge(!bEnable);

    if (m_wndTab.GetSafeHwnd() == NULL)
        return;
    if (bEnable)
        m_wndTab.ShowWindow(SW_SHOWNOACTIVATE);
    BringWindowToTop();
    if (CFrameWnd* pFrame = GetFrame())
        pFrame->RecalcLayout();
    // Painted once, with the next painting cycle, however many switches come before it.
    m_wndTab.RedrawWindow(NULL, NULL, kInvalidateAll);
    RedrawWindow(NULL, NULL, kInvalidateAll);
}

void CUIXMainClientAreaWnd::SetChildrenFrames(BOOL bFramed)
{
    // The documents take their frames without painting, each; the client area is painted once afterwards. A
    // document moved back to its own rectangle by the style change has its frame calculated by that move; only
    // the others calculate it again here. While the client is frozen its documents count as hidden, which spares
    // each move the window system's work of what it uncovers; the client takes its edge once, after them all.
    // The documents hidden behind their groups' active tabs show again, each over its group's area when it has no
    // rectangle of its own to go back to.
    BOOL bChanged = FALSE;
    const BOOL bFreeze = bFramed && IsWindowVisible();
    if (bFreeze)
        FreezeRedraw(TRUE);
    m_bRestoringFrames = bFramed;
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        pGroup->ShowWindow(bFramed ? SW_HIDE : SW_SHOWNOACTIVATE);
        for (int i = 0; bFramed && i < pGroup->GetTabsNum(); i++) {
            CWnd* pWnd = pGroup->GetTabWnd(i);
            if (pWnd->GetSafeHwnd() == NULL)
                continue;
            CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd);
            if ((pWnd->GetStyle() & WS_VISIBLE) == 0) {
                if (pChild == NULL || pChild->GetNormalRect().IsRectEmpty())
                    PlaceHiddenDocument(pGroup, pWnd);
                pWnd->SetWindowPos(NULL, 0, 0, 0, 0,
                                   SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                bChanged = TRUE;
            }
            const CRect rectBefore = RectInClient(pWnd);
            if (!pWnd->ModifyStyle(0, frameStyleMask | WS_SYSMENU, 0))
                continue;
            bChanged = TRUE;
            if (pChild == NULL || RectInClient(pWnd) == rectBefore)
                pWnd->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                                                     SWP_FRAMECHANGED | SWP_NOREDRAW);
        }
    }
    m_bRestoringFrames = FALSE;
    if (bFreeze)
        FreezeRedraw(FALSE);
    if (bChanged) {
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
        RedrawWindow(NULL, NULL, kInvalidateAll);
    }
}

void CUIXMainClientAreaWnd::EnableTabGroups(BOOL bEnable, const UIX_MDI_TAB_PARAMS& params)
{
    if (m_bPlainTabs)
        EnablePlainTabs(FALSE, params);
    if (m_wndTab.GetSafeHwnd() != NULL)
        m_wndTab.ShowWindow(SW_HIDE);
    HWND hActive = (HWND)SendMessage(WM_MDIGETACTIVE);

    BOOL bFramesRestored = FALSE;
    if (bEnable != m_bTabGroups) {
        m_bTabGroups = bEnable;
        if (!bEnable) {
            SetChildrenFrames(TRUE);
            bFramesRestored = TRUE;
        }
    }
    m_bTabsShown = bEnable;

    if (!m_bTabGroups) {
        SetClientEdge(TRUE);
        if (g_uixGlobalData.isVistaOrLater && !bFramesRestored) {
            // The system keeps the old frame until the non-client area is calculated again (restoring the frames
            // has calculated it already).
            std::vector<HWND> children;
            for (HWND hChild : ChildrenInZOrder()) {
                CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
                if (pChild != NULL && pChild->CanShowOnMDITabs())
                    children.push_back(hChild);
            }
            m_bUpdating = TRUE;
            for (HWND hChild : children)
                ::SetWindowPos(hChild, NULL, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            m_bUpdating = FALSE;
        }
        // Each group showed its own active document; overlapping again, the active one is the one on top.
        if (hActive != NULL && ::IsWindow(hActive))
            ::SetWindowPos(hActive, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        UpdateTabs(FALSE);
        return;
    }

    m_params = params;
    SetClientEdge(FALSE);
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        pGroup->ShowWindow(SW_SHOWNOACTIVATE);
        ApplyTabParams(pGroup);
    }
    // Entering the groups moves each group's active document into it and hides the others: with the client frozen
    // its documents count as hidden, which spares each move the window system's work of what it uncovers, and the
    // client is painted once.
    const BOOL bFreeze = IsWindowVisible();
    if (bFreeze)
        FreezeRedraw(TRUE);
    UpdateTabGroups(TRUE);
    if (bFreeze) {
        FreezeRedraw(FALSE);
        RedrawWindow(NULL, NULL, kInvalidateAll);
    }
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;)
        ((CUIXTabWnd*)m_lstTabGroups.GetNext(pos))->RecalcLayout();
    if (hActive != NULL)
        ActivateChildTab(hActive);
}

void CUIXMainClientAreaWnd::RemoveTabGroup(CUIXTabWnd* pGroup)
{
    POSITION posGroup = m_lstTabGroups.Find(pGroup);
    if (posGroup == NULL)
        return;
    POSITION posNeighbour = posGroup;
    if (posGroup == m_lstTabGroups.GetHeadPosition())
        m_lstTabGroups.GetNext(posNeighbour);
    else
        m_lstTabGroups.GetPrev(posNeighbour);
    CUIXTabWnd* pNeighbour = posNeighbour != NULL ? (CUIXTabWnd*)m_lstTabGroups.GetAt(posNeighbour) : NULL;

    m_lstTabGroups.RemoveAt(posGroup);
    pGroup->ShowWindow(SW_HIDE);
    if (!m_lstTabGroups.IsEmpty())
        ((CUIXTabWnd*)m_lstTabGroups.GetTail())->SetResizeMode(0);
    if (m_lstTabGroups.GetCount() <= 1)
        m_nArrangement = arrangeNone;

    if (pNeighbour != NULL) {
        CRect rectGroup, rectNeighbour;
        pGroup->GetWindowRect(rectGroup);
        pNeighbour->GetWindowRect(rectNeighbour);
        rectNeighbour.UnionRect(rectNeighbour, rectGroup);
        ScreenToClient(rectNeighbour);
        pNeighbour->SetWindowPos(NULL, rectNeighbour.left, rectNeighbour.top, rectNeighbour.Width(),
                                 rectNeighbour.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        FitChildrenToGroup(pNeighbour);
    }

    const UINT_PTR key = (UINT_PTR)pGroup->GetSafeHwnd();
    CImageList* pImages = NULL;
    if (m_mapGroupImages.Lookup(key, pImages)) {
        delete pImages;
        m_mapGroupImages.RemoveKey(key);
    }
    CMap<HICON, HICON, int, int>* pIcons = NULL;
    if (m_mapGroupIcons.Lookup(key, pIcons)) {
        delete pIcons;
        m_mapGroupIcons.RemoveKey(key);
    }
    pGroup->ResetImageList();
    if (m_params.reuseRemovedGroups) {
        m_lstRemovedGroups.AddTail(pGroup);
        return;
    }
    // Without reuse the group goes: its window and object once the handling that removed it has returned.
    if (m_lstDiscardedGroups.IsEmpty())
        PostMessage(destroyRemovedGroupsMessage);
    m_lstDiscardedGroups.AddTail(pGroup);
}

void CUIXMainClientAreaWnd::CloseChildren(CUIXTabWnd* pGroup)
{
    // Listed before any of them goes.
    std::vector<HWND> children;
    if (pGroup != NULL) {
        for (int i = pGroup->GetTabsNum() - 1; i >= 0; i--) {
            CWnd* pWnd = pGroup->GetTabWnd(i);
            if (pWnd->GetSafeHwnd() != NULL)
                children.push_back(pWnd->GetSafeHwnd());
        }
    } else {
        for (HWND hChild : ChildrenInZOrder()) {
            if (DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild)) != NULL)
                children.push_back(hChild);
        }
    }
    // Each is closed as its user closes it, on the screen first, since a document may ask about its unsaved work:
    // the active one first, then the one activated in its place, else the next in the list. A pane shown as a
    // document holds nothing to ask about.
    while (!children.empty()) {
        auto it = std::find(children.begin(), children.end(), (HWND)SendMessage(WM_MDIGETACTIVE));
        if (it == children.end())
            it = children.begin();
        const HWND hChild = *it;
        children.erase(it);
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        if (pChild == NULL || !::IsWindow(hChild))
            continue;
        if (pChild->GetHostedPane() != NULL)
            ::SendMessage(hChild, WM_CLOSE, 0, 0);
        else
            pChild->CloseOnScreen();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Queries

BOOL CUIXMainClientAreaWnd::IsTabGroup(CWnd* pWnd) const
{
    return m_bTabGroups && pWnd != NULL && m_lstTabGroups.Find(pWnd) != NULL;
}

CUIXTabWnd* CUIXMainClientAreaWnd::FindTabGroupOf(HWND hWnd, int& iTab) const
{
    iTab = -1;
    if (hWnd == NULL)
        return NULL;
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        iTab = pGroup->GetTabFromHwnd(hWnd);
        if (iTab >= 0)
            return pGroup;
    }
    return NULL;
}

CUIXTabWnd* CUIXMainClientAreaWnd::GetActiveChildGroup() const
{
    HWND hActive = (HWND)::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    int iTab;
    return FindTabGroupOf(hActive, iTab);
}

CUIXTabWnd* CUIXMainClientAreaWnd::GetActiveTabGroup() const
{
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        if (pGroup->IsMDITab())
            return pGroup;
    }
    return NULL;
}

CUIXTabWnd* CUIXMainClientAreaWnd::GetNextTabGroup(CUIXTabWnd* pGroup) const
{
    POSITION pos = m_lstTabGroups.Find(pGroup);
    if (pos == NULL)
        return NULL;
    m_lstTabGroups.GetNext(pos);
    return pos != NULL ? (CUIXTabWnd*)m_lstTabGroups.GetAt(pos) : NULL;
}

CUIXTabWnd* CUIXMainClientAreaWnd::TabGroupFromPoint(CPoint ptScreen) const
{
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        CRect rect;
        pGroup->GetWindowRect(rect);
        if (rect.PtInRect(ptScreen))
            return pGroup;
    }
    return NULL;
}

CUIXMDIChildWnd* CUIXMainClientAreaWnd::FindNextTaskbarChild(CUIXMDIChildWnd* pChild) const
{
    int iTab = -1;
    CUIXTabWnd* pGroup = pChild != NULL ? FindTabGroupOf(pChild->GetSafeHwnd(), iTab) : NULL;
    if (pGroup == NULL)
        return NULL;
    POSITION pos = m_lstTabGroups.Find(pGroup);
    for (int iFrom = iTab + 1; pos != NULL; iFrom = 0) {
        CUIXTabWnd* pTabs = (CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        for (int i = iFrom; i < pTabs->GetTabsNum(); i++) {
            CUIXMDIChildWnd* pNext = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pTabs->GetTabWnd(i));
            if (pNext->GetSafeHwnd() != NULL && pNext->IsRegisteredWithTaskbarTabs())
                return pNext;
        }
    }
    return NULL;
}

BOOL CUIXMainClientAreaWnd::ActiveChildHasSysMenu() const
{
    if (m_bTabGroups)
        return FALSE;
    HWND hActive = (HWND)::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    return hActive != NULL && (::GetWindowLong(hActive, GWL_STYLE) & WS_SYSMENU) != 0;
}

std::vector<CWnd*> CUIXMainClientAreaWnd::GetGroupDocuments() const
{
    std::vector<CWnd*> documents;
    for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;) {
        const CUIXTabWnd* pGroup = (const CUIXTabWnd*)m_lstTabGroups.GetNext(pos);
        for (int i = 0; i < pGroup->GetTabsNum(); i++) {
            CWnd* pWnd = pGroup->GetTabWnd(i);
            if (pWnd->GetSafeHwnd() != NULL)
                documents.push_back(pWnd);
        }
    }
    return documents;
}

DWORD CUIXMainClientAreaWnd::GetTabGroupMenuItems() const
{
    CUIXTabWnd* pGroup = GetActiveChildGroup();
    if (pGroup == NULL)
        return 0;
    DWORD dwItems = 0;
    if (pGroup->GetTabsNum() >= 2) {
        if (m_lstTabGroups.GetCount() == 1)
            dwItems |= itemNewVerticalGroup | itemNewHorizontalGroup;
        else
            dwItems |= m_nArrangement == arrangeVertical ? itemNewVerticalGroup : itemNewHorizontalGroup;
    }
    if (m_lstTabGroups.GetHead() != pGroup)
        dwItems |= itemMoveToPrevGroup;
    if (m_lstTabGroups.GetTail() != pGroup)
        dwItems |= itemMoveToNextGroup;
    CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pGroup->GetActiveWnd());
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
    if (pChild != NULL && pChild->GetHostedPane() != NULL && pFrame != NULL &&
        !pFrame->GetFrameImpl().IsFullScreen())
        dwItems |= itemTabbedDocument;
    return dwItems;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

BOOL CUIXMainClientAreaWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_bTabGroups) {
        HWND hActive = (HWND)SendMessage(WM_MDIGETACTIVE);
        if (hActive != NULL && ::IsWindowVisible(hActive))
            return TRUE;
    }
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
    if (pFrame != NULL && pFrame->OnEraseMDIClientBackground(pDC))
        return TRUE;
    CRect rectClient;
    GetClientRect(rectClient);
    if (CUIXVisualManager::GetInstance()->OnFillPopupWindowBackground(pDC, rectClient))
        return TRUE;
    return (BOOL)Default();
}

void CUIXMainClientAreaWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // A press in a child window brings the client's child under the point forward, which activates it when it is a
    // document. The system finds that child among hidden windows too: in the groups it would activate a document
    // hidden behind its group's active tab that happens to lie under the point. Here only what shows counts.
    if (!m_bTabGroups || LOWORD(message) != WM_LBUTTONDOWN) {
        Default();
        return;
    }
    const CPoint pt((short)LOWORD(lParam), (short)HIWORD(lParam));
    const HWND hUnder = ::ChildWindowFromPointEx(m_hWnd, pt, CWP_SKIPINVISIBLE);
    if (hUnder != NULL && hUnder != m_hWnd && hUnder != (HWND)SendMessage(WM_MDIGETACTIVE))
        ::SetWindowPos(hUnder, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void CUIXMainClientAreaWnd::OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    if (nStyleType == GWL_EXSTYLE && !ActiveChildHasSysMenu())
        lpStyleStruct->styleNew = lpStyleStruct->styleOld & ~WS_EX_CLIENTEDGE;
    Default();
}

LRESULT CUIXMainClientAreaWnd::OnSetMenu(WPARAM wParam, LPARAM lParam)
{
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || pFrame->OnSetMenu((HMENU)wParam))
        wParam = 0;
    return DefWindowProc(WM_MDISETMENU, wParam, lParam);
}

LRESULT CUIXMainClientAreaWnd::OnRefreshMenu(WPARAM, LPARAM)
{
    LRESULT lResult = Default();
    // A new document asks for this once it shows: it takes its tab (in the active group) with the next messages,
    // before it is painted, not at the next update of its title. Documents made one after another share one
    // update.
    MSG msg;
    if (m_bTabsShown && !::PeekMessage(&msg, m_hWnd, updateTabsMessage, updateTabsMessage, PM_NOREMOVE | PM_NOYIELD))
        PostMessage(updateTabsMessage);
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetParent());
    CUIXMenuBar* pMenuBar = pFrame != NULL ? pFrame->GetFrameImpl().GetMenuBar() : NULL;
    if (pMenuBar != NULL && pMenuBar->Menu != NULL)
        pFrame->GetWindowMenuPopup(pMenuBar->Menu);
    return lResult;
}

LRESULT CUIXMainClientAreaWnd::OnUpdateTabs(WPARAM, LPARAM)
{
    UpdateTabs(FALSE);
    return 0;
}

LRESULT CUIXMainClientAreaWnd::OnDestroyRemovedGroups(WPARAM, LPARAM)
{
    while (!m_lstDiscardedGroups.IsEmpty()) {
        CUIXTabWnd* pGroup = (CUIXTabWnd*)m_lstDiscardedGroups.RemoveHead();
        // A document the program hid keeps its group until it shows again: that group is gone now.
        for (HWND hChild : ChildrenInZOrder()) {
            CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
            if (pChild != NULL && pChild->GetRelatedTabGroup() == pGroup)
                pChild->SetRelatedTabGroup(NULL);
        }
        if (pGroup->GetSafeHwnd() != NULL)
            pGroup->DestroyWindow();
        delete pGroup;
    }
    return 0;
}

LRESULT CUIXMainClientAreaWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_bTabGroups || m_wndTab.GetSafeHwnd() != NULL) {
        HWND hFocus = ::GetFocus();
        BOOL bInside = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
        if (bInside != m_bFocusInMDIArea) {
            m_bFocusInMDIArea = bInside;
            for (POSITION pos = m_lstTabGroups.GetHeadPosition(); pos != NULL;)
                ((CUIXTabWnd*)m_lstTabGroups.GetNext(pos))->SetActiveInMDIGroup(bInside);
            if (m_wndTab.GetSafeHwnd() != NULL)
                m_wndTab.SetActiveInMDIGroup(bInside);
        }
    }
    return Default();
}

LRESULT CUIXMainClientAreaWnd::OnChangeActiveTab(WPARAM wParam, LPARAM lParam)
{
    CUIXTabWnd* pTabWnd = (CUIXTabWnd*)lParam;
    if (!m_bTabGroups || !IsTabGroup(pTabWnd))
        return 0;
    // The group's new active document shows over its content area (one that comes from another group is still
    // where it was); its others hide, the active document of the frame excepted until the activation has moved on
    // (ActivateChildTab).
    FitChildrenToGroup(pTabWnd);
    ShowOnlyActiveDocuments((HWND)SendMessage(WM_MDIGETACTIVE));
    if (!g_uixGlobalData.isWin7OrLater)
        return 0;
    CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pTabWnd->GetTabWnd((int)wParam));
    if (pChild == NULL || !pChild->IsRegisteredWithTaskbarTabs())
        return 0;
    pChild->SetTaskbarTabOrder(FindNextTaskbarChild(pChild));
    return 1;
}
