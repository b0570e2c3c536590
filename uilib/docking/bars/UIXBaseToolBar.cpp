/*
 * Gives toolbars a minimum size that follows their orientation and repaints them at once when a
 * stretch altered their width.
 */
#include "UIXBaseToolBar.h"

IMPLEMENT_DYNAMIC(CUIXBaseToolBar, CUIXControlBar)

void CUIXBaseToolBar::GetMinSize(CSize& size) const
{
    size = IsHorizontal() ? CSize(40, 16) : CSize(16, 40);
}

void CUIXBaseToolBar::OnAfterStretch(int /*nOffset*/)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.Width() != virtualRect.Width()) {
        Invalidate();
        UpdateWindow();
    }
}
