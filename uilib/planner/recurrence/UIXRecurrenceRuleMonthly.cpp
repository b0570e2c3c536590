/*
 * Computes a monthly series from month numbers: each occurrence is worked out afresh from the rule
 * and its month, not from the day before it. GetOccurrenceInMonth turns a month number into a day,
 * and CorrectStart, GetNextEventDay and GetWalkOrigin differ only in the month they hand it. The
 * monthly type decides whether a fixed day or the Nth day of a kind is used, and which of two
 * month spans applies.
 */
#include "UIXRecurrenceRuleMonthly.h"
#include "UIXAppointmentProperty.h"
#include "UIXCalendar.h"
#include "UIXPlannerDates.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXRecurrenceRuleMonthly, CUIXRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {

// Numbers the months without a break across years, so that spans are plain additions: March 2024
// is 2024 * 12 + 2 = 24290.
long MonthIndex(const COleDateTime& date)
{
    return (long)date.GetYear() * 12 + date.GetMonth() - 1;
}

} // namespace

CUIXRecurrenceRuleMonthly::CUIXRecurrenceRuleMonthly()
    : m_dwMonthlyType(MONTHLY_DAY), m_dwDay(1), m_dwDayMonthSpan(1), m_dwWeekNumber(0), m_dwDayKind(0),
      m_dwDayKindMonthSpan(1)
{
}

CUIXRecurrenceRuleMonthly::~CUIXRecurrenceRuleMonthly() = default;

void CUIXRecurrenceRuleMonthly::Serialize(CArchive& ar)
{
    CUIXRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dwMonthlyType << m_dwDay << m_dwDayMonthSpan << m_dwWeekNumber << m_dwDayKind
           << m_dwDayKindMonthSpan;
        return;
    }
    // The values are read in the order in which they were stored and pass through the setters, as
    // those from a property list do.
    DWORD dwValues[6] = {};
    for (DWORD& dwValue : dwValues)
        ar >> dwValue;
    SetMonthlyType(dwValues[0]);
    SetDay(dwValues[1]);
    SetDayMonthSpan(dwValues[2]);
    SetWeekNumber(dwValues[3]);
    SetDayKind(dwValues[4]);
    SetDayKindMonthSpan(dwValues[5]);
    // An archive without a rule id leaves 0 here, and the kind then supplies its own.
    if (m_dwID == 0)
        m_dwID = RULE_MONTHLY;
}

void CUIXRecurrenceRuleMonthly::GetProperties(CUIXAppointmentPropertyList& rList) const
{
    CUIXRecurrenceBaseRule::GetProperties(rList);
    rList.Add(PROPERTY_MONTHLY_TYPE, new CUIXAppointmentProperty(m_dwMonthlyType));
    rList.Add(PROPERTY_DAY, new CUIXAppointmentProperty(m_dwDay));
    rList.Add(PROPERTY_DAY_MONTH_SPAN, new CUIXAppointmentProperty(m_dwDayMonthSpan));
    rList.Add(PROPERTY_WEEK_NUMBER, new CUIXAppointmentProperty(m_dwWeekNumber));
    rList.Add(PROPERTY_DAY_KIND, new CUIXAppointmentProperty(m_dwDayKind));
    rList.Add(PROPERTY_DAY_KIND_MONTH_SPAN, new CUIXAppointmentProperty(m_dwDayKindMonthSpan));
}

void CUIXRecurrenceRuleMonthly::SetProperties(const CUIXAppointmentPropertyList& rList)
{
    CUIXRecurrenceBaseRule::SetProperties(rList);
    struct Setter
    {
        DWORD dwID;
        void (CUIXRecurrenceRuleMonthly::*pfnSet)(DWORD);
    };
    // A new parameter needs a row here as well as a line in GetProperties; otherwise CreateCopy
    // loses it.
    static const Setter kSetters[] = {
        {PROPERTY_MONTHLY_TYPE, &CUIXRecurrenceRuleMonthly::SetMonthlyType},
        {PROPERTY_DAY, &CUIXRecurrenceRuleMonthly::SetDay},
        {PROPERTY_DAY_MONTH_SPAN, &CUIXRecurrenceRuleMonthly::SetDayMonthSpan},
        {PROPERTY_WEEK_NUMBER, &CUIXRecurrenceRuleMonthly::SetWeekNumber},
        {PROPERTY_DAY_KIND, &CUIXRecurrenceRuleMonthly::SetDayKind},
        {PROPERTY_DAY_KIND_MONTH_SPAN, &CUIXRecurrenceRuleMonthly::SetDayKindMonthSpan},
    };
    for (const Setter& setter : kSetters) {
        if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(setter.dwID)))
            (this->*setter.pfnSet)(p->AsDWORD());
    }
}

// The result may exceed the length of the month, such as 32 for the last day; GetOccurrenceInMonth
// cuts it.
int CUIXRecurrenceRuleMonthly::GetEventDay(int nMonth, int nYear) const
{
    if (m_dwMonthlyType == MONTHLY_DAY)
        return (int)m_dwDay;
    return GetNthDayOfKind((int)m_dwWeekNumber, (int)m_dwDayKind, nMonth, nYear);
}

DWORD CUIXRecurrenceRuleMonthly::GetMonthSpan() const
{
    return m_dwMonthlyType == MONTHLY_DAY ? m_dwDayMonthSpan : m_dwDayKindMonthSpan;
}

// Day 31 gives 30 April and then 31 May again, because the cut day is not carried on to the next
// month.
COleDateTime CUIXRecurrenceRuleMonthly::GetOccurrenceInMonth(long nMonthIndex) const
{
    const int nYear = (int)(nMonthIndex / 12);
    const int nMonth = (int)(nMonthIndex % 12) + 1;
    return MakeDay(nYear, nMonth, std::min(GetEventDay(nMonth, nYear), GetDaysInMonth(nMonth, nYear)));
}

// Keeps the start's month if the rule's day has not passed yet, else takes the following month,
// whatever the span. For day 15, a start on 10 March moves to 15 March and one on 20 March to 15
// April.
void CUIXRecurrenceRuleMonthly::CorrectStart()
{
    if (m_dtStart.GetStatus() != COleDateTime::valid)
        return;
    long nMonthIndex = MonthIndex(m_dtStart);
    if (GetEventDay(m_dtStart.GetMonth(), m_dtStart.GetYear()) < m_dtStart.GetDay())
        nMonthIndex++;
    const COleDateTime dayStart = GetOccurrenceInMonth(nMonthIndex);
    if (dayStart != m_dtStart)
        SetDateStart(dayStart);
}

// Only the month of the date matters, so the date should be an occurrence: from 3 March with day
// 15 and span 1 the answer is 15 April, not 15 March.
COleDateTime CUIXRecurrenceRuleMonthly::GetNextEventDay(const COleDateTime& date) const
{
    if (!CanStepFrom(date))
        return COleDateTime();
    return LimitedNext(date, GetOccurrenceInMonth(MonthIndex(date) + (long)GetMonthSpan()));
}

// The count holds for both types: one occurrence per span of months from the start's month.
BOOL CUIXRecurrenceRuleMonthly::IsWithinLimit(const COleDateTime& day) const
{
    if (m_dwLimitType == LIMIT_COUNT) {
        const long n = (long)GetMonthSpan();
        // k is the position of the day's month in the series, from 1. Start in January, span 2:
        // May gives (4 + 2) / 2 = 3 and July 4, so a count of 3 ends with May.
        const DWORD k = (DWORD)((MonthIndex(day) - MonthIndex(m_dtStart) + n) / n);
        if ((DWORD)m_nLimitCount < k)
            return FALSE;
    }
    return CUIXRecurrenceBaseRule::IsWithinLimit(day);
}

// The walk visits the series' day in every span of months from the start's month.
COleDateTime CUIXRecurrenceRuleMonthly::GetWalkOrigin(const COleDateTime& date) const
{
    const COleDateTime dayTarget = UIXDateOnly(date);
    if (!CanStepFrom(dayTarget))
        return m_dtStart;
    const long n = (long)GetMonthSpan();
    const long nStartMonth = MonthIndex(m_dtStart);
    long k = (MonthIndex(dayTarget) - nStartMonth) / n;
    COleDateTime dayOrigin = GetOccurrenceInMonth(nStartMonth + k * n);
    // The last span may begin in the date's month but fall after the date. Start 15 January, span
    // 2, date 10 May: k = 2 gives 15 May, so the origin goes back to 15 March.
    if (k > 0 && dayOrigin > dayTarget) {
        k--;
        dayOrigin = GetOccurrenceInMonth(nStartMonth + k * n);
    }
    // In the first month the start itself is the origin, even where the rule would give another
    // day of that month.
    if (k == 0 || dayOrigin.GetStatus() != COleDateTime::valid)
        return m_dtStart;
    return dayOrigin;
}
