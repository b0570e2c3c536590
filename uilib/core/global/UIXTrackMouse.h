// Mouse-leave tracking that does not depend on the system's TrackMouseEvent: the window's cursor is polled
// every 100 ms and WM_MOUSELEAVE is posted once the cursor has left the window's client area.
#pragma once
#include <windows.h>

// Starts tracking for a record with cbSize of at least 16, a window and TME_LEAVE; answers the timer id
// (the flags word), 0 when nothing was started. Other flags have no effect.
UINT_PTR TrackMouseLeave(LPTRACKMOUSEEVENT pTrack);
void CALLBACK TrackMouseLeaveTimerProc(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD dwTime);
