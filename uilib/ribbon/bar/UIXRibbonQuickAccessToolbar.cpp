#include "UIXRibbonQuickAccessToolbar.h"

IMPLEMENT_DYNCREATE(CUIXRibbonQuickAccessToolbar, CUIXRibbonButtonsGroup)
