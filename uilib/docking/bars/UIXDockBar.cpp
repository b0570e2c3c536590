// A frame side's dock bar: rows, docking a bar into a row, growing and shrinking with the rows.
#include "UIXDockBar.h"

#include "UIXControlBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXPopupMenu.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CUIXDockBar, CUIXBaseControlBar)

BEGIN_MESSAGE_MAP(CUIXDockBar, CUIXBaseControlBar)
    ON_WM_ERASEBKGND()
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CUIXDockBar::CUIXDockBar() : m_lstControlBars(10), m_lstDockBarRows(10), m_nDockBarID(0)
{
}

// The dock bar owns its row objects and deletes them here. The bars in m_lstControlBars are
// separate windows and are not deleted with it.
CUIXDockBar::~CUIXDockBar()
{
    while (!m_lstDockBarRows.IsEmpty())
        delete (CUIXDockBarRow*)m_lstDockBarRows.RemoveHead();
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXDockBar::Create(DWORD dwAlignment, const RECT& rect, CWnd* pParentWnd, DWORD dwControlBarStyle,
                         CCreateContext* pContext)
{
    // A derived bar's CreateEx may fail after its window was made: the window goes while the object is still the
    // caller's, who deletes it.
    const BOOL bWasCreating = creating;
    creating = TRUE;
    const BOOL bCreated = CreateEx(0, dwAlignment, rect, pParentWnd, dwControlBarStyle, pContext);
    if (!bCreated && GetSafeHwnd() != NULL)
        DestroyWindow();
    creating = bWasCreating;
    return bCreated;
}

// The extended style and the rectangle passed in are ignored: the position comes from the parent's
// client area and the alignment, which also decides the window's control ID.
BOOL CUIXDockBar::CreateEx(DWORD /*dwStyleEx*/, DWORD dwAlignment, const RECT& /*rect*/, CWnd* pParentWnd,
                           DWORD dwControlBarStyle, CCreateContext* pContext)
{
    EnableDocking(dwAlignment | GetEnabledAlignment());
    SetCurrentAlignment(dwAlignment);

    // The bar starts with no thickness, lying on its side of the parent's client area.
    CRect rectBar;
    pParentWnd->GetClientRect(rectBar);
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_RIGHT:
        rectBar.left = rectBar.right;
        m_nDockBarID = AFX_IDW_DOCKBAR_RIGHT;
        break;
    case CBRS_ALIGN_LEFT:
        // A client rectangle starts at x = 0, so this gives zero width at the left edge.
        rectBar.right = 0;
        m_nDockBarID = AFX_IDW_DOCKBAR_LEFT;
        break;
    case CBRS_ALIGN_TOP:
        rectBar.bottom = rectBar.top;
        m_nDockBarID = AFX_IDW_DOCKBAR_TOP;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectBar.top = rectBar.bottom;
        m_nDockBarID = AFX_IDW_DOCKBAR_BOTTOM;
        break;
    }
    controlBarStyle = dwControlBarStyle;
    // Stays NULL when the parent is not a frame window, for example a dialog.
    dockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXDockBar"));
    // The bar deletes itself with its window, but not while it is being made: when creation fails the window is
    // gone and the caller deletes the object.
    const BOOL bWasCreating = creating;
    creating = TRUE;
    const BOOL bCreated = CWnd::CreateEx(0, strClass, NULL, dwAlignment | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                         rectBar, pParentWnd, m_nDockBarID, pContext);
    // A window left by a failed creation goes while the object is still the caller's, who deletes it.
    if (!bCreated && GetSafeHwnd() != NULL)
        DestroyWindow();
    // Puts back the earlier value instead of FALSE: when Create is the caller the flag has to stay
    // set, or a DestroyWindow there would make OnNcDestroy delete the object under it.
    creating = bWasCreating;
    return bCreated;
}

//////////////////////////////////////////////////////////////////////////////
// Queries

BOOL CUIXDockBar::CanAcceptBar(const CUIXBaseControlBar* pBar) const
{
    // Resizable bars are refused, because a row takes its thickness from the fixed layout size of
    // its bars.
    return pBar != NULL && !pBar->IsResizable();
}

BOOL CUIXDockBar::IsDragMode() const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != NULL && pBar->IsDragMode())
            return TRUE;
    }
    return FALSE;
}

// Takes a screen point, since it is compared with window rectangles. Visibility is not checked,
// and where bars overlap the first one in m_lstControlBars wins.
CUIXControlBar* CUIXDockBar::ControlBarFromPoint(CPoint pt)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetNext(pos);
        CRect rect;
        pBar->GetWindowRect(rect);
        if (rect.PtInRect(pt))
            return pBar;
    }
    return NULL;
}

CUIXControlBar* CUIXDockBar::FindBarByID(UINT nID) const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetNext(pos);
        if ((UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return NULL;
}

// Searches the rows' own lists and not m_lstControlBars, so a bar already taken out of the latter
// can still be traced to its row. RemoveControlBar depends on this.
CUIXDockBarRow* CUIXDockBar::FindRowByBar(const CUIXControlBar* pBar) const
{
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (pRow->GetControlBarList().Find((CObject*)pBar) != NULL)
            return pRow;
    }
    return NULL;
}

// A row that is not in the list gives 0, the same answer as for the first row. Hidden rows count
// towards the index.
int CUIXDockBar::GetRowIndex(const CUIXDockBarRow* pRow) const
{
    int nIndex = 0;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL; nIndex++) {
        if (m_lstDockBarRows.GetNext(pos) == pRow)
            return nIndex;
    }
    return 0;
}

// Uses pos as both input and output. NULL starts at the head, or at the tail when going backwards,
// and that row itself may be returned; any other position is stepped past first. On return pos is
// the found row's position, or NULL when no visible row is left, a value AddRow takes as "append".
CUIXDockBarRow* CUIXDockBar::FindNextVisibleRow(POSITION& pos, BOOL bForward) const
{
    if (m_lstDockBarRows.IsEmpty()) {
        pos = NULL;
        return NULL;
    }
    if (pos == NULL)
        pos = bForward ? m_lstDockBarRows.GetHeadPosition() : m_lstDockBarRows.GetTailPosition();
    else
        bForward ? m_lstDockBarRows.GetNext(pos) : m_lstDockBarRows.GetPrev(pos);
    while (pos != NULL) {
        CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetAt(pos);
        if (pRow->IsVisible())
            return pRow;
        bForward ? m_lstDockBarRows.GetNext(pos) : m_lstDockBarRows.GetPrev(pos);
    }
    return NULL;
}

// Takes a screen point and skips hidden rows. When no row is hit, bOuterRow tells whether the
// point lies above a horizontal dock bar or left of a vertical one; DockControlBar then puts the
// new row first instead of last. A point inside the bar but on no row leaves it FALSE.
CUIXDockBarRow* CUIXDockBar::RowFromPoint(CPoint pt, BOOL& bOuterRow) const
{
    bOuterRow = FALSE;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos);
        CRect rectRow;
        pRow->GetWindowRect(rectRow);
        if (pRow->IsVisible() && rectRow.PtInRect(pt))
            return pRow;
    }
    CRect rectBar;
    GetWindowRect(rectBar);
    bOuterRow = IsHorizontal() ? pt.y < rectBar.top : pt.x < rectBar.left;
    return NULL;
}

// The rectangle is in this bar's client coordinates and its top left corner alone decides the row,
// so a rectangle spanning two rows gives the one where it starts.
CUIXDockBarRow* CUIXDockBar::RowFromRect(CRect rect) const
{
    CPoint pt = rect.TopLeft();
    ClientToScreen(&pt);
    BOOL bOuterRow = FALSE;
    return RowFromPoint(pt, bOuterRow);
}

//////////////////////////////////////////////////////////////////////////////
// Rows

CUIXDockBarRow* CUIXDockBar::CreateRow(CUIXDockBar* pParentDockBar, int nOffset, int nHeight)
{
    CUIXDockBarRow* pRow = new CUIXDockBarRow(pParentDockBar, nOffset, nHeight);
    if (!pRow->Create()) {
        delete pRow;
        return NULL;
    }
    return pRow;
}

// Inserts a row before posRowBefore, or at the end when it is NULL. The offset is the total height
// of the visible rows ahead of it: with rows of 26, 30 (hidden) and 24, an appended row starts at
// 50. Returns NULL with the list unchanged when the row cannot be created.
CUIXDockBarRow* CUIXDockBar::AddRow(POSITION posRowBefore, int nRowHeight)
{
    int nOffset = 0;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL && pos != posRowBefore;) {
        CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (pRow->IsVisible())
            nOffset += pRow->GetRowHeight();
    }
    ResizeDockBar(nRowHeight, TRUE);
    CUIXDockBarRow* pRow = CreateRow(this, nOffset, nRowHeight);
    if (pRow == NULL) {
        // The bar gives back the room it took for the row it could not make.
        ResizeDockBar(-nRowHeight, TRUE);
        return NULL;
    }
    if (posRowBefore != NULL) {
        POSITION posNew = m_lstDockBarRows.InsertBefore(posRowBefore, pRow);
        // Rows behind the new one were placed without it, so they move down by its height. An
        // appended row has nothing behind it.
        OnInsertRow(posNew);
    } else {
        m_lstDockBarRows.AddTail(pRow);
    }
    return pRow;
}

BOOL CUIXDockBar::RemoveRow(CUIXDockBarRow* pRow)
{
    // A row that is not ours must leave the bar's size alone.
    POSITION pos = m_lstDockBarRows.Find(pRow);
    if (pos == NULL)
        return FALSE;
    // A hidden row takes up no thickness in the dock bar, so there is nothing to give back.
    if (pRow->IsVisible())
        ResizeDockBar(-pRow->GetRowHeight(), TRUE);
    // The row has to be in the list still, since its position is where the walk over the following
    // rows begins. Deleting it comes last because its height is read in both steps before.
    OnRemoveRow(pos, FALSE);
    m_lstDockBarRows.RemoveAt(pos);
    delete pRow;
    return TRUE;
}

void CUIXDockBar::OnInsertRow(POSITION pos)
{
    int nHeight = ((CUIXDockBarRow*)m_lstDockBarRows.GetAt(pos))->GetRowHeight();
    // The loop's first GetNext steps over the inserted row, so the rows after it move and the row
    // itself stays.
    for (m_lstDockBarRows.GetNext(pos); pos != NULL;)
        ((CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos))->Move(nHeight);
}

void CUIXDockBar::OnRemoveRow(POSITION pos, BOOL bByShow)
{
    CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetAt(pos);
    // A hidden row being removed left no gap to close. When the call comes from ShowRow, bByShow
    // makes the following rows move whatever the row's visibility flag says at that moment.
    if (!pRow->IsVisible() && !bByShow)
        return;
    int nHeight = pRow->GetRowHeight();
    for (m_lstDockBarRows.GetNext(pos); pos != NULL;)
        ((CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos))->Move(-nHeight);
}

// Returns the change that the dock bar must follow. The row may apply a different amount than
// requested, so the rows after it move by what Resize reports and not by nOffset. A hidden row is
// resized too but gives 0, since it takes no room. The row must be in m_lstDockBarRows.
int CUIXDockBar::OnResizeRow(CUIXDockBarRow* pRowToResize, int nOffset)
{
    int nApplied = pRowToResize->Resize(nOffset);
    if (!pRowToResize->IsVisible())
        return 0;
    POSITION pos = m_lstDockBarRows.Find(pRowToResize);
    for (m_lstDockBarRows.GetNext(pos); pos != NULL;)
        ((CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos))->Move(nApplied);
    return nApplied;
}

void CUIXDockBar::OnShowRow(POSITION pos, BOOL bShow)
{
    if (bShow)
        OnInsertRow(pos);
    else
        OnRemoveRow(pos, TRUE);
}

// Returns the thickness change really applied. A row with bars is not shrunk below its minimum:
// going from 40 to 30 with a minimum of 35 changes nothing and returns 0. Growing, or shrinking an
// empty row, skips that test.
int CUIXDockBar::ResizeRow(CUIXDockBarRow* pRow, int nNewSize, BOOL bAdjustLayout)
{
    int nDelta = nNewSize - pRow->GetRowHeight();
    if (nDelta < 0 && !pRow->IsEmpty()) {
        CSize sizeMin = pRow->CalcFixedLayout(TRUE, IsHorizontal());
        if (nNewSize < (IsHorizontal() ? sizeMin.cy : sizeMin.cx))
            return 0;
    }
    int nApplied = OnResizeRow(pRow, nDelta);
    ResizeDockBar(nApplied, bAdjustLayout);
    return nApplied;
}

// Moves the rows behind this one and changes the dock bar's thickness by the same height, so that
// the rows still fill it. The row's own visibility is not set here.
void CUIXDockBar::ShowRow(CUIXDockBarRow* pRow, BOOL bShow, BOOL bAdjustLayout)
{
    POSITION pos = m_lstDockBarRows.Find(pRow);
    if (pos == NULL)
        return;
    OnShowRow(pos, bShow);
    ResizeDockBar(bShow ? pRow->GetRowHeight() : -pRow->GetRowHeight(), bAdjustLayout);
}

// Swaps two rows when one is the nearest visible neighbour of the other, and otherwise does
// nothing; hidden rows may lie between them. Each row moves by the other's height: with the first
// at 0, 20 high, and the second at 20, 30 high, the second moves by -20 to 0 and the first by 30
// to 30. The total thickness stays the same.
void CUIXDockBar::SwapRows(CUIXDockBarRow* pFirstRow, CUIXDockBarRow* pSecondRow)
{
    POSITION posFirst = m_lstDockBarRows.Find(pFirstRow);
    POSITION posSecond = m_lstDockBarRows.Find(pSecondRow);
    if (posFirst == NULL || posSecond == NULL)
        return;
    POSITION pos = posFirst;
    BOOL bSecondAfter = FindNextVisibleRow(pos, TRUE) == pSecondRow;
    pos = posFirst;
    if (!bSecondAfter && FindNextVisibleRow(pos, FALSE) != pSecondRow)
        return;
    m_lstDockBarRows.SetAt(posFirst, pSecondRow);
    m_lstDockBarRows.SetAt(posSecond, pFirstRow);
    int nFirstHeight = pFirstRow->GetRowHeight();
    int nSecondHeight = pSecondRow->GetRowHeight();
    pSecondRow->Move(bSecondAfter ? -nFirstHeight : nFirstHeight);
    pFirstRow->Move(bSecondAfter ? nSecondHeight : -nSecondHeight);
    FixupVirtualRects();
}

void CUIXDockBar::ResizeDockBar(int nOffset, BOOL bAdjustLayout)
{
    CRect rect;
    GetWindowRect(rect);
    // SetWindowPos-style positions of a child window are relative to its parent, so the screen
    // rectangle is converted before it is changed.
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rect);
    // The edge facing the middle of the frame moves and the outer edge stays put. For a right dock
    // bar at 780 to 800, growing by 26 gives 754 to 800.
    switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_RIGHT:
        rect.left -= nOffset;
        break;
    case CBRS_ALIGN_LEFT:
        rect.right += nOffset;
        break;
    case CBRS_ALIGN_TOP:
        rect.bottom += nOffset;
        break;
    case CBRS_ALIGN_BOTTOM:
        rect.top -= nOffset;
        break;
    }
    MoveBar(rect, TRUE, NULL);
    if (bAdjustLayout)
        AdjustDockSiteLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Bars

void CUIXDockBar::DockControlBar(CUIXControlBar* pWnd, int nDockMethod, LPCRECT lpRect)
{
    CRect rectDock(0, 0, 0, 0);
    if (lpRect != NULL)
        rectDock = *lpRect;
    CSize sizeBar = pWnd->CalcFixedLayout(FALSE, IsHorizontal());
    const int nRowHeight = IsHorizontal() ? sizeBar.cy : sizeBar.cx;
    // A bar that is already listed here stays where it is; adding it again would put it in the
    // list twice.
    if (m_lstControlBars.Find(pWnd) != NULL)
        return;

    CUIXDockBarRow* pRow = NULL;
    BOOL bInsertBefore = FALSE;
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE) {
        // RowFromPoint's outer-row result lands in bInsertBefore, so a drop above a horizontal
        // dock bar or left of a vertical one makes a new first row.
        pRow = RowFromPoint(CUIXControlBar::GetCursorOfMessage(), bInsertBefore);
    } else if (nDockMethod == UIX_DOCKMETHOD_RECT || nDockMethod == UIX_DOCKMETHOD_DBLCLICK) {
        const BOOL bDblClick = nDockMethod == UIX_DOCKMETHOD_DBLCLICK;
        const int nRecentRow = pWnd->GetRecentRowIndex();
        if (CUIXDockManager::m_bRestoringLayout) {
            // Rows up to the bar's remembered index exist before it takes its place there.
            while (GetRowCount() <= nRecentRow && AddRow(NULL, nRowHeight) != NULL) {
            }
            POSITION pos = m_lstDockBarRows.FindIndex(nRecentRow);
            pRow = pos != NULL ? (CUIXDockBarRow*)m_lstDockBarRows.GetAt(pos) : NULL;
        } else if (bDblClick && nRecentRow >= 0 && nRecentRow < GetRowCount()) {
            pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetAt(m_lstDockBarRows.FindIndex(nRecentRow));
            // Takes effect if the remembered row cannot accept the bar: the new row then goes in
            // front of it, so the bar gets its old index back.
            bInsertBefore = TRUE;
        } else if (bDblClick && !pWnd->GetRecentDockedRect().IsRectEmpty()) {
            pRow = RowFromRect(pWnd->GetRecentDockedRect());
        } else if (!bDblClick && lpRect != NULL) {
            pRow = RowFromRect(rectDock);
        }
        if (pRow == NULL)
            pRow = AddRow(NULL, nRowHeight);
        // The passed rectangle served to pick the row. The place inside the row comes from the
        // bar's remembered docked rectangle, kept in client coordinates and turned into screen
        // coordinates here.
        rectDock = pWnd->GetRecentDockedRect();
        ClientToScreen(rectDock);
    }

    // The position is noted before pRow may be cleared below, because a row that refuses the bar
    // still decides where the new row goes.
    POSITION posRow = pRow != NULL ? m_lstDockBarRows.Find(pRow) : NULL;
    // An exclusive row takes no further bar, and a bar that allows no siblings can join an empty
    // row but not an occupied one.
    if (pRow != NULL && (pRow->IsExclusiveRow() || (!pWnd->DoesAllowSiblingBars() && !pRow->IsEmpty())))
        pRow = NULL;
    if (pRow == NULL) {
        POSITION posBefore = NULL;
        if (posRow != NULL) {
            posBefore = posRow;
            // Steps to the row after the refusing one. Behind the last row this gives NULL, which
            // makes AddRow append.
            if (!bInsertBefore)
                m_lstDockBarRows.GetNext(posBefore);
        } else if (bInsertBefore) {
            posBefore = m_lstDockBarRows.GetHeadPosition();
        }
        pRow = AddRow(posBefore, nRowHeight);
        if (pRow == NULL)
            return;
    }

    pWnd->AttachToDockBar(this, nDockMethod);
    pRow->AddControlBar(pWnd, nDockMethod, rectDock.IsRectEmpty() ? NULL : &rectDock);
    // Attaching can change the bar's fixed size, and the row was made or chosen with the earlier
    // one, so its thickness is corrected when the two differ.
    CSize sizeAfter = pWnd->CalcFixedLayout(FALSE, IsHorizontal());
    if (sizeAfter != sizeBar)
        ResizeRow(pRow, IsHorizontal() ? sizeAfter.cy : sizeAfter.cx, TRUE);
    m_lstControlBars.AddTail(pWnd);
    AdjustDockSiteLayout();
    ShowWindow(SW_SHOW);
}

// Puts a bar into the target's row just before it: to its left, or above it in a vertical dock
// bar. Fails when the target is in no row here. A target starting at 200 and a bar 80 wide give
// the rectangle 110 to 190, leaving a gap of 10.
BOOL CUIXDockBar::DockControlBarLeftOf(CUIXControlBar* pBarToDock, CUIXControlBar* pTargetBar)
{
    CUIXDockBarRow* pRow = FindRowByBar(pTargetBar);
    if (pRow == NULL)
        return FALSE;
    CRect rectTarget;
    pTargetBar->GetWindowRect(rectTarget);
    ScreenToClient(rectTarget);
    CSize sizeBar = pBarToDock->CalcFixedLayout(FALSE, IsHorizontal());
    const int kGap = 10;
    CRect rect = IsHorizontal()
                     ? CRect(rectTarget.left - sizeBar.cx - kGap, rectTarget.top, rectTarget.left - kGap,
                             rectTarget.bottom)
                     : CRect(rectTarget.left, rectTarget.top - sizeBar.cy - kGap, rectTarget.right,
                             rectTarget.top - kGap);
    pBarToDock->AttachToDockBar(this, UIX_DOCKMETHOD_RECT);
    // Stays set until the layout and the virtual rectangles are done, and is cleared on the way
    // out; an early return added in between would leave the row ignoring visibility.
    pRow->SetIgnoreBarVisibility(TRUE);
    ClientToScreen(rect);
    pRow->AddControlBar(pBarToDock, UIX_DOCKMETHOD_RECT, rect);
    POSITION posTarget = m_lstControlBars.Find(pTargetBar);
    if (posTarget != NULL)
        m_lstControlBars.InsertBefore(posTarget, pBarToDock);
    else
        m_lstControlBars.AddTail(pBarToDock);
    AdjustDockSiteLayout();
    FixupVirtualRects();
    pRow->SetIgnoreBarVisibility(FALSE);
    return TRUE;
}

void CUIXDockBar::RemoveControlBar(CUIXControlBar* pWnd, CUIXControlBar* /*pSecondBar*/)
{
    POSITION pos = m_lstControlBars.Find(pWnd);
    if (pos == NULL)
        return;
    m_lstControlBars.RemoveAt(pos);
    if (CUIXDockBarRow* pRow = FindRowByBar(pWnd))
        pRow->RemoveControlBar(pWnd);
}

// Handles a drag step: floats the bar, moves it to a new or another row, or slides it within its
// own. Returns TRUE when the bar was floated and FALSE in the other cases, including when it has
// no row. dx and dy are applied to a copy of the virtual rectangle first, so the decision is made
// on where the bar would be.
BOOL CUIXDockBar::MoveControlBar(CUIXControlBar* pBar, UINT /*nFlags*/, int dx, int dy)
{
    CRect rectWork;
    pBar->GetVirtualRect(rectWork);
    rectWork.OffsetRect(dx, dy);
    CUIXDockBarRow* pRow = pBar->GetDockBarRow();
    if (pRow == NULL)
        return FALSE;
    CRect rectRow;
    pRow->GetWindowRect(rectRow);

    CUIXDockBar* pDockBarNear = NULL;
    if (pBar->CheckDockingState(CUIXDockManager::m_nDockSensitivity, pDockBarNear)) {
        pBar->OffsetVirtualRect(dx, dy);
        CRect rectFloat;
        pBar->GetVirtualRect(rectFloat);
        pBar->FloatBar(rectFloat, UIX_DOCKMETHOD_MOUSE, TRUE);
        return TRUE;
    }

    BOOL bOuterRow = FALSE;
    CUIXDockBarRow* pRowUnder = RowFromPoint(rectWork.CenterPoint(), bOuterRow);
    // Positive when the bar went up (left) of its row, negative when it went down (right).
    const int nOffset = IsHorizontal() ? std::min(rectRow.bottom - rectWork.bottom, rectRow.top - rectWork.top)
                                       : std::min(rectRow.right - rectWork.right, rectRow.left - rectWork.left);
    // The bar leaves its row after travelling more than two thirds of its own thickness: for a bar
    // 30 high the limit is 20, so 20 pixels keep it and 21 release it.
    const int nLimit = IsHorizontal() ? 2 * rectWork.Height() / 3 : 2 * rectWork.Width() / 3;
    if (std::abs(nOffset) > nLimit) {
        if (pRow->GetControlBarList().GetCount() > 1 && nOffset < pRow->GetRowHeight()) {
            const int nThickness = IsHorizontal() ? rectWork.Height() : rectWork.Width();
            POSITION posRow = m_lstDockBarRows.Find(pRow);
            POSITION posBefore = posRow;
            // Below the bar's row: before the next visible row, or at the end.
            if (nOffset < 0)
                FindNextVisibleRow(posBefore, TRUE);
            pRow->RemoveControlBar(pBar);
            if (CUIXDockBarRow* pNewRow = AddRow(posBefore, nThickness))
                pNewRow->AddControlBarAtPosition(pBar, UIX_DOCKMETHOD_MOUSE);
            return FALSE;
        }
        if (pRowUnder != NULL && pRowUnder != pRow) {
            SetRedraw(FALSE);
            // An exclusive row cannot share its place with another bar, so the whole rows trade
            // places instead of the bar changing rows.
            if (pRow->IsExclusiveRow() || pRowUnder->IsExclusiveRow()) {
                SwapRows(pRow, pRowUnder);
            } else {
                pRow->RemoveControlBar(pBar);
                // Removing the bar may have removed its row, and with it moved the one under the centre.
                pRowUnder->AddControlBarAtPosition(pBar, UIX_DOCKMETHOD_MOUSE);
            }
            SetRedraw(TRUE);
            // Painting was switched off during the move and turning it on again repaints nothing
            // by itself, so the dock bar and its children are redrawn at once.
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return FALSE;
        }
    }
    if (std::abs(nOffset) < rectRow.bottom - rectRow.top)
        pRow->MoveControlBar(pBar, dx, dy, TRUE);
    return FALSE;
}

// Passes the request to the row holding the bar. Returns FALSE when the bar is not a
// CUIXControlBar or is in none of the rows.
BOOL CUIXDockBar::ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL /*bActivate*/)
{
    CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pBar);
    CUIXDockBarRow* pRow = pControlBar != NULL ? FindRowByBar(pControlBar) : NULL;
    return pRow != NULL && pRow->ShowControlBar(pControlBar, bShow, bDelay);
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXDockBar::RecalcLayout()
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        ((CUIXBaseControlBar*)m_lstControlBars.GetNext(pos))->RecalcLayout();
}

// Brings each visible row to the thickness its bars need, then returns the window's size, which
// ResizeRow has changed along the way. The rows are resized without a dock site layout, so that
// none starts while sizes are still being worked out. A row reporting no thickness keeps its
// present one.
CSize CUIXDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (!pRow->IsVisible())
            continue;
        CSize size = pRow->CalcFixedLayout(bStretch, bHorz);
        int nAcross = IsHorizontal() ? size.cy : size.cx;
        if (nAcross > 0 && nAcross != pRow->GetRowHeight())
            ResizeRow(pRow, nAcross, FALSE);
    }
    CRect rect;
    GetWindowRect(rect);
    return rect.Size();
}

void CUIXDockBar::FixupVirtualRects()
{
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;)
        ((CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos))->UpdateVirtualRects(FALSE, NULL);
}

// Works from the difference to the present client area, so it has to run before the window takes
// its new size. Going from 800 to 760 wide gives dx = -40, passed to each row as a shrink of 40 at
// the right edge. With no difference the rows just expand their stretched bars.
void CUIXDockBar::RepositionBars(CRect& rectNewClientArea)
{
    CRect rectClient;
    GetClientRect(rectClient);
    const int dx = rectNewClientArea.Width() - rectClient.Width();
    const int dy = rectNewClientArea.Height() - rectClient.Height();
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CUIXDockBarRow* pRow = (CUIXDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (dx != 0)
            pRow->RepositionBars(rectNewClientArea, WMSZ_RIGHT, dx > 0, std::abs(dx));
        if (dy != 0)
            pRow->RepositionBars(rectNewClientArea, WMSZ_BOTTOM, dy > 0, std::abs(dy));
        if (dx == 0 && dy == 0)
            pRow->ExpandStretchedBarsRect();
    }
}

BOOL CUIXDockBar::SetDockBarPos(const CWnd* pWndInsertAfter, const CRect& rect, UINT nFlags)
{
    SetBarWindowPos(pWndInsertAfter, rect.left, rect.top, rect.Width(), rect.Height(), nFlags | SWP_NOACTIVATE, NULL);
    return TRUE;
}

void CUIXDockBar::AdjustDockSiteLayout()
{
    CWnd* pParent = GetParent();
    // With a dock manager the whole layout is its job. Without one, a dialog that is the
    // application's main window is merely noted in m_bMainWindowIsDialog.
    if (CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pParent)) {
        pManager->AdjustDockingLayout();
        return;
    }
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog)) && pParent == AfxGetMainWnd())
        m_bMainWindowIsDialog = TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

BOOL CUIXDockBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
    // Tells Windows the background is done, so no default erase follows the visual manager's fill.
    return TRUE;
}

void CUIXDockBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    // No bar menu opens over another popup menu, during toolbar customizing or while a bar is
    // being dragged.
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL || CUIXToolBar::IsCustomizeMode() || IsDragMode())
        return;
    CFrameWnd* pFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : GetTopLevelFrame();
    if (pFrame != NULL)
        OnShowControlBarsMenu(pFrame, point);
}

void CUIXDockBar::OnDestroy()
{
    // Leaves the dock site while the window still exists and before the base class handles its
    // destruction.
    RemoveFromDockSite(this, FALSE, FALSE, FALSE, NULL);
    CUIXBaseControlBar::OnDestroy();
}

void CUIXDockBar::OnNcDestroy()
{
    CUIXBaseControlBar::OnNcDestroy();
    // Has to be the last statement, since no member may be touched afterwards. While creating is
    // set the object stays alive, because the code that is making it still uses it.
    if (!creating)
        delete this;
}
