#include "UIXDockingControlBar.h"

IMPLEMENT_DYNAMIC(CUIXDockingControlBar, CUIXControlBar)

BOOL CUIXDockingControlBar::drawNonClientCaption = TRUE;
