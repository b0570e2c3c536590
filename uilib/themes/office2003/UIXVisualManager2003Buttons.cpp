// The 2003 look of hot, pressed and checked items: where the XP look fills with one of its highlight brushes this
// look paints the scheme's gradient for that brush (menu items stay flat); and the parts of popup menus and of the
// command list that differ from the XP look.
#include "UIXVisualManager2003.h"
#include "UIXCaptionBar.h"
#include "UIXCustomizeButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXThemeParts.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerShared.h"

namespace {

// A customize button the bar's background paints past the bar's end, on the non-client area.
CCustomizeButton* ChevronOnNonClientArea(CUIXToolbarButton* pButton)
{
    // DYNAMIC_DOWNCAST yields NULL for a null pointer or for another class, so a caller may pass
    // whatever button it was given. Both callers take a NULL result as the sign to leave the
    // button to the XP look.
    CCustomizeButton* pCustomize = DYNAMIC_DOWNCAST(CCustomizeButton, pButton);
    return pCustomize != NULL && pCustomize->ExtendedLook && !pCustomize->InReBar ? pCustomize : NULL;
}

} // namespace

// The brush is compared by address, not by colour: a copy of one of the manager's brushes would
// not match. Both colours start as (COLORREF)-1, which stands for not chosen, and the gradient is
// painted just when both have been set.
void CUIXVisualManager2003::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CUIXToolbarButton* pButton)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    const BOOL bHorz = pButton != NULL ? pButton->Horz : TRUE;
    const BOOL bMenuItem = uixtheme::IsPopupMenuItem(pButton);
    // The flat colour applies to the hot brush alone; a pressed or checked menu item goes on to
    // the code below.
    if (bMenuItem && pBrush == &m_brHighlight && m_clrHighlightedItem != (COLORREF)-1) {
        CBrush brush(m_clrHighlightedItem);
        pDC->FillRect(rect, &brush);
        return;
    }
    COLORREF clrStart = (COLORREF)-1, clrFinish = (COLORREF)-1;
    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    // An open menu button outside a popup menu gets bar colours, but in the standard scheme the
    // block below replaces them when it knows the brush. In other schemes they stay, whatever
    // brush was passed.
    if (pMenuButton != NULL && !bMenuItem && pMenuButton->IsDroppedDown()) {
        clrStart = CUIXDrawManager::ScaleColor(m_clrToolBarGradientDark, m_bStandardWinXPScheme ? 101 : 120);
        clrFinish = CUIXDrawManager::ScaleColor(m_clrToolBarGradientLight, 110);
    }
    if (m_bStandardWinXPScheme) {
        if (pBrush == &m_brHighlight) {
            clrStart = m_clrHighlightGradientDark;
            // Equal start and finish make the gradient one flat colour, which keeps a menu item
            // flat; the pressed and checked brushes do the same with their light colour.
            clrFinish = bMenuItem ? m_clrHighlightGradientDark : m_clrHighlightGradientLight;
        } else if (pBrush == &m_brHighlightDn) {
            clrStart = bMenuItem ? m_clrHighlightDnGradientLight : m_clrHighlightDnGradientDark;
            clrFinish = m_clrHighlightDnGradientLight;
        } else if (pBrush == &m_brHighlightChecked) {
            clrStart = bMenuItem ? m_clrHighlightCheckedGradientLight : m_clrHighlightCheckedGradientDark;
            clrFinish = m_clrHighlightCheckedGradientLight;
        }
    }
    // Without the standard scheme the colours are set for an open menu button alone, so other
    // items end here in the XP fill.
    if (clrStart == (COLORREF)-1 || clrFinish == (COLORREF)-1) {
        CUIXVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, bHorz);
}

void CUIXVisualManager2003::OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    CCustomizeButton* pCustomize = ChevronOnNonClientArea(pButton);
    CUIXToolBar* pToolBar = pCustomize != NULL ? DYNAMIC_DOWNCAST(CUIXToolBar, pCustomize->ParentWnd) : NULL;
    if (pToolBar == NULL || pToolBar->GetSafeHwnd() == NULL || !uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    // The chevron reaches to the bar's window edge and past it by its extra size.
    CRect rectWindow;
    // The window rectangle comes in screen coordinates and has to be turned into the bar's client
    // coordinates before its right or bottom edge can replace that of rect.
    pToolBar->GetWindowRect(rectWindow);
    pToolBar->ScreenToClient(rectWindow);
    const BOOL bHorz = pToolBar->IsHorizontal();
    if (bHorz)
        rect.right = rectWindow.right;
    else
        rect.bottom = rectWindow.bottom;
    // The four-argument form moves the right and bottom edges outwards and keeps left and top:
    // with a right edge of 200 and an extra cx of 4 the chevron ends at 204.
    rect.InflateRect(0, 0, pCustomize->ExtraFrameSize.cx, pCustomize->ExtraFrameSize.cy);
    OnDrawCustomizeButton(pDC, rect, bHorz, state, pCustomize->CustomizeCmdId > 0,
                          !pCustomize->HiddenButtons.IsEmpty());
    // Cleared after the chevron has been painted here; the early return above does not touch the
    // flag.
    pCustomize->DefaultDraw = FALSE;
}

void CUIXVisualManager2003::OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    // OnFillButtonInterior may paint this chevron beyond the given rect, so a frame drawn on rect
    // would cut through it.
    if (ChevronOnNonClientArea(pButton) != NULL && uixvm::IsFullColor())
        return;
    CUIXVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, state);
}

BOOL CUIXVisualManager2003::OnFillCheckedItem(CDC* pDC, CRect rect, CUIXToolbarButton* pItem)
{
    // A checked item takes the checked brush even if it is marked too; an item that is just marked
    // takes the hot brush. The NULL button makes the fill run as for a horizontal bar.
    if (pItem != NULL && (pItem->Style & (TBBS_MARKED | TBBS_CHECKED)) != 0)
        OnFillHighlightedArea(pDC, rect, (pItem->Style & TBBS_CHECKED) != 0 ? &m_brHighlightChecked : &m_brHighlight,
                              NULL);
    // TRUE comes back even for a null or unmarked item, so the result does not tell whether
    // something was painted.
    return TRUE;
}

BOOL CUIXVisualManager2003::OnDrawCheckedItemBorder(CDC* pDC, const RECT* pRect, CUIXToolbarButton* pItem,
                                                    int /*state*/)
{
    // The same style test as in OnFillCheckedItem, so that the frame and the fill appear on the
    // same items; change both together.
    if (pItem != NULL && (pItem->Style & (TBBS_MARKED | TBBS_CHECKED)) != 0)
        pDC->Draw3dRect(pRect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    return TRUE;
}

void CUIXVisualManager2003::OnDrawFramedBarArea(CDC* pDC, CObject* pObject, CRect rect)
{
    if (IsHighContrastMode()) {
        CUIXVisualManagerXP::OnDrawFramedBarArea(pDC, pObject, rect);
        return;
    }
    CBrush brush(m_clrToolBarGradientLight);
    pDC->FillRect(rect, &brush);
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

void CUIXVisualManager2003::OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect)
{
    // The customize button's menu is not joined to the button.
    const BOOL bCustomize = pMenu != NULL && pMenu->ParentButton != NULL &&
                            pMenu->ParentButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton));
    // The flag is shared state of the manager, so it is saved, switched off for the XP call and
    // put back. A return added between these steps would leave later menus unjoined as well.
    const BOOL bConnect = m_bConnectMenuToParent;
    if (bCustomize)
        m_bConnectMenuToParent = FALSE;
    CUIXVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    m_bConnectMenuToParent = bConnect;
}

void CUIXVisualManager2003::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawTearOffCaption(pDC, rect, bIsActive);
        return;
    }
    pDC->FillRect(rect, &m_brMenuLight);
    // The one-pixel margin left by this step keeps the light menu colour around the caption. The
    // gripper has to follow the fill, which would otherwise cover it, and the active frame comes
    // last.
    rect.DeflateRect(1, 1);
    if (bIsActive)
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
    else
        pDC->FillRect(rect, &m_brBarFace);
    OnDrawBarGripper(pDC, rect, FALSE, NULL);
    if (bIsActive)
        pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

void CUIXVisualManager2003::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnHighlightRarelyUsedMenuItems(pDC, rectRarelyUsed);
        return;
    }
    rectRarelyUsed.left--;
    // The given right edge is dropped and the strip is cut to the image column. With left 3,
    // images 16 wide and a margin of 2, left becomes 2 and right 2 + 16 + 4 + 2 = 24.
    rectRarelyUsed.right =
        rectRarelyUsed.left + CUIXToolBar::GetMenuImageSize().cx + 2 * GetMenuImageMargin() + 2;
    CUIXDrawManager(*pDC).FillGradient(rectRarelyUsed, m_clrMenuRarely, m_clrToolBarGradientDark, FALSE);
}

int CUIXVisualManager2003::GetShowAllMenuItemsHeight(CDC* pDC, BOOL bLarge)
{
    // The extra four pixels also enlarge the circle, whose size OnDrawShowAllMenuItems takes from
    // the height: an XP height of 12 becomes 16.
    return CUIXVisualManagerXP::GetShowAllMenuItemsHeight(pDC, bLarge) + 4;
}

void CUIXVisualManager2003::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int state)
{
    if (uixvm::IsFullColor()) {
        // A circle of the strip's height round the double arrow.
        rect.left = rect.CenterPoint().x - rect.Height() / 2;
        // Right is counted from the new left, giving a square about the old centre. A strip from 0
        // to 100 and 16 high gives 42 to 58, and 43 to 57 after deflating.
        rect.right = rect.left + rect.Height();
        rect.DeflateRect(1, 1);
        CUIXDrawManager(*pDC).FillAndFrameEllipse(rect, m_clrMenuLight, m_clrToolBarGradientDark);
    }
    // Goes straight to the base class and passes over the XP version; in full colour it receives
    // the narrowed square, not the whole strip.
    CUIXVisualManager::OnDrawShowAllMenuItems(pDC, rect, state);
}

COLORREF CUIXVisualManager2003::OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected)
{
    if (!uixvm::IsFullColor())
        return CUIXVisualManagerXP::OnFillCommandsListItem(pDC, rect, bIsSelected);
    if (bIsSelected) {
        // The selection starts at x = 0 of the device context, whatever left edge was given.
        rect.left = 0;
        const COLORREF color = m_clrHighlightedItem != (COLORREF)-1 ? m_clrHighlightedItem : m_clrHighlight;
        CBrush brush(color);
        pDC->FillRect(rect, &brush);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
        // Black text needs all three components above 100. RGB(255, 238, 194) gets black, while
        // RGB(49, 106, 197) gets white because its red is too low.
        const BOOL bLight = GetRValue(color) > 100 && GetGValue(color) > 100 && GetBValue(color) > 100;
        return bLight ? RGB(0, 0, 0) : RGB(255, 255, 255);
    }
    pDC->FillRect(rect, &m_brMenuLight);
    CRect rectImages = rect;
    // The image strip counts the margin once, unlike the rarely used strip of a menu, which counts
    // it twice.
    rectImages.right = rect.left + CUIXToolBar::GetMenuImageSize().cx + GetMenuImageMargin() + 2;
    CUIXDrawManager(*pDC).FillGradient(rectImages, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager2003::OnDrawCaptionBarButtonBorder(CDC* pDC, CUIXCaptionBar* pBar, CRect rect,
                                                         COLORREF clrButton, BOOL bFlat)
{
    // A button colour of (COLORREF)-1 means that none was given; the face then depends on whether
    // the bar sits in a dialog, and a null bar takes the bar face.
    if (clrButton != (COLORREF)-1) {
        CBrush brush(clrButton);
        pDC->FillRect(rect, &brush);
    } else {
        pDC->FillRect(rect, pBar != NULL && pBar->IsDialogControl() ? &g_uixGlobalData.brushButtonFace
                                                                    : &g_uixGlobalData.brushBarFace);
    }
    if (!bFlat)
        pDC->Draw3dRect(rect, m_clrFrameGradientFinish, m_clrToolBarBottomLine);
}
