// The 2007 look of the ribbon's category pages, their scroll buttons, the category tabs with the separators
// between them and the coloured captions of context categories. Page backgrounds are pre-drawn once per height
// through the bitmap caches; the cache helpers here serve the panels and buttons too.
#include "UIXVisualManager2007.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCategoryScroll.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonTab.h"

#include <algorithm>

namespace {

// The element whose drop-down shows the category (a minimised ribbon's page); NULL on the bar itself.
CUIXBaseRibbonElement* RibbonCategoryPopupOwner(const CUIXRibbonCategory* pCategory)
{
    // The window is checked before GetParent() is called, as a menu bar object can exist without a
    // window. Both cases count as not being in a popup.
    if (pCategory->parentMenuBar == NULL || pCategory->parentMenuBar->GetSafeHwnd() == NULL)
        return NULL;
    CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, pCategory->parentMenuBar->GetParent());
    return pPopup != NULL ? pPopup->ParentRibbonElement : NULL;
}

} // namespace

// Colours count from 1 and the array from 0, so colour 2 is record 1. Zero and values out of range
// give NULL, which callers take as the sign to keep the plain look or use the base class.
CUIXVisualManager2007::ContextCategoryStyle* CUIXVisualManager2007::GetRibbonContextStyle(int nColor)
{
    return nColor >= 1 && nColor <= RibbonContextColors ? &m_RibbonContextCategories[nColor - 1] : NULL;
}

// Draws through a cache of bitmaps made once per height and reused for other widths. If no bitmap
// can be had, the renderer draws directly, so the cache affects speed but never whether something
// is drawn.
void CUIXVisualManager2007::DrawRibbonCachedY(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache,
                                              const CRect& rect, int nIndex)
{
    const CUIXControlRendererParams& params = renderer.GetParams();
    // The width in the key is the source image's and not the target's, so resizing a page sideways
    // needs no new entry.
    int nCache = cache.FindIndex(CSize(params.m_rectImage.Width(), rect.Height()));
    if (nCache == -1)
        nCache = cache.CacheY(rect.Height(), renderer);
    if (CUIXBitmapCache::CBitmapCacheItem* pItem = nCache != -1 ? cache.Get(nCache) : NULL)
        pItem->DrawY(pDC, rect, params.m_rectInterior.left, params.m_rectImage.right - params.m_rectInterior.right,
                     nIndex, 255);
    else
        renderer.Draw(pDC, rect, nIndex, 255);
}

// Unlike DrawRibbonCachedY(), the key is the full target size, so a new width needs a new entry as
// well.
void CUIXVisualManager2007::DrawRibbonCachedSize(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache,
                                                 const CRect& rect, int nIndex)
{
    int nCache = cache.FindIndex(rect.Size());
    if (nCache == -1)
        nCache = cache.Cache(rect.Size(), renderer);
    if (CUIXBitmapCache::CBitmapCacheItem* pItem = nCache != -1 ? cache.Get(nCache) : NULL)
        pItem->Draw(pDC, rect, nIndex, 255);
    else
        renderer.Draw(pDC, rect, nIndex, 255);
}

void CUIXVisualManager2007::OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory)
{
    if (!CanDrawImage() || pCategory == NULL) {
        CUIXVisualManager::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
        return;
    }
    CUIXDrawManager dm(*pDC);
    // The backstage view's page is the toolbar gradient.
    if (pCategory->backstageCategory) {
        dm.FillGradient(rectCategory, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
        return;
    }
    CUIXControlRenderer* pRenderer = &m_ctrlRibbonCategoryBack;
    CUIXBitmapCache* pCache = &m_cacheRibbonCategoryBack;
    if (ContextCategoryStyle* pStyle = GetRibbonContextStyle(pCategory->GetTabColor())) {
        // A page dropped from a quick-access copy keeps the plain background.
        CUIXBaseRibbonElement* pOwner = RibbonCategoryPopupOwner(pCategory);
        if (pOwner == NULL || !pOwner->IsQATCopy()) {
            // Renderer and cache change together, since the lookup knows only sizes and not which
            // renderer made a bitmap.
            pRenderer = &pStyle->m_ctrlBack;
            pCache = &pStyle->m_cacheBack;
        }
    }
    if (CUIXRibbonPanelMenuBar* pMenuBar = pCategory->parentMenuBar) {
        // The popup shows a single panel and not a whole page, and the page background is painted
        // behind it.
        if (pMenuBar->category == NULL && pMenuBar->panel != NULL) {
            if (m_nType < 20) {
                pRenderer->FillInteriorStretched(pDC, rectCategory, 0, 255);
                return;
            }
            if (m_ctrlRibbonBorder_Panel.IsValid()) {
                const CRect& rectSides = m_ctrlRibbonBorder_Panel.GetParams().m_rectSides;
                // Spreads the background under the popup's border. The cache lookup below then
                // uses the larger height: 100 rows with sides of 3 at top and bottom look up 106.
                rectCategory.InflateRect(rectSides.left, rectSides.top, rectSides.right, rectSides.bottom);
            }
        } else if (pMenuBar->category != NULL && (rectCategory.left < 0 || rectCategory.top < 0)) {
            // A dropped-down page whose rectangle starts at a negative coordinate gets the frame
            // gradient in place of the page image.
            dm.FillGradient(rectCategory, m_clrFrameGradientStart, m_clrFrameGradientFinish, TRUE);
            return;
        }
    }
    DrawRibbonCachedY(pDC, *pRenderer, *pCache, rectCategory, 0);
}

void CUIXVisualManager2007::OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll)
{
    if (!CanDrawImage() || pScroll == NULL) {
        CUIXVisualManagerXP::OnDrawRibbonCategoryScroll(pDC, pScroll);
        return;
    }
    const BOOL bPressed = pScroll->IsPressed(), bHighlighted = pScroll->IsHighlighted();
    // Image 2 needs the press and the pointer together; either one alone gives 1.
    const int nImage = bPressed ? (bHighlighted ? 2 : 1) : (bHighlighted ? 1 : 0);
    // The button image follows isLeft even in a mirrored layout, where only the arrow is swapped.
    m_ctrlRibbonCategoryBtnPage[pScroll->isLeft ? 0 : 1].Draw(pDC, pScroll->GetRect(), nImage, 255);
    // Left and right arrows of the menu glyphs; mirrored layouts swap them.
    BOOL bLeftGlyph = pScroll->isLeft;
    if (g_uixGlobalData.isRightToLeft)
        bLeftGlyph = !bLeftGlyph;
    CUIXMenuGlyphs::DrawCentered(pDC, bLeftGlyph ? 17 : 14, pScroll->GetRect(), 0);
}

COLORREF CUIXVisualManager2007::OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive)
{
    CUIXRibbonCategory* pCategory = pTab != NULL ? pTab->parentCategory : NULL;
    // A NULL tab has left pCategory NULL, so this one test covers both and the tab can be used
    // freely below.
    if (!CanDrawImage() || pCategory == NULL)
        return CUIXVisualManager2003::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
    CUIXRibbonBar* pBar = pCategory->GetParentRibbonBar();
    const BOOL bMinimized = pBar != NULL && (pBar->hideFlags & CUIXRibbonBar::hideElements) != 0;
    const BOOL bDroppedDown = pTab->IsDroppedDown();
    // On a minimised ribbon the active category's page is hidden, so its tab looks active only
    // while the page is dropped down.
    const BOOL bActive = bIsActive && !(bMinimized && !bDroppedDown);
    const BOOL bPressed = pTab->IsPressed();
    // Focus makes a tab look hot only on a minimised ribbon.
    const BOOL bFocused = pTab->IsFocused() && bMinimized;
    // A dropped-down tab is never drawn hot, so an active one stays at image 3.
    const BOOL bHighlighted = (pTab->IsHighlighted() || bFocused) && !bDroppedDown;

    // normal 0, hot 1, hot pressed 2, active 3, active hot 4, active hot pressed 3.
    int nImage = bActive ? 3 : 0;
    // These values are one short because the increment below still follows: hot and pressed goes
    // from 1 to 2, or from 2 to 3 on the active tab.
    if (bPressed && bHighlighted)
        nImage = bActive ? 2 : 1;
    if (bHighlighted)
        nImage++;

    // A percentage, left at 0 when the separators don't apply.
    const int nOpacity = m_nType >= 20 && m_ctrlRibbonCategoryTabSep.IsValid() && pBar != NULL
                             ? pBar->tabSqueeze : 0;
    const CRect rectTab = pTab->GetRect();
    CRect rect = rectTab;
    // The tab reaches one row below its own rectangle. With separators on, it also gives up its
    // first column, where the separator of a tab adjoining on the left is drawn.
    rect.bottom++;
    if (nOpacity > 0)
        rect.left++;

    CUIXControlRenderer* pRenderer = &m_ctrlRibbonCategoryTab;
    COLORREF clrNormal = m_clrRibbonCategoryTextNormal, clrHighlighted = m_clrRibbonCategoryTextHighlighted,
             clrActive = m_clrRibbonCategoryTextActive;
    const int nColor = pCategory->GetTabColor();
    // A focused tab, and a hot active context tab, take the orange record; others their own colour's.
    if (nColor != 0 || pTab->CUIXBaseRibbonElement::IsFocused()) {
        // The qualified call asks the base element's focus state directly, passing by any override
        // in the tab. Colour 2 is forced for a focused tab even if its category has no colour; if
        // no record is found, the plain renderer and colours set above remain.
        if (ContextCategoryStyle* pStyle = GetRibbonContextStyle(pTab->CUIXBaseRibbonElement::IsFocused() ||
                                                                 nImage == 4 ? 2 : nColor)) {
            pRenderer = &pStyle->m_ctrlTab;
            clrNormal = pStyle->m_clrTabTextNormal;
            clrHighlighted = pStyle->m_clrTabTextHighlighted;
            clrActive = pStyle->m_clrTabTextActive;
        }
    }
    pRenderer->Draw(pDC, rect, nImage, 255);

    if (nOpacity > 0) {
        const CRect rectSep(rectTab.right, rectTab.top, rectTab.right + 1, rectTab.bottom);
        // Turns the percentage into an opacity: 50 gives 127 and 100 gives 255. The limit matters
        // above 100, where 120 would give 306 and wrap to 50 in a BYTE.
        m_ctrlRibbonCategoryTabSep.Draw(pDC, rectSep, 0, (BYTE)std::min(255, nOpacity * 255 / 100));
    }
    // Without a colour for active tabs the highlighted one stands in for it, and a tab that is
    // merely hot then keeps the normal colour.
    if (clrActive == (COLORREF)-1)
        return bActive ? clrHighlighted : clrNormal;
    return bActive ? clrActive : bHighlighted ? clrHighlighted : clrNormal;
}

COLORREF CUIXVisualManager2007::OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption)
{
    // A NULL caption gives a NULL style, so the test below also keeps the later uses of pCaption
    // from a null pointer.
    ContextCategoryStyle* pStyle = pCaption != NULL ? GetRibbonContextStyle(pCaption->color) : NULL;
    if (!CanDrawImage() || pStyle == NULL)
        return CUIXVisualManager2003::OnDrawRibbonContextCaption(pDC, pCaption);
    const CRect rect = pCaption->GetRect();
    pStyle->m_ctrlCaption.Draw(pDC, rect, 0, 255);
    CUIXRibbonBar* pBar = pCaption->GetRibbonBar();
    CUIXRibbonCategory* pActive = pBar != NULL ? pBar->GetActiveCategory() : NULL;
    if (pCaption->frameRight > 0 && pActive != NULL) {
        // The frame takes its sides from the caption's left edge and frameRight, but its height
        // from the active page, so it encloses the page area below the caption.
        const CRect rectFrame(rect.left, pActive->rect.top, pCaption->frameRight, pActive->rect.bottom);
        m_ctrlRibbonContextSeparator.DrawFrame(pDC, rectFrame, 0, 255);
    }
    return pStyle->m_clrCaptionText;
}

COLORREF CUIXVisualManager2007::OnDrawRibbonLabelSeparator(CDC* pDC, CUIXRibbonLabel* pLabel, int x1, int y, int x2,
                                                           BOOL bOnGlass)
{
    if (!CanDrawImage())
        return CUIXVisualManager::OnDrawRibbonLabelSeparator(pDC, pLabel, x1, y, x2, bOnGlass);
    // No line is drawn in this style; the caller only gets the text colour.
    return m_clrRibbonCategoryTextNormal;
}
