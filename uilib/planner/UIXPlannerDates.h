// Calendar-day arithmetic shared by the planner's appointments, rules and views. Dates are COleDateTime values;
// a date whose day cannot be formed comes out with the invalid status, which no ordered comparison accepts.
#pragma once
#include <afxdisp.h>

#include <cmath>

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

// The minute of the day (hour × 60 + minute, the time rounded to the second as COleDateTime's fields are), or -61
// (hour and minute -1) for a date that is not valid. Storages order thousands of appointments by it.
inline int UIXMinuteOfDay(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return -61;
    const long long nSecondsPerDay = 24 * 60 * 60;
    const long long nSeconds = (long long)floor(COleDateTime::DoubleFromDate(date.m_dt) * nSecondsPerDay + 0.5);
    long long nSecondOfDay = nSeconds % nSecondsPerDay;
    if (nSecondOfDay < 0)
        nSecondOfDay += nSecondsPerDay;
    return (int)(nSecondOfDay / 60);
}

// 1 Monday to 7 Sunday (GetDayOfWeek counts 1 Sunday to 7 Saturday).
inline int UIXIsoWeekday(const COleDateTime& date)
{
    int nDay = date.GetDayOfWeek() - 1;
    return nDay == 0 ? 7 : nDay;
}

// Sunday and Monday as COleDateTime::GetDayOfWeek counts them (1 Sunday to 7 Saturday).
const int kUIXSunday = 1;
const int kUIXMonday = 2;
