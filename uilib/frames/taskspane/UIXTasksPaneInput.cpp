// The tasks pane towards the user: hot tracking under the mouse capture, pressing and releasing tasks and group
// captions, the keyboard focus that walks over captions and tasks, and the accessibility events and records of
// the item under the mouse and the item with the focus.
#include "UIXTasksPane.h"

#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <oleacc.h>

namespace {

const UINT kStatusMessage = 0x0362;
const UINT kIdleStatus = 0xE001;
const UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

BOOL IsFocusable(const CUIXTasksPaneTask* pTask)
{
    return pTask->enabled && !pTask->isSeparator;
}

// Counts from 0 in list order and gives -1 when the object is not in the list. GetNext moves pos
// on by itself, so the loop header only counts.
int IndexInList(const CObList& list, const CObject* pObject)
{
    int nIndex = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL; nIndex++) {
        if (list.GetNext(pos) == pObject)
            return nIndex;
    }
    return -1;
}

// IsChild is false for a window and itself, hence the separate comparison; a NULL handle is never
// inside.
BOOL IsWindowInside(HWND hwnd, HWND hwndAncestor)
{
    return hwnd != NULL && (hwnd == hwndAncestor || ::IsChild(hwndAncestor, hwnd));
}

} // namespace

// ---- Hit testing ----

CUIXTasksPaneTask* CUIXTasksPane::GetTaskFromPoint(CPoint point) const
{
    // Scrolling can leave task rectangles partly or wholly outside tasksArea, so the area is
    // tested before the tasks.
    if (!tasksArea.PtInRect(point))
        return NULL;
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    for (POSITION pos = activeGroups.GetHeadPosition(); pos != NULL;) {
        const CUIXTasksPaneGroup* pGroup = activeGroups.GetNext(pos);
        for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL;) {
            CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask);
            // A commandId of 0 marks a label, which cannot be hit. Disabled tasks are returned
            // too, so the callers look at enabled themselves.
            if (pTask->visible && pTask->commandId != 0 && pTask->rect.PtInRect(point))
                return pTask;
        }
    }
    return NULL;
}

CUIXTasksPaneGroup* CUIXTasksPane::GetGroupCaptionFromPoint(CPoint point) const
{
    if (!canCollapse || !tasksArea.PtInRect(point))
        return NULL;
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    for (POSITION pos = activeGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pGroup = activeGroups.GetNext(pos);
        // A group without a name gets a caption of zero height from RecalcLayout, and PtInRect
        // does not match an empty rectangle.
        if (pGroup->captionRect.PtInRect(point))
            return pGroup;
    }
    return NULL;
}

void CUIXTasksPane::ClickTask(CUIXTasksPaneTask* pTask)
{
    if (pTask == NULL || pTask->group == NULL)
        return;
    // The group index is the position in the list of all groups, not just those of the active
    // page, and the task index counts hidden tasks and separators too.
    OnClickTask(IndexInList(groups, pTask->group), IndexInList(pTask->group->tasks, pTask), pTask->commandId,
                pTask->userData);
}

// ---- Mouse ----

BOOL CUIXTasksPane::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CUIXTasksPaneTask* pTask = GetTaskFromPoint(point);
    // A pressed caption counts even when the pointer is no longer on it; the test below treats an
    // enabled pressed task the same way.
    const BOOL bCaption = canCollapse && (pressedGroup != NULL || GetGroupCaptionFromPoint(point) != NULL);
    if ((pressedTask != NULL && pressedTask->enabled) || (pTask != NULL && pTask->enabled) || bCaption) {
        ::SetCursor(g_uixGlobalData.GetHandCursor());
        return TRUE;
    }
    return CUIXDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
}

// Scroll buttons: the one under the point starts the auto-repeat. TRUE when one did.
BOOL CUIXTasksPane::TrackScrollButtons(CPoint point)
{
    if (!useScrollButtons)
        return FALSE;
    // The direction is found anew on each move, so leaving a button makes it 0 and the next
    // ScrollButtonStep stops the timer.
    scrollDirection = 0;
    if (scrollUpRect.PtInRect(point) && scrollPosition >= 1) {
        scrollDirection = -1;
        InvalidateRect(scrollUpRect);
    } else if (scrollDownRect.PtInRect(point) && CanScrollDown()) {
        scrollDirection = 1;
        InvalidateRect(scrollDownRect);
    }
    if (scrollDirection == 0)
        return FALSE;
    // Setting a timer id that is already running restarts it, so repeated moves over the button do
    // not pile up timers.
    SetTimer(timerScroll, scrollRepeatPeriod, NULL);
    return TRUE;
}

// The mouse capture is held while an item is hot, so that the move off the pane still arrives here
// and can clear it. Where a caption and a task are both hit, the caption wins.
void CUIXTasksPane::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXDockingControlBar::OnMouseMove(nFlags, point);
    if (TrackScrollButtons(point))
        return;
    CUIXTasksPaneGroup* pGroup = GetGroupCaptionFromPoint(point);
    CUIXTasksPaneTask* pTask = GetTaskFromPoint(point);
    // Without this test each move within one item would repaint and announce it again.
    if (pGroup == hotGroup && pTask == hotTask)
        return;
    BOOL bRedrawn = FALSE;
    if (pGroup == NULL && pTask == NULL) {
        if (hotGroup != NULL) {
            CUIXTasksPaneGroup* pOld = hotGroup;
            hotGroup = NULL;
            // A press in progress keeps the capture, so that the button's release still reaches
            // OnLButtonUp when it happens outside the pane.
            if (pressedGroup == NULL)
                ReleaseCapture();
            RedrawWindow(pOld->captionRect, NULL, RDW_INVALIDATE | RDW_ERASE);
            bRedrawn = TRUE;
        }
        if (hotTask != NULL) {
            CUIXTasksPaneTask* pOld = hotTask;
            // Cleared before the redraw, because kRedrawNow paints before RedrawWindow returns.
            hotTask = NULL;
            if (pressedTask == NULL)
                ReleaseCapture();
            RedrawWindow(pOld->rect, NULL, kRedrawNow);
            bRedrawn = TRUE;
        }
        if (CWnd* pOwner = GetOwner())
            pOwner->SendMessage(kStatusMessage, kIdleStatus);
    } else if (pTask != NULL && pGroup == NULL) {
        // A disabled task is hit but does not become hot; only the owner's status text is set back
        // to idle.
        if (!pTask->enabled) {
            if (CWnd* pOwner = GetOwner())
                pOwner->SendMessage(kStatusMessage, kIdleStatus);
            return;
        }
        if (hotTask == NULL) {
            if (::GetCapture() != NULL)
                return;
            SetCapture();
        } else {
            RedrawWindow(hotTask->rect, NULL, RDW_INVALIDATE | RDW_ERASE);
            hotTask = NULL;
        }
        if (hotGroup != NULL) {
            RedrawWindow(hotGroup->captionRect, NULL, RDW_INVALIDATE | RDW_ERASE);
            hotGroup = NULL;
        }
        hotTask = pTask;
        RedrawWindow(pTask->rect, NULL, RDW_INVALIDATE | RDW_ERASE);
        if (pTask->commandId != 0)
            ShowCommandMessageString(pTask->commandId);
        OnTaskHighlighted(pTask);
        bRedrawn = TRUE;
    } else if (pGroup != NULL) {
        if (hotGroup == NULL) {
            if (::GetCapture() != NULL)
                return;
            SetCapture();
        } else {
            RedrawWindow(hotGroup->captionRect, NULL, RDW_INVALIDATE | RDW_ERASE);
            hotGroup = NULL;
        }
        if (hotTask != NULL) {
            RedrawWindow(hotTask->rect, NULL, RDW_INVALIDATE | RDW_ERASE);
            hotTask = NULL;
        }
        hotGroup = pGroup;
        RedrawWindow(pGroup->captionRect, NULL, RDW_INVALIDATE | RDW_ERASE);
        OnGroupHighlighted(pGroup);
        bRedrawn = TRUE;
    }
    // The branches for a new hot item only invalidate, so the old and the new item are painted
    // together by this one update.
    if (bRedrawn)
        UpdateWindow();
}

// Records what was pressed and moves the focus; the click itself is decided in OnLButtonUp.
void CUIXTasksPane::OnLButtonDown(UINT nFlags, CPoint point)
{
    pressedGroup = GetGroupCaptionFromPoint(point);
    pressedTask = GetTaskFromPoint(point);
    if (pressedTask != NULL && g_uixGlobalData.accessibilityOn)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, accChildHot);
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(point) || toolbarRect.PtInRect(point)) {
        CUIXDockingControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    // The pane takes the window focus first, because SetFocusedTask passes it on to a task's
    // control only when it is already inside the pane.
    SetFocus();
    if (IsToolBox())
        return;
    // A press on empty space restarts the walk, which focuses the first item that can take the
    // focus.
    if (pressedTask == NULL && pressedGroup == NULL)
        ResetFocusedTask();
    else
        SetFocusedTask(pressedTask, pressedGroup);
}

// A click needs the same item to be pressed, hot and under the pointer at release. Pressing task
// A, dragging to task B and letting go clicks neither.
void CUIXTasksPane::OnLButtonUp(UINT nFlags, CPoint point)
{
    CUIXDockingControlBar::OnLButtonUp(nFlags, point);
    if (hotTask == NULL && pressedTask == NULL && hotGroup == NULL && pressedGroup == NULL)
        return;
    ReleaseCapture();
    CUIXTasksPaneGroup* pGroupUnder = GetGroupCaptionFromPoint(point);
    const BOOL bCaptionClick = hotGroup != NULL && hotGroup == pGroupUnder && hotGroup == pressedGroup;
    pressedGroup = NULL;
    if (bCaptionClick) {
        CUIXTasksPaneGroup* pGroup = hotGroup;
        // Toggling moves captions and tasks, so the hot group is dropped first. The mouse move
        // sent afterwards finds the item now under the resting pointer and makes it hot again.
        hotGroup = NULL;
        ToggleGroup(pGroup, FALSE);
        SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    if (hotGroup != NULL)
        RedrawWindow(hotGroup->captionRect, NULL, kRedrawNow);
    CUIXTasksPaneTask* pTaskUnder = GetTaskFromPoint(point);
    CUIXTasksPaneTask* pClicked = hotTask != NULL && hotTask == pTaskUnder && hotTask == pressedTask ? hotTask : NULL;
    CUIXTasksPaneTask* pOldHot = hotTask;
    // Hot and pressed state is cleared before ClickTask, so OnClickTask runs with no press pending
    // and the capture already released.
    hotTask = NULL;
    pressedTask = NULL;
    if (pOldHot != NULL)
        RedrawWindow(pOldHot->rect, NULL, kRedrawNow);
    if (pClicked != NULL)
        ClickTask(pClicked);
}

void CUIXTasksPane::OnCancelMode()
{
    CUIXDockingControlBar::OnCancelMode();
    // Drops a press without clicking. An item can still be pressed after the pointer has left it,
    // so the hot item kept for the redraw may be NULL.
    if (hotTask != NULL || pressedTask != NULL) {
        CUIXTasksPaneTask* pOld = hotTask;
        hotTask = pressedTask = NULL;
        ReleaseCapture();
        if (pOld != NULL)
            RedrawWindow(pOld->rect, NULL, kRedrawNow);
    }
    if (hotGroup != NULL || pressedGroup != NULL) {
        CUIXTasksPaneGroup* pOld = hotGroup;
        hotGroup = pressedGroup = NULL;
        ReleaseCapture();
        if (pOld != NULL)
            RedrawWindow(pOld->captionRect, NULL, kRedrawNow);
    }
}

// ---- Keyboard ----

BOOL CUIXTasksPane::PreTranslateMessage(MSG* pMsg)
{
    int nGroup = -1, nTask = -1;
    switch (pMsg->message) {
    case WM_LBUTTONDBLCLK: {
        if (FindTaskByWindow(pMsg->hwnd, nGroup, nTask))
            break;
        // Double clicks in the pane itself do not reach the docking bar.
        CRect rectClient;
        GetClientRect(rectClient);
        if (IsToolBox())
            rectClient.DeflateRect(1, 1);
        // Client coordinates are signed: through short, 0xFFFF becomes -1 and not 65535.
        const CPoint point((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        if (rectClient.PtInRect(point))
            return TRUE;
        break;
    }
    case WM_KEYDOWN:
        // Keys typed into a task's own control stay with that control, except Tab, which walks on
        // through the pane.
        if (pMsg->wParam != VK_TAB && FindTaskByWindow(pMsg->hwnd, nGroup, nTask))
            break;
        if (CUIXPopupMenu::GetActivePopupMenu() != NULL && CUIXDockingControlBar::PreTranslateMessage(pMsg))
            return TRUE;
        if (ProcessNavigationKey((UINT)pMsg->wParam))
            return TRUE;
        break;
    }
    return CUIXDockingControlBar::PreTranslateMessage(pMsg);
}

// TRUE means the key was used and goes no further. Left and minus close the group of the focused
// caption, Right and plus open it; with nothing to close or open the key is passed on. Toggling by
// keyboard skips the animation.
BOOL CUIXTasksPane::ProcessNavigationKey(UINT nKey)
{
    switch (nKey) {
    case VK_TAB:
        if (::GetAsyncKeyState(VK_SHIFT) & 0x8000)
            FocusPrevTask();
        else
            FocusNextTask();
        return TRUE;
    case VK_RETURN:
        return ActivateFocusedItem();
    case VK_LEFT:
    case VK_SUBTRACT:
        if (focusedGroup != NULL && !focusedGroup->isCollapsed) {
            ToggleGroup(focusedGroup, TRUE);
            return TRUE;
        }
        return FALSE;
    case VK_RIGHT:
    case VK_ADD:
        if (focusedGroup != NULL && focusedGroup->isCollapsed) {
            ToggleGroup(focusedGroup, TRUE);
            return TRUE;
        }
        return FALSE;
    case VK_UP:
        FocusPrevTask();
        return TRUE;
    case VK_DOWN:
        FocusNextTask();
        return TRUE;
    }
    return FALSE;
}

BOOL CUIXTasksPane::ActivateFocusedItem()
{
    if (focusedTask != NULL) {
        ClickTask(focusedTask);
        return TRUE;
    }
    if (focusedGroup != NULL) {
        ToggleGroup(focusedGroup, TRUE);
        return TRUE;
    }
    return FALSE;
}

// Enter and Esc in a window task's control go back to that control.
BOOL CUIXTasksPane::ForwardCommandToFocusedChild()
{
    if (IsToolBox())
        return FALSE;
    HWND hwndFocus = ::GetFocus();
    if (hwndFocus == NULL || !::IsChild(GetSafeHwnd(), hwndFocus))
        return FALSE;
    // The focus can be several levels down, as in the edit field of a combo box. The loop climbs
    // to the pane's direct child, and the IsChild test above guarantees that it gets there.
    while (::GetParent(hwndFocus) != GetSafeHwnd())
        hwndFocus = ::GetParent(hwndFocus);
    // The parameters are those of the message being handled, so this has to be called from within
    // a command handler.
    const MSG* pMsg = GetCurrentMessage();
    ::SendMessage(hwndFocus, WM_COMMAND, pMsg->wParam, pMsg->lParam);
    return TRUE;
}

void CUIXTasksPane::ForwardCommandAndReturnFocus()
{
    if (IsToolBox())
        return;
    ForwardCommandToFocusedChild();
    // The focus leaves the pane whether or not a child took the command: to the active in-place
    // frame if there is one, otherwise to the top-level frame.
    CWnd* pFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : GetTopLevelFrame();
    if (pFrame->GetSafeHwnd() != NULL && ::IsWindow(pFrame->GetSafeHwnd()))
        pFrame->SetFocus();
}

// ---- Focus ----

void CUIXTasksPane::SetFocusedTask(CUIXTasksPaneTask* pTask, CUIXTasksPaneGroup* pGroup)
{
    if (IsToolBox() || (pTask == focusedTask && pGroup == focusedGroup))
        return;
    // A task has priority over a group, and setting one clears the other. With both arguments NULL
    // the present focus is kept, which is how the walk stays put at either end.
    if (pTask != NULL) {
        focusedTask = pTask;
        focusedGroup = NULL;
    } else if (pGroup != NULL) {
        focusedGroup = pGroup;
        focusedTask = NULL;
    }
    // Scrolling comes before the focus change, so that a task's control is placed in view before
    // it gets the window focus.
    EnsureFocusedVisible();
    // The window focus moves only when it is already in the pane; choosing an item from code does
    // not pull the keyboard out of another window.
    if (GetSafeHwnd() != NULL && IsWindowInside(::GetFocus(), GetSafeHwnd())) {
        if (focusedTask != NULL && focusedTask->window != NULL && ::IsChild(GetSafeHwnd(), focusedTask->window))
            ::SetFocus(focusedTask->window);
        else
            SetFocus();
    }
    if (GetSafeHwnd() != NULL)
        Invalidate();
    if (focusedTask != NULL || focusedGroup != NULL)
        NotifyAccItemFocus(FALSE);
}

void CUIXTasksPane::ResetFocusedTask()
{
    focusedTask = NULL;
    focusedGroup = NULL;
    FocusNextTask();
}

// bPassed turns true once pAfter has been met, and the next focusable task is the result. For A, a
// separator and B, forward from A gives B and backward from A gives NULL. A NULL pAfter accepts
// the first focusable task met; a collapsed group has none to offer.
CUIXTasksPaneTask* CUIXTasksPane::GetNextFocusableTask(CUIXTasksPaneGroup* pGroup, CUIXTasksPaneTask* pAfter,
                                                       BOOL bForward) const
{
    if (pGroup == NULL || pGroup->isCollapsed)
        return NULL;
    BOOL bPassed = pAfter == NULL;
    for (POSITION pos = bForward ? pGroup->tasks.GetHeadPosition() : pGroup->tasks.GetTailPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask =
            (CUIXTasksPaneTask*)(bForward ? pGroup->tasks.GetNext(pos) : pGroup->tasks.GetPrev(pos));
        if (!IsFocusable(pTask))
            continue;
        if (bPassed)
            return pTask;
        bPassed = pTask == pAfter;
    }
    return NULL;
}

// A NULL group stands for the place before the first one, or after the last one when going back.
// There is no wrapping: past the end the result is NULL.
CUIXTasksPaneGroup* CUIXTasksPane::GetNextGroup(CUIXTasksPaneGroup* pGroup, BOOL bForward) const
{
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    BOOL bPassed = pGroup == NULL;
    for (POSITION pos = bForward ? activeGroups.GetHeadPosition() : activeGroups.GetTailPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pNext = bForward ? activeGroups.GetNext(pos) : activeGroups.GetPrev(pos);
        if (bPassed)
            return pNext;
        bPassed = pNext == pGroup;
    }
    return NULL;
}

// The order is caption, its tasks, next caption. With G1 holding A and B and G2 holding C, the
// focus goes G1, A, B, G2, C and then stays on C.
void CUIXTasksPane::FocusNextTask()
{
    CUIXTasksPaneTask* pCandidate = NULL;
    CUIXTasksPaneGroup* pGroup = NULL;
    if (focusedTask != NULL) {
        pGroup = focusedTask->group;
        pCandidate = GetNextFocusableTask(pGroup, focusedTask, TRUE);
    } else if (focusedGroup != NULL) {
        pGroup = focusedGroup;
        pCandidate = GetNextFocusableTask(pGroup, NULL, TRUE);
    }
    for (;;) {
        if (pCandidate == NULL) {
            pGroup = GetNextGroup(pGroup, TRUE);
            if (pGroup != NULL) {
                // A group without a name has no caption to focus, so its first focusable task is
                // taken; if it has none, the loop goes on to the next group.
                if (!pGroup->name.IsEmpty()) {
                    SetFocusedTask(NULL, pGroup);
                    return;
                }
                pCandidate = GetNextFocusableTask(pGroup, NULL, TRUE);
            }
        }
        if (pCandidate != NULL || pGroup == NULL) {
            SetFocusedTask(pCandidate, pGroup);
            return;
        }
    }
}

void CUIXTasksPane::FocusPrevTask()
{
    CUIXTasksPaneTask* pCandidate = focusedTask;
    CUIXTasksPaneGroup* pGroup = focusedTask != NULL ? focusedTask->group : focusedGroup;
    for (;;) {
        if (pCandidate == NULL) {
            pGroup = GetNextGroup(pGroup, FALSE);
        }
        if (pGroup != NULL) {
            pCandidate = GetNextFocusableTask(pGroup, pCandidate, FALSE);
            // Going back, the caption is the last stop of a named group: when no earlier task is
            // left, or the group is collapsed, pCandidate is NULL and the caption gets the focus.
            if (!pGroup->name.IsEmpty()) {
                SetFocusedTask(pCandidate, pGroup);
                return;
            }
        }
        if (pCandidate != NULL || pGroup == NULL) {
            SetFocusedTask(pCandidate, pGroup);
            return;
        }
    }
}

// Scrolls by whole rows until the focused item is in the tasks area.
void CUIXTasksPane::EnsureFocusedVisible()
{
    int nTop = 0, nBottom = 0;
    if (focusedTask != NULL) {
        nTop = focusedTask->rect.top;
        nBottom = focusedTask->rect.bottom;
        // WindowTaskRect cuts a control's rectangle at the edges of tasksArea, so the full height
        // is rebuilt from the edge that was not cut.
        if (focusedTask->window != NULL) {
            if (nTop > tasksArea.top + 1)
                nBottom = nTop + focusedTask->windowHeight;
            else if (nBottom < tasksArea.bottom)
                nTop = nBottom - focusedTask->windowHeight;
        }
    } else if (focusedGroup != NULL) {
        nTop = focusedGroup->captionRect.top;
        nBottom = focusedGroup->captionRect.bottom;
    } else {
        return;
    }
    const int R = rowHeight, T = tasksArea.top, B = tasksArea.bottom;
    if (R <= 0)
        return;
    int nPosition = scrollPosition;
    // Below the area the number of rows is rounded up: with rows of 20, B at 300 and a bottom at
    // 330, n is 49 / 20 = 2.
    if (nBottom > B && nTop > T) {
        int n = (nBottom - B - 1 + R) / R;
        // A tall item must not lose its top. With R 20, T 0, B 100 and an item from 50 to 170, 4
        // rows would move the top to -30, so n becomes 59 / 20 = 2 and the top ends at 10.
        if (nTop - n * R < T)
            n = ((nTop - T) - 1 + R - nTop % R) / R;
        nPosition += n;
    } else if (nTop < T && nBottom < B) {
        int n = (T - nTop - 1 + R) / R;
        if (n * R + nBottom > B)
            n = ((T - nTop) + R - 1 + nTop % R) / R;
        nPosition = std::max(0, nPosition - n);
    } else {
        // An item in view, or one that fills the area and sticks out on both sides, stays where it
        // is.
        return;
    }
    scrollPosition = nPosition;
    if (!useScrollButtons && scrollBar.GetSafeHwnd() != NULL)
        scrollBar.SetScrollPos(scrollPosition, TRUE);
    if (GetSafeHwnd() == NULL)
        return;
    AdjustLayoutRects();
    RecalcLayout(FALSE);
    Invalidate();
    UpdateWindow();
}

void CUIXTasksPane::InvalidateFocusedItems()
{
    if (GetSafeHwnd() == NULL)
        return;
    BOOL bRedrawn = FALSE;
    if (focusedGroup != NULL) {
        RedrawWindow(focusedGroup->captionRect, NULL, RDW_INVALIDATE | RDW_ERASE);
        bRedrawn = TRUE;
    }
    if (focusedTask != NULL) {
        RedrawWindow(focusedTask->rect, NULL, RDW_INVALIDATE | RDW_ERASE);
        bRedrawn = TRUE;
    }
    if (bRedrawn)
        UpdateWindow();
}

void CUIXTasksPane::OnSetFocus(CWnd* pOldWnd)
{
    CUIXDockingControlBar::OnSetFocus(pOldWnd);
    active = TRUE;
    InvalidateFocusedItems();
}

void CUIXTasksPane::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // The pane stays active while the focus only moves to one of its child windows, such as a
    // task's control.
    active = pNewWnd != NULL && ::IsChild(GetSafeHwnd(), pNewWnd->GetSafeHwnd());
    InvalidateFocusedItems();
}

// ---- Accessibility ----

void CUIXTasksPane::NotifyAccItemFocus(BOOL bMouse)
{
    if (IsToolBox() || !g_uixGlobalData.accessibilityOn)
        return;
    if (bMouse) {
        // After a keyboard announcement the mouse item stays silent until OnTaskHighlighted or
        // OnGroupHighlighted clears the flag.
        if (keyboardItemAnnounced)
            return;
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, accChildHot);
        return;
    }
    keyboardItemAnnounced = TRUE;
    g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, accChildFocused);
}

void CUIXTasksPane::NotifyAccFocus(int nGroup, int nTask)
{
    if (IsToolBox() || !g_uixGlobalData.accessibilityOn || nGroup == -1 || GetTask(nGroup, nTask) == NULL)
        return;
    // Child id 0 is the pane itself; the task only decides whether the event is sent.
    g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, 0);
}

void CUIXTasksPane::OnTaskHighlighted(CUIXTasksPaneTask* pTask)
{
    if (pTask == NULL)
        return;
    keyboardItemAnnounced = FALSE;
    NotifyAccItemFocus(TRUE);
}

void CUIXTasksPane::OnGroupHighlighted(CUIXTasksPaneGroup* pGroup)
{
    if (pGroup == NULL)
        return;
    keyboardItemAnnounced = FALSE;
    NotifyAccItemFocus(TRUE);
}

// The two child ids stand for the item under the mouse and the item with the focus, and are
// resolved to a task or caption only here. Other ids leave accData as it is.
BOOL CUIXTasksPane::FillAccChildData(int nChildId)
{
    CUIXTasksPaneGroup* pGroup = NULL;
    CUIXTasksPaneTask* pTask = NULL;
    if (nChildId == accChildHot) {
        if (keyboardItemAnnounced)
            return TRUE;
        // Looked up from the cursor and not from hotTask, so a disabled task, which does not
        // become hot, is described too.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        pGroup = GetGroupCaptionFromPoint(point);
        pTask = GetTaskFromPoint(point);
    } else if (nChildId == accChildFocused) {
        pTask = focusedTask;
        pGroup = pTask == NULL ? focusedGroup : NULL;
    } else {
        return TRUE;
    }
    accData.Clear();
    if (pTask == NULL && pGroup == NULL) {
        if (CUIXTasksPanePage* pPage = GetPage(GetActivePage()))
            pPage->FillAccData(this, accData);
        // With no item the record describes the active page, but located at the tasks area in
        // screen coordinates.
        CRect rect = tasksArea;
        ClientToScreen(rect);
        accData.location = rect;
        return TRUE;
    }
    if (pTask != NULL)
        pTask->FillAccData(this, accData);
    else
        pGroup->FillAccData(this, accData);
    accData.state |= nChildId == accChildHot ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED : STATE_SYSTEM_FOCUSED;
    return TRUE;
}
