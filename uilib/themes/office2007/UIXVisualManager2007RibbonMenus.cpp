// The 2007 look of the application button, the application menu's recent-files part and bottom bar, recent-file
// buttons, the backstage view's command column, the key-tip labels and the border widths of ribbon popups.
#include "UIXVisualManager2007.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonPanelMenuBar.h"

// Draws the application button, parts of the application menu and the key tips from the style's
// images, brushes and gradients, and works out how wide a ribbon popup's border must be.
// CanDrawImage() decides first in each method: when it is false, the whole call goes to a
// base-class method and nothing of this style is mixed in. The drawing methods take their
// rectangles by value or copy them, so the shifts and widenings made here stay local.
// GetRibbonPanelMenuBorderSize() draws nothing; it reads its widths from the side sizes of border
// images, or falls back to the base width or zero.
void CUIXVisualManager2007::OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton)
{
    if (!CanDrawImage() || pButton == NULL) {
        CUIXVisualManager::OnDrawRibbonApplicationButton(pDC, pButton);
        return;
    }
    BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    BOOL bPressed = pButton->IsPressed();
    // An open menu counts as pressed and hot together, so the button keeps image 2 while the
    // pointer is away in the menu.
    if (pButton->IsDroppedDown())
        bPressed = bHot = TRUE;
    // Image 2 needs both flags. A button held down with the pointer moved off it, and without
    // focus or an open menu, goes back to image 0.
    const int nIndex = bPressed && bHot ? 2 : bHot ? 1 : 0;
    CRect rect = pButton->GetRect();
    CUIXRibbonBar* pBar = pButton->GetRibbonBar();
    if (pBar != NULL && pBar->Is2010Look()) {
        m_ctrlRibbonBtnGroup_S.Draw(pDC, rect, nIndex, 255);
        return;
    }
    rect.OffsetRect(1, -1);
    // The image keeps its size where it fits and was made for the display's scale; otherwise it is stretched.
    const CRect& rectImage = m_ctrlRibbonBtnMain.GetParams().m_rectImage;
    const BOOL bFits = rect.Width() >= rectImage.Width() && rect.Height() >= rectImage.Height();
    const BOOL bScaled = g_uixGlobalData.GetDisplayScale() == 1.0 || m_ctrlRibbonBtnMain.IsResized();
    // One value serves both axes, so a misfit in one direction stretches both: a 40 by 40 image on
    // a button 38 wide and 44 high gives 3.
    const int nAlign = bFits && bScaled ? 1 : 3;
    m_ctrlRibbonBtnMain.FillInterior(pDC, rect, nAlign, nAlign, nIndex, 255);
}

COLORREF CUIXVisualManager2007::OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph)
{
    if (!CanDrawImage() || pButton == NULL)
        return CUIXVisualManagerXP::OnFillRecentFileButton(pDC, pButton, pbDarkGlyph);
    if (pbDarkGlyph != NULL)
        *pbDarkGlyph = TRUE;
    // Focus is tested together with the command area and before the menu area, so a focused button
    // is filled whole even when the pointer is over its menu part.
    if (pButton->IsCommandAreaHighlighted() || pButton->IsFocused())
        m_ctrlRibbonBtn[0].Draw(pDC, pButton->GetRect(), 0, 255);
    else if (pButton->IsMenuAreaHighlighted())
        m_ctrlRibbonBtn[0].Draw(pDC, pButton->menuRect, 0, 255);
    // All bits set is a value RGB() can't produce, so it can't be mistaken for a real colour.
    return (COLORREF)-1;
}

// With the images on, no border is drawn, and the fill alone marks the hot part.
void CUIXVisualManager2007::OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    // Outside the style the frame is the ribbon button's, not the XP recent-file frame.
    if (!CanDrawImage())
        CUIXVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pButton);
}

void CUIXVisualManager2007::OnDrawRibbonRecentFilesFrame(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawRibbonRecentFilesFrame(pDC, pPanel, rect);
        return;
    }
    if (m_nType < 20)
        return;
    // Moves the frame's right edge out by the thickness of its right side: with a side of 3, a
    // right edge at 200 becomes 203.
    rect.right += m_ctrlRibbonMainPanelBorder.GetParams().m_rectSides.right;
    m_ctrlRibbonMainPanelBorder.DrawFrame(pDC, rect, 0, 255);
}

void CUIXVisualManager2007::OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnFillRibbonRecentFilesArea(pDC, pPanel, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuLight);
}

void CUIXVisualManager2007::OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnFillRibbonMainPanelBottomBar(pDC, pPanel, rect);
        return;
    }
    CRect rectFill = rect;
    rectFill.right += 2;
    pDC->FillRect(rectFill, &m_brRibbonBkgnd);
    // The separator takes the two leftmost columns and must follow the fill, which would otherwise
    // cover it.
    DrawSeparator(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), FALSE);
}

void CUIXVisualManager2007::OnFillBackstageCommandsArea(CDC* pDC, CWnd* pWnd, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnFillBackstageCommandsArea(pDC, pWnd, rect);
        return;
    }
    if (m_ctrlRibbonBorder_QAT.IsValid())
        m_ctrlRibbonBorder_QAT.FillInteriorStretched(pDC, rect, 0, 255);
    else
        CUIXDrawManager(*pDC).FillGradient(rect, m_clrFrameGradientStart, m_clrFrameGradientFinish, TRUE);
}

void CUIXVisualManager2007::OnDrawRibbonKeyTip(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, CString str)
{
    if (!CanDrawImage() || !m_ctrlRibbonKeyTip.IsValid()) {
        CUIXVisualManager::OnDrawRibbonKeyTip(pDC, pElement, rect, str);
        return;
    }
    m_ctrlRibbonKeyTip.Draw(pDC, rect, 0, 255);
    // The string is the method's own copy, so the caller's text keeps its case.
    str.MakeUpper();
    // A missing element counts as enabled.
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    const COLORREF clrOld = pDC->SetTextColor(bDisabled ? m_clrRibbonKeyTipTextDisabled : m_clrRibbonKeyTipTextNormal);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(str, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// The first matching test wins, so the order matters: a bar in menu mode gets the base width even
// if it also has a panel or category.
int CUIXVisualManager2007::GetRibbonPanelMenuBorderSize(const CUIXRibbonPanelMenu* pMenu)
{
    if (!CanDrawImage())
        return GetPopupMenuBorderSize();
    if (pMenu == NULL)
        return CUIXVisualManager::GetPopupMenuBorderSize();
    const CUIXRibbonPanelMenuBar& bar = pMenu->bar;
    if (bar.IsMainPanelMenu()) {
        CUIXRibbonBar* pRibbonBar = bar.GetRibbonBar();
        // The same side width by which OnDrawRibbonPanel() inflates the main panel in the 2010
        // look, so the image's border fits the margin reserved here.
        if (pRibbonBar != NULL && pRibbonBar->Is2010Look())
            return m_ctrlRibbonMainPanel.GetParams().m_rectSides.left;
        return CUIXVisualManager::GetPopupMenuBorderSize();
    }
    if (bar.menuMode)
        return CUIXVisualManager::GetPopupMenuBorderSize();
    if (bar.quickAccessPopup) {
        if (m_ctrlRibbonBorder_QAT.IsValid())
            return m_ctrlRibbonBorder_QAT.GetParams().m_rectSides.left;
        return m_nType == 10 ? CUIXVisualManager::GetPopupMenuBorderSize() : 0;
    }
    if (bar.category != NULL)
        return 0;
    if (bar.floaty) {
        if (m_ctrlRibbonBorder_Floaty.IsValid())
            return m_ctrlRibbonBorder_Floaty.GetParams().m_rectSides.left;
        return CUIXVisualManager::GetPopupMenuBorderSize();
    }
    // Type 10 falls through to the base width; for other types a panel popup without a valid
    // border image gets 0.
    if (bar.panel != NULL && m_nType != 10)
        return m_ctrlRibbonBorder_Panel.IsValid() ? m_ctrlRibbonBorder_Panel.GetParams().m_rectSides.left : 0;
    return CUIXVisualManager::GetPopupMenuBorderSize();
}
