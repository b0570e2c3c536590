// The library's slider and progress bar under Wine, over a visual manager that records what it is asked to
// draw: the thumb's hot and pressed states from mouse messages, a slider without a thumb, the tick and
// selection-mark rectangles, the selection rectangle, the focus rectangle, and the progress bar's filled part,
// marquee timer and steps; with the ribbon progress bar that both use as their drawing model.
#include "UIXProgressCtrl.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonProgressBar.h"
#include "UIXSliderCtrl.h"

#include "themed_controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

// Drives real slider and progress controls inside a host window, makes them paint into an
// off-screen canvas, and compares the rectangles that CPartsManager recorded with geometry
// computed from the control's own thumb and channel. The record is static and shared by the tests,
// so it has to be emptied before a paint whose parts are to be counted. Expected positions are
// worked out again in the tests rather than stored as pixels, since thumb and channel sizes come
// from the control. The ribbon progress bar needs no window: the tests set its range and position
// and ask it for the filled rectangle.
static CWinApp s_sliderProgressApp(_T("SliderProgressTests"));
DECLARE_TEST_APPLICATION(s_sliderProgressApp);

namespace {

const UINT kSliderId = 401;
const UINT kProgressId = 402;
using Part = CPartsManager::SliderPart;

// The progress bar tests use this fixture too, because Print empties both the slider and the
// progress record and takes a plain CWnd.
class SliderTest : public HostedControlTest
{
protected:
    // The record is emptied last, so parts drawn while the control was being created and set up do
    // not count in the test.
    void Create(CUIXSliderCtrl& slider, DWORD dwStyle, int nMin, int nMax, CRect rect = CRect(10, 10, 310, 60))
    {
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | dwStyle, rect, &host, kSliderId));
        slider.SetRange(nMin, nMax, FALSE);
        slider.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
        CPartsManager::sliderParts.clear();
    }

    // Emptying both lists directly before the paint means that afterwards they hold the parts of
    // this one paint. References or indexes into the lists from an earlier Print no longer apply.
    // The canvas has the size of the client area, so recorded rectangles and client coordinates
    // agree.
    static void Print(CWnd& wnd)
    {
        CRect rect;
        wnd.GetClientRect(rect);
        Canvas canvas(rect.Width(), rect.Height());
        CPartsManager::sliderParts.clear();
        CPartsManager::progressBars.clear();
        PrintClient(&wnd, canvas);
    }

    // Asks the control afresh, in client coordinates. The thumb moves with the position, so a
    // rectangle taken before SetPos is out of date after it.
    static CRect ThumbOf(CSliderCtrl& slider)
    {
        CRect rect;
        slider.GetThumbRect(rect);
        return rect;
    }
};

//////////////////////////////////////////////////////////////////////////////
// Slider

TEST_F(SliderTest, TheThumbTurnsHotAndPressedUnderTheMouse)
{
    CUIXSliderCtrl slider;
    Create(slider, TBS_HORZ | TBS_NOTICKS, 0, 100);
    // At position 0 the thumb stands at the left end of a client area 300 pixels wide, so the
    // point 100 pixels further right, used below, is off the thumb but still inside the control.
    const CPoint ptThumb = ThumbOf(slider).CenterPoint();

    SendMouse(&slider, WM_MOUSEMOVE, ptThumb);
    EXPECT_TRUE(slider.thumbHot);
    EXPECT_TRUE(slider.trackingLeave);
    Print(slider);
    // Copied out of the record by a filter on the part kind. The ASSERT on the size has to come
    // before thumbs[0] is read.
    auto thumbs = CPartsManager::SliderPartsOf(Part::thumb);
    ASSERT_EQ(1u, thumbs.size());
    EXPECT_TRUE(thumbs[0].hot);
    EXPECT_FALSE(thumbs[0].pressed);
    EXPECT_EQ(ThumbOf(slider), thumbs[0].rect);

    SendMouse(&slider, WM_LBUTTONDOWN, ptThumb, MK_LBUTTON);
    EXPECT_TRUE(slider.thumbPressed);
    Print(slider);
    EXPECT_TRUE(CPartsManager::SliderPartsOf(Part::thumb).at(0).pressed);
    SendMouse(&slider, WM_LBUTTONUP, ptThumb);
    EXPECT_FALSE(slider.thumbPressed);

    // Away from the thumb, and out of the window.
    SendMouse(&slider, WM_MOUSEMOVE, CPoint(ptThumb.x + 100, ptThumb.y));
    EXPECT_FALSE(slider.thumbHot);
    // Makes the thumb hot again, otherwise the leave message that follows would have nothing to
    // clear. The leave is sent by hand because no real pointer moves in the test.
    SendMouse(&slider, WM_MOUSEMOVE, ptThumb);
    slider.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(slider.thumbHot);
    EXPECT_FALSE(slider.trackingLeave);

    // A press beside the thumb does not press it.
    SendMouse(&slider, WM_LBUTTONDOWN, CPoint(ptThumb.x + 100, ptThumb.y), MK_LBUTTON);
    EXPECT_FALSE(slider.thumbPressed);
    // Ends the press, so the control is not left in the middle of a mouse action when it is
    // destroyed.
    SendMouse(&slider, WM_LBUTTONUP, CPoint(ptThumb.x + 100, ptThumb.y));
}

TEST_F(SliderTest, WithoutAThumbNothingIsHotPressedOrDrawnAsAThumb)
{
    CUIXSliderCtrl slider;
    Create(slider, TBS_HORZ | TBS_NOTHUMB | TBS_NOTICKS, 0, 100);
    const CPoint ptMiddle(150, 20);
    SendMouse(&slider, WM_MOUSEMOVE, ptMiddle);
    SendMouse(&slider, WM_LBUTTONDOWN, ptMiddle, MK_LBUTTON);
    EXPECT_FALSE(slider.thumbHot);
    EXPECT_FALSE(slider.thumbPressed);
    SendMouse(&slider, WM_LBUTTONUP, ptMiddle);
    Print(slider);
    EXPECT_TRUE(CPartsManager::SliderPartsOf(Part::thumb).empty());
    // One channel in the record shows that the paint did reach the visual manager, so the empty
    // thumb list above means no thumb rather than no drawing.
    EXPECT_EQ(1u, CPartsManager::SliderPartsOf(Part::channel).size());
}

TEST_F(SliderTest, TicksSitWhereTheControlPutsThemWhateverTheFrequency)
{
    // These frequencies divide 20 exactly, which the count below relies on: 20 / nFrequency - 1
    // gives 19, 9 and 3 interior ticks. For 5 they stand at the values 5, 10 and 15.
    for (int nFrequency : {1, 2, 5}) {
        SCOPED_TRACE(nFrequency);
        CUIXSliderCtrl slider;
        Create(slider, TBS_HORZ | TBS_BOTH | TBS_AUTOTICKS, 0, 20);
        slider.SetTicFreq(nFrequency);
        EXPECT_EQ(nFrequency, slider.tickFrequency);
        Print(slider);

        const CRect rectThumb = ThumbOf(slider);
        const int t = rectThumb.Width(), L = slider.GetTickLength();
        EXPECT_EQ(std::max(t / 3, 3), L); // a third of the thumb, at least 3
        CRect rectChannel;
        slider.GetChannelRect(rectChannel);
        // The interior ticks at the control's positions, then the two end ticks where the thumb's centre stops.
        std::vector<int> expected;
        // GetNumTics counts the two end ticks as well, while GetTicPos is indexed over the
        // interior ones, hence the 2 taken off.
        const int nInterior = (int)slider.GetNumTics() - 2;
        ASSERT_EQ(20 / nFrequency - 1, nInterior);
        for (int i = 0; i < nInterior; i++)
            expected.push_back(slider.GetTicPos(i));
        // The end ticks are derived from the channel and half the thumb. With a channel from 10 to
        // 290 and a thumb 11 wide, half is 5 and they stand at 15 and 284. The extra 1 is there
        // because the right edge of a rectangle is exclusive.
        expected.push_back(rectChannel.left + t / 2);
        expected.push_back(rectChannel.right - t / 2 - 1);

        auto ticks = CPartsManager::SliderPartsOf(Part::tick);
        // TBS_BOTH draws a tick on both sides of the thumb, so a position yields two records in a
        // row: the upper one at 2 * i and the lower one at 2 * i + 1. The test depends on that
        // order.
        ASSERT_EQ(2 * expected.size(), ticks.size());
        for (size_t i = 0; i < expected.size(); i++) {
            SCOPED_TRACE(i);
            const int p = expected[i];
            // A tick is one pixel wide and L long, and one blank row separates it from the thumb.
            // The bottom edge is exclusive, so an upper tick ending at top - 1 has its last pixel
            // in row top - 2.
            EXPECT_EQ(CRect(p, rectThumb.top - 1 - L, p + 1, rectThumb.top - 1), ticks[2 * i].rect);
            EXPECT_TRUE(ticks[2 * i].leftTop);
            EXPECT_EQ(CRect(p, rectThumb.bottom + 1, p + 1, rectThumb.bottom + 1 + L), ticks[2 * i + 1].rect);
            EXPECT_FALSE(ticks[2 * i + 1].leftTop);
        }
        // Each interior tick marks a multiple of the frequency: evenly spaced.
        for (int i = 1; i < nInterior; i++)
            EXPECT_NEAR(expected[1] - expected[0], expected[i] - expected[i - 1], 1);
    }
}

// Checks tick positions against the thumb itself: the slider is moved to a tick's value and the
// thumb's centre must land on the tick. This needs no formula for the vertical scale.
TEST_F(SliderTest, AVerticalBarsTicksStandWhereTheThumbsCentreStandsAtTheirValues)
{
    for (int nFrequency : {1, 2}) {
        SCOPED_TRACE(nFrequency);
        CUIXSliderCtrl slider;
        Create(slider, TBS_VERT | TBS_BOTH | TBS_AUTOTICKS, 0, 6, CRect(10, 10, 43, 132));
        slider.SetTicFreq(nFrequency);
        const std::vector<int> ticks = slider.GetTickPositions();
        ASSERT_EQ(6u / nFrequency + 1, ticks.size()); // the interior ticks, then the two ends
        // Written as i + 2 < size because size_t is unsigned and the last two entries are the end
        // ticks. For frequency 2 there are 4 entries, and the loop visits the values 2 and 4.
        for (size_t i = 0; i + 2 < ticks.size(); i++) {
            SCOPED_TRACE(i);
            slider.SetPos((int)(i + 1) * nFrequency);
            EXPECT_EQ(ThumbOf(slider).CenterPoint().y, ticks[i]);
        }
        slider.SetPos(0);
        // The end ticks close the list, the minimum before the maximum, so the second to last
        // entry belongs to value 0. The list is therefore not in order of position.
        EXPECT_EQ(ThumbOf(slider).CenterPoint().y, ticks[ticks.size() - 2]);
        slider.SetPos(6);
        EXPECT_NEAR(ThumbOf(slider).CenterPoint().y, ticks.back(), 1); // at the centre or the pixel before it

        // Drawn across the bar at those places.
        Print(slider);
        auto drawn = CPartsManager::SliderPartsOf(Part::tick);
        ASSERT_EQ(2 * ticks.size(), drawn.size());
        for (size_t i = 0; i < ticks.size(); i++)
            EXPECT_EQ(ticks[i], drawn[2 * i].rect.top) << i;
    }
}

// TBS_HORZ, TBS_BOTTOM and TBS_RIGHT are zero in the Windows headers, and TBS_TOP equals TBS_LEFT.
// The cases therefore carry the expected side in a field of their own, and direction is tested
// through TBS_VERT alone.
TEST_F(SliderTest, TicksOnOneSideOnly)
{
    struct Case
    {
        DWORD style;
        BOOL leftTop;
    } cases[] = {{TBS_HORZ | TBS_TOP, TRUE}, {TBS_HORZ | TBS_BOTTOM, FALSE}, {TBS_VERT | TBS_LEFT, TRUE},
                 {TBS_VERT | TBS_RIGHT, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CUIXSliderCtrl slider;
        Create(slider, c.style | TBS_AUTOTICKS, 0, 4, CRect(10, 10, 110, 110));
        Print(slider);
        auto ticks = CPartsManager::SliderPartsOf(Part::tick);
        // Range 0 to 4 at the default frequency of 1 gives three interior ticks and two ends,
        // drawn once because there is one tick side.
        ASSERT_EQ(5u, ticks.size());
        // The channel lies along the bar.
        const CRect rectChannel = CPartsManager::SliderPartsOf(Part::channel).at(0).rect;
        EXPECT_EQ((c.style & TBS_VERT) != 0, rectChannel.Height() > rectChannel.Width());
        const CRect rectThumb = ThumbOf(slider);
        for (const Part& tick : ticks) {
            EXPECT_EQ(c.leftTop, tick.leftTop);
            EXPECT_EQ((c.style & TBS_VERT) != 0, tick.vertical);
            if ((c.style & TBS_VERT) != 0) {
                EXPECT_EQ(1, tick.rect.Height());
                // Compares the edge of the tick that faces the thumb: the right edge for ticks on
                // the left, the left edge for ticks on the right. Both keep one pixel away from
                // the thumb.
                EXPECT_EQ(c.leftTop ? rectThumb.left - 1 : rectThumb.right + 1,
                          c.leftTop ? tick.rect.right : tick.rect.left);
            } else {
                EXPECT_EQ(1, tick.rect.Width());
            }
        }
    }
}

// The start of the selection is shifted by half a thumb and the end is not, while the scale covers
// the channel less that half. For a channel from 10 to 190, half 5 and range 0 to 100, the scale
// is 1.75: 20 gives 10 + (int)40.5 = 50, and 60 gives 10 + (int)105.5 = 115.
TEST_F(SliderTest, TheSelectionRectangle)
{
    struct Case
    {
        const char* name;
        DWORD style;
        int min, max, selStart, selEnd;
        BOOL empty;
    } cases[] = {
        {"no selection range style", TBS_HORZ | TBS_NOTICKS, 0, 100, 20, 60, TRUE},
        {"an empty selection", TBS_HORZ | TBS_NOTICKS | TBS_ENABLESELRANGE, 0, 100, 40, 40, TRUE},
        {"an inverted selection", TBS_HORZ | TBS_NOTICKS | TBS_ENABLESELRANGE, 0, 100, 60, 20, TRUE},
        {"an empty range", TBS_HORZ | TBS_NOTICKS | TBS_ENABLESELRANGE, 50, 50, 40, 60, TRUE},
        {"a selection", TBS_HORZ | TBS_NOTICKS | TBS_ENABLESELRANGE, 0, 100, 20, 60, FALSE},
        {"a selection past the range", TBS_HORZ | TBS_NOTICKS | TBS_ENABLESELRANGE, 0, 100, -50, 150, FALSE},
        {"a vertical selection", TBS_VERT | TBS_NOTICKS | TBS_ENABLESELRANGE, 0, 100, 20, 60, FALSE},
        {"without a thumb", TBS_HORZ | TBS_NOTICKS | TBS_NOTHUMB | TBS_ENABLESELRANGE, 0, 100, 20, 60, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXSliderCtrl slider;
        Create(slider, c.style, c.min, c.max, CRect(10, 10, 210, 210));
        slider.SendMessage(TBM_SETSELSTART, FALSE, c.selStart);
        slider.SendMessage(TBM_SETSELEND, FALSE, c.selEnd);
        const CRect rectSel = slider.GetSelectionRect();
        // The static form, which is given the slider as an argument, must agree with the member,
        // for the empty cases as well.
        EXPECT_EQ(rectSel, CUIXSliderCtrl::GetSelectionRectOf(&slider));
        // Leaving here also keeps the empty range away from the scale below, which would divide by
        // c.max - c.min = 0.
        if (c.empty) {
            EXPECT_TRUE(rectSel.IsRectEmpty());
            continue;
        }
        const BOOL bVert = (c.style & TBS_VERT) != 0;
        CRect rectChannel;
        slider.GetChannelRect(rectChannel);
        // A native vertical trackbar reports its channel as if it lay horizontally, so the
        // coordinates are swapped: (10, 8, 190, 12) becomes (8, 10, 12, 190). The width test
        // leaves a channel that is already upright alone.
        if (bVert && rectChannel.Width() > rectChannel.Height())
            rectChannel = CRect(rectChannel.top, rectChannel.left, rectChannel.bottom, rectChannel.right);
        // Without a thumb the half becomes 0, so the selection is scaled over the whole channel
        // and its start is not shifted.
        const CRect rectThumb = (c.style & TBS_NOTHUMB) != 0 ? CRect(0, 0, 0, 0) : ThumbOf(slider);
        const int half = (bVert ? rectThumb.Height() : rectThumb.Width()) / 2;
        const int start = bVert ? rectChannel.top : rectChannel.left;
        const double scale = (double)((bVert ? rectChannel.Height() : rectChannel.Width()) - half) / (c.max - c.min);
        // A selection past the range is cut to it first: -50 to 150 is drawn as 0 to 100.
        const int selStart = std::max(c.selStart, c.min), selEnd = std::min(c.selEnd, c.max);
        const int from = start + (int)((selStart - c.min) * scale + 0.5 + half);
        const int to = start + (int)((selEnd - c.min) * scale + 0.5);
        if (bVert)
            EXPECT_EQ(CRect(rectChannel.left + 1, from, rectChannel.right - 1, to), rectSel);
        else
            EXPECT_EQ(CRect(from, rectChannel.top + 1, to, rectChannel.bottom - 1), rectSel);
    }
}

TEST_F(SliderTest, TheSelectionEndsAtTheNextTick)
{
    CUIXSliderCtrl slider;
    Create(slider, TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_ENABLESELRANGE, 0, 10);
    slider.SendMessage(TBM_SETSELSTART, FALSE, 2);
    slider.SendMessage(TBM_SETSELEND, FALSE, 5);
    CRect rectChannel;
    slider.GetChannelRect(rectChannel);
    const int half = ThumbOf(slider).Width() / 2;
    // Where the value alone would put the end, by the same scaling and rounding as in the
    // selection test above. The slider is expected to move it on to the nearest tick strictly to
    // the right.
    const int nEnd = rectChannel.left + (int)(5 * ((double)(rectChannel.Width() - half) / 10) + 0.5);
    const std::vector<int> ticks = slider.GetTickPositions();
    // The tick list ends with the two end ticks and so is not sorted; the search takes the minimum
    // over the whole list. INT_MAX left over would mean no tick lies beyond the end, and the
    // ASSERT stops the test there.
    int nNextTick = INT_MAX;
    for (int nTick : ticks)
        if (nTick > nEnd)
            nNextTick = std::min(nNextTick, nTick);
    ASSERT_NE(INT_MAX, nNextTick);
    EXPECT_EQ(nNextTick, slider.GetSelectionRect().right);
    // Without ticks the end stays where the value puts it.
    slider.ModifyStyle(TBS_AUTOTICKS, TBS_NOTICKS);
    // Changing the style does not by itself take back ticks the control has already set, so they
    // are cleared too, without a redraw.
    slider.ClearTics(FALSE);
    EXPECT_EQ(nEnd, slider.GetSelectionRect().right);
}

TEST_F(SliderTest, SelectionMarksStandAtBothEndsOnEachTickSide)
{
    CUIXSliderCtrl slider;
    Create(slider, TBS_HORZ | TBS_BOTH | TBS_AUTOTICKS | TBS_ENABLESELRANGE, 0, 10);
    slider.SendMessage(TBM_SETSELSTART, FALSE, 2);
    slider.SendMessage(TBM_SETSELEND, FALSE, 6);
    Print(slider);
    const CRect rectSel = slider.GetSelectionRect();
    const CRect rectThumb = ThumbOf(slider);
    const int L = slider.GetTickLength();
    auto marks = CPartsManager::SliderPartsOf(Part::mark);
    ASSERT_EQ(4u, marks.size());
    struct Expected
    {
        BOOL start, leftTop;
        CRect rect;
    } expected[] = {
        {TRUE, TRUE, CRect(rectSel.left - L / 2 - 2, rectThumb.top - 1 - L, rectSel.left + L / 2 - 1, rectThumb.top - 1)},
        {TRUE, FALSE,
         CRect(rectSel.left - L / 2 - 2, rectThumb.bottom + 1, rectSel.left + L / 2 - 1, rectThumb.bottom + 1 + L)},
        {FALSE, TRUE,
         CRect(rectSel.right - L / 2 - 2 + L, rectThumb.top - 1 - L, rectSel.right + L / 2 - 1 + L, rectThumb.top - 1)},
        {FALSE, FALSE, CRect(rectSel.right - L / 2 - 2 + L, rectThumb.bottom + 1, rectSel.right + L / 2 - 1 + L,
                             rectThumb.bottom + 1 + L)},
    };
    for (size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].start, marks[i].start);
        EXPECT_EQ(expected[i].leftTop, marks[i].leftTop);
        EXPECT_EQ(expected[i].rect, marks[i].rect);
    }

    // No marks for an empty selection.
    slider.SendMessage(TBM_SETSELEND, FALSE, 2);
    Print(slider);
    EXPECT_TRUE(CPartsManager::SliderPartsOf(Part::mark).empty());
}

TEST_F(SliderTest, TheFocusRectangleIsDrawnWhileFocused)
{
    CUIXSliderCtrl slider;
    Create(slider, TBS_HORZ | TBS_NOTICKS, 0, 100);
    EXPECT_TRUE(slider.drawFocus);
    CRect rect;
    slider.GetClientRect(rect);
    // Paints onto white and returns the colours of pixel column 0. The focus rectangle is not
    // looked up in the record, so it is found by comparing pixels at the left edge with and
    // without it.
    auto LeftEdge = [&]() {
        Canvas canvas(rect.Width(), rect.Height(), RGB(255, 255, 255));
        PrintClient(&slider, canvas);
        std::vector<COLORREF> column;
        for (int y = 0; y < rect.Height(); y++)
            column.push_back(canvas.At(0, y));
        return column;
    };
    // Puts the focus elsewhere first, so that the column taken next is a baseline without a focus
    // rectangle.
    host.SetFocus();
    const std::vector<COLORREF> unfocused = LeftEdge();
    slider.SetFocus();
    // If the window did not get the focus, the comparisons below would say nothing about the focus
    // rectangle, so the test stops.
    ASSERT_EQ(slider.m_hWnd, ::GetFocus());
    EXPECT_NE(unfocused, LeftEdge());
    // The slider still has the focus here, so matching the baseline shows that the flag alone
    // suppresses the rectangle.
    slider.drawFocus = FALSE;
    EXPECT_EQ(unfocused, LeftEdge());
    host.SetFocus();
}

//////////////////////////////////////////////////////////////////////////////
// Progress bar

TEST_F(SliderTest, TheProgressBarFillsItsPosition)
{
    CUIXProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 100, 210, 120), &host, kProgressId));
    progress.SetRange32(0, 200);
    progress.SetPos(50);
    Print(progress);
    ASSERT_EQ(1u, CPartsManager::progressBars.size());
    const CPartsManager::Progress& bar = CPartsManager::progressBars[0];
    EXPECT_EQ(CRect(0, 0, 200, 20), bar.bar);
    // 50 of 200 over a bar 200 pixels wide fills 200 x 50 / 200 = 50 pixels.
    EXPECT_EQ(CRect(0, 0, 50, 20), bar.chunk);
    EXPECT_FALSE(bar.infinite);
    EXPECT_EQ(0, bar.min);
    EXPECT_EQ(200, bar.max);
    EXPECT_EQ(50, bar.pos);
}

TEST_F(SliderTest, AVerticalProgressBarFillsFromTheBottom)
{
    CUIXProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE | PBS_VERTICAL, CRect(10, 100, 30, 200), &host, kProgressId));
    progress.SetRange32(0, 100);
    progress.SetPos(25);
    Print(progress);
    ASSERT_EQ(1u, CPartsManager::progressBars.size());
    // 25 of 100 fills 25 of the 100 pixels of height, measured up from the bottom, so the top edge
    // is at 100 - 25 = 75.
    EXPECT_EQ(CRect(0, 75, 20, 100), CPartsManager::progressBars[0].chunk);
}

TEST_F(SliderTest, TheMarqueeStepsOnItsTimerThroughAHundredAndRoundAgain)
{
    CUIXProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE | PBS_MARQUEE, CRect(10, 100, 130, 120), &host, kProgressId));
    progress.SetMarquee(TRUE, 0);
    // The timer runs (with its default period); the test steps it itself.
    EXPECT_TRUE(::KillTimer(progress.m_hWnd, CUIXProgressCtrl::kMarqueeTimer));

    std::vector<int> steps;
    std::vector<CRect> chunks;
    // 102 ticks cover a full round and its restart: steps 1 to 100, then 0, then 1. Entry i holds
    // step i + 1, except for the last two.
    for (int i = 0; i < 102; i++) {
        // Emptied for each tick, so that back() below belongs to this step. The repaint has to
        // happen inside the SendMessage call, or nothing would be recorded yet.
        CPartsManager::progressBars.clear();
        progress.SendMessage(WM_TIMER, CUIXProgressCtrl::kMarqueeTimer);
        steps.push_back(progress.marqueeStep);
        // Guards back() against an empty list. A step that did not repaint shows up later, when
        // the number of chunks is compared with 102.
        if (!CPartsManager::progressBars.empty())
            chunks.push_back(CPartsManager::progressBars.back().chunk);
    }
    for (int i = 0; i < 100; i++)
        EXPECT_EQ(i + 1, steps[i]);
    EXPECT_EQ(0, steps[100]);
    EXPECT_EQ(1, steps[101]);

    // Each step repaints: a segment that enters from the left and leaves at the right.
    ASSERT_EQ(102u, chunks.size());
    EXPECT_TRUE(chunks[100].IsRectEmpty());                // step 0
    EXPECT_EQ(CRect(0, 0, 1, 20), chunks[0]);               // step 1: x = 160 x 1 / 100 - 20
    EXPECT_EQ(CRect(60, 0, 80, 20), chunks[49]);            // step 50: a 20-pixel segment at 80 - 20
    EXPECT_TRUE(chunks[99].IsRectEmpty());                 // step 100: past the end
    EXPECT_TRUE(CPartsManager::progressBars.back().infinite);
    EXPECT_EQ(100, CPartsManager::progressBars.back().max);

    progress.SetMarquee(TRUE, 25);
    EXPECT_TRUE(::KillTimer(progress.m_hWnd, CUIXProgressCtrl::kMarqueeTimer));
    // The KillTimer above removed the timer, so it is started again before being stopped. Only
    // then does the failing KillTimer at the end show that SetMarquee(FALSE) took it away.
    progress.SetMarquee(TRUE, 0);
    progress.SetMarquee(FALSE, 0);
    EXPECT_FALSE(::KillTimer(progress.m_hWnd, CUIXProgressCtrl::kMarqueeTimer));
}

//////////////////////////////////////////////////////////////////////////////
// The ribbon progress bar as a drawing model

TEST(RibbonProgressBar, TheChunkFollowsRangeAndPosition)
{
    const CRect rectBar(0, 0, 100, 10);
    struct Case
    {
        const char* name;
        int min, max, pos;
        BOOL vertical;
        CRect bar, chunk;
    } cases[] = {
        {"half of 0 to 100", 0, 100, 50, FALSE, rectBar, CRect(0, 0, 50, 10)},
        {"50 of 20 to 120", 20, 120, 50, FALSE, rectBar, CRect(0, 0, 30, 10)},
        {"an empty range", 50, 50, 50, FALSE, rectBar, CRect(0, 0, 0, 0)},
        {"an empty bar", 0, 100, 50, FALSE, CRect(0, 0, 0, 10), CRect(0, 0, 0, 0)},
        {"the end", 0, 100, 100, FALSE, rectBar, rectBar},
        {"vertical", 0, 100, 30, TRUE, CRect(0, 0, 10, 100), CRect(0, 70, 10, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXRibbonProgressBar bar(0, 0, 0, c.vertical);
        bar.SetRange(c.min, c.max);
        bar.SetPos(c.pos, FALSE);
        // Starts out non-empty, so the empty cases pass only if GetProgressRect writes the
        // rectangle rather than leaving it as it was.
        CRect rectChunk(1, 2, 3, 4);
        bar.GetProgressRect(c.bar, rectChunk);
        if (c.chunk.IsRectEmpty())
            EXPECT_TRUE(rectChunk.IsRectEmpty());
        else
            EXPECT_EQ(c.chunk, rectChunk);
    }
}

TEST(RibbonProgressBar, ThePositionIsClampedWhenSetNotWhenTheRangeChanges)
{
    CUIXRibbonProgressBar bar;
    EXPECT_EQ(0, bar.GetRangeMin());
    EXPECT_EQ(100, bar.GetRangeMax());
    EXPECT_EQ(CUIXRibbonProgressBar::kDefaultWidth, bar.width);
    EXPECT_EQ(CUIXRibbonProgressBar::kDefaultHeight, bar.height);
    bar.SetPos(150, FALSE);
    EXPECT_EQ(100, bar.GetPos());
    bar.SetPos(-5, FALSE);
    EXPECT_EQ(0, bar.GetPos());
    bar.SetPos(80, FALSE);
    // The position stays at 80 although the range now ends at 50. The drawing has to cope: 100 x
    // 80 / 50 would be 160 pixels, and the chunk is held to the bar's 100.
    bar.SetRange(0, 50);
    EXPECT_EQ(80, bar.GetPos());
    CRect rectChunk;
    bar.GetProgressRect(CRect(0, 0, 100, 10), rectChunk);
    EXPECT_EQ(CRect(0, 0, 100, 10), rectChunk);
}

// The segment travels the bar's length plus twice its own, here 120 + 2 x 20 = 160, over positions
// 0 to 100, starting one segment before the bar. At 100 it is at 160 - 20 = 140, wholly past the
// end.
TEST(RibbonProgressBar, AnInfiniteBarMovesASegmentThatEntersFromTheStart)
{
    CUIXRibbonProgressBar bar;
    bar.SetInfiniteMode(TRUE);
    EXPECT_TRUE(bar.IsInfiniteMode());
    const CRect rectBar(0, 0, 120, 10); // segment: min(3 x 10, 120 / 6) = 20
    struct Case
    {
        int pos;
        CRect chunk;
    } cases[] = {
        {0, CRect(0, 0, 0, 0)},            // still before the bar
        {10, CRect(0, 0, 16, 10)},         // x = 160 x 10 / 100 - 20 = -4: cut at the bar's start
        {25, CRect(20, 0, 40, 10)},        // x = 40 - 20
        {100, CRect(120, 0, 120, 10)},     // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        bar.SetPos(c.pos, FALSE);
        CRect rectChunk;
        bar.GetProgressRect(rectBar, rectChunk);
        // Empty results are compared by emptiness alone, since the coordinates of a rectangle
        // without area do not matter.
        if (c.chunk.IsRectEmpty())
            EXPECT_TRUE(rectChunk.IsRectEmpty()) << rectChunk.left << "," << rectChunk.right;
        else
            EXPECT_EQ(c.chunk, rectChunk);
    }

    // The vertical segment enters from the bottom and is 30 long. Its path is 90 + 2 x 30 = 150,
    // so at 50 it has come 75 and covers 45 to 75 from the bottom, which is y = 15 to 45.
    CUIXRibbonProgressBar vertical(0, 0, 0, TRUE);
    vertical.SetInfiniteMode(TRUE);
    vertical.SetPos(50, FALSE);
    CRect rectChunk;
    vertical.GetProgressRect(CRect(0, 0, 10, 90), rectChunk); // segment min(30, 30); y = 120 - 150 / 2
    EXPECT_EQ(CRect(0, 15, 10, 45), rectChunk);
}

} // namespace
