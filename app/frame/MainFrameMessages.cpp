// The main frame's handlers of the private messages that no view owns: abort, the temporary folder, the scan's
// progress, the help page, record paging and the connection to the save's target server.
#include "MainFrame.h"

#include "AppServices.h"
#include "CorvaneRightListView.h"
#include "FileManager.h"
#include "LogManager.h"
#include "ProcessState.h"
#include "ProductInfo.h"
#include "RedrawOff.h"
#include "TargetDatabase.h"
#include "resource.h"

LRESULT CMainFrame::OnAbortProcess(WPARAM, LPARAM)
{
    m_bAbort = 1;
    const CString strLog = GetErrorLogPath();
    if (!strLog.IsEmpty()) {
        CString strLine;
        strLine.LoadString(IDS_PROCESS_ABORTED);
        CLogManager().AppendLine(strLog, strLine);
    }
    return 1;
}

LRESULT CMainFrame::OnGetTempFolder(WPARAM, LPARAM)
{
    // A buffer of its own, so that the characters stay where they are while the root is not changed.
    LPCTSTR lpszRoot = m_strTempRoot.GetBuffer();
    m_strTempRoot.ReleaseBuffer();
    return reinterpret_cast<LRESULT>(lpszRoot);
}

LRESULT CMainFrame::OnOpenHelp(WPARAM, LPARAM)
{
    OpenHelpPage();
    return 1;
}

LRESULT CMainFrame::OnProgressRange(WPARAM wParam, LPARAM lParam)
{
    m_pProgressDialog->BeginStage(static_cast<int>(wParam), static_cast<int>(lParam));
    return 1;
}

LRESULT CMainFrame::OnProgressStep(WPARAM, LPARAM)
{
    m_pProgressDialog->Step();
    return 1;
}

// ---- Record paging ----------------------------------------------------------------------------------------

LRESULT CMainFrame::LoadRecordPage(ERecordPageMove move)
{
    // While any long operation runs the engine's current table and paging cursor belong to it: a page loaded now
    // would export a table twice during a save, or end the running work's busy state under it.
    if (g_processState.bBusy || m_pExporter == NULL || !m_pExporter->MoveRecordPage(move))
        return 0;
    CListCtrl* pList = GetListCtrl();
    CWorkScope work(*this, &ST_ProcessState::bPreviewing);
    CRedrawOff listFill(pList);
    if (pList != NULL)
        pList->DeleteAllItems();
    m_pExporter->LoadRecordPage(pList, true);
    if (CCorvaneRightListView* pView = GetListView())
        pView->GetListCtrl().SortAgain();
    return 0;
}

LRESULT CMainFrame::OnNextRecords(WPARAM, LPARAM)
{
    return LoadRecordPage(kRecordPageNext);
}

LRESULT CMainFrame::OnPreviousRecords(WPARAM, LPARAM)
{
    return LoadRecordPage(kRecordPagePrevious);
}

LRESULT CMainFrame::OnRefreshRecords(WPARAM, LPARAM)
{
    return LoadRecordPage(kRecordPageRefresh);
}

// ---- The save's target ------------------------------------------------------------------------------------

LRESULT CMainFrame::OnConnectTarget(WPARAM, LPARAM)
{
    if (m_pEngine == NULL || m_pEngine->m_pTargetDb == NULL)
        return 0;
    CADODatabase& target = *m_pEngine->m_pTargetDb;
    ST_TargetLogin login = m_dlgSavingMode.GetTargetLogin();
    LRESULT nResult = 0;
    switch (OpenTargetDatabase(target, login)) {
    case targetConnected:
        nResult = 1;
        break;
    case targetDatabaseMissing:
        // Only a database the server says it does not have is offered for creation.
        if (AppMessageBox(IDS_MSG_CREATE_DATABASE, MB_YESNO | MB_ICONQUESTION) != IDYES)
            break;
        if (CreateTargetDatabase(target, login))
            nResult = 1;
        else
            AppMessageBox(target.GetErrorDescription(), MB_OK | MB_ICONERROR);
        break;
    case targetFailed:
        AppMessageBox(target.GetErrorDescription(), MB_OK | MB_ICONERROR);
        break;
    }
    WipeSecret(login.strPassword);
    return nResult;
}
