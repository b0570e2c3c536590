// The grid's painting through its steps, into 32-bit DIB sections: grid lines by cells or full length, the
// scroll-bar corner, the expand box, row marker, select-all triangle and drop marker, merged areas, group rows,
// the selection border, the header cells (sort arrows, images, cut texts, the pressed cell), the group-by box and
// the in-place tooltip; and a row printed into a memory DC.
#include "grid_testing.h"

#include "GridMergedCells.h"
#include "UIXGridColumnChooser.h"
#include "UIXGridColumnsInfo.h"
#include "UIXToolBar.h"
#include "canvas_testing.h"
#include "uilib_testing.h"

#include <memory>
#include <vector>

namespace paint_test {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kExpandFace = RGB(10, 250, 10);
const COLORREF kArrowFace = RGB(250, 10, 250);
const COLORREF kTriangleFace = RGB(10, 10, 250);
const COLORREF kVertLine = RGB(0, 0, 250);
const COLORREF kHorzLine = RGB(250, 0, 0);

// A manager that paints the grid's markers in solid colours and remembers where.
class CGridRecordingManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CGridRecordingManager)
public:
    struct Call { CRect rect; BOOL flag; };
    static std::vector<Call> expandBoxes;
    static std::vector<Call> sortArrows;
    static std::vector<Call> triangles;
    static std::vector<Call> selectionBorders;
    static std::vector<Call> headerItems;

    static void Reset()
    {
        expandBoxes.clear();
        sortArrows.clear();
        triangles.clear();
        selectionBorders.clear();
        headerItems.clear();
    }
    void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF) override
    {
        expandBoxes.push_back({rect, bOpened});
        pDC->FillSolidRect(rect, kExpandFace);
    }
    void OnDrawGridSortArrow(CUIXGridCtrl*, CDC* pDC, CRect rect, BOOL bUp) override
    {
        sortArrows.push_back({rect, bUp});
        pDC->FillSolidRect(rect, kArrowFace);
    }
    void OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl*, CDC* pDC, CRect rect, BOOL bSelected, BOOL) override
    {
        triangles.push_back({rect, bSelected});
        pDC->FillSolidRect(rect, kTriangleFace);
    }
    void OnDrawGridSelectionBorder(CUIXGridCtrl*, CDC*, CRect rect) override { selectionBorders.push_back({rect, 0}); }
    void OnFillGridHeaderItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override
    {
        headerItems.push_back({rect, 0});
        CUIXVisualManager::OnFillGridHeaderItem(pCtrl, pDC, rect);
    }
};
IMPLEMENT_DYNCREATE(CGridRecordingManager, CUIXVisualManager)
std::vector<CGridRecordingManager::Call> CGridRecordingManager::expandBoxes;
std::vector<CGridRecordingManager::Call> CGridRecordingManager::sortArrows;
std::vector<CGridRecordingManager::Call> CGridRecordingManager::triangles;
std::vector<CGridRecordingManager::Call> CGridRecordingManager::selectionBorders;
std::vector<CGridRecordingManager::Call> CGridRecordingManager::headerItems;

class GridPaint : public GridTest
{
protected:
    // A painted grid whose first cell cuts its text, over a row whose second cell's text fits: the cut cell.
    CUIXGridItem* PaintCutCell()
    {
        CreateGrid(CRect(0, 0, 300, 200));
        AddColumns({40, 100});
        grid.AddRow(TextRow(grid, {L"a text much too long for the cell", L"short"}), FALSE);
        grid.AddRow(TextRow(grid, {L"", L"short"}), FALSE);
        grid.AdjustLayout();
        grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        return grid.GetRow(0)->ItemAt(0);
    }
    void SetUp() override
    {
        GridTest::SetUp();
        CGridRecordingManager::Reset();
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CGridRecordingManager)));
        CUIXVisualManager::GetInstance();
    }
    void TearDown() override
    {
        GridTest::TearDown();
        CUIXVisualManager::SetManagerClass(NULL);
    }
    // Columns of the given widths and nRows rows of empty texts, laid out in a 300 x 200 grid.
    void MakeGrid(std::initializer_list<int> widths, int nRows)
    {
        CreateGrid(CRect(0, 0, 300, 200));
        AddColumns(widths);
        for (int i = 0; i < nRows; i++) {
            CUIXGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
    }
    // One paint pass of its own: what the window's own paints recorded is forgotten first.
    std::unique_ptr<Canvas> Draw()
    {
        grid.ValidateRect(NULL);
        CGridRecordingManager::Reset();
        auto canvas = std::make_unique<Canvas>(300, 200, kWhite);
        grid.OnDraw(&canvas->dc);
        return canvas;
    }
    int CountIn(const Canvas& canvas, const CRect& rect, COLORREF color) const
    {
        int n = 0;
        for (int y = std::max(rect.top, 0L); y < std::min(rect.bottom, 200L); y++)
            for (int x = std::max(rect.left, 0L); x < std::min(rect.right, 300L); x++)
                n += canvas.At(x, y) == color;
        return n;
    }
    void LineColors()
    {
        grid.colors.colorVertLine = kVertLine;
        grid.colors.colorHorzLine = kHorzLine;
        grid.UpdateColors();
    }
};

TEST_F(GridPaint, CellsDrawTheirLinesUnlessTheGridDrawsFullLengthOnes)
{
    MakeGrid({60, 60}, 2);
    LineColors();
    CUIXGridItem* pItem = grid.GetRow(0)->ItemAt(0);
    const CRect rect = pItem->cellRect;
    const CRect rectList = grid.GetListArea();
    auto byCells = Draw();
    EXPECT_EQ(byCells->At(rect.right, rect.CenterPoint().y), kVertLine);
    EXPECT_EQ(byCells->At(rect.CenterPoint().x, rect.bottom), kHorzLine);
    // Below the last row nothing is lined.
    EXPECT_NE(byCells->At(rect.right, rectList.bottom - 3), kVertLine);

    grid.cellGridLines = FALSE;
    auto fullLength = Draw();
    EXPECT_EQ(fullLength->At(rect.right, rectList.bottom - 3), kVertLine);
    EXPECT_EQ(fullLength->At(rectList.right - 3, grid.GetRow(1)->GetRect().bottom), kHorzLine);

    grid.gridLines = FALSE;
    auto none = Draw();
    EXPECT_EQ(CountIn(*none, rectList, kVertLine) + CountIn(*none, rectList, kHorzLine), 0);
}

TEST_F(GridPaint, TheScrollBarCornerTakesTheDialogOrTheBarFace)
{
    TestColors colors;
    CreateGrid(CRect(0, 0, 300, 150));
    AddColumns({200, 200});
    for (int i = 0; i < 20; i++)
        grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AdjustLayout();
    EXPECT_EQ(Draw()->At(299, 149), TestColors::kBarFace);
    grid.notInDialog = FALSE;
    EXPECT_EQ(Draw()->At(299, 149), TestColors::kButtonFace);
}

TEST_F(GridPaint, GroupRowsShowExpandBoxesAndTheirCaptionBands)
{
    TestColors colors;
    CreateGrid(CRect(0, 0, 300, 200));
    AddColumns({120, 120});
    grid.AddRow(TextRow(grid, {L"the first of two group values", L"1"}), FALSE);
    grid.AddRow(TextRow(grid, {L"the second of two group values", L"2"}), FALSE);
    grid.InsertGroupColumn(0, 0);
    grid.AdjustLayout();
    CUIXGridRow* pGroup = grid.GetRow(0);
    ASSERT_TRUE(pGroup->IsGroupByValueRow());
    auto canvas = Draw();
    ASSERT_EQ(CGridRecordingManager::expandBoxes.size(), 2u);
    const CGridRecordingManager::Call& box = CGridRecordingManager::expandBoxes[0];
    EXPECT_TRUE(box.flag);
    EXPECT_EQ(box.rect.Width(), 9);
    EXPECT_TRUE(pGroup->GetRect().PtInRect(box.rect.CenterPoint()));
    EXPECT_EQ(canvas->At(box.rect.CenterPoint().x, box.rect.CenterPoint().y), kExpandFace);

    // A selected group in a grid without the focus: the inactive colours; with the focus the selected ones.
    pGroup->Select(TRUE);
    grid.colors.inactiveGroupSelectedColors.colorFill = RGB(0, 150, 150);
    grid.colors.groupSelectedColors.colorFill = RGB(150, 150, 0);
    const CPoint ptBand(pGroup->GetRect().right - 5, pGroup->GetRect().CenterPoint().y);
    grid.hasFocus = FALSE;
    EXPECT_EQ(Draw()->At(ptBand.x, ptBand.y), RGB(0, 150, 150));
    grid.hasFocus = TRUE;
    EXPECT_EQ(Draw()->At(ptBand.x, ptBand.y), RGB(150, 150, 0));

    // A caption wider than its band is cut, and the row offers it whole as its tooltip.
    EXPECT_TRUE(pGroup->GetTooltipText().IsEmpty());
    grid.GetColumnsInfo().SetColumnWidth(0, 20);
    grid.GetColumnsInfo().SetColumnWidth(1, 20);
    grid.AdjustLayout();
    Draw();
    EXPECT_EQ(pGroup->GetTooltipText(), pGroup->GetName());
}

TEST_F(GridPaint, TheCurrentRowShowsItsMarkerAndTheCornerItsTriangle)
{
    TestColors colors;
    MakeGrid({80}, 3);
    grid.rowHeaderShown = TRUE;
    grid.AdjustLayout();
    ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(1, 0)));
    auto canvas = Draw();
    // The marker glyph sits in the current row's row-header cell.
    CRect rectMarker(grid.rowHeaderRect.left, grid.GetRow(1)->GetRect().top, grid.rowHeaderRect.right,
                     grid.GetRow(1)->GetRect().bottom);
    const CRect rectOther(rectMarker.left, grid.GetRow(2)->GetRect().top, rectMarker.right,
                          grid.GetRow(2)->GetRect().bottom);
    const int nMarked = rectMarker.Width() * rectMarker.Height() - CountIn(*canvas, rectMarker, TestColors::kButtonFace);
    const int nPlain = rectOther.Width() * rectOther.Height() - CountIn(*canvas, rectOther, TestColors::kButtonFace);
    EXPECT_GT(nMarked, nPlain);

    // The corner's triangle: a square in its bottom-right, 5 pixels in.
    ASSERT_EQ(CGridRecordingManager::triangles.size(), 1u);
    const CRect rectTriangle = CGridRecordingManager::triangles[0].rect;
    EXPECT_EQ(rectTriangle.right, grid.selectAllRect.right - 5);
    EXPECT_EQ(rectTriangle.bottom, grid.selectAllRect.bottom - 5);
    EXPECT_EQ(rectTriangle.Width(), rectTriangle.Height());
    EXPECT_FALSE(CGridRecordingManager::triangles[0].flag);
    grid.SelectAll();
    Draw();
    EXPECT_TRUE(CGridRecordingManager::triangles.back().flag);
}

TEST_F(GridPaint, ADropMarkerIsDrawnFromItsRectangle)
{
    TestColors colors;
    MakeGrid({80}, 3);
    grid.dragging = TRUE;
    grid.dropMarkerRect.SetRect(20, 60, 120, 70);
    auto canvas = Draw();
    // Two lines through the middle and two at each end, in the button-text colour.
    EXPECT_EQ(canvas->At(60, 64), TestColors::kButtonText);
    EXPECT_EQ(canvas->At(60, 65), TestColors::kButtonText);
    EXPECT_EQ(canvas->At(20, 61), TestColors::kButtonText);
    EXPECT_EQ(canvas->At(118, 62), TestColors::kButtonText);
    EXPECT_NE(canvas->At(60, 62), TestColors::kButtonText);
    grid.dragging = FALSE;
    EXPECT_NE(Draw()->At(60, 64), TestColors::kButtonText);
}

class CountingDrawItem : public CUIXGridItem
{
public:
    CountingDrawItem() : CUIXGridItem(_variant_t(L"")) {}
    void OnDrawValue(CDC* pDC, CRect rect) override
    {
        draws.push_back(rect);
        CUIXGridItem::OnDrawValue(pDC, rect);
    }
    std::vector<CRect> draws;
};

TEST_F(GridPaint, AMergedAreaStartingAboveTheViewIsDrawnOnceByItsMainItem)
{
    CreateGrid(CRect(0, 0, 300, 200));
    AddColumns({80, 80});
    auto* pMain = new CountingDrawItem;
    for (int i = 0; i < 30; i++) {
        CUIXGridRow* pRow = grid.CreateRow(0);
        pRow->AddItem(i == 2 ? pMain : new CUIXGridItem(_variant_t(L"")));
        pRow->AddItem(new CUIXGridItem(_variant_t(L"")));
        grid.AddRow(pRow, FALSE);
    }
    grid.AdjustLayout();
    pMain->backgroundColor = RGB(200, 100, 0);
    // Rows 2 to 6 of both columns.
    auto* pMerged = new GridMergedCells(CUIXGridRange(0, 2, 1, 6));
    for (int i = 2; i <= 6; i++)
        for (int c = 0; c < 2; c++)
            grid.GetRow(i)->ItemAt(c)->SetMergedCells(pMerged);
    // Scrolled so that the area's first rows lie above the view.
    grid.vertOffset = 4 * grid.GetRowHeight();
    grid.AdjustLayout();
    ASSERT_LT(grid.GetRow(2)->GetRect().bottom, grid.GetListArea().top + 1);
    pMain->draws.clear();
    auto canvas = Draw();
    ASSERT_EQ(pMain->draws.size(), 1u);
    // The whole area, measured from the main cell: five rows, both columns.
    const CRect rectArea = pMain->draws[0];
    EXPECT_EQ(rectArea.top, grid.GetRow(2)->ItemAt(0)->cellRect.top);
    EXPECT_EQ(rectArea.bottom, grid.GetRow(6)->ItemAt(0)->cellRect.bottom);
    EXPECT_EQ(rectArea.right, grid.GetRow(2)->ItemAt(1)->cellRect.right);
    const CRect rectRow5 = grid.GetRow(5)->ItemAt(1)->cellRect;
    EXPECT_EQ(canvas->At(rectRow5.CenterPoint().x, rectRow5.CenterPoint().y), RGB(200, 100, 0));
    // Not drawn again while the next pass does not meet it.
    grid.vertOffset = 12 * grid.GetRowHeight();
    grid.AdjustLayout();
    pMain->draws.clear();
    Draw();
    EXPECT_TRUE(pMain->draws.empty());
}

TEST_F(GridPaint, AMergedAreaIsDrawnAfterItsFirstCellScrollsOutAndBack)
{
    MakeGrid({80, 80}, 30);
    // Rows 1 to 3 of both columns, filled by the main cell.
    auto* pMerged = new GridMergedCells(CUIXGridRange(0, 1, 1, 3));
    for (int r = 1; r <= 3; r++)
        for (int c = 0; c < 2; c++)
            grid.GetRow(r)->ItemAt(c)->SetMergedCells(pMerged);
    grid.GetRow(1)->ItemAt(0)->backgroundColor = RGB(200, 100, 0);
    const int nRowHeight = grid.GetRowHeight();
    const CRect rectArea(grid.GetRow(1)->ItemAt(0)->cellRect.TopLeft(), grid.GetRow(3)->ItemAt(1)->cellRect.BottomRight());
    auto areaShown = [&](int nDy) {
        auto canvas = Draw();
        const CRect rectRow3 = grid.GetRow(3)->ItemAt(1)->cellRect;
        return canvas->At(rectRow3.CenterPoint().x, rectRow3.CenterPoint().y) == RGB(200, 100, 0) &&
               rectRow3.top == rectArea.top + 2 * nRowHeight - nDy;
    };
    EXPECT_TRUE(areaShown(0));
    EXPECT_EQ(grid.GetRow(2)->ItemAt(1)->GetMergedRect(), rectArea);

    // Two lines down: the main cell's row lies above the view.
    for (int i = 0; i < 2; i++)
        grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    ASSERT_LE(grid.GetRow(1)->GetRect().bottom, grid.GetListArea().top + 1);
    CRect rectMoved = rectArea;
    rectMoved.OffsetRect(0, -2 * nRowHeight);
    EXPECT_EQ(grid.GetRow(3)->ItemAt(0)->GetMergedRect(), rectMoved);
    EXPECT_TRUE(areaShown(2 * nRowHeight));

    // And back: the area's first cell was not met by the passes in between.
    for (int i = 0; i < 2; i++)
        grid.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(grid.GetRow(3)->ItemAt(0)->GetMergedRect(), rectArea);
    EXPECT_TRUE(areaShown(0));
}

TEST_F(GridPaint, TheSelectionBorderFramesOneRangeOnly)
{
    MakeGrid({80, 80}, 4);
    grid.SetCurSel(CUIXGridCellId(1, 0));
    CRect rectBorder;
    EXPECT_TRUE(grid.GetSelectionBorderRect(rectBorder));
    EXPECT_EQ(rectBorder, grid.GetRow(1)->ItemAt(0)->cellRect);
    Draw();
    ASSERT_EQ(CGridRecordingManager::selectionBorders.size(), 1u);
    EXPECT_EQ(CGridRecordingManager::selectionBorders[0].rect, grid.GetRow(1)->ItemAt(0)->cellRect);
    grid.SetCurSel(CUIXGridCellId(3, 1), UIX_GRID_SEL_ADD | UIX_GRID_SEL_MOUSE);
    ASSERT_EQ(grid.GetSelectionCount(), 2);
    Draw();
    EXPECT_TRUE(CGridRecordingManager::selectionBorders.empty());
}

// The width the grid font gives a text.
int TextWidth(CUIXGridCtrl& grid, const CString& strText)
{
    CClientDC dc(&grid);
    CFont* pOld = grid.SelectGridFont(&dc);
    const int cx = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pOld);
    return cx;
}

TEST_F(GridPaint, GroupByBoxButtonsStepDownFromTheMeasuredTexts)
{
    CreateGrid(CRect(0, 0, 300, 200));
    grid.InsertColumn(0, _T("Name"), 60);
    grid.InsertColumn(1, _T("A longer title"), 60);
    grid.InsertColumn(2, _T("Size"), 60);
    grid.groupByBoxShown = TRUE;
    grid.AddRow(TextRow(grid, {L"a", L"b", L"c"}), FALSE);
    for (int i = 0; i < 3; i++)
        grid.InsertGroupColumn(i, i);
    grid.AdjustLayout();
    Draw();
    ASSERT_EQ(CGridRecordingManager::headerItems.size(), 3u);
    const int w1 = TextWidth(grid, _T("Name")) + 52;
    const int w2 = TextWidth(grid, _T("A longer title")) + 52;
    EXPECT_EQ(CGridRecordingManager::headerItems[0].rect.TopLeft(), CPoint(9, 7));
    EXPECT_EQ(CGridRecordingManager::headerItems[1].rect.TopLeft(), CPoint(9 + w1 + 4, 17));
    EXPECT_EQ(CGridRecordingManager::headerItems[2].rect.TopLeft(), CPoint(9 + w1 + 4 + w2 + 4, 27));
    EXPECT_EQ(CGridRecordingManager::headerItems[1].rect.Width(), w2);
}

TEST_F(GridPaint, SortedColumnsShowTheirArrowsInTheHeader)
{
    MakeGrid({90, 90, 90}, 2);
    grid.SetSortColumn(1, FALSE);
    auto canvas = Draw();
    ASSERT_EQ(CGridRecordingManager::sortArrows.size(), 1u);
    CRect rectHeader;
    grid.GetColumnsInfo().GetColumnRect(1, rectHeader);
    const CRect rectArrow = CGridRecordingManager::sortArrows[0].rect;
    EXPECT_FALSE(CGridRecordingManager::sortArrows[0].flag);
    EXPECT_TRUE(rectHeader.PtInRect(rectArrow.CenterPoint()));
    EXPECT_GT(rectArrow.left, rectHeader.CenterPoint().x);
    // A sorted column too narrow for its arrow shows none.
    grid.GetColumnsInfo().SetColumnWidth(1, 8);
    grid.AdjustLayout();
    Draw();
    EXPECT_TRUE(CGridRecordingManager::sortArrows.empty());
}

TEST_F(GridPaint, HeaderTextsThatDoNotFitAreOfferedAsTooltips)
{
    CreateGrid(CRect(0, 0, 300, 200));
    grid.InsertColumn(0, _T("A title far too long for the cell"), 40);
    grid.AdjustLayout();
    Draw();
    CString strTip;
    grid.GetColumnsInfo().GetColumnTooltip(0, strTip);
    EXPECT_EQ(strTip, CString(_T("A title far too long for the cell")));
    grid.GetColumnsInfo().SetColumnWidth(0, 280);
    grid.AdjustLayout();
    Draw();
    CRect rectHeader;
    grid.GetColumnsInfo().GetColumnRect(0, rectHeader);
    EXPECT_GT(rectHeader.Width(), 250);
    grid.GetColumnsInfo().GetColumnTooltip(0, strTip);
    EXPECT_TRUE(strTip.IsEmpty());
}

TEST_F(GridPaint, AnImageOnlyColumnShowsItsImage)
{
    CreateGrid(CRect(0, 0, 300, 200));
    CImageList images;
    ASSERT_TRUE(images.Create(12, 12, ILC_COLOR24, 1, 1));
    {
        CWindowDC dcScreen(NULL);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dcScreen, 12, 12);
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 12, 12, RGB(240, 120, 0));
        dc.SelectObject(pOld);
        images.Add(&bitmap, (CBitmap*)NULL);
    }
    grid.headerImageList = &images;
    grid.InsertColumn(0, _T("A pictured column's long title"), 20, 0, TRUE);
    grid.AdjustLayout();
    auto canvas = Draw();
    EXPECT_EQ(CountIn(*canvas, grid.GetHeaderArea(), RGB(240, 120, 0)), 144);
    // No text is drawn, so none is cut.
    CString strTip;
    grid.GetColumnsInfo().GetColumnTooltip(0, strTip);
    EXPECT_TRUE(strTip.IsEmpty());
    grid.headerImageList = NULL;
}

TEST_F(GridPaint, ThePressedHeaderCellIsInverted)
{
    MakeGrid({90, 90}, 1);
    CRect rect;
    grid.GetColumnsInfo().GetColumnRect(1, rect);
    const CPoint pt(rect.left + 3, rect.top + 3);
    auto plain = Draw();
    grid.pressedHeaderColumn = 1;
    auto pressed = Draw();
    const COLORREF c = plain->At(pt.x, pt.y);
    EXPECT_EQ(pressed->At(pt.x, pt.y), RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)));
    // Not while the column is dragged.
    grid.draggedColumn = 1;
    EXPECT_EQ(Draw()->At(pt.x, pt.y), c);
    grid.draggedColumn = -1;
    grid.pressedHeaderColumn = -1;
}

TEST_F(GridPaint, ACutCellTextShowsTheTooltipOverItsCell)
{
    CUIXGridItem* pItem = PaintCutCell();
    ASSERT_TRUE(pItem->textTruncated);
    const CPoint ptCell = pItem->cellRect.CenterPoint();
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptCell.x, ptCell.y));
    ASSERT_TRUE(grid.inPlaceToolTip.IsWindowVisible());
    EXPECT_EQ(grid.inPlaceToolTip.text, CString(L"a text much too long for the cell"));
    CRect rectCell = pItem->cellRect;
    grid.ClientToScreen(rectCell);
    EXPECT_EQ(grid.inPlaceToolTip.itemRect, rectCell);
    EXPECT_EQ(CWnd::GetCapture(), &grid);

    // Moving inside the shown tooltip, even past the cell, changes nothing.
    CRect rectTip;
    grid.inPlaceToolTip.GetWindowRect(rectTip);
    CPoint ptInside(rectTip.right - 2, rectTip.CenterPoint().y);
    grid.ScreenToClient(&ptInside);
    ASSERT_GT(ptInside.x, pItem->cellRect.right);
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptInside.x, ptInside.y));
    EXPECT_TRUE(grid.inPlaceToolTip.IsWindowVisible());
    EXPECT_EQ(grid.inPlaceToolTip.itemRect, rectCell);

    // A cell whose text fits shows none, and the capture goes.
    const CPoint ptShort = grid.GetRow(1)->ItemAt(1)->cellRect.CenterPoint();
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptShort.x, ptShort.y));
    EXPECT_FALSE(grid.inPlaceToolTip.IsWindowVisible());
    EXPECT_NE(CWnd::GetCapture(), &grid);
}

// The mouse over the shown column chooser, where it covers a cut cell, belongs to the chooser: no tooltip. Once the
// chooser is hidden, the rectangle it had counts no more and the cell shows its tooltip.
TEST_F(GridPaint, TheInPlaceTooltipHidesOverTheShownColumnChooser)
{
    CUIXGridItem* pItem = PaintCutCell();
    ASSERT_TRUE(pItem->textTruncated);
    const CPoint ptCell = pItem->cellRect.CenterPoint();
    grid.ShowColumnsChooser(TRUE);
    ASSERT_TRUE(grid.IsColumnsChooserVisible());
    CPoint ptScreen = ptCell;
    grid.ClientToScreen(&ptScreen);
    grid.columnChooser->SetWindowPos(NULL, ptScreen.x - 10, ptScreen.y - 10, 120, 80,
                                     SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(grid.chooserRect.PtInRect(ptScreen));
    struct Case
    {
        BOOL chooserShown;
        BOOL tipShown;
    } cases[] = {{TRUE, FALSE}, {FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chooserShown);
        grid.ShowColumnsChooser(c.chooserShown);
        grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptCell.x, ptCell.y));
        EXPECT_EQ(c.tipShown, grid.inPlaceToolTip.IsWindowVisible());
    }
    grid.ShowColumnsChooser(FALSE);
}

TEST_F(GridPaint, TheToolbarsTooltipSwitchSuppressesTheInPlaceTooltip)
{
    CUIXGridItem* pItem = PaintCutCell();
    ASSERT_TRUE(pItem->textTruncated);
    const CPoint ptCell = pItem->cellRect.CenterPoint();
    // The switch the toolbars own reaches the grid without the grid knowing the toolbars.
    ASSERT_EQ(CUIXGridCtrl::tooltipsShown, &CUIXToolBar::ShowTooltips);
    CUIXToolBar::ShowTooltips = FALSE;
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptCell.x, ptCell.y));
    const BOOL bShownWhileOff = grid.inPlaceToolTip.IsWindowVisible();
    const BOOL bCapturedWhileOff = CWnd::GetCapture() == &grid;
    CUIXToolBar::ShowTooltips = TRUE;
    EXPECT_FALSE(bShownWhileOff);
    EXPECT_FALSE(bCapturedWhileOff);
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptCell.x, ptCell.y + 1));
    EXPECT_TRUE(grid.inPlaceToolTip.IsWindowVisible());
    grid.inPlaceToolTip.Hide();
    ::ReleaseCapture();
}

class CountingPrintItem : public CUIXGridItem
{
public:
    explicit CountingPrintItem(int& nPrinted) : CUIXGridItem(_variant_t(L"p")), m_nPrinted(nPrinted) {}
    void OnPrintValue(CDC* pDC, CRect rect) override
    {
        m_nPrinted++;
        CUIXGridItem::OnPrintValue(pDC, rect);
    }

private:
    int& m_nPrinted;
};

TEST_F(GridPaint, ARowShortOfColumnsPrintsOnlyItsItems)
{
    CreateGrid(CRect(0, 0, 300, 200));
    AddColumns({60, 60, 60});
    int nPrinted = 0;
    CUIXGridRow* pRow = grid.CreateRow(0);
    pRow->AddItem(new CountingPrintItem(nPrinted));
    pRow->AddItem(new CountingPrintItem(nPrinted));
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    Canvas page(300, 200);
    grid.printing = TRUE;
    grid.printArea.SetRect(0, 0, 300, 200);
    pRow->OnPrintItems(&page.dc);
    grid.printing = FALSE;
    EXPECT_EQ(nPrinted, 2);
}

} // namespace

namespace {

// Saves the owner window's picture when MDF_SCREENSHOT_DIR names a folder, for a person to look at.
void SaveScreenshot(CWnd& owner, const wchar_t* pszName)
{
    wchar_t szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) == 0)
        return;
    owner.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rect;
    owner.GetWindowRect(rect);
    Canvas canvas(rect.Width(), rect.Height());
    HDC hWindowDC = ::GetWindowDC(owner.GetSafeHwnd());
    ::BitBlt(canvas.dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), hWindowDC, 0, 0, SRCCOPY);
    ::ReleaseDC(owner.GetSafeHwnd(), hWindowDC);
    canvas.Save(CString(szFolder) + _T("\\") + pszName);
}

// With MDF_SCREENSHOT_DIR set, a grouped grid with data bars, colour scales and state icons is written there as
// grid_decorated.bmp, for a person to look at (each decoration's pixels are checked by the cell drawing tests).
TEST_F(GridTest, PictureOfAGroupedGridWithCellDecorations)
{
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", NULL, 0) == 0)
        GTEST_SKIP() << "set MDF_SCREENSHOT_DIR to write the picture";
    owner.MoveWindow(0, 0, 560, 360);
    CreateGrid(CRect(0, 0, 560, 360));
    grid.rowHeaderShown = TRUE;
    grid.groupByBoxShown = TRUE;
    AddColumns({110, 90, 90, 90, 120});
    const wchar_t* kinds[] = {L"tables", L"views", L"procedures"};
    for (int i = 0; i < 24; i++) {
        CUIXGridRow* pRow = grid.CreateRow(5);
        CString strName;
        strName.Format(_T("object_%02d with a long name"), i);
        pRow->ItemAt(0)->SetValue(_variant_t((LPCTSTR)strName), FALSE);
        pRow->ItemAt(1)->SetValue(_variant_t(kinds[i % 3]), FALSE);
        pRow->ItemAt(2)->SetValue(_variant_t((long)(i * 37 % 101)), FALSE);
        pRow->ItemAt(2)->dataBarPercent = i * 37 % 101;
        pRow->ItemAt(3)->SetValue(_variant_t((long)(i * 13 % 100)), FALSE);
        pRow->ItemAt(3)->colorScalePercent = i * 13 % 100;
        pRow->ItemAt(4)->SetValue(_variant_t((long)(i * 29 % 100)), FALSE);
        pRow->ItemAt(4)->stateIconPercent = i * 29 % 100;
        grid.AddRow(pRow, FALSE);
    }
    grid.InsertGroupColumn(0, 1);
    grid.SetSortColumn(2);
    grid.AdjustLayout();
    grid.SetCurSel(CUIXGridCellId(2, 0));
    grid.SetCurSel(CUIXGridCellId(4, 2), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_MOUSE);
    grid.UpdateWindow();
    SaveScreenshot(owner, L"grid_decorated.bmp");
}

} // namespace

namespace {

// The grid's client area as the screen shows it, read back from its window DC.
std::unique_ptr<Canvas> ScreenPicture(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height());
    CClientDC dc(&wnd);
    canvas->dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    return canvas;
}

// The first pixel where two pictures of one size differ, or (-1, -1).
CPoint FirstDifference(const Canvas& a, const Canvas& b)
{
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++)
            if (a.At(x, y) != b.At(x, y))
                return CPoint(x, y);
    return CPoint(-1, -1);
}

} // namespace

// A key's scroll moves the rows on the screen and paints only the row it brings in, the rows whose selection
// changed and the bar when its thumb moved: after each run of keys the screen holds what a full repaint of the
// grid and its bars gives.
TEST_F(GridTest, KeyScrollsLeaveThePictureAFullRepaintGives)
{
    CreateGrid();
    AddColumns({70, 70, 70, 70, 70});
    for (int i = 0; i < 1500; i++) {
        CString strRow;
        strRow.Format(_T("row %d"), i);
        grid.AddRow(TextRow(grid, {strRow, L"a", L"bb", L"ccc", L"dddd"}), FALSE);
    }
    grid.AdjustLayout();
    grid.SetFocus();
    grid.SetCurSel(CUIXGridCellId(0, 1));
    grid.UpdateWindow();

    struct Run
    {
        const char* name;
        UINT key;
        int count;
    } runs[] = {{"Down through the view and on", VK_DOWN, 40},
                {"Page Down", VK_NEXT, 3},
                {"Up past the top of the view", VK_UP, 30},
                {"Down again", VK_DOWN, 25},
                {"Page Up", VK_PRIOR, 2}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const int nOffset = grid.GetVertScrollOffset();
        for (int i = 0; i < run.count; i++) {
            grid.SendMessage(WM_KEYDOWN, run.key, 1);
            grid.UpdateWindow();
        }
        EXPECT_NE(nOffset, grid.GetVertScrollOffset()) << "the run scrolls";
        auto painted = ScreenPicture(grid);
        grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        auto repainted = ScreenPicture(grid);
        const CPoint ptDifference = FirstDifference(*painted, *repainted);
        EXPECT_EQ(CPoint(-1, -1), ptDifference);
        if (ptDifference != CPoint(-1, -1)) {
            painted->Save(_T("grid_scroll_painted.bmp"));
            repainted->Save(_T("grid_scroll_repainted.bmp"));
        }
    }
}

} // namespace paint_test
