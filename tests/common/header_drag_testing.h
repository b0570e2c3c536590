// A header divider dragged by the real mouse, as the list tests need it:
//   DragHeaderDivider - the divider right of a column moved in steps through the system's input queue
#pragma once
#include <afxcmn.h>

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The divider at the right of the header's column pressed, moved by the steps (pixels, as a hand makes them) and
// released, through the system's input queue, so the header's own tracking (capture, its drag loop, its change
// notifications) runs as it does for a person. After each move the column has its new width and painted() holds
// before the next; the caller wraps the call in ASSERT_NO_FATAL_FAILURE.
inline void DragHeaderDivider(CHeaderCtrl& header, int nColumn, const std::vector<int>& steps,
                              const std::function<bool()>& painted)
{
    const auto mouse = [](DWORD dwFlags) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = dwFlags;
        ::SendInput(1, &input, sizeof(input));
    };
    const auto moveTo = [&](CPoint ptScreen) {
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        mouse(MOUSEEVENTF_MOVE);
    };
    const auto leftButtonDown = [] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; };
    CRect rectItem;
    header.GetItemRect(nColumn, rectItem);
    const int nWidth = rectItem.Width();
    CPoint ptDivider(rectItem.right - 1, rectItem.CenterPoint().y);
    header.ClientToScreen(&ptDivider);
    moveTo(ptDivider);
    mouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil(leftButtonDown));
    int nMoved = 0;
    for (int nStep : steps) {
        nMoved += nStep;
        moveTo(ptDivider + CSize(nMoved, 0));
        // The header changes the column's width with each move; the window paints what the change asked for.
        ASSERT_TRUE(PumpUntil([&] {
            CRect rect;
            header.GetItemRect(nColumn, rect);
            return rect.Width() == nWidth + nMoved && painted();
        }, 3000)) << nMoved;
    }
    mouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return !leftButtonDown(); }));
    ASSERT_TRUE(PumpUntil(painted));
}
