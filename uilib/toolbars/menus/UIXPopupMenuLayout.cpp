// The popup menu: placement inside the monitor's work area, the inner layout of bar and scroll buttons, and
// resizing with the gripper.
#include "UIXPopupMenu.h"

#include "UIXGlobalData.h"
#include "UIXHeldButtonLoop.h"
#include "UIXMenuBar.h"
#include "UIXShadowWnd.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include "uilib_res.h"

#include <algorithm>

namespace {

// PlaceInWorkArea adds this height to the popup and gives it to TearOffRect; GetInnerRect then
// moves the bar down by that rectangle's height, so the two agree.
const int kTearOffHeight = 10;
// Must equal kScrollRepeatTimer in UIXPopupMenuPaint.cpp: OnMouseMove there starts the timer and
// UpdateMenuBarLayout here stops it by this id.
const UINT_PTR kScrollTimer = 2;

// A point outside all monitors still gets the nearest one. If the monitor can't be queried, the
// primary monitor's work area is used instead.
CRect GetWorkAreaOf(CPoint point)
{
    MONITORINFO info = {sizeof(MONITORINFO)};
    if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}

// NULL counts as horizontal, so a popup without a parent menu bar takes the horizontal branch in
// PlaceInWorkArea. The other branch there reads ParentButton without a test and relies on this.
BOOL IsHorizontalMenuBar(const CUIXMenuBar* pMenuBar)
{
    return pMenuBar == NULL || (pMenuBar->GetCurrentAlignment() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Placement

void CUIXPopupMenu::RecalcLayout(BOOL)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // RemoveShadow sets NoLayoutOnSize while it shrinks and regrows the window; placing the popup
    // in between would undo its work.
    if (GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL || pBar->NoLayoutOnSize)
        return;
    // The size message of the popup's own placing lays out nothing more, except while the user resizes it: a
    // popup hosting a dialog moves the resize into the dialog's part and places itself once more for it.
    if (placingWindow && !Resizing && !WasResized)
        return;
    // PlaceInWorkArea updates Position as it fits the popup, so Position must be read after this
    // call. The returned rectangle leaves out the shadow.
    CRect rectWindow = PlaceInWorkArea(GetWorkAreaOf(Position));
    int nWidth = rectWindow.Width();
    int nHeight = rectWindow.Height();
    BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // While an opening animation is still running the window keeps its size, and the frames are
    // drawn into it.
    if (GetAnimationType() == 0 || AnimationDone) {
        if (!CUIXToolBar::CustomizeMode) {
            // The shadow lies inside the window, to the side and below the menu: a menu of 200 by
            // 300 with ShadowDepth 4 needs a window of 204 by 304.
            nWidth += ShadowDepth;
            nHeight += ShadowDepth;
        }
        // SetWindowPos sends the size message before it returns, and that leads back into this
        // method; the flag makes the nested call stop at the test above.
        placingWindow = TRUE;
        // Right to left, Position.x is the popup's right edge, so the width is taken off to get
        // the left one. With a CustomizePage the window is only sized and stays where it is.
        if (CustomizePage == NULL)
            SetWindowPos(NULL, bRTL ? Position.x - nWidth : Position.x, Position.y, nWidth, nHeight,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        else
            SetWindowPos(NULL, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        placingWindow = FALSE;
    }
    if (CUIXToolBar::CustomizeMode)
        pBar->AdjustLocations();

    // The shadow must not cover the button with stale pixels: the button is drawn before it is saved.
    CRect rectButton;
    // The rectangle is in client coordinates of the returned window, which may be NULL.
    CWnd* pButtonWnd = GetParentButtonRect(rectButton);
    if (ShadowDepth > 0 && !CUIXToolBar::CustomizeMode && pButtonWnd->GetSafeHwnd() != NULL) {
        CRect rectPopup;
        GetWindowRect(rectPopup);
        CRect rectRight(rectPopup.right + 1, rectPopup.top, rectPopup.right + 1 + ShadowDepth,
                        rectPopup.bottom + ShadowDepth);
        CRect rectBottom(rectPopup.left, rectPopup.bottom + 1, rectPopup.right + ShadowDepth,
                         rectPopup.bottom + 1 + ShadowDepth);
        // The strips go into the button window's client coordinates, because rectButton is already
        // in them.
        pButtonWnd->ScreenToClient(rectRight);
        pButtonWnd->ScreenToClient(rectBottom);
        CRect rectMeet;
        if (rectMeet.IntersectRect(rectRight, rectButton) || rectMeet.IntersectRect(rectBottom, rectButton)) {
            // UpdateWindow paints the button at once, so FrameDrawn is TRUE for just that paint
            // and then gets its earlier value back.
            BOOL bSaved = FrameDrawn;
            FrameDrawn = TRUE;
            pButtonWnd->InvalidateRect(rectButton);
            pButtonWnd->UpdateWindow();
            FrameDrawn = bSaved;
        }
    }
    // A hidden popup (still being made) is painted whole when it shows.
    if (Scrollable && ShowScrollBar && !Resizing && !WasResized && IsWindowVisible())
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Changes Position and DropDirection for a floating menu bar and leaves them alone for other
// parents. It works from RequestedPosition, not from Position, so a repeated layout doesn't shift
// the popup further. A non-NULL pMenuBar implies a ParentButton, since the caller takes the bar
// from it.
void CUIXPopupMenu::PlaceBesideFloatingMenuBar(CUIXMenuBar* pMenuBar, CSize size, const CRect& rectWork, BOOL bRTL)
{
    // A floating menu bar of several rows opens each menu away from the bar: above the top row, beside the first
    // and last columns.
    if (pMenuBar == NULL || !pMenuBar->IsFloating())
        return;
    const CRect rectButton = ParentButton->Rect;
    switch (pMenuBar->GetFloatingDropDirection(ParentButton)) {
    case 2:
        // Opens upward. With RequestedPosition.y 500, a popup 200 high and a button 20 high, the
        // top is 281 and the bottom 481, one pixel over a button that starts at 480.
        Position.y = RequestedPosition.y - size.cy - rectButton.Height() + 1;
        DropDirection = 2;
        break;
    case 3:
        // Opens beside the button in reading direction, its top level with the button's row
        // instead of below it.
        Position.x = RequestedPosition.x + (bRTL ? -rectButton.Width() : rectButton.Width());
        Position.y = RequestedPosition.y - rectButton.Height() + 1;
        DropDirection = 3;
        break;
    case 4:
        Position.y = RequestedPosition.y - rectButton.Height() + 1;
        DropDirection = 4;
        if (!bRTL) {
            // Opens to the left of the requested point. If that passes the work area's edge, the
            // popup is held at the edge and DropDirection 0 records that it no longer joins the
            // button.
            Position.x = RequestedPosition.x - size.cx;
            if (Position.x < rectWork.left) {
                Position.x = rectWork.left;
                DropDirection = 0;
            }
        } else {
            // Right to left Position.x is the right edge, so opening to the other side means
            // adding the width; the limit is then the work area's right edge.
            Position.x = RequestedPosition.x + size.cx;
            if (Position.x > rectWork.right) {
                Position.x = rectWork.right;
                DropDirection = 0;
            }
        }
        break;
    default:
        break;
    }
}

// Works out the size first (items, scroll bar, logo, strips, height limit, gripper) and then the
// position, as the fit tests need the full size. Besides the returned rectangle it changes
// Position, DropDirection, GripperRect, TearOffRect, Scrollable, Truncated and the animation's
// direction, and leaves the size in FinalSize.
CRect CUIXPopupMenu::PlaceInWorkArea(const CRect& rectWork)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    const int nBorder = GetBorderSize();
    // The popup may be placed before its window exists; it then counts as left to right.
    const BOOL bRTL = GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bTearOff = ParentButton != NULL && ParentButton->IsTearOffMenu() && !CUIXToolBar::CustomizeMode;
    // At least 1, because the height limit below takes a remainder by it.
    const int nRowHeight = std::max(1, pBar->GetRowHeight());

    if (Resizing) {
        // Dragging can't push the popup out of the work area: with the right edge at 1920,
        // Position.x 1700 and a border of 2, the width stops at 216. The height also leaves room
        // for the gripper, which is added later.
        int nRoomX = bRTL ? Position.x - rectWork.left : rectWork.right - Position.x;
        ResizedSize.cx = std::min((int)ResizedSize.cx, nRoomX - 2 * nBorder);
        ResizedSize.cy = std::min((int)ResizedSize.cy, (int)(rectWork.bottom - Position.y - 2 * nBorder - GripperRect.Height()));
    }
    // The height is limited here only without a parent button. A button's menu is instead turned
    // to the button's other side or cut by the vertical fit below.
    Position.x = std::max((int)rectWork.left, std::min((int)Position.x, (int)rectWork.right));
    if (ParentButton == NULL)
        Position.y = std::max((int)rectWork.top, std::min((int)Position.y, (int)rectWork.bottom));

    CSize size = ResizedSize;
    BOOL bScrollBarAdded = FALSE;
    // Once the user has resized the popup, ResizedSize replaces the size the items ask for.
    if (!Resizing && !WasResized)
        size = pBar->CalcSize(TRUE) + CSize(2 * nBorder, 2 * nBorder);
    // Scrollable may be left from an earlier pass. bScrollBarAdded keeps the end of this method
    // from adding the scroll bar's width a second time.
    if (Scrollable && ShowScrollBar) {
        size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
        if (!GripperRect.IsRectEmpty())
            GripperRect.right += ::GetSystemMetrics(SM_CXVSCROLL);
        bScrollBarAdded = TRUE;
    }
    // Locations 0 and 1 put the logo at the left or right and widen the popup; the others put it
    // at the top or bottom and make it taller. GetInnerRect takes off the same space.
    if (LogoLocation <= 1)
        size.cx += LogoSize;
    else
        size.cy += LogoSize;

    if (CustomizePage != NULL) {
        size.cy += ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYBORDER) + 5;
    } else if (bTearOff) {
        TearOffRect.SetRect(nBorder, nBorder, size.cx - nBorder, nBorder + kTearOffHeight);
        size.cy += kTearOffHeight;
        // The tooltip needs the popup's window, which a first pass may not have yet, and is made
        // just once.
        if (ToolTip.GetSafeHwnd() == NULL && GetSafeHwnd() != NULL) {
            CString strTip;
            strTip.LoadString(IDS_UIX_TEAROFF_TOOLTIP);
            ToolTip.Create(this);
            ToolTip.AddTool(this, strTip, TearOffRect, 1);
            ToolTip.Activate(TRUE);
        }
    }

    // MaxHeight -1 means no limit.
    if (MaxHeight != -1 && size.cy > MaxHeight) {
        if (!Resizing && !WasResized) {
            int nHeight = MaxHeight - 2 * nBorder;
            // Rounds the items' part down to whole rows: with MaxHeight 300, border 2 and rows of
            // 22, 296 becomes 286, and the height is 286 + 2 + 4 = 292.
            size.cy = nHeight - nHeight % nRowHeight + 2 + 2 * nBorder;
            Truncated = TRUE;
        }
        Scrollable = TRUE;
    }
    const int nGripper = GetGripperHeight();
    // The bottom gripper starts where the popup ended so far, and the height then grows by it.
    // With height 300, border 2 and gripper 10 it covers 298 to 308 in a popup of 310.
    if (Resizable) {
        if (GripperAtTop)
            GripperRect.SetRect(nBorder, nBorder, size.cx - nBorder, nBorder + nGripper);
        else
            GripperRect.SetRect(nBorder, size.cy - nBorder, size.cx - nBorder, size.cy - nBorder + nGripper);
        size.cy += nGripper;
    }

    const BOOL bLeftward = bRTL || RightAlign;
    // Stays NULL when there is no parent button or when the button sits on something other than a
    // menu bar.
    CUIXMenuBar* pParentMenuBar = ParentButton != NULL ? DYNAMIC_DOWNCAST(CUIXMenuBar, ParentButton->ParentWnd) : NULL;
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    PlaceBesideFloatingMenuBar(pParentMenuBar, size, rectWork, bRTL);

    // Attached look: the submenu of a show-all popup lies against its item.
    BOOL bAttached = FALSE;
    // The parent item in screen coordinates, kept for the vertical fit; it is set only together
    // with bAttached.
    CRect rectAttach;
    if (CUIXVisualManager::GetInstance()->IsAttachedMenuLook() && pParentPopup != NULL && ParentButton->ArrowDown &&
        ParentButton->ParentWnd->GetSafeHwnd() != NULL) {
        if (!bRTL)
            pParentPopup->RedrawWindow();
        if (pParentPopup->ShowAllMode && !ShowAllMode) {
            rectAttach = ParentButton->Rect;
            ParentButton->ParentWnd->ClientToScreen(rectAttach);
            Position.y = rectAttach.top;
            if (DropDirection == 4)
                Position.x = bRTL ? rectAttach.right + size.cx : rectAttach.left - size.cx;
            else
                Position.x = bRTL ? rectAttach.left : rectAttach.right;
            bAttached = TRUE;
        }
    }

    // Horizontal fit.
    if ((bRTL && Position.x - size.cx < rectWork.left) || (!bLeftward && rectWork.right < Position.x + size.cx)) {
        // A submenu turns to its parent popup's other side: with the parent's left edge at 1700
        // and a width of 250 it starts at 1450.
        if (pParentPopup != NULL) {
            CRect rectParent;
            pParentPopup->GetWindowRect(rectParent);
            Position.x = bRTL ? rectParent.right + size.cx : rectParent.left - size.cx;
            DropDirection = bRTL ? 3 : 4;
        } else if (IsHorizontalMenuBar(pParentMenuBar)) {
            // The popup slides back just far enough: a width of 250 in a work area ending at 1920
            // puts it at 1669, one pixel clear of the edge.
            Position.x = RightAlign ? rectWork.left + 1 : bRTL ? rectWork.left + 1 + size.cx : rectWork.right - size.cx - 1;
            DropDirection = 0;
        } else {
            // A vertical bar's menu turns to the button's other side, so it doesn't cover the
            // button.
            CRect rectButton = ParentButton->Rect;
            ParentButton->ParentWnd->ClientToScreen(rectButton);
            Position.x = bRTL ? rectButton.right + size.cx : rectButton.left - size.cx;
            if (Position.x + size.cx >= rectWork.right)
                Position.x = rectWork.right - size.cx - 1;
            DropDirection = 4;
        }
        // If neither side has room, the edge where reading starts stays visible: the left one, or
        // the right one when right to left.
        if (!bRTL && Position.x < rectWork.left) {
            Position.x = rectWork.left;
            DropDirection = 0;
        } else if (bRTL && Position.x > rectWork.right) {
            Position.x = rectWork.right;
            DropDirection = 0;
        }
        // Type 1 also grows sideways, so its image must now grow from the popup's right edge.
        if (!DisableAnimation && GetAnimationType() == 1)
            AnimFromLeft = FALSE;
    }

    // Vertical fit.
    if (rectWork.bottom < Position.y + size.cy) {
        // A popup opening upward is held at its bottom, so the gripper goes to the top, the edge
        // that can move. The branch that stays below the button takes this back.
        if (Resizable) {
            GripperRect.SetRect(nBorder, nBorder, size.cx - nBorder, nBorder + nGripper);
            GripperAtTop = TRUE;
        }
        AnimFromTop = FALSE;
        CRect rectButton;
        CWnd* pButtonWnd = GetParentButtonRect(rectButton);
        if (pButtonWnd == NULL || DropDirection == 3 || DropDirection == 4) {
            // Without a button, or when opening sideways, the popup moves up by its own height. A
            // submenu comes down again by a row and two borders to end near its item: y 900,
            // height 300, rows of 22 and border 2 give 626.
            Position.y -= size.cy;
            if (pParentPopup != NULL)
                Position.y += nRowHeight + 2 * nBorder;
            if (bAttached)
                Position.y = rectAttach.bottom - size.cy - 1;
        } else {
            pButtonWnd->ClientToScreen(rectButton);
            // The popup's top if it ended at the button's top: a button at 400 and a height of 300
            // give 100, a height of 500 gives -100, which doesn't fit.
            int yAbove = rectButton.top - size.cy;
            if (yAbove < 0) {
                CUIXToolBar* pButtonBar = DYNAMIC_DOWNCAST(CUIXToolBar, pButtonWnd);
                BOOL bHorzToolBar = pButtonBar != NULL && pButtonBar->IsHorizontal();
                // A popup that already scrolls moves above its button only when it hangs from a
                // horizontal toolbar, not from a popup or a ribbon element.
                BOOL bMayMoveUp = !(Scrollable && (!bHorzToolBar || pParentPopup != NULL || ParentRibbonElement != NULL));
                // yAbove plus the height is the button's top again, so this compares the room
                // below that line with the room above it and moves up only for the larger.
                if (bMayMoveUp && rectWork.bottom - (yAbove + size.cy) < (yAbove + size.cy) - rectWork.top) {
                    Position.y = rectWork.top;
                    DropDirection = 0;
                    // yAbove is negative here, so the height shrinks to end at the button: 500 -
                    // 100 = 400 for a button at 400.
                    size.cy += yAbove;
                } else {
                    size.cy = rectWork.bottom - Position.y;
                    AnimFromTop = TRUE;
                    if (Resizable) {
                        // Back to opening downward. The height already includes the gripper, so
                        // this time the gripper is measured inward from the bottom.
                        GripperAtTop = FALSE;
                        GripperRect.SetRect(nBorder, size.cy - nBorder - nGripper, size.cx - nBorder,
                                            size.cy - nBorder);
                    }
                }
                // Both ways cut the height, so the items that no longer fit must be reachable by
                // scrolling.
                Truncated = Scrollable = TRUE;
            } else {
                Position.y = yAbove;
                DropDirection = IsHorizontalMenuBar(pParentMenuBar) ? 2 : 0;
            }
        }
        if (Position.y < rectWork.top) {
            Position.y = rectWork.top;
            DropDirection = 0;
            // Held at the top the popup may now reach past the bottom, and is then cut and made
            // scrollable.
            if (Position.y + size.cy > rectWork.bottom) {
                size.cy = rectWork.bottom - Position.y;
                Truncated = Scrollable = TRUE;
            }
        }
    }

    // Top fit.
    if (Position.y < rectWork.top) {
        CRect rectButton;
        CWnd* pButtonWnd = GetParentButtonRect(rectButton);
        // A submenu or a popup without a button is held at the top of the work area; a button's
        // menu goes below its button.
        if (pButtonWnd == NULL || pParentPopup != NULL) {
            Position.y = rectWork.top;
        } else {
            pButtonWnd->ClientToScreen(rectButton);
            Position.y = rectButton.bottom;
            DropDirection = IsHorizontalMenuBar(pParentMenuBar) ? 1 : 0;
        }
        if (Position.y + size.cy > rectWork.bottom) {
            Position.y = rectWork.top;
            DropDirection = 0;
            // Moving to the top may be enough; the height is cut only when the popup is taller
            // than the whole work area.
            if (rectWork.Height() < size.cy) {
                size.cy = rectWork.Height();
                Truncated = Scrollable = TRUE;
            }
        }
    }
    // The fits above may have made the popup scrollable after its width was set, so the scroll
    // bar's width is added now.
    if (!bScrollBarAdded && Scrollable && ShowScrollBar && !Resizing && !WasResized) {
        size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
        if (!GripperRect.IsRectEmpty())
            GripperRect.right += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    // FinalSize leaves out the shadow; the animation and RefreshWindowsBelow add ShadowDepth to it
    // themselves.
    FinalSize = size;
    return CRect(CPoint(bRTL ? Position.x - size.cx : Position.x, Position.y), size);
}

//////////////////////////////////////////////////////////////////////////////
// Inner layout

BOOL CUIXPopupMenu::UpdateMenuBarLayout(BOOL bForce)
{
    // Places the bar between the strips and returns TRUE only if a scroll button appeared, went or
    // moved. bForce places the bar even when the buttons stay as they are.
    CUIXPopupMenuBar* pBar = GetMenuBar();
    if (GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    const int nBorder = GetBorderSize();
    CRect rect = GetInnerRect();

    // Kept to notice a change and to repaint the places the buttons leave as well as the new ones.
    CRect rectUpOld = ScrollUpRect;
    CRect rectDownOld = ScrollDownRect;
    ScrollUpRect.SetRectEmpty();
    ScrollDownRect.SetRectEmpty();
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!Scrollable) {
        if (!AnimationDone)
            nFlags |= SWP_NOREDRAW;
        // Nothing is left to scroll, so a repeat started by hovering a button must end here too.
        KillTimer(kScrollTimer);
        ScrollState = 0;
    } else if (!ShowScrollBar) {
        if (IsScrollUpAvailable()) {
            // With the area's top at 2, a border of 2 and a button of 12, the button covers 4 to
            // 16 and the bar starts at 18. CaptureScreenUnder counts on this same offset.
            ScrollUpRect.SetRect(rect.left, rect.top + nBorder, rect.right, rect.top + nBorder + ScrollButtonHeight);
            rect.top = ScrollUpRect.bottom + nBorder;
        }
        // This test uses VisibleHeight from the previous layout, so one pass may not settle the
        // buttons; OnSize and ScrollToHighlighted may run a second one.
        if (IsScrollDnAvailable()) {
            ScrollDownRect.SetRect(rect.left, rect.bottom - ScrollButtonHeight, rect.right, rect.bottom);
            rect.bottom = ScrollDownRect.top - nBorder;
        }
    } else {
        // UpdateScrollBar puts the scroll bar into the strip freed here.
        rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    }
    BOOL bChanged = rectUpOld != ScrollUpRect || rectDownOld != ScrollDownRect;
    if (!bForce && !bChanged) {
        // The bar keeps its place, but a new ScrollOffset still has to move the items.
        pBar->AdjustLocations();
    } else {
        pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
        // Must follow the bar's height: the scroll-down test and the scroll bar's range are worked
        // out from it.
        VisibleHeight = rect.Height();
    }
    if (!bChanged)
        return FALSE;
    for (const CRect* pRect : {&rectUpOld, &rectDownOld, &ScrollUpRect, &ScrollDownRect})
        if (!pRect->IsRectEmpty())
            InvalidateRect(pRect);
    UpdateWindow();
    return TRUE;
}

// The area left for the bar and scroll controls, in client coordinates. A client area of 204 by
// 304 with shadow 4, border 2, a left logo of 20 and a bottom gripper of 10 gives 22, 2 to 198,
// 288.
CRect CUIXPopupMenu::GetInnerRect() const
{
    CRect rect;
    GetClientRect(rect);
    // RecalcLayout adds no shadow in customize mode, so none is taken off.
    if (!CUIXToolBar::CustomizeMode) {
        rect.right -= ShadowDepth;
        rect.bottom -= ShadowDepth;
    }
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    switch (LogoLocation) {
    case 0: rect.left += LogoSize; break;
    case 1: rect.right -= LogoSize; break;
    case 2: rect.top += LogoSize; break;
    default: rect.bottom -= LogoSize; break;
    }
    // A strip that isn't in use has an empty rectangle and takes no height.
    rect.top += TearOffRect.Height();
    if (GripperAtTop)
        rect.top += GripperRect.Height();
    else
        rect.bottom -= GripperRect.Height();
    return rect;
}

BOOL CUIXPopupMenu::IsScrollUpAvailable()
{
    return GetMenuBar()->ScrollOffset > 0;
}

BOOL CUIXPopupMenu::IsScrollDnAvailable()
{
    // The last item must reach more than one row past the visible height: with 200 visible and
    // rows of 22, a bottom edge at 222 gives no button and one at 223 does.
    CUIXPopupMenuBar* pBar = GetMenuBar();
    CUIXToolbarButton* pLast = pBar->GetButton(pBar->GetCount() - 1);
    return pLast != NULL && pLast->Rect.bottom > VisibleHeight + pBar->GetRowHeight();
}

void CUIXPopupMenu::OnSize(UINT nType, int cx, int cy)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // Window creation repeats the size the popup gave itself while it was being created: placing the window and
    // laying out the bar again would only redo the same work.
    const BOOL bRepeated =
        CSize(cx, cy) == sizeLaidOut && !Resizing && !WasResized && pBar->GetSafeHwnd() != NULL;
    // The base frame's OnSize calls RecalcLayout; going straight to CWnd avoids that for a
    // repeated size.
    if (bRepeated)
        CWnd::OnSize(nType, cx, cy);
    else
        CMiniFrameWnd::OnSize(nType, cx, cy);
    if (pBar->NoLayoutOnSize)
        return;
    // Ends whatever press or tracking the bar has under way, as its items are about to move.
    if (Resizing)
        pBar->SendMessage(WM_CANCELMODE);
    if (pBar->GetSafeHwnd() != NULL && !bRepeated) {
        // Remembered only once the bar has a window, so that a size which came earlier is still
        // laid out when it is repeated.
        sizeLaidOut = CSize(cx, cy);
        UpdateMenuBarLayout(TRUE);
        // Scroll buttons follow the bar's layout, which the first pass may only now have made: a second pass
        // settles them at once.
        if (Scrollable && !ShowScrollBar &&
            (IsScrollUpAvailable() == ScrollUpRect.IsRectEmpty() || IsScrollDnAvailable() == ScrollDownRect.IsRectEmpty()))
            UpdateMenuBarLayout(TRUE);
        // Comes after the bar's layout because the range depends on VisibleHeight.
        UpdateScrollBar();
    }
    // A logo at the right or bottom moves with that edge, so its strip is repainted for the new
    // size.
    if (LogoSize > 0) {
        CRect rectLogo;
        GetClientRect(rectLogo);
        int nStrip = GetBorderSize() + LogoSize;
        switch (LogoLocation) {
        case 0: rectLogo.right = rectLogo.left + nStrip; break;
        case 1: rectLogo.left = rectLogo.right - nStrip; break;
        case 2: rectLogo.bottom = rectLogo.top + nStrip; break;
        default: rectLogo.top = rectLogo.bottom - nStrip; break;
        }
        InvalidateRect(rectLogo);
        UpdateWindow();
    }
}

void CUIXPopupMenu::RefreshAfterResize()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // With Resizing set, OnWindowPosChanged leaves the shadow window alone while
    // RefreshWindowsBelow may still change the popup's size.
    Resizing = pBar->Resizing = TRUE;
    pBar->AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RefreshWindowsBelow(FALSE);
    Resizing = pBar->Resizing = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Resizing

void CUIXPopupMenu::EnableResize(CSize sizeMinResize)
{
    // A size of (0, 0) turns resizing off and leaves the earlier minimums in place, where they
    // have no effect on placement.
    Resizable = sizeMinResize != CSize(0, 0);
    if (!Resizable)
        return;
    MinResizeWidth = sizeMinResize.cx;
    // A minimum of 120 by 200 gives a MinResizeHeight of 212; with a width of 0 it would be 209.
    MinResizeHeight = sizeMinResize.cy + (sizeMinResize.cx > 0 ? 12 : 9);
}

void CUIXPopupMenu::EnableVertResize(int nMinHeight)
{
    Resizable = nMinHeight > 0;
    // Width 0 marks a popup that resizes in height only; OnNcHitTest, TrackResize and
    // DrawMenuFrame test for it.
    MinResizeWidth = 0;
    MinResizeHeight = nMinHeight;
}

// Reports the gripper as a sizing edge or corner, so that a press on it arrives in OnNcLButtonDown
// with that code.
LRESULT CUIXPopupMenu::OnNcHitTest(CPoint point)
{
    if (!GripperRect.IsRectEmpty()) {
        CRect rect = GripperRect;
        ClientToScreen(rect);
        BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        // When only the height can change, the whole strip is the handle; otherwise it is a square
        // at the strip's end, as wide as the strip is high.
        if (MinResizeWidth < 1) {
            if (rect.PtInRect(point))
                return GripperAtTop ? HTTOP : HTBOTTOM;
        } else {
            rect.left = rect.right - rect.Height();
            if (rect.PtInRect(point)) {
                if (bRTL)
                    return GripperAtTop ? HTTOPLEFT : HTBOTTOMLEFT;
                return GripperAtTop ? HTTOPRIGHT : HTBOTTOMRIGHT;
            }
        }
    }
    return CMiniFrameWnd::OnNcHitTest(point);
}

void CUIXPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    BOOL bTopHit = nHitTest == HTTOP || nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT;
    BOOL bBottomHit = nHitTest == HTBOTTOM || nHitTest == HTBOTTOMLEFT || nHitTest == HTBOTTOMRIGHT;
    // Only a hit on the side where the gripper is starts the popup's own resize; the rest goes to
    // the base class.
    if (!GripperRect.IsRectEmpty() && ((GripperAtTop && bTopHit) || (!GripperAtTop && bBottomHit))) {
        TrackResize();
        return;
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

BOOL CUIXPopupMenu::TrackResize()
{
    // No drag starts while some window holds the mouse capture.
    if (!CUIXHeldButtonLoop::PaintPending() || ::GetCapture() != NULL)
        return FALSE;
    // Kept in a local because a message dispatched in the loop may destroy the popup, and the test
    // after the loop needs the handle.
    const HWND hWnd = m_hWnd;
    CRect rectStart;
    GetWindowRect(rectStart);
    CUIXPopupMenuBar* pBar = GetMenuBar();
    Resizing = pBar->Resizing = TRUE;
    const int nSavedDepth = ShadowDepth;
    // The popup is dragged without its shadow, so placing and painting leave it out until the
    // depth is restored.
    ShadowDepth = 0;
    // OnWindowPosChanged doesn't move the shadow window while Resizing is set, so it would stay
    // behind at the old place.
    if (ShadowWnd->GetSafeHwnd() != NULL)
        ShadowWnd->ShowWindow(SW_HIDE);
    const int nBorder = GetBorderSize();
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    BOOL bMoved = FALSE;
    CUIXHeldButtonLoop::End end;
    {
        // The popup follows the mouse while the button stays down.
        CUIXHeldButtonLoop loop(hWnd);
        MSG msg;
        while (loop.Next(msg)) {
            // Paints, timers and other messages go on as usual during the drag.
            if (msg.message != WM_MOUSEMOVE) {
                ::DispatchMessage(&msg);
                continue;
            }
            // The current position is read instead of the message's, so moves that queued up lead
            // to the same size and are skipped below.
            CPoint pt;
            ::GetCursorPos(&pt);
            CSize size;
            // The start rectangle still included the shadow: a window 204 wide with depth 4 gives
            // 200.
            if (MinResizeWidth < 1)
                size.cx = rectStart.Width() - nSavedDepth;
            else
                size.cx = std::max(MinResizeWidth,
                                   (int)(bRTL ? rectStart.right - pt.x : pt.x - rectStart.left) + nSavedDepth + 2 * nBorder);
            // Measured from the edge that stays put: the bottom with the gripper at the top,
            // otherwise the top.
            size.cy = std::max(MinResizeHeight, (int)(GripperAtTop ? rectStart.bottom - pt.y : pt.y - rectStart.top));
            if (size == ResizedSize)
                continue;
            ResizedSize = size;
            // With the gripper at the top, the popup's top edge follows the mouse. At the minimum
            // height it stays, or the popup would start to move.
            if (GripperAtTop && size.cy > MinResizeHeight)
                Position.y = pt.y - GripperRect.Height() - nBorder - 1;
            RecalcLayout(TRUE);
            pBar->AdjustLocations();
            // Applies the scroll bar's position again, since the range may have changed with the
            // height.
            if (ScrollBar.GetSafeHwnd() != NULL)
                ScrollBy(SB_THUMBTRACK, ScrollBar.GetScrollPos());
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
            RefreshWindowsBelow(FALSE);
            // WasResized makes later layouts keep ResizedSize.
            WasResized = bMoved = TRUE;
        }
        end = loop.GetEnd();
    }
    // A dispatched message may have closed the popup.
    if (!::IsWindow(hWnd))
        return FALSE;
    ShadowDepth = nSavedDepth;
    // However the resize ended, the popup keeps the size it reached, with its shadow made again for it.
    if (bMoved) {
        // The cached shadow images belong to the old size; without them the shadow is drawn anew.
        ShadowBitmap1.DeleteObject();
        ShadowBitmap2.DeleteObject();
        // ShadowDepth is back, so this gives the window room for the shadow again.
        RecalcLayout(TRUE);
        RefreshWindowsBelow(FALSE);
        // Done by hand because Resizing is still set and OnWindowPosChanged ignores the change.
        if (ShadowWnd->GetSafeHwnd() != NULL)
            ShadowWnd->Reposition();
        ShowWindow(SW_SHOWNOACTIVATE);
    }
    Resizing = pBar->Resizing = FALSE;
    // TRUE only when the button was released; a drag that ended otherwise keeps its size but
    // returns FALSE.
    return end == CUIXHeldButtonLoop::endReleased;
}
