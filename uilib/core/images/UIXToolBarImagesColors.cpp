// Image strips: mapping of the 3D key colours to system colours, alpha premultiplication, grey and light-grey
// copies, recolouring by hue and colour-depth conversion.
#include "UIXToolBarImages.h"
#include "UIXDibScanLines.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXImageUtils.h"

#include <math.h>

#include <algorithm>

namespace {

// The four key colours of classic toolbar bitmaps and the system colours they stand for, searched in order.
const struct
{
    COLORREF key;
    int sysColor;
} kKeyColors[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
                  {RGB(128, 128, 128), COLOR_BTNSHADOW},
                  {RGB(192, 192, 192), COLOR_BTNFACE},
                  {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};

// Trades the red and blue bytes and clears the high byte, which turns a COLORREF into the byte
// order of a DIB pixel and back. RGB(10, 20, 30) becomes RGB(30, 20, 10).
COLORREF SwapRedBlue(COLORREF color)
{
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

// GetObject fills a whole DIBSECTION for a DIB section and just the smaller BITMAP part for a
// device-dependent bitmap, so comparing the returned size tells the two apart. A null handle
// answers FALSE.
BOOL ReadColorSection(HBITMAP hBitmap, DIBSECTION& ds)
{
    return hBitmap != NULL && ::GetObject(hBitmap, sizeof(ds), &ds) == sizeof(ds);
}

// The pixel recoloured from the base colour's hue to the tone's (hue, saturation and luminance shifted).
COLORREF ShiftPixelHue(COLORREF color, double hBase, double sBase, double lBase, double dH, double dS, double dL,
                       BOOL bKeepLuminance, double dblTolerance, BOOL* pChanged)
{
    double h, s, l;
    CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
    *pChanged = fabs(hBase - h) < dblTolerance;
    // A pixel whose hue is too far from the base colour is returned untouched, so unrelated
    // colours of a glyph survive the recolouring.
    if (!*pChanged)
        return color;
    (void)sBase;
    (void)lBase;
    // Hue runs around a circle and is wrapped, while saturation and luminance have ends and are
    // clamped to 0..1: a saturation of 0.9 shifted by 0.3 becomes 1.0.
    double hNew = CUIXDrawManager::WrapUnit(h + dH);
    double sNew = std::min(1.0, std::max(0.0, s + dS));
    double lNew = bKeepLuminance ? l : std::min(1.0, std::max(0.0, l + dL));
    // Mind the argument order: luminance comes before saturation here, whereas ColorToHSL hands
    // out saturation first.
    return CUIXDrawManager::ColorFromHLS(hNew, lNew, sNew);
}

} // namespace

COLORREF CUIXToolBarImages::MapToSysColor(COLORREF color, BOOL bDibOrder)
{
    // The keys have equal red, green and blue, so a pixel compares the same in either byte order
    // and just the system colour found needs swapping. A colour that is no key comes back
    // unchanged.
    for (const auto& row : kKeyColors) {
        if (row.key == color) {
            COLORREF sys = g_uixGlobalData.GetColor(row.sysColor);
            return bDibOrder ? SwapRedBlue(sys) : sys;
        }
    }
    return color;
}

// The reverse of MapToSysColor. When a colour scheme gives two of the system colours the same
// value, the earlier row wins, so a round trip need not return the key it started from.
COLORREF CUIXToolBarImages::MapFromSysColor(COLORREF color, BOOL bDibOrder)
{
    for (const auto& row : kKeyColors) {
        COLORREF sys = g_uixGlobalData.GetColor(row.sysColor);
        if (!bDibOrder && color == sys)
            return row.key;
        if (bDibOrder && color == SwapRedBlue(sys))
            return SwapRedBlue(row.key);
    }
    return color;
}

COLORREF CUIXToolBarImages::MapGrayToFaceColor(COLORREF color)
{
    int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    // Channels that differ by more than 10 count as a real colour and stay as they are; the rest
    // is treated as a shade of grey.
    if (abs(r - b) > 10 || abs(r - g) > 10 || abs(b - g) > 10)
        return color;
    // Grey 192 stands for the face colour itself and gives a factor of 1.0. Darker greys scale it
    // down, 128 giving about 0.75, and lighter ones scale it up, 255 giving about 1.25.
    return CUIXDrawManager::ScaleColorChannels(g_uixGlobalData.colorBarFace, (r - 192) / 255.0 + 1.0,
                                               (g - 192) / 255.0 + 1.0, (b - 192) / 255.0 + 1.0);
}

// On success the passed bitmap is deleted and the handle replaced by the mapped copy, so any other
// holder of the old handle must take the new one. On FALSE the caller's bitmap is still there,
// unchanged.
BOOL CUIXToolBarImages::MapBitmapTo3dColors(HBITMAP& hBitmap, BOOL bDibOrder, COLORREF colorFrom, COLORREF colorTo)
{
    // A colour to replace needs a replacement. Without colorFrom the key colours or greys are
    // mapped instead, and colorTo is not looked at.
    if (hBitmap == NULL || (colorFrom != (COLORREF)-1 && colorTo == (COLORREF)-1))
        return FALSE;
    BITMAP bmp;
    if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0)
        return FALSE;
    CDC dcSource, dcTarget;
    if (!dcSource.CreateCompatibleDC(NULL) || !dcTarget.CreateCompatibleDC(NULL))
        return FALSE;
    HGDIOBJ hOldSource = ::SelectObject(dcSource, hBitmap);
    // The source has to be selected at this point: a fresh memory DC holds a monochrome bitmap,
    // and a bitmap made compatible with that would lose the colours.
    HBITMAP hCopy = ::CreateCompatibleBitmap(dcSource, bmp.bmWidth, bmp.bmHeight);
    if (hCopy == NULL) {
        ::SelectObject(dcSource, hOldSource);
        return FALSE;
    }
    HGDIOBJ hOldTarget = ::SelectObject(dcTarget, hCopy);
    dcTarget.BitBlt(0, 0, bmp.bmWidth, bmp.bmHeight, &dcSource, 0, 0, SRCCOPY);
    ::SelectObject(dcSource, hOldSource);
    // Bitmaps of 24 bits get their near-greys shifted towards the face colour, unless
    // skipGrayToFaceMapping is set; other depths get the exact key colours replaced.
    BOOL bGrayToFace = bmp.bmBitsPixel == 24 && !skipGrayToFaceMapping;
    auto map = [&](COLORREF pixel) {
        if (colorFrom == (COLORREF)-1)
            return bGrayToFace ? MapGrayToFaceColor(pixel) : MapToSysColor(pixel, bDibOrder);
        return pixel == colorFrom ? colorTo : pixel;
    };
    // A copy that is a 24-bit DIB section (a DIB section's compatible bitmap is one of its format) is mapped in its
    // bits, as reading and setting each pixel through the DC would map it; a colour given with flags in its high
    // byte goes through the DC.
    DIBSECTION ds;
    if (ReadColorSection(hCopy, ds) && ds.dsBm.bmBits != NULL && ds.dsBm.bmBitsPixel == 24 &&
        ds.dsBmih.biCompression == BI_RGB && (colorFrom == (COLORREF)-1 || (colorTo >> 24) == 0)) {
        ::GdiFlush();
        BYTE* pRow = (BYTE*)ds.dsBm.bmBits;
        // Rows advance by the stored byte width, which includes the padding. Whether the bitmap is
        // top-down or bottom-up makes no difference, since each pixel is mapped on its own.
        for (int y = 0; y < abs(ds.dsBm.bmHeight); y++, pRow += ds.dsBm.bmWidthBytes) {
            for (BYTE* p = pRow; p < pRow + 3 * ds.dsBm.bmWidth; p += 3) {
                // A 24-bit DIB stores blue, green, red, so the bytes are turned round to build a
                // COLORREF.
                const COLORREF pixel = RGB(p[2], p[1], p[0]);
                const COLORREF mapped = map(pixel);
                if (mapped != pixel) {
                    p[0] = GetBValue(mapped);
                    p[1] = GetGValue(mapped);
                    p[2] = GetRValue(mapped);
                }
            }
        }
    } else {
        for (int x = 0; x < bmp.bmWidth; x++) {
            for (int y = 0; y < bmp.bmHeight; y++) {
                COLORREF pixel = dcTarget.GetPixel(x, y);
                COLORREF mapped = map(pixel);
                if (mapped != pixel)
                    dcTarget.SetPixel(x, y, mapped);
            }
        }
    }
    ::SelectObject(dcTarget, hOldTarget);
    ::DeleteObject(hBitmap);
    hBitmap = hCopy;
    return TRUE;
}

BOOL CUIXToolBarImages::MapTo3dColors(BOOL bDibOrder, COLORREF colorFrom, COLORREF colorTo)
{
    return MapBitmapTo3dColors(strip, bDibOrder, colorFrom, colorTo);
}

// Works in place and needs a 32-bit DIB section. Unchecked, a second run would multiply again and
// darken the image, which is what bCheck guards against.
BOOL CUIXToolBarImages::PremultiplyAlpha(HBITMAP hBitmap, BOOL bCheck)
{
    DIBSECTION ds;
    if (!ReadColorSection(hBitmap, ds) || ds.dsBm.bmBitsPixel != 32 || ds.dsBm.bmBits == NULL)
        return FALSE;
    ::GdiFlush();
    BYTE* p = (BYTE*)ds.dsBm.bmBits;
    int nPixels = ds.dsBm.bmWidth * abs(ds.dsBm.bmHeight);
    // In premultiplied data no channel can exceed its alpha, so a single pixel such as red 200
    // with alpha 128 proves that the multiplication is still due. When no such pixel turns up, the
    // bitmap is taken as premultiplied already and left alone.
    if (bCheck) {
        BOOL bNeeded = FALSE;
        for (int i = 0; i < nPixels && !bNeeded; i++) {
            BYTE* q = p + i * 4;
            bNeeded = q[3] < q[0] || q[3] < q[1] || q[3] < q[2];
        }
        if (!bNeeded)
            return TRUE;
    }
    for (int i = 0; i < nPixels; i++) {
        BYTE* q = p + i * 4;
        // Doubling both sides keeps the rounding in whole numbers: channel 201 at alpha 128 gives
        // (201 * 128 * 2 + 255) / 510 = 101, where plain division by 255 would cut it to 100.
        for (int c = 0; c < 3; c++)
            q[c] = (BYTE)((q[c] * q[3] * 2 + 255) / 510); // round half up
    }
    return TRUE;
}

BOOL CUIXToolBarImages::PremultiplyStrip(HBITMAP hBitmap)
{
    return PremultiplyAlpha(hBitmap, checkPremultiplied);
}

BOOL CUIXToolBarImages::ConvertToLightGray(int nPercent)
{
    // The request is recorded before any early return, so it is remembered even when there is no
    // strip yet or the display has too few colours to convert for.
    lightGrayApplied = TRUE;
    lightGrayPercent = nPercent;
    if (strip == NULL || g_uixGlobalData.bitsPerPixel <= 8 || !g_uixGlobalData.isWin2000OrLater)
        return TRUE;
    CSize size;
    LPBYTE pBits = NULL;
    // The conversion runs on a copy which replaces the strip at the end, so a failed allocation
    // leaves the strip as it was.
    HBITMAP hCopy = CopyStripToSection32(size, pBits);
    if (hCopy == NULL)
        return FALSE;
    // Zero or a negative percentage means 130 here, while lightGrayPercent keeps the value as it
    // was passed.
    int p = nPercent <= 0 ? 130 : nPercent;
    if (bitsPerPixel == 32 && alphaBlendEntry != NULL) {
        ::GdiFlush();
        for (int i = 0; i < size.cx * size.cy; i++) {
            BYTE* q = pBits + i * 4;
            double h, s, l;
            CUIXDrawManager::ColorToHSL(RGB(q[2], q[1], q[0]), &h, &s, &l);
            // Saturation 0 leaves a grey of the same luminance, which is then scaled by the
            // percentage: 130 multiplies each channel by 1.3.
            COLORREF grey = CUIXDrawManager::ScaleColorChannels(CUIXDrawManager::ColorFromHLS(h, l, 0.0), p * 0.01,
                                                                p * 0.01, p * 0.01);
            q[2] = (BYTE)(GetRValue(grey) * q[3] / 255);
            q[1] = (BYTE)(GetGValue(grey) * q[3] / 255);
            q[0] = (BYTE)(GetBValue(grey) * q[3] / 255);
        }
    } else {
        // A strip that is not alpha-blended marks its background by colour, so the key colour is
        // handed along with the rectangle; the button face stands in when no key is set.
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dc, hCopy);
        CUIXDrawManager(dc).DesaturateRect(
            CRect(CPoint(0, 0), size), p,
            transparentColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : transparentColor, (COLORREF)-1);
        ::SelectObject(dc, hOld);
    }
    ::DeleteObject(strip);
    strip = hCopy;
    return TRUE;
}

void CUIXToolBarImages::ConvertToGrayscale(double dblBrightness)
{
    ConvertBitmapToGrayscale(strip, transparentColor, dblBrightness);
    // The derived copies were made from the coloured strip. Once dropped, BeginDraw makes those it
    // needs again from the grey one.
    DeleteDerivedBitmaps();
}

BOOL CUIXToolBarImages::ConvertBitmapToGrayscale(HBITMAP& hBitmap, COLORREF colorTransparent, double dblBrightness)
{
    if (colorTransparent == (COLORREF)-1)
        colorTransparent = g_uixGlobalData.colorButtonFace;
    return CUIXImageUtils::ConvertToGray(hBitmap, colorTransparent, dblBrightness);
}

void CUIXToolBarImages::AdjustHueToColor(COLORREF colorBase, COLORREF colorTone, BOOL bKeepLuminance)
{
    if (strip == NULL)
        return;
    COLORREF colorKey = transparentColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : transparentColor;
    double hB, sB, lB, hT, sT, lT;
    CUIXDrawManager::ColorToHSL(colorBase, &hB, &sB, &lB);
    CUIXDrawManager::ColorToHSL(colorTone, &hT, &sT, &lT);
    // The recolouring is a shift, not a replacement: each matching pixel moves by the distance
    // between the base colour and the tone, which keeps the differences between the shades of a
    // glyph.
    double dH = hT - hB, dS = sT - sB, dL = lT - lB;
    // The caller's wish to keep luminance is honoured just for tones with a hue above 0.5. A tone
    // of hue 0.6 keeps it, one of hue 0.3 shifts it too.
    BOOL bKeep = bKeepLuminance && hT > 0.5;
    auto recolor = [&](COLORREF color, BOOL* pChanged) {
        return ShiftPixelHue(color, hB, sB, lB, dH, dS, dL, bKeep, hueTolerance, pChanged);
    };

    if (bitsPerPixel >= 24) {
        DIBSECTION ds;
        if (::GetObject(strip, sizeof(ds), &ds) == 0)
            return;
        if (ds.dsBm.bmBits != NULL) {
            if (ds.dsBm.bmBitsPixel < 24)
                return;
            ::GdiFlush();
            // Rows are padded to four bytes: 17 pixels of 24 bits make 408 bits, which round up to
            // 13 double words or 52 bytes, one more than the 51 used.
            int nStride = ((ds.dsBm.bmWidth * ds.dsBm.bmBitsPixel + 31) / 32) * 4;
            for (int y = 0; y < abs(ds.dsBm.bmHeight); y++) {
                BYTE* row = (BYTE*)ds.dsBm.bmBits + (size_t)y * nStride;
                for (int x = 0; x < ds.dsBm.bmWidth; x++) {
                    BOOL bChanged = FALSE;
                    if (ds.dsBm.bmBitsPixel == 24) {
                        BYTE* q = row + x * 3;
                        COLORREF color = RGB(q[2], q[1], q[0]);
                        // Background pixels must keep the exact key value, or they would stop
                        // being transparent when drawn.
                        if (color == colorKey)
                            continue;
                        COLORREF result = recolor(color, &bChanged);
                        q[2] = GetRValue(result), q[1] = GetGValue(result), q[0] = GetBValue(result);
                    } else {
                        BYTE* q = row + x * 4;
                        BYTE a = q[3];
                        // A fully transparent pixel has no colour to shift, and its alpha would be
                        // the divisor below.
                        if (a == 0)
                            continue;
                        // The stored channels are premultiplied, so they are divided by alpha to
                        // find the real hue: 64 at alpha 128 becomes 127. The result is multiplied
                        // by alpha again before it is stored.
                        COLORREF color = RGB(q[2] * 255 / a, q[1] * 255 / a, q[0] * 255 / a);
                        COLORREF result = recolor(color, &bChanged);
                        q[2] = (BYTE)(GetRValue(result) * a / 255);
                        q[1] = (BYTE)(GetGValue(result) * a / 255);
                        q[0] = (BYTE)(GetBValue(result) * a / 255);
                    }
                }
            }
            return;
        }
    }
    BITMAP bmp;
    if (::GetObject(strip, sizeof(bmp), &bmp) == 0)
        return;
    // Strips of lower depth, or without directly reachable bits, are recoloured pixel by pixel
    // through a DC, on a copy that takes the strip's place at the end.
    HBITMAP hCopy = CopyBitmap(strip);
    if (hCopy == NULL)
        return;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(dc, hCopy);
    for (int x = 0; x < bmp.bmWidth; x++) {
        for (int y = 0; y < bmp.bmHeight; y++) {
            COLORREF color = dc.GetPixel(x, y);
            if (color == colorKey)
                continue;
            BOOL bChanged = FALSE;
            COLORREF result = recolor(color, &bChanged);
            if (result != color)
                dc.SetPixel(x, y, result);
        }
    }
    ::SelectObject(dc, hOld);
    ::DeleteObject(strip);
    strip = hCopy;
    DeleteDerivedBitmaps();
}

BOOL CUIXToolBarImages::ConvertTo32Bits(COLORREF colorTransparent)
{
    if (strip == NULL)
        return FALSE;
    if (bitsPerPixel == 32)
        return TRUE;
    // A colour passed by the caller takes precedence over the strip's own key for deciding what
    // becomes transparent.
    HBITMAP hCopy = CUIXDrawManager::CopyBitmapTo32Bpp(
        strip, colorTransparent != (COLORREF)-1 ? colorTransparent : transparentColor);
    if (hCopy == NULL)
        return FALSE;
    ::DeleteObject(strip);
    strip = hCopy;
    // Transparency now lies in the alpha channel, so the key is given up. The depth has to change
    // together with the strip, because the drawing code chooses between blending and colour key by
    // bitsPerPixel.
    transparentColor = (COLORREF)-1;
    bitsPerPixel = 32;
    DeleteDerivedBitmaps();
    return TRUE;
}

// Raises the strip to the depth of a bitmap about to join it and never lowers it. FALSE therefore
// also covers the ordinary case of a strip that is already deep enough.
BOOL CUIXToolBarImages::UpgradeColorDepth(HBITMAP hIncoming)
{
    BITMAP bmpStrip, bmpIncoming;
    if (strip == NULL || hIncoming == NULL || ::GetObject(strip, sizeof(bmpStrip), &bmpStrip) == 0 ||
        ::GetObject(hIncoming, sizeof(bmpIncoming), &bmpIncoming) == 0 ||
        bmpStrip.bmBitsPixel >= bmpIncoming.bmBitsPixel)
        return FALSE;
    if (bmpIncoming.bmBitsPixel == 32)
        return ConvertTo32Bits((COLORREF)-1);
    CDC dcIncoming, dcTarget, dcStrip;
    dcIncoming.CreateCompatibleDC(NULL);
    dcTarget.CreateCompatibleDC(NULL);
    dcStrip.CreateCompatibleDC(NULL);
    HGDIOBJ hOldIncoming = ::SelectObject(dcIncoming, hIncoming);
    // Made while the incoming bitmap is selected, so the new strip takes that bitmap's depth but
    // keeps the old strip's size. The blit below then converts the pixels.
    HBITMAP hNew = ::CreateCompatibleBitmap(dcIncoming, bmpStrip.bmWidth, bmpStrip.bmHeight);
    ::SelectObject(dcIncoming, hOldIncoming);
    if (hNew == NULL)
        return FALSE;
    HGDIOBJ hOldTarget = ::SelectObject(dcTarget, hNew);
    HGDIOBJ hOldStrip = ::SelectObject(dcStrip, strip);
    dcTarget.BitBlt(0, 0, bmpStrip.bmWidth, bmpStrip.bmHeight, &dcStrip, 0, 0, SRCCOPY);
    ::SelectObject(dcStrip, hOldStrip);
    ::SelectObject(dcTarget, hOldTarget);
    ::DeleteObject(strip);
    strip = hNew;
    bitsPerPixel = bmpIncoming.bmBitsPixel;
    DeleteDerivedBitmaps();
    return TRUE;
}
