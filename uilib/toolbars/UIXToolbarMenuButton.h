// A toolbar or menu button that opens a popup menu. This first cut knows whether its popup is open.
//   CUIXToolbarMenuButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXPopupMenu;

class CUIXToolbarMenuButton : public CUIXToolbarButton
{
    DECLARE_DYNCREATE(CUIXToolbarMenuButton)
public:
    CUIXToolbarMenuButton() : PopupMenu(NULL) {}

    virtual BOOL IsDroppedDown() const override { return PopupMenu != NULL; }

    // The open popup, NULL while closed.
    CUIXPopupMenu* PopupMenu;
};
