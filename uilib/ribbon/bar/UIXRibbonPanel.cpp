#include "UIXRibbonPanel.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"

IMPLEMENT_DYNAMIC(CUIXRibbonPanel, CObject)

CUIXRibbonPanel::CUIXRibbonPanel(LPCTSTR lpszName, CUIXRibbonCategory* pCategory)
    : name(lpszName != NULL ? lpszName : _T("")), rect(0, 0, 0, 0), highlighted(FALSE), backstageView(FALSE),
      parentCategory(pCategory)
{
    launchButton.ownerPanel = this;
    defaultButton.text = name;
}

CUIXRibbonPanel::~CUIXRibbonPanel() = default;

BOOL CUIXRibbonPanel::Is2010Look() const
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->Is2010Look();
}
