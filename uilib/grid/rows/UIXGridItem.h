// One cell of the grid: a typed value (a VARIANT) and the text the grid shows for it, the text parsed back into
// the value's type, the cell's edit attributes (value list, edit mask, template, valid characters, spin range),
// its own colours and image, and its archive form.
//   CUIXGridItem
//
// The value's type decides formatting, parsing, editing and sorting, and SetValue never changes it: an item
// changes its type only through ChangeValueType.
#pragma once
#include "UIXBaseAccessibleObject.h"
#include "UIXGridRange.h"

#include <afxwin.h>
#include <comdef.h>

class CUIXGridRow;
class CUIXGridCtrl;
class CUIXEdit;
class CUIXSpinButtonCtrl;
class GridMergedCells;

// Item flags.
enum
{
    GridItemFlag_List = 0x0001,        // a value list: a drop-down button, and the editor gets a combo box
    GridItemFlag_Button = 0x0002,      // a browse button
    GridItemFlag_Spin = 0x0004,        // a spin control beside the editor
    GridItemFlag_AlignTop = 0x0010,
    GridItemFlag_AlignMiddle = 0x0020, // the default; an alignment of 0 counts as middle
    GridItemFlag_AlignBottom = 0x0040,
    GridItemFlag_AlignMask = 0x0070,
    GridItemFlag_MultiLine = 0x0200,
    GridItemFlag_WordWrap = 0x0400     // with GridItemFlag_MultiLine
};

class CUIXGridItem : public CUIXBaseAccessibleObject
{
    DECLARE_SERIAL(CUIXGridItem)
public:
    // The hit-test area of a cell's value (the grid's hit-test codes).
    static constexpr int kHitValue = 2;
    static constexpr int kDefaultListWidth = 50;
    static constexpr int kDefaultListHeight = 400;

    // The format texts of the display text, shared by every item; the application may replace them.
    static CString FormatShort;      // VT_I2
    static CString FormatLong;       // VT_I4, VT_INT
    static CString FormatUShort;     // VT_UI1, VT_UI2
    static CString FormatULong;      // VT_UI4, VT_UINT
    static CString FormatFloat;      // VT_R4
    static CString FormatDouble;     // VT_R8
    static CString ScanFormatFloat;  // reading VT_R4
    static CString ScanFormatDouble; // reading VT_R8

    // An empty value.
    CUIXGridItem();
    // A copy of the value (a failing copy raises _com_error); a VT_BOOL value may not be edited in place.
    CUIXGridItem(const _variant_t& varValue, DWORD dwData = 0, LPCTSTR lpszEditMask = NULL,
                 LPCTSTR lpszEditTemplate = NULL, LPCTSTR lpszValidChars = NULL);
    virtual ~CUIXGridItem();

    // ---- Set-up --------------------------------------------------------------------------------------
    // Every member but the value, the data and the edit texts back to its initial state.
    virtual void Init();
    // Middle alignment, and a value list for a VT_BOOL value.
    virtual void SetFlags();
    // Asked by the grid for every item it creates; FALSE makes the grid drop it.
    virtual BOOL OnCreateItem(int nRow, int nColumn);
    // A row of several text lines makes its items multi-line, word-wrapped and top-aligned.
    void SetOwnerRow(CUIXGridRow* pRow);
    CUIXGridRow* GetOwnerRow() const { return ownerRow; }
    CUIXGridCtrl* GetOwnerList() const;
    int GetColumnId() const { return column; }

    // ---- Value and text ------------------------------------------------------------------------------
    const _variant_t& GetValue() const { return value; }
    // Ignored for a value of another type once the item has one; an open editor closes and opens again.
    void SetValue(const _variant_t& varValue, BOOL bRedraw = TRUE);
    void EmptyValue(BOOL bRedraw = TRUE);
    // The value converted to the given value's type; FALSE when the conversion fails.
    virtual BOOL ChangeValueType(const _variant_t& varValue);
    // The text the grid shows for the value (a merged cell shows its area's main item).
    virtual CString FormatValue();
    // The cached FormatValue, rebuilt when the value changed.
    const CString& GetDisplayText();
    // The text stored in the value's own type; FALSE refuses it and leaves the value.
    virtual BOOL ParseValue(const CString& strText);
    virtual BOOL CanUpdateValue();
    // Commits the in-place editor's text; FALSE when the text was refused.
    virtual BOOL OnUpdateValue();
    // Tells the row (and through it the grid's owner) that the value changed.
    virtual void NotifyValueChanged();
    virtual BOOL Reset(BOOL bRedraw = TRUE);

    // ---- State ---------------------------------------------------------------------------------------
    void Redraw();
    void Select(BOOL bSelected);
    // Its own flag (Select), or a cell of the grid's selected ranges.
    BOOL IsSelected() const;
    // The item when the point lies in its cell (the right edge counts), with kHitValue in pnArea; else null.
    CUIXGridItem* HitTest(CPoint point, int* pnArea = NULL);
    // The header alignment of the item's column (HDF_LEFT, HDF_RIGHT, HDF_CENTER); 0 without a column.
    virtual int GetColumnAlign();
    BOOL WrapsText() const;
    BOOL IsEnabled() const { return enabled; }
    void Enable(BOOL bEnable = TRUE) { enabled = bEnable; }
    BOOL IsAllowEdit() const { return allowEdit; }
    void AllowEdit(BOOL bAllow = TRUE) { allowEdit = bAllow; }
    BOOL IsReadOnly() const { return readOnly; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { readOnly = bReadOnly; }
    BOOL IsInPlaceEditing() const { return inPlaceEditing; }
    DWORD GetData() const { return itemData; }
    void SetData(DWORD dwData) { itemData = dwData; }
    virtual CRect GetRect();
    // Called by the row's layout with the rectangle the cell had before.
    virtual void OnPosSizeChanged(CRect /*rectOld*/) {}

    // ---- Merged cells --------------------------------------------------------------------------------
    // Lets go of the current record and holds the new one (or none).
    virtual void SetMergedCells(GridMergedCells* pMerged);
    virtual GridMergedCells* GetMergedCells() { return mergedCells; }
    virtual BOOL GetMergedRange(CUIXGridRange& range);
    // The item at the area's top-left cell; null when not merged or not found.
    virtual CUIXGridItem* GetMergedMainItem();
    // The area's rectangle in the grid, as the last paint pass found it; all zero when not merged.
    virtual CRect GetMergedRect();
    // Called for every painted cell: records the cell for its area, and forgets the area's rectangle when the
    // cell that started it was not met by this pass.
    virtual void UpdateMergedRect();

    // ---- Painting (the row calls these for each cell in view, or with printer-scaled rectangles) --------
    // Which sides of the cell carry grid lines.
    struct Borders
    {
        BOOL top;
        BOOL bottom;
        BOOL left;
        BOOL right;
    };
    // The whole cell: background, colour scale, data bar, icons and text; sets the text-truncated flag.
    virtual void OnDrawValue(CDC* pDC, CRect rect);
    // The background; the text colour to use, -1 to keep the DC's.
    virtual COLORREF OnFillBackground(CDC* pDC, CRect rect);
    virtual void OnDrawColorScale(CDC* pDC, CRect rect);
    virtual void OnDrawDataBar(CDC* pDC, CRect rect);
    // The state icon and the image; the rectangle loses what they took.
    virtual void OnDrawIcons(CDC* pDC, CRect& rect);
    virtual void OnDrawStateIcon(CDC* pDC, CRect& rect);
    // The drop-down or browse button.
    virtual void OnDrawButton(CDC* pDC, CRect rect);
    // The cell's grid lines: the bottom and right sides in the base.
    virtual void OnDrawBorders(CDC* pDC, CRect rect);
    virtual void OnPrintValue(CDC* pDC, CRect rect);
    virtual void OnPrintBorders(CDC* pDC, CRect rect);
    virtual Borders GetBorders();
    // 1 on each side that carries a line.
    virtual void GetBorderInsets(CRect& rect);

    // ---- Accessibility: the cell and one child, itself ------------------------------------------------
    virtual CWnd* GetOwnerWnd() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;

    // ---- Editing and input (the grid drives them through the row) -------------------------------------
    // Opens the in-place editors (edit, value-list combo box, spin control); FALSE when the item may not be
    // edited.
    virtual BOOL OnEdit(LPPOINT lpPoint);
    // The editor window on the rectangle; bSetText comes back TRUE when the caller is to put the value's text
    // in it. Null when the grid refuses an empty item or the window cannot be made.
    virtual CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& bSetText);
    // The plain editor object, not yet a window.
    virtual CUIXEdit* CreateEdit();
    // The hidden drop-down list box of the value list: at least listMinWidth wide, listHeight high.
    virtual CComboBox* CreateComboBox(CWnd* pWndParent, CRect rect);
    virtual CUIXSpinButtonCtrl* CreateSpinControl(CRect rectSpin);
    virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin);
    // The grid window's font for the edit (or the combo box).
    virtual void SetEditFont();
    virtual void SetComboFont();
    // Closes the editors and reports the end.
    virtual BOOL OnEndEdit();
    virtual void DestroyInPlaceEdit();
    virtual void NotifyBeginEdit();
    virtual void NotifyEndEdit();
    virtual BOOL HasButton() const;
    virtual void AdjustButtonRect();
    // The button action under the wait cursor, reporting a change of the text.
    virtual void DoClickButton(CPoint point);
    // Drops the value list.
    virtual void OnClickButton(CPoint point);
    virtual BOOL OnClickValue(UINT uiMsg, CPoint point);
    // Steps the edit to the next entry of the value list.
    virtual BOOL OnDblClick(CPoint point);
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    // The I-beam over an editable text cell; FALSE leaves the cursor to the grid.
    virtual BOOL OnSetCursor() const;
    // A character typed right after the grid opened the editor for it.
    virtual BOOL OnKeyChar(UINT nChar);
    // A click on the cell while the row is not edited; FALSE: not handled.
    virtual BOOL OnClickItem(CPoint point, UINT uiMsg);
    // Whether the grid may end editing when the focus goes to pWndNew, or leaves the editor.
    virtual BOOL OnKillFocus(CWnd* pWndNew);
    virtual BOOL OnEditKillFocus();
    // The brush for the in-place editor, or null for the default colours.
    virtual HBRUSH OnCtlColor(CDC* pDC);
    virtual CString GetTooltipText();
    // Called for every item by CUIXGridCtrl::NotifyAllItems.
    virtual void OnGridNotify() {}
    CWnd* GetInPlaceWnd() const { return inPlaceEdit; }
    CWnd* GetInPlaceComboWnd() const { return inPlaceCombo; }
    CWnd* GetInPlaceSpinWnd() const;

    // ---- Archive -------------------------------------------------------------------------------------
    virtual void Serialize(CArchive& ar) override;
    // Reads every field; only without bSkip are they stored into the item.
    virtual BOOL ReadValue(CArchive& ar, BOOL bSkip);
    virtual void WriteValue(CArchive& ar);

    // ---- Fields --------------------------------------------------------------------------------------
    _variant_t value;
    // FormatValue's text as last built, valid unless textStale.
    CString displayText;
    BOOL textStale;
    CUIXGridRow* ownerRow;
    // The application's own value; 32 bits, as the archive keeps it.
    DWORD itemData;
    CString editMask;
    CString editTemplate;
    CString validChars;
    CStringList valueList;
    // The drop-down list: its smallest width from the cell's left edge, and its height.
    int listMinWidth;
    int listHeight;
    BOOL inPlaceEditing;
    CWnd* inPlaceEdit;
    CWnd* inPlaceCombo;
    CUIXSpinButtonCtrl* inPlaceSpin;
    // In grid client coordinates, set by the row's layout.
    CRect cellRect;
    CRect buttonRect;
    BOOL buttonDown;
    BOOL selected;
    BOOL enabled;
    BOOL allowEdit;
    BOOL readOnly;
    DWORD flags;
    BOOL textTruncated;
    // 0 and 0: no range is sent to the spin control.
    int spinMin;
    int spinMax;
    int column;
    // -1: the grid's colours.
    COLORREF backgroundColor;
    COLORREF textColor;
    int image;
    GridMergedCells* mergedCells;
    // 0..100 draws a data bar, a colour-scale background, a state icon; -1 none.
    int dataBarPercent;
    int colorScalePercent;
    int stateIconPercent;
    // The editor appended the grid's two boolean texts to the value list; closing it takes them away again.
    BOOL boolTextsAdded;

protected:
    // Brings cellRect and buttonRect up to the grid's scrolling (see CUIXGridRow::SyncPlacement).
    void SyncPlacement() const;
    friend class CUIXGridRow;

    // The text in the value's type for FormatValue; empty for types without a text.
    CString FormatVariant(const VARIANT& var);
    // The boolean texts of the grid, or the defaults without one.
    CString GetBoolText(BOOL bTrue) const;
    // Replaces the value (a failing copy raises _com_error).
    void StoreValue(const VARIANT& var);
    // The text to draw (the merged area's main item's) and its DrawText format.
    UINT GetTextFormat(CString& strText);
    // The grid's current cell (or of its merged area) in an editable grid.
    BOOL IsCurrentIn(CUIXGridCtrl* pGrid) const;
    // Shown selected: its row's in single whole-row selection, else its own flag.
    BOOL IsShownSelected(CUIXGridCtrl* pGrid) const;
    // The colour of the colour-scale percentage.
    COLORREF GetColorScaleColor() const;
    void FillOwnAccData();
    HRESULT AnswerText(const VARIANT& varChild, BOOL bName, BSTR* pszOut);
    // The value's type is shown and typed as text (numbers and strings).
    BOOL IsTextLike() const;
    // Makes the entry of the value list the edit's text and commits it.
    void TakeListEntry(const CString& strEntry);
};
