/*
 * Lends out one memory DC with a 32-bit DIB section selected into it and keeps both between loans.
 * Acquire replaces the bitmap only when the rectangle does not fit, then saves the DC state and
 * shifts the window origin; Release undoes those two and must follow a successful Acquire before
 * the next can succeed.
 */
#include "UIXBackBuffer.h"

#include "UIXDrawManager.h"

#include <algorithm>

CUIXBackBuffer::CUIXBackBuffer() : dc(NULL), bitmap(NULL), oldBitmap(NULL), size(0, 0), savedState(0), inUse(FALSE)
{
}

CUIXBackBuffer::~CUIXBackBuffer()
{
    Free();
}

HDC CUIXBackBuffer::Acquire(const CRect& rect)
{
    if (inUse || rect.IsRectEmpty())
        return NULL;
    if (rect.Width() > size.cx || rect.Height() > size.cy) {
        // Each side grows on its own and does not shrink here: a 300 by 50 buffer asked for 200 by
        // 80 becomes 300 by 80.
        const CSize sizeNew(std::max<int>(rect.Width(), size.cx), std::max<int>(rect.Height(), size.cy));
        Free();
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(sizeNew);
        if (hBitmap == NULL)
            return NULL;
        dc = ::CreateCompatibleDC(NULL);
        if (dc == NULL) {
            ::DeleteObject(hBitmap);
            return NULL;
        }
        bitmap = hBitmap;
        oldBitmap = ::SelectObject(dc, bitmap);
        size = sizeNew;
    }
    savedState = ::SaveDC(dc);
    ::SetWindowOrgEx(dc, rect.left, rect.top, NULL);
    inUse = TRUE;
    return dc;
}

void CUIXBackBuffer::Release()
{
    if (!inUse)
        return;
    ::RestoreDC(dc, savedState);
    inUse = FALSE;
}

void CUIXBackBuffer::Free()
{
    if (inUse)
        return;
    if (dc != NULL) {
        ::SelectObject(dc, oldBitmap);
        ::DeleteDC(dc);
    }
    if (bitmap != NULL)
        ::DeleteObject(bitmap);
    dc = NULL;
    bitmap = NULL;
    oldBitmap = NULL;
    size = CSize(0, 0);
}
