// The 2007 look of docked bars: backgrounds from the style's gradients and images, the two-line separator that
// the look draws everywhere, and the gripper's dots.
#include "UIXVisualManager2007.h"
#include "UIXCalculator.h"
#include "UIXCalendarBar.h"
#include "UIXColorBar.h"
#include "UIXDrawManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalUtils.h"
#include "UIXMenuBar.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXReBar.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXStatusBar.h"
#include "UIXThemeParts.h"
#include "UIXToolBar.h"
#include "UIXToolBox.h"
#include "UIXToolBoxEx.h"
#include "UIXToolBoxPage.h"

#include <algorithm>

// Paints docked bars by testing the bar's runtime class in a fixed order and acting on the first
// match, so moving a test changes which bars it catches. When images cannot be drawn or the bar
// has the dialog look, separators, backgrounds and grippers go to the 2003 manager instead. Line
// separators, including the one beside a menu's image gutter, meet in DrawSeparatorEx, while
// ribbon and status bar ones are images. HasMenuLines has to say yes before MenuLineRect is
// called, because the latter casts the bar without checking it.
BOOL uixtheme::HasMenuLines(CUIXBaseControlBar* pBar)
{
    if (!pBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXColorBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CUIXCalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXCalendarBar)))
        return FALSE;
    // A ribbon panel bar counts only in menu mode; for other popup menu bars the downcast gives
    // NULL and the answer is TRUE.
    CUIXRibbonPanelMenuBar* pPanelBar = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pBar);
    return pPanelBar == NULL || pPanelBar->menuMode;
}

// The bar must be a CUIXPopupMenuBar. The line normally starts past the image column: with an item
// at 0, images 16 wide and a margin of 2, at 0 + 16 + 1 + 2 = 19.
CRect uixtheme::MenuLineRect(CUIXBaseControlBar* pBar, const CRect& rectItem, int nMargin)
{
    const int nImageWidth = CUIXToolBar::GetMenuImageSize().cx;
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    CRect rectLine = rectItem;
    rectLine.left = rectItem.left + nImageWidth + 1 + nMargin;
    // An item ending less than 50 pixels from the client edge gets its line stretched to that
    // edge. With a client right of 200, an item ending at 160 is stretched and one ending at 100
    // keeps its own right.
    if (rectClient.right - rectItem.right < 50)
        rectLine.right = rectClient.right;
    if (!static_cast<CUIXPopupMenuBar*>(pBar)->HasImageGutter())
        rectLine.left = 0;
    // Tested last, so gutter style 0 replaces whichever left was set above. It leaves room for two
    // image columns: with the same numbers, 0 + 32 + 2 + 6 = 40.
    CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, pBar->GetParent());
    if (pPopup != NULL && pPopup->GutterStyle == 0)
        rectLine.left = rectItem.left + 2 * nImageWidth + 2 + 3 * nMargin;
    return rectLine;
}

// A missing pen or a failed query gives 0, which a caller cannot tell from a black pen.
COLORREF uixtheme::PenColor(CPen& pen)
{
    LOGPEN lp = {};
    return pen.GetSafeHandle() != NULL && pen.GetLogPen(&lp) ? lp.lopnColor : (COLORREF)0;
}

namespace {

using uixtheme::PenColor;

} // namespace

// A NULL frame counts as one without borders and takes the same fallback. The result is (0, 0)
// when no other frame is found either.
CSize CUIXVisualManager2007::BarFrameSize(CWnd* pFrame, CWnd* pBar)
{
    CSize size = pFrame != NULL ? CUIXGlobalUtils::GetWindowFrameSize(pFrame->GetSafeHwnd()) : CSize(0, 0);
    if (size != CSize(0, 0))
        return size;
    // A frame without borders of its own (a child frame, an in-place frame's host) borrows the recorded active
    // in-place frame's, else the top-level frame's.
    CWnd* pOther = g_pActiveIPFrame != NULL ? (CWnd*)g_pActiveIPFrame : pBar->GetTopLevelFrame();
    return pOther != NULL ? CUIXGlobalUtils::GetWindowFrameSize(pOther->GetSafeHwnd()) : CSize(0, 0);
}

// bHorz is the direction of the line itself. The two lines lie on either side of the rectangle's
// middle: for top 10 and height 6, y is 10 - 1 + 3 = 12 and the second line is at 13.
void CUIXVisualManager2007::DrawSeparatorEx(CDC* pDC, CRect rect, CPen& pen1, CPen& pen2, BOOL bHorz)
{
    CPoint pt1, pt2, ptStep;
    if (bHorz) {
        const int y = rect.top - 1 + rect.Height() / 2;
        pt1 = CPoint(rect.left, y);
        pt2 = CPoint(rect.right, y);
        ptStep = CPoint(0, 1);
    } else {
        const int x = rect.left - 1 + rect.Width() / 2;
        pt1 = CPoint(x, rect.top);
        pt2 = CPoint(x, rect.bottom);
        ptStep = CPoint(1, 0);
    }
    if (drawingOnGlass) {
        // Pens would leave the alpha channel at 0: glass lines go through the draw manager.
        CUIXDrawManager dm(*pDC);
        dm.DrawLine(pt1.x, pt1.y, pt2.x, pt2.y, PenColor(pen1));
        dm.DrawLine(pt1.x + ptStep.x, pt1.y + ptStep.y, pt2.x + ptStep.x, pt2.y + ptStep.y, PenColor(pen2));
        return;
    }
    // The DC's own pen is put back at the end, so the manager's pens do not stay selected in a DC
    // that may outlive them.
    CPen* pOldPen = pDC->SelectObject(&pen1);
    pDC->MoveTo(pt1);
    pDC->LineTo(pt2);
    pDC->SelectObject(&pen2);
    pDC->MoveTo(pt1 + ptStep);
    pDC->LineTo(pt2 + ptStep);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager2007::DrawSeparator(CDC* pDC, CRect rect, BOOL bHorz)
{
    DrawSeparatorEx(pDC, rect, m_penSeparator, m_penSeparator2, bHorz);
}

// bIsHoriz describes the bar, not the line: a horizontal bar gets upright separators, hence the
// flipped flag in the calls below.
void CUIXVisualManager2007::OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz)
{
    if (!CanDrawImage() || pBar == NULL || uixtheme::IsBarInDialogLook(pBar)) {
        CUIXVisualManager2003::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
        return;
    }
    if (CUIXRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, pBar)) {
        DrawStatusPaneSeparator(pDC, pStatusBar, rect);
        return;
    }
    if (DrawRibbonBarSeparator(pDC, pBar, rect, bIsHoriz))
        return;
    if (!bIsHoriz && uixtheme::HasMenuLines(pBar)) {
        const CRect rectLine = uixtheme::MenuLineRect(pBar, rect, GetMenuImageMargin());
        DrawSeparator(pDC, rectLine, TRUE);
        return;
    }
    DrawButtonSeparator(pDC, rect, bIsHoriz);
}

// Returns FALSE without drawing when the bar is not its business, and the caller then goes on. A
// ribbon panel bar is taken only when horizontal, so a vertical one can still get menu lines.
BOOL CUIXVisualManager2007::DrawRibbonBarSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz)
{
    if (!pBar->IsKindOf(RUNTIME_CLASS(CUIXRibbonBar)) &&
        !(bIsHoriz && pBar->IsKindOf(RUNTIME_CLASS(CUIXRibbonPanelMenuBar))))
        return FALSE;
    // A rectangle narrower than the image keeps its right edge.
    const int cxImage = m_RibbonPanelSeparator.GetImageSize().cx;
    // With an image 4 wide, a rectangle from 10 to 12 becomes 8 to 12.
    if (rect.Width() < cxImage)
        rect.left = rect.right - cxImage;
    m_RibbonPanelSeparator.DrawInRect(pDC, rect, 0, 1, 1);
    return TRUE;
}

void CUIXVisualManager2007::DrawStatusPaneSeparator(CDC* pDC, CUIXRibbonStatusBar* pStatusBar, CRect rect)
{
    // The border image is larger than the separator's rectangle: 1 pixel at each side, 5 above,
    // and 5 below or only 2 when the bar draws the frame's bottom.
    CRect rectBorder(rect.left - 1, rect.top - 5, rect.right + 1, rect.bottom + (pStatusBar->IsBottomFrame() ? 2 : 5));
    m_StatusBarPaneBorder.DrawInRect(pDC, rectBorder, 0, 2, 3);
}

// The fifth is an integer division: a height of 22 loses 4 at each end and keeps 14, and a length
// under 5 is not cut.
void CUIXVisualManager2007::DrawButtonSeparator(CDC* pDC, CRect rect, BOOL bIsHoriz)
{
    // Two short lines, a fifth of the length cut off at each end.
    if (bIsHoriz)
        rect.DeflateRect(0, rect.Height() / 5);
    else
        rect.DeflateRect(rect.Width() / 5, 0);
    DrawSeparatorEx(pDC, rect, m_penBottomLineLight, m_penSeparatorLight, !bIsHoriz);
}

void CUIXVisualManager2007::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient,
                                                CRect rectClip, BOOL bNCArea)
{
    // GDI's black leaves alpha at 0, which lets the glass show through.
    if (pBar->IsAeroMode()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    // Comes before the image test, so a bar inside a rebar gets the pane's fill whatever its own
    // class and even without images.
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXReBar)) ||
        (pBar->GetParent() != NULL && pBar->GetParent()->IsKindOf(RUNTIME_CLASS(CUIXReBar)))) {
        FillRebarPane(pDC, pBar, rectClient);
        return;
    }
    if (!CanDrawImage() || uixtheme::IsBarInDialogLook(pBar) || pBar->IsKindOf(RUNTIME_CLASS(CUIXCalendarBar))) {
        CUIXVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    CUIXDrawManager dm(*pDC);
    // Must precede the popup menu branch, which also handles color bars: only those directly in a
    // dialog take the dialog brush here.
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXCalculator)) ||
        (pBar->IsKindOf(RUNTIME_CLASS(CUIXColorBar)) && pBar->GetParent() != NULL &&
         pBar->GetParent()->IsKindOf(RUNTIME_CLASS(CDialog)))) {
        if (m_brDlgBackground.GetSafeHandle() != NULL)
            pDC->FillRect(rectClient, &m_brDlgBackground);
        else
            CUIXVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar))) {
        // Mirrored around the middle: S to E in the first half, E back to S in the second.
        const BOOL bHorz = (pBar->GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
        const COLORREF clrS = bHorz ? m_clrMenuBarGradientDark : m_clrMenuBarGradientVertLight;
        const COLORREF clrE = bHorz ? m_clrMenuBarGradientLight : m_clrMenuBarGradientVertDark;
        dm.FillSplitGradient(rectClient, clrS, clrE, clrE, clrS, !bHorz, 50);
        return;
    }
    if (CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pBar)) {
        pDC->FillRect(rectClient, &m_brMenuLight);
        if (!pMenuBar->HasImageGutter() || pBar->IsKindOf(RUNTIME_CLASS(CUIXColorBar)))
            return;
        CRect rectGutter = rectClient;
        rectGutter.right = rectGutter.left + pMenuBar->GetGutterWidth();
        const BOOL bFullHeight = pMenuBar->GutterBesideLogo;
        if (!bFullHeight)
            rectGutter.DeflateRect(0, 1);
        pDC->FillRect(rectGutter, &m_brBarBkgnd);
        // The separator gets a strip 2 pixels wide, just enough for its two lines. With a gutter
        // from 0 to 24, a full-height one holds it inside at 22 to 24; otherwise it lies outside
        // at 24 to 26.
        CRect rectLine = rectGutter;
        if (bFullHeight)
            rectLine.left = rectGutter.right - 2;
        else
            rectLine.right = (rectLine.left = rectGutter.right) + 2;
        DrawSeparator(pDC, rectLine, FALSE);
        return;
    }
    CUIXStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXStatusBar, pBar);
    CUIXRibbonStatusBar* pRibbonStatusBar = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, pBar);
    if (pStatusBar != NULL || pRibbonStatusBar != NULL) {
        const CSize sizeFrame = BarFrameSize(pBar->GetParent(), pBar);
        // A ribbon status bar that draws the frame's bottom border itself does not reach into it.
        const int cyBottom = pRibbonStatusBar != NULL && pRibbonStatusBar->IsBottomFrame() ? 0 : sizeFrame.cy;
        CRect rectExt;
        const BOOL bExt = pStatusBar != NULL ? pStatusBar->GetExtendedArea(rectExt)
                                             : pRibbonStatusBar->GetExtendedArea(rectExt);
        const UINT nImage = IsWindowActive(pBar->GetParent()) ? 0 : 1;
        // The background is widened by the frame's borders so that it runs on beneath them. With a
        // client width of 400, borders of 8 and an extended area from 300, the main part covers -8
        // to 308.
        CRect rect = rectClient;
        if (bExt)
            rect.right = rectExt.left;
        rect.left -= sizeFrame.cx;
        rect.right += sizeFrame.cx;
        rect.bottom += cyBottom;
        m_ctrlStatusBarBack.Draw(pDC, rect, nImage);
        if (bExt) {
            rectExt.right += sizeFrame.cx;
            rectExt.bottom += cyBottom;
            // The extended part is drawn second and starts one corner width early, so its left
            // corner overlaps the main part: with a corner of 5, it covers 295 to 408.
            rectExt.left -= m_ctrlStatusBarBack_Ext.GetParams().m_rectCorners.left;
            m_ctrlStatusBarBack_Ext.Draw(pDC, rectExt, nImage);
        }
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarToolBar))) {
        if (m_ctrlOutlookWndBar.IsValid())
            m_ctrlOutlookWndBar.Draw(pDC, rectClient, 0);
        else
            dm.FillGradient(rectClient, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBox)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBoxEx))) {
        dm.FillGradient(rectClient, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
        return;
    }
    // Bars that matched no class above, plain toolbars among them, get the 2003 background.
    CUIXVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

// bHorz means a horizontal bar, whose dots are stacked from top to bottom; otherwise they run from
// left to right.
void CUIXVisualManager2007::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar)
{
    if (!CanDrawImage() || uixtheme::IsBarInDialogLook(pBar) || m_ToolBarGripper.GetCount() == 0) {
        CUIXVisualManager2003::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
        return;
    }
    const CSize sizeImage = m_ToolBarGripper.GetImageSize();
    // The step divides the strip: an image without width (or height) along it draws nothing.
    const int nStep = bHorz ? sizeImage.cy : sizeImage.cx;
    if (nStep <= 0)
        return;

    // One row (or column) of dots at the far edge of the gripper.
    CRect rectStrip = rectGripper;
    if (bHorz)
        rectStrip.left = rectStrip.right - sizeImage.cx;
    else
        rectStrip.top = rectStrip.bottom - sizeImage.cy;

    if (CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pBar)) {
        // Line the dots up with the button images, not the buttons' edges.
        const int nButton = !CUIXToolBar::LargeIcons
                                ? (bHorz ? pToolBar->GetButtonSize().cy : pToolBar->GetButtonSize().cx)
                                : (bHorz ? pToolBar->GetRowHeight() : pToolBar->GetColumnWidth());
        const int nImage = bHorz ? pToolBar->GetImageSize().cy : pToolBar->GetImageSize().cx;
        // Buttons of 22 with images of 16 give an inset of 3. The lower bound of 0 keeps images
        // larger than their buttons from lengthening the strip.
        const int nInset = std::max(0, (nButton - nImage) / 2);
        if (bHorz)
            rectStrip.DeflateRect(0, nInset);
        else
            rectStrip.DeflateRect(nInset, 0);
    }

    const int nLength = bHorz ? rectStrip.Height() : rectStrip.Width();
    // One dot fewer than would fit, so that at least a step's length is left to share between the
    // ends. A strip of 16 with a step of 4 gets 3 dots, at 2, 6 and 10. Under two steps the count
    // is 0 or less and the loop draws nothing.
    const int nCount = (nLength - nStep) / nStep;
    const int nStart = (nLength - nCount * nStep) / 2;
    CPoint pt = rectStrip.TopLeft() + (bHorz ? CSize(0, nStart) : CSize(nStart, 0));
    for (int i = 0; i < nCount; i++) {
        m_ToolBarGripper.DrawInRect(pDC, CRect(pt, sizeImage), 0, 0, 0);
        (bHorz ? pt.y : pt.x) += nStep;
    }
}
