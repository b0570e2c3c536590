// A series on chosen days of the week, every span of weeks. Day bits: 1 Monday, 2 Tuesday, 4 Wednesday,
// 8 Thursday, 16 Friday, 32 Saturday, 64 Sunday.
//   CUIXRecurrenceRuleWeekly
#pragma once
#include "UIXRecurrenceBaseRule.h"

class CUIXRecurrenceRuleWeekly : public CUIXRecurrenceBaseRule
{
    DECLARE_SERIAL(CUIXRecurrenceRuleWeekly)
public:
    enum
    {
        PROPERTY_WEEK_SPAN = PROPERTY_KIND_FIRST,
        PROPERTY_DAY_MASK = PROPERTY_KIND_FIRST + 1
    };
    // The seven day bits.
    static const DWORD kAllDays = 0x7F;

    CUIXRecurrenceRuleWeekly();
    virtual ~CUIXRecurrenceRuleWeekly();

    // After the shared fields: week span, day mask.
    virtual void Serialize(CArchive& ar) override;
    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const override;
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList) override;
    // Moves the start forward onto the weekday of the mask's first day.
    virtual void CorrectStart() override;
    virtual COleDateTime GetNextEventDay(const COleDateTime& date) const override;

    // Weeks between the weeks of the series; at least 1.
    void SetWeekSpan(DWORD dwSpan) { m_dwWeekSpan = ClampSpan(dwSpan, kCalendarWeeks); }
    DWORD GetWeekSpan() const { return m_dwWeekSpan; }
    // 0 is ignored; other bits than the seven day bits are dropped, and a mask left without a day becomes
    // Monday.
    void SetWeekDays(DWORD dwMask);
    DWORD GetWeekDays() const { return m_dwDayMask; }

    // Over the bits 1 to 64 in rising order: the lowest set bit (1 when none), the lowest set bit above the
    // given one (1 when none), the highest set bit, the number of set bits.
    DWORD GetFirstDayBit() const;
    DWORD GetNextDayBit(DWORD dwBit) const;
    DWORD GetLastDayBit() const;
    DWORD GetDayCount() const;

protected:
    virtual COleDateTime GetWalkOrigin(const COleDateTime& date) const override;
    virtual BOOL IsWithinLimit(const COleDateTime& day) const override;

    DWORD m_dwWeekSpan;
    DWORD m_dwDayMask;
    // Derived from the mask, not archived.
    DWORD m_dwFirstDay;
    DWORD m_dwLastDay;
    DWORD m_dwDayCount;
};
