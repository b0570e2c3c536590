// The date-time picker's keyboard editing under Wine, as one table of key sequences posted through the message
// loop: for each, the value it leaves, how many changes the parent was told of and which part is selected
// after it. The user locale is the test environment's (English, United States: month, day, year and the
// 12-hour clock); the locale orders have their own program.
#include "dates_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <string>

namespace datetime_edit_test {

static CWinApp s_datetimeEditApp(_T("DateTimeEditTests"));
DECLARE_TEST_APPLICATION(s_datetimeEditApp);

namespace {

const UINT kPickerId = 310;
typedef CUIXDateTimeCtrl P;

struct KeyCase
{
    std::string name;
    COleDateTime start;
    int part;              // the part selected before the keys
    std::vector<UINT> keys;
    COleDateTime expected;
    // Counts value changes rather than keys: 'P' pressed twice at 09:00 gives 21:00 and one
    // notification, since the second press alters nothing.
    int notifications;
    int partAfter;         // the part selected after them
    DWORD options = 0;     // SetState flags with the mask below
    DWORD optionsMask = 0;
    BOOL twoDigitYear = TRUE;
    int monthFormat = P::monthAbbreviated;
    COleDateTime minDate = Day(100, 1, 1);
    COleDateTime maxDate = Day(9998, 12, 31, 23, 59, 59);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// otherwise a failing row is printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class DateTimeEdit : public testing::TestWithParam<KeyCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(picker.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 34), &host, kPickerId));
    }
    // Digits and letters can be written as '5' or 'J' because their virtual-key codes equal the
    // ASCII codes of digits and capitals; a lower-case 'j' would be the numpad's multiply key.
    void Key(UINT nKey) { PostAndPump(&picker, WM_KEYDOWN, nKey, 1); }
    void SelectPart(int nKind)
    {
        // VK_RIGHT wraps from the last part to the check box, so a part is reached from wherever
        // the selection stands. The bound ends the loop if the wanted kind is not shown.
        for (int i = 0; i < P::kMaxParts && picker.currentPartKind != nKind; i++)
            Key(VK_RIGHT);
        ASSERT_EQ(nKind, picker.currentPartKind);
    }

    // Must stay above picker: members are destroyed in reverse order, so the child control goes
    // before its parent window.
    CDatesHost host{CRect(700, 560, 1000, 700)};
    CUIXDateTimeCtrl picker;
};

TEST_P(DateTimeEdit, KeysGiveTheValueAndTheNotifications)
{
    const KeyCase& c = GetParam();
    picker.twoDigitYear = c.twoDigitYear;
    picker.monthFormat = c.monthFormat;
    picker.minDate = c.minDate;
    picker.maxDate = c.maxDate;
    if (c.optionsMask != 0)
        picker.SetState(c.options, c.optionsMask);
    picker.SetDate(c.start);
    SelectPart(c.part);
    // SelectPart has sent arrow keys by now; clearing here limits the count to what the row's own
    // keys cause.
    host.Clear();
    for (UINT nKey : c.keys)
        Key(nKey);
    EXPECT_EQ(c.expected, picker.value) << picker.value.Format(_T("%Y-%m-%d %H:%M:%S")).GetString();
    EXPECT_EQ(c.notifications, host.Count(kPickerId));
    EXPECT_EQ(c.partAfter, picker.currentPartKind);
    // Goes through the recorded commands whatever their id, so one from another window fails here
    // even though the count above passed it over.
    for (const CDatesHost::Command& command : host.commands) {
        EXPECT_EQ(0u, command.code);
        EXPECT_EQ(picker.m_hWnd, command.from);
    }
}

KeyCase Case(std::string name, COleDateTime start, int part, std::vector<UINT> keys, COleDateTime expected,
             int notifications, int partAfter)
{
    KeyCase c;
    c.name = name;
    c.start = start;
    c.part = part;
    c.keys = keys;
    c.expected = expected;
    c.notifications = notifications;
    c.partAfter = partAfter;
    return c;
}

// The mask also names option24HourByLocale while the options leave it out, which switches that
// flag off, so the locale cannot bring back the 12-hour clock.
KeyCase With24Hours(KeyCase c)
{
    c.options = P::option24Hour;
    c.optionsMask = P::option24Hour | P::option24HourByLocale;
    return c;
}

// Year entry then takes four digits, each overwriting one from the left: from 2024 the keys 1, 9,
// 9, 9 give 1024, 1924, 1994 and 1999, with four notifications.
KeyCase WithFourDigitYears(KeyCase c)
{
    c.twoDigitYear = FALSE;
    return c;
}

// With P::monthNumber digits are typed and letters do nothing. A 3 cannot begin a two-digit month,
// so it is complete at once, and in {'3', '9'} the 9 already goes to the day: 9 March.
KeyCase WithMonthFormat(KeyCase c, int nFormat)
{
    c.monthFormat = nFormat;
    return c;
}

// Limits act differently on steps and on typing. With a maximum of 30 June 2026, a year step from
// 10 August 2025 would pass it and is cut to the maximum, with one notification. With a maximum of
// 20 June, typing 2 then 9 sets the 2nd and refuses the 29th, leaving 2 June.
KeyCase WithRange(KeyCase c, COleDateTime minDate, COleDateTime maxDate)
{
    c.minDate = minDate;
    c.maxDate = maxDate;
    return c;
}

// Must be defined before kCases, which copies it: objects in one source file are initialised in
// the order of their definitions.
const COleDateTime kNoon = Day(2026, 1, 10, 12, 0, 0);

// An accepted digit acts at once and may wait for a second. On the day, 1 then 5 sets the 1st and
// then the 15th: two notifications, and the selection moves on. 3 then 5 sets the 3rd; 35 is no
// day, so the 5 is dropped while the 3 stays pending, and a following 1 gives the 31st. The
// 12-hour clock differs: 19 is no hour there, so after 1 the 9 replaces it. At 15:00, 1 then 1
// gives 23:00, as the afternoon is kept.
const KeyCase kCases[] = {
    // Days wrap within their month.
    Case("UpOnTheLastDayWrapsToTheFirst", Day(2026, 1, 31, 9, 30), P::partDay, {VK_UP}, Day(2026, 1, 1, 9, 30), 1, P::partDay),
    Case("DownOnTheFirstDayWrapsToTheLast", Day(2026, 4, 1), P::partDay, {VK_DOWN}, Day(2026, 4, 30), 1, P::partDay),
    // The last-day rule of months.
    Case("UpOnTheMonthOf31January", Day(2023, 1, 31), P::partMonth, {VK_UP}, Day(2023, 2, 28), 1, P::partMonth),
    Case("UpOnTheMonthOf31JanuaryInALeapYear", Day(2024, 1, 31), P::partMonth, {VK_UP}, Day(2024, 2, 29), 1, P::partMonth),
    Case("TheLastDayStaysLast", Day(2023, 1, 31), P::partMonth, {VK_UP, VK_UP}, Day(2023, 3, 31), 2, P::partMonth),
    Case("DecemberWrapsToJanuaryInTheSameYear", Day(2026, 12, 5), P::partMonth, {VK_UP}, Day(2026, 1, 5), 1, P::partMonth),
    Case("A29FebruaryYearStepCutsTheDay", Day(2024, 2, 29), P::partYear, {VK_UP}, Day(2025, 2, 28), 1, P::partYear),
    // Typing days.
    Case("OneThenFiveGivesTheFifteenthAndMovesOn", Day(2026, 1, 10), P::partDay, {'1', '5'}, Day(2026, 1, 15), 2, P::partYear),
    Case("ThreeThenFiveKeepsTheThree", Day(2026, 1, 10), P::partDay, {'3', '5'}, Day(2026, 1, 3), 1, P::partDay),
    Case("TheThreeStaysPending", Day(2026, 1, 10), P::partDay, {'3', '5', '1'}, Day(2026, 1, 31), 2, P::partYear),
    Case("NumpadDigitsType", Day(2026, 1, 10), P::partDay, {VK_NUMPAD2, VK_NUMPAD8}, Day(2026, 1, 28), 2, P::partYear),
    Case("ANonDigitKeyDropsThePendingDigit", Day(2026, 1, 10), P::partDay, {'2', VK_HOME, '5'}, Day(2026, 1, 5), 3, P::partDay),
    // Two-digit years within the window ending in 2090.
    Case("NineFiveIs1995", Day(2024, 6, 1), P::partYear, {'9', '5'}, Day(1995, 6, 1), 2, P::partHour),
    Case("TwoFiveIs2025", Day(2024, 6, 1), P::partYear, {'2', '5'}, Day(2025, 6, 1), 2, P::partHour),
    Case("NineOneIs1991", Day(2024, 6, 1), P::partYear, {'9', '1'}, Day(1991, 6, 1), 2, P::partHour),
    Case("NineZeroIs2090", Day(1950, 6, 1), P::partYear, {'9', '0'}, Day(2090, 6, 1), 2, P::partHour),
    // Four-digit entry overwrites the digits from the left and moves on after the fourth.
    WithFourDigitYears(Case("OneNineNineNine", Day(2024, 6, 1), P::partYear, {'1', '9', '9', '9'}, Day(1999, 6, 1), 4, P::partHour)),
    WithFourDigitYears(Case("FirstDigitOnly", Day(2024, 6, 1), P::partYear, {'1'}, Day(1024, 6, 1), 1, P::partYear)),
    WithFourDigitYears(Case("ThreeDigits", Day(2024, 6, 1), P::partYear, {'1', '9', '9'}, Day(1994, 6, 1), 3, P::partYear)),
    // The 12-hour clock keeps the half of the day.
    Case("FourAtThreeInTheAfternoon", Day(2026, 1, 10, 15), P::partHour, {'4'}, Day(2026, 1, 10, 16), 1, P::partHour),
    Case("OneOneAtThreeInTheAfternoon", Day(2026, 1, 10, 15), P::partHour, {'1', '1'}, Day(2026, 1, 10, 23), 2, P::partMinute),
    Case("TwelveInTheAfternoonIsNoon", Day(2026, 1, 10, 15), P::partHour, {'1', '2'}, Day(2026, 1, 10, 12), 2, P::partMinute),
    Case("TwelveInTheMorningIsMidnight", Day(2026, 1, 10, 9), P::partHour, {'1', '2'}, Day(2026, 1, 10, 0), 2, P::partMinute),
    Case("TwelveAtNoonStaysNoon", kNoon, P::partHour, {'1', '2'}, kNoon, 2, P::partMinute),
    Case("OneNineAfterOneTakesTheNine", Day(2026, 1, 10, 8), P::partHour, {'1', '9'}, Day(2026, 1, 10, 9), 2, P::partMinute),
    // The 24-hour clock.
    With24Hours(Case("ZeroSeven", Day(2026, 1, 10, 15), P::partHour, {'0', '7'}, Day(2026, 1, 10, 7), 2, P::partMinute)),
    With24Hours(Case("TwoThree", Day(2026, 1, 10, 15), P::partHour, {'2', '3'}, Day(2026, 1, 10, 23), 2, P::partMinute)),
    With24Hours(Case("TwoFiveIsRefused", Day(2026, 1, 10, 15), P::partHour, {'2', '5'}, Day(2026, 1, 10, 2), 1, P::partHour)),
    With24Hours(Case("UpAt23WrapsTo0", Day(2026, 1, 10, 23, 5), P::partHour, {VK_UP}, Day(2026, 1, 10, 0, 5), 1, P::partHour)),
    // Minutes, Home and End.
    Case("MinutesTyped", Day(2026, 1, 10, 15, 0), P::partMinute, {'4', '7'}, Day(2026, 1, 10, 15, 47), 2, P::partAmPm),
    Case("UpAt59WrapsTo0", Day(2026, 1, 10, 15, 59), P::partMinute, {VK_UP}, Day(2026, 1, 10, 15, 0), 1, P::partMinute),
    Case("EndOfTheDay", Day(2026, 2, 10), P::partDay, {VK_END}, Day(2026, 2, 28), 1, P::partDay),
    Case("HomeOfTheMonth", Day(2026, 8, 10), P::partMonth, {VK_HOME}, Day(2026, 1, 10), 1, P::partMonth),
    Case("EndOfTheMinute", Day(2026, 8, 10, 10, 10), P::partMinute, {VK_END, VK_HOME}, Day(2026, 8, 10, 10, 0), 2, P::partMinute),
    Case("HomeLeavesTheYear", Day(2026, 8, 10), P::partYear, {VK_HOME, VK_END}, Day(2026, 8, 10), 0, P::partYear),
    // The designator.
    Case("SpaceOnTheDesignatorAddsTwelveHours", Day(2026, 1, 10, 9), P::partAmPm, {VK_SPACE}, Day(2026, 1, 10, 21), 1, P::partAmPm),
    Case("PMovesToTheAfternoon", Day(2026, 1, 10, 9), P::partAmPm, {'P', 'P'}, Day(2026, 1, 10, 21), 1, P::partAmPm),
    Case("AMovesToTheMorning", Day(2026, 1, 10, 21), P::partAmPm, {'A'}, Day(2026, 1, 10, 9), 1, P::partAmPm),
    Case("DigitsDoNothingOnTheDesignator", Day(2026, 1, 10, 21), P::partAmPm, {'1', '2'}, Day(2026, 1, 10, 21), 0, P::partAmPm),
    // Month letters and numbers.
    Case("JStepsJuneJulyJanuaryFromMay", Day(2026, 5, 31), P::partMonth, {'J'}, Day(2026, 6, 30), 1, P::partMonth),
    Case("JTwice", Day(2026, 5, 31), P::partMonth, {'J', 'J'}, Day(2026, 7, 31), 2, P::partMonth),
    Case("JThrice", Day(2026, 5, 31), P::partMonth, {'J', 'J', 'J'}, Day(2026, 1, 31), 3, P::partMonth),
    Case("ALetterNoMonthStartsWith", Day(2026, 5, 31), P::partMonth, {'Q'}, Day(2026, 5, 31), 0, P::partMonth),
    WithMonthFormat(Case("OneTwoIsDecember", Day(2026, 5, 8), P::partMonth, {'1', '2'}, Day(2026, 12, 8), 2, P::partDay), P::monthNumber),
    WithMonthFormat(Case("ThreeIsCompleteAtOnce", Day(2026, 5, 8), P::partMonth, {'3', '9'}, Day(2026, 3, 9), 2, P::partDay), P::monthNumber),
    WithMonthFormat(Case("LettersDoNothingOnNumbers", Day(2026, 5, 8), P::partMonth, {'J'}, Day(2026, 5, 8), 0, P::partMonth), P::monthNumber),
    // Limits.
    WithRange(Case("DownAtTheMinimum", Day(2026, 3, 1), P::partMonth, {VK_DOWN}, Day(2026, 3, 1), 0, P::partMonth),
              Day(2026, 3, 1), Day(2026, 12, 31)),
    WithRange(Case("UpBeyondTheMaximumStopsAtIt", Day(2025, 8, 10), P::partYear, {VK_UP}, Day(2026, 6, 30), 1, P::partYear),
              Day(2020, 1, 1), Day(2026, 6, 30)),
    WithRange(Case("TypingBeyondTheMaximumIsRefused", Day(2026, 6, 10), P::partDay, {'2', '9'}, Day(2026, 6, 2), 1, P::partDay),
              Day(2020, 1, 1), Day(2026, 6, 20)),
    // Moving between parts.
    Case("RightOnTheLastPartWrapsToTheCheckBox", kNoon, P::partAmPm, {VK_RIGHT}, kNoon, 0, P::partCheckBox),
    Case("LeftOnTheCheckBoxWrapsToTheLastPart", kNoon, P::partCheckBox, {VK_LEFT}, kNoon, 0, P::partAmPm),
    Case("SpaceOnTheCheckBoxSwitchesTheValueOff", kNoon, P::partCheckBox, {VK_SPACE}, kNoon, 1, P::partCheckBox),
};

// The lambda makes the row's name the last piece of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sequences, DateTimeEdit, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

class DateTimeState : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(picker.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 34), &host, kPickerId));
        // The tests that count notifications do so without clearing the host first, so their
        // numbers also rest on SetDate sending none.
        picker.SetDate(kNoon);
    }
    void Key(UINT nKey) { PostAndPump(&picker, WM_KEYDOWN, nKey, 1); }

    CDatesHost host{CRect(700, 560, 1000, 700)};
    CUIXDateTimeCtrl picker;
};

// Switching the check box off hides the date from GetDate but leaves it in the picker, so checking
// the box again brings kNoon back.
TEST_F(DateTimeState, UncheckedControlStaysOnItsPartAndAnswersNoDate)
{
    Key(VK_LEFT); // the check box
    ASSERT_EQ(P::partCheckBox, picker.currentPartKind);
    Key(VK_SPACE);
    EXPECT_FALSE(picker.checked);
    EXPECT_EQ(0.0, picker.GetDate());
    Key(VK_RIGHT);
    Key(VK_LEFT);
    EXPECT_EQ(P::partCheckBox, picker.currentPartKind);
    EXPECT_FALSE(picker.spin.IsWindowEnabled());
    Key(VK_SPACE);
    EXPECT_TRUE(picker.checked);
    EXPECT_TRUE(picker.spin.IsWindowEnabled());
    EXPECT_EQ((DATE)kNoon, picker.GetDate());
    // One for each press of Space; the arrow keys and SetDate add nothing.
    EXPECT_EQ(2, host.Count(kPickerId));

    // A zero date switches the check box off; checking it again takes the current time.
    picker.SetDate(0);
    EXPECT_FALSE(picker.checked);
    Key(VK_SPACE);
    EXPECT_TRUE(picker.checked);
    // A DATE counts days, so 1.0 / 24 is one hour, ample slack for the time between the key and
    // this check.
    EXPECT_LT(std::abs((double)(picker.value - COleDateTime::GetCurrentTime())), 1.0 / 24);
}

TEST_F(DateTimeState, ADisabledControlIgnoresEveryKey)
{
    // Disabling a window stops the system's own keyboard input, but posted messages still arrive,
    // so the picker itself has to ignore them.
    picker.EnableWindow(FALSE);
    for (UINT nKey : {(UINT)VK_UP, (UINT)'5', (UINT)'J', (UINT)VK_RIGHT, (UINT)VK_END})
        Key(nKey);
    EXPECT_EQ(kNoon, picker.value);
    EXPECT_EQ(P::partMonth, picker.currentPartKind);
    EXPECT_EQ(0, host.Count(kPickerId));
}

// The stages build on each other: options, value and month format set in one stay in force until a
// later one changes them.
TEST_F(DateTimeState, OptionsValueAndText)
{
    EXPECT_EQ(CString(_T("Jan/10/2026 12:00 PM")), picker.GetDisplayText());
    // The arguments are positions: 0 is the check box, 1 to 3 month, day and year, 4 the hour, 5
    // the minute and 6 the AM/PM designator, which does not count as a time part.
    EXPECT_TRUE(picker.IsDatePart(1));
    EXPECT_TRUE(picker.IsTimePart(4));
    EXPECT_FALSE(picker.IsTimePart(6));
    EXPECT_FALSE(picker.IsDatePart(0));

    // Neither date nor time given: both.
    picker.SetState(P::optionSeconds, P::optionDate | P::optionTime | P::optionSeconds | P::optionCheckBox);
    EXPECT_TRUE(picker.dateOption);
    EXPECT_TRUE(picker.timeOption);
    EXPECT_FALSE(picker.checkBoxPresent);
    picker.value = Day(2026, 1, 10, 12, 34, 56);
    EXPECT_EQ(CString(_T("Jan/10/2026 12:34:56 PM")), picker.GetDisplayText());
    EXPECT_EQ((DATE)Day(2026, 1, 10, 12, 34, 56), picker.GetDate());

    // optionSeconds is not in the mask, so the seconds switched on above stay in the text.
    picker.SetState(P::optionTime, P::optionDate | P::optionTime);
    EXPECT_EQ(CString(_T("12:34:56 PM")), picker.GetDisplayText());
    // Without a date part GetDate joins today's date to the time held in value, so the expected
    // date is built from the clock.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ((DATE)Day(now.GetYear(), now.GetMonth(), now.GetDay(), 12, 34, 56), picker.GetDate());

    picker.SetState(P::optionDate, P::optionDate | P::optionTime);
    picker.monthFormat = P::monthFull;
    EXPECT_EQ(CString(_T("January/10/2026")), picker.GetDisplayText());
    EXPECT_EQ((DATE)Day(2026, 1, 10), picker.GetDate());

    // 30 February gives a COleDateTime with invalid status, which counts as out of range.
    EXPECT_FALSE(picker.IsDateInRange(COleDateTime(2026, 2, 30, 0, 0, 0)));
    // A default COleDateTime is the zero date, which as a minimum means no lower limit, so the
    // year 1500 passes.
    picker.minDate = COleDateTime();
    picker.maxDate = Day(2026, 5, 1);
    EXPECT_TRUE(picker.IsDateInRange(Day(1500, 1, 1)));
    EXPECT_FALSE(picker.IsDateInRange(Day(2026, 5, 2)));
    // Each layout clamps the range to the supported years.
    picker.maxDate = COleDateTime();
    // Called for the layout it runs, in which the zero maximum becomes the last second of 9998.
    picker.SetAutoResize(TRUE);
    EXPECT_TRUE(CUIXCalendar::IsZeroDate(picker.minDate)); // the zero minimum bounds nothing and stays
    EXPECT_EQ(Day(9998, 12, 31, 23, 59, 59), picker.maxDate);
    EXPECT_EQ(31, CUIXDateTimeCtrl::GetDaysInMonth(12, 2026));
    EXPECT_EQ(29, CUIXDateTimeCtrl::GetDaysInMonth(2, 2000));
    EXPECT_EQ(28, CUIXDateTimeCtrl::GetDaysInMonth(2, 1900));
}

} // namespace

} // namespace datetime_edit_test
