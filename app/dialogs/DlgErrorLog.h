// DlgErrorLog.h - "Migration Completed" (template 348): the error log of the save that just ended, or
// "Saving done successfully..." when nothing failed.
//   CDlgErrorLog
#pragma once
#include "resource.h"

#include <afxwin.h>

class CDlgErrorLog : public CDialog
{
public:
    enum { IDD = IDD_ERROR_LOG };

    explicit CDlgErrorLog(CWnd* pParent = NULL);

    // The text shown: the log's non-empty lines, each ending with CR LF, or the success text.
    const CString& GetLogText() const { return m_strLog; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

private:
    // The non-empty lines of "ErrorLog.txt" in the temporary folder; nothing when there is no such file.
    static CString ReadErrorLog();

    CString m_strLog;
};
