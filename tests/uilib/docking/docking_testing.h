// Helpers of the docking tests:
//   PrintTo           - rectangles, points and sizes print as their numbers
//   CDockTestFrame    - a library frame whose client area has a given size, shown without activation
//   CTestBar          - a bar of a fixed size (turned when vertical) with a minimum length, counting its moves and
//                       painting a face of its own colour
//   CDerivedTestBar   - the same kind, derived (for the exact-class filters)
//   CRecordingLook    - a visual manager that records the bar backgrounds it fills and can ask for grey icons
//   ScopedRecordingLook - while it lives, CRecordingLook is the current visual manager
//   BarOrder          - the control ids of a bar list, in order
//   ThreadWindowCount - the windows of the test's thread, children included
//   ExpectNoReferenceOfAGoneBar - no container tree of the thread's windows counts a reference no live bar holds
//   FloatingFramesKeptForNothing - the thread's floating frames that hold no pane and no record refers to
//   ExpectNoGoneBarListed - every bar and floating frame the dock manager and the floating frames list is alive
//   ExpectNothingLeftOfGoneBars - no gone bar listed and no floating frame kept for nothing, after a round
#pragma once
#include "UIXControlBar.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom << ")";
}
inline void PrintTo(const CSize& size, std::ostream* os)
{
    *os << size.cx << "x" << size.cy;
}

class CDockTestFrame : public CUIXFrameWnd
{
public:
    ~CDockTestFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    // Creates the frame with a client area of the size at the origin, shown without taking the activation.
    BOOL CreateWithClient(CSize sizeClient, BOOL bShow = TRUE);
    // The same at the screen point, docking on every side.
    BOOL CreateDockSite(CSize sizeClient, CPoint ptOrigin);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CUIXFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
        return TRUE;
    }
    void PostNcDestroy() override {}
    CUIXDockManager& Docking() { return m_dockManager; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE)
            sizes++;
        if (message == UIXM_ON_PRESS_CLOSE_BUTTON) {
            closeAsks++;
            if (refuseClose)
                return 1;
        }
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }

    // WM_SIZE messages received.
    int sizes = 0;
    // The close buttons pressed on panes (the frame is asked each time), and the frame's answer: refused or not.
    int closeAsks = 0;
    BOOL refuseClose = FALSE;
};

class CTestBar : public CUIXControlBar
{
    DECLARE_DYNAMIC(CTestBar)
public:
    // A child of the parent with the id, the size it wants horizontally and its minimum length.
    BOOL CreateIn(CWnd* pParent, UINT nID, CSize size, int nMinLength = 1, DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void GetMinSize(CSize& size) const override { size = CSize(minLength, minLength); }
    BOOL DoesAllowSiblingBars() const override { return allowSiblings; }
    // A face of the bar's own colour inside a dark frame, so that pictures show where each bar lies.
    void DoPaint(CDC* pDC) override;
    // The virtual rectangle in the parent's client coordinates.
    CRect VirtualRectInParent() const { return virtualRect; }

    CSize wantedSize = CSize(0, 0);
    int minLength = 1;
    BOOL allowSiblings = TRUE;
    int moves = 0;

protected:
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()
};

class CDerivedTestBar : public CTestBar
{
    DECLARE_DYNAMIC(CDerivedTestBar)
};

class CRecordingLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingLook)
public:
    static BOOL lightImages;
    // The clip rectangle of every bar background filled.
    static std::vector<CRect> fillClips;

    BOOL IsLightImageMode() override { return lightImages; }
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
};

class ScopedRecordingLook
{
public:
    ScopedRecordingLook();
    ~ScopedRecordingLook();
};

std::vector<UINT> BarOrder(const CObList& lstBars);

// The windows of the test's thread, children included.
int ThreadWindowCount();

// No tree of the thread's sliders and floating frames counts more references than the records of the bars alive
// hold in it: a tree nobody's record points into goes with its slider or floating frame, and a reference a gone bar
// kept would keep it hidden for good. The step names the place in a failure.
void ExpectNoReferenceOfAGoneBar(const char* step);

// The floating frames of the test's thread that hold no pane and that no bar's record refers to: nothing would
// show them again.
int FloatingFramesKeptForNothing();

// Every bar and floating frame the dock manager lists, and every pane the trees of its floating frames list, is a
// window alive: a gone group listed anywhere would be read by the next layout. The step names the place.
void ExpectNoGoneBarListed(CUIXDockManager& manager, const char* step);

// What a round of a group's or pane's comings and goings must leave behind: no gone bar listed by the dock manager
// and no floating frame kept for nothing (waited for: an emptied frame goes on a posted message). The step names the
// place in a failure.
void ExpectNothingLeftOfGoneBars(CUIXDockManager& manager, const char* step);

// Puts the cursor at the screen point and hands the mouse message, at that point, to the window that holds the
// mouse capture (else to the given window), as the message loop would.
void MouseAt(HWND hWnd, UINT message, CPoint ptScreen, WPARAM wParam = 0);

// Mouse input through the system: a button or move event; the cursor to the screen point with the move handled;
// the left button pressed or released, waited for until its state shows.
void RealMouse(DWORD dwFlags);
void MoveTo(CPoint ptScreen);
void LeftButton(BOOL bDown);
