// The grid window: its class, creation and subclassing, the not-in-dialog flag, its scroll bars, fonts and zoom;
// the row collection with its posted layout, insertions and factories; the layout's bands, scroll bars and row
// ids; the range and row operations; the owner notifications; the first cut's sorting, HTML and painting.
#include "grid_testing.h"

#include "GridMergedCells.h"
#include "UIXGridSerializeManager.h"
#include "UIXReportCtrl.h"
#include "canvas_testing.h"
#include "uilib_testing.h"
#include "test_entries.h"

#include <atlimage.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Runs the grid control through creation, rows, layout, ranges, notifications, HTML and drawing.
// In the GridTest cases CreateGrid makes the window, AddColumns the columns, and the owner records
// the messages it gets from the grid. Rows are often added with FALSE, which posts no layout, and
// the test then calls AdjustLayout itself; row ids and cell rectangles are read after that. The
// factory, row and range tests use a grid that has no window. MFC expects one CWinApp object per
// program, and theApp is it.
static CWinApp theApp(_T("UilibGridTests"));
DECLARE_TEST_APPLICATION(theApp);

namespace {

// The text height the grid measures for its font.
int TextHeightOf(CWnd& wnd, HFONT hFont)
{
    CClientDC dc(&wnd);
    CFont* pOld = dc.SelectObject(CFont::FromHandle(hFont));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    // The old font goes back before the DC is released. FromHandle's CFont does not own the
    // handle, so the caller's font is not deleted here.
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

// In rgstate entry 0 is the bar itself, 1 and 5 are its two arrow buttons and 2 to 4 the parts
// between. Both arrows must be unavailable; a failed query answers false as well.
bool ArrowsDisabled(CScrollBar& bar)
{
    SCROLLBARINFO info = {sizeof(info)};
    return bar.GetScrollBarInfo(&info) && (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0 &&
           (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0;
}

// Joins the column's texts in row id order. A missing row or item adds "?", so a hole shows up in
// the comparison instead of stopping the test on a null pointer.
std::wstring Texts(const CUIXGridCtrl& grid, int nColumn)
{
    std::wstring text;
    for (int nId = 0; nId < grid.GetRowCount(); nId++) {
        CUIXGridRow* pRow = grid.GetRow(nId);
        text += pRow != NULL && pRow->ItemAt(nColumn) != NULL ? Wide(pRow->ItemAt(nColumn)->FormatValue()) : L"?";
    }
    return text;
}

//////////////////////////////////////////////////////////////////////////////
// The window

TEST_F(GridTest, CreatesItsWindowInItsOwnClassWithItsScrollBars)
{
    CreateGrid();
    wchar_t className[128] = {};
    ::GetClassNameW(grid.GetSafeHwnd(), className, 128);
    // Only the start of the class name is fixed; the part after the colon is left open.
    EXPECT_EQ(std::wstring(className).find(L"UIXGridCtrl:"), 0u) << className;
    EXPECT_EQ(grid.GetDlgCtrlID(), 400);
    EXPECT_EQ(grid.GetWindowTextLength(), 0);
    HWND hVert = ::GetDlgItem(grid.GetSafeHwnd(), CUIXGridCtrl::kVertScrollBarId);
    HWND hHorz = ::GetDlgItem(grid.GetSafeHwnd(), CUIXGridCtrl::kHorzScrollBarId);
    ASSERT_EQ(hVert, grid.vertScrollBar.GetSafeHwnd());
    ASSERT_EQ(hHorz, grid.horzScrollBar.GetSafeHwnd());
    EXPECT_NE(::GetWindowLong(hVert, GWL_STYLE) & SBS_VERT, 0);
    // SBS_HORZ is 0, so a horizontal bar can be recognised only by the absence of the SBS_VERT
    // bit.
    EXPECT_EQ(::GetWindowLong(hHorz, GWL_STYLE) & SBS_VERT, 0);
    EXPECT_EQ(grid.GetScrollBarCtrl(SB_VERT), &grid.vertScrollBar);
    EXPECT_EQ(grid.GetScrollBarCtrl(SB_HORZ), &grid.horzScrollBar);
    EXPECT_NE(grid.serializer, nullptr);
    EXPECT_EQ(grid.GetLevelIndent(), CUIXGridCtrl::kDefaultRowHeaderWidth);
}

TEST(GridWindow, KnowsWhetherItLivesInADialog)
{
    // An empty dialog template: the control comes from a plain static window that the grid subclasses.
    struct alignas(4) EmptyTemplate
    {
        // A dialog template must start on a DWORD boundary, hence the alignas. The three WORDs
        // follow the header directly, and zero in each means no menu, the standard dialog class
        // and no title.
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } dialogTemplate = {{WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 200, 120}, 0, 0, 0};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&dialogTemplate.header, NULL));
    HWND hStatic = ::CreateWindowEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, dialog.m_hWnd,
                                    (HMENU)100, AfxGetInstanceHandle(), NULL);
    ASSERT_NE(hStatic, nullptr);
    CUIXGridCtrl inDialog;
    ASSERT_TRUE(inDialog.SubclassWindow(hStatic));
    // Subclassing ran the set-up that creation runs from WM_CREATE.
    EXPECT_NE(inDialog.vertScrollBar.GetSafeHwnd(), nullptr);
    EXPECT_GT(inDialog.GetRowHeight(), 0);
    EXPECT_FALSE(inDialog.notInDialog);
    inDialog.DestroyWindow();
    dialog.DestroyWindow();

    // A CFrameWnd deletes itself when its window is destroyed, so it is made with new and has no
    // delete here; the CDialog above does not do that and can live on the stack.
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CUIXGridCtrl inFrame;
    ASSERT_TRUE(inFrame.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), pFrame, 1));
    EXPECT_TRUE(inFrame.notInDialog);
    inFrame.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST_F(GridTest, AnswersTheFontItWasGivenAndMeasuresItsRowsByIt)
{
    CreateGrid();
    HFONT hGui = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    EXPECT_EQ((HFONT)grid.SendMessage(WM_GETFONT), hGui);
    // A row is the font's text height plus 4 pixels: a text height of 13 gives rows of 17.
    EXPECT_EQ(grid.GetRowHeight(), TextHeightOf(grid, hGui) + 4);

    CFont big;
    big.CreatePointFont(200, _T("Arial"));
    grid.SendMessage(WM_SETFONT, (WPARAM)big.GetSafeHandle(), TRUE);
    EXPECT_EQ((HFONT)grid.SendMessage(WM_GETFONT), (HFONT)big.GetSafeHandle());
    EXPECT_EQ(grid.GetRowHeight(), TextHeightOf(grid, (HFONT)big.GetSafeHandle()) + 4);
    EXPECT_GT(grid.GetRowHeight(), TextHeightOf(grid, hGui) + 4);
    // The header band follows the new height at once.
    EXPECT_EQ(grid.GetHeaderArea().Height(), grid.GetRowHeight() + 4);
    // The minimum column width is the row height.
    EXPECT_EQ(grid.GetMinColumnWidth(0), grid.GetRowHeight());
    // A null font brings back the default one. It also makes the grid let go of big, which ends
    // with this function while the fixture's grid lives on.
    grid.SendMessage(WM_SETFONT, 0, TRUE);
    EXPECT_EQ((HFONT)grid.SendMessage(WM_GETFONT), hGui);
}

TEST_F(GridTest, ScaleStaysWithinItsBoundsAndTellsTheOwnerOfAChange)
{
    CreateGrid();
    struct Step
    {
        double minimum, maximum, requested, expected;
        int notifications;
    };
    // The order of the steps matters: each starts from the scale the one before left, and
    // notifications is a running total. In the fourth step 0.1 is raised to the minimum 0.5, a
    // change from 2.0, so the total goes from 1 to 2.
    const Step steps[] = {
        {1.0, 1.0, 2.0, 1.0, 0}, // the initial bounds hold every call at 1.0
        {0.5, 2.0, 3.0, 2.0, 1},
        {0.5, 2.0, 2.0, 2.0, 1}, // no change, no message
        {0.5, 2.0, 0.1, 0.5, 2},
        {0.5, 2.0, 1.25, 1.25, 3},
    };
    for (const Step& s : steps) {
        grid.SetScaleRange(s.minimum, s.maximum);
        grid.SetScale(s.requested);
        // The exact comparison of doubles holds because 0.5, 1.0, 1.25 and 2.0 have exact binary
        // forms.
        EXPECT_EQ(grid.GetScale(), s.expected) << s.requested;
        EXPECT_EQ(owner.Count(UIXM_GRID_SCALE_CHANGED), s.notifications) << s.requested;
    }
    const GridOwner::Received* pLast = owner.Last(UIXM_GRID_SCALE_CHANGED);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->wParam, 0u);
    EXPECT_EQ(pLast->lParam, (LPARAM)&grid);
    // Scaled fonts exist away from 1.0 only, and WM_GETFONT answers the scaled one.
    EXPECT_EQ((HFONT)grid.SendMessage(WM_GETFONT), (HFONT)grid.scaledFont.GetSafeHandle());
    // This is a real change, from 1.25 to 1.0, but FALSE keeps it from the owner: the count stays
    // at 3.
    grid.SetScale(1.0, FALSE);
    EXPECT_EQ(grid.scaledFont.GetSafeHandle(), nullptr);
    EXPECT_EQ(owner.Count(UIXM_GRID_SCALE_CHANGED), 3);
}

//////////////////////////////////////////////////////////////////////////////
// Rows

TEST_F(GridTest, ABurstOfAddedRowsPostsOneLayout)
{
    CreateGrid();
    AddColumns({80});
    for (const wchar_t* text : {L"a", L"b", L"c"})
        grid.AddRow(TextRow(grid, {text}));
    // Each of the three AddRow calls asks for a layout, but one message serves them all. Handling
    // it has to clear layoutPosted, or the request made for row e below would be taken as already
    // posted.
    EXPECT_EQ(DispatchPosted(grid.GetSafeHwnd(), UIXM_GRID_ADJUST_LAYOUT), 1);
    EXPECT_FALSE(grid.layoutPosted);
    // The layout numbered and placed the rows; the next change posts again.
    EXPECT_EQ(grid.GetRow(2)->GetRect().top, grid.GetRow(1)->GetRect().bottom);
    grid.AddRow(TextRow(grid, {L"d"}), FALSE);
    EXPECT_EQ(DispatchPosted(grid.GetSafeHwnd(), UIXM_GRID_ADJUST_LAYOUT), 0);
    grid.AddRow(TextRow(grid, {L"e"}));
    EXPECT_EQ(DispatchPosted(grid.GetSafeHwnd(), UIXM_GRID_ADJUST_LAYOUT), 1);
}

TEST_F(GridTest, InsertionsOutOfRangeGoToTheHeadOrTheTail)
{
    struct Case
    {
        bool before;
        int position;
        int id;
        std::wstring order;
    };
    // The rows a, b, c have ids 0 to 2, so position 5 is out of range: before it means the head
    // with id 0, after it the tail with id 3. In range, x after position 1 follows b and gets id
    // 2.
    const Case cases[] = {
        {true, 5, 0, L"xabc"},
        {false, 5, 3, L"abcx"},
        {true, 1, 1, L"axbc"},
        {false, 1, 2, L"abxc"},
        {true, -1, 0, L"xabc"},
    };
    // The columns outlive the window, so they are added once, ahead of the loop; the rows have to
    // be added again in each round.
    AddColumns({80});
    for (const Case& c : cases) {
        // The window's end frees the rows: each case starts from a new window of the same object.
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        CreateGrid();
        for (const wchar_t* text : {L"a", L"b", L"c"})
            grid.AddRow(TextRow(grid, {text}), FALSE);
        CUIXGridRow* pRow = TextRow(grid, {L"x"});
        const int nId = c.before ? grid.InsertRowBefore(c.position, pRow, FALSE) : grid.InsertRowAfter(c.position, pRow, FALSE);
        EXPECT_EQ(nId, c.id) << c.position;
        grid.AdjustLayout();
        EXPECT_EQ(Texts(grid, 0), c.order) << c.position;
    }
    grid.virtualMode = TRUE;
    CUIXGridRow* pRow = TextRow(grid, {L"v"});
    EXPECT_EQ(grid.InsertRowBefore(0, pRow, FALSE), -1);
    EXPECT_EQ(grid.InsertRowAfter(0, pRow, FALSE), -1);
    grid.virtualMode = FALSE;
    // The grid in virtual mode took neither insertion, so the row still belongs to the test and is
    // deleted here.
    delete pRow;
}

// Adds nothing but a runtime class of its own, which lets ItemClasses tell by name what the
// factory chose; PlainItem serves the same way.
class NumberItem : public CUIXGridItem
{
    DECLARE_DYNCREATE(NumberItem)
};
IMPLEMENT_DYNCREATE(NumberItem, CUIXGridItem)

class PlainItem : public CUIXGridItem
{
    DECLARE_DYNCREATE(PlainItem)
};
IMPLEMENT_DYNCREATE(PlainItem, CUIXGridItem)

// Refuses to be the item of column 1.
class ChoosyItem : public CUIXGridItem
{
    DECLARE_DYNCREATE(ChoosyItem)
public:
    // FALSE from OnCreateItem turns the new item down, and the row is then built without it.
    BOOL OnCreateItem(int, int nColumn) override { return nColumn != 1; }
};
IMPLEMENT_DYNCREATE(ChoosyItem, CUIXGridItem)

class NotAnItem : public CObject
{
    DECLARE_DYNCREATE(NotAnItem)
};
IMPLEMENT_DYNCREATE(NotAnItem, CObject)

std::vector<std::string> ItemClasses(const CUIXGridRow& row)
{
    std::vector<std::string> names;
    for (int i = 0; i < row.GetItemCount(); i++)
        names.push_back(row.ItemAt(i)->GetRuntimeClass()->m_lpszClassName);
    return names;
}

TEST(GridFactories, ItemsComeOfTheColumnsClassTheDefaultClassOrThePlainOne)
{
    CUIXGridCtrl grid;
    std::unique_ptr<CUIXGridRow> pPlain(grid.CreateRow(3));
    EXPECT_EQ(ItemClasses(*pPlain), std::vector<std::string>({"CUIXGridItem", "CUIXGridItem", "CUIXGridItem"}));
    grid.SetColumnItemClass(2, RUNTIME_CLASS(NumberItem));
    std::unique_ptr<CUIXGridRow> pColumn(grid.CreateRow(3));
    EXPECT_EQ(ItemClasses(*pColumn), std::vector<std::string>({"CUIXGridItem", "CUIXGridItem", "NumberItem"}));
    // The column's own class goes before the default one: the default takes columns 0 and 1, while
    // column 2 keeps NumberItem.
    grid.SetDefaultItemClass(RUNTIME_CLASS(PlainItem));
    std::unique_ptr<CUIXGridRow> pDefault(grid.CreateRow(3));
    EXPECT_EQ(ItemClasses(*pDefault), std::vector<std::string>({"PlainItem", "PlainItem", "NumberItem"}));
    // A refused item leaves no hole; the items keep consecutive columns.
    grid.SetDefaultItemClass(RUNTIME_CLASS(ChoosyItem));
    // The default class turns down column 1, so the row gets a ChoosyItem for column 0 and the
    // NumberItem made for column 2. That second item moves up to index 1 and answers 1 as its
    // column id.
    std::unique_ptr<CUIXGridRow> pRefused(grid.CreateRow(3));
    ASSERT_EQ(pRefused->GetItemCount(), 2);
    EXPECT_EQ(pRefused->ItemAt(1)->GetColumnId(), 1);
    EXPECT_STREQ(pRefused->ItemAt(1)->GetRuntimeClass()->m_lpszClassName, "NumberItem");
    grid.SetColumnItemClass(0, RUNTIME_CLASS(NotAnItem));
    // NotAnItem can be created dynamically but does not derive from CUIXGridItem, so the factory
    // must answer NULL rather than hand out an object of the wrong type.
    EXPECT_EQ(grid.CreateItem(0, 0), nullptr);
    EXPECT_EQ(pRefused->GetOwnerGrid(), &grid);
}

TEST(GridFactories, MultiLineAndGroupRows)
{
    CUIXGridCtrl grid;
    grid.InsertColumn(0, _T("a"), 50);
    grid.InsertColumn(1, _T("b"), 50);
    grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
    struct Case
    {
        int requested;
        int lines;
    };
    // A request for 0 lines is raised to 1. Only the request for 3 gives items the multi-line flag
    // and top alignment; the other two stay in the middle.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        std::unique_ptr<CUIXGridRow> pRow(grid.CreateMultiLineRow(c.requested));
        EXPECT_EQ(pRow->GetLinesNumber(), c.lines) << c.requested;
        ASSERT_EQ(pRow->GetItemCount(), 2) << c.requested; // hidden columns included
        const DWORD dwFlags = pRow->ItemAt(0)->flags;
        EXPECT_EQ((dwFlags & GridItemFlag_MultiLine) != 0, c.lines > 1) << c.requested;
        EXPECT_EQ(dwFlags & GridItemFlag_AlignMask, c.lines > 1 ? (DWORD)GridItemFlag_AlignTop : (DWORD)GridItemFlag_AlignMiddle);
    }
    // The line count asked for belongs to the one row: after a row of three lines the grid's own
    // extraLines is 0.
    EXPECT_EQ(grid.extraLines, 0);
    std::unique_ptr<CUIXGridRow> pGroup(grid.CreateGroupRow(_T("Caption")));
    EXPECT_TRUE(pGroup->IsGroup());
    ASSERT_EQ(pGroup->GetItemCount(), 1);
    EXPECT_FALSE(pGroup->ItemAt(0)->IsEnabled());
    EXPECT_EQ(V_VT(&pGroup->ItemAt(0)->GetValue()), VT_BSTR);
    EXPECT_EQ(Wide(pGroup->ItemAt(0)->FormatValue()), L"Caption");
}

TEST(GridFactories, TheReportControlMakesReportRows)
{
    CUIXReportCtrl report;
    std::unique_ptr<CUIXGridRow> pRow(report.NewRow());
    ASSERT_TRUE(pRow->IsKindOf(RUNTIME_CLASS(CUIXReportRow)));
    EXPECT_FALSE(static_cast<CUIXReportRow*>(pRow.get())->IsGroup());
    std::unique_ptr<CUIXGridRow> pGroup(report.CreateGroupRow(_T("Recovered")));
    ASSERT_TRUE(pGroup->IsKindOf(RUNTIME_CLASS(CUIXReportRow)));
    EXPECT_TRUE(pGroup->IsGroup());
    EXPECT_EQ(pGroup->GetName(), _T("Recovered"));
    // A report row made as a group carries the caption and its own group flag.
    CUIXReportRow captioned(_T("Caption"), 7);
    EXPECT_TRUE(captioned.IsGroup());
    EXPECT_EQ(captioned.GetData(), 7u);
    std::unique_ptr<CUIXGridRow> pCells(report.CreateRow(3));
    EXPECT_EQ(pCells->GetItemCount(), 3);
    EXPECT_EQ(pCells->ItemAt(2)->FormatValue(), _T(""));
    // An index past the last item answers NULL, so callers can ask for a column that a row does
    // not have.
    EXPECT_EQ(pCells->ItemAt(3), nullptr);
    // Its rows of several lines are ordinary rows of every column.
    report.InsertColumn(0, _T("a"), 50);
    report.InsertColumn(1, _T("b"), 50);
    std::unique_ptr<CUIXGridRow> pMulti(report.CreateMultiLineRow(3));
    // The plain grid gives three lines for a request of 3; the report control gives one line, but
    // still an item for each of its two columns.
    EXPECT_EQ(pMulti->GetLinesNumber(), 1);
    EXPECT_EQ(pMulti->GetItemCount(), 2);
}

TEST(GridRows, AGridThatNeverHadAWindowFreesItsRows)
{
    // Declared outside the block because the rows add to it when they are destroyed, which happens
    // as the grid leaves the block.
    int nDestroyed = 0;
    {
        CUIXGridCtrl grid;
        grid.AddRow(new CountingRow(nDestroyed), FALSE);
        CountingRow* pParent = new CountingRow(nDestroyed);
        pParent->AllowSubRows();
        grid.AddRow(pParent, FALSE);
        pParent->AddSubRow(new CountingRow(nDestroyed), FALSE);
        // The count takes in sub-rows: two top-level rows and one below the second make 3.
        EXPECT_EQ(grid.GetRowCount(), 3);
    }
    EXPECT_EQ(nDestroyed, 3);
}

TEST_F(GridTest, TheWindowsDestructionFreesTheRows)
{
    CreateGrid();
    int nDestroyed = 0;
    // These calls ask for a layout that is not dispatched before the window goes, so the rows must
    // be freed with that request still open.
    grid.AddRow(new CountingRow(nDestroyed));
    grid.AddRow(new CountingRow(nDestroyed));
    grid.DestroyWindow();
    EXPECT_EQ(nDestroyed, 2);
    EXPECT_EQ(grid.GetRowCount(), 0);
}

//////////////////////////////////////////////////////////////////////////////
// Layout

TEST_F(GridTest, TheBandsFollowTheMeasuredTextHeight)
{
    CreateGrid(CRect(0, 0, 400, 280));
    grid.AdjustLayout();
    // The header band is 4 pixels higher than a row. With a text height of 13 nBase is 17, the
    // header reaches from 0 to 21 and the list from 21 to 280.
    const int nBase = TextHeightOf(grid, (HFONT)::GetStockObject(DEFAULT_GUI_FONT)) + 4;
    EXPECT_EQ(grid.GetHeaderArea(), CRect(0, 0, 400, nBase + 4));
    EXPECT_EQ(grid.GetListArea(), CRect(0, nBase + 4, 400, 280));
    EXPECT_TRUE(grid.rowHeaderRect.IsRectEmpty());
    // The width is set even while the row header is not shown; the list still starts at 0 until
    // rowHeaderShown is on.
    EXPECT_EQ(grid.rowHeaderWidth, 30);

    grid.rowHeaderShown = TRUE;
    grid.AdjustLayout();
    EXPECT_EQ(grid.rowHeaderRect, CRect(0, nBase + 4, 30, 280));
    EXPECT_EQ(grid.GetListArea().left, 30);
    EXPECT_EQ(grid.GetHeaderArea().left, 30);
    EXPECT_EQ(grid.selectAllRect, CRect(0, 0, 30, nBase + 4));

    // The group-by box grows with the grouped columns.
    AddColumns({60, 60, 60});
    grid.groupByBoxShown = TRUE;
    // Indexed by the number of grouped columns and added to nBase. With nBase at 17 the box is 33
    // pixels high for none or one, 44 for two and 54 for three.
    const int extras[] = {16, 16, 27, 37};
    for (int nGrouped = 0; nGrouped <= 3; nGrouped++) {
        if (nGrouped > 0)
            grid.GetColumnsInfo().InsertGroupColumn(nGrouped - 1, nGrouped - 1);
        grid.AdjustLayout();
        EXPECT_EQ(grid.groupByBoxHeight, nBase + extras[nGrouped]) << nGrouped;
        EXPECT_EQ(grid.GetHeaderArea().top, grid.groupByBoxHeight) << nGrouped;
    }
}

TEST_F(GridTest, TheBottomBandIsKeptOnlyWhenAWholeRowFits)
{
    CreateGrid(CRect(0, 0, 300, 200));
    grid.bottomBand = 40;
    grid.AdjustLayout();
    const int nHeader = grid.GetHeaderArea().Height();
    EXPECT_EQ(grid.GetListArea().bottom, 160);
    // The client area now ends 2 pixels short of the first whole row, so the 40-pixel band is
    // given up and the list reaches the bottom. No AdjustLayout follows: resizing the window has
    // to run the layout itself.
    grid.MoveWindow(0, 0, 300, nHeader + grid.GetRowHeight() - 2);
    EXPECT_EQ(grid.GetListArea().bottom, nHeader + grid.GetRowHeight() - 2);
}

TEST_F(GridTest, TheVerticalBarIsDisabledAndHiddenWithoutARange)
{
    CreateGrid();
    AddColumns({80, 80});
    for (int i = 0; i < 3; i++)
        grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AdjustLayout();
    CRect rect;
    grid.vertScrollBar.GetWindowRect(rect);
    // Three rows fit, so the bar is out of sight by way of an empty rectangle, and the list keeps
    // the full width of 400.
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_TRUE(ArrowsDisabled(grid.vertScrollBar));
    EXPECT_EQ(grid.GetListArea().right, 400);

    for (int i = 0; i < 60; i++)
        grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AdjustLayout();
    grid.vertScrollBar.GetWindowRect(rect);
    grid.ScreenToClient(rect);
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    // The bar stands beside the header band too, from the top of the window to its bottom, and the
    // list gives up exactly the bar's width.
    EXPECT_EQ(rect, CRect(400 - cx, 0, 400, 280));
    EXPECT_EQ(grid.GetListArea().right, 400 - cx);
    EXPECT_FALSE(ArrowsDisabled(grid.vertScrollBar));
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    grid.vertScrollBar.GetScrollInfo(&si);
    // The range is in pixels, not rows: 3 + 60 rows of 17 pixels would give 1071, with the list's
    // height as the page.
    EXPECT_EQ(si.nMax, 63 * grid.GetRowHeight());
    EXPECT_EQ((int)si.nPage, grid.GetListArea().Height());
}

TEST_F(GridTest, HiddenRowsTakeIdsAndNoRoom)
{
    CreateGrid();
    AddColumns({80});
    CUIXGridRow* pGroup = TextRow(grid, {L"g"});
    pGroup->AllowSubRows();
    grid.AddRow(pGroup, FALSE);
    CUIXGridRow* pFirst = TextRow(grid, {L"1"});
    CUIXGridRow* pSecond = TextRow(grid, {L"2"});
    pGroup->AddSubRow(pFirst, FALSE);
    pGroup->AddSubRow(pSecond, FALSE);
    CUIXGridRow* pNext = TextRow(grid, {L"n"});
    grid.AddRow(pNext, FALSE);
    grid.AdjustLayout();
    // Collapsing has to place the rows anew by itself, as no AdjustLayout follows. The hidden rows
    // keep ids 1 and 2, so the next row stays at id 3 while it moves up to the group's bottom
    // edge.
    pGroup->Expand(FALSE);
    EXPECT_EQ(pFirst->GetRowId(), 1);
    EXPECT_EQ(pSecond->GetRowId(), 2);
    EXPECT_EQ(pNext->GetRowId(), 3);
    EXPECT_TRUE(pFirst->GetRect().IsRectEmpty());
    EXPECT_EQ(pNext->GetRect().top, pGroup->GetRect().bottom);
    EXPECT_EQ(grid.GetRow(3), pNext);
    // A point on the hidden rows' old place hits the next row.
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    EXPECT_EQ(grid.HitTest(pNext->ItemAt(0)->cellRect.CenterPoint(), id, pItem), pNext);
    EXPECT_EQ(id, CUIXGridCellId(3, 0));
}

// Rows out of view get their cells only when asked for: after a column move, a far row's cells, a hit test on
// it once scrolled into view and a sideways scroll all see the new order.
TEST_F(GridTest, RowsOutOfViewTakeTheLayoutWhenAskedFor)
{
    CreateGrid();
    AddColumns({60, 70, 80});
    for (int i = 0; i < 400; i++)
        grid.AddRow(TextRow(grid, {L"a", L"b", L"c"}), FALSE);
    grid.AdjustLayout();
    CUIXGridRow* pFar = grid.GetRow(300);
    ASSERT_NE(nullptr, pFar);
    // The leading column's cells start after both indents, whichever column leads, so every
    // expected left edge below includes them.
    const int nIndent = grid.GetExpandBoxIndent() + grid.GetGroupIndent();
    const int x0 = grid.rowsRect.left;
    ASSERT_TRUE(grid.GetColumnsInfo().SetColumnPos(0, 2));
    grid.AdjustLayout();
    // Column 2 leads now, with the tree column's indents.
    EXPECT_EQ(x0 + nIndent, pFar->ItemAt(2)->GetRect().left);
    EXPECT_EQ(x0 + nIndent + 80, pFar->ItemAt(0)->GetRect().left);
    EXPECT_EQ(pFar->GetRect().top, pFar->ItemAt(1)->GetRect().top);
    grid.EnsureVisible(pFar, FALSE);
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    // The order is now 2, 0, 1 with widths 80, 60 and 70. Column 1 therefore starts 140 pixels
    // after the indents, and 5 more puts the point inside it.
    const CPoint point(x0 + nIndent + 80 + 60 + 5, pFar->GetRect().CenterPoint().y);
    EXPECT_EQ(pFar, grid.HitTest(point, id, pItem));
    EXPECT_EQ(CUIXGridCellId(300, 1), id);
    // A row between, never asked for, follows a sideways scroll too.
    CUIXGridRow* pOther = grid.GetRow(200);
    grid.ShiftRows(-30, 0);
    // Row 200 takes in two changes on this first question: column 0's place behind the 80 pixels
    // of column 2, and the shift of 30 to the left.
    EXPECT_EQ(x0 + nIndent + 80 - 30, pOther->ItemAt(0)->GetRect().left);
}

TEST_F(GridTest, FrozenCellsStayWhileTheRestScrollsSideways)
{
    CreateGrid();
    AddColumns({200, 200, 200});
    grid.GetColumnsInfo().frozenCount = 1;
    CUIXGridRow* pRow = TextRow(grid, {L"a", L"b", L"c"});
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    // Three columns of 200 pixels exceed the client width of 400; without that there would be
    // nothing to scroll sideways.
    EXPECT_GT(grid.horzTotal, 0);
    EXPECT_EQ(grid.GetColumnsInfo().GetFrozenWidth(), 200 + grid.GetExpandBoxIndent());
    // Copies, not references: the later checks compare the moved cells with where they stood
    // before the scrolling.
    const CRect rectFrozen = pRow->ItemAt(0)->cellRect;
    const CRect rectOther = pRow->ItemAt(1)->cellRect;
    grid.ShiftRows(-50, 0);
    EXPECT_EQ(pRow->ItemAt(0)->cellRect, rectFrozen);
    EXPECT_EQ(pRow->ItemAt(1)->cellRect, rectOther - CPoint(50, 0));
    // Freezing holds a cell only against sideways movement; up and down it goes with its row.
    grid.ShiftRows(0, -10);
    EXPECT_EQ(pRow->ItemAt(0)->cellRect, rectFrozen - CPoint(0, 10));
    // Left of the frozen band's end only the frozen cell is hit.
    int nArea = 0;
    // After the shift column 1's cell reaches 50 pixels under the frozen cell. The point lies in
    // that covered part, so the cell must not answer for it although its rectangle contains the
    // point.
    EXPECT_EQ(pRow->ItemAt(1)->HitTest(CPoint(rectFrozen.right - 5, pRow->ItemAt(1)->cellRect.CenterPoint().y), &nArea),
              nullptr);
}

//////////////////////////////////////////////////////////////////////////////
// Ranges, selected rows and notifications

TEST_F(GridTest, RemovingSelectedRowsTakesEachRowOnce)
{
    // The columns are kept when the window goes, so one call serves both rounds of the loop.
    AddColumns({80});
    for (bool bSorted : {false, true}) {
        CreateGrid();
        grid.wholeRowSelection = TRUE;
        grid.serializer->SetClipboardFormatType(CUIXGridSerializeManager::formatRows);
        CUIXGridRow* pParent = TextRow(grid, {L"p"});
        pParent->AllowSubRows();
        grid.AddRow(pParent, FALSE);
        pParent->AddSubRow(TextRow(grid, {L"q"}), FALSE);
        pParent->AddSubRow(TextRow(grid, {L"r"}), FALSE);
        grid.AddRow(TextRow(grid, {L"s"}), FALSE);
        if (bSorted)
            grid.SetSortColumn(0);
        grid.AdjustLayout();
        ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(0, -1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE | UIX_GRID_SEL_ROWS));
        // The ids are p 0, q 1, r 2 and s 3, so the one range covers p, q and r. Removing p
        // already takes q and r out; the walk must not go on to them as rows of their own. The
        // result is 3, and s is left.
        ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(2, -1), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_MOUSE | UIX_GRID_SEL_ROWS));
        ASSERT_EQ(grid.GetSelectionCount(), 1);
        // The parent brings its sub-rows; their own places in the range add nothing.
        EXPECT_EQ(grid.RemoveSelectedRows(), 3) << bSorted;
        ASSERT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(Texts(grid, 0), L"s");
        grid.DestroyWindow();
        grid.GetColumnsInfo().RemoveAllSortColumns();
    }
}

TEST_F(GridTest, RemovingSelectedRowsNeedsWholeRowsOfARowSerializer)
{
    CreateGrid();
    AddColumns({80});
    grid.AddRow(TextRow(grid, {L"a"}), FALSE);
    grid.AdjustLayout();
    grid.SetCurSel(CUIXGridCellId(0, 0));
    EXPECT_EQ(grid.RemoveSelectedRows(), 0);
    // Two conditions must both hold: whole-row selection and a serializer set to rows. Here only
    // the first is met, so nothing is removed.
    grid.wholeRowSelection = TRUE;
    EXPECT_EQ(grid.RemoveSelectedRows(), 0); // the serializer carries cells
    EXPECT_EQ(grid.GetRowCount(), 1);
}

// Answers the merged-cells question as the test says and counts how often it was asked.
class AskingGrid : public CUIXGridCtrl
{
public:
    // Stands in for the question to the user, so the test can choose the answer and see whether
    // ClearRange asked at all.
    BOOL ConfirmClearMergedCells(CUIXGridItem*) override
    {
        asked++;
        return answer;
    }
    BOOL answer = TRUE;
    int asked = 0;
};

TEST(GridRanges, ClearingAnswersFalseOnlyWhenTheWalkWasRefused)
{
    struct Case
    {
        const char* name;
        bool readOnly;
        bool disableLast;
        CUIXGridRange merged;
        CUIXGridRange cleared;
        bool ask;
        BOOL answer;
        BOOL result;
        std::wstring after;   // the texts of row 0 then row 1, "." for an empty cell
        BOOL answered;
        int asked;
    };
    const CUIXGridRange none;
    // The numbers are left, top, right, bottom: this is columns 0 to 2 of rows 0 and 1. In the
    // same way (1, 0, 2, 0) is b and c, and (0, 1, 1, 1) is d and e.
    const CUIXGridRange all(0, 0, 2, 1);
    // The cut case clears a, b, d and e, which would take b but not c of the merged pair, so it is
    // refused before any cell changes. The cancelled case clears row 0 first, meets the merged d,
    // is told no and stops: "...def". Cells cleared before a refusal stay cleared.
    const Case cases[] = {
        {"read-only", true, false, none, all, false, TRUE, FALSE, L"abcdef", FALSE, 0},
        // The last cell of the walk is disabled: it stays, and the clear still succeeded.
        {"last cell disabled", false, true, none, all, false, TRUE, TRUE, L".....f", FALSE, 0},
        {"cut merged area", false, false, CUIXGridRange(1, 0, 2, 0), CUIXGridRange(0, 0, 1, 1), false, TRUE, FALSE,
         L"abcdef", FALSE, 0},
        {"merged, cancelled", false, false, CUIXGridRange(0, 1, 1, 1), all, true, FALSE, FALSE, L"...def", FALSE, 1},
        {"merged, confirmed", false, false, CUIXGridRange(0, 1, 1, 1), all, true, TRUE, TRUE, L"......", TRUE, 1},
        {"merged, not asked", false, false, CUIXGridRange(0, 1, 1, 1), all, false, FALSE, TRUE, L"......", FALSE, 0},
    };
    for (const Case& c : cases) {
        AskingGrid grid;
        for (int i = 0; i < 3; i++)
            grid.InsertColumn(i, _T("c"), 50);
        grid.AddRow(TextRow(grid, {L"a", L"b", L"c"}), FALSE);
        grid.AddRow(TextRow(grid, {L"d", L"e", L"f"}), FALSE);
        grid.readOnly = c.readOnly;
        grid.answer = c.answer;
        if (c.disableLast)
            grid.GetRow(1)->ItemAt(2)->Enable(FALSE);
        if (c.merged.IsValid()) {
            // The cells of the area share one object; that is what ties them together as a single
            // merged area.
            GridMergedCells* pMerged = new GridMergedCells(c.merged);
            for (int nRow = c.merged.m_nTop; nRow <= c.merged.m_nBottom; nRow++) {
                for (int nColumn = c.merged.m_nLeft; nColumn <= c.merged.m_nRight; nColumn++)
                    grid.GetRow(nRow)->ItemAt(nColumn)->SetMergedCells(pMerged);
            }
        }
        BOOL bAnswered = FALSE;
        EXPECT_EQ(grid.ClearRange(c.cleared, TRUE, c.ask, &bAnswered), c.result) << c.name;
        EXPECT_EQ(bAnswered, c.answered) << c.name;
        EXPECT_EQ(grid.asked, c.asked) << c.name;
        std::wstring after;
        for (int nRow = 0; nRow < 2; nRow++) {
            for (int nColumn = 0; nColumn < 3; nColumn++) {
                // Merged cells show their area's main cell; the stored value is what the clear changed.
                const _variant_t& value = grid.GetRow(nRow)->ItemAt(nColumn)->GetValue();
                // A cleared cell holds VT_EMPTY, not an empty string. Any other value here is
                // still the BSTR the row was made with, so V_BSTR can be read.
                after += V_VT(&value) == VT_EMPTY ? L"." : std::wstring(V_BSTR(&value));
            }
        }
        EXPECT_EQ(after, c.after) << c.name;
    }
}

TEST_F(GridTest, TheItemRecordCarriesAPointerSizedLastField)
{
    // sizeof does not evaluate its operand, so the null pointer is never followed. In a 64-bit
    // build a field of 32 bits would cut the address in half.
    static_assert(sizeof(((UIX_GRID_ITEM_INFO*)nullptr)->lParam) == sizeof(void*),
                  "the last field carries the find text's address");
    CreateGrid();
    AddColumns({80, 80});
    CUIXGridRow* pRow = TextRow(grid, {L"a", L"b"});
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    CUIXGridItem* pItem = pRow->ItemAt(1);
    pItem->NotifyValueChanged();
    const GridOwner::Received* pChanged = owner.Last(UIXM_GRID_ITEM_CHANGED);
    ASSERT_NE(pChanged, nullptr);
    EXPECT_EQ(pChanged->wParam, 400u);
    EXPECT_EQ(pChanged->info.pItem, pItem);
    EXPECT_EQ(pChanged->info.nRow, 0);
    EXPECT_EQ(pChanged->info.nColumn, 1);
    EXPECT_EQ(pChanged->info.lParam, 0);

    grid.SetBeginEditReason(0x20000, TRUE);
    grid.OnBeginInplaceEdit(pItem);
    const GridOwner::Received* pBegin = owner.Last(UIXM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_NE(pBegin, nullptr);
    // The reason set above comes back in the record's last field with one more bit: 0x20000 and
    // 0x1000 make 0x21000.
    EXPECT_EQ(pBegin->info.lParam, 0x21000);
}

TEST_F(GridTest, SelectingNotifiesTheOwnerAndMarksTheCells)
{
    CreateGrid();
    AddColumns({80, 80});
    grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AddRow(TextRow(grid, {L"c", L"d"}), FALSE);
    grid.AdjustLayout();
    // Only the difference is checked, so notifications from the set-up do not matter.
    const int nBefore = owner.Count(UIXM_GRID_SEL_CHANGED);
    ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(0, 0)));
    // Extending from (0, 0) to (1, 1) covers the whole grid of two rows and two columns, while the
    // active cell stays at the starting corner (0, 0).
    ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(1, 1), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_MOUSE));
    EXPECT_EQ(owner.Count(UIXM_GRID_SEL_CHANGED), nBefore + 2);
    EXPECT_EQ(owner.Last(UIXM_GRID_SEL_CHANGED)->lParam, (LPARAM)&grid);
    EXPECT_TRUE(grid.GetRow(1)->ItemAt(0)->IsSelected());
    EXPECT_TRUE(grid.IsAllSelected());
    EXPECT_TRUE(grid.IsRowSelected(1, TRUE));
    EXPECT_TRUE(grid.IsColumnSelected(1, TRUE));
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(0, 0));
    // The selection end again with an operation bit alone changes nothing.
    EXPECT_FALSE(grid.SetCurSel(CUIXGridCellId(1, 1), UIX_GRID_SEL_REPLACE));
    // Removing the active row clears the selection and the active cell.
    ASSERT_TRUE(grid.RemoveRow(grid.GetRow(0), FALSE));
    EXPECT_EQ(grid.GetSelectionCount(), 0);
    EXPECT_TRUE(grid.GetCurSel().IsEmpty());
    EXPECT_EQ(grid.GetCurrentItem(), nullptr);
}

//////////////////////////////////////////////////////////////////////////////
// The first cut's order, HTML and painting

TEST_F(GridTest, WritesTheWholeGridAsAnHtmlTableInShownOrder)
{
    grid.InsertColumn(0, _T("File"), 200);
    grid.InsertColumn(1, _T("Hidden"), 50);
    grid.InsertColumn(2, _T("Folder"), 300);
    grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
    // CreateGrid is not called in this test, so no layout has run when the writer starts; it has
    // to work from the rows and columns alone.
    grid.AddRow(TextRow(grid, {L"b.mdf", L"x", L"C:\\<data>"}));
    grid.AddRow(TextRow(grid, {L"a.mdf", L"y", L""}));
    CString strHtml;
    grid.WriteHtmlGrid(strHtml, 0);
    // The comparison is exact, line breaks and indents included. The hidden column 1 is left out
    // of header and rows, angle brackets are escaped, and the empty cell is written as a
    // non-breaking space.
    EXPECT_EQ(Wide(strHtml), L"<TABLE BORDER=1>\r\n"
                             L" <TR>\r\n  <TH>File</TH>\r\n  <TH>Folder</TH>\r\n</TR>\r\n"
                             L" <TR>\r\n  <TD>b.mdf</TD>\r\n  <TD>C:\\&lt;data&gt;</TD>\r\n </TR>\r\n"
                             L" <TR>\r\n  <TD>a.mdf</TD>\r\n  <TD>&nbsp;</TD>\r\n </TR>\r\n"
                             L"</TABLE>\r\n");

    // Sorted by the file name the rows come in that order, also before any layout ran; the writer appends.
    grid.SetSortColumn(0);
    EXPECT_TRUE(grid.IsSorted());
    // Added after the sort column was set, so it comes last in the order of adding and first in
    // the sorted output.
    grid.AddRow(TextRow(grid, {L"0.mdf", L"z", L""}));
    CString strSorted = _T("<P>");
    grid.WriteHtmlGrid(strSorted, 0);
    EXPECT_EQ(strSorted.Find(_T("<P><TABLE BORDER=1>")), 0);
    EXPECT_LT(strSorted.Find(_T("0.mdf")), strSorted.Find(_T("a.mdf")));
    EXPECT_LT(strSorted.Find(_T("a.mdf")), strSorted.Find(_T("b.mdf")));
    grid.SetSortColumn(0, FALSE);
    CString strDescending;
    grid.WriteHtmlGrid(strDescending, 0);
    EXPECT_GT(strDescending.Find(_T("a.mdf")), strDescending.Find(_T("b.mdf")));
}

TEST_F(GridTest, AnEmptyGridWritesItsHeaderRowOnly)
{
    CString strHtml;
    grid.WriteHtmlGrid(strHtml, 0);
    // Without columns the header row is still opened and closed, so the table keeps its frame.
    EXPECT_EQ(Wide(strHtml), L"<TABLE BORDER=1>\r\n <TR>\r\n</TR>\r\n</TABLE>\r\n");
}

TEST_F(GridTest, EqualRowsKeepTheirOrderWhenSorted)
{
    CreateGrid();
    AddColumns({100, 50});
    grid.SetSortColumn(0, FALSE);
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> rows = {
        {L"b", L"1"}, {L"d", L"2"}, {L"b", L"3"}, {L"a", L"4"}, {L"d", L"5"}, {L"c", L"6"}};
    for (const auto& row : rows)
        grid.AddRow(TextRow(grid, {row.first, row.second}), FALSE);
    grid.AdjustLayout();
    // Descending by letter gives d, d, c, b, b, a, and equal letters keep the order of adding: 2
    // 5, 6, 1 3, 4. Sorting upwards and then reversing would give 526314, so the direction must be
    // part of the comparison.
    EXPECT_EQ(Texts(grid, 1), L"256134");
    EXPECT_EQ(grid.GetRow(6), nullptr);
}

TEST_F(GridTest, HighlightsTheCellsOfTheSortedColumn)
{
    TestColors colors;
    CreateGrid(CRect(0, 0, 300, 150));
    AddColumns({100, 100});
    // The texts are empty so that no letter can fall on the pixels sampled below.
    CUIXGridRow* pRow = TextRow(grid, {L"", L""});
    grid.AddRow(pRow, FALSE);
    grid.AddRow(TextRow(grid, {L"", L""}), FALSE);
    grid.UpdateColors();
    grid.SetSortColumn(1);
    // A point inside each cell of the first shown row, clear of text and grid lines.
    auto cell = [&](const Canvas& canvas, int nColumn) {
        // Sampled 3 pixels in from the left edge at half height, which keeps off the borders. The
        // row is looked up by id at each call, so its current rectangle is used.
        const CRect rect = grid.GetRow(0)->ItemAt(nColumn)->cellRect;
        return canvas.At(rect.left + 3, rect.CenterPoint().y);
    };
    Canvas plain(300, 150);
    grid.OnDraw(&plain.dc);
    EXPECT_EQ(cell(plain, 0), TestColors::kWindow);
    EXPECT_EQ(cell(plain, 1), TestColors::kWindow);

    grid.SetHighlightSortedColumn(TRUE, TRUE);
    EXPECT_TRUE(grid.IsHighlightSortedColumn());
    Canvas highlighted(300, 150);
    grid.OnDraw(&highlighted.dc);
    // The manager's sorted-column colour: the window colour, each channel at 97 %.
    EXPECT_EQ(cell(highlighted, 0), TestColors::kWindow);
    // A channel of 255 at 97 % is 247.35 and is cut to 247.
    EXPECT_EQ(cell(highlighted, 1), RGB(247, 247, 243));
    // The member still holds the sorted column's colour after drawing, so the area below the rows
    // must not be filled from it.
    EXPECT_EQ(grid.backgroundColor, RGB(247, 247, 243));
    // The rows area below the last row keeps the window colour.
    EXPECT_EQ(highlighted.At(150, 140), TestColors::kWindow);
}

TEST_F(GridTest, TheSquareBetweenTheScrollBarsTakesTheBarFace)
{
    TestColors colors;
    CreateGrid(CRect(0, 0, 300, 150));
    // Two columns of 200 pixels in a width of 300 and twenty rows in a height of 150 need both
    // bars. The ASSERTs below confirm that, since the square exists only where the two meet.
    AddColumns({200, 200});
    for (int i = 0; i < 20; i++)
        grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AdjustLayout();
    const CRect rectList = grid.GetListArea();
    ASSERT_LT(rectList.right, 300);
    ASSERT_LT(rectList.bottom, 150);
    Canvas canvas(300, 150);
    grid.OnDraw(&canvas.dc);
    // The first point is the window's last pixel. The right and bottom of a CRect lie just outside
    // it, so the second point is the square's first pixel: opposite corners are checked.
    EXPECT_EQ(canvas.At(299, 149), TestColors::kBarFace);
    EXPECT_EQ(canvas.At(rectList.right, rectList.bottom), TestColors::kBarFace);

    // The bar's own colour, when it draws with its own colours.
    grid.vertScrollBar.colors.colorBackground = RGB(10, 200, 30);
    grid.vertScrollBar.SetVisualStyle(CUIXScrollBar::styleColors, FALSE);
    Canvas own(300, 150);
    grid.OnDraw(&own.dc);
    EXPECT_EQ(own.At(299, 149), RGB(10, 200, 30));
}

TEST_F(GridTest, AFilledGridShowsItsRowsInItsWindow)
{
    // The owner grows first; a child window larger than its parent would be clipped.
    owner.MoveWindow(0, 0, 520, 360);
    CreateGrid(CRect(0, 0, 520, 360));
    grid.rowHeaderShown = TRUE;
    AddColumns({120, 90, 140, 160});
    for (int i = 0; i < 40; i++) {
        CUIXGridRow* pRow = grid.CreateRow(4);
        CString strName;
        strName.Format(_T("table_%02d"), i);
        // The four columns hold a string, a long, a double and a bool, so the painting meets
        // several kinds of value.
        pRow->ItemAt(0)->SetValue(_variant_t((LPCTSTR)strName), FALSE);
        pRow->ItemAt(1)->SetValue(_variant_t((long)(i * 137)), FALSE);
        pRow->ItemAt(2)->SetValue(_variant_t(i * 1.25), FALSE);
        pRow->ItemAt(3)->SetValue(_variant_t(i % 3 == 0), FALSE);
        grid.AddRow(pRow);
    }
    // The forty AddRow calls share one posted layout. It has to run before UpdateWindow, or the
    // rows would be painted without their places.
    DispatchPosted(grid.GetSafeHwnd(), UIXM_GRID_ADJUST_LAYOUT);
    grid.UpdateWindow();
    // Forty rows do not fit: the vertical bar shows; the columns do not fit either.
    EXPECT_TRUE(::IsWindowVisible(grid.vertScrollBar.GetSafeHwnd()));
    // The columns add up to 510 pixels, which with the row header's 30 is more than the 520 of the
    // window.
    EXPECT_GT(grid.vertTotal, grid.vertPage);
    EXPECT_EQ(grid.firstVisibleRow, 0);
    wchar_t szFolder[MAX_PATH] = {};
    // An unset variable returns 0 and no picture is made, so the checks above do not depend on it.
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) > 0) {
        // Wine keeps a top-level window's pixels, children included, in a surface its window DC reads.
        owner.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        CImage image;
        CRect rect;
        owner.GetWindowRect(rect);
        image.Create(rect.Width(), rect.Height(), 24);
        HDC hdc = image.GetDC();
        HDC hWindowDC = ::GetWindowDC(owner.GetSafeHwnd());
        ::BitBlt(hdc, 0, 0, rect.Width(), rect.Height(), hWindowDC, 0, 0, SRCCOPY);
        ::ReleaseDC(owner.GetSafeHwnd(), hWindowDC);
        // The bitmap stays selected in the image's DC until this call, so it comes before Save.
        image.ReleaseDC();
        image.Save(CString(szFolder) + _T("\\grid_filled.bmp"));
    }
}

} // namespace
