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
    // The right edge of the frame drawn round the context's active category below the caption; 0 or less: none.
    int frameRight;
};
