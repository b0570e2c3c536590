// The save command: the objects checked in the tree, the migration dialog that connects to the target, and the
// export of every object in the fixed order (tables, user data types, the tables' keys, constraints and defaults,
// the other objects) into script files or onto the live target, with the error log shown at the end.
#include "MainFrame.h"

#include "ADODatabase.h"
#include "AppServices.h"
#include "CorvaneMessages.h"
#include "DlgErrorLog.h"
#include "ProcessState.h"
#include "resource.h"

void CMainFrame::OnSaveObjects()
{
    if (g_processState.bBusy)
        return;
    CTreeCtrl* pTree = GetTreeCtrl();
    if (pTree == NULL || m_treeNodes.m_hTables == NULL) {
        AppMessageBox(IDS_MSG_NO_DATABASE_OPENED, MB_OK | MB_ICONINFORMATION);
        return;
    }
    ST_SaveSelection selection;
    CollectCheckedChildren(pTree, m_treeNodes.m_hTables, selection.tables, &selection.tableParts);
    CollectCheckedChildren(pTree, m_treeNodes.m_hUserDataTypes, selection.userTypes, NULL);
    // System tables are never saved.
    for (HTREEITEM hCategory : {m_treeNodes.m_hViews, m_treeNodes.m_hStoredProcedures, m_treeNodes.m_hDefaults,
                                m_treeNodes.m_hRules, m_treeNodes.m_hTriggers, m_treeNodes.m_hFunctions})
        CollectCheckedChildren(pTree, hCategory, selection.otherObjects, NULL);
    if (selection.tables.IsEmpty() && selection.userTypes.IsEmpty() && selection.otherObjects.IsEmpty()) {
        AppMessageBox(IDS_MSG_SELECT_OBJECTS, MB_OK | MB_ICONINFORMATION);
        return;
    }

    if (m_pEngine != NULL) {
        m_pEngine->m_pTargetDb = new CADODatabase(AppServices().NewTargetConnection());
        m_pEngine->m_bWithoutIdentity = m_bWithoutIdentity != 0;
        m_pEngine->m_nLargestInlineValue = static_cast<ULONGLONG>(m_nLargestInlineMiB) << 20;
    }
    if (m_dlgSavingMode.DoModal() == IDOK)
        SaveSelectedObjects(selection);
    CloseTargetDatabase();
}

void CMainFrame::CloseTargetDatabase()
{
    if (m_pEngine == NULL || m_pEngine->m_pTargetDb == NULL)
        return;
    // The connection's own failures on closing are of no interest any more: the save is over.
    try {
        m_pEngine->m_pTargetDb->Close();
    } catch (...) {
    }
    try {
        delete m_pEngine->m_pTargetDb;
    } catch (...) {
    }
    m_pEngine->m_pTargetDb = NULL;
}

void CMainFrame::CollectCheckedChildren(CTreeCtrl* pTree, HTREEITEM hCategory, CUIntArray& ids,
                                        CTableDepObjectList* pTableParts)
{
    if (hCategory == NULL)
        return;
    for (HTREEITEM hChild = pTree->GetChildItem(hCategory); hChild != NULL; hChild = pTree->GetNextSiblingItem(hChild)) {
        if (!pTree->GetCheck(hChild))
            continue;
        ids.Add(static_cast<UINT>(pTree->GetItemData(hChild)));
        if (pTableParts != NULL)
            CollectTableSelections(hChild, pTree, *pTableParts);
    }
}

void CMainFrame::CollectTableSelections(HTREEITEM hTable, CTreeCtrl* pTree, CTableDepObjectList& tableParts)
{
    const UINT nTableId = static_cast<UINT>(pTree->GetItemData(hTable));
    for (HTREEITEM hPart = pTree->GetChildItem(hTable); hPart != NULL; hPart = pTree->GetNextSiblingItem(hPart)) {
        const BYTE nKind = KindOfCategory(pTree->GetItemText(hPart));
        // What is checked counts, whatever the category node's own check box says.
        for (HTREEITEM hObject = pTree->GetChildItem(hPart); hObject != NULL;
             hObject = pTree->GetNextSiblingItem(hObject)) {
            if (!pTree->GetCheck(hObject))
                continue;
            ST_TABLE_DEP_OBJECTS part;
            part.nObjectId = static_cast<UINT>(pTree->GetItemData(hObject));
            part.nKind = nKind;
            part.nTableId = nTableId;
            tableParts.AppendValue(part);
        }
    }
}

void CMainFrame::SaveSelectedObjects(const ST_SaveSelection& selection)
{
    // The log of this save only: the previous save's lines go.
    const CString strLog = CCorvaneExporter::GetErrorLogPath();
    if (!strLog.IsEmpty())
        ::DeleteFile(strLog);
    SendToListView(UWM_SAVING_STATE, 0, 0);

    const BOOL bBatchMode = m_dlgSavingMode.IsBatchFileDestination();
    bool bFolderReady = true;
    if (bBatchMode && m_pExporter != NULL) {
        m_pEngine->m_nDataFileIndex = 0;
        // A folder that cannot be made is logged by the export, which then writes nothing: the completion
        // window shows that line instead of a success.
        bFolderReady = m_pExporter->SetOutputFolder(m_dlgSavingMode.GetSaveFolder());
    }

    {
        CWorkScope work(*this, &ST_ProcessState::bSaving);
        m_pListFillDialog->ShowWindow(SW_SHOW);
        if (m_pExporter != NULL && bFolderReady)
            ExportSelection(selection, bBatchMode);
        m_pListFillDialog->ShowWindow(SW_HIDE);
    }

    CDlgErrorLog completion(this);
    if (m_pExporter != NULL)
        completion.SetUnwrittenLines(m_pExporter->UnwrittenLogLines());
    // Where the scripts went: the folder the save made under the one the user chose, which keeps the log beside
    // them; a save onto a server keeps it in the temporary folder.
    if (bBatchMode && bFolderReady && m_pEngine != NULL) {
        completion.SetOutputFolder(m_pEngine->m_strOutputFolder);
        completion.SetKeptLogPath(m_pExporter->Output().FolderErrorLogPath());
    } else {
        completion.SetKeptLogPath(strLog);
    }
    completion.DoModal();
    SendToListView(UWM_SAVING_STATE, 1, 0);
}

void CMainFrame::ExportSelection(const ST_SaveSelection& selection, BOOL bBatchMode)
{
    m_pEngine->m_bScriptMode = bBatchMode != FALSE;
    m_pExporter->BeginSave();
    auto exportObject = [this](UINT nId, BYTE nKind, UINT nTableId) {
        m_pExporter->ShowOrExportObject(static_cast<int>(nId), NULL, NULL, nKind, static_cast<int>(nTableId), true);
    };
    for (INT_PTR i = 0; i < selection.tables.GetSize(); i++)
        exportObject(selection.tables[i], kObjectTable, 0);
    for (INT_PTR i = 0; i < selection.userTypes.GetSize(); i++)
        exportObject(selection.userTypes[i], kObjectUserType, 0);
    for (POSITION pos = selection.tableParts.GetHeadPosition(); pos != NULL;) {
        const ST_TABLE_DEP_OBJECTS& part = selection.tableParts.GetNext(pos);
        exportObject(part.nObjectId, part.nKind, part.nTableId);
    }
    for (INT_PTR i = 0; i < selection.otherObjects.GetSize(); i++)
        exportObject(selection.otherObjects[i], kObjectScripted, 0);
    // A stopped save says what it wrote; its folder's commit.bat refuses to run.
    m_pExporter->EndSave(IsAborted() != 0);
}
