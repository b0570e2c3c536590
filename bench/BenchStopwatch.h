// The benchmarks' clock: seconds since construction, from the performance counter.
#pragma once
#include <windows.h>

class BenchStopwatch
{
public:
    BenchStopwatch()
    {
        QueryPerformanceFrequency(&m_frequency);
        QueryPerformanceCounter(&m_start);
    }
    double Seconds() const
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return (double)(now.QuadPart - m_start.QuadPart) / (double)m_frequency.QuadPart;
    }

private:
    LARGE_INTEGER m_frequency;
    LARGE_INTEGER m_start;
};
