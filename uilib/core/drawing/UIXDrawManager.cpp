// The draw manager: gradients, fills, frames, dotted frames, dashed and anti-aliased lines and ellipses.
// The alpha-aware operations write their pixels into a 32-bit off-screen bitmap and composite it in one step.
#include "UIXDrawManager.h"
#include "UIXPixelCopy.h"
#include "UIXGlobalData.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"

#include <math.h>

#include <algorithm>

namespace {

// The pixel of a colour with coverage c (0..1): premultiplied channels and alpha.
DWORD CoveragePixel(COLORREF color, double c)
{
    // Channels and alpha are truncated with the same factor, so no channel can exceed the alpha,
    // which premultiplied blending relies on. RGB(200, 100, 0) at 0.5 becomes alpha 127, red 100,
    // green 50, blue 0.
    BYTE r = (BYTE)(GetRValue(color) * c), g = (BYTE)(GetGValue(color) * c), b = (BYTE)(GetBValue(color) * c);
    BYTE a = (BYTE)(255 * c);
    return ((DWORD)a << 24) | ((DWORD)r << 16) | ((DWORD)g << 8) | b;
}

// The complement of CoveragePixel: channel - trunc(channel x f), alpha 255 - trunc(255 x f).
DWORD RemainderPixel(COLORREF color, double f)
{
    // Subtracting the truncated part, instead of multiplying by 1 - f, makes this pixel and
    // CoveragePixel for the same f add up exactly. With f = 0.25 a channel of 200 splits into 150
    // and 50, and the alpha into 192 and 63.
    auto part = [f](int channel) { return (DWORD)(channel - (int)(channel * f)); };
    return (part(255) << 24) | (part(GetRValue(color)) << 16) | (part(GetGValue(color)) << 8) | part(GetBValue(color));
}

DWORD OpaquePixel(COLORREF color)
{
    // ToPixel leaves the alpha byte at 0, so it has to be set here for the pixel to count as
    // opaque in a blend.
    return CUIXDrawManager::ToPixel(color) | 0xFF000000;
}

inline double Frac(double v)
{
    return v - (double)(long long)v;
}

// Expects i from 0 to 63. The weights add up to 64, so the shift by 6 is the division. From 0 to
// 255, band 32 gives 127 and band 63 gives 251: the last band comes close to the finish colour but
// does not reach it.
COLORREF BandColor(COLORREF start, COLORREF finish, int i)
{
    return RGB((GetRValue(start) * (64 - i) + GetRValue(finish) * i) >> 6,
               (GetGValue(start) * (64 - i) + GetGValue(finish) * i) >> 6,
               (GetBValue(start) * (64 - i) + GetBValue(finish) * i) >> 6);
}

} // namespace

BOOL CUIXDrawManager::CanAlphaBlend()
{
    // BlendBitmapOnto calls through this pointer, so it must pass this test first. The off-screen
    // operations below hand the negated result to CUIXPixelCopy.
    return CUIXToolBarImages::alphaBlendEntry != NULL && !g_uixGlobalData.isWin9x;
}

namespace {

HBITMAP CreateDibSection(CSize size, WORD nBitCount, LPBYTE* ppBits)
{
    // The width must be positive, but the height may be negative, which GDI takes as a request for
    // a top-down bitmap. A positive height gives the bottom row first in memory.
    if (size.cx <= 0 || size.cy == 0)
        return NULL;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = size.cx;
    bmi.bmiHeader.biHeight = size.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = nBitCount;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    // The caller's pointer is written only on success, so a caller has to initialise it and check
    // the returned handle. The handle belongs to the caller, who must release it with
    // DeleteObject.
    if (ppBits != NULL && hBitmap != NULL && pBits != NULL)
        *ppBits = (LPBYTE)pBits;
    return hBitmap;
}

} // namespace

HBITMAP CUIXDrawManager::CreateDibSection32(CSize size, LPBYTE* ppBits)
{
    return CreateDibSection(size, 32, ppBits);
}

HBITMAP CUIXDrawManager::CreateDibSection24(CSize size, LPBYTE* ppBits)
{
    // Rows of a DIB are padded to a multiple of four bytes, which matters at 24 bits: a row 5
    // pixels wide holds 15 bytes of colour but takes up 16.
    return CreateDibSection(size, 24, ppBits);
}

BOOL CUIXDrawManager::BlendBitmapOnto(CDC& dcTarget, const CRect& rectTarget, CDC& dcSource,
                                      const CRect& rectSource, BYTE nAlpha)
{
    if (CanAlphaBlend()) {
        // AC_SRC_ALPHA makes the blend use the alpha of each source pixel and expects
        // premultiplied channels. nAlpha then scales the whole source on top of that, with 255
        // leaving it unchanged.
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, nAlpha, AC_SRC_ALPHA};
        return CUIXToolBarImages::alphaBlendEntry(dcTarget.GetSafeHdc(), rectTarget.left, rectTarget.top,
                                                  rectTarget.Width(), rectTarget.Height(), dcSource.GetSafeHdc(),
                                                  rectSource.left, rectSource.top, rectSource.Width(),
                                                  rectSource.Height(), blend);
    }
    // Without alpha blending the source is copied opaquely, and neither nAlpha nor the alpha of
    // the pixels has any effect. Stretching is used only when the two sizes differ.
    if (rectTarget.Size() == rectSource.Size())
        return dcTarget.BitBlt(rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), &dcSource,
                               rectSource.left, rectSource.top, SRCCOPY);
    return dcTarget.StretchBlt(rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), &dcSource,
                               rectSource.left, rectSource.top, rectSource.Width(), rectSource.Height(), SRCCOPY);
}

void CUIXDrawManager::FillGradientBands(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorizontal,
                                        int nStartFlat, int nEndFlat)
{
    // With equal colours the flat parts and the bands would all look the same, so one fill does
    // the work.
    if (colorStart == colorFinish) {
        CBrush brush(colorStart);
        m_dc.FillRect(rect, &brush);
        return;
    }
    if (nStartFlat > 0) {
        nStartFlat = std::min(nStartFlat, 100);
        CRect rectFlat = rect;
        // A horizontal gradient runs from the bottom up, so the flat strip cut off at the top
        // takes the finish colour. In the other direction the strip is at the left and takes the
        // start colour.
        if (bHorizontal) {
            rectFlat.bottom = rect.top + rect.Height() * nStartFlat / 100;
            rect.top = rectFlat.bottom;
            m_dc.FillSolidRect(rectFlat, colorFinish);
        } else {
            rectFlat.right = rect.left + rect.Width() * nStartFlat / 100;
            rect.left = rectFlat.right;
            m_dc.FillSolidRect(rectFlat, colorStart);
        }
    }
    // The rectangle has already lost the first strip, so this percentage applies to what is left.
    // A height of 200 with 50 and 20 gives a flat strip of 100, then one of 20, and leaves 80 for
    // the bands.
    if (nEndFlat > 0) {
        nEndFlat = std::min(nEndFlat, 100);
        CRect rectFlat = rect;
        if (bHorizontal) {
            rectFlat.top = rect.bottom - rect.Height() * nEndFlat / 100;
            rect.bottom = rectFlat.top;
            m_dc.FillSolidRect(rectFlat, colorStart);
        } else {
            rectFlat.left = rect.right - rect.Width() * nEndFlat / 100;
            rect.right = rectFlat.left;
            m_dc.FillSolidRect(rectFlat, colorFinish);
        }
    }
    if (std::max(nStartFlat, 0) + std::max(nEndFlat, 0) > 100)
        return;
    int nHeight = rect.Height(), nWidth = rect.Width();
    // Each edge is computed from the full extent, not by adding up band sizes, so neighbouring
    // bands share an edge and rounding never leaves a gap. At a height of 100, band 0 is 1 pixel
    // high and band 1 is 2.
    for (int i = 0; i < 64; i++) {
        CRect band = rect;
        if (bHorizontal) {
            band.top = rect.bottom - ((nHeight * (i + 1)) >> 6);
            band.bottom = rect.bottom - ((nHeight * i) >> 6);
        } else {
            band.left = rect.left + ((nWidth * i) >> 6);
            band.right = rect.left + ((nWidth * (i + 1)) >> 6);
        }
        // An extent below 64 pixels leaves some bands empty. At a height of 10, bands 0 to 5
        // vanish and band 6 is the first to cover a row.
        if (band.Width() <= 0 || band.Height() <= 0)
            continue;
        CBrush brush(BandColor(colorStart, colorFinish, i));
        m_dc.FillRect(band, &brush);
    }
}

void CUIXDrawManager::FillGradient(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorizontal,
                                   int nStartFlat, int nEndFlat)
{
    // On glass the alpha byte of the target counts, and plain GDI fills do not set it to opaque.
    // The gradient is therefore drawn into a 32-bit bitmap, given full alpha there and then copied
    // over.
    if (!CUIXVisualManager::drawingOnGlass) {
        FillGradientBands(rect, colorStart, colorFinish, bHorizontal, nStartFlat, nEndFlat);
        return;
    }
    // The bitmap needs a positive width, and the alpha loop below needs a positive pixel count, so
    // a reversed rectangle is turned round first.
    rect.NormalizeRect();
    if (rect.Width() == 0 || rect.Height() == 0)
        return;
    CDC dcMem;
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CreateDibSection32(rect.Size(), &pBits);
    if (hBitmap == NULL || !dcMem.CreateCompatibleDC(&m_dc)) {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        return;
    }
    // The previous bitmap is kept so it can be selected back before the deletion at the end, since
    // GDI does not delete a bitmap that is still selected into a device context.
    HGDIOBJ hOld = ::SelectObject(dcMem, hBitmap);
    CUIXDrawManager dm(dcMem);
    // This calls the band routine directly, because FillGradient would see the glass flag again
    // and recurse.
    dm.FillGradientBands(CRect(CPoint(0, 0), rect.Size()), colorStart, colorFinish, bHorizontal, nStartFlat,
                         nEndFlat);
    ::GdiFlush();
    // The flush above makes sure that batched GDI drawing has reached the bitmap before its memory
    // is touched. Byte 3 of each pixel is the alpha. The order of the rows does not matter here
    // because every pixel gets the same value.
    for (int i = 0; i < rect.Width() * rect.Height(); i++)
        pBits[i * 4 + 3] = 255;
    m_dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem, hOld);
    ::DeleteObject(hBitmap);
}

void CUIXDrawManager::FillGradientAtAngle(CRect rect, COLORREF colorStart, COLORREF colorFinish, int nAngle)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    if (colorStart == colorFinish) {
        CBrush brush(colorStart);
        m_dc.FillRect(rect, &brush);
        return;
    }
    // Quarter turns need no slanted stripes. 0 runs from left to right and 90 from bottom to top,
    // while 180 and 270 are the same two with the colours exchanged.
    switch (nAngle) {
    case 0:
    case 360: FillGradient(rect, colorStart, colorFinish, FALSE); return;
    case 90: FillGradient(rect, colorStart, colorFinish, TRUE); return;
    case 180: FillGradient(rect, colorFinish, colorStart, FALSE); return;
    case 270: FillGradient(rect, colorFinish, colorStart, TRUE); return;
    }
    CDC dcMem;
    CBitmap bitmap;
    if (!dcMem.CreateCompatibleDC(&m_dc) || !bitmap.CreateCompatibleBitmap(&m_dc, rect.Width(), rect.Height()))
        return;
    CBitmap* pOld = dcMem.SelectObject(&bitmap);
    // Polygon outlines its shape with the current pen, so without the null pen every stripe would
    // show a border.
    CGdiObject* pOldPen = dcMem.SelectStockObject(NULL_PEN);
    int nHeight = rect.Height();
    // nOffset is how far the bottom end of a stripe is shifted against its top end. The stripes
    // span the width plus that shift, so both edges stay covered. For 45 degrees, width 200 and
    // height 100 it is -70: the tops run from 0 to 270 and the bottoms from -70 to 200.
    int nOffset = (int)(cos((nAngle + 180) * 3.141592653589793 / 180.0) * nHeight);
    int nTotal = abs(nOffset) + rect.Width();
    // A shift to the right would uncover the lower left corner, so the stripes then start that
    // much further left. At 135 degrees in the same example the tops run from -70 to 200 and the
    // bottoms from 0 to 270.
    int x0 = nOffset > 0 ? -nOffset : 0;
    for (int i = 0; i < 64; i++) {
        int a = ((i * nTotal) >> 6) + x0, b = (((i + 1) * nTotal) >> 6) + x0;
        if (a == b)
            continue;
        POINT points[4] = {{a, 0}, {b, 0}, {b + nOffset, nHeight}, {a + nOffset, nHeight}};
        CBrush brush(BandColor(colorStart, colorFinish, i));
        // The brush is a local of the loop body, so the old one must be selected back before this
        // one is destroyed at the end of the turn.
        CBrush* pOldBrush = dcMem.SelectObject(&brush);
        dcMem.Polygon(points, 4);
        dcMem.SelectObject(pOldBrush);
    }
    m_dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
    // The bitmap is declared after the device context and so is destroyed first. It has to be
    // deselected by then.
    dcMem.SelectObject(pOldPen);
    dcMem.SelectObject(pOld);
}

void CUIXDrawManager::FillSplitGradient(CRect rect, COLORREF color1, COLORREF color2, COLORREF color3,
                                        COLORREF color4, BOOL bHorizontal, int nPercentage)
{
    // Both parts share the split edge, so they neither overlap nor leave a gap. At 0 or 100
    // percent one of them is simply empty.
    nPercentage = std::min(100, std::max(0, nPercentage));
    if (bHorizontal) {
        int nSplit = rect.top + rect.Height() * nPercentage / 100;
        // Horizontal gradients start at the bottom, so color1 lies at the split and color2 at the
        // top edge. Likewise color3 lies at the bottom edge and color4 at the split.
        FillGradient(CRect(rect.left, rect.top, rect.right, nSplit), color1, color2, TRUE);
        FillGradient(CRect(rect.left, nSplit, rect.right, rect.bottom), color3, color4, TRUE);
    } else {
        int nSplit = rect.left + rect.Width() * nPercentage / 100;
        FillGradient(CRect(rect.left, rect.top, nSplit, rect.bottom), color1, color2, FALSE);
        FillGradient(CRect(nSplit, rect.top, rect.right, rect.bottom), color3, color4, FALSE);
    }
}

void CUIXDrawManager::FillAndFrameRect(const CRect& rectIn, COLORREF colorFill, COLORREF colorBorder)
{
    if (colorFill == (COLORREF)-1 && colorBorder == (COLORREF)-1)
        return;
    CRect rect = rectIn;
    rect.NormalizeRect();
    CUIXPixelCopy off(m_dc, rect, !CanAlphaBlend());
    if (!off.IsValid())
        return;
    int w = off.Width(), h = off.Height();
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            // An edge pixel without a border colour falls through to the fill, so a fill alone
            // covers the whole rectangle.
            BOOL bEdge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            if (bEdge && colorBorder != (COLORREF)-1)
                off.At(x, y) = OpaquePixel(colorBorder);
            else if (colorFill != (COLORREF)-1)
                off.At(x, y) = OpaquePixel(colorFill);
        }
    }
    // Without a fill the interior was never written, so the result is blended to let the target
    // show through. With a fill every pixel has been written opaque and can be copied straight
    // back.
    if (colorFill == (COLORREF)-1)
        off.Blend();
    else
        off.CopyBack();
}

void CUIXDrawManager::DrawDottedFrame(const CRect& rectIn, COLORREF color)
{
    CRect rect = rectIn;
    rect.NormalizeRect();
    CUIXPixelCopy off(m_dc, rect, !CanAlphaBlend());
    if (!off.IsValid())
        return;
    int w = off.Width(), h = off.Height();
    DWORD dwPixel = OpaquePixel(color);
    // Dots sit at odd offsets, in the same phase on opposite sides. The vertical loop leaves out
    // the first and last rows, which belong to this loop. A width of 6 gets dots at 1, 3 and 5.
    for (int x = 1; x < w; x += 2) {
        off.AtFromBottom(x, 0) = dwPixel;
        off.AtFromBottom(x, h - 1) = dwPixel;
    }
    for (int y = 1; y < h - 1; y += 2) {
        off.AtFromBottom(0, y) = dwPixel;
        off.AtFromBottom(w - 1, y) = dwPixel;
    }
    off.Blend();
}

BOOL CUIXDrawManager::IsLinePatternGap(int nPattern, int nIndex)
{
    // Patterns 1, 3 and 4 repeat every 24 steps and pattern 2 every 5. Pattern 1 draws 18 and
    // skips 6, pattern 2 draws 2 and skips 3, pattern 3 runs 10 on, 5 off, 3 on, 6 off, and
    // pattern 4 runs 10 on, 3 off, 3 on, 3 off, 2 on, 3 off. Any other number means a solid line.
    int m = nIndex % 24;
    switch (nPattern) {
    case 1: return m >= 18;
    case 2: return nIndex % 5 >= 2;
    case 3: return (m >= 10 && m <= 14) || m >= 18;
    case 4: return (m >= 10 && m <= 12) || (m >= 16 && m <= 18) || m >= 21;
    default: return FALSE;
    }
}

void CUIXDrawManager::DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int nPattern)
{
    if (color == (COLORREF)-1 || (x1 == x2 && y1 == y2))
        return;
    // Both end points are drawn, while the right and bottom of a rectangle are exclusive, hence
    // the added 1.
    CRect rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    CUIXPixelCopy off(m_dc, rect, !CanAlphaBlend());
    if (!off.IsValid())
        return;
    int dx = abs(x2 - x1), dy = abs(y2 - y1);
    BOOL bXMajor = dx >= dy;
    int dMajor = bXMajor ? dx : dy, dMinor = bXMajor ? dy : dx;
    int sx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, sy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
    int x = x1 - rect.left, y = y1 - rect.top;
    // Integer error stepping: each turn moves one pixel along the longer axis, and the shorter
    // axis follows once the error is no longer negative. From (0,0) to (4,2) this plots (0,0),
    // (1,1), (2,1), (3,2) and (4,2).
    int nError = 2 * dMinor - dMajor;
    DWORD dwPixel = OpaquePixel(color);
    for (int k = 0; k <= dMajor; k++) {
        // The pattern index counts steps along the longer axis, not true length, so dashes look
        // longer on a diagonal. The position still has to advance through a gap.
        if (!IsLinePatternGap(nPattern, k))
            off.At(x, y) = dwPixel;
        while (nError >= 0 && dMinor > 0) {
            if (bXMajor)
                y += sy;
            else
                x += sx;
            nError -= 2 * dMajor;
        }
        if (bXMajor)
            x += sx;
        else
            y += sy;
        nError += 2 * dMinor;
    }
    off.Blend();
}

void CUIXDrawManager::DrawLineAntialiased(double x1, double y1, double x2, double y2, COLORREF color, int nPattern)
{
    if (color == (COLORREF)-1 || (x2 - x1 == 0 && y2 - y1 == 0))
        return;
    // Steep lines are computed with x and y exchanged, so the loop always walks the longer axis.
    // The plot helper exchanges them back.
    BOOL bSteep = fabs(y2 - y1) >= fabs(x2 - x1);
    if (bSteep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The divisor cannot be zero: after the exchange x carries the larger extent, and a line of
    // zero length has already returned.
    double gradient = (y2 - y1) / (x2 - x1);
    auto roundHalfUp = [](double v) { return (int)floor(v + 0.5); };
    int xe1 = roundHalfUp(x1);
    double ye1 = y1 + gradient * (xe1 - x1);
    // The end pixels are weighted by how much of them the line covers along its direction. A start
    // at 2.25 rounds to pixel 2 with weight 0.25, and an end at 5.25 rounds to pixel 5 with weight
    // 0.75. Each weight is then split between two neighbouring rows by the fraction of y.
    double gap1 = 1.0 - Frac(x1 + 0.5);
    int px1 = xe1, py1 = (int)ye1;
    double intery = ye1 + gradient;
    double cov1b = gap1 * Frac(ye1), cov1a = gap1 - cov1b;
    int xe2 = roundHalfUp(x2);
    double ye2 = y2 + gradient * (xe2 - x2);
    double gap2 = Frac(x2 + 0.5);
    int px2 = xe2, py2 = (int)ye2;
    double cov2b = gap2 * Frac(ye2), cov2a = gap2 - cov2b;

    CRect rect = bSteep ? CRect(py1, px1, py2, px2) : CRect(px1, py1, px2, py2);
    rect.NormalizeRect();
    rect.right += 1;
    rect.bottom += 1;
    // Every step also writes the neighbour one further along the shorter axis, so the area needs
    // one more pixel in that direction.
    if (bSteep)
        rect.right += 1;
    else
        rect.bottom += 1;
    CUIXPixelCopy off(m_dc, rect, !CanAlphaBlend());
    if (!off.IsValid())
        return;
    auto plot = [&](int x, int y, DWORD dwPixel) {
        int dx = (bSteep ? y : x) - rect.left, dy = (bSteep ? x : y) - rect.top;
        if (off.Contains(dx, dy))
            off.At(dx, dy) = dwPixel;
    };
    // The end pixels are drawn for solid lines only. A dashed line consists of the inner pixels
    // alone, with its pattern starting at the first of them.
    if (nPattern == 0) {
        plot(px1, py1, CoveragePixel(color, cov1a));
        plot(px1, py1 + 1, CoveragePixel(color, cov1b));
        plot(px2, py2, CoveragePixel(color, cov2a));
        plot(px2, py2 + 1, CoveragePixel(color, cov2b));
    }
    for (int x = px1 + 1, k = 0; x <= px2 - 1; x++, k++) {
        if (!IsLinePatternGap(nPattern, k)) {
            int iy = (int)intery;
            // The two pixels share the full colour according to the position between them. At 7.25
            // row 7 gets alpha 192 and row 8 gets 63.
            double f = Frac(intery);
            plot(x, iy, RemainderPixel(color, f));
            plot(x, iy + 1, CoveragePixel(color, f));
        }
        intery += gradient;
    }
    off.Blend();
}

void CUIXDrawManager::FillAndFrameEllipse(const CRect& rectIn, COLORREF colorFill, COLORREF colorBorder,
                                          int nPattern)
{
    if (colorFill == (COLORREF)-1 && colorBorder == (COLORREF)-1)
        return;
    // Without a border the rim is still drawn, in the fill colour, which gives the filled shape
    // its smooth edge.
    if (colorBorder == (COLORREF)-1)
        colorBorder = colorFill;
    CRect rect = rectIn;
    rect.NormalizeRect();
    if (rect.Width() <= 2 || rect.Height() <= 2)
        return;
    CUIXPixelCopy off(m_dc, rect, !CanAlphaBlend());
    if (!off.IsValid())
        return;
    // The radii are measured between pixel centres: a width of 11 gives 5, with the centre on
    // pixel 5 and the outline reaching 0 and 10. The size check above keeps both radii at 1 or
    // more, so the divisions below hold.
    double rx = (rect.Width() - 1) / 2.0, ry = (rect.Height() - 1) / 2.0, d = sqrt(rx * rx + ry * ry);
    auto set = [&](int x, int y, DWORD dwPixel) {
        if (off.Contains(x, y))
            off.AtFromBottom(x, y) = dwPixel;
    };
    if (colorFill != (COLORREF)-1) {
        for (int j = 0; j <= (int)floor(2 * ry); j++) {
            double t = 1.0 - ((j - ry) / ry) * ((j - ry) / ry);
            if (t < 0)
                continue;
            // h is half the chord of the ellipse at this row. With both radii 5, row 2 lies 3 from
            // the centre, so h is 4 and columns 1 to 9 are filled.
            double h = sqrt(t) * rx;
            int xa = (int)ceil(rx - h), xb = (int)floor(rx + h);
            for (int x = xa; x <= xb; x++)
                set(x, j, OpaquePixel(colorFill));
        }
    }
    // Gives the rim pixel on the inner side of the curve. Over a fill it must stay opaque, so the
    // colours are mixed instead of lowering the alpha: fill 200 and border 100 at f = 0.25 give
    // 175.
    auto inner = [&](double f) -> DWORD {
        if (colorFill == (COLORREF)-1)
            return CoveragePixel(colorBorder, f);
        auto mix = [&](int fillChannel, int borderChannel) {
            return (DWORD)(int)(fillChannel * (1.0 - f) + (int)(borderChannel * f));
        };
        return 0xFF000000 | (mix(GetRValue(colorFill), GetRValue(colorBorder)) << 16) |
               (mix(GetGValue(colorFill), GetGValue(colorBorder)) << 8) |
               mix(GetBValue(colorFill), GetBValue(colorBorder));
    };
    int n = 0;
    // The outline is split where its slope is 45 degrees. This pass steps through columns along
    // the flat top and bottom, the next through rows along the steep sides, so neither leaves
    // holes. With both radii 5 they cover columns 1 to 9 and rows 2 to 8. n runs on through both
    // passes.
    for (int x = (int)floor(rx - rx * rx / d); x <= (int)ceil(rx + rx * rx / d); x++, n++) {
        double t = 1.0 - ((x - rx) / rx) * ((x - rx) / rx);
        if (t < 0 || IsLinePatternGap(nPattern, n))
            continue;
        double p = sqrt(t) * ry;
        int y = (int)ceil(ry + p);
        // f is the distance from the curve to the outer pixel, so the outer pixel gets the
        // remainder and the inner one gets f. A curve at 9.25 has its outer pixel at 10 and f =
        // 0.75.
        double f = y - ry - p;
        set(x, y, RemainderPixel(colorBorder, f));
        set(x, y - 1, inner(f));
        y = (int)floor(ry - p);
        f = ry - p - y;
        set(x, y, RemainderPixel(colorBorder, f));
        set(x, y + 1, inner(f));
    }
    for (int y = (int)ceil(ry - ry * ry / d); y <= (int)floor(ry + ry * ry / d); y++, n++) {
        double t = 1.0 - ((y - ry) / ry) * ((y - ry) / ry);
        if (t < 0 || IsLinePatternGap(nPattern, n))
            continue;
        double p = sqrt(t) * rx;
        int x = (int)floor(rx - p);
        double f = rx - p - x;
        set(x, y, RemainderPixel(colorBorder, f));
        set(x + 1, y, inner(f));
        x = (int)ceil(rx + p);
        f = x - rx - p;
        set(x, y, RemainderPixel(colorBorder, f));
        set(x - 1, y, inner(f));
    }
    off.Blend();
}

void CUIXDrawManager::FrameTwoHalvesGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                             COLORREF color2, COLORREF color3, COLORREF color4)
{
    if (bottom <= top)
        return;
    // The top and bottom rows take the pure outer colours, and the loop fills only the side pixels
    // between them.
    dc.FillSolidRect(left, top, right - left, 1, color1);
    dc.FillSolidRect(left, bottom - 1, right - left, 1, color4);
    int mid = (top + bottom) / 2;
    for (int y = top + 1; y <= bottom - 2; y++) {
        // Each half runs through its own pair of colours. From 0 to 20 the middle is 10, so row 5
        // is halfway from color1 to color2 and row 15 halfway from color3 to color4.
        COLORREF color = y < mid ? InterpolateColor(color1, color2, (double)(y - top) * 2 / (bottom - top))
                                 : InterpolateColor(color3, color4, (double)(y - mid) * 2 / (bottom - top));
        dc.SetPixel(left, y, color);
        dc.SetPixel(right - 1, y, color);
    }
}

void CUIXDrawManager::FillTwoHalvesGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                            COLORREF color2, COLORREF color3, COLORREF color4)
{
    int mid = (top + bottom) / 2;
    // For an empty or reversed height the loop does not run, so the division by the height is
    // never reached with zero.
    for (int y = top; y < bottom; y++) {
        COLORREF color = y < mid ? InterpolateColor(color1, color2, (double)(y - top) * 2 / (bottom - top))
                                 : InterpolateColor(color3, color4, (double)(y - mid) * 2 / (bottom - top));
        dc.FillSolidRect(left, y, right - left, 1, color);
    }
}
