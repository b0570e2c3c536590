// UIXVisualManagerDocking.cpp - the base look that reads control bars and docking panes: bar backgrounds,
// borders, grippers, separators and caption buttons, mini frame captions and borders, caption bars, sliders, the
// bar colours of bars in dialogs and the themed rebar background.
#include "UIXVisualManager.h"

#include "UIXBaseControlBar.h"
#include "UIXBaseToolBar.h"
#include "UIXCaptionBar.h"
#include "UIXCaptionButton.h"
#include "UIXDialogBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOutlookBarPane.h"
#include "UIXPopupMenuBar.h"
#include "UIXScopedFont.h"
#include "UIXSlider.h"
#include "UIXDockBar.h"
#include "UIXVisualManagerShared.h"

#include <afxcmn.h>
#include <afxext.h>
#include <algorithm>
#include <commctrl.h>

namespace {

BOOL IsRebar(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CReBar));
}

// The outline colours of the mini frames' marked border kinds.
const int kBorderKindDarkRed = 1;
const int kBorderKindDarkBlue = 2;
const COLORREF kBorderDarkRed = RGB(127, 0, 0);
const COLORREF kBorderDarkBlue = RGB(0, 0, 127);

// A caption bar with its own background colour frames it in that colour darkened to this percentage.
const int kOwnBackgroundFramePercent = 80;

} // namespace

// ---- Bars ----

void CUIXVisualManager::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                            BOOL /*bNCArea*/)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    // The tests run from the special cases to the plain brush, and the first match ends the
    // painting. Black is used because GDI leaves the alpha at zero, which the desktop composition
    // shows as glass.
    if (pBar->IsAeroMode()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    // A bar counts as part of a rebar when it is the rebar or a direct child of one; its fill must
    // then continue the rebar's picture.
    if (IsRebar(pBar) || IsRebar(pBar->GetParent())) {
        FillRebarPane(pDC, pBar, rectClient);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarPane)) && !CUIXVisualManager::IsHighContrastMode()) {
        CBrush brush(g_uixGlobalData.colorButtonShadow);
        pDC->FillRect(rectClient, &brush);
        return;
    }
    if (CUIXCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CUIXCaptionBar, pBar)) {
        if (!pCaptionBar->IsMessageBarMode() && !CUIXVisualManager::IsHighContrastMode()) {
            COLORREF color = pCaptionBar->GetBackgroundColor();
            CBrush brush(color == (COLORREF)-1 ? g_uixGlobalData.colorBarShadow : color);
            pDC->FillRect(rectClip, &brush);
        } else {
            pDC->FillRect(rectClip, &g_uixGlobalData.brushBarFace);
        }
        return;
    }
    CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pBar);
    if (pMenuBar != NULL && pMenuBar->windowBrush) {
        pDC->FillRect(rectClip, &g_uixGlobalData.brushWindow);
        return;
    }
    // GetBarColors makes the same test, so that the fill and the border lines of a dialog's bar
    // come from the same set of colours.
    CBrush* pBrush = pBar->IsDialogControl() && !pBar->IsVisualManagerMode() ? &g_uixGlobalData.brushButtonFace
                                                                                 : &g_uixGlobalData.brushBarFace;
    // An empty clip rectangle stands for the whole client area here.
    pDC->FillRect(rectClip.IsRectEmpty() ? rectClient : rectClip, pBrush);
}

// Paints the parent bar's background into a child's DC so that the child looks transparent. FALSE
// means that nothing was drawn and the background is left to the caller: the parent is no control
// bar, or it is a dialog bar with the visual manager style.
BOOL CUIXVisualManager::OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip)
{
    ASSERT_VALID(pWnd);
    ASSERT_VALID(pDC);
    CUIXBaseControlBar* pParentBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWnd->GetParent());
    if (pParentBar == NULL)
        return FALSE;
    CUIXDialogBar* pDialogBar = DYNAMIC_DOWNCAST(CUIXDialogBar, pParentBar);
    if (pDialogBar != NULL && pDialogBar->IsVisualManagerStyle())
        return FALSE;

    CRgn rgnClip;
    if (pRectClip != NULL) {
        rgnClip.CreateRectRgnIndirect(pRectClip);
        // The clip region is in device units, so the origin shift below does not move it; the DC
        // keeps its own copy of the region.
        pDC->SelectClipRgn(&rgnClip);
    }
    CPoint ptOrigin(0, 0);
    pWnd->MapWindowPoints(pParentBar, &ptOrigin, 1);
    // From here on the DC takes the parent's coordinates. For a child at (20, 5) in the parent the
    // origin moves by (20, 5), so the parent's point (20, 5) lands on the child's top left pixel
    // and a pattern runs on without a seam.
    CPoint ptOldOrigin = pDC->OffsetWindowOrg(ptOrigin.x, ptOrigin.y);

    CRect rectParent;
    pParentBar->GetClientRect(rectParent);
    OnFillBarBackground(pDC, pParentBar, rectParent, rectParent, FALSE);

    pDC->SetWindowOrg(ptOldOrigin);
    pDC->SelectClipRgn(NULL);
    return TRUE;
}

// Draws the one-pixel sides named in the bar style and shrinks rect by each, so that the caller
// can go on with the inside. A floating bar, or one without border styles, leaves rect untouched.
void CUIXVisualManager::OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    DWORD dwStyle = pBar->GetBarStyle();
    if (pBar->IsFloating() || (dwStyle & CBRS_BORDER_ANY) == 0)
        return;

    // FillSolidRect changes the DC's background colour, so the old one is put back at the end.
    COLORREF clrBkOld = pDC->GetBkColor();
    COLORREF clrLight, clrDark;
    GetBarColors(pBar, clrLight, clrDark);
    if (pBar->IsAeroMode())
        clrLight = clrDark = RGB(0, 0, 0);

    int x = rect.left, y = rect.top, w = rect.Width(), h = rect.Height();
    if (dwStyle & CBRS_BORDER_LEFT)
        pDC->FillSolidRect(x, y, 1, h - 1, clrLight);
    if (dwStyle & CBRS_BORDER_TOP)
        pDC->FillSolidRect(x, y, w - 1, 1, clrLight);
    if (dwStyle & CBRS_BORDER_RIGHT)
        pDC->FillSolidRect(x + w - 1, y, 1, h, clrDark);
    if (dwStyle & CBRS_BORDER_BOTTOM)
        pDC->FillSolidRect(x, y + h - 1, w - 1, 1, clrDark);

    // A bar that cannot float is fixed in its frame: a double line marks its top edge.
    if (!pBar->CanFloat()) {
        pDC->FillSolidRect(x, y, w, 1, clrDark);
        pDC->FillSolidRect(x, y + 1, w, 1, clrLight);
    }

    if (dwStyle & CBRS_BORDER_LEFT)
        rect.left++;
    if (dwStyle & CBRS_BORDER_TOP)
        rect.top++;
    if (dwStyle & CBRS_BORDER_RIGHT)
        rect.right--;
    if (dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom--;
    pDC->SetBkColor(clrBkOld);
}

void CUIXVisualManager::OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                            BOOL bMaximized, BOOL bDisabled, int nImageID)
{
    ASSERT_VALID(pDC);
    ASSERT(pButton != NULL);
    CRect rect = pButton->GetRect();
    int nGlyph = nImageID == -1 ? pButton->GetIconID(bHorz, bMaximized) : nImageID;
    // A pushed button counts as pressed only while it is also focused or dropped; otherwise, if
    // enabled, it gets a raised frame below.
    BOOL bPressed = pButton->pushed && (pButton->focused || pButton->dropped);

    CRect rectGlyph = rect;
    if (bPressed)
        rectGlyph.OffsetRect(1, 1);

    int nKind;
    if (bDisabled)
        nKind = UIX_GLYPH_GRAY;
    else if (pButton->color == (COLORREF)-1)
        nKind = bActive ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK;
    else
        nKind = CUIXMenuGlyphs::ChooseColorKind(pButton->color, FALSE);
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rectGlyph, nKind);

    if (bDisabled)
        return;
    // Swapping the dark and light colours turns the raised frame into a sunken one. The flat look
    // keeps a single raised line and shows it only in a pushed, focused or dropped state.
    if (bPressed) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarLight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
    } else if (!flatLook) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarLight, g_uixGlobalData.colorBarDarkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
    } else if (pButton->pushed || pButton->focused || pButton->dropped) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
    }
}

// ---- Mini frames ----

COLORREF CUIXVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd,
                                                   BOOL bActive)
{
    ASSERT_VALID(pDC);
    // A floating toolbar always looks active.
    if (pFrameWnd != NULL && DYNAMIC_DOWNCAST(CUIXBaseToolBar, pFrameWnd->GetControlBar()) != NULL)
        bActive = TRUE;
    CBrush brush(bActive ? g_uixGlobalData.colorActiveCaption : g_uixGlobalData.colorInactiveCaption);
    pDC->FillRect(rectCaption, &brush);
    // The returned text colour goes with the fill just made, so the caption has to be drawn with
    // it to stay readable.
    return bActive ? g_uixGlobalData.colorCaptionText : g_uixGlobalData.colorInactiveCaptionText;
}

void CUIXVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                              CRect rectBorderSize)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const int nKind = pFrameWnd != NULL ? pFrameWnd->pendingDockStatus : 0;
    COLORREF clrInner;
    if (nKind == kBorderKindDarkRed || nKind == kBorderKindDarkBlue) {
        clrInner = nKind == kBorderKindDarkRed ? kBorderDarkRed : kBorderDarkBlue;
        pDC->Draw3dRect(rectBorder, clrInner, g.colorBarDarkShadow);
    } else {
        clrInner = g.colorBarShadow;
        pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarDarkShadow);
    }
    // rectBorder is a copy, so it can be shrunk ring by ring. With borders of 4 pixels the rings
    // lie at depths 0 and 1, then 3 after the next deflate and 2 after the inflate, which fills
    // the border exactly.
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, g.colorBarHighlight, clrInner);

    // Two rings of the face colour just inside the border.
    rectBorder.DeflateRect(rectBorderSize.right - 2, rectBorderSize.top - 2);
    pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarFace);
    rectBorder.InflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarFace);
}

// ---- Caption bar ----

COLORREF CUIXVisualManager::GetCaptionBarTextColor(CUIXCaptionBar* pBar)
{
    ASSERT_VALID(pBar);
    if (uixvm::IsHighContrast())
        return g_uixGlobalData.colorBarText;
    // Light text on the default dark background, info text on the message bar's info background.
    return pBar->IsMessageBarMode() ? ::GetSysColor(COLOR_INFOTEXT) : g_uixGlobalData.colorWindow;
}

void CUIXVisualManager::OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    COLORREF clrOwn = pBar->GetBackgroundColor();
    if (clrOwn == (COLORREF)-1) {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
        // A dark over light frame around a light over dark one gives an etched line two pixels
        // wide.
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
        return;
    }
    CBrush brush(clrOwn);
    pDC->FillRect(rect, &brush);
    COLORREF clrFrame = CUIXDrawManager::ScaleColor(clrOwn, kOwnBackgroundFramePercent);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

COLORREF CUIXVisualManager::OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect,
                                                   BOOL /*bIsPressed*/, BOOL /*bIsHighlighted*/, BOOL bIsDisabled)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    // Outside message bar mode nothing is painted and -1 says that no text colour was chosen;
    // otherwise the result is the text colour for the face just filled.
    if (!pBar->IsMessageBarMode())
        return (COLORREF)-1;
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    return bIsDisabled ? g_uixGlobalData.colorGrayText : g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    // Pressed wins over highlighted. In message bar mode a button at rest has a raised frame too,
    // while on a plain caption bar it has none.
    if (bIsPressed)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
    else if (bIsHighlighted || pBar->IsMessageBarMode())
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarDarkShadow);
}

// ---- Sliders ----

void CUIXVisualManager::OnDrawSlider(CDC* pDC, CUIXSlider* pSlider, CRect rect, BOOL bAutoHideMode)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pSlider);
    // The background starts at the work area's left, so that gradients of the themes line up across the screen.
    CRect rectWork = g_uixGlobalData.workArea;
    if (pSlider->GetSafeHwnd() != NULL)
        pSlider->ScreenToClient(rectWork);
    CRect rectFill = rect;
    // For a slider 300 pixels right of the work area's left edge, rectWork.left becomes -300 and
    // the fill begins there. rect goes along as the clip, so the plain brush still paints just the
    // slider.
    rectFill.left = std::min(rect.left, rectWork.left);
    OnFillBarBackground(pDC, pSlider, rectFill, rect, FALSE);
    if (!bAutoHideMode)
        return;

    // The edge line faces the frame's centre, on the side away from the pane the slider belongs to.
    const DWORD dwAlignment = pSlider->GetCurrentAlignment();
    // Right and bottom lines are dark, left and top lines light, as on a raised edge. The first
    // matching bit wins; without an alignment bit no line is drawn.
    if (dwAlignment & CBRS_ALIGN_LEFT)
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), g_uixGlobalData.colorBarDarkShadow);
    else if (dwAlignment & CBRS_ALIGN_RIGHT)
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), g_uixGlobalData.colorBarHighlight);
    else if (dwAlignment & CBRS_ALIGN_TOP)
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, g_uixGlobalData.colorBarDarkShadow);
    else if (dwAlignment & CBRS_ALIGN_BOTTOM)
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, g_uixGlobalData.colorBarHighlight);
}

// ---- Bar colours and the rebar background ----

void CUIXVisualManager::GetBarColors(CUIXBaseControlBar* pBar, COLORREF& clrLight, COLORREF& clrDark) const
{
    if (pBar != NULL && pBar->IsDialogControl() && !pBar->IsVisualManagerMode()) {
        clrLight = g_uixGlobalData.colorButtonHighlight;
        clrDark = g_uixGlobalData.colorButtonShadow;
    } else {
        clrLight = g_uixGlobalData.colorBarHighlight;
        clrDark = g_uixGlobalData.colorBarShadow;
    }
}

// Draws the rebar part of the theme over the frame's extent in the bar's own coordinates, so that
// a docked bar shows its section of one picture. Without the theme function or an open rebar theme
// the plain bar face takes its place, and that still returns TRUE.
BOOL CUIXWinXPThemeManager::FillRebarPane(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect)
{
    if (pfnDrawThemeBackground == NULL || themeHandles[themeRebar] == NULL) {
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
        return TRUE;
    }
    // The rebar background is one picture over the whole frame: align it to the frame the bar docks in.
    CWnd* pReference = FindParentFrameAcrossMiniFrames(pBar);
    if (pReference == NULL)
        pReference = pBar->GetParent();
    if (pReference != NULL) {
        CRect rectReference;
        pReference->GetWindowRect(rectReference);
        // GetWindowRect gives screen coordinates. For a bar 200 right of and 60 below the corner
        // of a 1000 by 700 frame the result is (-200, -60, 800, 640).
        pBar->ScreenToClient(rectReference);
        rect.right = std::max(rect.right, rectReference.right);
        rect.bottom = std::max(rect.bottom, rectReference.bottom);
        // A floating bar keeps its own left and top, since the picture then starts at the bar and
        // not at the main frame.
        if (!pBar->IsFloating() && pBar->GetParentMiniFrame() == NULL) {
            rect.left = rectReference.left;
            rect.top = rectReference.top;
            CFrameWnd* pTopFrame = pReference->GetTopLevelFrame();
            // The window rectangle includes the caption and menu, so for bars other than dock bars
            // the top moves down to the client area: with 50 pixels of caption and menu it goes
            // from -60 to -10.
            if (!pBar->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) && pTopFrame != NULL) {
                CRect rectFrameClient;
                pTopFrame->GetClientRect(rectFrameClient);
                pTopFrame->ClientToScreen(rectFrameClient);
                pBar->ScreenToClient(rectFrameClient);
                rect.top = rectFrameClient.top;
            }
        }
    }
    return DrawThemePart(themeRebar, pDC, 0, 0, rect);
}
