// The base look of status-bar panes (borders, text colour, progress with its 64-bit arithmetic and clamping,
// size grip), the caption bar (background, text, button, frames, close glyph) and the Outlook pane (scroll and
// page buttons, caption, border): pixels of 32-bit DIB sections in distinct test colours, texts by their calls.
#include "UIXCaptionBar.h"
#include "UIXStatusPaneInfo.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_drawing_testing.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_bars_test {

namespace {

// Calls the drawing methods of the one CUIXVisualManager instance on small canvases and checks
// which pixels changed and to what colour. Where text matters, a RecordingDC wraps the canvas's
// own device context, so one draw leaves its fills in the canvas and its text calls in a list.
// Both fixtures hold the palette object and the manager pointer, and the second adds a caption bar
// whose mode and colour steer the result. The tables of cases take a fresh canvas for each pass,
// because pixels of an earlier draw would count as a result. kWhite is the colour of an untouched
// canvas, so finding it means that nothing was drawn there.
const COLORREF kWhite = RGB(255, 255, 255);

class StatusBarLook : public testing::Test
{
protected:
    // gtest builds a new fixture for each test, so this object is constructed before the test body
    // and destroyed after it. The expected TestColors values belong to that span.
    VmColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
};

TEST_F(StatusBarLook, PaneBordersByStyle)
{
    // The two sunken rows share one expectation: SBPS_STRETCH concerns the width of a pane and
    // must not change its border. In the row without borders the colours are placeholders that are
    // not read.
    struct Case
    {
        UINT style;
        BOOL drawn;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {SBPS_NOBORDERS, FALSE, 0, 0},
        {SBPS_POPOUT, TRUE, TestColors::kBarHighlight, TestColors::kBarShadow},
        {SBPS_NORMAL, TRUE, TestColors::kBarShadow, TestColors::kBarHighlight},
        {SBPS_STRETCH, TRUE, TestColors::kBarShadow, TestColors::kBarHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The pane is inset by two pixels, so its frame lies apart from the canvas edge. For a
        // pane without borders all 800 pixels must still be white.
        Canvas canvas(40, 20);
        CRect rect(2, 2, 38, 18);
        vm->OnDrawStatusBarPaneBorder(&canvas.dc, NULL, rect, 1, c.style);
        if (c.drawn)
            ExpectFrame(canvas, rect, c.topLeft, c.bottomRight);
        else
            EXPECT_EQ(40 * 20, canvas.Count(kWhite));
    }
}

TEST_F(StatusBarLook, PaneTextColourByDisabledBitAndOwnColour)
{
    // A pane straight from its constructor has no colour of its own and falls back to the button
    // text.
    UIX_STATUS_PANE_INFO pane;
    EXPECT_EQ(TestColors::kButtonText, vm->GetStatusBarPaneTextColor(NULL, &pane));
    pane.clrText = RGB(1, 200, 3);
    EXPECT_EQ(RGB(1, 200, 3), vm->GetStatusBarPaneTextColor(NULL, &pane));
    // The own colour set above stays in place, which shows that the disabled state wins over it.
    // SBPS_POPOUT is added so that the disabled bit has to be tested by itself and not by
    // comparing the whole style.
    pane.nStyle = SBPS_DISABLED | SBPS_POPOUT;
    EXPECT_EQ(TestColors::kGrayText, vm->GetStatusBarPaneTextColor(NULL, &pane));
}

// The filled width of an 80-pixel pane 40 high, read on a row above the text.
int FilledWidth(const Canvas& canvas, COLORREF clrBar)
{
    // Counts from column 0 and stops at the first pixel of another colour, so a gap in the bar
    // ends the count. The result is 0 to 80; paint beyond column 79 is not seen here and needs a
    // check of its own.
    int n = 0;
    while (n < 80 && canvas.At(n, 2) == clrBar)
        n++;
    return n;
}

TEST_F(StatusBarLook, ProgressFillsItsShareAndShowsThePercentageTwice)
{
    const COLORREF kBar = RGB(0, 160, 0), kProgressText = RGB(200, 0, 0);
    Canvas canvas(80, 40);
    // Works on the same device context as the canvas: fills are read back through canvas, texts
    // through dc.calls.
    RecordingDC dc(canvas.dc.GetSafeHdc());
    const COLORREF clrBefore = dc.GetTextColor();
    CRect rect(0, 0, 80, 40);
    // The total comes before the current value. 3 of 8 is 37.5 percent, and the text below shows
    // 37, so the percentage is truncated and not rounded.
    vm->OnDrawStatusBarProgress(&dc, NULL, rect, 8, 3, kBar, (COLORREF)-1, kProgressText, TRUE);

    // 3 of 8 of 80 pixels: 30 (text calls draw no pixels in the colours checked here).
    EXPECT_EQ(30, FilledWidth(canvas, kBar));
    EXPECT_EQ(kWhite, canvas.At(79, 0));
    // The text is drawn once for the whole pane and once more clipped to the filled part. Digits
    // that straddle the end of the bar thus change colour exactly at that edge.
    ASSERT_EQ(2u, dc.calls.size());
    for (const RecordingDC::TextCall& call : dc.calls) {
        EXPECT_EQ(_T("37%"), call.text);
        // Both calls need the same rectangle and format, or the two copies of the text would not
        // lie on top of each other.
        EXPECT_EQ(rect, call.rect);
        EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX), call.format);
    }
    EXPECT_EQ(TestColors::kBarText, dc.calls[0].color);
    EXPECT_EQ(rect, dc.calls[0].clip);
    EXPECT_EQ(kProgressText, dc.calls[1].color);
    EXPECT_EQ(CRect(0, 0, 30, 40), dc.calls[1].clip);
    // The DC comes back as it was: colour and clip.
    EXPECT_EQ(clrBefore, dc.GetTextColor());
    CRect rectClip;
    // The pane covers the whole bitmap, so the clip box of an unclipped DC equals rect. A clip
    // left over from the second text would give a box only 30 pixels wide.
    dc.GetClipBox(rectClip);
    EXPECT_EQ(rect, rectClip);
}

TEST_F(StatusBarLook, ProgressTextTakesTheHighlightTextByDefaultAndNoTextWhenNotAsked)
{
    Canvas canvas(80, 10);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawStatusBarProgress(&dc, NULL, CRect(0, 0, 80, 10), 4, 1, RGB(0, 0, 200), (COLORREF)-1,
                                (COLORREF)-1, TRUE);
    // Only the second call can show the default, since the first one takes the normal text colour
    // of the bar.
    ASSERT_EQ(2u, dc.calls.size());
    EXPECT_EQ(_T("25%"), dc.calls[1].text);
    EXPECT_EQ(TestColors::kHighlightText, dc.calls[1].color);

    // Empties the record, so that the check below sees only what the second draw adds.
    dc.calls.clear();
    vm->OnDrawStatusBarProgress(&dc, NULL, CRect(0, 0, 80, 10), 4, 1, RGB(0, 0, 200), (COLORREF)-1,
                                (COLORREF)-1, FALSE);
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(StatusBarLook, ProgressWithAGradientEndRunsFromTheBarColourToTheEndColour)
{
    const COLORREF kStart = RGB(250, 0, 0), kEnd = RGB(0, 0, 250);
    Canvas canvas(80, 10);
    // 1 of 1 fills the whole pane, which puts the two ends of the gradient at columns 0 and 79.
    vm->OnDrawStatusBarProgress(&canvas.dc, NULL, CRect(0, 0, 80, 10), 1, 1, kStart, kEnd, (COLORREF)-1, FALSE);
    // The ends are compared with some slack, because a gradient need not reach its exact end
    // colours at the outermost pixels.
    EXPECT_GT(GetRValue(canvas.At(0, 5)), 240);
    EXPECT_LT(GetBValue(canvas.At(0, 5)), 10);
    EXPECT_GT(GetBValue(canvas.At(79, 5)), 230);
    EXPECT_LT(GetRValue(canvas.At(79, 5)), 20);
}

TEST_F(StatusBarLook, ATotalOfZeroDrawsNothingNotEvenTheText)
{
    Canvas canvas(80, 10);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    // A share of zero cannot be computed, as it would divide by the total. The current value is 5
    // and the text is asked for, so the zero total alone must stop the drawing.
    vm->OnDrawStatusBarProgress(&dc, NULL, CRect(0, 0, 80, 10), 0, 5, RGB(0, 0, 200), (COLORREF)-1, (COLORREF)-1,
                                TRUE);
    EXPECT_EQ(80 * 10, canvas.Count(kWhite));
    EXPECT_TRUE(dc.calls.empty());
}

// Large totals (byte counts) multiply past 32 bits, and a current value outside 0..total stays in the pane.
TEST_F(StatusBarLook, ProgressOfLargeTotalsAndOutOfRangeValues)
{
    struct Case
    {
        // In the first row 1500000000 x 80 is 120000000000, far beyond an int, and divided by
        // 2000000000 gives 60 pixels. 5000 of 1000 is held at the full 80 pixels, and -20 and
        // INT_MIN at none; INT_MIN also has no positive counterpart in an int.
        int total, current, width;
        LPCTSTR text;
    } cases[] = {
        {2000000000, 1500000000, 60, _T("75%")},
        {2147483647, 2147483647, 80, _T("100%")},
        {1000, 5000, 80, _T("100%")},
        {1000, -20, 0, _T("0%")},
        {8, INT_MIN, 0, _T("0%")},
    };
    const COLORREF kBar = RGB(0, 160, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The canvas is 20 pixels wider than the pane, so a bar that runs past its end paints
        // column 80 and is caught below.
        Canvas canvas(100, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawStatusBarProgress(&dc, NULL, CRect(0, 0, 80, 40), c.total, c.current, kBar, (COLORREF)-1,
                                    (COLORREF)-1, TRUE);
        EXPECT_EQ(c.width, FilledWidth(canvas, kBar));
        EXPECT_EQ(kWhite, canvas.At(80, 2));
        // Both texts are recorded even at 0%, where the filled part is empty.
        ASSERT_EQ(2u, dc.calls.size());
        EXPECT_EQ(c.text, dc.calls[0].text);
    }
}

TEST_F(StatusBarLook, SizeGripIsTheMarlettGlyphAtTheBottomRightClippedToItsBox)
{
    for (BOOL bRightToLeft : {FALSE, TRUE}) {
        SCOPED_TRACE(bRightToLeft);
        // The direction comes from a global setting, not from an argument. It is overridden for
        // this pass only and selects the mirrored glyph.
        ScopedGlobal<BOOL> rtl(g_uixGlobalData.isRightToLeft, bRightToLeft);
        Canvas canvas(40, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        // Alignment, colour and font are noted before the draw and compared after it, since the
        // caller's DC must come back with all three unchanged.
        const UINT nAlignBefore = dc.GetTextAlign();
        const COLORREF clrBefore = dc.GetTextColor();
        HGDIOBJ hFontBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
        CRect rect(10, 10, 30, 30);
        vm->OnDrawStatusBarSizeBox(&dc, NULL, rect);
        ASSERT_EQ(1u, dc.calls.size());
        const RecordingDC::TextCall& call = dc.calls[0];
        EXPECT_EQ(bRightToLeft ? _T("x") : _T("o"), call.text);
        // With right and bottom alignment the reference point is the lower right corner of the
        // text, so the corner of the box itself, (30, 30), is passed.
        EXPECT_EQ(CPoint(30, 30), call.point);
        EXPECT_EQ(rect, call.rect);
        EXPECT_TRUE(call.format & ETO_CLIPPED);
        EXPECT_EQ((UINT)(TA_RIGHT | TA_BOTTOM), call.align);
        EXPECT_EQ(TestColors::kBarShadow, call.color);
        // Compares font handles, so the very font object held in the globals must have been
        // selected, not an equal copy.
        EXPECT_EQ((HFONT)g_uixGlobalData.fontMarlett.GetSafeHandle(), call.font);
        EXPECT_EQ(nAlignBefore, dc.GetTextAlign());
        EXPECT_EQ(clrBefore, dc.GetTextColor());
        EXPECT_EQ(hFontBefore, ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT));
        // The glyph's own pixels stay inside its box.
        int nOutside = 0;
        // Adds 1 for each painted pixel outside the box. PtInRect leaves out the right and bottom
        // edges, so column 30 and row 30 already count as outside.
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++)
                nOutside += !rect.PtInRect(CPoint(x, y)) && canvas.At(x, y) != kWhite;
        EXPECT_EQ(0, nOutside);
    }
}

class CaptionBarLook : public testing::Test
{
protected:
    VmColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
    // A new bar for each test, so a mode or colour set in one test does not reach the next. No
    // test calls Create on it: the object alone is enough for these calls.
    CUIXCaptionBar bar;
};

TEST_F(CaptionBarLook, TextColourByHighContrastAndMessageBarMode)
{
    EXPECT_EQ(TestColors::kWindow, vm->GetCaptionBarTextColor(&bar));
    bar.SetMessageBarMode(TRUE);
    EXPECT_EQ(::GetSysColor(COLOR_INFOTEXT), vm->GetCaptionBarTextColor(&bar));
    // Walks over the two high contrast flags by pointer to member. Message bar mode is still on
    // from above, so this also shows that high contrast wins over the info text colour.
    for (BOOL UIX_GLOBAL_DATA::*flag : {&UIX_GLOBAL_DATA::isHighContrastBlack, &UIX_GLOBAL_DATA::isHighContrastWhite}) {
        ScopedGlobal<BOOL> highContrast(g_uixGlobalData.*flag, TRUE);
        EXPECT_EQ(TestColors::kBarText, vm->GetCaptionBarTextColor(&bar));
    }
}

TEST_F(CaptionBarLook, DefaultBackgroundIsTheInfoColourInADoubleFrame)
{
    Canvas canvas(60, 20);
    CRect rect(0, 0, 60, 20);
    // The outer frame is sunken and the inner one raised, each a pixel wide, so the fill starts at
    // (2, 2). Its colour is read from the system at run time and differs between machines.
    vm->OnFillCaptionBarBackground(&canvas.dc, &bar, rect);
    ExpectFrame(canvas, rect, TestColors::kBarShadow, TestColors::kBarHighlight);
    ExpectFrame(canvas, CRect(1, 1, 59, 19), TestColors::kBarHighlight, TestColors::kBarShadow);
    ExpectFill(canvas, CRect(2, 2, 58, 18), ::GetSysColor(COLOR_INFOBK));
}

TEST_F(CaptionBarLook, OwnBackgroundIsFramedFlatInItsColourAtEightyPercent)
{
    bar.SetBackgroundColor(RGB(200, 100, 50));
    Canvas canvas(60, 20);
    CRect rect(0, 0, 60, 20);
    vm->OnFillCaptionBarBackground(&canvas.dc, &bar, rect);
    // 80 percent of each channel: 200 becomes 160, 100 becomes 80 and 50 becomes 40. This frame is
    // a single pixel wide, so the fill already starts at (1, 1).
    ExpectFrame(canvas, rect, RGB(160, 80, 40), RGB(160, 80, 40));
    ExpectFill(canvas, CRect(1, 1, 59, 19), RGB(200, 100, 50));
}

TEST_F(CaptionBarLook, ButtonBorderFillsInItsColourAndRaisesUnlessFlat)
{
    struct Case
    {
        // (COLORREF)-1 means no own colour and gives the bar face. When flat, the edge takes the
        // fill colour, so the button is one even area without a visible frame.
        COLORREF button;
        BOOL flat;
        COLORREF fill;
    } cases[] = {
        {(COLORREF)-1, FALSE, TestColors::kBarFace},
        {RGB(9, 99, 199), FALSE, RGB(9, 99, 199)},
        {RGB(9, 99, 199), TRUE, RGB(9, 99, 199)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flat);
        Canvas canvas(30, 20);
        CRect rect(0, 0, 30, 20);
        vm->OnDrawCaptionBarButtonBorder(&canvas.dc, &bar, rect, c.button, c.flat);
        ExpectFill(canvas, CRect(1, 1, 29, 19), c.fill);
        if (c.flat)
            ExpectFrame(canvas, rect, c.fill, c.fill);
        else
            ExpectFrame(canvas, rect, TestColors::kBarHighlight, TestColors::kBarShadow);
    }
}

TEST_F(CaptionBarLook, ButtonFaceOnlyInMessageBarMode)
{
    Canvas canvas(30, 20);
    CRect rect(0, 0, 30, 20);
    // Outside message bar mode the method returns (COLORREF)-1 and paints nothing. This has to be
    // checked first, because the calls below paint the same canvas.
    EXPECT_EQ((COLORREF)-1, vm->OnFillCaptionBarButton(&canvas.dc, &bar, rect, FALSE, FALSE, FALSE));
    EXPECT_EQ(30 * 20, canvas.Count(kWhite));

    bar.SetMessageBarMode(TRUE);
    EXPECT_EQ(TestColors::kBarText, vm->OnFillCaptionBarButton(&canvas.dc, &bar, rect, FALSE, TRUE, FALSE));
    ExpectFill(canvas, rect, TestColors::kBarFace);
    EXPECT_EQ(TestColors::kGrayText, vm->OnFillCaptionBarButton(&canvas.dc, &bar, rect, TRUE, FALSE, TRUE));
}

TEST_F(CaptionBarLook, ButtonFrameByPressedHighlightedAndMessageBarMode)
{
    const COLORREF kNone = kWhite;
    struct Case
    {
        // Pressed decides first: the third row sets all three flags and still gets the sunken
        // frame. Highlighting or message bar mode alone is enough for the raised one.
        BOOL pressed, highlighted, messageBar;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {FALSE, FALSE, FALSE, kNone, kNone},
        {TRUE, FALSE, FALSE, TestColors::kBarDarkShadow, TestColors::kBarHighlight},
        {TRUE, TRUE, TRUE, TestColors::kBarDarkShadow, TestColors::kBarHighlight},
        {FALSE, TRUE, FALSE, TestColors::kBarHighlight, TestColors::kBarDarkShadow},
        {FALSE, FALSE, TRUE, TestColors::kBarHighlight, TestColors::kBarDarkShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressed << c.highlighted << c.messageBar);
        // Set in each pass, to FALSE as well, because the bar lives longer than one pass and would
        // keep the mode of the row before.
        bar.SetMessageBarMode(c.messageBar);
        Canvas canvas(30, 20);
        CRect rect(0, 0, 30, 20);
        vm->OnDrawCaptionBarButtonFrame(&canvas.dc, &bar, rect, c.pressed, c.highlighted);
        ExpectFrame(canvas, rect, c.topLeft, c.bottomRight);
    }
}

TEST_F(CaptionBarLook, CloseGlyphIsCentredInTheKindItsColourAsks)
{
    // A light text colour means a dark bar: white glyph; a dark one, black.
    for (COLORREF clr : {RGB(250, 250, 250), RGB(0, 0, 0)}) {
        // Neither black nor white, so a glyph of either kind stands out from it.
        const COLORREF kBack = RGB(90, 90, 200);
        const CRect rect(0, 0, 21, 21);
        Canvas canvas(21, 21, kBack);
        vm->OnDrawCaptionBarCloseButton(&canvas.dc, &bar, rect, FALSE, FALSE, clr);
        Canvas expected(21, 21, kBack);
        CUIXMenuGlyphs::DrawCentered(&expected.dc, 5, rect, clr == RGB(0, 0, 0) ? UIX_GLYPH_BLACK : UIX_GLYPH_WHITE);
        // Guards the comparison below: two canvases without a glyph would also be equal.
        EXPECT_GT(CountOther(canvas, rect, kBack), 4);
        EXPECT_TRUE(SamePixels(canvas, expected, rect));
        // Neither pressed nor highlighted, the button gets no fill and no frame, so the corners
        // keep the background.
        EXPECT_EQ(kBack, canvas.At(0, 0));
        EXPECT_EQ(kBack, canvas.At(20, 20));
    }
}

TEST_F(CaptionBarLook, MarginAndOptions)
{
    EXPECT_EQ(4, vm->GetCaptionBarMargin());
    EXPECT_EQ(8, vm->GetOutlookBarSplitterSize());
    EXPECT_TRUE(vm->HasOutlookBarFrame());
}

TEST_F(CaptionBarLook, OutlookScrollButtonFramesAndTheRectangleLeft)
{
    const COLORREF kNone = kWhite;
    struct Case
    {
        // Only both flags together give the sunken double frame; either one alone gives the raised
        // double frame, and neither gives a single raised line.
        BOOL highlighted, pressed;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
        CRect left;
    } cases[] = {
        {TRUE, TRUE, TestColors::kBarDarkShadow, TestColors::kBarFace, TestColors::kBarShadow,
         TestColors::kBarHighlight, CRect(2, 2, 28, 18)},
        {TRUE, FALSE, TestColors::kBarFace, TestColors::kBarDarkShadow, TestColors::kBarHighlight,
         TestColors::kBarShadow, CRect(2, 2, 28, 18)},
        {FALSE, TRUE, TestColors::kBarFace, TestColors::kBarDarkShadow, TestColors::kBarHighlight,
         TestColors::kBarShadow, CRect(2, 2, 28, 18)},
        {FALSE, FALSE, TestColors::kBarHighlight, TestColors::kBarShadow, kNone, kNone, CRect(1, 1, 29, 19)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highlighted << c.pressed);
        Canvas canvas(30, 20);
        // The call shrinks rect to the area left inside the frame: by two pixels a side for a
        // double frame, by one for a single. It is therefore built anew in each pass, and the
        // frame checks below spell out the full size.
        CRect rect(0, 0, 30, 20);
        vm->OnDrawOutlookScrollButtonBorder(&canvas.dc, rect, c.highlighted, c.pressed);
        EXPECT_EQ(c.left, rect);
        ExpectFrame(canvas, CRect(0, 0, 30, 20), c.outerTopLeft, c.outerBottomRight);
        ExpectFrame(canvas, CRect(1, 1, 29, 19), c.innerTopLeft, c.innerBottomRight);
    }
}

TEST_F(CaptionBarLook, OutlookPaneFillsCaptionAndBorder)
{
    Canvas canvas(40, 20);
    COLORREF clrText = 0;
    vm->OnFillOutlookScrollButton(&canvas.dc, CRect(0, 0, 40, 20), TRUE, FALSE, clrText);
    EXPECT_EQ(TestColors::kBarText, clrText);
    ExpectFill(canvas, CRect(0, 0, 40, 20), TestColors::kBarFace);

    Canvas page(40, 20);
    // Unlike the scroll button, which fills up to its edges, the page button draws its raised
    // frame in the same call.
    vm->OnFillOutlookPageButton(&page.dc, CRect(0, 0, 40, 20), FALSE, FALSE, clrText);
    ExpectFrame(page, CRect(0, 0, 40, 20), TestColors::kBarHighlight, TestColors::kBarShadow);
    ExpectFill(page, CRect(1, 1, 39, 19), TestColors::kBarFace);

    // The caption reaches one pixel past its rectangle on the left and right.
    Canvas caption(40, 20);
    // Reset because the scroll button left the bar text colour in it, and the check below would
    // pass even if the caption call wrote nothing.
    clrText = 0;
    vm->OnDrawOutlookBarCaption(&caption.dc, CRect(5, 0, 35, 20), clrText);
    EXPECT_EQ(TestColors::kBarText, clrText);
    ExpectFrame(caption, CRect(4, 0, 36, 20), TestColors::kBarShadow, TestColors::kBarShadow);
    ExpectFill(caption, CRect(5, 1, 35, 19), TestColors::kBarFace);
    EXPECT_EQ(kWhite, caption.At(3, 10));

    Canvas border(40, 20);
    vm->OnDrawOutlookBarBorder(&border.dc, CRect(0, 0, 40, 20));
    ExpectFrame(border, CRect(0, 0, 40, 20), TestColors::kBarShadow, TestColors::kBarShadow);
    // The border is a frame only; the inside belongs to the pane's content and must stay
    // untouched.
    EXPECT_EQ(kWhite, border.At(20, 10));
}

} // namespace

} // namespace vm_bars_test
