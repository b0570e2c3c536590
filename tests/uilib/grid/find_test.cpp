// Finding a text in the grid: through the system's find dialog (its edit filled, Find Next pressed) and through
// Search: whole words, case, whole cells, no wrap from a middle cell, the owner's report with the found cell and
// the text, replace requests refused, and a hit in a row's description selecting the whole row.
#include "grid_testing.h"

#include "UIXGridFindDlg.h"

#include <string>
#include <vector>

namespace {

// Keeps every UIXM_GRID_FIND_RESULT: the control id, the cell and the find text read through the record.
class FindOwner : public GridOwner
{
public:
    struct Result
    {
        WPARAM id;
        int row;
        int column;
        std::wstring text;
    };
    std::vector<Result> results;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_GRID_FIND_RESULT) {
            const UIX_GRID_ITEM_INFO* pInfo = (const UIX_GRID_ITEM_INFO*)lParam;
            results.push_back({wParam, pInfo->nRow, pInfo->nColumn, (LPCWSTR)pInfo->lParam});
            return 0;
        }
        return GridOwner::WindowProc(message, wParam, lParam);
    }
};

class DescribedRow : public CUIXGridRow
{
public:
    DescribedRow() : CUIXGridRow(0) {}
    CString GetDescription() const override { return _T("Shipped on Monday"); }
};

class GridFind : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateOwner());
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 400));
        grid.InsertColumn(0, _T("c0"), 120);
        grid.InsertColumn(1, _T("c1"), 120);
        CUIXGridCtrl::lastFindText.Empty();
        CUIXGridCtrl::lastFindFlags = FR_DOWN;
        CUIXGridCtrl::lastFindOptions = 0x10;
    }
    void TearDown() override
    {
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        owner.DestroyWindow();
    }
    void Fill(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows)
    {
        for (const auto& row : rows)
            grid.AddRow(TextRow(grid, {row.first, row.second}), FALSE);
        grid.AdjustLayout();
    }
    void SetCurrent(int nRow, int nColumn)
    {
        grid.SetCurSel(CUIXGridCellId(nRow, nColumn), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    }

    FindOwner owner;
    CUIXGridCtrl grid;
};

TEST_F(GridFind, SearchMatchesWordsCaseAndWholeCells)
{
    Fill({{L"concatenate", L"ABC"}, {L"the cat.", L"abc"}, {L"catalogue", L"ab"}});
    struct Case
    {
        const wchar_t* text;
        DWORD flags;
        DWORD options;
        int row, column; // -1: a miss
    } cases[] = {
        {L"cat", FR_DOWN | FR_WHOLEWORD, 0x10, 1, 0},
        {L"cat", FR_DOWN, 0x10, 0, 0},
        {L"abc", FR_DOWN, 0x10, 0, 1},
        {L"abc", FR_DOWN | FR_MATCHCASE, 0x10, 1, 1},
        {L"ABC", FR_DOWN | FR_MATCHCASE, 0x12, 0, 1},
        {L"ab", FR_DOWN, 0x12, 2, 1},
        {L"xyz", FR_DOWN, 0x10, -1, -1},
        {L"", FR_DOWN, 0x10, -1, -1},
    };
    for (const Case& c : cases) {
        // From the grid's last cell the search steps round to the first one.
        SetCurrent(2, 1);
        const BOOL bFound = grid.Search(c.text, c.flags, c.options);
        EXPECT_EQ(c.row >= 0, bFound != FALSE) << c.text << " " << c.flags;
        if (c.row >= 0) {
            EXPECT_EQ(CUIXGridCellId(c.row, c.column), grid.GetCurSel()) << c.text << " " << c.flags;
        }
    }
}

// Forwards from a middle cell with no match after it: a miss, though an earlier cell matches; backwards finds it.
TEST_F(GridFind, NoWrapFromAMiddleCell)
{
    Fill({{L"x", L"a"}, {L"b", L"c"}, {L"x", L"d"}, {L"e", L"f"}});
    SetCurrent(2, 0);
    EXPECT_FALSE(grid.Search(_T("x"), FR_DOWN, 0x10));
    EXPECT_EQ(CUIXGridCellId(2, 0), grid.GetCurSel());
    EXPECT_TRUE(grid.Search(_T("x"), 0, 0x10));
    EXPECT_EQ(CUIXGridCellId(0, 0), grid.GetCurSel());
    // Column by column: down column 0 from row 3, then column 1 from its top.
    SetCurrent(2, 0);
    EXPECT_TRUE(grid.Search(_T("a"), FR_DOWN, 0x11));
    EXPECT_EQ(CUIXGridCellId(0, 1), grid.GetCurSel());
}

TEST_F(GridFind, TheOwnerHearsHitsAndMisses)
{
    Fill({{L"one", L"two"}, {L"three", L"four"}});
    SetCurrent(0, 0);
    ASSERT_TRUE(grid.Search(_T("four"), FR_DOWN, 0x10));
    ASSERT_EQ(1u, owner.results.size());
    EXPECT_EQ(400u, owner.results[0].id);
    EXPECT_EQ(1, owner.results[0].row);
    EXPECT_EQ(1, owner.results[0].column);
    EXPECT_EQ(L"four", owner.results[0].text);
    // A replace is refused before anything is searched.
    SetCurrent(0, 0);
    EXPECT_FALSE(grid.Search(_T("two"), FR_DOWN | FR_REPLACE, 0x10));
    EXPECT_FALSE(grid.Search(_T("two"), FR_DOWN | FR_REPLACEALL, 0x10));
    EXPECT_EQ(CUIXGridCellId(0, 0), grid.GetCurSel());
    EXPECT_EQ(1u, owner.results.size());
    EXPECT_EQ(0, grid.NotifyFindResult(_T("gone")));
    ASSERT_EQ(2u, owner.results.size());
    EXPECT_EQ(-1, owner.results[1].row);
    EXPECT_EQ(-1, owner.results[1].column);
    EXPECT_EQ(L"gone", owner.results[1].text);
}

TEST_F(GridFind, ADescriptionHitSelectsTheWholeRow)
{
    Fill({{L"a", L"b"}});
    CUIXGridRow* pRow = new DescribedRow;
    pRow->AddItem(new CUIXGridItem(_variant_t(L"c")));
    pRow->AddItem(new CUIXGridItem(_variant_t(L"d")));
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    SetCurrent(0, 0);
    ASSERT_TRUE(grid.Search(_T("monday"), FR_DOWN, 0x30));
    EXPECT_EQ(CUIXGridCellId(1, -1), grid.GetCurSel());
    EXPECT_TRUE(grid.IsRowSelected(1, TRUE));
    // With match case the description must agree in case.
    SetCurrent(0, 0);
    EXPECT_FALSE(grid.Search(_T("monday"), FR_DOWN | FR_MATCHCASE, 0x20));
}

// The system's find dialog: the text typed into its edit, "Match whole word only" ticked, Find Next pressed.
TEST_F(GridFind, TheFindDialogSearchesTheGrid)
{
    Fill({{L"concatenate", L"x"}, {L"the cat.", L"y"}});
    SetCurrent(0, 0);
    ASSERT_TRUE(grid.ShowFindDialog(TRUE));
    ASSERT_NE(nullptr, grid.findDialog);
    HWND hDialog = grid.findDialog->GetSafeHwnd();
    ASSERT_NE((HWND)NULL, hDialog);
    ::SetDlgItemTextW(hDialog, 0x480, L"cat");
    ::SendDlgItemMessageW(hDialog, 0x410, BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hDialog, IDOK));
    EXPECT_EQ(CUIXGridCellId(1, 0), grid.GetCurSel());
    EXPECT_EQ(CString(_T("cat")), CUIXGridCtrl::lastFindText);
    EXPECT_NE(0u, CUIXGridCtrl::lastFindFlags & FR_WHOLEWORD);
    ASSERT_EQ(1u, owner.results.size());
    EXPECT_EQ(L"cat", owner.results[0].text);
    // Again: no later hit, the owner hears of the miss.
    ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hDialog, IDOK));
    ASSERT_EQ(2u, owner.results.size());
    EXPECT_EQ(-1, owner.results[1].row);
    // A second call gives the open dialog the focus; the grid's end takes the dialog with it.
    EXPECT_TRUE(grid.ShowFindDialog(TRUE));
    EXPECT_EQ(hDialog, grid.findDialog->GetSafeHwnd());
    grid.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hDialog));
}

} // namespace
