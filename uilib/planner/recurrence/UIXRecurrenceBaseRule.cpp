/*
 * Keeps the fields that all rules share and finds occurrences by walking. GetSiblingEventDay takes
 * its first day from GetWalkOrigin and then calls GetNextEventDay until it reaches the date asked
 * for. A kind overrides those two and puts its arithmetic between CanStepFrom and LimitedNext; the
 * base's own step ends the series at once. Copying and comparing go through the virtual property
 * list plus the rule id, so a parameter of a kind counts there only if its GetProperties and
 * SetProperties carry it.
 */
#include "UIXRecurrenceBaseRule.h"
#include "UIXAppointmentProperty.h"
#include "UIXCalendar.h"
#include "UIXPlannerDates.h"

#include <algorithm>

// VERSIONABLE_SCHEMA lets Serialize receive archives of an older schema and branch on it; without
// the flag MFC throws on a schema mismatch.
IMPLEMENT_SERIAL(CUIXRecurrenceBaseRule, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

// DYNAMIC_DOWNCAST answers NULL for a null pointer and for an object of another class, so callers
// can skip such a property.
const CUIXAppointmentProperty* ValueProperty(const CUIXAppointmentPropertyList& rList, DWORD dwID)
{
    return DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(dwID));
}

// Archives of schema 1 carry no rule id.
const UINT kFirstSchemaWithID = 2;

} // namespace

// The count of 10 has no effect until the limit type becomes LIMIT_COUNT. Id 0 means that none was
// set.
CUIXRecurrenceBaseRule::CUIXRecurrenceBaseRule() : m_dwLimitType(LIMIT_NONE), m_nLimitCount(10), m_dwID(0)
{
}

CUIXRecurrenceBaseRule::~CUIXRecurrenceBaseRule() = default;

// Kinds call this first and then handle their own fields, so the order here is the archive format.
// GetObjectSchema resets the schema when read; a kind cannot ask for it again after this call.
void CUIXRecurrenceBaseRule::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_dtStart << m_spanStart << m_spanFinish << m_dwLimitType << m_dtLimit << (LONG)m_nLimitCount
           << m_dwID;
        return;
    }
    COleDateTime dtStart;
    LONG nLimitCount = 0;
    ar >> dtStart >> m_spanStart >> m_spanFinish >> m_dwLimitType >> m_dtLimit >> nLimitCount;
    // Goes through the setter so that a loaded start loses any time of day; the walk compares
    // whole days.
    SetDateStart(dtStart);
    m_nLimitCount = (int)nLimitCount;
    // Called outside the object protocol, the archive answers the all-ones schema: the id is read then too.
    if (ar.GetObjectSchema() >= kFirstSchemaWithID)
        ar >> m_dwID;
}

void CUIXRecurrenceBaseRule::GetProperties(CUIXAppointmentPropertyList& rList) const
{
    rList.RemoveAll();
    rList.Add(PROPERTY_DATE_START, new CUIXAppointmentProperty(m_dtStart));
    rList.Add(PROPERTY_TIME_START, new CUIXAppointmentProperty(m_spanStart));
    rList.Add(PROPERTY_TIME_FINISH, new CUIXAppointmentProperty(m_spanFinish));
    rList.Add(PROPERTY_LIMIT_TYPE, new CUIXAppointmentProperty(m_dwLimitType));
    rList.Add(PROPERTY_LIMIT_COUNT, new CUIXAppointmentProperty((DWORD)m_nLimitCount));
    rList.Add(PROPERTY_LIMIT_DATE, new CUIXAppointmentProperty(m_dtLimit));
}

// A property that is not found leaves its field as it was, so a partial list changes only what it
// holds.
void CUIXRecurrenceBaseRule::SetProperties(const CUIXAppointmentPropertyList& rList)
{
    if (rList.GetCount() == 0)
        return;
    if (const CUIXAppointmentProperty* p = ValueProperty(rList, PROPERTY_DATE_START))
        SetDateStart(p->AsDateTime());
    if (const CUIXAppointmentProperty* p = ValueProperty(rList, PROPERTY_TIME_START))
        m_spanStart = p->AsDateTimeSpan();
    if (const CUIXAppointmentProperty* p = ValueProperty(rList, PROPERTY_TIME_FINISH))
        m_spanFinish = p->AsDateTimeSpan();
    if (const CUIXAppointmentProperty* p = ValueProperty(rList, PROPERTY_LIMIT_TYPE))
        m_dwLimitType = p->AsDWORD();
    if (const CUIXAppointmentProperty* p = ValueProperty(rList, PROPERTY_LIMIT_COUNT))
        m_nLimitCount = (int)p->AsDWORD();
    if (const CUIXAppointmentProperty* p = ValueProperty(rList, PROPERTY_LIMIT_DATE))
        m_dtLimit = p->AsDateTime();
}

void CUIXRecurrenceBaseRule::CorrectStart()
{
}

// The walk is short when the kind's origin lies close to the date. Every 3 days from the 1st,
// asked for the 12th: the origin is the 10th, one step gives the 13th. A time of day in the date
// counts: the 10th at 15:00 passes over the occurrence at midnight of the 10th.
COleDateTime CUIXRecurrenceBaseRule::GetSiblingEventDay(const COleDateTime& date) const
{
    const COleDateTime dtEmpty;
    COleDateTime day = m_dtStart;
    if (day > date)
        return dtEmpty;
    const COleDateTime dayOrigin = GetWalkOrigin(date);
    // GetWalkOrigin ignores the limit, so an origin other than the start must be tested here.
    // Later days are tested by the kind's GetNextEventDay.
    if (dayOrigin != m_dtStart) {
        if (!IsWithinLimit(dayOrigin))
            return dtEmpty;
        day = dayOrigin;
    }
    // The end of the series arrives as the empty date, 30 December 1899. For current days it is
    // not later and leaves through the test below; for days before 1899 it is later, and this
    // condition stops the loop.
    while (day != dtEmpty && day < date) {
        const COleDateTime dayNext = GetNextEventDay(day);
        // A next day that is not later would walk on the spot for ever.
        if (!(dayNext > day))
            return dtEmpty;
        day = dayNext;
    }
    return day;
}

COleDateTime CUIXRecurrenceBaseRule::GetNextEventDay(const COleDateTime& /*date*/) const
{
    return COleDateTime();
}

COleDateTime CUIXRecurrenceBaseRule::GetPrevEventDay(const COleDateTime& /*date*/) const
{
    return COleDateTime();
}

BOOL CUIXRecurrenceBaseRule::IsEqual(const CUIXRecurrenceBaseRule& rRule) const
{
    if (m_dwID != rRule.m_dwID)
        return FALSE;
    CUIXAppointmentPropertyList lstThis;
    CUIXAppointmentPropertyList lstOther;
    GetProperties(lstThis);
    rRule.GetProperties(lstOther);
    return lstThis.IsEqual(lstOther);
}

BOOL CUIXRecurrenceBaseRule::IsNotEqual(const CUIXRecurrenceBaseRule& rRule) const
{
    return !IsEqual(rRule);
}

// The object comes from the runtime class, so each kind needs its own serial macros and a default
// constructor to be copied as itself.
CUIXRecurrenceBaseRule* CUIXRecurrenceBaseRule::CreateCopy() const
{
    CUIXRecurrenceBaseRule* pCopy = DYNAMIC_DOWNCAST(CUIXRecurrenceBaseRule, GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return NULL;
    CUIXAppointmentPropertyList lstProperties;
    GetProperties(lstProperties);
    pCopy->SetProperties(lstProperties);
    // The id is not among the properties and has to be copied separately.
    pCopy->SetID(m_dwID);
    return pCopy;
}

void CUIXRecurrenceBaseRule::SetDateStart(const COleDateTime& date)
{
    m_dtStart = UIXDateOnly(date);
}

COleDateTime CUIXRecurrenceBaseRule::GetWalkOrigin(const COleDateTime& /*date*/) const
{
    return m_dtStart;
}

// The limit day itself still passes. LIMIT_COUNT passes here too; a kind tests its count before it
// calls this.
BOOL CUIXRecurrenceBaseRule::IsWithinLimit(const COleDateTime& day) const
{
    return m_dwLimitType != LIMIT_DATE || !(m_dtLimit < day);
}

BOOL CUIXRecurrenceBaseRule::CanStepFrom(const COleDateTime& date) const
{
    return date.GetStatus() == COleDateTime::valid && m_dtStart.GetStatus() == COleDateTime::valid &&
           !(date < m_dtStart);
}

COleDateTime CUIXRecurrenceBaseRule::LimitedNext(const COleDateTime& date, const COleDateTime& dayNext) const
{
    // A next day that is not later would walk on the spot for ever.
    if (!(dayNext > date) || !IsWithinLimit(dayNext))
        return COleDateTime();
    return dayNext;
}

COleDateTime CUIXRecurrenceBaseRule::MakeDay(int nYear, int nMonth, int nDay)
{
    COleDateTime day;
    day.SetDate(nYear, nMonth, nDay);
    return day;
}

// Looks up the weekday w (Monday 1 to Sunday 7) of the month's first day, or of its last day for
// week number 4, and moves from there by arithmetic alone.
int CUIXRecurrenceBaseRule::GetNthDayOfKind(int nWeekNumber, int nDayKind, int nMonth, int nYear)
{
    nWeekNumber = std::min(std::max(nWeekNumber, 0), 4);
    nDayKind = std::min(std::max(nDayKind, 0), 9);
    const BOOL bLast = nWeekNumber == 4;
    int k = nWeekNumber;
    if (nDayKind == 0)
        return bLast ? 32 : k + 1;
    int nDay = bLast ? GetDaysInMonth(nMonth, nYear) : 1;
    int w = UIXIsoWeekday(MakeDay(nYear, nMonth, nDay));
    // With the 1st on a Thursday, the fourth weekday has w = 4 and k = 3: 7 exceeds 5, so nDay
    // moves to Sunday the 4th, k becomes 2 and the result is the 6th, a Tuesday.
    if (nDayKind == 1) { // a weekday
        if (bLast)
            return w > 5 ? nDay + 5 - w : nDay;
        if (w > 5) {
            nDay += 8 - w;
            w = 1;
        }
        if (w + k > 5) {
            nDay += 7 - w;
            k = k + w - 5;
        }
        return nDay + k;
    }
    if (nDayKind == 2) { // a weekend day
        if (bLast)
            return w < 6 ? nDay - w : nDay;
        if (w < 6) {
            nDay += 6 - w;
            w = 6;
        }
        // Offsets of the first four weekend days, counted from a Saturday or, when the month
        // begins on one, from a Sunday.
        static const int kFromSaturday[4] = {0, 1, 7, 8};
        static const int kFromSunday[4] = {0, 6, 7, 13};
        return nDay + (w == 6 ? kFromSaturday[k] : kFromSunday[k]);
    }
    // With the 1st on a Thursday, the second Tuesday has t = 2, w = 4, k = 1: 1 + 7 + 7 + 2 - 4 =
    // 13.
    const int t = nDayKind - 2; // Monday 1 to Sunday 7
    if (bLast) {
        if (w < t)
            nDay -= 7;
    } else {
        if (t < w)
            nDay += 7;
        nDay += 7 * k;
    }
    return nDay + t - w;
}

DWORD CUIXRecurrenceBaseRule::Clamp(DWORD dwValue, DWORD dwMin, DWORD dwMax)
{
    return std::min(std::max(dwValue, dwMin), dwMax);
}

// A span of 0 becomes 1, as 0 would never move the walk forward and would divide by zero where
// spans are counted.
DWORD CUIXRecurrenceBaseRule::ClampSpan(DWORD dwSpan, DWORD dwPeriodsInCalendar)
{
    return Clamp(dwSpan, 1, dwPeriodsInCalendar);
}
