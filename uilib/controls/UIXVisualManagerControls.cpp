// UIXVisualManagerControls.cpp - the base look that reads the library controls: group boxes, slider channels,
// header controls, popup window captions and buttons, the property grid, calendar colours, the edit's browse and
// clear buttons and background, spin buttons, tab-window buttons and the themed push button.
#include "UIXVisualManager.h"

#include "UIXButton.h"
#include "UIXCalendarColors.h"
#include "UIXDrawManager.h"
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXGroup.h"
#include "UIXHeaderCtrl.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupWindow.h"
#include "UIXPropertyGridCtrl.h"
#include "UIXPropertyGridProperty.h"
#include "UIXScopedBrush.h"
#include "UIXScopedFont.h"
#include "UIXSliderCtrl.h"
#include "UIXSpinButtonCtrl.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>
#include <commctrl.h>
#include <vector>
#include <vssym32.h>

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE. DT_NOCLIP lets the caption run past
// its rectangle instead of being cut.
const DWORD kGroupCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
const int kGroupGlowSize = 10;

// Header colours: the bar colours for a header in the visual manager's style outside dialogs (or no header),
// else the button colours.
struct HeaderColors
{
    // The brush is borrowed from the global data and matches the face colour; nobody holding this
    // struct may delete it.
    COLORREF face, shadow, highlight;
    CBrush* brushFace;
};

// The colours are copied at the time of the call, so the result should be fetched anew for each
// drawing and not kept across a colour change.
HeaderColors GetHeaderColors(const CUIXHeaderCtrl* pCtrl)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    if (pCtrl == NULL || pCtrl->IsBarColors())
        return {g.colorBarFace, g.colorBarShadow, g.colorBarHighlight, &g_uixGlobalData.brushBarFace};
    return {g.colorButtonFace, g.colorButtonShadow, g.colorButtonHighlight, &g_uixGlobalData.brushButtonFace};
}

// A grid in bar colours (also a missing one), else in button colours.
BOOL IsBarColors(const CUIXPropertyGridCtrl* pGrid)
{
    return pGrid == NULL || pGrid->IsBarColors();
}

BOOL IsPropertyEnabled(const CUIXPropertyGridProperty* pProp)
{
    // A missing property counts as enabled, so its text gets the normal colour and not grey.
    return pProp == NULL || pProp->IsEnabled();
}

// The header and the description area: bar or button face, answering the matching shadow for their lines.
COLORREF FillGridArea(CDC* pDC, const CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    // The fill and the returned line colour come from the same set, which keeps the separator
    // lines matched to their background.
    if (IsBarColors(pGrid)) {
        pDC->FillRect(pRect, &g_uixGlobalData.brushBarFace);
        return g_uixGlobalData.colorBarShadow;
    }
    pDC->FillRect(pRect, &g_uixGlobalData.brushButtonFace);
    return g_uixGlobalData.colorButtonShadow;
}

// The today mark of calendars (red 187, green 85, blue 3).
const COLORREF kCalendarTodayBorder = RGB(187, 85, 3);

// Button states of the library's buttons.
const int kStatePressed = 1;

} // namespace

// ---- Group boxes and sliders ----

void CUIXVisualManager::OnDrawGroup(CDC* pDC, CUIXGroup* pGroup, CRect rect, CString strName)
{
    // The frame's top edge runs through the middle of the caption, so the caption is cut out of
    // the clip region before the frame is drawn. A caption without extent borrows the height of
    // "A", which puts the frame of an untitled group at the same height as its titled neighbours.
    ASSERT_VALID(pDC);
    ASSERT_VALID(pGroup);
    CSize sizeText = pDC->GetTextExtent(strName);
    CRect rectFrame = rect;
    if (sizeText == CSize(0, 0))
        rectFrame.top += pDC->GetTextExtent(_T("A")).cy / 2;
    else
        rectFrame.top += sizeText.cy / 2;

    CRect rectCaption;
    if (!strName.IsEmpty()) {
        // Half a text height serves as indent and, in total, as padding. A caption of 40 by 16
        // gives 8: the rectangle runs from left + 8 to left + 56, which is 48 wide and leaves 4
        // pixels on each side of the centred text.
        int nHalf = sizeText.cy / 2;
        rectCaption.SetRect(rect.left + nHalf, rect.top, rect.left + sizeText.cx + 2 * nHalf, rect.top + sizeText.cy);
        pDC->ExcludeClipRect(rectCaption);
    }

    // The theme part is used only off glass and with a button theme open. A group without a window
    // is drawn as enabled.
    if (pfnDrawThemeBackground != NULL && GetThemeHandle(themeButton) != NULL && !pGroup->onGlass) {
        int nState = pGroup->GetSafeHwnd() != NULL && !pGroup->IsWindowEnabled() ? GBS_DISABLED : GBS_NORMAL;
        DrawThemePart(themeButton, pDC, BP_GROUPBOX, nState, rectFrame);
    } else {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rectFrame, (COLORREF)-1, g_uixGlobalData.colorBarDarkShadow);
    }
    // The caption's rectangle is still excluded here, so the clip region must be reset before the
    // text is drawn into it.
    pDC->SelectClipRgn(NULL);

    if (strName.IsEmpty())
        return;
    if (pGroup->onGlass)
        OnDrawTextOnGlass(pDC, strName, rectCaption, kGroupCaptionFormat, kGroupGlowSize,
                          g_uixGlobalData.colorBarText);
    else
        pDC->DrawText(strName, rectCaption, kGroupCaptionFormat);
}

void CUIXVisualManager::OnDrawSliderChannel(CDC* pDC, CWnd* pSlider, BOOL bVert, CRect rect, BOOL bDrawOnGlass)
{
    ASSERT_VALID(pDC);
    // A channel of one or two pixels gains one across its thickness; its length is never changed.
    if (bVert && rect.Width() < 3)
        rect.right++;
    else if (!bVert && rect.Height() < 3)
        rect.bottom++;

    CUIXDrawManager dm(*pDC);
    // The theme comes first, whether or not the slider is on glass. Without it, glass gets a plain
    // one-colour frame from the draw manager, where -1 as the fill leaves the inside alone, and
    // other backgrounds get a sunken 3D frame.
    if (uixvm::IsThemedSliderLook(*this))
        DrawThemePart(themeTrackBar, pDC, bVert ? TKP_TRACKVERT : TKP_TRACK, TRS_NORMAL, rect);
    else if (bDrawOnGlass)
        dm.FillAndFrameRect(rect, (COLORREF)-1, g_uixGlobalData.colorBarShadow);
    else
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);

    // The channel is finished at this point; what follows only adds the selection, for sliders
    // that have one.
    if (pSlider->GetSafeHwnd() == NULL || (pSlider->GetStyle() & TBS_ENABLESELRANGE) == 0)
        return;
    CRect rectSel = CUIXSliderCtrl::GetSelectionRectOf(pSlider);
    if (rectSel.IsRectEmpty())
        return;
    if (bVert)
        rectSel.DeflateRect(1, 0);
    else
        rectSel.DeflateRect(0, 1);
    // Left and right stay inside the channel's border: a channel from 10 to 110 limits the fill to
    // 11-109.
    rectSel.left = std::max(rectSel.left, rect.left + 1);
    rectSel.right = std::min(rectSel.right, rect.right - 1);
    if (bDrawOnGlass)
        dm.FillAndFrameRect(rectSel, g_uixGlobalData.colorHighlight, (COLORREF)-1);
    else
        pDC->FillRect(rectSel, &g_uixGlobalData.brushHighlight);
}

// ---- Header controls ----

void CUIXVisualManager::OnFillHeaderCtrlBackground(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    // The brush belongs to the global data, so it is used without being selected or freed.
    pDC->FillRect(rect, GetHeaderColors(pCtrl).brushFace);
}

void CUIXVisualManager::OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                               BOOL /*bIsHighlighted*/)
{
    ASSERT_VALID(pDC);
    // A header with a filter bar gets its background filled here first, in the button face
    // whatever colours its frame uses.
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && (pCtrl->GetStyle() & HDS_FILTERBAR))
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    const HeaderColors colors = GetHeaderColors(pCtrl);
    if (bIsPressed) {
        pDC->Draw3dRect(rect, colors.shadow, colors.shadow);
        // The caller draws the item's content from the changed rectangle: pressed content moves one pixel.
        rect.left++;
        rect.top++;
    } else {
        // A raised item leaves the rectangle as it was, so only pressed content is shifted.
        pDC->Draw3dRect(rect, colors.highlight, colors.shadow);
    }
}

void CUIXVisualManager::OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rectArrow, BOOL bIsUp)
{
    // The last argument tells a dialog's header from one in a bar; without a header it is FALSE.
    DrawSortArrow(pDC, rectArrow, bIsUp, pCtrl != NULL && pCtrl->IsDialogControl());
}

// ---- Popup windows ----

COLORREF CUIXVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd)
{
    // The return value is the text colour that suits the background just painted, so the caller
    // should draw the caption text with it.
    ASSERT_VALID(pDC);
    if (pWnd != NULL && pWnd->HasSmallCaption()) {
        OnFillPopupWindowClient(pDC, rectCaption);
        return g_uixGlobalData.colorBarText;
    }
    // The regular caption keeps the active look whether or not the window is active.
    pDC->FillRect(rectCaption, &g_uixGlobalData.brushActiveCaption);
    return g_uixGlobalData.colorCaptionText;
}

void CUIXVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect /*rect*/, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    // Repainting the parent's background behind the button wipes the border and glyph of its
    // previous state.
    g_uixGlobalData.PaintParentBackground(pButton, pDC);
}

void CUIXVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    // A missing button is drawn as a raised one.
    if (pButton == NULL || !pButton->IsPressed()) {
        uixvm::DrawRaisedDoubleFrame(pDC, rect);
        return;
    }
    // High contrast gets a single frame in the highlight colour, because the light and shadow
    // shades of the double frame need not differ visibly there.
    if (uixvm::IsHighContrast())
        pDC->Draw3dRect(rect, d.colorHighlight, d.colorHighlight);
    else
        uixvm::DrawDoubleFrame(pDC, rect, d.colorBarDarkShadow, d.colorBarLight, d.colorBarShadow, d.colorBarHighlight);
}

// ---- Property grid ----

void CUIXVisualManager::OnFillPropertyGridGroup(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    // The same choice of colour set as GetPropertyGridGroupColor, which has to agree with this
    // fill.
    pDC->FillRect(pRect, IsBarColors(pGrid) ? &g_uixGlobalData.brushBarFace : &g_uixGlobalData.brushButtonFace);
}

COLORREF CUIXVisualManager::OnFillPropertyGridSelectedName(CDC* pDC, CUIXPropertyGridProperty* pProp,
                                                           CUIXPropertyGridCtrl* /*pGrid*/, const RECT* pRect,
                                                           BOOL bFocused)
{
    ASSERT_VALID(pDC);
    const BOOL bEnabled = IsPropertyEnabled(pProp);
    // Focus decides the background and the enabled state decides the text: a disabled property
    // shows grey text on either fill. Without focus the bar face is used even for a grid in button
    // colours, as the grid is not consulted.
    if (bFocused) {
        pDC->FillRect(pRect, &g_uixGlobalData.brushHighlight);
        return bEnabled ? g_uixGlobalData.colorHighlightText : g_uixGlobalData.colorGrayText;
    }
    pDC->FillRect(pRect, &g_uixGlobalData.brushBarFace);
    return bEnabled ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager::GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid)
{
    return IsBarColors(pGrid) ? g_uixGlobalData.colorBarFace : g_uixGlobalData.colorButtonFace;
}

COLORREF CUIXVisualManager::GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid)
{
    // Lines take the dark shadow of the grid's colour set, a stronger tone than the shadow
    // returned for the header and description areas.
    return IsBarColors(pGrid) ? g_uixGlobalData.colorBarDarkShadow : g_uixGlobalData.colorDarkShadow;
}

COLORREF CUIXVisualManager::OnFillPropertyGridHeader(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    return FillGridArea(pDC, pGrid, pRect);
}

COLORREF CUIXVisualManager::OnFillPropertyGridDescription(CDC* pDC, CUIXPropertyGridCtrl* pGrid,
                                                          const RECT* pRect)
{
    ASSERT_VALID(pDC);
    return FillGridArea(pDC, pGrid, pRect);
}

void CUIXVisualManager::OnDrawPropertyGridExpandBox(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    // The box sits in the header, so the header's background goes down first and shows around the
    // circle. The line colour it returns is not needed here.
    OnFillPropertyGridHeader(pDC, pGrid, pRect);
    CRect rect(pRect);
    rect.DeflateRect(2, 2);
    CUIXDrawManager dm(*pDC);
    dm.FillAndFrameEllipse(rect, IsBarColors(pGrid) ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorWindow,
                           g_uixGlobalData.colorHighlight);

    // An "i": a dot and, where the circle is tall enough, a stem.
    COLORREF clrLine = GetPropertyGridDisabledTextColor(pGrid);
    // -1 means the grid has no disabled text colour of its own, so the system's grey is taken.
    if (clrLine == (COLORREF)-1)
        clrLine = g_uixGlobalData.colorGrayText;
    // The offsets count from the deflated circle. With its top at 0 and a height of 12, t is 1,
    // the dot runs from 3 to 4 and the stem from 6 to 8. At a height of 10 or less the stem is
    // left out, as there is too little room below the dot.
    const int x = rect.CenterPoint().x;
    const int t = rect.top + 1;
    dm.DrawLine(x, t + 2, x, t + 3, clrLine);
    if (rect.Height() > 10)
        dm.DrawLine(x, t + 5, x, rect.bottom - 4, clrLine);
}

// ---- Calendars ----

void CUIXVisualManager::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors)
{
    // Only part of the structure is filled. Weekend, background and inactive text are never
    // touched here, and text and line only for a disabled window, so the others keep what the
    // caller put in, by default the -1 that stands for the control's own colour.
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const BOOL bHighContrast = uixvm::IsHighContrast();
    colors.clrCaption = g.colorButtonFace;
    // High contrast swaps face and text colour for the selected day, since the normal pair would
    // make it look like the caption. The selected text below has to follow the same swap.
    colors.clrSelected = bHighContrast ? g.colorButtonText : g.colorButtonFace;
    colors.clrTodayBorder = kCalendarTodayBorder;
    // No window at all counts as enabled.
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || pWnd->IsWindowEnabled()) {
        colors.clrCaptionText = g.colorButtonText;
        colors.clrSelectedText = bHighContrast ? g.colorButtonFace : g.colorButtonText;
    } else {
        colors.clrCaptionText = colors.clrSelectedText = colors.clrText = g.colorGrayText;
        colors.clrLine = g.color3DLight;
    }
}

// ---- Edits ----

BOOL CUIXVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state,
                                           COLORREF& /*clrText*/)
{
    ASSERT_VALID(pDC);
    // On glass the draw manager is used because plain GDI fills do not keep the alpha channel. The
    // pressed state shows only in the fill, as there is no 3D edge in this branch.
    if (pEdit != NULL && pEdit->onGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect,
                            state == kStatePressed ? g_uixGlobalData.colorButtonShadow
                                                   : g_uixGlobalData.colorButtonFace,
                            g_uixGlobalData.colorButtonText);
        // TRUE is returned on both paths, and the text colour argument is left as the caller set
        // it.
        return TRUE;
    }
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    // The button joins the edit's border: its frame reaches one pixel above and to the right.
    CRect rectFrame(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
    pDC->Draw3dRect(rectFrame, g_uixGlobalData.colorDarkShadow, g_uixGlobalData.colorDarkShadow);
    // Moving in by one pixel puts the 3D edge just inside the dark frame, so neither draws over
    // the other.
    rectFrame.DeflateRect(1, 1);
    pDC->DrawEdge(rectFrame, state == kStatePressed ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
    return TRUE;
}

void CUIXVisualManager::OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    // One pixel of button face stays visible around the edge, which sets the button off from the
    // edit's border.
    rect.DeflateRect(1, 1);
    // A missing button is drawn raised.
    const BOOL bPressed = pButton != NULL && pButton->IsPressed();
    pDC->DrawEdge(rect, bPressed ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
}

CBrush* CUIXVisualManager::GetEditCtrlBackgroundBrush(CUIXEdit* pEdit)
{
    // A read-only or disabled edit shows its dialog's background.
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL &&
        ((pEdit->GetStyle() & ES_READONLY) || !pEdit->IsWindowEnabled()))
        return GetDialogBackgroundBrush(pEdit->GetParent());
    // The brush stays with the global data, so the caller must not delete it. An edit without a
    // window also ends up here, because its style and state cannot be asked for.
    return &g_uixGlobalData.brushWindow;
}

// ---- Spin buttons ----

void CUIXVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                                          CUIXSpinButtonCtrl* /*pSpinCtrl*/)
{
    ASSERT_VALID(pDC);
    // TRUE means the buttons stand side by side; index 0 is the up button and index 1 the down
    // button in both layouts.
    const BOOL bHorizontal = bOrientation;
    CRect rect = rectSpin;
    rect.DeflateRect(1, 1);

    // Vertical: the upper button takes the larger half and one row between the buttons stays as it is.
    CRect rectButtons[2];
    if (bHorizontal) {
        // Down is on the left and up on the right, with no gap. A width of 9 gives the left button
        // 9 - 4 = 5 columns and the right one 4.
        rectButtons[1] = rect;
        rectButtons[1].right -= rect.Width() / 2;
        rectButtons[0] = CRect(rectButtons[1].right, rect.top, rect.right, rect.bottom);
    } else {
        rectButtons[0] = rect;
        // A height of 9 leaves the upper button 9 - 4 = 5 rows; the lower one starts a row further
        // down and gets 3.
        rectButtons[0].bottom -= rect.Height() / 2;
        rectButtons[1] = CRect(rect.left, rectButtons[0].bottom + 1, rect.right, rect.bottom);
    }

    // This fill must come before the buttons, and it is what shows in the row between them.
    uixvm::FillAndFrame(pDC, rect, g_uixGlobalData.brushBarFace, g_uixGlobalData.colorBarFace,
                        g_uixGlobalData.colorBarHighlight, drawingOnGlass);

    // Both tables follow the order of rectButtons, so reordering one means reordering all three.
    // The glyph table's first index is the layout, 0 for vertical and 1 for horizontal.
    static const int kPressedBits[2] = {CUIXSpinButtonCtrl::stateUpPressed, CUIXSpinButtonCtrl::stateDownPressed};
    static const int kGlyphs[2][2] = {{uixvm::glyphUpArrow, uixvm::glyphDownArrow},
                                      {uixvm::glyphRightArrow, uixvm::glyphLeftArrow}};
    // Disabled applies to the pair, so both arrows turn grey together, while pressed is tested for
    // each button by its own bit.
    const int nColorKind = (nState & CUIXSpinButtonCtrl::stateDisabled) ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK;
    for (int i = 0; i < 2; i++) {
        const BOOL bPressed = (nState & kPressedBits[i]) != 0;
        uixvm::DrawBarButtonFrame(pDC, rectButtons[i], bPressed, drawingOnGlass);
        CUIXMenuGlyphs::DrawCentered(pDC, kGlyphs[bHorizontal ? 1 : 0][i], rectButtons[i], nColorKind);
    }
}

// ---- Tab-window buttons ----

void CUIXVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                                              CUIXBaseTabWnd* /*pTabWnd*/)
{
    ASSERT_VALID(pDC);
    // Either source is enough for the pressed look: the button's own state or ODS_SELECTED from
    // owner drawing.
    if ((pButton != NULL && pButton->IsPressed()) || (uiState & ODS_SELECTED)) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
        rect.left += 2;
        rect.top += 2;
    } else {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarDarkShadow);
    }
    // The caller gets back the area for the content. A rectangle of 0-20 each way becomes 2-18
    // when raised; pressed, the extra 2 make it 4-18, which moves the centre from 10 to 11 so the
    // glyph appears to sink.
    rect.DeflateRect(2, 2);
}

// ---- Push buttons ----

BOOL CUIXWinXPThemeManager::DrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    // FALSE tells the caller that nothing was drawn and it has to paint the button itself.
    if (themeHandles[themeButton] == NULL)
        return FALSE;
    int nState = PBS_NORMAL;
    if (pButton != NULL && pButton->GetSafeHwnd() != NULL) {
        // The order sets the priority: disabled beats everything, then pressed, hot and default. A
        // button that is pushed but no longer hot does not look pressed, while a checked one does
        // wherever the mouse is.
        if (!pButton->IsWindowEnabled())
            nState = PBS_DISABLED;
        else if ((pButton->pushed && pButton->hot) || pButton->SendMessage(BM_GETCHECK) != 0)
            nState = PBS_PRESSED;
        else if (pButton->hot)
            nState = PBS_HOT;
        else if (pButton->isDefault)
            nState = PBS_DEFAULTED;
        // The parent's background goes first, since the theme's button part can leave its corners
        // transparent. Without a window this is skipped and the normal state is drawn.
        pButton->FillParentBackground(pDC, rect);
    }
    return DrawThemePart(themeButton, pDC, BP_PUSHBUTTON, nState, rect);
}
