// CFrameWnd: frames built from resources, their layout, the command route view -> document -> frame ->
// application, menu updates, the message bar and accelerators.
#include "afxwinimpl_.h"
#include "afxext.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ENABLE()
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_ENTERIDLE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_WM_SYSCOMMAND()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, &CFrameWnd::OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_COMMANDHELP, &CFrameWnd::OnCommandHelp)
    ON_MESSAGE(WM_HELPHITTEST, &CFrameWnd::OnHelpHitTest)
    ON_MESSAGE(WM_ACTIVATETOPLEVEL, &CFrameWnd::OnActivateTopLevel)
    ON_MESSAGE(WM_RECALCPARENT, &CFrameWnd::OnRecalcParent)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_KANA, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

//////////////////////////////////////////////////////////////////////////////
// The frame list of the process

void AFXAPI AfxAddFrameWnd(CFrameWnd* pFrame)
{
    AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
    pFrame->m_pNextFrameWnd = pModuleState->pFirstFrameWnd;
    pModuleState->pFirstFrameWnd = pFrame;
}

void AFXAPI AfxRemoveFrameWnd(CFrameWnd* pFrame)
{
    AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
    for (CFrameWnd** ppLink = &pModuleState->pFirstFrameWnd; *ppLink != NULL; ppLink = &(*ppLink)->m_pNextFrameWnd) {
        if (*ppLink == pFrame) {
            *ppLink = pFrame->m_pNextFrameWnd;
            break;
        }
    }
    pFrame->m_pNextFrameWnd = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Construction and creation

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE), m_nWindow(-1), m_bHelpMode(FALSE), m_pNotifyHook(NULL), m_lpfnCloseProc(NULL),
      m_rectBorder(0, 0, 0, 0), m_nIdleFlags(0),
      m_nIDHelp(0), m_nIDTracking(0), m_nIDLastMessage(0), m_pViewActive(NULL), m_hMenuDefault(NULL),
      m_hMenuAlt(NULL), m_hAccelTable(NULL), m_dwPromptContext(0), m_bInRecalcLayout(FALSE), m_cModalStack(0),
      m_phWndDisable(NULL), m_pNextFrameWnd(NULL), m_pFloatingFrameClass(NULL)
{
    AfxAddFrameWnd(this);
}

CFrameWnd::~CFrameWnd()
{
    AfxRemoveFrameWnd(this);
    delete[] m_phWndDisable;
    // The default menu is the frame's own; the window has already let go of it (OnDestroy).
    if (m_hMenuDefault != NULL && ::IsMenu(m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = NULL;
    // Accelerator tables loaded from resources need no freeing.
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL) {
        HINSTANCE hInst = AfxFindResourceHandle(lpszMenuName, RT_MENU);
        hMenu = ::LoadMenu(hInst, lpszMenuName);
        if (hMenu == NULL) {
            PostNcDestroy();   // the frame cleans itself up as after a failed creation
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName;

    int nWidth = rect.right - rect.left;
    int nHeight = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT) {
        nWidth = CW_USEDEFAULT;
        nHeight = CW_USEDEFAULT;
    }
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, nWidth, nHeight,
                  pParentWnd->GetSafeHwnd(), hMenu, (LPVOID)pContext)) {
        if (hMenu != NULL && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

LPCTSTR AFXAPI AfxRegisterFrameIconClass(UINT nIDResource)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON);
    HICON hIcon = ::LoadIcon(hInst, MAKEINTRESOURCE(nIDResource));
    if (hIcon == NULL)
        return NULL;
    // Same look as the frame class, with the frame's own icon.
    WNDCLASS wndcls;
    if (!::GetClassInfo(AfxGetInstanceHandle(), _afxWndFrameOrView, &wndcls))
        return NULL;
    return AfxRegisterWndClass(wndcls.style, wndcls.hCursor, wndcls.hbrBackground, hIcon);
}

LPCTSTR CFrameWnd::GetIconWndClass(DWORD, UINT nIDResource)
{
    return AfxRegisterFrameIconClass(nIDResource);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strFullString;
    if (strFullString.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strFullString, 0);   // the title is the first line

    VERIFY(AfxDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    CString strTitle = m_strTitle;
    if (!Create(lpszClass, strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0L,
                pContext))
        return FALSE;   // the frame has deleted itself

    m_hMenuDefault = ::GetMenu(m_hWnd);
    LoadAccelTable(MAKEINTRESOURCE(nIDResource));
    if (pContext == NULL)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName)
{
    if (m_hAccelTable != NULL)
        return FALSE;   // only one table per frame
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_ACCELERATOR);
    m_hAccelTable = ::LoadAccelerators(hInst, lpszResourceName);
    return m_hAccelTable != NULL;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) {
        VERIFY(AfxDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
        cs.lpszClass = _afxWndFrameOrView;
    }
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    return OnCreateHelper(lpcs, pContext);
}

BOOL CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // The message bar starts with the idle message.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != NULL && pContext->m_pNewViewClass != NULL) {
        if (CreateView(pContext, AFX_IDW_PANE_FIRST) == NULL)
            return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == NULL || pContext->m_pNewViewClass == NULL)
        return NULL;
    CWnd* pView = (CWnd*)pContext->m_pNewViewClass->CreateObject();
    if (pView == NULL)
        return NULL;
    if (!pView->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pView;
        return NULL;
    }
    // A failed view deletes itself through PostNcDestroy.
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return NULL;
    // The view draws its own sunken edge; the frame's goes.
    if (pView->GetExStyle() & WS_EX_CLIENTEDGE)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return pView;
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

//////////////////////////////////////////////////////////////////////////////
// Views and documents

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != NULL ? pView->GetDocument() : NULL;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // No active view while the old one is told it lost the activation.
    m_pViewActive = NULL;
    if (pViewOld != NULL)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = NULL;
    if (GetActiveView() == NULL) {
        CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            pView = (CView*)pWnd;
            SetActiveView(pView, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView != NULL)
            pView->OnActivateFrame(WA_INACTIVE, this);
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;   // the start-up show state applies once
            pApp->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (pView != NULL)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != NULL)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    BringToTop(nCmdShow);
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringToTop(nCmdShow);
    }
}

void CFrameWnd::BringToTop(int nCmdShow)
{
    if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE &&
        nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE) {
        CWnd* pLastActive = GetLastActivePopup();
        BringWindowToTop();
        if (pLastActive != NULL && pLastActive != this)
            pLastActive->BringWindowToTop();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Titles and menus

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && pDocument != NULL)
        UpdateFrameTitleForDocument(pDocument->GetTitle());
    else
        UpdateFrameTitleForDocument(NULL);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strWindowText;
    CString strNumber;
    if (m_nWindow > 0)
        strNumber.Format(_T(":%d"), m_nWindow);
    if (GetStyle() & FWS_PREFIXTITLE) {
        // "Document - Application"
        if (lpszDocName != NULL) {
            strWindowText += lpszDocName;
            strWindowText += strNumber;
            strWindowText += _T(" - ");
        }
        strWindowText += m_strTitle;
    } else {
        // "Application - Document"
        strWindowText += m_strTitle;
        if (lpszDocName != NULL) {
            strWindowText += _T(" - ");
            strWindowText += lpszDocName;
            strWindowText += strNumber;
        }
    }
    AfxSetWindowText(m_hWnd, strWindowText);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (hMenuAlt == NULL) {
        // The active document's template may have a menu of its own.
        CDocument* pDoc = GetActiveDocument();
        if (pDoc != NULL && pDoc->GetDocTemplate() != NULL)
            hMenuAlt = pDoc->GetDocTemplate()->m_hMenuShared;
    }
    if (hMenuAlt == NULL)
        hMenuAlt = m_hMenuDefault;
    if (hMenuAlt != NULL && ::GetMenu(m_hWnd) != hMenuAlt)
        ::SetMenu(m_hWnd, hMenuAlt);
}

void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt)
{
    m_hMenuAlt = hMenuAlt;
    m_nIdleFlags |= idleMenu;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    AfxCancelModes(m_hWnd);
    if (bSysMenu || pMenu == NULL)
        return;

    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();

    // The menu bar that holds this popup, when it is one of the frame's own.
    AFX_WIN_THREAD_STATE* pThreadState = AfxGetWinThreadState();
    HMENU hParentMenu;
    if (pThreadState->hTrackingMenu == pMenu->m_hMenu) {
        state.m_pParentMenu = pMenu;
    } else if ((hParentMenu = ::GetMenu(m_hWnd)) != NULL) {
        int nCount = ::GetMenuItemCount(hParentMenu);
        for (int nIndex = 0; nIndex < nCount; nIndex++) {
            if (::GetSubMenu(hParentMenu, nIndex) == pMenu->m_hMenu) {
                state.m_pParentMenu = CMenu::FromHandle(hParentMenu);
                break;
            }
        }
    }

    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = ::GetMenuItemID(pMenu->m_hMenu, (int)state.m_nIndex);
        if (state.m_nID == 0)
            continue;   // separator
        if (state.m_nID == (UINT)-1) {
            // A popup: it takes the state of its first item, and is never disabled for lack of a handler.
            state.m_pSubMenu = pMenu->GetSubMenu((int)state.m_nIndex);
            if (state.m_pSubMenu == NULL ||
                (state.m_nID = ::GetMenuItemID(state.m_pSubMenu->m_hMenu, 0)) == 0 || state.m_nID == (UINT)-1)
                continue;
            state.DoUpdate(this, TRUE);
        } else {
            state.m_pSubMenu = NULL;
            // System commands (0xF000 and up) have their own handling and are never disabled here.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have added or removed items: keep the index on the same item.
        UINT nCount = pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && ::GetMenuItemID(pMenu->m_hMenu, (int)state.m_nIndex) == state.m_nID)
                state.m_nIndex++;
        }
        state.m_nIndexMax = nCount;
    }
}

//////////////////////////////////////////////////////////////////////////////
// The message bar

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // The prompt is the first line of the string resource with the command's id.
    CString strFull;
    rMessage.Empty();
    if (strFull.LoadString(nID))
        AfxExtractSubString(rMessage, strFull, 0);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, (WPARAM)nID);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nIDLast = m_nIDLastMessage;
    m_nFlags &= ~WF_NOPOPMSG;

    CWnd* pMessageBar = GetMessageBar();
    if (pMessageBar != NULL) {
        CString strMessage;
        LPCTSTR lpsz = NULL;
        if (lParam != 0) {
            lpsz = (LPCTSTR)lParam;   // a text of the caller's
        } else if (wParam != 0) {
            GetMessageString((UINT)wParam, strMessage);
            lpsz = strMessage;
        }
        pMessageBar->SetWindowText(lpsz != NULL ? lpsz : _T(""));

        // The bar may belong to another frame (a parent frame's status bar).
        CFrameWnd* pFrameWnd = pMessageBar->GetParentFrame();
        if (pFrameWnd != NULL && pFrameWnd != this) {
            pFrameWnd->m_nIDLastMessage = (UINT)wParam;
            pFrameWnd->m_nIDTracking = (UINT)wParam;
        }
    }
    m_nIDLastMessage = (UINT)wParam;
    m_nIDTracking = (UINT)wParam;
    return nIDLast;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    if (m_nFlags & WF_NOPOPMSG)
        return 0;
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    CFrameWnd* pFrameWnd = GetTopLevelFrame();
    if (pFrameWnd == NULL)
        pFrameWnd = this;
    if (nFlags == 0xFFFF) {
        // The menu closed: back to the idle message at once.
        m_nFlags &= ~WF_NOPOPMSG;
        m_nIDTracking = pFrameWnd->m_bHelpMode ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, (WPARAM)m_nIDTracking);
        if (CWnd* pWnd = GetMessageBar())
            pWnd->UpdateWindow();
    } else {
        if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)))
            m_nIDTracking = 0;   // nothing to show
        else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
            m_nIDTracking = ID_COMMAND_FROM_SC(nItemID);
        else if (nItemID >= AFX_IDM_FIRST_MDICHILD)
            m_nIDTracking = AFX_IDS_MDICHILD;
        else
            m_nIDTracking = nItemID;
        pFrameWnd->m_nFlags |= WF_NOPOPMSG;
    }
    // The new prompt shows at idle time; a frame inside another window's loop needs the loop woken.
    if (m_nIDTracking != m_nIDLastMessage && GetParent() != NULL)
        PostMessage(WM_KICKIDLE);
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    CWnd::OnEnterIdle(nWhy, pWho);
    // While a menu is open the application's loop does not run: show the tracked prompt from here.
    if (nWhy != MSGF_MENU || m_nIDTracking == m_nIDLastMessage)
        return;
    SetMessageText(m_nIDTracking);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_nIdleFlags & idleMenu) {
        m_nIdleFlags &= ~idleMenu;
        OnUpdateFrameMenu(m_hMenuAlt);
    }
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout) {
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
        UpdateWindow();
    }
    if (m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
    m_nIdleFlags = 0;
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    if (m_nIdleFlags & idleNotify)
        bNotify = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    (void)bNotify;
    // Bars take their share (WM_SIZEPARENT); the pane AFX_IDW_PANE_FIRST gets the rest.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

BOOL CFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    CRect border;
    CRect request;
    switch (nBorderCmd) {
    case borderGet:
        // The space the bars leave.
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, lpRectBorder);
        break;
    case borderRequest:
        return TRUE;
    case borderSet:
        if (lpRectBorder == NULL) {
            if (!m_rectBorder.IsRectNull()) {
                m_rectBorder.SetRectEmpty();
                RecalcLayout();
            }
        } else if (!::EqualRect(m_rectBorder, lpRectBorder)) {
            m_rectBorder.CopyRect(lpRectBorder);
            RecalcLayout();
        }
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    // The standard bars (the first 32 ids) take the visibility the state asks for; the state keeps what
    // they had, for the way back.
    DWORD dwOldStates = 0;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos != NULL) {
        CControlBar* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        UINT nID = (UINT)pBar->GetDlgCtrlID();
        if (nID < AFX_IDW_CONTROLBAR_FIRST || nID > AFX_IDW_CONTROLBAR_FIRST + 31)
            continue;
        DWORD dwMask = AFX_CONTROLBAR_MASK(nID);
        if (pBar->IsVisible())
            dwOldStates |= dwMask;
        if (!pBar->IsDockBar() || nID != AFX_IDW_DOCKBAR_FLOAT)
            ShowControlBar(pBar, (pState->dwStates & dwMask) != 0, TRUE);
    }
    pState->dwStates = dwOldStates;
    // A child frame (an MDI document window) has no menu: its menu handle is its id.
    BOOL bHasMenu = !(GetStyle() & WS_CHILD);
    if (bPreview) {
        m_lpfnCloseProc = pState->lpfnCloseProc;
        ShowOwnedWindows(FALSE);
        ::ShowWindow(::GetDlgItem(m_hWnd, (int)pState->nIDMainPane), SW_HIDE);
        pState->hMenu = bHasMenu ? ::GetMenu(m_hWnd) : NULL;
        if (pState->hMenu != NULL) {
            Invalidate();
            ::SetMenu(m_hWnd, NULL);
            m_nIdleFlags &= ~idleMenu;
        }
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = NULL;
        LoadAccelTable(MAKEINTRESOURCE(AFX_IDR_PREVIEW_ACCEL));
        // The preview view takes the main pane's id; the main pane waits under another.
        HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
        if (hWndPane != NULL)
            ::SetWindowLongPtr(hWndPane, GWLP_ID, AFX_IDW_PANE_SAVE);
        return;
    }
    m_lpfnCloseProc = NULL;
    HWND hWndSaved = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE);
    if (hWndSaved != NULL) {
        HWND hWndPreview = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
        if (hWndPreview != NULL)
            ::SetWindowLongPtr(hWndPreview, GWLP_ID, AFX_IDW_PANE_SAVE);
        ::SetWindowLongPtr(hWndSaved, GWLP_ID, AFX_IDW_PANE_FIRST);
    }
    if (pState->hMenu != NULL) {
        Invalidate();
        ::SetMenu(m_hWnd, pState->hMenu);
    }
    RecalcLayout();
    if (pState->nIDMainPane != 0)
        ::ShowWindow(::GetDlgItem(m_hWnd, (int)pState->nIDMainPane), SW_SHOW);
    m_hAccelTable = pState->hAccelTable;
    ShowOwnedWindows(TRUE);
}

LRESULT CFrameWnd::OnRecalcParent(WPARAM, LPARAM)
{
    RecalcLayout();
    return 0;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // With a view filling the client area, erasing the frame only makes it flicker.
    if (m_pViewActive != NULL)
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

//////////////////////////////////////////////////////////////////////////////
// Activation and focus

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The active view takes the focus the frame gets.
    if (m_pViewActive != NULL && m_pViewActive->m_hWnd != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

namespace {

// Whether hWnd is owned by hWndOwner, directly or through other owned windows.
BOOL IsOwnedBy(HWND hWnd, HWND hWndOwner)
{
    for (HWND hWndT = ::GetWindow(hWnd, GW_OWNER); hWndT != NULL; hWndT = ::GetWindow(hWndT, GW_OWNER)) {
        if (hWndT == hWndOwner)
            return TRUE;
    }
    return FALSE;
}

// The top-level frame looks active while it, or a window of its own that keeps it active (a mini frame
// with MFS_SYNCACTIVE), is the active window; its floating windows follow its look.
void SyncTopLevelActivation(CFrameWnd* pFrame, CWnd* pWndActive)
{
    CFrameWnd* pTopLevel = pFrame->GetTopLevelFrame();
    if (pTopLevel == NULL)
        return;
    BOOL bStayActive = FALSE;
    if (pWndActive != NULL) {
        bStayActive = pWndActive->m_hWnd == pTopLevel->m_hWnd ||
                      (pWndActive->GetTopLevelFrame() == pTopLevel &&
                       pWndActive->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE) != 0);
    }
    BOOL bWasStayActive = (pTopLevel->m_nFlags & WF_STAYACTIVE) != 0;
    if (bStayActive)
        pTopLevel->m_nFlags |= WF_STAYACTIVE;
    else
        pTopLevel->m_nFlags &= ~WF_STAYACTIVE;
    // The top-level frame has already drawn its caption for the change of the active window; redraw it when
    // the activation stays in its family or leaves it.
    if (bStayActive != bWasStayActive && pWndActive != pTopLevel)
        pTopLevel->SendMessage(WM_NCACTIVATE, bStayActive);
    pTopLevel->NotifyFloatingWindows(bStayActive ? FS_ACTIVATE : FS_DEACTIVATE);
}

} // namespace

void CFrameWnd::NotifyFloatingWindows(DWORD dwFlags)
{
    // A disabled frame does not look active, and neither do its floating windows.
    if ((dwFlags & FS_ACTIVATE) && !IsWindowEnabled())
        dwFlags = (dwFlags & ~FS_ACTIVATE) | FS_DEACTIVATE;
    for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != m_hWnd && IsOwnedBy(hWnd, m_hWnd))
            ::SendMessage(hWnd, WM_FLOATSTATUS, dwFlags, 0);
    }
}

void CFrameWnd::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    NotifyFloatingWindows(bEnable ? FS_ENABLE : FS_DISABLE);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (!(GetStyle() & WS_CHILD))
        SyncTopLevelActivation(this, nState == WA_INACTIVE ? pWndOther : this);
    CView* pActiveView = GetActiveView();
    if (nState != WA_INACTIVE && !bMinimized && pActiveView != NULL)
        pActiveView->OnActivateFrame(nState, this);
}

BOOL CFrameWnd::OnNcActivate(BOOL bActive)
{
    // A frame that should look active stays drawn active, unless a modal window has disabled it.
    if (m_nFlags & WF_STAYACTIVE)
        bActive = TRUE;
    if (!IsWindowEnabled())
        bActive = FALSE;
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
}

LRESULT CFrameWnd::OnActivateTopLevel(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) == WA_INACTIVE)
        CWnd::CancelToolTips(TRUE);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Commands

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view first (it passes on to its document), then the frame, then the application.
    CView* pView = GetActiveView();
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND hWndCtrl = (HWND)lParam;
    UINT nID = LOWORD(wParam);
    CFrameWnd* pFrameWnd = GetTopLevelFrame();
    if (pFrameWnd != NULL && pFrameWnd->m_bHelpMode && hWndCtrl == NULL && nID != ID_HELP &&
        nID != ID_DEFAULT_HELP && nID != ID_CONTEXT_HELP) {
        // In help mode a command shows its help instead of running.
        if (!SendMessage(WM_COMMANDHELP, 0, HID_BASE_COMMAND + nID))
            SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        // The frame's accelerators (or its document template's) turn keystrokes into commands.
        HACCEL hAccel = GetDefaultAccelerator();
        return hAccel != NULL && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    HACCEL hAccelTable = m_hAccelTable;
    if (hAccelTable == NULL) {
        CDocument* pDoc = GetActiveDocument();
        if (pDoc != NULL && pDoc->GetDocTemplate() != NULL)
            hAccelTable = pDoc->GetDocTemplate()->m_hAccelTable;
    }
    return hAccelTable;
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The tip is the second line of the command's prompt string.
    UINT_PTR nID = pNMHDR->idFrom;
    BOOL bIsHwnd = FALSE;
    if (pNMHDR->code == TTN_NEEDTEXTW)
        bIsHwnd = (((TOOLTIPTEXTW*)pNMHDR)->uFlags & TTF_IDISHWND) != 0;
    else
        bIsHwnd = (((TOOLTIPTEXTA*)pNMHDR)->uFlags & TTF_IDISHWND) != 0;
    if (bIsHwnd)
        nID = (UINT_PTR)::GetDlgCtrlID((HWND)nID);
    if (nID == 0)
        return FALSE;

    CString strTipText;
    CString strFull;
    if (nID < 0x10000 && strFull.LoadString((UINT)nID) && !AfxExtractSubString(strTipText, strFull, 1, '\n'))
        strTipText.Empty();

    if (pNMHDR->code == TTN_NEEDTEXTW) {
        TOOLTIPTEXTW* pTTT = (TOOLTIPTEXTW*)pNMHDR;
        lstrcpynW(pTTT->szText, strTipText, _countof(pTTT->szText));
    } else {
        TOOLTIPTEXTA* pTTT = (TOOLTIPTEXTA*)pNMHDR;
        CStringA strA(strTipText);
        lstrcpynA(pTTT->szText, strA, _countof(pTTT->szText));
    }
    if (pResult != NULL)
        *pResult = 0;
    // The tooltip stays in front of other top-most windows.
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CWnd* pBar = GetDescendantWindow((int)pCmdUI->m_nID, TRUE);
    if (pBar == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CWnd* pBar = GetDescendantWindow((int)nID, TRUE);
    if (pBar == NULL)
        return FALSE;
    pBar->ShowWindow((pBar->GetStyle() & WS_VISIBLE) ? SW_HIDE : SW_SHOWNA);
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    UINT nVK;
    switch (pCmdUI->m_nID) {
    case ID_INDICATOR_CAPS:
        nVK = VK_CAPITAL;
        break;
    case ID_INDICATOR_NUM:
        nVK = VK_NUMLOCK;
        break;
    case ID_INDICATOR_SCRL:
        nVK = VK_SCROLL;
        break;
    case ID_INDICATOR_KANA:
        nVK = VK_KANA;
        break;
    default:
        return;
    }
    pCmdUI->Enable(::GetKeyState((int)nVK) & 1);
}

void CFrameWnd::OnHelp()
{
}

void CFrameWnd::OnUpdateContextHelp(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bHelpMode);
}

LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM)
{
    return FALSE;   // no help engine: not handled
}

LRESULT CFrameWnd::OnHelpHitTest(WPARAM, LPARAM)
{
    if (m_nIDHelp != 0)
        return HID_BASE_RESOURCE + m_nIDHelp;
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Closing

void CFrameWnd::OnClose()
{
    // In print preview, closing the frame closes the preview.
    if (m_lpfnCloseProc != NULL) {
        (*m_lpfnCloseProc)(this);
        return;
    }
    // Only the active document is asked.
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != NULL && !pDocument->CanCloseFrame(this))
        return;

    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        if (pDocument == NULL && !pApp->SaveAllModified())
            return;
        pApp->HideApplication();
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may already have destroyed this window.
        if (pApp->m_pMainWnd == NULL) {
            AfxPostQuitMessage(0);
            return;
        }
    }

    // The last frame of a document closes the document (which destroys its frames).
    if (pDocument != NULL && pDocument->m_bAutoDelete) {
        BOOL bOtherFrame = FALSE;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos != NULL) {
            CView* pView = pDocument->GetNextView(pos);
            if (pView->GetParentFrame() != this) {
                bOtherFrame = TRUE;
                break;
            }
        }
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // The default menu is destroyed with the frame object, not with the window.
    if (m_hMenuDefault != NULL && ::GetMenu(m_hWnd) == m_hMenuDefault)
        ::SetMenu(m_hWnd, NULL);
    CWnd::OnDestroy();
}

BOOL CFrameWnd::OnQueryEndSession()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this)
        return pApp->SaveAllModified();
    return TRUE;
}

void CFrameWnd::OnEndSession(BOOL bEnding)
{
    if (!bEnding)
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        pApp->CloseAllDocuments(TRUE);
        pApp->ExitInstance();
    }
}

void CFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    CWnd::OnSysCommand(nID, lParam);
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    SetActiveWindow();
    UINT nFiles = ::DragQueryFile(hDropInfo, (UINT)-1, NULL, 0);
    CWinApp* pApp = AfxGetApp();
    for (UINT iFile = 0; pApp != NULL && iFile < nFiles; iFile++) {
        TCHAR szFileName[MAX_PATH];
        if (::DragQueryFile(hDropInfo, iFile, szFileName, MAX_PATH))
            pApp->OpenDocumentFile(szFileName);
    }
    ::DragFinish(hDropInfo);
}

//////////////////////////////////////////////////////////////////////////////
// Modal state: the frame and its owned windows are disabled while a modal window runs

void CFrameWnd::BeginModalState()
{
    if (m_cModalStack++ > 0)
        return;
    // Disable the frame and every enabled top-level window it owns; remember them.
    CPtrArray arrDisable;
    HWND hWndTop = m_hWnd;
    for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != hWndTop && ::IsWindowEnabled(hWnd) && ::GetWindow(hWnd, GW_OWNER) == hWndTop &&
            CWnd::FromHandlePermanent(hWnd) != NULL) {
            ::EnableWindow(hWnd, FALSE);
            arrDisable.Add(hWnd);
        }
    }
    delete[] m_phWndDisable;
    m_phWndDisable = new HWND[arrDisable.GetSize() + 1];
    for (INT_PTR i = 0; i < arrDisable.GetSize(); i++)
        m_phWndDisable[i] = (HWND)arrDisable[i];
    m_phWndDisable[arrDisable.GetSize()] = NULL;
    ::EnableWindow(m_hWnd, FALSE);
}

void CFrameWnd::EndModalState()
{
    if (m_cModalStack == 0 || --m_cModalStack > 0)
        return;
    if (m_phWndDisable != NULL) {
        for (HWND* ph = m_phWndDisable; *ph != NULL; ++ph) {
            if (::IsWindow(*ph))
                ::EnableWindow(*ph, TRUE);
        }
        delete[] m_phWndDisable;
        m_phWndDisable = NULL;
    }
    ::EnableWindow(m_hWnd, TRUE);
}

void CFrameWnd::ShowOwnedWindows(BOOL bShow)
{
    for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (::GetWindow(hWnd, GW_OWNER) != m_hWnd)
            continue;
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd == NULL)
            continue;
        if (bShow && (pWnd->m_nFlags & WF_TEMPHIDE)) {
            pWnd->m_nFlags &= ~WF_TEMPHIDE;
            ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
        } else if (!bShow && ::IsWindowVisible(hWnd)) {
            pWnd->m_nFlags |= WF_TEMPHIDE;
            ::ShowWindow(hWnd, SW_HIDE);
        }
    }
}
