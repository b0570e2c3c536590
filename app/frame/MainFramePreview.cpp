// The preview of a tree item: a table's records in the list, any other object's script in the script pane.
#include "MainFrame.h"

#include "CorvaneRightListView.h"
#include "ProcessState.h"
#include "RedrawOff.h"

namespace {

// The category texts below which the objects of a kind lie (a table's own categories name keys, constraints and
// defaults, whose owning table is the node above the category).
struct ST_CategoryKind
{
    LPCTSTR lpszCategory;
    BYTE nKind;
    bool bOwnedByTable;
};

const ST_CategoryKind kCategoryKinds[] = {
    {CDataViewer::kTables, kObjectTable, false},
    {CDataViewer::kSystemTables, kObjectTable, false},
    {CDataViewer::kUserDataTypes, kObjectUserType, false},
    {CDataViewer::kPrimaryKeys, kObjectPrimaryKey, true},
    {CDataViewer::kUniqueKeys, kObjectUniqueKey, true},
    {CDataViewer::kConstraints, kObjectConstraint, true},
    {CDataViewer::kTableDefaults, kObjectTableDefault, true},
    {_T("Indexes"), kObjectIndex, true},
};

} // namespace

BYTE CMainFrame::KindOfCategory(const CString& strCategory, bool* pbOwnedByTable)
{
    for (const ST_CategoryKind& category : kCategoryKinds) {
        if (strCategory != category.lpszCategory)
            continue;
        if (pbOwnedByTable != NULL)
            *pbOwnedByTable = category.bOwnedByTable;
        return category.nKind;
    }
    return kObjectScripted;
}

LRESULT CMainFrame::OnShowTreeObject(WPARAM wParam, LPARAM lParam)
{
    ResetRecordLabels();
    HTREEITEM hItem = reinterpret_cast<HTREEITEM>(wParam);
    if (hItem == NULL)
        return 0;
    // Busy before the selection moves: the tree's own notice of it starts no second preview.
    CWorkScope work(*this, &ST_ProcessState::bPreviewing);
    CTreeCtrl* pTree = GetTreeCtrl();
    CListCtrl* pList = GetListCtrl();
    if (pTree != NULL && lParam != 0) {
        for (HTREEITEM hParent = pTree->GetParentItem(hItem); hParent != NULL; hParent = pTree->GetParentItem(hParent))
            pTree->Expand(hParent, TVE_EXPAND);
        pTree->SelectItem(hItem);
        pTree->SetFocus();
    }
    // The old columns go and the new ones come without a repaint each.
    CRedrawOff listFill(pList);
    // The record list ready for a table: a report with column headers and a border (the preview empties it and the
    // script pane).
    if (pList != NULL && pList->GetSafeHwnd() != NULL)
        pList->ModifyStyle(LVS_NOCOLUMNHEADER, LVS_REPORT | WS_BORDER);
    PreviewTreeObject(hItem);
    return 1;
}

void CMainFrame::PreviewTreeObject(HTREEITEM hItem)
{
    CTreeCtrl* pTree = GetTreeCtrl();
    CListCtrl* pList = GetListCtrl();
    CEdit* pEdit = GetScriptEdit();
    if (pTree == NULL)
        return;
    if (pEdit != NULL)
        pEdit->SetWindowText(_T(""));
    ClearRecordList(pList);

    // Objects are found by the ids the tree keeps as item data (a category node has none: nothing is shown).
    const int nId = static_cast<int>(static_cast<UINT>(pTree->GetItemData(hItem)));
    int nOwningTable = 0;
    BYTE nKind = kObjectScripted;
    if (HTREEITEM hParent = pTree->GetParentItem(hItem)) {
        CString strCategory = pTree->GetItemText(hParent);
        const int nCount = strCategory.ReverseFind(_T('('));
        if (nCount >= 0)
            strCategory = strCategory.Left(nCount);
        bool bOwnedByTable = false;
        nKind = KindOfCategory(strCategory, &bOwnedByTable);
        if (bOwnedByTable)
            nOwningTable = static_cast<int>(static_cast<UINT>(pTree->GetItemData(pTree->GetParentItem(hParent))));
    }
    // A table that lost rows, pages or values in the file says so beside its record count, with the figures the
    // open told and its save logs.
    const ST_TableLoss* pLoss = m_pExporter != NULL && nKind == kObjectTable ? m_pExporter->TableLoss(nId) : NULL;
    if (CCorvaneRightListView* pView = GetListView())
        pView->SetLossNote(pLoss != NULL ? CCorvaneExporter::LossSummary(*pLoss) : CString());
    if (m_pExporter != NULL)
        m_pExporter->ShowOrExportObject(nId, pList, pEdit, nKind, nOwningTable, false);
    TypeRecordColumns();
}

void CMainFrame::TypeRecordColumns()
{
    CCorvaneRightListView* pView = GetListView();
    if (pView == NULL || m_pEngine == NULL || m_pEngine->m_pCurrentTable == NULL)
        return;
    CSortMFCListCtrl& list = pView->GetListCtrl();
    CHeaderCtrl* pHeader = static_cast<CListCtrl&>(list).GetHeaderCtrl();
    const ST_UIntList& types = m_pEngine->m_pCurrentTable->m_Columns.m_Types;
    // A script shown instead of records leaves the list without columns: the table's types are not its.
    if (pHeader == NULL || pHeader->GetItemCount() != types.GetCount())
        return;
    std::vector<int> columnTypes;
    columnTypes.reserve(static_cast<size_t>(types.GetCount()));
    for (POSITION pos = types.GetHeadPosition(); pos != NULL;)
        columnTypes.push_back(static_cast<int>(types.GetNext(pos)));
    list.SetColumnTypes(std::move(columnTypes));
}
