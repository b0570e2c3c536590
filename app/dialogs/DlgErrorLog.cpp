#include "DlgErrorLog.h"

#include "FileManager.h"
#include "LogManager.h"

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
    for (const CString& strLine : m_UnwrittenLines)
        m_strLog += strLine + _T("\r\n");
    // The lines the temporary log did not take are kept beside the scripts of a save into a folder; a save onto a
    // server has nowhere else to keep them.
    const bool bLogLost = !m_UnwrittenLines.empty() &&
                          (m_strKeptLogPath.IsEmpty() || m_strKeptLogPath.CompareNoCase(GetErrorLogPath()) == 0);
    if (m_strLog.IsEmpty()) {
        m_strLog.LoadString(IDS_SAVING_DONE);
    } else if (bLogLost) {
        CString strFormat, strLost;
        strFormat.LoadString(IDS_LOG_NOT_WRITTEN);
        strLost.Format(strFormat, static_cast<LPCTSTR>(GetErrorLogPath()));
        m_strLog += _T("\r\n") + strLost;
    } else if (!m_strKeptLogPath.IsEmpty()) {
        CString strFormat, strKept;
        strFormat.LoadString(IDS_LOG_KEPT_IN);
        strKept.Format(strFormat, static_cast<LPCTSTR>(m_strKeptLogPath));
        m_strLog += _T("\r\n") + strKept;
    }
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
    const CString strPath = GetErrorLogPath();
    if (strPath.IsEmpty())
        return strLog;
    const CString strText = ReadLogText(strPath);
    for (int nStart = 0; nStart < strText.GetLength();) {
        int nEnd = strText.Find(_T('\n'), nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        CString strLine = strText.Mid(nStart, nEnd - nStart);
        strLine.TrimRight(_T('\r'));
        if (!strLine.IsEmpty())
            strLog += strLine + _T("\r\n");
        nStart = nEnd + 1;
    }
    return strLog;
}
