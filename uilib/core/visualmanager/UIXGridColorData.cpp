/*
 * Paints one colour set into a rectangle, the fill or gradient first and the frame last so that it
 * stays visible on top.
 */
#include "UIXGridColorData.h"

#include "UIXDrawManager.h"

#include <afxwin.h>

BOOL UIX_GRID_COLOR_DATA::ColorData::Draw(CDC* pDC, const CRect& rect, BOOL bNoBorder) const
{
    if (colorFill == (COLORREF)-1)
        return FALSE;
    if (colorGradient == (COLORREF)-1) {
        CBrush brush(colorFill);
        pDC->FillRect(rect, &brush);
    } else {
        CUIXDrawManager dm(*pDC);
        dm.FillGradientAtAngle(rect, colorFill, colorGradient, gradientAngle);
    }
    // The same colour on both edge pairs makes Draw3dRect a plain frame.
    if (colorBorder != (COLORREF)-1 && !bNoBorder)
        pDC->Draw3dRect(rect, colorBorder, colorBorder);
    return TRUE;
}
