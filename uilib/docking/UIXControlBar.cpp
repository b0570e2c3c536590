#include "UIXControlBar.h"

IMPLEMENT_DYNAMIC(CUIXControlBar, CUIXBaseControlBar)

namespace {

// Width of the gripper strip of a docked bar.
const int kGripperSize = 7;
// Room left between two bars of a dock row.
const int kBarGap = 10;

} // namespace

CUIXControlBar::CUIXControlBar() : leftBorder(6), rightBorder(6), topBorder(2), bottomBorder(2), dragging(FALSE) {}

void CUIXControlBar::SetBorders(const CRect& rectBorders, BOOL bRedraw)
{
    leftBorder = rectBorders.left;
    topBorder = rectBorders.top;
    rightBorder = rectBorders.right;
    bottomBorder = rectBorders.bottom;
    if (bRedraw && GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    rect.left += leftBorder;
    rect.top += topBorder;
    rect.right -= rightBorder;
    rect.bottom -= bottomBorder;
    if ((barStyle & CBRS_GRIPPER) == 0 || GetParentMiniFrame() != NULL)
        return;
    if (bHorz)
        rect.left += kGripperSize;
    else
        rect.top += kGripperSize;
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
