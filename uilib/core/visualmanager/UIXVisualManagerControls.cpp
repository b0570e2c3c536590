// UIXVisualManagerControls.cpp - the base look of text on glass, tooltips, scroll bars, push buttons, labels,
// control frames, slider thumbs and marks, and the metrics of popup menus. What reads the controls' classes lives
// in uilib/controls/UIXVisualManagerControls.cpp.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXScopedBrush.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>
#include <vssym32.h>

namespace {

// Theme colour properties of the standard tooltip: its text and its edge.
const int kPropTextColor = 3803;      // TMT_TEXTCOLOR
const int kPropEdgeShadowColor = 3807; // TMT_EDGEDKSHADOWCOLOR
const int kGlyphShowAll = 8;

// Image strips of the property sheet's navigation look.
const UINT kNavImages = 17110;
const UINT kNavImages2 = 17111;
const UINT kNavImagesLarge = 17114;
const UINT kNavImages2Large = 17115;

} // namespace

BOOL CUIXVisualManager::OnDrawTextOnGlass(CDC* pDC, CString strText, CRect rect, DWORD dwFlags, int nGlowSize,
                                          COLORREF clrText)
{
    // Without composition the text falls back to DrawText in black; with it the theme draws in clrText.
    COLORREF clrOld = pDC->SetTextColor(RGB(0, 0, 0));
    // The result of the call goes back to the caller unchanged, after the text colour of the DC
    // has been restored.
    BOOL bResult = g_uixGlobalData.DrawTextOnGlass(GetThemeHandle(themeButton), pDC, 0, 0, strText, rect, dwFlags,
                                                   nGlowSize, clrText);
    pDC->SetTextColor(clrOld);
    return bResult;
}

BOOL CUIXVisualManager::OnFillPopupWindowBackground(CDC* /*pDC*/, CRect /*rect*/)
{
    return FALSE;
}

// Overwrites the whole record with its default values, so settings the caller made beforehand are
// lost. The tooltip type makes no difference.
BOOL CUIXVisualManager::GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT /*nType*/)
{
    params = UIX_TOOLTIP_PARAMS();
    return TRUE;
}

// Both colour pointers are optional outputs. They are written just when the theme can supply the
// colours, so a caller should set usable defaults before the call.
void CUIXVisualManager::OnFillToolTip(CDC* pDC, CUIXToolTipCtrl* /*pToolTip*/, CRect rect, COLORREF* pclrText,
                                      COLORREF* pclrLine)
{
    HTHEME hTheme = GetThemeHandle(themeToolTip);
    // Without the theme function or a tooltip theme, the system's info colour is used and the two
    // output colours stay untouched. The brush from GetSysColorBrush belongs to the system and
    // must not be deleted.
    if (pfnDrawThemeBackground == NULL || hTheme == NULL) {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
        return;
    }
    DrawThemePart(themeToolTip, pDC, TTP_STANDARD, 0, rect);
    if (pfnGetThemeColor != NULL) {
        if (pclrText != NULL)
            pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kPropTextColor, pclrText);
        if (pclrLine != NULL)
            pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kPropEdgeShadowColor, pclrLine);
    }
}

CSize CUIXVisualManager::GetToolTipCornerSize(CWnd* pToolTip)
{
    // The tests run in this order because the function pointer may be NULL and the theme query
    // needs a real window. GetSafeHwnd copes with a NULL pToolTip. A window with no theme handle
    // gets square corners, size 0 by 0.
    if (pfnGetWindowTheme != NULL && pToolTip->GetSafeHwnd() != NULL &&
        pfnGetWindowTheme(pToolTip->GetSafeHwnd()) != NULL)
        return CSize(3, 3);
    return CSize(0, 0);
}

// The three scroll bar hooks that follow are empty, so a look that answers TRUE here must supply
// its own versions, or they paint nothing.
BOOL CUIXVisualManager::IsOwnerDrawScrollBar() const
{
    return FALSE;
}

void CUIXVisualManager::OnScrollBarDrawThumb(CDC*, CUIXScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL) {}

void CUIXVisualManager::OnScrollBarDrawButton(CDC*, CUIXScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL, BOOL) {}

void CUIXVisualManager::OnScrollBarFillBackground(CDC*, CUIXScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL, BOOL) {}

// Paints nothing and leaves clrText alone, and the FALSE result reports that.
BOOL CUIXVisualManager::OnDrawPushButton(CDC* /*pDC*/, CRect /*rect*/, CUIXButton* /*pButton*/,
                                         COLORREF& /*clrText*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawPushButtonBorder(CUIXButton* /*pButton*/)
{
    return TRUE;
}

COLORREF CUIXVisualManager::GetLinkTextColor(CWnd* pWnd, BOOL bHover)
{
    // Disabled is tested before hover, so a disabled link stays gray under the mouse. A NULL pWnd
    // or one without a window skips the test and counts as enabled.
    if (pWnd->GetSafeHwnd() != NULL && !pWnd->IsWindowEnabled())
        return g_uixGlobalData.colorGrayText;
    return bHover ? g_uixGlobalData.colorLinkHovered : g_uixGlobalData.colorLink;
}

COLORREF CUIXVisualManager::GetBackstageLabelTextColor()
{
    // Outside high contrast the label is fixed black and does not follow the bar colours.
    return IsHighContrastMode() ? g_uixGlobalData.colorBarText : RGB(0, 0, 0);
}

COLORREF CUIXVisualManager::GetBackstageCaptionTextColor()
{
    // Passes no button and both flags off, which gives the window text colour in this class. An
    // override of GetMenuItemTextColor must therefore accept a NULL button.
    return GetMenuItemTextColor(NULL, FALSE, FALSE);
}

// Goes with the empty OnDrawControlFrame: a look that returns TRUE here has to draw the frame
// there itself.
BOOL CUIXVisualManager::IsOwnerDrawControlFrame(CWnd* /*pWnd*/)
{
    return FALSE;
}

void CUIXVisualManager::OnDrawControlFrame(CDC*, CWnd*, CRect, BOOL) {}

// Draws the thumb from the track bar theme when the themed look applies, otherwise as a plain
// framed box. The box ignores the two side flags, which matter just for choosing the theme part.
void CUIXVisualManager::OnDrawSliderThumb(CDC* pDC, CWnd* /*pSlider*/, CRect rect, BOOL bIsHighlighted,
                                          BOOL bIsPressed, BOOL bIsDisabled, BOOL bVert, BOOL bLeftTop,
                                          BOOL bRightBottom, BOOL /*bDrawOnGlass*/)
{
    ASSERT_VALID(pDC);
    if (uixvm::IsThemedSliderLook(*this)) {
        int nPart;
        // Both sides set selects the plain thumb, one side a thumb pointing that way: a horizontal
        // slider with bLeftTop alone uses TKP_THUMBTOP. With neither flag set the last branch
        // applies, as if bRightBottom were set.
        if (bLeftTop && bRightBottom)
            nPart = bVert ? TKP_THUMBVERT : TKP_THUMB;
        else if (bLeftTop)
            nPart = bVert ? TKP_THUMBLEFT : TKP_THUMBTOP;
        else
            nPart = bVert ? TKP_THUMBRIGHT : TKP_THUMBBOTTOM;
        // The order sets the priority: disabled beats pressed, and pressed beats highlighted.
        int nState = bIsDisabled ? TUS_DISABLED : bIsPressed ? TUS_PRESSED : bIsHighlighted ? TUS_HOT : TUS_NORMAL;
        DrawThemePart(themeTrackBar, pDC, nPart, nState, rect);
        return;
    }

    COLORREF clrFrame = bIsDisabled ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorBarDarkShadow;
    COLORREF clrFill = !bIsDisabled && (bIsHighlighted || bIsPressed) ? g_uixGlobalData.colorBarHighlight
                                                                       : g_uixGlobalData.colorBarFace;
    // The box is rebuilt as twice as long across the track as along it, around the old centre. For
    // a vertical slider, a rectangle 30 wide and 10 high at the origin deflates to h = 8 with its
    // centre at x = 15, so the thumb runs from x = 7 to 23. The other branch does the same with
    // the axes swapped.
    if (bVert) {
        rect.DeflateRect(2, 1);
        int h = rect.Height();
        int xCenter = rect.CenterPoint().x;
        rect.left = xCenter - h;
        rect.right = rect.left + 2 * h;
    } else {
        rect.DeflateRect(1, 2);
        int w = rect.Width();
        int yCenter = rect.CenterPoint().y;
        rect.top = yCenter - w;
        rect.bottom = rect.top + 2 * w;
    }
    CUIXDrawManager dm(*pDC);
    dm.FillAndFrameRect(rect, clrFill, clrFrame);
}

void CUIXVisualManager::OnDrawSliderTics(CDC* pDC, CWnd* pSlider, CRect rect, BOOL /*bVert*/, BOOL /*bLeftTop*/,
                                         BOOL bDrawOnGlass)
{
    // A NULL slider or one without a window counts as enabled, since IsWindowEnabled needs a real
    // window.
    BOOL bDisabled = pSlider->GetSafeHwnd() != NULL && !pSlider->IsWindowEnabled();
    COLORREF color;
    if (bDrawOnGlass)
        color = bDisabled ? g_uixGlobalData.colorButtonShadow : g_uixGlobalData.colorDarkShadow;
    else
        color = bDisabled ? g_uixGlobalData.colorGrayText : sliderTickColor;
    CUIXDrawManager dm(*pDC);
    dm.FillAndFrameRect(rect, (COLORREF)-1, color);
}

// On glass the mark is a filled rectangle; elsewhere it is a right-angled triangle whose shape
// depends on the side and on which end of the selection it marks. The orientation is not used.
void CUIXVisualManager::OnDrawSliderSelectionMark(CDC* pDC, CWnd* /*pSlider*/, CRect rect, BOOL bStart,
                                                  BOOL /*bVert*/, BOOL bLeftTop, BOOL bDrawOnGlass)
{
    if (bDrawOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, sliderMarkColor, (COLORREF)-1);
        return;
    }
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    POINT points[3];
    // Start marks have their upright edge at R and end marks at L, so on a horizontal track the
    // upright edges face each other across the selection. With bLeftTop the flat edge is at the
    // top, otherwise at the bottom, and those two shapes reach one pixel beyond the rectangle
    // above and to one side.
    if (bLeftTop && bStart) {
        points[0] = {L, T}, points[1] = {R, B}, points[2] = {R, T};
    } else if (bLeftTop) {
        points[0] = {L, T}, points[1] = {L, B}, points[2] = {R, T};
    } else if (bStart) {
        points[0] = {R, T - 1}, points[1] = {R, B}, points[2] = {L - 1, B};
    } else {
        points[0] = {L, T - 1}, points[1] = {R + 1, B}, points[2] = {L, B};
    }
    // The null pen keeps Polygon from adding an outline in the DC's current pen. The inner block
    // ends the brush's lifetime before the old pen is selected back.
    CPen* pOldPen = (CPen*)pDC->SelectStockObject(NULL_PEN);
    {
        CUIXScopedBrush brush(*pDC, sliderMarkColor);
        pDC->Polygon(points, 3);
    }
    pDC->SelectObject(pOldPen);
}

// Pass the same bLarge here and to GetPropertySheetNavImages2ID to get two strips of one size:
// 17114 and 17115 for large, 17110 and 17111 for small.
UINT CUIXVisualManager::GetPropertySheetNavImagesID(BOOL bLarge)
{
    return bLarge ? kNavImagesLarge : kNavImages;
}

UINT CUIXVisualManager::GetPropertySheetNavImages2ID(BOOL bLarge)
{
    return bLarge ? kNavImages2Large : kNavImages2;
}

int CUIXVisualManager::GetMenuImageMargin() const
{
    return 2;
}

COLORREF CUIXVisualManager::GetShadowWndColor() const
{
    return shadowColor;
}

COLORREF CUIXVisualManager::GetFrameShadowColor(BOOL bActive) const
{
    // Entry 0 holds the active colour and entry 1 the inactive one. Testing the flag instead of
    // indexing with it keeps a BOOL such as 2 inside the array.
    return frameShadowColors[bActive ? 0 : 1];
}

CRect CUIXVisualManager::GetMenuItemHighlightInsets() const
{
    // These are four separate distances, left 2, top 1, right 0 and bottom 2, and not a rectangle,
    // so Width() and Height() have no meaning for them.
    return CRect(2, 1, 0, 2);
}

int CUIXVisualManager::GetSubMenuHorzOffset() const
{
    return 1;
}

BOOL CUIXVisualManager::IsMenuShadowOptionOffered() const
{
    return TRUE;
}

int CUIXVisualManager::GetCustomizeButtonMargin() const
{
    return 2;
}

BOOL CUIXVisualManager::IsOffsetPressedButton() const
{
    return TRUE;
}

BOOL CUIXVisualManager::IsSubMenuAlignedToItem() const
{
    return subMenuAlignment;
}

int CUIXVisualManager::GetPopupMenuBorderSize() const
{
    return popupMenuBorderSize;
}

int CUIXVisualManager::GetShowAllMenuItemsHeight(CDC* /*pDC*/, BOOL /*bLarge*/)
{
    // Leaves three pixels above and three below the glyph that OnDrawShowAllMenuItems centres in
    // the row: a glyph 9 high makes a row of 15.
    return CUIXMenuGlyphs::GetGlyphSize().cy + 6;
}

void CUIXVisualManager::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int /*state*/)
{
    // Draws the glyph alone; the background must already be there, and the item's state does not
    // change the look.
    CUIXMenuGlyphs::DrawCentered(pDC, kGlyphShowAll, rect, UIX_GLYPH_BLACK);
}

BOOL CUIXVisualManager::IsEmbossDisabledButtonText() const
{
    return TRUE;
}

int CUIXVisualManager::GetRibbonExtraSpace() const
{
    return 1;
}
