// The docking pane in auto-hide mode: entering and leaving it, the slide out over the client area and back in
// (window timers 1 and 2, one step a tick), and the 700 ms check (timer 3) that slides it in once the cursor and
// the focus are elsewhere.
#include "UIXDockingControlBar.h"

#include "UIXAutoHideButton.h"
#include "UIXAutoHideDockBar.h"
#include "UIXAutoHideToolBar.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXInplaceToolTipCtrl.h"
#include "UIXPopupMenu.h"
#include "UIXSlider.h"

#include <algorithm>

namespace {

// Picks the axis a pane slides along: at the top or bottom its height is what grows or travels, at
// the left or right its width.
BOOL IsHorzSide(DWORD dwAlignment)
{
    return (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Entering and leaving

CUIXAutoHideToolBar* CUIXDockingControlBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                            CUIXAutoHideToolBar* pCurrAutoHideBar, BOOL bUseTimer)
{
    // Both flags are reduced to 0 or 1 first, so a nonzero BOOL other than TRUE still counts as
    // the same mode.
    if ((bMode != FALSE) == (autoHideMode != FALSE))
        return pCurrAutoHideBar;
    if (!bMode) {
        if (CUIXAutoHideDockBar* pStrip = GetAutoHideStrip())
            pStrip->UnSetAutoHideMode(autoHideToolBar);
        return pCurrAutoHideBar;
    }

    CFrameWnd* pSite = GetDockSiteFrameWnd();
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pSite);
    if (pSite == NULL || pManager == NULL)
        return NULL;
    // A tab that cannot leave its group ends the call here, before any of the pane's state has
    // changed.
    if (IsTabbed() && !LeaveTabGroup(pSite))
        return NULL;
    // The flag goes up before the undocking, so each failure path below has to take it back before
    // it redocks the pane.
    autoHideMode = TRUE;
    // Taken while the pane still stands in its docked place, and in the site's client coordinates
    // because that is what RedrawWindow expects further down.
    CRect rectBefore;
    GetWindowRect(rectBefore);
    pSite->ScreenToClient(rectBefore);
    // The place has to be recorded before UndockBar gives it up: the failure paths here and
    // UnSetAutoHideMode dock the pane back to it.
    StoreRecentDockInfo();
    UndockBar(FALSE);

    // Bits other than the side are dropped because the sliding code compares the alignment with
    // single CBRS_ALIGN_ values; with an extra bit set, no case would match and the pane would not
    // move.
    dwAlignment &= CBRS_ALIGN_ANY;
    CUIXSlider* pSlider = CreateDefaultSlider(dwAlignment, pSite);
    if (pSlider == NULL) {
        autoHideMode = FALSE;
        DockToBar(this, NULL, UIX_DOCKMETHOD_DBLCLICK);
        return NULL;
    }
    // Assigned directly and not through SetDefaultSlider, which would first take the pane out of
    // the tree of its current slider; UndockBar has already run.
    defaultSlider = pSlider->GetSafeHwnd();
    pSlider->SetAutoHideMode(TRUE);
    pSlider->AddControlBar(this);
    SetCurrentAlignment(dwAlignment);
    pSlider->SetCurrentAlignment(dwAlignment);

    CUIXAutoHideToolBar* pToolBar = pManager->AutoHideBar(this, pCurrAutoHideBar);
    if (pToolBar == NULL) {
        // No strip on that side: the pane goes back where it was instead of hiding with no button to bring it.
        autoHideMode = FALSE;
        autoHideToolBar = NULL;
        autoHideButton = NULL;
        RemoveFromDefaultSlider();
        DockToBar(this, NULL, UIX_DOCKMETHOD_DBLCLICK);
        return NULL;
    }

    if (IsWindowVisible() && CUIXDockManager::m_bRestoringLayout) {
        // A loaded layout hides the pane right away and lays the frame out once at its end: the place the pane
        // left is only marked for the paint that follows.
        pSite->RedrawWindow(rectBefore, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
    } else if (IsWindowVisible()) {
        // RDW_UPDATENOW paints the slider, the pane and the vacated place before this call goes
        // on, so they are drawn before the first timer tick moves anything.
        pSlider->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        pSite->RedrawWindow(rectBefore, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    } else {
        // A former tab can arrive here hidden, because LeaveTabGroup hides it before changing its
        // parent.
        ShowWindow(SW_SHOW);
    }
    if (bUseTimer) {
        autoHideTimer = SetTimer(AUTOHIDE_TIMER, (UINT)autoHideCheckInterval, NULL);
        Slide(FALSE, TRUE);
        // With the focus out of the pane, UpdateActiveState at the end of the slide can find it
        // inactive.
        pSite->SetFocus();
    } else {
        Slide(FALSE, FALSE);
    }
    // Nothing is moved or resized; SWP_FRAMECHANGED alone makes Windows send WM_NCCALCSIZE, so the
    // non-client area is worked out again for the new mode.
    SetWindowPos(NULL, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_FRAMECHANGED);
    if (!CUIXDockManager::m_bRestoringLayout)
        RelayoutDockSite(pSite);
    return pToolBar;
}

BOOL CUIXDockingControlBar::LeaveTabGroup(CFrameWnd* pSite)
{
    // A tab hidden on its own (its group keeps its other tabs) leaves the group first and hides as a pane of the
    // dock site: left in the tab window, its tab would stay and the group would keep painting it. The group
    // remembers where the tab was for the way back.
    CUIXBaseTabbedBar* pTabbed = GetParentTabbedBar();
    if (pTabbed == NULL)
        return FALSE;
    // This must come before RemoveControlBar, since the recorded place is read from the tabbed bar
    // the pane still belongs to.
    StoreRecentTabRelatedInfo();
    // Kept for OnAfterChangeParent: once SetParent has run, GetParent answers the site.
    CWnd* pOldParent = GetParent();
    ShowWindow(SW_HIDE);
    pTabbed->RemoveControlBar(this);
    OnBeforeChangeParent(pSite, FALSE);
    SetParent(pSite);
    // MFC keeps the owner apart from the parent, so changing the parent alone would leave an owner
    // set earlier in force.
    SetOwner(pSite);
    OnAfterChangeParent(pOldParent);
    RecalcCaptionHeight(TRUE);
    return TRUE;
}

void CUIXDockingControlBar::RelayoutDockSite(CFrameWnd* pSite)
{
    // The view takes what the pane left or gives back at once, and the bars and strips whose places changed
    // paint there now, not when the cursor passes over them.
    if (pSite == NULL || pSite->GetSafeHwnd() == NULL)
        return;
    // The layout comes first so that the repaint shows the windows in their new places.
    pSite->RecalcLayout();
    pSite->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Stops the check and any slide under way. The ids are zeroed even when the window is gone,
// because 0 is what Slide and OnSlideTimer read as "no timer running".
void CUIXDockingControlBar::KillAutoHideTimers()
{
    if (autoHideTimer != 0 && GetSafeHwnd() != NULL)
        KillTimer(autoHideTimer);
    autoHideTimer = 0;
    if (slideTimer != 0 && GetSafeHwnd() != NULL)
        KillTimer(slideTimer);
    slideTimer = 0;
    sliding = FALSE;
}

void CUIXDockingControlBar::UnSetAutoHideMode(CUIXDockingControlBar* pFirstBarInGroup)
{
    // The mode and the timers end first, so a late tick cannot move the pane while it is being
    // docked again.
    autoHideMode = FALSE;
    KillAutoHideTimers();
    CUIXAutoHideToolBar* pToolBar = autoHideToolBar;
    // Asked while the pane still belongs to the toolbar's group. A pane without a toolbar counts
    // as active, so it is shown activated.
    const BOOL bActiveInGroup = pToolBar != NULL ? pToolBar->IsActiveInGroup() : TRUE;
    // Both links are cleared before the toolbar is told to drop the pane; the local copy carries
    // the pointer for that one call.
    autoHideToolBar = NULL;
    autoHideButton = NULL;
    if (pToolBar != NULL)
        pToolBar->RemoveAutoHideWindow(this);
    RemoveFromDefaultSlider();
    // The group's first pane comes with NULL and docks at its recent place. The others name it as
    // their target and join it as tabs, so it has to be handled before them.
    if (pFirstBarInGroup != NULL) {
        AttachToTabWnd(pFirstBarInGroup, UIX_DOCKMETHOD_LAYOUT, bActiveInGroup);
    } else if (!DockToBar(this, NULL, UIX_DOCKMETHOD_DBLCLICK)) {
        // With no place to dock, the pane ends out of auto-hide mode but is neither shown nor laid
        // out.
        return;
    }
    ShowBar(TRUE, FALSE, bActiveInGroup);
    // Back in the tabbed bar its group left hidden when it went: the tabbed bar shows again with its tabs.
    CUIXBaseTabbedBar* pTabbed = IsTabbed() ? GetParentTabbedBar() : NULL;
    if (pTabbed != NULL && !pTabbed->IsWindowVisible())
        pTabbed->ShowBar(TRUE, FALSE, FALSE);
    // The site-wide layout with immediate painting is left for a pane docked in the site outside
    // layout loading; the other cases adjust only the docking layout.
    if (CUIXDockManager::m_bRestoringLayout || GetParentMiniFrame() != NULL)
        AdjustDockingLayout();
    else
        RelayoutDockSite(GetDockSiteFrameWnd());
}

void CUIXDockingControlBar::SetAutoHideParents(CUIXAutoHideToolBar* pToolBar, CUIXAutoHideButton* pButton)
{
    // The two links belong together: the strip is found through the toolbar, and the button's
    // rectangle needs the toolbar to be converted to the screen.
    autoHideToolBar = pToolBar;
    autoHideButton = pButton;
}

CUIXAutoHideDockBar* CUIXDockingControlBar::GetAutoHideStrip() const
{
    // The result is NULL without a toolbar, and also when the toolbar's dock bar is missing or of
    // another class, so callers have to test it.
    return autoHideToolBar != NULL ? DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, autoHideToolBar->GetParentDockBar())
                                   : NULL;
}

BOOL CUIXDockingControlBar::CanAutoHide() const
{
    if (!CUIXControlBar::CanAutoHide())
        return FALSE;
    CWnd* pParent = GetParent();
    // For a pane in a mini frame, the dock manager is looked up from the mini frame's parent
    // instead of from the pane's own parent.
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE))
        pParent = pMiniFrame->GetParent();
    CUIXSlider* pSlider = GetDefaultSlider();
    if (pParent == NULL || pSlider == NULL)
        return FALSE;
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pParent);
    // The enabled sides form a bit mask. With left and right enabled (0x1000 | 0x4000), a slider
    // at the bottom (0x8000) gives 0 and the pane may not auto-hide.
    return pManager != NULL && (pManager->m_dwEnabledAutoHideBars & pSlider->GetCurrentAlignment()) != 0;
}

void CUIXDockingControlBar::ToggleAutoHide()
{
    // This works in both directions because a hidden pane also has a default slider, the one
    // SetAutoHideMode made and gave the same side.
    CUIXSlider* pSlider = GetDefaultSlider();
    if (CanAutoHide() && pSlider != NULL)
        SetAutoHideMode(!autoHideMode, pSlider->GetCurrentAlignment(), NULL, TRUE);
}

BOOL CUIXDockingControlBar::IsVisible() const
{
    // In auto-hide mode the answer does not depend on the pane's window: it is FALSE, or the
    // toolbar's visibility when hideInAutoHideMode is set, even while the pane is slid out.
    if (!autoHideMode)
        return CUIXControlBar::IsVisible();
    if (!hideInAutoHideMode)
        return FALSE;
    return autoHideToolBar != NULL && autoHideToolBar->IsVisible();
}

void CUIXDockingControlBar::AutoHideAll()
{
    CFrameWnd* pSite = GetDockSiteFrameWnd();
    if (pSite == NULL)
        return;
    // Painting is held back while several panes change places. Turning it on again does not
    // repaint what was missed, hence the layout and full redraw at the end.
    pSite->SendMessage(WM_SETREDRAW, FALSE);
    if (!autoHideMode) {
        if (CUIXSlider* pSlider = GetDefaultSlider()) {
            // The side and the list of panes are taken before the loop because each
            // SetAutoHideMode call undocks a pane and so changes the tree being walked.
            const DWORD dwAlignment = pSlider->GetCurrentAlignment();
            CObList lstBars;
            pSlider->GetControlBars(lstBars);
            for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
                CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, lstBars.GetNext(pos));
                // Without the timer each pane hides at once instead of sliding. Panes that answer
                // no to CanAutoHideAll stay docked.
                if (pPane != NULL && pPane->CanAutoHideAll())
                    pPane->SetAutoHideMode(TRUE, dwAlignment, NULL, FALSE);
            }
        }
    } else if (CUIXAutoHideDockBar* pStrip = GetAutoHideStrip()) {
        // NULL in place of a toolbar asks for every group on the strip, not just this pane's.
        pStrip->UnSetAutoHideMode(NULL);
    }
    pSite->SendMessage(WM_SETREDRAW, TRUE);
    pSite->RecalcLayout();
    pSite->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

//////////////////////////////////////////////////////////////////////////////
// Sliding

void CUIXDockingControlBar::Slide(BOOL bSlideOut, BOOL bUseTimer)
{
    // Slide only prepares the movement and starts a timer; OnSlideTimer does the steps. Both
    // timers are stopped first, so a slide can be reversed halfway and no auto-hide check runs
    // during it.
    if (!autoHideMode)
        return;
    if (slideTimer != 0)
        KillTimer(slideTimer);
    slideTimer = 0;
    if (autoHideTimer != 0)
        KillTimer(autoHideTimer);
    autoHideTimer = 0;

    CRect rectWindow;
    GetWindowRect(rectWindow);
    const BOOL bHorzSide = IsHorzSide(GetCurrentAlignment());
    const BOOL bAnimate = bUseTimer && !slideAnimationOff && !g_uixGlobalData.isRemoteSession;
    // Without animation one step covers the whole size: a pane 200 wide at the left gets a step of
    // 200 and is gone after a single slide-in tick.
    if (!bAnimate)
        slideStep = bHorzSide ? rectWindow.Height() : rectWindow.Width();
    CUIXSlider* pSlider = GetDefaultSlider();
    if (!bUseTimer) {
        // The slide steps use only the width and height of fullRect, so screen coordinates serve
        // here although the timed path stores client ones.
        fullRect = rectWindow;
        // The step set above equals the whole size, so this one call carries the pane all the way
        // in. The path hides the pane whatever bSlideOut says and leaves no timer running.
        OnSlide(FALSE);
        ShowWindow(SW_HIDE);
        if (pSlider != NULL)
            pSlider->ShowWindow(SW_HIDE);
        sliding = FALSE;
        UpdateActiveState();
        return;
    }

    CFrameWnd* pSite = GetDockSiteFrameWnd();
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pSite);
    if (bSlideOut && pManager != NULL) {
        pManager->HideAutoHideBars(this, FALSE);
        if (pSlider != NULL)
            pManager->AlignAutoHideBar(pSlider, FALSE);
        // The windows are shown before the first tick because OnSlide only moves and sizes them.
        ShowWindow(SW_SHOW);
        if (pSlider != NULL)
            pSlider->ShowWindow(SW_SHOW);
    }
    // The pane slides over the client area, so it goes above its sibling windows; the slider is
    // raised after it and therefore lies on top of it.
    BringWindowToTop();
    if (pSlider != NULL)
        pSlider->BringWindowToTop();
    // In mode 1 the whole pane travels across the strip's place instead of growing beside it, so
    // the bars are raised after the pane.
    if (slideMode == 1 && pManager != NULL)
        pManager->BringBarsToTop(0, TRUE);

    // The direction is carried by the timer's id.
    slideTimer = SetTimer(bSlideOut ? SLIDE_OUT_TIMER : SLIDE_IN_TIMER, (UINT)slideInterval, NULL);
    if (bAnimate && pSite != NULL) {
        CRect rect;
        if (slideMode == 1) {
            rect = rectWindow;
            pSite->ScreenToClient(rect);
        } else {
            // The full size is taken only when a slide in starts from rest. If a pane 200 wide is
            // turned back at 80 during a slide, fullRect keeps 200 and does not shrink to 80.
            if (!bSlideOut && !sliding) {
                fullRect = rectWindow;
                pSite->ScreenToClient(fullRect);
            }
            rect = fullRect;
        }
        const int nSize = bHorzSide ? rect.Height() : rect.Width();
        // At least 1, since a pane smaller than slideSteps would otherwise get a step of 0 and
        // never finish. With 10 steps, a size of 205 gives 20, and an eleventh tick covers the
        // last 5.
        slideStep = std::max(1, nSize / slideSteps);
    }
    sliding = TRUE;
}

CRect CUIXDockingControlBar::GetStripRectInSite() const
{
    CUIXAutoHideDockBar* pStrip = GetAutoHideStrip();
    CFrameWnd* pSite = GetDockSiteFrameWnd();
    CRect rect(0, 0, 0, 0);
    // GetSafeHwnd answers NULL for a NULL pointer too, so this covers both a missing strip and one
    // without a window; the result is then empty.
    if (pStrip->GetSafeHwnd() == NULL || pSite == NULL)
        return rect;
    pStrip->GetWindowRect(rect);
    pSite->ScreenToClient(rect);
    return rect;
}

BOOL CUIXDockingControlBar::OnSlide(BOOL bSlideOut)
{
    // Either one missing ends it: a tick may come after the pane left auto-hide mode or lost its slider.
    CUIXSlider* pSlider = GetDefaultSlider();
    CFrameWnd* pSite = GetDockSiteFrameWnd();
    if (!autoHideMode || pSlider->GetSafeHwnd() == NULL || pSite == NULL)
        return FALSE;
    // In a mirrored frame the client x axis runs from right to left, so the offsets for the left
    // and right sides change sign.
    const BOOL bRTL = (pSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CRect rectPane, rectSlider;
    GetWindowRect(rectPane);
    pSlider->GetWindowRect(rectSlider);
    pSite->ScreenToClient(rectPane);
    pSite->ScreenToClient(rectSlider);
    if (slideMode == 1) {
        OffsetRectForSlide(rectPane, bSlideOut, bRTL);
        OffsetRectForSlide(rectSlider, bSlideOut, bRTL);
        // Only a slide out can overshoot its resting place. The pane and the slider get the same
        // correction, which keeps them side by side.
        if (bSlideOut) {
            const CSize correction = GetSlideEdgeCorrection(rectPane, bRTL);
            rectPane.OffsetRect(correction);
            rectSlider.OffsetRect(correction);
        }
    } else {
        GrowRectForSlide(rectPane, rectSlider, bSlideOut);
    }
    SetBarWindowPos(NULL, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                    SWP_NOZORDER | SWP_NOACTIVATE);
    return pSlider->SetWindowPos(NULL, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                                 SWP_NOACTIVATE | SWP_NOZORDER);
}

void CUIXDockingControlBar::OffsetRectForSlide(CRect& rect, BOOL bSlideOut, BOOL bRTL) const
{
    if (!autoHideMode)
        return;
    // Positive means away from the frame edge. With a step of 20, sliding out adds 20 to x for a
    // left pane and takes 20 off for a right one.
    const int d = bSlideOut ? slideStep : -slideStep;
    switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
        rect.OffsetRect(bRTL ? -d : d, 0);
        break;
    case CBRS_ALIGN_RIGHT:
        rect.OffsetRect(bRTL ? d : -d, 0);
        break;
    case CBRS_ALIGN_TOP:
        rect.OffsetRect(0, d);
        break;
    case CBRS_ALIGN_BOTTOM:
        rect.OffsetRect(0, -d);
        break;
    }
}

CSize CUIXDockingControlBar::GetSlideEdgeCorrection(const CRect& rectPane, BOOL bRTL) const
{
    const CRect d = GetStripRectInSite();
    const DWORD dwAlignment = GetCurrentAlignment();
    const BOOL bFromLeft = (dwAlignment == CBRS_ALIGN_LEFT && !bRTL) || (dwAlignment == CBRS_ALIGN_RIGHT && bRTL);
    const BOOL bFromRight = (dwAlignment == CBRS_ALIGN_RIGHT && !bRTL) || (dwAlignment == CBRS_ALIGN_LEFT && bRTL);
    // The size is rarely a multiple of the step, so the last one can go too far. With the strip
    // ending at 25 and the pane's left edge at 35, the result is -10 and the pane rests at 25,
    // where CheckStopSlideCondition ends the slide.
    if (bFromLeft && d.right < rectPane.left)
        return CSize(d.right - rectPane.left, 0);
    if (bFromRight && rectPane.right < d.left)
        return CSize(d.left - rectPane.right, 0);
    if (dwAlignment == CBRS_ALIGN_TOP && d.bottom < rectPane.top)
        return CSize(0, d.bottom - rectPane.top);
    if (dwAlignment == CBRS_ALIGN_BOTTOM && rectPane.bottom < d.top)
        return CSize(0, d.top - rectPane.bottom);
    return CSize(0, 0);
}

void CUIXDockingControlBar::GrowRectForSlide(CRect& p, CRect& s, BOOL bSlideOut) const
{
    if (!autoHideMode)
        return;
    const int d = slideStep;
    // The slider's size is read first because the cases below move one of its edges before placing
    // the other.
    const int w = s.Width(), h = s.Height();
    switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
        // The edge at the strip stays put and the inner edge moves, held between zero and the full
        // width. With left 25, right 225, a full width of 205 and a step of 20, right becomes 230,
        // not 245; the slider then starts at 230 with its thickness unchanged.
        p.right = bSlideOut ? std::min(p.right + d, p.left + fullRect.Width()) : std::max(p.right - d, p.left);
        s.left = p.right;
        s.right = s.left + w;
        break;
    case CBRS_ALIGN_TOP:
        p.bottom = bSlideOut ? std::min(p.bottom + d, p.top + fullRect.Height()) : std::max(p.bottom - d, p.top);
        s.top = p.bottom;
        s.bottom = s.top + h;
        break;
    case CBRS_ALIGN_RIGHT:
        p.left = bSlideOut ? std::max(p.left - d, p.right - fullRect.Width()) : std::min(p.left + d, p.right);
        s.right = p.left;
        s.left = s.right - w;
        break;
    case CBRS_ALIGN_BOTTOM:
        p.top = bSlideOut ? std::max(p.top - d, p.bottom - fullRect.Height()) : std::min(p.top + d, p.bottom);
        s.bottom = p.top;
        s.top = s.bottom - h;
        break;
    }
}

BOOL CUIXDockingControlBar::CheckStopSlideCondition(BOOL bSlideOut)
{
    // TRUE means the slide is over. Leaving the mode or losing the site also answers TRUE, so that
    // OnSlideTimer stops the timer.
    if (!autoHideMode)
        return TRUE;
    CFrameWnd* pSite = GetDockSiteFrameWnd();
    if (pSite == NULL)
        return TRUE;
    CRect p;
    GetWindowRect(p);
    pSite->ScreenToClient(p);
    const DWORD dwAlignment = GetCurrentAlignment();
    // A growing pane keeps one edge fixed, so its size alone tells how far it has come.
    if (slideMode != 1) {
        const int nSize = IsHorzSide(dwAlignment) ? p.Height() : p.Width();
        const int nFull = IsHorzSide(dwAlignment) ? fullRect.Height() : fullRect.Width();
        return bSlideOut ? nSize >= nFull : nSize <= 0;
    }
    const BOOL bRTL = (pSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const CRect d = GetStripRectInSite();
    // A moving pane keeps its size, so its edges are compared with the strip. With the strip
    // ending at 25, a left pane is out once its left edge reaches 25 and in once its right edge is
    // at 25 or less.
    if ((dwAlignment == CBRS_ALIGN_LEFT && !bRTL) || (dwAlignment == CBRS_ALIGN_RIGHT && bRTL))
        return bSlideOut ? p.left >= d.right : p.right <= d.right;
    if ((dwAlignment == CBRS_ALIGN_RIGHT && !bRTL) || (dwAlignment == CBRS_ALIGN_LEFT && bRTL))
        return bSlideOut ? p.right <= d.left : p.left >= d.left;
    if (dwAlignment == CBRS_ALIGN_TOP)
        return bSlideOut ? p.top >= d.bottom : p.bottom <= d.bottom;
    if (dwAlignment == CBRS_ALIGN_BOTTOM)
        return bSlideOut ? p.bottom <= d.top : p.top >= d.top;
    return TRUE;
}

void CUIXDockingControlBar::OnSlideTimer(BOOL bSlideOut)
{
    // Together with the sliding flag this is what IsNotSlidingIn reads, so it is set before the
    // windows move.
    lastSlideIn = !bSlideOut;
    OnSlide(bSlideOut);
    // Tested after the step, so the tick that reaches the end also finishes the slide.
    if (!CheckStopSlideCondition(bSlideOut))
        return;
    if (slideTimer != 0)
        KillTimer(slideTimer);
    slideTimer = 0;
    sliding = FALSE;
    CUIXSlider* pSlider = GetDefaultSlider();
    if (bSlideOut) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        if (pSlider != NULL)
            pSlider->Invalidate();
        if (autoHideTimer != 0)
            KillTimer(autoHideTimer);
        // The check for sliding back in starts once the pane is fully out; a slide in ends with no
        // timer running.
        autoHideTimer = SetTimer(AUTOHIDE_TIMER, (UINT)autoHideCheckInterval, NULL);
    } else {
        ShowWindow(SW_HIDE);
        if (pSlider != NULL)
            pSlider->ShowWindow(SW_HIDE);
        UpdateActiveState();
    }
}

BOOL CUIXDockingControlBar::CheckAutoHideCondition()
{
    const HWND hFocus = ::GetFocus();
    const BOOL bFocused = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    // The pane stays out while it is active or holds the focus, while its slider is resizing it,
    // and while a popup menu or its own tooltip is open.
    if (active || bFocused || resizedBySlider || !autoHideMode || CUIXPopupMenu::GetActivePopupMenu() != NULL ||
        (toolTip->GetSafeHwnd() != NULL && toolTip->IsWindowVisible()))
        return FALSE;

    CPoint pt;
    ::GetCursorPos(&pt);
    CUIXSlider* pSlider = GetDefaultSlider();
    // Walking up from the window under the cursor makes the pane's child windows count as the
    // pane. For a popup window GetParent answers the owner, so popups owned by the pane count as
    // well.
    for (HWND hWnd = ::WindowFromPoint(pt); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        // FromHandlePermanent answers NULL for windows that have no lasting MFC object and creates
        // no temporary one.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (hWnd == m_hWnd || (pSlider != NULL && hWnd == pSlider->GetSafeHwnd()) ||
            (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CUIXInplaceToolTipCtrl))))
            return FALSE;
    }
    CRect rectPane, rectSlider(0, 0, 0, 0);
    GetWindowRect(rectPane);
    if (pSlider != NULL)
        pSlider->GetWindowRect(rectSlider);
    CRect rectUnion;
    // This also catches a cursor over the pane's area when another window covers it there. Without
    // a slider its rectangle is empty, and UnionRect leaves the pane's rectangle alone.
    rectUnion.UnionRect(rectPane, rectSlider);
    if (rectUnion.PtInRect(pt))
        return FALSE;
    // Resting on the pane's own button keeps it out too; the button's rectangle is in the
    // toolbar's client coordinates and has to be converted first.
    if (autoHideButton != NULL && autoHideToolBar->GetSafeHwnd() != NULL) {
        CRect rectButton = autoHideButton->GetRect();
        autoHideToolBar->ClientToScreen(rectButton);
        if (rectButton.PtInRect(pt))
            return FALSE;
    }
    Slide(FALSE, TRUE);
    if (autoHideTimer != 0)
        KillTimer(autoHideTimer);
    autoHideTimer = 0;
    return TRUE;
}
