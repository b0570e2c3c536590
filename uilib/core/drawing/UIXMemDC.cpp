// UIXMemDC.cpp - buffered painting, or a compatible bitmap copied (and maybe stretched) to the target.
#include "UIXMemDC.h"

#include "UIXBackBuffer.h"
#include "UIXGlobalData.h"

BOOL CUIXMemDC::allowCompatibleDC = TRUE;

CUIXMemDC::CUIXMemDC(CDC& dc, CWnd* pWnd, BYTE alpha, double dblScale)
    : memDCInUse(FALSE), backBuffer(NULL), targetDC(dc), bufferedPaintInUse(FALSE), paintBuffer(NULL),
      oldBitmap(NULL), alpha(alpha), scale(dblScale)
{
    ASSERT_VALID(pWnd);
    pWnd->GetClientRect(rect);
    rect.right += pWnd->GetScrollPos(SB_HORZ);
    rect.bottom += pWnd->GetScrollPos(SB_VERT);
    Begin();
}

CUIXMemDC::CUIXMemDC(CDC& dc, const CRect& rect, BYTE alpha, double dblScale)
    : memDCInUse(FALSE), backBuffer(NULL), targetDC(dc), bufferedPaintInUse(FALSE), paintBuffer(NULL),
      oldBitmap(NULL), rect(rect), alpha(alpha), scale(dblScale)
{
    Begin();
}

CUIXMemDC::CUIXMemDC(CDC& dc, const CRect& rect, CUIXBackBuffer& buffer)
    : memDCInUse(FALSE), backBuffer(NULL), targetDC(dc), bufferedPaintInUse(FALSE), paintBuffer(NULL),
      oldBitmap(NULL), rect(rect), alpha(0), scale(1.0)
{
    // The back buffer lends its DC, so memDC is only attached to it and this object makes no
    // bitmap of its own. When the loan fails, Begin looks for another way to buffer.
    HDC hBufferDC = buffer.Acquire(rect);
    if (hBufferDC == NULL) {
        Begin();
        return;
    }
    backBuffer = &buffer;
    memDCInUse = TRUE;
    memDC.Attach(hBufferDC);
}

void CUIXMemDC::Begin()
{
    if (scale <= 0.0)
        scale = 1.0;

    // Buffered painting copies its buffer out at its own size, so a scaled picture has to take the
    // bitmap path. Both functions are required, since a painting that was begun must also be
    // ended.
    if (scale == 1.0 && g_uixGlobalData.pfnBeginBufferedPaint != NULL && g_uixGlobalData.pfnEndBufferedPaint != NULL) {
        HDC hBufferDC = NULL;
        paintBuffer = g_uixGlobalData.pfnBeginBufferedPaint(targetDC.GetSafeHdc(), rect, BPBF_TOPDOWNDIB, NULL,
                                                           &hBufferDC);
        if (paintBuffer != NULL && hBufferDC != NULL) {
            bufferedPaintInUse = TRUE;
            memDC.Attach(hBufferDC);
            return;
        }
        paintBuffer = NULL;
    }

    // Returning with neither flag set is the unbuffered case: GetDC then yields the target DC.
    if (!allowCompatibleDC || rect.IsRectEmpty())
        return;
    if (!memDC.CreateCompatibleDC(&targetDC))
        return;
    if (!bitmap.CreateCompatibleBitmap(&targetDC, rect.Width(), rect.Height())) {
        memDC.DeleteDC();
        return;
    }
    memDCInUse = TRUE;
    oldBitmap = memDC.SelectObject(&bitmap);
    // The control draws in the target's coordinates; the bitmap starts at the rectangle's top-left.
    memDC.SetWindowOrg(rect.TopLeft());
}

CUIXMemDC::~CUIXMemDC()
{
    // The paint buffer owns its DC, so memDC lets go of it before the CDC destructor could delete
    // it. The alpha has to be set before the end call, which copies the buffer to the target.
    if (bufferedPaintInUse) {
        memDC.Detach();
        if (alpha != 0 && g_uixGlobalData.pfnBufferedPaintSetAlpha != NULL)
            g_uixGlobalData.pfnBufferedPaintSetAlpha(paintBuffer, NULL, alpha);
        g_uixGlobalData.pfnEndBufferedPaint(paintBuffer, TRUE);
        return;
    }
    if (memDCInUse)
        EndCompatibleDC();
}

void CUIXMemDC::EndCompatibleDC()
{
    CRect rectClip;
    int nClip = targetDC.GetClipBox(rectClip);
    if (nClip != NULLREGION) {
        // Only what was buffered: a back buffer kept from a larger painting holds that painting's pixels beside it.
        CRect rectCopy = rect;
        // For a simple region the clip box is the region itself, so the copy can shrink to it; for
        // a complex one GDI does the exact clipping.
        if (nClip == SIMPLEREGION)
            rectCopy.IntersectRect(rectClip, rect);
        if (scale == 1.0) {
            targetDC.BitBlt(rectCopy.left, rectCopy.top, rectCopy.Width(), rectCopy.Height(), &memDC, rectCopy.left,
                            rectCopy.top, SRCCOPY);
        } else {
            // Rounds to the nearest pixel: a width of 201 at a scale of 0.5 becomes 101.
            int cx = (int)(rect.Width() * scale + 0.5);
            int cy = (int)(rect.Height() * scale + 0.5);
            targetDC.SetStretchBltMode(HALFTONE);
            // A shrunken picture leaves a strip to its right and one below it; both are filled so
            // that no old pixels show there.
            if (scale < 1.0) {
                CBrush* pBrush = &g_uixGlobalData.brushWindow;
                targetDC.FillRect(CRect(rect.left + cx, rect.top, rect.right, rect.bottom), pBrush);
                targetDC.FillRect(CRect(rect.left, rect.top + cy, rect.left + cx, rect.bottom), pBrush);
            }
            targetDC.StretchBlt(rect.left, rect.top, cx, cy, &memDC, rect.left, rect.top, rect.Width(),
                                rect.Height(), SRCCOPY);
        }
    }
    if (backBuffer != NULL) {
        // Detached so that the CDC destructor does not delete a DC that belongs to the back
        // buffer.
        memDC.Detach();
        backBuffer->Release();
        return;
    }
    // bitmap is declared after memDC and so is destroyed first; it must not still be selected by
    // then.
    memDC.SelectObject(oldBitmap);
}
