// The Office 2007 look of docking-pane and mini-frame captions (a vertical gradient of the style's caption colour),
// the caption (message) bar, the Outlook pane's caption, scroll buttons and splitter strip, the frames of floating
// toolbars and task-pane mini frames, and the style's tab-window colours. Each draws its own look only in the
// styled mode; otherwise the 2003 (or XP) look answers.
#include "UIXVisualManager2007.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseToolBar.h"
#include "UIXCaptionBar.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXCaptionButton.h"
#include "UIXMiniFrameWnd.h"
#include "UIXTaskPaneMiniFrameWnd.h"
#include "UIXThemeParts.h"

namespace {

// The style's unset colour marker in the TABS looks.
const COLORREF kTabColorUnset = 0xFF000000;

// Leaves the caller's colour alone when the style did not set one, so the value from the 2003 look
// survives.
void Replace2007TabColor(COLORREF& clr, COLORREF clrStyle)
{
    if (clrStyle != kTabColorUnset)
        clr = clrStyle;
}

} // namespace

// The caption gradient of docking panes and mini frames: the caption colour to 95 per cent of it from the top
// when active, 115 per cent of the inactive colour down to it when inactive. Answers the caption's text colour.
COLORREF CUIXVisualManager2007::FillCaptionGradient(CDC* pDC, const CRect& rect, BOOL bActive)
{
    // The dark end is at the bottom in the active state too: 95 per cent is darker than the
    // caption colour it starts from, while 115 per cent is lighter than the colour it ends in.
    // Shared by pane and mini-frame captions.
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const COLORREF clr = bActive ? g.colorActiveCaption : g.colorInactiveCaption;
    const COLORREF clrLight = CUIXDrawManager::ScaleColor(clr, bActive ? 95 : 115);
    CUIXDrawManager dm(*pDC);
    if (bActive)
        dm.FillGradient(rect, clr, clrLight, TRUE);
    else
        dm.FillGradient(rect, clrLight, clr, TRUE);
    return bActive ? g.colorCaptionText : g.colorInactiveCaptionText;
}

// Draws the one-pixel edge first and then the gradient inside it. Bars that follow the dialog
// look, and calls without a bar, go to the 2003 caption.
COLORREF CUIXVisualManager2007::OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive,
                                                 CRect rectCaption)
{
    if (!CanDrawImage() || pBar == NULL || uixtheme::IsBarInDialogLook(pBar))
        return CUIXVisualManager2003::OnFillBarCaption(pDC, pBar, bActive, rectCaption);
    // The pane's face closes the caption at the left, top and right; the gradient reaches two pixels lower.
    rectCaption.bottom += 2;
    {
        // The pen lives in its own block so that the old pen is selected back before this one is
        // destroyed.
        CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarFace);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // LineTo leaves out its end point, so the two top corner pixels stay unpainted and the
        // edge looks slightly rounded. For a caption 100 wide from (0, 0), the top line covers x 1
        // to 98.
        pDC->MoveTo(rectCaption.left, rectCaption.bottom);
        pDC->LineTo(rectCaption.left, rectCaption.top);
        pDC->MoveTo(rectCaption.left + 1, rectCaption.top);
        pDC->LineTo(rectCaption.right - 1, rectCaption.top);
        pDC->MoveTo(rectCaption.right - 1, rectCaption.top + 1);
        pDC->LineTo(rectCaption.right - 1, rectCaption.bottom);
        pDC->SelectObject(pOldPen);
    }
    // The inner area starts one pixel in at the left, top and right but runs to the lowered
    // bottom. A caption of 100 by 20 at (0, 0) is filled from (1, 1) to (99, 22).
    return FillCaptionGradient(
        pDC, CRect(rectCaption.left + 1, rectCaption.top + 1, rectCaption.right - 1, rectCaption.bottom), bActive);
}

void CUIXVisualManager2007::OnDrawCaptionButtonIcon(CDC* pDC, CUIXCaptionButton* pButton, int nImageID,
                                                    BOOL bActive, BOOL bDisabled, CPoint ptImage)
{
    // A button is plain when it is neither pushed nor focused and has no colour of its own. A
    // missing button counts as plain, so the icon can still be drawn in the caption's text colour.
    const BOOL bPlain = pButton == NULL || (!pButton->pushed && !pButton->focused && pButton->color == (COLORREF)-1);
    if (!CanDrawImage() || nImageID < 0 || bDisabled || !bPlain) {
        CUIXVisualManager2003::OnDrawCaptionButtonIcon(pDC, pButton, nImageID, bActive, bDisabled, ptImage);
        return;
    }
    const COLORREF clrText = bActive ? g_uixGlobalData.colorCaptionText : g_uixGlobalData.colorInactiveCaptionText;
    // The glyph colour is chosen from the caption's text colour, so the icon matches the text that
    // FillCaptionGradient asks for.
    CUIXMenuGlyphs::DrawAt(pDC, nImageID, ptImage, CUIXMenuGlyphs::ChooseColorKind(clrText, FALSE));
}

COLORREF CUIXVisualManager2007::GetCaptionBarTextColor(CUIXCaptionBar* pBar)
{
    if (!CanDrawImage() || pBar == NULL)
        return CUIXVisualManager2003::GetCaptionBarTextColor(pBar);
    return pBar->IsMessageBarMode() ? m_clrCaptionBarTextMessage : m_clrCaptionBarText;
}

void CUIXVisualManager2007::OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect)
{
    if (!CanDrawImage() || pBar == NULL) {
        CUIXVisualManager2003::OnFillCaptionBarBackground(pDC, pBar, rect);
        return;
    }
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // A bar with its own background colour derives everything from it: the gradient runs to 150
    // per cent of that colour and the frame uses 80 per cent. Without one, the fill runs from the
    // bar face to white with a dark shadow frame.
    const COLORREF clrOwn = pBar->GetBackgroundColor();
    const BOOL bOwn = clrOwn != (COLORREF)-1;
    const COLORREF clrStart = bOwn ? clrOwn : g.colorBarFace;
    const COLORREF clrFinish = bOwn ? CUIXDrawManager::ScaleColor(clrOwn, 150) : RGB(255, 255, 255);
    const COLORREF clrBorder = bOwn ? CUIXDrawManager::ScaleColor(clrOwn, 80) : g.colorBarDarkShadow;
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
    // With the same colour given twice the 3D rectangle becomes a flat one-pixel frame, drawn last
    // so that the gradient does not cover it.
    pDC->Draw3dRect(rect, clrBorder, clrBorder);
}

// ---- Outlook pane ----

void CUIXVisualManager2007::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                      COLORREF& clrText)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillOutlookScrollButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
        return;
    }
    // Without button images the state is shown by gradients alone. Both routes go on to set
    // clrText below, so the text follows the state either way.
    if (!m_ctrlOutlookWndPageBtn.IsValid()) {
        COLORREF clrStart = m_clrFrameGradientStart, clrFinish = m_clrFrameGradientFinish;
        // Pressed under the pointer has to be tested before the single states, or it would be
        // taken for plain pressed.
        if (bIsPressed && bIsHighlighted) {
            clrStart = m_clrHighlightDnGradientDark;
            clrFinish = m_clrHighlightDnGradientLight;
        } else if (bIsPressed) {
            clrStart = m_clrHighlightCheckedGradientLight;
            clrFinish = m_clrHighlightCheckedGradientDark;
        } else if (bIsHighlighted) {
            clrStart = m_clrHighlightGradientDark;
            clrFinish = m_clrHighlightGradientLight;
        }
        CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
    } else {
        // Images: normal, highlighted, pressed, pressed and highlighted.
        const UINT nImage = bIsPressed ? (bIsHighlighted ? 3 : 2) : (bIsHighlighted ? 1 : 0);
        m_ctrlOutlookWndPageBtn.Draw(pDC, rect, nImage);
    }
    // Pressed wins over highlighted for the text, although the images tell the two combined states
    // apart.
    clrText = bIsPressed       ? m_clrOutlookPageTextPressed
              : bIsHighlighted ? m_clrOutlookPageTextHighlighted
                               : m_clrOutlookPageTextNormal;
}

void CUIXVisualManager2007::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted,
                                                            BOOL bIsPressed)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawOutlookScrollButtonBorder(pDC, rect, bIsHighlighted, bIsPressed);
        return;
    }
    // Only the border is drawn, so the face painted by OnFillOutlookScrollButton stays visible
    // inside it.
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, m_clrToolBarBottomLine);
}

void CUIXVisualManager2007::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                    COLORREF& clrText)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillOutlookPageButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
        return;
    }
    // The splitter image replaces the gradient, the handle and both lines. Neither styled route
    // reads the highlight or pressed flags, and clrText keeps the value it came with.
    if (m_ctrlOutlookSplitter.IsValid()) {
        m_ctrlOutlookSplitter.Draw(pDC, rect, 0);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    // The tear-off image marks the strip as a handle, one pixel below the centre.
    m_ToolBarTear.DrawInRect(pDC, rect + CPoint(0, 1), 0, 1, 1);
    CPen* pOldPen = pDC->SelectObject(&m_penBottomLine);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    // The bottom line lies on the last row inside the area, since rect.bottom is already outside
    // it.
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager2007::OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    // The 2003 look paints the caption in both modes and sets its own text colour, so the style's
    // colour has to be written afterwards.
    CUIXVisualManager2003::OnDrawOutlookBarCaption(pDC, rect, clrText);
    if (CanDrawImage())
        clrText = m_clrOutlookCaptionTextNormal;
}

// ---- Mini frames and floating toolbars ----

COLORREF CUIXVisualManager2007::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd,
                                                       BOOL bActive)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnFillMiniFrameCaption(pDC, rectCaption, pFrameWnd, bActive);
    // A floating toolbar's caption never shows as active.
    if (pFrameWnd != NULL && DYNAMIC_DOWNCAST(CUIXBaseToolBar, pFrameWnd->GetControlBar()) != NULL) {
        pDC->FillRect(rectCaption, &g_uixGlobalData.brushInactiveCaption);
        return g_uixGlobalData.colorInactiveCaptionText;
    }
    return FillCaptionGradient(pDC, rectCaption, bActive);
}

void CUIXVisualManager2007::OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                  CRect rectBorderSize)
{
    // Only task-pane frames get the plain bar-face border; other mini frames, and a NULL window,
    // keep the 2003 border.
    if (!CanDrawImage() || pFrameWnd == NULL || !pFrameWnd->IsKindOf(RUNTIME_CLASS(CUIXTaskPaneMiniFrameWnd))) {
        CUIXVisualManager2003::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    DrawFloatingFrame(pDC, rectBorder, rectBorderSize, &g_uixGlobalData.brushBarFace, 1);
}

void CUIXVisualManager2007::OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* pToolBar, CRect rectBorder,
                                                        CRect rectBorderSize)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
        return;
    }
    // Uses the same brush and last argument as the task-pane frame above, so both kinds of
    // floating window get matching borders.
    DrawFloatingFrame(pDC, rectBorder, rectBorderSize, &g_uixGlobalData.brushBarFace, 1);
}

// ---- Tab windows ----

void CUIXVisualManager2007::GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                              COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                              COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack)
{
    // The 2003 look has to run first: it fills every output, and the style then overwrites only
    // the colours it sets. The two brushes stay as the 2003 look chose them.
    CUIXVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                             clrLight, pbrFace, pbrBlack);
    // A property sheet's tabs keep the dialog's colours.
    if (!CanDrawImage() || pTabWnd == NULL || pTabWnd->dialogColors)
        return;
    // The flat and the 3D tab styles carry separate colour sets, and the window's own style
    // decides which one applies.
    const TabStyle& style = pTabWnd->IsStyle1or2() ? m_TabFlat : m_Tab3D;
    Replace2007TabColor(clrFace, style.clrFace);
    Replace2007TabColor(clrBlack, style.clrBlack);
    Replace2007TabColor(clrDark, style.clrDark);
    Replace2007TabColor(clrDarkShadow, style.clrDarkShadow);
    Replace2007TabColor(clrLight, style.clrLight);
    Replace2007TabColor(clrHighlight, style.clrHighlight);
}
