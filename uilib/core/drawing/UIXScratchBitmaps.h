// 32-bit DIB sections lent for one drawing step and kept for the next. Each is selected into a memory DC of its
// own. A DIB section freed after its pages were written costs the process an unmapping that every processor it
// ran on must hear of, far more than the few pixels a tint or an anti-aliased line touches: the steps a paint
// repeats (an element's tint, each repaint) borrow the same bitmap again instead.
//   CUIXScratchBitmaps
#pragma once
#include <afxwin.h>

class CUIXScratchBitmaps
{
public:
    struct Lent
    {
        HDC dc = NULL;
        HBITMAP bitmap = NULL;
        HGDIOBJ oldBitmap = NULL;
        DWORD* bits = NULL;
        CSize size;
        int savedState = 0;
    };

    // A bitmap of exactly the size (bottom-up, rows of size.cx pixels), all its pixels transparent black, in a
    // DC whose state is saved; FALSE when none can be made.
    static BOOL Borrow(CSize size, Lent& lent);
    // Restores the DC's state and keeps the bitmap for a later Borrow of its size (or frees it when the thread
    // keeps enough already).
    static void GiveBack(Lent& lent);
};
