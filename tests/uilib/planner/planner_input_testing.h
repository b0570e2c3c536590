// Helpers of the planner's input tests:
//   InputFixture - the views fixture with its host shown at a fixed place on the screen and active, so that the
//                  cursor, the capture and the focus are real; the mouse and the keys go to the planner as the
//                  message loop hands them on, the cursor moved to each mouse message's point first and Shift and
//                  Ctrl set in the keyboard state
//   Find(...)    - a point of an appointment whose hit code is the one asked for
#pragma once
#include "UIXPlannerDates.h"
#include "planner_views_testing.h"
#include "pump_testing.h"

class InputFixture : public ViewsFixture
{
protected:
    void SetUp() override
    {
        ViewsFixture::SetUp();
        host.SetWindowPos(&CWnd::wndTop, 40, 40, 640, 560, SWP_SHOWWINDOW);
        host.SetForegroundWindow();
        planner->SetFocus();
        Pump();
    }
    void TearDown() override
    {
        SetKeys(FALSE, FALSE);
        ViewsFixture::TearDown();
    }

    static void SetKeys(BOOL bShift, BOOL bCtrl)
    {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = bShift ? 0x80 : 0;
        keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    void Mouse(UINT message, CPoint point, WPARAM wKeys)
    {
        CPoint screen = point;
        planner->ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        DispatchAsLoop(planner->GetSafeHwnd(), message, wKeys, MAKELPARAM(point.x, point.y));
    }
    // A press and a release at the point; Shift and Ctrl held as asked.
    void Click(CPoint point, BOOL bShift = FALSE, BOOL bCtrl = FALSE)
    {
        SetKeys(bShift, bCtrl);
        const WPARAM wKeys = (bShift ? MK_SHIFT : 0) | (bCtrl ? MK_CONTROL : 0);
        Mouse(WM_LBUTTONDOWN, point, wKeys | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, point, wKeys);
        SetKeys(FALSE, FALSE);
    }
    // A press at one point, a move to the other and, when asked, the release there.
    void Drag(CPoint from, CPoint to, BOOL bRelease = TRUE)
    {
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
        if (bRelease)
            Mouse(WM_LBUTTONUP, to, 0);
    }
    void Key(UINT nKey, BOOL bShift = FALSE)
    {
        SetKeys(bShift, FALSE);
        DispatchAsLoop(planner->GetSafeHwnd(), WM_KEYDOWN, nKey, 1);
        SetKeys(FALSE, FALSE);
    }
    void PaintNow() { planner->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); }
    // The centre of a day view row: the time's slot in the time grid.
    CPoint AtTime(const COleDateTime& date) const { return planner->GetCurrentView()->GetRectFromDate(date).CenterPoint(); }
    // A point of the appointment's shown parts with the hit code, or (-1, -1).
    CPoint Find(const CUIXAppointment* pApp, int nHit, const COleDateTime& date = COleDateTime()) const
    {
        CRect rect = pApp->GetDrawRect(date);
        rect.InflateRect(2, 2);
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                if (planner->HitTest(CPoint(x, y)) == nHit)
                    return CPoint(x, y);
        return CPoint(-1, -1);
    }
    std::string SelectionText() const
    {
        return Text(planner->GetSelectionStart()) + " - " + Text(planner->GetSelectionEnd());
    }
};
