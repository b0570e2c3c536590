// The customization menus' item.
#include "UIXCustomizeMenuButton.h"

#include "UIXToolBar.h"

IMPLEMENT_DYNCREATE(CUIXCustomizeMenuButton, CUIXToolbarMenuButton)

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton() : IsSiblingRowToggle(FALSE)
{
}

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                                 BOOL bUserImage)
    : CUIXToolbarMenuButton(uiID, hMenu, iImage, lpszText, bUserImage), IsSiblingRowToggle(FALSE)
{
}

void CUIXCustomizeMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    if (const CUIXCustomizeMenuButton* pSrc =
            DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, const_cast<CUIXToolbarButton*>(&src)))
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
