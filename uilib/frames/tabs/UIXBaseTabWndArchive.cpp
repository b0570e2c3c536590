// The tab window towards the outside: the accessibility of its tabs, the archive of its tabs inside the docking
// layout and applying a loaded archive to the tabs.
#include "UIXBaseTabWnd.h"

#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"

#include <oleacc.h>

// ---- Accessibility ----

int CUIXBaseTabWnd::GetVisibleTabByChildId(int nChildId) const
{
    // Ids count the visible tabs from 1 in tab order. With A shown, B hidden and C shown, id 2
    // gives index 2. Id 0, which stands for the strip itself, matches no tab and ends in -1.
    int nCount = 0;
    for (int i = 0; i < tabCount; i++) {
        if (TabAt(i)->visible && ++nCount == nChildId)
            return i;
    }
    return -1;
}

// Works on a record the caller has already found and checked, since pTab is used without a test.
BOOL CUIXBaseTabWnd::SetTabAccData(CUIXTabInfo* pTab, UIX_ACCESSIBILITY_DATA& data, BOOL bIsActive) const
{
    data.Clear();
    data.name = pTab->label;
    data.defaultAction = _T("Switch");
    data.valid = TRUE;
    data.role = ROLE_SYSTEM_PAGETAB;
    data.state = bIsActive ? STATE_SYSTEM_SELECTED : 0;
    // The tab's rectangle is in client coordinates, while accessibility clients expect screen
    // coordinates. The conversion runs on a copy, so the layout's own rectangle stays as it was.
    CRect rect = pTab->rect;
    ClientToScreen(rect);
    data.location = rect;
    return TRUE;
}

BOOL CUIXBaseTabWnd::FillAccChildData(int nChildId)
{
    // Clearing first means a failed lookup leaves no data of a child asked about earlier.
    accData.Clear();
    const int iTab = GetVisibleTabByChildId(nChildId);
    CUIXTabInfo* pTab = TabAt(iTab);
    // A visible tab can have no place in the strip, and then it has no location to report.
    if (pTab == NULL || pTab->rect.IsRectEmpty())
        return FALSE;
    return SetTabAccData(pTab, accData, iTab == activeTab);
}

HRESULT CUIXBaseTabWnd::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = GetVisibleTabsNum();
    return S_OK;
}

HRESULT CUIXBaseTabWnd::get_accChild(VARIANT, IDispatch** ppdispChild)
{
    // Tabs are simple elements without an IDispatch of their own. S_FALSE with a NULL pointer
    // tells the client to go on asking this object, passing the child id.
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    return S_FALSE;
}

HRESULT CUIXBaseTabWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    // The strip answers for itself as a tab list, and questions about a child go to the base
    // class.
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        ::VariantInit(pvarRole);
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_PAGETABLIST;
        return S_OK;
    }
    return CUIXWnd::get_accRole(varChild, pvarRole);
}

HRESULT CUIXBaseTabWnd::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        ::VariantInit(pvarState);
        pvarState->vt = VT_I4;
        // Zero means no state flags: the strip itself reports neither focus nor selection.
        pvarState->lVal = 0;
        return S_OK;
    }
    return CUIXWnd::get_accState(varChild, pvarState);
}

HRESULT CUIXBaseTabWnd::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == NULL)
        return E_INVALIDARG;
    *pszValue = NULL;
    // The strip's value is the label of its active tab. A child's value is left to the base class.
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return CUIXWnd::get_accValue(varChild, pszValue);
    const CUIXTabInfo* pActive = TabAt(activeTab);
    // With no active tab or an empty label the value stays NULL and the result is S_FALSE.
    // Otherwise the caller receives a newly allocated BSTR and has to free it.
    if (pActive == NULL || pActive->label.IsEmpty())
        return S_FALSE;
    *pszValue = pActive->label.AllocSysString();
    return S_OK;
}

HRESULT CUIXBaseTabWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    pvarChild->vt = VT_I4;
    // The strip itself is the answer unless the loop finds a tab under the point.
    pvarChild->lVal = CHILDID_SELF;
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    int nCount = 0;
    for (int i = 0; i < tabCount; i++) {
        CUIXTabInfo* pTab = TabAt(i);
        if (!pTab->visible)
            continue;
        // Hidden tabs are passed over before counting, so the number is a child id and not a tab
        // index. With the middle one of three tabs hidden, a hit on the last gives 2. A hit also
        // refills accData for that tab.
        nCount++;
        if (pTab->rect.PtInRect(point)) {
            pvarChild->lVal = nCount;
            SetTabAccData(pTab, accData, i == activeTab);
            break;
        }
    }
    return S_OK;
}

HRESULT CUIXBaseTabWnd::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    // The upper limit for navigation counts the visible tabs that have a place in the strip, so
    // hidden tabs and those with an empty rectangle do not extend the range.
    int nWithRect = 0;
    for (int i = 0; i < tabCount; i++)
        nWithRect += TabAt(i)->visible && !TabAt(i)->rect.IsRectEmpty() ? 1 : 0;

    const long nStart = varStart.lVal;
    // Zero serves as "nowhere to go" for all directions. With three tabs placed, next from 2 gives
    // 3, next from 3 stays 0, and previous from 1 stays 0. Starting from the strip itself,
    // sideways moves also give 0, while first and last child give 1 and 3.
    long nEnd = 0;
    switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
        nEnd = nStart != CHILDID_SELF && nStart - 1 > 0 ? nStart - 1 : 0;
        break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
        nEnd = nStart != CHILDID_SELF && nStart + 1 <= nWithRect ? nStart + 1 : 0;
        break;
    case NAVDIR_FIRSTCHILD:
        nEnd = nStart == CHILDID_SELF && nWithRect > 0 ? 1 : 0;
        break;
    case NAVDIR_LASTCHILD:
        nEnd = nStart == CHILDID_SELF ? nWithRect : 0;
        break;
    default:
        return S_FALSE;
    }
    if (nEnd <= 0)
        return S_FALSE;
    pvarEndUpAt->vt = VT_I4;
    pvarEndUpAt->lVal = nEnd;
    return S_OK;
}

HRESULT CUIXBaseTabWnd::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (varChild.lVal == CHILDID_SELF)
        return S_OK;
    int nCount = 0;
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        // The order of the tests matters: the counter rises only for a tab that is visible and has
        // a rectangle, because the earlier conditions cut the expression short. An id that matches
        // no tab changes nothing and still returns S_OK.
        if (!pTab->visible || pTab->rect.IsRectEmpty() || ++nCount != varChild.lVal)
            continue;
        SetActiveTab(i);
        FireChangeActiveTab(activeTab);
        break;
    }
    return S_OK;
}

// ---- Archive ----

// Every integer is 32 bits wide, so both builds write the same bytes.
void CUIXBaseTabWnd::Serialize(CArchive& ar)
{
    // Writing and reading must keep the same sequence: the count, then for each tab its label,
    // visibility, bar id, detachable flag, text and background colour, and finally the active tab
    // and the location. Moving or adding a field on one side makes stored layouts unreadable.
    if (ar.IsStoring()) {
        ar << (LONG)tabs.GetSize();
        for (int i = 0; i < tabs.GetSize(); i++) {
            const CUIXTabInfo* pTab = static_cast<const CUIXTabInfo*>(tabs[i]);
            // The new-tab pseudo tab has no window: its id 0 matches no bar when the archive is loaded.
            const UINT nBarID =
                pTab->wnd != NULL && pTab->wnd->GetSafeHwnd() != NULL ? (UINT)pTab->wnd->GetDlgCtrlID() : 0;
            ar << pTab->label;
            ar << (LONG)pTab->visible << (DWORD)nBarID << (LONG)pTab->detachable << (DWORD)pTab->textColor
               << (DWORD)pTab->bkColor;
        }
        ar << (LONG)activeTab << (LONG)location;
        return;
    }
    // Loading touches no tab. It only fills the restored records and the two restored values,
    // which ApplyRestoredTabInfo puts to use later. Old records go first, so a second load does
    // not add to them.
    restoredTabs.RemoveAll();
    LONG nCount = 0;
    ar >> nCount;
    for (LONG i = 0; i < nCount; i++) {
        CUIXRestoredTabInfo info;
        LONG nVisible = 0, nDetachable = 0;
        DWORD dwBarID = 0, dwText = 0, dwBk = 0;
        ar >> info.label;
        ar >> nVisible >> dwBarID >> nDetachable >> dwText >> dwBk;
        info.visible = nVisible;
        info.barID = dwBarID;
        info.detachable = nDetachable;
        info.textColor = dwText;
        info.bkColor = dwBk;
        restoredTabs.Add(info);
    }
    LONG nActive = 0, nLocation = 0;
    ar >> nActive >> nLocation;
    restoredActiveTab = nActive;
    restoredLocation = nLocation;
}

void CUIXBaseTabWnd::AttachRestoredBars()
{
    CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, GetParent());
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(FindParentFrameAcrossMiniFrames(this));
    // Without a dock manager there are no other bars to bring in.
    if (pDockManager == NULL || pTabbedBar == NULL)
        return;
    for (int i = 0; i < restoredTabs.GetSize(); i++) {
        CUIXTabInfo* pFound = NULL;
        // Id 0 names no bar, and a bar that is a tab here already needs no fetching.
        if (restoredTabs[i].barID == 0 || FindTabByCtrlID(restoredTabs[i].barID, pFound) >= 0)
            continue;
        CUIXDockingControlBar* pBar =
            DYNAMIC_DOWNCAST(CUIXDockingControlBar, pDockManager->FindBarByID(restoredTabs[i].barID, TRUE));
        if (pBar == NULL)
            continue;
        // A bar that is a tab in another group must leave that group before it can join this one.
        // The old strip's auto-destroy setting is off during the removal, in case this was its
        // last tab, and is put back afterwards.
        if (pBar->IsTabbed()) {
            HWND hWndTab = NULL;
            if (CUIXBaseTabWnd* pOldTabs = pBar->GetParentTabWnd(hWndTab)) {
                const BOOL bAutoDestroy = pOldTabs->IsAutoDestroy();
                pOldTabs->SetAutoDestroy(FALSE);
                pOldTabs->RemoveTab(pOldTabs->GetTabFromHwnd(pBar->GetSafeHwnd()));
                pOldTabs->SetAutoDestroy(bAutoDestroy);
            }
            // As an inactive tab its window may have been hidden.
            pBar->ShowWindow(SW_SHOW);
        }
        // A floating bar is taken out of its mini frame before it gets its new parent.
        if (CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE))
            pMiniFrame->RemoveControlBar(pBar, FALSE, FALSE);
        pBar->SetParent(pTabbedBar);
        pTabbedBar->AddTab(pBar, TRUE, FALSE, TRUE);
    }
}

void CUIXBaseTabWnd::ApplyRestoredTabInfo(BOOL bUseTabIndexes)
{
    // Missing bars are brought in first, because the loop below matches records to tabs that are
    // already here.
    AttachRestoredBars();
    int nVisible = 0;
    for (int i = 0; i < restoredTabs.GetSize(); i++) {
        const CUIXRestoredTabInfo& info = restoredTabs[i];
        CUIXTabInfo* pTab = NULL;
        // Records find their tabs by the window's control id and not by position. A record without
        // a match is skipped.
        const int t = info.barID != 0 ? FindTabByCtrlID(info.barID, pTab) : -1;
        if (t < 0)
            continue;
        // Where tabs may not be closed, the current label, colours and detachable flag stay, and
        // the archive decides only visibility and order.
        if (IsTabCloseAllowed()) {
            pTab->label = info.label;
            pTab->textColor = info.textColor;
            pTab->bkColor = info.bkColor;
            pTab->detachable = info.detachable;
        }
        ShowTab(t, info.visible, FALSE, FALSE);
        nVisible += info.visible ? 1 : 0;
        // Swapping puts the record's tab at the record's index. For tabs A, B, C and records C, A,
        // B, the first swap gives C, B, A and the second C, A, B, so the third record is already
        // in place. The limit covers archives with more records than there are tabs now.
        if (bUseTabIndexes && t != i && i < tabCount) {
            SwapTabs(t, i);
            CWnd* pWnd = GetTabWnd(i);
            if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && i == restoredActiveTab)
                pWnd->ShowWindow(SW_SHOW);
        }
    }
    if (nVisible > 0) {
        // If the stored active index is refused, the first tab is tried. With no visible tab
        // restored, the whole tabbed bar is hidden instead.
        if (!SetActiveTab(restoredActiveTab))
            SetActiveTab(0);
    } else if (CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, GetParent())) {
        pTabbedBar->ShowBar(FALSE, FALSE, FALSE);
    }
    // ShowTab was told not to lay out, so one layout here covers all the changes above.
    RecalcLayout();
}
