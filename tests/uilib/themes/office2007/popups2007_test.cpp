// The 2007 look's popup windows, MDI client erase, tooltip parameters and calendar colours with a manager in its
// styled mode, drawn into 32-bit DIB sections.
#include "UIXCalendar.h"
#include "UIXCalendarColors.h"
#include "UIXGlobalData.h"
#include "UIXPopupWindow.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test gives the 2007 manager's style members distinct colours, calls one of its methods
// directly and reads the result back from the filled structure, the returned colour or the pixels
// of an off-screen canvas. Where the 2007 look hands over to the 2003 look, the expected value
// comes from a separate 2003 manager instead of a constant. The tests change the manager's members
// freely, since the framework builds a new fixture for each one. The global colour depth is set to
// 32 for the fixture's lifetime.
class Popups2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set by hand, with no style loaded in the fixture. Tests that need the unstyled answers
        // clear it again and leave the colours in place.
        vm.m_bLoaded = TRUE;
        vm.m_clrCaptionBarGradientDark = RGB(1, 1, 1);
        vm.m_clrCaptionBarText = RGB(2, 2, 2);
        vm.m_clrHighlightGradientDark = RGB(3, 3, 3);
        vm.m_clrOutlookPageTextHighlighted = RGB(4, 4, 4);
        vm.m_clrToolBarTextDisabled = RGB(7, 7, 7);
        vm.m_clrToolBarBottomLine = RGB(8, 8, 8);
        // CreateSolidBrush attaches a new handle, and MFC asserts if the object still holds one,
        // so any earlier brush goes first.
        vm.m_brDlgBackground.DeleteObject();
        vm.m_brDlgBackground.CreateSolidBrush(RGB(5, 5, 5));
    }

    CUIXVisualManager2007 vm;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

UIX_CALENDAR_COLORS Sentinels()
{
    UIX_CALENDAR_COLORS colors;
    // Walks the structure as an array, so it relies on nine COLORREF members lying side by side
    // from clrCaption on. They get RGB(100, 0, 0) to RGB(108, 0, 0), so an entry that a call
    // leaves alone can be recognised.
    COLORREF* p = &colors.clrCaption;
    for (int i = 0; i < 9; i++)
        p[i] = RGB(100 + i, 0, 0);
    return colors;
}

} // namespace

TEST_F(Popups2007, ToolTipParamsFromTheStyleOnly)
{
    UIX_TOOLTIP_PARAMS params;
    // Differs from the style's fill below, so the comparison passes only if the call overwrites
    // it.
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
    // Starts from the same sentinels as the 2007 call, so entries that neither look writes still
    // compare equal.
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
    colors = Sentinels();
    vm.GetCalendarColors(&calendar, colors);
    // The background is the colour of the dialog brush, not a colour member of the manager.
    EXPECT_EQ(RGB(5, 5, 5), colors.clrBackground);
    EXPECT_EQ(RGB(7, 7, 7), colors.clrInactiveText);
    EXPECT_EQ(RGB(8, 8, 8), colors.clrLine);
    EXPECT_EQ(RGB(2, 2, 2), colors.clrCaptionText);

    // Only the plain text colour depends on the mode once the calendar is disabled; the caption
    // and selected texts turn grey in both rows.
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
        // Refilled for each row so that no colour from the previous call can satisfy a check.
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

TEST_F(Popups2007, MdiClientEraseNeedsTheStyleBrush)
{
    Canvas canvas(20, 20, kCanvas);
    vm.m_brMainClientArea.DeleteObject();
    EXPECT_FALSE(vm.OnFillPopupWindowBackground(&canvas.dc, CRect(0, 0, 20, 20)));
    EXPECT_EQ(kCanvas, canvas.At(10, 10));
    vm.m_brMainClientArea.CreateSolidBrush(RGB(11, 22, 33));
    EXPECT_TRUE(vm.OnFillPopupWindowBackground(&canvas.dc, CRect(0, 0, 20, 20)));
    EXPECT_EQ(RGB(11, 22, 33), canvas.At(10, 10));
    vm.m_bLoaded = FALSE;
    // The call before painted the canvas, so it is reset. The brush still exists, which leaves the
    // loaded flag as the only reason to refuse.
    canvas.dc.FillSolidRect(0, 0, 20, 20, kCanvas);
    EXPECT_FALSE(vm.OnFillPopupWindowBackground(&canvas.dc, CRect(0, 0, 20, 20)));
    EXPECT_EQ(kCanvas, canvas.At(10, 10));
}

TEST_F(Popups2007, PopupWindowClientAndCaption)
{
    vm.m_clrPopupGradientLight = RGB(250, 250, 200);
    vm.m_clrPopupGradientDark = RGB(150, 150, 100);
    vm.m_clrOutlookCaptionTextNormal = RGB(12, 34, 56);
    Canvas client(20, 40, kCanvas);
    // Red falls by 100 over 40 rows, about 2.5 a row, so a tolerance of 8 allows for rounding at
    // the end rows.
    vm.OnFillPopupWindowClient(&client.dc, CRect(0, 0, 20, 40));
    // Light at the top, dark at the bottom.
    EXPECT_LT(std::abs(GetRValue(client.At(10, 0)) - 250), 8);
    EXPECT_LT(std::abs(GetRValue(client.At(10, 39)) - 150), 8);

    CUIXPopupWindow small;
    small.smallCaption = TRUE;
    small.regularCaption = FALSE;
    CUIXPopupWindow regular;
    // Both flags are set, so this window shows that the regular caption wins over the small one.
    regular.smallCaption = TRUE;
    regular.regularCaption = TRUE;
    // A regular caption is the 2003 look's.
    CUIXVisualManager2003 look2003Caption;
    Canvas canvas2003(40, 16, kCanvas);
    // Must be drawn before the table is built, because the second row takes its expected fill from
    // the centre pixel.
    look2003Caption.OnDrawPopupWindowCaption(&canvas2003.dc, CRect(0, 0, 40, 16), &regular);
    const struct {
        const char* name;
        CUIXPopupWindow* wnd;
        COLORREF fill;
    } cases[] = {
        {"small caption: a flat light strip", &small, RGB(250, 250, 200)},
        {"regular caption: the 2003 look's", &regular, canvas2003.At(20, 8)},
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 16, kCanvas);
        // The text colour is the style's in both rows, even where the strip matches the 2003 look.
        EXPECT_EQ(RGB(12, 34, 56), vm.OnDrawPopupWindowCaption(&canvas.dc, CRect(0, 0, 40, 16), c.wnd)) << c.name;
        EXPECT_EQ(c.fill, canvas.At(20, 8)) << c.name;
    }
    EXPECT_EQ(RGB(12, 34, 56), vm.GetPopupWindowCaptionTextColor(&small, FALSE));
    vm.m_bLoaded = FALSE;
    CUIXVisualManager2003 look2003;
    EXPECT_EQ(look2003.GetPopupWindowCaptionTextColor(&small, FALSE), vm.GetPopupWindowCaptionTextColor(&small, FALSE));
}
