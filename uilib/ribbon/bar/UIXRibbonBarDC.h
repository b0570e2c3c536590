// A client DC of a ribbon bar (or of any window; the screen without one) with the window's font selected, else the
// library's regular font; the font and the DC go back when it ends. Ribbon layouts measure through it.
//   CUIXRibbonBarDC
#pragma once
#include "UIXGlobalData.h"

#include <afxwin.h>

class CUIXRibbonBarDC
{
public:
    explicit CUIXRibbonBarDC(CWnd* pWnd) : hwnd(pWnd != NULL ? pWnd->GetSafeHwnd() : NULL)
    {
        dc.Attach(::GetDC(hwnd));
        HFONT hFont = hwnd != NULL ? (HFONT)::SendMessage(hwnd, WM_GETFONT, 0, 0) : NULL;
        if (hFont == NULL)
            hFont = (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
        hOldFont = (HFONT)::SelectObject(dc.GetSafeHdc(), hFont);
    }
    ~CUIXRibbonBarDC()
    {
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
        ::ReleaseDC(hwnd, dc.Detach());
    }
    CUIXRibbonBarDC(const CUIXRibbonBarDC&) = delete;
    CUIXRibbonBarDC& operator=(const CUIXRibbonBarDC&) = delete;

    CDC* operator->() { return &dc; }
    operator CDC*() { return &dc; }

private:
    HWND hwnd;
    CDC dc;
    HFONT hOldFont;
};
