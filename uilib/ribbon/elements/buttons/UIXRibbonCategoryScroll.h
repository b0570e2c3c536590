// One of the two arrow buttons at the ends of a category whose panels do not fit: a click, or holding it down,
// scrolls the row of panels by 50 pixels.
//   CUIXRibbonCategoryScroll
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonCategoryScroll : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonCategoryScroll)
public:
    CUIXRibbonCategoryScroll();
    virtual ~CUIXRibbonCategoryScroll();

    // The host repeats the scroll while the button is held.
    virtual BOOL IsAutoRepeatMode(int& /*nDelay*/) const override { return TRUE; }
    // One step; FALSE when the row could not move (or the button is not shown).
    virtual BOOL OnAutoRepeat() override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    // Highlighted while the mouse is over it; the host's tooltip goes when that changes.
    virtual void OnMouseMove(CPoint point) override;
    virtual void OnClick(CPoint point) override;

    BOOL isLeft; // the left button; the other scrolls to the right
};
