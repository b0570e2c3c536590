// The grid window: rows of typed cells under a header of columns, with an optional group-by box and row header,
// two scroll bars of its own, the selection, and the notifications it sends its owner.
//   CUIXGridCtrl
//   UIX_GRID_ITEM_INFO - the record of the grid's item notifications
//
// Sources: the object, creation, fonts, colours and zoom (UIXGridCtrl.cpp); the row collection and the
// factories (UIXGridCtrlRows.cpp); layout, geometry and scroll ranges (UIXGridCtrlLayout.cpp); scrolling
// (UIXGridCtrlScroll.cpp); the selection and the range operations (UIXGridCtrlSelection.cpp); the order of the
// rows, grouping and the comparisons (UIXGridCtrlSort.cpp); in painting/: the frame, rows, markers and the HTML
// writers (UIXGridCtrlDraw.cpp), the header, group-by box and in-place tooltip (UIXGridCtrlDrawHeader.cpp) and
// merged areas (UIXGridCtrlMerged.cpp). Cells, rows and header cells draw themselves (painting/UIXGridItemDraw,
// UIXGridRowDraw, UIXGridColumnsInfoDraw).
//
// A change to rows, columns, sorting or grouping only marks the row positions dirty; the next AdjustLayout
// re-sorts, lays out and renumbers the rows. Adding or removing rows with redraw posts one
// UIXM_GRID_ADJUST_LAYOUT to the grid itself, however many changes come before it is handled.
#pragma once
#include "UIXBackBuffer.h"
#include "UIXButton.h"
#include "UIXGridCache.h"
#include "UIXGridCellId.h"
#include "UIXGridColorData.h"
#include "UIXGridColumnsInfo.h"
#include "UIXGridFilter.h"
#include "UIXGridCtrlDropTarget.h"
#include "UIXGridFindDlg.h"
#include "UIXGridPage.h"
#include "UIXGridHeaderParams.h"
#include "UIXGridRange.h"
#include "UIXGridRowLayoutInfo.h"
#include "UIXInplaceToolTipCtrl.h"
#include "UIXScrollBar.h"
#include "UIXToolBarImages.h"
#include "UIXWnd.h"

#include <afxcmn.h>
#include <afxtempl.h>

class COleDataObject;
class GridTextSink;
class CUIXGridColumnChooser;
class CUIXHeaderItemDragWnd;
class CUIXHeaderItemDropWnd;
class CUIXGridDataStateIconSet;
class CUIXGridItem;
class CUIXGridRow;
class CUIXGridSerializeManager;
class GridMergedCells;
class GridSortCache;

// The record the grid hands its owner with UIXM_GRID_ITEM_CHANGED, the in-place edit notifications and the
// find result. The last field carries a reason or the find text's address, so it is pointer-sized.
struct UIX_GRID_ITEM_INFO
{
    CUIXGridItem* pItem;
    int nRow;     // -1 when the item has no row
    int nColumn;
    LPARAM lParam;
};

// The request for a virtual row's data (WM_NOTIFY code -177 to the owner, or the grid's data callback). The
// grid clears the value and sets the defaults before each request; the answer fills the value and may fill the
// image, the user data and the colours.
struct UIX_GRID_DISPINFO
{
    // Filled only when the request goes to the owner window.
    NMHDR hdr;
    DWORD reserved;
    int nRow;
    // -1 asks for the row itself.
    int nColumn;
    VARIANT value;
    int nImage;
    DWORD_PTR dwData;
    COLORREF clrBackground;
    COLORREF clrText;
    BYTE reservedTail[92];
};

// Answers a virtual-mode data request instead of the owner; TRUE when it supplied the data.
typedef BOOL(CALLBACK* UIX_GRID_DISPINFO_CALLBACK)(UIX_GRID_DISPINFO* pInfo, LPARAM lParam);
// While the column filter is on: TRUE when the row is filtered out (hidden); lParam is the filter's user value.
typedef BOOL(CALLBACK* UIX_GRID_FILTER_CALLBACK)(CUIXGridRow* pRow, LPARAM lParam);

// The flag word of CUIXGridCtrl::SetCurSel; 0 clears the selection.
enum
{
    UIX_GRID_SEL_ALL = 0x0001,         // every cell
    UIX_GRID_SEL_ROWS = 0x0002,        // the range spans all visible columns
    UIX_GRID_SEL_COLUMNS = 0x0004,     // the range spans all rows
    UIX_GRID_SEL_KEYBOARD = 0x0008,    // action source: keyboard
    UIX_GRID_SEL_MOVE_ACTIVE = 0x0010, // only move the active cell inside the selection
    UIX_GRID_SEL_MOUSE = 0x0020,       // action source: mouse
    UIX_GRID_SEL_CONTINUE = 0x0040,    // extend the last range without an action source
    UIX_GRID_SEL_REPLACE = 0x0080,     // drop all ranges, start a new one at the cell
    UIX_GRID_SEL_EXTEND = 0x0100,      // extend the last range from the active cell to the cell
    UIX_GRID_SEL_ADD = 0x0200,         // a new range at the cell, the others kept
    UIX_GRID_SEL_TOGGLE = 0x0400       // a selected cell is cut out
};

class CUIXGridCtrl : public CUIXWnd
{
    DECLARE_DYNCREATE(CUIXGridCtrl)
    // The serializer removes the rows a move took away as the grid removes selected rows.
    friend class CUIXGridSerializeManager;

public:
    // Child ids of the scroll bars and of the in-place editors.
    static constexpr UINT kVertScrollBarId = 2;
    static constexpr UINT kHorzScrollBarId = 3;
    // The tooltip kind of the grid's header tooltip (CUIXToolTipFactory).
    static constexpr UINT kToolTipKind = 0x2000;
    static constexpr int kDefaultRowHeaderWidth = 30;
    // Space between a header cell's edges and its text.
    static constexpr int kHeaderTextMargin = 5;
    // End-of-edit reasons the grid records itself.
    static constexpr DWORD kEndEditResize = 0x40002;
    static constexpr DWORD kEndEditSelChange = 0x20002;
    static constexpr DWORD kEndEditVertScroll = 0x40004;
    // Notification codes of WM_NOTIFY around a selection change.
    static constexpr int kNotifySelChanging = -100;
    static constexpr int kNotifySelChanged = -101;
    // The 200 ms timer of a click that starts editing at its button-up.
    static constexpr UINT_PTR kClickEditTimer = 1;
    // The command the column filter menu applies a filter with, unless the grid names another.
    static constexpr UINT kApplyFilterCommand = 102;
    // The filter bar's clear button.
    static constexpr UINT kClearFilterCommand = 101;
    static constexpr UINT kClickEditDelay = 200;
    // The mouse moves more than this many pixels from the press to start a drag.
    static constexpr int kDragDistance = 5;

    CUIXGridCtrl();
    // Frees what the window did not: the rows of a grid that never had a window, the serializer.
    virtual ~CUIXGridCtrl();

    // ---- Window and settings -------------------------------------------------------------------------
    // Registers the grid's window class and creates the window with no extended style and an empty title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CUIXWnd::Create;
    // Every setting back to its initial value.
    virtual void InitDefaults();
    // The child windows, colours and fonts and the first layout: run by WM_CREATE, or at once when an existing
    // window is subclassed.
    virtual void InitControl();
    virtual void UpdateColors();
    virtual void CleanUpColors();
    virtual void CreateFonts();
    virtual void CreateScaledFonts();
    virtual void CleanUpFonts();
    virtual void CalcEditMargins();
    virtual CUIXGridSerializeManager* CreateSerializeManager();
    // What the range serializer reads through the grid (UIXGridCtrlSerialize.cpp): a row object, given the id;
    // an item put in place of the row's item at the column (only checked with bTestOnly); an item appended when
    // the column is the row's item count. NULL or FALSE when nothing fitting was read.
    virtual CUIXGridRow* ReadRowObject(CArchive& ar, int nRowId);
    // An item the grid takes at the row and column (CUIXGridItem::OnCreateItem); a refused one is deleted.
    virtual CUIXGridItem* ReadItemObject(CArchive& ar, int nRowId, int nColumn);
    virtual BOOL ReplaceItemFromArchive(CArchive& ar, CUIXGridRow* pRow, int nColumn, BOOL bTestOnly);
    virtual BOOL AppendItemFromArchive(CArchive& ar, CUIXGridRow* pRow, int nColumn, BOOL bTestOnly);
    // The rows of the current row list (sorted or grouped when so, the virtual count in virtual mode).
    int GetListRowCount(BOOL bFilteredOnly) const;
    // The stock GUI font (the library prefers it), else the library's regular font.
    static HFONT GetDefaultFont();
    CFont* GetBoldFont(BOOL bScaled = FALSE);
    CFont* GetUnderlineFont(BOOL bScaled = FALSE);
    // Selects the font the grid draws with; answers the previous one.
    CFont* SelectGridFont(CDC* pDC);
    COLORREF GetPreviewTextColor(BOOL bSelected) const;
    // Clamped to [minScale, maxScale]; the owner hears of a change with UIXM_GRID_SCALE_CHANGED when asked.
    void SetScale(double dblScale, BOOL bNotify = TRUE, int nAnchorX = 0, int nAnchorY = 0);
    double GetScale() const { return scale; }
    void SetScaleRange(double dblMin, double dblMax);
    BOOL IsReadOnly() const { return readOnly; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { readOnly = bReadOnly; }
    virtual BOOL IsEditable() const { return !readOnly; }
    virtual BOOL IsSelectionBorderEnabled() const { return selectionBorder && !wholeRowSelection; }
    // Rows show a preview band under their cells (the report control's).
    virtual BOOL IsPreviewEnabled() const { return FALSE; }
    // Column borders can be dragged in the rows area too.
    virtual BOOL CanResizeColumnsInList() const { return TRUE; }

    // ---- Columns -------------------------------------------------------------------------------------
    // A positive width below the minimum column width is raised to it; the position, or -1 out of range.
    int InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage = -1, BOOL bImageOnly = FALSE);
    int GetColumnCount() const { return columnsInfo.GetColumnCount(); }
    CString GetColumnName(int nColumn) const;
    int GetColumnAlign(int nColumn) const { return columnsInfo.GetHeaderAlign(nColumn); }
    virtual CUIXGridColumnsInfo& GetColumnsInfo() { return columnsInfo; }
    virtual const CUIXGridColumnsInfo& GetColumnsInfo() const { return columnsInfo; }
    // The row height.
    virtual int GetMinColumnWidth(int nColumn) const;
    // -1: the column's stored width.
    virtual int GetDefaultColumnWidth(int /*nColumn*/) const { return -1; }
    virtual BOOL CanHideColumnToChooser(int /*nColumn*/) const { return TRUE; }
    // ---- Filter bar (UIXGridCtrlFilterBar.cpp) -----------------------------------------------------------
    // Switches the filter bar on (an edit per column showing the prompt, and the clear button) or off.
    BOOL EnableFilterBar(BOOL bEnable, LPCTSTR lpszPrompt = NULL, BOOL bIgnoreCase = FALSE);
    BOOL IsFilterBarEnabled() const { return filterBarShown; }
    virtual CWnd* CreateFilterBarEdit(int nColumn, LPCTSTR lpszPrompt);
    // Stores (or, empty, removes) the column's filter text; a change filters the rows again.
    virtual void SetFilterBarText(int nColumn, const CString& strText);
    // Empties every edit and filter text, filters once, and gives the grid the focus.
    virtual void ClearFilterBar();
    virtual void SetActiveFilterColumn(int nColumn);
    // To the next or previous visible column's edit; at either end the focus stays.
    virtual void MoveFilterFocus(BOOL bBackwards);
    void SetFilterBarFocus(int nColumn);
    virtual void OnFilterBarChanged(int nColumn);
    // A group row passes; any other must contain every column's filter text in that column's display text.
    virtual BOOL IsFilteredByFilterBar(CUIXGridRow* pRow);
    virtual BOOL FilterBarRejectsItem(CUIXGridItem* pItem, int nColumn, const CString& strFilter);
    const CList<UIX_GRID_FILTER_PARAM, const UIX_GRID_FILTER_PARAM&>& GetFilterList() const { return filterList; }
    int GetActiveFilterColumn() const { return activeFilterColumn; }
    CUIXButton& GetFilterClearButton() { return filterClearButton; }
    BOOL IsValidFilterColumn(int nColumn) const;

    // ---- Header buttons and the column filter menu (UIXGridCtrlHeaderButtons.cpp) -----------------------
    // Every column has one while the column filter is on.
    virtual BOOL HasColumnHeaderButton(int nColumn) const;
    // The cell's right part as wide as a button (a narrower cell whole); empty without a button.
    virtual CRect GetHeaderButtonRect(CRect rectCell, int nColumn) const;
    // 0 face, 1 ascending, 2 descending (0 when the sort state is not wanted); -1 beyond the grid's own strip.
    virtual int GetSortImageIndex(int nColumn, BOOL bSortState);
    // Tells the owner first (UIXM_GRID_COLUMN_BTN_CLICK), then opens the column filter menu when it is on.
    virtual void OnHeaderButtonClick(int nColumn, CRect rectButton);
    virtual void GetHeaderButtonToolTip(int /*nColumn*/, CString& strText) { strText.Empty(); }
    virtual void GetColumnHeaderToolTip(int nColumn, CPoint point, CString& strText);
    virtual CUIXGridFilter* CreateFilter() { return new CUIXGridFilter; }
    // Opens the filter popup for the column (x, y on the screen; -1, -1 under its button); 0 without a filter.
    BOOL ShowFilterPopupMenu(HMENU hMenu, UINT nCommandId, int nColumn, UIX_FILTER_COLUMN_INFO* pParam,
                             const CStringList& values, int x = -1, int y = -1);
    // Custom header images (not owned) instead of the grid's own strip; NULL for the own one.
    void SetHeaderImages(CUIXToolBarImages* pImages) { customHeaderImages = pImages; }
    CUIXToolBarImages& GetSortImages() { return sortImages; }
    virtual void OnColumnsLayoutChanged() {}

    // ---- Sorting and grouping ------------------------------------------------------------------------
    // Under a wait cursor: the selection cleared, the column sorted (1 ascending, -1 descending); without bAdd,
    // or when several sort columns are not allowed, the other sort states go first.
    virtual void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // A header click (when headerClickFlags allows it): none or descending -> ascending -> descending; with
    // several sort columns a descending column goes back to none and the others keep their states.
    virtual void ToggleColumnSort(int nColumn);
    BOOL RemoveSortColumn(int nColumn);
    BOOL IsMultipleSort() const { return columnsInfo.IsMultipleSort(); }
    virtual BOOL IsSorted() const { return columnsInfo.GetSortColumnCount() > 0; }
    BOOL IsGrouped() const { return columnsInfo.GetGroupColumnCount() > 0; }
    void SetHighlightSortedColumn(BOOL bSet = TRUE, BOOL bRedraw = TRUE);
    virtual BOOL IsHighlightSortedColumn() const { return highlightSortedColumn; }
    // -1, 0 or 1: same-typed numbers, dates, booleans and texts by value, everything else by the display
    // texts (ordinal), two empty texts by the image indices.
    virtual int CompareItems(CUIXGridItem* pItem1, CUIXGridItem* pItem2);
    // On one column, already negated for a descending one; 0 when the column is neither sorted nor grouped or
    // either row is short of it.
    virtual int CompareRows(CUIXGridRow* pRow1, CUIXGridRow* pRow2, int nColumn);
    // CompareRows, unless a derived grid numbers the groups itself (GetCustomGroupNumber).
    virtual int CompareGroup(CUIXGridRow* pRow1, CUIXGridRow* pRow2, int nColumn);
    // The grouped keys by CompareGroup, then the sort keys by CompareRows; 0 without keys set.
    virtual int CompareSortKeys(CUIXGridRow* pRow1, CUIXGridRow* pRow2);
    // The key columns a running sort compares; null to clear.
    void SetSortKeys(const int* pKeys, int nCount, int nGroupCount);
    BOOL GetSortKeys(const int*& pKeys, int& nCount, int& nGroupCount) const;
    virtual int GetCustomGroupNumber(CUIXGridRow* /*pRow*/, int /*nColumn*/) { return -1; }
    virtual CString GetCustomGroupCaption(CUIXGridRow* /*pRow*/, int /*nColumn*/) { return CString(); }
    // "<column title>: <display text>".
    virtual CString GetGroupCaption(int nColumn, CUIXGridItem* pItem);
    // The caption of a group row made for grouping (its first item's value); FALSE for other rows.
    virtual BOOL GetGroupValueText(CUIXGridRow* pRow, CString& strText);
    // The distinct display texts of a column, each once, optionally in ascending ordinal order; the count.
    virtual int CollectColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bVisibleOnly);
    int InsertGroupColumn(int nPos, int nColumn);
    BOOL RemoveGroupColumn(int nColumn);
    // The button of the grouped column at nPos in the group-by box (the grid font selected into pDC); the
    // column, or -1 and an empty rectangle.
    int GetGroupByBoxItemRect(int nPos, CRect& rect, CDC* pDC);
    // The same inside a given box, on the screen or (bPrinter) on a page.
    int CalcGroupByBoxItemRect(int nPos, CRect& rect, CDC* pDC, const CRect& rectBox, BOOL bPrinter);
    // 1: the group rows set aside before a rebuild; 2: the set-aside ones deleted after it; 0: all deleted.
    void CleanUpGroupRows(int nKind);

    // ---- Row and item factories ----------------------------------------------------------------------
    virtual CUIXGridRow* CreateGroupRow(LPCTSTR lpszCaption);
    virtual CUIXGridRow* CreateRow(int nColumns);
    // A bare row without items.
    virtual CUIXGridRow* NewRow();
    // A row that shows one caption across the grid and is never edited or selected.
    virtual CUIXGridRow* CreateCaptionRow(LPCTSTR lpszCaption);
    // A row of nLines text lines (one below 2) with an item per column.
    virtual CUIXGridRow* CreateMultiLineRow(int nLines);
    // An item of the column's class, else of the default class, else a plain item; null when the class makes
    // no item or the item refuses.
    virtual CUIXGridItem* CreateItem(int nRow, int nColumn);
    virtual BOOL CanReplaceItem(int /*nRow*/, int /*nColumn*/, CRuntimeClass* /*pNewItemClass*/) { return TRUE; }
    // Binds the row and gives it one item per column from the factory.
    void InitRowItems(CUIXGridRow* pRow, int nColumns);
    // The class of new items in a column (NULL: back to the default).
    void SetColumnItemClass(int nColumn, CRuntimeClass* pClass);
    void SetDefaultItemClass(CRuntimeClass* pClass) { defaultItemClass = pClass; }

    // ---- Rows ----------------------------------------------------------------------------------------
    // Binds and appends the row and its sub-rows and answers its id; with redraw one layout is posted.
    int AddRow(CUIXGridRow* pRow, BOOL bRedraw = TRUE);
    // Before the row at nPos (the head when out of range); -1 in virtual mode.
    int InsertRowBefore(int nPos, CUIXGridRow* pRow, BOOL bRedraw = TRUE);
    // After the row at nPos (the tail when out of range); -1 in virtual mode.
    int InsertRowAfter(int nPos, CUIXGridRow* pRow, BOOL bRedraw = TRUE);
    // FALSE for a group row the grid made, or a row not in the list.
    BOOL RemoveRow(CUIXGridRow* pRow, BOOL bRedraw = TRUE);
    BOOL RemoveRowAt(POSITION pos, BOOL bRedraw = TRUE);
    // Sorted or grouped: the shown row at that place when its id matches; else the first row with the id.
    CUIXGridRow* GetRow(int nId) const;
    int GetRowCount(BOOL bIncludeGroupRows = FALSE) const;
    // The row under a client point, with its cell and the hit area; nothing outside the rows area unless
    // bForce.
    CUIXGridRow* HitTest(CPoint point, CUIXGridCellId& id, CUIXGridItem*& pItem, int* pnArea = NULL,
                         BOOL bForce = FALSE);
    CUIXGridRow* GetActiveRow() const;
    CUIXGridItem* GetActiveItem(CUIXGridRow* pRow = NULL) const;
    // Rows may be taller than the row height (preview bands, several lines).
    BOOL IsRowHeightVariable() const { return variableRowHeights; }
    // The column's header-image flag; FALSE out of range.
    BOOL GetColumnImageFlag(int nColumn) const;
    CUIXGridItem* GetCurrentItem() const { return currentItem; }
    virtual BOOL IsRowFilteredOut(CUIXGridRow* pRow);
    // The rows of the list that no filter (the filter bar's texts, the column filter's callback) takes out.
    int CountRowsNotFilteredOut();
    int RemoveSelectedRows(BOOL bRedraw = TRUE);

    // ---- Virtual mode (UIXGridCtrlVirtual.cpp) ------------------------------------------------------------
    // The code of a data request: LVN_GETDISPINFOW.
    static constexpr int kNotifyGetVirtualData = -177;
    // The cached row, else one built from the owner's answers and cached; null for a row the owner does not
    // supply or the cache refuses.
    CUIXGridRow* GetVirtualRow(int nRowId);
    // Fills the defaults, then asks the callback or the owner; TRUE when the data was supplied.
    virtual BOOL OnGetVirtualData(UIX_GRID_DISPINFO* pInfo);
    // The row's values, cell by cell up to the first the owner leaves unanswered; the row laid out in place.
    virtual CUIXGridRow* CreateVirtualRow(int nRowId);
    virtual CUIXGridRow* CreateVirtualRowFromData(UIX_GRID_DISPINFO* pInfo);
    virtual CUIXGridItem* CreateVirtualItemFromData(UIX_GRID_DISPINFO* pInfo);
    // From the row index alone, without building the row; empty outside the rows.
    CRect GetVirtualRowRect(int nRowId) const;
    // The cell under the point: column -1 (area 1) in the tree column's indent, else area 2; (-1, -1) off the
    // rows.
    CUIXGridCellId HitTestVirtualRow(CPoint point, int* pnArea = NULL) const;
    // Empties the row cache: the rows are fetched again when next needed.
    void ResetVirtualRows();
    // The one request record of the process; its value is cleared at exit.
    static UIX_GRID_DISPINFO& GetVirtualRequest();
    static void ReleaseVirtualRequest();

    // ---- Selection -----------------------------------------------------------------------------------
    // Changes the selection by the flag word; TRUE when it was processed.
    virtual BOOL SetCurSel(CUIXGridCellId id, DWORD dwSelMode = UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE,
                           BOOL bRedraw = TRUE);
    CUIXGridCellId GetCurSel() const { return currentItemId; }
    void SetCurRow(CUIXGridRow* pRow, BOOL bRedraw = TRUE);
    BOOL SelectRow(int nRow, BOOL bRedraw = TRUE);
    BOOL SelectColumn(int nColumn, BOOL bRedraw = TRUE);
    BOOL SelectAll(BOOL bRedraw = TRUE);
    BOOL IsRowSelected(int nRow, BOOL bWholeRow = FALSE) const;
    BOOL IsColumnSelected(int nColumn, BOOL bWholeColumn = FALSE) const;
    BOOL IsAllSelected() const;
    BOOL IsCellSelected(const CUIXGridCellId& id) const;
    BOOL IsCellInRange(const CUIXGridRange& range, const CUIXGridCellId& id) const;
    // The range's edge columns as display positions, the smaller first; FALSE for a hidden edge.
    BOOL RangeToDisplayColumns(CUIXGridRange& range) const;
    BOOL IsValidCellId(const CUIXGridCellId& id) const;
    int GetSelectionCount() const { return (int)selectedRanges.GetCount(); }
    BOOL GetSelection(int nIndex, CUIXGridRange& range) const;
    void SelectRange(const CUIXGridRange& range, BOOL bSelect, BOOL bRedraw);
    void SelectRowCells(CUIXGridRow* pRow, const CUIXGridRange& range, BOOL bSelect, BOOL bRedraw);
    static void UnionRange(CUIXGridRange& range, const CUIXGridRange& rangeAdd);
    // The rectangle of the range's corner cells (with the rows' own parts when asked).
    CRect GetRangeRect(const CUIXGridRange& range, BOOL bRowParts = TRUE) const;
    void InvalidateRange(const CUIXGridRange& range);
    virtual void OnSelChanging(const CUIXGridRange& range, BOOL bSelect);
    virtual void OnSelChanged(const CUIXGridRange& range, BOOL bSelect);
    virtual void OnActiveRowChanged(int /*nNewRow*/, int /*nOldRow*/) {}
    // Clears the values of the range's cells; FALSE only when the walk was refused (read-only grid, a merged
    // area cut by the range, or the user's Cancel).
    BOOL ClearRange(const CUIXGridRange& range, BOOL bUpdate = TRUE, BOOL bAsk = FALSE, BOOL* pbAnswered = NULL);
    // The same walk, changing nothing.
    BOOL CanClearRange(const CUIXGridRange& range, BOOL bAsk = FALSE, BOOL* pbAnswered = NULL, BOOL bPaste = FALSE);
    // Asks the user before a clear (or a paste) touches merged cells; TRUE to go on.
    virtual BOOL ConfirmClearMergedCells(CUIXGridItem* pItem);
    virtual BOOL ConfirmPasteMergedCells(CUIXGridItem* pItem);
    // Cuts out of each selected range the rows a later range covers; needs whole-row selection and a
    // serializer of rows.
    BOOL NormalizeRowSelection();

    // ---- Editing (editing/UIXGridCtrlEdit.cpp) --------------------------------------------------------
    // Ends the edit under way, then opens the row's item under the point (the current item without one) and
    // takes the mouse capture; TRUE when editing started.
    virtual BOOL EditItem(CUIXGridRow* pRow, LPPOINT lpPoint = NULL);
    // Ends the current row's editing; without bUpdateValue the edited text is dropped. FALSE (the editor
    // stays) when the text does not validate or parse.
    virtual BOOL EndEditItem(BOOL bUpdateValue = TRUE);
    virtual BOOL ValidateItemData(CUIXGridRow* /*pRow*/) { return TRUE; }
    // Commits the current row's edit, then runs the current item's button.
    virtual void DoClickItemButton(CPoint point);
    // Clipboard, undo and Delete keys handed to the open edit; FALSE for any other key.
    virtual BOOL ForwardEditCommandKey(UINT nKey);
    // OnGridNotify for every item of the laid-out rows; the row count.
    int NotifyAllItems();
    // Asked before an empty cell is edited: the base gives it an empty text.
    virtual BOOL CanBeginInplaceEdit(int nRow, int nColumn, CUIXGridItem* pItem);
    // The item made its editor window (null when it could not).
    virtual void OnInPlaceEditCreated(CUIXGridItem* /*pItem*/, CWnd* /*pEdit*/) {}
    // Ctrl+0x29, Shift+Space and Ctrl+Space change the selection instead of typing.
    virtual BOOL IsSelectionKey(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL CanStartEditByChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The keys an open editor hands to the grid: Enter (no Shift or Ctrl), Escape and F4 in the base.
    virtual BOOL HandlesKeyInEdit(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A WM_KEYDOWN of the open editor; TRUE when the grid consumed it.
    virtual BOOL OnInplaceEditKeyDown(CUIXGridRow* pRow, MSG* pMsg);
    // Where the current cell moves after an edit ended for the reason (MoveAfterEdit's flags).
    virtual DWORD GetMoveFlagsAfterEdit(CUIXGridItem* pItem, DWORD dwEndReason);
    // Moves the current cell by simulated keys; TRUE when the current item changed.
    BOOL MoveAfterEdit(DWORD dwFlags);
    // A click on an item of the current row: may start editing, then runs its button or hands it the click.
    BOOL ClickItem(CUIXGridItem* pItem, UINT uiMsg, CPoint point, BOOL bEndChanged, BOOL bOnButton);
    virtual BOOL IsEditOnClick() const { return editOnClick; }
    // Routes the mouse and the keys to the open editor and its spin control.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SetBeginEditReason(DWORD dwReason, BOOL bShift = FALSE, BOOL bCtrl = FALSE);
    void ClearBeginEditReason() { beginEditReason = 0; }
    BOOL SetEndEditReason(DWORD dwReason, BOOL bShift = FALSE, BOOL bCtrl = FALSE);
    void ClearEndEditReason() { endEditReason = 0; }
    virtual void OnBeginInplaceEdit(CUIXGridItem* pItem);
    virtual void OnEndInplaceEdit(CUIXGridItem* pItem);
    // 4 selects the whole text, 1 puts the caret at its start.
    virtual int GetEditSelectionMode(CUIXGridItem* pItem, DWORD dwReason);
    virtual void SetEditSelection(int nMode);

    // ---- Keyboard (input/UIXGridCtrlKeyboard.cpp) ------------------------------------------------------
    // Sorted and not grouped (or virtual): not filtered out; otherwise shown.
    BOOL IsRowNavigable(CUIXGridRow* pRow);
    // The shown rows whose bottoms lie inside the rows area from position nStart on, with the first and last.
    int CountRowsOnScreen(int& nFirst, int& nLast, int nStart);
    int CountRowsBetween(int nFrom, int nTo, BOOL bVisibleOnly);
    // The position nCount navigable rows away.
    int OffsetRowPosition(int nPos, int nCount, BOOL bForward);

    // ---- Mouse (input/UIXGridCtrlMouse.cpp) -----------------------------------------------------------
    // The grouped column whose group-by box button holds the point, with the button; -1.
    virtual int HitTestGroupByBoxItem(CPoint point, CRect& rect);
    // The row whose row-header cell holds the point, with that cell.
    virtual CUIXGridRow* HitTestRowHeader(CPoint point, CRect& rect);
    // On the 2-pixel edge of the selection border.
    virtual BOOL IsOnSelectionBorder(CPoint point);
    // Captures the mouse while the primary button is down; TRUE when it did.
    virtual BOOL BeginSelectionTracking();
    virtual BOOL TrackSelection(CPoint point);
    virtual void EndSelectionTracking();
    // The inverted line of a column-border drag at x; -1 takes it away.
    virtual void DrawResizeTrackLine(int x);
    // The width through the columns info's limits (its minimum, the stretch range); FALSE when it refuses. The
    // next layout re-lays only what widths change.
    virtual BOOL SetColumnWidth(int nColumn, int nWidth);
    // The width the resized column takes for a border at x (client).
    int ResizedColumnWidthAt(int x) const;
    virtual void OnSelectAllAreaClick();
    // A press on a header cell (area: CUIXGridColumnsInfo::hitColumn or hitButton).
    virtual void OnHeaderAreaClick(int nColumn, CPoint point, int nArea);
    virtual void OnRowHeaderClick(CUIXGridRow* pRow, CPoint point, CRect rectCell);
    // Selects the row, then a click timer (1, 200 ms) runs while the button may stay down.
    virtual void OnRowHeaderSelect(CUIXGridRow* pRow, CPoint point, CRect rectCell);
    virtual void OnRowHeaderClickUp(CUIXGridRow* /*pRow*/, CRect /*rectCell*/) {}
    virtual void OnRowHeaderDblClick(CUIXGridRow* pRow, CPoint point, CRect rectCell);
    virtual void OnHeaderBorderDblClick(int /*nColumn*/) {}
    // UIXM_GRID_COLUMN_CLICK to the owner.
    virtual void OnHeaderColumnClick(int nColumn);
    // ---- Column dragging (UIXGridCtrlColumnDrag.cpp) --------------------------------------------------------
    // A press on a header cell (or a grouped column's button, or the chooser's list) with the primary button
    // down starts it; the mouse is captured until StopDragColumn.
    virtual BOOL StartDragColumn(int nColumn, CRect rectHeader, BOOL bFromGroupBox = FALSE, BOOL bFromChooser = FALSE);
    // The mouse at a screen point: the picture follows it, the marker shows where the column would land.
    virtual BOOL DragColumn(CPoint ptScreen);
    // Ends the drag at a client point; with bDrop it moves, groups, hides or (not moved) clicks the column.
    virtual BOOL StopDragColumn(CPoint point, BOOL bDrop);
    void ShowDropMarker(CPoint ptScreen);
    // Shows the column chooser without activating it, made on first use at its remembered rectangle (or a
    // 100-pixel square 50 pixels below the grid's top-right corner); or hides it.
    virtual void ShowColumnsChooser(BOOL bShow = TRUE, BOOL bThemed = FALSE);
    // The chooser was closed by the user: UIXM_GRID_ON_HIDE_COLUMNCHOOSER to the owner.
    virtual void OnHideColumnChooser();
    // The chooser window exists and is visible.
    BOOL IsColumnsChooserVisible() const;
    // The chooser lists the hidden columns again.
    void UpdateColumnsChooser();
    virtual BOOL IsColumnHiddenOnGroup(int /*nColumn*/) { return FALSE; }
    // Header flag 0x2.
    virtual BOOL CanRemoveColumnByDrag(int /*nColumn*/) { return (headerClickFlags & 2) != 0; }
    virtual BOOL CanMoveColumn(int /*nNewPos*/, int /*nOldPos*/) { return TRUE; }
    virtual BOOL CanGroupByColumn(int /*nColumn*/) { return TRUE; }
    // The grouping place a column dropped at the point takes in the group-by box (-1 outside it), and where
    // the marker goes (client).
    virtual int HitTestGroupByBoxInsert(CPoint point, CPoint& ptMarker);

    // ---- Notifications -------------------------------------------------------------------------------
    // The colour popup of the current colour cell closed: the cell's button comes up and the cell is redrawn.
    virtual void OnCloseColorPopup();
    // The colour chosen in that popup goes into the current colour cell, which reports the change.
    virtual void UpdateColorItem(COLORREF color);
    // UIXM_GRID_ITEM_CHANGED to the owner; the owner's answer.
    virtual LRESULT OnItemChanged(CUIXGridItem* pItem, int nRow, int nColumn);
    // UIXM_GRID_BEGINDRAG to the owner; TRUE when the owner takes the drag over.
    virtual BOOL OnBeginDrag(int x, int y);

    // ---- OLE drag and drop of cells and rows (drag/UIXGridCtrlDragDrop.cpp) ------------------------------
    // The drop target's events. Points are client points; effects DROPEFFECT_COPY or DROPEFFECT_MOVE.
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Scrolls a line when the point is within a row height of the rows area's edges; answers no effect.
    virtual DROPEFFECT OnDragAutoScroll(DWORD dwKeyState, CPoint point);
    // A press that may start a drag of the selection.
    virtual BOOL ArmDragDrop(CPoint point);
    // Runs the drag of the selection from the armed point; TRUE when one ran or the owner took it.
    virtual BOOL DoDragDrop();
    virtual void CancelDragDrop();
    // Empties the block mark without a repaint (the rows are about to scroll).
    virtual void ForgetDropRangeMark();
    // Stores the target, side and effect when the data may land at the point.
    virtual BOOL CanDropData(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL DropData(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    void UpdateDropRangeMark();
    void ClearDropRangeMark();
    void UpdateDropRowMark();
    void ClearDropRowMark();
    // 2 for cells; for rows 1 below the row's middle, else 0.
    int GetDropRowSide(CPoint point, const CUIXGridCellId& idTarget, CUIXGridRow* pRow);

    // ---- Printing (painting/UIXGridCtrlPrint.cpp) -------------------------------------------------------
    // A host (the grid view) calls PreparePrinting, sets printing and printerDC, then OnBeginPrinting,
    // GetPrintMargins and CalcPrintLayout (the page count); per page GetPrintMargins and OnPrint; at the end
    // OnEndPrinting, clears printing and printerDC and lays the grid out again.
    // Creates the printer fonts (FALSE when the grid has no font or uses the system font) and the colours.
    virtual BOOL OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageFooter(CDC* pDC, CPrintInfo* pInfo);
    // Half an inch on each side.
    virtual void GetPrintMargins(CRect& rect, CDC* pDC, CPrintInfo* pInfo);
    virtual UIX_GRID_PAGE_INFO* PreparePrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow);
    virtual int CalcPrintLayout(CDC* pDC, CPrintInfo* pInfo);
    virtual void LayoutPrintRows(CDC* pDC, CPrintInfo* pInfo);
    virtual int CalcPrintPages(CDC* pDC, CPrintInfo* pInfo);
    // Appends the band's column slices, left to right; their number.
    virtual int CalcPageColumnRange(const CUIXGridPage& page, const CRect& rect);
    virtual BOOL IsPageBreakBeforeColumn(int /*nColumn*/) { return FALSE; }
    virtual BOOL CanSplitColumnOnPrint(int /*nColumn*/) { return splitColumnsOnPrint; }
    // FALSE stops the page.
    virtual BOOL PrintRow(CDC* pDC, CPrintInfo* pInfo, CUIXGridRow* pRow);
    void PrintVirtualRows(CDC* pDC, CPrintInfo* pInfo);
    // Hooks that draw a page header or footer and give its rectangle; the base draws none.
    virtual BOOL OnDrawPageHeader(CDC* pDC, CPrintInfo* pInfo, CRect& rect);
    virtual BOOL OnDrawPageFooter(CDC* pDC, CPrintInfo* pInfo, CRect& rect);
    virtual void InitPrintColors();
    virtual void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintRowHeader(CDC* pDC, CPrintInfo* pInfo, CUIXGridRow* pRow);
    virtual void PrintSelectAllArea(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintRowNumber(CDC* pDC, CPrintInfo* pInfo, CUIXGridRow* pRow, CRect rectCell);
    virtual void PrintRows(CDC* pDC, CPrintInfo* pInfo);
    // The printer's dots per inch (LOGPIXELSX, LOGPIXELSY of the DC); a host may answer for a DC that
    // cannot tell.
    virtual CSize GetPrinterResolution(CDC* pDC);
    // Screen pixels as printer units of the job being laid out.
    int PrinterX(int nScreen) const;
    int PrinterY(int nScreen) const;
    // The group-by box's height over a row height of nBase with nGrouped grouped columns, screen or page.
    int GroupByBoxHeight(int nBase, int nGrouped, BOOL bPrinter) const;
    // Where the printed rows area and row header start.
    int PrintedRowsTop(const CRect& rectBounds) const;

    // ---- Find (input/UIXGridCtrlFind.cpp) --------------------------------------------------------------
    // Opens the modeless find dialog (or gives the open one the focus); TRUE when it is open.
    virtual BOOL ShowFindDialog(BOOL bFindOnly = TRUE);
    virtual void CloseFindDialog();
    // Run before the dialog opens, with the last find text.
    virtual void PrepareFindText(CString& /*strText*/) {}
    // Flags: FR_DOWN, FR_WHOLEWORD, FR_MATCHCASE (a replace is refused); options: 0x1 column by column, 0x2
    // whole cell, 0x10 values, 0x20 descriptions. TRUE when a hit was found and made current.
    virtual BOOL Search(LPCTSTR lpszFind, DWORD dwFlags, DWORD dwOptions);
    virtual void MakeFindParam(UIX_GRID_FINDREPLACE_PARAM& param, DWORD dwFlags, DWORD dwOptions);
    // From the cell after the start (the current cell when none); no wrap at the grid's end.
    virtual BOOL Find(CUIXGridCellId& id, int nStartRow, int nStartColumn, const UIX_GRID_FINDREPLACE_PARAM& param);
    virtual CUIXGridItem* FindInRow(CUIXGridRow* pRow, int& nColumn, int nStartColumn,
                                    const UIX_GRID_FINDREPLACE_PARAM& param);
    virtual CUIXGridItem* FindInColumn(int nColumn, CUIXGridCellId& id, int nStartRow,
                                       const UIX_GRID_FINDREPLACE_PARAM& param);
    virtual BOOL FindInDescription(CUIXGridRow* pRow, int& nPosition, int nStart,
                                   const UIX_GRID_FINDREPLACE_PARAM& param);
    virtual BOOL IsTextMatched(CUIXGridItem* pItem, const UIX_GRID_FINDREPLACE_PARAM& param);
    // The cell after (before) a cell, row by row or column by column; the last cell steps to the first.
    CUIXGridCellId GetNextFindCell(int nRow, int nColumn, BOOL bForward, BOOL bByColumns) const;
    // Makes the hit current and sends UIXM_GRID_FIND_RESULT; the owner's answer.
    virtual LRESULT SelectFoundItem(LPCTSTR lpszFind, int nRow, int nColumn);
    // UIXM_GRID_FIND_RESULT for a miss (row and column -1).
    virtual LRESULT NotifyFindResult(LPCTSTR lpszFind);

    // ---- Saved layout (UIXGridCtrlState.cpp) ------------------------------------------------------------
    // The columns' visibility, widths, order, grouping and sorting and the column chooser's place and mode, in
    // the section "<path>UIXGrid-<n>" of the workspace's "UIXGrids" path (or of the profile path). Without a
    // workspace, an application or its registry key both answer FALSE and touch nothing.
    virtual BOOL LoadState(LPCTSTR lpszProfile = NULL, int nIndex = 0);
    // FALSE also when a value could not be written.
    virtual BOOL SaveState(LPCTSTR lpszProfile = NULL, int nIndex = 0);
    BOOL GetStateSection(LPCTSTR lpszProfile, int nIndex, CString& strSection) const;

    // ---- Accessibility (UIXGridCtrlAccessible.cpp): the grid is a table, its shown rows its children (id =
    // row id + 1) ---------------------------------------------------------------------------------------
    virtual BOOL FillAccChildData(int nChildId) override;
    virtual int GetAccChildCount();
    // EVENT_OBJECT_FOCUS for the grid's client at the cell's top-left corner, when the system can raise it.
    virtual void NotifyAccessibilityFocus(CUIXGridRow* pRow, CUIXGridItem* pItem);
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT get_accFocus(VARIANT* pvarChild) override;
    virtual HRESULT get_accSelection(VARIANT* pvarChildren) override;
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    virtual HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

    // ---- Layout and geometry -------------------------------------------------------------------------
    virtual void AdjustLayout();
    virtual void CalcRowHeight();
    virtual void CalcRowHeaderWidth();
    virtual void RecalcRowPositions();
    // Takes what the rows' layout reads of the grid; every pass of CUIXGridRow::Repos follows one.
    void PrepareRowLayout();
    virtual void ShiftRows(int dx, int dy);
    // A row laid out and not ending above the rows area.
    BOOL IsRowInView(const CUIXGridRow* pRow) const;
    virtual void OnAfterAdjustLayout() {}
    // Places, shows or hides the filter bar's edits and its clear button (UIXGridCtrlFilterBar.cpp).
    virtual void RepositionFilterBar();
    virtual void GetGroupByBoxRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds);
    virtual void GetHeaderRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds);
    virtual void GetFilterBarRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds);
    virtual void GetRowHeaderRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds);
    virtual void GetSelectAllAreaRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds);
    virtual void GetListRect(CRect& rect, CDC* pDCPrint, const CRect& rectBounds);
    void GetTopBandRect(CRect& rect);
    void GetBottomBandRect(CRect& rect);
    virtual void CalcRowsExtent(CRect& rect);
    void AdjustScrollBars();
    int GetVisibleRowCount(BOOL bVisibleOnly = TRUE);
    int GetGroupRowCount(BOOL bVisibleOnly = TRUE) const;
    // The visible rows (as GetVisibleRowCount(TRUE)) and among them the group rows.
    int CountVisibleRows(int& nGroups);
    int GetGroupRowCountBetween(int nFrom, int nTo, BOOL bVisibleOnly = TRUE) const;
    int GetExtraRowsHeight() const;
    // Scrolls the row into view (expanding its groups when asked), then the active cell (or the selection end).
    virtual void EnsureVisible(CUIXGridRow* pRow, BOOL bExpandParents = FALSE);
    void EnsureColumnVisible(int nColumn);
    virtual void OnVScrollChanging(int /*nNew*/, int /*nOld*/) {}
    virtual void OnHScrollChanging(int /*nNew*/, int /*nOld*/) {}
    virtual void OnVScrollChanged(int /*nNew*/, int /*nOld*/) {}
    virtual void OnHScrollChanged(int /*nNew*/, int /*nOld*/) {}
    // Grouping adds one level indent per grouped column in front of the first column.
    virtual int GetGroupIndent() const { return columnsInfo.GetGroupColumnCount() * GetLevelIndent(); }
    // The margins of a row's preview band: none in the base.
    virtual CRect GetPreviewMargins(CUIXGridRow* /*pRow*/) const { return CRect(0, 0, 0, 0); }
    virtual int GetExpandBoxIndent() const { return GetLevelIndent(); }
    virtual int GetLevelIndent() const { return rowHeaderWidth; }
    virtual int GetExpandBoxWidth() const { return rowHeaderWidth; }
    int GetButtonWidth() const { return cellButtonWidth; }
    int GetRowHeight() const { return rowHeight; }
    // The rectangles of the last layout.
    const CRect& GetHeaderArea() const { return headerRect; }
    const CRect& GetListArea() const { return rowsRect; }
    const CRect& GetRowHeaderArea() const { return rowHeaderRect; }
    int GetHorzScrollOffset() const { return horzOffset; }
    int GetVertScrollOffset() const { return vertOffset; }
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // ---- Painting ------------------------------------------------------------------------------------
    // Everything, in a fixed order of the steps below, through one memory DC.
    virtual void OnDraw(CDC* pDC);
    // The grid lines of the columns and the rows in view.
    virtual void OnDrawRows(CDC* pDC);
    // One row's parts; FALSE ends the walk (the row lies below the area to paint).
    virtual BOOL OnDrawRow(CDC* pDC, CUIXGridRow* pRow);
    // A row's leading (indent) area.
    virtual void OnFillLeftOffset(CDC* pDC, CRect rect, CUIXGridRow* pRow, BOOL bDrawLine = TRUE);
    virtual void OnFillRowHeaderBackground(CDC* pDC, CRect rect);
    virtual void OnDrawRowHeaderItem(CDC* pDC, CUIXGridRow* pRow);
    virtual void OnDrawSelectAllArea(CDC* pDC);
    virtual void OnDrawRowNumber(CDC* pDC, CUIXGridRow* pRow, CRect rect, BOOL bSelected);
    virtual void OnDrawFilterBar(CDC* /*pDC*/) {}
    // The bands above and below the rows area.
    virtual void OnFillTopBand(CDC* pDC);
    virtual void OnFillBottomBand(CDC* pDC);
    // The border around the one selected range.
    virtual void OnDrawSelectionBorder(CDC* pDC);
    virtual BOOL GetSelectionBorderRect(CRect& rect);
    // The insertion marker and the target frame of a drag and drop.
    virtual void OnDrawDropMarker(CDC* pDC);
    virtual void OnDrawDropFrame(CDC* pDC);
    // A header part's frame (through the manager unless its colour set fills it) and, for a row header cell,
    // its number; for the corner, its triangle.
    virtual void OnDrawHeaderPart(CDC* pDC, CUIXGridHeaderParams& params);
    virtual void OnFillHeaderPartBackground(CDC* pDC, CUIXGridHeaderParams& params);
    virtual void GetHeaderPartMargins(CRect& rectInner, CRect& rectOuter, const CUIXGridHeaderParams& params);
    // The header band and its cells (the columns info draws each through OnDrawHeaderItem).
    virtual void OnDrawHeader(CDC* pDC);
    virtual void OnFillHeaderBackground(CDC* pDC, CRect rect);
    virtual void OnDrawHeaderItemBorder(CDC* pDC, CRect rect, int nColumn);
    virtual void OnDrawHeaderItem(CDC* pDC, CRect rect, int nColumn);
    // A header cell on a printed page, inside rectClip.
    virtual void OnPrintHeaderItem(CDC* pDC, CRect rect, int nColumn, CRect rectClip);
    virtual void OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending);
    // The header button of a column: the sort arrow in it when asked and the column is sorted.
    virtual void OnDrawSortIndicator(CDC* pDC, CRect rect, int nColumn, BOOL bDrawArrow);
    // The group-by box: one button per grouped column with connectors, or the prompt.
    virtual void OnDrawGroupByBox(CDC* pDC, CRect rect);
    // Shows the full text of a cut cell or caption under the point over it, or hides the tooltip.
    virtual void UpdateInPlaceToolTip(int x, int y);
    // The rectangle with the background brush, else through the visual manager.
    virtual void OnFillBackground(CDC* pDC, CRect rect);
    // A selected cell's background; the text colour to use (-1: the DC's).
    virtual COLORREF OnFillSelectedItem(CDC* pDC, CRect rect, CUIXGridItem* pItem);
    // Even ids (negative ones by their remainder) take the even-row colours.
    virtual BOOL IsEvenRow(int nRowId) const { return nRowId % 2 == 0; }
    // A width in screen pixels as dots of the printer DC: MulDiv by the two LOGPIXELSX.
    static int ScreenToPrinterX(CDC* pDCPrint, int nScreenPixels);
    // Draws a header or cell text; TRUE when it did not fit (a single-line text wider than the rectangle, or
    // a multi-line one taller). bMeasure: find out whether the text fits.
    BOOL DrawHeaderText(CDC* pDC, const CString& strText, CRect rect, UINT uiFormat, LPCRECT lpClip, BOOL bMeasure);
    // The state icons of a column, else those for every column (-1); the images, or null.
    CUIXToolBarImages* GetColumnStateIconSet(int nColumn, CUIXGridDataStateIconSet*& pSet) const;
    // The data-bar colours of a column, else those for every column (-1); null without.
    UIX_GRID_COLOR_DATA::ColorData* GetColumnDataBarSettings(int nColumn) const;
    // Takes the set over (null removes the column's set).
    void SetColumnStateIconSet(int nColumn, CUIXGridDataStateIconSet* pSet);
    void SetColumnDataBarSettings(int nColumn, const UIX_GRID_COLOR_DATA::ColorData& colors);
    void RemoveAllStateIconSets();
    void RemoveAllDataBarSettings();
    // A merged cell met by a paint pass: recorded for its area when it lies vertically in the rows area (the
    // printed area while printing); the area's first such cell queues the area for drawing after the rows.
    virtual void MarkMergedCellPainted(CUIXGridItem* pItem);
    // Queues the item's area for drawing, once per area in a row.
    void QueueMergedDraw(CUIXGridItem* pItem);
    // A paint or print pass of the rows starts: areas met before count as not met in it.
    void BeginMergedPaintPass();
    // Queues the area of a merged item whose cell lies vertically in the visible area, once per area, for
    // UpdateMergedRects.
    void QueueMergedRectUpdate(const CRect& rectVisible, CUIXGridItem* pItem);
    // Measures the queued areas again from their main cells.
    void UpdateMergedRects();
    // Measures the item's area again when the rows moved since it was last measured.
    void RefreshMergedRect(CUIXGridItem* pItem);
    // The area joins the current paint pass; its rectangle emptied for the current placement (it left the view).
    void BeginMergedCellPass(GridMergedCells* pMerged);
    void EmptyMergedRect(GridMergedCells* pMerged);
    // The merged areas of the rows in view are measured again: after a layout or a scroll.
    void UpdateMergedRectsInView();
    // The rows keep their vertical places: only their widths and cells follow the columns (TRUE when done).
    BOOL RelayRowsForColumnWidths();
    // The rows in view from pos on, and the rows of the selection's ends, catch up with the rows' moves at once.
    void SyncRowsInView(POSITION pos);
    // Draws (or prints) each queued area once, by its main item, over the area's whole rectangle.
    void DrawMergedCells(CDC* pDC);
    // A range's rectangle measured from the anchor cell's (every row at the anchor row's height; widths
    // scaled to the printer while printing).
    // pAnchor: the anchor cell's item when known (the row is not searched for then).
    CRect CalcMergedRect(const CUIXGridRange& range, const CUIXGridCellId& idAnchor, CDC* pDCPrint = NULL,
                         CUIXGridItem* pAnchor = NULL);
    // The merged rectangle of the item (or of the row's item at the column); empty when not merged.
    CRect GetMergedRect(int nRowId, int nColumn, CUIXGridItem* pItem = NULL);
    // Grows the range until no merged area crosses its border; TRUE when it grew. A range with a negative
    // member is left alone.
    BOOL ExtendRangeToMergedCells(CUIXGridRange& range);
    // The merged areas the range touches, each once in a row; their number.
    int CollectMergedRanges(const CUIXGridRange& range, CList<CUIXGridRange, const CUIXGridRange&>& lst);
    void CollectRowMergedRanges(CUIXGridRow* pRow, const CUIXGridRange& range,
                                CList<CUIXGridRange, const CUIXGridRange&>& lst);
    // Builds the shown list from the row list: one sort of the row pointers (quickSort), or row by row
    // insertion; grouping adds the group rows.
    virtual void RebuildSortedRows();

    // ---- Clipboard (UIXGridCtrlClipboard.cpp) -------------------------------------------------------------
    // Copy flags: 0x01 text with the text separator, values quoted; 0x02 text with tabs; 0x10 "HTML Format";
    // -1 takes 0x12. The grid's own format always goes too.
    typedef void (*RowHook)(CUIXGridRow* pRow, const CUIXGridRange& range, void* pContext);
    typedef void (*ItemHook)(CUIXGridItem* pItem, const CUIXGridRange& range, void* pContext);
    typedef void (*ColumnHook)(int nColumn, const CUIXGridRange& range, void* pContext);
    // Walks the shown rows of the range and, in each, its items from the range's first boundary column met
    // in display order to the second; any hook may be NULL.
    void IterateRangeRows(const CUIXGridRange& range, RowHook pfnPreRow, RowHook pfnPostRow, ItemHook pfnItem,
                          void* pContext);
    void IterateRowItems(CUIXGridRow* pRow, const CUIXGridRange& range, RowHook pfnPreRow, RowHook pfnPostRow,
                         ItemHook pfnItem, void* pContext);
    void IterateRangeColumns(const CUIXGridRange& range, ColumnHook pfnColumn, void* pContext);
    // Appends the range as an HTML table: a header row of the columns' titles, one row per shown row.
    virtual void WriteHtmlTable(CString& strOut, const CUIXGridRange& range, DWORD dwFlags);
    // Appends every visible column of every shown row.
    virtual void WriteHtmlGrid(CString& strOut, DWORD dwFlags);
    // One table row of every item of the row, by index.
    virtual void WriteHtmlCells(CUIXGridRow* pRow, CString& strOut);
    // "&", "<" and ">" as entities.
    virtual void EscapeHtml(CString& str);
    // The range's shown rows as lines joined by CR LF, fields joined by the flags' separator.
    virtual void WriteText(CString& strOut, const CUIXGridRange& range, DWORD dwFlags);
    // The two writers into any output (Copy writes straight into the clipboard's blocks).
    void WriteTextTo(GridTextSink& out, const CUIXGridRange& range, DWORD dwFlags);
    void WriteHtmlTableTo(GridTextSink& out, const CUIXGridRange& range);
    // With 0x01: quotes doubled, and the value quoted when it holds ; , " or a line feed.
    virtual void QuoteText(CString& str, DWORD dwFlags);
    virtual CString GetTextSeparator(DWORD dwFlags);
    virtual BOOL Cut(DWORD dwFlags = (DWORD)-1);
    virtual BOOL Copy(DWORD dwFlags = (DWORD)-1);
    // The grid format from the clipboard at the current cell (row 0, column 0 without one).
    virtual BOOL Paste();
    // Clears every selected range's values; with bAsk merged cells are confirmed once.
    virtual BOOL Clear(BOOL bAsk = TRUE);
    virtual BOOL DeleteSelectedRows();
    virtual BOOL CanCut();
    virtual BOOL CanCopy();
    virtual BOOL CanPaste();
    virtual BOOL CanClear();
    // "HTML Format" and the markup as text, of the selection or else the whole grid; no grid format.
    virtual BOOL CopyHtmlToClipboard();
    // Blocks put on the open clipboard; NULL when they could not be.
    HGLOBAL SetClipboardHtml(const CString& strFragment);
    HGLOBAL SetClipboardText(const CString& strText);
    HGLOBAL CopyGridFormat(BOOL bMove);
    BOOL PasteFromDataObject(COleDataObject* pDataObject, int nRow, int nColumn, BOOL bRedraw);
    // The whole grid, or a row or column, is current.
    BOOL HasCurrentItem() const;
    BOOL IsCurrentRowEditing() const;
    // What the clipboard writers put between lines and before nested markup.
    static const CString lineBreak;
    // The search shared by every grid: the last text, find/replace flags and options.
    static CString lastFindText;
    static DWORD lastFindFlags;
    static DWORD lastFindOptions;
    static const CString blank;
    // The library's switch that shows or suppresses every tooltip; it belongs to the toolbars above the grid,
    // which point this at it when the library starts. NULL: tooltips are shown.
    static const BOOL* tooltipsShown;

    // ---- Fields, in the order of the grid's model ---------------------------------------------------
    BOOL headerShown;
    // 4: a header click toggles the sort; 8: Ctrl- or Shift-click selects the column; 1: a plain click may
    // start dragging the column.
    DWORD headerClickFlags;
    BOOL selectAllTriangle;
    BOOL rowHeaderShown;
    // 1: pressing a selected row's header starts dragging the selection; 8: pressing it selects the row.
    DWORD rowHeaderClickFlags;
    BOOL groupByBoxShown;
    BOOL virtualMode;
    int virtualRowCount;
    // Answers data requests instead of the owner (none by default), with its user value.
    UIX_GRID_DISPINFO_CALLBACK virtualDataCallback;
    LPARAM virtualDataUser;
    // The rows fetched in virtual mode; the last row placed; the rows fetched for printing.
    mutable CUIXGridCache rowCache;
    int lastVirtualRow;
    CUIXGridCache printRowCache;
    // The sum of (lines - 1) over every row bound to the grid.
    int extraLines;
    // Extra lines met by the last count of visible rows.
    int countedExtraLines;
    // What the rebuild of a flat shown list counted in its walk of the rows (the rows shown, the group rows among
    // them, their extra lines: the same rows as the shown list's, in another order), which the layout that ran the
    // rebuild takes instead of walking the shown list again; valid only within that layout.
    struct ShownRowCounts
    {
        BOOL valid;
        int shown;
        int groups;
        int extraLines;
    } shownRowCounts;
    CUIXInplaceToolTipCtrl inPlaceToolTip;
    CToolTipCtrl* headerToolTip;
    CString trueText;
    CString falseText;
    TCHAR listDelimiter;
    CUIXScrollBar vertScrollBar;
    CUIXScrollBar horzScrollBar;
    BOOL vertScrollWanted;
    BOOL horzScrollWanted;
    BOOL horzScrollAlways;
    // Horizontal scrolling repaints the rows area instead of moving its pixels.
    BOOL fullRepaintOnHorzScroll;
    float wheelRemainder;
    int wheelLineLimit;
    // The leading parts and captions of group rows stay in place while the columns scroll.
    BOOL fixedGroupCaptions;
    CFont scaledFont;
    CFont scaledBoldFont;
    CFont boldFont;
    CFont scaledUnderlineFont;
    double scale;
    double minScale;
    double maxScale;
    int editLeftMargin;
    int editRightMargin;
    int editTopOffset;
    BOOL trimHeaderTexts;
    int previousLeadingEdge;
    CImageList* headerImageList;
    CImageList* itemImageList;
    int groupByBoxHeight;
    CRect rowsRect;
    CRect invalidRowsRect;
    CRect headerRect;
    CRect rowHeaderRect;
    CRect selectAllRect;
    CRect filterBarRect;
    // Text height + 4; one row; a group row.
    int baseRowHeight;
    int rowHeight;
    int tallRowHeight;
    // Before scaling; 30 from the first layout on.
    int rowHeaderWidth;
    int cellButtonWidth;
    int topBand;
    int bottomBand;
    CUIXGridColumnsInfo columnsInfo;
    // The column that carries the hierarchy indent; -1 the first displayed one.
    int treeColumn;
    int vertOffset;
    int vertTotal;
    int vertPage;
    int horzOffset;
    int horzTotal;
    int horzPage;
    // In the walked list, the first row whose bottom is inside the rows area; -1 until the next layout.
    int firstVisibleRow;
    BOOL commitOnEnd;
    BOOL editOnTyping;
    DWORD beginEditReason;
    DWORD endEditReason;
    UIX_GRID_ITEM_INFO editNotifyInfo;
    int itemArrayGrowth;
    // Every row, sub-rows included, in insertion order; owned.
    CList<CUIXGridRow*, CUIXGridRow*> rows;
    // Sorted and grouped order; not owned.
    CList<CUIXGridRow*, CUIXGridRow*> shownRows;
    // Made by grouping; owned.
    CList<CUIXGridRow*, CUIXGridRow*> groupRows;
    // The previous build's group rows, kept until the rebuild ends so that their expanded states carry over.
    CList<CUIXGridRow*, CUIXGridRow*> oldGroupRows;
    // Set only while a sort runs: the key columns, their count and how many of them are grouped.
    const int* sortKeys;
    int sortKeyCount;
    int sortGroupKeyCount;
    // Set only while the one sort of RebuildSortedRows runs: the key columns' states and the items' ranks.
    GridSortCache* sortCache;
    CMap<int, int, CRuntimeClass*, CRuntimeClass*> itemClasses;
    CRuntimeClass* defaultItemClass;
    CList<CUIXGridRange*, CUIXGridRange*> selectedRanges;
    CUIXGridCellId currentItemId;
    CUIXGridCellId selectionEndId;
    CUIXGridRow* currentRow;
    CUIXGridItem* currentItem;
    CUIXGridRow* endRow;
    CUIXGridItem* endItem;
    CUIXGridItem* lastClickedItem;
    // While set, SetCurSel invalidates without updating the window.
    BOOL deferUpdate;
    // The next layout lays every row out again and re-sorts.
    BOOL rowPositionsDirty;
    BOOL selecting;
    BOOL inLayout;
    // A UIXM_GRID_ADJUST_LAYOUT waits in the queue.
    BOOL layoutPosted;
    BOOL noShift;
    BOOL noCtrl;
    // Selected cells use the inactive colours without the focus.
    BOOL hasFocus;
    COLORREF leftOffsetColor;
    // From the visual manager (UpdateColors); -1 until then.
    COLORREF backgroundColor;
    BOOL readOnly;
    BOOL selectionBorder;
    // Group rows take no highlight and show their caption in the shadow colour.
    BOOL plainGroupRows;
    // The grid paints in bar colours; inside a dialog in button colours.
    BOOL notInDialog;
    BOOL liveColumnResize;
    BOOL singleSelection;
    BOOL wholeRowSelection;
    BOOL ctrlToggles;
    BOOL highlightSortedColumn;
    BOOL focusRect;
    BOOL inPlaceToolTips;
    BOOL activeRowMarker;
    BOOL rowNumbers;
    BOOL evenOddColors;
    BOOL alternateColors;
    BOOL cellGridLines;
    BOOL variableRowHeights;
    BOOL quickSort;
    BOOL gridLines;
    UIX_GRID_COLOR_DATA colors;
    CBrush backgroundBrush;
    CBrush groupBrush;
    CBrush selectionBrush;
    CPen horzLinePen;
    CPen vertLinePen;
    BOOL printing;
    CPen dropMarkerPen;
    CUIXGridSerializeManager* serializer;
    CUIXGridCtrlDropTarget dropTarget;
    // The merged cells whose areas are drawn once after the rows of the current paint pass.
    CList<CUIXGridItem*, CUIXGridItem*> mergedItemsToDraw;
    // Items whose merged areas UpdateMergedRects measures again.
    CList<CUIXGridItem*, CUIXGridItem*> mergedRectsPending;
    // The number of the current paint pass of the rows, and of the current placement of the rows (each layout
    // and each scroll is a new one): merged areas compare theirs with them.
    int mergedPaintPass;
    int rowPlacementVersion;
    // The number of the rows' current ids (each layout pass gives them again).
    int rowIdsVersion;
    // The part of the rows area (with the row header) a paint pass draws; every row part clips to it.
    CRgn paintRegion;
    // The vertical bar's thumb as the bar was last asked to draw it by a scroll (empty: not known).
    CRect vertThumbShown;
    // While WM_PAINT draws: the window's update region, which paintRegion keeps to. After a key's move it
    // holds the header and a few rows far apart, whose bounding box would be every row in view.
    CRgn updateRegion;
    BOOL columnFilter;
    // Asked about each row while the column filter is on and the filter bar lets the row pass (none by
    // default), with its user value.
    UIX_GRID_FILTER_CALLBACK filterCallback;
    LPARAM filterCallbackUser;
    BOOL filterBarShown;
    // A header button opens the column filter menu; the menu resource whose first submenu it shows (0 none)
    // and the command it applies with (0: 102).
    BOOL filterBarIgnoreCase;
    // One entry per column with a filter text, in the order the columns got one.
    CList<UIX_GRID_FILTER_PARAM, const UIX_GRID_FILTER_PARAM&> filterList;
    // The column whose edit has or last had the focus; -1 none.
    int activeFilterColumn;
    // Set while every edit is emptied: the rows are filtered once at the end.
    BOOL clearingFilterBar;
    CUIXButton filterClearButton;
    BOOL filterMenu;
    UINT filterMenuResId;
    UINT filterMenuCommandId;
    // The column filter's entries (owned; made by CreateFilter, none by default).
    CUIXGridFilter* filter;
    // The grid's own header button images (0 face, 1 ascending, 2 descending), and the application's instead.
    CUIXToolBarImages sortImages;
    CUIXToolBarImages* customHeaderImages;
    CString textSeparator;
    // The last copy (FALSE) or drag put data to be moved: a paste clears its source cells.
    BOOL moveOnPaste;
    CUIXToolBarImages defaultStateIcons;
    // Per column (-1: every column without its own): the state icons and the data-bar colours; owned.
    CMap<int, int, CUIXGridDataStateIconSet*, CUIXGridDataStateIconSet*> stateIconSets;
    CMap<int, int, UIX_GRID_COLOR_DATA::ColorData*, UIX_GRID_COLOR_DATA::ColorData*> dataBarSettings;
    // The data bar of a column without settings of its own.
    UIX_GRID_COLOR_DATA::ColorData dataBarColors;
    // Low, middle and high colour of colour-scale cells; -1: the defaults (a middle of -1 lies halfway).
    COLORREF colorScaleLow;
    COLORREF colorScaleMiddle;
    COLORREF colorScaleHigh;
    // Set by UIXM_ONSETCONTROLVMMODE: cells take data bars and colour scales from the visual manager.
    BOOL visualManagerStyle;
    // The current cell is filled as a selected one instead of framed.
    BOOL currentCellAsSelected;
    // The current cell gets a dark frame.
    BOOL currentCellFrame;
    // While a row is painted: cells left of it draw their top line too (the previous row's leading area
    // reached further right).
    int topLineLimit;
    // The header column pressed by the mouse, and the column being dragged; -1 none.
    int pressedHeaderColumn;
    int draggedColumn;
    // Columns may be dragged; the drag came from the group-by box or the chooser; the press point (client);
    // the pressed cell on the screen; the picture and the marker (each deletes itself with its window).
    BOOL columnDragging;
    BOOL dragFromGroupBox;
    BOOL dragFromChooser;
    CPoint columnPressPoint;
    CRect dragHeaderRect;
    CUIXHeaderItemDragWnd* headerDragWnd;
    CUIXHeaderItemDropWnd* headerDropWnd;
    // The corner's pressed state while the mouse holds it.
    BOOL selectAllPressed;
    // While a data drag is over the grid (dragging): the insertion line (rows) and the frame of the target
    // block (cells).
    CRect dropMarkerRect;
    CRect dropFrameRect;
    BOOL dragging;
    // The drag running now started here; from a row header (whole rows); its start cell ((-1, -1) from
    // elsewhere) and the cell under the mouse.
    BOOL dragSource;
    BOOL dragFromRowHeader;
    CUIXGridCellId dragSourceCell;
    CUIXGridCellId dropTargetCell;
    // The last effect worked out over the grid (0 none, 1 copy, 2 move) and the side of the target row: 0
    // above, 1 below, 2 cells.
    DROPEFFECT dropEffect;
    int dropSide;
    // The selection border's area: drawn around the one selected range.
    CRect selectionBorderRect;
    // Printed row height (0 until printing lays out a page).
    int printRowHeight;
    // The printing state, the pages in printing order (owned), the printer DC while printing.
    UIX_GRID_PRINT_DATA printData;
    // The column chooser's last window rectangle, whether it was open and themed (kept in the saved layout).
    CRect chooserRect;
    BOOL chooserVisible;
    BOOL chooserThemed;
    // Made on first show, destroyed with the grid (it clears this pointer when it goes); the message it shows
    // with no hidden column (empty: the library's own).
    CUIXGridColumnChooser* columnChooser;
    CString chooserEmptyText;
    // The row and item last hit-tested or focused for accessibility clients.
    CUIXGridRow* accRow;
    CUIXGridItem* accItem;
    // The open find dialog; it clears this when it goes.
    CUIXGridFindDlg* findDialog;
    CArray<CUIXGridPage*, CUIXGridPage*> printPages;
    CDC* printerDC;
    // The printer fonts in use; each owned when the grid created it.
    HFONT printFont;
    HFONT printBoldFont;
    BOOL printFontOwned;
    BOOL printBoldFontOwned;
    // Columns may be cut at a page's edge.
    BOOL splitColumnsOnPrint;
    // The print colours (printTextColor and printLineColor, the row lines, among them); -1 until printing
    // begins.
    COLORREF printFirstColor;
    COLORREF printFrameColor;
    COLORREF printBandColor;
    COLORREF printGroupLineColor;
    COLORREF printGroupFillColor;
    COLORREF printIndentColor;
    COLORREF printRowFillColor;
    // While printing: the part of the page the grid prints on, its first and last column (display positions;
    // -1 the last there is), the text and line colours.
    CRect printArea;
    int printFirstColumnPos;
    int printLastColumnPos;
    COLORREF printTextColor;
    COLORREF printLineColor;
    // The id Repos gives the next row it lays out.
    int runningRowId;
    // The sum of the vertical moves of every ShiftRows: a row placed at another total has not caught up with the
    // later ones yet (CUIXGridRow::SyncPlacement).
    int rowsShiftY;
    // Painting draws into it: kept between paintings.
    CUIXBackBuffer backBuffer;
    // The layout changes nothing in the edited text; cleared while an edit ends without keeping it.
    BOOL acceptValueUpdates;
    // Taken by PrepareRowLayout for the rows of one layout pass.
    UIX_GRID_ROW_LAYOUT rowLayout;
    // The last RecalcRowPositions' layout, for the rows out of view it placed without their cells.
    UIX_GRID_ROW_LAYOUT deferredRowLayout;

    // Input: editing and the mouse. The typed Enter replaces the text of a just-opened editor (off: selects
    // it); cells other than the current one show the I-beam; a click on a cell edits it.
    BOOL enterReplacesText;
    BOOL editCursorOnAnyCell;
    BOOL editOnClick;
    // OLE drags start from a press on a selected cell; the selection border can be dragged.
    BOOL dragSelectedCells;
    BOOL dragSelectionBorder;
    // A column border is dragged: the column, and the x of the track line (-1 none).
    BOOL resizing;
    int resizedColumn;
    int trackLineX;
    // Drawn at the resized column's left edge beside the track line (-1 none).
    int startLineX;
    // Only column widths changed since the last placement of the rows: the next one keeps every row where it is
    // and re-lays the cells of the rows in view, the others catching up when next asked (cellsLayoutVersion).
    BOOL columnWidthsOnly;
    int cellsLayoutVersion;
    // What the rows' vertical places were computed from at the last full placement.
    int placedRowsOrigin;
    int placedRowHeight;
    int placedTallRowHeight;
    // The rows' total height as last summed, and the row heights it was summed with (-1: not yet).
    int rowsExtentHeight;
    int rowsExtentRowHeight;
    int rowsExtentTallHeight;
    // The mouse is captured to extend the selection; from the row header or the column header.
    BOOL selectionTracking;
    BOOL rowHeaderTracking;
    BOOL headerTracking;
    // A press on the active cell waits for its button-up to start editing (timer 1 cancels it).
    BOOL clickEditPending;
    CPoint clickPoint;
    BOOL clickEndChanged;
    BOOL clickOnButton;
    // An OLE drag waits for the mouse to move.
    BOOL dragArmed;
    CPoint dragArmPoint;
    BOOL leaveTracked;

    // Shared by every grid, loaded by the first one: the cursor over a column dragged out of the grid, and
    // the no-drop cursor.
    static HCURSOR removeColumnCursor;
    static HCURSOR noDropCursor;

protected:
    // The list a layout walks: the shown list when sorted or grouped, else the row list.
    const CList<CUIXGridRow*, CUIXGridRow*>& GetDisplayedList() const;
    // The virtual rows in the area to paint, each fetched when not cached.
    void DrawVirtualRows(CDC* pDC);
    // Places every cached virtual row by its index, and finds the first one in view.
    void LayOutVirtualRows();
    // ShiftRows(0, dy) moving only the rows in view; FALSE when the first row in view is not known.
    BOOL ShiftRowsInView(int dy);
    // Where the vertical bar draws its thumb now; FALSE when the bar cannot tell.
    BOOL GetVertThumbPixels(CRect& rect);
    // Whether the paint pass draws the row: a row reaches two pixels above and below its rectangle (its
    // lines, and the steps of the leading area), and rows are drawn in order over each other.
    BOOL IsRowInPaintRegion(const CUIXGridRow* pRow) const;
    // After a change of the rows: the selection cleared and the shown order rebuilt; the positions follow.
    void ResetRowOrder();
    // The group rows set aside and the shown list built afresh (empty when neither sorted nor grouped).
    void RebuildShownList();
    // Whether the shown list is rebuilt by the library's own one sort of rows ordered by their keys, without
    // grouping: that sort writes its order over the nodes of the list before it.
    BOOL SortsOverShownNodes();
    void DeleteGroupRow(CUIXGridRow* pGroup);
    void MarkDirtyAndPostLayout(BOOL bRedraw);
    // Binds the row and puts it with its unbound descendants into the row list after pos (the head for NULL).
    void LinkRow(CUIXGridRow* pRow, POSITION posAfter, BOOL bAtHead);
    // Deletes every row and empties the lists.
    void DeleteAllRows();
    void DeleteSelectedRanges();
    void LoadSharedResources();
    void CreateHeaderToolTip();
    BOOL IsCreatingWindow() const { return creatingWindow; }
    // The bounds of a selection: first and last visible columns, first and last rows.
    BOOL GetSelectionBounds(int& nFirstColumn, int& nLastColumn, int& nLastRow) const;
    BOOL UpdateSelectionRange(CUIXGridCellId id, DWORD dwSelMode, BOOL bNewRange, BOOL bRedraw, int nFirstColumn,
                              int nLastColumn, int nLastRow);
    void UpdateCachedSelection();
    // The range grown by the merged area of the cell (pHint: its item, when the caller has it).
    void UnionMergedArea(CUIXGridRange& range, const CUIXGridCellId& id, CUIXGridItem* pHint = NULL);
    // Cuts the cell out of every range holding it: each such range is replaced by the pieces around the cell.
    BOOL UnselectCell(CUIXGridCellId id, DWORD dwSelMode, BOOL bRedraw, int nFirstColumn, int nLastColumn,
                      int nLastRow);
    // Grows the rectangle by the cells of the row at the range's edge columns (or the row's parts).
    void AddRowToRangeRect(CRect& rect, CUIXGridRow* pRow, const CUIXGridRange& range, BOOL bRowParts) const;
    void MoveItemButton(CUIXGridItem* pOldItem, CUIXGridItem* pNewItem);
    // The strip before a row's cells that shows its selection.
    CRect GetRowLeadingStrip(CUIXGridRow* pRow) const;
    // The row shown at an index of the displayed list.
    CUIXGridRow* GetRowAtIndex(int nIndex) const;
    // The walk of ClearRange and CanClearRange.
    BOOL WalkClearRange(const CUIXGridRange& range, BOOL bTest, BOOL bUpdate, BOOL bAsk, BOOL* pbAnswered,
                        BOOL bPaste);
    // Whether the range cuts through a merged area (covers part of it).
    BOOL IsRangeCuttingMergedCells(const CUIXGridRange& range) const;
    void CollectRowForRemoval(int nIndex, CList<POSITION, POSITION>& places, CList<CUIXGridRow*, CUIXGridRow*>& lst);
    int RemoveCollectedRows(CList<POSITION, POSITION>& places, CList<CUIXGridRow*, CUIXGridRow*>& lst);
    LRESULT SendToOwner(UINT message, WPARAM wParam, LPARAM lParam);
    void FillScrollBarCorner(CDC* pDC);
    // The paint region cut to the rectangle as the clip region; the paint region alone again.
    void ClipTo(CDC* pDC, const CRect& rect);
    void RestorePaintClip(CDC* pDC);
    // A group band drawn in the visual manager's look (plain group rows off, a row without cells, and the
    // manager lines the empty area).
    BOOL IsGroupBandManagerLook(CUIXGridRow* pRow) const;
    void FillGroupBand(CDC* pDC, CRect rectBand, BOOL bManagerLook);
    void DrawMergedArea(CDC* pDC, CUIXGridItem* pMain, CRect rect);
    // A column's width with the tree column's indents, scaled to the printer while printing.
    int ScaledColumnWidth(int nColumn, CDC* pDCPrint) const;
    // No scrolling while a column is dragged or a selection tracked.
    BOOL IsScrollBlocked() const;
    // In virtual mode a vertical position is a whole number of rows.
    int SnapVirtualPosition(int nPos) const;
    // Moves the rows to the vertical position and scrolls the window's pixels with them.
    void SetVertPosition(int nNew);
    void ThumbTo(int nBar, int nPos);
    // Hides the in-place tooltip and lets go of the capture it took.
    void HideInPlaceToolTip();
    // Input helpers (input/): Shift and Ctrl as the grid counts them; the primary button is down.
    BOOL IsShiftDown() const;
    BOOL IsCtrlDown() const;
    // Shift and Ctrl read once when a key's handling starts (bit 0 Shift, bit 1 Ctrl), -1 between keys: the moves
    // and the selection of one key ask for them several times, and each reading is a round trip to the server.
    int heldModifiers;
    class HeldModifiers;
    // While a selection change runs, its invalidations are gathered into one region (gatheredInvalid, NULL
    // otherwise) and handed to the system once at its end: each invalidation is a round trip to the server.
    // A scroll hands them on first, so that they are not left behind at the old places.
    class GatheredInvalidation;
    CRgn* gatheredInvalid;
    void InvalidateGathered(const CRect& rect);
    void FlushGatheredInvalidation();
    // A header drag, a column resize or a drag selection holds the mouse.
    BOOL IsMouseModeActive() const { return draggedColumn != -1 || resizing || selectionTracking; }
    // The selection word of a click (without the whole-row and whole-column bits).
    DWORD GetClickSelMode() const;
    // SetCurSel with the deferred update and the clicked-item hint set around it.
    BOOL SelectByMouse(const CUIXGridCellId& id, DWORD dwSelMode, CUIXGridItem* pHint);
    // Ends a column-border drag without applying it.
    void CancelResize();
    void ForgetClickEdit();
    // The hot column and the hot header button back to none; TRUE when either was set.
    BOOL ResetHotColumn();
    // Keyboard helpers: the base cell of a move and the move word; a whole-row move up or down.
    void GetMoveBase(CUIXGridCellId& id, CUIXGridRow*& pRow, CUIXGridItem*& pItem) const;
    DWORD GetMoveWord() const;
    void MoveUpDown(BOOL bUp);
    void MoveLeftRight(BOOL bLeft);
    void MovePage(BOOL bUp);
    void MoveHomeEnd(BOOL bHome);
    // A group row the keys may expand or collapse (grid not sorted, or a row made by grouping).
    BOOL CanToggleGroup(CUIXGridRow* pRow) const;
    // Ends the edit for a key: the reason with the Shift and Ctrl state, a beep when it cannot end, then the
    // focus back to the grid.
    void EndEditByKey(DWORD dwReason);
    // Starts editing the active row for a key's start reason; TRUE when it did.
    BOOL EditByKey(CUIXGridRow* pRow, DWORD dwReason);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnAdjustLayoutMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnNeedHeaderToolTip(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnApplyFilterCommand();
    afx_msg void OnClearFilterCommand();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    // Printing's steps.
    void DeletePrintPages();
    void DeletePrintFonts();
    void AddPrintPage(const CUIXGridPage& page);
    // A band cell (select-all corner, row-header cell) filled and framed in the print colours.
    void PrintBandCell(CDC* pDC, const CRect& rect);
    // Positions the displayed rows from the list position on, one under the other from the printed rows
    // area's top, numbering them from the position.
    void PositionPrintRows(int nFrom, int nTo);
    // The tree column's printed extra width: the group and expand-box indents.
    int GetPrintTreeExtra() const;
    BOOL IsPrintTreeColumn(int nColumn, int nPos) const;
    // Invalidates a drop mark's rectangle (erasing) when there is one.
    void InvalidateMark(const CRect& rect);
    // Column dragging's steps.
    int GetColumnDropTarget(CPoint point, int nCurrent, int& xMarker) const;
    BOOL IsOnDragHeader(CPoint ptScreen, CPoint ptClient) const;
    void HideDropMarker();
    void DestroyDragWindows();
    void ReselectCurrentCell();
    void RelayoutAfterColumnMove();

    // Set by PreCreateWindow: the window is being created, not subclassed.
    BOOL creatingWindow;
};
