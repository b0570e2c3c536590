// DlgErrorLog.h - "Migration Completed" (template 348): the error log of the save that just ended, or
// "Saving done successfully..." when nothing failed, followed by the file that keeps the log (when it holds anything)
// and, after a save into script files, by the folder that holds them.
//   CDlgErrorLog
#pragma once
#include "resource.h"

#include <afxwin.h>

#include <vector>

class CDlgErrorLog : public CDialog
{
public:
    enum { IDD = IDD_ERROR_LOG };

    explicit CDlgErrorLog(CWnd* pParent = NULL);

    // Before DoModal: the folder the save wrote its files into (its full path).
    void SetOutputFolder(const CString& strFolder) { m_strOutputFolder = strFolder; }
    // Before DoModal: where the log is kept after the save (beside the scripts, or in the temporary folder); the
    // window names it when the log holds anything.
    void SetKeptLogPath(const CString& strPath) { m_strKeptLogPath = strPath; }
    // Before DoModal: the lines of the save that the error log could not take: shown after the log's own, with
    // the log's path, so that the window never says that all was saved when something failed.
    void SetUnwrittenLines(const std::vector<CString>& lines) { m_UnwrittenLines = lines; }

    // The text shown: the log's non-empty lines, each ending with CR LF, or the success text; then the folder.
    const CString& GetLogText() const { return m_strLog; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

private:
    // The non-empty lines of "ErrorLog.txt" in the temporary folder; nothing when there is no such file.
    static CString ReadErrorLog();

    CString m_strLog;
    CString m_strOutputFolder;
    CString m_strKeptLogPath;
    std::vector<CString> m_UnwrittenLines;
};
