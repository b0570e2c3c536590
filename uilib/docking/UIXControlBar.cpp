#include "UIXControlBar.h"

IMPLEMENT_DYNAMIC(CUIXControlBar, CUIXBaseControlBar)

namespace {

// Width of the gripper strip of a docked bar.
const int kGripperSize = 7;
// Room left between two bars of a dock row.
const int kBarGap = 10;

} // namespace

CUIXControlBar::CUIXControlBar()
    : leftBorder(6), rightBorder(6), topBorder(2), bottomBorder(2), transparent(FALSE), dragging(FALSE)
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
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, bTransparent);
}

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
    return CalcSize(!bHorz);
}
