// UIXVisualManagerTabEdges.cpp - the base look around a tab strip that reads no tab window (the edge strip and its
// colour, text colours and margins), the tab and docking options of the look, and the items of the customize
// command lists. What reads tab windows lives in uilib/frames/tabs/UIXVisualManagerTabs.cpp.
#include "UIXVisualManager.h"

#include "UIXMenuGlyphs.h"
#include "UIXVisualManagerShared.h"

// Fills the strip, then draws a single line along its left side when vertical or its top side when
// horizontal. The fill comes first, as it would otherwise cover the line.
void CUIXVisualManager::OnFillTabEdge(CDC* pDC, CUIXBaseTabWnd* /*pTabWnd*/, BOOL bVertical, CRect rect,
                                      CBrush* pBrush, CPen* pPen)
{
    ASSERT_VALID(pDC);
    ::FillRect(pDC->GetSafeHdc(), rect, pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
    // Without a pen the line uses whatever pen the DC holds, and the null pOldPen also skips the
    // restore below.
    CPen* pOldPen = pPen != NULL ? pDC->SelectObject(pPen) : NULL;
    pDC->MoveTo(rect.left, rect.top);
    if (bVertical)
        pDC->LineTo(rect.left, rect.bottom);
    else
        pDC->LineTo(rect.right, rect.top);
    if (pOldPen != NULL)
        pDC->SelectObject(pOldPen);
}

COLORREF CUIXVisualManager::GetTabEdgeColor(CUIXBaseTabWnd* /*pTabWnd*/)
{
    return g_uixGlobalData.colorBarShadow;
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
    // The value -1 is a marker, not a colour, so callers must check for it before using the
    // result.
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
    // No real border can be -1 wide, so callers must test for this value before doing arithmetic
    // with it.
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
    // The default passed in is not read; -1 is returned whatever it is.
    return -1;
}

// Paints the item's background and returns the text colour that goes with it, so the caller should
// draw the item's text afterwards and in that colour.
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
    uixvm::CreateCheckerboardBrush(brushHalftone);
    CBrush* pOldBrush = pDC->SelectObject(&brushHalftone);
    // One less than the deflated size: an item of 100 x 20 shrinks to 98 x 18 and gives w = 97 and
    // h = 17.
    const int w = rect.Width() - 1, h = rect.Height() - 1;
    // PATINVERT combines the brush with the pixels already there by XOR, so the highlight fill has
    // to be in place before these strips.
    pDC->PatBlt(rect.left, rect.top, w, 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top + 1, 1, h - 1, PATINVERT);
    pDC->PatBlt(rect.left + w - 1, rect.top + 1, 1, h - 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top + h - 1, w, 1, PATINVERT);
    // The halftone brush must leave the DC before its destructor runs, since GDI does not delete a
    // brush that is still selected.
    pDC->SelectObject(pOldBrush);
    return g_uixGlobalData.colorHighlightText;
}

void CUIXVisualManager::OnDrawMenuArrowInCommandsList(CDC* pDC, CRect rect, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    CRect rectArrow = rect;
    // Reserves a column one glyph wide at the right end of the item.
    rectArrow.left = rect.right - CUIXMenuGlyphs::GetGlyphSize().cx;
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphRightTriangle, rectArrow,
        bIsSelected ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK);
    // Two pixels wide, so Draw3dRect leaves a dark column beside a light one, an etched line. With
    // the arrow column starting at x = 191 it covers 188 and 189, leaving one pixel free.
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
