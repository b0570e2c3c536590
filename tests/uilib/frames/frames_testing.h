// Helpers of the frame tests:
//   Pump(ms), PostAndPump  - the message loop (pump_testing.h)
//   CFramesLook            - a visual manager that draws frame captions itself (a caption band, a 3-pixel
//                            border and the caption buttons in known colours), can ask for small borders, gives
//                            the caption buttons a size and records what it is asked
//   ScopedLook             - while it lives, CFramesLook is the current visual manager
//   CTestFrame             - a library frame that records its commands and system commands (system commands are
//                            not carried out unless asked) and what the system menu held while it was tracked
//   CTestView              - a view that records the look changes it is told of
//   SaveScreenPicture      - writes a screen area to UIX_SCREENSHOT_DIR as a bitmap file
#pragma once
#include "UIXFrameCaptionButton.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Rectangles, points and sizes print as their numbers in failure messages.
inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom << ")";
}
inline void PrintTo(const CPoint& pt, std::ostream* os)
{
    *os << "(" << pt.x << "," << pt.y << ")";
}
inline void PrintTo(const CSize& size, std::ostream* os)
{
    *os << size.cx << "x" << size.cy;
}

// The colours the frame look paints with.
const COLORREF kCaptionFace = RGB(40, 90, 160);
const COLORREF kFrameBorder = RGB(20, 50, 100);
const COLORREF kButtonFace = RGB(230, 120, 40);
const COLORREF kButtonHot = RGB(250, 220, 60);
const COLORREF kButtonPressed = RGB(200, 40, 40);

class CFramesLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CFramesLook)
public:
    static BOOL ownerDraw;
    static BOOL smallBorders;
    static CSize buttonSize;
    // Each non-client painting: the area asked for (empty: all of it).
    static std::vector<CRect> paints;
    // The first caption button's rectangle at each painting.
    static std::vector<CRect> firstButtonAtPaint;
    static int smallBorderQueries;

    static void Reset()
    {
        ownerDraw = TRUE;
        smallBorders = TRUE;
        buttonSize = CSize(25, 22);
        paints.clear();
        firstButtonAtPaint.clear();
        smallBorderQueries = 0;
    }

    BOOL IsOwnerDrawCaption() override { return ownerDraw; }
    BOOL IsSmallSystemBorders() const override
    {
        smallBorderQueries++;
        return smallBorders;
    }
    CSize GetNcBtnSize(BOOL) const override { return buttonSize; }
    BOOL OnNcPaint(CWnd* pWnd, const CObList& buttons, CRect rectRedraw) override;
};

class ScopedLook
{
public:
    ScopedLook()
    {
        CFramesLook::Reset();
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFramesLook)));
        CUIXVisualManager::GetInstance();
    }
    ~ScopedLook() { CUIXVisualManager::SetManagerClass(NULL); }
    ScopedLook(const ScopedLook&) = delete;
    ScopedLook& operator=(const ScopedLook&) = delete;
};

class CTestFrame : public CUIXFrameWnd
{
public:
    CTestFrame() = default;
    ~CTestFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }

    // Creates the frame at the rectangle, topmost so that other programs' windows do not cover it.
    BOOL CreateAt(const CRect& rect, DWORD dwStyle = WS_OVERLAPPEDWINDOW)
    {
        if (!Create(NULL, _T("Frame"), dwStyle, rect))
            return FALSE;
        SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

    // Without the platform's client edge, as a frame whose view draws its own: the client area then starts
    // right at the frame's border and caption.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CUIXFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
        return TRUE;
    }

    CUIXDockManager& Docking() { return m_dockManager; }
    CPoint CaptionToScreen(CPoint pt);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override {}

    std::vector<UINT> commands;
    std::vector<UINT> sysCommands;
    BOOL runSysCommands = FALSE;
    // The state of SC_MAXIMIZE and SC_RESTORE in the system menu while it was tracked; -1 when it never was.
    int maximizeStateInMenu = -1;
    int restoreStateInMenu = -1;
};

class CTestView : public CView
{
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_CHANGEVISUALMANAGER)
            lookChanges++;
        if (message == WM_MOUSEWHEEL)
            wheels++;
        if (message == WM_KEYDOWN)
            keys.push_back((UINT)wParam);
        return CView::WindowProc(message, wParam, lParam);
    }

    int lookChanges = 0;
    int wheels = 0;
    std::vector<UINT> keys;
};

// A view of the frame over its client area; the frame deletes it with its window.
CTestView* AddView(CFrameWnd* pFrame);

// Writes the screen area as name.bmp into UIX_SCREENSHOT_DIR, when that is set.
void SaveScreenPicture(const CRect& rectScreen, LPCTSTR lpszName);
