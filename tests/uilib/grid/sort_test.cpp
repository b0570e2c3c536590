// The grid's order of rows: comparisons of items and rows, the shown list built by one sort or row by row,
// the group rows of one and two grouped columns, expanded states kept across a regrouping, the sort states of
// header clicks, the distinct values of a column and the group-by box buttons.
#include "grid_testing.h"

#include "uilib_testing.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace sort_test {

namespace {

CUIXGridItem* ItemOf(const _variant_t& value, int nImage = -1)
{
    CUIXGridItem* pItem = new CUIXGridItem(value);
    pItem->image = nImage;
    return pItem;
}

// The shown list, one entry per row: a group row as "[caption]" indented by its level, any other row as the
// text of its column nTag.
std::wstring Shown(CUIXGridCtrl& grid, int nTag)
{
    std::wstring text;
    for (POSITION pos = grid.shownRows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = grid.shownRows.GetNext(pos);
        if (!text.empty())
            text += L" ";
        if (pRow->IsGroupByValueRow())
            text += std::wstring((size_t)pRow->GetHierarchyLevel(), L'.') + L"[" + Wide(pRow->GetName()) + L"]";
        else
            text += Wide(pRow->ItemAt(nTag)->FormatValue());
    }
    return text;
}

CUIXGridRow* FindGroup(CUIXGridCtrl& grid, const wchar_t* caption)
{
    for (POSITION pos = grid.shownRows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = grid.shownRows.GetNext(pos);
        if (pRow->IsGroupByValueRow() && Wide(pRow->GetName()) == caption)
            return pRow;
    }
    return nullptr;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Comparisons

TEST_F(GridTest, ComparesItemsByTypeThenByTextThenByImage)
{
    AddColumns({60, 60});
    struct Case
    {
        const char* what;
        _variant_t value1;
        int image1;
        _variant_t value2;
        int image2;
        int state;    // the sort state of column 1
        bool grouped; // column 1 grouped
        int expected; // CompareRows(row 1, row 2, 1)
    };
    const Case cases[] = {
        {"VT_I4 by value", _variant_t(2L), -1, _variant_t(10L), -1, 1, false, -1},
        {"texts by text", _variant_t(L"10"), -1, _variant_t(L"2"), -1, 1, false, -1},
        {"mixed types by display text", _variant_t(2L), -1, _variant_t(L"10"), -1, 1, false, 1},
        {"empty texts by image", _variant_t(), 3, _variant_t(), 1, 1, false, 1},
        {"empty text first", _variant_t(), 5, _variant_t(L"a"), 0, 1, false, -1},
        {"doubles", _variant_t(2.5), -1, _variant_t(-1.0), -1, 1, false, 1},
        {"booleans", _variant_t(true), -1, _variant_t(false), -1, 1, false, 1},
        {"letter case differs", _variant_t(L"abc"), -1, _variant_t(L"ABC"), -1, 1, false, 99},
        {"descending negates", _variant_t(2L), -1, _variant_t(10L), -1, -1, false, 1},
        {"descending tie stays", _variant_t(7L), -1, _variant_t(7L), -1, -1, false, 0},
        {"grouped without state ascends", _variant_t(2L), -1, _variant_t(10L), -1, 0, true, -1},
        {"neither sorted nor grouped", _variant_t(2L), -1, _variant_t(10L), -1, 0, false, 0},
    };
    for (const Case& c : cases) {
        CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
        columns.RemoveAllSortColumns();
        columns.RemoveGroupColumn(1);
        if (c.state != 0)
            columns.SetSortColumn(1, c.state > 0);
        if (c.grouped)
            columns.InsertGroupColumn(0, 1);
        std::unique_ptr<CUIXGridRow> pRow1(grid.CreateRow(0));
        std::unique_ptr<CUIXGridRow> pRow2(grid.CreateRow(0));
        pRow1->AddItem(ItemOf(L"x"));
        pRow1->AddItem(ItemOf(c.value1, c.image1));
        pRow2->AddItem(ItemOf(L"x"));
        pRow2->AddItem(ItemOf(c.value2, c.image2));
        const int nResult = grid.CompareRows(pRow1.get(), pRow2.get(), 1);
        if (c.expected == 99)
            EXPECT_NE(nResult, 0) << c.what; // the locale orders them, but never as equal
        else
            EXPECT_EQ(nResult, c.expected) << c.what;
        // A row short of the column equals every row on it.
        std::unique_ptr<CUIXGridRow> pShort(grid.CreateRow(0));
        pShort->AddItem(ItemOf(L"x"));
        EXPECT_EQ(grid.CompareRows(pShort.get(), pRow2.get(), 1), 0) << c.what;
        EXPECT_EQ(grid.CompareRows(pRow1.get(), pShort.get(), 1), 0) << c.what;
    }
}

TEST_F(GridTest, CollectsEachDistinctValueOnce)
{
    AddColumns({60});
    CreateGrid();
    for (const wchar_t* text : {L"b", L"a", L"b", L""})
        grid.AddRow(TextRow(grid, {text}), FALSE);
    grid.AdjustLayout();
    CStringList values;
    ASSERT_EQ(grid.CollectColumnValues(0, values, TRUE, FALSE), 3);
    std::wstring sorted;
    for (POSITION pos = values.GetHeadPosition(); pos != NULL;)
        sorted += L"<" + Wide(values.GetNext(pos)) + L">";
    EXPECT_EQ(sorted, L"<><a><b>");
    ASSERT_EQ(grid.CollectColumnValues(0, values, FALSE, FALSE), 3);
    EXPECT_EQ(Wide(values.GetHead()), L"b");
    grid.virtualMode = TRUE;
    EXPECT_EQ(grid.CollectColumnValues(0, values, TRUE, FALSE), 0);
    EXPECT_TRUE(values.IsEmpty());
    grid.virtualMode = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// The shown list

TEST_F(GridTest, EqualRowsKeepTheirArrivalOrderOnBothPaths)
{
    AddColumns({60, 60});
    CreateGrid();
    const std::pair<const wchar_t*, const wchar_t*> rows[] = {
        {L"b", L"1"}, {L"a", L"2"}, {L"b", L"3"}, {L"a", L"4"}, {L"a", L"5"}};
    for (const auto& row : rows)
        grid.AddRow(TextRow(grid, {row.first, row.second}), FALSE);
    for (BOOL bQuick : {FALSE, TRUE}) {
        for (BOOL bSeveral : {FALSE, TRUE}) {
            grid.quickSort = bQuick;
            grid.GetColumnsInfo().multiSort = bSeveral;
            grid.SetSortColumn(0);
            EXPECT_EQ(Shown(grid, 1), L"2 4 5 1 3") << bQuick << bSeveral;
            grid.SetSortColumn(0, FALSE);
            EXPECT_EQ(Shown(grid, 1), L"1 3 2 4 5") << bQuick << bSeveral;
        }
    }
}

TEST_F(GridTest, OneSortOfThousandsOfShuffledRowsIsStable)
{
    AddColumns({60, 60});
    CreateGrid();
    const int kRows = 6000;
    std::vector<int> keys(kRows);
    for (int i = 0; i < kRows; i++)
        keys[(size_t)i] = i % 97;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    for (int i = 0; i < kRows; i++) {
        CUIXGridRow* pRow = grid.CreateRow(0);
        pRow->AddItem(ItemOf(_variant_t((long)keys[(size_t)i])));
        pRow->AddItem(ItemOf(_variant_t((long)i)));
        grid.AddRow(pRow, FALSE);
    }
    ASSERT_TRUE(grid.quickSort);
    for (BOOL bAscending : {TRUE, FALSE}) {
        grid.SetSortColumn(0, bAscending);
        ASSERT_EQ(grid.shownRows.GetCount(), kRows);
        long nPreviousKey = bAscending ? -1 : 1000;
        long nPreviousArrival = -1;
        int nBad = 0;
        for (POSITION pos = grid.shownRows.GetHeadPosition(); pos != NULL;) {
            CUIXGridRow* pRow = grid.shownRows.GetNext(pos);
            const long nKey = V_I4(&pRow->ItemAt(0)->GetValue());
            const long nArrival = V_I4(&pRow->ItemAt(1)->GetValue());
            const bool bInOrder = bAscending ? nKey >= nPreviousKey : nKey <= nPreviousKey;
            nBad += !bInOrder || (nKey == nPreviousKey && nArrival < nPreviousArrival);
            nPreviousKey = nKey;
            nPreviousArrival = nArrival;
        }
        EXPECT_EQ(nBad, 0) << bAscending;
    }
}

// The one sort ranks each key column's items once before it runs (texts by their locale sort keys, checked
// against the locale comparison); the order must be the one the row comparisons themselves give, ties in
// arrival order: texts the locale and the code units order differently, equal texts, empty and null texts,
// a column of mixed types (not ranked), descending keys and a grouped key before a sorted one.
TEST_F(GridTest, OneSortGivesTheOrderOfTheRowComparisons)
{
    AddColumns({60, 60, 60, 60});
    CreateGrid();
    const wchar_t* const texts[] = {L"b", L"B", L"a", L"A", L"\u00e4", L"-x", L"co-op", L"coop", L"", L"b", L"Zeta",
                                    L"zeta", L"10", L"9", L"a b", L"ab", L"\u00e6", L"ae", L"b", L"\u00c4"};
    const int kRows = (int)(sizeof(texts) / sizeof(texts[0]));
    for (int i = 0; i < kRows; i++) {
        CUIXGridRow* pRow = grid.CreateRow(0);
        pRow->AddItem(ItemOf(_variant_t(texts[i])));
        // Mixed: numbers and texts compare by their display texts with each other.
        pRow->AddItem(i % 3 == 0 ? ItemOf(_variant_t(L"n")) : ItemOf(_variant_t((long)(i % 4))));
        pRow->AddItem(ItemOf(_variant_t(i % 2 == 0 ? L"even" : L"odd")));
        pRow->AddItem(ItemOf(_variant_t((long)i)));
        grid.AddRow(pRow, FALSE);
    }
    // A null text reads as an empty one.
    _variant_t nullText;
    V_VT(&nullText) = VT_BSTR;
    V_BSTR(&nullText) = NULL;
    grid.GetRow(3)->ItemAt(0)->SetValue(nullText, FALSE);

    ASSERT_TRUE(grid.quickSort);
    struct Case
    {
        int group; // grouped column or -1
        int column;
        BOOL ascending;
    };
    const Case cases[] = {{-1, 0, TRUE}, {-1, 0, FALSE}, {-1, 1, TRUE}, {-1, 1, FALSE}, {2, 0, FALSE}, {2, 1, TRUE}};
    for (const Case& c : cases) {
        grid.GetColumnsInfo().RemoveAllSortColumns();
        if (c.group >= 0)
            grid.InsertGroupColumn(0, c.group);
        grid.SetSortColumn(c.column, c.ascending);

        // The order the comparisons give, arrival order kept among equal rows.
        std::vector<CUIXGridRow*> expected;
        for (POSITION pos = grid.rows.GetHeadPosition(); pos != NULL;)
            expected.push_back(grid.rows.GetNext(pos));
        std::stable_sort(expected.begin(), expected.end(), [&](CUIXGridRow* p1, CUIXGridRow* p2) {
            const int nGroup = c.group >= 0 ? grid.CompareGroup(p1, p2, c.group) : 0;
            return (nGroup != 0 ? nGroup : grid.CompareRows(p1, p2, c.column)) < 0;
        });
        std::vector<CUIXGridRow*> shown;
        for (POSITION pos = grid.shownRows.GetHeadPosition(); pos != NULL;) {
            CUIXGridRow* pRow = grid.shownRows.GetNext(pos);
            if (!pRow->IsGroupByValueRow())
                shown.push_back(pRow);
        }
        EXPECT_EQ(shown, expected) << c.group << " " << c.column << " " << c.ascending;
        if (c.group >= 0)
            grid.RemoveGroupColumn(c.group);
    }
}

TEST_F(GridTest, TwoGroupedColumnsNestOneGroupRowPerValue)
{
    AddColumns({60, 60, 60});
    CreateGrid();
    const wchar_t* const rows[][3] = {{L"A", L"x", L"0"}, {L"B", L"y", L"1"}, {L"A", L"y", L"2"}, {L"A", L"x", L"3"},
                                      {L"B", L"y", L"4"}, {L"A", L"w", L"5"}};
    for (const auto& row : rows)
        grid.AddRow(TextRow(grid, {row[0], row[1], row[2]}), FALSE);
    for (BOOL bQuick : {TRUE, FALSE}) {
        grid.quickSort = bQuick;
        grid.InsertGroupColumn(0, 0);
        EXPECT_EQ(Shown(grid, 2), L"[c0: A] 0 2 3 5 [c0: B] 1 4") << bQuick;
        grid.InsertGroupColumn(1, 1);
        EXPECT_EQ(Shown(grid, 2), L"[c0: A] .[c1: w] 5 .[c1: x] 0 3 .[c1: y] 2 [c0: B] .[c1: y] 1 4") << bQuick;
        EXPECT_EQ(grid.groupRows.GetCount(), 6) << bQuick;
        // Each row hangs under its inner group, each inner group under its outer one.
        CUIXGridRow* pOuter = FindGroup(grid, L"c0: A");
        CUIXGridRow* pInner = FindGroup(grid, L"c1: x");
        ASSERT_TRUE(pOuter != nullptr && pInner != nullptr);
        EXPECT_EQ(pInner->GetParent(), pOuter);
        EXPECT_EQ(pOuter->GetSubRowCount(), 3);
        EXPECT_EQ(pInner->GetSubRowCount(), 2);
        EXPECT_EQ(grid.GetRow(0)->GetRowId(), 0);
        // Sorted inside the groups, descending.
        grid.SetSortColumn(2, FALSE);
        EXPECT_EQ(Shown(grid, 2), L"[c0: A] .[c1: w] 5 .[c1: x] 3 0 .[c1: y] 2 [c0: B] .[c1: y] 4 1") << bQuick;
        grid.GetColumnsInfo().RemoveAllSortColumns();
        grid.RemoveGroupColumn(1);
        grid.RemoveGroupColumn(0);
        EXPECT_TRUE(grid.shownRows.IsEmpty());
    }
}

TEST_F(GridTest, ACollapsedGroupStaysCollapsedAfterTheSortChanges)
{
    AddColumns({60, 60});
    CreateGrid();
    const wchar_t* const rows[][2] = {{L"A", L"2"}, {L"B", L"1"}, {L"A", L"3"}, {L"B", L"0"}};
    for (const auto& row : rows)
        grid.AddRow(TextRow(grid, {row[0], row[1]}), FALSE);
    for (BOOL bQuick : {TRUE, FALSE}) {
        grid.quickSort = bQuick;
        grid.InsertGroupColumn(0, 0);
        FindGroup(grid, L"c0: B")->Expand(FALSE);
        grid.SetSortColumn(1);
        EXPECT_EQ(Shown(grid, 1), L"[c0: A] 2 3 [c0: B] 0 1") << bQuick;
        EXPECT_TRUE(FindGroup(grid, L"c0: A")->IsExpanded()) << bQuick;
        EXPECT_FALSE(FindGroup(grid, L"c0: B")->IsExpanded()) << bQuick;
        // Its rows are hidden, the other group's are laid out.
        EXPECT_TRUE(grid.shownRows.GetTail()->GetRect().IsRectEmpty()) << bQuick;
        EXPECT_FALSE(grid.shownRows.GetAt(grid.shownRows.FindIndex(1))->GetRect().IsRectEmpty()) << bQuick;
        grid.GetColumnsInfo().RemoveAllSortColumns();
        grid.RemoveGroupColumn(0);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Sort states

TEST_F(GridTest, HeaderClicksCycleOneColumnAndKeepTheOthers)
{
    AddColumns({60, 60});
    CreateGrid();
    grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AddRow(TextRow(grid, {L"c", L"d"}), FALSE);
    grid.AdjustLayout();
    CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
    columns.multiSort = TRUE;
    ASSERT_TRUE(grid.IsMultipleSort());
    grid.SetSortColumn(1, FALSE);
    ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(0, 0)));
    grid.headerClickFlags = 0;
    grid.ToggleColumnSort(0);
    EXPECT_EQ(columns.GetColumnState(0), 0);
    EXPECT_EQ(grid.GetCurSel().m_nRow, 0);

    grid.headerClickFlags = 4;
    for (int expected : {1, -1, 0}) {
        grid.ToggleColumnSort(0);
        EXPECT_EQ(columns.GetColumnState(0), expected);
        EXPECT_EQ(columns.GetColumnState(1), -1) << expected;
    }
    // Setting a sort column clears the selection.
    EXPECT_EQ(grid.GetCurSel().m_nRow, -1);
    // One sort column at a time: ascending and descending only, the other column's state dropped.
    columns.multiSort = FALSE;
    for (int expected : {1, -1, 1}) {
        grid.ToggleColumnSort(0);
        EXPECT_EQ(columns.GetColumnState(0), expected);
        EXPECT_EQ(columns.GetColumnState(1), 0);
    }
}

TEST_F(GridTest, GroupByBoxButtonsClimbDownFromMeasuredWidths)
{
    AddColumns({60, 60, 60});
    CreateGrid();
    grid.groupByBoxShown = TRUE;
    grid.AdjustLayout();
    grid.InsertGroupColumn(0, 2);
    grid.InsertGroupColumn(1, 0);
    CClientDC dc(&grid);
    CFont* pOld = grid.SelectGridFont(&dc);
    const int nWidth2 = dc.GetTextExtent(_T("c2")).cx;
    const int nWidth0 = dc.GetTextExtent(_T("c0")).cx;
    CRect rect;
    ASSERT_EQ(grid.GetGroupByBoxItemRect(0, rect, &dc), 2);
    EXPECT_EQ(rect, CRect(9, 7, 9 + nWidth2 + 52, std::min(7 + grid.GetRowHeight() + 3, grid.groupByBoxHeight)));
    ASSERT_EQ(grid.GetGroupByBoxItemRect(1, rect, &dc), 0);
    EXPECT_EQ(rect.left, 9 + nWidth2 + 52 + 4);
    EXPECT_EQ(rect.right, rect.left + nWidth0 + 52);
    EXPECT_EQ(rect.top, 17);
    EXPECT_EQ(grid.GetGroupByBoxItemRect(2, rect, &dc), -1);
    EXPECT_TRUE(rect.IsRectEmpty());
    dc.SelectObject(pOld);
}

//////////////////////////////////////////////////////////////////////////////
// The one sort of program grids and of every value kind

namespace {

// A program's grid class that leaves the comparisons as they are: it is ordered by its items' keys alone.
class ProgramGrid : public CUIXGridCtrl
{
public:
    void OnSelChanged(const CUIXGridRange& range, BOOL bSelect) override
    {
        selectionChanges++;
        CUIXGridCtrl::OnSelChanged(range, bSelect);
    }
    int selectionChanges = 0;
};

// A program's grid class that compares items its own way (backwards): its comparisons order its rows.
class BackwardsGrid : public CUIXGridCtrl
{
public:
    int CompareItems(CUIXGridItem* pItem1, CUIXGridItem* pItem2) override
    {
        return -CUIXGridCtrl::CompareItems(pItem1, pItem2);
    }
};

// Numbers the grid numbers its own way: groups of four rows each.
class NumberedGroupsGrid : public CUIXGridCtrl
{
public:
    int GetCustomGroupNumber(CUIXGridRow* pRow, int nColumn) override
    {
        return nColumn == 7 ? (int)(V_I4(&pRow->ItemAt(7)->GetValue()) / 4) : -1;
    }
};

_variant_t DateValue(double dblDate)
{
    _variant_t value;
    V_VT(&value) = VT_DATE;
    V_DATE(&value) = dblDate;
    return value;
}

_variant_t Typed(VARTYPE vt, long long n)
{
    _variant_t value;
    V_VT(&value) = vt;
    switch (vt) {
    case VT_I2: V_I2(&value) = (SHORT)n; break;
    case VT_UI4: V_UI4(&value) = (ULONG)n; break;
    case VT_I8: V_I8(&value) = n; break;
    case VT_BOOL: V_BOOL(&value) = n != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    default: V_I4(&value) = (LONG)n; break;
    }
    return value;
}

// Rows of every value kind a number column holds, with ties, signed zeros, extremes and unsigned values past the
// signed range; column 6 the arrival order, column 7 a small number to group by.
void FillKinds(CUIXGridCtrl& grid, int nRows)
{
    const double reals[] = {2.5, -0.0, 0.0, -7.25, 1e300, -1e300, 2.5, 0.0, 3.0, -7.25};
    const long long wide[] = {LLONG_MIN, LLONG_MAX, 0, -1, 1, LLONG_MAX, 5, -5};
    const long long unsignedValues[] = {0, 1, 0x7FFFFFFF, 0x80000000LL, 0xFFFFFFFFLL, 2};
    for (int i = 0; i < nRows; i++) {
        CUIXGridRow* pRow = grid.CreateRow(0);
        pRow->AddItem(new CUIXGridItem(_variant_t(reals[(i * 7) % 10])));
        pRow->AddItem(new CUIXGridItem(Typed(VT_I8, wide[(i * 5) % 8])));
        pRow->AddItem(new CUIXGridItem(DateValue(45000.5 + (i * 13) % 9 - (i % 3) * 0.25)));
        pRow->AddItem(new CUIXGridItem(Typed(VT_UI4, unsignedValues[(i * 11) % 6])));
        pRow->AddItem(new CUIXGridItem(Typed(VT_BOOL, (i * 3) % 5 == 0)));
        pRow->AddItem(new CUIXGridItem(Typed(VT_I2, (i * 17) % 23 - 11)));
        pRow->AddItem(new CUIXGridItem(_variant_t((long)i)));
        pRow->AddItem(new CUIXGridItem(_variant_t((long)((i * 29) % 13))));
        grid.AddRow(pRow, FALSE);
    }
}

// The rows other than the grid's group rows, in the shown order.
std::vector<CUIXGridRow*> ShownValueRows(CUIXGridCtrl& grid)
{
    std::vector<CUIXGridRow*> shown;
    for (POSITION pos = grid.shownRows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = grid.shownRows.GetNext(pos);
        if (!pRow->IsGroupByValueRow())
            shown.push_back(pRow);
    }
    return shown;
}

// The order the grid's own comparisons give, on the grouped keys and then the sorted ones, ties in arrival order.
std::vector<CUIXGridRow*> ComparisonOrder(CUIXGridCtrl& grid)
{
    std::vector<int> keys((size_t)grid.GetColumnsInfo().GetGroupColumnCount() +
                          grid.GetColumnsInfo().GetSortColumnCount());
    const int nKeys = grid.GetColumnsInfo().GetGroupAndSortColumns(keys.data(), (int)keys.size());
    const int nGroups = grid.GetColumnsInfo().GetGroupColumnCount();
    std::vector<CUIXGridRow*> rows;
    for (POSITION pos = grid.rows.GetHeadPosition(); pos != NULL;)
        rows.push_back(grid.rows.GetNext(pos));
    std::stable_sort(rows.begin(), rows.end(), [&](CUIXGridRow* p1, CUIXGridRow* p2) {
        for (int i = 0; i < nKeys; i++) {
            const int nResult = i < nGroups ? grid.CompareGroup(p1, p2, keys[(size_t)i])
                                            : grid.CompareRows(p1, p2, keys[(size_t)i]);
            if (nResult != 0)
                return nResult < 0;
        }
        return false;
    });
    return rows;
}

template <typename Grid>
void ExpectTheComparisonsOrder(const char* pszGrid)
{
    GridOwner owner;
    ASSERT_TRUE(owner.CreateOwner());
    Grid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 400));
    for (int i = 0; i < 8; i++) {
        CString strName;
        strName.Format(_T("c%d"), i);
        grid.InsertColumn(i, strName, 40);
    }
    FillKinds(grid, 120);
    grid.GetColumnsInfo().multiSort = TRUE;
    const struct Case
    {
        int group; // grouped column or -1
        int column;
        BOOL ascending;
        int second; // a second sort column or -1
        BOOL secondAscending;
    } cases[] = {
        {-1, 0, TRUE, -1, TRUE},  {-1, 0, FALSE, -1, TRUE}, {-1, 1, TRUE, -1, TRUE},  {-1, 1, FALSE, -1, TRUE},
        {-1, 2, TRUE, -1, TRUE},  {-1, 2, FALSE, -1, TRUE}, {-1, 3, TRUE, -1, TRUE},  {-1, 3, FALSE, -1, TRUE},
        {-1, 4, TRUE, -1, TRUE},  {-1, 4, FALSE, -1, TRUE}, {-1, 5, TRUE, -1, TRUE},  {-1, 5, FALSE, -1, TRUE},
        {-1, 4, TRUE, 0, FALSE},  {-1, 0, FALSE, 5, TRUE},  {-1, 3, TRUE, 1, FALSE},  {7, 0, FALSE, -1, TRUE},
        {7, 5, TRUE, 2, FALSE},   {4, 7, FALSE, -1, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << pszGrid << ": group " << c.group << ", " << c.column << " " << c.ascending
                                        << ", " << c.second << " " << c.secondAscending);
        grid.GetColumnsInfo().RemoveAllSortColumns();
        if (c.group >= 0)
            grid.InsertGroupColumn(0, c.group);
        grid.SetSortColumn(c.column, c.ascending);
        if (c.second >= 0)
            grid.SetSortColumn(c.second, c.secondAscending, TRUE);
        EXPECT_TRUE(ShownValueRows(grid) == ComparisonOrder(grid));
        if (c.group >= 0)
            grid.RemoveGroupColumn(c.group);
    }
    grid.DestroyWindow();
    owner.DestroyWindow();
}

} // namespace

// Rows of every number kind (reals with signed zeros and extremes, 64-bit integers at their limits, dates,
// unsigned values past the signed range, booleans, short integers), sorted by one and two columns, up and down,
// grouped: the grid, a program's grid that leaves the comparisons alone, one that compares its own way and one
// that numbers its groups itself all show the order their own comparisons give, equal rows in arrival order.
TEST(GridOneSort, EveryNumberKindInTheOrderOfTheGridsOwnComparisons)
{
    ExpectTheComparisonsOrder<CUIXGridCtrl>("library's grid");
    ExpectTheComparisonsOrder<ProgramGrid>("program's grid");
    ExpectTheComparisonsOrder<BackwardsGrid>("backwards grid");
    ExpectTheComparisonsOrder<NumberedGroupsGrid>("numbered groups grid");
}

// The layout after a sort takes the rows' count from the sort's walk of them: the scroll range is the one a
// count of the shown list gives, with rows taken out by a filter and rows of several lines.
TEST_F(GridTest, TheScrollRangeAfterASortCountsTheShownRowsAndTheirLines)
{
    AddColumns({60, 60});
    CreateGrid(CRect(0, 0, 300, 120));
    for (int i = 0; i < 60; i++) {
        CUIXGridRow* pRow = i % 7 == 0 ? grid.CreateMultiLineRow(3) : grid.CreateRow(2);
        pRow->ItemAt(0)->SetValue(_variant_t((long)((i * 37) % 60)), FALSE);
        pRow->ItemAt(1)->SetValue(_variant_t((long)i), FALSE);
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
    // Rows whose number ends in 3 are taken out.
    grid.filterCallback = [](CUIXGridRow* pRow, LPARAM) -> BOOL { return V_I4(&pRow->ItemAt(1)->GetValue()) % 10 == 3; };
    for (BOOL bFilter : {FALSE, TRUE}) {
        SCOPED_TRACE(bFilter);
        grid.columnFilter = bFilter;
        grid.SetSortColumn(0, FALSE);
        SCROLLINFO sorted = {sizeof(sorted), SIF_ALL};
        ASSERT_TRUE(grid.vertScrollBar.GetScrollInfo(&sorted, SIF_ALL));
        // A layout of the same rows counts the shown list itself.
        grid.AdjustLayout();
        SCROLLINFO counted = {sizeof(counted), SIF_ALL};
        ASSERT_TRUE(grid.vertScrollBar.GetScrollInfo(&counted, SIF_ALL));
        EXPECT_EQ(counted.nMax, sorted.nMax);
        EXPECT_EQ(counted.nPage, sorted.nPage);
        EXPECT_GT(sorted.nMax, 0);
    }
    grid.columnFilter = FALSE;
    grid.filterCallback = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// The order of a number column, written out

namespace {

_variant_t NullValue()
{
    _variant_t value;
    V_VT(&value) = VT_NULL;
    return value;
}

// A program's grid class that orders a column by the magnitude of its numbers (its own row comparison).
class MagnitudeGrid : public CUIXGridCtrl
{
public:
    int CompareRows(CUIXGridRow* pRow1, CUIXGridRow* pRow2, int nColumn) override
    {
        const long n1 = std::labs(V_I4(&pRow1->ItemAt(nColumn)->GetValue()));
        const long n2 = std::labs(V_I4(&pRow2->ItemAt(nColumn)->GetValue()));
        const int nResult = n1 < n2 ? -1 : (n1 == n2 ? 0 : 1);
        return GetColumnsInfo().GetColumnState(nColumn) < 0 ? -nResult : nResult;
    }
};

// A program's grid class that puts the last row added first, whatever the keys (its own comparison on all keys).
class LatestFirstGrid : public CUIXGridCtrl
{
public:
    int CompareSortKeys(CUIXGridRow* pRow1, CUIXGridRow* pRow2) override
    {
        const long n1 = V_I4(&pRow1->ItemAt(1)->GetValue());
        const long n2 = V_I4(&pRow2->ItemAt(1)->GetValue());
        return n1 > n2 ? -1 : (n1 == n2 ? 0 : 1);
    }
};

// A grid of class Grid whose column 0 holds the values and column 1 each row's arrival number; sorted by column
// 0 through SetSortColumn or through clicks on its header cell, its rows are read back as their arrival numbers.
template <typename Grid>
class ValueColumnGrid
{
public:
    explicit ValueColumnGrid(const std::vector<_variant_t>& values, BOOL bQuickSort = TRUE)
    {
        created = owner.CreateOwner() &&
                  grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 400) != FALSE;
        if (!created)
            return;
        grid.quickSort = bQuickSort;
        grid.InsertColumn(0, _T("value"), 120);
        grid.InsertColumn(1, _T("arrival"), 60);
        for (size_t i = 0; i < values.size(); i++) {
            CUIXGridRow* pRow = grid.CreateRow(0);
            pRow->AddItem(new CUIXGridItem(values[i]));
            pRow->AddItem(new CUIXGridItem(_variant_t((long)i)));
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
        grid.UpdateWindow();
    }
    ~ValueColumnGrid()
    {
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        if (owner.GetSafeHwnd() != NULL)
            owner.DestroyWindow();
    }
    // A press and release of the left button on the column's header cell.
    void ClickHeader()
    {
        CRect rect;
        grid.GetColumnsInfo().GetColumnRect(0, rect);
        const CPoint point(rect.CenterPoint().x, grid.GetHeaderArea().CenterPoint().y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    // The shown rows' arrival numbers, in the shown order.
    std::wstring Order()
    {
        std::wstring text;
        for (POSITION pos = grid.shownRows.GetHeadPosition(); pos != NULL;) {
            CUIXGridRow* pRow = grid.shownRows.GetNext(pos);
            text += (text.empty() ? L"" : L" ") + std::to_wstring(V_I4(&pRow->ItemAt(1)->GetValue()));
        }
        return text;
    }

    BOOL created = FALSE;
    GridOwner owner;
    Grid grid;
};

struct OrderCase
{
    const char* what;
    std::vector<_variant_t> values;
    const wchar_t* ascending;  // the arrival numbers in the ascending order
    const wchar_t* descending; // and in the descending one
};

std::vector<OrderCase> OrderCases()
{
    return {
        {"VT_I4 with negative numbers and ties",
         {_variant_t(5L), _variant_t(-3L), _variant_t(12L), _variant_t(-3L), _variant_t(0L), _variant_t(-100L),
          _variant_t(5L), _variant_t(7L)},
         L"5 1 3 4 0 6 7 2",
         L"2 7 0 6 4 1 3 5"},
        {"VT_R8 with fractions, signed zeros and extremes",
         {_variant_t(0.5), _variant_t(-0.0), _variant_t(-2.25), _variant_t(0.0), _variant_t(1e300), _variant_t(-1e300),
          _variant_t(0.5)},
         L"5 2 1 3 0 6 4",
         L"4 0 6 1 3 2 5"},
        {"VT_I8 at its limits",
         {Typed(VT_I8, LLONG_MAX), Typed(VT_I8, -1), Typed(VT_I8, LLONG_MIN), Typed(VT_I8, 0), Typed(VT_I8, -1),
          Typed(VT_I8, 4294967296LL)},
         L"2 1 4 3 5 0",
         L"0 5 3 1 4 2"},
        // An empty or NULL item has an empty text, which comes before any number's text.
        {"empty and NULL items among numbers",
         {_variant_t(5L), _variant_t(), _variant_t(-3L), NullValue(), _variant_t(5L), _variant_t(0L), _variant_t()},
         L"1 3 6 2 5 0 4",
         L"0 4 5 2 1 3 6"},
        {"one value throughout", {_variant_t(7L), _variant_t(7L), _variant_t(7L)}, L"0 1 2", L"0 1 2"},
        // Texts by the user's locale: letter case second to the letters, so not by code units.
        {"a text column",
         {_variant_t(L"cherry"), _variant_t(L"Banana"), _variant_t(L"apple"), _variant_t(L"Banana"), _variant_t(L"")},
         L"4 2 1 3 0",
         L"0 1 3 2 4"},
    };
}

template <typename Grid>
void ExpectWrittenOrders(const char* pszGrid, BOOL bQuickSort)
{
    for (const OrderCase& c : OrderCases()) {
        SCOPED_TRACE(testing::Message() << pszGrid << ": " << c.what);
        ValueColumnGrid<Grid> sorted(c.values, bQuickSort);
        ASSERT_TRUE(sorted.created);
        sorted.grid.SetSortColumn(0);
        EXPECT_EQ(sorted.Order(), c.ascending);
        sorted.grid.SetSortColumn(0, FALSE);
        EXPECT_EQ(sorted.Order(), c.descending);
        // From the header: a click on an unsorted column sorts it ascending, the next one descending.
        sorted.grid.GetColumnsInfo().RemoveAllSortColumns();
        sorted.ClickHeader();
        EXPECT_EQ(sorted.grid.GetColumnsInfo().GetColumnState(0), 1);
        EXPECT_EQ(sorted.Order(), c.ascending);
        sorted.ClickHeader();
        EXPECT_EQ(sorted.grid.GetColumnsInfo().GetColumnState(0), -1);
        EXPECT_EQ(sorted.Order(), c.descending);
    }
}

// Sorted ascending from code, then descending by a click on the header.
template <typename Grid>
void ExpectOverrideOrder(const char* pszWhat, const std::vector<_variant_t>& values, const wchar_t* ascending,
                         const wchar_t* descending)
{
    SCOPED_TRACE(pszWhat);
    ValueColumnGrid<Grid> sorted(values);
    ASSERT_TRUE(sorted.created);
    sorted.grid.SetSortColumn(0);
    EXPECT_EQ(sorted.Order(), ascending);
    sorted.ClickHeader();
    EXPECT_EQ(sorted.grid.GetColumnsInfo().GetColumnState(0), -1);
    EXPECT_EQ(sorted.Order(), descending);
}

} // namespace

// Numbers of each width with negative values and ties, empty and NULL items among them, and a text column, sorted
// up and down from code and from the header: the library's grid, a program's grid class that leaves the
// comparisons alone (both by the one sort's keys) and the row-by-row insertion all give the written order, equal
// rows in their arrival order.
TEST(GridOneSort, ANumberColumnSortsInTheWrittenOrderUpAndDown)
{
    ExpectWrittenOrders<CUIXGridCtrl>("library's grid", TRUE);
    ExpectWrittenOrders<ProgramGrid>("program's grid", TRUE);
    ExpectWrittenOrders<CUIXGridCtrl>("row by row", FALSE);
}

// A program's grid class that compares items, rows or whole rows its own way is ordered by its override, from
// code and from the header, not by the keys of its items.
TEST(GridOneSort, AProgramsOwnComparisonOrdersItsGrid)
{
    const std::vector<_variant_t> values = {_variant_t(5L), _variant_t(-3L), _variant_t(12L), _variant_t(-3L),
                                            _variant_t(0L), _variant_t(-100L), _variant_t(5L),  _variant_t(7L)};
    ExpectOverrideOrder<BackwardsGrid>("items compared backwards", values, L"2 7 0 6 4 1 3 5", L"5 1 3 4 0 6 7 2");
    ExpectOverrideOrder<MagnitudeGrid>("rows compared by magnitude", values, L"4 1 3 0 6 7 2 5", L"5 2 7 0 6 1 3 4");
    ExpectOverrideOrder<LatestFirstGrid>("all keys compared, the latest row first", values, L"7 6 5 4 3 2 1 0",
                                         L"7 6 5 4 3 2 1 0");
}

} // namespace sort_test
