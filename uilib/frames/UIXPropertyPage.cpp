/*
 * Implements a property page that any window can be tested for, by run-time class, to learn its
 * look.
 */
#include "UIXPropertyPage.h"

IMPLEMENT_DYNAMIC(CUIXPropertyPage, CPropertyPage)

CUIXPropertyPage::CUIXPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), visualManagerStyle(FALSE)
{
}

BOOL CUIXPropertyPage::QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook)
{
    // A NULL window also fails the cast, and bLook then stays untouched.
    CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pWnd);
    if (pPage == NULL)
        return FALSE;
    bLook = pPage->IsVisualManagerStyle();
    return TRUE;
}
