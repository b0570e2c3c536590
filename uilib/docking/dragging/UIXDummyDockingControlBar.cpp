/*
 * Creates the pane without WS_VISIBLE and with an empty rectangle, and answers the erase message
 * with FALSE, so the background is reported as not erased.
 */
#include "UIXDummyDockingControlBar.h"

IMPLEMENT_DYNAMIC(CUIXDummyDockingControlBar, CUIXDockingControlBar)

BEGIN_MESSAGE_MAP(CUIXDummyDockingControlBar, CUIXDockingControlBar)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CUIXDummyDockingControlBar::CreateIn(CWnd* pParent)
{
    return CreateEx(0, _T(""), pParent, CRect(0, 0, 0, 0), FALSE, (UINT)-2, WS_CHILD, UIX_CBRS_REGULAR_TABS,
                    UIX_DEFAULT_PANE_STYLE, NULL);
}

BOOL CUIXDummyDockingControlBar::OnEraseBkgnd(CDC* /*pDC*/)
{
    return FALSE;
}
