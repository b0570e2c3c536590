/*
 * Implements a docking bar whose client area is a tab window with other bars as its tabs. AddTab
 * moves a bar under the tab window; RemoveTabKeepingWindow takes its tab out again while the bar's
 * own window lives on, and StoreTabRelatedInfo has the frame or slider note the place it left.
 * Auto-hiding, a double-click dock and conversion to tabbed documents use these to take the group
 * apart bar by bar. Losing the last tab can destroy the group, and with m_bDeleteSelf set the
 * object deletes itself too, so code that removes tabs must not assume the group still exists.
 */
#include "UIXBaseTabbedBar.h"

#include "UIXAutoHideToolBar.h"
#include "UIXDockBar.h"

#include "UIXBaseTabWnd.h"
#include "UIXDockBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXBaseTabbedBar, CUIXDockingControlBar)

BEGIN_MESSAGE_MAP(CUIXBaseTabbedBar, CUIXDockingControlBar)
    ON_WM_SIZE()
    ON_WM_NCDESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_REGISTERED_MESSAGE(UIXM_ONCHANGE_ACTIVE_TAB, &CUIXBaseTabbedBar::OnChangeActiveTab)
END_MESSAGE_MAP()

CUIXBaseTabbedBar::CUIXBaseTabbedBar(BOOL bAutoDestroy)
    : m_bDeleteSelf(bAutoDestroy), m_pTabWindow(NULL), m_bCaptionFollowsTab(TRUE)
{
    EnableDocking(CBRS_ALIGN_ANY);
}

// Once a window has lived, OnNcDestroy has already deleted the tab window and cleared the pointer,
// and this delete does nothing.
CUIXBaseTabbedBar::~CUIXBaseTabbedBar()
{
    // A bar whose window never came to be still owns the tab window its derived class made.
    delete m_pTabWindow;
}

//////////////////////////////////////////////////////////////////////////////
// Counting and finding tabs

int CUIXBaseTabbedBar::GetTabsNum() const
{
    // The count is 0 without a tab window, which is why loops bounded by it use m_pTabWindow
    // without a check of their own.
    return m_pTabWindow != NULL ? m_pTabWindow->GetTabsNum() : 0;
}

int CUIXBaseTabbedBar::GetVisibleTabsNum() const
{
    return m_pTabWindow != NULL ? m_pTabWindow->GetVisibleTabsNum() : 0;
}

BOOL CUIXBaseTabbedBar::IsHideSingleTab() const
{
    return m_pTabWindow != NULL && m_pTabWindow->IsHideSingleTab();
}

CWnd* CUIXBaseTabbedBar::FindBarByID(UINT uBarID)
{
    // Tabs without a window are passed over, as they have no id to compare. With duplicate ids the
    // first tab in order wins.
    for (int i = 0; i < GetTabsNum(); i++) {
        CWnd* pWnd = m_pTabWindow->GetTabWnd(i);
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (UINT)pWnd->GetDlgCtrlID() == uBarID)
            return pWnd;
    }
    return NULL;
}

CWnd* CUIXBaseTabbedBar::FindBarByTabNumber(int nTabNum, BOOL bGetWrappedBar)
{
    // With three tabs the valid numbers are 0 to 2; without a tab window the count is 0 and every
    // number is refused.
    if (nTabNum < 0 || nTabNum >= GetTabsNum())
        return NULL;
    return bGetWrappedBar ? m_pTabWindow->GetTabWndNoWrapper(nTabNum) : m_pTabWindow->GetTabWnd(nTabNum);
}

CWnd* CUIXBaseTabbedBar::GetFirstVisibleTab(int& iTabNum)
{
    // Set first, so that the caller reads -1 rather than a stale number when there is no tab
    // window.
    iTabNum = -1;
    return m_pTabWindow != NULL ? m_pTabWindow->GetFirstVisibleTab(iTabNum) : NULL;
}

// Appends to the list without clearing it. The filter compares run-time classes for equality, so a
// class derived from the filter does not match. The result is the number of tabs, not of bars
// added: three tabs with one match return 3 and add one entry.
int CUIXBaseTabbedBar::GetBars(CObList& lstBars, CRuntimeClass* pRTCFilter)
{
    const int nTabs = GetTabsNum();
    for (int i = 0; i < nTabs; i++) {
        CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_pTabWindow->GetTabWnd(i));
        if (pBar != NULL && (pRTCFilter == NULL || pBar->GetRuntimeClass() == pRTCFilter))
            lstBars.AddTail(pBar);
    }
    return nTabs;
}

//////////////////////////////////////////////////////////////////////////////
// Joining and leaving

BOOL CUIXBaseTabbedBar::AddTab(CWnd* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable)
{
    // FALSE has two meanings here: nothing could be added, or pNewBar was itself a tabbed bar
    // whose tabs were moved over. In the second case its window has been destroyed, so the caller
    // must not go on using it.
    if (m_pTabWindow == NULL || pNewBar == NULL)
        return FALSE;

    if (CUIXBaseTabbedBar* pOther = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pNewBar)) {
        // A dropped tabbed bar hands its tabs over; each keeps the half of its recent places that this bar's
        // own place does not speak for.
        const BOOL bInMiniFrame = GetParentMiniFrame(TRUE) != NULL;
        CUIXBaseTabWnd* pOtherTabs = pOther->GetTabWnd();
        // Without a tab window the other bar counts 0 tabs, so the loop never touches a null
        // pOtherTabs. The index stays in step because the other tab window is emptied only after
        // the loop.
        const int nTabs = pOther->GetTabsNum();
        for (int i = 0; i < nTabs; i++) {
            CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pOtherTabs->GetTabWnd(i));
            if (pBar == NULL)
                continue;
            const BOOL bTabVisible = pOtherTabs->IsTabVisible(i);
            const BOOL bTabDetachable = pOtherTabs->IsTabDetachable(i);
            if (CUIXDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar))
                pDocking->RecalcCaptionHeight(FALSE);
            // Visibility doubles as the request to activate, so each visible tab becomes active in
            // turn and the last one stays so: with visible, hidden, visible, the third ends up
            // active.
            AddTab(pBar, bTabVisible, bTabVisible, bTabDetachable);
            if (CUIXDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar))
                pDocking->GetRecentDockInfo().SetInfo(bInMiniFrame, pOther->GetRecentDockInfo());
        }
        // The old tab window has to let go of the bars before its owner is destroyed, because
        // OnNcDestroy deletes that tab window and the bars now live in this one.
        if (pOtherTabs != NULL)
            pOtherTabs->RemoveAllTabs();
        pOther->ReleaseRecentPlaces();
        pOther->DestroyWindow();
        return FALSE;
    }

    if (CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pNewBar)) {
        // Read before SetParent, since afterwards GetParent would already answer with the tab
        // window. The two notifications must enclose the change.
        CWnd* pOldParent = pControlBar->GetParent();
        pControlBar->OnBeforeChangeParent(m_pTabWindow, TRUE);
        pControlBar->SetParent(m_pTabWindow);
        pControlBar->OnAfterChangeParent(pOldParent);
        if (CUIXDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pControlBar))
            pDocking->RecalcCaptionHeight(FALSE);
    }

    CString strLabel;
    // A bar without a window joins with an empty label and no icon.
    if (pNewBar->GetSafeHwnd() != NULL)
        pNewBar->GetWindowText(strLabel);
    m_pTabWindow->AddTab(pNewBar, strLabel, (UINT)-1, bDetachable);

    // The new tab is taken to be the last one: after a third tab is added, its index is 2.
    const int iTab = m_pTabWindow->GetTabsNum() - 1;
    if (pNewBar->GetSafeHwnd() != NULL)
        m_pTabWindow->SetTabHicon(iTab, (HICON)pNewBar->SendMessage(WM_GETICON, ICON_SMALL));
    m_pTabWindow->EnableTabDetach(iTab, bDetachable);

    // Hidden takes precedence: a bar added with bVisible FALSE is not activated even when
    // bSetActive is TRUE.
    if (!bVisible)
        m_pTabWindow->ShowTab(iTab, FALSE, TRUE, FALSE);
    else if (bSetActive)
        m_pTabWindow->SetActiveTab(iTab);
    return TRUE;
}

BOOL CUIXBaseTabbedBar::TearOffTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide)
{
    if (pBar == NULL || m_pTabWindow == NULL)
        return FALSE;

    // The label has to be fetched while the tab still exists. A bar without a title of its own
    // takes it over, so that it does not float with an empty caption.
    CString strText;
    pBar->GetWindowText(strText);
    if (strText.IsEmpty() && m_pTabWindow->GetTabLabel(iTab, strText))
        pBar->SetWindowText(strText);

    RemoveTabKeepingWindow(iTab, TRUE);
    // A drag starts with a press inside the tab window; this button-up lets it finish handling
    // that press before the bar floats away.
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE)
        m_pTabWindow->SendMessage(WM_LBUTTONUP);

    CUIXDockingControlBar* pDocking = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    if (pDocking != NULL)
        StoreTabRelatedInfo(pDocking);

    // A double-clicked tab of a group that floats with others docks back; one of a docked group goes back into
    // the floating group it last was in, while that group takes it. Where neither takes it, it floats.
    if (nDockMethod == UIX_DOCKMETHOD_DBLCLICK && pDocking != NULL) {
        CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, GetParentMiniFrame(TRUE));
        if (pMulti != NULL && pMulti->DockBarToRecentPos(pDocking))
            return TRUE;
        // FromHandlePermanent finds only windows that already have a C++ object, so the handle of
        // a frame that has since gone gives NULL instead of a temporary wrapper. This way back is
        // tried only for a group that has a default slider.
        CUIXMultiMiniFrameWnd* pRecent = DYNAMIC_DOWNCAST(
            CUIXMultiMiniFrameWnd, CWnd::FromHandlePermanent(pDocking->GetRecentDockInfo().recentMiniFrame));
        if (GetDefaultSlider() != NULL && pRecent != NULL && pRecent->AddRecentControlBar(pDocking))
            return TRUE;
    }

    CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pBar);
    if (pControlBar == NULL)
        return FALSE;
    // A torn-off tab that had been floated before opens where it last floated; one that never floated opens
    // where it stands.
    CRect rectFloat = pControlBar->GetRecentFloatingRect();
    if (rectFloat.IsRectEmpty())
        pBar->GetWindowRect(rectFloat);
    pControlBar->FloatBar(rectFloat, nDockMethod, !bHide);
    return TRUE;
}

BOOL CUIXBaseTabbedBar::DetachControlBar(CWnd* pBar, BOOL bHide)
{
    if (m_pTabWindow == NULL || pBar == NULL)
        return FALSE;
    // A window that is not a tab here gives a negative index, and nothing is detached.
    const int iTab = m_pTabWindow->GetTabFromHwnd(pBar->GetSafeHwnd());
    if (iTab < 0)
        return FALSE;
    return m_pTabWindow->DetachTab(CUIXBaseTabWnd::detachNone, iTab, bHide);
}

void CUIXBaseTabbedBar::ReleaseRecentPlaces()
{
    recentDockInfo.ReleasePlaces();
}

// TRUE means the tab is out and this group still exists. FALSE means either that there was nothing
// to remove or that the last tab went and the group destroyed itself. A caller that goes on using
// the group must test its window handle first, as ConvertToTabbedDocument does.
BOOL CUIXBaseTabbedBar::RemoveControlBar(CWnd* pBar)
{
    if (m_pTabWindow == NULL || pBar == NULL)
        return FALSE;
    const int iTab = m_pTabWindow->GetTabFromHwnd(pBar->GetSafeHwnd());
    if (iTab < 0 || iTab >= m_pTabWindow->GetTabsNum())
        return FALSE;
    RemoveTabKeepingWindow(iTab, TRUE);
    if (m_pTabWindow->GetTabsNum() > 0)
        return TRUE;

    // A group that may stay empty keeps its place and hides only the tab window; ShowTab shows
    // that window again once a tab is visible.
    if (!CanRemoveWhenEmpty()) {
        m_pTabWindow->ShowWindow(SW_HIDE);
        return TRUE;
    }
    // The group must leave its dock bar or floating frame before its window is destroyed. The TRUE
    // lets a frame left empty by this go as well.
    if (IsDocked())
        UndockBar(FALSE);
    else if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE))
        pMiniFrame->RemoveControlBar(this, TRUE, FALSE);
    // The group goes, out of its tree: the places it recorded (the floating frame or the slider it lay in last) no
    // longer wait for it.
    ReleaseRecentPlaces();
    DestroyWindow();
    return FALSE;
}

BOOL CUIXBaseTabbedBar::ShowTab(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (m_pTabWindow == NULL || pBar == NULL)
        return FALSE;
    const int iTab = m_pTabWindow->GetTabFromHwnd(pBar->GetSafeHwnd());
    const BOOL bResult = m_pTabWindow->ShowTab(iTab, bShow, !bDelay, bActivate);

    // The group's visibility follows its tabs: hiding the last visible tab hides the whole bar,
    // and showing one brings it back.
    const BOOL bAnyVisible = m_pTabWindow->GetVisibleTabsNum() > 0;
    // The style bit is tested instead of IsWindowVisible, which would also be FALSE while only a
    // parent is hidden.
    if (bAnyVisible && m_pTabWindow->GetSafeHwnd() != NULL && (m_pTabWindow->GetStyle() & WS_VISIBLE) == 0)
        m_pTabWindow->ShowWindow(SW_SHOW);
    CUIXDockingControlBar::ShowBar(bAnyVisible, bDelay, bActivate);
    return bResult;
}

// Auto-destroy is switched off around the removal, since the tab window would otherwise destroy
// the bar's window along with the tab, and callers still have to dock, float or hide that bar. The
// previous setting is put back, whatever it was.
void CUIXBaseTabbedBar::RemoveTabKeepingWindow(int iTab, BOOL bRecalcLayout)
{
    const BOOL bAutoDestroy = m_pTabWindow->IsAutoDestroy();
    m_pTabWindow->SetAutoDestroy(FALSE);
    m_pTabWindow->RemoveTab(iTab, bRecalcLayout);
    m_pTabWindow->SetAutoDestroy(bAutoDestroy);
}

// A floating group turns to its frame, another one to its default slider; with neither, nothing is
// recorded. Windows that are not docking bars are ignored.
void CUIXBaseTabbedBar::StoreTabRelatedInfo(CWnd* pTabBar)
{
    CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTabBar);
    if (pBar == NULL)
        return;
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        pMiniFrame->StoreRecentTabRelatedInfo();
        return;
    }
    if (CUIXSlider* pSlider = GetDefaultSlider())
        pSlider->StoreRecentTabRelatedInfo(pBar, this);
}

// Takes out the tabs that can go their own way and returns how many stay: those hidden, not
// detachable or not docking bars. With tabs A, B, C and B hidden, C and A are taken out, the list
// reads A, C and the result is 1.
int CUIXBaseTabbedBar::TakeOutDetachableTabs(CList<CUIXDockingControlBar*, CUIXDockingControlBar*>& lstBars)
{
    int nStaying = 0;
    // Walking backwards keeps the indexes still to be visited valid after a removal; AddHead then
    // restores the tab order in the list.
    for (int i = GetTabsNum() - 1; i >= 0; i--) {
        CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_pTabWindow->GetTabWnd(i));
        if (pBar == NULL || !m_pTabWindow->IsTabVisible(i) || !m_pTabWindow->IsTabDetachable(i)) {
            nStaying++;
            continue;
        }
        RemoveTabKeepingWindow(i, FALSE);
        pBar->RecalcCaptionHeight(TRUE);
        StoreTabRelatedInfo(pBar);
        lstBars.AddHead(pBar);
    }
    return nStaying;
}

// Needs a tab window with at least one visible tab; both callers make sure of that first. The
// active tab may have been among those taken out, in which case the first visible one takes over.
void CUIXBaseTabbedBar::ActivateRemainingTab()
{
    if (m_pTabWindow->GetActiveTab() < 0) {
        int iFirst = -1;
        m_pTabWindow->GetFirstVisibleTab(iFirst);
        m_pTabWindow->SetActiveTab(iFirst);
    }
    m_pTabWindow->RecalcLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Docking, floating and tabbed documents

CUIXAutoHideToolBar* CUIXBaseTabbedBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                        CUIXAutoHideToolBar* pCurrAutoHideBar, BOOL bUseTimer)
{
    // Leaving, or a bar without tabs to hand out, is the plain pane's business.
    if (!bMode || IsAutoHideMode() || m_pTabWindow == NULL)
        return CUIXDockingControlBar::SetAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);
    // Switched off while the group is taken apart, so that GetMinSize does not answer with the
    // active tab's size, and restored at the end.
    const BOOL bKeepAtMin = KeepBarsAtMinSize;
    KeepBarsAtMinSize = FALSE;
    // Remembered now, because taking tabs out changes which one is active.
    CWnd* pActiveTab = m_pTabWindow->GetActiveWnd();
    ShowBar(FALSE, TRUE, FALSE);
    CFrameWnd* pSite = GetDockSiteFrameWnd();
    CList<CUIXDockingControlBar*, CUIXDockingControlBar*> lstBars;
    const int nStaying = TakeOutDetachableTabs(lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = lstBars.GetNext(pos);
        CWnd* pOldParent = pBar->GetParent();
        // A bar taken out is still a child window of the tab window. It moves to the frame before
        // it is auto-hidden, unless it is there already.
        if (pSite != NULL && pOldParent != pSite) {
            pBar->OnBeforeChangeParent(pSite, FALSE);
            pBar->SetParent(pSite);
            pBar->SetOwner(pSite);
            pBar->OnAfterChangeParent(pOldParent);
        }
    }

    CUIXAutoHideToolBar* pLast = NULL;
    BOOL bActiveMarked = FALSE;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        // Tested before GetNext moves pos on; after that call, a NULL pos marks the last bar. Of
        // A, B, C, A is first and C last; a single bar is both.
        const BOOL bFirst = pos == lstBars.GetHeadPosition();
        CUIXDockingControlBar* pBar = lstBars.GetNext(pos);
        const BOOL bActive = pBar == pActiveTab;
        // Only the bar of the formerly active tab gets the timer, and only when the caller asked
        // for it.
        CUIXAutoHideToolBar* pToolBar = pBar->SetAutoHideMode(TRUE, dwAlignment, NULL, bUseTimer && bActive);
        if (pToolBar == NULL)
            continue;
        pToolBar->SetFirstInGroup(bFirst);
        pToolBar->SetLastInGroup(pos == NULL);
        pToolBar->CUIXControlBar::SetActiveInGroup(bActive);
        bActiveMarked |= bActive;
        pLast = pToolBar;
    }
    if (pLast != NULL) {
        // The active tab may have stayed behind or received no toolbar; the last toolbar is then
        // marked, so that the group still has an active one.
        if (!bActiveMarked)
            pLast->CUIXControlBar::SetActiveInGroup(TRUE);
        if (CUIXDockBar* pStrip = pLast->GetParentDockBar()) {
            CRect rectClient;
            pStrip->GetClientRect(rectClient);
            pStrip->RepositionBars(rectClient);
        }
    }

    CUIXAutoHideToolBar* pResult = pCurrAutoHideBar;
    // Tabs that could not leave are auto-hidden together, as one pane, through the base class;
    // this needs at least one visible tab. Otherwise the result is the toolbar passed in, which
    // may be NULL, and not one of those made above.
    if (nStaying > 0 && GetVisibleTabsNum() > 0) {
        ActivateRemainingTab();
        ShowBar(TRUE, TRUE, FALSE);
        pResult = CUIXDockingControlBar::SetAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);
    }
    if (pResult != NULL)
        pResult->UpdateVisibleState();
    KeepBarsAtMinSize = bKeepAtMin;
    return pResult;
}

BOOL CUIXBaseTabbedBar::DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod)
{
    const BOOL bInMiniFrame = GetParentMiniFrame(TRUE) != NULL;
    // Floating, the tabs go back to docked places; docked, to floating ones.
    const BOOL bTabSide = bInMiniFrame;

    // Only a double-click can break the group up; any other docking method moves it as a whole.
    BOOL bBreakUp = nDockMethod == UIX_DOCKMETHOD_DBLCLICK && m_pTabWindow != NULL;
    if (bBreakUp && bInMiniFrame) {
        for (int i = 0; i < GetTabsNum() && bBreakUp; i++) {
            CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_pTabWindow->GetTabWnd(i));
            if (pBar == NULL || !m_pTabWindow->IsTabDetachable(i))
                continue;
            CUIXRecentDockInfo& info = pBar->GetRecentDockInfo();
            // One detachable bar without a docked place, neither a container nor a tab container,
            // stops the break-up. With three such tabs of which two have a place, the group docks
            // whole.
            bBreakUp = info.GetRecentContainer(TRUE) != NULL || info.GetRecentTabContainer(TRUE) != NULL;
        }
    }
    // A recent place of the group itself comes before those of its tabs: it then returns there in
    // one piece.
    if (bBreakUp && GetRecentDockInfo().GetRecentContainer(bTabSide) != NULL)
        bBreakUp = FALSE;
    if (!bBreakUp)
        return CUIXDockingControlBar::DoDock(pTarget, lpRect, nDockMethod);

    ShowBar(FALSE, TRUE, FALSE);
    CList<CUIXDockingControlBar*, CUIXDockingControlBar*> lstBars;
    const int nStaying = TakeOutDetachableTabs(lstBars);
    // Each bar goes to its own recent place: the last tab first, as the tabs were walked.
    for (POSITION pos = lstBars.GetTailPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = lstBars.GetPrev(pos);
        pBar->DockToBar(pBar, lpRect, nDockMethod);
    }

    // Nothing is left to dock, so the group goes. It may be deleted inside DestroyWindow, so no
    // member may be used after it.
    if (nStaying == 0) {
        ReleaseRecentPlaces();
        DestroyWindow();
        return FALSE;
    }
    // Only hidden tabs stayed: the group is kept for them but remains hidden and is not docked.
    if (GetVisibleTabsNum() == 0) {
        ShowBar(FALSE, TRUE, FALSE);
        return TRUE;
    }
    // The visible tabs that could not leave still dock together as this group.
    ActivateRemainingTab();
    ShowBar(TRUE, TRUE, FALSE);
    return CUIXDockingControlBar::DoDock(pTarget, lpRect, nDockMethod);
}

BOOL CUIXBaseTabbedBar::FloatBar(CRect rectFloat, int nDockMethod, BOOL bShow)
{
    if (!CUIXDockingControlBar::FloatBar(rectFloat, nDockMethod, bShow))
        return FALSE;
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL && m_pTabWindow != NULL) {
        // The floating frame shows the active tab's icon; without an active tab, NULL removes the
        // frame's small icon.
        const int iActive = m_pTabWindow->GetActiveTab();
        pMiniFrame->SendMessage(WM_SETICON, ICON_SMALL,
                                (LPARAM)(iActive >= 0 ? m_pTabWindow->GetTabHicon(iActive) : NULL));
    }
    return TRUE;
}

void CUIXBaseTabbedBar::StoreRecentDockInfo()
{
    // The tabs are recorded while they are still in the group, then the group's own place.
    for (int i = 0; i < GetTabsNum(); i++)
        StoreTabRelatedInfo(m_pTabWindow->GetTabWnd(i));
    CUIXDockingControlBar::StoreRecentDockInfo();
}

void CUIXBaseTabbedBar::ConvertToTabbedDocument(BOOL bActiveTabOnly)
{
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetDockSiteFrameWnd());
    if (pMDIFrame == NULL || m_pTabWindow == NULL)
        return;

    // A removal may empty and destroy this bar (which deletes itself): nothing of it is read once it went.
    const HWND hThis = GetSafeHwnd();
    if (bActiveTabOnly) {
        CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_pTabWindow->GetActiveWnd());
        if (pBar == NULL)
            return;
        // The place is stored first, while the pane is still a tab of this group and the group can
        // name it.
        StoreTabRelatedInfo(pBar);
        pMDIFrame->ControlBarToTabbedDocument(pBar);
        RemoveControlBar(pBar);
    } else {
        // The panes are collected before any is converted, since each removal shifts the tab
        // indexes. Hidden tabs are left where they are.
        CList<CUIXDockingControlBar*, CUIXDockingControlBar*> lstBars;
        for (int i = 0; i < GetTabsNum(); i++) {
            CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_pTabWindow->GetTabWnd(i));
            if (pBar != NULL && m_pTabWindow->IsTabVisible(i)) {
                StoreTabRelatedInfo(pBar);
                lstBars.AddTail(pBar);
            }
        }
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CUIXDockingControlBar* pBar = lstBars.GetNext(pos);
            // The list and the frame pointer are locals, so the remaining panes are still
            // converted after the group has gone.
            pMDIFrame->ControlBarToTabbedDocument(pBar);
            if (::IsWindow(hThis))
                RemoveControlBar(pBar);
        }
    }
    if (!::IsWindow(hThis))
        return;
    // Only hidden tabs remain, so an empty group would be left on screen.
    if (GetTabsNum() > 0 && GetVisibleTabsNum() == 0)
        ShowBar(FALSE, FALSE, FALSE);
}

//////////////////////////////////////////////////////////////////////////////
// Inherited answers

BOOL CUIXBaseTabbedBar::CanFloat() const
{
    // Asks the base control bar directly and so passes over the answer of the docking bar in
    // between.
    return CUIXBaseControlBar::CanFloat();
}

HICON CUIXBaseTabbedBar::GetBarIcon(BOOL bBig)
{
    // The group's own icon comes first; without one, or without a window, the active tab's window
    // is asked for the same size.
    HICON hIcon = GetSafeHwnd() != NULL ? (HICON)SendMessage(WM_GETICON, bBig ? ICON_BIG : ICON_SMALL) : NULL;
    if (hIcon == NULL && m_pTabWindow != NULL) {
        CWnd* pActive = m_pTabWindow->GetActiveWnd();
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL)
            hIcon = (HICON)pActive->SendMessage(WM_GETICON, bBig ? ICON_BIG : ICON_SMALL);
    }
    return hIcon;
}

void CUIXBaseTabbedBar::AdjustLayout()
{
    CUIXDockingControlBar::AdjustLayout();
    if (m_pTabWindow != NULL && m_pTabWindow->GetSafeHwnd() != NULL)
        m_pTabWindow->RecalcLayout();
}

// With KeepBarsAtMinSize on, the group may shrink only as far as its active tab's bar allows, so
// the limit can change with each tab switch; OnChangeActiveTab lays out again for that reason.
void CUIXBaseTabbedBar::GetMinSize(CSize& size) const
{
    if (KeepBarsAtMinSize && m_pTabWindow != NULL) {
        if (const CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_pTabWindow->GetActiveWnd())) {
            pBar->GetMinSize(size);
            return;
        }
    }
    CUIXDockingControlBar::GetMinSize(size);
}

void CUIXBaseTabbedBar::OnFocusStateChanged()
{
    CUIXDockingControlBar::OnFocusStateChanged();
    if (m_pTabWindow == NULL)
        return;
    m_pTabWindow->SetFocusedLook(IsActive());
    // RDW_UPDATENOW repaints at once rather than with the next paint message, so the highlight
    // changes together with the focus.
    if (CUIXVisualManager::GetInstance()->IsActiveDockingTabHighlighted() && m_pTabWindow->GetSafeHwnd() != NULL)
        m_pTabWindow->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// State and archive

BOOL CUIXBaseTabbedBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // The tab order is noted before the stored state is loaded, so it is the order the tabs had
    // until then.
    FillDefaultTabOrder();
    CUIXDockingControlBar::LoadState(lpszProfileName, nIndex, uiID);
    // The tabs load their own state only when SavesTabBarsState says so. The result is TRUE
    // whatever the single loads return.
    if (SavesTabBarsState()) {
        for (int i = 0; i < GetTabsNum(); i++) {
            if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, m_pTabWindow->GetTabWnd(i)))
                pBar->LoadState(lpszProfileName, nIndex, uiID);
        }
    }
    return TRUE;
}

BOOL CUIXBaseTabbedBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CUIXDockingControlBar::SaveState(lpszProfileName, nIndex, uiID);
    for (int i = 0; i < GetTabsNum(); i++) {
        CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, m_pTabWindow->GetTabWnd(i));
        // The first tab that fails ends the saving, and the tabs after it are not written.
        if (pBar != NULL && !pBar->SaveState(lpszProfileName, nIndex, uiID))
            return FALSE;
    }
    return TRUE;
}

void CUIXBaseTabbedBar::FillDefaultTabOrder()
{
    // Emptied first, so that a second call replaces the noted order instead of extending it.
    m_arDefaultTabOrder.RemoveAll();
    for (int i = 0; i < GetTabsNum(); i++)
        m_arDefaultTabOrder.Add(m_pTabWindow->GetTabID(i));
}

// The base record comes first, then the flag as one int. Reading must keep this order, or
// everything after it in the archive shifts.
void CUIXBaseTabbedBar::Serialize(CArchive& ar)
{
    CUIXDockingControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (int)m_bDeleteSelf;
    } else {
        int nDeleteSelf = 0;
        ar >> nDeleteSelf;
        m_bDeleteSelf = nDeleteSelf;
    }
}

void CUIXBaseTabbedBar::SerializeTabWnd(CArchive& ar)
{
    // This record is separate from Serialize; without a tab window nothing is written or read.
    if (m_pTabWindow != NULL)
        m_pTabWindow->Serialize(ar);
}

void CUIXBaseTabbedBar::ApplyRestoredTabInfo(BOOL bUseTabIndexes)
{
    if (m_pTabWindow != NULL)
        m_pTabWindow->ApplyRestoredTabInfo(bUseTabIndexes);
}

// The record: a 32-bit tab count, then each tab's 32-bit control id in tab order. A bar without tabs (or
// without a tab window) writes a count of 0, so that the reader, which always reads a count, stays in step with
// the archive. A tab that holds no window has no id: it is written as -1.
void CUIXBaseTabbedBar::SaveSiblingBarIDs(CArchive& ar)
{
    if (!ar.IsStoring())
        return;
    const int nTabs = GetTabsNum();
    // Tabs with ids 101 and 102 and a third without a window are written as 3, 101, 102, -1.
    ar << nTabs;
    for (int i = 0; i < nTabs; i++) {
        CWnd* pWnd = m_pTabWindow->GetTabWnd(i);
        ar << (int)(pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? pWnd->GetDlgCtrlID() : -1);
    }
}

// Appends the ids in tab order to whatever the list already holds. A tab saved without a window
// arrives as (UINT)-1, and a count of 0 adds nothing.
void CUIXBaseTabbedBar::ReadSiblingBarIDs(CArchive& ar, CList<UINT, UINT>& lstBarIDs)
{
    if (ar.IsStoring())
        return;
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nID = 0;
        ar >> nID;
        lstBarIDs.AddTail((UINT)nID);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Messages

void CUIXBaseTabbedBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    if (m_pTabWindow != NULL && m_pTabWindow->GetSafeHwnd() != NULL) {
        CRect rect, rectBefore;
        GetClientRect(rect);
        // The old size is taken before the move, to tell below whether anything has changed. The
        // tab window is then made to fill the client area.
        m_pTabWindow->GetClientRect(rectBefore);
        m_pTabWindow->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        // Its tabs, borders and the active pane's edges all move with its size: painted whole, or a group made
        // wider would keep the old edges' pixels inside.
        if (rectBefore.Size() != rect.Size() && IsWindowVisible())
            m_pTabWindow->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

// The tab window goes first and its pointer is cleared, so that the base handler and the
// destructor do not meet a dangling one. Deleting the object must stay the last step, and a bar
// with m_bDeleteSelf set must have been made with new.
void CUIXBaseTabbedBar::OnNcDestroy()
{
    delete m_pTabWindow;
    m_pTabWindow = NULL;
    CUIXDockingControlBar::OnNcDestroy();
    if (m_bDeleteSelf)
        delete this;
}

BOOL CUIXBaseTabbedBar::OnEraseBkgnd(CDC* /*pDC*/)
{
    // TRUE reports the background as erased: the tab window covers the client area, and filling it
    // first would only flicker.
    return TRUE;
}

void CUIXBaseTabbedBar::OnSetFocus(CWnd* pOldWnd)
{
    CUIXDockingControlBar::OnSetFocus(pOldWnd);
    // The bar keeps no focus for itself but passes it on to the tab window.
    if (m_pTabWindow != NULL && m_pTabWindow->GetSafeHwnd() != NULL)
        m_pTabWindow->SetFocus();
}

LRESULT CUIXBaseTabbedBar::OnChangeActiveTab(WPARAM wParam, LPARAM /*lParam*/)
{
    const int iTab = (int)wParam;
    CString strLabel;
    // A missing label leaves the caption as it was.
    if (m_bCaptionFollowsTab && m_pTabWindow != NULL && m_pTabWindow->GetTabLabel(iTab, strLabel))
        SetWindowText(strLabel);
    OnActivateTab(iTab);
    // The minimum size now comes from another bar, so the layout is done again: by the frame when
    // floating, else through the dock manager.
    if (KeepBarsAtMinSize) {
        if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE))
            pMiniFrame->RecalcLayout();
        else
            CUIXGlobalUtils::ForceAdjustLayout(CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd()));
    }
    return 0;
}
