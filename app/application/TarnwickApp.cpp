/*
 * Starts the application in a fixed order: common controls and OLE, then the names that decide the
 * registry key, then the settings read from that key, the managers and the document template.
 * Processing the command line creates the main window through the template, and only then can the
 * window be shown and sent its open command. The context menu is registered from PreLoadState,
 * which the class library calls before it loads its saved state.
 */
#include "TarnwickApp.h"

#include "AboutDlg.h"
#include "AppServices.h"
#include "AppSettings.h"
#include "CorvaneMessages.h"
#include "MainFrame.h"
#include "ProductInfo.h"
#include "TarnwickDoc.h"
#include "TarnwickView.h"
#include "resource.h"

#include <afxcontextmenumanager.h>
#include <afxole.h>
#include <afxtooltipctrl.h>
#include <afxtooltipmanager.h>
#include <commctrl.h>

namespace {

// Every class of the common controls (ICC_* 0xFF).
const DWORD kCommonControlClasses = 0xFF;
const UINT kRecentFileCount = 4;
const int kTooltipMaxDescriptionWidth = 200;
// Every tooltip kind of the class library.
const UINT kAllTooltipKinds = 0xFFFF;

} // namespace

BEGIN_MESSAGE_MAP(CTarnwickApp, CWinAppEx)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinAppEx::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinAppEx::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinAppEx::OnFilePrintSetup)
END_MESSAGE_MAP()

CTarnwickApp::CTarnwickApp() : CWinAppEx(TRUE), m_nAppLook(kDefaultApplicationLook), m_bHiColorIcons(TRUE)
{
}

BOOL CTarnwickApp::InitInstance()
{
    return InitializeApplication();
}

void CTarnwickApp::PreLoadState()
{
    RegisterContextMenus();
}

BOOL CTarnwickApp::InitializeOle()
{
    return AfxOleInit();
}

BOOL CTarnwickApp::InitializeApplication()
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), kCommonControlClasses};
    ::InitCommonControlsEx(&controls);
    CWinAppEx::InitInstance();
    AfxInitRichEdit2();
    if (!InitializeOle()) {
        AppMessageBox(IDS_OLE_INIT_FAILED, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    AfxEnableControlContainer();

    // The product name names the application, its profile and its registry key (under HKEY_CURRENT_USER,
    // Software, Halvergate, Halvergate), and captions every message box.
    free(const_cast<LPTSTR>(m_pszAppName));
    // The class library releases this name with free, so it must be a heap copy and not the
    // constant itself.
    m_pszAppName = _tcsdup(kProductName);
    free(const_cast<LPTSTR>(m_pszProfileName));
    // SetRegistryKey frees the profile name and replaces it with a copy of the application name.
    // Null here prevents a second free, and the application name must already be set.
    m_pszProfileName = NULL;
    SetRegistryKey(kProductName);
    ::DisableProcessWindowsGhosting();
    // The message filter exists only once OLE has been initialised. Both dialogs are turned off so
    // that a long OLE call does not bring them up.
    if (COleMessageFilter* pFilter = AfxOleGetMessageFilter()) {
        pFilter->EnableBusyDialog(FALSE);
        pFilter->EnableNotRespondingDialog(FALSE);
    }
    // Reads the recent files from the profile, so it must follow SetRegistryKey.
    LoadStdProfileSettings(kRecentFileCount);

    InitContextMenuManager();
    InitKeyboardManager();
    InitTooltipManager();
    SetUpTooltips();

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTarnwickDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CTarnwickView)));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // With no arguments this runs the File New command, which makes the document and the main
    // frame; m_pMainWnd is used right after it.
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    // The source selection and, on Recover, the whole first scan run here, before the message loop.
    m_pMainWnd->SendMessage(UWM_OPEN_DATABASE);
    return TRUE;
}

void CTarnwickApp::SetUpTooltips()
{
    CMFCToolTipInfo params;
    params.m_bBalloonTooltip = FALSE;
    params.m_bDrawIcon = TRUE;
    params.m_bDrawDescription = TRUE;
    params.m_bRoundedCorners = FALSE;
    params.m_bBoldLabel = TRUE;
    params.m_bDrawSeparator = TRUE;
    params.m_bVislManagerTheme = TRUE;
    params.m_nMaxDescrWidth = kTooltipMaxDescriptionWidth;
    params.m_nGradientAngle = -1;
    // A colour of -1 means none is set here, which leaves the choice to the class library.
    params.m_clrFill = (COLORREF)-1;
    params.m_clrFillGradient = (COLORREF)-1;
    params.m_clrText = (COLORREF)-1;
    params.m_clrBorder = (COLORREF)-1;
    GetTooltipManager()->SetTooltipParams(kAllTooltipKinds, RUNTIME_CLASS(CMFCToolTipCtrl), &params);
}

void CTarnwickApp::RegisterContextMenus()
{
    CString strName;
    strName.LoadString(IDS_EDIT_MENU);
    GetContextMenuManager()->AddMenu(strName, IDR_POPUP_EDIT);
}

void CTarnwickApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}
