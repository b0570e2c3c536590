// The Office 2003 look of bars outside their buttons: gradients across toolbars and along dock rows (one gradient
// the width of the desktop, so neighbouring bars line up), rounded docked toolbars with their bottom line and
// customize button, dotted grippers and two-line separators. Low colour, high contrast and bars in dialog look
// take the XP look.
#include "UIXVisualManager2003.h"

#include "UIXAutoHideToolBar.h"
#include "UIXCalculator.h"
#include "UIXCalendarBar.h"
#include "UIXCaptionBar.h"
#include "UIXColorBar.h"
#include "UIXCustomizeButton.h"
#include "UIXDockBar.h"
#include "UIXDrawManager.h"
#include "UIXDropDownToolBar.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenuBar.h"
#include "UIXReBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolBox.h"
#include "UIXToolBoxEx.h"
#include "UIXToolBoxPage.h"

#include <algorithm>

namespace {

// The glyphs of the customize button: arrow and chevron, for horizontal and vertical bars.
const int kGlyphArrowHorz = 29, kGlyphArrowVert = 30, kGlyphChevronHorz = 31, kGlyphChevronVert = 32;
// The glyph kind for the light under-copy in DrawEmbossedGlyph; the copy on top is drawn with kind
// 0.
const int kGlyphKindWhite = 3;
// Both the thickness of the dotted strip and the step from dot to dot: a 2-pixel dot, one pixel of
// its highlight and one pixel of gap.
const int kGripperDot = 4;

// Tested afresh on each call, so a change of colour depth or contrast mode takes effect at the
// next paint without any cached state to update.
BOOL InFallbackLook()
{
    return g_uixGlobalData.bitsPerPixel <= 8 || CUIXVisualManager::IsHighContrastMode();
}

// Looks at the immediate parent only; a bar nested deeper inside a rebar does not count.
BOOL IsInRebar(CUIXBaseControlBar* pBar)
{
    CWnd* pParent = pBar->GetParent();
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CUIXReBar));
}

// The width every row gradient spans: the desktop (all monitors) and a little more.
int RowGradientWidth()
{
    // SM_CXVIRTUALSCREEN covers all monitors, so a bar stretched over two 1920-pixel screens side
    // by side still fits: 3840 + 10 = 3850. Every row must use this same width, or equal x
    // positions in neighbouring rows would get different colours.
    return ::GetSystemMetrics(SM_CXVIRTUALSCREEN) + 10;
}

// Menu bars are ruled out explicitly, so they are filled like rows. A floating toolbar, or one
// without a dock bar, has no rounded shape either.
BOOL IsRoundedToolBar(CUIXBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar)) &&
           pBar->IsDocked() && pBar->GetParentDockBar() != NULL;
}

// Draws a glyph centred in the box with a white copy one pixel down and right under it.
void DrawEmbossedGlyph(CDC* pDC, CRect box, int nGlyph, const CSize& sizeGlyph)
{
    // The inset is half the spare room: a 13-pixel box and a 9-pixel glyph give 2 on each side.
    // The floor of zero keeps a glyph larger than its box at the box's top-left corner instead of
    // moving it outside.
    box.DeflateRect(std::max<int>(0, (box.Width() - sizeGlyph.cx) / 2), std::max<int>(0, (box.Height() - sizeGlyph.cy) / 2));
    // The white copy goes first, so that the real glyph covers it and only the lower right edge
    // shows.
    CUIXMenuGlyphs::DrawAt(pDC, nGlyph, box.TopLeft() + CPoint(1, 1), kGlyphKindWhite);
    CUIXMenuGlyphs::DrawAt(pDC, nGlyph, box.TopLeft(), 0);
}

} // namespace

// The theme's status bar face drawn over the bar's client rectangle. When only a part of the bar is painted it is
// drawn whole into a bitmap of its own and that part copied: the system stretches the face's picture under the DC's
// clip, and with the clip one row below the top it put the face's top edge line on that row.
void CUIXVisualManager2003::DrawStatusFace(CDC* pDC, const CRect& rectClient, CRect rectClip)
{
    // An empty clip means the whole bar. A clip that covers the client rectangle also takes the
    // direct route, since nothing would be cut off.
    if (rectClip.IsRectEmpty() || (rectClip & rectClient) == rectClient) {
        DrawThemePart(themeStatus, pDC, 0, 0, rectClient);
        return;
    }
    CDC dcFace;
    CBitmap bitmap;
    // The bitmap is made compatible with the target DC, not with dcFace: a fresh memory DC holds a
    // monochrome bitmap and would yield another one. If either object cannot be created, the face
    // is drawn directly rather than left out.
    if (!dcFace.CreateCompatibleDC(pDC) ||
        !bitmap.CreateCompatibleBitmap(pDC, rectClient.Width(), rectClient.Height())) {
        DrawThemePart(themeStatus, pDC, 0, 0, rectClient);
        return;
    }
    CBitmap* pOld = dcFace.SelectObject(&bitmap);
    // The face starts at 0,0 in the bitmap whatever the client rectangle's origin, which is why
    // the copy below subtracts rectClient's corner from the source position.
    DrawThemePart(themeStatus, &dcFace, 0, 0, CRect(CPoint(0, 0), rectClient.Size()));
    // Cut to the bar, so the copy never reads outside the bitmap. With a client area 22 rows high
    // and a clip starting at row 1, rows from 1 on are copied and the top edge line in row 0 stays
    // out.
    rectClip &= rectClient;
    pDC->BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &dcFace,
                rectClip.left - rectClient.left, rectClip.top - rectClient.top, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, and the local bitmap is destroyed
    // before dcFace, so the old one has to go back first.
    dcFace.SelectObject(pOld);
}

// The order of the tests matters: each early return takes a kind of bar away from the general
// gradient below. Client painting and non-client painting both come through here, and bNCArea
// tells them apart; only the latter goes on to the bottom line and the customize button.
void CUIXVisualManager2003::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient,
                                                CRect rectClip, BOOL bNCArea)
{
    // Plain GDI black leaves the alpha at zero, which the desktop composition shows as glass.
    if (pBar->IsAeroMode()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    // Comes before the fallback test, so a bar in a rebar is filled by FillRebarPane in low colour
    // and high contrast too.
    if (IsInRebar(pBar)) {
        FillRebarPane(pDC, pBar, rectClient);
        return;
    }
    if (InFallbackLook() || IsDialogLook(pBar) || pBar->IsKindOf(RUNTIME_CLASS(CUIXColorBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CUIXCalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXCalendarBar))) {
        CUIXVisualManagerXP::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    // An ordinary status bar needs both the open theme and the m_bStatusBarWinXPTheme switch; a
    // ribbon status bar needs only the theme. Without them both go on to the row gradient.
    const BOOL bStatusTheme = GetThemeHandle(themeStatus) != NULL;
    if ((pBar->IsKindOf(RUNTIME_CLASS(CUIXStatusBar)) && m_bStatusBarWinXPTheme && bStatusTheme) ||
        (pBar->IsKindOf(RUNTIME_CLASS(CUIXRibbonStatusBar)) && bStatusTheme)) {
        DrawStatusFace(pDC, rectClient, rectClip);
        return;
    }
    // From here on the clip serves only the popup menu's flat fill. The gradients are laid over
    // their full rectangles, because their colours depend on the position in the whole bar and not
    // on the part being repainted.
    if (rectClip.IsRectEmpty())
        rectClip = rectClient;
    CUIXDrawManager dm(*pDC);

    if (CUIXCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CUIXCaptionBar, pBar)) {
        // Message bar mode wins over a colour of the bar's own; -1 means that no own colour is
        // set.
        const COLORREF clrOwn = pCaptionBar->GetBackgroundColor();
        if (pCaptionBar->IsMessageBarMode())
            dm.FillGradient(rectClient, m_clrFrameGradientStart, m_clrFrameGradientFinish, FALSE);
        else if (clrOwn == (COLORREF)-1)
            dm.FillGradient(rectClient, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
        else
            dm.FillGradient(rectClient, clrOwn, CUIXDrawManager::ScaleColor(clrOwn, 150), TRUE);
        return;
    }
    if (CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pBar)) {
        pDC->FillRect(rectClip, &m_brMenuLight);
        // The gutter is painted over the flat menu colour. An empty rectangle means there is no
        // gutter to paint.
        const CRect rectGutter = MenuGutterRect(pMenuBar, rectClient);
        if (!rectGutter.IsRectEmpty())
            dm.FillGradient(rectGutter, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE, 35);
        return;
    }

    BOOL bHorz = (pBar->GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    const BOOL bToolBar = pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar));
    const BOOL bToolBox = pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBoxPage)) ||
                          pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBox)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx));
    // These are the toolbar's colours; the branches below replace them for tool boxes and for
    // everything else. With bHorz TRUE the gradient runs from top to bottom, across a horizontal
    // bar; with FALSE it runs from left to right.
    COLORREF clrStart = bHorz ? m_clrToolBarGradientDark : m_clrToolBarGradientVertLight;
    COLORREF clrFinish = bHorz ? m_clrToolBarGradientLight : m_clrToolBarGradientVertDark;
    CRect rectFill = rectClient;
    if (bToolBox) {
        clrStart = m_clrFrameGradientFinish;
        clrFinish = m_clrFrameGradientStart;
        bHorz = FALSE;
    } else if (!bToolBar) {
        // Dock rows, menu bars and other bars share one left-to-right gradient. The fill reaches
        // far past the bar's right end on purpose: a 600-pixel bar on a 1920-pixel desktop shows
        // the first 600 pixels of a 1930-pixel gradient and so matches the row above or below it.
        clrStart = m_clrFrameGradientStart;
        clrFinish = m_clrFrameGradientFinish;
        bHorz = FALSE;
        rectFill.right = rectFill.left + RowGradientWidth();
    }
    const int nStartFlat = bToolBar ? 25 : 0;
    // Clearing the flag here takes away the rounded shape, the bottom line and the customize
    // button together.
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXDropDownToolBar)))
        bNCArea = FALSE;

    const BOOL bRounded = bNCArea && IsRoundedToolBar(pBar);
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pBar);
    if (bRounded) {
        // The corners stay the parent's: its background is painted behind the bar first.
        if (CUIXBaseControlBar* pParentBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pBar->GetParent())) {
            // The window origin is moved by the bar's position in its parent, so the parent can be
            // painted in its own coordinates: for a bar at x = 120, the parent's x = 120 lands on
            // the bar's left edge. The call passes bNCArea as FALSE, so the parent never takes
            // this branch itself and the nesting ends there. The old origin must be restored
            // before the bar's own fill.
            CPoint ptOffset(0, 0);
            pBar->MapWindowPoints(pParentBar, &ptOffset, 1);
            const CPoint ptOldOrigin = pDC->OffsetWindowOrg(ptOffset.x, ptOffset.y);
            CRect rectParent;
            pParentBar->GetClientRect(rectParent);
            OnFillBarBackground(pDC, pParentBar, rectParent, rectParent, FALSE);
            pDC->SetWindowOrg(ptOldOrigin);
        }
        // The body leaves out the outermost columns, and the two fills after it add those columns
        // from the second row down. That leaves the parent's colour in the top-left and top-right
        // pixels, at (0,0) and (99,0) for a bar 100 pixels wide.
        CRect rectBody = rectFill;
        rectBody.DeflateRect(1, 0);
        dm.FillGradient(rectBody, clrStart, clrFinish, bHorz, nStartFlat);
        dm.FillGradient(CRect(rectFill.left, rectFill.top + 1, rectFill.left + 1, rectFill.bottom), clrStart,
                        clrFinish, bHorz);
        dm.FillGradient(CRect(rectFill.right - 1, rectFill.top + 1, rectFill.right, rectFill.bottom), clrStart,
                        clrFinish, bHorz);
    } else {
        // The client rectangle lacks the borders, so it is widened to the area the non-client pass
        // covers. With a top and bottom border of 2 and a client height of 24 the gradient spans
        // 28 rows, and the client's first row gets the colour of row 2. Without this a step would
        // show where the client area meets the border.
        if (pToolBar != NULL && pToolBar->IsDocked() && pToolBar->GetParentDockBar() != NULL) {
            rectFill.left -= pToolBar->leftBorder;
            rectFill.right += pToolBar->rightBorder;
            rectFill.top -= pToolBar->topBorder;
            rectFill.bottom += pToolBar->bottomBorder;
        }
        // With two equal colours the starting point cannot be seen, so the search for the frame is
        // skipped.
        if (pBar->GetCurrentAlignment() == CBRS_ALIGN_RIGHT && clrStart != clrFinish &&
            (pBar->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXAutoHideToolBar)))) {
            // A right-hand row starts its gradient where its frame's client area starts, as the left one does. The
            // frame is the bar's own (the program's main window may be another), and the fill keeps the bar's
            // whole height: the gradient runs across it.
            CWnd* pFrame = pBar->GetTopLevelFrame();
            if (pFrame == NULL)
                pFrame = AfxGetMainWnd();
            if (pFrame != NULL) {
                CRect rectFrame;
                pFrame->GetClientRect(rectFrame);
                // In the bar's coordinates the frame's left edge is negative: for a bar 1180
                // pixels into the frame it is -1180, and the bar shows the gradient from its
                // 1180th pixel on. Without any frame the fill keeps starting at the bar itself.
                pFrame->MapWindowPoints(pBar, rectFrame);
                rectFill.left = rectFrame.left;
                rectFill.right = rectFill.left + RowGradientWidth();
            }
        }
        dm.FillGradient(rectFill, clrStart, clrFinish, bHorz, nStartFlat);
    }
    if (!bNCArea)
        return;

    CCustomizeButton* pCustomize = NULL;
    CRect rectCustomize(0, 0, 0, 0);
    // Only the last button can be the customize button. If it is some other button, rectCustomize
    // stays empty and the bottom line below runs the full length.
    if (pToolBar != NULL && pToolBar->GetCount() > 0) {
        pCustomize = DYNAMIC_DOWNCAST(CCustomizeButton, pToolBar->GetButton(pToolBar->GetCount() - 1));
        if (pCustomize != NULL)
            rectCustomize = pCustomize->Rect;
    }
    if (bRounded) {
        CPen* pPenOld = pDC->SelectObject(&m_penBottomLine);
        // The line stops where the customize button begins. LineTo leaves out its end point, so
        // with a width of 200 and a button of 12 it covers x = 2 to 187. A vertical bar has its
        // line along the right edge instead.
        if (bHorz) {
            pDC->MoveTo(rectClient.left + 2, rectClient.bottom - 1);
            pDC->LineTo(rectClient.right - rectCustomize.Width(), rectClient.bottom - 1);
        } else {
            pDC->MoveTo(rectClient.right - 1, rectClient.top + 2);
            pDC->LineTo(rectClient.right - 1, rectClient.bottom - 2 - rectCustomize.Height());
        }
        pDC->SelectObject(pPenOld);
    }
    if (pCustomize == NULL || rectCustomize.IsRectEmpty() || !pCustomize->ExtendedLook || pCustomize->InReBar)
        return;

    // The button reaches past the bar's end onto the non-client area.
    CRect rectWindow;
    // The button's rectangle is moved to screen coordinates, because only there can it be compared
    // with the bar's window edges.
    pBar->GetWindowRect(rectWindow);
    pBar->ClientToScreen(rectCustomize);
    CRect rectButton = rectClient;
    // The drawn button is the real one plus the gap to the window's edge. With rectClient.right at
    // 200, a button 11 wide ending at 497 and a window ending at 500, left becomes 200 - 11 - 3 =
    // 186, so 14 pixels are painted. In a mirrored layout the bar's end is at the left of the
    // screen, so the gap is measured there.
    if (bHorz) {
        if (pBar->GetExStyle() & WS_EX_LAYOUTRTL)
            rectButton.left = rectButton.right - (rectCustomize.Width() - (rectWindow.left - rectCustomize.left));
        else
            rectButton.left = rectButton.right - rectCustomize.Width() - rectWindow.right + rectCustomize.right;
        // Painting also records on the button how far the bar's window reaches beyond it: below it
        // for a horizontal bar, to its right for a vertical one.
        pCustomize->ExtraFrameSize = CSize(0, rectWindow.bottom - rectCustomize.bottom);
    } else {
        rectButton.top = rectButton.bottom - rectCustomize.Height() - rectWindow.bottom + rectCustomize.bottom;
        pCustomize->ExtraFrameSize = CSize(rectWindow.right - rectCustomize.right, 0);
    }
    const int nIndex = pToolBar->GetCount() - 1;
    int nState = 0;
    // Highlighted or dropped down is tested first and so wins over pressed or checked.
    if (pToolBar->GetHighlightedButton() == nIndex || pCustomize->IsDroppedDown())
        nState = 2;
    else if (pCustomize->Style & (TBBS_PRESSED | TBBS_CHECKED))
        nState = 1;
    // The arrow stands for an existing customize command, the chevron for buttons that did not
    // fit; both can appear at once.
    OnDrawCustomizeButton(pDC, rectButton, bHorz, nState, pCustomize->CustomizeCmdId > 0,
                          !pCustomize->HiddenButtons.IsEmpty());
}

// Paints the whole button: gradient, arrow and chevron. Only state 0 has colours of its own;
// pressed and highlighted look the same.
void CUIXVisualManager2003::OnDrawCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, int nState, BOOL bDrawArrow,
                                                  BOOL bDrawChevron)
{
    const COLORREF clrStart = nState == 0 ? m_clrCustomizeButtonGradientDark : m_clrHighlightGradientDark;
    const COLORREF clrFinish = nState == 0 ? m_clrCustomizeButtonGradientLight : m_clrHighlightGradientLight;

    // The bar side of the button is cut on a slant.
    POINT pts[6];
    // The first four points form the notch, on the left for a horizontal bar and on top for a
    // vertical one. Used as the clip, the shape keeps the gradient out of the notch, where the
    // bar's own background stays visible.
    if (bIsHorz) {
        const POINT shape[6] = {{rect.left, rect.top},      {rect.left + 2, rect.top + 1}, {rect.left + 3, rect.bottom - 3},
                                {rect.left, rect.bottom},   {rect.right, rect.bottom},     {rect.right, rect.top}};
        std::copy(shape, shape + 6, pts);
    } else {
        const POINT shape[6] = {{rect.left, rect.top},     {rect.left + 3, rect.top + 2}, {rect.right - 3, rect.top + 3},
                                {rect.right, rect.top},    {rect.right, rect.bottom},     {rect.left, rect.bottom}};
        std::copy(shape, shape + 6, pts);
    }
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, 6, WINDING);
    pDC->SelectClipRgn(&rgn);
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, bIsHorz);

    // Moves the glyphs clear of the slanted side and of the button's ends.
    if (bIsHorz) {
        rect.InflateRect(0, -2);
        rect.left += 2;
    } else {
        rect.InflateRect(-2, 0);
        rect.top += 2;
    }
    const int nMargin = GetCustomizeButtonMargin();
    CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    if (CUIXToolBar::LargeIcons)
        sizeGlyph = CSize(sizeGlyph.cx * 2, sizeGlyph.cy * 2);
    // The arrow takes the bottom end of a horizontal bar's button, or the right end of a vertical
    // one's. Its box is the glyph plus a margin on both sides: a 9-pixel glyph with a margin of 2
    // gets 13 pixels.
    if (bDrawArrow) {
        CRect box = rect;
        if (bIsHorz) {
            box.top = box.bottom - sizeGlyph.cy - 2 * nMargin;
        } else {
            box.top++;
            box.left = box.right - sizeGlyph.cx - 2 * nMargin;
        }
        DrawEmbossedGlyph(pDC, box, bIsHorz ? kGlyphArrowHorz : kGlyphArrowVert, sizeGlyph);
    }
    // The chevron sits at the opposite end, top or left, so the two glyphs stay apart as long as
    // the button has room for both boxes.
    if (bDrawChevron) {
        CRect box = rect;
        if (bIsHorz) {
            box.bottom = box.top + sizeGlyph.cy + 2 * nMargin;
        } else {
            box.right = box.left + sizeGlyph.cx + 2 * nMargin;
            box.top++;
        }
        DrawEmbossedGlyph(pDC, box, bIsHorz ? kGlyphChevronHorz : kGlyphChevronVert, sizeGlyph);
    }
    pDC->SelectClipRgn(NULL);
}

// In the gradient look nothing is drawn and the caller's rectangle comes back unchanged.
void CUIXVisualManager2003::OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect)
{
    // The gradient background has no border.
    if (IsDialogLook(pBar) || InFallbackLook())
        CUIXVisualManagerXP::OnDrawBarBorder(pDC, pBar, rect);
}

void CUIXVisualManager2003::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar)
{
    if (IsDialogLook(pBar) || g_uixGlobalData.bitsPerPixel <= 8) {
        CUIXVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
        return;
    }
    // The dots use only a 4-pixel strip at the end of the gripper nearest the buttons: its right
    // edge on a horizontal bar, its bottom edge on a vertical one.
    CRect rect = rectGripper;
    if (bHorz)
        rect.left = rect.right - kGripperDot;
    else
        rect.top = rect.bottom - kGripperDot;
    if (CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pBar)) {
        // The dots run along the images, not the whole button height.
        const CSize sizeButton = pToolBar->GetButtonSize(), sizeImage = pToolBar->GetImageSize();
        // The strip is shortened at both ends by half the difference between button and image:
        // 22-pixel buttons with 16-pixel images lose 3 at each end. With large icons the row
        // height or column width takes the button's place, and an image larger than the button
        // shortens nothing.
        if (bHorz) {
            const int nRow = CUIXToolBar::LargeIcons ? pToolBar->GetRowHeight() : sizeButton.cy;
            rect.InflateRect(0, -std::max<int>(0, (nRow - sizeImage.cy) / 2));
        } else {
            const int nColumn = CUIXToolBar::LargeIcons ? pToolBar->GetColumnWidth() : sizeButton.cx;
            rect.InflateRect(-std::max<int>(0, (nColumn - sizeImage.cx) / 2), 0);
        }
    }
    const int nLength = bHorz ? rect.Height() : rect.Width();
    // One step's worth of length is kept free and shared between the ends. A length of 16 gives
    // (16 - 4) / 4 = 3 dots and a start of (16 - 12) / 2 = 2, so the dots sit at 2, 6 and 10.
    // Below 8 pixels there are none.
    const int nDots = std::max<int>(0, (nLength - kGripperDot) / kGripperDot);
    int nPos = (nLength - kGripperDot * nDots) / 2;
    for (int i = 0; i < nDots; i++, nPos += kGripperDot) {
        const CPoint pt = bHorz ? CPoint(rect.left, rect.top + nPos) : CPoint(rect.left + nPos, rect.top);
        // The highlight is drawn first, one pixel down and right, so the dark dot covers their
        // common pixel and the rest looks like a lit edge.
        if (m_bGripperDotHighlight)
            pDC->FillSolidRect(pt.x + 1, pt.y + 1, 2, 2, g_uixGlobalData.colorButtonHighlight);
        pDC->FillSolidRect(pt.x, pt.y, 2, 2, m_clrToolBarGripper);
    }
}

void CUIXVisualManager2003::OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz)
{
    // Separators in popup menus, and those drawn without a bar, keep the XP look even when the
    // gradients are in use.
    if (IsDialogLook(pBar) || pBar == NULL || pBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)) || InFallbackLook()) {
        CUIXVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXRibbonStatusBar))) {
        // The theme's separator gets a larger rectangle, one pixel wider and five taller on each
        // side. If the theme cannot draw it, the XP separator uses the original rectangle.
        CRect rectTheme = rect;
        rectTheme.InflateRect(1, 5);
        if (!DrawThemePart(themeStatus, pDC, 1, 0, rectTheme))
            CUIXVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
        return;
    }
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pBar);
    if (pToolBar == NULL) {
        CUIXVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
        return;
    }
    // A dark line and a light one beside it, as long as the images.
    const CSize sizeButton = pToolBar->GetButtonSize(), sizeImage = pToolBar->GetImageSize();
    CPoint ptDark[2], ptLight[2];
    // A horizontal bar gets upright lines. The pair is centred: a 6-pixel rectangle starting at 0
    // has the dark line at x = 2 and the light one at x = 3. The light line begins and ends one
    // pixel lower, so both have the same length and the light one reads as a shadow edge.
    if (bIsHoriz) {
        rect.InflateRect(0, -std::max<int>(0, (sizeButton.cy - sizeImage.cy) / 2));
        const int x = rect.left + rect.Width() / 2 - 1;
        ptDark[0] = CPoint(x, rect.top);
        ptDark[1] = CPoint(x, rect.bottom - 1);
        ptLight[0] = CPoint(x + 1, rect.top + 1);
        ptLight[1] = CPoint(x + 1, rect.bottom);
    } else {
        rect.InflateRect(-std::max<int>(0, (sizeButton.cx - sizeImage.cx) / 2), 0);
        const int y = rect.top + rect.Height() / 2 - 1;
        ptDark[0] = CPoint(rect.left, y);
        ptDark[1] = CPoint(rect.right - 1, y);
        ptLight[0] = CPoint(rect.left + 1, y + 1);
        ptLight[1] = CPoint(rect.right, y + 1);
    }
    // GDI pens do not write alpha, so on glass the same two lines go through the draw manager,
    // with colours instead of pens.
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.DrawLine(ptDark[0].x, ptDark[0].y, ptDark[1].x, ptDark[1].y, m_clrSeparator);
        dm.DrawLine(ptLight[0].x, ptLight[0].y, ptLight[1].x, ptLight[1].y, g_uixGlobalData.colorBarHighlight);
        return;
    }
    // Only the first SelectObject returns the caller's pen; that one must be put back at the end,
    // so that neither member pen stays selected in the DC.
    CPen* pPenOld = pDC->SelectObject(&m_penSeparator);
    pDC->MoveTo(ptDark[0]);
    pDC->LineTo(ptDark[1]);
    pDC->SelectObject(&m_penSeparatorLight);
    pDC->MoveTo(ptLight[0]);
    pDC->LineTo(ptLight[1]);
    pDC->SelectObject(pPenOld);
}
