// The open command: the source selection, the scan of the chosen file by a new engine while the progress window
// runs, the object tree built from what the scan found and the user data types listed in the record list.
#include "MainFrame.h"

#include "AppServices.h"
#include "CorvaneLeftTreeView.h"
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "FileManager.h"
#include "LocalFolder.h"
#include "PageDlg2.h"
#include "ProcessState.h"
#include "RedrawOff.h"
#include "ScriptFiles.h"
#include "SqlNames.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// The lines of tables' losses the open's message shows at most; the rest are counted.
const size_t kMostLossLinesShown = 20;

// The user-type catalog tables: SQL Server 2005 and later, and SQL Server 2000; and their type id columns. Type ids
// up to 256 are the server's built-in types.
const TCHAR kUserTypesCatalog[] = _T("sys.sysscalartypes");
const TCHAR kUserTypesCatalog2000[] = _T("dbo.systypes");
const TCHAR kUserTypeIdColumn[] = _T("id");
const TCHAR kUserTypeIdColumn2000[] = _T("xusertype");

} // namespace

void CMainFrame::OnSelectDatabase()
{
    SelectDatabase(false);
}

void CMainFrame::SelectDatabase(bool bChooseVersionByHand)
{
    if (g_processState.bBusy)
        return;
    CPageDlg2 page;
    if (bChooseVersionByHand)
        page.ChooseVersionByHand(m_lastSourceChoice);
    else if (m_bLastOpenFailed)
        page.KeepChoice(m_lastSourceChoice);
    if (page.DoModal() != IDOK)
        return;
    m_lastSourceChoice = page.GetChoice();
    // Whatever is pending is dispatched unfiltered, as the window would between two commands.
    DispatchPendingMessages(false);

    EOpenOutcome outcome;
    {
        CWorkScope work(*this);
        outcome = RecoverDatabase(page.GetMdfPath(), page.GetTempFolder(), page.GetVersionChoice(),
                                  page.GetRecordPageMapSwitch(), page.GetScanMode());
        if (outcome == openShown)
            ShowUserTypes();
    }
    if (CTreeCtrl* pTree = GetTreeCtrl())
        pTree->SetFocus();
    // An open that shows no new database (refused, damaged, nothing found, stopped) is tried again with what the
    // user chose, not typed again.
    m_bLastOpenFailed = outcome != openShown;

    // Posted only now: the pump of the command itself would dispatch it while the command still runs. The page
    // comes back with the user's file, folder and scan mode, for the version to be chosen by hand.
    if (outcome == openNeedsVersion)
        PostMessage(UWM_OPEN_DATABASE, kOpenToChooseVersion);
    if (outcome == openStopped)
        AppMessageBox(IDS_MSG_USER_ABORTED, MB_OK | MB_ICONINFORMATION);
}

LRESULT CMainFrame::OnOpenDatabaseMessage(WPARAM wParam, LPARAM)
{
    SelectDatabase(wParam == kOpenToChooseVersion);
    return 1;
}

void CMainFrame::ClearDatabaseViews()
{
    if (CTreeCtrl* pTree = GetTreeCtrl())
        pTree->DeleteAllItems();
    m_treeNodes.Reset();
    if (CEdit* pEdit = GetScriptEdit())
        pEdit->SetWindowText(_T(""));
    CListCtrl* pList = GetListCtrl();
    CRedrawOff listClear(pList);
    ClearRecordList(pList);
}

CString CMainFrame::ScanRootBeside(const CString& strOpenRoot, const CString& strChosenRoot)
{
    // The folder the page chose, unless the open database's files are in it: then its twin beside it, and the
    // next open in the same place takes the chosen folder again. Neither lies inside the other.
    if (strOpenRoot.CompareNoCase(strChosenRoot) != 0)
        return strChosenRoot;
    return strChosenRoot.Left(strChosenRoot.GetLength() - 1) + kTwinRootSuffix + _T("\\");
}

CMainFrame::EOpenOutcome CMainFrame::RecoverDatabase(const CString& strMdfPath, const CString& strTempFolder,
                                                     int nVersionChoice, int nRecordPageMapSwitch, int nScanMode)
{
    m_pProgressDialog->BeginStages();
    m_pProgressDialog->ShowWindow(SW_SHOW);
    MainFramePumpMessages(0, this);

    // The database open so far (engine, exporter, temporary root, tree and list) stays until the new one has
    // shown something: a refused, damaged, empty or stopped open gives it back as it was.
    CCorvaneSQLParser* pOpenEngine = m_pEngine;
    std::unique_ptr<CCorvaneExporter> pOpenExporter = std::move(m_pExporter);
    m_pEngine = NULL;
    const CString strOpenRoot = m_strTempRoot;
    CString strRoot = strTempFolder;
    if (pOpenEngine != NULL)
        strRoot = ScanRootBeside(strOpenRoot, strTempFolder);
    // Whatever an earlier run left there goes.
    DeleteFolderTree(strRoot);
    CreateFolderTree(strRoot);
    SetTempRoot(strRoot);

    EOpenOutcome outcome = openFailed;
    CString strUnwritable;
    const DWORD nWriteError = TempTreeWriteError(strUnwritable);
    CCorvaneSQLParser* pEngine = NULL;
    if (nWriteError == ERROR_SUCCESS) {
        pEngine = NewScanEngine(nVersionChoice, nRecordPageMapSwitch, nScanMode);
        ReplaceEngine(pEngine);
    }
    if (pEngine == NULL) {
        // Without its working files the scan would show tables without columns or rows, and a save of them would
        // write nothing.
        CString strFormat, strText;
        strFormat.LoadString(IDS_MSG_TEMP_FILES_NOT_WRITTEN);
        strText.Format(strFormat, static_cast<LPCTSTR>(strUnwritable),
                       static_cast<LPCTSTR>(SystemMessageText(nWriteError)));
        AppMessageBox(strText, MB_OK | MB_ICONERROR);
    } else if (!pEngine->OpenDatabase(strMdfPath)) {
        if (m_bAbort) {
            outcome = openStopped;
        } else {
            CString strError = pEngine->GetLastErrorText();
            // The file is named, as the messages of an empty file and of one that cannot be opened name it.
            // A file another program holds: the hint, and the system's own reason after it.
            if (pEngine->GetLastFailure() == CCorvaneSQLParser::kFailureFileHeld)
                strError += _T("\r\n") + SystemMessageText(pEngine->m_nOpenError);
            if (pEngine->GetLastFailure() == CCorvaneSQLParser::kFailureNoCatalog) {
                CString strFormat;
                strFormat.LoadString(IDS_MSG_NO_CATALOG_IN_FILE);
                strError.Format(strFormat, static_cast<LPCTSTR>(pEngine->m_strSourcePath));
            }
            if (!strError.IsEmpty())
                AppMessageBox(strError, MB_OK | MB_ICONERROR);
            if (pEngine->IsVersionNotIdentified() || pEngine->IsChosenVersionWithoutCatalog())
                outcome = openNeedsVersion;
        }
    } else if (m_bAbort) {
        outcome = openStopped;
    } else if (pEngine->m_ObjectIds.IsEmpty()) {
        AppMessageBox(IDS_MSG_NO_OBJECTS_FOUND, MB_OK | MB_ICONINFORMATION);
    } else {
        outcome = openShown;
        // The new database shows: the one open so far goes, with its temporary files.
        pOpenExporter.reset();
        delete pOpenEngine;
        pOpenEngine = NULL;
        if (!strOpenRoot.IsEmpty() && strOpenRoot.CompareNoCase(strRoot) != 0)
            DeleteFolderTree(strOpenRoot);
        ClearDatabaseViews();
        ResetRecordLabels();
        if (CTreeCtrl* pTree = GetTreeCtrl()) {
            m_treeNodes.SetPump(MainFramePumpMessages, this);
            m_treeNodes.BuildObjectTree(pEngine, pTree);
        }
        // Every table read as a save reads it: what each lost is told now, with the figures its save will log. A
        // stop while the tables are read ends the reading only: the database shows all the same.
        bool bTablesStopped = false;
        if (!m_bAbort && m_pExporter != NULL) {
            bTablesStopped = !m_pExporter->SurveyTables([this](size_t nRead, size_t nTables) {
                if (nRead == 0)
                    m_pProgressDialog->BeginTablesStage(static_cast<int>(nTables));
                else
                    m_pProgressDialog->Step();
            });
            if (bTablesStopped)
                m_bAbort = 0;
        }
        if (m_bAbort) {
            // Stopped while the tree was being built: a part of a tree is no database.
            outcome = openStopped;
            ClearDatabaseViews();
        } else {
            ReportUnreadParts(pEngine->GetScanDamage(), bTablesStopped);
        }
    }

    if (pOpenEngine != NULL) {
        // Nothing new shows: the new engine and its folder go, and the database open so far is back as it was.
        ReplaceEngine(NULL);
        m_pEngine = pOpenEngine;
        m_pExporter = std::move(pOpenExporter);
        SetTempRoot(strOpenRoot);
        if (strOpenRoot.CompareNoCase(strRoot) != 0)
            DeleteFolderTree(strRoot);
    } else if (outcome == openStopped && m_pEngine != NULL) {
        // With no database open before, the stopped engine stays for the next open, which deletes it; only the
        // file is let go now.
        m_pEngine->m_File.Close();
    }
    MainFramePumpMessages(0, this);
    m_pProgressDialog->ShowWindow(SW_SHOW);
    m_pProgressDialog->ShowWindow(SW_HIDE);
    MainFramePumpMessages(0, this);
    return outcome;
}

DWORD CMainFrame::TempTreeWriteError(CString& strFolder)
{
    // The root, and the folders the engine writes its spools, column information, log and large values into.
    const CString folders[] = {CFileManager::GetTempRoot(), GetSqlFileFolder(), GetColumnInfoFolder(),
                               GetSpillFolder()};
    for (const CString& strEach : folders) {
        CreateFolderTree(strEach);
        const DWORD nError = IsExistingFolder(strEach) ? FolderWriteError(strEach) : ERROR_PATH_NOT_FOUND;
        if (nError != ERROR_SUCCESS) {
            strFolder = strEach;
            return nError;
        }
    }
    return ERROR_SUCCESS;
}

CCorvaneSQLParser* CMainFrame::NewScanEngine(int nVersionChoice, int nRecordPageMapSwitch, int nScanMode)
{
    CCorvaneSQLParser* pEngine = new CCorvaneSQLParser;
    pEngine->m_pfnPump = MainFramePumpMessages;
    pEngine->m_pPumpData = this;
    pEngine->m_bRecordPageMap = nRecordPageMapSwitch == 0;
    pEngine->m_bSkipPageIdCheck = m_bAllPagesCorrupted != 0;
    pEngine->m_nScanMode = nScanMode;
    pEngine->m_nSqlVersion = nVersionChoice;
    return pEngine;
}

void CMainFrame::ReportUnreadParts(const CDamageReport& damage, bool bTablesStopped)
{
    // What the scan had to skip, and what each table's read lost, is said once, so that a short tree or a short table
    // is not taken for the whole database: the scan's lines under the file's name, each table's as its save will log
    // them.
    const std::vector<ST_TableLoss> noLosses;
    const std::vector<ST_TableLoss>& losses = m_pExporter != NULL ? m_pExporter->TableLosses() : noLosses;
    if (damage.IsEmpty() && losses.empty() && !bTablesStopped)
        return;
    std::vector<CString> lines;
    if (!damage.IsEmpty()) {
        const CString strPath = m_pEngine != NULL ? m_pEngine->m_strSourcePath : CString();
        CStringArray scanLines;
        damage.FormatLogLines(strPath.Mid(strPath.ReverseFind(_T('\\')) + 1), scanLines);
        // The tables placed by their records are named together below.
        const CString strPlacedReason = CDamageReport::ReasonText(kDamageTablePlacedByShape);
        for (INT_PTR i = 0; i < scanLines.GetSize(); i++) {
            if (scanLines[i].Find(strPlacedReason) < 0)
                lines.push_back(scanLines[i]);
        }
    }
    for (const ST_TableLoss& loss : losses)
        lines.insert(lines.end(), loss.logLines.begin(), loss.logLines.end());

    // A stop with nothing lost so far is told alone.
    const CString strPlaced = damage.JoinedTableNames(kDamageTablePlacedByShape);
    CString strText;
    if (lines.empty() && bTablesStopped && strPlaced.IsEmpty()) {
        strText.LoadString(IDS_MSG_TABLES_READ_STOPPED);
        AppMessageBox(strText, MB_OK | MB_ICONINFORMATION);
        return;
    }
    strText.LoadString(IDS_MSG_PARTS_NOT_READ);
    for (size_t i = 0; i < lines.size() && i < kMostLossLinesShown; i++)
        strText += _T("\r\n") + ServerName(lines[i]);
    if (lines.size() > kMostLossLinesShown) {
        CString strFormat, strMore;
        strFormat.LoadString(IDS_MSG_MORE_LOSS_LINES);
        strMore.Format(strFormat, static_cast<UINT>(lines.size() - kMostLossLinesShown));
        strText += _T("\r\n") + strMore;
    }
    CString strEnd;
    strEnd.LoadString(bTablesStopped ? IDS_MSG_TABLES_READ_STOPPED : IDS_MSG_REST_RECOVERED);
    strText += _T("\r\n") + strEnd;
    // A table placed by its records lost nothing that can be counted, but what it shows may be another table's.
    if (!strPlaced.IsEmpty()) {
        CString strFormat, strPlacedText;
        strFormat.LoadString(IDS_MSG_TABLES_PLACED_BY_RECORDS);
        strPlacedText.Format(strFormat, (LPCTSTR)strPlaced);
        strText += strPlacedText;
    }
    AppMessageBox(strText, MB_OK | MB_ICONWARNING);
}

void CMainFrame::ShowUserTypes()
{
    if (CCorvaneRightListView* pView = GetListView())
        pView->SetLossNote(CString());
    CListCtrl* pList = GetListCtrl();
    CEdit* pEdit = GetScriptEdit();
    if (pEdit != NULL)
        pEdit->SetWindowText(_T(""));
    if (pList != NULL)
        pList->DeleteAllItems();
    if (m_pExporter == NULL)
        return;
    const bool b2000 = m_pEngine->m_nSqlVersion == kSqlVersion2000;
    {
        CRedrawOff listFill(pList);
        // With its columns and lines: the catalog's rows are what the user is shown.
        m_pExporter->ShowCatalogTable(b2000 ? kUserTypesCatalog2000 : kUserTypesCatalog, pList, pEdit, kObjectTable,
                                      false, true);
        // The catalog holds the server's built-in types too; the tree counts the database's own, and so does the
        // list.
        KeepUserTypeRows(pList, b2000 ? kUserTypeIdColumn2000 : kUserTypeIdColumn);
    }
    TypeRecordColumns();
    SendToListView(UWM_UPDATE_RECORD_COUNT, 0, 0);
}

void CMainFrame::KeepUserTypeRows(CListCtrl* pList, LPCTSTR lpszIdColumn)
{
    if (pList == NULL || pList->GetSafeHwnd() == NULL)
        return;
    int nIdColumn = -1;
    CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
    for (int i = 0; pHeader != NULL && i < pHeader->GetItemCount() && nIdColumn < 0; i++) {
        TCHAR szName[64] = {};
        HDITEM item = {};
        item.mask = HDI_TEXT;
        item.pszText = szName;
        item.cchTextMax = _countof(szName);
        if (pHeader->GetItem(i, &item) && _tcscmp(szName, lpszIdColumn) == 0)
            nIdColumn = i;
    }
    // Without the type id no row can be told to be the user's: none is shown. The few rows kept are put back after
    // one clear: deleting the built-in rows one by one costs the list a shift, a scroll and a notification each,
    // most of the open's time under Wine.
    const int nColumns = pHeader != NULL ? pHeader->GetItemCount() : 0;
    std::vector<std::vector<CString>> kept;
    for (int nRow = 0; nIdColumn >= 0 && nRow < pList->GetItemCount(); nRow++) {
        if (_ttoi(pList->GetItemText(nRow, nIdColumn)) <= (int)kHighestBuiltInTypeId)
            continue;
        kept.emplace_back();
        for (int nColumn = 0; nColumn < nColumns; nColumn++)
            kept.back().push_back(pList->GetItemText(nRow, nColumn));
    }
    pList->DeleteAllItems();
    for (const std::vector<CString>& row : kept) {
        const int nItem = pList->InsertItem(pList->GetItemCount(), row.empty() ? CString() : row[0]);
        for (int nColumn = 1; nItem >= 0 && nColumn < (int)row.size(); nColumn++)
            pList->SetItemText(nItem, nColumn, row[nColumn]);
    }
}
