// The grid's filter bar: characters typed into a column's edit hide the rows whose cell lacks the text, Escape
// and Tab in the edits, the clear button, the edits' margins, and the row count a new row's items are given while
// rows are filtered out.
#include "input_testing.h"

#include "UIXGridFilterEdit.h"

#include <cwctype>
#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace filter_bar_test {

namespace {

class FilterBar : public InputTest
{
protected:
    // Column 0 holds the texts; two more columns of 80 pixels.
    void MakeFilterGrid(BOOL bIgnoreCase, std::initializer_list<const wchar_t*> texts)
    {
        MakeGrid(3, 0, CRect(0, 0, 400, 280));
        for (const wchar_t* text : texts)
            grid.AddRow(TextRow(grid, {text, L"x", L"y"}), FALSE);
        ASSERT_TRUE(grid.EnableFilterBar(TRUE, _T("Search"), bIgnoreCase));
        grid.AdjustLayout();
        Pump();
    }
    CUIXGridFilterEdit* Edit(int nColumn)
    {
        return DYNAMIC_DOWNCAST(CUIXGridFilterEdit, grid.GetColumnsInfo().GetColumnFilterEdit(nColumn));
    }
    void Type(int nColumn, const wchar_t* text)
    {
        Edit(nColumn)->SetFocus();
        for (const wchar_t* p = text; *p != 0; p++)
            DispatchAsLoop(Edit(nColumn)->GetSafeHwnd(), WM_CHAR, *p, 1);
        Pump();
    }
    // The column-0 texts of the rows shown, in order.
    std::vector<std::wstring> Shown()
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < grid.GetRowCount(); i++) {
            CUIXGridRow* pRow = grid.GetRow(i);
            if (pRow != NULL && pRow->IsVisible())
                texts.push_back((LPCTSTR)pRow->ItemAt(0)->FormatValue());
        }
        return texts;
    }
};

using Texts = std::vector<std::wstring>;

TEST_F(FilterBar, TypedCharactersHideRowsIgnoringCase)
{
    MakeFilterGrid(TRUE, {L"Abc", L"xaby", L"ZZ", L"cAB"});
    ASSERT_NE(nullptr, Edit(0));
    EXPECT_TRUE(Edit(0)->IsWindowVisible());
    Type(0, L"aB");
    EXPECT_EQ((Texts{L"Abc", L"xaby", L"cAB"}), Shown());
    ASSERT_EQ(1, (int)grid.GetFilterList().GetCount());
    EXPECT_EQ(CString(_T("ab")), grid.GetFilterList().GetHead().Text);

    // A second column must match too.
    Type(1, L"q");
    EXPECT_TRUE(Shown().empty());
    DispatchAsLoop(Edit(1)->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_EQ(CString(), WindowText(Edit(1)));
    EXPECT_EQ((Texts{L"Abc", L"xaby", L"cAB"}), Shown());
}

TEST_F(FilterBar, WithCaseTheTextMustMatchExactly)
{
    MakeFilterGrid(FALSE, {L"Abc", L"xaby", L"ZZ", L"cAB"});
    Type(0, L"AB");
    EXPECT_EQ((Texts{L"cAB"}), Shown());
}

TEST_F(FilterBar, EscapeOnAnEmptyEditClearsEveryFilterAndFocusesTheGrid)
{
    MakeFilterGrid(TRUE, {L"Abc", L"xaby", L"ZZ", L"cAB"});
    Type(0, L"z");
    Type(2, L"y");
    ASSERT_EQ(2, (int)grid.GetFilterList().GetCount());
    Edit(1)->SetFocus();
    DispatchAsLoop(Edit(1)->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_TRUE(grid.GetFilterList().IsEmpty());
    EXPECT_EQ(CString(), WindowText(Edit(0)));
    EXPECT_EQ(CString(), WindowText(Edit(2)));
    EXPECT_EQ(4u, Shown().size());
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(-1, grid.GetActiveFilterColumn());
}

TEST_F(FilterBar, TabIsHeldAtTheEnds)
{
    MakeFilterGrid(TRUE, {L"a", L"b"});
    Edit(0)->SetFocus();
    EXPECT_EQ(0, grid.GetActiveFilterColumn());
    {
        HeldKey shift(VK_SHIFT);
        DispatchAsLoop(Edit(0)->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 1);
    }
    EXPECT_EQ(Edit(0)->GetSafeHwnd(), ::GetFocus());
    for (int nExpected : {1, 2, 2}) {
        DispatchAsLoop(::GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        EXPECT_EQ(Edit(nExpected)->GetSafeHwnd(), ::GetFocus()) << nExpected;
        EXPECT_EQ(nExpected, grid.GetActiveFilterColumn());
    }
    HeldKey shift(VK_SHIFT);
    DispatchAsLoop(::GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(Edit(1)->GetSafeHwnd(), ::GetFocus());
}

TEST_F(FilterBar, TheClearButtonShowsOnlyWhileAFilterExists)
{
    MakeFilterGrid(TRUE, {L"a", L"b"});
    grid.rowHeaderShown = TRUE;
    grid.AdjustLayout();
    CUIXButton& button = grid.GetFilterClearButton();
    ASSERT_NE((HWND)NULL, button.GetSafeHwnd());
    EXPECT_FALSE(button.IsWindowVisible());
    Type(1, L"x");
    EXPECT_TRUE(button.IsWindowVisible());
    CRect rectButton;
    button.GetWindowRect(rectButton);
    grid.ScreenToClient(rectButton);
    EXPECT_EQ(grid.GetRowHeaderArea().left, rectButton.left);
    EXPECT_EQ(grid.GetRowHeaderArea().right, rectButton.right);

    // Its command clears the bar.
    button.SendMessage(BM_CLICK);
    Pump();
    EXPECT_TRUE(grid.GetFilterList().IsEmpty());
    EXPECT_EQ(CString(), WindowText(Edit(1)));
    EXPECT_FALSE(button.IsWindowVisible());
}

TEST_F(FilterBar, EditMarginsNeverGoBelowZero)
{
    MakeFilterGrid(TRUE, {L"a"});
    grid.editLeftMargin = 1;
    grid.editRightMargin = 9;
    std::unique_ptr<CWnd> pEdit(grid.CreateFilterBarEdit(0, _T("")));
    ASSERT_NE(nullptr, pEdit.get());
    const DWORD dwMargins = (DWORD)pEdit->SendMessage(EM_GETMARGINS);
    EXPECT_EQ(2, LOWORD(dwMargins));
    EXPECT_EQ(0, HIWORD(dwMargins));
    pEdit->DestroyWindow();
}

} // namespace

// The user's filter callback hides rows only while the column filter is on, and is asked only about rows that the
// filter bar lets pass.
TEST_F(FilterBar, TheUserCallbackFiltersWithTheColumnFilterOnAfterTheFilterBar)
{
    MakeFilterGrid(TRUE, {L"Abc", L"xaby", L"ZZ", L"cAB"});
    struct Asked
    {
        std::vector<std::wstring> rows;
    } asked;
    // Hides the rows whose text starts with a lower-case letter.
    grid.filterCallback = [](CUIXGridRow* pRow, LPARAM lParam) -> BOOL {
        const CString strText = pRow->ItemAt(0)->FormatValue();
        ((Asked*)lParam)->rows.push_back((LPCTSTR)strText);
        return iswlower(strText[0]);
    };
    grid.filterCallbackUser = (LPARAM)&asked;
    struct Case
    {
        BOOL columnFilter;
        const wchar_t* typed;
        Texts shown;
    } cases[] = {
        {FALSE, L"", {L"Abc", L"xaby", L"ZZ", L"cAB"}},
        {TRUE, L"", {L"Abc", L"ZZ"}},
        {TRUE, L"b", {L"Abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columnFilter << " " << c.typed);
        grid.columnFilter = c.columnFilter;
        grid.ClearFilterBar();
        if (*c.typed != 0)
            Type(0, c.typed);
        asked.rows.clear();
        grid.AdjustLayout();
        Pump();
        EXPECT_EQ(c.shown, Shown());
        for (const std::wstring& row : asked.rows) {
            EXPECT_TRUE(c.columnFilter);
            if (*c.typed != 0) {
                EXPECT_NE(std::wstring(L"ZZ"), row) << "the filter bar answered for it";
            }
        }
    }
    grid.filterCallback = NULL;
}

namespace {

// Records the row count the grid's row factory gives each new item.
class RowCountItem : public CUIXGridItem
{
    DECLARE_DYNCREATE(RowCountItem)
public:
    BOOL OnCreateItem(int nRow, int nColumn) override
    {
        counts.push_back(nRow);
        return CUIXGridItem::OnCreateItem(nRow, nColumn);
    }
    static std::vector<int> counts;
};
IMPLEMENT_DYNCREATE(RowCountItem, CUIXGridItem)
std::vector<int> RowCountItem::counts;

} // namespace

// A new row's items are told how many rows the list shows: the rows a filter takes out do not count.
TEST_F(FilterBar, ANewRowsItemsCountOnlyTheRowsNoFilterTakesOut)
{
    MakeFilterGrid(TRUE, {L"Abc", L"xaby", L"ZZ", L"cAB"});
    grid.SetDefaultItemClass(RUNTIME_CLASS(RowCountItem));
    // Hides the rows whose text starts with a lower-case letter.
    grid.filterCallback = [](CUIXGridRow* pRow, LPARAM) -> BOOL {
        return iswlower(pRow->ItemAt(0)->FormatValue()[0]);
    };
    struct Case
    {
        BOOL columnFilter;
        const wchar_t* typed;
        int count;
    } cases[] = {
        {FALSE, L"", 4},
        {FALSE, L"ab", 3},
        {TRUE, L"", 2},
        {TRUE, L"b", 1},
        {FALSE, L"q", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columnFilter << " " << c.typed);
        grid.columnFilter = c.columnFilter;
        grid.ClearFilterBar();
        if (*c.typed != 0)
            Type(0, c.typed);
        RowCountItem::counts.clear();
        std::unique_ptr<CUIXGridRow> pRow(grid.CreateRow(3));
        EXPECT_EQ(std::vector<int>(3, c.count), RowCountItem::counts);
        RowCountItem::counts.clear();
        std::unique_ptr<CUIXGridRow> pLines(grid.CreateMultiLineRow(2));
        EXPECT_EQ(std::vector<int>(3, c.count), RowCountItem::counts);
    }
    grid.columnFilter = FALSE;
    grid.filterCallback = NULL;
}

} // namespace filter_bar_test
