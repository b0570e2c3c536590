// The dock manager's registry and lookups, its dock bars, the frame's docking layout, hiding and showing, the
// menu of bars and broadcasts.
#include "UIXDockManager.h"

#include "UIXAutoHideButton.h"
#include "UIXAutoHideDockBar.h"
#include "UIXBaseControlBar.h"
#include "UIXBaseTabbedBar.h"
#include "UIXBaseToolBar.h"
#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXReBar.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXStatusBar.h"
#include "UIXTabbedControlBar.h"
#include "UIXTrackingWnd.h"
#include "UIXToolBar.h"

#include <afxbasepane.h>
#include <afxpriv.h>
#include <algorithm>

namespace {

// The handle is read from the object, so the pointer must be NULL or point to an object that still
// exists. The test only tells an object whose window is gone from one whose window is there. The
// walks below use it because their lists keep raw pointers that can outlast a window.
BOOL IsLiveBar(CWnd* pWnd)
{
    return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd());
}

// The filter of the bar lists compares the exact class: derived classes do not pass.
BOOL PassesFilter(CObject* pBar, CRuntimeClass* pRTCFilter)
{
    // A NULL filter lets every bar through.
    return pRTCFilter == NULL || pBar->GetRuntimeClass() == pRTCFilter;
}

// Appends the matches to lstBars in the order of lstFrom. What lstBars holds already stays, and
// duplicates are not looked for, so one list can be filled from several sources in turn.
void AddFiltered(CObList& lstBars, const CObList& lstFrom, CRuntimeClass* pRTCFilter)
{
    for (POSITION pos = lstFrom.GetHeadPosition(); pos != NULL;) {
        CObject* pBar = lstFrom.GetNext(pos);
        if (PassesFilter(pBar, pRTCFilter))
            lstBars.AddTail(pBar);
    }
}

// The window-update lock of one window: its pending painting validated and flushed first.
void LockWindow(CWnd* pWnd, BOOL bLock)
{
    if (!IsLiveBar(pWnd))
        return;
    // Validating the whole client area empties its update region, so UpdateWindow finds nothing
    // left there to paint.
    pWnd->ValidateRect(NULL);
    pWnd->UpdateWindow();
    ::LockWindowUpdate(bLock ? pWnd->GetSafeHwnd() : NULL);
}

} // namespace

// Shared by the managers of all frames. SetDockingMode is the way to change it, since smart
// docking has to carry a second flag.
int CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
// How near, in pixels, the cursor must come to a frame edge or a pane for a drag to count as
// aiming at it.
int CUIXDockManager::m_nDockSensitivity = 15;
// Milliseconds a floating bar must rest over a dock bar before OnMoveMiniFrame docks it there.
int CUIXDockManager::m_nDockBarHoverDelay = 200;
// The same wait for targets that are not dock bars: a pane, a frame edge or another floating
// group.
int CUIXDockManager::m_nPaneHoverDelay = 220;
// While this is TRUE, RecalcLayout and AdjustDockingLayout return at once. It is static, so it
// holds back the layouts of every frame, not just the one that set it.
BOOL CUIXDockManager::m_bLayoutSuspended = FALSE;
// The frames whose RecalcLayout was turned away during a suspension, each listed once. Window
// handles are kept instead of pointers, so that RunLayoutsAskedWhileSuspended can tell when a
// frame has been destroyed meanwhile.
CList<HWND, HWND> CUIXDockManager::m_lstLayoutsAskedWhileSuspended;
BOOL CUIXDockManager::m_bRestoringLayout = FALSE;
// Changed only when smart docking is chosen. Switching to another mode leaves the last look in
// place.
int CUIXDockManager::m_nSmartDockingLook = 0;
// The length in pixels PlanDepths tries to leave for the view along each axis. Rows of panes
// shrink for it, but their sliders are kept first when the room gets too small for both.
int CUIXDockManager::m_nMinClientAreaLength = 48;

// The flags belong to other classes and not to one manager, so a call affects the floating frames,
// panes and auto-hide buttons of the whole program.
void CUIXDockManager::ResetLook()
{
    CUIXMiniFrameWnd::sysColorsChanged = TRUE;
    CUIXDockingControlBar::menuButtonShown = FALSE;
    CUIXAutoHideButton::overlappingButtons = TRUE;
}

// Returns to standard docking. The second argument has no effect here, because SetDockingMode
// stores a look only together with the smart mode.
void CUIXDockManager::OnChangeVisualManager()
{
    SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
}

// Sets the default mode for all managers. A smart mode is stored together with the immediate flag,
// so code that tests it must test bits and not compare with UIX_DOCKMODE_SMART. Other modes are
// stored as given and nSmartDockingLook is ignored.
void CUIXDockManager::SetDockingMode(int nMode, int nSmartDockingLook)
{
    if (nMode == UIX_DOCKMODE_SMART) {
        m_nDefaultDockingMode = UIX_DOCKMODE_SMART | UIX_DOCKMODE_IMMEDIATE;
        m_nSmartDockingLook = nSmartDockingLook;
        return;
    }
    m_nDefaultDockingMode = nMode;
}

// Only sets members and makes no window; the dock site is unknown until Create. An empty
// m_rectClientOverride means that the layout starts from the site's real client area.
CUIXDockManager::CUIXDockManager()
    : m_bEnableLayout(TRUE), m_bUpdateLocked(FALSE), m_bLayoutHeld(FALSE), m_rectClientOverride(0, 0, 0, 0),
      m_lstControlBars(10), m_lstAutoHideBars(10), m_lstMiniFrames(10), m_pDockSite(NULL),
      m_rectClientAreaBounds(0, 0, 0, 0), m_rectOuterEdgeBounds(0, 0, 0, 0), m_dwEnabledDockBars(0),
      m_dwEnabledAutoHideBars(0), m_bShowAutoHideOnClick(FALSE), m_bListRebarBars(FALSE), m_bPrintPreview(FALSE),
      m_lstHiddenForPreview(10), m_bAdjustingLayout(FALSE),
      m_bRecalcingLayout(FALSE), m_pSDManager(NULL), m_mapControlBarsInMenu(17), m_bControlBarsMenuActive(FALSE),
      m_bControlBarsContextMenu(FALSE), m_bControlBarsMenuToolbarsOnly(FALSE), m_uiCustomizeCmd(0),
      m_bBarsHidden(FALSE), m_bSizeFrame(FALSE), m_bMaximizeFloatingFrames(FALSE), m_bMaximizeOnDblClick(FALSE),
      m_pLastTargetBar(NULL),
      m_pLastMultiMiniFrame(NULL), m_clkLastTime(0), m_nLastStatus(0), m_dragWorkArea{NULL, CRect(), CRect(), 0}
{
}

// The manager owns its tracking window and its smart docking manager and deletes both. The bars
// and floating frames in the lists are not owned: their entries are dropped and the objects are
// left alone.
CUIXDockManager::~CUIXDockManager()
{
    if (m_pTrackingWnd != NULL) {
        // The window is destroyed while its C++ object still exists, so the messages of its
        // destruction still have an object to go to.
        if (m_pTrackingWnd->GetSafeHwnd() != NULL)
            m_pTrackingWnd->DestroyWindow();
        delete m_pTrackingWnd;
        m_pTrackingWnd = NULL;
    }
    delete m_pSDManager;
    m_pSDManager = NULL;
    m_lstControlBars.RemoveAll();
    m_lstAutoHideBars.RemoveAll();
    m_lstMiniFrames.RemoveAll();
    m_mapControlBarsInMenu.RemoveAll();
}

// Makes the tracking window on first use, with m_pDockSite as its owner, and afterwards only moves
// and shows the same one. The answer is NULL when creation fails, and the next call then tries
// again. The manager keeps ownership: callers must not delete what they get.
CUIXTrackingWnd* CUIXDockManager::ShowTrackingWnd(const CRect& rect)
{
    // The dock site's window took its owned tracking window with it.
    if (m_pTrackingWnd != NULL && m_pTrackingWnd->GetSafeHwnd() == NULL) {
        // Only the C++ object is left at this point. It is deleted so that the code below makes a
        // fresh window instead of moving one that no longer exists.
        delete m_pTrackingWnd;
        m_pTrackingWnd = NULL;
    }
    if (m_pTrackingWnd == NULL) {
        m_pTrackingWnd = new CUIXTrackingWnd;
        if (!m_pTrackingWnd->Create(rect, m_pDockSite)) {
            delete m_pTrackingWnd;
            m_pTrackingWnd = NULL;
        }
        return m_pTrackingWnd;
    }
    // Shown topmost without being activated, so the window that has the activation keeps it.
    m_pTrackingWnd->SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(),
                                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return m_pTrackingWnd;
}

// Hides the window but keeps it for the next ShowTrackingWnd. Calling this before a tracking
// window was ever made does nothing.
void CUIXDockManager::HideTrackingWnd()
{
    if (m_pTrackingWnd != NULL && m_pTrackingWnd->GetSafeHwnd() != NULL)
        m_pTrackingWnd->SetWindowPos(NULL, 0, 0, 0, 0,
                                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Only remembers the frame, and it has to come before the calls that use the dock site, such as
// EnableDocking and the layout.
BOOL CUIXDockManager::Create(CFrameWnd* pFrame)
{
    m_pDockSite = pFrame;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Registry

BOOL CUIXDockManager::AddControlBar(CUIXBaseControlBar* pWnd, BOOL bTail, BOOL bAutoHide, BOOL bInsertForOuterEdge)
{
    // Docked bars and auto-hidden ones live in separate lists. A duplicate is refused only within
    // the chosen list.
    CObList& lstBars = bAutoHide ? m_lstAutoHideBars : m_lstControlBars;
    if (lstBars.Find(pWnd) != NULL)
        return FALSE;
    // The list order is the layout order: a bar nearer the head takes its strip of the frame first
    // and so lies further out. Adding at the tail puts the bar next to the view.
    if (bTail) {
        lstBars.AddTail(pWnd);
    } else if (bInsertForOuterEdge) {
        // The bar goes in front of the first one that allows it. If the first two bars refuse and
        // the third allows it, the new bar becomes the third entry and the old third one the
        // fourth.
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL; lstBars.GetNext(pos)) {
            if (((CUIXBaseControlBar*)lstBars.GetAt(pos))->AllowsInsertBefore()) {
                lstBars.InsertBefore(pos, pWnd);
                return TRUE;
            }
        }
        // No bar let itself be preceded, or the list is empty.
        lstBars.AddTail(pWnd);
    } else {
        lstBars.AddHead(pWnd);
    }
    pWnd->SetDockSiteFrameWnd(m_pDockSite);
    return TRUE;
}

// Places a bar next to one that is already listed, in the list of docked bars only. It fails when
// the target is not listed or the bar already is, so a bar that should change its place must be
// removed first. Inserting after the target puts the bar nearer the view, inserting before it
// nearer the frame's edge.
BOOL CUIXDockManager::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    POSITION pos = m_lstControlBars.Find(pTarget);
    if (m_lstControlBars.Find(pControlBar) != NULL || pos == NULL)
        return FALSE;
    if (bAfter)
        m_lstControlBars.InsertAfter(pos, pControlBar);
    else
        m_lstControlBars.InsertBefore(pos, pControlBar);
    return TRUE;
}

void CUIXDockManager::RemoveControlBar(CUIXBaseControlBar* pWnd, BOOL bDestroy, BOOL bAdjustLayout,
                                       BOOL bAutoHide, CUIXBaseControlBar* pBarReplacement)
{
    CObList& lstBars = bAutoHide ? m_lstAutoHideBars : m_lstControlBars;
    POSITION pos = lstBars.Find(pWnd);
    // The replacement goes in behind the old bar before that one is taken out, so it ends up at
    // exactly the old bar's place in the layout order. If the old bar is not listed, the
    // replacement goes to the tail.
    if (pBarReplacement != NULL) {
        if (pos != NULL)
            lstBars.InsertAfter(pos, pBarReplacement);
        else
            lstBars.AddTail(pBarReplacement);
    }
    // With nothing to remove, bDestroy and bAdjustLayout are not looked at, even when a
    // replacement was added just above.
    if (pos == NULL)
        return;
    // The entry goes before the window is destroyed, so code that runs during the destruction no
    // longer finds the bar in this list. The pointer is not used again after DestroyWindow.
    lstBars.RemoveAt(pos);
    if (bDestroy)
        pWnd->DestroyWindow();
    if (bAdjustLayout)
        AdjustDockingLayout();
}

// Registers a floating frame once, without taking ownership. FALSE means it was registered
// already.
BOOL CUIXDockManager::AddMiniFrame(CUIXMiniFrameWnd* pWnd)
{
    if (m_lstMiniFrames.Find(pWnd) != NULL)
        return FALSE;
    m_lstMiniFrames.AddTail(pWnd);
    return TRUE;
}

// Only forgets the frame: its window is neither hidden nor destroyed. FALSE means it was not
// registered.
BOOL CUIXDockManager::RemoveMiniFrame(CUIXMiniFrameWnd* pWnd)
{
    POSITION pos = m_lstMiniFrames.Find(pWnd);
    if (pos == NULL)
        return FALSE;
    m_lstMiniFrames.RemoveAt(pos);
    return TRUE;
}

// Rebuilds the list in the order the windows lie on the screen, uppermost first.
// MiniFrameFromPoint returns the first frame that holds the point, so this order makes it find the
// one the user sees where frames overlap.
void CUIXDockManager::ResortMiniFramesForZOrder()
{
    if (m_lstMiniFrames.IsEmpty())
        return;
    // The head frame only serves as the way into the chain of sibling windows; if it has no
    // window, the order stays as it was.
    CWnd* pFirst = (CWnd*)m_lstMiniFrames.GetHead();
    if (!IsLiveBar(pFirst))
        return;
    CObList lstSorted(10);
    for (HWND hWnd = ::GetWindow(pFirst->GetSafeHwnd(), GW_HWNDFIRST); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        // The permanent lookup answers NULL for windows without a lasting object of their own, so
        // foreign windows in the chain are passed over without making temporary objects for them.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && m_lstMiniFrames.Find(pWnd) != NULL)
            lstSorted.AddTail(pWnd);
    }
    // Only frames met in the walk come back: one whose window is gone drops out of the list here.
    m_lstMiniFrames.RemoveAll();
    m_lstMiniFrames.AddTail(&lstSorted);
}

CUIXMiniFrameWnd* CUIXDockManager::MiniFrameFromPoint(CPoint point, CUIXMiniFrameWnd* pFrameToIgnore,
                                                      BOOL bMultiMiniFrameOnly) const
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        // The caller's own frame can be left out, because during a drag it lies under the cursor
        // and would hide every other answer.
        if (!IsLiveBar(pMiniFrame) || !pMiniFrame->IsWindowVisible() || pMiniFrame == pFrameToIgnore ||
            (bMultiMiniFrameOnly && !pMiniFrame->IsKindOf(RUNTIME_CLASS(CUIXMultiMiniFrameWnd))))
            continue;
        CRect rect;
        pMiniFrame->GetWindowRect(rect);
        // The first hit in list order wins. The point is in screen coordinates, and the right and
        // bottom edges count as outside.
        if (rect.PtInRect(point))
            return pMiniFrame;
    }
    return NULL;
}

CUIXBaseControlBar* CUIXDockManager::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                         CRuntimeClass* pRTCBarType, BOOL bCheckVisibility,
                                                         const CUIXBaseControlBar* pBarToIgnore) const
{
    // While a frame-edge guide is highlighted the drag docks at the edge, not beside a bar.
    if (m_pSDManager != NULL) {
        // The markers 0 to 3 are the frame-edge guides; other values let the search go on.
        int nMarker = m_pSDManager->highlightedMarker;
        if (nMarker >= 0 && nMarker <= 3)
            return NULL;
    }
    CUIXMiniFrameWnd* pFrameToIgnore = pBarToIgnore != NULL ? pBarToIgnore->GetParentMiniFrame(TRUE) : NULL;
    // Floating frames lie above the docked bars, so they are asked first. If the bar found there
    // is missing, ignored or of the wrong type, the search goes on among the docked bars.
    if (CUIXMiniFrameWnd* pMiniFrame = MiniFrameFromPoint(point, pFrameToIgnore, FALSE)) {
        CUIXBaseControlBar* pBar = pMiniFrame->ControlBarFromPoint(point, nSensitivity, bCheckVisibility);
        if (pBar != NULL && pBar != pBarToIgnore && (pRTCBarType == NULL || pBar->IsKindOf(pRTCBarType)))
            return pBar;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsLiveBar(pBar) || pBar == pBarToIgnore || (pRTCBarType != NULL && !pBar->IsKindOf(pRTCBarType)) ||
            (bCheckVisibility && (pBar->GetStyle() & WS_VISIBLE) == 0))
            continue;
        CRect rect;
        pBar->GetWindowRect(rect);
        // Widens the bar's rectangle on all four sides. With a sensitivity of 15, a bar from x 100
        // to 200 is hit from 85 to 214. With bExactBar only the real rectangle counts, although a
        // floating frame asked above is given the sensitivity either way.
        if (!bExactBar)
            rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(point))
            return pBar;
    }
    return NULL;
}

CUIXBaseControlBar* CUIXDockManager::FindBarByID(UINT uCtrlID, BOOL bSearchMiniFrames)
{
    // The search goes through auto-hidden panes, then docked bars with the bars inside them, then
    // floating ones. When two bars share an id, the first in this order wins.
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstAutoHideBars.GetNext(pos);
        // An auto-hide slider stands for the pane it carries.
        if (CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar))
            pBar = pSlider->GetFirstControlBar();
        // A slider without a pane leaves pBar NULL, which the live test catches.
        if (IsLiveBar(pBar) && (UINT)pBar->GetDlgCtrlID() == uCtrlID)
            return pBar;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsLiveBar(pBar))
            continue;
        if ((UINT)pBar->GetDlgCtrlID() == uCtrlID)
            return pBar;
        // The tabs of a tabbed bar are found by their own ids.
        if (CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar)) {
            if (CUIXBaseControlBar* pFound = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pTabbed->FindBarByID(uCtrlID)))
                return pFound;
        } else if (CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pBar)) {
            if (CUIXBaseControlBar* pFound = pDockBar->FindBarByID(uCtrlID))
                return pFound;
        }
    }
    if (!bSearchMiniFrames)
        return NULL;
    // Looks at the one bar each of this manager's floating frames reports as its own.
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        CUIXBaseControlBar* pBar = IsLiveBar(pMiniFrame) ? pMiniFrame->GetControlBar() : NULL;
        if (pBar != NULL && (UINT)pBar->GetDlgCtrlID() == uCtrlID)
            return pBar;
    }
    // The last try goes through the floating frame class itself instead of through this manager's
    // list.
    return CUIXMiniFrameWnd::FindFloatingBarByID(uCtrlID);
}

// With bOuter the list is read from the head, so the dock bar nearest the frame's edge on that
// side is found; without it from the tail, which finds the one nearest the view. Other style bits
// in dwAlignment are ignored. NULL means the side has no dock bar.
CUIXDockBar* CUIXDockManager::FindDockBar(DWORD dwAlignment, BOOL bOuter)
{
    dwAlignment &= CBRS_ALIGN_ANY;
    POSITION pos = bOuter ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition();
    while (pos != NULL) {
        CObject* pBar = bOuter ? m_lstControlBars.GetNext(pos) : m_lstControlBars.GetPrev(pos);
        CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pBar);
        if (pDockBar != NULL && pDockBar->GetCurrentAlignment() == dwAlignment)
            return pDockBar;
    }
    return NULL;
}

// Finds the dock bar that holds a given bar. The target must not be NULL and needs its window,
// since the lookup starts from its control id.
CUIXDockBar* CUIXDockManager::FindDockBarByControlBar(CUIXBaseControlBar* pTargetBar)
{
    UINT nID = (UINT)pTargetBar->GetDlgCtrlID();
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, m_lstControlBars.GetNext(pos));
        // The pointers are compared as well, because another bar with the same id may stand in a
        // different dock bar.
        if (pDockBar != NULL && pDockBar->FindBarByID(nID) == pTargetBar)
            return pDockBar;
    }
    return NULL;
}

void CUIXDockManager::GetControlBarList(CObList& lstBars, BOOL bIncludeAutohide, CRuntimeClass* pRTCFilter,
                                        BOOL bIncludeTabs) const
{
    // Results are appended to lstBars, and the bars inside a dock bar, tabbed bar or rebar come
    // before their container. The container itself is also listed if it passes the filter, so a
    // caller with a NULL filter gets both.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pBar))
            AddFiltered(lstBars, pDockBar->GetControlBarList(), pRTCFilter);
        else if (CUIXTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CUIXTabbedControlBar, pBar)) {
            if (bIncludeTabs)
                pTabbed->GetBars(lstBars, pRTCFilter);
        } else if (CUIXReBar* pReBar = DYNAMIC_DOWNCAST(CUIXReBar, pBar)) {
            if (m_bListRebarBars)
                pReBar->GetBandBars(lstBars, pRTCFilter);
        }
        if (PassesFilter(pBar, pRTCFilter))
            lstBars.AddTail(pBar);
    }
    if (bIncludeAutohide) {
        for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
            CObject* pBar = m_lstAutoHideBars.GetNext(pos);
            if (CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar))
                pBar = pSlider->GetFirstControlBar();
            // An auto-hide slider is replaced by its pane before the filter is applied. One
            // without a pane adds nothing.
            if (pBar != NULL && PassesFilter(pBar, pRTCFilter))
                lstBars.AddTail(pBar);
        }
    }
    // Floating bars are asked from the floating frame class, without reference to this manager's
    // m_lstMiniFrames.
    CUIXMiniFrameWnd::GetFloatingBars(lstBars, pRTCFilter, bIncludeTabs);
}

void CUIXDockManager::LockUpdate(BOOL bLock)
{
    // Only the locking is skipped in a smart docking drag. An unlock still passes, so a lock taken
    // before such a drag began can be released during it.
    if (bLock && IsSmartDockingDrag())
        return;
    // A lock asked again while the dock site's is held (every step of a drag asks) leaves the site's bars alone:
    // the site's lock holds their painting already, and flushing each of them per step is a round trip apiece.
    const BOOL bSiteHeld = bLock && m_bUpdateLocked;
    // m_bUpdateLocked takes the system's answer, so after a refused lock the next call tries
    // again. In the usual course the first call locks the site, further ones find the flag set and
    // do not ask again, and the unlock clears it.
    if (bLock && !m_bUpdateLocked)
        m_bUpdateLocked = ::LockWindowUpdate(m_pDockSite->GetSafeHwnd());
    else if (!bLock && m_bUpdateLocked) {
        ::LockWindowUpdate(NULL);
        m_bUpdateLocked = FALSE;
    }
    // Floating frames are windows of their own outside the dock site, so they are handled on each
    // call, even when the site's lock is already held.
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;)
        LockWindow((CWnd*)m_lstMiniFrames.GetNext(pos), bLock);
    if (bSiteHeld)
        return;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        LockWindow((CWnd*)m_lstControlBars.GetNext(pos), bLock);
}

void CUIXDockManager::BringBarsToTop(DWORD dwAlignment, BOOL bExcludeDockedBars)
{
    dwAlignment &= CBRS_ALIGN_ANY;
    // The walk goes from tail to head and raises one bar after another, so of the raised bars the
    // one nearest the head ends up on top.
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetPrev(pos);
        // Skips control bars and sliders only as long as they form an unbroken run at the tail.
        // The first bar of another kind clears the flag, and from there on bars of every kind are
        // raised.
        if (bExcludeDockedBars) {
            if (pBar->IsKindOf(RUNTIME_CLASS(CUIXControlBar)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXSlider)))
                continue;
            bExcludeDockedBars = FALSE;
        }
        // An alignment of 0 means bars on any side.
        if (IsLiveBar(pBar) && (dwAlignment == 0 || pBar->GetCurrentAlignment() == dwAlignment))
            pBar->BringWindowToTop();
    }
}

// Gives the last entry of the unbroken run of dock bars and status bars at the head of the list. A
// dock bar that stands behind some other bar is not counted. NULL means the list is empty or
// starts with another kind of bar, and a new dock bar then goes to the head.
POSITION CUIXDockManager::LastDockBarPosition() const
{
    // A status bar at the head keeps the frame's bottom edge outside every dock bar and strip, however the
    // program ordered its creation and EnableDocking.
    POSITION posLast = NULL;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        POSITION posCurrent = pos;
        CObject* pBar = m_lstControlBars.GetNext(pos);
        if (!pBar->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CUIXStatusBar)))
            break;
        posLast = posCurrent;
    }
    return posLast;
}

// Creates the missing dock bars for the asked sides. It can be called again with more sides, since
// sides that have a dock bar are passed over. When one creation fails the answer is FALSE, but the
// dock bars made before it stay registered.
BOOL CUIXDockManager::EnableDocking(DWORD dwDockStyle)
{
    // The order of the sides decides the corners. Top and bottom come first and take the full
    // width of the frame; left and right get the height that remains between them.
    static const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    if (m_pDockSite->GetSafeHwnd() == NULL)
        return FALSE;
    // The dock bars stand ahead of every other bar: the layout gives them the frame's edges first.
    POSITION posAfter = LastDockBarPosition();
    for (DWORD dwSide : kSides) {
        if ((dwDockStyle & dwSide) == 0 || FindDockBar(dwSide, TRUE) != NULL)
            continue;
        CUIXDockBar* pDockBar = new CUIXDockBar;
        if (!pDockBar->Create(dwSide, CRect(0, 0, 0, 0), m_pDockSite)) {
            delete pDockBar; // a failed creation leaves no window and the object to us
            return FALSE;
        }
        // The new dock bar becomes the mark for the next one, which keeps the order of kSides in
        // the list.
        posAfter = posAfter != NULL ? m_lstControlBars.InsertAfter(posAfter, pDockBar) : m_lstControlBars.AddHead(pDockBar);
        pDockBar->SetDockSiteFrameWnd(m_pDockSite);
        // The edge hit tests in IsPointNearDockSite accept only the sides recorded here.
        m_dwEnabledDockBars |= dwSide;
    }
    return TRUE;
}

void CUIXDockManager::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    // Without any bar in the list there is no dock bar that could take this one.
    if (m_lstControlBars.IsEmpty())
        return;
    // The bar leaves its old place first, so it cannot be held in two places at once.
    pBar->UndockBar(TRUE);
    // A bar that can neither be resized nor float is no guest of a dock bar: it joins the layout
    // directly, as the innermost entry.
    if (!pBar->CanBeResized() && !pBar->CanFloat()) {
        AddControlBar(pBar, TRUE, FALSE, FALSE);
        return;
    }
    // Resizable panes dock to a side of the frame, not into a dock bar. The dock bar id only names
    // the side, and an id of 0 keeps the side the pane has now.
    if (pBar->IsResizable()) {
        DWORD dwAlignment = 0;
        if (nDockBarID == 0) {
            dwAlignment = pBar->GetCurrentAlignment();
        } else {
            const struct
            {
                UINT id;
                DWORD alignment;
            } sides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                         {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                         {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                         {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};
            for (const auto& side : sides) {
                if (side.id == nDockBarID && (side.alignment & pBar->GetEnabledAlignment()) != 0) {
                    dwAlignment = side.alignment;
                    break;
                }
            }
            // Either the id is none of the four dock bars or the pane does not allow that side.
            if (dwAlignment == 0)
                return;
        }
        pBar->DockToFrameWindow(dwAlignment, lpRect, 1, NULL, -1, FALSE);
        return;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, m_lstControlBars.GetNext(pos));
        // An id of 0 accepts any dock bar, so the first in list order that agrees takes the bar.
        if (pDockBar == NULL || (nDockBarID != 0 && pDockBar->GetDockBarID() != nDockBarID))
            continue;
        // The tests run from left to right: the docking is tried only after both the bar and the
        // dock bar have agreed. If it fails, the next dock bar gets its turn.
        if (pBar->CanBeDocked(pDockBar) && pDockBar->CanAcceptBar(pBar) &&
            pBar->DockToBar(pDockBar, lpRect, UIX_DOCKMETHOD_RECT)) {
            pBar->Invalidate();
            return;
        }
    }
}

// Tells whether a screen point lies close to an edge where a bar can dock, and which side that is.
// It relies on the two rectangles the last AdjustDockingLayout stored in the site's client
// coordinates, so they are converted before the test. FALSE is also the answer while the site has
// no window.
BOOL CUIXDockManager::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    dwBarAlignment = 0;
    bOuterEdge = FALSE;
    if (m_pDockSite->GetSafeHwnd() == NULL)
        return FALSE;
    CUIXDockManager* pThis = const_cast<CUIXDockManager*>(this);
    CRect rectOuter = m_rectOuterEdgeBounds;
    m_pDockSite->ClientToScreen(rectOuter);
    // The outer edge is tried first, so where both edges are in reach the bar docks outside the
    // existing panes.
    if (CUIXGlobalUtils::HitTestDockEdge(point, NULL, m_nDockSensitivity, pThis, TRUE, dwBarAlignment,
                                         m_dwEnabledDockBars, rectOuter)) {
        bOuterEdge = TRUE;
        return TRUE;
    }
    // The second try uses what the docked bars leave free, and a hit there docks the bar next to
    // the view. bOuterEdge stays FALSE for it.
    CRect rectInner = m_rectClientAreaBounds;
    m_pDockSite->ClientToScreen(rectInner);
    return CUIXGlobalUtils::HitTestDockEdge(point, NULL, m_nDockSensitivity, pThis, FALSE, dwBarAlignment,
                                            m_dwEnabledDockBars, rectInner);
}

CUIXBaseControlBar* CUIXDockManager::ControlBarFromPointAligned(CPoint point, int nSensitivity, DWORD& dwAlignment,
                                                                CRuntimeClass* pRTCBarType,
                                                                const CUIXBaseControlBar* pBarToIgnore) const
{
    dwAlignment = 0;
    // The type is not passed to the lookup but tested on its result. A bar of another type under
    // the point thus ends the search with NULL, instead of giving way to a matching bar further
    // down the list.
    CUIXBaseControlBar* pBar = ControlBarFromPoint(point, nSensitivity, true, NULL, FALSE, pBarToIgnore);
    if (pBar == NULL || (pRTCBarType != NULL && !pBar->IsKindOf(pRTCBarType)))
        return NULL;
    // The bar is returned only when the point is near one of its edges, and dwAlignment then names
    // that edge.
    return CUIXGlobalUtils::HitTestDockEdge(point, pBar, nSensitivity, const_cast<CUIXDockManager*>(this), FALSE,
                                            dwAlignment, CBRS_ALIGN_ANY)
               ? pBar
               : NULL;
}

int CUIXDockManager::GetDockingStatus(CPoint point, int nSensitivity, DWORD dwEnabledAlignment,
                                      CUIXBaseControlBar*& pTargetBar, const CUIXBaseControlBar* pBarToIgnore,
                                      const CUIXBaseControlBar* pBarToDock) const
{
    // Only panes are looked for, and only visible ones. The status and pTargetBar belong together:
    // UIX_DOCKSTATUS_DELAY without a target means an edge of the frame.
    pTargetBar = ControlBarFromPoint(point, nSensitivity, true, RUNTIME_CLASS(CUIXDockingControlBar), TRUE,
                                     pBarToIgnore);
    // A pane under the cursor wins over the frame's edges: it decides itself.
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTargetBar)) {
        const BOOL bFloating = pPane->GetParentMiniFrame() != NULL;
        // Panes can join in a floating group only if both the dragged one and the one under the
        // cursor allow it.
        const BOOL bMulti = pBarToDock != NULL && (pBarToDock->GetBarStyle() & CBRS_FLOAT_MULTI) != 0 &&
                            (pPane->GetBarStyle() & CBRS_FLOAT_MULTI) != 0;
        if (!bFloating || bMulti) {
            // A docked pane on a side the dragged bar may not use ends the search: the frame's
            // edges beneath it are not tried.
            if (!bFloating && (pPane->GetCurrentAlignment() & dwEnabledAlignment) == 0)
                return UIX_DOCKSTATUS_NOTHING;
            return pPane->GetDockingStatus(point, nSensitivity);
        }
    } else if (pTargetBar == NULL) {
        // The caption of another floating frame of several panes that shows one pane takes the bar as a tab.
        CUIXMiniFrameWnd* pMiniFrame = MiniFrameFromPoint(point, NULL, TRUE);
        // Keeps the bar from being offered its own floating frame, and requires exactly one
        // visible pane there, which then becomes the target.
        if (pMiniFrame != NULL && (pBarToDock == NULL || pBarToDock->GetParentMiniFrame(FALSE) != pMiniFrame) &&
            pMiniFrame->HitTest(point, TRUE) == HTCAPTION && pMiniFrame->GetVisibleBarCount() == 1) {
            pTargetBar = pMiniFrame->GetFirstVisibleBar();
            return UIX_DOCKSTATUS_DELAY_TAB;
        }
    }
    // Also reached with a floating pane under the cursor that cannot form a group with the dragged
    // bar; it is dropped as a target and the frame's edges decide.
    pTargetBar = NULL;
    DWORD dwAlignment = 0;
    BOOL bOuterEdge = FALSE;
    if (IsPointNearDockSite(point, dwAlignment, bOuterEdge) && (dwAlignment & dwEnabledAlignment) != 0)
        return UIX_DOCKSTATUS_DELAY;
    return UIX_DOCKSTATUS_NOTHING;
}

void CUIXDockManager::CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                             CUIXBaseControlBar*& pTargetBar)
{
    // An empty rectangle, no tab and no target together say that the window would stay floating.
    // The early returns below rely on these values being set first.
    rectResult.SetRectEmpty();
    bDrawTab = FALSE;
    pTargetBar = NULL;
    // Holding Ctrl during a drag prevents docking, so no place is shown for it.
    if (::GetKeyState(VK_CONTROL) < 0)
        return;
    CUIXMiniFrameWnd* pDraggedFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWndToDock);
    // A floating pane's drag feedback asks for the pane: its own floating frame, which follows the cursor, lies
    // under the point and is no target, nor is the pane in it.
    CUIXBaseControlBar* pDraggedBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWndToDock);
    // Works for both callers: one that passes the floating frame itself and one that passes the
    // bar inside it. It stays NULL for a bar that is not floating.
    CUIXMiniFrameWnd* pOwnFrame =
        pDraggedFrame != NULL ? pDraggedFrame : (pDraggedBar != NULL ? pDraggedBar->GetParentMiniFrame(TRUE) : NULL);
    // A floating frame of several panes under the point places the dragged window itself.
    if (CUIXMiniFrameWnd* pMulti = MiniFrameFromPoint(ptMouse, pOwnFrame, TRUE)) {
        CUIXDockingControlBar* pTarget = NULL;
        pMulti->GetExpectedDockedRect(pWndToDock, ptMouse, rectResult, bDrawTab, pTarget);
        // Its caption takes the window as a tab without a rectangle; the pane under the caption must not decide
        // again.
        if (!rectResult.IsRectEmpty() || bDrawTab) {
            pTargetBar = pTarget;
            return;
        }
    }
    const CUIXBaseControlBar* pIgnore = NULL;
    // Only a smart docking drag has a bar to ignore here; in other drags the lookup considers
    // every pane.
    if (IsSmartDockingDrag())
        pIgnore = pDraggedFrame != NULL ? pDraggedFrame->GetControlBar() : (pOwnFrame != NULL ? pDraggedBar : NULL);
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(
        CUIXDockingControlBar, ControlBarFromPoint(ptMouse, m_nDockSensitivity, true, NULL, TRUE, pIgnore));
    // Only a pane in a docked tree can place the window beside itself. Other results fall through
    // to the frame's edges.
    if (pPane != NULL && pPane->GetDefaultSlider() != NULL) {
        if (pDraggedFrame != NULL && !pPane->CanAcceptMiniFrame(pDraggedFrame))
            return;
        // The pane's tree places the dragged window beside it or takes it as a tab.
        CUIXDockingControlBar* pTarget = NULL;
        pPane->GetDefaultSlider()->FindDockTarget(pWndToDock, ptMouse.x, ptMouse.y, rectResult, bDrawTab, pTarget);
        pTargetBar = pTarget;
        return;
    }
    // From here on the window can only dock to an edge of the frame.
    DWORD dwAlignment = 0;
    BOOL bOuterEdge = FALSE;
    if (!IsPointNearDockSite(ptMouse, dwAlignment, bOuterEdge))
        return;
    CUIXMiniFrameWnd* pMiniFrame = pDraggedFrame;
    CUIXBaseControlBar* pBar = pMiniFrame != NULL ? pMiniFrame->GetControlBar()
                                                  : DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWndToDock);
    // The bar itself must allow the side that was found, or the result stays empty.
    if (pBar == NULL || (pBar->GetEnabledAlignment() & dwAlignment) == 0)
        return;
    CRect rectWnd;
    pWndToDock->GetWindowRect(rectWnd);
    // Starts from the whole outer or inner area and cuts it to a strip as deep as the dragged
    // window. In an area from x 0 to 800, a window 200 wide docking left gets 0 to 200, or 600 to
    // 800 when the frame is mirrored. Top and bottom do not depend on mirroring.
    CRect rect = bOuterEdge ? m_rectOuterEdgeBounds : m_rectClientAreaBounds;
    const BOOL bRTL = (m_pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT:
        bRTL ? (void)(rect.left = rect.right - rectWnd.Width()) : (void)(rect.right = rect.left + rectWnd.Width());
        break;
    case CBRS_ALIGN_RIGHT:
        bRTL ? (void)(rect.right = rect.left + rectWnd.Width()) : (void)(rect.left = rect.right - rectWnd.Width());
        break;
    case CBRS_ALIGN_TOP:
        rect.bottom = rect.top + rectWnd.Height();
        break;
    default:
        rect.top = rect.bottom - rectWnd.Height();
        break;
    }
    // The limit is applied in client coordinates, as m_rectClientAreaBounds is kept in them; the
    // conversion to the screen must come after it.
    AdjustRectToClientArea(rect, dwAlignment);
    m_pDockSite->ClientToScreen(rect);
    rectResult = rect;
}

// Cuts a docking rectangle to a percentage of the free client area along its depth, keeping the
// edge it docks to. With a free height of 600 and 50 percent the limit is 300: a top rectangle 400
// high is cut to 300 from its top edge and the answer is TRUE, while one 250 high stays and the
// answer is FALSE.
BOOL CUIXDockManager::AdjustRectToClientArea(CRect& rectResult, DWORD dwAlignment) const
{
    const int nPercent = g_uixGlobalData.dockSizePercent;
    if (dwAlignment == CBRS_ALIGN_TOP || dwAlignment == CBRS_ALIGN_BOTTOM) {
        const int nLimit = m_rectClientAreaBounds.Height() * nPercent / 100;
        if (rectResult.Height() < nLimit)
            return FALSE;
        if (dwAlignment == CBRS_ALIGN_TOP)
            rectResult.bottom = rectResult.top + nLimit;
        else
            rectResult.top = rectResult.bottom - nLimit;
        return TRUE;
    }
    const int nLimit = m_rectClientAreaBounds.Width() * nPercent / 100;
    if (rectResult.Width() < nLimit)
        return FALSE;
    const BOOL bRTL = m_pDockSite->GetSafeHwnd() != NULL && (m_pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // Both sides of the comparison are 0 or 1. The left edge is kept for a left bar in a normal
    // frame and for a right bar in a mirrored one; in the other two cases the right edge is kept.
    if ((dwAlignment == CBRS_ALIGN_LEFT) != bRTL)
        rectResult.right = rectResult.left + nLimit;
    else
        rectResult.left = rectResult.right - nLimit;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXDockManager::FixupVirtualRects()
{
    // All dock bars settle their rectangles before the single layout that follows, so that layout
    // already sees the final values.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        if (CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, m_lstControlBars.GetNext(pos)))
            pDockBar->FixupVirtualRects();
    }
    AdjustDockingLayout();
}

// MFC sets the frame's notify hook while the frame takes part in OLE in-place activation.
BOOL CUIXDockManager::IsInPlaceActive() const
{
    return m_pDockSite != NULL && m_pDockSite->m_pNotifyHook != NULL;
}

void CUIXDockManager::RecalcLayout(BOOL /*bNotify*/)
{
    const HWND hDockSite = m_pDockSite->GetSafeHwnd();
    // The request is noted instead of lost, once per frame however often it asks, and
    // RunLayoutsAskedWhileSuspended carries it out later.
    if (m_bLayoutSuspended && hDockSite != NULL && m_lstLayoutsAskedWhileSuspended.Find(hDockSite) == NULL)
        m_lstLayoutsAskedWhileSuspended.AddTail(hDockSite);
    // m_bRecalcingLayout stops the method from entering itself when a bar it lays out asks for the
    // frame's layout again.
    if (m_bLayoutSuspended || m_bRecalcingLayout || m_bLayoutHeld || !m_bEnableLayout || m_bSizeFrame)
        return;
    // This layout fulfils the noted request, so the frame need not be laid out a second time for
    // it.
    if (POSITION posAsked = m_lstLayoutsAskedWhileSuspended.Find(hDockSite))
        m_lstLayoutsAskedWhileSuspended.RemoveAt(posAsked);
    m_bRecalcingLayout = TRUE;
    const BOOL bInPlace = IsInPlaceActive();
    // The toolbars paint once their places are settled, together.
    CUIXToolBar::BeginLayoutPaintBatch();
    // The bars settle their own contents first, then the floating frames fit themselves to theirs,
    // and AdjustDockingLayout comes last because it reads the sizes the bars ask for. During
    // in-place activation hidden bars are left out.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (IsLiveBar(pBar) && (!bInPlace || pBar->IsVisible()))
            pBar->RecalcLayout();
    }
    // Floating frames are not resized during in-place activation.
    if (!bInPlace) {
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
            CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
            if (IsLiveBar(pMiniFrame))
                pMiniFrame->SizeToBarLayout();
        }
    }
    AdjustDockingLayout();
    // Closes the batch opened above. A return added between the two calls would leave the
    // toolbars' painting held back and m_bRecalcingLayout set.
    CUIXToolBar::EndLayoutPaintBatch();
    m_bRecalcingLayout = FALSE;
}

void CUIXDockManager::RunLayoutsAskedWhileSuspended()
{
    // A frame's bars may change size while its region is set (a maximised document's buttons join the menu bar):
    // the frames are laid out now, and painted whole, since their bars painted in between for the old layout.
    while (!m_bLayoutSuspended && !m_lstLayoutsAskedWhileSuspended.IsEmpty()) {
        // The handle is taken off before the frame is laid out, so each round shortens the list.
        // The loop also stops if one of these layouts suspends the layout again, and the frames
        // left over wait for the next call.
        const HWND hFrame = m_lstLayoutsAskedWhileSuspended.RemoveHead();
        // A window destroyed meanwhile, or a handle that now belongs to something other than a
        // frame, is dropped without further notice.
        CFrameWnd* pFrame = ::IsWindow(hFrame) ? DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hFrame)) : NULL;
        if (pFrame == NULL)
            continue;
        pFrame->RecalcLayout();
        pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

// Lays a bar along one side of rectToAlignBy: it spans the full length of that side and keeps its
// own depth. In an area of 800 by 600, a top bar 30 high gets (0, 0, 800, 30). Without an
// alignment bit the position stays as it was.
void CUIXDockManager::AlignByRect(const CRect& rectToAlignBy, CRect& rectResult, DWORD dwAlignment,
                                  BOOL bHorizontal, BOOL bResizable)
{
    // Both sizes are read first because the switch overwrites rectResult.
    int cx = rectResult.Width();
    int cy = rectResult.Height();
    const CRect& b = rectToAlignBy;
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_LEFT:
        rectResult = CRect(b.left, b.top, b.left + cx, b.bottom);
        break;
    case CBRS_ALIGN_TOP:
        rectResult = CRect(b.left, b.top, b.right, b.top + cy);
        break;
    case CBRS_ALIGN_RIGHT:
        rectResult = CRect(b.right - cx, b.top, b.right, b.bottom);
        break;
    case CBRS_ALIGN_BOTTOM:
        rectResult = CRect(b.left, b.bottom - cy, b.right, b.bottom);
        break;
    }
    // Fixed bars keep their depth even if they reach past the area; only resizable ones are cut to
    // it.
    if (!bResizable)
        return;
    // The excess is cut on the inner side, away from the docking edge. A bottom bar 700 high in an
    // area from 0 to 600 first gets its top at -100, and adding the 100 too many brings it back to
    // 0.
    if (bHorizontal && rectResult.Height() > b.Height()) {
        if (dwAlignment & CBRS_ALIGN_TOP)
            rectResult.bottom -= rectResult.Height() - b.Height();
        else
            rectResult.top += rectResult.Height() - b.Height();
    } else if (!bHorizontal && rectResult.Width() > b.Width()) {
        if (dwAlignment & CBRS_ALIGN_LEFT)
            rectResult.right -= rectResult.Width() - b.Width();
        else
            rectResult.left += rectResult.Width() - b.Width();
    }
}

// Makes room for a standard MFC status bar, which is not in the manager's lists. It goes before
// all other bars and so takes the frame's bottom edge. rectWork is in screen coordinates and loses
// the bar's height. The returned batch handle replaces the one passed in.
HDWP CUIXDockManager::LayoutPlatformStatusBar(CRect& rectWork, HDWP hdwp)
{
    CWnd* pBar = m_pDockSite->GetDlgItem(AFX_IDW_STATUS_BAR);
    // A status bar of this library is left to the list and its order, and a hidden one takes no
    // room.
    if (pBar == NULL || pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseControlBar)) || (pBar->GetStyle() & WS_VISIBLE) == 0)
        return hdwp;
    // MFC has two unrelated families of bars, so both are asked for their height. Any other window
    // with this id is left where it is and takes no room.
    CSize size;
    if (CBasePane* pPane = DYNAMIC_DOWNCAST(CBasePane, pBar))
        size = pPane->CalcFixedLayout(TRUE, TRUE);
    else if (CControlBar* pControlBar = DYNAMIC_DOWNCAST(CControlBar, pBar))
        size = pControlBar->CalcFixedLayout(TRUE, TRUE);
    else
        return hdwp;
    // The bar never reaches above the work area: with 15 pixels left and a height of 20, it gets
    // the 15 and the work area becomes empty.
    CRect rect(rectWork.left, std::max(rectWork.top, rectWork.bottom - (int)size.cy), rectWork.right, rectWork.bottom);
    rectWork.bottom = rect.top;
    m_pDockSite->ScreenToClient(rect);
    CRect rectNow;
    pBar->GetWindowRect(rectNow);
    m_pDockSite->ScreenToClient(rectNow);
    // Nothing needs to move, but the room was already taken off above, as it must be on every
    // layout.
    if (rectNow == rect)
        return hdwp;
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    // DeferWindowPos may answer with a different handle, so its result has to be carried on for
    // the next window.
    if (hdwp != NULL)
        return ::DeferWindowPos(hdwp, pBar->GetSafeHwnd(), NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    return NULL;
}

// Gives one bar its place at the edge of rectWork and takes that strip away, so the next bar gets
// what is left. Sizes come from the plan PlanDepths made for this pass; a bar without an entry is
// asked directly. rectWork is in screen coordinates. The handle returned must be used for the next
// bar.
HDWP CUIXDockManager::LayoutBar(CUIXBaseControlBar* pBar, CRect& rectWork, HDWP hdwp)
{
    DWORD dwAlignment = pBar->GetCurrentAlignment();
    BOOL bHorz = pBar->IsHorizontal();
    CUIXSlider* pSideSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar);
    auto itPlanned = std::find_if(m_plannedBars.begin(), m_plannedBars.end(),
                                  [&](const PlannedBar& planned) { return planned.bar == pBar; });
    const BOOL bPlanned = itPlanned != m_plannedBars.end();
    CSize size = bPlanned ? itPlanned->size : AskedSize(pBar);
    const int nMaxDepth = bPlanned ? itPlanned->maxDepth : -1;
    // A reference into size: limiting the depth below changes the size that the rectangle is made
    // from.
    LONG& nDepth = bHorz ? size.cy : size.cx;
    const int nWanted = nDepth;
    // A row's share of a shortage along its axis.
    if (nMaxDepth >= 0 && nDepth > nMaxDepth)
        nDepth = nMaxDepth;
    // The bar keeps the edge on its docking side and takes its new thickness.
    CRect rect;
    pBar->GetWindowRect(rect);
    if (bHorz) {
        if (dwAlignment & CBRS_ALIGN_TOP)
            rect.bottom = rect.top + size.cy;
        else
            rect.top = rect.bottom - size.cy;
    } else if (dwAlignment & CBRS_ALIGN_LEFT)
        rect.right = rect.left + size.cx;
    else
        rect.left = rect.right - size.cx;
    AlignByRect(rectWork, rect, dwAlignment, bHorz, pBar->IsResizable());
    if (pSideSlider != NULL) {
        // Remembers the wanted depth of a slider that got less, for AskedSize to ask for again. A
        // side that wants 200 and gets 150 stores 200; once it gets its full depth, 0 clears the
        // memory.
        const int nGiven = bHorz ? rect.Height() : rect.Width();
        pSideSlider->SetSqueezedDepth(nGiven < nWanted ? nWanted : 0);
    }

    if (CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, pBar)) {
        // A dock bar arranges its own bars in coordinates that start at its corner. This is
        // skipped when it has no length, since there is nothing to spread them over.
        CRect rectDockBar(CPoint(0, 0), rect.Size());
        if ((bHorz ? rectDockBar.Width() : rectDockBar.Height()) > 0)
            pDockBar->RepositionBars(rectDockBar);
    }
    if (CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar)) {
        // The slider moves with its dock side's tree.
        CRect rectSide = rect;
        pSlider->RepositionBars(rectSide, hdwp);
    } else {
        // A bar already in place is left alone: each move is a round trip to the window server.
        CRect rectNow;
        pBar->GetWindowRect(rectNow);
        const CRect rectShown = CUIXBaseControlBar::ShownRect(rect);
        if (rectNow != rectShown) {
            // The window position is given in the parent's client coordinates, while the layout
            // works in screen coordinates.
            CRect rectParent = rect;
            if (CWnd* pParent = pBar->GetParent())
                pParent->ScreenToClient(rectParent);
            // A bar that moves (a right or bottom strip when the frame grows) paints itself at its new place: the
            // pixels the system carries over from the old one are not its own when the frame's other bars and the
            // view move in the same batch (a right auto-hide strip showed the view's white).
            UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
            if (rectNow.TopLeft() != rectShown.TopLeft())
                nFlags |= SWP_NOCOPYBITS;
            hdwp = pBar->SetBarWindowPos(NULL, rectParent.left, rectParent.top, rectParent.Width(),
                                         rectParent.Height(), nFlags, hdwp);
        }
    }
    // In a work area of 800 by 600, a top bar 30 high leaves y 30 to 600 for the following bars.
    // The room is taken off even if the bar did not have to move.
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_TOP:
        rectWork.top += rect.Height();
        break;
    case CBRS_ALIGN_BOTTOM:
        rectWork.bottom -= rect.Height();
        break;
    case CBRS_ALIGN_LEFT:
        rectWork.left += rect.Width();
        break;
    default:
        rectWork.right -= rect.Width();
        break;
    }
    return hdwp;
}

namespace {

// A row of a dock side: the tree of panes its default slider holds.
BOOL IsSideRow(CUIXBaseControlBar* pBar)
{
    CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar);
    // Auto-hide sliders do not share in a shortage of room: they count among the other bars.
    return pSlider != NULL && pSlider->IsDefault() && !pSlider->IsAutoHideMode();
}

} // namespace

// The size a bar wants, before any shortage is dealt with. A slider shown at 150 that once wanted
// 200 answers 200 here, so it grows back as soon as the frame has room. PlanDepths and LayoutBar
// both ask through this method, so they start from the same size.
CSize CUIXDockManager::AskedSize(CUIXBaseControlBar* pBar)
{
    const BOOL bHorz = pBar->IsHorizontal();
    CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
    // A side that a frame too small for it squeezed asks for its depth again.
    LONG& nDepth = bHorz ? size.cy : size.cx;
    CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pBar);
    if (pSlider != NULL && pSlider->GetSqueezedDepth() > nDepth)
        nDepth = pSlider->GetSqueezedDepth();
    return size;
}

// Decides whether a bar gets a strip of its own. The planning and the placing must use the same
// answer, or the room planned would not match the room taken.
BOOL CUIXDockManager::TakesPlaceInLayout(CUIXBaseControlBar* pBar, BOOL bInPlace) const
{
    if (!IsLiveBar(pBar))
        return FALSE;
    // The bar's own style bit is read, which does not depend on whether its frame is shown, so a
    // frame can be laid out before it appears.
    const BOOL bHidden = (pBar->GetStyle() & WS_VISIBLE) == 0;
    if (pBar->SpansFrameTop())
        return !bHidden;
    if (bHidden && (pBar->IsKindOf(RUNTIME_CLASS(CUIXControlBar)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXSlider))))
        return FALSE;
    // A hidden dock bar normally keeps its place in the layout. It loses it only in print preview,
    // during in-place activation, while the bars are hidden, or when the manager is set to give
    // hidden ones no room.
    if (bHidden && pBar->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) &&
        (m_bPrintPreview || bInPlace || m_bBarsHidden || m_bHiddenDockBarsTakeNoRoom))
        return FALSE;
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    // A pane in a docked tree is placed by its slider; giving it a strip as well would take its
    // room twice.
    return pPane == NULL || pPane->GetDefaultSlider() == NULL;
}

// Keeps the depths the user dragged when the axis is too short for what all rows ask. TRUE means
// the rows' maxDepth values are set and PlanDepths must not share the shortage again. nAxis is 0
// for top and bottom rows, 1 for left and right ones, and nRoom is what the other bars leave along
// it.
BOOL CUIXDockManager::KeepDraggedDepths(int nAxis, int nRoom, BOOL bShort)
{
    // The rows along the axis, in the layout's order (each side's outer rows first).
    std::vector<PlannedBar*> rows;
    // The pointers lead into m_plannedBars, so nothing may be added to that vector while they are
    // in use.
    for (PlannedBar& planned : m_plannedBars) {
        if (IsSideRow(planned.bar) && (planned.bar->IsHorizontal() ? 0 : 1) == nAxis)
            rows.push_back(&planned);
    }
    const int nRows = (int)rows.size();
    const auto depthOf = [nAxis](const CSize& size) { return nAxis == 0 ? (int)size.cy : (int)size.cx; };
    for (size_t i = 0; i < rows.size(); i++) {
        CUIXSlider* pDragged = (CUIXSlider*)rows[i]->bar;
        const int nBefore = pDragged->GetDepthBeforeDrag();
        // Zero means this row was not dragged since the last layout.
        if (nBefore == 0)
            continue;
        // Cleared at once, so one drag is worked off by one layout only.
        pDragged->SetDepthBeforeDrag(0);
        // A drag with room for every row leaves the depths to the layout; a short axis keeps what each row shows.
        for (PlannedBar* pRow : rows) {
            CUIXSlider::KeptDepth& kept = ((CUIXSlider*)pRow->bar)->GetKeptDepth();
            // Old values are dropped for all rows first, then each row notes the room, the number
            // of rows and the depth it shows now. The first two tell later layouts whether the
            // depths still fit.
            kept = CUIXSlider::KeptDepth();
            if (bShort)
                kept = {nRoom, nRows, depthOf(pRow->bar->CalcFixedLayout(FALSE, nAxis == 0))};
        }
        if (!bShort)
            continue;
        // The next row of the dragged one's side, inside it, gives or takes what the dragged one took or gave. What
        // the dragged one took came from the view while the view had more than its minimum (a row outside that
        // shows less than it asks keeps the axis short): the inner row gives only the rest.
        int nGiven = nBefore - pDragged->GetKeptDepth().depth;
        // Say rows of 200 and 100 lie in a room of 380 with a minimum of 48, and the outer one is
        // dragged to 260. It took 60, but the rows and the minimum come to 408, only 28 too many,
        // so the inner row goes from 100 to 72. Had the outer row been dragged down to 150
        // instead, the inner one would gain the full 50.
        if (nGiven < 0) {
            int nShown = 0;
            for (PlannedBar* pRow : rows)
                nShown += ((CUIXSlider*)pRow->bar)->GetKeptDepth().depth;
            nGiven = -std::min(-nGiven, std::max(0, nShown + m_nMinClientAreaLength - nRoom));
        }
        const DWORD dwSide = pDragged->GetCurrentAlignment() & CBRS_ALIGN_ANY;
        for (size_t j = i + 1; j < rows.size(); j++) {
            CUIXSlider* pInner = (CUIXSlider*)rows[j]->bar;
            // Rows of the opposite side share the axis but not the border that was dragged.
            if ((pInner->GetCurrentAlignment() & CBRS_ALIGN_ANY) != dwSide)
                continue;
            CUIXSlider::KeptDepth& kept = pInner->GetKeptDepth();
            // A row never gets thinner than the sliders in it. Only the first inner row of the
            // side is changed, hence the break.
            kept.depth = std::max(pInner->GetSlidersDepth(), kept.depth + nGiven);
            break;
        }
    }
    // The kept depths hold while the rows stay, at the room of the drag, and while they leave the view its minimum.
    // At another room (the frame resized) the rows share it anew, but they keep the depths for that room: the frame
    // made small and back shows them as the drag left them. Rows added or taken away drop them.
    const int nKeptRoom = nRows != 0 ? ((CUIXSlider*)rows.front()->bar)->GetKeptDepth().room : 0;
    int nKept = 0;
    // Zero as the kept room means that no drag is remembered, so there is nothing to keep.
    BOOL bSameRows = nKeptRoom != 0;
    for (PlannedBar* pRow : rows) {
        const CUIXSlider::KeptDepth& kept = ((CUIXSlider*)pRow->bar)->GetKeptDepth();
        bSameRows = bSameRows && kept.rows == nRows && kept.room == nKeptRoom;
        // A row that asks for less than its kept depth counts only with what it asks for.
        nKept += std::min(kept.depth, depthOf(pRow->size));
    }
    const BOOL bSameRoom = nKeptRoom == nRoom;
    const BOOL bKept = bSameRows && bSameRoom && nKept + m_nMinClientAreaLength <= nRoom;
    for (PlannedBar* pRow : rows) {
        CUIXSlider::KeptDepth& kept = ((CUIXSlider*)pRow->bar)->GetKeptDepth();
        if (bKept)
            pRow->maxDepth = kept.depth;
        else if (!bSameRows || bSameRoom)
            kept = CUIXSlider::KeptDepth();
    }
    return bKept;
}

// Works out before any bar is placed how deep each may be, so a shortage is shared by all rows and
// does not fall on the last ones. It fills m_plannedBars in list order; LayoutBar reads the
// entries. A maxDepth of -1 means the bar gets what it asks for.
void CUIXDockManager::PlanDepths(const CRect& rectWork, BOOL bInPlace)
{
    m_plannedBars.clear();
    // Per axis (0: the depths of the top and bottom bars, 1: the widths of the left and right ones): the room the
    // other bars take, and the rows' depths and the part of them their sliders take.
    int nTaken[2] = {0, 0}, nRows[2] = {0, 0}, nSliders[2] = {0, 0};
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (!TakesPlaceInLayout(pBar, bInPlace))
            continue;
        const BOOL bHorz = pBar->IsHorizontal();
        const CSize size = AskedSize(pBar);
        const int nDepth = bHorz ? size.cy : size.cx;
        const int nAxis = bHorz ? 0 : 1;
        int nRowSliders = 0;
        if (IsSideRow(pBar)) {
            // The sliders' share can never exceed the row itself, so the remainder used as weight
            // below is not negative.
            nRowSliders = std::min(nDepth, ((CUIXSlider*)pBar)->GetSlidersDepth());
            nRows[nAxis] += nDepth;
            nSliders[nAxis] += nRowSliders;
        } else {
            // Bars that are not rows of panes keep their full depth, and the rows share what is
            // left.
            nTaken[nAxis] += nDepth;
        }
        m_plannedBars.push_back(PlannedBar{pBar, size, -1, nRowSliders});
    }
    for (int nAxis = 0; nAxis < 2; nAxis++) {
        const int nRoom = std::max(0, (nAxis == 0 ? rectWork.Height() : rectWork.Width()) - nTaken[nAxis]);
        // The last argument tells whether the rows and the view's minimum exceed the room. Depths
        // kept from a drag go before the proportional sharing.
        if (KeepDraggedDepths(nAxis, nRoom, nRows[nAxis] + m_nMinClientAreaLength > nRoom))
            continue;
        if (nRows[nAxis] == 0 || nRows[nAxis] + m_nMinClientAreaLength <= nRoom)
            continue;
        // The rows give up what the view's minimum needs, all in proportion to what each has beyond its sliders (its
        // own and those between panes stacked across it); the sliders keep their thickness (none lies over another)
        // while the room holds them.
        const int nGiven = std::max(nRoom - m_nMinClientAreaLength, std::min(nRoom, nSliders[nAxis]));
        // When even the sliders do not fit, they alone share the room: two sliders of 5 in a room
        // of 8 get 4 each, and nothing is left for panes or view.
        const BOOL bSlidersOnly = nGiven < nSliders[nAxis];
        const int nShared = bSlidersOnly ? nGiven : nGiven - nSliders[nAxis];
        const int nWeights = bSlidersOnly ? nSliders[nAxis] : nRows[nAxis] - nSliders[nAxis];
        int nWeightBefore = 0;
        for (PlannedBar& planned : m_plannedBars) {
            if (!IsSideRow(planned.bar) || (planned.bar->IsHorizontal() ? 0 : 1) != nAxis)
                continue;
            const int nDepth = nAxis == 0 ? planned.size.cy : planned.size.cx;
            const int nSlider = planned.sliders;
            // The weight is what the row can give up: its depth beyond the sliders, or the sliders
            // themselves when only they are shared. If all weights are 0 the share is 0, which
            // avoids a division by zero, and the product is made in 64 bits so that it cannot
            // overflow.
            const int nWeight = bSlidersOnly ? nSlider : nDepth - nSlider;
            // Shares rounded on the running sums: together they make exactly what is shared.
            const int nShare = nWeights == 0 ? 0
                                             : (int)((LONGLONG)nShared * (nWeightBefore + nWeight) / nWeights -
                                                     (LONGLONG)nShared * nWeightBefore / nWeights);
            nWeightBefore += nWeight;
            planned.maxDepth = bSlidersOnly ? nShare : nSlider + nShare;
        }
    }
}

// Places all docked bars from the frame's edges inward and stores the two rectangles the docking
// tests use: m_rectOuterEdgeBounds after the last dock bar and m_rectClientAreaBounds after the
// last bar. The work runs in screen coordinates and is converted back at the end. A caller may
// pass its own batch of window moves; with NULL the method normally opens one.
void CUIXDockManager::AdjustDockingLayout(HDWP hdwp)
{
    // m_bAdjustingLayout turns away calls that come back while windows are being moved by this
    // same method.
    if (m_bLayoutSuspended || m_bAdjustingLayout || m_pDockSite->GetSafeHwnd() == NULL)
        return;
    // A minimized frame keeps the rectangles of its last layout: its client area says nothing of the bars.
    CFrameWnd* pTopFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : m_pDockSite->GetTopLevelFrame();
    if (pTopFrame != NULL && pTopFrame->IsIconic())
        return;
    m_pDockSite->GetClientRect(m_rectClientAreaBounds);
    // A set override replaces the real client area as the start of the layout.
    if (!m_rectClientOverride.IsRectEmpty())
        m_rectClientAreaBounds = m_rectClientOverride;
    // With the layout disabled the client rectangle has still been refreshed, but no window is
    // moved.
    if (!m_bEnableLayout)
        return;
    if (m_lstControlBars.IsEmpty()) {
        CRect rectWork = m_rectClientAreaBounds;
        m_pDockSite->ClientToScreen(rectWork);
        LayoutPlatformStatusBar(rectWork, NULL);
        m_pDockSite->ScreenToClient(rectWork);
        m_rectClientAreaBounds = rectWork;
        return;
    }
    m_bAdjustingLayout = TRUE;
    const BOOL bInPlace = IsInPlaceActive();
    const CRect rectOuterBefore = m_rectOuterEdgeBounds;

    // In print preview no batch is opened, so without one from the caller the handle stays NULL.
    BOOL bOwnBatch = hdwp == NULL && !m_bPrintPreview;
    // The extra place is for the platform's status bar, which is not in the list.
    if (bOwnBatch)
        hdwp = ::BeginDeferWindowPos((int)m_lstControlBars.GetCount() + 1);

    CRect rectWork = m_rectClientAreaBounds;
    m_pDockSite->ClientToScreen(rectWork);
    hdwp = LayoutPlatformStatusBar(rectWork, hdwp);

    // The outer edge lies right after the last dock bar of the list (the head entry is never the mark).
    POSITION posMark = NULL;
    // posMark is the entry after the last dock bar. For a top dock bar, a left one and a pane, the
    // mark is the pane. The placing loop has already advanced its position when it compares, so it
    // meets the mark right after placing the left dock bar. If the last dock bar ends the list, or
    // none is found behind the head, the end of the list serves as the mark.
    BOOL bMarkAtEnd = TRUE;
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != NULL && pos != m_lstControlBars.GetHeadPosition();) {
        POSITION posCurrent = pos;
        if (m_lstControlBars.GetPrev(pos)->IsKindOf(RUNTIME_CLASS(CUIXDockBar))) {
            posMark = posCurrent;
            m_lstControlBars.GetNext(posMark);
            bMarkAtEnd = posMark == NULL;
            break;
        }
    }

    // A bar that spans the frame's top (the main ribbon) comes right after the top dock bar, wherever the list
    // holds it: the toolbars docked at the top stand above it, every other dock bar, strip and pane below it.
    CObList lstTopSpanning;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (pBar->SpansFrameTop() && TakesPlaceInLayout(pBar, bInPlace))
            lstTopSpanning.AddTail(pBar);
    }
    CUIXBaseControlBar* pTopDockBar = NULL;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && pTopDockBar == NULL;) {
        CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, m_lstControlBars.GetNext(pos));
        // A hidden top dock bar the layout skips leaves the top to the spanning bars.
        if (pDockBar != NULL && pDockBar->GetCurrentAlignment() == CBRS_ALIGN_TOP &&
            TakesPlaceInLayout(pDockBar, bInPlace))
            pTopDockBar = pDockBar;
    }
    // The list is emptied while its bars are placed, so whichever of the two calls comes first
    // does the work and no bar can be placed twice.
    const auto layOutTopSpanning = [&]() {
        while (!lstTopSpanning.IsEmpty())
            hdwp = LayoutBar((CUIXBaseControlBar*)lstTopSpanning.RemoveHead(), rectWork, hdwp);
    };
    // Must run after the status bar took its strip and before the first LayoutBar, since it shares
    // out the whole work area.
    PlanDepths(rectWork, bInPlace);
    if (pTopDockBar == NULL)
        layOutTopSpanning();

    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsLiveBar(pBar))
            continue;
        // These bars are placed by layOutTopSpanning, so their turn in the list can only fix the
        // outer edge.
        if (pBar->SpansFrameTop()) {
            if ((pos == NULL && bMarkAtEnd) || (pos != NULL && pos == posMark))
                m_rectOuterEdgeBounds = rectWork;
            continue;
        }
        if (!TakesPlaceInLayout(pBar, bInPlace))
            continue;
        hdwp = LayoutBar(pBar, rectWork, hdwp);
        if (pBar == pTopDockBar)
            layOutTopSpanning();
        if ((pos == NULL && bMarkAtEnd) || (pos != NULL && pos == posMark))
            m_rectOuterEdgeBounds = rectWork;
    }

    // The plan holds bare pointers and belongs to this pass only; a later LayoutBar must not find
    // old entries.
    m_plannedBars.clear();
    m_rectClientAreaBounds = rectWork;
    // During in-place activation, or while no outer edge is known yet, both rectangles are the
    // same.
    if (m_rectOuterEdgeBounds.IsRectEmpty() || bInPlace)
        m_rectOuterEdgeBounds = rectWork;
    m_pDockSite->ScreenToClient(m_rectClientAreaBounds);
    m_pDockSite->ScreenToClient(m_rectOuterEdgeBounds);
    // Slid-out panes stand against the outer edge: when it moves they go in at once.
    if (m_rectOuterEdgeBounds != rectOuterBefore)
        HideAutoHideBars(NULL, TRUE);

    // The auto-hide strips get their offsets once the bars have been laid out, because the offsets
    // depend on which strips meet at a corner.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideDockBar* pAutoHideBar = DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, m_lstControlBars.GetNext(pos));
        if (pAutoHideBar == NULL || !IsLiveBar(pAutoHideBar))
            continue;
        pAutoHideBar->SetStartOffset(0);
        pAutoHideBar->SetEndOffset(0);
        CalcCornerOffsets(pAutoHideBar);
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockBar* pDockBar = DYNAMIC_DOWNCAST(CUIXDockBar, m_lstControlBars.GetNext(pos));
        // A hidden dock bar (its frame not shown yet) has nothing on the screen to redraw.
        if (pDockBar != NULL && IsLiveBar(pDockBar) && pDockBar->GetCurrentAlignment() == CBRS_ALIGN_RIGHT &&
            pDockBar->IsWindowVisible())
            pDockBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }

    // Moves the collected windows together. A batch handed in by the caller is not ended here.
    if (bOwnBatch && hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    // The site's own layout runs while m_bAdjustingLayout is still set, so if it leads back here
    // that call returns at once.
    if (bInPlace)
        m_pDockSite->RecalcLayout(TRUE);
    m_bAdjustingLayout = FALSE;
}

// Keeps the buttons of two auto-hide strips apart where the strips meet in a corner. For each pair
// that touches, one strip gets an offset as large as the other one's thickness, at its start (left
// or top) or at its end. All rectangles are in screen coordinates.
void CUIXDockManager::CalcCornerOffsets(CUIXAutoHideDockBar* pAutoHideDockBar)
{
    const DWORD a = pAutoHideDockBar->GetCurrentAlignment();
    CRect rt;
    pAutoHideDockBar->GetWindowRect(rt);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXAutoHideDockBar* pOther = DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, m_lstControlBars.GetNext(pos));
        // Only a horizontal and a vertical strip can meet in a corner, so strips of the same
        // direction are passed over, as are those without a window.
        if (pOther == NULL || pOther == pAutoHideDockBar || !IsLiveBar(pOther) ||
            pOther->IsHorizontal() == pAutoHideDockBar->IsHorizontal())
            continue;
        CRect ro;
        pOther->GetWindowRect(ro);
        // A strip without area takes no corner.
        if (ro.IsRectEmpty())
            continue;
        const DWORD o = pOther->GetCurrentAlignment();
        // The pairs of sides meet in one corner each; only the pair the two sides form applies.
        if (a == CBRS_ALIGN_LEFT && o == CBRS_ALIGN_TOP) {
            // Suppose the top strip covers y 0 to 24 over the whole width and the left one, 24
            // wide, begins at y 24. The top strip's first 24 pixels then lie above the left strip,
            // so its buttons start at 24.
            if (rt.top == ro.bottom)
                pOther->SetStartOffset(rt.Width());
            // The other arrangement: the left strip runs the full height and the top one begins
            // beside it, so it is the left strip that has to leave its start free.
            if (rt.right == ro.left)
                pAutoHideDockBar->SetStartOffset(ro.Height());
        } else if (a == CBRS_ALIGN_TOP && o == CBRS_ALIGN_RIGHT) {
            if (rt.right == ro.left)
                pOther->SetStartOffset(rt.Height());
            if (rt.bottom == ro.top)
                pAutoHideDockBar->SetEndOffset(ro.Width());
        } else if (a == CBRS_ALIGN_RIGHT && o == CBRS_ALIGN_BOTTOM) {
            if (rt.bottom == ro.top)
                pOther->SetEndOffset(rt.Width());
            if (rt.left == ro.right)
                pAutoHideDockBar->SetEndOffset(ro.Height());
        } else if (a == CBRS_ALIGN_LEFT && o == CBRS_ALIGN_BOTTOM) {
            if (rt.bottom == ro.top)
                pOther->SetStartOffset(rt.Width());
            if (rt.right == ro.left)
                pAutoHideDockBar->SetEndOffset(ro.Height());
        }
    }
}

// Makes each window work out its frame anew without moving or resizing it: the zeros for position
// and size are ignored because of the flags, and SWP_FRAMECHANGED does the rest.
void CUIXDockManager::RefreshBarFrames()
{
    const UINT nFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (IsLiveBar(pBar))
            pBar->SetBarWindowPos(NULL, 0, 0, 0, 0, nFlags, NULL);
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (!IsLiveBar(pMiniFrame))
            continue;
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0, nFlags);
        // The panes of a floating group draw their own frames.
        pMiniFrame->RefreshBarFrames();
    }
}

// The work area of the monitor under the point, remembered for the length of a drag so that not
// every mouse move asks the system. It is asked again for another frame, when the point leaves the
// remembered monitor, or after a pause of more than a second.
CRect CUIXDockManager::GetDragWorkArea(HWND hFrame, CPoint point)
{
    // Moves of one drag come at least every hover delay while the frame rests over a target.
    const DWORD kDragPause = 1000;
    DragWorkArea& cache = m_dragWorkArea;
    const DWORD dwNow = ::GetTickCount();
    // The ticks are subtracted as unsigned numbers, so the difference stays right when the counter
    // wraps around. A pause of exactly 1000 does not yet count as a new drag.
    if (cache.frame != hFrame || !cache.monitor.PtInRect(point) || dwNow - cache.lastUse > kDragPause) {
        MONITORINFO info = {sizeof(MONITORINFO)};
        if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) {
            cache.monitor = info.rcMonitor;
            cache.work = info.rcWork;
        } else {
            // An empty rectangle contains no point, so after a failed query the next call asks
            // again instead of trusting this area.
            cache.monitor.SetRectEmpty();
            cache.work = CUIXGlobalUtils::GetWorkAreaAt(point);
        }
        cache.frame = hFrame;
    }
    cache.lastUse = dwNow;
    return cache.work;
}

// Another floating frame of several panes under the cursor takes the moved frame's panes once the cursor has
// rested over it for the pane hover delay; no timer runs for this, the next move decides.
BOOL CUIXDockManager::MergeAfterHover(CUIXMiniFrameWnd* pMiniFrame, CUIXMultiMiniFrameWnd* pOther)
{
    const DWORD dwNow = ::GetTickCount();
    // The first move over a group only starts the clock.
    if (m_pLastMultiMiniFrame == NULL) {
        m_pLastMultiMiniFrame = pOther;
        m_clkLastTime = dwNow;
    }
    // With a delay of 220 the merge comes at 221 milliseconds at the earliest. TRUE leaves the
    // moved frame floating.
    if (m_pLastMultiMiniFrame != pOther || (int)(dwNow - m_clkLastTime) <= m_nPaneHoverDelay)
        return TRUE;
    m_clkLastTime = dwNow;
    // Forgotten before the merge, so a new rest over a group has to start from the beginning.
    m_pLastMultiMiniFrame = NULL;
    CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pMiniFrame);
    // Only a frame that can itself hold several panes can be merged; any other stays floating.
    return pMulti != NULL ? pOther->MergeMiniFrame(pMulti, UIX_DOCKMETHOD_MOUSE) : TRUE;
}

// Decides on each move of a floating frame what happens to it: it is pushed back into the work
// area, merged into another floating group, or docked at a bar, pane or frame edge, after a wait
// where one applies. The state between moves is m_pLastMultiMiniFrame for merging, and
// m_pLastTargetBar and m_nLastStatus for docking; both share m_clkLastTime. TRUE means the frame
// goes on floating.
BOOL CUIXDockManager::OnMoveMiniFrame(CWnd* pFrame)
{
    // Holding Ctrl keeps the frame floating and changes nothing. The key is asked (a round trip to the window
    // server under Wine) only before the decision would change something: a move that finds nothing to dock
    // while no hover is under way ends in DockFrame with dock type 0, which does nothing and answers TRUE, as
    // Ctrl would.
    int nCtrlHeld = -1;
    // The answer is kept in nCtrlHeld, where -1 stands for not asked yet, so one move asks for the
    // key at most once.
    auto ctrlHeld = [&nCtrlHeld]() {
        if (nCtrlHeld < 0)
            nCtrlHeld = ::GetKeyState(VK_CONTROL) < 0 ? 1 : 0;
        return nCtrlHeld == 1;
    };
    const BOOL bSmart = IsSmartDockingDrag();
    CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pFrame);
    if (pMiniFrame == NULL)
        return TRUE;
    // The cursor is read once for the whole decision.
    const CUIXControlBar::CursorOfMessage cursor;
    CRect rectFrame;
    pMiniFrame->GetWindowRect(rectFrame);
    const int nCaption = pMiniFrame->GetCaptionHeight();
    // The margins passed to the correction are one caption height on each side.
    CRect rectMargins(nCaption, nCaption, nCaption, nCaption);
    CRect rectOnScreen = rectFrame;
    const CPoint ptMonitor = g_uixGlobalUtils.positionByCursor ? cursor.point : rectFrame.TopLeft();
    CUIXGlobalUtils::AdjustRectToArea(rectOnScreen, GetDragWorkArea(pMiniFrame->GetSafeHwnd(), ptMonitor),
                                         &rectMargins);
    // The frame is moved only if the correction changed its corner; its size is never touched
    // here.
    if (rectOnScreen.TopLeft() != rectFrame.TopLeft()) {
        if (ctrlHeld())
            return TRUE;
        pMiniFrame->SetWindowPos(NULL, rectOnScreen.left, rectOnScreen.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pMiniFrame->GetControlBar());
    // Merging is for frames without a single control bar of their own and, outside smart docking,
    // for panes that may float in groups.
    if (pBar == NULL || (!bSmart && (pBar->GetBarStyle() & CBRS_FLOAT_MULTI) != 0 &&
                         pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))) {
        CUIXMultiMiniFrameWnd* pOther =
            DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, MiniFrameFromPoint(cursor.point, pMiniFrame, TRUE));
        // Frames that belong to different parent windows are not merged, even when they overlap.
        if (pOther != NULL && pOther->GetParentWndHandle() == pMiniFrame->GetParentWndHandle()) {
            if (ctrlHeld())
                return TRUE;
            return MergeAfterHover(pMiniFrame, pOther);
        }
    }
    // The cursor is no longer over a group it could join, so a wait begun there must not count
    // towards a later one.
    if (m_pLastMultiMiniFrame != NULL) {
        if (ctrlHeld())
            return TRUE;
        m_pLastMultiMiniFrame = NULL;
    }
    // A bar without any enabled side can only float.
    if (pBar == NULL || pBar->GetEnabledAlignment() == 0)
        return TRUE;

    // A pane looks for a frame edge, a pane to dock beside or a caption to join as a tab; any other bar for a
    // dock bar.
    CUIXBaseControlBar* pTarget = NULL;
    int nStatus = UIX_DOCKSTATUS_NOTHING;
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar)) {
        nStatus = pPane->CheckDockingState(m_nDockSensitivity, pTarget);
    } else {
        CUIXDockBar* pDockBar = NULL;
        nStatus = pBar->CheckDockingState(m_nDockSensitivity, pDockBar);
        pTarget = pDockBar;
    }
    if (pTarget == pBar)
        nStatus = UIX_DOCKSTATUS_NOTHING;
    // Idle means that no wait is under way. If this move finds nothing either, nothing can change
    // and the key need not be asked.
    const BOOL bIdle = m_pLastTargetBar == NULL && m_nLastStatus == UIX_DOCKSTATUS_NOTHING;
    if (!(bIdle && pTarget == NULL && nStatus == UIX_DOCKSTATUS_NOTHING) && ctrlHeld())
        return TRUE;

    // A missing target together with the delay status stands for an edge of the frame, which waits
    // like a pane does. Smart docking skips the waiting.
    if (!bSmart && (pTarget != NULL || nStatus == UIX_DOCKSTATUS_DELAY) &&
        (pTarget == NULL || pTarget->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) ||
         pTarget->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))) {
        const int nDelay = DYNAMIC_DOWNCAST(CUIXDockBar, pTarget) != NULL ? m_nDockBarHoverDelay : m_nPaneHoverDelay;
        // A new target or a new kind of docking starts the wait again, and the frame's docking
        // timer is set to the same delay.
        if (pTarget != m_pLastTargetBar || nStatus != m_nLastStatus) {
            m_pLastTargetBar = pTarget;
            m_nLastStatus = nStatus;
            m_clkLastTime = ::GetTickCount();
            pMiniFrame->SetDockingTimer((UINT)nDelay);
        }
        // With a pane delay of 220, a move after 150 milliseconds still waits and one after 220
        // goes on to dock.
        if ((int)(::GetTickCount() - m_clkLastTime) < nDelay)
            return TRUE;
    }
    // Reached when the wait is over or there is nothing to wait for. The state is cleared before
    // docking, so that the next target starts with a fresh wait.
    m_pLastTargetBar = NULL;
    m_clkLastTime = ::GetTickCount();
    m_nLastStatus = UIX_DOCKSTATUS_NOTHING;
    pMiniFrame->KillDockingTimer();

    if (nStatus == UIX_DOCKSTATUS_IMMEDIATE && pTarget != NULL && pBar->DockToBarDirect(pTarget))
        return FALSE;
    // The first argument of DockFrame is the kind of docking: 1 beside the target or at a frame
    // edge, 2 as a tab, 0 none.
    if (nStatus == UIX_DOCKSTATUS_DELAY && !bSmart)
        return pMiniFrame->DockFrame(1, pTarget, UIX_DOCKMETHOD_MOUSE);
    if (nStatus == UIX_DOCKSTATUS_DELAY_TAB && !bSmart) {
        BOOL bResult = pMiniFrame->DockFrame(2, pTarget, UIX_DOCKMETHOD_MOUSE);
        // Taking the frame in as a tab is followed by a layout here, before the result is
        // returned.
        AdjustDockingLayout();
        return bResult;
    }
    return pMiniFrame->DockFrame(0, pTarget, UIX_DOCKMETHOD_MOUSE);
}

// Hides the bars marked with CBRS_HIDE_INPLACE, or shows again exactly those the last hiding
// recorded. The return value is FALSE in every case and tells nothing about success.
BOOL CUIXDockManager::ShowControlBars(BOOL bShow)
{
    // Nothing to do when the bars are already in the wanted state. The comparison expects bShow to
    // be exactly TRUE or FALSE.
    if (bShow == !m_bBarsHidden)
        return FALSE;
    // Held back while the bars change one by one; the single layout at the end places them all.
    m_bLayoutSuspended = TRUE;
    // Auto-hidden panes are hidden and shown with their buttons, never slid out.
    const BOOL bHideInAutoHideMode = CUIXDockingControlBar::hideInAutoHideMode;
    // A setting shared by all panes, so its old value is put back after the loop.
    CUIXDockingControlBar::hideInAutoHideMode = TRUE;
    if (!bShow) {
        m_lstHiddenBars.RemoveAll();
        CObList lstBars;
        GetControlBarList(lstBars, TRUE, NULL, TRUE);
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, lstBars.GetNext(pos));
            // Bars the user had hidden before are not recorded and so stay hidden later.
            // Auto-hidden panes count even though they are not visible.
            if (pBar != NULL && (pBar->GetBarStyle() & CBRS_HIDE_INPLACE) != 0 &&
                (pBar->IsVisible() || pBar->IsAutoHideMode())) {
                pBar->ShowBar(FALSE, TRUE, FALSE);
                // A handle is stored, so a bar destroyed in the meantime is simply not found when
                // the bars are shown again.
                m_lstHiddenBars.AddTail(pBar->GetSafeHwnd());
            }
        }
    } else {
        for (POSITION pos = m_lstHiddenBars.GetHeadPosition(); pos != NULL;) {
            CUIXBaseControlBar* pBar =
                DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(m_lstHiddenBars.GetNext(pos)));
            if (pBar != NULL)
                pBar->ShowBar(TRUE, TRUE, FALSE);
        }
    }
    CUIXDockingControlBar::hideInAutoHideMode = bHideInAutoHideMode;
    m_bLayoutSuspended = FALSE;
    // Must be set before the layout below, because TakesPlaceInLayout reads it to decide whether
    // hidden dock bars keep their room.
    m_bBarsHidden = !bShow;
    AdjustDockingLayout();
    return FALSE;
}

// Hides floating frames when the dock site loses the activation and brings back those same frames
// when it gets it again.
void CUIXDockManager::OnActivateFrame(BOOL bActivate)
{
    if (m_pDockSite == NULL)
        return;
    if (!bActivate) {
        // An MDI child hides all its floating frames with it; another frame keeps its floating panes and hides
        // only its floating toolbars.
        const BOOL bHidesAll = m_pDockSite->IsKindOf(RUNTIME_CLASS(CUIXMDIChildWnd));
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
            CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
            // Frames that are hidden already are not recorded, so a later activation does not show
            // what something else had hidden.
            if (!IsLiveBar(pMiniFrame) || !pMiniFrame->IsWindowVisible())
                continue;
            CUIXBaseControlBar* pBar = pMiniFrame->GetControlBar();
            if (!bHidesAll && (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseToolBar))))
                continue;
            pMiniFrame->ShowWindow(SW_HIDE);
            // Several deactivations may come in a row, so each handle is listed only once.
            if (m_lstHiddenMiniFrames.Find(pMiniFrame->GetSafeHwnd()) == NULL)
                m_lstHiddenMiniFrames.AddTail(pMiniFrame->GetSafeHwnd());
        }
        return;
    }
    for (POSITION pos = m_lstHiddenMiniFrames.GetHeadPosition(); pos != NULL;) {
        HWND hWnd = m_lstHiddenMiniFrames.GetNext(pos);
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hWnd));
        // A frame destroyed meanwhile is not found, and one that no longer has a bar stays hidden.
        // The others are shown without taking the activation.
        if (pMiniFrame != NULL && pMiniFrame->GetControlBar() != NULL)
            pMiniFrame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    m_lstHiddenMiniFrames.RemoveAll();
}

// Hides or shows floating frames on request. It keeps its own list, apart from the one of
// OnActivateFrame: frames that a deactivation has hidden are not visible here, are not recorded,
// and so are not shown by this method's second half.
void CUIXDockManager::ShowMiniFrames(BOOL bShow)
{
    if (m_pDockSite == NULL)
        return;
    if (!bShow) {
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
            CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
            if (!IsLiveBar(pMiniFrame) || !pMiniFrame->IsWindowVisible())
                continue;
            pMiniFrame->ShowWindow(SW_HIDE);
            if (m_lstMiniFramesHiddenByShow.Find(pMiniFrame->GetSafeHwnd()) == NULL)
                m_lstMiniFramesHiddenByShow.AddTail(pMiniFrame->GetSafeHwnd());
        }
        return;
    }
    for (POSITION pos = m_lstMiniFramesHiddenByShow.GetHeadPosition(); pos != NULL;) {
        HWND hWnd = m_lstMiniFramesHiddenByShow.GetNext(pos);
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hWnd));
        if (pMiniFrame != NULL && pMiniFrame->GetControlBar() != NULL)
            pMiniFrame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    // Emptied so that a further call to show does not bring up frames closed since then.
    m_lstMiniFramesHiddenByShow.RemoveAll();
}

//////////////////////////////////////////////////////////////////////////////
// The menu of bars, print preview and broadcasts

void CUIXDockManager::HideBarsForPrintPreview(const CObList& lstBars)
{
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)lstBars.GetNext(pos);
        // Only bars visible now are hidden and recorded, so leaving the preview does not show bars
        // that were hidden before it. A bar can also ask to stay by its HideInPrintPreviewMode.
        if (!IsLiveBar(pBar) || !pBar->IsVisible() || !pBar->HideInPrintPreviewMode())
            continue;
        pBar->ShowBar(FALSE, TRUE, FALSE);
        m_lstHiddenForPreview.AddTail(pBar);
    }
    // SetPrintPreviewMode comes through here once for each bar list. The second time the floating
    // frames are already hidden and are therefore not recorded twice.
    HideMiniFramesForPrintPreview();
}

// Hides the visible floating frames as whole windows and records them in the same list as the
// bars.
void CUIXDockManager::HideMiniFramesForPrintPreview()
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (!IsLiveBar(pMiniFrame) || !pMiniFrame->IsWindowVisible())
            continue;
        pMiniFrame->ShowWindow(SW_HIDE);
        m_lstHiddenForPreview.AddTail(pMiniFrame);
    }
}

// Entering the preview hides bars and floating frames, leaving it shows the recorded ones again.
// During in-place activation only the flag changes and no window is touched.
void CUIXDockManager::SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* /*pState*/)
{
    BOOL bInPlace = m_pDockSite != NULL && m_pDockSite->m_pNotifyHook != NULL;
    if (bPreview) {
        // The list is started afresh only on the way in. A second call while the preview is on
        // must not clear it, or the bars hidden by the first would not come back.
        if (!m_bPrintPreview && !bInPlace) {
            m_lstHiddenForPreview.RemoveAll();
            HideBarsForPrintPreview(m_lstAutoHideBars);
            HideBarsForPrintPreview(m_lstControlBars);
        }
        m_bPrintPreview = TRUE;
        return;
    }
    if (m_bPrintPreview && !bInPlace) {
        for (POSITION pos = m_lstHiddenForPreview.GetHeadPosition(); pos != NULL;) {
            CWnd* pWnd = (CWnd*)m_lstHiddenForPreview.GetNext(pos);
            if (!IsLiveBar(pWnd))
                continue;
            // The list mixes bars and floating frames: bars are shown by their own method, frames
            // as plain windows without activation.
            if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWnd))
                pBar->ShowBar(TRUE, TRUE, FALSE);
            else
                pWnd->ShowWindow(SW_SHOWNOACTIVATE);
        }
    }
    m_bPrintPreview = FALSE;
}

BOOL CUIXDockManager::SendMessageToBars(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsLiveBar(pBar))
            continue;
        pBar->SendMessage(uMessage, wParam, 0);
        // The flags ask for all levels of child windows, including those without a permanent MFC
        // object.
        pBar->SendMessageToDescendants(uMessage, wParam, lParam, TRUE, FALSE);
    }
    // Auto-hidden panes stand behind their sliders.
    for (POSITION pos = m_lstAutoHideBars.GetHeadPosition(); pos != NULL;) {
        // Entries of the auto-hide list that are not sliders are passed over. For the others the
        // message goes to the pane and its children, not to the slider itself.
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, m_lstAutoHideBars.GetNext(pos));
        if (pSlider == NULL || pSlider->GetSafeHwnd() == NULL)
            continue;
        CUIXDockingControlBar* pPane = pSlider->GetFirstControlBar();
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL) {
            pPane->SendMessage(uMessage, wParam, 0);
            pPane->SendMessageToDescendants(uMessage, wParam, lParam, TRUE, FALSE);
        }
    }
    return TRUE;
}

// The message goes to each floating frame's own window only; passing it on to the contents is up
// to the frame.
BOOL CUIXDockManager::SendMessageToMiniFrames(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (IsLiveBar(pMiniFrame))
            pMiniFrame->SendMessage(uMessage, wParam, lParam);
    }
    return TRUE;
}

// Repaints each visible floating frame at once, with its border and all child windows, instead of
// waiting for the next paint message.
void CUIXDockManager::RedrawAllMiniFrames()
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (IsLiveBar(pMiniFrame) && pMiniFrame->IsWindowVisible())
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

// Gives the one smart docking manager of this dock site, made on first use and owned here until
// the destructor deletes it. Create must have set the dock site before, as the guides are built
// for it.
CUIXSmartDockingManager* CUIXDockManager::GetSmartDockingManager()
{
    // A new look builds the guides again in the same manager, which keeps the windows the look can use.
    const BOOL bRebuild = g_bRebuildSmartDocking;
    // The flag is cleared on every call, also when the manager is made new, since a new one is
    // built with the current look anyway.
    g_bRebuildSmartDocking = FALSE;
    if (m_pSDManager == NULL)
        m_pSDManager = new CUIXSmartDockingManager;
    else if (!bRebuild)
        return m_pSDManager;
    // Reached both for a new manager and for a rebuild; otherwise the existing one was returned
    // above.
    m_pSDManager->Create(m_pDockSite);
    return m_pSDManager;
}

// True only while a smart docking drag runs and its guides exist. The ordinary hover waits, the
// update lock and the choice of a bar to ignore all depend on it.
BOOL CUIXDockManager::IsSmartDockingDrag() const
{
    return m_pSDManager != NULL && m_pSDManager->IsStarted() && m_pSDManager->IsCreated();
}

// Applies the setting to floating frames that exist already. When maximizing is turned off each is
// restored first, so none is left maximized without the setting.
void CUIXDockManager::SetMaximizeFloatingFrames(BOOL bMaximize)
{
    m_bMaximizeFloatingFrames = bMaximize;
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (IsLiveBar(pMiniFrame)) {
            if (!bMaximize)
                pMiniFrame->Restore();
            // The frame gets its own button flags once more, after the new setting has been
            // stored.
            pMiniFrame->SetCaptionButtons(pMiniFrame->GetCaptionButtonFlags());
        }
    }
}

// Only stores the setting; existing floating frames are not touched.
void CUIXDockManager::SetMaximizeOnDblClick(BOOL bOnDblClick)
{
    m_bMaximizeOnDblClick = bOnDblClick;
}
