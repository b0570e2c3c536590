// UIXVisualManagerGrid.cpp - the base look that reads the grid: the colours of a grid in or outside a dialog,
// its background, headers, group rows, items, caption rows, focus and the column chooser, and the report rows'
// preview text.
#include "UIXVisualManager.h"

#include "UIXGridCtrl.h"
#include "UIXVisualManagerShared.h"

namespace {

// The left offset column is the face colour darkened to 94 %; the background each channel at 97 %.
const int kLeftOffsetPercent = 94;
const double kBackgroundFactor = 0.97;

// A null grid counts as one inside a dialog, so the callers fall back to the button colours.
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

// Uses the same test as FaceBrush, so that a face and its shadow come from one colour family.
COLORREF ShadowColor(const CUIXGridCtrl* pCtrl)
{
    return HasBarColors(pCtrl) ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorButtonShadow;
}

} // namespace

COLORREF CUIXVisualManager::GetGridLeftOffsetColor(CUIXGridCtrl* pCtrl)
{
    // At 8 bits per pixel or fewer the screen has a small set of colours, where a slightly
    // darkened one may not exist; the shadow colour is used as it is.
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return ShadowColor(pCtrl);
    const COLORREF clrFace = HasBarColors(pCtrl) ? g_uixGlobalData.colorBarFace : g_uixGlobalData.colorButtonFace;
    return CUIXDrawManager::ScaleColor(clrFace, kLeftOffsetPercent);
}

COLORREF CUIXVisualManager::GetGridBackgroundColor(CUIXGridCtrl* pCtrl)
{
    // -1 marks a colour that is not set; the window colour stands in for it, and for a null grid
    // too.
    COLORREF clr = pCtrl != NULL ? pCtrl->colors.colorBackground : (COLORREF)-1;
    if (clr == (COLORREF)-1)
        clr = g_uixGlobalData.colorWindow;
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return clr;
    // Each channel gets the same factor, which keeps the hue: 200 comes to 194.
    return CUIXDrawManager::ScaleColorChannels(clr, kBackgroundFactor, kBackgroundFactor, kBackgroundFactor);
}

void CUIXVisualManager::OnFillGridLeftOffset(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill)
{
    ASSERT_VALID(pDC);
    uixvm::FillSolid(pDC, rectFill, ShadowColor(pCtrl));
}

COLORREF CUIXVisualManager::OnFillGridGroupRowBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill,
                                                         BOOL bSelected)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    pDC->FillRect(rectFill, HasFocus(pCtrl) ? &g_uixGlobalData.brushHighlight : &FaceBrush(pCtrl));
    // Tested before the selection, so a grid with plainGroupRows gets the shadow colour for its
    // text whether or not the row is selected or the grid has the focus.
    if (pCtrl != NULL && pCtrl->plainGroupRows)
        return ShadowColor(pCtrl);
    if (!bSelected)
        return d.colorWindowText;
    return HasFocus(pCtrl) ? d.colorHighlightText : d.colorLink;
}

// Fills the item and returns its text colour, or -1 when it chooses none. bWindowFill goes before
// the selection: a selected item with it set gets the window brush and -1.
COLORREF CUIXVisualManager::OnFillGridItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected,
                                           BOOL bWindowFill, BOOL bSortedColumn)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    if (!bSelected || bWindowFill) {
        if (bWindowFill) {
            pDC->FillRect(rectFill, &g_uixGlobalData.brushWindow);
        } else if (bSortedColumn && pCtrl != NULL && pCtrl->backgroundColor != (COLORREF)-1) {
            // Reached for an unselected item of the sorted column when the grid has a background
            // colour set. Other unselected items without bWindowFill are not painted here, so what
            // was drawn below them stays.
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

COLORREF CUIXVisualManager::OnFillGridCaptionRow(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectFill, GetGridCaptionRowBrush(pCtrl));
    // The two line colours fall back separately: a grid may set one and leave the other at the
    // button face.
    COLORREF clrVert = g_uixGlobalData.colorButtonFace, clrHorz = g_uixGlobalData.colorButtonFace;
    if (pCtrl != NULL && pCtrl->colors.colorVertLine != (COLORREF)-1)
        clrVert = pCtrl->colors.colorVertLine;
    if (pCtrl != NULL && pCtrl->colors.colorHorzLine != (COLORREF)-1)
        clrHorz = pCtrl->colors.colorHorzLine;
    const CRect& r = rectFill;
    // The right and bottom edges of a CRect lie outside it, so the last pixel column is right - 1:
    // a rectangle from 0 to 100 has its line at 99. The lines come after the fill, which would
    // cover them.
    uixvm::DrawSolidLine(pDC, CPoint(r.right - 1, r.top), CPoint(r.right - 1, r.bottom), clrVert);
    uixvm::DrawSolidLine(pDC, CPoint(r.left, r.top), CPoint(r.right - 1, r.top), clrHorz);
    uixvm::DrawSolidLine(pDC, CPoint(r.left, r.bottom - 1), CPoint(r.right - 1, r.bottom - 1), clrHorz);
    return g_uixGlobalData.colorBarText;
}

// Paints as well as choosing the colour: a selected row is filled here, with the highlight when
// the grid has the focus and its face otherwise. An unselected row is left unpainted, and gets -1
// unless bPreview is set.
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
