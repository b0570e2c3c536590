// A ribbon popup: a popup menu window whose bar shows a private copy of a ribbon panel or copies of elements
// (a collapsed panel dropped down, a button's menu, the application menu, a mini toolbar).
//   CUIXRibbonPanelMenu
#pragma once
#include "UIXPopupMenu.h"
#include "UIXRibbonPanelMenuBar.h"

class CUIXRibbonPanelMenu : public CUIXPopupMenu
{
    DECLARE_DYNAMIC(CUIXRibbonPanelMenu)
public:
    CUIXRibbonPanelMenu();
    explicit CUIXRibbonPanelMenu(CUIXRibbonPanel* pSourcePanel);
    CUIXRibbonPanelMenu(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements, BOOL bToolbarPopup);
    // A gallery's drop-down: it scrolls, and a gallery that allows it can be resized from its preferred size.
    explicit CUIXRibbonPanelMenu(CUIXRibbonPaletteButton* pGallery);
    // The page of a minimised ribbon: a copy of the category at the size.
    CUIXRibbonPanelMenu(CUIXRibbonCategory* pSourceCategory, CSize size);
    virtual ~CUIXRibbonPanelMenu();

    virtual CUIXPopupMenuBar* GetMenuBar() override { return &bar; }
    // The application menu, and a popup whose child ran a command, close their parents with them.
    virtual BOOL IsAlwaysClosingParent() const override;
    // Only a mini toolbar (not the quick access toolbar's popup) keeps the menu mode of the frame.
    virtual BOOL IsMenuMode() const override { return bar.floaty && !bar.quickAccessPopup; }
    virtual BOOL IsScrollUpAvailable() override { return bar.ScrollOffset > 0; }
    // The panel tells whether it had to leave elements out below.
    virtual BOOL IsScrollDnAvailable() override;
    virtual void DrawMenuFrame(CDC* pDC) override;
    virtual int GetBorderSize() const override;
    // The highlighted element of the bar changed.
    virtual void OnHighlightedElementChanged(CUIXBaseRibbonElement* /*pHighlighted*/) {}
    // The mouse came over the panel of a toolbar popup, or left it.
    virtual void OnMouseInsideChanged(BOOL /*bInside*/) {}

    // The bar of the popup this one was opened from, when that is a ribbon popup; NULL.
    CUIXRibbonPanelMenuBar* GetParentRibbonMenuBar() const;

    CUIXRibbonPanelMenuBar bar;
    // Set by a child popup whose command ran.
    BOOL closeParent;
    // Set while a wheel message is handled: scrolling re-lays the bar, which must not take a second wheel.
    BOOL wheelGuard;
    // Set while a key is handled: a page of the minimised ribbon closed by it hands the focus to the frame.
    BOOL inKey = FALSE;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
