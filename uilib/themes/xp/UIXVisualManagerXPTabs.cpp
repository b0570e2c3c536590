// The Office XP look of tab windows: a light strip, flat tabs parted by short lines, the active tab framed on
// three sides in the window's face; the strip buttons are filled like hot toolbar buttons.
#include "UIXVisualManagerXP.h"

#include "UIXButton.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTabWnd.h"

namespace {

// The styles whose tabs keep the base look's shapes.
BOOL HasOwnTabShapes(const CUIXBaseTabWnd* pTabWnd)
{
    // OnFillTab below tests the same styles apart from 1 or 2, so a style added or taken out here
    // has to be weighed there as well.
    return pTabWnd->IsStyle1or2() || pTabWnd->IsStyle4() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7() ||
           pTabWnd->IsStyle8();
}

// Property-sheet tabs and the colour-strip style sit on the dialog's or the bar's face rather than the light strip.
void FillDialogTabBackground(CUIXVisualManager* pManager, CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    // Visual-manager mode is tested first, so a window in that mode gets the dialog fill even when
    // it is of style 8 and keeps its border.
    if (pTabWnd->IsVisualManagerMode())
        pManager->OnFillDialog(pDC, pTabWnd->GetParent(), rect);
    else if (pTabWnd->IsStyle8() && pTabWnd->keepBorder)
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    else
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

} // namespace

void CUIXVisualManagerXP::OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    // The NULL test has to stay in front, since everything after this block reads pTabWnd.
    if (pTabWnd == NULL || pTabWnd->IsStyle1or2()) {
        CUIXVisualManager::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    // The light strip needs both conditions; a window with dialog colours or of style 8 goes to
    // the helper, which picks one of three faces.
    if (!pTabWnd->dialogColors && !pTabWnd->IsStyle8())
        pDC->FillRect(rect, &m_brTabBack);
    else
        FillDialogTabBackground(this, pDC, rect, pTabWnd);
}

// Paints in layers: the parting line, then for the active tab its fill and frame, and last the
// content, which the base class draws in the text colour chosen here.
void CUIXVisualManagerXP::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    if (HasOwnTabShapes(pTabWnd) || pTabWnd->HasColoredTabs()) {
        CUIXVisualManager::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    COLORREF clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight;
    CBrush* pbrFace = NULL;
    CBrush* pbrBlack = NULL;
    // Fills the colours and both brushes by reference. If pbrFace came back NULL, OnFillTab would
    // leave the active tab unfilled and only the frame would show.
    GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight, pbrFace, pbrBlack);
    CPen penDark(PS_SOLID, 1, clrDark);
    CPen penBlack(PS_SOLID, 1, clrBlack);
    CPen penHighlight(PS_SOLID, 1, clrHighlight);
    // The old pen is kept because the three pens are locals: it must be back in the DC before they
    // are destroyed.
    CPen* pOldPen = pDC->SelectObject(&penDark);

    // The tab just left of the active one leaves its line out: the active tab's frame stands there.
    int iLastVisible = -1;
    pTabWnd->GetLastVisibleTab(iLastVisible);
    // With tab 3 active, tab 2 draws no line. Tab 3 does draw one, but its black frame side,
    // painted later at the same x, covers it. The last visible tab has a line only when
    // m_bDrawLastTabLine is set.
    if (iTab != pTabWnd->GetActiveTab() - 1 && (iTab != iLastVisible || m_bDrawLastTabLine)) {
        // LineTo leaves out its end point, so a tab from y 0 to 20 gets a line on rows 3 to 16.
        pDC->MoveTo(rectTab.right, rectTab.top + 3);
        pDC->LineTo(rectTab.right, rectTab.bottom - 3);
    }

    if (bIsActive) {
        if (pTabWnd->location == CUIXBaseTabWnd::locationBottom) {
            CRect rectFill = rectTab;
            // Bottom tabs are open at the top. The fill starts one row higher, so the face runs on
            // past the tab's upper edge.
            rectFill.top--;
            // The class-qualified call runs this class's fill whatever a derived manager does with
            // OnFillTab.
            CUIXVisualManagerXP::OnFillTab(pDC, rectFill, pbrFace, iTab, bIsActive, pTabWnd);
            pDC->SelectObject(&penBlack);
            pDC->MoveTo(rectTab.right, rectTab.top);
            pDC->LineTo(rectTab.right, rectTab.bottom);
            pDC->LineTo(rectTab.left, rectTab.bottom);
            pDC->SelectObject(&penHighlight);
            // The line goes on from the lower left corner, where the black one ended. With a top
            // of 10 it aims at 8 and, leaving out the end point, stops on row 9, the first row of
            // the fill.
            pDC->LineTo(rectTab.left, rectTab.top - 2);
        } else {
            CRect rectFill = rectTab;
            rectFill.left++;
            // FillRect excludes the bottom edge, so the extra pixel fills the row at
            // rectTab.bottom and leaves the tab open below. The left column is left to the
            // highlight line.
            rectFill.bottom++;
            CUIXVisualManagerXP::OnFillTab(pDC, rectFill, pbrFace, iTab, bIsActive, pTabWnd);
            pDC->SelectObject(&penBlack);
            pDC->MoveTo(rectTab.right, rectTab.bottom);
            pDC->LineTo(rectTab.right, rectTab.top);
            // Changing the pen keeps the current position, so the highlight goes on from the upper
            // right corner along the top and down the left side.
            pDC->SelectObject(&penHighlight);
            pDC->LineTo(rectTab.left, rectTab.top);
            pDC->LineTo(rectTab.left, rectTab.bottom);
        }
    }
    pDC->SelectObject(pOldPen);

    COLORREF clrText;
    // Dialog colours win over a tab's own text colour, and that wins over the active and inactive
    // defaults; -1 means the tab has no colour of its own.
    if (pTabWnd->dialogColors)
        clrText = g_uixGlobalData.colorButtonText;
    else if (pTabWnd->GetTabTextColor(iTab) != (COLORREF)-1)
        clrText = pTabWnd->GetTabTextColor(iTab);
    else
        clrText = bIsActive ? g_uixGlobalData.colorBarText : m_clrInactiveTabText;
    CUIXVisualManager::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}

// An inactive tab with its own colour is filled with it in whatever style. An inactive one without
// a colour, outside the styles passed to the base, is not painted, so what was erased behind it
// stays visible. Calls from OnDrawTab come with bIsActive set and end in the last branch.
void CUIXVisualManagerXP::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                    CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTabWnd);
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (!bIsActive && clrTab != (COLORREF)-1) {
        CBrush brush(clrTab);
        pDC->FillRect(rectFill, &brush);
    } else if (pTabWnd->IsStyle4() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7() || pTabWnd->IsStyle8()) {
        CUIXVisualManager::OnFillTab(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
    } else if (bIsActive && pbrFill != NULL) {
        pDC->FillRect(rectFill, pbrFill);
    }
}

void CUIXVisualManagerXP::OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* /*pTabWnd*/, int nImageID,
                                               BOOL bIsHighlighted, BOOL bIsPressed, BOOL /*bIsDisabled*/)
{
    ASSERT_VALID(pDC);
    int nColorKind = 0;
    if (bIsHighlighted) {
        // A press shows only while the button is highlighted. The glyph's colour kind is chosen
        // from the colour belonging to the brush used here, so both choices must follow bIsPressed
        // alike.
        OnFillHighlightedArea(pDC, rect, bIsPressed ? &m_brHighlightDn : &m_brHighlight, NULL);
        nColorKind = CUIXMenuGlyphs::ChooseColorKind(bIsPressed ? m_clrHighlightDn : m_clrHighlight, TRUE);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, nImageID, rect, nColorKind);
    // The border comes last, so neither the fill nor the glyph can paint over it.
    if (bIsHighlighted)
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

void CUIXVisualManagerXP::OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (pTabWnd == NULL) {
        CUIXVisualManager::OnFillTabButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    if (pTabWnd->IsStyle1or2()) {
        CBrush* pBrush = &g_uixGlobalData.brushBarFace;
        // The pushed fill also needs hot: a button pushed but not hot keeps the bar face.
        if (pButton->hot)
            pBrush = pButton->pushed ? &m_brHighlightDn : &m_brHighlight;
        pDC->FillRect(rect, pBrush);
        OnFillHighlightedArea(pDC, rect, pBrush, NULL);
    } else if (pTabWnd->dialogColors || pTabWnd->IsStyle8()) {
        if (pTabWnd->IsVisualManagerMode())
            OnFillDialog(pDC, pTabWnd->GetParent(), rect);
        else
            pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    } else {
        pDC->FillRect(rect, &m_brTabBack);
    }
}

void CUIXVisualManagerXP::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT /*uiState*/,
                                                CUIXBaseTabWnd* pTabWnd)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    // A button at rest gets no border and looks flat on its fill.
    if (!pButton->pushed && !pButton->hot)
        return;
    // Draw3dRect takes the top-left colour first, so dark first looks sunken and dark second
    // raised. Styles 1 and 2 get an even dark frame instead.
    const COLORREF clrDark = g_uixGlobalData.colorBarDarkShadow;
    if (pTabWnd != NULL && pTabWnd->IsStyle1or2())
        pDC->Draw3dRect(rect, clrDark, clrDark);
    else if (pButton->IsPressed())
        pDC->Draw3dRect(rect, clrDark, m_clrGripper);
    else
        pDC->Draw3dRect(rect, m_clrGripper, clrDark);
}
