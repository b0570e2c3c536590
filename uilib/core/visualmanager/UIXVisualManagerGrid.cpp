// UIXVisualManagerGrid.cpp - the base look of the grid and the report control: background, header strip and
// cells, row headers, the select-all corner, sort arrows, the group-by box, group rows, cells, focus and
// selection frames, caption rows, data bars, colour scales, the column chooser and report preview rows.
#include "UIXVisualManager.h"

#include "UIXGridCtrl.h"
#include "UIXVisualManagerShared.h"

using namespace uixvm;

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
// The left offset column is the face colour darkened to 94 %; the background each channel at 97 %.
const int kLeftOffsetPercent = 94;
const double kBackgroundFactor = 0.97;

BOOL HasBarColors(const CUIXGridCtrl* pCtrl)
{
    return pCtrl != NULL && pCtrl->notInDialog;
}

BOOL HasFocus(const CUIXGridCtrl* pCtrl)
{
    return pCtrl != NULL && pCtrl->hasFocus;
}

// The grid's face brush and text colour: bar colours outside dialogs, button colours inside.
CBrush& FaceBrush(const CUIXGridCtrl* pCtrl)
{
    return HasBarColors(pCtrl) ? g_uixGlobalData.brushBarFace : g_uixGlobalData.brushButtonFace;
}

COLORREF ShadowColor(const CUIXGridCtrl* pCtrl)
{
    return HasBarColors(pCtrl) ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorButtonShadow;
}

// The raised frame of header cells.
BOOL DrawHeaderBorder(CDC* pDC, const CRect& rect)
{
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorDarkShadow);
    return TRUE;
}

void FillSolid(CDC* pDC, const CRect& rect, COLORREF clr)
{
    COLORREF clrOld = pDC->GetBkColor();
    pDC->FillSolidRect(rect, clr);
    pDC->SetBkColor(clrOld);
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
    FillSolid(pDC, rect, g_uixGlobalData.colorButtonShadow);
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

COLORREF CUIXVisualManager::GetGridLeftOffsetColor(CUIXGridCtrl* pCtrl)
{
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return ShadowColor(pCtrl);
    const COLORREF clrFace = HasBarColors(pCtrl) ? g_uixGlobalData.colorBarFace : g_uixGlobalData.colorButtonFace;
    return CUIXDrawManager::ScaleColor(clrFace, kLeftOffsetPercent);
}

COLORREF CUIXVisualManager::GetGridBackgroundColor(CUIXGridCtrl* pCtrl)
{
    COLORREF clr = pCtrl != NULL ? pCtrl->colors.colorBackground : (COLORREF)-1;
    if (clr == (COLORREF)-1)
        clr = g_uixGlobalData.colorWindow;
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return clr;
    return CUIXDrawManager::ScaleColorChannels(clr, kBackgroundFactor, kBackgroundFactor, kBackgroundFactor);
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

void CUIXVisualManager::OnFillGridLeftOffset(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill)
{
    ASSERT_VALID(pDC);
    FillSolid(pDC, rectFill, ShadowColor(pCtrl));
}

COLORREF CUIXVisualManager::OnFillGridGroupRowBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill,
                                                         BOOL bSelected)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    pDC->FillRect(rectFill, HasFocus(pCtrl) ? &g_uixGlobalData.brushHighlight : &FaceBrush(pCtrl));
    if (pCtrl != NULL && pCtrl->plainGroupRows)
        return ShadowColor(pCtrl);
    if (!bSelected)
        return d.colorWindowText;
    return HasFocus(pCtrl) ? d.colorHighlightText : d.colorLink;
}

COLORREF CUIXVisualManager::OnFillGridItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected,
                                           BOOL bWindowFill, BOOL bSortedColumn)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    if (!bSelected || bWindowFill) {
        if (bWindowFill) {
            pDC->FillRect(rectFill, &g_uixGlobalData.brushWindow);
        } else if (bSortedColumn && pCtrl != NULL && pCtrl->backgroundColor != (COLORREF)-1) {
            CBrush brush(pCtrl->backgroundColor);
            pDC->FillRect(rectFill, &brush);
        }
        return (COLORREF)-1;
    }
    if (HasFocus(pCtrl)) {
        pDC->FillRect(rectFill, &g_uixGlobalData.brushHighlight);
        return d.colorHighlightText;
    }
    pDC->FillRect(rectFill, &FaceBrush(pCtrl));
    return HasBarColors(pCtrl) ? d.colorBarText : d.colorButtonText;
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

COLORREF CUIXVisualManager::OnFillGridCaptionRow(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectFill, GetGridCaptionRowBrush(pCtrl));
    COLORREF clrVert = g_uixGlobalData.colorButtonFace, clrHorz = g_uixGlobalData.colorButtonFace;
    if (pCtrl != NULL && pCtrl->colors.colorVertLine != (COLORREF)-1)
        clrVert = pCtrl->colors.colorVertLine;
    if (pCtrl != NULL && pCtrl->colors.colorHorzLine != (COLORREF)-1)
        clrHorz = pCtrl->colors.colorHorzLine;
    const CRect& r = rectFill;
    DrawSolidLine(pDC, CPoint(r.right - 1, r.top), CPoint(r.right - 1, r.bottom), clrVert);
    DrawSolidLine(pDC, CPoint(r.left, r.top), CPoint(r.right - 1, r.top), clrHorz);
    DrawSolidLine(pDC, CPoint(r.left, r.bottom - 1), CPoint(r.right - 1, r.bottom - 1), clrHorz);
    return g_uixGlobalData.colorBarText;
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

BOOL CUIXVisualManager::ReservedOption280()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetReportCtrlBackgroundColor()
{
    return g_uixGlobalData.color3DLight;
}

COLORREF CUIXVisualManager::GetReportRowPreviewTextColor(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                                         BOOL bPreview)
{
    ASSERT_VALID(pDC);
    if (!bSelected)
        return bPreview ? selectionColor : (COLORREF)-1;
    if (HasFocus(pCtrl)) {
        pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
        return g_uixGlobalData.colorHighlightText;
    }
    pDC->FillRect(rect, &FaceBrush(pCtrl));
    return selectionColor;
}
