// The root of every bar that can float, dock in rows and be resized. This first cut carries the size query
// of the docking layout (its fixed size is the size its content needs), the borders around the content and
// the gripper, whether the bar is listed in the frame's menu of bars, floating it in a mini frame, joining a
// dock bar, and the geometry a dock bar row works with: the virtual rectangle (the place and full length the
// bar wants), stretching within its minimum size, the drag hot point and the group flags.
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
    // Bars in rows keep their own size: the row shrinks and grows them.
    virtual BOOL IsResizable() const override { return FALSE; }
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
    virtual BOOL IsDragMode() const { return dragging; }

    // Floats the bar in a new mini frame at the screen rectangle; TRUE without doing anything when the bar
    // already floats alone, cannot float or is no child window; FALSE when the mini frame cannot be created.
    virtual BOOL FloatBar(CRect rectFloat, int nDockMethod, BOOL bShow = TRUE) override;
    virtual CUIXMiniFrameWnd* CreateMiniFrame(CRect rectFloat) override;
    // Makes the dock bar the bar's parent and takes its side.
    virtual void AttachToDockBar(CUIXDockBar* pDockBar, int nDockMethod);
    // FALSE for a bar that keeps its dock row to itself.
    virtual BOOL DoesAllowSiblingBars() const { return TRUE; }
    virtual void GetMinSize(CSize& size) const { size = CSize(1, 1); }

    // The virtual rectangle: from the window rectangle with the fixed layout size (or the given size).
    void UpdateVirtualRect();
    void UpdateVirtualRect(CSize sizeNew);
    void OffsetVirtualRect(int dx, int dy);
    // The virtual rectangle in screen coordinates.
    void GetVirtualRect(CRect& rect) const;
    // How much longer the bar may grow (up to its virtual length) and how much shorter it may get.
    int GetAvailableExpandSize() const;
    int GetAvailableStretchSize() const;
    // Moves the end edge along the bar by the offset, limited by the two sizes above; the offset applied.
    virtual int StretchBy(int nOffset, HDWP hdwp = NULL);
    virtual void OnBeforeStretch(int& /*nOffset*/) {}
    virtual void OnAfterStretch(int /*nOffset*/) {}
    // The cursor in the bar's client coordinates when a drag began.
    CPoint GetDragHotPoint() const { return dragHotPoint; }
    void SetDragHotPoint(CPoint point) { dragHotPoint = point; }
    // Where the bar was docked last: its row index and its rectangle in dock-bar client coordinates.
    int GetRecentRowIndex() const { return recentRowIndex; }
    void SetRecentRowIndex(int nIndex) { recentRowIndex = nIndex; }
    CRect GetRecentDockedRect() const { return recentDockedRect; }
    void SetRecentDockedRect(const CRect& rect) { recentDockedRect = rect; }
    BOOL IsFirstInGroup() const { return firstInGroup; }
    BOOL IsLastInGroup() const { return lastInGroup; }
    BOOL IsActiveInGroup() const { return activeInGroup; }
    void SetFirstInGroup(BOOL bFirst) { firstInGroup = bFirst; }
    void SetLastInGroup(BOOL bLast) { lastInGroup = bLast; }
    virtual void SetActiveInGroup(BOOL bActive) { activeInGroup = bActive; }

    int leftBorder;
    int rightBorder;
    int topBorder;
    int bottomBorder;
    // The non-client area shows the parent's background instead of border and bar background.
    BOOL transparent;
    // The bar itself is being dragged.
    BOOL dragging;

protected:
    // Parent client coordinates.
    CRect virtualRect;
    CPoint dragHotPoint;
    BOOL firstInGroup;
    BOOL lastInGroup;
    BOOL activeInGroup;
    int recentRowIndex;
    CRect recentDockedRect;

private:
    int BarLength(const CRect& rect) const { return IsHorizontal() ? rect.Width() : rect.Height(); }
};
