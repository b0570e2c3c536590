// The Office 2010 look: ribbon category pages, category tabs, context captions, the tab text and the ribbon status
// bar's background.
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonStatusBar.h"
#include "UIXRibbonTab.h"
#include "UIXVisualManager2010.h"

#include <algorithm>

// Paints the ribbon's tab row, category page, context captions and status bar from images, with
// text colours to match. Where images cannot be drawn, a method hands over to an older look's
// drawing or, for the status bar, draws nothing. Context colours are numbered from 1 on tabs and
// captions, and that number less one indexes two parallel arrays, one of the 2007 styles and one
// of the parts added here. The tab and caption methods return the text colour to their caller.
void CUIXVisualManager2010::OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory)
{
    // The backstage view paints its own page.
    if (CanDrawImage() && DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, pCategory->parentMenuBar) != NULL)
        return;
    CUIXVisualManager2007::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
}

// Paints back to front: the context glow, the tab image, then the separator. A tab that is neither
// active, pressed nor highlighted gets no image, only its separator and a text colour.
COLORREF CUIXVisualManager2010::OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
    ASSERT_VALID(pTab);
    CUIXRibbonCategory* pCategory = pTab->parentCategory;
    // A tab without a category asks for its bar itself. The result may still be NULL, so each
    // later use of the bar tests it.
    CUIXRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : pTab->GetRibbonBar();
    const BOOL bMinimized = pBar != NULL && (pBar->hideFlags & CUIXRibbonBar::hideElements) != 0;
    const BOOL bDropped = pTab->IsDroppedDown();
    // On a minimized bar the active tab counts as active only while its category is dropped down.
    const BOOL bActive = bIsActive && !(bMinimized && !bDropped);
    const BOOL bPressed = pTab->IsPressed();
    // Keyboard focus lights a tab only on a minimized bar.
    const BOOL bFocused = pTab->IsFocused() && bMinimized;
    const BOOL bHighlighted = (pTab->IsHighlighted() || bFocused) && !bDropped;

    const CRect rectTab = pTab->GetRect();
    CRect rect = rectTab;
    // The image reaches one pixel below the tab; the separator uses the unchanged rectTab.
    rect.bottom++;
    // A percentage that fades the separator in as the tabs are squeezed: 50 gives an opacity of 50
    // * 255 / 100 = 127. It stays 0 without a valid separator image, so the later test of it also
    // covers that.
    const int nOpacity = m_ctrlRibbonCategoryTabSep.IsValid() && pBar != NULL ? pBar->tabSqueeze : 0;
    // A tab with a separator starts right of its left neighbour's separator.
    if (nOpacity > 0)
        rect.left++;

    CUIXControlRenderer* pTabRenderer = &m_ctrlRibbonCategoryTab;
    CUIXControlRenderer* pGlow = NULL;
    COLORREF clrNormal = m_clrRibbonCategoryTextNormal;
    COLORREF clrHighlighted = m_clrRibbonCategoryTextHighlighted;
    COLORREF clrActive = m_clrRibbonCategoryTextActive;
    const int nColor = pCategory != NULL ? pCategory->GetTabColor() : 0;
    // Colour 0, or one out of range, keeps the ordinary tab image and text colours.
    if (nColor >= 1 && nColor <= RibbonContextColors) {
        ContextCategoryStyle& style = m_RibbonContextCategories[nColor - 1];
        pTabRenderer = &style.m_ctrlTab;
        clrNormal = style.m_clrTabTextNormal;
        clrHighlighted = style.m_clrTabTextHighlighted;
        clrActive = style.m_clrTabTextActive;
        CUIXControlRenderer& glow = m_RibbonContextCategories2010[nColor - 1].m_ctrlTabGlow;
        if (bActive && !bMinimized && glow.IsValid())
            pGlow = &glow;
    }

    if (bActive || bPressed || bHighlighted) {
        if (pGlow != NULL) {
            // As high as its image, half of it above the tab, centred on a tab wider than the image.
            const CRect& rectImage = pGlow->GetParams().m_rectImage;
            CRect rectGlow = rect;
            // The difference is negative, so the top moves up: an image 20 high starts 10 pixels
            // above the tab. The tab image is drawn afterwards, over the lower half.
            rectGlow.top += (rectImage.top - rectImage.bottom) / 2;
            rectGlow.bottom = rectGlow.top + rectImage.Height();
            // A 40 pixel image on a 60 pixel tab starts 10 pixels in. On a tab no wider than the
            // image, the glow takes the tab's width.
            if (rectImage.Width() < rect.Width()) {
                rectGlow.left = rect.left + (rect.Width() - rectImage.Width()) / 2;
                rectGlow.right = rectGlow.left + rectImage.Width();
            }
            pGlow->Draw(pDC, rectGlow);
        }
        // While key tips show, the active tab takes its image of that mode.
        const UINT nImage = !bActive ? 0 : pBar != NULL && pBar->keyTipLevel >= 0 ? 2 : 1;
        pTabRenderer->Draw(pDC, rect, nImage);
    }

    if (nOpacity > 0) {
        const int nWidth = m_ctrlRibbonCategoryTabSep.GetParams().m_rectImage.Width();
        // Lies just outside the tab's right edge, in the space the next tab leaves free by
        // starting a pixel later.
        const CRect rectSeparator(rectTab.right, rectTab.top, rectTab.right + nWidth, rectTab.bottom);
        m_ctrlRibbonCategoryTabSep.Draw(pDC, rectSeparator, 0, (BYTE)std::min(255, nOpacity * 255 / 100));
    }

    // The value -1 marks a style without an active text colour; the active tab then takes the
    // highlighted one.
    if (clrActive == (COLORREF)-1)
        return bActive ? clrHighlighted : clrNormal;
    return bActive ? clrActive : bHighlighted ? clrHighlighted : clrNormal;
}

// The 2007 drawing goes first and supplies the text colour; this adds the separator image over the
// height of the active category's page.
COLORREF CUIXVisualManager2010::OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption)
{
    const COLORREF clrText = CUIXVisualManager2007::OnDrawRibbonContextCaption(pDC, pCaption);
    if (!CanDrawImage() || pCaption->color < 1 || pCaption->color > RibbonContextColors || pCaption->frameRight <= 0)
        return clrText;
    CUIXRibbonBar* pBar = pCaption->GetRibbonBar();
    CUIXRibbonCategory* pActive = pBar != NULL ? pBar->GetActiveCategory() : NULL;
    if (pActive != NULL) {
        // Runs from this caption's left edge to frameRight, not to the caption's own right edge.
        const CRect rectBand(pCaption->GetRect().left, pActive->rect.top, pCaption->frameRight, pActive->rect.bottom);
        m_RibbonContextCategories2010[pCaption->color - 1].m_ctrlSeparator.Draw(pDC, rectBand);
    }
    return clrText;
}

// Without images this goes straight to the base manager, not to the 2007 look.
void CUIXVisualManager2010::OnDrawRibbonTabText(CDC* pDC, CUIXRibbonTab* pTab, const CString* pText, CRect rect,
                                                BOOL bOnGlass, BOOL bIsActive)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawRibbonTabText(pDC, pTab, pText, rect, bOnGlass, bIsActive);
        return;
    }
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Drawn in this order: a grey copy one pixel right and down, then the white text over it.
    // Reversed, the shadow would cover the text.
    const struct {
        CRect rect;
        COLORREF color;
    } passes[] = {{rect + CPoint(1, 1), RGB(100, 100, 100)}, {rect, RGB(255, 255, 255)}};
    for (const auto& pass : passes) {
        if (bOnGlass) {
            OnDrawTextOnGlass(pDC, *pText, pass.rect, nFormat, 0, pass.color);
            continue;
        }
        const COLORREF clrOld = pDC->SetTextColor(pass.color);
        // DrawText needs a rectangle it may write to, and the pass is const.
        CRect rectText = pass.rect;
        pDC->DrawText(*pText, rectText, nFormat);
        pDC->SetTextColor(clrOld);
    }
}

void CUIXVisualManager2010::OnDrawRibbonStatusBarBackground(CDC* pDC, CUIXRibbonStatusBar* pBar, CRect rect,
                                                            BOOL /*bIsExtended*/, BOOL /*bOnGlass*/,
                                                            BOOL /*bIsActive*/)
{
    if (!CanDrawImage())
        return;
    ASSERT_VALID(pBar);
    if (pBar->captionOnGlass && pBar->glassFrame) {
        CRect rectFrame = rect;
        // Only a strip at the bottom, as high as the image, is painted on glass.
        rectFrame.top = rectFrame.bottom - m_ctrlRibbonCategoryTabFrame.GetParams().m_rectImage.Height();
        m_ctrlRibbonCategoryTabFrame.Draw(pDC, rectFrame);
        return;
    }
    // Behind an inactive frame the bar takes the frame's inactive caption colour.
    HWND hwndParent = pBar->GetSafeHwnd() != NULL ? ::GetParent(pBar->GetSafeHwnd()) : NULL;
    // With an active frame, or no parent window, nothing is painted here.
    if (hwndParent != NULL && !IsWindowActive(CWnd::FromHandle(hwndParent)))
        m_ctrlMainBorderCaption.FillInteriorStretched(pDC, rect, 1);
}
