// The grid's side of merged cells: ranges widened so that they never cut a merged area, an area's rectangle
// measured from its main cell, and each area in view drawn (or printed) once after the rows.
#include "UIXGridCtrl.h"

#include "GridMergedCells.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <algorithm>

// Notes a merged area for DrawMergedCells to draw later. The comparison looks at the tail alone,
// so neighbouring cells of one area add one entry, but an area met again on a later row, after
// another area, is added once more. The changed flag set here and cleared at the first draw makes
// DrawMergedCells skip such repeats.
void CUIXGridCtrl::QueueMergedDraw(CUIXGridItem* pItem)
{
    GridMergedCells* pMerged = pItem->GetMergedCells();
    if (pMerged == NULL)
        return;
    if (!mergedItemsToDraw.IsEmpty() && mergedItemsToDraw.GetTail()->GetMergedCells() == pMerged)
        return;
    mergedItemsToDraw.AddTail(pItem);
    pMerged->changed = TRUE;
}

void CUIXGridCtrl::BeginMergedPaintPass()
{
    // BeginMergedCellPass hands this number to an area, so it has to move on before any row of the
    // new pass is drawn.
    mergedPaintPass++;
    // Left by a pass that did not reach its end: its items may be gone since.
    mergedItemsToDraw.RemoveAll();
}

// Tests the cell's height against the visible band and ignores its left and right, so a cell
// scrolled out sideways still counts. Touching is not enough: with a band of 20 to 200 a cell at 0
// to 20 is skipped, one at 0 to 21 is queued.
void CUIXGridCtrl::QueueMergedRectUpdate(const CRect& rectVisible, CUIXGridItem* pItem)
{
    GridMergedCells* pMerged = pItem->GetMergedCells();
    const CRect& rectCell = pItem->cellRect;
    if (pMerged == NULL || rectCell.IsRectEmpty() || rectCell.bottom <= rectVisible.top ||
        rectCell.top >= rectVisible.bottom)
        return;
    // An area is measured from its main cell, wherever its cell in view lies in it: once per placement.
    if (!pMerged->IsRectCurrent(rowPlacementVersion))
        mergedRectsPending.AddTail(pItem);
}

void CUIXGridCtrl::UpdateMergedRects()
{
    while (!mergedRectsPending.IsEmpty()) {
        CUIXGridItem* pItem = mergedRectsPending.RemoveHead();
        GridMergedCells* pMerged = pItem->GetMergedCells();
        // Several cells of one area can wait in the list, as none was current when queued. The
        // first one refreshes the rectangle and the others stop here.
        if (pMerged == NULL || pMerged->IsRectCurrent(rowPlacementVersion))
            continue;
        // Copied before RefreshMergedRect overwrites it, because the main cell is told its old
        // rectangle.
        const CRect rectOld = pMerged->GetRect();
        RefreshMergedRect(pItem);
        CUIXGridItem* pMain = pItem->GetMergedMainItem();
        if (pMain != NULL)
            pMain->OnPosSizeChanged(rectOld);
    }
}

// Measures the area again when its rectangle belongs to another row placement, and stamps the
// result with the present version. An area without a main item is stamped with an empty rectangle
// too, so it is not tried again until the version changes.
void CUIXGridCtrl::RefreshMergedRect(CUIXGridItem* pItem)
{
    GridMergedCells* pMerged = pItem->GetMergedCells();
    if (pMerged == NULL || pMerged->IsRectCurrent(rowPlacementVersion))
        return;
    CUIXGridItem* pMain = pItem->GetMergedMainItem();
    const CRect rect = pMain != NULL ? CalcMergedRect(pMerged->GetRange(), pMerged->GetMainItemId(),
                                                      printing ? printerDC : NULL, pMain)
                                     : CRect(0, 0, 0, 0);
    pMerged->SetRect(rect, rowPlacementVersion);
}

void CUIXGridCtrl::BeginMergedCellPass(GridMergedCells* pMerged)
{
    pMerged->BeginPaintPass(mergedPaintPass);
}

// Stores an empty rectangle as the current one, so RefreshMergedRect leaves it alone until
// rowPlacementVersion changes.
void CUIXGridCtrl::EmptyMergedRect(GridMergedCells* pMerged)
{
    pMerged->SetRect(CRect(0, 0, 0, 0), rowPlacementVersion);
}

// Walks down from the first visible row queueing cells, and measures the areas after the walk.
// Virtual mode has no part in this.
void CUIXGridCtrl::UpdateMergedRectsInView()
{
    if (virtualMode)
        return;
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = firstVisibleRow >= 0 ? lst.FindIndex(firstVisibleRow) : NULL;
    while (pos != NULL) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        const CRect& rectRow = pRow->GetRect();
        if (rectRow.top >= rowsRect.bottom)
            break;
        // A row without a rectangle takes no room, so it is passed over and does not end the walk.
        if (rectRow.IsRectEmpty())
            continue;
        for (int i = 0; i < pRow->GetItemCount(); i++)
            QueueMergedRectUpdate(rowsRect, pRow->ItemAt(i));
    }
    UpdateMergedRects();
}

// The tree column is treeColumn or, when that is -1, the first visible one, and it is wider by the
// group and expand box indents. They are added before scaling, so a width of 100 with indents of
// 10 and 12 is converted as 122.
int CUIXGridCtrl::ScaledColumnWidth(int nColumn, CDC* pDCPrint) const
{
    int nWidth = columnsInfo.GetColumnWidth(nColumn);
    const int nTree = treeColumn != -1 ? treeColumn : columnsInfo.GetFirstVisibleColumn();
    if (nColumn == nTree)
        nWidth += GetGroupIndent() + GetExpandBoxIndent();
    if (printing && pDCPrint != NULL)
        nWidth = ScreenToPrinterX(pDCPrint, nWidth);
    return nWidth;
}

// Grows the main cell's own rectangle outwards to the whole range. With the anchor in row 5 at 100
// to 120 and a range of rows 4 to 7, the top moves up one row height to 80 and the bottom down two
// to 160. Columns are added one by one, as their widths differ. An anchor passed in saves the
// lookup by id.
CRect CUIXGridCtrl::CalcMergedRect(const CUIXGridRange& range, const CUIXGridCellId& idAnchor, CDC* pDCPrint,
                                   CUIXGridItem* pAnchor)
{
    CUIXGridRow* pRow = pAnchor != NULL ? pAnchor->GetOwnerRow() : GetRow(idAnchor.m_nRow);
    CUIXGridItem* pItem = pAnchor != NULL ? pAnchor : pRow != NULL ? pRow->ItemAt(idAnchor.m_nColumn) : NULL;
    if (pItem == NULL || pRow == NULL)
        return CRect(0, 0, 0, 0);
    // Comes before cellRect and the row height are read, so that both belong to the same
    // placement.
    pRow->SyncPlacement();
    if (pItem->cellRect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    CRect rect = pItem->cellRect;
    // Every row of the area counts with the anchor row's height.
    const int nRowHeight = pRow->GetRect().Height();
    rect.top -= (idAnchor.m_nRow - range.m_nTop) * nRowHeight;
    rect.bottom += (range.m_nBottom - idAnchor.m_nRow) * nRowHeight;
    for (int nColumn = range.m_nLeft; nColumn < idAnchor.m_nColumn; nColumn++)
        rect.left -= ScaledColumnWidth(nColumn, pDCPrint);
    for (int nColumn = idAnchor.m_nColumn + 1; nColumn <= range.m_nRight; nColumn++)
        rect.right += ScaledColumnWidth(nColumn, pDCPrint);
    return rect;
}

// In virtual mode the item passed in is ignored and looked up again by row and column. A cell
// outside any merged area gives an empty rectangle.
CRect CUIXGridCtrl::GetMergedRect(int nRowId, int nColumn, CUIXGridItem* pItem)
{
    if (pItem == NULL || virtualMode) {
        CUIXGridRow* pRow = GetRow(nRowId);
        pItem = pRow != NULL ? pRow->ItemAt(nColumn) : NULL;
    }
    return pItem != NULL && pItem->GetMergedCells() != NULL ? pItem->GetMergedRect() : CRect(0, 0, 0, 0);
}

void CUIXGridCtrl::DrawMergedCells(CDC* pDC)
{
    while (!mergedItemsToDraw.IsEmpty()) {
        CUIXGridItem* pItem = mergedItemsToDraw.RemoveHead();
        GridMergedCells* pMerged = pItem->GetMergedCells();
        // Clearing the flag below makes a second entry of the same area stop here, so it is drawn
        // once in a pass.
        if (pMerged == NULL || !pMerged->changed)
            continue;
        pMerged->changed = FALSE;
        CUIXGridItem* pMain = pItem->GetMergedMainItem();
        if (pMain == NULL)
            continue;
        // Measured afresh, with the target DC when printing, so that the column widths come out in
        // printer units.
        CRect rect = CalcMergedRect(pMerged->GetRange(), pMerged->GetMainItemId(), printing ? pDC : NULL, pMain);
        pMerged->SetRect(rect, rowPlacementVersion);
        // Normalized after storing: the area keeps the rectangle as calculated, and just the drawn
        // copy is put in order.
        rect.NormalizeRect();
        DrawMergedArea(pDC, pMain, rect);
    }
}

void CUIXGridCtrl::DrawMergedArea(CDC* pDC, CUIXGridItem* pMain, CRect rect)
{
    if (printing) {
        CRect rectPrint;
        // The intersection merely decides whether the area touches the page. The whole rectangle
        // is passed on, so an area cut by the page edge keeps its layout.
        if (rectPrint.IntersectRect(rect, printArea)) {
            pMain->OnPrintValue(pDC, rect);
            pMain->OnPrintBorders(pDC, rect);
        }
        return;
    }
    CRect rectClip = rect;
    if (gridLines) {
        CRect insets;
        pMain->GetBorderInsets(insets);
        // The borders may reach beyond the area, so the clip is widened by their insets before it
        // is cut to the rows and the client area.
        rectClip.InflateRect(insets.left, insets.top, insets.right, insets.bottom);
    }
    CRect rectClient;
    GetClientRect(rectClient);
    rectClip.IntersectRect(rectClip, rowsRect);
    rectClip.IntersectRect(rectClip, rectClient);
    // An area in the scrolling columns must not paint over the frozen ones. With the rows starting
    // at 20 and a frozen width of 150 the clip begins at 170, and an area lying wholly behind that
    // edge ends up empty and is not drawn.
    if (columnsInfo.GetFrozenCount() > 0 && !columnsInfo.IsColumnFrozen(pMain->GetColumnId())) {
        const int xFrozenEdge = rowsRect.left + columnsInfo.GetFrozenWidth();
        rectClip.left = std::max<int>(rectClip.left, xFrozenEdge);
    }
    if (rectClip.IsRectEmpty())
        return;
    // Restoring the saved state takes back the clip region, along with whatever the main item's
    // drawing selected.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectClip);
    pMain->OnDrawValue(pDC, rect);
    if (gridLines)
        pMain->OnDrawBorders(pDC, rect);
    if (!pMain->buttonRect.IsRectEmpty())
        pMain->OnDrawButton(pDC, pMain->buttonRect);
    pDC->RestoreDC(nSaved);
}

//////////////////////////////////////////////////////////////////////////////
// Ranges never cut a merged area

BOOL CUIXGridCtrl::ExtendRangeToMergedCells(CUIXGridRange& range)
{
    if (!range.IsValid())
        return FALSE;
    CUIXGridRange rangeResult(-1, -1, -1, -1);
    CList<CUIXGridRange, const CUIXGridRange&> work;
    CUIXGridRange rangeFirst = range;
    rangeFirst.Normalize();
    work.AddTail(rangeFirst);
    // Works off a list of ranges still to be searched. A strip is added just when the result
    // grows, so the loop ends once no area sticks out any more.
    while (!work.IsEmpty()) {
        const CUIXGridRange rangeWork = work.RemoveHead();
        CList<CUIXGridRange, const CUIXGridRange&> merged;
        CollectMergedRanges(rangeWork, merged);
        UnionRange(rangeResult, rangeWork);
        // Each strip the result grows by is searched again: it may cut further areas.
        for (POSITION pos = merged.GetHeadPosition(); pos != NULL;) {
            // Example: columns 1 to 2, rows 2 to 3, meet an area of columns 2 to 4, rows 1 to 2.
            // The right side queues columns 3 to 4, rows 2 to 3, then the top queues columns 1 to
            // 4, row 1. The result is columns 1 to 4, rows 1 to 3. Later strips use the sides
            // already moved, so the corners are covered.
            const CUIXGridRange& m = merged.GetNext(pos);
            CUIXGridRange& r = rangeResult;
            if (m.m_nLeft < r.m_nLeft) {
                work.AddTail(CUIXGridRange(m.m_nLeft, r.m_nTop, r.m_nLeft - 1, r.m_nBottom));
                r.m_nLeft = m.m_nLeft;
            }
            if (m.m_nRight > r.m_nRight) {
                work.AddTail(CUIXGridRange(r.m_nRight + 1, r.m_nTop, m.m_nRight, r.m_nBottom));
                r.m_nRight = m.m_nRight;
            }
            if (m.m_nTop < r.m_nTop) {
                work.AddTail(CUIXGridRange(r.m_nLeft, m.m_nTop, r.m_nRight, r.m_nTop - 1));
                r.m_nTop = m.m_nTop;
            }
            if (m.m_nBottom > r.m_nBottom) {
                work.AddTail(CUIXGridRange(r.m_nLeft, r.m_nBottom + 1, r.m_nRight, m.m_nBottom));
                r.m_nBottom = m.m_nBottom;
            }
            UnionRange(r, m);
        }
    }
    // The caller's range is rewritten, and TRUE returned, when the result differs from it.
    if (rangeResult == range)
        return FALSE;
    range = rangeResult;
    return TRUE;
}

// Appends to the list and returns its whole length, entries from earlier calls included. Rows are
// positions in the displayed list, and the walk stops at its end if the range reaches further.
int CUIXGridCtrl::CollectMergedRanges(const CUIXGridRange& rangeIn, CList<CUIXGridRange, const CUIXGridRange&>& lst)
{
    if (virtualMode || !rangeIn.IsValid())
        return (int)lst.GetCount();
    CUIXGridRange range = rangeIn;
    range.Normalize();
    const CList<CUIXGridRow*, CUIXGridRow*>& rowList = GetDisplayedList();
    POSITION pos = rowList.FindIndex(range.m_nTop);
    for (int nIndex = range.m_nTop; pos != NULL && nIndex <= range.m_nBottom; nIndex++)
        CollectRowMergedRanges(rowList.GetNext(pos), range, lst);
    return (int)lst.GetCount();
}

// Compares with the last entry alone, so an area spanning several cells of a row is added once,
// yet may come again from the next row. ExtendRangeToMergedCells copes with that, as a repeated
// area no longer makes its result grow.
void CUIXGridCtrl::CollectRowMergedRanges(CUIXGridRow* pRow, const CUIXGridRange& range,
                                          CList<CUIXGridRange, const CUIXGridRange&>& lst)
{
    columnsInfo.WalkRangeColumns(range.m_nLeft, range.m_nRight, [&](int nColumn) {
        CUIXGridItem* pItem = pRow->ItemAt(nColumn);
        CUIXGridRange merged;
        if (pItem != NULL && pItem->GetMergedRange(merged) && (lst.IsEmpty() || !(lst.GetTail() == merged)))
            lst.AddTail(merged);
    });
}

// Widens the range by the area holding the cell. A given item is used as it is, even in virtual
// mode; the lookup by id needs a real row, a real column and non-virtual mode. Without a merged
// area the range stays unchanged.
void CUIXGridCtrl::UnionMergedArea(CUIXGridRange& range, const CUIXGridCellId& id, CUIXGridItem* pHint)
{
    CUIXGridItem* pItem = pHint;
    if (pItem == NULL && !virtualMode && id.m_nRow >= 0 && id.m_nColumn >= 0) {
        CUIXGridRow* pRow = GetRow(id.m_nRow);
        pItem = pRow != NULL ? pRow->ItemAt(id.m_nColumn) : NULL;
    }
    CUIXGridRange merged;
    if (pItem != NULL && pItem->GetMergedRange(merged))
        UnionRange(range, merged);
}
