// UIXVisualManagerTabs.cpp - the base look of the tabs area and of the small buttons of tab windows. The tabs
// themselves are drawn in uilib/frames/UIXVisualManagerTabs.cpp.
#include "UIXVisualManager.h"

#include "UIXMenuGlyphs.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>
#include <vector>

// Fills the tabs area and draws the small image buttons of tab windows in the shared bar-face
// colours. The close and pin methods only choose a glyph and pass the rest to
// OnDrawTabImageButton, so its handling of highlight and press covers them too. Brushes and
// colours come from g_uixGlobalData and stay owned by it.
void CUIXVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* /*pTabWnd*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* /*pTabWnd*/, int nImageID,
                                             BOOL bIsHighlighted, BOOL bIsPressed, BOOL /*bIsDisabled*/)
{
    ASSERT_VALID(pDC);
    // Without a highlight nothing is filled, so the glyph lands on whatever background is already
    // there.
    if (bIsHighlighted)
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    CUIXMenuGlyphs::DrawCentered(pDC, nImageID, rect, UIX_GLYPH_BLACK);
    if (!bIsHighlighted)
        return;
    // A pressed look needs the highlight as well; swapping the two edge colours makes the button
    // look sunken instead of raised.
    if (bIsPressed)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
    else
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarDarkShadow);
}

void CUIXVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, BOOL bIsHighlighted,
                                             BOOL bIsPressed, BOOL bIsDisabled)
{
    OnDrawTabImageButton(pDC, rect, pTabWnd, uixvm::glyphClose, bIsHighlighted, bIsPressed, bIsDisabled);
}

void CUIXVisualManager::OnDrawTabPinButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, BOOL bIsPinned,
                                           BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    OnDrawTabImageButton(pDC, rect, pTabWnd, bIsPinned ? uixvm::glyphPinned : uixvm::glyphPin, bIsHighlighted,
        bIsPressed, bIsDisabled);
}

void CUIXVisualManager::OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* /*pButton*/, CUIXBaseTabWnd* /*pTabWnd*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}
