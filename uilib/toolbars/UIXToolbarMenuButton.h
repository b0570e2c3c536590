// A toolbar or menu button that opens a popup menu, and the item of a popup menu. This first cut knows
// whether its popup is open and draws and measures itself as a menu item (a drop-down list draws its items
// itself).
//   CUIXToolbarMenuButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXPopupMenu;

class CUIXToolbarMenuButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXToolbarMenuButton)
public:
    CUIXToolbarMenuButton();
    // A menu item: its command ((UINT)-1 for a submenu), the submenu, its image and its text.
    CUIXToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserImage = FALSE);

    virtual BOOL IsDroppedDown() const override { return PopupMenu != NULL; }
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;

    // The open popup, NULL while closed.
    CUIXPopupMenu* PopupMenu;
    // The submenu the item opens, NULL for a command.
    HMENU SubMenu;
    // The item data of the menu item the button was made from.
    DWORD_PTR ItemData;

private:
    // The item lies in a popup menu's bar (not on a toolbar).
    BOOL IsMenuItem() const;
};
