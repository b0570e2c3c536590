// The base look of the grid and report control (fills and their text colours by focus, bar colours and
// selection, header cells and borders, the select-all triangle, caption rows, data bars, colour scales, the left
// offset and background colours, preview rows) and of Gantt charts and item bars (the colour record and the set
// derived from a base colour, fills, header cells, header text in the chart's font, item kinds, arrows and
// chevrons): pixels of 32-bit DIB sections in distinct test colours, texts by their calls.
#include "UIXDrawManager.h"
#include "UIXGanttChartHeaderCellInfo.h"
#include "UIXGanttColors.h"
#include "UIXGridCtrl.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_views_testing.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_grid_gantt_test {

namespace {

// Pixels that nothing has drawn on are expected in this colour, so a check against it means "left
// alone", not "filled with white".
const COLORREF kWhite = RGB(255, 255, 255);

// GoogleTest builds a new fixture object for each test, so the grid starts fresh each time. The
// manager is a singleton that outlives the fixture: a test that changes one of its fields has to
// put the field back before it ends.
class GridLook : public testing::Test
{
protected:
    // Members are constructed in the order of declaration and destroyed in reverse, so the test
    // colours are in place before the manager is fetched and the grid is built, and they go away
    // after the grid.
    ViewColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
    // The fixture creates no window for it. The tests steer the drawing through its fields, such
    // as hasFocus, notInDialog, plainGroupRows and colors.
    CUIXGridCtrl grid;
};

// Methods with different signatures share one table by way of a lambda for each row, so the loop
// checks the returned text colour and the filled rectangle in the same manner for them all.
TEST_F(GridLook, PlainFillsAndTheirTextColours)
{
    const CRect rect(0, 0, 20, 10);
    struct Case
    {
        const char* slot;
        // A lambda around a method without a result returns 0 and its row expects text 0, so for
        // those rows only the fill counts. The two group-by box rows compare a text colour that
        // the manager returns.
        std::function<COLORREF(CDC*)> draw;
        COLORREF fill, text;
    } cases[] = {
        {"251", [&](CDC* pDC) { vm->OnFillGridBackground(pDC, rect); return (COLORREF)0; }, TestColors::kWindow, 0},
        {"253", [&](CDC* pDC) { vm->OnFillGridHeaderBackground(&grid, pDC, rect); return (COLORREF)0; },
         TestColors::kButtonFace, 0},
        {"255", [&](CDC* pDC) { vm->OnFillGridRowHeaderBackground(&grid, pDC, rect); return (COLORREF)0; },
         TestColors::kButtonFace, 0},
        {"257", [&](CDC* pDC) { vm->OnFillGridSelectAllAreaBackground(&grid, pDC, rect, TRUE); return (COLORREF)0; },
         TestColors::kButtonFace, 0},
        {"261", [&](CDC* pDC) { return vm->OnFillGridGroupByBoxBackground(pDC, rect); }, TestColors::kButtonShadow,
         TestColors::kBarText},
        {"262", [&](CDC* pDC) { return vm->OnFillGridGroupByBoxTitleArea(pDC, rect); }, TestColors::kButtonFace,
         TestColors::kButtonShadow},
        {"267", [&](CDC* pDC) { vm->OnFillGridEmptyArea(&grid, pDC, rect); return (COLORREF)0; }, TestColors::kWindow,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // A new canvas for each row keeps the fill of the row before from satisfying this one;
        // several rows expect the same button face colour.
        Canvas canvas(20, 10);
        EXPECT_EQ(c.text, c.draw(&canvas.dc));
        ExpectFill(canvas, rect, c.fill);
    }
    EXPECT_EQ(TestColors::kBarText, vm->GetGridGroupByBoxLineColor());
    EXPECT_TRUE(vm->IsGridEmptyAreaLined());
    // Addresses are compared: the manager has to hand out the shared brush object itself, not
    // another brush of the same colour.
    EXPECT_EQ(&g_uixGlobalData.brushBarFace, vm->GetGridCaptionRowBrush(&grid));
    EXPECT_EQ(TestColors::k3DLight, vm->GetReportCtrlBackgroundColor());
    EXPECT_FALSE(vm->IsGridXPStyle());
    // The text colour goes in as a marker that no drawing uses. The call has to report success and
    // still leave that entry as the caller set it.
    UIX_GRID_COLOR_DATA record;
    record.colorText = RGB(1, 2, 3);
    EXPECT_TRUE(vm->GetGridColors(record));
    EXPECT_EQ(RGB(1, 2, 3), record.colorText);
}

// notInDialog chooses between two colour families: TRUE gives the bar shadow, FALSE the button
// shadow. Other grid tests here follow the same switch.
TEST_F(GridLook, LeftOffsetInTheShadowColourOfTheGridsColours)
{
    for (BOOL bBar : {FALSE, TRUE}) {
        grid.notInDialog = bBar;
        Canvas canvas(10, 10);
        // A marker background colour: if the fill goes through the DC's background colour, it has
        // to restore what the caller had selected.
        canvas.dc.SetBkColor(RGB(7, 7, 7));
        vm->OnFillGridLeftOffset(&grid, &canvas.dc, CRect(0, 0, 10, 10));
        ExpectFill(canvas, CRect(0, 0, 10, 10), bBar ? TestColors::kBarShadow : TestColors::kButtonShadow);
        EXPECT_EQ(RGB(7, 7, 7), canvas.dc.GetBkColor());
    }
}

// A canvas pixel is named by its zero-based column and row, while the right and bottom of a CRect
// are exclusive. In the 30 by 16 rectangle the last column is therefore 29 and the last row 15.
TEST_F(GridLook, HeaderBordersItemsFocusAndSelectionFrames)
{
    const CRect rect(0, 0, 30, 16);
    // The three border methods have to give the same result, so one loop picks the method by
    // number and shares the checks.
    for (int nSlot : {254, 256, 259}) {
        SCOPED_TRACE(nSlot);
        Canvas canvas(30, 16);
        BOOL bResult = nSlot == 254 ? vm->OnDrawGridColumnHeaderBorder(&grid, &canvas.dc, rect, FALSE)
                     : nSlot == 256 ? vm->OnDrawGridRowHeaderBorder(&grid, &canvas.dc, rect, FALSE)
                                    : vm->OnDrawGridSelectAllAreaBorder(&grid, &canvas.dc, rect, FALSE);
        EXPECT_TRUE(bResult);
        ExpectFrame(canvas, rect, TestColors::kButtonHighlight, TestColors::kDarkShadow);
        // The borders are one pixel wide and must not fill: everything from column 1 to 28 and row
        // 1 to 14 stays as it was.
        ExpectUnchanged(canvas, CRect(1, 1, 29, 15));
    }

    // A header item has a second, inner edge on the right and bottom only. The outer frame takes
    // column 29 and row 15, the shadow column 28 and row 14, which leaves columns 1 to 27 and rows
    // 1 to 13 for the face colour.
    Canvas item(30, 16);
    vm->OnFillGridHeaderItem(&grid, &item.dc, rect);
    ExpectFrame(item, rect, ViewColors::kBarWindow, TestColors::kButtonText);
    EXPECT_EQ(TestColors::kButtonShadow, item.At(28, 8));
    EXPECT_EQ(TestColors::kButtonShadow, item.At(15, 14));
    ExpectFill(item, CRect(1, 1, 28, 14), TestColors::kButtonFace);

    // The same canvas serves both calls: without focus nothing may be drawn, with focus the frame
    // appears. It sits one pixel inside the cell, so (0, 0, 30, 16) becomes (1, 1, 29, 15) and
    // column 0 stays white.
    Canvas focus(30, 16);
    vm->OnDrawGridFocusBorder(&grid, &focus.dc, rect, FALSE, 0, 0);
    ExpectUnchanged(focus, rect);
    vm->OnDrawGridFocusBorder(&grid, &focus.dc, rect, TRUE, 0, 0);
    ExpectFrame(focus, CRect(1, 1, 29, 15), TestColors::kButtonHighlight, TestColors::kDarkShadow);
    EXPECT_EQ(kWhite, focus.At(0, 8));

    // The selection border is two nested one-pixel frames in the same colour, that is, a band two
    // pixels thick around an untouched inside.
    Canvas selection(30, 16);
    vm->OnDrawGridSelectionBorder(&grid, &selection.dc, rect);
    ExpectFrame(selection, rect, TestColors::kDarkShadow, TestColors::kDarkShadow);
    ExpectFrame(selection, CRect(1, 1, 29, 15), TestColors::kDarkShadow, TestColors::kDarkShadow);
    ExpectUnchanged(selection, CRect(2, 2, 28, 14));
}

TEST_F(GridLook, SelectAllTriangleOnlyInTheLowerRightHalf)
{
    Canvas canvas(24, 24);
    // The caller's clip region ends at row 22 of a 24-row canvas. That leaves two rows which stay
    // unpainted only while this region is still in force.
    CRgn rgnCaller;
    rgnCaller.CreateRectRgn(0, 0, 24, 22);
    canvas.dc.SelectClipRgn(&rgnCaller);
    vm->OnDrawGridSelectAllAreaTriangle(&grid, &canvas.dc, CRect(0, 0, 20, 20), FALSE, FALSE);
    // Below the diagonal from (20, 0) to (0, 20) in the shadow colour, above it untouched.
    EXPECT_EQ(TestColors::kButtonShadow, canvas.At(18, 18));
    // The sum of x and y tells the side of the diagonal: 12 + 15 = 27 and 18 + 5 = 23 lie beyond
    // 20 and are painted, while 8 + 8 = 16 and 15 + 2 = 17 lie short of it and are not.
    EXPECT_EQ(TestColors::kButtonShadow, canvas.At(12, 15));
    EXPECT_EQ(TestColors::kButtonShadow, canvas.At(18, 5));
    EXPECT_EQ(kWhite, canvas.At(2, 2));
    EXPECT_EQ(kWhite, canvas.At(8, 8));
    EXPECT_EQ(kWhite, canvas.At(15, 2));
    // The caller's clip region comes back.
    canvas.dc.FillSolidRect(0, 0, 24, 24, RGB(0, 0, 0));
    // Black at (2, 2) shows that no triangular clip is left behind, since this point was outside
    // the triangle. White at (2, 23) shows that the caller's limit of 22 rows is active again and
    // was not simply removed.
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(2, 2));
    EXPECT_EQ(kWhite, canvas.At(2, 23));
}

// Fill and text are decided separately. Focus gives the highlight fill, whether the row is
// selected or not; without focus notInDialog picks bar or button face. Plain rows take the shadow
// colour as text. Otherwise a selected row uses highlight text with focus and the link colour
// without it, and an unselected row uses window text.
TEST_F(GridLook, GroupRowFillAndTextByFocusColoursSelectionAndPlainRows)
{
    struct Case
    {
        BOOL focus, bar, plain, selected;
        COLORREF fill, text;
    } cases[] = {
        {TRUE, FALSE, FALSE, TRUE, TestColors::kHighlight, TestColors::kHighlightText},
        {TRUE, TRUE, FALSE, FALSE, TestColors::kHighlight, TestColors::kWindowText},
        {FALSE, TRUE, FALSE, TRUE, TestColors::kBarFace, VmColors::kLink},
        {FALSE, FALSE, FALSE, TRUE, TestColors::kButtonFace, VmColors::kLink},
        {FALSE, FALSE, FALSE, FALSE, TestColors::kButtonFace, TestColors::kWindowText},
        {FALSE, TRUE, TRUE, TRUE, TestColors::kBarFace, TestColors::kBarShadow},
        {TRUE, FALSE, TRUE, FALSE, TestColors::kHighlight, TestColors::kButtonShadow},
    };
    for (const Case& c : cases) {
        // The flags are streamed as digits in the order of the table's fields, so a failure in the
        // first row is labelled 1001.
        SCOPED_TRACE(testing::Message() << c.focus << c.bar << c.plain << c.selected);
        grid.hasFocus = c.focus;
        grid.notInDialog = c.bar;
        grid.plainGroupRows = c.plain;
        Canvas canvas(20, 10);
        EXPECT_EQ(c.text, vm->OnFillGridGroupRowBackground(&grid, &canvas.dc, CRect(0, 0, 20, 10), c.selected));
        ExpectFill(canvas, CRect(0, 0, 20, 10), c.fill);
    }
}

// The rules apply in this order: a window fill wins over selection and sorting; then selection,
// coloured by focus and by bar or dialog; then the sorted column; and an item with none of these
// is not painted. The result -1 comes with the unselected and the window-filled rows, where no
// text colour is imposed.
TEST_F(GridLook, ItemFillAndTextByFocusColoursSelectionAndSortedColumn)
{
    const COLORREF kSorted = RGB(240, 230, 220);
    // The sorted column is filled from the grid's stored backgroundColor, so a value of its own
    // tells that fill apart from the window colour.
    grid.backgroundColor = kSorted;
    struct Case
    {
        BOOL selected, windowFill, sorted, focus, bar;
        COLORREF fill, text;
    } cases[] = {
        {FALSE, FALSE, FALSE, TRUE, TRUE, kWhite, (COLORREF)-1},
        {FALSE, TRUE, FALSE, FALSE, FALSE, TestColors::kWindow, (COLORREF)-1},
        {FALSE, FALSE, TRUE, FALSE, FALSE, kSorted, (COLORREF)-1},
        {FALSE, TRUE, TRUE, FALSE, FALSE, TestColors::kWindow, (COLORREF)-1},
        {TRUE, TRUE, FALSE, TRUE, FALSE, TestColors::kWindow, (COLORREF)-1},
        {TRUE, FALSE, TRUE, TRUE, FALSE, TestColors::kHighlight, TestColors::kHighlightText},
        {TRUE, FALSE, FALSE, FALSE, TRUE, TestColors::kBarFace, TestColors::kBarText},
        {TRUE, FALSE, FALSE, FALSE, FALSE, TestColors::kButtonFace, TestColors::kButtonText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << c.windowFill << c.sorted << c.focus << c.bar);
        grid.hasFocus = c.focus;
        grid.notInDialog = c.bar;
        Canvas canvas(20, 10);
        EXPECT_EQ(c.text,
                  vm->OnFillGridItem(&grid, &canvas.dc, CRect(0, 0, 20, 10), c.selected, c.windowFill, c.sorted));
        ExpectFill(canvas, CRect(0, 0, 20, 10), c.fill);
    }
}

// The vertical line is drawn only at the right edge, the horizontal ones at the top and bottom. In
// the 40 by 12 row these are column 39 and rows 0 and 11, so the fill keeps column 0 and ends at
// column 38.
TEST_F(GridLook, CaptionRowLinesInFaceOrTheGridsLineColours)
{
    for (BOOL bOwn : {FALSE, TRUE}) {
        SCOPED_TRACE(bOwn);
        // The value -1 means that the grid has no line colour of its own, and the button face
        // colour takes its place. Red and blue keep the two kinds of line apart in the other pass.
        grid.colors.colorVertLine = bOwn ? RGB(200, 0, 0) : (COLORREF)-1;
        grid.colors.colorHorzLine = bOwn ? RGB(0, 0, 200) : (COLORREF)-1;
        const COLORREF clrVert = bOwn ? RGB(200, 0, 0) : TestColors::kButtonFace;
        const COLORREF clrHorz = bOwn ? RGB(0, 0, 200) : TestColors::kButtonFace;
        Canvas canvas(40, 12);
        EXPECT_EQ(TestColors::kBarText, vm->OnFillGridCaptionRow(&grid, &canvas.dc, CRect(0, 0, 40, 12)));
        EXPECT_EQ(clrVert, canvas.At(39, 6));
        EXPECT_EQ(clrHorz, canvas.At(20, 0));
        EXPECT_EQ(clrHorz, canvas.At(20, 11));
        EXPECT_EQ(clrHorz, canvas.At(0, 0));
        ExpectFill(canvas, CRect(0, 1, 39, 11), TestColors::kBarFace);
    }
}

// The bar has two fixed pairs of fill and border colours. Only the window colour changes between
// the rows, so it alone decides between the light and the dark pair.
TEST_F(GridLook, DataBarsLightAndDark)
{
    struct Case
    {
        COLORREF window;
        COLORREF fill, border;
    } cases[] = {
        {TestColors::kWindow, RGB(205, 221, 249), RGB(156, 187, 243)},
        {RGB(20, 20, 30), RGB(20, 75, 175), RGB(76, 131, 233)},
    };
    for (const Case& c : cases) {
        // The override lasts for one pass of the loop, so the second row starts from the fixture's
        // window colour again.
        ScopedGlobal<COLORREF> window(g_uixGlobalData.colorWindow, c.window);
        Canvas canvas(30, 10);
        vm->OnDrawGridDataBar(&grid, &canvas.dc, CRect(0, 0, 30, 10));
        ExpectFrame(canvas, CRect(0, 0, 30, 10), c.border, c.border);
        ExpectFill(canvas, CRect(1, 1, 29, 9), c.fill);
    }
}

TEST_F(GridLook, ColourScaleLeftOffsetAndBackgroundColours)
{
    // All three start at 0 and none of the expected colours is 0, so an output the method forgot
    // to write would show up.
    COLORREF low = 0, mid = 0, high = 0;
    vm->GetGridColorScaleColors(&grid, low, mid, high);
    EXPECT_EQ(RGB(250, 149, 150), low);
    EXPECT_EQ(RGB(255, 235, 132), mid);
    EXPECT_EQ(RGB(99, 190, 123), high);

    // 94 % of the face colour above 256 colours; the plain shadow colour at 8 bits per pixel.
    grid.notInDialog = TRUE;
    // The face colour that gets scaled follows notInDialog: the bar face when TRUE, the button
    // face when FALSE.
    EXPECT_EQ(RGB(188, 188, 169), vm->GetGridLeftOffsetColor(&grid));
    grid.notInDialog = FALSE;
    EXPECT_EQ(RGB(178, 169, 159), vm->GetGridLeftOffsetColor(&grid));
    {
        // The inner block limits the palette depth to these two checks; the background checks
        // further down need the deeper setting back.
        ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, 8);
        EXPECT_EQ(TestColors::kButtonShadow, vm->GetGridLeftOffsetColor(&grid));
        grid.notInDialog = TRUE;
        EXPECT_EQ(TestColors::kBarShadow, vm->GetGridLeftOffsetColor(&grid));
    }

    // Each channel at 97 %: a white window gives the grey 247.
    ScopedGlobal<COLORREF> window(g_uixGlobalData.colorWindow, kWhite);
    // 255 * 0.97 = 247.35, and the fraction is dropped. The same colour is expected without a
    // grid, so NULL has to fall back to the window colour.
    EXPECT_EQ(RGB(247, 247, 247), vm->GetGridBackgroundColor(&grid));
    EXPECT_EQ(RGB(247, 247, 247), vm->GetGridBackgroundColor(NULL));
    // A background colour set in the grid replaces the window colour as the starting point: 100,
    // 200 and 0 become 97, 194 and 0.
    grid.colors.colorBackground = RGB(100, 200, 0);
    EXPECT_EQ(RGB(97, 194, 0), vm->GetGridBackgroundColor(&grid));
    // At 8 bits per pixel the colour is passed through without scaling.
    ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, 8);
    EXPECT_EQ(RGB(100, 200, 0), vm->GetGridBackgroundColor(&grid));
}

// An unselected chooser item has the face area of a header item, columns 1 to 27 and rows 1 to 13.
// A selected one is filled one pixel further, over the inner shadow edge at column 28 and row 14,
// while the outer edge stays visible.
TEST_F(GridLook, ColumnChooserItemAndPreviewRows)
{
    Canvas plain(30, 16);
    EXPECT_EQ((COLORREF)-1, vm->OnDrawGridColumnChooserItem(&grid, &plain.dc, CRect(0, 0, 30, 16), FALSE));
    ExpectFill(plain, CRect(1, 1, 28, 14), TestColors::kButtonFace);
    Canvas selected(30, 16);
    EXPECT_EQ(TestColors::kHighlightText,
              vm->OnDrawGridColumnChooserItem(&grid, &selected.dc, CRect(0, 0, 30, 16), TRUE));
    ExpectFill(selected, CRect(1, 1, 29, 15), TestColors::kHighlight);
    EXPECT_EQ(ViewColors::kBarWindow, selected.At(0, 0));

    // Preview rows: unselected ones are not filled; selected ones by focus and colours.
    vm->selectionColor = RGB(9, 99, 199);
    struct Case
    {
        BOOL selected, preview, focus, bar;
        COLORREF fill, text;
    } cases[] = {
        {FALSE, FALSE, TRUE, TRUE, kWhite, (COLORREF)-1},
        {FALSE, TRUE, TRUE, TRUE, kWhite, RGB(9, 99, 199)},
        {TRUE, FALSE, TRUE, FALSE, TestColors::kHighlight, TestColors::kHighlightText},
        {TRUE, TRUE, FALSE, TRUE, TestColors::kBarFace, RGB(9, 99, 199)},
        {TRUE, FALSE, FALSE, FALSE, TestColors::kButtonFace, RGB(9, 99, 199)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << c.preview << c.focus << c.bar);
        grid.hasFocus = c.focus;
        grid.notInDialog = c.bar;
        Canvas canvas(20, 10);
        EXPECT_EQ(c.text,
                  vm->GetReportRowPreviewTextColor(&grid, &canvas.dc, CRect(0, 0, 20, 10), c.selected, c.preview));
        ExpectFill(canvas, CRect(0, 0, 20, 10), c.fill);
    }
    // The manager serves later tests too, and this one has overwritten its selectionColor, so the
    // colours are updated again before leaving.
    vm->OnUpdateSystemColors();
}

// The grid's versions must match the general drawings pixel for pixel. The counts above 0 are
// needed because two blank canvases would also be equal.
TEST_F(GridLook, ExpandingBoxAndSortArrowAreTheSharedDrawings)
{
    Canvas box(11, 11), shared(11, 11);
    vm->OnDrawGridExpandingBox(&box.dc, CRect(1, 1, 10, 10), TRUE, RGB(0, 0, 200));
    vm->OnDrawExpandCollapseBox(&shared.dc, CRect(1, 1, 10, 10), TRUE, RGB(0, 0, 200));
    EXPECT_TRUE(SamePixels(box, shared, CRect(0, 0, 11, 11)));
    EXPECT_GT(CountOther(box, CRect(0, 0, 11, 11), kWhite), 0);

    for (BOOL bUp : {FALSE, TRUE}) {
        Canvas arrow(20, 12), direct(20, 12);
        vm->OnDrawGridSortArrow(&grid, &arrow.dc, CRect(0, 0, 20, 12), bUp);
        vm->DrawSortArrow(&direct.dc, CRect(0, 0, 20, 12), bUp, TRUE);
        EXPECT_TRUE(SamePixels(arrow, direct, CRect(0, 0, 20, 12)));
        EXPECT_GT(CountOther(arrow, CRect(0, 0, 20, 12), kWhite), 0);
    }
}

// A real window is needed here because the values under test are set while it is created and while
// it handles focus messages, not by the test itself.
TEST_F(GridLook, GridWindowTracksFocusAndTakesTheManagersBackground)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 100, 80), NULL, 0));
    CUIXGridCtrl window;
    ASSERT_TRUE(window.Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 60), &parent, 400));
    EXPECT_TRUE(window.notInDialog);
    // No white window colour is forced in this test, so the result differs from the grey 247
    // expected in the colour test above.
    EXPECT_EQ(RGB(247, 247, 243), window.backgroundColor);
    EXPECT_FALSE(window.hasFocus);
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    // SendMessage runs the handler before it returns, so the flag can be checked at once and the
    // test does not depend on which window the desktop has activated.
    window.SendMessage(WM_SETFOCUS);
    EXPECT_TRUE(window.hasFocus);
    window.SendMessage(WM_KILLFOCUS);
    EXPECT_FALSE(window.hasFocus);
    // Both windows are destroyed while their C++ objects are still complete. Left to the CWnd
    // destructor, the grid's own handlers would no longer take part.
    window.DestroyWindow();
    parent.DestroyWindow();
}

// ---- Gantt chart ----

class GanttLook : public GridLook
{
};

// The base colour's luminance is raised to 0.85 where it is lower and kept where it is higher. Hue
// and saturation stay, and the other entries are derived from this fill.
TEST_F(GanttLook, ColourSetFromABaseColour)
{
    struct Case
    {
        COLORREF base;
        double fillLuminance;
    } cases[] = {
        {RGB(40, 60, 120), 0.85},       // luminance about 0.31: raised
        {RGB(242, 242, 250), -1},       // luminance above 0.85: kept
        {RGB(0, 0, 0), 0.85},           // black: a grey fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        UIX_GANTT_COLORS colors;
        // Each entry starts as a grey made from its own index, so an entry the function must not
        // touch can be recognised at the end of the loop.
        for (int i = 0; i < UIX_GANTT_COLORS::kCount; i++)
            colors[i] = RGB(i, i, i);
        FillPlannerColorsFromBase(c.base, &colors);
        double h, s, l, hb, sb, lb;
        CUIXDrawManager::ColorToHSL(c.base, &hb, &sb, &lb);
        CUIXDrawManager::ColorToHSL(colors[1], &h, &s, &l);
        // A negative fillLuminance in the table means that the base's own value is kept. For
        // RGB(242, 242, 250) it is (242 + 250) / 2 / 255, about 0.965.
        const double expected = c.fillLuminance < 0 ? lb : c.fillLuminance;
        // Reading the luminance back from 8-bit channels is inexact, one step being about 0.004,
        // so 0.01 allows for rounding but not for a wrong target.
        EXPECT_NEAR(expected, l, 0.01);
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(hb, expected, sb), colors[1]);
        // Entries 2, 3 and 5 are the fill made darker by fixed steps. With the fill at 0.85 they
        // get luminance 0.80, 0.35 and 0.65.
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(hb, expected - 0.05, sb), colors[2]);
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(hb, expected - 0.5, sb), colors[3]);
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(hb, expected - 0.2, sb), colors[5]);
        EXPECT_EQ(CUIXDrawManager::InterpolateColor(colors[1], RGB(192, 192, 192), 0.75), colors[6]);
        EXPECT_EQ(CUIXDrawManager::InterpolateColor(colors[1], RGB(64, 64, 64), 0.75), colors[7]);
        // The weight is a float widened to double, which is slightly more than the double 0.85.
        // Writing it as a plain double could move a channel by one level where the product lies
        // close to a whole number.
        EXPECT_EQ(CUIXDrawManager::InterpolateColor(colors[1], 0, (double)0.85f), colors[8]);
        EXPECT_EQ(CUIXDrawManager::InterpolateColor(colors[1], RGB(32, 32, 32), (double)0.8f), colors[9]);
        for (int i : {0, 4, 10, 11})
            EXPECT_EQ(RGB(i, i, i), colors[i]) << "entry " << i;
    }
    // Black: a grey at luminance 0.85 (216) and entry 3 at 0.35 (89).
    UIX_GANTT_COLORS black;
    FillPlannerColorsFromBase(RGB(0, 0, 0), &black);
    EXPECT_EQ(RGB(216, 216, 216), black[1]);
    EXPECT_EQ(RGB(89, 89, 89), black[3]);
    // A missing record only has to be tolerated; there is no result to check.
    FillPlannerColorsFromBase(RGB(0, 0, 0), NULL);
}

// The manager first needs the derived set and then replaces part of it. Entries 2 and 8 keep the
// derived colours, entry 4 keeps the caller's marker, and the remaining ones come from the
// manager's own choice of colours.
TEST_F(GanttLook, ColourRecordEntriesTheManagerSets)
{
    // The cast gives both list elements one type, which the braced list in a range-based for
    // requires.
    for (COLORREF clrBase : {(COLORREF)CLR_DEFAULT, RGB(200, 30, 30)}) {
        SCOPED_TRACE(clrBase);
        UIX_GANTT_COLORS colors, derived;
        for (int i = 0; i < UIX_GANTT_COLORS::kCount; i++)
            colors[i] = derived[i] = RGB(i, i, i);
        // The returned colour is the highlight for both bases, so it does not depend on clrBase.
        EXPECT_EQ(TestColors::kHighlight, vm->GetGanttColors(NULL, colors, clrBase));
        // CLR_DEFAULT stands for the window colour as the base, so the comparison set has to be
        // built from that colour.
        FillPlannerColorsFromBase(clrBase == CLR_DEFAULT ? TestColors::kWindow : clrBase, &derived);
        const COLORREF expected[UIX_GANTT_COLORS::kCount] = {
            TestColors::kWindow,   TestColors::kWindow,   derived[2],          RGB(0, 0, 255),
            RGB(4, 4, 4),          RGB(0, 255, 0),        TestColors::kBarShadow, TestColors::kBarLight,
            derived[8],            (COLORREF)-1,          TestColors::kHighlight, TestColors::kHighlight};
        for (int i = 0; i < UIX_GANTT_COLORS::kCount; i++)
            EXPECT_EQ(expected[i], colors[i]) << "entry " << i;
    }
    // Entry 9 is copied from the manager's shadowColor, which is why the loop above expects -1
    // there. The field is set back to -1 afterwards because the manager is shared between tests.
    vm->shadowColor = RGB(1, 1, 1);
    UIX_GANTT_COLORS colors;
    vm->GetGanttColors(NULL, colors, CLR_DEFAULT);
    EXPECT_EQ(RGB(1, 1, 1), colors[9]);
    vm->shadowColor = (COLORREF)-1;
}

// The fills run one after another on a single canvas. Each uses a colour different from the one
// before, so a call that painted nothing would leave the old colour and fail.
TEST_F(GanttLook, FillsAndHeaderCell)
{
    const RECT rect = {0, 0, 20, 10};
    const COLORREF pair[2] = {RGB(10, 20, 30), RGB(40, 50, 60)};
    Canvas canvas(20, 10);
    canvas.dc.SetBkColor(RGB(7, 7, 7));
    vm->OnFillGanttRect(NULL, &canvas.dc, &rect, RGB(1, 2, 3));
    ExpectFill(canvas, rect, RGB(1, 2, 3));
    // The flag selects the element of the pair: TRUE takes index 0, FALSE index 1.
    vm->OnFillGanttRectFromPair(NULL, &canvas.dc, 0, &rect, pair, TRUE);
    ExpectFill(canvas, rect, pair[0]);
    vm->OnFillGanttRectFromPair(NULL, &canvas.dc, 0, &rect, pair, FALSE);
    ExpectFill(canvas, rect, pair[1]);
    // The factor 0.5 has no effect on the result here: the area gets exactly the colour that was
    // passed.
    vm->OnFillGanttArea(NULL, &canvas.dc, &rect, RGB(3, 2, 1), 0.5);
    ExpectFill(canvas, rect, RGB(3, 2, 1));
    EXPECT_EQ(RGB(7, 7, 7), canvas.dc.GetBkColor());

    vm->OnDrawGanttHeaderCell(NULL, &canvas.dc, &rect, 0);
    ExpectFrame(canvas, rect, TestColors::kButtonHighlight, TestColors::kDarkShadow);
    ExpectFill(canvas, CRect(1, 1, 19, 9), TestColors::kBarFace);
}

TEST_F(GanttLook, HeaderTextInTheChartsFontClippedToTheVisibleCell)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 100, 80), NULL, 0));
    CStatic chart;
    ASSERT_TRUE(chart.Create(_T(""), WS_CHILD, CRect(0, 0, 50, 20), &parent, 1));
    chart.SetFont(&g_uixGlobalData.fontBold, FALSE);
    const CString strText = _T("Week 12");
    // The first rectangle is the whole cell, the second its visible part. They are made to overlap
    // only partly, up to x 60, so that the clipping can be seen in the result.
    UIX_GANTT_CHART_HEADER_CELL_INFO cell = {{10, 0, 90, 20}, {0, 0, 60, 30}, DT_CENTER | DT_SINGLELINE};

    // The font comes from the chart window if it has one. The parent never got a font and the last
    // row has no window at all, so both fall back to the regular font.
    struct Case
    {
        CWnd* wnd;
        BOOL link;
        HFONT font;
        COLORREF text;
    } cases[] = {
        {&chart, FALSE, (HFONT)g_uixGlobalData.fontBold.GetSafeHandle(), TestColors::kBarText},
        {&chart, TRUE, (HFONT)g_uixGlobalData.fontBold.GetSafeHandle(), VmColors::kLink},
        {&parent, FALSE, (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle(), TestColors::kBarText},
        {NULL, FALSE, (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle(), TestColors::kBarText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.wnd == &chart) << c.link);
        Canvas canvas(100, 30);
        // The recorder works on the canvas's device context and keeps text, rectangle, format,
        // font and colour of each text call, so none of this has to be read from pixels.
        RecordingDC dc(canvas.dc.GetSafeHdc());
        HGDIOBJ hOldFont = dc.GetCurrentFont()->GetSafeHandle();
        vm->OnDrawGanttHeaderText(c.wnd, &dc, &cell, &strText, c.link);
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(strText, dc.calls[0].text);
        // Margins of 1 at the left and 2 at the top and bottom turn (10, 0, 90, 20) into left 11,
        // top 2 and bottom 18. The right side is the visible limit 60 with no margin taken off, so
        // the margins are applied before the clipping.
        EXPECT_EQ(CRect(11, 2, 60, 18), dc.calls[0].rect);
        EXPECT_EQ((UINT)(DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER), dc.calls[0].format);
        EXPECT_EQ(c.font, dc.calls[0].font);
        EXPECT_EQ(c.text, dc.calls[0].color);
        // Font and background mode have to be back at what the DC had before the call; OPAQUE is
        // the mode a new DC starts with.
        EXPECT_EQ(hOldFont, dc.GetCurrentFont()->GetSafeHandle());
        EXPECT_EQ(OPAQUE, dc.GetBkMode());
    }
    EXPECT_EQ(TestColors::kBarText, vm->GetGanttHeaderTextColor(FALSE));

    // A cell scrolled out of sight draws nothing and leaves the DC as it was.
    UIX_GANTT_CHART_HEADER_CELL_INFO hidden = {{10, 0, 90, 20}, {95, 0, 100, 30}, DT_CENTER};
    Canvas canvas(100, 30);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawGanttHeaderText(&chart, &dc, &hidden, &strText, FALSE);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(RGB(0, 0, 0), dc.GetTextColor());
    chart.DestroyWindow();
    parent.DestroyWindow();
}

// ---- Item bar ----

TEST_F(GanttLook, ItemKindsFilledFramedOrLeftAlone)
{
    const COLORREF kItem = RGB(30, 120, 60);
    // Three groups of kinds are covered: 1 and 64 are painted by all three methods, 2048 by the
    // item and frame methods but not by the face method, and 2 and 128 by none of them.
    struct Case
    {
        UINT kind;
        BOOL painted, face;
    } cases[] = {{1, TRUE, TRUE}, {64, TRUE, TRUE}, {2048, TRUE, FALSE}, {2, FALSE, FALSE}, {128, FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Canvas item(20, 12), frame(20, 12), face(20, 12);
        vm->OnFillItemBarItem(&item.dc, NULL, 0, CRect(0, 0, 20, 12), c.kind, kItem);
        vm->OnDrawItemBarItemFrame(&frame.dc, NULL, 0, CRect(0, 0, 20, 12), c.kind, kItem);
        vm->OnFillItemBarItemFace(&face.dc, NULL, CRect(0, 0, 20, 12), c.kind, kItem);
        if (!c.painted) {
            ExpectUnchanged(item, CRect(0, 0, 20, 12));
            ExpectUnchanged(frame, CRect(0, 0, 20, 12));
        } else {
            // The item loses its bottom row; the frame slot its left column.
            ExpectFill(item, CRect(0, 0, 20, 11), kItem);
            ExpectUnchanged(item, CRect(0, 11, 20, 12));
            ExpectFill(frame, CRect(1, 0, 20, 12), kItem);
            ExpectUnchanged(frame, CRect(0, 0, 1, 12));
        }
        if (c.face)
            ExpectFill(face, CRect(0, 0, 20, 12), kItem);
        else
            ExpectUnchanged(face, CRect(0, 0, 20, 12));

        // High contrast: frames instead of fills.
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastBlack, TRUE);
        // In high contrast the item's frame still leaves out the bottom row, while the frame
        // method now uses the full rectangle, including the left column it skips otherwise.
        Canvas hcItem(20, 12), hcFrame(20, 12);
        vm->OnFillItemBarItem(&hcItem.dc, NULL, 0, CRect(0, 0, 20, 12), c.kind, kItem);
        vm->OnDrawItemBarItemFrame(&hcFrame.dc, NULL, 0, CRect(0, 0, 20, 12), c.kind, kItem);
        if (c.painted) {
            ExpectFrame(hcItem, CRect(0, 0, 20, 11), kItem, kItem);
            ExpectUnchanged(hcItem, CRect(1, 1, 19, 10));
            ExpectFrame(hcFrame, CRect(0, 0, 20, 12), kItem, kItem);
            ExpectUnchanged(hcFrame, CRect(1, 1, 19, 11));
        }
    }
}

// The returned text colour depends on whether the window is enabled, so a real window is needed; a
// disabled one gives the grey text colour.
TEST_F(GanttLook, ItemBarBackgroundAndText)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 50, 20), NULL, 0));
    Canvas canvas(40, 20);
    EXPECT_EQ(TestColors::kWindowText, vm->OnFillItemBarBackground(&canvas.dc, &wnd, CRect(0, 0, 40, 20)));
    ExpectFill(canvas, CRect(0, 0, 40, 20), TestColors::kWindow);
    wnd.EnableWindow(FALSE);
    EXPECT_EQ(TestColors::kGrayText, vm->OnFillItemBarBackground(&canvas.dc, &wnd, CRect(0, 0, 40, 20)));
    wnd.DestroyWindow();

    for (UINT nKind : {1u, 64u}) {
        SCOPED_TRACE(nKind);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawItemBarItemText(&dc, NULL, _T("Item"), CRect(0, 0, 40, 20), nKind, RGB(5, 6, 7));
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(_T("Item")), dc.calls[0].text);
        // Kind 1 has its own insets: 3 at the left and 2 at the top, against 2 and 0 for kind 64.
        // Both end at 38, two pixels before the right edge of 40.
        EXPECT_EQ(nKind == 1 ? CRect(3, 2, 38, 20) : CRect(2, 0, 38, 20), dc.calls[0].rect);
        // The whole format value is compared, so one flag more or less already fails.
        EXPECT_EQ(0x8825u, dc.calls[0].format);
        EXPECT_EQ(RGB(5, 6, 7), dc.calls[0].color);
    }
}

TEST_F(GanttLook, ArrowsAndChevrons)
{
    const COLORREF kInk = RGB(0, 0, 150);
    // Centre x = (0 + 20) / 2 + 1 = 11, y = 10.
    Canvas down(20, 20);
    // The value 1 asks for the arrow pointing down, 0 for the one pointing right. The sample
    // points pin where each starts and ends, for instance rows 10 and 11 inked but 9 and 14 empty.
    vm->OnDrawItemBarArrow(&down.dc, NULL, 0, CRect(0, 0, 20, 20), 1, kInk);
    EXPECT_EQ(kInk, down.At(11, 11));
    EXPECT_EQ(kInk, down.At(9, 10));
    EXPECT_EQ(kWhite, down.At(11, 9));
    EXPECT_EQ(kWhite, down.At(11, 14));
    Canvas right(20, 20);
    vm->OnDrawItemBarArrow(&right.dc, NULL, 0, CRect(0, 0, 20, 20), 0, kInk);
    EXPECT_EQ(kInk, right.At(10, 10));
    EXPECT_EQ(kInk, right.At(9, 8));
    EXPECT_EQ(kWhite, right.At(8, 10));
    EXPECT_EQ(kWhite, right.At(13, 10));
    EXPECT_EQ(kWhite, right.At(10, 5));

    // Four strokes of the left chevron at x - 2, x - 1, x + 2 and x + 3 around the centre (10, 10).
    Canvas chevron(20, 20);
    vm->OnDrawItemBarChevron(&chevron.dc, NULL, CRect(0, 0, 20, 20), 0, kInk);
    for (int x : {8, 9, 12, 13})
        EXPECT_EQ(kInk, chevron.At(x, 8)) << x;
    // Columns 10 and 11 are the gap between the two pairs of strokes; without it the double
    // chevron would run together into one.
    EXPECT_EQ(kWhite, chevron.At(10, 8));
    EXPECT_EQ(kWhite, chevron.At(11, 8));
    // Direction 1 moves it one pixel right and down.
    Canvas shifted(20, 20);
    // The row sampled moves from 8 to 9 along with the columns, so the same part of the shape is
    // compared in both directions.
    vm->OnDrawItemBarChevron(&shifted.dc, NULL, CRect(0, 0, 20, 20), 1, kInk);
    for (int x : {9, 10, 13, 14})
        EXPECT_EQ(kInk, shifted.At(x, 9)) << x;
}

} // namespace

} // namespace vm_grid_gantt_test
