// Image strips: the shared drawing state, loading, appending, reloading, derived copies, copying and sharing.
#include "UIXToolBarImages.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPngImage.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Keeps equally sized images side by side in one bitmap, the strip, and derives the variants of it
// that drawing uses. Bitmaps from resources or a file have their alpha premultiplied or colours
// mapped, then replace the strip or are joined to its right end by AddBitmap. Loading and
// appending delete the derived copies, which no longer match. Recorded resource ids or the file
// path let ResetScaleAndReload rebuild the strip. A shared object only borrows its strip, so
// loading, appending and clearing leave it alone. The DCs and msimg32 entry points are static and
// set up by the first object constructed.
HDC CUIXToolBarImages::glyphDC = NULL;
HDC CUIXToolBarImages::maskDC = NULL;
HMODULE CUIXToolBarImages::msimg32Module = NULL;
UIX_ALPHABLEND CUIXToolBarImages::alphaBlendEntry = NULL;
UIX_TRANSPARENTBLT CUIXToolBarImages::transparentBltEntry = NULL;
BOOL CUIXToolBarImages::sharedReady = FALSE;
BOOL CUIXToolBarImages::multiThreaded = FALSE;
BOOL CUIXToolBarImages::rightToLeft = FALSE;
BYTE CUIXToolBarImages::disabledAlpha = 127;
BYTE CUIXToolBarImages::inactiveAlpha = 150;
BOOL CUIXToolBarImages::skipGrayToFaceMapping = TRUE;
double CUIXToolBarImages::hueTolerance = 0.2;
// drawLock is defined with the library's static objects (UIXStatics.cpp).

namespace {

BOOL ReadBitmap(HBITMAP hBitmap, BITMAP& bmp)
{
    return hBitmap != NULL && ::GetObject(hBitmap, sizeof(bmp), &bmp) != 0;
}

// Resets the handle as well, so a second call on the same variable does nothing and members never
// keep a deleted handle.
void DeleteBitmap(HBITMAP& hBitmap)
{
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
    hBitmap = NULL;
}

} // namespace

CUIXToolBarImages::CUIXToolBarImages()
    : mapTo3dColors(TRUE), checkPremultiplied(FALSE), alwaysUseFaded(FALSE), createMask(TRUE), fadePercent(130),
      derivedFaceColor((COLORREF)-1),
      imageSize(16, 15), unscaledImageSize(0, 0), drawSize(0, 0), strip(NULL), fadedCopy(NULL), shadowCopy(NULL),
      lightCopy(NULL), fromUserFile(FALSE), modified(FALSE), imageCount(0), resourceIds(10),
      resourceInstances(10), resourceFirstIndex(10), stretching(FALSE),
      transparentColor((COLORREF)-1), unscaledTransparentColor((COLORREF)-1), readOnly(FALSE), shared(FALSE),
      shadowColor(0), fadingInactive(FALSE), bitsPerPixel(0), lightGrayApplied(FALSE), lightGrayPercent(0),
      lastDrawRect(0, 0, 0, 0), sourceRect(0, 0, 0, 0), scale(1.0)
{
    // The shared DCs and entry points must exist before any image work. With no strip yet and a
    // scale of 1.0, the reload that follows only sets the image count to 0 and picks up the
    // current shadow colour.
    SetUpShared();
    ResetScaleAndReload();
}

CUIXToolBarImages::~CUIXToolBarImages()
{
    FreeScratch();
    if (!shared)
        DeleteBitmap(strip);
    // The faded, shadow and light copies are this object's own, also over a shared strip.
    DeleteDerivedBitmaps();
}

// Runs its body once per process, for the first object constructed, so g_uixGlobalData must
// already hold the system flags by then. Failing to create a DC throws out of the constructor,
// while a missing msimg32.dll just leaves the entry points NULL.
void CUIXToolBarImages::SetUpShared()
{
    if (sharedReady)
        return;
    glyphDC = ::CreateCompatibleDC(NULL);
    maskDC = ::CreateCompatibleDC(NULL);
    if (glyphDC == NULL || maskDC == NULL)
        AfxThrowResourceException();
    if (IsAlphaCapableOS()) {
        msimg32Module = ::LoadLibrary(_T("msimg32.dll"));
        if (msimg32Module != NULL) {
            alphaBlendEntry = (UIX_ALPHABLEND)::GetProcAddress(msimg32Module, "AlphaBlend");
            if (!g_uixGlobalData.isWin9x)
                transparentBltEntry = (UIX_TRANSPARENTBLT)::GetProcAddress(msimg32Module, "TransparentBlt");
        }
    }
    sharedReady = TRUE;
}

void CUIXToolBarImages::ReleaseSharedResources()
{
    if (glyphDC != NULL)
        ::DeleteDC(glyphDC);
    if (maskDC != NULL)
        ::DeleteDC(maskDC);
    glyphDC = maskDC = NULL;
    if (msimg32Module != NULL)
        ::FreeLibrary(msimg32Module);
    msimg32Module = NULL;
    alphaBlendEntry = NULL;
    transparentBltEntry = NULL;
}

void CUIXToolBarImages::RebindBlendingEntryPoints()
{
    if (alphaBlendEntry == NULL)
        return;
    // The new reference is taken before the old one is dropped, so a module that is still the same
    // one is not unloaded in between. If loading fails, both entry points are cleared, since they
    // would point into a released module.
    HMODULE hModule = ::LoadLibrary(_T("msimg32.dll"));
    if (msimg32Module != NULL)
        ::FreeLibrary(msimg32Module);
    msimg32Module = hModule;
    if (hModule == NULL) {
        alphaBlendEntry = NULL;
        transparentBltEntry = NULL;
        return;
    }
    alphaBlendEntry = (UIX_ALPHABLEND)::GetProcAddress(hModule, "AlphaBlend");
    if (!g_uixGlobalData.isWin9x)
        transparentBltEntry = (UIX_TRANSPARENTBLT)::GetProcAddress(hModule, "TransparentBlt");
}

BOOL CUIXToolBarImages::IsAlphaCapableOS()
{
    return g_uixGlobalData.isAlphaCapableOS;
}

BOOL CUIXToolBarImages::SetImageSize(CSize size)
{
    if (size.cx <= 0 || size.cy <= 0)
        return FALSE;
    // The strip itself is not resized, only cut differently: a 160-pixel strip holds 10 images at
    // width 16 and 8 at width 20.
    imageSize = size;
    UpdateImageCount();
    return TRUE;
}

COLORREF CUIXToolBarImages::SetTransparentColor(COLORREF color)
{
    COLORREF colorOld = transparentColor;
    if (color != colorOld) {
        transparentColor = color;
        // Both copies were made with the old colour as their key, so they are rebuilt at once.
        CreateDerivedImage(0);
        CreateDerivedImage(1);
    }
    return colorOld;
}

void CUIXToolBarImages::UpdateImageCount()
{
    BITMAP bmp;
    // The width test comes first and guards the division. A remainder is ignored, so a 165-pixel
    // strip of 16-pixel images counts 10, and no strip counts 0.
    imageCount = imageSize.cx > 0 && ReadBitmap(strip, bmp) ? bmp.bmWidth / imageSize.cx : 0;
}

void CUIXToolBarImages::DeleteDerivedBitmaps()
{
    DeleteBitmap(fadedCopy);
    DeleteBitmap(shadowCopy);
    DeleteBitmap(lightCopy);
}

void CUIXToolBarImages::Clear()
{
    // A shared object's strip belongs to another object, so nothing is reset here; ReleaseShared
    // is the way to let go of it.
    if (shared)
        return;
    DeleteBitmap(strip);
    DeleteDerivedBitmaps();
    resourceIds.RemoveAll();
    resourceInstances.RemoveAll();
    resourceFirstIndex.RemoveAll();
    filePath.Empty();
    fromUserFile = FALSE;
    imageCount = 0;
    modified = FALSE;
    lightGrayApplied = FALSE;
    lightGrayPercent = 0;
    bitsPerPixel = 0;
    // While scaled, imageSize holds the enlarged size. The original size is put back so that
    // images loaded next are cut correctly.
    if (scale != 1.0) {
        imageSize = unscaledImageSize;
        unscaledImageSize = CSize(0, 0);
        scale = 1.0;
    }
}

// Tries a PNG resource first and falls back to a BITMAP resource of the same name. The caller owns
// the returned handle, which is NULL when neither loads. Colour mapping is applied here only to
// the BITMAP case.
HBITMAP CUIXToolBarImages::LoadResourceBitmap(LPCTSTR lpszResourceName, HINSTANCE hInstance, BOOL bMap3dColors)
{
    CUIXPngImage png;
    if (png.Load(lpszResourceName, hInstance))
        return (HBITMAP)png.Detach();
    // LoadImage takes a null instance as a request for the system's own images, so the module has
    // to be filled in.
    if (hInstance == NULL)
        hInstance = AfxGetResourceHandle();
    UINT nFlags = LR_CREATEDIBSECTION | (bMap3dColors ? LR_LOADMAP3DCOLORS : 0);
    return (HBITMAP)::LoadImage(hInstance, lpszResourceName, IMAGE_BITMAP, 0, 0, nFlags);
}

void CUIXToolBarImages::PrepareLoadedBitmap(HBITMAP& hBitmap, int nDepth, BOOL bMap3dColors)
{
    // AlphaBlend expects colours already multiplied by their alpha, so 32-bit images are
    // premultiplied and never colour-mapped.
    if (nDepth >= 32)
        PremultiplyAlpha(hBitmap, checkPremultiplied);
    else if (bMap3dColors)
        MapBitmapTo3dColors(hBitmap);
}

BOOL CUIXToolBarImages::LoadFromResourceId(UINT uiResID, HINSTANCE hInstance, BOOL bAppend)
{
    return LoadFromResource(MAKEINTRESOURCE(uiResID), hInstance, bAppend);
}

BOOL CUIXToolBarImages::LoadFromResource(LPCTSTR lpszResourceName, HINSTANCE hInstance, BOOL bAppend)
{
    if (shared || lpszResourceName == NULL)
        return FALSE;
    BOOL bIsId = IS_INTRESOURCE(lpszResourceName);
    UINT nId = bIsId ? (UINT)(UINT_PTR)lpszResourceName : 0;
    // An id that was appended before is not added twice; the call succeeds and the strip stays as
    // it is.
    if (bAppend && bIsId && resourceIds.Find(nId) != NULL)
        return TRUE;

    BOOL bMap = mapTo3dColors && !g_uixGlobalData.isHighContrastBlack;
    // The strip is replaced only once the new bitmap is loaded: a failed load keeps the old images.
    HBITMAP hBitmap = LoadResourceBitmap(lpszResourceName, hInstance, bMap);
    BITMAP bmp;
    if (!ReadBitmap(hBitmap, bmp)) {
        DeleteBitmap(hBitmap);
        return FALSE;
    }
    int nDepth = bmp.bmBitsPixel;
    // LR_LOADMAP3DCOLORS is meant for bitmaps of at most 8 bits, so deeper ones are mapped by hand
    // here. For example, an 8-bit bitmap is normally left to LoadImage and a 24-bit one is mapped
    // now. High-contrast black turned the loader's mapping off above, so there every depth below
    // 32 is mapped here.
    PrepareLoadedBitmap(hBitmap, nDepth, (nDepth > 8 && mapTo3dColors) || g_uixGlobalData.isHighContrastBlack);

    if (!bAppend) {
        DeleteBitmap(strip);
        DeleteDerivedBitmaps();
        resourceIds.RemoveAll();
        resourceInstances.RemoveAll();
        resourceFirstIndex.RemoveAll();
        bitsPerPixel = nDepth;
        strip = hBitmap;
    } else {
        // AddBitmap builds the joined strip in the current strip's format, so a shallower strip
        // must be raised first or the new colours would be reduced. Appending 24 bits to a 4-bit
        // strip records 24; appending 4 bits to a 24-bit strip leaves 24.
        if (strip != NULL && bitsPerPixel < nDepth)
            UpgradeColorDepth(hBitmap);
        bitsPerPixel = std::max(bitsPerPixel, nDepth);
        // Must be stored before AddBitmap, which updates imageCount: with 10 images present, the
        // first image of this resource gets index 10.
        if (bIsId)
            resourceFirstIndex.SetAt(nId, imageCount);
        AddBitmap(hBitmap, FALSE);
        // Ids and instances go into two parallel lists that the reload walks in step, so they must
        // be added together. Images loaded by string name are not recorded.
        if (bIsId) {
            resourceIds.AddTail(nId);
            resourceInstances.AddTail(hInstance);
        }
        // AddBitmap copied the pixels into a new strip, so the loaded bitmap is still ours to
        // delete.
        DeleteBitmap(hBitmap);
    }
    UpdateImageCount();
    DeleteDerivedBitmaps();
    return TRUE;
}

BOOL CUIXToolBarImages::LoadFromFile(LPCTSTR lpszFileName)
{
    if (shared || lpszFileName == NULL)
        return FALSE;
    // Copied first because the argument can be this object's own filePath, as in
    // ResetScaleAndReload.
    CString strPath = lpszFileName;
    // A bare name such as "a.png" is looked up beside the executable. A name with a slash or colon
    // is used as given, so "res\a.png" depends on the current directory.
    if (strPath.FindOneOf(_T("\\/:")) < 0) {
        TCHAR szModule[MAX_PATH] = {};
        ::GetModuleFileName(NULL, szModule, MAX_PATH);
        CString strModule = szModule;
        strPath = strModule.Left(strModule.ReverseFind(_T('\\')) + 1) + strPath;
    }
    HBITMAP hBitmap = NULL;
    if (strPath.Right(4).CompareNoCase(_T(".png")) == 0) {
        CUIXPngImage png;
        if (png.LoadFromFile(strPath))
            hBitmap = (HBITMAP)png.Detach();
    } else {
        UINT nFlags = LR_LOADFROMFILE | LR_CREATEDIBSECTION | (mapTo3dColors ? LR_LOADMAP3DCOLORS : 0);
        hBitmap = (HBITMAP)::LoadImage(AfxGetInstanceHandle(), strPath, IMAGE_BITMAP, 0, 0, nFlags);
    }
    BITMAP bmp;
    if (!ReadBitmap(hBitmap, bmp)) {
        DeleteBitmap(hBitmap);
        return FALSE;
    }
    // Reached only with a readable bitmap, so a failed load keeps the old strip and path.
    DeleteBitmap(strip);
    strip = hBitmap;
    fromUserFile = TRUE;
    filePath = strPath;
    DWORD dwAttributes = ::GetFileAttributes(strPath);
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a failed query would
    // look like a read-only file.
    readOnly = dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    bitsPerPixel = bmp.bmBitsPixel;
    if (bitsPerPixel >= 32)
        PremultiplyStrip(strip);
    else if (bitsPerPixel > 8 && mapTo3dColors)
        MapTo3dColors();
    UpdateImageCount();
    DeleteDerivedBitmaps();
    return TRUE;
}

// Joins a copy of the bitmap to the right end of the strip and returns the index of the last
// image, or -1 on failure. The caller keeps its bitmap and must have prepared its alpha or colours
// beforehand. With bTakeDepth the recorded depth becomes that of the added bitmap.
int CUIXToolBarImages::AddBitmap(HBITMAP hBitmap, BOOL bTakeDepth)
{
    if (shared || hBitmap == NULL)
        return -1;
    // Copies made here are ours to delete; the caller's bitmap never is.
    HBITMAP hMirrored = NULL, hScaled = NULL;
    HBITMAP hSource = hBitmap;
    // Mirroring works on a copy; if copying or mirroring fails, the bitmap is added unmirrored.
    if (rightToLeft) {
        hMirrored = (HBITMAP)::CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        if (hMirrored != NULL && MirrorBitmapImages(hMirrored, imageSize.cx))
            hSource = hMirrored;
    }
    BITMAP bmp;
    if (!ReadBitmap(hSource, bmp)) {
        DeleteBitmap(hMirrored);
        return -1;
    }
    // A height other than the scaled one marks the bitmap as unscaled. With 16x16 images scaled by
    // 1.5, imageSize is 24x24: a 16-high bitmap is enlarged first, while a 24-high one is added as
    // it is. The width test guards the division below.
    if (scale != 1.0 && bmp.bmHeight != imageSize.cy && unscaledImageSize.cx > 0) {
        CUIXToolBarImages temporary;
        temporary.strip = (HBITMAP)::CopyImage(hSource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        temporary.bitsPerPixel = bmp.bmBitsPixel;
        temporary.imageSize = unscaledImageSize;
        temporary.imageCount = bmp.bmWidth / unscaledImageSize.cx;
        if (temporary.ScaleSmooth(scale)) {
            hScaled = temporary.strip;
            // Takes the scaled bitmap away from the temporary object, whose destructor would
            // otherwise delete it. When scaling fails, that destructor frees the copy.
            temporary.strip = NULL;
            hSource = hScaled;
        }
        if (!ReadBitmap(hSource, bmp)) {
            DeleteBitmap(hMirrored);
            DeleteBitmap(hScaled);
            return -1;
        }
    }
    if (bTakeDepth)
        bitsPerPixel = bmp.bmBitsPixel;

    int nResult = -1;
    BITMAP bmpStrip = {};
    BOOL bHasStrip = ReadBitmap(strip, bmpStrip);
    // The strip's height wins, so a taller bitmap is clipped. For 16-pixel images, a 32-pixel
    // strip plus a 48-pixel bitmap gives 80 pixels, 5 images and a result of 4.
    int nNewWidth = (bHasStrip ? bmpStrip.bmWidth : 0) + bmp.bmWidth;
    int nNewHeight = bHasStrip ? bmpStrip.bmHeight : bmp.bmHeight;
    HDC hdcSource = ::CreateCompatibleDC(NULL);
    HDC hdcTarget = ::CreateCompatibleDC(NULL);
    if (hdcSource != NULL && hdcTarget != NULL) {
        // Compatible with the current strip (or with the added bitmap when there is none): keeps the depth.
        HGDIOBJ hOldSource = ::SelectObject(hdcSource, bHasStrip ? strip : hSource);
        HBITMAP hNew = ::CreateCompatibleBitmap(hdcSource, nNewWidth, nNewHeight);
        // bmpStrip was zeroed, so its depth reads 0 when there is no strip and the second test
        // decides by the added bitmap.
        if (bmpStrip.bmBitsPixel == 32 || (!bHasStrip && bmp.bmBitsPixel == 32)) {
            DeleteBitmap(hNew);
            hNew = CUIXDrawManager::CreateDibSection32(CSize(nNewWidth, nNewHeight));
        }
        if (hNew != NULL) {
            HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, hNew);
            if (bHasStrip) {
                ::BitBlt(hdcTarget, 0, 0, bmpStrip.bmWidth, bmpStrip.bmHeight, hdcSource, 0, 0, SRCCOPY);
                ::SelectObject(hdcSource, hSource);
            }
            ::BitBlt(hdcTarget, bHasStrip ? bmpStrip.bmWidth : 0, 0, bmp.bmWidth, bmp.bmHeight, hdcSource, 0, 0,
                     SRCCOPY);
            ::SelectObject(hdcTarget, hOldTarget);
            // The old strip left hdcSource when hSource was selected there. GDI does not delete a
            // bitmap that is still selected into a DC, so this order matters.
            DeleteBitmap(strip);
            strip = hNew;
            modified = TRUE;
            UpdateImageCount();
            DeleteDerivedBitmaps();
            nResult = imageCount - 1;
        }
        ::SelectObject(hdcSource, hOldSource);
    }
    if (hdcSource != NULL)
        ::DeleteDC(hdcSource);
    if (hdcTarget != NULL)
        ::DeleteDC(hdcTarget);
    DeleteBitmap(hMirrored);
    DeleteBitmap(hScaled);
    return nResult;
}

// Returns to the unscaled state and loads the images again from the recorded file or resources, so
// that changed system colours take effect. A strip with neither source is kept, because nothing
// could replace it.
void CUIXToolBarImages::ResetScaleAndReload()
{
    if (shared)
        return;
    if (scale != 1.0) {
        scale = 1.0;
        bitsPerPixel = 0;
        if (unscaledTransparentColor != (COLORREF)-1) {
            transparentColor = unscaledTransparentColor;
            unscaledTransparentColor = (COLORREF)-1;
        }
        imageSize = unscaledImageSize;
        unscaledImageSize = drawSize = CSize(0, 0);
        lastDrawRect.SetRectEmpty();
        sourceRect.SetRectEmpty();
    }
    if (strip != NULL) {
        if (fromUserFile)
            LoadFromFile(filePath);
        else if (resourceIds.IsEmpty())
            return;
        else {
            DeleteBitmap(strip);
            // Starting from 0 lets the depth be worked out again as the maximum over the resources
            // that load.
            bitsPerPixel = 0;
            BOOL bHighContrast = g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
            POSITION posId = resourceIds.GetHeadPosition();
            POSITION posInstance = resourceInstances.GetHeadPosition();
            while (posId != NULL && posInstance != NULL) {
                UINT nId = resourceIds.GetNext(posId);
                HINSTANCE hInstance = resourceInstances.GetNext(posInstance);
                HBITMAP hBitmap = LoadResourceBitmap(MAKEINTRESOURCE(nId), hInstance, mapTo3dColors && !bHighContrast);
                BITMAP bmp;
                if (!ReadBitmap(hBitmap, bmp)) {
                    DeleteBitmap(hBitmap);
                    continue;
                }
                // The same order as in LoadFromResource: raise the strip's depth, prepare the new
                // bitmap, then join it.
                if (strip != NULL && bitsPerPixel < bmp.bmBitsPixel)
                    UpgradeColorDepth(hBitmap);
                bitsPerPixel = std::max(bitsPerPixel, (int)bmp.bmBitsPixel);
                PrepareLoadedBitmap(hBitmap, bmp.bmBitsPixel,
                                    (bmp.bmBitsPixel > 8 && mapTo3dColors) || g_uixGlobalData.isHighContrastBlack);
                AddBitmap(hBitmap, FALSE);
                DeleteBitmap(hBitmap);
            }
        }
    }
    UpdateImageCount();
    DeleteDerivedBitmaps();
    // Freshly loaded pixels have lost the light-gray conversion, so it is applied again with the
    // stored percentage.
    if (lightGrayApplied)
        ConvertToLightGray(lightGrayPercent);
    shadowColor = g_uixGlobalData.colorButtonShadow;
}

// Gives the caller a 32-bit copy to own, with its size and a pointer to its pixels, or NULL when
// there is no readable strip. GDI batches drawing, so the flush has to come before the pixels are
// read directly.
HBITMAP CUIXToolBarImages::CopyStripToSection32(CSize& size, LPBYTE& pBits) const
{
    BITMAP bmp;
    if (!ReadBitmap(strip, bmp))
        return NULL;
    size = CSize(bmp.bmWidth, abs(bmp.bmHeight));
    HBITMAP hCopy = CUIXDrawManager::CreateDibSection32(size, &pBits);
    if (hCopy == NULL)
        return NULL;
    HDC hdcSource = ::CreateCompatibleDC(NULL), hdcTarget = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldSource = ::SelectObject(hdcSource, strip);
    HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, hCopy);
    ::BitBlt(hdcTarget, 0, 0, size.cx, size.cy, hdcSource, 0, 0, SRCCOPY);
    ::SelectObject(hdcSource, hOldSource);
    ::SelectObject(hdcTarget, hOldTarget);
    ::DeleteDC(hdcSource);
    ::DeleteDC(hdcTarget);
    ::GdiFlush();
    return hCopy;
}

// Rebuilds one derived copy: kind 0 is the faded one, 1 the shadow and 2 the light one. TRUE does
// not promise a copy, since a missing strip or a screen of 8 bits or less also returns TRUE with
// the copy left NULL.
BOOL CUIXToolBarImages::CreateDerivedImage(int nKind)
{
    if (nKind == 2) {
        DeleteBitmap(lightCopy);
        if (strip == NULL)
            return TRUE;
        lightCopy = CopyBitmap(strip);
        ConvertBitmapToGrayscale(lightCopy, transparentColor, CUIXVisualManager::GetInstance()->GetLightImageFactor());
        return TRUE;
    }
    // Faded copies are made for strips of up to 4 bits unless alwaysUseFaded is set: a 24-bit
    // strip normally returns FALSE here, before anything is deleted.
    if (nKind == 0 && (bitsPerPixel == 0 || (bitsPerPixel > 4 && !alwaysUseFaded)))
        return FALSE;
    HBITMAP& hCopy = nKind == 0 ? fadedCopy : shadowCopy;
    DeleteBitmap(hCopy);
    if (strip == NULL || g_uixGlobalData.bitsPerPixel <= 8 || !g_uixGlobalData.isWin2000OrLater)
        return TRUE;
    CSize size;
    LPBYTE pBits = NULL;
    HBITMAP hNew = CopyStripToSection32(size, pBits);
    if (hNew == NULL)
        return FALSE;

    // The value -1 means no key. A 32-bit strip with AlphaBlend available ignores
    // transparentColor, so it ends up keyed on the button face colour, as does a strip with no
    // transparent colour set.
    COLORREF colorKey = bitsPerPixel == 32 && alphaBlendEntry != NULL ? (COLORREF)-1 : transparentColor;
    if (colorKey == (COLORREF)-1)
        colorKey = g_uixGlobalData.colorButtonFace;
    if (nKind == 1) {
        COLORREF colorSilhouette =
            g_uixGlobalData.bitsPerPixel > 8
                ? CUIXDrawManager::ScaleColor(CUIXVisualManager::GetInstance()->GetImageFadeBaseColor(), 67)
                : g_uixGlobalData.colorButtonShadow;
        ::GdiFlush();
        DWORD* pPixels = (DWORD*)pBits;
        DWORD dwKey = CUIXDrawManager::ToPixel(colorKey), dwSilhouette = CUIXDrawManager::ToPixel(colorSilhouette);
        for (int i = 0; i < size.cx * size.cy; i++) {
            // The top byte is masked out of the comparison, so only colour decides. Key pixels
            // stay as copied; the rest become one opaque silhouette colour.
            if ((pPixels[i] & 0xFFFFFF) != dwKey)
                pPixels[i] = dwSilhouette | 0xFF000000;
        }
    } else {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dc, hNew);
        CUIXDrawManager(dc).TintRect(CRect(CPoint(0, 0), size), fadePercent, colorKey, 0, (COLORREF)-1);
        ::SelectObject(dc, hOld);
    }
    hCopy = hNew;
    return TRUE;
}

BOOL CUIXToolBarImages::CopyTo(CUIXToolBarImages& target)
{
    // Clear does nothing on a shared object, and a borrowed strip must not be replaced by an owned
    // one while the flag is set.
    if (target.shared)
        return FALSE;
    if (target.strip != NULL)
        target.Clear();
    target.strip = CopyBitmap(strip);
    target.imageSize = imageSize;
    target.drawSize = drawSize;
    target.fromUserFile = fromUserFile;
    target.filePath = filePath;
    target.modified = modified;
    target.imageCount = imageCount;
    target.transparentColor = transparentColor;
    target.readOnly = readOnly;
    target.shadowColor = shadowColor;
    target.fadingInactive = fadingInactive;
    target.bitsPerPixel = bitsPerPixel;
    target.scale = scale;
    target.unscaledImageSize = unscaledImageSize;
    POSITION pos = resourceIds.GetHeadPosition();
    while (pos != NULL) {
        UINT nId = resourceIds.GetNext(pos);
        target.resourceIds.AddTail(nId);
        // Lookup keeps nFirst unset for an id with no recorded index, and then no entry is made in
        // the target either.
        int nFirst = 0;
        if (resourceFirstIndex.Lookup(nId, nFirst))
            target.resourceFirstIndex.SetAt(nId, nFirst);
    }
    pos = resourceInstances.GetHeadPosition();
    while (pos != NULL)
        target.resourceInstances.AddTail(resourceInstances.GetNext(pos));
    return TRUE;
}

void CUIXToolBarImages::ReleaseShared()
{
    if (!shared)
        return;
    // The handle is only forgotten, since the lending object still owns the bitmap. The derived
    // copies were made by this object and are deleted.
    strip = NULL;
    shared = readOnly = FALSE;
    DeleteDerivedBitmaps();
    imageCount = 0;
    bitsPerPixel = 0;
}

void CUIXToolBarImages::MakePrivate()
{
    if (!shared)
        return;
    // The borrowed handle is overwritten, not deleted. It must still be valid at this moment,
    // because the private strip is copied from it.
    strip = CopyBitmap(strip);
    shared = readOnly = FALSE;
}

// Lends the strip without copying it. This object must keep its bitmap alive and unreplaced until
// the target calls ReleaseShared or MakePrivate, or is destroyed; otherwise the target holds a
// dead handle.
void CUIXToolBarImages::ShareInto(CUIXToolBarImages& target)
{
    target.Clear();
    target.shared = TRUE;
    target.readOnly = TRUE;
    target.imageSize = imageSize;
    target.drawSize = drawSize;
    target.strip = strip;
    target.fromUserFile = fromUserFile;
    target.imageCount = imageCount;
    target.bitsPerPixel = bitsPerPixel;
}
