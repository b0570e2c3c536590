// The 2007 look of toolbar and menu-bar buttons (the style's button images, no frames), of the highlight fills
// (the style's gradients), of spin, combo and edit faces and frames and of the status bar's pane borders, size
// grip and texts. Without a style the 2003 or XP look draws.
#include "UIXVisualManager2007.h"
#include "UIXColorBar.h"
#include "UIXCustomizeButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXStatusPaneInfo.h"
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarEditBoxButton.h"
#include "UIXThemeParts.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerShared.h"

namespace {

// Stands for "no colour given". OnFillHighlightedArea, OnFillSpinButton, the combo button's frame
// and the pane text colour all test for it before they use a colour.
const COLORREF kNone = (COLORREF)-1;

// A status pane drawn in the bar's extended area keeps its own look there.
const UINT kExtendedPaneStyle = 0x08000000;

BOOL IsPressedOrHighlighted(int state)
{
    return state == uixvm::statePressed || state == uixvm::stateHighlighted;
}

// The image of BARS/TOOLBAR/BUTTON a toolbar button shows, -1 for none: 1 highlighted, 2 the pressed style,
// 3 checked and pressed, 4 checked and highlighted, 0 checked and disabled.
int ToolbarButtonImage(UINT nStyle, int state)
{
    // TBBS_PRESSED wins over the checked image, and a disabled button shows nothing unless it is
    // checked. A checked, enabled button passed statePressed without TBBS_PRESSED gives 3. With
    // stateHighlighted the same button gets 3 first and the step below raises it to 4, while an
    // unchecked one goes from -1 to 0 to 1.
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    int nImage = -1;
    if (nStyle & TBBS_CHECKED)
        nImage = bDisabled ? 0 : IsPressedOrHighlighted(state) ? 3 : -1;
    if (!bDisabled) {
        if (nStyle & TBBS_PRESSED)
            nImage = 2;
        else if (state == uixvm::stateHighlighted)
            nImage = (nImage < 0 ? 0 : nImage) + 1;
    }
    return nImage;
}

} // namespace

// Chooses the background images by the kind of bar that owns the button: menu bar, popup menu and
// colour bar have branches of their own that return, an outlook bar's toolbar is left to the 2003
// look, and the rest reach the common toolbar images at the end. The order of the tests matters,
// because a menu button with an owner bar takes the first branch and never gets to the colour bar
// or outlook tests.
void CUIXVisualManager2007::OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    if (!CanDrawImage() || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton))) {
        CUIXVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    // While the user customizes toolbars, buttons get no state background, except when
    // AltCustomizing is set or the button is Locked.
    if (CUIXToolBar::CustomizeMode && !CUIXToolBar::AltCustomizing && !pButton->Locked)
        return;
    const UINT nStyle = pButton->Style;
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    const BOOL bChecked = (nStyle & TBBS_CHECKED) != 0;
    // An owner that is not a control bar is treated as no owner, so the button skips the bar
    // branches and uses the common toolbar images.
    CWnd* pOwner = pButton->ParentWnd;
    if (pOwner != NULL && !pOwner->IsKindOf(RUNTIME_CLASS(CUIXBaseControlBar)))
        pOwner = NULL;

    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    if (pMenuButton != NULL && pOwner != NULL) {
        if (pOwner->IsKindOf(RUNTIME_CLASS(CUIXMenuBar))) {
            // A menu bar item at rest has no background, so whatever the bar painted stays
            // visible.
            if (!IsPressedOrHighlighted(state))
                return;
            const BOOL bDropped = pMenuButton->IsDroppedDown();
            // Enlarges only the local copy of the rectangle, as rect is passed by value.
            // OnDrawButtonBorder makes the same call before its shadow, so keep the two in step or
            // the shadow will not match the button's shape.
            if (bDropped)
                ExtendDroppedButtonRect(pMenuButton, rect);
            m_ctrlMenuBarBtn.Draw(pDC, rect, bDropped ? 1 : 0);
            return;
        }
        if (pOwner->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar))) {
            // Checked is tested before highlighted, so a checked item under the pointer keeps the
            // checked background and gets no highlight. In both renderers' use here, index 1 is
            // the disabled variant.
            if (bChecked) {
                rect.bottom++;
                m_ctrlMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
            } else if (IsPressedOrHighlighted(state)) {
                m_ctrlMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect);
            }
            return;
        }
        // No return here: an open menu button on a toolbar only gets the larger rectangle and then
        // goes on to the common images below.
        if (pOwner->IsKindOf(RUNTIME_CLASS(CUIXToolBar)) && pMenuButton->IsDroppedDown())
            ExtendDroppedButtonRect(pMenuButton, rect);
    } else if (pOwner != NULL && pOwner->IsKindOf(RUNTIME_CLASS(CUIXColorBar))) {
        CUIXControlRenderer* pRenderer = NULL;
        int nImage = 0;
        // Only a checked button, or an enabled highlighted one, uses this style's images. The
        // others, such as an unchecked pressed one, leave pRenderer NULL and get the 2003 fill.
        if (bChecked) {
            pRenderer = &m_ctrlMenuItemBack;
            nImage = bDisabled ? 1 : 0;
        } else if (!bDisabled && state == uixvm::stateHighlighted) {
            pRenderer = &m_ctrlMenuHighlighted[0];
        }
        if (pRenderer == NULL)
            CUIXVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
        else
            pRenderer->Draw(pDC, rect, nImage);
        return;
    } else if (pOwner != NULL && pOwner->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarToolBar))) {
        CUIXVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }

    // A result of -1 means the button is at rest or disabled without a check, and the bar's
    // background is left untouched.
    const int nImage = ToolbarButtonImage(nStyle, state);
    if (nImage >= 0)
        m_ctrlToolBarBtn.Draw(pDC, rect, nImage);
}

void CUIXVisualManager2007::OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    // No frame: the button images carry their own. Only a bar button whose menu is open casts its shadow.
    if (!IsPressedOrHighlighted(state) || !m_bShadowDroppedDownButton || !CUIXPopupMenu::MenuShadows ||
        CUIXToolBar::CustomizeMode)
        return;
    // The shadow belongs to an open menu button outside popup menus. A submenu item in a popup
    // menu bar is turned away here, while a button without a parent window passes.
    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    if (pMenuButton == NULL || !pMenuButton->IsDroppedDown() ||
        (pMenuButton->ParentWnd != NULL && pMenuButton->ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar))))
        return;
    CUIXPopupMenu* pPopup = pMenuButton->PopupMenu;
    // The popup must have a window that is visible or has already drawn its frame. Right-aligned
    // and right-to-left popups get no button shadow.
    if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL || !(pPopup->IsWindowVisible() || pPopup->FrameDrawn) ||
        pPopup->RightAlign || (pPopup->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        return;
    ExtendDroppedButtonRect(pMenuButton, rect);
    CUIXDrawManager(*pDC).DrawShadow(rect, menuShadowDepth, 100, 75, NULL, NULL, shadowColor, TRUE);
}

// Picks from two parallel colour sets, menu bar and toolbar, testing disabled before highlighted
// so that a disabled button under the pointer keeps its disabled colour.
COLORREF CUIXVisualManager2007::GetToolbarButtonTextColor(CUIXToolbarButton* pButton, int state)
{
    if (!CanDrawImage() || pButton == NULL)
        return CUIXVisualManagerXP::GetToolbarButtonTextColor(pButton, state);
    // In customize mode the disabled style is ignored and IsEditable decides instead, so a command
    // that is disabled at the moment still reads as normal text if it can be edited.
    const BOOL bDisabled = CUIXToolBar::CustomizeMode ? !pButton->IsEditable()
                                                      : (pButton->Style & TBBS_DISABLED) != 0;
    const BOOL bMenuBar = pButton->ParentWnd != NULL && pButton->ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXMenuBar));
    const COLORREF clrNormal = bMenuBar ? m_clrMenuBarBtnText : m_clrToolBarBtnText;
    // Placed before the disabled test so that menu bar items keep the normal colour throughout
    // customizing, even those that are not editable.
    if (bMenuBar && CUIXToolBar::CustomizeMode)
        return clrNormal;
    if (bDisabled)
        return bMenuBar ? m_clrMenuBarBtnTextDisabled : m_clrToolBarTextDisabled;
    // An open button counts as highlighted whatever state was passed in, so its text keeps
    // matching while the pointer is in the menu.
    if (IsPressedOrHighlighted(state) || pButton->IsDroppedDown())
        return bMenuBar ? m_clrMenuBarBtnTextHighlighted : m_clrToolBarBtnTextHighlighted;
    return clrNormal;
}

// Recognises the kind of highlight by the address of the brush, not by its colour. A caller must
// pass the manager's own brush member; another brush of the same colour leaves the gradient unset
// and ends in the 2003 fill.
void CUIXVisualManager2007::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                  CUIXToolbarButton* pButton)
{
    COLORREF clrStart = kNone, clrFinish = kNone;
    if (pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) && pButton->IsDroppedDown()) {
        clrStart = m_clrHighlightDnGradientDark;
        clrFinish = m_clrHighlightDnGradientLight;
    }
    // A match here replaces the colours chosen above for an open customize button, so those
    // survive only when pBrush is none of the three members.
    if (pBrush == &m_brHighlight) {
        clrStart = m_clrHighlightGradientDark;
        clrFinish = m_clrHighlightGradientLight;
    } else if (pBrush == &m_brHighlightDn) {
        clrStart = m_clrHighlightDnGradientDark;
        clrFinish = m_clrHighlightDnGradientLight;
    } else if (pBrush == &m_brHighlightChecked) {
        clrStart = m_clrHighlightCheckedGradientDark;
        clrFinish = m_clrHighlightCheckedGradientLight;
    }
    // Both ends of the gradient are needed. If the style gives only one of them, the 2003 look
    // fills with the brush instead.
    if (!CanDrawImage() || clrStart == kNone || clrFinish == kNone) {
        CUIXVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // Without a button the direction flag is TRUE, as for a button on a horizontal bar.
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, pButton != NULL ? pButton->Horz : TRUE);
}

void CUIXVisualManager2007::OnFillSpinButton(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bDisabled)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnFillSpinButton(pDC, pWnd, rect, bDisabled);
        return;
    }
    const COLORREF clrStart = bDisabled ? m_clrComboBtnStartDisabled : m_clrComboBtnStart;
    const COLORREF clrFinish = bDisabled ? m_clrComboBtnFinishDisabled : m_clrComboBtnFinish;
    const COLORREF clrBorder = bDisabled ? m_clrComboBtnBorderDisabled : m_clrComboBtnBorder;
    // With a border colour the gradient starts one pixel inside the frame; without one it covers
    // the whole rectangle, so no unpainted rim is left.
    if (clrBorder != kNone) {
        uixtheme::FrameRect(pDC, rect, clrBorder);
        rect.DeflateRect(1, 1);
    }
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
}

// Draws the drop button in one of three ways: the ribbon push button images for ControlLook, the
// combo images of the ribbon or toolbar, or a frame and gradient in the style's colours when those
// images are not valid. The arrow goes on last in each case. Disabled wins over dropped, and
// dropped over highlighted.
void CUIXVisualManager2007::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                  BOOL bIsHighlighted, CUIXToolbarComboBoxButton* pButton)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    if (pButton != NULL && pButton->ControlLook) {
        const int nImage = bDisabled ? 6 : bIsDropped ? 2 : bIsHighlighted ? 1 : 0;
        // Lays a plain ground under the image, so earlier pixels cannot show where the image does
        // not cover the rectangle.
        pDC->FillRect(rect, bDisabled ? &g_uixGlobalData.brushButtonFace : &g_uixGlobalData.brushWindow);
        m_ctrlRibbonBtnPush.Draw(pDC, rect, nImage);
    } else {
        const BOOL bRibbon = pButton != NULL && pButton->RibbonLook;
        CUIXControlRenderer& images = bRibbon ? m_ctrlRibbonComboBoxBtn : m_ctrlComboBoxBtn;
        if (!images.IsValid()) {
            // The state's colours: normal, highlighted, disabled, pressed, as the ribbon's arrays run.
            int nState = bDisabled ? 2 : bIsDropped ? 3 : bIsHighlighted ? 1 : 0;
            COLORREF clrStart, clrFinish, clrBorder;
            if (bRibbon) {
                clrStart = m_clrRibbonComboBtnStart[nState];
                clrFinish = m_clrRibbonComboBtnFinish[nState];
                clrBorder = m_clrRibbonComboBtnBorder[nState];
            } else {
                const COLORREF starts[] = {m_clrComboBtnStart, m_clrComboBtnStartHighlighted,
                                           m_clrComboBtnStartDisabled, m_clrComboBtnStartPressed};
                const COLORREF finishes[] = {m_clrComboBtnFinish, m_clrComboBtnFinishHighlighted,
                                             m_clrComboBtnFinishDisabled, m_clrComboBtnFinishPressed};
                const COLORREF borders[] = {m_clrComboBtnBorder, m_clrComboBtnBorderHighlighted,
                                            m_clrComboBtnBorderDisabled, m_clrComboBtnBorderPressed};
                clrStart = starts[nState];
                clrFinish = finishes[nState];
                clrBorder = borders[nState];
            }
            // Only a disabled toolbar combo may go without a frame, when its border colour is
            // kNone. For the ribbon and for enabled states the frame is drawn without that test.
            if (bRibbon || !bDisabled || clrBorder != kNone) {
                CRect rectFrame = rect;
                // An enabled frame grows by one pixel at the top, right and bottom but not at the
                // left: (100, 2, 112, 20) becomes (100, 1, 113, 21). The image path below enlarges
                // its rectangle in the same way, so both ways cover the same area.
                if (!bDisabled) {
                    rectFrame.top--;
                    rectFrame.right++;
                    rectFrame.bottom++;
                }
                uixtheme::FrameRect(pDC, rectFrame, clrBorder);
            }
            // The fill follows the frame. A disabled frame was not enlarged, so the fill gives up
            // a pixel at the top, right and bottom. Dropped or highlighted, it leaves the left
            // column to the frame, while in the normal state it runs over that column.
            CRect rectFill = rect;
            if (bDisabled)
                rectFill.DeflateRect(0, 1, 1, 1);
            else if (bIsDropped || bIsHighlighted)
                rectFill.left++;
            CUIXDrawManager(*pDC).FillGradient(rectFill, clrStart, clrFinish, TRUE);
        } else {
            // The image order is not the colour order used above: here pressed is 2 and disabled
            // 3, there disabled is 2 and pressed 3. Image 5 is the ribbon's resting image when
            // RibbonAltState is set.
            const int nImage = bDisabled                                        ? 3
                               : bIsDropped                                     ? 2
                               : bIsHighlighted                                 ? 1
                               : bRibbon && pButton != NULL && pButton->RibbonAltState ? 5
                                                                                : 0;
            images.Draw(pDC, CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1), nImage);
        }
        // Shortens the rectangle after the background is drawn, which lifts the centred arrow by
        // one pixel. The ControlLook path keeps the full height.
        rect.bottom -= 2;
    }
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphDownArrow, rect, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

// Frames the combo one pixel inside its rectangle, with the same order of states as the drop
// button: disabled, dropped, highlighted, normal.
void CUIXVisualManager2007::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                              BOOL bIsHighlighted, CUIXToolbarComboBoxButton* pButton)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    rect.DeflateRect(1, 1);
    const COLORREF color = bDisabled        ? m_clrComboBorderDisabled
                           : bIsDropped     ? m_clrComboBorderPressed
                           : bIsHighlighted ? m_clrComboBorderHighlighted
                                            : m_clrComboBorder;
    uixtheme::FrameRect(pDC, rect, color);
}

// Works like the combo border but has no dropped state, and without a style it falls back to the
// XP look rather than the 2003 one.
void CUIXVisualManager2007::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                             CUIXToolbarEditBoxButton* pButton)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    rect.DeflateRect(1, 1);
    const COLORREF color = bDisabled        ? m_clrEditBorderDisabled
                           : bIsHighlighted ? m_clrEditBorderHighlighted
                                            : m_clrEditBorder;
    uixtheme::FrameRect(pDC, rect, color);
}

void CUIXVisualManager2007::OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID,
                                                      UINT nStyle)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawStatusBarPaneBorder(pDC, pBar, rectPane, uiID, nStyle);
        return;
    }
    // Only the success of GetExtendedArea matters here; the rectangle it fills is not used. A pane
    // with the style bit still gets its border when the bar has no extended area.
    CRect rectExtended;
    if ((nStyle & kExtendedPaneStyle) != 0 && pBar != NULL && pBar->GetExtendedArea(rectExtended))
        return;
    rectPane.OffsetRect(1, 0);
    m_StatusBarPaneBorder.DrawInRect(pDC, rectPane, 0, 2, 3);
}

void CUIXVisualManager2007::OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* pBar, CRect rectSizeBox)
{
    // The size grip image is optional: a style loaded without it still gets a grip, drawn by the
    // 2003 look.
    if (!CanDrawImage() || m_StatusBarSizeBox.GetCount() == 0) {
        CUIXVisualManager2003::OnDrawStatusBarSizeBox(pDC, pBar, rectSizeBox);
        return;
    }
    m_StatusBarSizeBox.DrawInRect(pDC, rectSizeBox, 0, 2, 2);
}

COLORREF CUIXVisualManager2007::GetStatusBarPaneTextColor(CUIXStatusBar* pBar, UIX_STATUS_PANE_INFO* pPane)
{
    if (!CanDrawImage() || pPane == NULL)
        return CUIXVisualManager::GetStatusBarPaneTextColor(pBar, pPane);
    // Disabled is tested first, so it overrides even a colour set on the pane itself. For an
    // enabled pane its own clrText wins, and kNone there selects the style's text colour.
    if (pPane->nStyle & SBPS_DISABLED)
        return m_clrStatusBarTextDisabled;
    return pPane->clrText != kNone ? pPane->clrText : m_clrStatusBarText;
}
