/*
 * Run-time class data that lets DYNAMIC_DOWNCAST and IsKindOf recognise dock bars.
 */
#include "UIXDockBar.h"

IMPLEMENT_DYNAMIC(CUIXDockBar, CUIXBaseControlBar)
