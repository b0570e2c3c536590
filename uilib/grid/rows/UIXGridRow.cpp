// The grid row: construction, items, the sub-row hierarchy, texts, editing and input forwarded to the cells,
// and the archive form.
#include "UIXGridRow.h"

#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXRegisteredMessages.h"
#include "UIXWorkspace.h"

// Keeps a grid row's cells, its links to parent and sub-rows and the line totals that depend on
// its height, and passes user input on to the cell concerned. A row starts unbound; AddSubRow
// links a child, has the grid list it, and SetOwnerGrid carries the grid pointer down the subtree.
// Input handlers pick a cell by point or through the grid's current item, and inEdit decides how
// several of them respond. Code that changes a row's parent, grid or expanded state has to keep
// multiLineSubRows and extraLines in step. WriteRow and ReadRow depend on one shared field order.
IMPLEMENT_SERIAL(CUIXGridRow, CUIXBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

namespace {

// A row image stored by a workspace of this data version or later holds the line count.
const int kLineCountDataVersion = 0x18000;

} // namespace

CUIXGridRow::CUIXGridRow(const CString& /*strGroupName*/, DWORD_PTR dwData, int nBlockSize) : subRows(nBlockSize)
{
    ResetFields(dwData);
    // Has to follow ResetFields, which clears group.
    group = TRUE;
}

CUIXGridRow::CUIXGridRow(int /*nColumnsNum*/, DWORD_PTR dwData, int nBlockSize) : subRows(nBlockSize)
{
    ResetFields(dwData);
}

// Gives both constructors the same starting state: no grid, no parent, and row id -1 until the row
// gets a place. One text line means the row adds nothing to any extra-line total.
void CUIXGridRow::ResetFields(DWORD_PTR dwData)
{
    grid = NULL;
    data = dwData;
    rect.SetRectEmpty();
    placedShiftY = 0;
    cellsPending = FALSE;
    cellsVersion = 0;
    inEdit = FALSE;
    group = FALSE;
    expanded = TRUE;
    selected = FALSE;
    enabled = TRUE;
    editAllowed = TRUE;
    flags = 0;
    captionTruncated = FALSE;
    parent = NULL;
    ownsSubRows = FALSE;
    multiLineSubRows = 0;
    rowId = -1;
    lineCount = 1;
    gridShortcuts = TRUE;
}

CUIXGridRow::~CUIXGridRow()
{
    // Takes back what this row added to the totals while the parent and grid pointers are still
    // set. A row of three lines removes 2 from extraLines and 1 from the parent's count of
    // multi-line sub-rows.
    if (lineCount > 1) {
        if (parent != NULL)
            parent->multiLineSubRows--;
        if (grid != NULL)
            grid->extraLines -= lineCount - 1;
    }
    // Sub-rows that are not owned outlive this row, so their parent pointer is cleared rather than
    // left dangling.
    while (!subRows.IsEmpty()) {
        CUIXGridRow* pSubRow = subRows.RemoveHead();
        if (ownsSubRows)
            delete pSubRow;
        else
            pSubRow->parent = NULL;
    }
    for (INT_PTR i = items.GetSize() - 1; i >= 0; i--)
        delete items[i];
    items.RemoveAll();
}

//////////////////////////////////////////////////////////////////////////////
// Items

void CUIXGridRow::AddItem(CUIXGridItem* pItem)
{
    ASSERT(pItem != NULL);
    pItem->SetOwnerRow(this);
    // CArray::Add returns the index used, so the first item gets column 0 and column always
    // matches the array place at this point.
    pItem->column = (int)items.Add(pItem);
}

CUIXGridItem* CUIXGridRow::ItemAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < items.GetSize() ? items[nIndex] : NULL;
}

CUIXGridItem* CUIXGridRow::CreateItem(int nRow, int nColumn)
{
    return grid != NULL ? grid->CreateItem(nRow, nColumn) : NULL;
}

// Refuses without a grid or when the present item is read-only; otherwise the grid decides from
// the new item's runtime class. An index with no item skips the read-only test and still goes to
// the grid.
BOOL CUIXGridRow::CanReplaceItem(int nIndex, CUIXGridItem* pNewItem)
{
    if (pNewItem == NULL || grid == NULL)
        return FALSE;
    CUIXGridItem* pOld = ItemAt(nIndex);
    if (pOld != NULL && pOld->IsReadOnly())
        return FALSE;
    return grid->CanReplaceItem(rowId, nIndex, pNewItem->GetRuntimeClass());
}

// Takes ownership of pNewItem only on success. On FALSE nothing has changed and the caller still
// holds it.
BOOL CUIXGridRow::ReplaceItem(int nIndex, CUIXGridItem* pNewItem, BOOL bRedraw, BOOL bRepos)
{
    if (nIndex < 0 || nIndex >= items.GetSize() || pNewItem == NULL)
        return FALSE;
    CUIXGridItem* pOld = items[nIndex];
    pNewItem->SetOwnerRow(this);
    pNewItem->column = nIndex;
    items[nIndex] = pNewItem;
    if (grid != NULL) {
        // The grid's three item pointers are redirected before the old item is deleted; otherwise
        // they would point at freed memory.
        if (grid->currentItem == pOld)
            grid->currentItem = pNewItem;
        if (grid->endItem == pOld)
            grid->endItem = pNewItem;
        if (grid->lastClickedItem == pOld)
            grid->lastClickedItem = pNewItem;
    }
    delete pOld;
    if (grid != NULL) {
        // The row is laid out again in its own place and keeps its id.
        grid->runningRowId = rowId;
        if (bRepos) {
            // Repos advances the y it is given to the row's bottom, so it works on a local copy of
            // the top.
            int y = GetRect().top;
            grid->PrepareRowLayout();
            Repos(y);
        }
    }
    if (bRedraw)
        pNewItem->Redraw();
    return TRUE;
}

void CUIXGridRow::OnItemChanged(CUIXGridItem* pItem, int nRow, int nColumn)
{
    if (grid != NULL)
        grid->OnItemChanged(pItem, nRow, nColumn);
}

//////////////////////////////////////////////////////////////////////////////
// Hierarchy

BOOL CUIXGridRow::AddSubRow(CUIXGridRow* pSubItem, BOOL bRedraw)
{
    if (!group || pSubItem == NULL)
        return FALSE;
    // The parent is set first, so the sub-row already knows its place in the hierarchy when the
    // grid inserts it.
    pSubItem->SetParent(this);
    // The descendants are counted before the new row joins subRows. A group with id 4 and 3
    // descendants inserts after id 7, directly behind its last descendant.
    if (grid != NULL)
        grid->InsertRowAfter(rowId + GetSubRowCount(TRUE), pSubItem, bRedraw);
    subRows.AddTail(pSubItem);
    pSubItem->SetOwnerGrid(grid);
    return TRUE;
}

// Moves only the parent pointer and the multi-line count. It does not touch either parent's
// subRows list; AddSubRow appends to that itself.
void CUIXGridRow::SetParent(CUIXGridRow* pParent)
{
    if (lineCount > 1 && pParent != parent) {
        if (parent != NULL)
            parent->multiLineSubRows--;
        if (pParent != NULL)
            pParent->multiLineSubRows++;
    }
    parent = pParent;
}

void CUIXGridRow::SetOwnerGrid(CUIXGridCtrl* pGrid)
{
    // Binding again to the same grid must not add the extra lines twice, so the totals change only
    // when the pointer does.
    if (pGrid != grid) {
        grid = pGrid;
        // The row starts at the grid's present scroll shift, so scrolling done before it was bound
        // is not applied to it later.
        placedShiftY = pGrid != NULL ? pGrid->rowsShiftY : 0;
        if (pGrid != NULL)
            pGrid->extraLines += lineCount - 1;
    }
    // Runs even when this row was already bound, because a sub-row further down may not be.
    for (POSITION pos = subRows.GetHeadPosition(); pos != NULL;)
        subRows.GetNext(pos)->SetOwnerGrid(pGrid);
}

// The recursive count covers all descendants but not the row itself. Two sub-rows, one of them
// with three children, give (1 + 0) + (1 + 3) = 5.
int CUIXGridRow::GetSubRowCount(BOOL bRecursive) const
{
    if (!bRecursive)
        return (int)subRows.GetCount();
    int nCount = 0;
    for (POSITION pos = subRows.GetHeadPosition(); pos != NULL;)
        nCount += 1 + subRows.GetNext(pos)->GetSubRowCount(TRUE);
    return nCount;
}

CUIXGridRow* CUIXGridRow::GetSubRow(int nIndex) const
{
    // FindIndex walks the list from its head and gives NULL past the end, so an index out of range
    // answers NULL.
    POSITION pos = nIndex >= 0 ? subRows.FindIndex(nIndex) : NULL;
    return pos != NULL ? subRows.GetAt(pos) : NULL;
}

void CUIXGridRow::GetSubRows(CList<CUIXGridRow*, CUIXGridRow*>& lst, BOOL bRecursive) const
{
    for (POSITION pos = subRows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = subRows.GetNext(pos);
        lst.AddTail(pRow);
        if (bRecursive)
            pRow->GetSubRows(lst, TRUE);
    }
}

// Climbs from pRow's parent upwards, so any depth counts, but a row is not its own sub-row. A null
// pRow gives FALSE.
BOOL CUIXGridRow::IsSubRow(const CUIXGridRow* pRow) const
{
    for (const CUIXGridRow* p = pRow != NULL ? pRow->parent : NULL; p != NULL; p = p->parent) {
        if (p == this)
            return TRUE;
    }
    return FALSE;
}

// Searches depth-first, testing each sub-row before its own descendants. This row's own id is not
// tested.
CUIXGridRow* CUIXGridRow::FindSubRow(int nId) const
{
    for (POSITION pos = subRows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = subRows.GetNext(pos);
        if (pRow->rowId == nId)
            return pRow;
        if (CUIXGridRow* pFound = pRow->FindSubRow(nId))
            return pFound;
    }
    return NULL;
}

// A row without a parent is at level 0, and each ancestor adds one.
int CUIXGridRow::GetHierarchyLevel() const
{
    int nLevel = 0;
    for (const CUIXGridRow* p = parent; p != NULL; p = p->parent)
        nLevel++;
    return nLevel;
}

void CUIXGridRow::Expand(BOOL bExpand)
{
    // Reduced to TRUE or FALSE because it is compared with expanded; another non-zero value would
    // look like a change.
    bExpand = bExpand ? TRUE : FALSE;
    if (expanded == bExpand || subRows.IsEmpty())
        return;
    CWaitCursor wait;
    // Called before the flag changes, so an override still sees the old state through IsExpanded.
    OnExpand(bExpand);
    expanded = bExpand;
    if (grid == NULL || grid->GetSafeHwnd() == NULL)
        return;
    // The count lets a group of single-line sub-rows skip this walk. Sub-rows of 1, 3 and 2 lines
    // give 0 + 2 + 1 = 3, added when expanding and taken off when collapsing.
    if (multiLineSubRows > 0) {
        int nExtra = 0;
        for (POSITION pos = subRows.GetHeadPosition(); pos != NULL;)
            nExtra += subRows.GetNext(pos)->lineCount - 1;
        grid->extraLines += bExpand ? nExtra : -nExtra;
    }
    // The dirty mark is put aside for the layout calls and restored afterwards, so a pending
    // request stays pending.
    const BOOL bDirty = grid->rowPositionsDirty;
    grid->rowPositionsDirty = FALSE;
    grid->AdjustLayout();
    if (!grid->virtualMode && (grid->variableRowHeights || lineCount > 1))
        grid->AdjustLayout();
    grid->rowPositionsDirty = bDirty;
    CRect rectInvalid = grid->GetListArea();
    // Rows above this one keep their place, so only the area from its top downwards is repainted,
    // at once because of RDW_UPDATENOW.
    rectInvalid.top = GetRect().top;
    grid->RedrawWindow(rectInvalid, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// State and texts

BOOL CUIXGridRow::IsParentExpanded() const
{
    for (const CUIXGridRow* p = parent; p != NULL; p = p->parent) {
        if (!p->expanded)
            return FALSE;
    }
    return TRUE;
}

BOOL CUIXGridRow::IsVisible() const
{
    return IsParentExpanded() && !IsFilteredOut();
}

BOOL CUIXGridRow::IsFilteredOut() const
{
    return grid != NULL && grid->IsRowFilteredOut(const_cast<CUIXGridRow*>(this));
}

BOOL CUIXGridRow::IsSelected() const
{
    if (selected)
        return TRUE;
    if (grid == NULL)
        return FALSE;
    // The grid's selection is kept by row id, so a row with id -1 can count as selected only
    // through its own flag or as the current row.
    return grid->currentRow == this || (rowId >= 0 && CanSelect() && grid->IsRowSelected(rowId, FALSE));
}

// Only a group row has a name. One made for grouping takes its value text from the grid, and
// "Group" is used when that text is not available.
CString CUIXGridRow::GetName()
{
    if (!group)
        return CString();
    CString strName;
    if ((flags & kGroupByValueRow) != 0 && grid != NULL && grid->GetGroupValueText(this, strName))
        return strName;
    return _T("Group");
}

CString CUIXGridRow::FormatItemsText()
{
    if (!HasValueItems() || items.IsEmpty())
        return _T("There is no items in this row.");
    // Without a grid the delimiter is a comma, so cells showing 1 and 2 give "1, 2".
    const TCHAR chDelimiter = grid != NULL ? grid->listDelimiter : _T(',');
    CString strText;
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        if (i > 0) {
            strText += chDelimiter;
            strText += _T(' ');
        }
        strText += items[i]->FormatValue();
    }
    return strText;
}

CString CUIXGridRow::GetTooltipText()
{
    return captionTruncated ? GetName() : CString();
}

//////////////////////////////////////////////////////////////////////////////
// Editing and input

CUIXGridItem* CUIXGridRow::FindItemAt(CPoint point) const
{
    // The rectangles may still belong to an earlier scroll position, and the point would then hit
    // the wrong cell.
    SyncPlacement();
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        if (items[i]->cellRect.PtInRect(point))
            return items[i];
    }
    return NULL;
}

CUIXGridItem* CUIXGridRow::GetCurrentItemOfRow() const
{
    CUIXGridItem* pItem = grid != NULL ? grid->currentItem : NULL;
    return pItem != NULL && pItem->GetOwnerRow() == this ? pItem : NULL;
}

// Sets inEdit from the chosen item's answer; the other input handlers rely on that flag.
BOOL CUIXGridRow::OnEdit(LPPOINT lpPoint)
{
    if (!HasValueItems() || grid == NULL || !grid->IsEditable())
        return FALSE;
    if (lpPoint == NULL) {
        CUIXGridItem* pItem = grid->currentItem;
        if (pItem == NULL)
            return FALSE;
        // A Boolean cell reports success without opening an in-place editor, and inEdit stays as
        // it was.
        if (V_VT(&pItem->GetValue()) == VT_BOOL)
            return TRUE;
        if (!pItem->IsAllowEdit())
            return FALSE;
        inEdit = pItem->OnEdit(NULL);
        return inEdit;
    }
    SyncPlacement();
    // Disabled items under the point are passed over, and the search stops at the first item that
    // starts editing.
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        CUIXGridItem* pItem = items[i];
        if (pItem->cellRect.PtInRect(*lpPoint) && pItem->IsEnabled()) {
            inEdit = pItem->OnEdit(lpPoint);
            if (inEdit)
                break;
        }
    }
    return inEdit;
}

BOOL CUIXGridRow::OnEndEdit()
{
    // Each editing cell is closed while inEdit is still set; the flag drops only after the last
    // one.
    if (inEdit) {
        for (INT_PTR i = 0; i < items.GetSize(); i++) {
            if (items[i]->IsInPlaceEditing())
                items[i]->OnEndEdit();
        }
    }
    inEdit = FALSE;
    return TRUE;
}

// While editing, the first item with an in-place window takes the update. Otherwise the grid is
// told that its current item changed, under the id of that item's own row, which need not be this
// one, or -1 if it has none.
BOOL CUIXGridRow::OnUpdateValue()
{
    if (inEdit) {
        for (INT_PTR i = 0; i < items.GetSize(); i++) {
            if (items[i]->GetInPlaceWnd() != NULL)
                return items[i]->OnUpdateValue();
        }
        return TRUE;
    }
    CUIXGridItem* pItem = grid != NULL ? grid->currentItem : NULL;
    if (pItem != NULL) {
        CUIXGridRow* pRow = pItem->GetOwnerRow();
        grid->OnItemChanged(pItem, pRow != NULL ? pRow->rowId : -1, pItem->GetColumnId());
    }
    return TRUE;
}

// Serves clicks only during editing, while OnClickItem serves them only outside it, so a click is
// never handled by both.
BOOL CUIXGridRow::OnClickValue(UINT uiMsg, CPoint point)
{
    if (!inEdit)
        return FALSE;
    CUIXGridItem* pItem = FindItemAt(point);
    return pItem != NULL ? pItem->OnClickValue(uiMsg, point) : FALSE;
}

BOOL CUIXGridRow::OnDblClick(CPoint point)
{
    CUIXGridItem* pItem = FindItemAt(point);
    CWnd* pOwner = grid != NULL && grid->GetSafeHwnd() != NULL ? grid->GetOwner() : NULL;
    // The owner is asked first, even when no item lies under the point; a non-zero answer keeps
    // the double-click from the item.
    if (pOwner != NULL && pOwner->SendMessage(UIXM_GRID_ITEM_DBLCLICK, 0, (LPARAM)pItem) != 0)
        return TRUE;
    return pItem != NULL ? pItem->OnDblClick(point) : FALSE;
}

BOOL CUIXGridRow::OnClickItem(CPoint point, UINT uiMsg)
{
    if (inEdit)
        return FALSE;
    CUIXGridItem* pItem = FindItemAt(point);
    return pItem != NULL ? pItem->OnClickItem(point, uiMsg) : FALSE;
}

void CUIXGridRow::OnSelectCombo()
{
    CUIXGridItem* pItem = grid != NULL ? grid->currentItem : NULL;
    // Selecting needs an open combo window, whereas OnCloseCombo asks only that the item is being
    // edited.
    if (pItem != NULL && pItem->IsInPlaceEditing() && pItem->GetInPlaceComboWnd() != NULL)
        pItem->OnSelectCombo();
}

void CUIXGridRow::OnCloseCombo()
{
    CUIXGridItem* pItem = grid != NULL ? grid->currentItem : NULL;
    if (pItem != NULL && pItem->IsInPlaceEditing())
        pItem->OnCloseCombo();
}

BOOL CUIXGridRow::OnKeyChar(UINT nChar)
{
    CUIXGridItem* pItem = GetCurrentItemOfRow();
    return pItem != NULL ? pItem->OnKeyChar(nChar) : FALSE;
}

// With no current item there is nothing to object, so the answer is TRUE.
BOOL CUIXGridRow::OnKillFocus(CWnd* pWndNew)
{
    CUIXGridItem* pItem = grid != NULL ? grid->currentItem : NULL;
    return pItem != NULL ? pItem->OnKillFocus(pWndNew) : TRUE;
}

BOOL CUIXGridRow::OnEditKillFocus()
{
    CUIXGridItem* pItem = grid != NULL ? grid->currentItem : NULL;
    if (pItem != NULL && pItem->IsInPlaceEditing() && pItem->GetInPlaceWnd() != NULL)
        return pItem->OnEditKillFocus();
    return TRUE;
}

// Chooses the group brush for a group row, then the background brush, then whatever the first item
// answers. A colour of -1 means not set and leaves the device context's own colour in place.
HBRUSH CUIXGridRow::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/)
{
    if (grid != NULL) {
        const UIX_GRID_COLOR_DATA& colors = grid->colors;
        if (colors.colorText != (COLORREF)-1)
            pDC->SetTextColor(colors.colorText);
        if (group && grid->groupBrush.GetSafeHandle() != NULL) {
            if (colors.groupColors.colorFill != (COLORREF)-1)
                pDC->SetBkColor(colors.groupColors.colorFill);
            return (HBRUSH)grid->groupBrush.GetSafeHandle();
        }
        if (grid->backgroundBrush.GetSafeHandle() != NULL) {
            if (colors.colorBackground != (COLORREF)-1)
                pDC->SetBkColor(colors.colorBackground);
            return (HBRUSH)grid->backgroundBrush.GetSafeHandle();
        }
    }
    return items.IsEmpty() ? NULL : items[0]->OnCtlColor(pDC);
}

CWnd* CUIXGridRow::GetInPlaceEditWnd() const
{
    // Testing inEdit in the loop condition makes the answer NULL at once when the row is not being
    // edited; the two getters below do the same.
    for (INT_PTR i = 0; inEdit && i < items.GetSize(); i++) {
        if (items[i]->GetInPlaceWnd() != NULL)
            return items[i]->GetInPlaceWnd();
    }
    return NULL;
}

CWnd* CUIXGridRow::GetInPlaceComboWnd() const
{
    for (INT_PTR i = 0; inEdit && i < items.GetSize(); i++) {
        if (items[i]->GetInPlaceComboWnd() != NULL)
            return items[i]->GetInPlaceComboWnd();
    }
    return NULL;
}

CWnd* CUIXGridRow::GetInPlaceSpinWnd() const
{
    for (INT_PTR i = 0; inEdit && i < items.GetSize(); i++) {
        if (items[i]->GetInPlaceSpinWnd() != NULL)
            return items[i]->GetInPlaceSpinWnd();
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXGridRow::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ReadRow(ar, FALSE);
    else
        WriteRow(ar);
}

void CUIXGridRow::WriteRow(CArchive& ar)
{
    // ReadRow takes the values back in this order, so both must change together. The casts fix the
    // width of the stored values whatever the build's pointer size.
    ar << (DWORD)data << (LONG)group << (LONG)enabled << (LONG)editAllowed << flags << (LONG)lineCount;
}

BOOL CUIXGridRow::ReadRow(CArchive& ar, BOOL bSkip)
{
    // Values go into locals first, so a skipped row consumes the same bytes from the archive yet
    // leaves this object unchanged.
    DWORD dwData, dwFlags;
    LONG lGroup, lEnabled, lEditAllowed;
    ar >> dwData >> lGroup >> lEnabled >> lEditAllowed >> dwFlags;
    // The writer always stores the line count. Only a workspace that says its state is older than the line
    // count stands for images without it.
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    LONG lLines = 1;
    if (pWorkspace == NULL || pWorkspace->GetDataVersion() > kLineCountDataVersion)
        ar >> lLines;
    if (bSkip)
        return TRUE;
    data = dwData;
    group = lGroup;
    enabled = lEnabled;
    editAllowed = lEditAllowed;
    flags = dwFlags;
    // Line totals are built from lineCount - 1, so a stored zero or negative count becomes 1 and
    // cannot lower them.
    lineCount = lLines > 0 ? lLines : 1;
    return TRUE;
}
