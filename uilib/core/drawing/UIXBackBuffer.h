// A 32-bit bitmap a window keeps between its paintings, for CUIXMemDC to draw into. A window that repaints large
// areas often (a grid while it scrolls) would otherwise draw into fresh memory each time and pay the first
// touch of every page of it.
//   CUIXBackBuffer
#pragma once
#include <afxwin.h>

class CUIXBackBuffer
{
public:
    CUIXBackBuffer();
    ~CUIXBackBuffer();

    // A DC whose bitmap covers rect (in the target's coordinates: its window origin is rect's top-left), its
    // state saved; NULL while the buffer is in use or when it cannot be made.
    HDC Acquire(const CRect& rect);
    // Restores the DC's state and makes the buffer available again.
    void Release();
    // Gives the bitmap back (it is made again at the next Acquire).
    void Free();

private:
    CUIXBackBuffer(const CUIXBackBuffer&) = delete;
    CUIXBackBuffer& operator=(const CUIXBackBuffer&) = delete;

    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ oldBitmap;
    CSize size;
    int savedState;
    BOOL inUse;
};
