// UIXVisualManagerPanes.cpp - the base look of check boxes and radio buttons.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"

#include <vssym32.h>

namespace {

// Passed to CUIXMenuGlyphs::DrawCentered as the tick of state 1, both on glass and off it.
const int kGlyphCheckMark = 2;

} // namespace

CSize CUIXVisualManager::GetCheckRadioDefaultSize()
{
    // The theme's size for an unchecked box is preferred, and the menu check metrics step in when
    // there is no theme handle or no function pointer, when the call fails, or when it reports 0
    // by 0. Both ways add one pixel per axis, so a themed 13 x 13 box is returned as 14 x 14.
    HTHEME hTheme = GetThemeHandle(themeButton);
    if (hTheme != NULL && pfnGetThemePartSize != NULL) {
        SIZE size = {0, 0};
        if (SUCCEEDED(pfnGetThemePartSize(hTheme, NULL, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, NULL, TS_TRUE, &size)) &&
            (size.cx != 0 || size.cy != 0))
            return CSize(size.cx + 1, size.cy + 1);
    }
    return CSize(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1);
}

void CUIXVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled)
{
    // Any non-zero bChecked becomes state 1, so the indeterminate state 2 can be reached only by
    // calling OnDrawCheckBoxEx directly.
    OnDrawCheckBoxEx(pDC, rect, bChecked ? 1 : 0, bHighlighted, FALSE, bEnabled);
}

void CUIXVisualManager::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                         BOOL bEnabled)
{
    COLORREF clrFill = bEnabled ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorBarFace;
    // Plain GDI fills leave the alpha channel of a 32-bit surface at zero, which glass shows as
    // transparent, so on this path the fill and the frame go through CUIXDrawManager.
    if (drawingOnGlass) {
        rect.DeflateRect(1, 1);
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, clrFill, g_uixGlobalData.colorBarShadow);
        if (nState == 1)
            CUIXMenuGlyphs::DrawCentered(pDC, kGlyphCheckMark, rect, UIX_GLYPH_BLACK);
        return;
    }
    // Drawn on the full rectangle before it shrinks, which keeps the focus frame one pixel outside
    // the box.
    if (bHighlighted)
        pDC->DrawFocusRect(rect);
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, clrFill);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarLight);
    if (nState == 1) {
        CUIXMenuGlyphs::DrawCentered(pDC, kGlyphCheckMark, rect, UIX_GLYPH_BLACK);
    } else if (nState == 2) {
        // The indeterminate state: a checkerboard in the DC's text and background colours.
        static const WORD kPattern[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        // This third inset keeps the pattern clear of both frames: a 14-pixel rectangle gives a
        // 12-pixel outer frame, a 10-pixel inner one and 8 pixels of pattern.
        rect.DeflateRect(1, 1);
        CBitmap bmp;
        bmp.CreateBitmap(8, 8, 1, 1, kPattern);
        CBrush brush;
        brush.CreatePatternBrush(&bmp);
        pDC->FillRect(rect, &brush);
    }
}

void CUIXVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                          BOOL bEnabled)
{
    CUIXDrawManager dm(*pDC);
    rect.DeflateRect(1, 1);
    // The highlight only darkens the border of an enabled button; a disabled one keeps the shadow
    // colour.
    COLORREF clrBorder = bHighlighted && bEnabled ? g_uixGlobalData.colorBarDarkShadow : g_uixGlobalData.colorBarShadow;
    COLORREF clrFill = bEnabled ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorBarFace;
    dm.FillAndFrameEllipse(rect, clrFill, clrBorder);
    if (bOn) {
        // The dot is the ring shrunk by a third of its width on each side: 14 pixels become a
        // 12-pixel ring, the inset is 4 and the dot is 4 wide. The inset is taken from the width
        // alone, so the rectangle should be about square.
        int nInset = rect.Width() / 3;
        rect.DeflateRect(nInset, nInset);
        dm.FillAndFrameEllipse(rect, clrBorder, (COLORREF)-1);
    }
}
