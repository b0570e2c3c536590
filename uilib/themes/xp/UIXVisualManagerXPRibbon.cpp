// The XP look of the ribbon's elements: flat buttons lit in the highlight colours inside a one-pixel item frame,
// split buttons with both parts shown once either is lit, colour swatches on a grey grid, etched panels.
#include "UIXVisualManagerXP.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategoryScroll.h"
#include "UIXRibbonColorButton.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonPanel.h"
#include "UIXVisualManagerShared.h"

namespace {

// The grid the colour swatches of a ribbon colour button sit on.
const COLORREF kXPSwatchGrid = RGB(197, 197, 197);

// Highlighted or dropped down and enabled, or focused.
BOOL IsRibbonElementLit(const CUIXBaseRibbonElement* pElement)
{
    // Focus counts even on a disabled element, whereas highlight and drop-down count only on an
    // enabled one.
    return ((pElement->IsHighlighted() || pElement->IsDroppedDown()) && !pElement->IsDisabled()) ||
           pElement->IsFocused();
}

BOOL HasRibbonMenuLook(const CUIXBaseRibbonElement* pElement)
{
    // An element in a menu that asks for the button look is treated like one on the ribbon itself.
    return pElement->IsMenuMode() && !pElement->IsButtonLookInMenu();
}

// The parts of a ribbon button as drawn: members of a framed group sit one pixel inside their rectangle, and
// the two parts of a split button move away from the group frame with them.
struct XPRibbonButtonParts
{
    CRect all, command, menu;
    // A button is split when its command rectangle is not empty. This is read from the button
    // before any insetting, so the inset can't change the answer.
    BOOL split;

    explicit XPRibbonButtonParts(const CUIXRibbonButton* pButton)
        : all(pButton->GetRect()), command(pButton->commandRect), menu(pButton->menuRect),
          split(!pButton->commandRect.IsRectEmpty())
    {
        // Outside a framed group the rectangles are used as the button holds them. Inside one, a
        // whole rectangle of (0,0)-(40,22) becomes (1,1)-(39,21).
        if (!pButton->groupFrame)
            return;
        all.DeflateRect(1, 1);
        if (!split)
            return;
        command.top++;
        command.right--;
        command.bottom--;
        menu.left++;
        menu.top++;
        menu.bottom--;
    }
};

} // namespace

COLORREF CUIXVisualManagerXP::PressedRibbonBorderColor() const
{
    // The XP look leaves the pressed border undefined (-1); its descendants give it a colour.
    return m_clrPressedButtonBorder != (COLORREF)-1 ? m_clrPressedButtonBorder : m_clrMenuItemBorder;
}

COLORREF CUIXVisualManagerXP::OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    // Edits are painted in full and leave first; then come the cases with nothing to fill, then
    // the single fill, then the two halves of a split button. The result is a text colour, with -1
    // where none is chosen.
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const BOOL bLit = IsRibbonElementLit(pButton);
    // An edit is also a ribbon button, so it has to be caught before the button code. Its frame is
    // drawn here too, which is why OnDrawRibbonButtonBorder skips edits.
    if (CUIXRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CUIXRibbonEdit, pButton)) {
        const CRect rect = pEdit->GetRect();
        CRect rectEdit = pEdit->editRect;
        if (pEdit->groupFrame)
            rectEdit.right++;
        // On glass the whole element is filled and framed through the draw manager instead of
        // plain GDI calls, and the edit part gets no separate fill.
        if (drawingOnGlass) {
            CUIXDrawManager(*pDC).FillAndFrameRect(rect, bLit ? g.colorWindow : g.colorBarFace, g.colorBarShadow);
            return (COLORREF)-1;
        }
        // A lit edit shows the plain window colour, an idle one a tinted bar face. The frame comes
        // afterwards and goes round the whole element, not just the edit part.
        if (bLit) {
            pDC->FillRect(rectEdit, &g.brushWindow);
        } else {
            pDC->FillRect(rectEdit, &g.brushBarFace);
            CUIXDrawManager(*pDC).TintRect(rectEdit);
        }
        pDC->Draw3dRect(rect, g.colorBarShadow, g.colorBarShadow);
        return (COLORREF)-1;
    }
    // An idle, unchecked button shows whatever lies behind it. Only on the status bar does it name
    // a text colour.
    if (!pButton->IsChecked() && !bLit)
        return pButton->onStatusBar ? GetRibbonHighlightTextColor(pButton) : (COLORREF)-1;
    const BOOL bMenuLook = HasRibbonMenuLook(pButton);
    // The backstage view's command whose page shows is the view's selection: it keeps its checked face there.
    const BOOL bShownPage = pButton->IsChecked() && pButton->GetBackstageViewItem() != NULL;
    // A checked menu item that isn't lit gets no fill, so a row of checked items doesn't look
    // selected.
    if (pButton->IsChecked() && bMenuLook && !bLit && !bShownPage)
        return (COLORREF)-1;

    const XPRibbonButtonParts parts(pButton);
    // Menu items don't take the pressed colour from here: an item whose submenu is open stays in
    // the plain highlight.
    const BOOL bDown = (pButton->IsPressed() || pButton->IsDroppedDown()) && !bMenuLook;
    CBrush* pHot = bDown ? &m_brHighlightDn : &m_brHighlight;
    // One fill is enough for an unsplit button, and for a split one that is checked but not lit.
    // Checked gives the checked brush when idle and the darker one when lit. For an idle checked
    // button with a menu part, only that part is filled.
    if (!parts.split || !bLit) {
        CBrush* pBrush = pHot;
        CRect rectFill = parts.all;
        if (pButton->IsChecked() && (!bMenuLook || bShownPage)) {
            if (bLit) {
                pBrush = &m_brHighlightDn;
            } else {
                pBrush = &m_brHighlightChecked;
                if (!parts.menu.IsRectEmpty())
                    rectFill = parts.menu;
            }
        }
        OnFillHighlightedArea(pDC, rectFill, pBrush, NULL);
        return (COLORREF)-1;
    }
    // A lit split button shows both parts: the one under the cursor hot (or pressed), the other lighter.
    const struct {
        // The table refers to the rectangles inside parts rather than copying them, so parts has
        // to outlive it.
        const CRect& rect;
        BOOL hot;
    } halves[] = {{parts.menu, pButton->IsMenuAreaHighlighted()},
                  {parts.command, pButton->IsCommandAreaHighlighted()}};
    for (const auto& half : halves) {
        // Each half is judged on its own. If the button is lit by focus alone and the cursor is
        // over neither part, both halves get the lighter, tinted highlight.
        if (half.hot) {
            OnFillHighlightedArea(pDC, half.rect, pHot, NULL);
        } else {
            OnFillHighlightedArea(pDC, half.rect, &m_brHighlight, NULL);
            CUIXDrawManager(*pDC).TintRect(half.rect);
        }
    }
    return (COLORREF)-1;
}

void CUIXVisualManagerXP::OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    // A panel's default button has no item frame, except as a quick access copy or in strip mode.
    if (pButton->IsDefaultPanelButton() && !pButton->IsQATCopy() && !pButton->stripMode)
        return;
    if (pButton->IsKindOf(RUNTIME_CLASS(CUIXRibbonEdit)))
        return;
    const BOOL bLit = IsRibbonElementLit(pButton);
    const BOOL bShownPage = pButton->IsChecked() && pButton->GetBackstageViewItem() != NULL;
    // The backstage command whose page is shown keeps its frame although it is a checked menu item
    // that isn't lit, matching its fill.
    if (pButton->IsChecked() && pButton->IsMenuMode() && !bLit && !bShownPage)
        return;
    if ((!bLit && !pButton->IsChecked()) ||
        (pButton->IsDisabled() && !pButton->IsFocused() && !pButton->IsChecked()))
        return;

    // Built the same way as for the fill, so frame and divider lie on the edges of the coloured
    // areas, in framed groups as well.
    const XPRibbonButtonParts parts(pButton);
    const BOOL bDown = (pButton->IsPressed() || pButton->IsDroppedDown()) && !pButton->IsMenuMode();
    const COLORREF clrBorder = bDown ? PressedRibbonBorderColor() : m_clrMenuItemBorder;
    if (drawingOnGlass)
        CUIXDrawManager(*pDC).FillAndFrameRect(parts.all, (COLORREF)-1, m_clrMenuItemBorder);
    else
        pDC->Draw3dRect(parts.all, clrBorder, clrBorder);
    if (!parts.split)
        return;
    // The divider runs along the menu part's edge toward the command part: its top when the menu lies below.
    const CRect& m = parts.menu;
    // For a menu part of (40,0)-(52,22) beside the command the line goes from (40,0) down to
    // (40,22); with the menu below the command it follows the part's top edge from left to right.
    const CPoint ptTo = pButton->splitHorizontal ? CPoint(m.right, m.top) : CPoint(m.left, m.bottom);
    if (drawingOnGlass) {
        CUIXDrawManager(*pDC).DrawLine(m.left, m.top, ptTo.x, ptTo.y, m_clrMenuItemBorder);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&m_penMenuItemBorder);
    pDC->MoveTo(m.TopLeft());
    pDC->LineTo(ptTo);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManagerXP::OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* /*pButton*/, CRect rect)
{
    // The fill covers the whole rectangle, so the frame has to follow it.
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
    pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

COLORREF CUIXVisualManagerXP::OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph)
{
    // The flag is optional for the caller and is set whether or not anything is lit.
    if (pbDarkGlyph != NULL)
        *pbDarkGlyph = TRUE;
    const CRect rect = RecentFileHotRect(pButton);
    if (!rect.IsRectEmpty())
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
    return (COLORREF)-1;
}

void CUIXVisualManagerXP::OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    // Uses the same rectangle as the fill, so the frame and the highlight always cover the same
    // part of the row.
    const CRect rect = RecentFileHotRect(pButton);
    if (!rect.IsRectEmpty())
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

CRect CUIXVisualManagerXP::RecentFileHotRect(const CUIXRibbonButton* pButton)
{
    // The menu part or focus lights the whole row, the command part only itself. This test comes
    // first, so a focused row stays lit as a whole with the cursor over its command. An empty
    // result means nothing is lit, and both callers then draw nothing.
    if (pButton->IsMenuAreaHighlighted() || pButton->IsFocused())
        return pButton->GetRect();
    if (pButton->IsCommandAreaHighlighted())
        return pButton->commandRect;
    return CRect();
}

void CUIXVisualManagerXP::OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll)
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CRect rect = pScroll->GetRect();
    // The bottom row is left out of the fill, the arrow's centring and the frame alike.
    rect.bottom--;
    OnFillHighlightedArea(pDC, rect, pScroll->IsHighlighted() ? &m_brHighlight : &g.brushBarFace, NULL);
    // The arrows point the other way in a right-to-left application.
    const BOOL bLeft = g.isRightToLeft ? !pScroll->isLeft : pScroll->isLeft;
    CUIXMenuGlyphs::DrawCentered(pDC, bLeft ? uixvm::glyphLeftTriangle : uixvm::glyphRightTriangle, rect,
                                 UIX_GLYPH_BLACK);
    pDC->Draw3dRect(rect, g.colorBarShadow, g.colorBarShadow);
}

void CUIXVisualManagerXP::OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* /*pPanel*/, CRect rect)
{
    pDC->FillRect(rect, &m_brMenuLight);
}

void CUIXVisualManagerXP::OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* /*pPanel*/, CRect rect)
{
    pDC->FillRect(rect, &m_brBarBkgnd);
    // A rectangle two pixels wide has only its left and right sides next to each other, so this
    // draws a shadow column with a highlight column beside it: an etched vertical line at the
    // bar's left end.
    pDC->Draw3dRect(CRect(rect.left, rect.top, rect.left + 2, rect.bottom), g_uixGlobalData.colorBarShadow,
                    g_uixGlobalData.colorBarHighlight);
}

COLORREF CUIXVisualManagerXP::OnDrawRibbonElementHotFrame(CDC* pDC, int /*nState*/, CUIXBaseRibbonElement* pElement)
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // The highlight is inset by one pixel, while the divider is measured from the full rectangle.
    // The divider is drawn in every state, in the last column, starting two pixels below the top.
    const CRect rectElement = pElement->GetRect();
    if (pElement->IsHighlighted()) {
        CRect rect = rectElement;
        rect.DeflateRect(1, 1);
        OnFillHighlightedArea(pDC, rect, pElement->IsPressed() ? &m_brHighlightDn : &m_brHighlight, NULL);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    }
    uixvm::DrawSolidLine(pDC, CPoint(rectElement.right - 1, rectElement.top + 2),
                         CPoint(rectElement.right - 1, rectElement.bottom - 2), g.colorBarShadow);
    return uixvm::IsHighContrast() ? g.colorBarText : (COLORREF)-1;
}

COLORREF CUIXVisualManagerXP::GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* /*pSlider*/, BOOL bIsHighlighted,
                                                              BOOL bIsPressed, BOOL bIsDisabled, COLORREF& clrLine,
                                                              COLORREF& clrFill)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // Disabled wins over the other states for the line. A pressed button that is no longer
    // highlighted keeps the highlight's outline, but its fill goes back to the bar face, as the
    // darker fill needs both flags.
    clrLine = bIsDisabled                   ? g.colorBarShadow
              : bIsPressed || bIsHighlighted ? m_clrMenuItemBorder
                                             : g.colorBarDarkShadow;
    clrFill = bIsPressed && bIsHighlighted ? m_clrHighlightDn : bIsHighlighted ? m_clrHighlight : g.colorBarFace;
    return clrFill;
}

void CUIXVisualManagerXP::OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* /*pSeparator*/, CRect rect)
{
    // Integer division gives the middle column: a rectangle from 10 to 15 puts the line at 12.
    const int x = (rect.left + rect.right) / 2;
    if (drawingOnGlass) {
        CUIXDrawManager(*pDC).DrawLine(x, rect.top, x, rect.bottom - 1, m_clrSeparator);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&m_penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManagerXP::OnDrawRibbonColorSwatch(CDC* pDC, CUIXRibbonColorButton* /*pColorButton*/, int /*nIndex*/,
                                                  COLORREF color, CRect rect, BOOL bIsTop, BOOL bIsBottom,
                                                  BOOL bIsHighlighted, BOOL bIsChecked, BOOL /*bUnused*/)
{
    CRect rectInner = rect;
    // The colour leaves the side columns to the grid. When lit, it shrinks again so that the
    // highlight shows round it: a swatch of (0,0)-(13,13) is coloured over (1,0)-(12,13) when idle
    // and over (2,2)-(11,11) when lit.
    rectInner.DeflateRect(1, 0);
    if (bIsHighlighted || bIsChecked) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
        rectInner.DeflateRect(1, 2);
    }
    // A swatch without a colour keeps its grid and highlight but gets no fill. Black is 0 and is
    // painted like any other colour.
    if (color != (COLORREF)-1) {
        CBrush brush(color);
        pDC->FillRect(rectInner, &brush);
    }
    if (bIsTop && bIsBottom) {
        pDC->Draw3dRect(rect, kXPSwatchGrid, kXPSwatchGrid);
    } else {
        // A swatch inside a column shares its top and bottom rows with its neighbours.
        uixvm::DrawSolidLine(pDC, CPoint(rect.left, rect.top), CPoint(rect.left, rect.bottom), kXPSwatchGrid);
        uixvm::DrawSolidLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom),
                             kXPSwatchGrid);
        if (bIsTop)
            uixvm::DrawSolidLine(pDC, CPoint(rect.left, rect.top), CPoint(rect.right, rect.top), kXPSwatchGrid);
        if (bIsBottom)
            uixvm::DrawSolidLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1),
                                 kXPSwatchGrid);
    }
    // The state frame comes last because it runs over the same edge pixels as the grid lines.
    // Checked takes precedence over highlighted in its colour.
    if (bIsHighlighted || bIsChecked) {
        const COLORREF clrFrame = bIsChecked ? PressedRibbonBorderColor() : m_clrMenuItemBorder;
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    }
}

COLORREF CUIXVisualManagerXP::OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel,
                                                CRect /*rectCaption*/)
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    COLORREF clrText = g.colorBarText;
    CUIXRibbonButton& collapsed = pPanel->GetDefaultButton();
    // Only a collapsed panel whose button has the focus is filled with the highlight, and its
    // caption then takes a text colour suited to that fill. Any other highlighted panel is only
    // tinted and keeps the bar text colour.
    if (pPanel->IsCollapsed() && collapsed.IsFocused()) {
        OnFillHighlightedArea(pDC, rectPanel, collapsed.IsDroppedDown() ? &m_brHighlightDn : &m_brHighlight, NULL);
        clrText = TextOnHighlight(m_clrHighlight);
    } else if (pPanel->highlighted) {
        CUIXDrawManager(*pDC).TintRect(rectPanel, 105);
    }
    // Etched: the frame in the highlight colour with its shadow one pixel up and left.
    pDC->Draw3dRect(rectPanel, g.colorBarHighlight, g.colorBarHighlight);
    // A panel of (10,10)-(110,90) gets its shadow frame at (9,9)-(109,89), one pixel outside the
    // rectangle passed in at the top and left. The shadow is drawn second, so it wins where the
    // two frames cross.
    rectPanel.OffsetRect(-1, -1);
    pDC->Draw3dRect(rectPanel, g.colorBarShadow, g.colorBarShadow);
    return clrText;
}
