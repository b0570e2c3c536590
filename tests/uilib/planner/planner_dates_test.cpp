// The planner's date and time helpers: the time picture built from the locale, weeks, rounding, the time
// scale, the days an appointment touches and the interval text.
#include "UIXAppointment.h"
#include "UIXPlannerView.h"
#include "afx_testing.h"
#include "planner_testing.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs locale settings with a time and flags. The expected text is checked twice:
// against a literal, and against what Windows gives for the row's picture.
struct TimePictureCase
{
    const wchar_t* timeFormat;
    const wchar_t* am;
    const wchar_t* pm;
    int hour;
    int minute;
    // Goes unchanged both to the planner's formatter and to GetTimeFormatW, so the two results
    // stay comparable.
    DWORD flags;
    // The picture the planner builds, and what it gives.
    const wchar_t* picture;
    const wchar_t* expected;
};

TEST(PlannerTimeText, PictureFollowsTheLocale)
{
    LocaleScope locale;
    // Quotes in a picture keep letters literal: in 'vm' an unquoted m would be read as minutes, so
    // 10:30 could not come out as 10:30vm.
    const TimePictureCase cases[] = {
        // 12 hours, designator after the minutes with no space between them.
        {L"h:mm:ss tt", L"AM", L"PM", 13, 5, TIME_NOSECONDS, L"h':'mm'PM'", L"1:05PM"},
        {L"h:mm:ss tt", L"AM", L"PM", 9, 5, TIME_NOSECONDS, L"h':'mm'AM'", L"9:05AM"},
        // Designator letters that are picture letters stay literal.
        {L"h:mm:ss tt", L"vm", L"nm", 10, 30, TIME_NOSECONDS, L"h':'mm'vm'", L"10:30vm"},
        // 24 hours with and without the leading zero, other separators.
        {L"HH:mm:ss", L"AM", L"PM", 9, 5, TIME_NOSECONDS, L"HH':'mm", L"09:05"},
        {L"H.mm.ss", L"AM", L"PM", 9, 5, TIME_NOSECONDS, L"H'.'mm", L"9.05"},
        // Designator before the time, hours with a leading zero.
        {L"tt hh:mm:ss", L"AM", L"PM", 21, 7, TIME_NOSECONDS, L"'PM'hh':'mm", L"PM09:07"},
        // Forced 24 hours on a 12-hour locale.
        {L"h:mm:ss tt", L"AM", L"PM", 13, 5, TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, L"H':'mm", L"13:05"},
        // Seconds and hours alone.
        {L"h:mm:ss tt", L"AM", L"PM", 13, 5, 0, L"h':'mm':'ss'PM'", L"1:05:00PM"},
        {L"HH:mm:ss", L"AM", L"PM", 13, 5, TIME_NOMINUTESORSECONDS, L"HH", L"13"},
    };
    for (const TimePictureCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "format " << CStringA(c.timeFormat) << " at " << c.hour << ":"
                                          << c.minute << " flags " << c.flags);
        // The settings have to be in place before FormatPlannerTime runs, because it builds its
        // picture from them.
        LocaleScope::SetTimeFormat(c.timeFormat);
        LocaleScope::SetDesignators(c.am, c.pm);
        const COleDateTime time = Day(2024, 3, 10, c.hour, c.minute);
        // FALSE asks for the picture built from the locale; the next test passes TRUE for the
        // user's own format.
        const CString strText = FormatPlannerTime(time, c.flags, FALSE);
        EXPECT_EQ(std::wstring(c.expected), Wide(strText));
        SYSTEMTIME st = {};
        time.GetAsSystemTime(st);
        wchar_t sz[64] = {};
        ::GetTimeFormatW(LOCALE_USER_DEFAULT, c.flags, &st, c.picture, sz, 64);
        // Ties the text to the picture: a row whose picture and expected text disagree fails here
        // even if the planner returns the expected text.
        EXPECT_EQ(std::wstring(sz), Wide(strText));
    }
}

// With TRUE the result has to equal GetTimeFormatW without a picture, which is how Windows applies
// the user's format.
TEST(PlannerTimeText, DefaultTakesTheUsersOwnFormat)
{
    LocaleScope locale;
    const COleDateTime time = Day(2024, 3, 10, 13, 5);
    SYSTEMTIME st = {};
    time.GetAsSystemTime(st);
    wchar_t sz[64] = {};
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, NULL, sz, 64);
    EXPECT_EQ(std::wstring(sz), Wide(FormatPlannerTime(time, TIME_NOSECONDS, TRUE)));
    // The space before PM tells the two ways apart: the built picture gives 1:05PM for the same
    // time.
    EXPECT_EQ(std::wstring(L"1:05 PM"), Wide(FormatPlannerTime(time, TIME_NOSECONDS, TRUE)));
}

// Reads the settings, changes them and reads again with no refresh call between, so a value kept
// from the first round would fail in the second.
TEST(PlannerLocale, SettingsAreReadAtEveryCall)
{
    LocaleScope locale;
    // This first group relies on a new LocaleScope starting with a 12-hour clock and a month-first
    // short date without leading zeros.
    EXPECT_FALSE(CUIXPlannerView::Is24Hours());
    EXPECT_EQ(std::wstring(L"AM"), Wide(CUIXPlannerView::GetTimeDesignator(TRUE)));
    EXPECT_EQ(std::wstring(L"PM"), Wide(CUIXPlannerView::GetTimeDesignator(FALSE)));
    EXPECT_EQ(std::wstring(L":"), Wide(CUIXPlannerView::GetTimeSeparator()));
    EXPECT_EQ(std::wstring(L"/"), Wide(CUIXPlannerView::GetDateSeparator()));
    EXPECT_FALSE(CUIXPlannerView::IsDayMonthOrder());
    EXPECT_FALSE(CUIXPlannerView::IsDayLeadingZero());

    LocaleScope::SetTimeFormat(L"HH.mm.ss");
    // One string drives three answers: the dash is the separator, dd before MM gives the day-month
    // order, and the doubled d gives the leading zero.
    LocaleScope::SetShortDate(L"dd-MM-yyyy");
    EXPECT_TRUE(CUIXPlannerView::Is24Hours());
    EXPECT_EQ(std::wstring(L"."), Wide(CUIXPlannerView::GetTimeSeparator()));
    EXPECT_EQ(std::wstring(L"-"), Wide(CUIXPlannerView::GetDateSeparator()));
    EXPECT_TRUE(CUIXPlannerView::IsDayMonthOrder());
    EXPECT_TRUE(CUIXPlannerView::IsDayLeadingZero());
}

TEST(PlannerDates, FirstDayOfTheWeekKeepsTheTimeOfDay)
{
    struct Case
    {
        COleDateTime date;
        // Counts from 1 for Sunday to 7 for Saturday, unlike the locale's own value, where 0 is
        // Monday. Wednesday is 4, so with 2 the date goes back 4 - 2 = 2 days, from 13 to 11
        // March; Sunday with 2 goes back 6 days, from 10 to 4 March.
        int firstDay;
        COleDateTime expected;
    };
    const Case cases[] = {
        // Sunday 10 March 2024.
        {Day(2024, 3, 10), 2, Day(2024, 3, 4)},
        {Day(2024, 3, 10), 1, Day(2024, 3, 10)},
        // Wednesday 13 March 2024, 10:30.
        {Day(2024, 3, 13, 10, 30), 2, Day(2024, 3, 11, 10, 30)},
        {Day(2024, 3, 13, 10, 30), 7, Day(2024, 3, 9, 10, 30)},
        {Day(2024, 3, 13, 10, 30), 4, Day(2024, 3, 13, 10, 30)},
        // Across a year.
        {Day(2025, 1, 1), 2, Day(2024, 12, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.date) + " from " + std::to_string(c.firstDay));
        EXPECT_EQ(Text(c.expected), Text(CUIXPlannerView::GetFirstWeekDay(c.date, c.firstDay)));
    }
}

TEST(PlannerDates, RoundTakesHalvesUpwards)
{
    // The results match floor(x + 0.5): -2.5 gives -2 and -2.6 gives -3. std::round would differ,
    // as it takes -2.5 away from zero to -3.
    const std::pair<double, int> cases[] = {{2.5, 3}, {2.4, 2}, {2.6, 3}, {-2.5, -2}, {-2.6, -3},
                                            {-2.4, -2}, {0.0, 0}, {0.5, 1}, {-0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, CUIXPlannerView::Round(c.first)) << c.first;
}

TEST(PlannerDates, TimeScaleCodesGiveMinutesPerRow)
{
    // The index is the scale code. Codes 0 to 10 give divisors of 60, so rows fill an hour
    // exactly: code 3 means 15 minutes, four rows an hour. Code 11 falls back to 60, as -1 does
    // below.
    const int expected[] = {60, 30, 20, 15, 10, 6, 5, 4, 3, 2, 1, 60};
    for (int nScale = 0; nScale <= 11; nScale++)
        EXPECT_EQ(expected[nScale], CUIXPlannerView::GetTimeDeltaInMinutes(nScale)) << nScale;
    EXPECT_EQ(60, CUIXPlannerView::GetTimeDeltaInMinutes(-1));
}

TEST(PlannerDates, AppointmentTouchesItsDays)
{
    // The finish counts differently by kind. A timed appointment ending at midnight does not touch
    // the day that starts there, unless it has zero length; an all-day one includes the day of its
    // finish.
    struct Case
    {
        const char* name;
        COleDateTime start;
        COleDateTime finish;
        BOOL allDay;
        // Only the calendar day matters: the first case asks at 18:00 about an appointment that
        // ended at 12:00 and still expects TRUE.
        COleDateTime date;
        BOOL expected;
    };
    const Case cases[] = {
        {"timed, its day", Day(2024, 3, 10, 10), Day(2024, 3, 10, 12), FALSE, Day(2024, 3, 10, 18), TRUE},
        {"timed, the next day", Day(2024, 3, 10, 10), Day(2024, 3, 10, 12), FALSE, Day(2024, 3, 11), FALSE},
        {"timed, the day before", Day(2024, 3, 10, 10), Day(2024, 3, 10, 12), FALSE, Day(2024, 3, 9), FALSE},
        {"ends at midnight, its day", Day(2024, 3, 10, 22), Day(2024, 3, 11), FALSE, Day(2024, 3, 10), TRUE},
        {"ends at midnight, the next day", Day(2024, 3, 10, 22), Day(2024, 3, 11), FALSE, Day(2024, 3, 11), FALSE},
        {"ends after midnight", Day(2024, 3, 10, 22), Day(2024, 3, 11, 0, 1), FALSE, Day(2024, 3, 11), TRUE},
        {"zero length at midnight", Day(2024, 3, 10), Day(2024, 3, 10), FALSE, Day(2024, 3, 10), TRUE},
        {"over three days, the middle", Day(2024, 3, 10, 10), Day(2024, 3, 12, 9), FALSE, Day(2024, 3, 11), TRUE},
        {"all-day, same midnight", Day(2024, 3, 10), Day(2024, 3, 10), TRUE, Day(2024, 3, 10), TRUE},
        {"all-day, same midnight, next day", Day(2024, 3, 10), Day(2024, 3, 10), TRUE, Day(2024, 3, 11), FALSE},
        {"all-day to the next midnight, first", Day(2024, 3, 10), Day(2024, 3, 11), TRUE, Day(2024, 3, 10), TRUE},
        {"all-day to the next midnight, finish", Day(2024, 3, 10), Day(2024, 3, 11), TRUE, Day(2024, 3, 11), TRUE},
        {"all-day, after the finish", Day(2024, 3, 10), Day(2024, 3, 11), TRUE, Day(2024, 3, 12), FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXAppointment app;
        app.SetInterval(c.start, c.finish);
        app.SetAllDay(c.allDay);
        EXPECT_EQ(c.expected, CUIXPlannerView::IsAppointmentInDate(app, c.date));
    }
}

TEST(PlannerDates, OneDayComparesCalendarDays)
{
    EXPECT_TRUE(CUIXPlannerView::IsOneDay(Day(2024, 3, 10), Day(2024, 3, 10, 23, 59, 59)));
    // One second apart but across midnight, so elapsed time must not decide.
    EXPECT_FALSE(CUIXPlannerView::IsOneDay(Day(2024, 3, 10, 23, 59, 59), Day(2024, 3, 11)));
    EXPECT_FALSE(CUIXPlannerView::IsOneDay(Day(2024, 3, 10), Day(2023, 3, 10)));
    // COleDateTime values before 30 December 1899 are negative while their fraction still counts
    // forward from midnight, so 18:00 is the smaller number here. Plain arithmetic on the values
    // can go wrong.
    EXPECT_TRUE(CUIXPlannerView::IsOneDay(Day(1850, 6, 1, 6), Day(1850, 6, 1, 18)));
}

TEST(PlannerDates, IntervalTextShowsTheSecondDateFromAWholeDay)
{
    LocaleScope locale;
    struct Case
    {
        // Sets the order of day and month and the zero padding in the text, but not its
        // separators: MM/dd/yyyy turns 5 March into Mar 05, and dd/MM/yyyy into 05 Mar.
        const wchar_t* shortDate;
        COleDateTime start;
        COleDateTime finish;
        const wchar_t* expected;
    };
    // The limit is 24 hours inclusive: 10:00 to 10:00 on the next day already shows the second
    // date.
    const Case cases[] = {
        // Less than a whole day, across midnight: no second date.
        {L"M/d/yyyy", Day(2024, 3, 10, 23), Day(2024, 3, 11, 1), L"Mar 10   11:00PM - 1:00AM"},
        {L"M/d/yyyy", Day(2024, 3, 5, 10), Day(2024, 3, 7, 9), L"Mar 5   10:00AM - Mar 7   9:00AM"},
        // Day before month, with the leading zero.
        {L"dd/MM/yyyy", Day(2024, 3, 5, 10), Day(2024, 3, 5, 11), L"05 Mar   10:00AM - 11:00AM"},
        {L"d.M.yyyy", Day(2024, 3, 5, 10), Day(2024, 3, 6, 10), L"5 Mar   10:00AM - 6 Mar   10:00AM"},
        {L"MM/dd/yyyy", Day(2024, 3, 5, 10), Day(2024, 3, 6, 10), L"Mar 05   10:00AM - Mar 06   10:00AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.expected).GetString());
        LocaleScope::SetShortDate(c.shortDate);
        EXPECT_EQ(std::wstring(c.expected), Wide(CUIXPlannerView::GetDateInterval(c.start, c.finish)));
    }
}

TEST(PlannerDates, FormatDateTakesAPicture)
{
    // The picture holds only numeric fields, so no LocaleScope is set up; the 13:00 in the date
    // leaves no trace.
    EXPECT_EQ(std::wstring(L"2024-03-05"), Wide(CUIXPlannerView::FormatDate(Day(2024, 3, 5, 13), L"yyyy-MM-dd")));
}

// A month-name picture ending right at the end of readable memory: the formatting reads nothing behind its
// terminator (a look-ahead for a day pattern in steps of the month pattern's length would step over it).
TEST(PlannerDates, FormatDateReadsNothingBehindThePicture)
{
    SYSTEM_INFO info = {};
    ::GetSystemInfo(&info);
    // Protection works on whole pages, so the guard has to be a full page.
    const SIZE_T nPage = info.dwPageSize;
    // One reservation of two pages makes them adjacent: the first holds the picture, the second
    // becomes the guard.
    BYTE* pPages = static_cast<BYTE*>(::VirtualAlloc(NULL, 2 * nPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(nullptr, pPages);
    DWORD dwOld = 0;
    // From here a read of even one character past the first page raises an access violation.
    ASSERT_TRUE(::VirtualProtect(pPages + nPage, nPage, PAGE_NOACCESS, &dwOld));
    const wchar_t szPicture[] = L"MMMM d";
    // _countof includes the terminator, so the 7 characters end exactly at the page boundary. A
    // scan in steps of 4 would go from index 4 to index 8, past the terminator at 6 and into the
    // guard page.
    wchar_t* pPicture = reinterpret_cast<wchar_t*>(pPages + nPage) - _countof(szPicture);
    wmemcpy(pPicture, szPicture, _countof(szPicture));
    const CString strText = CUIXPlannerView::FormatDate(Day(2024, 3, 5, 13), pPicture);
    // MEM_RELEASE needs the base address and size 0, and frees both pages. The checks below use
    // only strText, not the picture.
    EXPECT_TRUE(::VirtualFree(pPages, 0, MEM_RELEASE));
    // The month's name in the user's language, then the day.
    EXPECT_GT(strText.GetLength(), 2);
    // A single d gives the day without padding, so the text ends in a space and 5; the length
    // check above makes sure a month name stands before them.
    EXPECT_EQ(CString(_T(" 5")), strText.Right(2));
}

} // namespace
