// UIXVisualManagerButtons.cpp - the base look of toolbar buttons and menu items that reads no button: menu system
// buttons, toolbar combo and edit boxes, the tear-off, resize and scroll strips of popup menus, menu item
// highlights and image colours. What reads the buttons lives in uilib/toolbars/UIXVisualManagerToolbars.cpp and
// uilib/frames/UIXVisualManagerFrames.cpp.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXToolBarImages.h"

#include <afxext.h>

namespace {

// Menu glyph numbers drawn by this group.
const int kGlyphDownArrow = 0;
const int kGlyphUpArrow = 7;

// Default tint of the draw manager: two thirds of each pixel, one third of the 3D highlight colour.
const int kDefaultTint = -1;

} // namespace

// Turns the system command into a DFCS caption state and lets DrawFrameControl paint the whole
// button. Minimize, close and restore are the commands it knows; others, SC_MAXIMIZE among them,
// leave the DC untouched.
void CUIXVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                               BOOL /*bHighlight*/)
{
    UINT uiState;
    switch (uiSystemCommand) {
    case SC_MINIMIZE:
        uiState = DFCS_CAPTIONMIN;
        break;
    case SC_CLOSE:
        uiState = DFCS_CAPTIONCLOSE;
        break;
    case SC_RESTORE:
        uiState = DFCS_CAPTIONRESTORE;
        break;
    default:
        return;
    }
    // The two style bits are tested separately, so a close button that is both disabled and
    // pressed is drawn with DFCS_CAPTIONCLOSE, DFCS_INACTIVE and DFCS_PUSHED together.
    if (nStyle & TBBS_DISABLED)
        uiState |= DFCS_INACTIVE;
    if (nStyle & TBBS_PRESSED)
        uiState |= DFCS_PUSHED;
    pDC->DrawFrameControl(rect, DFC_CAPTION, uiState);
}

// Paints background, frame and then the arrow, in that order, because the fill would cover
// whatever was drawn before it. The text colour is saved first and put back last, so the caller's
// colour survives the glyph drawing.
void CUIXVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                              BOOL bIsHighlighted, CUIXToolbarComboBoxButton* /*pButton*/)
{
    ASSERT_VALID(pDC);
    COLORREF clrTextOld = pDC->GetTextColor();
    // The arrow gets its own rectangle: when the list is dropped it moves one pixel right and down
    // to look pressed, while the fill and the frame stay where they are.
    CRect rectGlyph = rect;
    if (bIsDropped)
        rectGlyph.OffsetRect(1, 1);

    // Plain GDI fills do not set alpha, which glass needs, so this branch paints through
    // CUIXDrawManager. The second call passes -1 as the fill and so gives just a frame colour,
    // keeping the face painted by the first.
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarHighlight);
        if (bIsDropped || bIsHighlighted)
            dm.FillAndFrameRect(rect, (COLORREF)-1, g_uixGlobalData.colorBarShadow);
    } else {
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarHighlight);
        // The second frame replaces the flat one on the same pixels. Shadow at the top left makes
        // a dropped button look sunken; the swapped colours make a highlighted one look raised.
        // Dropped wins when both flags are set, and high contrast gives an idle button the raised
        // frame too.
        if (bIsDropped)
            pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
        else if (bIsHighlighted || CUIXVisualManager::IsHighContrastMode())
            pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, kGlyphDownArrow, rectGlyph,
                                 bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
    pDC->SetTextColor(clrTextOld);
}

// Draws a frame and no fill, so it can follow OnFillComboBoxTextArea without wiping the text area.
void CUIXVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                          BOOL bIsHighlighted, CUIXToolbarComboBoxButton* /*pButton*/)
{
    // An idle combo box has no border, except in high contrast, where the box would otherwise have
    // no visible edge.
    if (!bIsDropped && !bIsHighlighted && !CUIXVisualManager::IsHighContrastMode())
        return;
    // The single-line look draws one pixel further in, on glass as well: a 100 by 22 box gets a 98
    // by 20 frame.
    if (singleLineMenuBorders)
        rect.DeflateRect(1, 1);
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, (COLORREF)-1, g_uixGlobalData.colorBarDarkShadow);
    } else if (singleLineMenuBorders) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarDarkShadow);
    } else {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
    }
}

// A disabled box gets the button face and a highlight frame, an enabled one the window colour
// without a frame. The glass branch makes the same choice through CUIXDrawManager, so a change to
// one branch needs its twin in the other.
void CUIXVisualManager::OnFillComboBoxTextArea(CDC* pDC, CRect rect, BOOL bDisabled, BOOL /*bIsDropped*/,
                                               BOOL /*bIsHighlighted*/, CUIXToolbarComboBoxButton* /*pButton*/)
{
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        if (bDisabled)
            dm.FillAndFrameRect(rect, g_uixGlobalData.colorButtonFace, g_uixGlobalData.colorBarHighlight);
        else
            dm.FillAndFrameRect(rect, g_uixGlobalData.colorWindow, (COLORREF)-1);
    } else if (bDisabled) {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarHighlight);
    } else {
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    }
}

// The colours belong to the fills of OnFillComboBoxTextArea: gray text on the button face when
// disabled, window text on the window colour otherwise. Change them together to keep the text
// readable.
COLORREF CUIXVisualManager::GetComboBoxTextColor(CUIXToolbarComboBoxButton* /*pButton*/, BOOL bDisabled,
                                                 BOOL /*bIsDropped*/, BOOL /*bIsHighlighted*/)
{
    return bDisabled ? g_uixGlobalData.colorGrayText : g_uixGlobalData.colorWindowText;
}

void CUIXVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsHighlighted,
                                         CUIXToolbarEditBoxButton* /*pButton*/)
{
    if (bIsHighlighted)
        pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
}

void CUIXVisualManager::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive)
{
    // The bar face is filled over the full strip first, so that it remains as a margin around the
    // caption band. A 60 by 8 strip leaves a band of 56 by 6.
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    rect.DeflateRect(2, 1);
    pDC->FillSolidRect(rect, bIsActive ? g_uixGlobalData.colorActiveCaption : g_uixGlobalData.colorInactiveCaption);
}

void CUIXVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags)
{
    // FillSolidRect also leaves the DC's background colour set to the fill colour. The gripper is
    // drawn afterwards, in the caption text colour that pairs with this background.
    pDC->FillSolidRect(rect, g_uixGlobalData.colorInactiveCaption);
    OnDrawMenuResizeGripper(pDC, rect, nResizeFlags, g_uixGlobalData.colorInactiveCaptionText);
}

// Draws dots and no background, so the caller has to fill the strip first, as OnDrawMenuResizeBar
// does. Flags 1 and 3 give the corner triangle; other values give a centred row of seven dots.
void CUIXVisualManager::OnDrawMenuResizeGripper(CDC* pDC, CRect rect, int nResizeFlags, COLORREF clr)
{
    CUIXDrawManager dm(*pDC);
    rect.DeflateRect(2, 2);
    const int h = rect.Height();
    if (nResizeFlags == 1 || nResizeFlags == 3) {
        // A corner triangle of dots in a square at the right end: two rows and columns of cells, one cell left
        // out (the top-left for side 1, the one below it for side 3).
        const int nCell = h / 2;
        // The square is as wide as the deflated strip is high. With a strip 12 high, h is 8 and
        // nCell is 4, so the cells start 8 and 4 pixels left of the deflated right edge, and the
        // one-pixel inset leaves dots of 2 by 2.
        const int left = rect.right - h;
        for (int row = 0; row < 2; row++) {
            for (int col = 0; col < 2; col++) {
                if (col == 0 && row == (nResizeFlags == 1 ? 0 : 1))
                    continue;
                int x = left + col * nCell, y = rect.top + row * nCell;
                dm.FillAndFrameRect(CRect(x + 1, y + 1, x + nCell - 1, y + nCell - 1), clr, (COLORREF)-1);
            }
        }
        return;
    }
    // The dots are spaced h apart and measure h - 3 both ways. With h = 8 and nCenter = 100 they
    // are 5 by 5 and start at x = 77, 85 and so on up to 125.
    const int nCenter = rect.CenterPoint().x;
    for (int i = -3; i <= 3; i++) {
        int x = nCenter + i * h;
        dm.FillAndFrameRect(CRect(x + 1, rect.top + 2, x + h - 2, rect.bottom - 1), clr, (COLORREF)-1);
    }
}

void CUIXVisualManager::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                               BOOL /*bIsPressed*/, BOOL bIsDisabled)
{
    // The fill reaches two pixels above the button, covering the strip over it as well; the glyph
    // and the highlight frame keep to the original rectangle.
    CRect rectFill = rect;
    rectFill.top -= 2;
    pDC->FillRect(rectFill, &g_uixGlobalData.brushBarFace);
    CUIXMenuGlyphs::DrawCentered(pDC, bIsScrollDown ? kGlyphDownArrow : kGlyphUpArrow, rect,
                                 bIsDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
    // Drawn last, since the background fill would erase it. The pressed flag is ignored, so
    // pressing changes nothing here, and a disabled button still gets the frame if it is flagged
    // as highlighted.
    if (bIsHighlited)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
}

// The returned handle belongs to the brush in g_uixGlobalData; the caller must not delete it. Its
// colour matches clrBk, so the area behind the text and the rest of the box look alike.
HBRUSH CUIXVisualManager::GetToolbarEditColors(CUIXToolbarButton* /*pButton*/, COLORREF& clrText,
                                               COLORREF& clrBk)
{
    clrText = g_uixGlobalData.colorWindowText;
    clrBk = g_uixGlobalData.colorWindow;
    return (HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle();
}

BOOL CUIXVisualManager::IsToolbarCtlColorHandled(CUIXToolbarButton* /*pButton*/)
{
    return FALSE;
}

// Fills the full rectangle and leaves the text colour reference as it was; the colour that goes
// with this fill comes from GetMenuItemTextColor with bHighlighted set.
void CUIXVisualManager::OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton* /*pButton*/, CRect rect,
                                            COLORREF& /*clrText*/)
{
    pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
}

BOOL CUIXVisualManager::IsWholeMenuItemHighlighted()
{
    return FALSE;
}

// A disabled item changes from gray text to the button face colour when highlighted, because it
// then stands on the highlight fill. The button is not read, and GetBackstageCaptionTextColor
// relies on this by passing NULL.
COLORREF CUIXVisualManager::GetMenuItemTextColor(CUIXToolbarMenuButton* /*pButton*/, BOOL bHighlighted,
                                                 BOOL bDisabled)
{
    if (bHighlighted)
        return bDisabled ? g_uixGlobalData.colorButtonFace : g_uixGlobalData.colorHighlightText;
    return bDisabled ? g_uixGlobalData.colorGrayText : g_uixGlobalData.colorWindowText;
}

// Being dropped or highlighted does not count as pressed. The conditional turns a nonzero flag
// such as 4 into exactly TRUE, so callers may compare the result with TRUE.
BOOL CUIXVisualManager::IsDroppedMenuButtonPressed(CUIXToolbarMenuButton* /*pButton*/, BOOL /*bHighlighted*/,
                                                   BOOL /*bDropped*/, BOOL bPressed)
{
    return bPressed ? TRUE : FALSE;
}

void CUIXVisualManager::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed)
{
    CUIXDrawManager dm(*pDC);
    // Tinting works on the pixels already there, so the menu background has to be painted before
    // this call. The sunken frame follows the tint to keep its own colours.
    dm.TintRect(rectRarelyUsed, kDefaultTint);
    pDC->Draw3dRect(rectRarelyUsed, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
}

// Hands over to OnFillButtonInterior, so a change to that method shows in menu buttons too.
// OnDrawMenuButtonItemBorder does the same with OnDrawButtonBorder.
void CUIXVisualManager::OnFillMenuButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    OnFillButtonInterior(pDC, pButton, rect, state);
}

void CUIXVisualManager::OnDrawMenuButtonItemBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CUIXVisualManager::OnDrawMenuSplitSeparator(CDC* pDC, CUIXToolbarMenuButton* /*pButton*/, CRect rect,
                                                 BOOL bHighlighted, BOOL /*bUnused*/)
{
    // The strip is two pixels wide around rect.left: a shadow column on the left and a highlight
    // column on the right, which reads as an etched line. In an item 22 high it is 20 long when
    // highlighted and 14 otherwise.
    int nInset = bHighlighted ? 1 : 4;
    CRect rectStrip(rect.left - 1, rect.top + nInset, rect.left + 1, rect.bottom - nInset);
    pDC->Draw3dRect(rectStrip, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
}

BOOL CUIXVisualManager::IsMenuCheckFrameHidden()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetImageHighlightBlendColor() const
{
    // RGB() cannot produce 0xFFFFFFFF, so a caller can tell this value from a real colour.
    return (COLORREF)-1;
}

BOOL CUIXVisualManager::IsToolbarRoundShape(CUIXToolBar* /*pToolBar*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::IsLightImageMode()
{
    return FALSE;
}

double CUIXVisualManager::GetLightImageFactor() const
{
    // Returned without asking IsLightImageMode, which answers FALSE here; a caller that depends on
    // the mode has to check it separately.
    return lightImageFactor;
}

COLORREF CUIXVisualManager::GetImageFadeBaseColor() const
{
    return g_uixGlobalData.colorBarFace;
}

COLORREF CUIXVisualManager::GetToolbarDisabledTextColor()
{
    return g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager::GetEditPromptColor()
{
    return g_uixGlobalData.colorLightText;
}
