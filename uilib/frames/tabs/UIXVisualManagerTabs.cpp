// UIXVisualManagerTabs.cpp - the base look that reads tab windows: the edge arrows, the frame around a tab strip,
// the active-colour fill of the tabs area, and each tab's outline, fill and content.
#include "UIXVisualManager.h"

#include "UIXTabWnd.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>
#include <vector>

namespace {

// How much lighter and darker than its own colour an inactive coloured 3D tab's outline is.
const int kColoredTabLightPercent = 120;
const int kColoredTabDarkPercent = 95;
// A slanted tab is left out when less than this remains of it beside its neighbour or the strip's end.
const int kSlantedTabMinWidth = 10;
// The strip of a colour-strip tab: a sixth of the tab's height, at least 3 pixels.
const int kColorStripMinHeight = 3;
// A content area 24 high gets a strip of 4; one 15 high would get 2 and is raised to the minimum
// of 3.
const int kColorStripHeightDivisor = 6;
// The label starts this far right of a tab's image.
const int kLabelGap = 6;

BOOL IsSlantedStyle(const CUIXBaseTabWnd* pTabWnd)
{
    return pTabWnd->IsStyle4() || pTabWnd->IsStyle5();
}

// Lines between consecutive pairs of points (first with second, third with fourth, ...).
void DrawPointPairs(CDC* pDC, const std::vector<CPoint>& points, int xCenter)
{
    // LineTo leaves out its end pixel, so a segment ending at a given row and the next one
    // starting there don't paint that row twice. The points are copied because the caller's
    // outline also serves as a region. A last point without a partner is ignored.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        CPoint pt1 = points[i], pt2 = points[i + 1];
        // The right half is drawn one pixel in, so that both sides sit inside the tab's rectangle.
        if (pt1.x > xCenter && pt2.x > xCenter) {
            pt1.x--;
            pt2.x--;
        }
        pDC->MoveTo(pt1);
        pDC->LineTo(pt2);
    }
}

// The outline of a rounded tab in the layout of tabs at the bottom (widest at the top), in polygon order and so
// that consecutive pairs are its segments; mirrored for tabs at the top. Sets the content's horizontal span.
std::vector<CPoint> RoundedTabOutline(const CRect& rect, BOOL bTop, int& xContentLeft, int& xContentRight)
{
    // Each side is built as pairs of points: first a steep part, one pixel in for two rows down,
    // then a 45-degree part over the last rows. For a rectangle 60 by 20 the steep part ends at y
    // = 16 with xl = 8 and xr = 52, so the content spans 7 to 53 with the tabs at the bottom.
    std::vector<CPoint> leftSide = {CPoint(rect.left, rect.top), CPoint(rect.left, rect.top + 2)};
    std::vector<CPoint> rightSide = {CPoint(rect.right, rect.top), CPoint(rect.right, rect.top + 2)};
    int xl = rect.left + 1, xr = rect.right - 1, y = rect.top + 2;
    for (; y < rect.bottom - 4; xl++, xr--, y += 2) {
        leftSide.insert(leftSide.end(), {CPoint(xl, y), CPoint(xl, y + 2)});
        rightSide.insert(rightSide.end(), {CPoint(xr, y), CPoint(xr, y + 2)});
    }
    // With the tabs at the top the corner starts one pixel further out on each side, which also
    // widens the content span by one each way.
    if (bTop) {
        xl--;
        xr++;
    }
    xContentLeft = xl - 1;
    xContentRight = xr + 1;
    for (; y < rect.bottom - 1; xl++, xr--, y++) {
        leftSide.insert(leftSide.end(), {CPoint(xl, y), CPoint(xl + 1, y + 1)});
        rightSide.insert(rightSide.end(), {CPoint(xr, y), CPoint(xr - 1, y + 1)});
        // The last row gets a short flat piece that rounds the corner into the bottom edge.
        if (y + 2 == rect.bottom) {
            leftSide.insert(leftSide.end(), {CPoint(xl + 1, y + 1), CPoint(xl + 3, y + 1)});
            rightSide.insert(rightSide.end(), {CPoint(xr, y + 1), CPoint(xr - 2, y + 1)});
        }
    }
    // Down the left side, across the bottom, up the right side.
    std::vector<CPoint> outline = leftSide;
    outline.push_back(CPoint(xl + 2, rect.bottom));
    outline.push_back(CPoint(xr - 2, rect.bottom));
    // The right side is added backwards so the points run once around the shape. Each side holds
    // an even number of points, so the pairs stay segments even in reverse, and the two bottom
    // points form a pair of their own.
    outline.insert(outline.end(), rightSide.rbegin(), rightSide.rend());
    if (bTop) {
        // Flips the rows within the rectangle: with top 0 and bottom 20, y = 2 becomes 18.
        for (CPoint& pt : outline)
            pt.y = rect.top + rect.bottom - pt.y;
    }
    return outline;
}

// A clip region added to the DC's clip for the length of a scope.
class CScopedClip
{
public:
    // RGN_AND only narrows the clip already set. RestoreDC puts back the whole DC state, so pens,
    // brushes and colours set within the scope are undone too. Copying is ruled out because each
    // saved state may be restored only once.
    CScopedClip(CDC* pDC, CRgn& rgn) : m_pDC(pDC), m_nSaved(pDC->SaveDC()) { pDC->SelectClipRgn(&rgn, RGN_AND); }
    ~CScopedClip() { m_pDC->RestoreDC(m_nSaved); }
    CScopedClip(const CScopedClip&) = delete;
    CScopedClip& operator=(const CScopedClip&) = delete;

private:
    CDC* m_pDC;
    int m_nSaved;
};

// Draws a four-sided tab, wide on the page side, whose sides slope in by half the tab height.
// LayoutTabs makes these tabs wider by the same amount, so the slopes of neighbours cross. The
// outline and the default fill come from the pen and brush already in the DC.
void DrawFlatTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd, CRect& rectContent)
{
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    const int s = pTabWnd->GetTabsHeight() / 2;
    POINT pts[4];
    if (pTabWnd->location == CUIXBaseTabWnd::locationTop) {
        rectTab.top++;
        pts[0] = {rectTab.left + s, rectTab.top};
        pts[1] = {rectTab.left, rectTab.bottom};
        pts[2] = {rectTab.right, rectTab.bottom};
        pts[3] = {rectTab.right - s, rectTab.top};
        rectContent = rectTab;
        rectContent.left += 2;
    } else {
        rectTab.bottom--;
        pts[0] = {rectTab.left, rectTab.top};
        pts[1] = {rectTab.left + s, rectTab.bottom};
        pts[2] = {rectTab.right - s, rectTab.bottom};
        pts[3] = {rectTab.right, rectTab.top};
        rectContent = rectTab;
    }
    // The tab window selected its own brush and pen; an inactive tab with a colour of its own fills in it.
    CBrush brushTab;
    CBrush* pOldBrush = NULL;
    if (!bIsActive && clrTab != (COLORREF)-1) {
        brushTab.CreateSolidBrush(clrTab);
        pOldBrush = pDC->SelectObject(&brushTab);
    }
    pDC->Polygon(pts, 4);
    // Taken out of the DC before brushTab is destroyed at the end of the function; the brush is
    // declared outside the branch so that it lasts through Polygon.
    if (pOldBrush != NULL)
        pDC->SelectObject(pOldBrush);
}

// Fills the whole rectangle through OnFillTab under a clip of the tab's shape, so an override of
// the fill needs to know nothing of the curve. Only the left and right of rectContent are changed.
void DrawRoundedTab(CUIXVisualManager* pManager, CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                    CUIXBaseTabWnd* pTabWnd, CRect& rectContent)
{
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    const BOOL bTop = pTabWnd->location == CUIXBaseTabWnd::locationTop;
    int xContentLeft = rectTab.left, xContentRight = rectTab.right;
    std::vector<CPoint> outline = RoundedTabOutline(rectTab, bTop, xContentLeft, xContentRight);
    rectContent.left = xContentLeft;
    rectContent.right = xContentRight;

    CRgn rgnTab;
    rgnTab.CreatePolygonRgn(outline.data(), (int)outline.size(), WINDING);
    {
        // The clip ends with this block. The outline runs along the region's border, and part of
        // it would be lost if it were drawn under the same clip.
        CScopedClip clip(pDC, rgnTab);
        CBrush brush(clrTab == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : clrTab);
        pManager->OnFillTab(pDC, rectTab, &brush, iTab, bIsActive, pTabWnd);
    }
    CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarShadow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    DrawPointPairs(pDC, outline, rectTab.CenterPoint().x);
    pDC->SelectObject(pOldPen);
}

void DrawSlantedTabOutline(CDC* pDC, const POINT* pts, int iTab, BOOL bIsActive, BOOL bCut, CUIXBaseTabWnd* pTabWnd,
                           COLORREF clrOutline)
{
    // The outline stays off the pages and, for a tab under its left neighbour, off that neighbour.
    CRect rectPages;
    // Only a CUIXTabWnd can tell where its pages lie. For another kind of tab window the rectangle
    // stays empty and nothing is excluded.
    if (CUIXTabWnd* pTabCtrl = DYNAMIC_DOWNCAST(CUIXTabWnd, pTabWnd))
        pTabCtrl->GetWndArea(rectPages);
    if (!rectPages.IsRectEmpty())
        pDC->ExcludeClipRect(rectPages);
    CRect rectNeighbour;
    // The active tab lies on top and draws its outline in full. The exclusions aren't undone here:
    // they also hold for the tab's content, until OnDrawTab restores the DC.
    if (!pTabWnd->IsFirstTab(iTab) && !bIsActive &&
        pTabWnd->GetTabRect(pTabWnd->GetPreviousTabInOrder(iTab), rectNeighbour))
        pDC->ExcludeClipRect(rectNeighbour);

    CPen pen(PS_SOLID, 1, clrOutline);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polyline(pts, 8);
    // The cut points all share one x, so the polyline has no proper right side; this line supplies
    // it.
    if (bCut) {
        // A tab cut by the strip's end is closed there.
        pDC->MoveTo(pts[7].x, pts[4].y);
        pDC->LineTo(pts[7].x, pts[7].y);
    }
    pDC->SelectObject(pOldPen);
}

// Draws the slanted styles and the plain box tabs: fill first, then the outline over it. Returns
// FALSE, with nothing drawn, when too little of a slanted tab would show, and OnDrawTab then
// leaves out the content as well. Box tabs don't change rectContent.
BOOL Draw3DTab(CUIXVisualManager* pManager, CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
               CUIXBaseTabWnd* pTabWnd, CRect& rectContent)
{
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    const BOOL bTop = pTabWnd->location == CUIXBaseTabWnd::locationTop;
    const BOOL bSlanted = IsSlantedStyle(pTabWnd);
    CRect rectStrip;
    pTabWnd->GetTabsRect(rectStrip);

    // Slanted tabs: the left edge rises over the tab's height; a tab other than the first and the active one
    // also lies that far under its left neighbour.
    const int h = rectTab.Height();
    BOOL bCut = FALSE;
    POINT pts[8];
    if (bSlanted) {
        // The part hidden under the left neighbour doesn't count as visible. An inactive style4
        // tab 22 high, other than the first, therefore needs a width of at least 22 + 10 = 32.
        const int w = pTabWnd->IsFirstTab(iTab) || bIsActive || pTabWnd->IsStyle5() ? 0 : h;
        if (rectTab.right < rectTab.left + w + kSlantedTabMinWidth ||
            rectTab.left + kSlantedTabMinWidth > rectStrip.right)
            return FALSE;
        // Written for tabs at the top, with the left edge rising over h pixels, and flipped in the
        // loop for tabs at the bottom. Points past the strip's end are pulled back to its last
        // column, and bCut records that the right side is missing.
        const POINT outline[8] = {{rectTab.left, rectTab.bottom},      {rectTab.left, rectTab.bottom},
                                  {rectTab.left + 2, rectTab.bottom},  {rectTab.left + h, rectTab.top + 2},
                                  {rectTab.left + h + 4, rectTab.top}, {rectTab.right - 2, rectTab.top},
                                  {rectTab.right, rectTab.top + 2},    {rectTab.right, rectTab.bottom}};
        for (int i = 0; i < 8; i++) {
            pts[i] = outline[i];
            if (pts[i].x > rectStrip.right - 1) {
                pts[i].x = rectStrip.right - 1;
                bCut = TRUE;
            }
            if (!bTop)
                pts[i].y = rectTab.top + rectTab.bottom - pts[i].y - 1;
        }
    }

    // A plain box tab without a colour is left unfilled and shows the strip's background, unless
    // alwaysFillTab is set. A slanted tab is always filled.
    if (clrTab != (COLORREF)-1 || bSlanted || pManager->alwaysFillTab) {
        CBrush brush(clrTab == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : clrTab);
        if (bSlanted) {
            CRgn rgnTab;
            rgnTab.CreatePolygonRgn(pts, 8, WINDING);
            CScopedClip clip(pDC, rgnTab);
            pManager->OnFillTab(pDC, rectTab, &brush, iTab, bIsActive, pTabWnd);
        } else {
            CRect rectFill = rectTab;
            rectFill.DeflateRect(1, 0);
            if (bTop)
                rectFill.top++;
            else
                rectFill.bottom--;
            // A box tab isn't dropped or reshaped at the strip's end as a slanted one is, so its
            // fill is stopped there.
            rectFill.right = std::min(rectFill.right, rectStrip.right);
            pManager->OnFillTab(pDC, rectFill, &brush, iTab, bIsActive, pTabWnd);
        }
    }

    // Outline colours: light, shadow and dark; a coloured inactive tab is outlined in its own colour's shades.
    COLORREF clrLight = g_uixGlobalData.colorBarHighlight;
    COLORREF clrShadow = g_uixGlobalData.colorBarShadow;
    COLORREF clrDark = g_uixGlobalData.colorBarDarkShadow;
    // In a dark theme light and dark change places, so the edges keep their contrast with the
    // face.
    if (pManager->IsDarkTheme()) {
        clrLight = g_uixGlobalData.colorBarDarkShadow;
        clrShadow = g_uixGlobalData.colorBarLight;
        clrDark = g_uixGlobalData.colorBarHighlight;
    }
    // Shades of the tab's own colour need more than 256 colours and would defeat a high-contrast
    // scheme.
    if (!bIsActive && clrTab != (COLORREF)-1 && g_uixGlobalData.bitsPerPixel > 8 && !uixvm::IsHighContrast()) {
        clrLight = CUIXDrawManager::ScaleColor(clrTab, kColoredTabLightPercent);
        clrDark = CUIXDrawManager::ScaleColor(clrTab, kColoredTabDarkPercent);
    }
    // Comes last so that it overrules the theme and the tab's own shades alike: without the outer
    // line all three colours are the shadow.
    if (!pManager->tab3DOuterLine)
        clrLight = clrDark = clrShadow;

    if (bSlanted) {
        DrawSlantedTabOutline(pDC, pts, iTab, bIsActive, bCut, pTabWnd, clrDark);
        rectContent = rectTab;
        const BOOL bActiveStyle5 = bIsActive && pTabWnd->IsStyle5();
        // The content starts where the slanted edge has reached the top. The active style5 tab
        // starts a little earlier, at a height of 24 after 18 pixels instead of 24, with
        // imageMargin added back if it has an image.
        rectContent.left += bActiveStyle5 ? h * 3 / 4 : h;
        rectContent.right -= bActiveStyle5 ? CUIXBaseTabWnd::imageMargin * 3 / 4 : CUIXBaseTabWnd::imageMargin;
        if (bActiveStyle5 && pTabWnd->HasImage(iTab))
            rectContent.left += CUIXBaseTabWnd::imageMargin;
        // Keeps the label of a tab that passes the strip's end inside the visible part.
        rectContent.right = std::min(rectContent.right, (LONG)rectStrip.right - 2);
        return TRUE;
    }

    CPen penLight(PS_SOLID, 1, clrLight), penShadow(PS_SOLID, 1, clrShadow), penDark(PS_SOLID, 1, clrDark);
    CPen* pOldPen = pDC->SelectObject(&penDark);
    const int l = rectTab.left, t = rectTab.top, r = rectTab.right, b = rectTab.bottom;
    if (bTop) {
        // The active tab's right side runs one pixel further, down to the page. In both branches
        // the pen changes in mid-path: LineTo goes on from the current position, so the order of
        // the calls shapes the outline.
        const int yBottom = bIsActive ? b : b - 1;
        pDC->MoveTo(r, yBottom);
        pDC->LineTo(r, t + 2);
        pDC->LineTo(r - 2, t);
        pDC->SelectObject(&penLight);
        pDC->LineTo(l + 2, t);
        pDC->LineTo(l, t + 2);
        pDC->LineTo(l, b);
        pDC->SelectObject(&penShadow);
        pDC->MoveTo(r - 1, yBottom);
        pDC->LineTo(r - 1, t + 1);
    } else {
        pDC->SelectObject(&penLight);
        pDC->MoveTo(l, t);
        pDC->LineTo(l, b - 2);
        pDC->SelectObject(&penDark);
        pDC->LineTo(l + 2, b);
        pDC->LineTo(r - 2, b);
        pDC->LineTo(r, b - 2);
        pDC->LineTo(r, t - 1);
        pDC->SelectObject(&penShadow);
        pDC->MoveTo(l + 3, b - 1);
        pDC->LineTo(r - 2, b - 1);
        pDC->LineTo(r - 1, b - 2);
        pDC->LineTo(r - 1, t - 1);
    }
    // The three pens are destroyed on return and mustn't still be selected then.
    pDC->SelectObject(pOldPen);
    return TRUE;
}

void JoinActiveTabToPage(CDC* pDC, const CRect& rectTab, COLORREF clrTab, BOOL bTop)
{
    // Two rows where the tab meets its page take the page's colour, so the tab opens into it.
    CRect rectJoin(rectTab.left + 1, 0, rectTab.right - 1, 0);
    if (bTop) {
        rectJoin.top = rectTab.bottom;
        rectJoin.bottom = rectTab.bottom + 2;
    } else {
        rectJoin.top = rectTab.top - 2;
        rectJoin.bottom = rectTab.top;
    }
    if (clrTab == (COLORREF)-1) {
        pDC->FillRect(rectJoin, &g_uixGlobalData.brushBarFace);
    } else {
        CBrush brush(clrTab);
        pDC->FillRect(rectJoin, &brush);
    }
}

// The tab's text colour is set in the DC while -1 is passed as the colour argument.
// OnDrawTabContent then asks GetTabTextColor, and the DC's colour stands if that gives none, or in
// style1or2, where it isn't asked.
void DrawTabContentClipped(CUIXVisualManager* pManager, CDC* pDC, const CRect& rectContent, const CRect& rectClip,
                           int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd)
{
    const int nSavedDC = pDC->SaveDC();
    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText != (COLORREF)-1)
        pDC->SetTextColor(clrText);
    pDC->IntersectClipRect(rectClip);
    pManager->OnDrawTabContent(pDC, rectContent, iTab, bIsActive, pTabWnd, (COLORREF)-1);
    pDC->RestoreDC(nSavedDC);
}

void DrawTabImage(CDC* pDC, const CRect& rectTab, int iTab, CUIXBaseTabWnd* pTabWnd, CSize sizeImage)
{
    const HICON hIcon = pTabWnd->GetTabHicon(iTab);
    // The image stands imageMargin in from the left and is centred in height: 16 in a tab 22 high
    // leaves 3 above.
    const int x = rectTab.left + CUIXBaseTabWnd::imageMargin;
    const int y = rectTab.top + (rectTab.Height() - sizeImage.cy) / 2;
    if (hIcon != NULL) {
        // A size of 0 by 0 without the default-size flag makes DrawIconEx use the icon's own size.
        // An icon handle takes precedence over the image list.
        CSize sizeDraw = pTabWnd->scaleIcons ? sizeImage : CSize(0, 0);
        ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, sizeDraw.cx, sizeDraw.cy, 0, NULL, DI_NORMAL);
    } else if (CImageList* pImages = pTabWnd->GetImageList()) {
        pImages->Draw(pDC, (int)pTabWnd->GetTabIcon(iTab), CPoint(x, y), ILD_TRANSPARENT);
    }
}

} // namespace

// ---- Around the tabs ----

void CUIXVisualManager::OnDrawTabEdgeArrow(CDC* pDC, CUIXBaseTabWnd* pTabWnd, const RECT* pRectEdge, int nSize,
                                           const RECT* pRectNotch)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    const CRect rectEdge(pRectEdge);
    const BOOL bTop = pTabWnd->location == CUIXBaseTabWnd::locationTop;
    // The line runs half of nSize in from the edge nearest the pages, leaving the other half for
    // the tip.
    const int y = bTop ? rectEdge.bottom - nSize / 2 : rectEdge.top + nSize / 2;
    const COLORREF clr = GetTabEdgeColor(pTabWnd);
    CUIXDrawManager dm(*pDC);
    const CRect rectNotch(pRectNotch != NULL ? CRect(pRectNotch) : CRect(0, 0, 0, 0));
    // Without a notch the edge is one straight line; a NULL pointer and an empty rectangle count
    // the same.
    if (rectNotch.IsRectEmpty()) {
        dm.DrawLine(rectEdge.left, y, rectEdge.right, y, clr);
        return;
    }
    // A V pointing away from the pages under the notch rectangle's centre (a right-to-left window mirrors the
    // DC, so the same V serves it).
    const int cx = rectNotch.CenterPoint().x;
    // For nSize 10, f is 4: the V starts at cx - 4, ends at cx + 3, and its tip lies 5 from the
    // line.
    const int f = (nSize - nSize / 5) / 2;
    const int x1 = cx - f;
    const int x2 = cx + nSize - f - nSize / 5 - 1;
    const int yTip = bTop ? y - f - 1 : y + f + 1;
    dm.DrawLine(rectEdge.left, y, x1, y, clr);
    dm.DrawLineAntialiased(x1, y, cx, yTip, clr);
    dm.DrawLineAntialiased(cx, yTip, x2, y, clr);
    dm.DrawLine(x2, y, rectEdge.right, y, clr);
}

// Hands the caller a matching set of colours and brushes for the frame. The brushes are the shared
// global ones, so the caller mustn't delete them.
void CUIXVisualManager::GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                          COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                          COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack)
{
    ASSERT_VALID(pTabWnd);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    // In style4 the frame takes the active tab's colour, so the two look like one piece.
    if (pTabWnd->IsStyle4() && clrActive != (COLORREF)-1)
        clrFace = clrActive;
    else
        clrFace = pTabWnd->dialogColors ? g.colorButtonFace : g.colorBarFace;

    // Property-sheet tabs keep the dialog's button colours unless they are in visual-manager mode.
    if (pTabWnd->dialogColors && !pTabWnd->IsVisualManagerMode()) {
        clrDark = g.colorButtonShadow;
        clrBlack = g.colorButtonText;
        // In style5 the highlight is the shadow colour, which gives its frame no light edge.
        clrHighlight = pTabWnd->IsStyle5() ? g.colorButtonShadow : g.colorButtonHighlight;
        clrDarkShadow = g.colorDarkShadow;
        clrLight = g.color3DLight;
        pbrFace = &g_uixGlobalData.brushButtonFace;
    } else {
        clrDark = g.colorBarShadow;
        clrBlack = g.colorBarText;
        clrHighlight = pTabWnd->IsStyle5() ? g.colorBarShadow : g.colorBarHighlight;
        clrDarkShadow = g.colorBarDarkShadow;
        clrLight = g.colorBarLight;
        pbrFace = &g_uixGlobalData.brushBarFace;
    }
    pbrBlack = &g_uixGlobalData.brushDarkShadow;
}

void CUIXVisualManager::OnDrawTabFrame(CDC* pDC, CUIXBaseTabWnd* pTabWnd, CRect rectFrame, COLORREF clr,
                                       CPen* pPen)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    pDC->Draw3dRect(rectFrame, clr, clr);
    // Leaves before the pen is selected, so in style4 the caller's DC keeps the pen it had.
    if (pTabWnd->IsStyle4())
        return;
    int x2 = rectFrame.right - 1;
    if (!pTabWnd->keepBorder)
        x2 -= pTabWnd->GetTabBorderSize();
    // The pen stays selected: the tab window goes on drawing with it.
    if (pPen != NULL)
        pDC->SelectObject(pPen);
    // Draws over the frame's edge on the tab side, every location but the bottom counting as top.
    // Unless keepBorder is set, the line ends earlier by the border's width.
    const int y = pTabWnd->location != CUIXBaseTabWnd::locationBottom ? rectFrame.top : rectFrame.bottom - 1;
    pDC->MoveTo(rectFrame.left, y);
    pDC->LineTo(x2, y);
}

BOOL CUIXVisualManager::OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    const COLORREF clr = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    // FALSE tells the caller that nothing was painted and the area still needs its normal
    // background.
    if (clr == (COLORREF)-1)
        return FALSE;
    pDC->FillSolidRect(rect, clr);
    return TRUE;
}

BOOL CUIXVisualManager::HasTabOwnColor(const CUIXBaseTabWnd* pTabWnd, int iTab)
{
    ASSERT_VALID(pTabWnd);
    // Only style8 shows a tab's colour as a strip. SetTabCloseButtonRect asks this to move the
    // close button off that strip.
    return pTabWnd->IsStyle8() && pTabWnd->GetTabBkColor(iTab) != (COLORREF)-1;
}

// ---- Tabs ----

void CUIXVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    const BOOL bTop = pTabWnd->location == CUIXBaseTabWnd::locationTop;
    CRect rectStrip;
    pTabWnd->GetTabsRect(rectStrip);
    // Everything the tab changes in the DC (clip, pen, colours) is put back when it is done.
    const int nSavedDC = pDC->SaveDC();
    // Read before the shape is drawn, since a slanted outline cuts further parts out of the clip.
    CRect rectClip;
    pDC->GetClipBox(rectClip);

    CRect rectContent = rectTab;
    // Only Draw3DTab can clear this, for a tab with too little room; such a tab gets no join and
    // no content.
    BOOL bDrawn = TRUE;
    if (pTabWnd->IsStyle8()) {
        // No shape: the content draws the tab's colour strip.
    } else if (pTabWnd->IsStyle1or2()) {
        DrawFlatTab(pDC, rectTab, iTab, bIsActive, pTabWnd, rectContent);
    } else if (pTabWnd->IsStyle6or7()) {
        DrawRoundedTab(this, pDC, rectTab, iTab, bIsActive, pTabWnd, rectContent);
    } else {
        bDrawn = Draw3DTab(this, pDC, rectTab, iTab, bIsActive, pTabWnd, rectContent);
    }
    if (bDrawn) {
        // Style8 has no shape that could open into the page, so it gets no join.
        if (bIsActive && !pTabWnd->IsStyle8())
            JoinActiveTabToPage(pDC, rectTab, clrTab, bTop);
        DrawTabContentClipped(this, pDC, rectContent, rectClip, iTab, bIsActive, pTabWnd);
    }
    pDC->RestoreDC(nSavedDC);
}

// Shared by the rounded, slanted and box shapes, which set any clip beforehand; this paints the
// plain rectangle.
void CUIXVisualManager::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                  CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (pTabWnd->IsStyle8())
        return;
    // The active slanted or rounded tab shows the page's white, unless its colour is black.
    if (bIsActive && (IsSlantedStyle(pTabWnd) || pTabWnd->IsStyle6or7()) && pTabWnd->GetTabBkColor(iTab) != 0 &&
        !uixvm::IsHighContrast()) {
        pDC->FillRect(rectFill, &g_uixGlobalData.brushWindow);
        return;
    }
    // Without a brush the background is left as it is.
    if (pbrFill != NULL)
        pDC->FillRect(rectFill, pbrFill);
}

// Takes pieces off rectTab step by step: colour strip, close button, then image. The label gets
// what is left, so the order of the steps matters.
void CUIXVisualManager::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                         CUIXBaseTabWnd* pTabWnd, COLORREF clrText)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    // Names the tab being drawn for the length of this call. Each way out sets it back to -1, and
    // a new return has to do so too.
    drawingTab = iTab;
    const BOOL bTop = pTabWnd->location == CUIXBaseTabWnd::locationTop;
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (pTabWnd->IsStyle8() && clrTab != (COLORREF)-1) {
        const int nStrip = std::max(kColorStripMinHeight, rectTab.Height() / kColorStripHeightDivisor);
        CRect rectStrip(rectTab.left + 2, bTop ? rectTab.top : rectTab.bottom - nStrip, rectTab.right - 2,
                        bTop ? rectTab.top + nStrip : rectTab.bottom);
        CBrush brush(clrTab);
        pDC->FillRect(rectStrip, &brush);
        if (bTop)
            rectTab.top += nStrip;
        else
            rectTab.bottom -= nStrip;
    }

    CRect rectClose;
    BOOL bCloseHighlighted = FALSE, bClosePressed = FALSE;
    // An empty rectangle means the layout gave this tab no button at the moment. Otherwise the
    // label ends where the button begins.
    if (pTabWnd->HasTabCloseButton() &&
        pTabWnd->GetTabRectEx(iTab, rectClose, &bCloseHighlighted, &bClosePressed) && !rectClose.IsRectEmpty()) {
        rectTab.right = rectClose.left;
        OnDrawTabCloseButton(pDC, rectClose, pTabWnd, bCloseHighlighted, bClosePressed, FALSE);
    }

    CString strLabel;
    pTabWnd->GetTabLabel(iTab, strLabel);
    if (pTabWnd->upperCaseLabels)
        strLabel.MakeUpper();
    const UINT nPrefix = pTabWnd->labelsNoPrefix ? DT_NOPREFIX : 0;
    // These tabs show only a centred label, with no image, in the text colour the DC already has.
    if (pTabWnd->IsStyle1or2()) {
        pDC->DrawText(strLabel, rectTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | nPrefix);
        drawingTab = -1;
        return;
    }

    CSize sizeImage = pTabWnd->GetImageSize();
    const HICON hIcon = pTabWnd->GetTabHicon(iTab);
    const UINT uiImage = pTabWnd->GetTabIcon(iTab);
    if (hIcon == NULL && uiImage == (UINT)-1)
        sizeImage = CSize(0, 0);
    // Too narrow for the image and a margin on each side, so neither image nor label is drawn:
    // with an image of 16 and a margin of, say, 4 that is anything below 24.
    if (rectTab.Width() < sizeImage.cx + 2 * CUIXBaseTabWnd::imageMargin) {
        drawingTab = -1;
        return;
    }
    if (sizeImage.cx > 0)
        DrawTabImage(pDC, rectTab, iTab, pTabWnd, sizeImage);

    CRect rectLabel = rectTab;
    // Counted from the tab's left edge plus the image's width. The image itself stands imageMargin
    // in, so the gap seen beside it is kLabelGap less that margin.
    rectLabel.left += sizeImage.cx + kLabelGap;
    // A label area under two image widths gives up three more pixels at the right, except in the
    // rounded shape. Without an image the limit is 0 and this has no effect.
    if (rectLabel.Width() < 2 * sizeImage.cx && !pTabWnd->IsStyle6or7())
        rectLabel.right -= 3;
    // A colour given by the caller wins, then the visual manager's; if both are -1 the DC's own
    // colour stays.
    if (clrText == (COLORREF)-1)
        clrText = GetTabTextColor(pTabWnd, iTab, bIsActive);
    // clrOld doubles as the mark that a colour was set, so the DC is put back only if it was
    // changed.
    COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | nPrefix;
    if (IsSlantedStyle(pTabWnd))
        nFormat |= DT_CENTER;
    pDC->DrawText(strLabel, rectLabel, nFormat);
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
    drawingTab = -1;
}
