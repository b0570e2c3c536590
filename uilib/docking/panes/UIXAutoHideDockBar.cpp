// The auto-hide strip's run-time class.
#include "UIXAutoHideDockBar.h"

IMPLEMENT_DYNCREATE(CUIXAutoHideDockBar, CUIXDockBar)
