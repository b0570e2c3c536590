// Printing the grid into 32-bit DIB sections standing for the printer (the grid is told it prints and given the
// DC, as the grid view does): rows cut into pages by height, columns into slices by width with and without
// cutting a column, hidden rows, margins by the printer's resolution, a page header moving the bands down, row
// numbers across pages, a group row without cells and cells clipped at the slice's edge.
#include "grid_testing.h"

#include "UIXGridColumnsInfo.h"
#include "UIXGridView.h"
#include "UIXReportCtrl.h"
#include "UIXReportRow.h"
#include "canvas_testing.h"

#include <afxext.h>

#include <functional>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace print_test {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(128, 128, 128);

// A cell that counts its printings.
class CountingPrintItem : public CUIXGridItem
{
public:
    explicit CountingPrintItem(LPCTSTR lpszText) : CUIXGridItem(_variant_t(lpszText)) {}
    void OnPrintValue(CDC* pDC, CRect rect) override
    {
        printed++;
        CUIXGridItem::OnPrintValue(pDC, rect);
    }
    static int printed;
};
int CountingPrintItem::printed = 0;

// A grid that tells the printer's resolution of a DC that cannot, draws a page header of a given height, keeps
// the row numbers it prints and makes group rows whose caption cells count their printings.
class PrintGrid : public CUIXGridCtrl
{
public:
    CUIXGridRow* CreateGroupRow(LPCTSTR lpszCaption) override
    {
        CUIXGridRow* pRow = NewRow();
        pRow->AllowSubRows(TRUE);
        CUIXGridItem* pItem = new CountingPrintItem(lpszCaption != NULL ? lpszCaption : _T(""));
        pItem->Enable(FALSE);
        pRow->AddItem(pItem);
        return pRow;
    }
    CSize dpi = CSize(0, 0);
    int pageHeaderHeight = 0;
    std::vector<int> numbers;

    CSize GetPrinterResolution(CDC* pDC) override
    {
        return dpi.cx > 0 ? dpi : CUIXGridCtrl::GetPrinterResolution(pDC);
    }
    BOOL OnDrawPageHeader(CDC* pDC, CPrintInfo* pInfo, CRect& rect) override
    {
        if (pageHeaderHeight <= 0)
            return CUIXGridCtrl::OnDrawPageHeader(pDC, pInfo, rect);
        rect = pInfo->m_rectDraw;
        rect.bottom = rect.top + pageHeaderHeight;
        return TRUE;
    }
    void PrintRowNumber(CDC* pDC, CPrintInfo* pInfo, CUIXGridRow* pRow, CRect rectCell) override
    {
        numbers.push_back(pRow->GetRowId() + 1);
        CUIXGridCtrl::PrintRowNumber(pDC, pInfo, pRow, rectCell);
    }
};

// Keeps a picture for a person to look at when MDF_SCREENSHOT_DIR names a folder.
void SaveForReview(const Canvas& canvas, const wchar_t* pszName)
{
    wchar_t szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) != 0)
        canvas.Save(CString(szFolder) + _T("\\") + pszName);
}

class BareGroupRow : public CUIXGridRow
{
public:
    explicit BareGroupRow(const CString& strName) : CUIXGridRow(strName) {}
    BOOL HasValueItems() const override { return FALSE; }
};

class GridPrint : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(owner.CreateOwner()); }
    void TearDown() override
    {
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        owner.DestroyWindow();
    }
    void MakeGrid(std::initializer_list<int> widths, int nRows)
    {
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 400));
        int c = 0;
        for (int nWidth : widths) {
            CString strName;
            strName.Format(_T("c%d"), c++);
            grid.InsertColumn(c - 1, strName, nWidth);
        }
        for (int r = 0; r < nRows; r++) {
            CUIXGridRow* pRow = grid.CreateRow(0);
            for (int i = 0; i < c; i++) {
                CString strText;
                strText.Format(_T("r%dc%d"), r, i);
                pRow->AddItem(new CUIXGridItem(_variant_t((LPCTSTR)strText)));
            }
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
    }
    // The printing state as the host sets it, with a rows area of the given size and row height in printer
    // units at the screen's resolution.
    void BeginPages(Canvas& page, int nRowHeight, const CRect& rectRows)
    {
        grid.PreparePrinting(&info, 0, grid.GetListRowCount(FALSE) - 1);
        grid.printing = TRUE;
        grid.printerDC = &page.dc;
        grid.printData.RowHeight = grid.printData.GroupRowHeight = nRowHeight;
        grid.printData.RowsRect = rectRows;
    }
    // The whole job as the grid view runs it; each page is printed into the canvas, the pages into the vector's
    // callback.
    int RunJob(Canvas& page, std::function<void(int)> onPage = nullptr)
    {
        grid.PreparePrinting(&info, 0, std::max(grid.GetListRowCount(FALSE) - 1, 0));
        grid.printing = TRUE;
        grid.printerDC = &page.dc;
        grid.OnBeginPrinting(&page.dc, &info);
        CRect rectMargins;
        grid.GetPrintMargins(rectMargins, &page.dc, &info);
        const CRect rectPage(0, 0, page.Width(), page.Height());
        info.m_rectDraw = rectPage;
        info.m_rectDraw.DeflateRect(rectMargins);
        const int nPages = grid.CalcPrintLayout(&page.dc, &info);
        for (int i = 1; i <= nPages; i++) {
            page.dc.FillSolidRect(rectPage, kWhite);
            info.m_nCurPage = i;
            info.m_rectDraw = rectPage;
            info.m_rectDraw.DeflateRect(rectMargins);
            grid.OnPrint(&page.dc, &info);
            if (onPage)
                onPage(i);
        }
        return nPages;
    }
    void EndJob()
    {
        grid.OnEndPrinting(grid.printerDC, &info);
        grid.printing = FALSE;
        grid.printerDC = NULL;
        grid.AdjustLayout();
    }
    const CUIXGridPage& Page(int i) const { return *grid.printPages[i]; }

    GridOwner owner;
    PrintGrid grid;
    CPrintInfo info;
};

TEST_F(GridPrint, RowsFillPagesByHeight)
{
    MakeGrid({100}, 100);
    Canvas page(600, 400);
    BeginPages(page, 20, CRect(0, 10, 500, 310));
    ASSERT_EQ(7, grid.CalcPrintPages(&page.dc, &info));
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(15 * i, Page(i).FirstRow) << i;
        EXPECT_EQ(i < 6 ? 15 : 10, Page(i).Rows) << i;
        EXPECT_EQ(Page(i).Rows, Page(i).PlainRows) << i;
    }
    grid.printing = FALSE;
}

// Rows collapsed under another count as positions of their page but take no height.
TEST_F(GridPrint, HiddenRowsTakePositionsButNoHeight)
{
    MakeGrid({100}, 0);
    CUIXGridRow* pParent = TextRow(grid, {L"p"});
    pParent->AllowSubRows();
    grid.AddRow(pParent, FALSE);
    for (int r = 0; r < 10; r++)
        pParent->AddSubRow(TextRow(grid, {L"hidden"}), FALSE);
    for (int r = 0; r < 20; r++)
        grid.AddRow(TextRow(grid, {L"shown"}), FALSE);
    grid.AdjustLayout();
    pParent->Expand(FALSE);
    Canvas page(600, 400);
    BeginPages(page, 20, CRect(0, 10, 500, 310));
    ASSERT_EQ(2, grid.CalcPrintPages(&page.dc, &info));
    // The parent, its ten hidden rows and fourteen shown ones; then the last six.
    EXPECT_EQ(25, Page(0).Rows);
    EXPECT_EQ(15, Page(0).PlainRows + Page(0).GroupRows);
    EXPECT_EQ(25, Page(1).FirstRow);
    EXPECT_EQ(6, Page(1).Rows);
    grid.printing = FALSE;
}

// A strip of columns 2.5 pages wide: with cutting, a slice ends inside the column that does not fit and the next
// slice starts with its rest; without, that column starts the next slice. The tree column carries the
// expand-box indent (30).
TEST_F(GridPrint, ColumnsFillSlicesByWidth)
{
    MakeGrid({70, 100, 100, 100, 100}, 3);
    Canvas page(600, 400);
    struct Slice
    {
        int offset, width, first, last;
    };
    struct Case
    {
        BOOL split;
        Slice slices[3];
    } cases[] = {
        {TRUE, {{0, 201, 0, 2}, {200, 201, 2, 4}, {400, 200, 4, 4}}},
        {FALSE, {{0, 201, 0, 1}, {200, 201, 2, 3}, {400, 200, 4, 4}}},
    };
    for (const Case& c : cases) {
        grid.splitColumnsOnPrint = c.split;
        BeginPages(page, 20, CRect(0, 0, 200, 300));
        ASSERT_EQ(3, grid.CalcPrintPages(&page.dc, &info));
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(c.slices[i].offset, Page(i).Offset) << c.split << i;
            EXPECT_EQ(c.slices[i].width, Page(i).Width) << c.split << i;
            EXPECT_EQ(c.slices[i].first, Page(i).FirstColumn) << c.split << i;
            EXPECT_EQ(c.slices[i].last, Page(i).LastColumn) << c.split << i;
            EXPECT_EQ(3, Page(i).Rows);
        }
    }
    // A column wider than a page is cut all the same.
    grid.SetColumnWidth(2, 450);
    BeginPages(page, 20, CRect(0, 0, 200, 300));
    grid.CalcPrintPages(&page.dc, &info);
    ASSERT_GE(grid.printPages.GetSize(), 3);
    EXPECT_EQ(2, Page(1).FirstColumn);
    EXPECT_EQ(2, Page(1).LastColumn);
    grid.printing = FALSE;
}

TEST_F(GridPrint, MarginsArePrinterHalfInches)
{
    MakeGrid({100}, 1);
    Canvas page(100, 100);
    grid.dpi = CSize(600, 600);
    CRect rect;
    grid.GetPrintMargins(rect, &page.dc, &info);
    EXPECT_EQ(CRect(300, 300, 300, 300), rect);
    grid.dpi = CSize(300, 200);
    grid.GetPrintMargins(rect, &page.dc, &info);
    EXPECT_EQ(CRect(150, 100, 150, 100), rect);
}

TEST_F(GridPrint, APageHeaderMovesTheBandsDown)
{
    MakeGrid({100, 100}, 5);
    grid.rowHeaderShown = TRUE;
    grid.groupByBoxShown = TRUE;
    Canvas page(600, 800);
    RunJob(page);
    const CRect header = grid.printData.HeaderRect;
    const CRect rows = grid.printData.RowsRect;
    EndJob();
    grid.pageHeaderHeight = 100;
    RunJob(page);
    EXPECT_EQ(header.top + 100, grid.printData.HeaderRect.top);
    EXPECT_EQ(rows.top + 100, grid.printData.RowsRect.top);
    EXPECT_EQ(rows.bottom, grid.printData.RowsRect.bottom);
    EXPECT_EQ(100, grid.printData.PageHeaderHeight);
    EndJob();
}

// The printed group-by box holds the grouped columns only, in the printer's measures (here twice the screen's):
// none leave no box and print no prompt; n columns make it base + k(3) + 2k(7) + (n - 1)k(10) high, its buttons
// stepping k(4) right and k(10) down from (k(9), k(7)).
TEST_F(GridPrint, TheGroupByBoxPrintsItsButtonsInPrinterUnits)
{
    MakeGrid({100, 100, 100, 100}, 4);
    grid.groupByBoxShown = TRUE;
    grid.dpi = CSize(192, 192);
    CWindowDC dcScreen(NULL);
    const int nScreenDpi = dcScreen.GetDeviceCaps(LOGPIXELSY);
    const auto k = [&](int v) { return MulDiv(v, 192, nScreenDpi); };
    Canvas page(1200, 1600);
    for (int nGrouped : {0, 1, 3}) {
        SCOPED_TRACE(nGrouped);
        while (grid.GetColumnsInfo().GetGroupColumnCount() > 0)
            grid.RemoveGroupColumn(grid.GetColumnsInfo().GetGroupColumn(0));
        for (int i = 0; i < nGrouped; i++)
            grid.InsertGroupColumn(i, i + 1);
        grid.AdjustLayout();
        std::vector<CRect> buttons;
        CountingPrintItem::printed = 0;
        RunJob(page, [&](int nPage) {
            if (nPage == 1 && nGrouped == 3)
                SaveForReview(page, L"print_group_by_box.png");
        });
        // A group row prints its caption as its name only, not its caption cell besides.
        EXPECT_EQ(0, CountingPrintItem::printed);
        const CRect rectDraw = info.m_rectDraw;
        const int nBase = grid.printData.RowHeight;
        const int nHeight = nGrouped == 0 ? 0 : nBase + k(3) + 2 * k(7) + (nGrouped - 1) * k(10);
        EXPECT_EQ(grid.printData.GroupByBoxHeight, nHeight);
        EXPECT_EQ(grid.printData.HeaderRect.top, rectDraw.top + nHeight);
        // The box's corner on the page's white; each button's top-left corner is its frame line.
        EXPECT_EQ(page.At(rectDraw.left + 1, rectDraw.top + 1), kWhite);
        // The buttons are as wide as their names in the printer's font.
        CFont* pOldFont = grid.SelectGridFont(&page.dc);
        for (int i = 0; i < nGrouped; i++) {
            CRect rectButton;
            ASSERT_EQ(grid.CalcGroupByBoxItemRect(i, rectButton, &page.dc,
                                                  CRect(rectDraw.left, rectDraw.top, rectDraw.right, rectDraw.top + nHeight),
                                                  TRUE),
                      i + 1);
            EXPECT_EQ(rectButton.top, rectDraw.top + k(7) + i * k(10));
            EXPECT_EQ(rectButton.Height(), nBase + k(3));
            if (i > 0) {
                EXPECT_EQ(rectButton.left, buttons.back().right + k(4));
            } else {
                EXPECT_EQ(rectButton.left, rectDraw.left + k(9));
            }
            EXPECT_EQ(page.At(rectButton.left, rectButton.top + 2), grid.printLineColor);
            buttons.push_back(rectButton);
        }
        page.dc.SelectObject(pOldFont);
        EndJob();
    }
}

// A report at twice the screen's resolution, its group band in a colour of its own.
class PrintReport : public CUIXReportCtrl
{
public:
    CSize GetPrinterResolution(CDC*) override { return CSize(192, 192); }
    void InitPrintColors() override
    {
        CUIXReportCtrl::InitPrintColors();
        printGroupFillColor = RGB(0, 200, 0);
    }
};

// A report with two columns, printed on a page at twice the screen's resolution.
class ReportPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateOwner());
        report.previewShown = TRUE;
        ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 402));
        report.InsertColumn(0, _T("kind"), 120);
        report.InsertColumn(1, _T("name"), 120);
    }
    void TearDown() override
    {
        if (report.printing)
            report.OnEndPrinting(&page.dc, &info);
        report.printing = FALSE;
        report.printerDC = NULL;
        report.DestroyWindow();
        owner.DestroyWindow();
    }
    // Starts the job on the page: the page count.
    int BeginJob()
    {
        report.PreparePrinting(&info, 0, report.GetListRowCount(FALSE) - 1);
        report.printing = TRUE;
        report.printerDC = &page.dc;
        report.OnBeginPrinting(&page.dc, &info);
        info.m_rectDraw.SetRect(0, 0, page.Width(), page.Height());
        return report.CalcPrintLayout(&page.dc, &info);
    }
    // The printer's text height in the grid's font.
    int PrinterTextHeight()
    {
        CFont* pOldFont = report.SelectGridFont(&page.dc);
        TEXTMETRIC tm = {};
        page.dc.GetTextMetrics(&tm);
        page.dc.SelectObject(pOldFont);
        return tm.tmHeight;
    }
    int k(int v) const
    {
        CWindowDC dcScreen(NULL);
        return MulDiv(v, 192, dcScreen.GetDeviceCaps(LOGPIXELSY));
    }

    GridOwner owner;
    PrintReport report;
    Canvas page{1200, 1600};
    CPrintInfo info;
};

// Printed, a report's group rows are taller by k(16), its preview bands as high as its lines in the printer's
// font, and its group captions lie on bands of the printing group colour.
TEST_F(ReportPrint, GroupRowsAndPreviewsTakeThePrintersMeasures)
{
    for (const wchar_t* kind : {L"a", L"a", L"b"})
        report.AddRow(TextRow(report, {kind, L"x"}), FALSE);
    report.InsertGroupColumn(0, 0);
    report.AdjustLayout();

    ASSERT_EQ(BeginJob(), 1);
    EXPECT_EQ(report.printData.GroupRowHeight, report.printData.RowHeight + k(16));
    EXPECT_EQ(report.printPreviewHeight, report.previewLines * PrinterTextHeight() + k(2));

    page.dc.FillSolidRect(0, 0, page.Width(), page.Height(), RGB(255, 255, 255));
    info.m_nCurPage = 1;
    report.OnPrint(&page.dc, &info);
    CUIXGridRow* pGroup = report.GetRow(0);
    ASSERT_NE(pGroup, nullptr);
    ASSERT_TRUE(pGroup->IsGroup());
    const CRect rectGroup = pGroup->GetRect();
    EXPECT_EQ(rectGroup.Height(), report.printData.GroupRowHeight);
    EXPECT_EQ(page.At(std::min<int>(rectGroup.right, report.printArea.right) - 3, rectGroup.CenterPoint().y),
              RGB(0, 200, 0));
    SaveForReview(page, L"print_report.png");
}

// Printed, a report row's description fills a band under its cells, as high as its lines in the printer's font
// (at most the printed preview height, none without a description), and pages break between whole rows.
TEST_F(ReportPrint, PreviewBandsPrintTheDescriptionUnderTheCells)
{
    const CString strLong = _T("one two three four five six seven eight nine ten eleven twelve thirteen fourteen ")
                            _T("fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two");
    const LPCTSTR descriptions[] = {_T(""), _T("note"), strLong};
    for (int r = 0; r < 60; r++) {
        CUIXGridRow* pRow = TextRow(report, {L"a", L"x"});
        ((CUIXReportRow*)pRow)->SetDescription(descriptions[r % 3]);
        report.AddRow(pRow, FALSE);
    }
    report.AdjustLayout();

    const int nPages = BeginJob();
    ASSERT_GE(nPages, 2);
    const int nRow = report.printData.RowHeight;
    const int nBands[] = {0, PrinterTextHeight() + 2 * k(1), report.printPreviewHeight};
    ASSERT_GT(nBands[1], 0);
    ASSERT_LT(nBands[1], nBands[2]);

    const CRect rows = report.printData.RowsRect;
    int nNextFirst = 0;
    for (int nPage = 1; nPage <= nPages; nPage++) {
        SCOPED_TRACE(nPage);
        page.dc.FillSolidRect(0, 0, page.Width(), page.Height(), RGB(255, 255, 255));
        info.m_nCurPage = nPage;
        info.m_rectDraw.SetRect(0, 0, page.Width(), page.Height());
        report.OnPrint(&page.dc, &info);
        const UIX_GRID_PAGE_INFO& pageInfo = report.printData.PageInfo;
        // Whole rows a page, each page going on from the last one's next row.
        EXPECT_EQ(pageInfo.PageFirstRow, nNextFirst);
        nNextFirst = pageInfo.PageFirstRow + pageInfo.PageRows;
        for (int i = 0; i < pageInfo.PageRows; i++) {
            const int r = pageInfo.PageFirstRow + i;
            CUIXGridRow* pRow = report.GetRow(r);
            const CRect rectRow = pRow->GetRect();
            EXPECT_EQ(rectRow.Height(), nRow + nBands[r % 3]) << r;
            EXPECT_LE(rectRow.bottom, rows.bottom) << r;
            if (i == 0) {
                EXPECT_EQ(rectRow.top, rows.top - 1);
            }
            // Ink in the band under the cells only where there is a description.
            const CRect rectBand(pRow->ItemAt(0)->cellRect.left, rectRow.top + nRow + 1, std::min<int>(rectRow.right, rows.right),
                                 rectRow.bottom);
            int nInk = 0;
            for (int y = rectBand.top; y < rectBand.bottom; y++)
                for (int x = rectBand.left; x < rectBand.right; x++)
                    nInk += page.At(x, y) != RGB(255, 255, 255);
            if (r % 3 == 0) {
                EXPECT_EQ(nInk, 0) << r;
            } else {
                EXPECT_GT(nInk, 0) << r;
            }
        }
        if (nPage == 1)
            SaveForReview(page, L"print_report_previews.png");
    }
    EXPECT_EQ(nNextFirst, 60);
}

TEST_F(GridPrint, RowNumbersContinueAcrossPages)
{
    MakeGrid({100}, 60);
    grid.rowHeaderShown = TRUE;
    grid.rowNumbers = TRUE;
    Canvas page(400, 500);
    const int nScreenTop = grid.GetRow(0)->GetRect().top;
    std::vector<int> firsts;
    const int nPages = RunJob(page, [&](int) {
        firsts.push_back(grid.numbers.empty() ? -1 : grid.numbers.front());
        grid.numbers.clear();
    });
    ASSERT_GE(nPages, 2);
    EXPECT_EQ(1, firsts[0]);
    EXPECT_EQ(Page(0).Rows + 1, firsts[1]);
    const int nPrintedTop = grid.GetRow(0)->GetRect().top;
    EndJob();
    // The screen layout is back.
    EXPECT_NE(nPrintedTop, grid.GetRow(0)->GetRect().top);
    EXPECT_EQ(nScreenTop, grid.GetRow(0)->GetRect().top);
}

class PrintView : public CUIXGridView
{
public:
    CUIXGridCtrl* CreateGrid() override { return new PrintGrid; }
};

// The grid view runs the job the framework way: the page from the DC's size, the margins, every row.
TEST_F(GridPrint, TheGridViewPrintsEveryRow)
{
    PrintView* pView = new PrintView;
    ASSERT_TRUE(pView->Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 401, NULL));
    PrintGrid* pGrid = (PrintGrid*)pView->GridCtrl;
    ASSERT_NE(nullptr, pGrid);
    pGrid->InsertColumn(0, _T("c0"), 100);
    pGrid->InsertColumn(1, _T("c1"), 160);
    for (int r = 0; r < 200; r++) {
        CString strText;
        strText.Format(_T("object %d"), r);
        pGrid->AddRow(TextRow(*pGrid, {L"x", (LPCTSTR)strText}), FALSE);
    }
    pGrid->rowHeaderShown = TRUE;
    pGrid->rowNumbers = TRUE;
    pGrid->AdjustLayout();
    CDC dcScreen;
    dcScreen.CreateCompatibleDC(NULL);
    const CSize size(dcScreen.GetDeviceCaps(HORZRES), dcScreen.GetDeviceCaps(VERTRES));
    Canvas page(size.cx, size.cy);
    CPrintInfo job;
    pView->OnBeginPrinting(&page.dc, &job);
    EXPECT_TRUE(pGrid->printing);
    const int nPages = (int)job.GetMaxPage();
    ASSERT_GE(nPages, 2);
    int nNext = 1;
    for (int i = 1; i <= nPages; i++) {
        job.m_nCurPage = i;
        job.m_rectDraw.SetRect(0, 0, size.cx, size.cy);
        pGrid->numbers.clear();
        pView->OnPrint(&page.dc, &job);
        if (i == 1)
            SaveForReview(page, L"grid_print_page.bmp");
        ASSERT_FALSE(pGrid->numbers.empty());
        EXPECT_EQ(nNext, pGrid->numbers.front()) << i;
        nNext = pGrid->numbers.back() + 1;
    }
    EXPECT_EQ(201, nNext);
    pView->OnEndPrinting(&page.dc, &job);
    EXPECT_FALSE(pGrid->printing);
    EXPECT_EQ(nullptr, pGrid->printerDC);
    pView->DestroyWindow();
}

// The grid view's own grid is child 1 over the whole view; an empty grid prints rows 0 to 0 on the DC that stands
// in for the printer, and the screen layout runs again after the job.
class CountingGrid : public PrintGrid
{
public:
    std::vector<std::pair<int, int>> printedRanges;
    int layouts = 0;
    UIX_GRID_PAGE_INFO* PreparePrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow) override
    {
        printedRanges.push_back({nFirstRow, nLastRow});
        return PrintGrid::PreparePrinting(pInfo, nFirstRow, nLastRow);
    }
    void OnAfterAdjustLayout() override { layouts++; }
};

class CountingView : public CUIXGridView
{
public:
    BOOL withGrid = TRUE;
    CUIXGridCtrl* CreateGrid() override { return withGrid ? new CountingGrid : NULL; }
    // Kept by the test, which reads it after its window went.
    void PostNcDestroy() override {}
};

TEST_F(GridPrint, TheGridViewHostsItsGridAndPrintsAnEmptyOneAsRowZero)
{
    CountingView view;
    ASSERT_TRUE(view.Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 401, NULL));
    CountingGrid* pGrid = (CountingGrid*)view.GridCtrl;
    ASSERT_NE(nullptr, pGrid);
    EXPECT_EQ(1, pGrid->GetDlgCtrlID());
    EXPECT_EQ(&view, pGrid->GetParent());
    view.SetWindowPos(NULL, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    CRect rectGrid;
    pGrid->GetWindowRect(rectGrid);
    EXPECT_EQ(CSize(300, 200), rectGrid.Size());
    EXPECT_TRUE(view.SendMessage(WM_ERASEBKGND, 0));
    pGrid->InsertColumn(0, _T("c0"), 100);

    Canvas page(800, 1000);
    CPrintInfo job;
    view.OnBeginPrinting(&page.dc, &job);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}}), pGrid->printedRanges);
    EXPECT_TRUE(pGrid->printing);
    EXPECT_EQ(&page.dc, pGrid->printerDC);
    CRect rectMargins;
    pGrid->GetPrintMargins(rectMargins, &page.dc, &job);
    CRect rectExpected(0, 0, page.dc.GetDeviceCaps(HORZRES), page.dc.GetDeviceCaps(VERTRES));
    rectExpected.DeflateRect(rectMargins);
    EXPECT_EQ(rectExpected, job.m_rectDraw);
    job.m_nCurPage = 1;
    view.OnPrint(&page.dc, &job);
    const int nLayouts = pGrid->layouts;
    view.OnEndPrinting(&page.dc, &job);
    EXPECT_FALSE(pGrid->printing);
    EXPECT_EQ(nullptr, pGrid->printerDC);
    EXPECT_EQ(nLayouts + 1, pGrid->layouts);

    // The view's window takes the grid with it.
    view.DestroyWindow();
    EXPECT_EQ(nullptr, view.GridCtrl);

    // Without a grid the view is not made.
    CountingView bare;
    bare.withGrid = FALSE;
    EXPECT_FALSE(bare.Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 402, NULL));
}

// A group row without cells prints as a white band with a grey bar along its bottom, right of the light grey
// indent.
TEST_F(GridPrint, AGroupRowWithoutCellsIsAWhiteBandWithAGreyBar)
{
    MakeGrid({120, 120}, 0);
    grid.AddRow(new BareGroupRow(_T("")), FALSE);
    grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AdjustLayout();
    Canvas page(400, 300);
    grid.dpi = CSize(96, 96);
    RunJob(page);
    const CRect rectRow = grid.GetRow(0)->GetRect();
    // Inside column 0, right of the indent and clear of the column's edges.
    const int x = rectRow.left + 100;
    EXPECT_EQ(kWhite, page.At(x, (rectRow.top + rectRow.bottom) / 2));
    EXPECT_EQ(kGrey, page.At(x, rectRow.bottom + 1));
    EXPECT_EQ(RGB(192, 192, 192), page.At(rectRow.left + 5, (rectRow.top + rectRow.bottom) / 2));
    EndJob();
}

// Nothing of the rows or the header is printed right of the slice's edge.
TEST_F(GridPrint, CellsPastTheSliceAreClipped)
{
    MakeGrid({150, 300}, 4);
    for (int r = 0; r < 4; r++)
        grid.GetRow(r)->ItemAt(1)->SetValue(_variant_t(L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), FALSE);
    Canvas page(400, 300);
    grid.dpi = CSize(96, 96);
    RunJob(page, [&](int nPage) {
        if (nPage != 1)
            return;
        const CRect clip = grid.printData.PageInfo.GetClipRect();
        const CRect rows = grid.printData.RowsRect;
        int nInside = 0, nOutside = 0;
        for (int y = grid.printData.HeaderRect.top; y < clip.bottom; y++) {
            for (int x = rows.left; x < page.Width(); x++) {
                const bool bInk = page.At(x, y) != kWhite;
                if (x < clip.right - 1)
                    nInside += bInk;
                else if (x > clip.right + 1)
                    nOutside += bInk;
            }
        }
        EXPECT_GT(nInside, 0);
        EXPECT_EQ(0, nOutside);
        // The column strip goes on well past the slice.
        EXPECT_LT(clip.right, rows.left + 150 + 300 - 50);
    });
    EndJob();
}

// In virtual mode an area lower than one row still puts a row on each page.
TEST_F(GridPrint, AVirtualAreaLowerThanARowPrintsOneRowAPage)
{
    MakeGrid({100}, 0);
    grid.virtualMode = TRUE;
    grid.virtualRowCount = 5;
    Canvas page(300, 300);
    BeginPages(page, 40, CRect(0, 0, 200, 20));
    ASSERT_EQ(5, grid.CalcPrintPages(&page.dc, &info));
    EXPECT_EQ(4, Page(4).FirstRow);
    EXPECT_EQ(1, Page(4).Rows);
    grid.printing = FALSE;
    grid.virtualMode = FALSE;
    grid.virtualRowCount = 0;
}

} // namespace

} // namespace print_test
