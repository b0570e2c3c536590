// The frame the docking benchmarks dock into: a library frame whose dock manager they reach, kept on the stack.
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"

class CBenchDockFrame : public CUIXFrameWnd
{
public:
    CUIXDockManager& Docking() { return m_dockManager; }
    void PostNcDestroy() override {}

    // Made with a client area of the given size and docking on every side; the window's outer size.
    CSize CreateWithClient(LPCTSTR lpszTitle, CSize sizeClient)
    {
        Create(NULL, lpszTitle, WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300));
        CRect rectWindow, rectClient;
        GetWindowRect(rectWindow);
        GetClientRect(rectClient);
        const CSize sizeFrame(rectWindow.Width() - rectClient.Width() + sizeClient.cx,
                              rectWindow.Height() - rectClient.Height() + sizeClient.cy);
        SetWindowPos(NULL, 0, 0, sizeFrame.cx, sizeFrame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        EnableDocking(CBRS_ALIGN_ANY);
        return sizeFrame;
    }
};
