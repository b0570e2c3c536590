// The benchmarks' clocks: seconds since construction, from the performance counter, and the processor time the
// calling thread spent in that span (user and kernel), which a machine busy with other work inflates far less.
#pragma once
#include <windows.h>

#include <cstdio>
#include <cstdlib>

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

// The processor time of the servers a program's windows cost beside its own thread: under Wine a window's work is
// shared among the program, the Wine server and the X server. BENCH_SERVER_PIDS names their Linux process ids
// (separated by spaces); without it the clock reads 0. It reads the servers' user and system time from /proc
// (drive Z: is the root of the Linux file system), in steps of their clock tick (10 ms): read it over spans of a
// second or more. Unlike the wall clock, it hardly grows when other work loads the machine.
class ServerClock
{
public:
    ServerClock() : m_start(Time()) {}
    double Seconds() const { return (double)(Time() - m_start) / 100.0; }
    static bool Known() { return ::GetEnvironmentVariableA("BENCH_SERVER_PIDS", NULL, 0) > 0; }

private:
    // The servers' clock ticks (hundredths of a second) of user and system time.
    static unsigned long long Time()
    {
        char pids[256] = {};
        if (::GetEnvironmentVariableA("BENCH_SERVER_PIDS", pids, sizeof(pids)) == 0)
            return 0;
        unsigned long long total = 0;
        for (char* p = pids; *p != 0;) {
            char* pEnd = NULL;
            const unsigned long pid = strtoul(p, &pEnd, 10);
            if (pEnd == p)
                break;
            p = pEnd;
            char path[64];
            snprintf(path, sizeof(path), "Z:\\proc\\%lu\\stat", pid);
            FILE* file = fopen(path, "rb");
            if (file == NULL)
                continue;
            char line[1024] = {};
            const size_t n = fread(line, 1, sizeof(line) - 1, file);
            fclose(file);
            line[n] = 0;
            // The fields after the command name, which is in parentheses: the state is the third, utime the 14th.
            const char* q = strrchr(line, ')');
            unsigned long long utime = 0, stime = 0;
            if (q != NULL && sscanf(q + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) == 2)
                total += utime + stime;
        }
        return total;
    }

    unsigned long long m_start;
};
