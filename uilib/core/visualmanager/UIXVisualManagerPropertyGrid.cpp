// UIXVisualManagerPropertyGrid.cpp - the base look of property grids: background, groups, the selected name,
// line and text colours, value buttons, header and description areas, expand boxes, borders and commands area.
#include "UIXVisualManager.h"

#include "UIXPropertyGridCtrl.h"
#include "UIXPropertyGridProperty.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManagerShared.h"

#include <vssym32.h>

using namespace uixvm;

namespace {

// A grid in bar colours (also a missing one), else in button colours.
BOOL IsBarColors(const CUIXPropertyGridCtrl* pGrid)
{
    return pGrid == NULL || pGrid->IsBarColors();
}

BOOL IsPropertyEnabled(const CUIXPropertyGridProperty* pProp)
{
    return pProp == NULL || pProp->IsEnabled();
}

// The header and the description area: bar or button face, answering the matching shadow for their lines.
COLORREF FillGridArea(CDC* pDC, const CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    if (IsBarColors(pGrid)) {
        pDC->FillRect(pRect, &g_uixGlobalData.brushBarFace);
        return g_uixGlobalData.colorBarShadow;
    }
    pDC->FillRect(pRect, &g_uixGlobalData.brushButtonFace);
    return g_uixGlobalData.colorButtonShadow;
}

} // namespace

int CUIXVisualManager::GetPropertyGridLeftMargin()
{
    return propertyGridMargin;
}

COLORREF CUIXVisualManager::OnFillPropertyGridBackground(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/,
                                                         const RECT* pRect, COLORREF* pclrBackground)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(pRect, &g_uixGlobalData.brushWindow);
    if (pclrBackground != NULL)
        *pclrBackground = g_uixGlobalData.colorWindow;
    return g_uixGlobalData.colorWindowText;
}

void CUIXVisualManager::OnFillPropertyGridGroup(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(pRect, IsBarColors(pGrid) ? &g_uixGlobalData.brushBarFace : &g_uixGlobalData.brushButtonFace);
}

COLORREF CUIXVisualManager::OnFillPropertyGridSelectedName(CDC* pDC, CUIXPropertyGridProperty* pProp,
                                                           CUIXPropertyGridCtrl* /*pGrid*/, const RECT* pRect,
                                                           BOOL bFocused)
{
    ASSERT_VALID(pDC);
    const BOOL bEnabled = IsPropertyEnabled(pProp);
    if (bFocused) {
        pDC->FillRect(pRect, &g_uixGlobalData.brushHighlight);
        return bEnabled ? g_uixGlobalData.colorHighlightText : g_uixGlobalData.colorGrayText;
    }
    pDC->FillRect(pRect, &g_uixGlobalData.brushBarFace);
    return bEnabled ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager::GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid)
{
    return IsBarColors(pGrid) ? g_uixGlobalData.colorBarFace : g_uixGlobalData.colorButtonFace;
}

COLORREF CUIXVisualManager::GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid)
{
    return IsBarColors(pGrid) ? g_uixGlobalData.colorBarDarkShadow : g_uixGlobalData.colorDarkShadow;
}

COLORREF CUIXVisualManager::GetPropertyGridDisabledTextColor(CUIXPropertyGridCtrl* /*pGrid*/)
{
    return g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager::GetPropertyGridValueTextColor(CUIXPropertyGridCtrl* /*pGrid*/)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPropertyGridLinkColor(CUIXPropertyGridCtrl* /*pGrid*/)
{
    return g_uixGlobalData.colorLink;
}

void CUIXVisualManager::OnDrawPropertyGridButton(CDC* pDC, CRect rect, CUIXPropertyGridProperty* /*pProp*/,
                                                 BOOL /*bBarColors*/, BOOL /*bDefault*/, BOOL bEnabled,
                                                 BOOL bIsPressed, BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    if (OnDrawComboDropButtonThemed(pDC, rect, !bEnabled, bIsPressed, bIsHighlighted))
        return;
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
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
        if (!bEnabled)
            nState = PBS_DISABLED;
        else if (bIsPressed)
            nState = PBS_PRESSED;
        else if (bIsHighlighted)
            nState = PBS_HOT;
        DrawThemePart(themeButton, pDC, BP_PUSHBUTTON, nState, rect);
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
    return bBarColors ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorButtonText;
}

COLORREF CUIXVisualManager::OnFillPropertyGridHeader(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    return FillGridArea(pDC, pGrid, pRect);
}

COLORREF CUIXVisualManager::OnFillPropertyGridDescription(CDC* pDC, CUIXPropertyGridCtrl* pGrid,
                                                          const RECT* pRect)
{
    ASSERT_VALID(pDC);
    return FillGridArea(pDC, pGrid, pRect);
}

void CUIXVisualManager::OnDrawPropertyGridExpandBox(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    OnFillPropertyGridHeader(pDC, pGrid, pRect);
    CRect rect(pRect);
    rect.DeflateRect(2, 2);
    CUIXDrawManager dm(*pDC);
    dm.FillAndFrameEllipse(rect, IsBarColors(pGrid) ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorWindow,
                           g_uixGlobalData.colorHighlight);

    // An "i": a dot and, where the circle is tall enough, a stem.
    COLORREF clrLine = GetPropertyGridDisabledTextColor(pGrid);
    if (clrLine == (COLORREF)-1)
        clrLine = g_uixGlobalData.colorGrayText;
    const int x = rect.CenterPoint().x;
    const int t = rect.top + 1;
    dm.DrawLine(x, t + 2, x, t + 3, clrLine);
    if (rect.Height() > 10)
        dm.DrawLine(x, t + 5, x, rect.bottom - 4, clrLine);
}

void CUIXVisualManager::OnDrawPropertyGridBorder(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarFace);
}

void CUIXVisualManager::OnDrawPropertyGridEditBorder(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(pRect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnFillPropertyGridCommands(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/, CRect rect)
{
    ASSERT_VALID(pDC);
    COLORREF clrBkOld = pDC->GetBkColor();
    pDC->FillSolidRect(rect, g_uixGlobalData.colorBarFace);
    pDC->SetBkColor(clrBkOld);
}

COLORREF CUIXVisualManager::OnFillPropertyGridCaption(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    CBrush brush(g_uixGlobalData.colorInactiveCaption);
    pDC->FillRect(rect, &brush);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorInactiveBorder, g_uixGlobalData.colorInactiveBorder);
    return g_uixGlobalData.colorInactiveCaptionText;
}
