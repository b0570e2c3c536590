// The floating frame: caption button presses, moving by the mouse, hover docking, docking back by double click
// and Esc, maximize and restore, emptying, rolling up to the caption and the move of a torn-off menu.
#include "UIXMiniFrameWnd.h"

#include "UIXCaptionMenuButton.h"
#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXHeldButtonLoop.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

namespace {

const UINT_PTR kDockingTimerID = 4;
const UINT_PTR kRollUpTimerID = 5;
// The held bar's control-bar style bit that rolls the frame up to its caption while the cursor is away.
const DWORD kAutoRollUpStyle = 0x10;

BOOL IsCtrlHeld()
{
    return ::GetAsyncKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_CONTROL) < 0;
}

CUIXSmartDockingManager* StartedSmartDocking(CUIXDockManager* pManager)
{
    CUIXSmartDockingManager* pSmart = pManager != NULL ? pManager->m_pSDManager : NULL;
    return pSmart != NULL && pSmart->IsCreated() && pSmart->IsStarted() ? pSmart : NULL;
}

// The pane this frame held has docked (at an edge, beside a pane or as a pane's tab): it records its new docked
// place, as the panes of a frame of several panes do when their frame docks. Its record of the tree it floated from
// would otherwise keep that tree, hidden and empty, beside the new one (and in a saved layout).
void StoreDockedPlaceOf(HWND hPane)
{
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(hPane));
    if (pPane != NULL && ::IsWindow(hPane))
        pPane->StoreDockedPlace();
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Entering and leaving the move

void CUIXMiniFrameWnd::EnterDragMode(HWND hWndTracking)
{
    if (moving)
        return;
    SetCapture();
    if (trackingWnd == NULL)
        trackingWnd = hWndTracking;
    moving = TRUE;
    SetDragMode(TRUE);
    dragFrame.Init(this);
    dragFrame.Reset();
    ::GetCursorPos(&dragFrame.lastPoint);
    if ((GetDockingMode() & UIX_DOCKMODE_IMMEDIATE) != 0 && (GetDockingMode() & UIX_DOCKMODE_SMART) == 0)
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEALL));
    lastCursor = dragFrame.lastPoint;
    MONITORINFO info = {sizeof(info)};
    if (::GetMonitorInfo(::MonitorFromPoint(dragFrame.lastPoint, MONITOR_DEFAULTTONEAREST), &info)) {
        moveMonitor = info.rcMonitor;
        moveWorkArea = info.rcWork;
    }
    if (CUIXDockManager* pManager = FindDockManager())
        pManager->ResortMiniFramesForZOrder();
}

void CUIXMiniFrameWnd::SetDragMode(BOOL bStart)
{
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar()))
        pBar->SetDragMode(bStart);
    if (bStart)
        return;
    if (trackingWnd != NULL && ::IsWindow(trackingWnd))
        ::DestroyWindow(trackingWnd);
    trackingWnd = NULL;
}

void CUIXMiniFrameWnd::EndMove()
{
    moving = FALSE;
    moveMonitor.SetRectEmpty();
    skipNextMouseMove = FALSE;
    KillDockingTimer();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SetDragMode(FALSE);
}

void CUIXMiniFrameWnd::EndDragOutline()
{
    // A tab outline stays up after the step that drew it ended the floating outline.
    if (dragFrame.dragStarted || dragFrame.placeholderTabIndex != -1)
        dragFrame.EndDragFrame(TRUE);
}

void CUIXMiniFrameWnd::EraseDragFrame()
{
    EndDragOutline();
    dragFrame.Reset();
}

void CUIXMiniFrameWnd::SaveRecentFloatingRect()
{
    if (IsMaximized())
        recentFloatingRect = rectBeforeMaximize;
    else
        GetWindowRect(recentFloatingRect);
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar())) {
        pBar->SetRecentFloatingRect(recentFloatingRect);
        CPoint ptHot;
        ::GetCursorPos(&ptHot);
        pBar->ScreenToClient(&ptHot);
        pBar->SetDragHotPoint(ptHot);
    }
}

BOOL CUIXMiniFrameWnd::NotifyMove()
{
    CWnd* pParent = CWnd::FromHandlePermanent(parentWnd);
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pParent))
        return pFrame->OnMoveMiniFrame(this);
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pParent))
        return pMDIFrame->OnMoveMiniFrame(this);
    if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pParent))
        return pMDIChild->OnMoveMiniFrame(this);
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// The mouse

void CUIXMiniFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu())
        pMenu->SendMessage(WM_CLOSE);
    moveStarted = FALSE;
    if (hotButton != 0) {
        pressedButton = hotButton;
        if (CUIXCaptionButton* pButton = FindButton((UINT)pressedButton)) {
            pButton->pushed = TRUE;
            RedrawCaptionButton(pButton);
        }
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    EnterDragMode(NULL);
    SaveRecentFloatingRect();
    if (!holdsToolBar)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CWnd::OnLButtonDown(nFlags, point);
}

void CUIXMiniFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (moving) {
        EndMove();
        moveStarted = FALSE;
        const HWND hWnd = m_hWnd;
        CUIXDockManager* pManager = FindDockManager();
        if (DropAsTabbedDocument(pManager))
            return;
        BOOL bDocked = FALSE;
        CUIXBaseControlBar* pBar = DockOnDragEnd(bDocked);
        if (!::IsWindow(hWnd))
            return;
        if (bDocked) {
            CUIXGlobalUtils::ForceAdjustLayout(pManager);
            return;
        }
        if (pBar != NULL)
            return;
        dragFrame.dragRect.SetRectEmpty();
        // The frame the user has just moved lies above the others. The windowing system here may have put another
        // floating frame above it in its list during the move (from what the display reported of the windows the
        // moving frame uncovered) while the display still shows it on top: the two orders agree again.
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    moveStarted = FALSE;
    if (pressedButton != 0) {
        const int nHot = hotButton;
        const int nPressed = pressedButton;
        StopCaptionButtonsTracking();
        if (nHot == nPressed) {
            switch (nPressed) {
            case UIX_MF_HTPIN:
                pinned = !pinned;
                RedrawCaptionButton(FindButton(UIX_MF_HTPIN));
                break;
            case UIX_MF_HTCLOSE:
                if (CanCloseMiniFrame())
                    CloseMiniFrame();
                break;
            case UIX_MF_HTMAXIMIZE:
                Maximize();
                break;
            case UIX_MF_HTRESTORE:
                Restore();
                break;
            default:
                if (!CUIXToolBar::IsCustomizeMode())
                    OnPressButtons((UINT)nPressed);
                break;
            }
        }
    }
    CWnd::OnLButtonUp(nFlags, point);
}

BOOL CUIXMiniFrameWnd::DropAsTabbedDocument(CUIXDockManager* pManager)
{
    // Released on the middle guide over the documents of an MDI frame that shows them as tabs, with no floating
    // frame or pane under the cursor: the pane becomes a document.
    CUIXSmartDockingManager* pSmart = StartedSmartDocking(pManager);
    if (pSmart == NULL || pSmart->highlightedMarker != UIX_SDMARKER_MIDDLE || IsCtrlHeld())
        return FALSE;
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pManager->GetDockSiteFrameWnd());
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetControlBar());
    if (pMDIFrame == NULL || !pMDIFrame->AreMDITabs() || pPane == NULL)
        return FALSE;
    const CPoint ptCursor = CUIXControlBar::GetCursorOfMessage();
    if (pManager->MiniFrameFromPoint(ptCursor, this, FALSE) != NULL ||
        pManager->ControlBarFromPoint(ptCursor, CUIXDockManager::m_nDockSensitivity, true, NULL, TRUE, pPane) != NULL)
        return FALSE;
    const HWND hWnd = m_hWnd;
    const HWND hPane = pPane->GetSafeHwnd();
    ConvertToTabbedDocument();
    // A group of tabs whose every tab became a document has gone (and deleted itself) with the conversion.
    if (CWnd::FromHandlePermanent(hPane) == pPane)
        pPane->GetDragFrame().HideTabPlaceholder(NULL);
    if (::IsWindow(hWnd))
        dragFrame.Reset();
    pSmart->EndDrag();
    return TRUE;
}

void CUIXMiniFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!moving) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        TrackCaptionButtons(ptScreen);
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    if (skipNextMouseMove) {
        skipNextMouseMove = FALSE;
        return;
    }
    // The cursor is read once for the whole move: the docking decision reads the same point.
    const CUIXControlBar::CursorOfMessage cursor;
    MoveWithCursor(cursor.point);
}

void CUIXMiniFrameWnd::MoveWithCursor(CPoint ptCursor)
{
    const BOOL bMoved = ptCursor != lastCursor;
    if (IsMaximized() && bMoved) {
        // The restored frame comes under the cursor, held by the middle of its caption.
        Restore();
        CRect rect;
        GetWindowRect(rect);
        const CPoint ptHold(rect.CenterPoint().x, rect.top + captionHeight / 2);
        SetWindowPos(NULL, rect.left + ptCursor.x - ptHold.x, rect.top + ptCursor.y - ptHold.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        dragFrame.lastPoint = lastCursor = ptCursor;
        return;
    }
    const BOOL bFirstMove = !moveStarted;
    if (!moveStarted) {
        if (!bMoved)
            return;
        moveStarted = TRUE;
    }
    const DWORD dwMode = GetDockingMode();
    // With a guide highlighted the placement shows where the frame would go, and the frame stays.
    if ((dwMode & UIX_DOCKMODE_SMART) != 0 && CUIXSmartDockingManager::TrackMiniFrameMove(this, ptCursor, bFirstMove))
        return;
    if ((dwMode & UIX_DOCKMODE_STANDARD) != 0) {
        // Only the outline moves; the frame goes where it is dropped.
        dragFrame.UpdateDragFrame(FALSE);
        return;
    }
    // A move message with the cursor where the last one left the frame (the system adds one to every cursor
    // change that reaches the queue, and sends one when the frame slides under a resting cursor) changes
    // nothing: the hover timer decides for a resting cursor. Under Wine each move of a top-level window is a
    // long series of window-server round trips, and the decision a few more.
    if (ptCursor == dragFrame.lastPoint && IsWindowVisible())
        return;
    // Smart docking takes the move here when its markers are up: the markers are hit-tested, a pane's caption
    // or tab area under the cursor shows the tab placeholder, and a highlighted marker keeps the frame still
    // while the outline shows the place.
    const HWND hWnd = m_hWnd;
    // The frame's parent decides through the dock manager; docking hands the drag to the docked bar.
    if (!NotifyMove() || !::IsWindow(hWnd) || !moving)
        return;
    CRect rect;
    GetWindowRect(rect);
    rect.OffsetRect(ptCursor - dragFrame.lastPoint);
    SetWindowPos(NULL, rect.left, rect.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (IsWindowVisible() ? 0 : SWP_SHOWWINDOW));
    dragFrame.lastPoint = ptCursor;
    GetWindowRect(dragFrame.dragRect);
    if ((dwMode & UIX_DOCKMODE_SMART) == 0)
        ::SetCursor(g_uixGlobalData.cursorSizeAll != NULL ? g_uixGlobalData.cursorSizeAll
                                                           : ::LoadCursor(NULL, IDC_SIZEALL));
}

void CUIXMiniFrameWnd::OnMoving(UINT fwSide, LPRECT pRect)
{
    CWnd::OnMoving(fwSide, pRect);
    NotifyMove();
}

void CUIXMiniFrameWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kDockingTimerID) {
        if (CUIXDockManager* pManager = FindDockManager())
            pManager->OnMoveMiniFrame(this);
        return;
    }
    if (nIDEvent == kRollUpTimerID) {
        CheckRollState();
        return;
    }
    CWnd::OnTimer(nIDEvent);
}

void CUIXMiniFrameWnd::SetDockingTimer(UINT nPeriod)
{
    KillDockingTimer();
    dockingTimer = SetTimer(kDockingTimerID, nPeriod, NULL);
}

void CUIXMiniFrameWnd::KillDockingTimer()
{
    if (dockingTimer != 0 && GetSafeHwnd() != NULL)
        KillTimer(dockingTimer);
    dockingTimer = 0;
}

//////////////////////////////////////////////////////////////////////////////
// Ending a move otherwise

void CUIXMiniFrameWnd::EndSmartDragFeedback()
{
    // The placeholder tab a smart drag showed in a group goes, and the pane it hid shows again (while the smart drag
    // is still on), or it would stay a hidden tab of the group and the pane hidden in this frame.
    CUIXDockingControlBar* pPane = GetSmartDragPane();
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL)
        return;
    pPane->GetDragFrame().HideTabPlaceholder(NULL);
    pPane->GetDragFrame().Reset();
}

void CUIXMiniFrameWnd::OnCancelMode()
{
    StopCaptionButtonsTracking();
    if (moving) {
        EraseDragFrame();
        EndSmartDragFeedback();
        const HWND hWnd = m_hWnd;
        CUIXBaseControlBar* pBar = GetControlBar();
        if ((GetDockingMode() & UIX_DOCKMODE_STANDARD) != 0 && !IsWindowVisible() && pBar != NULL &&
            pBar->GetParent() == this) {
            // A bar floated by this very drag goes back where it came from.
            const HWND hBar = pBar->GetSafeHwnd();
            pBar->DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK);
            if (::IsWindow(hBar))
                pBar->ShowWindow(SW_SHOW);
            if (!::IsWindow(hWnd))
                return;
        }
        if (CUIXSmartDockingManager* pSmart = StartedSmartDocking(FindDockManager()))
            pSmart->EndDrag();
        // Whether or not the bar could go back, the frame stays a usable floating frame.
        EndMove();
    }
    CWnd::OnCancelMode();
}

void CUIXMiniFrameWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_ESCAPE || !moving) {
        CWnd::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if ((GetDockingMode() & UIX_DOCKMODE_STANDARD) != 0) {
        OnCancelMode();
        return;
    }
    EndSmartDragFeedback();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    const HWND hWnd = m_hWnd;
    BOOL bDocked = FALSE;
    CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar());
    if (pBar != NULL && (pBar->GetEnabledAlignment() & CBRS_ALIGN_ANY) != 0) {
        pBar->SetRecentFloatingRect(recentFloatingRect);
        bDocked = pBar->DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK);
    }
    if (!::IsWindow(hWnd))
        return;
    // A bar that could not go back leaves a usable floating frame.
    EndMove();
    if (bDocked)
        CWnd::OnChar(nChar, nRepCnt, nFlags);
}

void CUIXMiniFrameWnd::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (CUIXToolBar::IsCustomizeMode() || moving || CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return;
    StopCaptionButtonsTracking();
    CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar());
    if (pBar == NULL || pBar->ShowOptionsMenu(point))
        return;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(point) && ::IsWindow(parentWnd))
        pBar->OnShowControlBarsMenu(this, point);
}

//////////////////////////////////////////////////////////////////////////////
// Docking

BOOL CUIXMiniFrameWnd::IsDockingAllowed() const
{
    if (IsCtrlHeld())
        return FALSE;
    CUIXDockManager* pManager = FindDockManager();
    if (pManager == NULL)
        return TRUE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rectDocked;
    BOOL bDrawTab = FALSE;
    CUIXBaseControlBar* pTarget = NULL;
    pManager->CalcExpectedDockedRect(const_cast<CUIXMiniFrameWnd*>(this), ptCursor, rectDocked, bDrawTab, pTarget);
    return !rectDocked.IsRectEmpty() || bDrawTab;
}

CUIXBaseControlBar* CUIXMiniFrameWnd::GetDockTargetBar(BOOL& bDocked)
{
    bDocked = FALSE;
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetControlBar());
    if (pPane == NULL || !IsDockingAllowed())
        return NULL;
    if ((GetDockingMode() & UIX_DOCKMODE_STANDARD) != 0 && !pPane->IsWindowVisible())
        pPane->ShowWindow(SW_SHOW);
    const HWND hPane = pPane->GetSafeHwnd();
    CUIXBaseControlBar* pTarget = pPane->DockAtCursor(bDocked);
    if (bDocked)
        StoreDockedPlaceOf(hPane);
    return pTarget;
}

BOOL CUIXMiniFrameWnd::DockFrame(int nStatus, CWnd* pTarget, int /*nDockMethod*/)
{
    CUIXBaseControlBar* pTargetBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pTarget);
    if (nStatus == 0 || (nStatus == 2 && (pTargetBar == NULL || !pTargetBar->CanBeAttached())) ||
        (pTargetBar != NULL && pTargetBar->GetParentMiniFrame() != NULL))
        return TRUE;
    CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar());
    if (pBar != NULL && pTargetBar != NULL && !pTargetBar->CanAcceptBar(pBar))
        return FALSE;
    const BOOL bWasMoving = moving;
    const HWND hWnd = m_hWnd;
    if (moving) {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        moving = FALSE;
        SetDragMode(FALSE);
    }
    pendingDockStatus = nStatus;
    pendingTarget = pTargetBar;
    BOOL bDocked = FALSE;
    DockOnDragEnd(bDocked);
    // The bar now lives in its dock site; this frame may be gone.
    if (pBar != NULL && ::IsWindow(pBar->GetSafeHwnd()) && bDocked) {
        pBar->AdjustDockingLayout();
        if (bWasMoving)
            pBar->EnterDragMode(FALSE);
        // The emptied frame waits, hidden, for the drag the bar carries on to float it again; a new tab floats
        // out of its tab window instead, and leaves the frame nothing to wait for.
        if (nStatus == 2 && ::IsWindow(hWnd) && GetControlBarCount() == 0) {
            hideWhenEmpty = FALSE;
            PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
        }
    }
    return FALSE;
}

CUIXBaseControlBar* CUIXMiniFrameWnd::DockOnDragEnd(BOOL& bDocked)
{
    bDocked = FALSE;
    CUIXDockManager* pManager = FindDockManager();
    if (pManager == NULL)
        return NULL;
    const DWORD dwMode = GetDockingMode();
    CUIXSmartDockingManager* pSmart = StartedSmartDocking(pManager);
    CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar());
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);

    if ((dwMode & UIX_DOCKMODE_IMMEDIATE) != 0 && pSmart == NULL) {
        if (pendingDockStatus == 1 && pBar != NULL) {
            // A dock bar takes a toolbar into its rows; a pane docks beside the pending pane, or at the frame's
            // edge under the cursor without one.
            pendingDockStatus = 0;
            const HWND hBar = pBar->GetSafeHwnd();
            bDocked = pBar->DockToBarDirect(pendingTarget);
            if (bDocked)
                StoreDockedPlaceOf(hBar);
            return bDocked ? (pendingTarget != NULL ? pendingTarget : pBar) : NULL;
        }
        CUIXDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pendingTarget);
        if (pendingDockStatus == 2 && pPane != NULL && pTargetPane != NULL) {
            pendingDockStatus = 0;
            if (pManager->m_pSDManager != NULL)
                pManager->m_pSDManager->EndDrag();
            // A pane the target refuses stays floating: nothing docked.
            const HWND hPane = pPane->GetSafeHwnd();
            CUIXDockingControlBar* pResult = pPane->AttachToTabWnd(pTargetPane, UIX_DOCKMETHOD_MOUSE, TRUE);
            bDocked = pResult != NULL;
            if (bDocked)
                StoreDockedPlaceOf(hPane);
            return pResult;
        }
        if (pManager->m_pSDManager != NULL)
            pManager->m_pSDManager->EndDrag();
        pendingDockStatus = 0;
        return pPane;
    }
    if ((dwMode & UIX_DOCKMODE_STANDARD) == 0 && pSmart == NULL)
        return NULL;

    const CRect rectDrag = dragFrame.dragRect;
    // The outline ends, keeping the target it showed last for the search below (an outline drag's feedback is the
    // frame's own); it is reset once the search is done.
    EndDragOutline();
    // The tab placeholder a smart drag shows in tabbed panes (with the pane that shows it hidden) goes before the
    // drop reads what lies under the cursor; that pane's outline keeps the tab target it showed last.
    const HWND hPane = pPane != NULL ? pPane->GetSafeHwnd() : NULL;
    CUIXDockingControlBar* pFeedbackPane = pSmart != NULL ? GetSmartDragPane() : NULL;
    const HWND hFeedbackPane = pFeedbackPane != NULL ? pFeedbackPane->GetSafeHwnd() : NULL;
    if (pFeedbackPane != NULL)
        pFeedbackPane->GetDragFrame().EndDragFrame(TRUE);
    const HWND hWnd = m_hWnd;
    CRect rectBefore;
    GetWindowRect(rectBefore);
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    const BOOL bSuspended = CUIXDockManager::m_bLayoutSuspended;
    CUIXDockManager::m_bLayoutSuspended = TRUE;
    CUIXBaseControlBar* pTarget = GetDockTargetBar(bDocked);
    CUIXDockManager::m_bLayoutSuspended = bSuspended;
    // The target the outline showed served this drop only.
    if (pFeedbackPane != NULL && ::IsWindow(hFeedbackPane) &&
        CWnd::FromHandlePermanent(hFeedbackPane) == pFeedbackPane)
        pFeedbackPane->GetDragFrame().Reset();
    if (pManager->m_pSDManager != NULL)
        pManager->m_pSDManager->EndDrag();
    if (pFrame != NULL)
        pFrame->RecalcLayout();
    pManager->AdjustDockingLayout();
    // Where this frame stood is painted again by what lies there now. The panes under it may have moved aside for
    // the docked one in the same moment; a content that paints only what the system exposes (a planner, a list)
    // was exposed at its old place, and kept the blank picture of the frame's place at its new one.
    if (bDocked && pFrame != NULL) {
        CRect rectGone = rectBefore;
        pFrame->ScreenToClient(rectGone);
        pFrame->RedrawWindow(rectGone, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    // A pane that joined another floating frame takes a place in it that another pane held: that frame is painted
    // whole, for the same reason (what this frame and the guides covered was exposed where its panes stood before).
    if (bDocked && ::IsWindow(hPane) && CWnd::FromHandlePermanent(hPane) == pPane) {
        CUIXMiniFrameWnd* pJoined = pPane->GetParentMiniFrame();
        if (pJoined != NULL)
            pJoined->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    if (!::IsWindow(hWnd))
        return pTarget;
    dragFrame.Reset();
    if (!rectDrag.IsRectEmpty()) {
        if (pTarget != NULL && pTarget->GetParentMiniFrame() != this)
            return pTarget;
        if (!bDocked) {
            SetWindowPos(NULL, rectDrag.left, rectDrag.top, rectDrag.Width(), rectDrag.Height(),
                         SWP_NOZORDER | SWP_NOCOPYBITS | SWP_NOACTIVATE);
            if (!IsWindowVisible() && GetVisibleBarCount() > 0)
                ShowWindow(SW_SHOWNA);
        }
    }
    return pTarget;
}

void CUIXMiniFrameWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (FindButton(ptScreen) != NULL) {
        CWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    CUIXDockManager* pManager = FindDockManager();
    if (!holdsToolBar && pManager != NULL && pManager->m_bMaximizeFloatingFrames && pManager->m_bMaximizeOnDblClick) {
        if (IsMaximized())
            Restore();
        else
            Maximize();
        return;
    }
    DockToRecentPos();
}

void CUIXMiniFrameWnd::DockToRecentPos()
{
    Restore();
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL || (pBar->GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0)
        return;
    SaveRecentFloatingRect();
    CUIXDockManager* pManager = FindDockManager();
    const HWND hBar = pBar->GetSafeHwnd();
    if (!pBar->DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK))
        return;
    if (::IsWindow(hBar))
        pBar->AdjustDockingLayout();
    CUIXGlobalUtils::ForceAdjustLayout(pManager);
}

//////////////////////////////////////////////////////////////////////////////
// Maximize and restore

void CUIXMiniFrameWnd::Maximize()
{
    if (IsMaximized())
        return;
    GetWindowRect(rectBeforeMaximize);
    const CRect rectWork = CUIXGlobalUtils::GetWorkAreaAt(rectBeforeMaximize.TopLeft());
    if (CUIXCaptionButton* pButton = FindButton(UIX_MF_HTMAXIMIZE))
        pButton->hitCode = UIX_MF_HTRESTORE;
    SetWindowPos(&wndTop, rectWork.left, rectWork.top, rectWork.Width(), rectWork.Height(),
                 SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CUIXMiniFrameWnd::Restore()
{
    CUIXCaptionButton* pButton = FindButton(UIX_MF_HTRESTORE);
    if (pButton == NULL)
        return;
    pButton->hitCode = UIX_MF_HTMAXIMIZE;
    const CRect rect = rectBeforeMaximize;
    rectBeforeMaximize.SetRectEmpty();
    SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

//////////////////////////////////////////////////////////////////////////////
// Leaving and emptying

void CUIXMiniFrameWnd::RemoveControlBar(CUIXBaseControlBar* pBar, BOOL bDestroyIfEmpty, BOOL bHideWhenEmpty)
{
    hideWhenEmpty = bHideWhenEmpty;
    if (pBar->GetSafeHwnd() == heldBar)
        heldBar = NULL;
    KillRollUpTimer();
    if (GetControlBarCount() > 0)
        return;
    if (bDestroyIfEmpty)
        DestroyWindow();
    else
        PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
}

LRESULT CUIXMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    if (GetControlBarCount() > 0)
        return 0;
    if (hideWhenEmpty)
        ShowWindow(SW_HIDE);
    else
        DestroyWindow();
    return 0;
}

void CUIXMiniFrameWnd::ConvertToTabbedDocument()
{
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetFirstVisibleBar())) {
        pPane->ConvertToTabbedDocument(FALSE);
        // The document window took the pane over: this frame no longer holds it.
        if (::IsWindow(pPane->GetSafeHwnd()) && pPane->GetParent() != this) {
            AddRemoveFloatingBar(pPane, FALSE);
            RemoveControlBar(pPane, FALSE, FALSE);
        }
    }
    PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
}

//////////////////////////////////////////////////////////////////////////////
// Rolling up

void CUIXMiniFrameWnd::SetRollUpTimer()
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL || (pBar->GetControlBarStyle() & kAutoRollUpStyle) == 0 || rollUpTimer != 0 ||
        GetSafeHwnd() == NULL)
        return;
    rollUpTimer = SetTimer(kRollUpTimerID, rollUpPeriod, NULL);
    SetCaptionButtons(captionButtonFlags | UIX_CAPTION_BTN_PIN);
}

void CUIXMiniFrameWnd::KillRollUpTimer()
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar != NULL && (pBar->GetControlBarStyle() & kAutoRollUpStyle) != 0)
        return;
    if (rollUpTimer != 0 && GetSafeHwnd() != NULL)
        KillTimer(rollUpTimer);
    rollUpTimer = 0;
    if (captionButtonFlags & UIX_CAPTION_BTN_PIN)
        SetCaptionButtons(captionButtonFlags & ~UIX_CAPTION_BTN_PIN);
}

BOOL CUIXMiniFrameWnd::ShouldRollDown() const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rect;
    GetWindowRect(rect);
    return rect.PtInRect(ptCursor) && ::WindowFromPoint(ptCursor) == m_hWnd;
}

BOOL CUIXMiniFrameWnd::ShouldRollUp() const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rect;
    GetWindowRect(rect);
    return !rect.PtInRect(ptCursor) && !pinned;
}

void CUIXMiniFrameWnd::CheckRollState()
{
    CUIXDockManager* pManager = FindDockManager();
    if (pManager == NULL || pManager->m_bUpdateLocked)
        return;
    CRect rect;
    GetWindowRect(rect);
    if (rolledUp && ShouldRollDown()) {
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), heightBeforeRollUp, SWP_NOZORDER | SWP_NOACTIVATE);
        rolledUp = FALSE;
    } else if (!rolledUp && ShouldRollUp()) {
        CRect rectClient;
        GetClientRect(rectClient);
        heightBeforeRollUp = rect.Height();
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height() - rectClient.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        rolledUp = TRUE;
    }
}

//////////////////////////////////////////////////////////////////////////////
// A toolbar torn off a menu

BOOL CUIXMiniFrameWnd::MoveTearOffFrame(CUIXPopupMenu* pMenu)
{
    const HWND hMenu = pMenu->GetSafeHwnd();
    pMenu->ShowWindow(SW_HIDE);
    if (CUIXToolBar* pMenuBar = pMenu->GetParentToolBar()) {
        if (pMenu->ParentButton != NULL) {
            CRect rect = pMenu->ParentButton->Rect;
            rect.InflateRect(4, 4);
            pMenuBar->InvalidateRect(rect);
            pMenuBar->UpdateWindow();
        }
    }
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL)
        return FALSE;
    if (!CUIXHeldButtonLoop::PaintPending())
        return FALSE;
    if (::GetCapture() != NULL && ::GetCapture() != pBar->GetSafeHwnd())
        return FALSE;

    CRect rectFrame;
    GetWindowRect(rectFrame);
    const CPoint ptHold(rectFrame.CenterPoint().x, rectFrame.top + 5);
    const CSize offset = ptHold - rectFrame.TopLeft();
    BOOL bTornOff = FALSE;
    {
        // The frame follows the mouse while the button stays down; the button coming up places it there.
        CUIXHeldButtonLoop loop(pBar->GetSafeHwnd());
        ::SetCursorPos(ptHold.x, ptHold.y);
        MSG msg;
        while (loop.Next(msg)) {
            if (msg.message != WM_MOUSEMOVE) {
                ::DispatchMessage(&msg);
                continue;
            }
            CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            ::ClientToScreen(msg.hwnd, &pt);
            SetWindowPos(NULL, pt.x - offset.cx, pt.y - offset.cy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        bTornOff = loop.GetEnd() == CUIXHeldButtonLoop::endReleased;
    }

    if (::IsWindow(hMenu)) {
        if (bTornOff) {
            pMenu->SendMessage(WM_CLOSE);
            if (CFrameWnd* pTopFrame = GetTopLevelFrame())
                pTopFrame->SetFocus();
        } else {
            pMenu->ShowWindow(SW_SHOWNOACTIVATE);
        }
    }
    if (bTornOff)
        return TRUE;
    CWnd* pParent = CWnd::FromHandlePermanent(parentWnd);
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pParent))
        pMDIFrame->GetFrameImpl().RemoveTearOffToolbar(pBar);
    else if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pParent))
        pFrame->GetFrameImpl().RemoveTearOffToolbar(pBar);
    pBar->DestroyWindow();
    delete pBar;
    return FALSE;
}
