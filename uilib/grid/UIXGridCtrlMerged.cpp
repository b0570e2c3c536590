// The grid's side of merged cells: ranges widened so that they never cut a merged area, an area's rectangle
// measured from its main cell, and each area in view drawn (or printed) once after the rows.
#include "UIXGridCtrl.h"

#include "GridMergedCells.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <algorithm>

// Items of merged areas are queued here, and DrawMergedCells later empties the queue: it measures
// each area from its main cell, stores the rectangle in the area and hands it to DrawMergedArea,
// which prints or paints it. The two steps share the area's changed flag: queuing sets it and
// drawing clears it, so a second queued item of the same area is passed over. The queue is used up
// by drawing, so areas must be queued again for each pass.
void CUIXGridCtrl::QueueMergedDraw(CUIXGridItem* pItem)
{
    GridMergedCells* pMerged = pItem->GetMergedCells();
    if (pMerged == NULL)
        return;
    // Only the last queued item is compared, which catches neighbours in one row. An area queued
    // again after another one is caught by the changed flag when drawing.
    if (!mergedItemsToDraw.IsEmpty() && mergedItemsToDraw.GetTail()->GetMergedCells() == pMerged)
        return;
    mergedItemsToDraw.AddTail(pItem);
    pMerged->changed = TRUE;
}

int CUIXGridCtrl::ScaledColumnWidth(int nColumn, CDC* pDCPrint) const
{
    int nWidth = columnsInfo.GetColumnWidth(nColumn);
    const int nTree = treeColumn != -1 ? treeColumn : columnsInfo.GetFirstVisibleColumn();
    if (nColumn == nTree)
        nWidth += GetGroupIndent() + GetExpandBoxIndent();
    if (printing && pDCPrint != NULL) {
        CWindowDC dcScreen(NULL);
        // Widths are kept in screen pixels: 100 pixels at 96 dots per inch become 625 on a 600 dpi
        // printer.
        nWidth = MulDiv(nWidth, pDCPrint->GetDeviceCaps(LOGPIXELSX), dcScreen.GetDeviceCaps(LOGPIXELSX));
    }
    return nWidth;
}

CRect CUIXGridCtrl::CalcMergedRect(const CUIXGridRange& range, const CUIXGridCellId& idAnchor, CDC* pDCPrint)
{
    CUIXGridRow* pRow = GetRow(idAnchor.m_nRow);
    CUIXGridItem* pItem = pRow != NULL ? pRow->ItemAt(idAnchor.m_nColumn) : NULL;
    if (pItem == NULL || pItem->cellRect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    CRect rect = pItem->cellRect;
    // Every row of the area counts with the anchor row's height.
    const int nRowHeight = pRow->GetRect().Height();
    // With the anchor in row 5 of rows 3 to 7, height 20 and a cell from 100 to 120, the top moves
    // to 60 and the bottom to 160.
    rect.top -= (idAnchor.m_nRow - range.m_nTop) * nRowHeight;
    rect.bottom += (range.m_nBottom - idAnchor.m_nRow) * nRowHeight;
    for (int nColumn = range.m_nLeft; nColumn < idAnchor.m_nColumn; nColumn++)
        rect.left -= ScaledColumnWidth(nColumn, pDCPrint);
    for (int nColumn = idAnchor.m_nColumn + 1; nColumn <= range.m_nRight; nColumn++)
        rect.right += ScaledColumnWidth(nColumn, pDCPrint);
    return rect;
}

CRect CUIXGridCtrl::GetMergedRect(int nRowId, int nColumn, CUIXGridItem* pItem)
{
    // In virtual mode a passed item is not relied on: the cell is looked up again by its ids.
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
        if (pMerged == NULL || !pMerged->changed)
            continue;
        pMerged->changed = FALSE;
        CUIXGridItem* pMain = pItem->GetMergedMainItem();
        if (pMain == NULL)
            continue;
        CRect rect = CalcMergedRect(pMerged->GetRange(), pMerged->GetMainItemId(), printing ? pDC : NULL);
        pMerged->SetRect(rect);
        rect.NormalizeRect();
        DrawMergedArea(pDC, pMain, rect);
    }
}

void CUIXGridCtrl::DrawMergedArea(CDC* pDC, CUIXGridItem* pMain, CRect rect)
{
    if (printing) {
        CRect rectPrint;
        // The intersection only decides whether the area touches the printed part; the full
        // rectangle is passed on.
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
        rectClip.InflateRect(insets.left, insets.top, insets.right, insets.bottom);
    }
    CRect rectClient;
    GetClientRect(rectClient);
    rectClip.IntersectRect(rectClip, rowsRect);
    rectClip.IntersectRect(rectClip, rectClient);
    // A scrolled area may reach under the frozen columns, so its clip starts at their right edge.
    if (columnsInfo.GetFrozenCount() > 0 && !columnsInfo.IsColumnFrozen(pMain->GetColumnId())) {
        const int xFrozenEdge = rowsRect.left + columnsInfo.GetFrozenWidth();
        rectClip.left = std::max<int>(rectClip.left, xFrozenEdge);
    }
    if (rectClip.IsRectEmpty())
        return;
    // Saving and restoring the context undoes the clip, which would otherwise also cut the next
    // area.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectClip);
    pMain->OnDrawValue(pDC, rect);
    if (gridLines)
        pMain->OnDrawBorders(pDC, rect);
    if (!pMain->buttonRect.IsRectEmpty())
        pMain->OnDrawButton(pDC, pMain->buttonRect);
    pDC->RestoreDC(nSaved);
}
