// Top-down row views of DIB sections.
#include "UIXDibScanLines.h"

void CUIXDibScanLines::Clear()
{
    currentRow = firstRow = lastRow = NULL;
    stride = top = left = height = rowBytes = signedStride = bytesPerPixel = totalRows = 0;
}

BOOL CUIXDibScanLines::Create(LPBYTE pBits, const CRect& rect, int nTotalRows, int nStride, int nBytesPerPixel,
                              BOOL bBottomUp)
{
    Clear();
    if (pBits == NULL)
        return FALSE;
    if (nStride == 0)
        nStride = rect.Width();
    if (nTotalRows == 0)
        nTotalRows = rect.bottom;
    if (nStride < rect.Width() || nTotalRows < rect.bottom)
        return FALSE;
    stride = nStride;
    top = rect.top;
    left = rect.left;
    height = rect.Height();
    bytesPerPixel = nBytesPerPixel;
    rowBytes = rect.Width() * nBytesPerPixel;
    totalRows = nTotalRows;
    signedStride = bBottomUp ? -nStride : nStride;
    INT_PTR nFirst = bBottomUp ? nTotalRows - top - 1 : top;
    INT_PTR nLast = bBottomUp ? nTotalRows - top - height : top + height - 1;
    firstRow = pBits + nFirst * nStride + (INT_PTR)left * nBytesPerPixel;
    lastRow = pBits + nLast * nStride + (INT_PTR)left * nBytesPerPixel;
    currentRow = firstRow;
    return TRUE;
}

BOOL CUIXDibScanLines::Attach(HBITMAP hBitmap, CPoint)
{
    Clear();
    if (hBitmap == NULL)
        return FALSE;
    DIBSECTION ds = {};
    BITMAP bmp = {};
    // A DIB section reports its orientation in its header; a plain bitmap in the sign of its height.
    BOOL bBottomUp = TRUE;
    if (::GetObject(hBitmap, sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBits != NULL && ds.dsBm.bmBitsPixel >= 8) {
        bmp = ds.dsBm;
        bBottomUp = ds.dsBmih.biHeight > 0;
    } else if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0 || bmp.bmBits == NULL || bmp.bmBitsPixel < 8)
        return FALSE;
    else
        bBottomUp = bmp.bmHeight > 0;
    int nBytesPerPixel = bmp.bmBitsPixel / 8;
    int nStride = (bmp.bmWidth * nBytesPerPixel + 3) & ~3;
    // The stride passed to Create counts bytes, so the view's width is the stride in bytes too.
    return Create((LPBYTE)bmp.bmBits, CRect(0, 0, bmp.bmWidth, abs(bmp.bmHeight)), abs(bmp.bmHeight), nStride,
                  nBytesPerPixel, bBottomUp);
}
