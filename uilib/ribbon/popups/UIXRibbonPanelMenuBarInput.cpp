// The ribbon panel menu bar's input: hover tracking, presses with auto-repeat, submenus opened and closed after
// the menu delay, keys, the context menu, tooltips and the accessibility focus event.
#include "UIXRibbonPanelMenuBar.h"

#include "UIXDisableMenuAnimation.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonEditCtrl.h"
#include "UIXRibbonFloaty.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonGallery.h"
#include "UIXToolBar.h"
#include "UIXToolTipFactory.h"
#include "UIXTrackMouse.h"

#include <cstdlib>

// PanelMenuTopFrame reads this global afresh on every call, so the frame it returns can change
// between two calls.
extern CFrameWnd* g_pActiveIPFrame;

namespace {


// The frame a ribbon popup reports to: the active in-place frame when one is set.
CFrameWnd* PanelMenuTopFrame(CWnd* pWnd)
{
    if (g_pActiveIPFrame != NULL)
        return g_pActiveIPFrame;
    return pWnd->GetTopLevelFrame();
}

} // namespace

// A popup opened under a still cursor ignores the mouse until it moved this far from where it stood.
static constexpr int kStartCursorSlack = 10;

// It may be called when nothing repeats: only KillTimer depends on the flag, the fields are
// cleared either way. The empty rectangle matters, because KillTimer leaves a timer message
// already in the queue. PtInRect fails for every point of an empty rectangle, so such a late
// message stops again in OnTimer instead of repeating a stale element.
void CUIXRibbonPanelMenuBar::StopAutoRepeat()
{
    if (autoRepeatRunning)
        KillTimer(kAutoRepeatTimer);
    autoRepeatRunning = FALSE;
    autoRepeatElement = NULL;
    autoRepeatRect.SetRectEmpty();
}

// Besides real moves, the leave, press and release handlers call this to bring the hover state up
// to date. The point (-1, -1) stands for a cursor outside the bar.
void CUIXRibbonPanelMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXPopupMenuBar::OnMouseMove(nFlags, point);
    if ((panel == NULL && category == NULL) || GetSafeHwnd() == NULL)
        return;
    if (g_uixGlobalData.accessibilityOn && category == NULL) {
        // The focus event waits until the mouse rests on a new element.
        const int nHit = panel->HitTestEx(point);
        if (nHit != -1 && nHit != accHitIndex) {
            // SetTimer with the same id restarts the countdown, so a mouse sweeping over five
            // elements within the delay causes one focus event, for the place where it rests. An
            // empty place (-1) leaves the index alone, so coming back to the same element starts
            // no new countdown.
            accHitIndex = nHit;
            SetTimer(kAccFocusTimer, kAccFocusDelay, NULL);
        }
    }
    // An open drop-down freezes the hover of a category or an ordinary panel. A menu panel goes
    // on, because moving to another item is what switches submenus in OnChangeHighlight.
    if (category != NULL ? category->GetDroppedDown() != NULL
                         : !panel->menuMode && panel->GetDroppedDown() != NULL)
        return;
    // The test uses the screen cursor, not the point passed in. With a start of (200, 300), a
    // cursor at (209, 309) is still ignored, while (210, 300) gets through, since one axis is
    // enough. After that the guard is off until startCursor is set again.
    if (startCursor != CPoint(-1, -1)) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        if (std::abs(ptCursor.x - startCursor.x) < kStartCursorSlack &&
            std::abs(ptCursor.y - startCursor.y) < kStartCursorSlack)
            return;
        startCursor = CPoint(-1, -1);
    }
    if (point == CPoint(-1, -1)) {
        mouseTracking = FALSE;
    } else if (!mouseTracking) {
        // A leave request is used up by the one notification it produces, so the flag has to be
        // cleared on leaving or the next entry would not ask again.
        mouseTracking = TRUE;
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        TrackMouseLeave(&track);
        // On entry with the button up, a pressed state can only be left over from a press whose
        // release went to another window, so it is dropped here.
        if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && category == NULL) {
            if (CUIXBaseRibbonElement* pPressed = panel->GetPressed())
                pPressed->pressed = FALSE;
        }
    }
    if (category != NULL) {
        category->OnMouseMove(point);
        return;
    }
    // Read before the panel handles the move, to tell an entry into the bar from a move within it.
    const BOOL bWasInside = panel->mouseInside;
    // The element losing the highlight and the one taking it are painted in one pass, not one after the other.
    const HWND hWnd = GetSafeHwnd();
    batchRedraws = TRUE;
    panel->MouseMove(TRUE, point);
    // The move can end in this popup being closed. Once the window is gone the object may be gone
    // too, so the test uses the local handle and no member is touched on this path, not even
    // batchRedraws.
    if (!::IsWindow(hWnd))
        return;
    batchRedraws = FALSE;
    if (!bWasInside) {
        // An entry repaints the whole bar and its children, which covers the rectangles kept so
        // far.
        batchedCount = 0;
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    } else {
        PaintBatchedRedraws();
    }
}

void CUIXRibbonPanelMenuBar::OnMouseLeave()
{
    // The cursor is read again because a leave also arrives when the mouse moves onto a child
    // window, such as a scroll bar. The cursor is then still in the client area, so the highlight
    // stays and only the tracking flag is reset.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(ptCursor) && category != NULL) {
        OnMouseMove(0, CPoint(-1, -1));
        if (GetSafeHwnd() != NULL)
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    } else if (!rectClient.PtInRect(ptCursor) && panel != NULL) {
        OnMouseMove(0, CPoint(-1, -1));
        if (GetSafeHwnd() != NULL) {
            // OnMouseMove may have returned early, for instance because of an open drop-down or a
            // cursor still near its start, so the panel is told directly that the mouse has left.
            panel->MouseMove(FALSE, CPoint(-1, -1));
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
    mouseTracking = FALSE;
}

void CUIXRibbonPanelMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const HWND hWnd = GetSafeHwnd();
    CUIXPopupMenuBar::OnLButtonDown(nFlags, point);
    if (!::IsWindow(hWnd) || (panel == NULL && category == NULL))
        return;
    // This comes before the hover update, which would return early while a drop-down is open.
    if (CUIXRibbonButton* pDropped = GetDroppedDownButton())
        pDropped->ClosePopupMenu();
    // Moves the highlight to the press point even when no move message came before the press.
    OnMouseMove(nFlags, point);
    if (!::IsWindow(hWnd))
        return;
    StopAutoRepeat();
    CUIXBaseRibbonElement* pPressed =
        category != NULL ? category->OnLButtonDown(point) : panel->MouseButtonDown(point);
    // The press may have run a command that closed the popup.
    if (!::IsWindow(hWnd))
        return;
    // The element is recorded even if it does not repeat; only the timer and the running flag
    // depend on IsAutoRepeatMode.
    autoRepeatElement = pPressed;
    int nDelay = 100;
    if (pPressed != NULL && pPressed->IsAutoRepeatMode(nDelay)) {
        SetTimer(kAutoRepeatTimer, nDelay, NULL);
        autoRepeatRunning = TRUE;
        // A copy, so the timer can check the cursor before it touches the element.
        autoRepeatRect = pPressed->rect;
    }
}

void CUIXRibbonPanelMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    const HWND hWnd = GetSafeHwnd();
    if (autoRepeatRunning)
        StopAutoRepeat();
    CUIXPopupMenuBar::OnLButtonUp(nFlags, point);
    if (!::IsWindow(hWnd) || (panel == NULL && category == NULL))
        return;
    if (category != NULL)
        category->OnLButtonUp(point);
    else
        panel->MouseButtonUp(point);
    if (!::IsWindow(hWnd))
        return;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // The release may have changed what lies under the mouse, so the hover state is rebuilt from
    // the real cursor position rather than from the point of the message.
    OnMouseMove(0, ptCursor);
}

CPoint CUIXRibbonPanelMenuBar::GetClientCursorPos() const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    return ptCursor;
}

void CUIXRibbonPanelMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    // Timer messages are handled late and carry no position, so each case decides by where the
    // cursor is now.
    const CPoint ptCursor = GetClientCursorPos();
    switch (nIDEvent) {
    case kOpenSubMenuTimer: {
        // A window timer fires until it is killed, so the submenu and focus timers end themselves
        // on their first message.
        KillTimer(kOpenSubMenuTimer);
        if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL)
            ToolTip->ShowWindow(SW_HIDE);
        // The mouse went back into the button whose submenu waits to close: that one stays.
        if (delayedCloseButton != NULL && delayedCloseButton->rect.PtInRect(ptCursor))
            return;
        // The old submenu closes before the new one opens. This bar's popup is not made active in
        // between, unlike in CloseDelayedNow.
        CloseDelayedSubMenu();
        CUIXRibbonButton* pOpen = delayedOpenButton;
        // Cleared before the submenu opens, so that code reaching this bar during the opening
        // finds no button still waiting. If the highlight left the button during the delay,
        // nothing opens.
        delayedOpenButton = NULL;
        if (pOpen != NULL && pOpen->IsHighlighted())
            pOpen->OnShowPopupMenu();
        return;
    }
    case kCloseSubMenuTimer:
        KillTimer(kCloseSubMenuTimer);
        if (delayedCloseButton != NULL && !delayedCloseButton->rect.PtInRect(ptCursor))
            CloseDelayedNow();
        return;
    case kAutoRepeatTimer:
        // Dragging off the pressed element ends the repetition for good; coming back does not
        // resume it. The KillTimer below also covers a timer that fires while the running flag is
        // already FALSE.
        if (!autoRepeatRect.PtInRect(ptCursor)) {
            StopAutoRepeat();
            KillTimer(kAutoRepeatTimer);
            return;
        }
        // The element's present rectangle is tested as well, since the element may have moved
        // since the press. A FALSE from OnAutoRepeat ends the timer.
        if (autoRepeatElement != NULL && autoRepeatElement->rect.PtInRect(ptCursor) &&
            !autoRepeatElement->OnAutoRepeat())
            KillTimer(kAutoRepeatTimer);
        return;
    case kAccFocusTimer: {
        KillTimer(kAccFocusTimer);
        CRect rectClient;
        GetClientRect(rectClient);
        CUIXBaseRibbonElement* pHit = rectClient.PtInRect(ptCursor) ? HitTestElement(ptCursor) : NULL;
        if (pHit == NULL)
            return;
        CUIXRibbonElementArray arVisible;
        GetAccChildren(arVisible);
        for (int i = 0; i < arVisible.GetSize(); i++) {
            if (arVisible[i] == pHit) {
                // The data is filled in before the event goes out, because a listener may query
                // the element at once. The child id is 1-based: the element at index 0 is reported
                // as child 1. A hit element that is not in the list raises no event.
                pHit->FillAccData(this, &accData);
                g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, i + 1);
                break;
            }
        }
        return;
    }
    default:
        CUIXPopupMenuBar::OnTimer(nIDEvent);
    }
}

void CUIXRibbonPanelMenuBar::CloseDelayedNow()
{
    KillTimer(kCloseSubMenuTimer);
    CUIXRibbonButton* pButton = delayedCloseButton;
    // The field is emptied before the popup closes, so a call back into this bar during the
    // closing does not find the button again.
    delayedCloseButton = NULL;
    if (pButton == NULL)
        return;
    pButton->ClosePopupMenu();
    if (CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, GetParent()))
        CUIXPopupMenu::ActivatePopupMenu(PanelMenuTopFrame(this), pPopup);
}

void CUIXRibbonPanelMenuBar::CloseDelayedSubMenu()
{
    if (delayedCloseButton == NULL)
        return;
    KillTimer(kCloseSubMenuTimer);
    CUIXRibbonButton* pButton = delayedCloseButton;
    delayedCloseButton = NULL;
    pButton->ClosePopupMenu();
}

void CUIXRibbonPanelMenuBar::RestoreDelayedSubMenu()
{
    if (delayedCloseButton == NULL || panel == NULL)
        return;
    CUIXRibbonButton* pButton = delayedCloseButton;
    pButton->noDroppedLook = FALSE;
    CUIXBaseRibbonElement* pWasHighlighted = panel->GetHighlighted();
    // The panel is told the mouse is at the button's corner, wherever it really is, which moves
    // the highlight back to the button. CRect counts its left and top edges as inside, so the
    // corner belongs to the button.
    panel->MouseMove(TRUE, pButton->rect.TopLeft());
    if (pWasHighlighted != pButton && GetSafeHwnd() != NULL) {
        InvalidateRect(pButton->rect);
        if (pWasHighlighted != NULL)
            InvalidateRect(pWasHighlighted->rect);
        UpdateWindow();
    }
    // Cleared only after the move above, which may lead to OnChangeHighlight and its comparison
    // with this field.
    delayedCloseButton = NULL;
    KillTimer(kCloseSubMenuTimer);
}

// Example with a delay of 400 ms: A's submenu is open and the mouse moves to B, which has a menu.
// A loses its dropped look and is due to close after 399 ms, B to open after 400 ms. Returning to
// A before then cancels the close. Only menu panels get past the first test.
void CUIXRibbonPanelMenuBar::OnChangeHighlight(CUIXBaseRibbonElement* pHighlighted)
{
    if (panel == NULL || !panel->menuMode || GetSafeHwnd() == NULL)
        return;
    CUIXRibbonButton* pDropped = DYNAMIC_DOWNCAST(CUIXRibbonButton, panel->GetDroppedDown());
    CUIXRibbonButton* pHot = DYNAMIC_DOWNCAST(CUIXRibbonButton, pHighlighted);
    // Leaving the items for an empty place keeps an open submenu.
    if (pDropped != NULL && pHighlighted == NULL)
        return;
    CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, GetParent());
    BOOL bChanged = pHighlighted != pDropped;
    // A button with a separate menu area counts as left when the highlight is on its command part,
    // although the highlighted element is still the same.
    if (pHot != NULL && pHot == pDropped && !pHot->menuRect.IsRectEmpty() && !pHot->IsMenuAreaHighlighted())
        bChanged = TRUE;

    if (bChanged) {
        if (pDropped != NULL) {
            // The call names only the element, so the message being handled tells a key from a
            // mouse move.
            const MSG* pMsg = CWnd::GetCurrentMessage();
            if (CUIXToolBar::IsCustomizeMode() || (pMsg != NULL && pMsg->message == WM_KEYDOWN)) {
                // From the keyboard or while customizing, the old submenu goes at once.
                KillTimer(kCloseSubMenuTimer);
                delayedCloseButton = NULL;
                pDropped->ClosePopupMenu();
                if (pPopup != NULL)
                    CUIXPopupMenu::ActivatePopupMenu(PanelMenuTopFrame(this), pPopup);
            } else {
                delayedCloseButton = pDropped;
                pDropped->noDroppedLook = TRUE;
                // One millisecond less than the opening delay, so the old submenu is due first;
                // the clamp keeps a delay of 0 from becoming -1.
                SetTimer(kCloseSubMenuTimer, std::max(0, CUIXPopupMenuBar::MenuShowDelay - 1), NULL);
                panel->RedrawElement(pDropped);
            }
        }
        if (pHot != NULL && pHot->HasMenu()) {
            KillOpenSubMenuTimer();
            delayedOpenButton = pHot;
            // Back on the button whose submenu is about to close, that submenu is kept instead of
            // opened anew, provided the button has no separate menu area or the cursor is in it.
            if (pHot == delayedCloseButton &&
                (pHot->menuRect.IsRectEmpty() || pHot->menuRect.PtInRect(GetClientCursorPos()))) {
                RestoreDelayedSubMenu();
                delayedOpenButton = NULL;
            } else {
                SetTimer(kOpenSubMenuTimer, std::max(0, CUIXPopupMenuBar::MenuShowDelay), NULL);
            }
        }
        if (pPopup != NULL) {
            // The mouse came back into this submenu: its parent keeps it open.
            CUIXRibbonPanelMenuBar* pParentBar = pPopup->GetParentRibbonMenuBar();
            // On a slanted way into a submenu the mouse can cross a neighbour of its button in the
            // parent, which starts the parent's close timer. Arriving on an item here cancels it.
            if (pParentBar != NULL && pPopup->ParentRibbonElement != NULL &&
                pParentBar->delayedCloseButton == pPopup->ParentRibbonElement)
                pParentBar->RestoreDelayedSubMenu();
            if (pPopup->ParentRibbonElement != NULL)
                pPopup->ParentRibbonElement->OnReservedHook((WPARAM)this, (LPARAM)pHighlighted);
        }
    } else if (pHot != NULL && pHot == delayedCloseButton) {
        // The highlight is on the open button again, so the pending close is called off without
        // reopening anything.
        pHot->noDroppedLook = FALSE;
        delayedCloseButton = NULL;
        KillTimer(kCloseSubMenuTimer);
    }
    // Without a highlight this point is reached only when no button is dropped down. Both pointers
    // are then NULL, bChanged is FALSE, and the notification in the branch above was skipped, so
    // the opener hears of the empty highlight here.
    if (pHighlighted == NULL && pPopup != NULL && pPopup->ParentRibbonElement != NULL)
        pPopup->ParentRibbonElement->OnReservedHook((WPARAM)this, 0);
    NotifyHighlightedElementChanged(pHighlighted);
}

void CUIXRibbonPanelMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const HWND hWnd = GetSafeHwnd();
    CUIXPopupMenuBar::OnLButtonDblClk(nFlags, point);
    if (!::IsWindow(hWnd))
        return;
    if (IsRibbonPanelPopup()) {
        if (CUIXRibbonButton* pDropped = GetDroppedDownButton())
            pDropped->ClosePopupMenu();
    }
    if (CUIXBaseRibbonElement* pElement = HitTestElement(point))
        pElement->OnLButtonDblClk(point);
}

void CUIXRibbonPanelMenuBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    if (pRibbonBar == NULL || IsBackstageView())
        return;
    if (panel != NULL && panel->paletteButton != NULL && panel->paletteButton->hostWnd != NULL)
        return;
    const CUIXBaseRibbonElement* pOwner = GetPopupOwner();
    if (pOwner != NULL && pOwner->stripMode)
        return;
    // A repeating press must not go on running its command behind the context menu. The second
    // call kills the timer even when the running flag is FALSE.
    StopAutoRepeat();
    KillTimer(kAutoRepeatTimer);
    // A mini toolbar has no context menu unless it shows the quick access commands, and a held
    // left button also prevents one.
    if (!IsRibbonMenuBar() || (floaty && !quickAccessPopup) || (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0)
        return;
    if (CUIXRibbonButton* pDropped = GetDroppedDownButton())
        pDropped->ClosePopupMenu();
    KillOpenSubMenuTimer();
    CUIXBaseRibbonElement* pElement = NULL;
    // Windows sends this point for a context menu asked for by key, and OnKey passes it too.
    // Without a focused element it goes on unchanged, together with a NULL element.
    if (point == CPoint(-1, -1)) {
        // From the keyboard: at the focused element's top-left corner.
        pElement = GetFocusedElement();
        if (pElement != NULL) {
            point = pElement->rect.TopLeft();
            ClientToScreen(&point);
        }
    } else {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        pElement = HitTestElement(ptClient);
    }
    pRibbonBar->ShowElementContextMenu(this, point.x, point.y, pElement);
}

BOOL CUIXRibbonPanelMenuBar::PreTranslateMessage(MSG* pMsg)
{
    // Tab is offered to the panel before the base class; if OnKey declines it, the message takes
    // the normal path.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && OnKey(VK_TAB))
        return TRUE;
    if (pMsg->message == WM_LBUTTONDOWN) {
        // A ribbon edit holding the focus learns of the press before it is dispatched, with the
        // cursor in this bar's client coordinates.
        CUIXRibbonEditCtrl* pEdit = DYNAMIC_DOWNCAST(CUIXRibbonEditCtrl, CWnd::GetFocus());
        if (pEdit != NULL)
            pEdit->GetOwnerRibbonEdit().OnClickOutside(GetClientCursorPos());
    }
    return CUIXPopupMenuBar::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips

void CUIXRibbonPanelMenuBar::CreateRibbonToolTip()
{
    if (CUIXToolTipFactory::CreateToolTip(ToolTip, this, kRibbonToolTipKind) && ToolTip != NULL)
        AddRibbonTool();
}

void CUIXRibbonPanelMenuBar::AddRibbonTool()
{
    ToolTip->SetMaxTipWidth(kToolTipMaxWidth);
    CRect rectClient;
    GetClientRect(rectClient);
    // One tool serves all elements: the text is requested by callback, and OnNeedTipText finds the
    // element under the cursor. The rectangle is fixed at this call, so OnSize has to renew it.
    ToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectClient, kToolTipToolId);
}

LRESULT CUIXRibbonPanelMenuBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if (wParam & kRibbonToolTipKind)
        CreateRibbonToolTip();
    return 0;
}

void CUIXRibbonPanelMenuBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXPopupMenuBar::OnSize(nType, cx, cy);
    // Without this, an area gained by enlarging the bar would show no tips.
    if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL)
        ToolTip->SetToolRect(this, kToolTipToolId, CRect(0, 0, cx, cy));
}

BOOL CUIXRibbonPanelMenuBar::OnNeedTipText(UINT /*nId*/, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The text must outlive the notification: the tooltip copies it after the handler returns.
    static CString strTipText;
    if (ToolTip == NULL || pNMHDR->hwndFrom != ToolTip->GetSafeHwnd())
        return FALSE;
    // While another popup, such as an open submenu, is the active one, this bar supplies no tip.
    CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
    if (pActive != NULL && pActive != GetParent())
        return FALSE;
    NMTTDISPINFO* pInfo = (NMTTDISPINFO*)pNMHDR;
    // No tip is an empty text, never a null one (the tooltip would show the text it kept from its last show).
    pInfo->szText[0] = 0;
    pInfo->lpszText = pInfo->szText;
    *pResult = 0;
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    if (pRibbonBar != NULL && !pRibbonBar->toolTipsShown)
        return TRUE;
    CUIXBaseRibbonElement* pElement = HitTestElement(GetClientCursorPos());
    // Called before the NULL test, so the ribbon bar is also told when there is no element under
    // the cursor.
    if (pRibbonBar != NULL)
        pRibbonBar->SetTooltipHelpCommand(pElement);
    // Entries of the main panel that have a menu get no tip.
    const BOOL bAppMenu = panel != NULL && panel->IsMainPanel();
    if (pElement == NULL || (bAppMenu && pElement->HasMenu()))
        return TRUE;
    CString strText;
    // The ribbon bar has the first say on the text; the element's own text is used when it
    // declines or there is no ribbon bar.
    if (pRibbonBar == NULL || !pRibbonBar->GetElementToolTipText(pElement, strText))
        strText = pElement->GetToolTipText();
    if (strText.IsEmpty())
        return TRUE;
    if (pRibbonBar != NULL) {
        CPoint ptTip(-1, -1);
        if (!menuMode && !bAppMenu) {
            // Outside menus the tip stands under the popup, at the element's left edge.
            CRect rectPopup;
            GetParent()->GetWindowRect(rectPopup);
            CPoint ptLeft = pElement->rect.TopLeft();
            ClientToScreen(&ptLeft);
            // An element whose left edge is at screen x 120, in a popup ending at y 400, gives
            // (120, 400). In menus the point stays (-1, -1).
            ptTip = CPoint(ptLeft.x, rectPopup.bottom);
        }
        pRibbonBar->PrepareTooltip(ToolTip, pElement, ptTip);
    }
    // Raises the tip above the other windows without moving, resizing or activating it.
    if (hasKeyTips)
        ToolTip->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    strTipText = strText;
    pInfo->lpszText = (LPTSTR)(LPCTSTR)strTipText;
    return TRUE;
}

BOOL CUIXRibbonPanelMenuBar::OnKey(UINT nChar)
{
    if ((nChar == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0) || nChar == VK_APPS) {
        // The key counts as handled even when OnContextMenu decides to show nothing.
        OnContextMenu(this, CPoint(-1, -1));
        return TRUE;
    }
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    // Key tips come before navigation, so a key they use never moves the highlight.
    if (pRibbonBar != NULL && pRibbonBar->TranslateKeyTip(nChar))
        return TRUE;
    // Keys move the highlight without the popups' opening animation: a submenu opened from the keyboard shows at
    // once.
    if (category != NULL) {
        // With a drop-down open in the category, Tab is declined, and PreTranslateMessage hands it
        // to the base class.
        if (nChar == VK_TAB && category->GetDroppedDown() != NULL)
            return FALSE;
        CUIXDisableMenuAnimation animationOff;
        return category->OnKey(nChar);
    }
    if (panel != NULL) {
        CUIXDisableMenuAnimation animationOff;
        return panel->OnKey(nChar);
    }
    return FALSE;
}
