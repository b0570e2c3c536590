/*
 * Animates the change from one page window to another using pictures of the pages. A start stops
 * any running transition, prints the pages into the snapshot list with the owner's redrawing off,
 * and sets a timer. Each tick moves position by step and makes the owner repaint; DrawTransition
 * turns the current position into a frame. StopPageTransition is the common reset for a new start,
 * a failure, the finish and destruction. The timer callback carries no object pointer, so a locked
 * map leads from timer id to manager.
 */
#include "UIXPageTransitionManager.h"

#include "UIXDibScanLines.h"
#include "UIXDrawManager.h"

#include <afxmt.h>
#include <algorithm>
#include <climits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The constant-alpha blend of the system's AlphaBlend on each of the four bytes of a pixel, two bytes at a
// time: (source x alpha + target x (255 - alpha) + 127) / 255, the division by 255 done as
// (x + (x >> 8) + 1) >> 8, which is exact for every x up to 255 x 255 + 127. No lane carries into the next.
inline DWORD BlendConstantAlpha(DWORD dwTarget, DWORD dwSource, DWORD nAlpha)
{
    const DWORD nRest = 255 - nAlpha;
    // For source 200, target 100 and alpha 51 a lane holds 10200 + 20400 + 127 = 30727; adding 120
    // and 1 gives 30848, and the shift leaves 120.
    DWORD rb = (dwSource & 0x00FF00FF) * nAlpha + (dwTarget & 0x00FF00FF) * nRest + 0x007F007F;
    // Alpha and green are shifted down first, so that their products have 16 bits of room like
    // those of red and blue.
    DWORD ag = ((dwSource >> 8) & 0x00FF00FF) * nAlpha + ((dwTarget >> 8) & 0x00FF00FF) * nRest + 0x007F007F;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF) + 0x00010001) >> 8) & 0x00FF00FF;
    // No shift back here: the results already sit in the upper byte of each lane, which is where
    // alpha and green belong.
    ag = (ag + ((ag >> 8) & 0x00FF00FF) + 0x00010001) & 0xFF00FF00;
    return rb | ag;
}

// One row of a fade frame: each target pixel blended with the first snapshot's, then with the second's.
void FadeRow(DWORD* pTarget, const DWORD* pFirst, const DWORD* pSecond, int nWidth, DWORD nFirstAlpha,
             DWORD nSecondAlpha)
{
    // Shared by both loops: at a width of 10 the vector loop handles 8 pixels and the plain loop
    // the last 2.
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, a byte to each 16-bit lane, with the same rounding.
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16(127);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i firstAlpha = _mm_set1_epi16((short)nFirstAlpha);
    const __m128i firstRest = _mm_set1_epi16((short)(255 - nFirstAlpha));
    const __m128i secondAlpha = _mm_set1_epi16((short)nSecondAlpha);
    const __m128i secondRest = _mm_set1_epi16((short)(255 - nSecondAlpha));
    const auto blend = [&](__m128i target, __m128i source, __m128i alpha, __m128i rest) {
        // The sum reaches at most 255 x 255 + 127 = 65152, which fits an unsigned 16-bit lane. The
        // shifts must therefore be logical ones, as an arithmetic shift would take large sums for
        // negative numbers.
        const __m128i sum =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(target, rest)), bias);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), one), 8);
    };
    for (; x + 4 <= nWidth; x += 4) {
        const __m128i target = _mm_loadu_si128((const __m128i*)(pTarget + x));
        const __m128i first = _mm_loadu_si128((const __m128i*)(pFirst + x));
        const __m128i second = _mm_loadu_si128((const __m128i*)(pSecond + x));
        // The order matters: the second snapshot is blended over the result of the first, not over
        // the original target.
        const __m128i low = blend(blend(_mm_unpacklo_epi8(target, zero), _mm_unpacklo_epi8(first, zero), firstAlpha,
                                        firstRest),
                                  _mm_unpacklo_epi8(second, zero), secondAlpha, secondRest);
        const __m128i high = blend(blend(_mm_unpackhi_epi8(target, zero), _mm_unpackhi_epi8(first, zero),
                                         firstAlpha, firstRest),
                                   _mm_unpackhi_epi8(second, zero), secondAlpha, secondRest);
        // The lanes are at most 255 by now, so the saturating pack changes no value.
        _mm_storeu_si128((__m128i*)(pTarget + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < nWidth; x++)
        pTarget[x] = BlendConstantAlpha(BlendConstantAlpha(pTarget[x], pFirst[x], nFirstAlpha), pSecond[x],
                                        nSecondAlpha);
}

// A view of the bitmap's rows when it is a 32-bit DIB section of plain 8-bit channels.
BOOL AttachDib32(HBITMAP hBitmap, CUIXDibScanLines& lines)
{
    DIBSECTION ds = {};
    // GetObject fills a whole DIBSECTION only for a DIB section; for an ordinary bitmap it returns
    // the smaller BITMAP size, and the test fails.
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL ||
        ds.dsBm.bmBitsPixel != 32)
        return FALSE;
    // BI_BITFIELDS is accepted only with the masks that equal the BI_RGB layout, because the blend
    // relies on the byte positions.
    const BOOL bPlainMasks = ds.dsBmih.biCompression == BI_BITFIELDS && ds.dsBitfields[0] == 0xFF0000 &&
                             ds.dsBitfields[1] == 0xFF00 && ds.dsBitfields[2] == 0xFF;
    if (ds.dsBmih.biCompression != BI_RGB && !bPlainMasks)
        return FALSE;
    return lines.Attach(hBitmap, CPoint(0, 0)) && lines.bytesPerPixel == 4;
}

} // namespace

CUIXPageTransitionManager::CUIXPageTransitionManager()
    : effect(effectNone), duration(300), position(0), step(0), end(0), firstImage(0), secondImage(0), timer(0),
      owner(NULL), background((COLORREF)-1)
{
}

CUIXPageTransitionManager::~CUIXPageTransitionManager()
{
    // Takes the manager out of the timer map; a later tick would otherwise call into a destroyed
    // object.
    StopPageTransition();
}

BOOL CUIXPageTransitionManager::StartPageTransition2(HWND hwndOwner, HWND hwndFrom, HWND hwndTo, BOOL bReverse,
                                                     CSize sizeOffset, CSize sizeMax)
{
    CArray<HWND, HWND> pages;
    // The list is in sliding order, not in order of time. In reverse the new page comes first and
    // the old one second, and the animation runs from the end of the list back to its start.
    pages.Add(bReverse ? hwndTo : hwndFrom);
    pages.Add(bReverse ? hwndFrom : hwndTo);
    return StartPageTransition(hwndOwner, pages, bReverse, sizeOffset, sizeMax);
}

BOOL CUIXPageTransitionManager::StartPageTransition(HWND hwndOwner, const CArray<HWND, HWND>& pages,
                                                    BOOL bReverse, CSize sizeOffset, CSize sizeMax)
{
    StopPageTransition();
    // StartTimer divides by duration, so zero and negative values must be turned away here.
    if (hwndOwner == NULL || pages.GetSize() < 2 || duration <= 0 || effect == effectNone)
        return FALSE;

    // The rectangle holds screen coordinates until it is mapped to the owner below. A zero in
    // sizeMax keeps the page's own extent in that direction.
    owner = hwndOwner;
    ::GetWindowRect(pages[0], &rectangle);
    if (sizeMax.cx != 0)
        rectangle.right = rectangle.left + sizeMax.cx;
    if (sizeMax.cy != 0)
        rectangle.bottom = rectangle.top + sizeMax.cy;
    // In a mirrored owner the navigation strip lies on the other side and the page rectangle already excludes it.
    const BOOL bRTL = (::GetWindowLong(owner, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    const CSize sizeSnapshot(rectangle.Width() - (bRTL ? 0 : sizeOffset.cx), rectangle.Height() - sizeOffset.cy);
    ::MapWindowPoints(NULL, owner, (LPPOINT)&rectangle, 2);
    // If mirroring left the sides exchanged, DrawTransition would take the rectangle for an empty
    // one and draw nothing.
    rectangle.NormalizeRect();
    if (sizeSnapshot.cx <= 0 || sizeSnapshot.cy <= 0) {
        StopPageTransition();
        return FALSE;
    }
    snapshots.SetImageSize(sizeSnapshot);

    ::SendMessage(owner, WM_SETREDRAW, FALSE, 0);
    const BOOL bTaken = TakeSnapshots(pages, sizeSnapshot);
    // Redrawing comes back on every path: a sheet left without it would never paint again.
    ::SendMessage(owner, WM_SETREDRAW, TRUE, 0);
    if (!bTaken) {
        StopPageTransition();
        return FALSE;
    }
    ::ShowWindow(pages[0], SW_HIDE);
    return StartTimer(bReverse);
}

BOOL CUIXPageTransitionManager::TakeSnapshots(const CArray<HWND, HWND>& pages, CSize sizeSnapshot)
{
    // GDI sizes a bitmap's bits in 32 bits: a snapshot of 2 GB or more cannot be made.
    if ((LONGLONG)sizeSnapshot.cx * sizeSnapshot.cy * 4 > INT_MAX)
        return FALSE;
    // One bitmap serves all pages in turn and is deleted after the loop.
    HBITMAP hDib = CUIXDrawManager::CreateDibSection32(sizeSnapshot);
    if (hDib == NULL)
        return FALSE;
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcMem = ::CreateCompatibleDC(hdcScreen);
    ::ReleaseDC(NULL, hdcScreen);
    if (hdcMem == NULL) {
        ::DeleteObject(hDib);
        return FALSE;
    }
    const INT_PTR nPages = pages.GetSize();
    for (INT_PTR i = 0; i < nPages; i++) {
        // Unless all pages slide, only the first and last are taken: four pages then give two
        // snapshots, with indices 0 and 1.
        if (!IsSlideAll() && i != 0 && i != nPages - 1)
            continue;
        HGDIOBJ hOld = ::SelectObject(hdcMem, hDib);
        if (background != (COLORREF)-1) {
            HBRUSH hBrush = ::CreateSolidBrush(background);
            RECT rect = {0, 0, sizeSnapshot.cx, sizeSnapshot.cy};
            ::FillRect(hdcMem, &rect, hBrush);
            ::DeleteObject(hBrush);
        }
        ::SendMessage(pages[i], WM_PRINT, (WPARAM)hdcMem,
                      PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        ::SelectObject(hdcMem, hOld);
        // The bitmap has been selected out of the DC by now, since GDI does not let a bitmap be
        // used freely while a DC holds it.
        snapshots.AddBitmap(hDib);
    }
    ::DeleteDC(hdcMem);
    ::DeleteObject(hDib);
    return TRUE;
}

BOOL CUIXPageTransitionManager::StartTimer(BOOL bReverse)
{
    // In reverse the page being left is image 1 and the one being shown is image 0, matching the
    // order of the page list.
    firstImage = bReverse ? 1 : 0;
    secondImage = bReverse ? 0 : 1;
    if (effect == effectFade) {
        end = 255;
        // With a duration of 300 the step is 8, and 255 is passed after 32 steps. The lower bound
        // of 1 keeps long durations moving: 3000 would otherwise give 0.
        step = std::max(1, 2550 / duration);
        position = 0;
    } else if (effect == effectZoom) {
        // Zoom counts along the shorter side: a 400 x 300 rectangle has an end of 300 and, at a
        // duration of 300, a step of 10.
        end = std::min(rectangle.Width(), rectangle.Height());
        step = std::max(1, end * 10 / duration);
        position = 0;
    } else {
        const CSize size = snapshots.GetImageSize();
        // The way is one snapshot extent for each image after the first. Three images 400 wide
        // give 800, and a duration of 300 gives a step of 26.
        end = (IsVertical() ? size.cy : size.cx) * (snapshots.GetCount() - 1);
        const int s = end * 10 / duration;
        if (!bReverse) {
            position = 0;
            step = std::max(1, s);
        } else {
            // Reverse starts at the far end with a negative step, at least -1 so that it does not
            // stand still, and is finished at 0.
            position = end;
            step = -s < 0 ? -s : -1;
        }
    }
    // A list with a single image has no way to slide, so end is 0.
    if (step == 0 || end == 0) {
        StopPageTransition();
        return FALSE;
    }
    // Without a window the system chooses the timer id itself and delivers the ticks to TimerProc
    // through this thread's message loop.
    timer = ::SetTimer(NULL, 0, tickPeriod, TimerProc);
    {
        CSingleLock lock(&timersLock, TRUE);
        timers.SetAt((UINT)timer, this);
    }
    // The first step is taken at once, after the lock is released, because it may already finish
    // the transition and reach StopPageTransition, which locks again. A fade with a duration of 10
    // has a step of 255 and ends right here, still returning TRUE.
    OnTimerStep();
    return TRUE;
}

void CUIXPageTransitionManager::StopPageTransition()
{
    // With no timer running this part is skipped, so the method can be called repeatedly and from
    // a start that failed early.
    if (timer != 0) {
        ::KillTimer(NULL, timer);
        CSingleLock lock(&timersLock, TRUE);
        timers.RemoveKey((UINT)timer);
        timer = 0;
    }
    position = step = end = 0;
    // The empty rectangle is what tells DrawTransition that no transition is running.
    rectangle.SetRectEmpty();
    snapshots.Clear();
}

void CALLBACK CUIXPageTransitionManager::TimerProc(HWND /*hwnd*/, UINT /*uMsg*/, UINT_PTR idEvent, DWORD /*dwTime*/)
{
    CUIXPageTransitionManager* pManager = NULL;
    {
        CSingleLock lock(&timersLock, TRUE);
        // A tick already under way when the timer was killed finds no entry and is dropped.
        if (!timers.Lookup((UINT)idEvent, pManager))
            return;
    }
    pManager->OnTimerStep();
}

void CUIXPageTransitionManager::OnTimerStep()
{
    position += step;
    const BOOL bFinished = (step >= 0 && position >= end) || (step < 0 && position <= 0);
    // Copied first, because stopping empties the rectangle and the finish handler may change the
    // object or close the owner. After the handler only these copies are used, and the window is
    // tested before the redraw.
    const CRect rectRedraw = rectangle;
    const HWND hwndOwner = owner;
    if (bFinished) {
        StopPageTransition();
        OnPageTransitionFinished();
    }
    if (hwndOwner != NULL && ::IsWindow(hwndOwner))
        ::RedrawWindow(hwndOwner, rectRedraw, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXPageTransitionManager::DrawTransition(CDC* pDC, BOOL bOffscreen)
{
    if (rectangle.IsRectEmpty())
        return;
    // An offscreen target is taken to begin at the rectangle's corner, so the frame is drawn from
    // (0, 0) there.
    const CRect rect = bOffscreen ? CRect(0, 0, rectangle.Width(), rectangle.Height()) : rectangle;
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(rect);
    pDC->SelectClipRgn(&rgnClip);

    const CRect rectSource(CPoint(0, 0), snapshots.GetImageSize());
    if (effect == effectFade) {
        // Writes the pixels directly where the target allows it; otherwise the list blends the two
        // images one after the other. At position 51 the first gets an alpha of 204 and the second
        // 51.
        if (!DrawFadeInPlace(pDC, rect)) {
            snapshots.DrawInRect(pDC, rect, firstImage, 0, 0, rectSource, (BYTE)(255 - position));
            snapshots.DrawInRect(pDC, rect, secondImage, 0, 0, rectSource, (BYTE)position);
        }
    } else if (effect == effectZoom) {
        snapshots.DrawInRect(pDC, rect, firstImage, 0, 0, rectSource, 255);
        // Both sides grow in proportion: at position 150 of 300, a 400 x 300 rectangle shows the
        // new page at 200 x 150, with its corner at (100, 75).
        const CSize size(rect.Width() * position / end, rect.Height() * position / end);
        const CPoint center = rect.CenterPoint();
        const CRect rectZoom(CPoint(center.x - size.cx / 2, center.y - size.cy / 2), size);
        snapshots.DrawInRect(pDC, rectZoom, secondImage, 3, 3, rectSource, 255);
    } else {
        const CSize size = snapshots.GetImageSize();
        // The images form a strip that position moves along. With a width of 400 and position 100,
        // image 0 starts at -100 and image 1 at 300 from the rectangle's left edge; images wholly
        // outside are skipped.
        for (int i = 0; i < snapshots.GetCount(); i++) {
            CRect rectImage = rect;
            if (IsVertical())
                rectImage.OffsetRect(0, size.cy * i - position);
            else
                rectImage.OffsetRect(size.cx * i - position, 0);
            CRect rectMeet;
            if (rectMeet.IntersectRect(rectImage, rect))
                snapshots.DrawInRect(pDC, rectImage, i, 0, 0, rectSource, 255);
        }
    }
    pDC->SelectClipRgn(NULL);
}

BOOL CUIXPageTransitionManager::DrawFadeInPlace(CDC* pDC, const CRect& rect)
{
    // Logical coordinates must be the bitmap's pixels.
    const HDC hdc = pDC->GetSafeHdc();
    POINT ptOrigin = {0, 0};
    // FALSE means nothing was drawn and the caller must use the list. A scaled, transformed,
    // mirrored or shifted context is refused, as its coordinates would not be the bitmap's rows
    // and columns.
    if (hdc == NULL || position < 0 || position > 255 || ::GetMapMode(hdc) != MM_TEXT ||
        ::GetGraphicsMode(hdc) != GM_COMPATIBLE || ::GetLayout(hdc) != 0 || !::LPtoDP(hdc, &ptOrigin, 1) ||
        ptOrigin.x != 0 || ptOrigin.y != 0)
        return FALSE;
    const CSize size = snapshots.GetImageSize();
    CUIXDibScanLines target, source;
    if (size.cx <= 0 || size.cy <= 0 || firstImage < 0 || secondImage < 0 ||
        std::max(firstImage, secondImage) >= snapshots.GetCount() ||
        !AttachDib32((HBITMAP)::GetCurrentObject(hdc, OBJ_BITMAP), target) ||
        !AttachDib32(snapshots.GetImageWell(), source) ||
        source.rowBytes < snapshots.GetCount() * size.cx * 4 || source.height < size.cy)
        return FALSE;
    CRect rectClip;
    const int nClip = ::GetClipBox(hdc, rectClip);
    // With nothing visible the frame counts as drawn. A clip region of several rectangles is
    // refused, because its box would cover pixels that must stay untouched.
    if (nClip == NULLREGION)
        return TRUE;
    if (nClip != SIMPLEREGION)
        return FALSE;
    // The snapshots sit one to one at the rectangle's top left corner, cut by the rectangle, as when each is
    // blended there; then by the clipping and by the target bitmap.
    CRect rectDevice(rect.TopLeft(), size);
    rectDevice.IntersectRect(rectDevice, rect);
    rectDevice.IntersectRect(rectDevice, rectClip);
    if (!rectDevice.IntersectRect(rectDevice, CRect(0, 0, target.rowBytes / 4, target.GetHeight())))
        return TRUE;
    // What was cut off at the left and top is skipped in the source as well: with the rectangle at
    // 10 and the clip starting at 60, reading begins at column 50.
    const int xSource = rectDevice.left - rect.left;
    const int ySource = rectDevice.top - rect.top;
    const DWORD nFirstAlpha = 255 - (DWORD)position;
    const DWORD nSecondAlpha = (DWORD)position;
    const int nWidth = rectDevice.Width();
    ::GdiFlush();
    // GDI batches its drawing, so it has been flushed before the bits are touched directly;
    // otherwise pending output could land on top of the blended rows.
    for (int y = 0; y < rectDevice.Height(); y++) {
        DWORD* pTarget = (DWORD*)target.Row(rectDevice.top + y) + rectDevice.left;
        const DWORD* pSourceRow = (const DWORD*)source.Row(ySource + y) + xSource;
        // Image k begins k x size.cx pixels into the source row, so both snapshots are read from
        // the same row.
        FadeRow(pTarget, pSourceRow + firstImage * size.cx, pSourceRow + secondImage * size.cx, nWidth, nFirstAlpha,
                nSecondAlpha);
    }
    return TRUE;
}
