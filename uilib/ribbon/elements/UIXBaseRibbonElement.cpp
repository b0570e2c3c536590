#include "UIXBaseRibbonElement.h"

IMPLEMENT_DYNAMIC(CUIXBaseRibbonElement, CUIXBaseAccessibleObject)

CUIXBaseRibbonElement::CUIXBaseRibbonElement()
    : id(0), rect(0, 0, 0, 0), parentCategory(NULL), ribbonBar(NULL), intermediateMode(FALSE), menuMode(FALSE),
      highlighted(FALSE), focused(FALSE), pressed(FALSE), disabled(FALSE), checked(FALSE), droppedDown(FALSE)
{
}

CUIXBaseRibbonElement::~CUIXBaseRibbonElement() = default;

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
