// A group of ribbon elements under a caption, with an optional launch button; when there is no room the panel
// collapses into one button that drops the panel down. This first cut carries what the visual manager reads
// when it paints the panel, its caption and its collapsed button.
//   CUIXRibbonPanel
#pragma once
#include "UIXRibbonLaunchButton.h"

class CUIXRibbonCategory;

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
    CUIXRibbonButton& GetDefaultButton() { return defaultButton; }
    CUIXRibbonLaunchButton& GetLaunchButton() { return launchButton; }

    CString name;
    CRect rect;
    BOOL highlighted;
    BOOL backstageView;         // the panel is a page of the backstage view
    CUIXRibbonCategory* parentCategory;
    CUIXRibbonLaunchButton launchButton; // shown when its rectangle is not empty
    CUIXRibbonButton defaultButton;      // stands for the collapsed panel
};
