// The floating frame of undocked bars.
#include "UIXMiniFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXControlBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXRegisteredMessages.h"

IMPLEMENT_SERIAL(CUIXMiniFrameWnd, CMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CUIXMiniFrameWnd, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(UIXMSG_CHECKEMPTYMINIFRAME, &CUIXMiniFrameWnd::OnCheckEmptyMiniFrame)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Set from the start: the global data reads the system colours while the library is built.
BOOL CUIXMiniFrameWnd::sysColorsChanged = TRUE;

CUIXMiniFrameWnd::CUIXMiniFrameWnd()
    : skipNextMouseMove(FALSE), borderKind(0), m_hParentWnd(NULL), m_pDockManager(NULL), m_hEmbeddedBar(NULL),
      m_bHideWhenEmpty(FALSE), m_bMoving(FALSE), m_ptDragOrigin(0, 0), m_nDockTimerID(0),
      m_rectRecentFloatingRect(0, 0, 0, 0), m_nPinState(0)
{
}

CUIXMiniFrameWnd::~CUIXMiniFrameWnd()
{
}

int CUIXMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Listed only once the base class has accepted the window; OnDestroy takes the same handle out
    // again.
    allMiniFrames.AddTail(m_hWnd);
    return 0;
}

BOOL CUIXMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                CWnd* pParentWnd, CCreateContext* /*pContext*/)
{
    dwStyle |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dwExStyle |= WS_EX_TOOLWINDOW;
    if (pParentWnd != NULL && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        dwExStyle |= WS_EX_LAYOUTRTL;
    // Stored before the window is made, so code that runs during creation can already read the
    // parent. A NULL pParentWnd gives a NULL handle.
    m_hParentWnd = pParentWnd->GetSafeHwnd();
    CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXMiniFrame"));
    if (!CMiniFrameWnd::CreateEx(dwExStyle, strClass, lpszWindowName != NULL ? lpszWindowName : _T(""), dwStyle, rect,
                                 pParentWnd, 0))
        return FALSE;
    // A frame without a parent joins no dock manager here and still counts as created.
    if (pParentWnd == NULL)
        return TRUE;
    // A manager given through SetDockManager beforehand takes precedence over the one found from
    // the parent.
    if (m_pDockManager == NULL)
        m_pDockManager = CUIXGlobalUtils::FindDockManager(pParentWnd);
    // The comma expression drops the result of AddMiniFrame, so success depends only on having a
    // manager. By this point the window exists, even when the answer is FALSE.
    return m_pDockManager != NULL && (m_pDockManager->AddMiniFrame(this), TRUE);
}

void CUIXMiniFrameWnd::AddControlBar(CUIXBaseControlBar* pBar)
{
    // Adding the bar already held changes nothing, so the frame's text isn't read from it a second
    // time.
    if (m_hEmbeddedBar == pBar->GetSafeHwnd())
        return;
    m_hEmbeddedBar = pBar->GetSafeHwnd();
    CString strText;
    pBar->GetWindowText(strText);
    SetWindowText(strText);
}

void CUIXMiniFrameWnd::RemoveControlBar(CUIXBaseControlBar* pBar, BOOL bDestroyIfEmpty, BOOL bHideWhenEmpty)
{
    m_bHideWhenEmpty = bHideWhenEmpty;
    if (pBar->GetSafeHwnd() == m_hEmbeddedBar)
        m_hEmbeddedBar = NULL;
    // GetControlBar also searches the child windows, so another bar in the frame keeps it alive.
    // The bar being removed may still be a child at this moment and doesn't count.
    if (GetControlBar() != NULL && GetControlBar() != pBar)
        return;
    // DestroyWindow acts within this call, so a caller passing TRUE must not use the frame
    // afterwards. The posted check runs later from the message loop, which leaves time for a bar
    // to be added again.
    if (bDestroyIfEmpty)
        DestroyWindow();
    else
        PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
}

LRESULT CUIXMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    // RemoveControlBar has cleared the handle, so it is set here only if AddControlBar ran since
    // then. The bar must also still exist and be a child of this frame for the frame to stay.
    if (m_hEmbeddedBar != NULL && ::IsWindow(m_hEmbeddedBar) && ::GetParent(m_hEmbeddedBar) == m_hWnd)
        return 0;
    if (m_bHideWhenEmpty)
        ShowWindow(SW_HIDE);
    else
        DestroyWindow();
    return 0;
}

void CUIXMiniFrameWnd::SizeToContent()
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL)
        return;
    CSize size = pBar->CalcFixedLayout(FALSE, TRUE);
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    // Window size minus client size is the space taken by caption and borders, and the bar's size
    // is added to it. A 210 x 130 window with a 200 x 100 client area and a 300 x 40 bar becomes
    // 310 x 70.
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

void CUIXMiniFrameWnd::RecalcLayout(BOOL)
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    pBar->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

//////////////////////////////////////////////////////////////////////////////
// Moving

namespace {

// The hover-docking timer.
const UINT_PTR kDockingTimerID = 4;

} // namespace

void CUIXMiniFrameWnd::EnterDragMode(HWND /*hWndTracking*/)
{
    // A second call during a drag must not reset the origin, or the movement since the last step
    // would be lost.
    if (m_bMoving)
        return;
    // With the capture set, mouse messages keep coming to this frame when the cursor leaves it.
    SetCapture();
    m_bMoving = TRUE;
    SetDragMode(TRUE);
    ::GetCursorPos(&m_ptDragOrigin);
    if (m_pDockManager != NULL)
        m_pDockManager->ResortMiniFramesForZOrder();
}

void CUIXMiniFrameWnd::SetDragMode(BOOL bOnOff)
{
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar()))
        pBar->SetDragMode(bOnOff);
}

void CUIXMiniFrameWnd::EndMove()
{
    // Cleared before the capture is released, so that handlers triggered by the release already
    // see the drag as over.
    m_bMoving = FALSE;
    skipNextMouseMove = FALSE;
    KillDockingTimer();
    // The capture is released only if it is still this frame's; another window may have taken it
    // meanwhile.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SetDragMode(FALSE);
}

// Passes each drag step to the parent frame, which decides about docking. A parent that is gone or
// is none of the three library frame types gives FALSE, and OnMouseMove then leaves the window
// where it is.
BOOL CUIXMiniFrameWnd::NotifyMove()
{
    CWnd* pParent = CWnd::FromHandlePermanent(m_hParentWnd);
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pParent))
        return pFrame->OnMoveMiniFrame(this);
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pParent))
        return pMDIFrame->OnMoveMiniFrame(this);
    if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pParent))
        return pMDIChild->OnMoveMiniFrame(this);
    return FALSE;
}

void CUIXMiniFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    EnterDragMode(NULL);
    GetWindowRect(m_rectRecentFloatingRect);
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetControlBar())) {
        pBar->SetRecentFloatingRect(m_rectRecentFloatingRect);
        // The hot point is the cursor position at the press in the bar's own client coordinates,
        // unlike the drag origin, which is in screen coordinates.
        CPoint ptHot;
        ::GetCursorPos(&ptHot);
        pBar->ScreenToClient(&ptHot);
        pBar->SetDragHotPoint(ptHot);
    }
    CMiniFrameWnd::OnLButtonDown(nFlags, point);
}

void CUIXMiniFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bMoving) {
        CMiniFrameWnd::OnMouseMove(nFlags, point);
        return;
    }
    if (skipNextMouseMove) {
        skipNextMouseMove = FALSE;
        return;
    }
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // Kept in a local because docking can destroy this window and, as frame windows delete
    // themselves, the object too. IsWindow therefore has to be tested before m_bMoving is read.
    const HWND hWnd = m_hWnd;
    // Docking ends this frame's part of the drag (and may take the bar away from it).
    if (!NotifyMove() || !::IsWindow(hWnd) || !m_bMoving)
        return;
    CRect rect;
    GetWindowRect(rect);
    // The frame moves by the cursor's distance since the last step. With origin (400, 300), cursor
    // (410, 295) and the frame at (200, 100), it goes to (210, 95), and the cursor position
    // becomes the next origin.
    rect.OffsetRect(ptCursor - m_ptDragOrigin);
    SetWindowPos(NULL, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_ptDragOrigin = ptCursor;
    ::SetCursor(::LoadCursor(NULL, IDC_SIZEALL));
}

void CUIXMiniFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bMoving) {
        EndMove();
        return;
    }
    CMiniFrameWnd::OnLButtonUp(nFlags, point);
}

void CUIXMiniFrameWnd::OnCancelMode()
{
    CMiniFrameWnd::OnCancelMode();
    // When the system cancels the mode, the drag ends where the frame is; it isn't moved back.
    if (m_bMoving)
        EndMove();
}

void CUIXMiniFrameWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kDockingTimerID) {
        // A resting cursor sends no mouse moves, so the timer repeats the docking question for it.
        // The handler returns without touching the object, since docking may have destroyed it.
        NotifyMove();
        return;
    }
    CMiniFrameWnd::OnTimer(nIDEvent);
}

void CUIXMiniFrameWnd::SetDockingTimer(UINT nPeriod)
{
    // Stops a running timer first, so the new period replaces the old one. If SetTimer fails, the
    // ID is 0 and the timer reads as not running.
    KillDockingTimer();
    m_nDockTimerID = SetTimer(kDockingTimerID, nPeriod, NULL);
}

void CUIXMiniFrameWnd::KillDockingTimer()
{
    if (m_nDockTimerID != 0 && GetSafeHwnd() != NULL)
        KillTimer(m_nDockTimerID);
    // Reset even when the window is gone, so the frame never reports a timer that went with its
    // window.
    m_nDockTimerID = 0;
}

BOOL CUIXMiniFrameWnd::DockFrame(int /*nStatus*/, CWnd* /*pTarget*/, int /*nDockMethod*/)
{
    return TRUE;
}

void CUIXMiniFrameWnd::DockToRecentPos()
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL)
        return;
    // The handle is saved because docking may destroy the bar; the pointer is used again only if
    // its window still exists.
    const HWND hBar = pBar->GetSafeHwnd();
    pBar->DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK);
    if (::IsWindow(hBar))
        pBar->AdjustDockingLayout();
}

void CUIXMiniFrameWnd::CloseMiniFrame()
{
    ShowWindow(SW_HIDE);
}

int CUIXMiniFrameWnd::GetCaptionHeight() const
{
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // Includes the border above the caption: a window top of 100 and a client top of 122 give 22.
    return rectClient.top - rectWindow.top;
}

void CUIXMiniFrameWnd::OnDestroy()
{
    // The timer, the manager's entry and the list entry are released before the base class runs,
    // while m_hWnd still names this window.
    KillDockingTimer();
    if (m_pDockManager != NULL)
        m_pDockManager->RemoveMiniFrame(this);
    POSITION pos = allMiniFrames.Find(m_hWnd);
    if (pos != NULL)
        allMiniFrames.RemoveAt(pos);
    CMiniFrameWnd::OnDestroy();
}

CUIXBaseControlBar* CUIXMiniFrameWnd::GetControlBar() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    // The embedded bar is known without walking the children (each step a round trip to the window server
    // under Wine), as long as it is still a child here.
    if (m_hEmbeddedBar != NULL && ::GetParent(m_hEmbeddedBar) == m_hWnd) {
        CWnd* pEmbedded = CWnd::FromHandlePermanent(m_hEmbeddedBar);
        if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pEmbedded))
            return pBar;
    }
    // Reached when the remembered handle is unset, moved away or isn't a library bar. The first
    // such bar in Z order wins, and children without a permanent window object are skipped.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(hChild)))
            return pBar;
    }
    return NULL;
}

BOOL CUIXMiniFrameWnd::FindFloatingOwner(CWnd* pWnd, CWnd*& pOwner)
{
    CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd);
    if (pMiniFrame == NULL)
        return FALSE;
    pOwner = CWnd::FromHandlePermanent(pMiniFrame->GetParentWndHandle());
    return TRUE;
}

void CUIXMiniFrameWnd::RedrawAll()
{
    for (POSITION pos = allMiniFrames.GetHeadPosition(); pos != NULL;) {
        // GetNext moves the position on before the redraw, which paints synchronously and may run
        // other code.
        HWND hWnd = allMiniFrames.GetNext(pos);
        if (::IsWindow(hWnd))
            ::RedrawWindow(hWnd, NULL, NULL,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
}

CUIXBaseControlBar* CUIXMiniFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisibility) const
{
    CUIXBaseControlBar* pBar = GetControlBar();
    // Tests the bar's own visible style, so a bar inside a hidden frame still passes, which
    // IsWindowVisible would not allow.
    if (pBar == NULL || (bCheckVisibility && (pBar->GetStyle() & WS_VISIBLE) == 0))
        return NULL;
    CRect rect;
    pBar->GetWindowRect(rect);
    rect.InflateRect(nSensitivity, nSensitivity);
    return rect.PtInRect(point) ? pBar : NULL;
}

void CUIXMiniFrameWnd::GetFloatingBars(CObList& lstBars, CRuntimeClass* pRTCFilter)
{
    for (POSITION pos = allMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame =
            DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(allMiniFrames.GetNext(pos)));
        CUIXBaseControlBar* pBar = pMiniFrame != NULL ? pMiniFrame->GetControlBar() : NULL;
        // Bars are appended to whatever the caller's list holds. Comparing runtime classes
        // directly leaves out bars of derived classes, which IsKindOf would accept.
        if (pBar != NULL && (pRTCFilter == NULL || pBar->GetRuntimeClass() == pRTCFilter))
            lstBars.AddTail(pBar);
    }
}

CUIXBaseControlBar* CUIXMiniFrameWnd::FindFloatingBarByID(UINT nID)
{
    CObList lstBars;
    GetFloatingBars(lstBars, NULL);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)lstBars.GetNext(pos);
        // If several floating bars share an ID, the one whose frame comes first in allMiniFrames
        // is returned.
        if ((UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return NULL;
}
