/*
 * Implements the bar that can be dragged, floated in a mini frame, docked again, tabbed, stretched
 * within a row and saved to the registry. A press starts a drag that either moves the bar live
 * through its dock bar or moves an outline, and the release, Escape or a cancel ends it. Floating
 * and docking both change the window's parent, with hooks before and after that keep the dock bar
 * and row pointers in step with the window tree. The virtual rectangle, kept in parent
 * coordinates, holds the place and size the bar wants, while its window may be smaller. Recent
 * places are recorded before a move so that the bar can find its way back.
 */
#include "UIXControlBar.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXContextMenuManager.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXReBar.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolBar.h"
#include "uilib_res.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CUIXControlBar, CUIXBaseControlBar)

BEGIN_MESSAGE_MAP(CUIXControlBar, CUIXBaseControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_CHAR()
    ON_WM_CONTEXTMENU()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BOOL CUIXControlBar::m_bHideDisabledMenuItems = FALSE;

namespace {

// Width of the gripper strip of a docked bar.
const int kGripperSize = 7;
// Room left between two bars of a dock row.
const int kBarGap = 10;
// The flags of the release a bar sends itself when it floats in the middle of its drag.
const UINT kFloatReleaseFlags = 0xFFFF;

// The options menu's commands.
enum
{
    // The ids are negative and enter the menu as UINT, so -102 becomes 0xFFFFFF9A. Every call that
    // names an item must use the same cast, and the chosen id is cast back to int before
    // RunOptionsCommand compares it.
    kCmdFloating = -102,
    kCmdDocking = -103,
    kCmdAutoHide = -104,
    kCmdHide = -105,
    kCmdTabbedDocument = -106
};

} // namespace

// A new bar counts as first, last and active of its group, as a bar standing alone is. The initial
// MRUWidth of 32767 is also the largest width LoadState accepts.
CUIXControlBar::CUIXControlBar()
    : leftBorder(6), rightBorder(6), topBorder(2), bottomBorder(2), transparent(FALSE), MRUWidth(32767),
      miniFrameClass(RUNTIME_CLASS(CUIXMiniFrameWnd)), firstInGroup(TRUE), lastInGroup(TRUE), activeInGroup(TRUE),
      virtualRect(0, 0, 0, 0), dragRect(0, 0, 0, 0), captured(FALSE), controlID(0), dragHotPoint(0, 0),
      dragCancelled(FALSE), dragMode(FALSE), lastCursor(0, 0), pendingMiniFrame(NULL), exclusiveRowMode(FALSE),
      pinState(0), minSize(1, 1), recentDockInfo(this),
      creationFloatingRect(recentDockInfo.recentFloatingRect), recentDockedRectLoaded(0, 0, 0, 0), recentFloating(FALSE),
      forwardedToMiniFrame(FALSE)
{
}

CUIXControlBar::~CUIXControlBar()
{
}

// Head of a chain of the live CursorOfMessage objects, linked through m_pOuter; NULL while none
// exists.
const CUIXControlBar::CursorOfMessage* CUIXControlBar::currentCursorOfMessage = NULL;

// Freezes one cursor position for as long as the object lives. A nested object takes over the
// point of the outer one, so a long chain of calls, such as a drag step that ends in FloatBar,
// works with one position even if the real cursor moves on meanwhile.
CUIXControlBar::CursorOfMessage::CursorOfMessage()
    : point(currentCursorOfMessage != NULL ? currentCursorOfMessage->point : GetCursorOfMessage()),
      m_pOuter(currentCursorOfMessage)
{
    currentCursorOfMessage = this;
}

CUIXControlBar::CursorOfMessage::~CursorOfMessage()
{
    // Restores the enclosing object, so these objects must die in the reverse order of their
    // creation, as local variables do.
    currentCursorOfMessage = m_pOuter;
}

// Returns the frozen point while a CursorOfMessage is alive, otherwise the cursor's present screen
// position.
CPoint CUIXControlBar::GetCursorOfMessage()
{
    if (currentCursorOfMessage != NULL)
        return currentCursorOfMessage->point;
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXControlBar::Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                            DWORD dwControlBarStyle, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext);
}

BOOL CUIXControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect,
                              CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle, CCreateContext* pContext)
{
    // Without a class name the bar gets a class registered under the library's own name.
    CString strClass = lpszClassName != NULL ? CString(lpszClassName)
                                             : g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar"));
    // Set before the window exists, so that handlers running during creation already find the id.
    controlID = nID;
    if (!CUIXBaseControlBar::CreateEx(dwStyleEx, strClass, NULL, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                                      pParentWnd, nID, dwControlBarStyle, pContext))
        return FALSE;
    // The caller's rectangle is in the parent's client coordinates, while the recent places are
    // first recorded in screen coordinates.
    CRect rectScreen = rect;
    if (pParentWnd != NULL)
        pParentWnd->ClientToScreen(rectScreen);
    // Construction leaves (0, 0, 30, 30) in both records, so only a record emptied since takes the rectangle.
    for (BOOL bDocked : {TRUE, FALSE}) {
        if (recentDockInfo.Record(bDocked).rect.IsRectEmpty())
            recentDockInfo.Record(bDocked).rect = rectScreen;
    }
    // An empty creation rectangle leaves the floating place from construction in force, so there
    // is something to float to.
    if (!rectScreen.IsRectEmpty())
        recentDockInfo.recentFloatingRect = rectScreen;
    creationFloatingRect = recentDockInfo.recentFloatingRect;
    SetOwner(pParentWnd);
    UpdateVirtualRect();
    // Only a bar that can float needs the drag outline, so the others never set it up.
    if (CanFloat())
        dragFrame.Init(this);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Overrides of the base bar

void CUIXControlBar::OnRTLChanged(BOOL bIsRTL)
{
    // The reading direction is kept once for the whole library, not per bar. A horizontally docked
    // bar is then placed again at its virtual rectangle, since mirroring changes where the same
    // coordinates lie.
    g_uixGlobalData.isRightToLeft = bIsRTL;
    if (parentDockBar != NULL && IsHorizontal())
        SetBarWindowPos(NULL, virtualRect.left, virtualRect.top, virtualRect.Width(), virtualRect.Height(),
                        SWP_NOZORDER);
}

// Tabbed bars and the tabbed toolbar are control bars: a tab window inside one holds tabs, and a docking wrapper
// (a control bar) inside a tab window is a tab as well.
BOOL CUIXControlBar::IsTabbed() const
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return FALSE;
    if (pParent->IsKindOf(RUNTIME_CLASS(CUIXBaseTabWnd))) {
        CWnd* pGrand = pParent->GetParent();
        return pGrand != NULL && pGrand->IsKindOf(RUNTIME_CLASS(CUIXControlBar));
    }
    // Here the direct parent is the wrapper, so the tab window has to be looked for one level
    // higher.
    CWnd* pGrand = pParent->GetParent();
    return pParent->IsKindOf(RUNTIME_CLASS(CUIXBaseControlBar)) && pGrand != NULL &&
           pGrand->IsKindOf(RUNTIME_CLASS(CUIXBaseTabWnd));
}

BOOL CUIXControlBar::CanBeDocked(CUIXBaseControlBar* pDockBar) const
{
    // Alignments are bit masks: a bar that allows CBRS_ALIGN_ANY shares a bit with every side, one
    // that allows only CBRS_ALIGN_TOP shares none with a left dock bar.
    return pDockBar != NULL && (GetEnabledAlignment() & pDockBar->GetCurrentAlignment()) != 0;
}

// A bar qualifies only when its dock site is an MDI frame that allows the conversion, and never
// while it is auto-hidden.
BOOL CUIXControlBar::CanBeTabbedDocument() const
{
    if (IsAutoHideMode())
        return FALSE;
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetDockSiteFrameWnd());
    return pMDIFrame != NULL && pMDIFrame->IsTabbedDocumentConversionAllowed();
}

BOOL CUIXControlBar::DockToBar(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod)
{
    // OnBeforeDock may veto the docking, and since it takes the target by reference it may also
    // replace it; DoDock then works with the replacement. OnAfterDock runs only when both have
    // succeeded.
    if (!OnBeforeDock(pTarget, lpRect, nDockMethod) || !DoDock(pTarget, lpRect, nDockMethod))
        return FALSE;
    OnAfterDock(pTarget, lpRect, nDockMethod);
    return TRUE;
}

void CUIXControlBar::AdjustLayout()
{
    // A bar in a dock row only refreshes the rectangle it wants, because the row decides the real
    // places. A floating bar makes its mini frame lay out again, unless it sits in a tab window,
    // which places its own tabs.
    if (parentDockBar != NULL && dockBarRow != NULL) {
        UpdateVirtualRect();
        return;
    }
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    if (pMiniFrame != NULL && !GetParent()->IsKindOf(RUNTIME_CLASS(CUIXBaseTabWnd)))
        pMiniFrame->RecalcLayout();
}

void CUIXControlBar::OnBeforeChangeParent(CWnd* /*pWndNewParent*/, BOOL /*bDelay*/)
{
    // The bar must leave its dock bar while that is still its parent, or the row would keep an
    // entry for a window that has moved elsewhere.
    if (parentDockBar != NULL)
        parentDockBar->RemoveControlBar(this);
}

void CUIXControlBar::OnAfterChangeParent(CWnd* /*pWndOldParent*/)
{
    // Must follow SetParent, because the virtual rectangle is measured in the client coordinates
    // of the current parent.
    UpdateVirtualRect();
    // Outside a dock bar both pointers must be NULL: the drag, the layout and the saving code take
    // them as the sign that the bar is docked.
    if (DYNAMIC_DOWNCAST(CUIXDockBar, GetParent()) == NULL) {
        parentDockBar = NULL;
        dockBarRow = NULL;
    }
}

void CUIXControlBar::UndockBar(BOOL bDelay)
{
    // The window stays where it is; only the membership in the dock bar ends. With bDelay the
    // caller has to adjust the docking layout itself, which saves work when several bars leave in
    // a row.
    if (parentDockBar != NULL)
        parentDockBar->RemoveControlBar(this);
    if (!bDelay)
        AdjustDockingLayout();
}

CSize CUIXControlBar::CalcSize(BOOL /*bVertDock*/)
{
    return CSize(0, 0);
}

// The base bar has no content, so its size is CalcSize's zero. A derived bar supplies its size by
// overriding either method; bHorz and bVertDock are opposites, hence the negation.
CSize CUIXControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    return CalcSize(!bHorz);
}

int CUIXControlBar::GetBarGap() const
{
    return kBarGap;
}

void CUIXControlBar::SetBarText(LPCTSTR lpszText)
{
    if (GetSafeHwnd() != NULL)
        SetWindowText(lpszText);
}

// Closing goes through the mini frame, which may refuse. For a bar that is not in a mini frame
// this does nothing, so derived bars that can be closed while docked need their own version.
void CUIXControlBar::OnPressCloseButton()
{
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    if (pMiniFrame != NULL && pMiniFrame->CanCloseMiniFrame())
        pMiniFrame->CloseMiniFrame();
}

// Returning the bar itself with bDocked FALSE tells EndDragFrameDrag that nothing was docked and
// that the bar should stay where it is.
CUIXBaseControlBar* CUIXControlBar::DockAtCursor(BOOL& bDocked)
{
    bDocked = FALSE;
    return this;
}

//////////////////////////////////////////////////////////////////////////////
// The drag

void CUIXControlBar::EnterDragMode(BOOL bChangeHotPoint)
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // The drag moves the virtual rectangle step by step, so it has to match the window when the
    // drag begins.
    UpdateVirtualRect();
    // The hot point is the grabbed point in client coordinates; PutUnderCursor later uses it to
    // keep that point under the cursor. It is stored even when no drag follows.
    if (bChangeHotPoint) {
        dragHotPoint = ptCursor;
        ScreenToClient(&dragHotPoint);
    }
    // A bar floating alone is dragged by its mini frame.
    if (captured || !IsDocked())
        return;
    SetCapture();
    captured = TRUE;
    // The first mouse move measures its step from here; a stale value would make the bar jump.
    lastCursor = ptCursor;
    dragFrame.lastPoint = ptCursor;
    SetDragMode(TRUE);
    GetWindowRect(dragRect);
}

// The mini frame is remembered by its handle because it may be destroyed on its own meanwhile;
// IsWindow then prevents a second destruction.
void CUIXControlBar::DestroyPendingMiniFrame()
{
    if (pendingMiniFrame != NULL && ::IsWindow(pendingMiniFrame))
        ::DestroyWindow(pendingMiniFrame);
    pendingMiniFrame = NULL;
}

// Ends a drag without docking or floating the bar. It may also be called when no drag is running,
// as each step checks its own state first.
void CUIXControlBar::EndDrag(BOOL bKeepPending)
{
    if (captured && IsDragFrameMode())
        dragFrame.EndDragFrame(TRUE);
    captured = FALSE;
    // The capture is released only if this bar still holds it, so that another window's capture is
    // left alone.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!bKeepPending)
        DestroyPendingMiniFrame();
    SetDragMode(FALSE);
}

// The flag stops the next release from being passed on to the mini frame. After a double click
// that floats the bar, the second release would otherwise reach the new mini frame as the end of a
// drag it never began.
void CUIXControlBar::CancelDragMode()
{
    dragCancelled = TRUE;
    StoreRecentDockInfo();
    if (captured)
        EndDrag(FALSE);
}

void CUIXControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A drag whose capture another window took ended without its release reaching the bar: the press starts anew
    // instead of finding the bar still dragging.
    if (captured && ::GetCapture() != m_hWnd)
        EndDrag(FALSE);
    // A press during a running drag, or on a bar that cannot float, gets only the base handling.
    if (captured || !CanFloat()) {
        CUIXBaseControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    const DWORD dwMode = GetDockingMode();
    if ((dwMode & UIX_DOCKMODE_IMMEDIATE) != 0 || pMiniFrame != NULL) {
        // The present place is recorded before the drag can change it, so that the bar can return
        // there later.
        StoreRecentDockInfo();
        if (pMiniFrame == NULL) {
            EnterDragMode(TRUE);
            forwardedToMiniFrame = FALSE;
            CUIXBaseControlBar::OnLButtonDown(nFlags, point);
        } else if (pMiniFrame->GetControlBarCount() == 1) {
            // The mini frame drags itself.
            MapWindowPoints(pMiniFrame, &point, 1);
            // Set before the message is sent, because the mini frame handles the press, and may
            // act on the bar, before SendMessage returns.
            forwardedToMiniFrame = TRUE;
            pMiniFrame->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        } else {
            EnterDragMode(TRUE);
            forwardedToMiniFrame = FALSE;
        }
        return;
    }
    if ((dwMode & UIX_DOCKMODE_STANDARD) != 0)
        EnterDragMode(TRUE);
    CUIXBaseControlBar::OnLButtonDown(nFlags, point);
}

void CUIXControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // With an outline the bar itself stays put until the release; only the drag frame follows the
    // cursor.
    if (captured && IsDragFrameMode()) {
        const CursorOfMessage cursor;
        dragFrame.UpdateDragFrame(FALSE);
        return;
    }
    if (!captured || !IsImmediateMode()) {
        CUIXBaseControlBar::OnMouseMove(nFlags, point);
        return;
    }
    // Everything done in this step, including docking or floating started by MoveControlBar, uses
    // this one position.
    const CursorOfMessage cursor;
    const CPoint ptCursor = cursor.point;
    // The step is the way since the last handled move: from (100, 50) to (104, 48) it is (4, -2).
    // The same step moves the dragged screen rectangle and the virtual rectangle, which keeps the
    // two in step.
    const CSize step = ptCursor - lastCursor;
    dragRect.OffsetRect(step);
    OffsetVirtualRect(step.cx, step.cy);
    // Kept because the move may destroy the window and the object with it; after the call only
    // this local copy may be used for the test.
    const HWND hWnd = m_hWnd;
    if (parentDockBar != NULL) {
        parentDockBar->MoveControlBar(this, nFlags, step.cx, step.cy);
        // Floating gives the drag to the mini frame; the step was the bar's last.
        if (!::IsWindow(hWnd))
            return;
        // A bar nobody sees (its frame hidden) has nothing to show yet.
        if (IsWindowVisible())
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    lastCursor = ptCursor;
}

void CUIXControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (captured) {
        // Cleared before the capture is released, so that messages caused by the release no longer
        // find the bar dragging.
        captured = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        // The release that FloatBar sends in the middle of a drag carries the special flags. The
        // mini frame left earlier then survives, because the user still holds the button; a real
        // release destroys it.
        if (nFlags != kFloatReleaseFlags)
            DestroyPendingMiniFrame();
        SetDragMode(FALSE);
        CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetParent());
        if (pManager != NULL && pManager->m_pSDManager != NULL)
            pManager->m_pSDManager->EndDrag();
        // A press without real movement has neither an outline nor a placeholder tab, so it falls
        // through to the ordinary release handling instead of docking or floating the bar.
        if (IsDragFrameMode() && (dragFrame.dragStarted || dragFrame.placeholderTabIndex != -1)) {
            EndDragFrameDrag();
            return;
        }
    } else {
        CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
        // A floating bar's press went to its mini frame, so the release has to go there too,
        // mapped to the frame's client coordinates. A release after a cancelled drag stays here
        // and clears the flag below.
        if (pMiniFrame != NULL && pMiniFrame->IsWindowVisible() && !dragCancelled) {
            MapWindowPoints(pMiniFrame, &point, 1);
            pMiniFrame->SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
            return;
        }
    }
    dragCancelled = FALSE;
    // The drag shifted virtual rectangles within the row, so the row brings them up to date once
    // the bar has come to rest.
    if (dockBarRow != NULL)
        dockBarRow->UpdateVirtualRects(FALSE, NULL);
    CUIXBaseControlBar::OnLButtonUp(nFlags, point);
}

void CUIXControlBar::EndDragFrameDrag()
{
    const CursorOfMessage cursor;
    // Copied before the drag frame is ended, since ending it may reset its rectangle.
    const CRect rectFloat = dragFrame.dragRect;
    if (dragFrame.dragStarted)
        dragFrame.EndDragFrame(TRUE);
    // Must come before DockAtCursor, which may change the dock bar and row that are to be
    // remembered.
    StoreRecentDockInfo();
    BOOL bDocked = FALSE;
    CUIXBaseControlBar* pBar = DockAtCursor(bDocked);
    // Released over no place to dock: the bar floats where the outline was.
    if (!bDocked && !rectFloat.IsRectEmpty() && pBar != this)
        FloatBar(rectFloat, UIX_DOCKMETHOD_DRAGFRAME, TRUE);
}

void CUIXControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The first press of the double click may have begun a drag, which has to end before the bar
    // changes its parent.
    CancelDragMode();
    if (!CanFloat())
        return;
    FloatBar(GetFloatRectForDoubleClick(), UIX_DOCKMETHOD_DBLCLICK, TRUE);
    // Floating may have destroyed the window, and then there is nothing left to pass the message
    // to.
    if (::IsWindow(m_hWnd))
        CUIXBaseControlBar::OnLButtonDblClk(nFlags, point);
}

void CUIXControlBar::OnCancelMode()
{
    CUIXBaseControlBar::OnCancelMode();
    if (captured)
        EndDrag(FALSE);
}

void CUIXControlBar::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Escape takes the same way as a system cancel, so a running drag is dropped without a new
    // place.
    if (nChar == VK_ESCAPE)
        OnCancelMode();
    CUIXBaseControlBar::OnChar(nChar, nRepCnt, nFlags);
}

//////////////////////////////////////////////////////////////////////////////
// Floating and docking

BOOL CUIXControlBar::CheckDockingState(int nSensitivity, CUIXDockBar*& pDockBar)
{
    // TRUE means that the bar should change its state: a docked bar has been pulled out far enough
    // to float, a floating one is close enough to dock in pDockBar. pDockBar is filled in either
    // case and may be NULL.
    const CPoint ptCursor = GetCursorOfMessage();
    CRect rectBar;
    GetWindowRect(rectBar);
    CRect rectVirtual;
    GetVirtualRect(rectVirtual);
    pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, ControlBarFromPointInDockSite(ptCursor, nSensitivity, false,
                                                                         RUNTIME_CLASS(CUIXDockBar)));
    if (parentDockBar != NULL) {
        // A docked bar is judged against its own dock bar, whatever lies under the cursor.
        CRect rectDockBar;
        parentDockBar->GetWindowRect(rectDockBar);
        CRect rectCommon;
        if (!rectCommon.IntersectRect(rectVirtual, rectDockBar))
            return TRUE;
        // A docked bar resists being torn off. With a sensitivity of 10 it must stick out of an
        // end of its dock bar by more than 20 pixels, and the cursor must have left the dock bar
        // as well.
        const int nOut = 2 * nSensitivity;
        const BOOL bSticksOut =
            parentDockBar->IsHorizontal()
                ? rectVirtual.left < rectDockBar.left - nOut || rectVirtual.right > rectDockBar.right + nOut
                : rectVirtual.top < rectDockBar.top - nOut || rectVirtual.bottom > rectDockBar.bottom + nOut;
        return bSticksOut && !rectDockBar.PtInRect(ptCursor);
    }
    if (pDockBar == NULL || !CanBeDocked(pDockBar))
        return FALSE;
    CRect rectDockBar;
    pDockBar->GetWindowRect(rectDockBar);
    // With the cursor inside the dock bar the distance rules below do not matter.
    if (rectDockBar.PtInRect(ptCursor))
        return TRUE;
    // Tried in this order, the first side the cursor lies beyond counts: beyond a corner, the horizontal one.
    const struct
    {
        BOOL beyond;
        // Distance from the dock bar's edge to the cursor, positive when the cursor lies beyond
        // that side.
        int distance;
        int nearEdge;  // from the cursor to the bar's edge that faces the dock bar
        // The bar's extent along the same axis, against which nearEdge is measured.
        int size;
    } sides[] = {
        {ptCursor.x < rectDockBar.left, rectDockBar.left - ptCursor.x, rectBar.right - ptCursor.x, rectBar.Width()},
        {ptCursor.x > rectDockBar.right, ptCursor.x - rectDockBar.right, ptCursor.x - rectBar.left, rectBar.Width()},
        {ptCursor.y < rectDockBar.top, rectDockBar.top - ptCursor.y, rectBar.bottom - ptCursor.y, rectBar.Height()},
        {ptCursor.y > rectDockBar.bottom, ptCursor.y - rectDockBar.bottom, ptCursor.y - rectBar.top,
         rectBar.Height()},
    };
    // PtInRect leaves out the right and bottom edges, so a cursor exactly on one of them is beyond
    // no side. The distance then stays 0 and the bar docks.
    int nDistance = 0;
    int nNear = 1;
    int nSize = 1;
    for (const auto& side : sides) {
        if (side.beyond) {
            nDistance = side.distance;
            nNear = side.nearEdge;
            nSize = side.size;
            break;
        }
    }
    // The nearer the grabbed point lies to the bar's edge facing the dock bar, the closer the bar must come.
    double dThreshold = nSensitivity;
    // The sensitivity is scaled by the part of the bar that lies between the cursor and the dock
    // bar. With a sensitivity of 20 and a bar 200 wide grabbed 50 pixels from the facing edge, the
    // threshold is 20 * 50 / 200 = 5 pixels; grabbed at the far edge it is the full 20.
    if (nSize != 0 && nDistance != 0)
        dThreshold = nSensitivity * (nNear * 100.0 / nSize / 100.0);
    return nDistance <= dThreshold;
}

// Makes a hidden popup frame of the bar's miniFrameClass, owned by the nearest real frame. It
// returns NULL when there is no such frame or when the object or its window cannot be created; the
// bar is not touched here.
CUIXMiniFrameWnd* CUIXControlBar::CreateMiniFrame(CRect rectFloat)
{
    CWnd* pParentFrame = FindParentFrameAcrossMiniFrames(this);
    if (pParentFrame == NULL)
        return NULL;
    CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, miniFrameClass->CreateObject());
    if (pMiniFrame == NULL)
        return NULL;
    // Given before the window is created, so that the frame knows its manager while it handles its
    // creation messages.
    pMiniFrame->SetDockManager(CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd()));
    if (!pMiniFrame->CreateEx(0, NULL, WS_POPUP, rectFloat, pParentFrame)) {
        // A failed creation leaves no window behind.
        delete pMiniFrame;
        return NULL;
    }
    return pMiniFrame;
}

// Moves the bar into a new mini frame. The result is FALSE only when no mini frame could be made;
// a bar that already floats, may not float or is held back by OnBeforeFloat gives TRUE, so TRUE
// does not prove that it floats now.
BOOL CUIXControlBar::FloatBar(CRect rectFloat, int nDockMethod, BOOL bShow)
{
    if ((!IsDocked() && !IsTabbed()) || !CanFloat() || (GetStyle() & WS_CHILD) == 0)
        return TRUE;
    CWnd* pDockSite = GetDockSiteFrameWnd();
    CRect rectOld;
    GetWindowRect(rectOld);
    // The old place is kept in the dock site's coordinates, for repainting the gap after the bar
    // has gone.
    if (pDockSite != NULL)
        pDockSite->ScreenToClient(rectOld);
    const CPoint ptCursor = GetCursorOfMessage();

    if (!OnBeforeFloat(rectFloat, nDockMethod))
        return TRUE;
    CRect rectMargins(16, 16, 16, 16);
    g_uixGlobalUtils.AdjustRectToWorkArea(rectFloat, &rectMargins);
    CUIXMiniFrameWnd* pMiniFrame = CreateMiniFrame(rectFloat);
    if (pMiniFrame == NULL)
        return FALSE;
    // A mouse drag stored the place at the press, and storing again would record a place from the
    // middle of the drag. While a layout is being restored, the loaded places must not be
    // overwritten either.
    if (nDockMethod != UIX_DOCKMETHOD_MOUSE && CUIXGlobalUtils::FindDockManager(pDockSite) != NULL &&
        !CUIXDockManager::m_bRestoringLayout)
        StoreRecentDockInfo();

    pMiniFrame->SetRecentFloatingRect(recentDockInfo.recentFloatingRect);
    // Saved now because the next call removes the bar from its dock bar, while OnAfterChangeParent
    // still has to be told where it came from.
    CUIXDockBar* pOldDockBar = parentDockBar;
    CWnd* pOldParent = GetParent();
    OnBeforeChangeParent(pMiniFrame, FALSE);
    // The bar leaves the frame's own layout too, when it was registered there.
    RemoveFromDockSite(this, FALSE, FALSE, FALSE, NULL);
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE) {
        CPoint pt = ptCursor;
        ScreenToClient(&pt);
        // The user still holds the button, so the bar sends itself a release to end its own drag
        // and give up the capture. The special flags keep the pending mini frame alive.
        SendMessage(WM_LBUTTONUP, kFloatReleaseFlags, MAKELPARAM(pt.x, pt.y));
        if (IsTabbed()) {
            if (CUIXMiniFrameWnd* pOldFrame = GetParentMiniFrame())
                pOldFrame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        }
    }
    SetParent(pMiniFrame);
    parentDockBar = NULL;
    OnAfterChangeParent(pOldDockBar != NULL ? (CWnd*)pOldDockBar : pOldParent);
    // Added only after SetParent and the pointer update, so the mini frame takes in a bar that is
    // already its child.
    pMiniFrame->AddControlBar(this);
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE && IsImmediateMode()) {
        // The new mini frame carries on the drag that the bar has just given up. It ignores the
        // next mouse move, so that the change of window is not taken for a step.
        pMiniFrame->EnterDragMode(NULL);
        pMiniFrame->skipNextMouseMove = TRUE;
    }
    OnAfterFloat();
    // Set after the alignment has been reset in OnAfterFloat and before the layout, because the
    // floating bit switches off the gripper in CalcInsideRect.
    barStyle |= CBRS_FLOATING;
    AdjustLayout();
    if (bShow)
        pMiniFrame->SizeToBarLayout();
    // Done after sizing, because the hot point is tested against the frame's final rectangle.
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE)
        PutUnderCursor(pMiniFrame, ptCursor);
    if (!bShow)
        return TRUE;
    pMiniFrame->ShowWindow(SW_SHOWNA);
    // The dock site repaints at once the area the bar has left, child windows included, instead of
    // waiting for the next paint.
    if (pDockSite != NULL)
        pDockSite->RedrawWindow(rectOld, NULL,
                                RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN |
                                    RDW_UPDATENOW | RDW_FRAME);
    if (CanFocus())
        pMiniFrame->SetFocus();
    return TRUE;
}

void CUIXControlBar::PutUnderCursor(CUIXMiniFrameWnd* pMiniFrame, CPoint ptCursor)
{
    // The bar now starts at the mini frame's client origin: its hot point, on the screen, must come under the
    // cursor; one that falls outside the frame is replaced by the middle of the caption.
    CPoint ptHot = dragHotPoint;
    // The grabbed client point is turned into the screen point where it lies now.
    ClientToScreen(&ptHot);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(rectFrame);
    if (ptHot.x < rectFrame.left || ptHot.x >= rectFrame.right)
        ptHot.x = rectFrame.CenterPoint().x;
    if (ptHot.y < rectFrame.top || ptHot.y >= rectFrame.bottom)
        ptHot.y = rectFrame.top + pMiniFrame->GetCaptionHeight() / 2;
    // With the cursor at (500, 300) and the hot point at (420, 280) the frame moves by (80, 20),
    // which brings the two together.
    const CSize offset = ptCursor - ptHot;
    pMiniFrame->SetWindowPos(NULL, rectFrame.left + offset.cx, rectFrame.top + offset.cy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The next step of the frame's drag counts from the same cursor position, so the move made
    // here is not applied twice.
    pMiniFrame->SetDragOrigin(ptCursor);
}

void CUIXControlBar::OnAfterFloat()
{
    // A floating bar lies horizontally, whichever side it was docked at.
    SetCurrentAlignment(CBRS_ALIGN_TOP);
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        // Hands back the pin state that OnBeforeDock took from an earlier mini frame, so it
        // survives the time spent docked.
        pMiniFrame->SetPinState(pinState);
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (KeepBarsAtMinSize)
        SetWindowRgn(NULL, TRUE);
}

BOOL CUIXControlBar::OnBeforeDock(CUIXBaseControlBar*& /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/)
{
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pinState = pMiniFrame->GetPinState();
    return TRUE;
}

BOOL CUIXControlBar::DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod)
{
    CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pTarget);
    // A double click ignores the given target and goes back to the remembered dock bar; without
    // one the dock manager chooses the place.
    if (nDockMethod == UIX_DOCKMETHOD_DBLCLICK) {
        pDockBar = recentDockInfo.recentDockBar;
        if (pDockBar == NULL) {
            if (CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd()))
                pManager->DockControlBar(this, 0, NULL);
            return TRUE;
        }
    }
    // A refusal comes before anything is changed, so the bar stays as it was.
    if (pDockBar == NULL || !CanBeDocked(pDockBar) || !pDockBar->CanAcceptBar(this))
        return FALSE;
    CRect rectWindow;
    // The screen rectangle is taken before the parent changes, since the mouse method docks the
    // bar by where it was dragged.
    GetWindowRect(rectWindow);
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    // Asked now, because attaching takes the bar out of the mini frame. The drag goes on after
    // docking if the frame was being moved or if there was none.
    const BOOL bGoOn = pMiniFrame == NULL || pMiniFrame->IsMoving();
    // Painting is held back while the bar changes parents and the rows are rearranged; it must be
    // switched on again on every way out below.
    pDockBar->SetRedraw(FALSE);
    AttachToDockBar(pDockBar, nDockMethod);
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE) {
        pDockBar->DockControlBar(this, nDockMethod, rectWindow);
        if (bGoOn)
            StartDragging();
    } else if (nDockMethod == UIX_DOCKMETHOD_RECT || nDockMethod == UIX_DOCKMETHOD_DBLCLICK) {
        // The caller's rectangle decides the place here. With a method other than the three
        // tested, the bar is only attached and gets no position in a row.
        pDockBar->DockControlBar(this, nDockMethod, lpRect);
    }
    pDockBar->SetRedraw(TRUE);
    return TRUE;
}

// Docks as if by mouse, so DoDock uses the bar's present window rectangle and no rectangle has to
// be passed.
BOOL CUIXControlBar::DockToBarDirect(CUIXBaseControlBar* pTarget)
{
    if (!OnBeforeDock(pTarget, NULL, UIX_DOCKMETHOD_MOUSE) || !DoDock(pTarget, NULL, UIX_DOCKMETHOD_MOUSE))
        return FALSE;
    OnAfterDock(pTarget, NULL, UIX_DOCKMETHOD_MOUSE);
    return TRUE;
}

void CUIXControlBar::AttachToDockBar(CUIXDockBar* pDockBar, int nDockMethod)
{
    if (pDockBar == NULL)
        return;
    parentDockBar = pDockBar;
    ChangeParent(pDockBar, nDockMethod);
    // A docked bar has a border line on each side and is no longer floating; the two changes
    // together decide which insets CalcInsideRect applies.
    barStyle = (barStyle | CBRS_BORDER_ANY) & ~CBRS_FLOATING;
    SetCurrentAlignment(pDockBar->GetCurrentAlignment());
}

// Moves the window to a new parent and takes it out of the mini frame it may have been in. With a
// NULL parent only the leaving is done.
void CUIXControlBar::ChangeParent(CWnd* pWndNewParent, int nDockMethod)
{
    // Both must be read before the hooks and SetParent, after which the window tree no longer
    // shows where the bar came from.
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    CWnd* pOldParent = GetParent();
    // Only a bar that leaves another window says so; the callers may have set parentDockBar to the new parent
    // already, so the window tree decides (a bar docking back from a mini frame must hear it).
    if (pOldParent != pWndNewParent)
        OnBeforeChangeParent(pWndNewParent, FALSE);
    if (pMiniFrame != NULL) {
        CUIXMiniFrameWnd::AddRemoveFloatingBar(this, FALSE);
        const BOOL bMouse = nDockMethod == UIX_DOCKMETHOD_MOUSE;
        // While the mouse drags, the frame must outlive the bar's departure, so the first one left
        // is kept in pendingMiniFrame and destroyed at the real release. Frames left later in the
        // same drag do not replace it.
        pMiniFrame->RemoveControlBar(this, FALSE, bMouse && pendingMiniFrame == NULL);
        if (bMouse) {
            if (pendingMiniFrame == NULL)
                pendingMiniFrame = pMiniFrame->GetSafeHwnd();
            // Ends the mini frame's own drag, because the bar goes on with it from inside the dock
            // bar.
            pMiniFrame->SendMessage(WM_LBUTTONUP, 0, 0);
        }
    }
    if (pWndNewParent != NULL) {
        if (pOldParent != pWndNewParent)
            SetParent(pWndNewParent);
        OnAfterChangeParent(pOldParent);
    }
}

//////////////////////////////////////////////////////////////////////////////
// The options menu

BOOL CUIXControlBar::GetOptionsMenuText(UINT nStringID, CString& strText)
{
    strText.Empty();
    // Tabbed panes speak for their active tab.
    if (CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, this)) {
        CUIXBaseTabWnd* pTabWnd = pTabbed->GetTabWnd();
        CUIXControlBar* pActive = pTabWnd != NULL ? DYNAMIC_DOWNCAST(CUIXControlBar, pTabWnd->GetActiveWnd()) : NULL;
        // The test against this bar prevents an endless recursion. FALSE is returned when no
        // active tab can answer.
        return pActive != NULL && pActive != this && pActive->GetOptionsMenuText(nStringID, strText);
    }
    return strText.LoadString(nStringID) && !strText.IsEmpty();
}

BOOL CUIXControlBar::ShowOptionsMenu(CPoint point)
{
    // FALSE makes OnContextMenu offer the list of control bars instead, so it is returned whenever
    // this menu would have nothing to act on.
    if (g_pContextMenuMgr == NULL)
        return FALSE;
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    // A bar in a mini frame has no frame edge to hide at.
    const BOOL bCanAutoHide = CanAutoHide() && pMiniFrame == NULL;
    if (GetEnabledAlignment() == 0 && !CanFloat() && !bCanAutoHide)
        return FALSE;

    const struct
    {
        UINT stringID;
        int command;
    } items[] = {{IDS_UIX_FLOATING, kCmdFloating},
                 {IDS_UIX_DOCKING, kCmdDocking},
                 {IDS_UIX_TABBED_DOCUMENT, kCmdTabbedDocument},
                 {IDS_UIX_AUTOHIDE, kCmdAutoHide},
                 {IDS_UIX_HIDE, kCmdHide}};
    CMenu menu;
    menu.CreatePopupMenu();
    for (const auto& item : items) {
        CString strText;
        GetOptionsMenuText(item.stringID, strText);
        menu.AppendMenu(MF_STRING, (UINT_PTR)(UINT)item.command, strText);
    }

    const BOOL bAutoHide = IsAutoHideMode();
    const BOOL bMDITabbed = IsMDITabbed();
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetDockSiteFrameWnd());
    const BOOL bFullScreen = pMDIFrame != NULL && pMDIFrame->GetFrameImpl().IsFullScreen();
    const struct
    {
        int command;
        // Several states can lock one command: an auto-hidden or tabbed document bar can be
        // neither floated nor docked from here, and has to leave that state first.
        BOOL disabled;
    } states[] = {
        {kCmdFloating, !CanFloat() || bAutoHide || bMDITabbed},
        {kCmdDocking, bAutoHide || bMDITabbed || GetEnabledAlignment() == 0},
        {kCmdTabbedDocument, !CanBeTabbedDocument() || bFullScreen},
        {kCmdAutoHide, !bCanAutoHide},
        {kCmdHide, bAutoHide || !CanBeClosed()},
    };
    for (const auto& state : states) {
        if (!state.disabled)
            continue;
        // One setting for all bars decides whether a locked command disappears from the menu or is
        // shown grayed.
        if (m_bHideDisabledMenuItems)
            menu.DeleteMenu((UINT)state.command, MF_BYCOMMAND);
        else
            menu.EnableMenuItem((UINT)state.command, MF_BYCOMMAND | MF_GRAYED);
    }
    if (bAutoHide)
        menu.CheckMenuItem((UINT)kCmdAutoHide, MF_BYCOMMAND | MF_CHECKED);
    if (bMDITabbed)
        menu.CheckMenuItem((UINT)kCmdTabbedDocument, MF_BYCOMMAND | MF_CHECKED);
    // Floating and docking exclude each other, and neither is checked for a bar that is
    // auto-hidden or shown as a document.
    if (IsFloating())
        menu.CheckMenuItem((UINT)kCmdFloating, MF_BYCOMMAND | MF_CHECKED);
    else if (!bAutoHide && !bMDITabbed)
        menu.CheckMenuItem((UINT)kCmdDocking, MF_BYCOMMAND | MF_CHECKED);

    if (!OnBeforeShowOptionsMenu(menu))
        return FALSE;
    // The menu runs its own message loop, during which the bar may be destroyed; then no member
    // may be touched, and the menu still counts as shown.
    const HWND hWnd = m_hWnd;
    const int nCommand = (int)g_pContextMenuMgr->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, this);
    if (!::IsWindow(hWnd) || !OnAfterShowOptionsMenu(nCommand))
        return TRUE;
    return RunOptionsCommand(nCommand);
}

// Runs the chosen command. A menu closed without a choice gives 0, which matches no case and still
// returns TRUE, so no second menu opens.
BOOL CUIXControlBar::RunOptionsCommand(int nCommand)
{
    switch (nCommand) {
    case kCmdTabbedDocument:
        // The command works as a switch: a bar that is already a document is turned back into a
        // control bar.
        if (IsMDITabbed()) {
            CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, GetParent());
            CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetDockSiteFrameWnd());
            return pChild != NULL && pMDIFrame != NULL && pMDIFrame->TabbedDocumentToControlBar(pChild);
        }
        ConvertToTabbedDocument(TRUE);
        break;
    case kCmdHide:
        OnPressCloseButton();
        break;
    case kCmdAutoHide:
        ToggleAutoHide();
        break;
    case kCmdDocking:
        if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
            pMiniFrame->DockToRecentPos();
        break;
    case kCmdFloating:
        // With tabs only the active one floats; the whole bar does so when there are no tabs or
        // the active one cannot be detached.
        if (!FloatActiveTab())
            FloatBar(recentDockInfo.recentFloatingRect, UIX_DOCKMETHOD_UNKNOWN, TRUE);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CUIXControlBar::FloatActiveTab()
{
    // A bar that is itself a tab looks for the tabbed bar around it; otherwise the bar may be the
    // tabbed bar.
    CUIXBaseTabbedBar* pTabbed = IsTabbed() ? GetParentTabbedBar() : DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, this);
    CUIXBaseTabWnd* pTabWnd = pTabbed != NULL ? pTabbed->GetTabWnd() : NULL;
    if (pTabWnd == NULL)
        return FALSE;
    const int iActive = pTabWnd->GetActiveTab();
    CWnd* pActive = pTabWnd->GetActiveWnd();
    if (iActive < 0 || pActive == NULL || !pTabWnd->IsTabDetachable(iActive))
        return FALSE;
    // Detaching the last tab may destroy the tabbed bar and its tab window.
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    const HWND hTabWnd = pTabWnd->GetSafeHwnd();
    if (!pTabbed->DetachControlBar(pActive, FALSE))
        return FALSE;
    // Tabs that remain but are all hidden would leave an empty frame on the screen, so the tabbed
    // bar is hidden with them.
    if (::IsWindow(hTabbed) && ::IsWindow(hTabWnd) && pTabWnd->GetTabsNum() > 0 && pTabWnd->GetVisibleTabsNum() == 0)
        pTabbed->ShowBar(FALSE, FALSE, FALSE);
    return TRUE;
}

void CUIXControlBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    // An open popup menu and the toolbar customization handle the right button in their own way.
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL || CUIXToolBar::IsCustomizeMode())
        return;
    if (ShowOptionsMenu(point))
        return;
    // Without a dock site, the frame active in place or else the top-level frame.
    CWnd* pFrame = GetDockSiteFrameWnd();
    if (pFrame == NULL)
        pFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : GetTopLevelFrame();
    OnShowControlBarsMenu(pFrame, point);
}

//////////////////////////////////////////////////////////////////////////////
// Destruction

void CUIXControlBar::OnNcDestroy()
{
    // The bar must be gone from the list of floating bars and from its mini frame before the base
    // handler runs, because that detaches the handle and may delete the object.
    if (GetParentMiniFrame(TRUE) != NULL)
        CUIXMiniFrameWnd::AddRemoveFloatingBar(this, FALSE);
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
    CUIXBaseControlBar::OnNcDestroy();
}

//////////////////////////////////////////////////////////////////////////////
// Recent places and saved state

void CUIXControlBar::StoreRecentDockInfo()
{
    recentDockInfo.recentDockBarRow = dockBarRow;
    recentDockInfo.recentDockBar = parentDockBar;
    // A bar outside a dock bar has no row, so the index from its last docking is kept.
    if (parentDockBar != NULL)
        recentDockInfo.recentRowIndex = parentDockBar->GetRowIndex(dockBarRow);
    StoreRecentDockedRect();
}

void CUIXControlBar::StoreRecentDockedRect()
{
    // The rectangle is relative to the dock bar, or to the frame when there is none, so it stays
    // valid when the frame is moved on the screen.
    CWnd* pRelative = parentDockBar != NULL ? (CWnd*)parentDockBar : GetDockSiteFrameWnd();
    if (pRelative == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rect;
    GetWindowRect(rect);
    pRelative->ScreenToClient(rect);
    recentDockInfo.dockedInfo.rect = rect;
}

void CUIXControlBar::DockToRecentPos(CUIXDockManager* pDockManager)
{
    // Continues a LoadState: a bar saved as floating is not docked here, it only gets back its
    // visibility.
    if (recentFloating) {
        ShowBar(GetRecentVisibleState(), TRUE, FALSE);
        return;
    }
    if (pDockManager == NULL)
        return;
    // The dock bar is looked up by the saved side, because a pointer cannot be saved between
    // sessions.
    if (CUIXDockBar* pDockBar = pDockManager->FindDockBar(recentDockInfo.recentFrameAlignment, TRUE)) {
        CRect rect = recentDockInfo.dockedInfo.rect;
        pDockManager->DockControlBar(this, pDockBar->GetDockBarID(), rect);
    }
    if (parentDockBar != NULL) {
        parentDockBar->ShowControlBar(this, GetRecentVisibleState(), TRUE, FALSE);
        if (dockBarRow != NULL)
            dockBarRow->ExpandStretchedBars();
    }
}

// Takes over places and group flags, but neither the id nor the dock bar the other bar is in now.
// The minimum size is asked from the other bar, so one computed by an override arrives as a fixed
// value.
void CUIXControlBar::CopyControlBarState(CUIXControlBar* pOrgBar)
{
    CopyState(pOrgBar);
    firstInGroup = pOrgBar->firstInGroup;
    lastInGroup = pOrgBar->lastInGroup;
    activeInGroup = pOrgBar->activeInGroup;
    pOrgBar->GetMinSize(minSize);
    recentDockInfo.Copy(pOrgBar->recentDockInfo);
    recentDockedRectLoaded = pOrgBar->recentDockedRectLoaded;
    recentFloating = pOrgBar->recentFloating;
}

BOOL CUIXControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    const CString strKey = StateKey(g_uixRegistrySectionControlBars, _T("UIXControlBar"), lpszProfileName,
                                    nIndex != -1 ? nIndex : GetDlgCtrlID(), uiID);
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        if (reg.CreateKeyForImmediateUse(strKey)) {
            // Only the side that applies now is refreshed: a floating bar saves its frame's
            // present rectangle and its older docked place, a docked one the reverse.
            if (IsFloating()) {
                if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
                    pMiniFrame->GetWindowRect(recentDockInfo.recentFloatingRect);
            } else {
                StoreRecentDockedRect();
                if (parentDockBar != NULL) {
                    recentDockInfo.recentFrameAlignment = parentDockBar->GetCurrentAlignment();
                    recentDockInfo.recentRowIndex = parentDockBar->GetRowIndex(dockBarRow);
                }
            }
            reg.WriteInt(_T("ID"), (int)controlID);
            reg.WriteRect(_T("RectRecentFloat"), recentDockInfo.recentFloatingRect);
            reg.WriteRect(_T("RectRecentDocked"), recentDockInfo.dockedInfo.rect);
            reg.WriteDword(_T("RecentFrameAlignment"), recentDockInfo.recentFrameAlignment);
            reg.WriteInt(_T("RecentRowIndex"), recentDockInfo.recentRowIndex);
            reg.WriteInt(_T("IsFloating"), IsFloating());
            reg.WriteInt(_T("MRUWidth"), MRUWidth);
            reg.WriteInt(_T("PinState"), pinState);
        }
    }
    // The base state is written even when this key could not be created, and only after the scope
    // above has closed its key.
    return CUIXBaseControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CUIXControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // The key must be built exactly as in SaveState, with the window's own id in place of an index
    // of -1.
    const CString strKey = StateKey(g_uixRegistrySectionControlBars, _T("UIXControlBar"), lpszProfileName,
                                    nIndex != -1 ? nIndex : GetDlgCtrlID(), uiID);
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        if (!reg.OpenForImmediateUse(strKey))
            return FALSE;
        // A value out of range (written by another version, or damaged) is refused: the bar keeps what it has.
        int nID = (int)controlID;
        if (reg.ReadNumber(_T("ID"), nID)) {
            // The bar's own id is accepted as it is, any other only from 1 to 0xFFFF.
            if (nID == (int)controlID || (nID > 0 && nID <= 0xFFFF))
                controlID = (UINT)nID;
        } else if (reg.KeyLost()) {
            return FALSE;
        }
        CRect rect;
        if (reg.ReadRect(_T("RectRecentFloat"), rect) && CUIXDockManager::IsSavedRectInRange(rect))
            recentDockInfo.recentFloatingRect = rect;
        if (reg.ReadRect(_T("RectRecentDocked"), rect) && CUIXDockManager::IsSavedRectInRange(rect))
            recentDockedRectLoaded = rect;
        recentDockInfo.dockedInfo.rect = recentDockedRectLoaded;
        DWORD dwAlignment = 0;
        if (reg.ReadNumber(_T("RecentFrameAlignment"), dwAlignment) && CUIXDockManager::IsSavedSide(dwAlignment))
            recentDockInfo.recentFrameAlignment = dwAlignment;
        int nValue = 0;
        // -1 is allowed; larger indexes are accepted up to 65535.
        if (reg.ReadNumber(_T("RecentRowIndex"), nValue) && nValue >= -1 && nValue < 0x10000)
            recentDockInfo.recentRowIndex = nValue;
        reg.ReadNumber(_T("IsFloating"), recentFloating);
        if (reg.ReadNumber(_T("MRUWidth"), nValue) && nValue >= 0 && nValue <= 32767)
            MRUWidth = nValue;
        reg.ReadNumber(_T("PinState"), pinState);
    }
    return CUIXBaseControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

//////////////////////////////////////////////////////////////////////////////
// Borders

void CUIXControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom, BOOL bTransparent)
{
    leftBorder = cxLeft;
    topBorder = cyTop;
    rightBorder = cxRight;
    bottomBorder = cyBottom;
    transparent = bTransparent;
}

void CUIXControlBar::SetBorders(LPCRECT lpRect, BOOL bTransparent)
{
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, bTransparent);
}

void CUIXControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    // A docked bar draws a one-pixel line on each side its CBRS_BORDER_ bits name.
    if (!IsFloating() && !IsTabbed()) {
        if (barStyle & CBRS_BORDER_LEFT)
            rect.left++;
        if (barStyle & CBRS_BORDER_TOP)
            rect.top++;
        if (barStyle & CBRS_BORDER_RIGHT)
            rect.right--;
        if (barStyle & CBRS_BORDER_BOTTOM)
            rect.bottom--;
    }
    // The gripper takes room only when its bit is set and the floating bit is not.
    const BOOL bGripper = (barStyle & (CBRS_GRIPPER | CBRS_FLOATING)) == CBRS_GRIPPER;
    if (bHorz) {
        // With the default borders, all four border bits and a gripper, a docked bar of (0, 0,
        // 200, 30) shrinks to (1, 1, 199, 29), then to (7, 3, 193, 27), and the gripper moves the
        // left edge to 14.
        rect.left += leftBorder;
        rect.top += topBorder;
        rect.right -= rightBorder;
        rect.bottom -= bottomBorder;
        if (bGripper && GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL))
            rect.right -= kGripperSize;
        else if (bGripper)
            rect.left += kGripperSize;
    } else {
        // The borders turn with the bar.
        rect.left += topBorder;
        // The left border becomes the top one and the right border the bottom one, and the gripper
        // lies at the top.
        rect.top += leftBorder;
        rect.right -= bottomBorder;
        rect.bottom -= rightBorder;
        if (bGripper)
            rect.top += kGripperSize;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Geometry

void CUIXControlBar::AdjustSizeImmediate(BOOL bRecalcLayout)
{
    // A rebar sets the size of its bands itself, so a bar inside one must not resize its own
    // window.
    if (GetSafeHwnd() == NULL || GetParent()->IsKindOf(RUNTIME_CLASS(CUIXReBar)))
        return;
    CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (rectWindow.Size() != size)
        SetBarWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (parentDockBar == NULL)
        return;
    // The wanted size has to be current before the row shares out its room by it.
    UpdateVirtualRect();
    if (!bRecalcLayout)
        return;
    if (dockBarRow != NULL)
        dockBarRow->ArrangeBars(this);
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this)))
        pFrame->RecalcLayout();
}

void CUIXControlBar::UpdateVirtualRect()
{
    UpdateVirtualRect(CalcFixedLayout(FALSE, IsHorizontal()));
}

void CUIXControlBar::UpdateVirtualRect(CSize sizeNew)
{
    CRect rect;
    GetWindowRect(rect);
    // Joins the window's present position with the size the bar wants, so the virtual rectangle
    // can be longer than a window squeezed by its neighbours.
    rect = CRect(rect.TopLeft(), sizeNew);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    virtualRect = rect;
}

void CUIXControlBar::OffsetVirtualRect(int dx, int dy)
{
    CWnd* pParent = GetParent();
    // A mirrored parent counts x from the right, so a step to the right on the screen makes x
    // smaller.
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) && IsHorizontal())
        dx = -dx;
    virtualRect.OffsetRect(dx, dy);
}

void CUIXControlBar::GetVirtualRect(CRect& rect) const
{
    rect = virtualRect;
    if (CWnd* pParent = GetParent())
        pParent->ClientToScreen(rect);
}

void CUIXControlBar::MoveByAlignment(DWORD dwAlignment, int nOffset)
{
    CRect rect;
    GetWindowRect(rect);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    // A bar at the left or right side moves across its dock bar, which is sideways; one at the top
    // or bottom moves up or down. The virtual rectangle takes the same step.
    case CBRS_ALIGN_LEFT:
    case CBRS_ALIGN_RIGHT:
        rect.OffsetRect(nOffset, 0);
        OffsetVirtualRect(nOffset, 0);
        break;
    case CBRS_ALIGN_TOP:
    case CBRS_ALIGN_BOTTOM:
        rect.OffsetRect(0, nOffset);
        OffsetVirtualRect(0, nOffset);
        break;
    default:
        break;
    }
    SetBarWindowPos(&wndTop, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// TRUE when the given rectangle starts before this bar along the dock bar, which means higher up
// in a vertical one. Without a dock bar the answer is TRUE.
BOOL CUIXControlBar::IsLeftOf(CRect rect, BOOL bScreen) const
{
    if (parentDockBar == NULL)
        return TRUE;
    CRect rectBar;
    GetWindowRect(rectBar);
    if (!bScreen)
        parentDockBar->ScreenToClient(rectBar);
    return parentDockBar->IsHorizontal() ? rect.left < rectBar.left : rect.top < rectBar.top;
}

int CUIXControlBar::GetAvailableExpandSize() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The room the bar wants but does not have: a virtual length of 200 and a window of 150 give
    // 50. A window at least as long as wanted gives 0.
    int nMore = BarLength(virtualRect) - BarLength(rectWindow);
    return nMore > 0 ? nMore : 0;
}

int CUIXControlBar::GetAvailableStretchSize() const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    // How much the bar can shrink before it reaches its minimum; negative when it is already below
    // it, which StretchBy turns into 0.
    return BarLength(rectWindow) - (IsHorizontal() ? sizeMin.cx : sizeMin.cy);
}

// Makes the bar longer or shorter by moving its right or bottom edge, and returns what was
// applied, so the caller can ask the next bar for the rest. With a length of 120 and a minimum of
// 100, a request of -50 gives -20.
int CUIXControlBar::StretchBy(int nOffset, HDWP /*hdwp*/)
{
    int nApplied = nOffset;
    if (nOffset <= 0) {
        // A bar already below its minimum has nothing to give: it must not grow when asked to shrink.
        const int nAvailable = std::max(GetAvailableStretchSize(), 0);
        if (nAvailable < -nOffset)
            nApplied = -nAvailable;
    } else {
        const int nAvailable = GetAvailableExpandSize();
        // Growing stops at the length the bar wants, so spare room is not forced on it.
        nApplied = nAvailable == 0 ? 0 : std::min(nOffset, nAvailable);
    }
    CRect rect;
    GetWindowRect(rect);
    if (IsHorizontal())
        rect.right += nApplied;
    else
        rect.bottom += nApplied;
    // Called even when nothing changes, whereas OnAfterStretch follows only a real move.
    OnBeforeStretch(nApplied);
    if (nApplied != 0) {
        if (CWnd* pParent = GetParent())
            pParent->ScreenToClient(rect);
        MoveBar(rect, TRUE, NULL);
        OnAfterStretch(nApplied);
    }
    return nApplied;
}

// Takes a screen rectangle and returns the change of size that was really made, which differs from
// the one asked for when the minimum steps in.
CSize CUIXControlBar::ResizeToRect(const CRect& rectNew, BOOL bNoMinimum, HDWP /*hdwp*/)
{
    CRect rect = rectNew;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeChange(rect.Width() - rectWindow.Width(), rect.Height() - rectWindow.Height());
    if (!bNoMinimum) {
        CSize sizeMin;
        GetMinSize(sizeMin);
        if (std::abs(rect.Width()) < sizeMin.cx) {
            // The edge that was not moved stays fixed. A window from 100 to 300 with a minimum of
            // 80, asked for 260 to 300, becomes 220 to 300, a change of -120. If both edges moved,
            // the window's present left edge holds.
            if (rect.left == rectWindow.left || rect.right != rectWindow.right)
                rect.right = rectWindow.left + sizeMin.cx;
            else
                rect.left = rectWindow.right - sizeMin.cx;
            sizeChange.cx = rect.Width() - rectWindow.Width();
        }
        if (std::abs(rect.Height()) < sizeMin.cy) {
            if (rect.top == rectWindow.top || rect.bottom != rectWindow.bottom)
                rect.bottom = rectWindow.top + sizeMin.cy;
            else
                rect.top = rectWindow.bottom - sizeMin.cy;
            sizeChange.cy = rect.Height() - rectWindow.Height();
        }
    }
    // Converted only now, because the comparisons above need both rectangles in screen
    // coordinates.
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    MoveBar(rect, TRUE, NULL);
    return sizeChange;
}

// Tells by how much the size would change for this rectangle, raised to the minimum, without
// moving anything. Only the size matters, so the growth is always put at the right and bottom.
CSize CUIXControlBar::CalcRectChange(const CRect& rectIn) const
{
    CRect rect = rectIn;
    CSize sizeMin;
    GetMinSize(sizeMin);
    if (rect.Width() < sizeMin.cx)
        rect.right = rect.left + sizeMin.cx;
    if (rect.Height() < sizeMin.cy)
        rect.bottom = rect.top + sizeMin.cy;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    return CSize(rect.Width() - rectWindow.Width(), rect.Height() - rectWindow.Height());
}
