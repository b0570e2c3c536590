/*
 * Computes one hexagonal colour cell and then tests and paints it. The constructor settles the
 * corners and both colours once; HitTest and Draw only read them.
 */
#include "UIXCellObj.h"

#include "UIXGlobalData.h"

#include <cstdlib>

CUIXCellObj::CUIXCellObj(CPalette* pPalette, COLORREF clr, int x, int y, int nSize, int nTolerance)
    : color(SnapColor(clr, nTolerance)), drawColor(color), centerX(x), centerY(y), size(nSize)
{
    // An 8-bit screen draws through the palette: the nearest entry of the unsnapped colour.
    if (g_uixGlobalData.bitsPerPixel == 8 && pPalette != NULL && pPalette->GetSafeHandle() != NULL)
        drawColor = PALETTEINDEX(pPalette->GetNearestPaletteIndex(clr));
    CalcHexagon(x, y, nSize, points);
}

BYTE CUIXCellObj::SnapChannel(int v, int t)
{
    if (t == 0)
        return (BYTE)v;
    // The limits are exclusive. With tolerance 10, 9 becomes 0 but 10 stays, 246 becomes 255,
    // 119..137 become 128 and 183..201 become 192.
    if (v < t)
        return 0;
    if (v > 255 - t)
        return 255;
    if (abs(v - 128) < t)
        return 128;
    if (abs(v - 192) < t)
        return 192;
    return (BYTE)v;
}

COLORREF CUIXCellObj::SnapColor(COLORREF clr, int nTolerance)
{
    return RGB(SnapChannel(GetRValue(clr), nTolerance), SnapChannel(GetGValue(clr), nTolerance),
               SnapChannel(GetBValue(clr), nTolerance));
}

void CUIXCellObj::CalcHexagon(int x, int y, int nSize, POINT* pPoints)
{
    // 0.57735026 is tan 30 degrees: the half height of a side of a regular hexagon of this width.
    int d = nSize / 2;
    // For size 20, d is 10 and e is 11 / 2 = 5, so the points lie 10 above and below the centre
    // and the side corners 5.
    int e = ((int)(nSize * 0.57735026)) / 2;
    const POINT corners[6] = {{x - d, y - e}, {x, y - d}, {x + d, y - e}, {x + d, y + e}, {x, y + d}, {x - d, y + e}};
    for (int i = 0; i < 6; i++)
        pPoints[i] = corners[i];
}

BOOL CUIXCellObj::HitTest(CPoint point) const
{
    CRgn rgn;
    // If the region cannot be made, the point counts as a miss.
    if (!rgn.CreatePolygonRgn(points, 6, ALTERNATE))
        return FALSE;
    return rgn.PtInRegion(point);
}

void CUIXCellObj::Draw(CDC* pDC) const
{
    CBrush brush(drawColor);
    // The pen has the fill's colour, so the cell shows no outline.
    CPen pen(PS_SOLID, 1, drawColor);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polygon(points, 6);
    // Both old objects go back before the local pen and brush are destroyed.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}
