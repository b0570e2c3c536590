#include "UIXPropertyPage.h"

IMPLEMENT_DYNAMIC(CUIXPropertyPage, CPropertyPage)

CUIXPropertyPage::CUIXPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), visualManagerStyle(FALSE)
{
}
