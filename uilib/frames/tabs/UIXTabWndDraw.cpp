// The tab control's painting: the frame around the window area, the strip background, the tabs (inactive ones
// last to first, the active one last), the splitter, the style-8 edge and the resize bar. Every shape and
// colour comes from the visual manager; the window area is never painted over.
#include "UIXTabWnd.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// The colours GetTabFrameColors answers, in its order.
enum { clrShadow, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight, clrCount };

// The four border strips of width nBorder inside rect, and the gap between the window area and the strip. A strip
// reaches the window area when that lies further in: the layout keeps a pixel free beside a resize bar (the right
// strip is one pixel wider for the bar on the right; below, the area ends a pixel above the bar's band).
void FillBorderStrips(CDC* pDC, const CRect& rect, int nBorder, int nRightExtra, const CRect& rectWnd, int nLocation)
{
    const int nRight = std::max(nBorder + nRightExtra, (int)(rect.right - rectWnd.right));
    const int nBottom = std::max(nBorder, (int)(rect.bottom - rectWnd.bottom));
    pDC->PatBlt(rect.left, rect.top, nBorder, rect.Height(), PATCOPY);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), nBorder, PATCOPY);
    pDC->PatBlt(rect.right - nRight, rect.top, nRight, rect.Height(), PATCOPY);
    pDC->PatBlt(rect.left, rect.bottom - nBottom, rect.Width(), nBottom, PATCOPY);
    if (nLocation == CUIXBaseTabWnd::locationBottom)
        pDC->PatBlt(rect.left, rectWnd.bottom, rect.Width(), rect.bottom - rectWnd.bottom, PATCOPY);
    else
        pDC->PatBlt(rect.left, rect.top, rect.Width(), rectWnd.top - rect.top, PATCOPY);
}

} // namespace

void CUIXTabWnd::DrawFrame(CDC* pDC, const CRect& rectClient, BOOL bFilled, CBrush* pbrFace, CBrush* pbrBlack,
                           const COLORREF* colors, CPen& penBlack, CPen& penShadow, CPen& penHighlight)
{
    const int nBorder = GetTabBorderSize();
    CRect rect = rectClient;
    if (nBorder == 0) {
        if (location == locationBottom)
            rect.bottom = tabsRect.top + 1;
        else
            rect.top = tabsRect.bottom - 1;
        pDC->FrameRect(rect, style1or2 ? pbrBlack : pbrFace);
        return;
    }
    const int y = location == locationBottom ? tabsRect.top : tabsRect.bottom;
    if (!style1or2) {
        if (location == locationBottom)
            rect.bottom = tabsRect.top;
        else
            rect.top = tabsRect.bottom;
    }
    auto separator = [&](const CRect& r) {
        if (!style1or2)
            return;
        CPen* pOld = pDC->SelectObject(&penBlack);
        pDC->MoveTo(r.left + nBorder, y);
        pDC->LineTo(r.right - nBorder, y);
        pDC->SelectObject(pOld);
    };
    if (!flatFrame) {
        if (!drawFrame)
            return;
        pDC->Draw3dRect(rect, colors[clrHighlight], colors[clrDarkShadow]);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, colors[clrLight], colors[clrShadow]);
        rect.DeflateRect(1, 1);
        if (bFilled || rect.IsRectEmpty())
            return;
        FillBorderStrips(pDC, rect, nBorder, 0, wndArea, location);
        separator(rect);
        if (nBorder > 2)
            rect.DeflateRect(nBorder - 2, nBorder - 2);
        if (!rect.IsRectEmpty())
            pDC->Draw3dRect(rect, colors[clrDarkShadow], colors[clrHighlight]);
        return;
    }
    CRect rectFrame(rectClient.left, rect.top, rectClient.right, rect.bottom);
    if (style1or2) {
        if (location == locationBottom)
            rectFrame.bottom = tabsRect.top + 1;
        else
            rectFrame.top = tabsRect.bottom - 1;
    }
    rect.DeflateRect(1, 1);
    if (drawFrame && !bFilled && !rect.IsRectEmpty())
        FillBorderStrips(pDC, rect, nBorder, 1, wndArea, location);
    separator(rect);
    if (GetTabsHeight() == 0)
        pDC->Draw3dRect(rectFrame, colors[clrFace], colors[clrFace]);
    else
        CUIXVisualManager::GetInstance()->OnDrawTabFrame(pDC, this, rectFrame,
                                                         drawFrame ? colors[clrShadow] : colors[clrFace],
                                                         location == locationBottom ? &penBlack : &penHighlight);
    (void)penShadow;
}

void CUIXTabWnd::DrawTabs(CDC* pDC, CPen& penBlack)
{
    if (tabsRect.Width() <= 5 || tabsRect.Height() <= 5)
        return;
    CRect rectClip = tabsRect;
    rectClip.InflateRect(1, GetTabBorderSize());
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(rectClip);

    for (int iPos = tabCount - 1; iPos >= 0; iPos--) {
        int i = 0;
        CUIXTabInfo* pTab = TabInOrder(iPos, i);
        if (!pTab->visible)
            continue;
        drawnTab = i;
        // A tab scrolled out of the clip region would draw nothing.
        if (i == activeTab || !CRect().IntersectRect(pTab->rect, rectClip))
            continue;
        pDC->SelectClipRgn(&rgnClip);
        if (style1or2) {
            pDC->SelectObject(&penBlack);
            DrawTabOfStyle1or2(pDC, pTab, FALSE);
        } else {
            DrawTab(pDC, pTab, FALSE);
        }
    }

    if (CUIXTabInfo* pActive = TabAt(activeTab)) {
        pDC->SetTextColor(g_uixGlobalData.colorWindowText);
        drawnTab = activeTab;
        pDC->SelectClipRgn(&rgnClip);
        if (!style1or2) {
            if (boldActiveTab && font == NULL && !largeFontHeight && (!IsInMDIClientArea() || IsMDITab()))
                pDC->SelectObject(&g_uixGlobalData.fontBold);
            DrawTab(pDC, pActive, TRUE);
        } else {
            if (activeTabBrush.GetSafeHandle() == NULL)
                activeTabBrush.CreateSolidBrush(GetActiveTabColor());
            pDC->SelectObject(&activeTabBrush);
            if (font == NULL)
                pDC->SelectObject(&labelFontBold);
            pDC->SetTextColor(GetActiveTabTextColor());
            CPen* pOldPen = pDC->SelectObject(&penBlack);
            DrawTabOfStyle1or2(pDC, pActive, TRUE);
            const CRect& r = pActive->rect;
            if (tabsRect.left + 1 < r.right) {
                CPen penActive(PS_SOLID, 1, GetActiveTabColor());
                pDC->SelectObject(&penActive);
                const int y = location == locationBottom ? r.top : r.bottom;
                pDC->MoveTo(std::max(r.left, tabsRect.left) + 1, y);
                pDC->LineTo(r.right, y);
                pDC->SelectObject(pOldPen);
            }
        }
    }
    pDC->SelectClipRgn(NULL);
    drawnTab = -1;
}

void CUIXTabWnd::DrawTabWindow(CDC* pDC)
{
    CompleteLayout();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    COLORREF colors[clrCount];
    CBrush* pbrFace = NULL;
    CBrush* pbrBlack = NULL;
    pManager->GetTabFrameColors(this, colors[clrShadow], colors[clrBlack], colors[clrHighlight], colors[clrFace],
                                colors[clrDarkShadow], colors[clrLight], pbrFace, pbrBlack);
    CPen penShadow(PS_SOLID, 1, colors[clrShadow]);
    CPen penBlack(PS_SOLID, 1, colors[clrBlack]);
    CPen penHighlight(PS_SOLID, 1, colors[clrHighlight]);

    CRect rectClient;
    GetClientRect(rectClient);
    if (resizeSide == 1)
        rectClient.right -= resizeBar.Width();
    else if (resizeSide == 2)
        rectClient.bottom -= resizeBar.Height();
    const int nSaved = pDC->SaveDC();
    pDC->SelectObject(pbrFace);
    pDC->SelectObject(&penShadow);
    const int nBand = GetEdgeBandHeight();

    CRect rectStrip = tabsRect;
    if (location == locationBottom)
        rectStrip.top = tabsRect.top - nBand;
    else
        rectStrip.bottom = tabsRect.bottom + nBand;
    pDC->ExcludeClipRect(wndArea);

    const BOOL bFilled = pManager->OnFillTabsAreaWithActiveColor(pDC, rectClient, this);
    if ((!drawFrame || style8) && !bFilled)
        pDC->FillRect(rectClient, pbrFace);
    // The strip's background also runs under the strip's buttons: nothing else paints beside and between them.
    CRect rectErase = rectStrip;
    if (scrolling && !style1or2 && !style8) {
        rectErase.left = rectClient.left;
        rectErase.right = rectClient.right;
    }
    pManager->OnEraseTabsArea(pDC, rectErase, this);

    if (style8) {
        CRect rectNotch;
        if (const CUIXTabInfo* pActive = TabAt(activeTab))
            rectNotch = pActive->rect;
        if (slideOffset != 0)
            rectNotch.OffsetRect(slideOffset, 0);
        pManager->OnDrawTabEdgeArrow(pDC, this, rectStrip, nBand, rectNotch);
    } else {
        DrawFrame(pDC, rectClient, bFilled, pbrFace, pbrBlack, colors, penBlack, penShadow, penHighlight);
        if (topEdgeLine && location == locationTop && (!mdiTabMode || pManager->IsMDITabsTopEdgeDrawn())) {
            pDC->SelectObject(&penShadow);
            pDC->MoveTo(rectClient.left, tabsRect.bottom);
            pDC->LineTo(rectClient.left, rectClient.top);
            pDC->LineTo(rectClient.right - 1, rectClient.top);
            pDC->LineTo(rectClient.right - 1, tabsRect.bottom);
        }
    }

    pDC->SelectObject(GetTabFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(g_uixGlobalData.colorButtonText);
    DrawTabs(pDC, penBlack);

    if (!splitterRect.IsRectEmpty()) {
        CRect rect = splitterRect;
        pDC->FillRect(rect, pbrFace);
        pDC->Draw3dRect(rect, colors[clrDarkShadow], colors[clrShadow]);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, colors[clrHighlight], colors[clrShadow]);
    }
    if (style1or2 && scrollOffset > 0) {
        pDC->SelectObject(&penShadow);
        if (location == locationBottom) {
            pDC->MoveTo(tabsRect.left - 1, tabsRect.top + 1);
            pDC->LineTo(tabsRect.left - 1, tabsRect.bottom - 2);
        } else {
            pDC->MoveTo(tabsRect.left - 1, tabsRect.bottom);
            pDC->LineTo(tabsRect.left - 1, tabsRect.top + 2);
        }
    }
    if (!resizeBar.IsRectEmpty())
        pManager->OnFillTabEdge(pDC, this, resizeSide == 1, resizeBar, pbrFace, &penShadow);
    pDC->RestoreDC(nSaved);
}

void CUIXTabWnd::DrawTab(CDC* pDC, CUIXTabInfo* pTab, BOOL bIsActive)
{
    if (!pTab->visible || ((style4 || style5 || style6or7) && pTab->rect.left < tabsRect.left))
        return;
    // A tab draws beyond its rectangle, within the band DrawTabs clips it to: the active one joins its page over
    // the frame's line beside the strip. A paint that reaches only that line draws the tab too, or the line would
    // run across the active tab.
    CRect rectReach = pTab->rect;
    rectReach.InflateRect(1, GetTabBorderSize());
    if (!paintClipBox.IsRectEmpty() && !CRect().IntersectRect(paintClipBox, rectReach))
        return;
    CUIXVisualManager::GetInstance()->OnDrawTab(pDC, pTab->rect, drawnTab, bIsActive, this);
}

void CUIXTabWnd::DrawTabOfStyle1or2(CDC* pDC, CUIXTabInfo* pTab, BOOL bIsActive)
{
    if (pTab->visible)
        CUIXVisualManager::GetInstance()->OnDrawTab(pDC, pTab->rect, drawnTab, bIsActive, this);
}

void CUIXTabWnd::DrawResizeTracker(const CRect& rectNew, const CRect& rectOld)
{
    CWindowDC dc(GetDesktopWindow());
    const int t = (resizeSide == 1 ? trackerRect.Width() : trackerRect.Height()) / 2 + 1;
    dc.DrawDragRect(rectNew, CSize(t, t), rectOld, CSize(t, t));
}

void CUIXTabWnd::Paint(CDC& dc, const CRect& rectClient, const CRect& rectClip)
{
    CUIXMemDC memDC(dc, rectClient, backBuffer);
    // Only what the window shows again is drawn into the buffer.
    if (memDC.IsMemDC() && !rectClip.IsRectEmpty())
        memDC.GetDC().IntersectClipRect(rectClip);
    DrawTabWindow(&memDC.GetDC());
    if (memDC.IsMemDC())
        dc.ExcludeClipRect(wndArea);
}

void CUIXTabWnd::PaintNow()
{
    // Invalidating and painting on the paint message would cost the window system two trips more. A window
    // that does not show (hidden, or its redrawing switched off) paints with the next painting cycle.
    if (!IsWindowVisible()) {
        Invalidate();
        return;
    }
    CClientDC dc(this);
    dc.GetClipBox(paintClipBox);
    CRect rectClient;
    GetClientRect(rectClient);
    Paint(dc, rectClient, paintClipBox);
}

void CUIXTabWnd::OnPaint()
{
    CPaintDC dc(this);
    dc.GetClipBox(paintClipBox);
    CRect rectClient;
    GetClientRect(rectClient);
    Paint(dc, rectClient, paintClipBox);
}

LRESULT CUIXTabWnd::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.IsRectEmpty())
        return 0;
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    const int nSaved = pDC->SaveDC();
    paintClipBox.SetRectEmpty();
    Paint(*pDC, rectClient, rectClient);
    pDC->RestoreDC(nSaved);
    return 0;
}

BOOL CUIXTabWnd::OnEraseBkgnd(CDC* pDC)
{
    if (!skipBackgroundErase && GetVisibleTabsNum() == 0) {
        CRect rectClient;
        GetClientRect(rectClient);
        pDC->FillRect(rectClient, &g_uixGlobalData.brushBarFace);
    }
    return TRUE;
}
