// The Office 2010 look: ribbon button faces (the backstage view's command and page buttons among them), panel
// backgrounds and captions, the application button, the separator between panels, the minimize glyph, gallery
// glyphs, the accent band, and the ribbon's edit background and panel margin.
#include "UIXCachedRendererDraw.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager2010.h"

// Turns an element's state into an image index and a text colour, paints the image and hands the
// colour back. OnFillRibbonButton is the entry for buttons: it passes edits to the 2007 look,
// backstage buttons to FillRibbonBackstageButton and framed group buttons to
// FillRibbonGroupButton, and itself draws only active split buttons outside groups. The
// application and backstage buttons get their renderers through GetAppColoredRenderer, while group
// faces and panels off the bar are drawn with a renderer and its bitmap cache. When CanDrawImage
// fails, drawing is generally left to the 2007 look.
COLORREF CUIXVisualManager2010::FillRibbonBackstageButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    const BOOL bDisabled = pButton->IsDisabled() && !pButton->HasMenu();
    const BOOL bFocused = pButton->IsFocused();
    // The recoloured copy is built on first use and kept while valid, so a new ribbonStyleValue
    // shows only after the copy has been cleared. With no colour chosen, or an invalid source, the
    // plain renderer comes back.
    CUIXControlRenderer* pRenderer =
        &GetAppColoredRenderer(m_ctrlRibbonBsBtnNormal, m_ctrlBackstageBtnNormalColored);
    // -1 means no face: an idle button, or a disabled one without focus, gets only its text
    // colour.
    int nImage = -1;
    COLORREF clrText = m_clrRibbonBsTextNormal;
    if (bDisabled) {
        nImage = bFocused ? 2 : -1;
        clrText = m_clrRibbonBsTextDisabled;
    } else if (pButton->IsPressed() && !pButton->IsMenuMode()) {
        nImage = 1;
        clrText = m_clrRibbonBsTextActive;
    } else if (bFocused || pButton->IsHighlighted()) {
        nImage = 0;
        clrText = m_clrRibbonBsTextHighlighted;
    }
    // A page button: the page shown is marked by its checked face and an arrow towards the page.
    BOOL bArrow = FALSE;
    if (pButton->GetBackstageViewItem() != NULL) {
        pRenderer = &GetAppColoredRenderer(m_ctrlRibbonBsBtnView, m_ctrlBackstageBtnViewColored);
        // Being checked overrides the hot and pressed choices made above. A checked but disabled
        // page button keeps its disabled look and gets no arrow.
        if (!bDisabled && pButton->IsChecked()) {
            nImage = 1;
            clrText = m_clrRibbonBsTextActive;
            bArrow = TRUE;
        }
    }
    const CRect rect = pButton->GetRect();
    if (nImage >= 0)
        pRenderer->Draw(pDC, rect, (UINT)nImage);
    if (bArrow)
        m_RibbonBsBtnViewIcon.DrawInRect(pDC, rect, 0, 2, 1);
    return clrText;
}

// bDisabled comes from OnFillRibbonButton, where focus or a menu cancels it, so it can be FALSE
// while IsDisabled is TRUE. An unsplit button then gets a face by its other states, but its text
// colour still goes by IsDisabled.
COLORREF CUIXVisualManager2010::FillRibbonGroupButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL bDisabled)
{
    const BOOL bMenu = pButton->IsMenuMode();
    const BOOL bFocused = pButton->IsFocused();
    const BOOL bDropped = pButton->IsDroppedDown() && !bMenu;
    BOOL bPressed = pButton->IsPressed() && !bMenu;
    BOOL bChecked = pButton->IsChecked();
    BOOL bHighlighted = pButton->IsHighlighted() || bFocused;

    if (!pButton->menuRect.IsRectEmpty()) {
        // A split button: the first button's command part and the last one's menu part wherever it stands.
        const BOOL bCommandHot = pButton->IsCommandAreaHighlighted();
        const BOOL bMenuHot = pButton->IsMenuAreaHighlighted();
        int nCommand = bChecked ? 3 : 0;
        int nMenu = nCommand;
        if (bDisabled) {
            if (bChecked)
                nCommand = nMenu = 5;
        } else if (bDropped) {
            nCommand = 2;
            nMenu = 3;
        } else {
            if (bFocused)
                nCommand = nMenu = 6;
            if (bCommandHot || bMenuHot) {
                // While one part is hot the other shows a related face: unchecked with the menu
                // hot gives command 6 and menu 1, checked with the command hot gives command 4 and
                // menu 3. Pressing the hot command part turns it to 2; pressing over the menu
                // changes nothing.
                const int nHot = bChecked ? 4 : 1, nOther = bChecked ? 3 : 6;
                nCommand = bCommandHot ? nHot : nOther;
                nMenu = bMenuHot ? nHot : nOther;
                if (bPressed && bCommandHot)
                    nCommand = 2;
            }
        }
        // Renderer and cache go in pairs of the same name and index; keep them matched when
        // changing either.
        uixtheme::DrawCachedBySize(pDC, m_ctrlRibbonBtnGroupMenu_F[0], m_cacheRibbonBtnGroupMenu_F[0],
                                   pButton->commandRect, nCommand);
        uixtheme::DrawCachedBySize(pDC, m_ctrlRibbonBtnGroupMenu_L[1], m_cacheRibbonBtnGroupMenu_L[1],
                                   pButton->menuRect, nMenu);
        return (COLORREF)-1;
    }

    // An open drop-down shows its button checked.
    if (bDropped) {
        // Clearing the other two states holds the image at 3; left on, they would turn it into 4,
        // or into 2 when pressed.
        bChecked = TRUE;
        bPressed = bHighlighted = FALSE;
    }
    int nImage = bChecked ? 3 : 0;
    // Gives 0 for idle, 1 for hot, 3 for checked and 4 for checked and hot. Pressed gives 2 only
    // while highlighted, so a pressed button that loses the highlight goes back to 0 or 3.
    // Disabled gives 0 even when checked.
    if (bDisabled)
        nImage = 0;
    else if (bHighlighted)
        nImage = bPressed ? 2 : nImage + 1;
    uixtheme::DrawCachedBySize(pDC, m_ctrlRibbonBtnGroup_S, m_cacheRibbonBtnGroup_S, pButton->GetRect(), nImage);
    return pButton->IsDisabled() ? m_clrRibbonButtonTextDisabled : m_clrRibbonButtonTextHighlighted;
}

COLORREF CUIXVisualManager2010::OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    if (!CanDrawImage() || pButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonEdit)))
        return CUIXVisualManager2007::OnFillRibbonButton(pDC, pButton);
    ASSERT_VALID(pButton);
    // A QAT copy is drawn like any other ribbon button, even in backstage mode.
    if (pButton->IsBackstageViewMode() && !pButton->IsQATCopy())
        return FillRibbonBackstageButton(pDC, pButton);

    const BOOL bMenu = pButton->IsMenuMode();
    const BOOL bFocused = pButton->IsFocused();
    // A button with a menu stays usable for its menu; the keyboard focus makes any button look enabled.
    const BOOL bDisabled = pButton->IsDisabled() && !pButton->HasMenu() && !bFocused;
    if (pButton->groupPosition != CUIXBaseRibbonElement::groupNone && pButton->groupFrame)
        return FillRibbonGroupButton(pDC, pButton, bDisabled);

    const BOOL bDropped = pButton->IsDroppedDown();
    const BOOL bPressed = pButton->IsPressed() && !bMenu;
    const BOOL bChecked = pButton->IsChecked();
    const BOOL bHighlighted = pButton->IsHighlighted() || bFocused;
    const BOOL bDefault = pButton->IsDefaultPanelButton() && !pButton->IsQATCopy();
    // Past this test the button is split, not disabled, and pressed, checked, highlighted or
    // dropped. A dropped button in menu mode gets through as well, although the dropped faces
    // below are not for it.
    if (pButton->menuRect.IsRectEmpty() || bDefault || bDisabled ||
        !(bPressed || bChecked || bHighlighted || bDropped))
        return CUIXVisualManager2007::OnFillRibbonButton(pDC, pButton);

    // A split button out of a group: its two parts by state, as in the 2007 look: the H pair (small-button
    // height) for a menu part at the side, the V pair (large-button width) for a menu part below.
    CUIXControlRenderer* pRenderers = pButton->splitHorizontal ? m_ctrlRibbonBtnMenuV : m_ctrlRibbonBtnMenuH;
    const BOOL bCommandHot = pButton->IsCommandAreaHighlighted();
    const BOOL bMenuHot = pButton->IsMenuAreaHighlighted();
    const int nChecked = bChecked ? 2 : 5;
    int nCommand = -1, nMenu = -1;
    if (bDropped && !bMenu) {
        nCommand = 1;
        nMenu = 2;
    } else {
        if (bFocused)
            nCommand = nMenu = 5;
        if (bChecked)
            nCommand = nMenu = 2;
        // A hot part overrides the focus and checked faces. With only the menu hot and no press,
        // an unchecked button gets command 5 and menu 0, a checked one 2 and 3. With the command
        // hot the menu takes nChecked, and the command shows 1 if pressed, else 3 if checked, else
        // 0.
        if (bCommandHot || bMenuHot) {
            nMenu = nChecked;
            if (bCommandHot)
                nCommand = bPressed ? 1 : bChecked ? 3 : 0;
            else if (bPressed)
                nCommand = nChecked;
            else {
                nCommand = nChecked;
                nMenu = bChecked ? 3 : 0;
            }
        }
    }
    // Still -1 if the button is highlighted or pressed but neither part is hot and it is not
    // dropped, checked or focused; the part is then left unpainted.
    if (nCommand >= 0)
        pRenderers[0].Draw(pDC, pButton->commandRect, (UINT)nCommand);
    if (nMenu >= 0)
        pRenderers[1].Draw(pDC, pButton->menuRect, (UINT)nMenu);
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager2010::OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel,
                                                  CRect rectCaption)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
    ASSERT_VALID(pPanel);
    COLORREF clrText = m_clrRibbonPanelText;
    if (pPanel->IsMainPanel()) {
        if (pPanel->IsBackstageView()) {
            // The backstage view's command column.
            if (CUIXRibbonMainPanel* pMainPanel = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, pPanel))
                m_ctrlRibbonBsPanelBack.Draw(pDC, pMainPanel->GetCommandsFrame(), 0, 255);
        } else {
            // The application menu's panel lies on the menu's back, which reaches under the popup's border.
            const int nBorder = GetPopupMenuBorderSize();
            rectPanel.InflateRect(nBorder, nBorder);
            m_ctrlRibbonMainPanel.Draw(pDC, rectPanel);
        }
        return clrText;
    }

    const BOOL bHighlighted = pPanel->highlighted;
    if (bHighlighted)
        clrText = m_clrRibbonPanelTextHighlighted;
    CUIXRibbonPanelMenuBar* pMenuBar = pPanel->GetParentMenuBar();
    // These panels get no back here, only the text colour, already adjusted for the highlight.
    if (pPanel->IsMenuMode() || pPanel->IsCollapsed() || (pMenuBar != NULL && pMenuBar->panel == NULL))
        return clrText;

    CUIXControlRenderer* pRenderer = &m_ctrlRibbonPanelBack;
    CUIXBitmapCache* pCache = &m_cacheRibbonPanelBack;
    CUIXRibbonCategory* pCategory = pPanel->parentCategory;
    const int nColor = pCategory != NULL ? pCategory->GetTabColor() : 0;
    CUIXBaseRibbonElement* pOwner = pPanel->GetPopupOwnerButton();
    // Tab colours count from 1 and the styles from 0, so colour 1 uses entry 0, and the range test
    // keeps the index below RibbonContextColors. A popup opened from a QAT copy keeps the plain
    // back and text.
    if (nColor >= 1 && nColor <= RibbonContextColors && (pOwner == NULL || !pOwner->IsQATCopy())) {
        clrText = bHighlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
        ContextCategoryStyle2010& style = m_RibbonContextCategories2010[nColor - 1];
        // Renderer and cache are switched together, as the cached drawing at the end needs a
        // matching pair. Without a valid image the plain pair stays, though the text colour is
        // already the context one.
        if (style.m_ctrlPanelBack.IsValid()) {
            pRenderer = &style.m_ctrlPanelBack;
            pCache = &style.m_cachePanelBack;
        }
    }
    // A panel on the bar is stretched without the cache. Its separator comes last, because the
    // fill covers the whole panel rectangle.
    if (pPanel->onBar) {
        pRenderer->FillInteriorStretched(pDC, rectPanel, bHighlighted ? 1 : 0, 255);
        CRect rectSeparator = rectPanel;
        rectSeparator.bottom -= 2;
        DrawSeparatorEx(pDC, rectSeparator, m_penBottomLineLight, m_penSeparator2, TRUE);
        return clrText;
    }
    uixtheme::DrawCachedByHeight(pDC, *pRenderer, *pCache, rectPanel, bHighlighted ? 1 : 0);
    return clrText;
}

// Draws no caption band and only supplies the text colour, so whatever OnDrawRibbonPanel laid
// stays visible under the caption.
COLORREF CUIXVisualManager2010::OnFillRibbonPanelCaption(CDC* /*pDC*/, CUIXRibbonPanel* /*pPanel*/,
                                                         CRect /*rectCaption*/)
{
    return CanDrawImage() ? m_clrRibbonPanelCaptionText : g_uixGlobalData.colorCaptionText;
}

void CUIXVisualManager2010::OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2007::OnDrawRibbonApplicationButton(pDC, pButton);
        return;
    }
    ASSERT_VALID(pButton);
    // An open menu counts as hot and pressed.
    const BOOL bDropped = pButton->IsDroppedDown();
    UINT nState = 0;
    // Pressed counts only together with hot, focused or open; alone it leaves state 0. Hot or
    // focused gives 1, and a press on top of that, or an open menu, gives 2.
    if (pButton->IsHighlighted() || pButton->IsFocused() || bDropped)
        nState = pButton->IsPressed() || bDropped ? 2 : 1;
    GetAppColoredRenderer(m_ctrlRibbonBtnMain, m_ctrlRibbonMainButtonColored).Draw(pDC, pButton->GetRect(), nState);
}

void CUIXVisualManager2010::OnDrawRibbonPanelSeparator(CDC* pDC, int x, int yTop, int yBottom, int nValue)
{
    if (CanDrawImage())
        m_ctrlRibbonBtnGroupSeparator.Draw(pDC, CRect(x, yTop, yBottom, nValue));
}

void CUIXVisualManager2010::OnDrawRibbonMenuImageFrame(CDC* pDC, CUIXBaseRibbonElement* pElement, BOOL bAlternate)
{
    // Keep this condition the same as in GetRibbonMenuImageSize, so that the size reported belongs
    // to the image drawn.
    if (!CanDrawImage() || m_RibbonBtnMinimizeIcon.GetCount() == 0) {
        CUIXVisualManager2007::OnDrawRibbonMenuImageFrame(pDC, pElement, bAlternate);
        return;
    }
    m_RibbonBtnMinimizeIcon.DrawInRect(pDC, pElement->GetRect(), bAlternate ? 1 : 0, 1, 1, CRect(0, 0, 0, 0),
                                       pElement->IsDisabled() ? 128 : 255);
}

CSize CUIXVisualManager2010::GetRibbonMenuImageSize(CUIXBaseRibbonElement* pElement)
{
    if (!CanDrawImage() || m_RibbonBtnMinimizeIcon.GetCount() == 0)
        return CUIXVisualManager2007::GetRibbonMenuImageSize(pElement);
    // Only the width grows: a glyph of 16 by 16 asks for 20 by 16.
    return m_RibbonBtnMinimizeIcon.GetImageSize() + CSize(4, 0);
}

void CUIXVisualManager2010::OnFillRibbonShadowRect(CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2007::OnFillRibbonShadowRect(pDC, rect);
        return;
    }
    // With no colour chosen the accent is kAppButtonStyleColor, the same colour
    // GetAppColoredRenderer shifts the button images from, so the band follows the application
    // button's colour.
    const COLORREF clrAccent = ribbonStyleValue == -1 ? kAppButtonStyleColor : (COLORREF)ribbonStyleValue;
    CUIXDrawManager dm(*pDC);
    dm.FillGradient(rect, clrAccent, m_clrMenuLight, FALSE);
    dm.DrawLine(rect.left, rect.top, rect.right, rect.top, g_uixGlobalData.colorBarDarkShadow);
}

void CUIXVisualManager2010::OnDrawRibbonGalleryNavigationGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement,
                                                               int nGlyph, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2007::OnDrawRibbonGalleryNavigationGlyph(pDC, pElement, nGlyph, rect);
        return;
    }
    // A NULL element counts as enabled and gets the black glyph; the style matters only for a
    // disabled one.
    int nKind = UIX_GLYPH_BLACK;
    if (pElement != NULL && pElement->IsDisabled())
        nKind = m_Style == VS2010_Black ? UIX_GLYPH_GRAY : UIX_GLYPH_LIGHTGRAY;
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nKind);
}

COLORREF CUIXVisualManager2010::GetRibbonEditBackgroundColor(CUIXRibbonEdit* pEdit, BOOL bIsHighlighted,
                                                             BOOL bIsPaneHighlighted, BOOL bIsDisabled)
{
    // On a floating mini toolbar the edit shows the plain window colours.
    CUIXRibbonPanelMenuBar* pMenuBar = pEdit != NULL ? pEdit->GetParentMenuBar() : NULL;
    // A NULL pEdit leaves pMenuBar NULL too, so it ends in the 2007 call below.
    if (CanDrawImage() && pMenuBar != NULL && pMenuBar->floaty)
        return bIsDisabled ? g_uixGlobalData.colorButtonFace : g_uixGlobalData.colorWindow;
    return CUIXVisualManager2007::GetRibbonEditBackgroundColor(pEdit, bIsHighlighted, bIsPaneHighlighted,
                                                               bIsDisabled);
}

int CUIXVisualManager2010::GetRibbonPanelMargin(CUIXRibbonCategory* pCategory)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::GetRibbonPanelMargin(pCategory);
    // A NULL category and one without a main panel are treated alike and give 0, as does the
    // backstage view; only other main panels reach the choice of 2 or 4.
    CUIXRibbonMainPanel* pPanel = pCategory != NULL ? pCategory->GetMainPanel() : NULL;
    if (pPanel == NULL || pPanel->IsBackstageView())
        return 0;
    return pPanel->Is2010Look() ? 2 : 4;
}
