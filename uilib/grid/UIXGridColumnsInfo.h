// The grid's column model: the columns, which of them show and in which order, which are sorted and in which
// direction, which are grouped and in which order, the frozen leading columns, the width arithmetic (scaling,
// stretching to the window, minimum widths) and the hit testing of the header.
//   CUIXGridColumnsInfo
//
// Column numbers are indexes into the column array and are used everywhere; display positions count the
// visible columns in display order. Every operation checks the column number and answers a neutral value
// (FALSE, 0, -1, null, an empty rectangle) without changing anything when it is out of range.
#pragma once
#include "UIXGridColumnsItem.h"

#include <afxtempl.h>

class CUIXGridCtrl;

class CUIXGridColumnsInfo : public CObject
{
public:
    // Areas of HitTestColumn.
    enum { hitColumn = 0, hitBorder = 1, hitButton = 2 };

    CUIXGridColumnsInfo();
    virtual ~CUIXGridColumnsInfo();

    // The header text when the column's text was cut at the last drawing, else empty.
    virtual void GetColumnTooltip(int nColumn, CString& strText) const;
    // A column's header cell: its background and frame (through the grid, or the manager's plain cell for a
    // drag image, or lines on a printer), image, sort mark or header button and text. The text is cut to
    // fit and the cut remembered for the tooltip; the pressed cell is inverted.
    virtual void DrawColumn(CDC* pDC, int nColumn, CRect rect, int nTextMargin = 5, int nBorderInset = 5,
                            BOOL bPrinting = FALSE, BOOL bNoSortMark = FALSE, BOOL bDragImage = FALSE);
    // A header cell on a printed page: text, sort glyph and its left line, inside rectClip.
    virtual void PrintColumn(CDC* pDC, int nColumn, CRect rect, CRect rectClip);
    // Called after visibility or order changes and after RemoveAllColumns.
    virtual void OnChanged() {}

    void SetOwner(CUIXGridCtrl* pGrid) { grid = pGrid; }
    CUIXGridCtrl* GetOwner() const { return grid; }

    // ---- Columns -------------------------------------------------------------------------------------
    // A new column at nPos (appended when nPos is the count); -1 and nothing created when nPos is out of range.
    int InsertColumn(int nPos, LPCTSTR lpszText, int nWidth, int iImage = -1, BOOL bImageOnly = FALSE);
    // Every later sort state, grouping entry and display-order entry moves to the next column number; with a
    // display order the new column shows last.
    void OnColumnInserted(int nPos);
    void RemoveAllColumns();

    int GetColumnCount(BOOL bVisibleOnly = FALSE) const;
    CUIXGridColumnsItem* GetColumn(int nColumn) const { return IsValidColumn(nColumn) ? columns[nColumn] : NULL; }
    LPCTSTR GetColumnName(int nColumn) const;
    BOOL GetColumnTextHidden(int nColumn) const;
    int GetColumnAlign(int nColumn) const;
    int GetHeaderAlign(int nColumn) const;
    BOOL GetHeaderMultiLine(int nColumn) const;
    BOOL IsHeaderTextTruncated(int nColumn) const;
    void SetHeaderTextTruncated(int nColumn, BOOL bTruncated);
    int GetColumnImage(int nColumn) const;
    BOOL GetColumnVisible(int nColumn) const;
    BOOL IsColumnFixedWidth(int nColumn) const;
    BOOL IsColumnStretchable(int nColumn) const { return !IsColumnFixedWidth(nColumn); }
    BOOL IsColumnPreviewAnchor(int nColumn) const;
    CWnd* GetColumnFilterEdit(int nColumn) const;
    // With a display order, a shown column is appended to it and a hidden one taken out.
    BOOL SetColumnVisible(int nColumn, BOOL bShow);

    void SetHighlightColumn(int nColumn) { hotColumn = nColumn; }
    int GetHighlightColumn() const { return hotColumn; }
    void SetHighlightColumnBtn(int nColumn) { hotButtonColumn = nColumn; }
    int GetHighlightColumnBtn() const { return hotButtonColumn; }

    // ---- Display order -------------------------------------------------------------------------------
    // Walks the visible columns in display order: the position starts at 0 and advances; the walk ends at
    // GetOrderEnd or at an answer of -1.
    int GetNextColumn(int& nPos) const;
    int GetOrderEnd() const;
    // The display position of a visible column; -1 for a hidden one.
    int IndexToOrder(int nColumn) const;
    // The column at a display position; -1 beyond the visible count.
    int OrderToIndex(int nPos) const;
    int GetFirstVisibleColumn() const;
    int GetLastVisibleColumn() const;
    // The visible columns in display order, at most nCount (-1 for all); answers how many.
    int GetColumnOrderArray(LPINT piArray, int nCount = -1) const;
    // The column moves to the display position; FALSE for a hidden column or when none is visible.
    BOOL SetColumnPos(int nPos, int nColumn);

    // ---- Sorting -------------------------------------------------------------------------------------
    // Unless bAdd is asked for in multi-sort mode, every other sort state is dropped first.
    void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    void RemoveSortColumn(int nColumn);
    void RemoveAllSortColumns() { sortStates.RemoveAll(); }
    // 1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int nColumn) const;
    int GetSortColumnCount() const;
    // The one sort column; -1 in multi-sort mode or when none is sorted.
    int GetSortColumn() const;
    BOOL IsMultipleSort() const { return multiSort; }

    // ---- Grouping ------------------------------------------------------------------------------------
    // Appends at the grouped count, else inserts before the entry at nPos; an earlier entry of the same
    // column goes. The position, or -1 when there is no entry at nPos.
    int InsertGroupColumn(int nPos, int nColumn);
    BOOL RemoveGroupColumn(int nColumn);
    BOOL IsGroupColumn(int nColumn) const { return GetGroupColumnPos(nColumn) >= 0; }
    int GetGroupColumn(int nPos) const;
    int GetGroupColumnPos(int nColumn) const;
    int GetGroupColumnCount() const { return (int)grouping.GetCount(); }
    // The key columns of sorting and grouping: the grouped columns in grouping order, then the sorted columns
    // met in the display order, then the other sorted columns by index. At most nCount (-1: grouped count +
    // sort count); answers how many.
    int GetGroupAndSortColumns(LPINT piArray, int nCount = -1) const;

    // ---- Widths --------------------------------------------------------------------------------------
    // In display pixels: 0 for a hidden column; the stretched width in stretch mode; else the stored (or
    // default) width times the grid's scale, rounded up.
    int GetColumnWidth(int nColumn) const;
    // The grid's default-width hook when it answers 0 or more, else the stored width.
    int GetDefaultColumnWidth(int nColumn) const;
    int GetMinColumnWidth(int nColumn) const;
    // nWidth in display pixels; stored unscaled.
    BOOL SetColumnWidth(int nColumn, int nWidth);
    // Keeps a width the user drags to within the column's bounds; FALSE when it cannot be resized.
    BOOL ClampColumnWidth(int nColumn, int& nWidth) const;
    // The bounds of a stretchable column in stretch mode; FALSE when it cannot grow.
    BOOL GetStretchRange(int nColumn, int& nMin, int& nMax) const;
    // The total width and, in stretch mode, every column's stretched width for the available width;
    // nResizedColumn (or -1) and the columns displayed before it keep their widths.
    void RecalcColumnsWidth(int nAvailable, int nResizedColumn = -1);
    void RecalcFrozenWidth();
    BOOL IsColumnFrozen(int nColumn) const;
    int GetFrozenCount() const { return frozenCount > 0 ? frozenCount : 0; }
    int GetFrozenWidth() const { return frozenWidth; }
    int GetTotalWidth() const { return totalWidth; }
    BOOL IsStretchMode() const { return stretchMode; }
    // The width of the displayed columns in front of the first preview anchor.
    int GetPreviewAnchorOffset() const;

    // ---- Header geometry -----------------------------------------------------------------------------
    // The column's header cell; for a column not met in the display order, the area after the last column.
    BOOL GetColumnRect(int nColumn, CRect& rect) const;
    // The column under a point of the header, and in pnArea whether the point is on its right border (within
    // nTolerance), on its header button or elsewhere on it; -1 for none.
    int HitTestColumn(CPoint point, BOOL bBordersOnly = FALSE, int nTolerance = 2, int* pnArea = NULL) const;

    // Walks the displayed columns of a range: from the first of its two edge columns met in display order up to
    // and including the other (only that one when they are the same); fn(column) for each.
    template <typename Fn>
    void WalkRangeColumns(int nEdge1, int nEdge2, Fn fn) const
    {
        BOOL bInside = FALSE;
        for (int nPos = 0; nPos < GetOrderEnd();) {
            const int nColumn = GetNextColumn(nPos);
            if (nColumn == -1)
                break;
            const BOOL bEdge = nColumn == nEdge1 || nColumn == nEdge2;
            if (bEdge || bInside)
                fn(nColumn);
            if (bEdge) {
                if (bInside || nEdge1 == nEdge2)
                    break;
                bInside = TRUE;
            }
        }
    }

    // ---- Fields --------------------------------------------------------------------------------------
    CArray<CUIXGridColumnsItem*, CUIXGridColumnsItem*> columns;
    // Column -> 1 (ascending) or -1 (descending).
    CMap<int, int, int, int> sortStates;
    // Column numbers, outermost first.
    CList<int, int> grouping;
    // The visible columns in display order; empty: the visible columns in index order.
    CArray<int, int> displayOrder;
    BOOL stretchMode;
    // All columns plus the group and expand-box indents: the width of a row.
    int totalWidth;
    BOOL multiSort;
    // Leading displayed columns that do not scroll horizontally; -1 or 0 none.
    int frozenCount;
    int frozenWidth;
    // Header images are drawn in the group-by box and drag cells too (and then not aligned).
    BOOL imagesInDragCells;
    int hotColumn;
    int hotButtonColumn;
    CUIXGridCtrl* grid;
    // Set at the start of every header cell drawing; enables the pressed-cell inversion.
    BOOL drawing;

protected:
    BOOL IsValidColumn(int nColumn) const { return nColumn >= 0 && nColumn < columns.GetSize(); }
    double GetScale() const;
    int GetIndent() const;
    // The width the column asks for before stretching: the stored width, or the default without an explicit
    // width.
    int GetBaseWidth(int nColumn) const;
    // The header image, placed by the header alignment; the rectangle's left edge moves past it.
    void DrawColumnImage(CDC* pDC, int nColumn, CRect& rect, BOOL bPressed, BOOL bSortMarks, BOOL bDragImage);
    // The header button or the sort arrow at the right; the rectangle's right edge moves before it.
    void DrawSortMark(CDC* pDC, int nColumn, CRect& rect, int nBorderInset, BOOL bPressed, BOOL bSortMarks);
    // Walks the displayed columns as the header lays them out: the first wider by the indents in front of it,
    // the frozen ones from the header's left edge and the others scrolled by nScroll. fn(column, left, right)
    // answers true to stop. Answers where the scrolled columns end.
    template <typename Fn>
    int WalkHeaderCells(const CRect& rectHeader, int nScroll, Fn fn) const
    {
        int xFrozen = rectHeader.left;
        int xScrolled = rectHeader.left - nScroll;
        int nIndex = 0;
        for (int nPos = 0; nPos < GetOrderEnd(); nIndex++) {
            const int nColumn = GetNextColumn(nPos);
            if (nColumn == -1)
                break;
            const int nWidth = GetColumnWidth(nColumn) + (nIndex == 0 ? GetIndent() : 0);
            const int x = nIndex < frozenCount ? xFrozen : xScrolled;
            xFrozen += nWidth;
            xScrolled += nWidth;
            if (fn(nColumn, x, x + nWidth))
                break;
        }
        return xScrolled;
    }
};
