// The Office XP look of bars outside their buttons: backgrounds by kind of bar, dotted grippers, one-pixel
// borders and separators, the popup menu's frame with its joints to the parent button and menu, and menu shadows
// that leave the parent button unshaded.
#include "UIXVisualManagerXP.h"

#include "UIXAutoHideDockBar.h"
#include "UIXCalculator.h"
#include "UIXCalendarBar.h"
#include "UIXColorBar.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXOutlookBarPane.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

#include <afxext.h>

namespace {

// Checks the bar and its direct parent, so a bar nested deeper inside a rebar does not count. A
// bar without a parent is tested by its own class alone.
BOOL IsRebarOrInOne(CUIXBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CReBar)) ||
           (pBar->GetParent() != NULL && pBar->GetParent()->IsKindOf(RUNTIME_CLASS(CReBar)));
}

// The vertical (downwards) font for a vertical caption text, the regular one otherwise.
CFont& CaptionFont(BOOL bHorz)
{
    // The fonts are shared globals returned by reference; callers select them and put the old font
    // back, and must not delete them.
    return bHorz ? g_uixGlobalData.fontRegular : g_uixGlobalData.fontVertical;
}

// A popup menu bar whose separators follow the menu rules: colour bars, calculators and calendars draw plain
// lines, and a ribbon panel menu bar counts only while it shows a menu.
BOOL HasMenuSeparators(CUIXBaseControlBar* pBar)
{
    // The excluded kinds are tested along with the popup menu bar class because a bar may match
    // both, and the exclusion has to win.
    if (!pBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXColorBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CUIXCalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXCalendarBar)))
        return FALSE;
    // The cast gives NULL for an ordinary popup menu bar, which then counts as a menu without a
    // menuMode test.
    CUIXRibbonPanelMenuBar* pRibbonBar = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pBar);
    return pRibbonBar == NULL || pRibbonBar->menuMode;
}

} // namespace

CRect CUIXVisualManagerXP::MenuGutterRect(CUIXPopupMenuBar* pMenuBar, CRect rectClient)
{
    // An all-zero rectangle stands for "no image column"; OnFillBarBackground tests for it with
    // IsRectEmpty before filling.
    if (!pMenuBar->HasImageGutter())
        return CRect(0, 0, 0, 0);
    rectClient.right = rectClient.left + pMenuBar->GetGutterWidth();
    // A gutter beside the menu's logo runs the menu's whole height.
    if (!pMenuBar->GutterBesideLogo)
        rectClient.DeflateRect(0, 1);
    return rectClient;
}

// A NULL bar gives FALSE, which lets the gripper and separator code call this before checking
// their own pointer.
BOOL CUIXVisualManagerXP::IsDialogLook(const CUIXBaseControlBar* pBar)
{
    return pBar != NULL && pBar->IsDialogControl() && !pBar->IsVisualManagerMode();
}

void CUIXVisualManagerXP::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar)
{
    if (IsDialogLook(pBar)) {
        CUIXVisualManager::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
        return;
    }
    // The brushes are built on first use. Just the horizontal one is tested, so CreateGripperBrush
    // has to leave both ready.
    if (m_brGripperHorz.GetSafeHandle() == NULL)
        CreateGripperBrush();
    CUIXDockingControlBar* pDockingBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    const BOOL bMenuBar = pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar));

    // A docking bar's gripper is its caption: the dots run along it, so across the bar's docking direction.
    CRect rect = rectGripper;
    // For a docking bar bHorz is flipped here, and from this point on it describes the direction
    // of the caption: it picks the brush, the font and the text placement below.
    if (pDockingBar != NULL) {
        rect.DeflateRect(4, 0);
        bHorz = !bHorz;
    } else if (bHorz) {
        // Other bars get a strip three pixels wide in the middle of the gripper, five pixels short
        // at both ends. A gripper from x = 0 to 10 gives left = 4 and right = 7.
        rect.left = (rect.left + rect.right) / 2 - 1;
        rect.right = rect.left + 3;
        rect.DeflateRect(0, 5);
    } else {
        rect.top = (rect.top + rect.bottom) / 2 - 1;
        rect.bottom = rect.top + 3;
        rect.DeflateRect(5, 0);
    }

    // The pattern brush takes its two colours from the DC's text and background colours, so both
    // are set before the fill. The old values are restored at the end.
    const COLORREF clrTextOld = pDC->SetTextColor(m_clrGripper);
    const COLORREF clrBkOld =
        pDC->SetBkColor(pDockingBar != NULL || bMenuBar ? g_uixGlobalData.colorBarFace : m_clrBarBkgnd);
    pDC->FillRect(rect, bHorz ? &m_brGripperHorz : &m_brGripperVert);

    if (pDockingBar != NULL) {
        CString strCaption;
        pDockingBar->GetWindowText(strCaption);
        // The added spaces are painted with an opaque background, which leaves a small gap between
        // the caption and the dots on either side.
        strCaption = _T(" ") + strCaption + _T(" ");
        CFont* pFontOld = pDC->SelectObject(&CaptionFont(bHorz));
        const int nModeOld = pDC->SetBkMode(OPAQUE);
        pDC->SetTextColor(g_uixGlobalData.colorBarText);
        CRect rectText = rectGripper;
        const int nTextHeight = g_uixGlobalData.textHeight;
        // The text is centred by hand across the caption. With a height of 20 and a text height of
        // 13 it starts (20 - 13 - 1) / 2 = 3 pixels down.
        if (bHorz) {
            rectText.top += (rectText.Height() - nTextHeight - 1) / 2;
            pDC->DrawText(strCaption, rectText, 0);
        } else {
            // The downward font extends to the left of its starting point, so the start is
            // measured from the right edge: a width of 20 and a text height of 13 put it 4 pixels
            // in. The rectangle has no height, hence DT_NOCLIP; without it the text would be
            // clipped away.
            rectText.left = rectText.right - (rectText.Width() - nTextHeight + 1) / 2;
            rectText.bottom = rectText.top;
            pDC->DrawText(strCaption, rectText, DT_NOCLIP);
        }
        pDC->SetBkMode(nModeOld);
        pDC->SelectObject(pFontOld);
    }
    pDC->SetTextColor(clrTextOld);
    pDC->SetBkColor(clrBkOld);
}

void CUIXVisualManagerXP::OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect)
{
    // Two nested rings: the border colour outside, the menu colour inside. From the deflation on,
    // rect is the area within the outer frame, and the joint arithmetic below relies on that.
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, m_clrMenuLight, m_clrMenuLight);
    // The image margin reaches the outer frame.
    pDC->FillRect(CRect(1, 1, 2, rect.bottom - 1), &m_brBarBkgnd);
    if (pMenu == NULL)
        return;

    // A submenu of a toolbar's customize menu joins its parent over the item that opened it.
    CUIXPopupMenu* pParentMenu = pMenu->GetParentPopupMenu();
    CUIXToolbarMenuButton* pButton = pMenu->ParentButton;
    if (pParentMenu != NULL && pParentMenu->QuickCustomizeType != 0 &&
        (pMenu->GetExStyle() & WS_EX_LAYOUTRTL) == 0 && pButton != NULL && pButton->ShowArrow) {
        // The two menus' screen positions decide on which side the joint lies, and the first
        // item's rectangle gives its height.
        CRect rectParent, rectMenu, rectItem(0, 0, 0, 0);
        pParentMenu->GetWindowRect(rectParent);
        pMenu->GetWindowRect(rectMenu);
        if (CUIXToolbarButton* pItem = pMenu->GetMenuItem(0))
            rectItem = pItem->Rect;
        CRect rectJoint = rect;
        // The joint is two pixels wide and covers both rings. In a menu 100 wide rect runs from 1
        // to 99, so the joint spans x = 98 to 100 on the right or 0 to 2 on the left.
        if (rectParent.left > rectMenu.left) {
            rectJoint.left = rect.right - 1;
            rectJoint.right = rect.right + 1;
        } else {
            rectJoint.right = rect.left + 1;
            rectJoint.left = rect.left - 1;
        }
        // A parent starting at or above this menu is joined at the first item, a lower one at the
        // bottom over the same height. Without a first item rectItem stays zero, the joint comes
        // out empty and nothing is filled.
        if (rectParent.top <= rectMenu.top)
            rectJoint.bottom = rectItem.bottom;
        else
            rectJoint.top = rect.bottom - rectItem.Height();
        if (!rectJoint.IsRectEmpty())
            pDC->FillRect(rectJoint, &m_brBarBkgnd);
    }

    if (CUIXToolBar::IsCustomizeMode() || !m_bConnectMenuToParent || pButton == NULL || pParentMenu != NULL ||
        !pButton->AllowsAttachedBorder())
        return;
    CWnd* pButtonParent = pButton->ParentWnd;
    if (pButtonParent == NULL || pButtonParent->GetSafeHwnd() == NULL)
        return;
    // The button's rectangle is in its own window's coordinates and is mapped to the menu's, so
    // that it can be compared with rect.
    CRect rectButton = pButton->Rect;
    pButtonParent->MapWindowPoints(pMenu, rectButton);

    CRect rectJoint;
    int nLength = 0, nLimit = 0;
    // Directions 1 to 4 place the joint on the menu's top, bottom, left and right frame line. It
    // is a pixel shorter than the button at both ends: a button from x = 10 to 60 gives 11 to 59,
    // so the side lines of both frames still meet.
    switch (pMenu->DropDirection) {
    case 1:
        rectJoint.SetRect(rectButton.left + 1, rect.top - 1, rectButton.right - 1, rect.top);
        break;
    case 2:
        rectJoint.SetRect(rectButton.left + 1, rect.bottom, rectButton.right - 1, rect.bottom + 1);
        break;
    case 3:
        rectJoint.SetRect(rect.left - 1, rectButton.top + 1, rect.left, rectButton.bottom - 1);
        break;
    case 4:
        rectJoint.SetRect(rect.right, rectButton.top + 1, rect.right + 1, rectButton.bottom - 1);
        break;
    default:
        return;
    }
    // The limit is the menu's full outer size, as rect is one pixel smaller on each side. The
    // length compared is already trimmed by two, so with a menu 100 wide a button of 102 still
    // gets its joint and one of 103 does not.
    if (pMenu->DropDirection <= 2) {
        nLength = rectJoint.Width();
        nLimit = rect.Width() + 2;
    } else {
        nLength = rectJoint.Height();
        nLimit = rect.Height() + 2;
    }
    // A button wider than its menu gets no joint.
    if (nLength > nLimit)
        return;
    // Clipping to the menu cuts off the part of a button that sticks out past it. Clipping to the
    // button grown by one pixel drops the joint when the two do not touch: for direction 1 with
    // the menu's top at 0, a button ending at y = 0 is joined, one ending at -1 is not.
    CRect rectMenuArea = rect, rectButtonArea = rectButton;
    rectMenuArea.InflateRect(1, 1);
    rectButtonArea.InflateRect(1, 1);
    rectJoint.IntersectRect(rectJoint, rectMenuArea);
    rectJoint.IntersectRect(rectJoint, rectButtonArea);
    pDC->FillRect(rectJoint, &m_brMenuJoint);
}

void CUIXVisualManagerXP::OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude,
                                           int nDepth, int nMinBrightness, int nMaxBrightness,
                                           CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRTL)
{
    // The comparison is with the all-zero rectangle, not with emptiness in general. Here the
    // shadow goes straight to the target.
    if (rectExclude == CRect(0, 0, 0, 0)) {
        CUIXDrawManager dm(*pDC);
        dm.DrawShadow(rectClient, nDepth, nMinBrightness, nMaxBrightness, pBmpSaveBottom, pBmpSaveRight,
                      shadowColor, !bRTL);
        return;
    }
    // The shadow is drawn off screen, the excluded area (the parent button) copied back unshaded over it.
    CDC dcMem;
    CBitmap bmpMem;
    // The bitmap has room for the shadow to the right and below: a client area of 200 by 100 with
    // depth 5 needs 205 by 105. If the DC or bitmap cannot be created, no shadow is drawn.
    const CSize size(rectClient.Width() + nDepth, rectClient.Height() + nDepth);
    if (!dcMem.CreateCompatibleDC(pDC) || !bmpMem.CreateCompatibleBitmap(pDC, size.cx, size.cy))
        return;
    CBitmap* pBmpOld = dcMem.SelectObject(&bmpMem);
    // The final copy covers this whole area, so pixels the shadow leaves alone must already hold
    // what is on the target.
    dcMem.BitBlt(0, 0, size.cx, size.cy, pDC, rectClient.left, rectClient.top, SRCCOPY);
    {
        CUIXDrawManager dm(dcMem);
        dm.DrawShadow(CRect(CPoint(0, 0), rectClient.Size()), nDepth, nMinBrightness, nMaxBrightness,
                      pBmpSaveBottom, pBmpSaveRight, shadowColor, !bRTL);
    }
    // The target has not been drawn on yet and still holds the unshaded pixels, so this copy must
    // come before the one back to pDC.
    dcMem.BitBlt(rectExclude.left - rectClient.left, rectExclude.top - rectClient.top, rectExclude.Width(),
                 rectExclude.Height(), pDC, rectExclude.left, rectExclude.top, SRCCOPY);
    pDC->BitBlt(rectClient.left, rectClient.top, size.cx, size.cy, &dcMem, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the DC, and GDI does not delete a bitmap that is still
    // selected.
    dcMem.SelectObject(pBmpOld);
}

// The rectangle is both input and output: it comes back smaller by one pixel on each side that has
// a border, leaving the caller the inside.
void CUIXVisualManagerXP::OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect)
{
    if (IsDialogLook(pBar)) {
        CUIXVisualManager::OnDrawBarBorder(pDC, pBar, rect);
        return;
    }
    const DWORD dwStyle = pBar->GetBarStyle();
    if ((dwStyle & CBRS_BORDER_ANY) == 0)
        return;
    // On glass, black painted by GDI shows as transparent.
    const COLORREF clr = pBar->IsAeroMode() ? RGB(0, 0, 0) : g_uixGlobalData.colorBarFace;
    // FillSolidRect changes the DC's background colour, so the old one is kept and restored.
    const COLORREF clrBkOld = pDC->GetBkColor();
    // The lines are drawn from the origin: the rectangle's left and top count as 0.
    const int w = rect.Width(), h = rect.Height();
    if (dwStyle & CBRS_BORDER_LEFT)
        pDC->FillSolidRect(0, 0, 1, h - 1, clr);
    if (dwStyle & CBRS_BORDER_TOP)
        pDC->FillSolidRect(0, 0, w - 1, 1, clr);
    // The negative width fills leftwards from rect.right, which covers the last column inside the
    // bar; the bottom line does the same upwards.
    if (dwStyle & CBRS_BORDER_RIGHT)
        pDC->FillSolidRect(rect.right, 0, -1, h, clr);
    if (dwStyle & CBRS_BORDER_BOTTOM)
        pDC->FillSolidRect(0, rect.bottom, w - 1, -1, clr);
    // The sides are moved after the drawing because the lines above use rect.right and rect.bottom
    // as positions. With four borders, (0, 0, 100, 30) becomes (1, 1, 99, 29).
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

void CUIXVisualManagerXP::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient,
                                              CRect rectClip, BOOL bNCArea)
{
    // Bars on glass and in rebars look the same in every look.
    if (pBar->IsAeroMode() || IsRebarOrInOne(pBar)) {
        CUIXVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    // An empty clip rectangle means the whole client area.
    if (rectClip.IsRectEmpty())
        rectClip = rectClient;

    CUIXOutlookBarPane* pOutlookPane = DYNAMIC_DOWNCAST(CUIXOutlookBarPane, pBar);
    // The kinds are tested one after another and the first match returns. A bar may match several,
    // so special kinds must stay ahead of the general popup menu bar and toolbar tests.
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar)) || (pOutlookPane != NULL && pOutlookPane->HasBackImage()) ||
        pBar->IsKindOf(RUNTIME_CLASS(CUIXCalculator))) {
        CUIXVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (CUIXColorBar* pColorBar = DYNAMIC_DOWNCAST(CUIXColorBar, pBar)) {
        // A colour bar blends with its host: the base fill in dialog look, the dialog's own
        // background when its parent is a dialog, the bar colour when torn off, and the menu
        // colour otherwise.
        if (IsDialogLook(pBar)) {
            CUIXVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        } else if (CDialog* pDialog = DYNAMIC_DOWNCAST(CDialog, pBar->GetParent())) {
            pDC->FillRect(rectClient, GetDialogBackgroundBrush(pDialog));
        } else {
            pDC->FillRect(rectClip, pColorBar->IsTearOff ? &m_brBarBkgnd : &m_brMenuLight);
        }
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXCalendarBar))) {
        pDC->FillRect(rectClip, &m_brMenuLight);
        return;
    }
    if (CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pBar)) {
        pDC->FillRect(rectClip, &m_brMenuLight);
        // The margin is computed from the client area, not the clip, so its place does not depend
        // on what is being repainted. It lies over the menu colour and has to be filled second.
        const CRect rectGutter = MenuGutterRect(pMenuBar, rectClient);
        if (!rectGutter.IsRectEmpty())
            pDC->FillRect(rectGutter, &m_brBarBkgnd);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar))) {
        if (IsDialogLook(pBar))
            CUIXVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        else
            pDC->FillRect(rectClip, &m_brBarBkgnd);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXAutoHideDockBar))) {
        pDC->FillRect(rectClip, &m_brTabBack);
        return;
    }
    CUIXVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

void CUIXVisualManagerXP::OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz)
{
    if (IsDialogLook(pBar)) {
        CUIXVisualManager::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
        return;
    }
    CPoint ptFrom, ptTo;
    // The NULL test comes first because HasMenuSeparators uses the pointer. A TRUE result also
    // proves the bar's class, which the static_cast below needs.
    const BOOL bMenu = !bIsHoriz && pBar != NULL && HasMenuSeparators(pBar);
    // The flag describes the bar, not the line: a horizontal bar gets a vertical line. LineTo
    // leaves out its end point, so a rectangle from y = 0 to 20 is drawn from 0 to 18.
    if (bIsHoriz) {
        const int x = (rect.left + rect.right) / 2;
        ptFrom = CPoint(x, rect.top);
        ptTo = CPoint(x, rect.bottom - 1);
    } else {
        const int y = (rect.top + rect.bottom) / 2;
        ptFrom = CPoint(rect.left, y);
        ptTo = CPoint(rect.right, y);
    }
    if (bMenu) {
        // Menu separators start beside the image margin and stop short of the bar's right edge.
        CUIXPopupMenuBar* pMenuBar = static_cast<CUIXPopupMenuBar*>(pBar);
        const int nImageWidth = CUIXToolBar::GetMenuImageSize().cx;
        const int nMargin = GetMenuImageMargin();
        // With rect.left = 0, images 16 wide and a margin of 4, the line starts at x = 21.
        ptFrom.x = rect.left + nImageWidth + nMargin + 1;
        CRect rectClient;
        pBar->GetClientRect(rectClient);
        // An end within 50 pixels of the client's right edge, or beyond it, is moved to 5 pixels
        // before that edge. With the edge at 200, an end at 180 becomes 195, while one at 120
        // stays.
        if (rectClient.right - ptTo.x < 50)
            ptTo.x = rectClient.right - 5;
        if (!pMenuBar->HasImageGutter())
            ptFrom.x = 0;
        CUIXPopupMenu* pMenu = DYNAMIC_DOWNCAST(CUIXPopupMenu, pBar->GetParent());
        // This start leaves room for two image widths and three margins: 2 * 16 + 3 * 4 + 2 = 46
        // with the same numbers. It comes last and so overrides the starts set above.
        if (pMenu != NULL && pMenu->GutterStyle == 0)
            ptFrom.x = rect.left + 2 * nImageWidth + 3 * nMargin + 2;
    }

    // A separator colour of its own takes precedence over both other ways of drawing; -1 means
    // none is set. The local pen must be deselected before it goes out of scope.
    if (bMenu && m_clrMenuSeparator != (COLORREF)-1) {
        CPen pen(PS_SOLID, 1, m_clrMenuSeparator);
        CPen* pPenOld = pDC->SelectObject(&pen);
        pDC->MoveTo(ptFrom);
        pDC->LineTo(ptTo);
        pDC->SelectObject(pPenOld);
    } else if (drawingOnGlass) {
        // Plain GDI lines carry no alpha, which glass needs, so the draw manager draws the line
        // here.
        CUIXDrawManager dm(*pDC);
        dm.DrawLine(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y, m_clrSeparator);
    } else {
        CPen* pPenOld = pDC->SelectObject(&m_penSeparator);
        pDC->MoveTo(ptFrom);
        pDC->LineTo(ptTo);
        pDC->SelectObject(pPenOld);
    }
}
