// The slider: creation, dragging with the tracking window, moving its panes, laying out its dock side, its
// archive, and the operations a default slider forwards to its container manager.
#include "UIXSlider.h"

#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMemDC.h"
#include "UIXTrackingWnd.h"
#include "UIXVisualManager.h"

#include <afxres.h>

IMPLEMENT_DYNCREATE(CUIXSlider, CUIXBaseControlBar)

CRuntimeClass* CUIXSlider::ContainerManagerClass = RUNTIME_CLASS(CUIXBarContainerManager);
CRuntimeClass* CUIXSlider::SliderClass = RUNTIME_CLASS(CUIXSlider);
int CUIXSlider::DefaultThickness = 4;
HCURSOR CUIXSlider::cursorHorz = NULL;
HCURSOR CUIXSlider::cursorVert = NULL;

BEGIN_MESSAGE_MAP(CUIXSlider, CUIXBaseControlBar)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

CUIXSlider::CUIXSlider()
{
    Init(FALSE, NULL);
}

CUIXSlider::~CUIXSlider()
{
}

// Sets the state that creation relies on, so it has to run before Create, CreateEx or loading from
// an archive. bDefaultSlider decides whether CreateEx builds a container manager for this slider.
// pParentWnd is used when an archive recreates the window. Calling it on a slider already created
// would forget its manager without deleting it.
void CUIXSlider::Init(BOOL bDefaultSlider, CWnd* pParentWnd)
{
    id = -1;
    style = 0;
    thickness = 0;
    dragging = FALSE;
    containerManager = NULL;
    dragRect.SetRectEmpty();
    dragBounds.SetRectEmpty();
    trackingWnd = NULL;
    minOffset = maxOffset = 0;
    step = -1;
    autoHide = FALSE;
    defaultSlider = bDefaultSlider;
    recreationParent = pParentWnd;
}

//////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CUIXSlider::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CUIXSlider::CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          CCreateContext* pContext)
{
    id = (int)nID;
    style = dwStyle;
    const CRect rectSlider(rect);
    // The thickness is the extent across the bar: a vertical slider of 4 x 300 gets 4, a
    // horizontal one of 300 x 4 also gets 4.
    thickness = (dwStyle & SS_VERT) != 0 ? rectSlider.Width() : rectSlider.Height();
    // Only a default slider, the one along a dock side, creates and owns a manager. A slider
    // between two panes shares the manager it is registered with.
    if (defaultSlider) {
        containerManager = DYNAMIC_DOWNCAST(CUIXBarContainerManager, ContainerManagerClass->CreateObject());
        if (containerManager != NULL)
            containerManager->Create(pParentWnd, this, NULL);
    }
    dockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    if (dockSite == NULL && pParentWnd != NULL)
        dockSite = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(pParentWnd));
    CFrameWnd* pDockSite = dockSite;
    if (!CUIXBaseControlBar::CreateEx(dwStyleEx, g_uixGlobalData.RegisterWindowClass(_T("UIXSlider")), NULL,
                                      dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                                      0, pContext)) {
        delete containerManager;
        containerManager = NULL;
        return FALSE;
    }
    // The base takes the parent as the dock site only when it is a frame.
    if (pDockSite != NULL)
        dockSite = pDockSite;
    return TRUE;
}

int CUIXSlider::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cursors are static and shared by the sliders, so they are loaded once, by the first
    // slider created.
    if (cursorVert == NULL)
        cursorVert = ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(AFX_IDC_HSPLITBAR), RT_GROUP_CURSOR),
                                  MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
    if (cursorHorz == NULL)
        cursorHorz = ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(AFX_IDC_VSPLITBAR), RT_GROUP_CURSOR),
                                  MAKEINTRESOURCE(AFX_IDC_VSPLITBAR));
    return 0;
}

void CUIXSlider::OnDestroy()
{
    // If the window goes in the middle of a drag, the tracking window would otherwise stay on the
    // screen.
    ReleaseTrackingWnd();
    CUIXBaseControlBar::OnDestroy();
}

void CUIXSlider::OnNcDestroy()
{
    // Ownership decides here: a default slider deletes its manager, another one merely takes
    // itself off the list of a manager that lives on.
    if (containerManager != NULL) {
        if (defaultSlider) {
            delete containerManager;
        } else {
            containerManager->RemoveSlider(this);
        }
        containerManager = NULL;
    }
    CUIXBaseControlBar::OnNcDestroy();
    // The object ends with its window, so it must be allocated with new, and nothing may use it
    // after this call.
    delete this;
}

void CUIXSlider::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    DefaultNcCalcSize(bCalcValidRects, lpncsp);
}

BOOL CUIXSlider::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Outside the client area the base class picks the cursor.
    if (nHitTest == HTCLIENT) {
        HCURSOR hCursor = (style & SS_VERT) != 0 ? cursorVert : cursorHorz;
        if (hCursor != NULL) {
            ::SetCursor(hCursor);
            return TRUE;
        }
    }
    return CUIXBaseControlBar::OnSetCursor(pWnd, nHitTest, message);
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXSlider::OnPaint()
{
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager::GetInstance()->OnDrawSlider(&memDC.GetDC(), this, rectClient, autoHide);
}

BOOL CUIXSlider::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnPaint fills the client area through a memory bitmap, so erasing first would only cause
    // flicker.
    return TRUE;
}

void CUIXSlider::RedrawSliders(const CObList& lstBars)
{
    // The lists are the dock site's own: no walk over the windows (a call into the window system for each).
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, lstBars.GetNext(pos));
        if (pSlider == NULL || pSlider->GetSafeHwnd() == NULL)
            continue;
        ::RedrawWindow(pSlider->GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE);
        // Only default sliders are followed into their manager. A slider between panes points back
        // to the manager that lists it, so following that pointer would never end.
        if (pSlider->IsDefault() && pSlider->GetContainerManager() != NULL)
            RedrawSliders(pSlider->GetContainerManager()->GetSliderList());
    }
}

//////////////////////////////////////////////////////////////////////////////
// Dragging

void CUIXSlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Starts a drag: captures the mouse, shows the tracking window over the slider and works out
    // how far it may go. The slider and its panes stay where they are until the button is
    // released. A second press during a drag changes nothing here.
    if (!dragging) {
        dragging = TRUE;
        SetCapture();
        CRect rectWindow;
        GetWindowRect(rectWindow);
        trackingManager = CUIXGlobalUtils::FindDockManager(GetParent());
        trackingWnd = trackingManager != NULL ? trackingManager->ShowTrackingWnd(rectWindow) : NULL;
        dragRect = dragBounds = rectWindow;
        // The offsets are added to the slider's own edges, so room towards the top or left is a
        // negative number. A horizontal slider from y 200 to 204 with offsets -150 and 80 may move
        // between 50 and 284. Without a manager the bounds equal the slider itself and it cannot
        // move.
        if (containerManager != NULL) {
            containerManager->GetMinMaxOffset(this, minOffset, maxOffset, step);
            if (IsHorizontal()) {
                dragBounds.top = rectWindow.top + minOffset;
                dragBounds.bottom = rectWindow.bottom + maxOffset;
            } else {
                dragBounds.left = rectWindow.left + minOffset;
                dragBounds.right = rectWindow.right + maxOffset;
            }
            // Switched off again by StopTracking, whichever way the drag ends.
            containerManager->SetResizeMode(TRUE);
        }
    }
    CUIXBaseControlBar::OnLButtonDown(nFlags, point);
}

void CUIXSlider::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!dragging) {
        CUIXBaseControlBar::OnMouseMove(nFlags, point);
        return;
    }
    // dragRect and dragBounds are in screen coordinates, so the point is converted before it is
    // compared with them.
    ClientToScreen(&point);
    if (style & SS_VERT) {
        // The rectangle is centred on the pointer and then pushed back inside the bounds. With a
        // thickness of 4 and the pointer at 101 it spans 99 to 103; if the left bound is 120 it
        // becomes 120 to 124. The far bound is checked last and so wins should the two conflict.
        dragRect.left = point.x - thickness / 2;
        dragRect.right = dragRect.left + thickness;
        if (dragRect.left < dragBounds.left)
            dragRect.OffsetRect(dragBounds.left - dragRect.left, 0);
        if (dragRect.right > dragBounds.right)
            dragRect.OffsetRect(dragBounds.right - dragRect.right, 0);
    } else {
        dragRect.top = point.y - thickness / 2;
        dragRect.bottom = dragRect.top + thickness;
        if (dragRect.top < dragBounds.top)
            dragRect.OffsetRect(0, dragBounds.top - dragRect.top);
        if (dragRect.bottom > dragBounds.bottom)
            dragRect.OffsetRect(0, dragBounds.bottom - dragRect.bottom);
    }
    if (trackingWnd != NULL)
        trackingWnd->SetWindowPos(&CWnd::wndTopMost, dragRect.left, dragRect.top, 0, 0,
                                  SWP_NOSIZE | SWP_NOACTIVATE);
}

void CUIXSlider::OnLButtonUp(UINT nFlags, CPoint point)
{
    StopTracking(TRUE);
    if (GetSafeHwnd() == NULL)
        return;
    CUIXBaseControlBar::OnLButtonUp(nFlags, point);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The drag was interrupted, not finished, so the slider stays at its old place.
void CUIXSlider::OnCancelMode()
{
    StopTracking(FALSE);
    CUIXBaseControlBar::OnCancelMode();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Ends a drag, by release (bMove) or by cancelling, and does nothing if none is going on. The
// order counts: the offset is taken before dragRect is emptied, and dragging is still TRUE during
// MoveSlider, which uses it to tell a user's drag from another call.
void CUIXSlider::StopTracking(BOOL bMove)
{
    if (!dragging)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // With the window's left edge at 300 and the tracking rectangle at 340, the offset is 40 to
    // the right.
    CSize sizeOffset = dragRect.TopLeft() - rectWindow.TopLeft();
    ReleaseTrackingWnd();
    if (bMove)
        MoveSlider(sizeOffset);
    dragRect.SetRectEmpty();
    dragging = FALSE;
    // The capture may already have passed to another window, and that one must not lose it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (containerManager != NULL)
        containerManager->SetResizeMode(FALSE);
}

// The tracking window belongs to the dock manager that showed it, so it is hidden through that
// manager and only the pointers are cleared here. A second call finds them NULL and does nothing.
void CUIXSlider::ReleaseTrackingWnd()
{
    if (trackingWnd != NULL && trackingManager != NULL)
        trackingManager->HideTrackingWnd();
    trackingWnd = NULL;
    trackingManager = NULL;
}

CRect CUIXSlider::RectInParent() const
{
    CRect rect;
    GetWindowRect(rect);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    return rect;
}

// Shifts the slider along its one free axis, lets the container manager resize the panes on both
// sides and then runs the dock layout. The other component of sizeOffset is ignored, and a slider
// with neither orientation style does not move.
void CUIXSlider::MoveSlider(CSize& sizeOffset, BOOL /*bAdjustLayout*/)
{
    CRect rect = RectInParent();
    int nShift = 0;
    if (style & SS_VERT) {
        nShift = sizeOffset.cx;
        CWnd* pParent = GetParent();
        // In a mirrored parent client x grows to the left, so a drag of 40 to the right on the
        // screen is -40 in the parent's coordinates.
        if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            nShift = -nShift;
        rect.OffsetRect(nShift, 0);
    } else if (style & SS_HORZ) {
        nShift = sizeOffset.cy;
        rect.OffsetRect(0, nShift);
    } else {
        return;
    }
    // A press and release in place leaves the layout as it stands (a squeezed side keeps the depths it gets back).
    if (nShift == 0)
        return;
    // The user has chosen a new depth, so the one remembered from a squeeze no longer counts.
    squeezedDepth = 0;
    if (dragging && defaultSlider && !autoHide) {
        // The depth is measured before the panes move; for a horizontal slider it is the height,
        // for a vertical one the width.
        const CSize sizeBefore = CalcFixedLayout(FALSE, IsHorizontal());
        depthBeforeDrag = IsHorizontal() ? sizeBefore.cy : sizeBefore.cx;
        // The rows of the side outside this one (listed before it) keep the depths they show: one squeezed by a
        // frame too small for it would take its depth back from the room this drag frees, and the slider would
        // stop short of where it was released.
        if (CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(GetParent())) {
            const DWORD dwSide = GetCurrentAlignment() & CBRS_ALIGN_ANY;
            for (POSITION pos = pDockManager->GetBarList().GetHeadPosition(); pos != NULL;) {
                // Rows listed after this slider are not touched, nor are auto-hide rows, sliders
                // between panes or rows at other sides.
                CUIXSlider* pRow = DYNAMIC_DOWNCAST(CUIXSlider, pDockManager->GetBarList().GetNext(pos));
                if (pRow == this)
                    break;
                if (pRow != NULL && pRow->IsDefault() && !pRow->IsAutoHideMode() &&
                    (pRow->GetCurrentAlignment() & CBRS_ALIGN_ANY) == dwSide)
                    pRow->SetSqueezedDepth(0);
            }
        }
    }
    if (containerManager != NULL) {
        // Collects the window moves so that they take effect together. The 50 is a starting size
        // that the system enlarges when needed. The handle is checked again below because it
        // becomes NULL if a deferred move fails.
        HDWP hdwp = ::BeginDeferWindowPos(50);
        containerManager->OnSliderMove(this, 0, nShift, hdwp);
        if (hdwp != NULL)
            ::EndDeferWindowPos(hdwp);
    }
    AdjustDockingLayout();
    // A side's row slider is where the dock layout put it: a row that does not fit gets less than the drag gave it
    // (rows sharing a short frame), and the slider moved to the release point would lie over the row inside it.
    if (defaultSlider && !autoHide)
        return;
    // The layout usually put the slider there already: a move to the same place is still a window-server call.
    if (RectInParent() != rect)
        SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

//////////////////////////////////////////////////////////////////////////////
// Layout of a dock side

void CUIXSlider::RepositionBars(CRect& rectNew, HDWP& hdwp)
{
    // Divides the row into the slider's strip, at the edge facing the middle of the frame, and the
    // rest for the panes. At the left side a row from x 0 to 200 with a thickness of 4 gives panes
    // 0 to 196 and slider 196 to 200; at the right side the strip comes first.
    CRect rectSlider = rectNew;
    CRect rectTree = rectNew;
    const int t = thickness;
    switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
        rectSlider.left = rectNew.right - t;
        rectTree.right = rectSlider.left;
        break;
    case CBRS_ALIGN_RIGHT:
        rectSlider.right = rectNew.left + t;
        rectTree.left = rectSlider.right;
        break;
    case CBRS_ALIGN_TOP:
        rectSlider.top = rectNew.bottom - t;
        rectTree.bottom = rectSlider.top;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectSlider.bottom = rectNew.top + t;
        rectTree.top = rectSlider.bottom;
        break;
    }
    if (CWnd* pParent = GetParent()) {
        // rectNew arrives in screen coordinates and is converted in place, so the caller gets it
        // back relative to the slider's parent.
        pParent->ScreenToClient(rectNew);
        pParent->ScreenToClient(rectSlider);
        pParent->ScreenToClient(rectTree);
    }
    // A slider that moves is painted afresh where it lands: the pixels it would carry along may be ones the
    // windows moved in the same pass have painted over since (a floated pane's slider taking another's place).
    const CRect rectShown = ShownRect(rectSlider);
    CRect rectOld;
    GetWindowRect(rectOld);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rectOld);
    if (rectOld != rectShown)
        hdwp = SetBarWindowPos(NULL, rectShown.left, rectShown.top, rectShown.Width(), rectShown.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS, hdwp);
    if (containerManager == NULL)
        return;
    containerManager->ResizeBarContainers(rectTree, hdwp);
    // The rest deals with panes that keep their minimum size in a row too small for them and so
    // reach beyond it.
    if (!KeepBarsAtMinSize)
        return;
    CSize sizeMin;
    containerManager->GetMinSize(sizeMin);
    CObList lstBars, lstSliders;
    containerManager->GetControlBars(&lstBars, &lstSliders);
    // One comparison for the whole row: if the tree is short in either direction, each of its bars
    // gets a region.
    const BOOL bClip = rectTree.Width() < sizeMin.cx || rectTree.Height() < sizeMin.cy;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)lstBars.GetNext(pos);
        if (!bClip) {
            // Enough room again: a region set during an earlier squeeze has to go, or the pane
            // would stay cut off.
            pBar->SetWindowRgn(NULL, TRUE);
            continue;
        }
        CRect rectBar;
        pBar->GetWindowRect(rectBar);
        if (CWnd* pParent = pBar->GetParent())
            pParent->ScreenToClient(rectBar);
        CRect rectVisible = rectBar;
        // Only the right and bottom edges are cut. A bar from x 0 to 120 in a tree ending at 100
        // shows its first 100 pixels.
        rectVisible.right = std::min(rectVisible.right, rectTree.right);
        rectVisible.bottom = std::min(rectVisible.bottom, rectTree.bottom);
        // A window region counts from the window's own top left corner, not from the parent's.
        rectVisible.OffsetRect(-rectBar.TopLeft());
        HRGN hRgn = ::CreateRectRgnIndirect(rectVisible);
        // Once SetWindowRgn succeeds the system owns the region, so it is deleted here only after
        // a failure.
        if (hRgn != NULL && !pBar->SetWindowRgn(hRgn, TRUE))
            ::DeleteObject(hRgn);
    }
    // Panes larger than their place overlap the sliders between them, which are therefore raised
    // to stay visible and usable.
    if (bClip) {
        for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;)
            ((CWnd*)lstSliders.GetNext(pos))
                ->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Gives the depth of the side, slider and panes together. Both axes are added up, but only the one
// across the slider means anything: a 4 x 300 slider with a 196 x 300 tree yields 200 x 600, where
// 200 is the depth. MoveSlider picks the matching component.
CSize CUIXSlider::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize size = rectWindow.Size();
    if (containerManager != NULL) {
        CRect rectTree;
        containerManager->GetRowRect(rectTree);
        size += rectTree.Size();
    }
    return size;
}

// The part of the depth taken up by sliders alone: this one plus those inside the tree, measured
// across the side. Without a tree it is just this slider's thickness.
int CUIXSlider::GetSlidersDepth() const
{
    CUIXBarContainer* pRoot = containerManager != NULL ? containerManager->GetRoot() : NULL;
    if (pRoot == NULL)
        return thickness;
    const CSize sizeTree = pRoot->GetSlidersSize();
    return thickness + (IsHorizontal() ? sizeTree.cy : sizeTree.cx);
}

BOOL CUIXSlider::AllowsInsertBefore() const
{
    return containerManager != NULL ? containerManager->AllowsInsertBefore() : TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Forwarding to the container manager

void CUIXSlider::AddControlBar(CUIXDockingControlBar* pBar)
{
    // The stored squeeze belonged to the panes the side had before.
    squeezedDepth = 0;
    if (containerManager == NULL)
        return;
    containerManager->AddControlBar(pBar);
    CheckVisibility();
}

// Puts a pane back where its docked record says it was. The node that held the pane itself is
// preferred; the node of its former tabbed bar is used if there is none. NULL means no place was
// recorded, and the caller has to dock the pane some other way.
CUIXDockingControlBar* CUIXSlider::AddRecentControlBar(CUIXDockingControlBar* pBar)
{
    if (containerManager == NULL || pBar == NULL)
        return NULL;
    CUIXRecentDockInfo& info = pBar->GetRecentDockInfo();
    CUIXBarContainer* pContainer = info.dockedInfo.recentContainer;
    if (pContainer == NULL)
        pContainer = info.dockedInfo.recentTabContainer;
    if (pContainer == NULL)
        return NULL;
    CUIXDockingControlBar* pHolder = containerManager->AddControlBarToRecentContainer(pBar, pContainer);
    CheckVisibility();
    return pHolder;
}

CUIXDockingControlBar* CUIXSlider::InsertControlBar(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTarget,
                                                    DWORD dwAlignment, LPCRECT lpRect)
{
    if (containerManager == NULL)
        return NULL;
    const BOOL bResult = containerManager->InsertControlBar(pBar, pTarget, dwAlignment, lpRect);
    CheckVisibility();
    return bResult ? pBar : NULL;
}

void CUIXSlider::ReplaceControlBar(CUIXDockingControlBar* pBarOld, CUIXDockingControlBar* pBarNew)
{
    if (containerManager == NULL || pBarNew == NULL)
        return;
    // A pane coming from another slider leaves that one first; otherwise two sliders would count
    // it as theirs. Its new default slider is set before the manager puts it in place.
    if (pBarNew->GetDefaultSliderHwnd() != m_hWnd) {
        pBarNew->RemoveFromDefaultSlider();
        pBarNew->defaultSlider = m_hWnd;
    }
    containerManager->ReplaceControlBar(pBarOld, pBarNew);
    CheckVisibility();
}

void CUIXSlider::RemoveControlBar(CUIXDockingControlBar* pBar)
{
    squeezedDepth = 0;
    if (containerManager == NULL)
        return;
    containerManager->RemoveControlBar(pBar);
    // Removes the pane from the dock site as well; the manager's call above only took it out of
    // the tree.
    RemoveFromDockSite(pBar, FALSE, FALSE, autoHide, NULL);
    // The slider goes for good only if its tree is empty, no reference to a node is left and the
    // leaving pane does not remember this slider as its last one. Otherwise it stays, hidden if
    // nothing in it shows, so that a pane can come back to its old place.
    if (containerManager->IsEmpty() && containerManager->GetTotalRefCount() == 0 &&
        pBar->GetRecentDockInfo().recentDefaultSlider != m_hWnd) {
        RemoveFromDockSite(this, TRUE, FALSE, autoHide, NULL);
        // The slider may have been destroyed by the call above, so its members are not used after
        // it.
        return;
    }
    // CheckVisibility also answers FALSE for an auto-hide slider without touching its window, so
    // the hiding is done here.
    if (!CheckVisibility() && defaultSlider)
        ShowWindow(SW_HIDE);
}

void CUIXSlider::DestroyIfEmpty()
{
    // Same conditions as in RemoveControlBar, except that no pane's remembered slider is
    // considered.
    if (defaultSlider && containerManager != NULL && containerManager->IsEmpty() &&
        containerManager->GetTotalRefCount() == 0)
        RemoveFromDockSite(this, TRUE, FALSE, autoHide, NULL);
}

BOOL CUIXSlider::AddContainerManagerNextTo(CUIXDockingControlBar* pTarget, CUIXBarContainerManager* pManager,
                                           DWORD dwAlignment)
{
    if (containerManager == NULL)
        return FALSE;
    const BOOL bResult = containerManager->AddContainerManagerNextTo(pTarget, dwAlignment, pManager, TRUE);
    CheckVisibility();
    return bResult;
}

BOOL CUIXSlider::AddContainerManager(CUIXBarContainerManager* pManager, BOOL bOuterEdge)
{
    if (containerManager == NULL)
        return FALSE;
    const BOOL bResult = containerManager->AddContainerManager(pManager, bOuterEdge);
    CheckVisibility();
    return bResult;
}

// Shows or hides a default slider according to whether its tree has something visible. FALSE has
// two meanings: nothing is visible, or the question does not apply (a slider between panes, an
// auto-hide one, or one without a manager), in which case the window is left as it is.
BOOL CUIXSlider::CheckVisibility()
{
    if (!defaultSlider || autoHide || containerManager == NULL)
        return FALSE;
    const BOOL bVisible = containerManager->IsRootContainerVisible();
    if (GetSafeHwnd() != NULL)
        ShowWindow(bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    return bVisible;
}

void CUIXSlider::ShowControlBar(CUIXDockingControlBar* pBar, BOOL bShow)
{
    if (autoHide || containerManager == NULL)
        return;
    const BOOL bVisible = containerManager->OnShowControlBar(pBar, bShow);
    // Hiding one pane keeps the slider up as long as the manager reports something visible.
    if (bShow || bVisible)
        ShowWindow(SW_SHOWNOACTIVATE);
    else
        ShowWindow(SW_HIDE);
}

BOOL CUIXSlider::HasFloatableBar() const
{
    return containerManager != NULL && containerManager->CanFloat();
}

CUIXDockingControlBar* CUIXSlider::FindDockTarget(CWnd* pDraggedWnd, int x, int y, CRect& rectResult,
                                                  BOOL& bTabbed, CUIXDockingControlBar*& pTarget)
{
    // The target is both returned and written to pTarget. Without a manager rectResult and bTabbed
    // keep the caller's values.
    pTarget = NULL;
    if (containerManager == NULL)
        return NULL;
    CUIXGlobalUtils::FindDockTarget(containerManager, pDraggedWnd, CPoint(x, y), rectResult, bTabbed, pTarget);
    return pTarget;
}

CUIXBaseTabbedBar* CUIXSlider::FindTabbedBar(UINT nID)
{
    return containerManager != NULL ? containerManager->FindTabbedBar(nID) : NULL;
}

CUIXDockingControlBar* CUIXSlider::GetFirstControlBar() const
{
    return containerManager != NULL ? containerManager->GetFirstControlBar() : NULL;
}

void CUIXSlider::StoreRecentDockSiteInfo(CUIXDockingControlBar* pBar)
{
    if (containerManager != NULL)
        containerManager->StoreRecentDockSiteInfo(pBar);
}

void CUIXSlider::StoreRecentTabRelatedInfo(CUIXDockingControlBar* pBar, CUIXDockingControlBar* pTabbedBar)
{
    if (containerManager == NULL)
        return;
    // The side is not needed here: the record asks the node itself. Passing the tabbed bar along
    // makes the record keep the node as a tab place, not as the pane's own.
    BOOL bLeft = FALSE;
    CUIXBarContainer* pContainer = containerManager->FindContainer(pTabbedBar, bLeft);
    pBar->GetRecentDockInfo().StoreDockInfo(pContainer, pTabbedBar);
}

CUIXBarContainer* CUIXSlider::FindContainer(CUIXDockingControlBar* pBar, BOOL& bLeftBar)
{
    return containerManager != NULL ? containerManager->FindContainer(pBar, bLeftBar) : NULL;
}

void CUIXSlider::GetControlBars(CObList& lstBars)
{
    if (containerManager != NULL)
        containerManager->GetControlBars(&lstBars, NULL);
}

void CUIXSlider::GetRootContainerRect(CRect& rect)
{
    // Emptied first, so a slider without a manager reports an empty rectangle.
    rect.SetRectEmpty();
    if (containerManager != NULL)
        containerManager->GetWindowRect(rect);
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXSlider::Serialize(CArchive& ar)
{
    // Writing and reading must keep the same order: base data, id, step, the raw rectangle,
    // visibility, style, thickness, the default flag and the two offsets, then the manager's data
    // for a default slider. Loading also creates the window, so the object must not have one yet.
    CUIXBaseControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        CRect rect = RectInParent();
        ar << (int)id << (int)step;
        ar.Write(&rect, sizeof(RECT));
        ar << (int)IsWindowVisible() << (DWORD)style << (int)thickness << (int)defaultSlider << (int)minOffset
           << (int)maxOffset;
    } else {
        int nID = 0, nVisible = 0, nDefault = 0;
        RECT rect;
        ar >> nID >> step;
        // A raw read returns a short count without complaint, unlike the >> operator, so a
        // truncated archive has to be reported here.
        if (ar.Read(&rect, sizeof(RECT)) != sizeof(RECT))
            AfxThrowArchiveException(CArchiveException::endOfFile);
        ar >> nVisible >> style >> thickness >> nDefault >> minOffset >> maxOffset;
        id = nID;
        // Has to be set before CreateEx, which builds the container manager only for a default
        // slider.
        defaultSlider = nDefault;
        // CreateEx overwrites both members, taking the thickness from the rectangle and the style
        // with the visibility bit changed, so the loaded values are kept aside and put back.
        const int nThickness = thickness;
        const DWORD dwSavedStyle = style;
        CreateEx(0, nVisible ? (style | WS_VISIBLE) : (style & ~WS_VISIBLE), rect, recreationParent, (UINT)nID, NULL);
        // The record keeps the style as it was given, apart from the visibility saved beside it.
        style = dwSavedStyle;
        thickness = nThickness;
    }
    // When loading, the manager exists by now only because CreateEx has made it, so this step
    // cannot come earlier.
    if (defaultSlider && containerManager != NULL)
        containerManager->Serialize(ar);
}
