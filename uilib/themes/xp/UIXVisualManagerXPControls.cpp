// The XP look of the library's small controls: drop-down, spin, date-time, browse and clear buttons become flat
// areas lit in the highlight colours inside a one-pixel item frame; calculator keys, list and combo items take
// the same fills; push buttons are flat faces; the property grid gets flat frames.
#include "UIXVisualManagerXP.h"
#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPropertyGridCtrl.h"
#include "UIXSpinButtonCtrl.h"
#include "UIXThemeParts.h"
#include "UIXToolbarEditBoxButton.h"
#include "UIXVisualManagerShared.h"

namespace {

// Spin button state bits: pressed halves in the low two bits (the first half 1, the second 2), hot halves 4 and
// 8, disabled 0x10.
const int kSpinPressedMask = 3;
const int kSpinHotFirst = 4;
const int kSpinHotSecond = 8;
const int kSpinDisabled = 0x10;

} // namespace

// Draws fill, left edge and glyph in that order. The DC's text colour is saved first and put back
// last, whatever the drawing in between does to it.
void CUIXVisualManagerXP::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                BOOL bIsHighlighted, CUIXToolbarComboBoxButton* /*pButton*/)
{
    const COLORREF clrTextOld = pDC->GetTextColor();
    if (bIsDropped || bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, bIsDropped ? &m_brHighlightDn : &m_brHighlight, NULL);
        // In the lit states the left edge alone is drawn, as a divider; the frame around the combo
        // is the task of OnDrawComboBorder, which reacts to the same two flags.
        if (drawingOnGlass) {
            CUIXDrawManager(*pDC).DrawLine(rect.left, rect.top, rect.left, rect.bottom, m_clrMenuItemBorder);
        } else {
            CPen* pOldPen = pDC->SelectObject(&m_penMenuItemBorder);
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->SelectObject(pOldPen);
        }
    } else {
        uixtheme::FillAndFrame(pDC, rect, &g_uixGlobalData.brushBarFace, g_uixGlobalData.colorBarFace,
                     drawingOnGlass ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorBarWindow);
    }
    // Disabled wins over everything. White needs both flags: a combo that is dropped but not
    // highlighted keeps a black arrow.
    const int nKind = bDisabled ? UIX_GLYPH_GRAY : bIsDropped && bIsHighlighted ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK;
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphDownArrow, rect, nKind);
    pDC->SetTextColor(clrTextOld);
}

void CUIXVisualManagerXP::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                            BOOL bIsHighlighted, CUIXToolbarComboBoxButton* /*pButton*/)
{
    // An idle combo has no frame, except in high contrast, where it is always drawn.
    if (!bIsDropped && !bIsHighlighted && !IsHighContrastMode())
        return;
    rect.DeflateRect(1, 1);
    uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
}

void CUIXVisualManagerXP::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                           CUIXToolbarEditBoxButton* pButton)
{
    // The flat look is a switch shared by all edit box buttons. When it is off, the base class
    // draws the border; when it is on, an edit that is not highlighted has no border at all.
    if (!CUIXToolbarEditBoxButton::EditFlatMode) {
        CUIXVisualManager::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    if (bIsHighlighted)
        uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
}

// Splits the rectangle into two halves that share an edge, then fills each and draws its glyph by
// state. The index of a half ties together its rectangle, its glyph and the state bits, so these
// must stay in the same order.
void CUIXVisualManagerXP::OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                                            CUIXSpinButtonCtrl* pSpinCtrl)
{
    // Half 0 is the upper (vertical) or right (horizontal) button, half 1 the lower or left one.
    CRect rectHalf[2] = {rectSpin, rectSpin};
    int nGlyph[2];
    if (!bOrientation) {
        // An odd pixel goes to the upper half: a height of 21 gives 21 - 10 = 11 rows above and 10
        // below. The second half starts where the first ends, so no row is left unpainted.
        rectHalf[0].bottom = rectSpin.bottom - rectSpin.Height() / 2;
        rectHalf[1].top = rectHalf[0].bottom;
        nGlyph[0] = uixvm::glyphUpArrow;
        nGlyph[1] = uixvm::glyphDownArrow;
    } else {
        // Here the odd pixel goes to the left button, which is half 1: a width of 21 gives 11
        // columns on the left and 10 on the right.
        rectHalf[1].right = rectSpin.right - rectSpin.Width() / 2;
        rectHalf[0].left = rectHalf[1].right;
        nGlyph[0] = uixvm::glyphRightArrow;
        nGlyph[1] = uixvm::glyphLeftArrow;
    }
    // Turns the pressed bits into an index: 1 becomes 0, 2 becomes 1, and 0 becomes -1, which
    // matches no half. If both hot bits are set, the first half wins.
    const int nPressed = (nState & kSpinPressedMask) - 1;
    const int nHot = (nState & kSpinHotFirst) ? 0 : (nState & kSpinHotSecond) ? 1 : -1;
    const BOOL bDisabled = (nState & kSpinDisabled) != 0;
    for (int i = 0; i < 2; i++) {
        int nKind = CUIXMenuGlyphs::ChooseColorKind(g_uixGlobalData.colorBarFace, TRUE);
        if (i == nPressed || i == nHot) {
            // Pressed takes precedence when a half is both pressed and hot, and the glyph colour
            // is chosen against the same fill.
            const BOOL bPressed = i == nPressed;
            OnFillHighlightedArea(pDC, rectHalf[i], bPressed ? &m_brHighlightDn : &m_brHighlight, NULL);
            nKind = CUIXMenuGlyphs::ChooseColorKind(bPressed ? m_clrHighlightDn : m_clrHighlight, TRUE);
        } else {
            OnFillSpinButton(pDC, pSpinCtrl, rectHalf[i], bDisabled);
        }
        // Disabled changes the glyph after the fill has been settled, so gray replaces any colour
        // chosen above.
        if (bDisabled)
            nKind = UIX_GLYPH_GRAY;
        CUIXMenuGlyphs::DrawCentered(pDC, nGlyph[i], rectHalf[i], nKind);
    }
    // The frame waits until both halves are painted; inside the loop, the fill of the second half
    // would follow the frame of the first. A half that is pressed but not hot gets no frame.
    if (nHot >= 0)
        uixtheme::FrameRect(pDC, rectHalf[nHot], m_clrMenuItemBorder);
}

void CUIXVisualManagerXP::OnFillSpinButton(CDC* pDC, CWnd* /*pWnd*/, CRect rect, BOOL bDisabled)
{
    // Fill brush and fill colour are passed as a pair and must name the same shade, so both switch
    // together on bDisabled. The frame colour is the same in either case.
    uixtheme::FillAndFrame(pDC, rect, bDisabled ? &g_uixGlobalData.brushButtonFace : &g_uixGlobalData.brushBarFace,
                 bDisabled ? g_uixGlobalData.colorButtonFace : g_uixGlobalData.colorBarFace,
                 g_uixGlobalData.colorBarHighlight);
}

void CUIXVisualManagerXP::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                   BOOL bHighlighted, CUIXDateTimeCtrl* /*pCtrl*/)
{
    // Pressed wins over highlighted for the fill, whereas the frame at the end depends on
    // bHighlighted alone. bDisabled does not affect the fill, just the glyph.
    if (bPressed || bHighlighted)
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, NULL);
    else
        uixtheme::FillAndFrame(pDC, rect, &g_uixGlobalData.brushBarFace, g_uixGlobalData.colorBarFace,
                     g_uixGlobalData.colorBarHighlight);
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphDownArrow, rect,
                                 bDisabled ? UIX_GLYPH_GRAY
                                           : CUIXMenuGlyphs::ChooseColorKind(g_uixGlobalData.colorBarFace, TRUE));
    if (bHighlighted)
        uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
}

BOOL CUIXVisualManagerXP::OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText)
{
    // An edit that is not in visual manager mode keeps the base drawing, and so does a NULL edit,
    // which must be tested before the flag is read.
    if (pEdit == NULL || !pEdit->visualManagerMode)
        return CUIXVisualManager::OnDrawBrowseButton(pDC, rect, pEdit, state, clrText);
    // Hot and pressed buttons join the edit's frame: their frame reaches one pixel further up, right and down.
    const CRect rectFrame(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
    // The wider frame leaves the left edge where it is: a button at (100, 5, 116, 21) is framed as
    // (100, 4, 117, 22). In the normal state the frame stays inside rect.
    if (state == uixvm::statePressed) {
        pDC->FillRect(rect, &m_brHighlightDn);
        uixtheme::FrameRect(pDC, rectFrame, m_clrMenuItemBorder);
        pDC->SetTextColor(g_uixGlobalData.colorWindow);
        // The pressed state is the one case that writes clrText; otherwise the caller's value
        // stands, so it should be set before the call.
        clrText = g_uixGlobalData.colorWindow;
    } else if (state == uixvm::stateHighlighted) {
        pDC->FillRect(rect, &m_brHighlight);
        uixtheme::FrameRect(pDC, rectFrame, m_clrMenuItemBorder);
    } else {
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
        uixtheme::FrameRect(pDC, rect, g_uixGlobalData.colorBarHighlight);
    }
    return TRUE;
}

void CUIXVisualManagerXP::OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect)
{
    // A button that is not hot gets a gradient without a frame, even if it is pushed: the pushed
    // flag is looked at further down, once hot is known to be set.
    if (pButton == NULL || !pButton->hot) {
        CUIXDrawManager(*pDC).FillGradient(rect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarHighlight,
                                           TRUE);
        return;
    }
    OnFillHighlightedArea(pDC, rect, pButton->pushed ? &m_brHighlightDn : &m_brHighlight, NULL);
    uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
}

BOOL CUIXVisualManagerXP::OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* /*pButton*/, int state,
                                                 int /*cmd*/, CUIXCalculator* /*pCalculator*/)
{
    // The normal state paints no background, so whatever lies under the key shows inside the
    // frame. In the pressed state the text colour is left set in the DC on return.
    if (state == uixvm::statePressed) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, NULL);
        pDC->SetTextColor(g_uixGlobalData.colorWindow);
    } else if (state == uixvm::stateHighlighted) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
    }
    uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
    return TRUE;
}

BOOL CUIXVisualManagerXP::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& /*strText*/, BOOL /*bMem*/,
                                                  CUIXCalculator* /*pCalculator*/)
{
    // Draws the background and the frame and no text; the string passed in is not used.
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
    return TRUE;
}

// Maps the two flags to a fill: both give the darkest state brush, selected alone the checked one,
// focused alone the plain highlight. NULL means that the item is in neither state, and callers
// must test for it before filling.
CBrush* CUIXVisualManagerXP::ItemHighlightBrush(BOOL bFocused, BOOL bSelected)
{
    if (bSelected)
        return bFocused ? &m_brHighlightDn : &m_brHighlightChecked;
    return bFocused ? &m_brHighlight : NULL;
}

COLORREF CUIXVisualManagerXP::OnFillListBoxItem(CDC* pDC, CUIXListBox* /*pListBox*/, int /*nItem*/, CRect rect,
                                                BOOL bIsHighlihted, BOOL bIsSelected)
{
    // An item in neither state is left unpainted here, so its background has to be there already.
    // OnFillComboBoxItem, in contrast, fills it with the window brush.
    if (CBrush* pBrush = ItemHighlightBrush(bIsHighlihted, bIsSelected)) {
        OnFillHighlightedArea(pDC, rect, pBrush, NULL);
        uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
    }
    return g_uixGlobalData.colorButtonText;
}

COLORREF CUIXVisualManagerXP::OnFillComboBoxItem(CDC* pDC, CUIXComboBox* /*pComboBox*/, int /*nItem*/, CRect rect,
                                                 BOOL bIsHighlihted, BOOL bIsSelected)
{
    CBrush* pBrush = ItemHighlightBrush(bIsHighlihted, bIsSelected);
    if (pBrush == NULL) {
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
        // The text colour goes with the fill: window text on the window brush, button text on a
        // highlight.
        return g_uixGlobalData.colorWindowText;
    }
    OnFillHighlightedArea(pDC, rect, pBrush, NULL);
    uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
    return g_uixGlobalData.colorButtonText;
}

// Shows the first state that applies: disabled, then pressed or checked, then hot or focused, then
// idle. Each branch paints the face and clrFace keeps its colour, from which the text colour is
// worked out at the end. A NULL button goes to the base class.
BOOL CUIXVisualManagerXP::OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText)
{
    if (pButton == NULL)
        return CUIXVisualManager::OnDrawPushButton(pDC, rect, pButton, clrText);
    // Both tests ask for a window first, so a button without one counts as enabled and unfocused.
    const BOOL bDisabled = pButton->GetSafeHwnd() != NULL && !pButton->IsWindowEnabled();
    const BOOL bFocused = pButton->GetSafeHwnd() != NULL && CWnd::GetFocus() == pButton;
    const BOOL bGlassOld = drawingOnGlass;
    // drawingOnGlass is shared state that other methods of this class read, for instance the combo
    // and border drawing. It takes the button's value just while the face is drawn.
    drawingOnGlass = pButton->onGlass;

    COLORREF clrFace = g_uixGlobalData.colorBarFace;
    if (bDisabled) {
        uixtheme::FillAndFrame(pDC, rect, &g_uixGlobalData.brushBarFace, clrFace, g_uixGlobalData.colorBarShadow);
    } else if (pButton->IsPressed() || pButton->checked) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, NULL);
        uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
        // clrFace must follow the fill; a branch that painted a highlight without updating it
        // would have its text judged against the bar face.
        clrFace = m_clrHighlightDn;
    } else if (pButton->hot || bFocused) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
        uixtheme::FrameRect(pDC, rect, m_clrMenuItemBorder);
        clrFace = m_clrHighlight;
    } else {
        uixtheme::FillAndFrame(pDC, rect, &g_uixGlobalData.brushBarFace, clrFace, g_uixGlobalData.colorBarDarkShadow);
    }
    // Puts the flag back for the next control. A return added between the two assignments would
    // leave this button's setting in force for later drawing.
    drawingOnGlass = bGlassOld;
    // Dark faces (any channel at 128 or less) take white text.
    if (GetRValue(clrFace) <= 128 || GetGValue(clrFace) <= 128 || GetBValue(clrFace) <= 128)
        clrText = RGB(255, 255, 255);
    // On a light face clrText keeps the caller's value: RGB(200, 200, 129) leaves it alone, while
    // RGB(200, 200, 128) turns it white.
    return TRUE;
}

void CUIXVisualManagerXP::OnDrawPropertyGridBorder(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/, CRect rect)
{
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    // The second frame goes one pixel further in, giving a shadow line outside and a bar-face line
    // inside.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarFace);
}

void CUIXVisualManagerXP::OnDrawPropertyGridEditBorder(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/, const RECT* pRect)
{
    pDC->Draw3dRect(pRect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarFace);
}

COLORREF CUIXVisualManagerXP::GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid)
{
    // At 8 bits per pixel or fewer the scaled shade may not exist in the palette, so the base
    // class picks the colour.
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return CUIXVisualManager::GetPropertyGridGroupColor(pGrid);
    // A NULL grid counts as not using bar colours and gets the shade derived from the button face.
    const BOOL bBar = pGrid != NULL && pGrid->IsBarColors();
    return CUIXDrawManager::ScaleColor(bBar ? g_uixGlobalData.colorBarFace : g_uixGlobalData.colorButtonFace, 94);
}

COLORREF CUIXVisualManagerXP::GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid)
{
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return CUIXVisualManager::GetPropertyGridLineColor(pGrid);
    // Follows the same choice as the group colour, so lines and group rows stay within one family:
    // bar colours or button colours.
    return pGrid != NULL && pGrid->IsBarColors() ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorButtonShadow;
}
