// One of the two buttons that scroll a category's panels when they do not fit.
//   CUIXRibbonCategoryScroll
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonCategoryScroll : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonCategoryScroll)
public:
    CUIXRibbonCategoryScroll();
    virtual ~CUIXRibbonCategoryScroll();

    BOOL isLeft; // the left button; the other scrolls to the right
};
