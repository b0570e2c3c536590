// The library property sheet.
#include "UIXPropertySheet.h"

IMPLEMENT_DYNAMIC(CUIXPropertySheet, CPropertySheet)

CUIXPropertySheet::CUIXPropertySheet() : dlgImpl(*this) {}

CUIXPropertySheet::CUIXPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), dlgImpl(*this)
{
}
