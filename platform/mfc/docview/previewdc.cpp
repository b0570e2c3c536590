// CPreviewDC: the DC a view prints into during print preview. The printer DC answers every question about
// the page (its size, resolution, text metrics); the screen DC receives the drawing, with the printer's
// mapping scaled to the page's size on the screen and moved to its place.
#include "afxwinimpl_.h"
#include <numeric>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

CPreviewDC::CPreviewDC()
    : m_nScaleNum(1), m_nScaleDen(1), m_sizeTopLeft(0, 0), m_nSaveDCIndex(0)
{
    m_bPrinting = TRUE;
}

CPreviewDC::~CPreviewDC()
{
    // Neither handle is ours: the screen DC belongs to the paint code, the printer DC to the print job.
    if (m_hDC != NULL)
        ReleaseOutputDC();
    m_hAttribDC = NULL;
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator)
{
    ASSERT(nNumerator > 0 && nDenominator > 0);
    int nDivisor = std::gcd(nNumerator, nDenominator);
    m_nScaleNum = nNumerator / nDivisor;
    m_nScaleDen = nDenominator / nDivisor;
    MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTop)
{
    m_sizeTopLeft = sizeTop;
    MirrorMappingMode();
}

void CPreviewDC::ClipToPage(const CRect& rectPage)
{
    if (m_hDC == NULL)
        return;
    // Regions are in device units, whatever the mapping.
    HRGN hRgn = ::CreateRectRgnIndirect(&rectPage);
    ::ExtSelectClipRgn(m_hDC, hRgn, RGN_AND);
    ::DeleteObject(hRgn);
}

void CPreviewDC::SetAttribDC(HDC hDC)
{
    CDC::SetAttribDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetOutputDC(HDC hDC)
{
    CDC::SetOutputDC(hDC);
    // Whatever the page drawing changes goes when the output is released.
    m_nSaveDCIndex = ::SaveDC(m_hDC);
    MirrorMappingMode();
}

void CPreviewDC::ReleaseOutputDC()
{
    if (m_hDC != NULL && m_nSaveDCIndex != 0)
        ::RestoreDC(m_hDC, m_nSaveDCIndex);
    m_nSaveDCIndex = 0;
    CDC::ReleaseOutputDC();
}

int CPreviewDC::SaveDC()
{
    // The printer's save level is the one the caller gets; the screen DC is saved along with it.
    int nSaved = m_hAttribDC != NULL ? ::SaveDC(m_hAttribDC) : 0;
    if (m_hDC != NULL)
        ::SaveDC(m_hDC);
    return nSaved;
}

BOOL CPreviewDC::RestoreDC(int nSavedDC)
{
    if (m_hAttribDC == NULL)
        return FALSE;
    int nLevelsBack = 1;
    if (nSavedDC > 0) {
        // The same number of levels back on the screen DC as on the printer DC.
        int nCurrent = ::SaveDC(m_hAttribDC);
        ::RestoreDC(m_hAttribDC, -1);
        nLevelsBack = nCurrent - nSavedDC;
    } else if (nSavedDC < 0) {
        nLevelsBack = -nSavedDC;
    }
    BOOL bSuccess = ::RestoreDC(m_hAttribDC, nSavedDC);
    if (bSuccess && m_hDC != NULL)
        ::RestoreDC(m_hDC, -nLevelsBack);
    MirrorMappingMode();
    return bSuccess;
}

void CPreviewDC::MirrorMappingMode()
{
    if (m_hDC == NULL || m_hAttribDC == NULL)
        return;
    SIZE sizeWindowExt;
    SIZE sizeViewportExt;
    POINT ptWindowOrg;
    POINT ptViewportOrg;
    ::GetWindowExtEx(m_hAttribDC, &sizeWindowExt);
    ::GetViewportExtEx(m_hAttribDC, &sizeViewportExt);
    ::GetWindowOrgEx(m_hAttribDC, &ptWindowOrg);
    ::GetViewportOrgEx(m_hAttribDC, &ptViewportOrg);
    // device(screen) = device(printer) * num / den + top-left: the extents carry the ratio, so no precision
    // is lost on printers of any resolution.
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowExtEx(m_hDC, sizeWindowExt.cx * m_nScaleDen, sizeWindowExt.cy * m_nScaleDen, NULL);
    ::SetViewportExtEx(m_hDC, sizeViewportExt.cx * m_nScaleNum, sizeViewportExt.cy * m_nScaleNum, NULL);
    ::SetWindowOrgEx(m_hDC, ptWindowOrg.x, ptWindowOrg.y, NULL);
    ::SetViewportOrgEx(m_hDC, ::MulDiv(ptViewportOrg.x, m_nScaleNum, m_nScaleDen) + m_sizeTopLeft.cx,
                       ::MulDiv(ptViewportOrg.y, m_nScaleNum, m_nScaleDen) + m_sizeTopLeft.cy, NULL);
}

int CPreviewDC::SetMapMode(int nMapMode)
{
    int nOld = ::SetMapMode(m_hAttribDC, nMapMode);
    MirrorMappingMode();
    return nOld;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y)
{
    POINT pt = { 0, 0 };
    ::SetViewportOrgEx(m_hAttribDC, x, y, &pt);
    MirrorMappingMode();
    return pt;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT pt = { 0, 0 };
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &pt);
    MirrorMappingMode();
    return pt;
}

CSize CPreviewDC::SetViewportExt(int cx, int cy)
{
    SIZE size = { 0, 0 };
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &size);
    MirrorMappingMode();
    return size;
}

CSize CPreviewDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = { 0, 0 };
    ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &size);
    MirrorMappingMode();
    return size;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy)
{
    SIZE size = { 0, 0 };
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &size);
    MirrorMappingMode();
    return size;
}

CSize CPreviewDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = { 0, 0 };
    ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &size);
    MirrorMappingMode();
    return size;
}
