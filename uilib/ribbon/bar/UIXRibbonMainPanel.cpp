/*
 * Makes the main panel creatable by its run-time class and computes its commands frame.
 */
#include "UIXRibbonMainPanel.h"

IMPLEMENT_DYNCREATE(CUIXRibbonMainPanel, CUIXRibbonPanel)

CRect CUIXRibbonMainPanel::GetCommandsFrame() const
{
    CRect rect = commandsRect;
    if (sideElement != NULL && !sideElement->GetRect().IsRectEmpty())
        rect.right = sideElement->GetRect().right;
    return rect;
}
