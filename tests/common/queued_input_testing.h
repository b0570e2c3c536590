// Real input through the system's input queue, for tests that drive windows as a user does (the mouse and keys
// reach whatever window is under the cursor or has the focus, through the same loops a user's would):
//   SendMouseInput  - one mouse event at the cursor's place
//   MoveMouseTo     - the cursor moved to a screen point by a move of the mouse, the loop run until the queue is
//                     empty and then for the pause given (0: none)
//   PressMouseButton - a button pressed or released, the loop run until the system's key state shows it and the
//                     queue is empty, then for the pause given
//   SendKeyStrokes  - keys pressed in order and released in reverse (Ctrl+Tab: {VK_CONTROL, VK_TAB}), not waited for
#pragma once
#include <afxwin.h>

#include "pump_testing.h"

#include <vector>

inline void SendMouseInput(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    ::SendInput(1, &input, sizeof(input));
}

inline void MoveMouseTo(CPoint ptScreen, DWORD dwPause = 20)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    SendMouseInput(MOUSEEVENTF_MOVE);
    Pump(dwPause);
}

inline void PressMouseButton(BOOL bDown, BOOL bRight = FALSE, DWORD dwPause = 20)
{
    const int vk = bRight ? VK_RBUTTON : VK_LBUTTON;
    SendMouseInput(bRight ? (bDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                          : (bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP));
    PumpUntil([&] { return ((::GetAsyncKeyState(vk) & 0x8000) != 0) == (bDown != FALSE); }, 2000);
    Pump(dwPause);
}

inline void SendKeyStrokes(const std::vector<WORD>& keys)
{
    std::vector<INPUT> inputs;
    for (WORD vk : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        inputs.push_back(in);
    }
    for (auto it = keys.end(); it != keys.begin();) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = *--it;
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    ::SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}
