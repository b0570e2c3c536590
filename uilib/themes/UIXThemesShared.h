// Small drawing helpers the looks share.
//   uixthemes::CLowerRightTriangleClip
#pragma once
#include <afxwin.h>

namespace uixthemes {

// While it lives, the DC draws only in the rectangle's lower-right half, below its diagonal from the top-right to
// the bottom-left corner (the grid's select-all marker); the DC's own clip comes back after.
class CLowerRightTriangleClip
{
public:
    CLowerRightTriangleClip(CDC* pDC, const CRect& rect) : m_pDC(pDC), m_nSaved(pDC->SaveDC())
    {
        const POINT points[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
        CRgn rgn;
        rgn.CreatePolygonRgn(points, 3, WINDING);
        pDC->SelectClipRgn(&rgn, RGN_AND);
    }
    ~CLowerRightTriangleClip() { m_pDC->RestoreDC(m_nSaved); }
    CLowerRightTriangleClip(const CLowerRightTriangleClip&) = delete;
    CLowerRightTriangleClip& operator=(const CLowerRightTriangleClip&) = delete;

private:
    CDC* m_pDC;
    int m_nSaved;
};

} // namespace uixthemes
