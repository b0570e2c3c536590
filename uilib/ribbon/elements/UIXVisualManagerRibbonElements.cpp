// UIXVisualManagerRibbonElements.cpp - the base look of ribbon elements that reads them: button faces and
// borders, recent-file buttons, palette icons, the hot frame, the slider, link text and menu image frames.
#include "UIXVisualManager.h"

#include "UIXBaseRibbonElement.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonSlider.h"
#include "UIXScopedBrush.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

namespace {

// A recent-file button's pin is drawn white on a highlight text colour lighter than this in every channel.
const int kLightTextChannel = 192;

// Accepts NULL, which counts as no edit. A TRUE answer is what makes the downcast in
// OnFillRibbonButton valid.
BOOL IsEdit(const CUIXRibbonButton* pButton)
{
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonEdit));
}

// A ribbon edit's face: its text box, and a frame from the box to the element's right edge.
void FillRibbonEdit(CDC* pDC, CUIXRibbonEdit* pEdit)
{
    const CRect rect = pEdit->GetRect();
    const CRect rectFrame(pEdit->editRect.left, rect.top, rect.right, rect.bottom);
    // Plain GDI painting does not set the alpha that a glass surface needs, so the draw manager
    // paints box and frame in one step there.
    if (CUIXVisualManager::drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rectFrame, g_uixGlobalData.colorWindow, g_uixGlobalData.colorBarShadow);
        return;
    }
    // The box turns to the full window colour while the edit is hot or dropped down, and is only
    // tinted at rest.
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
    // The line runs along the edge of menuRect that meets the command part. For a menuRect of (40,
    // 0, 52, 22) it goes from (40, 0) to (40, 22); with splitHorizontal it follows the top edge
    // instead.
    const CRect& r = pButton->menuRect;
    const CPoint ptTo = pButton->splitHorizontal ? CPoint(r.right, r.top) : CPoint(r.left, r.bottom);
    uixvm::DrawSolidLine(pDC, r.TopLeft(), ptTo, g_uixGlobalData.colorBarShadow, CUIXVisualManager::drawingOnGlass);
}

// A NULL element is allowed and draws as enabled.
void DrawEmbossedElementGlyph(CDC* pDC, const CUIXBaseRibbonElement* pElement, int nGlyph, const CRect& rect)
{
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    uixvm::DrawEmbossedGlyph(pDC, nGlyph, rect, 0, 1, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

BOOL IsLightColor(COLORREF clr, int nChannel)
{
    // The comparison is strict: with a limit of 192, a channel of exactly 192 is not light.
    return GetRValue(clr) > nChannel && GetGValue(clr) > nChannel && GetBValue(clr) > nChannel;
}

// A command of the backstage view whose page shows.
bool IsShownBackstagePage(CUIXRibbonButton* pButton)
{
    return pButton->IsChecked() && pButton->GetBackstageViewItem() != NULL;
}

} // namespace

// Paints the face only and returns the text colour that goes with it, or -1 when the fill calls
// for no special one. The tests run in order of precedence: edits, buttons with the toolbar look,
// the highlight, then the shown backstage page. A menu item matching none of them is left
// unpainted.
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
        // With the toolbar look only a checked button that is not hot gets a face; a hot one is
        // marked by its border alone.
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
    // Tested before the backstage page, so the shown page's command takes the ordinary highlight
    // while it is hot. The highlight text colour must go with this fill to stay readable.
    if (pButton->IsHighlighted()) {
        pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
        return g_uixGlobalData.colorHighlightText;
    }
    // The backstage view's command whose page shows is the view's selection: a sunken face (its border follows)
    // halfway between the bar's face and its shadow, which the column's face (the bar's) sets apart.
    if (IsShownBackstagePage(pButton)) {
        // Each channel is averaged by itself, in int, so the sum cannot overflow a byte: 240 and
        // 160 give 200.
        const COLORREF clrFace = g_uixGlobalData.colorBarFace;
        const COLORREF clrShadow = g_uixGlobalData.colorBarShadow;
        const COLORREF clrSelected = RGB((GetRValue(clrFace) + GetRValue(clrShadow)) / 2,
                                         (GetGValue(clrFace) + GetGValue(clrShadow)) / 2,
                                         (GetBValue(clrFace) + GetBValue(clrShadow)) / 2);
        if (drawingOnGlass)
            CUIXDrawManager(*pDC).FillAndFrameRect(rect, clrSelected, (COLORREF)-1);
        else
            pDC->FillSolidRect(rect, clrSelected);
    }
    return (COLORREF)-1;
}

// Fills either the whole button or only its menuRect. Only the whole fill returns the highlight
// text colour; with the partial one the label still lies on the old background and keeps its own
// colour. pbDarkGlyph may be NULL when the caller draws no pin.
COLORREF CUIXVisualManager::OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    // Set before any test, so the caller gets a definite answer even when nothing is filled.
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
    // The pin turns light only on a highlight painted just now. With white highlight text (255 in
    // each channel) the answer becomes FALSE; with black it stays TRUE.
    if (bFilled && pbDarkGlyph != NULL && IsLightColor(g_uixGlobalData.colorHighlightText, kLightTextChannel))
        *pbDarkGlyph = FALSE;
    return clrText;
}

void CUIXVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    // FillRibbonEdit has already drawn the edit's frame along with its face.
    if (IsEdit(pButton))
        return;
    // A checked menu item that is not hot has no border, except the shown backstage page, whose
    // face needs the sunken edge.
    if (pButton->IsChecked() && !pButton->IsHighlighted() && pButton->IsMenuMode() && !IsShownBackstagePage(pButton))
        return;
    // Pressed, checked and dropped down share the pressed frame; a button that is only hot or
    // focused gets the other one.
    const BOOL bPressedLook = pButton->IsPressed() || pButton->IsChecked() || pButton->IsDroppedDown();
    if (!bPressedLook && !pButton->IsHighlighted() && !pButton->IsFocused())
        return;

    const CRect rect = pButton->GetRect();
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, (COLORREF)-1, g_uixGlobalData.colorBarShadow);
    } else {
        uixvm::DrawBarFrame(pDC, rect, bPressedLook);
    }
    // An empty menuRect means the button has no second part to divide off.
    if (!pButton->menuRect.IsRectEmpty())
        DrawSplitLine(pDC, pButton);
}

// Makes the same tests in the same order as OnFillRecentFileButton, so the frame surrounds exactly
// the part filled there. Change the two together.
void CUIXVisualManager::OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (pButton->IsMenuAreaHighlighted() || pButton->IsFocused())
        uixvm::DrawBarFrame(pDC, pButton->GetRect(), FALSE);
    else if (pButton->IsCommandAreaHighlighted())
        uixvm::DrawBarFrame(pDC, pButton->menuRect, FALSE);
}

void CUIXVisualManager::OnDrawRibbonPaletteIcon(CDC* pDC, CUIXRibbonPaletteIcon* pIcon)
{
    // The face goes first so that it cannot cover the border. The returned text colour is dropped,
    // as nothing here draws text.
    OnFillRibbonButton(pDC, pIcon);
    OnDrawRibbonButtonBorder(pDC, pIcon);
}

void CUIXVisualManager::OnDrawRibbonGalleryNavigationGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                           CRect rect)
{
    ASSERT_VALID(pDC);
    DrawEmbossedElementGlyph(pDC, pElement, nGlyph, rect);
}

COLORREF CUIXVisualManager::OnDrawRibbonElementHotFrame(CDC* pDC, int /*nState*/, CUIXBaseRibbonElement* pElement)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pElement);
    // An element that is not highlighted gets no frame, even when pressed. The frame lies one
    // pixel inside the element.
    if (pElement->IsHighlighted()) {
        CRect rect = pElement->GetRect();
        rect.DeflateRect(1, 1);
        uixvm::DrawBarFrame(pDC, rect, pElement->IsPressed());
    }
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonSliderChannel(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect)
{
    ASSERT_VALID(pSlider);
    // intermediateMode overrides the vertical style bit; the thumb applies the same rule, so
    // channel and thumb agree.
    const BOOL bVert = (pSlider->style & TBS_VERT) != 0 && !pSlider->intermediateMode;
    OnDrawSliderChannel(pDC, NULL, bVert, rect, drawingOnGlass);
}

void CUIXVisualManager::OnDrawRibbonSliderThumb(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect,
                                                BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    ASSERT_VALID(pSlider);
    const DWORD dwStyle = pSlider->style;
    const BOOL bVert = (dwStyle & TBS_VERT) != 0 && !pSlider->intermediateMode;
    // TBS_RIGHT is zero and cannot be tested as a bit, so the right side is taken from the absence
    // of TBS_LEFT. Style 0 gives right only, TBS_LEFT gives left only, and TBS_BOTH gives both. On
    // a horizontal slider the same bits stand for top and bottom.
    const BOOL bLeft = (dwStyle & (TBS_BOTH | TBS_LEFT)) != 0;
    const BOOL bRight = (dwStyle & TBS_BOTH) != 0 || (dwStyle & TBS_LEFT) == 0;
    OnDrawSliderThumb(pDC, NULL, rect, bIsHighlighted, bIsPressed, bIsDisabled, bVert, bLeft, bRight,
                      drawingOnGlass);
}

COLORREF CUIXVisualManager::GetRibbonLinkTextColor(CUIXBaseRibbonElement* pElement)
{
    ASSERT_VALID(pElement);
    // Tested first, so a disabled link does not take the hover colour under the cursor.
    if (pElement->IsDisabled())
        return GetToolbarDisabledTextColor();
    return pElement->IsHighlighted() ? g_uixGlobalData.colorLinkHovered : g_uixGlobalData.colorLink;
}

void CUIXVisualManager::OnDrawRibbonMenuImageFrame(CDC* pDC, CUIXBaseRibbonElement* pElement, BOOL bAlternate)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pElement);
    // Disabled wins over everything. White is used only for an item that is not hot, in a look
    // that frames its menu images; the remaining cases stay black.
    int nKind = UIX_GLYPH_BLACK;
    if (pElement->IsDisabled())
        nKind = UIX_GLYPH_LIGHTGRAY;
    else if (!pElement->IsHighlighted() && IsRibbonMenuImageFramed())
        nKind = UIX_GLYPH_WHITE;
    CUIXMenuGlyphs::DrawCentered(pDC, bAlternate ? uixvm::glyphMenuImageFrameAlt : uixvm::glyphMenuImageFrame,
        pElement->GetRect(), nKind);
}

void CUIXVisualManager::OnDrawRibbonEmbossedGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                  const RECT* pRect)
{
    ASSERT_VALID(pDC);
    // Uses the same routine as the gallery navigation glyphs, so both grey out alike. pRect must
    // point to a rectangle, since it is copied here.
    DrawEmbossedElementGlyph(pDC, pElement, nGlyph, CRect(pRect));
}

void CUIXVisualManager::OnFillRibbonCheckedMenuImage(CDC* pDC, CUIXRibbonButton* /*pButton*/, CRect rectImage)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectImage, &g_uixGlobalData.brushLight);
    // Shadow on the top and left and highlight on the bottom and right make the checked image look
    // pressed in.
    pDC->Draw3dRect(rectImage, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
}
