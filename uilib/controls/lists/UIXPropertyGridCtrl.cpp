// The property grid's run-time class.
#include "UIXPropertyGridCtrl.h"

IMPLEMENT_DYNAMIC(CUIXPropertyGridCtrl, CUIXWnd)
