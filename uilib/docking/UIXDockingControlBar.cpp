#include "UIXDockingControlBar.h"

IMPLEMENT_DYNCREATE(CUIXDockingControlBar, CUIXControlBar)

BOOL CUIXDockingControlBar::drawNonClientCaption = TRUE;
