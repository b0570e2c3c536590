#include "UIXRecurrenceRuleDaily.h"
#include "UIXAppointmentProperty.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerView.h"

IMPLEMENT_SERIAL(CUIXRecurrenceRuleDaily, CUIXRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {

// Days from a weekend day on to the Monday: GetDayOfWeek counts 1 Sunday to 7 Saturday.
int DaysToMonday(const COleDateTime& day)
{
    switch (day.GetDayOfWeek()) {
    case 1:
        return 1;
    case 7:
        return 2;
    default:
        return 0;
    }
}

} // namespace

CUIXRecurrenceRuleDaily::CUIXRecurrenceRuleDaily() : m_dwDailyType(DAILY_SPAN), m_dwDaySpan(1)
{
}

CUIXRecurrenceRuleDaily::~CUIXRecurrenceRuleDaily() = default;

void CUIXRecurrenceRuleDaily::Serialize(CArchive& ar)
{
    CUIXRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dwDailyType << m_dwDaySpan;
        return;
    }
    DWORD dwType = 0;
    DWORD dwSpan = 0;
    ar >> dwType >> dwSpan;
    SetDailyType(dwType);
    SetDaySpan(dwSpan);
    if (m_dwID == 0)
        m_dwID = RULE_DAILY;
}

void CUIXRecurrenceRuleDaily::GetProperties(CUIXAppointmentPropertyList& rList) const
{
    CUIXRecurrenceBaseRule::GetProperties(rList);
    rList.Add(PROPERTY_DAILY_TYPE, new CUIXAppointmentProperty(m_dwDailyType));
    rList.Add(PROPERTY_DAY_SPAN, new CUIXAppointmentProperty(m_dwDaySpan));
}

void CUIXRecurrenceRuleDaily::SetProperties(const CUIXAppointmentPropertyList& rList)
{
    CUIXRecurrenceBaseRule::SetProperties(rList);
    if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(PROPERTY_DAILY_TYPE)))
        SetDailyType(p->AsDWORD());
    if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(PROPERTY_DAY_SPAN)))
        SetDaySpan(p->AsDWORD());
}

void CUIXRecurrenceRuleDaily::CorrectStart()
{
    if (m_dwDailyType != DAILY_WEEKDAYS)
        return;
    const int nDays = DaysToMonday(m_dtStart);
    if (nDays != 0)
        SetDateStart(UIXAddDays(m_dtStart, nDays));
}

COleDateTime CUIXRecurrenceRuleDaily::GetNextEventDay(const COleDateTime& date) const
{
    if (!CanStepFrom(date))
        return COleDateTime();
    COleDateTime dayNext;
    if (m_dwDailyType == DAILY_WEEKDAYS) {
        dayNext = UIXAddDays(date, 1);
        dayNext = UIXAddDays(dayNext, DaysToMonday(dayNext));
    } else {
        dayNext = UIXAddDays(date, (long)m_dwDaySpan);
    }
    return LimitedNext(date, dayNext);
}

BOOL CUIXRecurrenceRuleDaily::IsWithinLimit(const COleDateTime& day) const
{
    if (m_dwLimitType == LIMIT_COUNT) {
        if (m_dwDailyType == DAILY_WEEKDAYS) {
            // Days from the start less two per weekend passed since the Monday of the start's week; the count
            // holds for a start on a weekday, which CorrectStart makes.
            const long n = UIXWholeDays(day - m_dtStart) + 1;
            const long w = UIXWholeDays(day - CUIXPlannerView::GetFirstWeekDay(m_dtStart, 2)) / 7;
            if (n - 2 * w > m_nLimitCount)
                return FALSE;
        } else {
            // The series is the start plus k spans for k from 0 to the count less one.
            const COleDateTime dayEnd = m_dtStart + COleDateTimeSpan((double)m_nLimitCount * m_dwDaySpan);
            if (dayEnd <= day)
                return FALSE;
        }
    }
    return CUIXRecurrenceBaseRule::IsWithinLimit(day);
}

// Every span: the start plus whole spans up to the date. Every weekday: any weekday after the start.
COleDateTime CUIXRecurrenceRuleDaily::GetWalkOrigin(const COleDateTime& date) const
{
    const COleDateTime dayTarget = UIXDateOnly(date);
    if (!CanStepFrom(dayTarget))
        return m_dtStart;
    if (m_dwDailyType == DAILY_WEEKDAYS) {
        const int nDayOfWeek = dayTarget.GetDayOfWeek();
        const COleDateTime dayOrigin = UIXAddDays(dayTarget, nDayOfWeek == 1 ? -2 : nDayOfWeek == 7 ? -1 : 0);
        return dayOrigin > m_dtStart ? dayOrigin : m_dtStart;
    }
    const long nDays = UIXWholeDays(dayTarget - m_dtStart);
    return UIXAddDays(m_dtStart, nDays - nDays % (long)m_dwDaySpan);
}
