/*
 * A dockable pane with a toolbar above a report grid, which it can save as an HTML page. OnCreate
 * builds both children without a size, and OnSize places them. The save command runs from the
 * toolbar to this pane's own message map: the grid writes its HTML into a string, the user picks a
 * folder, a free file name is found there, and the page is written and then opened.
 */
#include "PellamDockView.h"

#include "AppServices.h"
#include "LocalFolder.h"
#include "resource.h"

#include <shlobj.h>

#include <string>

BEGIN_MESSAGE_MAP(CPellamDockView, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_SAVE_HTML_REPORT, OnSaveHtmlReport)
END_MESSAGE_MAP()

const TCHAR CPellamDockView::kReportName[] = _T("Halvergate Recovery Report");
const TCHAR CPellamDockView::kReportExtension[] = _T(".html");

namespace {

const int kFileColumnWidth = 200;
const int kFolderColumnWidth = 300;

// The page as UTF-8 after a byte-order mark, so that any name in the grid reads back as it was.
BOOL WriteUtf8File(const CString& strPath, const CString& strText)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeReadWrite))
        return FALSE;
    static const BYTE kBom[] = {0xEF, 0xBB, 0xBF};
    // This first call only measures. The length is passed explicitly, so no terminating null is
    // counted or written to the file.
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, strText, strText.GetLength(), NULL, 0, NULL, NULL);
    std::string utf8(static_cast<size_t>(nBytes), '\0');
    // Empty text gives a length of 0; the conversion is skipped and the file holds the byte-order
    // mark alone.
    if (nBytes > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, strText, strText.GetLength(), &utf8[0], nBytes, NULL, NULL);
    TRY
    {
        file.Write(kBom, sizeof(kBom));
        file.Write(utf8.data(), static_cast<UINT>(utf8.size()));
        file.Close();
    }
    // Write and Close report a failure, such as a full disk, by throwing; it becomes the same
    // FALSE as a failed Open.
    CATCH(CFileException, e)
    {
        return FALSE;
    }
    END_CATCH
    return TRUE;
}

} // namespace

CPellamDockView::CPellamDockView() = default;

CPellamDockView::~CPellamDockView() = default;

BOOL CPellamDockView::CreateGrid()
{
    if (!m_wndGrid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_REPORT_GRID))
        return FALSE;
    const struct
    {
        UINT nIDTitle;
        int nWidth;
    } columns[] = {{IDS_REPORT_COLUMN_FILE, kFileColumnWidth},
                   {IDS_REPORT_COLUMN_SOURCE, kFolderColumnWidth},
                   {IDS_REPORT_COLUMN_DESTINATION, kFolderColumnWidth}};
    for (int i = 0; i < (int)_countof(columns); i++) {
        CString strTitle;
        strTitle.LoadString(columns[i].nIDTitle);
        m_wndGrid.InsertColumn(i, strTitle, columns[i].nWidth, -1, FALSE);
    }
    m_wndGrid.SetHighlightSortedColumn(TRUE, TRUE);
    return TRUE;
}

BOOL CPellamDockView::CreateToolBar()
{
    if (!m_wndToolBar.Create(this, AFX_DEFAULT_TOOLBAR_STYLE, IDR_REPORT_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_REPORT_TOOLBAR, 0, 0, TRUE))
        return FALSE;
    m_wndToolBar.SetPaneStyle(m_wndToolBar.GetPaneStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    m_wndToolBar.SetPaneStyle(m_wndToolBar.GetPaneStyle() &
                              ~(CBRS_GRIPPER | CBRS_SIZE_DYNAMIC | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM |
                                CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT));
    // Both settings are needed for the button to reach OnSaveHtmlReport: the owner receives the
    // command, and routing through the frame is turned off.
    m_wndToolBar.SetOwner(this);
    m_wndToolBar.SetRouteCommandsViaFrame(FALSE);
    return TRUE;
}

int CPellamDockView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDockablePane::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes the pane's creation fail, so a pane never stays up with only one of its
    // children.
    return CreateGrid() && CreateToolBar() ? 0 : -1;
}

void CPellamDockView::OnSize(UINT nType, int cx, int cy)
{
    CDockablePane::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before OnCreate has made the children, hence the handle checks here and
    // below.
    if (m_wndToolBar.GetSafeHwnd() != NULL)
        m_wndToolBar.SetWindowPos(NULL, 0, 0, cx, kToolBarHeight, SWP_NOACTIVATE | SWP_NOZORDER);
    if (m_wndGrid.GetSafeHwnd() != NULL)
        m_wndGrid.SetWindowPos(NULL, 0, kToolBarHeight, cx, cy - kToolBarHeight, SWP_NOACTIVATE | SWP_NOZORDER);
}

CString CPellamDockView::MakeReportPath(const CString& strFolder)
{
    CString strPath = strFolder + kReportName + kReportExtension;
    // The plain name is tried first, then numbers from 0: with "Report.html" and "Report(0).html"
    // taken, a base name "Report" would give "Report(1).html".
    for (int n = 0; IsExistingFile(strPath); n++)
        strPath.Format(_T("%s%s(%d)%s"), (LPCTSTR)strFolder, kReportName, n, kReportExtension);
    return strPath;
}

void CPellamDockView::OnSaveHtmlReport()
{
    CString strHtml;
    m_wndGrid.WriteHtmlGrid(strHtml, 0);
    CString strFolder;
    if (ChooseFolderOffCdRom(this, IDS_TITLE_SAVE_HTML, BIF_RETURNONLYFSDIRS, IDS_MSG_HTML_PATH_ON_CDROM, strFolder) !=
        folderChosen)
        return;
    if (strFolder.Right(1) != _T("\\"))
        strFolder += _T("\\");
    const CString strPath = MakeReportPath(strFolder);
    if (WriteUtf8File(strPath, strHtml))
        OpenLinkOrSay(strPath);
}
