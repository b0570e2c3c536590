/*
 * Lends 32-bit off-screen bitmaps, each selected into its own DC, and keeps returned ones for
 * reuse. Borrow hands out a kept bitmap of exactly the requested size, cleared to zero, or makes a
 * new one. GiveBack undoes the borrower's changes to the DC and stores the bitmap, dropping the
 * oldest ones to stay within the limits. Each thread has its own store, so no locking is needed.
 */
#include "UIXScratchBitmaps.h"

#include "UIXDrawManager.h"

#include <cstring>
#include <vector>

namespace {

// What a thread keeps: a few bitmaps of the sizes it drew last, none large.
const size_t kKeptBitmaps = 16;
const LONGLONG kKeptPixels = 512 * 1024;
// A bitmap of 512 by 512 is exactly at this limit and is still kept.
const LONGLONG kLargestKept = 256 * 1024;

struct Kept
{
    std::vector<CUIXScratchBitmaps::Lent> bitmaps; // the most recently given back last
    LONGLONG pixels = 0;

    ~Kept()
    {
        for (CUIXScratchBitmaps::Lent& lent : bitmaps)
            Delete(lent);
    }
    // A bitmap cannot be deleted while it is selected into a DC, so the old one is selected back
    // first.
    static void Delete(CUIXScratchBitmaps::Lent& lent)
    {
        ::SelectObject(lent.dc, lent.oldBitmap);
        ::DeleteDC(lent.dc);
        ::DeleteObject(lent.bitmap);
        lent = CUIXScratchBitmaps::Lent();
    }
};

Kept& ThreadKept()
{
    static thread_local Kept kept;
    return kept;
}

LONGLONG Area(CSize size)
{
    // Widened before multiplying: 70000 by 70000 would overflow 32 bits.
    return (LONGLONG)size.cx * size.cy;
}

} // namespace

BOOL CUIXScratchBitmaps::Borrow(CSize size, Lent& lent)
{
    lent = Lent();
    if (size.cx <= 0 || size.cy <= 0)
        return FALSE;
    Kept& kept = ThreadKept();
    for (size_t i = kept.bitmaps.size(); i-- > 0;) {
        if (kept.bitmaps[i].size != size)
            continue;
        lent = kept.bitmaps[i];
        kept.bitmaps.erase(kept.bitmaps.begin() + (ptrdiff_t)i);
        kept.pixels -= Area(size);
        ::GdiFlush();
        memset(lent.bits, 0, (size_t)Area(size) * sizeof(DWORD));
        // GiveBack restores this state, so that one borrower's clip region or selected objects do
        // not reach the next.
        lent.savedState = ::SaveDC(lent.dc);
        return TRUE;
    }
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size, &pBits);
    if (hBitmap == NULL || pBits == NULL) {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        return FALSE;
    }
    HDC hDC = ::CreateCompatibleDC(NULL);
    if (hDC == NULL) {
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    lent.dc = hDC;
    lent.bitmap = hBitmap;
    lent.oldBitmap = ::SelectObject(hDC, hBitmap);
    lent.bits = (DWORD*)pBits;
    lent.size = size;
    lent.savedState = ::SaveDC(hDC);
    return TRUE;
}

void CUIXScratchBitmaps::GiveBack(Lent& lent)
{
    if (lent.dc == NULL)
        return;
    ::RestoreDC(lent.dc, lent.savedState);
    lent.savedState = 0;
    Kept& kept = ThreadKept();
    const LONGLONG area = Area(lent.size);
    if (area > kLargestKept) {
        Kept::Delete(lent);
        return;
    }
    // The area is at most half of kKeptPixels here, so an emptied list has room for it.
    while (!kept.bitmaps.empty() && (kept.bitmaps.size() >= kKeptBitmaps || kept.pixels + area > kKeptPixels)) {
        kept.pixels -= Area(kept.bitmaps.front().size);
        Kept::Delete(kept.bitmaps.front());
        kept.bitmaps.erase(kept.bitmaps.begin());
    }
    kept.bitmaps.push_back(lent);
    kept.pixels += area;
    // Emptied so that a second GiveBack does nothing.
    lent = Lent();
}
