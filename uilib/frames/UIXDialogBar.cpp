#include "UIXDialogBar.h"

IMPLEMENT_DYNAMIC(CUIXDialogBar, CUIXDockingControlBar)
