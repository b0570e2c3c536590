// FaultWatch: counts the access violations raised on any thread of the program while it lives, the handled ones
// included. A fault inside a window procedure never reaches the test on its own: the system drops exceptions
// raised in a message callback, and the program goes on. Run with heap checks that fill freed blocks
// (WINEDEBUG=warn+heap), a use of a deleted object then shows as a counted fault.
#pragma once
#include <windows.h>

class FaultWatch
{
public:
    FaultWatch() { m_hHandler = ::AddVectoredExceptionHandler(1, &FaultWatch::Handler); }
    ~FaultWatch()
    {
        if (m_hHandler != NULL)
            ::RemoveVectoredExceptionHandler(m_hHandler);
    }
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;

    // The access violations since the watch began.
    LONG Count() const { return s_nFaults - m_nStart; }

private:
    static LONG CALLBACK Handler(EXCEPTION_POINTERS* pInfo)
    {
        if (pInfo->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
            ::InterlockedIncrement(&s_nFaults);
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline volatile LONG s_nFaults = 0;
    const LONG m_nStart = s_nFaults;
    PVOID m_hHandler = NULL;
};
