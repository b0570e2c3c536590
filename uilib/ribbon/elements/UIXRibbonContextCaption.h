// The caption band above the tabs of the categories of one context.
//   CUIXRibbonContextCaption
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonContextCaption : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonContextCaption)
public:
    CUIXRibbonContextCaption();
    virtual ~CUIXRibbonContextCaption();

    int color; // the context colour, 1 to 7
};
