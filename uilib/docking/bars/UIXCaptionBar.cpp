#include "UIXCaptionBar.h"

IMPLEMENT_DYNAMIC(CUIXCaptionBar, CUIXControlBar)
