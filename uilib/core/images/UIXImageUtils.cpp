// Bitmap helpers of the image strips.
#include "UIXImageUtils.h"
#include "UIXDibScanLines.h"
#include "UIXDrawManager.h"
#include "UIXMemoryDC.h"

#include <algorithm>

// Converts bitmaps for the image strips: greying in place, turning by 90 degrees, and making
// 32-bpp bitmaps from icons. Greying and turning work directly on pixel memory when the bitmap has
// at least 24 bits per pixel and its memory is reachable, and otherwise go through GetPixel and
// SetPixel on a memory DC. Direct access follows a GdiFlush, because GDI may still hold batched
// drawing. ClampToAlpha is the last step for greyed 32-bpp pixels, whose colours are
// premultiplied.
void CUIXImageUtils::ClampToAlpha(BYTE* pPixel, BYTE nAlpha)
{
    BYTE nLargest = std::max(pPixel[0], std::max(pPixel[1], pPixel[2]));
    if (nAlpha == 255 || nLargest <= nAlpha)
        return;
    // One factor for all three bytes keeps the hue: 200, 100, 50 with alpha 100 gives f = 0.5 and
    // 100, 50, 25.
    double f = (double)nAlpha / nLargest;
    for (int c = 0; c < 3; c++)
        pPixel[c] = (BYTE)std::min((int)(pPixel[c] * f), (int)nAlpha);
}

BOOL CUIXImageUtils::ConvertToGray(HBITMAP hBitmap, COLORREF colorTransparent, double dblBrightness)
{
    BITMAP bmp;
    // Bitmaps below 4 bits per pixel are refused and stay unchanged.
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bmp), &bmp) == 0 || bmp.bmBitsPixel < 4)
        return FALSE;
    dblBrightness = std::min(2.0, std::max(0.0, dblBrightness));
    // The weights add up to 1 before scaling, so at brightness 1 a neutral grey keeps its level,
    // give or take the truncation to a byte; above 1 the lambda caps the sum at 255.
    double wR = 0.299 * dblBrightness, wG = 0.587 * dblBrightness, wB = 0.114 * dblBrightness;
    auto grey = [&](int r, int g, int b) {
        return (BYTE)std::min(255.0, std::max(0.0, b * wB + g * wG + r * wR));
    };
    CUIXDibScanLines lines;
    if (bmp.bmBitsPixel >= 24 && lines.Attach(hBitmap, CPoint(0, 0))) {
        ::GdiFlush();
        for (int y = 0; y < lines.GetHeight(); y++) {
            BYTE* row = lines.Row(y);
            for (int x = 0; x < bmp.bmWidth; x++) {
                BYTE* p = row + x * lines.bytesPerPixel;
                if (lines.bytesPerPixel == 4) {
                    if (p[3] == 0)
                        continue;
                    // The three arguments are read before any of the bytes is overwritten; pixels
                    // are stored blue, green, red.
                    p[0] = p[1] = p[2] = grey(p[2], p[1], p[0]);
                    // Brightness above 1 can lift the grey over the alpha: 100 with alpha 100 at
                    // 1.5 becomes about 150 and has to come back down.
                    ClampToAlpha(p, p[3]);
                } else {
                    if (RGB(p[2], p[1], p[0]) == colorTransparent)
                        continue;
                    p[0] = p[1] = p[2] = grey(p[2], p[1], p[0]);
                }
            }
        }
        return TRUE;
    }
    // Taken below 24 bits per pixel, or when the row view cannot attach to the pixel memory.
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    for (int y = 0; y < abs(bmp.bmHeight); y++) {
        for (int x = 0; x < bmp.bmWidth; x++) {
            COLORREF color = ::GetPixel(hdc, x, y);
            if (color == colorTransparent)
                continue;
            COLORREF result;
            if (bmp.bmBitsPixel > 8) {
                BYTE g = grey(GetRValue(color), GetGValue(color), GetBValue(color));
                result = RGB(g, g, g);
            } else {
                double h, s, l;
                CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
                // At 8 bits per pixel or less the lightness is snapped to black, two greys or
                // white. With l = 0.5 and brightness 1, g is 127 and the pixel becomes RGB(128,
                // 128, 128); only a full 255 gives white.
                int g = (int)std::min(255.0, std::max(0.0, dblBrightness * l * 255.0));
                result = g < 64 ? RGB(0, 0, 0) : g < 128 ? RGB(128, 128, 128) : g < 255 ? RGB(192, 192, 192)
                                                                                      : RGB(255, 255, 255);
            }
            if (result != color)
                ::SetPixel(hdc, x, y, result);
        }
    }
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    return TRUE;
}

HBITMAP CUIXImageUtils::RotateBitmap90(HBITMAP hBitmap, BOOL bCounterClockwise)
{
    DIBSECTION ds = {};
    BITMAP bmp;
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bmp), &bmp) == 0)
        return NULL;
    // The height may be negative, so its absolute value is used; the result is H wide and W high.
    int W = bmp.bmWidth, H = abs(bmp.bmHeight);
    BOOL bHasBits = ::GetObject(hBitmap, sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBits != NULL;
    if (bmp.bmBitsPixel >= 24 && bHasBits) {
        int nBytes = bmp.bmBitsPixel / 8;
        LPBYTE pTarget = NULL;
        HBITMAP hResult = nBytes == 4 ? CUIXDrawManager::CreateDibSection32(CSize(H, W), &pTarget)
                                      : CUIXDrawManager::CreateDibSection24(CSize(H, W), &pTarget);
        if (hResult == NULL)
            return NULL;
        ::GdiFlush();
        // Turned as shown, whichever way up the rows lie: a section with a positive height keeps its rows
        // bottom-up (so do the sections made here).
        const BOOL bSourceBottomUp = ds.dsBmih.biHeight > 0;
        // DIB rows are padded to a multiple of 4 bytes: 3 pixels of 3 bytes take 12, not 9. The
        // two strides differ whenever W and H need different padding.
        int nSourceStride = (W * nBytes + 3) & ~3, nTargetStride = (H * nBytes + 3) & ~3;
        const BYTE* pSource = (const BYTE*)ds.dsBm.bmBits;
        for (int y = 0; y < H; y++) {
            const BYTE* pRow = pSource + (size_t)(bSourceBottomUp ? H - 1 - y : y) * nSourceStride;
            for (int x = 0; x < W; x++) {
                // In a source 3 wide and 2 high, the top-left pixel goes to (1, 0), the top right,
                // when turned clockwise and to (0, 2), the bottom left, when turned
                // counterclockwise.
                int xTarget = bCounterClockwise ? y : H - 1 - y;
                int yTarget = bCounterClockwise ? W - 1 - x : x;
                // The target is bottom-up, so its shown row 0 lies last in memory, at row W - 1.
                memcpy(pTarget + (size_t)(W - 1 - yTarget) * nTargetStride + (size_t)xTarget * nBytes,
                       pRow + (size_t)x * nBytes, (size_t)nBytes);
            }
        }
        return hResult;
    }
    HDC hdcSource = ::CreateCompatibleDC(NULL), hdcTarget = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldSource = ::SelectObject(hdcSource, hBitmap);
    // Must follow the selection of the source: a fresh memory DC holds a monochrome bitmap, and a
    // bitmap compatible with that would lose the colours.
    HBITMAP hResult = ::CreateCompatibleBitmap(hdcSource, H, W);
    if (hResult != NULL) {
        HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, hResult);
        // Here x and y run over the target, so the source coordinates are the inverse of the
        // mapping used above.
        for (int y = 0; y < W; y++)
            for (int x = 0; x < H; x++)
                ::SetPixel(hdcTarget, x, y,
                           bCounterClockwise ? ::GetPixel(hdcSource, W - 1 - y, x)
                                             : ::GetPixel(hdcSource, y, H - 1 - x));
        ::SelectObject(hdcTarget, hOldTarget);
    }
    ::SelectObject(hdcSource, hOldSource);
    ::DeleteDC(hdcSource);
    ::DeleteDC(hdcTarget);
    return hResult;
}

HBITMAP CUIXImageUtils::IconToBitmap32(HICON hIcon)
{
    if (hIcon == NULL)
        return NULL;
    ICONINFO info = {};
    if (!::GetIconInfo(hIcon, &info))
        return NULL;
    BITMAP bmp = {};
    HBITMAP hSizeSource = info.hbmColor != NULL ? info.hbmColor : info.hbmMask;
    HBITMAP hResult = NULL;
    if (::GetObject(hSizeSource, sizeof(bmp), &bmp) != 0) {
        // An icon without a colour bitmap stacks two masks in hbmMask, so a 32 x 64 mask means a
        // 32 x 32 icon.
        CSize size(bmp.bmWidth, info.hbmColor != NULL ? bmp.bmHeight : bmp.bmHeight / 2);
        CMemoryDC dcColor;
        dcColor.SetSize(size);
        DIBSECTION ds;
        if (dcColor.GetBitmap() != NULL && ::GetObject(dcColor.GetBitmap(), sizeof(ds), &ds) == sizeof(ds)) {
            ::DrawIconEx(dcColor.GetDC().GetSafeHdc(), 0, 0, hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
            ::GdiFlush();
            DWORD* pPixels = (DWORD*)ds.dsBm.bmBits;
            int nPixels = size.cx * size.cy;
            BOOL bHasAlpha = FALSE;
            // One non-zero alpha byte is enough to accept the icon's own alpha; the mask is then
            // not consulted.
            for (int i = 0; i < nPixels && !bHasAlpha; i++)
                bHasAlpha = (pPixels[i] >> 24) != 0;
            BOOL bOk = TRUE;
            if (!bHasAlpha) {
                CMemoryDC dcMask;
                dcMask.SetSize(size);
                DIBSECTION dsMask;
                // If the mask cannot be drawn, bOk drops to FALSE and the function returns NULL
                // rather than a bitmap with zero alpha throughout.
                bOk = dcMask.GetBitmap() != NULL &&
                      ::GetObject(dcMask.GetBitmap(), sizeof(dsMask), &dsMask) == sizeof(dsMask);
                if (bOk) {
                    ::DrawIconEx(dcMask.GetDC().GetSafeHdc(), 0, 0, hIcon, size.cx, size.cy, 0, NULL, DI_MASK);
                    ::GdiFlush();
                    const DWORD* pMask = (const DWORD*)dsMask.dsBm.bmBits;
                    for (int i = 0; i < nPixels; i++) {
                        BYTE nAlpha = (BYTE)(255 - ((pMask[i] >> 16) & 0xFF)); // white mask = transparent
                        pPixels[i] = (pPixels[i] & 0xFFFFFF) | ((DWORD)nAlpha << 24);
                    }
                }
            }
            // The result has to be a copy, because dcColor deletes its own bitmap when it goes out
            // of scope.
            if (bOk)
                hResult = CUIXDrawManager::CopyBitmapTo32Bpp(dcColor.GetBitmap(), (COLORREF)-1);
        }
    }
    // GetIconInfo hands over newly made bitmaps, which the caller must delete on success and
    // failure alike.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    return hResult;
}
