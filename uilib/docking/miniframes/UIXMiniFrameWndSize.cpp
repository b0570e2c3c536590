// The floating frame: its size around the bar, the minimum tracking size, stretching a floating toolbar, staying
// on the work area, the caption's active look, mouse activation and focus, and the drop shadow.
#include "UIXMiniFrameWnd.h"

#include "UIXBaseToolBar.h"
#include "UIXControlBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXRegisteredMessages.h"
#include "UIXShadowManager.h"
#include "UIXTabbedToolbar.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

#include <algorithm>

namespace {

// The light grey of an inactive frame's shadow, and of a toolbar frame's.
const COLORREF kQuietShadowColor = RGB(192, 192, 192);

// Walks up the whole owner chain, so indirect ownership counts: for a tooltip owned by a floating
// frame that hOwner owns, the match comes at the second step. The window itself is not compared,
// and one without an owner gives FALSE.
BOOL IsOwnedBy(HWND hWnd, HWND hOwner)
{
    for (HWND h = ::GetWindow(hWnd, GW_OWNER); h != NULL; h = ::GetWindow(h, GW_OWNER)) {
        if (h == hOwner)
            return TRUE;
    }
    return FALSE;
}

struct RaiseCheck
{
    HWND window;
    BOOL onTop;
};

// EnumWindows hands over the top-level windows from the top of the z-order down. The walk ends
// with onTop TRUE when it meets the window itself, or with onTop still FALSE at the first window
// above it that is neither topmost nor owned by it.
BOOL CALLBACK IsAboveOnlyTopmostOrOwned(HWND hWnd, LPARAM lParam)
{
    RaiseCheck* pCheck = (RaiseCheck*)lParam;
    if (hWnd == pCheck->window) {
        pCheck->onTop = TRUE;
        return FALSE;
    }
    return (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 || IsOwnedBy(hWnd, pCheck->window);
}

// Whether bringing a top-level window to the top would leave every window where it is: only topmost windows
// and windows it owns lie above it. Raising a frame moves each of its owned popups (tooltips among them) again,
// a series of round trips to the window server under Wine for every one, so a frame already on top is left.
BOOL IsOnTopOfItsBand(HWND hWnd)
{
    // EnumWindows does not list child windows, and a topmost window lies in the other band; both
    // get FALSE, so the caller raises them.
    if ((::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0 ||
        (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
        return FALSE;
    RaiseCheck check = {hWnd, FALSE};
    ::EnumWindows(IsAboveOnlyTopmostOrOwned, (LPARAM)&check);
    return check.onTop;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Size and layout

void CUIXMiniFrameWnd::SizeToContent()
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL)
        return;
    const CSize size = pBar->CalcFixedLayout(FALSE, TRUE);
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    // Borders and caption are measured as window minus client. With a window of 210x130, a client
    // area of 200x100 and a bar of 240x60 the frame becomes 250x90. SWP_NOMOVE makes the two zeros
    // count for nothing.
    SetWindowPos(NULL, 0, 0, rectWindow.Width() - rectClient.Width() + size.cx,
                 rectWindow.Height() - rectClient.Height() + size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXMiniFrameWnd::SizeToBarLayout()
{
    if (CUIXBaseControlBar* pBar = GetControlBar()) {
        pBar->AdjustLayout();
        SizeToContent();
    }
}

void CUIXMiniFrameWnd::RecalcLayout()
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    BOOL bGrown = FALSE;
    CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pBar);
    // The bar may come out larger than the client area: with 80x40 available and a minimum of
    // 100x30 it gets 100x40. The frame then grows around it through SizeToContent below.
    if (KeepBarsAtMinSize && pControlBar != NULL) {
        CSize sizeMin;
        pControlBar->GetMinSize(sizeMin);
        if (rect.Width() < sizeMin.cx || rect.Height() < sizeMin.cy) {
            rect.right = rect.left + std::max(rect.Width(), (int)sizeMin.cx);
            rect.bottom = rect.top + std::max(rect.Height(), (int)sizeMin.cy);
            bGrown = TRUE;
        }
    }
    pBar->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (bGrown)
        SizeToContent();
}

void CUIXMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (CUIXBaseControlBar* pBar = GetControlBar())
        pBar->AdjustLayout();
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectOnScreen = rectWindow;
    AdjustToWorkArea(rectOnScreen, NULL);
    // Just the corner is taken from the adjusted rectangle. SWP_NOSIZE keeps this a pure move, so
    // it does not bring another WM_SIZE and loop back here.
    if (rectOnScreen.TopLeft() != rectWindow.TopLeft())
        SetWindowPos(NULL, rectOnScreen.left, rectOnScreen.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

void CUIXMiniFrameWnd::GetMinTrackSize(CSize sizeBarMin, MINMAXINFO* pMMI)
{
    CRect rectBorder;
    CalcBorderSize(rectBorder);
    // Buttons and bar share the width, so the larger counts, plus both borders: buttons of 60, a
    // bar minimum of 100 and borders of 4 give 108, unless minWidth is more. The height adds the
    // caption, which lies above the bar.
    pMMI->ptMinTrackSize.x = (LONG)
        std::max(minWidth, std::max(GetCaptionButtonTotalWidth(), (int)sizeBarMin.cx) + (int)(rectBorder.left + rectBorder.right));
    pMMI->ptMinTrackSize.y = (LONG)
        std::max(minHeight, (int)(sizeBarMin.cy + captionHeight + rectBorder.top + rectBorder.bottom));
}

void CUIXMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar())) {
        CSize sizeMin;
        pBar->GetMinSize(sizeMin);
        GetMinTrackSize(sizeMin, lpMMI);
    }
    CWnd::OnGetMinMaxInfo(lpMMI);
}

void CUIXMiniFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CWnd::OnSizing(fwSide, pRect);
    if (rolledUp)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A tabbed toolbar takes the size of its tabs: its frame cannot be resized.
    if (DYNAMIC_DOWNCAST(CUIXTabbedToolbar, GetControlBar()) != NULL) {
        *pRect = rectWindow;
        return;
    }
    CRect rectNew(pRect);
    const BOOL bHorzSide = fwSide == WMSZ_LEFT || fwSide == WMSZ_RIGHT;
    if ((bHorzSide && rectNew.Width() == rectWindow.Width()) || (!bHorzSide && rectNew.Height() == rectWindow.Height()))
        return;
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, GetControlBar());
    if (pToolBar == NULL)
        return;
    CRect rectBorder;
    CalcBorderSize(rectBorder);
    const int nWidth = rectNew.Width() - rectBorder.left - rectBorder.right;
    const int nHeight = rectNew.Height() - rectBorder.top - rectBorder.bottom - captionHeight;
    // Measured before StretchBar changes the layout. Just the difference between the two sizes
    // goes into the rectangle, so borders and caption keep their share.
    const CSize sizeCurrent = pToolBar->CalcSize(FALSE);
    const CSize sizeNew = pToolBar->StretchBar(bHorzSide ? nWidth : nHeight, !bHorzSide);
    const int dx = sizeNew.cx - sizeCurrent.cx;
    const int dy = sizeNew.cy - sizeCurrent.cy;

    // The frame follows the toolbar's steps, not the mouse. If the bar goes from 200 to 176 wide
    // in a frame of 210, dx is -24 and the frame becomes 186 wide: the right edge moves when the
    // right side is dragged, otherwise the left one.
    if (dx != 0) {
        if (fwSide == WMSZ_RIGHT)
            rectNew.right = rectNew.left + rectWindow.Width() + dx;
        else
            rectNew.left = rectNew.right - rectWindow.Width() - dx;
    } else if (fwSide == WMSZ_RIGHT) {
        // The bar's width did not change: the dragged side goes back to where the window has it,
        // until the mouse has moved far enough for the next step.
        rectNew.right = rectWindow.right;
    } else {
        rectNew.left = rectWindow.left;
    }
    if (dy != 0) {
        if (fwSide == WMSZ_BOTTOM || fwSide == WMSZ_RIGHT || fwSide == WMSZ_LEFT)
            rectNew.bottom = rectNew.top + rectWindow.Height() + dy;
        else
            rectNew.top = rectNew.bottom - rectWindow.Height() - dy;
    } else if (fwSide == WMSZ_BOTTOM) {
        rectNew.bottom = rectWindow.bottom;
    } else {
        rectNew.top = rectWindow.top;
    }
    *pRect = rectNew;
    pToolBar->AdjustLayout();
    BOOL bFullDrag = TRUE;
    ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    // When the system drags an outline, the window keeps its old size during the drag, while the
    // toolbar has been stretched already; the frame is sized here to match it. Should the query
    // fail, bFullDrag stays TRUE and this is skipped.
    if (!bFullDrag)
        SetWindowPos(NULL, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXMiniFrameWnd::OnExitSizeMove()
{
    // OnSetFocus noted the window that had the focus before a toolbar frame took it. That window
    // may be gone by now, hence the test.
    if (focusToRestore != NULL && ::IsWindow(focusToRestore))
        ::SetFocus(focusToRestore);
    focusToRestore = NULL;
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, GetControlBar());
    if (pToolBar != NULL) {
        CRect rectClient;
        GetClientRect(rectClient);
        // Differences of up to 2 pixels are left alone: a stored width of 200 stays for a client
        // width of 202 and is stretched again at 203.
        if (abs(pToolBar->MRUWidth - rectClient.Width()) > 2) {
            pToolBar->StretchBar(rectClient.Width(), FALSE);
            pToolBar->AdjustLayout();
        }
    }
    CWnd::OnExitSizeMove();
}

void CUIXMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    lpwndpos->flags |= SWP_NOACTIVATE;
    // With SWP_NOMOVE x and y carry no position and must not be corrected. With SWP_NOSIZE cx and
    // cy carry no size, so the present one is used.
    if ((lpwndpos->flags & SWP_NOMOVE) == 0) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        const CSize size = (lpwndpos->flags & SWP_NOSIZE) != 0 ? rectWindow.Size() : CSize(lpwndpos->cx, lpwndpos->cy);
        CRect rect(CPoint(lpwndpos->x, lpwndpos->y), size);
        const CRect rectMargins(captionHeight, captionHeight, captionHeight, captionHeight);
        AdjustToWorkArea(rect, &rectMargins);
        lpwndpos->x = rect.left;
        lpwndpos->y = rect.top;
    }
    CWnd::OnWindowPosChanging(lpwndpos);
}

void CUIXMiniFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    if (shadow != NULL)
        shadow->Reposition();
}

void CUIXMiniFrameWnd::AdjustToWorkArea(CRect& rect, const CRect* pMargins) const
{
    // The stored monitor and work area serve during a move, for a corner inside that monitor; a
    // frame dragged onto another monitor falls through to the lookup.
    if (moving && moveMonitor.PtInRect(rect.TopLeft()))
        CUIXGlobalUtils::AdjustRectToArea(rect, moveWorkArea, pMargins);
    else
        g_uixGlobalUtils.AdjustRectToWorkArea(rect, pMargins);
}

//////////////////////////////////////////////////////////////////////////////
// Activation and focus

void CUIXMiniFrameWnd::SetActiveLook(BOOL bActive)
{
    if (bActive == active)
        return;
    active = bActive;
    if (FindDockManager() != NULL)
        SendMessage(WM_NCPAINT);
}

BOOL CUIXMiniFrameWnd::OnNcActivate(BOOL /*bActive*/)
{
    // With the style, the look set last stays, and WF_KEEPMINIACTIVE refuses the change
    // altogether. Without it the focus decides. DefWindowProc is not called in either case, so the
    // system does not draw a caption of its own.
    if (GetStyle() & MFS_SYNCACTIVE) {
        if (m_nFlags & WF_KEEPMINIACTIVE)
            return FALSE;
    } else {
        SetActiveLook(::GetFocus() == m_hWnd);
    }
    UpdateShadowColor();
    return TRUE;
}

LRESULT CUIXMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    const HWND hFocus = ::GetFocus();
    // Focus in a control deep inside the frame counts too. Such focus changes need not bring
    // WM_NCACTIVATE, so the idle pass brings the look up to date.
    const BOOL bActive = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    if (bActive != active) {
        SetActiveLook(bActive);
        UpdateShadowColor();
    }
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    return 0;
}

LRESULT CUIXMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM)
{
    const DWORD dwStyle = GetStyle();
    if (wParam & (FS_SHOW | FS_HIDE))
        SetWindowPos(NULL, 0, 0, 0, 0,
                     ((wParam & FS_SHOW) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         SWP_NOACTIVATE);
    if (wParam & (FS_ENABLE | FS_DISABLE))
        EnableWindow((wParam & FS_ENABLE) != 0);
    if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) && (dwStyle & MFS_SYNCACTIVE)) {
        // Without the style the frame reads its own look from the focus.
        ModifyStyle(MFS_SYNCACTIVE, 0);
        SendMessage(WM_NCACTIVATE, (wParam & FS_ACTIVATE) != 0);
        ModifyStyle(0, MFS_SYNCACTIVE);
    }
    return (dwStyle & MFS_SYNCACTIVE) != 0 && (wParam & FS_SYNCACTIVE) != 0;
}

int CUIXMiniFrameWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (GetControlBar() != NULL && GetControlBar()->IsKindOf(RUNTIME_CLASS(CUIXToolBar))) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // A click on the caption or border raises the frame by hand and leaves the focus where it
        // was. MA_NOACTIVATE still lets the click itself through.
        if (HitTest(ptCursor, TRUE) != HTCLIENT) {
            SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return MA_NOACTIVATE;
        }
    }
    return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void CUIXMiniFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar)))
        focusToRestore = pOldWnd->GetSafeHwnd();
    CUIXBaseControlBar* pFirst = GetFirstVisibleBar();
    if (pFirst != NULL && pFirst->CanFocus())
        pFirst->SetFocus();
    if (parentWnd != NULL && ::IsWindow(parentWnd) && !IsOnTopOfItsBand(parentWnd))
        ::SetWindowPos(parentWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

//////////////////////////////////////////////////////////////////////////////
// The shadow

void CUIXMiniFrameWnd::CreateShadow()
{
    if (shadow != NULL || !CUIXVisualManager::GetInstance()->IsThinFrameBorder() || g_uixGlobalData.isWin9x ||
        g_uixGlobalData.isWinNT4)
        return;
    shadow = new CUIXShadowManager(this, FALSE);
    if (holdsToolBar)
        shadow->Create(CSize(4, 4), -1, 75, 0.0, 0.0);
    else
        shadow->Create(CSize(6, 6), -1, -1, 0.0, 0.65);
}

void CUIXMiniFrameWnd::DeleteShadow()
{
    // Reset because the other methods take a non-null pointer to mean a live shadow; deleting NULL
    // does nothing.
    delete shadow;
    shadow = NULL;
}

void CUIXMiniFrameWnd::UpdateShadowColor()
{
    // Grey for an inactive frame and for a toolbar frame in either state; an active frame of panes
    // passes -1 instead of the grey.
    if (shadow != NULL)
        shadow->UpdateShadowImages(!active || holdsToolBar ? kQuietShadowColor : (COLORREF)-1);
}

void CUIXMiniFrameWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    if (!bShow) {
        DeleteShadow();
        return;
    }
    if (shadow != NULL)
        return;
    CreateShadow();
    if (shadow != NULL) {
        UpdateShadowColor();
        shadow->Reposition();
    }
}

LRESULT CUIXMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    // The caption height comes first, so that the new value is in place when SWP_FRAMECHANGED
    // below makes the system work out the client area again.
    RecalcCaptionHeight();
    if (CUIXBaseControlBar* pBar = GetControlBar())
        pBar->SendMessageToDescendants(UIXM_CHANGEVISUALMANAGER, wParam, lParam, TRUE, FALSE);
    // Made anew rather than recoloured: whether there is a shadow at all depends on
    // IsThinFrameBorder of the current visual manager.
    DeleteShadow();
    CreateShadow();
    if (shadow != NULL)
        UpdateShadowColor();
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return 0;
}
