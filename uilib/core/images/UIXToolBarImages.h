// The library's image container: one bitmap (the strip) holding a row of equally sized images, image i in
// the columns i x width .. i x width + width - 1, with derived faded, shadow and light copies, drawn one
// image at a time in the states a command button needs.
//   CUIXToolBarImages
//   UIX_IMAGE_DRAW_STATE
//
// All strips of the process draw through two shared memory DCs, so a drawing is bracketed by BeginDraw and
// EndDraw, and drawings never nest. Sources: model and loading (UIXToolBarImages.cpp), drawing
// (UIXToolBarImagesDraw.cpp), colour transforms (UIXToolBarImagesColors.cpp), geometry and interchange
// (UIXToolBarImagesGeometry.cpp).
#pragma once
#include <afxwin.h>
#include <afxcmn.h>
#include <afxmt.h>
#include <afxtempl.h>

// What a caller keeps on its stack between BeginDraw and EndDraw.
struct UIX_IMAGE_DRAW_STATE
{
    HBITMAP monoMask = NULL;
    HGDIOBJ oldMaskBitmap = NULL;
    HGDIOBJ oldGlyphBitmap = NULL;
    // Set by the caller before BeginDraw: draw from the grey light copy.
    BOOL useLightCopy = FALSE;
};

typedef BOOL(WINAPI* UIX_ALPHABLEND)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
typedef BOOL(WINAPI* UIX_TRANSPARENTBLT)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

class CUIXToolBarImages : public CObject
{
public:
    CUIXToolBarImages();
    virtual ~CUIXToolBarImages();

    // Model and loading.
    BOOL LoadFromResourceId(UINT uiResID, HINSTANCE hInstance = NULL, BOOL bAppend = FALSE);
    BOOL LoadFromResource(LPCTSTR lpszResourceName, HINSTANCE hInstance = NULL, BOOL bAppend = FALSE);
    BOOL LoadFromFile(LPCTSTR lpszFileName);
    // Appends the bitmap's images; the bitmap stays the caller's. Answers the index of the last image, or -1.
    int AddBitmap(HBITMAP hBitmap, BOOL bTakeDepth = FALSE);
    void UpdateImageCount();
    void DeleteDerivedBitmaps();
    // Empties the strip; a shared view stays as it is (see ReleaseShared).
    void Clear();
    BOOL CopyTo(CUIXToolBarImages& target);
    // The target draws this strip's bitmap without a copy (read-only; this object keeps owning the bitmap, and must
    // outlive the target's use of it).
    void ShareInto(CUIXToolBarImages& target);
    // A strip that shares another's bitmap takes a copy of its own, which it may change; nothing otherwise.
    void MakePrivate();
    // A shared view lets go of the bitmap and is an empty strip of its own again; nothing otherwise.
    void ReleaseShared();
    void ResetScaleAndReload();
    // 0 faded, 1 shadow, 2 light copy.
    BOOL CreateDerivedImage(int nKind);
    static BOOL IsAlphaCapableOS();

    // Image size; a zero width or height is refused (it would divide the strip into nothing).
    BOOL SetImageSize(CSize size);
    CSize GetImageSize() const { return imageSize; }
    // The index of the first image the bitmap resource added; -1 when it added none.
    int GetResourceOffset(UINT uiResID) const
    {
        int nFirst = -1;
        return resourceFirstIndex.Lookup(uiResID, nFirst) ? nFirst : -1;
    }
    // The size the prepared strip draws its images in (set by BeginDraw).
    CSize GetDrawSize() const { return drawSize; }
    // Where the prepared strip drew its last image; empty before the first image and after EndDraw.
    CRect GetLastDrawRect() const { return lastDrawRect; }
    int GetCount() const { return imageCount; }
    HBITMAP GetImageWell() const { return strip; }
    HBITMAP GetFadedImageWell() const { return fadedCopy; }
    int GetBitsPerPixel() const { return bitsPerPixel; }
    COLORREF GetTransparentColor() const { return transparentColor; }
    // Sets the transparent colour and rebuilds the faded and shadow copies; answers the previous colour.
    COLORREF SetTransparentColor(COLORREF color);
    double GetScale() const { return scale; }
    BOOL IsShared() const { return shared; }
    BOOL IsReadOnly() const { return readOnly; }

    // Drawing.
    BOOL BeginDraw(UIX_IMAGE_DRAW_STATE& state, int cxDest = 0, int cyDest = 0, BOOL bFadeInactive = FALSE);
    BOOL DrawImage(CDC* pDC, int x, int y, int nIndex, BOOL bHighlighted = FALSE, BOOL bDisabled = FALSE,
                   BOOL bIndeterminate = FALSE, BOOL bShadow = FALSE, BOOL bInactive = FALSE, BYTE nAlpha = 255,
                   BOOL bIgnoreAlpha = FALSE);
    void EndDraw(UIX_IMAGE_DRAW_STATE& state);
    void CreateMonoMask(int nIndex, BOOL bHighlightPass, BOOL bShadowOffset);
    // Horizontal alignment 0 left, 1 centre, 2 right, 3 stretch; vertical 0 top, 1 centre, 2 bottom, 3 stretch.
    BOOL DrawInRect(CDC* pDC, CRect rect, int nIndex, int nHorzAlign = 0, int nVertAlign = 0,
                    CRect rectSource = CRect(0, 0, 0, 0), BYTE nAlpha = 255, BOOL bIgnoreAlpha = FALSE);
    static void BlitTransparent(HDC hdcTarget, int x, int y, int nWidth, int nHeight, CDC* pDCSource, int xSource,
                                int ySource, COLORREF colorTransparent, int nDestWidth = -1, int nDestHeight = -1);
    static void FillDitherRect(CDC* pDC, const RECT& rect);

    // Colour transforms.
    static COLORREF MapToSysColor(COLORREF color, BOOL bDibOrder = FALSE);
    static COLORREF MapFromSysColor(COLORREF color, BOOL bDibOrder = FALSE);
    static COLORREF MapGrayToFaceColor(COLORREF color);
    static BOOL MapBitmapTo3dColors(HBITMAP& hBitmap, BOOL bDibOrder = FALSE, COLORREF colorFrom = (COLORREF)-1,
                                    COLORREF colorTo = (COLORREF)-1);
    BOOL MapTo3dColors(BOOL bDibOrder = FALSE, COLORREF colorFrom = (COLORREF)-1, COLORREF colorTo = (COLORREF)-1);
    static BOOL PremultiplyAlpha(HBITMAP hBitmap, BOOL bCheck);
    BOOL PremultiplyStrip(HBITMAP hBitmap);
    BOOL ConvertToLightGray(int nPercent = 130);
    void ConvertToGrayscale(double dblBrightness = 1.0);
    static BOOL ConvertBitmapToGrayscale(HBITMAP& hBitmap, COLORREF colorTransparent, double dblBrightness);
    void AdjustHueToColor(COLORREF colorBase, COLORREF colorTone, BOOL bKeepLuminance);
    BOOL ConvertTo32Bits(COLORREF colorTransparent = (COLORREF)-1);
    BOOL UpgradeColorDepth(HBITMAP hIncoming);

    // Geometry and interchange.
    static BOOL MirrorBitmapImages(HBITMAP& hBitmap, int nImageWidth);
    BOOL MirrorImages();
    static BOOL FlipBitmapImages(HBITMAP& hBitmap, int nImageHeight);
    BOOL FlipImages();
    BOOL ScaleSmooth(double dblFactor);
    void SetSingleImage(BOOL bRebuildCopies = TRUE);
    static HBITMAP CopyBitmap(HBITMAP hBitmap);
    int AddIcon(HICON hIcon, BOOL bAlpha = FALSE);
    BOOL LoadFromImageList(CImageList& imageList);
    BOOL FillImageList(CImageList* pImageList);
    HICON ExtractImageIcon(int nIndex);
    BOOL ReplaceImage(int nIndex, HBITMAP hBitmap);
    BOOL CopyImageToClipboard(int nIndex);
    static HRGN CreateRegionFromBitmap(HBITMAP hBitmap, COLORREF colorTransparent);

    // Shared drawing state.
    static void ReleaseSharedResources();
    static void SetRightToLeft(BOOL bRightToLeft) { rightToLeft = bRightToLeft; }
    // After a resume from suspend: binds the blending entry points again when they were bound before.
    static void RebindBlendingEntryPoints();

    static HDC glyphDC;
    static HDC maskDC;
    static HMODULE msimg32Module;
    static UIX_ALPHABLEND alphaBlendEntry;
    static UIX_TRANSPARENTBLT transparentBltEntry;
    static BOOL sharedReady;
    static BOOL multiThreaded;
    // Constructed with the library's static objects; guards glyphDC and maskDC while multiThreaded is on.
    static CCriticalSection drawLock;
    static BOOL rightToLeft;
    static BYTE disabledAlpha;
    static BYTE inactiveAlpha;
    static BOOL skipGrayToFaceMapping;
    static double hueTolerance;

    // Settings a loader sets before loading.
    BOOL mapTo3dColors;
    BOOL checkPremultiplied;
    BOOL alwaysUseFaded;
    BOOL createMask;
    int fadePercent;
    // The button-face colour the faded and shadow copies were made for; -1 before anyone asked. An owner that
    // follows the face colour compares it, sets it and then rebuilds the copies with CreateDerivedImage.
    COLORREF derivedFaceColor;

protected:
    static void SetUpShared();
    // A new 32-bpp DIB section holding a copy of the strip; its size and pixels through the arguments.
    HBITMAP CopyStripToSection32(CSize& size, LPBYTE& pBits) const;
    // The colour treated as transparent while drawing: none for a 32-bpp strip that is alpha-blended.
    COLORREF EffectiveTransparentColor() const;
    // Loads one bitmap for the strip: PNG first, else a DIB-section bitmap resource.
    HBITMAP LoadResourceBitmap(LPCTSTR lpszResourceName, HINSTANCE hInstance, BOOL bMap3dColors);
    // Premultiplies or maps a freshly loaded bitmap of depth nDepth as loading does.
    void PrepareLoadedBitmap(HBITMAP& hBitmap, int nDepth, BOOL bMap3dColors);
    BOOL DrawAlphaBlended(CDC* pTarget, int x, int y, int nIndex, int w, int h, CPoint ptSource, BOOL bStretchOff,
                          BYTE nAlpha, BOOL bIgnoreAlpha);
    void DrawMaskStates(CDC* pTarget, int x, int y, int nIndex, int w, int h, CPoint ptSource, BOOL bHighlighted,
                        BOOL bDisabled, BOOL bIndeterminate, BOOL bShadow);
    void RecolorPixelsByHue(COLORREF colorBase, COLORREF colorTone, BOOL bKeepLuminance);
    void PrepareScratch();
    void FreeScratch();

    CSize imageSize;
    CSize unscaledImageSize;
    CSize drawSize;
    HBITMAP strip;
    HBITMAP fadedCopy;
    HBITMAP shadowCopy;
    HBITMAP lightCopy;
    BOOL fromUserFile;
    CString filePath;
    BOOL modified;
    int imageCount;
    CList<UINT, UINT> resourceIds;
    CList<HINSTANCE, HINSTANCE> resourceInstances;
    CMap<UINT, UINT, int, int> resourceFirstIndex;
    BOOL stretching;
    // The bitmap transparent and stretched images are drawn through, kept between drawings.
    CDC scratchDC;
    CBitmap scratchBitmap;
    COLORREF transparentColor;
    COLORREF unscaledTransparentColor;
    BOOL readOnly;
    BOOL shared;
    COLORREF shadowColor;
    BOOL fadingInactive;
    int bitsPerPixel;
    BOOL lightGrayApplied;
    int lightGrayPercent;
    CRect lastDrawRect;
    CRect sourceRect;
    double scale;

};
