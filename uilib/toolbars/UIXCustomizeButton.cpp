// The customize button.
#include "UIXCustomizeButton.h"

IMPLEMENT_SERIAL(CCustomizeButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

CCustomizeButton::CCustomizeButton() : CustomizeCmd(0) {}

CCustomizeButton::CCustomizeButton(int uiCustomizeCmd, const CString& strCustomizeText)
    : CustomizeCmd((UINT)uiCustomizeCmd), CustomizeText(strCustomizeText)
{
}

void CCustomizeButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    if (const CCustomizeButton* pSrc = DYNAMIC_DOWNCAST(CCustomizeButton, const_cast<CUIXToolbarButton*>(&src))) {
        CustomizeCmd = pSrc->CustomizeCmd;
        CustomizeText = pSrc->CustomizeText;
    }
}
