#include "UIXBaseRibbonElement.h"

#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"

IMPLEMENT_DYNAMIC(CUIXBaseRibbonElement, CUIXBaseAccessibleObject)

CUIXBaseRibbonElement::CUIXBaseRibbonElement()
    : id(0), rect(0, 0, 0, 0), parentCategory(NULL), ribbonBar(NULL), intermediateMode(FALSE), menuMode(FALSE),
      highlighted(FALSE), focused(FALSE), pressed(FALSE), disabled(FALSE), checked(FALSE), droppedDown(FALSE),
      popupMenu(NULL)
{
}

CUIXBaseRibbonElement::~CUIXBaseRibbonElement()
{
    if (popupMenu != NULL)
        popupMenu->ParentRibbonElement = NULL;
}

void CUIXBaseRibbonElement::ClosePopupMenu()
{
    popupMenu = NULL;
    droppedDown = FALSE;
}

CWnd* CUIXBaseRibbonElement::GetParentWnd() const
{
    if (ribbonBar != NULL)
        return (CWnd*)ribbonBar;
    if (parentCategory != NULL && parentCategory->GetParentRibbonBar() != NULL)
        return (CWnd*)parentCategory->GetParentRibbonBar();
    if (popupMenu != NULL && popupMenu->GetMenuBar()->GetSafeHwnd() != NULL)
        return popupMenu->GetMenuBar()->GetOwner();
    return NULL;
}

void CUIXBaseRibbonElement::SetDroppedDown(CUIXPopupMenu* pPopup)
{
    popupMenu = pPopup;
    droppedDown = pPopup != NULL;
}

CSize CUIXBaseRibbonElement::GetImageSize(int /*nKind*/) const
{
    return CSize(0, 0);
}

void CUIXBaseRibbonElement::DrawImage(CDC* /*pDC*/, int /*nKind*/, CRect /*rectImage*/)
{
}

int CUIXBaseRibbonElement::DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                      COLORREF clrText)
{
    ASSERT_VALID(pDC);
    COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    int nHeight = pDC->DrawText(strText, rectText, uiDTFlags);
    pDC->SetTextColor(clrOld);
    return nHeight;
}
