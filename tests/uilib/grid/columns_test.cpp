// The grid's column model: insertion moving sort states, grouping and display order; hiding and showing; scaled
// and stretched widths; header hit testing at the borders; the key columns of grouping and sorting.
#include "grid_testing.h"

#include <vector>

namespace {

// Returns the column numbers in the order they are shown. The array is filled through a raw
// pointer, so the vector starts one longer than the column count, which keeps the pointer usable
// with no columns. It is then cut to the returned number, which is smaller than the column count
// when columns are hidden.
std::vector<int> OrderOf(const CUIXGridColumnsInfo& columns)
{
    std::vector<int> order((size_t)columns.GetColumnCount() + 1);
    order.resize((size_t)columns.GetColumnOrderArray(order.data()));
    return order;
}

// Lists the grouped column numbers, outermost group position first.
std::vector<int> GroupingOf(const CUIXGridColumnsInfo& columns)
{
    return ListValues(columns.grouping);
}

// A grid whose minimum column width is fixed, so that stretching does not depend on a font.
class FixedMinimumGrid : public CUIXGridCtrl
{
public:
    // The same 20 for every column, so three columns need 60 in all; the stretch tests below count
    // on these numbers.
    int GetMinColumnWidth(int) const override { return 20; }
};

// Sort state, grouping and display order all refer to columns by number, so an insertion at 0 has
// to raise each stored number by one. A number left behind would silently point at the
// neighbouring column.
TEST(GridColumns, InsertingAtZeroMovesEveryColumnNumber)
{
    struct Case
    {
        bool withOrder;
        std::vector<int> order;
    };
    // With a display order the new column shows last; without one, first.
    const Case cases[] = {{true, {3, 1, 2, 0}}, {false, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        CUIXGridCtrl grid;
        CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
        for (int i = 0; i < 3; i++)
            columns.InsertColumn(i, _T("c"), 50);
        if (c.withOrder)
            columns.SetColumnPos(0, 2); // shown 2, 0, 1
        columns.SetSortColumn(1, FALSE);
        columns.InsertGroupColumn(0, 2);
        ASSERT_EQ(columns.InsertColumn(0, _T("new"), 50), 0);
        // The descending sort, state -1, moved from column 1 to column 2; column 1 is now the
        // former column 0 and is unsorted, state 0.
        EXPECT_EQ(columns.GetColumnState(2), -1);
        EXPECT_EQ(columns.GetColumnState(1), 0);
        EXPECT_EQ(GroupingOf(columns), std::vector<int>({3}));
        EXPECT_EQ(OrderOf(columns), c.order) << c.withOrder;
        EXPECT_EQ(Wide(columns.GetColumnName(0)), L"new");
    }
}

// In an empty model 0 is the one valid insertion index. Afterwards the getters are asked about a
// column that does not exist and must answer with neutral values: no name, no image, fixed width.
TEST(GridColumns, AnInsertionOutOfRangeCreatesNothing)
{
    CUIXGridColumnsInfo columns;
    EXPECT_EQ(columns.InsertColumn(1, _T("x"), 10), -1);
    EXPECT_EQ(columns.InsertColumn(-1, _T("x"), 10), -1);
    EXPECT_EQ(columns.GetColumnCount(), 0);
    EXPECT_EQ(columns.GetColumnName(0), nullptr);
    EXPECT_EQ(columns.GetColumnImage(0), -1);
    EXPECT_TRUE(columns.IsColumnFixedWidth(0));
    EXPECT_FALSE(columns.SetColumnVisible(0, FALSE));
}

// Hiding takes the column out of a display order, so its old place is forgotten: 1, 0, 2 becomes
// 1, 2 and then 1, 2, 0. Without an order the place follows from the number, and column 0 comes
// back first.
TEST(GridColumns, HidingThenShowingPutsAColumnLastInADisplayOrder)
{
    struct Case
    {
        bool withOrder;
        std::vector<int> hidden;
        std::vector<int> shown;
    };
    const Case cases[] = {{true, {1, 2}, {1, 2, 0}}, {false, {1, 2}, {0, 1, 2}}};
    for (const Case& c : cases) {
        CUIXGridColumnsInfo columns;
        for (int i = 0; i < 3; i++)
            columns.InsertColumn(i, _T("c"), 50);
        if (c.withOrder)
            columns.SetColumnPos(0, 1); // shown 1, 0, 2
        ASSERT_TRUE(columns.SetColumnVisible(0, FALSE));
        EXPECT_EQ(OrderOf(columns), c.hidden);
        EXPECT_EQ(columns.IndexToOrder(0), -1);
        EXPECT_EQ(columns.GetColumnCount(TRUE), 2);
        ASSERT_TRUE(columns.SetColumnVisible(0, TRUE));
        EXPECT_EQ(OrderOf(columns), c.shown) << c.withOrder;
    }
}

// The width is stored unscaled; reading multiplies by the scale and setting divides by it, each
// rounding up. At 1.25 a stored 10 shows as 12.5, so 13, and setting 13 stores 10.4, so 11.
// Writing back a width just read can therefore change the stored one.
TEST(GridColumns, ScaledWidthsRoundUpBothWays)
{
    struct Case
    {
        double scale;
        int stored;
        int shown;
        int set;
        int storedAfterSet;
    };
    const Case cases[] = {
        {1.25, 10, 13, 13, 11},
        {1.0, 10, 10, 13, 13},
        {2.0, 7, 14, 15, 8},
        {0.5, 9, 5, 5, 10},
    };
    for (const Case& c : cases) {
        CUIXGridCtrl grid;
        // The range spans the smallest and largest scale in the table.
        grid.SetScaleRange(0.5, 2.0);
        grid.SetScale(c.scale, FALSE);
        CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
        columns.SetOwner(&grid);
        columns.InsertColumn(0, _T("c"), c.stored);
        EXPECT_EQ(columns.GetColumnWidth(0), c.shown) << c.scale;
        ASSERT_TRUE(columns.SetColumnWidth(0, c.set));
        EXPECT_EQ(columns.columns[0]->width, c.storedAfterSet) << c.scale;
    }
}

TEST(GridColumns, StretchingSharesTheWindowAndNeverGoesBelowTheMinimums)
{
    struct Case
    {
        int available;
        bool fixedMiddle;
        std::vector<int> widths;
    };
    // The columns start at 100 each, or 100, 50, 100 with a fixed middle. For 299 the shares
    // truncate to 99, and the 2 left over make the first column 101. For 450 the fixed 50 comes
    // off first and the other two share 400.
    const Case cases[] = {
        // Narrower than the minimums: each at its minimum, the total still the window's width.
        {50, false, {20, 20, 20}},
        {600, false, {200, 200, 200}},
        // What truncation leaves goes to the last column when growing, to the first when shrinking.
        {301, false, {100, 100, 101}},
        {299, false, {101, 99, 99}},
        {450, true, {200, 50, 200}},
    };
    for (const Case& c : cases) {
        FixedMinimumGrid grid;
        CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
        columns.SetOwner(&grid);
        for (int i = 0; i < 3; i++)
            columns.InsertColumn(i, _T("c"), c.fixedMiddle && i == 1 ? 50 : 100);
        // Marked before the recalculation, which has to leave this column's 50 alone.
        columns.columns[1]->fixedWidth = c.fixedMiddle;
        columns.stretchMode = TRUE;
        columns.RecalcColumnsWidth(c.available);
        std::vector<int> widths;
        for (int i = 0; i < 3; i++)
            widths.push_back(columns.GetColumnWidth(i));
        EXPECT_EQ(widths, c.widths) << c.available;
        EXPECT_EQ(columns.GetTotalWidth(), c.available);
    }
}

TEST(GridColumns, StretchRangeKeepsTheLaterColumnsAtTheirMinimums)
{
    FixedMinimumGrid grid;
    CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
    columns.SetOwner(&grid);
    for (int i = 0; i < 3; i++)
        columns.InsertColumn(i, _T("c"), 100);
    // Outside stretch mode there is no range to report, so the call fails.
    int nMin = 0, nMax = 0;
    EXPECT_FALSE(columns.GetStretchRange(0, nMin, nMax)); // not in stretch mode
    columns.stretchMode = TRUE;
    columns.RecalcColumnsWidth(300);
    // The first column may take all but the two minimums after it.
    ASSERT_TRUE(columns.GetStretchRange(0, nMin, nMax));
    EXPECT_EQ(nMin, 20);
    // 300 less the two later minimums of 20 leaves 260, and the clamp below brings 400 down to it.
    EXPECT_EQ(nMax, 260);
    int nWidth = 400;
    ASSERT_TRUE(columns.ClampColumnWidth(0, nWidth));
    EXPECT_EQ(nWidth, 260);
    // A fixed column cannot be resized: the call fails and the range shrinks to a single value.
    columns.columns[2]->fixedWidth = TRUE;
    EXPECT_FALSE(columns.GetStretchRange(2, nMin, nMax));
    EXPECT_EQ(nMin, nMax);
}

// Column states read 1 for ascending, -1 for descending and 0 for unsorted.
TEST(GridColumns, SortingAloneOrWithSeveralColumns)
{
    CUIXGridColumnsInfo columns;
    for (int i = 0; i < 3; i++)
        columns.InsertColumn(i, _T("c"), 50);
    columns.SetSortColumn(0, TRUE);
    columns.SetSortColumn(1, FALSE, TRUE); // adding without multi-sort replaces
    EXPECT_EQ(columns.GetSortColumnCount(), 1);
    EXPECT_EQ(columns.GetSortColumn(), 1);
    columns.multiSort = TRUE;
    columns.SetSortColumn(2, TRUE, TRUE);
    EXPECT_EQ(columns.GetSortColumnCount(), 2);
    EXPECT_EQ(columns.GetColumnState(1), -1);
    EXPECT_EQ(columns.GetColumnState(2), 1);
    EXPECT_EQ(columns.GetSortColumn(), -1); // no single sort column in multi-sort mode
    columns.RemoveSortColumn(1);
    EXPECT_EQ(columns.GetColumnState(1), 0);
}

// Group columns come first in grouping order, then the sort columns in display order, not in the
// order they were added. Column 0 is both grouped and sorted and is listed twice.
TEST(GridColumns, GroupedThenSortedKeyColumns)
{
    struct Case
    {
        bool withOrder;
        std::vector<int> keys;
    };
    // Grouped 2 then 0; sorted 0 and 1; shown 1, 0, 2 when there is an order.
    const Case cases[] = {{true, {2, 0, 1, 0}}, {false, {2, 0, 0, 1}}};
    for (const Case& c : cases) {
        CUIXGridColumnsInfo columns;
        for (int i = 0; i < 3; i++)
            columns.InsertColumn(i, _T("c"), 50);
        columns.multiSort = TRUE;
        if (c.withOrder)
            columns.SetColumnPos(0, 1);
        EXPECT_EQ(columns.InsertGroupColumn(0, 2), 0);
        EXPECT_EQ(columns.InsertGroupColumn(1, 0), 1);
        columns.SetSortColumn(0, TRUE, TRUE);
        columns.SetSortColumn(1, FALSE, TRUE);
        // Room for three group and three sort columns at most, then cut to the number written.
        std::vector<int> keys(8);
        keys.resize((size_t)columns.GetGroupAndSortColumns(keys.data()));
        EXPECT_EQ(keys, c.keys) << c.withOrder;
    }
}

TEST(GridColumns, GroupingMovesAColumnInsteadOfRepeatingIt)
{
    CUIXGridColumnsInfo columns;
    for (int i = 0; i < 3; i++)
        columns.InsertColumn(i, _T("c"), 50);
    columns.InsertGroupColumn(0, 0);
    columns.InsertGroupColumn(1, 1);
    // Column 1 is already grouped at position 1, so this moves it to the front and the list stays
    // at two entries.
    EXPECT_EQ(columns.InsertGroupColumn(0, 1), 0);
    EXPECT_EQ(GroupingOf(columns), std::vector<int>({1, 0}));
    // Position 5 lies past the end of the grouping, so column 2 is not added.
    EXPECT_EQ(columns.InsertGroupColumn(5, 2), -1);
    // The argument is a column number, not a position: column 1 sits at position 0 here, and
    // column 0 moves up when it goes.
    EXPECT_TRUE(columns.RemoveGroupColumn(1));
    EXPECT_FALSE(columns.RemoveGroupColumn(1));
    EXPECT_EQ(columns.GetGroupColumnPos(0), 0);
}

class GridColumnsWindowTest : public GridTest
{
};

// A border belongs to the column on its left and reaches two pixels to either side, so it wins
// over the first pixels of the next column. With borders only, a point inside a column hits
// nothing.
TEST_F(GridColumnsWindowTest, ABorderHitsWithinTwoPixelsOfTheColumnsRightEdge)
{
    CreateGrid();
    AddColumns({100, 100});
    grid.AdjustLayout();
    const CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
    // The first column is wider by the expand-box indent in front of its cells.
    const int nIndent = grid.GetExpandBoxIndent();
    const int r0 = nIndent + 100;
    const int y = grid.GetHeaderArea().CenterPoint().y;
    struct Case
    {
        int x;
        BOOL bordersOnly;
        int column;
        int area;
    };
    const Case cases[] = {
        {r0 - 3, FALSE, 0, CUIXGridColumnsInfo::hitColumn},
        {r0 - 2, FALSE, 0, CUIXGridColumnsInfo::hitBorder},
        {r0 + 2, FALSE, 0, CUIXGridColumnsInfo::hitBorder}, // inside the next column, still the border
        {r0 + 3, FALSE, 1, CUIXGridColumnsInfo::hitColumn},
        {r0 + 100, FALSE, 1, CUIXGridColumnsInfo::hitBorder},
        {r0 + 103, FALSE, -1, -1},
        {10, TRUE, -1, -1},
        {r0 + 1, TRUE, 0, CUIXGridColumnsInfo::hitBorder},
    };
    for (const Case& c : cases) {
        int nArea = -1;
        EXPECT_EQ(columns.HitTestColumn(CPoint(c.x, y), c.bordersOnly, 2, &nArea), c.column) << c.x;
        // The area is compared only for a hit; a miss is judged by the returned -1.
        if (c.column >= 0) {
            EXPECT_EQ(nArea, c.area) << c.x;
        }
    }
    // The x alone would hit column 0, but the point lies below the header.
    EXPECT_EQ(columns.HitTestColumn(CPoint(10, grid.GetHeaderArea().bottom + 5)), -1);
    CRect rect;
    columns.GetColumnRect(1, rect);
    EXPECT_EQ(rect, CRect(r0, 0, r0 + 100, grid.GetHeaderArea().bottom));
    // A column number past the last: the rest of the header.
    columns.GetColumnRect(7, rect);
    EXPECT_EQ(rect.left, r0 + 100);
    EXPECT_EQ(rect.right, grid.GetHeaderArea().right + 2);
}

// With no columns, number 0 is already past the last, so its rectangle is the whole header,
// running 2 past the right edge, while hit testing there finds no column.
TEST_F(GridColumnsWindowTest, WithoutColumnsTheHeaderIsOneArea)
{
    CreateGrid();
    grid.AdjustLayout();
    CRect rect;
    grid.GetColumnsInfo().GetColumnRect(0, rect);
    EXPECT_EQ(rect.left, grid.GetHeaderArea().left);
    EXPECT_EQ(rect.right, grid.GetHeaderArea().right + 2);
    EXPECT_EQ(grid.GetColumnsInfo().HitTestColumn(grid.GetHeaderArea().CenterPoint()), -1);
}

} // namespace
