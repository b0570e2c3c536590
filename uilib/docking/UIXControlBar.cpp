#include "UIXControlBar.h"

IMPLEMENT_DYNAMIC(CUIXControlBar, CUIXBaseControlBar)

CSize CUIXControlBar::CalcSize(BOOL /*bVertDock*/)
{
    CRect rect;
    if (GetSafeHwnd() != NULL)
        GetClientRect(rect);
    return rect.Size();
}

CSize CUIXControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    return CalcSize(!bHorz);
}
