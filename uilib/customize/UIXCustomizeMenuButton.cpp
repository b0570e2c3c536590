// The customization menus' item.
#include "UIXCustomizeMenuButton.h"

#include "UIXToolBar.h"

IMPLEMENT_DYNCREATE(CUIXCustomizeMenuButton, CUIXToolbarMenuButton)

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton()
    : buttonIndex(-1), checked(FALSE), separator(FALSE), exists(FALSE), addSeparator(FALSE), enabled(TRUE),
      IsSiblingRowToggle(FALSE)
{
}

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                                 BOOL bUserImage)
    : CUIXToolbarMenuButton(uiID, hMenu, iImage, lpszText, bUserImage), buttonIndex(-1), checked(FALSE),
      separator(FALSE), exists(FALSE), addSeparator(FALSE), enabled(TRUE), IsSiblingRowToggle(FALSE)
{
}

CUIXCustomizeMenuButton::~CUIXCustomizeMenuButton()
{
}

void CUIXCustomizeMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    const CUIXCustomizeMenuButton* pSrc =
        DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, const_cast<CUIXToolbarButton*>(&src));
    if (pSrc == NULL)
        return;
    buttonIndex = pSrc->buttonIndex;
    checked = pSrc->checked;
    separator = pSrc->separator;
    exists = pSrc->exists;
    addSeparator = pSrc->addSeparator;
    enabled = pSrc->enabled;
    IsSiblingRowToggle = pSrc->IsSiblingRowToggle;
}

BOOL CUIXCustomizeMenuButton::OnClickMenuItem()
{
    if (!IsSiblingRowToggle || TargetToolbar == NULL)
        return FALSE;
    if (TargetToolbar->IsOneRowWithSibling())
        TargetToolbar->SetTwoRowsWithSibling();
    else
        TargetToolbar->SetOneRowWithSibling();
    return TRUE;
}

void CUIXCustomizeMenuButton::SetCommand(int iButtonIndex, BOOL bExists, BOOL bAddSeparator)
{
    buttonIndex = iButtonIndex;
    exists = bExists;
    addSeparator = bAddSeparator;
    checked = FALSE;
    if (iButtonIndex == ResetIndex || separator || !bExists || TargetToolbar == NULL)
        return;
    if (CUIXToolbarButton* pButton = TargetToolbar->GetButton(iButtonIndex))
        checked = pButton->Visible;
}
