// The docking pane's places: its default slider, docking at a frame edge and beside other panes, joining
// another pane as a tab, going back to its recent place, showing and hiding where it lives, and its answers to
// the dock manager's docking questions.
#include "UIXDockingControlBar.h"

#include "UIXAutoHideButton.h"
#include "UIXAutoHideToolBar.h"

#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXTabWnd.h"
#include "UIXTabbedControlBar.h"

namespace {

// The frame that docks the pane: the first frame above it, across floating mini frames to their owner.
CFrameWnd* DockSiteFrameOf(CUIXBaseControlBar* pBar)
{
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(pBar));
    return pFrame != NULL ? pFrame : pBar->GetDockSiteFrameWnd();
}

// The rectangle of the window in its parent's client coordinates.
CRect RectInParent(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(rect);
    if (CWnd* pParent = pWnd->GetParent())
        pParent->ScreenToClient(rect);
    return rect;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// The default slider

CUIXSlider* CUIXDockingControlBar::GetDefaultSlider() const
{
    return DYNAMIC_DOWNCAST(CUIXSlider, CWnd::FromHandlePermanent(defaultSlider));
}

void CUIXDockingControlBar::SetDefaultSlider(HWND hSlider)
{
    if (hSlider == defaultSlider)
        return;
    if (CUIXSlider* pSlider = GetDefaultSlider()) {
        // The slider may destroy itself once its tree is empty: the handle is dropped first.
        defaultSlider = NULL;
        pSlider->RemoveControlBar(this);
    }
    defaultSlider = hSlider;
}

void CUIXDockingControlBar::RemoveFromDefaultSlider()
{
    if (defaultSlider != NULL)
        SetDefaultSlider(NULL);
}

CUIXSlider* CUIXDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pParent, CRuntimeClass* pSliderRTC)
{
    const DWORD dwSliderStyle = (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0 ? CUIXSlider::SS_VERT
                                                                                          : CUIXSlider::SS_HORZ;
    CRuntimeClass* pClass = pSliderRTC != NULL ? pSliderRTC : CUIXSlider::SliderClass;
    CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pClass->CreateObject());
    if (pSlider == NULL)
        return NULL;
    pSlider->Init(TRUE, pParent);
    const int d = CUIXSlider::DefaultThickness;
    if (!pSlider->CreateEx(0, dwSliderStyle | WS_VISIBLE, CRect(0, 0, d, d), pParent, (UINT)-1, NULL)) {
        delete pSlider;
        return NULL;
    }
    pSlider->SetCurrentAlignment(dwAlignment);
    return pSlider;
}

void CUIXDockingControlBar::RestoreSizeInContainer(CUIXSlider* pSlider)
{
    if (pSlider == NULL)
        return;
    CRect rectRoot;
    pSlider->GetRootContainerRect(rectRoot);
    CWnd* pFrame = GetParentFrame();
    if (rectRoot.IsRectEmpty() || pFrame == NULL)
        return;
    CRect rectPane;
    GetWindowRect(rectPane);
    pFrame->ScreenToClient(rectRoot);
    pFrame->ScreenToClient(rectPane);
    CRect rectUnion;
    rectUnion.UnionRect(rectRoot, rectPane);
    if (rectUnion != rectRoot)
        SetWindowPos(NULL, rectRoot.left, rectRoot.top, rectRoot.Width(), rectRoot.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

//////////////////////////////////////////////////////////////////////////////
// Docking at a frame edge and beside panes

BOOL CUIXDockingControlBar::DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect, int /*nDockMethod*/,
                                              CUIXBaseControlBar* /*pTargetBar*/, int /*nPosition*/,
                                              BOOL bOuterEdge)
{
    CFrameWnd* pFrame = DockSiteFrameOf(this);
    if (pFrame == NULL)
        return FALSE;
    // The move into the new container is painted once, at the end.
    const BOOL bLocked = LockWindowUpdate();
    if (GetParent() != pFrame)
        ChangeParent(pFrame, UIX_DOCKMETHOD_UNKNOWN);
    if (GetDefaultSlider() != NULL)
        UndockBar(FALSE);
    CUIXSlider* pSlider = CreateDefaultSlider(dwAlignment, pFrame);
    if (pSlider == NULL) {
        ShowWindow(SW_SHOW);
        if (bLocked)
            UnlockWindowUpdate();
        return FALSE;
    }
    defaultSlider = pSlider->GetSafeHwnd();

    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    BOOL bResize = FALSE;
    if (rectWindow.Width() < sizeMin.cx) {
        rectWindow.right = rectWindow.left + sizeMin.cx;
        bResize = TRUE;
    }
    if (rectWindow.Height() < sizeMin.cy) {
        rectWindow.bottom = rectWindow.top + sizeMin.cy;
        bResize = TRUE;
    }
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pFrame);
    if (pDockManager != NULL)
        bResize |= pDockManager->AdjustRectToClientArea(rectWindow, dwAlignment);
    if (bResize)
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pSlider->AddControlBar(this);

    if (!bOuterEdge) {
        RegisterInDockSite(this);
        RegisterInDockSite(pSlider);
    } else if (pDockManager != NULL) {
        // At the outer edge both go right after the dock bars.
        pDockManager->AddControlBar(pSlider, FALSE, FALSE, TRUE);
        pDockManager->AddControlBar(this, FALSE, FALSE, TRUE);
    }
    SetCurrentAlignment(dwAlignment);
    pSlider->SetCurrentAlignment(GetCurrentAlignment());
    recentDockInfo.recentFrameAlignment = GetCurrentAlignment();
    RecalcCaptionHeight(TRUE);
    if (lpRect != NULL) {
        CRect rect(lpRect);
        SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (bLocked)
        UnlockWindowUpdate();
    AdjustDockingLayout();
    OnAfterDock(this, NULL, UIX_DOCKMETHOD_UNKNOWN);
    return TRUE;
}

BOOL CUIXDockingControlBar::DockNextTo(CUIXDockingControlBar* pTargetBar, DWORD dwAlignment, LPCRECT lpRect)
{
    CUIXSlider* pSlider = pTargetBar != NULL ? pTargetBar->GetDefaultSlider() : NULL;
    if (pSlider == NULL) {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    if (GetDefaultSlider() != NULL)
        UndockBar(FALSE);
    CFrameWnd* pFrame = DockSiteFrameOf(pTargetBar);
    if (pFrame != NULL && GetParent() != pFrame)
        ChangeParent(pFrame, UIX_DOCKMETHOD_UNKNOWN);
    if (!pSlider->InsertControlBar(this, pTargetBar, dwAlignment, lpRect))
        return FALSE;
    InsertInDockSite(this, pTargetBar, TRUE);
    defaultSlider = pSlider->GetSafeHwnd();
    SetCurrentAlignment(pSlider->GetCurrentAlignment());
    RecalcCaptionHeight(TRUE);
    SetWindowPos(NULL, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                     SWP_SHOWWINDOW);
    AdjustDockingLayout();
    OnAfterDock(this, NULL, UIX_DOCKMETHOD_UNKNOWN);
    return TRUE;
}

BOOL CUIXDockingControlBar::DockBarContainer(CUIXBarContainerManager* pManager, DWORD dwAlignment,
                                             int /*nDockMethod*/)
{
    CUIXSlider* pSlider = GetDefaultSlider();
    if (pSlider == NULL || pManager == NULL)
        return FALSE;
    CObList lstBars;
    pManager->GetControlBars(&lstBars, NULL);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, lstBars.GetNext(pos));
        if (pBar == NULL)
            continue;
        InsertInDockSite(pBar, this, TRUE);
        pBar->defaultSlider = defaultSlider;
        pBar->SetCurrentAlignment(GetCurrentAlignment());
    }
    return pSlider->AddContainerManagerNextTo(this, pManager, dwAlignment);
}

BOOL CUIXDockingControlBar::DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod)
{
    CUIXDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTarget);
    if (pTarget != NULL && pTarget != this && !pTarget->CanAcceptBar(this))
        return FALSE;
    if (nDockMethod == UIX_DOCKMETHOD_RECT && lpRect == NULL)
        return FALSE;
    dragPending = FALSE;

    if (nDockMethod == UIX_DOCKMETHOD_DBLCLICK || nDockMethod == UIX_DOCKMETHOD_LAYOUT)
        return DockToRecentPlace(lpRect);

    const BOOL bAtCursor = nDockMethod == UIX_DOCKMETHOD_MOUSE || nDockMethod == UIX_DOCKMETHOD_DRAGFRAME;
    const CPoint ptCursor = bAtCursor ? GetCursorOfMessage() : CPoint(0, 0);
    if (pTargetPane == NULL || pTargetPane == this) {
        if (!bAtCursor)
            return FALSE;
        DWORD dwAlignment = 0;
        BOOL bOuterEdge = FALSE;
        if (!IsPointNearDockSite(ptCursor, dwAlignment, bOuterEdge))
            return FALSE;
        return DockToFrameWindow(dwAlignment, NULL, 1, NULL, -1, bOuterEdge);
    }
    if (bAtCursor) {
        DWORD dwAlignment = 0;
        if (!CUIXGlobalUtils::HitTestDockEdge(ptCursor, pTargetPane, CUIXDockManager::m_nDockSensitivity, NULL, FALSE,
                                              dwAlignment, CBRS_ALIGN_ANY))
            return FALSE;
        return DockNextTo(pTargetPane, dwAlignment, NULL);
    }
    return lpRect != NULL && DockNextTo(pTargetPane, 0, lpRect);
}

BOOL CUIXDockingControlBar::DockToRecentPlace(LPCRECT lpRect)
{
    CUIXBarContainer* pTabNode = recentDockInfo.dockedInfo.recentTabContainer;
    ShowWindow(SW_HIDE);
    CFrameWnd* pFrame = DockSiteFrameOf(this);
    if (pFrame != NULL && GetParent() != pFrame)
        ChangeParent(pFrame, UIX_DOCKMETHOD_DBLCLICK);
    SetCurrentAlignment(recentDockInfo.recentFrameAlignment);
    CUIXSlider* pRecentSlider = recentDockInfo.GetRecentDefaultSlider();
    if (pRecentSlider != NULL)
        SetDefaultSlider(pRecentSlider->GetSafeHwnd());

    if (pTabNode != NULL) {
        // The tabbed bar the pane last belonged to, on the side the node recorded.
        CUIXDockingControlBar* pTabbedBar =
            recentDockInfo.dockedInfo.leftPart ? pTabNode->GetLeftBar() : pTabNode->GetRightBar();
        if (pTabbedBar != NULL && pTabbedBar != this) {
            CUIXDockingControlBar* pResult = AttachToTabWnd(pTabbedBar, UIX_DOCKMETHOD_DBLCLICK, TRUE);
            if (pResult != NULL)
                ShowBar(TRUE, FALSE, TRUE);
            AdjustDockingLayout();
            return pResult != NULL;
        }
    }
    CRect rectDocked = lpRect != NULL ? CRect(lpRect) : recentDockInfo.dockedInfo.rect;
    if (pRecentSlider == NULL) {
        ShowWindow(SW_SHOW);
        return DockToFrameWindow(recentDockInfo.recentFrameAlignment, rectDocked, 1, NULL, -1, FALSE);
    }
    RecalcCaptionHeight(TRUE);
    RestoreSizeInContainer(pRecentSlider);
    InsertInDockSite(this, pRecentSlider, FALSE);
    ShowWindow(SW_SHOW);
    CUIXDockingControlBar* pHolder = pRecentSlider->AddRecentControlBar(this);
    if (pHolder == this) {
        AdjustDockingLayout();
        return TRUE;
    }
    if (pHolder != NULL) {
        pHolder->AdjustDockingLayout();
        return FALSE;
    }
    // The recent node is gone: rather than stay listed outside every tree, the pane docks at its recent edge.
    RemoveFromDockSite(this, FALSE, FALSE, FALSE, NULL);
    defaultSlider = NULL;
    return DockToFrameWindow(recentDockInfo.recentFrameAlignment, rectDocked, 1, NULL, -1, FALSE);
}

//////////////////////////////////////////////////////////////////////////////
// Tabbing

CUIXDockingControlBar* CUIXDockingControlBar::CreateTabbedControlBar()
{
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, tabbedBarClass->CreateObject());
    if (pTabbed == NULL)
        return NULL;
    CWnd* pParent = GetParent();
    const CRect rect = RectInParent(this);
    pTabbed->m_bDeleteSelf = TRUE;
    const DWORD dwStyle = GetStyle() | GetCurrentAlignment() | CBRS_FLOAT_MULTI;
    if (!pTabbed->Create(_T(""), pParent, rect, TRUE, (UINT)-1, dwStyle, UIX_CBRS_REGULAR_TABS,
                         UIX_DEFAULT_PANE_STYLE, NULL))
        return NULL;
    // A pane that never floated hands on no floating rectangle: the tabbed bar keeps its own creation's.
    if (HasRecentFloatingRect())
        pTabbed->SetRecentFloatingRect(recentDockInfo.recentFloatingRect);
    pTabbed->SetRecentDockedRect(recentDockInfo.dockedInfo.rect);
    pTabbed->GetRecentDockInfo().floatingInfo.rect = recentDockInfo.floatingInfo.rect;
    return pTabbed;
}

BOOL CUIXDockingControlBar::InsertTabbedBarInPlace(CUIXBaseTabbedBar* pTabbedBar, int /*nDockMethod*/,
                                                   BOOL bReplace)
{
    if (pTabbedBar == NULL)
        return FALSE;
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        pMiniFrame->ReplaceControlBar(this, pTabbedBar);
        return TRUE;
    }
    CUIXSlider* pSlider = GetDefaultSlider();
    if (pSlider == NULL)
        return FALSE;
    pSlider->ReplaceControlBar(this, pTabbedBar);
    RemoveFromDockSite(this, FALSE, FALSE, FALSE, bReplace ? pTabbedBar : NULL);
    return TRUE;
}

CUIXDockingControlBar* CUIXDockingControlBar::AttachToTabWnd(CUIXDockingControlBar* pTarget, int nDockMethod,
                                                             BOOL bSetActive, CUIXDockingControlBar*& pTabbedBar)
{
    pTabbedBar = NULL;
    if (pTarget == NULL || pTarget == this)
        return NULL;
    if (!pTarget->CanBeAttached() || !CanBeAttached() || !pTarget->CanAcceptBar(this))
        return NULL;

    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTarget);
    if (pTabbed == NULL)
        pTabbed = pTarget->GetParentTabbedBar();
    CRect rectTarget(0, 0, 0, 0);
    if (pTabbed == NULL) {
        pTarget->StoreRecentDockInfo();
        rectTarget = RectInParent(pTarget);
        pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTarget->CreateTabbedControlBar());
        if (pTabbed == NULL)
            return NULL;
        // The group takes the target's place: it is listed where the target is (the dock site, or the floating
        // group the target lies in), whatever holds the pane that joins it.
        pTarget->InsertInDockSite(pTabbed, pTarget, TRUE);
        if (!pTarget->InsertTabbedBarInPlace(pTabbed, nDockMethod, FALSE)) {
            // The tabbed bar deletes itself with its window.
            const HWND hTabbed = pTabbed->GetSafeHwnd();
            if (pTarget->GetParentMiniFrame() == NULL)
                RemoveFromDockSite(pTabbed, TRUE, FALSE, FALSE, NULL);
            if (::IsWindow(hTabbed))
                ::DestroyWindow(hTabbed);
            return NULL;
        }
        pTabbed->EnableDocking(pTarget->GetEnabledAlignment());
        pTabbed->SetCurrentAlignment(pTarget->GetCurrentAlignment());
        pTarget->UndockBar(TRUE);
        pTabbed->AddTab(pTarget, TRUE, bSetActive, TRUE);
        pTarget->RecalcCaptionHeight(FALSE);
    }

    pTabbedBar = pTabbed;
    // A pane docked elsewhere leaves that tree first: it must not be laid out in two places.
    if (GetDefaultSlider() != NULL)
        UndockBar(TRUE);
    RecalcCaptionHeight(FALSE);
    CUIXBaseControlBar* pDockTarget = pTabbed;
    OnBeforeDock(pDockTarget, NULL, nDockMethod);
    OnBeforeChangeParent(pTabbed, TRUE);
    CWnd* pOldParent = GetParent();
    ChangeParent(pTabbed, nDockMethod);
    const BOOL bAdded = pTabbed->AddTab(this, TRUE, bSetActive, TRUE);
    if (bAdded) {
        OnAfterChangeParent(pOldParent);
        OnAfterDock(pTabbed, NULL, nDockMethod);
    }
    if (!rectTarget.IsRectEmpty()) {
        pTabbed->SetWindowPos(NULL, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        if (bAdded)
            pTabbed->AdjustDockingLayout();
    }
    pTabbed->AdjustLayout();
    return bAdded ? this : (CUIXDockingControlBar*)pTabbed;
}

//////////////////////////////////////////////////////////////////////////////
// Recent places, leaving and changing parents

void CUIXDockingControlBar::StoreRecentDockInfo()
{
    CUIXDockingControlBar* pRecorder = this;
    if (IsTabbed()) {
        if (CUIXBaseTabbedBar* pTabbed = GetParentTabbedBar())
            pRecorder = pTabbed;
    }
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->StoreRecentDockInfo(pRecorder);
    else if (CUIXSlider* pSlider = pRecorder->GetDefaultSlider())
        pSlider->StoreRecentDockSiteInfo(pRecorder);
}

void CUIXDockingControlBar::StoreDockedPlace()
{
    // A pane (or group) of a floating frame that docked by a marker or an edge has a new docked place: its records
    // (and its tabs') give up the tree it floated from, which would otherwise stay, hidden and empty, until it next
    // leaves (when they are written anyway). A pane that became a tab of a docked group records the group's place
    // as its own. A layout being loaded writes the records itself.
    if (CUIXDockManager::m_bRestoringLayout || GetParentMiniFrame() != NULL)
        return;
    if (IsTabbed()) {
        CUIXBaseTabbedBar* pTabbed = GetParentTabbedBar();
        if (pTabbed != NULL && pTabbed->GetDefaultSlider() != NULL)
            StoreRecentTabRelatedInfo();
    } else if (GetDefaultSlider() != NULL) {
        StoreRecentDockInfo();
    }
}

void CUIXDockingControlBar::StoreRecentTabRelatedInfo()
{
    CUIXBaseTabbedBar* pTabbed = IsTabbed() ? GetParentTabbedBar() : NULL;
    if (pTabbed == NULL)
        return;
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->StoreRecentTabRelatedInfo();
    else if (CUIXSlider* pSlider = pTabbed->GetDefaultSlider())
        pSlider->StoreRecentTabRelatedInfo(this, pTabbed);
}

void CUIXDockingControlBar::UndockBar(BOOL bDelay)
{
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
        return;
    }
    RemoveFromDefaultSlider();
    RemoveFromDockSite(this, FALSE, !bDelay, FALSE, NULL);
    if (!bDelay && !IsFloating())
        AdjustDockingLayout();
}

void CUIXDockingControlBar::OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay)
{
    if (pWndNewParent == NULL)
        return;
    const BOOL bToMDIChild = pWndNewParent->IsKindOf(RUNTIME_CLASS(CUIXMDIChildWnd));
    if (bToMDIChild)
        StoreRecentDockInfo();
    if (bToMDIChild || pWndNewParent->IsKindOf(RUNTIME_CLASS(CUIXMiniFrameWnd)) ||
        pWndNewParent->IsKindOf(RUNTIME_CLASS(CUIXTabWnd)))
        UndockBar(bDelay);
    CUIXControlBar::OnBeforeChangeParent(pWndNewParent, FALSE);
}

void CUIXDockingControlBar::OnAfterChangeParent(CWnd* pWndOldParent)
{
    CUIXControlBar::OnAfterChangeParent(pWndOldParent);
    CUIXMultiMiniFrameWnd* pOldMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pWndOldParent);
    if (pOldMulti != NULL && pOldMulti->GetSafeHwnd() != NULL && pOldMulti->GetControlBarCount() == 1)
        pOldMulti->RefreshBarFrames();
    // A pane that now floats, in a frame of its own or beside others, is found by its id as a floating bar; it and
    // its controls (a list's header, say) are painted whole in their new frame.
    if (GetParentMiniFrame(TRUE) != NULL) {
        CUIXMiniFrameWnd::AddRemoveFloatingBar(this, TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void CUIXDockingControlBar::OnAfterDock(CUIXBaseControlBar* /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/)
{
    // The pane that docked takes the focus where it shows: one that joined a group behind its active tab is hidden,
    // and the keys the user types would go to it unseen.
    if (!CUIXDockManager::m_bRestoringLayout && (GetStyle() & WS_VISIBLE) != 0)
        SetFocus();
    if (GetDockingMode() == UIX_DOCKMODE_IMMEDIATE) {
        CPoint ptCursor = GetCursorOfMessage();
        ScreenToClient(&ptCursor);
        dragHotPoint = ptCursor;
    }
    OnAfterResize();
    RecalcFrame();
}

//////////////////////////////////////////////////////////////////////////////
// Showing and hiding

void CUIXDockingControlBar::ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (GetSafeHwnd() == NULL)
        return;
    // A pane that hides with the keyboard focus inside gives it to its frame first: the system moves the focus off a
    // window it hides, but not off the hidden window's children (a tab's window, a pane's control), where the keys
    // the user types would then go unseen.
    if (!bShow && !autoHideMode) {
        const HWND hFocus = ::GetFocus();
        CFrameWnd* pFrame = GetDockSiteFrameWnd();
        if (hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus)) && pFrame != NULL &&
            pFrame->IsWindowVisible())
            pFrame->SetFocus();
    }
    if (autoHideMode) {
        if (!hideInAutoHideMode) {
            // Shown or not, an auto-hidden pane comes out on request.
            if (autoHideButton != NULL)
                autoHideButton->ShowAttachedWindow(TRUE);
            if (bShow && bActivate) {
                SetFocus();
                if (!active) {
                    active = TRUE;
                    OnFocusStateChanged();
                }
            }
            return;
        }
        if (!bShow && IsWindowVisible() && autoHideButton != NULL)
            autoHideButton->ShowAttachedWindow(FALSE);
        if (autoHideToolBar != NULL)
            autoHideToolBar->ShowAutoHideWindow(this, bShow);
        return;
    }
    if (IsMDITabbed()) {
        CWnd* pChild = GetParent();
        if (!bShow) {
            if (pChild != NULL)
                pChild->SendMessage(WM_CLOSE);
        } else {
            ConvertToTabbedDocument(TRUE);
            ShowWindow(SW_SHOW);
        }
        return;
    }
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    if (!IsTabbed() && (pMiniFrame == NULL || !IsFloating())) {
        // Docked in a container tree, or side by side in a multi mini frame.
        const BOOL bWasShown = (GetStyle() & WS_VISIBLE) != 0;
        ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        CUIXSlider* pSlider = GetDefaultSlider();
        if (pMiniFrame != NULL) {
            pMiniFrame->OnShowControlBar(this, bShow);
        } else if (pSlider != NULL) {
            if (bShow) {
                RestoreSizeInContainer(pSlider);
                containerShare = containerShare < 50 ? containerShare + 1 : 50;
            }
            if (bShow || bWasShown || pSlider->IsAutoHideMode() || pSlider->GetContainerManager() == NULL) {
                pSlider->ShowControlBar(this, bShow);
            } else {
                // Hidden already, the pane gave its room when it hid (a loaded layout that made it hidden had it
                // saved without it): hidden again (a group its hidden tabs rejoin), it hands the panes beside it
                // nothing more. Only the sliders follow what is shown.
                if (CUIXBarContainer* pRoot = pSlider->GetContainerManager()->GetRoot())
                    pRoot->CheckVisibility();
                pSlider->CheckVisibility();
            }
            if (!bDelay)
                AdjustDockingLayout();
        }
    } else {
        CUIXControlBar::ShowBar(bShow, bDelay, bActivate);
        if (pMiniFrame != NULL)
            pMiniFrame->OnShowControlBar(this, bShow);
        if (bDelay && IsTabbed()) {
            if (CUIXBaseTabbedBar* pTabbed = GetParentTabbedBar())
                pTabbed->AdjustLayout();
        }
    }
    if (bShow && bActivate && IsTabbed()) {
        HWND hWndTab = NULL;
        if (CUIXBaseTabWnd* pTabWnd = GetParentTabWnd(hWndTab)) {
            const int nTab = pTabWnd->GetTabFromHwnd(hWndTab);
            if (nTab >= 0)
                pTabWnd->SetActiveTab(nTab);
        }
    }
}

void CUIXDockingControlBar::ConvertToTabbedDocument(BOOL bActiveTabOnly)
{
    if (IsAutoHideMode())
        return;
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetDockSiteFrameWnd());
    if (pMDIFrame == NULL)
        return;
    if (!IsTabbed()) {
        pMDIFrame->ControlBarToTabbedDocument(this);
        return;
    }
    if (CUIXTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CUIXTabbedControlBar, GetParentTabbedBar()))
        pTabbed->ConvertToTabbedDocument(bActiveTabOnly);
}

//////////////////////////////////////////////////////////////////////////////
// Answers to the dock manager

BOOL CUIXDockingControlBar::CanAcceptBar(const CUIXBaseControlBar* pBar) const
{
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))
        return FALSE;
    return IsDocked() || IsInMultiMiniFrame();
}

BOOL CUIXDockingControlBar::CanAcceptMiniFrame(CUIXMiniFrameWnd* pMiniFrame) const
{
    return pMiniFrame != NULL && pMiniFrame->CanBeDockedTo(this);
}

BOOL CUIXDockingControlBar::IsInMultiMiniFrame() const
{
    return DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, GetParentMiniFrame()) != NULL;
}

int CUIXDockingControlBar::GetDockingStatus(CPoint point, int nSensitivity)
{
    int nMarker = -1;
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
    CUIXSmartDockingManager* pSmart = pDockManager != NULL ? pDockManager->m_pSDManager : NULL;
    if ((GetDockingMode() & UIX_DOCKMODE_SMART) != 0 && pSmart != NULL && pSmart->IsCreated() && pSmart->IsStarted())
        nMarker = pSmart->highlightedMarker;
    CRect rectTabTop, rectTabBottom;
    GetTabArea(rectTabTop, rectTabBottom);
    if (HitTest(point, TRUE) == HTCAPTION || rectTabTop.PtInRect(point) || rectTabBottom.PtInRect(point) ||
        nMarker == 8)
        return UIX_DOCKSTATUS_DELAY_TAB;
    CRect rectArea;
    GetWindowRect(rectArea);
    rectArea.top += rectTabTop.Height() + GetCaptionHeight();
    rectArea.bottom -= rectTabBottom.Height();
    if (nSensitivity == -1)
        return rectArea.PtInRect(point) ? UIX_DOCKSTATUS_DELAY : UIX_DOCKSTATUS_NOTHING;
    // Only the inside beyond the band along the edges keeps the pane as it is.
    CRect rectInner = rectArea;
    rectInner.DeflateRect(nSensitivity, nSensitivity);
    return rectInner.PtInRect(point) ? UIX_DOCKSTATUS_NOTHING : UIX_DOCKSTATUS_DELAY;
}

int CUIXDockingControlBar::CheckDockingState(int nSensitivity, CUIXBaseControlBar*& pTargetBar)
{
    pTargetBar = NULL;
    const CPoint ptCursor = GetCursorOfMessage();
    CWnd* pParent = GetParent();
    if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pParent))
        pParent = pMiniFrame->GetParent();
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pParent);
    if (pDockManager == NULL)
        return UIX_DOCKSTATUS_NOTHING;
    return pDockManager->GetDockingStatus(ptCursor, nSensitivity, GetEnabledAlignment(), pTargetBar, this, this);
}
