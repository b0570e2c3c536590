// A host window for tests that click with the real mouse:
//   CTopHost - a CHostWnd kept above every other window and made the foreground window, so that the real
//              cursor reaches its controls whatever else the shared display shows
#pragma once
#include "controls_testing.h"

class CTopHost : public CHostWnd
{
public:
    explicit CTopHost(const CRect& rect = CRect(600, 300, 1000, 600)) : CHostWnd(rect)
    {
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow();
        Pump(30);
    }
};
