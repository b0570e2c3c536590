// The library's rebar.
#include "UIXReBar.h"

IMPLEMENT_DYNAMIC(CUIXReBar, CReBar)

CUIXReBar::CUIXReBar() {}
