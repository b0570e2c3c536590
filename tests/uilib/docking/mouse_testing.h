// Real input for the docking tests, through the system's input queue as a user gives it (mouse moves and
// buttons are in docking_testing.h):
//   HeldKey             - a key held down while the object lives
//   CaptionButtonCenter - the middle of a pane's caption or scroll button (screen)
#pragma once
#include "UIXCaptionButton.h"
#include "UIXDockingControlBar.h"

#include "docking_testing.h"
#include "pump_testing.h"

class HeldKey
{
public:
    explicit HeldKey(WORD wVk) : m_wVk(wVk) { Send(TRUE); }
    ~HeldKey() { Send(FALSE); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    // The platform takes the keyboard's state again from the display when a window gains the focus: a key sent
    // just before is sent again until its state holds.
    void Send(BOOL bDown)
    {
        const auto reached = [&] { return (::GetKeyState(m_wVk) < 0) == (bDown != FALSE); };
        for (int nTry = 0; nTry < 5 && !reached(); nTry++) {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = m_wVk;
            input.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
            ::SendInput(1, &input, sizeof(input));
            PumpUntil(reached, 400);
        }
    }
    WORD m_wVk;
};

inline CPoint CaptionButtonCenter(CUIXDockingControlBar& pane, UINT nHit)
{
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    return (pane.FindButtonByHitCode(nHit)->GetRect() + rectWindow.TopLeft()).CenterPoint();
}
