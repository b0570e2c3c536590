/*
 * A new launch button has no panel until ownerPanel is set.
 */
#include "UIXRibbonLaunchButton.h"

IMPLEMENT_DYNCREATE(CUIXRibbonLaunchButton, CUIXRibbonButton)

CUIXRibbonLaunchButton::CUIXRibbonLaunchButton() : ownerPanel(NULL)
{
}

CUIXRibbonLaunchButton::~CUIXRibbonLaunchButton() = default;
