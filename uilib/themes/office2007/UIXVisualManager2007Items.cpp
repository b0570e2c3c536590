// The 2007 look of menu label rows (the group background over the look's two-line separator) and the colours it
// hands to tree controls for their items.
#include "UIXVisualManager2007.h"
#include "UIXGlobalData.h"

// Paints the menu label and picks tree item colours while CanDrawImage holds; otherwise each
// method hands the whole call to a parent look. The label method paints first and returns the text
// colour to its caller. The two tree methods paint nothing and should be changed together, because
// the fill of one lies behind the text of the other.
COLORREF CUIXVisualManager2007::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!CanDrawImage())
        return CUIXVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    pDC->FillRect(rect, m_brGroupBackground.GetSafeHandle() != NULL ? &m_brGroupBackground : &m_brBarBkgnd);
    DrawSeparator(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), TRUE);
    return m_clrMenuGroupText != (COLORREF)-1 ? m_clrMenuGroupText : m_clrMenuText;
}

COLORREF CUIXVisualManager2007::GetTreeControlFillColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                        BOOL bIsDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetTreeControlFillColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    if (!bIsSelected)
        return g_uixGlobalData.colorBarLight;
    // Selected without focus takes the bar shadow, and GetTreeControlTextColor then keeps the
    // normal bar text colour instead of the highlighted one.
    return bIsFocused ? m_clrRibbonComboBtnStart[1] : g_uixGlobalData.colorBarShadow;
}

COLORREF CUIXVisualManager2007::GetTreeControlTextColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                        BOOL bIsDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetTreeControlTextColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    return bIsSelected && bIsFocused ? m_clrToolBarBtnTextHighlighted : g_uixGlobalData.colorBarText;
}
