// UIXMemDC.h - the double buffer around a control's painting.
// Classes: CUIXMemDC.
//
// Made on the paint DC at the start of a paint handler: the control draws into GetDC(), and the destructor puts
// the picture on the screen in one step. Buffered painting of the visual-styles library is preferred; otherwise
// a compatible memory DC and bitmap (while the class switch allows it). A scale other than 1.0 stretches the
// picture on its way out, and an alpha other than 0 is set on the whole buffer. Without a buffer the control
// draws on the target DC directly and nothing is copied.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

class CUIXBackBuffer;

class CUIXMemDC
{
public:
    // Buffers the window's client rectangle, extended by the window's scroll positions.
    CUIXMemDC(CDC& dc, CWnd* pWnd, BYTE alpha = 0, double dblScale = 1.0);
    // Buffers the given rectangle.
    CUIXMemDC(CDC& dc, const CRect& rect, BYTE alpha = 0, double dblScale = 1.0);
    // Buffers the given rectangle in the window's own back buffer (as above while that one is in use).
    CUIXMemDC(CDC& dc, const CRect& rect, CUIXBackBuffer& buffer);
    ~CUIXMemDC();

    // The DC to draw into: the buffer's when there is one, else the target DC.
    CDC& GetDC() { return IsMemDC() ? memDC : targetDC; }
    BOOL IsMemDC() const { return memDCInUse || bufferedPaintInUse; }
    BOOL IsBufferedPaint() const { return bufferedPaintInUse; }
    // The area being buffered, in the target's coordinates.
    const CRect& GetRect() const { return rect; }

    // Allows the compatible-DC buffer where buffered painting is not used (on by default).
    static BOOL allowCompatibleDC;

private:
    CUIXMemDC(const CUIXMemDC&) = delete;
    CUIXMemDC& operator=(const CUIXMemDC&) = delete;

    void Begin();
    void EndCompatibleDC();

    BOOL memDCInUse;
    CUIXBackBuffer* backBuffer; // the buffer drawn into; NULL when another way is used
    CDC& targetDC;
    BOOL bufferedPaintInUse;
    HPAINTBUFFER paintBuffer;
    CDC memDC;
    CBitmap bitmap;
    CBitmap* oldBitmap;
    CRect rect;
    BYTE alpha;
    double scale;
};
