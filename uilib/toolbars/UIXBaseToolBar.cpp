/*
 * Gives the toolbars' common base its run-time class, placed under the control bar's for dynamic
 * casts.
 */
#include "UIXBaseToolBar.h"

IMPLEMENT_DYNAMIC(CUIXBaseToolBar, CUIXControlBar)
