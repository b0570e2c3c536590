// The user's own mouse and keyboard for the ribbon's program tests: events go through the system's input queue to
// the window under the cursor or with the focus, and each is handled once the loop has read it.
//   real_input::Mouse  - a mouse event (a button, or a move where the cursor is)
//   real_input::MoveTo - the cursor to a screen point, the move handled
//   real_input::Click  - the left button pressed and released at a screen point
//   real_input::Key    - a key pressed or released, handled once the system's key state shows it
//   real_input::Tap    - a key pressed and released
#pragma once
#include "pump_testing.h"

namespace real_input {

inline void Mouse(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    ::SendInput(1, &input, sizeof(input));
    Pump(20);
}

inline void MoveTo(CPoint ptScreen)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    Mouse(MOUSEEVENTF_MOVE);
    CPoint ptNow;
    PumpUntil([&] { return ::GetCursorPos(&ptNow) && ptNow == ptScreen; }, 2000);
    Pump();
}

inline void Click(CPoint ptScreen)
{
    MoveTo(ptScreen);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
    Pump();
}

inline void Key(WORD wVk, BOOL bUp)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wVk;
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof(input));
    PumpUntil([&] { return (::GetAsyncKeyState(wVk) < 0) != (bUp != FALSE); }, 1000);
    Pump();
}

inline void Tap(WORD wVk)
{
    Key(wVk, FALSE);
    Key(wVk, TRUE);
}

} // namespace real_input
