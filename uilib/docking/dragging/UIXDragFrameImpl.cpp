/*
 * Turns the mouse moves of a drag into feedback. Init must run first: without a dock manager
 * UpdateDragFrame and EndDragFrame return at once. Each move asks the manager for the dock
 * rectangle and target under the cursor, then shows a placeholder tab, a tab outline or a frame
 * outline. Outlines are inverted pixels, so the rectangle and width last drawn are kept and used
 * again to erase them; while smart docking runs, its placement window takes over that drawing.
 * EndDragFrame with clearing removes the feedback and hands the last target to finalTargetBar.
 */
#include "UIXDragFrameImpl.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXControlBar.h"
#include "UIXDockManager.h"
#include "UIXDummyDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXSmartDockingManager.h"

#include <cstdlib>

namespace {

// The tab of a tab outline: 10 pixels in from the body's left edge, 40 wide.
const int kTabOffset = 10;
const int kTabWidth = 40;
// Where the floating outline hangs from the cursor: its top edge's middle, this far above it.
const int kCursorBelowTop = 5;
// A first outline that does not hold the drag's start point has its left edge this far left of it.
const int kStartLeftOfPoint = 5;

// A DC on the desktop window for the time of one drawing step, or the DC handed in.
class OutlineDC
{
public:
    explicit OutlineDC(CDC* pGiven) : given(pGiven)
    {
        // A DC handed in stays the caller's: hdc remains NULL, so the destructor releases nothing.
        if (given != NULL)
            return;
        desktop = ::GetDesktopWindow();
        // Drawn over windows whose updates the drag has locked.
        hdc = ::GetDCEx(desktop, NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
        if (hdc != NULL)
            own.Attach(hdc);
    }
    ~OutlineDC()
    {
        if (hdc == NULL)
            return;
        // The handle must leave the CDC before it is released, because a CDC deletes the handle it
        // still holds and this one belongs to the window manager.
        own.Detach();
        ::ReleaseDC(desktop, hdc);
    }
    // NULL when no desktop DC could be had; DrawOutline then skips the step.
    CDC* Get() { return given != NULL ? given : (hdc != NULL ? &own : NULL); }

private:
    CDC* given;
    CDC own;
    HWND desktop = NULL;
    HDC hdc = NULL;
};

} // namespace

CUIXDragFrameImpl::CUIXDragFrameImpl()
    : lastPoint(0, 0), dragRect(0, 0, 0, 0), expectedDockedRect(0, 0, 0, 0), finalTargetBar(NULL),
      placeholderHost(NULL), tabShownAtEnd(FALSE), dragStarted(FALSE), placeholderTabIndex(-1),
      currentOutlineWidth(g_uixGlobalData.dragFrameWidthOuter), dockManager(NULL), draggedWnd(NULL),
      currentTargetBar(NULL), tabOutlineDrawn(FALSE), placeholderPane(NULL), drawingDC(NULL)
{
}

CUIXDragFrameImpl::~CUIXDragFrameImpl()
{
    // The pane is owned here. Its window goes first, while the C++ object that handles its
    // messages still exists.
    if (placeholderPane != NULL) {
        if (placeholderPane->GetSafeHwnd() != NULL)
            placeholderPane->DestroyWindow();
        delete placeholderPane;
    }
}

// A mini frame is looked up directly, a pane inside a mini frame through that frame, and a docked
// bar through its dock site. Any other window leaves dockManager NULL, which switches the feedback
// off.
void CUIXDragFrameImpl::Init(CWnd* pDraggedWnd)
{
    draggedWnd = pDraggedWnd;
    dockManager = NULL;
    if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pDraggedWnd)) {
        dockManager = CUIXGlobalUtils::FindDockManager(pMiniFrame);
    } else if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pDraggedWnd)) {
        CUIXMiniFrameWnd* pParentMiniFrame = pBar->GetParentMiniFrame();
        dockManager = pParentMiniFrame != NULL ? CUIXGlobalUtils::FindDockManager(pParentMiniFrame)
                                               : CUIXGlobalUtils::FindDockManager(pBar->GetDockSiteFrameWnd());
    }
}

// Only the fields change and nothing is erased on the screen, so EndDragFrame has to come first
// while an outline or placeholder tab still shows. The placeholder pane is kept for the next drag.
void CUIXDragFrameImpl::Reset()
{
    lastPoint = CPoint(-1, -1);
    dragRect.SetRectEmpty();
    expectedDockedRect.SetRectEmpty();
    finalTargetBar = NULL;
    placeholderHost = NULL;
    tabShownAtEnd = FALSE;
    dragStarted = FALSE;
    placeholderTabIndex = -1;
}

BOOL CUIXDragFrameImpl::IsSmartDockingActive() const
{
    CUIXSmartDockingManager* pSmart = dockManager != NULL ? dockManager->m_pSDManager : NULL;
    return pSmart != NULL && pSmart->IsCreated() && pSmart->IsStarted();
}

BOOL CUIXDragFrameImpl::IsTabStripVisible(CUIXBaseTabbedBar* pTabbedBar)
{
    CUIXBaseTabWnd* pTabWnd = pTabbedBar != NULL ? pTabbedBar->GetTabWnd() : NULL;
    if (pTabWnd == NULL || pTabWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // With single tabs hidden, one visible tab means no strip and two mean a strip; otherwise one
    // is enough.
    const int nVisible = pTabWnd->GetVisibleTabsNum();
    return pTabWnd->IsHideSingleTab() ? nVisible > 1 : nVisible > 0;
}

void CUIXDragFrameImpl::CreatePlaceholderPane()
{
    // The pane is made once and used again by later drags. When creation fails the pointer goes
    // back to NULL, so the next call tries again.
    if (placeholderPane != NULL || draggedWnd == NULL)
        return;
    CWnd* pParent = draggedWnd->GetTopLevelFrame();
    if (pParent == NULL)
        return;
    placeholderPane = new CUIXDummyDockingControlBar;
    if (!placeholderPane->CreateIn(pParent)) {
        delete placeholderPane;
        placeholderPane = NULL;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Following the cursor

void CUIXDragFrameImpl::UpdateDragFrame(BOOL bForceMove)
{
    finalTargetBar = NULL;
    if (draggedWnd == NULL || dockManager == NULL)
        return;
    CreatePlaceholderPane();

    const CPoint ptCursor = CUIXControlBar::GetCursorOfMessage();
    const CSize offset = ptCursor - lastPoint;
    // Both distances must be below the threshold to ignore the move: with a threshold of 4 an
    // offset of (3, 3) is ignored and (3, 4) starts the feedback. lastPoint stays unchanged on an
    // ignored move, so small moves add up.
    if (std::abs(offset.cx) < g_cxDragThreshold && std::abs(offset.cy) < g_cyDragThreshold &&
        dragRect.IsRectEmpty() && !bForceMove)
        return;

    dragStarted = TRUE;
    dockManager->LockUpdate(TRUE);
    // The outline on the screen is the docked one if there was one, else the floating one. It has
    // to be picked here, before both rectangles get their new values.
    const CRect rectOld = !expectedDockedRect.IsRectEmpty() ? expectedDockedRect : dragRect;

    BOOL bFirstTime = FALSE;
    CUIXBaseControlBar* pDraggedBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, draggedWnd);
    if (dragRect.IsRectEmpty()) {
        draggedWnd->GetWindowRect(dragRect);
        if (pDraggedBar != NULL) {
            CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pDraggedBar);
            // A docked bar shows the size it floats at.
            if (pControlBar != NULL && pControlBar->GetParentMiniFrame() == NULL) {
                const CRect rectFloat = pControlBar->GetRecentFloatingRect();
                dragRect = CRect(dragRect.TopLeft(), rectFloat.Size());
            }
            // A docked bar may be wider than its floating size, leaving the start point outside.
            // Grabbed at x = 500 with a floating outline from 100 to 300, the outline moves to
            // start at 495; its height on the screen stays.
            if (!dragRect.PtInRect(lastPoint))
                dragRect.OffsetRect(lastPoint.x - kStartLeftOfPoint - dragRect.left, 0);
        }
        bFirstTime = TRUE;
    }
    const BOOL bSmart = IsSmartDockingActive();

    CRect rectExpected;
    BOOL bDrawTab = FALSE;
    CUIXBaseControlBar* pTarget = NULL;
    dockManager->CalcExpectedDockedRect(draggedWnd, ptCursor, rectExpected, bDrawTab, pTarget);
    CUIXBaseControlBar* pPreviousTarget = currentTargetBar;
    currentTargetBar = pTarget;

    // The cursor left the target or its tab area. The tab or tab outline goes from the previous
    // target, and since no frame outline is on the screen at this point, the next drawing must not
    // try to erase one.
    if (placeholderTabIndex != -1 && (pTarget != pPreviousTarget || !bDrawTab)) {
        HideTabPlaceholder(pPreviousTarget);
        bFirstTime = TRUE;
    }

    // A dragged mini frame is not a control bar and passes here; a bar is asked itself.
    const BOOL bMayAttach = pDraggedBar == NULL || pDraggedBar->CanBeAttached();
    if (pTarget != NULL && bMayAttach) {
        CUIXBaseTabbedBar* pTabbedTarget = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTarget);
        // Both tab cases return before lastPoint and dragRect change. When the cursor leaves the
        // tab area, the offset therefore spans the whole way since the last frame outline and the
        // floating rectangle catches up in one step.
        if (pTabbedTarget != NULL && bDrawTab && IsTabStripVisible(pTabbedTarget)) {
            ShowTabPlaceholder(pTabbedTarget, bFirstTime);
            return;
        }
        CUIXDockingControlBar* pTargetPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTarget);
        if (bDrawTab && pTargetPane != NULL) {
            if (placeholderTabIndex == -1) {
                // Takes the frame outline off the screen but keeps the rectangles, as the drag
                // goes on.
                if (!bFirstTime)
                    EndDragFrame(FALSE);
                DrawTabOutline(pTargetPane, FALSE);
                placeholderHost = pTargetPane;
                // No tab exists here; 1 only marks that an outline is drawn, so further moves over
                // the same pane do not invert it again.
                placeholderTabIndex = 1;
            }
            return;
        }
    }

    dragRect.OffsetRect(offset);
    lastPoint = ptCursor;
    expectedDockedRect = rectExpected;

    const int nNewWidth =
        expectedDockedRect.IsRectEmpty() ? g_uixGlobalData.dragFrameWidthOuter : g_uixGlobalData.dragFrameWidthInner;
    CRect rectNew = expectedDockedRect;
    if (rectNew.IsRectEmpty()) {
        // The rectangle follows by offsets and can lose the cursor. With a rectangle of (100, 100)
        // to (300, 200) and the cursor at (400, 400), the hanging point is (200, 105) and the
        // shift (200, 295). The rectangle becomes (300, 395) to (500, 495), with the cursor 5
        // below the middle of its top edge.
        if (!dragRect.PtInRect(ptCursor)) {
            const CPoint ptHang(dragRect.left + dragRect.Width() / 2, dragRect.top + kCursorBelowTop);
            dragRect.OffsetRect(ptCursor - ptHang);
        }
        rectNew = dragRect;
    }
    // In smart docking a window that would float gets no outline here. The width is stored with
    // each drawing because the next step must erase with the same thickness.
    if (!(bSmart && expectedDockedRect.IsRectEmpty())) {
        DrawOutline(rectOld, rectNew, bFirstTime, nNewWidth, currentOutlineWidth);
        currentOutlineWidth = nNewWidth;
    }
}

void CUIXDragFrameImpl::EndDragFrame(BOOL bClearInternalRects)
{
    if (dockManager == NULL)
        return;
    const BOOL bSmart = IsSmartDockingActive();
    if (bSmart)
        dockManager->m_pSDManager->HidePlacement();
    // A placeholder tab or tab outline means that no frame outline is on the screen, so there is
    // none to erase. Without clearing, the tab stays where it is.
    if (placeholderTabIndex != -1) {
        tabShownAtEnd = TRUE;
    } else if (!bSmart) {
        const CRect rectLast = !expectedDockedRect.IsRectEmpty() ? expectedDockedRect : dragRect;
        // Inverting the last outline once more erases it.
        if (!rectLast.IsRectEmpty())
            DrawOutline(CRect(0, 0, 0, 0), rectLast, TRUE, currentOutlineWidth, g_uixGlobalData.dragFrameWidthOuter);
    }
    if (bClearInternalRects) {
        // This relies on placeholderHost, which is still set here; the call resets it together
        // with the index.
        HideTabPlaceholder(NULL);
        dragRect.SetRectEmpty();
        expectedDockedRect.SetRectEmpty();
        finalTargetBar = currentTargetBar;
        currentTargetBar = NULL;
    }
    dragStarted = FALSE;
    if (!bSmart)
        dockManager->LockUpdate(FALSE);
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CUIXDragFrameImpl::DrawOutline(const CRect& rectOld, const CRect& rectNew, BOOL bFirstTime, int nNewWidth,
                                    int nOldWidth)
{
    // In smart-docking mode the placement window shows the place; nothing is inverted.
    if (IsSmartDockingActive()) {
        dockManager->m_pSDManager->ShowPlacement(rectNew);
        return;
    }
    OutlineDC dc(drawingDC);
    CDC* pDC = dc.Get();
    if (pDC == NULL)
        return;
    // Without a valid old rectangle the new frame is inverted alone. That also makes a first-time
    // call with the last rectangle an erase, as EndDragFrame uses it.
    const BOOL bEraseOld = !bFirstTime && !rectOld.IsRectEmpty();
    pDC->DrawDragRect(rectNew, CSize(nNewWidth, nNewWidth), bEraseOld ? (LPCRECT)rectOld : NULL,
                      CSize(nOldWidth, nOldWidth));
}

void CUIXDragFrameImpl::CalcTabOutline(const CRect& rectTarget, CRect& rectBody, CRect& rectTab, CRect& rectJoint)
{
    // With a text height of 20, a frame width of 3 and a target of (0, 0) to (200, 150), the body
    // is (0, 0) to (200, 130), the tab (10, 130) to (50, 150) and the joint (13, 127) to (47,
    // 133). A target 40 wide would put the tab's right edge at 50, so it is pulled back to 40 - 7
    // = 33.
    const int h = g_uixGlobalData.textHeight;
    const int w = g_uixGlobalData.dragFrameWidthInner;
    rectBody = rectTarget;
    rectBody.bottom -= h;
    rectTab = CRect(rectBody.left + kTabOffset, rectBody.bottom, rectBody.left + kTabOffset + kTabWidth,
                    rectTarget.bottom);
    // A narrow pane keeps its tab inside.
    if (rectTab.right >= rectBody.right)
        rectTab.right = rectBody.right - (w + 4);
    rectJoint = CRect(rectTab.left + w, rectBody.bottom - w, rectTab.right - w, rectBody.bottom + w);
}

void CUIXDragFrameImpl::InvertTabOutline(const CRect& rectTarget, BOOL bFirstTime)
{
    CRect rectBody, rectTab, rectJoint;
    CalcTabOutline(rectTarget, rectBody, rectTab, rectJoint);
    const int w = g_uixGlobalData.dragFrameWidthInner;
    // The old rectangle is empty, so each part is inverted once whatever bFirstTime says; the same
    // call draws the shape and, repeated, erases it.
    const CRect rectNone(0, 0, 0, 0);
    // The joint's frame covers it whole: inverting it opens the outline between tab and body.
    for (const CRect& rect : {rectTab, rectBody, rectJoint})
        DrawOutline(rectNone, rect, bFirstTime, w, w);
}

void CUIXDragFrameImpl::DrawTabOutline(CUIXDockingControlBar* pTargetBar, BOOL bErase)
{
    if (pTargetBar == NULL)
        return;
    CRect rectTarget;
    // The rectangle is read afresh for drawing and for erasing, so the pane must not move in
    // between or the second inversion would miss the first.
    pTargetBar->GetWindowRect(rectTarget);
    if (IsSmartDockingActive()) {
        // The placement window takes the pane-with-tab shape instead of an inverted outline.
        CRect rectBody, rectTab, rectJoint;
        CalcTabOutline(rectTarget, rectBody, rectTab, rectJoint);
        if (bErase)
            dockManager->m_pSDManager->HidePlacement();
        else
            dockManager->m_pSDManager->ShowTabbedPlacement(rectBody, kTabOffset, rectTab.Width(), rectTab.Height());
        // HideTabPlaceholder reads this flag to tell an outline from a real tab.
        tabOutlineDrawn = !bErase;
        return;
    }
    InvertTabOutline(rectTarget, !bErase);
    tabOutlineDrawn = !bErase;
}

//////////////////////////////////////////////////////////////////////////////
// The placeholder tab

void CUIXDragFrameImpl::ShowTabPlaceholder(CUIXBaseTabbedBar* pTabbedBar, BOOL bFirstTime)
{
    // A second call while a tab or outline shows does nothing, so one drag step cannot add two
    // placeholder tabs.
    if (placeholderTabIndex != -1 || pTabbedBar == NULL || draggedWnd == NULL)
        return;
    if (!bFirstTime)
        EndDragFrame(FALSE);
    CString strLabel;
    CWnd* pLabelled = draggedWnd;
    // A frame with several panes lends the tab the title of the pane it returns first, when there
    // is one.
    if (CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, draggedWnd)) {
        if (CWnd* pFirst = pMulti->GetControlBar())
            pLabelled = pFirst;
    }
    pLabelled->GetWindowText(strLabel);
    CreatePlaceholderPane();
    CUIXBaseTabWnd* pTabWnd = pTabbedBar->GetTabWnd();
    if (placeholderPane == NULL || pTabWnd == NULL)
        return;
    pTabWnd->AddTab(placeholderPane, strLabel, (UINT)-1, TRUE);
    // Hidden only in smart docking; HideTabPlaceholder shows the window again.
    if (IsSmartDockingActive())
        draggedWnd->ShowWindow(SW_HIDE);
    placeholderTabIndex = pTabWnd->GetTabFromHwnd(placeholderPane->GetSafeHwnd());
    placeholderHost = pTabbedBar;
}

void CUIXDragFrameImpl::ShowTabPlaceholder(CUIXBaseControlBar* pBar)
{
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
    if (pTabbed != NULL && IsTabStripVisible(pTabbed)) {
        // Set here because this entry bypasses UpdateDragFrame, and EndDragFrame takes the final
        // target from this field.
        currentTargetBar = pTabbed;
        ShowTabPlaceholder(pTabbed, TRUE);
        return;
    }
    CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar);
    if (placeholderTabIndex == -1 && pPane != NULL) {
        DrawTabOutline(pPane, FALSE);
        currentTargetBar = pPane;
        placeholderHost = pPane;
        placeholderTabIndex = 1;
    }
}

void CUIXDragFrameImpl::HideTabPlaceholder(CUIXBaseControlBar* pOldTarget)
{
    // The old target wins over the stored host. Without either, or with nothing shown, the call
    // does nothing, so repeated calls do no harm.
    CUIXBaseControlBar* pHost = pOldTarget != NULL ? pOldTarget : placeholderHost;
    if (pHost == NULL || placeholderTabIndex == -1)
        return;
    // A missing dock manager counts as smart docking here, which keeps the LockUpdate calls below
    // from using a NULL pointer.
    const BOOL bSmart = IsSmartDockingActive() || dockManager == NULL;
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pHost);
    if (pTabbed != NULL && !tabOutlineDrawn && placeholderPane != NULL && placeholderPane->GetSafeHwnd() != NULL) {
        placeholderPane->ShowWindow(SW_HIDE);
        // The tab window repaints itself without the tab.
        if (!bSmart)
            dockManager->LockUpdate(FALSE);
        // Every placeholder tab goes, not only this one's: one left behind would stay a hidden tab of the group
        // (shown, at the strip's place in the frame, when a tab beside it closes).
        CUIXBaseTabWnd* pTabWnd = pTabbed->GetTabWnd();
        if (pTabWnd != NULL && pTabWnd->GetSafeHwnd() != NULL) {
            // Auto-destroy is off just for the removals and then gets its former value back, so
            // the target group keeps its own setting.
            const BOOL bAutoDestroy = pTabWnd->IsAutoDestroy();
            pTabWnd->SetAutoDestroy(FALSE);
            // Counting down keeps the indexes still to be visited right when a tab is removed.
            for (int i = pTabWnd->GetTabsNum() - 1; i >= 0; i--) {
                CWnd* pTab = pTabWnd->GetTabWnd(i);
                if (pTab != NULL && pTab->IsKindOf(RUNTIME_CLASS(CUIXDummyDockingControlBar))) {
                    pTab->ShowWindow(SW_HIDE);
                    pTabWnd->RemoveTab(i, TRUE);
                }
            }
            pTabWnd->SetAutoDestroy(bAutoDestroy);
        }
        if (!bSmart)
            dockManager->LockUpdate(TRUE);
    } else {
        DrawTabOutline(DYNAMIC_DOWNCAST(CUIXDockingControlBar, pHost), TRUE);
    }
    if (IsSmartDockingActive() && draggedWnd != NULL)
        draggedWnd->ShowWindow(SW_SHOW);
    placeholderTabIndex = -1;
    placeholderHost = NULL;
}
