// The numbered parts of a benchmark program: the parts named on the command line each run a number of rounds,
// and the best round is printed against the part's goal.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "SamplingProfiler.h"
#include "Stopwatch.h"

// The bytes of every heap block in use, with the heap's own overhead (Wine reports no private bytes of its own).
inline SIZE_T HeapBytes()
{
    HANDLE ahHeaps[64];
    const DWORD nHeaps = std::min<DWORD>(GetProcessHeaps(64, ahHeaps), 64);
    SIZE_T nBytes = 0;
    for (DWORD i = 0; i < nHeaps; i++) {
        if (!HeapLock(ahHeaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(ahHeaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                nBytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(ahHeaps[i]);
    }
    return nBytes;
}

// Handles every message waiting in the thread's queue, as the message loop would.
inline void PumpAll()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
        AfxPumpMessage();
}

// A layered tool window of the size, offset by nDepth from (10, 10), given a 32-bit image with alpha and shown
// without activation: the bare cost of a popup's drop shadow.
inline HWND BareShadowWindow(HWND hOwner, CSize size, int nDepth, const CString& strClass)
{
    HWND hShadow = ::CreateWindowEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, strClass, NULL, WS_POPUP, 10 + nDepth,
                                    10 + nDepth, size.cx, size.cy, hOwner, NULL, AfxGetInstanceHandle(), NULL);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HDC hScreen = ::GetDC(NULL);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateDIBSection(hScreen, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    if (pBits != NULL)
        memset(pBits, 0x40, (size_t)size.cx * size.cy * 4);
    POINT ptSource = {0, 0};
    POINT ptDest = {10 + nDepth, 10 + nDepth};
    SIZE sizeShadow = {size.cx, size.cy};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::UpdateLayeredWindow(hShadow, NULL, &ptDest, &sizeShadow, hMem, &ptSource, 0, &blend, ULW_ALPHA);
    ::SelectObject(hMem, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMem);
    ::ReleaseDC(NULL, hScreen);
    ::SetWindowPos(hShadow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return hShadow;
}

// What the window system costs alone for a popup of a given size, with no library code: a top-level window owned
// by hOwner, a child filling it and a tooltip window, created, shown topmost and erased, and with bClosed destroyed
// within the measured time too (a submenu is timed opened and closed), else after it; with nShadowDepth, a
// layered shadow window of the popup's size that far down and right as well; with bScrollBar, a vertical scroll
// bar down the child's right edge, as a scrolling popup has. Under Wine most of it is the first touch of a new
// window's pixel memory, which grows with the size.
inline double BarePopupWindows(HWND hOwner, CSize size, bool bClosed = false, int nShadowDepth = 0,
                               bool bScrollBar = false)
{
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, NULL, (HBRUSH)(COLOR_BTNFACE + 1));
    Stopwatch watch;
    HWND hShadow = nShadowDepth > 0 ? BareShadowWindow(hOwner, size, nShadowDepth, strClass) : NULL;
    HWND hTop = ::CreateWindowEx(0, strClass, NULL, WS_POPUP, 10, 10, size.cx, size.cy, hOwner, NULL,
                                 AfxGetInstanceHandle(), NULL);
    HWND hChild = ::CreateWindowEx(0, strClass, NULL, WS_CHILD | WS_VISIBLE, 2, 2, size.cx - 4, size.cy - 4, hTop,
                                   NULL, AfxGetInstanceHandle(), NULL);
    if (bScrollBar) {
        const int nWidth = ::GetSystemMetrics(SM_CXVSCROLL);
        ::CreateWindowEx(0, _T("SCROLLBAR"), NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, size.cx - 4 - nWidth, 0, nWidth,
                         size.cy - 4, hChild, NULL, AfxGetInstanceHandle(), NULL);
    }
    HWND hTip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, NULL, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hChild,
                                 NULL, AfxGetInstanceHandle(), NULL);
    ::SetWindowPos(hTop, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::UpdateWindow(hTop);
    ::GdiFlush();
    double dMs = 0;
    if (!bClosed)
        dMs = watch.Seconds() * 1000.0;
    ::DestroyWindow(hTip);
    ::DestroyWindow(hTop);
    if (hShadow != NULL)
        ::DestroyWindow(hShadow);
    if (bClosed)
        dMs = watch.Seconds() * 1000.0;
    return dMs;
}

// The best round of a part and the best of its floor, the rounds alternating so that both see the same load of a
// shared machine.
struct PartAndFloor
{
    double best = 1e9;
    double floor = 1e9;
    // The processor milliseconds of the best rounds where a part measures them (0: not measured), the thread's and,
    // with BENCH_SERVER_PIDS, the servers' (Stopwatch.h): a machine busy with other work inflates them far less
    // than the wall clock.
    double bestCpu = 0;
    double floorCpu = 0;
};
template <class Run, class Floor>
inline PartAndFloor BestAgainstFloor(int nRounds, Run run, Floor floor)
{
    PartAndFloor result;
    for (int i = 0; i < nRounds; i++) {
        result.best = std::min(result.best, run());
        result.floor = std::min(result.floor, floor());
    }
    return result;
}

inline void ReportPart(const char* name, double best, double goal)
{
    printf("  %-8s %8.3f ms   (goal %.1f ms)%s\n", name, best, goal, best <= goal ? "" : "   ** over **");
}

// The command line of a parts benchmark, "[rounds] [parts]", read with its defaults, and the class library
// started; false, after saying so, when the library did not start.
inline bool StartPartsBench(const char* name, int argc, char** argv, int nDefaultRounds, const char* defaultParts,
                            int& nRounds, std::string& parts)
{
    nRounds = argc > 1 ? std::max(1, atoi(argv[1])) : nDefaultRounds;
    parts = argc > 2 ? argv[2] : defaultParts;
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), 0)) {
        printf("%s: the class library did not start\n", name);
        return false;
    }
    SamplingProfiler::StartFromEnvironment();
    return true;
}

// One part of a benchmark class B: its number on the command line, its name, its goal in milliseconds and the
// member that runs one round and answers its milliseconds.
template <class B>
struct BenchPart
{
    char number;
    const char* name;
    double goal;
    double (B::*run)();
};

// Runs the parts of table whose numbers are in parts: each entry has number, name, goal and run, a member of B
// answering the milliseconds of one round.
template <class B, class PartT, size_t N>
void RunParts(B& bench, const PartT (&table)[N], const std::string& parts, int nRounds)
{
    for (const PartT& part : table) {
        if (parts.find(part.number) == std::string::npos)
            continue;
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, (bench.*part.run)());
        ReportPart(part.name, best, part.goal);
    }
}

// The best of nRounds runs of fn, in milliseconds.
template <class Fn>
double BestMs(int nRounds, Fn fn)
{
    double best = 1e9;
    for (int i = 0; i < nRounds; i++) {
        Stopwatch watch;
        fn();
        best = std::min(best, watch.Seconds() * 1000.0);
    }
    return best;
}
