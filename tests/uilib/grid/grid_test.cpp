// The grid's first cut: its window class, columns, rows in insertion and sorted order, the whole grid written as
// an HTML table, and the highlighted sorted column by pixels; the report control's rows.
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXReportCtrl.h"
#include "afx_testing.h"
#include "canvas_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

static CWinApp theApp(_T("UilibGridTests"));

namespace {

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), _T("grid host"), WS_POPUP, CRect(0, 0, 400, 200),
                                    NULL, 0));
    }
    void TearDown() override
    {
        if (m_grid.GetSafeHwnd() != NULL)
            m_grid.DestroyWindow();
        m_host.DestroyWindow();
    }

    // A row of texts (one item per text).
    CUIXGridRow* Row(const std::vector<const wchar_t*>& texts)
    {
        CUIXGridRow* pRow = m_grid.CreateRow(0);
        for (const wchar_t* text : texts)
            pRow->AddItem(new CUIXGridItem(_variant_t(text)));
        return pRow;
    }

    CWnd m_host;
    CUIXGridCtrl m_grid;
};

TEST_F(GridTest, CreatesItsWindowInItsOwnClass)
{
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_host, 400));
    wchar_t className[128] = {};
    ::GetClassNameW(m_grid.GetSafeHwnd(), className, 128);
    EXPECT_EQ(std::wstring(className).find(L"UIXGridCtrl:"), 0u) << className;
    EXPECT_EQ(m_grid.GetDlgCtrlID(), 400);
    EXPECT_EQ(m_grid.GetWindowTextLength(), 0);
    EXPECT_TRUE(m_grid.notInDialog);
}

TEST_F(GridTest, InsertsColumnsAtTheirPlacesWithAMinimumWidth)
{
    EXPECT_EQ(m_grid.InsertColumn(0, _T("b"), 300), 0);
    EXPECT_EQ(m_grid.InsertColumn(0, _T("a"), 3), 0);
    EXPECT_EQ(m_grid.InsertColumn(2, _T("c"), 0, -1, FALSE), 2);
    EXPECT_EQ(m_grid.InsertColumn(4, _T("x"), 10), -1);
    EXPECT_EQ(m_grid.InsertColumn(-1, _T("x"), 10), -1);
    const CUIXGridColumnsInfo& columns = m_grid.GetColumnsInfo();
    ASSERT_EQ(columns.GetColumnCount(), 3);
    EXPECT_EQ(Wide(columns.GetColumnName(0)), L"a");
    EXPECT_EQ(columns.GetColumnWidth(0), m_grid.GetMinColumnWidth(0));
    EXPECT_EQ(columns.GetColumnWidth(1), 300);
    EXPECT_EQ(columns.GetColumnWidth(2), 0);
    EXPECT_TRUE(columns.IsColumnHideable(1));
    EXPECT_FALSE(columns.IsColumnHideable(2));
    EXPECT_FALSE(m_grid.IsSorted());
}

TEST_F(GridTest, WritesTheWholeGridAsAnHtmlTableInDisplayedOrder)
{
    m_grid.InsertColumn(0, _T("File"), 200);
    m_grid.InsertColumn(1, _T("Hidden"), 50);
    m_grid.InsertColumn(2, _T("Folder"), 300);
    m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
    m_grid.AddRow(Row({L"b.mdf", L"x", L"C:\\<data>"}));
    m_grid.AddRow(Row({L"a.mdf", L"y", L""}));
    CString strHtml;
    m_grid.WriteHtmlGrid(strHtml, 0);
    EXPECT_EQ(Wide(strHtml), L"<TABLE BORDER=1>\r\n"
                             L" <TR>\r\n  <TH>File</TH>\r\n  <TH>Folder</TH>\r\n</TR>\r\n"
                             L" <TR>\r\n  <TD>b.mdf</TD>\r\n  <TD>C:\\&lt;data&gt;</TD>\r\n </TR>\r\n"
                             L" <TR>\r\n  <TD>a.mdf</TD>\r\n  <TD>&nbsp;</TD>\r\n </TR>\r\n"
                             L"</TABLE>\r\n");

    // Sorted by the file name the rows come in that order; the writer appends to what the string holds.
    m_grid.SetSortColumn(0);
    EXPECT_TRUE(m_grid.IsSorted());
    CString strSorted = _T("<P>");
    m_grid.WriteHtmlGrid(strSorted, 0);
    EXPECT_EQ(strSorted.Find(_T("<P><TABLE BORDER=1>")), 0);
    EXPECT_LT(strSorted.Find(_T("a.mdf")), strSorted.Find(_T("b.mdf")));
    m_grid.SetSortColumn(0, FALSE);
    CString strDescending;
    m_grid.WriteHtmlGrid(strDescending, 0);
    EXPECT_GT(strDescending.Find(_T("a.mdf")), strDescending.Find(_T("b.mdf")));
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(0)->FormatValue(), _T("b.mdf"));
}

TEST_F(GridTest, RowsAddedToASortedGridTakeTheirSortedPlaces)
{
    m_grid.InsertColumn(0, _T("File"), 200);
    m_grid.InsertColumn(1, _T("Tag"), 50);
    m_grid.SetSortColumn(0, FALSE);
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> rows = {
        {L"b", L"1"}, {L"d", L"2"}, {L"b", L"3"}, {L"a", L"4"}, {L"d", L"5"}, {L"c", L"6"}};
    for (const auto& row : rows)
        m_grid.AddRow(Row({row.first, row.second}));
    // Descending by file; rows with the same file stay in the order they came.
    std::wstring order;
    for (int i = 0; i < m_grid.GetRowCount(); i++)
        order += Wide(m_grid.GetDisplayedRow(i)->GetItem(1)->FormatValue());
    EXPECT_EQ(order, L"256134");
    EXPECT_EQ(m_grid.GetDisplayedRow(6), nullptr);
}

TEST_F(GridTest, AnEmptyGridWritesItsHeaderRowOnly)
{
    CString strHtml;
    m_grid.WriteHtmlGrid(strHtml, 0);
    EXPECT_EQ(Wide(strHtml), L"<TABLE BORDER=1>\r\n <TR>\r\n</TR>\r\n</TABLE>\r\n");
}

TEST_F(GridTest, HighlightsTheCellsOfTheSortedColumn)
{
    TestColors colors;
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), &m_host, 400));
    m_grid.InsertColumn(0, _T("one"), 100);
    m_grid.InsertColumn(1, _T("two"), 100);
    m_grid.AddRow(Row({L"", L""}));
    m_grid.AddRow(Row({L"", L""}));
    m_grid.UpdateColors();
    const int nRow = m_grid.GetRowHeight();
    // A point inside the first row's cells, clear of text and grid lines.
    const int y = nRow + nRow / 2;
    auto cell = [&](const Canvas& canvas, int nColumn) { return canvas.At(nColumn * 100 + 50, y); };

    m_grid.SetSortColumn(1);
    Canvas plain(300, 150);
    m_grid.OnDraw(&plain.dc);
    EXPECT_EQ(cell(plain, 0), TestColors::kWindow);
    EXPECT_EQ(cell(plain, 1), TestColors::kWindow);

    m_grid.SetHighlightSortedColumn(TRUE, TRUE);
    EXPECT_TRUE(m_grid.IsHighlightSortedColumn());
    Canvas highlighted(300, 150);
    m_grid.OnDraw(&highlighted.dc);
    // The manager's sorted-column colour: the window colour, each channel at 97 %.
    EXPECT_EQ(cell(highlighted, 0), TestColors::kWindow);
    EXPECT_EQ(cell(highlighted, 1), RGB(247, 247, 243));
    EXPECT_EQ(m_grid.backgroundColor, RGB(247, 247, 243));
    // The rows area below the last row keeps the window colour.
    EXPECT_EQ(highlighted.At(150, 140), TestColors::kWindow);
}

TEST(ReportCtrl, MakesReportRowsAndGroupRows)
{
    CUIXReportCtrl report;
    std::unique_ptr<CUIXGridRow> pRow(report.NewRow());
    ASSERT_TRUE(pRow->IsKindOf(RUNTIME_CLASS(CUIXReportRow)));
    EXPECT_FALSE(static_cast<CUIXReportRow*>(pRow.get())->IsGroup());
    std::unique_ptr<CUIXReportRow> pGroup(report.CreateReportRow(_T("Recovered")));
    EXPECT_TRUE(pGroup->IsGroup());
    EXPECT_EQ(pGroup->GetName(), _T("Recovered"));
    std::unique_ptr<CUIXGridRow> pCells(report.CreateRow(3));
    EXPECT_EQ(pCells->GetItemCount(), 3);
    EXPECT_EQ(pCells->GetItem(2)->FormatValue(), _T(""));
    EXPECT_EQ(pCells->GetItem(3), nullptr);
}

} // namespace
