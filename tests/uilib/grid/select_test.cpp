// The selection through SetCurSel's flag words (repeats, Ctrl and Shift clicks, toggling, whole rows, select
// all, an empty grid), what the owner hears of it, merged areas taken whole; and scrolling by real WM_VSCROLL,
// WM_HSCROLL and WM_MOUSEWHEEL messages, Ctrl+wheel zoom and EnsureVisible.
#include "grid_testing.h"

#include "GridMergedCells.h"

#include <vector>

namespace {

// The mouse's flag words.
const DWORD kClick = UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE;    // 0x00A0
const DWORD kShiftClick = UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_MOUSE; // 0x0120
// The mouse words share 0x0020, the action source; the remaining bits tell what to do with the
// cell.
const DWORD kCtrlClick = UIX_GRID_SEL_ADD | UIX_GRID_SEL_MOUSE;     // 0x0220
const DWORD kToggleClick = kCtrlClick | UIX_GRID_SEL_TOGGLE;        // 0x0620

// Mind the argument order in these tests: a cell id is (row, column), but a range is (left column,
// top row, right column, bottom row). Cells (1, 1) to (2, 3) are therefore the range (1, 1, 3, 2).
class GridSelection : public GridTest
{
protected:
    // Rows are added without a layout of their own; the single AdjustLayout at the end gives every
    // cell its place.
    void MakeGrid(int nColumns, int nRows)
    {
        CreateGrid(CRect(0, 0, 400, 280));
        for (int i = 0; i < nColumns; i++)
            AddColumns({60});
        for (int i = 0; i < nRows; i++)
            grid.AddRow(grid.CreateRow(nColumns), FALSE);
        grid.AdjustLayout();
    }
    // Collects the ranges in the grid's own order until GetSelection refuses the index. Several
    // tests compare that order, so it must not be sorted here.
    std::vector<CUIXGridRange> Ranges() const
    {
        std::vector<CUIXGridRange> ranges;
        CUIXGridRange range;
        for (int i = 0; grid.GetSelection(i, range); i++)
            ranges.push_back(range);
        return ranges;
    }
};

TEST_F(GridSelection, FlagWordsAnswerAsTheSelectionChanges)
{
    MakeGrid(4, 5);
    // Taken as a base, so that anything the owner heard while the grid was built does not count.
    const int nHeardBefore = owner.Count(UIXM_GRID_SEL_CHANGED);
    struct Step { CUIXGridCellId cell; DWORD flags; BOOL answer; size_t ranges; };
    // The steps run on one grid and each starts from the selection the previous one left, so they
    // cannot be reordered or dropped singly.
    const Step steps[] = {
        {{1, 1}, kClick, TRUE, 1},
        // The same plain click again replaces the selection again.
        {{1, 1}, kClick, TRUE, 1},
        // The selection end with an operation bit alone changes nothing.
        {{1, 1}, UIX_GRID_SEL_REPLACE, FALSE, 1},
        // An action source without an operation.
        {{2, 2}, UIX_GRID_SEL_MOUSE, FALSE, 1},
        // Neither an action source nor a continuation.
        {{2, 2}, UIX_GRID_SEL_EXTEND, FALSE, 1},
        {{3, 0}, kCtrlClick, TRUE, 2},
        // Ctrl+click on a one-cell range of its own adds no second one.
        {{1, 1}, kCtrlClick, TRUE, 2},
        {{2, 3}, UIX_GRID_SEL_CONTINUE, TRUE, 2},
    };
    for (const Step& step : steps) {
        // The flags are printed in hex on a failure, to tell which step it was.
        EXPECT_EQ(grid.SetCurSel(step.cell, step.flags), step.answer) << std::hex << step.flags;
        EXPECT_EQ(Ranges().size(), step.ranges) << std::hex << step.flags;
    }
    // The Ctrl+click on the existing range still made its cell active and told the owner.
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(1, 1));
    // The continuation stretched from the active cell (1, 1) to (2, 3), giving columns 1 to 3 and
    // rows 1 to 2. It moved the range's end and left the active cell where it was.
    EXPECT_EQ(Ranges()[1], CUIXGridRange(1, 1, 3, 2));
    // One notice for each step that answered TRUE: the two plain clicks, the two Ctrl+clicks and
    // the continuation. The three refused steps tell the owner nothing.
    EXPECT_EQ(owner.Count(UIXM_GRID_SEL_CHANGED) - nHeardBefore, 5);
    EXPECT_EQ(owner.Last(UIXM_GRID_SEL_CHANGED)->lParam, (LPARAM)&grid);
    EXPECT_EQ(owner.Last(UIXM_GRID_SEL_CHANGED)->wParam, 0u);
}

TEST_F(GridSelection, ShiftClickSpansTheDisplayOrder)
{
    MakeGrid(4, 5);
    // Shown as 3, 2, 1, 0.
    CUIXGridColumnsInfo& info = grid.GetColumnsInfo();
    // Each call moves one column: 0 1 2 3 becomes 1 2 3 0, then 2 3 1 0, then 3 2 1 0.
    ASSERT_TRUE(info.SetColumnPos(0, 3));
    ASSERT_TRUE(info.SetColumnPos(1, 2));
    ASSERT_TRUE(info.SetColumnPos(2, 1));
    grid.AdjustLayout();
    grid.SetCurSel(CUIXGridCellId(0, 1), kClick);
    // The first click is in column 1, shown at position 2, and the second in column 3, shown at
    // position 0. The span covers positions 0 to 2, that is columns 3, 2 and 1, and leaves out
    // column 0 at position 3.
    grid.SetCurSel(CUIXGridCellId(2, 3), kShiftClick);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(0, 1));
    // Row 1 was never clicked; it is selected because it lies between rows 0 and 2.
    for (int nColumn = 0; nColumn < 4; nColumn++)
        EXPECT_EQ(grid.IsCellSelected(CUIXGridCellId(1, nColumn)), nColumn != 0) << nColumn;
    EXPECT_FALSE(grid.IsCellSelected(CUIXGridCellId(3, 2)));
    // The item's own flag must agree with the answer the grid gives for the cell.
    EXPECT_TRUE(grid.GetRow(2)->ItemAt(2)->IsSelected());
    EXPECT_FALSE(grid.GetRow(2)->ItemAt(0)->IsSelected());
}

TEST_F(GridSelection, TogglingTheMiddleOfThreeByThreeLeavesFourRanges)
{
    MakeGrid(3, 3);
    grid.SetCurSel(CUIXGridCellId(0, 0), kClick);
    grid.SetCurSel(CUIXGridCellId(2, 2), kShiftClick);
    ASSERT_EQ(Ranges().size(), 1u);
    // The range of columns and rows 0 to 2 is split around its middle cell into four full-length
    // strips. They overlap in the corners, so cell (0, 0) lies in both the left and the upper
    // strip, but none holds (1, 1).
    EXPECT_TRUE(grid.SetCurSel(CUIXGridCellId(1, 1), kToggleClick));
    // Below, right, left, above: each inserted right after the old range.
    const std::vector<CUIXGridRange> expected = {
        CUIXGridRange(0, 2, 2, 2), CUIXGridRange(2, 0, 2, 2), CUIXGridRange(0, 0, 0, 2), CUIXGridRange(0, 0, 2, 0)};
    // The order counts too. Since each strip goes in directly behind the old range, the one
    // inserted last, below, comes first in the list.
    EXPECT_EQ(Ranges(), expected);
    EXPECT_FALSE(grid.IsCellSelected(CUIXGridCellId(1, 1)));
    EXPECT_FALSE(grid.GetRow(1)->ItemAt(1)->IsSelected());
    EXPECT_TRUE(grid.GetRow(1)->ItemAt(0)->IsSelected());
}

TEST_F(GridSelection, WholeRowsSelectAllAcrossAndKeepsTheActiveCell)
{
    MakeGrid(3, 4);
    // With this set, a click on cell (1, 1) widens to all three columns of row 1.
    grid.wholeRowSelection = TRUE;
    grid.SetCurSel(CUIXGridCellId(1, 1), kClick);
    EXPECT_EQ(Ranges(), std::vector<CUIXGridRange>{CUIXGridRange(0, 1, 2, 1)});
    // Off again, so that the next click selects a single cell and the growth that follows is due
    // to select all alone.
    grid.wholeRowSelection = FALSE;

    grid.SetCurSel(CUIXGridCellId(2, 1), kClick);
    // Ctrl+A.
    EXPECT_TRUE(grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_ALL));
    // The cell passed with the flag is (0, 0), yet the active cell stays at row 2, column 1.
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(2, 1));
    EXPECT_EQ(Ranges(), std::vector<CUIXGridRange>{CUIXGridRange(0, 0, 2, 3)});
    EXPECT_TRUE(grid.IsAllSelected());
}

TEST_F(GridSelection, AnEmptyGridStillTellsItsOwner)
{
    CreateGrid();
    AddColumns({60, 60});
    const int nHeardBefore = owner.Count(UIXM_GRID_SEL_CHANGED);
    // Answers TRUE although there is no cell to select; the active cell (-1, -1) stands for none.
    EXPECT_TRUE(grid.SetCurSel(CUIXGridCellId(0, 0), kClick));
    EXPECT_TRUE(Ranges().empty());
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(-1, -1));
    EXPECT_EQ(owner.Count(UIXM_GRID_SEL_CHANGED) - nHeardBefore, 1);
}

TEST_F(GridSelection, TheOwnerHearsOfEveryRangeBeforeAndAfter)
{
    MakeGrid(3, 3);
    grid.SetCurSel(CUIXGridCellId(0, 0), kClick);
    // Drops the notices of the first click, so the four counted below belong to the Shift+click.
    owner.selNotifies.clear();
    grid.SetCurSel(CUIXGridCellId(2, 1), kShiftClick);
    // The last range unselected, then the rebuilt one selected, each announced before (-100) and after (-101).
    ASSERT_EQ(owner.selNotifies.size(), 4u);
    const GridOwner::SelNotify& unselect = owner.selNotifies[0];
    EXPECT_EQ(unselect.code, -100);
    EXPECT_EQ(unselect.first, CUIXGridCellId(0, 0));
    EXPECT_FALSE(unselect.select);
    EXPECT_EQ(owner.selNotifies[1].code, -101);
    // The entries run: before unselecting, after unselecting, before selecting, after selecting.
    // Index 3 is thus the last word on the new range, from cell (0, 0) to row 2, column 1.
    const GridOwner::SelNotify& select = owner.selNotifies[3];
    EXPECT_EQ(select.code, -101);
    EXPECT_EQ(select.first, CUIXGridCellId(0, 0));
    EXPECT_EQ(select.last, CUIXGridCellId(2, 1));
    EXPECT_TRUE(select.select);
}

TEST_F(GridSelection, MergedAreasAreSelectedWhole)
{
    MakeGrid(4, 5);
    // One area object stands for columns 1 to 2 and rows 1 to 2, and each of the four cells it
    // covers is pointed at it.
    auto* pMerged = new GridMergedCells(CUIXGridRange(1, 1, 2, 2));
    for (int r = 1; r <= 2; r++)
        for (int c = 1; c <= 2; c++)
            grid.GetRow(r)->ItemAt(c)->SetMergedCells(pMerged);
    // The clicked cell is the area's lower right one, so the selection has to grow upwards and to
    // the left.
    grid.SetCurSel(CUIXGridCellId(2, 2), kClick);
    EXPECT_EQ(Ranges(), std::vector<CUIXGridRange>{CUIXGridRange(1, 1, 2, 2)});
    for (int r = 1; r <= 2; r++)
        for (int c = 1; c <= 2; c++)
            EXPECT_TRUE(grid.GetRow(r)->ItemAt(c)->IsSelected());

    // A range cutting two overlapping areas grows until it covers both.
    auto* pOther = new GridMergedCells(CUIXGridRange(2, 3, 3, 4));
    for (int r = 3; r <= 4; r++)
        for (int c = 2; c <= 3; c++)
            grid.GetRow(r)->ItemAt(c)->SetMergedCells(pOther);
    // Columns 0 to 2, rows 2 to 3. The first area pulls the top up from row 2 to row 1; the
    // second, columns 2 to 3 and rows 3 to 4, pushes the right edge to 3 and the bottom to 4. The
    // result is (0, 1, 3, 4).
    CUIXGridRange range(0, 2, 2, 3);
    EXPECT_TRUE(grid.ExtendRangeToMergedCells(range));
    EXPECT_EQ(range, CUIXGridRange(0, 1, 3, 4));
    // A range with a negative member is refused.
    CUIXGridRange negative(-1, 0, 2, 2);
    EXPECT_FALSE(grid.ExtendRangeToMergedCells(negative));
    // Walks the box around both areas, rows 1 to 4 and columns 1 to 3, so that every merged cell
    // lets go of its area before the test ends.
    for (int r = 1; r <= 4; r++)
        for (int c = 1; c <= 3; c++)
            grid.GetRow(r)->ItemAt(c)->SetMergedCells(NULL);
}

TEST(GridRange, ANegativeMemberCoversNothing)
{
    EXPECT_TRUE(CUIXGridRange(-1, 0, 3, 3).IsEmpty());
    EXPECT_TRUE(CUIXGridRange(0, 0, 3, -2).IsEmpty());
    // Both ends are inclusive, so four zeros mean the single cell in the first row and column.
    EXPECT_FALSE(CUIXGridRange(0, 0, 0, 0).IsEmpty());
}

//////////////////////////////////////////////////////////////////////////////
// Scrolling

class GridScrolling : public GridTest
{
protected:
    // Three columns of 120 make 360 in a window 300 wide, so there is something to scroll sideways
    // as well; the row count decides about the vertical direction.
    void MakeGrid(int nRows)
    {
        CreateGrid(CRect(0, 0, 300, 200));
        AddColumns({120, 120, 120});
        for (int i = 0; i < nRows; i++)
            grid.AddRow(TextRow(grid, {L"a", L"b", L"c"}), FALSE);
        grid.AdjustLayout();
    }
    // The handle in LPARAM marks the message as coming from a scroll bar control; zero would mean
    // a window's own standard bar.
    void VScroll(UINT nCode) { grid.SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), (LPARAM)grid.vertScrollBar.GetSafeHwnd()); }
    void HScroll(UINT nCode) { grid.SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0), (LPARAM)grid.horzScrollBar.GetSafeHwnd()); }
    // The wheel message carries screen coordinates, hence the window rectangle. The delta goes in
    // the high word and the keys in the low one; a negative delta scrolls down.
    LRESULT Wheel(short nDelta, UINT nKeys = 0)
    {
        CRect rect;
        grid.GetWindowRect(rect);
        return grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nKeys, nDelta),
                                MAKELPARAM(rect.left + 50, rect.top + 50));
    }
    int FirstRowTop() { return grid.GetRow(0)->GetRect().top; }
};

TEST_F(GridScrolling, ScrollMessagesMoveTheRowsByLinesAndPages)
{
    MakeGrid(100);
    const int nRow = grid.GetRowHeight();
    const int nTop = FirstRowTop();
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL};
    grid.vertScrollBar.GetScrollInfo(&si, SIF_ALL);
    // The range is in pixels, not in rows.
    EXPECT_EQ(si.nMax, 100 * nRow);
    EXPECT_EQ((int)si.nPage, grid.vertPage);
    EXPECT_GT(grid.vertPage, 0);

    // Each position follows from the one before. With a row of 20 and a page of 180 they would be
    // 20, 200, 180, 2000 - 180 + 1 = 1821, 1821 again and 0. The +1 is there because a scroll
    // bar's range includes nMax, and the second line down shows the stop at the end.
    struct Step { UINT code; int position; } steps[] = {
        {SB_LINEDOWN, nRow}, {SB_PAGEDOWN, nRow + grid.vertPage}, {SB_LINEUP, grid.vertPage},
        {SB_BOTTOM, 100 * nRow - grid.vertPage + 1}, {SB_LINEDOWN, 100 * nRow - grid.vertPage + 1}, {SB_TOP, 0}};
    for (const Step& step : steps) {
        VScroll(step.code);
        EXPECT_EQ(grid.vertOffset, step.position) << step.code;
        EXPECT_EQ(grid.vertScrollBar.GetScrollPos(), step.position) << step.code;
        EXPECT_EQ(FirstRowTop(), nTop - step.position) << step.code;
    }
    const int nLeft = grid.GetRow(0)->ItemAt(1)->cellRect.left;
    HScroll(SB_LINERIGHT);
    // A sideways line step is the base row height, and the cells move left by the same amount.
    EXPECT_EQ(grid.horzOffset, grid.baseRowHeight);
    EXPECT_EQ(grid.GetRow(0)->ItemAt(1)->cellRect.left, nLeft - grid.baseRowHeight);
    HScroll(SB_RIGHT);
    EXPECT_EQ(grid.horzOffset, grid.horzTotal - grid.horzPage + 1);
    HScroll(SB_LEFT);
    EXPECT_EQ(grid.horzOffset, 0);
}

// Sets the wheel's lines per notch for the test's lifetime.
class ScopedWheelLines
{
public:
    explicit ScopedWheelLines(UINT nLines)
    {
        ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &m_nOld, 0);
        ::SystemParametersInfo(SPI_SETWHEELSCROLLLINES, nLines, NULL, 0);
    }
    // The setting is system-wide and outlives the process's test, so the saved value must be put
    // back.
    ~ScopedWheelLines() { ::SystemParametersInfo(SPI_SETWHEELSCROLLLINES, m_nOld, NULL, 0); }

private:
    // Stands in if the setting cannot be read.
    UINT m_nOld = 3;
};

TEST_F(GridScrolling, TouchPadDeltasAddUpToWholeLines)
{
    MakeGrid(100);
    // Fixes the lines per notch, so the machine's own mouse settings do not change the result.
    ScopedWheelLines lines(1);
    const int nRow = grid.GetRowHeight();
    // One line a notch, and deltas of 40: a line every third message.
    const int expected[] = {0, 0, 1, 1, 1, 2};
    for (int i = 0; i < 6; i++) {
        EXPECT_TRUE(Wheel(-40));
        EXPECT_EQ(grid.vertOffset, expected[i] * nRow) << i;
    }
    // Turning back drops what was left over.
    Wheel(120);
    // A whole notch back takes one line off the two reached.
    EXPECT_EQ(grid.vertOffset, nRow);
}

TEST_F(GridScrolling, PageScrollingWheelsAndGridsThatFit)
{
    MakeGrid(100);
    {
        // The inner block restores the wheel setting before the second half of the test.
        ScopedWheelLines lines(WHEEL_PAGESCROLL);
        Wheel(-120);
        EXPECT_EQ(grid.vertOffset, grid.vertPage);
    }
    // The window must be gone before MakeGrid creates it again on the same grid object.
    grid.DestroyWindow();
    MakeGrid(3);
    // Three rows fit into the window, so the wheel message is answered with 0 and nothing moves.
    EXPECT_FALSE(Wheel(-120));
    EXPECT_EQ(grid.vertOffset, 0);
}

TEST_F(GridScrolling, CtrlWheelZoomsByATenth)
{
    MakeGrid(10);
    grid.SetScaleRange(0.5, 2.0);
    EXPECT_TRUE(Wheel(120, MK_CONTROL));
    EXPECT_DOUBLE_EQ(grid.GetScale(), 1.1);
    EXPECT_EQ(owner.Count(UIXM_GRID_SCALE_CHANGED), 1);
    // Whatever the delta's size.
    Wheel(-10, MK_CONTROL);
    Wheel(-480, MK_CONTROL);
    // One step for each message: -10 is far less than a notch and -480 is four, yet they take the
    // scale from 1.1 to 1.0 and then to 0.9. The comparison has a tolerance because tenths do not
    // add up exactly in binary.
    EXPECT_NEAR(grid.GetScale(), 0.9, 1e-9);
    EXPECT_EQ(owner.Count(UIXM_GRID_SCALE_CHANGED), 3);
}

TEST_F(GridScrolling, EnsureVisibleBringsRowsIntoView)
{
    CreateGrid(CRect(0, 0, 300, 200));
    AddColumns({120});
    for (int i = 0; i < 30; i++)
        grid.AddRow(TextRow(grid, {L"a"}), FALSE);
    CUIXGridRow* pTall = grid.CreateMultiLineRow(20);
    grid.AddRow(pTall, FALSE);
    grid.AdjustLayout();
    const CRect rectList = grid.GetListArea();
    // Guards the case under test: if the twenty-line row fitted into the list, the check on its
    // bottom edge would prove something else.
    ASSERT_GT(pTall->GetRect().Height(), rectList.Height());
    // A row taller than the area: its bottom meets the area's bottom.
    grid.EnsureVisible(pTall);
    EXPECT_EQ(pTall->GetRect().bottom, rectList.bottom);
    EXPECT_EQ(grid.vertScrollBar.GetScrollPos(), grid.vertOffset);
    // A row above: its top meets the area's top.
    CUIXGridRow* pRow = grid.GetRow(5);
    // The view stands at the end of the list after the tall row, so row 5 is above it and has to
    // be scrolled back down.
    grid.EnsureVisible(pRow);
    EXPECT_EQ(pRow->GetRect().top, rectList.top);
}

} // namespace
