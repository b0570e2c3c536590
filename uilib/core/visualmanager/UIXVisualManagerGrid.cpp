// UIXVisualManagerGrid.cpp - the base look of the grid and the report control that reads no grid: header strip
// and cells, row headers, the select-all corner, sort arrows, the group-by box, the empty area, selection frames,
// data bars, colour scales and the colour record. What reads the grid lives in
// uilib/grid/UIXVisualManagerGrid.cpp.
#include "UIXVisualManager.h"

#include "UIXVisualManagerShared.h"

namespace {

// Colour-scale colours of grid items: low, middle and high values.
const COLORREF kScaleLow = RGB(250, 149, 150);
const COLORREF kScaleMid = RGB(255, 235, 132);
const COLORREF kScaleHigh = RGB(99, 190, 123);
// Data bars: light blue tones on a light window, dark blue tones on a dark one.
const COLORREF kDataBarLightFill = RGB(205, 221, 249);
const COLORREF kDataBarLightBorder = RGB(156, 187, 243);
const COLORREF kDataBarDarkFill = RGB(20, 75, 175);
const COLORREF kDataBarDarkBorder = RGB(76, 131, 233);

// The raised frame of header cells.
BOOL DrawHeaderBorder(CDC* pDC, const CRect& rect)
{
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorDarkShadow);
    return TRUE;
}

} // namespace

void CUIXVisualManager::OnFillGridBackground(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
}

void CUIXVisualManager::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    OnDrawExpandCollapseBox(pDC, rect, bIsOpened, colorBox);
}

void CUIXVisualManager::OnFillGridHeaderBackground(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

BOOL CUIXVisualManager::OnDrawGridColumnHeaderBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect,
                                                     BOOL /*bPressed*/)
{
    ASSERT_VALID(pDC);
    return DrawHeaderBorder(pDC, rect);
}

void CUIXVisualManager::OnFillGridRowHeaderBackground(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

BOOL CUIXVisualManager::OnDrawGridRowHeaderBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect, BOOL /*bPressed*/)
{
    ASSERT_VALID(pDC);
    return DrawHeaderBorder(pDC, rect);
}

void CUIXVisualManager::OnFillGridSelectAllAreaBackground(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect,
                                                          BOOL /*bPressed*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

void CUIXVisualManager::OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect,
                                                        BOOL /*bSelected*/, BOOL /*bPressed*/)
{
    ASSERT_VALID(pDC);
    // The lower-right half of the corner cell, below its diagonal from the top-right to the bottom-left.
    const POINT points[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(points, 3, WINDING);
    // The caller's own clip comes back with the DC's state.
    const int nSaved = pDC->SaveDC();
    pDC->SelectClipRgn(&rgn, RGN_AND);
    uixvm::FillSolid(pDC, rect, g_uixGlobalData.colorButtonShadow);
    pDC->RestoreDC(nSaved);
}

BOOL CUIXVisualManager::OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect,
                                                      BOOL /*bPressed*/)
{
    ASSERT_VALID(pDC);
    return DrawHeaderBorder(pDC, rect);
}

void CUIXVisualManager::OnDrawGridSortArrow(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rectArrow, BOOL bIsUp)
{
    DrawSortArrow(pDC, rectArrow, bIsUp, TRUE);
}

COLORREF CUIXVisualManager::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    CBrush brush(g_uixGlobalData.colorButtonShadow);
    pDC->FillRect(rect, &brush);
    return g_uixGlobalData.colorBarText;
}

COLORREF CUIXVisualManager::OnFillGridGroupByBoxTitleArea(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    return g_uixGlobalData.colorButtonShadow;
}

COLORREF CUIXVisualManager::GetGridGroupByBoxLineColor() const
{
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnFillGridHeaderItem(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    pDC->Draw3dRect(rect, d.colorBarWindow, d.colorButtonText);
    rect.right--;
    rect.bottom--;
    pDC->Draw3dRect(rect, d.colorBarWindow, d.colorButtonShadow);
}

void CUIXVisualManager::OnFillGridEmptyArea(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
}

BOOL CUIXVisualManager::IsGridEmptyAreaLined()
{
    return TRUE;
}

void CUIXVisualManager::OnDrawGridFocusBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect, BOOL bFrame,
                                              int /*nLeftOffset*/, int /*nTopOffset*/)
{
    ASSERT_VALID(pDC);
    rect.DeflateRect(1, 1);
    if (bFrame)
        DrawHeaderBorder(pDC, rect);
}

void CUIXVisualManager::OnDrawGridSelectionBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    const COLORREF clr = g_uixGlobalData.colorDarkShadow;
    pDC->Draw3dRect(rect, clr, clr);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clr, clr);
}

CBrush* CUIXVisualManager::GetGridCaptionRowBrush(CUIXGridCtrl* /*pCtrl*/)
{
    return &g_uixGlobalData.brushBarFace;
}

void CUIXVisualManager::OnDrawGridDataBar(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    const BOOL bDark = CUIXDrawManager::IsDarkColor(g_uixGlobalData.colorWindow) || IsDarkTheme();
    CBrush brush(bDark ? kDataBarDarkFill : kDataBarLightFill);
    pDC->FillRect(rect, &brush);
    const COLORREF clrBorder = bDark ? kDataBarDarkBorder : kDataBarLightBorder;
    pDC->Draw3dRect(rect, clrBorder, clrBorder);
}

void CUIXVisualManager::GetGridColorScaleColors(CUIXGridCtrl* /*pCtrl*/, COLORREF& clrLow, COLORREF& clrMid,
                                                COLORREF& clrHigh)
{
    clrLow = kScaleLow;
    clrMid = kScaleMid;
    clrHigh = kScaleHigh;
}

BOOL CUIXVisualManager::GetGridColors(UIX_GRID_COLOR_DATA& /*theme*/)
{
    return TRUE;
}

COLORREF CUIXVisualManager::OnDrawGridColumnChooserItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected)
{
    ASSERT_VALID(pDC);
    OnFillGridHeaderItem(pCtrl, pDC, rect);
    if (!bSelected)
        return (COLORREF)-1;
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
    return g_uixGlobalData.colorHighlightText;
}

BOOL CUIXVisualManager::IsGridXPStyle()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetReportCtrlBackgroundColor()
{
    return g_uixGlobalData.color3DLight;
}
