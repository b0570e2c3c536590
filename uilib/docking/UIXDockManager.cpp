// The dock manager's registry, layout, hiding and showing, menu of bars and broadcasts.
#include "UIXDockManager.h"

#include "UIXAutoHideButton.h"
#include "UIXBaseControlBar.h"
#include "UIXBaseToolBar.h"
#include "UIXControlBar.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolBar.h"

#include <afxpriv.h>

namespace {

// Keeps the registry of a frame's docked bars and of the mini frames that float over it, and
// divides the frame's client area among the docked bars. Create must supply the dock site first,
// since layout measures that window. The order of m_lstControlBars is the layout order:
// AdjustDockingLayout gives each bar a strip of the area still free and leaves the rest in
// m_rectClientAreaBounds. Hiding for deactivation, print preview or ShowControlBars records what
// was hidden, so that showing restores just those windows. The menu of bars connects building and
// command handling through m_mapControlBarsInMenu.
BOOL IsLiveBar(CWnd* pWnd)
{
    return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd());
}

// The side of the frame that a dock bar id names; 0 for another id.
DWORD AlignmentOfDockBarID(UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP:
        return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT:
        return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
        return CBRS_ALIGN_RIGHT;
    }
    // DockControlBar reads 0 as no side named and falls back to the side the bar already has.
    return 0;
}

// The smart-docking mode of the dock manager.
const int kSmartDockingMode = 2;

} // namespace

int CUIXDockManager::dockingMode = 0;
// Width in pixels of the band inside the client edges that IsPointNearDockSite counts as near.
int CUIXDockManager::m_nDockSensitivity = 15;
// Static, so setting it stops the layout of every dock manager in the process, not just of one
// frame.
BOOL CUIXDockManager::m_bLayoutSuspended = FALSE;
BOOL g_uixKeepPaneMinimumSize = FALSE;

// The three flags are static members of their classes, so one call changes the look of every mini
// frame, docking bar and auto-hide button.
void CUIXDockManager::ResetLook()
{
    CUIXMiniFrameWnd::sysColorsChanged = TRUE;
    CUIXDockingControlBar::drawNonClientCaption = FALSE;
    CUIXAutoHideButton::drawBorder = TRUE;
}

void CUIXDockManager::OnChangeVisualManager()
{
    SetDockingMode(kSmartDockingMode);
}

// The 10 passed to the lists is the block size in which they allocate nodes, not a limit on bars
// or mini frames.
CUIXDockManager::CUIXDockManager()
    : m_bEnableLayout(TRUE), m_bLayoutHeld(FALSE), m_bSizeFrame(FALSE), m_lstControlBars(10), m_lstMiniFrames(10),
      m_pDockSite(NULL), m_rectClientAreaBounds(0, 0, 0, 0), m_bPrintPreview(FALSE), m_lstHiddenForPreview(10),
      m_bAdjustingLayout(FALSE), m_bRecalcingLayout(FALSE), m_pSDManager(NULL), m_bControlBarsMenuActive(FALSE),
      m_bControlBarsContextMenu(FALSE), m_bBarsHidden(FALSE)
{
}

// The smart docking manager is owned here. Bars and mini frames are only referenced by the lists,
// so they are not destroyed with the manager.
CUIXDockManager::~CUIXDockManager()
{
    delete m_pSDManager;
    m_pSDManager = NULL;
}

// Each of the four frame classes has its own GetDockManager, so the class is tested in turn.
// DYNAMIC_DOWNCAST yields NULL for a NULL frame, so that case ends in the final return.
CUIXDockManager* CUIXDockManager::FromFrame(CWnd* pFrame)
{
    if (CUIXFrameWnd* pLibraryFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pLibraryFrame->GetDockManager();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetDockManager();
    if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pFrame))
        return pMDIChild->GetDockManager();
    if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pFrame))
        return pMiniFrame->GetDockManager();
    return NULL;
}

// Only stores the frame, without taking ownership. InsertControlBar hands this pointer on to the
// bars, so it has to be set before they are registered.
BOOL CUIXDockManager::Create(CFrameWnd* pFrame)
{
    m_pDockSite = pFrame;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Registry

BOOL CUIXDockManager::AddControlBar(CUIXBaseControlBar* pWnd, BOOL bTail, BOOL /*bAutoHide*/, BOOL bInsertForOuterEdge)
{
    // A bar may be listed once only: a second entry would be laid out twice and take its strip of
    // the client area twice.
    if (m_lstControlBars.Find(pWnd) != NULL)
        return FALSE;
    if (bTail)
        m_lstControlBars.AddTail(pWnd);
    else if (bInsertForOuterEdge) {
        // A bar nearer the head of the list lies further out, as it takes its strip earlier. The
        // new bar goes before the first one that tolerates a bar outside it, or to the tail when
        // none does.
        for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL; m_lstControlBars.GetNext(pos)) {
            if (((CUIXBaseControlBar*)m_lstControlBars.GetAt(pos))->AllowsInsertBefore()) {
                m_lstControlBars.InsertBefore(pos, pWnd);
                pWnd->SetDockManager(this);
                return TRUE;
            }
        }
        m_lstControlBars.AddTail(pWnd);
    } else
        m_lstControlBars.AddHead(pWnd);
    pWnd->SetDockSite(m_pDockSite);
    pWnd->SetDockManager(this);
    return TRUE;
}

// Places the bar next to a registered one, which decides who gets the outer strip. Fails without
// changing anything when the target is not registered or the new bar already is.
BOOL CUIXDockManager::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    POSITION pos = m_lstControlBars.Find(pTarget);
    if (m_lstControlBars.Find(pControlBar) != NULL || pos == NULL)
        return FALSE;
    if (bAfter)
        m_lstControlBars.InsertAfter(pos, pControlBar);
    else
        m_lstControlBars.InsertBefore(pos, pControlBar);
    pControlBar->SetDockSite(m_pDockSite);
    pControlBar->SetDockManager(this);
    return TRUE;
}

void CUIXDockManager::RemoveControlBar(CUIXBaseControlBar* pWnd, BOOL bDestroy, BOOL bAdjustLayout,
                                       BOOL /*bAutoHide*/, CUIXBaseControlBar* pBarReplacement)
{
    POSITION pos = m_lstControlBars.Find(pWnd);
    // The replacement goes in directly behind the old bar before that one is removed, and so
    // inherits its place in the layout order. With the old bar unregistered, it goes to the tail.
    if (pBarReplacement != NULL) {
        if (pos != NULL)
            m_lstControlBars.InsertAfter(pos, pBarReplacement);
        else
            m_lstControlBars.AddTail(pBarReplacement);
    }
    if (pos == NULL)
        return;
    m_lstControlBars.RemoveAt(pos);
    // The bar is taken off the list and cut from the manager before its window is destroyed, so a
    // layout triggered by the destruction does not find it here.
    pWnd->SetDockManager(NULL);
    if (bDestroy)
        pWnd->DestroyWindow();
    if (bAdjustLayout)
        AdjustDockingLayout();
}

// Returns FALSE for a mini frame already listed, so that broadcasts and hiding reach it once.
BOOL CUIXDockManager::AddMiniFrame(CUIXMiniFrameWnd* pWnd)
{
    if (m_lstMiniFrames.Find(pWnd) != NULL)
        return FALSE;
    m_lstMiniFrames.AddTail(pWnd);
    return TRUE;
}

BOOL CUIXDockManager::RemoveMiniFrame(CUIXMiniFrameWnd* pWnd)
{
    POSITION pos = m_lstMiniFrames.Find(pWnd);
    if (pos == NULL)
        return FALSE;
    m_lstMiniFrames.RemoveAt(pos);
    return TRUE;
}

void CUIXDockManager::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT /*lpRect*/)
{
    DWORD dwAlignment = AlignmentOfDockBarID(nDockBarID);
    // An id that names no side keeps the bar on its current side, or puts it at the top when it
    // has none. The side chosen must still be among those the bar enables; otherwise nothing
    // changes.
    if (dwAlignment == 0)
        dwAlignment = pBar->GetCurrentAlignment() != 0 ? pBar->GetCurrentAlignment() : CBRS_ALIGN_TOP;
    if ((pBar->GetEnabledAlignment() & dwAlignment) == 0)
        return;
    if (CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame()) {
        // The bar leaves the mini frame before the emptied frame goes.
        pBar->SetParent(m_pDockSite);
        pMiniFrame->RemoveControlBar(pBar, TRUE, FALSE);
        pBar->SetBarStyle(pBar->GetBarStyle() & ~CBRS_FLOATING);
    }
    // The side has to be set before the layout below, which reads it to choose the strip.
    // AddControlBar simply refuses a bar that is already registered, so docking again is no
    // problem.
    pBar->SetCurrentAlignment(dwAlignment);
    AddControlBar(pBar);
    AdjustDockingLayout();
}

// Searches the mini frames first because they float above the docked bars. A mini frame is hit
// through its whole window rectangle, caption included, and yields the bar it holds; the
// sensitivity margin and bCheckVisibility affect only the second loop.
CUIXBaseControlBar* CUIXDockManager::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                         CRuntimeClass* pRTCBarType, BOOL bCheckVisibility,
                                                         const CUIXBaseControlBar* pBarToIgnore) const
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        CRect rect;
        if (!IsLiveBar(pMiniFrame) || !pMiniFrame->IsWindowVisible())
            continue;
        pMiniFrame->GetWindowRect(rect);
        CUIXBaseControlBar* pBar = pMiniFrame->GetControlBar();
        if (rect.PtInRect(point) && pBar != NULL && pBar != pBarToIgnore &&
            (pRTCBarType == NULL || pBar->IsKindOf(pRTCBarType)))
            return pBar;
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        // Tests the bar's own WS_VISIBLE style, which stays set while a parent window is hidden;
        // IsWindowVisible would take the parents into account.
        if (!IsLiveBar(pBar) || pBar == pBarToIgnore || (pRTCBarType != NULL && !pBar->IsKindOf(pRTCBarType)) ||
            (bCheckVisibility && (pBar->GetStyle() & WS_VISIBLE) == 0))
            continue;
        CRect rect;
        pBar->GetWindowRect(rect);
        // With a margin of 5, a point 5 pixels left of the bar still hits. Where the enlarged
        // rectangles of neighbours overlap, the bar listed first wins.
        if (!bExactBar)
            rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(point))
            return pBar;
    }
    return NULL;
}

// Registered bars take precedence over bars in mini frames when both use the same id.
CUIXBaseControlBar* CUIXDockManager::FindBarByID(UINT uCtrlID, BOOL bSearchMiniFrames)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (IsLiveBar(pBar) && (UINT)pBar->GetDlgCtrlID() == uCtrlID)
            return pBar;
    }
    if (!bSearchMiniFrames)
        return NULL;
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        CUIXBaseControlBar* pBar = IsLiveBar(pMiniFrame) ? pMiniFrame->GetControlBar() : NULL;
        if (pBar != NULL && (UINT)pBar->GetDlgCtrlID() == uCtrlID)
            return pBar;
    }
    return NULL;
}

BOOL CUIXDockManager::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    // The outputs are cleared first, so they hold defined values on each FALSE return as well.
    dwBarAlignment = 0;
    bOuterEdge = FALSE;
    if (m_pDockSite->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rect;
    m_pDockSite->GetClientRect(rect);
    m_pDockSite->ClientToScreen(rect);
    if (!rect.PtInRect(point))
        return FALSE;
    // With a sensitivity of 15 and a client area 600 high starting at screen row 100, rows 100 to
    // 114 are near the top and rows 685 to 699 near the bottom. In a corner two entries are true
    // and the earlier one wins, so top beats left and left beats bottom.
    const struct { DWORD alignment; BOOL close; } edges[] = {
        {CBRS_ALIGN_TOP, point.y < rect.top + m_nDockSensitivity},
        {CBRS_ALIGN_LEFT, point.x < rect.left + m_nDockSensitivity},
        {CBRS_ALIGN_BOTTOM, point.y >= rect.bottom - m_nDockSensitivity},
        {CBRS_ALIGN_RIGHT, point.x >= rect.right - m_nDockSensitivity},
    };
    for (const auto& edge : edges) {
        if (edge.close) {
            dwBarAlignment = edge.alignment;
            bOuterEdge = TRUE;
            return TRUE;
        }
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXDockManager::FixupVirtualRects()
{
    AdjustDockingLayout();
}

void CUIXDockManager::RecalcLayout(BOOL /*bNotify*/)
{
    // A held layout or a frame being sized blocks only this entry point; AdjustDockingLayout
    // called directly does not look at those two flags. m_bRecalcingLayout turns away calls that
    // come back while the mini frames are being sized.
    if (m_bLayoutSuspended || m_bRecalcingLayout || m_bLayoutHeld || !m_bEnableLayout || m_bSizeFrame)
        return;
    m_bRecalcingLayout = TRUE;
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (IsLiveBar(pMiniFrame))
            pMiniFrame->SizeToBarLayout();
    }
    AdjustDockingLayout();
    m_bRecalcingLayout = FALSE;
}

// Puts a bar along one side of rectToAlignBy: it keeps its thickness and takes the full length of
// that side. A bar 25 high aligned to the top of (0, 0, 800, 600) becomes (0, 0, 800, 25). Unless
// exactly one side bit is set, the rectangle keeps its place.
void CUIXDockManager::AlignByRect(const CRect& rectToAlignBy, CRect& rectResult, DWORD dwAlignment,
                                  BOOL bHorizontal, BOOL bResizable)
{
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
    if (!bResizable)
        return;
    // A resizable bar thicker than the space left is cut down on its inner side, so its docked
    // edge stays put. For example, a top bar 700 high in an area 600 high loses 100 at the bottom.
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

void CUIXDockManager::AdjustDockingLayout(HDWP hdwp)
{
    if (m_bLayoutSuspended || m_bAdjustingLayout || m_pDockSite->GetSafeHwnd() == NULL)
        return;
    // Stored before the checks that follow, so with no bars or with layout disabled the bounds are
    // the whole client area.
    m_pDockSite->GetClientRect(m_rectClientAreaBounds);
    CFrameWnd* pTopFrame = m_pDockSite->GetTopLevelFrame();
    if (!m_bEnableLayout || m_lstControlBars.IsEmpty() || (pTopFrame != NULL && pTopFrame->IsIconic()))
        return;
    m_bAdjustingLayout = TRUE;

    // A batch moves the bars together at the end. A batch passed in stays open for its caller to
    // finish, and during print preview none is started, so the bars are positioned without one.
    BOOL bOwnBatch = hdwp == NULL && !m_bPrintPreview;
    if (bOwnBatch)
        hdwp = ::BeginDeferWindowPos((int)m_lstControlBars.GetCount());

    // The work area is kept in screen coordinates to match GetWindowRect. Each bar's rectangle is
    // converted back to client coordinates just before the move, because a child window is
    // positioned relative to its parent.
    CRect rectWork = m_rectClientAreaBounds;
    m_pDockSite->ClientToScreen(rectWork);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)m_lstControlBars.GetNext(pos);
        // Hidden bars take no space, and a bar whose parent is not the dock site, such as one in a
        // mini frame, is not placed by this layout.
        if (!IsLiveBar(pBar) || (pBar->GetStyle() & WS_VISIBLE) == 0 || pBar->GetParent() != m_pDockSite)
            continue;
        DWORD dwAlignment = pBar->GetCurrentAlignment();
        BOOL bHorz = pBar->IsHorizontal();
        // Only the thickness of this size counts: cy for a horizontal bar, cx for a vertical one.
        // The length comes from AlignByRect.
        CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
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
        AlignByRect(rectWork, rect, dwAlignment, bHorz, pBar->CanBeResized());

        CRect rectParent = rect;
        m_pDockSite->ScreenToClient(rectParent);
        // Deferring a move can return a different batch handle, so the result has to replace the
        // old one for the next bar and for the end of the batch.
        hdwp = pBar->SetBarWindowPos(NULL, rectParent.left, rectParent.top, rectParent.Width(), rectParent.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE, hdwp);
        // Deferred windows have not moved yet, so the free area shrinks by the computed rectangle,
        // not by the window's. In an 800 by 600 area, a top bar 25 high followed by a left bar 100
        // wide leaves 700 by 575, and the left bar starts below the top one.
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
    }
    // What the bars leave over, in client coordinates of the dock site.
    m_rectClientAreaBounds = rectWork;
    m_pDockSite->ScreenToClient(m_rectClientAreaBounds);

    if (bOwnBatch && hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    m_bAdjustingLayout = FALSE;
}

BOOL CUIXDockManager::OnMoveMiniFrame(CWnd* /*pFrame*/)
{
    // No docking decisions yet: the frame keeps moving.
    return TRUE;
}

BOOL CUIXDockManager::ShowControlBars(BOOL bShow)
{
    // Does nothing when the bars are already in the wanted state. A second hide would otherwise
    // empty the list of hidden bars and find none visible to record, so they could not be shown
    // again.
    if (bShow == !m_bBarsHidden)
        return FALSE;
    BOOL bLayoutSuspended = m_bLayoutSuspended;
    // Keeps ShowBar from causing a layout per bar. The earlier value is put back afterwards, so a
    // suspension begun by a caller survives, and it must be back before the final
    // AdjustDockingLayout, which returns at once while suspended.
    m_bLayoutSuspended = TRUE;
    if (!bShow) {
        m_lstHiddenBars.RemoveAll();
        CObList lstBars;
        GetControlBarList(lstBars);
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)lstBars.GetNext(pos);
            // Only bars visible now are recorded, so those the user had closed stay closed when
            // the rest return.
            if ((pBar->GetBarStyle() & CBRS_HIDE_INPLACE) != 0 && pBar->IsVisible()) {
                pBar->ShowBar(FALSE, TRUE, FALSE);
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
    m_bLayoutSuspended = bLayoutSuspended;
    m_bBarsHidden = !bShow;
    AdjustDockingLayout();
    return FALSE;
}

void CUIXDockManager::OnActivateFrame(BOOL bActivate)
{
    if (m_pDockSite == NULL)
        return;
    if (!bActivate) {
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
            CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
            if (!IsLiveBar(pMiniFrame) || !pMiniFrame->IsWindowVisible())
                continue;
            // A single-document frame keeps its floating panes; its floating toolbars go with it.
            CUIXBaseControlBar* pBar = pMiniFrame->GetControlBar();
            if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseToolBar)))
                continue;
            pMiniFrame->ShowWindow(SW_HIDE);
            // The handle is recorded once even if the frame is deactivated repeatedly before it
            // becomes active again.
            if (m_lstHiddenMiniFrames.Find(pMiniFrame->GetSafeHwnd()) == NULL)
                m_lstHiddenMiniFrames.AddTail(pMiniFrame->GetSafeHwnd());
        }
        return;
    }
    for (POSITION pos = m_lstHiddenMiniFrames.GetHeadPosition(); pos != NULL;) {
        HWND hWnd = m_lstHiddenMiniFrames.GetNext(pos);
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hWnd));
        if (pMiniFrame != NULL && pMiniFrame->GetControlBar() != NULL)
            pMiniFrame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    m_lstHiddenMiniFrames.RemoveAll();
}

//////////////////////////////////////////////////////////////////////////////
// The menu of bars, print preview and broadcasts

void CUIXDockManager::GetControlBarList(CObList& lstBars) const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CObject* pBar = m_lstControlBars.GetNext(pos);
        if (IsLiveBar((CWnd*)pBar))
            lstBars.AddTail(pBar);
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (CUIXBaseControlBar* pBar = IsLiveBar(pMiniFrame) ? pMiniFrame->GetControlBar() : NULL)
            lstBars.AddTail(pBar);
    }
}

void CUIXDockManager::BuildControlBarsMenu(CMenu& menu, BOOL bToolbarsOnly)
{
    m_mapControlBarsInMenu.RemoveAll();
    CObList lstBars;
    GetControlBarList(lstBars);
    // The first pass lists the CUIXToolBar bars, the second the remaining kinds.
    for (int nPass = 0; nPass < (bToolbarsOnly ? 1 : 2); nPass++) {
        // The separator is only noted here and added with the first item of the second pass, so no
        // stray line ends the menu when that pass adds nothing.
        BOOL bSeparatorDue = nPass == 1 && menu.GetMenuItemCount() > 0;
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, lstBars.GetNext(pos));
            if (pBar == NULL || pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar)) != (nPass == 0) ||
                !pBar->AppearsInControlBarsMenu() || !pBar->CanBeClosed())
                continue;
            UINT nID = (UINT)pBar->GetDlgCtrlID();
            CUIXControlBar* pListed = NULL;
            // The control id doubles as the command id, so two bars with one id could not be told
            // apart when picked. The first one found is listed.
            if (m_mapControlBarsInMenu.Lookup(nID, pListed))
                continue;
            if (bSeparatorDue) {
                menu.AppendMenu(MF_SEPARATOR);
                bSeparatorDue = FALSE;
            }
            CString strName;
            pBar->GetWindowText(strName);
            menu.AppendMenu(MF_STRING, nID, strName);
            m_mapControlBarsInMenu.SetAt(nID, pBar);
        }
    }
}

BOOL CUIXDockManager::ProcessControlBarsCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* /*pHandlerInfo*/)
{
    // Commands are taken only while the context menu flag is set and a menu has been built; check
    // marks also need the menu to be active. FALSE lets the command travel on to other handlers.
    if (!m_bControlBarsContextMenu || m_mapControlBarsInMenu.IsEmpty() ||
        (nCode == (int)CN_UPDATE_COMMAND_UI && !m_bControlBarsMenuActive))
        return FALSE;
    CUIXControlBar* pBar = NULL;
    if (!m_mapControlBarsInMenu.Lookup(nID, pBar))
        return FALSE;
    if (nCode == (int)CN_UPDATE_COMMAND_UI) {
        CCmdUI* pCmdUI = (CCmdUI*)pExtra;
        if (pCmdUI == NULL)
            return FALSE;
        pCmdUI->SetCheck(pBar->IsVisible());
        return TRUE;
    }
    // As in MFC command routing, the high word carries the message, and 0 there stands for
    // WM_COMMAND. Other notifications for a listed id are consumed without toggling the bar.
    int nCommand = HIWORD(nCode);
    if ((nCommand != 0 && nCommand != WM_COMMAND) || pExtra != NULL)
        return TRUE;
    pBar->ShowBar(!pBar->IsVisible(), FALSE, TRUE);
    // Showing or hiding a bar changes the space for the whole window, so the top-level frame lays
    // itself out; this manager's own layout is the fallback.
    if (CFrameWnd* pTopFrame = pBar->GetTopLevelFrame())
        pTopFrame->RecalcLayout();
    else
        RecalcLayout();
    // The pick uses up the menu: until it is built again, a command with the same id is not
    // handled here.
    m_mapControlBarsInMenu.RemoveAll();
    return TRUE;
}

void CUIXDockManager::HideBarsForPrintPreview(const CObList& lstBars)
{
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)lstBars.GetNext(pos);
        if (!IsLiveBar(pBar) || !pBar->IsVisible() || !pBar->HideInPrintPreviewMode())
            continue;
        pBar->ShowBar(FALSE, TRUE, FALSE);
        // Bars and mini frames share this list. Those already hidden are not added, so leaving the
        // preview does not bring them up.
        m_lstHiddenForPreview.AddTail(pBar);
    }
    HideMiniFramesForPrintPreview();
}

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

void CUIXDockManager::SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* /*pState*/)
{
    // MFC sets m_pNotifyHook on a frame that takes part in OLE in-place activation. Its bars are
    // neither hidden nor restored here; only the preview flag changes.
    BOOL bInPlace = m_pDockSite != NULL && m_pDockSite->m_pNotifyHook != NULL;
    if (bPreview) {
        // A repeated call during preview must not empty the list, or the windows hidden by the
        // first call could not be restored.
        if (!m_bPrintPreview && !bInPlace) {
            m_lstHiddenForPreview.RemoveAll();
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
            // Bars return through ShowBar, the way they were hidden; what is not a bar is a mini
            // frame and is shown directly without activation.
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
        // TRUE reaches nested children at every depth, and FALSE includes child windows that have
        // no permanent CWnd object.
        pBar->SendMessageToDescendants(uMessage, wParam, lParam, TRUE, FALSE);
    }
    return TRUE;
}

BOOL CUIXDockManager::SendMessageToMiniFrames(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        if (IsLiveBar(pMiniFrame))
            pMiniFrame->SendMessage(uMessage, wParam, lParam);
    }
    return TRUE;
}

void CUIXDockManager::RedrawAllMiniFrames()
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)m_lstMiniFrames.GetNext(pos);
        // Hidden mini frames are left out, as they paint when shown. The flags repaint the caption
        // and border along with the client area and children, immediately.
        if (IsLiveBar(pMiniFrame) && pMiniFrame->IsWindowVisible())
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

// TRUE only when the smart docking manager exists and is both started and created; one of the two
// states alone is not enough.
BOOL CUIXDockManager::IsSmartDockingDrag() const
{
    return m_pSDManager != NULL && m_pSDManager->IsStarted() && m_pSDManager->IsCreated();
}
