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

    // Stores the four borders and whether the non-client area shows the parent's background.
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0, BOOL bTransparent = FALSE);
    void SetBorders(LPCRECT lpRect, BOOL bTransparent = FALSE);
    // Shrinks the rectangle by the border lines of a docked bar, the borders (turned with a vertical bar) and,
    // for a bar with a gripper that does not float, by the gripper.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // Resizes the window to its fixed layout size at once.
    virtual void AdjustSizeImmediate(BOOL bRecalcLayout = TRUE);
    virtual int GetBarGap() const;
    BOOL IsDragMode() const { return dragging; }

    int leftBorder;
    int rightBorder;
    int topBorder;
    int bottomBorder;
    // The non-client area shows the parent's background instead of border and bar background.
    BOOL transparent;
    // The bar itself is being dragged.
    BOOL dragging;
};
