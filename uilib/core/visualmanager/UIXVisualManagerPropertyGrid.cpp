// UIXVisualManagerPropertyGrid.cpp - the base look of property grids that reads no grid: margins, background,
// text and link colours, borders, the commands area and the caption. What reads the grid lives in
// uilib/controls/UIXVisualManagerControls.cpp, its buttons in uilib/toolbars/UIXVisualManagerToolbars.cpp.
#include "UIXVisualManager.h"

#include "UIXVisualManagerShared.h"

#include <vssym32.h>

// Supplies a property grid's margin, its text and link colours and the painting of its background,
// borders, commands area and caption. The fill functions for the background and the caption also
// return the text colour that goes with what they painted, so a caller fills first and then writes
// with the result. Colours come from g_uixGlobalData on each call, the margin from the member
// propertyGridMargin, and nothing is stored between calls.
int CUIXVisualManager::GetPropertyGridLeftMargin()
{
    return propertyGridMargin;
}

COLORREF CUIXVisualManager::OnFillPropertyGridBackground(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/,
                                                         const RECT* pRect, COLORREF* pclrBackground)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(pRect, &g_uixGlobalData.brushWindow);
    // The background colour is an optional extra result; a caller that does not need it passes
    // NULL.
    if (pclrBackground != NULL)
        *pclrBackground = g_uixGlobalData.colorWindow;
    return g_uixGlobalData.colorWindowText;
}

COLORREF CUIXVisualManager::GetPropertyGridDisabledTextColor(CUIXPropertyGridCtrl* /*pGrid*/)
{
    return g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager::GetPropertyGridValueTextColor(CUIXPropertyGridCtrl* /*pGrid*/)
{
    // -1 stands for no colour of its own, unlike the disabled and link colours, which are real
    // ones.
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPropertyGridLinkColor(CUIXPropertyGridCtrl* /*pGrid*/)
{
    return g_uixGlobalData.colorLink;
}

void CUIXVisualManager::OnDrawPropertyGridBorder(CDC* pDC, CUIXPropertyGridCtrl* /*pGrid*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
    // The rectangle is passed by value, so shrinking it for the inner frame does not reach the
    // caller.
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
    // FillSolidRect may leave the DC's background colour at the fill colour, which would show
    // behind opaque text drawn later, so the old one is kept and put back.
    COLORREF clrBkOld = pDC->GetBkColor();
    pDC->FillSolidRect(rect, g_uixGlobalData.colorBarFace);
    pDC->SetBkColor(clrBkOld);
}

COLORREF CUIXVisualManager::OnFillPropertyGridCaption(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    CBrush brush(g_uixGlobalData.colorInactiveCaption);
    pDC->FillRect(rect, &brush);
    // The border goes over the outermost pixel of the fill, so it has to come second.
    pDC->Draw3dRect(rect, g_uixGlobalData.colorInactiveBorder, g_uixGlobalData.colorInactiveBorder);
    return g_uixGlobalData.colorInactiveCaptionText;
}
