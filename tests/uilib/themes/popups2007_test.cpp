// The 2007 look's tooltip parameters and calendar colours with a manager in its styled mode.
#include "UIXCalendar.h"
#include "UIXCalendarColors.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// Checks which colours the 2007 look supplies itself and which it leaves to the 2003 look. The
// fixture marks the manager as loaded and gives each source member its own grey, so an expected
// value such as RGB(3, 3, 3) points to one member. Each test then fills a structure through the
// manager and compares it with those greys, with a plain 2003 manager's answer or with the global
// colours.
class Popups2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        vm.m_clrCaptionBarGradientDark = RGB(1, 1, 1);
        vm.m_clrCaptionBarText = RGB(2, 2, 2);
        vm.m_clrHighlightGradientDark = RGB(3, 3, 3);
        vm.m_clrOutlookPageTextHighlighted = RGB(4, 4, 4);
        vm.m_clrToolBarTextDisabled = RGB(7, 7, 7);
        vm.m_clrToolBarBottomLine = RGB(8, 8, 8);
        // The brush must hold no handle before a new one is created, since MFC attaches the new
        // handle to the same object.
        vm.m_brDlgBackground.DeleteObject();
        vm.m_brDlgBackground.CreateSolidBrush(RGB(5, 5, 5));
    }

    CUIXVisualManager2007 vm;
    // Declared after the manager, so the manager is constructed before the depth becomes 32.
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

// Treats the structure as nine consecutive COLORREF values starting at clrCaption, with reds 100
// to 108; entry 4, for example, is RGB(104, 0, 0).
UIX_CALENDAR_COLORS Sentinels()
{
    UIX_CALENDAR_COLORS colors;
    COLORREF* p = &colors.clrCaption;
    for (int i = 0; i < 9; i++)
        p[i] = RGB(100 + i, 0, 0);
    return colors;
}

} // namespace

TEST_F(Popups2007, ToolTipParamsFromTheStyleOnly)
{
    UIX_TOOLTIP_PARAMS params;
    params.colorFill = RGB(9, 9, 9);
    vm.m_ToolTipParams = UIX_TOOLTIP_PARAMS();
    vm.m_ToolTipParams.colorFill = RGB(10, 20, 30);
    vm.m_ToolTipParams.balloon = TRUE;

    vm.m_bToolTipParams = TRUE;
    ASSERT_TRUE(vm.GetToolTipParams(params));
    EXPECT_EQ(RGB(10, 20, 30), params.colorFill);
    EXPECT_TRUE(params.balloon);

    // Without a TOOLTIP element the 2003 look answers.
    vm.m_bToolTipParams = FALSE;
    // The manager's stored parameters still hold RGB(10, 20, 30), so the flag alone must turn the
    // answer to the 2003 one.
    UIX_TOOLTIP_PARAMS expected, actual;
    CUIXVisualManager2003 look2003;
    look2003.GetToolTipParams(expected);
    vm.GetToolTipParams(actual);
    EXPECT_EQ(expected.colorFill, actual.colorFill);
    EXPECT_EQ(expected.balloon, actual.balloon);
}

TEST_F(Popups2007, CalendarColours)
{
    CUIXVisualManager2003 look2003;
    // Starting from the same sentinels as the call under test, an entry that neither look writes
    // still compares equal.
    UIX_CALENDAR_COLORS base = Sentinels();
    look2003.GetCalendarColors(NULL, base);

    // No calendar: entries 0 to 3 only.
    UIX_CALENDAR_COLORS colors = Sentinels();
    vm.GetCalendarColors(NULL, colors);
    EXPECT_EQ(RGB(1, 1, 1), colors.clrCaption);
    EXPECT_EQ(RGB(2, 2, 2), colors.clrCaptionText);
    EXPECT_EQ(RGB(3, 3, 3), colors.clrSelected);
    EXPECT_EQ(RGB(4, 4, 4), colors.clrSelectedText);
    EXPECT_EQ(base.clrTodayBorder, colors.clrTodayBorder);
    EXPECT_EQ(base.clrBackground, colors.clrBackground);
    EXPECT_EQ(base.clrText, colors.clrText);
    EXPECT_EQ(base.clrInactiveText, colors.clrInactiveText);
    EXPECT_EQ(base.clrLine, colors.clrLine);

    // A real calendar window, in the look's mode, then disabled.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, 0, 0, 300, 300, NULL, NULL));
    CUIXCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 250), &host, 1));
    calendar.visualManagerMode = TRUE;
    // Refilled before each call, so no colour from the previous call can satisfy a check.
    colors = Sentinels();
    vm.GetCalendarColors(&calendar, colors);
    EXPECT_EQ(RGB(5, 5, 5), colors.clrBackground);
    EXPECT_EQ(RGB(7, 7, 7), colors.clrInactiveText);
    EXPECT_EQ(RGB(8, 8, 8), colors.clrLine);
    EXPECT_EQ(RGB(2, 2, 2), colors.clrCaptionText);

    // Disabling greys the caption and selected texts in both modes; only the ordinary text depends
    // on the mode.
    const struct {
        const char* name;
        BOOL lookMode;
        COLORREF text;
    } cases[] = {
        {"disabled, the look's mode", TRUE, g_uixGlobalData.colorBarShadow},
        {"disabled, own mode", FALSE, g_uixGlobalData.colorGrayText},
    };
    calendar.EnableWindow(FALSE);
    for (const auto& c : cases) {
        calendar.visualManagerMode = c.lookMode;
        colors = Sentinels();
        vm.GetCalendarColors(&calendar, colors);
        EXPECT_EQ(g_uixGlobalData.colorGrayText, colors.clrCaptionText) << c.name;
        EXPECT_EQ(g_uixGlobalData.colorGrayText, colors.clrSelectedText) << c.name;
        EXPECT_EQ(c.text, colors.clrText) << c.name;
        EXPECT_EQ(RGB(3, 3, 3), colors.clrSelected) << c.name;
    }
    calendar.DestroyWindow();
    host.DestroyWindow();
}
