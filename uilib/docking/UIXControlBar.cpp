#include "UIXControlBar.h"

IMPLEMENT_DYNAMIC(CUIXControlBar, CUIXBaseControlBar)
