// The root of every bar that can float, dock in rows and be resized. This first cut adds nothing to the bar
// root yet: the library core only tells such bars apart by run-time class.
//   CUIXControlBar
#pragma once
#include "UIXBaseControlBar.h"

class CUIXControlBar : public CUIXBaseControlBar
{
    DECLARE_DYNAMIC(CUIXControlBar)
};
