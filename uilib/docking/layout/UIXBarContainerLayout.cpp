// The container node's predicates over its sub-tree and its layout: measuring, splitting the space between its
// parts when the dock side changes size, the reaction to a dragged inner slider, and stretching.
#include "UIXBarContainer.h"

#include "UIXBarContainerManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalUtils.h"
#include "UIXSlider.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Along the node's length: heights for a horizontal node, widths for a vertical one.
int Len(const CRect& rect, BOOL bHorz)
{
    // The flag picks the axis for all of these helpers: TRUE reads and writes top and bottom,
    // FALSE left and right. Callers pass the node's IsHorizontal, except the stretching code,
    // which passes !bAlongX.
    return bHorz ? rect.Height() : rect.Width();
}
int StartOf(const CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.top : rect.left;
}
int EndOf(const CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.bottom : rect.right;
}
void SetStart(CRect& rect, BOOL bHorz, int n)
{
    (bHorz ? rect.top : rect.left) = n;
}
void SetEnd(CRect& rect, BOOL bHorz, int n)
{
    (bHorz ? rect.bottom : rect.right) = n;
}
int MinLen(const CSize& size, BOOL bHorz)
{
    return bHorz ? size.cy : size.cx;
}
// Cuts towards zero, so a negative change also loses its fraction: -7.5 becomes -7, and a share of
// 33.9 becomes 33.
int Trunc(double d)
{
    return (int)d;
}
// A stored share of 0 or 100 says nothing about a split: half and half.
int UsableShare(int nShare)
{
    return (nShare == 0 || nShare == 100) ? 50 : nShare;
}

// A missing pane measures 0 x 0, so callers need no check of their own.
CSize MinSizeOf(const CUIXDockingControlBar* pBar)
{
    CSize size(0, 0);
    if (pBar != NULL)
        pBar->GetMinSize(size);
    return size;
}

} // namespace

// Tested before FixedInternalSliders in ResizeContainer, so with both on this one decides.
BOOL CUIXBarContainer::ProportionalResizing = FALSE;
BOOL CUIXBarContainer::FixedInternalSliders = FALSE;

//////////////////////////////////////////////////////////////////////////////
// Predicates

BOOL CUIXBarContainer::IsAutoHideLayout() const
{
    // The mode is read from the manager's default slider, not from the node's own, so nodes with
    // the same manager get the same answer. A node without a manager, or whose manager has no
    // default slider, counts as not auto-hidden.
    if (manager == NULL)
        return FALSE;
    CUIXSlider* pDefault = manager->GetDefaultSlider();
    return pDefault != NULL && pDefault->IsAutoHideMode();
}

// Looks for panes, not for visible ones: a sub-tree whose panes are all hidden is not empty, while
// nested nodes holding no pane at all are.
BOOL CUIXBarContainer::IsEmpty() const
{
    return leftBar == NULL && rightBar == NULL && (leftContainer == NULL || leftContainer->IsEmpty()) &&
           (rightContainer == NULL || rightContainer->IsEmpty());
}

// Tests each pane's own WS_VISIBLE style rather than IsWindowVisible, so the panes still count
// while the window that holds them is hidden.
BOOL CUIXBarContainer::IsVisible() const
{
    if (leftBar != NULL && (leftBar->GetStyle() & WS_VISIBLE) != 0)
        return TRUE;
    if (rightBar != NULL && (rightBar->GetStyle() & WS_VISIBLE) != 0)
        return TRUE;
    return (leftContainer != NULL && leftContainer->IsVisible()) ||
           (rightContainer != NULL && rightContainer->IsVisible());
}

// With bCheckVisibility a hidden part counts as empty too. ResizeContainer and StoreProportions
// pass TRUE except under auto-hide, where hidden panes must still get their room.
BOOL CUIXBarContainer::IsLeftPartEmpty(BOOL bCheckVisibility) const
{
    const BOOL bNoBar = leftBar == NULL || (bCheckVisibility && (leftBar->GetStyle() & WS_VISIBLE) == 0);
    const BOOL bNoContainer = leftContainer == NULL || leftContainer->IsEmpty() ||
                              (bCheckVisibility && !leftContainer->IsVisible());
    return bNoBar && bNoContainer;
}

BOOL CUIXBarContainer::IsRightPartEmpty(BOOL bCheckVisibility) const
{
    const BOOL bNoBar = rightBar == NULL || (bCheckVisibility && (rightBar->GetStyle() & WS_VISIBLE) == 0);
    const BOOL bNoContainer = rightContainer == NULL || rightContainer->IsEmpty() ||
                              (bCheckVisibility && !rightContainer->IsVisible());
    return bNoBar && bNoContainer;
}

BOOL CUIXBarContainer::IsHorizontal() const
{
    // Without a slider the node falls back on the direction it remembered, so measuring along its
    // length still works.
    return slider != NULL ? slider->IsHorizontal() : rememberedHorz;
}

BOOL CUIXBarContainer::IsPartShown(BOOL bLeft) const
{
    const BOOL bAutoHide = IsAutoHideLayout();
    CUIXDockingControlBar* pBar = bLeft ? leftBar : rightBar;
    CUIXBarContainer* pContainer = bLeft ? leftContainer : rightContainer;
    // A pane on this side decides alone; the sub-tree is asked only when the side has no pane.
    if (pBar != NULL)
        return bAutoHide || (pBar->GetStyle() & WS_VISIBLE) != 0;
    return pContainer != NULL && (bAutoHide || pContainer->IsVisible());
}

void CUIXBarContainer::MeasurePart(BOOL bLeft, CRect& rect, CSize& sizeMin) const
{
    // The results are zeroed first, so an empty rectangle tells the caller that the part does not
    // count. A filled one is in screen coordinates and needs ScreenToDockSite before it can serve
    // as a position to move to.
    rect.SetRectEmpty();
    sizeMin = CSize(0, 0);
    if (!IsPartShown(bLeft))
        return;
    CUIXDockingControlBar* pBar = bLeft ? leftBar : rightBar;
    CUIXBarContainer* pContainer = bLeft ? leftContainer : rightContainer;
    if (pBar != NULL) {
        pBar->GetWindowRect(rect);
        pBar->GetMinSize(sizeMin);
    } else {
        pContainer->GetWindowRect(rect, FALSE);
        pContainer->GetMinSize(sizeMin);
    }
}

CWnd* CUIXBarContainer::GetDockSite() const
{
    return manager != NULL ? manager->GetDockSite() : NULL;
}

void CUIXBarContainer::ScreenToDockSite(CRect& rect) const
{
    // Without a dock site the rectangle is left in screen coordinates.
    if (CWnd* pDockSite = GetDockSite())
        pDockSite->ScreenToClient(rect);
}

//////////////////////////////////////////////////////////////////////////////
// Measuring

void CUIXBarContainer::GetWindowRect(CRect& rect, BOOL bIncludeHidden) const
{
    // Starts from an empty rectangle, which UnionRect ignores, so a node with nothing to measure
    // returns an empty one.
    rect.SetRectEmpty();
    const BOOL bAll = bIncludeHidden || IsAutoHideLayout();
    for (CUIXDockingControlBar* pBar : {leftBar, rightBar}) {
        if (pBar == NULL || (!bAll && (pBar->GetStyle() & WS_VISIBLE) == 0))
            continue;
        CRect rectBar;
        pBar->GetWindowRect(rectBar);
        // UnionRect would ignore a pane that has no width or no height, and its place would be
        // lost. The missing extent is filled from the pane's minimum: a pane of 0 x 100 with a
        // minimum width of 20 counts as 20 x 100.
        if (rectBar.IsRectEmpty()) {
            const CSize sizeMin = MinSizeOf(pBar);
            if (rectBar.Width() == 0)
                rectBar.right = rectBar.left + sizeMin.cx;
            if (rectBar.Height() == 0)
                rectBar.bottom = rectBar.top + sizeMin.cy;
        }
        rect.UnionRect(rect, rectBar);
    }
    for (CUIXBarContainer* pContainer : {leftContainer, rightContainer}) {
        if (pContainer == NULL || (!bAll && !pContainer->IsVisible()))
            continue;
        CRect rectContainer;
        pContainer->GetWindowRect(rectContainer, FALSE);
        rect.UnionRect(rect, rectContainer);
    }
}

void CUIXBarContainer::GetMinSize(CSize& size) const
{
    MinSize(size, FALSE);
}

CSize CUIXBarContainer::GetSlidersSize() const
{
    // For a horizontal node with a 4 px slider whose one sub-tree is another such node, this gives
    // a height of 8; were the sub-tree a vertical node, it would be 4 wide and 4 high.
    CSize size;
    MinSize(size, TRUE);
    return size;
}

void CUIXBarContainer::MinSize(CSize& size, BOOL bSlidersOnly) const
{
    const BOOL bAutoHide = IsAutoHideLayout();
    // The slots are left pane, right pane, left sub-tree, right sub-tree. One that is missing,
    // hidden or skipped stays 0 x 0 and so changes neither the sums nor the maximums below.
    CSize sizes[4] = {CSize(0, 0), CSize(0, 0), CSize(0, 0), CSize(0, 0)};
    if (leftBar != NULL && !bSlidersOnly && (bAutoHide || (leftBar->GetStyle() & WS_VISIBLE) != 0))
        leftBar->GetMinSize(sizes[0]);
    if (rightBar != NULL && !bSlidersOnly && (bAutoHide || (rightBar->GetStyle() & WS_VISIBLE) != 0))
        rightBar->GetMinSize(sizes[1]);
    // The full minimum goes through the virtual GetMinSize, so an override in a derived node takes
    // part; the count of sliders alone recurses directly.
    const auto minOf = [bSlidersOnly](const CUIXBarContainer* pContainer, CSize& sizePart) {
        if (bSlidersOnly)
            pContainer->MinSize(sizePart, TRUE);
        else
            pContainer->GetMinSize(sizePart);
    };
    if (leftContainer != NULL && (bAutoHide || leftContainer->IsVisible()))
        minOf(leftContainer, sizes[2]);
    if (rightContainer != NULL && (bAutoHide || rightContainer->IsVisible()))
        minOf(rightContainer, sizes[3]);

    // Minimums add up along the split and the larger one counts across it. A horizontal node with
    // parts of 100 x 40 and 80 x 30 and a 4 px slider needs 100 x 74.
    if (slider != NULL && (bAutoHide || (slider->GetStyle() & WS_VISIBLE) != 0)) {
        size = CSize(0, 0);
        const BOOL bHorz = slider->IsHorizontal();
        for (const CSize& s : sizes) {
            if (bHorz) {
                size.cx = std::max(size.cx, s.cx);
                size.cy += s.cy;
            } else {
                size.cy = std::max(size.cy, s.cy);
                size.cx += s.cx;
            }
        }
        (bHorz ? size.cy : size.cx) += slider->GetThickness();
        return;
    }
    // With no slider shown, a single part is expected to fill the node, so its minimum is the
    // node's and no thickness is added. A visible sub-tree replaces what the panes gave.
    size = CSize(std::max(sizes[0].cx, sizes[1].cx), std::max(sizes[0].cy, sizes[1].cy));
    if (leftContainer != NULL && leftContainer->IsVisible())
        size = sizes[2];
    if (rightContainer != NULL && rightContainer->IsVisible())
        size = sizes[3];
}

void CUIXBarContainer::GetMinSizeLeft(CSize& size) const
{
    size = MinSizeOfPart(TRUE);
}

void CUIXBarContainer::GetMinSizeRight(CSize& size) const
{
    size = MinSizeOfPart(FALSE);
}

CSize CUIXBarContainer::MinSizeOfPart(BOOL bLeft) const
{
    // The pane or sub-tree is left at 0 x 0 unless IsPartShown counts the side, so a hidden part
    // puts no lower limit on the split.
    CUIXDockingControlBar* pBar = bLeft ? leftBar : rightBar;
    CUIXBarContainer* pContainer = bLeft ? leftContainer : rightContainer;
    CSize sizeBar(0, 0), sizeContainer(0, 0);
    if (pBar != NULL && IsPartShown(bLeft))
        pBar->GetMinSize(sizeBar);
    if (pContainer != NULL && IsPartShown(bLeft))
        pContainer->GetMinSize(sizeContainer);
    return CSize(std::max(sizeBar.cx, sizeContainer.cx), std::max(sizeBar.cy, sizeContainer.cy));
}

int CUIXBarContainer::GetResizeStep() const
{
    // The largest step in the sub-tree wins, hidden panes included. The result stays -1 when
    // nothing below reports a larger one.
    int nStep = -1;
    if (leftBar != NULL)
        nStep = std::max(nStep, leftBar->GetResizeStep());
    if (rightBar != NULL)
        nStep = std::max(nStep, rightBar->GetResizeStep());
    if (leftContainer != NULL)
        nStep = std::max(nStep, leftContainer->GetResizeStep());
    if (rightContainer != NULL)
        nStep = std::max(nStep, rightContainer->GetResizeStep());
    return nStep;
}

void CUIXBarContainer::CheckVisibility()
{
    // Nested nodes are updated first, and also when this node has no slider or its slider has no
    // window yet, because the return below would otherwise cut them off.
    if (leftContainer != NULL)
        leftContainer->CheckVisibility();
    if (rightContainer != NULL)
        rightContainer->CheckVisibility();
    if (slider == NULL || slider->GetSafeHwnd() == NULL)
        return;
    const BOOL bLeft = (leftBar != NULL && (leftBar->GetStyle() & WS_VISIBLE) != 0) ||
                       (leftContainer != NULL && leftContainer->IsVisible());
    const BOOL bRight = (rightBar != NULL && (rightBar->GetStyle() & WS_VISIBLE) != 0) ||
                        (rightContainer != NULL && rightContainer->IsVisible());
    // A slider is useful only between two visible parts. Hiding it also takes its thickness out of
    // MinSize and stops ResizeContainer from moving it. It is shown without activation so that the
    // focus stays where it is.
    slider->ShowWindow(bLeft && bRight ? SW_SHOWNOACTIVATE : SW_HIDE);
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXBarContainer::LayOutPart(BOOL bLeft, const CRect& rect, HDWP& hdwp, BOOL bRepaint, int nShare)
{
    CUIXDockingControlBar* pBar = bLeft ? leftBar : rightBar;
    CUIXBarContainer* pContainer = bLeft ? leftContainer : rightContainer;
    if (pBar != NULL) {
        // MoveBar hands back the deferred-positioning handle to go on with. It must be stored, as
        // with DeferWindowPos, whose returned handle can differ from the one passed in.
        hdwp = pBar->MoveBar(rect, bRepaint, hdwp);
        // A negative share means that the stored one is kept. The share lives in the part itself,
        // so it outlasts the part's being hidden and tells ResizeContainer how much room to give
        // it on return.
        if (nShare >= 0)
            pBar->containerShare = nShare;
    } else if (pContainer != NULL) {
        pContainer->ResizeContainer(rect, hdwp, bRepaint);
        if (nShare >= 0)
            pContainer->percent = nShare;
    }
}

void CUIXBarContainer::ResizeContainer(CRect rect, HDWP& hdwp, BOOL bRepaint)
{
    // The present lengths are measured first, then a new end for the left part is chosen, and last
    // the parts and the slider are moved. These rectangles are in screen coordinates and serve for
    // lengths only; each new position is derived from rect, which is in client coordinates.
    CRect rectC;
    GetWindowRect(rectC, FALSE);
    CRect rectL, rectR;
    CSize minL, minR;
    MeasurePart(TRUE, rectL, minL);
    MeasurePart(FALSE, rectR, minR);

    // Under auto-hide only a part without panes is empty; otherwise a hidden part is as well.
    const BOOL bCheck = !IsAutoHideLayout();
    const BOOL bLeftEmpty = IsLeftPartEmpty(bCheck);
    const BOOL bRightEmpty = IsRightPartEmpty(bCheck);
    if (bLeftEmpty && bRightEmpty)
        return;
    // The only part takes the whole rectangle. The base split describes two parts, so it is
    // dropped, while the shares stay untouched (-1) so that the hidden neighbour can come back at
    // its old size.
    if (bLeftEmpty || bRightEmpty) {
        ForgetBaseSplit();
        const BOOL bLeft = !bLeftEmpty;
        const CSize& sizeMin = bLeft ? minL : minR;
        CRect rectPart = rect;
        // Only a pane is enlarged here, possibly beyond the rectangle; a sub-tree applies the same
        // rule to its own panes when it is laid out.
        if (KeepBarsAtMinSize && (bLeft ? leftBar : rightBar) != NULL) {
            if (rectPart.Width() < sizeMin.cx)
                rectPart.right = rectPart.left + sizeMin.cx;
            if (rectPart.Height() < sizeMin.cy)
                rectPart.bottom = rectPart.top + sizeMin.cy;
        }
        LayOutPart(bLeft, rectPart, hdwp, bRepaint, -1);
        return;
    }

    const BOOL bHorz = IsHorizontal();
    // A node the frame resizes is laid out from the split it had before the resizes began, so that the frame made
    // smaller and back (very small included, when the parts got less than their minimums) gives the parts their
    // lengths again. The split counts while the parts stand as this layout left them.
    const BOOL bFromBase =
        baseLength > 0 && baseLeftBar == leftBar && baseRightBar == rightBar && baseLeftContainer == leftContainer &&
        baseRightContainer == rightContainer &&
        (laidSqueezed || (Len(rectC, bHorz) == laidLength && Len(rectL, bHorz) == laidLeftLength));
    // The parts were changed by something else since the last layout, or there is no base yet: the
    // lengths measured now become the starting point.
    if (!bFromBase)
        ForgetBaseSplit();
    // In the default mode shrinking and growing do not undo each other. A left part of 60 in a
    // node of 200 goes to 30 at 100; measured from there, growing back to 200 would make it 100.
    // Measured from the base, the change is 0 and it gets its 60 again.
    const int lenC = bFromBase ? baseLength : Len(rectC, bHorz);
    const int lenR = Len(rectR, bHorz);
    int lenL = bFromBase ? baseLeftLength : Len(rectL, bHorz);
    int nFallback = -1;
    // The measured parts overlap or one has no area, typically because a hidden part was just
    // shown while its neighbour still covers the node. Such lengths are no split, so the stored
    // shares are used. From here on nFallback is the left part's share, or -1 when the measured
    // lengths hold.
    if (!bFromBase && (lenL + lenR > lenC || rectL.IsRectEmpty() || rectR.IsRectEmpty())) {
        if (bHorz)
            nFallback = 50;
        if (lenL == lenC) {
            // The left part covers the node: the right part comes back with its share.
            nFallback = UsableShare(rightBar != NULL ? rightBar->containerShare
                                                     : rightContainer != NULL ? rightContainer->percent : 50);
            // In a node of 200 with a right share of 30 the left part is cut to 200 - 60 = 140,
            // and nFallback turns from the right share into the left one, 70.
            SetEnd(rectL, bHorz, StartOf(rectL, bHorz) + lenC - lenC * nFallback / 100);
            nFallback = 100 - nFallback;
        } else if (lenR == lenC) {
            // The mirrored case: the right part covers the node and the left one returns. A left
            // share of 25 in a node of 200 gives it 50, and nFallback is already the left share.
            nFallback = UsableShare(leftBar != NULL ? leftBar->containerShare
                                                    : leftContainer != NULL ? leftContainer->percent : 50);
            SetEnd(rectL, bHorz, StartOf(rectL, bHorz) + lenC * nFallback / 100);
        }
        lenL = Len(rectL, bHorz);
    }

    const int newLen = Len(rect, bHorz);
    const int delta = newLen - lenC;
    // The left part's share of the old length. The slider's thickness is part of that length, so
    // it falls to the right part's side. A result of 0 or 100 is no split and becomes one half.
    double dPercent = lenC != 0 ? (double)lenL / lenC * 100.0 : 50.0;
    if (dPercent == 100.0 || dPercent == 0.0)
        dPercent = 50.0;

    const int nStart = StartOf(rect, bHorz);
    // nEnd is where the left part ends and the slider begins. It starts from the old length, and
    // the modes below only shift it.
    int nEnd = nStart + lenL;
    // The left part takes its own share of the change in both directions: 60 of 200 grown by 100
    // becomes 90, still 30 percent. With no change in length nEnd already follows the stored
    // share, and only the percentage to be stored is taken over.
    if (ProportionalResizing) {
        if (delta != 0)
            nEnd += Trunc(delta * dPercent / 100.0);
        else if (nFallback != -1)
            dPercent = nFallback;
    } else if (FixedInternalSliders) {
        if (delta == 0 && nFallback != -1)
            dPercent = nFallback;
        // The slider's window fixes the split, so the right part takes the whole change. While the
        // slider holds the mouse capture its position is not used, and the left part's length
        // stands instead. The slider's parent must be the dock site, or this position would not
        // compare with rect.
        if (slider != NULL && slider->GetSafeHwnd() != NULL && ::GetCapture() != slider->GetSafeHwnd()) {
            CRect rectSlider;
            slider->GetWindowRect(rectSlider);
            if (CWnd* pParent = slider->GetParent())
                pParent->ScreenToClient(rectSlider);
            nEnd = StartOf(rectSlider, bHorz);
        }
        dPercent = lenC != 0 ? (double)(nEnd - nStart) / lenC * 100.0 : 50.0;
    } else if (delta > 0) {
        // In the default mode the smaller part gains more and the larger one loses more. A left
        // part of 60 in 200 gets 70 of 100 added pixels, but gives up only 30 of 100 removed ones.
        nEnd += Trunc(delta * (100.0 - dPercent) / 100.0);
    } else if (delta < 0) {
        nEnd += Trunc(delta * dPercent / 100.0);
    } else if (nFallback != -1) {
        dPercent = nFallback;
    }

    const int nThickness = slider != NULL ? slider->GetThickness() : 0;
    // A length that holds both parts at their minimums (a pixel at least) gives each part its minimum: the split
    // above shrinks the slider's thickness along with the parts, and a node shrunk near its minimum would leave one
    // part short of it, or with nothing.
    const int leastL = std::max(MinLen(minL, bHorz), 1);
    const int leastR = std::max(MinLen(minR, bHorz), 1);
    // From a start of 0, a length of 100 with a 4 px slider and minimums of 40 and 30 keeps nEnd
    // between 40 and 66. The condition guarantees that the lower limit does not exceed the upper
    // one.
    if (newLen >= leastL + nThickness + leastR)
        nEnd = std::min(std::max(nEnd, nStart + leastL), EndOf(rect, bHorz) - nThickness - leastR);
    else if (newLen >= nThickness)
        // Shorter: the slider stays inside the node (else it lies over what follows), the parts share the rest.
        nEnd = std::min(std::max(nEnd, nStart), EndOf(rect, bHorz) - nThickness);
    // All three begin as copies of rect, so they keep its full extent across the length. Along it
    // they share edges, which leaves no gap or overlap.
    CRect rectNewLeft = rect, rectNewSlider = rect, rectNewRight = rect;
    SetEnd(rectNewLeft, bHorz, nEnd);
    SetStart(rectNewSlider, bHorz, nEnd);
    SetEnd(rectNewSlider, bHorz, nEnd + nThickness);
    SetStart(rectNewRight, bHorz, nEnd + nThickness);

    // Squeezed: a part gets less than its minimum (at least a pixel); its share stays as it was.
    const BOOL bSqueezed = Len(rectNewLeft, bHorz) < std::max(MinLen(minL, bHorz), 1) ||
                           Len(rectNewRight, bHorz) < std::max(MinLen(minR, bHorz), 1);
    // The lengths from before this layout are kept, not the new ones. A split taken from stored
    // shares, or with a left part that is empty or fills the node, is no base to return to.
    if (!bFromBase && lenL > 0 && lenL < lenC && nFallback == -1) {
        baseLength = lenC;
        baseLeftLength = lenL;
        baseLeftBar = leftBar;
        baseRightBar = rightBar;
        baseLeftContainer = leftContainer;
        baseRightContainer = rightContainer;
    }

    if (KeepBarsAtMinSize) {
        const int minLenL = MinLen(minL, bHorz);
        const int minLenR = MinLen(minR, bHorz);
        // A positive value is the number of pixels the part lacks. Since the limits above already
        // give both minimums when they fit, this matters when the node is too short for them.
        const int needL = minLenL - Len(rectNewLeft, bHorz);
        const int needR = minLenR - Len(rectNewRight, bHorz);
        if (needL > 0 && needR <= 0) {
            // The left part grows at the right one's cost, and the right one may then run past the
            // node's end. In a node of 80 with minimums of 50 and 40, a 4 px slider and parts of
            // 30 and 46, the left part ends at 50 and the right one spans 54 to 94.
            SetEnd(rectNewLeft, bHorz, EndOf(rectNewLeft, bHorz) + needL);
            SetStart(rectNewRight, bHorz, EndOf(rectNewLeft, bHorz) + nThickness);
            if (Len(rectNewRight, bHorz) < minLenR)
                SetEnd(rectNewRight, bHorz, StartOf(rectNewRight, bHorz) + minLenR);
        } else if (needR > 0 && needL <= 0) {
            // The left part gives up what the right one lacks, but stops at its own minimum; the
            // rest of the shortfall pushes the right part beyond the node.
            SetEnd(rectNewLeft, bHorz, std::max(EndOf(rectNewLeft, bHorz) - needR, nStart + minLenL));
            SetStart(rectNewRight, bHorz, EndOf(rectNewLeft, bHorz) + nThickness);
            SetEnd(rectNewRight, bHorz, StartOf(rectNewRight, bHorz) + minLenR);
        } else if (needL > 0 && needR > 0) {
            SetEnd(rectNewLeft, bHorz, nStart + minLenL);
            SetStart(rectNewRight, bHorz, EndOf(rectNewLeft, bHorz) + nThickness);
            SetEnd(rectNewRight, bHorz, StartOf(rectNewRight, bHorz) + minLenR);
        }
        // The branches above moved only the parts, so the slider is put back between them.
        SetStart(rectNewSlider, bHorz, EndOf(rectNewLeft, bHorz));
        SetEnd(rectNewSlider, bHorz, EndOf(rectNewLeft, bHorz) + nThickness);
        dPercent = lenC != 0 ? (double)Len(rectNewLeft, bHorz) / lenC * 100.0 : 50.0;
        // Across the length the part keeps its minimum too.
        if (bHorz && rectNewLeft.Width() < minL.cx) {
            rectNewLeft.right = rectNewLeft.left + minL.cx;
            rectNewRight.right = rectNewRight.left + minL.cx;
        } else if (!bHorz && rectNewLeft.Height() < minL.cy) {
            rectNewLeft.bottom = rectNewLeft.top + minL.cy;
            rectNewRight.bottom = rectNewRight.top + minL.cy;
        }
    }

    // The right part gets the remainder, so the two shares add up to 100: 33.9 is stored as 33 and
    // 67.
    const int nPercent = Trunc(dPercent);
    LayOutPart(TRUE, rectNewLeft, hdwp, bRepaint, bSqueezed ? -1 : nPercent);
    LayOutPart(FALSE, rectNewRight, hdwp, bRepaint, bSqueezed ? -1 : 100 - nPercent);
    // These lengths let the next call see whether the parts still stand as laid out here. After a
    // squeeze the comparison is skipped, as parts below their minimums may measure differently.
    if (baseLength > 0) {
        laidLength = Len(rect, bHorz);
        laidLeftLength = Len(rectNewLeft, bHorz);
        laidSqueezed = bSqueezed;
    }
    // A hidden slider keeps its old place, so CheckVisibility has to show it before the layout
    // that should position it.
    if (slider != NULL && slider->GetSafeHwnd() != NULL && (slider->GetStyle() & WS_VISIBLE) != 0)
        hdwp = slider->MoveBar(rectNewSlider, bRepaint, hdwp);
}

void CUIXBarContainer::ForgetBaseSplit()
{
    // A base length of 0 is what marks the base as absent. The pointers serve only for comparison
    // in the layout, so they may be dropped freely.
    baseLength = baseLeftLength = 0;
    baseLeftBar = baseRightBar = NULL;
    baseLeftContainer = baseRightContainer = NULL;
    laidLength = laidLeftLength = -1;
    laidSqueezed = FALSE;
}

int CUIXBarContainer::OnMoveInternalSlider(int nOffset, HDWP& hdwp)
{
    // The parts follow a slider moved by nOffset; the slider itself is not touched here. Each part
    // is held at its minimum on its own, so the offset must respect both minimums beforehand if
    // the parts are to stay adjacent to the slider.
    ForgetBaseSplit();
    const BOOL bHorz = IsHorizontal();
    CRect rectL, rectR;
    CSize minL, minR;
    MeasurePart(TRUE, rectL, minL);
    MeasurePart(FALSE, rectR, minR);
    ScreenToDockSite(rectL);
    ScreenToDockSite(rectR);
    // An empty rectangle means that the part is not shown, and it is left where it is.
    if (!rectL.IsRectEmpty()) {
        SetEnd(rectL, bHorz, EndOf(rectL, bHorz) + nOffset);
        if (Len(rectL, bHorz) < MinLen(minL, bHorz))
            SetEnd(rectL, bHorz, StartOf(rectL, bHorz) + MinLen(minL, bHorz));
        if (leftBar != NULL)
            hdwp = leftBar->MoveBar(rectL, TRUE, hdwp);
        else if (leftContainer != NULL)
            leftContainer->ResizeContainer(rectL, hdwp, FALSE);
    }
    if (!rectR.IsRectEmpty()) {
        // The right part's far end stays fixed: moving the slider only shifts its start, and the
        // minimum is restored from that end.
        SetStart(rectR, bHorz, StartOf(rectR, bHorz) + nOffset);
        if (Len(rectR, bHorz) < MinLen(minR, bHorz))
            SetStart(rectR, bHorz, EndOf(rectR, bHorz) - MinLen(minR, bHorz));
        if (rightBar != NULL)
            hdwp = rightBar->MoveBar(rectR, TRUE, hdwp);
        else if (rightContainer != NULL)
            rightContainer->ResizeContainer(rectR, hdwp, FALSE);
    }
    return nOffset;
}

void CUIXBarContainer::ResizePartOfContainer(int nOffset, BOOL bLeftPart, HDWP& hdwp)
{
    ForgetBaseSplit();
    // A hidden part keeps its place for when it shows again: measured as empty, it would be moved to nothing.
    if (slider == NULL || !IsPartShown(bLeftPart))
        return;
    const BOOL bHorz = IsHorizontal();
    CRect rect;
    CSize sizeMin;
    MeasurePart(bLeftPart, rect, sizeMin);
    if (bLeftPart) {
        // Only the edge next to the slider moves, and never so far that the part drops below its
        // minimum.
        SetEnd(rect, bHorz, std::max(EndOf(rect, bHorz) + nOffset, StartOf(rect, bHorz) + MinLen(sizeMin, bHorz)));
    } else {
        // The same limit from the other side: a right part from 100 to 200 with a minimum of 40
        // and an offset of 80 starts at 160, not at 180.
        SetStart(rect, bHorz, std::min(StartOf(rect, bHorz) + nOffset, EndOf(rect, bHorz) - MinLen(sizeMin, bHorz)));
    }
    ScreenToDockSite(rect);
    CUIXBarContainer* pContainer = bLeftPart ? leftContainer : rightContainer;
    CUIXDockingControlBar* pBar = bLeftPart ? leftBar : rightBar;
    if (pContainer != NULL) {
        // The sub-tree is laid out outside the caller's batch of deferred moves; only a single
        // pane joins it.
        HDWP hdwpNone = NULL;
        pContainer->ResizeContainer(rect, hdwpNone, FALSE);
    } else if (pBar != NULL) {
        hdwp = pBar->MoveBar(rect, FALSE, hdwp);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Stretching

void CUIXBarContainer::CalcAvailableStretch(CSize& size, int dx, int dy, BOOL bBottomRightEdge)
{
    // Tells how much of a requested move of one edge the node can follow. The whole offset is
    // granted unless it would take the node below its minimum.
    CRect rect;
    GetWindowRect(rect, FALSE);
    CRect rectNew = rect;
    if (bBottomRightEdge) {
        rectNew.right += dx;
        rectNew.bottom += dy;
    } else {
        rectNew.left += dx;
        rectNew.top += dy;
    }
    CSize sizeMin;
    GetMinSize(sizeMin);
    size = CSize(dx, dy);
    if (rectNew.Width() < sizeMin.cx) {
        // Only the room above the minimum is left, with the sign of the request: a width of 100
        // with a minimum of 80, asked to change by -50 at its right edge, yields -20.
        size.cx = std::max(0, (int)(rect.Width() - sizeMin.cx));
        if (dx < 0)
            size.cx = -size.cx;
    }
    if (rectNew.Height() < sizeMin.cy) {
        size.cy = std::max(0, (int)(rect.Height() - sizeMin.cy));
        if (dy < 0)
            size.cy = -size.cy;
    }
}

int CUIXBarContainer::CalcPartStretch(int nOffset, CUIXDockingControlBar* pBar, CUIXBarContainer* pContainer,
                                      BOOL bBottomRightEdge)
{
    // Works along the node's length only. A pane answers for a trial rectangle and a sub-tree
    // through its available stretch; a side with neither sets no limit and returns the offset
    // unchanged.
    const BOOL bHorz = IsHorizontal();
    if (pBar != NULL) {
        CRect rect;
        pBar->GetWindowRect(rect);
        if (bBottomRightEdge)
            SetEnd(rect, bHorz, EndOf(rect, bHorz) + nOffset);
        else
            SetStart(rect, bHorz, StartOf(rect, bHorz) + nOffset);
        const CSize sizeChange = pBar->CalcRectChange(rect);
        return bHorz ? sizeChange.cy : sizeChange.cx;
    }
    if (pContainer != NULL) {
        CSize size;
        pContainer->CalcAvailableStretch(size, bHorz ? 0 : nOffset, bHorz ? nOffset : 0, bBottomRightEdge);
        return bHorz ? size.cy : size.cx;
    }
    return nOffset;
}

void CUIXBarContainer::ApplyStretch(int nOffset, CUIXDockingControlBar* pBar, CUIXBarContainer* pContainer,
                                    BOOL bAlongX, BOOL bBottomRightEdge, HDWP& hdwp)
{
    if (pBar != NULL) {
        CRect rect;
        pBar->GetWindowRect(rect);
        // The helpers' flag means heights, so a stretch along x passes FALSE and moves the left or
        // right edge.
        if (bBottomRightEdge)
            SetEnd(rect, !bAlongX, EndOf(rect, !bAlongX) + nOffset);
        else
            SetStart(rect, !bAlongX, StartOf(rect, !bAlongX) + nOffset);
        pBar->ResizeToRect(rect, FALSE, hdwp);
    } else if (pContainer != NULL) {
        // Nested nodes move their own sliders as well, whatever the outer call asked for its own.
        pContainer->StretchContainer(nOffset, bAlongX, bBottomRightEdge, TRUE, hdwp);
    }
}

int CUIXBarContainer::StretchContainer(int nOffset, BOOL bAlongX, BOOL bBottomRightEdge, BOOL bMoveSlider,
                                       HDWP& hdwp)
{
    // The offset is first limited to what the whole node can follow, then handed to both parts or
    // to the one at the moved edge. The return value is what was really applied, 0 when nothing
    // moved.
    ForgetBaseSplit();
    CWnd* pMainWnd = AfxGetMainWnd();
    // In a mirrored main window x runs the other way, so the offset is turned round before its
    // sign is taken below.
    if (bAlongX && pMainWnd != NULL && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        nOffset = -nOffset;
    const int nSign = nOffset < 0 ? -1 : 1;
    CSize sizeAvail;
    CalcAvailableStretch(sizeAvail, bAlongX ? nOffset : 0, bAlongX ? 0 : nOffset, bBottomRightEdge);
    const int nAvail = bAlongX ? sizeAvail.cx : sizeAvail.cy;
    // The smaller amount wins and keeps the direction of the request: -50 with 20 available gives
    // -20.
    const int nApplied = nSign * std::min(std::abs(nOffset), std::abs(nAvail));
    if (nApplied == 0)
        return 0;

    const BOOL bHorz = IsHorizontal();
    // bHorz equal to bAlongX means a stacked node changing its width or a side-by-side node
    // changing its height. Without a slider there is no split to adjust, so this branch serves
    // that case too.
    if (slider == NULL || bHorz == bAlongX) {
        // Across the split both parts take the whole change.
        ApplyStretch(nApplied, leftBar, leftContainer, bAlongX, bBottomRightEdge, hdwp);
        ApplyStretch(nApplied, rightBar, rightContainer, bAlongX, bBottomRightEdge, hdwp);
        // The slider spans the node across the split, so the same edge of it moves by the same
        // amount. Its rectangle is converted because child windows are placed in their parent's
        // client coordinates.
        if (bMoveSlider && slider != NULL && slider->GetSafeHwnd() != NULL) {
            CRect rectSlider;
            slider->GetWindowRect(rectSlider);
            if (CWnd* pParent = slider->GetParent())
                pParent->ScreenToClient(rectSlider);
            if (bBottomRightEdge)
                SetEnd(rectSlider, !bAlongX, EndOf(rectSlider, !bAlongX) + nApplied);
            else
                SetStart(rectSlider, !bAlongX, StartOf(rectSlider, !bAlongX) + nApplied);
            if ((slider->GetStyle() & WS_VISIBLE) != 0)
                hdwp = slider->MoveBar(rectSlider, FALSE, hdwp);
        }
        return nApplied;
    }

    const int sL = CalcPartStretch(nApplied, leftBar, leftContainer, bBottomRightEdge);
    const int sR = CalcPartStretch(nApplied, rightBar, rightContainer, bBottomRightEdge);
    // When both parts can follow equally far, the slider goes about half the way so that they
    // share the change: 20 applied gives 11. Otherwise it moves by the whole amount.
    const int nSliderOffset = std::abs(sL) == std::abs(sR) ? (std::abs(sL) / 2 + 1) * nSign : nApplied;
    if (bMoveSlider) {
        CSize sizeOffset = bAlongX ? CSize(nSliderOffset, 0) : CSize(0, nSliderOffset);
        slider->MoveSlider(sizeOffset);
    }
    // Only the part at the moved edge is stretched. ApplyStretch measures a pane at the time of
    // the call, so it works from where the slider's move above left it.
    if (bBottomRightEdge)
        ApplyStretch(nApplied, rightBar, rightContainer, bAlongX, bBottomRightEdge, hdwp);
    else
        ApplyStretch(nApplied, leftBar, leftContainer, bAlongX, bBottomRightEdge, hdwp);
    return nApplied;
}

//////////////////////////////////////////////////////////////////////////////
// Moving, showing and shares

void CUIXBarContainer::Move(int x, int y)
{
    CRect rectLeft;
    CSize sizeMin;
    // The left part's size is taken before anything moves, and it places the slider and the right
    // part. A hidden left part measures 0 x 0 and takes no room.
    MeasurePart(TRUE, rectLeft, sizeMin);
    if (leftBar != NULL)
        leftBar->SetBarWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else if (leftContainer != NULL)
        leftContainer->Move(x, y);
    // Holds for a node without a slider: if its one part is the right one, the left measures 0 x 0
    // and the right part lands at x, y. With a slider the point is replaced below.
    CPoint ptRight(x + rectLeft.Width(), y + rectLeft.Height());
    if (slider != NULL) {
        const int t = slider->GetThickness();
        CPoint ptSlider = IsHorizontal() ? CPoint(x, y + rectLeft.Height()) : CPoint(x + rectLeft.Width(), y);
        slider->SetBarWindowPos(NULL, ptSlider.x, ptSlider.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // For a horizontal node moved to (10, 10) with a left part of 100 x 40 and a 4 px slider,
        // the slider goes to (10, 50) and the right part to (10, 54).
        ptRight = IsHorizontal() ? CPoint(x, y + rectLeft.Height() + t) : CPoint(x + rectLeft.Width() + t, y);
    }
    if (rightBar != NULL)
        rightBar->SetBarWindowPos(NULL, ptRight.x, ptRight.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else if (rightContainer != NULL)
        rightContainer->Move(ptRight.x, ptRight.y);
}

void CUIXBarContainer::OnShowControlBar(CUIXDockingControlBar* pBar, BOOL bShow)
{
    // Only hiding is handled here: the pane's neighbour takes over the room of the whole node.
    if (bShow || pBar == NULL)
        return;
    CRect rect;
    // Hidden panes are included so that the room of the pane being hidden is part of what the
    // neighbour receives.
    GetWindowRect(rect, TRUE);
    ScreenToDockSite(rect);
    CUIXDockingControlBar* pOther = pBar == leftBar ? rightBar : pBar == rightBar ? leftBar : NULL;
    if (pOther != NULL) {
        pOther->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // No pane stands beside pBar, so the room goes to a sub-tree, the left one if there is one,
    // outside any batch of deferred moves.
    HDWP hdwpNone = NULL;
    if (leftContainer != NULL)
        leftContainer->ResizeContainer(rect, hdwpNone, TRUE);
    else if (rightContainer != NULL)
        rightContainer->ResizeContainer(rect, hdwpNone, TRUE);
}

void CUIXBarContainer::StoreProportions()
{
    // Writes the present split into the parts as percentages without moving anything, and does the
    // same for the sub-trees it passes.
    CRect rectC;
    GetWindowRect(rectC, FALSE);
    CRect rectL, rectR;
    CSize minL, minR;
    MeasurePart(TRUE, rectL, minL);
    MeasurePart(FALSE, rectR, minR);
    const BOOL bLeft = !IsLeftPartEmpty(!IsAutoHideLayout());
    const BOOL bRight = !IsRightPartEmpty(!IsAutoHideLayout());
    // The one shown part is recorded as 100 and the hidden one keeps its share. UsableShare later
    // reads such a 100 as one half, since it says nothing about a split.
    if (bLeft != bRight) {
        CUIXDockingControlBar* pBar = bLeft ? leftBar : rightBar;
        CUIXBarContainer* pContainer = bLeft ? leftContainer : rightContainer;
        if (pBar != NULL) {
            pBar->containerShare = 100;
        } else if (pContainer != NULL) {
            pContainer->StoreProportions();
            pContainer->percent = 100;
        }
        return;
    }
    if (!bLeft)
        return;
    const BOOL bHorz = IsHorizontal();
    const int lenC = Len(rectC, bHorz);
    int lenL = Len(rectL, bHorz);
    const int lenR = Len(rectR, bHorz);
    int nFallback = -1;
    // Overlapping parts give no usable lengths, so the share is derived from the stored ones as in
    // ResizeContainer, but no rectangle is changed.
    if (lenC < lenL + lenR) {
        if (bHorz)
            nFallback = 50;
        if (lenL == lenC) {
            nFallback = UsableShare(rightBar != NULL ? rightBar->containerShare
                                                     : rightContainer != NULL ? rightContainer->percent : 50);
            // The right part's stored share was read, and the left part gets what remains of 100.
            nFallback = 100 - nFallback;
        } else if (lenR == lenC) {
            nFallback = UsableShare(leftBar != NULL ? leftBar->containerShare
                                                    : leftContainer != NULL ? leftContainer->percent : 50);
        }
    }
    double dPercent = lenC != 0 ? (double)lenL / lenC * 100.0 : 50.0;
    if (nFallback != -1)
        dPercent = nFallback;
    // The right part's share includes the slider and the lost fraction: a left part of 100 in a
    // node of 204 is stored as 49 and the right one as 51.
    const int nPercent = Trunc(dPercent);
    if (leftBar != NULL) {
        leftBar->containerShare = nPercent;
    } else if (leftContainer != NULL) {
        leftContainer->StoreProportions();
        leftContainer->percent = nPercent;
    }
    if (rightBar != NULL) {
        rightBar->containerShare = 100 - nPercent;
    } else if (rightContainer != NULL) {
        rightContainer->StoreProportions();
        rightContainer->percent = 100 - nPercent;
    }
}
