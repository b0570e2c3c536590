// Virtual rows: the grid asks its owner (or its data callback) for each row and cell as it needs them, keeps the
// rows in a row cache of pages, and answers rectangles and hit tests from the row index alone. The cache's own
// page arithmetic, the requests and their defaults, rows cut short by an unanswered cell, values the grid will
// not take, painting, scrolling by whole rows, keys, the clipboard walk and printing of rows fetched for it.
#include "grid_testing.h"

#include "UIXGridCache.h"
#include "canvas_testing.h"

#include <afxext.h>

#include <functional>
#include <vector>

namespace {

// ---- The row cache ---------------------------------------------------------------------------------------

struct PageShape
{
    int first;
    int count;
};

std::vector<PageShape> Shapes(const CUIXGridCache& cache)
{
    std::vector<PageShape> shapes;
    for (POSITION pos = cache.GetPages().GetHeadPosition(); pos != NULL;) {
        const CUIXGridCachePageInfo& page = cache.GetPages().GetNext(pos);
        shapes.push_back({page.FirstRow, page.RowCount});
    }
    return shapes;
}

// Where a new page goes, by the pages already there.
TEST(GridCache, NewPagesFitBetweenTheirNeighbours)
{
    struct Case
    {
        std::vector<int> before; // rows stored first, in order
        int index;
        PageShape expected;
    } cases[] = {
        {{}, 1000, {1000, 150}},
        {{1000}, 950, {850, 150}},
        // Pages 800..949 and 1000..1149: the gap of 50 rows is all the new page gets.
        {{800, 1000}, 960, {950, 50}},
        {{}, 0, {0, 150}},
        // Reaching back stops at row 0.
        {{100}, 20, {0, 100}},
    };
    for (const Case& c : cases) {
        CUIXGridCache cache;
        for (int i : c.before)
            ASSERT_TRUE(cache.SetRow(i, new CUIXGridRow));
        ASSERT_TRUE(cache.SetRow(c.index, new CUIXGridRow));
        const PageShape head = Shapes(cache).front();
        EXPECT_EQ(c.expected.first, head.first) << "row " << c.index;
        EXPECT_EQ(c.expected.count, head.count) << "row " << c.index;
    }
}

TEST(GridCache, ANegativeIndexIsRefusedAndAnEmptySlotStillMarksItsPage)
{
    CUIXGridCache cache;
    CUIXGridRow row;
    EXPECT_FALSE(cache.SetRow(-1, &row));
    EXPECT_TRUE(cache.GetPages().IsEmpty());
    ASSERT_TRUE(cache.SetRow(10, new CUIXGridRow));
    cache.Pages.GetHead().Used = FALSE;
    EXPECT_EQ(nullptr, cache.GetRow(11));
    EXPECT_TRUE(cache.GetPages().GetHead().Used);
    EXPECT_EQ(nullptr, cache.GetRow(9));
}

// The sixth page trims the oldest unused one; a page read since its last rescue survives one more pass.
TEST(GridCache, TrimmingGivesUsedPagesASecondChance)
{
    int nDestroyed = 0;
    CUIXGridCache cache;
    for (int i = 0; i < 5; i++)
        ASSERT_TRUE(cache.SetRow(i * 1000, new CountingRow(nDestroyed)));
    // Every page was used when made: the sixth rescues all of them once and frees the oldest.
    ASSERT_TRUE(cache.SetRow(5000, new CountingRow(nDestroyed)));
    EXPECT_EQ(5, (int)cache.GetPages().GetCount());
    EXPECT_EQ(1, nDestroyed);
    EXPECT_EQ(nullptr, cache.GetRow(0));
    // Page 1000 is read now: the next page frees 2000 instead.
    EXPECT_NE(nullptr, cache.GetRow(1000));
    ASSERT_TRUE(cache.SetRow(6000, new CountingRow(nDestroyed)));
    EXPECT_EQ(2, nDestroyed);
    EXPECT_NE(nullptr, cache.GetRow(1000));
    EXPECT_EQ(nullptr, cache.GetRow(2000));
    cache.RemoveAll();
    EXPECT_EQ(7, nDestroyed);
}

// ---- The grid in virtual mode ----------------------------------------------------------------------------

// What the owner saw of one request, copied before it answered.
struct Request
{
    NMHDR hdr;
    int row;
    int column;
    VARTYPE vt;
    int image;
    DWORD_PTR data;
    COLORREF background;
    COLORREF text;
    bool tailZero;
};

Request Copy(const UIX_GRID_DISPINFO* pInfo)
{
    bool bZero = true;
    for (BYTE b : pInfo->reservedTail)
        bZero = bZero && b == 0;
    return {pInfo->hdr,   pInfo->nRow,          pInfo->nColumn, V_VT(&pInfo->value), pInfo->nImage,
            pInfo->dwData, pInfo->clrBackground, pInfo->clrText, bZero};
}

// An owner that answers the grid's data requests through a function; a null function answers nothing.
class VirtualOwner : public GridOwner
{
public:
    std::function<BOOL(UIX_GRID_DISPINFO*)> answer;
    std::vector<Request> requests;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY && (int)((NMHDR*)lParam)->code == CUIXGridCtrl::kNotifyGetVirtualData) {
            UIX_GRID_DISPINFO* pInfo = (UIX_GRID_DISPINFO*)lParam;
            requests.push_back(Copy(pInfo));
            return answer ? answer(pInfo) : FALSE;
        }
        return GridOwner::WindowProc(message, wParam, lParam);
    }
};

// Every cell "r<row>c<column>" as a string.
BOOL AnswerTexts(UIX_GRID_DISPINFO* pInfo)
{
    if (pInfo->nColumn >= 0) {
        CString strText;
        strText.Format(_T("r%dc%d"), pInfo->nRow, pInfo->nColumn);
        V_VT(&pInfo->value) = VT_BSTR;
        V_BSTR(&pInfo->value) = ::SysAllocString(strText);
    }
    return TRUE;
}

class GridVirtual : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateOwner(CRect(0, 0, 420, 300)));
        owner.answer = AnswerTexts;
    }
    void TearDown() override
    {
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        owner.DestroyWindow();
    }
    void MakeGrid(int nRows, int nColumns = 3)
    {
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 400));
        for (int i = 0; i < nColumns; i++) {
            CString strName;
            strName.Format(_T("c%d"), i);
            grid.InsertColumn(i, strName, 80);
        }
        grid.virtualMode = TRUE;
        grid.virtualRowCount = nRows;
        grid.AdjustLayout();
        // The first painting fetched the rows in view: each test starts from an empty cache.
        grid.UpdateWindow();
        grid.ResetVirtualRows();
        owner.requests.clear();
    }
    // The row ids the cache holds, in order.
    std::vector<int> CachedRows()
    {
        std::vector<int> ids;
        for (POSITION pos = grid.rowCache.GetPages().GetHeadPosition(); pos != NULL;) {
            const CUIXGridCachePageInfo& page = grid.rowCache.GetPages().GetNext(pos);
            for (int i = 0; i < page.RowCount; i++)
                if (page.Rows[i] != NULL)
                    ids.push_back(page.FirstRow + i);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The vertical thumb dropped at a position, as the bar reports it.
    void ThumbTo(int nPos)
    {
        grid.vertScrollBar.SetScrollPos(nPos, FALSE);
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), (LPARAM)grid.vertScrollBar.GetSafeHwnd());
    }
    int RowsInView() const { return (grid.rowsRect.Height() + grid.rowHeight - 1) / grid.rowHeight; }

    VirtualOwner owner;
    CUIXGridCtrl grid;
};

TEST_F(GridVirtual, RequestsCarryTheHeaderTheCellAndTheDefaults)
{
    MakeGrid(100);
    grid.colors.colorBackground = RGB(1, 2, 3);
    grid.colors.colorText = (COLORREF)-1;
    owner.answer = [](UIX_GRID_DISPINFO* pInfo) {
        // The owner sees a fresh record: what an earlier answer left is cleared.
        AnswerTexts(pInfo);
        pInfo->nImage = 7;
        pInfo->dwData = 0x55;
        memset(pInfo->reservedTail, 0xEE, sizeof(pInfo->reservedTail));
        return TRUE;
    };
    CUIXGridRow* pRow = grid.GetVirtualRow(42);
    ASSERT_NE(nullptr, pRow);
    ASSERT_EQ(4u, owner.requests.size());
    for (size_t i = 0; i < owner.requests.size(); i++) {
        const Request& r = owner.requests[i];
        EXPECT_EQ(grid.GetSafeHwnd(), r.hdr.hwndFrom);
        EXPECT_EQ(400u, r.hdr.idFrom);
        EXPECT_EQ(-177, (int)r.hdr.code);
        EXPECT_EQ(42, r.row);
        EXPECT_EQ((int)i - 1, r.column);
        EXPECT_EQ(VT_EMPTY, r.vt);
        EXPECT_EQ(-1, r.image);
        EXPECT_EQ(0u, r.data);
        EXPECT_EQ(RGB(1, 2, 3), r.background);
        EXPECT_EQ((COLORREF)-1, r.text);
        EXPECT_TRUE(r.tailZero);
    }
    EXPECT_EQ(42, pRow->GetRowId());
    EXPECT_EQ(0x55u, pRow->GetData());
    ASSERT_EQ(3, pRow->GetItemCount());
    CUIXGridItem* pItem = pRow->ItemAt(2);
    EXPECT_STREQ(L"r42c2", pItem->GetDisplayText());
    EXPECT_EQ(2, pItem->GetColumnId());
    EXPECT_EQ(7, pItem->image);
    EXPECT_EQ(0x55u, pItem->itemData);
    EXPECT_EQ(RGB(1, 2, 3), pItem->backgroundColor);
    EXPECT_EQ(pRow, pItem->GetOwnerRow());
    // Cached: asked for again, the owner hears nothing.
    EXPECT_EQ(pRow, grid.GetVirtualRow(42));
    EXPECT_EQ(pRow, grid.GetRow(42));
    EXPECT_EQ(4u, owner.requests.size());
}

TEST_F(GridVirtual, ARowEndsAtTheFirstUnansweredCellAndAnUnansweredRowIsNone)
{
    MakeGrid(100, 4);
    owner.answer = [](UIX_GRID_DISPINFO* pInfo) { return pInfo->nColumn != 2 && pInfo->nRow != 7 && AnswerTexts(pInfo); };
    CUIXGridRow* pRow = grid.GetVirtualRow(3);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(2, pRow->GetItemCount());
    // Column 3 is never asked for.
    EXPECT_EQ(2, owner.requests.back().column);
    EXPECT_EQ(nullptr, grid.GetVirtualRow(7));
    EXPECT_EQ(nullptr, grid.GetVirtualRow(-1));
    EXPECT_EQ(nullptr, grid.GetRow(7));
}

// Only the automation types the grid formats are taken; any other leaves the cell empty.
TEST_F(GridVirtual, ValuesOfOtherTypesLeaveTheCellEmpty)
{
    struct Case
    {
        VARTYPE vt;
        bool kept;
    } cases[] = {{VT_I4, true}, {VT_R8, true}, {VT_BOOL, true}, {VT_UI8, true},
                 {VT_DECIMAL, false}, {VT_I1, false}, {VT_ERROR, false}};
    MakeGrid(100, (int)std::size(cases));
    owner.answer = [&cases](UIX_GRID_DISPINFO* pInfo) {
        if (pInfo->nColumn < 0)
            return TRUE;
        const VARTYPE vt = cases[pInfo->nColumn].vt;
        V_VT(&pInfo->value) = vt;
        if (vt == VT_DECIMAL)
            V_DECIMAL(&pInfo->value).Lo32 = 5;
        else
            V_I4(&pInfo->value) = 1;
        return TRUE;
    };
    CUIXGridRow* pRow = grid.GetVirtualRow(0);
    ASSERT_NE(nullptr, pRow);
    for (int i = 0; i < (int)std::size(cases); i++) {
        const VARTYPE vt = V_VT(&pRow->ItemAt(i)->GetValue());
        EXPECT_EQ(cases[i].kept ? cases[i].vt : (VARTYPE)VT_EMPTY, vt) << "type " << cases[i].vt;
    }
}

TEST_F(GridVirtual, ACallbackAnswersInsteadOfTheOwner)
{
    MakeGrid(100);
    struct Seen
    {
        int calls = 0;
        HWND hwndFrom = (HWND)1;
    } seen;
    grid.virtualDataCallback = [](UIX_GRID_DISPINFO* pInfo, LPARAM lParam) -> BOOL {
        Seen* p = (Seen*)lParam;
        p->calls++;
        p->hwndFrom = pInfo->hdr.hwndFrom;
        return AnswerTexts(pInfo);
    };
    grid.virtualDataUser = (LPARAM)&seen;
    grid.GetVirtualRequest().hdr.hwndFrom = NULL;
    CUIXGridRow* pRow = grid.GetVirtualRow(5);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(4, seen.calls);
    EXPECT_TRUE(owner.requests.empty());
    // The header is not filled for a callback.
    EXPECT_EQ(NULL, seen.hwndFrom);
    EXPECT_STREQ(L"r5c0", pRow->ItemAt(0)->GetDisplayText());
}

// Rectangles and hit tests need no rows: the owner hears nothing.
TEST_F(GridVirtual, RectanglesAndHitTestsComeFromTheIndex)
{
    MakeGrid(1000);
    ThumbTo(grid.rowHeight * 10);
    owner.requests.clear();
    grid.rowCache.RemoveAll();
    const int h = grid.rowHeight;
    const CRect rows = grid.rowsRect;
    const int nIndent = grid.GetExpandBoxIndent() + grid.GetGroupIndent();
    EXPECT_EQ(CRect(rows.left, rows.top - 1, rows.left + grid.GetColumnsInfo().GetTotalWidth(), rows.top - 1 + h),
              grid.GetVirtualRowRect(10));
    EXPECT_TRUE(grid.GetVirtualRowRect(-1).IsRectEmpty());
    EXPECT_TRUE(grid.GetVirtualRowRect(1000).IsRectEmpty());
    struct Case
    {
        CPoint point;
        int row;
        int column;
        int area;
    } cases[] = {
        {CPoint(rows.left + 1, rows.top + 2), 10, -1, 1},                  // the tree column's indent
        {CPoint(rows.left + nIndent + 2, rows.top + 2), 10, 0, 2},
        {CPoint(rows.left + nIndent + 85, rows.top + h + 2), 11, 1, 2},
        {CPoint(rows.left + nIndent + 239, rows.top + 2 * h + 2), 12, 2, 2},
        {CPoint(rows.left + nIndent + 245, rows.top + 2), -1, -1, 1},      // right of the last column
    };
    for (const Case& c : cases) {
        int nArea = 0;
        const CUIXGridCellId id = grid.HitTestVirtualRow(c.point, &nArea);
        EXPECT_EQ(c.row, id.m_nRow) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.column, id.m_nColumn) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.area, nArea) << c.point.x << "," << c.point.y;
    }
    EXPECT_TRUE(owner.requests.empty());
    // The grid's own hit test fetches the row it hits, and only that one.
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    CUIXGridRow* pRow = grid.HitTest(cases[2].point, id, pItem);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(11, pRow->GetRowId());
    EXPECT_STREQ(L"r11c1", pItem->GetDisplayText());
    EXPECT_EQ(std::vector<int>({11}), CachedRows());
}

// A thumb dropped between two rows lands on a whole row, and painting fetches exactly the rows in view, placed
// by their index.
TEST_F(GridVirtual, PaintingFetchesTheRowsInViewAtWholeRowPositions)
{
    MakeGrid(100000);
    grid.Invalidate();
    grid.UpdateWindow();
    std::vector<int> expected;
    for (int i = 0; i < RowsInView(); i++)
        expected.push_back(i);
    EXPECT_EQ(expected, CachedRows());

    const int h = grid.rowHeight;
    ThumbTo(5000 * h + h / 2 + 1);
    EXPECT_EQ(0, grid.vertOffset % h);
    const int nTop = grid.vertOffset / h;
    grid.UpdateWindow();
    CUIXGridRow* pTop = grid.GetRow(nTop);
    ASSERT_NE(nullptr, pTop);
    EXPECT_EQ(grid.rowsRect.top - 1, pTop->GetRect().top);
    EXPECT_EQ(grid.GetVirtualRowRect(nTop + 3), grid.GetRow(nTop + 3)->GetRect());

    Canvas canvas(400, 280);
    grid.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    wchar_t szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) != 0)
        canvas.Save(CString(szFolder) + _T("\\grid_virtual.bmp"));
}

TEST_F(GridVirtual, DownKeysMoveThroughVirtualRowsAndScroll)
{
    MakeGrid(1000);
    grid.Invalidate();
    grid.UpdateWindow();
    grid.SetCurSel(CUIXGridCellId(0, 1));
    ASSERT_NE(nullptr, grid.GetActiveRow());
    const int nKeys = RowsInView() + 5;
    for (int i = 0; i < nKeys; i++)
        grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(nKeys, grid.GetCurSel().m_nRow);
    EXPECT_EQ(1, grid.GetCurSel().m_nColumn);
    EXPECT_GT(grid.vertOffset, 0);
    CUIXGridRow* pRow = grid.GetActiveRow();
    ASSERT_NE(nullptr, pRow);
    EXPECT_LE(pRow->GetRect().bottom, grid.rowsRect.bottom);
    EXPECT_TRUE(grid.IsCellSelected(CUIXGridCellId(nKeys, 1)));
}

// The active item of a virtual grid is the active column's item of the row asked about, the active row's when none
// is given; none before anything is selected.
TEST_F(GridVirtual, TheActiveItemIsTheActiveColumnsItemOfTheRowAskedAbout)
{
    MakeGrid(1000);
    grid.Invalidate();
    grid.UpdateWindow();
    EXPECT_EQ(nullptr, grid.GetActiveItem());
    grid.SetCurSel(CUIXGridCellId(4, 2));
    CUIXGridItem* pItem = grid.GetActiveItem();
    ASSERT_NE(nullptr, pItem);
    EXPECT_STREQ(L"r4c2", pItem->GetDisplayText());
    CUIXGridRow* pOther = grid.GetVirtualRow(9);
    ASSERT_NE(nullptr, pOther);
    pItem = grid.GetActiveItem(pOther);
    ASSERT_NE(nullptr, pItem);
    EXPECT_STREQ(L"r9c2", pItem->GetDisplayText());
}

// Copy walks the rows the cache holds; the text of a block of fetched rows.
TEST_F(GridVirtual, CopyWalksTheCachedRows)
{
    MakeGrid(1000, 2);
    grid.Invalidate();
    grid.UpdateWindow();
    CUIXGridRange range(0, 1, 1, 2);
    CString strText;
    grid.WriteText(strText, range, 0x02);
    EXPECT_STREQ(L"r1c0\tr1c1\r\nr2c0\tr2c1", strText);
}

// A printed page fetches its rows into the print cache, not the screen's, numbered by their index.
TEST_F(GridVirtual, PrintingFetchesThePageRows)
{
    MakeGrid(50, 2);
    Canvas page(600, 400);
    CPrintInfo info;
    grid.PreparePrinting(&info, 0, 49);
    grid.printing = TRUE;
    grid.printerDC = &page.dc;
    grid.OnBeginPrinting(&page.dc, &info);
    info.m_rectDraw.SetRect(0, 0, 600, 400);
    const int nPages = grid.CalcPrintLayout(&page.dc, &info);
    ASSERT_GT(nPages, 1);
    grid.rowCache.RemoveAll();
    owner.requests.clear();
    info.m_nCurPage = 2;
    grid.OnPrint(&page.dc, &info);
    const int nFirst = grid.printData.PageInfo.PageFirstRow;
    const int nRows = grid.printData.PageInfo.PageRows;
    EXPECT_GT(nFirst, 0);
    EXPECT_EQ((size_t)nRows * 3, owner.requests.size());
    EXPECT_EQ(nFirst, owner.requests.front().row);
    EXPECT_TRUE(grid.rowCache.GetPages().IsEmpty());
    CUIXGridRow* pRow = grid.printRowCache.GetRow(nFirst + 1);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(nFirst + 1, pRow->GetRowId());
    EXPECT_EQ(grid.printData.RowsRect.top - 1 + grid.printData.RowHeight, pRow->GetRect().top);
    // The same page again needs nothing new.
    grid.OnPrint(&page.dc, &info);
    EXPECT_EQ((size_t)nRows * 3, owner.requests.size());
    grid.OnEndPrinting(&page.dc, &info);
    grid.printing = FALSE;
    grid.printerDC = NULL;
}

} // namespace
