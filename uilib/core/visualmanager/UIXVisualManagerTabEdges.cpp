// UIXVisualManagerTabEdges.cpp - the base look around a tab strip (edge strip and line with its notch, the frame
// and its colours, the active tab's colour over the tabs area), the tab and docking options of the look, and the
// items of the customize command lists.
#include "UIXVisualManager.h"

#include "UIXBaseTabWnd.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManagerShared.h"

using namespace uixvm;

void CUIXVisualManager::OnFillTabEdge(CDC* pDC, CUIXBaseTabWnd* /*pTabWnd*/, BOOL bVertical, CRect rect,
                                      CBrush* pBrush, CPen* pPen)
{
    ASSERT_VALID(pDC);
    ::FillRect(pDC->GetSafeHdc(), rect, pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
    CPen* pOldPen = pPen != NULL ? pDC->SelectObject(pPen) : NULL;
    pDC->MoveTo(rect.left, rect.top);
    if (bVertical)
        pDC->LineTo(rect.left, rect.bottom);
    else
        pDC->LineTo(rect.right, rect.top);
    if (pOldPen != NULL)
        pDC->SelectObject(pOldPen);
}

void CUIXVisualManager::OnDrawTabEdgeArrow(CDC* pDC, CUIXBaseTabWnd* pTabWnd, const RECT* pRectEdge, int nSize,
                                           const RECT* pRectNotch)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    const CRect rectEdge(pRectEdge);
    const BOOL bTop = pTabWnd->location == CUIXBaseTabWnd::locationTop;
    const int y = bTop ? rectEdge.bottom - nSize / 2 : rectEdge.top + nSize / 2;
    const COLORREF clr = GetTabEdgeColor(pTabWnd);
    CUIXDrawManager dm(*pDC);
    const CRect rectNotch(pRectNotch != NULL ? CRect(pRectNotch) : CRect(0, 0, 0, 0));
    if (rectNotch.IsRectEmpty()) {
        dm.DrawLine(rectEdge.left, y, rectEdge.right, y, clr);
        return;
    }
    // A V pointing away from the pages under the notch rectangle's centre (a right-to-left window mirrors the
    // DC, so the same V serves it).
    const int cx = rectNotch.CenterPoint().x;
    const int f = (nSize - nSize / 5) / 2;
    const int x1 = cx - f;
    const int x2 = cx + nSize - f - nSize / 5 - 1;
    const int yTip = bTop ? y - f - 1 : y + f + 1;
    dm.DrawLine(rectEdge.left, y, x1, y, clr);
    dm.DrawLineAntialiased(x1, y, cx, yTip, clr);
    dm.DrawLineAntialiased(cx, yTip, x2, y, clr);
    dm.DrawLine(x2, y, rectEdge.right, y, clr);
}

COLORREF CUIXVisualManager::GetTabEdgeColor(CUIXBaseTabWnd* /*pTabWnd*/)
{
    return g_uixGlobalData.colorBarShadow;
}

void CUIXVisualManager::GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                          COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                          COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack)
{
    ASSERT_VALID(pTabWnd);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (pTabWnd->IsStyle4() && clrActive != (COLORREF)-1)
        clrFace = clrActive;
    else
        clrFace = pTabWnd->dialogColors ? g.colorButtonFace : g.colorBarFace;

    // Property-sheet tabs keep the dialog's button colours unless they are in visual-manager mode.
    if (pTabWnd->dialogColors && !pTabWnd->IsVisualManagerMode()) {
        clrDark = g.colorButtonShadow;
        clrBlack = g.colorButtonText;
        clrHighlight = pTabWnd->IsStyle5() ? g.colorButtonShadow : g.colorButtonHighlight;
        clrDarkShadow = g.colorDarkShadow;
        clrLight = g.color3DLight;
        pbrFace = &g_uixGlobalData.brushButtonFace;
    } else {
        clrDark = g.colorBarShadow;
        clrBlack = g.colorBarText;
        clrHighlight = pTabWnd->IsStyle5() ? g.colorBarShadow : g.colorBarHighlight;
        clrDarkShadow = g.colorBarDarkShadow;
        clrLight = g.colorBarLight;
        pbrFace = &g_uixGlobalData.brushBarFace;
    }
    pbrBlack = &g_uixGlobalData.brushDarkShadow;
}

void CUIXVisualManager::OnDrawTabFrame(CDC* pDC, CUIXBaseTabWnd* pTabWnd, CRect rectFrame, COLORREF clr,
                                       CPen* pPen)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    pDC->Draw3dRect(rectFrame, clr, clr);
    if (pTabWnd->IsStyle4())
        return;
    int x2 = rectFrame.right - 1;
    if (!pTabWnd->keepBorder)
        x2 -= pTabWnd->GetTabBorderSize();
    // The pen stays selected: the tab window goes on drawing with it.
    if (pPen != NULL)
        pDC->SelectObject(pPen);
    const int y = pTabWnd->location != CUIXBaseTabWnd::locationBottom ? rectFrame.top : rectFrame.bottom - 1;
    pDC->MoveTo(rectFrame.left, y);
    pDC->LineTo(x2, y);
}

BOOL CUIXVisualManager::OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    const COLORREF clr = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (clr == (COLORREF)-1)
        return FALSE;
    pDC->FillSolidRect(rect, clr);
    return TRUE;
}

BOOL CUIXVisualManager::IsTabHotTracking()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsTabHotTrackingForced()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetTabTextColor(const CUIXBaseTabWnd* /*pTabWnd*/, int /*iTab*/, BOOL /*bIsActive*/)
{
    return (COLORREF)-1;
}

int CUIXVisualManager::GetTabHorzOffset(const CUIXBaseTabWnd* /*pTabWnd*/)
{
    return 0;
}

int CUIXVisualManager::GetTabsAreaHorzMargin(const CUIXBaseTabWnd* /*pTabWnd*/)
{
    return 2;
}

COLORREF CUIXVisualManager::GetActiveTabBackColor(const CUIXBaseTabWnd* /*pTabWnd*/) const
{
    return (COLORREF)-1;
}

int CUIXVisualManager::GetMDITabsBordersSize()
{
    return -1;
}

BOOL CUIXVisualManager::IsTabEdgeLineDrawn()
{
    return TRUE;
}

int CUIXVisualManager::GetDockingTabsBordersSize()
{
    return -1;
}

BOOL CUIXVisualManager::IsDockingTabsFlatEdge()
{
    return TRUE;
}

BOOL CUIXVisualManager::IsDockingCaptionUpperCase()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsActiveDockingTabHighlighted()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsRibbonTextUpperCase()
{
    return FALSE;
}

int CUIXVisualManager::GetTabExtraHeight(const CUIXBaseTabWnd* /*pTabWnd*/)
{
    return 0;
}

int CUIXVisualManager::GetTabTextMargin(const CUIXBaseTabWnd* /*pTabWnd*/, int /*nDefault*/)
{
    return -1;
}

BOOL CUIXVisualManager::HasTabOwnColor(const CUIXBaseTabWnd* pTabWnd, int iTab)
{
    ASSERT_VALID(pTabWnd);
    return pTabWnd->IsStyle8() && pTabWnd->GetTabBkColor(iTab) != (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    if (!bIsSelected) {
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
        return g_uixGlobalData.colorBarText;
    }
    pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
    rect.DeflateRect(1, 1);
    // A dotted focus frame, inverted so that it shows on any highlight colour.
    CBrush brushHalftone;
    CreateCheckerboardBrush(brushHalftone);
    CBrush* pOldBrush = pDC->SelectObject(&brushHalftone);
    const int w = rect.Width() - 1, h = rect.Height() - 1;
    pDC->PatBlt(rect.left, rect.top, w, 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top + 1, 1, h - 1, PATINVERT);
    pDC->PatBlt(rect.left + w - 1, rect.top + 1, 1, h - 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top + h - 1, w, 1, PATINVERT);
    pDC->SelectObject(pOldBrush);
    return g_uixGlobalData.colorHighlightText;
}

void CUIXVisualManager::OnDrawMenuArrowInCommandsList(CDC* pDC, CRect rect, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    CRect rectArrow = rect;
    rectArrow.left = rect.right - CUIXMenuGlyphs::GetGlyphSize().cx;
    CUIXMenuGlyphs::DrawCentered(pDC, glyphRightTriangle, rectArrow, bIsSelected ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK);
    CRect rectSeparator(rectArrow.left - 3, rect.top + 2, rectArrow.left - 1, rect.bottom - 2);
    pDC->Draw3dRect(rectSeparator, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonHighlight);
}

CSize CUIXVisualManager::GetButtonExtraBorder() const
{
    return CSize(0, 0);
}

CSize CUIXVisualManager::GetCaptionButtonExtraBorder() const
{
    return CSize(0, 0);
}
