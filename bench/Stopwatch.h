// The benchmarks' clocks: seconds since construction, from the performance counter, and the processor time the
// calling thread spent in that span (user and kernel), which a machine busy with other work inflates far less.
#pragma once
#include <windows.h>

class Stopwatch
{
public:
    // The thread time is read first: under Wine it is a round trip to the server, which must not fall inside
    // the span a benchmark times step by step.
    Stopwatch()
    {
        m_startThreadTime = ThreadTime();
        QueryPerformanceFrequency(&m_frequency);
        QueryPerformanceCounter(&m_start);
    }
    double Seconds() const
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return (double)(now.QuadPart - m_start.QuadPart) / (double)m_frequency.QuadPart;
    }
    double ThreadSeconds() const { return (double)(ThreadTime() - m_startThreadTime) / 1e7; }

private:
    // The thread's user and kernel time in 100-nanosecond units.
    static ULONGLONG ThreadTime()
    {
        FILETIME creation, exit, kernel, user;
        if (!GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user))
            return 0;
        return ((ULONGLONG)kernel.dwHighDateTime << 32 | kernel.dwLowDateTime) +
               ((ULONGLONG)user.dwHighDateTime << 32 | user.dwLowDateTime);
    }

    LARGE_INTEGER m_frequency;
    LARGE_INTEGER m_start;
    ULONGLONG m_startThreadTime;
};
