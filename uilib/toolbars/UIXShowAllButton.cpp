/*
 * Registers the show-all button's class for run-time checks and creation.
 */
#include "UIXShowAllButton.h"

IMPLEMENT_DYNCREATE(CUIXShowAllButton, CUIXToolbarMenuButton)
