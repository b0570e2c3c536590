// UIXVisualManagerToolbars.cpp - the base look that reads toolbar buttons: menu button borders, highlighted menu
// item text, menu check marks, checked items of popup windows, the normal-state test and the property grid's
// buttons.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerShared.h"

#include <vssym32.h>

namespace {

// Draws the default look of these items from a button's style bits and the shared colours in
// g_uixGlobalData. A NULL button counts as neither checked nor disabled. A checked item takes two
// calls, one for the fill and one for the border. The property grid buttons try the Windows theme
// first and fall back to classic drawing, where a temporary combo button stands in for a real one.
const int kGlyphCheckMark = 2;
const int kGlyphRadioDot = 12;

BOOL IsChecked(const CUIXToolbarButton* pItem)
{
    return pItem != NULL && (pItem->Style & TBBS_CHECKED) != 0;
}

} // namespace

// ---- Menu buttons ----

void CUIXVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, int state)
{
    // With single-line menu borders, a button whose popup is open gets no border here.
    if (singleLineMenuBorders && pButton != NULL && pButton->IsDroppedDown())
        return;
    OnDrawButtonBorder(pDC, pButton, rect, state);
}

COLORREF CUIXVisualManager::GetHighlightedMenuItemTextColor(CUIXToolbarMenuButton* pButton)
{
    return pButton != NULL && (pButton->Style & TBBS_DISABLED) ? g_uixGlobalData.colorGrayText
                                                                : g_uixGlobalData.colorHighlightText;
}

void CUIXVisualManager::OnDrawMenuCheck(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, BOOL /*bHighlight*/,
                                        BOOL bIsRadio)
{
    BOOL bDisabled = pButton != NULL && (pButton->Style & TBBS_DISABLED);
    CUIXMenuGlyphs::DrawCentered(pDC, bIsRadio ? kGlyphRadioDot : kGlyphCheckMark, rect,
                                 bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

BOOL CUIXVisualManager::IsButtonStateNormal(CUIXToolbarButton* pButton, int /*state*/)
{
    // The answer comes from the style bits alone: a checked or indeterminate button is not normal,
    // while one that is merely disabled still is.
    return pButton == NULL || (pButton->Style & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0;
}

// ---- Checked items ----

BOOL CUIXVisualManager::OnFillCheckedItem(CDC* pDC, CRect rect, CUIXToolbarButton* pItem)
{
    ASSERT_VALID(pDC);
    if (IsChecked(pItem)) {
        // One pixel is left free on each side for the border: a 20 by 20 rectangle gets an 18 by
        // 18 dither.
        rect.DeflateRect(1, 1);
        CUIXToolBarImages::FillDitherRect(pDC, rect);
    }
    return TRUE;
}

BOOL CUIXVisualManager::OnDrawCheckedItemBorder(CDC* pDC, const RECT* pRect, CUIXToolbarButton* pItem, int state)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    // Draw3dRect takes the top-left colour first, so shadow before highlight looks sunken and the
    // reverse looks raised. Checked wins over highlighted.
    if (IsChecked(pItem))
        pDC->Draw3dRect(pRect, d.colorBarShadow, d.colorBarHighlight);
    else if (state == uixvm::stateHighlighted)
        pDC->Draw3dRect(pRect, d.colorBarHighlight, d.colorBarShadow);
    return TRUE;
}

// ---- Property grid buttons ----

void CUIXVisualManager::OnDrawPropertyGridButton(CDC* pDC, CRect rect, CUIXPropertyGridProperty* /*pProp*/,
                                                 BOOL /*bBarColors*/, BOOL /*bDefault*/, BOOL bEnabled,
                                                 BOOL bIsPressed, BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    if (OnDrawComboDropButtonThemed(pDC, rect, !bEnabled, bIsPressed, bIsHighlighted))
        return;
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    // The drawing call takes a combo button, and a default one has ControlLook FALSE; it lives
    // only for this call.
    CUIXToolbarComboBoxButton button;
    OnDrawComboDropButton(pDC, rect, !bEnabled, bIsPressed, bIsHighlighted, &button);
}

COLORREF CUIXVisualManager::OnDrawPropertyGridThemedButton(CDC* pDC, CRect rect,
                                                           CUIXPropertyGridProperty* /*pProp*/, BOOL bBarColors,
                                                           BOOL /*bDefault*/, BOOL bEnabled, BOOL bIsPressed,
                                                           BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    HTHEME hTheme = GetThemeHandle(themeButton);
    if (hTheme != NULL && pfnDrawThemeBackground != NULL) {
        int nState = PBS_NORMAL;
        // Disabled outranks pressed, and pressed outranks highlighted, so a disabled button under
        // the mouse still gets PBS_DISABLED.
        if (!bEnabled)
            nState = PBS_DISABLED;
        else if (bIsPressed)
            nState = PBS_PRESSED;
        else if (bIsHighlighted)
            nState = PBS_HOT;
        DrawThemePart(themeButton, pDC, BP_PUSHBUTTON, nState, rect);
        // This value goes back to the caller when the theme colour function is not available, so
        // it must not be taken for a real colour.
        COLORREF clrText = (COLORREF)-1;
        if (pfnGetThemeColor != NULL)
            pfnGetThemeColor(hTheme, BP_PUSHBUTTON, nState, TMT_TEXTCOLOR, &clrText);
        return clrText;
    }

    pDC->FillRect(rect, bBarColors ? &g_uixGlobalData.brushBarFace : &g_uixGlobalData.brushButtonFace);
    CUIXToolbarComboBoxButton button;
    OnDrawButtonBorder(pDC, &button, rect, bIsPressed ? 1 : 0);
    if (!bEnabled)
        return g_uixGlobalData.colorGrayText;
    // The text colour pairs with the brush chosen above: bar text on the bar face, button text on
    // the button face.
    return bBarColors ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorButtonText;
}
