// Recurrence rules: the series each kind walks, its limits, the start corrections, values from outside put
// into their ranges, properties, copies, equality, archives and the rule registry.
#include "UIXAppointment.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentPropertyImages.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRecurrenceRuleMonthly.h"
#include "UIXRecurrenceRuleRegistrator.h"
#include "UIXRecurrenceRuleWeekly.h"
#include "UIXRecurrenceRuleYearly.h"
#include "afx_testing.h"
#include "planner_testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

// Builds recurrence rules, walks or stores them, and compares the outcome with days and bytes
// worked out by hand. Small factories make a rule on the heap, Limited puts a bound on it, and a
// SeriesCase carries the factory together with the expected texts to CheckSeries. There Walk steps
// through the rule with GetNextEventDay, feeding each result into the next call, until the rule
// gives an empty COleDateTime, which stands for "no such day". The factories do not call
// CorrectStart, so a test that wants the start moved onto the series calls it itself. The tests
// keep no rules in common; the last one reads the global registry, whose content depends on the
// planners made earlier in the process.
typedef CUIXRecurrenceBaseRule Rule;

// The series from the start date, one step of GetNextEventDay at a time, up to a number of occurrences.
std::vector<std::string> Walk(const Rule& rule, int nMax = 12)
{
    std::vector<std::string> days;
    COleDateTime day = rule.GetDateStart();
    // The step limit is what stops a rule without a limit. The start date is taken as the first
    // occurrence without asking the rule whether it fits the series.
    while (day != COleDateTime() && (int)days.size() < nMax) {
        days.push_back(Text(day));
        day = rule.GetNextEventDay(day);
    }
    // The marker tells a series that ended from one cut off by nMax. A series of exactly nMax
    // occurrences still gets it, because the step after the last occurrence has already returned
    // the empty date.
    if (day == COleDateTime())
        days.push_back("end");
    return days;
}

// Expected texts in the form Walk returns. Pass bEnd as true when the rule must stop by itself
// within the steps, and false when the walk is to be cut off while the series goes on.
std::vector<std::string> Days(std::initializer_list<COleDateTime> dates, bool bEnd)
{
    std::vector<std::string> days;
    for (const COleDateTime& date : dates)
        days.push_back(Text(date));
    if (bEnd)
        days.push_back("end");
    return days;
}

// One row of a series table. The factory is kept instead of a rule, so that the rule is built
// while the row is checked and can be owned there. For a limited series, steps must be larger than
// the expected number of occurrences or equal to it, or the "end" entry is not reached.
struct SeriesCase
{
    const char* name;
    std::function<Rule*()> make;
    std::vector<std::string> expected;
    int steps;
};

// Takes ownership of the rule the factory returns. The trace adds the row's name to a failure,
// since the comparison itself has the same source line for each row.
void CheckSeries(const SeriesCase& c)
{
    SCOPED_TRACE(c.name);
    std::unique_ptr<Rule> rule(c.make());
    EXPECT_EQ(c.expected, Walk(*rule, c.steps));
}

// A dwType of 0 repeats after dwSpan days, 1 takes the days from Monday to Friday. The caller owns
// the rule, as with the other factories below.
CUIXRecurrenceRuleDaily* Daily(const COleDateTime& start, DWORD dwType, DWORD dwSpan)
{
    auto* p = new CUIXRecurrenceRuleDaily;
    p->SetDateStart(start);
    p->SetDailyType(dwType);
    p->SetDaySpan(dwSpan);
    return p;
}

// dwMask is an OR of the day bits MON to SUN defined below; dwSpan counts weeks.
CUIXRecurrenceRuleWeekly* Weekly(const COleDateTime& start, DWORD dwMask, DWORD dwSpan)
{
    auto* p = new CUIXRecurrenceRuleWeekly;
    p->SetDateStart(start);
    p->SetWeekDays(dwMask);
    p->SetWeekSpan(dwSpan);
    return p;
}

// The monthly type is not set here, so this relies on a new rule repeating on a day of the month;
// a different default in the constructor would break the series that use it.
CUIXRecurrenceRuleMonthly* MonthlyOnDay(const COleDateTime& start, DWORD dwDay, DWORD dwSpan)
{
    auto* p = new CUIXRecurrenceRuleMonthly;
    p->SetDateStart(start);
    p->SetDay(dwDay);
    p->SetDayMonthSpan(dwSpan);
    return p;
}

// dwWeek counts from 0, and 4 means the last one in the month. dwKind is 0 for a day of any sort,
// 1 for a weekday, 2 for a weekend day, and 3 to 9 for Monday to Sunday: week 1 with kind 4 is the
// second Tuesday.
CUIXRecurrenceRuleMonthly* MonthlyOnKind(const COleDateTime& start, DWORD dwWeek, DWORD dwKind, DWORD dwSpan)
{
    auto* p = new CUIXRecurrenceRuleMonthly;
    p->SetDateStart(start);
    p->SetMonthlyType(CUIXRecurrenceRuleMonthly::MONTHLY_DAY_KIND);
    p->SetWeekNumber(dwWeek);
    p->SetDayKind(dwKind);
    p->SetDayKindMonthSpan(dwSpan);
    return p;
}

CUIXRecurrenceRuleYearly* YearlyOnDate(const COleDateTime& start, DWORD dwMonth, DWORD dwDay)
{
    auto* p = new CUIXRecurrenceRuleYearly;
    p->SetDateStart(start);
    p->SetMonth(dwMonth);
    p->SetDay(dwDay);
    return p;
}

// Returns the pointer it was given, with its own type, so that it can wrap a factory call inside a
// lambda. It sets the count and the date whichever of them dwType selects; the one not selected
// must have no effect on the walk.
template <class T>
T* Limited(T* p, DWORD dwType, int nCount, const COleDateTime& date = COleDateTime())
{
    p->SetLimitType(dwType);
    p->SetLimitCount(nCount);
    p->SetLimitDate(date);
    return p;
}

// One bit for each day, Monday lowest, in the layout SetWeekDays takes: MON | WED | FRI is 1 + 4 +
// 16 = 21.
const DWORD MON = 1, TUE = 2, WED = 4, THU = 8, FRI = 16, SAT = 32, SUN = 64;

// A limit by count includes the start: six weekdays from Monday 4 March use up that week's five
// and end on Monday the 11th. A limit by date includes the date itself, so 1 March is still given.
// The rows without a limit ask for 3 steps and expect no end.
TEST(RecurrenceRuleDaily, Series)
{
    const SeriesCase cases[] = {
        {"every weekday from a Friday", [] { return Daily(Day(2024, 3, 8), 1, 1); },
         Days({Day(2024, 3, 8), Day(2024, 3, 11), Day(2024, 3, 12)}, false), 3},
        {"every 3 days, 4 times", [] { return Limited(Daily(Day(2024, 3, 1), 0, 3), Rule::LIMIT_COUNT, 4); },
         Days({Day(2024, 3, 1), Day(2024, 3, 4), Day(2024, 3, 7), Day(2024, 3, 10)}, true), 12},
        {"every weekday, 6 times from a Monday",
         [] { return Limited(Daily(Day(2024, 3, 4), 1, 1), Rule::LIMIT_COUNT, 6); },
         Days({Day(2024, 3, 4), Day(2024, 3, 5), Day(2024, 3, 6), Day(2024, 3, 7), Day(2024, 3, 8),
               Day(2024, 3, 11)},
              true),
         12},
        {"every day up to a date",
         [] { return Limited(Daily(Day(2024, 2, 28), 0, 1), Rule::LIMIT_DATE, 0, Day(2024, 3, 1)); },
         Days({Day(2024, 2, 28), Day(2024, 2, 29), Day(2024, 3, 1)}, true), 12},
        {"every 10 days across a year", [] { return Daily(Day(2024, 12, 25), 0, 10); },
         Days({Day(2024, 12, 25), Day(2025, 1, 4), Day(2025, 1, 14)}, false), 3},
    };
    for (const SeriesCase& c : cases)
        CheckSeries(c);
}

// Saturday the 9th and Sunday the 10th both move forward to Monday the 11th, not back to the
// Friday before.
TEST(RecurrenceRuleDaily, WeekdaysStartOnAWeekday)
{
    std::unique_ptr<CUIXRecurrenceRuleDaily> rule(Daily(Day(2024, 3, 9), 1, 1));
    rule->CorrectStart();
    EXPECT_EQ(Text(Day(2024, 3, 11)), Text(rule->GetDateStart()));
    rule.reset(Daily(Day(2024, 3, 10), 1, 1));
    rule->CorrectStart();
    EXPECT_EQ(Text(Day(2024, 3, 11)), Text(rule->GetDateStart()));
    // Every span of days starts anywhere.
    rule.reset(Daily(Day(2024, 3, 9), 0, 2));
    // Type 0 has no days to leave out, so a Saturday start stays where it is.
    rule->CorrectStart();
    EXPECT_EQ(Text(Day(2024, 3, 9)), Text(rule->GetDateStart()));
}

// Weeks run from Monday to Sunday, and the week span is applied when the walk leaves the last day
// of the mask. With Saturday and Sunday every 3 weeks, the 9th goes to the 10th by one day, then
// the 10th goes to the 30th by 20 days, which is three weeks after the first Saturday. The last
// row has its limit at 09:00 on the 18th; the occurrence at midnight of that day lies before it
// and is given.
TEST(RecurrenceRuleWeekly, Series)
{
    const SeriesCase cases[] = {
        {"Monday, Wednesday and Friday, 4 times",
         [] { return Limited(Weekly(Day(2024, 3, 4), MON | WED | FRI, 1), Rule::LIMIT_COUNT, 4); },
         Days({Day(2024, 3, 4), Day(2024, 3, 6), Day(2024, 3, 8), Day(2024, 3, 11)}, true), 12},
        {"Friday every 2 weeks", [] { return Weekly(Day(2024, 3, 8), FRI, 2); },
         Days({Day(2024, 3, 8), Day(2024, 3, 22), Day(2024, 4, 5)}, false), 3},
        {"Saturday and Sunday every 3 weeks", [] { return Weekly(Day(2024, 3, 9), SAT | SUN, 3); },
         Days({Day(2024, 3, 9), Day(2024, 3, 10), Day(2024, 3, 30), Day(2024, 3, 31)}, false), 4},
        {"Tuesday and Thursday, 3 times",
         [] { return Limited(Weekly(Day(2024, 3, 5), TUE | THU, 1), Rule::LIMIT_COUNT, 3); },
         Days({Day(2024, 3, 5), Day(2024, 3, 7), Day(2024, 3, 12)}, true), 12},
        {"Monday up to a Monday",
         [] { return Limited(Weekly(Day(2024, 3, 4), MON, 1), Rule::LIMIT_DATE, 0, Day(2024, 3, 18, 9)); },
         Days({Day(2024, 3, 4), Day(2024, 3, 11), Day(2024, 3, 18)}, true), 12},
    };
    for (const SeriesCase& c : cases)
        CheckSeries(c);
}

// Wednesday 6 March moves to Tuesday the 12th, although Thursday the 7th is in the mask and
// nearer. The corrected start falls on the lowest day of the mask, so the series begins with a
// full week. A start already on that day, such as Tuesday the 5th, is kept.
TEST(RecurrenceRuleWeekly, StartMovesToTheWeekdayOfTheFirstDay)
{
    std::unique_ptr<CUIXRecurrenceRuleWeekly> rule(Weekly(Day(2024, 3, 6), TUE | THU, 1));
    rule->CorrectStart();
    EXPECT_EQ(Text(Day(2024, 3, 12)), Text(rule->GetDateStart()));
    rule.reset(Weekly(Day(2024, 3, 5), TUE | THU, 1));
    rule->CorrectStart();
    EXPECT_EQ(Text(Day(2024, 3, 5)), Text(rule->GetDateStart()));
}

TEST(RecurrenceRuleWeekly, DayBits)
{
    CUIXRecurrenceRuleWeekly rule;
    rule.SetWeekDays(TUE | FRI | SUN);
    EXPECT_EQ(TUE, rule.GetFirstDayBit());
    // The argument need not be in the mask: from Tuesday and from Wednesday alike, the next day
    // set is Friday.
    EXPECT_EQ(FRI, rule.GetNextDayBit(TUE));
    EXPECT_EQ(FRI, rule.GetNextDayBit(WED));
    // Behind Sunday the result is the Monday bit, although this mask has no Monday. Code that
    // needs the first day of the next week has to take GetFirstDayBit, as the result here is not a
    // day of the mask.
    EXPECT_EQ(MON, rule.GetNextDayBit(SUN));
    EXPECT_EQ(SUN, rule.GetLastDayBit());
    EXPECT_EQ(3u, rule.GetDayCount());
}

// A day beyond the end of a month is cut to its last day, and the next step starts again from the
// rule's day, not from the cut one: 31 gives 29 February, then 31 March. Were the step taken from
// the previous date, the series would stay on the 29th. For the last weekday, 31 March 2024 is a
// Sunday, so the Friday before it, the 29th, is expected.
TEST(RecurrenceRuleMonthly, Series)
{
    const SeriesCase cases[] = {
        {"day 31", [] { return MonthlyOnDay(Day(2024, 1, 31), 31, 1); },
         Days({Day(2024, 1, 31), Day(2024, 2, 29), Day(2024, 3, 31), Day(2024, 4, 30), Day(2024, 5, 31)}, false),
         5},
        {"day 31 every 12 months from 2023", [] { return MonthlyOnDay(Day(2023, 2, 28), 31, 12); },
         Days({Day(2023, 2, 28), Day(2024, 2, 29), Day(2025, 2, 28)}, false), 3},
        {"day 15, 3 times", [] { return Limited(MonthlyOnDay(Day(2024, 11, 15), 15, 1), Rule::LIMIT_COUNT, 3); },
         Days({Day(2024, 11, 15), Day(2024, 12, 15), Day(2025, 1, 15)}, true), 12},
        {"last weekday every 2 months, 3 times",
         [] { return Limited(MonthlyOnKind(Day(2024, 1, 31), 4, 1, 2), Rule::LIMIT_COUNT, 3); },
         Days({Day(2024, 1, 31), Day(2024, 3, 29), Day(2024, 5, 31)}, true), 12},
        {"second Tuesday up to a date",
         [] { return Limited(MonthlyOnKind(Day(2024, 3, 12), 1, 4, 1), Rule::LIMIT_DATE, 0, Day(2024, 5, 14)); },
         Days({Day(2024, 3, 12), Day(2024, 4, 9), Day(2024, 5, 14)}, true), 12},
    };
    for (const SeriesCase& c : cases)
        CheckSeries(c);
}

TEST(RecurrenceRuleMonthly, NthDayOfAKind)
{
    // week and kind use the numbering of MonthlyOnKind. expected is a day of the month as
    // GetEventDay returns it, which can lie past the month's end.
    struct Case
    {
        const char* name;
        DWORD week;
        DWORD kind;
        int month;
        int year;
        int expected;
    };
    // March 2024 ends on a Sunday; June 2024 begins on a Saturday; September 2024 on a Sunday; May 2024 begins
    // on a Wednesday and its 31st is a Friday; February 2024 begins on a Thursday.
    const Case cases[] = {
        {"last weekday, month ending on a Sunday", 4, 1, 3, 2024, 29},
        {"first weekday, month beginning on a Saturday", 0, 1, 6, 2024, 3},
        {"fourth weekday, month beginning on a Wednesday", 3, 1, 5, 2024, 6},
        {"fourth weekend day, month beginning on a Sunday", 3, 2, 9, 2024, 14},
        {"second weekend day, month beginning on a Saturday", 1, 2, 6, 2024, 2},
        {"last weekend day, month ending on a Sunday", 4, 2, 3, 2024, 31},
        {"first Monday, month beginning on a Wednesday", 0, 3, 5, 2024, 6},
        {"last Monday, 31st a Friday", 4, 3, 5, 2024, 27},
        {"third Thursday, month beginning on a Thursday", 2, 6, 2, 2024, 15},
        {"last Sunday of February 2024", 4, 9, 2, 2024, 25},
        {"second day", 1, 0, 2, 2024, 2},
        {"last day, cut by the caller", 4, 0, 2, 2024, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUIXRecurrenceRuleMonthly> rule(MonthlyOnKind(Day(2024, 1, 1), c.week, c.kind, 1));
        // The month and year come from the arguments, not from the rule's start. The fourth
        // weekend day of September 2024 counts Sunday the 1st, Saturday the 7th, Sunday the 8th
        // and Saturday the 14th. The last day of a month comes back as 32 whatever the month's
        // length, so a caller has to cut it before making a date: to 29 for February 2024.
        EXPECT_EQ(c.expected, rule->GetEventDay(c.month, c.year));
    }
}

// The start goes forward to the rule's day in the same month if that day is still ahead, otherwise
// to the next month: 20 March is past the 15th and becomes 15 April, and 20 December with day 5
// crosses into 2025. The comparison uses the day after cutting it to the month, so 30 April
// already fits day 31 and stays.
TEST(RecurrenceRuleMonthly, StartMovesOntoTheSeriesDay)
{
    struct Case
    {
        COleDateTime start;
        DWORD day;
        COleDateTime expected;
    };
    const Case cases[] = {
        {Day(2024, 3, 10), 15, Day(2024, 3, 15)},
        {Day(2024, 3, 20), 15, Day(2024, 4, 15)},
        {Day(2024, 4, 30), 31, Day(2024, 4, 30)},
        {Day(2024, 12, 20), 5, Day(2025, 1, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.start));
        std::unique_ptr<CUIXRecurrenceRuleMonthly> rule(MonthlyOnDay(c.start, c.day, 1));
        rule->CorrectStart();
        EXPECT_EQ(Text(c.expected), Text(rule->GetDateStart()));
    }
}

// As in the monthly rule, the cut day is not carried on: 29 February becomes the 28th in 2025,
// 2026 and 2027 and is the 29th again in 2028.
TEST(RecurrenceRuleYearly, Series)
{
    const SeriesCase cases[] = {
        {"29 February", [] { return YearlyOnDate(Day(2024, 2, 29), 2, 29); },
         Days({Day(2024, 2, 29), Day(2025, 2, 28), Day(2026, 2, 28), Day(2027, 2, 28), Day(2028, 2, 29)}, false), 5},
        {"by date, 3 times from 2020", [] { return Limited(YearlyOnDate(Day(2020, 5, 1), 5, 1), Rule::LIMIT_COUNT, 3); },
         Days({Day(2020, 5, 1), Day(2021, 5, 1), Day(2022, 5, 1)}, true), 12},
        {"up to a date", [] { return Limited(YearlyOnDate(Day(2020, 5, 1), 5, 1), Rule::LIMIT_DATE, 0, Day(2022, 5, 1)); },
         Days({Day(2020, 5, 1), Day(2021, 5, 1), Day(2022, 5, 1)}, true), 12},
        {"last Monday of May, twice",
         [] {
             // Month 1 and day 1 are fillers for the factory. Once the type is YEARLY_DAY_KIND,
             // the month is taken from SetDayKindMonth, a value kept apart from SetMonth, so the
             // series falls in May and not in January.
             auto* p = YearlyOnDate(Day(2024, 5, 27), 1, 1);
             p->SetYearlyType(CUIXRecurrenceRuleYearly::YEARLY_DAY_KIND);
             p->SetWeekNumber(4);
             p->SetDayKind(3);
             p->SetDayKindMonth(5);
             return Limited(p, Rule::LIMIT_COUNT, 2);
         },
         Days({Day(2024, 5, 27), Day(2025, 5, 26)}, true), 12},
    };
    for (const SeriesCase& c : cases)
        CheckSeries(c);

    // 29 February 2024 is already past on 1 March, so the start goes to the next year, where the
    // day is cut to the 28th.
    std::unique_ptr<CUIXRecurrenceRuleYearly> rule(YearlyOnDate(Day(2024, 3, 1), 2, 29));
    rule->CorrectStart();
    EXPECT_EQ(Text(Day(2025, 2, 28)), Text(rule->GetDateStart()));
}

// A date before the start gives the empty date, not the start, so callers must handle that range
// themselves. The time of day counts, since occurrences lie at midnight: noon on the 9th leads to
// the 10th, while one second past midnight on the 10th is behind the fourth and last occurrence
// and gives nothing.
TEST(RecurrenceRule, SiblingIsTheFirstOccurrenceOnOrAfterADate)
{
    std::unique_ptr<Rule> rule(Limited(Daily(Day(2024, 3, 1), 0, 3), Rule::LIMIT_COUNT, 4));
    EXPECT_EQ(Text(Day(2024, 3, 1)), Text(rule->GetSiblingEventDay(Day(2024, 3, 1))));
    EXPECT_EQ("empty", Text(rule->GetSiblingEventDay(Day(2024, 2, 29))));
    EXPECT_EQ(Text(Day(2024, 3, 4)), Text(rule->GetSiblingEventDay(Day(2024, 3, 2))));
    EXPECT_EQ(Text(Day(2024, 3, 10)), Text(rule->GetSiblingEventDay(Day(2024, 3, 9, 12))));
    EXPECT_EQ("empty", Text(rule->GetSiblingEventDay(Day(2024, 3, 10, 0, 0, 1))));
    EXPECT_EQ("empty", Text(rule->GetSiblingEventDay(Day(2030, 1, 1))));
    EXPECT_EQ("empty", Text(rule->GetPrevEventDay(Day(2024, 3, 4))));
}

// The sibling steps over whole periods at once; it must give what the walk from the start gives.
TEST(RecurrenceRule, SiblingAgreesWithTheWalkFromTheStart)
{
    // Some starts are off their series on purpose of the comparison: Saturday 4 January for
    // weekdays, Thursday the 9th for Tuesday and Friday, and Monday the 20th for the third Friday.
    // A shortcut that counts whole periods from the start has to agree with the walk there too.
    // The limited rules check that skipped periods still count towards the limit.
    std::vector<std::function<Rule*()>> rules = {
        [] { return Daily(Day(2020, 1, 1), 0, 1); },
        [] { return Daily(Day(2020, 1, 3), 0, 7); },
        [] { return Limited(Daily(Day(2020, 1, 1), 0, 5), Rule::LIMIT_COUNT, 40); },
        [] { return Daily(Day(2020, 1, 1), 1, 1); },
        [] { return Daily(Day(2020, 1, 4), 1, 1); },
        [] { return Limited(Daily(Day(2020, 1, 6), 1, 1), Rule::LIMIT_COUNT, 100); },
        [] { return Weekly(Day(2020, 1, 6), MON | THU, 1); },
        [] { return Weekly(Day(2020, 1, 7), TUE | SAT | SUN, 3); },
        [] { return Weekly(Day(2020, 1, 9), TUE | FRI, 2); },
        [] { return Limited(Weekly(Day(2020, 1, 6), MON | WED | FRI, 2), Rule::LIMIT_COUNT, 50); },
        [] { return Limited(Weekly(Day(2020, 1, 10), FRI, 1), Rule::LIMIT_DATE, 0, Day(2021, 6, 1)); },
        [] { return MonthlyOnDay(Day(2020, 1, 31), 31, 1); },
        [] { return MonthlyOnDay(Day(2020, 1, 15), 15, 5); },
        [] { return Limited(MonthlyOnDay(Day(2020, 2, 10), 10, 2), Rule::LIMIT_COUNT, 9); },
        [] { return MonthlyOnKind(Day(2020, 1, 31), 4, 1, 1); },
        [] { return MonthlyOnKind(Day(2020, 1, 4), 0, 2, 3); },
        [] { return MonthlyOnKind(Day(2020, 1, 20), 2, 7, 1); },
        [] { return YearlyOnDate(Day(2020, 2, 29), 2, 29); },
        [] { return Limited(YearlyOnDate(Day(2020, 7, 4), 7, 4), Rule::LIMIT_COUNT, 3); },
    };
    // A fixed seed repeats the same dates in each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20240305);
    // The offsets are days from 1 January 2020. Negative ones reach dates before the start; the
    // largest, 1500, is 9 February 2024, well before the walk below stops at 2026, so for a rule
    // without a limit the walk holds an occurrence after each date tried.
    std::uniform_int_distribution<int> dayOffset(-10, 1500);
    std::uniform_int_distribution<int> secondOfDay(0, 86399);
    for (size_t i = 0; i < rules.size(); i++) {
        std::unique_ptr<Rule> rule(rules[i]());
        SCOPED_TRACE(::testing::Message() << "rule " << i);
        // The walk: every occurrence of the first years.
        std::vector<COleDateTime> series;
        for (COleDateTime day = rule->GetDateStart(); day != COleDateTime() && day < Day(2026, 1, 1);
             day = rule->GetNextEventDay(day))
            series.push_back(day);
        for (int n = 0; n < 200; n++) {
            const COleDateTime date =
                Day(2020, 1, 1) + COleDateTimeSpan(dayOffset(random), 0, 0, 0) + COleDateTimeSpan(secondOfDay(random) / 86400.0);
            // Stays empty if the series has no occurrence on or after the date, which happens
            // behind the end of a limited rule.
            COleDateTime expected;
            for (const COleDateTime& day : series) {
                if (!(day < date)) {
                    expected = day;
                    break;
                }
            }
            // The search above would find the start itself for an earlier date, but the sibling is
            // defined as empty there.
            if (date < rule->GetDateStart())
                expected = COleDateTime();
            EXPECT_EQ(Text(expected), Text(rule->GetSiblingEventDay(date))) << Text(date);
        }
    }
}

// Values from outside (setters, property lists, archives) are put into their ranges: a span of 0 or a mask
// without a day would walk for ever, a month outside 1 to 12 would read past the table of month lengths.
TEST(RecurrenceRule, ValuesFromOutsideArePutIntoTheirRanges)
{
    CUIXRecurrenceRuleDaily daily;
    daily.SetDaySpan(0);
    EXPECT_EQ(1u, daily.GetDaySpan());
    daily.SetDailyType(7);
    EXPECT_EQ(1u, daily.GetDailyType());

    CUIXRecurrenceRuleWeekly weekly;
    weekly.SetWeekSpan(0);
    EXPECT_EQ(1u, weekly.GetWeekSpan());
    // A mask of 0 is ignored and the Wednesday set before it stays. This differs from a mask that
    // has bits but no day among them, further down.
    weekly.SetWeekDays(WED);
    weekly.SetWeekDays(0);
    EXPECT_EQ(WED, weekly.GetWeekDays());
    // Bits above Sunday's 0x40 are dropped and the valid ones kept. 0x180 has nothing left after
    // that and becomes Monday, so the mask holds a day in either case; the day count follows the
    // corrected mask.
    weekly.SetWeekDays(0x80 | FRI);
    EXPECT_EQ(FRI, weekly.GetWeekDays());
    weekly.SetWeekDays(0x180);
    EXPECT_EQ(MON, weekly.GetWeekDays());
    EXPECT_EQ(1u, weekly.GetDayCount());

    // Spans and the day of the month have 1 as their lowest value. Week number, day kind and type
    // start at 0 and are cut to their highest values 4, 9 and 1, so a value that is too large
    // means the last week, Sunday and the day-kind type.
    CUIXRecurrenceRuleMonthly monthly;
    monthly.SetDayMonthSpan(0);
    monthly.SetDayKindMonthSpan(0);
    monthly.SetDay(0);
    monthly.SetWeekNumber(9);
    monthly.SetDayKind(12);
    monthly.SetMonthlyType(5);
    EXPECT_EQ(1u, monthly.GetDayMonthSpan());
    EXPECT_EQ(1u, monthly.GetDayKindMonthSpan());
    EXPECT_EQ(1u, monthly.GetDay());
    EXPECT_EQ(4u, monthly.GetWeekNumber());
    EXPECT_EQ(9u, monthly.GetDayKind());
    EXPECT_EQ(1u, monthly.GetMonthlyType());

    // The two months are separate values, and both need the range 1 to 12. Day 40 becomes 31 and
    // not the length of the month, which is applied while walking.
    CUIXRecurrenceRuleYearly yearly;
    yearly.SetMonth(13);
    yearly.SetDayKindMonth(0);
    yearly.SetDay(40);
    EXPECT_EQ(12u, yearly.GetMonth());
    EXPECT_EQ(1u, yearly.GetDayKindMonth());
    EXPECT_EQ(31u, yearly.GetDay());
}

TEST(RecurrenceRule, BadValuesInAnArchiveWalkOn)
{
    // A weekly rule stored with week span 0 and a mask of no day; a monthly one with span 0 and month-day 0.
    ArchiveBytes weekly;
    // The fields in stored order: start date, start and finish time, limit type, limit date, limit
    // count, id, then the week span and the day mask. The id is there because the class is written
    // with schema 2.
    weekly.NewClass(2, "CUIXRecurrenceRuleWeekly")
        .Date(Day(2024, 3, 4))
        .Span(COleDateTimeSpan())
        .Span(COleDateTimeSpan())
        .U32(Rule::LIMIT_COUNT)
        .Date(COleDateTime())
        .U32(5)
        .U32(2)
        .U32(0)
        .U32(0x80);
    ArchiveBytes monthly;
    // The same common fields, with a count of 3 and id 3, followed by the six values of the
    // monthly kind, here all 0.
    monthly.NewClass(2, "CUIXRecurrenceRuleMonthly")
        .Date(Day(2024, 3, 4))
        .Span(COleDateTimeSpan())
        .Span(COleDateTimeSpan())
        .U32(Rule::LIMIT_COUNT)
        .Date(COleDateTime())
        .U32(3)
        .U32(3)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(0);
    for (const ArchiveBytes* pBytes : {&weekly, &monthly}) {
        CObject* pObject = NULL;
        LoadArchive(pBytes->Get(), [&](CArchive& ar) { ar >> pObject; });
        std::unique_ptr<Rule> rule(DYNAMIC_DOWNCAST(CUIXRecurrenceBaseRule, pObject));
        ASSERT_TRUE(rule);
        // 20 steps are more than either count limit, so "end" appears only if the rule stopped by
        // itself. The weekly rule gives 5 days and the marker, which is the bound of 6; the
        // monthly one gives 3 and the marker.
        const std::vector<std::string> walk = Walk(*rule, 20);
        EXPECT_EQ("end", walk.back());
        EXPECT_LE(walk.size(), 6u);
        // Loading keeps the stored start: the monthly walk begins on 4 March although the rule's
        // day has become 1.
        EXPECT_EQ(Text(Day(2024, 3, 4)), walk.front());
    }
    // The weekly rule became Monday every week, the monthly one day 1 every month.
    CObject* pObject = NULL;
    // Loaded a second time, because the rule from the loop was deleted with its unique_ptr.
    LoadArchive(weekly.Get(), [&](CArchive& ar) { ar >> pObject; });
    std::unique_ptr<CUIXRecurrenceRuleWeekly> rule(DYNAMIC_DOWNCAST(CUIXRecurrenceRuleWeekly, pObject));
    ASSERT_TRUE(rule);
    EXPECT_EQ(MON, rule->GetWeekDays());
    EXPECT_EQ(1u, rule->GetWeekSpan());
    EXPECT_EQ(Days({Day(2024, 3, 4), Day(2024, 3, 11), Day(2024, 3, 18), Day(2024, 3, 25), Day(2024, 4, 1)}, true),
              Walk(*rule));
}

// Sends a rule through its property list into a new object of the same class, and through
// CreateCopy, and expects both to equal the source. The counts are six common properties plus the
// kind's own, two for daily and weekly, six for monthly and yearly.
TEST(RecurrenceRule, PropertiesRoundTripIntoCopies)
{
    struct Case
    {
        std::function<Rule*()> make;
        int propertyCount;
    };
    const Case cases[] = {
        {[] { return Limited(Daily(Day(2024, 3, 1), 0, 3), Rule::LIMIT_COUNT, 4); }, 8},
        {[] { return Limited(Weekly(Day(2024, 3, 4), MON | FRI, 2), Rule::LIMIT_DATE, 0, Day(2024, 9, 1)); }, 8},
        {[] { return MonthlyOnKind(Day(2024, 3, 4), 2, 5, 3); }, 12},
        {[] { return YearlyOnDate(Day(2024, 3, 4), 3, 4); }, 12},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Rule> rule(c.make());
        SCOPED_TRACE(rule->GetRuntimeClass()->m_lpszClassName);
        rule->SetTimeStart(COleDateTimeSpan(0, 9, 30, 0));
        // The finish is an offset from the occurrence day and may exceed one day: this one ends at
        // 01:00 on the day after.
        rule->SetTimeFinish(COleDateTimeSpan(1, 1, 0, 0));
        rule->SetID(3);
        CUIXAppointmentPropertyList list;
        rule->GetProperties(list);
        ASSERT_EQ(c.propertyCount, list.GetCount());
        // The ids run from 100 without a gap. Dates are stored as VT_DATE, the two times of day as
        // VT_R8 and the remaining numbers as VT_I4; a property of another type would fail here
        // before the round trip is tried.
        for (DWORD id = 100; id < 100 + (DWORD)c.propertyCount; id++) {
            auto* pProperty = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, list.Get(id));
            ASSERT_NE(nullptr, pProperty) << id;
            const VARTYPE expected = (id == 100 || id == 105) ? VT_DATE : (id == 101 || id == 102) ? VT_R8 : VT_I4;
            EXPECT_EQ(expected, V_VT(&pProperty->GetValue())) << id;
        }
        std::unique_ptr<Rule> fresh((Rule*)rule->GetRuntimeClass()->CreateObject());
        fresh->SetProperties(list);
        // Equality takes the id into account, as the changed copy at the end of the loop shows, so
        // the new rule needs the id set by hand.
        fresh->SetID(rule->GetID());
        EXPECT_TRUE(fresh->IsEqual(*rule));
        std::unique_ptr<Rule> copy(rule->CreateCopy());
        EXPECT_TRUE(copy->IsEqual(*rule));
        EXPECT_EQ(Walk(*rule), Walk(*copy));
        copy->SetID(rule->GetID() + 10);
        EXPECT_TRUE(copy->IsNotEqual(*rule));
    }
}

TEST(RecurrenceRule, EqualityAndPartialProperties)
{
    // New rules of different kinds, both without an id, compare by their lists alone.
    EXPECT_TRUE(CUIXRecurrenceRuleMonthly().IsEqual(CUIXRecurrenceRuleYearly()));
    // These two lists have the same ids as well, so the result rests on the default values, which
    // differ.
    EXPECT_FALSE(CUIXRecurrenceRuleDaily().IsEqual(CUIXRecurrenceRuleWeekly()));
    // Copying does not assign an id: 0 stays 0. Loading an archive of schema 1 does assign the
    // kind's id.
    CUIXRecurrenceRuleDaily idless;
    std::unique_ptr<Rule> copy(idless.CreateCopy());
    EXPECT_EQ(0u, copy->GetID());

    std::unique_ptr<CUIXRecurrenceRuleDaily> rule(Daily(Day(2024, 3, 1), 0, 3));
    // Properties missing from a list leave the rule's values alone, so an empty list changes
    // nothing and the span of 3 stays.
    CUIXAppointmentPropertyList empty;
    rule->SetProperties(empty);
    EXPECT_EQ(3u, rule->GetDaySpan());
    // A partial list changes what it names. The day span of 0 goes through the same range as in
    // the setter and arrives as 1, while the start date and the type keep their values.
    CUIXAppointmentPropertyList some;
    some.Add(Rule::PROPERTY_LIMIT_COUNT, new CUIXAppointmentProperty((DWORD)7));
    some.Add(CUIXRecurrenceRuleDaily::PROPERTY_DAY_SPAN, new CUIXAppointmentProperty((DWORD)0));
    rule->SetProperties(some);
    EXPECT_EQ(7, rule->GetLimitCount());
    EXPECT_EQ(1u, rule->GetDaySpan());
    EXPECT_EQ(Text(Day(2024, 3, 1)), Text(rule->GetDateStart()));
    EXPECT_EQ(0u, rule->GetDailyType());
}

TEST(RecurrenceRuleArchive, ImagesOfEachKind)
{
    std::unique_ptr<CUIXRecurrenceRuleWeekly> weekly(Weekly(Day(2024, 3, 4), MON | FRI, 2));
    weekly->SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    weekly->SetTimeFinish(COleDateTimeSpan(0, 10, 0, 0));
    // Works on the rule in place; the unique_ptr still owns it. The count of 6 is set although the
    // date is the active limit, because the archive stores both.
    Limited(weekly.get(), Rule::LIMIT_DATE, 6, Day(2024, 12, 31));
    weekly->SetID(Rule::RULE_WEEKLY);
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { ar << weekly.get(); });
    // Fixes the byte order of a stored rule. The limit date comes before the count, and the id
    // stands between the common fields and the weekly ones; moving a field would make existing
    // archives unreadable. Both sides are turned into hex so that a difference can be read in the
    // failure text.
    EXPECT_EQ(Hex(ArchiveBytes()
                      .NewClass(2, "CUIXRecurrenceRuleWeekly")
                      .Date(Day(2024, 3, 4))
                      .Span(COleDateTimeSpan(0, 9, 0, 0))
                      .Span(COleDateTimeSpan(0, 10, 0, 0))
                      .U32(Rule::LIMIT_DATE)
                      .Date(Day(2024, 12, 31))
                      .U32(6)
                      .U32(Rule::RULE_WEEKLY)
                      .U32(2)
                      .U32(MON | FRI)
                      .Get()),
              Hex(bytes));

    std::vector<std::function<Rule*()>> rules = {
        [] { return Daily(Day(2024, 3, 1), 1, 3); },
        [] { return MonthlyOnKind(Day(2024, 3, 4), 2, 5, 3); },
        [] { return YearlyOnDate(Day(2024, 3, 4), 3, 4); },
    };
    for (auto& make : rules) {
        std::unique_ptr<Rule> rule(make());
        // 77 is not the id of a kind, so the equality below holds only if the id was read from the
        // archive and not filled in from the class.
        rule->SetID(77);
        const std::vector<BYTE> image = StoreArchive([&](CArchive& ar) { ar << rule.get(); });
        CObject* pLoaded = NULL;
        LoadArchive(image, [&](CArchive& ar) { ar >> pLoaded; });
        std::unique_ptr<Rule> loaded(DYNAMIC_DOWNCAST(CUIXRecurrenceBaseRule, pLoaded));
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->IsEqual(*rule)) << rule->GetRuntimeClass()->m_lpszClassName;
    }
}

// Schema 1 has no id: the kind's own fields follow the limit count directly. The loaded rule gets
// 1 to 4 by its class. Were an id read anyway, it would take the first of the kind's fields and
// shift the rest.
TEST(RecurrenceRuleArchive, SchemaOneTakesTheKindsId)
{
    struct Case
    {
        const char* className;
        DWORD fieldCount;
        DWORD expectedID;
    };
    const Case cases[] = {{"CUIXRecurrenceRuleDaily", 2, 1},
                          {"CUIXRecurrenceRuleWeekly", 2, 2},
                          {"CUIXRecurrenceRuleMonthly", 6, 3},
                          {"CUIXRecurrenceRuleYearly", 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ArchiveBytes bytes;
        bytes.NewClass(1, c.className)
            .Date(Day(2024, 3, 4))
            .Span(COleDateTimeSpan(0, 9, 0, 0))
            .Span(COleDateTimeSpan(0, 10, 0, 0))
            .U32(0)
            .Date(COleDateTime())
            .U32(10);
        // 1 lies in the range of each of these fields, so no value is corrected on loading.
        for (DWORD i = 0; i < c.fieldCount; i++)
            bytes.U32(1);
        CObject* pLoaded = NULL;
        LoadArchive(bytes.Get(), [&](CArchive& ar) { ar >> pLoaded; });
        std::unique_ptr<Rule> loaded(DYNAMIC_DOWNCAST(CUIXRecurrenceBaseRule, pLoaded));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(c.expectedID, loaded->GetID());
        EXPECT_EQ(Text(Day(2024, 3, 4)), Text(loaded->GetDateStart()));
    }
    // Called outside the object protocol, the rule reads its id too.
    CUIXRecurrenceRuleDaily daily;
    daily.SetID(9);
    // Serialize is called directly, so no class name or schema precedes the fields. The id 9
    // differs from the daily kind's 1, which shows that it was read.
    const std::vector<BYTE> plain = StoreArchive([&](CArchive& ar) { daily.Serialize(ar); });
    CUIXRecurrenceRuleDaily loaded;
    LoadArchive(plain, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(9u, loaded.GetID());
}

// RegisterRule returns the position counted from 1, and 0 for a refusal: NULL or a class not
// derived from the base rule. A class may be registered twice and gets a second position, so Daily
// is both 1 and 3 here. CreateRule takes such a position and gives it to the new rule as its id; 0
// and positions behind the last give NULL.
TEST(RecurrenceRuleRegistrator, RegistersRuleClassesOnly)
{
    CUIXRecurrenceRuleRegistrator registrator;
    EXPECT_EQ(0, registrator.RegisterRule(NULL));
    EXPECT_EQ(0, registrator.RegisterRule(RUNTIME_CLASS(CUIXAppointment)));
    EXPECT_EQ(1, registrator.RegisterRule(RUNTIME_CLASS(CUIXRecurrenceRuleDaily)));
    EXPECT_EQ(2, registrator.RegisterRule(RUNTIME_CLASS(CUIXRecurrenceRuleWeekly)));
    EXPECT_EQ(3, registrator.RegisterRule(RUNTIME_CLASS(CUIXRecurrenceRuleDaily)));
    EXPECT_EQ(3, registrator.GetCount());
    std::unique_ptr<Rule> rule(registrator.CreateRule(2));
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->IsKindOf(RUNTIME_CLASS(CUIXRecurrenceRuleWeekly)));
    EXPECT_EQ(2u, rule->GetID());
    EXPECT_EQ(nullptr, registrator.CreateRule(0));
    EXPECT_EQ(nullptr, registrator.CreateRule(4));
}

// Static construction made the classes known by name and the registry empty; each planner constructed since
// (other tests make them) appended the four kinds in their order.
TEST(PlannerStatics, ClassesAreKnownByNameFromTheStart)
{
    CRuntimeClass* const kinds[] = {RUNTIME_CLASS(CUIXRecurrenceRuleDaily), RUNTIME_CLASS(CUIXRecurrenceRuleWeekly),
                                    RUNTIME_CLASS(CUIXRecurrenceRuleMonthly), RUNTIME_CLASS(CUIXRecurrenceRuleYearly)};
    // The count depends on which tests ran before. If no planner was made it is 0, and the loop
    // below has nothing to check.
    const int nRegistered = g_RecurrenceRuleRegistrator.GetCount();
    EXPECT_EQ(0, nRegistered % 4);
    // Positions count from 1, hence i + 1. After two planners there are eight entries, and
    // position 5 is Daily again.
    for (int i = 0; i < nRegistered; i++)
        EXPECT_EQ(kinds[i % 4], g_RecurrenceRuleRegistrator.GetRuleClass(i + 1)) << i;
    struct Case
    {
        const char* name;
        CRuntimeClass* pClass;
        UINT schema;
    };
    // The flag VERSIONABLE_SCHEMA lets CArchive hand an object of another schema to Serialize
    // instead of throwing badSchema; without it, rules stored with schema 1 could not be loaded by
    // classes of schema 2.
    const Case cases[] = {
        {"CUIXAppointment", RUNTIME_CLASS(CUIXAppointment), VERSIONABLE_SCHEMA | 1},
        {"CUIXAppointmentBaseProperty", RUNTIME_CLASS(CUIXAppointmentBaseProperty), VERSIONABLE_SCHEMA | 1},
        {"CUIXAppointmentProperty", RUNTIME_CLASS(CUIXAppointmentProperty), VERSIONABLE_SCHEMA | 1},
        {"CUIXAppointmentPropertyImages", RUNTIME_CLASS(CUIXAppointmentPropertyImages), VERSIONABLE_SCHEMA | 1},
        {"CUIXAppointmentPropertyList", RUNTIME_CLASS(CUIXAppointmentPropertyList), VERSIONABLE_SCHEMA | 1},
        {"CUIXRecurrenceRuleDaily", RUNTIME_CLASS(CUIXRecurrenceRuleDaily), VERSIONABLE_SCHEMA | 2},
        {"CUIXRecurrenceRuleWeekly", RUNTIME_CLASS(CUIXRecurrenceRuleWeekly), VERSIONABLE_SCHEMA | 2},
        {"CUIXRecurrenceRuleMonthly", RUNTIME_CLASS(CUIXRecurrenceRuleMonthly), VERSIONABLE_SCHEMA | 2},
        {"CUIXRecurrenceRuleYearly", RUNTIME_CLASS(CUIXRecurrenceRuleYearly), VERSIONABLE_SCHEMA | 2},
        {"CUIXRecurrenceBaseRule", RUNTIME_CLASS(CUIXRecurrenceBaseRule), VERSIONABLE_SCHEMA | 2},
        {"CUIXRecurrence", RUNTIME_CLASS(CUIXRecurrence), VERSIONABLE_SCHEMA | 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares addresses: the name must lead to the very class object that RUNTIME_CLASS
        // gives. Archives store classes by name, so a renamed class could no longer be found when
        // loading.
        EXPECT_EQ(c.pClass, CRuntimeClass::FromName(c.name));
        EXPECT_EQ(c.schema, c.pClass->m_wSchema);
        // Creating by name also needs a default constructor known to the class object, and
        // CreateObject gives NULL without one. The base rule is in the table too, so it has to
        // stay a class that can be created.
        std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.name));
        EXPECT_TRUE(object && object->IsKindOf(c.pClass));
    }
}

} // namespace
