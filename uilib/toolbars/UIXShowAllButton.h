// The menu item that shows the rarely used items of a personalized menu. This first cut is told apart by
// run-time class only.
//   CUIXShowAllButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXShowAllButton : public CUIXToolbarMenuButton
{
    DECLARE_DYNCREATE(CUIXShowAllButton)
};
