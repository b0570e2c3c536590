// The 2007 look of the planner views, drawn into 32-bit DIB sections with a manager in its styled mode: today's
// split caption gradients, the derived caption colours, the month view's drawing mode, the two-pixel today frame
// of the month view only, the header band cells and the colours derived from the work colour.
#include "UIXGlobalData.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner2007_test {

namespace {

const COLORREF kWork = RGB(100, 150, 200);
const COLORREF kTodayBorder = RGB(200, 20, 20);

::testing::AssertionResult Near(COLORREF actual, COLORREF expected, int nTolerance)
{
    if (std::abs(GetRValue(actual) - GetRValue(expected)) <= nTolerance &&
        std::abs(GetGValue(actual) - GetGValue(expected)) <= nTolerance &&
        std::abs(GetBValue(actual) - GetBValue(expected)) <= nTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
}

std::unique_ptr<CUIXPlannerView> MakeView(CRuntimeClass* pClass)
{
    return std::unique_ptr<CUIXPlannerView>(static_cast<CUIXPlannerView*>(pClass->CreateObject()));
}

class Planner2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        vm.plannerColor = kWork;
        vm.m_clrPlannerNcArea = RGB(10, 20, 30);
        vm.m_clrPlannerNcLine = RGB(40, 50, 60);
        vm.m_clrPlannerNcText = RGB(70, 80, 90);
        vm.m_clrPlannerTodayCaption[0] = RGB(250, 220, 100);   // 1 start
        vm.m_clrPlannerTodayCaption[1] = RGB(200, 150, 50);    // 1 finish
        vm.m_clrPlannerTodayCaption[2] = RGB(50, 220, 250);    // 2 start
        vm.m_clrPlannerTodayCaption[3] = RGB(20, 120, 200);    // 2 finish
        vm.m_clrPlannerTodayBorder = kTodayBorder;
    }

    CUIXVisualManager2007 vm;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
    std::unique_ptr<CUIXPlannerView> month = MakeView(RUNTIME_CLASS(CUIXPlannerViewMonth));
    std::unique_ptr<CUIXPlannerView> day = MakeView(RUNTIME_CLASS(CUIXPlannerViewDay));
};

} // namespace

TEST_F(Planner2007, ColoursDerivedFromTheWorkColour)
{
    const struct {
        const char* name;
        COLORREF actual, expected;
    } cases[] = {
        {"background", vm.GetPlannerBackgroundColor(day.get()), kWork},
        {"working", vm.GetPlannerWorkingColor(day.get()), RGB(255, 255, 255)},
        {"non-working, day view", vm.GetPlannerNonWorkingColor(day.get()), RGB(205, 217, 228)},
        {"non-working, month view", vm.GetPlannerNonWorkingColor(month.get()), RGB(127, 166, 206)},
        {"hour line", vm.GetPlannerHourLineColor(day.get(), FALSE, FALSE), RGB(186, 205, 224)},
        {"selection", vm.GetPlannerSelectionColor(day.get()), RGB(7, 59, 112)},
        {"separator", vm.GetPlannerSeparatorColor(day.get()), RGB(34, 102, 170)},
        // Saturation 0.5 x 1.88, value 0.784 x 0.5.
        {"appointment border, not selected", vm.GetPlannerAppointmentBorderColor(day.get(), FALSE, FALSE, 0),
         RGB(6, 53, 100)},
        {"appointment border, selected with flag 4", vm.GetPlannerAppointmentBorderColor(day.get(), TRUE, FALSE, 4),
         RGB(6, 53, 100)},
        {"appointment border, selected", vm.GetPlannerAppointmentBorderColor(day.get(), TRUE, FALSE, 0),
         CLR_DEFAULT},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(c.actual, c.expected, 1)) << c.name;
    EXPECT_EQ(0x6F1F, vm.GetPlannerClockIconsResourceID());
    vm.m_bLoaded = FALSE;
    EXPECT_EQ(0, vm.GetPlannerClockIconsResourceID());
}

TEST_F(Planner2007, TodayCaptionSplitsIntoTwoGradients)
{
    const COLORREF* t = vm.m_clrPlannerTodayCaption;
    // Horizontal: upper half Caption1, lower half Caption2, each from start at the left to finish in the middle
    // and back. Vertical: left half Caption1, right half Caption2, from start at the top.
    const struct {
        const char* name;
        BOOL horz;
        POINT start1, finish1, start2, finish2;
    } cases[] = {
        {"horizontal", TRUE, {1, 10}, {30, 10}, {1, 30}, {30, 30}},
        {"vertical", FALSE, {10, 1}, {10, 30}, {30, 1}, {30, 30}},
    };
    for (const auto& c : cases) {
        const CRect rect(0, 0, c.horz ? 60 : 40, c.horz ? 40 : 60);
        Canvas canvas(rect.Width(), rect.Height(), kCanvas);
        EXPECT_EQ(0u, vm.OnDrawPlannerDayCaption(&canvas.dc, day.get(), rect, TRUE, FALSE, TRUE, c.horz)) << c.name;
        EXPECT_TRUE(Near(canvas.At(c.start1.x, c.start1.y), t[0], 12)) << c.name;
        EXPECT_TRUE(Near(canvas.At(c.finish1.x, c.finish1.y), t[1], 12)) << c.name;
        EXPECT_TRUE(Near(canvas.At(c.start2.x, c.start2.y), t[2], 12)) << c.name;
        EXPECT_TRUE(Near(canvas.At(c.finish2.x, c.finish2.y), t[3], 12)) << c.name;
    }
    // With its border: the today colour.
    Canvas framed(60, 20, kCanvas);
    vm.OnDrawPlannerDayCaption(&framed.dc, day.get(), CRect(0, 0, 60, 20), TRUE, FALSE, FALSE, TRUE);
    EXPECT_EQ(kTodayBorder, framed.At(0, 10));
}

TEST_F(Planner2007, OtherDaysCaptionsAndBorders)
{
    const struct {
        const char* name;
        BOOL monthView;
        COLORREF leftEdge;   // at (0, 5) of a caption (0, 0, 60, 20) drawn with borders
        COLORREF rightEdge;
    } cases[] = {
        // A day view is deflated by a pixel and gets no border.
        {"day view", FALSE, kCanvas, kCanvas},
        // A month view is widened a pixel to each side and framed in the background colour.
        {"month view", TRUE, kWork, kCanvas},
    };
    for (const auto& c : cases) {
        CUIXPlannerView* pView = c.monthView ? month.get() : day.get();
        Canvas canvas(70, 20, kCanvas);
        vm.OnDrawPlannerDayCaption(&canvas.dc, pView, CRect(1, 0, 61, 20), FALSE, FALSE, FALSE, TRUE);
        EXPECT_EQ(c.leftEdge, canvas.At(0, 5)) << c.name;
        EXPECT_EQ(c.monthView ? kWork : kCanvas, canvas.At(61, 5)) << c.name;
        EXPECT_EQ(c.rightEdge, canvas.At(62, 5)) << c.name;
        // The colour of the caption's inside: saturation 0.4, value 1.09 at the left.
        EXPECT_TRUE(Near(canvas.At(3, 8), RGB(174, 196, 218), 12)) << c.name;
    }
}

TEST_F(Planner2007, MonthViewInDrawingModeAnswersTheTextColour)
{
    vm.SetPlannerDrawMode(1);
    Canvas canvas(60, 20, kCanvas);
    EXPECT_EQ(vm.m_clrPlannerNcText,
              vm.OnDrawPlannerDayCaption(&canvas.dc, month.get(), CRect(0, 0, 60, 20), FALSE, FALSE, FALSE, TRUE));
    EXPECT_EQ(kCanvas, canvas.At(30, 10));
    // A day view draws as ever.
    EXPECT_EQ(0u, vm.OnDrawPlannerDayCaption(&canvas.dc, day.get(), CRect(0, 0, 60, 20), FALSE, FALSE, FALSE, TRUE));
    EXPECT_NE(kCanvas, canvas.At(30, 10));
    vm.SetPlannerDrawMode(0);
}

TEST_F(Planner2007, TodayFrameTwoPixelsWideInMonthViewsOnly)
{
    for (BOOL bMonth : {TRUE, FALSE}) {
        CUIXPlannerView* pView = bMonth ? month.get() : day.get();
        Canvas canvas(40, 40, kCanvas);
        vm.OnBeginPlannerDraw(TRUE, FALSE);
        vm.OnFillPlanner(&canvas.dc, pView, CRect(10, 10, 30, 30), TRUE);
        EXPECT_EQ(bMonth, canvas.At(9, 20) == kTodayBorder) << bMonth;
        EXPECT_EQ(bMonth, canvas.At(10, 20) == kTodayBorder) << bMonth;
        EXPECT_EQ(bMonth, canvas.At(28, 20) == kTodayBorder) << bMonth;
        EXPECT_EQ(bMonth, canvas.At(29, 20) == kTodayBorder) << bMonth;
        EXPECT_EQ(bMonth, canvas.At(20, 30) == kTodayBorder) << bMonth;
        EXPECT_NE(kTodayBorder, canvas.At(20, 20)) << bMonth;
    }
    // A selected cell takes the hour-line colour of working hours.
    Canvas selected(40, 40, kCanvas);
    vm.OnBeginPlannerDraw(FALSE, TRUE);
    vm.OnFillPlanner(&selected.dc, month.get(), CRect(10, 10, 30, 30), TRUE);
    EXPECT_TRUE(Near(selected.At(20, 20), vm.GetPlannerHourLineColor(month.get(), TRUE, FALSE), 0));
    vm.OnBeginPlannerDraw(FALSE, FALSE);
}

TEST_F(Planner2007, HeaderBandCellsAndBars)
{
    const struct {
        const char* name;
        int today;
        BOOL selected;
        COLORREF inside, leftColumn, frame;
    } cases[] = {
        {"plain", 0, FALSE, kCanvas, kCanvas, kCanvas},
        {"selected", 0, TRUE, RGB(7, 59, 112), kCanvas, RGB(7, 59, 112)},
        {"today", 1, FALSE, kCanvas, kTodayBorder, kTodayBorder},
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 30, kCanvas);
        vm.OnFillPlannerHeaderBandCell(&canvas.dc, day.get(), CRect(10, 10, 30, 20), c.today, c.selected);
        EXPECT_TRUE(Near(canvas.At(20, 15), c.inside, 1)) << c.name;
        EXPECT_TRUE(Near(canvas.At(28, 15), c.frame, 1)) << c.name;
        EXPECT_TRUE(Near(canvas.At(10, 15), c.leftColumn, 1)) << c.name;   // the left edge moves a pixel in
    }

    Canvas bars(40, 10, kCanvas);
    COLORREF clrLine = 0;
    EXPECT_EQ(vm.m_clrPlannerNcText, vm.OnFillPlannerTimeBar(&bars.dc, day.get(), CRect(0, 0, 20, 10), &clrLine));
    EXPECT_EQ(vm.m_clrPlannerNcLine, clrLine);
    EXPECT_EQ(vm.m_clrPlannerNcArea, bars.At(5, 5));
    vm.OnFillPlannerHeaderCell(&bars.dc, day.get(), CRect(20, 0, 30, 10));
    EXPECT_EQ(kWork, bars.At(25, 5));
    vm.OnFillPlannerHeaderCell(&bars.dc, month.get(), CRect(30, 0, 40, 10));
    EXPECT_EQ(vm.m_clrPlannerNcArea, bars.At(35, 5));

    Canvas border(40, 30, kCanvas);
    vm.OnDrawPlannerHeaderCellBorder(&border.dc, day.get(), CRect(10, 10, 20, 20));
    EXPECT_EQ(kCanvas, border.At(19, 15));
    vm.OnDrawPlannerHeaderCellBorder(&border.dc, month.get(), CRect(10, 10, 20, 20));
    EXPECT_EQ(vm.m_clrPlannerNcText, border.At(19, 8));
    EXPECT_EQ(vm.m_clrPlannerNcText, border.At(19, 21));
    EXPECT_EQ(kCanvas, border.At(19, 22));
}

TEST_F(Planner2007, BeginDrawNeedsNoStyle)
{
    vm.m_bLoaded = FALSE;
    vm.OnBeginPlannerDraw(TRUE, TRUE);
    EXPECT_EQ(1, vm.plannerValues[0]);
    EXPECT_EQ(1, vm.plannerValues[1]);
    CUIXVisualManager base(TRUE);
    base.OnBeginPlannerDraw(TRUE, TRUE);
    EXPECT_EQ(0, base.plannerValues[0]);
}

} // namespace planner2007_test
