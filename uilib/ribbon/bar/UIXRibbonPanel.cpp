#include "UIXRibbonPanel.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"

IMPLEMENT_DYNAMIC(CUIXRibbonPanel, CObject)

CUIXRibbonPanel::CUIXRibbonPanel(LPCTSTR lpszName, CUIXRibbonCategory* pCategory)
    : name(lpszName != NULL ? lpszName : _T("")), rect(0, 0, 0, 0), captionRect(0, 0, 0, 0), highlighted(FALSE),
      backstageView(FALSE), parentCategory(pCategory), menuMode(FALSE), parentMenuBar(NULL)
{
    launchButton.ownerPanel = this;
    defaultButton.ownerPanel = this;
    defaultButton.text = name;
}

CUIXRibbonPanel::~CUIXRibbonPanel()
{
    for (int i = 0; i < elements.GetSize(); i++)
        delete elements[i];
}

void CUIXRibbonPanel::Add(CUIXBaseRibbonElement* pElement)
{
    pElement->SetParentCategory(parentCategory);
    elements.Add(pElement);
}

BOOL CUIXRibbonPanel::HasElement(const CUIXBaseRibbonElement* pElement) const
{
    if (pElement == &defaultButton || pElement == &launchButton)
        return TRUE;
    for (int i = 0; i < elements.GetSize(); i++) {
        if (elements[i]->Find(pElement) != NULL)
            return TRUE;
    }
    return FALSE;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::FindByID(UINT uiCmdID, BOOL bNonCustom) const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pFound = bNonCustom ? elements[i]->FindByIDNonCustom(uiCmdID)
                                                   : elements[i]->FindByID(uiCmdID);
        if (pFound != NULL)
            return pFound;
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetDroppedDown() const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = elements[i]->GetDroppedDown())
            return pElement;
    }
    return NULL;
}

BOOL CUIXRibbonPanel::Is2010Look() const
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->Is2010Look();
}
