// The draw manager: drop shadows, shadow spots, tints, grey copies, mirroring and alpha work on bitmaps.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPixelCopy.h"
#include "UIXShadowRenderer.h"
#include "UIXToolBarImages.h"

#include <math.h>

#include <algorithm>

namespace {

const COLORREF kDefaultShadowColor = RGB(192, 192, 192);

// Red and blue change places between a DIB pixel and a COLORREF: 0xFF102030 becomes 0x00302010.
// The alpha byte is dropped.
inline COLORREF PixelToColor(DWORD p)
{
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

inline DWORD ColorToOpaquePixel(COLORREF c)
{
    return CUIXDrawManager::ToPixel(c) | 0xFF000000;
}

} // namespace

// Darkens one pixel of the copy: scales it to nPercentage, then mixes in one quarter of clrShadow.
// A channel scaled to 100 with a shadow channel of 192 becomes (3 * 100 + 192) / 4 = 123. x and y
// count from the caster's top-left corner as for a right-hand shadow. A second call on the same
// point would darken it again.
void CUIXDrawManager::SetShadowPixel(DWORD* pBits, const CRect& rect, int x, int y, int nPercentage, int nDepth,
                                     COLORREF clrShadow, BOOL bLeftShadow)
{
    int cx = rect.Width(), cy = rect.Height();
    int W = cx + nDepth, H = cy + nDepth;
    // The copy's rows lie bottom-up; a left-hand shadow is the right-hand one mirrored across the area.
    int row = H - 1 - y;
    int column = bLeftShadow ? W - 1 - x : x;
    // Rectangles smaller than the depth would reach outside the copy: such points are not written.
    if (row < 0 || row >= H || column < 0 || column >= W)
        return;
    DWORD& pixel = pBits[(size_t)row * W + column];
    COLORREF color = ScaleColor(PixelToColor(pixel), nPercentage);
    if (clrShadow != (COLORREF)-1)
        color = RGB((3 * GetRValue(color) + GetRValue(clrShadow)) / 4, (3 * GetGValue(color) + GetGValue(clrShadow)) / 4,
                    (3 * GetBValue(color) + GetBValue(clrShadow)) / 4);
    pixel = (pixel & 0xFF000000) | ToPixel(color);
}

// Casts a shadow below rect and along one side of it. When both save bitmaps already hold pictures
// they are replayed and nothing is computed; otherwise the finished strips are stored in them. The
// strips include the background under the shadow, so the caller must empty them when size, depth,
// colour or background changes. A depth of zero or less, or an empty rectangle, counts as success
// with nothing drawn.
BOOL CUIXDrawManager::DrawShadow(CRect rect, int nDepth, int nMinBrightness, int nMaxBrightness,
                                 CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, COLORREF clrShadow,
                                 BOOL bRightShadow)
{
    if (nDepth <= 0 || rect.IsRectEmpty())
        return TRUE;
    if (clrShadow == (COLORREF)-1)
        clrShadow = kDefaultShadowColor;
    int cx = rect.Width(), cy = rect.Height();
    int sx = bRightShadow ? rect.left : rect.left - nDepth;
    int xSide = bRightShadow ? rect.right : rect.left - nDepth;
    if (pBmpSaveBottom != NULL && pBmpSaveRight != NULL && pBmpSaveBottom->GetSafeHandle() != NULL &&
        pBmpSaveRight->GetSafeHandle() != NULL) {
        m_dc.DrawState(CPoint(xSide, rect.top), CSize(nDepth, cy + nDepth), pBmpSaveRight, DSS_NORMAL);
        m_dc.DrawState(CPoint(sx, rect.bottom), CSize(cx + nDepth, nDepth), pBmpSaveBottom, DSS_NORMAL);
        return TRUE;
    }
    CRect rectArea(sx, rect.top, sx + cx + nDepth, rect.top + cy + nDepth);
    auto save = [this](CBitmap* pSave, int x, int y, int w, int h) {
        if (pSave == NULL)
            return;
        // CreateCompatibleBitmap needs a CBitmap with no handle attached, so an old bitmap goes
        // first.
        pSave->DeleteObject();
        pSave->CreateCompatibleBitmap(&m_dc, w, h);
        CDC dc;
        dc.CreateCompatibleDC(&m_dc);
        CBitmap* pOld = dc.SelectObject(pSave);
        dc.BitBlt(0, 0, w, h, &m_dc, x, y, SRCCOPY);
        dc.SelectObject(pOld);
    };
    // The shadow renderer draws right-hand shadows only (in a right-to-left layout its flip keeps it on the
    // right), and none thinner than its spot's smallest depth (3), whose rim would reach under the caster: a
    // left-hand or thinner shadow takes the per-pixel path below.
    if (bRightShadow && nDepth >= 3 && g_uixGlobalData.isAlphaCapableOS && !g_uixGlobalData.isWin9x) {
        // Kept from call to call: a renderer makes its shadow spot only when the shadow's parameters change, and
        // painters such as the planner cast one shadow per appointment. It is blended straight onto the target:
        // a private copy of the area would cost fresh pages on every call.
        static CUIXShadowRenderer renderer;
        // Brightness is turned into strength here: 60 is passed as 40. When the renderer fails,
        // control drops to the per-pixel path.
        if (renderer.CreateShadow(nDepth, clrShadow, 100 - nMinBrightness, 100 - nMaxBrightness, TRUE, 1.0, 0.25)) {
            CRect rectFrame(nDepth, nDepth, cx + nDepth, cy + nDepth);
            rectFrame.OffsetRect(rectArea.TopLeft());
            renderer.DrawFrame(&m_dc, rectFrame, 0, 255);
            save(pBmpSaveRight, xSide, rect.top, nDepth + 1, cy + nDepth);
            save(pBmpSaveBottom, sx, rect.bottom, cx + nDepth, nDepth + 1);
            return TRUE;
        }
    }
    CUIXPixelCopy copy(m_dc, rectArea, TRUE);
    if (!copy.IsValid())
        return FALSE;
    // nMaxBrightness is the percentage next to the caster and nMinBrightness the one at the outer
    // rim, so the maximum may be the smaller number. With a minimum of 100, a maximum of 50 and a
    // depth of 5, step is -10: pInner runs from 50 up to 90 and pOuter from 100 down to 60.
    int step = (nMaxBrightness - nMinBrightness) / nDepth;
    CRect rectShape(0, 0, cx, cy);
    BOOL bLeft = !bRightShadow;
    // The loops cover the far end of the bottom strip, the bottom strip, the side strip and its
    // top end. Their limits shift with i so that they meet along diagonals: with a caster at least
    // 2 * nDepth wide and high no point is visited twice, which would darken it twice.
    for (int i = 0; i < nDepth; i++) {
        int pOuter = nMaxBrightness - (nDepth - i) * step, pInner = nMaxBrightness - i * step;
        for (int y = cy; y <= cy + nDepth - i - 1; y++)
            SetShadowPixel(copy.Bits(), rectShape, nDepth + i, y, pOuter, nDepth, clrShadow, bLeft);
        for (int x = 2 * nDepth - i; x <= cx + i - 1; x++)
            SetShadowPixel(copy.Bits(), rectShape, x, cy + i, pInner, nDepth, clrShadow, bLeft);
        for (int y = 2 * nDepth - i; y <= cy + i; y++)
            SetShadowPixel(copy.Bits(), rectShape, cx + i, y, pInner, nDepth, clrShadow, bLeft);
        for (int x = cx; x <= cx + nDepth - i - 1; x++)
            SetShadowPixel(copy.Bits(), rectShape, x, nDepth + i, pOuter, nDepth, clrShadow, bLeft);
    }
    copy.CopyBack();
    save(pBmpSaveRight, xSide, rect.top, nDepth + 1, cy + nDepth);
    save(pBmpSaveBottom, sx, rect.bottom, cx + nDepth, nDepth + 1);
    return TRUE;
}

// Builds a round spot that fades from nMaxPercent in the middle towards nMinPercent at the rim, as
// a 32-bit bitmap with colours already multiplied by alpha. The caller owns the returned bitmap.
HBITMAP CUIXDrawManager::CreateShadowSpot(int nDepth, COLORREF clrShadow, int nMinPercent, int nMaxPercent,
                                          double dblSharpness, double dblColorFactor)
{
    if (nDepth == 0)
        return NULL;
    if (dblSharpness <= 0.0)
        dblSharpness = 1.0;
    if (clrShadow == (COLORREF)-1)
        clrShadow = kDefaultShadowColor;
    int d = std::max(nDepth, 3), size = 2 * d + 1;
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CreateDibSection32(CSize(size, size), &pBits);
    if (hBitmap == NULL || pBits == NULL)
        return hBitmap;
    double lo = nMinPercent / 100.0, hi = nMaxPercent / 100.0;
    // r is the square of half the size, so no square root is needed. For size 7 it is 12.25 and rr
    // is 12: the middle of an edge (q = 9) is drawn, a corner (q = 18) is not. With sharpness 1
    // that edge point gets exp(-2 * 9 / 12.25), about 0.23 of the range from lo to hi.
    double r = size * size / 4.0;
    int rr = (int)floor(r + 0.5);
    double k = -2.0 * dblSharpness / r;
    auto clamp = [](double v) { return (BYTE)std::min(255.0, std::max(0.0, v)); };
    for (int j = -d; j <= d; j++) {
        for (int i = -d; i <= d; i++) {
            int q = i * i + j * j;
            if (q > rr)
                continue;
            double v = std::min(hi, std::max(lo, exp(q * k) * (hi - lo) + lo));
            BYTE* p = pBits + ((size_t)(j + d) * size + (i + d)) * 4;
            // dblColorFactor scales the colour but not the alpha, so a value below 1 darkens the
            // shadow without thinning it.
            p[0] = clamp(v * GetBValue(clrShadow) * dblColorFactor);
            p[1] = clamp(v * GetGValue(clrShadow) * dblColorFactor);
            p[2] = clamp(v * GetRValue(clrShadow) * dblColorFactor);
            p[3] = clamp(v * 255.0);
        }
    }
    return hBitmap;
}

// Recolours a rectangle pixel by pixel. An nPercentage of 100 leaves it alone whatever clrBlend
// is; -1 moves pixels a third of the way to the highlight colour; otherwise they are scaled or,
// with a clrBlend, moved that far towards it. At 8 bits per pixel or fewer a dither fill is used
// instead.
BOOL CUIXDrawManager::TintRect(CRect rect, int nPercentage, COLORREF clrTransparent, int nTolerance,
                               COLORREF clrBlend)
{
    if (nPercentage == 100 || rect.Width() <= 0 || rect.Height() <= 0)
        return TRUE;
    if (g_uixGlobalData.bitsPerPixel <= 8) {
        CUIXToolBarImages::FillDitherRect(&m_dc, rect);
        return TRUE;
    }
    if (clrBlend != (COLORREF)-1 && nPercentage > 100)
        return FALSE;
    CUIXPixelCopy copy(m_dc, rect, TRUE);
    if (!copy.IsValid())
        return FALSE;
    DWORD dwTransparent = ToPixel(clrTransparent);
    COLORREF highlight = g_uixGlobalData.colorButtonHighlight;
    for (int i = 0; i < copy.Count(); i++) {
        DWORD& pixel = copy.Bits()[i];
        COLORREF color = PixelToColor(pixel);
        // Without a tolerance the whole 32-bit value must match, alpha byte included. With one,
        // only colours are compared, and a tolerance of 5 accepts a difference of up to 4 per
        // channel.
        if (nTolerance < 1) {
            // -1 is no transparent colour: white pixels are tinted like any other.
            if (clrTransparent != (COLORREF)-1 && pixel == dwTransparent)
                continue;
        } else if (clrTransparent != (COLORREF)-1 &&
                   abs(GetRValue(color) - GetRValue(clrTransparent)) < nTolerance &&
                   abs(GetGValue(color) - GetGValue(clrTransparent)) < nTolerance &&
                   abs(GetBValue(color) - GetBValue(clrTransparent)) < nTolerance)
            continue;
        COLORREF result;
        if (nPercentage == -1)
            result = RGB((2 * GetRValue(color) + GetRValue(highlight)) / 3,
                         (2 * GetGValue(color) + GetGValue(highlight)) / 3,
                         (2 * GetBValue(color) + GetBValue(highlight)) / 3);
        else if (clrBlend == (COLORREF)-1)
            result = ScaleColorChannels(color, nPercentage / 100.0, nPercentage / 100.0, nPercentage / 100.0);
        else {
            // Moves c by a percentage of its distance to b: 100 towards 200 at 25 gives 125, and
            // 200 towards 100 gives 175.
            auto mix = [nPercentage](int c, int b) { return std::min(255, c + MulDiv(b - c, nPercentage, 100)); };
            result = RGB(mix(GetRValue(color), GetRValue(clrBlend)), mix(GetGValue(color), GetGValue(clrBlend)),
                         mix(GetBValue(color), GetBValue(clrBlend)));
        }
        pixel = ColorToOpaquePixel(result);
    }
    copy.CopyBack();
    return TRUE;
}

// Turns a rectangle grey by keeping each pixel's lightness and dropping its saturation. With
// nPercentage -1 the grey moves halfway to clrBlend; with other values it is scaled and clrBlend
// is not used.
BOOL CUIXDrawManager::DesaturateRect(CRect rect, int nPercentage, COLORREF clrTransparent, COLORREF clrBlend)
{
    if (rect.IsRectEmpty())
        return TRUE;
    if (g_uixGlobalData.bitsPerPixel <= 8) {
        CUIXToolBarImages::FillDitherRect(&m_dc, rect);
        return TRUE;
    }
    CUIXPixelCopy copy(m_dc, rect, TRUE);
    if (!copy.IsValid())
        return FALSE;
    if (clrBlend == (COLORREF)-1)
        clrBlend = g_uixGlobalData.colorButtonHighlight;
    DWORD dwTransparent = ToPixel(clrTransparent);
    for (int i = 0; i < copy.Count(); i++) {
        DWORD& pixel = copy.Bits()[i];
        if (clrTransparent != (COLORREF)-1 && pixel == dwTransparent)
            continue;
        double h, s, l;
        ColorToHSL(PixelToColor(pixel), &h, &s, &l);
        // The arguments go hue, lightness, saturation, unlike the order in which ColorToHSL fills
        // them.
        COLORREF grey = ColorFromHLS(h, l, 0.0);
        COLORREF result;
        if (nPercentage == -1) {
            int g = GetRValue(grey);
            auto toward = [g](int b) { return std::min(255, g + (b - g) / 2); };
            result = RGB(toward(GetRValue(clrBlend)), toward(GetGValue(clrBlend)), toward(GetBValue(clrBlend)));
        } else
            result = ScaleColorChannels(grey, nPercentage / 100.0, nPercentage / 100.0, nPercentage / 100.0);
        pixel = ColorToOpaquePixel(result);
    }
    copy.CopyBack();
    return TRUE;
}

void CUIXDrawManager::MirrorRect(CRect rect, BOOL bHorizontal)
{
    if (rect.IsRectEmpty())
        return;
    CRect rectClip;
    m_dc.GetClipBox(rectClip);
    CRect rectInside;
    // A rectangle reaching beyond the clip box is left untouched: the copy back would be cut off
    // and leave a picture only partly mirrored.
    if (!rectInside.IntersectRect(rectClip, rect) || rectInside != rect)
        return;
    CUIXPixelCopy copy(m_dc, rect, TRUE);
    if (!copy.IsValid())
        return;
    int w = rect.Width(), h = rect.Height();
    DWORD* p = copy.Bits();
    if (bHorizontal) {
        for (int y = 0; y < h; y++)
            std::reverse(p + (size_t)y * w, p + (size_t)y * w + w);
    } else {
        // Stops at half the height, since going on would swap the rows back. Of 5 rows, 0 and 4,
        // then 1 and 3 change places and row 2 stays.
        for (int y = 0; y < h / 2; y++)
            std::swap_ranges(p + (size_t)y * w, p + (size_t)y * w + w, p + (size_t)(h - 1 - y) * w);
    }
    copy.CopyBack();
}

// The alpha is ORed in, so a pixel gets exactly nAlpha where its alpha byte was 0; SetBitmapAlpha
// replaces the byte instead.
void CUIXDrawManager::SetAlphaChannel(CRect rect, BYTE nAlpha)
{
    CUIXPixelCopy copy(m_dc, rect, TRUE);
    if (!copy.IsValid())
        return;
    for (int i = 0; i < copy.Count(); i++)
        copy.Bits()[i] |= (DWORD)nAlpha << 24;
    copy.CopyBack();
}

// Copies a DIB section into a new 32-bit one that the caller must delete. A 32-bit source is
// copied byte for byte, alpha included, and clrTransparent plays no part; for other depths GDI
// converts the colours and the alpha is filled in afterwards.
HBITMAP CUIXDrawManager::CopyBitmapTo32Bpp(HBITMAP hBitmap, COLORREF clrTransparent)
{
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION only for DIB sections, so a device-dependent bitmap ends
    // here with NULL.
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL)
        return NULL;
    int nWidth = ds.dsBm.bmWidth, nHeight = abs(ds.dsBmih.biHeight);
    LPBYTE pBits = NULL;
    HBITMAP hResult = CreateDibSection32(CSize(nWidth, ds.dsBmih.biHeight < 0 ? -nHeight : nHeight), &pBits);
    if (hResult == NULL || pBits == NULL)
        return hResult;
    ::GdiFlush();
    if (ds.dsBm.bmBitsPixel == 32) {
        memcpy(pBits, ds.dsBm.bmBits, (size_t)nWidth * nHeight * 4);
        return hResult;
    }
    HDC hdcSource = ::CreateCompatibleDC(NULL), hdcTarget = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldSource = ::SelectObject(hdcSource, hBitmap);
    HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, hResult);
    ::BitBlt(hdcTarget, 0, 0, nWidth, nHeight, hdcSource, 0, 0, SRCCOPY);
    ::SelectObject(hdcSource, hOldSource);
    ::SelectObject(hdcTarget, hOldTarget);
    ::DeleteDC(hdcSource);
    ::DeleteDC(hdcTarget);
    ::GdiFlush();
    DWORD* p = (DWORD*)pBits;
    DWORD dwTransparent = ToPixel(clrTransparent);
    for (int i = 0; i < nWidth * nHeight; i++) {
        // The top byte is masked off because the blit leaves no meaningful alpha there. A match
        // becomes fully transparent, everything else opaque.
        if (clrTransparent != (COLORREF)-1 && (p[i] & 0xFFFFFF) == dwTransparent)
            p[i] = 0;
        else
            p[i] |= 0xFF000000;
    }
    return hResult;
}

namespace {

// The 32-bit pixels of a DIB section for a non-empty rectangle, NULL for anything else.
DWORD* SectionPixels32(const CRect& rect, HBITMAP hBitmap)
{
    DIBSECTION ds;
    if (hBitmap == NULL || rect.IsRectEmpty() || ::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) ||
        ds.dsBm.bmBits == NULL || ds.dsBm.bmBitsPixel != 32)
        return NULL;
    ::GdiFlush();
    return (DWORD*)ds.dsBm.bmBits;
}

} // namespace

// Only the rectangle's size is used, not its position: pixels are taken in memory order from the
// first, so rect must have the bitmap's size. Colours are not multiplied by the new alpha.
void CUIXDrawManager::SetBitmapAlpha(const CRect& rect, HBITMAP hBitmap, BYTE nAlpha)
{
    DWORD* p = SectionPixels32(rect, hBitmap);
    for (int i = 0; p != NULL && i < rect.Width() * rect.Height(); i++)
        p[i] = (p[i] & 0xFFFFFF) | ((DWORD)nAlpha << 24);
}

// Takes the same kind of rectangle as SetBitmapAlpha. Matching pixels lose their colour too, so
// that a blend with premultiplied alpha adds nothing for them.
void CUIXDrawManager::MakeColorTransparent(const CRect& rect, HBITMAP hBitmap, COLORREF color)
{
    DWORD* p = SectionPixels32(rect, hBitmap);
    DWORD dwColor = ToPixel(color);
    for (int i = 0; p != NULL && i < rect.Width() * rect.Height(); i++)
        if ((p[i] & 0xFFFFFF) == dwColor)
            p[i] = 0;
}
