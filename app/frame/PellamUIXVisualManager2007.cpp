/*
 * Paints bar backgrounds in one flat colour over the base manager's drawing, adds a bitmap to the
 * one toolbar held in g_frameBars, and draws the header's sort mark row by row. The bitmap is
 * loaded at the first paint that needs it and kept in m_banner for later ones.
 */
#include "PellamUIXVisualManager2007.h"

#include "ProcessState.h"
#include "resource.h"

#include <afxtoolbar.h>

IMPLEMENT_DYNCREATE(CPellamUIXVisualManager2007, CMFCVisualManagerOffice2007)

void CPellamUIXVisualManager2007::OnFillBarBackground(CDC* pDC, CBasePane* pBar, CRect rectClient, CRect rectClip,
                                                      BOOL bNCArea)
{
    CMFCVisualManagerOffice2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    pDC->FillSolidRect(rectClient, kBarColor);
    pDC->FillSolidRect(rectClip, kBarColor);
    if (pBar == NULL || pBar != static_cast<CBasePane*>(g_frameBars.pToolBar))
        return;
    CRect rectBar;
    pBar->GetClientRect(rectBar);
    if (rectBar.right <= kNarrowToolBar) {
        pDC->FillSolidRect(rectBar, kBarColor);
        return;
    }
    DrawBanner(pDC, rectBar);
}

void CPellamUIXVisualManager2007::OnDrawHeaderCtrlSortArrow(CMFCHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bIsUp)
{
    // Rows of pixels, one shorter on each side per row: 9 pixels wide and 5 high, pointing up for ascending.
    const int nRows = 5;
    const COLORREF clrMark = ::GetSysColor(COLOR_BTNTEXT);
    const CPoint center = rect.CenterPoint();
    const int yTop = center.y - nRows / 2;
    for (int i = 0; i < nRows; i++) {
        // Ascending, nHalf runs 0 to 4 and the rows are 1, 3, 5, 7 and 9 pixels wide; descending
        // runs the other way.
        const int nHalf = bIsUp ? i : nRows - 1 - i;
        pDC->FillSolidRect(center.x - nHalf, yTop + i, 2 * nHalf + 1, 1, clrMark);
    }
}

void CPellamUIXVisualManager2007::DrawBanner(CDC* pDC, const CRect& rectBar)
{
    // A failed load leaves the handle NULL, so the next paint tries again.
    if (m_banner.GetSafeHandle() == NULL && !m_banner.LoadBitmap(IDB_TOOLBAR_BANNER))
        return;
    BITMAP bm = {};
    m_banner.GetBitmap(&bm);
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memDC.SelectObject(&m_banner);
    // The banner's bottom-right corner on the bar's.
    pDC->BitBlt(rectBar.right - bm.bmWidth, rectBar.bottom - bm.bmHeight, bm.bmWidth, bm.bmHeight, &memDC, 0, 0,
                SRCCOPY);
    // m_banner outlives memDC and can be selected into only one DC at a time, so it is released
    // here.
    memDC.SelectObject(pOld);
    // Only the banner's rightmost pixels stay.
    const int nCovered = rectBar.right - kBannerShownWidth;
    // With left at 0, a bar 1200 wide is filled from 0 to 700; one 450 wide gives -50 and nothing
    // is covered.
    if (nCovered > rectBar.left)
        pDC->FillSolidRect(CRect(rectBar.left, rectBar.top, nCovered, rectBar.bottom), kBarColor);
}
