// The 2007 look of popup menus: the frame, highlighted and rarely used items, check marks, split lines, the
// tear-off, resize and scroll strips, the show-all button, pins, the MDI system buttons and the item texts, all
// from the style's images; without a style the 2003 or XP look draws.
#include "UIXVisualManager2007.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerShared.h"

namespace {

// Menu resize modes.
enum ResizeMode { resizeBoth = 1, resizeBothAtTop = 3 };

// A NULL button counts as enabled, so callers may pass one without a check.
BOOL IsItemDisabled(const CUIXToolbarButton* pButton)
{
    return pButton != NULL && (pButton->Style & TBBS_DISABLED) != 0;
}

} // namespace

// Tries the ribbon frames first, then decides by the place the menu chain started from. Menus that
// hang from a real control bar get the 2003 border, and free-standing ones get the style's popup
// frame.
void CUIXVisualManager2007::OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect)
{
    if (!CanDrawImage() || pMenu == NULL) {
        CUIXVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // Ribbon popups keep their border room for the ribbon's own frames.
    CUIXRibbonPanelMenuBar* pPanelBar = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pMenu->GetMenuBar());
    if (pPanelBar != NULL && DrawRibbonPopupBorder(pDC, *pPanelBar, rect))
        return;
    // The bar the chain of menus was dropped from: a context menu and its submenus have none.
    CWnd* pOwnerBar = NULL;
    // Each pass overwrites pOwnerBar, so the topmost level with a parent button decides. For a
    // submenu of a toolbar's menu, the first pass finds the menu bar of the parent popup and the
    // second finds the toolbar, which wins.
    for (CUIXPopupMenu* pLevel = pMenu; pLevel != NULL && pLevel->ParentButton != NULL;
         pLevel = pLevel->GetParentPopupMenu()) {
        CWnd* pParent = pLevel->ParentButton->ParentWnd;
        pOwnerBar = pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CUIXBaseControlBar)) ? pParent : NULL;
    }
    // A submenu of a context menu ends the walk with the parent popup's menu bar as owner, because
    // the context menu itself has no parent button. That bar counts as no owner, so the submenu is
    // framed like its parent.
    if (pOwnerBar == NULL || pOwnerBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)))
        m_ctrlPopupBorder.DrawFrame(pDC, rect);
    else
        CUIXVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
}

// TRUE means the border is settled, even if nothing was drawn; FALSE sends OnDrawMenuBorder on to
// the ordinary frames. The tests run in order of precedence, so moving one changes which frame a
// bar with several of these properties gets.
BOOL CUIXVisualManager2007::DrawRibbonPopupBorder(CDC* pDC, const CUIXRibbonPanelMenuBar& bar, const CRect& rect)
{
    if (bar.IsMainPanelMenu()) {
        (m_ctrlRibbonMainPanel.IsValid() ? m_ctrlRibbonMainPanel : m_ctrlPopupBorder).DrawFrame(pDC, rect);
        return TRUE;
    }
    // A popup in menu mode is framed as any popup menu.
    if (bar.menuMode)
        return FALSE;
    // Without a valid image the bar is not settled here and falls through to the category, floaty
    // and panel tests.
    if (bar.quickAccessPopup && m_ctrlRibbonBorder_QAT.IsValid()) {
        m_ctrlRibbonBorder_QAT.DrawFrame(pDC, rect);
        return TRUE;
    }
    // A category's popup is framed only by the 2010 look's category back; the 2007 look leaves it bare.
    if (bar.category != NULL) {
        if (m_nType == 10)
            m_ctrlRibbonCategoryBack.DrawFrame(pDC, rect);
        // Answering TRUE even when no frame was drawn keeps the ordinary popup border off a
        // category's popup.
        return TRUE;
    }
    if (bar.floaty && m_ctrlRibbonBorder_Floaty.IsValid()) {
        m_ctrlRibbonBorder_Floaty.DrawFrame(pDC, rect);
        return TRUE;
    }
    if (bar.panel != NULL) {
        if (m_nType == 10)
            m_ctrlRibbonCategoryBack.DrawFrame(pDC, rect);
        else if (m_ctrlRibbonBorder_Panel.IsValid())
            m_ctrlRibbonBorder_Panel.DrawFrame(pDC, rect);
        // A panel popup whose style has no panel border image also stays bare, rather than falling
        // back to the popup frame.
        return TRUE;
    }
    return FALSE;
}

void CUIXVisualManager2007::OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect,
                                                COLORREF& clrText)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    // Image set 0 serves enabled items and set 1 disabled ones. In the styled look clrText is left
    // as the caller passed it.
    m_ctrlMenuHighlighted[IsItemDisabled(pButton) ? 1 : 0].Draw(pDC, rect);
}

void CUIXVisualManager2007::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed)
{
    if (!CanDrawImage())
        CUIXVisualManager2003::OnHighlightRarelyUsedMenuItems(pDC, rectRarelyUsed);
    rectRarelyUsed.left--;
    // Only the image column is tinted, not the whole row. With images 16 wide and a margin of 2,
    // the width is 16 + 2 + 4 = 22 pixels, counted from the shifted left edge.
    rectRarelyUsed.right =
        rectRarelyUsed.left + CUIXToolBar::GetMenuImageSize().cx + 2 + 2 * GetMenuImageMargin();
    pDC->FillRect(rectRarelyUsed, &m_brMenuRarely);
}

void CUIXVisualManager2007::OnDrawMenuCheck(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, BOOL bHighlight,
                                            BOOL bIsRadio)
{
    CUIXToolBarImages& marks = bIsRadio ? m_MenuItemMarkerR : m_MenuItemMarkerC;
    // The strip is picked before this test because radio and check marks load separately: one can
    // be missing while the other is drawn in the 2007 look.
    if (!CanDrawImage() || marks.GetCount() == 0) {
        CUIXVisualManager::OnDrawMenuCheck(pDC, pButton, rect, bHighlight, bIsRadio);
        return;
    }
    // Row 1 of the strip holds the disabled marks.
    CRect rectSource(CPoint(0, 0), marks.GetImageSize());
    // For marks 16 pixels high the source moves from rows 0 to 16 down to rows 16 to 32.
    if (IsItemDisabled(pButton))
        rectSource.OffsetRect(0, rectSource.Height());
    const BOOL bMirror = g_uixGlobalData.isRightToLeft;
    if (bMirror)
        marks.MirrorImages();
    marks.DrawInRect(pDC, rect, 0, 1, 1, rectSource);
    // The strip is a member shared by later calls, so the second mirroring must undo the first;
    // otherwise every other check would come out reversed.
    if (bMirror)
        marks.MirrorImages();
}

void CUIXVisualManager2007::OnDrawMenuSplitSeparator(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect,
                                                     BOOL bHighlighted, BOOL bUnused)
{
    if (!CanDrawImage() || !m_ctrlMenuButtonBorder.IsValid()) {
        CUIXVisualManager::OnDrawMenuSplitSeparator(pDC, pButton, rect, bHighlighted, bUnused);
        return;
    }
    // The strip is two pixels wide and straddles the left edge of the area. For a rectangle from
    // (50, 0) to (60, 22) it covers x 49 to 51 and y 1 to 21.
    CRect rectStrip(rect.left - 1, rect.top + 1, rect.left + 1, rect.bottom - 1);
    if (bHighlighted) {
        m_ctrlMenuButtonBorder.Draw(pDC, rectStrip);
        return;
    }
    // The idle line is shorter and thinner than the hot one: the strip above shrinks to x 49 to 50
    // and y 4 to 18, a single column.
    rectStrip.DeflateRect(0, 3);
    rectStrip.right--;
    CBrush brush(g_uixGlobalData.colorButtonShadow);
    pDC->FillRect(rectStrip, &brush);
}

void CUIXVisualManager2007::OnDrawMenuButtonBorder(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, int state)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawMenuButtonBorder(pDC, pButton, rect, state);
        return;
    }
    // The strip between a split button's face and its arrow: tall in a horizontal bar.
    CPen* pOldPen = pDC->SelectObject(&m_penMenuItemBorder);
    // A square area counts as wide and gets the line along its top. Both lines leave two pixels
    // free at each end, as LineTo does not paint its end point: for a height of 20 from 0, rows 2
    // to 17 are drawn.
    if (rect.Height() > rect.Width()) {
        pDC->MoveTo(rect.left, rect.top + 2);
        pDC->LineTo(rect.left, rect.bottom - 2);
    } else {
        pDC->MoveTo(rect.left + 2, rect.top);
        pDC->LineTo(rect.right - 2, rect.top);
    }
    // The pen is a member, so it must be taken out of the device context again before returning.
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager2007::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive)
{
    if (!CanDrawImage() || m_ToolBarTear.GetCount() == 0) {
        CUIXVisualManager2003::OnDrawTearOffCaption(pDC, rect, bIsActive);
        return;
    }
    pDC->FillRect(rect, &m_brBarBkgnd);
    // The highlight goes over the background and under the handle image, so this order must stay.
    if (bIsActive)
        m_ctrlMenuHighlighted[0].Draw(pDC, rect);
    m_ToolBarTear.DrawInRect(pDC, rect, 0, 1, 1);
}

void CUIXVisualManager2007::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags)
{
    // The icon strip is chosen ahead of the fallback test, since that test must look at the very
    // strip about to be drawn. A flag value other than 1 or 3 counts as vertical resizing only.
    CUIXToolBarImages& icons = nResizeFlags == resizeBoth        ? m_PopupResizeBar_HV
                               : nResizeFlags == resizeBothAtTop ? m_PopupResizeBar_HVT
                                                                  : m_PopupResizeBar_V;
    if (!CanDrawImage() || !m_ctrlPopupResizeBar.IsValid() || icons.GetCount() == 0) {
        CUIXVisualManagerXP::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
        return;
    }
    m_ctrlPopupResizeBar.Draw(pDC, rect);
    // The two corner modes differ only in the last alignment value, 2 against 0, which follows the
    // edge the menu resizes from. The vertical grip sits in the middle.
    if (nResizeFlags == resizeBoth)
        icons.DrawInRect(pDC, rect, 0, 2, 2);
    else if (nResizeFlags == resizeBothAtTop)
        icons.DrawInRect(pDC, rect, 0, 2, 0);
    else
        icons.DrawInRect(pDC, rect, 0, 1, 1);
}

void CUIXVisualManager2007::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                                   BOOL bIsPressed, BOOL bIsDisabled)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlited, bIsPressed,
                                                    bIsDisabled);
        return;
    }
    // The down button has its own images only if the style brings them; otherwise it shares those
    // of the up button.
    CUIXControlRenderer& renderer =
        bIsScrollDown && m_ctrlMenuScrollBtn[1].IsValid() ? m_ctrlMenuScrollBtn[1] : m_ctrlMenuScrollBtn[0];
    // The button grows one pixel upwards, and the arrow is centred in the grown area. Pressed and
    // disabled states change nothing in this look.
    rect.top--;
    renderer.Draw(pDC, rect, bIsHighlited ? 1 : 0);
    CUIXMenuGlyphs::DrawCentered(pDC, bIsScrollDown ? uixvm::glyphDownArrow : uixvm::glyphUpArrow, rect, 0);
}

void CUIXVisualManager2007::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                   BOOL bHighlight)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlight);
        return;
    }
    // The close glyphs stand in for all three strips: if set 1 has them, minimize and restore are
    // taken from set 1 too.
    const int nSize = IsMenuSysButtonsPlain() && m_imgCaptionClose[1].GetCount() > 0 ? 1 : 0;
    CUIXToolBarImages* pImages = NULL;
    switch (uiSystemCommand) {
    case SC_MINIMIZE:
        pImages = &m_imgCaptionMinimize[nSize];
        break;
    case SC_CLOSE:
        pImages = &m_imgCaptionClose[nSize];
        break;
    case SC_RESTORE:
        pImages = &m_imgCaptionRestore[nSize];
        break;
    // Other commands draw nothing at all, not even the hot face.
    default:
        return;
    }
    // The glyph strips hold one glyph in rows: normal first, disabled in row 3.
    CRect rectSource(CPoint(0, 0), pImages->GetImageSize());
    const BOOL bPressed = (nStyle & TBBS_PRESSED) != 0;
    // A disabled button takes this branch first and so never shows a hot face. With glyphs 10
    // pixels high, its source starts at row 30.
    if (nStyle & TBBS_DISABLED) {
        rectSource.OffsetRect(0, 3 * rectSource.Height());
    } else if (bHighlight && m_ctrlRibbonBtn[0].IsValid()) {
        // A hot button shows the small ribbon button's hot face, pressed as well its pressed face; a button only
        // pressed (the pointer gone) none.
        m_ctrlRibbonBtn[0].Draw(pDC, rect, bPressed ? 1 : 0);
    }
    pImages->DrawInRect(pDC, rect, 0, 1, 1, rectSource);
}

void CUIXVisualManager2007::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int state)
{
    if (!CanDrawImage() || !m_ctrlMenuItemShowAll.IsValid()) {
        CUIXVisualManager2003::OnDrawShowAllMenuItems(pDC, rect, state);
        return;
    }
    // Only the highlighted state has an image of its own; a pressed button looks like an idle one.
    m_ctrlMenuItemShowAll.FillInterior(pDC, rect, 1, 1, state == uixvm::stateHighlighted ? 1 : 0);
}

// Tests the same condition as OnDrawShowAllMenuItems, so the height measured and the look drawn
// stay in step. An image 13 pixels high gives a button of 19.
int CUIXVisualManager2007::GetShowAllMenuItemsHeight(CDC* pDC, BOOL bLarge)
{
    if (!CanDrawImage() || !m_ctrlMenuItemShowAll.IsValid())
        return CUIXVisualManager2003::GetShowAllMenuItemsHeight(pDC, bLarge);
    return m_ctrlMenuItemShowAll.GetParams().m_rectImage.Height() + 6;
}

// GetPinSize and OnDrawPin both come through here first, so the size reported is that of the
// images drawn, whichever is called first. FALSE tells them to use the base look.
BOOL CUIXVisualManager2007::PreparePinImages()
{
    if (!CanDrawImage() || m_MenuItemPin.GetCount() == 0)
        return FALSE;
    // Scaled once to the display: the strip remembers its scale.
    const double dblScale = g_uixGlobalData.dpiScale;
    // At a display scale of 1.5 the first call enlarges the strip; later calls find its scale no
    // longer 1.0 and leave it, so it is not enlarged twice.
    if (dblScale != 1.0 && m_MenuItemPin.GetScale() == 1.0)
        m_MenuItemPin.ScaleSmooth(dblScale);
    return TRUE;
}

CSize CUIXVisualManager2007::GetPinSize(BOOL bIsPinned)
{
    if (!PreparePinImages())
        return CUIXVisualManager::GetPinSize(bIsPinned);
    return m_MenuItemPin.GetImageSize();
}

void CUIXVisualManager2007::OnDrawPin(CDC* pDC, const RECT* pRect, BOOL bIsPinned, BOOL bIsDark,
                                      BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    if (!PreparePinImages()) {
        CUIXVisualManager::OnDrawPin(pDC, pRect, bIsPinned, bIsDark, bIsHighlighted, bIsPressed, bIsDisabled);
        return;
    }
    // Image 1 is the pinned state and image 0 the unpinned one. Only the disabled flag alters the
    // drawing further, with 100 in place of 255; dark, hot and pressed make no difference.
    m_MenuItemPin.DrawInRect(pDC, *pRect, bIsPinned ? 1 : 0, 1, 1, CRect(0, 0, 0, 0), bIsDisabled ? 100 : 255);
}

COLORREF CUIXVisualManager2007::GetMenuItemTextColor(CUIXToolbarMenuButton* pButton, BOOL bHighlighted,
                                                     BOOL bDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    // The highlight is ignored here; GetHighlightedMenuItemTextColor supplies that colour.
    return bDisabled ? m_clrMenuTextDisabled : m_clrMenuText;
}

COLORREF CUIXVisualManager2007::GetHighlightedMenuItemTextColor(CUIXToolbarMenuButton* pButton)
{
    if (!CanDrawImage())
        return CUIXVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
    return m_clrMenuTextHighlighted;
}
