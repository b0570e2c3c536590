/*
 * Relays mouse input from a popup that covers the desktop window's rectangle to the colour dialog.
 * Create stores the dialog before the window exists, because the handlers use that pointer
 * unchecked; the dialog must therefore outlive this window.
 */
#include "UIXScreenWnd.h"

#include "UIXColorDialog.h"

BEGIN_MESSAGE_MAP(CUIXScreenWnd, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CUIXScreenWnd::Create(CUIXColorDialog* pDialog)
{
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    if (pDesktop == NULL)
        return FALSE;
    dialog = pDialog;
    CRect rect;
    pDesktop->GetWindowRect(rect);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, pDialog->pickerCursor, (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    return CreateEx(WS_EX_TOOLWINDOW, lpszClass, _T(""), WS_POPUP | WS_VISIBLE, rect, NULL, 0);
}

void CUIXScreenWnd::PassOn(UINT message, UINT nFlags, CPoint point)
{
    // The point goes through screen coordinates because the two windows have different origins.
    // SendMessage returns only after the dialog has handled the message.
    ClientToScreen(&point);
    dialog->ScreenToClient(&point);
    dialog->SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
}

void CUIXScreenWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    PassOn(WM_MOUSEMOVE, nFlags, point);
    CWnd::OnMouseMove(nFlags, point);
}

void CUIXScreenWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    PassOn(WM_LBUTTONDOWN, nFlags, point);
}

BOOL CUIXScreenWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CUIXScreenWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
