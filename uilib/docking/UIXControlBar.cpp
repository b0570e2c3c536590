/*
 * Works out the room inside a bar, moves the bar between dock bar and mini frame, and resizes it
 * within a dock row. The alignment bits in barStyle decide which axis the geometry uses;
 * AttachToDockBar copies them from the dock bar, and FloatBar sets them to top. The virtual
 * rectangle, kept in the parent's client coordinates, records the size a bar may grow back to,
 * while its window may be smaller. StretchBy changes the window between the minimum size and that
 * rectangle.
 */
#include "UIXControlBar.h"

#include "UIXDockBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXControlBar, CUIXBaseControlBar)

namespace {

// Width of the gripper strip of a docked bar.
const int kGripperSize = 7;
// Room left between two bars of a dock row.
const int kBarGap = 10;

} // namespace

CUIXControlBar::CUIXControlBar()
    : leftBorder(6), rightBorder(6), topBorder(2), bottomBorder(2), transparent(FALSE), dragging(FALSE),
      virtualRect(0, 0, 0, 0), dragHotPoint(0, 0), firstInGroup(TRUE), lastInGroup(TRUE), activeInGroup(TRUE),
      recentRowIndex(0), recentDockedRect(0, 0, 0, 0)
{
}

void CUIXControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom, BOOL bTransparent)
{
    leftBorder = cxLeft;
    topBorder = cyTop;
    rightBorder = cxRight;
    bottomBorder = cyBottom;
    transparent = bTransparent;
}

void CUIXControlBar::SetBorders(LPCRECT lpRect, BOOL bTransparent)
{
    // The rectangle is only a carrier for four border widths, not a position.
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, bTransparent);
}

// Shrinks the rectangle to the part left for content. With the default borders, a docked
// horizontal bar of (0, 0, 200, 30) with all four border lines and a gripper, laid out left to
// right, first becomes (1, 1, 199, 29), then (7, 3, 193, 27), and the gripper moves the left edge
// to 14.
void CUIXControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    // A docked bar draws a one-pixel line on each side its CBRS_BORDER_ bits name.
    if (!IsFloating()) {
        if (barStyle & CBRS_BORDER_LEFT)
            rect.left++;
        if (barStyle & CBRS_BORDER_TOP)
            rect.top++;
        if (barStyle & CBRS_BORDER_RIGHT)
            rect.right--;
        if (barStyle & CBRS_BORDER_BOTTOM)
            rect.bottom--;
    }
    // The masked comparison holds only when CBRS_GRIPPER is set and CBRS_FLOATING is clear, so a
    // floating bar gives no room to a gripper.
    const BOOL bGripper = (barStyle & (CBRS_GRIPPER | CBRS_FLOATING)) == CBRS_GRIPPER && !IsFloating();
    if (bHorz) {
        rect.left += leftBorder;
        rect.top += topBorder;
        rect.right -= rightBorder;
        rect.bottom -= bottomBorder;
        if (bGripper && GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL))
            rect.right -= kGripperSize;
        else if (bGripper)
            rect.left += kGripperSize;
    } else {
        // The borders turn with the bar.
        rect.left += topBorder;
        rect.top += leftBorder;
        rect.right -= bottomBorder;
        rect.bottom -= rightBorder;
        if (bGripper)
            rect.top += kGripperSize;
    }
}

void CUIXControlBar::AdjustSizeImmediate(BOOL bRecalcLayout)
{
    if (GetSafeHwnd() == NULL)
        return;
    // Both calls are virtual in effect: a derived bar's CalcSize decides the size through
    // CalcFixedLayout. The position stays as it is.
    CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (bRecalcLayout)
        AdjustLayout();
}

int CUIXControlBar::GetBarGap() const
{
    return kBarGap;
}

CSize CUIXControlBar::CalcSize(BOOL /*bVertDock*/)
{
    CRect rect;
    if (GetSafeHwnd() != NULL)
        GetClientRect(rect);
    return rect.Size();
}

CSize CUIXControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    // The flag is turned round, because CalcSize asks whether the bar is docked vertically. A bar
    // that computes its own size needs to override only CalcSize.
    return CalcSize(!bHorz);
}

CUIXMiniFrameWnd* CUIXControlBar::CreateMiniFrame(CRect rectFloat)
{
    CWnd* pParentFrame = FindParentFrameAcrossMiniFrames(this);
    if (pParentFrame == NULL)
        return NULL;
    CUIXMiniFrameWnd* pMiniFrame = new CUIXMiniFrameWnd;
    // The dock manager is looked up from the dock site frame here, not taken from the bar's own
    // member as the base does.
    pMiniFrame->SetDockManager(CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd()));
    if (!pMiniFrame->CreateEx(0, NULL, WS_POPUP, rectFloat, pParentFrame)) {
        // A window that was made deletes its object with it; one that was not is deleted here.
        if (pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->DestroyWindow();
        else
            delete pMiniFrame;
        return NULL;
    }
    return pMiniFrame;
}

// Works like the base version, but also takes the bar out of its dock bar, and leaves the layout
// of the mini frame to SizeToBarLayout, which runs only when bShow is set.
BOOL CUIXControlBar::FloatBar(CRect rectFloat, int /*nDockMethod*/, BOOL bShow)
{
    if (!IsDocked() || !CanFloat() || (GetStyle() & WS_CHILD) == 0)
        return TRUE;
    CRect rectOld;
    GetWindowRect(rectOld);
    CWnd* pOldParent = GetParent();
    pOldParent->ScreenToClient(rectOld);

    CRect rectMargins(16, 16, 16, 16);
    g_uixGlobalUtils.AdjustRectToWorkArea(rectFloat, &rectMargins);
    CUIXMiniFrameWnd* pMiniFrame = CreateMiniFrame(rectFloat);
    if (pMiniFrame == NULL)
        return FALSE;
    // The bar leaves its dock bar and the frame's layout and lies in the mini frame from now on.
    if (parentDockBar != NULL)
        parentDockBar->RemoveControlBar(this, NULL);
    // The bar sits in no dock bar until AttachToDockBar sets this again.
    parentDockBar = NULL;
    RemoveFromDockSite(this, FALSE, FALSE, FALSE, NULL);
    SetParent(pMiniFrame);
    pMiniFrame->AddControlBar(this);
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    SetCurrentAlignment(CBRS_ALIGN_TOP);
    barStyle |= CBRS_FLOATING;
    if (!bShow)
        return TRUE;
    pMiniFrame->SizeToBarLayout();
    pMiniFrame->ShowWindow(SW_SHOWNA);
    pOldParent->RedrawWindow(rectOld, NULL,
                             RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                                 RDW_FRAME);
    return TRUE;
}

void CUIXControlBar::AttachToDockBar(CUIXDockBar* pDockBar, int /*nDockMethod*/)
{
    if (pDockBar == NULL)
        return;
    if (GetParent() != pDockBar)
        SetParent(pDockBar);
    parentDockBar = pDockBar;
    // Sets all four border bits and clears the floating bit, so CalcInsideRect again allows for
    // the lines and, with CBRS_GRIPPER, for the gripper.
    barStyle = (barStyle | CBRS_BORDER_ANY) & ~CBRS_FLOATING;
    SetCurrentAlignment(pDockBar->GetCurrentAlignment());
}

//////////////////////////////////////////////////////////////////////////////
// Geometry

void CUIXControlBar::UpdateVirtualRect()
{
    UpdateVirtualRect(CalcFixedLayout(FALSE, IsHorizontal()));
}

// Joins the window's present top left corner with the given size. With the window at screen 300,
// 200, the parent's client origin at 100, 150 and a size of 120 x 26, the result is (200, 50, 320,
// 76). The window itself is not moved.
void CUIXControlBar::UpdateVirtualRect(CSize sizeNew)
{
    CRect rect;
    GetWindowRect(rect);
    rect = CRect(rect.TopLeft(), sizeNew);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    virtualRect = rect;
}

void CUIXControlBar::OffsetVirtualRect(int dx, int dy)
{
    CWnd* pParent = GetParent();
    // Under a right-to-left parent a horizontal offset counts the other way, so its sign is turned
    // for horizontal bars.
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) && IsHorizontal())
        dx = -dx;
    virtualRect.OffsetRect(dx, dy);
}

void CUIXControlBar::GetVirtualRect(CRect& rect) const
{
    // Callers get screen coordinates, although the member is kept relative to the parent.
    rect = virtualRect;
    if (CWnd* pParent = GetParent())
        pParent->ClientToScreen(rect);
}

int CUIXControlBar::GetAvailableExpandSize() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A virtual length of 200 against a window of 150 leaves 50 to grow; a virtual length of 120
    // gives 0, never a negative amount.
    int nMore = BarLength(virtualRect) - BarLength(rectWindow);
    return nMore > 0 ? nMore : 0;
}

int CUIXControlBar::GetAvailableStretchSize() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    // What the bar can give up before it reaches its minimum: a length of 150 with a minimum of 40
    // gives 110.
    return BarLength(rectWindow) - (IsHorizontal() ? sizeMin.cx : sizeMin.cy);
}

// A negative offset shrinks the bar and a positive one widens it. Asked for -130 with 110 to spare
// it applies -110; asked for 80 with room for 50 it applies 50. The return value is what was
// really applied, so the caller can tell how much is left over.
int CUIXControlBar::StretchBy(int nOffset, HDWP /*hdwp*/)
{
    int nApplied = nOffset;
    if (nOffset <= 0) {
        int nAvailable = GetAvailableStretchSize();
        if (nAvailable < -nOffset)
            nApplied = -nAvailable;
    } else {
        int nAvailable = GetAvailableExpandSize();
        nApplied = nAvailable == 0 ? 0 : std::min(nOffset, nAvailable);
    }
    CRect rect;
    GetWindowRect(rect);
    // Only the right or bottom edge moves; the top left corner stays put.
    if (IsHorizontal())
        rect.right += nApplied;
    else
        rect.bottom += nApplied;
    // Called even when nothing is applied, whereas OnAfterStretch follows only a real move.
    OnBeforeStretch(nApplied);
    if (nApplied != 0) {
        // GetWindowRect gave screen coordinates, but MoveBar expects the parent's.
        if (CWnd* pParent = GetParent())
            pParent->ScreenToClient(rect);
        MoveBar(rect, TRUE, NULL);
        OnAfterStretch(nApplied);
    }
    return nApplied;
}
