// The 2007 look of the header control, the grid and the Gantt chart, drawn into 32-bit DIB sections with a
// manager in its styled mode: gradient directions, the header separator's inset, the select-all triangle's clip,
// the green data bar, the colour records and the planner colour functions.
#include "UIXGanttColors.h"
#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXHeaderCtrl.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace grid2007_test {

namespace {

// Checks the header control, grid and Gantt drawing against colours the fixture makes up. SetUp
// fills the manager's fields with values that differ by state and role, so a pixel shows which
// field was used and, in a gradient, which end is where. The tests pass a rectangle and state
// flags to one drawing method, then probe borders, gradient ends and pixels that must stay
// untouched. Colour records and the static planner functions are checked by value, without a
// canvas. Separators have a colour of their own to stand apart from borders.
const COLORREF kSeparator = RGB(255, 0, 255);

// Within a few steps of each channel: gradients are drawn in bands.
::testing::AssertionResult Near(COLORREF actual, COLORREF expected, int nTolerance = 12)
{
    if (std::abs(GetRValue(actual) - GetRValue(expected)) <= nTolerance &&
        std::abs(GetGValue(actual) - GetGValue(expected)) <= nTolerance &&
        std::abs(GetBValue(actual) - GetBValue(expected)) <= nTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
}

class Grid2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        // Rows are normal, highlighted and pressed; columns are start, finish, border and text.
        // The pointer table below must keep the same order, since the copy goes by index alone.
        const COLORREF header[3][4] = {{RGB(250, 250, 250), RGB(150, 150, 150), RGB(10, 10, 10), RGB(1, 1, 1)},
                                       {RGB(250, 200, 100), RGB(150, 100, 0), RGB(10, 10, 90), RGB(2, 2, 2)},
                                       {RGB(100, 200, 250), RGB(0, 100, 150), RGB(90, 10, 10), RGB(3, 3, 3)}};
        COLORREF* fields[3][4] = {
            {&vm.m_clrHeaderNormalStart, &vm.m_clrHeaderNormalFinish, &vm.m_clrHeaderNormalBorder,
             &vm.m_clrHeaderNormalText},
            {&vm.m_clrHeaderHighlightedStart, &vm.m_clrHeaderHighlightedFinish, &vm.m_clrHeaderHighlightedBorder,
             &vm.m_clrHeaderHighlightedText},
            {&vm.m_clrHeaderPressedStart, &vm.m_clrHeaderPressedFinish, &vm.m_clrHeaderPressedBorder,
             &vm.m_clrHeaderPressedText}};
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 4; j++)
                *fields[i][j] = header[i][j];
        // Element 0 is the gradient's start, 1 its finish and 2 the border colour; the tests rely
        // on these positions.
        const COLORREF normal[3] = {RGB(240, 240, 200), RGB(160, 160, 120), RGB(20, 40, 60)};
        const COLORREF pressed[3] = {RGB(200, 240, 240), RGB(120, 160, 160), RGB(60, 40, 20)};
        std::memcpy(vm.m_clrGridHeaderNormal, normal, sizeof(normal));
        std::memcpy(vm.m_clrGridHeaderPressed, pressed, sizeof(pressed));
        // Index 0 is normal and 1 is pressed, so the tests can index with the BOOL itself. Only
        // the blue channel differs between the two, for example 100 against 150 in the background
        // start colour.
        for (int i = 0; i < 2; i++) {
            vm.m_clrGridHeaderAllBackStart[i] = RGB(230, 230, 100 + 50 * i);
            vm.m_clrGridHeaderAllBackFinish[i] = RGB(130, 130, 100 + 50 * i);
            vm.m_clrGridHeaderAllSignStart[i] = RGB(30, 200, 30 + 50 * i);
            vm.m_clrGridHeaderAllSignFinish[i] = RGB(30, 100, 30 + 50 * i);
            vm.m_clrGridHeaderAllBorderHighlighted[i] = RGB(255, 255, 10 * i);
            vm.m_clrGridHeaderAllBorderShadow[i] = RGB(0, 0, 10 * i + 5);
        }
        // CreatePen attaches a new handle, and MFC expects the object to be empty at that point.
        vm.m_penGridSeparator.DeleteObject();
        vm.m_penGridSeparator.CreatePen(PS_SOLID, 1, kSeparator);
    }

    CUIXVisualManager2007 vm;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(Grid2007, HeaderControlGradientAndBorderByState)
{
    const struct {
        const char* name;
        BOOL pressed, highlighted;
        COLORREF start, finish, border, text;
    } cases[] = {
        {"normal", FALSE, FALSE, vm.m_clrHeaderNormalStart, vm.m_clrHeaderNormalFinish, vm.m_clrHeaderNormalBorder,
         vm.m_clrHeaderNormalText},
        {"highlighted", FALSE, TRUE, vm.m_clrHeaderHighlightedStart, vm.m_clrHeaderHighlightedFinish,
         vm.m_clrHeaderHighlightedBorder, vm.m_clrHeaderHighlightedText},
        {"pressed wins", TRUE, TRUE, vm.m_clrHeaderPressedStart, vm.m_clrHeaderPressedFinish,
         vm.m_clrHeaderPressedBorder, vm.m_clrHeaderPressedText},
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 40, kCanvas);
        // Kept 5 pixels inside the canvas so that pixels just outside can be probed. Right and
        // bottom are exclusive: the last column and row are 34, which makes y = 33 the last
        // gradient row above the border.
        CRect rect(5, 5, 35, 35);
        vm.OnDrawHeaderCtrlBorder(NULL, &canvas.dc, rect, c.pressed, c.highlighted);
        // Top to bottom from start to finish.
        EXPECT_TRUE(Near(canvas.At(20, 5), c.start)) << c.name;
        EXPECT_TRUE(Near(canvas.At(20, 33), c.finish)) << c.name;
        // Right and bottom lines; a lit or pressed item is closed on the left too.
        EXPECT_EQ(c.border, canvas.At(34, 20)) << c.name;
        EXPECT_EQ(c.border, canvas.At(20, 34)) << c.name;
        const BOOL bLeftLine = c.pressed || c.highlighted;
        EXPECT_EQ(bLeftLine, canvas.At(5, 20) == c.border) << c.name;
        // The bottom line starts exactly at the rectangle's left edge, even for a normal item
        // without a left line, and does not spill to x = 4.
        EXPECT_EQ(c.border, canvas.At(5, 34)) << c.name;
        EXPECT_EQ(kCanvas, canvas.At(4, 34)) << c.name;
        EXPECT_EQ(c.text, vm.GetHeaderCtrlTextColor(NULL, c.pressed, c.highlighted)) << c.name;
    }
}

// A header control takes the look's text colour only when its visualManagerMode is set, while a
// null control gets it regardless. Outside the styled mode the answer is -1, meaning no colour of
// its own.
TEST_F(Grid2007, HeaderControlWithoutLookModeKeepsDefaults)
{
    CUIXHeaderCtrl header;
    EXPECT_EQ((COLORREF)-1, vm.GetHeaderCtrlTextColor(&header, FALSE, FALSE));
    header.visualManagerMode = TRUE;
    EXPECT_EQ(vm.m_clrHeaderNormalText, vm.GetHeaderCtrlTextColor(&header, FALSE, FALSE));
    vm.m_bLoaded = FALSE;
    EXPECT_EQ((COLORREF)-1, vm.GetHeaderCtrlTextColor(NULL, FALSE, FALSE));
}

// The separator is shortened at both ends by a fifth of the height, in integer division. A height
// of 40 gives 8, so it covers rows 8 to 31; a height of 4 gives 0, so it runs the full way between
// the border lines. Flag 0x100 on the grid removes the inset.
TEST_F(Grid2007, ColumnHeaderSeparatorInset)
{
    CUIXGridCtrl sortOnly;
    sortOnly.headerClickFlags = 4;
    CUIXGridCtrl fullSeparator;
    fullSeparator.headerClickFlags = 4 | 0x100;
    const struct {
        const char* name;
        CUIXGridCtrl* grid;
        int height, inset;
    } cases[] = {
        {"no grid: a fifth", NULL, 40, 8},
        {"sorting only: a fifth", &sortOnly, 40, 8},
        {"flag 0x100: none", &fullSeparator, 40, 0},
        {"4 pixels high: none", NULL, 4, 0},
    };
    for (const auto& c : cases) {
        Canvas canvas(30, c.height, kCanvas);
        const CRect rect(0, 0, 30, c.height);
        EXPECT_FALSE(vm.OnDrawGridColumnHeaderBorder(c.grid, &canvas.dc, rect, FALSE)) << c.name;
        // Border lines along the top and bottom rows.
        EXPECT_EQ(vm.m_clrGridHeaderNormal[2], canvas.At(10, 0)) << c.name;
        EXPECT_EQ(vm.m_clrGridHeaderNormal[2], canvas.At(10, c.height - 1)) << c.name;
        // The first and last rows are left out because the border lines occupy them.
        for (int y = 1; y < c.height - 1; y++) {
            const BOOL bInSeparator = y >= c.inset && y < c.height - c.inset;
            EXPECT_EQ(bInSeparator, canvas.At(29, y) == kSeparator) << c.name << " y " << y;
        }
    }
    // The pressed colours, top to bottom from start to finish.
    Canvas canvas(30, 40, kCanvas);
    vm.OnDrawGridColumnHeaderBorder(NULL, &canvas.dc, CRect(0, 0, 30, 40), TRUE);
    EXPECT_TRUE(Near(canvas.At(10, 1), vm.m_clrGridHeaderPressed[0]));
    EXPECT_TRUE(Near(canvas.At(10, 38), vm.m_clrGridHeaderPressed[1]));
    EXPECT_EQ(vm.m_clrGridHeaderPressed[2], canvas.At(10, 39));
}

// The rectangle covers rows 5 to 24. The gradient leaves row 5 alone, and the separator goes on
// row 25, one row past the exclusive bottom, so a caller must allow for painting just outside the
// cell.
TEST_F(Grid2007, RowHeaderRunsLeftToRightBelowItsTopRow)
{
    Canvas canvas(40, 30, kCanvas);
    EXPECT_FALSE(vm.OnDrawGridRowHeaderBorder(NULL, &canvas.dc, CRect(0, 5, 40, 25), FALSE));
    EXPECT_EQ(kCanvas, canvas.At(20, 5));    // the top row is left alone
    EXPECT_TRUE(Near(canvas.At(2, 15), vm.m_clrGridHeaderNormal[0]));
    EXPECT_TRUE(Near(canvas.At(37, 15), vm.m_clrGridHeaderNormal[1]));
    EXPECT_EQ(kSeparator, canvas.At(20, 25));   // separator below the cell
    EXPECT_EQ(vm.m_clrGridHeaderNormal[2], canvas.At(0, 15));
    EXPECT_EQ(vm.m_clrGridHeaderNormal[2], canvas.At(39, 15));
    EXPECT_EQ(vm.m_clrGridHeaderNormal[2], canvas.At(0, 25));   // the side lines reach past the separator

    Canvas background(40, 30, kCanvas);
    // The background fill skips the same top row as the border drawing.
    vm.OnFillGridRowHeaderBackground(NULL, &background.dc, CRect(0, 5, 40, 25));
    EXPECT_EQ(kCanvas, background.At(20, 5));
    EXPECT_EQ(g_uixGlobalData.colorBarFace, background.At(20, 6));
}

// The triangle fills the lower right half, below the diagonal from bottom left to top right. In a
// 20 pixel square the points (2, 2) and (12, 5) lie above that diagonal and stay unpainted, while
// (17, 3) and (17, 18) lie inside.
TEST_F(Grid2007, SelectAllAreaTriangleIsClippedAndTheClipRemoved)
{
    for (BOOL bPressed : {FALSE, TRUE}) {
        Canvas canvas(20, 20, kCanvas);
        vm.OnDrawGridSelectAllAreaTriangle(NULL, &canvas.dc, CRect(0, 0, 20, 20), FALSE, bPressed);
        EXPECT_EQ(kCanvas, canvas.At(2, 2)) << bPressed;     // above the diagonal
        EXPECT_EQ(kCanvas, canvas.At(12, 5)) << bPressed;
        // The green channel runs from 200 down to 100, so a probe a few rows in has already left
        // the start colour; hence the wider tolerance.
        EXPECT_TRUE(Near(canvas.At(17, 3), vm.m_clrGridHeaderAllSignStart[bPressed], 40)) << bPressed;
        EXPECT_TRUE(Near(canvas.At(17, 18), vm.m_clrGridHeaderAllSignFinish[bPressed], 20)) << bPressed;
        // Fills the whole canvas again: a clip region left in the DC would keep this fill away
        // from the corner.
        canvas.dc.FillSolidRect(0, 0, 20, 20, RGB(1, 2, 3));
        EXPECT_EQ(RGB(1, 2, 3), canvas.At(2, 2)) << bPressed;
    }
}

// Two frames are nested. The outer one uses the header's border colour, the inner one a highlight
// on its left and top and a shadow on its right and bottom. The middle must stay unpainted,
// because the background is not this method's job.
TEST_F(Grid2007, SelectAllAreaFrames)
{
    for (BOOL bPressed : {FALSE, TRUE}) {
        Canvas canvas(20, 20, kCanvas);
        EXPECT_FALSE(vm.OnDrawGridSelectAllAreaBorder(NULL, &canvas.dc, CRect(0, 0, 20, 20), bPressed));
        const COLORREF clrBorder = (bPressed ? vm.m_clrGridHeaderPressed : vm.m_clrGridHeaderNormal)[2];
        EXPECT_EQ(clrBorder, canvas.At(0, 10));
        EXPECT_EQ(clrBorder, canvas.At(19, 10));
        EXPECT_EQ(vm.m_clrGridHeaderAllBorderHighlighted[bPressed], canvas.At(1, 10));
        EXPECT_EQ(vm.m_clrGridHeaderAllBorderHighlighted[bPressed], canvas.At(10, 1));
        EXPECT_EQ(vm.m_clrGridHeaderAllBorderShadow[bPressed], canvas.At(18, 10));
        EXPECT_EQ(vm.m_clrGridHeaderAllBorderShadow[bPressed], canvas.At(10, 18));
        EXPECT_EQ(kCanvas, canvas.At(10, 10));
    }
}

// The one-pixel border is a single green. Inside it the gradient starts from that green at x = 1
// and fades to a pale tint at x = 58.
TEST_F(Grid2007, GreenDataBarFromLeft)
{
    Canvas canvas(60, 12, kCanvas);
    vm.OnDrawGridDataBar(NULL, &canvas.dc, CRect(0, 0, 60, 12));
    EXPECT_EQ(RGB(99, 195, 132), canvas.At(0, 6));
    EXPECT_EQ(RGB(99, 195, 132), canvas.At(59, 6));
    EXPECT_EQ(RGB(99, 195, 132), canvas.At(30, 0));
    EXPECT_TRUE(Near(canvas.At(1, 6), RGB(99, 195, 132)));
    EXPECT_TRUE(Near(canvas.At(58, 6), RGB(223, 243, 229)));
}

// With plainGroupRows clear the text takes the window text colour. With it set, notInDialog
// decides between the bar text colour and the button shadow colour.
TEST_F(Grid2007, GroupRowTextColour)
{
    CUIXGridCtrl plainBars;
    plainBars.plainGroupRows = TRUE;
    plainBars.notInDialog = TRUE;
    CUIXGridCtrl plainDialog;
    plainDialog.plainGroupRows = TRUE;
    plainDialog.notInDialog = FALSE;
    CUIXGridCtrl lit;
    lit.plainGroupRows = FALSE;
    const struct {
        const char* name;
        CUIXGridCtrl* grid;
        COLORREF text;
    } cases[] = {
        {"group-row style clear", &lit, g_uixGlobalData.colorWindowText},
        {"plain, bar colours", &plainBars, g_uixGlobalData.colorBarText},
        {"plain, in a dialog", &plainDialog, g_uixGlobalData.colorButtonShadow},
    };
    for (const auto& c : cases) {
        Canvas canvas(20, 10, kCanvas);
        EXPECT_EQ(c.text, vm.OnFillGridGroupRowBackground(c.grid, &canvas.dc, CRect(0, 0, 20, 10), TRUE)) << c.name;
        EXPECT_NE(kCanvas, canvas.At(10, 5)) << c.name;   // the base fill always runs
    }
    // Outside the styled mode the base manager's colour stands.
    vm.m_bLoaded = FALSE;
    // A separate base manager supplies the expected colour, so the test does not repeat the base
    // rule.
    CUIXVisualManager base(TRUE);
    Canvas a(20, 10), b(20, 10);
    EXPECT_EQ(base.OnFillGridGroupRowBackground(&plainDialog, &a.dc, CRect(0, 0, 20, 10), TRUE),
              vm.OnFillGridGroupRowBackground(&plainDialog, &b.dc, CRect(0, 0, 20, 10), TRUE));
}

TEST_F(Grid2007, GridColorsCopyTheWholeRecord)
{
    vm.m_GridColors.colorBackground = RGB(1, 2, 3);
    vm.m_GridColors.evenColors.colorFill = RGB(4, 5, 6);
    // Filled with values that differ from the style's first, so a copy that skipped unset fields
    // would leave 7, 7, 7 behind in oddColors.
    UIX_GRID_COLOR_DATA theme;
    theme.colorBackground = RGB(9, 9, 9);
    theme.oddColors.colorFill = RGB(7, 7, 7);   // the style's is unset (-1) and must come across so
    ASSERT_TRUE(vm.GetGridColors(theme));
    EXPECT_EQ(0, std::memcmp(&theme, &vm.m_GridColors, sizeof(theme)));
    EXPECT_EQ((COLORREF)-1, theme.oddColors.colorFill);
}

TEST_F(Grid2007, GanttColours)
{
    // CLR_DEFAULT is replaced by this colour, so the first case has a known base of 100, 150, 200.
    ScopedValue<COLORREF> work(vm.plannerColor, RGB(100, 150, 200));
    ScopedValue<COLORREF> shadow(vm.shadowColor, RGB(33, 44, 55));
    const COLORREF kUntouched = RGB(1, 2, 3);
    const struct {
        const char* name;
        COLORREF base;
        // For an equal base these are the values PlannerLightColor with its flag,
        // PlannerMediumColor and PlannerDarkColor give in the last test. A medium of -1 is not
        // compared.
        COLORREF light, medium, dark;
        BOOL barFace;
    } cases[] = {
        {"default: the work colour", CLR_DEFAULT, RGB(205, 217, 228), RGB(34, 102, 170), RGB(7, 59, 112), TRUE},
        {"given base", RGB(200, 60, 30), RGB(228, 196, 189), (COLORREF)-1, RGB(112, 20, 0), FALSE},
    };
    for (const auto& c : cases) {
        // Prefilled with a marker, since GetGanttColors does not write entry 4 and a caller's
        // value there has to survive.
        UIX_GANTT_COLORS colors;
        for (int i = 0; i < 12; i++)
            colors[i] = kUntouched;
        vm.GetGanttColors(NULL, colors, c.base);
        EXPECT_EQ(g_uixGlobalData.colorWindow, colors[0]) << c.name;
        EXPECT_EQ(RGB(255, 255, 255), colors[1]) << c.name;
        EXPECT_TRUE(Near(colors[2], c.light, 1)) << c.name;
        EXPECT_TRUE(Near(colors[3], RGB(26, 26, 255), 1)) << c.name;
        EXPECT_EQ(kUntouched, colors[4]) << c.name;
        EXPECT_TRUE(Near(colors[5], RGB(26, 255, 26), 1)) << c.name;
        if (c.medium != (COLORREF)-1) {
            EXPECT_TRUE(Near(colors[6], c.medium, 1)) << c.name;
        }
        // Entry 7 is the bar face colour for the default base only; with a given base it must be
        // something else.
        EXPECT_EQ(c.barFace, colors[7] == g_uixGlobalData.colorBarFace) << c.name;
        EXPECT_TRUE(Near(colors[8], c.dark, 1)) << c.name;
        EXPECT_EQ(RGB(33, 44, 55), colors[9]) << c.name;
        // Entries 10 and 11 repeat the medium and dark colours, so they have to change along with
        // 6 and 8.
        EXPECT_EQ(colors[6], colors[10]) << c.name;
        EXPECT_EQ(colors[8], colors[11]) << c.name;
    }
}

// Header row 0 has its line at the top, row 1 at the bottom. The separator is inset by a fifth of
// the height here as well: 20 / 5 = 4, so it covers rows 4 to 15.
TEST_F(Grid2007, GanttHeaderCellLineByRow)
{
    for (int nHeader : {0, 1}) {
        Canvas canvas(30, 20, kCanvas);
        vm.OnDrawGanttHeaderCell(NULL, &canvas.dc, CRect(0, 0, 30, 20), nHeader);
        EXPECT_EQ(nHeader == 0, canvas.At(10, 0) == vm.m_clrGridHeaderNormal[2]) << nHeader;
        EXPECT_EQ(nHeader != 0, canvas.At(10, 19) == vm.m_clrGridHeaderNormal[2]) << nHeader;
        EXPECT_NE(kSeparator, canvas.At(29, 3)) << nHeader;
        EXPECT_EQ(kSeparator, canvas.At(29, 4)) << nHeader;
        EXPECT_EQ(kSeparator, canvas.At(29, 15)) << nHeader;
        EXPECT_NE(kSeparator, canvas.At(29, 16)) << nHeader;
    }
    EXPECT_EQ(g_uixGlobalData.colorButtonText, vm.GetGanttHeaderTextColor(FALSE));
    EXPECT_EQ(::GetSysColor(COLOR_HOTLIGHT), vm.GetGanttHeaderTextColor(TRUE));
}

// The hue is kept while saturation and value change. The base 100, 150, 200 has saturation 0.5 and
// value 200; its light form 205, 217, 228 has about 0.1 and 228, its dark form 7, 59, 112 about
// 0.94 and 112. Results are capped: 200, 60, 30 starts at 0.85, so the same rise in saturation
// stops at 1 and the lowest channel becomes 0. White likewise cannot exceed a value of 255.
TEST(Planner2007Colors, SaturationAndValueRules)
{
    typedef CUIXVisualManager2007 VM;
    const COLORREF blue = RGB(100, 150, 200);
    const struct {
        const char* name;
        COLORREF actual, expected;
    } cases[] = {
        {"line, second flag", VM::PlannerLineColor(blue, TRUE, TRUE), RGB(127, 166, 206)},
        {"line, first flag", VM::PlannerLineColor(blue, TRUE, FALSE), RGB(205, 217, 228)},
        {"line, neither", VM::PlannerLineColor(blue, FALSE, FALSE), RGB(186, 205, 224)},
        {"light, flag", VM::PlannerLightColor(blue, TRUE), RGB(205, 217, 228)},
        {"light, no flag", VM::PlannerLightColor(blue, FALSE), RGB(127, 166, 206)},
        {"dark", VM::PlannerDarkColor(blue), RGB(7, 59, 112)},
        {"dark, saturation capped", VM::PlannerDarkColor(RGB(200, 60, 30)), RGB(112, 20, 0)},
        {"medium", VM::PlannerMediumColor(blue), RGB(34, 102, 170)},
        {"white", VM::PlannerWhiteColor(RGB(5, 6, 7)), RGB(255, 255, 255)},
        {"line, value capped", VM::PlannerLineColor(RGB(255, 255, 255), TRUE, FALSE), RGB(255, 255, 255)},
    };
    // A tolerance of 1 per channel leaves room for rounding in the conversion back to RGB.
    for (const auto& c : cases)
        EXPECT_TRUE(Near(c.actual, c.expected, 1)) << c.name;
}

} // namespace grid2007_test
