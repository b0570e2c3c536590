#include "UIXRibbonCategory.h"

IMPLEMENT_DYNAMIC(CUIXRibbonCategory, CObject)

CUIXRibbonCategory::CUIXRibbonCategory(CUIXRibbonBar* pBar) : mainPanel(NULL), ribbonBar(pBar)
{
    tab.parentCategory = this;
    tab.ribbonBar = pBar;
}

CUIXRibbonCategory::~CUIXRibbonCategory() = default;
