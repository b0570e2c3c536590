#include "UIXTransparentControl.h"

void UIXRedrawParentArea(CWnd* pWnd, UINT nFlags)
{
    CWnd* pParent = pWnd->GetParent();
    if (pParent == NULL)
        return;
    CRect rect;
    pWnd->GetWindowRect(rect);
    // Mapped as a rectangle, which keeps it ordered in a mirrored parent.
    ::MapWindowPoints(NULL, pParent->GetSafeHwnd(), (LPPOINT)&rect, 2);
    pParent->RedrawWindow(rect, NULL, nFlags);
}

HFONT UIXUsableFont(HFONT& hFont)
{
    if (hFont != NULL && ::GetObjectType(hFont) != OBJ_FONT)
        hFont = NULL;
    return hFont != NULL ? hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}
