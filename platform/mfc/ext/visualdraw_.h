// Drawing helpers of the visual managers (internal to the extended classes).
//   AfxBlendColors   - a mix of two colours
//   AfxFrameRect     - a one-pixel frame in a colour
//   AfxDrawTriangle  - a filled triangle pointing up or down, centred in a rectangle
//   AfxPaintBuffered - a window's WM_PAINT drawn off screen first, then copied in one go
#pragma once

#include "afxwin.h"

#include <functional>

// nPercent of clr1 and the rest of clr2, per channel.
inline COLORREF AfxBlendColors(COLORREF clr1, COLORREF clr2, int nPercent)
{
    auto mix = [nPercent](int a, int b) { return (a * nPercent + b * (100 - nPercent)) / 100; };
    return RGB(mix(GetRValue(clr1), GetRValue(clr2)), mix(GetGValue(clr1), GetGValue(clr2)),
               mix(GetBValue(clr1), GetBValue(clr2)));
}

inline void AfxFrameRect(CDC* pDC, const CRect& rect, COLORREF clr)
{
    pDC->Draw3dRect(rect, clr, clr);
}

// Rows of pixels, one shorter on each side per row: a triangle 7 pixels wide and 4 high.
inline void AfxDrawTriangle(CDC* pDC, const CRect& rect, BOOL bUp, COLORREF clr)
{
    const int nRows = 4;
    CPoint center = rect.CenterPoint();
    int yTop = center.y - nRows / 2;
    for (int i = 0; i < nRows; i++) {
        int nHalf = bUp ? i : nRows - 1 - i;
        pDC->FillSolidRect(center.x - nHalf, yTop + i, 2 * nHalf + 1, 1, clr);
    }
}

// Paints the window's client area through draw into a memory bitmap, then onto the screen: a background and
// the content drawn one after the other would flicker.
inline void AfxPaintBuffered(CWnd* pWnd, const std::function<void(CDC*)>& draw)
{
    CPaintDC dc(pWnd);
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    if (rectClient.IsRectEmpty())
        return;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rectClient.Width(), rectClient.Height())) {
        draw(&dc);
        return;
    }
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    draw(&memDC);
    dc.BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}
