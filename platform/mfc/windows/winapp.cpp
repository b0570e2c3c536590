// CWinApp: the application object, program start, message boxes, document commands and the command line.
#include "afxwinimpl_.h"
#include "afxadv.h"
#include "afxole.h"
#include <commdlg.h>
#include <shellapi.h>

// Runs a program from start to end around one application object. AfxWinMain sets the module
// handles, calls InitApplication and InitInstance, then Run, and leaves through AfxWinTerm on
// success and failure alike. Document commands are passed on to m_pDocManager, which is created by
// AddDocTemplate, so the forwarding methods test it for NULL. The command line goes from
// ParseCommandLine through CCommandLineInfo into a single shell command, which ProcessShellCommand
// carries out. The recent file list lives in the profile: LoadStdProfileSettings creates and fills
// it, and ExitInstance has it written back.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

// The copy comes from _tcsdup, which is why the destructor releases the names with free and not
// delete. NULL stays NULL and so still means "not set yet".
LPTSTR DupString(LPCTSTR lpsz)
{
    return lpsz != NULL ? _tcsdup(lpsz) : NULL;
}

} // namespace

// A NULL name leaves m_pszAppName unset, and SetCurrentHandles later fills it from the title
// resource or the executable name. The object has to be constructed before AfxWinMain runs,
// because AfxGetApp finds it only through pCurrentWinApp.
CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_pszAppName(DupString(lpszAppName)),
      m_pszRegistryKey(NULL), m_pDocManager(NULL), m_bHelpMode(FALSE), m_pszExeName(NULL), m_pszHelpFilePath(NULL),
      m_pszProfileName(NULL), m_pCmdInfo(NULL), m_pRecentFileList(NULL), m_nNumPreviewPages(0), m_hDevMode(NULL),
      m_hDevNames(NULL), m_dwPromptContext(0), m_nWaitCursorCount(0), m_hcurWaitCursorRestore(NULL)
{
    // The process has one application object; the last one constructed is current (tests make several
    // in turn).
    AfxGetWinModuleState()->pCurrentWinApp = this;
    // GetCurrentThread returns a pseudo handle that means "the calling thread" wherever it is
    // used, so it cannot be given to another thread to stand for this one.
    m_hThread = ::GetCurrentThread();
    m_nThreadID = ::GetCurrentThreadId();
    m_bAutoDelete = FALSE;
}

// Releases what the object owns. Nothing is saved here: the recent file list must have been
// written by ExitInstance before this point.
CWinApp::~CWinApp()
{
    delete m_pDocManager;
    m_pDocManager = NULL;
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    // Both printer blocks are global memory owned by the application, whether they came from
    // PrintDlg or from SelectPrinter. Callers of GetPrinterDeviceDefaults receive the same handles
    // and must not free them.
    if (m_hDevMode != NULL)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL)
        ::GlobalFree(m_hDevNames);
    free((void*)m_pszAppName);
    free((void*)m_pszRegistryKey);
    free((void*)m_pszExeName);
    free((void*)m_pszHelpFilePath);
    free((void*)m_pszProfileName);
    m_hThread = NULL;   // the pseudo handle is not closed

    AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
    // The pointer is cleared only if it still names this object; when a later application object
    // has become current, it stays current.
    if (pModuleState->pCurrentWinApp == this)
        pModuleState->pCurrentWinApp = NULL;
}

CWinApp* AFXAPI AfxGetApp()
{
    return AfxGetWinModuleState()->pCurrentWinApp;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

// The result is never NULL. It points into the application object, so it must not be freed or kept
// beyond that object's life.
LPCTSTR AFXAPI AfxGetAppName()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pszAppName != NULL)
        return pApp->m_pszAppName;
    return _T("");
}

// An empty string counts as not found, so a caller such as SetCurrentHandles needs one test to
// decide on its fallback.
BOOL AFXAPI AfxLoadStringResource(UINT nID, CString& rString)
{
    rString.Empty();
    return rString.LoadString(nID) && !rString.IsEmpty();
}

// Sub-strings are counted from 0. For "Doc\n\nText" with '\n' as separator, index 0 gives "Doc",
// index 1 gives an empty string with TRUE, index 2 gives "Text", and index 3 returns FALSE. The
// result therefore tells an empty part from a missing one.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep)
{
    rString.Empty();
    if (lpszFullString == NULL)
        return FALSE;
    while (iSubString--) {
        lpszFullString = _tcschr(lpszFullString, chSep);
        if (lpszFullString == NULL)
            return FALSE;   // fewer sub-strings than asked for
        lpszFullString++;
    }
    LPCTSTR lpchEnd = _tcschr(lpszFullString, chSep);
    int nLen = lpchEnd == NULL ? lstrlen(lpszFullString) : (int)(lpchEnd - lpszFullString);
    rString = CString(lpszFullString, nLen);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Start-up and shutdown

void CWinApp::SetCurrentHandles()
{
    // Each field below is filled only while it is still NULL, so values set earlier win and a
    // second call changes none of them.
    if (m_hInstance == NULL)
        m_hInstance = ::GetModuleHandle(NULL);
    AfxSetInstanceHandle(m_hInstance);
    if (AfxGetResourceHandle() == NULL)
        AfxSetResourceHandle(m_hInstance);

    // Executable name without folder and extension; the help file and the .INI profile sit beside it.
    TCHAR szBuff[MAX_PATH + 1] = {};
    DWORD dwLen = ::GetModuleFileName(m_hInstance, szBuff, MAX_PATH);
    // The buffer holds MAX_PATH + 1 characters, so the terminator fits even when the path fills
    // all MAX_PATH places. A failed call returns 0 and leaves an empty path.
    szBuff[std::min<DWORD>(dwLen, MAX_PATH)] = 0;
    CString strPath(szBuff);
    int nSlash = strPath.ReverseFind('\\');
    CString strFile = nSlash >= 0 ? strPath.Mid(nSlash + 1) : strPath;
    int nDot = strFile.ReverseFind('.');
    CString strExe = nDot >= 0 ? strFile.Left(nDot) : strFile;
    // For C:\App\Edit.exe the path has 15 characters, strFile is "Edit.exe" with 8 and nDot is 4,
    // so 15 - (8 - 4) = 11 characters remain: C:\App\Edit. The help file becomes C:\App\Edit.HLP,
    // while the profile name is made from strExe and has no folder: Edit.INI.
    CString strBase = nDot >= 0 ? strPath.Left(strPath.GetLength() - (strFile.GetLength() - nDot)) : strPath;

    if (m_pszExeName == NULL)
        m_pszExeName = DupString(strExe);
    // This comes after m_pszExeName is set, because the executable name is the fallback when there
    // is no title string.
    if (m_pszAppName == NULL) {
        CString strTitle;
        if (AfxLoadStringResource(AFX_IDS_APP_TITLE, strTitle))
            m_pszAppName = DupString(strTitle);
        else
            m_pszAppName = DupString(m_pszExeName);
    }
    if (m_pszHelpFilePath == NULL)
        m_pszHelpFilePath = DupString(strBase + _T(".HLP"));
    if (m_pszProfileName == NULL)
        m_pszProfileName = DupString(strExe + _T(".INI"));
}

// The resource handle is set before SetCurrentHandles runs, since that method may load the title
// string. Without an application object only the module handles are set, and the result is still
// TRUE.
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    AfxSetInstanceHandle(hInstance);
    AfxSetResourceHandle(hInstance);
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) {
        pApp->m_hInstance = hInstance;
        pApp->m_lpCmdLine = lpCmdLine;
        pApp->m_nCmdShow = nCmdShow;
        pApp->SetCurrentHandles();
    }
    return TRUE;
}

// The label at the end serves success as well as failure. The result is -1 when start-up stops
// before InitInstance, the value of ExitInstance when InitInstance returns FALSE, and otherwise
// the value of Run.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinThread* pThread = AfxGetThread();
    CWinApp* pApp = AfxGetApp();

    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        goto InitFailure;
    if (pApp != NULL && !pApp->InitApplication())
        goto InitFailure;
    if (pThread == NULL)
        goto InitFailure;
    if (!pThread->InitInstance()) {
        // A main window that start-up left behind goes before the program ends.
        if (pThread->m_pMainWnd != NULL)
            pThread->m_pMainWnd->DestroyWindow();
        // A FALSE from InitInstance need not be an error: ProcessShellCommand also returns FALSE
        // after printing from the command line. ExitInstance therefore still gets its chance to
        // save settings.
        nReturnCode = pThread->ExitInstance();
        goto InitFailure;
    }
    nReturnCode = pThread->Run();

InitFailure:
    AfxWinTerm();
    return nReturnCode;
}

void AFXAPI AfxWinTerm()
{
    AfxOleTerm(FALSE);
    // Locking first raises the count to at least 1, so that the unlock can bring it to 0 and
    // delete the temporary objects. If some other code still holds a lock, the count stays above 0
    // and they are kept.
    AfxLockTempMaps();
    AfxUnlockTempMaps(TRUE);
}

// AfxWinInit has normally filled both fields already; the test serves an application object that
// was not there or not complete at that time.
BOOL CWinApp::InitApplication()
{
    if (m_hInstance == NULL || m_pszAppName == NULL)
        SetCurrentHandles();
    LoadSysPolicies();
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

// After the message loop has ended, m_msgCur holds WM_QUIT, whose wParam is the code given to the
// quit call.
int CWinApp::ExitInstance()
{
    if (m_pRecentFileList != NULL)
        SaveStdProfileSettings();
    return (int)m_msgCur.wParam;
}

// Quitting is posted and not acted on here, so the base class loop still starts and ends in its
// normal way.
int CWinApp::Run()
{
    // Without a main window there is nothing to wait for (unless OLE keeps the program for its clients).
    if (m_pMainWnd == NULL && AfxOleGetUserCtrl())
        AfxPostQuitMessage(0);
    return CWinThread::Run();
}

// The result asks for another idle pass. Pass 0 does the thread's and the documents' work and
// returns TRUE, pass 1 does the thread's second step and returns FALSE, and later passes do
// nothing.
BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWinThread::OnIdle(lCount);
        if (m_pDocManager != NULL)
            m_pDocManager->OnIdle();
    } else if (lCount == 1) {
        CWinThread::OnIdle(lCount);
    }
    return lCount < 1;
}

void CWinApp::HideApplication()
{
    if (m_pMainWnd == NULL)
        return;
    m_pMainWnd->ShowOwnedPopups(FALSE);
    m_pMainWnd->ShowWindow(SW_HIDE);
}

// Without a document manager nothing can be unsaved, so TRUE lets the caller go on closing.
BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager == NULL || m_pDocManager->SaveAllModified();
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager != NULL)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocManager != NULL ? m_pDocManager->OpenDocumentFile(lpszFileName) : NULL;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName, BOOL bAddToMRU)
{
    return m_pDocManager != NULL ? m_pDocManager->OpenDocumentFile(lpszFileName, bAddToMRU) : NULL;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->Add(lpszPathName);
}

// The manager is created with the first template; a program that adds none keeps m_pDocManager
// NULL and gets the empty answers of the other methods.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (m_pDocManager == NULL)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager != NULL ? m_pDocManager->GetFirstDocTemplatePosition() : NULL;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return m_pDocManager != NULL ? m_pDocManager->GetNextDocTemplate(pos) : NULL;
}

BOOL CWinApp::OnDDECommand(LPTSTR lpszCommand)
{
    return m_pDocManager != NULL && m_pDocManager->OnDDECommand(lpszCommand);
}

void CWinApp::WinHelp(DWORD_PTR, UINT)
{
    // Help files of the old help engine are not shown by this layer.
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return ::LoadCursor(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadCursor(MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return ::LoadIcon(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIcon(MAKEINTRESOURCE(nIDResource));
}

// A positive code begins a wait, a negative one ends it and 0 only shows the cursor again. Begins
// and ends must pair: begin, begin, end, end moves the count through 1, 2, 1, 0, and the old
// cursor returns at the last step.
void CWinApp::DoWaitCursor(int nCode)
{
    if (nCode == 0) {
        // Restore: show the wait cursor again if one is pending.
        if (m_nWaitCursorCount > 0)
            ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        return;
    }
    m_nWaitCursorCount += nCode > 0 ? 1 : -1;
    // An end without a begin is held at 0, so that it cannot cancel the next begin.
    if (m_nWaitCursorCount < 0)
        m_nWaitCursorCount = 0;
    if (m_nWaitCursorCount > 0) {
        HCURSOR hcurPrev = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        // Only the first begin saves the previous cursor. A nested begin would find the hourglass
        // there and save that instead.
        if (nCode > 0 && m_nWaitCursorCount == 1)
            m_hcurWaitCursorRestore = hcurPrev;
    } else {
        ::SetCursor(m_hcurWaitCursorRestore != NULL ? m_hcurWaitCursorRestore : ::LoadCursor(NULL, IDC_ARROW));
    }
}

//////////////////////////////////////////////////////////////////////////////
// Message boxes

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    // Owner: the active popup of the main window, so the box is modal to what the user sees.
    HWND hWndTop = NULL;
    CWnd* pOwner = CWnd::GetSafeOwner(NULL, &hWndTop);
    HWND hWndOwner = pOwner->GetSafeHwnd();

    // An icon chosen by the caller is kept. Without one, OK boxes get the exclamation mark and
    // yes/no boxes the question mark; other button sets go without.
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    // The old context is put back afterwards, because the message box runs its own message loop
    // and a second box may open inside it.
    DWORD dwOldPromptContext = m_dwPromptContext;
    if (nIDPrompt != 0)
        m_dwPromptContext = HID_BASE_PROMPT + nIDPrompt;

    LPCTSTR lpszCaption = m_pszAppName != NULL ? m_pszAppName : _T("");
    int nResult = ::MessageBox(hWndOwner, lpszPrompt, lpszCaption, nType);

    m_dwPromptContext = dwOldPromptContext;
    // GetSafeOwner disabled this window and handed it back for this purpose; left disabled, it
    // would no longer take input.
    if (hWndTop != NULL)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

// Without an application object the box has no owner, and the NULL caption makes the system use
// its default title.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBox(NULL, lpszText, NULL, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString string;
    string.LoadString(nIDPrompt);   // a missing string shows an empty box rather than nothing
    // The value -1 means "no help id given", so the prompt's own id becomes the help context.
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    return AfxMessageBox(string, nType, nIDHelp);
}

//////////////////////////////////////////////////////////////////////////////
// Standard commands

void CWinApp::OnFileNew()
{
    if (m_pDocManager != NULL)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager != NULL)
        m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit()
{
    // Same path as the close box: the main window's WM_CLOSE handling decides.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelp()
{
}

// The command id gives the slot: ID_FILE_MRU_FILE1 + 2 is index 2, the third file. FALSE reports
// the command as not handled. A file that fails to open is dropped from the list, yet the command
// still counts as handled.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == NULL)
        return FALSE;
    int nIndex = (int)(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty())
        return FALSE;
    CString strName = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(strName) == NULL)
        m_pRecentFileList->Remove(nIndex);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == NULL)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    if (pPrintDlg == NULL)
        return FALSE;
    // The system default is asked for once and then kept, so later calls return the same handles,
    // or those set by SelectPrinter.
    if (m_hDevNames == NULL) {
        PRINTDLG pd = {};
        pd.lStructSize = sizeof(pd);
        pd.Flags = PD_RETURNDEFAULT;
        if (!::PrintDlg(&pd))
            return FALSE;   // no printer installed
        m_hDevMode = pd.hDevMode;
        m_hDevNames = pd.hDevNames;
    }
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

// Takes ownership of both handles. With bFreeOld the old ones are freed first, except where the
// same handle is passed again, which would otherwise be stored after being freed.
void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        if (m_hDevNames != NULL && m_hDevNames != hDevNames)
            ::GlobalFree(m_hDevNames);
        if (m_hDevMode != NULL && m_hDevMode != hDevMode)
            ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = (HGLOBAL)hDevNames;
    m_hDevMode = (HGLOBAL)hDevMode;
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_PRINTSETUP;
    pd.hwndOwner = AfxGetMainWnd()->GetSafeHwnd();
    pd.hDevMode = m_hDevMode;
    pd.hDevNames = m_hDevNames;
    // The dialog may return the handles it was given or new ones, and SelectPrinter copes with
    // both. On cancel the current choice stays.
    if (::PrintDlg(&pd))
        SelectPrinter(pd.hDevNames, pd.hDevMode, TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// The command line

CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_bRegisterPerUser(FALSE),
      m_nShellCommand(FileNew)
{
}

CCommandLineInfo::~CCommandLineInfo()
{
}

// ParseLast comes after the parameter is stored, because it decides by the file name and switches
// collected up to and including the last one.
void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

// The switch arrives without its leading '-' or '/', and case does not matter. When several
// switches set the command, the last one wins; Embedding and Automation set flags and leave the
// command alone.
void CCommandLineInfo::ParseParamFlag(const TCHAR* pszParam)
{
    if (lstrcmpi(pszParam, _T("pt")) == 0)
        m_nShellCommand = FilePrintTo;
    else if (lstrcmpi(pszParam, _T("p")) == 0)
        m_nShellCommand = FilePrint;
    else if (lstrcmpi(pszParam, _T("Register")) == 0 || lstrcmpi(pszParam, _T("Regserver")) == 0)
        m_nShellCommand = AppRegister;
    else if (lstrcmpi(pszParam, _T("RegisterPerUser")) == 0 || lstrcmpi(pszParam, _T("RegserverPerUser")) == 0) {
        m_nShellCommand = AppRegister;
        m_bRegisterPerUser = TRUE;
    } else if (lstrcmpi(pszParam, _T("Unregister")) == 0 || lstrcmpi(pszParam, _T("Unregserver")) == 0)
        m_nShellCommand = AppUnregister;
    else if (lstrcmpi(pszParam, _T("UnregisterPerUser")) == 0 || lstrcmpi(pszParam, _T("UnregserverPerUser")) == 0) {
        m_nShellCommand = AppUnregister;
        m_bRegisterPerUser = TRUE;
    } else if (lstrcmpi(pszParam, _T("dde")) == 0)
        m_nShellCommand = FileDDE;
    else if (lstrcmpi(pszParam, _T("Embedding")) == 0)
        m_bRunEmbedded = TRUE;
    else if (lstrcmpi(pszParam, _T("Automation")) == 0)
        m_bRunAutomated = TRUE;
    else if (lstrcmpi(pszParam, _T("RestartByRestartManager")) == 0)
        m_nShellCommand = RestartByRestartManager;
    // Unknown switches are ignored.
}

// Plain parameters are taken by position, and the printer fields are filled only once the pt
// switch has been seen. "/pt a.txt P D L" gives file a.txt, printer P, driver D and port L.
// Surplus names are dropped.
void CCommandLineInfo::ParseParamNotFlag(const TCHAR* pszParam)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
    else if (m_nShellCommand == RestartByRestartManager && m_strRestartIdentifier.IsEmpty())
        m_strRestartIdentifier = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast)
        return;
    // A file name alone means "open it".
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

// Reads the whole command line from the system and not m_lpCmdLine. With no parameters ParseParam
// is never called, and rCmdInfo keeps its defaults: FileNew with the splash screen.
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == NULL)
        return;
    // argv[0] is the program.
    for (int i = 1; i < argc; i++) {
        const TCHAR* pszParam = argv[i];
        BOOL bFlag = FALSE;
        BOOL bLast = (i + 1 == argc);
        if (pszParam[0] == '-' || pszParam[0] == '/') {
            bFlag = TRUE;
            ++pszParam;
        }
        rCmdInfo.ParseParam(pszParam, bFlag, bLast);
    }
    ::LocalFree(argv);
}

// The result tells InitInstance whether to go on. FALSE means that opening failed, that no main
// window came up, or that the work, such as printing, is done and the program should end.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    BOOL bResult = TRUE;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The application's own ID_FILE_NEW handler when it has one, else the default.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, NULL, NULL))
            OnFileNew();
        if (m_pMainWnd == NULL)
            bResult = FALSE;
        break;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(rCmdInfo.m_strFileName))
            bResult = FALSE;
        break;
    case CCommandLineInfo::FilePrintTo:
    case CCommandLineInfo::FilePrint:
        m_nCmdShow = SW_HIDE;
        OpenDocumentFile(rCmdInfo.m_strFileName);
        // The pointer is set only around the send below. SendMessage returns after the print
        // command has run, so m_pCmdInfo does not outlive the caller's object.
        m_pCmdInfo = &rCmdInfo;
        if (m_pMainWnd != NULL)
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        m_pCmdInfo = NULL;
        bResult = FALSE;
        break;
    case CCommandLineInfo::FileDDE:
        m_nCmdShow = SW_HIDE;
        break;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
        // The layer registers no file types: nothing to do, and the program ends as on the platform.
        bResult = FALSE;
        break;
    case CCommandLineInfo::RestartByRestartManager:
    case CCommandLineInfo::FileNothing:
    default:
        break;
    }
    return bResult;
}

//////////////////////////////////////////////////////////////////////////////
// Standard profile settings and the recent file list

namespace {
const TCHAR kRecentFileSection[] = _T("Recent File List");
const TCHAR kRecentFileEntry[] = _T("File%d");
const TCHAR kSettingsSection[] = _T("Settings");
const TCHAR kPreviewPagesEntry[] = _T("PreviewPages");
} // namespace

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // The limit matches the 16 command ids from ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16 in the
    // message map.
    if (nMaxMRU > 16)
        nMaxMRU = 16;
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    if (nMaxMRU != 0) {
        m_pRecentFileList = new CRecentFileList(0, kRecentFileSection, kRecentFileEntry, (int)nMaxMRU);
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, (int)m_nNumPreviewPages);
}

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nSize(nSize > 0 ? nSize : 1), m_arrNames(NULL), m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat), m_nStart(nStart), m_nMaxDisplayLength(nMaxDispLen)
{
    m_arrNames = new CString[m_nSize];
}

CRecentFileList::~CRecentFileList()
{
    delete[] m_arrNames;
}

// Moves the path to the front. With four slots A B C D, adding C gives C A B D, and adding E gives
// E A B C.
void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (lpszPathName == NULL || *lpszPathName == 0)
        return;
    // Full path, so that the same file given two ways is one entry.
    TCHAR szFull[MAX_PATH];
    CString strPath = lpszPathName;
    if (::GetFullPathName(lpszPathName, MAX_PATH, szFull, NULL) > 0)
        strPath = szFull;

    int iMRU;
    // The search leaves out the last slot: if nothing matches before it, iMRU stops there and that
    // entry is overwritten, whether it is the same file or just the oldest.
    for (iMRU = 0; iMRU < m_nSize - 1; iMRU++) {
        if (m_arrNames[iMRU].CompareNoCase(strPath) == 0)
            break;
    }
    for (; iMRU > 0; iMRU--)
        m_arrNames[iMRU] = m_arrNames[iMRU - 1];
    m_arrNames[0] = strPath;
}

// Closes the gap, because UpdateMenu and WriteList stop at the first empty slot. Removing index 0
// from A B C gives B C and an empty slot.
void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    m_arrNames[nIndex].Empty();
    int iMRU;
    for (iMRU = nIndex; iMRU < m_nSize - 1; iMRU++)
        m_arrNames[iMRU] = m_arrNames[iMRU + 1];
    m_arrNames[m_nSize - 1].Empty();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR, int, BOOL) const
{
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[nIndex].IsEmpty())
        return FALSE;
    strName = m_arrNames[nIndex];
    // Long paths are shown by file name only.
    if (m_nMaxDisplayLength > 0 && strName.GetLength() > m_nMaxDisplayLength) {
        int nSlash = strName.ReverseFind('\\');
        if (nSlash >= 0)
            strName = strName.Mid(nSlash + 1);
    }
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_pMenu == NULL)
        return;
    // The placeholder's text is read before the item is first replaced, so that it can be shown
    // again when the list becomes empty.
    if (m_strOriginal.IsEmpty()) {
        TCHAR szText[256] = {};
        ::GetMenuString(pCmdUI->m_pMenu->m_hMenu, pCmdUI->m_nID, szText, _countof(szText), MF_BYCOMMAND);
        m_strOriginal = szText;
    }
    if (m_arrNames[0].IsEmpty()) {
        // No recent files: the original item, greyed.
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    // Replace the placeholder item by one item per file.
    HMENU hMenu = pCmdUI->m_pMenu->m_hMenu;
    // The file items carry consecutive ids starting at the placeholder's, so this removes both the
    // placeholder and the items of an earlier update.
    for (int iMRU = 0; iMRU < m_nSize; iMRU++)
        ::DeleteMenu(hMenu, pCmdUI->m_nID + iMRU, MF_BYCOMMAND);
    for (int iMRU = 0; iMRU < m_nSize; iMRU++) {
        CString strName;
        if (!GetDisplayName(strName, iMRU, NULL, 0))
            break;
        // A single & in a path would be taken as a mnemonic mark and not be shown.
        strName.Replace(_T("&"), _T("&&"));
        CString strItem;
        // The remainder gives the mnemonics 1 to 9 and then 0 for the tenth file; the eleventh
        // starts again at 1.
        strItem.Format(_T("&%d %s"), (iMRU + 1) % 10, (LPCTSTR)strName);
        ::InsertMenu(hMenu, pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, strItem);
    }
    // Tell the menu update loop how many items there are now.
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = (UINT)::GetMenuItemCount(hMenu);
    pCmdUI->m_bEnableChanged = TRUE;
}

// Entries are numbered from 1 in the profile, so slot 0 is read from File1 when the standard
// format is used. A missing entry gives an empty slot.
void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;
    for (int iMRU = 0; iMRU < m_nSize; iMRU++) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, iMRU + 1);
        m_arrNames[iMRU] = pApp->GetProfileString(m_strSectionName, strEntry, _T(""));
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;
    // The section is rewritten whole: entries past the list's end disappear.
    pApp->WriteProfileString(m_strSectionName, NULL, NULL);
    for (int iMRU = 0; iMRU < m_nSize; iMRU++) {
        if (m_arrNames[iMRU].IsEmpty())
            break;
        CString strEntry;
        strEntry.Format(m_strEntryFormat, iMRU + 1);
        pApp->WriteProfileString(m_strSectionName, strEntry, m_arrNames[iMRU]);
    }
}
