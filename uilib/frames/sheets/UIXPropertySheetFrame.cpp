// The library property sheet: the messages it hands to its dialog implementation (caption, frame, activation,
// placement) and the library's own messages.
#include "UIXPropertySheet.h"

#include "UIXGlobalData.h"
#include "UIXPropertyPage.h"
#include "UIXShadowManager.h"
#include "UIXVisualManager.h"

// Offers the sheet's frame, mouse, activation and placement messages to its dialog implementation,
// dlgImpl, which draws and tracks the library's own caption and frame. Where dlgImpl reports that
// it handled a message, as in painting, sizing or hit-testing the frame, the default handling is
// skipped; elsewhere both run, in an order that differs by message. The last handlers answer the
// library's own messages for a new visual manager and for backstage mode.
void CUIXPropertySheet::OnNcPaint()
{
    // A child sheet with a border draws it as the library's controls do.
    if (childSheet && (GetStyle() & WS_BORDER) && IsVisualManagerStyle()) {
        CUIXVisualManager::GetInstance()->OnDrawControlBorderNC(this);
        return;
    }
    if (!dlgImpl.OnNcPaint())
        Default();
}

void CUIXPropertySheet::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!dlgImpl.OnNcCalcSize(bCalcValidRects, lpncsp))
        CPropertySheet::OnNcCalcSize(bCalcValidRects, lpncsp);
}

LRESULT CUIXPropertySheet::OnNcHitTest(CPoint point)
{
    // 0 is HTNOWHERE: the implementation has no opinion and the base class decides.
    const UINT nHit = dlgImpl.HitTestNonClient(point);
    return nHit != 0 ? nHit : CPropertySheet::OnNcHitTest(point);
}

void CUIXPropertySheet::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    dlgImpl.OnNcMouseMove(nHitTest, point);
    CPropertySheet::OnNcMouseMove(nHitTest, point);
}

void CUIXPropertySheet::OnMouseMove(UINT nFlags, CPoint point)
{
    dlgImpl.OnMouseMove(point);
    CPropertySheet::OnMouseMove(nFlags, point);
}

void CUIXPropertySheet::OnLButtonUp(UINT nFlags, CPoint point)
{
    dlgImpl.OnLButtonUp(point);
    CPropertySheet::OnLButtonUp(nFlags, point);
}

void CUIXPropertySheet::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Plain moves and resizes do not concern the frame, so only a frame change is passed on.
    if (lpwndpos->flags & SWP_FRAMECHANGED)
        dlgImpl.OnWindowPosChanged(lpwndpos);
    CPropertySheet::OnWindowPosChanged(lpwndpos);
    // Done after the base class and for each position change, so that the shadow stays with the
    // window when it is merely moved.
    if (dlgImpl.shadowManager != NULL)
        dlgImpl.shadowManager->Reposition();
}

void CUIXPropertySheet::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    dlgImpl.OnGetMinMaxInfo(lpMMI);
    CPropertySheet::OnGetMinMaxInfo(lpMMI);
}

HBRUSH CUIXPropertySheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Control colours are taken over only when the header lies on the band; a null brush falls
    // through to the base class.
    if (headerOnBand) {
        if (HBRUSH hBrush = dlgImpl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CPropertySheet::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CUIXPropertySheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CPropertySheet::OnActivate(nState, pWndOther, bMinimized);
    dlgImpl.OnActivate(nState, pWndOther);
}

BOOL CUIXPropertySheet::OnNcActivate(BOOL bActive)
{
    // A result of FALSE refuses the change of activation, and the caption then keeps its present
    // state.
    const BOOL bResult = (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
    if (bResult)
        dlgImpl.OnNcActivate(bActive);
    return bResult;
}

void CUIXPropertySheet::OnEnable(BOOL bEnable)
{
    CPropertySheet::OnEnable(bEnable);
    // A disabled sheet shows its caption as an inactive one does, for example while a modal window
    // is open over it.
    dlgImpl.OnNcActivate(bEnable);
}

void CUIXPropertySheet::OnSysCommand(UINT nID, LPARAM lParam)
{
    dlgImpl.OnSysCommand(nID, lParam);
    CPropertySheet::OnSysCommand(nID, lParam);
}

LRESULT CUIXPropertySheet::OnSetText(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    // Default stores the new text and may paint the standard caption over the library's own, so
    // the frame is drawn again.
    if (lResult && IsVisualManagerStyle() && dlgImpl.nonClientLook)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    return lResult;
}

// A restored placement changes the client size: the page host follows.
void CUIXPropertySheet::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // Kept before the placement is loaded, as loading it can resize the window and change
    // currentClientSize on the way.
    const CSize sizeKept = currentClientSize;
    if (dlgImpl.LoadPlacement(NULL)) {
        CRect rectClient;
        GetClientRect(rectClient);
        const int dx = rectClient.Width() - sizeKept.cx;
        const int dy = rectClient.Height() - sizeKept.cy;
        if (tabWindow.GetSafeHwnd() != NULL) {
            CRect rect;
            tabWindow.GetWindowRect(rect);
            tabWindow.SetWindowPos(NULL, 0, 0, rect.Width() + dx, rect.Height() + dy,
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            tabWindow.SetActiveTab(GetActiveIndex());
        } else if (dlgImpl.layout != NULL && GetActivePage() != NULL && GetNavigationWidth() > 0) {
            SetActivePage(GetActivePage());
        }
    }
    CPropertySheet::OnShowWindow(bShow, nStatus);
}

LRESULT CUIXPropertySheet::OnChangeVisualManager(WPARAM, LPARAM)
{
    dlgImpl.ApplyNonClientLook();
    // Only the pane look has this window; its buttons are placed again for the new manager.
    if (pane.GetSafeHwnd() != NULL) {
        pane.ResetScroll();
        pane.AdjustLocations();
        RedrawWindow();
    }
    return 0;
}

LRESULT CUIXPropertySheet::OnSetBackstageMode(WPARAM, LPARAM)
{
    // This mode is only ever switched on here. The separator goes with it, as OnEraseBkgnd would
    // otherwise still draw its line on the backstage background.
    backstage = TRUE;
    pageSeparator = FALSE;
    list.backstageMode = TRUE;
    for (int i = 0; i < GetPageCount(); i++) {
        // Pages that are not library pages have no dialog implementation to switch and are passed
        // over.
        if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, GetPage(i)))
            pPage->dlgImpl.EnableBackstageMode();
    }
    return 0;
}
