// Mouse-leave tracking by polling.
#include "UIXTrackMouse.h"

namespace {

// Polls the cursor with a window timer until it is off the client area, then kills the timer and
// posts a single WM_MOUSELEAVE, so each further leave needs a new TrackMouseLeave call.
const UINT kPollMilliseconds = 100;
const DWORD kMinRecordSize = 16;

} // namespace

UINT_PTR TrackMouseLeave(LPTRACKMOUSEEVENT pTrack)
{
    if (pTrack == NULL || pTrack->cbSize < kMinRecordSize || !::IsWindow(pTrack->hwndTrack) ||
        (pTrack->dwFlags & TME_LEAVE) == 0)
        return 0;
    // Repeating a request with the same flags replaces the running timer instead of adding
    // another.
    return ::SetTimer(pTrack->hwndTrack, pTrack->dwFlags, kPollMilliseconds, TrackMouseLeaveTimerProc);
}

void CALLBACK TrackMouseLeaveTimerProc(HWND hWnd, UINT, UINT_PTR idEvent, DWORD)
{
    RECT rect;
    ::GetClientRect(hWnd, &rect);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rect, 2);
    POINT pt;
    ::GetCursorPos(&pt);
    // The non-client area and child windows count as outside.
    if (::PtInRect(&rect, pt) && ::WindowFromPoint(pt) == hWnd)
        return;
    ::KillTimer(hWnd, idEvent);
    ::PostMessage(hWnd, WM_MOUSELEAVE, 0, 0);
}
