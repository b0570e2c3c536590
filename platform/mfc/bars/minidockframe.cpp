// CMiniDockFrameWnd: the mini frame a control bar floats in; it holds a floating dock bar and takes the size
// of the bars in it.
#include "afxwinimpl_.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd()
    : m_wndDockBar(TRUE)
{
}

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE | MFS_BLOCKSYSMENU | MFS_4THICKFRAME;
    // A bar of fixed size can only be moved, by its border too.
    if (!(dwBarStyle & CBRS_SIZE_DYNAMIC))
        dwStyle = (dwStyle & ~MFS_4THICKFRAME) | MFS_MOVEFRAME;
    if (!CMiniFrameWnd::CreateEx(0, NULL, _T(""), dwStyle, CRect(0, 0, 0, 0), pParent))
        return FALSE;
    DWORD dwSide = (dwBarStyle & CBRS_ORIENT_HORZ) ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
    return m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | dwSide, AFX_IDW_DOCKBAR_FLOAT);
}

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_wndDockBar.m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    CSize size = m_wndDockBar.CalcFixedLayout(FALSE, (m_wndDockBar.m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    CRect rect(0, 0, size.cx, size.cy);
    CalcBorders(&rect, GetStyle(), GetExStyle());
    SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndDockBar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

void CMiniDockFrameWnd::OnClose()
{
    // The bars are hidden, not destroyed: the user shows them again from the frame's menu.
    for (INT_PTR i = m_wndDockBar.m_arrBars.GetSize() - 1; i >= 0; i--) {
        CControlBar* pBar = (CControlBar*)m_wndDockBar.m_arrBars[i];
        CFrameWnd* pDockSite = pBar->m_pDockSite;
        if (pDockSite != NULL)
            pDockSite->ShowControlBar(pBar, FALSE, FALSE);
    }
}
