#include "DlgErrorLog.h"

#include "FileManager.h"

CDlgErrorLog::CDlgErrorLog(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CDlgErrorLog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ERROR_LOG_TEXT, m_strLog);
}

BOOL CDlgErrorLog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strLog = ReadErrorLog();
    if (m_strLog.IsEmpty())
        m_strLog.LoadString(IDS_SAVING_DONE);
    if (!m_strOutputFolder.IsEmpty()) {
        CString strFormat, strFolder;
        strFormat.LoadString(IDS_SAVED_IN_FOLDER);
        strFolder.Format(strFormat, static_cast<LPCTSTR>(m_strOutputFolder));
        if (m_strLog.Right(2) != _T("\r\n"))
            m_strLog += _T("\r\n");
        m_strLog += _T("\r\n") + strFolder;
    }
    SetDlgItemText(IDC_ERROR_LOG_TEXT, m_strLog);
    // OK takes the focus, so the log is not shown all selected as an edit that gets the focus would show it.
    GetDlgItem(IDOK)->SetFocus();
    return FALSE;
}

CString CDlgErrorLog::ReadErrorLog()
{
    CString strLog;
    CString strPath = GetErrorLogPath();
    CStdioFile file;
    if (strPath.IsEmpty() || !file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
        return strLog;
    CString strLine;
    while (file.ReadString(strLine)) {
        if (!strLine.IsEmpty())
            strLog += strLine + _T("\r\n");
    }
    file.Close();
    return strLog;
}
