// A toolbar button that hosts a combo box window. The button keeps its own copy of the list (texts and item
// data), the selection and the text, so that the list lives on without a window (in the customize dialog's
// list, on the clipboard, in an archive) and is pushed into each new combo window when the button gets a
// parent toolbar. With the flat look (the default) the combo window stays hidden: the button paints the combo
// through the visual manager, a drop-down combo's text is an edit window of its own (CUIXComboEdit) and a click
// drops the hidden combo's list. Every button of one command follows the others' selection and text.
// Controls that draw a combo-like drop button pass a default-constructed one, which makes no window.
//   CUIXToolbarComboBoxButton
//
// Sources: list, archive and copy (UIXToolbarComboBoxButton.cpp), windows, drawing and notifications
// (UIXToolbarComboBoxButtonWnd.cpp).
#pragma once
#include "UIXToolbarButton.h"

#include <afxcoll.h>
#include <afxtempl.h>

#include <string>
#include <unordered_map>

class CUIXComboBox;
class CUIXComboEdit;

class CUIXToolbarComboBoxButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXToolbarComboBoxButton)
public:
    CUIXToolbarComboBoxButton();
    // The style gains WS_CHILD, WS_VISIBLE and WS_VSCROLL; a width of 0 stands for 150 pixels.
    CUIXToolbarComboBoxButton(UINT uiId, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST, int iWidth = 0);
    virtual ~CUIXToolbarComboBoxButton();

    // Archive form after the base fields: Width, ComboStyle, SelIndex, EditText, DropDownHeight, MenuResId (data
    // version 0x60410 and later), Items, ItemsData, then Prompt and PromptColor where the workspace's data is
    // new enough for them; storing and loading take the same conditions.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    // The windows are made again under a new parent, filled from the button's list.
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    virtual BOOL ExportToMenuButton(CUIXToolbarMenuButton& menuButton) const override;
    virtual void OnMove() override;
    virtual void OnSize(int iSize) override;
    virtual HWND GetHwnd() override;
    virtual BOOL CanBeStretched() const override { return TRUE; }
    // TRUE lets the toolbar pass the command on to its target.
    virtual BOOL NotifyCommand(int iNotifyCode) override;
    virtual void OnAddToCustomizeList() override;
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
    virtual void OnCancelMode() override;
    virtual void OnGlobalFontsChanged() override;
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    virtual void OnShow(BOOL bShow) override;
    virtual void SetStyle(UINT nStyle) override;
    virtual void EnableWindow(BOOL bEnable = TRUE) override;
    virtual BOOL IsWindowVisible() override;
    virtual BOOL IsOwnerOf(HWND hWnd) override;
    virtual BOOL HasFocus() const override;
    virtual BOOL OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip,
                                 CString& str) override;
    virtual BOOL HasOwnTextColor() const override { return TRUE; }
    virtual BOOL FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data) override;
    virtual void SetOnGlass(BOOL bOnGlass) override;

    // Appends the text unless an entry equal to it ignoring case exists; the count less 1 either way.
    virtual int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    // Inserts the text before the first entry Compare puts after it; the insertion index, or the count less 1
    // when the text was present already or appended.
    virtual int AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    virtual CUIXComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);
    virtual CUIXComboEdit* CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle);
    virtual CEdit* GetEditCtrl() { return (CEdit*)Edit; }
    // Called right after ItemsData was filled again and right before it is emptied to be filled again; a
    // kind whose item data own objects releases them here.
    virtual void AfterItemDataFilled() {}
    virtual void BeforeItemDataCleared() {}
    // Ordinal, case-sensitive.
    virtual int Compare(LPCTSTR lpszItem1, LPCTSTR lpszItem2);
    virtual CString GetPrompt() const { return Prompt; }

    // The first entry equal to the text ignoring case, -1 when none.
    int FindItem(LPCTSTR lpszText) const;
    int GetCount() const { return (int)Items.GetCount(); }
    // -1: the current selection. NULL when there is none or the index is out of range.
    LPCTSTR GetItem(int iIndex = -1) const;
    DWORD_PTR GetItemData(int iIndex = -1) const;
    // FALSE for an index not below the count; any index below -1 stands for no selection.
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
    // The edit follows the mouse and the focus: the button is drawn as highlighted meanwhile.
    void SetHotEdit(BOOL bHot = TRUE);
    CUIXComboBox* GetComboBox() const { return Combo; }

    DWORD ComboStyle;
    CUIXComboBox* Combo;
    CUIXComboEdit* Edit;
    CStringList Items;
    CList<DWORD_PTR, DWORD_PTR> ItemsData;
    int Width;
    int SelIndex;
    // The last size was calculated for a horizontal bar: the windows are on screen only then.
    BOOL SizeHorz;
    CString EditText;
    // In the parent toolbar's client coordinates.
    RECT ComboRect;
    RECT DropButtonRect;
    // The combo window's height, its dropped list included.
    int DropDownHeight;
    BOOL IsHot;
    // The menu whose first submenu the edit shows on a right click (0 none).
    UINT MenuResId;
    // Read by the look's drop-button drawing: a ribbon drop button, in the renderer's alternate state.
    BOOL RibbonLook;
    BOOL RibbonAltState;
    // Drawn as the drop button of a combo-box control (set by the combo box's temporary button).
    BOOL ControlLook;
    // The look draws the drop button without its separator line (or, idle, its frame).
    BOOL DropSeparatorHidden;
    // Grey hint shown while the text is empty, and its colour (-1: the look's prompt colour).
    CString Prompt;
    COLORREF PromptColor;

    // The combo window stays hidden and the button paints it.
    static BOOL FlatMode;
    // The combo is centred in its toolbar's row.
    static BOOL CenterVert;

protected:
    // Places the combo and the edit over the button's rectangle.
    void AdjustRect();
    // The button's lists refilled from the combo window, and the window from the lists.
    void RebuildListsFromWindow();
    void FillWindowFromLists();
    // The combo's list box, NULL when it has none.
    HWND GetListHwnd() const;
    void DestroyWindows();
    BOOL IsDisabledFor(BOOL bCustomizeMode) const;
    void InvalidateCombo();

private:
    void SetComboDefaults();
    void CopyLists(const CUIXToolbarComboBoxButton& src);
    // Adds the text to the window as AddItem and AddSortedItem do (iInsertAt -1: CB_ADDSTRING).
    void AddToWindow(LPCTSTR lpszItem, DWORD_PTR dwData, int iInsertAt);
    void DrawFlatCombo(CDC* pDC, BOOL bDisabled, BOOL bHighlight);
    static std::wstring FoldCase(LPCTSTR lpszText);
    // Counts of the lower-case texts of Items, so that a text not in the list is told at once; rebuilt when
    // the list's length differs from what it counted.
    void NoteItemAdded(std::wstring&& folded);
    int FindFolded(const std::wstring& folded, LPCTSTR lpszText) const;
    std::unordered_map<std::wstring, int> m_foldedItems;
    INT_PTR m_nFoldedCount = -1;
};
