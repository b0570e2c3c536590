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
    // An id or a name: a value that fits in 16 bits is an id.
    CUIXControlRendererParams(LPCTSTR lpszResource, const CRect& rectImage, const CRect& rectCorners,
                              const CRect& rectSides = CRect(0, 0, 0, 0), const CRect& rectInterior = CRect(0, 0, 0, 0))
        : m_rectImage(rectImage), m_rectCorners(rectCorners), m_rectSides(rectSides), m_rectInterior(rectInterior)
    {
        SetResourceID(lpszResource);
    }
    CUIXControlRendererParams(UINT uiResourceID, const CRect& rectImage, const CRect& rectCorners,
                              const CRect& rectSides = CRect(0, 0, 0, 0), const CRect& rectInterior = CRect(0, 0, 0, 0))
        : CUIXControlRendererParams(MAKEINTRESOURCE(uiResourceID), rectImage, rectCorners, rectSides, rectInterior)
    {
    }
    // A bitmap given directly; it stays the caller's.
    CUIXControlRendererParams(HBITMAP hBitmap, COLORREF clrTransparent, const CRect& rectImage,
                              const CRect& rectCorners, const CRect& rectSides = CRect(0, 0, 0, 0),
                              const CRect& rectInterior = CRect(0, 0, 0, 0), BOOL bPreMultiplyCheck = TRUE)
        : m_hBitmap(hBitmap), m_rectImage(rectImage), m_rectCorners(rectCorners), m_rectSides(rectSides),
          m_rectInterior(rectInterior), m_clrTransparent(clrTransparent), m_bPreMultiplyCheck(bPreMultiplyCheck)
    {
    }

    void Reset() { *this = CUIXControlRendererParams(); }
    // A pointer value above 0xFFFF is a name; otherwise its low 16 bits are the id. The other stays.
    void SetResourceID(LPCTSTR lpszResource)
    {
        if (IS_INTRESOURCE(lpszResource))
            m_uiResourceID = LOWORD((UINT_PTR)lpszResource);
        else
            m_strResourceName = lpszResource;
    }
    // The name when there is one, else the id as an integer resource.
    LPCTSTR GetResourceID() const
    {
        return m_strResourceName.IsEmpty() ? MAKEINTRESOURCE(m_uiResourceID) : (LPCTSTR)m_strResourceName;
    }
    void SetBaseColors(COLORREF clrBase, COLORREF clrTone)
    {
        m_clrBase = clrBase;
        m_clrTone = clrTone;
    }
    // Turns the margins and rectangles by 90 degrees the way the bitmap turns.
    void Rotate(BOOL bClockwise);

    UINT m_uiResourceID = 0;
    // When not empty it wins over the id.
    CString m_strResourceName;
    // The renderer copies the images of a bitmap given here; the bitmap stays the caller's.
    HBITMAP m_hBitmap = NULL;
    // The first state image inside the bitmap.
    CRect m_rectImage = CRect(0, 0, 0, 0);
    // Margins: the sizes of the left, top, right and bottom corners, and the thickness of the sides.
    CRect m_rectCorners = CRect(0, 0, 0, 0);
    CRect m_rectSides = CRect(0, 0, 0, 0);
    // The interior piece, relative to the top left of a state image.
    CRect m_rectInterior = CRect(0, 0, 0, 0);
    COLORREF m_clrTransparent = UIX_RENDERER_NO_TRANSPARENT;
    BOOL m_bPreMultiplyCheck = TRUE;
    BOOL m_bMapTo3D = FALSE;
    // While both are set the bitmap is tone-shifted from the base colour's hue to the tone colour's.
    COLORREF m_clrBase = (COLORREF)-1;
    COLORREF m_clrTone = (COLORREF)-1;
    // The module that holds the resource; NULL for the library's resource instance.
    HINSTANCE module = NULL;
};
