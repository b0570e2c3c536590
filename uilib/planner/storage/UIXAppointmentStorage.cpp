#include "UIXAppointmentStorage.h"
#include "UIXAppointmentOrder.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerView.h"
#include "UIXRecurrence.h"

IMPLEMENT_DYNCREATE(CUIXAppointmentStorage, CUIXAppointmentBaseStorage)

namespace {

const INT_PTR kBlockSize = 10;

// The keys of a date's day: its year and its day of the year (1 for 1 January), -1 each when the date does not
// convert.
struct DayKey
{
    explicit DayKey(const COleDateTime& date) : nYear(date.GetYear()), nDay(date.GetDayOfYear()) {}

    int nYear;
    int nDay;
};

// The end of the date's day, 23:59:59: the series' changed occurrences are found by their times.
COleDateTime DayEnd(const COleDateTime& date)
{
    return UIXDateOnly(date) + COleDateTimeSpan(0, 23, 59, 59);
}

// Records an occurrence's properties in its master's series as the exception of its date.
void RecordException(const CUIXAppointment& master, const CUIXAppointment& occurrence, BOOL bDeleted)
{
    CUIXRecurrence* pRecurrence = master.GetRecurrence();
    if (pRecurrence == NULL)
        return;
    CUIXAppointmentPropertyList lstProperties;
    occurrence.GetProperties(lstProperties);
    pRecurrence->SetException(occurrence.GetOccurrenceDate(), lstProperties, bDeleted);
}

} // namespace

CUIXAppointmentStorage::CUIXAppointmentStorage()
    : m_bOwnsAppointments(TRUE), m_mapYears(kBlockSize), m_dwLastRecurrenceID(0), m_mapRecurrences(kBlockSize)
{
}

CUIXAppointmentStorage::~CUIXAppointmentStorage()
{
    RemoveAll();
}

template <class Visit>
void CUIXAppointmentStorage::ForEachDayList(Visit visit) const
{
    for (POSITION posYear = m_mapYears.GetStartPosition(); posYear != NULL;) {
        int nYear = 0;
        XDayMap* pDays = NULL;
        m_mapYears.GetNextAssoc(posYear, nYear, pDays);
        for (POSITION posDay = pDays->GetStartPosition(); posDay != NULL;) {
            int nDay = 0;
            XDayList* pList = NULL;
            pDays->GetNextAssoc(posDay, nDay, pList);
            visit(pList);
        }
    }
}

template <class Visit>
void CUIXAppointmentStorage::ForEachMaster(Visit visit) const
{
    for (POSITION pos = m_mapRecurrences.GetStartPosition(); pos != NULL;) {
        unsigned long nID = 0;
        CUIXAppointment* pMaster = NULL;
        m_mapRecurrences.GetNextAssoc(pos, nID, pMaster);
        visit(pMaster);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Filing

BOOL CUIXAppointmentStorage::Add(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return FALSE;
    if (pApp->IsRecurring()) {
        if (AddRecurrence(pApp))
            return TRUE;
        // An occurrence whose master is not here is filed as a plain appointment, and becomes one: the storage
        // owns what it files, while the holder of a query deletes the occurrences in it.
        pApp->RemoveRecurrence();
    }
    InsertByTimeOfDay(*GetDayList(pApp->GetStart(), TRUE), pApp);
    if (!CUIXPlannerView::IsOneDay(pApp->GetStart(), pApp->GetFinish()))
        InsertMultiDay(pApp);
    return TRUE;
}

// After the last appointment of the same start and finish times, else before the first that starts later.
// Seconds and dates do not count.
void CUIXAppointmentStorage::InsertByTimeOfDay(XDayList& lstDay, CUIXAppointment* pApp)
{
    const int nStart = UIXMinuteOfDay(pApp->GetStart());
    const int nFinish = UIXMinuteOfDay(pApp->GetFinish());
    for (POSITION pos = lstDay.GetTailPosition(); pos != NULL;) {
        const POSITION posThis = pos;
        const CUIXAppointment* pOther = lstDay.GetPrev(pos);
        if (UIXMinuteOfDay(pOther->GetStart()) == nStart && UIXMinuteOfDay(pOther->GetFinish()) == nFinish) {
            lstDay.InsertAfter(posThis, pApp);
            return;
        }
    }
    for (POSITION pos = lstDay.GetHeadPosition(); pos != NULL;) {
        const POSITION posThis = pos;
        if (UIXMinuteOfDay(lstDay.GetNext(pos)->GetStart()) > nStart) {
            lstDay.InsertBefore(posThis, pApp);
            return;
        }
    }
    lstDay.AddTail(pApp);
}

// The array is kept in planner order: inserting after the last entry that does not sort after the new one
// leaves it as sorting the whole array again would (entries of equal keys have no order of their own).
void CUIXAppointmentStorage::InsertMultiDay(CUIXAppointment* pApp)
{
    INT_PTR nLow = 0;
    INT_PTR nHigh = m_arMultiDay.GetSize();
    while (nLow < nHigh) {
        const INT_PTR nMid = nLow + (nHigh - nLow) / 2;
        if (CompareAppointments(pApp, m_arMultiDay[nMid]) < 0)
            nHigh = nMid;
        else
            nLow = nMid + 1;
    }
    m_arMultiDay.InsertAt(nLow, pApp);
}

CUIXAppointmentStorage::XDayList* CUIXAppointmentStorage::GetDayList(const COleDateTime& date, BOOL bCreate)
{
    const DayKey key(date);
    XDayMap* pDays = NULL;
    if (!m_mapYears.Lookup(key.nYear, pDays)) {
        if (!bCreate)
            return NULL;
        pDays = new XDayMap(kBlockSize);
        m_mapYears.SetAt(key.nYear, pDays);
    }
    XDayList* pList = NULL;
    if (!pDays->Lookup(key.nDay, pList)) {
        if (!bCreate)
            return NULL;
        pList = new XDayList(kBlockSize);
        pDays->SetAt(key.nDay, pList);
    }
    return pList;
}

// Frees the date's day list, and its year's day map when that becomes empty.
void CUIXAppointmentStorage::RemoveDayList(const COleDateTime& date)
{
    const DayKey key(date);
    XDayMap* pDays = NULL;
    XDayList* pList = NULL;
    if (!m_mapYears.Lookup(key.nYear, pDays) || !pDays->Lookup(key.nDay, pList))
        return;
    delete pList;
    pDays->RemoveKey(key.nDay);
    if (pDays->IsEmpty()) {
        delete pDays;
        m_mapYears.RemoveKey(key.nYear);
    }
}

BOOL CUIXAppointmentStorage::Update(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd)
{
    if (pApp == NULL)
        return FALSE;
    if (pApp->IsRecurring()) {
        // An occurrence is not filed by date: when its series cannot take the change there is nothing to re-file,
        // and taking it out would delete the caller's object.
        return UpdateRecurrence(pApp, dtOld);
    }
    const BOOL bOwns = m_bOwnsAppointments;
    m_bOwnsAppointments = FALSE;
    const COleDateTime dtStart = pApp->GetStart();
    const COleDateTime dtFinish = pApp->GetFinish();
    if (dtOld != COleDateTime())
        pApp->SetInterval(dtOld, dtOld);
    const BOOL bRemoved = Remove(pApp);
    pApp->SetInterval(dtStart, dtFinish);
    if (bRemoved || bForceAdd)
        Add(pApp);
    m_bOwnsAppointments = bOwns;
    return bRemoved || bForceAdd;
}

BOOL CUIXAppointmentStorage::Remove(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return FALSE;
    if (pApp->IsRecurring())
        return RemoveRecurrence(pApp);
    XDayList* pList = GetDayList(pApp->GetStart(), FALSE);
    const POSITION pos = pList != NULL ? pList->Find(pApp) : NULL;
    if (pos == NULL)
        return FALSE;
    pList->RemoveAt(pos);
    if (pList->IsEmpty())
        RemoveDayList(pApp->GetStart());
    for (INT_PTR i = 0; i < m_arMultiDay.GetSize(); i++) {
        if (m_arMultiDay[i] == pApp) {
            m_arMultiDay.RemoveAt(i);
            break;
        }
    }
    DeleteIfOwned(pApp);
    return TRUE;
}

BOOL CUIXAppointmentStorage::RemoveAll()
{
    RemoveAllRecurrences();
    ForEachDayList([this](XDayList* pList) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
            DeleteIfOwned(pList->GetNext(pos));
        delete pList;
    });
    for (POSITION pos = m_mapYears.GetStartPosition(); pos != NULL;) {
        int nYear = 0;
        XDayMap* pDays = NULL;
        m_mapYears.GetNextAssoc(pos, nYear, pDays);
        delete pDays;
    }
    m_mapYears.RemoveAll();
    m_arMultiDay.RemoveAll();
    return TRUE;
}

void CUIXAppointmentStorage::DeleteIfOwned(CUIXAppointment* pApp) const
{
    if (m_bOwnsAppointments)
        delete pApp;
}

/////////////////////////////////////////////////////////////////////////////
// Queries

template <class Series, class Filed>
void CUIXAppointmentStorage::ForEachInRange(const COleDateTime& dtFirst, const COleDateTime& dtLast, Series series,
                                            Filed filed)
{
    const COleDateTime dtLastEnd = DayEnd(dtLast);
    const COleDateTime& dtTo = dtLastEnd.GetStatus() == COleDateTime::valid ? dtLastEnd : dtLast;
    ForEachMaster([&](const CUIXAppointment* pMaster) {
        if (const CUIXRecurrence* pRecurrence = pMaster->GetRecurrence())
            series(*pRecurrence, dtTo);
    });

    const COleDateTimeSpan spanRange = dtLast - dtFirst;
    const long nDays = spanRange.GetStatus() == COleDateTimeSpan::valid ? UIXWholeDays(spanRange) + 1 : 0;
    for (long i = 0; i < nDays; i++) {
        if (const XDayList* pList = GetDayList(UIXAddDays(dtFirst, i), FALSE)) {
            for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
                filed(pList->GetNext(pos));
        }
    }
    XUIXAppointmentArray arMultiDay;
    QueryMultiDay(arMultiDay, dtFirst);
    for (INT_PTR i = 0; i < arMultiDay.GetSize(); i++)
        filed(arMultiDay[i]);
}

void CUIXAppointmentStorage::Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst,
                                   const COleDateTime& dtLast)
{
    arApps.RemoveAll();
    XUIXAppointmentArray arOccurrences;
    ForEachInRange(
        dtFirst, dtLast,
        [&](const CUIXRecurrence& recurrence, const COleDateTime& dtTo) {
            recurrence.Query(arOccurrences, dtFirst, dtTo);
            arApps.Append(arOccurrences);
        },
        [&](CUIXAppointment* pApp) { arApps.Add(pApp); });
    if (arApps.GetSize() > 0)
        SortAppointments(arApps);
}

void CUIXAppointmentStorage::QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                                        const COleDateTime& dtLast)
{
    ForEachInRange(
        dtFirst, dtLast,
        [&](const CUIXRecurrence& recurrence, const COleDateTime& dtTo) {
            recurrence.QueryTimes(arTimes, dtFirst, dtTo);
        },
        [&](const CUIXAppointment* pApp) {
            arTimes.push_back({pApp->GetStart(), pApp->GetFinish(), pApp->IsAllDay()});
        });
}

// The long appointments begun before the range that run into it. The array is ordered by resource first, so
// a storage that holds several resources' appointments has such appointments after others that start later:
// the whole array is read.
void CUIXAppointmentStorage::QueryMultiDay(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst) const
{
    // A timed appointment that ends at the midnight that begins the range is not in it.
    const COleDateTime dtFirstDay = UIXDateOnly(dtFirst);
    for (INT_PTR i = 0; i < m_arMultiDay.GetSize(); i++) {
        CUIXAppointment* pApp = m_arMultiDay[i];
        if (!(pApp->GetStart() < dtFirst) || pApp->GetFinish() < dtFirst)
            continue;
        if (pApp->GetFinish() != dtFirstDay || pApp->IsAllDay())
            arApps.Add(pApp);
    }
}

void CUIXAppointmentStorage::QueryAll(XUIXAppointmentArray& arApps)
{
    ForEachDayList([&arApps](const XDayList* pList) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
            arApps.Add(pList->GetNext(pos));
    });
    ForEachMaster([&arApps](CUIXAppointment* pMaster) { arApps.Add(pMaster); });
}

BOOL CUIXAppointmentStorage::IsEmpty() const
{
    return m_mapYears.IsEmpty();
}

CUIXAppointment* CUIXAppointmentStorage::GetRecurrence(DWORD dwRecurrenceID) const
{
    CUIXAppointment* pMaster = NULL;
    return m_mapRecurrences.Lookup(dwRecurrenceID, pMaster) ? pMaster : NULL;
}

/////////////////////////////////////////////////////////////////////////////
// Recurring appointments

BOOL CUIXAppointmentStorage::AddRecurrence(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return FALSE;
    if (pApp->IsOccurrence()) {
        const CUIXAppointment* pMaster = GetRecurrence(pApp->GetRecurrenceID());
        if (pMaster == NULL)
            return FALSE;
        RecordException(*pMaster, *pApp, FALSE);
        delete pApp;
        return TRUE;
    }
    if (pApp->GetRecurrenceID() == 0)
        pApp->SetRecurrenceID(++m_dwLastRecurrenceID);
    else if (pApp->GetRecurrenceID() > m_dwLastRecurrenceID)
        m_dwLastRecurrenceID = pApp->GetRecurrenceID();
    m_mapRecurrences.SetAt(pApp->GetRecurrenceID(), pApp);
    return TRUE;
}

BOOL CUIXAppointmentStorage::UpdateRecurrence(CUIXAppointment* pApp, const COleDateTime& /*date*/)
{
    if (pApp == NULL)
        return FALSE;
    if (!pApp->IsOccurrence())
        return TRUE;
    const CUIXAppointment* pMaster = GetRecurrence(pApp->GetRecurrenceID());
    if (pMaster == NULL)
        return FALSE;
    RecordException(*pMaster, *pApp, FALSE);
    return TRUE;
}

BOOL CUIXAppointmentStorage::RemoveRecurrence(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return FALSE;
    CUIXAppointment* pMaster = GetRecurrence(pApp->GetRecurrenceID());
    if (pApp->IsOccurrence()) {
        if (pMaster != NULL)
            RecordException(*pMaster, *pApp, TRUE);
        delete pApp;
        return TRUE;
    }
    if (pMaster != NULL) {
        m_mapRecurrences.RemoveKey(pApp->GetRecurrenceID());
        DeleteIfOwned(pMaster);
    }
    return TRUE;
}

BOOL CUIXAppointmentStorage::RemoveAllRecurrences()
{
    ForEachMaster([this](CUIXAppointment* pMaster) { DeleteIfOwned(pMaster); });
    m_mapRecurrences.RemoveAll();
    return TRUE;
}
