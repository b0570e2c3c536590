// CMDIChildWnd: a document window created through the MDI client of its frame; it puts its menu on the
// frame while active, translates its accelerators for the frame and is destroyed through the client.
#include "afxwinimpl_.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd()
    : m_hMenuShared(NULL)
{
}

CMDIChildWnd::~CMDIChildWnd()
{
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == NULL)
        pParentWnd = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == NULL) {
        ASSERT(FALSE);   // a document window needs an MDI frame
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = lpszWindowName;

    CREATESTRUCT cs = {};
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT) {
        cs.cx = CW_USEDEFAULT;
        cs.cy = CW_USEDEFAULT;
    }
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    // The client makes the window hidden; it is shown and activated below, once it is complete.
    MDICREATESTRUCT mcs = {};
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    mcs.style = cs.style & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = (LPARAM)cs.lpCreateParams;
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    if (hWnd == NULL)
        return FALSE;

    if (cs.style & WS_VISIBLE) {
        ::BringWindowToTop(hWnd);
        if (cs.style & WS_MINIMIZE)
            ShowWindow(SW_SHOWMINIMIZED);
        else if (cs.style & WS_MAXIMIZE)
            ShowWindow(SW_SHOWMAXIMIZED);
        else
            ShowWindow(SW_SHOWNORMAL);
        pParentWnd->MDIActivate(this);
        ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    ASSERT(!(dwDefaultStyle & WS_POPUP));
    m_nIDHelp = nIDResource;
    // The document template's menu and accelerators serve all its windows.
    CMultiDocTemplate* pTemplate =
        pContext != NULL ? DYNAMIC_DOWNCAST(CMultiDocTemplate, pContext->m_pNewDocTemplate) : NULL;
    if (pTemplate != NULL) {
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    CString strFullString;
    CString strTitle;
    if (strFullString.LoadString(nIDResource))
        AfxExtractSubString(strTitle, strFullString, 0);

    VERIFY(AfxDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
    return Create(GetIconWndClass(dwDefaultStyle, nIDResource), strTitle, dwDefaultStyle | WS_CHILD, rectDefault,
                  DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd), pContext);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) {
        VERIFY(AfxDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
        cs.lpszClass = _afxWndFrameOrView;
    }
    cs.style |= WS_CHILD;
    // The window's text is the document's name alone; the frame shows the application's title.
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The creation context travels inside the MDI creation data.
    MDICREATESTRUCT* lpmcs = (MDICREATESTRUCT*)lpCreateStruct->lpCreateParams;
    CCreateContext* pContext = lpmcs != NULL ? (CCreateContext*)lpmcs->lParam : NULL;
    return OnCreateHelper(lpCreateStruct, pContext);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame()
{
    HWND hWndMDIClient = ::GetParent(m_hWnd);
    if (hWndMDIClient == NULL)
        return NULL;
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(::GetParent(hWndMDIClient)));
}

//////////////////////////////////////////////////////////////////////////////
// MDI operations

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::SetHandles(HMENU hMenu, HACCEL hAccel)
{
    m_hMenuShared = hMenu;
    m_hAccelTable = hAccel;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL)
        return CFrameWnd::DestroyWindow();
    // The frame's caption must not show this window's document while the next one is activated.
    HWND hWndFrame = pFrame->m_hWnd;
    LONG_PTR dwStyle = ::GetWindowLongPtr(hWndFrame, GWL_STYLE);
    ::SetWindowLongPtr(hWndFrame, GWL_STYLE, dwStyle & ~(LONG_PTR)FWS_ADDTOTITLE);
    MDIDestroy();   // this object is gone afterwards
    if (::IsWindow(hWndFrame)) {
        ::SetWindowLongPtr(hWndFrame, GWL_STYLE, dwStyle);
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, nMsg, wParam, lParam);
}

//////////////////////////////////////////////////////////////////////////////
// Activation, menus and titles

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL) {
        CFrameWnd::ActivateFrame(nCmdShow);
        return;
    }
    BOOL bVisibleThen = (GetStyle() & WS_VISIBLE) != 0;
    if (nCmdShow == -1) {
        // A new window takes the state of the one it replaces: maximized stays maximized.
        BOOL bMaximized = FALSE;
        pFrame->MDIGetActive(&bMaximized);
        DWORD dwStyle = GetStyle();
        if (bMaximized || (dwStyle & WS_MAXIMIZE))
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (dwStyle & WS_MINIMIZE)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
    if (nCmdShow != SW_HIDE && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWNA &&
        nCmdShow != SW_SHOWMINNOACTIVE && pFrame->MDIGetActive() != this)
        MDIActivate();
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    if (!bVisibleThen && (GetStyle() & WS_VISIBLE) && pFrame->MDIGetActive() == this) {
        OnUpdateFrameMenu(TRUE, this, NULL);
        // A frame without a menu has no bar to draw again (the call would recalculate its whole frame).
        if (::GetMenu(pFrame->m_hWnd) != NULL)
            pFrame->DrawMenuBar();
    }
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL)
        return;
    HMENU hMenu = NULL;
    if (bActive) {
        hMenu = hMenuAlt != NULL ? hMenuAlt : m_hMenuShared;
        if (hMenu == NULL)
            hMenu = pFrame->m_hMenuDefault;   // no menu of its own: the frame's
    } else if (pActivateWnd == NULL) {
        hMenu = pFrame->m_hMenuDefault;       // the last document window went inactive
    }
    if (hMenu != NULL) {
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDISETMENU, (WPARAM)hMenu, (LPARAM)pFrame->GetWindowMenuPopup(hMenu));
    } else {
        // Another document window takes over: only the window list changes.
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    }
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CView* pActiveView = GetActiveView();
    if (!bActivate && pActiveView != NULL)
        pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    if (pFrame != NULL && (bActivate || pActivateWnd == NULL)) {
        OnUpdateFrameMenu(bActivate, pActivateWnd, NULL);
        if (::GetMenu(pFrame->m_hWnd) != NULL)
            pFrame->DrawMenuBar();
        pFrame->OnUpdateFrameTitle(bActivate);
    }
    if (bActivate && pActiveView != NULL)
        pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
}

int CMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != NULL && pFrame->MDIGetActive() != this)
        MDIActivate();
    return nResult;
}

BOOL CMDIChildWnd::OnNcActivate(BOOL bActive)
{
    // The client decides a document window's look; the frame's stay-active rule is not for it.
    return CWnd::OnNcActivate(bActive);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    // The client notes the document's new state first (the default handling).
    CFrameWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MAXIMIZED && nType != SIZE_RESTORED)
        return;
    // The frame names a restored active document itself, the system a maximized one: the frame's title follows.
    // While one document takes over from another the client may not yet tell which is active and maximized, so
    // the title is settled again at idle time.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL)
        return;
    pFrame->DelayUpdateFrameTitle();
    if (pFrame->MDIGetActive() == this)
        pFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDocument != NULL) {
        // "Document" or, with several windows on it, "Document:2".
        CString strText = pDocument->GetTitle();
        if (m_nWindow > 0) {
            CString strNumber;
            strNumber.Format(_T(":%d"), m_nWindow);
            strText += strNumber;
        }
        CString strOld;
        GetWindowText(strOld);
        AfxSetWindowText(m_hWnd, strText);
        // The window menu's entry shows the new text too.
        if (strOld != strText)
            ::SendMessage(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
    }
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != NULL)
        pFrame->OnUpdateFrameTitle(bAddToTitle);
}

CWnd* CMDIChildWnd::GetMessageBar()
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != NULL ? pFrame->GetMessageBar() : CFrameWnd::GetMessageBar();
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // Not CFrameWnd's: the accelerators translate for the frame, which has the menu.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    HACCEL hAccel = GetDefaultAccelerator();
    return pFrame != NULL && hAccel != NULL && ::TranslateAccelerator(pFrame->m_hWnd, hAccel, pMsg);
}
