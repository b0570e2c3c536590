#include "UIXToolbarMenuButton.h"

IMPLEMENT_DYNCREATE(CUIXToolbarMenuButton, CUIXToolbarButton)
