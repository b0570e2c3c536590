// Image strips: drawing one image in the states a command button needs, the monochrome mask, the transparent
// blit and the aligned drawing into a rectangle.
#include "UIXToolBarImages.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Paints the selected brush where the mask is black and keeps the target where it is white.
const DWORD kRopBrushUnderMask = 0x00B8074A;
// Paints the selected brush where the mask is white and keeps the target where it is black.
const DWORD kRopBrushOverMask = 0x00E20746;

// With bPerPixel the source must hold premultiplied alpha, and nAlpha fades the whole image on top
// of it; without it the alpha bytes are ignored and nAlpha alone counts.
BLENDFUNCTION MakeBlend(BYTE nAlpha, BOOL bPerPixel)
{
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, nAlpha, (BYTE)(bPerPixel ? AC_SRC_ALPHA : 0)};
    return blend;
}

} // namespace

COLORREF CUIXToolBarImages::EffectiveTransparentColor() const
{
    // Without the AlphaBlend entry point a 32-bpp strip falls back to its colour key like any
    // other depth.
    return bitsPerPixel == 32 && alphaBlendEntry != NULL ? (COLORREF)-1 : transparentColor;
}

namespace {
// A DC of the display kept for the program's life, which bitmaps made in the screen's format take it from: a
// screen DC fetched for each drawing is a round trip to the server, and headers and grids draw many images a
// paint.
HDC ScreenFormatDC()
{
    // Created on the first call and shared by later ones; it is not deleted, so callers must not
    // release it.
    static const HDC hDisplay = ::CreateDCW(L"DISPLAY", NULL, NULL, NULL);
    return hDisplay;
}
} // namespace

// After TRUE the caller owes an EndDraw, which restores the shared DCs and gives back the lock.
// After FALSE it must not call EndDraw, because everything taken here has been undone already.
BOOL CUIXToolBarImages::BeginDraw(UIX_IMAGE_DRAW_STATE& state, int cxDest, int cyDest, BOOL bFadeInactive)
{
    if (strip == NULL)
        return FALSE;
    // The lock is held until EndDraw, since the bitmaps stay selected in the shared DCs all that
    // time. multiThreaded must therefore not change between the two calls.
    if (multiThreaded)
        drawLock.Lock();
    auto fail = [this]() {
        if (multiThreaded)
            drawLock.Unlock();
        return FALSE;
    };
    // Derived copies are made when a drawing first needs them. If making one fails, its handle
    // stays null and the choice below falls back to the strip.
    if (bFadeInactive && bitsPerPixel < 32 && fadedCopy == NULL)
        CreateDerivedImage(0);
    if (state.useLightCopy && lightCopy == NULL)
        CreateDerivedImage(2);
    if (bitsPerPixel < 32 && shadowCopy == NULL && CUIXVisualManager::GetInstance()->shadowHighlightedImage &&
        !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite)
        CreateDerivedImage(1);

    stretching = FALSE;
    // Fading through the copy is meant for strips of up to 4 bits per pixel, or for others when
    // alwaysUseFaded is set: an 8-bit strip without that setting draws inactive images from the
    // normal strip.
    bFadeInactive = bFadeInactive && fadedCopy != NULL && bitsPerPixel != 0 && (bitsPerPixel <= 4 || alwaysUseFaded);
    fadingInactive = bFadeInactive;

    // The light copy goes before the faded one, and the strip itself is the fallback. One bitmap
    // is selected for the whole bracket, so DrawImage just picks columns from it.
    HBITMAP hSelect = state.useLightCopy && lightCopy != NULL ? lightCopy
                      : bFadeInactive && bitsPerPixel < 32    ? fadedCopy
                                                              : strip;
    state.oldGlyphBitmap = ::SelectObject(glyphDC, hSelect);
    if (state.oldGlyphBitmap == NULL)
        return fail();
    if (createMask) {
        // Two pixels larger than an image each way, which leaves room for the edge that is shifted
        // one pixel right and down.
        state.monoMask = ::CreateBitmap(imageSize.cx + 2, imageSize.cy + 2, 1, 1, NULL);
        state.oldMaskBitmap = state.monoMask != NULL ? ::SelectObject(maskDC, state.monoMask) : NULL;
        if (state.oldMaskBitmap == NULL) {
            // The glyph bitmap is already selected at this point, so it has to be put back as well
            // before the lock is released.
            if (state.monoMask != NULL)
                ::DeleteObject(state.monoMask);
            state.monoMask = NULL;
            ::SelectObject(glyphDC, state.oldGlyphBitmap);
            return fail();
        }
    }
    // Both sizes must be positive to ask for scaling; if either is zero, images are drawn in their
    // own size.
    drawSize = cxDest > 0 && cyDest > 0 ? CSize(cxDest, cyDest) : imageSize;
    // An unscaled image without a key colour goes straight to the target, so no scratch bitmap is
    // prepared.
    if (drawSize == imageSize && EffectiveTransparentColor() == (COLORREF)-1)
        return TRUE;
    stretching = drawSize != imageSize;
    PrepareScratch();
    return TRUE;
}

// The scratch bitmap is kept from one drawing to the next and made again only for another image size: making a
// bitmap in the screen's format, and selecting it, each ask the server for the display's format.
void CUIXToolBarImages::PrepareScratch()
{
    const CSize sizeScratch(imageSize.cx + 2, imageSize.cy + 2);
    BITMAP bm = {};
    // The bitmap is reused when its size still matches the image size plus two; an image size of
    // 16 x 16 asks for 18 x 18.
    if (scratchDC.GetSafeHdc() != NULL && scratchBitmap.GetSafeHandle() != NULL &&
        scratchBitmap.GetBitmap(&bm) != 0 && bm.bmWidth == sizeScratch.cx && bm.bmHeight == sizeScratch.cy)
        return;
    FreeScratch();
    if (!scratchDC.CreateCompatibleDC(NULL))
        return;
    scratchBitmap.Attach(::CreateCompatibleBitmap(ScreenFormatDC(), sizeScratch.cx, sizeScratch.cy));
    if (scratchBitmap.GetSafeHandle() != NULL)
        ::SelectObject(scratchDC.GetSafeHdc(), scratchBitmap.GetSafeHandle());
}

void CUIXToolBarImages::FreeScratch()
{
    // The DC goes first: it lets go of the bitmap it holds, which can then be deleted.
    scratchDC.DeleteDC();
    scratchBitmap.DeleteObject();
}

void CUIXToolBarImages::EndDraw(UIX_IMAGE_DRAW_STATE& state)
{
    // createMask must still have the value it had in BeginDraw, because it decides whether there
    // is a mask to take out of the shared DC and delete.
    if (createMask) {
        ::SelectObject(maskDC, state.oldMaskBitmap);
        if (state.monoMask != NULL)
            ::DeleteObject(state.monoMask);
        state.monoMask = NULL;
    }
    ::SelectObject(glyphDC, state.oldGlyphBitmap);
    drawSize = CSize(0, 0);
    lastDrawRect.SetRectEmpty();
    stretching = FALSE;
    fadingInactive = FALSE;
    // The lock goes last, after both shared DCs have their old bitmaps back, so the next thread
    // finds them free.
    if (multiThreaded)
        drawLock.Unlock();
}

// Builds a mask that is black on the glyph and white on the background. It starts out white, so
// the extra rows and columns count as background.
void CUIXToolBarImages::CreateMonoMask(int nIndex, BOOL bHighlightPass, BOOL bShadowOffset)
{
    ::PatBlt(maskDC, 0, 0, imageSize.cx + 2, imageSize.cy + 2, WHITENESS);
    // A blit from colour to monochrome turns pixels equal to the source DC's background colour
    // white and the others black, which is why the transparent colour is set there first. Strips
    // without a key use the button face.
    COLORREF colorBack = EffectiveTransparentColor();
    if (colorBack == (COLORREF)-1)
        colorBack = g_uixGlobalData.colorButtonFace;
    ::SetBkColor(glyphDC, colorBack);
    ::BitBlt(maskDC, 0, 0, imageSize.cx, imageSize.cy, glyphDC, nIndex * imageSize.cx, 0, SRCCOPY);
    // Highlight-coloured pixels are added to the white part, so the light edges of a glyph are not
    // painted as part of its body.
    if (bHighlightPass) {
        ::SetBkColor(glyphDC, g_uixGlobalData.colorButtonHighlight);
        ::BitBlt(maskDC, 0, 0, imageSize.cx, imageSize.cy, glyphDC, nIndex * imageSize.cx, 0, SRCPAINT);
        // Combining the mask with itself moved one pixel right and down keeps white just where
        // both are white. The black area thus also covers the offset edge of an embossed image.
        if (bShadowOffset)
            ::BitBlt(maskDC, 1, 1, imageSize.cx + 1, imageSize.cy + 1, maskDC, 0, 0, SRCAND);
    }
}

void CUIXToolBarImages::DrawMaskStates(CDC* pTarget, int x, int y, int nIndex, int w, int h, CPoint ptSource,
                                       BOOL bHighlighted, BOOL bDisabled, BOOL bIndeterminate, BOOL bShadow)
{
    // A prepared shadow copy already holds the finished picture, so none of the mask steps below
    // are needed.
    if (bShadow && shadowCopy != NULL) {
        HGDIOBJ hOld = ::SelectObject(glyphDC, shadowCopy);
        ::BitBlt(pTarget->GetSafeHdc(), x, y, w, h, glyphDC, ptSource.x, ptSource.y, SRCCOPY);
        ::SelectObject(glyphDC, hOld);
        return;
    }
    if (bDisabled || bIndeterminate || bShadow) {
        CreateMonoMask(nIndex, TRUE, FALSE);
        pTarget->SetTextColor(bShadow ? shadowColor : RGB(0, 0, 0));
        // White mask bits take this colour in the target. All bits set is what lets the raster
        // operation keep the target's own pixels there.
        pTarget->SetBkColor(RGB(255, 255, 255));
        // The highlight is painted first, one pixel right and down, so the shadow-coloured glyph
        // painted next covers all of it but the light edge.
        if (bDisabled && CUIXVisualManager::GetInstance()->embossDisabledImage) {
            HGDIOBJ hOld = ::SelectObject(pTarget->GetSafeHdc(), g_uixGlobalData.sysBrushButtonHighlight);
            ::BitBlt(pTarget->GetSafeHdc(), x + 1, y + 1, w + 2, h + 2, maskDC, 0, 0, kRopBrushUnderMask);
            ::SelectObject(pTarget->GetSafeHdc(), hOld);
        }
        HGDIOBJ hOld = ::SelectObject(pTarget->GetSafeHdc(), g_uixGlobalData.sysBrushButtonShadow);
        ::BitBlt(pTarget->GetSafeHdc(), x, y, w + 2, h + 2, maskDC, 0, 0, kRopBrushUnderMask);
        ::SelectObject(pTarget->GetSafeHdc(), hOld);
    }
    if (bHighlighted || bIndeterminate) {
        HGDIOBJ hOld = ::SelectObject(pTarget->GetSafeHdc(), g_uixGlobalData.brushLight.GetSafeHandle());
        // The light brush fills the background around the glyph. For a disabled image the mask
        // also spares the embossed edge painted above; for an indeterminate one the highlight pass
        // is left out, so highlight-coloured pixels count as glyph and are not painted over.
        CreateMonoMask(nIndex, !bIndeterminate, bDisabled);
        pTarget->SetTextColor(RGB(0, 0, 0));
        pTarget->SetBkColor(RGB(255, 255, 255));
        ::BitBlt(pTarget->GetSafeHdc(), x, y, w, h, maskDC, 0, 0, kRopBrushOverMask);
        ::SelectObject(pTarget->GetSafeHdc(), hOld);
    }
}

BOOL CUIXToolBarImages::DrawAlphaBlended(CDC* pTarget, int x, int y, int nIndex, int w, int h, CPoint ptSource,
                                         BOOL bStretchOff, BYTE nAlpha, BOOL bIgnoreAlpha)
{
    // With bStretchOff the blending call does the scaling itself, from the source size to
    // drawSize.
    CSize sizeDest = bStretchOff ? drawSize : CSize(w, h);
    BLENDFUNCTION blend = MakeBlend(nAlpha, !bIgnoreAlpha);
    HDC hTarget = pTarget->GetSafeHdc();
    if (g_uixGlobalData.isWin9x || bitsPerPixel < 32) {
        // A DIB copy of the image: on the button face (Windows 9x) or with the transparent colour cut out.
        LPBYTE pBits = NULL;
        HBITMAP hDib = CUIXDrawManager::CreateDibSection32(CSize(w, h), &pBits);
        if (hDib == NULL)
            return FALSE;
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(hdc, hDib);
        if (g_uixGlobalData.isWin9x) {
            RECT rect = {0, 0, w, h};
            ::FillRect(hdc, &rect, g_uixGlobalData.brushButtonFace);
        }
        ::BitBlt(hdc, 0, 0, w, h, glyphDC, ptSource.x, ptSource.y, SRCCOPY);
        if (!g_uixGlobalData.isWin9x) {
            ::GdiFlush();
            DWORD* pPixels = (DWORD*)pBits;
            // The key is converted to the layout of a DIB pixel, since it is compared with raw
            // pixel values and not with COLORREFs.
            DWORD dwKey = CUIXDrawManager::ToPixel(transparentColor);
            for (int i = 0; i < w * h; i++) {
                // The blit leaves no usable alpha, so it is set here: key pixels become 0, which
                // is fully transparent in premultiplied form, and the others get alpha 255. The
                // top byte is masked off for the comparison.
                BOOL bTransparent = transparentColor != (COLORREF)-1 && (pPixels[i] & 0xFFFFFF) == dwKey;
                pPixels[i] = bTransparent ? 0 : (pPixels[i] | 0xFF000000);
            }
        }
        BOOL bResult = alphaBlendEntry(hTarget, x, y, sizeDest.cx, sizeDest.cy, hdc, 0, 0, w, h, blend);
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        ::DeleteObject(hDib);
        return bResult;
    }
    if (alphaBlendEntry(hTarget, x, y, sizeDest.cx, sizeDest.cy, glyphDC, ptSource.x, ptSource.y, w, h, blend))
        return TRUE;
    // AlphaBlend refuses a source rectangle that reaches outside the bitmap, so a second attempt
    // uses the bitmap's own height in place of the image height.
    BITMAP bmp;
    if (::GetObject(strip, sizeof(bmp), &bmp) == 0)
        return FALSE;
    return alphaBlendEntry(hTarget, x, y, sizeDest.cx, sizeDest.cy, glyphDC, ptSource.x, ptSource.y, w,
                           abs(bmp.bmHeight), blend);
}

// Has to run between BeginDraw and EndDraw, as it relies on the bitmap selected in glyphDC and on
// drawSize. Several images may be drawn within one bracket.
BOOL CUIXToolBarImages::DrawImage(CDC* pDC, int x, int y, int nIndex, BOOL bHighlighted, BOOL bDisabled,
                                  BOOL bIndeterminate, BOOL bShadow, BOOL bInactive, BYTE nAlpha, BOOL bIgnoreAlpha)
{
    if (nIndex < 0 || nIndex >= imageCount || pDC == NULL)
        return FALSE;
    // Shadows are left out on displays of 256 colours or fewer; that counts as success.
    if (bShadow && g_uixGlobalData.bitsPerPixel <= 8)
        return TRUE;
    lastDrawRect = CRect(x, y, x + drawSize.cx, y + drawSize.cy);
    // The mask states work in the image's own size, so a scaled image is drawn without highlight
    // and indeterminate patterns.
    if (stretching)
        bHighlighted = bIndeterminate = FALSE;

    HGDIOBJ hRestoreGlyph = NULL;
    // The faded copy is selected for the whole bracket, but active and disabled images come from
    // the normal strip, which is swapped in for this one image.
    if ((!bInactive || bDisabled) && fadingInactive && bitsPerPixel < 32)
        hRestoreGlyph = ::SelectObject(glyphDC, strip);
    BOOL bStretchOff = FALSE;
    // AlphaBlend can scale on its own, so the detour over the scratch bitmap is switched off for
    // this image and the flag set again at the end.
    if (bitsPerPixel == 32 && alphaBlendEntry != NULL && stretching) {
        stretching = FALSE;
        bStretchOff = TRUE;
    }
    BOOL bGlass = CUIXVisualManager::drawingOnGlass;
    COLORREF colorT = (bitsPerPixel == 32 || bGlass) && alphaBlendEntry != NULL ? (COLORREF)-1 : transparentColor;
    // Images that need scaling or a colour key are composed at 0, 0 of the scratch bitmap and then
    // copied to the real position; others are drawn directly.
    BOOL bScratch = stretching || colorT != (COLORREF)-1;
    CDC* pTarget = bScratch ? &scratchDC : pDC;
    int xTarget = bScratch ? 0 : x, yTarget = bScratch ? 0 : y;

    int w = imageSize.cx, h = imageSize.cy;
    // Images lie side by side, so image 3 of a 16-pixel strip starts at column 48.
    CPoint ptSource(nIndex * imageSize.cx, 0);
    // DrawInRect sets this rectangle to draw part of an image; it is relative to the image, not to
    // the strip.
    if (!sourceRect.IsRectEmpty()) {
        w = sourceRect.Width();
        h = sourceRect.Height();
        ptSource.Offset(sourceRect.left, sourceRect.top);
    }

    COLORREF colorGrey = colorT;
    // The scratch is filled with the key colour, so whatever the image does not cover drops out in
    // the final transparent blit.
    if (bScratch) {
        CRect rectFill(0, 0, imageSize.cx, imageSize.cy);
        if (colorT == (COLORREF)-1 || colorT == g_uixGlobalData.colorButtonFace)
            ::FillRect(pTarget->GetSafeHdc(), rectFill, g_uixGlobalData.brushButtonFace);
        else {
            CBrush brush(colorT);
            ::FillRect(pTarget->GetSafeHdc(), rectFill, brush);
        }
        // A 16-bit display rounds colours, so the key is read back as the scratch really holds it;
        // comparing with the exact value could miss the background.
        if (bDisabled && g_uixGlobalData.bitsPerPixel == 16)
            colorGrey = pTarget->GetPixel(0, 0);
    }

    BOOL bTrueColorDisabled = FALSE;
    // Images of 24 bits or more show the disabled state by a lower alpha or by removing colour,
    // which keeps their detail, instead of by the two-colour mask.
    if (bDisabled && bitsPerPixel >= 24) {
        bTrueColorDisabled = TRUE;
        bDisabled = FALSE;
    }
    if (bShadow && bitsPerPixel == 32 && alphaBlendEntry != NULL)
        bShadow = FALSE;

    if (bHighlighted || bDisabled || bShadow)
        DrawMaskStates(pTarget, xTarget, yTarget, nIndex, w, h, ptSource, bHighlighted, bDisabled, bIndeterminate,
                       bShadow);
    else {
        BOOL bBlended = FALSE;
        if ((bitsPerPixel == 32 || bGlass) && alphaBlendEntry != NULL) {
            // The caller's alpha gives way to the disabled one, and that in turn to the inactive
            // one when fading is on.
            BYTE nConstant = nAlpha;
            if (bTrueColorDisabled)
                nConstant = disabledAlpha;
            if (bInactive && fadingInactive)
                nConstant = inactiveAlpha;
            bBlended = DrawAlphaBlended(pTarget, xTarget, yTarget, nIndex, w, h, ptSource, bStretchOff, nConstant,
                                        bIgnoreAlpha);
        }
        // Reached when blending is not available or has failed, so the image still appears, though
        // without per-pixel alpha.
        if (!bBlended) {
            ::BitBlt(pTarget->GetSafeHdc(), xTarget, yTarget, w, h, glyphDC, ptSource.x, ptSource.y, SRCCOPY);
            if (bTrueColorDisabled) {
                CUIXDrawManager dm(*pTarget);
                dm.DesaturateRect(CRect(xTarget, yTarget, xTarget + w + 2, yTarget + h + 2), -1,
                                  colorGrey != (COLORREF)-1 ? colorGrey : g_uixGlobalData.colorButtonFace,
                                  CUIXVisualManager::GetInstance()->GetImageHighlightBlendColor());
            }
        }
    }

    if (stretching)
        BlitTransparent(pDC->GetSafeHdc(), x, y, w, h, &scratchDC, 0, 0,
                        colorT != (COLORREF)-1 ? colorT : g_uixGlobalData.colorButtonFace, drawSize.cx, drawSize.cy);
    else if (colorT != (COLORREF)-1)
        BlitTransparent(pDC->GetSafeHdc(), x, y, w, h, &scratchDC, 0, 0, colorT, -1, -1);

    // Puts the faded copy back, so that the next inactive image of the same bracket finds it.
    if (hRestoreGlyph != NULL)
        ::SelectObject(glyphDC, hRestoreGlyph);
    if (bStretchOff)
        stretching = TRUE;
    return TRUE;
}

void CUIXToolBarImages::BlitTransparent(HDC hdcTarget, int x, int y, int nWidth, int nHeight, CDC* pDCSource,
                                        int xSource, int ySource, COLORREF colorTransparent, int nDestWidth,
                                        int nDestHeight)
{
    int cx = nDestWidth == -1 ? nWidth : nDestWidth;
    int cy = nDestHeight == -1 ? nHeight : nDestHeight;
    // The system's transparent blit is left out for right-to-left drawing; in that case, or when
    // it fails, the mask method below does the work.
    if (transparentBltEntry != NULL && !rightToLeft && !g_uixGlobalData.isWin9x &&
        transparentBltEntry(hdcTarget, x, y, cx, cy, pDCSource->GetSafeHdc(), xSource, ySource, nWidth, nHeight,
                            colorTransparent))
        return;
    // The mask becomes white on transparent pixels, and those pixels are blackened in the image.
    // The target is then combined with the mask by AND, clearing it under the glyph, and with the
    // image by OR, filling the cleared pixels in and leaving the rest alone.
    HDC hdcImage = ::CreateCompatibleDC(hdcTarget);
    HDC hdcMask = ::CreateCompatibleDC(hdcTarget);
    HBITMAP hImage = ::CreateCompatibleBitmap(hdcTarget, cx, cy);
    HBITMAP hMask = ::CreateBitmap(cx, cy, 1, 1, NULL);
    HGDIOBJ hOldImage = ::SelectObject(hdcImage, hImage);
    HGDIOBJ hOldMask = ::SelectObject(hdcMask, hMask);
    if (nDestWidth == -1 || (cx == nWidth && cy == nHeight))
        ::BitBlt(hdcImage, 0, 0, cx, cy, pDCSource->GetSafeHdc(), xSource, ySource, SRCCOPY);
    else
        ::StretchBlt(hdcImage, 0, 0, cx, cy, pDCSource->GetSafeHdc(), xSource, ySource, nWidth, nHeight, SRCCOPY);
    ::SetBkColor(hdcImage, colorTransparent);
    ::BitBlt(hdcMask, 0, 0, cx, cy, hdcImage, 0, 0, SRCCOPY);
    ::SetBkColor(hdcImage, RGB(0, 0, 0));
    ::SetTextColor(hdcImage, RGB(255, 255, 255));
    ::BitBlt(hdcImage, 0, 0, cx, cy, hdcMask, 0, 0, SRCAND);
    // A monochrome source takes its colours from the target DC, so white and black are set for the
    // AND to keep or clear whole pixels. The caller's colours are put back afterwards.
    COLORREF colorOldBk = ::SetBkColor(hdcTarget, RGB(255, 255, 255));
    COLORREF colorOldText = ::SetTextColor(hdcTarget, RGB(0, 0, 0));
    ::BitBlt(hdcTarget, x, y, cx, cy, hdcMask, 0, 0, SRCAND);
    ::BitBlt(hdcTarget, x, y, cx, cy, hdcImage, 0, 0, SRCPAINT);
    ::SetBkColor(hdcTarget, colorOldBk);
    ::SetTextColor(hdcTarget, colorOldText);
    ::SelectObject(hdcImage, hOldImage);
    ::SelectObject(hdcMask, hOldMask);
    ::DeleteObject(hImage);
    ::DeleteObject(hMask);
    ::DeleteDC(hdcImage);
    ::DeleteDC(hdcMask);
}

BOOL CUIXToolBarImages::DrawInRect(CDC* pDC, CRect rect, int nIndex, int nHorzAlign, int nVertAlign,
                                   CRect rectSource, BYTE nAlpha, BOOL bIgnoreAlpha)
{
    if (rectSource.IsRectEmpty())
        rectSource = CRect(CPoint(0, 0), imageSize);
    if (rectSource.IsRectEmpty() || pDC == NULL || strip == NULL)
        return FALSE;
    CRect r = rect;
    // Aligns one axis of r, clips it to the rectangle and moves the source with it.
    auto alignAxis = [](int nAlign, LONG& rLow, LONG& rHigh, LONG rectLow, LONG rectHigh, LONG& srcLow,
                        LONG& srcHigh) {
        // Alignment 3 leaves the full rectangle in place, so the image is stretched along this
        // axis.
        if (nAlign < 0 || nAlign > 2)
            return;
        int nSource = srcHigh - srcLow;
        LONG nOldLow = rLow;
        if (nAlign == 0)
            rHigh = rLow + nSource;
        else if (nAlign == 2)
            rLow = rHigh - nSource;
        else {
            // A 16-pixel image in the span 0..40 is centred at 12..28.
            rLow += ((rHigh - rLow) - nSource) / 2;
            rHigh = rLow + nSource;
        }
        // An image larger than the rectangle is cut to it: centred in 0..10, 16 pixels would span
        // -3..13 and are cut to 0..10.
        rLow = std::max(rLow, rectLow);
        rHigh = std::min(rHigh, rectHigh);
        int nWidth = rHigh - rLow;
        if (nWidth > 0 && nWidth != nSource) {
            srcLow += rLow - nOldLow;
            srcHigh = srcLow + std::min(nWidth, nSource);
        }
    };
    alignAxis(nHorzAlign, r.left, r.right, rect.left, rect.right, rectSource.left, rectSource.right);
    alignAxis(nVertAlign, r.top, r.bottom, rect.top, rect.bottom, rectSource.top, rectSource.bottom);
    if (rectSource.IsRectEmpty() || r.IsRectEmpty())
        return FALSE;

    int sw = rectSource.Width(), sh = rectSource.Height();
    if (!g_uixGlobalData.isWin9x) {
        // This shortcut uses the shared DC without BeginDraw, so it takes the lock itself and
        // gives it back before the general path locks anew.
        if (multiThreaded)
            drawLock.Lock();
        HGDIOBJ hOld = ::SelectObject(glyphDC, strip);
        BOOL bDone = FALSE;
        // Strips of 32 bits are blended, lower depths just when nAlpha asks for fading. An opaque
        // strip without a key colour is plainly stretched, and one with a key goes on to the
        // general path, as does a blit that failed.
        if (alphaBlendEntry != NULL && ((nAlpha < 255 && bitsPerPixel < 32) || bitsPerPixel == 32)) {
            BOOL bIgnore = bIgnoreAlpha || bitsPerPixel < 32;
            bDone = alphaBlendEntry(pDC->GetSafeHdc(), r.left, r.top, r.Width(), r.Height(), glyphDC,
                                    nIndex * imageSize.cx + rectSource.left, rectSource.top, sw, sh,
                                    MakeBlend(nAlpha, !bIgnore));
        } else if (transparentColor == (COLORREF)-1)
            bDone = ::StretchBlt(pDC->GetSafeHdc(), r.left, r.top, r.Width(), r.Height(), glyphDC,
                                 nIndex * imageSize.cx + rectSource.left, rectSource.top, sw, sh, SRCCOPY);
        ::SelectObject(glyphDC, hOld);
        if (multiThreaded)
            drawLock.Unlock();
        if (bDone)
            return TRUE;
    }
    BOOL bSavedMask = createMask;
    // No mask states are drawn from here, so the mask bitmap is spared. The setting is restored
    // after EndDraw, which must see the same value as BeginDraw, and on the failure path too.
    createMask = FALSE;
    UIX_IMAGE_DRAW_STATE state;
    if (!BeginDraw(state, r.Width(), r.Height(), FALSE)) {
        createMask = bSavedMask;
        return FALSE;
    }
    sourceRect = rectSource;
    BOOL bResult = DrawImage(pDC, r.left, r.top, nIndex, FALSE, FALSE, FALSE, FALSE, FALSE, nAlpha, bIgnoreAlpha);
    // Emptied at once, or later calls of DrawImage would keep drawing just this part of their
    // images.
    sourceRect.SetRectEmpty();
    EndDraw(state);
    createMask = bSavedMask;
    return bResult;
}

void CUIXToolBarImages::FillDitherRect(CDC* pDC, const RECT& rect)
{
    // On glass the area is filled with the brush's plain colour through the drawing manager;
    // elsewhere the brush itself is used.
    if (CUIXVisualManager::drawingOnGlass) {
        LOGBRUSH lb = {};
        g_uixGlobalData.brushLight.GetLogBrush(&lb);
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, lb.lbColor, (COLORREF)-1);
        return;
    }
    ::FillRect(pDC->GetSafeHdc(), &rect, g_uixGlobalData.brushLight);
}
