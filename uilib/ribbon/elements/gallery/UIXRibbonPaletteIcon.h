// One icon of a ribbon gallery, owned by its gallery: an item (index 0 and up), or one of the three special
// icons of the in-panel strip's right column: scroll up (-1), scroll down (-2) and "More" (-3), which opens the
// whole gallery. An item may carry a small check box that toggles apart from the selection.
//   CUIXRibbonPaletteIcon
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonPaletteButton;

class CUIXRibbonPaletteIcon : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonPaletteIcon)
public:
    // The special icons' indexes.
    enum SpecialIcon { scrollUpIcon = -1, scrollDownIcon = -2, menuIcon = -3 };

    // Item 0 without an owner (the run-time class factory's).
    CUIXRibbonPaletteIcon();
    // The icon takes the owner's category.
    CUIXRibbonPaletteIcon(CUIXRibbonPaletteButton* pOwner, int nIndex);
    virtual ~CUIXRibbonPaletteIcon();

    // ---- Overrides, in slot order -------------------------------------------------------------------------
    virtual CWnd* GetOwnerWnd() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual CString GetToolTipText() const override;
    virtual CString GetDescription() const override;
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    virtual CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual BOOL CanBeAddedToQAT() const override { return TRUE; }
    virtual BOOL IsAutoRepeatMode(int& nDelay) const override;
    virtual BOOL OnAutoRepeat() override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    // The quick access toolbar takes the icon's whole gallery, never the icon: this adds the gallery (for an icon
    // of a toolbar copy, the ribbon's first element of the gallery's command) and answers FALSE for the icon.
    virtual BOOL OnAddToQAToolbar(CUIXRibbonQuickAccessToolbar& qat) override;
    virtual UINT GetQATID() const override;
    virtual BOOL IsButtonLookInMenu() const override;
    virtual void OnLButtonDown(CPoint point) override;
    virtual void OnHighlight(BOOL bHighlight) override;
    virtual BOOL OnProcessKey(UINT nChar) override;
    virtual void OnClick(CPoint point) override;

    // Stores the check state and passes it to the icon this one was copied from and to the same item of every
    // other gallery of the ribbon with the owner's command; an unchanged state goes no further.
    void SetCheck(BOOL bCheck, BOOL bRedraw = TRUE);
    // Places the item's check box at the owner's corner when the icon is large enough for it.
    void RepositionCheckBox();
    BOOL IsScrollUpIcon() const { return itemIndex == scrollUpIcon; }
    BOOL IsMenuIcon() const { return itemIndex == menuIcon; }
    BOOL IsItem() const { return itemIndex >= 0; }

    int itemIndex;
    int imageIndex;
    CUIXRibbonPaletteButton* owner; // not owned; NULL only for an icon of the run-time class factory
    BOOL firstColumn;
    BOOL lastColumn;
    BOOL firstRow;
    BOOL lastRow;
    BOOL checkState;                // the item's own check box, apart from the selection
    CRect checkRect;                // empty unless the gallery shows check boxes and the icon has room

private:
    // The icon clicks and checks are reported for: the one this icon was copied from, else itself.
    CUIXRibbonPaletteIcon* GetSourceIcon();
};
