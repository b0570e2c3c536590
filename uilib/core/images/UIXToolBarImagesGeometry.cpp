// Image strips: mirroring, flipping, smooth rescaling, single-image strips, icons and image lists, image
// replacement, the clipboard and regions.
#include "UIXToolBarImages.h"
#include "UIXDibScanLines.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXImageUtils.h"
#include "UIXLocalResource.h"
#include "UIXZoomKernel.h"
#include "uilib_res.h"

#include <math.h>

#include <algorithm>
#include <vector>

namespace {

// Succeeds only for a DIB section: GetObject fills the whole DIBSECTION for those, but returns
// just the size of a BITMAP for a device-dependent bitmap. Callers rely on this before they touch
// the pixel memory directly.
BOOL ReadGeometrySection(HBITMAP hBitmap, DIBSECTION& ds)
{
    return hBitmap != NULL && ::GetObject(hBitmap, sizeof(ds), &ds) == sizeof(ds);
}

// Depths without a flag of their own here, such as 1 or 4 bits, fall back to a 4-bit list.
UINT ImageListColorFlag(int nBitsPerPixel)
{
    switch (nBitsPerPixel) {
    case 8: return ILC_COLOR8;
    case 16: return ILC_COLOR16;
    case 24: return ILC_COLOR24;
    case 32: return ILC_COLOR32;
    default: return ILC_COLOR4;
    }
}

// Swaps pixels (x1, y1) and (x2, y2) of the bitmap selected into the DC.
void SwapPixels(HDC hdc, int x1, int y1, int x2, int y2)
{
    COLORREF c1 = ::GetPixel(hdc, x1, y1), c2 = ::GetPixel(hdc, x2, y2);
    ::SetPixel(hdc, x1, y1, c2);
    ::SetPixel(hdc, x2, y2, c1);
}

void ShowClipboardError(UINT nID)
{
    // Declared before the string is loaded and kept alive until the message box has closed.
    CUIXLocalResource resourceScope;
    CString strMessage;
    strMessage.LoadString(nID);
    AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
}

} // namespace

// Mirrors each image inside its own cell, so the order of the images in the strip stays as it was.
// With a width of 16, image 1 swaps columns 16 and 31, then 17 and 30, and so on. An odd width
// leaves the middle column in place, and columns past the last whole cell are untouched. A NULL
// bitmap counts as success because there is nothing to mirror.
BOOL CUIXToolBarImages::MirrorBitmapImages(HBITMAP& hBitmap, int nImageWidth)
{
    if (hBitmap == NULL)
        return TRUE;
    BITMAP bmp;
    if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0 || nImageWidth <= 0)
        return FALSE;
    int nImages = bmp.bmWidth / nImageWidth;
    int nHeight = abs(bmp.bmHeight);
    if (bmp.bmBitsPixel == 32) {
        DIBSECTION ds;
        // Direct access needs a DIB section; a 32-bit device-dependent bitmap has no bits to point
        // at and is refused here.
        if (!ReadGeometrySection(hBitmap, ds) || ds.dsBm.bmBits == NULL)
            return FALSE;
        ::GdiFlush();
        DWORD* pBits = (DWORD*)ds.dsBm.bmBits;
        for (int y = 0; y < nHeight; y++) {
            // A 32-bit row has no padding, so the stride is exactly the width in DWORDs. Pixels
            // move only within their row, so it does not matter whether the rows run top-down or
            // bottom-up.
            DWORD* row = pBits + (size_t)y * bmp.bmWidth;
            for (int i = 0; i < nImages; i++)
                for (int k = 0; k < nImageWidth / 2; k++)
                    std::swap(row[i * nImageWidth + k], row[i * nImageWidth + nImageWidth - 1 - k]);
        }
        return TRUE;
    }
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    // Selection fails, for example, when the bitmap is already selected into another DC; nothing
    // has been changed at this point.
    if (hOld == NULL) {
        ::DeleteDC(hdc);
        return FALSE;
    }
    for (int i = 0; i < nImages; i++)
        for (int y = 0; y < nHeight; y++)
            for (int k = 0; k < nImageWidth / 2; k++)
                SwapPixels(hdc, i * nImageWidth + k, y, i * nImageWidth + nImageWidth - 1 - k, y);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    return TRUE;
}

// The strip alone decides the result. The faded and shadow copies are mirrored with the same cell
// width after the strip has succeeded, and their own results are not reported.
BOOL CUIXToolBarImages::MirrorImages()
{
    if (!MirrorBitmapImages(strip, imageSize.cx))
        return FALSE;
    if (fadedCopy != NULL)
        MirrorBitmapImages(fadedCopy, imageSize.cx);
    if (shadowCopy != NULL)
        MirrorBitmapImages(shadowCopy, imageSize.cx);
    return TRUE;
}

// Turns each block of nImageHeight rows upside down in place, keeping the order of the blocks.
// With a height of 16, block 1 swaps rows 16 and 31, then 17 and 30. An odd height leaves the
// middle row alone. Depths below 16 bits go pixel by pixel through a DC; the others swap whole
// rows in memory.
BOOL CUIXToolBarImages::FlipBitmapImages(HBITMAP& hBitmap, int nImageHeight)
{
    if (hBitmap == NULL)
        return TRUE;
    BITMAP bmp;
    if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0 || nImageHeight <= 0)
        return FALSE;
    int nBlocks = abs(bmp.bmHeight) / nImageHeight;
    if (bmp.bmBitsPixel < 16) {
        HDC hdc = ::CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
        for (int k = 0; k < nBlocks; k++)
            for (int x = 0; x < bmp.bmWidth; x++)
                for (int l = 0; l < nImageHeight / 2; l++)
                    SwapPixels(hdc, x, k * nImageHeight + l, x, k * nImageHeight + nImageHeight - 1 - l);
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        return TRUE;
    }
    DIBSECTION ds;
    if (!ReadGeometrySection(hBitmap, ds) || ds.dsBm.bmBits == NULL || ds.dsBm.bmBitsPixel != bmp.bmBitsPixel)
        return FALSE;
    ::GdiFlush();
    // DIB rows are padded to a multiple of four bytes. Five pixels of 16 bits take 10 bytes, and
    // (10 + 3) & ~3 gives a stride of 12.
    size_t nRowBytes = ((size_t)bmp.bmBitsPixel * bmp.bmWidth / 8 + 3) & ~(size_t)3;
    // One spare row is enough, since the rows are exchanged a pair at a time.
    std::vector<BYTE> temporary(nRowBytes);
    BYTE* pBits = (BYTE*)ds.dsBm.bmBits;
    for (int k = 0; k < nBlocks; k++) {
        for (int l = 0; l < nImageHeight / 2; l++) {
            BYTE* pFirst = pBits + ((size_t)k * nImageHeight + l) * nRowBytes;
            BYTE* pLast = pBits + ((size_t)k * nImageHeight + nImageHeight - 1 - l) * nRowBytes;
            memcpy(temporary.data(), pFirst, nRowBytes);
            memcpy(pFirst, pLast, nRowBytes);
            memcpy(pLast, temporary.data(), nRowBytes);
        }
    }
    return TRUE;
}

BOOL CUIXToolBarImages::FlipImages()
{
    if (!FlipBitmapImages(strip, imageSize.cy))
        return FALSE;
    if (fadedCopy != NULL)
        FlipBitmapImages(fadedCopy, imageSize.cy);
    if (shadowCopy != NULL)
        FlipBitmapImages(shadowCopy, imageSize.cy);
    return TRUE;
}

// Resamples every image of the strip separately into a new 32-bit strip, which then replaces the
// old one. Strips below 24 bits are refused. A factor of 1, or one that rounds to the present
// size, returns TRUE and leaves everything as it is.
BOOL CUIXToolBarImages::ScaleSmooth(double dblFactor)
{
    if (strip == NULL || bitsPerPixel < 24 || dblFactor == 0.0)
        return FALSE;
    if (dblFactor == 1.0)
        return TRUE;
    // Adding 0.5 before the cast rounds to the nearest pixel: 15 * 1.25 = 18.75 becomes 19.
    CSize sizeNew((int)(dblFactor * imageSize.cx + 0.5), (int)(dblFactor * imageSize.cy + 0.5));
    if (sizeNew == imageSize || imageSize.cx <= 0 || imageSize.cy <= 0 || sizeNew.cx <= 0 || sizeNew.cy <= 0 ||
        imageCount == 0)
        return TRUE;
    BITMAP bmp;
    if (::GetObject(strip, sizeof(bmp), &bmp) == 0)
        return FALSE;
    scale *= dblFactor;
    // A strip that counts as one image but is taller than that image holds frames stacked from top
    // to bottom. A 16x64 bitmap with 16x16 images gives four frames, which are scaled one by one
    // and stacked again in the target.
    BOOL bStacked = imageCount == 1 && abs(bmp.bmHeight) > imageSize.cy;
    int nCount = bStacked ? abs(bmp.bmHeight) / imageSize.cy : imageCount;

    HBITMAP hSource = CUIXDrawManager::CopyBitmapTo32Bpp(strip, transparentColor);
    CSize sizeTarget = bStacked ? CSize(sizeNew.cx, sizeNew.cy * nCount) : CSize(sizeNew.cx * nCount, sizeNew.cy);
    // The target is requested with the same sign of height as the strip.
    if (bmp.bmHeight < 0)
        sizeTarget.cy = -sizeTarget.cy;
    HBITMAP hTarget = hSource != NULL ? CUIXDrawManager::CreateDibSection32(sizeTarget) : NULL;
    if (hTarget == NULL) {
        if (hSource != NULL)
            ::DeleteObject(hSource);
        return FALSE;
    }
    // Filter 5, a windowed sinc reaching 3 pixels, is used for shrinking; filter 6, the Mitchell
    // cubic reaching 2 pixels, for enlarging.
    int nFilter = dblFactor < 1.0 ? 5 : 6;
    CUIXZoomKernel horizontal, vertical;
    // The kernels are built for the size of a single image, not of the strip. Their source indexes
    // therefore stay inside one image, and neighbouring images cannot bleed into each other at the
    // edges. The same two tables serve all the images.
    horizontal.Build(imageSize.cx, sizeNew.cx, 0, imageSize.cx, nFilter);
    vertical.Build(imageSize.cy, sizeNew.cy, 0, imageSize.cy, nFilter);

    // Rows are read and written directly in memory from here on, so GDI drawing still queued for
    // the bitmaps has to be flushed before the loop.
    CUIXDibScanLines source, target;
    source.Attach(hSource, CPoint(0, 0));
    target.Attach(hTarget, CPoint(0, 0));
    ::GdiFlush();
    std::vector<double> rowSum(4);
    for (int n = 0; n < nCount; n++) {
        CPoint ptSource = bStacked ? CPoint(0, n * imageSize.cy) : CPoint(n * imageSize.cx, 0);
        CPoint ptTarget = bStacked ? CPoint(0, n * sizeNew.cy) : CPoint(n * sizeNew.cx, 0);
        for (int y = 0; y < sizeNew.cy; y++) {
            BYTE* pTargetRow = target.Row(ptTarget.y + y);
            for (int x = 0; x < sizeNew.cx; x++) {
                // One output pixel is the weighted sum over ey.count source rows of ex.count
                // pixels each. The sums stay in double for all four channels until the end, so no
                // rounding builds up between the two directions.
                double acc[4] = {0, 0, 0, 0};
                const CUIXZoomKernel::Entry& ex = horizontal.entries[x];
                const CUIXZoomKernel::Entry& ey = vertical.entries[y];
                for (int j = 0; j < ey.count; j++) {
                    const BYTE* pSourceRow = source.Row(ptSource.y + ey.contributions[j].index);
                    double sum[4] = {0, 0, 0, 0};
                    for (int i = 0; i < ex.count; i++) {
                        const BYTE* p = pSourceRow + (size_t)(ptSource.x + ex.contributions[i].index) * 4;
                        for (int c = 0; c < 4; c++)
                            sum[c] += p[c] * ex.contributions[i].weight;
                    }
                    for (int c = 0; c < 4; c++)
                        acc[c] += sum[c] * ey.contributions[j].weight;
                }
                BYTE* pOut = pTargetRow + (size_t)(ptTarget.x + x) * 4;
                // Filters 5 and 6 have negative lobes, so a sum near a sharp edge can fall below 0
                // or rise above 255. Without the limits the cast to BYTE would give a wrong value.
                for (int c = 0; c < 4; c++)
                    pOut[c] = (BYTE)std::min(255.0, std::max(0.0, acc[c]));
                // The channels are filtered independently, so a colour byte can end up larger than
                // the alpha byte, which premultiplied pixels do not allow. This has to follow the
                // loop above, which produces the final alpha.
                CUIXImageUtils::ClampToAlpha(pOut, pOut[3]);
            }
        }
    }
    ::DeleteObject(hSource);
    // Only the first rescale records the size. Going from 16 to 24 and then to 48 leaves 16 here,
    // the size AddIcon uses for new images while scale is not 1.
    if (unscaledImageSize == CSize(0, 0))
        unscaledImageSize = imageSize;
    imageSize = sizeNew;
    unscaledTransparentColor = transparentColor;
    transparentColor = (COLORREF)-1;
    // A shared strip is not deleted here, because other users may still hold the handle.
    if (!shared)
        ::DeleteObject(strip);
    strip = hTarget;
    bitsPerPixel = 32;
    // The derived copies were made from the old strip at the old image size and no longer match
    // it.
    DeleteDerivedBitmaps();
    return strip != NULL;
}

// Treats the whole bitmap as one image, whatever cell size was set before. Without a readable
// strip nothing changes. The new size and count are in place before the derived images are
// created.
void CUIXToolBarImages::SetSingleImage(BOOL bRebuildCopies)
{
    BITMAP bmp;
    if (strip == NULL || ::GetObject(strip, sizeof(bmp), &bmp) == 0)
        return;
    imageSize = CSize(bmp.bmWidth, abs(bmp.bmHeight));
    imageCount = 1;
    if (bRebuildCopies) {
        CreateDerivedImage(0);
        CreateDerivedImage(1);
        if (lightCopy != NULL)
            ::DeleteObject(lightCopy);
        lightCopy = NULL;
    }
}

// Returns a new bitmap that the caller must delete, or NULL when the source is NULL or cannot be
// copied. The source must not be selected into another DC at the time of the call.
HBITMAP CUIXToolBarImages::CopyBitmap(HBITMAP hBitmap)
{
    if (hBitmap == NULL)
        return NULL;
    if (!g_uixGlobalData.isVistaOrLater)
        return (HBITMAP)::CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    BITMAP bmp;
    if (::GetObject(hBitmap, sizeof(bmp), &bmp) == 0)
        return NULL;
    HDC hdcSource = ::CreateCompatibleDC(NULL), hdcTarget = ::CreateCompatibleDC(NULL);
    // The source must be selected before the compatible bitmap is created: a fresh memory DC holds
    // a 1x1 monochrome bitmap, and a bitmap made compatible with that would be monochrome too.
    HGDIOBJ hOldSource = ::SelectObject(hdcSource, hBitmap);
    // With a DIB section selected, the compatible bitmap is a DIB section of the same format.
    HBITMAP hCopy = ::CreateCompatibleBitmap(hdcSource, bmp.bmWidth, abs(bmp.bmHeight));
    if (hCopy != NULL) {
        HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, hCopy);
        ::BitBlt(hdcTarget, 0, 0, bmp.bmWidth, abs(bmp.bmHeight), hdcSource, 0, 0, SRCCOPY);
        ::SelectObject(hdcTarget, hOldTarget);
    }
    ::SelectObject(hdcSource, hOldSource);
    ::DeleteDC(hdcSource);
    ::DeleteDC(hdcTarget);
    return hCopy;
}

// Draws the icon into a temporary bitmap of one image and appends that through AddBitmap, whose
// result is returned; -1 means no bitmap could be prepared. A NULL icon still adds a cell, filled
// with the button face colour.
int CUIXToolBarImages::AddIcon(HICON hIcon, BOOL bAlpha)
{
    // Once the strip has been scaled, new images are prepared at the original size rather than the
    // scaled one.
    CSize size = scale != 1.0 ? unscaledImageSize : imageSize;
    if (size.cx <= 0 || size.cy <= 0)
        return -1;
    HBITMAP hBitmap = NULL;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    // The opaque path uses a screen-compatible bitmap, while the alpha path needs a 32-bit DIB
    // section whose fourth byte can hold the icon's alpha.
    if (hIcon == NULL || !bAlpha) {
        HDC hScreen = ::GetDC(NULL);
        hBitmap = ::CreateCompatibleBitmap(hScreen, size.cx, size.cy);
        ::ReleaseDC(NULL, hScreen);
    } else
        hBitmap = CUIXDrawManager::CreateDibSection32(size);
    if (hBitmap == NULL)
        return -1;
    HGDIOBJ hOld = ::SelectObject(dc, hBitmap);
    // A compatible bitmap starts with undefined content, so it needs a background wherever the
    // icon does not draw.
    if (hIcon == NULL || !bAlpha)
        ::FillRect(dc, CRect(CPoint(0, 0), size), g_uixGlobalData.brushButtonFace);
    if (hIcon != NULL)
        ::DrawState(dc, NULL, NULL, (LPARAM)hIcon, 0, 0, 0, size.cx, size.cy, DST_ICON);
    ::SelectObject(dc, hOld);
    // Premultiplying comes after the drawing, since it works on the finished pixels, and after the
    // bitmap has left the DC.
    if (hIcon != NULL && bAlpha) {
        bitsPerPixel = 32;
        PremultiplyAlpha(hBitmap, TRUE);
    }
    int nResult = AddBitmap(hBitmap, FALSE);
    ::DeleteObject(hBitmap);
    return nResult;
}

// Replaces the present contents with the images of the list, each converted through an icon. An
// empty list leaves the strip cleared and still returns TRUE.
BOOL CUIXToolBarImages::LoadFromImageList(CImageList& imageList)
{
    Clear();
    IMAGEINFO info = {};
    // The first image sets the cell size for all. This happens after Clear and before the loop,
    // because AddIcon refuses to work without a positive size.
    if (imageList.GetImageCount() > 0 && imageList.GetImageInfo(0, &info))
        imageSize = CRect(info.rcImage).Size();
    for (int i = 0; i < imageList.GetImageCount(); i++) {
        HICON hIcon = imageList.ExtractIcon(i);
        // A failed extraction passes NULL, which adds a blank cell, so the later images keep the
        // same index as in the list.
        AddIcon(hIcon, FALSE);
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
    }
    return TRUE;
}

// Rebuilds the given list from the strip. The old list is destroyed first, because a CImageList
// must be empty before Create; a failure after that leaves the caller with no list.
BOOL CUIXToolBarImages::FillImageList(CImageList* pImageList)
{
    if (pImageList == NULL)
        return FALSE;
    pImageList->DeleteImageList();
    BITMAP bmp;
    if (strip == NULL || ::GetObject(strip, sizeof(bmp), &bmp) == 0)
        return FALSE;
    // Without a transparent colour of its own, the strip has its button face pixels masked out
    // instead.
    COLORREF colorMask = transparentColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : transparentColor;
    if (!pImageList->Create(imageSize.cx, imageSize.cy, ILC_MASK | ImageListColorFlag(bmp.bmBitsPixel), 0, 0))
        return FALSE;
    ImageList_AddMasked(pImageList->GetSafeHandle(), strip, colorMask);
    return TRUE;
}

// Builds a temporary image list from the whole strip and lets it produce the icon for nIndex. The
// icon does not depend on the list and belongs to the caller, who must destroy it. An index
// outside the strip gives NULL.
HICON CUIXToolBarImages::ExtractImageIcon(int nIndex)
{
    if (nIndex < 0 || nIndex >= imageCount)
        return NULL;
    // A 32-bit strip carries its transparency in the alpha channel and needs no mask; other depths
    // get a mask from a key colour.
    BOOL b32 = bitsPerPixel == 32;
    HIMAGELIST hList =
        ImageList_Create(imageSize.cx, imageSize.cy, ImageListColorFlag(bitsPerPixel) | (b32 ? 0 : ILC_MASK), 0, 1);
    if (hList == NULL)
        return NULL;
    // The list is given a copy because ImageList_AddMasked turns the masked pixels of the bitmap
    // it receives black, which would spoil the strip.
    HBITMAP hCopy = CopyBitmap(strip);
    if (b32)
        ImageList_Add(hList, hCopy, NULL);
    else
        ImageList_AddMasked(hList, hCopy,
                            transparentColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : transparentColor);
    if (hCopy != NULL)
        ::DeleteObject(hCopy);
    HICON hIcon = ImageList_GetIcon(hList, nIndex, ILD_NORMAL);
    ImageList_Destroy(hList);
    return hIcon;
}

// Overwrites one cell of the strip in place. Only an unshared strip that came from a user file may
// be changed. The new bitmap is not stretched: its top left part of one image size is copied, so
// image 3 of width 16 lands at x = 48.
BOOL CUIXToolBarImages::ReplaceImage(int nIndex, HBITMAP hBitmap)
{
    if (shared || !fromUserFile || hBitmap == NULL)
        return FALSE;
    HDC hdcSource = ::CreateCompatibleDC(NULL), hdcTarget = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldSource = ::SelectObject(hdcSource, hBitmap);
    HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, strip);
    ::BitBlt(hdcTarget, nIndex * imageSize.cx, 0, imageSize.cx, imageSize.cy, hdcSource, 0, 0, SRCCOPY);
    ::SelectObject(hdcSource, hOldSource);
    ::SelectObject(hdcTarget, hOldTarget);
    ::DeleteDC(hdcSource);
    ::DeleteDC(hdcTarget);
    // The strip now differs from what was loaded, and the derived copies still show the old
    // picture.
    modified = TRUE;
    DeleteDerivedBitmaps();
    return TRUE;
}

// Draws the image on a button face background in a screen-compatible bitmap, the device-dependent
// kind CF_BITMAP expects, and offers it to the clipboard. Every failure shows a message and
// returns FALSE.
BOOL CUIXToolBarImages::CopyImageToClipboard(int nIndex)
{
    try {
        CDC dcMem;
        dcMem.CreateCompatibleDC(NULL);
        HDC hScreen = ::GetDC(NULL);
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, imageSize.cx, imageSize.cy);
        ::ReleaseDC(NULL, hScreen);
        if (hBitmap == NULL) {
            ShowClipboardError(IDS_UIX_CANT_COPY_BITMAP);
            return FALSE;
        }
        HGDIOBJ hOld = ::SelectObject(dcMem, hBitmap);
        ::FillRect(dcMem, CRect(CPoint(0, 0), imageSize), g_uixGlobalData.brushButtonFace);
        UIX_IMAGE_DRAW_STATE state;
        // EndDraw is called only after a successful BeginDraw, with the same state object.
        if (BeginDraw(state)) {
            DrawImage(&dcMem, 0, 0, nIndex);
            EndDraw(state);
        }
        ::SelectObject(dcMem, hOld);

        // The bitmap is already out of the memory DC here, as the clipboard must not receive one
        // that is still selected.
        CWnd* pMainWnd = AfxGetMainWnd();
        if (!::OpenClipboard(pMainWnd != NULL ? pMainWnd->GetSafeHwnd() : NULL)) {
            ::DeleteObject(hBitmap);
            ShowClipboardError(IDS_UIX_CANT_COPY_BITMAP);
            return FALSE;
        }
        // Emptying frees the old contents and makes the window that opened the clipboard its
        // owner, so it has to come between opening and SetClipboardData.
        if (!::EmptyClipboard()) {
            ::CloseClipboard();
            ::DeleteObject(hBitmap);
            ShowClipboardError(IDS_UIX_CANT_COPY_BITMAP);
            return FALSE;
        }
        // The clipboard owns the bitmap only when it took it; a refusal is a failure and the bitmap ours.
        BOOL bTaken = ::SetClipboardData(CF_BITMAP, hBitmap) != NULL;
        ::CloseClipboard();
        if (!bTaken) {
            ::DeleteObject(hBitmap);
            ShowClipboardError(IDS_UIX_CANT_COPY_BITMAP);
            return FALSE;
        }
        return TRUE;
    } catch (CException* e) {
        // MFC exceptions caught by pointer must be released through Delete.
        e->Delete();
        ShowClipboardError(IDS_UIX_INTERNAL_ERROR);
        return FALSE;
    }
}

// Builds a region of all pixels that differ from the given colour, in bitmap coordinates. The
// caller owns the returned region.
HRGN CUIXToolBarImages::CreateRegionFromBitmap(HBITMAP hBitmap, COLORREF colorTransparent)
{
    BITMAP bmp;
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bmp), &bmp) == 0)
        return NULL;
    const int nWidth = bmp.bmWidth, nHeight = abs(bmp.bmHeight);
    if (nWidth <= 0 || nHeight <= 0)
        return ::CreateRectRgn(0, 0, nWidth, nHeight);
    // The pixels copied once into a 32-bit DIB section; the region is built from the runs of kept pixels in one
    // call instead of a pixel read and a region operation per transparent pixel.
    LPBYTE pBits = NULL;
    HBITMAP hCopy = CUIXDrawManager::CreateDibSection32(CSize(nWidth, nHeight), &pBits);
    if (hCopy == NULL)
        return NULL;
    HDC hdcSource = ::CreateCompatibleDC(NULL);
    HDC hdcCopy = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldSource = ::SelectObject(hdcSource, hBitmap);
    HGDIOBJ hOldCopy = ::SelectObject(hdcCopy, hCopy);
    ::BitBlt(hdcCopy, 0, 0, nWidth, nHeight, hdcSource, 0, 0, SRCCOPY);
    ::GdiFlush();
    ::SelectObject(hdcCopy, hOldCopy);
    ::SelectObject(hdcSource, hOldSource);
    ::DeleteDC(hdcCopy);
    ::DeleteDC(hdcSource);
    // A colour with flags in its high byte is never a pixel's colour: nothing is left out then.
    const BOOL bKeyed = (colorTransparent >> 24) == 0;
    // A COLORREF stores red in the low byte, while a 32-bit DIB pixel read as a DWORD has blue
    // there. RGB(255, 0, 128) is 0x8000FF as a COLORREF and becomes the key 0xFF0080. The high
    // byte of the pixel is masked off in the comparisons.
    const DWORD key = (GetRValue(colorTransparent) << 16) | (GetGValue(colorTransparent) << 8) |
                      GetBValue(colorTransparent);
    std::vector<RECT> runs;
    for (int y = 0; y < nHeight; y++) {
        // The copy's rows run bottom-up.
        const DWORD* pRow = reinterpret_cast<const DWORD*>(pBits) + (size_t)(nHeight - 1 - y) * nWidth;
        for (int x = 0; x < nWidth;) {
            if (bKeyed && (pRow[x] & 0xFFFFFF) == key) {
                x++;
                continue;
            }
            // One rectangle covers a whole run of kept pixels, with right and bottom exclusive. In
            // a row of six where pixels 0, 1 and 5 match the key, the run is {2, y, 5, y + 1}. The
            // loops produce runs from top to bottom and left to right, the order region data is
            // kept in.
            const int xStart = x;
            while (x < nWidth && !(bKeyed && (pRow[x] & 0xFFFFFF) == key))
                x++;
            runs.push_back(RECT{xStart, y, x, y + 1});
        }
    }
    // The header is followed directly by the rectangles: three runs need 32 + 3 * 16 = 80 bytes.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    pData->rdh.dwSize = sizeof(RGNDATAHEADER);
    pData->rdh.iType = RDH_RECTANGLES;
    pData->rdh.nCount = (DWORD)runs.size();
    pData->rdh.nRgnSize = (DWORD)(runs.size() * sizeof(RECT));
    ::SetRect(&pData->rdh.rcBound, 0, 0, nWidth, nHeight);
    // With every pixel left out there are no rectangles to copy, and the header goes out with a
    // count of 0.
    if (!runs.empty())
        memcpy(pData->Buffer, runs.data(), runs.size() * sizeof(RECT));
    ::DeleteObject(hCopy);
    return ::ExtCreateRegion(NULL, (DWORD)data.size(), pData);
}
