// The month calendar under the mouse, in a window in front: clicks and drags over days and week rows as real
// messages through the message loop (Ctrl held by SendInput, as the calendar reads the asynchronous key state
// for its drag preview), the scroll arrows' auto-repeat stepped by WM_TIMER 1, the month picker and the Today
// button under the real mouse, the week-row cursor, and a calendar bar that turns clicks into its command.
// With UIX_SCREENSHOT_DIR set, pictures of the calendars are written there.
#include "UIXCalendarBar.h"
#include "UIXCalendarMenuButton.h"
#include "UIXRegisteredMessages.h"

#include "dates_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace calendar_mouse_test {

static CWinApp s_calendarMouseApp(_T("CalendarMouseTests"));
DECLARE_TEST_APPLICATION(s_calendarMouseApp);

namespace {

const UINT kCalendarId = 300;
const UINT kBarCommand = 500;

class CalendarMouse : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 300), &host, kCalendarId));
        calendar.SetWindowPos(NULL, 0, 0, calendar.monthWidth + 10, calendar.monthHeight + 3,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowMonth(calendar, 2026, 1);
        host.SetForegroundWindow();
        Pump(30);
        host.Clear();
    }
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }

    // A mouse message through the message loop, at a client point of the calendar.
    void Mouse(UINT message, UINT nFlags, CPoint point)
    {
        PostAndPump(&calendar, message, nFlags, MAKELPARAM(point.x, point.y));
    }
    CPoint At(int nDay) { return DayRect(calendar, Day(2026, 1, nDay)).CenterPoint(); }
    void Drag(int nFrom, int nTo, UINT nFlags = 0)
    {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON | nFlags, At(nFrom));
        Mouse(WM_MOUSEMOVE, MK_LBUTTON | nFlags, At(nTo));
        Mouse(WM_LBUTTONUP, nFlags, At(nTo));
    }
    void Click(int nDay, UINT nFlags = 0) { Drag(nDay, nDay, nFlags); }
    std::vector<int> SelectedJanuaryDays() const
    {
        std::vector<int> days;
        for (DATE day : calendar.selectedDays) {
            const COleDateTime date(day);
            days.push_back(date.GetMonth() == 1 ? date.GetDay() : -date.GetDay());
        }
        return days;
    }
    CPoint ToScreen(CPoint point)
    {
        calendar.ClientToScreen(&point);
        return point;
    }

    CDatesHost host;
    CUIXCalendar calendar;
};

std::vector<int> Days(int nFirst, int nLast)
{
    std::vector<int> days;
    for (int nDay = nFirst; nDay <= nLast; nDay++)
        days.push_back(nDay);
    return days;
}

TEST_F(CalendarMouse, AClickSelectsTheDayAndTellsTheOwnerOnce)
{
    Click(15);
    EXPECT_EQ(Day(2026, 1, 15), calendar.GetDate());
    ASSERT_EQ(1u, host.selectionChanges.size());
    EXPECT_EQ(calendar.m_hWnd, host.selectionChanges[0]);
    EXPECT_EQ(&calendar, CWnd::GetFocus());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    // A click on a day of the previous month scrolls back and selects it.
    host.Clear();
    const CRect rectFirst = DayRect(calendar, Day(2026, 1, 1));
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, rectFirst.CenterPoint() - CSize(calendar.cellWidth, 0));
    Mouse(WM_LBUTTONUP, 0, rectFirst.CenterPoint() - CSize(calendar.cellWidth, 0));
    EXPECT_EQ(Day(2025, 12, 31), calendar.GetDate());
    EXPECT_EQ(12, calendar.firstMonth);
    EXPECT_FALSE(host.selectionChanges.empty());
}

TEST_F(CalendarMouse, DraggingOverDaysWithWholeWeeksSelectsTheirWeeks)
{
    calendar.EnableMultipleSelection(TRUE, -1, TRUE);
    Drag(5, 20);
    // The 5th is a Monday (its week starts on the 4th), the 20th a Tuesday (its week ends on the 24th).
    EXPECT_EQ(Days(4, 24), SelectedJanuaryDays());
    ASSERT_EQ(1u, host.selectionChanges.size());
    // A range within a week stays as dragged; without Ctrl the old selection goes first.
    host.Clear();
    Drag(27, 29);
    EXPECT_EQ(Days(27, 29), SelectedJanuaryDays());
    EXPECT_EQ(1u, host.selectionChanges.size());
    // Without whole weeks a long range stays as dragged too.
    calendar.EnableMultipleSelection(TRUE, -1, FALSE);
    Drag(5, 20);
    EXPECT_EQ(Days(5, 20), SelectedJanuaryDays());
}

TEST_F(CalendarMouse, CtrlDragRemovesSelectedDaysAndCtrlClickTogglesOne)
{
    TestColors testColors;
    ScopedCalendarManager manager;
    calendar.EnableMultipleSelection(TRUE, -1, TRUE);
    Drag(5, 20);
    ASSERT_EQ(Days(4, 24), SelectedJanuaryDays());
    {
        ScopedKey ctrl(VK_CONTROL);
        // During the drag the preview shows the days under it as they will be: selected ones cleared.
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, At(10));
        Mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, At(12));
        Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
        PrintClient(&calendar, canvas);
        const CRect rect11 = DayRect(calendar, Day(2026, 1, 11)) - CPoint(1, 0);
        const CRect rect13 = DayRect(calendar, Day(2026, 1, 13)) - CPoint(1, 0);
        EXPECT_EQ(kCalendarBack, canvas.At(rect11.left, rect11.top + 1));
        EXPECT_EQ(kSelected, canvas.At(rect13.left, rect13.top + 1));
        Mouse(WM_LBUTTONUP, MK_CONTROL, At(12));
        std::vector<int> expected = Days(4, 9);
        for (int nDay : Days(13, 24))
            expected.push_back(nDay);
        EXPECT_EQ(expected, SelectedJanuaryDays());

        // Ctrl-click: a selected day goes, another one comes.
        Click(20, MK_CONTROL);
        EXPECT_FALSE(calendar.IsDateSelected(Day(2026, 1, 20)));
        Click(28, MK_CONTROL);
        EXPECT_TRUE(calendar.IsDateSelected(Day(2026, 1, 28)));
        EXPECT_TRUE(calendar.IsDateSelected(Day(2026, 1, 4)));
    }
    // A click without Ctrl starts again.
    Click(2);
    EXPECT_EQ(Days(2, 2), SelectedJanuaryDays());
}

TEST_F(CalendarMouse, DraggingOverWeekNumbersSelectsWholeRows)
{
    calendar.EnableMultipleSelection(TRUE);
    calendar.SetShowWeekNumbers(TRUE);
    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    auto rowPoint = [&](int nRow, BOOL bNumbers) {
        const int y = rectMonth.top + 2 * calendar.rowHeight + 2 * calendar.marginY + nRow * calendar.rowHeight +
                      calendar.rowHeight / 2;
        return CPoint(bNumbers ? rectMonth.left + calendar.leftIndent / 2 : rectMonth.left + calendar.leftIndent + 5, y);
    };
    calendar.SetDate(Day(2026, 1, 30));
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, rowPoint(1, TRUE));
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, rowPoint(3, FALSE));
    Mouse(WM_LBUTTONUP, 0, rowPoint(3, FALSE));
    EXPECT_EQ(Days(4, 24), SelectedJanuaryDays());
    // With Ctrl the rows are added to what is selected.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, rowPoint(4, TRUE));
    Mouse(WM_LBUTTONUP, MK_CONTROL, rowPoint(4, TRUE));
    EXPECT_EQ(Days(4, 31), SelectedJanuaryDays());

    // Over the week numbers the pointer is the week-row cursor; over the days it is not.
    RealMouseAt(ToScreen(rowPoint(2, TRUE)));
    calendar.SendMessage(WM_SETCURSOR, (WPARAM)calendar.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(CUIXCalendar::GetWeekRowCursor(), ::GetCursor());
    RealMouseAt(ToScreen(rowPoint(2, FALSE)));
    calendar.SendMessage(WM_SETCURSOR, (WPARAM)calendar.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(CUIXCalendar::GetWeekRowCursor(), ::GetCursor());
    SaveWindowPicture(&calendar, _T("calendar_week_rows"), CRect(4, 4, 4, 4));
}

TEST_F(CalendarMouse, ArrowsRepeatSlowlyThenFastAndPauseOffTheArrow)
{
    const CPoint ptArrow = calendar.nextArrowRect.CenterPoint();
    RealMouseAt(ToScreen(ptArrow));
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, ptArrow);
    EXPECT_EQ(2, calendar.firstMonth); // one month at once
    EXPECT_TRUE(calendar.arrowSlowPhase);
    // The test gives the ticks itself: the window's own timer must not add any meanwhile.
    calendar.KillTimer(CUIXCalendar::kArrowTimer);
    auto tick = [&] { calendar.SendMessage(WM_TIMER, CUIXCalendar::kArrowTimer); };
    for (int i = 0; i < 10; i++)
        tick();
    EXPECT_EQ(12, calendar.firstMonth);
    EXPECT_TRUE(calendar.arrowSlowPhase);
    EXPECT_EQ(10, calendar.arrowRepeatCount);
    tick(); // the eleventh slow tick ends the slow phase
    calendar.KillTimer(CUIXCalendar::kArrowTimer);
    EXPECT_EQ(1, calendar.firstMonth);
    EXPECT_EQ(2027, calendar.firstYear);
    EXPECT_FALSE(calendar.arrowSlowPhase);
    tick();
    EXPECT_EQ(2, calendar.firstMonth);
    // Off the arrow the ticks do nothing; back on it they scroll again.
    RealMouseAt(ToScreen(DayRect(calendar, Day(2027, 2, 15)).CenterPoint()));
    tick();
    tick();
    EXPECT_EQ(2, calendar.firstMonth);
    RealMouseAt(ToScreen(ptArrow));
    tick();
    EXPECT_EQ(3, calendar.firstMonth);
    Mouse(WM_LBUTTONUP, 0, ptArrow);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    // Quick clicks scroll once each: the second press of a double click too.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, ptArrow);
    Mouse(WM_LBUTTONUP, 0, ptArrow);
    Mouse(WM_LBUTTONDBLCLK, MK_LBUTTON, ptArrow);
    Mouse(WM_LBUTTONUP, 0, ptArrow);
    EXPECT_EQ(5, calendar.firstMonth);
    ShowMonth(calendar, 2027, 3);

    // The window's timer runs while the button is held on the arrow, and stops at the release.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, ptArrow);
    EXPECT_EQ(4, calendar.firstMonth);
    EXPECT_TRUE(PumpUntil([&] { return calendar.firstMonth > 4; }));
    Mouse(WM_LBUTTONUP, 0, ptArrow);
    EXPECT_FALSE(calendar.KillTimer(CUIXCalendar::kArrowTimer)) << "the repeat outlived the release";

    // The previous-month arrow, and cancel mode ending the repeat.
    ShowMonth(calendar, 2026, 6);
    const CPoint ptPrev = calendar.prevArrowRect.CenterPoint();
    RealMouseAt(ToScreen(ptPrev));
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, ptPrev);
    EXPECT_EQ(5, calendar.firstMonth);
    calendar.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    EXPECT_FALSE(calendar.KillTimer(CUIXCalendar::kArrowTimer)) << "the repeat outlived cancel mode";
    EXPECT_EQ(5, calendar.firstMonth);
}

TEST_F(CalendarMouse, TheMonthPickerPutsThePickedMonthInTheClickedPanel)
{
    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    const CPoint ptTitle(rectMonth.CenterPoint().x, rectMonth.top + calendar.rowHeight / 2);
    RealMouseAt(ToScreen(ptTitle));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_NE(nullptr, calendar.monthPickerWnd);
    CWnd* pPicker = CWnd::FromHandle(calendar.monthPickerWnd);
    CRect rectPicker;
    pPicker->GetWindowRect(rectPicker);
    // Seven rows centred on the title, October 2025 at the top: the middle row is the shown month.
    EXPECT_TRUE(rectPicker.PtInRect(ToScreen(ptTitle)));
    SaveWindowPicture(&host, _T("calendar_month_picker"));
    const int nRowHeight = (rectPicker.Height() - 2) / 7;
    RealMouseAt(CPoint(rectPicker.CenterPoint().x, rectPicker.top + 1 + 5 * nRowHeight + nRowHeight / 2));
    const HWND hPicker = pPicker->GetSafeHwnd();
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    Pump(30);
    EXPECT_EQ(nullptr, calendar.monthPickerWnd);
    EXPECT_FALSE(::IsWindow(hPicker));
    EXPECT_EQ(3, calendar.firstMonth);
    EXPECT_EQ(2026, calendar.firstYear);

    // Released on the middle row: nothing changes. Cancel mode closes it too.
    RealMouseAt(ToScreen(ptTitle));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_NE(nullptr, calendar.monthPickerWnd);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(nullptr, calendar.monthPickerWnd);
    EXPECT_EQ(3, calendar.firstMonth);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_NE(nullptr, calendar.monthPickerWnd);
    ::SendMessage(calendar.monthPickerWnd, WM_CANCELMODE, 0, 0);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(nullptr, calendar.monthPickerWnd);
    EXPECT_EQ(3, calendar.firstMonth);
}

TEST_F(CalendarMouse, TodayShowsTheCurrentMonthAndKeepsTheSelection)
{
    calendar.SetShowTodayButton(TRUE);
    calendar.SetWindowPos(NULL, 0, 0, calendar.monthWidth + 10, calendar.monthHeight + 40,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    calendar.SetDate(Day(now.GetYear() - 3, 2, 10));
    host.Clear();
    CRect rectButton;
    calendar.todayButton.GetWindowRect(rectButton);
    RealClick(rectButton.CenterPoint());
    // The click comes through the system's input queue: on a busy machine it may take a while to arrive.
    EXPECT_TRUE(PumpUntil([&] { return calendar.firstMonth == now.GetMonth() && calendar.firstYear == now.GetYear(); }));
    EXPECT_EQ(now.GetMonth(), calendar.firstMonth);
    EXPECT_EQ(now.GetYear(), calendar.firstYear);
    EXPECT_EQ(Day(now.GetYear() - 3, 2, 10), calendar.GetDate());
    EXPECT_TRUE(host.selectionChanges.empty());
    SaveWindowPicture(&calendar, _T("calendar_today"), CRect(4, 4, 4, 4));

    // The button follows the calendar's enabled state.
    calendar.EnableWindow(FALSE);
    EXPECT_FALSE(calendar.todayButton.IsWindowEnabled());
    calendar.EnableWindow(TRUE);
    EXPECT_TRUE(calendar.todayButton.IsWindowEnabled());
}

class CalendarBarMouse : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bar.CreateControl(&host, CRect(10, 10, 300, 250), kBarCommand));
        ShowMonth(bar.calendar, 2026, 1);
        host.SetForegroundWindow();
        Pump(30);
        host.Clear();
    }
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }
    void ClickAt(CPoint point)
    {
        PostAndPump(&bar.calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        PostAndPump(&bar.calendar, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    CDatesHost host;
    CUIXCalendarBar bar;
};

TEST_F(CalendarBarMouse, AClickedDayBecomesTheBarsCommandAndChangesAreReportedByTheBar)
{
    EXPECT_TRUE(bar.calendar.showWeekNumbers);
    EXPECT_FALSE(bar.calendar.multipleSelection);
    EXPECT_EQ((DWORD)WS_BORDER, bar.calendar.GetStyle() & WS_BORDER);
    ClickAt(DayRect(bar.calendar, Day(2026, 1, 21)).CenterPoint());
    EXPECT_EQ(1, host.Count(kBarCommand));
    COleDateTime dateRecorded;
    ASSERT_TRUE(CUIXCalendarMenuButton::LookupCommandDate(kBarCommand, dateRecorded));
    EXPECT_EQ(Day(2026, 1, 21), dateRecorded);
    ASSERT_EQ(1u, host.selectionChanges.size());
    EXPECT_EQ(bar.m_hWnd, host.selectionChanges[0]);

    // A day of the next month scrolls and selects, but is no command.
    host.Clear();
    CRect cells[CUIXCalendar::kDayCells];
    int nLead = 0, nPrev = 0;
    bar.calendar.GetDayCells(0, cells, nLead, nPrev);
    ClickAt(cells[41].CenterPoint());
    EXPECT_EQ(Day(2026, 2, 7), bar.calendar.GetDate());
    EXPECT_EQ(2, bar.calendar.firstMonth);
    EXPECT_EQ(0, host.Count(kBarCommand));
    EXPECT_FALSE(host.selectionChanges.empty());
    SaveWindowPicture(&bar, _T("calendar_bar"), CRect(2, 2, 2, 2));

    // The bar of a popup reports no selection change and stretches its month.
    CUIXCalendarBar popupBar(Day(2026, 5, 8), kBarCommand + 1);
    EXPECT_FALSE(popupBar.standalone);
    EXPECT_EQ(Day(2026, 5, 8), popupBar.calendar.GetDate());
    const size_t nChanges = host.selectionChanges.size();
    popupBar.OnSelectionChanged();
    EXPECT_EQ(nChanges, host.selectionChanges.size());
}

} // namespace

} // namespace calendar_mouse_test
