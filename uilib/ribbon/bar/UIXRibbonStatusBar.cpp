// The ribbon status bar's run-time class.
#include "UIXRibbonStatusBar.h"

IMPLEMENT_DYNCREATE(CUIXRibbonStatusBar, CUIXControlBar)
