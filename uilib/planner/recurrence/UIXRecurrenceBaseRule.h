// What every recurrence rule shares: the first day of the series, the times of day at which each occurrence
// begins and ends, the limit of the series and the rule id, and the walk from occurrence to occurrence. The
// kinds (daily, weekly, monthly, yearly) give the calendar arithmetic. Occurrence days are midnights; the empty
// date (0.0, valid) stands for no further occurrence.
//   CUIXRecurrenceBaseRule
#pragma once
#include "UIXAppointmentPropertyList.h"

#include <afxdisp.h>

class CUIXRecurrenceBaseRule : public CObject
{
    DECLARE_SERIAL(CUIXRecurrenceBaseRule)
public:
    // Kinds of limit.
    enum
    {
        LIMIT_NONE = 0,
        LIMIT_COUNT = 1,
        LIMIT_DATE = 2
    };
    // Ids of the shared properties; the kinds go on from PROPERTY_KIND_FIRST.
    enum
    {
        PROPERTY_DATE_START = 100,
        PROPERTY_TIME_START = 101,
        PROPERTY_TIME_FINISH = 102,
        PROPERTY_LIMIT_TYPE = 103,
        PROPERTY_LIMIT_COUNT = 104,
        PROPERTY_LIMIT_DATE = 105,
        PROPERTY_KIND_FIRST = 106
    };
    // Rule ids of the kinds.
    enum
    {
        RULE_DAILY = 1,
        RULE_WEEKLY = 2,
        RULE_MONTHLY = 3,
        RULE_YEARLY = 4
    };

    CUIXRecurrenceBaseRule();
    virtual ~CUIXRecurrenceBaseRule();

    // Start date, start time, finish time, limit type, limit date, limit count, rule id; a schema-1 archive has
    // no rule id.
    virtual void Serialize(CArchive& ar) override;
    // Empties the list and adds properties 100 to 105; reads back those that a list holds.
    virtual void GetProperties(CUIXAppointmentPropertyList& rList) const;
    virtual void SetProperties(const CUIXAppointmentPropertyList& rList);
    // Moves the start date onto the kind's first valid day.
    virtual void CorrectStart();
    // The first occurrence on or after the date, or the empty date.
    virtual COleDateTime GetSiblingEventDay(const COleDateTime& date) const;
    // The occurrence after the given one, or the empty date when the series ends there.
    virtual COleDateTime GetNextEventDay(const COleDateTime& date) const;
    virtual COleDateTime GetPrevEventDay(const COleDateTime& date) const;
    // The same rule id and equal property lists.
    virtual BOOL IsEqual(const CUIXRecurrenceBaseRule& rRule) const;
    virtual BOOL IsNotEqual(const CUIXRecurrenceBaseRule& rRule) const;

    // A new rule of the same class with the same parameters and id; the caller owns it.
    CUIXRecurrenceBaseRule* CreateCopy() const;

    // Keeps the midnight of the date's day.
    void SetDateStart(const COleDateTime& date);
    const COleDateTime& GetDateStart() const { return m_dtStart; }
    void SetTimeStart(const COleDateTimeSpan& span) { m_spanStart = span; }
    const COleDateTimeSpan& GetTimeStart() const { return m_spanStart; }
    void SetTimeFinish(const COleDateTimeSpan& span) { m_spanFinish = span; }
    const COleDateTimeSpan& GetTimeFinish() const { return m_spanFinish; }
    void SetLimitType(DWORD dwType) { m_dwLimitType = dwType; }
    DWORD GetLimitType() const { return m_dwLimitType; }
    // The last day on which an occurrence may fall.
    void SetLimitDate(const COleDateTime& date) { m_dtLimit = date; }
    const COleDateTime& GetLimitDate() const { return m_dtLimit; }
    // The number of occurrences.
    void SetLimitCount(int nCount) { m_nLimitCount = nCount; }
    int GetLimitCount() const { return m_nLimitCount; }
    void SetID(DWORD dwID) { m_dwID = dwID; }
    DWORD GetID() const { return m_dwID; }

protected:
    // The occurrence no later than the date from which walking on gives the same result as walking from the
    // start date: a kind that can step over whole periods at once answers one close to the date. The base
    // answers the start date.
    virtual COleDateTime GetWalkOrigin(const COleDateTime& date) const;
    // Whether an occurrence on the day is still within the limit of the series; a kind adds its count test.
    virtual BOOL IsWithinLimit(const COleDateTime& day) const;
    // The next occurrence from a day of the series when the date may be stepped from (valid, not before the
    // start), else the empty date; limited by IsWithinLimit.
    COleDateTime LimitedNext(const COleDateTime& date, const COleDateTime& dayNext) const;
    BOOL CanStepFrom(const COleDateTime& date) const;

    // The midnight of the day, built from its parts; invalid when the month has no such day.
    static COleDateTime MakeDay(int nYear, int nMonth, int nDay);
    // The day of a month on which the Nth (week number 0 to 3, 4 the last) day of a kind falls: 0 any day,
    // 1 a weekday, 2 a weekend day, 3 to 9 Monday to Sunday. Day kind 0 gives 32 for the last; callers cut the
    // result to the length of the month.
    static int GetNthDayOfKind(int nWeekNumber, int nDayKind, int nMonth, int nYear);
    // Clamps a value read from outside (setter, property list, archive) into its range.
    static DWORD Clamp(DWORD dwValue, DWORD dwMin, DWORD dwMax);
    // A span of periods between occurrences: at least 1, and at most the periods of the calendar's ten
    // thousand years, so that the day arithmetic stays in range.
    static DWORD ClampSpan(DWORD dwSpan, DWORD dwPeriodsInCalendar);
    static const DWORD kCalendarDays = 3652425;
    static const DWORD kCalendarWeeks = 521775;
    static const DWORD kCalendarMonths = 120000;

    COleDateTime m_dtStart;
    COleDateTimeSpan m_spanStart;
    COleDateTimeSpan m_spanFinish;
    DWORD m_dwLimitType;
    COleDateTime m_dtLimit;
    int m_nLimitCount;
    DWORD m_dwID;
};
