#include "UIXRecurrenceRuleWeekly.h"
#include "UIXAppointmentProperty.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerView.h"

IMPLEMENT_SERIAL(CUIXRecurrenceRuleWeekly, CUIXRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)

namespace {

const int kDaysPerWeek = 7;
// Monday in the numbering of COleDateTime::GetDayOfWeek, for the Monday of a date's week.
const int kMonday = 2;

// The ISO weekday (1 Monday to 7 Sunday) of a day bit; 0 for a value that is not one bit of the seven.
int WeekdayOfBit(DWORD dwBit)
{
    for (int nDay = 1; nDay <= kDaysPerWeek; nDay++) {
        if (dwBit == (1u << (nDay - 1)))
            return nDay;
    }
    return 0;
}

DWORD BitOfWeekday(int nIsoWeekday)
{
    return 1u << (nIsoWeekday - 1);
}

} // namespace

CUIXRecurrenceRuleWeekly::CUIXRecurrenceRuleWeekly()
    : m_dwWeekSpan(1), m_dwDayMask(1), m_dwFirstDay(1), m_dwLastDay(1), m_dwDayCount(1)
{
}

CUIXRecurrenceRuleWeekly::~CUIXRecurrenceRuleWeekly() = default;

void CUIXRecurrenceRuleWeekly::Serialize(CArchive& ar)
{
    CUIXRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dwWeekSpan << m_dwDayMask;
        return;
    }
    DWORD dwSpan = 0;
    DWORD dwMask = 0;
    ar >> dwSpan >> dwMask;
    SetWeekSpan(dwSpan);
    SetWeekDays(dwMask);
    if (m_dwID == 0)
        m_dwID = RULE_WEEKLY;
}

void CUIXRecurrenceRuleWeekly::GetProperties(CUIXAppointmentPropertyList& rList) const
{
    CUIXRecurrenceBaseRule::GetProperties(rList);
    rList.Add(PROPERTY_WEEK_SPAN, new CUIXAppointmentProperty(m_dwWeekSpan));
    rList.Add(PROPERTY_DAY_MASK, new CUIXAppointmentProperty(m_dwDayMask));
}

void CUIXRecurrenceRuleWeekly::SetProperties(const CUIXAppointmentPropertyList& rList)
{
    CUIXRecurrenceBaseRule::SetProperties(rList);
    if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(PROPERTY_WEEK_SPAN)))
        SetWeekSpan(p->AsDWORD());
    if (const CUIXAppointmentProperty* p = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, rList.Get(PROPERTY_DAY_MASK)))
        SetWeekDays(p->AsDWORD());
}

void CUIXRecurrenceRuleWeekly::SetWeekDays(DWORD dwMask)
{
    if (dwMask == 0)
        return;
    dwMask &= kAllDays;
    if (dwMask == 0)
        dwMask = 1;
    if (dwMask == m_dwDayMask)
        return;
    m_dwDayMask = dwMask;
    m_dwFirstDay = GetFirstDayBit();
    m_dwLastDay = GetLastDayBit();
    m_dwDayCount = GetDayCount();
}

DWORD CUIXRecurrenceRuleWeekly::GetFirstDayBit() const
{
    for (DWORD dwBit = 1; dwBit <= 64; dwBit <<= 1) {
        if (m_dwDayMask & dwBit)
            return dwBit;
    }
    return 1;
}

DWORD CUIXRecurrenceRuleWeekly::GetNextDayBit(DWORD dwBit) const
{
    for (DWORD dwNext = 1; dwNext <= 64; dwNext <<= 1) {
        if (dwNext > dwBit && (m_dwDayMask & dwNext))
            return dwNext;
    }
    return 1;
}

DWORD CUIXRecurrenceRuleWeekly::GetLastDayBit() const
{
    const DWORD dwFirst = GetFirstDayBit();
    DWORD dwLast = dwFirst;
    for (DWORD dwBit = dwFirst; dwBit <= 64; dwBit <<= 1) {
        if (m_dwDayMask & dwBit)
            dwLast = dwBit;
    }
    return dwLast;
}

DWORD CUIXRecurrenceRuleWeekly::GetDayCount() const
{
    DWORD dwCount = 0;
    for (DWORD dwBit = 1; dwBit <= 64; dwBit <<= 1) {
        if (m_dwDayMask & dwBit)
            dwCount++;
    }
    return dwCount;
}

// Onto the next date with the weekday of the mask's first day, not onto the nearest day of the mask: the count
// limit counts from that day.
void CUIXRecurrenceRuleWeekly::CorrectStart()
{
    const int s = UIXIsoWeekday(m_dtStart);
    const int f = WeekdayOfBit(m_dwFirstDay);
    if (s != f)
        SetDateStart(UIXAddDays(m_dtStart, (f - s + kDaysPerWeek) % kDaysPerWeek));
}

COleDateTime CUIXRecurrenceRuleWeekly::GetNextEventDay(const COleDateTime& date) const
{
    if (!CanStepFrom(date))
        return COleDateTime();
    const int s = UIXIsoWeekday(date);
    COleDateTime dayNext;
    if (s == WeekdayOfBit(m_dwLastDay)) {
        // From the last day of the mask to its first day, week span weeks on.
        const COleDateTime dayMonday = CUIXPlannerView::GetFirstWeekDay(date, kMonday);
        dayNext = UIXAddDays(dayMonday, (long)m_dwWeekSpan * kDaysPerWeek + WeekdayOfBit(m_dwFirstDay) - 1);
    } else {
        const int t = WeekdayOfBit(GetNextDayBit(BitOfWeekday(s)));
        dayNext = UIXAddDays(date, (t - s + kDaysPerWeek) % kDaysPerWeek);
    }
    return LimitedNext(date, dayNext);
}

BOOL CUIXRecurrenceRuleWeekly::IsWithinLimit(const COleDateTime& day) const
{
    if (m_dwLimitType == LIMIT_COUNT) {
        // Whole weeks of the series, then the days of the last, partial week up to the count's day.
        const DWORD dwCount = (DWORD)m_nLimitCount;
        const DWORD q = dwCount / m_dwDayCount;
        const DWORD r = dwCount % m_dwDayCount;
        LONGLONG nTotal = (LONGLONG)q * kDaysPerWeek * m_dwWeekSpan;
        if (r > 0) {
            DWORD dwSeen = 0;
            for (int nDay = 1; nDay <= kDaysPerWeek; nDay++) {
                if ((m_dwDayMask & BitOfWeekday(nDay)) && ++dwSeen == r) {
                    nTotal += nDay;
                    break;
                }
            }
        }
        const COleDateTime dayMonday = CUIXPlannerView::GetFirstWeekDay(m_dtStart, kMonday);
        if (UIXWholeDays(day - dayMonday) >= nTotal)
            return FALSE;
    }
    return CUIXRecurrenceBaseRule::IsWithinLimit(day);
}

// From the first occurrence on the mask's first day, the walk meets that weekday once every week span.
COleDateTime CUIXRecurrenceRuleWeekly::GetWalkOrigin(const COleDateTime& date) const
{
    const COleDateTime dayTarget = UIXDateOnly(date);
    if (!CanStepFrom(dayTarget))
        return m_dtStart;
    const int f = WeekdayOfBit(m_dwFirstDay);
    COleDateTime dayAnchor = m_dtStart;
    for (int nStep = 0; nStep < kDaysPerWeek && dayAnchor != COleDateTime() && UIXIsoWeekday(dayAnchor) != f;
         nStep++)
        dayAnchor = GetNextEventDay(dayAnchor);
    if (dayAnchor == COleDateTime() || UIXIsoWeekday(dayAnchor) != f || dayTarget < dayAnchor)
        return m_dtStart;
    const long nPeriod = (long)m_dwWeekSpan * kDaysPerWeek;
    const long nDays = UIXWholeDays(dayTarget - dayAnchor);
    return UIXAddDays(dayAnchor, nDays - nDays % nPeriod);
}
