#include "UIXPageTransitionManager.h"

#include "UIXDrawManager.h"

#include <afxmt.h>
#include <algorithm>
#include <climits>

CUIXPageTransitionManager::CUIXPageTransitionManager()
    : effect(effectNone), duration(300), position(0), step(0), end(0), firstImage(0), secondImage(0), timer(0),
      owner(NULL), background((COLORREF)-1)
{
}

CUIXPageTransitionManager::~CUIXPageTransitionManager()
{
    StopPageTransition();
}

BOOL CUIXPageTransitionManager::StartPageTransition2(HWND hwndOwner, HWND hwndFrom, HWND hwndTo, BOOL bReverse,
                                                     CSize sizeOffset, CSize sizeMax)
{
    CArray<HWND, HWND> pages;
    pages.Add(bReverse ? hwndTo : hwndFrom);
    pages.Add(bReverse ? hwndFrom : hwndTo);
    return StartPageTransition(hwndOwner, pages, bReverse, sizeOffset, sizeMax);
}

BOOL CUIXPageTransitionManager::StartPageTransition(HWND hwndOwner, const CArray<HWND, HWND>& pages,
                                                    BOOL bReverse, CSize sizeOffset, CSize sizeMax)
{
    StopPageTransition();
    if (hwndOwner == NULL || pages.GetSize() < 2 || duration <= 0 || effect == effectNone)
        return FALSE;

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
        snapshots.AddBitmap(hDib);
    }
    ::DeleteDC(hdcMem);
    ::DeleteObject(hDib);
    return TRUE;
}

BOOL CUIXPageTransitionManager::StartTimer(BOOL bReverse)
{
    firstImage = bReverse ? 1 : 0;
    secondImage = bReverse ? 0 : 1;
    if (effect == effectFade) {
        end = 255;
        step = std::max(1, 2550 / duration);
        position = 0;
    } else if (effect == effectZoom) {
        end = std::min(rectangle.Width(), rectangle.Height());
        step = std::max(1, end * 10 / duration);
        position = 0;
    } else {
        const CSize size = snapshots.GetImageSize();
        end = (IsVertical() ? size.cy : size.cx) * (snapshots.GetCount() - 1);
        const int s = end * 10 / duration;
        if (!bReverse) {
            position = 0;
            step = std::max(1, s);
        } else {
            position = end;
            step = -s < 0 ? -s : -1;
        }
    }
    if (step == 0 || end == 0) {
        StopPageTransition();
        return FALSE;
    }
    timer = ::SetTimer(NULL, 0, tickPeriod, TimerProc);
    {
        CSingleLock lock(&timersLock, TRUE);
        timers.SetAt((UINT)timer, this);
    }
    OnTimerStep();
    return TRUE;
}

void CUIXPageTransitionManager::StopPageTransition()
{
    if (timer != 0) {
        ::KillTimer(NULL, timer);
        CSingleLock lock(&timersLock, TRUE);
        timers.RemoveKey((UINT)timer);
        timer = 0;
    }
    position = step = end = 0;
    rectangle.SetRectEmpty();
    snapshots.Clear();
}

void CALLBACK CUIXPageTransitionManager::TimerProc(HWND /*hwnd*/, UINT /*uMsg*/, UINT_PTR idEvent, DWORD /*dwTime*/)
{
    CUIXPageTransitionManager* pManager = NULL;
    {
        CSingleLock lock(&timersLock, TRUE);
        if (!timers.Lookup((UINT)idEvent, pManager))
            return;
    }
    pManager->OnTimerStep();
}

void CUIXPageTransitionManager::OnTimerStep()
{
    position += step;
    const BOOL bFinished = (step >= 0 && position >= end) || (step < 0 && position <= 0);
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
    const CRect rect = bOffscreen ? CRect(0, 0, rectangle.Width(), rectangle.Height()) : rectangle;
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(rect);
    pDC->SelectClipRgn(&rgnClip);

    const CRect rectSource(CPoint(0, 0), snapshots.GetImageSize());
    if (effect == effectFade) {
        snapshots.DrawInRect(pDC, rect, firstImage, 0, 0, rectSource, (BYTE)(255 - position));
        snapshots.DrawInRect(pDC, rect, secondImage, 0, 0, rectSource, (BYTE)position);
    } else if (effect == effectZoom) {
        snapshots.DrawInRect(pDC, rect, firstImage, 0, 0, rectSource, 255);
        const CSize size(rect.Width() * position / end, rect.Height() * position / end);
        const CPoint center = rect.CenterPoint();
        const CRect rectZoom(CPoint(center.x - size.cx / 2, center.y - size.cy / 2), size);
        snapshots.DrawInRect(pDC, rectZoom, secondImage, 3, 3, rectSource, 255);
    } else {
        const CSize size = snapshots.GetImageSize();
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
