// The grid's painting (the header cells and the rows' cells, laid out by the last layout, through the visual
// manager) and the HTML writers.
#include "UIXGridCtrl.h"

#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <vector>

namespace {

// Space between a cell's border and its text.
const int kTextMargin = 5;
// Side of the square the sort arrow is drawn in; a column whose text area is no wider than this
// shows no arrow.
const int kSortArrowSize = 8;

const TCHAR kLineBreak[] = _T("\r\n");

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Painting

BOOL CUIXGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Reports the background as erased, because OnDraw fills the areas itself; erasing beforehand
    // would make the grid flicker.
    return TRUE;
}

void CUIXGridCtrl::OnPaint()
{
    // CPaintDC has to be constructed even if nothing is drawn: it validates the update region,
    // without which WM_PAINT would keep coming.
    CPaintDC dc(this);
    OnDraw(&dc);
}

// Paints onto the given DC from the rectangles of the last layout; an empty rectangle means that
// part isn't shown and is skipped. Font and background mode are put back at the end, so the
// caller's DC keeps its own.
void CUIXGridCtrl::OnDraw(CDC* pDC)
{
    FillScrollBarCorner(pDC);
    CFont* pOldFont = SelectGridFont(pDC);
    // Text is drawn over backgrounds already filled, so it must not paint a box of its own behind
    // the letters.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (!headerRect.IsRectEmpty())
        DrawHeader(pDC);
    if (!rowHeaderRect.IsRectEmpty())
        pManager->OnFillGridRowHeaderBackground(this, pDC, rowHeaderRect);
    if (!selectAllRect.IsRectEmpty())
        pManager->OnFillGridSelectAllAreaBackground(this, pDC, selectAllRect, FALSE);
    if (!rowsRect.IsRectEmpty()) {
        // The whole area is filled first and the cells are painted over it, so this fill stays
        // visible just where no cell lies.
        pManager->OnFillGridEmptyArea(this, pDC, rowsRect);
        DrawRows(pDC);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

// The square between the two scroll bars belongs to neither of them.
void CUIXGridCtrl::FillScrollBarCorner(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // Runs from the rows area's lower right corner to the client area's. With a client of 400 by
    // 300 and rows ending at 383 and 283, it is a 17 by 17 square. If the rows reach the right or
    // bottom edge, the rectangle is empty and nothing is filled.
    const CRect rectCorner(rowsRect.right, rowsRect.bottom, rectClient.right, rectClient.bottom);
    if (rectCorner.IsRectEmpty())
        return;
    // The corner takes the scroll bar's own colour only if the bar is drawn in colours and one is
    // set; -1 marks an unset colour.
    const COLORREF clrBar = vertScrollBar.colors.colorBackground;
    if (vertScrollBar.GetVisualStyle() == CUIXScrollBar::styleColors && clrBar != (COLORREF)-1) {
        CBrush brush(clrBar);
        pDC->FillRect(rectCorner, &brush);
    } else {
        pDC->FillRect(rectCorner, notInDialog ? &g_uixGlobalData.brushBarFace : &g_uixGlobalData.brushButtonFace);
    }
}

void CUIXGridCtrl::DrawHeader(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnFillGridHeaderBackground(this, pDC, headerRect);
    // The saved state brackets the clipping and the text colour, so neither leaks into the rows
    // painted next.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(headerRect);
    pDC->SetTextColor(g_uixGlobalData.colorButtonText);
    // The loop has no step of its own: GetNextColumn moves nPos on, which is why the continue
    // below can't stall it. A result of -1 means no further column.
    for (int nPos = 0; nPos < columnsInfo.GetOrderEnd();) {
        const int nColumn = columnsInfo.GetNextColumn(nPos);
        if (nColumn == -1)
            break;
        CRect rectItem;
        columnsInfo.GetColumnRect(nColumn, rectItem);
        if (rectItem.IsRectEmpty())
            continue;
        pManager->OnFillGridHeaderItem(this, pDC, rectItem);
        CRect rectText = rectItem;
        rectText.DeflateRect(kTextMargin, 0);
        const int nState = columnsInfo.GetColumnState(nColumn);
        // The arrow takes the right end of the text area and the text gives way. For a column from
        // 0 to 100 the text area is 5 to 95, the arrow 87 to 95, and the text then ends at 85. The
        // sign of the state chooses the arrow's direction.
        if (nState != 0 && rectText.Width() > kSortArrowSize) {
            CRect rectArrow(rectText.right - kSortArrowSize, rectText.CenterPoint().y - kSortArrowSize / 2,
                            rectText.right, rectText.CenterPoint().y + kSortArrowSize / 2);
            pManager->OnDrawGridSortArrow(this, pDC, rectArrow, nState > 0);
            rectText.right = rectArrow.left - 2;
        }
        pDC->DrawText(columnsInfo.GetColumnName(nColumn), rectText,
                      DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    pDC->RestoreDC(nSaved);
}

void CUIXGridCtrl::DrawRows(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The grid's own text colour, or the system's window text colour if none is set.
    const COLORREF clrText = colors.colorText != (COLORREF)-1 ? colors.colorText : g_uixGlobalData.colorWindowText;
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rowsRect);
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // Only the rows in view: from the first visible one to the first below the rows area.
    POSITION pos = firstVisibleRow >= 0 ? lst.FindIndex(firstVisibleRow) : lst.GetHeadPosition();
    while (pos != NULL) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        const CRect& rectRow = pRow->GetRect();
        if (rectRow.IsRectEmpty())
            continue;
        // Ending here relies on the displayed list running from top to bottom: the rows after this
        // one lie lower still.
        if (rectRow.top >= rowsRect.bottom)
            break;
        for (INT_PTR i = 0; i < pRow->items.GetSize(); i++) {
            CUIXGridItem* pItem = pRow->items[i];
            // Cells are placed by the last layout; one with an empty rectangle has no place on
            // screen.
            const CRect rectItem = pItem->cellRect;
            if (rectItem.IsRectEmpty())
                continue;
            const int nColumn = pItem->GetColumnId();
            const BOOL bSorted = highlightSortedColumn && columnsInfo.GetColumnState(nColumn) != 0;
            // The visual manager fills the cell and returns the text colour to go with that fill,
            // or -1 to leave the choice to the grid.
            const COLORREF clrItem =
                pManager->OnFillGridItem(this, pDC, rectItem, pItem->IsSelected(), pItem == currentItem, bSorted);
            CRect rectText = rectItem;
            rectText.DeflateRect(kTextMargin, 0);
            pDC->SetTextColor(clrItem != (COLORREF)-1 ? clrItem : clrText);
            pDC->DrawText(pItem->GetDisplayText(), rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
            // The vertical line lies just right of the cell, the horizontal one on its last pixel
            // row. LineTo omits its end point, hence the + 1 to reach the corner: a cell spanning
            // 0 to 100 and 20 to 40 gets x = 100 for y 20 to 39, and y = 39 for x 0 to 100.
            if (gridLines) {
                CPen* pOldPen = pDC->SelectObject(&vertLinePen);
                pDC->MoveTo(rectItem.right, rectItem.top);
                pDC->LineTo(rectItem.right, rectItem.bottom);
                pDC->SelectObject(&horzLinePen);
                pDC->MoveTo(rectItem.left, rectItem.bottom - 1);
                pDC->LineTo(rectItem.right + 1, rectItem.bottom - 1);
                // The line pens are members of the grid and must not stay selected in the DC.
                pDC->SelectObject(pOldPen);
            }
        }
    }
    pDC->RestoreDC(nSaved);
}

//////////////////////////////////////////////////////////////////////////////
// HTML

void CUIXGridCtrl::EscapeHtml(CString& str)
{
    // Works in place. Neither replacement text contains an angle bracket, so the second pass can't
    // alter what the first produced.
    str.Replace(_T("<"), _T("&lt;"));
    str.Replace(_T(">"), _T("&gt;"));
}

// Appends to strOut without clearing it, so a caller may put text in front. The column list is
// gathered once and used for the header and the rows alike, which keeps the cells under their
// headings.
void CUIXGridCtrl::WriteHtmlTable(CString& strOut, const CUIXGridRange& rangeIn, DWORD /*dwFlags*/)
{
    // Normalize changes the range, so it works on a copy and the caller's range stays as given.
    CUIXGridRange range = rangeIn;
    range.Normalize();
    // The columns of the range: in display order, from the first boundary column met to the second.
    CArray<int, int> columns;
    columnsInfo.WalkRangeColumns(range.m_nLeft, range.m_nRight, [&](int nColumn) { columns.Add(nColumn); });

    strOut += _T("<TABLE BORDER=1>");
    strOut += kLineBreak;
    CString strHeader;
    for (INT_PTR i = 0; i < columns.GetSize(); i++)
        strHeader += CString(_T("  <TH>")) + GetColumnName(columns[i]) + _T("</TH>") + kLineBreak;
    strOut += CString(_T(" <TR>")) + kLineBreak + strHeader + _T("</TR>") + kLineBreak;

    // The rows as they are shown, also when no layout has ordered them since the last change.
    if ((IsSorted() || IsGrouped()) && rowPositionsDirty)
        RebuildShownList();
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // A negative top is raised to 0. FindIndex gives NULL beyond the end of the list, in which
    // case the table holds its header row alone.
    POSITION pos = lst.FindIndex(std::max(range.m_nTop, 0));
    // nIndex counts list positions, hidden rows included. For rows 2 to 4 with row 3 hidden, rows
    // 2 and 4 are written, and no later row is pulled in to replace the hidden one.
    for (int nIndex = std::max(range.m_nTop, 0); pos != NULL && nIndex <= range.m_nBottom; nIndex++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (!pRow->IsVisible())
            continue;
        CString strRow;
        for (INT_PTR i = 0; i < columns.GetSize(); i++) {
            CUIXGridItem* pItem = pRow->ItemAt(columns[i]);
            if (pItem == NULL)
                continue;
            CString strText = pItem->FormatValue();
            // An empty cell gets a non-breaking space so that browsers still draw its border. The
            // entity has no angle brackets and so passes through EscapeHtml unchanged.
            if (strText.IsEmpty())
                strText = _T("&nbsp;");
            EscapeHtml(strText);
            strRow += CString(_T("  <TD>")) + strText + _T("</TD>") + kLineBreak;
        }
        // A row without an item in any of the chosen columns is left out instead of producing an
        // empty table row.
        if (!strRow.IsEmpty())
            strOut += CString(_T(" <TR>")) + kLineBreak + strRow + _T(" </TR>") + kLineBreak;
    }
    strOut += _T("</TABLE>");
    strOut += kLineBreak;
}

// Exports from the first to the last visible column and over the whole row count. Both row bounds
// are inclusive: ten rows give 0 to 9.
void CUIXGridCtrl::WriteHtmlGrid(CString& strOut, DWORD dwFlags)
{
    WriteHtmlTable(strOut,
                   CUIXGridRange(columnsInfo.GetFirstVisibleColumn(), 0, columnsInfo.GetLastVisibleColumn(),
                                 GetRowCount() - 1),
                   dwFlags);
}
