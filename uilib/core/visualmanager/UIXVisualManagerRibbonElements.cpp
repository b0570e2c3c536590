// UIXVisualManagerRibbonElements.cpp - the base look of ribbon elements that reads no element: edit colours, the
// menu arrow area, skinned buttons, text colours, the indicator dot, colour boxes, the zoom slider buttons and
// progress bar, separators, check and radio glyphs in ribbon menus, swatches, shadows and fonts. What reads the
// elements lives in uilib/ribbon/elements/UIXVisualManagerRibbonElements.cpp.
#include "UIXVisualManager.h"

#include "UIXScopedBrush.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

namespace {

// The indicator dot: light green with a dark green border, or solid green where colours are few.
const COLORREF kDotFill = RGB(160, 208, 128);
const COLORREF kDotBorder = RGB(71, 117, 44);
const COLORREF kDotPlainFill = RGB(0, 127, 0);
// In pixels and used unscaled, while the zoom buttons' radius is multiplied by the DPI scale.
const int kDotRadius = 5;
// The zoom buttons' radius at 96 DPI.
const int kZoomButtonRadius = 7;

BOOL IsFullColorOS()
{
    // More than 8 bits per pixel are needed: a 16-bit display passes, a 256-colour one does not.
    // High contrast and Windows 9x also count as few colours, whatever the depth.
    return g_uixGlobalData.bitsPerPixel > 8 && !uixvm::IsHighContrast() && !g_uixGlobalData.isWin9x;
}

} // namespace

void CUIXVisualManager::OnDrawRibbonSparePart(CDC* /*pDC*/, CRect /*rect*/, CUIXBaseRibbonElement* /*pElement*/,
                                              int /*nPart*/, int /*nState*/, int /*nValue1*/, int /*nValue2*/,
                                              BOOL /*bFlag1*/, BOOL /*bFlag2*/, BOOL /*bFlag3*/, BOOL /*bFlag4*/,
                                              COLORREF /*clr*/)
{
}

COLORREF CUIXVisualManager::GetRibbonEditBackgroundColor(CUIXRibbonEdit* /*pEdit*/, BOOL bIsHighlighted,
                                                         BOOL /*bIsPaneHighlighted*/, BOOL bIsDisabled)
{
    // Disabled wins over highlighted: only an enabled, highlighted edit gets the window colour,
    // and the rest blend into the bar.
    return bIsHighlighted && !bIsDisabled ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorBarFace;
}

COLORREF CUIXVisualManager::GetRibbonEditTextColor(CUIXRibbonEdit* /*pEdit*/, BOOL /*bIsHighlighted*/,
                                                   BOOL bIsDisabled)
{
    // Only the disabled state names a colour; otherwise -1 leaves the choice to the caller.
    return bIsDisabled ? g_uixGlobalData.colorGrayText : (COLORREF)-1;
}

void CUIXVisualManager::OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* /*pButton*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorButtonShadow);
}

COLORREF CUIXVisualManager::OnFillRibbonSkinnedButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    // Skinned buttons share the plain button's fill and hand its result on unchanged, so a change
    // to OnFillRibbonButton shows in both.
    return OnFillRibbonButton(pDC, pButton);
}

void CUIXVisualManager::OnDrawRibbonSkinnedButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    OnDrawRibbonButtonBorder(pDC, pButton);
}

COLORREF CUIXVisualManager::GetRibbonButtonTextColor(BOOL bDisabled)
{
    return bDisabled ? GetToolbarDisabledTextColor() : (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetRibbonMenuButtonTextColor(BOOL bDisabled)
{
    return bDisabled ? GetToolbarDisabledTextColor() : (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonIndicatorDot(CDC* pDC, CRect rect, BOOL bDisabled, int /*nValue1*/,
                                                 int /*nValue2*/)
{
    ASSERT_VALID(pDC);
    // Only the centre of the rectangle counts. The dot has a fixed size and is not clipped here:
    // in a 20 x 20 rectangle at 0, 0 the centre is 10, 10 and the dot's rectangle runs from 5 to
    // 16 on both axes, while a rectangle under 11 pixels is overdrawn.
    const CPoint ptCenter = rect.CenterPoint();
    // Eleven pixels across: the centre and five on each side.
    const CRect rectDot(ptCenter.x - kDotRadius, ptCenter.y - kDotRadius, ptCenter.x + kDotRadius + 1,
                        ptCenter.y + kDotRadius + 1);
    if (IsFullColorOS()) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameEllipse(rectDot, bDisabled ? g_uixGlobalData.colorGrayText : kDotFill,
                               bDisabled ? g_uixGlobalData.colorButtonShadow : kDotBorder);
        return;
    }
    // Ellipse fills with the brush and outlines with the pen selected in the DC, so the null pen
    // is what leaves this version without a border. The stock pen is swapped out again afterwards,
    // as the DC belongs to the caller.
    CUIXScopedBrush brush(*pDC, bDisabled ? g_uixGlobalData.colorGrayText : kDotPlainFill);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->Ellipse(rectDot);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager::OnDrawRibbonColorPaletteBox(CDC* pDC, CUIXBaseRibbonElement* /*pElement*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
}

COLORREF CUIXVisualManager::GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* /*pSlider*/, BOOL bIsHighlighted,
                                                            BOOL bIsPressed, BOOL bIsDisabled, COLORREF& clrLine,
                                                            COLORREF& clrFill)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    // Both references are set on every path, which lets OnDrawRibbonSliderZoomButton pass them in
    // uninitialised. The fill colour is handed back twice, by reference and as the result.
    clrLine = bIsDisabled ? d.colorBarShadow : d.colorBarDarkShadow;
    // Pressed matters only together with highlighted: a pressed button that is not highlighted
    // keeps the bar face.
    if (bIsHighlighted)
        clrFill = bIsPressed ? d.colorBarShadow : d.colorBarHighlight;
    else
        clrFill = d.colorBarFace;
    return clrFill;
}

void CUIXVisualManager::OnDrawRibbonSliderZoomButton(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect,
                                                     BOOL bIsZoomOut, BOOL bIsHighlighted, BOOL bIsPressed,
                                                     BOOL bIsDisabled)
{
    ASSERT_VALID(pDC);
    COLORREF clrLine, clrFill;
    GetRibbonSliderZoomButtonColors(pSlider, bIsHighlighted, bIsPressed, bIsDisabled, clrLine, clrFill);

    // The cast drops the fraction: at a scale of 1.25 the radius 7 becomes 8.75 and then 8, at 1.5
    // it becomes 10.
    int r = kZoomButtonRadius;
    if (uixvm::IsDpiScaled())
        r = (int)(r * g_uixGlobalData.dpiScale);
    const CPoint ptCenter = rect.CenterPoint();
    // One pixel more than twice the radius gives the circle a true centre pixel: radius 7 makes 15
    // pixels, seven on each side of the centre.
    const CRect rectCircle(CPoint(ptCenter.x - r, ptCenter.y - r), CSize(2 * r + 1, 2 * r + 1));
    {
        // The inner block ends the draw manager's life before the lines of the sign are drawn on
        // the same DC.
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameEllipse(rectCircle, clrFill, clrLine);
    }
    // A minus, with a plus's upright unless the button zooms out.
    uixvm::DrawSolidLine(pDC, CPoint(ptCenter.x - r / 2, ptCenter.y), CPoint(ptCenter.x - r / 2 + r, ptCenter.y),
        clrLine, drawingOnGlass);
    // The upright has the same span as the minus, so the two cross at the centre. With radius 7, r
    // / 2 is 3 and the line is given from 3 pixels above the centre to 4 below it.
    if (!bIsZoomOut)
        uixvm::DrawSolidLine(pDC, CPoint(ptCenter.x, ptCenter.y - r / 2), CPoint(ptCenter.x, ptCenter.y - r / 2 + r),
                             clrLine, drawingOnGlass);
}

void CUIXVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* /*pProgress*/,
                                                CRect rectProgress, CRect rectChunk, BOOL /*bInfiniteMode*/)
{
    ASSERT_VALID(pDC);
    // With no progress yet the chunk is empty and is skipped, and the bar shows just its frame.
    if (!rectChunk.IsRectEmpty()) {
        // One pixel is left on each side so that a full chunk does not run under the frame.
        rectChunk.DeflateRect(1, 1);
        if (drawingOnGlass) {
            CUIXDrawManager dm(*pDC);
            // On glass the fill goes through CUIXDrawManager, as GDI's FillRect would leave the
            // alpha at zero; -1 as the border colour asks for no border.
            dm.FillAndFrameRect(rectChunk, g_uixGlobalData.colorHighlight, (COLORREF)-1);
        } else {
            pDC->FillRect(rectChunk, &g_uixGlobalData.brushHighlight);
        }
    }
    // Drawn last and in every case, so the frame stays on top of the chunk.
    uixvm::DrawFrame(pDC, rectProgress, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight,
        drawingOnGlass, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* /*pSeparator*/, CRect rect)
{
    ASSERT_VALID(pDC);
    uixvm::DrawFrame(pDC, rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight, drawingOnGlass,
                     g_uixGlobalData.colorButtonShadow);
}

BOOL CUIXVisualManager::IsNativeWindowsLook()
{
    return FALSE;
}

void CUIXVisualManager::OnDrawRibbonMenuCheckBox(CDC* pDC, CUIXBaseRibbonElement* /*pElement*/, CRect rect,
                                                 BOOL /*bIsHighlighted*/, BOOL /*bIsDisabled*/)
{
    ASSERT_VALID(pDC);
    uixvm::DrawEmbossedGlyph(pDC, uixvm::glyphCheckMark, rect, 1, 1, UIX_GLYPH_BLACK);
}

void CUIXVisualManager::OnDrawRibbonMenuRadioButton(CDC* pDC, CUIXBaseRibbonElement* /*pElement*/, CRect rect,
                                                    BOOL /*bIsHighlighted*/, BOOL /*bIsDisabled*/)
{
    ASSERT_VALID(pDC);
    uixvm::DrawEmbossedGlyph(pDC, uixvm::glyphRadioDot, rect, 1, 1, UIX_GLYPH_BLACK);
}

COLORREF CUIXVisualManager::GetRibbonHighlightTextColor(CUIXBaseRibbonElement* /*pElement*/)
{
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnDrawRibbonColorSwatch(CDC* pDC, CUIXRibbonColorButton* /*pColorButton*/, int /*nIndex*/,
                                                COLORREF color, CRect rect, BOOL bIsTop, BOOL bIsBottom,
                                                BOOL bIsRaised, BOOL bIsSunken, BOOL /*bIsHighlighted*/)
{
    ASSERT_VALID(pDC);
    CRect rectInner = rect;
    // Neighbouring swatches keep a gap of two pixels, one from each side.
    rectInner.DeflateRect(1, 0);
    if (bIsRaised || bIsSunken) {
        // The dither covers the whole rectangle first and the swatch is then laid over a smaller
        // part, which leaves a dithered rim. For a rectangle of 20 x 20 at 0, 0 the swatch runs
        // from 2 to 18 on both axes; without the raised or sunken state it would be 1 to 19 across
        // and the full height.
        CUIXToolBarImages::FillDitherRect(pDC, rect);
        rectInner.DeflateRect(1, 2);
    }
    // For -1 nothing is filled: the background, or the dither, stays visible inside the border.
    if (color != (COLORREF)-1) {
        CBrush brush(color);
        pDC->FillRect(rectInner, &brush);
    }

    const COLORREF clrBorder = g_uixGlobalData.colorButtonShadow;
    // A swatch that is both top and bottom stands alone and gets a closed frame.
    if (bIsTop && bIsBottom) {
        pDC->Draw3dRect(rectInner, clrBorder, clrBorder);
    } else {
        // A swatch inside a column of swatches shares its top and bottom edges with its neighbours.
        const CRect& r = rectInner;
        // The sides are drawn for each swatch in the column, the horizontal edges only at its two
        // ends, so a column looks like one framed strip. A swatch in the middle gets no horizontal
        // line at all.
        uixvm::DrawSolidLine(pDC, CPoint(r.left, r.top), CPoint(r.left, r.bottom), clrBorder);
        // The right and bottom of a rectangle lie just outside it, hence the minus one here and
        // for the bottom line.
        uixvm::DrawSolidLine(pDC, CPoint(r.right - 1, r.top), CPoint(r.right - 1, r.bottom), clrBorder);
        if (bIsTop)
            uixvm::DrawSolidLine(pDC, CPoint(r.left, r.top), CPoint(r.right, r.top), clrBorder);
        if (bIsBottom)
            uixvm::DrawSolidLine(pDC, CPoint(r.left, r.bottom - 1), CPoint(r.right, r.bottom - 1), clrBorder);
    }
    // This frame goes round the full rectangle, outside the swatch, and comes last so that the
    // dither does not cover it. If both flags are set, raised wins, since only bIsRaised decides
    // the last argument.
    if (bIsRaised || bIsSunken)
        uixvm::DrawBarFrame(pDC, rect, !bIsRaised);
}

BOOL CUIXVisualManager::ReservedRibbonOption373()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsRibbonMenuImageFramed()
{
    return FALSE;
}

CSize CUIXVisualManager::GetRibbonMenuImageSize(CUIXBaseRibbonElement* /*pElement*/)
{
    // The same size for every element: that of the menu glyphs, not of the element's own image.
    return CUIXMenuGlyphs::GetGlyphSize();
}

BOOL CUIXVisualManager::IsRibbonTabRowDraggable()
{
    return TRUE;
}

void CUIXVisualManager::OnFillRibbonShadowRect(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    CUIXDrawManager dm(*pDC);
    // A plain, opaque block in the bar's shadow colour, with -1 for no border; there is no fading
    // towards the edges.
    dm.FillAndFrameRect(rect, g_uixGlobalData.colorBarShadow, (COLORREF)-1);
}

BOOL CUIXVisualManager::ReservedRibbonOption382()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetPlainTextColor()
{
    // Fixed black could vanish on a dark high contrast scheme, so there the scheme's bar text
    // colour is used instead.
    return uixvm::IsHighContrast() ? g_uixGlobalData.colorBarText : RGB(0, 0, 0);
}

CFont* CUIXVisualManager::GetRibbonButtonFont()
{
    // No font is named here, so a caller has to be ready for NULL.
    return NULL;
}

void CUIXVisualManager::OnDrawRibbonReservedPart(CDC* /*pDC*/, int /*x*/, int /*yTop*/, int /*yBottom*/,
                                                 int /*nValue*/)
{
}
