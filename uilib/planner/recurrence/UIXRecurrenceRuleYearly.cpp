/*
 * Computes the dates of a yearly series from two sets of fields, of which the yearly type picks
 * one. GetOccurrenceInYear turns a year into a date through GetEventMonth and GetEventDay, and
 * start correction, stepping and the walk origin all build on it. Serialize and SetProperties hand
 * incoming values to the clamping setters instead of writing the fields directly.
 */
#include "UIXRecurrenceRuleYearly.h"
#include "UIXAppointmentProperty.h"
#include "UIXCalendar.h"
#include "UIXPlannerDates.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXRecurrenceRuleYearly, CUIXRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

CUIXRecurrenceRuleYearly::CUIXRecurrenceRuleYearly()
    : m_dwYearlyType(YEARLY_DATE), m_dwMonth(1), m_dwDay(1), m_dwWeekNumber(0), m_dwDayKind(0), m_dwDayKindMonth(1)
{
}

CUIXRecurrenceRuleYearly::~CUIXRecurrenceRuleYearly() = default;

void CUIXRecurrenceRuleYearly::Serialize(CArchive& ar)
{
    CUIXRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dwYearlyType << m_dwMonth << m_dwDay << m_dwWeekNumber << m_dwDayKind << m_dwDayKindMonth;
        return;
    }
    // Read in the order of the storing branch, then passed through the setters, so an archived
    // value meets the same limits as one set by a caller.
    DWORD dwValues[6] = {};
    for (DWORD& dwValue : dwValues)
        ar >> dwValue;
    SetYearlyType(dwValues[0]);
    SetMonth(dwValues[1]);
    SetDay(dwValues[2]);
    SetWeekNumber(dwValues[3]);
    SetDayKind(dwValues[4]);
    SetDayKindMonth(dwValues[5]);
    // A rule still without an id after the shared fields takes the yearly one.
    if (m_dwID == 0)
        m_dwID = RULE_YEARLY;
}

void CUIXRecurrenceRuleYearly::GetProperties(CUIXAppointmentPropertyList& rList) const
{
    CUIXRecurrenceBaseRule::GetProperties(rList);
    rList.Add(PROPERTY_YEARLY_TYPE, new CUIXAppointmentProperty(m_dwYearlyType));
    rList.Add(PROPERTY_MONTH, new CUIXAppointmentProperty(m_dwMonth));
    rList.Add(PROPERTY_DAY, new CUIXAppointmentProperty(m_dwDay));
    rList.Add(PROPERTY_WEEK_NUMBER, new CUIXAppointmentProperty(m_dwWeekNumber));
    rList.Add(PROPERTY_DAY_KIND, new CUIXAppointmentProperty(m_dwDayKind));
    rList.Add(PROPERTY_DAY_KIND_MONTH, new CUIXAppointmentProperty(m_dwDayKindMonth));
}

void CUIXRecurrenceRuleYearly::SetProperties(const CUIXAppointmentPropertyList& rList)
{
    CUIXRecurrenceBaseRule::SetProperties(rList);
    struct Setter
    {
        DWORD dwID;
        void (CUIXRecurrenceRuleYearly::*pfnSet)(DWORD);
    };
    static const Setter kSetters[] = {
        {PROPERTY_YEARLY_TYPE, &CUIXRecurrenceRuleYearly::SetYearlyType},
        {PROPERTY_MONTH, &CUIXRecurrenceRuleYearly::SetMonth},
        {PROPERTY_DAY, &CUIXRecurrenceRuleYearly::SetDay},
        {PROPERTY_WEEK_NUMBER, &CUIXRecurrenceRuleYearly::SetWeekNumber},
        {PROPERTY_DAY_KIND, &CUIXRecurrenceRuleYearly::SetDayKind},
        {PROPERTY_DAY_KIND_MONTH, &CUIXRecurrenceRuleYearly::SetDayKindMonth},
    };
    // Where the downcast yields NULL, the field keeps its present value.
    for (const Setter& setter : kSetters) {
        if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(setter.dwID)))
            (this->*setter.pfnSet)(p->AsDWORD());
    }
}

int CUIXRecurrenceRuleYearly::GetEventMonth() const
{
    return (int)(m_dwYearlyType == YEARLY_DATE ? m_dwMonth : m_dwDayKindMonth);
}

int CUIXRecurrenceRuleYearly::GetEventDay(int nYear) const
{
    if (m_dwYearlyType == YEARLY_DATE)
        return (int)m_dwDay;
    return GetNthDayOfKind((int)m_dwWeekNumber, (int)m_dwDayKind, GetEventMonth(), nYear);
}

COleDateTime CUIXRecurrenceRuleYearly::GetOccurrenceInYear(int nYear) const
{
    const int nMonth = GetEventMonth();
    // Day 31 in April becomes 30, and 29 February falls on the 28th in common years. The stored
    // day is not changed, so a leap year gets the 29th again.
    return MakeDay(nYear, nMonth, std::min(GetEventDay(nYear), GetDaysInMonth(nMonth, nYear)));
}

void CUIXRecurrenceRuleYearly::CorrectStart()
{
    if (m_dtStart.GetStatus() != COleDateTime::valid)
        return;
    const int nYear = m_dtStart.GetYear();
    COleDateTime dayStart = GetOccurrenceInYear(nYear);
    // For a series on 1 March, a start of 10 May 2023 moves to 1 March 2024.
    if (dayStart < m_dtStart)
        dayStart = GetOccurrenceInYear(nYear + 1);
    if (dayStart != m_dtStart)
        SetDateStart(dayStart);
}

COleDateTime CUIXRecurrenceRuleYearly::GetNextEventDay(const COleDateTime& date) const
{
    if (!CanStepFrom(date))
        return COleDateTime();
    // Counts from the year alone: 1 March 2024 leads to 1 March 2025. A date earlier in 2024 gives
    // the same result and passes over that year's occurrence.
    return LimitedNext(date, GetOccurrenceInYear(date.GetYear() + 1));
}

// The count holds for both types: one occurrence a year from the start's year.
BOOL CUIXRecurrenceRuleYearly::IsWithinLimit(const COleDateTime& day) const
{
    if (m_dwLimitType == LIMIT_COUNT) {
        // The 1-based number of the year's occurrence: with a start in 2020 and a count of 3, 2022
        // gives 3 and is kept, 2023 gives 4 and is refused.
        const DWORD k = (DWORD)(day.GetYear() - m_dtStart.GetYear() + 1);
        if ((DWORD)m_nLimitCount < k)
            return FALSE;
    }
    return CUIXRecurrenceBaseRule::IsWithinLimit(day);
}

// The walk visits the series' day in every year from the start's year.
COleDateTime CUIXRecurrenceRuleYearly::GetWalkOrigin(const COleDateTime& date) const
{
    const COleDateTime dayTarget = UIXDateOnly(date);
    if (!CanStepFrom(dayTarget))
        return m_dtStart;
    const int nStartYear = m_dtStart.GetYear();
    int k = dayTarget.GetYear() - nStartYear;
    COleDateTime dayOrigin = GetOccurrenceInYear(nStartYear + k);
    // The target may come before its own year's occurrence: for a series on 1 March from 2020 and
    // a target of 10 January 2024, the origin drops back to 1 March 2023, so that the walk does
    // not begin past the target.
    if (k > 0 && dayOrigin > dayTarget) {
        k--;
        dayOrigin = GetOccurrenceInYear(nStartYear + k);
    }
    if (k == 0 || dayOrigin.GetStatus() != COleDateTime::valid)
        return m_dtStart;
    return dayOrigin;
}
