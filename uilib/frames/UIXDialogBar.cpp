/*
 * Runs a docking bar filled from a dialog template and scrolls its controls when the bar is
 * smaller than they need. Create stores the template and makes the window, and the dialog
 * initialisation then records the client size as the content size; while that is (0, 0) the
 * scrolling methods do nothing. After a resize the scroll range is worked out anew, and scroll
 * codes and pan gestures are turned into distances for ScrollBy, which clamps them and is the one
 * place that changes the position. Painting and control colours go first to the visual manager
 * look, if it is on, and otherwise to the plain docking bar or button-face drawing.
 */
#include "UIXDialogBar.h"

#include "UIXDockingBarScrollButton.h"
#include "UIXGestureConfig.h"
#include "UIXGestureManager.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXDialogBar, CUIXDockingControlBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CUIXDialogBar, CUIXDockingControlBar)
    ON_WM_CREATE()
    ON_MESSAGE(WM_INITDIALOG, &CUIXDialogBar::HandleInitDialog)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXDialogBar::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

// Scroll-bar codes of one axis of ScrollContent.
enum : UINT { kLineBack = 0, kLineOn = 1, kPageBack = 2, kPageOn = 3, kToStart = 6, kToEnd = 7 };

// Hit codes of the pane that keep the press for the pane itself: the caption, the menu, pin and close
// buttons, and the scroll buttons.
BOOL IsPaneHitCode(int nHit)
{
    // The scroll button codes are tested as a range, so they must stay consecutive from up to
    // right.
    return nHit == 2 || nHit == 8 || nHit == 9 || nHit == 19 ||
           (nHit >= (int)UIX_HTSCROLLUP && nHit <= (int)UIX_HTSCROLLRIGHT);
}

} // namespace

CUIXDialogBar::CUIXDialogBar()
    : dlgImpl(*this), scrollingEnabled(TRUE), scrollPosition(0, 0), scrollRange(0, 0), contentSize(0, 0),
      lineStep(5, 5), adjusting(FALSE), occDialogInfo(NULL)
{
}

CUIXDialogBar::~CUIXDialogBar()
{
}

BOOL CUIXDialogBar::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd, UINT nID, DWORD dwStyle,
                           DWORD dwControlBarStyle)
{
    // The template has to be set first, because the window is created inside the call below.
    SetDialogTemplate(lpszTemplateName);
    return CUIXDockingControlBar::CreateEx(0, NULL, pParentWnd, CRect(0, 0, 0, 0), FALSE, nID, dwStyle,
                                           UIX_CBRS_REGULAR_TABS, dwControlBarStyle, NULL);
}

BOOL CUIXDialogBar::SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo)
{
    occDialogInfo = pOccDialogInfo;
    return TRUE;
}

BOOL CUIXDialogBar::QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook)
{
    // FALSE means the window is not a dialog bar and bLook is untouched; whether the look is on
    // comes back in bLook alone.
    CUIXDialogBar* pDialogBar = DYNAMIC_DOWNCAST(CUIXDialogBar, pWnd);
    if (pDialogBar == NULL)
        return FALSE;
    bLook = pDialogBar->dlgImpl.visualManagerLook;
    return TRUE;
}

void CUIXDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CUIXDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

void CUIXDialogBar::DrawBarBackground(CDC* pDC, CRect rect)
{
    // The visual manager is asked only while the look is on, and its FALSE lets the docking bar
    // draw instead.
    if (dlgImpl.visualManagerLook && CUIXVisualManager::GetInstance()->OnFillDialog(pDC, this, rect))
        return;
    CUIXDockingControlBar::DrawBarBackground(pDC, rect);
}

//////////////////////////////////////////////////////////////////////////////
// Scrolling

BOOL CUIXDialogBar::CanScrollHorz(BOOL bTowardsStart) const
{
    // Horizontal scrolling is off in right-to-left layouts. Otherwise the position decides: with a
    // range of 100, position 0 scrolls only onward, 40 both ways and 100 only back.
    if (contentSize == CSize(0, 0) || (GetExStyle() & WS_EX_LAYOUTRTL) != 0 || scrollRange.x <= 0)
        return FALSE;
    return bTowardsStart ? scrollPosition.x > 0 : scrollPosition.x < scrollRange.x;
}

BOOL CUIXDialogBar::CanScrollVert(BOOL bTowardsStart) const
{
    if (contentSize == CSize(0, 0) || scrollRange.y <= 0)
        return FALSE;
    return bTowardsStart ? scrollPosition.y > 0 : scrollPosition.y < scrollRange.y;
}

void CUIXDialogBar::OnAfterResize()
{
    // The flag stops this from running inside itself when moving children or buttons leads to
    // another resize.
    if (GetSafeHwnd() == NULL || contentSize == CSize(0, 0) || adjusting)
        return;
    adjusting = TRUE;

    CRect rectClient;
    GetClientRect(rectClient);
    const int b = GetScrollButtonSize();
    // Both ends scrollable means both scroll buttons take room from the range, judged with the old range.
    const BOOL bothHorz = CanScrollHorz(TRUE) && CanScrollHorz(FALSE);
    const BOOL bothVert = CanScrollVert(TRUE) && CanScrollVert(FALSE);
    CPoint ptRange(contentSize.cx - rectClient.Width(), contentSize.cy - rectClient.Height());
    CPoint ptPosition = scrollPosition;
    // With a button size of 20, content 300 high in a client of 265 leaves a range of 35, or 15
    // when both buttons show. A range no larger than one button is dropped to 0, since a button
    // would take as much room as it gives access to.
    auto fitAxis = [b](LONG& range, LONG& position, BOOL bBoth) {
        if (range < 1) {
            range = 0;
            position = 0;
            return;
        }
        if (bBoth)
            range -= b;
        if (range > 0 && position >= range)
            position = range;
        if (range <= b)
            range = 0;
    };
    fitAxis(ptRange.x, ptPosition.x, bothHorz);
    fitAxis(ptRange.y, ptPosition.y, bothVert);

    // The range is stored before ScrollBy runs, because ScrollBy clamps to it.
    scrollRange = ptRange;
    // ScrollBy clamps to the new range, which also brings a position left beyond a vanished range home.
    ScrollBy(ptPosition.x - scrollPosition.x, ptPosition.y - scrollPosition.y);
    // Covers the case where the call above had nothing to do. At position 15 with a range cut to
    // 15, the position is kept, the range then drops to 0 and the distance is 0, so ScrollBy
    // returned at once; this call moves back by 15.
    if (scrollPosition.x > scrollRange.x || scrollPosition.y > scrollRange.y)
        ScrollBy(std::min<int>(0, scrollRange.x - scrollPosition.x), std::min<int>(0, scrollRange.y - scrollPosition.y));

    RepositionScrollButtons();
    adjusting = FALSE;
}

// Turns a scroll code per axis into a distance; overshooting is fine because ScrollBy clamps. With
// a button size of 20 and a step of 5, a line on from 0 goes to 25, and a line back from 24 would
// stop at 19, so it goes to 0.
void CUIXDialogBar::ScrollContent(WORD nScrollCode)
{
    if (contentSize == CSize(0, 0))
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const int b = GetScrollButtonSize();
    // The low byte is the horizontal code and the high byte the vertical one. A value outside the
    // list leaves its axis alone: 0x01FF scrolls one line down and nothing sideways.
    const UINT codes[2] = {(UINT)(nScrollCode & 0xFF), (UINT)((nScrollCode >> 8) & 0xFF)};
    const int steps[2] = {lineStep.cx, lineStep.cy};
    const int pages[2] = {rectClient.Width(), rectClient.Height()};
    const int positions[2] = {scrollPosition.x, scrollPosition.y};
    const int contents[2] = {contentSize.cx, contentSize.cy};
    int deltas[2] = {0, 0};
    for (int axis = 0; axis < 2; axis++) {
        int& delta = deltas[axis];
        switch (codes[axis]) {
        case kLineBack:
            delta = -steps[axis];
            break;
        case kLineOn:
            delta = steps[axis];
            break;
        case kPageBack:
            delta = -pages[axis];
            break;
        case kPageOn:
            delta = pages[axis];
            break;
        case kToStart:
            delta = -positions[axis];
            break;
        case kToEnd:
            // The whole content size is more than the range, so the clamp in ScrollBy stops it
            // exactly at the end.
            delta = contents[axis];
            break;
        default:
            continue;
        }
        // The scroll button at the start comes and goes with the position: the first step forward clears it,
        // and a step back that would stop within its width goes all the way.
        if (delta > 0 && positions[axis] == 0)
            delta += b;
        else if (delta < 0 && positions[axis] + delta <= b)
            delta -= b;
    }
    ScrollBy(deltas[0], deltas[1]);
}

void CUIXDialogBar::ScrollBy(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || contentSize == CSize(0, 0))
        return;
    const CPoint ptOld = scrollPosition;
    CPoint ptNew(ptOld.x + dx, ptOld.y + dy);
    // The lower bound is applied last, so the position cannot go below 0. With a range of 80, a
    // move from 70 by 25 ends at 80.
    ptNew.x = std::max<LONG>(0, std::min(ptNew.x, scrollRange.x));
    ptNew.y = std::max<LONG>(0, std::min(ptNew.y, scrollRange.y));
    if (ptNew == ptOld)
        return;

    // Old minus new, because the content moves against the position: going from 0 to 25 shifts the
    // children by -25.
    const CSize offset = ptOld - ptNew;
    // The content moves as one picture: the children go with it and only the band it uncovers is painted. A bar
    // the system cannot scroll on the screen (hidden, or inside a hidden window) moves its children in one batch.
    if (::ScrollWindowEx(m_hWnd, offset.cx, offset.cy, NULL, NULL, NULL, NULL,
                         SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE) == ERROR)
        MoveChildrenBy(offset);
    // The new position is in place before the redraw, so code that paints and asks for the scroll
    // offset gets the current one.
    scrollPosition = ptNew;
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CUIXDialogBar::MoveChildrenBy(CSize offset)
{
    // Painting waits until every child has moved, in one batch, and the bar is then redrawn once.
    SetRedraw(FALSE);
    // Only direct children are counted and moved; windows inside them go along with their parents.
    int nChildren = 0;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        nChildren++;
    HDWP hdwp = ::BeginDeferWindowPos(nChildren);
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CRect rect;
        ::GetWindowRect(hChild, rect);
        // Window rectangles come in screen coordinates, while a child is placed in its parent's
        // client coordinates.
        ScreenToClient(rect);
        const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
        // Without a batch the child is moved at once.
        if (hdwp != NULL)
            hdwp = ::DeferWindowPos(hdwp, hChild, NULL, rect.left + offset.cx, rect.top + offset.cy, 0, 0, nFlags);
        else
            ::SetWindowPos(hChild, NULL, rect.left + offset.cx, rect.top + offset.cy, 0, 0, nFlags);
    }
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    // Switching redraw on paints nothing by itself, so the bar and its children are invalidated
    // afterwards.
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

BOOL CUIXDialogBar::OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (contentSize == CSize(0, 0))
        return FALSE;
    // A pan counts as vertical only if x did not change; a slanted one is taken as horizontal.
    // Going from (100, 200) to (100, 230) is vertical and towards the start.
    const BOOL bVertical = ptFrom.x == ptTo.x;
    const LONG from = bVertical ? ptFrom.y : ptFrom.x;
    const LONG to = bVertical ? ptTo.y : ptTo.x;
    auto canScroll = [this, bVertical](BOOL bStart) { return bVertical ? CanScrollVert(bStart) : CanScrollHorz(bStart); };
    const BOOL canStart = canScroll(TRUE);
    const BOOL canEnd = canScroll(FALSE);
    // FALSE tells the caller that the pan was not used: there was no movement, or this axis cannot
    // scroll either way.
    if (from == to || (!canStart && !canEnd))
        return FALSE;

    // Moving the finger down or right shows what lies before.
    const BOOL bTowardsStart = to > from;
    BOOL bScrolled = FALSE;
    if (bTowardsStart ? canStart : canEnd) {
        const UINT nAxisCode = bTowardsStart ? kLineBack : kLineOn;
        // Each event scrolls one line step, however far the finger went. The other axis gets 0xFF,
        // which ScrollContent passes over: 0x00FF is a line up, 0xFF01 a line to the right.
        ScrollContent((WORD)(bVertical ? (0xFF | (nAxisCode << 8)) : (0xFF00 | nAxisCode)));
        bScrolled = TRUE;
    }
    if (!bScrolled) {
        // The content is already at its end on this side, so one line step is reported as
        // over-pan; the other member is left as the caller set it.
        if (bVertical)
            sizeOverPan.cy = lineStep.cy;
        else
            sizeOverPan.cx = lineStep.cx;
    }
    // Gaining or losing a scrolling direction changes which scroll buttons are due, so the frame
    // is recalculated; leaving position 0, for example, makes scrolling back possible.
    if (canScroll(TRUE) != canStart || canScroll(FALSE) != canEnd)
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

int CUIXDialogBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The docking bar must exist before the dialog part sets itself up; -1 from either one makes
    // the creation fail.
    if (CUIXDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    return dlgImpl.OnCreate();
}

LRESULT CUIXDialogBar::HandleInitDialog(WPARAM wParam, LPARAM lParam)
{
    CUIXDockingControlBar::OnInitDialog(wParam, lParam);
    Default();
    // Without an OLE-control manager in the module the template's OLE controls are never made here.

    if (dlgImpl.visualManagerLook) {
        dlgImpl.SubclassChildControls(TRUE, FALSE, NULL);
        dlgImpl.transparentStatics = FALSE;
    }
    if (scrollingEnabled) {
        CRect rectClient;
        GetClientRect(rectClient);
        // The client size at this moment is taken as the size of the content, and later sizes are
        // measured against it. With scrolling disabled it stays (0, 0), which keeps the scrolling
        // methods idle, and no pan gesture is set up.
        contentSize = rectClient.Size();
        CUIXGestureConfig config;
        config.EnablePan(TRUE, kPanSingleFingerVertically | kPanSingleFingerHorizontally | kPanWithGutter |
                                   kPanWithInertia);
        CUIXGestureManager::Instance().SetGestureConfig(GetSafeHwnd(), config);
    }
    return TRUE;
}

void CUIXDialogBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    // The controls are arranged after the docking bar has dealt with its new size.
    AdjustControlsLayout();
}

BOOL CUIXDialogBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // Either the visual manager or the button-face brush fills the client area, so the answer is
    // TRUE and the system erases nothing more.
    if (!dlgImpl.visualManagerLook || !CUIXVisualManager::GetInstance()->OnFillDialog(pDC, this, rectClient))
        pDC->FillRect(rectClient, &g_uixGlobalData.brushButtonFace);
    return TRUE;
}

HBRUSH CUIXDialogBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (dlgImpl.visualManagerLook) {
        // No brush from the dialog part means it has no say about this control, and the docking
        // bar decides.
        if (HBRUSH hBrush = dlgImpl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CUIXDockingControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CUIXDialogBar::IsPaneHit(CPoint point)
{
    // The hit test takes screen coordinates. The point is passed by value, so the caller's copy
    // stays in client coordinates for the base handler.
    ClientToScreen(&point);
    return IsPaneHitCode(HitTest(point, TRUE));
}

void CUIXDialogBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press on the dialog's own surface skips the docking bar's handling and gets the default
    // treatment.
    if (IsPaneHit(point))
        CUIXDockingControlBar::OnLButtonDown(nFlags, point);
    else
        Default();
}

void CUIXDialogBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsPaneHit(point))
        CUIXDockingControlBar::OnLButtonDblClk(nFlags, point);
    else
        Default();
}

void CUIXDialogBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // The docking bar goes first so that the minimum below has the last word on the size.
    CUIXDockingControlBar::OnWindowPosChanging(lpwndpos);
    if (CanBeResized())
        return;
    CSize sizeMin;
    GetMinSize(sizeMin);
    // Only the size is raised: the bar keeps its place in the z-order.
    if (IsHorizontal()) {
        // A horizontal bar is held to its minimum height and a vertical one to its minimum width:
        // with a minimum width of 120, a proposed 80 becomes 120.
        if (lpwndpos->cy < sizeMin.cy)
            lpwndpos->cy = sizeMin.cy;
    } else if (lpwndpos->cx < sizeMin.cx) {
        lpwndpos->cx = sizeMin.cx;
    }
}

void CUIXDialogBar::OnDestroy()
{
    // The dialog part is shut down first, while the docking bar's own state is still whole.
    dlgImpl.OnDestroy();
    CUIXDockingControlBar::OnDestroy();
}

LRESULT CUIXDialogBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    // The non-client look is applied again only if the bar uses the visual manager look; the
    // message goes on to default handling either way.
    if (dlgImpl.visualManagerLook)
        dlgImpl.ApplyNonClientLook();
    return Default();
}
