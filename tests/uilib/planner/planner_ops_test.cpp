// The planner's appointment operations (additions, updates, removals and the query) and its dates, view types,
// hours and resources, with a real month calendar kept in step.
#include "UIXAppointmentMultiStorage.h"
#include "UIXAppointmentStorage.h"
#include "UIXCalendar.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerResourceInfo.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "planner_ctrl_testing.h"

#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_ops_test {

namespace {

// Monday 3 June 2024 and the days after it.
const COleDateTime kMon = Day(2024, 6, 3);
const COleDateTime kTue = Day(2024, 6, 4);
const COleDateTime kWed = Day(2024, 6, 5);

class PlannerOps : public PlannerFixture
{
protected:
    // The interval of three days puts the planner into type 0, the day view. Clearing the notes
    // last means a test sees only what its own steps report. A failed ASSERT leaves this helper
    // alone, not the test that called it.
    void ShowThreeDays()
    {
        planner->SetDateInterval(kMon, kWed);
        ASSERT_EQ(0, planner->GetType());
        host.notes.clear();
    }
    // Takes the appointments from the current query, so a series contributes each of its shown
    // occurrences. The selections add up from call to call, and the notes are cleared so that a
    // following removal starts with an empty list.
    void SelectAll()
    {
        XUIXAppointmentArray& arQuery = planner->GetQueryAppointments();
        for (INT_PTR i = 0; i < arQuery.GetSize(); i++)
            planner->SelectAppointment(arQuery[i], TRUE, FALSE);
        host.notes.clear();
    }
    // Counts what the storage holds, not what the view shows: a daily series is one entry here,
    // although the query lists an occurrence for each shown day.
    int Stored() const
    {
        XUIXAppointmentArray arAll;
        planner->GetStorage()->QueryAll(arAll);
        return (int)arAll.GetSize();
    }
};

// Runs the same helpers on a planner whose storage is split by resource. Resource 1 has no info of
// its own, resource 2 has its own working day, and the current resource 0 shows both together.
class PlannerMulti : public PlannerOps
{
protected:
    void SetUp() override
    {
        // The cast on the next line relies on this class being the one handed to Make.
        Make(RUNTIME_CLASS(CUIXAppointmentMultiStorage));
        multi = static_cast<CUIXAppointmentMultiStorage*>(planner->GetStorage());
        multi->AddResource(1, new CUIXAppointmentStorage, NULL, TRUE);
        // Working hours of 7:30 to 15:00 differ from the planner's 9:00 in both hour and minute,
        // so a test can tell which of the two was used.
        multi->AddResource(2, new CUIXAppointmentStorage,
                           new CUIXPlannerResourceInfo(_T("Room"), Day(2024, 1, 1, 7, 30), Day(2024, 1, 1, 15)),
                           TRUE);
        multi->SetCurrentResource(0);
    }
    // Points at the planner's own storage, set in SetUp; the fixture never deletes it.
    CUIXAppointmentMultiStorage* multi = NULL;
};

} // namespace

// ---- Operations ----

TEST_F(PlannerOps, AnAllDayAdditionLaysTheDayViewOutButOnlyPlacesInTheMonth)
{
    struct Case
    {
        int type;
        BOOL allDay;
        // How far each counter must rise through the one addition.
        int layouts, placements;
    } cases[] = {{0, TRUE, 1, 1}, {0, FALSE, 0, 1}, {3, TRUE, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.allDay);
        planner->SetType(c.type);
        planner->SetDate(kMon);
        ViewCounts* pView = planner->Counts(c.type);
        // Setting the type and the date can lay the view out as well, so the counters are read
        // after both and only the difference is compared.
        const int nLayouts = pView->layouts;
        const int nPlacements = pView->placements;
        // The earlier rows' appointments stay. The second row therefore adds a timed appointment,
        // midnight to 10:00, beside the all-day one of the first row, and still no layout may
        // follow.
        ASSERT_TRUE(planner->AddAppointment(Timed(kMon, c.allDay ? kMon : Day(2024, 6, 3, 10), c.allDay)));
        EXPECT_EQ(c.layouts, pView->layouts - nLayouts);
        EXPECT_EQ(c.placements, pView->placements - nPlacements);
    }
}

TEST_F(PlannerOps, ASeriesIsAskedOnceAndAnswerOneRemovesItsMaster)
{
    ShowThreeDays();
    ASSERT_TRUE(planner->AddAppointment(DailySeries(kMon)));
    ASSERT_TRUE(planner->AddAppointment(Timed(Day(2024, 6, 4, 14), Day(2024, 6, 4, 15))));
    // Three occurrences, Monday to Wednesday, and the plain appointment on Tuesday.
    ASSERT_EQ(4, planner->GetQueryAppointmentsCount());
    // The first entry lies on the Monday, where only the series has anything, so it is an
    // occurrence and carries the id of its master. The id is kept because the occurrences do not
    // survive the removal below.
    const DWORD dwSeries = planner->GetQueryAppointments()[0]->GetRecurrenceID();
    ASSERT_TRUE(planner->GetRecurrenceMaster(dwSeries) != NULL);
    SelectAll();
    // Answer 1 to the question about an occurrence takes the whole series. Its two other selected
    // occurrences then need no question of their own.
    host.Answer(UIX_PLANNER_REMOVE_APPOINTMENT, 1);
    planner->RemoveSelectedAppointments();
    // One question for the series, one for the plain appointment (1 removes it like any other answer).
    EXPECT_EQ("REMOVE REMOVE", host.Names());
    EXPECT_EQ(NULL, planner->GetRecurrenceMaster(dwSeries));
    EXPECT_EQ(0, Stored());
    EXPECT_EQ(0, planner->GetQueryAppointmentsCount());
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
}

TEST_F(PlannerOps, ARefusedRemovalKeepsTheAppointmentButLeavesTheList)
{
    ShowThreeDays();
    ASSERT_TRUE(planner->AddAppointment(Timed(Day(2024, 6, 4, 14), Day(2024, 6, 4, 15))));
    ASSERT_TRUE(planner->AddAppointment(DailySeries(kMon)));
    SelectAll();
    // Answer -1 refuses the removal.
    host.Answer(UIX_PLANNER_REMOVE_APPOINTMENT, -1);
    planner->RemoveSelectedAppointments(FALSE, FALSE);
    // Three occurrences and the plain appointment make four questions. With answer 1 the same
    // selection gives only two, because the first occurrence settles its series.
    EXPECT_EQ(4u, host.Count("REMOVE")) << "a refused occurrence does not count as its series answered";
    // The series master and the plain appointment, both untouched.
    EXPECT_EQ(2, Stored());
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
    // Answer 0 removes only the occurrence asked about, unlike answer 1, which takes the series.
    host.Answer(UIX_PLANNER_REMOVE_APPOINTMENT, 0);
    // The refused call emptied the selection, so everything has to be selected again from the
    // query, which still holds all four.
    SelectAll();
    planner->RemoveSelectedAppointments();
    // The three occurrences each leave an exception; the plain appointment goes.
    EXPECT_EQ(1, Stored());
    EXPECT_EQ(0, planner->GetQueryAppointmentsCount());
}

TEST_F(PlannerOps, UpdateNamesTheOccurrenceOnlyWhenItOutlivesTheCall)
{
    ShowThreeDays();
    ASSERT_TRUE(planner->AddAppointment(DailySeries(kMon)));
    struct Case
    {
        // Whether UpdateAppointment is to query again. If it does, the list of occurrences is
        // rebuilt and the note carries 0; if not, the note carries the occurrence itself.
        BOOL query;
        BOOL clone;
    } cases[] = {{TRUE, FALSE}, {FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // Fetched anew in each round, since a query may replace the occurrences and leave an older
        // pointer stale.
        CUIXAppointment* pOccurrence = planner->GetQueryAppointments()[1];
        ASSERT_TRUE(pOccurrence->IsOccurrence());
        // Read before the interval changes, because UpdateAppointment is told the old start and
        // the occurrence no longer knows it afterwards.
        const COleDateTime dtOld = pOccurrence->GetStart();
        pOccurrence->SetInterval(dtOld + COleDateTimeSpan(0, 1, 0, 0), pOccurrence->GetFinish() +
                                                                            COleDateTimeSpan(0, 1, 0, 0));
        host.notes.clear();
        ASSERT_TRUE(planner->UpdateAppointment(pOccurrence, dtOld, c.query));
        ASSERT_EQ("BEFORE_UPDATE UPDATE", host.Names());
        // Only the pointer's value is compared; after an update with a query the occurrence must
        // not be read any more. The ASSERT above makes sure that a second note exists.
        EXPECT_EQ(c.clone ? (LPARAM)pOccurrence : 0, host.notes[1].lParam);
        // UPDATED_ALL is not sent within the call: it arrives only once the messages are pumped.
        PumpMessages();
        EXPECT_EQ("BEFORE_UPDATE UPDATE UPDATED_ALL", host.Names());
        // Brings the list up to date for the next round, which matters after the row that updated
        // without a query.
        planner->QueryAppointments();
    }
    // Refused: nothing changes; without a query nothing to sort.
    host.Answer(UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, -1);
    CUIXAppointment* pFirst = planner->GetQueryAppointments()[0];
    // Answer -1 to the note before the update makes the call fail.
    EXPECT_FALSE(planner->UpdateAppointment(pFirst, pFirst->GetStart()));
}

TEST_F(PlannerOps, RemoveAllIsSilentOnAnEmptyStorage)
{
    EXPECT_TRUE(planner->RemoveAllAppointments());
    EXPECT_EQ("", host.Names());
    ASSERT_TRUE(planner->AddAppointment(Timed(kMon, kTue)));
    // Drops whatever the addition reported, so that the removal's note stands alone.
    host.notes.clear();
    EXPECT_TRUE(planner->RemoveAllAppointments());
    EXPECT_EQ("REMOVE_ALL", host.Names());
    EXPECT_EQ(0, Stored());
}

TEST_F(PlannerMulti, ASeriesGoesFromTheOccurrencesOwnResource)
{
    // Both resources hold a series of the same id; all resources are shown.
    ASSERT_TRUE(multi->Add(DailySeries(kMon, 1)));
    ASSERT_TRUE(multi->Add(DailySeries(kMon, 2)));
    ASSERT_EQ(0u, multi->GetCurrentResource());
    ShowThreeDays();
    XUIXAppointmentArray& arQuery = planner->GetQueryAppointments();
    CUIXAppointment* pOfTwo = NULL;
    // Stops at the first occurrence of resource 2; the query mixes those of both resources.
    for (INT_PTR i = 0; i < arQuery.GetSize() && pOfTwo == NULL; i++)
        if (arQuery[i]->GetResourceID() == 2)
            pOfTwo = arQuery[i];
    ASSERT_TRUE(pOfTwo != NULL);
    const DWORD dwSeries = pOfTwo->GetRecurrenceID();
    // Checks the premise: resource 1 really has a series with this id. With different ids, a
    // removal that looked in the wrong storage would go unnoticed.
    ASSERT_EQ(dwSeries, multi->GetResourceStorage(1)->GetRecurrence(dwSeries)->GetRecurrenceID());
    planner->SelectAppointment(pOfTwo, TRUE, FALSE);
    host.Answer(UIX_PLANNER_REMOVE_APPOINTMENT, 1);
    // One selected occurrence and answer 1 remove a whole series, and it has to be looked up in
    // the storage of the occurrence's resource, since the id alone fits both.
    planner->RemoveSelectedAppointments();
    EXPECT_EQ(NULL, multi->GetResourceStorage(2)->GetRecurrence(dwSeries));
    EXPECT_TRUE(multi->GetResourceStorage(1)->GetRecurrence(dwSeries) != NULL);
    // Of six occurrences, the three of resource 1 are left.
    EXPECT_EQ(3, planner->GetQueryAppointmentsCount());
}

// An occurrence given to a resource without a storage is refused: it stays where it was in the query and the
// selection (theirs to delete), and the view still shows it.
TEST_F(PlannerMulti, AnOccurrenceTheStorageRefusesStaysInTheQueryAndTheSelection)
{
    ASSERT_TRUE(multi->Add(DailySeries(kMon, 1)));
    ShowThreeDays();
    // A reference to the planner's live list, so the checks after the refused call see any change
    // made to it.
    XUIXAppointmentArray& arQuery = planner->GetQueryAppointments();
    ASSERT_EQ(3, arQuery.GetSize());
    CUIXAppointment* pFirst = arQuery[0];
    CUIXAppointment* pSecond = arQuery[1];
    CUIXAppointment* pThird = arQuery[2];
    ASSERT_TRUE(pSecond->IsOccurrence());
    for (CUIXAppointment* pApp : {pFirst, pSecond, pThird})
        planner->SelectAppointment(pApp, TRUE, FALSE);
    host.notes.clear();
    // No storage was added for resource 9. The occurrence handed to AddAppointment is already in
    // the query and selected, so a failure must neither drop it nor list it twice.
    pSecond->SetResourceID(9);
    EXPECT_FALSE(planner->AddAppointment(pSecond));
    ASSERT_EQ(3, arQuery.GetSize());
    EXPECT_EQ(pFirst, arQuery[0]);
    EXPECT_EQ(pSecond, arQuery[1]);
    EXPECT_EQ(pThird, arQuery[2]);
    std::vector<CUIXAppointment*> selected;
    for (POSITION pos = planner->GetFirstSelectedAppointmentPosition(); pos != NULL;)
        selected.push_back(planner->GetSelectedAppointments().GetNext(pos));
    // The order counts too: taking the second one out and appending it again would give first,
    // third, second.
    EXPECT_EQ((std::vector<CUIXAppointment*>{pFirst, pSecond, pThird}), selected);
    EXPECT_EQ(1, Stored());
}

// ---- Dates and view types ----

TEST_F(PlannerOps, TypesOutsideTheFiveAndMultiWithoutResourcesAreIgnored)
{
    // Type 4 is the multi-resource view, refused here because this fixture's storage has no
    // resources; the other three lie outside 0 to 4.
    for (int nType : {4, 5, -1, 100}) {
        SCOPED_TRACE(nType);
        planner->SetType(nType);
        EXPECT_EQ(0, planner->GetType());
        EXPECT_EQ(planner->GetView(0), planner->GetCurrentView());
    }
    EXPECT_EQ("", host.Names());
    EXPECT_EQ(NULL, planner->GetView(5));
    planner->SetType(3);
    ASSERT_EQ("TYPE_CHANGED", host.Names());
    // The note carries the old type in wParam and the new one in lParam.
    EXPECT_EQ(0u, host.notes[0].wParam);
    EXPECT_EQ(3, host.notes[0].lParam);
}

TEST_F(PlannerOps, FromTheWeekTheDayViewSelectsItsFirstSelectableTime)
{
    planner->SetDate(Day(2024, 6, 6));
    planner->SetType(2);
    EXPECT_EQ(Text(kMon), Text(planner->GetDateStart())) << "a Sunday week starts on Monday";
    EXPECT_EQ(Text(Day(2024, 6, 9) + UIXEndOfDaySpan()), Text(planner->GetDateEnd()));
    // The week view selects by days, so 11:00 to 12:00 grows to the end of 6 June.
    planner->GetCurrentView()->SetSelection(Day(2024, 6, 6, 11), Day(2024, 6, 6, 12), FALSE);
    EXPECT_EQ(Text(Day(2024, 6, 6) + UIXEndOfDaySpan()), Text(planner->GetSelectionEnd())) << "whole days";
    // The day view opens on the day selected in the week, 6 June, and starts at the first working
    // slot, 9:00, instead of the week's whole-day selection.
    planner->SetType(0);
    EXPECT_EQ(Text(Day(2024, 6, 6)), Text(planner->GetDateStart()));
    EXPECT_EQ(Text(Day(2024, 6, 6, 9)), Text(planner->GetSelectionStart()));
    // The day view's selection covers the whole slot.
    EXPECT_EQ(Text(Day(2024, 6, 6, 9, 59, 59)), Text(planner->GetSelectionEnd()));
}

TEST_F(PlannerMulti, DayAndMultiResourceKeepTheShownInterval)
{
    ShowThreeDays();
    // Goes to the multi-resource view and back, so the interval has to survive both switches.
    for (int nType : {4, 0}) {
        SCOPED_TRACE(nType);
        planner->SetType(nType);
        EXPECT_EQ(nType, planner->GetType());
        EXPECT_EQ(Text(kMon), Text(planner->GetDateStart()));
        EXPECT_EQ(Text(kWed + UIXEndOfDaySpan()), Text(planner->GetDateEnd()));
    }
}

TEST_F(PlannerOps, DateIntervalsPickWeekDayOrMonth)
{
    const int nFirstDay = CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1;
    const COleDateTime dtWeekStart = CUIXPlannerView::GetFirstWeekDay(kWed, nFirstDay);
    // Two days past the start of a week, whichever day the week starts on, so seven days from here
    // never form a calendar week.
    const COleDateTime dtOther = UIXAddDays(dtWeekStart, 2);
    struct Case
    {
        COleDateTime start;
        // Days added to the start, so an interval covers one more: 6 gives seven days. From the
        // start of a week these become the week view, from another day a day view of seven. Nine
        // days go to the month view and are filled up to two whole weeks, 14; thirty days take
        // five weeks, 35.
        int days;
        int type;
        int shown;
    } cases[] = {
        {dtWeekStart, 6, 2, 7}, {dtOther, 6, 0, 7}, {dtOther, 2, 0, 3}, {kMon, 8, 3, 14}, {kMon, 29, 3, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.start) + " " + std::to_string(c.days));
        // No row expects type 1, so starting each from it makes every interval change the type.
        planner->SetType(1);
        host.notes.clear();
        planner->SetDateInterval(c.start, UIXAddDays(c.start, c.days));
        EXPECT_EQ(c.type, planner->GetType());
        EXPECT_EQ(c.shown, planner->GetCurrentView()->GetViewDuration());
        // One note, although both the view type and the dates change.
        EXPECT_EQ(1u, host.Count("DATE_CHANGED"));
        if (c.type == 2) {
            // GetDayOfWeek counts from Sunday as 1, so Monday is 2.
            EXPECT_EQ(2, planner->GetDateStart().GetDayOfWeek()) << "the week view starts on the Monday";
        } else if (c.type == 0) {
            EXPECT_EQ(Text(c.start), Text(planner->GetDateStart()));
        }
    }
}

TEST_F(PlannerOps, TheWorkWeekMovesOnlyForDaysItDoesNotShow)
{
    planner->SetDate(kWed);
    planner->SetType(1);
    EXPECT_EQ(Text(kMon), Text(planner->GetDateStart()));
    EXPECT_EQ(Text(Day(2024, 6, 7) + UIXEndOfDaySpan()), Text(planner->GetDateEnd()));
    EXPECT_EQ(Text(Day(2024, 6, 3, 9)), Text(planner->GetSelectionStart())) << "the Monday's first working slot";
    struct Case
    {
        COleDateTime date;
        // The date the planner then reports, without its time, and the first day shown. Thursday 6
        // June is already in view, so the week stays; Wednesday 19 June brings the week of the
        // 17th.
        COleDateTime viewDate, first;
    } cases[] = {
        {Day(2024, 6, 6, 15), Day(2024, 6, 6), kMon},
        {Day(2024, 6, 15), Day(2024, 6, 10), Day(2024, 6, 10)},   // a Saturday: its week from the Monday
        {Day(2024, 6, 19), Day(2024, 6, 19), Day(2024, 6, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.date));
        host.notes.clear();
        planner->SetDate(c.date);
        EXPECT_EQ("DATE_CHANGED", host.Names());
        EXPECT_EQ(Text(c.viewDate), Text(planner->GetDate()));
        EXPECT_EQ(Text(c.first), Text(planner->GetDateStart()));
    }
    host.notes.clear();
    // Another hour of 19 June: days are compared, not times, so no note follows.
    planner->SetDate(Day(2024, 6, 19, 8));
    EXPECT_EQ("", host.Names()) << "the same day again";
}

TEST_F(PlannerOps, HoursReadAsHourDotMinutes)
{
    struct Case
    {
        // The digits after the point are minutes: 9.45 is 9:45 and 16.3 is 16:30. With half-hour
        // slots (scale 1) the first selectable time for 9:45 is the start of its slot, 9:30.
        double firstWork, lastWork, firstView, lastView;
        int scale;
        // The selectable time is the later of the first working and first viewed hour: 9 and 10
        // give 10:00. The last time is the earlier of the end of work and the end of the last
        // viewed slot: a view to 16.0 ends at 17:00 and one to 16.3 at 17:30, while one to 23.0
        // leaves the 18:00 of work.
        int selHour, selMinute, lastHour, lastMinute;
    } cases[] = {
        {9.0, 18.0, 0.0, 23.0, 0, 9, 0, 18, 0},
        {9.0, 18.0, 10.0, 23.0, 0, 10, 0, 18, 0},
        {9.45, 18.0, 0.0, 23.0, 1, 9, 30, 18, 0},
        {9.0, 18.0, 0.0, 16.0, 0, 9, 0, 17, 0},
        {9.0, 18.0, 0.0, 16.3, 0, 9, 0, 17, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstWork << " " << c.firstView << " " << c.lastView);
        planner->SetWorkingHours(c.firstWork, c.lastWork);
        planner->SetViewHours(c.firstView, c.lastView);
        planner->SetTimeScale(c.scale);
        EXPECT_EQ(Text(Day(2024, 6, 3, c.selHour, c.selMinute)), Text(planner->GetFirstSelectableTime(kMon)));
        EXPECT_EQ(c.lastHour, planner->GetLastViewHour());
        EXPECT_EQ(c.lastMinute, planner->GetLastViewMinute());
    }
}

TEST_F(PlannerMulti, AResourceWithItsOwnDayGivesTheWorkingHours)
{
    // Neither 0, which stands for all resources, nor an id without a storage can become the
    // current resource.
    EXPECT_FALSE(planner->SetCurrentResourceID(0));
    EXPECT_FALSE(planner->SetCurrentResourceID(9));
    ASSERT_TRUE(planner->SetCurrentResourceID(2));
    EXPECT_EQ(2u, planner->GetCurrentResourceID());
    EXPECT_EQ(7, planner->GetFirstWorkingHour());
    EXPECT_EQ(30, planner->GetFirstWorkingMinute());
    EXPECT_EQ(15, planner->GetLastWorkingHour());
    // With TRUE the planner's own hour is read, past the one of the current resource.
    EXPECT_EQ(9, planner->GetFirstWorkingHour(TRUE));
    ASSERT_TRUE(planner->SetCurrentResourceID(1));
    EXPECT_EQ(9, planner->GetFirstWorkingHour());
    // A control that was given no resources refuses any id and goes on reporting 0.
    CUIXPlannerManagerCtrl plain;
    EXPECT_FALSE(plain.SetCurrentResourceID(1));
    EXPECT_EQ(0u, plain.GetCurrentResourceID());
}

TEST_F(PlannerOps, ACalendarMarksTheDaysAnAppointmentTouches)
{
    CUIXCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 180), &host, 9));
    calendar.EnableMultipleSelection(TRUE);
    calendar.SetDate(kMon);
    planner->SetCalendar(&calendar);
    struct Case
    {
        COleDateTime start, finish;
        BOOL allDay;
        // The days of June expected to be marked. A finish at midnight does not touch its day:
        // 22:00 to 0:00 on the 4th marks only the 3rd, while a finish at 0:30 on the 18th marks
        // the 18th as well. The all-day appointment marks none.
        std::vector<int> marked;
    } cases[] = {
        {Day(2024, 6, 3, 22), Day(2024, 6, 4), FALSE, {3}},
        {Day(2024, 6, 10, 10), Day(2024, 6, 12), FALSE, {10, 11}},
        {Day(2024, 6, 17, 10), Day(2024, 6, 18, 0, 30), FALSE, {17, 18}},
        {Day(2024, 6, 20), Day(2024, 6, 21), TRUE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.start));
        // Clears the previous row's marks, since the loop below looks at the whole month.
        planner->RemoveAllAppointments();
        ASSERT_TRUE(planner->AddAppointment(Timed(c.start, c.finish, c.allDay)));
        std::vector<int> marked;
        for (int nDay = 1; nDay <= 30; nDay++)
            if (calendar.IsDayMarked(2024, 6, nDay))
                marked.push_back(nDay);
        EXPECT_EQ(c.marked, marked);
    }
    // The calendar shows the planner's days selected.
    planner->SetDateInterval(kMon, kWed);
    CList<COleDateTime, COleDateTime&> lstSelected;
    calendar.GetSelectedDates(lstSelected);
    COleDateTime dtLow, dtHigh;
    ASSERT_TRUE(CUIXCalendar::GetDateRange(lstSelected, dtLow, dtHigh));
    EXPECT_EQ(Text(kMon), Text(dtLow));
    EXPECT_EQ(Text(kWed), Text(dtHigh));
    // The calendar is a local and goes before the fixture's planner does, so the planner has to
    // let go of it first.
    planner->SetCalendar(NULL);
}

} // namespace planner_ops_test
