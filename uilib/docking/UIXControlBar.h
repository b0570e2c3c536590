// The root of every bar that can float, dock in rows and be resized. This first cut carries the size query
// of the docking layout (its fixed size is the size its content needs), the borders around the content and
// the gripper, and whether the bar is listed in the frame's menu of bars.
//   CUIXControlBar
#pragma once
#include "UIXBaseControlBar.h"

class CUIXControlBar : public CUIXBaseControlBar
{
    DECLARE_DYNAMIC(CUIXControlBar)
public:
    CUIXControlBar();

    // The size the bar's content needs, docked vertically or horizontally.
    virtual CSize CalcSize(BOOL bVertDock);
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // TRUE: the bar is listed in the frame's menu of bars.
    virtual BOOL AppearsInControlBarsMenu() const { return TRUE; }

    // Stores the four borders from the rectangle (left, top, right, bottom).
    void SetBorders(const CRect& rectBorders, BOOL bRedraw = FALSE);
    // Shrinks the rectangle by the borders and, for a bar with a gripper that is docked, by the gripper.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // Resizes the window to its fixed layout size at once.
    virtual void AdjustSizeImmediate(BOOL bRecalcLayout = TRUE);
    virtual int GetBarGap() const;
    BOOL IsDragMode() const { return dragging; }

    int leftBorder;
    int rightBorder;
    int topBorder;
    int bottomBorder;
    // The bar itself is being dragged.
    BOOL dragging;
};
