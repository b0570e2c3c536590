// The row's layout: its rectangle and its cells' rectangles from the columns, moving them when the grid
// scrolls, hit testing, the tooltip area and redrawing.
#include "UIXGridRow.h"

#include "UIXGridCtrl.h"
#include "UIXGridItem.h"

#include <algorithm>

// Sorting without group columns lists rows by their keys and not beneath their parents, so indents
// and expand boxes do not apply.
BOOL CUIXGridRow::IsFlatGrid() const
{
    return grid->IsSorted() && grid->GetColumnsInfo().GetGroupColumnCount() == 0;
}

int CUIXGridRow::GetHierarchyIndent() const
{
    return IsFlatGrid() ? 0 : GetHierarchyLevel() * grid->GetLevelIndent();
}

// Places the row and its cells at y and moves y to the next row's top. The grid must call this in
// display order, since both y and runningRowId carry over from row to row. A hidden row takes an
// id but no height.
void CUIXGridRow::Repos(int& y)
{
    ASSERT(grid != NULL);
    const UIX_GRID_ROW_LAYOUT& layout = grid->rowLayout;
    // Hidden rows take ids too, so that an id is the row's place in the current order.
    rowId = grid->runningRowId++;
    // Records which scroll position and column layout the rectangles belong to; SyncPlacement
    // compares these to find out whether they are stale.
    placedShiftY = grid->rowsShiftY;
    cellsPending = FALSE;
    cellsVersion = grid->cellsLayoutVersion;
    const CRect rectOld = rect;
    const BOOL bVisible = layout.flat ? !IsFilteredOut() : IsVisible();
    if (!bVisible) {
        rect.SetRectEmpty();
        OnPosSizeChanged(rectOld);
        return;
    }
    const int nHierarchyIndent = layout.flat ? 0 : GetHierarchyLevel() * layout.levelIndent;
    int nHeight = 0;
    rect = CalcPlacedRect(layout, y, nHeight);
    LayOutItems(layout, rect, nHeight, nHierarchyIndent);
    y += rect.Height();
    OnPosSizeChanged(rectOld);
}

// The cheap form of Repos: only the row's rectangle is worked out, because the next row needs its
// height, and the cells wait until SyncPlacement. Hidden rows take the full path, which just
// empties the rectangle.
void CUIXGridRow::ReposLater(int& y)
{
    const UIX_GRID_ROW_LAYOUT& layout = grid->rowLayout;
    const BOOL bVisible = layout.flat ? !IsFilteredOut() : IsVisible();
    if (!bVisible) {
        Repos(y);
        return;
    }
    rowId = grid->runningRowId++;
    placedShiftY = grid->rowsShiftY;
    int nHeight = 0;
    rect = CalcPlacedRect(layout, y, nHeight);
    cellsPending = TRUE;
    cellsVersion = grid->cellsLayoutVersion;
    y += rect.Height();
}

// Computes the row's rectangle at y. With rowsLeft 20 and a scroll offset of 50 it starts at -30;
// two lines of 18 make it 36 high. nHeight keeps that plain height even if OnCalcRowRect then
// changes the rectangle, and the cells are laid out with it.
CRect CUIXGridRow::CalcPlacedRect(const UIX_GRID_ROW_LAYOUT& layout, int y, int& nHeight)
{
    const int nLeft = layout.rowsLeft - layout.scrollOffset;
    nHeight = group ? layout.groupRowHeight : layout.rowHeight * lineCount;
    CRect rectRow(nLeft, y, nLeft + layout.totalWidth, y + nHeight);
    OnCalcRowRect(rectRow);
    return rectRow;
}

void CUIXGridRow::LayOutItems(const UIX_GRID_ROW_LAYOUT& layout, const CRect& rectRow, int nHeight,
                              int nHierarchyIndent)
{
    const int nItems = (int)items.GetSize();
    // The walk below meets every visible column once; the cells of hidden columns lie nowhere.
    if (nItems > (int)layout.columns.size()) {
        for (int i = 0; i < nItems; i++) {
            if (!grid->GetColumnsInfo().GetColumnVisible(i)) {
                items[i]->cellRect.SetRectEmpty();
                items[i]->buttonRect.SetRectEmpty();
            }
        }
    }

    // Frozen cells stay at the rows area's edge; the others scroll with the row.
    int xFrozen = layout.rowsLeft;
    // Both positions advance by every placed column, so a scrolled cell lands where it belongs
    // behind the frozen ones. With rowsLeft 20, a scroll offset of 50, one frozen column and
    // widths of 100, the first cell starts at 20 and the second at -30 + 100 = 70, partly under
    // the first.
    int xScrolled = rectRow.left;
    int nPlaced = 0;
    for (const UIX_GRID_ROW_LAYOUT::Column& column : layout.columns) {
        // A row may hold fewer cells than the grid has columns.
        if (column.column >= nItems)
            continue;
        CUIXGridItem* pItem = items[column.column];
        const CRect rectOld = pItem->cellRect;
        pItem->cellRect.SetRectEmpty();
        pItem->buttonRect.SetRectEmpty();
        // The cell that carries the tree indent is the tree column's if one is set, otherwise the
        // first one placed.
        const BOOL bFirst = layout.treeColumn >= 0 ? column.column == layout.treeColumn : nPlaced == 0;
        int nWidth = column.width;
        int nItemIndent = 0;
        if (bFirst) {
            // The extra width goes into nWidth and so moves the following columns too, while the
            // indent only pushes this cell's own left edge inward.
            nWidth += layout.firstColumnExtra;
            nItemIndent = layout.expandBoxIndent + nHierarchyIndent;
        }
        if (nWidth > 0) {
            const int x = nPlaced < layout.frozenCount ? xFrozen : xScrolled;
            // The right edge stops one short of the next column's start and never passes the
            // row's: a cell at 20 with width 100 ends at 119.
            CRect rectItem(x + nItemIndent, rectRow.top, std::min(x + nWidth - 1, (int)rectRow.right), rectRow.top + nHeight);
            OnAdjustItemRect(rectItem, pItem);
            pItem->cellRect = rectItem;
            // The button rectangle was emptied above, so it is filled here only if
            // OnAdjustItemRect made room for a button; its height then follows the cell.
            if (!pItem->buttonRect.IsRectEmpty()) {
                pItem->buttonRect.top = rectItem.top + 1;
                pItem->buttonRect.bottom = rectItem.bottom;
            }
        }
        if (pItem->GetMergedCells() == NULL)
            pItem->OnPosSizeChanged(rectOld);
        xFrozen += nWidth;
        xScrolled += nWidth;
        nPlaced++;
    }
}

const CRect& CUIXGridRow::GetRect() const
{
    SyncPlacement();
    return rect;
}

// Brings stale rectangles up to date on demand, so scrolling or resizing columns need not touch
// every row. Code that reads rect or a cell's rectangle has to come through here first. It is
// const for the sake of GetRect, hence the cast.
void CUIXGridRow::SyncPlacement() const
{
    if (grid == NULL)
        return;
    CUIXGridRow* pThis = const_cast<CUIXGridRow*>(this);
    const BOOL bNewColumns = cellsVersion != grid->cellsLayoutVersion;
    // A hidden row keeps its empty rectangle and is not laid out for new columns. Pending cells
    // are laid out in either case.
    if (cellsPending || (bNewColumns && !rect.IsRectEmpty())) {
        // The cells go where the pass that placed the row would have put them; the shift below follows. Column
        // widths changed since: the row keeps its top and takes the columns' width.
        pThis->cellsPending = FALSE;
        pThis->cellsVersion = grid->cellsLayoutVersion;
        const UIX_GRID_ROW_LAYOUT& layout = grid->deferredRowLayout;
        int nHeight = group ? layout.groupRowHeight : layout.rowHeight * lineCount;
        const CRect rectOld = rect;
        if (bNewColumns)
            pThis->rect = pThis->CalcPlacedRect(layout, rect.top, nHeight);
        pThis->LayOutItems(layout, rect, nHeight, layout.flat ? 0 : GetHierarchyLevel() * layout.levelIndent);
        pThis->OnPosSizeChanged(rectOld);
    }
    if (placedShiftY == grid->rowsShiftY)
        return;
    // Only the scrolling since the last placement is applied: placed at shift 100 with the grid
    // now at 60, the row moves by -40. Storing the new shift first keeps the same distance from
    // being applied twice.
    const int dy = grid->rowsShiftY - placedShiftY;
    pThis->placedShiftY = grid->rowsShiftY;
    pThis->MoveBy(0, dy);
}

// Pending changes are settled first, because the given distance is meant from the row's current
// place.
void CUIXGridRow::Shift(int dx, int dy)
{
    SyncPlacement();
    MoveBy(dx, dy);
}

// Moves the rectangles as they stand, without syncing; SyncPlacement itself calls it, so syncing
// here would loop back.
void CUIXGridRow::MoveBy(int dx, int dy)
{
    const CUIXGridColumnsInfo& columns = grid->GetColumnsInfo();
    const BOOL bFrozen = columns.GetFrozenCount() > 0;
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        CUIXGridItem* pItem = items[i];
        if (pItem->cellRect.IsRectEmpty())
            continue;
        const CRect rectOld = pItem->cellRect;
        // Frozen cells hold still only in a purely horizontal move; with any vertical distance
        // they travel along with the row.
        if (!bFrozen || !columns.IsColumnFrozen(pItem->GetColumnId()) || dy != 0) {
            pItem->cellRect.OffsetRect(dx, dy);
            if (!pItem->buttonRect.IsRectEmpty())
                pItem->buttonRect.OffsetRect(dx, dy);
            if (pItem->GetMergedCells() == NULL)
                pItem->OnPosSizeChanged(rectOld);
        } else if (grid->GetSafeHwnd() != NULL) {
            // A frozen cell stays where it is while the others slide under it.
            CRect rectInvalid = rectOld;
            rectInvalid.right += 2;
            grid->InvalidateRect(rectInvalid);
        }
    }
    // A group row's leading part over the frozen columns is repainted as well, since a horizontal
    // move changes what is drawn there.
    if (group && bFrozen && dy == 0 && grid->GetSafeHwnd() != NULL) {
        CRect rectInvalid = rect;
        rectInvalid.right = grid->GetListArea().left + columns.GetFrozenWidth();
        grid->InvalidateRect(rectInvalid);
    }
    if (!rect.IsRectEmpty()) {
        const CRect rectOld = rect;
        rect.OffsetRect(dx, dy);
        OnPosSizeChanged(rectOld);
    }
}

// Finds what lies under a client point: NULL outside the row, otherwise this row, with the cell
// and column filled in if one was hit. pItem NULL and nColumn -1 mean the expand box or bare row,
// which only pnArea tells apart.
CUIXGridRow* CUIXGridRow::HitTest(CPoint point, int& nColumn, CUIXGridItem*& pItem, int* pnArea)
{
    nColumn = -1;
    pItem = NULL;
    SyncPlacement();
    if (!rect.PtInRect(point))
        return NULL;
    const BOOL bFlat = IsFlatGrid();
    // The expand box is measured where it is drawn: unscrolled when the group captions stay in place or when
    // frozen columns hold the leading part still.
    const int nScroll = grid->GetHorzScrollOffset();
    CRect rectExpand = rect;
    if ((group && grid->fixedGroupCaptions) || (nScroll != 0 && grid->GetColumnsInfo().GetFrozenCount() > 0))
        rectExpand.OffsetRect(nScroll, 0);
    // The box sits behind the indent of its level: at level 2 with 16 per level it starts 32 in.
    rectExpand.left += bFlat ? 0 : GetHierarchyLevel() * grid->GetLevelIndent();
    rectExpand.right = std::min((int)rect.right, (int)rectExpand.left + std::max(grid->GetButtonWidth(), grid->GetExpandBoxIndent()));
    // Tested before the cells, because the first cell's area may reach over the box and would
    // otherwise take the click.
    if (group && !bFlat && rectExpand.PtInRect(point)) {
        if (pnArea != NULL)
            *pnArea = hitExpandBox;
        return this;
    }
    if (HasValueItems()) {
        for (INT_PTR i = 0; i < items.GetSize(); i++) {
            int nArea = hitRow;
            if (items[i]->HitTest(point, &nArea) != NULL) {
                nColumn = items[i]->GetColumnId();
                pItem = items[i];
                if (pnArea != NULL)
                    *pnArea = nArea;
                return this;
            }
        }
    }
    if (pnArea != NULL)
        *pnArea = hitRow;
    return this;
}

CRect CUIXGridRow::GetTooltipRect()
{
    SyncPlacement();
    if (rect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    CRect rectTip = rect;
    // A group with children has an expand box, and the tip area starts behind it; if that uses up
    // the whole width, the result is empty.
    if (group && !subRows.IsEmpty() && grid != NULL && !IsFlatGrid())
        rectTip.left += GetHierarchyIndent() + std::max(grid->GetButtonWidth(), grid->GetExpandBoxIndent());
    if (rectTip.left >= rectTip.right)
        return CRect(0, 0, 0, 0);
    return rectTip;
}

// Invalidates the row, merged areas reaching into it and its direct children, whose rectangles are
// synced by GetRect.
void CUIXGridRow::Redraw()
{
    if (grid == NULL || grid->GetSafeHwnd() == NULL)
        return;
    grid->InvalidateRect(GetRect());
    // An area that starts in another row is drawn by that row's cell: all of it goes.
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        CUIXGridRange range;
        if (items[i]->GetMergedRange(range) && range.m_nTop != rowId)
            grid->InvalidateRect(items[i]->GetMergedRect());
    }
    for (POSITION pos = subRows.GetHeadPosition(); pos != NULL;)
        grid->InvalidateRect(subRows.GetNext(pos)->GetRect());
    // Painting happens at once, except while a selection is in progress, when it is left to the
    // next paint message.
    if (!grid->selecting)
        grid->UpdateWindow();
}

// Lets each cell with a visible button place it anew. Syncing comes first, since a later shift or
// layout would move or empty the rectangles adjusted here.
void CUIXGridRow::AdjustButtonRects()
{
    SyncPlacement();
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        CUIXGridItem* pItem = items[i];
        if (pItem->buttonRect.IsRectEmpty() || !pItem->HasButton())
            continue;
        pItem->AdjustButtonRect();
        if (grid != NULL && grid->GetSafeHwnd() != NULL)
            grid->InvalidateRect(pItem->buttonRect);
    }
}
