#include "UIXTreeCtrl.h"

IMPLEMENT_DYNAMIC(CUIXTreeCtrl, CTreeCtrl)
