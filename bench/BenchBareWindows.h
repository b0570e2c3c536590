// The window system's own cost for a popup, with no library code: the floor the popup benchmarks print beside
// the library's figures.
#pragma once
#include <afxwin.h>

#include <commctrl.h>

#include "Stopwatch.h"

// A top-level window, a child filling it and a tooltip window, created, shown topmost, erased and destroyed, as
// a library popup of that size is; the milliseconds up to the erase. Under Wine most of it is the first touch of
// a new window's pixel memory, which grows with the size.
inline double BarePopupWindows(HWND hwndOwner, CSize size)
{
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, NULL, (HBRUSH)(COLOR_BTNFACE + 1));
    Stopwatch watch;
    HWND hTop = ::CreateWindowEx(0, strClass, NULL, WS_POPUP, 10, 10, size.cx, size.cy, hwndOwner, NULL,
                                 AfxGetInstanceHandle(), NULL);
    HWND hChild = ::CreateWindowEx(0, strClass, NULL, WS_CHILD | WS_VISIBLE, 2, 2, size.cx - 4, size.cy - 4, hTop,
                                   NULL, AfxGetInstanceHandle(), NULL);
    HWND hTip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, NULL, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hChild,
                                 NULL, AfxGetInstanceHandle(), NULL);
    ::SetWindowPos(hTop, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::UpdateWindow(hTop);
    ::GdiFlush();
    const double dMs = watch.Seconds() * 1000.0;
    ::DestroyWindow(hTip);
    ::DestroyWindow(hTop);
    return dMs;
}
