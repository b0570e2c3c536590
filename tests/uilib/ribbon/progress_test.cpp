// The ribbon progress bar: the filled part by table, sizes at a display factor, what the look is asked
// to draw on the ribbon and in a customization list, and its copy and accessible record.
#include "UIXGlobalData.h"
#include "UIXRibbonProgressBar.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <vector>

namespace {

// Stands in for the look and stores what each draw request carried instead of painting. Position
// and disabled state are read from the bar during the call, because the list drawing changes both
// only while it draws.
class CRecordingProgressLook : public CUIXVisualManager
{
    // The fixture hands this class over through RUNTIME_CLASS, which needs the run-time class
    // record declared here.
    DECLARE_DYNCREATE(CRecordingProgressLook)
public:
    struct Call
    {
        CRect bar;
        CRect chunk;
        BOOL infinite;
        int position;
        BOOL disabled;
    };
    // Static, so tests can read the calls without holding the look object. It therefore outlives a
    // single test and has to be cleared before counting.
    static std::vector<Call> calls;

    void OnDrawRibbonProgressBar(CDC*, CUIXRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                                 BOOL bInfiniteMode) override
    {
        calls.push_back({rectProgress, rectChunk, bInfiniteMode, pProgress->position, pProgress->disabled});
    }
};
IMPLEMENT_DYNCREATE(CRecordingProgressLook, CUIXVisualManager)
std::vector<CRecordingProgressLook::Call> CRecordingProgressLook::calls;

struct ChunkCase
{
    const char* name;
    int minimum, maximum, position;
    BOOL infinite, vertical;
    CRect bar;
    // All zeros means the result must be a null rectangle. That differs from the marquee at 0,
    // whose chunk (0, 0, 0, 20) has no width but keeps the bar's height.
    CRect chunk;
};

TEST(RibbonProgressBar, TheFilledPartByTable)
{
    // In 20-120, position 50 is 30 of 100 steps, so 30 of 100 pixels are filled and the right edge
    // is 10 + 30 = 40. The leaving marquee starts at 160 * 85 / 100 - 20 = 116 and is cut at the
    // bar's end, 120. The vertical marquee has its lower edge at 160 - 200 * 50 / 100 = 60 and its
    // top 40 higher, at 20.
    const ChunkCase cases[] = {
        {"half of 0-100", 0, 100, 50, FALSE, FALSE, CRect(10, 5, 110, 25), CRect(10, 5, 60, 25)},
        {"50 in 20-120", 20, 120, 50, FALSE, FALSE, CRect(10, 5, 110, 25), CRect(10, 5, 40, 25)},
        {"equal ends", 50, 50, 50, FALSE, FALSE, CRect(10, 5, 110, 25), CRect()},
        {"empty bar", 0, 100, 50, FALSE, FALSE, CRect(10, 5, 10, 25), CRect()},
        // Products of ten million and the extent do not fit in 32 bits.
        {"ten million in 300 pixels", 0, 10000000, 5000000, FALSE, FALSE, CRect(0, 0, 300, 20),
         CRect(0, 0, 150, 20)},
        {"full ten million", 0, 10000000, 10000000, FALSE, FALSE, CRect(0, 0, 300, 20), CRect(0, 0, 300, 20)},
        {"vertical fills from the bottom", 0, 100, 25, FALSE, TRUE, CRect(0, 0, 20, 200), CRect(0, 150, 20, 200)},
        // Marquee: a segment of min(3 x height, width / 6) = 20 enters from the left.
        {"marquee at 0 shows nothing", 0, 100, 0, TRUE, FALSE, CRect(0, 0, 120, 20), CRect(0, 0, 0, 20)},
        // Widened to -20..140: x = 160 * 10 / 100 - 20 = -4.
        {"marquee entering", 0, 100, 10, TRUE, FALSE, CRect(0, 0, 120, 20), CRect(0, 0, 16, 20)},
        {"marquee in the middle", 0, 100, 50, TRUE, FALSE, CRect(0, 0, 120, 20), CRect(60, 0, 80, 20)},
        {"marquee leaving", 0, 100, 85, TRUE, FALSE, CRect(0, 0, 120, 20), CRect(116, 0, 120, 20)},
        // Vertical marquee: min(3 x width, height / 3) = 40 over -40..160, rising from the bottom.
        {"vertical marquee", 0, 100, 50, TRUE, TRUE, CRect(0, 0, 20, 120), CRect(0, 20, 20, 60)},
    };
    for (const ChunkCase& c : cases) {
        CUIXRibbonProgressBar bar(1, 100, 22, c.vertical);
        bar.SetRange(c.minimum, c.maximum);
        bar.position = c.position;
        bar.SetInfiniteMode(c.infinite);
        // Starts as a non-null rectangle, so the null cases pass only if GetProgressRect really
        // resets its output.
        CRect rectChunk(1, 2, 3, 4);
        bar.GetProgressRect(c.bar, rectChunk);
        if (c.chunk.IsRectNull())
            EXPECT_TRUE(rectChunk.IsRectNull()) << c.name;
        else
            EXPECT_EQ(c.chunk, rectChunk) << c.name;
    }
}

TEST(RibbonProgressBar, SizesAtDisplayFactors)
{
    struct Case
    {
        double scale;
        BOOL vertical, quickAccessCopy;
        // Only the thickness follows the display factor: 22 * 1.5 = 33, less 11 / 2 = 5 in whole
        // numbers, gives 28. The length stays 100.
        CSize size;
    } cases[] = {
        {1.0, FALSE, FALSE, CSize(100, 22)},
        // 33 after scaling, pulled back by (33 - 22) / 2.
        {1.5, FALSE, FALSE, CSize(100, 28)},
        {1.5, TRUE, FALSE, CSize(28, 100)},
        // A quick-access copy lies down and counts as horizontal.
        {1.0, TRUE, TRUE, CSize(100, 22)},
        {1.5, TRUE, TRUE, CSize(100, 28)},
    };
    for (const Case& c : cases) {
        ScopedValue<BOOL> on(g_uixGlobalData.dpiScalingOn, TRUE);
        ScopedValue<double> scale(g_uixGlobalData.dpiScale, c.scale);
        // A vertical bar is built 22 wide and 100 high, so the quick-access cases also show that
        // the two sides change places.
        CUIXRibbonProgressBar bar(1, c.vertical ? 22 : 100, c.vertical ? 100 : 22, c.vertical);
        bar.quickAccessCopy = c.quickAccessCopy;
        EXPECT_EQ(c.size, bar.GetRegularSize(NULL)) << c.scale << " " << c.vertical << " " << c.quickAccessCopy;
    }
}

TEST(RibbonProgressBar, CopyAndAccessibleRecord)
{
    // The numbers all differ from one another, so a copy that mixed up two fields would fail.
    CUIXRibbonProgressBar source(7, 150, 30, TRUE);
    source.SetRange(10, 90);
    source.SetPos(40, FALSE);
    source.SetInfiniteMode(TRUE);
    CUIXRibbonProgressBar copy;
    copy.CopyFrom(source);
    EXPECT_EQ(7u, copy.id);
    EXPECT_EQ(10, copy.minimum);
    EXPECT_EQ(90, copy.maximum);
    EXPECT_EQ(40, copy.position);
    EXPECT_EQ(150, copy.width);
    EXPECT_EQ(30, copy.height);
    EXPECT_TRUE(copy.infinite);
    EXPECT_TRUE(copy.vertical);
    EXPECT_FALSE(copy.IsTabStop());
    EXPECT_FALSE(copy.CanBeStretched());
    EXPECT_FALSE(copy.IsHotFilled());

    UIX_ACCESSIBILITY_DATA data;
    source.FillAccData(NULL, &data);
    EXPECT_EQ(ROLE_SYSTEM_PROGRESSBAR, (int)data.role);
    // The value is the plain position, not a percentage of the range 10-90, and infinite mode does
    // not hide it.
    EXPECT_EQ(CString(_T("40")), data.value);
    EXPECT_EQ(0u, (UINT)data.state);
    EXPECT_TRUE(data.defaultAction.IsEmpty());
}

class RibbonProgressDrawing : public MeasuringHost
{
protected:
    RibbonProgressDrawing() : MeasuringHost(RUNTIME_CLASS(CRecordingProgressLook)) {}
    void SetUp() override
    {
        // Drops calls left by an earlier test, since the list is shared by the whole program.
        CRecordingProgressLook::calls.clear();
        MeasuringHost::SetUp();
    }
};

TEST_F(RibbonProgressDrawing, TheBarInsideFivePixelsAndNothingForAnEmptyRange)
{
    CUIXRibbonProgressBar bar(1, 100, 22);
    // The element is 110 x 32. Five pixels off each side leave 100 x 22, and position 50 fills 50
    // of them, from 25 to 75.
    Place(bar, CRect(20, 10, 130, 42));
    bar.SetPos(50, FALSE);
    bar.OnDraw(&canvas.dc);
    // Must stop the test on failure, because the next lines index the first call.
    ASSERT_EQ(1u, CRecordingProgressLook::calls.size());
    EXPECT_EQ(CRect(25, 15, 125, 37), CRecordingProgressLook::calls[0].bar);
    EXPECT_EQ(CRect(25, 15, 75, 37), CRecordingProgressLook::calls[0].chunk);
    EXPECT_FALSE(CRecordingProgressLook::calls[0].infinite);

    // Equal ends leave nothing to measure against, so the look must not be called.
    bar.SetRange(30, 30);
    bar.OnDraw(&canvas.dc);
    // A usable range is put back first, so that only the empty rectangle can hold back the next
    // drawing.
    bar.SetRange(0, 100);
    bar.rect.SetRectEmpty();
    bar.OnDraw(&canvas.dc);
    // Still the one call from the first drawing; neither later OnDraw added any.
    EXPECT_EQ(1u, CRecordingProgressLook::calls.size());
}

TEST_F(RibbonProgressDrawing, AHalfFilledEnabledSampleInTheList)
{
    struct Case
    {
        BOOL vertical;
        // Half of the 38-pixel sample is 19, giving 161 to 180; one pixel off each side makes 162
        // to 179. Upright, half of 18 is 9, so the chunk runs from 10 to 19 before the same trim,
        // then 11 to 18.
        CRect sample, chunk;
    } cases[] = {
        // The row 200 x 20 at (0, 0): the sample is (160, 0, 200, 20).
        {FALSE, CRect(161, 5, 199, 15), CRect(162, 6, 179, 14)},
        {TRUE, CRect(173, 1, 187, 19), CRect(174, 11, 186, 18)},
    };
    for (const Case& c : cases) {
        // Each turn expects exactly one call, so the previous turn's record has to go.
        CRecordingProgressLook::calls.clear();
        CUIXRibbonProgressBar bar(1, 100, 22, c.vertical);
        // With the range 0-40 the half-way position is 20, which tells a computed middle from a
        // fixed 50. The real position 3 and the disabled flag must not reach the look.
        bar.SetRange(0, 40);
        bar.SetPos(3, FALSE);
        bar.disabled = TRUE;
        bar.OnDrawOnList(&canvas.dc, _T("Progress"), 20, CRect(0, 0, 200, 20), FALSE, FALSE);
        ASSERT_EQ(1u, CRecordingProgressLook::calls.size()) << c.vertical;
        const CRecordingProgressLook::Call& call = CRecordingProgressLook::calls[0];
        EXPECT_EQ(c.sample, call.bar) << c.vertical;
        EXPECT_EQ(c.chunk, call.chunk) << c.vertical;
        EXPECT_FALSE(call.infinite);
        EXPECT_EQ(20, call.position);
        EXPECT_FALSE(call.disabled);
        // Both are given back after the drawing.
        EXPECT_EQ(3, bar.position);
        EXPECT_TRUE(bar.disabled);
    }
}

} // namespace
