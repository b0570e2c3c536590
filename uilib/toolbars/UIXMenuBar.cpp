#include "UIXMenuBar.h"

IMPLEMENT_DYNCREATE(CUIXMenuBar, CUIXToolBar)

CUIXMenuBar::CUIXMenuBar() : RoundedFrameRegion(TRUE)
{
}

CUIXMenuBar::~CUIXMenuBar() = default;
