/*
 * Starts each popup with the small caption and without keepActivation.
 */
#include "UIXPopupWindow.h"

IMPLEMENT_DYNCREATE(CUIXPopupWindow, CUIXWnd)

CUIXPopupWindow::CUIXPopupWindow() : smallCaption(TRUE), regularCaption(FALSE), keepActivation(FALSE)
{
}

CUIXPopupWindow::~CUIXPopupWindow() = default;
