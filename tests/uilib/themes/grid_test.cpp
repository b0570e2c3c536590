// The XP and 2003 looks of the grid (colour records, focus border, select-all marker, expanding box), of item bars
// by state, and the 2003 colours of Gantt charts, the planner's captions and the calendar; drawn into 32-bit DIB
// sections by direct calls, as the grid's and the bars' painting calls them.
#include "UIXCalendar.h"
#include "UIXCalendarColors.h"
#include "UIXDrawManager.h"
#include "UIXGanttColors.h"
#include "UIXGlobalData.h"
#include "UIXGridColorData.h"
#include "UIXVisualManagerShared.h"
#include "themes_testing.h"

#include <commctrl.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace grid_test {

namespace {

// Compares the colours a visual manager hands out, and the pixels it paints, with the values
// expected for a state, a look or a colour depth. Each test builds a CThemeSeam2003 and calls its
// methods directly; where the XP version is wanted, the call names the base class. Canvases start
// out filled with kSentinel, so a pixel that still has this colour was not painted. Global
// settings and members that a test varies within a scope go through ScopedValue, so that later
// checks see the former values again.
const COLORREF kSentinel = RGB(1, 2, 3);

class GridLooks : public FullColorTest
{
};

} // namespace

TEST_F(GridLooks, ColourRecordsByLookAndHeaderTheme)
{
    // The argument says whether the header theme is open, so one class can give both answers side
    // by side.
    CThemeSeam2003 closed(FALSE), open(TRUE);
    const COLORREF clrText = g_uixGlobalData.colorBarText;
    // The XP answer, also the 2003 look's while the header theme is closed.
    {
        UIX_GRID_COLOR_DATA data;
        ASSERT_TRUE(closed.GetGridColors(data));
        EXPECT_EQ(closed.m_clrBarBkgnd, data.evenColors.colorFill);
        EXPECT_EQ(clrText, data.evenColors.colorText);
        EXPECT_EQ(closed.m_clrMenuLight, data.oddColors.colorFill);
        EXPECT_EQ(closed.GetGridLeftOffsetColor(NULL), data.groupColors.colorFill);
        EXPECT_EQ(closed.m_clrHighlight, data.selectedColors.colorFill);
        EXPECT_EQ(closed.m_clrMenuItemBorder, data.selectedColors.colorBorder);
        // A record nobody has written to holds -1, as the 8-bit case at the end shows, so this
        // answer gives the grid lines no colour.
        EXPECT_EQ((COLORREF)-1, data.colorHorzLine);
    }
    {
        // Pinned to a known light colour, because the selected row takes it as its fill and the
        // text colour is chosen to suit it.
        ScopedValue<COLORREF> hot(open.m_clrHighlightedItem, RGB(250, 220, 140));
        UIX_GRID_COLOR_DATA data;
        ASSERT_TRUE(open.GetGridColors(data));
        EXPECT_EQ(open.m_clrToolBarGradientDark, data.colorHorzLine);
        EXPECT_EQ(open.m_clrToolBarGradientDark, data.colorVertLine);
        EXPECT_EQ(open.m_clrToolBarGradientLight, data.evenColors.colorFill);
        // The expected value comes from the same blend function, so the test fixes the two source
        // colours and their weights, not a colour that depends on the system.
        EXPECT_EQ(CUIXDrawManager::BlendColorsWeighted(open.m_clrToolBarGradientDark, open.m_clrToolBarGradientLight,
                                                       1.0, 1, 1),
                  data.oddColors.colorFill);
        EXPECT_EQ(RGB(250, 220, 140), data.selectedColors.colorFill);
        EXPECT_EQ(RGB(0, 0, 0), data.selectedColors.colorText); // light in every channel: black text
        EXPECT_EQ(open.m_clrHighlightGradientDark, data.groupSelectedColors.colorFill);
        EXPECT_EQ(open.m_clrHighlightGradientLight, data.groupSelectedColors.colorGradient);
        EXPECT_EQ(data.colorVertLine, data.leftOffsetColors.colorBorder);
    }
    // At 8 bits per pixel the record stays as it was, whatever the theme.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    // A fresh record is needed here: one filled by an earlier call could not show that this call
    // returns TRUE and still writes no fill.
    UIX_GRID_COLOR_DATA data;
    ASSERT_TRUE(open.GetGridColors(data));
    EXPECT_EQ((COLORREF)-1, data.evenColors.colorFill);
}

TEST_F(GridLooks, FocusedCellIsFilledAndFramed)
{
    CThemeSeam2003 look(FALSE);
    Canvas canvas(30, 20, kSentinel);
    // The qualified name runs the XP code even if the 2003 class overrides the method.
    look.CUIXVisualManagerXP::OnDrawGridFocusBorder(nullptr, &canvas.dc, CRect(0, 0, 30, 20), TRUE, 0, 0);
    // The frame lies one pixel inside the rectangle: column 0 stays untouched, column 1 has the
    // border colour, and the middle is filled.
    EXPECT_EQ(kSentinel, canvas.At(0, 10));
    EXPECT_EQ(look.m_clrMenuItemBorder, canvas.At(1, 10));
    EXPECT_NE(kSentinel, canvas.At(15, 10));
    Canvas idle(30, 20, kSentinel);
    look.CUIXVisualManagerXP::OnDrawGridFocusBorder(nullptr, &idle.dc, CRect(0, 0, 30, 20), FALSE, 0, 0);
    // Without the focus all 600 pixels keep the sentinel.
    EXPECT_EQ(30 * 20, idle.Count(kSentinel));
}

TEST_F(GridLooks, SelectAllTriangleByLookAndFlag)
{
    CThemeSeam2003 look(FALSE);
    // Set by hand to a colour of its own, so the marker cannot be mistaken for the separator or
    // the shadow.
    look.m_clrGridSelectAllMarkerActive = RGB(200, 100, 30);
    struct Case {
        BOOL xp, flag;
        COLORREF expected;
    } cases[] = {
        {TRUE, FALSE, g_uixGlobalData.colorBarShadow},
        {FALSE, TRUE, RGB(200, 100, 30)},
        {FALSE, FALSE, look.m_clrSeparator},
    };
    // The flag goes in together with its negation as the argument before it, so exactly one of the
    // two BOOLs is TRUE in each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xp << c.flag);
        Canvas canvas(20, 20, kSentinel);
        if (c.xp)
            look.CUIXVisualManagerXP::OnDrawGridSelectAllAreaTriangle(nullptr, &canvas.dc, CRect(0, 0, 20, 20),
                                                                      !c.flag, c.flag);
        else
            look.OnDrawGridSelectAllAreaTriangle(nullptr, &canvas.dc, CRect(0, 0, 20, 20), !c.flag, c.flag);
        // The triangle fills the lower right corner: (17, 17) is inside it, and (2, 2) near the
        // opposite corner must stay unpainted.
        EXPECT_EQ(c.expected, canvas.At(17, 17));
        EXPECT_EQ(kSentinel, canvas.At(2, 2));
    }
    // The whole grid selected: the pressed highlight.
    Canvas canvas(20, 20, kSentinel);
    look.CUIXVisualManagerXP::OnDrawGridSelectAllAreaTriangle(nullptr, &canvas.dc, CRect(0, 0, 20, 20), FALSE, TRUE);
    EXPECT_EQ(look.m_clrHighlightDn, canvas.At(17, 17));
}

TEST_F(GridLooks, ExpandingBoxIsSymmetricForOddAndEvenSides)
{
    CThemeSeam2003 look(FALSE);
    // The expected colour is read from the look's own pen, so the test holds for whatever colour
    // the theme gives it.
    const COLORREF clrDark = [&] {
        LOGPEN lp = {};
        look.m_penGridExpandBoxDark.GetLogPen(&lp);
        return lp.lopnColor;
    }();
    for (int nSide : {9, 10}) {
        for (BOOL bOpen : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << nSide << " " << bOpen);
            Canvas canvas(30, 30, kSentinel);
            const CRect rect(5, 5, 5 + nSide, 5 + nSide);
            look.OnDrawGridExpandingBox(&canvas.dc, rect, bOpen, 0);
            // An odd side is rounded up to an even one: side 9 gives 5 + 9 + 1 = 15, and side 10
            // gives 5 + 10 + 0 = 15. Between frame lines at 5 and 15 there is a true middle pixel,
            // 10, on which the signs can be centred.
            const int R = 5 + nSide + nSide % 2; // the right and bottom frame lines
            EXPECT_EQ(clrDark, canvas.At(R, 10));
            EXPECT_EQ(clrDark, canvas.At(10, R));
            // The minus sign: as far from the left frame as from the right one.
            const int cy = (5 + R) / 2;
            // The scan covers only the pixels between the two frame lines, x from 6 to 14, because
            // the frame has the same dark colour as the sign.
            int first = -1, last = -1;
            for (int x = 6; x < R; x++) {
                if (canvas.At(x, cy) == clrDark) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            }
            // Without a dark pixel first and last would both be -1 and the distances below would
            // mean nothing.
            ASSERT_GE(first, 0);
            // A sign from 7 to 13, for example, leaves 7 - 5 = 2 on the left and 15 - 13 = 2 on
            // the right.
            EXPECT_EQ(first - 5, R - last);
            // The plus bar only on a closed box.
            EXPECT_EQ(!bOpen, canvas.At((5 + R) / 2, cy - 2) == clrDark);
        }
    }
}

TEST_F(GridLooks, ItemBarFacesByState)
{
    CThemeSeam2003 look(FALSE);
    struct Case {
        const char* what;
        UINT state;
        BOOL arrowPart;
        COLORREF frame, corner; // corner: the pixel one right of the top-left frame pixel
    } cases[] = {
        {"pressed", CDIS_SELECTED, FALSE, RGB(44, 98, 139), RGB(90, 120, 138)},
        {"hot", CDIS_HOT, FALSE, RGB(60, 127, 177), RGB(250, 253, 254)},
        {"other part hot", CDIS_OTHERSIDEHOT, FALSE, RGB(142, 143, 143), RGB(252, 252, 252)},
        {"arrow part, other part hot: the hot face", CDIS_OTHERSIDEHOT, TRUE, RGB(60, 127, 177), RGB(250, 253, 254)},
        {"idle", 0, FALSE, kSentinel, kSentinel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(40, 30, kSentinel);
        // Each call below also gets pure red as its colour argument. None of the expected colours
        // is red, so the face has to come from the look and not from the caller.
        const CRect rect(5, 5, 35, 25);
        // The same state can mean different faces for the two parts: with the other side hot, the
        // main part gets the grey frame and the arrow part the full hot one.
        if (c.arrowPart)
            look.OnDrawItemBarItemFrame(&canvas.dc, nullptr, 0, rect, c.state, RGB(255, 0, 0));
        else
            look.OnFillItemBarItem(&canvas.dc, nullptr, 0, rect, c.state, RGB(255, 0, 0));
        // The frame reaches beyond what GDI counts as the inside of the rectangle: its right line
        // lies on rect.right, 35, and its top line one pixel above rect.top, at 4. In the idle
        // case these pixels keep the sentinel.
        EXPECT_EQ(c.frame, canvas.At(5, 15));
        EXPECT_EQ(c.frame, canvas.At(35, 15));
        EXPECT_EQ(c.frame, canvas.At(20, 4));
        EXPECT_EQ(c.corner, canvas.At(6, 5));
    }
    // The overflow button wears the same face.
    Canvas canvas(40, 30, kSentinel);
    look.OnFillItemBarItemFace(&canvas.dc, nullptr, CRect(5, 5, 35, 25), CDIS_HOT, RGB(255, 0, 0));
    EXPECT_EQ(RGB(60, 127, 177), canvas.At(5, 15));
}

TEST_F(GridLooks, ItemBarGlyphsTurnBlackInTheFaceStates)
{
    CThemeSeam2003 look(FALSE);
    // Differs from both black and the sentinel, so the pixel counts tell a glyph in the caller's
    // colour from one turned black.
    const COLORREF kCaller = RGB(200, 30, 30);
    struct Case {
        int depth;
        int state;
        COLORREF arrow, chevron;
    } cases[] = {
        {32, CDIS_HOT, RGB(0, 0, 0), RGB(0, 0, 0)},
        {32, 0, kCaller, kCaller},
        // At 8 bits per pixel only the overflow chevrons still turn black.
        {8, CDIS_HOT, kCaller, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " " << c.state);
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, c.depth);
        Canvas arrow(20, 20, kSentinel), chevron(20, 20, kSentinel);
        look.OnDrawItemBarArrow(&arrow.dc, nullptr, 0, CRect(0, 0, 20, 20), c.state, kCaller);
        look.OnDrawItemBarChevron(&chevron.dc, nullptr, CRect(0, 0, 20, 20), c.state, kCaller);
        // The shape of the glyph is left open; one pixel in the expected colour is enough.
        EXPECT_GT(arrow.Count(c.arrow), 0);
        EXPECT_GT(chevron.Count(c.chevron), 0);
    }
}

TEST_F(GridLooks, GanttColoursOverTheBaseOnes)
{
    CThemeSeam2003 look(FALSE);
    UIX_GANTT_COLORS colors;
    look.GetGanttColors(nullptr, colors, RGB(120, 170, 220));
    // Entries 6 and 7 are derived from entry 2, so they are compared with the table that came back
    // and not with the colour passed in.
    EXPECT_EQ(CUIXDrawManager::ScaleColor(colors[2], 85), colors[6]);
    EXPECT_EQ(CUIXDrawManager::ScaleColor(colors[2], 95), colors[7]);
    EXPECT_EQ(g_uixGlobalData.colorWindowFrame, colors[8]);
    EXPECT_EQ(g_uixGlobalData.colorHighlight, colors[10]);
    EXPECT_EQ(g_uixGlobalData.colorHighlight, colors[11]);
    // At 8 bits per pixel the base colours stay.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    UIX_GANTT_COLORS plain;
    look.GetGanttColors(nullptr, plain, RGB(120, 170, 220));
    // Entry 6 tells the two results apart: here it is the bar shadow, above it was a scaled entry
    // 2.
    EXPECT_EQ(g_uixGlobalData.colorBarShadow, plain[6]);
}

TEST_F(GridLooks, PlannerTodayCaptionAndTimeBarLine)
{
    CThemeSeam2003 look(FALSE);
    const COLORREF clrLine = [&] {
        LOGPEN lp = {};
        look.m_penPlannerTodayLine.GetLogPen(&lp);
        return lp.lopnColor;
    }();
    Canvas canvas(60, 20, kSentinel);
    // The method paints the caption and also returns the colour for its text, so both are checked
    // from one call.
    EXPECT_EQ(g_uixGlobalData.colorButtonText,
              look.OnDrawPlannerDayCaption(&canvas.dc, nullptr, CRect(0, 0, 60, 20), TRUE, FALSE, FALSE, TRUE));
    EXPECT_EQ(kSentinel, canvas.At(30, 0)); // one pixel in
    // The line takes the last row inside the rectangle, 19 for a bottom of 20.
    EXPECT_EQ(clrLine, canvas.At(30, 19));
    // Rows 1 and 17 lie near the two ends of the colour run and need not match the end colours
    // exactly, hence the tolerance of 12 on one channel.
    const COLORREF clrTop = canvas.At(30, 1), clrBottom = canvas.At(30, 17);
    EXPECT_NEAR(GetRValue(g_uixGlobalData.colorButtonFace), GetRValue(clrTop), 12);
    EXPECT_NEAR(GetRValue(look.m_clrPlannerTodayFill), GetRValue(clrBottom), 12);

    Canvas bar(20, 40, kSentinel);
    // The rectangle ends at 39 on a canvas 40 pixels high, because this line is drawn on
    // rect.bottom itself and would otherwise fall outside the canvas.
    look.OnDrawPlannerTimeBarLine(&bar.dc, nullptr, CRect(0, 0, 20, 39));
    EXPECT_EQ(clrLine, bar.At(10, 39));
    EXPECT_NEAR(GetGValue(look.m_clrPlannerTodayFill), GetGValue(bar.At(10, 38)), 12);
}

TEST_F(GridLooks, CalendarColoursByScheme)
{
    CThemeSeam2003 look(FALSE);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // The selected day's fill has three sources. The standard scheme gives a fixed colour whatever
    // the highlight is; otherwise the highlighted item's colour is used, and if that is -1,
    // m_clrHighlight takes its place.
    struct Case {
        BOOL standard;
        COLORREF highlighted;
        COLORREF selected;
    } cases[] = {
        {TRUE, RGB(250, 196, 88), RGB(251, 230, 148)},
        {FALSE, RGB(250, 196, 88), RGB(250, 196, 88)},
        {FALSE, (COLORREF)-1, look.m_clrHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.highlighted);
        ScopedValue<BOOL> standard(look.m_bStandardWinXPScheme, c.standard);
        ScopedValue<COLORREF> hot(look.m_clrHighlightedItem, c.highlighted);
        UIX_CALENDAR_COLORS colors;
        look.GetCalendarColors(nullptr, colors);
        EXPECT_EQ(look.m_clrFrameGradientStart, colors.clrCaption);
        EXPECT_EQ(g.colorBarText, colors.clrCaptionText);
        EXPECT_EQ(c.selected, colors.clrSelected);
        EXPECT_EQ(g.colorBarText, colors.clrSelectedText);
        EXPECT_EQ(RGB(187, 85, 3), colors.clrTodayBorder);
        // With no calendar passed, the area and the lines get no colour; the calendar in the bar
        // look below is what fills them in.
        EXPECT_EQ((COLORREF)-1, colors.clrBackground);
        EXPECT_EQ((COLORREF)-1, colors.clrLine);
    }
    // A calendar in the bar look takes the bar colours for its area and the separator for its lines.
    CUIXCalendar calendar;
    // The calendar never gets a window here; setting this flag is enough to change the answer.
    calendar.visualManagerMode = TRUE;
    UIX_CALENDAR_COLORS colors;
    look.GetCalendarColors(&calendar, colors);
    EXPECT_EQ(g.colorBarFace, colors.clrBackground);
    EXPECT_EQ(g.colorBarText, colors.clrText);
    EXPECT_EQ(look.m_clrSeparator, colors.clrLine);
    // Even in the bar look the inactive text stays without a colour.
    EXPECT_EQ((COLORREF)-1, colors.clrInactiveText);
}

} // namespace grid_test
