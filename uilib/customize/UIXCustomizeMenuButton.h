// An item of the customization menus.
//   - In a toolbar's quick-customize menu it stands for one button of the target toolbar (by index in the
//     toolbar, or in the toolbar's original buttons for one it no longer holds) and carries a check mark while
//     that button is visible; index 17016 marks the item that resets the toolbar.
//   - The toolbar chevron's one-row/two-rows item (command -20) is one too: the chevron sets the class-wide target
//     toolbar and marks the item as the toggle; choosing it moves the bar and its sibling to one row or to two.
// The popup menu copies items through the run-time class.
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
    // The toggle item puts the target toolbar and its sibling into one row, or into two; TRUE then.
    virtual BOOL OnClickMenuItem() override;

    // The toolbar button the item stands for, whether the toolbar holds it now, and whether putting it back also
    // brings a separator. The check mark follows the button's visibility on the target toolbar.
    void SetCommand(int iButtonIndex, BOOL bExists, BOOL bAddSeparator);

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
};
