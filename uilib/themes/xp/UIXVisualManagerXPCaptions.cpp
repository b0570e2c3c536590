// The Office XP look of captions and their buttons, mini-frame and floating-toolbar frames, status-bar pane
// borders and the small colour answers of the docking framework.
#include "UIXVisualManagerXP.h"

#include "UIXAppBarWnd.h"
#include "UIXBaseToolBar.h"
#include "UIXCaptionButton.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXStatusBar.h"
#include "UIXTaskPaneMiniFrameWnd.h"

#include <afxext.h>

namespace {

// These two and 0 are colour kinds handed to CUIXMenuGlyphs::DrawAt by OnDrawCaptionButtonIcon.
const int kGlyphDisabledKind = 1;
const int kGlyphOnDarkKind = 3;

// True when the display has 8 bits per pixel or fewer, or high contrast is on. OnDrawCaptionButton
// then leaves the work to the base class.
BOOL InPlainColors()
{
    return g_uixGlobalData.bitsPerPixel <= 8 || CUIXVisualManager::IsHighContrastMode();
}

// Returns the top-left corner for a glyph, not its centre: in a rectangle 18 wide starting at 100,
// a glyph 9 wide goes to 100 + 9 / 2 = 104. The odd pixel ends up on the right or at the bottom.
CPoint CenteredGlyph(const CRect& rect)
{
    const CSize size = CUIXMenuGlyphs::GetGlyphSize();
    return CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
}

} // namespace

COLORREF CUIXVisualManagerXP::OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* /*pBar*/, BOOL bActive,
                                               CRect rectCaption)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CPen pen(PS_SOLID, 1, bActive ? g.colorBarLight : g.colorBarShadow);
    CPen* pPenOld = pDC->SelectObject(&pen);
    CBrush* pBrushOld =
        pDC->SelectObject(bActive ? &g_uixGlobalData.brushActiveCaption : &g_uixGlobalData.brushBarFace);
    // An active caption is drawn one pixel larger on each side, so it covers a slightly bigger
    // area than an inactive one. The parameter is a copy, and the caller's layout is unaffected.
    if (bActive)
        rectCaption.InflateRect(1, 1);
    // One call does both jobs: the selected brush fills the caption and the pen outlines it with
    // slightly rounded corners.
    pDC->RoundRect(rectCaption, CPoint(2, 2));
    // Both old objects go back before the local pen is destroyed. The brushes are shared globals
    // and are not deleted here.
    pDC->SelectObject(pBrushOld);
    pDC->SelectObject(pPenOld);
    return bActive ? g.colorCaptionText : g.colorBarText;
}

// Draws in the order fill, glyph, frame, so that no fill covers the glyph. A disabled button gets
// neither fill nor frame, just its glyph.
void CUIXVisualManagerXP::OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                              BOOL bMaximized, BOOL bDisabled, int nImageID)
{
    if (InPlainColors()) {
        CUIXVisualManager::OnDrawCaptionButton(pDC, pButton, bActive, bHorz, bMaximized, bDisabled, nImageID);
        return;
    }
    const CRect rect = pButton->GetRect();
    const BOOL bLit = pButton->pushed || pButton->focused || pButton->dropped;
    // Being pushed is not enough for the pressed look: the button must also be focused or dropped.
    // When pushed alone it gets the lighter hot fill.
    const BOOL bPressed = pButton->pushed && (pButton->focused || pButton->dropped);
    if (bPressed && !bDisabled) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, NULL);
        bActive = TRUE;
    } else if (bLit) {
        if (!bDisabled)
            OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
        // bActive is reused to steer the glyph colour. It matters for a button that is dropped but
        // neither pushed nor focused: its glyph now lies on the highlight and must not take the
        // colour meant for an active caption.
        bActive = FALSE;
    }
    // An ID of -1 asks the button for its own icon. GetIconID may return -1 as well, and then no
    // glyph is drawn.
    if (nImageID == -1)
        nImageID = pButton->GetIconID(bHorz, bMaximized);
    if (nImageID != -1)
        OnDrawCaptionButtonIcon(pDC, pButton, nImageID, bActive, bDisabled, CenteredGlyph(rect));
    if (bLit && !bDisabled)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarDarkShadow);
}

void CUIXVisualManagerXP::OnDrawCaptionButtonIcon(CDC* pDC, CUIXCaptionButton* pButton, int nImageID, BOOL bActive,
                                                  BOOL bDisabled, CPoint ptImage)
{
    if (nImageID < 0)
        return;
    // The colour goes by precedence: disabled first, then the highlight fill under a pushed or
    // focused button, then the caption when the button has no colour of its own, and last that own
    // colour. A NULL button is treated like one without a colour.
    int nColorKind = 0;
    if (bDisabled)
        nColorKind = kGlyphDisabledKind;
    else if (pButton != NULL && (pButton->pushed || pButton->focused))
        nColorKind = CUIXMenuGlyphs::ChooseColorKind(pButton->pushed ? m_clrHighlightDn : m_clrHighlight, TRUE);
    else if (pButton == NULL || pButton->color == (COLORREF)-1)
        nColorKind = bActive ? kGlyphOnDarkKind : 0;
    else
        nColorKind = CUIXMenuGlyphs::ChooseColorKind(pButton->color, FALSE);
    CUIXMenuGlyphs::DrawAt(pDC, nImageID, ptImage, nColorKind);
}

// clrBase follows whichever fill was painted, so the glyph is chosen to contrast with what really
// lies beneath it. A new state added here must set both the fill and clrBase. Unlike a caption
// button, this one does not look at dropped.
void CUIXVisualManagerXP::OnDrawDockingBarScrollButton(CDC* pDC, CUIXCaptionButton* pButton)
{
    const CRect rect = pButton->GetRect();
    const BOOL bLit = pButton->pushed || pButton->focused;
    COLORREF clrBase = m_clrDockingBarScrollButton;
    if (pButton->pushed && pButton->focused) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, NULL);
        clrBase = m_clrHighlightDn;
    } else if (bLit) {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
        clrBase = m_clrHighlight;
    } else {
        pDC->FillSolidRect(rect, m_clrDockingBarScrollButton);
    }
    const int nImageID = pButton->GetIconID(FALSE, FALSE);
    if (nImageID != -1)
        CUIXMenuGlyphs::DrawAt(pDC, nImageID, CenteredGlyph(rect), CUIXMenuGlyphs::ChooseColorKind(clrBase, TRUE));
    const COLORREF clrFrame = bLit ? m_clrMenuItemBorder : m_clrDockingBarScrollButtonBorder;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

// Fills the caption and returns the text colour that goes with it. The toolbar test comes first,
// then the task pane; both ignore bActive. A NULL frame, or one whose control bar is not a
// toolbar, falls through to the ordinary captions.
COLORREF CUIXVisualManagerXP::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd,
                                                     BOOL bActive)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // A floating toolbar's caption never shows as active.
    if (pFrameWnd != NULL && DYNAMIC_DOWNCAST(CUIXBaseToolBar, pFrameWnd->GetControlBar()) != NULL) {
        pDC->FillRect(rectCaption, &m_brFloatToolBarBorder);
        return g.colorBarHighlight;
    }
    if (pFrameWnd != NULL && pFrameWnd->IsKindOf(RUNTIME_CLASS(CUIXTaskPaneMiniFrameWnd))) {
        pDC->FillRect(rectCaption, &g_uixGlobalData.brushBarFace);
        return g.colorBarText;
    }
    pDC->FillRect(rectCaption, bActive ? &g_uixGlobalData.brushActiveCaption : &g_uixGlobalData.brushInactiveCaption);
    return bActive ? g.colorCaptionText : g.colorInactiveCaptionText;
}

// Paints two nested rings, each from four strips. rectSizes is not a position: its four members
// hold the thickness of the border on each side. Strips of one ring may overlap at the corners
// because they share a brush.
void CUIXVisualManagerXP::DrawFloatingFrame(CDC* pDC, CRect rect, CRect rectSizes, CBrush* pInner, int nInnerSideCut)
{
    CBrush* pBrushOld = pDC->SelectObject(&m_brFloatToolBarBorder);
    pDC->PatBlt(rect.left, rect.top, rectSizes.left, rect.Height(), PATCOPY);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), rectSizes.top, PATCOPY);
    pDC->PatBlt(rect.right - rectSizes.right, rect.top, rectSizes.right, rect.Height(), PATCOPY);
    pDC->PatBlt(rect.left, rect.bottom - rectSizes.bottom, rect.Width(), rectSizes.bottom, PATCOPY);
    // The sizes pass through the same shrinking as the rectangle: left and top grow, right and bottom shrink.
    rect.InflateRect(-2, -2);
    // With a rectangle from 0 to 100 and sizes of 4, the inner left strip covers 2 to 8 and the
    // inner right one 96 to 98. Two pixels of the outer brush stay visible at either edge.
    rectSizes.InflateRect(-2, -2);
    pDC->SelectObject(pInner);
    // The side strips start one row down and the top strip one column in, so the upper corner
    // pixels of the inner ring keep the outer colour. nInnerSideCut shortens the sides from below:
    // a value of 2 ends them one row above the bottom.
    pDC->PatBlt(rect.left, rect.top + 1, rectSizes.left, rect.Height() - nInnerSideCut, PATCOPY);
    pDC->PatBlt(rect.left + 1, rect.top, rect.Width() - 2, rectSizes.top, PATCOPY);
    pDC->PatBlt(rect.right - rectSizes.right, rect.top + 1, rectSizes.right, rect.Height() - nInnerSideCut,
                PATCOPY);
    pDC->PatBlt(rect.left + 1, rect.bottom - rectSizes.bottom, rect.Width() - 2, rectSizes.bottom, PATCOPY);
    // pBrushOld comes from the first SelectObject, so the change to pInner in between needs no
    // saving of its own.
    pDC->SelectObject(pBrushOld);
}

// Task-pane frames get the two-ring frame with a light inner ring; other frames, and a NULL one,
// keep the base look.
void CUIXVisualManagerXP::OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                CRect rectBorderSize)
{
    if (pFrameWnd != NULL && pFrameWnd->IsKindOf(RUNTIME_CLASS(CUIXTaskPaneMiniFrameWnd)))
        DrawFloatingFrame(pDC, rectBorder, rectBorderSize, &g_uixGlobalData.brushLight);
    else
        CUIXVisualManager::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
}

void CUIXVisualManagerXP::OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* /*pToolBar*/, CRect rectBorder,
                                                      CRect rectBorderSize)
{
    // Differs from the application-bar border in the inner brush alone: bar face here, light
    // there.
    DrawFloatingFrame(pDC, rectBorder, rectBorderSize, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManagerXP::OnDrawAppBarBorder(CDC* pDC, CUIXAppBarWnd* /*pAppBarWnd*/, CRect rectBorder,
                                             CRect rectBorderSize)
{
    DrawFloatingFrame(pDC, rectBorder, rectBorderSize, &g_uixGlobalData.brushLight);
}

void CUIXVisualManagerXP::OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* /*pBar*/, CRect rectPane,
                                                    UINT /*uiID*/, UINT nStyle)
{
    // The no-borders style wins over pop-out: such a pane is not tinted either. The tint comes
    // before the frame so that the frame keeps its exact colour.
    if (nStyle & SBPS_NOBORDERS)
        return;
    if (nStyle & SBPS_POPOUT)
        CUIXDrawManager(*pDC).TintRect(rectPane);
    pDC->Draw3dRect(rectPane, m_clrPaneBorder, m_clrPaneBorder);
}

COLORREF CUIXVisualManagerXP::GetAutoHideButtonTextColor(CUIXAutoHideButton* /*pButton*/)
{
    return g_uixGlobalData.colorDarkShadow;
}

COLORREF CUIXVisualManagerXP::GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground,
                                                          COLORREF& clrBaseGroupBorder)
{
    // The base call supplies the return value. It takes the same two references, so it has to run
    // before they are set here, or it could overwrite them.
    const COLORREF clrResult = CUIXVisualManager::GetSmartDockingMarkerColors(clrBaseGroupBackground,
                                                                              clrBaseGroupBorder);
    clrBaseGroupBackground = m_clrBarBkgnd;
    clrBaseGroupBorder = m_clrMenuBorder;
    return clrResult;
}

COLORREF CUIXVisualManagerXP::GetCaptionGradientColor()
{
    return m_clrHighlight;
}

// pclrLine is optional and may be NULL. The returned pointer refers to a brush that the caller
// does not own and must not delete.
CBrush* CUIXVisualManagerXP::GetNavigationBrush(CWnd* /*pWnd*/, COLORREF* pclrLine)
{
    if (pclrLine != NULL)
        *pclrLine = m_clrMenuSeparator;
    return &barShadowBrush;
}
