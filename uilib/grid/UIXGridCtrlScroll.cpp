// The grid's scrolling: the vertical and horizontal scroll handlers (pixel positions, one row or one text
// height a line), the mouse wheel with its fractional lines and Ctrl+wheel zoom, and bringing a row, a cell or
// a column into view.
#include "UIXGridCtrl.h"

#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXPopupMenu.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest first position that still shows the last page: 0 .. total - page + 1.
int ClampPosition(int nPos, int nTotal, int nPage)
{
    if (nTotal <= 0)
        return 0;
    // A total of 1000 with a page of 300 allows 0 to 701. A total of 200 with the same page gives
    // a negative limit, which the outer max turns into 0.
    return std::max(0, std::min(nPos, nTotal - nPage + 1));
}

// The position the thumb is at while it is dragged or was dropped.
int TrackPosition(CScrollBar& bar)
{
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL};
    // The position sent with a scroll message has only 16 bits, so the handlers ignore it and read
    // the full value from the bar.
    bar.GetScrollInfo(&si, SIF_ALL);
    return si.nTrackPos;
}

} // namespace

BOOL CUIXGridCtrl::IsScrollBlocked() const
{
    // Scrolling is held back while a column is dragged and while SetCurSel is at work, which sets
    // selecting for that time.
    return draggedColumn >= 0 || selecting;
}

int CUIXGridCtrl::SnapVirtualPosition(int nPos) const
{
    if (!virtualMode || rowHeight <= 0)
        return nPos;
    // Virtual rows start on whole multiples of the row height. With height 20, page 200 and total
    // 1000, position 50 goes up to 60, while 801 stays at 800 because the end is already in view.
    int nSnapped = nPos / rowHeight * rowHeight;
    if (nSnapped < nPos && nSnapped + vertPage < vertTotal)
        nSnapped += rowHeight;
    return nSnapped;
}

void CUIXGridCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (IsScrollBlocked())
        return;
    CUIXGridRow* pRow = GetActiveRow();
    // Messages of the active row's in-place spin control arrive here too and must not scroll the
    // grid.
    if (pRow != NULL && pScrollBar != NULL && pRow->GetInPlaceSpinWnd() == pScrollBar)
        return;
    SetEndEditReason(kEndEditVertScroll);
    // Editing ends before vertOffset is read, so a change of position made on the way is taken
    // into account.
    EndEditItem(TRUE);
    int nPage = vertPage;
    // A virtual page is cut to whole rows but is at least one: with height 20, a page of 210
    // becomes 200 and a page of 15 becomes 20.
    if (virtualMode && rowHeight > 0)
        nPage = std::max(nPage / rowHeight, 1) * rowHeight;
    int nNew = vertOffset;
    switch (nSBCode) {
    case SB_LINEUP: nNew -= rowHeight; break;
    case SB_LINEDOWN: nNew += rowHeight; break;
    case SB_PAGEUP: nNew -= nPage; break;
    case SB_PAGEDOWN: nNew += nPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNew = TrackPosition(vertScrollBar); break;
    case SB_TOP: nNew = 0; break;
    // This overshoots on purpose: the clamp below brings it back to the last page.
    case SB_BOTTOM: nNew = vertTotal; break;
    default: return;
    }
    nNew = SnapVirtualPosition(ClampPosition(nNew, vertTotal, nPage));
    SetVertPosition(nNew);
}

void CUIXGridCtrl::SetVertPosition(int nNew)
{
    const int nOld = vertOffset;
    if (nNew == nOld)
        return;
    // The gathered region is in coordinates from before the scroll and must reach the system
    // before the content moves.
    FlushGatheredInvalidation();
    OnVScrollChanging(nNew, nOld);
    vertOffset = nNew;
    // The bar repaints with the next painting cycle: the system's bar drawing itself at once costs more than
    // the rows' whole scroll. A line's move through many rows leaves the thumb on its pixels: the bar is not
    // drawn again then.
    vertScrollBar.SetScrollPos(nNew, FALSE);
    CRect rectThumb;
    // The bar is repainted when its thumb cannot be measured, when none was recorded before, or
    // when the thumb moved by at least a pixel.
    if (vertScrollBar.GetSafeHwnd() != NULL &&
        (!GetVertThumbPixels(rectThumb) || vertThumbShown.IsRectEmpty() || rectThumb != vertThumbShown)) {
        vertScrollBar.Invalidate(FALSE);
        vertThumbShown = rectThumb;
    }
    // Going from offset 100 to 140 shifts the rows by -40, which is upwards.
    ShiftRows(0, nOld - nNew);
    OnAfterAdjustLayout();
    CRect rectBorder;
    GetSelectionBorderRect(rectBorder);
    ScrollWindow(0, nOld - nNew, rowsRect, rowsRect);
    if (!rowHeaderRect.IsRectEmpty())
        ScrollWindow(0, nOld - nNew, rowHeaderRect, rowHeaderRect);
    if (currentRow != NULL)
        currentRow->AdjustButtonRects();
    OnVScrollChanged(nNew, nOld);
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_NOCHILDREN);
}

BOOL CUIXGridCtrl::GetVertThumbPixels(CRect& rect)
{
    rect.SetRectEmpty();
    if (vertScrollBar.IsOwnDrawn()) {
        CRect rectBar;
        vertScrollBar.GetClientRect(rectBar);
        rect = vertScrollBar.GetThumbRect(rectBar, FALSE);
        return !rect.IsRectEmpty();
    }
    SCROLLBARINFO info = {sizeof(SCROLLBARINFO)};
    if (!::GetScrollBarInfo(vertScrollBar.GetSafeHwnd(), OBJID_CLIENT, &info) || info.xyThumbBottom <= info.xyThumbTop)
        return FALSE;
    // Only the thumb's two ends matter for the comparison; the width of 1 just keeps the rectangle
    // from being empty.
    rect.SetRect(0, info.xyThumbTop, 1, info.xyThumbBottom);
    return TRUE;
}

void CUIXGridCtrl::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    if (IsScrollBlocked())
        return;
    SetEndEditReason(kEndEditResize);
    EndEditItem(FALSE);
    int nNew = horzOffset;
    switch (nSBCode) {
    // The step is at least one pixel, so a line command can move the view even when baseRowHeight
    // is 0.
    case SB_LINELEFT: nNew -= std::max(baseRowHeight, 1); break;
    case SB_LINERIGHT: nNew += std::max(baseRowHeight, 1); break;
    case SB_PAGELEFT: nNew -= horzPage; break;
    case SB_PAGERIGHT: nNew += horzPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNew = TrackPosition(horzScrollBar); break;
    case SB_LEFT: nNew = 0; break;
    case SB_RIGHT: nNew = horzTotal; break;
    default: return;
    }
    nNew = ClampPosition(nNew, horzTotal, horzPage);
    const int nOld = horzOffset;
    if (nNew == nOld)
        return;
    OnHScrollChanging(nNew, nOld);
    horzOffset = nNew;
    horzScrollBar.SetScrollPos(nNew, TRUE);
    ShiftRows(nOld - nNew, 0);
    OnAfterAdjustLayout();
    CRect rectBorder;
    GetSelectionBorderRect(rectBorder);
    // Frozen columns stay: only the part right of them moves.
    CRect rectScroll = rowsRect;
    // The minimum keeps the left edge from passing the right one when the frozen columns are wider
    // than the rows area.
    if (columnsInfo.GetFrozenCount() > 0)
        rectScroll.left = std::min<int>(rectScroll.left + columnsInfo.GetFrozenWidth(), rectScroll.right);
    FlushGatheredInvalidation();
    if (fullRepaintOnHorzScroll)
        InvalidateRect(rowsRect);
    else
        ScrollWindow(nOld - nNew, 0, rectScroll, rectScroll);
    OnHScrollChanged(nNew, nOld);
    CRect rectBand;
    const UINT uiRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
    // Header, bands and filter bar are not moved by ScrollWindow, so they are redrawn as a whole
    // with the new offset.
    RedrawWindow(headerRect, NULL, uiRedraw);
    GetTopBandRect(rectBand);
    if (topBand > 0)
        RedrawWindow(rectBand, NULL, uiRedraw);
    GetBottomBandRect(rectBand);
    if (bottomBand > 0)
        RedrawWindow(rectBand, NULL, uiRedraw);
    if (filterBarShown) {
        RepositionFilterBar();
        RedrawWindow(filterBarRect, NULL, uiRedraw);
    }
}

BOOL CUIXGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return TRUE;
    if (IsScrollBlocked())
        return FALSE;
    if (nFlags & MK_CONTROL) {
        // The wheel message gives its point in screen coordinates, while SetScale gets it relative
        // to the rows area.
        ScreenToClient(&pt);
        SetScale(scale + (zDelta > 0 ? 0.1 : -0.1), TRUE, pt.x - rowsRect.left, pt.y - rowsRect.top);
        return TRUE;
    }
    if (vertPage >= vertTotal)
        return FALSE;
    // A fraction left from turning one way must not count against the first turn the other way.
    if ((wheelRemainder < 0) != (zDelta < 0))
        wheelRemainder = 0;
    UINT nLines = 0;
    if (!::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0))
        nLines = 1;
    if (nLines == WHEEL_PAGESCROLL) {
        OnVScroll(zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0, NULL);
        return TRUE;
    }
    // With 3 lines a notch, a delta of 60 gives 1.5: one line is scrolled and 0.5 kept. The next
    // 60 gives 2.0, so two lines follow and nothing is left.
    const float f = (float)nLines * zDelta / 120.0f + wheelRemainder;
    const int n = (int)std::fabs(f);
    wheelRemainder = f - std::trunc(f);
    // Below the limit, or with -1 for no limit, each line is scrolled and painted by itself. From
    // the limit on, the distance is covered in one jump.
    if (wheelLineLimit == -1 || n < wheelLineLimit) {
        for (int i = 0; i < n; i++)
            OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, NULL);
    } else {
        ThumbTo(SB_VERT, vertOffset + (zDelta < 0 ? n : -n) * rowHeight);
    }
    return TRUE;
}

void CUIXGridCtrl::EnsureVisible(CUIXGridRow* pRow, BOOL bExpandParents)
{
    if (rowHeight == 0 || pRow == NULL)
        return;
    // The parents' expansion changes row positions, so the layout must run before the row's
    // rectangle is read.
    if (bExpandParents && (!IsSorted() || IsGrouped())) {
        for (CUIXGridRow* pParent = pRow->GetParent(); pParent != NULL; pParent = pParent->GetParent())
            pParent->Expand(TRUE);
        AdjustLayout();
    }
    const CRect rectRow = pRow->GetRect();
    if (rectRow.top < rowsRect.top - 1 || rectRow.bottom > rowsRect.bottom) {
        MoveItemButton(currentItem, NULL);
        // A row hidden above is aligned by its top, one hidden below by its bottom. With the area
        // from 30 to 330 and offset 200, a top of 10 leads to 180 and a bottom of 350 to 220.
        const int nNew = rectRow.bottom <= rowsRect.bottom ? rectRow.top + vertOffset - rowsRect.top
                                                           : rectRow.bottom + vertOffset - rowsRect.bottom;
        ThumbTo(SB_VERT, nNew);
        MoveItemButton(NULL, currentItem);
    }
    const BOOL bActive = singleSelection || selectionEndId.IsEmpty();
    // While a selection is being extended its far end is followed sideways, not the active cell.
    CUIXGridItem* pItem = bActive ? currentItem : endItem;
    if (virtualMode) {
        // The cached pointers are not kept for virtual rows: the cell comes from the row cache.
        const CUIXGridCellId& id = bActive ? currentItemId : selectionEndId;
        CUIXGridRow* pCellRow = GetRow(id.m_nRow);
        pItem = pCellRow != NULL ? pCellRow->ItemAt(id.m_nColumn) : NULL;
    }
    if (pItem == NULL)
        return;
    const BOOL bMovesLeft = horzOffset > 0 && columnsInfo.GetFrozenCount() > 0 &&
                            !columnsInfo.IsColumnFrozen(pItem->GetColumnId());
    // Once scrolled, an unfrozen cell is in full view only to the right of the frozen columns.
    const int xVisible = rowsRect.left + (bMovesLeft ? columnsInfo.GetFrozenWidth() : 0);
    if (pItem->GetOwnerRow() != NULL)
        pItem->GetOwnerRow()->SyncPlacement();
    const CRect& rectItem = pItem->cellRect;
    if (rectItem.left < xVisible - 1 || rectItem.right > rowsRect.right) {
        const int nNew = rectItem.right > rowsRect.right ? horzOffset + (rectItem.right - rowsRect.right)
                                                         : horzOffset + (rectItem.left - xVisible);
        ThumbTo(SB_HORZ, nNew);
        if (pItem->HasButton())
            MoveItemButton(NULL, pItem);
    }
}

void CUIXGridCtrl::EnsureColumnVisible(int nColumn)
{
    CRect rect;
    if (!columnsInfo.GetColumnRect(nColumn, rect))
        return;
    const BOOL bMovesLeft =
        horzOffset > 0 && columnsInfo.GetFrozenCount() > 0 && !columnsInfo.IsColumnFrozen(nColumn);
    const int xVisible = rowsRect.left + (bMovesLeft ? columnsInfo.GetFrozenWidth() : 0);
    if (rect.left >= xVisible - 1 && rect.right <= rowsRect.right)
        return;
    ThumbTo(SB_HORZ, rect.right > rowsRect.right ? horzOffset + (rect.right - rowsRect.right)
                                             : horzOffset + (rect.left - xVisible));
}

// The thumb dropped at the position: the bar takes it, and the handler reads it back from the bar.
void CUIXGridCtrl::ThumbTo(int nBar, int nPos)
{
    if (nBar == SB_VERT) {
        vertScrollBar.SetScrollPos(nPos, FALSE);
        // The handler applies its own checks, so the position is clamped again and nothing moves
        // while scrolling is blocked.
        OnVScroll(SB_THUMBPOSITION, 0, NULL);
    } else {
        horzScrollBar.SetScrollPos(nPos, FALSE);
        OnHScroll(SB_THUMBPOSITION, 0, NULL);
    }
}
