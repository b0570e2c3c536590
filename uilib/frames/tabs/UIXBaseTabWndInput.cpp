// The tab window towards the user: clicks that activate tabs or press their close buttons, hot tracking,
// dragging a tab along the strip and out of it, double and middle clicks, renaming a tab in place, and the texts
// of the tooltips.
#include "UIXBaseTabWnd.h"

#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXLocalResource.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"
#include "uilib_res.h"

#include <stdlib.h>

#include <algorithm>

namespace {

// Painting happens inside the call, so a pressed or highlighted close button shows at once.
const DWORD kCloseRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
// The docking-mode bits: the bar moves itself, or a drag frame follows the cursor.
const DWORD kDockModeImmediate = 1;
const DWORD kDockModeFrame = 2;
// The pixels either side of two swapped tabs that are painted again with them: their edges.
const int kSwapPaintMargin = 2;

// The strip span two tabs cover; empty when either has no place in the strip (hidden or scrolled away).
CRect SpanOfTabs(const CUIXBaseTabWnd& tabWnd, int iOne, int iOther)
{
    CRect rectOne, rectOther;
    if (!tabWnd.GetTabRect(iOne, rectOne) || !tabWnd.GetTabRect(iOther, rectOther) || rectOne.IsRectEmpty() ||
        rectOther.IsRectEmpty())
        return CRect();
    // The union also covers whatever lies between the two: tabs at 0 to 40 and 80 to 120 give 0 to
    // 120.
    rectOne.UnionRect(rectOne, rectOther);
    return rectOne;
}

// The drag distance of the system, read once.
const CSize& DragDistance()
{
    static const CSize size(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    return size;
}

// The text a tooltip shows lives past the notification: the tooltip reads it afterwards.
CString& ToolTipText()
{
    // One string serves all tab windows, so a pointer into it holds until the next tooltip text is
    // assigned.
    static CString s_strText;
    return s_strText;
}

TabToolTipRequest& ToolTipRequest()
{
    static TabToolTipRequest s_request = {CString(), NULL, -1};
    return s_request;
}

BOOL IsClientArea(const CWnd* pWnd)
{
    // This compares the name of the object's own class, so unlike IsKindOf it does not accept a
    // derived class.
    return pWnd != NULL && CString(pWnd->GetRuntimeClass()->m_lpszClassName) == _T("CUIXMainClientAreaWnd");
}

} // namespace

BOOL CUIXBaseTabWnd::destroyEmptiedBars = TRUE;

void CUIXBaseTabWnd::ReleaseCaptureOf()
{
    // Capture held by another window is left alone. The second test matters when this window has
    // no handle: GetCapture may then return NULL too, and the two would compare equal.
    if (::GetCapture() == GetSafeHwnd() && GetSafeHwnd() != NULL)
        ::ReleaseCapture();
}

void CUIXBaseTabWnd::RedrawCloseRect(const CUIXTabInfo* pTab)
{
    RedrawWindow(pTab->rectClose, NULL, kCloseRedraw);
}

// Records where the drag began for the steps that follow: DetachTab measures the cursor's distance
// from dragStartPoint, and OnLButtonUp compares activeTabAtDragStart with the final index.
void CUIXBaseTabWnd::StartTabDrag()
{
    dragging = TRUE;
    SetCapture();
    ::GetCursorPos(&dragStartPoint);
    activeTabAtDragStart = activeTab;
    CRect rectActive(0, 0, 0, 0);
    GetTabRect(activeTab, rectActive);
    ClientToScreen(rectActive);
    // How far right of the active tab's left edge it was grabbed. A cursor at 150 on a tab
    // starting at 120 gives 30, and TrackMouseMove uses it to put the cursor back on the tab after
    // a swap.
    grabOffset = dragStartPoint.x - rectActive.left;
}

void CUIXBaseTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A lone tab marked inert ignores clicks, and TrackMouseMove likewise does no tracking for it.
    if (tabCount == 1 && loneTabInert)
        return;
    movedDuringClick = FALSE;
    CUIXWnd::OnLButtonDown(nFlags, point);

    const int iTab = GetTabFromPoint(point);
    CUIXTabInfo* pHit = TabAt(iTab);
    // A press on the close button is only noted here, and OnLButtonUp decides whether to close. It
    // finds the pressed tab through hotTab, so that must be set too.
    if (pHit != NULL && pHit->rectClose.PtInRect(point)) {
        pHit->closePressed = TRUE;
        hotTab = iTab;
        RedrawCloseRect(pHit);
        return;
    }
    hotTab = iTab;
    if (iTab < 0) {
        movedDuringClick = FALSE;
        return;
    }

    BOOL bBarred = FALSE;
    // In this mode the press just remembers the tab and OnLButtonUp activates it. Otherwise the
    // tab is activated now, before a drag can begin.
    if (IsActivateOnMouseUp()) {
        pressedTab = iTab;
    } else {
        const int iHit = GetTabFromPoint(point);
        if (iHit >= 0 && iHit != activeTab) {
            // The pseudo tab is never activated or dragged: a click on it asks for a new tab and
            // ends there.
            if (IsNewTabPseudoTab(iHit)) {
                FireNewTab();
                return;
            }
            previousActiveTab = activeTab;
            // The flag is cleared before the switch so that a notification sent during
            // SetActiveTab can be recognised. FireChangeActiveTab runs below only if the flag is
            // still clear, which keeps the change from being announced twice.
            changeNotified = FALSE;
            mouseActivation = userActivation = TRUE;
            // A refused activation puts the mouse flags back and returns before a drag starts.
            if (!SetActiveTab(iHit)) {
                changeNotified = TRUE;
                mouseActivation = userActivation = movedDuringClick = FALSE;
                return;
            }
            mouseActivation = userActivation = FALSE;
            if (!changeNotified)
                FireChangeActiveTab(activeTab);
            changeNotified = FALSE;
        } else if (iHit >= 0) {
            // A click on the tab that is already active moves the focus into its window.
            CWnd* pWnd = GetTabWnd(iHit);
            if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
                pWnd->SetFocus();
        }
        hotTab = -1;
        ReleaseCaptureOf();
        // Activation can change the layout. If another tab, or none, now lies under the cursor, no
        // drag starts, since it would carry a tab the user is not pointing at.
        bBarred = GetTabFromPoint(point) != iHit;
    }
    if (iTab != activeTab)
        InvalidateTab(iTab);
    if (!bBarred && !movedDuringClick)
        StartTabDrag();
    movedDuringClick = FALSE;
}

void CUIXBaseTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // A move may repaint a tab it leaves, a tab it enters and, dragging, the whole strip: all of it is painted
    // once, when the move is handled.
    const HWND hWnd = m_hWnd;
    paintsDeferred = TRUE;
    TrackMouseMove(nFlags, point);
    // Tracking may detach the tab and run a nested drag, in which this window can be destroyed.
    // The handle was copied beforehand, so this test reads no member. Looking up the permanent map
    // also rules out a handle that now belongs to another window.
    if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this)
        PaintDeferred();
}

void CUIXBaseTabWnd::UpdateNow()
{
    if (paintsDeferred)
        paintPending = TRUE;
    else
        UpdateWindow();
}

void CUIXBaseTabWnd::PaintDeferred()
{
    // Deferral ends before painting, so an UpdateNow called from here on paints directly. A second
    // call finds nothing pending and does nothing, which lets both TrackMouseMove and OnMouseMove
    // call this in one move.
    paintsDeferred = FALSE;
    if (!paintPending)
        return;
    paintPending = FALSE;
    UpdateWindow();
}

void CUIXBaseTabWnd::TrackMouseMove(UINT nFlags, CPoint point)
{
    CUIXWnd::OnMouseMove(nFlags, point);
    if (tabCount == 1 && loneTabInert)
        return;

    const int iOldHot = hotTab;
    if (HasTabCloseButton()) {
        // This looks at the tab that was hot before the move, so its button loses the highlight
        // when the cursor leaves for another tab.
        if (CUIXTabInfo* pHot = TabAt(hotTab)) {
            const BOOL bIn = pHot->rectClose.PtInRect(point);
            if (bIn != pHot->closeHighlighted) {
                pHot->closeHighlighted = bIn;
                RedrawCloseRect(pHot);
            }
        }
    }

    // While the strip holds the capture, moves arrive even when the cursor is over another window,
    // so leaving is detected by asking which window lies under the cursor. A pressed tab or a
    // running drag needs the capture and skips this.
    if (hotTab >= 0 && pressedTab < 0 && !dragging) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        if (CWnd::WindowFromPoint(ptScreen) != this) {
            ReleaseCaptureOf();
            hotTab = -1;
            InvalidateTab(iOldHot);
            InvalidateTabCloseButton(iOldHot);
            return;
        }
    }

    hotTab = GetTabFromPoint(point);
    // While a tab is held down, no other tab may become hot.
    if (pressedTab >= 0 && hotTab != pressedTab)
        hotTab = -1;
    if (hotTab != iOldHot && (highlightTabs || HasTabCloseButton())) {
        // Capture starts when the cursor comes onto a tab from none, so that leaving the window is
        // noticed, and it is kept from tab to tab. Off the tabs it is released, unless a press or
        // drag still needs it.
        if (iOldHot < 0 && hotTab >= 0)
            SetCapture();
        else if (hotTab < 0 && pressedTab < 0 && !dragging)
            ReleaseCaptureOf();
        InvalidateTabCloseButton(iOldHot);
        InvalidateTab(hotTab);
        InvalidateTab(iOldHot);
    }

    if (!dragging)
        return;
    const int nCount = tabCount;
    // A drag inside the tab area reorders the tabs, and a drag outside it tries to detach the
    // active one.
    if (IsPtInTabArea(point)) {
        if (nCount <= 1 || !reorderByDragging)
            return;
        const int iUnder = GetTabFromPoint(point);
        if (iUnder == -1 || iUnder == activeTab)
            return;
        // The swap changes the strip only between the two tabs: unless the strip scrolled or the tabs' shapes
        // reach over their neighbours, that span is painted again instead of the whole strip.
        const int iDragged = activeTab;
        const int iFirst = std::min(iUnder, iDragged), iLast = std::max(iUnder, iDragged);
        // The probe is a tab outside the swapped pair whose rectangle shows whether the strip
        // scrolled. With five tabs, swapping 1 and 2 probes tab 0, and swapping 0 and 1 probes tab
        // 4. When the pair takes in both ends, as with two tabs, there is none.
        const int iProbe = iFirst > 0 ? 0 : (iLast < tabCount - 1 ? tabCount - 1 : -1);
        CRect rectProbe;
        BOOL bSpanOnly = paintsDeferred && !IsStyle4() && !IsStyle5() && !IsStyle6or7() && !IsStyle8() &&
                         (iProbe < 0 || (GetTabRect(iProbe, rectProbe) && !rectProbe.IsRectEmpty()));
        CRect rectSpan = SpanOfTabs(*this, iUnder, iDragged);
        CRgn rgnPending;
        if (bSpanOnly) {
            rgnPending.CreateRectRgn(0, 0, 0, 0);
            // What was already waiting to be painted is saved before the swap, because the whole
            // client area is validated later and this part has to be put back.
            bSpanOnly = !rectSpan.IsRectEmpty() && GetUpdateRgn(&rgnPending) != ERROR;
        }
        SwapTabs(iUnder, activeTab);
        RecalcLayout();
        // The dragged tab now stands at iUnder, so the active index follows it. On the next move
        // the test against activeTab then finds the tab in place and does not swap again.
        SetActiveTab(iUnder);
        if (bSpanOnly) {
            const CRect rectAfter = SpanOfTabs(*this, iUnder, iDragged);
            CRect rectProbeAfter;
            if (iProbe >= 0)
                GetTabRect(iProbe, rectProbeAfter);
            // If the probe moved, tabs outside the pair have shifted too, and whatever the layout
            // invalidated stays as it is.
            if (!rectAfter.IsRectEmpty() && rectProbeAfter == rectProbe) {
                // The area covers the pair before and after the swap, as the tabs may differ in
                // width. Spans of 100 to 180 and 100 to 190 give 98 to 192 with the margins, over
                // the full client height.
                rectSpan.UnionRect(rectSpan, rectAfter);
                CRect rectClient;
                GetClientRect(rectClient);
                CRgn rgnSpan;
                rgnSpan.CreateRectRgn(rectSpan.left - kSwapPaintMargin, rectClient.top,
                                      rectSpan.right + kSwapPaintMargin, rectClient.bottom);
                rgnPending.CombineRgn(&rgnPending, &rgnSpan, RGN_OR);
                // Validating everything drops what the swap and layout invalidated, and then only
                // the earlier pending region and the span are marked again.
                ValidateRect(NULL);
                InvalidateRgn(&rgnPending);
            }
        }
        CPoint ptCheck = point;
        // After swapping tabs of different widths the cursor can be over the other tab, and the
        // next move would swap them back. It is set to the grabbed spot instead: with an offset of
        // 30 and the tab now starting at 200, it goes to client x 230.
        if (GetTabFromPoint(ptCheck) != iUnder) {
            CRect rectMoved;
            GetTabRect(iUnder, rectMoved);
            CPoint ptCursor(rectMoved.left + grabOffset, point.y);
            ClientToScreen(&ptCursor);
            ::SetCursorPos(ptCursor.x, ptCursor.y);
        }
        return;
    }
    // Detaching may run a drag of its own: what the move changed so far shows first.
    PaintDeferred();
    // The count was taken before detaching. With two tabs or fewer, the detach may have destroyed
    // the tabbed bar and this window with it, so the member is written only when more tabs were
    // there.
    if (DetachTab(detachMouse, -1, FALSE) && nCount > 2)
        dragging = FALSE;
}

void CUIXBaseTabWnd::SendMoveTabNotification(int nOld, int nNew)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    pParent->SendMessage(UIXM_ON_MOVE_TAB, (WPARAM)nOld, (LPARAM)nNew);
    if (pParent->IsKindOf(RUNTIME_CLASS(CUIXBaseTabbedBar)) || IsClientArea(pParent)) {
        CWnd* pFrame = FindParentFrameAcrossMiniFrames(pParent);
        // The frame can be the parent itself, and then it has already had the message.
        if (pFrame != NULL && pFrame != pParent)
            pFrame->SendMessage(UIXM_ON_MOVE_TAB, (WPARAM)nOld, (LPARAM)nNew);
    }
}

void CUIXBaseTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (CUIXTabInfo* pHot = TabAt(hotTab)) {
        // Letting go outside the button cancels the close. The flags are reset before CloseTabWnd
        // because closing can remove the tab and its record, which is not used afterwards.
        if (pHot->closePressed) {
            pHot->closePressed = pHot->closeHighlighted = FALSE;
            RedrawCloseRect(pHot);
            if (pHot->rectClose.PtInRect(point))
                CloseTabWnd(pHot->wnd);
            return;
        }
    }
    // One drag sends one notification however many swaps it made: a tab carried from 0 past 1 to 2
    // reports 0 and 2.
    if (activeTabAtDragStart != activeTab && dragging)
        SendMoveTabNotification(activeTabAtDragStart, activeTab);
    if (dragging) {
        dragging = FALSE;
        ReleaseCaptureOf();
        // When tabs activate on release, the block below still needs the pressed tab, so both
        // indexes survive the end of the drag.
        if (!IsActivateOnMouseUp())
            pressedTab = hotTab = -1;
    }
    if (IsActivateOnMouseUp()) {
        // The release point decides, as the move that brought the cursor there would have: a tab other than the
        // pressed one is no hot tab.
        hotTab = GetTabFromPoint(point);
        if (pressedTab >= 0 && hotTab != pressedTab)
            hotTab = -1;
        // Compared before the activation below changes activeTab, so it tells whether the release
        // tab differed from the tab active until now.
        const BOOL bChanged = hotTab != activeTab;
        // Press and release must be on the same tab, and sliding to another one before letting go
        // activates neither.
        if (hotTab == pressedTab && hotTab >= 0 && hotTab != activeTab) {
            previousActiveTab = activeTab;
            mouseActivation = TRUE;
            userActivation = FALSE;
            // A refusal leaves the old tab active, and the press and the capture must still be
            // cleaned up before returning.
            if (!SetActiveTab(hotTab)) {
                mouseActivation = userActivation = FALSE;
                pressedTab = -1;
                ReleaseCaptureOf();
                return;
            }
            FireChangeActiveTab(activeTab);
            mouseActivation = userActivation = FALSE;
        }
        const int iHot = hotTab;
        const int iPressed = pressedTab;
        pressedTab = -1;
        ReleaseCaptureOf();
        if (bChanged) {
            InvalidateTab(iHot);
            if (iPressed != iHot)
                InvalidateTab(iPressed);
        }
    }
    // In this style the whole tab areas are painted again, not single tabs.
    if (IsStyle4()) {
        CRect rectTop, rectBottom;
        GetTabArea(rectTop, rectBottom);
        if (!rectTop.IsRectEmpty())
            InvalidateRect(rectTop, FALSE);
        if (!rectBottom.IsRectEmpty())
            InvalidateRect(rectBottom, FALSE);
        UpdateWindow();
    }
    CUIXWnd::OnLButtonUp(nFlags, point);
}

void CUIXBaseTabWnd::OnCancelMode()
{
    CUIXWnd::OnCancelMode();
    if (hotTab >= 0) {
        // The index is kept so that the tab can be invalidated after hotTab is cleared and is then
        // painted without its hot look.
        const int iOld = hotTab;
        ReleaseCaptureOf();
        hotTab = pressedTab = -1;
        InvalidateTabCloseButton(iOld);
        InvalidateTab(iOld);
    }
    // A rename in progress is dropped and the old label stays. A drag ends here without a move
    // notification.
    if (labelEdit != NULL)
        EndRenameTab();
    dragging = FALSE;
}

void CUIXBaseTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CUIXWnd::OnLButtonDblClk(nFlags, point);
    // With in-place editing on, a double click renames the active tab and does not detach it,
    // wherever it lands.
    if (inPlaceEdit) {
        const int iTab = GetTabFromPoint(point);
        if (iTab >= 0 && iTab == activeTab)
            StartRenameTab(iTab);
        return;
    }
    // A double click detaches the active tab only where no target window lies under the point.
    if (FindTargetWnd(point) == NULL)
        DetachTab(detachDoubleClick, -1, FALSE);
}

void CUIXBaseTabWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CUIXWnd::OnRButtonDown(nFlags, point);
    if (!activateOnRightClick)
        return;
    const int iTab = GetTabFromPoint(point);
    if (iTab < 0)
        return;
    if (iTab != activeTab) {
        // As with the left button, the flag shows whether SetActiveTab has already announced the
        // change. No drag starts from this button.
        changeNotified = FALSE;
        mouseActivation = TRUE;
        userActivation = FALSE;
        const BOOL bActivated = SetActiveTab(iTab);
        mouseActivation = FALSE;
        if (bActivated && !changeNotified)
            FireChangeActiveTab(activeTab);
        return;
    }
    CWnd* pWnd = GetTabWnd(iTab);
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->SetFocus();
}

void CUIXBaseTabWnd::OnMButtonUp(UINT nFlags, CPoint point)
{
    // The middle button closes a tab only in MDI tab mode. Where no tab window is found under the
    // cursor, the click goes to the base class.
    if (mdiTabMode) {
        CWnd* pWnd = GetTabWnd(GetTabFromPoint(point));
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
            CloseTabWnd(pWnd);
            return;
        }
    }
    CUIXWnd::OnMButtonUp(nFlags, point);
}

// ---- Detaching ----

BOOL CUIXBaseTabWnd::DetachTab(int nMethod, int iTab, BOOL bHide)
{
    const int t = ResolveTabIndex(iTab);
    if (t < 0 || !IsTabDetachable(t))
        return FALSE;
    CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetTabWnd(t));
    CRect rectFloat(0, 0, 0, 0);
    // The bar is asked before the drag distance is checked, and TrackMouseMove calls this for
    // moves outside the strip. OnBeforeFloat may therefore run several times in a drag before the
    // tab goes.
    if (pBar == NULL || !pBar->CanFloat() || !pBar->OnBeforeFloat(rectFloat, nMethod))
        return FALSE;
    if (nMethod == detachMouse) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // The detach is refused only while both distances are too short. With a drag size of 4 by
        // 4, an offset of 3 and 3 stays put, while 0 and 4 goes on.
        if (abs(ptCursor.x - dragStartPoint.x) < DragDistance().cx &&
            abs(ptCursor.y - dragStartPoint.y) < DragDistance().cy)
            return FALSE;
    }
    if (!pBar->CanBeAttached())
        return FALSE;
    const DWORD dwDockMode = pBar->GetDockingMode();

    CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, GetParent());
    // Looked up before the tab is torn off, because an emptied tabbed bar is removed from this
    // frame below.
    CUIXMiniFrameWnd* pTabbedMiniFrame = pTabbedBar != NULL ? pTabbedBar->GetParentMiniFrame(TRUE) : NULL;
    // A tabbed bar emptied here is destroyed only at the end: this window is its child and is used until then.
    CWnd* pDueForDestruction = NULL;
    if (pTabbedBar != NULL) {
        // A tabbed bar that may not float keeps its last visible tab.
        if (!pTabbedBar->CanFloat() && GetVisibleTabsNum() == 1)
            return FALSE;
        if (pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))
            pBar->RecalcCaptionHeight();
        // In frame mode a drag frame follows the cursor, so the bar itself is torn off hidden.
        if (!bHide && (dwDockMode & kDockModeFrame) != 0 && nMethod == detachMouse)
            bHide = TRUE;
        // An inactive tab's window may be hidden and has to be visible once it leaves the strip.
        if (t != activeTab)
            pBar->ShowWindow(SW_SHOW);
        if (!pTabbedBar->TearOffTab(pBar, t, nMethod, bHide))
            return FALSE;
        // If only hidden tabs remain, the group is hidden but kept. If none remain, it leaves its
        // floating frame, or is noted for destruction when it may go while empty, or else just
        // this strip is hidden.
        if (tabCount > 0 && GetVisibleTabsNum() == 0) {
            pTabbedBar->ShowBar(FALSE, FALSE, FALSE);
        } else if (tabCount == 0) {
            if (pTabbedMiniFrame != NULL)
                pTabbedMiniFrame->RemoveControlBar(pTabbedBar, TRUE, FALSE);
            else if (pTabbedBar->CanRemoveWhenEmpty())
                pDueForDestruction = pTabbedBar;
            else
                ShowWindow(SW_HIDE);
        }
        RecalcLayout();
    }

    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE);
    if (nMethod == detachMouse && (dwDockMode & kDockModeFrame) != 0 && pMiniFrame != NULL) {
        ReleaseCaptureOf();
        pMiniFrame->SetFocus();
        if (GetParent() != NULL)
            GetParent()->SendMessage(0x0363 /* WM_IDLEUPDATECMDUI */, 0, 0);
    }
    dragging = FALSE;

    // When tearing off one of two tabs leaves a single one and single tabs are not shown, the
    // remaining bar replaces the group. A group already due for destruction is left alone.
    if (tabCount == 1 && hideSingleTab && pTabbedBar != NULL && pDueForDestruction == NULL)
        pDueForDestruction = PutLoneBarInPlace(pTabbedBar, nMethod);
    // The group that goes gives back the places its record held (a floating frame it left hidden goes with it).
    if (pTabbedBar != NULL && pDueForDestruction == pTabbedBar)
        pTabbedBar->ReleaseRecentPlaces();

    if (nMethod == detachMouse && pMiniFrame != NULL) {
        if ((dwDockMode & kDockModeFrame) != 0) {
            // The drag mode is handed the group's window handle, and this path returns without
            // destroying the group itself.
            pMiniFrame->EnterDragMode(pDueForDestruction != NULL ? pDueForDestruction->GetSafeHwnd() : NULL);
            return TRUE;
        }
        if ((dwDockMode & kDockModeImmediate) != 0)
            pMiniFrame->SetFocus();
    }
    // Destroying the group takes this child window with it, so no member may be used after this.
    if (destroyEmptiedBars && pDueForDestruction != NULL && pDueForDestruction->GetSafeHwnd() != NULL)
        pDueForDestruction->DestroyWindow();
    return TRUE;
}

CWnd* CUIXBaseTabWnd::PutLoneBarInPlace(CUIXBaseTabbedBar* pTabbedBar, int /*nMethod*/)
{
    CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetTabWnd(0));
    // NULL tells DetachTab that the group stays as it is, since a tab that is not a docking bar
    // cannot take its place.
    if (pBar == NULL)
        return NULL;
    CRect rect;
    // The place is taken in screen coordinates, which stay valid while the parent changes, and is
    // converted for the new parent further down.
    pTabbedBar->GetWindowRect(rect);
    // The lone pane takes the tabbed bar's window place and alignment, and its place in the layout: its node of
    // the slider's tree (or of the floating frame) and its entry in the dock site's list of bars, so that the
    // frame lays the pane out where the group was.
    pBar->SetCurrentAlignment(pTabbedBar->GetCurrentAlignment());
    // Auto-destroy is off while the last tab is removed, because the tabbed bar and this window
    // are still used below.
    const BOOL bAutoDestroy = autoDestroy;
    autoDestroy = FALSE;
    RemoveTab(0, TRUE);
    autoDestroy = bAutoDestroy;
    pBar->RecalcCaptionHeight();
    // The new parent is the floating frame if the group floats, otherwise the dock site's frame,
    // and failing both the group's own parent.
    CWnd* pNewParent = pTabbedBar->GetParentMiniFrame(TRUE);
    if (pNewParent == NULL)
        pNewParent = pTabbedBar->GetDockSiteFrameWnd();
    if (pNewParent == NULL)
        pNewParent = pTabbedBar->GetParent();
    // The parent changes before the position is set, because SetWindowPos reads the rectangle in
    // the parent's client coordinates.
    pBar->SetParent(pNewParent);
    pNewParent->ScreenToClient(rect);
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    CUIXMiniFrameWnd* pMiniFrame = pTabbedBar->GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL) {
        pMiniFrame->ReplaceControlBar(pTabbedBar, pBar);
    } else if (CUIXSlider* pSlider = pTabbedBar->GetDefaultSlider()) {
        pSlider->ReplaceControlBar(pTabbedBar, pBar);
        pTabbedBar->RemoveFromDockSite(pTabbedBar, FALSE, FALSE, FALSE, pBar);
    }
    // Its caption is its own again, with the buttons its new place allows (the pin among them).
    pBar->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pBar->ShowBar(TRUE, FALSE, FALSE);
    // The group is only hidden here. It is returned so that DetachTab can destroy it or hand it to
    // the drag mode.
    pTabbedBar->ShowWindow(SW_HIDE);
    if (pMiniFrame == NULL) {
        CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pNewParent);
        if (pManager != NULL && pManager->GetDockSiteFrameWnd() != NULL)
            pManager->GetDockSiteFrameWnd()->RecalcLayout();
    }
    // The frame's bars and the pane paint in their (new) places at once.
    pNewParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return pTabbedBar;
}

// ---- In-place rename ----

BOOL CUIXBaseTabWnd::StartRenameTab(int iTab)
{
    CRect rect;
    // A tab without a rectangle, hidden or scrolled away, offers no place for the edit control and
    // cannot be renamed.
    if (!inPlaceEdit || iTab < 0 || iTab >= tabs.GetSize() || !GetTabRect(iTab, rect) || rect.IsRectEmpty())
        return FALSE;
    // Starting another rename drops the one in progress, text included.
    if (labelEdit != NULL)
        EndRenameTab();
    AdjustTabRect(rect);
    labelEdit = new CEdit;
    if (!labelEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, 1)) {
        delete labelEdit;
        labelEdit = NULL;
        return FALSE;
    }
    labelEdit->SetWindowText(TabAt(iTab)->label);
    labelEdit->SendMessage(WM_SETFONT, (WPARAM)GetTabFont()->GetSafeHandle(), TRUE);
    labelEdit->SetSel(0, -1);
    labelEdit->SetFocus();
    editedTab = iTab;
    // With the capture, clicks elsewhere in the application also come to this window, so
    // PreTranslateMessage can close the edit on them.
    SetCapture();
    return TRUE;
}

void CUIXBaseTabWnd::EndRenameTab()
{
    CEdit* pEdit = labelEdit;
    // The member is cleared before the window is destroyed, so a message arriving during
    // destruction finds no edit in progress. Callers make sure that labelEdit is set, as it is
    // used here without a test.
    labelEdit = NULL;
    if (pEdit->GetSafeHwnd() != NULL)
        pEdit->DestroyWindow();
    delete pEdit;
    editedTab = -1;
    ReleaseCaptureOf();
}

BOOL CUIXBaseTabWnd::RenameTab()
{
    if (labelEdit == NULL)
        return FALSE;
    CString strName;
    labelEdit->GetWindowText(strName);
    // Three parties can refuse the name: an empty text, the class's own OnRenameTab, and then the
    // parent by a nonzero answer. OnRenameTab gets the string by reference, so what it leaves
    // there is the name that is sent and set.
    if (strName.IsEmpty() || !OnRenameTab(editedTab, strName) || GetParent() == NULL)
        return FALSE;
    if (GetParent()->SendMessage(UIXM_ON_RENAME_TAB, (WPARAM)editedTab, (LPARAM)(LPCTSTR)strName) != 0)
        return FALSE;
    return SetTabLabel(editedTab, strName);
}

BOOL CUIXBaseTabWnd::PreTranslateMessage(MSG* pMsg)
{
    if (labelEdit == NULL)
        return CUIXWnd::PreTranslateMessage(pMsg);
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= 0x0109) {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            // A refused name beeps and leaves the edit open for correction. The edit closes only
            // once the label is set.
            if (!RenameTab()) {
                ::MessageBeep((UINT)-1);
                return TRUE;
            }
            EndRenameTab();
            return TRUE;
        }
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
            EndRenameTab();
            return TRUE;
        }
        // Other keys go on to normal dispatch without the base class's own translation.
        return FALSE;
    }
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSEHWHEEL) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectEdit;
        labelEdit->GetWindowRect(rectEdit);
        if (rectEdit.PtInRect(ptCursor)) {
            CPoint ptEdit = ptCursor;
            labelEdit->ScreenToClient(&ptEdit);
            // Because of the capture, mouse messages over the edit are addressed to this window.
            // They are forwarded with the cursor position converted to the edit's coordinates, so
            // selecting text with the mouse works.
            labelEdit->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(ptEdit.x, ptEdit.y));
            return TRUE;
        }
        // Outside the edit a move is just swallowed, while a click or wheel turn ends the rename
        // without applying it. That click does not reach the strip, so it activates no tab.
        if (pMsg->message != WM_MOUSEMOVE)
            EndRenameTab();
        return TRUE;
    }
    return FALSE;
}

// ---- Tooltips ----

BOOL CUIXBaseTabWnd::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    NMTTDISPINFO* pInfo = reinterpret_cast<NMTTDISPINFO*>(pNMH);
    *pResult = 0;
    // The close button has a tooltip control of its own, and the sender's handle tells the two
    // apart.
    if (closeToolTip != NULL && closeToolTip->GetSafeHwnd() != NULL && pNMH->hwndFrom == closeToolTip->GetSafeHwnd()) {
        CUIXLocalResource locaRes;
        ToolTipText().LoadString(IDS_UIX_TAB_CLOSE);
        pInfo->lpszText = (LPTSTR)(LPCTSTR)ToolTipText();
        return TRUE;
    }
    if (toolTip == NULL || toolTip->GetSafeHwnd() == NULL || pNMH->hwndFrom != toolTip->GetSafeHwnd())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (const CUIXTabInfo* pHot = TabAt(hotTab)) {
        // Over the close button the tab's tooltip stays silent.
        if (pHot->rectClose.PtInRect(point))
            return FALSE;
    }
    const int iTab = GetTabFromPoint(point);
    if (iTab < 0)
        return FALSE;
    TabToolTipRequest& request = ToolTipRequest();
    request.tabWnd = this;
    request.tabIndex = iTab;
    // The record is reused between requests, so text left from another tab must go before the
    // receivers see it.
    request.text.Empty();
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(UIXM_ON_GET_TAB_TOOLTIP, 0, (LPARAM)&request);
    CWnd* pFrame = GetNotifyFrame();
    // Parent and frame get the same record one after the other, so the frame sees the parent's
    // text and can replace it. If they are the same window it is asked once.
    if (pFrame != NULL && pFrame != pParent)
        pFrame->SendMessage(UIXM_ON_GET_TAB_TOOLTIP, 0, (LPARAM)&request);
    // An empty text means that nobody answered, and no tooltip is shown.
    if (request.text.IsEmpty())
        return FALSE;
    // The text is copied to the string that outlives this call, because the tooltip keeps only the
    // pointer.
    ToolTipText() = request.text;
    pInfo->lpszText = (LPTSTR)(LPCTSTR)ToolTipText();
    return TRUE;
}
