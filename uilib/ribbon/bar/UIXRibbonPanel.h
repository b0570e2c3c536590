// A group of ribbon elements under a caption, with an optional launch button; when there is no room the panel
// collapses into one button that drops the panel down. This first cut carries what the visual manager reads
// when it paints the panel, its caption and its collapsed button, and what its elements ask of it: whether it
// holds an element, lookups by id, the element whose popup is open, its popup bar and its menu mode.
//   CUIXRibbonPanel
#pragma once
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXRibbonLaunchButton.h"

class CUIXRibbonCategory;
class CUIXRibbonPanelMenuBar;

class CUIXRibbonPanel : public CObject
{
    DECLARE_DYNAMIC(CUIXRibbonPanel)
public:
    explicit CUIXRibbonPanel(LPCTSTR lpszName = NULL, CUIXRibbonCategory* pCategory = NULL);
    virtual ~CUIXRibbonPanel();

    // The panel shows as its one collapsed button: that button has a rectangle exactly while it does.
    BOOL IsCollapsed() const { return !defaultButton.rect.IsRectEmpty(); }
    BOOL Is2010Look() const;
    BOOL IsBackstageView() const { return backstageView; }
    CString GetDisplayName() const { return name; }
    CUIXRibbonDefaultPanelButton& GetDefaultButton() { return defaultButton; }
    CUIXRibbonLaunchButton& GetLaunchButton() { return launchButton; }

    // The panel owns the element from now on.
    void Add(CUIXBaseRibbonElement* pElement);
    int GetCount() const { return (int)elements.GetSize(); }
    CUIXBaseRibbonElement* GetElement(int nIndex) const { return elements[nIndex]; }
    BOOL HasElement(const CUIXBaseRibbonElement* pElement) const;
    // bNonCustom skips quick-access copies.
    CUIXBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bNonCustom = FALSE) const;
    CUIXBaseRibbonElement* GetDroppedDown() const;
    // The panel lays its elements out as menu items (the application menu, drop-down menus).
    BOOL IsMenuMode() const { return menuMode; }
    // The popup bar that shows the panel; NULL on a category.
    CUIXRibbonPanelMenuBar* GetParentMenuBar() const { return parentMenuBar; }

    CString name;
    CRect rect;
    CRect captionRect;          // the caption strip at the bottom of the panel
    BOOL highlighted;
    BOOL backstageView;         // the panel is a page of the backstage view
    CUIXRibbonCategory* parentCategory;
    CUIXRibbonLaunchButton launchButton; // shown when its rectangle is not empty
    CUIXRibbonDefaultPanelButton defaultButton; // stands for the collapsed panel
    CUIXRibbonElementArray elements;     // owned
    BOOL menuMode;
    CUIXRibbonPanelMenuBar* parentMenuBar;
};
