// The XP look of toolbar buttons and popup-menu items (a flat fill inside a one-pixel frame) and of the smaller
// parts of popup menus and of the customize dialog's command list.
#include "UIXVisualManagerXP.h"
#include "UIXCustomizeButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookButton.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXThemeParts.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerShared.h"

namespace {

// Popup drop directions.
enum DropDirection { dropDown = 1, dropUp = 2, dropRight = 3, dropLeft = 4 };

// A bar button whose menu is open.
CUIXToolbarMenuButton* OpenBarMenuButton(CUIXToolbarButton* pButton)
{
    // DYNAMIC_DOWNCAST gives NULL both for a NULL pointer and for a button of another class, so a
    // caller may pass whatever button it has. Popup-menu items are ruled out even while their
    // submenu is open.
    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    return pMenuButton != NULL && !uixtheme::IsPopupMenuItem(pButton) && pMenuButton->IsDroppedDown() ? pMenuButton : NULL;
}

// The comparison is strict and one low channel is enough to fail: with a limit of 100, RGB(101,
// 101, 101) passes, while RGB(255, 255, 100) does not.
BOOL ChannelsAllAbove(COLORREF color, int nLimit)
{
    return GetRValue(color) > nLimit && GetGValue(color) > nLimit && GetBValue(color) > nLimit;
}

} // namespace

// Picks black or white text by the fill beneath it. A saturated colour counts as dark however
// bright it looks: RGB(255, 200, 0) gets white text because its blue channel is not above 100.
COLORREF CUIXVisualManagerXP::TextOnHighlight(COLORREF clrHighlight)
{
    return ChannelsAllAbove(clrHighlight, 100) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// Settles one frame colour in stages, where a later stage overrides an earlier one: the item
// border, then the menu border for an open menu, then the pressed-button border. The frame itself
// is drawn once, at the end, on a rectangle that some stages have enlarged.
void CUIXVisualManagerXP::OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    if (state != uixvm::statePressed && state != uixvm::stateHighlighted)
        return;
    COLORREF color = m_clrMenuItemBorder;
    const BOOL bMenuItem = uixtheme::IsPopupMenuItem(pButton);
    CUIXToolbarMenuButton* pDropped = OpenBarMenuButton(pButton);
    if (pDropped != NULL) {
        CUIXPopupMenu* pPopup = pDropped->PopupMenu;
        // GetSafeHwnd comes first so that the window calls reach a popup that has a window. A
        // popup that is neither visible nor has its frame drawn does not count as open: pDropped
        // goes back to NULL, and the pressed colour below may apply again.
        if (pPopup->GetSafeHwnd() != NULL && (pPopup->IsWindowVisible() || pPopup->FrameDrawn)) {
            color = m_clrMenuBorder;
            ExtendDroppedButtonRect(pDropped, rect);
            // The shadow is cast by the extended rectangle, so this must follow
            // ExtendDroppedButtonRect. It is left out for right-to-left or right-aligned popups,
            // during customizing, in high contrast and at 8 bits per pixel or fewer.
            if (m_bShadowDroppedDownButton && (pPopup->GetExStyle() & WS_EX_LAYOUTRTL) == 0 &&
                CUIXPopupMenu::MenuShadows && !CUIXToolBar::CustomizeMode && g_uixGlobalData.bitsPerPixel > 8 &&
                !IsHighContrastMode() && !pPopup->RightAlign) {
                CUIXDrawManager dm(*pDC);
                dm.DrawShadow(rect, menuShadowDepth, 100, 75, NULL, NULL, CUIXVisualManager::GetShadowWndColor(),
                              TRUE);
            }
        } else {
            pDropped = NULL;
        }
    }
    const BOOL bChecked = pButton != NULL && (pButton->Style & TBBS_CHECKED) != 0;
    // A value of (COLORREF)-1 means that the look has no pressed-button colour, and the item
    // border stays. Checked buttons and rectangles of 5 pixels or less in either direction keep it
    // too.
    if (state == uixvm::statePressed && !bMenuItem && pDropped == NULL && m_clrPressedButtonBorder != (COLORREF)-1 &&
        !bChecked && rect.Width() > 5 && rect.Height() > 5)
        color = m_clrPressedButtonBorder;
    if (bMenuItem && bChecked) {
        // A look without a pressed-button colour keeps the item frame for marked items too.
        if ((pButton->Style & TBBS_MARKED) && m_clrPressedButtonBorder != (COLORREF)-1)
            color = m_clrPressedButtonBorder;
        // The frame of a checked menu item reaches one row below the rectangle passed in. rect is
        // a by-value copy, so the caller's rectangle does not change.
        rect.bottom++;
    }
    // Draw3dRect is plain GDI, which does not maintain the alpha channel that a glass surface is
    // composed with, so on glass the frame goes through the draw manager.
    if (drawingOnGlass)
        CUIXDrawManager(*pDC).FillAndFrameRect(rect, (COLORREF)-1, color);
    else
        pDC->Draw3dRect(rect, color, color);
}

// Chooses one brush by overriding: the pressed or hot brush first, then the bar background for an
// open menu, then the checked brushes, and last the disabled fill of menu items. The order of
// these tests is the order of precedence. pButton must be valid once the state test has passed.
void CUIXVisualManagerXP::OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    if (state != uixvm::statePressed && state != uixvm::stateHighlighted)
        return;
    // In customize mode a button shows no hot or pressed fill, unless the Alt way of customizing
    // is active or the button is locked.
    if (CUIXToolBar::CustomizeMode && !CUIXToolBar::AltCustomizing && !pButton->Locked)
        return;
    const BOOL bMenuItem = uixtheme::IsPopupMenuItem(pButton);
    // The fillButtonInterior switch concerns bar buttons; popup-menu items are filled whatever its
    // value.
    if (!bMenuItem && !fillButtonInterior)
        return;
    CBrush* pBrush = (pButton->Style & TBBS_PRESSED) && !bMenuItem ? &m_brHighlightDn : &m_brHighlight;
    // A button with an open menu takes the bar background and the same extension as its border, so
    // that fill and frame match and the button seems to run into the popup.
    if (CUIXToolbarMenuButton* pDropped = OpenBarMenuButton(pButton)) {
        ExtendDroppedButtonRect(pDropped, rect);
        pBrush = &m_brBarBkgnd;
    }
    const BOOL bChecked = (pButton->Style & TBBS_CHECKED) != 0;
    // Pressed and highlighted are the two states that get this far, so the second brush belongs to
    // a checked button in the pressed state.
    if (bChecked)
        pBrush = state == uixvm::stateHighlighted ? &m_brHighlightDn : &m_brHighlightChecked;
    if (bMenuItem && (pButton->Style & TBBS_DISABLED))
        pBrush = &m_brMenuLight;
    // Unchecked buttons leave a one-pixel margin for the frame that OnDrawButtonBorder draws; a
    // checked fill covers the whole rectangle.
    if (!bChecked)
        rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, pBrush, pButton);
}

// Fills and frames the item in one go and hands the matching text colour back through clrText.
// pButton may be NULL, which counts as enabled.
void CUIXVisualManagerXP::OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect,
                                              COLORREF& clrText)
{
    CBrush* pBrush = pButton != NULL && (pButton->Style & TBBS_DISABLED) ? &m_brMenuLight : &m_brHighlight;
    // The item is narrowed by a pixel at the left and right but keeps its full height, so frames
    // of adjacent items meet without a gap.
    rect.DeflateRect(1, 0);
    OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CUIXVisualManagerXP::GetHighlightedMenuItemTextColor(CUIXToolbarMenuButton* pButton)
{
    if (pButton != NULL && (pButton->Style & TBBS_DISABLED))
        return g_uixGlobalData.colorGrayText;
    return TextOnHighlight(m_clrHighlight);
}

void CUIXVisualManagerXP::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed)
{
    // Only the image column of the band is tinted.
    rectRarelyUsed.left--;
    // The width is measured from the left edge already moved: with left at 10, images 16 wide and
    // a margin of 3, the band runs from 9 to 9 + 16 + 6 + 2 = 33.
    rectRarelyUsed.right =
        rectRarelyUsed.left + CUIXToolBar::GetMenuImageSize().cx + 2 * GetMenuImageMargin() + 2;
    pDC->FillRect(rectRarelyUsed, &m_brMenuRarely);
}

void CUIXVisualManagerXP::OnDrawMenuButtonBorder(CDC* pDC, CUIXToolbarMenuButton*, CRect rect, int)
{
    // The divider between a split button's body and its arrow: down the left edge of a tall strip (the button
    // lies in a horizontal bar), along the top of a wide one.
    CPen* pOldPen = pDC->SelectObject(&m_penMenuItemBorder);
    pDC->MoveTo(rect.left, rect.top);
    // A square strip counts as wide because the test is strict. LineTo leaves out its end point,
    // so the line stops on the last pixel inside rect.
    if (rect.Height() > rect.Width())
        pDC->LineTo(rect.left, rect.bottom);
    else
        pDC->LineTo(rect.right, rect.top);
    pDC->SelectObject(pOldPen);
}

COLORREF CUIXVisualManagerXP::GetToolbarButtonTextColor(CUIXToolbarButton* pButton, int state)
{
    if (IsHighContrastMode())
        return CUIXVisualManager::GetToolbarButtonTextColor(pButton, state);
    // While customizing, a button counts as disabled when it cannot be edited, whatever its
    // command state. The result is used for Outlook buttons; the others leave the disabled case to
    // the base class.
    const BOOL bDisabled =
        CUIXToolBar::CustomizeMode ? !pButton->IsEditable() : (pButton->Style & TBBS_DISABLED) != 0;
    if (pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton)))
        return bDisabled ? g_uixGlobalData.colorGrayText : g_uixGlobalData.colorBarText;
    // A checked or pressed bar button under the mouse lies on the darker m_brHighlightDn fill, so
    // it needs the highlight text colour.
    if (state == uixvm::stateHighlighted && (pButton->Style & (TBBS_CHECKED | TBBS_PRESSED)))
        return g_uixGlobalData.colorHighlightText;
    return CUIXVisualManager::GetToolbarButtonTextColor(pButton, state);
}

// A NULL button counts as having no style bits, so the state alone decides. Indeterminate buttons
// are not normal even when idle.
BOOL CUIXVisualManagerXP::IsButtonStateNormal(CUIXToolbarButton* pButton, int state)
{
    return (pButton == NULL || (pButton->Style & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) &&
           state != uixvm::statePressed && state != uixvm::stateHighlighted;
}

// Stretches rect in place towards the popup so that button and menu look joined. Both the border
// and the fill call it and must start from the same rectangle, or frame and interior would drift
// apart. With no popup window rect stays as it is.
void CUIXVisualManagerXP::ExtendDroppedButtonRect(CUIXToolbarMenuButton* pButton, CRect& rect)
{
    CUIXPopupMenu* pPopup = pButton != NULL ? pButton->PopupMenu : NULL;
    if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL)
        return;
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);

    // The customize button's menu may open away from the button (a wrapped bar): then it joins nothing.
    CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pButton->ParentWnd);
    // The test runs in screen coordinates, since rectPopup is in them and rect is relative to the
    // bar. On the axis across the bar the popup's own edges are copied in, so the intersection
    // checks overlap along the bar alone. A button at x 300 to 312 and a popup at 320 to 480 share
    // nothing, and rect stays unchanged.
    if (pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) && pBar != NULL && pBar->GetSafeHwnd() != NULL) {
        CRect rectScreen = rect;
        pBar->ClientToScreen(rectScreen);
        if (pBar->IsHorizontal()) {
            rectScreen.top = rectPopup.top;
            rectScreen.bottom = rectPopup.bottom;
        } else {
            rectScreen.left = rectPopup.left;
            rectScreen.right = rectPopup.right;
            // IntersectRect treats bottom edges as exclusive. The extra row makes a popup whose
            // top equals the button's bottom count as touching.
            rectScreen.bottom++;
        }
        CRect rectCommon;
        if (!rectCommon.IntersectRect(rectScreen, rectPopup))
            return;
    }

    const int nDirection = pPopup->DropDirection;
    const BOOL bSmaller = nDirection == dropDown || nDirection == dropUp ? rectPopup.Width() < rect.Width()
                                                                           : rectPopup.Height() < rect.Height();
    // A popup smaller than the button cannot cover a long extension, part of which would stick out
    // beside it. A button 120 wide dropping a popup 90 wide therefore grows by 1 pixel, and by 4
    // with a popup 200 wide. Equal sizes also give 4.
    const int nExtend = bSmaller ? 1 : 4;
    switch (nDirection) {
    case dropDown:
        rect.bottom += nExtend;
        break;
    case dropUp:
        rect.top -= nExtend;
        break;
    case dropRight:
        rect.right += nExtend;
        break;
    case dropLeft:
        rect.left -= nExtend;
        break;
    }
}

COLORREF CUIXVisualManagerXP::OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected)
{
    if (bIsSelected) {
        if (fillButtonInterior)
            rect.left = 0;
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
        return TextOnHighlight(m_clrHighlight);
    }
    // The whole row is filled first and the image column painted over its left part, so these two
    // fills cannot be swapped.
    pDC->FillRect(rect, &m_brMenuLight);
    CRect rectImages = rect;
    // This column has one margin, not two as in the rarely used band: images of 16 and a margin of
    // 3 make it 21 pixels wide.
    rectImages.right = rect.left + CUIXToolBar::GetMenuImageSize().cx + GetMenuImageMargin() + 2;
    pDC->FillRect(rectImages, &m_brBarBkgnd);
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManagerXP::OnDrawMenuArrowInCommandsList(CDC* pDC, CRect rect, BOOL)
{
    CRect rectArrow = rect;
    rectArrow.left = rectArrow.right - CUIXMenuGlyphs::GetGlyphSize().cx;
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphRightTriangle, rectArrow,
                                 CUIXMenuGlyphs::ChooseColorKind(m_clrHighlight, TRUE));
    // The limit here is 127, not the 100 of TextOnHighlight: a highlight of RGB(110, 110, 110)
    // gives a white line here but black item text.
    const COLORREF clrLine = ChannelsAllAbove(m_clrHighlight, 127) ? RGB(0, 0, 0) : RGB(255, 255, 255);
    pDC->FillSolidRect(rectArrow.left - 1, rect.top + 2, 1, rect.Height() - 4, clrLine);
}

void CUIXVisualManagerXP::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive)
{
    pDC->FillRect(rect, &m_brMenuLight);
    rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, bIsActive ? &m_brHighlight : &m_brBarBkgnd, NULL);

    const int nImageWidth = CUIXToolBar::GetMenuImageSize().cx;
    // Images up to 18 wide share a fixed gripper of 20 pixels; wider ones double, so 24 gives 48.
    const int nGripper = nImageWidth <= 18 ? 20 : 2 * nImageWidth;
    CRect rectGripper = rect;
    // Half the spare width comes off each side: a caption 120 wide with a gripper of 20 loses 50
    // pixels left and right. An odd spare pixel stays in the gripper.
    rectGripper.DeflateRect((rect.Width() - nGripper) / 2, bIsActive ? 2 : 1);

    // The gripper brush is created on first use and kept for later calls.
    if (m_brGripperHorz.GetSafeHandle() == NULL)
        CreateGripperBrush();
    // A monochrome pattern brush is painted in the DC's text and background colours, so both must
    // be set before FillRect. The background goes with the caption fill chosen above; the old
    // colours are put back for the caller.
    const COLORREF clrOldText = pDC->SetTextColor(bIsActive ? g_uixGlobalData.colorBarDarkShadow
                                                            : g_uixGlobalData.colorBarShadow);
    const COLORREF clrOldBk = pDC->SetBkColor(bIsActive ? m_clrHighlight : m_clrBarBkgnd);
    pDC->FillRect(rectGripper, &m_brGripperHorz);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);

    if (bIsActive)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarDarkShadow);
}

void CUIXVisualManagerXP::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags)
{
    // The fill goes first since it covers the whole bar; the gripper and then the frame are laid
    // over it.
    OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, NULL);
    OnDrawMenuResizeGripper(pDC, rect, nResizeFlags, m_clrSeparator);
    pDC->Draw3dRect(rect, m_clrMenuLight, m_clrMenuLight);
}

void CUIXVisualManagerXP::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                                 BOOL /*bIsPressed*/, BOOL /*bIsDisabled*/)
{
    // The button covers one more row above its rectangle, and the glyph and the frame are placed
    // in the enlarged area.
    rect.top--;
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    CUIXMenuGlyphs::DrawCentered(pDC, bIsScrollDown ? uixvm::glyphDownArrow : uixvm::glyphUpArrow, rect,
                                 CUIXMenuGlyphs::ChooseColorKind(g_uixGlobalData.colorBarFace, TRUE));
    if (bIsHighlited) {
        CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // The hollow brush keeps RoundRect from painting over the arrow drawn just before.
        CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(HOLLOW_BRUSH);
        CRect rectFrame = rect;
        rectFrame.DeflateRect(1, 1);
        pDC->RoundRect(rectFrame, CPoint(2, 2));
        // The local pen must leave the DC before its destructor runs, since GDI does not delete a
        // selected pen.
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
}

void CUIXVisualManagerXP::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                 BOOL bHighlight)
{
    if (IsHighContrastMode()) {
        CUIXVisualManager::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlight);
        return;
    }
    uixvm::MenuGlyph nGlyph;
    switch (uiSystemCommand) {
    case SC_MINIMIZE:
        nGlyph = uixvm::glyphMinimize;
        break;
    case SC_RESTORE:
        nGlyph = uixvm::glyphRestore;
        break;
    case SC_CLOSE:
        nGlyph = uixvm::glyphClose;
        break;
    // For another command nothing is drawn, not even a background.
    default:
        return;
    }
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    int nColorKind = bDisabled ? UIX_GLYPH_GRAY : CUIXMenuGlyphs::ChooseColorKind(g_uixGlobalData.colorBarFace, TRUE);
    // A disabled button ignores the highlight. The glyph colour was first chosen against the bar
    // face, so it has to be chosen again once a highlight fill lies beneath it. The pressed style
    // shows only together with bHighlight.
    if (bHighlight && !bDisabled) {
        const BOOL bPressed = (nStyle & TBBS_PRESSED) != 0;
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, NULL);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
        nColorKind = CUIXMenuGlyphs::ChooseColorKind(bPressed ? m_clrHighlightDn : m_clrHighlight, TRUE);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nColorKind);
}

COLORREF CUIXVisualManagerXP::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &m_brBarBkgnd);
    // An etched line along the bottom: shadow above highlight.
    pDC->Draw3dRect(CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), g_uixGlobalData.colorBarShadow,
                    g_uixGlobalData.colorBarHighlight);
    return g_uixGlobalData.colorBarText;
}
