// The grid's layout: the bands of the client area (group-by box, header, filter bar, top band, rows area with
// the row header, bottom band), the scroll ranges and bars, and the positions and ids of the rows.
#include "UIXGridCtrl.h"

#include "GridPrefetch.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXReportCtrl.h"

#include <algorithm>
#include <cmath>

namespace {

// The group-by box: room above and below its buttons, and the step between nested buttons.
const int kGroupByBoxMargin = 3;
const int kGroupByBoxPadding = 7;
const int kGroupByBoxStep = 10;
// The height an empty (or one-column) group-by box adds to the row height.
const int kGroupByBoxEmptyExtra = 16;
const int kHeaderExtra = 4;
const int kFilterBarExtra = 2;

// A layout sets the scroll bars' arrows, place and values each time. Each change is a round trip to the window
// server and a new picture of the bar: a layout that leaves a bar as it was (a sort, a repaint of the same rows)
// changes nothing of it.

// The arrows' state goes to the control as its message: the library's bar keeps it from there to draw by.
void EnableArrows(CScrollBar& bar, BOOL bEnable)
{
    SCROLLBARINFO info = {sizeof(info)};
    if (bar.GetScrollBarInfo(&info)) {
        const BOOL bUpOff = (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0;
        const BOOL bDownOff = (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0;
        if (bUpOff == !bEnable && bDownOff == !bEnable)
            return;
    }
    bar.SendMessage(SBM_ENABLE_ARROWS, bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

// The bar at rect of its parent's client area.
void PlaceBar(CScrollBar& bar, const CRect& rect)
{
    CRect rectNow;
    bar.GetWindowRect(rectNow);
    bar.GetParent()->ScreenToClient(rectNow);
    if (rectNow != rect)
        bar.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Measures

void CUIXGridCtrl::CalcRowHeight()
{
    if (printing && printerDC != NULL) {
        CFont* pOldFont = SelectGridFont(printerDC);
        TEXTMETRIC tm = {};
        printerDC->GetTextMetrics(&tm);
        printerDC->SelectObject(pOldFont);
        printRowHeight = tm.tmHeight + PrinterY(4);
        printData.RowHeight = printData.GroupRowHeight = printRowHeight;
        return;
    }
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    baseRowHeight = tm.tmHeight + 4;
    rowHeight = tallRowHeight = cellButtonWidth = baseRowHeight;
}

void CUIXGridCtrl::CalcRowHeaderWidth()
{
    if (printing && printerDC != NULL) {
        printData.RowHeaderWidth = PrinterX(rowHeaderWidth != 0 ? rowHeaderWidth : kDefaultRowHeaderWidth);
        return;
    }
    if (rowHeaderWidth == 0)
        rowHeaderWidth = kDefaultRowHeaderWidth;
}

//////////////////////////////////////////////////////////////////////////////
// Bands

namespace {

int ScaledWidth(double dblScale, int nWidth)
{
    return dblScale != 1.0 ? (int)ceil(dblScale * nWidth) : nWidth;
}

} // namespace

int CUIXGridCtrl::GroupByBoxHeight(int nBase, int nGrouped, BOOL bPrinter) const
{
    // On the page the box holds only the grouped columns: nothing when there are none.
    const auto k = [&](int v) { return bPrinter ? PrinterY(v) : v; };
    if (bPrinter ? nGrouped > 0 : nGrouped > 1)
        return nBase + k(kGroupByBoxMargin) + 2 * k(kGroupByBoxPadding) + (nGrouped - 1) * k(kGroupByBoxStep);
    return bPrinter ? 0 : nBase + kGroupByBoxEmptyExtra;
}

void CUIXGridCtrl::GetGroupByBoxRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds)
{
    rect.SetRectEmpty();
    if (!groupByBoxShown)
        return;
    const BOOL bPrinter = pDCPrint != NULL && printing;
    const int nHeight = GroupByBoxHeight(bPrinter ? printData.RowHeight : baseRowHeight,
                                         columnsInfo.GetGroupColumnCount(), bPrinter);
    if (nHeight > 0)
        rect.SetRect(rectBounds.left, rectBounds.top, rectBounds.right, rectBounds.top + nHeight);
}

void CUIXGridCtrl::GetHeaderRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds)
{
    rect.SetRectEmpty();
    if (!headerShown)
        return;
    if (pDCPrint != NULL && printing) {
        rect.SetRect(rectBounds.left + (rowHeaderShown ? printData.RowHeaderWidth : 0),
                     rectBounds.top + printData.GroupByBoxHeight, rectBounds.right, 0);
        rect.bottom = rect.top + printData.RowHeight + PrinterY(kHeaderExtra);
        return;
    }
    rect.left = rectBounds.left + (rowHeaderShown ? ScaledWidth(scale, rowHeaderWidth) : 0);
    rect.right = rectBounds.right;
    rect.top = rectBounds.top + groupByBoxHeight;
    rect.bottom = rect.top + baseRowHeight + kHeaderExtra;
}

void CUIXGridCtrl::GetFilterBarRect(CRect& rect, CDC* /*pDCPrint*/, const CRect& rectBounds)
{
    rect.SetRectEmpty();
    if (!filterBarShown || printing)
        return;
    const int nTop = rectBounds.top + groupByBoxHeight + headerRect.Height();
    if (rectBounds.bottom - bottomBand < nTop + baseRowHeight + kFilterBarExtra)
        return;
    rect.SetRect(rectBounds.left, nTop, rectBounds.right, nTop + baseRowHeight + kFilterBarExtra);
}

namespace {

// The rows area and the row header share their top and bottom: under the bands, and with room for the bottom
// band only when a whole row fits.
void GetRowsSpan(int nTop, int nRowHeight, int nBottomBand, const CRect& rectBounds, int& nRowsTop, int& nRowsBottom)
{
    nRowsTop = nTop;
    nRowsBottom = rectBounds.bottom;
    if (nRowsTop + nRowHeight < rectBounds.bottom)
        nRowsBottom = std::max(nRowsTop + nRowHeight, (int)rectBounds.bottom - nBottomBand);
}

} // namespace

// The page has no filter bar and no bands: its rows run from under the printed header to the bounds' bottom.
int CUIXGridCtrl::PrintedRowsTop(const CRect& rectBounds) const
{
    return rectBounds.top + printData.GroupByBoxHeight + printData.HeaderRect.Height();
}

void CUIXGridCtrl::GetRowHeaderRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds)
{
    rect.SetRectEmpty();
    if (!rowHeaderShown)
        return;
    if (pDCPrint != NULL && printing) {
        rect.SetRect(rectBounds.left, PrintedRowsTop(rectBounds), rectBounds.left + printData.RowHeaderWidth,
                     rectBounds.bottom);
        return;
    }
    int nTop, nBottom;
    GetRowsSpan(rectBounds.top + groupByBoxHeight + headerRect.Height() + filterBarRect.Height() + topBand, rowHeight,
                bottomBand, rectBounds, nTop, nBottom);
    rect.SetRect(rectBounds.left, nTop, rectBounds.left + ScaledWidth(scale, rowHeaderWidth), nBottom);
}

void CUIXGridCtrl::GetSelectAllAreaRect(CRect& rect, CDC* pDCPrint, const CRect& /*rectBounds*/)
{
    if (pDCPrint != NULL && printing) {
        rect.SetRectEmpty();
        if (rowHeaderShown && headerShown)
            rect.SetRect(printData.RowHeaderRect.left, printData.HeaderRect.top, printData.RowHeaderRect.right,
                         printData.HeaderRect.bottom);
        return;
    }
    rect.SetRect(rowHeaderRect.left, headerRect.top, rowHeaderRect.right, headerRect.bottom);
}

void CUIXGridCtrl::GetListRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds)
{
    if (pDCPrint != NULL && printing) {
        rect.SetRect(rectBounds.left + (rowHeaderShown ? printData.RowHeaderWidth : 0), PrintedRowsTop(rectBounds),
                     rectBounds.right, rectBounds.bottom);
        return;
    }
    int nTop, nBottom;
    GetRowsSpan(rectBounds.top + groupByBoxHeight + headerRect.Height() + filterBarRect.Height() + topBand, rowHeight,
                bottomBand, rectBounds, nTop, nBottom);
    rect.SetRect(rectBounds.left + rowHeaderRect.Width(), nTop, rectBounds.right, nBottom);
}

void CUIXGridCtrl::GetTopBandRect(CRect& rect)
{
    rect.SetRectEmpty();
    if (printing)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    rect.left = rectClient.left;
    rect.right = rectClient.right;
    rect.top = rectClient.top + groupByBoxHeight + headerRect.Height() + filterBarRect.Height();
    rect.bottom = std::min((int)rect.top + topBand, (int)rectClient.bottom);
}

void CUIXGridCtrl::GetBottomBandRect(CRect& rect)
{
    rect.SetRectEmpty();
    if (printing)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const int nBarHeight = horzTotal > 0 ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    rect.SetRect(rectClient.left, rowsRect.bottom, rectClient.right,
                 std::max((int)rectClient.bottom - nBarHeight, (int)rowsRect.bottom + bottomBand));
}

//////////////////////////////////////////////////////////////////////////////
// The layout pass

void CUIXGridCtrl::AdjustLayout()
{
    if (GetSafeHwnd() == NULL || inLayout)
        return;
    inLayout = TRUE;
    // Rows re-sorted now are laid out once, below, in the new geometry. The count of the shown rows below takes
    // what this rebuild counted, never what an earlier one did.
    shownRowCounts.valid = FALSE;
    if (rowPositionsDirty)
        ResetRowOrder();
    CalcRowHeight();
    CalcRowHeaderWidth();

    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectGroupByBox;
    GetGroupByBoxRect(rectGroupByBox, NULL, rectClient);
    groupByBoxHeight = rectGroupByBox.Height();
    GetHeaderRect(headerRect, NULL, rectClient);
    GetFilterBarRect(filterBarRect, NULL, rectClient);
    GetRowHeaderRect(rowHeaderRect, NULL, rectClient);
    GetSelectAllAreaRect(selectAllRect, NULL, rectClient);
    GetListRect(rowsRect, NULL, rectClient);
    columnsInfo.RecalcColumnsWidth(rowsRect.Width());

    const int cxVert = vertScrollWanted ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int cyHorz = horzScrollWanted ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    AdjustScrollBars();
    shownRowCounts.valid = FALSE;
    int nVertHeight = 0;
    int nHorzWidth = 0;
    if (vertTotal > 0) {
        rowsRect.right -= cxVert;
        headerRect.right -= cxVert;
        nVertHeight = rectClient.Height();
        if (columnsInfo.IsStretchMode())
            columnsInfo.RecalcColumnsWidth(rowsRect.Width());
    }
    if (horzTotal > 0 || horzScrollAlways) {
        rowHeaderRect.bottom -= cyHorz;
        rowsRect.bottom -= cyHorz;
        nHorzWidth = std::max(0, rowsRect.Width() + rowHeaderRect.Width());
        nVertHeight = std::max(0, nVertHeight - cyHorz);
    }
    if (vertScrollBar.GetSafeHwnd() != NULL) {
        EnableArrows(vertScrollBar, nVertHeight >= 1);
        const CRect rectVert = nVertHeight >= 1 ? CRect(CPoint(rowsRect.right, rectClient.top), CSize(cxVert, nVertHeight))
                                                : CRect(0, 0, 0, 0);
        PlaceBar(vertScrollBar, rectVert);
    }
    if (horzScrollBar.GetSafeHwnd() != NULL) {
        const CRect rectHorz = nHorzWidth >= 1 ? CRect(CPoint(rectClient.left, rectClient.bottom - cyHorz),
                                                       CSize(nHorzWidth, cyHorz))
                                               : CRect(0, 0, 0, 0);
        PlaceBar(horzScrollBar, rectHorz);
    }

    OnColumnsLayoutChanged();
    if (headerToolTip != NULL && headerToolTip->GetSafeHwnd() != NULL)
        headerToolTip->SetToolRect(this, 1, headerRect);
    RecalcRowPositions();
    OnAfterAdjustLayout();
    if (currentRow != NULL)
        currentRow->AdjustButtonRects();
    RepositionFilterBar();
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    inLayout = FALSE;
}

void CUIXGridCtrl::PrepareRowLayout()
{
    rowPlacementVersion++;
    rowIdsVersion++;
    rowLayout.flat = IsSorted() && !IsGrouped();
    rowLayout.levelIndent = GetLevelIndent();
    rowLayout.expandBoxIndent = GetExpandBoxIndent();
    rowLayout.firstColumnExtra = GetGroupIndent() + rowLayout.expandBoxIndent;
    rowLayout.frozenCount = columnsInfo.GetFrozenCount();
    rowLayout.treeColumn = treeColumn;
    rowLayout.rowsLeft = rowsRect.left;
    rowLayout.scrollOffset = horzOffset;
    rowLayout.totalWidth = columnsInfo.GetTotalWidth();
    rowLayout.rowHeight = rowHeight;
    rowLayout.groupRowHeight = tallRowHeight;
    rowLayout.columns.clear();
    for (int nPos = 0; nPos < columnsInfo.GetOrderEnd();) {
        const int nColumn = columnsInfo.GetNextColumn(nPos);
        if (nColumn == -1)
            break;
        rowLayout.columns.push_back({nColumn, columnsInfo.GetColumnWidth(nColumn)});
    }
    if (printing && printerDC != NULL) {
        // The page's rows: printer units, the current slice's offset; indents by the whole horizontal scale.
        const int nScale = printData.PageInfo.HorzScale;
        rowLayout.levelIndent *= nScale;
        rowLayout.expandBoxIndent *= nScale;
        rowLayout.firstColumnExtra *= nScale;
        rowLayout.rowsLeft = printData.RowsRect.left;
        rowLayout.scrollOffset = printData.HorzOffset;
        rowLayout.totalWidth = PrinterX(rowLayout.totalWidth);
        rowLayout.rowHeight = printData.RowHeight;
        rowLayout.groupRowHeight = printData.GroupRowHeight;
        rowLayout.frozenCount = 0;
        for (UIX_GRID_ROW_LAYOUT::Column& column : rowLayout.columns)
            column.width = PrinterX(column.width);
    }
}

void CUIXGridCtrl::ResetRowOrder()
{
    // The layout repaints at its end; the cleared selection needs no paint of its own.
    SetCurSel(CUIXGridCellId(), 0, FALSE);
    endItem = NULL;
    RebuildShownList();
    rowPositionsDirty = FALSE;
}

void CUIXGridCtrl::RebuildShownList()
{
    shownRowCounts.valid = FALSE;
    CleanUpGroupRows(1);
    // The nodes of a long list freed and taken afresh would cost more than its sort: each page of fresh memory
    // faults when it is first written.
    if (!SortsOverShownNodes())
        shownRows.RemoveAll();
    if (IsSorted() || IsGrouped())
        RebuildSortedRows();
}

BOOL CUIXGridCtrl::RelayRowsForColumnWidths()
{
    const BOOL bWidthsOnly = columnWidthsOnly;
    columnWidthsOnly = FALSE;
    // Rows keep their places while nothing they are stacked by changed: the rows area's top less the vertical
    // scroll (scrolls move the rows by rowsShiftY) and the row heights.
    if (!bWidthsOnly || virtualMode || printing || rowPositionsDirty || firstVisibleRow < 0 ||
        placedRowsOrigin != rowsRect.top - vertOffset - rowsShiftY || placedRowHeight != rowHeight ||
        placedTallRowHeight != tallRowHeight)
        return FALSE;
    if (inPlaceToolTip.GetSafeHwnd() != NULL)
        inPlaceToolTip.Hide();
    PrepareRowLayout();
    deferredRowLayout = rowLayout;
    cellsLayoutVersion++;
    // The others catch up when next asked.
    SyncRowsInView(GetDisplayedList().FindIndex(firstVisibleRow));
    UpdateMergedRectsInView();
    return TRUE;
}

void CUIXGridCtrl::SyncRowsInView(POSITION pos)
{
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    while (pos != NULL && lst.GetNext(pos)->GetRect().top <= rowsRect.bottom) {
    }
    for (const CUIXGridRow* pRow : {currentRow, endRow})
        if (pRow != NULL)
            pRow->SyncPlacement();
    for (const CUIXGridItem* pItem : {currentItem, endItem, lastClickedItem})
        if (pItem != NULL && pItem->GetOwnerRow() != NULL)
            pItem->GetOwnerRow()->SyncPlacement();
}

void CUIXGridCtrl::RecalcRowPositions()
{
    if (RelayRowsForColumnWidths())
        return;
    firstVisibleRow = -1;
    if (virtualMode) {
        LayOutVirtualRows();
        return;
    }
    if (rowPositionsDirty)
        ResetRowOrder();
    if (inPlaceToolTip.GetSafeHwnd() != NULL)
        inPlaceToolTip.Hide();
    runningRowId = 0;
    PrepareRowLayout();
    deferredRowLayout = rowLayout;
    cellsLayoutVersion++;
    placedRowsOrigin = rowsRect.top - vertOffset - rowsShiftY;
    placedRowHeight = rowHeight;
    placedTallRowHeight = tallRowHeight;
    int y = rowsRect.top - vertOffset - 1;
    const BOOL bShownList = IsSorted() || IsGrouped();
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = bShownList ? shownRows : rows;
    // Only the rows in view get their cells now; the others get them when next asked for (SyncPlacement).
    const int nBandTop = rowsRect.top - std::max(tallRowHeight, rowHeight) * 2;
    const int nBandBottom = rowsRect.bottom + std::max(tallRowHeight, rowHeight) * 2;
    int nIndex = 0;
    RowLookahead rowsAhead(lst, lst.GetHeadPosition());
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++) {
        rowsAhead.Next();
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (y >= nBandTop && y <= nBandBottom)
            pRow->Repos(y);
        else
            pRow->ReposLater(y);
        // Just placed: the rectangle is current without asking for the cells.
        const CRect& rectPlaced = pRow->rect;
        if (firstVisibleRow == -1 && !rectPlaced.IsRectEmpty() && rectPlaced.bottom > rowsRect.top)
            firstVisibleRow = nIndex;
    }
    if (!printing)
        UpdateMergedRectsInView();
}

void CUIXGridCtrl::ShiftRows(int dx, int dy)
{
    // Hiding a hidden window still costs the system a round of window-position work on every scroll.
    if (inPlaceToolTip.GetSafeHwnd() != NULL && inPlaceToolTip.IsWindowVisible())
        inPlaceToolTip.Hide();
    if (virtualMode) {
        LayOutVirtualRows();
        return;
    }
    rowPlacementVersion++;
    if (dx == 0 && ShiftRowsInView(dy)) {
        UpdateMergedRectsInView();
        return;
    }
    firstVisibleRow = -1;
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        pRow->Shift(dx, dy);
        if (firstVisibleRow == -1 && !pRow->GetRect().IsRectEmpty() && pRow->GetRect().bottom > rowsRect.top)
            firstVisibleRow = nIndex;
    }
    UpdateMergedRectsInView();
}

BOOL CUIXGridCtrl::IsRowInView(const CUIXGridRow* pRow) const
{
    const CRect& rectRow = pRow->GetRect();
    return !rectRow.IsRectEmpty() && rectRow.bottom > rowsRect.top;
}

// A vertical move of every row that moves only the rows in view now: the others follow when next asked.
BOOL CUIXGridCtrl::ShiftRowsInView(int dy)
{
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    if (firstVisibleRow < 0 || firstVisibleRow >= lst.GetCount())
        return FALSE;
    POSITION pos = lst.FindIndex(firstVisibleRow);
    // A first row that no longer answers to its index (rows changed since the layout): every row moves now.
    if (pos == NULL || !IsRowInView(lst.GetAt(pos)))
        return FALSE;
    rowsShiftY += dy;
    int nFirst = firstVisibleRow;
    if (dy > 0) {
        // Rows above the old first one may have come into view.
        POSITION posWalk = pos;
        lst.GetPrev(posWalk);
        for (int nIndex = nFirst - 1; posWalk != NULL; nIndex--) {
            const POSITION posRow = posWalk;
            const CUIXGridRow* pRow = lst.GetPrev(posWalk);
            if (pRow->GetRect().IsRectEmpty())
                continue;
            if (!IsRowInView(pRow))
                break;
            nFirst = nIndex;
            pos = posRow;
        }
    } else {
        // Rows ending above the rows area have left the view.
        while (pos != NULL && !IsRowInView(lst.GetAt(pos))) {
            lst.GetNext(pos);
            nFirst++;
        }
        if (pos == NULL)
            nFirst = -1;
    }
    firstVisibleRow = nFirst;
    SyncRowsInView(pos);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Scroll ranges

int CUIXGridCtrl::GetVisibleRowCount(BOOL bVisibleOnly)
{
    countedExtraLines = 0;
    if (virtualMode)
        return virtualRowCount;
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    if (!bVisibleOnly)
        return (int)lst.GetCount();
    const BOOL bFlat = IsSorted() && !IsGrouped();
    int nCount = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (bFlat ? IsRowFilteredOut(pRow) : !pRow->IsVisible())
            continue;
        nCount++;
        countedExtraLines += pRow->GetLinesNumber() - 1;
    }
    return nCount;
}

// GetVisibleRowCount(TRUE) and GetGroupRowCount(TRUE) in one walk of the rows: a long list is slow to walk.
int CUIXGridCtrl::CountVisibleRows(int& nGroups)
{
    countedExtraLines = 0;
    nGroups = 0;
    if (virtualMode)
        return virtualRowCount;
    if (shownRowCounts.valid) {
        shownRowCounts.valid = FALSE;
        nGroups = shownRowCounts.groups;
        countedExtraLines = shownRowCounts.extraLines;
        return shownRowCounts.shown;
    }
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    const BOOL bFlat = IsSorted() && !IsGrouped();
    int nCount = 0;
    RowLookahead rowsAhead(lst, lst.GetHeadPosition());
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        rowsAhead.Next();
        CUIXGridRow* pRow = lst.GetNext(pos);
        const BOOL bShown = bFlat ? !IsRowFilteredOut(pRow) : pRow->IsVisible();
        if (pRow->IsGroup() && (bFlat ? pRow->IsVisible() : bShown))
            nGroups++;
        if (!bShown)
            continue;
        nCount++;
        countedExtraLines += pRow->GetLinesNumber() - 1;
    }
    return nCount;
}

int CUIXGridCtrl::GetGroupRowCount(BOOL bVisibleOnly) const
{
    return GetGroupRowCountBetween(0, (int)GetDisplayedList().GetCount(), bVisibleOnly);
}

int CUIXGridCtrl::GetGroupRowCountBetween(int nFrom, int nTo, BOOL bVisibleOnly) const
{
    if (virtualMode)
        return 0;
    const int nFirst = std::min(nFrom, nTo);
    const int nLast = std::max(nFrom, nTo);
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    int nCount = 0;
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL && nIndex < nLast; nIndex++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (nIndex >= nFirst && pRow->IsGroup() && (!bVisibleOnly || pRow->IsVisible()))
            nCount++;
    }
    return nCount;
}

int CUIXGridCtrl::GetExtraRowsHeight() const
{
    if (!variableRowHeights || virtualMode)
        return 0;
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    int nExtra = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (!pRow->IsGroup() && pRow->IsVisible())
            nExtra += std::max(0, pRow->GetRect().Height() - rowHeight);
    }
    return nExtra;
}

void CUIXGridCtrl::CalcRowsExtent(CRect& rect)
{
    int nGroups = 0;
    const int nVisible = CountVisibleRows(nGroups);
    // The report control's rows keep their own extra lines in their heights.
    const int nExtraLines = IsKindOf(RUNTIME_CLASS(CUIXReportCtrl)) ? 0 : countedExtraLines;
    rect.bottom = rect.top + nGroups * tallRowHeight + GetExtraRowsHeight() + (nVisible - nGroups + nExtraLines) * rowHeight;
}

namespace {

// Keeps a position within 0 .. total - page + 1; nothing to scroll keeps it at 0.
int ClampScrollPos(int nPos, int nTotal, int nPage)
{
    if (nTotal <= 0)
        return 0;
    return std::max(0, std::min(nPos, nTotal - nPage + 1));
}

void SetBarInfo(CScrollBar& bar, int nTotal, int nPage, int nPos)
{
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nTotal, (UINT)nPage, nPos, 0};
    SCROLLINFO now = {sizeof(now), SIF_RANGE | SIF_PAGE | SIF_POS};
    if (!bar.GetScrollInfo(&now, now.fMask) || now.nMin != si.nMin || now.nMax != si.nMax || now.nPage != si.nPage ||
        now.nPos != si.nPos)
        bar.SetScrollInfo(&si, TRUE);
    EnableArrows(bar, nTotal > 0);
    if (!bar.IsWindowEnabled())
        bar.EnableWindow(TRUE);
}

} // namespace

void CUIXGridCtrl::AdjustScrollBars()
{
    const int cxVert = vertScrollWanted ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int cyHorz = horzScrollWanted ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    if (rowHeight == 0) {
        vertTotal = vertPage = 0;
    } else {
        vertPage = rowsRect.Height();
        // Widths alone leave the rows' heights as they were: their sum is not walked for again.
        if (columnWidthsOnly && !rowPositionsDirty && rowsExtentHeight >= 0 && rowsExtentRowHeight == rowHeight &&
            rowsExtentTallHeight == tallRowHeight) {
            vertTotal = rowsExtentHeight;
        } else {
            CRect rectExtent = rowsRect;
            CalcRowsExtent(rectExtent);
            vertTotal = rowsExtentHeight = rectExtent.Height();
            rowsExtentRowHeight = rowHeight;
            rowsExtentTallHeight = tallRowHeight;
        }
    }
    horzPage = rowsRect.Width();
    horzTotal = columnsInfo.GetTotalWidth();
    const BOOL bStretch = columnsInfo.IsStretchMode();
    if (vertPage < vertTotal + cxVert && !bStretch)
        horzPage -= cxVert;
    const int nFrozenWidth = columnsInfo.GetFrozenCount() > 0 ? columnsInfo.GetFrozenWidth() : 0;
    if (nFrozenWidth > 0) {
        if (nFrozenWidth < horzPage) {
            horzPage -= nFrozenWidth;
            horzTotal -= nFrozenWidth;
        } else {
            horzPage = horzTotal = 0;
        }
    }
    if (horzPage < horzTotal || horzScrollAlways)
        vertPage -= cyHorz;

    if (vertScrollBar.GetSafeHwnd() == NULL)
        return;
    int nVertPos = 0;
    if (rowHeight != 0) {
        if (vertPage >= vertTotal)
            vertPage = vertTotal = 0;
        nVertPos = ClampScrollPos(vertOffset, vertTotal, vertPage);
    }
    if (nVertPos != vertOffset) {
        OnVScrollChanging(nVertPos, vertOffset);
        vertOffset = nVertPos;
    }
    SetBarInfo(vertScrollBar, vertTotal, vertPage, vertOffset);
    vertThumbShown.SetRectEmpty();

    if (horzScrollBar.GetSafeHwnd() == NULL)
        return;
    if (horzPage >= horzTotal || bStretch)
        horzPage = horzTotal = 0;
    const int nHorzPos = ClampScrollPos(horzOffset, horzTotal, horzPage);
    if (nHorzPos != horzOffset) {
        OnHScrollChanging(nHorzPos, horzOffset);
        horzOffset = nHorzPos;
    }
    SetBarInfo(horzScrollBar, horzTotal, horzPage, horzOffset);
}

CScrollBar* CUIXGridCtrl::GetScrollBarCtrl(int nBar) const
{
    if (nBar == SB_VERT)
        return vertScrollBar.GetSafeHwnd() != NULL ? const_cast<CUIXScrollBar*>(&vertScrollBar) : NULL;
    if (nBar == SB_HORZ)
        return horzScrollBar.GetSafeHwnd() != NULL ? const_cast<CUIXScrollBar*>(&horzScrollBar) : NULL;
    return NULL;
}
