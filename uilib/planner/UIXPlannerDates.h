// Calendar-day arithmetic shared by the planner's appointments, rules and views. Dates are COleDateTime values;
// a date whose day cannot be formed comes out with the invalid status, which no ordered comparison accepts.
#pragma once
#include <afxdisp.h>

// Midnight of the date's day.
inline COleDateTime UIXDateOnly(const COleDateTime& date)
{
    COleDateTime dateOnly;
    SYSTEMTIME st;
    if (!date.GetAsSystemTime(st))
        dateOnly.SetStatus(COleDateTime::invalid);
    else
        dateOnly.SetDate(st.wYear, st.wMonth, st.wDay);
    return dateOnly;
}

inline COleDateTime UIXAddDays(const COleDateTime& date, long nDays)
{
    return date + COleDateTimeSpan(nDays, 0, 0, 0);
}

// Whole days of a span: half a second added away from zero, then truncated.
inline long UIXWholeDays(const COleDateTimeSpan& span)
{
    return span.GetDays();
}

// 1 Monday to 7 Sunday (GetDayOfWeek counts 1 Sunday to 7 Saturday).
inline int UIXIsoWeekday(const COleDateTime& date)
{
    int nDay = date.GetDayOfWeek() - 1;
    return nDay == 0 ? 7 : nDay;
}
