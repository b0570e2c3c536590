// The message loop of the library's window tests (PreTranslateMessage included, as the application's loop runs it):
//   Pump(ms)     - runs the loop for a while (0: until the queue is empty, for at most ten seconds)
//   PumpUntil    - runs the loop until a condition holds, for at most a bound
//   PostAndPump  - posts a message to a window and runs the loop until it is handled
//   DispatchAsLoop - hands a message to a window as the loop would (pre-translation first), at once; a key
//                    brings no WM_CHAR (the test sends the character it means)
//   LoopDeadline   - bounds a call that runs a modal loop of its own, for a test that checks the loop ends by itself
#pragma once
#include <afxwin.h>

// Emptying the queue stops after ten seconds: a window whose timers come faster than a loaded machine handles
// them, or that posts itself a message for every one it handles, would otherwise keep it full for ever.
inline void Pump(DWORD dwMilliseconds = 0)
{
    const DWORD dwStart = ::GetTickCount();
    DWORD dwEnd = dwStart + dwMilliseconds;
    do {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && ::GetTickCount() - dwStart < 10000 + dwMilliseconds)
            AfxPumpMessage();
        if (dwMilliseconds != 0)
            ::Sleep(5);
    } while ((LONG)(dwEnd - ::GetTickCount()) > 0);
}

// For what a window's own timers bring: a busy machine delays them, so the test waits for the state itself.
template <class Condition>
bool PumpUntil(Condition condition, DWORD dwMaxMilliseconds = 10000)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - dwStart > dwMaxMilliseconds)
            return false;
        Pump(10);
    }
    return true;
}

inline void PostAndPump(CWnd* pWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    pWnd->PostMessage(message, wParam, lParam);
    Pump();
}

// No wait for other messages comes before it: a press and its release handed on this way, one after the other,
// cannot be split by another program's window taking the activation (and with it the focus or the capture the
// press took) between them, as posted ones can. A client-area mouse message carries its point on the screen too.
inline void DispatchAsLoop(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    MSG msg = {hWnd, message, wParam, lParam, ::GetTickCount(), {}};
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        msg.pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        ::ClientToScreen(hWnd, &msg.pt);
    } else {
        ::GetCursorPos(&msg.pt);
    }
    CWinThread* pThread = AfxGetThread();
    const BOOL bTaken = pThread != NULL ? pThread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(NULL, &msg);
    if (!bTaken)
        ::DispatchMessage(&msg);
}

// A bound for a call that runs a modal loop of its own (a drag, a resize), for the test that checks the loop ends
// by itself: if the loop still runs after the bound, the given message is posted to the window once (a release,
// say) so that the test goes on and fails instead of hanging. Fired says whether it had to.
class LoopDeadline
{
public:
    LoopDeadline(HWND hWnd, UINT message, DWORD dwMilliseconds = 30000) : m_hWnd(hWnd), m_message(message)
    {
        s_pActive = this;
        m_idTimer = ::SetTimer(NULL, 0, dwMilliseconds, &LoopDeadline::OnTimer);
    }
    ~LoopDeadline()
    {
        ::KillTimer(NULL, m_idTimer);
        s_pActive = NULL;
    }
    LoopDeadline(const LoopDeadline&) = delete;
    LoopDeadline& operator=(const LoopDeadline&) = delete;

    bool Fired() const { return m_bFired; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR idTimer, DWORD)
    {
        LoopDeadline* pThis = s_pActive;
        if (pThis == NULL || pThis->m_idTimer != idTimer || pThis->m_bFired)
            return;
        pThis->m_bFired = true;
        ::KillTimer(NULL, idTimer);
        ::PostMessage(pThis->m_hWnd, pThis->m_message, 0, 0);
    }

    static inline LoopDeadline* s_pActive = NULL;
    HWND m_hWnd;
    UINT m_message;
    UINT_PTR m_idTimer = 0;
    bool m_bFired = false;
};
