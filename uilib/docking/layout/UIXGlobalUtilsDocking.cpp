// The global utilities that know the docking framework: finding the dock manager of a window, moving bars to a
// new parent and forcing a frame's layout.
#include "UIXGlobalUtils.h"

#include "UIXBarContainerManager.h"
#include "UIXBaseControlBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXOleCntrFrameWnd.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"

#include <afxdlgs.h>

// Climbs from pWnd until a window can answer. A frame of one of the kinds tested first ends the
// search with whatever its GetDockManager returns, NULL included. A mini frame without a manager
// of its own hands the search to its parent, and any other window ends it with NULL. The walk
// therefore climbs through mini frames alone: started at a plain child window it finds nothing,
// which is why HitTestDockEdge passes a bar's parent and not the bar.
CUIXDockManager* CUIXGlobalUtils::FindDockManager(CWnd* pWnd)
{
    while (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pWnd))
            return pFrame->GetDockManager();
        if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pWnd))
            return pMDIFrame->GetDockManager();
        if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd))
            return pMDIChild->GetDockManager();
        if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pWnd))
            return pIPFrame->GetDockManager();
        if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pWnd))
            return pDocIPFrame->GetDockManager();
        if (CUIXOleCntrFrameWnd* pContainer = DYNAMIC_DOWNCAST(CUIXOleCntrFrameWnd, pWnd))
            return pContainer->GetDockManager();
        // Dialogs and property sheets end the search. Meeting the application's main window here
        // also marks the application as dialog based in the shared utilities; nothing in this
        // function resets that mark.
        if (pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet))) {
            if (pWnd == AfxGetMainWnd())
                g_uixGlobalUtils.isDialogApp = TRUE;
            return NULL;
        }
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd);
        if (pMiniFrame == NULL)
            return NULL;
        if (pMiniFrame->GetDockManager() != NULL)
            return pMiniFrame->GetDockManager();
        // A mini frame that stores none is served by the window it was created for.
        CWnd* pNext = g_uixGlobalUtils.useRecordedParent ? CWnd::FromHandle(pMiniFrame->GetParentWndHandle())
                                                         : pMiniFrame->GetParent();
        // A mini frame that came out as its own next window would keep the loop running for ever.
        if (pNext == pWnd)
            return NULL;
        pWnd = pNext;
    }
    return NULL;
}

// Decides at which side of a bar or rectangle the point would dock. While the smart docking guides
// are up, the highlighted guide decides alone, and neither the point nor dwEnabledAlignment is
// looked at. Otherwise the point is tested against bands around the rectangle's edges. dwAlignment
// is written only when the result is TRUE, so a caller's initial value survives a miss.
BOOL CUIXGlobalUtils::HitTestDockEdge(CPoint point, CUIXBaseControlBar* pBar, int s, CUIXDockManager* pDockManager,
                                      BOOL bOuterEdge, DWORD& dwAlignment, DWORD dwEnabledAlignment,
                                      LPCRECT lpRectBounds)
{
    if (pDockManager == NULL && pBar != NULL)
        pDockManager = FindDockManager(pBar->GetParent());
    CUIXSmartDockingManager* pSmart = pDockManager != NULL ? pDockManager->m_pSDManager : NULL;
    if (pSmart != NULL && pSmart->IsCreated() && pSmart->IsStarted()) {
        // Guides 0-3 stand for the frame's outer edges, 4-7 for the sides of the pane under the cursor.
        static const DWORD guideSides[] = {UIX_ALIGN_LEFT, UIX_ALIGN_RIGHT, UIX_ALIGN_TOP, UIX_ALIGN_BOTTOM};
        // Marker 6 gives 6 - 4 = 2, the top side, when a pane's side is asked for. With bOuterEdge
        // the same marker stays 6, falls outside 0 to 3 and is a miss.
        const int nGuide = pSmart->highlightedMarker - (bOuterEdge ? 0 : 4);
        if (nGuide < 0 || nGuide > 3)
            return FALSE;
        dwAlignment = guideSides[nGuide];
        return TRUE;
    }
    // The bar's window rectangle wins over lpRectBounds when both are given. The point has to be
    // in screen coordinates, as GetWindowRect is.
    CRect rect;
    if (pBar != NULL)
        pBar->GetWindowRect(rect);
    else if (lpRectBounds != NULL)
        rect = *lpRectBounds;
    else
        return FALSE;
    // The caption height and the height of the bottom tab strip widen the inner top and bottom
    // bands. Both stay 0 for a bar that is not a docking pane.
    int c = 0, b = 0;
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar)) {
        CRect rectTabTop, rectTabBottom;
        pPane->GetTabArea(rectTabTop, rectTabBottom);
        c = pPane->GetCaptionHeight();
        b = rectTabBottom.Height();
    }
    const LONG l = rect.left, t = rect.top, r = rect.right, btm = rect.bottom;
    // Outer bands lie wholly outside the rectangle, inner ones straddle its edge. For a rectangle
    // from (100,100) to (300,200), s = 10 and a caption of 20, the inner top band covers y from 90
    // up to but not including 130, the outer one y from 90 up to 100.
    const struct
    {
        DWORD alignment;
        CRect band;
    } bands[] = {
        {UIX_ALIGN_TOP, bOuterEdge ? CRect(l - s, t - s, r + s, t) : CRect(l - s, t - s, r + s, t + s + c)},
        {UIX_ALIGN_LEFT, bOuterEdge ? CRect(l - s, t - s, l, btm + s) : CRect(l - s, t - s, l + s, btm + s)},
        {UIX_ALIGN_BOTTOM, bOuterEdge ? CRect(l - s, btm, r + s, btm + s) : CRect(l - s, btm - s - b, r + s, btm + s)},
        {UIX_ALIGN_RIGHT, bOuterEdge ? CRect(r, t - s, r + s, btm + s) : CRect(r - s, t - s, r + s, btm + s)},
    };
    // The bands overlap at the corners, so their order decides: (95,95) in the example lies in
    // both the top and the left band and is reported as top. With top masked out of
    // dwEnabledAlignment the same point gives left.
    for (const auto& band : bands) {
        if ((band.alignment & dwEnabledAlignment) != 0 && band.band.PtInRect(point)) {
            dwAlignment = band.alignment;
            return TRUE;
        }
    }
    return FALSE;
}

// Moves the listed bars' windows to another parent; the list itself is not changed. Entries that
// are not windows, or have no window handle yet, are passed over. pWndNewParent must be a live
// window, because the conversion to its client coordinates goes through it.
void CUIXGlobalUtils::ReparentBars(const CObList& lstBars, CWnd* pWndNewParent, BOOL bVisibleOnly)
{
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = DYNAMIC_DOWNCAST(CWnd, lstBars.GetNext(pos));
        // IsWindowVisible also answers no for a bar whose own style is visible but whose parent is
        // hidden, so such a bar is left behind when bVisibleOnly is set.
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL || (bVisibleOnly && !pBar->IsWindowVisible()))
            continue;
        // A slider is only given its new parent; its position is left to the layout.
        if (pBar->IsKindOf(RUNTIME_CLASS(CUIXSlider))) {
            pBar->SetParent(pWndNewParent);
            continue;
        }
        // The bar keeps its place on the screen in the new parent.
        CRect rect;
        // Read before SetParent, since the window's offset counts from the new parent's client
        // area afterwards.
        pBar->GetWindowRect(rect);
        pBar->ShowWindow(SW_HIDE);
        pBar->SetParent(pWndNewParent);
        pWndNewParent->ScreenToClient(rect);
        pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
        pBar->ShowWindow(SW_SHOWNOACTIVATE);
        // The layout then moves the bar to its place, and may do it without redrawing: what lies under the place
        // it shows at now (the view, other panes) is painted again once it has gone.
        pWndNewParent->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

// Makes the frame lay itself out again by really changing its size, one pixel larger and back,
// because a frame recalculates its layout on WM_SIZE. Without bForce this happens only while
// KeepBarsAtMinSize is set, and a hidden frame is left alone unless bForceInvisible is given.
void CUIXGlobalUtils::ForceAdjustLayout(CUIXDockManager* pDockManager, BOOL bForce, BOOL bForceInvisible,
                                        BOOL bFrameChanged)
{
    if (pDockManager == NULL || (!bForce && !KeepBarsAtMinSize))
        return;
    CFrameWnd* pFrame = pDockManager->GetDockSiteFrameWnd();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || (!pFrame->IsWindowVisible() && !bForceInvisible))
        return;
    g_uixGlobalUtils.frameWasMaximized = (pFrame->GetStyle() & WS_MAXIMIZE) != 0;
    CRect rect;
    pFrame->GetWindowRect(rect);
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    // Drawing is off while the size goes, for instance, from 800 x 600 to 801 x 601 and back, so
    // that the step in between does not show.
    pFrame->SendMessage(WM_SETREDRAW, FALSE);
    pFrame->SetWindowPos(NULL, 0, 0, rect.Width() + 1, rect.Height() + 1, nFlags);
    pFrame->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), nFlags);
    pFrame->SendMessage(WM_SETREDRAW, TRUE);
    // The size is unchanged by now, so without SWP_FRAMECHANGED the system would have no cause to
    // recalculate the non-client area.
    if (bFrameChanged)
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0, nFlags | SWP_NOSIZE | SWP_FRAMECHANGED);
    // Nothing was painted while drawing was off, so the frame, its border and its children are all
    // painted now.
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

// A mini frame is judged by the bar it holds. A tabbed bar inside a multi mini frame qualifies by
// its place alone; other bars need CBRS_FLOAT_MULTI in their style.
BOOL CUIXGlobalUtils::CanFloatMulti(CWnd* pWnd)
{
    if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd))
        pWnd = pMiniFrame->GetControlBar();
    CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWnd);
    if (pBar == NULL)
        return FALSE;
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseTabbedBar)) &&
        DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pBar->GetParentMiniFrame()) != NULL)
        return TRUE;
    return (pBar->GetBarStyle() & CBRS_FLOAT_MULTI) != 0;
}

// The outcome is told by pBar and the two flags, not by the return value, which is TRUE on each
// path. A caption or tab hit leaves dwAlignment as the caller set it; an edge hit narrows it to
// one side.
BOOL CUIXGlobalUtils::FindDockBarAtPoint(CUIXBarContainerManager* pManager, CPoint point,
                                         CUIXDockingControlBar*& pBar, BOOL& bOnCaption, BOOL& bOnTabArea,
                                         DWORD& dwAlignment)
{
    pBar = NULL;
    bOnCaption = bOnTabArea = FALSE;
    if (pManager->HitTestMiniFrameCaption(point, pBar)) {
        bOnCaption = TRUE;
        return TRUE;
    }
    const int nSensitivity = CUIXDockManager::m_nDockSensitivity;
    pBar = pManager->ControlBarFromPoint(point, nSensitivity, TRUE, bOnTabArea, bOnCaption);
    if (pBar == NULL || bOnCaption || bOnTabArea)
        return TRUE;
    // A point well inside a pane, away from its edges, is no docking place, so the pane found
    // there is dropped again.
    if (!HitTestDockEdge(point, pBar, nSensitivity, NULL, FALSE, dwAlignment, UIX_ALIGN_ANY, NULL))
        pBar = NULL;
    return TRUE;
}

// Works out what dropping pDraggedWnd at the point would do. bTabbed means joining the target as a
// tab, a non-empty rectResult means docking beside it. pTarget alone is no promise: several
// refusals below leave it set with bTabbed FALSE and the rectangle empty.
void CUIXGlobalUtils::FindDockTarget(CUIXBarContainerManager* pManager, CWnd* pDraggedWnd, CPoint point,
                                     CRect& rectResult, BOOL& bTabbed, CUIXDockingControlBar*& pTarget)
{
    rectResult.SetRectEmpty();
    bTabbed = FALSE;
    pTarget = NULL;
    DWORD dwAlignment = UIX_ALIGN_ANY;
    // GetAsyncKeyState sets the top bit while a key is down, which makes its SHORT result
    // negative; holding Ctrl thus suppresses docking.
    if (pManager == NULL || ::GetAsyncKeyState(VK_CONTROL) < 0)
        return;
    BOOL bOnCaption = FALSE, bOnTabArea = FALSE;
    FindDockBarAtPoint(pManager, point, pTarget, bOnCaption, bOnTabArea, dwAlignment);
    if (pTarget == NULL)
        return;
    CUIXMiniFrameWnd* pDraggedFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pDraggedWnd);
    CUIXControlBar* pDraggedBar = DYNAMIC_DOWNCAST(
        CUIXControlBar, pDraggedFrame != NULL ? (CWnd*)pDraggedFrame->GetFirstVisibleBar() : pDraggedWnd);
    const BOOL bTargetFloats = pTarget->GetParentMiniFrame() != NULL;
    if (pDraggedBar != NULL) {
        // A floating target demands the same set of enabled sides as the dragged bar. A docked one
        // only demands that the bar may go to the side the target is on: a bar enabled for left
        // and right passes at a left-hand target and fails at a top one.
        if (bTargetFloats ? pDraggedBar->GetEnabledAlignment() != pTarget->GetEnabledAlignment()
                          : (pDraggedBar->GetEnabledAlignment() & pTarget->GetCurrentAlignment()) == 0) {
            pTarget = NULL;
            return;
        }
    }
    // Over a caption or tab strip the choice is a tab or nothing; no side docking is tried as a
    // substitute.
    if (bOnCaption || bOnTabArea) {
        bTabbed = pTarget->CanBeAttached() && CanWindowBeAttached(pDraggedWnd) && pDraggedBar != NULL &&
                  pDraggedBar->GetEnabledAlignment() == pTarget->GetEnabledAlignment();
        if (!bTabbed)
            return;
    }
    CUIXBaseControlBar* pDraggedBase = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pDraggedWnd);
    // CanAcceptBar is asked only if the dragged window itself is a base control bar. For a mini
    // frame pDraggedBase is NULL and CanFloatMulti decides alone.
    if (bTargetFloats && (!CanFloatMulti(pDraggedWnd) || (pDraggedBase != NULL && !pTarget->CanAcceptBar(pDraggedBase)))) {
        bTabbed = FALSE;
        return;
    }
    // A pane cannot dock to itself or into the frame being dragged, so a tab result found above is
    // withdrawn.
    if (pTarget == pDraggedWnd || (pDraggedFrame != NULL && pTarget->GetParentMiniFrame() == pDraggedFrame)) {
        bTabbed = FALSE;
        return;
    }
    // What gets past this line is an edge hit, so dwAlignment holds a single side by now.
    if (bTabbed || pDraggedBar == NULL || (pDraggedBar->GetEnabledAlignment() & dwAlignment) == 0)
        return;
    CRect rectTarget, rectDragged, rectSlider;
    pTarget->GetWindowRect(rectTarget);
    pDraggedWnd->GetWindowRect(rectDragged);
    DWORD dwSliderStyle = 0;
    CUIXBarContainerManager::CalcRects(rectTarget, rectDragged, rectSlider, dwSliderStyle, dwAlignment, CSize(0, 0),
                                       CSize(0, 0));
    rectResult = rectDragged;
}

BOOL CUIXGlobalUtils::CanWindowBeAttached(CWnd* pWnd)
{
    if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd))
        return pMiniFrame->CanBeAttached();
    if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pWnd))
        return pBar->CanBeAttached();
    return FALSE;
}
