// An item of a toolbar's quick-customize menu.
//   - It stands for one button of the customized toolbar (by index in the toolbar, or in the toolbar's original
//     buttons for one it no longer holds) and carries a check mark while that button is visible; clicking it
//     shows or hides the button, or puts an absent original back, and the menu stays open.
//   - Index 17016 marks the item that asks the toolbar to reset itself; it is disabled on a user-defined toolbar.
//   - The toolbar chevron's one-row/two-rows item (command -20) is one too: choosing it moves the bar and its
//     sibling to one row or to two, and the menu closes.
// The popup menu copies items through the run-time class, so builders make them on the stack.
//   CUIXCustomizeMenuButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXToolBar;

class CUIXCustomizeMenuButton : public CUIXToolbarMenuButton
{
    DECLARE_DYNCREATE(CUIXCustomizeMenuButton)
public:
    // The button index of the reset item.
    static const int ResetIndex = 17016;

    CUIXCustomizeMenuButton();
    CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserImage = FALSE);
    virtual ~CUIXCustomizeMenuButton();

    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    // The item stands for a toolbar button, not for its command: only the item's own flag greys it, whatever
    // the command's update says.
    virtual void SetStyle(UINT nStyle) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // TRUE when the item acted itself and the menu stays open (a button shown, hidden or put back, or a
    // separator or disabled item ignored); FALSE for the row switch and the reset item, after which the menu closes.
    virtual BOOL OnClickMenuItem() override;
    // The check mark in its column, with the checked face and frame unless the look hides them.
    virtual void DrawItemCheck(CDC* pDC, const CRect& rectCheck, BOOL bHighlight);

    // The toolbar button the item stands for, whether the toolbar holds it now, and whether putting it back also
    // brings a separator. The check mark follows the button's visibility on the target toolbar.
    void SetCommand(int iButtonIndex, BOOL bExists, BOOL bAddSeparator);
    // Redraws the target toolbar's parent and the toolbar's customize button after the toolbar changed.
    void RefreshToolBar();

    int buttonIndex;
    BOOL checked;
    BOOL separator;
    BOOL exists;
    BOOL addSeparator;
    BOOL enabled;
    // The item is the one-row/two-rows toggle of the chevron's menu.
    BOOL IsSiblingRowToggle;

    // The toolbar the items act on: the one whose chevron opened the menu, or whose buttons the quick-customize
    // pane lists; set by the code that builds the menu.
    static CUIXToolBar* TargetToolbar;

private:
    BOOL IsResetItem() const { return buttonIndex == ResetIndex; }
    // The toolbar takes the original button back at the item's index; FALSE when there is none to take.
    BOOL InsertAbsentButton();
    void ToggleExistingButton();
    // Lays the toolbar out again and redraws it and the menu.
    void AfterToolbarChange();
};
