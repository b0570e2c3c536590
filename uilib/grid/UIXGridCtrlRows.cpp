// The grid's rows: the factories of rows and items, adding, inserting, finding, counting and removing rows.
#include "UIXGridCtrl.h"

#include "UIXGridCaptionRow.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXRegisteredMessages.h"

//////////////////////////////////////////////////////////////////////////////
// Factories

CUIXGridRow* CUIXGridCtrl::NewRow()
{
    CUIXGridRow* pRow = new CUIXGridRow;
    // The array starts empty; the second argument sets the step by which it grows as items are
    // added.
    pRow->items.SetSize(0, itemArrayGrowth);
    return pRow;
}

CUIXGridRow* CUIXGridCtrl::CreateRow(int nColumns)
{
    CUIXGridRow* pRow = NewRow();
    InitRowItems(pRow, nColumns);
    return pRow;
}

// A group row holds one disabled item with the caption, not one item for each column. A NULL
// caption gives an empty text.
CUIXGridRow* CUIXGridCtrl::CreateGroupRow(LPCTSTR lpszCaption)
{
    CUIXGridRow* pRow = NewRow();
    pRow->AllowSubRows(TRUE);
    CUIXGridItem* pItem = new CUIXGridItem(_variant_t(lpszCaption != NULL ? lpszCaption : L""));
    pItem->Enable(FALSE);
    pRow->AddItem(pItem);
    return pRow;
}

CUIXGridRow* CUIXGridCtrl::CreateCaptionRow(LPCTSTR lpszCaption)
{
    return new CUIXGridCaptionRow(lpszCaption != NULL ? lpszCaption : _T(""), 0);
}

CUIXGridRow* CUIXGridCtrl::CreateMultiLineRow(int nLines)
{
    CUIXGridRow* pRow = NewRow();
    // Counts below 2, zero and negative ones included, become a single line.
    pRow->lineCount = nLines >= 2 ? nLines : 1;
    InitRowItems(pRow, GetColumnCount());
    return pRow;
}

// The item's class is the one set for the column, else the grid's default class, else a plain
// CUIXGridItem. NULL comes back when the class makes something that is not a grid item, or when
// the new item refuses in OnCreateItem; in both cases the object is already deleted.
CUIXGridItem* CUIXGridCtrl::CreateItem(int nRow, int nColumn)
{
    CRuntimeClass* pClass = NULL;
    if (!itemClasses.Lookup(nColumn, pClass))
        pClass = defaultItemClass;
    CUIXGridItem* pItem = NULL;
    if (pClass != NULL) {
        CObject* pObject = pClass->CreateObject();
        // The cast gives NULL for an object of a foreign class, and pObject is then the only
        // pointer left through which it can be freed.
        pItem = DYNAMIC_DOWNCAST(CUIXGridItem, pObject);
        if (pItem == NULL) {
            delete pObject;
            return NULL;
        }
    } else {
        pItem = new CUIXGridItem;
    }
    if (!pItem->OnCreateItem(nRow, nColumn)) {
        delete pItem;
        return NULL;
    }
    return pItem;
}

void CUIXGridCtrl::SetColumnItemClass(int nColumn, CRuntimeClass* pClass)
{
    // NULL removes the entry instead of storing it. A stored NULL would be found by the lookup in
    // CreateItem and would hide defaultItemClass.
    if (pClass != NULL)
        itemClasses[nColumn] = pClass;
    else
        itemClasses.RemoveKey(nColumn);
}

void CUIXGridCtrl::InitRowItems(CUIXGridRow* pRow, int nColumns)
{
    pRow->SetOwnerGrid(this);
    // The new row's items learn how many rows the list shows: those a filter leaves in it.
    const int nRow = CountRowsNotFilteredOut();
    for (int i = 0; i < nColumns; i++) {
        // A refused item leaves no hole: the next one takes the place.
        CUIXGridItem* pItem = pRow->CreateItem(nRow, i);
        if (pItem != NULL)
            pRow->AddItem(pItem);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Adding and inserting

void CUIXGridCtrl::MarkDirtyAndPostLayout(BOOL bRedraw)
{
    rowPositionsDirty = TRUE;
    // layoutPosted lets many changes share one layout: a thousand rows added in a loop with
    // bRedraw post one message. Without a window nothing is posted, but the positions stay marked
    // dirty.
    if (bRedraw && !layoutPosted && GetSafeHwnd() != NULL) {
        PostMessage(UIXM_GRID_ADJUST_LAYOUT, 0, 0);
        layoutPosted = TRUE;
    }
}

LRESULT CUIXGridCtrl::OnAdjustLayoutMessage(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // The flag is cleared after the layout, so a row change made while AdjustLayout runs posts no
    // further message.
    AdjustLayout();
    layoutPosted = FALSE;
    return 0;
}

// Puts the row at the head, behind posAfter, or at the tail when neither is given; bAtHead wins
// over posAfter. A row R with sub-rows A and B linked behind P gives P, R, A, B.
void CUIXGridCtrl::LinkRow(CUIXGridRow* pRow, POSITION posAfter, BOOL bAtHead)
{
    // Sub-rows given to the row before it was bound join the list behind it.
    CList<CUIXGridRow*, CUIXGridRow*> lstUnbound;
    pRow->GetSubRows(lstUnbound, TRUE);
    pRow->SetOwnerGrid(this);
    POSITION pos = bAtHead ? rows.AddHead(pRow) : posAfter != NULL ? rows.InsertAfter(posAfter, pRow) : rows.AddTail(pRow);
    while (!lstUnbound.IsEmpty()) {
        CUIXGridRow* pSubRow = lstUnbound.RemoveHead();
        // A sub-row already in the list keeps its place and pos does not move, so the next one
        // still follows the last row inserted here.
        if (rows.Find(pSubRow) == NULL)
            pos = rows.InsertAfter(pos, pSubRow);
    }
}

int CUIXGridCtrl::AddRow(CUIXGridRow* pRow, BOOL bRedraw)
{
    ASSERT(pRow != NULL);
    // The id is taken before linking, because LinkRow may add sub-rows too. With 10 rows in the
    // list, a row bringing 3 sub-rows gets id 10, its own index, although the count is 14
    // afterwards.
    const int nId = (int)rows.GetCount();
    LinkRow(pRow, NULL, FALSE);
    pRow->rowId = nId;
    MarkDirtyAndPostLayout(bRedraw);
    return pRow->rowId;
}

int CUIXGridCtrl::InsertRowBefore(int nPos, CUIXGridRow* pRow, BOOL bRedraw)
{
    if (virtualMode || pRow == NULL)
        return -1;
    // A position outside the list is no failure: the row then goes to the head with id 0.
    POSITION posAt = nPos >= 0 && nPos < rows.GetCount() ? rows.FindIndex(nPos) : NULL;
    if (posAt != NULL) {
        POSITION posBefore = posAt;
        // Stepping back from the first row gives NULL, and LinkRow is then told to insert at the
        // head. Without that flag a NULL position would mean the tail.
        rows.GetPrev(posBefore);
        LinkRow(pRow, posBefore, posBefore == NULL);
        // Only the new row's id is set here. The rows behind it keep theirs until they are
        // numbered again, and GetRow allows for ids that differ from the index.
        pRow->rowId = nPos;
    } else {
        LinkRow(pRow, NULL, TRUE);
        pRow->rowId = 0;
    }
    MarkDirtyAndPostLayout(bRedraw);
    return pRow->rowId;
}

int CUIXGridCtrl::InsertRowAfter(int nPos, CUIXGridRow* pRow, BOOL bRedraw)
{
    if (virtualMode || pRow == NULL)
        return -1;
    // Here a position outside the list means the tail, where InsertRowBefore takes the head.
    POSITION posAt = nPos >= 0 && nPos < rows.GetCount() ? rows.FindIndex(nPos) : NULL;
    if (posAt != NULL) {
        LinkRow(pRow, posAt, FALSE);
        pRow->rowId = nPos + 1;
    } else {
        const int nId = (int)rows.GetCount();
        LinkRow(pRow, NULL, FALSE);
        pRow->rowId = nId;
    }
    MarkDirtyAndPostLayout(bRedraw);
    return pRow->rowId;
}

//////////////////////////////////////////////////////////////////////////////
// Removing

BOOL CUIXGridCtrl::RemoveRow(CUIXGridRow* pRow, BOOL bRedraw)
{
    // Group rows carrying kGroupByValueRow are refused. A row that is not in the row list also
    // gives FALSE and is left alone.
    if (pRow == NULL || (pRow->IsGroup() && (pRow->flags & CUIXGridRow::kGroupByValueRow) != 0))
        return FALSE;
    POSITION pos = rows.Find(pRow);
    return pos != NULL && RemoveRowAt(pos, bRedraw);
}

BOOL CUIXGridCtrl::RemoveRowAt(POSITION pos, BOOL bRedraw)
{
    if (pos == NULL)
        return FALSE;
    CUIXGridRow* pRow = rows.GetAt(pos);
    // The whole selection goes, not just this row's part. It must happen while the row still
    // exists, because SetCurSel reads currentRow. Mode 0 gets past SetCurSel's test for a repeated
    // call even though the end id is already null, and the cached pointers are then renewed from
    // null ids.
    if (pRow == currentRow || pRow->IsSelected()) {
        currentItemId.SetNull();
        selectionEndId.SetNull();
        SetCurSel(CUIXGridCellId(), 0);
    }
    // No cached pointer may outlive the row.
    if (pRow == endRow) {
        endRow = NULL;
        endItem = NULL;
    }
    if (lastClickedItem != NULL && lastClickedItem->GetOwnerRow() == pRow)
        lastClickedItem = NULL;
    if (CUIXGridRow* pParent = pRow->GetParent()) {
        POSITION posInParent = pParent->subRows.Find(pRow);
        if (posInParent != NULL)
            pParent->subRows.RemoveAt(posInParent);
        pRow->SetParent(NULL);
    }
    // Sub-rows are not deleted with their parent. They lose their link to it and stay in the
    // grid's list, unless the caller removes them as well, as CollectRowForRemoval arranges.
    while (!pRow->subRows.IsEmpty())
        pRow->subRows.RemoveHead()->SetParent(NULL);
    // Both lists must drop the pointer before the row is deleted.
    rows.RemoveAt(pos);
    POSITION posShown = shownRows.Find(pRow);
    if (posShown != NULL)
        shownRows.RemoveAt(posShown);
    delete pRow;
    MarkDirtyAndPostLayout(bRedraw);
    return TRUE;
}

// Notes the row at a display index, together with its sub-rows, and removes nothing yet: each
// removal would shift the indexes behind it, so that after taking out row 2 the old row 3 would
// answer to 2. A sorted or grouped grid fills lst with row pointers found in shownRows; otherwise
// places gets positions in the row list.
void CUIXGridCtrl::CollectRowForRemoval(int nIndex, CList<POSITION, POSITION>& places,
                                        CList<CUIXGridRow*, CUIXGridRow*>& lst)
{
    if (virtualMode)
        return;
    const BOOL bShownList = IsSorted() || IsGrouped();
    const CList<CUIXGridRow*, CUIXGridRow*>& lstFrom = bShownList ? shownRows : rows;
    POSITION pos = nIndex >= 0 ? lstFrom.FindIndex(nIndex) : NULL;
    if (pos == NULL)
        return;
    CUIXGridRow* pRow = lstFrom.GetAt(pos);
    CList<CUIXGridRow*, CUIXGridRow*> lstFamily;
    lstFamily.AddTail(pRow);
    pRow->GetSubRows(lstFamily, TRUE);
    // A row already taken as the sub-row of a collected parent, or for its own place, is taken once.
    for (POSITION posFamily = lstFamily.GetHeadPosition(); posFamily != NULL;) {
        CUIXGridRow* pMember = lstFamily.GetNext(posFamily);
        if (bShownList) {
            if (lst.Find(pMember) == NULL)
                lst.AddTail(pMember);
        } else {
            POSITION posRow = rows.Find(pMember);
            if (posRow != NULL && places.Find(posRow) == NULL)
                places.AddTail(posRow);
        }
    }
}

// Empties both collections and returns how many rows really went. A list position stays valid
// while other entries are removed, so the places collected earlier can be used one after another.
// No layout is posted from here; that is left to the caller.
int CUIXGridCtrl::RemoveCollectedRows(CList<POSITION, POSITION>& places, CList<CUIXGridRow*, CUIXGridRow*>& lst)
{
    if (virtualMode)
        return 0;
    int nRemoved = 0;
    while (!places.IsEmpty()) {
        if (RemoveRowAt(places.RemoveHead(), FALSE))
            nRemoved++;
    }
    while (!lst.IsEmpty()) {
        if (RemoveRow(lst.RemoveHead(), FALSE))
            nRemoved++;
    }
    return nRemoved;
}

int CUIXGridCtrl::RemoveSelectedRows(BOOL bRedraw)
{
    // Removal depends on ranges that do not overlap. When NormalizeRowSelection refuses, no row is
    // touched.
    if (!NormalizeRowSelection())
        return 0;
    CList<POSITION, POSITION> places;
    CList<CUIXGridRow*, CUIXGridRow*> lst;
    // Collecting must be complete before the first removal, since RemoveRowAt clears
    // selectedRanges as soon as it meets a selected row and would end this walk early.
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        const CUIXGridRange* pRange = selectedRanges.GetNext(pos);
        for (int nIndex = pRange->m_nTop; nIndex <= pRange->m_nBottom; nIndex++)
            CollectRowForRemoval(nIndex, places, lst);
    }
    const int nRemoved = RemoveCollectedRows(places, lst);
    // The rows went without a redraw, so one layout at the end serves them all, and it runs at
    // once instead of being posted.
    rowPositionsDirty = TRUE;
    if (bRedraw && GetSafeHwnd() != NULL)
        AdjustLayout();
    return nRemoved;
}

namespace {

// The place of the row at nIndex, walked to from the nearer end of the list.
POSITION FindRowIndex(const CList<CUIXGridRow*, CUIXGridRow*>& lst, INT_PTR nIndex)
{
    const INT_PTR nCount = lst.GetCount();
    // Index 900 of 1000 rows is reached by 99 steps from the tail. Callers must not pass a
    // negative index; one past the end gives NULL.
    if (nIndex <= nCount / 2)
        return lst.FindIndex(nIndex);
    if (nIndex >= nCount)
        return NULL;
    POSITION pos = lst.GetTailPosition();
    for (INT_PTR i = nCount - 1; i > nIndex; i--)
        lst.GetPrev(pos);
    return pos;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Finding and counting

const CList<CUIXGridRow*, CUIXGridRow*>& CUIXGridCtrl::GetDisplayedList() const
{
    return IsSorted() || IsGrouped() ? shownRows : rows;
}

CUIXGridRow* CUIXGridCtrl::GetRowAtIndex(int nIndex) const
{
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = nIndex >= 0 ? FindRowIndex(lst, nIndex) : NULL;
    return pos != NULL ? lst.GetAt(pos) : NULL;
}

CUIXGridRow* CUIXGridCtrl::GetRow(int nId) const
{
    // Virtual rows come from the row cache, and the lists below are not consulted.
    if (virtualMode)
        return nId >= 0 ? rowCache.GetRow(nId) : NULL;
    if (nId < 0)
        return NULL;
    if (IsSorted() || IsGrouped()) {
        const int nShown = (int)shownRows.GetCount();
        if (nId < nShown) {
            // The id serves as the index into the shown rows and is then compared with the row's
            // own id; a mismatch gives NULL, with no search as in the plain list below.
            CUIXGridRow* pRow = shownRows.GetAt(FindRowIndex(shownRows, nId));
            return pRow->GetRowId() == nId ? pRow : NULL;
        }
        if (IsGrouped()) {
            // Ids of group rows go on after the shown rows: with 50 shown rows, id 52 is the group
            // row at index 2.
            POSITION pos = groupRows.FindIndex(nId - nShown);
            return pos != NULL ? groupRows.GetAt(pos) : NULL;
        }
        return NULL;
    }
    // Every row, sub-rows included, is in the row list, in the order the ids follow after a layout.
    POSITION pos = nId < rows.GetCount() ? FindRowIndex(rows, nId) : NULL;
    // The index is only a first guess. After an insertion ids and places can differ until the next
    // layout, and the walk below then finds the row by its id.
    if (pos != NULL && rows.GetAt(pos)->GetRowId() == nId)
        return rows.GetAt(pos);
    for (pos = rows.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = rows.GetNext(pos);
        if (pRow->GetRowId() == nId)
            return pRow;
    }
    return NULL;
}

int CUIXGridCtrl::GetRowCount(BOOL bIncludeGroupRows) const
{
    return (int)rows.GetCount() + (bIncludeGroupRows ? (int)groupRows.GetCount() : 0);
}

int CUIXGridCtrl::CountRowsNotFilteredOut()
{
    // Without a filter on, every row of the list counts, and a long list is not walked for each new row.
    BOOL bFilterBar = FALSE;
    // The filter bar counts only while it is shown and at least one of its texts is not empty; the
    // loop ends at the first such text.
    for (POSITION pos = filterList.GetHeadPosition(); filterBarShown && pos != NULL && !bFilterBar;)
        bFilterBar = !filterList.GetNext(pos).IsEmpty();
    if (!bFilterBar && !(columnFilter && filterCallback != NULL))
        return GetRowCount();
    int nCount = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != NULL;) {
        if (!IsRowFilteredOut(rows.GetNext(pos)))
            nCount++;
    }
    return nCount;
}

BOOL CUIXGridCtrl::IsRowFilteredOut(CUIXGridRow* pRow)
{
    if (IsFilteredByFilterBar(pRow))
        return TRUE;
    // The callback decides only when the column filter is switched on and a callback is set. Any
    // nonzero answer filters the row out.
    return columnFilter && filterCallback != NULL && filterCallback(pRow, filterCallbackUser);
}

// Finds the row and item under a point. A miss returns NULL with id null and pItem NULL, and
// bForce also tests points outside the rows area. A returned row may still come with a NULL item.
CUIXGridRow* CUIXGridCtrl::HitTest(CPoint point, CUIXGridCellId& id, CUIXGridItem*& pItem, int* pnArea,
                                   BOOL bForce)
{
    id.SetNull();
    pItem = NULL;
    if (!bForce && !rowsRect.PtInRect(point))
        return NULL;
    if (virtualMode) {
        id = HitTestVirtualRow(point, pnArea);
        CUIXGridRow* pRow = GetVirtualRow(id.m_nRow);
        if (pRow == NULL) {
            id.SetNull();
            return NULL;
        }
        pItem = pRow->ItemAt(id.m_nColumn);
        return pRow;
    }
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // Rows above the first visible one are skipped when that index is known; a negative value
    // starts the walk at the head.
    POSITION pos = firstVisibleRow >= 0 ? lst.FindIndex(firstVisibleRow) : lst.GetHeadPosition();
    // The walk goes one row past the first one that starts below the rows area.
    BOOL bPastBottom = FALSE;
    while (pos != NULL) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        int nColumn = -1;
        CUIXGridItem* pHitItem = NULL;
        if (pRow->HitTest(point, nColumn, pHitItem, pnArea) != NULL) {
            // A group row hit outside its item reports column -1, so the id names the whole row.
            id = CUIXGridCellId(pRow->GetRowId(), pRow->IsGroup() && pHitItem == NULL ? -1 : nColumn);
            pItem = pHitItem;
            return pRow;
        }
        if (bPastBottom)
            break;
        bPastBottom = pRow->GetRect().top > rowsRect.bottom;
    }
    return NULL;
}

CUIXGridRow* CUIXGridCtrl::GetActiveRow() const
{
    if (virtualMode)
        return currentItemId.m_nRow >= 0 ? GetRow(currentItemId.m_nRow) : NULL;
    // An active cell within a merged area stands for the area's main item, so the row returned can
    // differ from currentRow.
    if (currentItem != NULL && currentItem->mergedCells != NULL) {
        CUIXGridItem* pMain = currentItem->GetMergedMainItem();
        if (pMain != NULL)
            return pMain->GetOwnerRow();
    }
    if (currentRow != NULL)
        return currentRow;
    return currentItem != NULL ? currentItem->GetOwnerRow() : NULL;
}

CUIXGridItem* CUIXGridCtrl::GetActiveItem(CUIXGridRow* pRow) const
{
    // Virtual rows are made afresh: the active column's item of the row asked about.
    if (virtualMode) {
        if (pRow == NULL)
            pRow = GetActiveRow();
        // The column is checked against this row's own item count, since a row may hold fewer
        // items than the grid has columns.
        const int nColumn = currentItemId.m_nColumn;
        return pRow != NULL && nColumn >= 0 && nColumn < pRow->GetItemCount() ? pRow->ItemAt(nColumn) : NULL;
    }
    if (currentItem != NULL && currentItem->mergedCells != NULL) {
        CUIXGridItem* pMain = currentItem->GetMergedMainItem();
        if (pMain != NULL)
            return pMain;
    }
    return currentItem;
}
