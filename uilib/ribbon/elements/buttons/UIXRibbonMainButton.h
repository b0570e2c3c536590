// The ribbon's application button, which opens the application menu or the backstage view. This first cut is
// told apart from other buttons by its run-time class.
//   CUIXRibbonMainButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonMainButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonMainButton)
public:
    CUIXRibbonMainButton();
    virtual ~CUIXRibbonMainButton();
};
