// The bar of a ribbon popup: instead of toolbar buttons it shows a private copy of a ribbon panel (a collapsed
// panel dropped down, a button's menu, the application menu) and hosts the scroll bars of gallery and backstage
// popups. This first cut carries the panel it shows, its ribbon bar and the queries the popups and the backstage
// view rely on; the panel's layout, painting and input are still to come.
//   CUIXRibbonPanelMenuBar
#pragma once
#include "UIXPopupMenuBar.h"
#include "UIXScrollBar.h"

class CUIXRibbonBar;
class CUIXRibbonCategory;
class CUIXRibbonPanel;

class CUIXRibbonPanelMenuBar : public CUIXPopupMenuBar
{
    DECLARE_DYNAMIC(CUIXRibbonPanelMenuBar)
public:
    // An empty panel.
    CUIXRibbonPanelMenuBar();
    // A private copy of the panel; the ribbon bar is the one of the panel's category.
    explicit CUIXRibbonPanelMenuBar(CUIXRibbonPanel* pSourcePanel);
    virtual ~CUIXRibbonPanelMenuBar();

    // TRUE for the ribbon's backstage view.
    virtual BOOL IsBackstageView() const { return FALSE; }
    // The bar shows the application menu's or the backstage view's panel.
    BOOL IsMainPanelMenu() const;
    // The ribbon bar set on the bar, else the one of the source panel's category; NULL when neither.
    CUIXRibbonBar* GetRibbonBar() const;

    virtual BOOL IsRibbonMenuBar() const override { return TRUE; }
    // Not for a button's menu nor for the main panel.
    virtual BOOL IsRibbonPanelPopup() const override;

    // Owned.
    CUIXRibbonPanel* panel;
    // A whole category shown instead of a panel; owned, NULL.
    CUIXRibbonCategory* category;
    // The panel the private one was copied from; NULL.
    CUIXRibbonPanel* sourcePanel;
    // The owner of the elements; NULL.
    CUIXRibbonBar* ribbonBar;
    // The panel is the drop-down menu of a ribbon button or gallery.
    BOOL menuMode;
    // Scroll bars of galleries and of the backstage view.
    CUIXScrollBar vertScrollBar;
    CUIXScrollBar horzScrollBar;

private:
    void CommonInit();
};
