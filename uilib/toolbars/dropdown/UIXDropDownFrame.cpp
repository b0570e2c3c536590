// The drop-down frame: creation beside its button, the toolbar that shows the template bar's buttons, its place
// in the work area, painting and closing.
#include "UIXDropDownFrame.h"

#include "UIXDropDownToolbarButton.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXVisualManager.h"

// Shows a template bar's buttons in a popup window beside a drop-down button while the mouse is
// held down. Create records the place and the source bar, then OnCreate builds the inner toolbar,
// lends it the template's images and buttons, sizes the frame and hands the toolbar the mouse
// capture. ParentButton has to be set before Create, because orientation and placement are read
// through it. On the way out OnDestroy detaches the frame from its button, and PostNcDestroy
// deletes the object, so the frame must come from new.
IMPLEMENT_DYNCREATE(CUIXDropDownFrame, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CUIXDropDownFrame, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

namespace {

const UINT kBarId = 0xE827;
// The frame's border around its toolbar, and the room that border takes in the frame's size.
const int kBorder = 2;
const int kExtraWidth = 6;
const int kExtraHeight = 8;
// Dropped above its button, the frame keeps this gap to the button's top.
const int kGapAboveButton = 4;
const int kPopupSound = 2;

} // namespace

CUIXDropDownFrame::CUIXDropDownFrame()
    : ParentButton(NULL), SourceBar(NULL), X(0), Y(0), DestroyToolBar(TRUE)
{
    ToolBar.Locked = TRUE;
}

CUIXDropDownFrame::~CUIXDropDownFrame()
{
    // The buttons belong to the template bar.
    ToolBar.Buttons.RemoveAll();
    if (DestroyToolBar && ToolBar.GetSafeHwnd() != NULL)
        ToolBar.DestroyWindow();
}

CUIXToolBar* CUIXDropDownFrame::GetHostBar() const
{
    // Callers treat NULL as a horizontal host, so a button outside a toolbar drops its group like
    // one on a horizontal bar.
    return ParentButton != NULL ? DYNAMIC_DOWNCAST(CUIXToolBar, ParentButton->ParentWnd) : NULL;
}

BOOL CUIXDropDownFrame::Create(CWnd* pWndParent, int x, int y, CUIXToolBar* pSourceBar)
{
    ASSERT(pWndParent != NULL);
    PlayMenuSound(kPopupSound);
    CString strClass = ::AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW),
                                             (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    // SourceBar, X and Y must be stored before CreateEx: WM_CREATE arrives inside that call, and
    // OnCreate already uses all three.
    SourceBar = pSourceBar;
    if (x == -1 && y == -1) {
        CPoint point(0, 0);
        if (pWndParent->GetSafeHwnd() != NULL) {
            CRect rectClient;
            pWndParent->GetClientRect(rectClient);
            pWndParent->ClientToScreen(rectClient);
            point = rectClient.TopLeft() + CSize(5, 5);
        }
        X = point.x;
        Y = point.y;
    } else {
        X = x;
        Y = y;
    }
    const DWORD dwExStyle =
        pWndParent->GetSafeHwnd() != NULL && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) ? WS_EX_LAYOUTRTL : 0;
    CWnd* pOwner = pWndParent->GetOwner() != NULL ? pWndParent->GetOwner() : pWndParent;
    if (!CreateEx(dwExStyle, strClass, Caption, WS_POPUP, CRect(x, y, x, y), pOwner, 0))
        return FALSE;
    // Shown without activation, so the application's window stays the active one while the group
    // is open.
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

int CUIXDropDownFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXToolBar* pHostBar = GetHostBar();
    const BOOL bHorz = pHostBar == NULL || pHostBar->IsHorizontal();
    // The group runs across its host: a horizontal bar opens a vertical column, a vertical bar a
    // horizontal row.
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | (bHorz ? CBRS_ORIENT_VERT : CBRS_ORIENT_HORZ);
    if (!ToolBar.CreateEx(this, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), kBarId))
        return -1;
    ToolBar.Locked = TRUE;
    if (SourceBar != NULL) {
        SourceBar->LockedImages.ShareInto(ToolBar.LockedImages);
        SourceBar->LockedInactiveImages.ShareInto(ToolBar.LockedInactiveImages);
        SourceBar->LockedDisabledImages.ShareInto(ToolBar.LockedDisabledImages);
        SourceBar->LockedLargeImages.ShareInto(ToolBar.LockedLargeImages);
        SourceBar->LockedLargeInactiveImages.ShareInto(ToolBar.LockedLargeInactiveImages);
        SourceBar->LockedLargeDisabledImages.ShareInto(ToolBar.LockedLargeDisabledImages);
        ToolBar.LockedButtonSize = SourceBar->LockedButtonSize;
        ToolBar.LockedImageSize = SourceBar->LockedImageSize;
        ToolBar.LockedCurrentButtonSize = SourceBar->LockedCurrentButtonSize;
        ToolBar.LockedCurrentImageSize = SourceBar->LockedCurrentImageSize;
    }
    ToolBar.SetBarStyle(ToolBar.GetBarStyle() & ~CBRS_GRIPPER);
    // Commands are posted to the toolbar's owner, so it takes the template's owner instead of this
    // short-lived frame.
    ToolBar.SetOwner(SourceBar != NULL ? SourceBar->GetOwner() : NULL);
    if (SourceBar != NULL) {
        ToolBar.RouteCommandsViaFrame = SourceBar->RouteCommandsViaFrame;
        // Copies pointers, not buttons: both bars now hold the same objects, and a style changed
        // here also changes in the template.
        ToolBar.Buttons.AddTail(&SourceBar->Buttons);
    }
    RecalcLayout(TRUE);
    ::ReleaseCapture();
    // With the capture, the toolbar gets the moves and the release of a press that began on the
    // host bar, even outside its own window.
    ToolBar.SetCapture();
    return 0;
}

void CUIXDropDownFrame::RecalcLayout(BOOL /*bNotify*/)
{
    if (GetSafeHwnd() == NULL || ToolBar.GetSafeHwnd() == NULL)
        return;
    CUIXToolBar* pHostBar = GetHostBar();
    const BOOL bHostHorz = pHostBar == NULL || pHostBar->IsHorizontal();
    CSize size = ToolBar.CalcSize(bHostHorz);
    size.cx += kExtraWidth;
    size.cy += kExtraHeight;

    CRect rectWork;
    MONITORINFO info = {sizeof(MONITORINFO)};
    if (::GetMonitorInfo(::MonitorFromPoint(CPoint(X, Y), MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);

    // With a work area ending at 1920, X = 1900 and a width of 60 give 1960, so the frame moves to
    // 1920 - 60 - 1 = 1859. Beside a vertical host it goes to the bar's left side instead, so that
    // it does not cover the bar.
    if (X + size.cx > rectWork.right) {
        if (pHostBar != NULL && !bHostHorz) {
            CRect rectHost;
            pHostBar->GetWindowRect(rectHost);
            X = rectHost.left - size.cx;
        } else {
            X = rectWork.right - size.cx - 1;
        }
    }
    // Y starts at the button's bottom under a horizontal host. For a button from 980 to 1004, a
    // frame 100 high and a work area ending at 1040, Y becomes 1004 - 100 - 24 - 4 = 876, and the
    // frame ends at 976, 4 above the button.
    if (Y + size.cy > rectWork.bottom) {
        Y -= size.cy;
        if (ParentButton != NULL)
            Y -= (ParentButton->Rect.bottom - ParentButton->Rect.top) + kGapAboveButton;
        else if (Y < 0)
            Y = 0;
    }
    SetWindowPos(NULL, X, Y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXDropDownFrame::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    // The check covers a size message that comes while the toolbar has no window.
    if (ToolBar.GetSafeHwnd() != NULL)
        ToolBar.SetBarWindowPos(NULL, kBorder, kBorder, cx - 2 * kBorder, cy - 2 * kBorder,
                                SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXDropDownFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillRect(rectClient, &g_uixGlobalData.brushBarFace);
    CUIXVisualManager::GetInstance()->OnDrawFloatingToolbarBorder(&dc, &ToolBar, rectClient,
                                                                   CRect(kBorder, kBorder, kBorder, kBorder));
}

BOOL CUIXDropDownFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    pDC->FillSolidRect(rectClient, g_uixGlobalData.colorBarFace);
    return TRUE;
}

int CUIXDropDownFrame::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CUIXDropDownFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    // WM_CLOSE is sent, not posted, so the frame can already be deleted when the call returns; no
    // member may be used after it.
    if (!bActive && !CUIXToolBar::IsCustomizeMode())
        SendMessage(WM_CLOSE);
}

void CUIXDropDownFrame::OnDestroy()
{
    if (ParentButton != NULL) {
        // Cleared before the host is sent its message below: if that release reaches the button's
        // OnClickUp, it finds no frame to destroy a second time.
        ParentButton->Frame = NULL;
        ParentButton->Style &= ~TBBS_PRESSED;
        if (CUIXToolBar* pHostBar = DYNAMIC_DOWNCAST(CUIXToolBar, ParentButton->ParentWnd)) {
            if (pHostBar->GetSafeHwnd() != NULL) {
                CPoint point;
                ::GetCursorPos(&point);
                pHostBar->ScreenToClient(&point);
                // The host bar saw the press, but the capture took the real release away from it;
                // this one, at the cursor's place, stands in for it.
                pHostBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
            }
        }
    }
    CMiniFrameWnd::OnDestroy();
}

void CUIXDropDownFrame::PostNcDestroy()
{
    // Frame is NULL by now, so this repaint draws the button without its open-group border.
    if (ParentButton != NULL)
        ParentButton->OnCancelMode();
    delete this;
}
