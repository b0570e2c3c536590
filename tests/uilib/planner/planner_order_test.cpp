// The planner's order of appointments: the comparison's keys, pair by pair in both directions, and the sort.
#include "UIXAppointmentOrder.h"
#include "UIXPlannerView.h"
#include "planner_testing.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

// The keys that the comparison looks at. The rows below fill it by position, so the order of the
// members must not change.
struct AppointmentFields
{
    DWORD dwResource;
    COleDateTime dtStart;
    COleDateTime dtFinish;
    BOOL bAllDay;
    const wchar_t* pszDescription;
};

// The caller owns the appointment; comparisons and arrays only borrow the raw pointer, so the
// result has to outlive them.
std::unique_ptr<CUIXAppointment> Make(const AppointmentFields& fields)
{
    std::unique_ptr<CUIXAppointment> app(new CUIXAppointment);
    app->SetInterval(fields.dtStart, fields.dtFinish);
    app->SetAllDay(fields.bAllDay);
    app->SetResourceID(fields.dwResource);
    app->SetDescription(fields.pszDescription);
    return app;
}

// 2024-03-04 is a Monday.
const COleDateTime kMon = Day(2024, 3, 4);

COleDateTime Mon(int nHour, int nMinute = 0)
{
    return kMon + COleDateTimeSpan(0, nHour, nMinute, 0);
}

COleDateTime Tue(int nHour, int nMinute = 0)
{
    return kMon + COleDateTimeSpan(1, nHour, nMinute, 0);
}

// One pair in which the first has to sort before the second, with the rule that decides it.
struct OrderCase
{
    const char* pszWhat;
    AppointmentFields first;
    AppointmentFields second;
};

} // namespace

TEST(PlannerOrder, EachPairSortsTheFirstBeforeTheSecondInBothDirections)
{
    // The rows follow the order of the keys: resource, day, long before short on the same day,
    // start, length, description. Later keys often point the other way, such as description x
    // against a, so a skipped key shows up as the wrong sign. As a signed number 0xFFFFFFFF would
    // be -1 and come before resource 1.
    const OrderCase cases[] = {
        {"resource 1 before resource 2, whatever the dates",
         {1, Tue(10), Tue(11), FALSE, L"b"}, {2, Mon(9), Mon(10), FALSE, L"a"}},
        {"resource ids compare unsigned",
         {1, Tue(10), Tue(11), FALSE, L"a"}, {0xFFFFFFFF, Mon(9), Mon(10), FALSE, L"a"}},
        {"on the same day a multi-day one before a short one that starts earlier",
         {0, Mon(10), Tue(10), FALSE, L"x"}, {0, Mon(8), Mon(9), FALSE, L"a"}},
        {"on the same day an all-day one before a short one of the same start",
         {0, kMon, kMon, TRUE, L"x"}, {0, Mon(0), Mon(1), FALSE, L"a"}},
        {"on different days the start decides, not the length",
         {0, Mon(8), Mon(9), FALSE, L"x"}, {0, Tue(0), Tue(0), TRUE, L"a"}},
        {"then the earlier start",
         {0, Mon(8), Mon(9), FALSE, L"x"}, {0, Mon(8, 30), Mon(8, 45), FALSE, L"a"}},
        {"then the longer one",
         {0, Mon(8), Mon(10), FALSE, L"x"}, {0, Mon(8), Mon(9), FALSE, L"a"}},
        {"then descriptions without case when the first letters differ",
         {0, Mon(8), Mon(9), FALSE, L"apple"}, {0, Mon(8), Mon(9), FALSE, L"Banana"}},
        {"with case, upper case first, when the first letters differ only in case",
         {0, Mon(8), Mon(9), FALSE, L"Apple"}, {0, Mon(8), Mon(9), FALSE, L"apple"}},
        {"with case for the whole text when the first letters are equal",
         {0, Mon(8), Mon(9), FALSE, L"aC"}, {0, Mon(8), Mon(9), FALSE, L"ab"}},
        {"an empty description first",
         {0, Mon(8), Mon(9), FALSE, L""}, {0, Mon(8), Mon(9), FALSE, L"a"}},
    };
    // The description rows tell the two ways of comparing apart. By character code Banana (B is
    // 66) would precede apple (a is 97), so that pair needs the comparison without case. For aC
    // and ab it is the reverse: C is 67 and b is 98, so with case aC comes first, without case it
    // would come second.
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const std::unique_ptr<CUIXAppointment> first = Make(c.first);
        const std::unique_ptr<CUIXAppointment> second = Make(c.second);
        // The exact values -1 and 1 are part of the contract here, not just the sign. Swapping the
        // arguments must turn the answer round, or a sort could end up with an order that depends
        // on its input.
        EXPECT_EQ(-1, CompareAppointments(first.get(), second.get()));
        EXPECT_EQ(1, CompareAppointments(second.get(), first.get()));
    }
}

TEST(PlannerOrder, EqualKeysAndTheSameObjectCompareEqual)
{
    const AppointmentFields fields = {3, Mon(8), Mon(9), FALSE, L"Same"};
    // Two separate objects with equal fields: the result must be 0 and not fall back on something
    // like their addresses.
    const std::unique_ptr<CUIXAppointment> first = Make(fields);
    const std::unique_ptr<CUIXAppointment> second = Make(fields);
    EXPECT_EQ(0, CompareAppointments(first.get(), second.get()));
    EXPECT_EQ(0, CompareAppointments(second.get(), first.get()));
    EXPECT_EQ(0, CompareAppointments(first.get(), first.get()));
}

// Thousands of appointments on few days, resources and starts, so that every key decides somewhere.
TEST(PlannerOrder, SortGivesNonDecreasingKeysForShuffledArrays)
{
    // A fixed seed makes the generator give the same numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(42);
    const wchar_t* const descriptions[] = {L"alpha", L"Alpha", L"beta", L"Beta", L"", L"gamma", L"aB", L"ab"};
    std::vector<std::unique_ptr<CUIXAppointment>> apps;
    for (int i = 0; i < 3000; i++) {
        // Four days, 24 hours and four quarters give 384 starts, with three resources 1152
        // combinations. 3000 appointments must therefore share many of them and leave the decision
        // to length and description.
        const COleDateTime dtStart = kMon + COleDateTimeSpan((int)(random() % 4), (int)(random() % 24),
                                                             15 * (int)(random() % 4), 0);
        // Of ten kinds, 0 is two days long and 1 is flagged all-day; all but kind 0 last between
        // 15 and 120 minutes.
        const int nKind = (int)(random() % 10);
        const COleDateTimeSpan spanLength = nKind == 0 ? COleDateTimeSpan(2, 0, 0, 0)
                                                       : COleDateTimeSpan(0, 0, 15 * (1 + (int)(random() % 8)), 0);
        apps.push_back(Make({(DWORD)(random() % 3), dtStart, dtStart + spanLength, nKind == 1,
                             descriptions[random() % 8]}));
    }
    for (int nRound = 0; nRound < 3; nRound++) {
        std::shuffle(apps.begin(), apps.end(), random);
        XUIXAppointmentArray arApps;
        // The array borrows the pointers; apps keeps the ownership through all rounds.
        for (const std::unique_ptr<CUIXAppointment>& app : apps)
            arApps.Add(app.get());
        SortAppointments(arApps);
        ASSERT_EQ((INT_PTR)apps.size(), arApps.GetSize());
        // Comparing neighbours is enough to show an ascending order. Equal keys may stand in
        // either order, hence 0 is accepted.
        for (INT_PTR i = 0; i + 1 < arApps.GetSize(); i++)
            ASSERT_LE(CompareAppointments(arApps[i], arApps[i + 1]), 0) << "at " << i;
        // Sorted by address, a repeated pointer would lie beside its twin. As the size is
        // unchanged, no repetition means that no appointment was overwritten by another.
        std::vector<CUIXAppointment*> sorted(arApps.GetData(), arApps.GetData() + arApps.GetSize());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "an entry was lost";
    }
}

TEST(PlannerOrder, EmptyAndSingleArraysStayAsTheyAre)
{
    XUIXAppointmentArray arApps;
    SortAppointments(arApps);
    EXPECT_EQ(0, arApps.GetSize());
    CUIXAppointment app;
    arApps.Add(&app);
    SortAppointments(arApps);
    ASSERT_EQ(1, arApps.GetSize());
    EXPECT_EQ(&app, arApps[0]);
}

// Days are told apart without the date conversions away from midnight; the answer stays the one of the year
// and the automation library's day of the year, at every tenth of a second around midnight too.
TEST(PlannerOrder, SameDayTestAgreesWithTheCalendarConversions)
{
    // The slow but plain answer: same year and same day of the year. A failed conversion counts as
    // day -1, so it never matches a real day.
    const auto reference = [](const COleDateTime& date1, const COleDateTime& date2) {
        UDATE udate1 = {};
        UDATE udate2 = {};
        const int nDay1 = SUCCEEDED(::VarUdateFromDate(date1.m_dt, 0, &udate1)) ? udate1.wDayOfYear : -1;
        const int nDay2 = SUCCEEDED(::VarUdateFromDate(date2.m_dt, 0, &udate2)) ? udate2.wDayOfYear : -1;
        return date1.GetYear() == date2.GetYear() && nDay1 == nDay2;
    };
    const double dSecond = 1.0 / (24 * 60 * 60);
    // Midnights to step around: 45355 is 4 March 2024, followed by a turn of the year and two days
    // before the zero date of 30 December 1899, where the fraction of a date runs differently.
    const double adBase[] = {45355.0, 45292.0 /* 1 January 2024 */, -1.0, -700.0};
    const double adOther[] = {45355.5, 45354.5, 45291.5, -1.5, -0.5, -700.25, -699.25};
    for (double dBase : adBase) {
        for (int nTenth = -20; nTenth <= 20; nTenth++) {
            // In a negative date the fraction is still the time of day counted forward, so -1.25
            // is 6:00 on day -1. Adding to it directly would move the time the wrong way. The
            // offset is therefore added on the continuous scale and converted back: a tenth of a
            // second before -1.0 becomes about -2.999999, late on day -2.
            const COleDateTime date1(COleDateTime::DateFromDouble(COleDateTime::DoubleFromDate(dBase) + nTenth * dSecond / 10));
            for (double dOther : adOther) {
                const COleDateTime date2(dOther);
                ASSERT_EQ(reference(date1, date2), (bool)CUIXPlannerView::IsOneDay(date1, date2))
                    << Text(date1) << " " << Text(date2);
                // The test has to give the same answer with the dates exchanged.
                ASSERT_EQ(reference(date2, date1), (bool)CUIXPlannerView::IsOneDay(date2, date1));
            }
        }
    }
    EXPECT_TRUE(CUIXPlannerView::IsOneDay(COleDateTime(-1.25), COleDateTime(-1.75))) << "29 December 1899";
    // The same 6:00 on neighbouring days: -0.25 belongs to 30 December 1899.
    EXPECT_FALSE(CUIXPlannerView::IsOneDay(COleDateTime(-1.25), COleDateTime(-0.25)));
    COleDateTime invalid(45355.5);
    // Only the status changes, the stored number stays. The day of the year, read from that
    // number, still agrees, so it is the year that tells the invalid date apart.
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(reference(invalid, COleDateTime(45355.5)), (bool)CUIXPlannerView::IsOneDay(invalid, COleDateTime(45355.5)));
}
