// A menu item of the customization menus. The toolbar chevron's one-row/two-rows item (command -20) is one:
// the chevron sets the class-wide target toolbar and marks the item as the toggle; choosing it moves the bar and
// its sibling to one row or to two.
//   CUIXCustomizeMenuButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXToolBar;

class CUIXCustomizeMenuButton : public CUIXToolbarMenuButton
{
    DECLARE_DYNCREATE(CUIXCustomizeMenuButton)
public:
    CUIXCustomizeMenuButton();
    CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserImage = FALSE);

    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    // The toggle item puts the target toolbar and its sibling into one row, or into two; TRUE then.
    virtual BOOL OnClickMenuItem() override;

    // The item is the one-row/two-rows toggle of the chevron's menu.
    BOOL IsSiblingRowToggle;

    // The toolbar whose chevron opened the menu.
    static CUIXToolBar* TargetToolbar;
};
