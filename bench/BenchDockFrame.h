// The frame the docking benchmarks dock into: a library frame whose dock manager they reach, kept on the stack.
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"

#include <memory>
#include <vector>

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

// A pane of the class P made in the frame at the size, docking anywhere, with the next control id (1001 on), kept
// in the list.
template <class P>
P* NewBenchPane(CBenchDockFrame& frame, std::vector<std::unique_ptr<P>>& panes, CSize size)
{
    panes.emplace_back(new P);
    P* pPane = panes.back().get();
    pPane->CreateEx(0, _T("Pane"), &frame, CRect(CPoint(0, 0), size), TRUE, 1000 + (UINT)panes.size(),
                    WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT);
    pPane->EnableDocking(CBRS_ALIGN_ANY);
    return pPane;
}
