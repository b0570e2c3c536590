// CMiniFrameWnd: a popup frame with a tool-window caption, owned by another frame. With MFS_SYNCACTIVE its
// caption follows the owner's activation through WM_FLOATSTATUS instead of its own.
#include "afxwinimpl_.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_NCCREATE()
    ON_WM_NCACTIVATE()
    ON_WM_NCHITTEST()
    ON_WM_SYSCOMMAND()
    ON_WM_GETMINMAXINFO()
    ON_MESSAGE(WM_FLOATSTATUS, &CMiniFrameWnd::OnFloatStatus)
    ON_MESSAGE(WM_QUERYCENTERWND, &CMiniFrameWnd::OnQueryCenterWnd)
    ON_MESSAGE(WM_SETTEXT, &CMiniFrameWnd::OnSetText)
END_MESSAGE_MAP()

namespace {

// The styles the system draws from: the MFS_ bits become a sizing border and a tool-window caption.
void SystemStyles(DWORD& dwStyle, DWORD& dwExStyle)
{
    if (dwStyle & (MFS_THICKFRAME | MFS_4THICKFRAME))
        dwStyle |= WS_THICKFRAME;
    if (dwStyle & WS_CAPTION)
        dwExStyle |= WS_EX_TOOLWINDOW;
}

} // namespace

CMiniFrameWnd::CMiniFrameWnd()
    : m_bActive(FALSE)
{
}

CMiniFrameWnd::~CMiniFrameWnd()
{
}

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_strCaption = lpWindowName;
    m_strTitle = lpWindowName;
    // A popup's menu parameter is a menu handle: the id goes only to a child mini frame.
    UINT nIDChild = (dwStyle & WS_CHILD) ? nID : 0;
    return CWnd::CreateEx(dwExStyle, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                          (HMENU)(UINT_PTR)nIDChild, NULL);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    DWORD dwStyle = cs.style;
    DWORD dwExStyle = cs.dwExStyle;
    SystemStyles(dwStyle, dwExStyle);
    cs.style = dwStyle;
    cs.dwExStyle = dwExStyle;
    // No client edge: a mini frame holds bars and palettes, not a view (CFrameWnd's default is not wanted).
    return TRUE;
}

void PASCAL CMiniFrameWnd::CalcBorders(LPRECT lpClientRect, DWORD dwStyle, DWORD dwExStyle)
{
    SystemStyles(dwStyle, dwExStyle);
    dwStyle &= ~(MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU);
    ::AdjustWindowRectEx(lpClientRect, dwStyle, FALSE, dwExStyle);
}

BOOL CMiniFrameWnd::OnNcCreate(LPCREATESTRUCT lpcs)
{
    if (!CFrameWnd::OnNcCreate(lpcs))
        return FALSE;
    if (GetStyle() & MFS_SYNCACTIVE) {
        // Start with the owner's look: active when the owner is the foreground window, or when the foreground
        // window is the owner's last popup and keeps the owner active itself.
        CWnd* pOwner = GetTopLevelParent();
        HWND hWndForeground = ::GetForegroundWindow();
        BOOL bActive = FALSE;
        if (pOwner != NULL && pOwner != this && hWndForeground != NULL) {
            bActive = pOwner->m_hWnd == hWndForeground ||
                      (::GetLastActivePopup(pOwner->m_hWnd) == hWndForeground &&
                       ::SendMessage(hWndForeground, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0);
        }
        SendMessage(WM_FLOATSTATUS, bActive ? FS_ACTIVATE : FS_DEACTIVATE);
    }
    return TRUE;
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL bActive)
{
    if (GetStyle() & MFS_SYNCACTIVE) {
        if (m_nFlags & WF_KEEPMINIACTIVE)
            return FALSE;
        // Its own activation changes nothing: the owner's WM_FLOATSTATUS sets the look.
        bActive = m_bActive;
    } else {
        m_bActive = bActive;
    }
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
}

LRESULT CMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM)
{
    if (wParam & (FS_SHOW | FS_HIDE)) {
        SetWindowPos(NULL, 0, 0, 0, 0, ((wParam & FS_SHOW) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOZORDER |
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (wParam & (FS_ENABLE | FS_DISABLE))
        EnableWindow((wParam & FS_ENABLE) != 0);

    DWORD dwStyle = GetStyle();
    if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) && (dwStyle & MFS_SYNCACTIVE)) {
        // Without the style for the duration, WM_NCACTIVATE takes the new look.
        ::SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)(dwStyle & ~MFS_SYNCACTIVE));
        SendMessage(WM_NCACTIVATE, (wParam & FS_ACTIVATE) != 0);
        ::SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)dwStyle);
    }
    // FS_SYNCACTIVE asks whether activating this window keeps the owner looking active.
    return (dwStyle & MFS_SYNCACTIVE) && (wParam & FS_SYNCACTIVE);
}

LRESULT CMiniFrameWnd::OnNcHitTest(CPoint point)
{
    LRESULT nHit = CFrameWnd::OnNcHitTest(point);
    DWORD dwStyle = GetStyle();
    if (nHit == HTSYSMENU && (dwStyle & MFS_BLOCKSYSMENU))
        return HTCAPTION;
    BOOL bBorder = nHit == HTBORDER || (nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT);
    if (bBorder && (dwStyle & MFS_MOVEFRAME))
        return HTCAPTION;
    if (dwStyle & MFS_4THICKFRAME) {
        switch (nHit) {
        case HTTOPLEFT:
        case HTTOPRIGHT:
            return HTTOP;
        case HTBOTTOMLEFT:
        case HTBOTTOMRIGHT:
            return HTBOTTOM;
        }
    }
    return nHit;
}

void CMiniFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    UINT nCommand = nID & 0xFFF0;
    if (nCommand == SC_KEYMENU && lParam != ' ') {
        // Alt+letter belongs to the owner's menu bar.
        CWnd* pOwner = GetTopLevelParent();
        if (pOwner != NULL && pOwner != this) {
            pOwner->SendMessage(WM_SYSCOMMAND, nID, lParam);
            return;
        }
    }
    if ((GetStyle() & MFS_BLOCKSYSMENU) && (nCommand == SC_KEYMENU || nCommand == SC_MOUSEMENU))
        return;
    CFrameWnd::OnSysCommand(nID, lParam);
}

void CMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    CFrameWnd::OnGetMinMaxInfo(pMMI);
    // The frame may shrink to its borders and caption (the system's minimum is a full caption's width).
    CRect rect(0, 0, 0, 0);
    CalcBorders(&rect, GetStyle(), GetExStyle());
    pMMI->ptMinTrackSize.x = rect.Width();
    pMMI->ptMinTrackSize.y = rect.Height();
}

LRESULT CMiniFrameWnd::OnQueryCenterWnd(WPARAM wParam, LPARAM lParam)
{
    // Dialogs centre on the owner, not on the palette.
    HWND hWndOwner = ::GetParent(m_hWnd);
    if (hWndOwner == NULL)
        return 0;
    LRESULT lResult = ::SendMessage(hWndOwner, WM_QUERYCENTERWND, wParam, lParam);
    return lResult != 0 ? lResult : (LRESULT)hWndOwner;
}

LRESULT CMiniFrameWnd::OnSetText(WPARAM, LPARAM lParam)
{
    m_strCaption = (LPCTSTR)lParam;
    return Default();
}
