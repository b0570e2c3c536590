// The 2010 look of bars where it leaves the 2007 one: menu separators tiled from the backstage's separator image
// over the Separator2 colour, shortened two-line separators between buttons, coloured caption (message) bars with
// rounded buttons, the Outlook pane's page buttons and frame, and menu group labels.
#include "UIXVisualManager2010.h"
#include "UIXCaptionBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXThemeParts.h"
#include "UIXToolbarButton.h"

namespace {

// A caption bar that paints in its own background colour (the 2010 message-bar colouring).
BOOL HasOwnBackground(CUIXCaptionBar* pBar)
{
    // NULL counts as having no colour of its own, so callers may pass in the result of a failed
    // downcast. Once this returns TRUE, pBar can be dereferenced.
    return pBar != NULL && pBar->GetBackgroundColor() != (COLORREF)-1;
}

// Only the immediate parent is tested. A bar inside a non-dialog child window gives FALSE even if
// that window sits on a dialog, while a parent of a class derived from CDialog gives TRUE.
BOOL IsOnDialog(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->GetParent() != NULL && pWnd->GetParent()->IsKindOf(RUNTIME_CLASS(CDialog));
}

} // namespace

// ---- Separators ----

void CUIXVisualManager2010::DrawBarSeparator(CDC* pDC, CRect rect, BOOL bHorz)
{
    if (!CanDrawImage() || !bHorz) {
        CUIXVisualManager2007::DrawSeparator(pDC, rect, bHorz);
        return;
    }
    const COLORREF clrFill = uixtheme::PenColor(m_penSeparator2);
    // Plain GDI fills do not set the alpha channel that glass composition reads, so on glass the
    // fill goes through CUIXDrawManager.
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, clrFill, (COLORREF)-1);
    } else {
        CBrush br(clrFill);
        pDC->FillRect(rect, &br);
    }
    // A one-pixel band just above the middle, the tiles centred on it.
    const int yMiddle = rect.top + rect.Height() / 2;
    // With rect.top 10 and a height of 6, yMiddle is 13 and the tiles go into the row from 12 to
    // 13. They come after the fill, which would otherwise cover them.
    TileBackstageSeparator(pDC, CRect(rect.left, yMiddle - 1, rect.right, yMiddle));
}

// Tries status bar, ribbon bar and menu lines in turn, and the first that applies ends the call;
// the plain button separator is what remains. DrawRibbonBarSeparator both tests and draws, so TRUE
// from it means the separator is done.
void CUIXVisualManager2010::OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz)
{
    if (!CanDrawImage() || pBar == NULL || (IsOnDialog(pBar) && !pBar->IsVisualManagerMode())) {
        CUIXVisualManager2007::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
        return;
    }
    if (CUIXRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, pBar)) {
        DrawStatusPaneSeparator(pDC, pStatusBar, rect);
        return;
    }
    if (DrawRibbonBarSeparator(pDC, pBar, rect, bIsHoriz))
        return;
    // A separator passed as not horizontal becomes a horizontal line here: MenuLineRect works out
    // its rectangle, and the drawing is asked for with TRUE. DrawBarSeparator needs that TRUE,
    // since it hands vertical separators to the 2007 look.
    if (!bIsHoriz && uixtheme::HasMenuLines(pBar)) {
        const CRect rectLine = uixtheme::MenuLineRect(pBar, rect, GetMenuImageMargin());
        if (IsOnDialog(pBar))
            DrawSeparatorEx(pDC, rectLine, m_penBottomLineLight, m_penSeparator2, TRUE);
        else
            DrawBarSeparator(pDC, rectLine, TRUE);
        return;
    }
    DrawButtonSeparator(pDC, rect, bIsHoriz);
}

// ---- Backgrounds, buttons and menu labels ----

void CUIXVisualManager2010::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient,
                                                CRect rectClip, BOOL bNCArea)
{
    CUIXCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CUIXCaptionBar, pBar);
    if (!CanDrawImage() || !HasOwnBackground(pCaptionBar)) {
        CUIXVisualManager2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    const COLORREF clr = pCaptionBar->GetBackgroundColor();
    CUIXDrawManager dm(*pDC);
    dm.FillGradient(rectClient, clr, CUIXDrawManager::ScaleColor(clr, 150), TRUE);
    // The frame follows the gradient, which covers the whole rectangle. OnFillCaptionBarButton
    // scales by the same 80, so button outlines match the bar's frame.
    const COLORREF clrFrame = CUIXDrawManager::ScaleColor(clr, 80);
    pDC->Draw3dRect(rectClient, clrFrame, clrFrame);
}

void CUIXVisualManager2010::OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state)
{
    if (!CanDrawImage() || pButton == NULL || pButton->ParentWnd == NULL ||
        !pButton->ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarToolBar)) || !m_ctrlOutlookWndPageBtn.IsValid()) {
        CUIXVisualManager2007::OnFillButtonInterior(pDC, pButton, rect, state);
        return;
    }
    const BOOL bChecked = (pButton->Style & TBBS_CHECKED) != 0;
    // Only a hot or checked page button has a face; a merely pressed one stays on the bar's background.
    if (state != 2 && !bChecked)
        return;
    // The checked face wins over the pressed one: checked and pressed gives image 3, hot and
    // pressed gives 4, hot alone gives 1.
    const UINT nImage = bChecked ? 3 : (pButton->Style & TBBS_PRESSED) != 0 ? 4 : 1;
    rect.DeflateRect(0, 2);
    m_ctrlOutlookWndPageBtn.Draw(pDC, rect, nImage);
}

COLORREF CUIXVisualManager2010::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::OnDrawMenuLabel(pDC, rect);
    // Brush and text colour fall back separately: a group brush without a handle gives way to the
    // bar background, a group colour of (COLORREF)-1 to the menu text colour.
    pDC->FillRect(rect, m_brGroupBackground.GetSafeHandle() != NULL ? &m_brGroupBackground : &m_brBarBkgnd);
    return m_clrMenuGroupText != (COLORREF)-1 ? m_clrMenuGroupText : m_clrMenuText;
}

// ---- Caption (message) bar ----

COLORREF CUIXVisualManager2010::GetCaptionBarTextColor(CUIXCaptionBar* pBar)
{
    if (CanDrawImage() && HasOwnBackground(pBar))
        return g_uixGlobalData.colorBarText;
    return CUIXVisualManager2007::GetCaptionBarTextColor(pBar);
}

void CUIXVisualManager2010::OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect)
{
    // Styled, the background was laid with the bar's own (OnFillBarBackground).
    if (!CanDrawImage())
        CUIXVisualManager2007::OnFillCaptionBarBackground(pDC, pBar, rect);
}

COLORREF CUIXVisualManager2010::OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                       BOOL bIsHighlighted, BOOL bIsDisabled)
{
    if (!CanDrawImage() || pBar == NULL || !pBar->IsMessageBarMode() || !HasOwnBackground(pBar))
        return CUIXVisualManager2007::OnFillCaptionBarButton(pDC, pBar, rect, bIsPressed, bIsHighlighted,
                                                             bIsDisabled);
    const COLORREF clr = pBar->GetBackgroundColor();
    const COLORREF clrFrame = CUIXDrawManager::ScaleColor(clr, 80);
    // The bar's close button shows a face only while hot; idle, its glyph takes the frame colour.
    const BOOL bSystemButton = !rect.IsRectEmpty() && rect == pBar->GetCloseButtonRect();
    // Leaves before the outline below as well, so the idle close button is not painted at all. The
    // empty-rectangle test above keeps an empty button rectangle from matching an empty
    // close-button one.
    if (bSystemButton && !bIsHighlighted)
        return clrFrame;
    if (bIsPressed || bIsHighlighted) {
        CRgn rgn;
        rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 3, 3);
        // The gradient fills a plain rectangle, so the region cuts its corners. It is lifted again
        // before the outline, which would otherwise be cut too.
        pDC->SelectClipRgn(&rgn);
        // Pressed and highlighted together give the 95 to 100 gradient, either one alone the 105
        // to 170 one, and neither leaves just the outline.
        const BOOL bBoth = bIsPressed && bIsHighlighted;
        CUIXDrawManager dm(*pDC);
        dm.FillGradient(rect, CUIXDrawManager::ScaleColor(clr, bBoth ? 95 : 105),
                        CUIXDrawManager::ScaleColor(clr, bBoth ? 100 : 170), TRUE);
        pDC->SelectClipRgn(NULL);
    }
    CPen pen(PS_SOLID, 1, clrFrame);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(5, 5));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    if (bSystemButton)
        return 0;
    return bIsDisabled ? pBar->GetTextColor() : (COLORREF)-1;
}

void CUIXVisualManager2010::OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                        BOOL bIsHighlighted)
{
    // Keep this test the same as the one in OnFillCaptionBarButton; if they drift apart, a button
    // can end up with two frames or none.
    if (CanDrawImage() && pBar != NULL && pBar->IsMessageBarMode() && HasOwnBackground(pBar))
        return;   // the rounded frame came with the fill
    CUIXVisualManagerXP::OnDrawCaptionBarButtonFrame(pDC, pBar, rect, bIsPressed, bIsHighlighted);
}

// ---- Outlook pane ----

void CUIXVisualManager2010::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsScrollDown,
                                                      COLORREF& clrText)
{
    if (CanDrawImage() && m_ctrlOutlookWndPageBtn.IsValid())
        rect.right--;
    CUIXVisualManager2007::OnFillOutlookScrollButton(pDC, rect, bIsHighlighted, bIsScrollDown, clrText);
}

// With images in use this draws nothing and leaves rect, which is passed by reference, as it came.
void CUIXVisualManager2010::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted,
                                                            BOOL bIsPressed)
{
    if (!CanDrawImage())
        CUIXVisualManager2007::OnDrawOutlookScrollButtonBorder(pDC, rect, bIsHighlighted, bIsPressed);
}

void CUIXVisualManager2010::OnDrawOutlookBarBorder(CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawOutlookBarBorder(pDC, rect);
        return;
    }
    // Both edge colours are the same, so the 3D call gives a flat one-pixel frame.
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarFace);
}
