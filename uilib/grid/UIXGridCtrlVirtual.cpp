// Virtual mode: the grid holds only a row count and builds each row when it is drawn, hit or asked for, from
// the values its owner (or its data callback) supplies cell by cell. Built rows live in the row cache; their
// rectangles and hit tests follow from the row index alone.
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <algorithm>

namespace {

// The value types an item takes over from a request; any other leaves the item empty.
BOOL IsVirtualValueType(VARTYPE vt)
{
    switch (vt) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_BOOL:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// One request serves all grids in the process, since the static is built on the first call and
// reused. What it holds lasts only until the next OnGetVirtualData, so cell values are taken over
// before the next cell is asked for.
UIX_GRID_DISPINFO& CUIXGridCtrl::GetVirtualRequest()
{
    static UIX_GRID_DISPINFO s_request = [] {
        UIX_GRID_DISPINFO info = {};
        ::VariantInit(&info.value);
        return info;
    }();
    return s_request;
}

// OnGetVirtualData clears the value only when the next request starts, so the last cell's value,
// perhaps a string, stays held until this call.
void CUIXGridCtrl::ReleaseVirtualRequest()
{
    ::VariantClear(&GetVirtualRequest().value);
}

// Answers the cached row or builds and caches it. NULL comes back for a negative index, when the
// data source refuses the row, or when the cache does not take it.
CUIXGridRow* CUIXGridCtrl::GetVirtualRow(int nRowId)
{
    if (nRowId < 0)
        return NULL;
    if (CUIXGridRow* pCached = rowCache.GetRow(nRowId))
        return pCached;
    CUIXGridRow* pRow = CreateVirtualRow(nRowId);
    if (pRow == NULL)
        return NULL;
    // A row the cache did not take has no other holder, so it is deleted here.
    if (!rowCache.SetRow(nRowId, pRow)) {
        delete pRow;
        return NULL;
    }
    // The selection is kept as ranges, not in the rows, so a newly built row has to be given its
    // selected cells again. Normalize works on a copy and leaves the stored range as it was.
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange range = *selectedRanges.GetNext(pos);
        range.Normalize();
        if (range.m_nTop <= nRowId && nRowId <= range.m_nBottom)
            SelectRowCells(pRow, range, TRUE, FALSE);
    }
    return pRow;
}

// The caller sets nRow and nColumn first; column -1 asks about the row itself. Everything else
// returns to defaults, so a cell the source leaves unfilled does not inherit the previous cell's
// value, image or colours.
BOOL CUIXGridCtrl::OnGetVirtualData(UIX_GRID_DISPINFO* pInfo)
{
    ASSERT(pInfo != NULL);
    ::VariantClear(&pInfo->value);
    pInfo->nImage = -1;
    pInfo->dwData = 0;
    pInfo->clrBackground = colors.colorBackground;
    pInfo->clrText = colors.colorText;
    memset(pInfo->reservedTail, 0, sizeof(pInfo->reservedTail));
    // A callback replaces the notification altogether: even when it answers FALSE, the owner is
    // not asked.
    if (virtualDataCallback != NULL)
        return virtualDataCallback(pInfo, virtualDataUser);
    CWnd* pOwner = GetSafeHwnd() != NULL ? GetOwner() : NULL;
    if (pOwner == NULL || !::IsWindow(pOwner->GetSafeHwnd()))
        return FALSE;
    pInfo->hdr.hwndFrom = GetSafeHwnd();
    pInfo->hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    pInfo->hdr.code = (UINT)kNotifyGetVirtualData;
    return pOwner->SendMessage(WM_NOTIFY, GetDlgCtrlID(), (LPARAM)pInfo) != 0;
}

// Asks for the row first, then for its cells from column 0 up, and finally places the finished row
// at the position its index gives.
CUIXGridRow* CUIXGridCtrl::CreateVirtualRow(int nRowId)
{
    UIX_GRID_DISPINFO& request = GetVirtualRequest();
    request.nRow = nRowId;
    request.nColumn = -1;
    if (!OnGetVirtualData(&request))
        return NULL;
    CUIXGridRow* pRow = CreateVirtualRowFromData(&request);
    if (pRow == NULL)
        return NULL;
    const int nColumns = GetColumnCount();
    for (int nColumn = 0; nColumn < nColumns; nColumn++) {
        // Both fields are set again for each cell because the data source gets a writable pointer
        // to the shared request.
        request.nRow = nRowId;
        request.nColumn = nColumn;
        // A refusal ends the row: if column 2 of 5 is refused, only columns 0 and 1 have been
        // asked for successfully.
        if (!OnGetVirtualData(&request))
            break;
        CUIXGridItem* pItem = CreateVirtualItemFromData(&request);
        if (pItem == NULL)
            continue;
        pItem->SetOwnerRow(pRow);
        pItem->column = (int)pRow->items.Add(pItem);
        pItem->displayText = pItem->FormatValue();
        pItem->textStale = FALSE;
    }
    // Printing places the row on the printed page, the screen in the scrolled rows area.
    const BOOL bPrinting = printing && printerDC != NULL;
    const int nTop = bPrinting ? printData.RowsRect.top : rowsRect.top;
    const int nHeight = bPrinting ? printData.RowHeight : rowHeight;
    const int nOffset = bPrinting ? printData.VertOffset : vertOffset;
    // With a top of 30, height 20 and offset 45, row 4 starts at 30 + 80 - 45 - 1 = 64.
    // GetVirtualRowRect must keep the same formula for the screen.
    int y = nTop + nRowId * nHeight - nOffset - 1;
    lastVirtualRow = nRowId;
    PrepareRowLayout();
    runningRowId = nRowId;
    pRow->Repos(y);
    return pRow;
}

CUIXGridRow* CUIXGridCtrl::CreateVirtualRowFromData(UIX_GRID_DISPINFO* pInfo)
{
    CUIXGridRow* pRow = NewRow();
    if (pRow == NULL)
        return NULL;
    pRow->SetOwnerGrid(this);
    pRow->rowId = pInfo->nRow;
    pRow->SetData(pInfo->dwData);
    return pRow;
}

CUIXGridItem* CUIXGridCtrl::CreateVirtualItemFromData(UIX_GRID_DISPINFO* pInfo)
{
    CUIXGridItem* pItem = CreateItem(pInfo->nRow, pInfo->nColumn);
    if (pItem == NULL)
        return NULL;
    pItem->OnEndEdit();
    // The whole type word is compared, so a value flagged VT_ARRAY or VT_BYREF also leaves the
    // item empty.
    if (IsVirtualValueType(V_VT(&pInfo->value)))
        pItem->value = pInfo->value;
    else
        pItem->value.Clear();
    pItem->Init();
    pItem->SetFlags();
    pItem->column = pInfo->nColumn;
    // The item keeps 32 bits of user data, as its archive does.
    pItem->itemData = (DWORD)pInfo->dwData;
    pItem->backgroundColor = pInfo->clrBackground;
    pItem->textColor = pInfo->clrText;
    pItem->image = pInfo->nImage;
    return pItem;
}

// Needs no built row. An index outside the row count gives an empty rectangle, which
// HitTestVirtualRow relies on to reject its computed index.
CRect CUIXGridCtrl::GetVirtualRowRect(int nRowId) const
{
    CRect rect(0, 0, 0, 0);
    if (nRowId < 0 || nRowId >= virtualRowCount)
        return rect;
    rect.left = rowsRect.left - horzOffset;
    rect.top = rowsRect.top + nRowId * rowHeight - vertOffset - 1;
    rect.right = rect.left + columnsInfo.GetTotalWidth();
    rect.bottom = rect.top + rowHeight;
    return rect;
}

// A default cell id means no row was hit; column -1 means the row was hit outside its cells. The
// area is 2 for a cell, otherwise 1.
CUIXGridCellId CUIXGridCtrl::HitTestVirtualRow(CPoint point, int* pnArea) const
{
    if (pnArea != NULL)
        *pnArea = 1;
    // Inverts the top computed in GetVirtualRowRect: with top 30, offset 45 and height 20, y = 64
    // gives 80 / 20 = row 4, and y = 63 gives 79 / 20 = row 3. Negatives are caught before
    // dividing, as -5 / 20 would round to row 0.
    const int nNumerator = point.y + vertOffset - rowsRect.top + 1;
    const int nRowId = nNumerator < 0 || rowHeight <= 0 ? -1 : nNumerator / rowHeight;
    const CRect rectRow = GetVirtualRowRect(nRowId);
    if (rectRow.IsRectEmpty() || !rectRow.PtInRect(point))
        return CUIXGridCellId();
    const int nTreeColumn = treeColumn != -1 ? treeColumn : columnsInfo.GetFirstVisibleColumn();
    const int nIndent = GetExpandBoxIndent() + GetGroupIndent();
    int x = rowsRect.left - horzOffset;
    // GetNextColumn moves nPos on, so the loop has no step of its own.
    for (int nPos = 0; nPos < columnsInfo.GetOrderEnd();) {
        const int nColumn = columnsInfo.GetNextColumn(nPos);
        if (nColumn == -1)
            break;
        const int nLeft = x;
        x += columnsInfo.GetColumnWidth(nColumn);
        if (nColumn == nTreeColumn)
            x += nIndent;
        if (x <= point.x)
            continue;
        // The tree column is widened by the indent, and a point within that indent belongs to the
        // row, not to the cell.
        if (nColumn == nTreeColumn && point.x < nLeft + nIndent)
            return CUIXGridCellId(nRowId, -1);
        if (pnArea != NULL)
            *pnArea = 2;
        return CUIXGridCellId(nRowId, nColumn);
    }
    return CUIXGridCellId(nRowId, -1);
}

// Rows asked for after this are built again from the data source.
void CUIXGridCtrl::ResetVirtualRows()
{
    rowCache.RemoveAll();
    firstVisibleRow = -1;
}

// Moves only the rows already in the cache and requests no data, so scrolling or resizing can
// reuse them.
void CUIXGridCtrl::LayOutVirtualRows()
{
    firstVisibleRow = -1;
    PrepareRowLayout();
    const int nTop = rowsRect.top - vertOffset - 1;
    for (POSITION pos = rowCache.Pages.GetHeadPosition(); pos != NULL;) {
        const CUIXGridCachePageInfo& page = rowCache.Pages.GetNext(pos);
        for (int i = 0; i < page.RowCount; i++) {
            CUIXGridRow* pRow = page.Rows[i];
            // An empty slot is a row of the page that has not been built.
            if (pRow == NULL)
                continue;
            const int nIndex = page.FirstRow + i;
            runningRowId = nIndex;
            int y = nTop + nIndex * rowHeight;
            pRow->Repos(y);
            // The smallest index is kept, so the result does not depend on the order of the pages.
            if (pRow->GetRect().bottom > rowsRect.top && (firstVisibleRow == -1 || nIndex < firstVisibleRow))
                firstVisibleRow = nIndex;
        }
    }
}
