// A series once a year: on a date (month and day), or on the Nth day of a day kind in a month.
//   CUIXRecurrenceRuleYearly
#pragma once
#include "UIXRecurrenceBaseRule.h"

class CUIXRecurrenceRuleYearly : public CUIXRecurrenceBaseRule
{
    DECLARE_SERIAL(CUIXRecurrenceRuleYearly)
public:
    enum
    {
        YEARLY_DATE = 0,
        YEARLY_DAY_KIND = 1
    };
    enum
    {
        PROPERTY_YEARLY_TYPE = PROPERTY_KIND_FIRST,
        PROPERTY_MONTH = PROPERTY_KIND_FIRST + 1,
        PROPERTY_DAY = PROPERTY_KIND_FIRST + 2,
        PROPERTY_WEEK_NUMBER = PROPERTY_KIND_FIRST + 3,
        PROPERTY_DAY_KIND = PROPERTY_KIND_FIRST + 4,
        PROPERTY_DAY_KIND_MONTH = PROPERTY_KIND_FIRST + 5
    };

    CUIXRecurrenceRuleYearly();
    virtual ~CUIXRecurrenceRuleYearly();

    // After the shared fields: yearly type, month, day, week number, day kind, month of the day kind.
    virtual void Serialize(CArchive& ar) override;
    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const override;
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList) override;
    // Moves the start onto the series' day of its year, or of the next year when that day has passed.
    virtual void CorrectStart() override;
    virtual COleDateTime GetNextEventDay(const COleDateTime& date) const override;

    // The day of the month in force on which the series falls in the year; callers cut it to the month.
    int GetEventDay(int nYear) const;

    // 0 a date, 1 the Nth day of a kind in a month.
    void SetYearlyType(DWORD dwType) { m_dwYearlyType = Clamp(dwType, YEARLY_DATE, YEARLY_DAY_KIND); }
    DWORD GetYearlyType() const { return m_dwYearlyType; }
    void SetMonth(DWORD dwMonth) { m_dwMonth = Clamp(dwMonth, 1, 12); }
    DWORD GetMonth() const { return m_dwMonth; }
    void SetDay(DWORD dwDay) { m_dwDay = Clamp(dwDay, 1, 31); }
    DWORD GetDay() const { return m_dwDay; }
    // 0 first, 1 second, 2 third, 3 fourth, 4 last.
    void SetWeekNumber(DWORD dwNumber) { m_dwWeekNumber = Clamp(dwNumber, 0, 4); }
    DWORD GetWeekNumber() const { return m_dwWeekNumber; }
    // 0 any day, 1 a weekday, 2 a weekend day, 3 to 9 Monday to Sunday.
    void SetDayKind(DWORD dwKind) { m_dwDayKind = Clamp(dwKind, 0, 9); }
    DWORD GetDayKind() const { return m_dwDayKind; }
    void SetDayKindMonth(DWORD dwMonth) { m_dwDayKindMonth = Clamp(dwMonth, 1, 12); }
    DWORD GetDayKindMonth() const { return m_dwDayKindMonth; }

protected:
    virtual COleDateTime GetWalkOrigin(const COleDateTime& date) const override;
    virtual BOOL IsWithinLimit(const COleDateTime& day) const override;
    // The month under the type in force.
    int GetEventMonth() const;
    COleDateTime GetOccurrenceInYear(int nYear) const;

    DWORD m_dwYearlyType;
    DWORD m_dwMonth;
    DWORD m_dwDay;
    DWORD m_dwWeekNumber;
    DWORD m_dwDayKind;
    DWORD m_dwDayKindMonth;
};
