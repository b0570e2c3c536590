// The cells' painting into 32-bit DIB sections: backgrounds (own, even/odd, gradient), data bars, colour
// scales, state icons, the selection fill, grid lines and cut texts; the merged-cells record, the border insets
// and the cells' accessibility answers.
#include "grid_testing.h"

#include "GridMergedCells.h"
#include "UIXGridDataStateIconSet.h"
#include "canvas_testing.h"
#include "uilib_testing.h"

#include <memory>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

class GridCells : public GridTest
{
protected:
    // One column of the given width and nRows rows of empty texts (no text pixels), laid out.
    void MakeGrid(int nWidth = 120, int nRows = 3)
    {
        CreateGrid(CRect(0, 0, 300, 200));
        AddColumns({nWidth});
        for (int i = 0; i < nRows; i++)
            grid.AddRow(TextRow(grid, {L""}), FALSE);
        grid.AdjustLayout();
    }
    CUIXGridItem* Item(int nRow) { return grid.GetRow(nRow)->ItemAt(0); }
    // The cell painted alone into a fresh white canvas of the grid's size.
    std::unique_ptr<Canvas> Paint(CUIXGridItem* pItem)
    {
        auto canvas = std::make_unique<Canvas>(300, 200, kWhite);
        CFont* pOld = grid.SelectGridFont(&canvas->dc);
        canvas->dc.SetBkMode(TRANSPARENT);
        pItem->OnDrawValue(&canvas->dc, pItem->cellRect);
        canvas->dc.SelectObject(pOld);
        return canvas;
    }
    // A point well inside the cell.
    static CPoint Inside(CUIXGridItem* pItem) { return pItem->cellRect.CenterPoint(); }
};

TEST_F(GridCells, BackgroundsComeFromTheItemThenTheEvenAndOddSets)
{
    TestColors colors;
    MakeGrid();
    grid.colors.evenColors.colorFill = RGB(10, 200, 10);
    grid.colors.oddColors.colorFill = RGB(200, 10, 10);
    Item(2)->backgroundColor = RGB(1, 2, 250);
    struct Case { int row; COLORREF expected; } cases[] = {
        {0, RGB(10, 200, 10)}, {1, RGB(200, 10, 10)}, {2, RGB(1, 2, 250)}};
    for (const Case& c : cases) {
        auto canvas = Paint(Item(c.row));
        EXPECT_EQ(canvas->At(Inside(Item(c.row)).x, Inside(Item(c.row)).y), c.expected) << "row " << c.row;
    }
    // A row id's parity decides, negative ids too.
    EXPECT_TRUE(grid.IsEvenRow(-2));
    EXPECT_FALSE(grid.IsEvenRow(-1));

    // A gradient at 90 degrees runs from the gradient colour at the top to the fill colour at the bottom.
    grid.colors.evenColors.colorGradient = RGB(0, 0, 255);
    grid.colors.evenColors.colorFill = RGB(255, 0, 0);
    auto gradient = Paint(Item(0));
    const CRect rect = Item(0)->cellRect;
    const COLORREF top = gradient->At(rect.CenterPoint().x, rect.top + 1);
    const COLORREF bottom = gradient->At(rect.CenterPoint().x, rect.bottom - 1);
    EXPECT_GT(GetBValue(top), GetRValue(top));
    EXPECT_GT(GetRValue(bottom), GetBValue(bottom));
    // The cell's top pixel row belongs to the line above.
    EXPECT_EQ(gradient->At(rect.CenterPoint().x, rect.top), kWhite);
}

TEST_F(GridCells, DataBarsGrowWithTheirPercentage)
{
    MakeGrid(102);
    CUIXGridItem* pItem = Item(0);
    const CRect rect = pItem->cellRect;
    const int y = rect.CenterPoint().y;
    const COLORREF kFill = RGB(205, 221, 249);
    const COLORREF kFrame = RGB(156, 187, 243);
    // The bar starts one pixel in; 100 % spans the cell less one pixel on each side.
    const int nInner = rect.Width() - 2;
    struct Case { int percent; int lastBarX; } cases[] = {
        {0, rect.left + 1}, {50, rect.left + nInner / 2}, {100, rect.right - 2}};
    for (const Case& c : cases) {
        pItem->dataBarPercent = c.percent;
        auto canvas = Paint(pItem);
        EXPECT_EQ(canvas->At(rect.left, y), kWhite) << c.percent;
        EXPECT_EQ(canvas->At(rect.left + 1, y), kFrame) << c.percent;
        EXPECT_EQ(canvas->At(c.lastBarX, y), kFrame) << c.percent;
        EXPECT_EQ(canvas->At(c.lastBarX + 1, y), kWhite) << c.percent;
        if (c.percent == 100) {
            EXPECT_EQ(canvas->At(rect.left + 5, y), kFill);
        }
    }
    for (int nPercent : {101, -1}) {
        pItem->dataBarPercent = nPercent;
        auto canvas = Paint(pItem);
        EXPECT_EQ(canvas->Count(kFill) + canvas->Count(kFrame), 0) << nPercent;
    }
    // The column's own colours, else those for every column.
    UIX_GRID_COLOR_DATA::ColorData bar;
    bar.colorFill = RGB(0, 120, 0);
    grid.SetColumnDataBarSettings(-1, bar);
    pItem->dataBarPercent = 100;
    EXPECT_EQ(Paint(pItem)->At(rect.left + 5, y), RGB(0, 120, 0));
    bar.colorFill = RGB(120, 0, 0);
    grid.SetColumnDataBarSettings(0, bar);
    EXPECT_EQ(Paint(pItem)->At(rect.left + 5, y), RGB(120, 0, 0));
}

TEST_F(GridCells, ColourScalesBlendLowMiddleAndHigh)
{
    MakeGrid();
    CUIXGridItem* pItem = Item(0);
    const CPoint pt = Inside(pItem);
    struct Case { int percent; COLORREF expected; } cases[] = {
        {0, RGB(250, 149, 150)}, {50, RGB(255, 235, 132)}, {100, RGB(99, 190, 123)}, {150, RGB(99, 190, 123)}};
    for (const Case& c : cases) {
        pItem->colorScalePercent = c.percent;
        EXPECT_EQ(Paint(pItem)->At(pt.x, pt.y), c.expected) << c.percent;
    }
    // The grid's own colours; a middle of -1 lies halfway.
    grid.colorScaleLow = RGB(0, 0, 0);
    grid.colorScaleHigh = RGB(200, 100, 50);
    pItem->colorScalePercent = 50;
    EXPECT_EQ(Paint(pItem)->At(pt.x, pt.y), RGB(100, 50, 25));
    pItem->colorScalePercent = -1;
    EXPECT_EQ(Paint(pItem)->At(pt.x, pt.y), kWhite);
}

// Four 8 x 8 icons of solid colours.
const COLORREF kIconColors[4] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};

CUIXGridDataStateIconSet* FourIcons(BOOL bReversed)
{
    auto* pSet = new CUIXGridDataStateIconSet;
    pSet->reversedOrder = bReversed;
    CWindowDC dcScreen(NULL);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dcScreen, 32, 8);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (int i = 0; i < 4; i++)
        dc.FillSolidRect(i * 8, 0, 8, 8, kIconColors[i]);
    dc.SelectObject(pOld);
    pSet->images.SetImageSize(CSize(8, 8));
    pSet->images.AddBitmap((HBITMAP)bitmap.GetSafeHandle());
    return pSet;
}

TEST_F(GridCells, StateIconsFollowThePercentageInEitherOrder)
{
    MakeGrid();
    CUIXGridItem* pItem = Item(0);
    const CRect rect = pItem->cellRect;
    // The icon sits 3 pixels in from the left, centred below the cell's top line.
    const CPoint pt(rect.left + 3 + 4, rect.top + 1 + rect.Height() / 2);
    struct Case { int percent; int icon; } cases[] = {
        {0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {100, 3}};
    for (BOOL bReversed : {FALSE, TRUE}) {
        grid.SetColumnStateIconSet(0, FourIcons(bReversed));
        ASSERT_EQ(grid.stateIconSets[0]->images.GetCount(), 4);
        for (const Case& c : cases) {
            pItem->stateIconPercent = c.percent;
            const int nIcon = bReversed ? 3 - c.icon : c.icon;
            EXPECT_EQ(Paint(pItem)->At(pt.x, pt.y), kIconColors[nIcon]) << c.percent << " reversed " << bReversed;
        }
    }
    // The text starts after the icon and its margin.
    Canvas canvas(300, 200);
    CRect rectRest = rect;
    pItem->OnDrawStateIcon(&canvas.dc, rectRest);
    EXPECT_EQ(rectRest.left, rect.left + 8 + 3);
    pItem->stateIconPercent = -1;
    EXPECT_EQ(Paint(pItem)->Count(kIconColors[3]), 0);
}

TEST_F(GridCells, SelectedCellsTakeTheSelectionColoursWithAndWithoutFocus)
{
    TestColors colors;
    MakeGrid();
    CUIXGridItem* pItem = Item(1);
    pItem->Select(TRUE);
    const CPoint pt = Inside(pItem);
    struct Case { BOOL focus; BOOL sets; COLORREF expected; } cases[] = {
        {TRUE, FALSE, TestColors::kHighlight},
        {TRUE, TRUE, RGB(0, 150, 0)},
        {FALSE, TRUE, RGB(150, 0, 150)},
    };
    for (const Case& c : cases) {
        grid.hasFocus = c.focus;
        grid.colors.selectedColors.colorFill = c.sets ? RGB(0, 150, 0) : (COLORREF)-1;
        grid.colors.inactiveSelectedColors.colorFill = c.sets ? RGB(150, 0, 150) : (COLORREF)-1;
        EXPECT_EQ(Paint(pItem)->At(pt.x, pt.y), c.expected) << c.focus << c.sets;
    }
    // In single whole-row selection the current row shows selected whatever its cells say.
    pItem->Select(FALSE);
    grid.wholeRowSelection = grid.singleSelection = TRUE;
    grid.currentRow = grid.GetRow(1);
    grid.hasFocus = TRUE;
    EXPECT_EQ(Paint(pItem)->At(pt.x, pt.y), RGB(0, 150, 0));
}

TEST_F(GridCells, TheCurrentCellOfAnEditableGridIsFramed)
{
    TestColors colors;
    MakeGrid();
    grid.selectionBorder = FALSE;
    CUIXGridItem* pItem = Item(0);
    grid.currentItem = pItem;
    const CRect rect = pItem->cellRect;
    auto canvas = Paint(pItem);
    LOGBRUSH lb = {};
    g_uixGlobalData.brushDarkShadow.GetLogBrush(&lb);
    EXPECT_EQ(canvas->At(rect.left, rect.top + 1), lb.lbColor);
    EXPECT_EQ(canvas->At(rect.left + 1, rect.top + 2), TestColors::kWindow);
    grid.SetReadOnly(TRUE);
    EXPECT_EQ(Paint(pItem)->At(rect.left, rect.top + 1), kWhite);
}

TEST_F(GridCells, CellsDrawTheirBottomAndRightLines)
{
    MakeGrid();
    grid.colors.colorHorzLine = RGB(250, 0, 0);
    grid.colors.colorVertLine = RGB(0, 0, 250);
    grid.UpdateColors();
    CUIXGridItem* pItem = Item(1);
    const CRect rect = pItem->cellRect;
    Canvas canvas(300, 200);
    pItem->OnDrawBorders(&canvas.dc, rect);
    EXPECT_EQ(canvas.At(rect.CenterPoint().x, rect.bottom), RGB(250, 0, 0));
    EXPECT_EQ(canvas.At(rect.right, rect.CenterPoint().y), RGB(0, 0, 250));
    EXPECT_EQ(canvas.At(rect.CenterPoint().x, rect.top), kWhite);
    // Left of the top-line limit the top line is drawn too.
    grid.topLineLimit = rect.left + 1;
    pItem->OnDrawBorders(&canvas.dc, rect);
    EXPECT_EQ(canvas.At(rect.CenterPoint().x, rect.top), RGB(250, 0, 0));
    CRect insets;
    pItem->GetBorderInsets(insets);
    EXPECT_EQ(insets, CRect(0, 0, 1, 1));
    grid.gridLines = FALSE;
    Canvas none(300, 200);
    pItem->OnDrawBorders(&none.dc, rect);
    EXPECT_EQ(none.Count(kWhite), 300 * 200);
}

TEST_F(GridCells, ACutTextIsOfferedAsTooltipUntilItFits)
{
    CreateGrid(CRect(0, 0, 300, 200));
    AddColumns({30});
    grid.AddRow(TextRow(grid, {L"a text far too long for its cell"}), FALSE);
    grid.AdjustLayout();
    CUIXGridItem* pItem = Item(0);
    Paint(pItem);
    EXPECT_TRUE(pItem->textTruncated);
    EXPECT_EQ(pItem->GetTooltipText(), CString(L"a text far too long for its cell"));
    grid.GetColumnsInfo().SetColumnWidth(0, 280);
    grid.AdjustLayout();
    Paint(pItem);
    EXPECT_FALSE(pItem->textTruncated);
    EXPECT_TRUE(pItem->GetTooltipText().IsEmpty());
}

TEST_F(GridCells, AMergedRecordLivesWhileItemsHoldIt)
{
    MakeGrid();
    EXPECT_EQ(Item(0)->GetMergedRect(), CRect(0, 0, 0, 0));
    CUIXGridRange range;
    EXPECT_FALSE(Item(0)->GetMergedRange(range));
    EXPECT_EQ(Item(0)->GetMergedMainItem(), nullptr);

    auto* pMerged = new GridMergedCells(CUIXGridRange(0, 1, 0, 2));
    Item(1)->SetMergedCells(pMerged);
    Item(2)->SetMergedCells(pMerged);
    EXPECT_EQ(pMerged->GetRefCount(), 2);
    EXPECT_EQ(Item(2)->GetMergedMainItem(), Item(1));
    // A paint pass records the area's first cell met; it draws the area after the rows.
    grid.BeginMergedPaintPass();
    Item(2)->UpdateMergedRect();
    Item(1)->UpdateMergedRect();
    EXPECT_EQ(pMerged->GetFirstPaintedId(), CUIXGridCellId(2, 0));
    ASSERT_EQ(grid.mergedItemsToDraw.GetCount(), 1);
    EXPECT_EQ(grid.mergedItemsToDraw.GetHead(), Item(2));
    grid.mergedItemsToDraw.RemoveAll();

    Item(1)->SetMergedCells(NULL);
    EXPECT_EQ(pMerged->GetRefCount(), 1);
    // The last item to let go deletes it (a leak or a double delete shows in the checked run).
    Item(2)->SetMergedCells(NULL);
}

long ChildCount(CUIXGridItem* pItem)
{
    long n = 0;
    pItem->get_accChildCount(&n);
    return n;
}

TEST_F(GridCells, CellsAnswerAccessibilityClients)
{
    MakeGrid(120, 6);
    grid.InsertColumn(1, _T("c1"), 50);
    grid.InsertColumn(2, _T("c2"), 50);
    for (int i = 0; i < 6; i++) {
        CUIXGridRow* pRow = grid.GetRow(i);
        pRow->AddItem(new CUIXGridItem(_variant_t(L"x")));
        pRow->AddItem(new CUIXGridItem(_variant_t(L"value")));
    }
    grid.AdjustLayout();
    CUIXGridItem* pItem = grid.GetRow(4)->ItemAt(2);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT one = self;
    one.lVal = 1;
    BSTR bstr = NULL;
    ASSERT_EQ(pItem->get_accName(self, &bstr), S_OK);
    EXPECT_STREQ(bstr, L"Row 5, Column 3");
    ::SysFreeString(bstr);
    ASSERT_EQ(pItem->get_accValue(one, &bstr), S_OK);
    EXPECT_STREQ(bstr, L"value");
    ::SysFreeString(bstr);
    EXPECT_EQ(ChildCount(pItem), 1);

    VARIANT var;
    ASSERT_EQ(pItem->get_accRole(self, &var), S_OK);
    EXPECT_EQ(var.lVal, ROLE_SYSTEM_CELL);
    ASSERT_EQ(pItem->get_accState(self, &var), S_OK);
    EXPECT_EQ(var.lVal, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
    ASSERT_EQ(pItem->get_accState(one, &var), S_OK);
    EXPECT_EQ(var.lVal, STATE_SYSTEM_FOCUSABLE);

    // A disabled list item: a combo box, unavailable.
    pItem->flags |= GridItemFlag_List;
    pItem->Enable(FALSE);
    ASSERT_EQ(pItem->get_accRole(one, &var), S_OK);
    EXPECT_EQ(var.lVal, ROLE_SYSTEM_COMBOBOX);
    ASSERT_EQ(pItem->get_accState(one, &var), S_OK);
    EXPECT_EQ(var.lVal, STATE_SYSTEM_UNAVAILABLE);

    // The location in screen coordinates, and a hit inside it.
    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(pItem->accLocation(&x, &y, &cx, &cy, self), S_OK);
    CRect rect = pItem->cellRect;
    grid.ClientToScreen(rect);
    EXPECT_EQ(CRect(x, y, x + cx, y + cy), rect);
    ASSERT_EQ(pItem->accHitTest(rect.left + 2, rect.top + 2, &var), S_OK);
    EXPECT_EQ(var.lVal, 1);
    EXPECT_EQ(pItem->accHitTest(rect.right + 5, rect.top + 2, &var), S_FALSE);

    // A merged cell is named after its area's top-left cell.
    auto* pMerged = new GridMergedCells(CUIXGridRange(1, 3, 2, 4));
    pItem->SetMergedCells(pMerged);
    ASSERT_EQ(pItem->get_accName(one, &bstr), S_OK);
    EXPECT_STREQ(bstr, L"Row 4, Column 2");
    ::SysFreeString(bstr);
    pItem->SetMergedCells(NULL);
}

} // namespace
