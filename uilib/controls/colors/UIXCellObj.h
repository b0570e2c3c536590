// One hexagonal colour cell of a colour picker's palette: its corners, its colour snapped to the strong channel
// values, the colour it is drawn in (a palette index on an 8-bit screen), its centre and its size.
//   CUIXCellObj
#pragma once
#include <afxwin.h>

class CUIXCellObj : public CObject
{
public:
    // The colour's channels are snapped with the tolerance (0 keeps them).
    CUIXCellObj(CPalette* pPalette, COLORREF color, int x, int y, int nSize, int nTolerance);

    // Channel snapping: within the tolerance of 0, 255, 128 or 192 (tested in that order) a channel takes that
    // value.
    static BYTE SnapChannel(int nValue, int nTolerance);
    static COLORREF SnapColor(COLORREF color, int nTolerance);
    // The corners of a hexagon with a point at the top and at the bottom.
    static void CalcHexagon(int x, int y, int nSize, POINT* pPoints);

    BOOL HitTest(CPoint point) const;
    void Draw(CDC* pDC) const;

    POINT points[6];
    COLORREF color;
    COLORREF drawColor;
    int centerX;
    int centerY;
    int size;
};
