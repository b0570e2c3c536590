// The 2007 look of ribbon buttons: plain and split faces, members of buttons groups (pre-drawn per part size),
// collapsed-panel buttons (pre-drawn per height), the ribbon edits' frames and background colours, skinned
// buttons of the application menu, gallery icons, colour boxes and the check and radio glyphs of ribbon menus.
// The strips are laid out in the index order each face's table below gives.
#include "UIXVisualManager2007.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonPaletteIcon.h"

namespace {

// The element's state as the 2007 faces read it.
struct RibbonFaceState
{
    // disabledAsRead is the button's own answer and decides the text colour, while disabled is
    // adjusted below and decides the face. The two differ for a button with a menu and for a
    // focused one.
    BOOL menuMode, disabled, disabledAsRead, focused, droppedDown, checked, pressed, highlighted;

    // The statements depend on their order: pressed and highlighted read menuMode and focused, and
    // the later corrections overwrite values set earlier.
    explicit RibbonFaceState(CUIXRibbonButton* pButton)
    {
        menuMode = pButton->IsMenuMode();
        disabledAsRead = pButton->IsDisabled();
        // A button with a menu opens it even when its command is off: its face stays enabled.
        disabled = disabledAsRead && !pButton->HasMenu();
        focused = pButton->IsFocused();
        droppedDown = pButton->IsDroppedDown();
        checked = pButton->IsChecked();
        // A menu item gets no pressed face. This uses menuMode as first read, so the backstage
        // case below, which clears menuMode, does not bring the pressed state back.
        pressed = pButton->IsPressed() && !menuMode;
        // Keyboard focus counts as hot, so the faces that have no focus picture still show where
        // the focus is.
        highlighted = pButton->IsHighlighted() || focused;
        // The chosen page of the backstage view shows checked, not hot.
        if (!disabled && pButton->IsBackstageViewMode() && !pButton->IsQATCopy() &&
            pButton->GetBackstageViewItem() != NULL && checked) {
            menuMode = FALSE;
            highlighted = FALSE;
        }
        // A focused button gets an enabled face even when its command is off, so keyboard users
        // can see it; disabledAsRead is untouched and the text stays in the disabled colour.
        if (focused)
            disabled = FALSE;
        // An open drop-down outside a menu looks checked and nothing else. Code that must know
        // whether the button is really checked has to ask the button, because checked is forced to
        // TRUE here.
        if (droppedDown && !menuMode) {
            checked = TRUE;
            pressed = FALSE;
            highlighted = FALSE;
        }
    }
};

// A member's place in its group as an index: single 0, first 1, last 2, any other (middle) 3.
int RibbonGroupSlot(int nPosition)
{
    // A button outside any group would also give 3, so callers test for membership before they ask
    // for a slot.
    switch (nPosition) {
    case CUIXBaseRibbonElement::groupOnly: return 0;
    case CUIXBaseRibbonElement::groupFirst: return 1;
    case CUIXBaseRibbonElement::groupLast: return 2;
    default: return 3;
    }
}

} // namespace

COLORREF CUIXVisualManager2007::OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    if (!CanDrawImage() || pButton == NULL)
        return CUIXVisualManagerXP::OnFillRibbonButton(pDC, pButton);
    RibbonFaceState st(pButton);
    const CRect rect = pButton->GetRect();

    // Edits leave here before the button faces are considered, since they have a flat box and no
    // strip.
    if (CUIXRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CUIXRibbonEdit, pButton)) {
        // An open edit has had its highlighted flag cleared and its checked flag set, so both are
        // tested to keep the hot background while its list is down.
        const COLORREF clrFill =
            GetRibbonEditBackgroundColor(pEdit, st.highlighted || st.checked, FALSE, st.disabled);
        // The box is the edit's menu part, from the box's left edge (the edit sets it there while it draws) to
        // the element's right; its command part is empty, and the label and image left of the box stay.
        const CRect rectFill(pEdit->menuRect.left, rect.top, rect.right, rect.bottom);
        // The frame is left to OnDrawRibbonButtonBorder, which works out the same rectangle from
        // menuRect.left.
        CUIXDrawManager(*pDC).FillAndFrameRect(rectFill, clrFill, (COLORREF)-1);
        return (COLORREF)-1;
    }
    // In a menu the check is shown by the mark that OnDrawRibbonMenuCheckBox draws, so the face
    // drops it unless the button wants its button look there.
    if (st.menuMode && !pButton->IsButtonLookInMenu())
        st.checked = FALSE;

    // A group position alone is not enough: without groupFrame the button is drawn like one that
    // stands by itself.
    const BOOL bGroupMember = pButton->groupPosition != CUIXBaseRibbonElement::groupNone && pButton->groupFrame;
    const BOOL bHotCommand = pButton->IsCommandAreaHighlighted();
    const BOOL bHotMenu = pButton->IsMenuAreaHighlighted();
    CUIXControlRenderer* pRenderer = NULL;
    CUIXBitmapCache* pCache = NULL;
    // An index of -1 means that no state asks for a face; the drawing step at the end then leaves
    // the background as it is.
    int nIndex = -1;
    // This is the text colour for a button without a face. It follows disabledAsRead, so a button
    // whose command is off but whose menu still opens has dimmed text on an enabled face.
    COLORREF clrText = st.disabledAsRead ? m_clrRibbonButtonTextDisabled
                       : pButton->onStatusBar ? m_clrStatusBarText : m_clrRibbonButtonTextNormal;

    if (bGroupMember && !pButton->menuRect.IsRectEmpty()) {
        // A split member of a group: command and menu parts, each pre-drawn per size. A single member joins
        // the first member's command part to the last one's menu part.
        const int nSlot = RibbonGroupSlot(pButton->groupPosition);
        CUIXControlRenderer* commandParts[] = {&m_ctrlRibbonBtnGroupMenu_F[0], &m_ctrlRibbonBtnGroupMenu_F[0],
                                               &m_ctrlRibbonBtnGroupMenu_L[0], &m_ctrlRibbonBtnGroupMenu_M[0]};
        CUIXControlRenderer* menuParts[] = {&m_ctrlRibbonBtnGroupMenu_L[1], &m_ctrlRibbonBtnGroupMenu_F[1],
                                            &m_ctrlRibbonBtnGroupMenu_L[1], &m_ctrlRibbonBtnGroupMenu_M[1]};
        // The caches must be listed in the same order as the renderers above, because slot nSlot
        // picks one of each and a mismatch would show pictures cached from another strip.
        CUIXBitmapCache* commandCaches[] = {&m_cacheRibbonBtnGroupMenu_F[0], &m_cacheRibbonBtnGroupMenu_F[0],
                                            &m_cacheRibbonBtnGroupMenu_L[0], &m_cacheRibbonBtnGroupMenu_M[0]};
        CUIXBitmapCache* menuCaches[] = {&m_cacheRibbonBtnGroupMenu_L[1], &m_cacheRibbonBtnGroupMenu_F[1],
                                         &m_cacheRibbonBtnGroupMenu_L[1], &m_cacheRibbonBtnGroupMenu_M[1]};
        // Both parts start at 0, the normal picture, and both are drawn in every state, unlike the
        // split button outside a group further down.
        int nCommand = 0, nMenu = 0;
        // The two kinds of style have strips of different lengths. Above type 19 the command index
        // runs up to 6 and the menu index up to 5; in the others they stop at 4 and 3.
        if (m_nType > 19) {
            if (st.checked) {
                nCommand = 3;
                if (st.highlighted)
                    nMenu = 5;
            }
            // An unchecked disabled button keeps 0 for both parts; a checked one has its own
            // pictures, 5 and 4, which replace the 3 and 5 set above.
            if (st.disabled) {
                if (st.checked)
                    nCommand = 5, nMenu = 4;
            } else if (st.droppedDown && !st.menuMode) {
                // The button itself is asked, because st.checked is TRUE for any open drop-down
                // here. A really checked command part keeps 3, and an unchecked one takes 6, the
                // picture used when the other part is hot.
                nCommand = pButton->IsChecked() ? 3 : 6;
                nMenu = 3;
            } else {
                // Focus without the pointer marks both parts with the same pictures as a part
                // whose neighbour is hot; the pointer test that follows replaces them.
                if (st.focused)
                    nCommand = 6, nMenu = 5;
                if (bHotCommand || bHotMenu) {
                    // The part under the pointer is hot and its neighbour half lit. With the
                    // pointer on the menu part, an unchecked button gives command 6 and menu 1; on
                    // the command part it gives command 1 and menu 5. A checked button gives 3 and
                    // 1, or 4 and 5.
                    nCommand = st.checked ? (bHotCommand ? 4 : 3) : (bHotCommand ? 1 : 6);
                    nMenu = bHotMenu ? 1 : 5;
                }
                // This is tested last so that a press on the command part wins over both hot and
                // checked.
                if (st.pressed && bHotCommand)
                    nCommand = 2;
            }
        } else {
            if (st.checked)
                nCommand = 3;
            // Older strips have no disabled checked picture, so the 3 set for checked goes back to
            // 0.
            if (st.disabled) {
                nCommand = 0;
            } else if (st.droppedDown && !st.menuMode) {
                nCommand = pButton->IsChecked() ? 3 : 0;
                nMenu = 3;
            } else if (st.pressed && bHotCommand) {
                nMenu = 1;
                nCommand = 2;
            } else if (!st.pressed && st.highlighted) {
                // The hot picture follows its base picture in the strip: 0 becomes 1 and a checked
                // 3 becomes 4. A button pressed with the pointer off its command part reaches none
                // of these branches and keeps its base picture.
                nCommand++;
                nMenu = 1;
            }
        }
        DrawRibbonCachedSize(pDC, *commandParts[nSlot], *commandCaches[nSlot], pButton->commandRect, nCommand);
        DrawRibbonCachedSize(pDC, *menuParts[nSlot], *menuCaches[nSlot], pButton->menuRect, nMenu);
        return (COLORREF)-1;
    }

    if (bGroupMember) {
        const int nSlot = RibbonGroupSlot(pButton->groupPosition);
        CUIXControlRenderer* renderers[] = {&m_ctrlRibbonBtnGroup_S, &m_ctrlRibbonBtnGroup_F, &m_ctrlRibbonBtnGroup_L,
                                            &m_ctrlRibbonBtnGroup_M};
        CUIXBitmapCache* caches[] = {&m_cacheRibbonBtnGroup_S, &m_cacheRibbonBtnGroup_F, &m_cacheRibbonBtnGroup_L,
                                     &m_cacheRibbonBtnGroup_M};
        pRenderer = renderers[nSlot];
        pCache = caches[nSlot];
        nIndex = 0;
        // The strip holds normal 0, hot 1, pressed 2, checked 3 and checked hot 4. A button held
        // down while the pointer is elsewhere falls back to 0 or 3.
        if (st.checked)
            nIndex = 3;
        if (st.disabled)
            nIndex = 0;
        else if (st.pressed && st.highlighted)
            nIndex = 2;
        else if (!st.pressed && st.highlighted)
            nIndex++;
        // For an enabled member -1 survives only if its strip is not valid; when the face is
        // drawn, the highlighted text colour replaces it below.
        if (!st.disabledAsRead)
            clrText = (COLORREF)-1;
    } else if (pButton->IsDefaultPanelButton() && !pButton->IsQATCopy() && !pButton->pushLook) {
        nIndex = 0;
        // The press is tested before the check, so a checked button held down with the pointer
        // away shows 0. An open panel arrives here as checked, neither pressed nor hot, and shows
        // 2.
        if (st.pressed) {
            if (st.highlighted)
                nIndex = 2;
        } else if (st.highlighted) {
            nIndex = 1;
        } else if (st.checked) {
            nIndex = 2;
        }
        // The focus picture is the fourth of the strip and not every style has it, hence the
        // count. With three pictures a focused button stays at 1, because focus already counts as
        // hot.
        if (st.focused && !st.droppedDown && m_ctrlRibbonBtnDefault.GetImageCount() > 3)
            nIndex = 3;
        pRenderer = &m_ctrlRibbonBtnDefault;
        pCache = &m_cacheRibbonBtnDefault;
        CUIXRibbonCategory* pCategory = pButton->parentCategory;
        // In a context category the renderer and its cache are swapped together, so that pictures
        // pre-drawn in one tab colour are not reused for another.
        if (ContextCategoryStyle* pStyle = pCategory != NULL ? GetRibbonContextStyle(pCategory->GetTabColor()) : NULL) {
            pRenderer = &pStyle->m_ctrlBtnDefault;
            pCache = &pStyle->m_cacheBtnDefault;
        }
        // This face is cached by height, and the branch returns at once so that the general
        // drawing step does not draw it again through the size cache.
        DrawRibbonCachedY(pDC, *pRenderer, *pCache, rect, nIndex);
        return m_clrToolBarBtnTextHighlighted;
    } else if (!st.disabled && (st.pressed || st.checked || st.highlighted || st.droppedDown)) {
        if (!pButton->menuRect.IsRectEmpty()) {
            // A split button: each part whole over its own rectangle.
            CUIXControlRenderer* pParts = pButton->splitHorizontal ? m_ctrlRibbonBtnMenuV : m_ctrlRibbonBtnMenuH;
            // Here -1 leaves a part undrawn. Older styles also count on it as the value before the
            // first picture.
            int nCommand = -1, nMenu = -1;
            const BOOL bInDropDown = st.droppedDown && !st.menuMode;
            if (m_nType > 19) {
                if (!bInDropDown) {
                    if (st.focused)
                        nCommand = 5, nMenu = 4;
                    if (st.checked)
                        nCommand = 2, nMenu = 2;
                    // With the pointer on one part the other takes the half-lit picture, 5 for the
                    // command or 4 for the menu. An unchecked button hot on its menu part gives
                    // command 5 and menu 0; hot on its command part it gives 0 and 4. A checked
                    // command shows 3 in both cases.
                    if (bHotCommand || bHotMenu) {
                        nMenu = 4;
                        if (st.pressed) {
                            if (bHotCommand)
                                nCommand = 1;
                            else if (bHotMenu)
                                nCommand = st.checked ? 3 : 5;
                        } else {
                            nCommand = st.checked ? 3 : 0;
                            if (bHotMenu) {
                                nCommand = st.checked ? 3 : 5;
                                nMenu = 0;
                            }
                        }
                    }
                } else {
                    // An open drop-down lights the menu part as checked and leaves the command
                    // part half lit, even if the button is itself checked.
                    nCommand = 5, nMenu = 2;
                }
            } else {
                if (st.checked)
                    nCommand = 2, nMenu = 2;
                if (!bInDropDown) {
                    if (st.pressed && st.highlighted) {
                        nCommand = bHotCommand ? 1 : (st.checked ? 2 : 0);
                        nMenu = st.checked ? 2 : 0;
                    } else if (!st.pressed && st.highlighted) {
                        // The increment relies on the starting values: a plain button goes from -1
                        // to 0, the hot picture, and a checked one from 2 to 3. Changing the
                        // initial -1 would shift every hot face in older styles.
                        nCommand++;
                        nMenu++;
                    }
                } else {
                    nCommand = 2, nMenu = 2;
                }
            }
            if (nCommand != -1)
                pParts[0].Draw(pDC, pButton->commandRect, nCommand, 255);
            if (nMenu != -1)
                pParts[1].Draw(pDC, pButton->menuRect, nMenu, 255);
            return (COLORREF)-1;
        }
        pRenderer = &m_ctrlRibbonBtn[0];
        // Tall buttons use the second strip once they exceed one and a half times the first
        // strip's picture height. The products avoid a fraction: with a picture 22 high, 33 gives
        // 66 against 66 and stays with the first, while 34 gives 68 and takes the second.
        if (m_ctrlRibbonBtn[1].IsValid() &&
            rect.Height() * 2 > m_ctrlRibbonBtn[0].GetParams().m_rectImage.Height() * 3)
            pRenderer = &m_ctrlRibbonBtn[1];
        // The strip holds hot 0, pressed 1, checked 2 and checked hot 3. A plain button held down
        // with the pointer away stays at -1 and gets no face.
        if (st.checked)
            nIndex = 2;
        if (st.pressed && st.highlighted)
            nIndex = 1;
        else if (!st.pressed && st.highlighted)
            nIndex++;
    }

    // A strip the style lacks draws nothing, and the text keeps its colour.
    if (pRenderer != NULL && pRenderer->IsValid() && nIndex != -1) {
        // Only group members arrive here with a cache; the plain button's strip is drawn directly
        // each time.
        if (pCache != NULL)
            DrawRibbonCachedSize(pDC, *pRenderer, *pCache, rect, nIndex);
        else
            pRenderer->Draw(pDC, rect, nIndex, 255);
        // The colour changes only once a face has really been drawn, and disabled text keeps its
        // own colour even on top of one.
        if (!st.disabledAsRead)
            clrText = m_clrRibbonButtonTextHighlighted;
    }
    return clrText;
}

void CUIXVisualManager2007::OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    // There is no return after the base call, because the edit frame below is needed with or
    // without images.
    if (!CanDrawImage())
        CUIXVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pButton);
    CUIXRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CUIXRibbonEdit, pButton);
    if (pEdit == NULL)
        return;
    // The edit frame is drawn in every mode.
    COLORREF clrBorder = m_clrRibbonEditBorder[0];
    // Disabled is tested first and wins over all other states; an open list then wins over hot and
    // focused.
    if (pEdit->IsDisabled())
        clrBorder = m_clrRibbonEditBorder[2];
    else if (pEdit->IsHighlighted() || pEdit->IsDroppedDown() || pEdit->IsFocused())
        clrBorder = pEdit->IsDroppedDown() ? m_clrRibbonEditBorder[3] : m_clrRibbonEditBorder[1];
    // Before any style gave them a value they hold no colour: the bars' shadow frames the edit then.
    if (clrBorder == (COLORREF)-1)
        clrBorder = g_uixGlobalData.colorBarShadow;
    const CRect rect = pEdit->GetRect();
    const CRect rectFrame(pEdit->menuRect.left, rect.top, rect.right, rect.bottom);
    // Plain GDI drawing leaves no alpha in the pixels, so on glass the frame would come out
    // transparent; the draw manager is used there instead.
    if (drawingOnGlass)
        CUIXDrawManager(*pDC).FillAndFrameRect(rectFrame, (COLORREF)-1, clrBorder);
    else
        pDC->Draw3dRect(rectFrame, clrBorder, clrBorder);
}

void CUIXVisualManager2007::OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* pButton, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnFillRibbonMenuArrowArea(pDC, pButton, rect);
        return;
    }
    m_ctrlMenuItemBack.Draw(pDC, rect, 0, 255);
}

COLORREF CUIXVisualManager2007::OnFillRibbonSkinnedButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    // The fallback is this class's own button face, which tests the images and the pointer again
    // and passes the call on to the XP look.
    if (!CanDrawImage() || pButton == NULL)
        return OnFillRibbonButton(pDC, pButton);
    const BOOL bHighlighted = pButton->IsHighlighted();
    m_ctrlRibbonBtnMainPanel.Draw(pDC, pButton->GetRect(), bHighlighted ? 1 : 0, 255);
    // The text follows the picture: a highlighted button uses the highlighted text colour even
    // when it is disabled.
    return bHighlighted ? m_clrMenuTextHighlighted : pButton->IsDisabled() ? m_clrMenuTextDisabled : m_clrMenuText;
}

void CUIXVisualManager2007::OnDrawRibbonSkinnedButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    // With images loaded no border is added around the picture that OnFillRibbonSkinnedButton has
    // drawn.
    if (!CanDrawImage())
        OnDrawRibbonButtonBorder(pDC, pButton);
}

void CUIXVisualManager2007::OnDrawRibbonIndicatorDot(CDC* pDC, CRect rect, BOOL bDisabled, int nValue1, int nValue2)
{
    if (!CanDrawImage() || m_RibbonBtnDefaultImage.GetCount() <= 0) {
        CUIXVisualManager::OnDrawRibbonIndicatorDot(pDC, rect, bDisabled, nValue1, nValue2);
        return;
    }
    // The image list holds the enabled dot first and the disabled one second; the two values
    // matter only to the base drawing.
    m_RibbonBtnDefaultImage.DrawInRect(pDC, rect, bDisabled ? 1 : 0, 1, 1);
}

void CUIXVisualManager2007::OnDrawRibbonPaletteIcon(CDC* pDC, CUIXRibbonPaletteIcon* pIcon)
{
    if (!CanDrawImage() || pIcon == NULL) {
        CUIXVisualManager::OnDrawRibbonPaletteIcon(pDC, pIcon);
        return;
    }
    // An icon that is neither scroll-up nor menu takes strip 1, so the order of these tests
    // decides the strip.
    CUIXControlRenderer& renderer = pIcon->IsScrollUpIcon() ? m_ctrlRibbonBtnPalette[0]
                                    : pIcon->IsMenuIcon()   ? m_ctrlRibbonBtnPalette[2]
                                                            : m_ctrlRibbonBtnPalette[1];
    const BOOL bHighlighted = pIcon->IsHighlighted();
    int nIndex = 0;
    // Each strip holds normal 0, hot 1, pressed 2 and disabled 3. An icon held down with the
    // pointer away returns to 0, and focus then does not light it.
    if (pIcon->IsDisabled())
        nIndex = 3;
    else if (pIcon->IsPressed())
        nIndex = bHighlighted ? 2 : 0;
    else if (bHighlighted || pIcon->IsFocused())
        nIndex = 1;
    renderer.Draw(pDC, pIcon->GetRect(), nIndex, 255);
}

void CUIXVisualManager2007::OnDrawRibbonColorPaletteBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawRibbonColorPaletteBox(pDC, pElement, rect);
        return;
    }
    // The box ends 5 pixels before the right edge. The rectangle is a copy, so the caller's own is
    // not changed.
    rect.right -= 5;
    CUIXDrawManager(*pDC).FillAndFrameRect(rect, m_clrRibbonEdit[0], m_clrRibbonEditBorder[0]);
}

namespace {

// The menu's check or radio mark: natural size centred at 100 per cent, else stretched inside a 5-pixel margin.
void DrawRibbonMenuMark(CDC* pDC, CUIXToolBarImages& images, CRect rect)
{
    if (g_uixGlobalData.GetDisplayScale() == 1.0) {
        images.DrawInRect(pDC, rect, 0, 1, 1);
    } else {
        // The margin is a fixed 5 pixels at every scale, so a 30 by 30 area leaves 20 by 20 for
        // the stretched mark.
        rect.DeflateRect(5, 5);
        images.DrawInRect(pDC, rect, 0, 3, 3);
    }
}

} // namespace

void CUIXVisualManager2007::OnDrawRibbonMenuCheckBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect,
                                                     BOOL bIsHighlighted, BOOL bIsDisabled)
{
    if (!CanDrawImage() || m_MenuItemMarkerC.GetCount() <= 0) {
        CUIXVisualManager::OnDrawRibbonMenuCheckBox(pDC, pElement, rect, bIsHighlighted, bIsDisabled);
        return;
    }
    // The style has one check picture, so the highlighted and disabled flags affect only the base
    // drawing.
    DrawRibbonMenuMark(pDC, m_MenuItemMarkerC, rect);
}

void CUIXVisualManager2007::OnDrawRibbonMenuRadioButton(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect,
                                                        BOOL bIsHighlighted, BOOL bIsDisabled)
{
    if (!CanDrawImage() || m_MenuItemMarkerR.GetCount() <= 0) {
        CUIXVisualManager::OnDrawRibbonMenuRadioButton(pDC, pElement, rect, bIsHighlighted, bIsDisabled);
        return;
    }
    DrawRibbonMenuMark(pDC, m_MenuItemMarkerR, rect);
}

COLORREF CUIXVisualManager2007::GetRibbonEditBackgroundColor(CUIXRibbonEdit* pEdit, BOOL bIsHighlighted,
                                                             BOOL bIsPaneHighlighted, BOOL bIsDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetRibbonEditBackgroundColor(pEdit, bIsHighlighted, bIsPaneHighlighted,
                                                               bIsDisabled);
    // Disabled wins over highlighted. The pane's highlight has no colour of its own in these
    // styles and counts only in the base class.
    return bIsDisabled ? m_clrRibbonEdit[2] : bIsHighlighted ? m_clrRibbonEdit[1] : m_clrRibbonEdit[0];
}
