// bench_planner - the speed of the planner's data model on a fixed bench set of appointments.
//
//   bench_planner.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 1234567)
//
//   1. data model   a fixed-seed set of 10,000 appointments over 2024 and 2025: 9,500 plain ones (15 minutes to
//                   4 hours, a tenth all-day, one in twenty over several days, descriptions of 20 to 60
//                   characters) and 500 recurring masters (50 daily, 200 weekly on two weekdays, 200 monthly, 50
//                   yearly, begun up to five years before 2024, without end; a fifth of them with three
//                   exceptions: one deleted, one moved, one renamed). Measured: building the set, storing it to
//                   a memory-file archive and loading it back, the occurrences of one 35-day range for a daily
//                   series begun ten years before and for all 500 masters, and the private and heap bytes that
//                   a plain appointment costs (measured first). Under Wine the first touch of a fresh page is
//                   dear: the set is built once on fresh pages and then on reused ones, and the archive is also
//                   stored into a buffer already touched, beside the cost of 4 MiB of fresh pages.
//   2. storages     the same set filed in a CUIXAppointmentStorage (each round on a freshly built set): adding
//                   it, the query of a 35-day range (the appointments and occurrences of the range, sorted), a
//                   sort of that result once more and of it shuffled, the set spread over 10 resources of a
//                   CUIXAppointmentMultiStorage and queried for all of them, emptying the storage, and the heap
//                   bytes a stored plain appointment costs; then the clock icons' Initialize.
//   3. control      a planner window of 1280 x 1024 over the same set, showing 35 days from 3 March 2025 in the
//                   month view: the query of those days, the marks of a linked month calendar showing three
//                   months, a switch to the day view and back, and the private bytes left after 100 rounds of
//                   query and ClearQuery.
//   4. day view     a planner window of 1280 x 1024 showing five days from 3 March 2025 at 15-minute rows, with 40
//                   timed appointments a day (eight tracks of five, overlapping up to eight deep) and 10 all-day
//                   ones: the day view's layout (cells and placement), one full paint through OnDraw, a page of
//                   scrolling (layout and paint) and the placing of the in-place edit on a selected appointment.
//   5. month view   a planner window of 1280 x 1024 over the set of part 1, showing 35 days from 3 March 2025 in
//                   the month view: the query of those days, the layout (cells, rows, placement, down icons), one
//                   full paint through OnDraw, Page Down (five weeks on: query, layout and paint), the rebuilding
//                   of the tooltip tools after a layout, and the private bytes left after 100 pairs of Page Down
//                   and Page Up.
//   6. transfer     planner windows of 1280 x 1024: Copy of 1,000 selected appointments (planner data and text)
//                   and their Paste in the month view; the week view of 5 March 2025 over the set of part 1
//                   (query, layout and paint); the multi-resource view of 10 resources over three days, 16
//                   appointments a resource and day (layout, and one full paint); one step of a drag of 50
//                   appointments over the day view (the feedback read again and laid out).
//   7. printouts    planner windows of 1280 x 1024 over the set of part 1, printed through the planner's
//                   printing hooks into a 32-bit DIB of an A4 page at 300 dpi (2480 x 3508), the printout taking
//                   the printer at 300 dpi and the screen at 96: the month printout of the month view's 35 days
//                   from 3 March 2025, the day printout of 5 March 2025 and the dual printout of a day view
//                   showing 5 to 7 March (each: creation, PrepareFromPlanner and one page), and the private bytes
//                   that a second preparation of the month printout leaves (its occurrences released).
#include <afxdisp.h>
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchParts.h"
#include "UIXDrawManager.h"
#include "Stopwatch.h"
#include "UIXAppointment.h"
#include "UIXAppointmentMultiStorage.h"
#include "UIXAppointmentOrder.h"
#include "UIXAppointmentStorage.h"
#include "UIXPlannerClockIcons.h"
#include "UIXAppointmentPropertyList.h"
#include "UIXCalendar.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerPrint.h"
#include "UIXPlannerResourceInfo.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRecurrenceRuleMonthly.h"
#include "UIXRecurrenceRuleWeekly.h"
#include "UIXRecurrenceRuleYearly.h"

namespace {

const int kDefaultRounds = 3;
const int kPlainCount = 9500;
const int kDailyMasters = 50;
const int kWeeklyMasters = 200;
const int kMonthlyMasters = 200;
const int kYearlyMasters = 50;
const int kMasterCount = kDailyMasters + kWeeklyMasters + kMonthlyMasters + kYearlyMasters;
const int kDaysInSet = 731; // 2024 and 2025
const int kQueryDays = 35;

// A small generator of our own, so that the set is the same with every compiler and library.
class Random
{
public:
    explicit Random(unsigned nSeed) : m_nState(nSeed) {}
    unsigned Next()
    {
        m_nState = m_nState * 1103515245u + 12345u;
        return (m_nState >> 8) & 0xFFFFFF;
    }
    // From nLow to nHigh, both included.
    int Range(int nLow, int nHigh) { return nLow + (int)(Next() % (unsigned)(nHigh - nLow + 1)); }

private:
    unsigned m_nState;
};

typedef std::vector<std::unique_ptr<CUIXAppointment>> AppointmentSet;

CString Description(Random& random)
{
    static const TCHAR kWords[][12] = {_T("review"), _T("call"),  _T("team"),   _T("budget"), _T("plan"),
                                       _T("lunch"),  _T("sync"),  _T("client"), _T("design"), _T("report"),
                                       _T("demo"),   _T("visit"), _T("weekly"), _T("notes"),  _T("travel")};
    const int nLength = random.Range(20, 60);
    CString str;
    while (str.GetLength() < nLength) {
        if (!str.IsEmpty())
            str += _T(' ');
        str += kWords[random.Next() % (sizeof(kWords) / sizeof(kWords[0]))];
    }
    return str.Left(nLength);
}

std::unique_ptr<CUIXAppointment> MakePlain(Random& random)
{
    std::unique_ptr<CUIXAppointment> app(new CUIXAppointment);
    const COleDateTime dtDay = COleDateTime(2024, 1, 1, 0, 0, 0) + COleDateTimeSpan(random.Range(0, kDaysInSet - 1), 0, 0, 0);
    const int nKind = random.Range(0, 99);
    if (nKind < 10) {
        app->SetInterval(dtDay, dtDay);
        app->SetAllDay(TRUE);
    } else if (nKind < 15) {
        const COleDateTime dtStart = dtDay + COleDateTimeSpan(0, random.Range(8, 17), 0, 0);
        app->SetInterval(dtStart, dtStart + COleDateTimeSpan(random.Range(1, 4), random.Range(0, 8), 0, 0));
    } else {
        const COleDateTime dtStart = dtDay + COleDateTimeSpan(0, 0, 15 * random.Range(28, 76), 0);
        app->SetInterval(dtStart, dtStart + COleDateTimeSpan(0, 0, 15 * random.Range(1, 16), 0));
    }
    app->SetDescription(Description(random));
    app->SetBackgroundColor(RGB(random.Range(0, 255), random.Range(0, 255), random.Range(0, 255)));
    return app;
}

CUIXRecurrenceBaseRule* MakeRule(int nIndex, Random& random)
{
    if (nIndex < kDailyMasters) {
        CUIXRecurrenceRuleDaily* pRule = new CUIXRecurrenceRuleDaily;
        pRule->SetDaySpan(random.Range(1, 3));
        return pRule;
    }
    nIndex -= kDailyMasters;
    if (nIndex < kWeeklyMasters) {
        CUIXRecurrenceRuleWeekly* pRule = new CUIXRecurrenceRuleWeekly;
        const int nFirst = random.Range(0, 5);
        pRule->SetWeekDays((1u << nFirst) | (1u << random.Range(nFirst + 1, 6)));
        return pRule;
    }
    nIndex -= kWeeklyMasters;
    if (nIndex < kMonthlyMasters) {
        CUIXRecurrenceRuleMonthly* pRule = new CUIXRecurrenceRuleMonthly;
        if (nIndex % 2 == 0) {
            pRule->SetDay(random.Range(1, 31));
        } else {
            pRule->SetMonthlyType(CUIXRecurrenceRuleMonthly::MONTHLY_DAY_KIND);
            pRule->SetWeekNumber(random.Range(0, 4));
            pRule->SetDayKind(random.Range(0, 9));
        }
        return pRule;
    }
    CUIXRecurrenceRuleYearly* pRule = new CUIXRecurrenceRuleYearly;
    pRule->SetMonth(random.Range(1, 12));
    pRule->SetDay(random.Range(1, 31));
    return pRule;
}

// Three exceptions on occurrences of the master's first year: one deleted, one moved a day on, one renamed.
void AddExceptions(CUIXAppointment& master)
{
    CUIXRecurrence* pRecurrence = master.GetRecurrence();
    CUIXRecurrenceBaseRule* pRule = pRecurrence->GetRule();
    COleDateTime day = pRule->GetDateStart();
    for (int i = 0; i < 3 && day != COleDateTime(); i++, day = pRule->GetNextEventDay(day)) {
        std::unique_ptr<CUIXAppointment> occurrence(pRecurrence->CreateClone(day));
        if (!occurrence)
            continue;
        if (i == 1) {
            const COleDateTimeSpan spanDay(1, 0, 0, 0);
            occurrence->SetInterval(occurrence->GetStart() + spanDay, occurrence->GetFinish() + spanDay);
        } else if (i == 2) {
            occurrence->SetDescription(master.GetDescription() + _T(" (moved room)"));
        }
        CUIXAppointmentPropertyList list;
        occurrence->GetProperties(list);
        pRecurrence->SetException(day, list, i == 0);
    }
}

std::unique_ptr<CUIXAppointment> MakeMaster(int nIndex, Random& random)
{
    std::unique_ptr<CUIXRecurrenceBaseRule> rule(MakeRule(nIndex, random));
    rule->SetDateStart(COleDateTime(2019, 1, 1, 0, 0, 0) + COleDateTimeSpan(random.Range(0, 5 * 365), 0, 0, 0));
    const int nStartMinutes = 15 * random.Range(28, 72);
    rule->SetTimeStart(COleDateTimeSpan(0, 0, nStartMinutes, 0));
    rule->SetTimeFinish(COleDateTimeSpan(0, 0, nStartMinutes + 15 * random.Range(2, 8), 0));
    CUIXRecurrence* pRecurrence = new CUIXRecurrence;
    pRecurrence->SetRule(rule.get());
    std::unique_ptr<CUIXAppointment> master(new CUIXAppointment);
    master->SetDescription(Description(random));
    master->SetRecurrence(pRecurrence);
    master->SetRecurrenceID((DWORD)nIndex + 1);
    if (nIndex % 5 == 0)
        AddExceptions(*master);
    return master;
}

AppointmentSet BuildSet()
{
    Random random(20240101);
    AppointmentSet set;
    set.reserve(kPlainCount + kMasterCount);
    for (int i = 0; i < kPlainCount; i++)
        set.push_back(MakePlain(random));
    for (int i = 0; i < kMasterCount; i++)
        set.push_back(MakeMaster(i, random));
    return set;
}

// The set as the archive of a count and the appointments as objects.
void WriteSet(CArchive& ar, const AppointmentSet& set)
{
    ar << (DWORD)set.size();
    for (const std::unique_ptr<CUIXAppointment>& app : set)
        ar << (CObject*)app.get();
}

// The archive in the memory file's own buffer, which the caller frees.
struct StoredSet
{
    BYTE* pBytes = NULL;
    size_t nLength = 0;
    ~StoredSet() { free(pBytes); }
};

void StoreSet(const AppointmentSet& set, StoredSet& stored)
{
    CMemFile file(1024 * 1024);
    {
        CArchive ar(&file, CArchive::store);
        WriteSet(ar, set);
        ar.Close();
    }
    free(stored.pBytes);
    stored.nLength = (size_t)file.GetLength();
    stored.pBytes = file.Detach();
}

AppointmentSet LoadSet(const std::vector<BYTE>& bytes)
{
    AppointmentSet set;
    CMemFile file(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    DWORD nCount = 0;
    ar >> nCount;
    set.reserve(nCount);
    for (DWORD i = 0; i < nCount; i++) {
        CObject* pObject = NULL;
        ar >> pObject;
        set.emplace_back(DYNAMIC_DOWNCAST(CUIXAppointment, pObject));
    }
    ar.Close();
    return set;
}

void DeleteAll(XUIXAppointmentArray& arApps)
{
    for (INT_PTR i = 0; i < arApps.GetSize(); i++)
        delete arApps[i];
    arApps.RemoveAll();
}

// The occurrences of every master of the set in the range; their number.
int QueryMasters(const AppointmentSet& set, const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    int nFound = 0;
    XUIXAppointmentArray arApps;
    for (const std::unique_ptr<CUIXAppointment>& app : set) {
        if (app->GetRecurrence() == NULL)
            continue;
        app->GetRecurrence()->Query(arApps, dtFrom, dtTo);
        nFound += (int)arApps.GetSize();
        DeleteAll(arApps);
    }
    return nFound;
}

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), (PROCESS_MEMORY_COUNTERS*)&counters, sizeof(counters));
    return counters.PrivateUsage;
}

void Report(const char* pszWhat, double dMilliseconds, double dLimit)
{
    printf("  %-52s %9.3f ms  (limit %g ms)%s\n", pszWhat, dMilliseconds, dLimit,
           dMilliseconds > dLimit ? "  OVER" : "");
}

// The memory of the plain appointments, measured first, while the process has touched little memory.
void MeasureMemory()
{
    Random random(7);
    AppointmentSet plain;
    plain.reserve(kPlainCount);
    const SIZE_T nPrivateBefore = PrivateBytes();
    const SIZE_T nHeapBefore = HeapBytes();
    for (int i = 0; i < kPlainCount; i++)
        plain.push_back(MakePlain(random));
    // What a shown appointment adds: its time texts.
    for (const std::unique_ptr<CUIXAppointment>& app : plain)
        app->GetToolTip();
    const SIZE_T nPrivateAfter = PrivateBytes();
    const SIZE_T nHeapAfter = HeapBytes();
    const double dPrivate = nPrivateAfter > nPrivateBefore ? (double)(nPrivateAfter - nPrivateBefore) / kPlainCount : 0.0;
    const double dHeap = nHeapAfter > nHeapBefore ? (double)(nHeapAfter - nHeapBefore) / kPlainCount : 0.0;
    printf("  %-52s %9.0f B    (limit 1024 B)%s\n", "private bytes per plain appointment", dPrivate,
           dPrivate > 1024 ? "  OVER" : "");
    printf("  %-52s %9.0f B    (object %u B)\n", "heap bytes per plain appointment", dHeap,
           (unsigned)sizeof(CUIXAppointment));
}

void RunDataModel(int nRounds)
{
    printf("1. data model (%d plain appointments, %d recurring masters)\n", kPlainCount, kMasterCount);
    MeasureMemory();
    AppointmentSet set;
    {
        Stopwatch watch;
        set = BuildSet();
        printf("  %-52s %9.3f ms\n", "build the set the first time (on fresh pages)", watch.Seconds() * 1000.0);
    }
    // Then on the pages of the set before, freed outside the measurement, as a program that loads and drops
    // sets does.
    double dBest = 1e30;
    for (int i = 0; i < nRounds; i++) {
        set.clear();
        Stopwatch watch;
        set = BuildSet();
        dBest = std::min(dBest, watch.Seconds() * 1000.0);
    }
    Report("build the set", dBest, 30);

    std::vector<BYTE> bytes;
    StoredSet stored;
    Report("store it to a memory-file archive", BestMs(nRounds, [&] { StoreSet(set, stored); }), 40);
    bytes.assign(stored.pBytes, stored.pBytes + stored.nLength);
    {
        // The same into a buffer whose pages are already in use: under Wine the first touch of fresh pages
        // costs far more than the archive itself.
        std::vector<BYTE> buffer(bytes.size() + 4096);
        Report("  the same into a buffer already touched", BestMs(nRounds, [&] {
            CMemFile file(buffer.data(), (UINT)buffer.size(), 0);
            CArchive ar(&file, CArchive::store);
            WriteSet(ar, set);
            ar.Close();
        }), 40);
        Report("  for comparison: 4 MiB of fresh pages touched", BestMs(nRounds, [] {
            const int nSize = 4 * 1024 * 1024;
            BYTE* p = (BYTE*)malloc(nSize);
            for (int i = 0; i < nSize; i += 4096)
                ((volatile BYTE*)p)[i] = 1;
            free(p);
        }), 1e9);
    }
    printf("  %-52s %9.1f KiB\n", "archive size", bytes.size() / 1024.0);
    AppointmentSet loaded;
    Report("load it back", BestMs(nRounds, [&] { loaded = LoadSet(bytes); }), 80);
    if (loaded.size() != set.size())
        printf("  LOADED %u OF %u APPOINTMENTS\n", (unsigned)loaded.size(), (unsigned)set.size());
    loaded.clear();

    const COleDateTime dtFrom(2025, 3, 3, 0, 0, 0);
    const COleDateTime dtTo = dtFrom + COleDateTimeSpan(kQueryDays - 1, 23, 59, 59);
    {
        CUIXRecurrenceRuleDaily rule;
        rule.SetDateStart(COleDateTime(2015, 3, 3, 0, 0, 0));
        rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
        rule.SetTimeFinish(COleDateTimeSpan(0, 9, 30, 0));
        CUIXAppointment master;
        CUIXRecurrence* pRecurrence = new CUIXRecurrence;
        pRecurrence->SetRule(&rule);
        master.SetRecurrence(pRecurrence);
        master.SetRecurrenceID(1);
        XUIXAppointmentArray arApps;
        const double dDaily = BestMs(nRounds * 10, [&] {
            pRecurrence->Query(arApps, dtFrom, dtTo);
            DeleteAll(arApps);
        });
        Report("query 35 days of a daily series begun 10 years before", dDaily, 0.5);
    }
    int nFound = 0;
    Report("query 35 days of all 500 masters",
           BestMs(nRounds, [&] { nFound = QueryMasters(set, dtFrom, dtTo); }), 10);
    printf("  %-52s %9d\n", "occurrences found", nFound);
}

// Hands the set over to a storage, which owns it from then on; the milliseconds it took.
double FileSet(AppointmentSet& set, CUIXAppointmentBaseStorage& storage)
{
    Stopwatch watch;
    for (std::unique_ptr<CUIXAppointment>& app : set)
        storage.Add(app.release());
    const double dMilliseconds = watch.Seconds() * 1000.0;
    set.clear();
    return dMilliseconds;
}

void DeleteOccurrences(XUIXAppointmentArray& arApps)
{
    for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
        if (arApps[i]->IsOccurrence())
            delete arApps[i];
    }
    arApps.RemoveAll();
}

struct StorageTimes
{
    double dAdd = 1e30;
    double dQuery = 1e30;
    double dSortSorted = 1e30;
    double dSortShuffled = 1e30;
    double dRemoveAll = 1e30;
    int nFound = 0;
};

void MeasurePlainStorage(StorageTimes& times, const COleDateTime& dtFirst, const COleDateTime& dtLast)
{
    AppointmentSet set = BuildSet();
    CUIXAppointmentStorage storage;
    times.dAdd = std::min(times.dAdd, FileSet(set, storage));
    XUIXAppointmentArray arApps;
    {
        Stopwatch watch;
        storage.Query(arApps, dtFirst, dtLast);
        times.dQuery = std::min(times.dQuery, watch.Seconds() * 1000.0);
    }
    times.nFound = (int)arApps.GetSize();
    {
        Stopwatch watch;
        SortAppointments(arApps);
        times.dSortSorted = std::min(times.dSortSorted, watch.Seconds() * 1000.0);
    }
    Random random(99);
    for (INT_PTR i = arApps.GetSize() - 1; i > 0; i--)
        std::swap(arApps[i], arApps[random.Next() % (unsigned)(i + 1)]);
    {
        Stopwatch watch;
        SortAppointments(arApps);
        times.dSortShuffled = std::min(times.dSortShuffled, watch.Seconds() * 1000.0);
    }
    DeleteOccurrences(arApps);
    Stopwatch watch;
    storage.RemoveAll();
    times.dRemoveAll = std::min(times.dRemoveAll, watch.Seconds() * 1000.0);
}

double MeasureMultiStorage(const COleDateTime& dtFirst, const COleDateTime& dtLast, int& nFound)
{
    const UINT nResources = 10;
    AppointmentSet set = BuildSet();
    CUIXAppointmentMultiStorage storage;
    for (UINT nID = 1; nID <= nResources; nID++)
        storage.AddResource(nID, new CUIXAppointmentStorage, NULL, TRUE);
    for (size_t i = 0; i < set.size(); i++)
        set[i]->SetResourceID((DWORD)(i % nResources) + 1);
    FileSet(set, storage);
    storage.SetCurrentResource(0);
    XUIXAppointmentArray arApps;
    Stopwatch watch;
    storage.Query(arApps, dtFirst, dtLast);
    const double dMilliseconds = watch.Seconds() * 1000.0;
    nFound = (int)arApps.GetSize();
    DeleteOccurrences(arApps);
    return dMilliseconds;
}

// The heap a plain appointment costs once filed, with its share of the day lists and maps.
void MeasureStoredMemory()
{
    Random random(7);
    AppointmentSet plain;
    plain.reserve(kPlainCount);
    const SIZE_T nHeapBefore = HeapBytes();
    for (int i = 0; i < kPlainCount; i++)
        plain.push_back(MakePlain(random));
    CUIXAppointmentStorage storage;
    FileSet(plain, storage);
    plain.shrink_to_fit();
    const SIZE_T nHeapAfter = HeapBytes();
    const double dHeap = nHeapAfter > nHeapBefore ? (double)(nHeapAfter - nHeapBefore) / kPlainCount : 0.0;
    printf("  %-52s %9.0f B    (limit 1229 B)%s\n", "heap bytes per stored plain appointment", dHeap,
           dHeap > 1229 ? "  OVER" : "");
}

void RunStorages(int nRounds)
{
    printf("2. storages (%d plain appointments, %d recurring masters)\n", kPlainCount, kMasterCount);
    MeasureStoredMemory();
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    const COleDateTime dtLast = dtFirst + COleDateTimeSpan(kQueryDays - 1, 0, 0, 0);
    StorageTimes times;
    for (int i = 0; i < nRounds; i++)
        MeasurePlainStorage(times, dtFirst, dtLast);
    Report("add the set to a storage", times.dAdd, 50);
    Report("query 35 days (sorted)", times.dQuery, 15);
    printf("  %-52s %9d\n", "appointments and occurrences found", times.nFound);
    Report("sort that result again", times.dSortSorted, 3);
    Report("sort that result shuffled", times.dSortShuffled, 3);
    Report("remove all", times.dRemoveAll, 20);
    double dMulti = 1e30;
    int nFound = 0;
    for (int i = 0; i < nRounds; i++)
        dMulti = std::min(dMulti, MeasureMultiStorage(dtFirst, dtLast, nFound));
    Report("query 35 days of 10 resources, all current", dMulti, 20);
    printf("  %-52s %9d\n", "appointments and occurrences found", nFound);
    Report("clock icons: Initialize", BestMs(nRounds, [] { CUIXPlannerClockIcons().Initialize(); }), 10);
}

// A 32-bit DIB section in a memory DC, for paints to go to.
struct PaintTarget
{
    explicit PaintTarget(const CSize& size)
    {
        dc.CreateCompatibleDC(NULL);
        bitmap.Attach(CUIXDrawManager::CreateDibSection32(size));
        pOld = dc.SelectObject(&bitmap);
    }
    ~PaintTarget() { dc.SelectObject(pOld); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld;
};

// A planner of 1280 x 1024 over the set, showing 35 days from 3 March 2025 in the month view.
void OpenOnTheSet(CWnd& host, CUIXPlannerManagerCtrl& planner, AppointmentSet& set)
{
    host.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP, 0, 0, 1500, 1100, NULL, NULL);
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 1024), &host, 1);
    set = BuildSet();
    FileSet(set, *planner.GetStorage());
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    planner.SetDateInterval(dtFirst, dtFirst + COleDateTimeSpan(kQueryDays - 1, 0, 0, 0));
}

void RunControl(int nRounds)
{
    printf("3. control (a planner of 1280 x 1024 over the set)\n");
    CWnd host;
    CUIXPlannerManagerCtrl planner;
    AppointmentSet set;
    OpenOnTheSet(host, planner, set);
    const COleDateTime dtFirst = planner.GetDateStart();
    Report("QueryAppointments, 35 days", BestMs(nRounds, [&] { planner.QueryAppointments(); }), 20);
    printf("  %-52s %9d\n", "appointments and occurrences found", planner.GetQueryAppointmentsCount());

    CUIXCalendar calendar;
    calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 530, 200), &host, 2);
    calendar.SetDate(dtFirst);
    planner.SetCalendar(&calendar);
    printf("  %-52s %9d\n", "days the calendar shows",
           (int)(calendar.GetLastVisibleDay() - calendar.GetFirstVisibleDay()).GetDays() + 1);
    Report("UpdateCalendarMarks, the calendar's months",
           BestMs(nRounds, [&] { planner.UpdateCalendarMarks(); }), 30);
    // The storage's share: the times of those days' appointments and occurrences. Beside it, for comparison,
    // the full query of the same days, which makes and deletes every occurrence.
    Report("  of which the storage's times of those days", BestMs(nRounds, [&] {
               XUIXAppointmentTimesArray arTimes;
               planner.QueryAppointmentTimesInRange(arTimes, calendar.GetFirstVisibleDay(),
                                                    calendar.GetLastVisibleDay());
           }),
           30);
    XUIXAppointmentArray arApps;
    const double dFullQuery = BestMs(nRounds, [&] {
        planner.QueryAppointmentsInRange(arApps, calendar.GetFirstVisibleDay(), calendar.GetLastVisibleDay());
        DeleteOccurrences(arApps);
    });
    printf("  %-52s %9.3f ms\n", "  (the full query of those days, occurrences made)", dFullQuery);
    planner.SetCalendar(NULL);

    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY);
    Report("SetType day to month and back", BestMs(nRounds, [&] {
               planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH);
               planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY);
           }),
           40);

    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH);
    planner.QueryAppointments();
    planner.ClearQuery();
    const SIZE_T nBefore = PrivateBytes();
    for (int i = 0; i < 100; i++) {
        planner.QueryAppointments();
        planner.ClearQuery();
    }
    const SIZE_T nAfter = PrivateBytes();
    const double dGrowth = nAfter > nBefore ? (double)(nAfter - nBefore) / 1024.0 : 0.0;
    printf("  %-52s %9.1f KB   (limit 100 KB)%s\n", "private bytes after 100 queries and ClearQuery", dGrowth,
           dGrowth > 100 ? "  OVER" : "");
    planner.DestroyWindow();
    host.DestroyWindow();
}

// Eight tracks of five appointments a day, each a little later than the track before, and all-day ones of one to
// five days.
void FillDayViewSet(CUIXPlannerManagerCtrl& planner, const COleDateTime& dtFirst)
{
    for (int nDay = 0; nDay < 5; nDay++) {
        for (int nTrack = 0; nTrack < 8; nTrack++) {
            for (int nSlot = 0; nSlot < 5; nSlot++) {
                CUIXAppointment* pApp = new CUIXAppointment;
                const COleDateTime dtStart = dtFirst + COleDateTimeSpan(nDay, 8, nSlot * 90 + nTrack * 5, 0);
                pApp->SetInterval(dtStart, dtStart + COleDateTimeSpan(0, 0, 60 + nTrack * 3, 0));
                pApp->SetDescription(_T("Review of the quarterly figures"));
                pApp->SetBackgroundColor(RGB(200 + nTrack * 6, 220, 255 - nSlot * 10));
                planner.AddAppointment(pApp, FALSE, FALSE);
            }
        }
    }
    for (int i = 0; i < 10; i++) {
        CUIXAppointment* pApp = new CUIXAppointment;
        pApp->SetAllDay(TRUE);
        const COleDateTime dtStart = dtFirst + COleDateTimeSpan(i % 5, 0, 0, 0);
        pApp->SetInterval(dtStart, dtStart + COleDateTimeSpan(i % 3, 0, 0, 0));
        pApp->SetDescription(_T("Trade fair"));
        pApp->SetDurationColor(RGB(0, 120, 255));
        planner.AddAppointment(pApp, FALSE, FALSE);
    }
}

void RunDayView(int nRounds)
{
    printf("4. day view (five days of 15-minute rows, 1280 x 1024)\n");
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP, 0, 0, 1300, 1050, NULL, NULL);
    CUIXPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 1024), &host, 1);
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    planner.SetTimeScale(3);
    FillDayViewSet(planner, dtFirst);
    planner.SetDateInterval(dtFirst, dtFirst + COleDateTimeSpan(4, 0, 0, 0));
    planner.QueryAppointments();
    printf("  %-52s %9d\n", "appointments shown", planner.GetQueryAppointmentsCount());
    CUIXPlannerView* pView = planner.GetCurrentView();
    CScrollBar* pBar = planner.GetScrollBarCtrl(SB_VERT);
    // The working day in sight, with the appointments.
    for (int i = 0; i < 32; i++)
        pView->OnVScroll(SB_LINEDOWN, 0, pBar);

    Report("AdjustLayout (cells and placement)", BestMs(nRounds, [&] { planner.AdjustLayout(FALSE); }), 10);
    // Painted into a DIB section as into a window's memory: what the X server then costs to show it is not the
    // planner's.
    PaintTarget target(CSize(1280, 1024));
    CDC& dc = target.dc;
    planner.OnDraw(&dc);
    Report("OnDraw, the whole view", BestMs(nRounds, [&] { planner.OnDraw(&dc); }), 30);
    UINT nCode = SB_PAGEDOWN;
    Report("a page of scrolling, layout and paint", BestMs(nRounds, [&] {
               pView->OnVScroll(nCode, 0, pBar);
               planner.OnDraw(&dc);
               nCode = nCode == SB_PAGEDOWN ? SB_PAGEUP : SB_PAGEDOWN;
           }),
           35);

    host.ShowWindow(SW_SHOWNA);
    planner.OnDraw(&dc);
    CUIXAppointment* pApp = planner.GetQueryAppointments()[planner.GetQueryAppointmentsCount() - 1];
    planner.SelectAppointment(pApp, TRUE, FALSE);
    double dBest = 1e9;
    for (int i = 0; i < nRounds; i++) {
        Stopwatch watch;
        pView->StartEditAppointment(pApp);
        dBest = std::min(dBest, watch.Seconds() * 1000.0);
        pApp->StopEdit(TRUE);
    }
    Report("the in-place edit placed on a click", dBest, 5);
    planner.DestroyWindow();
    host.DestroyWindow();
}

void RunMonthView(int nRounds)
{
    printf("5. month view (35 days of the set, 1280 x 1024)\n");
    CWnd host;
    CUIXPlannerManagerCtrl planner;
    AppointmentSet set;
    OpenOnTheSet(host, planner, set);
    Report("QueryAppointments, the month's 35 days", BestMs(nRounds, [&] { planner.QueryAppointments(); }), 20);
    printf("  %-52s %9d\n", "appointments and occurrences found", planner.GetQueryAppointmentsCount());
    Report("AdjustLayout (cells, rows, placement, icons)",
           BestMs(nRounds, [&] { planner.AdjustLayout(FALSE); }), 20);
    PaintTarget target(CSize(1280, 1024));
    CDC& dc = target.dc;
    planner.OnDraw(&dc);
    Report("OnDraw, the whole view", BestMs(nRounds, [&] { planner.OnDraw(&dc); }), 40);
    UINT nKey = VK_NEXT;
    Report("Page Down or Up: query, layout and paint", BestMs(nRounds, [&] {
               planner.SendMessage(WM_KEYDOWN, nKey, 1);
               planner.OnDraw(&dc);
               nKey = nKey == VK_NEXT ? VK_PRIOR : VK_NEXT;
           }),
           80);
    planner.SetToolTipAlways(TRUE);
    planner.OnDraw(&dc);
    Report("the tooltip tools rebuilt after a layout", BestMs(nRounds, [&] { planner.UpdateToolTips(); }), 10);
    printf("  %-52s %9d\n", "tooltip tools", (int)planner.GetToolTip()->SendMessage(TTM_GETTOOLCOUNT));

    const SIZE_T nBefore = PrivateBytes();
    for (int i = 0; i < 100; i++) {
        planner.SendMessage(WM_KEYDOWN, VK_NEXT, 1);
        planner.SendMessage(WM_KEYDOWN, VK_PRIOR, 1);
    }
    const SIZE_T nAfter = PrivateBytes();
    const double dGrowth = nAfter > nBefore ? (double)(nAfter - nBefore) / 1024.0 : 0.0;
    printf("  %-52s %9.1f KB   (limit 1024 KB)%s\n", "private bytes after 100 Page Down and Page Up", dGrowth,
           dGrowth > 1024 ? "  OVER" : "");
    planner.DestroyWindow();
    host.DestroyWindow();
}

// 1,000 appointments of 45 minutes over the five working days from 3 March 2025, with descriptions.
void FillCopySet(CUIXPlannerManagerCtrl& planner)
{
    for (int i = 0; i < 1000; i++) {
        CUIXAppointment* pApp = new CUIXAppointment;
        const COleDateTime dtStart = COleDateTime(2025, 3, 3, 7, 0, 0) + COleDateTimeSpan(i % 5, 0, 3 * (i / 5), 0);
        pApp->SetInterval(dtStart, dtStart + COleDateTimeSpan(0, 0, 45, 0));
        pApp->SetDescription(_T("Review of the quarterly figures"));
        planner.AddAppointment(pApp, FALSE, FALSE);
    }
}

void RunCopyPaste(CWnd& host, int nRounds)
{
    CUIXPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 1024), &host, 1);
    FillCopySet(planner);
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    planner.SetDateInterval(dtFirst, dtFirst + COleDateTimeSpan(kQueryDays - 1, 0, 0, 0));
    for (int i = 0; i < planner.GetQueryAppointmentsCount(); i++)
        planner.SelectAppointment(planner.GetQueryAppointments()[i], TRUE, FALSE);
    printf("  %-52s %9d\n", "appointments selected", planner.GetSelectedAppointmentsCount());
    Report("Copy, planner data and text", BestMs(nRounds, [&] { planner.Copy(); }), 60);
    double dBest = 1e9;
    for (int i = 0; i < nRounds; i++) {
        planner.RemoveAllAppointments(FALSE);
        Stopwatch watch;
        planner.Paste(COleDateTime(2025, 3, 10, 0, 0, 0));
        dBest = std::min(dBest, watch.Seconds() * 1000.0);
    }
    Report("Paste of them in the month view", dBest, 120);
    planner.DestroyWindow();
}

void RunWeekView(int nRounds)
{
    CWnd host;
    CUIXPlannerManagerCtrl planner;
    AppointmentSet set;
    OpenOnTheSet(host, planner, set);
    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK);
    planner.SetDate(COleDateTime(2025, 3, 5, 0, 0, 0));
    PaintTarget target(CSize(1280, 1024));
    Report("the week view: query, layout and paint", BestMs(nRounds, [&] {
               planner.QueryAppointments();
               planner.AdjustLayout(FALSE);
               planner.OnDraw(&target.dc);
           }),
           40);
    printf("  %-52s %9d\n", "appointments and occurrences of the week", planner.GetQueryAppointmentsCount());
    planner.DestroyWindow();
    host.DestroyWindow();
}

// Ten resources, each with 16 appointments a day over the three days from 3 March 2025: 14 timed ones in two
// overlapping tracks and two all-day ones.
void FillResources(CUIXPlannerManagerCtrl& planner, const COleDateTime& dtFirst)
{
    CUIXAppointmentBaseMultiStorage* pMulti = DYNAMIC_DOWNCAST(CUIXAppointmentBaseMultiStorage, planner.GetStorage());
    for (UINT nResource = 1; nResource <= 10; nResource++) {
        CString strName;
        strName.Format(_T("Meeting room %u"), nResource);
        pMulti->AddResource(nResource, new CUIXAppointmentStorage,
                            new CUIXPlannerResourceInfo(strName, dtFirst + COleDateTimeSpan(0, 8, 0, 0),
                                                        dtFirst + COleDateTimeSpan(0, 16 + nResource % 3, 0, 0)),
                            TRUE);
        for (int nDay = 0; nDay < 3; nDay++) {
            for (int i = 0; i < 16; i++) {
                CUIXAppointment* pApp = new CUIXAppointment;
                if (i < 2) {
                    pApp->SetAllDay(TRUE);
                    pApp->SetInterval(dtFirst + COleDateTimeSpan(nDay, 0, 0, 0), dtFirst + COleDateTimeSpan(nDay, 0, 0, 0));
                } else {
                    const COleDateTime dtStart = dtFirst + COleDateTimeSpan(nDay, 7 + (i - 2) / 2, (i % 2) * 20, 0);
                    pApp->SetInterval(dtStart, dtStart + COleDateTimeSpan(0, 0, 50, 0));
                }
                pApp->SetDescription(_T("Planning"));
                pApp->SetResourceID(nResource);
                planner.AddAppointment(pApp, FALSE, FALSE);
            }
        }
    }
}

void RunMultiView(CWnd& host, int nRounds)
{
    CUIXPlannerManagerCtrl planner(RUNTIME_CLASS(CUIXAppointmentMultiStorage));
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 1024), &host, 1);
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    FillResources(planner, dtFirst);
    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MULTI);
    planner.SetDateInterval(dtFirst, dtFirst + COleDateTimeSpan(2, 0, 0, 0));
    planner.QueryAppointments();
    printf("  %-52s %9d\n", "appointments of the ten resources", planner.GetQueryAppointmentsCount());
    Report("the multi-resource view: AdjustLayout", BestMs(nRounds, [&] { planner.AdjustLayout(FALSE); }), 20);
    PaintTarget target(CSize(1280, 1024));
    planner.OnDraw(&target.dc);
    Report("the multi-resource view: OnDraw", BestMs(nRounds, [&] { planner.OnDraw(&target.dc); }), 50);
    planner.DestroyWindow();
}

void RunDragOver(CWnd& host, int nRounds)
{
    CUIXPlannerManagerCtrl planner;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 1024), &host, 1);
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    planner.SetDateInterval(dtFirst, dtFirst + COleDateTimeSpan(4, 0, 0, 0));
    AppointmentSet dragged;
    XUIXAppointmentArray arDragged;
    for (int i = 0; i < 50; i++) {
        dragged.emplace_back(new CUIXAppointment);
        const COleDateTime dtStart = COleDateTime(2025, 4, 7, 8, 0, 0) + COleDateTimeSpan(i % 5, 0, 10 * (i / 5), 0);
        dragged.back()->SetInterval(dtStart, dtStart + COleDateTimeSpan(0, 0, 40, 0));
        dragged.back()->SetDescription(_T("Dragged"));
        arDragged.Add(dragged.back().get());
    }
    CSharedFile file(GMEM_MOVEABLE, 4096);
    CUIXPlannerManagerCtrl::WriteAppointmentsToFile(&file, arDragged);
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData((CLIPFORMAT)CUIXPlannerManagerCtrl::GetClipboardFormat(), file.Detach());
    COleDataObject data;
    data.Attach((LPDATAOBJECT)pSource->GetInterface(&IID_IDataObject), FALSE);
    const CRect rectView = planner.GetViewRect();
    CPoint point(rectView.left + 40, rectView.top + rectView.Height() / 3);
    const DROPEFFECT effect = planner.OnDragEnter(&data, MK_LBUTTON, point);
    printf("  %-52s %9s\n", "the drag's effect over the view", effect == DROPEFFECT_MOVE ? "move" : "none");
    Report("one drag-over step of 50 appointments", BestMs(nRounds, [&] {
               point.y = point.y == rectView.top + rectView.Height() / 3 ? rectView.top + rectView.Height() / 2
                                                                         : rectView.top + rectView.Height() / 3;
               planner.OnDragOver(&data, MK_LBUTTON, point);
           }),
           15);
    planner.OnDragLeave();
    pSource->InternalRelease();
    planner.DestroyWindow();
}

void RunTransfer(int nRounds)
{
    printf("6. transfer and the other views (1280 x 1024)\n");
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP, 0, 0, 1300, 1050, NULL, NULL);
    RunCopyPaste(host, nRounds);
    RunWeekView(nRounds);
    RunMultiView(host, nRounds);
    RunDragOver(host, nRounds);
    host.DestroyWindow();
}


// ---- 7. printouts ----

// A printout that only answers the resolutions: the printer at 300 dpi, the screen at 96 (Wine has no printer).
class BenchResolution : public CUIXPlannerPrint
{
public:
    void GetDeviceResolution(CDC*, CSize& sizePrinter, CSize& sizeScreen) override
    {
        sizePrinter = CSize(300, 300);
        sizeScreen = CSize(96, 96);
    }
};

// One printing job as a host view runs it: the printout made and prepared, page 1 printed. The end of the job
// (the printout deleted, the planner laid out again) is left to the caller.
void PrintOnePage(CUIXPlannerManagerCtrl& planner, CDC& dc, CPrintInfo& info, BenchResolution& resolution)
{
    planner.CreatePrintout(&info, NULL);
    if (planner.GetPrinter() != NULL)
        planner.GetPrinter()->SetResolutionSource(&resolution);
    planner.OnBeginPrinting(&dc, &info, NULL);
    info.m_nCurPage = 1;
    info.m_rectDraw.SetRect(0, 0, 2480, 3508);
    planner.OnPrint(&dc, &info);
}

double BestPrintMs(int nRounds, CUIXPlannerManagerCtrl& planner, CDC& dc)
{
    BenchResolution resolution;
    double dBest = 1e9;
    for (int i = 0; i < nRounds; i++) {
        CPrintInfo info;
        Stopwatch watch;
        PrintOnePage(planner, dc, info, resolution);
        dBest = std::min(dBest, watch.Seconds() * 1000.0);
        planner.OnEndPrinting(&dc, &info);
    }
    return dBest;
}

void RunPrintouts(int nRounds)
{
    printf("7. printouts (the set on an A4 page at 300 dpi, 2480 x 3508)\n");
    CWnd host;
    CUIXPlannerManagerCtrl planner;
    AppointmentSet set;
    OpenOnTheSet(host, planner, set);
    PaintTarget page(CSize(2480, 3508));
    CDC& dc = page.dc;

    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH);
    Report("month printout: PrepareFromPlanner and one page", BestPrintMs(nRounds, planner, dc), 250);

    // The private bytes a second preparation leaves: an earlier preparation's occurrences are released.
    {
        BenchResolution resolution;
        CPrintInfo info;
        PrintOnePage(planner, dc, info, resolution);
        CUIXPlannerPrint* pPrintout = planner.GetPrinter();
        pPrintout->PrepareFromPlanner(&dc, &info, &planner);
        const SIZE_T nBefore = PrivateBytes();
        pPrintout->PrepareFromPlanner(&dc, &info, &planner);
        const SIZE_T nAfter = PrivateBytes();
        const double dKiB = nAfter > nBefore ? (double)(nAfter - nBefore) / 1024.0 : 0.0;
        printf("  %-52s %9.1f KB   (limit 100 KB)%s\n", "private bytes left by a second preparation", dKiB,
               dKiB > 100 ? "  OVER" : "");
        planner.OnEndPrinting(&dc, &info);
    }

    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY);
    const COleDateTime dtDay(2025, 3, 5, 0, 0, 0);
    planner.SetDateInterval(dtDay, dtDay);
    Report("day printout: PrepareFromPlanner and one page", BestPrintMs(nRounds, planner, dc), 120);
    planner.SetDateInterval(dtDay, dtDay + COleDateTimeSpan(2, 0, 0, 0));
    Report("dual printout: PrepareFromPlanner and one page", BestPrintMs(nRounds, planner, dc), 300);
    planner.DestroyWindow();
    host.DestroyWindow();
}

} // namespace

int main(int argc, char** argv)
{
    const int nRounds = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRounds;
    const char* pszParts = argc > 2 ? argv[2] : "1234567";
    if (strchr(pszParts, '1'))
        RunDataModel(nRounds);
    if (strchr(pszParts, '2'))
        RunStorages(nRounds);
    if (strchr(pszParts, '3') || strchr(pszParts, '4') || strchr(pszParts, '5') || strchr(pszParts, '6') ||
        strchr(pszParts, '7')) {
        if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), 0)) {
            printf("bench_planner: the class library did not start\n");
            return 1;
        }
        SamplingProfiler::StartFromEnvironment();
    }
    if (strchr(pszParts, '3'))
        RunControl(nRounds);
    if (strchr(pszParts, '4'))
        RunDayView(nRounds);
    if (strchr(pszParts, '5'))
        RunMonthView(nRounds);
    if (strchr(pszParts, '6'))
        RunTransfer(nRounds);
    if (strchr(pszParts, '7'))
        RunPrintouts(nRounds);
    return 0;
}
