// Column headers dragged with the real mouse: a press and release sorts, a drop on the header moves the column,
// a drop in the group-by box groups by it, a drop elsewhere hides it when the grid allows, a drop on itself does
// nothing.
#include "input_testing.h"

namespace {

class ColumnDrag : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        MakeGrid(3, 4);
    }
    void TearDown() override
    {
        RealButton(FALSE);
        RealMouseAt(CPoint(5, 5));
        InputTest::TearDown();
    }
    CRect HeaderCell(int nColumn)
    {
        CRect rect;
        grid.GetColumnsInfo().GetColumnRect(nColumn, rect);
        return rect;
    }
    // Press at the start, move there through a point past the drag threshold, release at the end.
    void Drag(CPoint ptFrom, CPoint ptTo)
    {
        RealMoveTo(&grid, ptFrom);
        RealButton(TRUE);
        RealMoveTo(&grid, CPoint(ptFrom.x + 15, ptFrom.y + 12));
        RealMoveTo(&grid, CPoint((ptFrom.x + ptTo.x) / 2, (ptFrom.y + ptTo.y) / 2));
        RealMoveTo(&grid, ptTo);
        RealButton(FALSE);
        Pump();
    }
    int Position(int nColumn) { return grid.GetColumnsInfo().IndexToOrder(nColumn); }
};

TEST_F(ColumnDrag, APressAndReleaseSorts)
{
    const CPoint point = HeaderCell(1).CenterPoint();
    RealMoveTo(&grid, point);
    RealButton(TRUE);
    EXPECT_EQ(1, grid.draggedColumn);
    EXPECT_EQ(0, grid.GetColumnsInfo().GetColumnState(1));
    RealButton(FALSE);
    Pump();
    EXPECT_EQ(-1, grid.draggedColumn);
    EXPECT_EQ(1, grid.GetColumnsInfo().GetColumnState(1));
    EXPECT_EQ(1, owner.Count(UIXM_GRID_COLUMN_CLICK));
    EXPECT_EQ((HWND)NULL, ::GetCapture());

    // Without sorting by a click, a click makes the column current (another one: the same place twice would be a
    // double click).
    grid.headerClickFlags &= ~4u;
    RealMoveTo(&grid, HeaderCell(2).CenterPoint());
    RealButton(TRUE);
    RealButton(FALSE);
    Pump();
    EXPECT_EQ(2, owner.Count(UIXM_GRID_COLUMN_CLICK));
    EXPECT_EQ(0, grid.GetColumnsInfo().GetColumnState(2));
    EXPECT_EQ(2, grid.GetCurSel().m_nColumn);
}

// A quick click: its release waits in the queue behind the press while the press is handled.
TEST_F(ColumnDrag, APressAndReleasePostedInOneGoSorts)
{
    const CPoint point = HeaderCell(1).CenterPoint();
    RealMoveTo(&grid, point);
    grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    Pump();
    EXPECT_EQ(-1, grid.draggedColumn);
    EXPECT_EQ(1, grid.GetColumnsInfo().GetColumnState(1));
    EXPECT_EQ(1, owner.Count(UIXM_GRID_COLUMN_CLICK));
    EXPECT_EQ((HWND)NULL, ::GetCapture());
}

TEST_F(ColumnDrag, ColumnZeroDroppedOnTheRightHalfOfColumnTwoLandsAfterIt)
{
    const CRect rectTarget = HeaderCell(2);
    Drag(HeaderCell(0).CenterPoint(), CPoint(rectTarget.right - 5, rectTarget.CenterPoint().y));
    EXPECT_EQ(0, Position(1));
    EXPECT_EQ(1, Position(2));
    EXPECT_EQ(2, Position(0));
    EXPECT_EQ(0, grid.GetColumnsInfo().GetColumnState(0));
    EXPECT_EQ(0, owner.Count(UIXM_GRID_COLUMN_CLICK));
    // The cells follow their column.
    EXPECT_EQ(CString(_T("r0c0")), grid.GetRow(0)->ItemAt(0)->FormatValue());
    EXPECT_EQ((HWND)NULL, ::GetCapture());
}

TEST_F(ColumnDrag, DroppedIntoTheGroupByBoxItGroups)
{
    grid.groupByBoxShown = TRUE;
    grid.AdjustLayout();
    CRect rectClient;
    grid.GetClientRect(rectClient);
    const CRect rectCell = HeaderCell(1);
    ASSERT_GT(rectCell.top, rectClient.top + 20);
    Drag(rectCell.CenterPoint(), CPoint(rectClient.left + 40, rectClient.top + 12));
    EXPECT_TRUE(grid.IsGrouped());
    EXPECT_EQ(0, grid.GetColumnsInfo().GetGroupColumnPos(1));
    EXPECT_TRUE(grid.GetColumnsInfo().GetColumnVisible(1));
}

TEST_F(ColumnDrag, DroppedOutsideItHidesOnlyWithTheRemoveFlag)
{
    const CPoint ptRows = grid.GetListArea().CenterPoint();
    grid.headerClickFlags &= ~2u;
    Drag(HeaderCell(2).CenterPoint(), ptRows);
    EXPECT_TRUE(grid.GetColumnsInfo().GetColumnVisible(2));
    EXPECT_EQ(2, Position(2));

    // Another column: a press where the last one was would be a double click.
    grid.headerClickFlags |= 2u;
    Drag(HeaderCell(0).CenterPoint(), ptRows);
    EXPECT_FALSE(grid.GetColumnsInfo().GetColumnVisible(0));
    EXPECT_EQ(2, grid.GetColumnsInfo().GetColumnCount(TRUE));
}

TEST_F(ColumnDrag, DroppedOntoItselfNothingHappens)
{
    const CPoint point = HeaderCell(1).CenterPoint();
    Drag(point, point);
    EXPECT_EQ(0, Position(0));
    EXPECT_EQ(1, Position(1));
    EXPECT_EQ(2, Position(2));
    EXPECT_EQ(0, grid.GetColumnsInfo().GetColumnState(1));
    EXPECT_EQ(0, owner.Count(UIXM_GRID_COLUMN_CLICK));
}

} // namespace
