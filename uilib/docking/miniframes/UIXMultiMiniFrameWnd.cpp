// The floating frame of several panes: the whole-tree versions of the mini frame's operations, the group's
// docking, merging and the return of single panes.
#include "UIXMultiMiniFrameWnd.h"

#include "UIXBarContainer.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXDragFrameImpl.h"
#include "UIXGlobalUtils.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"

#include <algorithm>
#include <vector>

// Archives hold the class by this name and with schema 2, and the reader creates the frame from
// the name, so renaming the class cuts off saved layouts. VERSIONABLE_SCHEMA keeps the archive
// from refusing a record with another schema number by itself; a changed record format would have
// to be told apart in Serialize.
IMPLEMENT_SERIAL(CUIXMultiMiniFrameWnd, CUIXMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

namespace {

// Moves pos on even when the entry is not a docking pane and the result is NULL. The loops below
// therefore skip a NULL and go on instead of taking it for the end of the list.
CUIXDockingControlBar* PaneAt(POSITION& pos, const CObList& lst)
{
    return DYNAMIC_DOWNCAST(CUIXDockingControlBar, lst.GetNext(pos));
}

BOOL IsLive(HWND hWnd)
{
    return hWnd != NULL && ::IsWindow(hWnd);
}

// Makes the system recalculate a window's non-client area without moving, sizing, raising or
// activating it; the zeros passed along with it are ignored.
const UINT kFrameChanged = SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
// Looked for in GetControlBarStyle: one pane that carries it is enough to start the frame's
// roll-up timer and to keep it from being stopped.
const DWORD kPaneRollUpStyle = 0x10;

} // namespace

// Messages not listed here fall through to the mini frame's own map. A listed one stops at the
// handler here, which has to call the mini frame's version itself where that work is still wanted;
// OnMove does, OnSize and OnSizing deliberately go to CWnd.
BEGIN_MESSAGE_MAP(CUIXMultiMiniFrameWnd, CUIXMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXMultiMiniFrameWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXMSG_CHECKEMPTYMINIFRAME, &CUIXMultiMiniFrameWnd::OnCheckEmptyMiniFrame)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXMultiMiniFrameWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

CUIXMultiMiniFrameWnd::CUIXMultiMiniFrameWnd() : lastFocusedBar(NULL)
{
    // Gives the frame the larger shadow of CreateShadow and lets UpdateShadowColor tell the active
    // state from the inactive one.
    holdsToolBar = FALSE;
}

CUIXMultiMiniFrameWnd::~CUIXMultiMiniFrameWnd() = default;

// The frame's own manager wins; otherwise the one that serves the parent window is looked up on
// each call. Callers in this class test the result for NULL or hand it on.
CUIXDockManager* CUIXMultiMiniFrameWnd::ServingDockManager() const
{
    if (dockManager != NULL)
        return dockManager;
    return CUIXGlobalUtils::FindDockManager(CWnd::FromHandle(parentWnd));
}

//////////////////////////////////////////////////////////////////////////////
// Messages

int CUIXMultiMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The container manager is tied to this frame's window, so it comes after the base class has
    // finished creating it. Loading relies on this: the window is created while the mini frame's
    // part of the record is read, and the tree is read into the manager afterwards.
    containerManager.Create(this, NULL, NULL);
    return 0;
}

void CUIXMultiMiniFrameWnd::OnMove(int x, int y)
{
    CUIXMiniFrameWnd::OnMove(x, y);
    // The system moves the frame's picture along; the sliders between its panes draw what lies at their new place.
    CUIXSlider::RedrawSliders(containerManager.GetSliderList());
}

void CUIXMultiMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    // Goes past the mini frame's version, which would lay out a single bar and push the frame onto
    // the work area. Here RecalcLayout spreads the whole tree; if that makes the frame grow,
    // another WM_SIZE comes in before this one is finished.
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

void CUIXMultiMiniFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    // Skips the mini frame's handling, which fits the frame to a toolbar's steps. Panes follow the
    // mouse freely, down to the limits set in OnGetMinMaxInfo.
    CWnd::OnSizing(fwSide, pRect);
}

void CUIXMultiMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CSize sizeMin;
    // The minimum is that of the whole tree, not of the one bar the mini frame's version would
    // ask. GetMinTrackSize adds borders and caption to it.
    containerManager.GetMinSize(sizeMin);
    GetMinTrackSize(sizeMin, lpMMI);
    CWnd::OnGetMinMaxInfo(lpMMI);
}

void CUIXMultiMiniFrameWnd::OnLButtonDblClk(UINT, CPoint)
{
    CUIXDockManager* pManager = ServingDockManager();
    // Both settings of the manager must be on for a double click to maximize; a non-empty
    // rectBeforeMaximize means the frame is maximized now. In the remaining cases, no manager
    // included, the double click docks the panes.
    if (pManager != NULL && pManager->m_bMaximizeFloatingFrames && pManager->m_bMaximizeOnDblClick) {
        if (!rectBeforeMaximize.IsRectEmpty())
            Restore();
        else
            Maximize();
        return;
    }
    DockToRecentPos();
}

LRESULT CUIXMultiMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    return CUIXMiniFrameWnd::OnIdleUpdateCmdUI(wParam, 0);
}

void CUIXMultiMiniFrameWnd::OnSetFocus(CWnd*)
{
    CUIXBaseControlBar* pFirst = GetFirstVisibleBar();
    // The pane that had the focus last gets it back, provided its window lives and it still sits
    // in this frame's tree; it may have been docked or closed meanwhile. Otherwise the first
    // visible pane takes it. CanFocus is asked just when no last pane is remembered.
    if (lastFocusedBar != NULL) {
        CUIXDockingControlBar* pLast =
            DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(lastFocusedBar));
        BOOL bLeft = FALSE;
        if (pLast != NULL && IsLive(lastFocusedBar) && containerManager.FindContainer(pLast, bLeft) != NULL)
            pLast->SetFocus();
        else if (pFirst != NULL && pFirst->GetSafeHwnd() != NULL)
            pFirst->SetFocus();
    } else if (pFirst != NULL && pFirst->GetSafeHwnd() != NULL && pFirst->CanFocus()) {
        pFirst->SetFocus();
    }
    if (CWnd* pParentFrame = GetParentFrame())
        pParentFrame->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Decides what becomes of the frame after panes have left: destroyed when the tree is empty and
// nothing points into it, hidden when panes remain but none is visible, else left as it is.
// Because the window may be gone on return, callers that go on using the frame copy its handle
// first and test it with IsWindow.
LRESULT CUIXMultiMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    CUIXBarContainer* pRoot = containerManager.GetRoot();
    if (pRoot != NULL)
        pRoot->RemoveEmptyNodes();
    // Pruning keeps the nodes right under the root: a tree that holds no pane anywhere and that no recent dock
    // information points into is as empty as a lone root, and the frame goes (else a frame every pane left
    // stays behind hidden for good).
    const int nNodes = containerManager.GetNodeCount();
    if (nNodes == 0 || (pRoot != NULL && pRoot->GetTotalRefCount() == 0 && pRoot->IsEmpty())) {
        // A drag or mouse capture still running has to end while the window exists. After
        // DestroyWindow no member is touched here.
        OnCancelMode();
        DestroyWindow();
    } else if (containerManager.GetVisibleBarCount() == 0) {
        ShowWindow(SW_HIDE);
        OnCancelMode();
    }
    return 0;
}

LRESULT CUIXMultiMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    CUIXMiniFrameWnd::OnChangeVisualManager(wParam, lParam);
    // The mini frame's version reaches the children of one bar, the one GetControlBar returns; the
    // walk is for the other panes.
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
            pPane->SendMessageToDescendants(UIXM_CHANGEVISUALMANAGER, wParam, lParam, TRUE, FALSE);
    }
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// The panes

BOOL CUIXMultiMiniFrameWnd::CanBeDockedTo(const CUIXBaseControlBar* pDockingBar) const
{
    // One pane that agrees is enough, but the consent must be mutual: the pane accepts the bar and
    // the bar accepts the pane.
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane != NULL && pDockingBar != NULL && pPane->CanAcceptBar(pDockingBar) &&
            pDockingBar->CanAcceptBar(pPane))
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXMultiMiniFrameWnd::CanBeAttached() const
{
    // Here a single pane that refuses decides for the whole group, since the group is attached as
    // one. A frame without panes gives TRUE.
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane == NULL || !pPane->CanBeAttached())
            return FALSE;
    }
    return TRUE;
}

void CUIXMultiMiniFrameWnd::AddControlBar(CUIXBaseControlBar* pBar)
{
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    // Takes the first pane only. Once the tree holds something a new pane needs a neighbour and a
    // side, which this call does not have; such panes come in through AddBarAtCursor,
    // MergeMiniFrame or AddRecentControlBar, and a call here merely looks at the timer.
    if (containerManager.IsEmpty() && pPane != NULL) {
        containerManager.AddControlBar(pPane);
        CUIXMiniFrameWnd::AddControlBar(pBar);
        holdsToolBar = FALSE;
    }
    SetRollUpTimer();
}

void CUIXMultiMiniFrameWnd::RemoveControlBar(CUIXBaseControlBar* pBar, BOOL bDestroyIfEmpty, BOOL)
{
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar)) {
        containerManager.RemoveControlBar(pPane);
        // While other panes remain, the base class is told that the first of them replaces the one
        // that left. The call names the base version on purpose: the override in this class would
        // go for the tree, from which the pane has just been taken.
        if (!containerManager.IsEmpty()) {
            CUIXMiniFrameWnd::ReplaceControlBar(pBar, containerManager.GetFirstControlBar());
        } else {
            CUIXMiniFrameWnd::RemoveControlBar(pBar, FALSE, FALSE);
            if (!IsLive(heldBar)) {
                CUIXDockingControlBar* pFirst = containerManager.GetFirstControlBar();
                heldBar = pFirst != NULL ? pFirst->GetSafeHwnd() : NULL;
            }
        }
    }
    // The check is posted, not sent, so the frame outlives the caller's current work. With
    // bDestroyIfEmpty FALSE an emptied frame stays, and the caller has to see to it. Otherwise the
    // pane that left gets its own caption worked out again, as AdjustBarCaptions may have taken it
    // away.
    if (bDestroyIfEmpty && GetControlBarCount() == 0) {
        PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
    } else {
        if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar))
            if (pPane->GetSafeHwnd() != NULL)
                pPane->RecalcCaptionHeight(TRUE);
        RecalcLayout();
        SendMessage(WM_NCPAINT);
    }
    // Does not necessarily stop the timer: the override here keeps it while a remaining pane still
    // has the roll-up style.
    KillRollUpTimer();
}

void CUIXMultiMiniFrameWnd::ReplaceControlBar(CUIXBaseControlBar* pBarOrg, CUIXBaseControlBar* pBarReplaceWith)
{
    // Only the tree is changed. heldBar may still name the old pane; GetControlBar goes on to a
    // visible pane once that window is gone.
    containerManager.ReplaceControlBar(DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBarOrg),
                                       DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBarReplaceWith));
    SetRollUpTimer();
}

void CUIXMultiMiniFrameWnd::AdjustBarCaptions()
{
    if (!IsWindowVisible())
        return;
    // A lone visible pane goes without its own caption, because the frame's caption shows its
    // title through GetCaptionText. With two panes of which one is hidden, the visible one gets
    // FALSE and the hidden one is left alone; once both show, both get TRUE.
    const BOOL bSingle = GetVisibleBarCount() == 1;
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane == NULL)
            continue;
        if (!bSingle)
            pPane->RecalcCaptionHeight(TRUE);
        else if ((pPane->GetStyle() & WS_VISIBLE) != 0)
            pPane->RecalcCaptionHeight(FALSE);
    }
}

int CUIXMultiMiniFrameWnd::GetControlBarCount() const
{
    return (int)Panes().GetCount();
}

int CUIXMultiMiniFrameWnd::GetVisibleBarCount() const
{
    int nCount = 0;
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        // Reads the pane's own style bit instead of calling IsWindowVisible, which is also FALSE
        // when a parent is hidden. Two shown panes in a hidden frame thus still count as 2.
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL && (pPane->GetStyle() & WS_VISIBLE) != 0)
            nCount++;
    }
    return nCount;
}

// Tries the held bar first, then the first visible pane, then the first pane of the tree whether
// visible or not. With an empty tree and no held bar the result can be NULL.
CUIXBaseControlBar* CUIXMultiMiniFrameWnd::GetControlBar() const
{
    if (IsLive(heldBar))
        if (CUIXBaseControlBar* pHeld = DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(heldBar)))
            return pHeld;
    if (CUIXBaseControlBar* pVisible = GetFirstVisibleBar())
        return pVisible;
    return containerManager.GetFirstControlBar();
}

CUIXBaseControlBar* CUIXMultiMiniFrameWnd::GetFirstVisibleBar() const
{
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL && (pPane->GetStyle() & WS_VISIBLE) != 0)
            return pPane;
    }
    return NULL;
}

CUIXDockingControlBar* CUIXMultiMiniFrameWnd::GetSmartDragPane() const
{
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        // A hidden pane qualifies too while its drag frame has a placeholder tab; an index of -1
        // means there is none. Without such a pane the choice falls back to GetControlBar.
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL &&
            ((pPane->GetStyle() & WS_VISIBLE) != 0 || pPane->GetDragFrame().placeholderTabIndex != -1))
            return pPane;
    }
    return DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetControlBar());
}

CString CUIXMultiMiniFrameWnd::GetCaptionText()
{
    CString strText;
    if (GetVisibleBarCount() == 1) {
        // The pointer cannot be NULL here: GetFirstVisibleBar applies the same test by which the
        // count came to 1. With no visible pane, or with several, the application's name is the
        // title.
        GetFirstVisibleBar()->GetWindowText(strText);
    } else if (CWinApp* pApp = AfxGetApp()) {
        if (pApp->m_pszAppName != NULL)
            strText = pApp->m_pszAppName;
    }
    return strText;
}

void CUIXMultiMiniFrameWnd::GetExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult,
                                                  BOOL& bDrawTab, CUIXDockingControlBar*& pTargetBar)
{
    rectResult.SetRectEmpty();
    bDrawTab = FALSE;
    pTargetBar = NULL;
    // A rolled-up frame offers no place to dock; the outputs already say so, having been reset
    // above.
    if (rolledUp)
        return;
    CUIXGlobalUtils::FindDockTarget(&containerManager, pWndToDock, ptMouse, rectResult, bDrawTab, pTargetBar);
}

CUIXBaseControlBar* CUIXMultiMiniFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity,
                                                               BOOL bCheckVisibility) const
{
    if (bCheckVisibility && !IsWindowVisible())
        return NULL;
    BOOL bTabArea = FALSE, bCaption = FALSE;
    return const_cast<CUIXBarContainerManager&>(containerManager)
        .ControlBarFromPoint(point, nSensitivity, TRUE, bTabArea, bCaption);
}

void CUIXMultiMiniFrameWnd::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // The panes are moved in one batch, so they do not repaint one after another. 20 is a starting
    // capacity, not a limit. The handle can turn NULL along the way when the system runs short,
    // which is why it is tested before the batch is closed.
    HDWP hdwp = ::BeginDeferWindowPos(20);
    containerManager.ResizeBarContainers(rectClient, hdwp);
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    if (!KeepBarsAtMinSize)
        return;
    CRect rectManager;
    containerManager.GetWindowRect(rectManager);
    // How far the tree sticks out of the client area after it was laid out. With a client area of
    // 200x150 and a tree of 230x140, dx is 30 and dy is 0, and a window 210 wide becomes 240 wide.
    // The frame grows here but never shrinks.
    const int dx = std::max(0, rectManager.Width() - rectClient.Width());
    const int dy = std::max(0, rectManager.Height() - rectClient.Height());
    // Also ends the recursion: the SetWindowPos below brings a WM_SIZE, whose OnSize lays the tree
    // out again, and that ends here once the tree fits.
    if (dx == 0 && dy == 0)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    SetWindowPos(NULL, 0, 0, rectWindow.Width() + dx, rectWindow.Height() + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CUIXMultiMiniFrameWnd::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, Panes()))
            pPane->SaveState(lpszProfileName, nIndex, (UINT)-1);
    return TRUE;
}

BOOL CUIXMultiMiniFrameWnd::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, Panes()))
            pPane->LoadState(lpszProfileName, nIndex, (UINT)-1);
    return TRUE;
}

void CUIXMultiMiniFrameWnd::StoreRecentDockInfo(CUIXBaseControlBar* pBar)
{
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    if (pPane == NULL)
        return;
    BOOL bLeft = FALSE;
    CUIXBarContainer* pContainer = containerManager.FindContainer(pPane, bLeft);
    // Records the node of the tree the pane sits in, with no tab target. AddRecentControlBar uses
    // such a record to put the pane back in the same place.
    pPane->GetRecentDockInfo().StoreDockInfo(pContainer, NULL);
}

void CUIXMultiMiniFrameWnd::StoreRecentTabRelatedInfo(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTabbedBar)
{
    if (pBar == NULL || pTabbedBar == NULL)
        return;
    BOOL bLeft = FALSE;
    // The node looked up is that of the tabbed bar, while the record is kept by pBar, so that pBar
    // can later return as a tab of it.
    CUIXBarContainer* pContainer = containerManager.FindContainer(pTabbedBar, bLeft);
    pBar->GetRecentDockInfo().StoreDockInfo(pContainer, pTabbedBar);
}

void CUIXMultiMiniFrameWnd::OnShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow)
{
    // The tree has to learn of the change first, since IsRootContainerVisible below answers from
    // it. The frame goes when the root shows nothing any more, not when just one pane is hidden.
    containerManager.OnShowControlBar(DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar), bShow);
    if (bShow) {
        ShowWindow(SW_SHOWNOACTIVATE);
        SetRollUpTimer();
    } else if (!containerManager.IsRootContainerVisible()) {
        ShowWindow(SW_HIDE);
        KillRollUpTimer();
    }
    // Must follow ShowWindow: AdjustBarCaptions does nothing while the frame is hidden. The layout
    // comes after the captions, whose change alters the space inside the panes.
    AdjustBarCaptions();
    RecalcLayout();
    SetWindowPos(NULL, 0, 0, 0, 0, kFrameChanged);
}

void CUIXMultiMiniFrameWnd::CloseIfEmpty()
{
    containerManager.RemoveNonValidBars();
}

void CUIXMultiMiniFrameWnd::SetRollUpTimer()
{
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane != NULL && (pPane->GetControlBarStyle() & kPaneRollUpStyle) != 0) {
            CUIXMiniFrameWnd::SetRollUpTimer();
            return;
        }
    }
}

void CUIXMultiMiniFrameWnd::KillRollUpTimer()
{
    // Any pane that still wants the roll-up keeps the timer alive, so callers may ask for the stop
    // whenever a pane leaves.
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane != NULL && (pPane->GetControlBarStyle() & kPaneRollUpStyle) != 0)
            return;
    }
    CUIXMiniFrameWnd::KillRollUpTimer();
}

void CUIXMultiMiniFrameWnd::RefreshBarFrames()
{
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
            pPane->SetWindowPos(NULL, 0, 0, 0, 0, kFrameChanged);
    }
}

void CUIXMultiMiniFrameWnd::ConvertToTabbedDocument()
{
    CObList lstPanes;
    // Works on a copy, because panes leave the tree during the loop and the list behind Panes()
    // changes with them. The const_cast is there because AddTail takes a non-const list; it copies
    // the entries and leaves the source as it is.
    lstPanes.AddTail(const_cast<CObList*>(&Panes()));
    for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, lstPanes))
            pPane->ConvertToTabbedDocument(FALSE);
    PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
}

void CUIXMultiMiniFrameWnd::SaveRecentFloatingRect()
{
    // A maximized frame saves the rectangle it will be restored to, not the one it fills now. The
    // panes get the same rectangle, so each can float there again by itself.
    if (!rectBeforeMaximize.IsRectEmpty())
        recentFloatingRect = rectBeforeMaximize;
    else
        GetWindowRect(recentFloatingRect);
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, Panes()))
            pPane->SetRecentFloatingRect(recentFloatingRect);
}

void CUIXMultiMiniFrameWnd::CloseMiniFrame()
{
    if (!CanCloseMiniFrame())
        return;
    // Hiding the frame first keeps the panes from vanishing one by one before the user's eyes. The
    // frame is hidden, not destroyed.
    ShowWindow(SW_HIDE);
    containerManager.HideAll();
}

void CUIXMultiMiniFrameWnd::MoveToRecentFloatingRect()
{
    if (!recentFloatingRect.IsRectEmpty())
        SetWindowPos(NULL, recentFloatingRect.left, recentFloatingRect.top, recentFloatingRect.Width(),
                     recentFloatingRect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXMultiMiniFrameWnd::ContinueDrag(CWnd* pWnd, BOOL bChangeHotPoint)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pWnd)) {
        pBar->EnterDragMode(bChangeHotPoint);
        return;
    }
    // A window that is no control bar, such as a tab's own window, has no drag mode to enter. It
    // gets a button press at the cursor, in its own client coordinates, as if the user had just
    // clicked it.
    CPoint pt;
    ::GetCursorPos(&pt);
    pWnd->ScreenToClient(&pt);
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

//////////////////////////////////////////////////////////////////////////////
// Docking the group

BOOL CUIXMultiMiniFrameWnd::DockFrame(int nDockType, CWnd* pTarget, int nDockMethod)
{
    // Returns 0 for docked and 1 for everything else, the reverse of a usual BOOL; callers compare
    // with 0. Type 1 docks the tree beside the target, or at an edge of the dock site without one,
    // and type 2 makes the panes tabs of the target. The tab branch returns 1 as well, whereupon
    // GetDockTargetBar gives the focus back to where it was.
    CUIXBaseControlBar* pTargetBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pTarget);
    if (nDockType == 0 || (nDockType == 2 && (pTargetBar == NULL || !pTargetBar->CanBeAttached())))
        return 1;
    CUIXDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTarget);
    CUIXDockManager* pManager = ServingDockManager();
    if (pManager == NULL)
        return 1;

    // Fetched before anything moves, because afterwards the tree of this frame no longer holds the
    // pane.
    CUIXBaseControlBar* pFirstVisible = GetFirstVisibleBar();
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // Handles are kept instead of pointers: docking can destroy a pane, a tab group that gave its
    // tabs away for one. Each use below looks the object up again and skips it when it is gone.
    std::vector<HWND> panes;
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, Panes());
        if (pPane == NULL)
            continue;
        // Has to happen while the pane is still in its floating place, which is what it records.
        pPane->StoreRecentDockInfo();
        panes.push_back(pPane->GetSafeHwnd());
    }

    CUIXSlider* pSlider = NULL;
    if (pTargetPane != NULL) {
        CUIXDockingControlBar* pFirst = containerManager.GetFirstControlBar();
        // The first pane speaks for the group. Both sides must agree, as in CanBeDockedTo.
        if (pFirst == NULL || !pFirst->CanAcceptBar(pTargetPane) || !pTargetPane->CanAcceptBar(pFirst))
            return 1;
        // Just the style bit is set, without ShowWindow; the bit is what the checks for visible
        // panes read.
        if ((pFirst->GetStyle() & WS_VISIBLE) == 0 && Panes().GetCount() == 1 &&
            (pFirst->GetDockingMode() & UIX_DOCKMODE_STANDARD) != 0)
            pFirst->ModifyStyle(0, WS_VISIBLE, 0);
        if (nDockType == 1) {
            DWORD dwAlignment = 0;
            if (!CUIXGlobalUtils::HitTestDockEdge(ptCursor, pTargetPane, CUIXDockManager::m_nDockSensitivity,
                                                  pManager, FALSE, dwAlignment, CBRS_ALIGN_ANY) ||
                !pTargetPane->DockBarContainer(&containerManager, dwAlignment, nDockMethod))
                return 1;
        } else if (nDockType == 2) {
            // The panes that become the target's tabs: a group's tabs (the group hands them over and goes), or the
            // pane itself.
            std::vector<HWND> tabs;
            // Collected before the first pane is attached, since a group cannot be asked for its
            // tabs once it has handed them over. A frame with a pane A and a group of B and C
            // gives the three handles A, B and C.
            for (HWND hPane : panes) {
                CUIXBaseTabbedBar* pGroup = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, CWnd::FromHandlePermanent(hPane));
                if (pGroup == NULL || pGroup->GetTabWnd() == NULL) {
                    tabs.push_back(hPane);
                    continue;
                }
                for (int i = 0; i < pGroup->GetTabsNum(); i++)
                    if (CWnd* pTab = pGroup->GetTabWnd()->GetTabWnd(i))
                        tabs.push_back(pTab->GetSafeHwnd());
            }
            for (HWND hPane : panes) {
                CUIXDockingControlBar* pPane =
                    DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(hPane));
                // Tested again on each round, because attaching an earlier pane may have destroyed
                // this one.
                if (pPane != NULL && IsLive(hPane))
                    pPane->AttachToTabWnd(pTargetPane, nDockMethod, TRUE);
            }
            for (HWND hTab : tabs) {
                CUIXDockingControlBar* pTab = DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(hTab));
                // Asked of the tabs, not of the groups that brought them, as the tabs are what now
                // sits in the target.
                if (pTab != NULL && IsLive(hTab))
                    pTab->StoreDockedPlace();
            }
            // The emptied frame is hidden, put back to its place from before the drag and freed
            // from the drag before the check, which may destroy it. That is why nothing of the
            // frame is used after the SendMessage.
            ShowWindow(SW_HIDE);
            MoveToRecentFloatingRect();
            OnCancelMode();
            SendMessage(UIXMSG_CHECKEMPTYMINIFRAME);
            return 1;
        } else {
            return 1;
        }
    } else {
        DWORD dwAlignment = 0;
        BOOL bOuterEdge = FALSE;
        if (!pManager->IsPointNearDockSite(ptCursor, dwAlignment, bOuterEdge))
            return 1;
        // Until here nothing has been moved, so a failure leaves the group floating as it was.
        pSlider = CUIXDockingControlBar::CreateDefaultSlider(dwAlignment, pManager->m_pDockSite, NULL);
        if (pSlider == NULL)
            return 1;
        pSlider->SetCurrentAlignment(dwAlignment);
        CRect rectManager;
        containerManager.GetWindowRect(rectManager);
        // The tree is fitted to the dock site's client area for the chosen edge before it is
        // handed over, so the slider receives it at its docked size.
        pManager->AdjustRectToClientArea(rectManager, dwAlignment);
        HDWP hdwp = NULL;
        containerManager.ResizeBarContainers(rectManager, hdwp);
        if (bOuterEdge) {
            pManager->AddControlBar(pSlider, FALSE, FALSE, TRUE);
            pSlider->AddContainerManager(&containerManager, TRUE);
        } else {
            pSlider->AddContainerManager(&containerManager, FALSE);
            pManager->AddControlBar(pSlider, TRUE, FALSE, FALSE);
        }
    }

    // The check may destroy the window and with it the object, so the handle is copied to a local
    // first. If the frame is gone, the method returns without touching a member.
    const HWND hThis = m_hWnd;
    SendMessage(UIXMSG_CHECKEMPTYMINIFRAME);
    if (!::IsWindow(hThis))
        return 0;
    // The frame lives on when the check found something pointing into its tree. It goes back to
    // its earlier floating place, so a pane that returns does not appear where the drag ended.
    MoveToRecentFloatingRect();
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE && pFirstVisible != NULL)
        ContinueDrag(pFirstVisible, FALSE);
    if (pTargetPane != NULL)
        pTargetPane->AdjustLayout();
    else if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pFirstVisible))
        pPane->AdjustDockingLayout(NULL);
    SetRollUpTimer();
    for (HWND hPane : panes) {
        if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(hPane))) {
            if (IsLive(hPane)) {
                // The docked place is recorded before the pane is told of the docking, so it is
                // already current when CallOnAfterDock runs.
                pPane->StoreDockedPlace();
                pPane->CallOnAfterDock();
            }
        }
    }
    return 0;
}

CUIXBaseControlBar* CUIXMultiMiniFrameWnd::GetDockTargetBar(BOOL& bDocked)
{
    // Despite its name this performs the docking, at the target the drag last showed, and returns
    // NULL on every path; the outcome is in bDocked.
    bDocked = FALSE;
    if (!IsDockingAllowed())
        return NULL;
    // Noted before the merge, after which the panes belong to the other frame's tree and Panes()
    // no longer lists them.
    std::vector<HWND> panes;
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, Panes()))
            panes.push_back(pPane->GetSafeHwnd());
    const HWND hFocus = ::GetFocus();
    // The drag feedback knows the last target it showed: the frame's own outline in an outline drag, else that of
    // the pane that carried a smart drag.
    CUIXControlBar* pHeld = GetSmartDragPane();
    const CUIXDragFrameImpl* pFeedback =
        dragFrame.finalTargetBar != NULL ? &dragFrame : (pHeld != NULL ? &pHeld->GetDragFrame() : NULL);
    CUIXBaseControlBar* pTarget = pFeedback != NULL ? pFeedback->finalTargetBar : NULL;
    const int nDockType = pFeedback != NULL && pFeedback->tabShownAtEnd ? 2 : 1;
    // The target's whereabouts choose the way: outside any floating frame, or without a target,
    // DockFrame does the work; in another frame of several panes that frame takes this one in. A
    // target in this same frame, or in a floating frame of another kind, leaves everything as it
    // is.
    CUIXMiniFrameWnd* pTargetFrame = pTarget != NULL ? pTarget->GetParentMiniFrame(TRUE) : NULL;
    // Docking the frame tells each pane that it docked (and the pane takes the focus); a pane that joins another
    // floating frame is told here.
    BOOL bMerged = FALSE;
    if (pTargetFrame == NULL)
        bDocked = DockFrame(nDockType, pTarget, UIX_DOCKMETHOD_DRAGFRAME) == 0;
    else if (CUIXMultiMiniFrameWnd* pOther = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pTargetFrame))
        if (pOther != this)
            bDocked = bMerged = pOther->MergeMiniFrame(this, UIX_DOCKMETHOD_DRAGFRAME) == 0;
    // An attempt that came to nothing may still have shifted the focus, so it returns to its old
    // window if that still exists.
    if (IsLive(hFocus) && !bDocked)
        ::SetFocus(hFocus);
    if (bMerged)
        for (HWND hPane : panes)
            if (CUIXDockingControlBar* pPane =
                    DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(hPane)))
                if (IsLive(hPane))
                    pPane->CallOnAfterDock();
    return NULL;
}

void CUIXMultiMiniFrameWnd::DockToRecentPos()
{
    // A maximized frame is restored first, so that the places and sizes recorded next are those of
    // the normal frame.
    if (!rectBeforeMaximize.IsRectEmpty())
        Restore();
    CUIXDockManager* pManager = ServingDockManager();
    CObList lstPanes;
    lstPanes.AddTail(const_cast<CObList*>(&Panes()));
    // Records the places of all panes in a pass of its own. Each docking changes the tree, so
    // recording and docking in one loop would store places that the earlier panes had already
    // altered.
    for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, lstPanes))
            pPane->StoreRecentDockInfo();
    // Docking the last pane may take the frame along; the copied handle lets the end of the method
    // find out without using a member.
    const HWND hThis = m_hWnd;
    for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, lstPanes);
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
            pPane->DockToBar(pPane, NULL, UIX_DOCKMETHOD_DBLCLICK);
    }
    CUIXGlobalUtils::ForceAdjustLayout(pManager, FALSE, FALSE, FALSE);
    if (::IsWindow(hThis))
        SendMessage(UIXMSG_CHECKEMPTYMINIFRAME);
}

//////////////////////////////////////////////////////////////////////////////
// Panes coming and going

BOOL CUIXMultiMiniFrameWnd::MergeMiniFrame(CUIXMultiMiniFrameWnd* pOther, int nDockMethod)
{
    // Takes the panes of pOther into this frame and, like DockFrame, returns 0 for success. The
    // other frame needs a visible first bar that may be docked on some side.
    CUIXBaseControlBar* pOtherFirst = pOther != NULL ? pOther->GetFirstVisibleBar() : NULL;
    if (pOtherFirst == NULL || pOtherFirst->GetEnabledAlignment() == 0)
        return 1;
    // The place comes from the mouse position, which means something just for these two ways of
    // docking; others are refused.
    if (nDockMethod != UIX_DOCKMETHOD_MOUSE && nDockMethod != UIX_DOCKMETHOD_DRAGFRAME)
        return 1;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CUIXDockingControlBar* pTarget = NULL;
    BOOL bOnCaption = FALSE, bOnTabArea = FALSE;
    DWORD dwAlignment = CBRS_ALIGN_LEFT;
    if (!CUIXGlobalUtils::FindDockBarAtPoint(&containerManager, ptCursor, pTarget, bOnCaption, bOnTabArea,
                                             dwAlignment) ||
        pTarget == NULL)
        return 1;
    CWnd* pContinue = pOtherFirst;
    // Over a caption or the tab area the panes become tabs of the target; elsewhere they go beside
    // it, on the side the hit test found.
    if (bOnCaption || bOnTabArea) {
        // When a tab group itself joins as tabs, the drag goes on with its first visible tab,
        // because the group need not survive the move.
        if (CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pOtherFirst)) {
            int nTab = -1;
            pContinue = pTabbed->GetFirstVisibleTab(nTab);
        }
        if (!containerManager.AddContainerManagerToTabWnd(pTarget, &pOther->containerManager))
            return 1;
    } else {
        if (dwAlignment == 0 ||
            !containerManager.AddContainerManagerNextTo(pTarget, dwAlignment, &pOther->containerManager, TRUE))
            return 1;
    }
    // The check sent to the other frame may destroy it, so its handle is taken beforehand and
    // pOther is used again only if the window still exists.
    const HWND hOther = pOther->GetSafeHwnd();
    pOther->SendMessage(UIXMSG_CHECKEMPTYMINIFRAME);
    if (::IsWindow(hOther))
        pOther->MoveToRecentFloatingRect();
    RecalcLayout();
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE)
        ContinueDrag(pContinue, TRUE);
    SetRollUpTimer();
    return 0;
}

BOOL CUIXMultiMiniFrameWnd::AddBarAtCursor(CUIXBaseControlBar* pBar)
{
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CUIXDockingControlBar* pTarget = NULL;
    BOOL bOnCaption = FALSE, bOnTabArea = FALSE;
    DWORD dwAlignment = 0;
    // An alignment of 0 means the cursor points at no side of the target, and then the pane is
    // refused before it is taken from its old place. As in DockFrame, 1 is the refusal and 0 the
    // success.
    if (pPane == NULL ||
        !CUIXGlobalUtils::FindDockBarAtPoint(&containerManager, ptCursor, pTarget, bOnCaption, bOnTabArea,
                                             dwAlignment) ||
        pTarget == NULL || dwAlignment == 0)
        return 1;
    // The pane leaves its old place first and becomes a child of this frame before it enters the
    // tree, so the tree lays out windows that are already its own.
    pPane->UndockBar(FALSE);
    pPane->SetParent(this);
    const BOOL bInserted = containerManager.InsertControlBar(pPane, pTarget, dwAlignment);
    if (bInserted) {
        // Goes into the registry once it really has a place here, so FindFloatingBarByID can find
        // it.
        AddRemoveFloatingBar(pPane, TRUE);
        AdjustBarCaptions();
        RecalcLayout();
        SendMessage(WM_NCPAINT);
    }
    SetRollUpTimer();
    if (pPane->CanFocus())
        pPane->SetFocus();
    RecalcLayout();
    return bInserted ? 0 : 1;
}

BOOL CUIXMultiMiniFrameWnd::AddRecentControlBar(CUIXBaseControlBar* pBar)
{
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    if (pPane == NULL)
        return FALSE;
    CUIXRecentDockInfo& info = pPane->GetRecentDockInfo();
    CUIXBarContainer* pContainer = info.GetRecentContainer(FALSE);
    CUIXBarContainer* pTabContainer = info.GetRecentTabContainer(FALSE);
    // A recorded place beside other panes is preferred to one as a tab. With neither record the
    // method returns FALSE and leaves the pane untouched, so the caller can float it some other
    // way.
    if (pContainer != NULL) {
        pPane->SetParent(this);
        AddRemoveFloatingBar(pPane, TRUE);
        CUIXDockingControlBar* pAdded = containerManager.AddControlBarToRecentContainer(pPane, pContainer);
        if (pAdded != NULL && !IsLive(heldBar))
            heldBar = pAdded->GetSafeHwnd();
        // Being the lone visible pane, it decides where the frame appears; with others already
        // showing, the frame stays where the user has it.
        if (GetVisibleBarCount() == 1 && GetFirstVisibleBar() == pPane)
            MoveToRecentFloatingRect();
        if (pAdded != NULL)
            OnShowControlBar(pAdded, TRUE);
    } else if (pTabContainer != NULL) {
        pPane->SetParent(this);
        AddRemoveFloatingBar(pPane, TRUE);
        // The record names a node and one of its two sides, and the bar on that side is the tab
        // target. If that bar has gone meanwhile, the pane takes over the node itself.
        CUIXDockingControlBar* pTabTarget =
            info.IsRecentLeftBar(FALSE) ? pTabContainer->GetLeftBar() : pTabContainer->GetRightBar();
        if (pTabTarget != NULL) {
            pPane->AttachToTabWnd(pTabTarget, UIX_DOCKMETHOD_DBLCLICK, TRUE);
            pTabTarget->ShowBar(TRUE, FALSE, TRUE);
            RecalcLayout();
        } else if (CUIXDockingControlBar* pAdded =
                       containerManager.AddControlBarToRecentContainer(pPane, pTabContainer)) {
            OnShowControlBar(pAdded, TRUE);
        }
    } else {
        return FALSE;
    }
    SetRollUpTimer();
    return TRUE;
}

BOOL CUIXMultiMiniFrameWnd::DockBarToRecentPos(CUIXBaseControlBar* pBar)
{
    if (pBar == NULL)
        return FALSE;
    // The registry drops the pane before it docks, as it is keyed by control id and holds floating
    // bars.
    AddRemoveFloatingBar(pBar, FALSE);
    return pBar->DockToBar(pBar, NULL, UIX_DOCKMETHOD_DBLCLICK);
}

BOOL CUIXMultiMiniFrameWnd::InsertControlBar(CUIXBaseControlBar* pBar, CUIXBaseControlBar*, BOOL)
{
    // Does no more than register the bar as floating; the position arguments are ignored and the
    // tree is not changed.
    if (pBar != NULL)
        AddRemoveFloatingBar(pBar, TRUE);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// A loaded layout

void CUIXMultiMiniFrameWnd::Serialize(CArchive& ar)
{
    // The order is part of the format. Reading the mini frame's record also creates the window,
    // and OnCreate then sets up the container manager into which the tree is read.
    CUIXMiniFrameWnd::Serialize(ar);
    if (ar.IsStoring()) {
        containerManager.Serialize(ar);
        return;
    }
    // The archive's reader deletes an object whose record breaks off: the window made for it goes first, without
    // taking the object along.
    try {
        containerManager.Serialize(ar);
    } catch (...) {
        // The tabbed bars that were already read are destroyed first, while the tree still leads
        // to them and their frame's window exists.
        if (containerManager.GetRoot() != NULL)
            containerManager.GetRoot()->DestroyLoadedTabbedBars();
        keepObject = TRUE;
        DestroyWindow();
        throw;
    }
}

void CUIXMultiMiniFrameWnd::SetDockState(CUIXDockManager* pDockManager)
{
    // A tree that was loaded without panes leaves nothing to fill. The check is posted, so the
    // frame stays valid until the caller has finished with it.
    if (containerManager.IsEmpty()) {
        PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    CWnd* pDockSite = CWnd::FromHandle(parentWnd);
    CObList lstPanes;
    // The loop pulls panes out of other frames and groups and may change the tree meanwhile, so it
    // walks a copy.
    lstPanes.AddTail(const_cast<CObList*>(&Panes()));
    CObList lstEmptyTabbed;
    for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = PaneAt(pos, lstPanes);
        if (pPane == NULL || pPane->GetSafeHwnd() == NULL)
            continue;
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pPane);
        // A plain pane is brought here from wherever it is now: out of a tab group, out of another
        // frame, or off the dock site by floating it first. A tabbed bar came with the archive,
        // and its tabs are gathered by their ids further down.
        if (pTabbed == NULL) {
            if (pPane->IsTabbed()) {
                CUIXBaseTabbedBar* pHolder = pPane->GetParentTabbedBar();
                // The new parent comes before the removal: a group may go once it has lost a tab,
                // and destroying a window destroys its children with it.
                pPane->SetParent(pDockSite);
                if (pHolder != NULL)
                    pHolder->RemoveControlBar(pPane);
                pPane->RecalcCaptionHeight(TRUE);
                pPane->ShowWindow(SW_SHOW);
            }
            // A pane that floats already comes straight from its frame; a docked one floats first.
            CUIXMiniFrameWnd* pOtherFrame = pPane->GetParentMiniFrame(TRUE);
            if (pOtherFrame == NULL) {
                CRect rect;
                pPane->GetWindowRect(rect);
                pPane->FloatBar(rect, UIX_DOCKMETHOD_LAYOUT, FALSE);
                pOtherFrame = pPane->GetParentMiniFrame(TRUE);
            }
            if (pOtherFrame != NULL && pOtherFrame != this) {
                pPane->SetParent(this);
                // The frame it leaves lets go of it entirely, and goes once it is empty: no frame keeps a pane
                // that lives in another.
                pOtherFrame->RemoveControlBar(pPane, TRUE, FALSE);
                const CRect rectDocked = pPane->GetRecentDockedRect();
                pPane->SetBarWindowPos(NULL, rectDocked.left, rectDocked.top, rectDocked.Width(),
                                       rectDocked.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            }
            continue;
        }
        BOOL bLeft = FALSE;
        CUIXBarContainer* pContainer = containerManager.FindContainer(pTabbed, bLeft);
        // The archive stores the tabs of a group as control ids. An id that no longer belongs to a
        // bar of the manager is passed over, so a layout loads even when the program has dropped a
        // pane.
        CList<UINT, UINT>* pIds = pContainer != NULL ? pContainer->GetTabbedBarIDList(pTabbed) : NULL;
        for (POSITION posId = pIds != NULL ? pIds->GetHeadPosition() : NULL; posId != NULL;) {
            const UINT nID = pIds->GetNext(posId);
            CUIXDockingControlBar* pTab =
                pDockManager != NULL ? DYNAMIC_DOWNCAST(CUIXDockingControlBar, pDockManager->FindBarByID(nID, TRUE))
                                     : NULL;
            if (pTab == NULL)
                continue;
            if (!pTab->IsTabbed()) {
                // Floating is a stopover that gets the pane off its present place; it is taken
                // from that frame again a few lines on, so the 10x10 rectangle is not a size it
                // keeps.
                pTab->FloatBar(CRect(0, 0, 10, 10), UIX_DOCKMETHOD_LAYOUT, FALSE);
            } else {
                CUIXBaseTabbedBar* pHolder = pTab->GetParentTabbedBar();
                pTab->SetParent(this);
                if (pHolder != NULL)
                    pHolder->RemoveControlBar(pTab);
            }
            CUIXMiniFrameWnd* pTabFrame = pTab->GetParentMiniFrame(TRUE);
            if (pTabFrame != NULL && pTabFrame != this)
                pTabFrame->RemoveControlBar(pTab, FALSE, FALSE);
            pTab->AttachToTabWnd(pTabbed, UIX_DOCKMETHOD_UNKNOWN, FALSE);
            if (CUIXMiniFrameWnd* pNowIn = pTab->GetParentMiniFrame(TRUE))
                pNowIn->PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
        }
        // None of the stored ids led to a bar. The group is noted and removed after the loop;
        // otherwise the restored tab settings are applied, which has to wait until the tabs are
        // in.
        if (pTabbed->GetTabsNum() == 0) {
            lstEmptyTabbed.AddTail(pTabbed);
        } else {
            pTabbed->ApplyRestoredTabInfo(FALSE);
            pTabbed->AdjustLayout();
        }
    }
    for (POSITION pos = lstEmptyTabbed.GetHeadPosition(); pos != NULL;) {
        CUIXBaseTabbedBar* pTabbed = (CUIXBaseTabbedBar*)lstEmptyTabbed.GetNext(pos);
        // Out of the tree first, then destroyed, so the tree does not keep a pointer to a
        // destroyed bar.
        RemoveControlBar(pTabbed, FALSE, TRUE);
        pTabbed->DestroyWindow();
    }
    if (GetControlBarCount() == 0) {
        SendMessage(UIXMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    // Each pane's recent floating place becomes this frame, which lets go of the frame it floated in before: that
    // one, empty, goes instead of waiting hidden for a pane that will not come back to it.
    for (POSITION pos = Panes().GetHeadPosition(); pos != NULL;)
        if (CUIXDockingControlBar* pPane = PaneAt(pos, Panes())) {
            pPane->ShowBar(pPane->GetRecentVisibleState(), FALSE, FALSE);
            AddRemoveFloatingBar(pPane, TRUE);
            pPane->StoreRecentDockInfo();
        }
    if (CUIXDockingControlBar* pFirst = containerManager.GetFirstControlBar()) {
        // With a single entry in the tree the frame takes over its title and both icons, the loop
        // running once for the small icon and once for the big one.
        if (GetControlBarCount() < 2) {
            CString strText;
            pFirst->GetWindowText(strText);
            SetWindowText(strText);
            for (WPARAM nIcon = ICON_SMALL; nIcon <= ICON_BIG; nIcon++)
                SendMessage(WM_SETICON, nIcon, pFirst->SendMessage(WM_GETICON, nIcon));
        } else {
            // The pane the frame held when it was saved holds it again, so that the layout saves as it loaded.
            CUIXBaseControlBar* pHeld = barIdFromArchive != 0 && pDockManager != NULL
                                            ? pDockManager->FindBarByID(barIdFromArchive, TRUE)
                                            : NULL;
            // The saved bar is used only if it is an entry of the tree itself. One that now sits
            // as a tab inside a group is not found in the list, and the first pane is held
            // instead.
            heldBar = pHeld != NULL && Panes().Find(pHeld) != NULL ? pHeld->GetSafeHwnd() : pFirst->GetSafeHwnd();
        }
    }
    SetRollUpTimer();
    SetCaptionButtons(captionButtonsFromArchive);
    // Comes last, when the panes are in and shown or hidden as saved, so that the space is divided
    // once for the final state.
    RecalcLayout();
}
