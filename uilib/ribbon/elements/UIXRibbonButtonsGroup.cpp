/*
 * Keeps the members of a button group and draws their images from the group's shared lists. Adding
 * a member links it back to the group and renews every position; the image drawing then picks a
 * list by the state of the member passed in. The group paints nothing of its own and reports its
 * current rectangle as its size.
 */
#include "UIXRibbonButtonsGroup.h"

IMPLEMENT_DYNCREATE(CUIXRibbonButtonsGroup, CUIXBaseRibbonElement)

CUIXRibbonButtonsGroup::CUIXRibbonButtonsGroup() = default;

CUIXRibbonButtonsGroup::~CUIXRibbonButtonsGroup()
{
    for (int i = 0; i < buttons.GetSize(); i++)
        delete buttons[i];
}

void CUIXRibbonButtonsGroup::AddButton(CUIXBaseRibbonElement* pButton)
{
    pButton->parentGroup = this;
    buttons.Add(pButton);
    const int nCount = (int)buttons.GetSize();
    // All positions are renewed because an addition changes earlier ones: with a third member the
    // former last becomes groupMiddle.
    for (int i = 0; i < nCount; i++) {
        buttons[i]->groupPosition = nCount == 1        ? groupOnly
                                    : i == 0           ? groupFirst
                                    : i == nCount - 1  ? groupLast
                                                       : groupMiddle;
    }
}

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
    // An empty list is passed over. A disabled member without a disabled list gets the hot or
    // normal image, with the last DrawImage argument TRUE.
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
