/*
 * Keeps the panels of one ribbon page and draws its button images. Lookups walk the panels in the
 * order AddPanel stored them, ask each in turn and stop at the first hit, so that order decides
 * between duplicates. Drawing picks the small or the large strip and paints one image of it.
 */
#include "UIXRibbonCategory.h"

#include "UIXRibbonPanel.h"

IMPLEMENT_DYNAMIC(CUIXRibbonCategory, CObject)

CUIXRibbonCategory::CUIXRibbonCategory(CUIXRibbonBar* pBar) : mainPanel(NULL), ribbonBar(pBar)
{
    tab.parentCategory = this;
    tab.ribbonBar = pBar;
}

CUIXRibbonCategory::~CUIXRibbonCategory()
{
    for (int i = 0; i < panels.GetSize(); i++)
        delete panels[i];
}

// Deletion falls to the destructor, so the panel must come from new and be added only once; a
// second add would have the same pointer deleted twice.
void CUIXRibbonCategory::AddPanel(CUIXRibbonPanel* pPanel)
{
    pPanel->parentCategory = this;
    panels.Add(pPanel);
}

CUIXRibbonPanel* CUIXRibbonCategory::FindPanelWithElem(const CUIXBaseRibbonElement* pElement) const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (panels[i]->HasElement(pElement))
            return panels[i];
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::FindByID(UINT uiCmdID, BOOL /*bVisibleOnly*/, BOOL bNonCustom) const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = panels[i]->FindByID(uiCmdID, bNonCustom))
            return pElement;
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::GetDroppedDown() const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = panels[i]->GetDroppedDown())
            return pElement;
    }
    return NULL;
}

BOOL CUIXRibbonCategory::OnDrawImage(CDC* pDC, CRect rect, CUIXBaseRibbonElement* pElement, BOOL bLarge,
                                     int nImageIndex, BOOL bCenter)
{
    CUIXToolBarImages& images = GetImages(bLarge);
    if (nImageIndex >= images.GetCount())
        return FALSE;
    const CSize sizeImage = images.GetImageSize();
    CPoint ptImage = rect.TopLeft();
    if (bCenter) {
        // The clamp keeps an oversized image at the rectangle's left edge: an image 16 wide in a
        // width of 22 shifts by 3, one 32 wide by 0 instead of -5.
        ptImage.x += std::max(0, (rect.Width() - (int)sizeImage.cx) / 2);
        ptImage.y += std::max(0, (rect.Height() - (int)sizeImage.cy) / 2);
    }
    UIX_IMAGE_DRAW_STATE state;
    if (images.BeginDraw(state)) {
        images.DrawImage(pDC, ptImage.x, ptImage.y, nImageIndex, FALSE, pElement->IsDisabled());
        images.EndDraw(state);
    }
    return TRUE;
}
