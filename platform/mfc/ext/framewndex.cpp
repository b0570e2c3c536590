// CFrameWndEx: a frame whose bars are laid out by its docking manager; its menu is shown by a menu bar,
// reached by the mouse, Alt+letter and F10.
#include "afxframewndex.h"
#include "afxmenubar.h"
#include "afxglobals.h"
#include "afxwinappex.h"
#include "afxpriv.h"

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

UINT AFX_WM_CREATETOOLBAR = ::RegisterWindowMessage(_T("AFX_WM_CREATETOOLBAR"));

BEGIN_MESSAGE_MAP(CFrameWndEx, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SYSCOMMAND()
    ON_WM_MENUSELECT()
    ON_WM_ACTIVATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_COMMAND_EX_RANGE(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, &CFrameWndEx::OnPaneCheck)
    ON_UPDATE_COMMAND_UI_RANGE(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, &CFrameWndEx::OnUpdatePaneMenu)
END_MESSAGE_MAP()

CFrameWndEx::CFrameWndEx()
    : m_pMenuBar(NULL), m_hMenuShownByBar(NULL), m_nMenuKeyDown(0), m_uiViewToolbarsMenuEntryID(0)
{
}

CFrameWndEx::~CFrameWndEx()
{
}

//////////////////////////////////////////////////////////////////////////////
// Creation

int CFrameWndEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_dockManager.Create(this);
    return CFrameWnd::OnCreate(lpCreateStruct);
}

BOOL CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The menu bar took the frame's menu while the frame was created; the frame still owns it.
    if (m_pMenuBar != NULL && m_hMenuDefault == NULL)
        m_hMenuDefault = m_pMenuBar->GetDefaultMenu();
    // The application's state is loaded once, with its first extended frame.
    CWinAppEx* pApp = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
    if (pApp != NULL && !pApp->IsStateLoaded())
        pApp->LoadState(this);
    return TRUE;
}

void CFrameWndEx::SetMenuBar(CMFCMenuBar* pMenuBar)
{
    m_pMenuBar = pMenuBar;
    if (pMenuBar == NULL)
        return;
    // The bar shows the menu from now on: the window's own menu line goes.
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (hMenu == NULL)
        hMenu = m_hMenuDefault;
    if (m_hMenuDefault == NULL)
        m_hMenuDefault = hMenu;
    pMenuBar->SetDefaultMenuResId(m_nIDHelp);
    pMenuBar->CreateFromMenu(hMenu, TRUE);
    m_hMenuShownByBar = hMenu;
    if (::GetMenu(m_hWnd) != NULL)
        ::SetMenu(m_hWnd, NULL);
    RecalcLayout();
}

void CFrameWndEx::OnDestroy()
{
    m_pMenuBar = NULL;
    CFrameWnd::OnDestroy();
}

CMFCToolBar* CFrameWndEx::GetUserToolBarByIndex(int iIndex) const
{
    POSITION pos = iIndex >= 0 ? m_listUserToolbars.FindIndex(iIndex) : NULL;
    return pos != NULL ? (CMFCToolBar*)m_listUserToolbars.GetAt(pos) : NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Docking and layout

BOOL CFrameWndEx::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDocking(dwDockStyle);
}

BOOL CFrameWndEx::EnableAutoHidePanes(DWORD dwDockStyle)
{
    return m_dockManager.EnableAutoHidePanes(dwDockStyle);
}

void CFrameWndEx::DockPane(CBasePane* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockPane(pBar, nDockBarID, lpRect);
}

BOOL CFrameWndEx::AddPane(CBasePane* pControlBar, BOOL bTail)
{
    return m_dockManager.AddPane(pControlBar, bTail);
}

void CFrameWndEx::RemovePaneFromDockManager(CBasePane* pControlBar)
{
    m_dockManager.RemovePaneFromDockManager(pControlBar);
}

void CFrameWndEx::EnablePaneMenu(BOOL bEnable, UINT uiCustomizeCmd, const CString& strCustomizeLabel,
                                 UINT uiViewToolbarsMenuEntryID, BOOL bContextMenuShowsToolbarsOnly, BOOL)
{
    m_dockManager.EnablePaneContextMenu(bEnable, uiCustomizeCmd, strCustomizeLabel, bContextMenuShowsToolbarsOnly);
    m_uiViewToolbarsMenuEntryID = uiViewToolbarsMenuEntryID;
}

void CFrameWndEx::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout || m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    // The panes take their rows; bars of the classic kind and the view share what is left.
    m_dockManager.AdjustDockingLayout();
    CRect rectRest;
    m_dockManager.GetClientAreaBounds(rectRest);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, rectRest);
    m_bInRecalcLayout = FALSE;
    (void)bNotify;
}

void CFrameWndEx::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    m_dockManager.SetPrintPreviewMode(bPreview);
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    // A base frame that gives the window its menu back after the preview: the menu bar shows it instead.
    if (!bPreview && m_pMenuBar != NULL && ::GetMenu(m_hWnd) != NULL) {
        ::SetMenu(m_hWnd, NULL);
        RecalcLayout();
    }
}

BOOL CFrameWndEx::OnPaneCheck(UINT nID)
{
    CBasePane* pPane = m_dockManager.FindPaneByID(nID);
    if (pPane == NULL)
        return FALSE;
    pPane->ShowPane(!pPane->IsVisible(), FALSE, FALSE);
    return TRUE;
}

void CFrameWndEx::OnUpdatePaneMenu(CCmdUI* pCmdUI)
{
    CBasePane* pPane = m_dockManager.FindPaneByID(pCmdUI->m_nID);
    if (pPane == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pPane->IsVisible());
}

//////////////////////////////////////////////////////////////////////////////
// Menu and keyboard

void CFrameWndEx::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // The base frame chooses the menu (the active document's or the frame's own) and sets it; with a menu
    // bar the bar takes it back from the window.
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (m_pMenuBar == NULL || hMenu == NULL)
        return;
    ::SetMenu(m_hWnd, NULL);
    if (hMenu != m_hMenuShownByBar) {
        m_pMenuBar->CreateFromMenu(hMenu, hMenu == m_hMenuDefault);
        m_hMenuShownByBar = hMenu;
    }
}

BOOL CFrameWndEx::PreTranslateMessage(MSG* pMsg)
{
    if (m_pMenuBar != NULL && m_pMenuBar->IsWindowVisible() && PreTranslateMenuBarKey(pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CFrameWndEx::PreTranslateMenuBarKey(const MSG* pMsg)
{
    UINT nKey = (UINT)pMsg->wParam;
    // F10 with Shift asks for a context menu, not the menu bar.
    BOOL bMenuKey = nKey == VK_MENU || (nKey == VK_F10 && ::GetKeyState(VK_SHIFT) >= 0);
    switch (pMsg->message) {
    case WM_SYSKEYDOWN:
        if (!bMenuKey) {
            m_nMenuKeyDown = 0;
            return FALSE;
        }
        // Held down, the key repeats: only its first press counts. Pressed while the bar is worked from the
        // keyboard, it leaves the bar.
        if (!(pMsg->lParam & 0x40000000)) {
            m_nMenuKeyDown = m_pMenuBar->IsKeyboardMode() ? 0 : nKey;
            m_pMenuBar->ExitKeyboardMode();
        }
        return TRUE;
    case WM_SYSKEYUP:
        if (!bMenuKey)
            return FALSE;
        // Alt or F10 let go with nothing else pressed in between works the bar from the keyboard.
        if (m_nMenuKeyDown == nKey)
            m_pMenuBar->EnterKeyboardMode();
        m_nMenuKeyDown = 0;
        return TRUE;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        m_nMenuKeyDown = 0;
        return FALSE;
    case WM_SYSCHAR:
        // Alt+letter opens the popup with that mnemonic; Alt+Space stays the system menu's.
        m_nMenuKeyDown = 0;
        return (HIWORD(pMsg->lParam) & KF_ALTDOWN) && nKey != VK_SPACE && m_pMenuBar->TranslateChar(nKey);
    }
    return FALSE;
}

void CFrameWndEx::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Alt alone, F10 or Alt+letter reaching the default window procedure: the menu bar answers instead of
    // the window's (absent) menu line. Alt+Space keeps the system menu.
    if ((nID & 0xFFF0) == SC_KEYMENU && lParam != VK_SPACE && m_pMenuBar != NULL && m_pMenuBar->IsWindowVisible()) {
        if (lParam == 0)
            m_pMenuBar->EnterKeyboardMode();
        else if (!m_pMenuBar->TranslateChar((UINT)lParam))
            ::MessageBeep(0);
        return;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}

void CFrameWndEx::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    CFrameWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
    if (m_pMenuBar != NULL)
        m_pMenuBar->OnPopupMenuSelect(nFlags, hSysMenu);
}

void CFrameWndEx::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (nState == WA_INACTIVE && m_pMenuBar != NULL)
        m_pMenuBar->ExitKeyboardMode();
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
}

void CFrameWndEx::OnSysColorChange()
{
    CFrameWnd::OnSysColorChange();
    afxGlobalData.UpdateSysColors();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CFrameWndEx::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CFrameWnd::OnSettingChange(uFlags, lpszSection);
    // The shared fonts come from the menu and status fonts; a remade font keeps its old handle alive to the end,
    // so the many other settings leave them as they are.
    const bool bFonts = uFlags == SPI_SETNONCLIENTMETRICS || uFlags == SPI_SETICONTITLELOGFONT ||
                        (uFlags == 0 && lpszSection != NULL && lstrcmpi(lpszSection, _T("WindowMetrics")) == 0);
    if (bFonts)
        afxGlobalData.UpdateFonts();
    RecalcLayout();
}
