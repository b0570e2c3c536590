// The plain and the multi-resource storages: filing by day and time of day, the multi-day array, queries,
// updates and removals, recurring masters and their occurrences, ownership, and the routing by resource.
#include "UIXAppointmentMultiStorage.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentStorage.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRecurrenceRuleMonthly.h"
#include "UIXRecurrenceRuleWeekly.h"
#include "planner_testing.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace planner_storage_test {

namespace {

// An appointment that counts its destructions, so that a test sees what the storage deleted.
class CountedAppointment : public CUIXAppointment
{
    // Occurrences are made with the runtime class of their master, so a master of this class
    // yields counted occurrences too.
    DECLARE_DYNCREATE(CountedAppointment)
public:
    CountedAppointment() {}
    // Counts each instance that dies: filed appointments, masters, and also the occurrences and
    // short-lived copies that a query makes.
    virtual ~CountedAppointment() { s_nDeleted++; }

    // Shared by the tests of the process and never set back, so a test takes the value first and
    // compares differences, not totals.
    static int s_nDeleted;
};

IMPLEMENT_DYNCREATE(CountedAppointment, CUIXAppointment)
int CountedAppointment::s_nDeleted = 0;

// A storage whose ownership a test can switch off, for appointments filed twice.
class LenderStorage : public CUIXAppointmentStorage
{
public:
    // With the flag off, the appointments stay with the test. It has to be switched off before the
    // storage goes, since an owning storage deletes what it holds.
    void SetOwnsAppointments(BOOL bOwns) { m_bOwnsAppointments = bOwns; }
};

// 2024-03-04 is a Monday.
const COleDateTime kMon = Day(2024, 3, 4);

COleDateTime At(int nDay, int nHour, int nMinute = 0)
{
    // The day is an offset from Monday and may be negative or run past the month: At(-3, 15) is
    // Friday 1 March at 15:00, At(40, 0) is 13 April at midnight.
    return kMon + COleDateTimeSpan(nDay, nHour, nMinute, 0);
}

// Returns an object that nobody owns yet. The caller gives it to a storage that accepts it, or
// holds it in a unique_ptr where the storage is expected to refuse it. Resource 0 stands for none
// given.
CUIXAppointment* Make(const COleDateTime& dtStart, const COleDateTime& dtFinish, const wchar_t* pszText = L"",
                      BOOL bAllDay = FALSE, DWORD dwResource = 0)
{
    CUIXAppointment* pApp = new CountedAppointment;
    pApp->SetInterval(dtStart, dtFinish);
    pApp->SetAllDay(bAllDay);
    pApp->SetDescription(pszText);
    pApp->SetResourceID(dwResource);
    return pApp;
}

// A daily series from Monday at 09:00 to 09:30.
CUIXAppointment* MakeDailyMaster(const wchar_t* pszText = L"daily")
{
    // A local rule is enough because SetRule copies it. No end is set, so the series runs on
    // through the ranges the tests ask for.
    CUIXRecurrenceRuleDaily rule;
    rule.SetDateStart(kMon);
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 9, 30, 0));
    CUIXRecurrence* pRecurrence = new CUIXRecurrence;
    pRecurrence->SetRule(&rule);
    // The master gets no interval of its own: its occurrences take their times from the rule. The
    // recurrence id stays unset too, which lets the storage assign one on Add.
    CUIXAppointment* pMaster = new CountedAppointment;
    pMaster->SetDescription(pszText);
    pMaster->SetRecurrence(pRecurrence);
    return pMaster;
}

// The result of a query, and the occurrences in it deleted when the test ends.
class QueryResult
{
public:
    // Declare a QueryResult after the storage it queries. It is then destroyed first, while the
    // plain appointments in the array, which belong to the storage, can still be asked whether
    // they are occurrences.
    ~QueryResult() { DeleteOccurrences(); }
    // Also empties the array, so the same object can take another query. An occurrence handed to a
    // call that deletes it must be taken out of the array before, or it would be deleted a second
    // time here.
    void DeleteOccurrences()
    {
        for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
            // A query makes its occurrences for the caller, who has to delete them; everything
            // else in the array is the storage's own object.
            if (arApps[i]->IsOccurrence())
                delete arApps[i];
        }
        arApps.RemoveAll();
    }
    // Copies the texts, so they outlive the occurrences they were read from.
    std::vector<std::wstring> Descriptions() const
    {
        std::vector<std::wstring> texts;
        for (INT_PTR i = 0; i < arApps.GetSize(); i++)
            texts.push_back((LPCWSTR)arApps[i]->GetDescription());
        return texts;
    }
    // Looks for the day the rule gave, at midnight, not for the start time: Tuesday's 09:00
    // occurrence is found with At(1, 0), and one moved to another day still answers to its old
    // date. NULL if the range holds none.
    CUIXAppointment* FindOccurrence(const COleDateTime& date) const
    {
        for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
            if (arApps[i]->IsOccurrence() && arApps[i]->GetOccurrenceDate() == date)
                return arApps[i];
        }
        return NULL;
    }

    XUIXAppointmentArray arApps;
};

std::vector<std::wstring> Query(CUIXAppointmentBaseStorage& storage, const COleDateTime& dtFirst,
                                const COleDateTime& dtLast)
{
    // The result dies on return and takes its occurrences with it, after the texts have been
    // copied out.
    QueryResult result;
    storage.Query(result.arApps, dtFirst, dtLast);
    return result.Descriptions();
}

typedef std::vector<std::wstring> Texts;

} // namespace

TEST(PlannerStorage, DayListsKeepTimeOfDayOrder)
{
    CUIXAppointmentStorage storage;
    // Filed out of order on purpose. The list must come back by start time, and the two that start
    // at 09:00 must keep the order in which they were added.
    storage.Add(Make(At(0, 9), At(0, 10), L"nine"));
    storage.Add(Make(At(0, 8), At(0, 9), L"eight"));
    storage.Add(Make(At(0, 9), At(0, 10), L"second nine"));
    storage.Add(Make(At(0, 9, 30), At(0, 10), L"half past"));
    XUIXAppointmentArray arAll;
    storage.QueryAll(arAll);
    Texts texts;
    for (INT_PTR i = 0; i < arAll.GetSize(); i++)
        texts.push_back((LPCWSTR)arAll[i]->GetDescription());
    EXPECT_EQ((Texts{L"eight", L"nine", L"second nine", L"half past"}), texts);
}

TEST(PlannerStorage, QueriesOfTheEdgeCases)
{
    CUIXAppointmentStorage storage;
    // The first three span Monday to Wednesday and differ in how they end: at 09:00 on Wednesday,
    // at Wednesday's midnight, and at the same midnight but all-day. For an all-day appointment
    // the finish names its last day, so Wednesday still belongs to it.
    storage.Add(Make(At(0, 10), At(2, 9), L"Mon to Wed 09:00"));
    storage.Add(Make(At(0, 10), At(2, 0), L"Mon to Wed midnight"));
    storage.Add(Make(At(0, 0), At(2, 0), L"all day Mon to Wed", TRUE));
    storage.Add(Make(At(1, 11), At(1, 12), L"Tue"));
    storage.Add(Make(At(3, 8), At(5, 8), L"Thu to Sat"));

    // Found once, from Monday's list.
    EXPECT_EQ((Texts{L"all day Mon to Wed", L"Mon to Wed 09:00", L"Mon to Wed midnight", L"Tue"}),
              Query(storage, At(0, 0), At(2, 0)));
    // From the multi-day array.
    EXPECT_EQ((Texts{L"all day Mon to Wed", L"Mon to Wed 09:00", L"Mon to Wed midnight", L"Tue"}),
              Query(storage, At(1, 0), At(1, 0)));
    // The timed one ending at Wednesday's midnight is not in Wednesday; the all-day one is.
    EXPECT_EQ((Texts{L"all day Mon to Wed", L"Mon to Wed 09:00"}), Query(storage, At(2, 0), At(2, 0)));
    // A reversed range reads no day list, but finds what began before its first day.
    EXPECT_EQ((Texts{L"all day Mon to Wed", L"Mon to Wed 09:00"}), Query(storage, At(2, 0), At(0, 0)));
    // Days 6 and 7 lie behind everything filed; the last appointment ends on day 5 at 08:00.
    // Multi-day appointments that ended before the range must not show up.
    EXPECT_EQ((Texts{}), Query(storage, At(6, 0), At(7, 0)));
}

// A plain storage may hold several resources' appointments (loaded from a multi-resource planner): the
// multi-day array is ordered by resource first, so one that starts inside the range can come before one of a
// higher resource that runs into it.
TEST(PlannerStorage, MultiDayAppointmentsOfHigherResourcesRunIntoTheRange)
{
    CUIXAppointmentStorage storage;
    // In the multi-day array this one comes before the next because its resource is lower,
    // although it starts two days later.
    storage.Add(Make(At(2, 8), At(4, 8), L"resource 1, Wed to Fri", FALSE, 1));
    storage.Add(Make(At(0, 10), At(3, 10), L"resource 2, Mon to Thu", FALSE, 2));
    // Tuesday alone: the resource 1 appointment begins only on Wednesday, yet the walk may not
    // stop there, because the one behind it in the array began on Monday and covers Tuesday.
    EXPECT_EQ((Texts{L"resource 2, Mon to Thu"}), Query(storage, At(1, 0), At(1, 0)));
    // The result too is expected with resource 1 first, although the appointment of resource 2
    // starts earlier.
    EXPECT_EQ((Texts{L"resource 1, Wed to Fri", L"resource 2, Mon to Thu"}), Query(storage, At(1, 0), At(2, 0)));
}

TEST(PlannerStorage, IsEmptyCountsNoMasters)
{
    CUIXAppointmentStorage storage;
    EXPECT_TRUE(storage.IsEmpty());
    // A master is kept apart from the appointments filed by date, so the storage still calls
    // itself empty although a query would find occurrences.
    storage.Add(MakeDailyMaster());
    EXPECT_TRUE(storage.IsEmpty());
    CUIXAppointment* pApp = Make(At(0, 8), At(0, 9));
    storage.Add(pApp);
    EXPECT_FALSE(storage.IsEmpty());
    // Remove also deletes the appointment, so the pointer must not be used after this line.
    storage.Remove(pApp);
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(PlannerStorage, MastersGetTheNextFreeRecurrenceIds)
{
    CUIXAppointmentStorage storage;
    // Id 0 asks the storage for a number, any other id is kept. After 7 was given, the next one is
    // 8: the gap from 3 to 6 is not filled, which the last check of this test confirms for 3.
    const DWORD adwGiven[] = {0, 0, 7, 0};
    const DWORD adwExpected[] = {1, 2, 7, 8};
    for (int i = 0; i < 4; i++) {
        CUIXAppointment* pMaster = MakeDailyMaster();
        pMaster->SetRecurrenceID(adwGiven[i]);
        ASSERT_TRUE(storage.Add(pMaster));
        EXPECT_EQ(adwExpected[i], pMaster->GetRecurrenceID());
        EXPECT_EQ(pMaster, storage.GetRecurrence(adwExpected[i]));
    }
    EXPECT_EQ(NULL, storage.GetRecurrence(3));
}

TEST(PlannerStorage, RemovingAnOccurrenceDeletesItAndSkipsItsDay)
{
    CUIXAppointmentStorage storage;
    storage.Add(MakeDailyMaster());
    QueryResult result;
    storage.Query(result.arApps, At(0, 0), At(2, 0));
    // Monday, Tuesday and Wednesday. The range ends at Wednesday's midnight, yet the 09:00
    // occurrence of that day counts, because the last day is taken whole.
    ASSERT_EQ(3, result.arApps.GetSize());
    CUIXAppointment* pTuesday = result.FindOccurrence(At(1, 0));
    ASSERT_TRUE(pTuesday != NULL);
    // The array has to let go of Tuesday first: Remove deletes the object, and the result would
    // otherwise delete it again.
    for (INT_PTR i = 0; i < result.arApps.GetSize(); i++) {
        if (result.arApps[i] == pTuesday)
            result.arApps.RemoveAt(i);
    }
    const int nDeleted = CountedAppointment::s_nDeleted;
    EXPECT_TRUE(storage.Remove(pTuesday));
    EXPECT_EQ(nDeleted + 1, CountedAppointment::s_nDeleted);
    result.DeleteOccurrences();
    // A fresh query builds the occurrences anew from the series, so a missing Tuesday shows that
    // the deletion was recorded there and did not just destroy one object.
    storage.Query(result.arApps, At(0, 0), At(2, 0));
    EXPECT_EQ(2, result.arApps.GetSize());
    EXPECT_TRUE(result.FindOccurrence(At(1, 0)) == NULL);
}

// Storing an occurrence records it in its series and deletes the object; without its master it is filed as a
// plain appointment and becomes one, so that no holder of a query deletes it while the storage owns it.
TEST(PlannerStorage, AddingAnOccurrenceChangesItsSeries)
{
    CUIXAppointmentStorage storage;
    storage.Add(MakeDailyMaster());
    QueryResult result;
    storage.Query(result.arApps, At(1, 0), At(1, 0));
    ASSERT_EQ(1, result.arApps.GetSize());
    CUIXAppointment* pTuesday = result.arApps[0];
    // Add takes the occurrence over and deletes it, so the array must forget the pointer
    // beforehand.
    result.arApps.RemoveAll();
    pTuesday->SetDescription(L"renamed");
    const int nDeleted = CountedAppointment::s_nDeleted;
    EXPECT_TRUE(storage.Add(pTuesday));
    EXPECT_EQ(nDeleted + 1, CountedAppointment::s_nDeleted);
    // The change lives in the series as an exception and nothing was filed by date, which leaves
    // only the master.
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ((Texts{L"daily", L"renamed", L"daily"}), Query(storage, At(0, 0), At(2, 0)));

    // This storage has no master for the occurrence, so Add keeps the object itself instead of
    // turning it into an exception of a series.
    CUIXAppointmentStorage other;
    storage.Query(result.arApps, At(2, 0), At(2, 0));
    ASSERT_EQ(1, result.arApps.GetSize());
    CUIXAppointment* pOrphan = result.arApps[0];
    result.arApps.RemoveAll();
    EXPECT_TRUE(other.Add(pOrphan));
    EXPECT_FALSE(other.IsEmpty());
    EXPECT_FALSE(pOrphan->IsRecurring());
    EXPECT_FALSE(pOrphan->IsOccurrence());
    pOrphan->SetInterval(At(3, 9), At(3, 9, 30));
    // The appointment already carries its new times, so the old start must be passed for the
    // storage to find where it was filed. That this works shows it is now handled as a plain
    // appointment.
    EXPECT_TRUE(other.Update(pOrphan, At(2, 9), FALSE));
    EXPECT_EQ((Texts{L"daily"}), Query(other, At(3, 0), At(3, 0)));
    EXPECT_EQ((Texts{}), Query(other, At(2, 0), At(2, 0)));
    const int nBeforeRemove = CountedAppointment::s_nDeleted;
    EXPECT_TRUE(other.Remove(pOrphan));
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(nBeforeRemove + 1, CountedAppointment::s_nDeleted);
}

// A changed occurrence is found by its own times, also late on the range's last day.
TEST(PlannerStorage, UpdatedOccurrencesAreFoundWhereTheyWereMoved)
{
    CUIXAppointmentStorage storage;
    storage.Add(MakeDailyMaster());
    QueryResult result;
    storage.Query(result.arApps, At(2, 0), At(2, 0));
    ASSERT_EQ(1, result.arApps.GetSize());
    CUIXAppointment* pWednesday = result.arApps[0];
    // Wednesday's occurrence goes to Thursday at 10:00, beside Thursday's own at 09:00.
    pWednesday->SetInterval(At(3, 10), At(3, 11));
    EXPECT_TRUE(storage.Update(pWednesday, At(2, 9), FALSE));
    // Unlike Add, Update leaves the occurrence with the caller, so it is still in the array and is
    // deleted here.
    result.DeleteOccurrences();
    // Both bounds are Thursday's midnight, while the moved occurrence starts ten hours later. It
    // is found only if the search for changed occurrences also reaches to the end of the last day.
    storage.Query(result.arApps, At(3, 0), At(3, 0));
    ASSERT_EQ(2, result.arApps.GetSize());
    EXPECT_EQ(At(3, 9), result.arApps[0]->GetStart());
    EXPECT_EQ(At(3, 10), result.arApps[1]->GetStart());
    // The occurrence date stays Wednesday after the move; it is the key under which the series
    // keeps the exception.
    EXPECT_EQ(At(2, 0), result.arApps[1]->GetOccurrenceDate());
}

TEST(PlannerStorage, UpdateRefilesOnlyWhatItFoundUnlessForced)
{
    CUIXAppointmentStorage storage;
    CUIXAppointment* pMoved = Make(At(0, 9), At(0, 10), L"moved");
    storage.Add(pMoved);
    // Changing the interval does not refile anything. Until Update runs, the storage still has the
    // appointment under Monday.
    pMoved->SetInterval(At(1, 9), At(1, 10));
    EXPECT_TRUE(storage.Update(pMoved, At(0, 9), FALSE));
    EXPECT_EQ((Texts{}), Query(storage, At(0, 0), At(0, 0)));
    EXPECT_EQ((Texts{L"moved"}), Query(storage, At(1, 0), At(1, 0)));

    // Held by a unique_ptr because the storage does not take it until the forced update below.
    std::unique_ptr<CUIXAppointment> stranger(Make(At(2, 9), At(2, 10), L"stranger"));
    EXPECT_FALSE(storage.Update(stranger.get(), At(0, 9), FALSE));
    EXPECT_EQ(At(2, 9), stranger->GetStart());
    EXPECT_EQ(At(2, 10), stranger->GetFinish());
    EXPECT_EQ((Texts{}), Query(storage, At(2, 0), At(2, 0)));

    // Forcing files the appointment although no old entry was found, and from here on the storage
    // owns it.
    EXPECT_TRUE(storage.Update(stranger.get(), At(0, 9), TRUE));
    EXPECT_EQ((Texts{L"stranger"}), Query(storage, At(2, 0), At(2, 0)));
    // Gives up the pointer without deleting it, since the storage will do that at the end of the
    // test.
    stranger.release();
}

TEST(PlannerStorage, AnAppointmentAddedTwiceIsFiledTwice)
{
    LenderStorage storage;
    // The appointment is declared after the storage and so dies before it. The storage is left
    // with two stale pointers, which it must not delete.
    storage.SetOwnsAppointments(FALSE);
    std::unique_ptr<CUIXAppointment> app(Make(At(0, 9), At(2, 10), L"twice"));
    storage.Add(app.get());
    storage.Add(app.get());
    // Monday's list gives both entries here, and the multi-day array gives both for Tuesday below:
    // filing does not look for a pointer that is already there.
    EXPECT_EQ((Texts{L"twice", L"twice"}), Query(storage, At(0, 0), At(0, 0)));
    EXPECT_EQ((Texts{L"twice", L"twice"}), Query(storage, At(1, 0), At(1, 0)));
}

TEST(PlannerStorage, QueryAllGivesEachOnceAndOwnedAppointmentsAreDeleted)
{
    // Taken before the inner block, whose end destroys the storage; the check after the block
    // counts what went with it.
    const int nDeleted = CountedAppointment::s_nDeleted;
    std::set<CUIXAppointment*> added;
    {
        CUIXAppointmentStorage storage;
        // One of each kind of filing: a single day, several days, all-day 40 days on, a day in the
        // next year, and two masters. The second is known to a day list and to the multi-day array
        // but may be given only once.
        CUIXAppointment* const apApps[] = {Make(At(0, 9), At(0, 10)), Make(At(0, 9), At(3, 10)),
                                           Make(At(40, 0), At(40, 0), L"", TRUE), Make(At(400, 8), At(400, 9)),
                                           MakeDailyMaster(), MakeDailyMaster()};
        for (CUIXAppointment* pApp : apApps) {
            storage.Add(pApp);
            added.insert(pApp);
        }
        XUIXAppointmentArray arAll;
        // The NULL in front shows that QueryAll appends and leaves what the array held: one plus
        // six makes seven.
        arAll.Add(NULL);
        storage.QueryAll(arAll);
        ASSERT_EQ(7, arAll.GetSize());
        EXPECT_EQ(NULL, arAll[0]);
        // Six entries that form a set equal to the six added pointers cannot contain a duplicate.
        // The second pointer is one past the last element, as an iterator range needs.
        EXPECT_EQ(added, std::set<CUIXAppointment*>(arAll.GetData() + 1, arAll.GetData() + 7));
    }
    // Masters are deleted with the rest. QueryAll gives the masters themselves and no occurrences,
    // so no other deletions enter the count.
    EXPECT_EQ(nDeleted + 6, CountedAppointment::s_nDeleted);
}

// An occurrence is never filed by date: when its master has gone there is nothing to update, and the
// caller's object stays whole.
TEST(PlannerStorage, UpdatingAnOccurrenceOfAMasterGoneTouchesNothing)
{
    CUIXAppointmentStorage storage;
    CUIXAppointment* pMaster = MakeDailyMaster();
    storage.Add(pMaster);
    QueryResult result;
    storage.Query(result.arApps, At(1, 0), At(1, 0));
    ASSERT_EQ(1, result.arApps.GetSize());
    // Deletes the master and its series while the test still holds one of the occurrences.
    EXPECT_TRUE(storage.Remove(pMaster));
    EXPECT_EQ(NULL, storage.GetRecurrence(1));

    const int nDeleted = CountedAppointment::s_nDeleted;
    CUIXAppointment* pOccurrence = result.arApps[0];
    pOccurrence->SetInterval(At(1, 15), At(1, 16));
    EXPECT_FALSE(storage.Update(pOccurrence, At(1, 9), FALSE));
    // Forcing does not help here, unlike with a plain appointment that the storage does not know.
    EXPECT_FALSE(storage.Update(pOccurrence, At(1, 9), TRUE));
    // The result still holds the occurrence and deletes it at the end, so the refused updates may
    // not have done so.
    EXPECT_EQ(nDeleted, CountedAppointment::s_nDeleted);
    EXPECT_EQ(At(1, 15), pOccurrence->GetStart());
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ((Texts{}), Query(storage, At(0, 0), At(6, 0)));
}

TEST(PlannerStorage, NullAppointmentsAreRefused)
{
    CUIXAppointmentStorage storage;
    EXPECT_FALSE(storage.Add(NULL));
    // Refused even when forced, so no call may look into the pointer before testing it.
    EXPECT_FALSE(storage.Update(NULL, COleDateTime(), TRUE));
    EXPECT_FALSE(storage.Remove(NULL));
    EXPECT_TRUE(storage.IsEmpty());
}

/////////////////////////////////////////////////////////////////////////////
// Multi-resource storage

namespace {

// A host's information object that counts its destructions.
class ResourceInfo : public CObject
{
public:
    // Lets a test see that removing a resource also deletes the information object given with it.
    virtual ~ResourceInfo() { s_nDeleted++; }
    static int s_nDeleted;
};

int ResourceInfo::s_nDeleted = 0;

// Copies the ids into a vector so that they can be compared as a whole; an empty array gives an
// empty vector.
std::vector<UINT> ResourceIDs(const CUIXAppointmentMultiStorage& storage)
{
    XUIXResourceIDArray arIDs;
    storage.GetResourceIDs(arIDs);
    return std::vector<UINT>(arIDs.GetData(), arIDs.GetData() + arIDs.GetSize());
}

} // namespace

TEST(PlannerMultiStorage, TheFirstResourceBecomesCurrentAndIdsComeAscending)
{
    CUIXAppointmentMultiStorage storage;
    EXPECT_EQ(0u, storage.GetCurrentResource());
    EXPECT_TRUE(storage.IsEmpty());
    // The last argument hands the new storage over, so the multi-resource storage deletes it.
    EXPECT_TRUE(storage.AddResource(5, new CUIXAppointmentStorage, NULL, TRUE));
    EXPECT_TRUE(storage.AddResource(2, new CUIXAppointmentStorage, new ResourceInfo, TRUE));
    // The resource added first stays current: neither a later one nor a lower id replaces it.
    EXPECT_EQ(5u, storage.GetCurrentResource());
    EXPECT_EQ((std::vector<UINT>{2, 5}), ResourceIDs(storage));
    EXPECT_EQ(2, storage.GetResourceCount());
    EXPECT_TRUE(storage.GetResourceInfo(2) != NULL);
    EXPECT_EQ(NULL, storage.GetResourceInfo(5));
    EXPECT_EQ(NULL, storage.GetResourceStorage(9));
}

TEST(PlannerMultiStorage, AppointmentsGoToTheirResourceOrTheCurrentOne)
{
    CUIXAppointmentMultiStorage storage;
    // The raw pointers are kept only to look into each storage directly; ownership goes to the
    // multi-resource storage with AddResource.
    CUIXAppointmentStorage* pFive = new CUIXAppointmentStorage;
    CUIXAppointmentStorage* pTwo = new CUIXAppointmentStorage;
    storage.AddResource(5, pFive, NULL, TRUE);
    storage.AddResource(2, pTwo, NULL, TRUE);

    CUIXAppointment* pNoResource = Make(At(0, 9), At(0, 10), L"no resource");
    EXPECT_TRUE(storage.Add(pNoResource));
    // Add writes the current resource's id into the appointment, so later calls can route it by
    // that id alone.
    EXPECT_EQ(5u, pNoResource->GetResourceID());
    EXPECT_EQ((Texts{L"no resource"}), Query(*pFive, At(0, 0), At(0, 0)));
    EXPECT_TRUE(storage.Add(Make(At(0, 11), At(0, 12), L"resource 2", FALSE, 2)));
    EXPECT_EQ((Texts{L"resource 2"}), Query(*pTwo, At(0, 0), At(0, 0)));

    // Ids 0 (with all resources current) and 9 (no such resource) are refused.
    std::unique_ptr<CUIXAppointment> nine(Make(At(0, 9), At(0, 10), L"nine", FALSE, 9));
    // An unknown id does not fall back to the current resource, although resource 5 is current at
    // this point. Refused appointments stay with the test, hence the unique_ptr.
    EXPECT_FALSE(storage.Add(nine.get()));
    // Id 0 selects all resources at once, which leaves no single target for an appointment without
    // a resource.
    EXPECT_TRUE(storage.SetCurrentResource(0));
    EXPECT_FALSE(storage.Add(nine.get()));
    std::unique_ptr<CUIXAppointment> none(Make(At(0, 9), At(0, 10), L"none"));
    EXPECT_FALSE(storage.Add(none.get()));
    // A refused appointment must not have been given an id on the way.
    EXPECT_EQ(0u, none->GetResourceID());
    EXPECT_FALSE(storage.Remove(nine.get()));
    EXPECT_FALSE(storage.Update(none.get(), COleDateTime(), TRUE));

    // Routed by their own resource whatever is current.
    pNoResource->SetInterval(At(1, 9), At(1, 10));
    // All resources are current here, but the id 5 written by Add still leads to the right
    // storage.
    EXPECT_TRUE(storage.Update(pNoResource, At(0, 9), FALSE));
    EXPECT_EQ((Texts{L"no resource"}), Query(*pFive, At(1, 0), At(1, 0)));
    EXPECT_TRUE(storage.Remove(pNoResource));
    EXPECT_TRUE(pFive->IsEmpty());
}

TEST(PlannerMultiStorage, QueryOfAllResourcesAppendsEachSortedShare)
{
    CUIXAppointmentMultiStorage storage;
    storage.AddResource(5, new CUIXAppointmentStorage, NULL, TRUE);
    storage.AddResource(2, new CUIXAppointmentStorage, NULL, TRUE);
    storage.Add(Make(At(0, 11), At(0, 12), L"5 late", FALSE, 5));
    storage.Add(Make(At(0, 8), At(0, 9), L"5 early", FALSE, 5));
    storage.Add(Make(At(0, 10), At(0, 11), L"2", FALSE, 2));

    // Only a marker in the result array, never filed, to show which queries clear the array and
    // which append.
    std::unique_ptr<CUIXAppointment> held(Make(At(3, 8), At(3, 9), L"held"));
    XUIXAppointmentArray arApps;
    arApps.Add(held.get());
    // Resource 5 is current because it was added first, so its two appointments replace the
    // marker.
    storage.Query(arApps, At(0, 0), At(0, 0));
    EXPECT_EQ(2, arApps.GetSize()) << "the current resource's query empties the result first";
    storage.SetCurrentResource(0);
    arApps.RemoveAll();
    arApps.Add(held.get());
    storage.Query(arApps, At(0, 0), At(0, 0));
    // The marker plus three: with all resources current the array is not emptied, and each storage
    // adds its share.
    ASSERT_EQ(4, arApps.GetSize());
    EXPECT_EQ(held.get(), arApps[0]);
    // The shares come in the map's order, each sorted.
    Texts texts;
    for (INT_PTR i = 1; i < 4; i++)
        texts.push_back((LPCWSTR)arApps[i]->GetDescription());
    // The map's order is not fixed, so both sequences of the two shares are accepted, but "5
    // early" must come before "5 late" in either.
    EXPECT_TRUE(texts == (Texts{L"2", L"5 early", L"5 late"}) || texts == (Texts{L"5 early", L"5 late", L"2"}));

    XUIXAppointmentArray arAll;
    storage.QueryAll(arAll);
    EXPECT_EQ(3, arAll.GetSize());
    storage.SetCurrentResource(2);
    // QueryAll appends, so the three entries from before have to go for the count of one to mean
    // anything.
    arAll.RemoveAll();
    storage.QueryAll(arAll);
    EXPECT_EQ(1, arAll.GetSize());
}

TEST(PlannerMultiStorage, EmptinessRemovalAndRecurrencesFollowTheCurrentResource)
{
    const int nInfoDeleted = ResourceInfo::s_nDeleted;
    CUIXAppointmentMultiStorage storage;
    storage.AddResource(5, new CUIXAppointmentStorage, new ResourceInfo, TRUE);
    storage.AddResource(2, new CUIXAppointmentStorage, NULL, TRUE);
    CUIXAppointment* pMaster = MakeDailyMaster();
    pMaster->SetResourceID(5);
    storage.Add(pMaster);
    storage.Add(Make(At(0, 11), At(0, 12), L"2", FALSE, 2));

    // Resource 2 has a plain appointment by now, but only the current resource, 5, is asked.
    EXPECT_TRUE(storage.IsEmpty()) << "resource 5 holds only a master";
    EXPECT_EQ(pMaster, storage.GetRecurrence(1));
    storage.SetCurrentResource(0);
    EXPECT_FALSE(storage.IsEmpty());
    // Each resource's storage numbers its own masters, so the same id can occur in several.
    // Without a current resource, an id alone names no master.
    EXPECT_EQ(NULL, storage.GetRecurrence(1));
    // Refusing an unknown id leaves the earlier choice in force.
    EXPECT_FALSE(storage.SetCurrentResource(9));
    EXPECT_EQ(0u, storage.GetCurrentResource());

    storage.SetCurrentResource(2);
    // Clears resource 2 only, the current one.
    EXPECT_TRUE(storage.RemoveAll());
    EXPECT_TRUE(storage.IsEmpty());
    storage.SetCurrentResource(5);
    EXPECT_TRUE(storage.RemoveResource(5));
    // Removing the current resource falls back to 0, all resources, and not to one of those left.
    EXPECT_EQ(0u, storage.GetCurrentResource());
    EXPECT_EQ(nInfoDeleted + 1, ResourceInfo::s_nDeleted);
    EXPECT_FALSE(storage.RemoveResource(5));
    // With all resources current, the answer is FALSE as long as a resource exists, even if its
    // storage holds nothing. Compare the TRUE for resource 2 on its own above.
    EXPECT_FALSE(storage.IsEmpty()) << "resource 2 is left, empty";
    EXPECT_TRUE(storage.SetCurrentResource(0));
}

TEST(PlannerMultiStorage, ADuplicateOrNullResourceIsRefusedAndTheFirstKept)
{
    CUIXAppointmentMultiStorage storage;
    CUIXAppointmentStorage* pFirst = new CUIXAppointmentStorage;
    // Stays with the test through the refusals: a call that refuses a storage must not delete it.
    std::unique_ptr<CUIXAppointmentStorage> second(new CUIXAppointmentStorage);
    EXPECT_TRUE(storage.AddResource(5, pFirst, NULL, TRUE));
    EXPECT_FALSE(storage.AddResource(5, second.get(), NULL, TRUE));
    EXPECT_FALSE(storage.AddResource(0, second.get(), NULL, TRUE));
    EXPECT_FALSE(storage.AddResource(6, NULL, NULL, TRUE));
    EXPECT_EQ(pFirst, storage.GetResourceStorage(5));
    EXPECT_EQ(1, storage.GetResourceCount());

    // A resource that does not own its storage leaves it to the host.
    EXPECT_TRUE(storage.AddResource(7, second.get(), NULL, FALSE));
    // The resource was added without ownership, so the removal must leave the storage alive; the
    // next line uses it to show that.
    EXPECT_TRUE(storage.RemoveResource(7));
    EXPECT_TRUE(second->IsEmpty());
}

/////////////////////////////////////////////////////////////////////////////
// Occurrences made by a query

namespace {

// An appointment with a property of its own, which only its property list carries.
class TaggedAppointment : public CUIXAppointment
{
    // Needed for the query to make occurrences of this class from a master of this class.
    DECLARE_DYNCREATE(TaggedAppointment)
public:
    // Must differ from the ids that the base class puts into the same list, among them 0 and 1 for
    // the times and 2 for the description.
    enum { PROPERTY_TAG = 50 };

    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const override
    {
        CUIXAppointment::GetProperties(rList);
        rList.Add(PROPERTY_TAG, new CUIXAppointmentProperty(m_dwTag));
    }
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList) override
    {
        CUIXAppointment::SetProperties(rList);
        // A list need not hold the tag; the one of an exception records only what differs. Get
        // then yields nothing to cast, and the present tag stays.
        if (const CUIXAppointmentProperty* pTag = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(PROPERTY_TAG)))
            m_dwTag = pTag->AsDWORD();
    }

    DWORD m_dwTag = 0;
};

IMPLEMENT_DYNCREATE(TaggedAppointment, CUIXAppointment)

} // namespace

TEST(PlannerStorage, OccurrencesCarryEveryPropertyOfTheirMaster)
{
    CUIXAppointmentStorage storage;
    CUIXRecurrenceRuleDaily rule;
    rule.SetDateStart(kMon);
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 9, 30, 0));
    // One master of the library's own class and one derived from it. Copying only the base class's
    // known fields would pass for the first and lose the tag of the second.
    CUIXAppointment* const apMasters[] = {new CUIXAppointment, new TaggedAppointment};
    CList<int, int> images;
    images.AddTail(4);
    images.AddTail(2);
    for (CUIXAppointment* pMaster : apMasters) {
        CUIXRecurrence* pRecurrence = new CUIXRecurrence;
        // Both series can be given the same local rule, because each recurrence makes its own
        // copy.
        pRecurrence->SetRule(&rule);
        pMaster->SetRecurrence(pRecurrence);
        pMaster->SetDescription(L"series");
        pMaster->SetBackgroundColor(RGB(1, 2, 3));
        pMaster->SetDurationColor(RGB(4, 5, 6));
        pMaster->SetForegroundColor(RGB(7, 8, 9));
        pMaster->SetImageList(images);
        storage.Add(pMaster);
    }
    // Set after filing, so the occurrence gets 77 only if the query reads the master as it is
    // then, not as it was on Add.
    static_cast<TaggedAppointment*>(apMasters[1])->m_dwTag = 77;

    QueryResult result;
    storage.Query(result.arApps, At(2, 0), At(2, 0));
    ASSERT_EQ(2, result.arApps.GetSize());
    int nTagged = 0;
    for (INT_PTR i = 0; i < 2; i++) {
        const CUIXAppointment* pOccurrence = result.arApps[i];
        // The recurrence id leads back to the right master, so the loop need not assume which of
        // the two occurrences comes first.
        const CUIXAppointment* pMaster = storage.GetRecurrence(pOccurrence->GetRecurrenceID());
        ASSERT_TRUE(pMaster != NULL);
        EXPECT_EQ(pMaster->GetRuntimeClass(), pOccurrence->GetRuntimeClass());
        EXPECT_EQ(At(2, 9), pOccurrence->GetStart());
        EXPECT_EQ(At(2, 9, 30), pOccurrence->GetFinish());
        EXPECT_EQ(CString(L"series"), pOccurrence->GetDescription());
        EXPECT_EQ(RGB(1, 2, 3), pOccurrence->GetBackgroundColor());
        EXPECT_EQ(RGB(4, 5, 6), pOccurrence->GetDurationColor());
        EXPECT_EQ(RGB(7, 8, 9), pOccurrence->GetForegroundColor());
        EXPECT_EQ(2, pOccurrence->GetImageList().GetCount());
        EXPECT_EQ(4, pOccurrence->GetImageList().GetHead());
        EXPECT_FALSE(pOccurrence->IsAllDay());
        EXPECT_FALSE(pOccurrence->IsException());
        if (const TaggedAppointment* pTagged = dynamic_cast<const TaggedAppointment*>(pOccurrence)) {
            EXPECT_EQ(77u, pTagged->m_dwTag);
            nTagged++;
        }
    }
    // Without this count the test would also pass if the occurrence came out as the base class and
    // the tag check were skipped.
    EXPECT_EQ(1, nTagged);
}

namespace {

typedef std::tuple<std::string, std::string, BOOL> TimesRow;

// The times of a query's result, in one order whatever order the query gave.
std::vector<TimesRow> SortedTimes(const XUIXAppointmentTimesArray& arTimes)
{
    // The order need not be chronological. It only has to be the same for both sides of a
    // comparison, duplicates included.
    std::vector<TimesRow> rows;
    for (const XUIXAppointmentTimes& times : arTimes)
        rows.emplace_back(Text(times.m_dtStart), Text(times.m_dtFinish), times.m_bAllDay);
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<TimesRow> QueriedTimes(CUIXAppointmentBaseStorage& storage, const COleDateTime& dtFirst,
                                   const COleDateTime& dtLast)
{
    // The expected side of the comparison: the times are read from real appointments before the
    // result deletes its occurrences.
    QueryResult result;
    storage.Query(result.arApps, dtFirst, dtLast);
    XUIXAppointmentTimesArray arTimes;
    for (INT_PTR i = 0; i < result.arApps.GetSize(); i++) {
        const CUIXAppointment* pApp = result.arApps[i];
        arTimes.push_back({pApp->GetStart(), pApp->GetFinish(), pApp->IsAllDay()});
    }
    return SortedTimes(arTimes);
}

// A series of the rule from Monday, at the times of day given as minutes from its day's midnight.
CUIXAppointment* MakeMaster(CUIXRecurrenceBaseRule& rule, int nStartMinute, int nFinishMinute, BOOL bAllDay,
                            DWORD dwResource = 0)
{
    // Changes the caller's rule, which may be a local: the recurrence copies it below, once all
    // its values are set.
    rule.SetDateStart(kMon);
    rule.SetTimeStart(COleDateTimeSpan(0, 0, nStartMinute, 0));
    // Counted from midnight of the occurrence's day, not from its start, so values above 1440
    // reach into the next day: 26 * 60 = 1560 is 02:00 on the following day.
    rule.SetTimeFinish(COleDateTimeSpan(0, 0, nFinishMinute, 0));
    CUIXRecurrence* pRecurrence = new CUIXRecurrence;
    pRecurrence->SetRule(&rule);
    CUIXAppointment* pMaster = new CountedAppointment;
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetAllDay(bAllDay);
    pMaster->SetResourceID(dwResource);
    return pMaster;
}

// Changes the occurrence of the day of the series that starts at nHour: moved by the days and hours given,
// renamed, or deleted.
void ChangeOccurrence(CUIXAppointmentBaseStorage& storage, int nDay, int nHour, int nMoveDays, int nMoveHours,
                      BOOL bDelete)
{
    QueryResult result;
    storage.Query(result.arApps, At(nDay, 0), At(nDay, 0));
    for (INT_PTR i = 0; i < result.arApps.GetSize(); i++) {
        CUIXAppointment* pApp = result.arApps[i];
        // Several series can meet on one day, so the start hour picks the one meant. An overnight
        // occurrence that began the day before has the same hour, so the caller should name a day
        // on which the series itself starts.
        if (!pApp->IsOccurrence() || pApp->GetStart().GetHour() != nHour)
            continue;
        // Taken out before it is deleted, by Remove or by the delete below, so the result does not
        // delete it again.
        result.arApps.RemoveAt(i);
        if (bDelete) {
            ASSERT_TRUE(storage.Remove(pApp));
            return;
        }
        // Read before the interval changes, because Update needs the old start.
        const COleDateTime dtOld = pApp->GetStart();
        const COleDateTimeSpan spanMove(nMoveDays, nMoveHours, 0, 0);
        pApp->SetInterval(pApp->GetStart() + spanMove, pApp->GetFinish() + spanMove);
        pApp->SetDescription(L"changed");
        ASSERT_TRUE(storage.Update(pApp, dtOld, FALSE));
        // Update has recorded the change in the series but left this copy to the caller.
        delete pApp;
        return;
    }
    // Reached when nothing matched. Without the failure, a wrong day or hour would leave the
    // series unchanged and the tests would check less than they seem to.
    FAIL() << "no occurrence at " << nHour << ":00 on day " << nDay;
}

// Series of several kinds (overnight, all-day, weekly on two days, monthly) with moved, renamed and deleted
// occurrences, beside plain appointments of one and of several days, filed for resource dwResource.
void FillSeriesWithExceptions(CUIXAppointmentBaseStorage& storage, DWORD dwResource)
{
    CUIXRecurrenceRuleDaily daily;
    // Over days 0 to 40 this series gives 41 occurrences, and 40 once the one of day 4 is deleted
    // below; the one moved to day 15 stays among them.
    storage.Add(MakeMaster(daily, 9 * 60, 9 * 60 + 30, FALSE, dwResource));
    CUIXRecurrenceRuleDaily overnight;
    overnight.SetDaySpan(2);
    // Starts on days 0, 2, 4 and so on at 22:00 and ends at 02:00 the next day, so a range that
    // begins on day 5 meets the one begun on day 4.
    storage.Add(MakeMaster(overnight, 22 * 60, 26 * 60, FALSE, dwResource));
    CUIXRecurrenceRuleDaily allDay;
    allDay.SetDaySpan(3);
    storage.Add(MakeMaster(allDay, 0, 24 * 60, TRUE, dwResource));
    CUIXRecurrenceRuleWeekly weekly;
    weekly.SetWeekDays(0x14);
    storage.Add(MakeMaster(weekly, 13 * 60, 14 * 60, FALSE, dwResource));
    CUIXRecurrenceRuleMonthly monthly;
    // The first one falls on Sunday 10 March, day 6, where the last change below picks it up.
    monthly.SetDay(10);
    storage.Add(MakeMaster(monthly, 11 * 60, 12 * 60, FALSE, dwResource));
    storage.Add(Make(At(1, 15), At(1, 16), L"plain", FALSE, dwResource));
    // Begins on the Friday before the series start and ends at Saturday's midnight, so it runs
    // into day 4 but is not part of day 5.
    storage.Add(Make(At(-3, 15), At(5, 0), L"long", FALSE, dwResource));
    storage.Add(Make(At(6, 0), At(7, 0), L"all day", TRUE, dwResource));

    ChangeOccurrence(storage, 2, 9, 0, 3, FALSE);   // moved within its day
    // Lands on day 15. A range of days 14 to 16 holds the new time but not the rule's day, so it
    // must be found through the exception.
    ChangeOccurrence(storage, 3, 9, 12, 0, FALSE);  // moved twelve days on
    ChangeOccurrence(storage, 4, 9, 0, 0, TRUE);    // deleted
    ChangeOccurrence(storage, 2, 22, 0, 0, TRUE);   // an overnight one deleted
    // The opposite direction: the new time on day 3 lies before the rule's day, so days 3 to 4
    // must find it although day 6 is outside.
    ChangeOccurrence(storage, 6, 11, -3, 0, FALSE); // a monthly one moved back three days
}

} // namespace

// The times query gives what the query gives, for every range: within, across and beside the changes, on the
// plain storage, the multi-resource one for one and for all resources, and the default of the base class.
TEST(PlannerStorage, TimesQueryFindsWhatTheQueryFinds)
{
    CUIXAppointmentStorage plain;
    FillSeriesWithExceptions(plain, 0);
    CUIXAppointmentMultiStorage multi;
    multi.AddResource(1, new CUIXAppointmentStorage, NULL, TRUE);
    multi.AddResource(2, new CUIXAppointmentStorage, NULL, TRUE);
    for (UINT nResource : {1u, 2u}) {
        // The occurrences are changed through a query, which would return those of both resources
        // if all were current and could pick the wrong one. So each resource is made current while
        // it is filled.
        multi.SetCurrentResource(nResource);
        FillSeriesWithExceptions(multi, nResource);
    }

    struct Range
    {
        int nFirst;
        int nLast;
    } ranges[] = {{0, 0}, {2, 2}, {3, 4}, {-5, 40}, {14, 16}, {5, 5}, {-40, -2}, {20, 120}};
    // Besides single days, the ranges cover the targets of the moved occurrences (3 to 4, 14 to
    // 16), days before the series where only the long appointment begins (-40 to -2), and a
    // stretch beyond all changes (20 to 120).
    for (const Range& range : ranges) {
        SCOPED_TRACE(testing::Message() << "days " << range.nFirst << " to " << range.nLast);
        const COleDateTime dtFirst = At(range.nFirst, 0);
        const COleDateTime dtLast = At(range.nLast, 0);
        for (UINT nResource : {1u, 0u}) {
            multi.SetCurrentResource(nResource);
            XUIXAppointmentTimesArray arMulti;
            multi.QueryTimes(arMulti, dtFirst, dtLast);
            EXPECT_EQ(QueriedTimes(multi, dtFirst, dtLast), SortedTimes(arMulti)) << "resource " << nResource;
        }
        XUIXAppointmentTimesArray arTimes;
        const int nDeleted = CountedAppointment::s_nDeleted;
        plain.QueryTimes(arTimes, dtFirst, dtLast);
        // Taken before the ordinary query on the next line, whose occurrences are counted on
        // deletion as well and would spoil the number.
        const int nCopies = CountedAppointment::s_nDeleted - nDeleted;
        const std::vector<TimesRow> expected = QueriedTimes(plain, dtFirst, dtLast);
        // The three are the occurrences moved on days 2, 3 and 6; deleted ones have no times to
        // report. A narrow range may touch fewer, hence an upper bound.
        EXPECT_EQ(expected, SortedTimes(arTimes));
        // Only the changed occurrences (three) were copies.
        EXPECT_LE(nCopies, 3);
        XUIXAppointmentTimesArray arDefault;
        // The qualified name bypasses the override, so the base class's default runs on the same
        // data.
        plain.CUIXAppointmentBaseStorage::QueryTimes(arDefault, dtFirst, dtLast);
        EXPECT_EQ(expected, SortedTimes(arDefault));
    }
    // The ranges are not trivial: the wide one holds every kind.
    EXPECT_GT(QueriedTimes(plain, At(-5, 0), At(40, 0)).size(), 60u);
}

} // namespace planner_storage_test
