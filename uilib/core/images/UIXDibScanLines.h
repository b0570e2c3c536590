// A view of a DIB section's pixel memory as top-down rows, whatever the bitmap's orientation.
//   CUIXDibScanLines
#pragma once
#include <afxwin.h>

class CUIXDibScanLines
{
public:
    CUIXDibScanLines() { Clear(); }

    // The whole bitmap (8 bits per pixel or more with accessible pixel memory); FALSE otherwise.
    BOOL Attach(HBITMAP hBitmap, CPoint ptOrigin);
    BOOL Create(LPBYTE pBits, const CRect& rect, int nTotalRows, int nStride, int nBytesPerPixel, BOOL bBottomUp);
    BOOL Create(LPBYTE pBits, CSize size, int nTotalRows, int nStride, int nBytesPerPixel, BOOL bBottomUp)
    {
        return Create(pBits, CRect(CPoint(0, 0), size), nTotalRows, nStride, nBytesPerPixel, bBottomUp);
    }
    void Clear();
    LPBYTE RowPointer() const { return firstRow; }
    LPBYTE LastRowPointer() const { return lastRow; }
    // Row y of the view counted from its top.
    LPBYTE Row(int y) const { return firstRow + (INT_PTR)y * signedStride; }
    int GetHeight() const { return height; }

    LPBYTE currentRow;
    LPBYTE firstRow;
    LPBYTE lastRow;
    int stride;
    int top;
    int left;
    int height;
    int rowBytes;
    int signedStride;
    int bytesPerPixel;
    int totalRows;
};
