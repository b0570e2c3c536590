// One page of the ribbon: its tab, its panels and the two image strips its buttons draw from. This first cut
// carries the tab and the main panel the visual manager reads when it paints the page and the tab, and what the
// elements ask of their category: the strips, the panel that holds an element, lookups by id, the element whose
// popup is open.
//   CUIXRibbonCategory
#pragma once
#include "UIXRibbonTab.h"
#include "UIXToolBarImages.h"

#include <afxtempl.h>

class CUIXBaseRibbonElement;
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

    // The panel is owned by the category from now on.
    void AddPanel(CUIXRibbonPanel* pPanel);
    int GetPanelCount() const { return (int)panels.GetSize(); }
    CUIXRibbonPanel* GetPanel(int nIndex) const { return panels[nIndex]; }
    // The first panel holding the element, NULL when none.
    CUIXRibbonPanel* FindPanelWithElem(const CUIXBaseRibbonElement* pElement) const;
    CUIXBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bNonCustom = FALSE) const;
    // The first element of the panels whose popup is open, NULL when none.
    CUIXBaseRibbonElement* GetDroppedDown() const;

    // The strips the buttons draw from by image index.
    CUIXToolBarImages& GetImages(BOOL bLarge) { return bLarge ? largeImages : smallImages; }
    CSize GetImageSize(BOOL bLarge) const { return (bLarge ? largeImages : smallImages).GetImageSize(); }
    int GetImageCount(BOOL bLarge) const { return (bLarge ? largeImages : smallImages).GetCount(); }
    // FALSE for an index beyond the strip; bCenter centres the image in the rectangle.
    BOOL OnDrawImage(CDC* pDC, CRect rect, CUIXBaseRibbonElement* pElement, BOOL bLarge, int nImageIndex,
                     BOOL bCenter);

    CUIXRibbonTab tab;
    CUIXRibbonPanel* mainPanel; // not owned
    CUIXRibbonBar* ribbonBar;
    // Owned.
    CArray<CUIXRibbonPanel*, CUIXRibbonPanel*> panels;
    CUIXToolBarImages smallImages;
    CUIXToolBarImages largeImages;
};
