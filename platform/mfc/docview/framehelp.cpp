// Context help of a frame (Shift+F1): a loop of its own with the help cursor until the user points at a
// window; that window (or the nearest ancestor that knows) names the help through WM_HELPHITTEST.
#include "afxwinimpl_.h"

namespace {

HCURSOR HelpCursor()
{
    static HCURSOR s_hcurHelp = NULL;
    if (s_hcurHelp == NULL) {
        HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(AFX_IDC_CONTEXTHELP), RT_GROUP_CURSOR);
        s_hcurHelp = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_CONTEXTHELP));
        if (s_hcurHelp == NULL)
            s_hcurHelp = ::LoadCursor(NULL, IDC_HELP);
    }
    return s_hcurHelp;
}

BOOL IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// The screen point of a mouse message (from its own coordinates, not the queue's cursor position).
CPoint ScreenPointOf(const MSG& msg)
{
    CPoint point((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST && msg.hwnd != NULL)
        ::ClientToScreen(msg.hwnd, &point);
    return point;
}

// The innermost visible window of the tree under hWndTop at a screen point (the frame's own windows only:
// whatever another program shows above it is not asked).
HWND DeepestChildAt(HWND hWndTop, POINT ptScreen)
{
    HWND hWnd = hWndTop;
    for (;;) {
        POINT pt = ptScreen;
        ::ScreenToClient(hWnd, &pt);
        HWND hWndChild = ::ChildWindowFromPointEx(hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (hWndChild == NULL || hWndChild == hWnd)
            return hWnd;
        hWnd = hWndChild;
    }
}

} // namespace

BOOL CFrameWnd::CanEnterHelpMode()
{
    if (HelpCursor() == NULL)
        return FALSE;
    // Only where the context-help command is handled.
    AFX_CMDHANDLERINFO info = { NULL, NULL };
    CFrameWnd* pFrame = GetTopLevelFrame();
    return pFrame != NULL && pFrame->OnCmdMsg(ID_CONTEXT_HELP, CN_COMMAND, NULL, &info);
}

void CFrameWnd::ExitHelpMode()
{
    if (m_bHelpMode)
        PostMessage(WM_EXITHELPMODE);
}

void CFrameWnd::OnContextHelp()
{
    if (m_bHelpMode || !CanEnterHelpMode())
        return;
    m_bHelpMode = TRUE;
    UINT nMsgSave = (UINT)SendMessage(WM_SETMESSAGESTRING, AFX_IDS_HELPMODEMESSAGE);
    if (nMsgSave == 0)
        nMsgSave = AFX_IDS_IDLEMESSAGE;
    SetCapture();
    ::SetCursor(HelpCursor());

    DWORD dwContext = 0;
    LONG lIdleCount = 0;
    CWinApp* pApp = AfxGetApp();
    while (m_bHelpMode) {
        MSG msg;
        if (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (!ProcessHelpMsg(msg, &dwContext))
                break;
        } else if (pApp == NULL || !pApp->OnIdle(lIdleCount++)) {
            lIdleCount = 0;
            ::WaitMessage();
        }
    }
    m_bHelpMode = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SendMessage(WM_SETMESSAGESTRING, nMsgSave);
    if (dwContext == (DWORD)-1)
        SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
    else if (dwContext != 0)
        WinHelp(dwContext);
    PostMessage(WM_KICKIDLE);
}

DWORD CFrameWnd::MapClientArea(HWND hWndHit, POINT point)
{
    // The window clicked first, then its ancestors up to the frame, until one names the help.
    for (HWND hWnd = hWndHit; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CPoint ptClient = point;
        ::ScreenToClient(hWnd, &ptClient);
        DWORD dwContext = (DWORD)::SendMessage(hWnd, WM_HELPHITTEST, 0, MAKELPARAM(ptClient.x, ptClient.y));
        if (dwContext != 0)
            return dwContext;
        if (hWnd == m_hWnd)
            break;
    }
    return (DWORD)-1;
}

BOOL CFrameWnd::ProcessHelpMsg(MSG& msg, DWORD* pContext)
{
    *pContext = 0;
    if (msg.message == WM_EXITHELPMODE || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
        ::PeekMessage(&msg, NULL, msg.message, msg.message, PM_REMOVE);
        return FALSE;
    }
    if (IsMouseMessage(msg.message)) {
        ::PeekMessage(&msg, NULL, msg.message, msg.message, PM_REMOVE);
        ::SetCursor(HelpCursor());
        if (msg.message != WM_LBUTTONDOWN && msg.message != WM_NCLBUTTONDOWN)
            return TRUE;   // moves and other buttons only move the help cursor
        CPoint point = ScreenPointOf(msg);
        CRect rectFrame;
        GetWindowRect(&rectFrame);
        if (!rectFrame.PtInRect(point))
            return FALSE;   // a click elsewhere ends help mode
        HWND hWndHit = DeepestChildAt(m_hWnd, point);
        LRESULT nHit = ::SendMessage(hWndHit, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
        *pContext = nHit == HTCLIENT ? MapClientArea(hWndHit, point) : HID_BASE_NCAREAS + (DWORD)nHit;
        return FALSE;
    }
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        // Keys other than Escape do nothing in help mode.
        ::PeekMessage(&msg, NULL, msg.message, msg.message, PM_REMOVE);
        return TRUE;
    }
    // Everything else (painting, timers, posted work) goes on as usual.
    if (::PeekMessage(&msg, NULL, msg.message, msg.message, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            AfxPostQuitMessage((int)msg.wParam);
            return FALSE;
        }
        ::DispatchMessage(&msg);
    }
    return TRUE;
}
