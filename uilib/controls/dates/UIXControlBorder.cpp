/*
 * Draws a control's border through the visual manager, either on the window itself or on the DC of
 * a print request.
 */
#include "UIXControlBorder.h"

#include "UIXVisualManager.h"

void UIXPaintControlBorderNC(CWnd* pWnd)
{
    if (pWnd->GetStyle() & WS_BORDER)
        CUIXVisualManager::GetInstance()->OnDrawControlBorderNC(pWnd);
}

void UIXPrintControlBorder(CWnd* pWnd, HDC hDC, LPARAM lPrintFlags)
{
    if ((lPrintFlags & PRF_NONCLIENT) == 0 || (pWnd->GetStyle() & WS_BORDER) == 0)
        return;
    // The window's rectangle in its own coordinates.
    CRect rect;
    pWnd->GetWindowRect(rect);
    // A window from 300 to 420 across becomes 0 to 120.
    rect.OffsetRect(-rect.left, -rect.top);
    CUIXVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle(hDC), rect, pWnd, FALSE);
}
