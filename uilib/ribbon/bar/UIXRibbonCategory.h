// One page of the ribbon: its tab and its panels. This first cut carries the tab and the main panel the visual
// manager reads when it paints the page and the tab.
//   CUIXRibbonCategory
#pragma once
#include "UIXRibbonTab.h"

class CUIXRibbonBar;
class CUIXRibbonPanel;

class CUIXRibbonCategory : public CObject
{
    DECLARE_DYNAMIC(CUIXRibbonCategory)
public:
    explicit CUIXRibbonCategory(CUIXRibbonBar* pBar = NULL);
    virtual ~CUIXRibbonCategory();

    CUIXRibbonTab& GetTab() { return tab; }
    // The context colour of the category's tab: 0 for an ordinary category, 1 to 7 for a context category.
    int GetTabColor() const { return tab.contextColor; }
    // The panel whose layout decides the category's panel margins; NULL when the category has none.
    CUIXRibbonPanel* GetMainPanel() const { return mainPanel; }
    CUIXRibbonBar* GetParentRibbonBar() const { return ribbonBar; }

    CUIXRibbonTab tab;
    CUIXRibbonPanel* mainPanel; // not owned
    CUIXRibbonBar* ribbonBar;
};
