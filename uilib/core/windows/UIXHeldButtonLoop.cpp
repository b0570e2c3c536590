#include "UIXHeldButtonLoop.h"

namespace {

// How often a loop with nothing to do looks at the button: a release that went elsewhere is seen within this time.
const DWORD kHeldButtonPollMilliseconds = 50;

} // namespace

CUIXHeldButtonLoop::CUIXHeldButtonLoop(HWND hWnd, UINT nButton) : m_hWnd(hWnd), m_nButton(nButton)
{
    if (::GetCapture() != m_hWnd)
        ::SetCapture(m_hWnd);
}

CUIXHeldButtonLoop::~CUIXHeldButtonLoop()
{
    if (m_hWnd != NULL && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CUIXHeldButtonLoop::IsButtonDown(UINT nButton)
{
    // The asynchronous state is the physical button's; the user may have swapped them.
    if (::GetSystemMetrics(SM_SWAPBUTTON))
        nButton = nButton == VK_LBUTTON ? VK_RBUTTON : VK_LBUTTON;
    return (::GetAsyncKeyState((int)nButton) & 0x8000) != 0;
}

BOOL CUIXHeldButtonLoop::PaintPending()
{
    // A window whose painting leaves it invalid would come back for ever: a bounded number of rounds.
    MSG msg;
    for (int i = 0; i < 256 && ::PeekMessage(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE); i++) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage((int)msg.wParam);
            return FALSE;
        }
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

BOOL CUIXHeldButtonLoop::Next(MSG& msg)
{
    while (m_end == endNone) {
        if (::GetCapture() != m_hWnd)
            return Ends(endCancelled);
        if (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                return Ends(endQuit);
            }
            if (Take(msg))
                return TRUE;
            continue;
        }
        // Nothing waits, and the button is up: its release went to another window or program.
        if (!IsButtonDown(m_nButton))
            return Ends(endReleased);
        ::MsgWaitForMultipleObjectsEx(0, NULL, kHeldButtonPollMilliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return FALSE;
}

// TRUE for a message the owner handles; the loop's own input is taken here (ending the loop or dropped).
BOOL CUIXHeldButtonLoop::Take(const MSG& msg)
{
    const BOOL bLeft = m_nButton == VK_LBUTTON;
    switch (msg.message) {
    case WM_MOUSEMOVE:
        // A move made with the button up: it was released where this loop could not see it.
        if ((msg.wParam & (bLeft ? MK_LBUTTON : MK_RBUTTON)) == 0)
            return Ends(endReleased);
        return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (msg.message == (bLeft ? WM_LBUTTONUP : WM_RBUTTONUP))
            return Ends(endReleased);
        return FALSE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        // Another button pressed while this one is held cancels, as in the platform's own loops.
        if (msg.message == (bLeft ? WM_LBUTTONDOWN : WM_RBUTTONDOWN))
            return FALSE;
        return Ends(endCancelled);
    case WM_CANCELMODE:
        return Ends(endCancelled);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (msg.wParam == VK_ESCAPE)
            return Ends(endCancelled);
        return FALSE;
    default:
        // Other mouse and key input belongs to the gesture and is dropped; the rest (paint, timers, posted work)
        // is the owner's to dispatch.
        if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
            (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
            (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK))
            return FALSE;
        return TRUE;
    }
}
