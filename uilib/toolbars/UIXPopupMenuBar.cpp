#include "UIXPopupMenuBar.h"

IMPLEMENT_DYNCREATE(CUIXPopupMenuBar, CUIXToolBar)
