// The Office 2007 look of tab windows: the strip in the bar gradient (3D) or the flat strip image, each tab drawn
// from the style's tab images by state (flipped for a strip at the bottom), the style's tab text colours, and
// the strip's buttons on the strip's own background.
#include "UIXVisualManager2007.h"

#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTabWnd.h"

namespace {

// Tab images: 3D idle 0, hot 1, active 3, active and hot 4; flat idle 1, active or hot 2. A style before version
// 20 has no idle 3D image: its active tab is 2 and an idle inactive tab is not filled.
const int kTab3DActive = 3;
const int kTab3DActiveOld = 2;
const int kTabFlatIdle = 1;
const int kTabFlatLit = 2;
const int kToolBarButtonHot = 1;
const int kToolBarButtonPressed = 2;
const int kStyleVersionCurrent = 20;
// The colour-strip style's tab buttons show this glyph while the button is idle.
const int kColorStripIdleGlyph = 5;
// A light text colour (every channel above this) asks for the light glyph kind.
const int kLightChannel = 100;
const int kGlyphKindLight = 2;

// Each of these styles sends erasing, drawing and filling of tabs back to the 2003 look. The
// pointer is read without a check, so a caller that can get NULL has to test for it first.
BOOL HasSpecialTabStyle(const CUIXBaseTabWnd* pTabWnd)
{
    return pTabWnd->IsStyle4() || pTabWnd->HasColoredTabs() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7() ||
           pTabWnd->IsStyle8();
}

// Element 1 of a tab renderer pair holds the images upside down, for strips at the bottom.
int TabElement(const CUIXBaseTabWnd* pTabWnd)
{
    return pTabWnd->location == CUIXBaseTabWnd::locationBottom ? 1 : 0;
}

// A COLORREF of -1 means "no colour given". RGB() leaves the top byte zero, so no colour made with
// it can be mistaken for the marker. The second colour is returned as it is, even if it is -1 too.
COLORREF FirstGiven(COLORREF a, COLORREF b)
{
    return a != (COLORREF)-1 ? a : b;
}

} // namespace

// Paints the strip behind the tabs. Flat tabs (IsStyle1or2) take image 0 of the flat renderer and
// 3D tabs take the frame gradient; dialog colours and the special styles keep the 2003 strip.
void CUIXVisualManager2007::OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    // The NULL test must stand before the reads of pTabWnd, since HasSpecialTabStyle dereferences
    // it.
    if (!CanDrawImage() || pTabWnd == NULL || pTabWnd->dialogColors || HasSpecialTabStyle(pTabWnd)) {
        CUIXVisualManager2003::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (pTabWnd->IsStyle1or2()) {
        m_ctrlTabFlat[TabElement(pTabWnd)].Draw(pDC, rect, 0);
        return;
    }
    // The two gradient colours change places with the strip's location, so a strip at the bottom
    // mirrors one at the top.
    if (pTabWnd->location == CUIXBaseTabWnd::locationBottom)
        CUIXDrawManager(*pDC).FillGradient(rect, m_clrFrameGradientStart, m_clrFrameGradientFinish, TRUE, 0, 0);
    else
        CUIXDrawManager(*pDC).FillGradient(rect, m_clrFrameGradientFinish, m_clrFrameGradientStart, TRUE, 0, 0);
}

// Draws one tab in three steps: the background from the tab images, then the text colour, then
// icon and text through OnDrawTabContent. rectTab is a copy, so the shifts and cuts made to it
// below reach the content but not the caller.
void CUIXVisualManager2007::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (!CanDrawImage() || HasSpecialTabStyle(pTabWnd)) {
        CUIXVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const BOOL bTop = pTabWnd->location != CUIXBaseTabWnd::locationBottom;
    const BOOL bHot = iTab == pTabWnd->GetHotTab();
    const BOOL bFlat = pTabWnd->IsStyle1or2();
    const int nElement = TabElement(pTabWnd);
    // The tab's own colour comes first. While it is -1, the branches below fill in a colour from
    // the style by state.
    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);

    if (bFlat) {
        // The tab's right edge slopes at 45 degrees over its height.
        POINT pts[4];
        if (bTop) {
            // For a tab of 0,0,60,20 the corners are (0,21), (0,0), (41,0) and (61,21): the short
            // side is on top and the slope runs down to the right.
            pts[0] = {rectTab.left, rectTab.bottom + 1};
            pts[1] = {rectTab.left, rectTab.top};
            pts[2] = {rectTab.right - rectTab.Height() + 1, rectTab.top};
            pts[3] = {rectTab.right + 1, rectTab.bottom + 1};
        } else {
            // The mirrored shape has its long side on top. The same tab 0,0,60,20 gives h = 21 and
            // the corners (0,22), (0,0), (61,0) and (40,22).
            const int h = rectTab.bottom + 1 - rectTab.top;
            pts[0] = {rectTab.left, rectTab.bottom + 2};
            pts[1] = {rectTab.left, rectTab.top};
            pts[2] = {rectTab.right + 1, rectTab.top};
            pts[3] = {rectTab.right - h + 1, rectTab.bottom + 2};
            // The shift comes after the corners are computed, so it moves the image and the later
            // content one pixel down but leaves the clip shape in place.
            rectTab.OffsetRect(0, 1);
        }
        // The saved state brings back the caller's clipping once the sloped tab is painted.
        // RGN_AND narrows the clip already set instead of replacing it, so the tab stays inside
        // the area being repainted.
        const int nSaved = pDC->SaveDC();
        CRgn rgn;
        rgn.CreatePolygonRgn(pts, 4, WINDING);
        pDC->SelectClipRgn(&rgn, RGN_AND);
        m_ctrlTabFlat[nElement].Draw(pDC, rectTab, bIsActive || bHot ? kTabFlatLit : kTabFlatIdle);
        // Pen 1 of each pair belongs to the active tab and pen 0 to the others; a hot tab changes
        // the image but not the pens.
        const int nPen = bIsActive ? 1 : 0;
        const POINT p2 = pts[2], p3 = pts[3];
        // The clip region cuts the image hard along the slope. The outer pen draws the edge there
        // and the inner pen a second line just inside it. The old pen is selected again before the
        // state is restored.
        CPen* pOldPen = pDC->SelectObject(&m_penTabFlatOuter[nPen]);
        if (bTop) {
            pDC->MoveTo(p2.x - 1, p2.y);
            pDC->LineTo(p3.x - 1, p3.y - 1);
        } else {
            pDC->MoveTo(p2.x, p2.y);
            pDC->LineTo(p3.x, p3.y - 1);
        }
        pDC->SelectObject(&m_penTabFlatInner[nPen]);
        if (bTop) {
            pDC->MoveTo(p2.x - 1, p2.y + 1);
            pDC->LineTo(p3.x - 2, p3.y - 1);
        } else {
            pDC->MoveTo(p2.x - 2, p2.y + 1);
            pDC->LineTo(p3.x, p3.y - 2);
        }
        pDC->SelectObject(pOldPen);
        // A flat tab without its own colour takes the style's colour for its state, active before
        // hot. If the style gives none either, the bar text colour is used.
        if (clrText == (COLORREF)-1) {
            clrText = bIsActive ? m_TabFlat.clrTextActive : bHot ? m_TabFlat.clrTextHighlighted
                                                                 : m_TabFlat.clrTextInactive;
            clrText = FirstGiven(clrText, g_uixGlobalData.colorBarText);
        }
        // RestoreDC also resets the text colour to its saved value, so the tab's colour can only
        // be set after this point.
        pDC->RestoreDC(nSaved);
    } else {
        if (clrText == (COLORREF)-1)
            clrText = bIsActive ? m_Tab3D.clrTextActive : bHot ? m_Tab3D.clrTextHighlighted : m_Tab3D.clrTextInactive;
        // The state adds up to the image index: 0 idle, 0 + 1 = 1 hot, 3 active, 3 + 1 = 4 active
        // and hot.
        m_ctrlTab3D[nElement].Draw(pDC, rectTab, (bIsActive ? kTab3DActive : 0) + (bHot ? 1 : 0));
        // With dialog colours the button text wins even over a colour set for the tab itself.
        if (pTabWnd->dialogColors)
            clrText = g_uixGlobalData.colorButtonText;
    }

    // -1 here records that the text colour was not changed, so the end of the method knows whether
    // there is one to put back. A 3D tab passes its colour on only as an argument to
    // OnDrawTabContent.
    COLORREF clrOldText = (COLORREF)-1;
    if (bFlat && clrText != (COLORREF)-1)
        clrOldText = pDC->SetTextColor(clrText);
    // Half of the sloped end is taken from the content's width, so a tab 20 high loses 10 pixels
    // at the right and the text keeps clear of the narrow upper part of the slope.
    if (bFlat && bTop)
        rectTab.right -= rectTab.Height() / 2;
    OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
    if (clrOldText != (COLORREF)-1)
        pDC->SetTextColor(clrOldText);
}

// Fills only a tab's background, with the same 3D images as OnDrawTab. The brush passed in is used
// only when the 2003 look does the filling.
void CUIXVisualManager2007::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                      CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (!CanDrawImage() || pTabWnd->dialogColors || pTabWnd->IsStyle1or2() || HasSpecialTabStyle(pTabWnd)) {
        CUIXVisualManager2003::OnFillTab(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
        return;
    }
    const BOOL bOld = m_nType < kStyleVersionCurrent;
    const BOOL bHot = iTab == pTabWnd->GetHotTab();
    if (bOld && !bIsActive && !bHot)
        return;
    // Before version 20 the images sit one place lower: hot is -1 + 1 = 0, active 2, active and
    // hot 3. From version 20 on they are 1, 3 and 4. The early return above keeps the bare -1 from
    // reaching Draw.
    const int nIndex = (bIsActive ? (bOld ? kTab3DActiveOld : kTab3DActive) : (bOld ? -1 : 0)) + (bHot ? 1 : 0);
    m_ctrlTab3D[TabElement(pTabWnd)].Draw(pDC, rectFill, nIndex);
}

// -1 tells the caller that this look has no colour to offer. A colour set for the tab wins over
// the style's active and inactive colours.
COLORREF CUIXVisualManager2007::GetTabTextColor(const CUIXBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive)
{
    ASSERT_VALID(pTabWnd);
    if (!CanDrawImage() || pTabWnd->dialogColors || pTabWnd->IsStyle8())
        return (COLORREF)-1;
    const COLORREF clrOwn = pTabWnd->GetTabTextColor(iTab);
    if (clrOwn != (COLORREF)-1)
        return clrOwn;
    // The style's text colours are meant for the style's own tab background, so a tab with its own
    // background colour does not get them.
    if (!pTabWnd->IsStyle4() && pTabWnd->GetTabBkColor(iTab) == (COLORREF)-1)
        return bIsActive ? m_clrTabTextActive : m_clrTabTextInactive;
    return (COLORREF)-1;
}

// Gives the extra horizontal room that the shape of a tab's side needs. Element 0 is measured for
// strips at the top and at the bottom alike.
int CUIXVisualManager2007::GetTabHorzOffset(const CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pTabWnd);
    if (!CanDrawImage())
        return 0;
    const BOOL bFlat = pTabWnd->IsStyle1or2();
    const CUIXControlRenderer& renderer = bFlat ? m_ctrlTabFlat[0] : m_ctrlTab3D[0];
    if (pTabWnd->IsStyle4() || pTabWnd->HasColoredTabs() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7() ||
        !renderer.IsValid())
        return 0;
    // A flat tab needs about half its slope, so tabs 24 high give 24 / 2 - 2 = 10. A 3D tab gives
    // half the right side margin of its image.
    return bFlat ? pTabWnd->GetTabsHeight() / 2 - 2 : renderer.GetParams().m_rectSides.right / 2;
}

// Returns TRUE when the area has been painted here and FALSE for 3D tabs, where nothing is drawn.
BOOL CUIXVisualManager2007::OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (!CanDrawImage() || pTabWnd->dialogColors || pTabWnd->IsStyle4() || pTabWnd->HasColoredTabs() ||
        pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7())
        return CUIXVisualManager2003::OnFillTabsAreaWithActiveColor(pDC, rect, pTabWnd);
    if (!pTabWnd->IsStyle1or2())
        return FALSE;
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    if (pTabWnd->location != CUIXBaseTabWnd::locationBottom) {
        // The dark line runs one pixel below the tabs: with rect.top 0 and tabs 22 high it lies in
        // row 23. A strip at the bottom gets the window brush without this line.
        const int y = rect.top + 1 + pTabWnd->GetTabsHeight();
        pDC->FillSolidRect(rect.left, y, rect.Width(), 1, m_TabFlat.clrBlack);
    }
    return TRUE;
}

void CUIXVisualManager2007::OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    // The cast gives NULL for a NULL window as well as for another class, so the one test below
    // covers both.
    CUIXTabWnd* pTabCtrl = DYNAMIC_DOWNCAST(CUIXTabWnd, pTabWnd);
    if (!CanDrawImage() || pTabCtrl == NULL || pTabCtrl->dialogColors || pTabCtrl->IsStyle1or2() ||
        pTabCtrl->IsStyle4() || pTabCtrl->HasColoredTabs() || pTabCtrl->IsStyle5() || pTabCtrl->IsStyle6or7() ||
        !pButton->hot) {
        CUIXVisualManager2003::OnFillTabButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    // The strip's background goes down first and the toolbar button image on top of it. Only a hot
    // button gets this far; an idle one is filled by the 2003 look.
    FillTabButtonWithStrip(pDC, rect, pButton, pTabCtrl);
    m_ctrlToolBarBtn.Draw(pDC, rect, pButton->IsPressed() ? kToolBarButtonPressed : kToolBarButtonHot);
}

void CUIXVisualManager2007::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                                                  CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (!CanDrawImage())
        CUIXVisualManager2003::OnDrawTabButtonBorder(pDC, rect, pButton, uiState, pTabWnd);
    if (pButton->pushed || pButton->hot)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarDarkShadow);
}

// Draws a glyph button on a tab. An idle one shows only its glyph, in a kind chosen to stand out
// from the tab; a highlighted one gets a filled background, the glyph in kind 0 and a border.
void CUIXVisualManager2007::OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, int nImageID,
                                                 BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    ASSERT_VALID(pDC);
    if (!CanDrawImage() || pTabWnd == NULL) {
        CUIXVisualManagerXP::OnDrawTabImageButton(pDC, rect, pTabWnd, nImageID, bIsHighlighted, bIsPressed,
                                                  bIsDisabled);
        return;
    }
    int nColorKind = 0;
    if (!bIsHighlighted) {
        if (pTabWnd->IsStyle8()) {
            // The idle glyph is fixed here and nImageID is ignored; the requested glyph appears
            // only once the button is highlighted.
            CUIXMenuGlyphs::DrawCentered(pDC, kColorStripIdleGlyph, rect,
                                         CUIXMenuGlyphs::ChooseColorKind(g_uixGlobalData.colorBarFace, TRUE));
            return;
        }
        // The glyph takes the light kind on the tab it sits on when that tab's text is light.
        const BOOL bActive = drawingTab == pTabWnd->GetActiveTab();
        COLORREF clrText = GetTabTextColor(pTabWnd, drawingTab, bActive);
        // Flat tabs are judged by the style's own text colours, which replace whatever
        // GetTabTextColor returned.
        if (pTabWnd->IsStyle1or2())
            clrText = bActive ? m_TabFlat.clrTextActive : m_TabFlat.clrTextInactive;
        // This must come before the channel test: -1 has all its bits set, so its channels would
        // read as 255 each and wrongly ask for the light glyph.
        clrText = FirstGiven(clrText, g_uixGlobalData.colorBarText);
        // All three channels must be above 100: RGB(101, 101, 101) counts as light, RGB(255, 255,
        // 100) does not.
        if (GetRValue(clrText) > kLightChannel && GetGValue(clrText) > kLightChannel &&
            GetBValue(clrText) > kLightChannel)
            nColorKind = kGlyphKindLight;
    } else {
        OnFillHighlightedArea(pDC, rect, bIsPressed ? &m_brHighlightDn : &m_brHighlight, NULL);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, nImageID, rect, nColorKind);
    // The border comes last, so neither the fill nor the glyph can paint over it.
    if (bIsHighlighted)
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}
