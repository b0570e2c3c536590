#include "DlgSavingMode.h"

#include "AppServices.h"
#include "CorvaneMessages.h"
#include "EditKeys.h"
#include "FileManager.h"
#include "LocalFolder.h"
#include "MainWindowRequests.h"
#include "PellamDatabaseAddServer.h"
#include "ProductInfo.h"
#include "SQLInfoEnumerator.h"
#include "UIXGlobalData.h"

#include <commctrl.h>
#include <shlobj.h>

namespace {

// The help topic of this step.
const WPARAM kHelpTopic = 562;
// The folder browser of the saving folder (0x4F9): file-system folders only, with an edit box that is validated,
// in the new style, with addresses, and shortcuts left as shortcuts.
const UINT kSavingFolderBrowserFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_EDITBOX | BIF_VALIDATE |
                                       BIF_NEWDIALOGSTYLE | BIF_BROWSEINCLUDEURLS | BIF_NOTRANSLATETARGETS;
const int kInfoIconSize = 16;
// The entry that Connect Now selects: the second of the sorted list.
const int kPreselectedDatabase = 1;

} // namespace

BEGIN_MESSAGE_MAP(CDlgSavingMode, CDialog)
    ON_BN_CLICKED(IDC_DEST_AZURE, OnAzureSql)
    ON_BN_CLICKED(IDC_DEST_BATCH, OnBatchFile)
    ON_BN_CLICKED(IDC_DEST_AMAZON, OnAmazonRds)
    ON_BN_CLICKED(IDC_AUTH_SERVER, OnServerAuthentication)
    ON_BN_CLICKED(IDC_AUTH_WINDOWS, OnWindowsAuthentication)
    ON_BN_CLICKED(IDC_BROWSE_SAVING_FOLDER, OnBrowseSavingFolder)
    ON_BN_CLICKED(IDC_MIGRATION_HELP_LINK, OnHelpLink)
    ON_BN_CLICKED(IDOK, OnConfirm)
    ON_STN_CLICKED(IDC_DATABASE_INFO, OnDatabaseInfo)
    ON_BN_CLICKED(IDC_CONNECT_NOW, OnConnectNow)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgSavingMode::CDlgSavingMode(CWnd* pParent)
    : CDialog(IDD, pParent), m_nDestination(destinationSql), m_nAmazonRds(0), m_nAuthentication(authenticationServer),
      m_hInfoIcon(NULL)
{
}

CDlgSavingMode::~CDlgSavingMode()
{
    WipeSecret(m_strPassword);
    if (m_hInfoIcon != NULL)
        ::DestroyIcon(m_hInfoIcon);
}

INT_PTR CDlgSavingMode::DoModal()
{
    INT_PTR nResult = CDialog::DoModal();
    WipeSecret(m_strPassword);
    return nResult;
}

ST_TargetLogin CDlgSavingMode::GetTargetLogin() const
{
    ST_TargetLogin login;
    login.strServer = m_strServerName;
    login.strDatabase = m_strDatabaseName;
    login.strUser = m_strUser;
    login.strPassword = m_strPassword;
    login.bWindowsAuthentication = m_nAuthentication == authenticationWindows;
    return login;
}

void CDlgSavingMode::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SERVER_NAME, m_strServerName);
    DDX_Text(pDX, IDC_DATABASE_NAME, m_strDatabaseName);
    DDX_Text(pDX, IDC_USER_NAME, m_strUser);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
    DDX_Radio(pDX, IDC_DEST_AZURE, m_nDestination);
    DDX_Radio(pDX, IDC_AUTH_SERVER, m_nAuthentication);
    DDX_Control(pDX, IDC_MIGRATION_HELP_LINK, m_helpLink);
    DDX_Text(pDX, IDC_SAVING_FOLDER, m_strSaveFolder);
    DDX_Control(pDX, IDC_DATABASE_INFO, m_databaseInfo);
    DDX_Control(pDX, IDC_DATABASE_LIST, m_databaseList);
    DDX_Radio(pDX, IDC_DEST_AMAZON, m_nAmazonRds);
}

BOOL CDlgSavingMode::OnInitDialog()
{
    CDialog::OnInitDialog();

    GetDlgItem(IDC_DESTINATION_PROMPT)->SetFont(&g_uixGlobalData.fontBold);
    GetDlgItem(IDC_DEST_BATCH)->SetFont(&g_uixGlobalData.fontBold);
    m_helpLink.SetFont(&g_uixGlobalData.fontUnderline);

    // "Amazon RDS" is reached by server name as "Azure SQL" is: both get the server's controls, and a run that
    // ended with "Amazon RDS" opens with it chosen again.
    CheckDlgButton(IDC_DEST_AMAZON, BST_UNCHECKED);
    SwitchDestination(m_nDestination != destinationBatchFile);
    if (m_nDestination == destinationNone)
        ChooseAmazonRds();

    m_databaseInfo.ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    if (m_hInfoIcon == NULL)
        m_hInfoIcon = (HICON)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_DATABASE_INFO), IMAGE_ICON,
                                         kInfoIconSize, kInfoIconSize, 0);
    m_banner.Load(IDB_MIGRATION_BANNER);
    Invalidate();
    return TRUE;
}

BOOL CDlgSavingMode::PreTranslateMessage(MSG* pMsg)
{
    if (SelectAllOnCtrlA(pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgSavingMode::EnableControls(std::initializer_list<UINT> ids, BOOL bEnable)
{
    for (UINT nID : ids)
        GetDlgItem(nID)->EnableWindow(bEnable);
}

void CDlgSavingMode::EmptyLoginEdits()
{
    for (UINT nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD})
        SetDlgItemText(nID, _T(""));
}

void CDlgSavingMode::EnableLogin(BOOL bEnable)
{
    EnableControls({IDC_USER_NAME, IDC_PASSWORD}, bEnable);
}

void CDlgSavingMode::SwitchDestination(BOOL bSql)
{
    EnableControls({IDC_SERVER_NAME, IDC_DATABASE_NAME, IDC_AUTH_SERVER, IDC_AUTH_WINDOWS}, bSql);
    EmptyLoginEdits();
    // The three destinations are one choice on the screen, though "Amazon RDS" is a radio group of its own: it is
    // never left checked beside "Azure SQL" or "Batch File".
    CheckDlgButton(IDC_DEST_AMAZON, BST_UNCHECKED);
    EnableLogin(bSql && IsServerAuthentication());
    EnableServerListing(bSql);
    EnableControls({IDC_SAVING_FOLDER, IDC_BROWSE_SAVING_FOLDER}, !bSql);
}

void CDlgSavingMode::ChooseAmazonRds()
{
    EnableControls({IDC_SERVER_NAME, IDC_DATABASE_NAME, IDC_AUTH_SERVER, IDC_AUTH_WINDOWS}, TRUE);
    EmptyLoginEdits();
    CheckDlgButton(IDC_DEST_AMAZON, BST_CHECKED);
    CheckDlgButton(IDC_DEST_AZURE, BST_UNCHECKED);
    CheckDlgButton(IDC_DEST_BATCH, BST_UNCHECKED);
    // The login is typed for "Amazon RDS" as for "Azure SQL".
    EnableLogin(IsServerAuthentication());
    EnableServerListing(TRUE);
    EnableControls({IDC_SAVING_FOLDER, IDC_BROWSE_SAVING_FOLDER}, FALSE);
}

void CDlgSavingMode::EnableServerListing(BOOL bEnable)
{
    // A batch file is written without a server: there is nothing to list or choose.
    EnableControls({IDC_CONNECT_NOW, IDC_DATABASE_LIST}, bEnable);
}

void CDlgSavingMode::OnAzureSql()
{
    UpdateData(TRUE);
    SwitchDestination(TRUE);
}

void CDlgSavingMode::OnBatchFile()
{
    SwitchDestination(FALSE);
}

void CDlgSavingMode::OnAmazonRds()
{
    UpdateData(TRUE);
    ChooseAmazonRds();
}

void CDlgSavingMode::OnServerAuthentication()
{
    EnableLogin(TRUE);
}

void CDlgSavingMode::OnWindowsAuthentication()
{
    EnableLogin(FALSE);
}

void CDlgSavingMode::OnBrowseSavingFolder()
{
    CString strFolder;
    if (ChooseFolderOffCdRom(this, IDS_TITLE_SELECT_SAVE_FOLDER, kSavingFolderBrowserFlags, IDS_MSG_SAVE_PATH_ON_CDROM,
                             strFolder) != folderCancelled)
        SetDlgItemText(IDC_SAVING_FOLDER, strFolder);
}

void CDlgSavingMode::OnHelpLink()
{
    RequestHelpPage(kHelpTopic);
}

void CDlgSavingMode::OnDatabaseInfo()
{
    CString strTitle, strText;
    strTitle.LoadString(IDS_DATABASE_NAME_TIP_TITLE);
    strText.LoadString(IDS_DATABASE_NAME_TIP);
    EDITBALLOONTIP tip = {sizeof(EDITBALLOONTIP), strTitle, strText, TTI_NONE};
    // Where the edit control cannot show balloon tips, the same text comes in a message box.
    if (!GetDlgItem(IDC_DATABASE_NAME)->SendMessage(EM_SHOWBALLOONTIP, 0, (LPARAM)&tip))
        AppMessageBox(strText, MB_ICONINFORMATION);
    OpenLinkOrSay(kMigrationHowToUrl);
}

void CDlgSavingMode::OnConnectNow()
{
    m_strServerName.Empty();
    m_strUser.Empty();
    WipeSecret(m_strPassword);
    GetDlgItemText(IDC_SERVER_NAME, m_strServerName);
    GetDlgItemText(IDC_USER_NAME, m_strUser);
    GetDlgItemText(IDC_PASSWORD, m_strPassword);
    UpdateData(TRUE);
    if (!CheckLoginForListing())
        return;
    m_databaseList.ResetContent();
    if (!ListServerDatabases())
        return;
    AppMessageBox(IDS_MSG_CONNECTION_SUCCEEDED, MB_ICONINFORMATION);
    if (m_databaseList.GetCount() > kPreselectedDatabase)
        m_databaseList.SetCurSel(kPreselectedDatabase);
}

BOOL CDlgSavingMode::CheckLoginForListing()
{
    if (m_strServerName.IsEmpty()) {
        AppMessageBox(IDS_MSG_INVALID_SERVER_NAME);
        return FALSE;
    }
    if (IsServerAuthentication() && m_strPassword.IsEmpty()) {
        AppMessageBox(IDS_MSG_INVALID_PASSWORD);
        return FALSE;
    }
    if (IsServerAuthentication() && m_strUser.IsEmpty()) {
        AppMessageBox(IDS_MSG_INVALID_USER_NAME);
        return FALSE;
    }
    return TRUE;
}

BOOL CDlgSavingMode::ListServerDatabases()
{
    CWaitCursor wait;
    CStringArray names;
    CPellamDatabaseAddServer catalogLister;
    if (!catalogLister.ListDatabases(m_strServerName, m_strUser, m_strPassword, names)) {
        CSQLInfoEnumerator browseLister;
        if (!browseLister.EnumerateDatabases(m_strServerName, m_strUser, m_strPassword)) {
            // What the driver said of the connection itself comes first: its SQLSTATE says where the fault lies
            // (the browse answers that it cannot browse, whatever the server). The listers keep the password out of
            // their texts; a driver that quotes it back is scrubbed here too.
            CString strDriverText;
            if (!catalogLister.GetErrorState().IsEmpty()) {
                CString strMessage = catalogLister.GetErrorText();
                strMessage.Trim();
                strDriverText = _T("SQLSTATE: ") + catalogLister.GetErrorState() + _T(" ErrMsg: ") + strMessage +
                                _T("\r\n");
            }
            strDriverText += browseLister.GetErrorText();
            AppMessageBox(ListingFailureText(m_strServerName, CConnectionString::ScrubSecret(strDriverText, m_strPassword)),
                          MB_ICONERROR);
            return FALSE;
        }
        names.Copy(browseLister.GetDatabases());
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_databaseList.AddString(names[i]);
    return TRUE;
}

CString CDlgSavingMode::ListingFailureText(const CString& strServer, const CString& strDriverText)
{
    // The class of the driver's SQLSTATE says where the fault lies: the driver on this computer, the way to the
    // server, the login.
    static const struct
    {
        LPCTSTR pszStatePrefix;
        UINT nIDAdvice;
    } kAdvice[] = {
        {_T("IM002"), IDS_LISTING_NO_DRIVER},  {_T("IM003"), IDS_LISTING_NO_DRIVER},
        {_T("28"), IDS_LISTING_LOGIN_REFUSED}, {_T("08004"), IDS_LISTING_LOGIN_REFUSED},
        {_T("08"), IDS_LISTING_NOT_REACHED},   {_T("HYT"), IDS_LISTING_NOT_REACHED},
        {_T("IM001"), IDS_LISTING_NOT_SUPPORTED}, {_T("HYC00"), IDS_LISTING_NOT_SUPPORTED},
    };
    CString strState;
    const CString strStateMark = _T("SQLSTATE: ");
    if (strDriverText.Left(strStateMark.GetLength()) == strStateMark)
        strState = strDriverText.Mid(strStateMark.GetLength(), 5);
    UINT nIDAdvice = IDS_LISTING_FAILED;
    for (const auto& advice : kAdvice) {
        if (strState.Left(lstrlen(advice.pszStatePrefix)) == advice.pszStatePrefix) {
            nIDAdvice = advice.nIDAdvice;
            break;
        }
    }
    CString strFormat, strAdvice, strText;
    strFormat.LoadString(nIDAdvice);
    strAdvice.Format(strFormat, static_cast<LPCTSTR>(strServer));
    strFormat.LoadString(IDS_LISTING_DRIVER_SAID);
    strText.Format(strFormat, static_cast<LPCTSTR>(strAdvice),
                   static_cast<LPCTSTR>(strDriverText.IsEmpty() ? CString(_T("(nothing)")) : strDriverText));
    return strText;
}

void CDlgSavingMode::OnConfirm()
{
    if (!UpdateData(TRUE))
        return;
    const BOOL bBatchFile = m_nDestination == destinationBatchFile;
    int nSelected = m_databaseList.GetCurSel();
    // A batch file needs no database of a server: commit.bat is given the target when it runs.
    if (nSelected < 0 && !bBatchFile) {
        AppMessageBox(IDS_MSG_INVALID_DATABASE_NAME);
        return;
    }
    if (nSelected >= 0) {
        m_databaseList.GetLBText(nSelected, m_strDatabaseName);
        // The typed-name edit follows the choice, so the closing exchange keeps it.
        SetDlgItemText(IDC_DATABASE_NAME, m_strDatabaseName);
    }
    BOOL bConfirmed = bBatchFile ? ConfirmBatchFile() : ConfirmSqlTarget();
    if (bConfirmed)
        CDialog::OnOK();
}

BOOL CDlgSavingMode::ConfirmBatchFile()
{
    UINT nIDProblem = 0;
    switch (CheckLocalFolder(m_strSaveFolder)) {
    case localFolderEmpty:
        nIDProblem = IDS_MSG_INVALID_FOLDER_PATH;
        break;
    case localFolderMissing:
        // A folder too long to save into is not made first.
        if (m_strSaveFolder.GetLength() > kMaxSavingFolderLength)
            nIDProblem = IDS_MSG_SAVE_PATH_TOO_LONG;
        else if (!OfferToCreateFolder())
            return FALSE;
        break;
    case localFolderOnNetwork:
        nIDProblem = IDS_MSG_NETWORK_SAVE_PATH;
        break;
    case localFolderFound:
        if (m_strSaveFolder.GetLength() > kMaxSavingFolderLength)
            nIDProblem = IDS_MSG_SAVE_PATH_TOO_LONG;
        break;
    }
    if (nIDProblem != 0) {
        AppMessageBox(nIDProblem);
        return FALSE;
    }
    SetDlgItemText(IDC_SAVING_FOLDER, m_strSaveFolder);
    return TRUE;
}

BOOL CDlgSavingMode::OfferToCreateFolder()
{
    CString strFormat, strText;
    strFormat.LoadString(IDS_MSG_CREATE_SAVE_FOLDER);
    strText.Format(strFormat, static_cast<LPCTSTR>(m_strSaveFolder));
    if (AppMessageBox(strText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (CreateFolderTree(m_strSaveFolder) && IsExistingFolder(m_strSaveFolder))
        return TRUE;
    strFormat.LoadString(IDS_MSG_SAVE_FOLDER_NOT_MADE);
    strText.Format(strFormat, static_cast<LPCTSTR>(m_strSaveFolder));
    AppMessageBox(strText, MB_OK | MB_ICONERROR);
    return FALSE;
}

BOOL CDlgSavingMode::ConfirmSqlTarget()
{
    UINT nIDProblem = 0;
    if (m_strServerName.IsEmpty())
        nIDProblem = IDS_MSG_INVALID_SERVER_NAME;
    else if (m_strDatabaseName.IsEmpty())
        nIDProblem = IDS_MSG_INVALID_DATABASE_NAME;
    else if (IsServerAuthentication() && m_strUser.IsEmpty())
        nIDProblem = IDS_MSG_INVALID_USER_NAME;
    if (nIDProblem != 0) {
        AppMessageBox(nIDProblem);
        return FALSE;
    }
    // The main window connects with GetTargetLogin() and has already told the user why when it could not.
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != NULL && pMainWnd->SendMessage(UWM_CONNECT_TARGET) != 0;
}

void CDlgSavingMode::OnPaint()
{
    CPaintDC dc(this);
    m_banner.Paint(&dc);
    if (m_hInfoIcon != NULL && m_databaseInfo.IsWindowVisible()) {
        CClientDC iconDC(&m_databaseInfo);
        ::DrawIconEx(iconDC.GetSafeHdc(), 0, 1, m_hInfoIcon, kInfoIconSize, kInfoIconSize, 0, NULL, DI_NORMAL);
    }
}

HBRUSH CDlgSavingMode::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = m_background.ForDialogPart(pDC, nCtlColor, pWnd);
    return hBrush != NULL ? hBrush : CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDlgSavingMode::OnDestroy()
{
    // The password edit lets its text go with the window, empty.
    SetDlgItemText(IDC_PASSWORD, _T(""));
    CDialog::OnDestroy();
}
