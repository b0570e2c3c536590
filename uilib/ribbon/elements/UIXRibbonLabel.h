// Text only on the ribbon: a caption in a panel (one line, or wrapped over the panel's height), a heading row in
// a popup menu, or a group caption in a gallery's drop-down. It runs no command, takes no keyboard stop and
// stays out of customization lists, searches and the quick access toolbar.
//   CUIXRibbonLabel
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonLabel : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonLabel)
public:
    // The widest wrapped width a multi-line label tries.
    static constexpr int kMaxWrapWidth = 190;

    CUIXRibbonLabel();
    // A multi-line label spans the panel's height like a large button.
    explicit CUIXRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine = FALSE);
    virtual ~CUIXRibbonLabel();

    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual CSize GetRegularSize(CDC* pDC) override { return GetCompactSize(pDC); }
    virtual CSize GetIntermediateSize(CDC* pDC) override { return GetCompactSize(pDC); }
    virtual CSize GetCompactSize(CDC* pDC) override;
    virtual BOOL IsTabStop() const override { return FALSE; }
    virtual BOOL CanBeAddedToQAT() const override { return FALSE; }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual int AddToListBox(CListBox* /*pListBox*/, BOOL /*bDeep*/) override { return -1; }
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* /*pGrid*/, CUIXGridRow* /*pParentRow*/) override { return NULL; }
    virtual void OnDraw(CDC* pDC) override;
    virtual void OnCalcTextSize(CDC* pDC) override;
    virtual void GetElementsByName(LPCTSTR /*lpszName*/, CUIXRibbonElementArray& /*arElements*/,
                                   DWORD /*dwFlags*/ = 0) override
    {
    }
    virtual void OnLButtonUp(CPoint /*point*/) override {}

    BOOL IsMultiLine() const { return alwaysLarge; }
    // In a menu-mode popup, or a gallery group caption.
    BOOL IsMenuStyle() const { return IsMenuMode() || galleryGroupCaption; }

    BOOL galleryGroupCaption;
};
