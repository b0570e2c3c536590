// The small dialog-launcher button in the corner of a panel's caption.
//   CUIXRibbonLaunchButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonPanel;

class CUIXRibbonLaunchButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonLaunchButton)
public:
    CUIXRibbonLaunchButton();
    virtual ~CUIXRibbonLaunchButton();

    CUIXRibbonPanel* ownerPanel; // the panel whose launch button this is; not owned
};
