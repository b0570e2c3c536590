// The caption band above the tabs of the categories of one context: it carries the context's name and colour,
// a click on it activates the context's first shown category and a double click minimises or restores the
// ribbon as a tab's does.
//   CUIXRibbonContextCaption
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonContextCaption : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonContextCaption)
public:
    CUIXRibbonContextCaption();
    CUIXRibbonContextCaption(LPCTSTR lpszName, UINT uiContextID, int nColor);
    virtual ~CUIXRibbonContextCaption();

    // The bar lays the caption out over its context's tabs.
    virtual CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(0, 0); }
    // The look fills the band in the context's colour; the name is drawn centred in the colour it answers.
    virtual void OnDraw(CDC* pDC) override;
    virtual void OnLButtonDown(CPoint point) override;
    // The press did its work on the way down: no command runs on release.
    virtual void OnLButtonUp(CPoint /*point*/) override {}
    virtual void OnLButtonDblClk(CPoint point) override;
    virtual void OnAccDefaultAction() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;

    // The first category of the context that is shown; NULL.
    CUIXRibbonCategory* GetFirstShownCategory() const;

    UINT contextId; // the context id its categories carry
    int color;      // the context colour, 1 to 7
    // The right edge of the frame drawn round the context's active category below the caption; 0 or less: none.
    int frameRight;
};
