// The Office 2003 look of header controls (the Windows theme's header parts where it is open), popup
// notification windows and the smart-docking markers' colours.
#include "UIXVisualManager2003.h"

#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXHeaderCtrl.h"
#include "UIXPopupWindow.h"
#include "UIXVisualManagerShared.h"

namespace {

// HEADER theme parts and states.
const int kHeaderPartItem = 1;
const int kHeaderPartSortArrow = 4;
const int kHeaderItemNormal = 1;
const int kHeaderItemHot = 2;
const int kHeaderItemPressed = 3;
const int kSortArrowUp = 1;
const int kSortArrowDown = 2;

// The markers of smart docking in every standard scheme.
const COLORREF kSmartDockingMarkerBase = RGB(228, 228, 228);
const COLORREF kSmartDockingMarkerBorder = RGB(181, 181, 181);
// Their highlight per standard scheme (blue, olive, silver).
const COLORREF kSmartDockingHighlight[3] = {RGB(61, 123, 241), RGB(190, 146, 109), RGB(134, 130, 169)};

// The gripper of a popup window's caption: 40 x 6 pixels around the caption's centre.
const int kPopupGripperHalfWidth = 20;

} // namespace

// Three looks are tried in order. An open header theme wins even if the control has
// visualManagerMode set. Without a theme, a control that has visualManagerMode clear gets the
// plain base look. Controls with the mode set, and a null pCtrl, get the 2003 colours.
void CUIXVisualManager2003::OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                   BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    if (themeHandles[themeHeader] != NULL) {
        // Pressed outranks hot, so a header that is both pressed and highlighted shows the pressed
        // theme state.
        const int nState = bIsPressed ? kHeaderItemPressed : bIsHighlighted ? kHeaderItemHot : kHeaderItemNormal;
        DrawThemePart(themeHeader, pDC, kHeaderPartItem, nState, rect);
        return;
    }
    if (pCtrl != NULL && !pCtrl->visualManagerMode) {
        CUIXVisualManager::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
        return;
    }
    // Without a theme the highlight alone opens the hot branch, and pressing only picks its brush.
    // A header that is pressed but not highlighted is therefore drawn like an idle one, with the
    // bar background and a shadow frame.
    if (bIsHighlighted) {
        OnFillHighlightedArea(pDC, rect, bIsPressed ? &m_brHighlightDn : &m_brHighlight, NULL);
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
    } else {
        pDC->FillRect(rect, &m_brBarBkgnd);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    }
}

void CUIXVisualManager2003::OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rectArrow, BOOL bIsUp)
{
    ASSERT_VALID(pDC);
    // The theme's sort arrow sits above the label from Windows 7 on; earlier ones keep the drawn arrow.
    if (themeHandles[themeHeader] != NULL && g_uixGlobalData.isWin7OrLater &&
        DrawThemePart(themeHeader, pDC, kHeaderPartSortArrow, bIsUp ? kSortArrowUp : kSortArrowDown, rectArrow))
        return;
    // Reached when no header theme is open, when Windows is older than 7, or when DrawThemePart
    // returns FALSE. The theme part is drawn inside the condition above, so a failed attempt still
    // ends with an arrow.
    CUIXVisualManager::OnDrawHeaderCtrlSortArrow(pCtrl, pDC, rectArrow, bIsUp);
}

// Both colours go back through the references, and the border colour is also the return value. In
// full colour they are fixed greys that ignore the current scheme, unlike the highlight from
// GetSmartDockingHighlightColor.
COLORREF CUIXVisualManager2003::GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground,
                                                            COLORREF& clrBaseGroupBorder)
{
    // Without full colour the markers take the bar face and the bar shadow, as the plain look's do.
    if (!uixvm::IsFullColor())
        return CUIXVisualManager::GetSmartDockingMarkerColors(clrBaseGroupBackground, clrBaseGroupBorder);
    clrBaseGroupBackground = kSmartDockingMarkerBase;
    clrBaseGroupBorder = kSmartDockingMarkerBorder;
    return clrBaseGroupBorder;
}

COLORREF CUIXVisualManager2003::GetSmartDockingHighlightColor()
{
    // The live scheme, whether or not the look uses the scheme's colours.
    if (uixvm::IsFullColor()) {
        // Schemes count from 1 and the table from 0: scheme 2 reads entry 1, RGB(190, 146, 109).
        // Any number outside 1 to 3 falls through to the XP look's colour, so the range test also
        // guards the array index.
        const int nScheme = GetStandardWinXPTheme();
        if (nScheme >= 1 && nScheme <= 3)
            return kSmartDockingHighlight[nScheme - 1];
    }
    return CUIXVisualManagerXP::GetSmartDockingHighlightColor();
}

void CUIXVisualManager2003::OnFillPopupWindowClient(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnFillPopupWindowClient(pDC, rect);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrFrameGradientStart, m_clrFrameGradientFinish, TRUE, 0, 0);
}

void CUIXVisualManager2003::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

// The null brush keeps RoundRect from painting over the window's contents, so only the one-pixel
// outline appears. The corner ellipse is one pixel larger than nCornerSize in both directions: a
// size of 6 gives a 7 x 7 ellipse.
void CUIXVisualManager2003::OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* /*pWnd*/,
                                                         int nCornerSize)
{
    ASSERT_VALID(pDC);
    CPen pen(PS_SOLID, 1, m_clrMenuItemBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));
    // Both old objects must be back in the DC before the local pen is destroyed on return, because
    // GDI does not delete a pen that is still selected.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// Fills the caption and returns the colour for its text. A null pWnd is treated like a window
// without a small caption and gets the toolbar gradient. Among small captions, regularCaption
// chooses the gradient with a gripper over the flat fill.
COLORREF CUIXVisualManager2003::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor())
        return CUIXVisualManagerXP::OnDrawPopupWindowCaption(pDC, rectCaption, pWnd);
    CUIXDrawManager dm(*pDC);
    if (pWnd != NULL && pWnd->smallCaption) {
        if (pWnd->regularCaption) {
            dm.FillGradient(rectCaption, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
            // With the centre at (100, 10) the gripper's rectangle runs from 80 to 120 across and
            // from 6 to 12 down. It reaches four pixels above the centre and two below.
            const CPoint pt = rectCaption.CenterPoint();
            OnDrawBarGripper(pDC, CRect(pt.x - kPopupGripperHalfWidth, pt.y - 4, pt.x + kPopupGripperHalfWidth, pt.y + 2),
                             FALSE, NULL);
        } else {
            pDC->FillSolidRect(rectCaption, m_clrFrameGradientFinish);
        }
    } else {
        dm.FillGradient(rectCaption, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    }
    return g_uixGlobalData.colorBarText;
}

// Has to agree with what OnDrawPopupWindowCaption returns: both give the bar text colour in full
// colour and both leave other modes to the XP look. A change to one needs the same change in the
// other.
COLORREF CUIXVisualManager2003::GetPopupWindowCaptionTextColor(CUIXPopupWindow* pWnd, BOOL bButton)
{
    if (!uixvm::IsFullColor())
        return CUIXVisualManagerXP::GetPopupWindowCaptionTextColor(pWnd, bButton);
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager2003::OnErasePopupWindowButton(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pButton);
        return;
    }
    // IsPressed is tested first and so wins over pushed and hot. A button with none of the three
    // shows its parent's background.
    if (pButton->IsPressed()) {
        // A value of (COLORREF)-1 means the gradient colour is not set, and the flat pressed
        // colour takes its place.
        pDC->FillSolidRect(rect, m_clrHighlightDnGradientLight != (COLORREF)-1 ? m_clrHighlightDnGradientLight
                                                                                : m_clrHighlightDn);
    } else if (!pButton->pushed && !pButton->hot) {
        g_uixGlobalData.PaintParentBackground(pButton, pDC, NULL);
    } else {
        // Left for a button that is pushed or hot without IsPressed. The same -1 convention
        // selects between the highlighted-item colour and the general highlight.
        pDC->FillSolidRect(rect, m_clrHighlightedItem != (COLORREF)-1 ? m_clrHighlightedItem : m_clrHighlight);
    }
}

// The border follows pushed and hot only, so IsPressed alone adds none. A null button is accepted
// and draws nothing.
void CUIXVisualManager2003::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    if (pButton != NULL && (pButton->pushed || pButton->hot))
        pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}
