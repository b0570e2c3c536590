// The parameters of a control renderer: a bitmap cut into nine parts (corners, sides, interior) per image.
//   CUIXControlRendererParams
#pragma once
#include <afxwin.h>

// The transparent colour of a renderer that has none.
const COLORREF UIX_RENDERER_NO_TRANSPARENT = 0xFF000000;

class CUIXControlRendererParams
{
public:
    CUIXControlRendererParams() {}
    CUIXControlRendererParams(UINT uiBitmapResID, const CRect& rectImage, const CRect& rectCorners,
                              const CRect& rectSides = CRect(0, 0, 0, 0), const CRect& rectInner = CRect(0, 0, 0, 0))
        : resourceId(uiBitmapResID), rectImage(rectImage), rectCorners(rectCorners), rectSides(rectSides),
          rectInner(rectInner)
    {
    }
    CUIXControlRendererParams(LPCTSTR lpszBitmapResName, const CRect& rectImage, const CRect& rectCorners,
                              const CRect& rectSides = CRect(0, 0, 0, 0), const CRect& rectInner = CRect(0, 0, 0, 0))
        : resourceName(lpszBitmapResName != NULL ? lpszBitmapResName : _T("")), rectImage(rectImage),
          rectCorners(rectCorners), rectSides(rectSides), rectInner(rectInner)
    {
    }

    // The bitmap: the resource id when it is not 0, else the resource name.
    UINT resourceId = 0;
    CString resourceName;
    HINSTANCE module = NULL;
    // A bitmap given directly instead of a resource: the renderer copies its images and the bitmap stays the
    // caller's.
    HBITMAP bitmap = NULL;
    // One image of the bitmap; the images lie side by side (or stacked) at this size.
    CRect rectImage = CRect(0, 0, 0, 0);
    // The widths of the left, top, right and bottom corners and sides kept unscaled.
    CRect rectCorners = CRect(0, 0, 0, 0);
    CRect rectSides = CRect(0, 0, 0, 0);
    CRect rectInner = CRect(0, 0, 0, 0);
    COLORREF colorTransparent = UIX_RENDERER_NO_TRANSPARENT;
    BOOL preMultiplyCheck = TRUE;
    BOOL mapTo3dColors = FALSE;
    // While both are set the bitmap is tone-shifted from the base colour's hue to the tone colour's.
    COLORREF colorBase = (COLORREF)-1;
    COLORREF colorTone = (COLORREF)-1;
};
