#include "UIXRibbonButtonsGroup.h"

IMPLEMENT_DYNCREATE(CUIXRibbonButtonsGroup, CUIXBaseRibbonElement)

CUIXRibbonButtonsGroup::CUIXRibbonButtonsGroup() = default;

CUIXRibbonButtonsGroup::~CUIXRibbonButtonsGroup() = default;

CSize CUIXRibbonButtonsGroup::GetRegularSize(CDC* /*pDC*/)
{
    return rect.Size();
}

void CUIXRibbonButtonsGroup::OnDraw(CDC* /*pDC*/)
{
}

void CUIXRibbonButtonsGroup::DrawButtonImage(CDC* pDC, const CRect& rectImage, CUIXBaseRibbonElement* pMember,
                                             int nImageIndex)
{
    CUIXToolBarImages* pImages = &images;
    if (pMember->IsDisabled() && disabledImages.GetCount() > 0)
        pImages = &disabledImages;
    else if (pMember->IsHighlighted() && hotImages.GetCount() > 0)
        pImages = &hotImages;
    UIX_IMAGE_DRAW_STATE state;
    if (!pImages->BeginDraw(state))
        return;
    pImages->DrawImage(pDC, rectImage.left + 1, rectImage.top, nImageIndex, FALSE,
                       pMember->IsDisabled() && disabledImages.GetCount() == 0);
    pImages->EndDraw(state);
}
