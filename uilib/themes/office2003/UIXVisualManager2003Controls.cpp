// The 2003 look of the small controls: toolbar combo drop buttons and frames, browse buttons, calculator keys
// and display in the bar gradient; check boxes, radio buttons, control borders and expand boxes from the Windows
// theme where it is open. Without full colour the XP look draws.
#include "UIXVisualManager2003.h"
#include "UIXCalculator.h"
#include "UIXDrawManager.h"
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXThemeParts.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManagerShared.h"

#include <uxtheme.h>
#include <vssym32.h>

// Paints in layers: the fill for the state, then the separator, then the arrow on top. Disabled is
// tested first and so wins over dropped and hot, and dropped wins over hot. A null button is
// allowed and counts as one that shows its separator.
void CUIXVisualManager2003::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                  BOOL bIsHighlighted, CUIXToolbarComboBoxButton* pButton)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    const BOOL bSeparator = pButton == NULL || !pButton->DropSeparatorHidden;
    if (bDisabled) {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    } else if (bIsDropped || bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, bIsDropped ? &m_brHighlightDn : &m_brHighlight, NULL);
        // On glass the line goes through the draw manager, because a GDI pen does not write the
        // alpha channel that glass is blended with.
        if (bSeparator && drawingOnGlass) {
            CUIXDrawManager(*pDC).DrawLine(rect.left, rect.top, rect.left, rect.bottom, m_clrMenuItemBorder);
        } else if (bSeparator) {
            CPen pen(PS_SOLID, 1, m_clrMenuItemBorder);
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(rect.left, rect.top);
            // LineTo leaves out its end point, so the line covers the rows from top to bottom - 1
            // and stays inside rect.
            pDC->LineTo(rect.left, rect.bottom);
            // The old pen must be back in the device context before the local pen is destroyed at
            // the end of this block.
            pDC->SelectObject(pOldPen);
        }
    } else {
        // The idle button runs from the dark to the light bar colour, and its separator is a whole
        // frame in the window colour instead of a line at the left.
        CUIXDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
        if (bSeparator)
            uixtheme::FrameRect(pDC, rect, g_uixGlobalData.colorWindow);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphDownArrow, rect, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

void CUIXVisualManager2003::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                              BOOL bIsHighlighted, CUIXToolbarComboBoxButton* pButton)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    // An idle combo gets no frame here. A disabled one does, in the shadow colour, even when it is
    // neither dropped nor hot.
    if (!bDisabled && !bIsDropped && !bIsHighlighted)
        return;
    // The frame lies one pixel inside the given rect, so the outermost ring of pixels stays as it
    // was.
    rect.DeflateRect(1, 1);
    uixtheme::FrameRect(pDC, rect, bDisabled ? g_uixGlobalData.colorButtonShadow : m_clrMenuItemBorder);
}

// Tries three ways in turn: the Windows theme, the fill for glass, then the look's own gradient.
// TRUE tells the caller that the button was drawn. On these paths clrText is not written, so it
// keeps the value the caller put in.
BOOL CUIXVisualManager2003::OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText)
{
    if (!uixvm::IsFullColor() || pEdit == NULL)
        return CUIXVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, state, clrText);
    // An edit in the look's own mode keeps its browse button out of the Windows theme.
    if (!pEdit->visualManagerMode && GetThemeHandle(themeButton) != NULL) {
        // Disabled is tested first and wins over hot and pressed. The handle is checked before
        // IsWindowEnabled, which needs an existing window.
        const int nState = pEdit->GetSafeHwnd() != NULL && !pEdit->IsWindowEnabled() ? PBS_DISABLED
                           : state == uixvm::stateHighlighted                         ? PBS_HOT
                           : state == uixvm::statePressed                             ? PBS_PRESSED
                                                                                      : PBS_NORMAL;
        // The themed push button may have transparent corners, so the window colour is laid
        // beneath it first.
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
        DrawThemePart(themeButton, pDC, BP_PUSHBUTTON, nState, rect);
        return TRUE;
    }
    if (pEdit->onGlass) {
        const COLORREF clrFill = state == uixvm::statePressed       ? m_clrHighlightDnGradientDark
                                 : state == uixvm::stateHighlighted ? m_clrHighlightGradientDark
                                                                    : g_uixGlobalData.colorBarHighlight;
        // The rect grows by one pixel at the top, right and bottom but not at the left: (100, 2,
        // 116, 18) becomes (100, 1, 117, 19).
        CUIXDrawManager(*pDC).FillAndFrameRect(CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1),
                                               clrFill, m_clrToolBarGradientDark);
        return TRUE;
    }
    if (state == uixvm::statePressed || state == uixvm::stateHighlighted) {
        OnFillHighlightedArea(pDC, rect, state == uixvm::statePressed ? &m_brHighlightDn : &m_brHighlight, NULL);
        // The frame belongs to the hot and pressed states; an idle button shows just the gradient.
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    } else {
        CUIXDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    }
    return TRUE;
}

BOOL CUIXVisualManager2003::OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state,
                                                   int cmd, CUIXCalculator* pCalculator)
{
    if (!uixvm::IsFullColor())
        return CUIXVisualManagerXP::OnDrawCalculatorButton(pDC, rect, pButton, state, cmd, pCalculator);
    // Pressed and hot come before the dialog test, so those keys look the same in a dialog as on a
    // bar.
    if (state == uixvm::statePressed) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, NULL);
    } else if (state == uixvm::stateHighlighted) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
    } else if (IsDialogLook(pCalculator)) {
        CUIXDrawManager(*pDC).FillGradient(rect, g_uixGlobalData.colorButtonFace,
                                           g_uixGlobalData.colorButtonHighlight, TRUE);
        // The dialog key has its own frame colour and leaves here; falling through would paint the
        // bar-coloured frame over it.
        pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonShadow);
        return TRUE;
    } else {
        CUIXDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    }
    pDC->Draw3dRect(rect, m_clrToolBarGradientDark, m_clrToolBarGradientDark);
    return TRUE;
}

// Paints the background and frame of the display alone. The text and the memory flag are not used
// on this path and are merely handed on to the XP look.
BOOL CUIXVisualManager2003::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                                    CUIXCalculator* pCalculator)
{
    if (!uixvm::IsFullColor())
        return CUIXVisualManagerXP::OnDrawCalculatorDisplay(pDC, rect, strText, bMem, pCalculator);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    pDC->Draw3dRect(rect, m_clrToolBarGradientDark, m_clrToolBarGradientDark);
    return TRUE;
}

void CUIXVisualManager2003::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                             BOOL bEnabled)
{
    // The helper takes the highlight before the state and enabled before pressed, unlike this
    // method. As these are plain integer types, the compiler would accept a wrong order. A FALSE
    // result sends the drawing to the base class, past the XP look.
    if (!DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed))
        CUIXVisualManager::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CUIXVisualManager2003::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bEnabled)
{
    // The helper's order differs here too: highlighted before on, enabled before pressed.
    if (!DrawRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed))
        CUIXVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

void CUIXVisualManager2003::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass)
{
    COLORREF clrBorder = (COLORREF)-1;
    HTHEME hTheme = GetThemeHandle(themeComboBox);
    // The tests run from left to right, so the function pointer is called only once both it and
    // the theme handle are known to be non-null. A failure of any of the three leads to the base
    // class border.
    if (hTheme == NULL || pfnGetThemeColor == NULL ||
        FAILED(pfnGetThemeColor(hTheme, CP_BORDER, 0, TMT_BORDERCOLOR, &clrBorder))) {
        CUIXVisualManager::OnDrawControlBorder(pDC, rect, pWndCtrl, bDrawOnGlass);
        return;
    }
    // Two rings are drawn from the outside in: for (0, 0, 100, 20) the theme's border colour goes
    // on that rect and the window colour on (1, 1, 99, 19).
    const COLORREF colors[] = {clrBorder, g_uixGlobalData.colorWindow};
    for (COLORREF color : colors) {
        // Draw3dRect paints with GDI, which does not supply alpha for glass, so there the draw
        // manager draws the ring.
        if (bDrawOnGlass)
            CUIXDrawManager(*pDC).FillAndFrameRect(rect, (COLORREF)-1, color);
        else
            pDC->Draw3dRect(rect, color, color);
        rect.DeflateRect(1, 1);
    }
}

void CUIXVisualManager2003::OnDrawExpandCollapseBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    // The box colour matters in the fallback alone; a themed glyph brings its own colours.
    if (!DrawThemePart(themeTreeView, pDC, TVP_GLYPH, bIsOpened ? GLPS_OPENED : GLPS_CLOSED, rect))
        CUIXVisualManager::OnDrawExpandCollapseBox(pDC, rect, bIsOpened, colorBox);
}
