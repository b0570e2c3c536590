// The grid's saved layout: the columns' visibility, widths, display order, grouping and sorting, and the column
// chooser's place and mode, in one registry section of the host's workspace.
#include "UIXGridCtrl.h"

#include "UIXGridColumnsInfo.h"
#include "UIXGridColumnsItem.h"
#include "UIXRegistryScope.h"
#include "UIXWorkspace.h"

extern const CString g_uixRegistrySectionGrids;

namespace {

const LPCTSTR kColumnsValue = _T("Columns");
const LPCTSTR kWidthsValue = _T("ColumnWidth");
const LPCTSTR kOrderValue = _T("ColumnOrder");
// The value name is the one stored layouts carry.
const LPCTSTR kGroupingValue = _T("Groupping");
const LPCTSTR kChooserRectValue = _T("LastFieldChooserPos");
const LPCTSTR kChooserVisibleValue = _T("IsFieldChooserVisible");
const LPCTSTR kChooserThemedValue = _T("IsFieldChooserThemed");
const LPCTSTR kSortValue = _T("SortColumns");

} // namespace

BOOL CUIXGridCtrl::GetStateSection(LPCTSTR lpszProfile, int nIndex, CString& strSection) const
{
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    CWinApp* pApp = AfxGetApp();
    if (pWorkspace == NULL || pApp == NULL || pApp->m_pszRegistryKey == NULL)
        return FALSE;
    CString strPath = lpszProfile != NULL ? CString(lpszProfile) : pWorkspace->GetRegSectionPath(g_uixRegistrySectionGrids);
    // The section word names a key of its own.
    if (lpszProfile == NULL && !strPath.IsEmpty() && strPath.Right(1) != _T("\\"))
        strPath += _T("\\");
    strSection.Format(_T("%sUIXGrid-%d"), (LPCTSTR)strPath, nIndex);
    return TRUE;
}

BOOL CUIXGridCtrl::SaveState(LPCTSTR lpszProfile, int nIndex)
{
    CString strSection;
    if (!GetStateSection(lpszProfile, nIndex, strSection))
        return FALSE;
    CUIXRegistryScope scope;
    CUIXRegistry& registry = scope.CreateRegistry(FALSE, FALSE);
    if (!registry.CreateKey(strSection))
        return FALSE;
    CArray<int, int> visible;
    CArray<int, int> widths;
    for (INT_PTR i = 0; i < columnsInfo.columns.GetSize(); i++) {
        visible.Add(columnsInfo.columns[i]->visible ? 1 : 0);
        widths.Add(columnsInfo.columns[i]->width);
    }
    // Every value is written; the answer says whether all of them were.
    BOOL bWritten = registry.WriteObject(kColumnsValue, visible);
    bWritten &= registry.WriteObject(kWidthsValue, widths);
    bWritten &= registry.WriteObject(kOrderValue, columnsInfo.displayOrder);
    bWritten &= registry.WriteObject(kGroupingValue, columnsInfo.grouping);
    bWritten &= registry.WriteRect(kChooserRectValue, chooserRect);
    bWritten &= registry.WriteInt(kChooserVisibleValue, chooserVisible ? 1 : 0);
    bWritten &= registry.WriteInt(kChooserThemedValue, chooserThemed ? 1 : 0);
    bWritten &= registry.WriteObject(kSortValue, columnsInfo.sortStates);
    return bWritten;
}

BOOL CUIXGridCtrl::LoadState(LPCTSTR lpszProfile, int nIndex)
{
    CString strSection;
    if (!GetStateSection(lpszProfile, nIndex, strSection))
        return FALSE;
    CUIXRegistryScope scope;
    CUIXRegistry& registry = scope.CreateRegistry(FALSE, TRUE);
    if (!registry.Open(strSection))
        return FALSE;
    CArray<int, int> visible;
    CArray<int, int> widths;
    registry.ReadObject(kColumnsValue, visible);
    registry.ReadObject(kWidthsValue, widths);
    // Columns changed since the layout was saved: the grid keeps its own.
    const INT_PTR nColumns = columnsInfo.columns.GetSize();
    if (visible.GetSize() != widths.GetSize() || visible.GetSize() != nColumns)
        return FALSE;
    for (INT_PTR i = 0; i < nColumns; i++) {
        columnsInfo.columns[i]->visible = visible[i] != 0;
        columnsInfo.columns[i]->width = widths[i];
    }
    columnsInfo.displayOrder.RemoveAll();
    registry.ReadObject(kOrderValue, columnsInfo.displayOrder);
    columnsInfo.grouping.RemoveAll();
    registry.ReadObject(kGroupingValue, columnsInfo.grouping);
    registry.ReadRect(kChooserRectValue, chooserRect);
    int nFlag = chooserVisible;
    if (registry.ReadNumber(kChooserVisibleValue, nFlag))
        chooserVisible = nFlag != 0;
    nFlag = chooserThemed;
    if (registry.ReadNumber(kChooserThemedValue, nFlag))
        chooserThemed = nFlag != 0;
    // An open chooser takes the stored look at once.
    if (IsColumnsChooserVisible())
        ShowColumnsChooser(TRUE, chooserThemed);
    columnsInfo.sortStates.RemoveAll();
    registry.ReadObject(kSortValue, columnsInfo.sortStates);

    columnsInfo.OnChanged();
    rowPositionsDirty = TRUE;
    ResetRowOrder();
    AdjustLayout();
    return TRUE;
}
