/*
 * Shows a topmost popup without activating it and fills its client area with the system shadow
 * colour. OnPaint covers the whole client area, so the erase message is answered as done and
 * nothing flickers.
 */
#include "UIXTrackingWnd.h"

#include "UIXGlobalData.h"

BEGIN_MESSAGE_MAP(CUIXTrackingWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CUIXTrackingWnd::Create(const CRect& rect, CWnd* pOwner)
{
    CWnd* pParent = pOwner != NULL ? pOwner : AfxGetMainWnd();
    // 0x100 rides along with WS_POPUP as the tracking window always had it.
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, g_uixGlobalData.RegisterWindowClass(_T("UIXTrackingWnd")), NULL,
                  WS_POPUP | 0x100, rect, pParent, 0))
        return FALSE;
    // For a popup, GWLP_HWNDPARENT sets the owner, which keeps it above that window.
    if (pOwner != NULL)
        ::SetWindowLongPtr(m_hWnd, GWLP_HWNDPARENT, (LONG_PTR)pOwner->GetSafeHwnd());
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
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
