// The 2007 look of ribbon panels: the two-part background pre-drawn per height (the bottom part is the caption
// band), context panels in their own pair, the application menu's panel, captions and launch buttons, and the
// button that stands for a collapsed panel.
#include "UIXVisualManager2007.h"
#include "UIXDrawManager.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"

// Paints a ribbon panel in layers: the face first, then the caption text, the launch button and,
// for a collapsed panel, the button standing in for it. OnDrawRibbonPanel() chooses the face and
// also returns the text colour, so even its early exits without a face must give a valid colour.
// The faces go through DrawRibbonCachedY(), which keeps bitmaps per height, so a renderer and its
// cache are chosen as a pair. The methods hand the call to a base class when CanDrawImage() is
// false or, in most of them, when the object is NULL.
COLORREF CUIXVisualManager2007::OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel,
                                                  CRect rectCaption)
{
    if (!CanDrawImage() || pPanel == NULL)
        return CUIXVisualManagerXP::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
    COLORREF clrText = m_clrRibbonPanelText;

    if (CUIXRibbonMainPanel* pMainPanel = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, pPanel)) {
        if (pMainPanel->IsBackstageView()) {
            // Only the command column is painted for the backstage view; rectPanel isn't used in
            // this branch.
            const CRect rectFrame = pMainPanel->GetCommandsFrame();
            CUIXDrawManager(*pDC).FillGradient(rectFrame, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
            CPen* pOldPen = pDC->SelectObject(&m_penBottomLine);
            // LineTo() leaves out its end point, so the line covers the rows from top to bottom -
            // 1 in the last column inside the frame.
            pDC->MoveTo(rectFrame.right - 1, rectFrame.top);
            pDC->LineTo(rectFrame.right - 1, rectFrame.bottom);
            // The pen is a member that outlives this call, so it must not stay selected in the
            // device context.
            pDC->SelectObject(pOldPen);
        } else {
            const int nBorder = pPanel->Is2010Look() ? m_ctrlRibbonMainPanel.GetParams().m_rectSides.left
                                                     : GetPopupMenuBorderSize();
            // Grows the rectangle outwards so that the image's border lies around the panel and
            // not over its contents.
            rectPanel.InflateRect(nBorder, nBorder);
            m_ctrlRibbonMainPanel.Draw(pDC, rectPanel, 0, 255);
        }
        return clrText;
    }
    const BOOL bHighlighted = pPanel->highlighted;
    if (bHighlighted)
        clrText = m_clrRibbonPanelTextHighlighted;

    // The 2010 look has no panel face: a separator at the right edge stands between panels.
    if (pPanel->Is2010Look()) {
        if (!pPanel->IsMenuMode() && !pPanel->IsCollapsed()) {
            // The separator lies just outside the panel, 4 pixels short at both ends: a panel with
            // right 300, top 10 and bottom 90 gives columns 300 to 302 and rows 14 to 86.
            const CRect rectSep(rectPanel.right, rectPanel.top + 4, rectPanel.right + 2, rectPanel.bottom - 4);
            DrawSeparatorEx(pDC, rectSep, m_penBottomLineLight, m_penSeparatorLight, FALSE);
        }
        return clrText;
    }

    CUIXControlRenderer* pTop = &m_ctrlRibbonPanelBack_T;
    CUIXControlRenderer* pBottom = &m_ctrlRibbonPanelBack_B;
    CUIXBitmapCache* pCacheTop = &m_cacheRibbonPanelBack_T;
    CUIXBitmapCache* pCacheBottom = &m_cacheRibbonPanelBack_B;
    CUIXRibbonCategory* pCategory = pPanel->parentCategory;
    if (pCategory != NULL && pCategory->GetTabColor() != 0) {
        // A panel dropped from a quick-access copy keeps the plain faces.
        CUIXBaseRibbonElement* pOwner = pPanel->GetPopupOwnerButton();
        if (pOwner == NULL || !pOwner->IsQATCopy()) {
            // The caches must change along with the renderers: the lookup goes by size alone, so a
            // mismatched pair could bring up the other face's bitmap at the same height.
            pTop = &m_ctrlRibbonContextPanelBack_T;
            pBottom = &m_ctrlRibbonContextPanelBack_B;
            pCacheTop = &m_cacheRibbonContextPanelBack_T;
            pCacheBottom = &m_cacheRibbonContextPanelBack_B;
            // Chosen afresh for both states, because the highlighted colour set above belongs to
            // the plain panels.
            clrText = bHighlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
        }
    }
    // The bottom renderer isn't required here, since the top part can cover the whole panel
    // without it.
    if (pPanel->IsCollapsed() || rectCaption.Height() <= 0 || !pTop->IsValid())
        return clrText;
    const int nImage = bHighlighted ? 1 : 0;
    CRect rectTop = rectPanel;
    // With a panel from 0 to 90 and a caption 16 high, the top part covers 0 to 74 and the bottom
    // part 74 to 90. Without a bottom image the top part runs to 90.
    if (pBottom->IsValid())
        rectTop.bottom -= rectCaption.Height();
    DrawRibbonCachedY(pDC, *pTop, *pCacheTop, rectTop, nImage);
    if (pBottom->IsValid()) {
        const CRect rectBottom(rectPanel.left, rectTop.bottom, rectPanel.right, rectPanel.bottom);
        DrawRibbonCachedY(pDC, *pBottom, *pCacheBottom, rectBottom, nImage);
    }
    return clrText;
}

void CUIXVisualManager2007::OnDrawRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption)
{
    if (!CanDrawImage() || pPanel == NULL) {
        CUIXVisualManager::OnDrawRibbonPanelCaption(pDC, pPanel, rectCaption);
        return;
    }
    const CString strName = pPanel->GetDisplayName();
    // The application menu's panel has no caption, and an empty name leaves nothing to draw.
    if (pPanel->IsKindOf(RUNTIME_CLASS(CUIXRibbonMainPanel)) || strName.IsEmpty())
        return;
    CUIXRibbonLaunchButton& launch = pPanel->GetLaunchButton();
    CRect rect = rectCaption;
    // An ID of 0 means there is no launch button. Otherwise the text is centred in what is left of
    // it: with the caption starting at 10 and the button at 84, the text gets 10 to 82.
    if (launch.GetID() != 0) {
        rect.right = launch.GetRect().left;
        rect.DeflateRect(1, 1);
        rect.OffsetRect(-1, -1);
    } else {
        // An odd width keeps the centred text on the same pixel as the panel's centre.
        rect.DeflateRect(1, 1);
        // A caption 100 wide is 98 after the deflation and becomes 97 here.
        if (rect.Width() % 2 == 0)
            rect.right--;
        rect.OffsetRect(0, -1);
    }
    const BOOL b2010Text = pPanel->Is2010Look() && m_bRibbon2010PanelText;
    const COLORREF clrNormal = b2010Text ? m_clrRibbonPanelText : m_clrRibbonPanelCaptionText;
    const COLORREF clrHighlighted =
        b2010Text ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelCaptionTextHighlighted;
    const COLORREF clrOld = pDC->SetTextColor(pPanel->highlighted ? clrHighlighted : clrNormal);
    CString strText = strName;
    // DT_NOPREFIX shows an ampersand in the name as it is, and a name too long for the space ends
    // in an ellipsis.
    pDC->DrawText(strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetTextColor(clrOld);
}

void CUIXVisualManager2007::OnDrawRibbonLaunchButton(CDC* pDC, CUIXRibbonLaunchButton* pButton,
                                                     CUIXRibbonPanel* pPanel)
{
    if (!CanDrawImage() || pButton == NULL) {
        CUIXVisualManager::OnDrawRibbonLaunchButton(pDC, pButton, pPanel);
        return;
    }
    CRect rect = pButton->GetRect();
    // The trimmed rectangle serves both the face and the icon, so they stay aligned.
    if (m_nType > 19) {
        rect.right--;
        rect.bottom--;
    }
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    const BOOL bPressed = pButton->IsPressed();
    int nIndex = 0;
    // Disabled wins over pressed and hot. The fourth image is used only if the icon list has one;
    // with three or fewer the normal image stands in.
    if (pButton->IsDisabled())
        nIndex = m_RibbonBtnLaunchIcon.GetCount() > 3 ? 3 : 0;
    else if (bPressed)
        nIndex = bHot ? 2 : 0;
    else if (bHot)
        nIndex = 1;
    if (m_ctrlRibbonBtnLaunch.IsValid())
        m_ctrlRibbonBtnLaunch.Draw(pDC, rect, nIndex, 255);
    // Drawn after the face, which would otherwise hide the icon.
    if (m_RibbonBtnLaunchIcon.GetCount() > 0)
        m_RibbonBtnLaunchIcon.DrawInRect(pDC, rect, nIndex, 1, 1);
}

void CUIXVisualManager2007::OnDrawRibbonDefaultPanelButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    if (!CanDrawImage() || pButton == NULL) {
        CUIXVisualManager::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    const CRect rect = pButton->GetRect();
    // The push look has its own face, so this branch leaves before OnFillRibbonButton() and the
    // frames below.
    if (pButton->pushLook) {
        const int nIndex = pButton->IsHighlighted() ? 1 : pButton->IsPressed() ? 2 : 0;
        m_ctrlRibbonBtnPush.Draw(pDC, rect, nIndex, 255);
        OnDrawRibbonDefaultPanelButtonContent(pDC, pButton);
        return;
    }
    OnFillRibbonButton(pDC, pButton);
    if (pButton->IsQATCopy()) {
        if (m_ctrlRibbonBtnDefaultQAT.IsValid()) {
            int nIndex = 0;
            // An open panel shows the pressed image wherever the pointer is, while a mere press
            // needs the pointer on the button.
            if (pButton->IsDroppedDown())
                nIndex = 2;
            else if (pButton->IsPressed())
                nIndex = pButton->IsHighlighted() ? 2 : 0;
            else if (pButton->IsHighlighted() || pButton->IsFocused())
                nIndex = 1;
            m_ctrlRibbonBtnDefaultQAT.Draw(pDC, rect, nIndex, 255);
        } else if (m_ctrlRibbonBtnDefaultQATIcon.IsValid()) {
            const int nImageHeight = m_ctrlRibbonBtnDefaultQATIcon.GetParams().m_rectImage.Height();
            // An image 20 high keeps its height on a button of 22, but on one of 16 it gets half
            // the button, 8. Either way it stands on the bottom edge.
            const int nHeight = rect.Height() < nImageHeight ? rect.Height() / 2 : nImageHeight;
            const CRect rectIcon(rect.left + 1, rect.bottom - nHeight, rect.right - 1, rect.bottom);
            m_ctrlRibbonBtnDefaultQATIcon.Draw(pDC, rectIcon, 0, 255);
        }
    } else if (m_ctrlRibbonBtnDefaultIcon.IsValid()) {
        // The frame round the small image: 11 pixels to each side, from 3 below the button's top to 22 below the
        // image.
        const CSize sizeImage = pButton->GetImageSize(CUIXBaseRibbonElement::imageSmall);
        const int x = rect.CenterPoint().x - sizeImage.cx / 2 - 11;
        // For a 16 by 16 image on a button from 0 to 50 with its top at 0, x is 25 - 8 - 11 = 6
        // and the frame is 6, 3, 44, 41.
        const CRect rectFrame(x, rect.top + 3, x + sizeImage.cx + 22, rect.top + sizeImage.cy + 25);
        m_ctrlRibbonBtnDefaultIcon.Draw(pDC, rectFrame, 0, 255);
    }
    OnDrawRibbonDefaultPanelButtonContent(pDC, pButton);
}

void CUIXVisualManager2007::OnDrawRibbonDefaultPanelButtonImage(CDC* pDC, CUIXRibbonButton* pButton, CRect rectImage,
                                                                BOOL bHighlighted, BOOL bDisabled)
{
    // The highlighted and disabled flags only matter to the base version; the image drawn below is
    // the same in each state.
    if (!CanDrawImage() || !m_ctrlRibbonBtnDefaultIcon.IsValid()) {
        CUIXVisualManager::OnDrawRibbonDefaultPanelButtonImage(pDC, pButton, rectImage, bHighlighted, bDisabled);
        return;
    }
    // The right edge is kept and the left one follows from the image's width: right 60 and width
    // 14 give left 46. The height stays as passed in.
    rectImage.left = rectImage.right - m_ctrlRibbonBtnDefaultIcon.GetParams().m_rectImage.Width();
    m_ctrlRibbonBtnDefaultIcon.Draw(pDC, rectImage, 0, 255);
    // The arrow embossed: white one pixel lower, then the plain colour.
    CRect rectShadow = rectImage;
    rectShadow.OffsetRect(0, 1);
    CUIXMenuGlyphs::DrawCentered(pDC, 0, rectShadow, 3);
    CUIXMenuGlyphs::DrawCentered(pDC, 0, rectImage, 0);
}
