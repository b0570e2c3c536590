// The common base of the library's toolbars. This first cut is told apart by run-time class only (a mini frame
// holding one draws its caption active).
//   CUIXBaseToolBar
#pragma once
#include "UIXControlBar.h"

class CUIXBaseToolBar : public CUIXControlBar
{
    DECLARE_DYNAMIC(CUIXBaseToolBar)
};
