// An item of a toolbar's quick-customize menu: it stands for one button of the customized toolbar (by index in
// the toolbar, or in the toolbar's original buttons for one it no longer holds) and carries a check mark while
// that button is visible; index 17016 marks the item that resets the toolbar. This first cut holds the item's
// state as the menu builders set it; the popup menu copies items through the run-time class.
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
    CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserImage);
    virtual ~CUIXCustomizeMenuButton();

    virtual void CopyFrom(const CUIXToolbarButton& src) override;

    // The toolbar button the item stands for, whether the toolbar holds it now, and whether putting it back also
    // brings a separator. The check mark follows the button's visibility on the customized toolbar.
    void SetCommand(int iButtonIndex, BOOL bExists, BOOL bAddSeparator);

    int buttonIndex;
    BOOL checked;
    BOOL separator;
    BOOL exists;
    BOOL addSeparator;
    BOOL enabled;
    BOOL rowSwitch;

    // The toolbar whose buttons the items stand for; set by the code that builds the menu.
    static CUIXToolBar* customizedToolbar;
};
