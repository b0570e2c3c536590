// A series on a day of the month, or on the Nth day of a day kind (a weekday, a weekend day, a given day of
// the week), every span of months.
//   CUIXRecurrenceRuleMonthly
#pragma once
#include "UIXRecurrenceBaseRule.h"

class CUIXRecurrenceRuleMonthly : public CUIXRecurrenceBaseRule
{
    DECLARE_SERIAL(CUIXRecurrenceRuleMonthly)
public:
    enum
    {
        MONTHLY_DAY = 0,
        MONTHLY_DAY_KIND = 1
    };
    enum
    {
        PROPERTY_MONTHLY_TYPE = PROPERTY_KIND_FIRST,
        PROPERTY_DAY = PROPERTY_KIND_FIRST + 1,
        PROPERTY_DAY_MONTH_SPAN = PROPERTY_KIND_FIRST + 2,
        PROPERTY_WEEK_NUMBER = PROPERTY_KIND_FIRST + 3,
        PROPERTY_DAY_KIND = PROPERTY_KIND_FIRST + 4,
        PROPERTY_DAY_KIND_MONTH_SPAN = PROPERTY_KIND_FIRST + 5
    };

    CUIXRecurrenceRuleMonthly();
    virtual ~CUIXRecurrenceRuleMonthly();

    // After the shared fields: monthly type, day, its month span, week number, day kind, its month span.
    virtual void Serialize(CArchive& ar) override;
    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const override;
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList) override;
    // Moves the start onto the series' day of its month, or of the next month when that day has passed.
    virtual void CorrectStart() override;
    virtual COleDateTime GetNextEventDay(const COleDateTime& date) const override;

    // The day of the month on which the series falls in that month; it may exceed the month's length (day 31,
    // 32 for the last day), callers cut it.
    int GetEventDay(int nMonth, int nYear) const;

    // 0 a day of the month, 1 the Nth day of a kind.
    void SetMonthlyType(DWORD dwType) { m_dwMonthlyType = Clamp(dwType, MONTHLY_DAY, MONTHLY_DAY_KIND); }
    DWORD GetMonthlyType() const { return m_dwMonthlyType; }
    void SetDay(DWORD dwDay) { m_dwDay = Clamp(dwDay, 1, 31); }
    DWORD GetDay() const { return m_dwDay; }
    void SetDayMonthSpan(DWORD dwSpan) { m_dwDayMonthSpan = ClampSpan(dwSpan, kCalendarMonths); }
    DWORD GetDayMonthSpan() const { return m_dwDayMonthSpan; }
    // 0 first, 1 second, 2 third, 3 fourth, 4 last.
    void SetWeekNumber(DWORD dwNumber) { m_dwWeekNumber = Clamp(dwNumber, 0, 4); }
    DWORD GetWeekNumber() const { return m_dwWeekNumber; }
    // 0 any day, 1 a weekday, 2 a weekend day, 3 to 9 Monday to Sunday.
    void SetDayKind(DWORD dwKind) { m_dwDayKind = Clamp(dwKind, 0, 9); }
    DWORD GetDayKind() const { return m_dwDayKind; }
    void SetDayKindMonthSpan(DWORD dwSpan) { m_dwDayKindMonthSpan = ClampSpan(dwSpan, kCalendarMonths); }
    DWORD GetDayKindMonthSpan() const { return m_dwDayKindMonthSpan; }

protected:
    virtual COleDateTime GetWalkOrigin(const COleDateTime& date) const override;
    virtual BOOL IsWithinLimit(const COleDateTime& day) const override;
    // Months between occurrences under the type in force.
    DWORD GetMonthSpan() const;
    // The occurrence in the month counted from year 0 (year × 12 + month − 1).
    COleDateTime GetOccurrenceInMonth(long nMonthIndex) const;

    DWORD m_dwMonthlyType;
    DWORD m_dwDay;
    DWORD m_dwDayMonthSpan;
    DWORD m_dwWeekNumber;
    DWORD m_dwDayKind;
    DWORD m_dwDayKindMonthSpan;
};
