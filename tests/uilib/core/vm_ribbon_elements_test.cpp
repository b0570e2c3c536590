// The base look of ribbon elements: button faces and borders by state and menu mode (also on glass), the split
// line, ribbon edits, recent-file buttons with their glyph flag, the indicator dot, the zoom buttons by DPI, the
// slider forwards, progress bars, separators, colour swatches, gallery glyphs, menu check and radio glyphs, the
// menu image frames past the glyph strip and the colour queries: pixels of 32-bit DIB sections in distinct test
// colours.
#include "UIXDrawOnGlass.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonSlider.h"
#include "UIXVisualManager.h"

#include "vm_views_testing.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_ribbon_elements_test {

namespace {

// Canvases are taken to start in this colour, so the tests read a white pixel as "nothing was
// painted here".
const COLORREF kWhite = RGB(255, 255, 255);

// Menu glyphs the elements draw.
const int kGlyphCheck = 2;
// OnDrawRibbonMenuRadioButton takes no glyph number, so the test has to name the glyph it expects.
// The arrow below is instead passed in by the test.
const int kGlyphDot = 12;
const int kGlyphLeftArrow = 9;

// googletest builds a new fixture for each test, so flags set on the button do not leak into the
// next test. Within one test they do persist: a later block starts with whatever state the earlier
// one left.
class RibbonElements : public testing::Test
{
protected:
    // Same size as the 30 by 20 canvases. As in any CRect, right and bottom are exclusive, so the
    // last column is 29 and the last row 19.
    RibbonElements() { button.rect = CRect(0, 0, 30, 20); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    ViewColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
    // Declared before the button, which may be given a pointer to its bar as parent menu: members
    // are destroyed in reverse order, so the bar outlives the button.
    RibbonMenuHost menuHost;
    CUIXRibbonButton button;
};

// Each row sets a full button state, fills the face, checks the inside, then draws the border over
// the same canvas and checks the edge. Drawing the skinned form on a second canvas lets the two be
// compared pixel by pixel.
TEST_F(RibbonElements, ButtonFaceAndBorderByStateAndMenuMode)
{
    // An expected colour of kNone means unpainted, which is checked simply as still white.
    const COLORREF kNone = kWhite;
    struct Case
    {
        const char* what;
        BOOL menu, checked, highlighted, pressed, dropped, focused;
        // The result is the text colour the fill call hands back, with -1 for no colour of its
        // own. The hot menu row alone gets one, because its text stands on the highlight fill. A
        // light topLeft with a dark bottomRight looks raised, the reverse sunken.
        COLORREF fill, result, topLeft, bottomRight;
    } cases[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, kNone, (COLORREF)-1, kNone, kNone},
        {"hot", FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, kNone, (COLORREF)-1, TestColors::kBarHighlight,
         TestColors::kBarShadow},
        {"focused", FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, kNone, (COLORREF)-1, TestColors::kBarHighlight,
         TestColors::kBarShadow},
        {"pressed", FALSE, FALSE, TRUE, TRUE, FALSE, FALSE, kNone, (COLORREF)-1, TestColors::kBarShadow,
         TestColors::kBarHighlight},
        {"dropped", FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, kNone, (COLORREF)-1, TestColors::kBarShadow,
         TestColors::kBarHighlight},
        {"checked", FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, VmColors::Light(), (COLORREF)-1, TestColors::kBarShadow,
         TestColors::kBarHighlight},
        {"checked and hot", FALSE, TRUE, TRUE, FALSE, FALSE, FALSE, kNone, (COLORREF)-1, TestColors::kBarShadow,
         TestColors::kBarHighlight},
        {"menu, hot", TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, TestColors::kHighlight, TestColors::kHighlightText,
         TestColors::kBarHighlight, TestColors::kBarShadow},
        {"menu, checked", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, kNone, (COLORREF)-1, kNone, kNone},
        {"menu, normal", TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, kNone, (COLORREF)-1, kNone, kNone},
    };
    // All six state flags are assigned in every pass, so no row depends on the order of the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Having a parent menu is what switches the button to menu mode; NULL takes it out again
        // after a menu row.
        button.SetParentMenu(c.menu ? &menuHost.bar : NULL);
        button.checked = c.checked;
        button.highlighted = c.highlighted;
        button.pressed = c.pressed;
        button.droppedDown = c.dropped;
        button.focused = c.focused;
        Canvas canvas(30, 20);
        EXPECT_EQ(c.result, vm->OnFillRibbonButton(&canvas.dc, &button));
        // The inner 28 by 18 pixels only, since the outermost ring belongs to the border drawn
        // next.
        ExpectFill(canvas, CRect(1, 1, 29, 19), c.fill);
        vm->OnDrawRibbonButtonBorder(&canvas.dc, &button);
        ExpectFrame(canvas, CRect(0, 0, 30, 20), c.topLeft, c.bottomRight);
        // The skinned and palette-icon forms draw the same.
        Canvas skinned(30, 20);
        vm->OnFillRibbonSkinnedButton(&skinned.dc, &button);
        vm->OnDrawRibbonSkinnedButtonBorder(&skinned.dc, &button);
        EXPECT_TRUE(SamePixels(canvas, skinned, CRect(0, 0, 30, 20)));
    }
    // For a palette icon one call paints both face and border. A checked icon that is not hot must
    // match the "checked" row above: dithered inside, sunken outside.
    CUIXRibbonPaletteIcon icon;
    icon.rect = CRect(0, 0, 30, 20);
    icon.checked = TRUE;
    Canvas canvas(30, 20);
    vm->OnDrawRibbonPaletteIcon(&canvas.dc, &icon);
    ExpectFrame(canvas, CRect(0, 0, 30, 20), TestColors::kBarShadow, TestColors::kBarHighlight);
    ExpectFill(canvas, CRect(1, 1, 29, 19), VmColors::Light());
}

TEST_F(RibbonElements, OnGlassTheFillAndBorderKeepAlpha)
{
    // Glass drawing is in force while this object lives, so it has to be constructed before the
    // fill and border calls.
    CUIXDrawOnGlass glass;
    button.checked = TRUE;
    Canvas canvas(30, 20);
    // Zeroes all four bytes of each pixel. With alpha starting at 0, the 255 read below can only
    // come from the drawing calls.
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 30; x++)
            canvas.SetRaw(x, y, 0);
    vm->OnFillRibbonButton(&canvas.dc, &button);
    vm->OnDrawRibbonButtonBorder(&canvas.dc, &button);
    // On glass a checked face is the plain window colour, where the ordinary canvas gets the light
    // dither.
    ExpectFill(canvas, CRect(1, 1, 29, 19), TestColors::kWindow);
    EXPECT_EQ(255, canvas.Alpha(10, 10));
    // The border is one flat colour on all four sides here, not the light and dark pair used off
    // glass.
    ExpectFrame(canvas, CRect(0, 0, 30, 20), TestColors::kBarShadow, TestColors::kBarShadow);
    EXPECT_EQ(255, canvas.Alpha(0, 10));
}

// Only the border call runs in this test, so pixels inside the button stay white except where the
// split line crosses them.
TEST_F(RibbonElements, SplitLineAlongTheDropDownPart)
{
    // A button in its normal state gets no border, so it is made hot to have one drawn.
    button.highlighted = TRUE;
    button.menuRect = CRect(20, 0, 30, 20);
    Canvas beside(30, 20);
    vm->OnDrawRibbonButtonBorder(&beside.dc, &button);
    // The line takes the first column of menuRect, x = 20. The white pixel at 21 shows that it is
    // one pixel wide.
    EXPECT_EQ(TestColors::kBarShadow, beside.At(20, 10));
    EXPECT_EQ(kWhite, beside.At(21, 10));

    // With a horizontal split the line follows the top of menuRect instead, here row 12, and is
    // again one pixel thick.
    button.splitHorizontal = TRUE;
    button.menuRect = CRect(0, 12, 30, 20);
    Canvas below(30, 20);
    vm->OnDrawRibbonButtonBorder(&below.dc, &button);
    EXPECT_EQ(TestColors::kBarShadow, below.At(15, 12));
    EXPECT_EQ(kWhite, below.At(15, 13));
    // This point lay on the vertical line in the first half; white now proves that the vertical
    // line is not drawn as well.
    EXPECT_EQ(kWhite, below.At(20, 10));
}

// An edit goes through the same fill and border calls as a plain button, but only its box is
// painted: the part left of editRect, x from 0 to 29, must stay untouched.
TEST_F(RibbonElements, EditBoxFilledOrTintedAndFramedWithoutABorder)
{
    CUIXRibbonEdit edit;
    edit.rect = CRect(0, 0, 60, 20);
    edit.editRect = CRect(30, 2, 58, 18);
    edit.highlighted = TRUE;
    Canvas canvas(60, 20);
    EXPECT_EQ((COLORREF)-1, vm->OnFillRibbonButton(&canvas.dc, &edit));
    vm->OnDrawRibbonButtonBorder(&canvas.dc, &edit);
    // The frame runs from the box's left edge to the element's right, top and bottom.
    ExpectFrame(canvas, CRect(30, 0, 60, 20), TestColors::kBarShadow, TestColors::kBarShadow);
    ExpectFill(canvas, CRect(31, 2, 58, 18), TestColors::kWindow);
    ExpectUnchanged(canvas, CRect(0, 0, 30, 20));

    // Without the highlight the box gets a tint whose exact value is left open: it must differ
    // both from the bare canvas and from the window colour of the hot box.
    edit.highlighted = FALSE;
    Canvas tinted(60, 20);
    vm->OnFillRibbonButton(&tinted.dc, &edit);
    EXPECT_NE(kWhite, tinted.At(40, 10));
    EXPECT_NE(TestColors::kWindow, tinted.At(40, 10));

    // The first flag alone selects the window colour. Setting the third flag with it brings back
    // the bar face, so the third takes precedence over the first.
    EXPECT_EQ(TestColors::kWindow, vm->GetRibbonEditBackgroundColor(&edit, TRUE, FALSE, FALSE));
    EXPECT_EQ(TestColors::kBarFace, vm->GetRibbonEditBackgroundColor(&edit, TRUE, FALSE, TRUE));
    EXPECT_EQ(TestColors::kBarFace, vm->GetRibbonEditBackgroundColor(&edit, FALSE, TRUE, FALSE));
    EXPECT_EQ(TestColors::kGrayText, vm->GetRibbonEditTextColor(&edit, FALSE, TRUE));
    EXPECT_EQ((COLORREF)-1, vm->GetRibbonEditTextColor(&edit, TRUE, FALSE));
}

TEST_F(RibbonElements, RecentFileButtonAndItsGlyphFlag)
{
    // The drop-down part is the right-hand 8 columns, 22 to 29. One of the fills below covers just
    // this part.
    button.menuRect = CRect(22, 0, 30, 20);
    struct Case
    {
        // The last two rows differ only in highlightText, yet expect opposite flags: the glyph
        // flag follows the system's highlight text colour, not just the button's state.
        BOOL menuArea, commandArea, focused;
        COLORREF highlightText;
        CRect filled;
        COLORREF result;
        BOOL dark;
    } cases[] = {
        {FALSE, FALSE, FALSE, TestColors::kHighlightText, CRect(), (COLORREF)-1, TRUE},
        {TRUE, FALSE, FALSE, TestColors::kHighlightText, CRect(0, 0, 30, 20), TestColors::kHighlightText, FALSE},
        {FALSE, FALSE, TRUE, RGB(250, 250, 100), CRect(0, 0, 30, 20), RGB(250, 250, 100), TRUE},
        {FALSE, TRUE, FALSE, TestColors::kHighlightText, CRect(22, 0, 30, 20), (COLORREF)-1, FALSE},
        {FALSE, TRUE, FALSE, RGB(0, 0, 0), CRect(22, 0, 30, 20), (COLORREF)-1, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menuArea << c.commandArea << c.focused << " " << c.highlightText);
        // The highlight text colour is a global setting, so it is replaced for one pass of the
        // loop and put back at its end.
        ScopedGlobal<COLORREF> text(g_uixGlobalData.colorHighlightText, c.highlightText);
        // Set in every row, including the first, which expects no fill: being highlighted is not
        // enough without the cursor in one of the parts or the focus.
        button.highlighted = TRUE;
        button.cursorInMenuPart = c.menuArea;
        button.cursorInCommandPart = c.commandArea;
        button.focused = c.focused;
        Canvas canvas(30, 20);
        // Neither TRUE nor FALSE, so the comparison fails if the call leaves the flag unwritten.
        BOOL bDark = 2;
        EXPECT_EQ(c.result, vm->OnFillRecentFileButton(&canvas.dc, &button, &bDark));
        EXPECT_EQ(c.dark, bDark);
        // Compares areas: 30 * 20 = 600 pixels for the whole button, 8 * 20 = 160 for the
        // drop-down part, 0 for an empty rectangle. It must come before the border call, which
        // paints over the edge pixels of the fill.
        EXPECT_EQ(c.filled.Width() * c.filled.Height(), canvas.Count(TestColors::kHighlight));
        vm->OnDrawRecentFileButtonBorder(&canvas.dc, &button);
        if (!c.filled.IsRectEmpty())
            ExpectFrame(canvas, c.filled, TestColors::kBarHighlight, TestColors::kBarShadow);
    }
    Canvas canvas(30, 20);
    // The flag pointer is optional. The state is still that of the last row, which is why -1 is
    // expected.
    EXPECT_EQ((COLORREF)-1, vm->OnFillRecentFileButton(&canvas.dc, &button, NULL));
}

TEST_F(RibbonElements, IndicatorDotElevenPixelsAcross)
{
    struct Case
    {
        // At 8 bits per pixel the enabled dot has a different centre colour; the disabled dot is
        // grey at either depth.
        int bpp;
        BOOL disabled;
        COLORREF centre;
    } cases[] = {
        {32, FALSE, RGB(160, 208, 128)},
        {32, TRUE, TestColors::kGrayText},
        {8, FALSE, RGB(0, 127, 0)},
        {8, TRUE, TestColors::kGrayText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bpp << c.disabled);
        ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, c.bpp);
        Canvas canvas(30, 30);
        vm->OnDrawRibbonIndicatorDot(&canvas.dc, CRect(0, 0, 30, 30), c.disabled, 0, 0);
        // Centred on (15, 15): from 10 to 20 in both directions.
        EXPECT_EQ(c.centre, canvas.At(15, 15));
        // Columns 11 and 19 lie one pixel inside the dot's extremes, 9 and 21 one pixel outside.
        // The extremes 10 and 20 themselves are not checked.
        EXPECT_NE(kWhite, canvas.At(11, 15));
        EXPECT_NE(kWhite, canvas.At(19, 15));
        EXPECT_EQ(kWhite, canvas.At(9, 15));
        EXPECT_EQ(kWhite, canvas.At(21, 15));
        EXPECT_EQ(kWhite, canvas.At(15, 9));
        // Four pixels left and four up is about 5.7 from the centre, beyond the dot's radius of
        // roughly 5.5. A filled square would paint this corner, a round dot does not.
        EXPECT_EQ(kWhite, canvas.At(11, 11));
    }
}

TEST_F(RibbonElements, ZoomButtonsPlusMinusAndTheirRadiusByDpi)
{
    // Both are output parameters, filled in anew by each call of the loop.
    COLORREF clrLine = 0, clrFill = 0;
    struct ColourCase
    {
        // Pressed takes precedence over highlighted, and disabled over pressed: the last row has
        // pressed set but gets the normal fill and a lighter line.
        BOOL highlighted, pressed, disabled;
        COLORREF line, fill;
    } colourCases[] = {
        {FALSE, FALSE, FALSE, TestColors::kBarDarkShadow, TestColors::kBarFace},
        {TRUE, FALSE, FALSE, TestColors::kBarDarkShadow, TestColors::kBarHighlight},
        {TRUE, TRUE, FALSE, TestColors::kBarDarkShadow, TestColors::kBarShadow},
        {FALSE, TRUE, TRUE, TestColors::kBarShadow, TestColors::kBarFace},
    };
    for (const ColourCase& c : colourCases) {
        // The fill colour comes back twice, as the return value and through clrFill, and the two
        // must agree. No slider is needed for the query.
        EXPECT_EQ(c.fill, vm->GetRibbonSliderZoomButtonColors(NULL, c.highlighted, c.pressed, c.disabled, clrLine,
                                                               clrFill));
        EXPECT_EQ(c.line, clrLine);
        EXPECT_EQ(c.fill, clrFill);
    }

    struct Case
    {
        // The radii match 7 times the scale with the fraction dropped: 7 * 1.25 = 8.75 gives 8,
        // and 7 * 1.5 = 10.5 gives 10.
        double scale;
        int radius;
    } cases[] = {{1.0, 7}, {1.25, 8}, {1.5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        ScopedGlobal<double> scale(g_uixGlobalData.dpiScale, c.scale);
        ScopedGlobal<BOOL> on(g_uixGlobalData.dpiScalingOn, TRUE);
        for (BOOL bZoomOut : {FALSE, TRUE}) {
            // The odd size gives the canvas an exact middle pixel, (20, 20), so the circle can be
            // checked symmetrically. The largest radius, 10, still leaves white around it.
            Canvas canvas(41, 41);
            vm->OnDrawRibbonSliderZoomButton(&canvas.dc, NULL, CRect(0, 0, 41, 41), bZoomOut, FALSE, FALSE, FALSE);
            const int r = c.radius;
            // A circle 2r + 1 across around (20, 20), and the bar of the minus across its middle.
            EXPECT_NE(kWhite, canvas.At(20 - r, 20));
            EXPECT_NE(kWhite, canvas.At(20 + r, 20));
            EXPECT_EQ(kWhite, canvas.At(20 - r - 1, 20));
            EXPECT_EQ(kWhite, canvas.At(20 + r + 1, 20));
            EXPECT_EQ(kWhite, canvas.At(20, 20 - r - 1));
            // With r = 7, r / 2 is 3, so this reads (17, 20) on the horizontal bar, which both
            // buttons have.
            EXPECT_EQ(TestColors::kBarDarkShadow, canvas.At(20 - r / 2, 20));
            EXPECT_EQ(TestColors::kBarDarkShadow, canvas.At(20 + 1, 20));
            // Above the centre the two buttons differ: the plus has its vertical bar there, the
            // minus shows the face colour. The diagonal point on the next line lies between the
            // bars and is face colour in both.
            EXPECT_EQ(bZoomOut ? TestColors::kBarFace : TestColors::kBarDarkShadow, canvas.At(20, 20 - r / 2));
            EXPECT_EQ(TestColors::kBarFace, canvas.At(20 - r / 2, 20 - r / 2));
        }
    }
}

// The expected picture is not spelled out in pixels. The plain slider calls draw it directly with
// the flags of the row, and the ribbon calls must produce the same from the slider's style.
TEST_F(RibbonElements, SliderChannelAndThumbForwardWithTheSlidersStyle)
{
    struct Case
    {
        // TBS_RIGHT is zero, so a style without TBS_LEFT or TBS_BOTH means the right side alone.
        // TBS_BOTH gives both sides even together with TBS_LEFT, and intermediate mode makes a
        // TBS_VERT slider draw as horizontal.
        DWORD style;
        BOOL intermediate;
        BOOL vert, left, right;
    } cases[] = {
        {0, FALSE, FALSE, FALSE, TRUE},
        {TBS_VERT, FALSE, TRUE, FALSE, TRUE},
        {TBS_VERT, TRUE, FALSE, FALSE, TRUE},
        {TBS_LEFT, FALSE, FALSE, TRUE, FALSE},
        {TBS_BOTH, FALSE, FALSE, TRUE, TRUE},
        {TBS_VERT | TBS_BOTH | TBS_LEFT, FALSE, TRUE, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << c.intermediate);
        CUIXRibbonSlider slider;
        slider.style = c.style;
        slider.intermediateMode = c.intermediate;
        const CRect rect(2, 2, 38, 38);
        Canvas channel(40, 40), channelDirect(40, 40);
        vm->OnDrawRibbonSliderChannel(&channel.dc, &slider, rect);
        vm->OnDrawSliderChannel(&channelDirect.dc, NULL, c.vert, rect, FALSE);
        EXPECT_TRUE(SamePixels(channel, channelDirect, CRect(0, 0, 40, 40)));
        Canvas thumb(40, 40), thumbDirect(40, 40);
        vm->OnDrawRibbonSliderThumb(&thumb.dc, &slider, rect, TRUE, FALSE, FALSE);
        vm->OnDrawSliderThumb(&thumbDirect.dc, NULL, rect, TRUE, FALSE, FALSE, c.vert, c.left, c.right, FALSE);
        EXPECT_TRUE(SamePixels(thumb, thumbDirect, CRect(0, 0, 40, 40)));
        // Two blank canvases would also compare equal, so the thumb must have painted something.
        EXPECT_GT(CountOther(thumb, CRect(0, 0, 40, 40), kWhite), 0);
    }
}

TEST_F(RibbonElements, ProgressBarSeparatorAndHotFrame)
{
    // The bar is 50 wide with the first 20 columns done: a sunken frame around the whole,
    // highlight inside the done part, and nothing from column 20 on.
    Canvas progress(50, 12);
    vm->OnDrawRibbonProgressBar(&progress.dc, NULL, CRect(0, 0, 50, 12), CRect(0, 0, 20, 12), FALSE);
    ExpectFrame(progress, CRect(0, 0, 50, 12), TestColors::kBarShadow, TestColors::kBarHighlight);
    ExpectFill(progress, CRect(1, 1, 19, 11), TestColors::kHighlight);
    EXPECT_EQ(kWhite, progress.At(20, 6));
    // A done part of zero width must leave no highlight pixel at all.
    Canvas empty(50, 12);
    vm->OnDrawRibbonProgressBar(&empty.dc, NULL, CRect(0, 0, 50, 12), CRect(0, 0, 0, 12), FALSE);
    EXPECT_EQ(0, empty.Count(TestColors::kHighlight));

    // The separator fills its two columns with a dark and a light line. On glass, below, both
    // columns get the same colour.
    Canvas separator(4, 30);
    vm->OnDrawRibbonSeparator(&separator.dc, NULL, CRect(1, 0, 3, 30));
    EXPECT_EQ(TestColors::kBarShadow, separator.At(1, 15));
    EXPECT_EQ(TestColors::kBarHighlight, separator.At(2, 15));
    {
        CUIXDrawOnGlass glass;
        Canvas onGlass(4, 30);
        vm->OnDrawRibbonSeparator(&onGlass.dc, NULL, CRect(1, 0, 3, 30));
        EXPECT_EQ(TestColors::kButtonShadow, onGlass.At(1, 15));
        EXPECT_EQ(TestColors::kButtonShadow, onGlass.At(2, 15));
    }

    // A button that is not highlighted gets no hot frame, and the call reports no text colour
    // either way.
    Canvas cold(30, 20);
    EXPECT_EQ((COLORREF)-1, vm->OnDrawRibbonElementHotFrame(&cold.dc, 0, &button));
    ExpectUnchanged(cold, CRect(0, 0, 30, 20));
    for (BOOL bPressed : {FALSE, TRUE}) {
        button.highlighted = TRUE;
        button.pressed = bPressed;
        Canvas hot(30, 20);
        EXPECT_EQ((COLORREF)-1, vm->OnDrawRibbonElementHotFrame(&hot.dc, 0, &button));
        // This frame lies one pixel inside the button, so column 0 stays white. Pressing swaps the
        // two colours from raised to sunken.
        ExpectFrame(hot, CRect(1, 1, 29, 19), bPressed ? TestColors::kBarShadow : TestColors::kBarHighlight,
                    bPressed ? TestColors::kBarHighlight : TestColors::kBarShadow);
        EXPECT_EQ(kWhite, hot.At(0, 10));
    }

    // The button is still highlighted and pressed from the loop above, and the arrow area is
    // expected raised all the same.
    Canvas arrow(20, 20);
    vm->OnFillRibbonMenuArrowArea(&arrow.dc, &button, CRect(0, 0, 20, 20));
    ExpectFrame(arrow, CRect(0, 0, 20, 20), TestColors::kButtonHighlight, TestColors::kButtonShadow);
    ExpectFill(arrow, CRect(1, 1, 19, 19), TestColors::kButtonFace);

    Canvas shadow(10, 10);
    vm->OnFillRibbonShadowRect(&shadow.dc, CRect(0, 0, 10, 10));
    ExpectFill(shadow, CRect(0, 0, 10, 10), TestColors::kBarShadow);
    Canvas box(10, 10);
    vm->OnDrawRibbonColorPaletteBox(&box.dc, &button, CRect(0, 0, 10, 10));
    ExpectFrame(box, CRect(0, 0, 10, 10), TestColors::kBarShadow, TestColors::kBarShadow);
}

TEST_F(RibbonElements, ColourSwatchBordersAndStateFrames)
{
    const COLORREF kSwatch = RGB(200, 30, 90);
    struct Case
    {
        COLORREF color;
        // The flags top and bottom stand for the swatch's own border lines; raised and sunken add
        // a state frame around it.
        BOOL top, bottom, raised, sunken;
    } cases[] = {
        {kSwatch, TRUE, TRUE, FALSE, FALSE},
        {kSwatch, TRUE, FALSE, FALSE, FALSE},
        {kSwatch, FALSE, TRUE, FALSE, FALSE},
        {kSwatch, FALSE, FALSE, FALSE, FALSE},
        {(COLORREF)-1, TRUE, TRUE, FALSE, FALSE},
        {kSwatch, TRUE, TRUE, TRUE, FALSE},
        {(COLORREF)-1, FALSE, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.color << c.top << c.bottom << c.raised << c.sunken);
        Canvas canvas(20, 20);
        vm->OnDrawRibbonColorSwatch(&canvas.dc, NULL, 0, c.color, CRect(0, 0, 20, 20), c.top, c.bottom, c.raised,
                                    c.sunken, FALSE);
        const BOOL bState = c.raised || c.sunken;
        // The inner box: one pixel in at the sides, one more and two more vertically with a state frame.
        const CRect inner = bState ? CRect(2, 2, 18, 18) : CRect(1, 0, 19, 20);
        const COLORREF clrBorder = TestColors::kButtonShadow;
        // The side lines are there in every row, whatever top and bottom say. Without a state
        // frame they are columns 1 and 18, with one they are columns 2 and 17.
        EXPECT_EQ(clrBorder, canvas.At(inner.left, 10));
        EXPECT_EQ(clrBorder, canvas.At(inner.right - 1, 10));
        // Without a colour the box shows what lies under it: the dither of a state frame, else the canvas.
        const COLORREF clrInside = c.color != (COLORREF)-1 ? c.color : bState ? VmColors::Light() : kWhite;
        // Where a horizontal border line is left out, the inside colour runs right to that edge,
        // so that stacked swatches can join without a line between them.
        EXPECT_EQ(c.top ? clrBorder : clrInside, canvas.At(10, inner.top));
        EXPECT_EQ(c.bottom ? clrBorder : clrInside, canvas.At(10, inner.bottom - 1));
        EXPECT_EQ(clrInside, canvas.At(10, 10));
        if (c.raised) {
            ExpectFrame(canvas, CRect(0, 0, 20, 20), TestColors::kBarHighlight, TestColors::kBarShadow);
        } else if (c.sunken) {
            ExpectFrame(canvas, CRect(0, 0, 20, 20), TestColors::kBarShadow, TestColors::kBarHighlight);
        } else {
            EXPECT_EQ(kWhite, canvas.At(0, 10));
        }
        if (bState) {
            // Column 1 lies between the state frame and the inner box, so the dither shows there
            // even when the swatch has a colour of its own.
            EXPECT_EQ(VmColors::Light(), canvas.At(1, 10));
        }
    }
}

TEST_F(RibbonElements, EmbossedGlyphsAndMenuChecks)
{
    const CRect rect(0, 0, 20, 20);
    struct Case
    {
        // Selects which of the four drawing calls the loop makes; any text other than the first
        // three leads to the radio button.
        const char* slot;
        BOOL disabled;
        int glyph, kind;
        // How far the white copy is shifted from the glyph: straight down for the arrows, down and
        // right for the menu glyphs. The disabled check still expects a black glyph, whereas
        // disabled arrows turn grey.
        CPoint whiteOffset;
    } cases[] = {
        {"349", FALSE, kGlyphLeftArrow, UIX_GLYPH_BLACK, CPoint(0, 1)},
        {"349", TRUE, kGlyphLeftArrow, UIX_GLYPH_GRAY, CPoint(0, 1)},
        {"388", FALSE, kGlyphLeftArrow, UIX_GLYPH_BLACK, CPoint(0, 1)},
        {"388", TRUE, kGlyphLeftArrow, UIX_GLYPH_GRAY, CPoint(0, 1)},
        {"366", TRUE, kGlyphCheck, UIX_GLYPH_BLACK, CPoint(1, 1)},
        {"367", FALSE, kGlyphDot, UIX_GLYPH_BLACK, CPoint(1, 1)},
    };
    // A blue ground that neither glyph colour matches.
    const COLORREF kGround = RGB(0, 0, 160);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << c.disabled);
        button.disabled = c.disabled;
        Canvas canvas(20, 20, kGround);
        // Held as a std::string so that == compares the text and not two pointers.
        const std::string slot = c.slot;
        if (slot == "349")
            vm->OnDrawRibbonGalleryNavigationGlyph(&canvas.dc, &button, c.glyph, rect);
        else if (slot == "388")
            vm->OnDrawRibbonEmbossedGlyph(&canvas.dc, &button, c.glyph, &rect);
        else if (slot == "366")
            vm->OnDrawRibbonMenuCheckBox(&canvas.dc, &button, rect, FALSE, c.disabled);
        else
            vm->OnDrawRibbonMenuRadioButton(&canvas.dc, &button, rect, FALSE, c.disabled);
        EXPECT_TRUE(HasGlyph(canvas, c.glyph, rect, c.kind));
        // The white copy shows where the glyph itself does not cover it.
        Canvas white(20, 20, kGround);
        // Two reference drawings, the white copy alone and the glyph alone, tell which pixels must
        // be white in the real one: those the copy paints and the glyph leaves as ground.
        CUIXMenuGlyphs::DrawCentered(&white.dc, c.glyph, rect + c.whiteOffset, UIX_GLYPH_WHITE);
        Canvas glyph(20, 20, kGround);
        CUIXMenuGlyphs::DrawCentered(&glyph.dc, c.glyph, rect, c.kind);
        int nWhite = 0;
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 20; x++)
                if (white.At(x, y) == kWhite && glyph.At(x, y) == kGround) {
                    nWhite++;
                    EXPECT_EQ(kWhite, canvas.At(x, y)) << x << "," << y;
                }
        // Guards the loop above: if the copy were hidden completely, no pixel would have been
        // compared and the check would pass without testing anything.
        EXPECT_GT(nWhite, 0);
    }
}

TEST_F(RibbonElements, MenuImageFramesLiePastTheGlyphStripAndDrawNothing)
{
    // Glyphs 36 and 37 do not exist: in every colour kind the frame leaves the element as it was.
    button.rect = CRect(0, 0, 20, 20);
    // Disabled and alternate are tried in all four combinations, since together they could select
    // different colour kinds.
    for (BOOL bDisabled : {FALSE, TRUE})
        for (BOOL bAlternate : {FALSE, TRUE}) {
            button.disabled = bDisabled;
            Canvas canvas(20, 20);
            vm->OnDrawRibbonMenuImageFrame(&canvas.dc, &button, bAlternate);
            ExpectUnchanged(canvas, CRect(0, 0, 20, 20));
        }
    EXPECT_FALSE(vm->IsRibbonMenuImageFramed());
    // Although no frame is drawn, the image still has a size, that of a menu glyph.
    EXPECT_EQ(CUIXMenuGlyphs::GetGlyphSize(), vm->GetRibbonMenuImageSize(&button));
}

TEST_F(RibbonElements, TextColoursAndSmallAnswers)
{
    EXPECT_EQ(TestColors::kGrayText, vm->GetRibbonButtonTextColor(TRUE));
    // -1 again stands for no colour of its own, while a disabled button gets the grey one.
    EXPECT_EQ((COLORREF)-1, vm->GetRibbonButtonTextColor(FALSE));
    EXPECT_EQ(TestColors::kGrayText, vm->GetRibbonMenuButtonTextColor(TRUE));
    EXPECT_EQ((COLORREF)-1, vm->GetRibbonMenuButtonTextColor(FALSE));
    EXPECT_EQ(VmColors::kLink, vm->GetRibbonLinkTextColor(&button));
    // The states build up on the same button. It is still highlighted when it becomes disabled, so
    // the grey expected after that shows that disabled wins over hovered.
    button.highlighted = TRUE;
    EXPECT_EQ(ViewColors::kLinkHovered, vm->GetRibbonLinkTextColor(&button));
    button.disabled = TRUE;
    EXPECT_EQ(TestColors::kGrayText, vm->GetRibbonLinkTextColor(&button));
    // The highlight text colour does not turn grey, although the button is disabled by now.
    EXPECT_EQ(TestColors::kBarText, vm->GetRibbonHighlightTextColor(&button));
    EXPECT_EQ(RGB(0, 0, 0), vm->GetPlainTextColor());
    {
        // The high contrast setting holds within this block only. It changes the plain text colour
        // from black to the bar text colour.
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastWhite, TRUE);
        EXPECT_EQ(TestColors::kBarText, vm->GetPlainTextColor());
    }
    EXPECT_EQ(nullptr, vm->GetRibbonButtonFont());
    EXPECT_FALSE(vm->IsNativeWindowsLook());
    // These five calls draw nothing in the base look. They share one canvas, so the single check
    // at the end covers them all.
    Canvas canvas(10, 10);
    vm->OnDrawRibbonSparePart(&canvas.dc, CRect(0, 0, 10, 10), &button, 0, 0, 0, 0, TRUE, TRUE, TRUE, TRUE, 0);
    vm->OnDrawRibbonReservedPart(&canvas.dc, 0, 0, 10, 0);
    vm->OnDrawRibbonPanelSeparator(&canvas.dc, 5, 0, 10, 0);
    vm->OnDrawRibbonLabel(&canvas.dc, NULL, CRect(0, 0, 10, 10), TRUE, FALSE, FALSE);
    vm->OnDrawRibbonStatusBarBackground(&canvas.dc, NULL, CRect(0, 0, 10, 10), TRUE, FALSE, TRUE);
    ExpectUnchanged(canvas, CRect(0, 0, 10, 10));
}

} // namespace

} // namespace vm_ribbon_elements_test
