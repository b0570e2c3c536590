// What the mouse and the keyboard do to a docking pane: working its caption and scroll buttons (hot tracking with
// the mouse captured, pressing, auto-repeat, the wheel) and their tooltips; away from the buttons, dragging the
// pane (torn off in immediate mode, an outline in drag-frame mode), docking at the end of a drag, double clicks,
// Esc, closing and destroying.
#include "UIXDockingControlBar.h"

#include "UIXAutoHideToolBar.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXCaptionButton.h"
#include "UIXDockManager.h"
#include "UIXDockingBarScrollButton.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXHeldButtonLoop.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolTipFactory.h"
#include "uilib_res.h"

#include <cstdlib>

namespace {

// Scroll codes of the scroll buttons: a line for a press, the far end for a double click (the horizontal code in
// the low byte, the vertical one in the high byte, 0xFF for none).
struct ScrollButtonCodes
{
    UINT hit;
    WORD line;
    WORD toEnd;
};
// For example, 0x06FF has 6 (SB_TOP) in its high byte and 0xFF in its low byte, so it jumps to the
// top and leaves the horizontal position alone.
const ScrollButtonCodes kScrollButtonCodes[] = {
    {UIX_HTSCROLLUP, 0x00FF, 0x06FF},
    {UIX_HTSCROLLDOWN, 0x01FF, 0x07FF},
    {UIX_HTSCROLLLEFT, 0xFF00, 0xFF06},
    {UIX_HTSCROLLRIGHT, 0xFF01, 0xFF07},
};

// The range test relies on the four scroll hit codes being consecutive, with up as the first and
// right as the last.
BOOL IsScrollHit(UINT nHit)
{
    return nHit >= UIX_HTSCROLLUP && nHit <= UIX_HTSCROLLRIGHT;
}

BOOL IsPopupMenuOpen()
{
    return CUIXPopupMenu::GetActivePopupMenu() != NULL;
}

// The tooltip text lives here after the notification returns.
CString& TipText()
{
    // One string serves all panes, so each request overwrites the text of the one before.
    static CString s_strText;
    return s_strText;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Tooltips

void CUIXDockingControlBar::CreateCaptionButtonTips()
{
    if (!CUIXToolTipFactory::CreateToolTip(toolTip, this, TOOLTIP_KIND) || toolTip->GetSafeHwnd() == NULL)
        return;
    // The pane moves between the frame and floating frames: its tooltip outlives the floating frame it is made in.
    CUIXToolTipFactory::OwnByRootWindow(toolTip, this);
    // Tool ids are the button index plus one, because MFC does not accept a tool with a rectangle
    // and id 0. The rectangles start empty, so no tool answers to the cursor until it gets a real
    // one.
    for (int i = 0; i < captionButtons.GetSize(); i++)
        toolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), (UINT_PTR)(i + 1));
}

BOOL CUIXDockingControlBar::OnNeedTipTextEx(UINT /*nID*/, NMHDR* pNMH, LRESULT* pResult)
{
    if (toolTip == NULL || pNMH->hwndFrom != toolTip->GetSafeHwnd())
        return FALSE;
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    // Undoes the plus one of CreateCaptionButtonTips: tool id 3 is captionButtons[2]. The range
    // check below also covers an id that is left over from a longer button list.
    const int nIndex = (int)pNMH->idFrom - 1;
    if (nIndex < 0 || nIndex >= captionButtons.GetSize())
        return FALSE;
    CString& strText = TipText();
    strText.Empty();
    // A button's own text wins. The hit code is consulted when the button supplies none, and a
    // code without a case leaves the text empty.
    if (!captionButtons[nIndex]->GetCustomToolTip(strText)) {
        UINT nString = 0;
        switch (captionButtons[nIndex]->GetHitCode()) {
        case UIX_HTCLOSE:
            nString = IDS_UIX_TAB_CLOSE;
            break;
        case UIX_HTAUTOHIDE:
            // Ctrl changes the tip in the same way as it changes the click:
            // OnCaptionButtonReleased hides all panes when Ctrl is down and CanAutoHideAll agrees.
            nString = (::GetKeyState(VK_CONTROL) < 0 && CanAutoHideAll()) ? IDS_UIX_AUTOHIDE_ALL
                                                                           : IDS_UIX_AUTOHIDE_BUTTON;
            break;
        case UIX_HTMENU:
            nString = IDS_UIX_WINDOW_POSITION;
            break;
        }
        if (nString != 0)
            strText.LoadString(nString);
    }
    // The control gets a bare pointer into the static string, so the string must not be changed
    // between here and the control's use of it.
    pInfo->lpszText = (LPWSTR)(LPCWSTR)strText;
    *pResult = 0;
    return TRUE;
}

LRESULT CUIXDockingControlBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam is a mask of tooltip kinds, and a change that does not concern this pane's kind is
    // ignored.
    if ((wParam & TOOLTIP_KIND) == 0)
        return 0;
    // The order matters: the old control goes before its pointer is reused, and the rectangles are
    // set last because the new tools start with empty ones.
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    CreateCaptionButtonTips();
    UpdateTooltipRects();
    return 0;
}

BOOL CUIXDockingControlBar::PreTranslateMessage(MSG* pMsg)
{
    // Relayed before the Esc test, so the tooltip also sees a key press that is swallowed below.
    CUIXToolTipFactory::RelayInputEvent(toolTip, pMsg);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        if (CWnd* pCancelled = FindDragToCancel()) {
            // Posted rather than sent, so the cancelling starts after this key message is finished
            // with. When the target is this pane, the message ends up in OnCancelMode.
            pCancelled->PostMessage(WM_CANCELMODE);
            return TRUE;
        }
    }
    return CUIXControlBar::PreTranslateMessage(pMsg);
}

CWnd* CUIXDockingControlBar::FindDragToCancel()
{
    // Looks for a running drag from the inside out: the pane's own outline drag, then its tab
    // group or the frame around that, then a floating frame moved under smart docking. NULL lets
    // Esc go on to the base class.
    const DWORD dwMode = GetDockingMode();
    if ((dwMode & UIX_DOCKMODE_STANDARD) != 0 && dragPending)
        return this;
    if (CUIXBaseTabbedBar* pTabbed = IsTabbed() ? GetParentTabbedBar() : NULL) {
        CUIXMiniFrameWnd* pMiniFrame = pTabbed->GetParentMiniFrame();
        if (pMiniFrame != NULL && pMiniFrame->IsMoving())
            return pMiniFrame;
        // A pending drag of a group that floats is cancelled through its frame, and that of a
        // docked group through the group itself.
        if (pTabbed->dragPending)
            return pMiniFrame != NULL ? (CWnd*)pMiniFrame : (CWnd*)pTabbed;
    }
    if ((dwMode & UIX_DOCKMODE_SMART) != 0) {
        CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
        CUIXSmartDockingManager* pSmart = pManager != NULL ? pManager->m_pSDManager : NULL;
        CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
        // The capture test ties the running smart docking to this pane's frame. Without it, Esc
        // here could cancel a frame that is not being dragged.
        if (pSmart != NULL && pSmart->IsCreated() && pSmart->IsStarted() && pMiniFrame != NULL &&
            ::GetCapture() == pMiniFrame->GetSafeHwnd())
            return pMiniFrame;
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Hot tracking, pressing and releasing the buttons

void CUIXDockingControlBar::UpdateCaptionButtonsHot(CPoint point)
{
    // While a menu is open the highlight stays as it is, so the button that opened the menu does
    // not change under it.
    if (IsPopupMenuOpen())
        return;
    CUIXCaptionButton* pFound = FindCaptionButton(point);
    const UINT nHot = pFound != NULL ? pFound->GetHitCode() : 0;
    // While one button is held, no other lights up under the cursor. The flag is set even if the
    // hot button is unchanged, because a new layout may have cleared it.
    if (pFound != NULL && (pressedButton == 0 || pressedButton == nHot))
        pFound->focused = TRUE;
    if (nHot == hotButton)
        return;
    const UINT nPrevious = hotButton;
    CUIXCaptionButton* pPrevious = nPrevious != 0 ? FindButtonByHitCode(nPrevious) : NULL;
    if (pPrevious != NULL)
        pPrevious->focused = FALSE;
    hotButton = nHot;
    RedrawCaptionButton(pFound);
    RedrawCaptionButton(pPrevious);
    // A held button keeps the capture when the cursor slides off it, otherwise the button-up could
    // go to another window and leave the button pressed.
    if (pressedButton != 0)
        return;
    // The capture is taken on entering a button from outside and given up on leaving to no button,
    // so the pane hears of the cursor leaving even when it goes straight out of the window. Moving
    // from one button to the next changes neither.
    if (nPrevious != 0 && nHot == 0) {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        trackingCapture = FALSE;
    } else if (nPrevious == 0 && nHot != 0) {
        SetCapture();
        trackingCapture = TRUE;
    }
}

void CUIXDockingControlBar::ReleasePressedCaptionButton()
{
    if (pressedButton != 0) {
        CUIXCaptionButton* pButton = FindButtonByHitCode(pressedButton);
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: code run by that
        // message already finds no button pressed.
        pressedButton = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        if (pButton != NULL) {
            pButton->pushed = FALSE;
            RedrawCaptionButton(pButton);
        }
        KillTimer(SCROLL_REPEAT_TIMER);
    }
    // The highlight goes too, even with the cursor still on the button. The next mouse move finds
    // the button again and takes the capture anew.
    if (hotButton != 0) {
        CUIXCaptionButton* pButton = FindButtonByHitCode(hotButton);
        hotButton = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        if (pButton != NULL) {
            pButton->focused = FALSE;
            RedrawCaptionButton(pButton);
        }
    }
    trackingCapture = FALSE;
}

void CUIXDockingControlBar::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // During a pending drag the buttons stay out of play: lighting one would take the capture for
    // hot tracking and mix it up with the drag's.
    if (!dragPending)
        UpdateCaptionButtonsHot(point);
    CUIXControlBar::OnNcMouseMove(nHitTest, point);
}

void CUIXDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // A docked pane's clicks arrive as client clicks: its caption hit-tests as client.
    if (!IsDocked())
        CUIXControlBar::OnNcLButtonDown(nHitTest, point);
}

void CUIXDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The press goes by the hot button, not by the click point, so a button must have been lit by
    // an earlier mouse move to be pressed.
    CUIXCaptionButton* pHot = hotButton != 0 ? FindButtonByHitCode(hotButton) : NULL;
    if (pHot != NULL) {
        SetFocus();
        pressedButton = hotButton;
        pHot->pushed = TRUE;
        RedrawCaptionButton(pHot);
        // Nothing scrolls at the press itself. The first line comes with the first timer tick, and
        // ReleasePressedCaptionButton stops the timer.
        if (IsScrollHit(pressedButton))
            SetTimer(SCROLL_REPEAT_TIMER, (UINT)buttonRepeatInterval, NULL);
        return;
    }
    // The click starts a drag.
    CWnd* pChild = GetWindow(GW_CHILD);
    if (pChild != NULL && pChild->GetWindow(GW_HWNDNEXT) == NULL)
        pChild->SetFocus();
    // An auto-hidden or tabbed pane starts no drag here. A pane that cannot float still passes the
    // click to the base class, but with no drag pending.
    if (!IsAutoHideMode() && !IsTabbed()) {
        if (CanFloat())
            dragPending = TRUE;
        CUIXControlBar::OnLButtonDown(nFlags, point);
        // The press was on the pane: a quick flick whose first move already lies beyond it still drags it.
        cursorSeenInside = dragPending;
    }
    SetFocus();
}

void CUIXDockingControlBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == SLIDE_IN_TIMER || nIDEvent == SLIDE_OUT_TIMER) {
        OnSlideTimer(nIDEvent == SLIDE_OUT_TIMER);
        CUIXControlBar::OnTimer(nIDEvent);
        return;
    }
    if (nIDEvent == AUTOHIDE_TIMER) {
        CheckAutoHideCondition();
        CUIXControlBar::OnTimer(nIDEvent);
        return;
    }
    if (nIDEvent != SCROLL_REPEAT_TIMER) {
        CUIXControlBar::OnTimer(nIDEvent);
        return;
    }
    // Scrolling pauses while the cursor is off the held button.
    if (pressedButton == 0 || pressedButton != hotButton)
        return;
    CUIXCaptionButton* pButton = FindButtonByHitCode(pressedButton);
    // Scrolling may hide the held button when its end is reached, and the remaining ticks then do
    // nothing until the release.
    if (pButton != NULL && !pButton->hidden)
        ScrollByButton(pressedButton, FALSE, FALSE);
}

BOOL CUIXDockingControlBar::ScrollByButton(UINT nHit, BOOL bToEnd, BOOL bAlwaysRecalc)
{
    for (const ScrollButtonCodes& codes : kScrollButtonCodes) {
        if (codes.hit != nHit)
            continue;
        // The up button is at index 0 and the others at their distance from its hit code, so the
        // array must be in hit code order.
        CUIXDockingBarScrollButton* pButton = scrollButtons[(int)(nHit - UIX_HTSCROLLUP)];
        if (pButton == NULL || pButton->hidden)
            return FALSE;
        const BOOL bVert = nHit == UIX_HTSCROLLUP || nHit == UIX_HTSCROLLDOWN;
        // Packs both directions into two bits to compare them at once. At the top of a long
        // content the value is 2 (down only); one line down makes it 3, so the layout is redone;
        // the next line gives 3 again and costs no layout.
        auto availability = [this, bVert]() {
            return bVert ? (CanScrollVert(TRUE) ? 1 : 0) | (CanScrollVert(FALSE) ? 2 : 0)
                         : (CanScrollHorz(TRUE) ? 1 : 0) | (CanScrollHorz(FALSE) ? 2 : 0);
        };
        const int nBefore = availability();
        ScrollContent(bToEnd ? codes.toEnd : codes.line);
        if (bAlwaysRecalc || availability() != nBefore) {
            // Scrolling may have shown or hidden buttons; the new layout clears the held button's state.
            RecalcFrame();
            // A held button gets its look back so that the repeat can go on. The double click
            // passes bAlwaysRecalc and holds no button, so its state stays cleared.
            if (!bAlwaysRecalc) {
                pButton->pushed = TRUE;
                pButton->focused = TRUE;
                RedrawCaptionButton(pButton);
            }
        }
        return TRUE;
    }
    return FALSE;
}

void CUIXDockingControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Cleared before the base class ends the drag, so code it calls on the way finds no drag
    // pending.
    dragPending = FALSE;
    if (pressedButton == 0) {
        // The end of a drag.
        if (GetSafeHwnd() != NULL)
            CUIXControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    // Both values are taken first because ReleasePressedCaptionButton zeroes them. A release away
    // from the pressed button runs no action, which lets the user back out of a press.
    const UINT nPressed = pressedButton;
    const BOOL bOverPressed = hotButton == pressedButton;
    ReleasePressedCaptionButton();
    if (bOverPressed && !OnCaptionButtonReleased(nPressed))
        return;
    if (GetSafeHwnd() != NULL)
        Default();
}

BOOL CUIXDockingControlBar::OnCaptionButtonReleased(UINT nHit)
{
    // Kept in a local because the menu, a close or a button handler may destroy the window. The
    // checks afterwards ask the system about this handle.
    const HWND hWnd = m_hWnd;
    switch (nHit) {
    case UIX_HTMENU: {
        CUIXCaptionButton* pButton = FindButtonByHitCode(UIX_HTMENU);
        if (!menuButtonShown || pButton == NULL)
            return TRUE;
        pButton->dropped = TRUE;
        RedrawCaptionButton(pButton);
        CRect rectButton = pButton->GetRect();
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // Turns the button's window-relative rectangle into screen coordinates. With the window at
        // (100, 50) and a button from (20, 3) to (36, 19), the menu opens at (120, 70), or at
        // (136, 70) in a right-to-left layout.
        rectButton.OffsetRect(rectWindow.TopLeft());
        const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        ShowOptionsMenu(CPoint(bRTL ? rectButton.right : rectButton.left, rectButton.bottom + 1));
        if (::IsWindow(hWnd)) {
            pButton->dropped = FALSE;
            RedrawCaptionButton(pButton);
        }
        return FALSE;
    }
    case UIX_HTAUTOHIDE: {
        // The queue's key state too: under Wine a key given through the input queue may reach only that one.
        if ((::GetAsyncKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_CONTROL) < 0) && CanAutoHideAll()) {
            AutoHideAll();
            return FALSE;
        }
        CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
        CUIXSlider* pSlider = GetDefaultSlider();
        // The button toggles the mode, provided the dock manager has auto-hide enabled for the
        // side the pane's slider is on. Otherwise the click is used up with no effect.
        if (pManager != NULL && pSlider != NULL &&
            (pManager->m_dwEnabledAutoHideBars & pSlider->GetCurrentAlignment()) != 0)
            SetAutoHideMode(!autoHideMode, pSlider->GetCurrentAlignment(), NULL, TRUE);
        return FALSE;
    }
    case UIX_HTCLOSE:
        if (FrameAllowsClose())
            OnPressCloseButton();
        break;
    default:
        OnPressButtons(nHit);
        break;
    }
    return ::IsWindow(hWnd);
}

BOOL CUIXDockingControlBar::FrameAllowsClose()
{
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pTopFrame))
        return pMDIFrame->OnCloseDockingBar(this);
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pTopFrame))
        return pFrame->OnCloseDockingBar(this);
    // A top frame of neither class has no say, and the close goes ahead.
    return TRUE;
}

void CUIXDockingControlBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CUIXControlBar::OnRButtonDown(nFlags, point);
}

void CUIXDockingControlBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (dragPending)
        return;
    // Done before the menu opens: UpdateCaptionButtonsHot stands still while a menu is up, so a
    // lit button would stay lit under it.
    if (trackingCapture)
        ReleasePressedCaptionButton();
    CUIXControlBar::OnContextMenu(pWnd, point);
}

BOOL CUIXDockingControlBar::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (IsPopupMenuOpen())
        return TRUE;
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) != 0)
        return FALSE;
    const BOOL bUp = zDelta > 0;
    // One message scrolls one line whatever its delta, so 360 moves as far as 120. A wheel turn
    // towards an end already reached goes to the base class.
    if ((bUp && CanScrollVert(TRUE)) || (zDelta < 0 && CanScrollVert(FALSE))) {
        const BOOL bUpBefore = CanScrollVert(TRUE);
        const BOOL bDownBefore = CanScrollVert(FALSE);
        ScrollContent(bUp ? 0x00FF : 0x01FF);
        if (bUpBefore != CanScrollVert(TRUE) || bDownBefore != CanScrollVert(FALSE))
            RecalcFrame();
        return TRUE;
    }
    return CUIXControlBar::OnMouseWheel(nFlags, zDelta, pt);
}

//////////////////////////////////////////////////////////////////////////////
// Dragging

void CUIXDockingControlBar::EnterDragMode(BOOL bChangeHotPoint)
{
    dragPending = TRUE;
    CUIXControlBar::EnterDragMode(bChangeHotPoint);
}

BOOL CUIXDockingControlBar::OnBeforeFloat(CRect& /*rectFloat*/, int nDockMethod)
{
    // Floating by mouse uses up the pending drag, while a float by another method, such as a
    // double click, leaves the flag to its caller.
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE)
        dragPending = FALSE;
    return TRUE;
}

void CUIXDockingControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    const DWORD dwMode = GetDockingMode();
    if ((dwMode & UIX_DOCKMODE_IMMEDIATE) != 0) {
        // TRUE means that a drag is pending and has used the move, so hot tracking is skipped.
        // FALSE falls through to the buttons.
        if (MoveImmediateDrag())
            return;
    } else if ((dwMode & UIX_DOCKMODE_STANDARD) != 0 && dragPending) {
        CUIXControlBar::OnMouseMove(nFlags, point);
        return;
    }
    CPoint ptScreen = point;
    // UpdateCaptionButtonsHot expects screen coordinates, which OnNcMouseMove already receives
    // from the system.
    ClientToScreen(&ptScreen);
    UpdateCaptionButtonsHot(ptScreen);
}

BOOL CUIXDockingControlBar::MoveImmediateDrag()
{
    const BOOL bHoldsCapture = ::GetCapture() == m_hWnd;
    if (captured != bHoldsCapture || !CUIXHeldButtonLoop::IsButtonDown(VK_LBUTTON)) {
        // Released outside the pane, or the capture was taken away: the drag is over without floating.
        if (!trackingCapture) {
            if (bHoldsCapture)
                ::ReleaseCapture();
            captured = FALSE;
            dragPending = FALSE;
            KillTimer(SCROLL_REPEAT_TIMER);
        }
    }
    if (!dragPending)
        return FALSE;

    const CursorOfMessage cursor;
    const CPoint ptCursor = cursor.point;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (rectWindow.PtInRect(ptCursor))
        cursorSeenInside = TRUE;
    // The rectangle follows the cursor by the step since the last move: from (200, 100) to (207,
    // 104) shifts it by 7 and 4. lastCursor must be updated after this, or the step would be zero.
    OffsetVirtualRect(ptCursor.x - lastCursor.x, ptCursor.y - lastCursor.y);
    lastCursor = ptCursor;
    CPoint ptHot = dragHotPoint;
    ClientToScreen(&ptHot);
    // Both axes must be within their thresholds to hold the pane back. With thresholds of 4, a
    // move of 4 by 3 leaves it docked and one of 5 by 0 can tear it off.
    const BOOL bWithinDragDistance =
        std::abs(ptCursor.x - ptHot.x) <= g_cxDragThreshold && std::abs(ptCursor.y - ptHot.y) <= g_cyDragThreshold;
    if (bWithinDragDistance || !cursorSeenInside)
        return TRUE;

    // Tear off.
    if (!IsTabbed()) {
        // Looked up before FloatBar moves the pane, so the layout adjusted afterwards is that of
        // the frame it came from.
        CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
        FloatBar(recentDockInfo.recentFloatingRect, UIX_DOCKMETHOD_MOUSE, TRUE);
        CUIXGlobalUtils::ForceAdjustLayout(pManager);
    } else {
        HWND hWndTab = NULL;
        if (CUIXBaseTabWnd* pTabWnd = GetParentTabWnd(hWndTab))
            pTabWnd->DetachTab(UIX_DOCKMETHOD_MOUSE, -1, FALSE);
    }
    dragPending = FALSE;
    cursorSeenInside = FALSE;
    return TRUE;
}

void CUIXDockingControlBar::DrawDragFrame(LPCRECT lpRectNew, LPCRECT lpRectOld)
{
    CWnd* pDesktop = GetDesktopWindow();
    // DCX_LOCKWINDOWUPDATE allows drawing on the screen even while LockWindowUpdate holds back
    // normal painting.
    CDC* pDC = pDesktop != NULL ? pDesktop->GetDCEx(NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE) : NULL;
    if (pDC == NULL)
        return;
    const CSize sizeEdge(1, 1);
    // The outline is drawn by inverting pixels, so the old one is erased by drawing it again.
    // lpRectOld must therefore be exactly the rectangle drawn last.
    pDC->DrawDragRect(lpRectNew, sizeEdge, lpRectOld, sizeEdge);
    pDesktop->ReleaseDC(pDC);
}

CUIXBaseControlBar* CUIXDockingControlBar::DockAtCursor(BOOL& bDocked)
{
    // Every return leaves the flag set: callers read it whatever happened.
    bDocked = FALSE;
    const int nSensitivity =
        (GetDockingMode() & UIX_DOCKMODE_SMART) != 0 ? -1 : CUIXDockManager::m_nDockSensitivity;
    CUIXBaseControlBar* pTarget = NULL;
    const int nStatus = CheckDockingState(nSensitivity, pTarget);
    // Holding Ctrl at the drop keeps the pane from docking, and a pane cannot be its own target.
    if (pTarget == this || ::GetKeyState(VK_CONTROL) < 0)
        return NULL;
    CUIXDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTarget);
    if (nStatus == UIX_DOCKSTATUS_DELAY) {
        // Beside a pane that floats with others: that frame takes the pane at the cursor.
        if (pTargetPane != NULL && pTargetPane->IsInMultiMiniFrame()) {
            CUIXMultiMiniFrameWnd* pMulti =
                DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pTargetPane->GetParentMiniFrame(TRUE));
            if (pMulti == NULL || (GetBarStyle() & CBRS_FLOAT_MULTI) == 0)
                return NULL;
            // Zero from AddBarAtCursor counts as docked. The pane is returned either way, so the
            // flag tells success and the pointer does not.
            bDocked = pMulti->AddBarAtCursor(this) == 0;
            return this;
        }
        bDocked = DockToBar(pTargetPane, NULL, UIX_DOCKMETHOD_DRAGFRAME);
        return NULL;
    }
    if (nStatus == UIX_DOCKSTATUS_DELAY_TAB && pTargetPane != NULL && pTargetPane->CanAcceptBar(this) &&
        CanBeAttached()) {
        // The pane leaves its old place first, so that it is not held there and in the tab group
        // at once. The conditions above are checked before this, while a refusal still changes
        // nothing.
        UndockBar(FALSE);
        CUIXDockingControlBar* pResult = AttachToTabWnd(pTargetPane, UIX_DOCKMETHOD_DRAGFRAME, TRUE);
        bDocked = pResult != NULL;
        return pResult;
    }
    return NULL;
}

CRect CUIXDockingControlBar::GetFloatRectForDoubleClick() const
{
    if (HasRecentFloatingRect())
        return GetRecentFloatingRect();
    CRect rect;
    GetWindowRect(rect);
    return rect;
}

void CUIXDockingControlBar::OnSetFocus(CWnd* pOldWnd)
{
    CUIXControlBar::OnSetFocus(pOldWnd);
    // The frame remembers which of its panes had the focus last.
    if (CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, GetParentMiniFrame(TRUE)))
        pMulti->SetLastFocusedBar(GetSafeHwnd());
}

void CUIXDockingControlBar::OnCancelMode()
{
    // Also the end of the road for an Esc that PreTranslateMessage turned into WM_CANCELMODE.
    ReleasePressedCaptionButton();
    dragPending = FALSE;
    CUIXControlBar::OnCancelMode();
}

//////////////////////////////////////////////////////////////////////////////
// Double click

// A docked pane that last floated with others goes back to its place in that frame while the frame exists.
BOOL CUIXDockingControlBar::ReturnToRecentMultiMiniFrame(CUIXDockingControlBar* pActing)
{
    CUIXRecentDockInfo& info = pActing->GetRecentDockInfo();
    // FromHandlePermanent makes no temporary object, and the cast rejects a window of another
    // class, which matters if the remembered handle has since been given to a different window.
    CUIXMultiMiniFrameWnd* pMulti =
        DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, CWnd::FromHandlePermanent(info.recentMiniFrame));
    if (pMulti == NULL || !::IsWindow(info.recentMiniFrame) ||
        (info.GetRecentContainer(FALSE) == NULL && info.GetRecentTabContainer(FALSE) == NULL))
        return FALSE;
    CRect rectFloating = pActing->GetRecentFloatingRect();
    pActing->OnBeforeFloat(rectFloating, UIX_DOCKMETHOD_DBLCLICK);
    pActing->CancelDragMode();
    pActing->UndockBar(FALSE);
    // The handle is saved because the acting bar may be gone once the frame has taken it in, and
    // OnAfterFloat is then skipped.
    const HWND hActing = pActing->GetSafeHwnd();
    pMulti->AddRecentControlBar(pActing);
    if (::IsWindow(hActing))
        pActing->OnAfterFloat();
    if (CanFocus())
        pMulti->SetFocus();
    return TRUE;
}

void CUIXDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const UINT nHit = (UINT)HitTest(ptScreen, TRUE);
    if (IsScrollHit(nHit)) {
        // The first click has already acted as a press; the double click jumps to the far end and
        // always redoes the layout.
        if (!ScrollByButton(nHit, TRUE, TRUE))
            Default();
        return;
    }
    if (nHit == UIX_HTCLOSE || nHit == UIX_HTAUTOHIDE || nHit == UIX_HTMENU || IsAutoHideMode()) {
        Default();
        return;
    }
    CUIXDockingControlBar* pActing = this;
    if (IsTabbed()) {
        // For a tabbed pane the whole tab group acts, so the double click moves all its tabs
        // together.
        if (CUIXBaseTabbedBar* pTabbed = GetParentTabbedBar())
            pActing = pTabbed;
    }
    // A pane floating with others docks back where it was docked last.
    if (IsInMultiMiniFrame()) {
        CancelDragMode();
        if (CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, GetParentMiniFrame(TRUE)))
            pMulti->DockBarToRecentPos(pActing);
        return;
    }
    // A pane outside any container has nowhere to float from.
    if (pActing->GetDefaultSlider() == NULL) {
        CancelDragMode();
        return;
    }
    // Tried before plain floating, so a pane that shared a floating frame returns there instead of
    // getting a frame of its own.
    if (ReturnToRecentMultiMiniFrame(pActing))
        return;
    if (pActing == this) {
        CUIXControlBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    pActing->CancelDragMode();
    if (pActing->CanFloat())
        pActing->FloatBar(pActing->GetFloatRectForDoubleClick(), UIX_DOCKMETHOD_DBLCLICK, TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Closing and destroying

void CUIXDockingControlBar::OnPressCloseButton()
{
    // The frame may refuse the close: a refused close changes nothing, not even auto-hide mode.
    CWnd* pFrame = FindParentFrameAcrossMiniFrames(this);
    // A non-zero answer is the refusal. With no parent frame found, the close goes ahead.
    if (pFrame != NULL && pFrame->SendMessage(UIXM_ON_PRESS_CLOSE_BUTTON, 0, (LPARAM)this) != 0)
        return;
    // An auto-hidden pane closes from its place: it leaves auto-hide mode first.
    if (autoHideMode)
        SetAutoHideMode(FALSE, CBRS_ALIGN_ANY);
    ShowBar(FALSE, FALSE, FALSE);
    AdjustDockingLayout();
}

void CUIXDockingControlBar::OnClose()
{
    // WM_CLOSE destroys the pane, unlike the close button, which hides it through ShowBar and
    // keeps the window.
    DestroyWindow();
}

void CUIXDockingControlBar::OnDestroy()
{
    RemoveCaptionButtons();
    KillTimer(SCROLL_REPEAT_TIMER);
    // An auto-hidden pane takes its button off its toolbar (and the toolbar away with the last one). A toolbar that
    // went first (its frame closing) has let go of the pane already.
    KillAutoHideTimers();
    // The fields are cleared before the toolbar is called, so anything it asks of the pane on the
    // way finds it out of auto-hide mode.
    CUIXAutoHideToolBar* pToolBar = autoHideToolBar;
    autoHideToolBar = NULL;
    autoHideButton = NULL;
    autoHideMode = FALSE;
    if (pToolBar != NULL)
        pToolBar->RemoveAutoHideWindow(this);
    // The pane leaves every tree and list that points to it: nothing keeps a pointer to a pane that is gone, nor
    // its handle, which the system may give to another window.
    if (CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd()))
        pManager->RemoveHiddenMDITabbedBar(this);
    // A pane in a floating frame leaves by losing its parent, any other by undocking.
    if (GetParentMiniFrame() != NULL)
        ChangeParent(NULL, UIX_DOCKMETHOD_UNKNOWN);
    else
        UndockBar(TRUE);
    if (IsMDITabbed()) {
        // The MDI child that hosted the pane goes with it. The close is posted so that it runs
        // after this destruction is over, not in the middle of it.
        if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, GetParent()))
            pChild->PostMessage(WM_CLOSE);
    }
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    // The base class comes last, as the steps above still work with the pane's window and its
    // parents.
    CUIXControlBar::OnDestroy();
}
