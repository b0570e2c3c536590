// UIXVisualManagerRibbonElements.cpp - the base look of ribbon elements: button faces and borders (also of
// launch, caption, collapsed-panel and gallery buttons and of ribbon edits), recent-file buttons, edit colours,
// the indicator dot, gallery icons and colour boxes, the zoom slider and progress bar, separators, check and
// radio glyphs in ribbon menus, menu image frames and embossed glyphs.
#include "UIXVisualManager.h"

#include "UIXRibbonButton.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonSlider.h"
#include "UIXScopedBrush.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

using namespace uixvm;

namespace {

// The indicator dot: light green with a dark green border, or solid green where colours are few.
const COLORREF kDotFill = RGB(160, 208, 128);
const COLORREF kDotBorder = RGB(71, 117, 44);
const COLORREF kDotPlainFill = RGB(0, 127, 0);
const int kDotRadius = 5;
// The zoom buttons' radius at 96 DPI.
const int kZoomButtonRadius = 7;
// A recent-file button's pin is drawn white on a highlight text colour lighter than this in every channel.
const int kLightTextChannel = 192;

BOOL IsFullColorOS()
{
    return g_uixGlobalData.bitsPerPixel > 8 && !IsHighContrast() && !g_uixGlobalData.isWin9x;
}

BOOL IsEdit(const CUIXRibbonButton* pButton)
{
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonEdit));
}

// A ribbon edit's face: its text box, and a frame from the box to the element's right edge.
void FillRibbonEdit(CDC* pDC, CUIXRibbonEdit* pEdit)
{
    const CRect rect = pEdit->GetRect();
    const CRect rectFrame(pEdit->editRect.left, rect.top, rect.right, rect.bottom);
    if (CUIXVisualManager::drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rectFrame, g_uixGlobalData.colorWindow, g_uixGlobalData.colorBarShadow);
        return;
    }
    if (pEdit->IsDroppedDown() || pEdit->IsHighlighted()) {
        pDC->FillRect(pEdit->editRect, &g_uixGlobalData.brushWindow);
    } else {
        CUIXDrawManager dm(*pDC);
        dm.TintRect(pEdit->editRect);
    }
    pDC->Draw3dRect(rectFrame, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
}

// The line between the two parts of a split button.
void DrawSplitLine(CDC* pDC, const CUIXRibbonButton* pButton)
{
    const CRect& r = pButton->menuRect;
    const CPoint ptTo = pButton->splitHorizontal ? CPoint(r.right, r.top) : CPoint(r.left, r.bottom);
    DrawSolidLine(pDC, r.TopLeft(), ptTo, g_uixGlobalData.colorBarShadow, CUIXVisualManager::drawingOnGlass);
}

void DrawEmbossedElementGlyph(CDC* pDC, const CUIXBaseRibbonElement* pElement, int nGlyph, const CRect& rect)
{
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    DrawEmbossedGlyph(pDC, nGlyph, rect, 0, 1, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

BOOL IsLightColor(COLORREF clr, int nChannel)
{
    return GetRValue(clr) > nChannel && GetGValue(clr) > nChannel && GetBValue(clr) > nChannel;
}

} // namespace

COLORREF CUIXVisualManager::OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (IsEdit(pButton)) {
        FillRibbonEdit(pDC, static_cast<CUIXRibbonEdit*>(pButton));
        return (COLORREF)-1;
    }
    const CRect rect = pButton->GetRect();
    if (!pButton->IsMenuMode() || pButton->IsButtonLookInMenu()) {
        if (pButton->IsChecked() && !pButton->IsHighlighted()) {
            if (drawingOnGlass) {
                CUIXDrawManager dm(*pDC);
                dm.FillAndFrameRect(rect, g_uixGlobalData.colorWindow, (COLORREF)-1);
            } else {
                CUIXToolBarImages::FillDitherRect(pDC, rect);
            }
        }
        return (COLORREF)-1;
    }
    if (pButton->IsHighlighted()) {
        pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
        return g_uixGlobalData.colorHighlightText;
    }
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (pbDarkGlyph != NULL)
        *pbDarkGlyph = TRUE;
    COLORREF clrText = (COLORREF)-1;
    BOOL bFilled = FALSE;
    if (pButton->IsMenuAreaHighlighted() || pButton->IsFocused()) {
        pDC->FillRect(pButton->GetRect(), &g_uixGlobalData.brushHighlight);
        clrText = g_uixGlobalData.colorHighlightText;
        bFilled = TRUE;
    } else if (pButton->IsCommandAreaHighlighted()) {
        pDC->FillRect(pButton->menuRect, &g_uixGlobalData.brushHighlight);
        bFilled = TRUE;
    }
    if (bFilled && pbDarkGlyph != NULL && IsLightColor(g_uixGlobalData.colorHighlightText, kLightTextChannel))
        *pbDarkGlyph = FALSE;
    return clrText;
}

void CUIXVisualManager::OnDrawRibbonSparePart(CDC* /*pDC*/, CRect /*rect*/, CUIXBaseRibbonElement* /*pElement*/,
                                              int /*nPart*/, int /*nState*/, int /*nValue1*/, int /*nValue2*/,
                                              BOOL /*bFlag1*/, BOOL /*bFlag2*/, BOOL /*bFlag3*/, BOOL /*bFlag4*/,
                                              COLORREF /*clr*/)
{
}

COLORREF CUIXVisualManager::GetRibbonEditBackgroundColor(CUIXRibbonEdit* /*pEdit*/, BOOL bIsHighlighted,
                                                         BOOL /*bIsPaneHighlighted*/, BOOL bIsDisabled)
{
    return bIsHighlighted && !bIsDisabled ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorBarFace;
}

COLORREF CUIXVisualManager::GetRibbonEditTextColor(CUIXRibbonEdit* /*pEdit*/, BOOL /*bIsHighlighted*/,
                                                   BOOL bIsDisabled)
{
    return bIsDisabled ? g_uixGlobalData.colorGrayText : (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (IsEdit(pButton))
        return;
    if (pButton->IsChecked() && !pButton->IsHighlighted() && pButton->IsMenuMode())
        return;
    const BOOL bPressedLook = pButton->IsPressed() || pButton->IsChecked() || pButton->IsDroppedDown();
    if (!bPressedLook && !pButton->IsHighlighted() && !pButton->IsFocused())
        return;

    const CRect rect = pButton->GetRect();
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, (COLORREF)-1, g_uixGlobalData.colorBarShadow);
    } else {
        DrawBarFrame(pDC, rect, bPressedLook);
    }
    if (!pButton->menuRect.IsRectEmpty())
        DrawSplitLine(pDC, pButton);
}

void CUIXVisualManager::OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (pButton->IsMenuAreaHighlighted() || pButton->IsFocused())
        DrawBarFrame(pDC, pButton->GetRect(), FALSE);
    else if (pButton->IsCommandAreaHighlighted())
        DrawBarFrame(pDC, pButton->menuRect, FALSE);
}

void CUIXVisualManager::OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* /*pButton*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorButtonShadow);
}

COLORREF CUIXVisualManager::OnFillRibbonSkinnedButton(CDC* pDC, CUIXRibbonButton* pButton)
{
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
    CUIXScopedBrush brush(*pDC, bDisabled ? g_uixGlobalData.colorGrayText : kDotPlainFill);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->Ellipse(rectDot);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager::OnDrawRibbonPaletteIcon(CDC* pDC, CUIXRibbonPaletteIcon* pIcon)
{
    OnFillRibbonButton(pDC, pIcon);
    OnDrawRibbonButtonBorder(pDC, pIcon);
}

void CUIXVisualManager::OnDrawRibbonGalleryNavigationGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                           CRect rect)
{
    ASSERT_VALID(pDC);
    DrawEmbossedElementGlyph(pDC, pElement, nGlyph, rect);
}

void CUIXVisualManager::OnDrawRibbonColorPaletteBox(CDC* pDC, CUIXBaseRibbonElement* /*pElement*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
}

COLORREF CUIXVisualManager::OnDrawRibbonElementHotFrame(CDC* pDC, int /*nState*/, CUIXBaseRibbonElement* pElement)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pElement);
    if (pElement->IsHighlighted()) {
        CRect rect = pElement->GetRect();
        rect.DeflateRect(1, 1);
        DrawBarFrame(pDC, rect, pElement->IsPressed());
    }
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* /*pSlider*/, BOOL bIsHighlighted,
                                                            BOOL bIsPressed, BOOL bIsDisabled, COLORREF& clrLine,
                                                            COLORREF& clrFill)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    clrLine = bIsDisabled ? d.colorBarShadow : d.colorBarDarkShadow;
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

    int r = kZoomButtonRadius;
    if (IsDpiScaled())
        r = (int)(r * g_uixGlobalData.dpiScale);
    const CPoint ptCenter = rect.CenterPoint();
    const CRect rectCircle(CPoint(ptCenter.x - r, ptCenter.y - r), CSize(2 * r + 1, 2 * r + 1));
    {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameEllipse(rectCircle, clrFill, clrLine);
    }
    // A minus, with a plus's upright unless the button zooms out.
    DrawSolidLine(pDC, CPoint(ptCenter.x - r / 2, ptCenter.y), CPoint(ptCenter.x - r / 2 + r, ptCenter.y), clrLine,
                  drawingOnGlass);
    if (!bIsZoomOut)
        DrawSolidLine(pDC, CPoint(ptCenter.x, ptCenter.y - r / 2), CPoint(ptCenter.x, ptCenter.y - r / 2 + r),
                      clrLine, drawingOnGlass);
}

void CUIXVisualManager::OnDrawRibbonSliderChannel(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect)
{
    ASSERT_VALID(pSlider);
    const BOOL bVert = (pSlider->style & TBS_VERT) != 0 && !pSlider->intermediateMode;
    OnDrawSliderChannel(pDC, NULL, bVert, rect, drawingOnGlass);
}

void CUIXVisualManager::OnDrawRibbonSliderThumb(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect,
                                                BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    ASSERT_VALID(pSlider);
    const DWORD dwStyle = pSlider->style;
    const BOOL bVert = (dwStyle & TBS_VERT) != 0 && !pSlider->intermediateMode;
    const BOOL bLeft = (dwStyle & (TBS_BOTH | TBS_LEFT)) != 0;
    const BOOL bRight = (dwStyle & TBS_BOTH) != 0 || (dwStyle & TBS_LEFT) == 0;
    OnDrawSliderThumb(pDC, NULL, rect, bIsHighlighted, bIsPressed, bIsDisabled, bVert, bLeft, bRight,
                      drawingOnGlass);
}

void CUIXVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* /*pProgress*/,
                                                CRect rectProgress, CRect rectChunk, BOOL /*bInfiniteMode*/)
{
    ASSERT_VALID(pDC);
    if (!rectChunk.IsRectEmpty()) {
        rectChunk.DeflateRect(1, 1);
        if (drawingOnGlass) {
            CUIXDrawManager dm(*pDC);
            dm.FillAndFrameRect(rectChunk, g_uixGlobalData.colorHighlight, (COLORREF)-1);
        } else {
            pDC->FillRect(rectChunk, &g_uixGlobalData.brushHighlight);
        }
    }
    DrawFrame(pDC, rectProgress, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight, drawingOnGlass,
              g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* /*pSeparator*/, CRect rect)
{
    ASSERT_VALID(pDC);
    DrawFrame(pDC, rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight, drawingOnGlass,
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
    DrawEmbossedGlyph(pDC, glyphCheckMark, rect, 1, 1, UIX_GLYPH_BLACK);
}

void CUIXVisualManager::OnDrawRibbonMenuRadioButton(CDC* pDC, CUIXBaseRibbonElement* /*pElement*/, CRect rect,
                                                    BOOL /*bIsHighlighted*/, BOOL /*bIsDisabled*/)
{
    ASSERT_VALID(pDC);
    DrawEmbossedGlyph(pDC, glyphRadioDot, rect, 1, 1, UIX_GLYPH_BLACK);
}

COLORREF CUIXVisualManager::GetRibbonLinkTextColor(CUIXBaseRibbonElement* pElement)
{
    ASSERT_VALID(pElement);
    if (pElement->IsDisabled())
        return GetToolbarDisabledTextColor();
    return pElement->IsHighlighted() ? g_uixGlobalData.colorLinkHovered : g_uixGlobalData.colorLink;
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
    rectInner.DeflateRect(1, 0);
    if (bIsRaised || bIsSunken) {
        CUIXToolBarImages::FillDitherRect(pDC, rect);
        rectInner.DeflateRect(1, 2);
    }
    if (color != (COLORREF)-1) {
        CBrush brush(color);
        pDC->FillRect(rectInner, &brush);
    }

    const COLORREF clrBorder = g_uixGlobalData.colorButtonShadow;
    if (bIsTop && bIsBottom) {
        pDC->Draw3dRect(rectInner, clrBorder, clrBorder);
    } else {
        // A swatch inside a column of swatches shares its top and bottom edges with its neighbours.
        const CRect& r = rectInner;
        DrawSolidLine(pDC, CPoint(r.left, r.top), CPoint(r.left, r.bottom), clrBorder);
        DrawSolidLine(pDC, CPoint(r.right - 1, r.top), CPoint(r.right - 1, r.bottom), clrBorder);
        if (bIsTop)
            DrawSolidLine(pDC, CPoint(r.left, r.top), CPoint(r.right, r.top), clrBorder);
        if (bIsBottom)
            DrawSolidLine(pDC, CPoint(r.left, r.bottom - 1), CPoint(r.right, r.bottom - 1), clrBorder);
    }
    if (bIsRaised || bIsSunken)
        DrawBarFrame(pDC, rect, !bIsRaised);
}

BOOL CUIXVisualManager::ReservedRibbonOption373()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsRibbonMenuImageFramed()
{
    return FALSE;
}

void CUIXVisualManager::OnDrawRibbonMenuImageFrame(CDC* pDC, CUIXBaseRibbonElement* pElement, BOOL bAlternate)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pElement);
    int nKind = UIX_GLYPH_BLACK;
    if (pElement->IsDisabled())
        nKind = UIX_GLYPH_LIGHTGRAY;
    else if (!pElement->IsHighlighted() && IsRibbonMenuImageFramed())
        nKind = UIX_GLYPH_WHITE;
    CUIXMenuGlyphs::DrawCentered(pDC, bAlternate ? glyphMenuImageFrameAlt : glyphMenuImageFrame, pElement->GetRect(),
                                 nKind);
}

CSize CUIXVisualManager::GetRibbonMenuImageSize(CUIXBaseRibbonElement* /*pElement*/)
{
    return CUIXMenuGlyphs::GetGlyphSize();
}

BOOL CUIXVisualManager::ReservedOption380()
{
    return TRUE;
}

void CUIXVisualManager::OnFillRibbonShadowRect(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    CUIXDrawManager dm(*pDC);
    dm.FillAndFrameRect(rect, g_uixGlobalData.colorBarShadow, (COLORREF)-1);
}

BOOL CUIXVisualManager::ReservedRibbonOption382()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetPlainTextColor()
{
    return IsHighContrast() ? g_uixGlobalData.colorBarText : RGB(0, 0, 0);
}

CFont* CUIXVisualManager::GetRibbonButtonFont()
{
    return NULL;
}

void CUIXVisualManager::OnDrawRibbonEmbossedGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                  const RECT* pRect)
{
    ASSERT_VALID(pDC);
    DrawEmbossedElementGlyph(pDC, pElement, nGlyph, CRect(pRect));
}

void CUIXVisualManager::OnDrawRibbonReservedPart(CDC* /*pDC*/, int /*x*/, int /*yTop*/, int /*yBottom*/,
                                                 int /*nValue*/)
{
}
