// Keys of the UI library's tests:
//   ScopedControlKey - the real Control key held down while it lives, for code that reads the key's live state
#pragma once
#include "pump_testing.h"

#include <afxwin.h>

class ScopedControlKey
{
public:
    ScopedControlKey() { Press(TRUE); }
    ~ScopedControlKey() { Press(FALSE); }
    static BOOL IsDown() { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

private:
    static void Press(BOOL bDown)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_CONTROL;
        input.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
        ::SendInput(1, &input, sizeof(input));
        // The thread's own key state follows once the key message is read.
        Pump(20);
        for (int i = 0; i < 100 && (IsDown() != bDown || (::GetKeyState(VK_CONTROL) < 0) != bDown); i++)
            Pump(10);
    }
};
