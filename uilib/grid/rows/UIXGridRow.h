// One row of the grid: its cells (one item per column, owned), the grid that shows it, its parent row and its
// sub-rows (a group row holds others and is expanded or collapsed), its rectangle and id, and its archive form.
// It lays itself out, hit-tests its cells and forwards editing, mouse and keyboard requests to them.
//   CUIXGridRow
//
// Sources: the model, hierarchy, input and archive (UIXGridRow.cpp); layout and hit testing
// (UIXGridRowLayout.cpp); insertion into sorted and grouped lists (UIXGridRowGrouping.cpp); drawing and printing
// (painting/UIXGridRowDraw.cpp).
//
// Every row bound to a grid, sub-rows included, lives in the grid's row list: the grid deletes them all. The
// grid's extra-line total equals the sum of (lineCount - 1) over its rows; binding, destroying and expanding
// rows keep it so.
#pragma once
#include "UIXBaseAccessibleObject.h"
#include "UIXGridRowLayoutInfo.h"

#include <afxtempl.h>
#include <afxwin.h>
#include <comdef.h>

class CUIXGridCtrl;
class CUIXGridItem;

class CUIXGridRow : public CUIXBaseAccessibleObject
{
    DECLARE_SERIAL(CUIXGridRow)
public:
    // Flags bit of a group row that the grid made for grouping by column values.
    static constexpr DWORD kGroupByValueRow = 0x100;
    // Hit-test areas of HitTest (an item reports its own, CUIXGridItem::kHitValue).
    enum { hitExpandBox = 0, hitRow = 1 };

    // A row that may hold sub-rows; the caption is not kept.
    CUIXGridRow(const CString& strGroupName, DWORD_PTR dwData = 0, int nBlockSize = 10);
    // A plain row; nColumnsNum is not used (the grid's factories add the items).
    CUIXGridRow(int nColumnsNum = 0, DWORD_PTR dwData = 0, int nBlockSize = 10);
    virtual ~CUIXGridRow();

    // ---- Items ---------------------------------------------------------------------------------------
    // The row owns the item from now on; its column is the place it takes.
    void AddItem(CUIXGridItem* pItem);
    int GetItemCount() const { return (int)items.GetSize(); }
    CUIXGridItem* ItemAt(int nIndex) const;
    virtual CUIXGridItem* CreateItem(int nRow, int nColumn);
    virtual BOOL CanReplaceItem(int nIndex, CUIXGridItem* pNewItem);
    // The old item is always deleted; a replaced current item is the new one afterwards.
    virtual BOOL ReplaceItem(int nIndex, CUIXGridItem* pNewItem, BOOL bRedraw = FALSE, BOOL bRepos = FALSE);
    virtual void OnItemChanged(CUIXGridItem* pItem, int nRow, int nColumn);

    // ---- Hierarchy -----------------------------------------------------------------------------------
    void AllowSubRows(BOOL bAllow = TRUE) { group = bAllow; }
    BOOL IsGroup() const { return group; }
    // A group row the grid made for grouping by column values.
    BOOL IsGroupByValueRow() const { return group && (flags & kGroupByValueRow) != 0; }
    // FALSE unless this row is a group; the grid places the sub-row after this row's last descendant.
    BOOL AddSubRow(CUIXGridRow* pSubItem, BOOL bRedraw = TRUE);
    void SetParent(CUIXGridRow* pParent);
    CUIXGridRow* GetParent() const { return parent; }
    // Binds this row and its sub-rows to the grid.
    void SetOwnerGrid(CUIXGridCtrl* pGrid);
    CUIXGridCtrl* GetOwnerGrid() const { return grid; }
    int GetSubRowCount(BOOL bRecursive = FALSE) const;
    CUIXGridRow* GetSubRow(int nIndex) const;
    // Appends the sub-rows, or every descendant depth-first.
    void GetSubRows(CList<CUIXGridRow*, CUIXGridRow*>& lst, BOOL bRecursive = FALSE) const;
    BOOL IsSubRow(const CUIXGridRow* pRow) const;
    CUIXGridRow* FindSubRow(int nId) const;
    virtual int GetHierarchyLevel() const;
    void Expand(BOOL bExpand = TRUE);
    BOOL IsExpanded() const { return expanded; }
    virtual void OnExpand(BOOL /*bExpand*/) {}

    // ---- State ---------------------------------------------------------------------------------------
    BOOL IsParentExpanded() const;
    virtual BOOL IsVisible() const;
    BOOL IsFilteredOut() const;
    void Select(BOOL bSelect = TRUE) { selected = bSelect; }
    // The grid's current row, or selected.
    BOOL IsSelected() const;
    BOOL IsEnabled() const { return enabled; }
    void Enable(BOOL bEnable = TRUE) { enabled = bEnable; }
    BOOL IsEditAllowed() const { return editAllowed; }
    BOOL IsInPlaceEditing() const { return inEdit; }
    int GetRowId() const { return rowId; }
    int GetLinesNumber() const { return lineCount; }
    // In the grid's client coordinates, as of the grid's current scroll position.
    const CRect& GetRect() const;
    DWORD_PTR GetData() const { return data; }
    void SetData(DWORD_PTR dwData) { data = dwData; }
    virtual BOOL CanSelect() const { return TRUE; }
    virtual BOOL HasValueItems() const { return TRUE; }

    // ---- Texts ---------------------------------------------------------------------------------------
    // "Group" for a group row (the grid names its own group rows by their values); empty otherwise.
    virtual CString GetName();
    virtual void SetName(LPCTSTR /*lpszName*/) {}
    // The items' texts joined by the grid's list delimiter and a blank.
    virtual CString FormatItemsText();
    virtual CString GetTooltipText();
    virtual CString GetPreviewTooltipText() { return CString(); }
    virtual CString GetDescription() const { return CString(); }

    // ---- Editing and input ---------------------------------------------------------------------------
    // lpPoint NULL edits the grid's current item, else the item under the point.
    virtual BOOL OnEdit(LPPOINT lpPoint);
    virtual BOOL OnEndEdit();
    virtual void OnEditHook(UINT /*uiMsg*/, WPARAM /*wParam*/) {}
    virtual BOOL OnUpdateValue();
    virtual BOOL OnClickValue(UINT uiMsg, CPoint point);
    // Sends UIXM_GRID_ITEM_DBLCLICK to the grid's owner with the item under the point (or 0).
    virtual BOOL OnDblClick(CPoint point);
    virtual void OnClickName(CPoint /*point*/) {}
    virtual void OnRClickName(CPoint /*point*/) {}
    virtual BOOL OnClickItem(CPoint point, UINT uiMsg);
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    virtual BOOL OnKeyChar(UINT nChar);
    virtual BOOL OnKillFocus(CWnd* pWndNew);
    virtual BOOL OnEditKillFocus();
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    virtual void OnSetCurrent(CUIXGridRow* /*pOldRow*/) {}
    virtual void OnKillCurrent(CUIXGridRow* /*pNewRow*/) {}
    CWnd* GetInPlaceEditWnd() const;
    CWnd* GetInPlaceComboWnd() const;
    CWnd* GetInPlaceSpinWnd() const;

    // ---- Layout and hit testing ----------------------------------------------------------------------
    // Lays the row out with its top at y and moves y to its bottom (a hidden row leaves it); the row takes the
    // grid's next id.
    void Repos(int& y);
    // Repos for a row out of view: its rectangle and id now, its cells' rectangles when next needed (by the
    // grid's layout of this pass).
    void ReposLater(int& y);
    void Shift(int dx, int dy);
    // A vertical scroll moves at once only the rows in view; every other row catches up with it here, when its
    // rectangle or its cells' rectangles are next needed.
    void SyncPlacement() const;
    // The row when the point is inside it, with the column, item and area under the point.
    CUIXGridRow* HitTest(CPoint point, int& nColumn, CUIXGridItem*& pItem, int* pnArea = NULL);
    virtual CRect GetTooltipRect();
    void Redraw();
    void AdjustButtonRects();
    virtual void OnCalcRowRect(CRect& /*rectRow*/) {}
    virtual void OnAdjustItemRect(CRect& /*rectItem*/, CUIXGridItem* /*pItem*/) {}
    virtual void OnPosSizeChanged(CRect /*rectOld*/) {}

    // ---- Painting (the grid's row painter calls these with the row's parts) ----------------------------
    // A group row the grid made, or a row without cells: drawn as a caption band.
    BOOL IsCaptionLike() const;
    // The caption band of a caption-like row, else the preview band.
    virtual void OnDrawName(CDC* pDC, CRect rectName);
    virtual void OnDrawPreview(CDC* /*pDC*/, CRect /*rectPreview*/) {}
    virtual void OnDrawExpandButton(CDC* pDC, CRect rectButton);
    // The current row's marker, in the row header or before the cells.
    virtual void OnDrawRowMarker(CDC* pDC, CRect rectMarker);
    // The cells, each clipped to its own rectangle; merged cells are left to the grid.
    virtual void OnDrawItems(CDC* pDC, CRect rectClip);
    virtual void OnPrintName(CDC* pDC, CRect rectName);
    // The cells of the page's columns.
    virtual void OnPrintItems(CDC* pDC);

    // ---- Accessibility: child 0 the row, then the row-header button when the grid shows row headers, then
    // the cells (UIXGridRowAccessible.cpp) ----------------------------------------------------------------
    virtual CWnd* GetOwnerWnd() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

    // ---- Archive -------------------------------------------------------------------------------------
    virtual void Serialize(CArchive& ar) override;
    // Six 32-bit values: data, group, enabled, edit allowed, flags, line count.
    virtual BOOL ReadRow(CArchive& ar, BOOL bSkip);
    virtual void WriteRow(CArchive& ar);

    // ---- Sorted and grouped lists (the grid's rebuild of its shown list) -------------------------------
    // Before the first row that sorts after this one: rows equal on every key keep their arrival order.
    void InsertSorted(CList<CUIXGridRow*, CUIXGridRow*>& lst);
    // Under the group rows of its values (made on the way), sorted within the innermost group.
    void InsertGrouped(CList<CUIXGridRow*, CUIXGridRow*>& lst);
    // Makes the group rows pRow needs below the group found at posMatched (nMatchedLevel; none: -1), in front
    // of posInsert (moved in front of the headers of the following group; NULL appends); answers the place of
    // pRow's innermost group row.
    POSITION CreateGroupRows(CList<CUIXGridRow*, CUIXGridRow*>& lst, POSITION& posInsert, POSITION posMatched,
                             int nMatchedLevel, CUIXGridRow* pRow);
    // The expanded state of the previous build's group nLevelsUp above pRow; TRUE when there was none.
    BOOL GetPreviousGroupExpanded(CUIXGridRow* pRow, int nLevelsUp) const;

    // ---- Fields --------------------------------------------------------------------------------------
    // Indexed by column; owned.
    CArray<CUIXGridItem*, CUIXGridItem*> items;
    CUIXGridCtrl* grid;
    DWORD_PTR data;
    // In the grid's client coordinates as of the grid's vertical shift placedShiftY (SyncPlacement brings it up
    // to date); empty while not laid out or hidden.
    CRect rect;
    int placedShiftY;
    // Placed by ReposLater: the cells wait for the grid's deferred layout of that pass.
    BOOL cellsPending;
    // The grid's cellsLayoutVersion the cells were laid out for: another one lays them out again, with the row's
    // width, from the grid's deferred layout.
    int cellsVersion;
    BOOL inEdit;
    BOOL group;
    // Beside the placement: a sort and a layout of many rows read and write these with it, each row once, and
    // are quicker the fewer memory lines of a row they meet.
    int rowId;
    // The row's height in text lines.
    int lineCount;
    BOOL expanded;
    BOOL selected;
    // Editing may start from the keyboard and the mouse.
    BOOL enabled;
    // The in-place editor accepts changes.
    BOOL editAllowed;
    DWORD flags;
    // The caption did not fit at the last drawing.
    BOOL captionTruncated;
    CUIXGridRow* parent;
    CList<CUIXGridRow*, CUIXGridRow*> subRows;
    // The destructor deletes the sub-rows; off, as the grid deletes every row it holds.
    BOOL ownsSubRows;
    // Direct sub-rows of more than one text line.
    int multiLineSubRows;
    // Keys the open editor does not use go to the grid's editing shortcuts; off: to the row's OnKeyChar.
    BOOL gridShortcuts;

protected:
    void ResetFields(DWORD_PTR dwData);
    // The item whose rectangle holds the point, in column order.
    CUIXGridItem* FindItemAt(CPoint point) const;
    // The grid's current item when it belongs to this row.
    CUIXGridItem* GetCurrentItemOfRow() const;
    // The sorted-but-not-grouped grid shows no hierarchy.
    BOOL IsFlatGrid() const;
    int GetHierarchyIndent() const;
    void LayOutItems(const UIX_GRID_ROW_LAYOUT& layout, const CRect& rectRow, int nHeight, int nHierarchyIndent);
    // The rectangle of a visible row at y, from the pass's layout.
    CRect CalcPlacedRect(const UIX_GRID_ROW_LAYOUT& layout, int y, int& nHeight);
    // Moves the row's and its cells' rectangles, as they are.
    void MoveBy(int dx, int dy);
    // Fills the band of a selected caption; the caption's text colour.
    COLORREF FillSelectedCaption(CDC* pDC, CRect rectBand);
    // A row with cells draws its preview band (when the grid shows previews) where a caption would go; FALSE
    // for a caption-like row.
    BOOL DrawPreviewBand(CDC* pDC, CRect rectName);
    // The printed caption: 3 screen pixels in from both sides, clipped to the page's rows, vertically centred.
    void PrintCaption(CDC* pDC, CRect rectName);
    // Accessibility: the grid has a window; the row-header child exists; the item of a child id (null for
    // the row itself, the row header or an id out of range).
    BOOL HasAccGrid() const;
    BOOL HasAccRowHeader() const;
    CUIXGridItem* GetAccItem(const VARIANT& varChild) const;
    // Whether the child id names the row itself, its row-header button, or an item.
    enum AccChild { accSelf, accRowHeader, accItem, accNone };
    AccChild ClassifyAccChild(const VARIANT& varChild) const;
    HRESULT AnswerAccText(const VARIANT& varChild, BSTR* pszOut, int nKind);
};
