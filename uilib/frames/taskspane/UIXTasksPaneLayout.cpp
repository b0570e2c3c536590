// The tasks pane's layout: the scroll bar or scroll buttons, the tasks area, the active page's groups and tasks,
// scrolling by rows and the animated collapse and expand of a group.
#include "UIXTasksPane.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

// The time of the last animation step, shared by all panes. ToggleGroup starts it and
// AnimationStep moves it on.
clock_t CUIXTasksPane::animationClock = 0;

namespace {

// The smallest height of a separator task.
const int kSeparatorMinHeight = 10;
// A wheel notch.
const int kWheelStep = 120;

} // namespace

namespace {

// The height of one line of text in the DC's font.
int TextHeight(CDC* pDC)
{
    // Zeroed, so that a failed query gives a height of 0 and not a random one.
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight;
}

} // namespace

int CUIXTasksPane::GetMetric(int nMetric) const
{
    if (nMetric < 0 || nMetric >= metricCount)
        return 0;
    // A metric of -1 is not set for this pane and comes from the visual manager.
    return metrics[nMetric] != -1 ? metrics[nMetric] : CUIXVisualManager::GetInstance()->tasksPaneMetrics[nMetric];
}

void CUIXTasksPane::MeasureFonts()
{
    // A one-line text is as high as its font whatever it says: the fonts are measured, not each text.
    CClientDC dc(this);
    // Only the first SelectObject returns the DC's own font; that one is put back at the end, so
    // that none of the measured fonts is still selected when the DC goes away.
    CFont* pOldFont = dc.SelectObject(&fontBold);
    boldTextHeight = TextHeight(&dc);
    dc.SelectObject(&g_uixGlobalData.fontBold);
    captionTextHeight = TextHeight(&dc);
    dc.SelectObject(&g_uixGlobalData.fontUnderline);
    taskTextHeight = TextHeight(&dc);
    dc.SelectObject(pOldFont);
    fontsMeasured = TRUE;
}

// One layout pass works with one set of values: RecalcLayout fills layoutMetrics first, and its
// helpers read from there.
void CUIXTasksPane::TakeLayoutMetrics()
{
    for (int i = 0; i < metricCount; i++)
        layoutMetrics[i] = GetMetric(i);
}

void CUIXTasksPane::SetTaskImages(HIMAGELIST hImages)
{
    taskImages.DeleteImageList();
    taskImageSize = CSize(0, 0);
    if (hImages != NULL) {
        // The pane keeps a duplicate, so the caller's list stays the caller's. Without a list the
        // image size is 0 and takes no part in the row and task heights.
        taskImages.Attach(::ImageList_Duplicate(hImages));
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(hImages, &cx, &cy);
        taskImageSize = CSize(cx, cy);
    }
    UpdateScrollAndLayout();
}

// Appends to the list without emptying it, in the order of groups, so callers pass a fresh list.
void CUIXTasksPane::GetActiveGroups(CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*>& groupsOut) const
{
    const CUIXTasksPanePage* pPage = GetPage(GetActivePage());
    for (POSITION pos = groups.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pGroup = (CUIXTasksPaneGroup*)groups.GetNext(pos);
        if (pGroup->page == pPage)
            groupsOut.AddTail(pGroup);
    }
}

void CUIXTasksPane::UpdateScrollAndLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    // Makes the next RecalcLayout measure the fonts again, since they may have changed along with
    // whatever led to this call.
    fontsMeasured = FALSE;
    AdjustLayoutRects();
    RecalcLayout(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CUIXTasksPane::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    // The rectangles come first: RecalcLayout places the groups inside the tasksArea and at the
    // scrollPosition that AdjustLayoutRects has settled.
    AdjustLayoutRects();
    RecalcLayout(FALSE);
}

void CUIXTasksPane::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXDockingControlBar::OnSettingChange(uFlags, lpszSection);
    fontsMeasured = FALSE;
    AdjustLayoutRects();
    RecalcLayout(FALSE);
}

// ---- Layout rectangles and scroll state ----

void CUIXTasksPane::AdjustLayoutRects()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectWork;
    GetClientRect(rectWork);
    if (IsToolBox())
        rectWork.DeflateRect(1, 1);
    const CRect rectOldToolbar = toolbarRect;
    toolbarRect.SetRectEmpty();
    if (navigationToolbar.GetSafeHwnd() != NULL) {
        if (IsNavigationToolbarShown()) {
            const int nHeight = navigationToolbar.CalcFixedLayout(FALSE, TRUE).cy;
            toolbarRect = CRect(rectWork.left, rectWork.top, rectWork.right, rectWork.top + nHeight);
            navigationToolbar.SetBarWindowPos(NULL, toolbarRect.left, toolbarRect.top, toolbarRect.Width(),
                                              toolbarRect.Height(), SWP_NOACTIVATE | SWP_NOZORDER, NULL);
            navigationToolbar.ShowWindow(SW_SHOWNOACTIVATE);
            rectWork.top = toolbarRect.bottom;
        } else {
            navigationToolbar.ShowWindow(SW_HIDE);
        }
    }

    // AdjustScroll measures the groups inside tasksArea, so it gets the area before the scroll bar
    // is taken off; the range it finds decides whether the bar is needed.
    tasksArea = rectWork;
    AdjustScroll();

    if (scrollBar.GetSafeHwnd() != NULL) {
        const BOOL bEnable = !useScrollButtons;
        // IsWindowEnabled promises only a nonzero value, so it is brought to TRUE or FALSE before
        // the comparison.
        if ((scrollBar.IsWindowEnabled() ? TRUE : FALSE) != bEnable)
            scrollBar.EnableWindow(bEnable);
        if (!useScrollButtons && scrollRange > 0) {
            const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
            tasksArea.right -= cxScroll;
            scrollBar.SetWindowPos(NULL, tasksArea.right, rectWork.top, cxScroll, rectWork.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        } else if (scrollBar.IsWindowVisible()) {
            scrollBar.SetWindowPos(NULL, 0, 0, 0, 0,
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
        }
    }
    rectWork = tasksArea;

    const CRect rectOldUp = scrollUpRect, rectOldDown = scrollDownRect;
    scrollUpRect.SetRectEmpty();
    scrollDownRect.SetRectEmpty();
    // A button takes space only while there is something to scroll in its direction. With an area
    // from 0 to 200 and a button height of 12, the upper button covers 1 to 13 and the lower one
    // 188 to 200, which leaves 13 to 187 for the tasks.
    if (useScrollButtons) {
        if (scrollPosition > 0) {
            scrollUpRect = CRect(rectWork.left, rectWork.top + 1, rectWork.right, rectWork.top + 1 + scrollButtonHeight);
            rectWork.top = scrollUpRect.bottom;
        }
        if (CanScrollDown()) {
            scrollDownRect = CRect(rectWork.left, rectWork.bottom - scrollButtonHeight, rectWork.right, rectWork.bottom);
            rectWork.bottom -= scrollButtonHeight + 1;
        }
    } else if (animatedGroup != NULL) {
        KillTimer(timerScroll);
        scrollDirection = 0;
    }
    tasksArea = rectWork;

    if (rectOldToolbar != toolbarRect) {
        InvalidateRect(rectOldToolbar, TRUE);
        InvalidateRect(toolbarRect, TRUE);
        UpdateWindow();
    }
    // Both the old and the new places are invalidated, and only after a change, so that an
    // ordinary layout does not repaint the buttons.
    if (rectOldUp != scrollUpRect || rectOldDown != scrollDownRect) {
        InvalidateRect(rectOldUp, TRUE);
        InvalidateRect(scrollUpRect, TRUE);
        InvalidateRect(rectOldDown, TRUE);
        InvalidateRect(scrollDownRect, TRUE);
        UpdateWindow();
    }
}

void CUIXTasksPane::AdjustScroll()
{
    if (scrollBar.GetSafeHwnd() == NULL)
        return;
    if (rowHeight == 0) {
        // The first layout finds the row height.
        RecalcLayout(TRUE);
    }
    // Still 0 when RecalcLayout could not run, for example without groups. Leaving here also keeps
    // the divisions below from dividing by zero.
    if (rowHeight == 0) {
        scrollPage = scrollRange = scrollPosition = 0;
    } else {
        int nAvailable = tasksArea.Height();
        // Room for one scroll button is set aside in advance, as the buttons are placed only after
        // this.
        if (useScrollButtons)
            nAvailable -= scrollButtonHeight + 1;
        // RecalcLayout's result counts from the top of the client area and so includes the
        // toolbar; the available height has to include it too.
        if (IsNavigationToolbarShown())
            nAvailable += toolbarRect.Height();
        scrollPage = nAvailable / rowHeight - 1;
        // Scrolling changes no height: the last measure holds until anything else lays the pane out.
        if (!keepMeasure || measuredHeight < 0)
            measuredHeight = RecalcLayout(TRUE);
        // With 200 available, rows of 20 and 300 needed, scrollPage is 9 and scrollRange 14, so
        // the last position is 14 - 9 + 1 = 6.
        const int nNeeded = measuredHeight;
        if (nNeeded == 0 || nNeeded <= nAvailable)
            scrollPage = scrollRange = scrollPosition = 0;
        else
            scrollRange = nNeeded / rowHeight - 1;
    }
    // Pulls the position back when the content has shrunk or the pane has grown since the last
    // scroll.
    scrollPosition = std::max(0, std::min(scrollPosition, scrollRange - scrollPage + 1));
    if (!useScrollButtons) {
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, scrollRange, (UINT)scrollPage,
                           scrollPosition, 0};
        scrollBar.SetScrollInfo(&info, TRUE);
    }
    // Only the scroll bar in use has arrows to enable.
    if (!useScrollButtons || scrollBar.IsWindowVisible())
        scrollBar.EnableScrollBar(!useScrollButtons && scrollRange > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

// ---- Groups and tasks ----

BOOL CUIXTasksPane::IsGroupShownOpen(const CUIXTasksPaneGroup* pGroup) const
{
    // A group without a name has no caption to open it again, so it counts as open. A collapsing
    // group counts as open until its animated height is used up.
    return !pGroup->isCollapsed || pGroup->name.IsEmpty() || (pGroup == animatedGroup && animatedHeight > 0);
}

// Stacks the active groups from top to bottom and returns the height they need, or 0 when nothing
// can be laid out. A measuring pass leaves rectangles and windows alone, but it does refresh
// layoutMetrics, rowHeight and animationCut.
int CUIXTasksPane::RecalcLayout(BOOL bMeasureOnly)
{
    if (g_uixGlobalData.isRemoteSession)
        animationEnabled = FALSE;
    if (GetSafeHwnd() == NULL || groups.IsEmpty() || tasksArea.top < 0 || tasksArea.bottom <= tasksArea.top ||
        tasksArea.left < 0 || tasksArea.right <= tasksArea.left)
        return 0;
    TakeLayoutMetrics();
    CRect rectWork = tasksArea;
    rectWork.DeflateRect(layoutMetrics[metricHorzMargin], layoutMetrics[metricVertMargin]);

    if (!fontsMeasured)
        MeasureFonts();
    // The unit of scrolling. It covers the image height too, so one row is at least as high as an
    // image.
    rowHeight = std::max(boldTextHeight, (int)taskImageSize.cy);
    animationCut = 0;
    // The scrolled rows lie above the area: at position 3 with rows of 20 the first group starts
    // 60 higher.
    int y = rectWork.top - scrollPosition * rowHeight;
    // Only wrapped texts are measured one by one.
    std::unique_ptr<CClientDC> pDC(wrapTasks || wrapLabels ? new CClientDC(this) : NULL);

    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    const BOOL bToolBox = IsToolBox();
    for (POSITION pos = activeGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pGroup = activeGroups.GetNext(pos);
        int nCaptionHeight = 0;
        if (!pGroup->name.IsEmpty()) {
            int nVertOffset = layoutMetrics[metricGroupCaptionVertOffset];
            int nMinHeight = layoutMetrics[metricGroupCaptionHeight];
            if (bToolBox) {
                nVertOffset = std::max(nVertOffset, 5);
                // The tool box height of 18 applies only when the pane has no caption height of
                // its own.
                if (metrics[metricGroupCaptionHeight] == -1)
                    nMinHeight = 18;
            }
            nCaptionHeight = std::max(captionTextHeight + nVertOffset, nMinHeight);
        }
        // An icon taller than the caption stands out above it, so the caption moves down by the
        // difference: 8 for an icon of 32 and a caption of 24. In a pane too narrow for the icon
        // no room is made.
        if (pGroup->icon != NULL && pGroup->iconSize.cx < rectWork.Width() - nCaptionHeight &&
            nCaptionHeight < pGroup->iconSize.cy)
            y += pGroup->iconSize.cy - nCaptionHeight;
        if (!bMeasureOnly)
            pGroup->captionRect = CRect(rectWork.left, y, rectWork.right, y + nCaptionHeight);
        y += nCaptionHeight;
        // Measuring leaves out the animation, so the scroll range is already that of the finished
        // state while the group is still moving.
        const BOOL bOpen = !canCollapse || !pGroup->isCollapsed || pGroup->name.IsEmpty() ||
                           (!bMeasureOnly && pGroup == animatedGroup && animatedHeight > 0);
        if (bOpen)
            LayoutOpenGroup(pDC.get(), pGroup, rectWork, y, bMeasureOnly);
        else if (!bMeasureOnly)
            LayoutCollapsedGroup(pGroup, rectWork, y);
        y += layoutMetrics[metricGroupVertOffset];
    }
    if (!bMeasureOnly) {
        // PlaceBottomGroup shifts task rectangles, and PlaceTaskWindows copies them to the
        // controls, so the order matters.
        PlaceBottomGroup(rectWork);
        PlaceTaskWindows();
    }
    // Adding back the scrolled rows makes the result independent of scrollPosition. The gap after
    // the last group is taken off and the bottom margin added.
    return scrollPosition * rowHeight + y - layoutMetrics[metricGroupVertOffset] + layoutMetrics[metricVertMargin];
}

CRect CUIXTasksPane::WindowTaskRect(const CUIXTasksPaneTask* pTask, const CRect& rectWork, int y) const
{
    CSize sizeBorder;
    GetGroupAreaBorderSize(sizeBorder);
    // The control is cut at the edges of tasksArea, so that it does not cover what lies around it.
    // In an area from 0 to 200, y at -30 and a height of 100 give 1 to 70. Scrolled out
    // completely, or hidden, the rectangle comes out empty.
    CRect rect(rectWork.left, std::max(y, (int)tasksArea.top + 1), rectWork.right,
               std::min(y + (pTask->visible ? pTask->windowHeight : 0), (int)tasksArea.bottom));
    rect.DeflateRect(windowTasksUseMetrics ? layoutMetrics[metricTasksHorzOffset] : (int)sizeBorder.cx, 0);
    return rect;
}

void CUIXTasksPane::LayoutOpenGroup(CDC* pDC, CUIXTasksPaneGroup* pGroup, const CRect& rectWork, int& y,
                                    BOOL bMeasureOnly)
{
    const int nAreaTop = y;
    // bRunStart asks for a gap above the next task, at the top of the group and after a control;
    // bGapAfter asks for one below a control. A visible text task clears both, so tasks in a run
    // are apart only by their ordinary spacing.
    BOOL bRunStart = TRUE, bGapAfter = TRUE;
    CSize sizeBorder;
    GetGroupAreaBorderSize(sizeBorder);
    const int nTaskOffset = layoutMetrics[metricTasksHorzOffset];
    const int nExtra = layoutMetrics[metricTaskExtraVertOffset];
    const int nSpacing = layoutMetrics[metricTasksVertSpacing];
    const int nWindowGap = windowTasksUseMetrics ? nSpacing : (int)sizeBorder.cy;
    for (POSITION pos = pGroup->tasks.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(pos);
        if (pTask->window == NULL) {
            if (!pTask->visible) {
                if (!bMeasureOnly)
                    pTask->rect.SetRectEmpty();
            } else {
                if (bRunStart)
                    y += nExtra + nSpacing;
                // Labels, which have no command, follow a wrap setting of their own. RecalcLayout
                // supplies a DC whenever either setting is on, so pDC is not NULL in the wrapping
                // branch.
                const BOOL bWrap = pTask->commandId != 0 ? wrapTasks : wrapLabels;
                int nHeight = 0;
                CRect rect;
                if (!bWrap) {
                    nHeight = std::max({taskTextHeight, (int)taskImageSize.cy, layoutMetrics[metricTaskMinHeight]});
                    const int nLeft = rectWork.left + nTaskOffset;
                    rect = CRect(nLeft, y, std::max(nLeft, (int)rectWork.right - nTaskOffset), y + nHeight);
                } else {
                    // The text wraps in the width left beside the image, while the final rectangle
                    // below spans image and text, so that both can be clicked.
                    CRect rectText(rectWork.left + nTaskOffset + taskImageSize.cx + layoutMetrics[metricTaskImageGap], y,
                                   rectWork.right - nTaskOffset, y + taskImageSize.cy);
                    CFont* pPrevious = pDC->SelectObject(&g_uixGlobalData.fontUnderline);
                    const int nText = pDC->DrawText(pTask->name, rectText, DT_CALCRECT | DT_WORDBREAK);
                    pDC->SelectObject(pPrevious);
                    nHeight = std::max({nText, (int)taskImageSize.cy, layoutMetrics[metricTaskMinHeight]});
                    rect = CRect(rectWork.left + nTaskOffset, y, rectWork.right - nTaskOffset, y + nHeight);
                }
                if (pTask->isSeparator && nHeight < kSeparatorMinHeight) {
                    nHeight = kSeparatorMinHeight;
                    rect.bottom = rect.top + nHeight;
                }
                if (!bMeasureOnly)
                    pTask->rect = rect;
                y += nHeight + nSpacing;
                bRunStart = bGapAfter = FALSE;
            }
        } else {
            if (bRunStart && pTask->visible)
                y += nWindowGap;
            if (!bMeasureOnly) {
                CRect rect = WindowTaskRect(pTask, rectWork, y);
                // Alignment 0 keeps the full width, 2 is right and 3 centred; other values stay on
                // the left. A width of 80 centred in 200 moves the left edge by 60.
                if (pTask->windowAlign != 0 && pTask->windowWidth > 0) {
                    const int nWidth = std::min(rect.Width(), pTask->windowWidth);
                    if (pTask->windowAlign == 2)
                        rect.left = rect.right - nWidth;
                    else if (pTask->windowAlign == 3)
                        rect.left += (rect.Width() - nWidth) / 2;
                    rect.right = rect.left + nWidth;
                }
                pTask->rect = rect;
                // Reports how much of the control is cut off at the top, or 0 when none of it
                // shows.
                OnPlaceWindowTask(pTask->window, rect.IsRectEmpty() ? 0 : std::max(0, (int)rect.top - y));
            }
            if (pTask->visible) {
                y += pTask->windowHeight;
                bRunStart = bGapAfter = TRUE;
            }
        }
        if (bGapAfter && pTask->visible)
            y += nWindowGap;
        y += nExtra;
        // While the group is animated its tasks end at animatedHeight. With the area at 100, a
        // height of 50 and y at 180, y goes back to 150 and 30 is added to animationCut, from
        // which AnimationStep works out the group's full height.
        if (!bMeasureOnly && pGroup == animatedGroup && nAreaTop + animatedHeight < y) {
            const int yClipped = nAreaTop + std::max(0, animatedHeight);
            animationCut += y - yClipped;
            y = yClipped;
            pTask->rect.bottom = std::max(pTask->rect.top, std::min(pTask->rect.bottom, (LONG)y - 1));
        }
    }
    if (!bMeasureOnly)
        pGroup->rect = CRect(rectWork.left, nAreaTop, rectWork.right, y);
}

void CUIXTasksPane::LayoutCollapsedGroup(CUIXTasksPaneGroup* pGroup, const CRect& rectWork, int y)
{
    // The height of 0 is also where ToggleGroup starts from when the group is opened again.
    pGroup->rect = CRect(rectWork.left, y - 1, rectWork.right, y - 1);
    for (POSITION pos = pGroup->tasks.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(pos);
        // Empty rectangles keep the tasks of a closed group from being hit.
        if (pTask->window == NULL)
            pTask->rect.SetRectEmpty();
        else if (IsToolBox())
            pTask->rect = WindowTaskRect(pTask, rectWork, y);
    }
}

// Moves the last group that is marked as bottom and has tasks down to the lower edge. This is done
// only when nothing scrolls and there is room: a group ending at 300 in an area ending at 390
// moves by 90, caption and visible tasks alike.
void CUIXTasksPane::PlaceBottomGroup(const CRect& rectWork)
{
    if (scrollRange != 0)
        return;
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    CUIXTasksPaneGroup* pBottom = NULL;
    for (POSITION pos = activeGroups.GetTailPosition(); pos != NULL && pBottom == NULL;) {
        CUIXTasksPaneGroup* pGroup = activeGroups.GetPrev(pos);
        if (pGroup->isBottom && !pGroup->tasks.IsEmpty())
            pBottom = pGroup;
    }
    if (pBottom == NULL)
        return;
    BOOL bAnyVisible = FALSE;
    for (POSITION pos = pBottom->tasks.GetHeadPosition(); pos != NULL;)
        bAnyVisible |= ((CUIXTasksPaneTask*)pBottom->tasks.GetNext(pos))->visible;
    const int d = rectWork.bottom - pBottom->rect.bottom;
    if (!bAnyVisible || d <= 0)
        return;
    for (POSITION pos = pBottom->tasks.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pBottom->tasks.GetNext(pos);
        if (pTask->visible)
            pTask->rect.OffsetRect(0, d);
    }
    pBottom->captionRect.OffsetRect(0, d);
    pBottom->rect.OffsetRect(0, d);
}

void CUIXTasksPane::PlaceTaskWindows()
{
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    for (POSITION pos = activeGroups.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pGroup = activeGroups.GetNext(pos);
        const BOOL bCollapsed = canCollapse && pGroup->isCollapsed && !pGroup->name.IsEmpty();
        // The controls stay visible during a collapse until the animated height falls below 1.
        const BOOL bShowsWindows = !bCollapsed || (pGroup == animatedGroup && animatedHeight >= 1);
        for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL;) {
            CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask);
            // The handle may outlive its window, so it is checked before use.
            if (pTask->window == NULL || !::IsWindow(pTask->window))
                continue;
            const CRect& rect = pTask->rect;
            if (pTask->visible && !rect.IsRectEmpty() && bShowsWindows) {
                ::SetWindowPos(pTask->window, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
                ::ShowWindow(pTask->window, SW_SHOWNOACTIVATE);
            } else {
                // In a tool box hidden controls are kept in place as well; LayoutCollapsedGroup
                // works out their rectangles for this.
                if (IsToolBox())
                    ::SetWindowPos(pTask->window, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
                ::ShowWindow(pTask->window, SW_HIDE);
            }
        }
    }
}

// ---- Scrolling ----

void CUIXTasksPane::ScrollToRow(int nRow)
{
    // The same limits as in AdjustScroll, so callers may pass rows beyond either end; at the end
    // already reached nothing is redrawn.
    nRow = std::max(0, std::min(nRow, scrollRange - scrollPage + 1));
    if (nRow == scrollPosition)
        return;
    const int nDelta = nRow - scrollPosition;
    const CRect rectOldArea = tasksArea, rectOldUp = scrollUpRect, rectOldDown = scrollDownRect;
    scrollPosition = nRow;
    if (!useScrollButtons && scrollBar.GetSafeHwnd() != NULL)
        scrollBar.SetScrollPos(scrollPosition, TRUE);
    // Set only around this call, where just the position has changed, so that AdjustScroll can
    // reuse measuredHeight.
    keepMeasure = TRUE;
    AdjustLayoutRects();
    keepMeasure = FALSE;
    RecalcLayout(FALSE);
    // While the tasks area keeps its place, the rows that stay in view are moved on the screen and only those
    // that come into view are painted.
    const int dy = -nDelta * rowHeight;
    // A scroll button that comes or goes changes the area, a jump of a full area leaves nothing to
    // move, and controls have already been moved by RecalcLayout. In these cases the whole pane is
    // painted.
    if (tasksArea == rectOldArea && scrollUpRect == rectOldUp && scrollDownRect == rectOldDown &&
        abs(dy) < tasksArea.Height() && !HasWindowTasks()) {
        ScrollWindowEx(0, dy, tasksArea, tasksArea, NULL, NULL, SW_INVALIDATE);
        UpdateWindow();
        return;
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXTasksPane::HasWindowTasks() const
{
    CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*> activeGroups;
    GetActiveGroups(activeGroups);
    for (POSITION pos = activeGroups.GetHeadPosition(); pos != NULL;) {
        const CUIXTasksPaneGroup* pGroup = activeGroups.GetNext(pos);
        for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL;) {
            if (((const CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask))->window != NULL)
                return TRUE;
        }
    }
    return FALSE;
}

void CUIXTasksPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/)
{
    int nRow = scrollPosition;
    switch (nSBCode) {
    case SB_LINEUP:
        nRow--;
        break;
    case SB_LINEDOWN:
        nRow++;
        break;
    case SB_PAGEUP:
        nRow -= scrollPage;
        break;
    case SB_PAGEDOWN:
        nRow += scrollPage;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nRow = (int)nPos;
        break;
    case SB_TOP:
        nRow = 0;
        break;
    case SB_BOTTOM:
        // Beyond the last valid position, but ScrollToRow limits it.
        nRow = scrollRange;
        break;
    default:
        return;
    }
    ScrollToRow(nRow);
}

BOOL CUIXTasksPane::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return TRUE;
    if (scrollRange > 0) {
        // A started notch counts as a whole one: a delta of 240 scrolls two rows, 120 and 40
        // scroll one each.
        for (int nLeft = abs((int)zDelta); nLeft > 0 || zDelta == 0; nLeft -= kWheelStep) {
            OnVScroll(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
            RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
            if (zDelta == 0)
                break;
        }
    }
    return CUIXDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
}

BOOL CUIXTasksPane::OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    const int dy = ptTo.y - ptFrom.y;
    if (dy == 0 || rowHeight == 0)
        return FALSE;
    // Only whole rows scroll: a pan of 50 with rows of 20 moves two, and one shorter than a row
    // returns FALSE.
    const int nRows = abs(dy) / rowHeight;
    if (nRows == 0)
        return FALSE;
    const int nOld = scrollPosition;
    // Moving the finger up scrolls towards the end. The row is kept at 0 or above before the cast,
    // since a negative one would become a huge unsigned number.
    OnVScroll(SB_THUMBPOSITION, (UINT)std::max(0, dy < 0 ? scrollPosition + nRows : scrollPosition - nRows), NULL);
    // Nothing moved, so the end was reached and the distance is reported as over-pan.
    if (scrollPosition == nOld)
        sizeOverPan.cy = dy;
    return TRUE;
}

void CUIXTasksPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == timerAnimation)
        AnimationStep();
    else if (nIDEvent == timerScroll)
        ScrollButtonStep();
    CUIXDockingControlBar::OnTimer(nIDEvent);
}

void CUIXTasksPane::ScrollButtonStep()
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nStep = 0;
    if (scrollUpRect.PtInRect(point) && scrollDirection == -1)
        nStep = -1;
    else if (scrollDownRect.PtInRect(point) && scrollDirection == 1)
        nStep = 1;
    // Repeats only while the pointer is on the button that started it. At the end of the range
    // AdjustLayoutRects empties that button's rectangle, so the next tick finds no hit and stops
    // the timer.
    if (nStep != 0) {
        scrollPosition += nStep;
        AdjustLayoutRects();
        RecalcLayout(FALSE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
        return;
    }
    KillTimer(timerScroll);
    scrollDirection = 0;
    InvalidateRect(scrollUpRect);
    InvalidateRect(scrollDownRect);
    UpdateWindow();
}

// ---- Collapse and expand ----

void CUIXTasksPane::ToggleGroup(CUIXTasksPaneGroup* pGroup, BOOL bNoAnimation)
{
    if (pGroup == NULL)
        return;
    pGroup->isCollapsed = !pGroup->isCollapsed;
    if (animationEnabled && !bNoAnimation && GetSafeHwnd() != NULL) {
        animatedGroup = pGroup;
        // Read before the new layout overwrites it: the full height when closing, 0 when opening.
        animatedHeight = pGroup->rect.Height();
        SetTimer(timerAnimation, animationPeriod, NULL);
        animationClock = clock();
    }
    if (GetSafeHwnd() == NULL)
        return;
    AdjustLayoutRects();
    RecalcLayout(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXTasksPane::AnimationStep()
{
    // A finished animation clears animatedGroup further down, so the timer is stopped on the tick
    // after that.
    if (animatedGroup == NULL || rowHeight == 0) {
        KillTimer(timerAnimation);
        CUIXTasksPaneGroup* pFinished = animatedGroup;
        animatedGroup = NULL;
        OnGroupAnimationFinished(pFinished);
        return;
    }
    const clock_t now = clock();
    // The step follows the time that has passed and not the number of ticks, so slow painting does
    // not make the animation longer. 60 give 2 steps, and 45 are rounded up to 2.
    int nSteps = (int)((now - animationClock) / 30.0 + 0.5);
    const int nSpeed = (int)((animatedHeight + animationCut) / (double)rowHeight + 0.5);
    // Groups of more than 9 rows move faster in proportion: with 18 rows, 2 steps become 2 * 18 /
    // 9 + 1 = 5.
    if (nSpeed > 9)
        nSteps = nSteps * nSpeed / 9 + 1;
    if (animatedGroup->isCollapsed)
        animatedHeight -= nSteps * rowHeight;
    else
        animatedHeight += nSteps * rowHeight;

    const int nOldTop = animatedGroup->captionRect.top;
    CRect rectInvalid = tasksArea;
    rectInvalid.top = nOldTop - 1;
    InvalidateRect(rectInvalid, TRUE);
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    RecalcLayout(FALSE);
    rectInvalid = tasksArea;
    // The caption of a bottom group moves as the group changes its height, so painting starts at
    // the higher of its old and new places.
    rectInvalid.top = std::min(nOldTop, (int)animatedGroup->captionRect.top) - 1;
    InvalidateRect(rectInvalid, TRUE);
    RedrawWindow(NULL, NULL, RDW_ERASE);

    // Closing ends below 0, opening once the height exceeds what the layout just gave the group,
    // which is then no longer cut.
    if ((animatedGroup->isCollapsed && animatedHeight < 0) ||
        (!animatedGroup->isCollapsed && animatedHeight > animatedGroup->rect.Height())) {
        animatedGroup = NULL;
        animatedHeight = 0;
    }
    // The time taken at the start of the step is used, so the time spent painting counts towards
    // the next one.
    animationClock = now;
}
