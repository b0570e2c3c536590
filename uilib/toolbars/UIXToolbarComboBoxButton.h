// A toolbar button that holds a combo box. This first cut keeps the combo's list, selection, text, width, style
// and prompt with their archive form, is told apart by run-time class and carries the look flag the visual
// manager's combo drawing reads: controls that draw a combo-like drop button pass a temporary one. The combo
// window itself is not made yet; the button lays out at its width.
//   CUIXToolbarComboBoxButton
#pragma once
#include "UIXToolbarButton.h"

#include <afxcoll.h>

class CUIXToolbarComboBoxButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXToolbarComboBoxButton)
public:
    CUIXToolbarComboBoxButton();
    // The style gains WS_CHILD, WS_VISIBLE and WS_VSCROLL; a width of 0 stands for 150 pixels.
    CUIXToolbarComboBoxButton(UINT uiId, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST, int iWidth = 0);

    // Archive form after the base fields: Width, ComboStyle, SelIndex, EditText, DropDownHeight, MenuResId (for
    // data version 0x60410 and later), Items, ItemsData, Prompt, PromptColor.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    virtual BOOL CanBeStretched() const override { return TRUE; }
    // The combo window of the button, created in the parent; NULL when it cannot be made.
    virtual CComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);

    // Appends an item with its data; its index.
    int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    int GetCount() const { return (int)Items.GetCount(); }
    LPCTSTR GetItem(int iIndex) const;
    DWORD_PTR GetItemData(int iIndex) const;
    // Selects the item (its text becomes the edit text); FALSE for an index out of range.
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);

    DWORD ComboStyle;
    CStringList Items;
    CList<DWORD_PTR, DWORD_PTR> ItemsData;
    int Width;
    int SelIndex;
    CString EditText;
    int DropDownHeight;
    UINT MenuResId;
    // Drawn as the drop button of a combo-box control (set by the combo box's temporary button).
    BOOL ControlLook;
    // Grey hint shown while the text is empty, and its colour (-1: the look's prompt colour).
    CString Prompt;
    COLORREF PromptColor;

private:
    void SetComboDefaults();
};
