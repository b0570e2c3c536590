// The bar inside a popup menu that holds its items. This first cut holds the flag that makes the bar's
// background the window brush.
//   CUIXPopupMenuBar
#pragma once
#include "UIXToolBar.h"

class CUIXPopupMenuBar : public CUIXToolBar
{
    DECLARE_DYNCREATE(CUIXPopupMenuBar)
public:
    CUIXPopupMenuBar() : windowBrush(FALSE) {}

    BOOL windowBrush;
};
