#include "UIXDialogBar.h"

IMPLEMENT_DYNCREATE(CUIXDialogBar, CUIXDockingControlBar)
