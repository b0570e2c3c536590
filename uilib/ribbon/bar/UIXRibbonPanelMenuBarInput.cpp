// The ribbon panel menu bar's input: hover tracking, presses with auto-repeat, and keys for the panel.
#include "UIXRibbonPanelMenuBar.h"

#include "UIXRibbonButton.h"
#include "UIXRibbonPanel.h"
#include "UIXTrackMouse.h"

#include <cstdlib>

// A popup opened under a still cursor ignores the mouse until it moved this far from where it stood.
static constexpr int kStartCursorSlack = 10;

void CUIXRibbonPanelMenuBar::StopAutoRepeat()
{
    // Safe to call when nothing repeats: the timer is only killed while the flag is set, but the
    // element and rectangle are cleared regardless.
    if (autoRepeatRunning)
        KillTimer(kAutoRepeatTimer);
    autoRepeatRunning = FALSE;
    autoRepeatElement = NULL;
    autoRepeatRect.SetRectEmpty();
}

void CUIXRibbonPanelMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXPopupMenuBar::OnMouseMove(nFlags, point);
    if (panel == NULL || GetSafeHwnd() == NULL)
        return;
    // While a member's drop-down is open the hover state stays frozen, except in a menu.
    if (!panel->menuMode && panel->GetDroppedDown() != NULL)
        return;
    if (startCursor != CPoint(-1, -1)) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // Both distances must be under 10 to ignore the move: (9, 9) is dropped, (10, 0) counts.
        // After that the start point is cleared and the check no longer applies.
        if (std::abs(ptCursor.x - startCursor.x) < kStartCursorSlack &&
            std::abs(ptCursor.y - startCursor.y) < kStartCursorSlack)
            return;
        startCursor = CPoint(-1, -1);
    }
    if (point == CPoint(-1, -1)) {
        mouseTracking = FALSE;
    } else if (!mouseTracking) {
        mouseTracking = TRUE;
        // Windows reports a leave once per request, so tracking is asked for again on the first
        // move after each leave.
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        TrackMouseLeave(&track);
        // The button may have been released outside the window, where no button-up arrived; the
        // element would then still look pressed.
        if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) {
            if (CUIXBaseRibbonElement* pPressed = panel->GetPressed())
                pPressed->pressed = FALSE;
        }
    }
    // Read before MouseMove, which may change it, so that the full redraw is done on entry and not
    // on each move.
    const BOOL bWasInside = panel->mouseInside;
    panel->MouseMove(TRUE, point);
    if (!bWasInside && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CUIXRibbonPanelMenuBar::OnMouseLeave()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    CRect rectClient;
    GetClientRect(rectClient);
    // The cursor is checked again because it may be back inside by the time the message is
    // handled.
    if (!rectClient.PtInRect(ptCursor) && panel != NULL) {
        OnMouseMove(0, CPoint(-1, -1));
        // The call above passes TRUE to the panel, so a second one with FALSE tells it that the
        // mouse is gone.
        if (GetSafeHwnd() != NULL) {
            panel->MouseMove(FALSE, CPoint(-1, -1));
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
    mouseTracking = FALSE;
}

void CUIXRibbonPanelMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The handle is kept in a local variable because the calls below can destroy the window;
    // IsWindow on it is tested before members are used again.
    const HWND hWnd = GetSafeHwnd();
    CUIXPopupMenuBar::OnLButtonDown(nFlags, point);
    if (!::IsWindow(hWnd) || panel == NULL)
        return;
    if (CUIXRibbonButton* pDropped = GetDroppedDownButton())
        pDropped->ClosePopupMenu();
    OnMouseMove(nFlags, point);
    if (!::IsWindow(hWnd))
        return;
    // Ends a repeat left from an earlier press before the new element is recorded.
    StopAutoRepeat();
    CUIXBaseRibbonElement* pPressed = panel->MouseButtonDown(point);
    // The press may have run a command that closed the popup.
    if (!::IsWindow(hWnd))
        return;
    autoRepeatElement = pPressed;
    int nDelay = 100;
    if (pPressed != NULL && pPressed->IsAutoRepeatMode(nDelay)) {
        SetTimer(kAutoRepeatTimer, nDelay, NULL);
        autoRepeatRunning = TRUE;
        autoRepeatRect = pPressed->rect;
    }
}

void CUIXRibbonPanelMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    const HWND hWnd = GetSafeHwnd();
    // Stopped before the release is processed, so no further repeat fires for this press.
    if (autoRepeatRunning)
        StopAutoRepeat();
    CUIXPopupMenuBar::OnLButtonUp(nFlags, point);
    if (!::IsWindow(hWnd) || panel == NULL)
        return;
    panel->MouseButtonUp(point);
    if (!::IsWindow(hWnd))
        return;
    // The release may have changed the layout or taken time, so hover is refreshed from where the
    // cursor is now, not from the message's point.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    OnMouseMove(0, ptCursor);
}

void CUIXRibbonPanelMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kAutoRepeatTimer) {
        CUIXPopupMenuBar::OnTimer(nIDEvent);
        return;
    }
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // Leaving the rectangle recorded at the press ends the repeat for good; coming back does not
    // resume it.
    if (!autoRepeatRect.PtInRect(ptCursor)) {
        StopAutoRepeat();
        KillTimer(kAutoRepeatTimer);
        return;
    }
    // The element's current rectangle is tested too, as it may have moved since the press. A FALSE
    // from OnAutoRepeat ends the timer.
    if (autoRepeatElement != NULL && autoRepeatElement->rect.PtInRect(ptCursor) && !autoRepeatElement->OnAutoRepeat())
        KillTimer(kAutoRepeatTimer);
}

BOOL CUIXRibbonPanelMenuBar::OnKey(UINT nChar)
{
    if (panel != NULL)
        return panel->OnKey(nChar);
    return FALSE;
}
