// The tab control's behaviour: activating a tab, the style-8 notch slide, Ctrl+PageUp and Ctrl+PageDown, clicks
// on empty strip space, the splitter of the shared scroll bar, the resize bar, the shared scroll bar itself and
// the tooltips.
#include "UIXTabWnd.h"

#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <stdlib.h>

namespace {

// Turns clicks, keys, timer ticks and system messages into a change of the active tab, a drag or a
// scroll. Tab changes go through SetActiveTab, which moves activeTab, swaps the windows and may
// start a slide that OnTimer then plays. The mouse handlers share the capture among several drags,
// told apart by splitterDragging, resizing and IsGroupDragging; button up or OnCancelMode ends
// them. With a shared scroll bar the state flows both ways: SynchronizeScrollBar copies the active
// window's range to the bar, while OnHScroll sends the bar's moves to that window and reads the
// resulting position back.
const UINT kTabsToolTipKind = 0x0004;

// The close command of the window's system menu is missing, grayed or disabled.
BOOL IsCloseDisabled(CWnd* pWnd)
{
    HMENU hSysMenu = ::GetSystemMenu(pWnd->GetSafeHwnd(), FALSE);
    // A window without a system menu, such as a plain child control, counts as closable. A menu
    // that lacks SC_CLOSE makes the lookup below fail, and that counts as disabled.
    if (hSysMenu == NULL)
        return FALSE;
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    if (!::GetMenuItemInfo(hSysMenu, SC_CLOSE, FALSE, &info))
        return TRUE;
    return (info.fState & (MFS_GRAYED | MFS_DISABLED)) != 0;
}

} // namespace

// ---- Activation ----

BOOL CUIXTabWnd::SetActiveTab(int iTab)
{
    CompleteLayout();
    if (iTab < 0 || iTab >= tabCount || iTab >= tabs.GetSize())
        return FALSE;
    const BOOL bWasNone = activeTab == -1;
    if (iTab == activeTab) {
        if (IsInMDIClientArea())
            ActivateMDITab(activeTab);
        return TRUE;
    }
    // The slide timer runs exactly while there is a step to go.
    if (slideStep != 0 && GetSafeHwnd() != NULL)
        KillTimer(slideTimer);
    slideOffset = slideStep = 0;
    // The pseudo tab at the end is never made active: a request for it goes to the tab before it.
    // With four tabs, asking for 3 activates 2. When it is the only tab there is nothing to
    // activate.
    if (newTabEnabled && IsNewTabPseudoTab(tabCount - 1)) {
        if (tabCount < 2)
            return FALSE;
        if (iTab == tabCount - 1)
            iTab--;
    }
    // A nonzero answer vetoes the change. It is asked before any window is hidden and before
    // activeTab moves, so a veto leaves the old tab in place.
    if (FireChangingActiveTab(iTab))
        return FALSE;

    // Only the active tab's window shows: a target window shown already is the dragged tab's, which moved.
    CWnd* pTarget = GetTabWnd(iTab);
    // Must be read before the ShowWindow further down, after which the target would count as shown
    // in any case.
    const BOOL bShownBefore = hideInactiveWindows && pTarget != NULL && pTarget->GetSafeHwnd() != NULL &&
                              pTarget->IsWindowVisible();
    if (activeTab != -1 && hideInactiveWindows) {
        CWnd* pOld = GetActiveWnd();
        if (pOld != NULL && pOld->GetSafeHwnd() != NULL)
            pOld->ShowWindow(SW_HIDE);
    }
    const int iPrevious = activeTab;
    // GetActiveWnd follows activeTab: the old window had to be fetched and hidden above this line,
    // and the calls below work on the new one.
    activeTab = iTab;
    HideActiveWndScrollBar();
    CWnd* pWnd = GetActiveWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // An MDI document the client area hid behind another tab shows without taking the activation: a document
    // window shown with activation becomes the frame's active document, whichever group it is in.
    pWnd->ShowWindow(mdiTabMode ? SW_SHOWNA : SW_SHOW);
    // Windows that are not hidden lie over one another in the same area, so the Z order decides
    // which one is seen.
    if (!hideInactiveWindows)
        pWnd->BringWindowToTop();
    // A window shown already needs no new layout.
    if (autoSizeWindows && !bShownBefore) {
        // The size is set twice, one pixel too wide and then right. Setting a size the window
        // already has would bring it no WM_SIZE, and its content would not be laid out again.
        const UINT nFlags = SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE;
        pWnd->SetWindowPos(NULL, 0, 0, wndArea.Width() + 1, wndArea.Height(), nFlags);
        pWnd->SetWindowPos(NULL, 0, 0, wndArea.Width(), wndArea.Height(), nFlags);
    }
    EnsureVisible(activeTab);
    if (style1or2)
        SynchronizeScrollBar();
    if (boldActiveTab || closeButtonMode != 0)
        RecalcLayout();

    // The slide starts with the notch drawn back at the old tab and lets the offset run to zero.
    // For a move from left 10 to left 100, d is 90: the offset starts at -90 and the step is 30.
    // Moves under three pixels give a step of 0 and no slide. Both rectangles are read after the
    // scrolling and layout above, so they are the places the tabs now have.
    if (style8 && !mdiTabMode && GetSafeHwnd() != NULL) {
        CRect rectOld, rectNew;
        GetTabRect(iPrevious, rectOld);
        GetTabRect(activeTab, rectNew);
        if (!rectOld.IsRectEmpty() && !rectNew.IsRectEmpty()) {
            const int d = rectNew.left - rectOld.left;
            if (d / 3 != 0) {
                slideOffset = -d;
                slideStep = d / 3;
                SetTimer(slideTimer, slidePeriod, NULL);
            }
        }
    }
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateNow();
    }
    // The very first activation takes no focus. Later ones make a view the active view of its
    // frame, or give any other window the focus directly.
    if (!bWasNone) {
        CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
        CFrameWnd* pFrame = pView != NULL ? DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(pWnd)) : NULL;
        if (pView != NULL && !noViewActivation && pFrame != NULL)
            pFrame->SetActiveView(pView);
        else
            pWnd->SetFocus();
    }
    // Enabling repaints the button: only a change of state does.
    if (btnClose.GetSafeHwnd() != NULL) {
        const BOOL bEnable = !IsCloseDisabled(pWnd);
        if (!btnClose.IsWindowEnabled() != !bEnable)
            btnClose.EnableWindow(bEnable);
    }
    // Sent last, when the windows, the focus and the close button already match the new tab.
    FireChangeActiveTab(activeTab);
    return TRUE;
}

// Activates a tab and tells the parent, which must understand WM_MDIACTIVATE; -1 stands for the
// active tab. SetActiveTab calls this for a tab that is active already, and the test for iTab ==
// activeTab keeps the two from calling each other without end.
void CUIXTabWnd::ActivateMDITab(int iTab)
{
    if (iTab == -1)
        iTab = activeTab;
    CWnd* pWnd = GetTabWnd(iTab);
    if (iTab == -1 || pWnd == NULL)
        return;
    if (iTab == activeTab || SetActiveTab(iTab)) {
        GetParent()->SendMessage(WM_MDIACTIVATE, (WPARAM)pWnd->GetSafeHwnd(), 0);
        pWnd->SetFocus();
    }
}

// Moves the notch by one step and shortens the step by a pixel, down to one, so the slide slows
// but always arrives. From offset -90 and step 30 the ticks give -60, -31 and -3; the next would
// give 24, which has passed zero, so the timer stops and both values become 0.
void CUIXTabWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != slideTimer) {
        CUIXBaseTabWnd::OnTimer(nIDEvent);
        return;
    }
    slideOffset += slideStep;
    if ((slideStep > 0 && slideOffset >= 0) || (slideStep < 0 && slideOffset <= 0)) {
        KillTimer(slideTimer);
        slideOffset = slideStep = 0;
    } else if (slideStep >= 2) {
        slideStep--;
    } else if (slideStep <= -2) {
        slideStep++;
    }
    // Only the strip and its edge band are painted again, over the full client width, and at once,
    // so that each step is seen before the next tick.
    CRect rect;
    GetClientRect(rect);
    const int nBand = GetEdgeBandHeight();
    if (location == locationBottom)
        rect.top = tabsRect.top - nBand;
    else
        rect.bottom = tabsRect.bottom + nBand;
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Keyboard and tooltips ----

BOOL CUIXTabWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && activeTab >= 0 && (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) &&
        (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) {
        // Adding tabCount keeps the index from going negative: with five tabs, PageUp on tab 0
        // gives (0 - 1 + 5) % 5 = 4. The loop passes over invisible tabs and ends when it is back
        // at the active one; the key is consumed even if no other tab was found.
        const int nDir = pMsg->wParam == VK_NEXT ? 1 : -1;
        for (int i = (activeTab + nDir + tabCount) % tabCount; i != activeTab; i = (i + nDir + tabCount) % tabCount) {
            if (!IsTabVisible(i))
                continue;
            // Set only around the activation and its notification, so that code running within
            // them can tell a user's choice from a call by the program.
            userActivation = TRUE;
            SetActiveTab(i);
            if (CWnd* pWnd = GetActiveWnd())
                pWnd->SetFocus();
            FireChangeActiveTab(activeTab);
            userActivation = FALSE;
            break;
        }
        return TRUE;
    }
    switch (pMsg->message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
        // A tool tip control sees the mouse only through relayed messages. Those for child windows
        // such as the close button pass through here too, as MFC offers a message to the parents
        // of its target.
        if (closeToolTip->GetSafeHwnd() != NULL)
            closeToolTip->RelayEvent(pMsg);
        if (toolTip->GetSafeHwnd() != NULL)
            toolTip->RelayEvent(pMsg);
        break;
    case WM_LBUTTONDBLCLK:
        // The second press of a quick double click on the close button is swallowed. The NULL test
        // matters while the button has no window, when two NULL handles would compare equal.
        if (pMsg->hwnd == btnClose.GetSafeHwnd() && pMsg->hwnd != NULL)
            return TRUE;
        break;
    }
    return CUIXBaseTabWnd::PreTranslateMessage(pMsg);
}

LRESULT CUIXTabWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam is a set of bits: 0x0005 includes this kind and is handled, 0x0003 does not and is
    // ignored.
    if ((wParam & kTabsToolTipKind) == 0)
        return 0;
    CUIXToolTipFactory::CreateToolTip(toolTip, this, kTabsToolTipKind);
    if (toolTip->GetSafeHwnd() == NULL)
        return 0;
    CUIXToolTipFactory::CreateToolTip(closeToolTip, this, kTabsToolTipKind);
    CUIXToolTipFactory::OwnByRootWindow(toolTip, this);
    CUIXToolTipFactory::OwnByRootWindow(closeToolTip, this);
    for (int i = 0; i < tabCount; i++)
        AddToolsForTab(TabAt(i));
    RecalcLayout();
    return 0;
}

BOOL CUIXTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bResult = CUIXBaseTabWnd::OnNotify(wParam, lParam, pResult);
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (pHdr->code == TTN_SHOW) {
        // With these flags only the Z order changes: the tip is raised without being moved,
        // resized or activated.
        const UINT nFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
        if (toolTip->GetSafeHwnd() != NULL)
            toolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, nFlags);
        if (closeToolTip->GetSafeHwnd() != NULL && pHdr->hwndFrom == closeToolTip->GetSafeHwnd())
            closeToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, nFlags);
    } else if (pHdr->code == HDN_ENDTRACKW) {
        // The end of a header divider drag changes a column's width and with it the horizontal
        // range the shared bar shows.
        SynchronizeScrollBar();
    }
    return bResult;
}

// ---- Mouse ----

void CUIXTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The splitter and the resize bar are tested first and keep the click to themselves, so a
    // press there never reaches the tabs or the base class.
    if (splitterRect.PtInRect(point)) {
        splitterDragging = TRUE;
        SetCapture();
        return;
    }
    if (resizeSide != 0 && resizeBar.PtInRect(point)) {
        CRect rectBounds(0, 0, 0, 0);
        // The parent fills in the limits of the drag, in screen coordinates. If it answers 0 or
        // leaves the rectangle empty, no drag starts, though the click is still consumed.
        if (GetParent()->SendMessage(UIXM_GETDRAGBOUNDS, (WPARAM)this, (LPARAM)&rectBounds) != 0 &&
            !rectBounds.IsRectEmpty()) {
            trackerBounds = rectBounds;
            resizing = TRUE;
            SetCapture();
            trackerRect = resizeBar;
            // The tracker is kept in screen coordinates because it is drawn on the desktop window,
            // outside this control's own area.
            ClientToScreen(trackerRect);
            DrawResizeTracker(trackerRect, CRect(0, 0, 0, 0));
        }
        return;
    }
    if (IsInMDIClientArea() && GetTabFromPoint(point) == activeTab && activeTab >= 0)
        ActivateMDITab(activeTab);
    CUIXBaseTabWnd::OnLButtonDown(nFlags, point);
    // The press is passed on to the window FindTargetWnd names for this point, with the point
    // converted to that window's client coordinates.
    if (CWnd* pTarget = FindTargetWnd(point)) {
        CPoint ptTarget = point;
        MapWindowPoints(pTarget, &ptTarget, 1);
        pTarget->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(ptTarget.x, ptTarget.y));
    }
}

void CUIXTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click over one of the strip's buttons does nothing here. Each button's rectangle is
    // brought into this window's coordinates to compare it with the point.
    POSITION pos = buttons.GetHeadPosition();
    while (pos != NULL) {
        CWnd* pButton = CWnd::FromHandle(buttons.GetNext(pos));
        CRect rect;
        pButton->GetClientRect(rect);
        pButton->MapWindowPoints(this, rect);
        if (rect.PtInRect(point))
            return;
    }
    if (CWnd* pTarget = FindTargetWnd(point)) {
        CPoint ptTarget = point;
        MapWindowPoints(pTarget, &ptTarget, 1);
        pTarget->SendMessage(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(ptTarget.x, ptTarget.y));
        return;
    }
    CUIXBaseTabWnd::OnLButtonDblClk(nFlags, point);
}

CSize CUIXTabWnd::DragOffset() const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // The cursor position is in screen coordinates, so dragStartPoint has to be as well. The
    // distances carry no sign, which lets callers compare them with a threshold directly.
    return CSize(abs(dragStartPoint.x - ptCursor.x), abs(dragStartPoint.y - ptCursor.y));
}

BOOL CUIXTabWnd::IsGroupDragging() const
{
    // Without the handle test, a control with no window would match when nobody holds the capture,
    // as both sides would be NULL.
    return dragging && ::GetCapture() == GetSafeHwnd() && GetSafeHwnd() != NULL && IsInMDIClientArea();
}

void CUIXTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (splitterDragging || resizing) {
        // Letting go of the button accepts the new size. For a splitter drag this call does
        // nothing, as resizing is not set then.
        StopResizeTracking(FALSE);
        splitterDragging = resizing = FALSE;
        ReleaseCapture();
    }
    if (IsGroupDragging()) {
        const CSize offset = DragOffset();
        const int nDrag = ::GetSystemMetrics(SM_CXDRAG);
        // Movement up to the system's drag distance is still a click and activates the tab. With a
        // distance of 4, an offset of 4 is a click and 5 is a drop. A drop inside the tab area
        // sends the parent nothing.
        if (offset.cx > nDrag || offset.cy > nDrag) {
            ReleaseCapture();
            if (!IsPtInTabArea(point))
                GetParent()->SendMessage(UIXM_ON_MOVETABCOMPLETE, (WPARAM)this, MAKELPARAM(point.x, point.y));
        } else {
            ActivateMDITab(-1);
        }
    }
    CUIXBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CUIXTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (resizing) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // The tracker is centred on the cursor along the one axis it can move, then pushed back
        // inside trackerBounds. A bar from 100 to 104 with the cursor at 150 moves by 48 to
        // 148..152; with a right bound of 150 it goes back by 2 to 146..150.
        CRect rect = trackerRect;
        if (resizeSide == 1)
            rect.OffsetRect(ptScreen.x - rect.CenterPoint().x, 0);
        else
            rect.OffsetRect(0, ptScreen.y - rect.CenterPoint().y);
        if (rect.left < trackerBounds.left || rect.top < trackerBounds.top)
            rect.OffsetRect(std::max(0L, (long)(trackerBounds.left - rect.left)),
                            std::max(0L, (long)(trackerBounds.top - rect.top)));
        else if (rect.right > trackerBounds.right || rect.bottom > trackerBounds.bottom)
            rect.OffsetRect(std::min(0L, (long)(trackerBounds.right - rect.right)),
                            std::min(0L, (long)(trackerBounds.bottom - rect.bottom)));
        // Drawing the new rectangle also erases the old one, so trackerRect must be exactly what
        // was drawn last and is updated only afterwards.
        DrawResizeTracker(rect, trackerRect);
        trackerRect = rect;
        return;
    }
    if (splitterDragging) {
        const CRect rectOld = splitterRect;
        const int nMin = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        // The bar reaches from the cursor to scrollBarLimit, within a lower and an upper bound.
        // With a limit of 500, tabs starting at 10, no resize bar and arrows 17 wide, a cursor at
        // 300 gives 200, at 480 the minimum of 34 and at 0 the maximum of 490. The minimum is
        // applied last, so it wins in a narrow strip.
        scrollBarWidth = std::max(nMin, std::min((int)(scrollBarLimit - tabsRect.left - resizeBarWidth),
                                                 (int)(scrollBarLimit - point.x)));
        PlaceScrollBar();
        // A splitter that moved right uncovers part of the strip, which has to be painted again
        // from a little left of its old place.
        if (splitterRect.left > rectOld.left) {
            CRect rect(rectOld.left - 20, rectOld.top, splitterRect.left, rectOld.bottom);
            rect.InflateRect(0, tabBorderSize + 1);
            InvalidateRect(rect);
        }
        CRect rectNew = splitterRect;
        rectNew.InflateRect(0, tabBorderSize);
        InvalidateRect(rectNew);
        UpdateWindow();
        ClampScroll();
        return;
    }
    if (IsGroupDragging()) {
        const CSize offset = DragOffset();
        const int nDrag = ::GetSystemMetrics(SM_CXDRAG);
        if (offset.cx < nDrag && offset.cy < nDrag)
            return;
        // A nonzero answer means the parent has dealt with the move; otherwise it goes on as an
        // ordinary one.
        if (GetParent()->SendMessage(UIXM_ON_TABGROUPMOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y)) != 0)
            return;
    }
    // Hot tracking is settled before the base class sees the move. Where it is not forced and the
    // style is not style4, highlightTabs keeps its value.
    if (!style1or2) {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        if (pManager->IsTabHotTrackingForced())
            highlightTabs = TRUE;
        else if (style4)
            highlightTabs = pManager->IsTabHotTracking();
    }
    CUIXBaseTabWnd::OnMouseMove(nFlags, point);
}

void CUIXTabWnd::OnCancelMode()
{
    // Tested before the base class runs, because the default handling of WM_CANCELMODE releases
    // the capture.
    if (IsInMDIClientArea() && ::GetCapture() == GetSafeHwnd() && GetSafeHwnd() != NULL)
        GetParent()->SendMessage(UIXM_ON_CANCELTABMOVE);
    CUIXBaseTabWnd::OnCancelMode();
    StopResizeTracking(TRUE);
    // The splitter stays where the drag had brought it, since scrollBarWidth changes with each
    // move and no earlier value is kept.
    if (splitterDragging) {
        resizing = splitterDragging = FALSE;
        ReleaseCapture();
    }
}

BOOL CUIXTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (style1or2 && !splitterRect.IsRectEmpty() && splitterRect.PtInRect(pt)) {
        ::SetCursor(g_uixGlobalData.cursorHorzSplit);
        return TRUE;
    }
    if (!resizeBar.IsRectEmpty() && resizeBar.PtInRect(pt)) {
        ::SetCursor(resizeSide == 1 ? g_uixGlobalData.cursorHorzSplit : g_uixGlobalData.cursorVertSplit);
        return TRUE;
    }
    return CUIXBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CUIXTabWnd::StopResizeTracking(BOOL bCancel)
{
    if (!resizing)
        return;
    // An empty new rectangle only erases the tracker from the screen.
    DrawResizeTracker(CRect(0, 0, 0, 0), trackerRect);
    resizing = FALSE;
    ReleaseCapture();
    if (!bCancel) {
        // The window does not resize itself: the parent gets the wanted rectangle in screen
        // coordinates, with one edge taken from the tracker. A window from 0 to 300 with the
        // tracker let go at 396..400 asks for a right edge of 400. SendMessage returns only when
        // the parent is done, so a pointer to a local is enough.
        CRect rect;
        GetWindowRect(rect);
        if (resizeSide == 1)
            rect.right = trackerRect.right;
        else
            rect.bottom = trackerRect.bottom;
        GetParent()->SendMessage(UIXM_ON_DRAGCOMPLETE, (WPARAM)this, (LPARAM)&rect);
    }
    trackerRect.SetRectEmpty();
    trackerBounds.SetRectEmpty();
}

// ---- The shared scroll bar ----

BOOL CUIXTabWnd::SynchronizeScrollBar(SCROLLINFO* pScrollInfo)
{
    if (!sharedScrollBar || scrollBar.GetSafeHwnd() == NULL)
        return FALSE;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    CWnd* pWnd = GetActiveWnd();
    if (pScrollInfo == NULL && pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        // A page that covers the range leaves nothing to scroll, so the bar is disabled: 0 to 100
        // with a page of 101 disables it, a page of 40 does not. The cast keeps the sum signed,
        // which a range with negative ends needs. A caller's own pScrollInfo is taken without this
        // test.
        if (!::GetScrollInfo(pWnd->GetSafeHwnd(), SB_HORZ, &info) || info.nMax <= info.nMin + (int)info.nPage) {
            scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
            return TRUE;
        }
    } else if (pScrollInfo != NULL) {
        info = *pScrollInfo;
    }
    scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    scrollBar.SetScrollInfo(&info, TRUE);
    // Hidden again here, as a window whose range changes can bring its own bar back beside the
    // shared one.
    HideActiveWndScrollBar();
    return TRUE;
}

void CUIXTabWnd::HideActiveWndScrollBar()
{
    if (!sharedScrollBar)
        return;
    CWnd* pWnd = GetActiveWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    pWnd->ShowScrollBar(SB_HORZ, FALSE);
    // Taking the style away as well, with SWP_DRAWFRAME, makes the system work out the window's
    // frame anew without the bar.
    pWnd->ModifyStyle(WS_HSCROLL, 0, SWP_DRAWFRAME);
}

void CUIXTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (!style1or2 || pScrollBar == NULL || pScrollBar->GetSafeHwnd() != scrollBar.GetSafeHwnd()) {
        CUIXBaseTabWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    CUIXTabInfo* pTab = TabAt(activeTab);
    // forwardingScroll stops a scroll message that comes back here while the window is handling
    // the forwarded one.
    if (pTab == NULL || forwardingScroll || pTab->wnd == NULL)
        return;
    forwardingScroll = TRUE;
    HWND hWnd = pTab->wnd->GetSafeHwnd();
    // LVM_SCROLL takes a distance, not a position: a thumb at 120 with the list at 80 sends 40.
    if (pTab->isListView && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK))
        ::SendMessage(hWnd, LVM_SCROLL, (WPARAM)((int)nPos - ::GetScrollPos(hWnd, SB_HORZ)), 0);
    ::SendMessage(hWnd, WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    forwardingScroll = FALSE;
    // The position is read back from the window and not taken from nPos, as the window decides how
    // far it really scrolled.
    scrollBar.SetScrollPos(::GetScrollPos(hWnd, SB_HORZ), TRUE);
    HideActiveWndScrollBar();
    GetParent()->SendMessage(UIXM_ON_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
}

// ---- Other messages ----

DROPEFFECT CUIXTabWnd::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CUIXTabWnd::OnDragOver(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint /*point*/)
{
    // Toolbar buttons dragged over a tabbed toolbar switch its tabs; tabbed toolbars come with the toolbars.
    return DROPEFFECT_NONE;
}

void CUIXTabWnd::OnSetFocus(CWnd* pOldWnd)
{
    CUIXBaseTabWnd::OnSetFocus(pOldWnd);
    // The focus goes on to the active tab's window where it shows. The system hands the focus here when it hides
    // that window (its tab closed or hidden), before the next tab becomes the active one: handed back, it would lie
    // on the hidden window, and the keys the user types would go nowhere he sees.
    CWnd* pWnd = GetActiveWnd();
    // The style bit tells whether this window itself is shown; IsWindowVisible would also fail
    // when a parent is hidden.
    if (pWnd != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0)
        pWnd->SetFocus();
}

void CUIXTabWnd::OnSysColorChange()
{
    CUIXBaseTabWnd::OnSysColorChange();
    if (style1or2 && activeTabTextColor == (COLORREF)-1) {
        // DrawTabs creates this brush once and keeps it, so a new system colour shows only after
        // it is made again. The old one must be deleted first, as a CBrush can take a new handle
        // only when it holds none.
        activeTabBrush.DeleteObject();
        activeTabBrush.CreateSolidBrush(GetActiveTabColor());
        Invalidate();
        UpdateWindow();
    }
}

void CUIXTabWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXBaseTabWnd::OnSettingChange(uFlags, lpszSection);
    if (style1or2) {
        // The height comes first because the layout places the tabs and the window area by it; the
        // scroll bar follows once the active window has its new size.
        SetTabsHeight();
        RecalcLayout();
        SynchronizeScrollBar();
    }
}

void CUIXTabWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CUIXBaseTabWnd::OnWindowPosChanging(lpwndpos);
    // Whatever place was asked for, the control stays beneath its siblings in the client area. Set
    // after the base class so that this choice is the one that stands.
    if (IsInMDIClientArea())
        lpwndpos->hwndInsertAfter = HWND_BOTTOM;
}

void CUIXTabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CUIXBaseTabWnd::OnWindowPosChanged(lpwndpos);
}
