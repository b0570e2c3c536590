#include "UIXCustomizeMenuButton.h"

#include "UIXToolBar.h"

IMPLEMENT_DYNCREATE(CUIXCustomizeMenuButton, CUIXToolbarMenuButton)

CUIXToolBar* CUIXCustomizeMenuButton::customizedToolbar = NULL;

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton()
    : buttonIndex(-1), checked(FALSE), separator(FALSE), exists(FALSE), addSeparator(FALSE), enabled(TRUE),
      rowSwitch(FALSE)
{
}

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                                 BOOL bUserImage)
    : CUIXToolbarMenuButton(uiID, hMenu, iImage, lpszText, bUserImage), buttonIndex(-1), checked(FALSE),
      separator(FALSE), exists(FALSE), addSeparator(FALSE), enabled(TRUE), rowSwitch(FALSE)
{
}

CUIXCustomizeMenuButton::~CUIXCustomizeMenuButton()
{
}

void CUIXCustomizeMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    const CUIXCustomizeMenuButton* pSrc = DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, &src);
    if (pSrc == NULL)
        return;
    buttonIndex = pSrc->buttonIndex;
    checked = pSrc->checked;
    separator = pSrc->separator;
    exists = pSrc->exists;
    addSeparator = pSrc->addSeparator;
    enabled = pSrc->enabled;
    rowSwitch = pSrc->rowSwitch;
}

void CUIXCustomizeMenuButton::SetCommand(int iButtonIndex, BOOL bExists, BOOL bAddSeparator)
{
    buttonIndex = iButtonIndex;
    exists = bExists;
    addSeparator = bAddSeparator;
    checked = FALSE;
    if (iButtonIndex == ResetIndex || separator || !bExists || customizedToolbar == NULL)
        return;
    if (CUIXToolbarButton* pButton = customizedToolbar->GetButton(iButtonIndex))
        checked = pButton->Visible;
}
