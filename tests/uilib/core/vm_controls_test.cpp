// The base look of small controls: check boxes and radio buttons (also on glass), control borders in the client
// and non-client area, the date-time button, calendar colours, pins, auto-hide buttons, the calculator, edit
// buttons and backgrounds, spin buttons, the application bar and the themed hooks left to the themes.
#include "UIXCalendarColors.h"
#include "UIXDrawOnGlass.h"
#include "UIXEdit.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_drawing_testing.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_controls_test {

namespace {

// Hands the manager's methods for small controls their rectangles, state numbers and windows, and
// compares the pixels with exact frames and fills or with a second canvas on which the expected
// glyph was drawn directly. Windows are created only where the answer depends on a window's style
// or its non-client area, and they are destroyed within the test. Drawing on glass is reached in
// three ways: a living CUIXDrawOnGlass, an argument, and the onGlass member of an edit; alpha is
// then checked beside the colour. Global settings such as the scale and high contrast are
// overridden for a scope, and the glyphs must be cleaned up after each change of scale.
const COLORREF kWhite = RGB(255, 255, 255);

class ControlsLook : public testing::Test
{
protected:
    VmColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
};

TEST_F(ControlsLook, CheckBoxStatesAndTheCheckerboard)
{
    for (int nState : {0, 1, 2}) {
        SCOPED_TRACE(nState);
        Canvas canvas(15, 15);
        // The box is drawn one pixel inside its rectangle: 15 becomes 13, the two frames take two
        // pixels a side, and 9 x 9 = 81 pixels remain for the mark.
        vm->OnDrawCheckBoxEx(&canvas.dc, CRect(0, 0, 15, 15), nState, FALSE, FALSE, TRUE);
        ExpectFrame(canvas, CRect(1, 1, 14, 14), TestColors::kBarDarkShadow, TestColors::kBarHighlight);
        ExpectFrame(canvas, CRect(2, 2, 13, 13), TestColors::kBarShadow, TestColors::kBarLight);
        const CRect inner(3, 3, 12, 12);
        const int nOther = CountOther(canvas, inner, TestColors::kWindow);
        // The empty box must be the plain window colour throughout. For the tick only a handful of
        // differing pixels is asked for, not its exact shape.
        if (nState == 0)
            EXPECT_EQ(0, nOther);
        else if (nState == 1)
            EXPECT_GT(nOther, 4);
        else { // a checkerboard inside the inner frame, in the DC's text colour (black) and background colour
            const int nBlack = canvas.Count(RGB(0, 0, 0));
            // 81 is odd, so one colour of the pattern gets 41 pixels and the other 40. Which one
            // gets more depends on where the pattern starts, so both counts are accepted.
            EXPECT_TRUE(nBlack == 40 || nBlack == 41) << nBlack;
            // nBlack was counted over the whole canvas and this count covers the inner square
            // only. They add up to 81 only if no black pixel lies outside that square.
            EXPECT_EQ(81 - nBlack, CountOther(canvas, inner, RGB(0, 0, 0)) - 0);
            // Side neighbours differ and diagonal ones match, which tells a checkerboard from
            // stripes with the same number of black pixels.
            EXPECT_NE(canvas.At(3, 3), canvas.At(4, 3));
            EXPECT_EQ(canvas.At(3, 3), canvas.At(4, 4));
        }
    }
    // Disabled: the bar face inside.
    Canvas disabled(15, 15);
    // Drawn without a tick, so that the whole inner square can be checked for the fill.
    vm->OnDrawCheckBox(&disabled.dc, CRect(0, 0, 15, 15), FALSE, FALSE, FALSE);
    ExpectFill(disabled, CRect(3, 3, 12, 12), TestColors::kBarFace);
}

TEST_F(ControlsLook, CheckBoxOnGlassKeepsAlphaAndDrawsNoCheckerboard)
{
    // Not passed to any call: its lifetime alone puts the drawing below into glass mode, so it
    // must be declared before the draws and stay in scope.
    CUIXDrawOnGlass glass;
    for (int nState : {1, 2}) {
        Canvas canvas(15, 15, RGB(0, 0, 0));
        // Clears all four bytes of each pixel, alpha included. An alpha of 255 found later can
        // then only come from the drawing.
        for (int y = 0; y < 15; y++)
            for (int x = 0; x < 15; x++)
                canvas.SetRaw(x, y, 0);
        vm->OnDrawCheckBoxEx(&canvas.dc, CRect(0, 0, 15, 15), nState, FALSE, FALSE, TRUE);
        EXPECT_EQ(255, canvas.Alpha(1, 7));
        // On glass a single flat frame in the bar shadow replaces the two bevelled ones, so the
        // inside begins at (2, 2) instead of (3, 3).
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(1, 7));
        EXPECT_EQ(255, canvas.Alpha(3, 3));
        // State 2 leaves the inside plain, so all of it can be compared; in state 1 the tick lies
        // there.
        if (nState == 2)
            ExpectFill(canvas, CRect(2, 2, 13, 13), TestColors::kWindow);
    }
}

TEST_F(ControlsLook, RadioOfThirteenPixelsHasItsDotInsetByThree)
{
    Canvas canvas(13, 13);
    vm->OnDrawRadioButton(&canvas.dc, CRect(0, 0, 13, 13), TRUE, FALSE, FALSE, TRUE);
    // Deflated to 11: the dot spans 3 pixels in from that on each side, (4, 4) to (9, 9).
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(6, 6));
    // Row 3 is just above the dot and shows the inner colour of the circle. The corner (0, 0) lies
    // outside the circle and must stay unpainted.
    EXPECT_EQ(TestColors::kBarHighlight, canvas.At(6, 3));
    EXPECT_EQ(kWhite, canvas.At(0, 0));
    Canvas off(13, 13);
    vm->OnDrawRadioButton(&off.dc, CRect(0, 0, 13, 13), FALSE, TRUE, FALSE, TRUE);
    // Without the dot the centre shows the same colour that surrounded it in the first canvas.
    EXPECT_EQ(TestColors::kBarHighlight, off.At(6, 6));
}

TEST_F(ControlsLook, ControlBordersPopupOrChildAndWithSystemColours)
{
    CWnd popup, parent, child;
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), _T("p"), WS_POPUP, CRect(0, 0, 40, 30), NULL, 0));
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("q"), WS_POPUP, CRect(0, 0, 40, 30), NULL, 0));
    // A WS_CHILD window cannot be created without a parent, hence the third window.
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), _T("c"), WS_CHILD, CRect(0, 0, 20, 20), &parent, 1));
    struct Case
    {
        // A popup gets a flat outer frame, a child a sunken one. The NULL row shows that a missing
        // window is treated like a child.
        CWnd* wnd;
        BOOL sysColors;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {&popup, FALSE, TestColors::kBarShadow, TestColors::kBarShadow},
        {&child, FALSE, TestColors::kBarDarkShadow, TestColors::kBarLight},
        {NULL, FALSE, TestColors::kBarDarkShadow, TestColors::kBarLight},
        {&popup, TRUE, TestColors::kButtonShadow, TestColors::kButtonShadow},
        {&child, TRUE, TestColors::kButtonShadow, TestColors::k3DLight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.wnd == &popup) << c.sysColors);
        Canvas canvas(30, 20);
        if (c.sysColors)
            vm->OnDrawControlBorderSysColors(&canvas.dc, CRect(0, 0, 30, 20), c.wnd, FALSE);
        else
            vm->OnDrawControlBorder(&canvas.dc, CRect(0, 0, 30, 20), c.wnd, FALSE);
        ExpectFrame(canvas, CRect(0, 0, 30, 20), c.topLeft, c.bottomRight);
        // The second ring is the window colour in each of the cases, whichever outer frame was
        // chosen.
        ExpectFrame(canvas, CRect(1, 1, 29, 19), TestColors::kWindow, TestColors::kWindow);
    }
    // Through the draw manager: one outer colour, alpha intact.
    Canvas glass(30, 20);
    vm->OnDrawControlBorder(&glass.dc, CRect(0, 0, 30, 20), &child, TRUE);
    ExpectFrame(glass, CRect(0, 0, 30, 20), TestColors::kBarShadow, TestColors::kBarShadow);
    EXPECT_EQ(255, glass.Alpha(0, 10));
    popup.DestroyWindow();
    // Destroying the parent destroys its child window as well, so child needs no call of its own.
    parent.DestroyWindow();
}

TEST_F(ControlsLook, NonClientBorderIsDrawnInWindowCoordinatesFromTheOrigin)
{
    CWnd frame;
    // From (100, 100) to (160, 140) the window measures 60 x 40, so its last pixel in window
    // coordinates is (59, 39).
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("b"), WS_POPUP | WS_BORDER, CRect(100, 100, 160, 140),
                               NULL, 0));
    // The pixels are read back from the window's own DC, and a hidden window has no visible area
    // to draw on or read from.
    frame.ShowWindow(SW_SHOWNOACTIVATE);   // beside other programs: no activation taken from them
    // Sends the pending paint message now, before the border is drawn.
    frame.UpdateWindow();
    vm->OnDrawControlBorderNC(&frame);
    // A window DC has its origin at the corner of the whole window, border included. With a client
    // DC (0, 0) would be a point inside the border.
    CWindowDC dc(&frame);
    // A popup window: a flat frame in the bar shadow at (0, 0), the window colour inside it.
    EXPECT_EQ(TestColors::kBarShadow, dc.GetPixel(0, 0));
    EXPECT_EQ(TestColors::kBarShadow, dc.GetPixel(59, 39));
    EXPECT_EQ(TestColors::kWindow, dc.GetPixel(1, 1));
    // Draws over the first border. The corner changes from the bar shadow to the button shadow,
    // which proves that this call painted too.
    vm->OnDrawControlBorderSysColorsNC(&frame);
    EXPECT_EQ(TestColors::kButtonShadow, dc.GetPixel(0, 0));
    frame.DestroyWindow();
}

TEST_F(ControlsLook, DateTimeButtonRaisedOrSunkenWithItsArrow)
{
    for (BOOL bPressed : {FALSE, TRUE}) {
        Canvas canvas(17, 20);
        vm->OnDrawDateTimeDropButton(&canvas.dc, CRect(0, 0, 17, 20), FALSE, bPressed, FALSE, NULL);
        if (bPressed)
            ExpectFrame(canvas, CRect(0, 0, 17, 20), TestColors::kBarShadow, TestColors::kBarHighlight);
        else
            ExpectFrame(canvas, CRect(0, 0, 17, 20), TestColors::kBarHighlight, TestColors::kBarShadow);
        // Close to the corner and clear of the arrow, so it shows the fill between frame and
        // arrow.
        EXPECT_EQ(TestColors::kBarFace, canvas.At(2, 2));
        // The frame is left out of the counted area, so the differing pixels can only be the
        // arrow.
        EXPECT_GT(CountOther(canvas, CRect(1, 1, 16, 19), TestColors::kBarFace), 3);
    }
}

TEST_F(ControlsLook, CalendarColoursEnabledDisabledAndInHighContrast)
{
    // Hides the fixture's member of the same name inside this test. The member itself stays alive,
    // and with it the test palette.
    UIX_CALENDAR_COLORS colors;
    vm->GetCalendarColors(NULL, colors);
    EXPECT_EQ(TestColors::kButtonFace, colors.clrCaption);
    EXPECT_EQ(TestColors::kButtonText, colors.clrCaptionText);
    EXPECT_EQ(TestColors::kButtonFace, colors.clrSelected);
    EXPECT_EQ(TestColors::kButtonText, colors.clrSelectedText);
    EXPECT_EQ((COLORREF)0x0355BB, colors.clrTodayBorder);
    // For an enabled calendar in normal contrast these entries stay at (COLORREF)-1, that is,
    // without a colour chosen here.
    EXPECT_EQ((COLORREF)-1, colors.clrText);
    EXPECT_EQ((COLORREF)-1, colors.clrLine);

    {
        // The inner block ends the override, so the disabled case below runs without high contrast
        // again.
        ScopedGlobal<BOOL> highContrast(g_uixGlobalData.isHighContrastWhite, TRUE);
        UIX_CALENDAR_COLORS contrast;
        vm->GetCalendarColors(NULL, contrast);
        // Compared with the normal case the pair is swapped: the text colour becomes the
        // background of the selection and the face colour its text.
        EXPECT_EQ(TestColors::kButtonText, contrast.clrSelected);
        EXPECT_EQ(TestColors::kButtonFace, contrast.clrSelectedText);
    }

    CWnd wnd;
    // The window is never shown; only its WS_DISABLED style matters, since the disabled state is
    // read from the window and not from an argument.
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("d"), WS_POPUP | WS_DISABLED, CRect(0, 0, 10, 10), NULL, 0));
    UIX_CALENDAR_COLORS disabled;
    vm->GetCalendarColors(&wnd, disabled);
    EXPECT_EQ(TestColors::kGrayText, disabled.clrCaptionText);
    EXPECT_EQ(TestColors::kGrayText, disabled.clrSelectedText);
    EXPECT_EQ(TestColors::kGrayText, disabled.clrText);
    EXPECT_EQ(TestColors::k3DLight, disabled.clrLine);
    // Being disabled fills in the text and line colours but leaves the background unset, and the
    // caption keeps its normal face colour.
    EXPECT_EQ((COLORREF)-1, disabled.clrBackground);
    EXPECT_EQ(TestColors::kButtonFace, disabled.clrCaption);
    wnd.DestroyWindow();
}

TEST_F(ControlsLook, PinSizeIsScaledOnceMoreAtHighDpi)
{
    EXPECT_EQ(CUIXMenuGlyphs::GetGlyphSize(), vm->GetPinSize(TRUE));
    {
        ScopedGlobal<double> scale(g_uixGlobalData.dpiScale, 1.25);
        ScopedGlobal<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
        // Drops the glyphs prepared for the former scale, so that the size asked for next is
        // worked out at 1.25.
        CUIXMenuGlyphs::CleanUp();
        const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize(); // 9 x 1.25, truncated: 11
        EXPECT_EQ(CSize(11, 11), sizeGlyph);
        EXPECT_EQ(CSize(13, 13), vm->GetPinSize(FALSE)); // 11 x 1.25 = 13.75, truncated
    }
    // Runs after the block has ended and the scale is back. Otherwise glyphs of the 1.25 size
    // would be left for the tests that follow.
    CUIXMenuGlyphs::CleanUp();
}

TEST_F(ControlsLook, PinsInTheirColourKind)
{
    struct Case
    {
        // The dark flag selects black over white, but the disabled flag wins over it: the third
        // row is dark as well and still expects light grey.
        BOOL pinned, dark, disabled;
        int kind;
    } cases[] = {
        {TRUE, TRUE, FALSE, UIX_GLYPH_BLACK},
        {FALSE, FALSE, FALSE, UIX_GLYPH_WHITE},
        {TRUE, TRUE, TRUE, UIX_GLYPH_LIGHTGRAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const COLORREF kBack = RGB(60, 120, 60);
        const CRect rect(0, 0, 20, 20);
        Canvas canvas(20, 20, kBack), expected(20, 20, kBack);
        vm->OnDrawPin(&canvas.dc, rect, c.pinned, c.dark, FALSE, FALSE, c.disabled);
        // The expected picture is drawn straight from the glyph table, 16 for pinned and 15 for
        // unpinned, centred in the same rectangle.
        CUIXMenuGlyphs::DrawCentered(&expected.dc, c.pinned ? 16 : 15, rect, c.kind);
        EXPECT_GT(CountOther(canvas, rect, kBack), 3);
        EXPECT_TRUE(SamePixels(canvas, expected, rect));
    }
}

TEST_F(ControlsLook, AutoHideButtonBandsByWidths)
{
    Canvas face(20, 20);
    vm->OnFillAutoHideButton(&face.dc, CRect(0, 0, 20, 20), NULL);
    ExpectFill(face, CRect(0, 0, 20, 20), TestColors::kBarFace);

    struct Case
    {
        // Not a position: the four members hold the band widths of the left, top, right and bottom
        // sides. With one pixel on each side the two rows give 2 x 40 and the columns between them
        // 2 x 28, so 136 pixels, and no corner is counted twice.
        CRect widths;
        int shadowPixels;
    } cases[] = {
        {CRect(0, 0, 0, 0), 0},
        {CRect(2, 0, 0, 0), 2 * 30},
        {CRect(0, 1, 0, 3), 4 * 40},
        {CRect(1, 1, 1, 1), 2 * 40 + 2 * 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widths.left << c.widths.top << c.widths.right << c.widths.bottom);
        Canvas canvas(40, 30);
        // An unusual text colour, so that a change made by the drawing and not undone would show
        // in the check below.
        canvas.dc.SetTextColor(RGB(1, 2, 3));
        vm->OnDrawAutoHideButtonBorder(&canvas.dc, CRect(0, 0, 40, 30), c.widths, NULL);
        EXPECT_EQ(c.shadowPixels, canvas.Count(TestColors::kBarShadow));
        EXPECT_EQ(RGB(1, 2, 3), canvas.dc.GetTextColor());
        // The count alone would not tell top from bottom. Here the three rows 27 to 29 must be the
        // lower band.
        if (c.widths.bottom == 3)
            ExpectFill(canvas, CRect(0, 27, 40, 30), TestColors::kBarShadow);
    }
    EXPECT_EQ(TestColors::kBarText, vm->GetAutoHideButtonTextColor(NULL));
    EXPECT_EQ(TestColors::kBarShadow, vm->GetAutoHideButtonBorderColor(NULL));
    EXPECT_EQ(0, vm->GetAutoHideButtonTextMargin());
    EXPECT_FALSE(vm->IsAutoHideButtonThemed());
}

TEST_F(ControlsLook, CalculatorKeysDisplayAndColours)
{
    struct Case
    {
        int state;
        // State 0 gets only its frame and the canvas shows through. States 1 and 2 are filled with
        // the light colour, and of the three only state 1 is sunken.
        COLORREF fill, topLeft, bottomRight;
    } cases[] = {
        {0, kWhite, TestColors::kBarHighlight, TestColors::kBarShadow},
        {1, VmColors::Light(), TestColors::kBarShadow, TestColors::kBarHighlight},
        {2, VmColors::Light(), TestColors::kBarHighlight, TestColors::kBarShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Canvas canvas(20, 20);
        EXPECT_TRUE(vm->OnDrawCalculatorButton(&canvas.dc, CRect(0, 0, 20, 20), NULL, c.state, 0, NULL));
        ExpectFrame(canvas, CRect(0, 0, 20, 20), c.topLeft, c.bottomRight);
        EXPECT_EQ(c.fill, canvas.At(10, 10));
    }
    Canvas display(40, 20);
    EXPECT_TRUE(vm->OnDrawCalculatorDisplay(&display.dc, CRect(0, 0, 40, 20), _T("0"), FALSE, NULL));
    ExpectFrame(display, CRect(0, 0, 40, 20), TestColors::kBarShadow, TestColors::kBarHighlight);
    // The text "0" is passed in, yet the whole inside must be the plain window colour: this call
    // draws the box and leaves the digits to its caller.
    ExpectFill(display, CRect(1, 1, 39, 19), TestColors::kWindow);

    EXPECT_EQ(RGB(255, 0, 255), vm->GetCalculatorButtonTextColor(TRUE, 0));
    EXPECT_EQ(RGB(0, 0, 255), vm->GetCalculatorButtonTextColor(FALSE, 0));
    EXPECT_EQ(RGB(0, 0, 255), vm->GetCalculatorButtonTextColor(FALSE, 11));
    EXPECT_EQ(RGB(255, 0, 0), vm->GetCalculatorButtonTextColor(FALSE, 5));
    // Lasts to the end of the test, so the display's text colour is also asked for under high
    // contrast.
    ScopedGlobal<BOOL> highContrast(g_uixGlobalData.isHighContrastBlack, TRUE);
    // cmd == 5 turns the first argument on for one of the three, so one loop covers both values of
    // that flag.
    for (int cmd : {0, 5, 11})
        EXPECT_EQ(TestColors::kBarText, vm->GetCalculatorButtonTextColor(cmd == 5, cmd));
    EXPECT_EQ((COLORREF)-1, vm->GetCalculatorDisplayTextColor());
}

TEST_F(ControlsLook, BrowseAndClearButtons)
{
    CUIXEdit edit;
    COLORREF clrText = 0;
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        // The button rectangle leaves a free row at the top and a free column at the right,
        // because the frame reaches out into them.
        Canvas canvas(20, 22);
        EXPECT_TRUE(vm->OnDrawBrowseButton(&canvas.dc, CRect(0, 1, 19, 21), &edit, state, clrText));
        // The frame reaches one pixel above and to the right, in the 3D dark shadow.
        EXPECT_EQ(TestColors::kDarkShadow, canvas.At(10, 0));
        EXPECT_EQ(TestColors::kDarkShadow, canvas.At(19, 10));
        EXPECT_EQ(TestColors::kButtonFace, canvas.At(10, 10));
        // The inner edge: light at the left when raised, dark when sunken.
        const int nLeft = GetGValue(canvas.At(1, 10)), nRight = GetGValue(canvas.At(17, 10));
        if (state == 1)
            EXPECT_LT(nLeft, nRight);
        else
            EXPECT_GT(nLeft, nRight);
    }
    // Here glass is a property of the edit itself, not of a surrounding object as for the check
    // boxes.
    edit.onGlass = TRUE;
    Canvas glass(20, 20);
    EXPECT_TRUE(vm->OnDrawBrowseButton(&glass.dc, CRect(0, 0, 20, 20), &edit, 1, clrText));
    ExpectFrame(glass, CRect(0, 0, 20, 20), TestColors::kButtonText, TestColors::kButtonText);
    // State 1 on glass is shown by a darker fill, since the flat frame has no raised or sunken
    // form.
    ExpectFill(glass, CRect(1, 1, 19, 19), TestColors::kButtonShadow);
    EXPECT_EQ(255, glass.Alpha(10, 10));

    Canvas clear(20, 20);
    // Also shows that the clear button can be drawn without an edit.
    vm->OnDrawEditClearButton(&clear.dc, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(TestColors::kButtonFace, clear.At(0, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), clear.At(1, 10));
}

TEST_F(ControlsLook, ReadOnlyAndDisabledEditsShowTheirDialogsBackground)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("p"), WS_POPUP, CRect(0, 0, 100, 40), NULL, 0));
    struct Case
    {
        DWORD style;
        // The method returns the address of a shared global brush. The test compares pointers, so
        // another brush of the same colour would fail.
        CBrush* brush;
    } cases[] = {
        {0, &g_uixGlobalData.brushWindow},
        {ES_READONLY, &g_uixGlobalData.brushBarFace},
        {WS_DISABLED, &g_uixGlobalData.brushBarFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CUIXEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | c.style, CRect(0, 0, 80, 20), &parent, 1));
        EXPECT_EQ(c.brush, vm->GetEditCtrlBackgroundBrush(&edit));
        // Each pass has its own edit, and its window is destroyed before the object goes out of
        // scope.
        edit.DestroyWindow();
    }
    // Without an edit the answer is that of an enabled, writable one.
    EXPECT_EQ(&g_uixGlobalData.brushWindow, vm->GetEditCtrlBackgroundBrush(NULL));
    EXPECT_EQ(TestColors::kWindowText, vm->GetEditCtrlTextColor(NULL));
    parent.DestroyWindow();
}

TEST_F(ControlsLook, SpinButtonsSplitAndPressedByStateBits)
{
    // 20 high: 18 after the one-pixel inset, 9 rows for the first button and 8 for the second, one between.
    Canvas canvas(16, 20);
    // 0x02 means that the second button is pressed and 0x10 that the control is disabled. So 0x12
    // gives a raised first button, a sunken second one and grey arrows on both.
    vm->OnDrawSpinButtons(&canvas.dc, CRect(0, 0, 16, 20), 0x12, FALSE, NULL);
    ExpectFrame(canvas, CRect(1, 1, 15, 10), TestColors::kBarHighlight, TestColors::kBarShadow);
    ExpectFrame(canvas, CRect(1, 11, 15, 19), TestColors::kBarShadow, TestColors::kBarHighlight);
    EXPECT_EQ(TestColors::kBarFace, canvas.At(5, 10)); // the row between the buttons
    EXPECT_EQ(kWhite, canvas.At(0, 0));
    // Both arrows: grey ones for the disabled bit.
    Canvas expected(16, 20, TestColors::kBarFace);
    CUIXMenuGlyphs::DrawCentered(&expected.dc, 7, CRect(1, 1, 15, 10), UIX_GLYPH_GRAY);
    CUIXMenuGlyphs::DrawCentered(&expected.dc, 0, CRect(1, 11, 15, 19), UIX_GLYPH_GRAY);
    EXPECT_GT(CountOther(canvas, CRect(2, 2, 14, 9), TestColors::kBarFace), 3);
    EXPECT_GT(CountOther(canvas, CRect(2, 12, 14, 18), TestColors::kBarFace), 3);
    // The compared areas leave out the frames, which the expected canvas does not have.
    EXPECT_TRUE(SamePixels(canvas, expected, CRect(2, 2, 14, 9)));
    EXPECT_TRUE(SamePixels(canvas, expected, CRect(2, 12, 14, 18)));

    Canvas first(16, 20);
    vm->OnDrawSpinButtons(&first.dc, CRect(0, 0, 16, 20), 0x01, FALSE, NULL);
    ExpectFrame(first, CRect(1, 1, 15, 10), TestColors::kBarShadow, TestColors::kBarHighlight);
    ExpectFrame(first, CRect(1, 11, 15, 19), TestColors::kBarHighlight, TestColors::kBarShadow);

    // Horizontal: the second (left-arrow) button at the left.
    Canvas horizontal(30, 16);
    // Inside the inset 28 columns remain, 14 for each button with no gap between them. The pressed
    // bit of the second button therefore sinks the left half.
    vm->OnDrawSpinButtons(&horizontal.dc, CRect(0, 0, 30, 16), 0x02, TRUE, NULL);
    ExpectFrame(horizontal, CRect(1, 1, 15, 15), TestColors::kBarShadow, TestColors::kBarHighlight);
    ExpectFrame(horizontal, CRect(15, 1, 29, 15), TestColors::kBarHighlight, TestColors::kBarShadow);
}

TEST_F(ControlsLook, ApplicationBarBorderStripsAndCaption)
{
    Canvas canvas(60, 40);
    vm->OnDrawAppBarBorder(&canvas.dc, NULL, CRect(0, 0, 60, 40), CRect(6, 6, 6, 6));
    // Outer strips in the button face, inner strips (two in, width 8) in the light colour.
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(0, 20));
    // The outer strip covers columns 0 and 1. The light one starts at 2 and is 8 wide, so it ends
    // at column 9, and column 10 is untouched.
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(1, 20));
    EXPECT_EQ(VmColors::Light(), canvas.At(2, 20));
    EXPECT_EQ(VmColors::Light(), canvas.At(9, 20));
    EXPECT_EQ(kWhite, canvas.At(10, 20));
    EXPECT_EQ(VmColors::Light(), canvas.At(30, 2));
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(30, 1));
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(59, 20));
    EXPECT_EQ(VmColors::Light(), canvas.At(57, 20)); // right strip: width 6 - 2 from the inner edge
    EXPECT_EQ(kWhite, canvas.At(30, 20));

    Canvas caption(80, 20);
    RecordingDC dc(caption.dc.GetSafeHdc());
    vm->OnDrawAppBarCaption(&dc, NULL, CRect(0, 0, 80, 20), _T("Bar"));
    // A corner away from the text, so it shows that the background covers the whole caption.
    EXPECT_EQ(TestColors::kBarFace, caption.At(79, 0));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(_T("Bar"), dc.calls[0].text);
    // The text is inset by two pixels at the left and right only; the full height is kept for the
    // vertical centring.
    EXPECT_EQ(CRect(2, 0, 78, 20), dc.calls[0].rect);
    EXPECT_EQ((UINT)(DT_SINGLELINE | DT_VCENTER), dc.calls[0].format);
    EXPECT_EQ(TestColors::kBarText, dc.calls[0].color);
    EXPECT_EQ((HFONT)g_uixGlobalData.fontBold.GetSafeHandle(), dc.calls[0].font);
}

TEST_F(ControlsLook, ThemedHooksAnswerFalse)
{
    Canvas canvas(10, 10);
    EXPECT_FALSE(vm->OnDrawPushButtonThemed(&canvas.dc, CRect(0, 0, 10, 10), NULL, 0));
    EXPECT_FALSE(vm->OnDrawComboDropButtonThemed(&canvas.dc, CRect(0, 0, 10, 10), FALSE, FALSE, TRUE));
    EXPECT_FALSE(vm->OnDrawComboBorderThemed(&canvas.dc, CRect(0, 0, 10, 10), FALSE, TRUE, FALSE));
    // FALSE tells the caller to draw the control itself. The hooks must leave all 100 pixels
    // alone, or the caller's own drawing would come on top of theirs.
    EXPECT_EQ(10 * 10, canvas.Count(kWhite));
}

} // namespace

} // namespace vm_controls_test
