/*
 * Starts the tab as an ordinary one, without context colour.
 */
#include "UIXRibbonTab.h"

IMPLEMENT_DYNCREATE(CUIXRibbonTab, CUIXBaseRibbonElement)

CUIXRibbonTab::CUIXRibbonTab() : contextColor(0)
{
}

CUIXRibbonTab::~CUIXRibbonTab() = default;
