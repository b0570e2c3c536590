// The Office 2003 look of tab windows: the strip in the toolbar gradient, slanted tabs of the overlapping style
// filled in their colour (or the scheme's hot colour) with a soft band in the middle, and tab interiors and strip
// buttons in the scheme's gradients. Other styles keep the XP drawing.
#include "UIXVisualManager2003.h"

#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXTabWnd.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>

namespace {

// A slanted tab is left out when less than this remains of it inside the strip; the part of a tab that lies
// under its left neighbour starts this far before the neighbour's slant ends.
const int kSlantedTabMinWidth = 10;

// A location other than locationBottom counts as top, so an unexpected value still gets the layout
// of a top strip.
BOOL IsTop(const CUIXBaseTabWnd* pTabWnd)
{
    return pTabWnd->location != CUIXBaseTabWnd::locationBottom;
}

} // namespace

// The cases are tried in order: dialog colours and style 8 take a flat fill at whatever colour
// depth, then styles other than 1 and 2 take the toolbar gradient in full colour, and the rest
// goes to the XP drawing. FillTabButtonWithStrip calls this too, so that a button's background
// matches the strip behind it.
void CUIXVisualManager2003::OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    // The tests below read members of the tab window, so a missing window has to leave here.
    if (pTabWnd == NULL) {
        CUIXVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (pTabWnd->dialogColors || pTabWnd->IsStyle8()) {
        if (pTabWnd->IsVisualManagerMode())
            OnFillDialog(pDC, pTabWnd->GetParent(), rect);
        else if (pTabWnd->IsStyle8() && pTabWnd->keepBorder)
            pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
        else
            pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    } else if (!pTabWnd->IsStyle1or2() && uixvm::IsFullColor()) {
        // The two colours change places for a bottom strip, so the gradient keeps the same
        // direction relative to the pages on both edges.
        if (IsTop(pTabWnd))
            CUIXDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientLight, m_clrToolBarGradientDark, TRUE, 0, 0);
        else
            CUIXDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE, 0, 0);
    } else {
        CUIXVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
    }
}

// Draws a slanted tab in two passes, each with its own saved DC state. The first clips to the
// tab's shape and fills it with a light part, a three-pixel band and a dark part. The second draws
// the outline, the join to the page and the text without that shape clip.
void CUIXVisualManager2003::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (!pTabWnd->IsStyle4() || pTabWnd->IsStyle6or7() || pTabWnd->IsStyle8() || !uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const BOOL bTop = IsTop(pTabWnd);
    CRect rectStrip;
    pTabWnd->GetTabsRect(rectStrip);
    // The height is also the width of the slant, which gives it 45 degrees: a tab at left 100 that
    // is 20 high rises from x 100 at its base to x 120.
    const int h = rectTab.Height();
    if (bTop)
        rectTab.OffsetRect(0, -1);
    // With a strip from 0 to 200, a tab ending before 10 or starting after 190 is not drawn at
    // all.
    if (rectTab.right < rectStrip.left + kSlantedTabMinWidth || rectTab.left > rectStrip.right - kSlantedTabMinWidth)
        return;

    // The outline, laid out for a top strip and mirrored for a bottom one; the strip's end cuts it.
    POINT pts[5] = {{rectTab.left, rectTab.bottom}, {rectTab.left + h, rectTab.top}, {rectTab.right - 2, rectTab.top},
                    {rectTab.right, rectTab.top + 2}, {rectTab.right, rectTab.bottom}};
    BOOL bCut = FALSE;
    // Points beyond the strip's right end are pulled back to it, and bCut remembers that the tab
    // is cut. For a bottom strip y becomes top + bottom - y: with top 0 and bottom 20 the corner
    // at 2 moves to 18.
    for (POINT& pt : pts) {
        if (pt.x > rectStrip.right) {
            pt.x = rectStrip.right;
            bCut = TRUE;
        }
        if (!bTop)
            pt.y = rectTab.top + rectTab.bottom - pt.y;
    }

    const int nSavedDC = pDC->SaveDC();
    CRgn rgnTab;
    rgnTab.CreatePolygonRgn(pts, 5, WINDING);
    // RGN_AND intersects with the clip already in the DC, so areas the caller has closed to
    // drawing stay closed.
    pDC->SelectClipRgn(&rgnTab, RGN_AND);
    // The loop above limits x on the right only; this keeps the fill from running past the strip's
    // left end.
    pDC->ExcludeClipRect(rectTab.left - h, rectTab.top - 1, rectStrip.left, rectTab.bottom + 1);

    // The hot tab takes the scheme's hot colour whatever its own.
    COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    // The tab's own colour comes first, then the active tab colour, then the window colour. After
    // this clrTab is a real colour, and the join to the page uses it later even when the tab is
    // hot.
    if (clrTab == (COLORREF)-1 && bIsActive)
        clrTab = GetActiveTabBackColor(pTabWnd);
    if (clrTab == (COLORREF)-1)
        clrTab = g_uixGlobalData.colorWindow;
    COLORREF clrDark = iTab == pTabWnd->GetHotTab() ? m_clrHighlightedItem : clrTab;
    COLORREF clrLight;
    // The test fails only for a hot tab when the scheme has no hot colour; that tab falls back to
    // the toolbar gradient's colours.
    if (clrDark != (COLORREF)-1) {
        clrLight = clrDark;
        if (m_bGradientTabs)
            clrLight = CUIXDrawManager::ScaleColorChannels(clrDark, 1.22, 1.22, 1.22);
        else
            clrLight = clrDark = CUIXDrawManager::ScaleColorChannels(clrDark, 1.1, 1.1, 1.1);
    } else {
        clrDark = m_clrToolBarGradientDark;
        clrLight = m_bGradientTabs ? m_clrToolBarGradientLight : clrDark;
    }
    // For a bottom tab from 0 to 20, m is 10: light fills 0 to 9, the gradient band 9 to 12 and
    // dark 12 to 20. Without gradient tabs both colours are equal and the band does not show.
    const int m = ((bTop ? rectTab.top + 1 : rectTab.top) + rectTab.bottom) / 2;
    pDC->FillSolidRect(CRect(rectTab.left, rectTab.top, rectTab.right, m - 1), clrLight);
    CUIXDrawManager(*pDC).FillGradient(CRect(rectTab.left, m - 1, rectTab.right, m + 2), clrDark, clrLight, TRUE);
    pDC->FillSolidRect(CRect(rectTab.left, m + 2, rectTab.right, rectTab.bottom), clrDark);
    // The shape clip must go before the outline is drawn, because a polygon region leaves out its
    // right and bottom edges and would swallow the lines there.
    pDC->RestoreDC(nSavedDC);

    // The slant of a tab that lies under its left neighbour stays hidden there.
    const int nSavedOutline = pDC->SaveDC();
    // With left 100 and h 20 the area up to x 110 is closed, which hides the lower half of the
    // slant. The active tab and the first one keep their whole slant. The text starts at left + h
    // and so is not touched by this clip.
    if (!pTabWnd->IsFirstTab(iTab) && !bIsActive && iTab != pTabWnd->GetFirstTabInOrder())
        pDC->ExcludeClipRect(rectStrip.left, bTop ? rectTab.top : rectTab.top + 1, rectTab.left + h - kSlantedTabMinWidth,
                             bTop ? rectTab.bottom + 1 : rectTab.bottom);
    const BOOL bDark = IsDarkTheme();
    CPen penOutline(PS_SOLID, 1, bDark ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorBarDarkShadow);
    CPen* pOldPen = pDC->SelectObject(&penOutline);
    pDC->Polyline(pts, 5);
    if (bCut) {
        pDC->MoveTo(rectStrip.right, rectTab.top);
        pDC->LineTo(rectStrip.right, rectTab.bottom);
    }
    if (m_bGradientTabs && bTop) {
        CPen penLight(PS_SOLID, 1, bDark ? g_uixGlobalData.colorBarDarkShadow : g_uixGlobalData.colorBarHighlight);
        pDC->SelectObject(&penLight);
        pDC->MoveTo(rectTab.left + 1, rectTab.bottom);
        pDC->LineTo(rectTab.left + h, rectTab.top + 1);
        pDC->LineTo(std::min(rectTab.right - 1, rectStrip.right), rectTab.top + 1);
    }
    pDC->SelectObject(pOldPen);

    // The active tab opens into its page.
    if (bIsActive) {
        // A one-pixel row on the page's side of the tab is painted in the tab's colour. For a tab
        // from 100 to 180 it runs from 102 to 181 on a top strip and from 101 to 180 on a bottom
        // one, or to the strip's end if that comes first.
        CRect rectJoin(rectTab.left + 2, rectTab.bottom, 0, rectTab.bottom + 1);
        if (!bTop)
            rectJoin.SetRect(rectTab.left + 1, rectTab.top, 0, rectTab.top + 1);
        rectJoin.right = std::min(rectJoin.left + rectTab.Width() - 1, rectStrip.right);
        pDC->FillSolidRect(rectJoin, clrTab);
    }

    // The text keeps clear of the slant on the left. The image margin is taken from the right on a
    // top strip and added on the left on a bottom one.
    CRect rectText = rectTab;
    if (bTop) {
        rectText.left += h;
        rectText.right -= CUIXBaseTabWnd::imageMargin;
    } else {
        rectText.left += h + CUIXBaseTabWnd::imageMargin;
    }
    rectText.right = std::min(rectText.right, rectStrip.right - 2L);
    const COLORREF clrOldText = pDC->GetTextColor();
    OnDrawTabContent(pDC, rectText, iTab, bIsActive, pTabWnd, (COLORREF)-1);
    pDC->SetTextColor(clrOldText);
    pDC->RestoreDC(nSavedOutline);
}

// First settles a colour and whether the caller's brush is wanted, then fills with the brush, a
// flat colour or a gradient. The default colour from the frame gradient serves uncoloured tabs,
// including the active tab of the styles that are not always filled.
void CUIXVisualManager2003::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                      CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (pTabWnd->IsStyle1or2() || !uixvm::IsFullColor() || pTabWnd->dialogColors || pTabWnd->IsStyle8()) {
        CUIXVisualManagerXP::OnFillTab(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
        return;
    }
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    COLORREF c = CUIXDrawManager::ScaleColor(m_clrFrameGradientStart, 105);
    // The active tab shows the page's own brush where its colour is the page's; an uncoloured inactive tab of the
    // plain and slanted styles shows the strip.
    BOOL bPageBrush = FALSE;
    if (clrTab != (COLORREF)-1) {
        c = clrTab;
        bPageBrush = bIsActive && clrTab == g_uixGlobalData.colorWindow;
    } else if (alwaysFillTab || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7()) {
        bPageBrush = bIsActive;
    } else if (!bIsActive) {
        return;
    }
    if (bPageBrush) {
        // Without a brush the tab is left unpainted; the method does not fall back to the
        // gradient.
        if (pbrFill != NULL)
            pDC->FillRect(rectFill, pbrFill);
        return;
    }
    if (!m_bGradientTabs) {
        pDC->FillSolidRect(rectFill, CUIXDrawManager::ScaleColor(c, 110));
        return;
    }
    const COLORREF c120 = CUIXDrawManager::ScaleColor(c, 120);
    if (IsTop(pTabWnd))
        CUIXDrawManager(*pDC).FillGradient(rectFill, c, c120, TRUE, 0, 0);
    else
        CUIXDrawManager(*pDC).FillGradient(rectFill, c120, c, TRUE, 0, 0);
}

void CUIXVisualManager2003::OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    // The cast gives NULL for a missing window and for one that is not a CUIXTabWnd; both then
    // pass on to the dialog and XP cases below.
    CUIXTabWnd* pTabCtrl = DYNAMIC_DOWNCAST(CUIXTabWnd, pTabWnd);
    if (pTabCtrl != NULL && !pTabCtrl->IsStyle1or2() && uixvm::IsFullColor() && !pTabCtrl->dialogColors) {
        // The highlight belongs to hot buttons of styles 4 and 5. A button that is pushed but not
        // hot shows the strip's background like an idle one.
        if ((pTabCtrl->IsStyle4() || pTabCtrl->IsStyle5()) && pButton->hot) {
            if (pButton->pushed)
                CUIXDrawManager(*pDC).FillGradient(rect, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight,
                                                   TRUE);
            else
                CUIXDrawManager(*pDC).FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
            return;
        }
        FillTabButtonWithStrip(pDC, rect, pButton, pTabCtrl);
        return;
    }
    if (pTabWnd != NULL && pTabWnd->dialogColors && pTabWnd->IsVisualManagerMode()) {
        OnFillDialog(pDC, pTabWnd->GetParent(), rect);
        return;
    }
    CUIXVisualManagerXP::OnFillTabButton(pDC, rect, pButton, pTabWnd);
}

void CUIXVisualManager2003::FillTabButtonWithStrip(CDC* pDC, const CRect& rect, CUIXButton* pButton,
                                                   CUIXTabWnd* pTabWnd)
{
    // The strip's background laid out over the tab window from the strip's outer edge to the pages, as the strip
    // itself is erased, and seen through the button.
    CRect rectArea, rectStrip;
    pTabWnd->GetClientRect(rectArea);
    pTabWnd->GetTabsRect(rectStrip);
    if (IsTop(pTabWnd))
        rectArea.bottom = rectStrip.bottom;
    else
        rectArea.top = rectStrip.top;
    // The DC draws in the button's coordinates. For a button 4 pixels below the top of the area,
    // the area's top becomes -4, so the button shows the gradient from its fifth row on and no
    // seam appears around it.
    pTabWnd->MapWindowPoints(pButton, rectArea);
    const int nSavedDC = pDC->SaveDC();
    // OnEraseTabsArea fills the whole strip area, so the clip confines the painting to the button.
    pDC->IntersectClipRect(rect);
    OnEraseTabsArea(pDC, rectArea, pTabWnd);
    pDC->RestoreDC(nSavedDC);
}

void CUIXVisualManager2003::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT /*uiState*/,
                                                  CUIXBaseTabWnd* /*pTabWnd*/)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (pButton->pushed || pButton->hot)
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

void CUIXVisualManager2003::GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                              COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                              COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack)
{
    ASSERT_VALID(pTabWnd);
    // The base class fills all the outputs first, so an early return below still leaves the caller
    // with complete values. The two brushes keep the base class's choice in each case.
    CUIXVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                         pbrFace, pbrBlack);
    if (pTabWnd->IsStyle4() || pTabWnd->dialogColors || !uixvm::IsFullColor() || !m_bStandardWinXPScheme)
        return;
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // The face turns to the window colour only if the active tab has no colour of its own;
    // otherwise the base class's answer stays.
    if (pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab()) == (COLORREF)-1)
        clrFace = g.colorWindow;
    clrDark = g.colorBarShadow;
    clrBlack = g.colorBarDarkShadow;
    clrHighlight = pTabWnd->IsStyle5() ? g.colorBarShadow : g.colorBarLight;
    clrDarkShadow = g.colorBarShadow;
    clrLight = g.colorBarFace;
}

// The active tab's colour spreads over the area as a diagonal gradient. Without such a colour,
// styles 4 and 5 take the plain window brush and the others start from the frame gradient's
// colour. TRUE tells the caller that the area has been painted.
BOOL CUIXVisualManager2003::OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (pTabWnd->IsStyle1or2() || !uixvm::IsFullColor() || pTabWnd->dialogColors)
        return CUIXVisualManager::OnFillTabsAreaWithActiveColor(pDC, rect, pTabWnd);
    COLORREF c = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (c == (COLORREF)-1 && (pTabWnd->IsStyle4() || pTabWnd->IsStyle5())) {
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
        return TRUE;
    }
    if (c == (COLORREF)-1)
        c = m_clrFrameGradientStart;
    const COLORREF c130 = CUIXDrawManager::ScaleColor(c, 130);
    if (IsTop(pTabWnd))
        CUIXDrawManager(*pDC).FillGradientAtAngle(rect, c, c130, 45);
    else
        CUIXDrawManager(*pDC).FillGradientAtAngle(rect, c130, c, 45);
    return TRUE;
}
