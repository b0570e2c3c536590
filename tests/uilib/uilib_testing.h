// Helpers of the UI library's tests:
//   TestColors       - while it lives, the global colour cache holds distinct colours (brushes remade to match);
//                      the system colours come back when it ends
//   ScopedThemes     - while it lives, a visual manager's theme handles are closed (the classic look draws)
//   Rgb(...)         - a COLORREF with its three channels, for readable expectations
//   CreateTestBar    - a bar window in the library's bar class, with its CBRS_ style set first
#pragma once
#include "UIXBaseControlBar.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

#include <gtest/gtest.h>

class TestColors
{
public:
    static constexpr COLORREF kBarFace = RGB(200, 200, 180);
    static constexpr COLORREF kBarShadow = RGB(100, 110, 120);
    static constexpr COLORREF kBarHighlight = RGB(250, 250, 240);
    static constexpr COLORREF kBarDarkShadow = RGB(20, 30, 40);
    static constexpr COLORREF kBarLight = RGB(230, 220, 210);
    static constexpr COLORREF kBarText = RGB(10, 0, 90);
    static constexpr COLORREF kButtonFace = RGB(190, 180, 170);
    static constexpr COLORREF kButtonShadow = RGB(120, 100, 80);
    static constexpr COLORREF kButtonHighlight = RGB(245, 235, 225);
    static constexpr COLORREF kButtonText = RGB(5, 60, 5);
    static constexpr COLORREF kDarkShadow = RGB(40, 20, 10);
    static constexpr COLORREF k3DLight = RGB(215, 225, 235);
    static constexpr COLORREF kWindow = RGB(255, 255, 250);
    static constexpr COLORREF kWindowText = RGB(1, 2, 3);
    static constexpr COLORREF kHighlight = RGB(0, 90, 200);
    static constexpr COLORREF kHighlightText = RGB(255, 254, 253);
    static constexpr COLORREF kGrayText = RGB(128, 129, 130);
    static constexpr COLORREF kActiveCaption = RGB(0, 80, 160);
    static constexpr COLORREF kInactiveCaption = RGB(120, 140, 160);
    static constexpr COLORREF kCaptionText = RGB(250, 240, 230);
    static constexpr COLORREF kInactiveCaptionText = RGB(60, 70, 80);

    TestColors()
    {
        // A manager built later would reread the system colours: make the current one first.
        CUIXVisualManager::GetInstance();
        UIX_GLOBAL_DATA& d = g_uixGlobalData;
        d.colorBarFace = kBarFace;
        d.colorBarShadow = kBarShadow;
        d.colorBarHighlight = kBarHighlight;
        d.colorBarDarkShadow = kBarDarkShadow;
        d.colorBarLight = kBarLight;
        d.colorBarText = kBarText;
        d.colorButtonFace = kButtonFace;
        d.colorButtonShadow = kButtonShadow;
        d.colorButtonHighlight = kButtonHighlight;
        d.colorButtonText = kButtonText;
        d.colorDarkShadow = kDarkShadow;
        d.color3DLight = k3DLight;
        d.colorWindow = kWindow;
        d.colorWindowText = kWindowText;
        d.colorHighlight = kHighlight;
        d.colorHighlightText = kHighlightText;
        d.colorGrayText = kGrayText;
        d.colorActiveCaption = kActiveCaption;
        d.colorInactiveCaption = kInactiveCaption;
        d.colorCaptionText = kCaptionText;
        d.colorInactiveCaptionText = kInactiveCaptionText;
        d.isHighContrastBlack = d.isHighContrastWhite = FALSE;
        Remake(d.brushBarFace, kBarFace);
        Remake(d.brushButtonFace, kButtonFace);
        Remake(d.brushWindow, kWindow);
        Remake(d.brushHighlight, kHighlight);
        CUIXVisualManager::GetInstance()->OnUpdateSystemColors();
    }
    ~TestColors()
    {
        g_uixGlobalData.UpdateSysColors();
        CUIXVisualManager::GetInstance()->OnUpdateSystemColors();
    }

private:
    static void Remake(CBrush& brush, COLORREF color)
    {
        brush.DeleteObject();
        brush.CreateSolidBrush(color);
    }
};

// Closes the manager's theme handles for its lifetime, so that the classic (unthemed) drawing runs.
class ScopedThemes
{
public:
    explicit ScopedThemes(CUIXVisualManager* pManager) : m_pManager(pManager) { pManager->CloseThemeHandles(); }
    ~ScopedThemes() { m_pManager->OpenThemeHandles(); }

private:
    CUIXVisualManager* m_pManager;
};

// Creates the bar's window in the library's bar window class with the CBRS_ bar style and the library's own bar
// style bits (UIX_BARSTYLE_*).
inline BOOL CreateTestBar(CUIXBaseControlBar& bar, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          DWORD dwBarStyle, DWORD dwControlBarStyle = 0)
{
    bar.SetBarStyle(dwBarStyle);
    if (!bar.CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, dwStyle, rect, pParentWnd,
                      nID, dwControlBarStyle))
        return FALSE;
    bar.SetBarStyle(dwBarStyle);
    return TRUE;
}
