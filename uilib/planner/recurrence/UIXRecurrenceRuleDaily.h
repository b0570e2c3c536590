// A series every span of days, or every weekday (Monday to Friday).
//   CUIXRecurrenceRuleDaily
#pragma once
#include "UIXRecurrenceBaseRule.h"

class CUIXRecurrenceRuleDaily : public CUIXRecurrenceBaseRule
{
    DECLARE_SERIAL(CUIXRecurrenceRuleDaily)
public:
    enum
    {
        DAILY_SPAN = 0,
        DAILY_WEEKDAYS = 1
    };
    enum
    {
        PROPERTY_DAILY_TYPE = PROPERTY_KIND_FIRST,
        PROPERTY_DAY_SPAN = PROPERTY_KIND_FIRST + 1
    };

    CUIXRecurrenceRuleDaily();
    virtual ~CUIXRecurrenceRuleDaily();

    // After the shared fields: daily type, day span.
    virtual void Serialize(CArchive& ar) override;
    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const override;
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList) override;
    // Every weekday: a start on a weekend moves to the Monday.
    virtual void CorrectStart() override;
    virtual COleDateTime GetNextEventDay(const COleDateTime& date) const override;

    // 0 every span of days, 1 every weekday.
    void SetDailyType(DWORD dwType) { m_dwDailyType = Clamp(dwType, DAILY_SPAN, DAILY_WEEKDAYS); }
    DWORD GetDailyType() const { return m_dwDailyType; }
    // Days between occurrences; at least 1.
    void SetDaySpan(DWORD dwSpan) { m_dwDaySpan = ClampSpan(dwSpan, kCalendarDays); }
    DWORD GetDaySpan() const { return m_dwDaySpan; }

protected:
    virtual COleDateTime GetWalkOrigin(const COleDateTime& date) const override;
    virtual BOOL IsWithinLimit(const COleDateTime& day) const override;

    DWORD m_dwDailyType;
    DWORD m_dwDaySpan;
};
