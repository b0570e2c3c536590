// Two toolbars on a shown frame that records the commands of a range, for the buttons that hold windows.
//   CCommandsFrame - the frame; commands holds the WPARAM of every WM_COMMAND of the range
//   TwoBarsTest    - the frame with bar and other under it; Place puts a copy of a button on a bar
#pragma once
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

class CCommandsFrame : public CFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && LOWORD(wParam) >= first && LOWORD(wParam) <= last)
            commands.push_back(wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}
    // The notification codes of the recorded commands.
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (WPARAM wParam : commands)
            codes.push_back(HIWORD(wParam));
        return codes;
    }

    UINT first = 0;
    UINT last = 0;
    std::vector<WPARAM> commands;
};

class TwoBarsTest : public ::testing::Test
{
protected:
    TwoBarsTest(UINT uiFirst, UINT uiLast)
    {
        frame.first = uiFirst;
        frame.last = uiLast;
    }
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Bars"), WS_OVERLAPPEDWINDOW, CRect(50, 50, 650, 300)));
        for (CUIXToolBar* pBar : {&bar, &other})
            ASSERT_TRUE(pBar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
        other.SetWindowPos(NULL, 0, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        other.DestroyWindow();
        frame.DestroyWindow();
    }
    // Puts a copy of the button on the bar and lays the bar out; the bar's own button.
    template <class T> T* Place(CUIXToolBar& target, const T& button)
    {
        const int i = target.InsertButtonCopy(button);
        target.SetWindowPos(NULL, 0, 0, 500, 40, SWP_NOMOVE | SWP_NOZORDER);
        target.AdjustLayout();
        Pump();
        CUIXToolbarButton* pPlaced = target.GetButton(i);
        return pPlaced != NULL && pPlaced->IsKindOf(button.GetRuntimeClass()) ? static_cast<T*>(pPlaced) : nullptr;
    }

    CCommandsFrame frame;
    CUIXToolBar bar;
    CUIXToolBar other;
};
