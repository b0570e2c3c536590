/*
 * Collects what a database is opened from: the MDF file, the temporary folder, the scan mode and
 * the version. OnInitPage fills the controls with defaults and then, after KeepChoice or
 * ChooseVersionByHand, with the previous choice. OnRecover reads them back, has CheckMdfPath and
 * CheckTempFolder validate and complete the paths, and records the result in m_choice only when
 * everything passed. Two forms of the temporary folder are kept: m_strTempFolder ends up with this
 * instance's folder name added, while m_choice holds the location as it was entered.
 */
#include "PageDlg2.h"

#include "AppServices.h"
#include "EditKeys.h"
#include "FileManager.h"
#include "InstanceMarker.h"
#include "LocalFolder.h"
#include "MainWindowRequests.h"
#include "ScriptFiles.h"
#include "UIXGlobalData.h"

namespace {

// The help topic of this step, sent with the help request.
const WPARAM kPageHelpTopic = 561;

// The radios enabled together and searched for the checked one. ReadVersionRadios names them one
// by one, so a new radio has to be added there too.
const UINT kVersionRadios[] = {IDC_VERSION_2000, IDC_VERSION_2005, IDC_VERSION_2008, IDC_VERSION_2012};

} // namespace

BEGIN_MESSAGE_MAP(CPageDlg2, CPropertyPage)
    ON_BN_CLICKED(IDC_BROWSE_MDF, OnBrowseMdf)
    ON_BN_CLICKED(IDC_BROWSE_TEMP, OnBrowseTempFolder)
    ON_BN_CLICKED(IDC_SOURCE_HELP_LINK, OnHelpLink)
    ON_BN_CLICKED(IDOK, OnRecover)
    ON_BN_CLICKED(IDC_AUTO_DETECT_VERSION, OnAutoDetectVersion)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPageDlg2::CPageDlg2()
    : CPropertyPage(IDD), m_nRecordPageMapSwitch(0), m_nVersionChoice(versionAutomatic), m_nScanMode(scanStandard),
      m_nScanModeRadio(0), m_bKeepChoice(false)
{
}

// Call it before the page's window is created: it sets members only. The scan mode reaches its
// radio through the data exchange, the rest through ApplyPreviousChoice.
void CPageDlg2::KeepChoice(const ST_SourceChoice& previous)
{
    m_choice = previous;
    m_nScanModeRadio = previous.nScanMode == scanAdvanced ? 1 : 0;
    m_bKeepChoice = true;
}

// Reopens the page with automatic detection off, so the version radios are enabled and a radio
// checked last time is checked again.
void CPageDlg2::ChooseVersionByHand(const ST_SourceChoice& previous)
{
    KeepChoice(previous);
    m_choice.bAutoDetectVersion = false;
}

void CPageDlg2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SOURCE_HELP_LINK, m_helpLink);
    DDX_Control(pDX, IDC_BROWSE_MDF, m_browseMdf);
    DDX_Control(pDX, IDC_BROWSE_TEMP, m_browseTempFolder);
    DDX_Radio(pDX, IDC_STANDARD_SCAN, m_nScanModeRadio);
}

BOOL CPageDlg2::OnInitDialog()
{
    return OnInitPage();
}

BOOL CPageDlg2::OnInitPage()
{
    // This runs DoDataExchange, which attaches the button and link members to their controls. The
    // font and button set-up below needs them attached.
    CPropertyPage::OnInitDialog();

    TCHAR szTempPath[MAX_PATH + 1] = {};
    ::GetTempPath(MAX_PATH, szTempPath);
    SetDlgItemText(IDC_TEMP_FOLDER, szTempPath);

    SetUpFonts();
    SetUpBrowseButton(m_browseMdf, IDS_TIP_BROWSE_MDF);
    SetUpBrowseButton(m_browseTempFolder, IDS_TIP_BROWSE_TEMP);

    // The defaults come first, because a kept choice overrides them just below.
    CheckDlgButton(IDC_AUTO_DETECT_VERSION, BST_CHECKED);
    EnableVersionRadios(FALSE);
    if (m_bKeepChoice)
        ApplyPreviousChoice();

    m_banner.Load(IDB_SOURCE_BANNER);
    Invalidate();
    return TRUE;
}

void CPageDlg2::ApplyPreviousChoice()
{
    SetDlgItemText(IDC_MDF_PATH, m_choice.strMdfPath);
    SetDlgItemText(IDC_TEMP_FOLDER, m_choice.strTempLocation);
    CheckDlgButton(IDC_AUTO_DETECT_VERSION, m_choice.bAutoDetectVersion ? BST_CHECKED : BST_UNCHECKED);
    EnableVersionRadios(!m_choice.bAutoDetectVersion);
    // Zero means that no radio was checked. The radio is restored even under automatic detection,
    // where it stays disabled until the box is cleared.
    if (m_choice.nVersionRadio != 0)
        CheckDlgButton(m_choice.nVersionRadio, BST_CHECKED);
}

void CPageDlg2::SetUpFonts()
{
    GetDlgItem(IDC_SOURCE_PROMPT)->SetFont(&g_uixGlobalData.fontGuiBold);
    for (UINT nID : {IDC_TEMP_LABEL, IDC_MDF_LABEL, IDC_VERSION_GROUP, IDC_SCAN_MODE_GROUP})
        GetDlgItem(nID)->SetFont(&g_uixGlobalData.fontBold);
    m_helpLink.SetFont(&g_uixGlobalData.fontUnderline);
}

void CPageDlg2::SetUpBrowseButton(CUIXButton& button, UINT nIDTooltip)
{
    button.SetImageFromResources(IDB_BROWSE, IDB_BROWSE, 0);
    button.SetHandCursor();
    // Drawn over the dialog's white, never with a themed check or radio face.
    button.transparent = TRUE;
    CString strTip;
    strTip.LoadString(nIDTooltip);
    button.SetTooltipText(strTip);
}

void CPageDlg2::EnableVersionRadios(BOOL bEnable)
{
    for (UINT nID : kVersionRadios)
        GetDlgItem(nID)->EnableWindow(bEnable);
}

BOOL CPageDlg2::PreTranslateMessage(MSG* pMsg)
{
    // This has to come before IsDialogMessage, which dispatches the messages it takes and would
    // leave Ctrl+A unhandled here.
    if (SelectAllOnCtrlA(pMsg))
        return TRUE;
    // Tab, Enter and Escape work in the page even where the page is not run by the dialog manager's own loop.
    if (IsDialogMessage(pMsg))
        return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CPageDlg2::OnBrowseMdf()
{
    CString strTitle, strFilter;
    strTitle.LoadString(IDS_TITLE_SELECT_MDF);
    strFilter.LoadString(IDS_FILTER_MDF);
    CString strPath;
    // Cancelling leaves the path already in the edit as it was.
    if (AppServices().ChooseFileToOpen(this, strTitle, _T("mdf"), strFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                       strPath))
        SetDlgItemText(IDC_MDF_PATH, strPath);
}

void CPageDlg2::OnBrowseTempFolder()
{
    CString strFolder;
    if (ChooseFolderOffCdRom(this, IDS_TITLE_SELECT_TEMP, 0, IDS_MSG_TEMP_PATH_ON_CDROM, strFolder) != folderCancelled)
        SetDlgItemText(IDC_TEMP_FOLDER, strFolder);
}

void CPageDlg2::OnHelpLink()
{
    RequestHelpPage(kPageHelpTopic);
}

void CPageDlg2::OnAutoDetectVersion()
{
    EnableVersionRadios(IsDlgButtonChecked(IDC_AUTO_DETECT_VERSION) != BST_CHECKED);
}

void CPageDlg2::OnRecover()
{
    GetDlgItemText(IDC_MDF_PATH, m_strMdfPath);
    GetDlgItemText(IDC_TEMP_FOLDER, m_strTempFolder);
    // Copied before CheckTempFolder adds the instance's folder name. If m_choice kept the longer
    // path, a reopened page would show it and the next OnRecover would add the name a second time.
    const CString strTempLocation = m_strTempFolder;
    if (!CheckMdfPath() || !CheckTempFolder())
        return;

    m_nScanMode = IsDlgButtonChecked(IDC_ADVANCED_SCAN) == BST_CHECKED ? scanAdvanced : scanStandard;
    // A radio can still be checked while automatic detection has it disabled, so the check box is
    // asked next and overrides it. Without automatic detection, -1 means that nothing was picked,
    // and the page stays open.
    m_nVersionChoice = ReadVersionRadios();
    if (IsDlgButtonChecked(IDC_AUTO_DETECT_VERSION) == BST_CHECKED) {
        m_nVersionChoice = versionAutomatic;
    } else if (m_nVersionChoice < 0) {
        AppMessageBox(IDS_MSG_SELECT_VERSION);
        return;
    }
    m_choice.strMdfPath = m_strMdfPath;
    m_choice.strTempLocation = strTempLocation;
    m_choice.nScanMode = m_nScanMode;
    // The control's ID is kept beside the version because 2008 and 2012 give the same version
    // value, which could not tell which radio to check again.
    m_choice.nVersionRadio = CheckedVersionRadio();
    m_choice.bAutoDetectVersion = m_nVersionChoice == versionAutomatic;
    // The page changes nothing on disk: the open command makes the temporary root afresh, and only where the
    // database open until then keeps none of its files.
    CPropertyPage::OnOK();
}

BOOL CPageDlg2::CheckMdfPath()
{
    // Right returns a copy, so only that copy is lowered: "C:\Data\Sales.MDF" passes and keeps its
    // case.
    if (m_strMdfPath.Right(3).MakeLower() != _T("mdf")) {
        AppMessageBox(IDS_MSG_INVALID_MDF_PATH);
        return FALSE;
    }
    if (m_strMdfPath.IsEmpty()) {
        AppMessageBox(IDS_MSG_INVALID_FILE_PATH);
        return FALSE;
    }
    // The converted path replaces the typed one, so the existence check and m_choice both use it.
    m_strMdfPath = WindowsPathOf(m_strMdfPath);
    if (!IsExistingFile(m_strMdfPath)) {
        AppMessageBox(IDS_MSG_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

// On success m_strTempFolder has grown by the instance's folder name, so each call must start from
// a fresh reading of the edit, as OnRecover does.
BOOL CPageDlg2::CheckTempFolder()
{
    switch (CheckLocalFolder(m_strTempFolder)) {
    case localFolderEmpty:
    case localFolderMissing:
        AppMessageBox(IDS_MSG_INVALID_TEMP_PATH);
        return FALSE;
    case localFolderOnNetwork:
        AppMessageBox(IDS_MSG_NETWORK_TEMP_PATH);
        return FALSE;
    case localFolderFound:
        break;
    }
    // A folder that exists but takes no file would give a database without columns or rows.
    const DWORD nWriteError = FolderWriteError(m_strTempFolder);
    if (nWriteError != ERROR_SUCCESS) {
        CString strFormat, strText;
        strFormat.LoadString(IDS_MSG_TEMP_FOLDER_READ_ONLY);
        strText.Format(strFormat, static_cast<LPCTSTR>(m_strTempFolder),
                       static_cast<LPCTSTR>(SystemMessageText(nWriteError)));
        AppMessageBox(strText);
        return FALSE;
    }
    // Added only after the checks above, which concern the folder the user chose. The length limit
    // applies to the whole path, name included.
    m_strTempFolder += CInstanceMarker::TempFolderName();
    if (m_strTempFolder.GetLength() > kMaxTempRootLength) {
        AppMessageBox(IDS_MSG_TEMP_PATH_TOO_LONG);
        return FALSE;
    }
    return TRUE;
}

UINT CPageDlg2::CheckedVersionRadio() const
{
    for (UINT nID : kVersionRadios) {
        if (IsDlgButtonChecked(nID) == BST_CHECKED)
            return nID;
    }
    return 0;
}

// Returns the version value for the scan, or -1 when no radio is checked; 2008 and 2012 share
// version2008AndLater.
int CPageDlg2::ReadVersionRadios() const
{
    if (IsDlgButtonChecked(IDC_VERSION_2000) == BST_CHECKED)
        return version2000;
    if (IsDlgButtonChecked(IDC_VERSION_2005) == BST_CHECKED)
        return version2005;
    if (IsDlgButtonChecked(IDC_VERSION_2008) == BST_CHECKED || IsDlgButtonChecked(IDC_VERSION_2012) == BST_CHECKED)
        return version2008AndLater;
    return -1;
}

HBRUSH CPageDlg2::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = m_background.ForDialogPart(pDC, nCtlColor);
    if (hBrush == NULL)
        return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
    // A null window gives ID 0, which matches neither control, so the text colour is left alone.
    int nID = pWnd != NULL ? pWnd->GetDlgCtrlID() : 0;
    if (nID == IDC_SOURCE_PROMPT || nID == IDC_SOURCE_HELP_LINK)
        pDC->SetTextColor(CMYUIXURLLinkButton::kLinkColor);
    return hBrush;
}

void CPageDlg2::OnPaint()
{
    CPaintDC dc(this);
    m_banner.Paint(&dc);
}
