// Real input for the docking tests, through the system's input queue as a user gives it (mouse moves and
// buttons are in docking_testing.h), and what the display shows:
//   HeldKey             - a key held down while the object lives
//   PressKey            - a key pressed and released
//   Click               - the left button pressed and released at a screen point
//   DragTo              - the left button held from a point to another, through a few moves, and released there
//   DragCaptionOver     - a floating frame's caption pressed and dragged onto a point, the button held
//   MoveOntoMarker      - a held drag moved onto one of the smart-docking central group's markers, the marker lit
//   HoldOnMarker        - a drag held over one of the smart-docking central group's markers, the marker lit
//   HoldOnMiddleMarker  - the same over its middle marker
//   DropOnSideMarker    - a floating frame dragged by its caption and dropped on one of the frame's side markers
//   TearOutTab          - a pane's tab dragged out of its group and dropped on a point: the pane floats
//   CaptionButtonCenter - the middle of a pane's caption or scroll button (screen)
//   CaptionPoint        - a point on a docked pane's caption, near its left end (screen)
//   FloatingCaptionPoint - the point of a floating frame's caption a user presses (screen)
//   ScreenRect          - a window's rectangle on the screen
//   ScreenPixel         - what the display shows at a screen point
#pragma once
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXCaptionButton.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSDCentralGroup.h"
#include "UIXSmartDockingManager.h"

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

inline void PressKey(WORD wVk)
{
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = wVk;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
    Pump(30);
}

inline void Click(CPoint ptScreen)
{
    MoveTo(ptScreen);
    LeftButton(TRUE);
    LeftButton(FALSE);
}

// The first move goes only a little way, as a hand starts a drag; the last comes onto the target from beside it.
inline void DragTo(CPoint ptFrom, CPoint ptTarget)
{
    MoveTo(ptFrom);
    LeftButton(TRUE);
    MoveTo(ptFrom + CPoint(10, 10));
    MoveTo(ptTarget + CPoint(10, 10));
    MoveTo(ptTarget);
    LeftButton(FALSE);
}

// Presses at a slider's point and drags it to the point, halfway first as a hand does; the button stays down.
inline void PressAndMoveSlider(CPoint ptSlider, CPoint ptTo)
{
    MoveTo(ptSlider);
    LeftButton(TRUE);
    MoveTo(ptSlider + CPoint((ptTo.x - ptSlider.x) / 2, (ptTo.y - ptSlider.y) / 2));
    MoveTo(ptTo);
    Pump();
}

// Presses at a floating frame's caption point and drags, as a hand does, onto the target; the button stays down.
inline void DragCaptionOver(CPoint ptCaption, CPoint ptTarget)
{
    MoveTo(ptCaption);
    LeftButton(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    MoveTo(ptCaption + CPoint(-30, 20));
    MoveTo(ptTarget + CPoint(0, -20));
    MoveTo(ptTarget);
}

// The middle of a marker of the central group: the centre of the points of the group's rectangle that it takes.
inline BOOL MarkerMiddle(CUIXSDCentralGroup& group, int nMarker, CPoint& ptMiddle)
{
    CUIXSmartDockingMarker* pMarker = group.GetMarker(nMarker);
    CRect rectCentral;
    group.GetWindowRect(rectCentral);
    long sx = 0, sy = 0, n = 0;
    for (int y = rectCentral.top; pMarker != NULL && y < rectCentral.bottom; y += 2) {
        for (int x = rectCentral.left; x < rectCentral.right; x += 2) {
            if (pMarker->IsPtIn(CPoint(x, y))) {
                sx += x;
                sy += y;
                n++;
            }
        }
    }
    if (n == 0)
        return FALSE;
    ptMiddle = CPoint(sx / n, sy / n);
    return TRUE;
}

// Moves a held drag onto the middle of a marker the central group shows, until the marker is lit.
inline void MoveOntoMarker(CUIXSmartDockingManager& smart, int nMarker)
{
    CUIXSDCentralGroup* pGroup = smart.GetCentralGroup();
    ASSERT_TRUE(pGroup->IsMarkerVisible(nMarker) && pGroup->GetMarker(nMarker) != NULL) << "no marker " << nMarker;
    CPoint ptMarker;
    ASSERT_TRUE(MarkerMiddle(*pGroup, nMarker, ptMarker)) << "marker " << nMarker << " takes no point";
    MoveTo(ptMarker + CPoint(1, 0));
    MoveTo(ptMarker);
    ASSERT_TRUE(PumpUntil([&] { return smart.GetHighlightedMarker() == nMarker; }, 2000))
        << "marker " << nMarker << " is not lit";
}

// Presses at the floating frame's caption point and drags over the target (a dock site's middle) until the
// central group shows the marker (4-7 its sides, 8 its middle), then onto the marker's middle until it is lit. The
// button stays down: the caller looks at what the drag shows and releases it.
inline void HoldOnMarker(CUIXDockManager& docking, CPoint ptCaption, CPoint ptTarget, int nMarker)
{
    DragCaptionOver(ptCaption, ptTarget);
    CUIXSmartDockingManager* pSmart = docking.m_pSDManager;
    ASSERT_TRUE(pSmart != NULL && pSmart->IsStarted()) << "no smart docking under way";
    CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    ASSERT_TRUE(PumpUntil([&] { return pGroup->IsMarkerVisible(nMarker) != FALSE; }, 2000))
        << "no marker " << nMarker << " over the target";
    MoveOntoMarker(*pSmart, nMarker);
}

inline void HoldOnMiddleMarker(CUIXDockManager& docking, CPoint ptCaption, CPoint ptTarget)
{
    HoldOnMarker(docking, ptCaption, ptTarget, 8);
}

inline CRect ScreenRect(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

// The point of a floating frame's caption a user presses, on the screen.
inline CPoint FloatingCaptionPoint(CUIXMiniFrameWnd& miniFrame)
{
    const CRect rect = ScreenRect(miniFrame);
    return CPoint(rect.left + 30, rect.top + miniFrame.GetCaptionHeight() / 2 + 3);
}

// Drags the floating frame by its caption over the point (the view's or the documents' middle) and drops it on the
// frame's side marker (0 left, 1 right, 2 top, 3 bottom), once the marker shows and is lit.
inline void DropOnSideMarker(CUIXDockManager& docking, CUIXMiniFrameWnd& miniFrame, CPoint ptOver, int nMarker)
{
    DragCaptionOver(FloatingCaptionPoint(miniFrame), ptOver);
    CUIXSmartDockingManager* pSmart = docking.m_pSDManager;
    ASSERT_TRUE(pSmart != NULL && pSmart->IsStarted()) << "no smart docking under way";
    CUIXSmartDockingMarker* pMarker = pSmart->GetMarker(nMarker);
    ASSERT_TRUE(pMarker != NULL);
    ASSERT_TRUE(PumpUntil([&] { return pMarker->GetMarkerWnd().IsWindowVisible() != FALSE; }, 2000))
        << "no marker " << nMarker;
    const CPoint ptMarker = ScreenRect(pMarker->GetMarkerWnd()).CenterPoint();
    MoveTo(ptMarker + CPoint(1, 0));
    MoveTo(ptMarker);
    ASSERT_TRUE(PumpUntil([&] { return pSmart->GetHighlightedMarker() == nMarker; }, 2000))
        << "marker " << nMarker << " is not lit";
    LeftButton(FALSE);
    Pump();
}

// Drags the pane's tab out of its group of tabs by real input, up and nSideways pixels across, then onto the point
// (the view's or the documents' middle) and drops it there: the pane floats.
inline void TearOutTab(CUIXDockingControlBar& pane, CPoint ptDrop, int nSideways)
{
    CUIXBaseTabbedBar* pGroup = pane.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    CUIXBaseTabWnd* pTabs = pGroup->GetTabWnd();
    const int iTab = pTabs->GetTabFromHwnd(pane.GetSafeHwnd());
    ASSERT_GE(iTab, 0);
    CRect rectTab;
    ASSERT_TRUE(pTabs->GetTabRect(iTab, rectTab));
    pTabs->ClientToScreen(rectTab);
    MoveTo(rectTab.CenterPoint());
    LeftButton(TRUE);
    MoveTo(rectTab.CenterPoint() + CPoint(0, -12));
    MoveTo(rectTab.CenterPoint() + CPoint(nSideways, -40));
    MoveTo(ptDrop + CPoint(5, 5));
    MoveTo(ptDrop);
    LeftButton(FALSE);
    ASSERT_TRUE(PumpUntil([&] { return pane.GetParentMiniFrame() != NULL; }, 2000)) << "the tab does not float";
    Pump();
}

inline CPoint CaptionPoint(CUIXDockingControlBar& pane, int nFromLeft = 20)
{
    const CRect rect = ScreenRect(pane);
    return CPoint(rect.left + nFromLeft, rect.top + pane.GetCaptionHeight() / 2 + 1);
}

inline COLORREF ScreenPixel(CPoint pt)
{
    HDC hScreen = ::GetDC(NULL);
    const COLORREF colour = ::GetPixel(hScreen, pt.x, pt.y);
    ::ReleaseDC(NULL, hScreen);
    return colour;
}
