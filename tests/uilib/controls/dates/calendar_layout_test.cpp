// The month calendar under Wine without user input: month rectangles of one and of two by two months, the
// leading columns for both first days of the week, adjacent-month days only in the first and last months, a
// minimum that blanks the days before it, hit tests on cells, week rows and captions, first-row week numbers,
// the selection operations (range refusal, the sole date, the bare-day maximum, the selection following the
// months), the wheel and the Today button's place, the resources, and the painting through WM_PRINTCLIENT in the
// visual manager's colours and the defaults.
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"

#include "dates_testing.h"
#include "recording_dc.h"
#include "uilib_res.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// Constructed during static initialisation, so the MFC application object exists before a test
// creates its first window.
static CWinApp s_calendarLayoutApp(_T("CalendarLayoutTests"));
DECLARE_TEST_APPLICATION(s_calendarLayoutApp);

namespace {

const UINT kCalendarId = 300;

// Each test starts from a calendar showing January 2026, with the host's record of notifications
// empty. The helpers resize it to a known grid of months and translate between cell indices and
// dates. Cells are numbered row by row, seven to a row, from 0 to 41.
class CalendarLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, kCalendarId));
        ShowMonth(calendar, 2026, 1);
        // Creation and ShowMonth may already have notified the host; clearing last lets a test
        // count just what it causes itself.
        host.Clear();
    }
    // SetWindowPos sends its size messages before it returns, and the tests read the layout fields
    // straight afterwards without pumping messages.
    void Resize(int cx, int cy)
    {
        calendar.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // One month and a little room around it.
    void ResizeToOneMonth() { Resize(calendar.monthWidth + 10, calendar.monthHeight + 3); }
    // The spare 10 and 5 pixels are far less than another month, so the grid stays at two by two.
    void ResizeToFourMonths() { Resize(2 * calendar.monthWidth + 10, 2 * calendar.monthHeight + 5); }
    // Goes from a cell index to a date by hit-testing the middle of the cell's rectangle, so
    // GetDayCells and HitTestDay are checked against each other. The tests expect pSide to come
    // back as -1 for a day of the month before, 0 for the month's own and 1 for the month after.
    COleDateTime HitAtCell(int nMonth, int nCell, int* pSide)
    {
        CRect cells[CUIXCalendar::kDayCells];
        int nLead = 0, nPrev = 0;
        EXPECT_TRUE(calendar.GetDayCells(nMonth, cells, nLead, nPrev));
        EXPECT_FALSE(cells[nCell].IsRectEmpty()) << "month " << nMonth << " cell " << nCell;
        return calendar.HitTestDay(cells[nCell].CenterPoint(), pSide);
    }
    // Collects the indices in ascending order, so the result can be compared directly with a
    // Range.
    std::vector<int> EmptyCells(int nMonth)
    {
        CRect cells[CUIXCalendar::kDayCells];
        int nLead = 0, nPrev = 0;
        calendar.GetDayCells(nMonth, cells, nLead, nPrev);
        std::vector<int> empty;
        for (int k = 0; k < CUIXCalendar::kDayCells; k++)
            if (cells[k].IsRectEmpty())
                empty.push_back(k);
        return empty;
    }

    // Away from the windows of the programs that use the real mouse.
    CDatesHost host{CRect(700, 560, 1270, 1010)};
    // Declared after the host so that it is destroyed first, while its parent window still exists.
    CCountingCalendar calendar;
};

// Both ends are included: Range(0, 2) gives 0, 1, 2. A last value below the first gives an empty
// list.
std::vector<int> Range(int nFirst, int nLast)
{
    std::vector<int> values;
    for (int i = nFirst; i <= nLast; i++)
        values.push_back(i);
    return values;
}

TEST_F(CalendarLayout, MonthBlocksAreCentredInColumnsAndRows)
{
    const int mw = calendar.monthWidth, mh = calendar.monthHeight;
    // Seven day columns must leave width over for the left indent, and eight rows are the title,
    // the day names and six weeks.
    ASSERT_GT(mw, 7 * calendar.cellWidth);
    ASSERT_GT(mh, 8 * calendar.rowHeight);
    // The spare room is varied on purpose: 11 pixels cannot be halved evenly, and 40 pixels of
    // extra height are too few for a second row of months.
    struct Case { int cx, cy, columns, count; } cases[] = {
        {mw + 10, mh + 3, 1, 1},
        {2 * mw + 10, 2 * mh + 5, 2, 4},
        {2 * mw + 11, mh + 40, 2, 2},
        {mw - 20, mh - 20, 1, 1}, // too small: still one month, from the left edge
    };
    for (const Case& c : cases) {
        Resize(c.cx, c.cy);
        EXPECT_EQ(c.columns, calendar.columns) << c.cx;
        ASSERT_EQ(c.count, calendar.monthCount) << c.cx;
        // Half of the spare width goes to the left, rounded down: 10 spare pixels give 5, and so
        // do 11. For the window 20 pixels too narrow the half is -10, which the maximum lifts to
        // 0.
        const int x0 = std::max(0, (c.cx - c.columns * mw) / 2);
        for (int i = 0; i < c.count; i++) {
            CRect rect;
            EXPECT_TRUE(calendar.GetMonthRect(i, rect));
            // Months run along a row before the next row starts: with two columns, month 3 is in
            // column 1 of row 1. Spare height is not shared out; the first row starts at 0.
            const CPoint ptExpected(x0 + (i % c.columns) * mw, (i / c.columns) * mh);
            EXPECT_EQ(ptExpected, rect.TopLeft()) << c.cx << " month " << i;
            EXPECT_EQ(CSize(mw, mh), rect.Size());
        }
        CRect rect;
        // The index one past the last month is refused, and the caller's rectangle is emptied
        // rather than left as it was.
        EXPECT_FALSE(calendar.GetMonthRect(c.count, rect));
        EXPECT_TRUE(rect.IsRectEmpty());
    }
    // The shown range runs from the first month's 1st to the last month's end.
    ResizeToFourMonths();
    EXPECT_EQ(Day(2026, 1, 1), calendar.firstShownDate);
    // The end of the range is the last second of 30 April, so a time during that day still lies
    // inside it.
    EXPECT_EQ(Day(2026, 4, 30, 23, 59, 59), calendar.lastShownDate);
    // Indices count from January at 0, so March is 2; May is past the fourth month and gives -1.
    EXPECT_EQ(2, calendar.FindMonthIndex(2026, 3));
    EXPECT_EQ(-1, calendar.FindMonthIndex(2026, 5));
    EXPECT_EQ(Day(2026, 3, 1), calendar.GetMonthFirstDate(2));
}

TEST_F(CalendarLayout, LeadingColumnsFollowTheFirstDayOfTheWeek)
{
    ResizeToOneMonth();
    // With Sunday as 0, the lead is (weekday of the 1st - first day + 7) % 7. Thursday 1 January
    // 2026 gives 4 from Sunday and 3 from Monday; Sunday 1 September 2024 gives 6 when the week
    // starts on Monday.
    struct Case { int year, month, firstDay, lead; LPCTSTR firstName; } cases[] = {
        {2024, 9, 0, 0, _T("S")}, // 1 September 2024 is a Sunday
        {2024, 9, 1, 6, _T("M")},
        {2021, 2, 0, 1, _T("S")}, // 1 February 2021 is a Monday
        {2021, 2, 1, 0, _T("M")},
        {2026, 1, 0, 4, _T("S")}, // 1 January 2026 is a Thursday
        {2026, 1, 1, 3, _T("M")},
    };
    for (const Case& c : cases) {
        calendar.SetFirstDayOfWeek(c.firstDay);
        ShowMonth(calendar, c.year, c.month);
        CRect cells[CUIXCalendar::kDayCells];
        // The lead starts at -1, a value no month can have, so an output left unset cannot pass
        // for a lead of 0.
        int nLead = -1, nPrev = 0;
        ASSERT_TRUE(calendar.GetDayCells(0, cells, nLead, nPrev));
        EXPECT_EQ(c.lead, nLead) << c.year << "-" << c.month << " first day " << c.firstDay;
        CRect rectMonth;
        calendar.GetMonthRect(0, rectMonth);
        // Checks the same lead in pixels: the 1st lies that many cell widths to the right of the
        // indent.
        EXPECT_EQ(rectMonth.left + calendar.leftIndent + c.lead * calendar.cellWidth, DayRect(calendar, Day(c.year, c.month, 1)).left);
        EXPECT_EQ(c.firstName, calendar.dayNames[0]);
    }
    calendar.SetFirstDayOfWeek(1);
    // The names have to turn with the first day of the week, so Sunday's S moves from the first
    // place to the last.
    const LPCTSTR kMondayFirst[] = {_T("M"), _T("T"), _T("W"), _T("T"), _T("F"), _T("S"), _T("S")};
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(kMondayFirst[i], calendar.dayNames[i]);
}

TEST_F(CalendarLayout, AdjacentMonthDaysShowOnlyInTheFirstAndLastMonths)
{
    ResizeToFourMonths(); // January to April 2026
    ASSERT_EQ(4, calendar.monthCount);
    int nSide = 0;
    // January starts on a Thursday: its four leading cells are the end of December 2025.
    EXPECT_EQ(Day(2025, 12, 28), HitAtCell(0, 0, &nSide));
    EXPECT_EQ(-1, nSide);
    EXPECT_EQ(Day(2025, 12, 31), HitAtCell(0, 3, &nSide));
    // Four leading cells and 31 days fill cells 0 to 34, which leaves 35 to 41.
    EXPECT_EQ(Range(35, 41), EmptyCells(0)); // but nothing after its 31st
    // February and March start on Sundays and show only their own days.
    EXPECT_EQ(Range(28, 41), EmptyCells(1));
    EXPECT_EQ(Range(31, 41), EmptyCells(2));
    // April (from a Wednesday, 30 days) is the last month: May's days fill its remaining cells.
    EXPECT_EQ(Range(0, 2), EmptyCells(3));
    // April's three leading cells put its 30 days in cells 3 to 32, so cell 33 is 1 May, and cell
    // 17 is day 17 - 3 + 1 = 15.
    EXPECT_EQ(Day(2026, 5, 1), HitAtCell(3, 33, &nSide));
    EXPECT_EQ(1, nSide);
    EXPECT_EQ(Day(2026, 4, 15), HitAtCell(3, 17, &nSide));
    EXPECT_EQ(0, nSide);

    // A 28-day February from the first column leaves two whole rows of March in the last month.
    ResizeToOneMonth();
    ShowMonth(calendar, 2026, 2);
    EXPECT_TRUE(EmptyCells(0).empty());
    // February's 28 days take cells 0 to 27; cell 28 is 1 March, so cell 41 is the 14th.
    EXPECT_EQ(Day(2026, 3, 14), HitAtCell(0, 41, &nSide));
    EXPECT_EQ(1, nSide);
    CRect cells[CUIXCalendar::kDayCells];
    int nLead = 0, nPrev = 0;
    calendar.GetDayCells(0, cells, nLead, nPrev);
    EXPECT_EQ(31, nPrev); // January's length, for the leading days of the first month
}

TEST_F(CalendarLayout, MinimumOnTheTenthBlanksTheDaysBeforeItAndStopsScrolling)
{
    ResizeToOneMonth();
    calendar.SetMinDate(Day(2026, 3, 10));
    ShowMonth(calendar, 2026, 3); // from a Sunday
    // 1 March is in cell 0, so the nine days before the minimum are cells 0 to 8 and the 10th is
    // cell 9.
    EXPECT_EQ(Range(0, 8), EmptyCells(0));
    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    // The 10th keeps its place in the usual seven columns (a Tuesday, the third column of its second row).
    const CRect rect10 = DayRect(calendar, Day(2026, 3, 10));
    EXPECT_EQ(rectMonth.left + calendar.leftIndent + 2 * calendar.cellWidth, rect10.left);
    // The bound itself can be selected; the day before it cannot.
    EXPECT_FALSE(calendar.SelectDate(Day(2026, 3, 9)));
    EXPECT_TRUE(calendar.SelectDate(Day(2026, 3, 10)));

    // The minimum's month is already the first one shown, so the step back must leave both month
    // and year alone.
    calendar.ScrollPrevMonth();
    EXPECT_EQ(3, calendar.firstMonth);
    EXPECT_EQ(2026, calendar.firstYear);
    // A month before the minimum shows no day at all.
    ShowMonth(calendar, 2026, 2);
    EXPECT_EQ(Range(0, 41), EmptyCells(0));
    // From January of the minimum's year the step back stops at the minimum's month.
    calendar.SetMinDate(Day(2025, 11, 10));
    ShowMonth(calendar, 2026, 1);
    calendar.ScrollPrevMonth();
    EXPECT_EQ(12, calendar.firstMonth);
    EXPECT_EQ(2025, calendar.firstYear);
    // The first of these two steps reaches November and the second must do nothing, since October
    // lies wholly before the minimum.
    calendar.ScrollPrevMonth();
    calendar.ScrollPrevMonth();
    EXPECT_EQ(11, calendar.firstMonth);
    // The same check at the other end: one step reaches February, the maximum's month, and the
    // second is refused.
    calendar.SetMaxDate(Day(2026, 2, 15, 12));
    ShowMonth(calendar, 2026, 1);
    calendar.ScrollNextMonth();
    calendar.ScrollNextMonth();
    EXPECT_EQ(2, calendar.firstMonth);
}

TEST_F(CalendarLayout, HitTestsOnCellsWeekRowsAndCaptions)
{
    ResizeToOneMonth();
    calendar.EnableMultipleSelection(TRUE);
    calendar.SetShowWeekNumbers(TRUE);
    const int nDays[] = {1, 15, 31};
    for (int nDay : nDays) {
        const CRect rectCell = DayRect(calendar, Day(2026, 1, nDay));
        // The side starts at 5, which is none of its results, so the check for 0 proves that the
        // hit test wrote it.
        int nSide = 5;
        CRect rectHit;
        EXPECT_EQ(Day(2026, 1, nDay), calendar.HitTestDay(rectCell.CenterPoint(), &nSide, &rectHit));
        EXPECT_EQ(0, nSide);
        EXPECT_EQ(rectCell, rectHit);
        EXPECT_EQ(Day(2026, 1, nDay), calendar.HitTestDayInMonth(rectCell.CenterPoint()));
    }
    int nSide = 0;
    // The cell left of the 1st holds 31 December. HitTestDay would report it with side -1, but
    // HitTestDayInMonth accepts only the month's own days and gives the zero date.
    EXPECT_TRUE(CUIXCalendar::IsZeroDate(calendar.HitTestDayInMonth(
        DayRect(calendar, Day(2026, 1, 1)).CenterPoint() - CSize(calendar.cellWidth, 0))));
    // The month block starts 5 pixels in, half of the 10 spare ones, so this point is beside the
    // month and hits no day.
    EXPECT_TRUE(CUIXCalendar::IsZeroDate(calendar.HitTestDay(CPoint(2, 2), &nSide)));

    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    // The weeks start below the title row, the row of day names and two margins; the separator
    // line lies between those margins.
    const int nRowsTop = rectMonth.top + 2 * calendar.rowHeight + 2 * calendar.marginY;
    // A row answers with its first day even if that belongs to the month before, as 28 December
    // does in row 0. January ends in cell 34, the last of row 4, so row 5 holds February days
    // alone and gives the zero date.
    struct Row { int row; COleDateTime weekStart; } rows[] = {
        {0, Day(2025, 12, 28)}, {1, Day(2026, 1, 4)}, {4, Day(2026, 1, 25)}, {5, COleDateTime()}};
    for (const Row& r : rows) {
        const int y = nRowsTop + r.row * calendar.rowHeight + calendar.rowHeight / 2;
        // One point is in the strip of week numbers left of the days, the other among the day
        // cells at the same height.
        const CPoint ptNumber(rectMonth.left + calendar.leftIndent / 2, y);
        const CPoint ptDays(rectMonth.left + calendar.leftIndent + 3 * calendar.cellWidth, y);
        EXPECT_EQ(r.weekStart, calendar.HitTestWeekRow(ptNumber, TRUE)) << "row " << r.row;
        EXPECT_EQ(r.weekStart, calendar.HitTestWeekRow(ptDays, FALSE)) << "row " << r.row;
        // With TRUE only the strip of numbers counts, so a point over the days misses; with FALSE,
        // above, the days hit as well.
        EXPECT_TRUE(CUIXCalendar::IsZeroDate(calendar.HitTestWeekRow(ptDays, TRUE)));
    }
    EXPECT_TRUE(CUIXCalendar::IsZeroDate(calendar.HitTestWeekRow(CPoint(rectMonth.left + 2, rectMonth.top + 2), FALSE)));

    CRect rectTitle;
    const CPoint ptTitle(rectMonth.CenterPoint().x, rectMonth.top + calendar.rowHeight / 2);
    EXPECT_EQ(0, calendar.HitTestMonthCaption(ptTitle, &rectTitle));
    EXPECT_TRUE(rectTitle.PtInRect(ptTitle));
    // The arrows must not count as part of the caption, or a click on one could be taken for a
    // click on the title.
    EXPECT_EQ(-1, calendar.HitTestMonthCaption(calendar.prevArrowRect.CenterPoint()));
    EXPECT_EQ(-1, calendar.HitTestMonthCaption(calendar.nextArrowRect.CenterPoint()));
    EXPECT_EQ(-1, calendar.HitTestMonthCaption(DayRect(calendar, Day(2026, 1, 15)).CenterPoint()));
}

TEST_F(CalendarLayout, FirstRowWeekNumbersAndTheRowAfterWeek53)
{
    ResizeToOneMonth();
    calendar.SetShowWeekNumbers(TRUE);
    // The row that holds 1 January is week 1. In 2026, counted from Sunday, that row starts on 28
    // December 2025; 1 March comes 63 days later, which is nine whole weeks, so its row is week
    // 10.
    struct Case { int firstDay, year, month, week; } cases[] = {
        {0, 2023, 1, 1},   // 1 January 2023 is a Sunday: the first day of the week
        {1, 2024, 1, 1},   // 1 January 2024 is a Monday
        {0, 2026, 1, 1},
        {0, 2026, 3, 10},
        {0, 2026, 12, 49},
        {1, 2026, 12, 49},
    };
    for (const Case& c : cases) {
        calendar.SetFirstDayOfWeek(c.firstDay);
        ShowMonth(calendar, c.year, c.month);
        // One number is kept for each month shown, that of its first row; here a single month is
        // shown.
        ASSERT_EQ(1, calendar.firstWeekNumbers.GetSize());
        EXPECT_EQ(c.week, calendar.firstWeekNumbers[0]) << c.year << "-" << c.month << " first day " << c.firstDay;
    }

    // December 2026 from Sunday: rows of weeks 49 to 53, and a sixth row of January that shows 1.
    calendar.SetFirstDayOfWeek(0);
    ShowMonth(calendar, 2026, 12);
    Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
    RecordingDC dc(canvas.dc.GetSafeHdc());
    // The week numbers are told apart from other text by their font. Starting with the regular
    // font selected keeps text drawn without a font change from being taken for a week number.
    dc.SelectObject(&g_uixGlobalData.fontRegular);
    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    calendar.OnDrawMonth(&dc, rectMonth, 0);
    std::vector<CString> weeks;
    for (const RecordingDC::TextCall& call : dc.calls)
        if (call.font == (HFONT)g_uixGlobalData.fontSmall.GetSafeHandle())
            weeks.push_back(call.text);
    // The rows start on 29 November, 6, 13, 20 and 27 December and 3 January. The fifth row
    // contains 1 January but still counts as 53, because the month drawn is December; the sixth
    // starts again at 1.
    const std::vector<CString> expected = {_T("49"), _T("50"), _T("51"), _T("52"), _T("53"), _T("1")};
    EXPECT_EQ(expected, weeks);

    calendar.SetShowWeekNumbers(FALSE);
    // Turning the numbers off empties the array, so its size also tells whether they are shown.
    EXPECT_EQ(0, calendar.firstWeekNumbers.GetSize());
}

TEST_F(CalendarLayout, TitlesAndDayNamesComeFromTheLocaleScope)
{
    ResizeToOneMonth();
    ShowMonth(calendar, 2026, 3);
    Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
    RecordingDC dc(canvas.dc.GetSafeHdc());
    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    calendar.OnDrawMonth(&dc, rectMonth, 0);
    ASSERT_FALSE(dc.calls.empty());
    // The calls are recorded in drawing order: the title is 0 and the day names are 1 to 7. March
    // 2026 starts on a Sunday, so no February day comes before its 1st.
    EXPECT_EQ(CString(_T("March 2026")), dc.calls[0].text);
    EXPECT_EQ(CString(_T("S")), dc.calls[1].text);
    EXPECT_EQ(CString(_T("1")), dc.calls[8].text); // the 1st follows the seven names

    // With the run-time's own locale kept, the names follow it.
    const CString strSaved = _wsetlocale(LC_ALL, NULL);
    ASSERT_NE(nullptr, _wsetlocale(LC_ALL, L"German_Germany"));
    calendar.keepCrtLocale = TRUE;
    calendar.SetFirstDayOfWeek(1);
    RecordingDC german(canvas.dc.GetSafeHdc());
    calendar.OnDrawMonth(&german, rectMonth, 0);
    EXPECT_EQ(CString(_T("M\u00e4rz 2026")), german.calls[0].text);
    EXPECT_EQ(CString(_T("M")), calendar.dayNames[0]);
    // The second name tells the languages apart: Monday starts with M in both, but Tuesday would
    // give T in English.
    EXPECT_EQ(CString(_T("D")), calendar.dayNames[1]); // Dienstag
    // Without it, the scope puts the user's locale in place for the names and gives the run-time's back.
    calendar.keepCrtLocale = FALSE;
    RecordingDC user(canvas.dc.GetSafeHdc());
    calendar.OnDrawMonth(&user, rectMonth, 0);
    // This expects the user's own locale to be an English one, whatever the run-time's locale is
    // at the moment.
    EXPECT_EQ(CString(_T("March 2026")), user.calls[0].text);
    // Calling _wsetlocale with NULL only asks for the current locale. The German name coming back,
    // with its code page added, shows that drawing undid its temporary change.
    EXPECT_EQ(CString(L"German_Germany.1252"), CString(_wsetlocale(LC_ALL, NULL)));
    // The locale belongs to the whole process, so it must be put back for later tests. The name
    // was copied into a CString because a later _wsetlocale call may overwrite the string it
    // returned.
    _wsetlocale(LC_ALL, strSaved);
}

TEST_F(CalendarLayout, SelectDateRefusesDatesOutOfRangeAndIgnoresTheSoleDate)
{
    ResizeToOneMonth();
    calendar.SetMinDate(Day(2026, 1, 5));
    // Noon keeps the 20th itself allowed; as a bare day the maximum would already end on the 19th.
    calendar.SetMaxDate(Day(2026, 1, 20, 12));
    calendar.SetDate(Day(2026, 1, 10));
    host.Clear();
    EXPECT_FALSE(calendar.SelectDate(Day(2026, 1, 4)));
    EXPECT_FALSE(calendar.SelectDate(Day(2026, 1, 21)));
    EXPECT_EQ(Day(2026, 1, 10), calendar.GetDate());
    EXPECT_TRUE(host.selectionChanges.empty());

    // Selecting the sole selected date again neither repaints nor notifies.
    calendar.UpdateWindow();
    const int nPaints = calendar.paints;
    // The hour differs but the day is the selected one, and days are what is compared, so the call
    // returns FALSE.
    EXPECT_FALSE(calendar.SelectDate(Day(2026, 1, 10, 15)));
    calendar.UpdateWindow();
    EXPECT_EQ(nPaints, calendar.paints);
    EXPECT_TRUE(host.selectionChanges.empty());
    // Another date repaints its cell and the old one, and tells the owner.
    EXPECT_TRUE(calendar.SelectDate(Day(2026, 1, 12, 15)));
    // No message is pumped after SelectDate, so the repaint has to happen within the call.
    EXPECT_GT(calendar.paints, nPaints);
    // The time of day is dropped: 15:00 on the 12th is stored as the bare 12th.
    EXPECT_EQ(Day(2026, 1, 12), calendar.GetDate());
    ASSERT_EQ(1u, host.selectionChanges.size());
    EXPECT_EQ(calendar.m_hWnd, host.selectionChanges[0]);
    // The zero bounds open the range again.
    calendar.SetMinDate(COleDateTime());
    calendar.SetMaxDate(COleDateTime());
    // A zero bound stands for no bound and is replaced by a real date, so range checks can go on
    // comparing with both ends. The lower one is the earliest date COleDateTime can hold.
    EXPECT_EQ(Day(100, 1, 1), calendar.minDate);
    EXPECT_EQ(Day(9998, 12, 31, 23, 59, 59), calendar.maxDate);
    EXPECT_TRUE(calendar.SelectDate(Day(2026, 1, 4)));
}

TEST_F(CalendarLayout, MaximumGivenAsABareDayExcludesThatDay)
{
    struct Case { COleDateTime bound, lastAllowed, firstRefused; } cases[] = {
        {Day(2020, 3, 10), Day(2020, 3, 9), Day(2020, 3, 10)},
        {Day(2020, 3, 10, 12), Day(2020, 3, 10), Day(2020, 3, 11)},
        {Day(2020, 3, 10, 0, 1), Day(2020, 3, 10), Day(2020, 3, 11)},
    };
    for (const Case& c : cases) {
        calendar.SetMaxDate(c.bound);
        // Puts the selection on another day first. The second and third cases both select the
        // 10th, and selecting the sole selected date again would return FALSE.
        calendar.SetDate(Day(2020, 3, 1));
        EXPECT_TRUE(calendar.SelectDate(c.lastAllowed)) << c.bound.Format(_T("%H:%M")).GetString();
        EXPECT_FALSE(calendar.SelectDate(c.firstRefused)) << c.bound.Format(_T("%H:%M")).GetString();
    }
    calendar.SetMaxDate(Day(2020, 3, 10));
    // A maximum at midnight is moved back to 23:59 of the day before, while one minute past
    // midnight is enough to keep the day.
    EXPECT_EQ(Day(2020, 3, 9, 23, 59), calendar.maxDate);
}

TEST_F(CalendarLayout, ScrollingTakesTheSelectedDayIntoTheNextMonthAndNotifies)
{
    ResizeToOneMonth();
    // A common year and a leap year: 31 January has no counterpart in February and is cut to the
    // 28th or the 29th.
    struct Case { int year, lastFebruaryDay; } cases[] = {{2023, 28}, {2024, 29}};
    for (const Case& c : cases) {
        calendar.SetDate(Day(c.year, 1, 31));
        ASSERT_EQ(1, calendar.firstMonth);
        host.Clear();
        calendar.ScrollNextMonth();
        EXPECT_EQ(Day(c.year, 2, c.lastFebruaryDay), calendar.GetDate());
        // Moving the selection along with the month counts as one change, so the owner hears of it
        // once.
        ASSERT_EQ(1u, host.selectionChanges.size());
        EXPECT_EQ(calendar.m_hWnd, host.selectionChanges[0]);
        // Back to January the day follows too (the 28th or 29th, as it now is).
        calendar.ScrollPrevMonth();
        // The original 31 is not remembered: after the way back the day stays at the shortened
        // one.
        EXPECT_EQ(Day(c.year, 1, c.lastFebruaryDay), calendar.GetDate());
    }
}

TEST_F(CalendarLayout, AWholeWeekKeepsItsRowWhenTheMonthsScroll)
{
    ResizeToOneMonth();
    calendar.EnableMultipleSelection(TRUE, -1, TRUE);
    CList<COleDateTime, COleDateTime&> week;
    for (int nDay = 11; nDay <= 17; nDay++) {
        // The list takes its items by non-const reference, hence a named variable instead of the
        // result of Day.
        COleDateTime date = Day(2026, 1, nDay);
        week.AddTail(date);
    }
    calendar.SetSelectedDates(week);
    calendar.ScrollNextMonth();
    CList<COleDateTime, COleDateTime&> moved;
    calendar.GetSelectedDates(moved);
    ASSERT_EQ(7, moved.GetCount());
    // 11 to 17 January is the third row of its month. Keeping the day numbers would give 11 to 17
    // February, which spans two rows; keeping the row gives the 15th to the 21st.
    EXPECT_EQ(Day(2026, 2, 15), moved.GetHead()); // the third row of February
    EXPECT_EQ(Day(2026, 2, 21), moved.GetTail());
}

TEST_F(CalendarLayout, MultipleSelectionOperations)
{
    ResizeToOneMonth();
    CList<COleDateTime, COleDateTime&> dates;
    // The dates are out of order and one carries a time, so the checks below also cover sorting
    // and the dropping of the hour.
    COleDateTime d1 = Day(2026, 1, 7), d2 = Day(2026, 1, 3), d3 = Day(2026, 1, 22, 18);
    dates.AddTail(d1);
    dates.AddTail(d2);
    dates.AddTail(d3);
    calendar.SetSelectedDates(dates); // single selection: ignored
    EXPECT_EQ(1u, calendar.selectedDays.size());

    calendar.EnableMultipleSelection(TRUE);
    host.Clear();
    calendar.SetSelectedDates(dates);
    // Setting three dates together notifies once, not once for each date.
    EXPECT_EQ(1u, host.selectionChanges.size());
    EXPECT_EQ(Day(2026, 1, 3), calendar.GetDate()); // the earliest
    EXPECT_TRUE(calendar.IsDateSelected(Day(2026, 1, 22)));
    COleDateTime dateFirst, dateLast;
    CList<COleDateTime, COleDateTime&> selected;
    calendar.GetSelectedDates(selected);
    ASSERT_TRUE(CUIXCalendar::GetDateRange(selected, dateFirst, dateLast));
    EXPECT_EQ(Day(2026, 1, 3), dateFirst);
    EXPECT_EQ(Day(2026, 1, 22), dateLast);
    // An empty list has no first or last date, so the answer is FALSE.
    EXPECT_FALSE(CUIXCalendar::GetDateRange(CList<COleDateTime, COleDateTime&>(), dateFirst, dateLast));

    // With TRUE the date is added to the three already selected, which makes four; adding it again
    // changes nothing and returns FALSE.
    EXPECT_TRUE(calendar.SelectDate(Day(2026, 1, 9), TRUE));
    EXPECT_FALSE(calendar.SelectDate(Day(2026, 1, 9), TRUE));
    EXPECT_EQ(4u, calendar.selectedDays.size());
    EXPECT_TRUE(calendar.UnselectDate(Day(2026, 1, 7)));
    EXPECT_FALSE(calendar.UnselectDate(Day(2026, 1, 7)));
    host.Clear();
    calendar.ClearSelection();
    // The second call finds nothing selected and must not notify, which keeps the count at one.
    calendar.ClearSelection();
    EXPECT_EQ(1u, host.selectionChanges.size());
    EXPECT_TRUE(CUIXCalendar::IsZeroDate(calendar.GetDate()));

    calendar.SetSelectedDates(dates);
    calendar.EnableMultipleSelection(FALSE);
    // Leaving multiple selection drops all the dates; none of them is kept as the single one.
    EXPECT_TRUE(calendar.selectedDays.empty());

    // Marks are kept for the shown days only.
    CArray<COleDateTime, COleDateTime&> marks;
    COleDateTime m1 = Day(2026, 1, 5), m2 = Day(2026, 2, 5);
    marks.Add(m1);
    marks.Add(m2);
    calendar.SetMarkedDates(marks);
    EXPECT_TRUE(calendar.IsDayMarked(2026, 1, 5));
    // January's last row does have room for 5 February as an adjacent day, but the shown range
    // ends with 31 January, so its mark is not kept.
    EXPECT_FALSE(calendar.IsDayMarked(2026, 2, 5));
    calendar.dayColors[Day(2026, 1, 6).m_dt] = RGB(1, 2, 3);
    // The colours are keyed by the date at midnight, and a lookup with an hour must still find its
    // day; -1 means that the day has no colour of its own.
    EXPECT_EQ(RGB(1, 2, 3), calendar.GetDateColor(Day(2026, 1, 6, 10)));
    EXPECT_EQ((COLORREF)-1, calendar.GetDateColor(Day(2026, 1, 7)));
}

TEST_F(CalendarLayout, WheelScrollsByNotchesAndTheTodayButtonSitsUnderTheMonths)
{
    ResizeToOneMonth();
    ShowMonth(calendar, 2026, 5);
    EXPECT_TRUE(calendar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0));
    EXPECT_EQ(4, calendar.firstMonth);
    // The wheel distance is signed and sits in the high word, so -240 goes through short and WORD
    // to keep its bits. Two notches down lead two months on, from April to June.
    calendar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-2 * WHEEL_DELTA)), 0);
    EXPECT_EQ(6, calendar.firstMonth);
    // Half a notch is too little to scroll: the message returns FALSE and the month stays.
    EXPECT_FALSE(calendar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0));
    EXPECT_EQ(6, calendar.firstMonth);

    calendar.SetShowTodayButton(TRUE);
    Resize(calendar.monthWidth + 10, calendar.monthHeight + 60);
    CString strCaption;
    calendar.todayButton.GetWindowText(strCaption);
    EXPECT_EQ(CString(_T("Today")), strCaption);
    EXPECT_TRUE(calendar.todayButton.IsWindowVisible());
    CRect rectButton;
    calendar.todayButton.GetWindowRect(rectButton);
    // GetWindowRect gives screen coordinates, while monthsRect is in the calendar's client area.
    calendar.ScreenToClient(rectButton);
    EXPECT_GE(rectButton.top, calendar.monthsRect.bottom);
    EXPECT_LT(calendar.monthsRect.bottom, ClientRect(&calendar).bottom);
    // Too low for the months and the button: the button hides.
    Resize(calendar.monthWidth + 10, calendar.monthHeight + 5);
    // Five spare pixels of height are not enough for the button, and the months take precedence.
    EXPECT_FALSE(calendar.todayButton.IsWindowVisible());

}

TEST(CalendarResources, TodayCaptionAndWeekRowCursorFallBackWhenMissing)
{
    HINSTANCE hProgram = AfxGetResourceHandle();
    // kernel32.dll is loaded in every Windows process and lacks the library's resources, so it
    // serves as a module in which loading fails. GetModuleHandle adds no reference, so nothing has
    // to be released.
    HINSTANCE hNoResources = ::GetModuleHandle(_T("kernel32.dll"));
    EXPECT_EQ(CString(_T("Today")), CUIXCalendar::LoadTodayCaption(hProgram));
    EXPECT_EQ(CString(_T("Today")), CUIXCalendar::LoadTodayCaption(hNoResources));

    // Without the cursor resource the arrow shows, never no pointer at all.
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    EXPECT_EQ(hArrow, CUIXCalendar::LoadWeekRowCursor(hNoResources));
    const HCURSOR hWeekRow = CUIXCalendar::GetWeekRowCursor();
    ASSERT_NE(nullptr, hWeekRow);
    EXPECT_NE(hArrow, hWeekRow);
    EXPECT_EQ(hWeekRow, CUIXCalendar::GetWeekRowCursor()); // loaded once
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hWeekRow, &info));
    // GetIconInfo sets fIcon to FALSE for a cursor, and only then is the hotspot taken from the
    // resource.
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(23u, info.xHotspot); // the arrow's tip
    EXPECT_EQ(16u, info.yHotspot);
    // GetIconInfo creates copies of the bitmaps that the caller must delete; a black and white
    // cursor has no colour bitmap.
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
}

// Shows the current month with today and the selected day in different cells, so that the frame of
// the one and the fill of the other can be checked separately.
class CalendarPainting : public CalendarLayout
{
protected:
    void SetUp() override
    {
        CalendarLayout::SetUp();
        ResizeToOneMonth();
        const COleDateTime now = COleDateTime::GetCurrentTime();
        today = Day(now.GetYear(), now.GetMonth(), now.GetDay());
        // The 14th and the 15th exist in every month, and taking the 15th when today is the 14th
        // keeps the two days apart.
        selected = Day(now.GetYear(), now.GetMonth(), now.GetDay() == 14 ? 15 : 14);
        calendar.SetDate(selected);
        ShowMonth(calendar, now.GetYear(), now.GetMonth());
        calendar.GetMonthRect(0, rectMonth);
    }
    void Print(Canvas& canvas) { PrintClient(&calendar, canvas); }
    // The cell as drawn: one pixel left of its place.
    CRect DrawnCell(const COleDateTime& date)
    {
        CRect rect = DayRect(calendar, date);
        rect.OffsetRect(-1, 0);
        return rect;
    }
    // Counts the pixels of exactly this colour; the right and bottom edges are outside, as usual
    // for a CRect.
    static int CountIn(Canvas& canvas, const CRect& rect, COLORREF color)
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                n += canvas.At(x, y) == color;
        return n;
    }
    // The line lies one margin below the title and the day names, with a second margin between it
    // and the first week.
    int SeparatorY() const { return rectMonth.top + 2 * calendar.rowHeight + calendar.marginY; }

    COleDateTime today, selected;
    CRect rectMonth;
};

TEST_F(CalendarPainting, ColoursOfTheVisualManager)
{
    ScopedCalendarManager manager;
    TestColors testColors; // after the manager, whose change refreshes the colours
    Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
    Print(canvas);
    // Column 1 is in the strip beside the month, where nothing but the background is painted.
    EXPECT_EQ(kCalendarBack, canvas.At(1, rectMonth.CenterPoint().y));
    EXPECT_EQ(kCaption, canvas.At(rectMonth.left + 2, rectMonth.top + 2));
    // The right edge is exclusive, so right - 3 is as far from its side as left + 2 is from the
    // other.
    EXPECT_EQ(kCaption, canvas.At(rectMonth.right - 3, rectMonth.top + 2));
    const CRect rectSelected = DrawnCell(selected);
    // The points are at the cell's edge, away from the day's number, whose pixels would have the
    // text colour.
    EXPECT_EQ(kSelected, canvas.At(rectSelected.left, rectSelected.top + 1));
    EXPECT_EQ(kSelected, canvas.At(rectSelected.left + 1, rectSelected.bottom - 1));
    const CRect rectToday = DrawnCell(today);
    EXPECT_EQ(kTodayBorder, canvas.At(rectToday.left, rectToday.top));
    EXPECT_EQ(kTodayBorder, canvas.At(rectToday.right - 1, rectToday.bottom - 1));
    // One pixel inside the corner the background shows again: the frame is one pixel wide and
    // today's cell is not filled.
    EXPECT_EQ(kCalendarBack, canvas.At(rectToday.left + 1, rectToday.top + 1));
    EXPECT_EQ(kLine, canvas.At(rectMonth.left + calendar.leftIndent + 1, SeparatorY()));
    // A light caption text makes the arrows white.
    EXPECT_GT(CountIn(canvas, calendar.prevArrowRect, RGB(255, 255, 255)), 10);
    // The arrow's exact shape is left open; more than ten white pixels are enough to show its
    // colour.
    EXPECT_GT(CountIn(canvas, calendar.nextArrowRect, RGB(255, 255, 255)), 10);
}

TEST_F(CalendarPainting, ColoursLeftAtMinusOneTakeTheDefaults)
{
    ScopedCalendarManager manager;
    // The flag is static, so it also reaches the manager instance that is already in place.
    CCalendarColorsManager::firstFiveOnly = TRUE;
    TestColors testColors;
    Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
    Print(canvas);
    EXPECT_EQ(TestColors::kWindow, canvas.At(1, rectMonth.CenterPoint().y));
    EXPECT_EQ(TestColors::kButtonShadow, canvas.At(rectMonth.left + calendar.leftIndent + 1, SeparatorY()));
    // The selected day's fill is among the colours this manager still sets, so it does not fall
    // back.
    EXPECT_EQ(kSelected, canvas.At(DrawnCell(selected).left, DrawnCell(selected).top + 1));
}

TEST_F(CalendarPainting, TheBaseManagersColours)
{
    TestColors testColors;
    Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
    Print(canvas);
    EXPECT_EQ(TestColors::kWindow, canvas.At(1, rectMonth.CenterPoint().y));
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(rectMonth.left + 2, rectMonth.top + 2));
    // No manager class is set here, and the selected day is filled with the same button face
    // colour as the caption.
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(DrawnCell(selected).left, DrawnCell(selected).top + 1));
    EXPECT_EQ(RGB(0xBB, 0x55, 0x03), canvas.At(DrawnCell(today).left, DrawnCell(today).top));
    EXPECT_EQ(TestColors::kButtonShadow, canvas.At(rectMonth.left + calendar.leftIndent + 1, SeparatorY()));
    // Dark caption text: the arrows keep the glyphs' own black.
    EXPECT_GT(CountIn(canvas, calendar.nextArrowRect, RGB(0, 0, 0)), 10);
}

TEST_F(CalendarPainting, ADisabledCalendarGreysItsLines)
{
    TestColors testColors;
    calendar.EnableWindow(FALSE);
    Canvas canvas(ClientRect(&calendar).Width(), ClientRect(&calendar).Height());
    Print(canvas);
    EXPECT_EQ(TestColors::k3DLight, canvas.At(rectMonth.left + calendar.leftIndent + 1, SeparatorY()));
    // Not a single black pixel may remain, so the arrow has to be redrawn in another colour and
    // not merely lightened in part.
    EXPECT_EQ(0, CountIn(canvas, calendar.nextArrowRect, RGB(0, 0, 0)));
    calendar.EnableWindow(TRUE);
}

} // namespace
