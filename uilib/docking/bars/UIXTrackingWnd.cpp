#include "UIXTrackingWnd.h"

#include "UIXGlobalData.h"

BEGIN_MESSAGE_MAP(CUIXTrackingWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CUIXTrackingWnd::Create(const CRect& rect, CWnd* pParent)
{
    if (pParent == NULL)
        pParent = AfxGetMainWnd();
    if (pParent == NULL)
        return FALSE;
    CRect rectChild = rect;
    pParent->ScreenToClient(rectChild);
    if (!CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXTrackingWnd")), NULL, WS_CHILD | WS_CLIPSIBLINGS,
                  rectChild, pParent, 0))
        return FALSE;
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

CRect CUIXTrackingWnd::ToParent(const CRect& rect) const
{
    CRect rectChild = rect;
    ::MapWindowPoints(NULL, ::GetParent(m_hWnd), (LPPOINT)&rectChild, 2);
    return rectChild;
}

void CUIXTrackingWnd::ShowAt(const CRect& rect)
{
    const CRect rectChild = ToParent(rect);
    SetWindowPos(&CWnd::wndTop, rectChild.left, rectChild.top, rectChild.Width(), rectChild.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CUIXTrackingWnd::MoveTo(CPoint point)
{
    const CRect rectChild = ToParent(CRect(point, CSize(0, 0)));
    SetWindowPos(NULL, rectChild.left, rectChild.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXTrackingWnd::Hide()
{
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXTrackingWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    dc.FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNSHADOW)));
}

BOOL CUIXTrackingWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}
