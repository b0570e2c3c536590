/*
 * Gives each of the four scroll directions its menu glyph, and starts with an empty rectangle so
 * that the button covers nothing until its pane lays it out.
 */
#include "UIXDockingBarScrollButton.h"

CUIXDockingBarScrollButton::CUIXDockingBarScrollButton(UINT nHit) : CUIXCaptionButton(nHit, FALSE), rect(0, 0, 0, 0)
{
}

int CUIXDockingBarScrollButton::GetIconID(BOOL /*bHorz*/, BOOL /*bMaximized*/) const
{
    switch (hitCode) {
    case UIX_HTSCROLLUP:
        return 24;
    case UIX_HTSCROLLDOWN:
        return 13;
    case UIX_HTSCROLLLEFT:
        return 17;
    case UIX_HTSCROLLRIGHT:
        return 14;
    default:
        return -1;
    }
}
