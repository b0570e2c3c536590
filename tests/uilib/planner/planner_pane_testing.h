// The planner as a program holds it: CPlannerPane, a docking pane whose client area a planner fills (made with the
// pane, at the pane's size, and sized with it). The pane is a member of its frame: it is not deleted when its window
// goes.
#pragma once
#include "UIXDockingControlBar.h"
#include "UIXPlannerManagerCtrl.h"

class CPlannerPane : public CUIXDockingControlBar
{
public:
    // Captioned "Planner", on the side given (CBRS_LEFT, CBRS_RIGHT, ...).
    BOOL Create(CWnd* pParent, UINT nID, CSize size, DWORD dwSide)
    {
        const DWORD dwStyle =
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | CBRS_FLOAT_MULTI | dwSide;
        if (!CUIXDockingControlBar::Create(_T("Planner"), pParent, CRect(CPoint(0, 0), size), TRUE, nID, dwStyle))
            return FALSE;
        return planner.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), size), this, 1);
    }
    void PostNcDestroy() override {}

    CUIXPlannerManagerCtrl planner;

protected:
    // The pane's own sizing first, then its planner over the whole client area.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT lResult = CUIXDockingControlBar::WindowProc(message, wParam, lParam);
        if (message == WM_SIZE && planner.GetSafeHwnd() != NULL)
            planner.SetWindowPos(NULL, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        return lResult;
    }
};
