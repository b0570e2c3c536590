// UIXVisualManagerSmallControls.cpp - the base look of small controls that reads no control: the date-time drop
// button, control borders (client and non-client), pins, auto-hide buttons, the calculator, edit text colours,
// the application bar, and the themed drawing hooks that the base leaves to the themes. What reads the controls
// lives in uilib/controls/UIXVisualManagerControls.cpp.
#include "UIXVisualManager.h"

#include "UIXMenuGlyphs.h"
#include "UIXScopedFont.h"
#include "UIXVisualManagerShared.h"

namespace {

// Calculator key colours: keys of user commands, operations and digits.
const COLORREF kCalculatorUserKeyColor = RGB(255, 0, 255);
const COLORREF kCalculatorOperationKeyColor = RGB(255, 0, 0);
const COLORREF kCalculatorDigitKeyColor = RGB(0, 0, 255);
// The command kinds drawn in the digit colour.
const int kCalculatorDigitKind = 0;
// Drawn in the same colour as the digits, so kinds 0 and 11 come out blue and other non-user kinds
// red.
const int kCalculatorDecimalKind = 11;

// Button states of the library's buttons.
const int kStatePressed = 1;
// These two numbers must agree with uixvm::statePressed and uixvm::stateHighlighted, because
// OnDrawCalculatorButton compares its state argument with them.
const int kStateHighlighted = 2;

// The border of an edit-like control: an outer frame (flat for popup windows, else sunken) and an inner frame
// in the window colour; through the draw manager (one outer colour) when asked to keep alpha.
void DrawControlBorderIn(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawManager, COLORREF clrFlat,
                         COLORREF clrSunkenDark, COLORREF clrSunkenLight)
{
    // This path returns before the window style is read, so popup and child windows get the same
    // frame here and the two sunken colours go unused.
    if (bDrawManager) {
        CUIXDrawManager dm(*pDC);
        // The -1 in place of a fill colour asks for the outline alone, as in uixvm::DrawFrame, so
        // the control's contents inside the border are kept.
        dm.FillAndFrameRect(rect, (COLORREF)-1, clrFlat);
        rect.DeflateRect(1, 1);
        dm.FillAndFrameRect(rect, (COLORREF)-1, g_uixGlobalData.colorWindow);
        return;
    }
    // The pointer and handle tests come first because GetStyle needs a live window. With no window
    // to ask, the border falls back to the sunken look.
    if (pWndCtrl != NULL && pWndCtrl->GetSafeHwnd() != NULL && (pWndCtrl->GetStyle() & WS_POPUP))
        pDC->Draw3dRect(rect, clrFlat, clrFlat);
    else
        pDC->Draw3dRect(rect, clrSunkenDark, clrSunkenLight);
    // The rectangle is a by-value copy, so shrinking it leaves the caller's untouched. The two
    // nested frames make a border two pixels thick in all.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorWindow, g_uixGlobalData.colorWindow);
}

// The window's whole area in its own window DC, origin at the window's top-left corner.
template <typename DrawBorder>
void DrawInNonClientArea(CWnd* pWndCtrl, DrawBorder drawBorder)
{
    // The callback runs before this function returns and must not keep the DC pointer, since the
    // window DC is released when dc goes out of scope.
    ASSERT_VALID(pWndCtrl);
    CWindowDC dc(pWndCtrl);
    CRect rectWindow;
    pWndCtrl->GetWindowRect(rectWindow);
    // GetWindowRect gives screen coordinates while the window DC starts at 0,0, so only the size
    // is passed on: a window at (100,50)-(300,80) is drawn as (0,0)-(200,30).
    drawBorder(&dc, CRect(0, 0, rectWindow.Width(), rectWindow.Height()));
}

} // namespace

// ---- Date-time, calendar, control borders, pins ----

void CUIXVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                 BOOL /*bHighlighted*/, CUIXDateTimeCtrl* /*pCtrl*/)
{
    ASSERT_VALID(pDC);
    uixvm::FillAndFrame(pDC, rect, g_uixGlobalData.brushBarFace, g_uixGlobalData.colorBarFace,
                        g_uixGlobalData.colorBarHighlight, drawingOnGlass);
    // Goes over the same one-pixel edge that FillAndFrame has just drawn, so the fill has to come
    // first. The frame colour given there is replaced by the raised or sunken pair, or by a single
    // colour on glass.
    uixvm::DrawBarButtonFrame(pDC, rect, bPressed, drawingOnGlass);
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphDownArrow, rect, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

// Supplies the bar colours to DrawControlBorderIn: shadow for the flat or glass frame, dark shadow
// and light for the sunken one.
void CUIXVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass)
{
    ASSERT_VALID(pDC);
    DrawControlBorderIn(pDC, rect, pWndCtrl, bDrawOnGlass, g_uixGlobalData.colorBarShadow,
                        g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarLight);
}

// Draws through OnDrawControlBorder, so the client and non-client variants share one set of
// colours; only the DC and the origin differ.
void CUIXVisualManager::OnDrawControlBorderNC(CWnd* pWndCtrl)
{
    DrawInNonClientArea(pWndCtrl, [this, pWndCtrl](CDC* pDC, const CRect& rect) {
        OnDrawControlBorder(pDC, rect, pWndCtrl, drawingOnGlass);
    });
}

// The flat colour and the dark sunken colour are both the button shadow, so a popup's outer frame
// differs from a sunken one only along the right and bottom edges.
void CUIXVisualManager::OnDrawControlBorderSysColors(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass)
{
    ASSERT_VALID(pDC);
    DrawControlBorderIn(pDC, rect, pWndCtrl, bDrawOnGlass, g_uixGlobalData.colorButtonShadow,
                        g_uixGlobalData.colorButtonShadow, g_uixGlobalData.color3DLight);
}

void CUIXVisualManager::OnDrawControlBorderSysColorsNC(CWnd* pWndCtrl)
{
    DrawInNonClientArea(pWndCtrl, [this, pWndCtrl](CDC* pDC, const CRect& rect) {
        OnDrawControlBorderSysColors(pDC, rect, pWndCtrl, drawingOnGlass);
    });
}

CSize CUIXVisualManager::GetPinSize(BOOL /*bIsPinned*/)
{
    CSize size = CUIXMenuGlyphs::GetGlyphSize();
    if (uixvm::IsDpiScaled()) {
        // The cast drops the fraction: a side of 9 pixels at a scale of 1.25 gives 11.25 and
        // becomes 11.
        size.cx = (int)(size.cx * g_uixGlobalData.dpiScale);
        size.cy = (int)(size.cy * g_uixGlobalData.dpiScale);
    }
    return size;
}

void CUIXVisualManager::OnDrawPin(CDC* pDC, const RECT* pRect, BOOL bIsPinned, BOOL bIsDark,
                                  BOOL /*bIsHighlighted*/, BOOL /*bIsPressed*/, BOOL bIsDisabled)
{
    ASSERT_VALID(pDC);
    // GetPinSize is asked only when scaling changes the glyph's natural size; otherwise an empty
    // size is passed on to DrawCentered.
    const CSize size = uixvm::IsDpiScaled() ? GetPinSize(bIsPinned) : CSize(0, 0);
    int nColorKind;
    // The disabled state wins over bIsDark. The grey then follows the theme, dark grey on a dark
    // one and light grey on a light one.
    if (bIsDisabled)
        nColorKind = IsDarkTheme() ? UIX_GLYPH_DARKGRAY : UIX_GLYPH_LIGHTGRAY;
    else
        nColorKind = bIsDark ? UIX_GLYPH_BLACK : UIX_GLYPH_WHITE;
    CUIXMenuGlyphs::DrawCentered(pDC, bIsPinned ? uixvm::glyphPinned : uixvm::glyphPin, CRect(pRect), nColorKind, size);
}

// ---- Auto-hide buttons ----

BOOL CUIXVisualManager::IsAutoHideButtonThemed()
{
    return FALSE;
}

void CUIXVisualManager::OnFillAutoHideButton(CDC* pDC, CRect rect, CUIXAutoHideButton* /*pButton*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

// rectBorderSize is not a position but four thicknesses, one for each side, and a side of zero or
// less is skipped. Each bar runs the full width or height, so bars overlap at the corners, which
// does not show because they share one colour.
void CUIXVisualManager::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                                   CUIXAutoHideButton* pButton)
{
    ASSERT_VALID(pDC);
    const COLORREF clr = GetAutoHideButtonBorderColor(pButton);
    // FillSolidRect changes the DC's background colour, so it is saved here and put back after the
    // last bar.
    const COLORREF clrBkOld = pDC->GetBkColor();
    const COLORREF clrTextOld = pDC->GetTextColor();
    const int w = rectBounds.Width(), h = rectBounds.Height();
    if (rectBorderSize.left > 0)
        pDC->FillSolidRect(rectBounds.left, rectBounds.top, rectBorderSize.left, h, clr);
    if (rectBorderSize.top > 0)
        pDC->FillSolidRect(rectBounds.left, rectBounds.top, w, rectBorderSize.top, clr);
    // Right and bottom bars are measured back from the far edge: with a right bound of 100 and a
    // thickness of 2, the bar covers x = 98 and 99.
    if (rectBorderSize.right > 0)
        pDC->FillSolidRect(rectBounds.right - rectBorderSize.right, rectBounds.top, rectBorderSize.right, h, clr);
    if (rectBorderSize.bottom > 0)
        pDC->FillSolidRect(rectBounds.left, rectBounds.bottom - rectBorderSize.bottom, w, rectBorderSize.bottom,
                           clr);
    pDC->SetBkColor(clrBkOld);
    pDC->SetTextColor(clrTextOld);
}

COLORREF CUIXVisualManager::GetAutoHideButtonTextColor(CUIXAutoHideButton* /*pButton*/)
{
    return g_uixGlobalData.colorBarText;
}

// OnDrawAutoHideButtonBorder asks for this once and uses it for all four sides.
COLORREF CUIXVisualManager::GetAutoHideButtonBorderColor(CUIXAutoHideButton* /*pButton*/)
{
    return g_uixGlobalData.colorBarShadow;
}

int CUIXVisualManager::GetAutoHideButtonTextMargin()
{
    return 0;
}

void CUIXVisualManager::OnDrawRibbonDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled, BOOL /*bIsPressed*/,
                                                  BOOL /*bIsHighlighted*/)
{
    ASSERT_VALID(pDC);
    // Glyph 0 is uixvm::glyphDownArrow. Only the disabled flag changes its colour.
    CUIXMenuGlyphs::DrawCentered(pDC, 0, rect, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

// ---- Calculator ----

BOOL CUIXVisualManager::OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* /*pButton*/, int state,
                                               int /*cmd*/, CUIXCalculator* /*pCalculator*/)
{
    ASSERT_VALID(pDC);
    // In the normal state nothing is filled, so whatever the caller painted beneath stays visible
    // inside the frame.
    if (state == kStatePressed || state == kStateHighlighted)
        pDC->FillRect(rect, &g_uixGlobalData.brushLight);
    uixvm::DrawBarButtonFrame(pDC, rect, state == kStatePressed, FALSE);
    return TRUE;
}

BOOL CUIXVisualManager::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& /*strText*/, BOOL /*bMem*/,
                                                CUIXCalculator* /*pCalculator*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    // Passing TRUE for pressed gives the sunken frame, dark at the top left, and FALSE keeps the
    // drawing in GDI.
    uixvm::DrawBarButtonFrame(pDC, rect, TRUE, FALSE);
    return TRUE;
}

// The tests run in order of priority: high contrast overrides every key colour, then a user
// command is coloured without its cmd being read, and only then does the kind decide. Without high
// contrast, a non-user cmd of 11 gives blue and one of 5 gives red.
COLORREF CUIXVisualManager::GetCalculatorButtonTextColor(BOOL bUserCommand, int cmd)
{
    if (uixvm::IsHighContrast())
        return g_uixGlobalData.colorBarText;
    if (bUserCommand)
        return kCalculatorUserKeyColor;
    return cmd == kCalculatorDigitKind || cmd == kCalculatorDecimalKind ? kCalculatorDigitKeyColor
                                                                         : kCalculatorOperationKeyColor;
}

COLORREF CUIXVisualManager::GetCalculatorDisplayTextColor()
{
    // A marker rather than a colour: the caller has to test for -1 before it sets a text colour.
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetEditCtrlTextColor(CUIXEdit* /*pEdit*/)
{
    return g_uixGlobalData.colorWindowText;
}

// ---- Application bar ----

void CUIXVisualManager::OnDrawAppBarBorder(CDC* pDC, CUIXAppBarWnd* /*pAppBarWnd*/, CRect rectBorder,
                                           CRect rectBorderSize)
{
    ASSERT_VALID(pDC);
    // PatBlt with PATCOPY paints with the brush selected in the DC, so each set of strips needs
    // its brush selected first.
    CBrush* pOldBrush = pDC->SelectObject(&g_uixGlobalData.brushButtonFace);
    const int l = rectBorder.left, t = rectBorder.top, r = rectBorder.right, b = rectBorder.bottom;
    pDC->PatBlt(l, t, rectBorderSize.left, b - t, PATCOPY);
    pDC->PatBlt(l, t, r - l, rectBorderSize.top, PATCOPY);
    pDC->PatBlt(r - rectBorderSize.right, t, rectBorderSize.right, b - t, PATCOPY);
    pDC->PatBlt(l, b - rectBorderSize.bottom, r - l, rectBorderSize.bottom, PATCOPY);

    // The inner strips in the light colour, two pixels further in.
    rectBorder.DeflateRect(2, 2);
    rectBorderSize.DeflateRect(2, 2);
    // The brush returned here is ignored on purpose: pOldBrush already holds the caller's, and
    // that is the one to restore at the end.
    pDC->SelectObject(&g_uixGlobalData.brushLight);
    const int l2 = rectBorder.left, t2 = rectBorder.top, r2 = rectBorder.right, b2 = rectBorder.bottom;
    // Each inner strip starts one pixel late and ends one pixel early, which leaves the four
    // outermost corner pixels in the face colour. With t2 = 0 and b2 = 20 the side strips cover
    // rows 1 to 18.
    pDC->PatBlt(l2, t2 + 1, rectBorderSize.left, b2 - t2 - 2, PATCOPY);
    pDC->PatBlt(l2 + 1, t2, r2 - l2 - 2, rectBorderSize.top, PATCOPY);
    pDC->PatBlt(r2 - rectBorderSize.right, t2 + 1, rectBorderSize.right, b2 - t2 - 2, PATCOPY);
    pDC->PatBlt(l2 + 1, b2 - rectBorderSize.bottom, r2 - l2 - 2, rectBorderSize.bottom, PATCOPY);
    pDC->SelectObject(pOldBrush);
}

void CUIXVisualManager::OnDrawAppBarCaption(CDC* pDC, CUIXAppBarWnd* /*pAppBarWnd*/, CRect rectCaption,
                                            CString strCaption)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectCaption, &g_uixGlobalData.brushBarFace);
    CUIXScopedFont font(*pDC, &g_uixGlobalData.fontBold);
    // Keeps the text from painting background boxes over the fill.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(g_uixGlobalData.colorBarText);
    // Done after the fill, so the background still reaches both ends while the text keeps two
    // pixels clear of them.
    rectCaption.DeflateRect(2, 0);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    pDC->DrawText(strCaption, rectCaption, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

// ---- Themed drawing hooks: the base draws nothing and the caller draws its classic look ----

BOOL CUIXVisualManager::OnDrawPushButtonThemed(CDC* /*pDC*/, CRect /*rect*/, CUIXButton* /*pButton*/,
                                               UINT /*uiState*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawComboDropButtonThemed(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bDisabled*/,
                                                    BOOL /*bIsDropped*/, BOOL /*bIsHighlighted*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawComboBorderThemed(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bDisabled*/,
                                                BOOL /*bIsDropped*/, BOOL /*bIsHighlighted*/)
{
    return FALSE;
}
