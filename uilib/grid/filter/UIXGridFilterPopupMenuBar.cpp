// The filter popup's menu bar.
#include "UIXGridFilterPopupMenuBar.h"

#include "UIXGridFilterPopupMenu.h"

#include <algorithm>

// Keeps the base class's size unless the bar's parent is a filter popup, whose dialog width then
// becomes the lower limit of the width.
IMPLEMENT_DYNCREATE(CUIXGridFilterPopupMenuBar, CUIXPopupMenuBar)

CSize CUIXGridFilterPopupMenuBar::CalcSize(BOOL bVertDock)
{
    CSize size = CUIXPopupMenuBar::CalcSize(bVertDock);
    if (CUIXBaseFilterPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXBaseFilterPopupMenu, GetParent()))
        size.cx = std::max((int)size.cx, pPopup->DialogWidth);
    return size;
}
