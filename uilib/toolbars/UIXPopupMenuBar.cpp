#include "UIXPopupMenuBar.h"

IMPLEMENT_DYNAMIC(CUIXPopupMenuBar, CUIXToolBar)
