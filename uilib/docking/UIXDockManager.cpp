#include "UIXDockManager.h"

#include "UIXAutoHideButton.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"

namespace {

// The smart-docking mode of the dock manager.
const int kSmartDockingMode = 2;

} // namespace

int CUIXDockManager::dockingMode = 0;

void CUIXDockManager::ResetLook()
{
    CUIXMiniFrameWnd::sysColorsChanged = TRUE;
    CUIXDockingControlBar::drawNonClientCaption = FALSE;
    CUIXAutoHideButton::drawBorder = TRUE;
}

void CUIXDockManager::OnChangeVisualManager()
{
    SetDockingMode(kSmartDockingMode);
}
