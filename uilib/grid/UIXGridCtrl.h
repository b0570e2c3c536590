// The grid window: rows of cells under a column header. This first cut holds the columns, the rows in insertion
// and in sorted order, the painting of the header and the cells through the visual manager (a highlighted sorted
// column included), and the HTML writers; and what the visual manager reads while it paints a grid: whether the
// grid has the focus, whether it paints in bar colours (its parent is no dialog), whether its group rows are plain,
// its colour record and the background colour it takes from the visual manager.
//   CUIXGridCtrl
#pragma once
#include "UIXGridColorData.h"
#include "UIXGridColumnsInfo.h"
#include "UIXGridRange.h"
#include "UIXWnd.h"

#include <afxtempl.h>

class CUIXGridItem;
class CUIXGridRow;

class CUIXGridCtrl : public CUIXWnd
{
    DECLARE_DYNCREATE(CUIXGridCtrl)
public:
    CUIXGridCtrl();
    virtual ~CUIXGridCtrl();

    // ---- Window --------------------------------------------------------------------------------------
    // Registers the grid's window class and creates the window with no extended style and an empty title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // A window of another class, as any window is made.
    using CUIXWnd::Create;
    // Takes the background colour of the current visual manager, which also fills a highlighted sorted column.
    virtual void UpdateColors();

    // ---- Columns -------------------------------------------------------------------------------------
    // Inserts a column at nPos (the end when nPos is the column count); a positive width below the column's
    // minimum is raised to it. The position, or -1 when it is out of range.
    int InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage = -1, BOOL bHideable = TRUE);
    int GetColumnCount() const { return m_Columns.GetColumnCount(); }
    virtual CUIXGridColumnsInfo& GetColumnsInfo() { return m_Columns; }
    virtual const CUIXGridColumnsInfo& GetColumnsInfo() const { return m_Columns; }
    virtual int GetMinColumnWidth(int nColumn) const;

    // ---- Sorting -------------------------------------------------------------------------------------
    // Sorts the rows by the column's text (an ordinal comparison), ascending or descending; bAdd keeps the
    // columns already sorted as the first keys.
    virtual void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    virtual BOOL IsSorted() const { return m_Columns.GetSortColumnCount() > 0; }
    // Cells of sorted columns take the visual manager's sorted-column background.
    void SetHighlightSortedColumn(BOOL bSet = TRUE, BOOL bRedraw = TRUE);
    virtual BOOL IsHighlightSortedColumn() const { return m_bHighlightSortedColumn; }

    // ---- Rows ----------------------------------------------------------------------------------------
    // A new bare row without items (a report control makes report rows).
    virtual CUIXGridRow* NewRow();
    // A new row with one empty item per column: the grid's own row factory.
    virtual CUIXGridRow* CreateRow(int nColumns);
    // Appends the row, which the grid owns from now on, and answers its id (its place in insertion order).
    int AddRow(CUIXGridRow* pRow, BOOL bRedraw = TRUE);
    void RemoveAll();
    int GetRowCount() const { return (int)m_lstRows.GetSize(); }
    // A row by its id (insertion order) or by its place in the displayed (sorted) order.
    CUIXGridRow* GetRow(int nId) const;
    CUIXGridRow* GetDisplayedRow(int nPos) const;

    // ---- Behaviour queries (a derived grid answers its own) -------------------------------------------
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    virtual BOOL IsEditable() const { return !m_bReadOnly; }
    virtual BOOL IsSelectionBorderEnabled() const { return m_bSelectionBorder && !m_bWholeRowSel; }
    // Column borders can be dragged in the rows area too, not only in the header.
    virtual BOOL CanResizeColumnsInList() const { return TRUE; }
    // The room before the first column's text kept for expand boxes.
    virtual int GetExpandBoxIndent() const { return GetLevelIndent(); }
    virtual int GetLevelIndent() const { return m_nRowHeaderIndent; }
    virtual int GetExpandBoxWidth() const { return m_nRowHeaderIndent; }

    // ---- HTML ----------------------------------------------------------------------------------------
    // Appends the range (columns in display order, rows in displayed order) as an HTML table: a header row of
    // the columns' titles and one row per shown row; an empty cell is written as "&nbsp;".
    virtual void WriteHtmlTable(CString& strOut, const CUIXGridRange& range, DWORD dwFlags);
    // Appends the whole grid: every visible column and every row.
    virtual void WriteHtmlGrid(CString& strOut, DWORD dwFlags);
    // "<" and ">" as "&lt;" and "&gt;"; nothing else is replaced.
    virtual void EscapeHtml(CString& str);

    // ---- Painting ------------------------------------------------------------------------------------
    virtual void OnDraw(CDC* pDC);
    // The height of the header band and of each row: the text height + 4.
    int GetRowHeight();
    CRect GetHeaderRect();

    BOOL hasFocus;         // selected cells use the inactive colours without the focus
    BOOL notInDialog;      // the grid paints in bar colours; inside a dialog in button colours
    BOOL plainGroupRows;   // group rows take no highlight and show their caption in the shadow colour
    COLORREF backgroundColor; // from the visual manager (UpdateColors); -1 until then
    UIX_GRID_COLOR_DATA colors;

protected:
    // The font the grid draws with: the one set with WM_SETFONT, else the stock GUI font.
    CFont* SelectGridFont(CDC* pDC);
    void DrawHeader(CDC* pDC, const CArray<int, int>& columns, const CRect& rectHeader);
    void DrawRows(CDC* pDC, const CArray<int, int>& columns, const CRect& rectRows, int nRowHeight);
    // The displayed order again from the insertion order and the sort columns.
    void RebuildSortedRows();
    // A new row into the displayed order at its sorted place, without sorting the others again.
    void InsertShownRow(CUIXGridRow* pRow);
    int CompareRows(CUIXGridRow* pRow1, CUIXGridRow* pRow2);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

    CUIXGridColumnsInfo m_Columns;
    CArray<CUIXGridRow*, CUIXGridRow*> m_lstRows;      // owned, in insertion order
    CArray<CUIXGridRow*, CUIXGridRow*> m_lstShownRows;  // not owned, in displayed order
    int m_nRowHeaderIndent;
    BOOL m_bReadOnly;
    BOOL m_bSelectionBorder;
    BOOL m_bWholeRowSel;
    BOOL m_bHighlightSortedColumn;
    BOOL m_bGridLines;
    BOOL m_bVariableRowHeight;
};
