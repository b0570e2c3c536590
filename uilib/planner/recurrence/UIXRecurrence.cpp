/*
 * Expands a master appointment and a rule into the occurrences of a date range. The exception map,
 * keyed by occurrence day, records the days that were deleted or changed, and SetException stores
 * only the properties that differ. A query walks the rule's days that have no record, and finds
 * changed occurrences separately by their recorded times; CreateClone lays a record over the
 * master. The rule and the records are owned here, the appointment is only referred to. It must be
 * set before occurrences are made or exceptions recorded.
 */
#include "UIXRecurrence.h"
#include "UIXAppointmentProperty.h"
#include "UIXPlannerArchive.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerView.h"
#include "UIXRecurrenceBaseRule.h"

#include <comdef.h>
#include <math.h>

IMPLEMENT_SERIAL(CUIXRecurrence, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Half a second as a fraction of a day, about 0.0000058, since dates count in days.
const double kHalfSecond = 0.5 / (24.0 * 60 * 60);

// Two times of day built by different arithmetic (a date plus a span, a date from its fields) may differ in
// the last bits of their doubles: they are the same time when they agree to the second.
BOOL IsSameTime(const COleDateTime& a, const COleDateTime& b)
{
    // A difference means something only between two valid times; otherwise the date class's own
    // comparison decides.
    if (a.GetStatus() != COleDateTime::valid || b.GetStatus() != COleDateTime::valid)
        return a == b;
    return fabs((double)(a - b)) < kHalfSecond;
}

BOOL IsBetween(const COleDateTime& date, const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    return dtFrom <= date && date <= dtTo;
}

// An occurrence that ends before the range starts, or at its start without being a moment at that start.
BOOL EndsBefore(const COleDateTime& dtStart, const COleDateTime& dtFinish, BOOL bAllDay, const COleDateTime& dtFrom)
{
    // An all-day finish names the last day covered, so a day is added: a finish on 5 May at 0:00
    // ends on 6 May at 0:00.
    const COleDateTime dtEnd = bAllDay ? UIXAddDays(dtFinish, 1) : dtFinish;
    if (dtEnd < dtFrom)
        return TRUE;
    // For a range from 10:00, an occurrence from 9:00 to 10:00 is dropped, while one that both
    // starts and finishes at 10:00 stays.
    return dtEnd == dtFrom && !(dtStart == dtFinish && dtStart == dtFrom);
}

// An occurrence is made by laying its record's properties over an appointment: a record whose values do not
// convert to what their ids stand for (a start that is no date) would fail every query that meets it.
BOOL AreRecordedPropertiesReadable(const CUIXAppointmentPropertyList& rProperties)
{
    // A scratch appointment that is thrown away: SetProperties does the same conversions that
    // CreateClone will need later. Exceptions other than the conversion error go on to the caller.
    CUIXAppointment probe;
    try {
        probe.SetProperties(rProperties);
    } catch (const _com_error&) {
        return FALSE;
    }
    return TRUE;
}

// Puts a copy of the property under the id, in place of what the list held there.
void SetCopy(CUIXAppointmentPropertyList& rList, DWORD dwID, const CUIXAppointmentBaseProperty& rProperty)
{
    CUIXAppointmentBaseProperty*& rSlot = rList[dwID];
    // CopyFrom ignores a property of another kind, so only the same class is updated in place; any
    // other is replaced.
    if (rSlot != NULL && rSlot->GetRuntimeClass() == rProperty.GetRuntimeClass()) {
        rSlot->CopyFrom(rProperty);
        return;
    }
    // The copy is made before the old property is deleted, so a failure here leaves the slot
    // holding what it held.
    CUIXAppointmentBaseProperty* pCopy = rProperty.CreateCopy();
    delete rSlot;
    rSlot = pCopy;
}

// The two times are handled apart from the other properties: they are compared with the series'
// times on the occurrence day, not with the master's own dates.
BOOL IsTimeProperty(DWORD dwID)
{
    return dwID == CUIXAppointment::PROPERTY_START || dwID == CUIXAppointment::PROPERTY_FINISH;
}

} // namespace

CUIXRecurrence::CUIXRecurrence() : m_pAppointment(NULL), m_pRule(NULL), m_mapExceptions(10)
{
}

CUIXRecurrence::~CUIXRecurrence()
{
    RemoveExceptions();
    delete m_pRule;
}

/////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXRecurrence::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pRule);
        // 32 bits in every build, whatever the width of the map's count.
        ar << (DWORD)m_mapExceptions.GetCount();
        for (POSITION pos = m_mapExceptions.GetStartPosition(); pos != NULL;) {
            COleDateTime date;
            XUIXRecurrenceException* pException = NULL;
            m_mapExceptions.GetNextAssoc(pos, date, pException);
            ar << date << pException->m_dtStart << pException->m_dtFinish << (LONG)pException->m_bDeleted;
            // A deleted record has no property list in the archive, so the loader must read the
            // flag first and branch the same way.
            if (!pException->m_bDeleted)
                ar.WriteObject(&pException->m_Properties);
        }
        return;
    }

    // Everything is read before anything changes: a load that fails leaves the recurrence as it was.
    CUIXRecurrenceBaseRule* pRule = NULL;
    XExceptionMap mapLoaded(10);
    try {
        pRule = (CUIXRecurrenceBaseRule*)UIXReadOwnedObject(ar, RUNTIME_CLASS(CUIXRecurrenceBaseRule));
        DWORD dwCount = 0;
        ar >> dwCount;
        for (DWORD i = 0; i < dwCount; i++) {
            COleDateTime date;
            ar >> date;
            XUIXRecurrenceException* pException = new XUIXRecurrenceException;
            // Filed before it is read on, so that a failing read frees it with the others.
            XUIXRecurrenceException* pStored = NULL;
            // A day stored twice keeps the later record; the earlier one is freed here, since the
            // map would only overwrite its pointer.
            if (mapLoaded.Lookup(date, pStored))
                delete pStored;
            mapLoaded[date] = pException;
            LONG bDeleted = FALSE;
            ar >> pException->m_dtStart >> pException->m_dtFinish >> bDeleted;
            pException->m_bDeleted = bDeleted != FALSE;
            if (!pException->m_bDeleted) {
                CUIXAppointmentPropertyList* pProperties =
                    (CUIXAppointmentPropertyList*)UIXReadOwnedObject(ar, RUNTIME_CLASS(CUIXAppointmentPropertyList));
                // A null tag gives no list: the record then keeps its times and has no changed
                // properties.
                if (pProperties != NULL) {
                    const BOOL bReadable = AreRecordedPropertiesReadable(*pProperties);
                    if (bReadable)
                        pException->m_Properties.CopyFrom(*pProperties);
                    // Deleted before the throw below, because the handler frees only the rule and
                    // the records in mapLoaded.
                    delete pProperties;
                    if (!bReadable)
                        AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
                }
            }
        }
    } catch (...) {
        // Still NULL when the rule itself failed to load, which delete accepts.
        delete pRule;
        DeleteExceptions(mapLoaded);
        throw;
    }

    // SetRule takes a copy, so the loaded rule is deleted after it. It also clears the exceptions,
    // so it has to run before the loaded ones are moved in.
    SetRule(pRule);
    delete pRule;
    // Needed for an archive with a null rule: SetRule then returns at once, and the old exceptions
    // would mix with the loaded ones.
    RemoveExceptions();
    for (POSITION pos = mapLoaded.GetStartPosition(); pos != NULL;) {
        COleDateTime date;
        XUIXRecurrenceException* pException = NULL;
        mapLoaded.GetNextAssoc(pos, date, pException);
        // The record passes to the member map; mapLoaded frees only its own nodes when it goes.
        m_mapExceptions[date] = pException;
    }
}

/////////////////////////////////////////////////////////////////////////////
// Rule and exceptions

void CUIXRecurrence::SetRule(const CUIXRecurrenceBaseRule* pRule)
{
    // NULL leaves both the present rule and its exceptions in place.
    if (pRule == NULL)
        return;
    // Copied before the old rule is deleted, so the recurrence's own rule may be passed in.
    CUIXRecurrenceBaseRule* pCopy = pRule->CreateCopy();
    delete m_pRule;
    m_pRule = pCopy;
    // The records are keyed by days of the old rule, so they go with it.
    RemoveExceptions();
}

void CUIXRecurrence::RemoveExceptions()
{
    DeleteExceptions(m_mapExceptions);
}

// Takes the map as a parameter so that Serialize can also free a half-loaded one.
void CUIXRecurrence::DeleteExceptions(XExceptionMap& map)
{
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        COleDateTime date;
        XUIXRecurrenceException* pException = NULL;
        map.GetNextAssoc(pos, date, pException);
        delete pException;
    }
    map.RemoveAll();
}

// True for deleted days as well as changed ones, which is why ForEachPlainDay passes over both.
BOOL CUIXRecurrence::ExceptionExists(const COleDateTime& date) const
{
    XUIXRecurrenceException* pException = NULL;
    return m_mapExceptions.Lookup(date, pException);
}

CUIXRecurrence::XUIXRecurrenceException* CUIXRecurrence::GetException(const COleDateTime& date) const
{
    XUIXRecurrenceException* pException = NULL;
    m_mapExceptions.Lookup(date, pException);
    return pException;
}

void CUIXRecurrence::GetNextException(POSITION& rPos, COleDateTime& rDate, XUIXRecurrenceException*& rException) const
{
    m_mapExceptions.GetNextAssoc(rPos, rDate, rException);
}

// The times that an unchanged occurrence has on the given day. Without a rule they come from the
// master's time of day and length: a master from 1 May 22:00 to 2 May 1:00 gives, for 8 May, 8 May
// 22:00 to 9 May 1:00. The appointment must be set in that case, which SetException checks before
// it calls.
void CUIXRecurrence::GetSeriesTimes(const COleDateTime& date, COleDateTime& dtStart, COleDateTime& dtFinish) const
{
    if (m_pRule != NULL) {
        dtStart = date + m_pRule->GetTimeStart();
        dtFinish = date + m_pRule->GetTimeFinish();
        return;
    }
    const COleDateTime& dtMasterStart = m_pAppointment->GetStart();
    dtStart = date + (dtMasterStart - UIXDateOnly(dtMasterStart));
    dtFinish = dtStart + (m_pAppointment->GetFinish() - dtMasterStart);
}

// Records a day as deleted, or works out what the given properties change in the occurrence as it
// stands and merges that into the day's record. All differences are collected before the record is
// touched, so a time that does not convert throws without changing it.
void CUIXRecurrence::SetException(const COleDateTime& date, const CUIXAppointmentPropertyList& rProperties,
                                  BOOL bDeleted)
{
    if (m_pAppointment == NULL)
        return;
    XUIXRecurrenceException* pException = GetException(date);
    COleDateTime dtStart;
    COleDateTime dtFinish;
    CUIXAppointmentPropertyList lstDifference;
    if (!bDeleted) {
        GetSeriesTimes(date, dtStart, dtFinish);
        // The series' times are kept for the comparison below, as dtStart and dtFinish may be
        // replaced by the given ones. A missing property, or one of another kind, replaces
        // nothing.
        COleDateTime dtSeriesStart = dtStart;
        COleDateTime dtSeriesFinish = dtFinish;
        // A list without the times keeps the series' times.
        if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rProperties.Get(CUIXAppointment::PROPERTY_START)))
            dtStart = p->AsDateTime();
        if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rProperties.Get(CUIXAppointment::PROPERTY_FINISH)))
            dtFinish = p->AsDateTime();
        // Once a record holds the times, they stay recorded.
        const BOOL bTimesChanged =
            !IsSameTime(dtStart, dtSeriesStart) || !IsSameTime(dtFinish, dtSeriesFinish) ||
            (pException != NULL && (pException->m_Properties.PropertyExists(CUIXAppointment::PROPERTY_START) ||
                                    pException->m_Properties.PropertyExists(CUIXAppointment::PROPERTY_FINISH)));

        // The occurrence as it was before this change: the master's properties with the record's laid over.
        CUIXAppointmentPropertyList lstCurrent;
        m_pAppointment->GetProperties(lstCurrent);
        if (pException != NULL) {
            for (POSITION pos = pException->m_Properties.GetStartPosition(); pos != NULL;) {
                DWORD dwID = 0;
                CUIXAppointmentBaseProperty* pProperty = NULL;
                pException->m_Properties.GetNextProperty(pos, dwID, pProperty);
                // The times in lstCurrent stay the master's and serve only to bring their ids into
                // the walk below; bTimesChanged decides about them.
                if (!IsTimeProperty(dwID) && pProperty != NULL)
                    SetCopy(lstCurrent, dwID, *pProperty);
            }
        }

        for (POSITION pos = lstCurrent.GetStartPosition(); pos != NULL;) {
            DWORD dwID = 0;
            CUIXAppointmentBaseProperty* pProperty = NULL;
            lstCurrent.GetNextProperty(pos, dwID, pProperty);
            const CUIXAppointmentBaseProperty* pNew = rProperties.Get(dwID);
            // An id that the caller did not give counts as unchanged. When either time has
            // changed, both given times are recorded: a move from 9:00-10:00 to 9:00-11:00 stores
            // the start too.
            if (pNew == NULL || (IsTimeProperty(dwID) && !bTimesChanged))
                continue;
            // Compared with the current occurrence, not with the master, so that a value can go
            // back. With "A" in the master and "B" in the record, a new "A" differs from "B" and
            // replaces it; compared with the master it would be skipped and "B" would stay.
            if (!IsTimeProperty(dwID) && pProperty != NULL && pProperty->IsEqual(*pNew))
                continue;
            SetCopy(lstDifference, dwID, *pNew);
        }
        // Nothing differs, so no record is made and a plain day goes on following the series.
        if (lstDifference.GetCount() == 0)
            return;
    }

    if (pException == NULL) {
        pException = new XUIXRecurrenceException;
        m_mapExceptions[date] = pException;
    }
    if (bDeleted) {
        // The record stays as a marker: without it the rule would bring the occurrence back in the
        // next query.
        pException->m_bDeleted = TRUE;
        pException->m_Properties.RemoveAll();
        return;
    }
    // Recorded even when only another property changed, because QueryExceptions finds the
    // occurrence by these times alone.
    pException->m_dtStart = dtStart;
    pException->m_dtFinish = dtFinish;
    for (POSITION pos = lstDifference.GetStartPosition(); pos != NULL;) {
        DWORD dwID = 0;
        CUIXAppointmentBaseProperty* pProperty = NULL;
        lstDifference.GetNextProperty(pos, dwID, pProperty);
        // Merged id by id, so properties recorded by earlier changes stay unless this one replaces
        // them.
        SetCopy(pException->m_Properties, dwID, *pProperty);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Occurrences

CUIXAppointment* CUIXRecurrence::CreateClone(const COleDateTime& date) const
{
    if (m_pAppointment == NULL)
        return NULL;
    const XUIXRecurrenceException* pException = GetException(date);
    if (pException != NULL && pException->m_bDeleted)
        return NULL;
    CUIXAppointment* pOccurrence = CUIXAppointment::CreateOccurrence(m_pAppointment, date);
    if (pOccurrence != NULL && pException != NULL)
        pOccurrence->SetProperties(pException->m_Properties);
    return pOccurrence;
}

// Calls visit for each of the rule's days up to dtTo that has no record. A default COleDateTime
// from GetFirstQueryDay means that there is no day to visit. The walk may begin before dtFrom, so
// visit can get a day whose occurrence is already over; both callers test this with EndsBefore.
template <class Visit>
void CUIXRecurrence::ForEachPlainDay(const COleDateTime& dtFrom, const COleDateTime& dtTo, Visit visit) const
{
    if (m_pRule == NULL || m_pAppointment == NULL)
        return;
    const BOOL bExceptions = !m_mapExceptions.IsEmpty();
    // The test is on the occurrence day, not on the occurrence's start time.
    for (COleDateTime day = GetFirstQueryDay(dtFrom, dtTo); day != COleDateTime() && day <= dtTo;) {
        if (!bExceptions || !ExceptionExists(day))
            visit(day);
        const COleDateTime dayNext = m_pRule->GetNextEventDay(day);
        // A next day that is not later ends the walk; otherwise a rule that has run out, or one
        // that returns the same day, could keep it going forever.
        if (!(dayNext > day))
            break;
        day = dayNext;
    }
}

void CUIXRecurrence::Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFrom, const COleDateTime& dtTo) const
{
    arApps.RemoveAll();
    // Changed occurrences come first and plain days follow, so the result is not sorted by time.
    // The caller owns the appointments.
    QueryExceptions(arApps, dtFrom, dtTo);
    ForEachPlainDay(dtFrom, dtTo, [&](const COleDateTime& day) {
        CUIXAppointment* pOccurrence = CreateClone(day);
        if (pOccurrence != NULL && EndsBefore(pOccurrence->GetStart(), pOccurrence->GetFinish(),
                                              pOccurrence->IsAllDay(), dtFrom))
            delete pOccurrence;
        else if (pOccurrence != NULL)
            arApps.Add(pOccurrence);
    });
}

void CUIXRecurrence::QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFrom,
                                const COleDateTime& dtTo) const
{
    // Changed occurrences are few: they are made, as Query makes them.
    XUIXAppointmentArray arChanged;
    // The times are appended: unlike Query, this does not clear the caller's array first.
    QueryExceptions(arChanged, dtFrom, dtTo);
    for (INT_PTR i = 0; i < arChanged.GetSize(); i++) {
        const CUIXAppointment* pOccurrence = arChanged[i];
        arTimes.push_back({pOccurrence->GetStart(), pOccurrence->GetFinish(), pOccurrence->IsAllDay()});
        delete pOccurrence;
    }
    const BOOL bAllDay = m_pAppointment != NULL && m_pAppointment->IsAllDay();
    // Plain days need only their interval, so no appointment is made for them. The EndsBefore test
    // matches the one in Query, so that both report the same occurrences.
    ForEachPlainDay(dtFrom, dtTo, [&](const COleDateTime& day) {
        XUIXAppointmentTimes times = {COleDateTime(), COleDateTime(), bAllDay};
        if (CUIXAppointment::GetOccurrenceInterval(m_pAppointment, day, times.m_dtStart, times.m_dtFinish) &&
            !EndsBefore(times.m_dtStart, times.m_dtFinish, bAllDay, dtFrom))
            arTimes.push_back(times);
    });
}

// Changed occurrences are found by their own times, wherever the change moved them.
void CUIXRecurrence::QueryExceptions(XUIXAppointmentArray& arApps, const COleDateTime& dtFrom,
                                     const COleDateTime& dtTo) const
{
    for (POSITION pos = m_mapExceptions.GetStartPosition(); pos != NULL;) {
        COleDateTime date;
        XUIXRecurrenceException* pException = NULL;
        m_mapExceptions.GetNextAssoc(pos, date, pException);
        if (pException->m_bDeleted)
            continue;
        const COleDateTime& dtStart = pException->m_dtStart;
        const COleDateTime& dtFinish = pException->m_dtFinish;
        // Starts in the range, finishes in it, or covers it whole. For a range of 1 to 7 May, an
        // occurrence from 30 April to 9 May is caught only by the last test.
        if (IsBetween(dtStart, dtFrom, dtTo) || IsBetween(dtFinish, dtFrom, dtTo) ||
            (dtStart < dtFrom && dtFinish > dtTo)) {
            // Asked for by the day the record is filed under, which may differ from the day it was
            // moved to.
            if (CUIXAppointment* pOccurrence = CreateClone(date))
                arApps.Add(pOccurrence);
        }
    }
}

// An occurrence that runs past midnight may have begun days before the range: the walk starts as many whole
// days before the range's first day as the master lasts, rounded up, and drops what ends before the range.
COleDateTime CUIXRecurrence::GetFirstQueryDay(const COleDateTime& dtFrom, const COleDateTime& dtTo) const
{
    // The rule's first day stands when the range begins before it.
    COleDateTime day = m_pRule->GetDateStart();
    const COleDateTime dayFrom = UIXDateOnly(dtFrom);
    if (!CUIXPlannerView::IsOneDay(m_pAppointment->GetStart(), m_pAppointment->GetFinish()) && day < dtFrom) {
        const COleDateTimeSpan spanDuration = m_pAppointment->GetDuration();
        double dDays = 0;
        // A length of 30 hours is 1.25 days and gives 2: for a range from 10 May the walk goes
        // back to 8 May, whose occurrence from 20:00 runs until 2:00 on 10 May. An invalid or
        // non-positive length goes back no days.
        if (spanDuration.GetStatus() == COleDateTimeSpan::valid && (double)spanDuration > 0)
            dDays = ceil((double)spanDuration);
        const COleDateTime dayBack = dayFrom - COleDateTimeSpan(dDays);
        // Going back past the rule's first day would leave the series, so that day is kept
        // instead.
        if (dayBack > day)
            day = m_pRule->GetSiblingEventDay(dayBack);
    } else if (day <= dtTo && day <= dtFrom) {
        // Uses the range's first day without its time: for a range from 14:00, that day's
        // occurrence is still visited, and EndsBefore drops it if it is over by then.
        day = m_pRule->GetSiblingEventDay(dayFrom);
    }
    return day;
}
