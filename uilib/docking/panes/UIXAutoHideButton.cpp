/*
 * Defines the border switch that auto-hide buttons share, initially on.
 */
#include "UIXAutoHideButton.h"

BOOL CUIXAutoHideButton::drawBorder = TRUE;
