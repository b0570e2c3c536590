#include "MainFrame.h"

#include "AppServices.h"
#include "AppSettings.h"
#include "CorvaneLeftTreeView.h"
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "DialogOptions.h"
#include "FileManager.h"
#include "PellamUIXVisualManager2007.h"
#include "ProcessState.h"
#include "ProductInfo.h"
#include "UIXGlobalData.h"
#include "resource.h"

#include <afxpriv.h>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWndEx)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWndEx)
    ON_WM_CREATE()
    ON_REGISTERED_MESSAGE(AFX_WM_CREATETOOLBAR, OnToolbarCreateNew)
    ON_COMMAND_RANGE(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, OnApplicationLook)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, OnUpdateApplicationLook)
    ON_COMMAND(ID_SELECT_DATABASE, OnSelectDatabase)
    ON_UPDATE_COMMAND_UI(ID_SELECT_DATABASE, UpdateOpenSaveUI)
    ON_COMMAND(ID_SAVE_OBJECTS, OnSaveObjects)
    ON_UPDATE_COMMAND_UI(ID_SAVE_OBJECTS, UpdateOpenSaveUI)
    ON_COMMAND(ID_SHOW_HELP, OnShowHelp)
    ON_COMMAND(ID_VISIT_HOMEPAGE, OnVisitHomepage)
    ON_COMMAND(ID_TOOLS_OPTIONS, OnToolsOptions)
    ON_WM_CLOSE()
    ON_WM_HELPINFO()
    ON_WM_SYSCOMMAND()
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(UWM_SHOW_TREE_OBJECT, OnShowTreeObject)
    ON_MESSAGE(UWM_SHOW_TREE_OBJECT_ALT, OnShowTreeObject)
    ON_MESSAGE(UWM_ABORT_PROCESS, OnAbortProcess)
    ON_MESSAGE(UWM_GET_TEMP_FOLDER, OnGetTempFolder)
    ON_MESSAGE(UWM_OPEN_HELP, OnOpenHelp)
    ON_MESSAGE(UWM_PROGRESS_RANGE, OnProgressRange)
    ON_MESSAGE(UWM_PROGRESS_STEP, OnProgressStep)
    ON_MESSAGE(UWM_NEXT_RECORDS, OnNextRecords)
    ON_MESSAGE(UWM_PREVIOUS_RECORDS, OnPreviousRecords)
    ON_MESSAGE(UWM_REFRESH_RECORDS, OnRefreshRecords)
    ON_MESSAGE(UWM_CONNECT_TARGET, OnConnectTarget)
    ON_MESSAGE(UWM_OPEN_DATABASE, OnOpenDatabaseMessage)
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
// WS_CHILD, WS_VISIBLE, top, tooltips, fly-by and dynamic size.
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
const DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM;
const CSize kToolBarButtonSize(22, 22);
const CSize kToolBarImageSize(16, 16);
// The spool folder of the Advanced scan, below the temporary root.
const TCHAR kSqlFileFolder[] = _T("SQLFile\\");

} // namespace

CMainFrame::CMainFrame()
    : m_pProgressDialog(new CDlgProgress), m_pListFillDialog(new CDlgListFillProgress), m_bAbort(0),
      m_pEngine(NULL), m_bAllPagesCorrupted(1), m_pTempCleanDialog(new CDlgTempClean),
      // Owned by the frame itself, not by the window last active over it (a hidden progress window): the frame
      // is then disabled while the dialog runs.
      m_dlgSavingMode(this), m_bWithoutIdentity(0),
      m_nLargestInlineMiB(static_cast<UINT>(kDefaultLargestInlineValue >> 20)),
      m_nAppLook((UINT)ReadWorkspaceInt(kApplicationLookEntry, kDefaultApplicationLook)), m_bLastOpenFailed(false),
      m_dwLastPump(0)
{
    g_processState.bBusy = 0;
}

CMainFrame::~CMainFrame()
{
    for (CDialog* pDialog : {static_cast<CDialog*>(m_pProgressDialog), static_cast<CDialog*>(m_pListFillDialog),
                             static_cast<CDialog*>(m_pTempCleanDialog)}) {
        if (pDialog->GetSafeHwnd() != NULL)
            pDialog->EndDialog(1);
        delete pDialog;
    }
    ReplaceEngine(NULL);
    if (g_frameBars.pToolBar == &m_wndToolBar)
        g_frameBars = ST_FrameBars();
}

// ---- Engine and state -------------------------------------------------------------------------------------

void CMainFrame::ReplaceEngine(CCorvaneSQLParser* pEngine)
{
    m_pExporter.reset();
    delete m_pEngine;
    m_pEngine = pEngine;
    if (m_pEngine != NULL)
        m_pExporter.reset(new CCorvaneExporter(*m_pEngine));
}

void CMainFrame::SetTempRoot(const CString& strRoot)
{
    m_strTempRoot = strRoot;
    CFileManager::SetTempRoot(strRoot);
}

CCorvaneLeftTreeView* CMainFrame::GetTreeView() const
{
    if (m_wndSplitter.GetSafeHwnd() == NULL)
        return NULL;
    return DYNAMIC_DOWNCAST(CCorvaneLeftTreeView, m_wndSplitter.GetPane(0, 0));
}

CCorvaneRightListView* CMainFrame::GetListView() const
{
    if (m_wndSplitter.GetSafeHwnd() == NULL)
        return NULL;
    return DYNAMIC_DOWNCAST(CCorvaneRightListView, m_wndSplitter.GetPane(0, 1));
}

CTreeCtrl* CMainFrame::GetTreeCtrl() const
{
    CCorvaneLeftTreeView* pView = GetTreeView();
    return pView != NULL ? reinterpret_cast<CTreeCtrl*>(pView->SendMessage(UWM_GET_TREE_CTRL)) : NULL;
}

CListCtrl* CMainFrame::GetListCtrl() const
{
    CCorvaneRightListView* pView = GetListView();
    return pView != NULL ? reinterpret_cast<CListCtrl*>(pView->SendMessage(UWM_GET_LIST_CTRL)) : NULL;
}

CEdit* CMainFrame::GetScriptEdit() const
{
    CCorvaneRightListView* pView = GetListView();
    return pView != NULL ? reinterpret_cast<CEdit*>(pView->SendMessage(UWM_GET_SCRIPT_EDIT)) : NULL;
}

void CMainFrame::SendToListView(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (CCorvaneRightListView* pView = GetListView())
        pView->SendMessage(nMessage, wParam, lParam);
}

CMainFrame::CWorkScope::CWorkScope(CMainFrame& frame, BYTE ST_ProcessState::*pKind) : m_frame(frame), m_pKind(pKind)
{
    g_processState.bBusy = 1;
    if (m_pKind != nullptr)
        g_processState.*m_pKind = 1;
    m_frame.m_bAbort = 0;
    if (CTreeCtrl* pTree = m_frame.GetTreeCtrl())
        pTree->EnableWindow(FALSE);
}

CMainFrame::CWorkScope::~CWorkScope()
{
    if (CTreeCtrl* pTree = m_frame.GetTreeCtrl())
        pTree->EnableWindow(TRUE);
    if (CListCtrl* pList = m_frame.GetListCtrl())
        pList->EnableWindow(TRUE);
    if (m_pKind != nullptr)
        g_processState.*m_pKind = 0;
    g_processState.bBusy = 0;
}

void CMainFrame::ResetRecordLabels()
{
    SendToListView(UWM_UPDATE_RECORD_COUNT, 1, 0);
    SendToListView(UWM_SET_PAGE_BUTTONS, 0, 0);
    SendToListView(UWM_ENABLE_STOP, 0, 0);
}

void CMainFrame::ClearRecordList(CListCtrl* pList)
{
    if (pList == NULL || pList->GetSafeHwnd() == NULL)
        return;
    pList->DeleteAllItems();
    CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
    for (int nColumns = pHeader != NULL ? pHeader->GetItemCount() : 0; nColumns > 0; nColumns--)
        pList->DeleteColumn(0);
}

BOOL CMainFrame::IsCommandEnabled(UINT nID)
{
    CTestCmdUI state;
    state.m_nID = nID;
    OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, NULL);
    return state.m_bEnabled;
}

void CMainFrame::UpdateOpenSaveUI(CCmdUI* pCmdUI)
{
    // A modal window of the program (the migration dialog, the completion window) holds the frame disabled: a
    // command reached through a shortcut then must not start under it.
    pCmdUI->Enable(!g_processState.bBusy && IsWindowEnabled());
}

// ---- Creation ---------------------------------------------------------------------------------------------

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return AdjustFrameStyle(cs);
}

BOOL CMainFrame::AdjustFrameStyle(CREATESTRUCT& cs)
{
    if (!CFrameWndEx::PreCreateWindow(cs))
        return FALSE;
    cs.style &= ~FWS_ADDTOTITLE;
    cs.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    SetTitle(kProductName);
    return TRUE;
}

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return LoadFrameWithCustomize(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMainFrame::LoadFrameWithCustomize(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                                        CCreateContext* pContext)
{
    if (!CFrameWndEx::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    CString strCustomize;
    strCustomize.LoadString(IDS_TOOLBAR_CUSTOMIZE);
    for (int i = 0; i < kMaxUserToolbars; i++) {
        if (CMFCToolBar* pUserToolBar = GetUserToolBarByIndex(i))
            pUserToolBar->EnableCustomizeButton(TRUE, ID_VIEW_CUSTOMIZE, strCustomize);
    }
    return TRUE;
}

LRESULT CMainFrame::OnToolbarCreateNew(WPARAM, LPARAM)
{
    // The class library makes no user toolbars here; a toolbar it made would get the customize button as above.
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    return CreateSplitterPanes(lpcs, pContext);
}

BOOL CMainFrame::CreateSplitterPanes(LPCREATESTRUCT /*lpcs*/, CCreateContext* pContext)
{
    const CSize sizeInit(kInitialPaneWidth, 0);
    return m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) &&
           m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CCorvaneLeftTreeView), sizeInit, pContext) &&
           m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CCorvaneRightListView), sizeInit, pContext);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return OnCreateFrame(lpCreateStruct);
}

int CMainFrame::OnCreateFrame(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    OnApplicationLook(m_nAppLook);
    if (!CreateBars())
        return -1;

    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_wndMenuBar);
    DockPane(&m_wndToolBar);
    CDockingManager::SetDockingMode(DT_SMART);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    CString strCustomize;
    strCustomize.LoadString(IDS_TOOLBAR_CUSTOMIZE);
    EnablePaneMenu(TRUE, ID_VIEW_CUSTOMIZE, strCustomize, ID_VIEW_TOOLBAR);
    CMFCToolBar::EnableQuickCustomization();

    if (!CreateModelessDialogs())
        return -1;
    g_frameBars.pMenuBar = &m_wndMenuBar;
    g_frameBars.pStatusBar = &m_wndStatusBar;
    g_frameBars.pToolBar = &m_wndToolBar;
    // The key indicators say the keys' state from the start: the idle update that keeps them would first come
    // after the first open, which runs before the message loop.
    m_wndStatusBar.OnUpdateCmdUI(this, FALSE);
    return 0;
}

BOOL CMainFrame::CreateBars()
{
    if (!m_wndMenuBar.Create(this))
        return FALSE;
    m_wndMenuBar.SetPaneStyle(m_wndMenuBar.GetPaneStyle() | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY);
    CMFCPopupMenu::SetForceMenuFocus(FALSE);
    if (!CreateToolBar())
        return FALSE;
    return m_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR) &&
           m_wndStatusBar.SetIndicators(kIndicators, _countof(kIndicators));
}

BOOL CMainFrame::CreateToolBar()
{
    // The toolbar's images are high-colour, with hot images of their own.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAIN_TOOLBAR, 0, 0, FALSE, 0, 0, IDB_MAIN_TOOLBAR_HOT))
        return FALSE;
    CMFCToolBar::SetSizes(kToolBarButtonSize, kToolBarImageSize);
    CString strName;
    strName.LoadString(IDS_TOOLBAR_STANDARD);
    m_wndToolBar.SetWindowText(strName);
    return TRUE;
}

BOOL CMainFrame::CreateModelessDialogs()
{
    return m_pProgressDialog->CreateHidden(this) && m_pListFillDialog->CreateHidden(this) &&
           m_pTempCleanDialog->CreateHidden(this);
}

// ---- The look ---------------------------------------------------------------------------------------------

void CMainFrame::OnApplicationLook(UINT /*nID*/)
{
    CWaitCursor wait;
    // Whatever look is asked for, the frame keeps its one look: the aqua scheme with white bars and the banner.
    m_nAppLook = ID_VIEW_APPLOOK_OFF_2007_BLUE;
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Aqua);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CPellamUIXVisualManager2007));
    CDockingManager::SetDockingMode(DT_SMART);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    WriteWorkspaceInt(kApplicationLookEntry, (int)m_nAppLook);
}

void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(m_nAppLook == pCmdUI->m_nID);
}

// ---- The pump ---------------------------------------------------------------------------------------------

BOOL CMainFrame::FilterPumpedMessage(MSG& msg)
{
    for (CDialog* pDialog : {static_cast<CDialog*>(m_pProgressDialog), static_cast<CDialog*>(m_pListFillDialog)}) {
        if (pDialog->GetSafeHwnd() != NULL && ::IsDialogMessage(pDialog->GetSafeHwnd(), &msg))
            return TRUE;
    }
    switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return msg.hwnd != NULL &&
               (msg.hwnd == m_wndMenuBar.GetSafeHwnd() || msg.hwnd == m_wndToolBar.GetSafeHwnd());
    default:
        return FALSE;
    }
}

bool CMainFrame::DispatchPendingMessages(bool bFiltered)
{
    bool bAny = false;
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        bAny = true;
        if (msg.message == WM_QUIT) {
            // The message loop ends the program once the work has returned.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (bFiltered && FilterPumpedMessage(msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return bAny;
}

bool CMainFrame::IsPumpDue()
{
    const DWORD dwNow = ::GetTickCount();
    if (dwNow - m_dwLastPump < kPumpInterval)
        return false;
    m_dwLastPump = dwNow;
    return true;
}

bool MainFramePumpMessages(int /*nReserved*/, void* pFrame)
{
    CMainFrame* pMainFrame = static_cast<CMainFrame*>(pFrame);
    if (pMainFrame == NULL)
        return false;
    // While long work runs the engine calls the pump for every chunk, page and catalog row, thousands of times in a
    // scan of a few megabytes, and every look into the queue is a round trip to Wine's server: the queue is looked
    // into once a few milliseconds have passed, which keeps the window as alive and Stop as quick.
    if (g_processState.bBusy && !pMainFrame->IsPumpDue())
        return pMainFrame->m_bAbort != 0;
    // A click on the frame, or a message box handing the activation back to it, can leave the frame over the
    // progress window under Wine (no message tells of it): the window whose Stop ends the work comes back on top.
    if (pMainFrame->DispatchPendingMessages(true))
        pMainFrame->KeepWorkProgressInFront();
    return pMainFrame->m_bAbort != 0;
}

// ---- Keys and the banner ----------------------------------------------------------------------------------

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    return FilterFrameMessage(pMsg);
}

BOOL CMainFrame::FilterFrameMessage(MSG* pMsg)
{
    if (pMsg == NULL)
        return FALSE;
    if (pMsg->message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0) {
        switch (pMsg->wParam) {
        case 'S':
            m_wndMenuBar.RestoreOriginalState();
            if (IsCommandEnabled(ID_SAVE_OBJECTS)) {
                SendMessage(WM_COMMAND, ID_SAVE_OBJECTS);
                return TRUE;
            }
            break;
        case 'H':
            m_wndMenuBar.RestoreOriginalState();
            OpenHelpPage();
            return TRUE;
        case 'W':
            m_wndMenuBar.RestoreOriginalState();
            OpenHomePage();
            return TRUE;
        case 'O':
            m_wndMenuBar.RestoreOriginalState();
            // Not while a long operation or a modal window of the program runs: the open would replace the
            // engine under it.
            if (IsCommandEnabled(ID_SELECT_DATABASE))
                SendMessage(WM_COMMAND, ID_SELECT_DATABASE);
            return TRUE;
        default:
            break;
        }
    }
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN)
        OnBannerMessage(pMsg);
    return CFrameWndEx::PreTranslateMessage(pMsg);
}

BOOL CMainFrame::IsInBannerArea(CPoint ptScreen) const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    return ptScreen.x > rectWindow.left + kBannerHotLeft && ptScreen.y > rectWindow.top + kBannerHotTop &&
           ptScreen.y < rectWindow.top + kBannerHotBottom;
}

void CMainFrame::OnBannerMessage(const MSG* pMsg)
{
    if (pMsg->hwnd == NULL)
        return;
    CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    ::ClientToScreen(pMsg->hwnd, &point);
    if (!IsInBannerArea(point))
        return;
    if (pMsg->message == WM_LBUTTONDOWN)
        OpenHomePage(SW_SHOWMAXIMIZED);
    else
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
}

// ---- Help links -------------------------------------------------------------------------------------------

void CMainFrame::OpenHelpPage()
{
    // Where no browser can show the help pages, the user is told where they are.
    if (AppServices().OpenLink(kHelpPageUrl, SW_SHOWNORMAL))
        return;
    CString strFormat, strText;
    strFormat.LoadString(IDS_MSG_HELP_NOT_OPENED);
    strText.Format(strFormat, kHelpPageUrl);
    AppMessageBox(strText, MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OpenHomePage(int nShowCmd)
{
    OpenLinkOrSay(kHomePageUrl, nShowCmd);
}

void CMainFrame::OnShowHelp()
{
    OpenHelpPage();
}

void CMainFrame::OnVisitHomepage()
{
    OpenHomePage();
}

BOOL CMainFrame::OnHelpInfo(HELPINFO* /*pHelpInfo*/)
{
    OpenHelpPage();
    return TRUE;
}

// ---- Closing ----------------------------------------------------------------------------------------------

void CMainFrame::OnClose()
{
    OnCloseFrame();
}

void CMainFrame::OnCloseFrame()
{
    if (g_processState.bBusy) {
        // The message sends the user to Stop. The click on the close box brought the frame to the top: the window
        // with Stop comes back above it and owns the message, so that it stays in sight while the message shows.
        ActivateWorkProgress();
        AppMessageBox(IDS_MSG_STOP_CURRENT_PROCESS, MB_OK | MB_ICONINFORMATION);
        // Then it takes the keys (Escape, Enter), rather than the frame the closed message box handed the activation
        // to.
        ActivateWorkProgress();
        return;
    }
    if (AppMessageBox(IDS_MSG_CONFIRM_CLOSE, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pTempCleanDialog->ShowWindow(SW_SHOW);
    MainFramePumpMessages(0, this);
    DeleteTemporaryFolders();
    m_pTempCleanDialog->ShowWindow(SW_HIDE);
    CFrameWndEx::OnClose();
}

void CMainFrame::DeleteTemporaryFolders()
{
    // Without a database there is no temporary root: nothing is deleted, least of all a folder of that name
    // in the current folder.
    if (m_strTempRoot.IsEmpty())
        return;
    // The engine's spool and spill files are open while it lives.
    ReplaceEngine(NULL);
    DeleteFolderTree(m_strTempRoot + kSqlFileFolder);
    DeleteFolderTree(m_strTempRoot);
}

// ---- System commands, size and options --------------------------------------------------------------------

void CMainFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    OnSystemCommand(nID, lParam);
}

CDialog* CMainFrame::WorkProgressWindow() const
{
    if (g_processState.bSaving)
        return m_pListFillDialog;
    return g_processState.bPreviewing ? NULL : m_pProgressDialog;
}

void CMainFrame::ShowWorkProgress(int nCmdShow)
{
    if (CDialog* pProgress = WorkProgressWindow())
        pProgress->ShowWindow(nCmdShow);
}

void CMainFrame::KeepWorkProgressInFront()
{
    CDialog* pProgress = g_processState.bBusy ? WorkProgressWindow() : NULL;
    if (pProgress == NULL || pProgress->GetSafeHwnd() == NULL || !pProgress->IsWindowVisible())
        return;
    // Only a window the frame lies over is moved: the pump asks this at every call.
    for (HWND hAbove = ::GetWindow(pProgress->GetSafeHwnd(), GW_HWNDPREV); hAbove != NULL;
         hAbove = ::GetWindow(hAbove, GW_HWNDPREV)) {
        if (hAbove == m_hWnd) {
            pProgress->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return;
        }
    }
}

void CMainFrame::ActivateWorkProgress()
{
    KeepWorkProgressInFront();
    CDialog* pProgress = WorkProgressWindow();
    if (pProgress != NULL && pProgress->GetSafeHwnd() != NULL && pProgress->IsWindowVisible())
        pProgress->SetActiveWindow();
}

void CMainFrame::OnSystemCommand(UINT nID, LPARAM lParam)
{
    if (!g_processState.bBusy) {
        CFrameWndEx::OnSysCommand(nID, lParam);
        return;
    }
    if (nID == SC_MINIMIZE) {
        ShowWorkProgress(SW_HIDE);
        CFrameWndEx::OnSysCommand(nID, lParam);
        return;
    }
    CFrameWndEx::OnSysCommand(nID, lParam);
    if (IsWindowVisible() && !m_bAbort)
        ShowWorkProgress(SW_SHOW);
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    OnMinMaxInfo(lpMMI);
}

void CMainFrame::OnMinMaxInfo(MINMAXINFO* lpMMI)
{
    lpMMI->ptMinTrackSize.x = kMinTrackWidth;
    lpMMI->ptMinTrackSize.y = kMinTrackHeight;
    CFrameWndEx::OnGetMinMaxInfo(lpMMI);
}

void CMainFrame::OnSysColorChange()
{
    CFrameWndEx::OnSysColorChange();
    g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CMainFrame::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CFrameWndEx::OnSettingChange(uFlags, lpszSection);
    g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}

void CMainFrame::OnToolsOptions()
{
    CDialogOptions dialog(this);
    dialog.m_nAllPagesCorrupted = m_bAllPagesCorrupted;
    dialog.m_nWithoutIdentity = m_bWithoutIdentity;
    dialog.m_nLargestInlineMiB = m_nLargestInlineMiB;
    if (dialog.DoModal() != IDOK)
        return;
    m_bAllPagesCorrupted = dialog.m_nAllPagesCorrupted != 0 ? 1 : 0;
    m_bWithoutIdentity = dialog.m_nWithoutIdentity != 0 ? 1 : 0;
    m_nLargestInlineMiB = dialog.m_nLargestInlineMiB;
}
