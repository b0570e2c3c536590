// afxtoolbarmenubutton.h - a toolbar item that opens a popup menu (the items of a menu bar).
//   CMFCToolBarMenuButton
#pragma once

#include "afxtoolbarbutton.h"

class CMFCToolBarMenuButton : public CMFCToolBarButton
{
    DECLARE_DYNCREATE(CMFCToolBarMenuButton)
public:
    CMFCToolBarMenuButton();
    // hMenu is the popup the button opens; it stays owned by whoever made it.
    CMFCToolBarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserButton = FALSE);
    virtual ~CMFCToolBarMenuButton();

    virtual void CopyFrom(const CMFCToolBarButton& src) override;

    HMENU GetSubMenu() const { return m_hSubMenu; }
    // The button's mnemonic (the letter after '&' in its text), upper-cased; 0 when it has none.
    TCHAR GetMnemonic() const;

protected:
    HMENU m_hSubMenu;
};
