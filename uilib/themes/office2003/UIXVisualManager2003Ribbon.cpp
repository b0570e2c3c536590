// The 2003 look of the few ribbon pieces it draws itself: category tabs with rounded tops filled in gradients,
// panel captions, the rounded frame of a buttons group, context captions, hot separated panes, themed progress
// bars and the etched separator; and its tooltips with an icon, a description and rounded corners.
#include "UIXVisualManager2003.h"

#include "UIXDrawManager.h"
#include "UIXScopedPen.h"
#include "UIXGlobalData.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonProgressBar.h"
#include "UIXRibbonTab.h"
#include "UIXToolTipParams.h"
#include "UIXVisualManagerShared.h"

namespace {

// At 8 bits per pixel or in high contrast the 2003 look keeps the simpler looks below it.
BOOL Ribbon2003Fallback()
{
    return g_uixGlobalData.bitsPerPixel <= 8 || CUIXVisualManager::IsHighContrastMode();
}

// The tab's own bar comes first, then the bar of its category. The result is NULL if neither leads
// to one, so callers must test it.
CUIXRibbonBar* RibbonBarOfTab(const CUIXRibbonTab* pTab)
{
    if (pTab->ribbonBar != NULL)
        return pTab->ribbonBar;
    return pTab->parentCategory != NULL ? pTab->parentCategory->GetParentRibbonBar() : NULL;
}

} // namespace

// Draws in layers: the squeeze column, the clipped gradient, the outline, and a second outline for
// a tab both hot and selected. The text colour returned in full colour is the same for every
// state.
COLORREF CUIXVisualManager2003::OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive)
{
    if (Ribbon2003Fallback())
        return CUIXVisualManager::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CRect rectTab = pTab->GetRect();
    rectTab.top += 3;
    CUIXRibbonBar* pBar = RibbonBarOfTab(pTab);
    CUIXRibbonCategory* pCategory = pTab->parentCategory;
    // With the ribbon's elements hidden, the active tab looks selected only while it has something
    // dropped down. A tab without a known bar depends on bIsActive alone.
    const BOOL bSelected = bIsActive && (pBar == NULL || (pBar->hideFlags & CUIXRibbonBar::hideElements) == 0 ||
                                         pTab->GetDroppedDown() != NULL);
    const BOOL bHot = pTab->IsHighlighted() && !pTab->IsDroppedDown();

    // A squeezed tab row separates its tabs by a column darkened by half the squeeze (to 10 % at most).
    if (pBar != NULL && pBar->tabSqueeze > 0) {
        // A squeeze of 40 gives 100 - 20 = 80 %. Half of 180 is 90 and gives 10 %, and anything
        // larger stays at 10, so the percentage cannot reach zero or turn negative.
        const int nPercent = pBar->tabSqueeze / 2 < 91 ? 100 - pBar->tabSqueeze / 2 : 10;
        const COLORREF clrLine = CUIXDrawManager::ScaleColor(g.colorBarShadow, nPercent);
        CUIXDrawManager(*pDC).FillGradient(CRect(rectTab.right - 1, rectTab.top, rectTab.right, rectTab.bottom),
                                           clrLine, CUIXDrawManager::ScaleColor(clrLine, 120), TRUE);
    }
    // A tab neither selected nor hot has no shape of its own. The column above is drawn before
    // this exit so that idle tabs are separated too.
    if (!bSelected && !bHot)
        return g.colorBarText;

    // The shape ends two pixels before the tab's right edge, which keeps it clear of the column at
    // rectTab.right - 1.
    const CRect r(rectTab.left, rectTab.top, rectTab.right - 2, rectTab.bottom);
    // The points run from bottom left over the top to bottom right. Polyline does not join the
    // last to the first, so the bottom stays open and the tab flows into the area below it, while
    // the region used for clipping closes itself.
    POINT outline[8] = {{r.left, r.bottom},          {r.left + 1, r.bottom - 1}, {r.left + 1, r.top + 2},
                        {r.left + 3, r.top},         {r.right - 3, r.top},       {r.right - 1, r.top + 2},
                        {r.right - 1, r.bottom - 1}, {r.right, r.bottom}};
    // Focus overrides the category's context colour. A value of (COLORREF)-1 means there is no
    // such colour, and the branches below test for it.
    const COLORREF clrTab = pTab->IsFocused() ? m_clrHighlightGradientDark
                            : GetRibbonContextCategoryColor(pCategory != NULL ? pCategory->GetTabColor() : 0);
    COLORREF clrStart = g.colorBarFace;
    COLORREF clrFinish = clrTab != (COLORREF)-1 ? clrTab : CUIXDrawManager::ScaleColor(g.colorBarFace, 120);
    // Hot and selected together only change the finishing colour, so the tab still starts from the
    // bar face. A hot tab without a context colour takes the highlight gradient, and one with a
    // colour runs from it to its 120 % shade. Selected alone keeps the defaults.
    if (bHot && bSelected) {
        clrFinish = m_clrHighlightGradientLight;
    } else if (bHot && clrTab == (COLORREF)-1) {
        clrStart = m_clrHighlightGradientDark;
        clrFinish = m_clrHighlightGradientLight;
    } else if (bHot) {
        clrStart = clrTab;
        clrFinish = CUIXDrawManager::ScaleColor(clrTab, 120);
    }
    {
        // Clipping shapes the plain rectangular gradient into the tab. If the region cannot be
        // created, the whole rectangle is filled. The restore ends the clipping before the outline
        // is drawn, so the line is not cut at the region's edge.
        const int nSaved = pDC->SaveDC();
        CRgn rgn;
        if (rgn.CreatePolygonRgn(outline, 8, WINDING))
            pDC->SelectClipRgn(&rgn);
        CUIXDrawManager(*pDC).FillGradient(rectTab, clrStart, clrFinish, TRUE);
        pDC->RestoreDC(nSaved);
    }
    {
        CUIXScopedPen pen(*pDC, g.colorBarShadow);
        pDC->Polyline(outline, 8);
    }
    if (bSelected && bHot) {
        // A second outline one pixel inside, every corner moved toward the tab's centre.
        const CPoint ptCenter = r.CenterPoint();
        // The points are changed in place, which is only possible now that the clipping and the
        // first outline are done with them. With the tab from 10 to 60 the centre is 35, so x = 10
        // becomes 11 and x = 60 becomes 59.
        for (POINT& pt : outline) {
            pt.x += pt.x < ptCenter.x ? 1 : -1;
            pt.y += pt.y < ptCenter.y ? 1 : -1;
        }
        CUIXScopedPen pen(*pDC, m_clrHighlightGradientDark);
        pDC->Polyline(outline, 8);
    }
    return g.colorBarText;
}

COLORREF CUIXVisualManager2003::OnFillRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption)
{
    if (Ribbon2003Fallback())
        return CUIXVisualManager::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    // A highlighted panel shows the same caption colour scaled to 108 %. The text colour does not
    // change with it.
    pDC->FillSolidRect(rectCaption, pPanel->highlighted
                                        ? CUIXDrawManager::ScaleColor(m_clrFrameGradientStart, 108)
                                        : m_clrFrameGradientStart);
    return g_uixGlobalData.colorBarText;
}

// The first button's groupFrame decides for the whole group, and the count is tested before it so
// that an empty group is never indexed. Every path returns (COLORREF)-1: the group sets no text
// colour.
COLORREF CUIXVisualManager2003::OnDrawRibbonButtonsGroup(CDC* pDC, CUIXRibbonButtonsGroup* pGroup, CRect rectGroup,
                                                         BOOL /*bIsHighlighted*/, BOOL /*bIsPressed*/,
                                                         BOOL /*bIsDisabled*/)
{
    // Drawn at every colour depth: the frame is what tells the members apart as one group. The quick access
    // toolbar is a group that is never framed.
    if (pGroup->IsKindOf(RUNTIME_CLASS(CUIXRibbonQuickAccessToolbar)) || pGroup->GetCount() == 0 ||
        !pGroup->GetButton(0)->groupFrame)
        return (COLORREF)-1;
    rectGroup.DeflateRect(1, 1);
    CUIXScopedPen pen(*pDC, m_clrToolBarGradientDark);
    // With the null brush RoundRect draws only the frame and leaves whatever lies inside the group
    // as it is.
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rectGroup, CPoint(2, 2));
    pDC->SelectObject(pOldBrush);
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager2003::OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption)
{
    if (Ribbon2003Fallback())
        return CUIXVisualManager::OnDrawRibbonContextCaption(pDC, pCaption);
    // Without a context colour nothing is filled, but the caption still gets its text colour.
    const COLORREF clrContext = GetRibbonContextCategoryColor(pCaption->color);
    if (clrContext == (COLORREF)-1)
        return g_uixGlobalData.colorBarText;
    CRect rect = pCaption->GetRect();
    // On glass the fill gives up one row at the top and one at the bottom.
    if (drawingOnGlass)
        rect.DeflateRect(0, 1);
    CUIXDrawManager(*pDC).FillGradient(rect, clrContext, g_uixGlobalData.colorBarFace, TRUE);
    return g_uixGlobalData.colorBarText;
}

COLORREF CUIXVisualManager2003::OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement)
{
    // The 2003 frame needs both full colour and an open status theme; otherwise the XP look draws
    // it.
    if (Ribbon2003Fallback() || GetThemeHandle(themeStatus) == NULL)
        return CUIXVisualManagerXP::OnDrawRibbonElementHotFrame(pDC, nState, pElement);
    // An element that is not highlighted draws nothing, even when pressed. Pressing only changes
    // the brush of a highlighted one, and the rectangle shrinks by a pixel on each side first.
    if (pElement->IsHighlighted()) {
        CRect rect = pElement->GetRect();
        rect.DeflateRect(1, 1);
        OnFillHighlightedArea(pDC, rect, pElement->IsPressed() ? &m_brHighlightDn : &m_brHighlight, NULL);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    }
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager2003::GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* pSlider, BOOL bIsHighlighted,
                                                                BOOL bIsPressed, BOOL bIsDisabled,
                                                                COLORREF& clrLine, COLORREF& clrFill)
{
    if (Ribbon2003Fallback())
        return CUIXVisualManagerXP::GetRibbonSliderZoomButtonColors(pSlider, bIsHighlighted, bIsPressed,
                                                                    bIsDisabled, clrLine, clrFill);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // Pressed and highlighted share one line colour, while the fill tells them apart with pressed
    // tested first. The disabled flag has no effect outside the fallback. The fill is both an
    // output and the return value.
    clrLine = bIsPressed || bIsHighlighted ? g.colorBarDarkShadow : g.colorDarkShadow;
    clrFill = bIsPressed ? m_clrHighlightDnGradientLight : bIsHighlighted ? m_clrHighlightDnGradientDark
                                                                          : g.colorBarFace;
    return clrFill;
}

void CUIXVisualManager2003::OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress,
                                                    CRect rectChunk, BOOL bInfiniteMode)
{
    // The null test must come first, since the position and range are read from pProgress in the
    // same condition. A null element or a FALSE from DrawProgressBar leads to the base look.
    if (pProgress != NULL && DrawProgressBar(pDC, rectProgress, rectChunk, bInfiniteMode, FALSE,
                                             pProgress->GetPos(), pProgress->GetRangeMin(),
                                             pProgress->GetRangeMax()))
        return;
    CUIXVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
}

void CUIXVisualManager2003::OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* /*pSeparator*/, CRect rect)
{
    // The dark line runs at the middle and the light one a pixel to the right and a pixel lower,
    // which gives the etched effect. For a rectangle from 10 to 15 they stand at x = 12 and x =
    // 13.
    const int x = (rect.left + rect.right) / 2;
    // On glass the lines go through CUIXDrawManager with plain colours instead of the DC's pens,
    // and the method ends there.
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.DrawLine(x, rect.top, x, rect.bottom - 1, g_uixGlobalData.colorBarDarkShadow);
        dm.DrawLine(x + 1, rect.top + 1, x + 1, rect.bottom, g_uixGlobalData.colorBarLight);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&m_penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
    // The second pen replaces the first directly. Only the pen saved from the first selection is
    // put back at the end, so the DC leaves with the one it came with.
    pDC->SelectObject(&m_penSeparatorLight);
    pDC->MoveTo(x + 1, rect.top + 1);
    pDC->LineTo(x + 1, rect.bottom);
    pDC->SelectObject(pOldPen);
}

// The tooltip type matters only to the fallback; in full colour every type gets the same settings.
// Fields not assigned here keep what the caller put in them.
BOOL CUIXVisualManager2003::GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT nType)
{
    if (Ribbon2003Fallback())
        return CUIXVisualManager::GetToolTipParams(params, nType);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    params.drawIcon = TRUE;
    params.drawDescription = TRUE;
    params.roundedCorners = TRUE;
    params.boldLabel = TRUE;
    params.drawSeparator = FALSE;
    // The fill runs from the bar highlight to the bar face, so tooltips follow the current bar
    // colours instead of fixed ones.
    params.colorFill = g.colorBarHighlight;
    params.colorFillGradient = g.colorBarFace;
    params.colorText = g.colorBarText;
    params.colorBorder = g.colorBarShadow;
    return TRUE;
}
