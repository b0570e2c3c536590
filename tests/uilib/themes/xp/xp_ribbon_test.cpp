// The XP look of the ribbon's elements by direct calls into 32-bit DIB sections: the fills of lit, pressed,
// checked and split buttons, their borders (the pressed border falls back to the item border while unset),
// colour swatches on their grid, collapsed and hot panels with the etched frame, and the zoom button colours.
#include "UIXGlobalData.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonColorButton.h"
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXRibbonPanel.h"
#include "UIXVisualManagerXP.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// The five colours differ from one another, so a pixel read back tells which of the look's members
// painted it. The red of kHot is a low 10, which leaves room for the lightened fill to be checked
// as a rise in red.
const COLORREF kHot = RGB(10, 120, 220), kDown = RGB(20, 60, 160), kChecked = RGB(200, 210, 90),
               kItemBorder = RGB(5, 5, 90), kPressedBorder = RGB(150, 20, 20);

// A CBrush that still holds a handle asserts when CreateSolidBrush attaches a new one, so the old
// brush has to be deleted first.
void ResetBrushColor(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

// GoogleTest builds a new fixture for each test, so the tests may change vm and button freely
// without putting them back. The look is used as a plain object here and is not installed through
// SetManagerClass.
class XPRibbon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Colour members and brushes are separate state: changing m_clrHighlight does not recolour
        // m_brHighlight. Both are set, because a drawing method may read either one.
        vm.m_clrHighlight = kHot;
        ResetBrushColor(vm.m_brHighlight, kHot);
        vm.m_clrHighlightDn = kDown;
        ResetBrushColor(vm.m_brHighlightDn, kDown);
        ResetBrushColor(vm.m_brHighlightChecked, kChecked);
        vm.m_clrMenuItemBorder = kItemBorder;
        ResetPen(vm.m_penMenuItemBorder, kItemBorder);
        // (COLORREF)-1 stands for an unset pressed border; tests that need one store a real colour
        // here themselves.
        vm.m_clrPressedButtonBorder = (COLORREF)-1;
        button.rect.SetRect(0, 0, 40, 30);
    }

    // A split button: the command part on the left, the menu part the right 12 pixels.
    void MakeSplit()
    {
        // Right edges are exclusive, so the command part owns columns 0 to 27 and the menu part
        // columns 28 to 39.
        button.commandRect.SetRect(0, 0, 28, 30);
        button.menuRect.SetRect(28, 0, 40, 30);
    }

    CUIXVisualManagerXP vm;
    CUIXRibbonButton button;
    // Members are built in declaration order, so vm is constructed before the depth is replaced,
    // while SetUp and the test bodies run with 32 bits.
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

// Each row is checked by one pixel in the command part and one in the menu part. On an unsplit
// button both must match; on a split one the part under the cursor takes the full colour and the
// other a lightened one.
TEST_F(XPRibbon, ButtonFillByState)
{
    const struct {
        const char* name;
        BOOL highlighted, pressed, checked, disabled, split, menuHot, inset;
        COLORREF command, menu;   // at (14, 15) and (34, 15)
    } cases[] = {
        {"idle: nothing", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, kCanvas, kCanvas},
        {"hot", TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, kHot, kHot},
        {"hot and pressed", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, kDown, kDown},
        {"hot but disabled: nothing", TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, kCanvas, kCanvas},
        {"checked", FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, kChecked, kChecked},
        {"checked and hot", TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, kDown, kDown},
        {"checked split: the menu part only", FALSE, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, kCanvas, kChecked},
        {"split, menu part hot", TRUE, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, (COLORREF)-2, kHot},
        {"split, command part hot", TRUE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, kHot, (COLORREF)-2},
        {"split, menu part pressed", TRUE, TRUE, FALSE, FALSE, TRUE, TRUE, FALSE, (COLORREF)-2, kDown},
    };
    for (const auto& c : cases) {
        // A new button per row keeps flags and part rectangles from carrying over; an unsplit row
        // leaves both part rectangles as the constructor made them.
        CUIXRibbonButton b;
        b.rect = button.rect;
        if (c.split) {
            b.commandRect.SetRect(0, 0, 28, 30);
            b.menuRect.SetRect(28, 0, 40, 30);
        }
        b.highlighted = c.highlighted;
        b.pressed = c.pressed;
        b.checked = c.checked;
        b.disabled = c.disabled;
        b.cursorInMenuPart = c.menuHot;
        // This is derived from the split and menuHot columns alone, so the checked split row has
        // the cursor flag set for its command part while highlighted stays off, and that part must
        // still remain unpainted.
        b.cursorInCommandPart = c.split && !c.menuHot;
        Canvas canvas(40, 30, kCanvas);
        // Away from a status bar the fill method returns -1 in every row, whatever it painted,
        // meaning that it names no text colour.
        EXPECT_EQ((COLORREF)-1, vm.OnFillRibbonButton(&canvas.dc, &b)) << c.name;
        // -2: the hot colour lightened, neither the hot colour nor the canvas.
        for (const auto& probe : {std::make_pair(14, c.command), std::make_pair(34, c.menu)}) {
            const COLORREF actual = canvas.At(probe.first, 15);
            // RGB() leaves the top byte zero, so 0xFFFFFFFE cannot be mistaken for a real expected
            // colour.
            if (probe.second == (COLORREF)-2) {
                EXPECT_NE(kHot, actual) << c.name;
                EXPECT_NE(kCanvas, actual) << c.name;
                // Lightening may not lower a channel: kHot has red 10, so the pixel must have 10
                // or more.
                EXPECT_GE(GetRValue(actual), GetRValue(kHot)) << c.name;
            } else {
                EXPECT_EQ(probe.second, actual) << c.name << " at x " << probe.first;
            }
        }
    }
}

// With no state flag set the method paints nothing, so all 1200 pixels keep the canvas colour, yet
// it still hands back a text colour instead of -1.
TEST_F(XPRibbon, IdleButtonOnAStatusBarGivesTheHighlightText)
{
    Canvas canvas(40, 30, kCanvas);
    button.onStatusBar = TRUE;
    EXPECT_EQ(vm.GetRibbonHighlightTextColor(&button), vm.OnFillRibbonButton(&canvas.dc, &button));
    EXPECT_EQ(40 * 30, canvas.Count(kCanvas));
}

// The menu part's rectangle is (28, 0)-(40, 30). The probes require its fill to start at column 29
// and row 1 and to be gone by row 29, which leaves room around it for the group's frame.
TEST_F(XPRibbon, GroupMemberIsDrawnOnePixelInside)
{
    button.highlighted = TRUE;
    button.groupFrame = TRUE;
    MakeSplit();
    button.cursorInMenuPart = TRUE;
    Canvas canvas(40, 30, kCanvas);
    vm.OnFillRibbonButton(&canvas.dc, &button);
    EXPECT_EQ(kCanvas, canvas.At(34, 0));   // the menu part starts a row lower
    EXPECT_EQ(kHot, canvas.At(34, 1));
    EXPECT_EQ(kHot, canvas.At(29, 15));     // and a column further right
    // Column 28 is merely required not to be the full hot colour, so either the canvas or a
    // lightened fill would pass.
    EXPECT_NE(kHot, canvas.At(28, 15));
    EXPECT_EQ(kCanvas, canvas.At(34, 29));
    EXPECT_EQ(kCanvas, canvas.At(14, 0));   // the command part loses its top row
}

// One button and one look serve all rows, so the loop writes every flag and the pressed border
// each time. In the row with a pressed border set, the outer frame takes that colour while the
// divider keeps the item border.
TEST_F(XPRibbon, BorderColoursAndSplitDivider)
{
    const struct {
        const char* name;
        BOOL highlighted, pressed, disabled, focused;
        COLORREF pressedBorder, frame;
    } cases[] = {
        {"hot", TRUE, FALSE, FALSE, FALSE, (COLORREF)-1, kItemBorder},
        // The XP look leaves the pressed border unset: the item border frames a pressed button.
        {"pressed, no pressed border", TRUE, TRUE, FALSE, FALSE, (COLORREF)-1, kItemBorder},
        {"pressed", TRUE, TRUE, FALSE, FALSE, kPressedBorder, kPressedBorder},
        {"disabled and hot: none", TRUE, FALSE, TRUE, FALSE, (COLORREF)-1, kCanvas},
        {"disabled but focused", FALSE, FALSE, TRUE, TRUE, (COLORREF)-1, kItemBorder},
        {"idle: none", FALSE, FALSE, FALSE, FALSE, (COLORREF)-1, kCanvas},
    };
    MakeSplit();
    for (const auto& c : cases) {
        vm.m_clrPressedButtonBorder = c.pressedBorder;
        button.highlighted = c.highlighted;
        button.pressed = c.pressed;
        button.disabled = c.disabled;
        button.focused = c.focused;
        Canvas canvas(40, 30, kCanvas);
        vm.OnDrawRibbonButtonBorder(&canvas.dc, &button);
        EXPECT_EQ(c.frame, canvas.At(10, 0)) << c.name;
        // The rectangle ends at 40 exclusive, so column 39 is the frame's right edge.
        EXPECT_EQ(c.frame, canvas.At(39, 15)) << c.name;
        // The divider along the menu part's left edge, always in the item border.
        EXPECT_EQ(c.frame == kCanvas ? kCanvas : kItemBorder, canvas.At(28, 15)) << c.name;
    }
}

// The button is highlighted in both rounds, so stripMode alone decides whether the border appears.
TEST_F(XPRibbon, CollapsedPanelButtonBorderOnlyAsACopyOrInAStrip)
{
    CUIXRibbonDefaultPanelButton collapsed;
    collapsed.rect.SetRect(0, 0, 40, 30);
    collapsed.highlighted = TRUE;
    for (const auto& c : {std::make_pair(FALSE, kCanvas), std::make_pair(TRUE, kItemBorder)}) {
        collapsed.stripMode = c.first;
        Canvas canvas(40, 30, kCanvas);
        vm.OnDrawRibbonButtonBorder(&canvas.dc, &collapsed);
        EXPECT_EQ(c.second, canvas.At(10, 0)) << c.first;
    }
}

// A plain swatch draws its top grid line only when it heads a column; otherwise row 0 already
// shows the swatch colour. Hot and checked swatches are framed on all probed sides, with the hot
// colour between frame and swatch.
TEST_F(XPRibbon, ColourSwatches)
{
    const COLORREF kSwatch = RGB(250, 100, 0), kGrid = RGB(197, 197, 197);
    const struct {
        const char* name;
        BOOL top, bottom, highlighted, checked;
        COLORREF pressedBorder, left, topRow, inner, innerEdge;   // innerEdge at (2, 10): inside after the inset
    } cases[] = {
        {"plain, in a column", FALSE, FALSE, FALSE, FALSE, (COLORREF)-1, kGrid, kSwatch, kSwatch, kSwatch},
        {"plain, top of a column", TRUE, FALSE, FALSE, FALSE, (COLORREF)-1, kGrid, kGrid, kSwatch, kSwatch},
        {"hot", TRUE, TRUE, TRUE, FALSE, (COLORREF)-1, kItemBorder, kItemBorder, kSwatch, kHot},
        // A checked swatch is framed in the pressed border, or in the item border while that is unset.
        {"checked, no pressed border", TRUE, TRUE, FALSE, TRUE, (COLORREF)-1, kItemBorder, kItemBorder, kSwatch,
         kHot},
        {"checked", TRUE, TRUE, FALSE, TRUE, kPressedBorder, kPressedBorder, kPressedBorder, kSwatch, kHot},
    };
    CUIXRibbonColorButton colorButton;
    for (const auto& c : cases) {
        vm.m_clrPressedButtonBorder = c.pressedBorder;
        Canvas canvas(20, 20, kCanvas);
        vm.OnDrawRibbonColorSwatch(&canvas.dc, &colorButton, 0, kSwatch, CRect(0, 0, 20, 20), c.top, c.bottom,
                                   c.highlighted, c.checked, FALSE);
        EXPECT_EQ(c.left, canvas.At(0, 10)) << c.name;
        EXPECT_EQ(c.topRow, canvas.At(10, 0)) << c.name;
        EXPECT_EQ(c.inner, canvas.At(10, 10)) << c.name;
        // Column 1 lies just inside the frame at column 0. A plain swatch reaches it, whereas a
        // hot or checked one is inset and leaves the hot colour there.
        EXPECT_EQ(c.innerEdge, canvas.At(1, 10)) << c.name;
    }
}

// The blocks share one panel and run in order, each relying on the flags left by the one before.
TEST_F(XPRibbon, PanelsEtchedHotAndCollapsed)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXRibbonPanel panel(_T("Panel"));
    const CRect rectPanel(5, 5, 45, 35);
    {
        Canvas canvas(50, 40, kCanvas);
        EXPECT_EQ(g.colorBarText, vm.OnDrawRibbonPanel(&canvas.dc, &panel, rectPanel, CRect()));
        EXPECT_EQ(kCanvas, canvas.At(20, 20));
        // The etched frame is a highlight line with a shadow line one pixel to its left: 44 and 43
        // on the right, 5 and 4 on the left. The left shadow therefore falls outside rectPanel.
        EXPECT_EQ(g.colorBarHighlight, canvas.At(44, 20));
        EXPECT_EQ(g.colorBarShadow, canvas.At(43, 20));
        EXPECT_EQ(g.colorBarShadow, canvas.At(4, 20));
        EXPECT_EQ(g.colorBarHighlight, canvas.At(5, 20));
    }
    {
        // Hot: lightened inside.
        panel.highlighted = TRUE;
        Canvas canvas(50, 40, kCanvas);
        vm.OnDrawRibbonPanel(&canvas.dc, &panel, rectPanel, CRect());
        const COLORREF inside = canvas.At(20, 20);
        EXPECT_NE(kCanvas, inside);
        EXPECT_GT(GetRValue(inside), GetRValue(kCanvas));
        // Cleared so that the collapsed draws below get their fill from the default button and not
        // from a hot panel.
        panel.highlighted = FALSE;
    }
    // Collapsed with its button focused: the hot fill (pressed while dropped down), text by the highlight.
    panel.GetDefaultButton().rect.SetRect(5, 5, 45, 35);
    panel.GetDefaultButton().focused = TRUE;
    for (const auto& c : {std::make_pair(FALSE, kHot), std::make_pair(TRUE, kDown)}) {
        panel.GetDefaultButton().droppedDown = c.first;
        Canvas canvas(50, 40, kCanvas);
        // White follows from the dark kHot, RGB(10, 120, 220), in both rounds.
        EXPECT_EQ(RGB(255, 255, 255), vm.OnDrawRibbonPanel(&canvas.dc, &panel, rectPanel, CRect()));
        EXPECT_EQ(c.second, canvas.At(20, 20));
    }
    // Only the colour member changes; the brushes stay as they were and droppedDown is still TRUE
    // from the loop. The switch to black text thus shows that m_clrHighlight decides it, even
    // under the pressed fill.
    vm.m_clrHighlight = RGB(180, 200, 230);
    Canvas canvas(50, 40, kCanvas);
    EXPECT_EQ(RGB(0, 0, 0), vm.OnDrawRibbonPanel(&canvas.dc, &panel, rectPanel, CRect()));
    panel.GetDefaultButton().rect.SetRectEmpty();
}

// The pressed fill needs highlighted as well: pressed alone changes the line to the item border
// but keeps the bar face. Disabled changes just the line.
TEST_F(XPRibbon, ZoomButtonColours)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const struct {
        BOOL highlighted, pressed, disabled;
        COLORREF line, fill;
    } cases[] = {
        {FALSE, FALSE, FALSE, g.colorBarDarkShadow, g.colorBarFace},
        {TRUE, FALSE, FALSE, kItemBorder, kHot},
        {TRUE, TRUE, FALSE, kItemBorder, kDown},
        {FALSE, TRUE, FALSE, kItemBorder, g.colorBarFace},
        {FALSE, FALSE, TRUE, g.colorBarShadow, g.colorBarFace},
    };
    for (const auto& c : cases) {
        COLORREF line = 0, fill = 0;
        // The colours come back through the last two reference arguments, and the slider may be
        // NULL for this look.
        vm.GetRibbonSliderZoomButtonColors(NULL, c.highlighted, c.pressed, c.disabled, line, fill);
        EXPECT_EQ(c.line, line) << c.highlighted << c.pressed << c.disabled;
        EXPECT_EQ(c.fill, fill) << c.highlighted << c.pressed << c.disabled;
    }
}
