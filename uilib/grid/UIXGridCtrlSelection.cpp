// The grid's selection: the ranges and the active cell changed through SetCurSel, the queries on them, and
// the operations on the cells and rows of ranges (clearing values, removing the selected rows).
#include "UIXGridCtrl.h"

#include "GridMergedCells.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXGridSerializeManager.h"
#include "UIXRegisteredMessages.h"
#include "uilib_res.h"

#include <algorithm>

namespace {

// The flags that make a repeated call on the selection end count: action sources, the extension without one,
// the whole-row, whole-column and whole-grid spans, and the active-cell move.
const DWORD kSelRepeatFlags = 0x046F;

// The record of WM_NOTIFY around a selection change.
struct UIX_GRID_SEL_NOTIFY
{
    // WM_NOTIFY receivers expect a pointer to an NMHDR, so the header must stay the first member.
    NMHDR hdr;
    CUIXGridCellId first;
    CUIXGridCellId last;
    BOOL select;
};

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Queries

BOOL CUIXGridCtrl::GetSelectionBounds(int& nFirstColumn, int& nLastColumn, int& nLastRow) const
{
    nFirstColumn = columnsInfo.GetFirstVisibleColumn();
    nLastColumn = columnsInfo.GetLastVisibleColumn();
    // A grid without rows gives -1 here, which the return value reports as having no bounds.
    nLastRow = (virtualMode ? virtualRowCount : (int)GetDisplayedList().GetCount()) - 1;
    return nFirstColumn >= 0 && nLastRow >= 0;
}

BOOL CUIXGridCtrl::RangeToDisplayColumns(CUIXGridRange& range) const
{
    // Column indexes need not follow the order on screen. If column 2 is shown first and column 0
    // second, the range 0 to 2 becomes the places 0 to 1. When either edge has no place, the range
    // is left unchanged and FALSE returned.
    const int nLeft = columnsInfo.IndexToOrder(range.m_nLeft);
    const int nRight = columnsInfo.IndexToOrder(range.m_nRight);
    if (nLeft < 0 || nRight < 0)
        return FALSE;
    range.m_nLeft = std::min(nLeft, nRight);
    range.m_nRight = std::max(nLeft, nRight);
    return TRUE;
}

BOOL CUIXGridCtrl::IsCellInRange(const CUIXGridRange& rangeIn, const CUIXGridCellId& id) const
{
    if (id.IsEmpty() || id.IsAll())
        return FALSE;
    // Rows may be stored in either direction, so the smaller value is taken as the top.
    const int nTop = std::min(rangeIn.m_nTop, rangeIn.m_nBottom);
    const int nBottom = std::max(rangeIn.m_nTop, rangeIn.m_nBottom);
    if (id.m_nRow < nTop || id.m_nRow > nBottom)
        return FALSE;
    CUIXGridRange range = rangeIn;
    if (!RangeToDisplayColumns(range))
        return FALSE;
    // A whole-row id lies in the range only when the range reaches from the first visible column
    // to the last.
    if (id.IsRow()) {
        const int nFirst = columnsInfo.IndexToOrder(columnsInfo.GetFirstVisibleColumn());
        const int nLast = columnsInfo.IndexToOrder(columnsInfo.GetLastVisibleColumn());
        return range.m_nLeft <= nFirst && nLast <= range.m_nRight;
    }
    if (id.m_nColumn >= GetColumnCount() || !columnsInfo.GetColumnVisible(id.m_nColumn))
        return FALSE;
    const int nOrder = columnsInfo.IndexToOrder(id.m_nColumn);
    return nOrder >= range.m_nLeft && nOrder <= range.m_nRight;
}

BOOL CUIXGridCtrl::IsCellSelected(const CUIXGridCellId& id) const
{
    // Cells are judged from the ranges alone, so this list is the one place that decides what is
    // selected.
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        if (IsCellInRange(*selectedRanges.GetNext(pos), id))
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXGridCtrl::IsValidCellId(const CUIXGridCellId& id) const
{
    const int nRows = virtualMode ? virtualRowCount : (int)GetDisplayedList().GetCount();
    // Ids that name a whole row or column hold a negative part and are not valid cells here.
    return id.m_nColumn >= 0 && id.m_nColumn < GetColumnCount() && id.m_nRow >= 0 && id.m_nRow < nRows;
}

BOOL CUIXGridCtrl::GetSelection(int nIndex, CUIXGridRange& range) const
{
    // On failure the caller's range stays untouched; on success it gets a copy, so changing it
    // does not change the selection.
    POSITION pos = nIndex >= 0 ? selectedRanges.FindIndex(nIndex) : NULL;
    if (pos == NULL)
        return FALSE;
    range = *selectedRanges.GetAt(pos);
    return TRUE;
}

BOOL CUIXGridCtrl::IsRowSelected(int nRow, BOOL bWholeRow) const
{
    const int nFirst = columnsInfo.IndexToOrder(columnsInfo.GetFirstVisibleColumn());
    const int nLast = columnsInfo.IndexToOrder(columnsInfo.GetLastVisibleColumn());
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange range = *selectedRanges.GetNext(pos);
        if (nRow < std::min(range.m_nTop, range.m_nBottom) || nRow > std::max(range.m_nTop, range.m_nBottom))
            continue;
        // Without bWholeRow a single selected cell is enough to count the row.
        if (!bWholeRow)
            return TRUE;
        // One range has to span the full width by itself; two ranges that only cover it together
        // do not count.
        if (RangeToDisplayColumns(range) && range.m_nLeft <= nFirst && nLast <= range.m_nRight)
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXGridCtrl::IsColumnSelected(int nColumn, BOOL bWholeColumn) const
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return FALSE;
    const int nOrder = columnsInfo.IndexToOrder(nColumn);
    const int nLastRow = GetRowCount() - 1;
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange range = *selectedRanges.GetNext(pos);
        // The conversion below rewrites only the columns, so these rows are still the stored ones
        // when tested for the full height.
        const int nTop = range.m_nTop;
        const int nBottom = range.m_nBottom;
        if (!RangeToDisplayColumns(range) || nOrder < range.m_nLeft || nOrder > range.m_nRight)
            continue;
        // For a whole column the range must run exactly from row 0 to the last row.
        if (!bWholeColumn || (nTop == 0 && nBottom == nLastRow))
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXGridCtrl::IsAllSelected() const
{
    const int nFirst = columnsInfo.IndexToOrder(columnsInfo.GetFirstVisibleColumn());
    const int nLast = columnsInfo.IndexToOrder(columnsInfo.GetLastVisibleColumn());
    const int nLastRow = GetRowCount() - 1;
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange range = *selectedRanges.GetNext(pos);
        // A single range must match the full extent exactly. Ranges that cover the grid only
        // together give FALSE.
        if (range.m_nTop == 0 && range.m_nBottom == nLastRow && RangeToDisplayColumns(range) &&
            range.m_nLeft == nFirst && range.m_nRight == nLast)
            return TRUE;
    }
    return FALSE;
}

void CUIXGridCtrl::UnionRange(CUIXGridRange& range, const CUIXGridRange& rangeAdd)
{
    // A negative edge marks a range that is not filled in yet; it is replaced as a whole, since a
    // minimum with -1 would keep the -1.
    if (range.m_nLeft < 0 || range.m_nTop < 0 || range.m_nRight < 0 || range.m_nBottom < 0) {
        range = rangeAdd;
        return;
    }
    // An added range without columns widens only the rows.
    if (rangeAdd.m_nLeft != -1 && rangeAdd.m_nRight != -1) {
        // The added range may be stored backwards: columns 1 to 2 joined with 4 to 3 give 1 to 4.
        range.m_nLeft = std::min(range.m_nLeft, std::min(rangeAdd.m_nLeft, rangeAdd.m_nRight));
        range.m_nRight = std::max(range.m_nRight, std::max(rangeAdd.m_nLeft, rangeAdd.m_nRight));
    }
    range.m_nTop = std::min(range.m_nTop, std::min(rangeAdd.m_nTop, rangeAdd.m_nBottom));
    range.m_nBottom = std::max(range.m_nBottom, std::max(rangeAdd.m_nTop, rangeAdd.m_nBottom));
}

//////////////////////////////////////////////////////////////////////////////
// Changing the selection

class CUIXGridCtrl::GatheredInvalidation
{
public:
    // Only the outermost object gathers. One made while gathering is on, without a window, or
    // without a region does not become the owner and leaves the grid's state alone.
    explicit GatheredInvalidation(CUIXGridCtrl& grid) : m_grid(grid), m_bOwner(FALSE)
    {
        if (m_grid.gatheredInvalid != NULL || m_grid.GetSafeHwnd() == NULL || !m_rgn.CreateRectRgn(0, 0, 0, 0))
            return;
        // The grid now points into this object, so the pointer must be reset before the region
        // dies. The destructor sees to that on every way out of the scope.
        m_grid.gatheredInvalid = &m_rgn;
        m_bOwner = TRUE;
    }
    ~GatheredInvalidation() { Flush(); }
    // Hands the gathered region to the system and stops gathering.
    void Flush()
    {
        // The destructor also runs after an explicit Flush, and this test makes the second call do
        // nothing.
        if (!m_bOwner)
            return;
        m_grid.FlushGatheredInvalidation();
        m_grid.gatheredInvalid = NULL;
        m_bOwner = FALSE;
    }

private:
    CUIXGridCtrl& m_grid;
    CRgn m_rgn;
    BOOL m_bOwner;
};

void CUIXGridCtrl::InvalidateGathered(const CRect& rect)
{
    if (rect.IsRectEmpty())
        return;
    // Outside a gathering scope the rectangle goes straight to the system. The same happens when
    // no region can be made for it, so no change is lost.
    if (gatheredInvalid == NULL) {
        InvalidateRect(rect);
        return;
    }
    CRgn rgn;
    if (rgn.CreateRectRgnIndirect(rect))
        gatheredInvalid->CombineRgn(gatheredInvalid, &rgn, RGN_OR);
    else
        InvalidateRect(rect);
}

void CUIXGridCtrl::FlushGatheredInvalidation()
{
    if (gatheredInvalid == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rectBox;
    if (gatheredInvalid->GetRgnBox(rectBox) != NULLREGION) {
        InvalidateRgn(gatheredInvalid, TRUE);
        // The region is emptied but stays in use, because a flush may come in the middle of
        // gathering, as when the view is scrolled.
        gatheredInvalid->SetRectRgn(0, 0, 0, 0);
    }
}

void CUIXGridCtrl::OnSelChanging(const CUIXGridRange& range, BOOL bSelect)
{
    // Cell ids take the row first, while ranges are built from left and top, so the corners are
    // put together in swapped order. The record lives only for the duration of this call.
    UIX_GRID_SEL_NOTIFY notify = {{GetSafeHwnd(), (UINT_PTR)GetDlgCtrlID(), (UINT)kNotifySelChanging},
                                  CUIXGridCellId(range.m_nTop, range.m_nLeft),
                                  CUIXGridCellId(range.m_nBottom, range.m_nRight), bSelect};
    SendToOwner(WM_NOTIFY, GetDlgCtrlID(), (LPARAM)&notify);
}

void CUIXGridCtrl::OnSelChanged(const CUIXGridRange& range, BOOL bSelect)
{
    UIX_GRID_SEL_NOTIFY notify = {{GetSafeHwnd(), (UINT_PTR)GetDlgCtrlID(), (UINT)kNotifySelChanged},
                                  CUIXGridCellId(range.m_nTop, range.m_nLeft),
                                  CUIXGridCellId(range.m_nBottom, range.m_nRight), bSelect};
    SendToOwner(WM_NOTIFY, GetDlgCtrlID(), (LPARAM)&notify);
    if (GetSafeHwnd() != NULL) {
        InvalidateGathered(headerRect);
        InvalidateGathered(rowHeaderRect);
    }
}

void CUIXGridCtrl::SelectRowCells(CUIXGridRow* pRow, const CUIXGridRange& range, BOOL /*bSelect*/, BOOL bRedraw)
{
    // The cells and rows answer from the ranges whether they are selected: only the screen needs a change, and
    // a row out of view has nothing on it.
    CRect rectVisible;
    // A row that only partly overlaps the rows area is still treated in full.
    if (!bRedraw || GetSafeHwnd() == NULL || !rectVisible.IntersectRect(pRow->GetRect(), rowsRect))
        return;
    // Everything below lies in the row's band: it is invalidated as one rectangle, since each invalidation is a
    // round trip to the window system.
    CRect rectDirty;
    // UnionRect ignores an empty rectangle, so the first one added becomes the start of the union.
    auto add = [&rectDirty](const CRect& rect) {
        if (!rect.IsRectEmpty())
            rectDirty.UnionRect(rectDirty, rect);
    };
    columnsInfo.WalkRangeColumns(range.m_nLeft, range.m_nRight, [&](int nColumn) {
        CUIXGridItem* pItem = pRow->ItemAt(nColumn);
        if (pItem == NULL)
            return;
        CRect rectItem = pItem->cellRect;
        rectItem.InflateRect(1, 1);
        add(rectItem);
        add(pItem->buttonRect);
    });
    CRect rectRow = pRow->GetRect();
    if (pRow->IsGroup())
        rectRow.InflateRect(1, 1);
    add(rectRow);
    // The row header or the leading strip shows the row's selection.
    if (!rowHeaderRect.IsRectEmpty())
        add(CRect(rowHeaderRect.left, pRow->GetRect().top, rowHeaderRect.right, pRow->GetRect().bottom));
    else if (!pRow->IsGroup() && GetExpandBoxIndent() > 0)
        add(GetRowLeadingStrip(pRow));
    InvalidateGathered(rectDirty);
}

// Reports a range as being selected or unselected and marks its rows for repainting. It does not
// touch selectedRanges: callers change the list themselves. Both notifications are sent even for
// an invalid range or without a window, and only the painting part is skipped then.
void CUIXGridCtrl::SelectRange(const CUIXGridRange& rangeIn, BOOL bSelect, BOOL bRedraw)
{
    OnSelChanging(rangeIn, bSelect);
    if (rangeIn.IsValid() && virtualMode) {
        CUIXGridRange range = rangeIn;
        range.Normalize();
        // Only rows already in the cache are visited, so selecting a huge virtual range does not
        // fetch its rows.
        for (POSITION pos = rowCache.Pages.GetHeadPosition(); pos != NULL;) {
            const CUIXGridCachePageInfo& page = rowCache.Pages.GetNext(pos);
            // A page of 50 rows starting at 100 and a range from 120 to 400 meet in rows 120 to
            // 149. Without an overlap nFrom is above nTo and the loop does not run.
            const int nFrom = std::max(range.m_nTop, page.FirstRow);
            const int nTo = std::min(range.m_nBottom, page.FirstRow + page.RowCount - 1);
            for (int nRowId = nFrom; nRowId <= nTo; nRowId++) {
                if (CUIXGridRow* pRow = page.Rows[nRowId - page.FirstRow])
                    SelectRowCells(pRow, range, bSelect, bRedraw);
            }
        }
    } else if (rangeIn.IsValid() && bRedraw && GetSafeHwnd() != NULL) {
        CUIXGridRange range = rangeIn;
        range.Normalize();
        const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
        // The rows of the range in view: from the first row in view when it is known, else from the range's top.
        int nIndex = std::max(range.m_nTop, firstVisibleRow);
        POSITION pos = nIndex < lst.GetCount() ? lst.FindIndex(nIndex) : NULL;
        for (; pos != NULL && nIndex <= range.m_nBottom; nIndex++) {
            CUIXGridRow* pRow = lst.GetNext(pos);
            // Rows follow one another downwards, so the first one below the area ends the walk.
            // With no known first visible row the walk runs to the range's end.
            if (firstVisibleRow >= 0 && pRow->GetRect().top > rowsRect.bottom)
                break;
            SelectRowCells(pRow, range, bSelect, bRedraw);
        }
    }
    OnSelChanged(rangeIn, bSelect);
}

// With bNewRange both ends are set to id and a range for it is appended. Otherwise the last range
// is stretched between the active cell and id, the active cell staying where it is. FALSE means
// that the same range was already in the list; the ids are updated even then.
BOOL CUIXGridCtrl::UpdateSelectionRange(CUIXGridCellId id, DWORD dwSelMode, BOOL bNewRange, BOOL bRedraw,
                                        int nFirstColumn, int nLastColumn, int nLastRow)
{
    BOOL bWholeRows = (dwSelMode & UIX_GRID_SEL_ROWS) != 0 || currentItemId.IsRow() || wholeRowSelection;
    BOOL bWholeColumns = (dwSelMode & UIX_GRID_SEL_COLUMNS) != 0 || currentItemId.IsColumn();
    // A range never cuts a merged area: it takes the active cell's whole area, and any area it crosses.
    auto rangeFromActive = [&]() {
        CUIXGridRange* pRange = new CUIXGridRange;
        pRange->m_nLeft = bWholeRows ? nFirstColumn : currentItemId.m_nColumn;
        pRange->m_nRight = bWholeRows ? nLastColumn : currentItemId.m_nColumn;
        pRange->m_nTop = bWholeColumns ? 0 : currentItemId.m_nRow;
        pRange->m_nBottom = bWholeColumns ? nLastRow : currentItemId.m_nRow;
        UnionMergedArea(*pRange, currentItemId, lastClickedItem);
        ExtendRangeToMergedCells(*pRange);
        return pRange;
    };
    if (bNewRange) {
        currentItemId = selectionEndId = id;
        CUIXGridRange* pRange = rangeFromActive();
        for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
            // The new range is not in the list yet, so it has to be freed here when an equal one
            // exists.
            if (*selectedRanges.GetNext(pos) == *pRange) {
                delete pRange;
                return FALSE;
            }
        }
        selectedRanges.AddTail(pRange);
        return TRUE;
    }
    // An extension without an active cell starts at id itself.
    if (currentItemId.IsEmpty())
        currentItemId = id;
    selectionEndId = id;
    // Extending needs a last range to work on, so an empty list first gets one for the active
    // cell.
    if (selectedRanges.IsEmpty())
        selectedRanges.AddTail(rangeFromActive());
    CUIXGridRange* pLast = selectedRanges.GetTail();
    // The old extent is reported and repainted before its edges change. Afterwards rows that
    // dropped out could no longer be found from the range.
    SelectRange(*pLast, FALSE, bRedraw);
    bWholeRows = bWholeRows || id.IsRow();
    bWholeColumns = bWholeColumns || id.IsColumn();
    if (bWholeRows) {
        pLast->m_nLeft = nFirstColumn;
        pLast->m_nRight = nLastColumn;
    } else if (!id.IsRow()) {
        // The edges are worked out anew from the active cell each time, so a range can shrink as
        // well as grow. Active column 1 with column 3 gives 1 to 3, and moving on to column 0
        // gives 0 to 1.
        pLast->m_nLeft = std::min(currentItemId.m_nColumn, id.m_nColumn);
        pLast->m_nRight = std::max(currentItemId.m_nColumn, id.m_nColumn);
    }
    if (bWholeColumns) {
        pLast->m_nTop = 0;
        pLast->m_nBottom = nLastRow;
    } else {
        // The rows follow the same rule: active row 2 with row 5 gives 2 to 5, and moving on to
        // row 0 gives 0 to 2.
        pLast->m_nTop = std::min(currentItemId.m_nRow, id.m_nRow);
        pLast->m_nBottom = std::max(currentItemId.m_nRow, id.m_nRow);
    }
    // The merged areas at both ends are added first; then the range grows over the other areas it
    // crosses.
    UnionMergedArea(*pLast, currentItemId);
    UnionMergedArea(*pLast, id, lastClickedItem);
    ExtendRangeToMergedCells(*pLast);
    return TRUE;
}

// Cuts the cell, or its whole row, out of each range that holds it. Every such range is replaced
// by the pieces around the cut, and since ranges may overlap, the walk covers the entire list
// instead of stopping at the first hit.
BOOL CUIXGridCtrl::UnselectCell(CUIXGridCellId id, DWORD dwSelMode, BOOL bRedraw, int nFirstColumn,
                                int nLastColumn, int nLastRow)
{
    const BOOL bRowOnly = id.IsRow() || (dwSelMode & UIX_GRID_SEL_ROWS) != 0 || wholeRowSelection;
    const int nRow = id.m_nRow;
    const int nColumn = id.m_nColumn;
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        const POSITION posRange = pos;
        CUIXGridRange* pRange = selectedRanges.GetNext(pos);
        // The edges are copied, because the pieces are built from the old extent.
        const CUIXGridRange r = *pRange;
        if (nRow < std::min(r.m_nTop, r.m_nBottom) || nRow > std::max(r.m_nTop, r.m_nBottom))
            continue;
        // When a whole row is taken out, the column plays no part in choosing the ranges.
        if (!bRowOnly && (nColumn < std::min(r.m_nLeft, r.m_nRight) || nColumn > std::max(r.m_nLeft, r.m_nRight)))
            continue;
        SelectRange(r, FALSE, bRedraw);
        // The pieces around the cell, each inserted right after the old range: they end up in reverse order,
        // and the walk goes on after them.
        int nPieces = 0;
        // Taking row 3, column 2 out of rows 1 to 5, columns 1 to 4 leaves rows 1 to 2 and 4 to 5
        // at full width, and column 1 and columns 3 to 4 over all five rows. For a whole row only
        // the upper and lower pieces are made.
        auto insert = [&](int nLeft, int nTop, int nRight, int nBottom) {
            selectedRanges.InsertAfter(posRange, new CUIXGridRange(nLeft, nTop, nRight, nBottom));
            nPieces++;
        };
        // Rows above, columns left and right (full height), rows below (full width): they overlap at corners.
        if (r.m_nTop < nRow && 0 < nRow)
            insert(r.m_nLeft, r.m_nTop, r.m_nRight, nRow - 1);
        if (!bRowOnly && r.m_nLeft < nColumn && nFirstColumn < nColumn)
            insert(r.m_nLeft, r.m_nTop, nColumn - 1, r.m_nBottom);
        if (!bRowOnly && nColumn < r.m_nRight && nColumn < nLastColumn)
            insert(nColumn + 1, r.m_nTop, r.m_nRight, r.m_nBottom);
        if (nRow < r.m_nBottom && nRow < nLastRow)
            insert(r.m_nLeft, nRow + 1, r.m_nRight, r.m_nBottom);
        // The walk goes on after the pieces just inserted.
        pos = posRange;
        selectedRanges.GetNext(pos);
        // The new pieces do not contain the cell, so stepping over them loses nothing.
        for (int i = 0; i < nPieces && pos != NULL; i++)
            selectedRanges.GetNext(pos);
        // The old entry goes last, since both the insertions and the stepping above start from its
        // position.
        selectedRanges.RemoveAt(posRange);
        delete pRange;
    }
    return TRUE;
}

void CUIXGridCtrl::UpdateCachedSelection()
{
    // The row and item pointers are a cache of the two ids and are rebuilt from them, starting at
    // NULL. In virtual mode they stay NULL, and code that needs the active cell works from the
    // ids.
    currentRow = endRow = NULL;
    currentItem = endItem = NULL;
    if (virtualMode)
        return;
    // When the whole grid is meant, the current cell is the first cell of row 0 and the end is the
    // last cell of the last row. With whole-row selection only the rows are set.
    if (currentItemId.IsAll()) {
        currentRow = GetRow(0);
        currentItem = currentRow != NULL && !wholeRowSelection ? currentRow->ItemAt(0) : NULL;
    } else if (currentItemId.m_nRow >= 0) {
        currentRow = GetRow(currentItemId.m_nRow);
        currentItem = currentRow != NULL ? currentRow->ItemAt(currentItemId.m_nColumn) : NULL;
    }
    if (selectionEndId.IsAll()) {
        endRow = GetRow(GetRowCount() - 1);
        endItem = endRow != NULL && !wholeRowSelection ? endRow->ItemAt(GetColumnCount() - 1) : NULL;
    } else if (selectionEndId.m_nRow >= 0) {
        endRow = GetRow(selectionEndId.m_nRow);
        endItem = endRow != NULL ? endRow->ItemAt(selectionEndId.m_nColumn) : NULL;
    }
}

// The button goes with the active cell.
void CUIXGridCtrl::MoveItemButton(CUIXGridItem* pOldItem, CUIXGridItem* pNewItem)
{
    const BOOL bWindow = GetSafeHwnd() != NULL;
    // The row settles its items first, so that the button rectangle read next is the current one.
    if (pOldItem != NULL && pOldItem->GetOwnerRow() != NULL)
        pOldItem->GetOwnerRow()->SyncPlacement();
    // When the same item is passed twice, its button is only placed again. Passing NULL on one
    // side just removes or just places a button, as EnsureVisible does around a scroll.
    if (pOldItem != NULL && pOldItem != pNewItem && !pOldItem->buttonRect.IsRectEmpty()) {
        if (bWindow)
            InvalidateGathered(pOldItem->buttonRect);
        // An empty rectangle means that no button is drawn; DrawMergedArea tests for this.
        pOldItem->buttonRect.SetRectEmpty();
    }
    if (pNewItem != NULL && pNewItem->HasButton()) {
        pNewItem->AdjustButtonRect();
        if (bWindow)
            InvalidateGathered(pNewItem->buttonRect);
    }
}

// The order is fixed: the ids and ranges change first, then UpdateCachedSelection renews the
// pointers, then the ranges are reported and repainted, and at last the owner and screen readers
// are told. Which change is made depends on the first branch that fits, so select-all wins over
// clearing, and clearing over everything else. FALSE means that the call was ignored.
BOOL CUIXGridCtrl::SetCurSel(CUIXGridCellId id, DWORD dwSelMode, BOOL bRedraw)
{
    CUIXGridRow* pOldRow = currentRow;
    // A repeated call on the same end is dropped unless one of the listed flags is set. Mode 0
    // always gets through, which RemoveRowAt needs after it has nulled the ids.
    if (id == selectionEndId && dwSelMode != 0 && (dwSelMode & kSelRepeatFlags) == 0)
        return FALSE;
    // Editing has to end while currentRow is still the row being edited.
    if (currentRow != NULL && currentRow->IsInPlaceEditing()) {
        SetEndEditReason(kEndEditSelChange);
        EndEditItem(FALSE);
    }
    int nFirstColumn, nLastColumn, nLastRow;
    // Without a visible column or a row every call clears the selection.
    const BOOL bBounds = GetSelectionBounds(nFirstColumn, nLastColumn, nLastRow);
    if (!bBounds)
        dwSelMode = 0;

    // The flag blocks scrolling while the selection is half changed. It must be reset on every way
    // out below this point.
    selecting = TRUE;
    // From here on invalidations are collected into one region, which is handed over by the Flush
    // near the end or by the destructor on an early return.
    GatheredInvalidation gathered(*this);
    BOOL bResult = TRUE;
    if (bBounds && ((dwSelMode & UIX_GRID_SEL_ALL) != 0 || id.IsAll())) {
        // An active cell that already exists is kept while the range covers the whole grid. Only
        // without one does the active id take the same values as the end.
        if (currentItemId.IsEmpty())
            currentItemId = CUIXGridCellId(-2, -2);
        selectionEndId = CUIXGridCellId(-2, -2);
        DeleteSelectedRanges();
        selectedRanges.AddTail(new CUIXGridRange(nFirstColumn, 0, nLastColumn, nLastRow));
    } else if (dwSelMode == 0 || id.IsEmpty()) {
        currentItemId.SetNull();
        selectionEndId.SetNull();
        while (!selectedRanges.IsEmpty()) {
            // The range leaves the list before it is reported, so an owner asking about its cells
            // meanwhile already gets an answer without it.
            CUIXGridRange* pRange = selectedRanges.RemoveHead();
            SelectRange(*pRange, FALSE, bRedraw);
            delete pRange;
        }
    } else if ((dwSelMode & UIX_GRID_SEL_MOVE_ACTIVE) != 0) {
        // The active cell moves only within the selection. For a cell outside it nothing changes,
        // yet the call goes on and does not count as ignored.
        if (IsCellSelected(id))
            currentItemId = id;
    } else if ((dwSelMode & (UIX_GRID_SEL_MOUSE | UIX_GRID_SEL_KEYBOARD | UIX_GRID_SEL_TOGGLE)) == 0) {
        // Without a mouse, keyboard or toggle flag only a continued extension is accepted.
        if ((dwSelMode & UIX_GRID_SEL_CONTINUE) != 0)
            UpdateSelectionRange(id, dwSelMode, FALSE, bRedraw, nFirstColumn, nLastColumn, nLastRow);
        else
            bResult = FALSE;
    } else if ((dwSelMode & UIX_GRID_SEL_TOGGLE) != 0 && IsCellSelected(id)) {
        // A toggle on a cell that is not selected does not come here. It falls through to the
        // branches below, where the other flags decide what happens.
        UnselectCell(id, dwSelMode, bRedraw, nFirstColumn, nLastColumn, nLastRow);
    } else if ((dwSelMode & UIX_GRID_SEL_REPLACE) != 0) {
        while (!selectedRanges.IsEmpty()) {
            CUIXGridRange* pRange = selectedRanges.RemoveHead();
            SelectRange(*pRange, FALSE, bRedraw);
            delete pRange;
        }
        // The list is empty at this point, so the test for an equal range cannot reject the new
        // one.
        UpdateSelectionRange(id, dwSelMode, TRUE, bRedraw, nFirstColumn, nLastColumn, nLastRow);
    } else if ((dwSelMode & UIX_GRID_SEL_EXTEND) != 0) {
        UpdateSelectionRange(id, dwSelMode, FALSE, bRedraw, nFirstColumn, nLastColumn, nLastRow);
    } else if ((dwSelMode & UIX_GRID_SEL_ADD) != 0) {
        UpdateSelectionRange(id, dwSelMode, TRUE, bRedraw, nFirstColumn, nLastColumn, nLastRow);
    } else {
        bResult = FALSE;
    }
    if (!bResult) {
        // An ignored call leaves before any message is sent to the owner, and the gathering object
        // cleans up after itself.
        selecting = FALSE;
        return FALSE;
    }

    if (wholeRowSelection && !selectedRanges.IsEmpty()) {
        // With whole-row selection the newest range is stretched to the full width, whatever
        // column was given.
        selectedRanges.GetTail()->m_nLeft = nFirstColumn;
        selectedRanges.GetTail()->m_nRight = nLastColumn;
    }
    // The old item and border must be saved here, because the calls below replace currentItem and
    // measure the border anew.
    CUIXGridItem* pOldItem = currentItem;
    const CRect rectOldBorder = selectionBorderRect;
    UpdateCachedSelection();
    const BOOL bWindow = GetSafeHwnd() != NULL;
    // The former row may belong to no range any more, and then no report below would repaint it.
    if (bRedraw && bWindow && pOldRow != NULL && pOldRow != currentRow && !pOldRow->IsSelected())
        InvalidateGathered(pOldRow->GetRect());
    CRect rectBorder;
    GetSelectionBorderRect(rectBorder);
    if (bRedraw && bWindow) {
        InvalidateGathered(rectOldBorder);
        InvalidateGathered(rectBorder);
    }
    // The row change is announced only for single whole-row selection; -1 stands for no row on
    // either side. The old row is told before the new one.
    if (wholeRowSelection && singleSelection && pOldRow != currentRow) {
        OnActiveRowChanged(currentRow != NULL ? currentRow->GetRowId() : -1,
                           pOldRow != NULL ? pOldRow->GetRowId() : -1);
        if (pOldRow != NULL) {
            pOldRow->OnKillCurrent(currentRow);
            if (bRedraw && bWindow)
                InvalidateGathered(pOldRow->GetRect());
        }
        if (currentRow != NULL) {
            currentRow->OnSetCurrent(pOldRow);
            if (bRedraw && bWindow)
                InvalidateGathered(currentRow->GetRect());
        }
    }
    // All ranges are reported again, including those this call did not change.
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;)
        SelectRange(*selectedRanges.GetNext(pos), TRUE, bRedraw);
    MoveItemButton(pOldItem, currentItem);
    // Scrolling is allowed again before the owner is told, so a handler that brings the new cell
    // into view is not refused.
    selecting = FALSE;
    if (bRedraw && bWindow && !rowHeaderRect.IsRectEmpty())
        InvalidateGathered(selectAllRect);
    // The region must reach the system before UpdateWindow, which paints only what has already
    // been invalidated.
    gathered.Flush();
    if (!bWindow)
        return TRUE;
    if (bRedraw) {
        if (!deferUpdate)
            UpdateWindow();
    }
    // The owner hears of the change first; then screen readers are told where the focus is, on every change.
    SendToOwner(UIXM_GRID_SEL_CHANGED, 0, (LPARAM)this);
    NotifyAccessibilityFocus(currentRow, currentItem);
    return TRUE;
}

void CUIXGridCtrl::SetCurRow(CUIXGridRow* pRow, BOOL bRedraw)
{
    // Column -1 makes the id stand for the whole row. A NULL row clears the selection.
    if (pRow != NULL)
        SetCurSel(CUIXGridCellId(pRow->GetRowId(), -1),
                  UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD | UIX_GRID_SEL_ROWS, bRedraw);
    else
        SetCurSel(CUIXGridCellId(), 0, bRedraw);
}

BOOL CUIXGridCtrl::SelectRow(int nRow, BOOL bRedraw)
{
    // TRUE comes back even when SetCurSel ignored the call.
    SetCurSel(CUIXGridCellId(nRow, -1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD, bRedraw);
    return TRUE;
}

BOOL CUIXGridCtrl::SelectColumn(int nColumn, BOOL bRedraw)
{
    SetCurSel(CUIXGridCellId(-1, nColumn), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD, bRedraw);
    return TRUE;
}

BOOL CUIXGridCtrl::SelectAll(BOOL bRedraw)
{
    // The redraw is left out here because the window is repainted as a whole just below.
    SetCurSel(CUIXGridCellId(-1, -1), UIX_GRID_SEL_ALL, FALSE);
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

CRect CUIXGridCtrl::GetRowLeadingStrip(CUIXGridRow* pRow) const
{
    const CRect& rectRow = pRow->GetRect();
    // A sorted but ungrouped list is shown flat, so no level is added there. At level 2, with 16
    // pixels a level and a box indent of 20, the strip is 52 pixels wide.
    const int nIndent = (!IsSorted() || IsGrouped()) ? pRow->GetHierarchyLevel() * GetLevelIndent() : 0;
    // With frozen columns and a scrolled view the strip stays at the area's left edge instead of
    // moving away with the row.
    const int nLeft = horzOffset > 0 && columnsInfo.GetFrozenCount() > 0 ? rowsRect.left : rectRow.left;
    return CRect(nLeft, rectRow.top, nLeft + GetExpandBoxIndent() + nIndent, rectRow.bottom);
}

void CUIXGridCtrl::AddRowToRangeRect(CRect& rect, CUIXGridRow* pRow, const CUIXGridRange& range,
                                     BOOL bRowParts) const
{
    // The rectangle is passed by value, so normalizing it leaves the item's own rectangle as it
    // is.
    auto add = [&rect](CRect rectAdd) {
        rectAdd.NormalizeRect();
        if (rectAdd.IsRectEmpty())
            return;
        if (rect.IsRectEmpty())
            rect = rectAdd;
        else
            rect.UnionRect(rect, rectAdd);
    };
    pRow->SyncPlacement();
    if (!(pRow->IsGroup() && bRowParts)) {
        // Only the two edge columns are measured, since the union takes in whatever lies between
        // them. For a single column the same cell is added twice, which changes nothing.
        for (int nColumn : {range.m_nLeft, range.m_nRight}) {
            CUIXGridItem* pItem = pRow->ItemAt(nColumn);
            if (pItem != NULL) {
                add(pItem->cellRect);
                add(pItem->buttonRect);
            }
        }
    }
    if (bRowParts) {
        if (pRow->IsGroup())
            add(pRow->GetRect());
        else if (GetExpandBoxIndent() > 0)
            add(GetRowLeadingStrip(pRow));
    }
}

CRect CUIXGridCtrl::GetRangeRect(const CUIXGridRange& range, BOOL bRowParts) const
{
    CRect rect(0, 0, 0, 0);
    // Only the top and bottom rows are measured, and the union spans the rows in between. A row
    // that cannot be found adds nothing, so the result may be empty.
    for (int nRowId : {range.m_nTop, range.m_nBottom}) {
        CUIXGridRow* pRow = nRowId >= 0 ? GetRow(nRowId) : NULL;
        if (pRow != NULL)
            AddRowToRangeRect(rect, pRow, range, bRowParts);
    }
    return rect;
}

void CUIXGridCtrl::InvalidateRange(const CUIXGridRange& range)
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rect = GetRangeRect(range, TRUE);
    rect.InflateRect(1, 1);
    InvalidateRect(rect, TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Clearing ranges

BOOL CUIXGridCtrl::IsRangeCuttingMergedCells(const CUIXGridRange& rangeIn) const
{
    // Two copies are needed: rows are compared as list indexes, columns by their places on screen.
    CUIXGridRange range = rangeIn;
    range.Normalize();
    CUIXGridRange rangeOrder = rangeIn;
    if (!RangeToDisplayColumns(rangeOrder))
        return FALSE;
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = range.m_nTop >= 0 ? lst.FindIndex(range.m_nTop) : NULL;
    for (int nIndex = range.m_nTop; pos != NULL && nIndex <= range.m_nBottom; nIndex++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        for (INT_PTR i = 0; i < pRow->items.GetSize(); i++) {
            CUIXGridItem* pItem = pRow->items[i];
            const int nOrder = columnsInfo.IndexToOrder(pItem->GetColumnId());
            CUIXGridRange merged;
            if (nOrder < rangeOrder.m_nLeft || nOrder > rangeOrder.m_nRight || !pItem->GetMergedRange(merged))
                continue;
            // An area cut by the range reaches outside it.
            CUIXGridRange mergedOrder = merged;
            // For a range of rows 2 to 4, an area over rows 3 to 4 is inside, while one over rows
            // 4 to 6 reaches past the bottom and counts as cut.
            if (!RangeToDisplayColumns(mergedOrder) || mergedOrder.m_nLeft < rangeOrder.m_nLeft ||
                mergedOrder.m_nRight > rangeOrder.m_nRight || std::min(merged.m_nTop, merged.m_nBottom) < range.m_nTop ||
                std::max(merged.m_nTop, merged.m_nBottom) > range.m_nBottom)
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CUIXGridCtrl::WalkClearRange(const CUIXGridRange& rangeIn, BOOL bTest, BOOL bUpdate, BOOL bAsk,
                                  BOOL* pbAnswered, BOOL bPaste)
{
    // Nothing is emptied when the grid is read-only or a merged area would be cut in two.
    if (readOnly || IsRangeCuttingMergedCells(rangeIn))
        return FALSE;
    // An answer brought along from an earlier call keeps the question from being asked again.
    const BOOL bAnsweredBefore = pbAnswered != NULL && *pbAnswered;
    BOOL bAnswered = bAnsweredBefore;
    BOOL bRefused = FALSE;
    CUIXGridRange range = rangeIn;
    range.Normalize();
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = range.m_nTop >= 0 ? lst.FindIndex(range.m_nTop) : NULL;
    for (int nIndex = range.m_nTop; pos != NULL && nIndex <= range.m_nBottom && !bRefused; nIndex++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        pRow->SyncPlacement();
        columnsInfo.WalkRangeColumns(range.m_nLeft, range.m_nRight, [&](int nColumn) {
            CUIXGridItem* pItem = pRow->ItemAt(nColumn);
            // This return leaves only the function for one column, so disabled and read-only cells
            // are skipped without stopping the walk. After a refusal it turns the remaining
            // columns into no-ops.
            if (bRefused || pItem == NULL || !pItem->IsEnabled() || pItem->IsReadOnly())
                return;
            // One question for the whole walk; its answer holds for every later merged cell.
            if (pItem->GetMergedCells() != NULL && bAsk && !bAnswered) {
                bAnswered = TRUE;
                bRefused = bPaste ? !ConfirmPasteMergedCells(pItem) : !ConfirmClearMergedCells(pItem);
            }
            // A test run makes the same checks and may ask the same question, but changes no value
            // and no pixel.
            if (!bRefused && !bTest) {
                if (GetSafeHwnd() != NULL)
                    InvalidateRect(pItem->cellRect);
                pItem->EmptyValue(FALSE);
            }
        });
    }
    if (pbAnswered != NULL)
        *pbAnswered = bAnsweredBefore || (bAnswered && !bRefused);
    if (!bTest && bUpdate && GetSafeHwnd() != NULL)
        UpdateWindow();
    return !bRefused;
}

BOOL CUIXGridCtrl::ClearRange(const CUIXGridRange& range, BOOL bUpdate, BOOL bAsk, BOOL* pbAnswered)
{
    return WalkClearRange(range, FALSE, bUpdate, bAsk, pbAnswered, FALSE);
}

BOOL CUIXGridCtrl::CanClearRange(const CUIXGridRange& range, BOOL bAsk, BOOL* pbAnswered, BOOL bPaste)
{
    // Asking here first and passing the same pbAnswered to ClearRange puts the question before any
    // value changes, and puts it only once.
    return WalkClearRange(range, TRUE, FALSE, bAsk, pbAnswered, bPaste);
}

namespace {

BOOL ConfirmMerged(CWnd* pParent, UINT nTextId)
{
    CString strText;
    // A missing text still brings up the question, with an empty message.
    if (!strText.LoadString(nTextId))
        strText.Empty();
    // Only OK is consent; every other way of closing the box counts as a refusal.
    return pParent->MessageBox(strText, NULL, MB_OKCANCEL) == IDOK;
}

} // namespace

BOOL CUIXGridCtrl::ConfirmClearMergedCells(CUIXGridItem* /*pItem*/)
{
    return ConfirmMerged(this, IDS_UIX_GRID_CLEAR_MERGED);
}

BOOL CUIXGridCtrl::ConfirmPasteMergedCells(CUIXGridItem* /*pItem*/)
{
    return ConfirmMerged(this, IDS_UIX_GRID_PASTE_MERGED);
}

BOOL CUIXGridCtrl::NormalizeRowSelection()
{
    // Row removal is offered only with whole-row selection and a serializer set to the row format.
    if (!wholeRowSelection || serializer == NULL || serializer->FormatType != CUIXGridSerializeManager::formatRows)
        return FALSE;
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        // All ranges are checked before any is rebuilt, so a refusal leaves the selection as it
        // was.
        if (!selectedRanges.GetNext(pos)->IsValid())
            return FALSE;
    }
    // From the last range to the first, each keeps only the rows no later range holds.
    CList<CUIXGridRange*, CUIXGridRange*> lstResult;
    // Later ranges win. With rows 0 to 5 followed by 3 to 8, the second stays whole and the first
    // is reduced to 0 to 2.
    for (POSITION pos = selectedRanges.GetTailPosition(); pos != NULL;) {
        CUIXGridRange range = *selectedRanges.GetPrev(pos);
        range.Normalize();
        CList<CUIXGridRange, const CUIXGridRange&> pieces;
        pieces.AddTail(range);
        for (POSITION posLater = lstResult.GetHeadPosition(); posLater != NULL;) {
            const CUIXGridRange* pLater = lstResult.GetNext(posLater);
            // What is left of the pieces after this later range; it becomes the input for the next
            // one.
            CList<CUIXGridRange, const CUIXGridRange&> cut;
            while (!pieces.IsEmpty()) {
                CUIXGridRange piece = pieces.RemoveHead();
                if (pLater->m_nBottom < piece.m_nTop || pLater->m_nTop > piece.m_nBottom) {
                    cut.AddTail(piece);
                    continue;
                }
                // A later range in the middle leaves two pieces: cutting 2 to 3 out of 0 to 5
                // gives 0 to 1 and 4 to 5. A piece that is fully covered leaves none.
                if (piece.m_nTop < pLater->m_nTop)
                    cut.AddTail(CUIXGridRange(piece.m_nLeft, piece.m_nTop, piece.m_nRight, pLater->m_nTop - 1));
                if (piece.m_nBottom > pLater->m_nBottom)
                    cut.AddTail(CUIXGridRange(piece.m_nLeft, pLater->m_nBottom + 1, piece.m_nRight, piece.m_nBottom));
            }
            // The list was emptied by the loop above, so it now holds exactly the remaining
            // pieces.
            pieces.AddTail(&cut);
        }
        while (!pieces.IsEmpty())
            lstResult.AddHead(new CUIXGridRange(pieces.RemoveTail()));
    }
    // The old ranges are freed only now, since the loop above was still reading them.
    DeleteSelectedRanges();
    // This copies the pointers, and the ranges now belong to selectedRanges. The local list then
    // frees its own entries, not the ranges they point to.
    selectedRanges.AddTail(&lstResult);
    return TRUE;
}
