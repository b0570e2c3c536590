// A dock bar's row: placing, arranging, shrinking, showing and removing its bars.
#include "UIXDockBarRow.h"

#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cstdlib>

// Lays out the bars of one dock bar row, which runs left to right in a horizontal dock bar and top
// to bottom in a vertical one. The list order is the order along the row. A bar has a window
// rectangle, where it is, and a virtual rectangle, where it wants to be; dragging and resizing
// push bars away from the second and later bring them back. The arranging steps push overlapping
// bars apart, shift them into the row and then shrink them, reading and writing positions through
// a geometry object, so the same arithmetic runs on real windows or on working rectangles.
// Inserting or removing a bar also updates the row's visibility and thickness through the parent
// dock bar, which deletes the row when its last bar is removed.
IMPLEMENT_DYNAMIC(CUIXDockBarRow, CObject)

namespace {

// Moves and sizes keep the z-order and activation.
const UINT kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE;
// Border of an auto-hide button, by which the buttons of one group overlap.
const int kAutoHideButtonBorder = 1;

// The bar's window and virtual rectangles (screen); TRUE when the window lies away from where the bar wants.
BOOL IsDisplaced(const CUIXControlBar* pBar, CRect& rectWindow, CRect& rectVirtual)
{
    // Both rectangles are filled whatever the answer, and callers go on to use them. The whole
    // rectangles are compared, so a different length or a different position across the row also
    // counts as displaced.
    pBar->GetWindowRect(rectWindow);
    pBar->GetVirtualRect(rectVirtual);
    return rectWindow != rectVirtual;
}

// The rectangle takes the other one's edges along the row and keeps its own across it.
void CopyAlongEdges(CRect& rect, const CRect& rectFrom, BOOL bHorz)
{
    if (bHorz) {
        rect.left = rectFrom.left;
        rect.right = rectFrom.right;
    } else {
        rect.top = rectFrom.top;
        rect.bottom = rectFrom.bottom;
    }
}

} // namespace

// Works on the real windows: a Set moves the window at once, and the next Get already reads the
// new place. Rectangles are in screen coordinates.
struct CUIXDockBarRow::LiveGeometry : CUIXDockBarRow::BarGeometry
{
    explicit LiveGeometry(const CUIXDockBarRow* pRow) : row(pRow) {}
    CRect Get(CUIXControlBar* pBar) const override
    {
        CRect rect;
        pBar->GetWindowRect(rect);
        return rect;
    }
    void Set(CUIXControlBar* pBar, const CRect& rect) const override { row->PlaceBar(pBar, rect, kMoveFlags); }
    int Stretch(CUIXControlBar* pBar, int nOffset) const override { return pBar->StretchBy(nOffset); }
    const CUIXDockBarRow* row;
};

// Does the same steps on the rectangle stored in the bar, without moving a window. The working
// rectangles must be filled before the first Get, as ExpandStretchedBarsRect does.
struct CUIXDockBarRow::WorkingGeometry : CUIXDockBarRow::BarGeometry
{
    explicit WorkingGeometry(const CUIXDockBarRow* pRow) : row(pRow) {}
    CRect Get(CUIXControlBar* pBar) const override { return pBar->GetWorkingRect(); }
    void Set(CUIXControlBar* pBar, const CRect& rect) const override { pBar->GetWorkingRect() = rect; }
    int Stretch(CUIXControlBar* pBar, int nOffset) const override
    {
        // There is no window here to limit the change, so the limit is worked out first. Just the
        // right or bottom edge moves: the bar keeps its start, and the caller shifts it if needed.
        int nApplied = LimitStretch(pBar, nOffset);
        CRect& rect = pBar->GetWorkingRect();
        (row->IsHorizontal() ? rect.right : rect.bottom) += nApplied;
        return nApplied;
    }
    const CUIXDockBarRow* row;
};

// A NULL parent is accepted here and gives alignment 0, but most other methods use the parent
// without a check. The 10 is the allocation block of the list, not a limit on the number of bars.
CUIXDockBarRow::CUIXDockBarRow(CUIXDockBar* pParentDockBar, int nOffset, int nHeight)
    : m_nIgnoreBarVisibility(0), m_bVisible(TRUE), m_nRowHeight(nHeight), m_nRowOffset(nOffset),
      m_lstControlBars(10), m_dwRowAlignment(pParentDockBar != NULL ? pParentDockBar->GetCurrentAlignment() : 0),
      m_pParentDockBar(pParentDockBar), m_nExtraSpace(0), m_nExtraFirst(0)
{
}

CUIXDockBarRow::~CUIXDockBarRow()
{
    // Frees the list nodes alone: a CObList does not delete the objects it points to, so the bars
    // outlive the row.
    m_lstControlBars.RemoveAll();
}

//////////////////////////////////////////////////////////////////////////////
// Geometry helpers

BOOL CUIXDockBarRow::IsBarVisible(const CUIXControlBar* pBar) const
{
    // While the counter is not zero, hidden bars count as visible in all the walks made through
    // NextVisible.
    return m_nIgnoreBarVisibility != 0 || pBar->IsVisible();
}

CRect CUIXDockBarRow::BarRect(const CUIXControlBar* pBar) const
{
    // The answer is in client coordinates of the dock bar, while the geometry objects use screen
    // coordinates. The two must not be mixed in one subtraction.
    CRect rect;
    pBar->GetWindowRect(rect);
    m_pParentDockBar->ScreenToClient(rect);
    return rect;
}

void CUIXDockBarRow::OffsetAlong(CRect& rect, int nDelta) const
{
    if (IsHorizontal())
        rect.OffsetRect(nDelta, 0);
    else
        rect.OffsetRect(0, nDelta);
}

void CUIXDockBarRow::PlaceBar(CUIXControlBar* pBar, const CRect& rectScreen, UINT nFlags) const
{
    // Takes a screen rectangle; a child window is positioned in its parent's client coordinates,
    // hence the conversion.
    CRect rect = rectScreen;
    m_pParentDockBar->ScreenToClient(rect);
    pBar->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags, NULL);
}

CUIXControlBar* CUIXDockBarRow::NextVisible(POSITION& pos, BOOL bForward) const
{
    // The position is left past the bar returned, so calling again continues the walk. When just
    // hidden bars remain it runs to NULL and the answer is NULL, which is why loops that test the
    // position must test the bar as well.
    while (pos != NULL) {
        CUIXControlBar* pBar = (CUIXControlBar*)(bForward ? m_lstControlBars.GetNext(pos)
                                                          : m_lstControlBars.GetPrev(pos));
        if (IsBarVisible(pBar))
            return pBar;
    }
    return NULL;
}

void CUIXDockBarRow::GetWindowRect(CRect& rect) const
{
    if (m_pParentDockBar == NULL || m_pParentDockBar->GetSafeHwnd() == NULL) {
        // With no dock bar window the row has an empty rectangle, which Arrange and RepositionBars
        // take as a sign to do nothing.
        rect.SetRectEmpty();
        return;
    }
    m_pParentDockBar->GetWindowRect(rect);
    if (IsHorizontal()) {
        // The row spans the whole length of the dock bar; its offset and height cut out the strip
        // across it. With a dock bar top of 100, an offset of 26 and a height of 24, the row runs
        // from 126 to 150.
        rect.top += m_nRowOffset;
        rect.bottom = rect.top + m_nRowHeight;
    } else {
        rect.left += m_nRowOffset;
        rect.right = rect.left + m_nRowHeight;
    }
}

void CUIXDockBarRow::GetClientRect(CRect& rect) const
{
    GetWindowRect(rect);
    if (rect.IsRectNull())
        return;
    m_pParentDockBar->ScreenToClient(rect);
    if (IsHorizontal()) {
        // Across the row the rectangle starts at 0, not at the row's offset. A caller that needs
        // the place inside the dock bar adds m_nRowOffset itself, as AddControlBar does.
        rect.top = 0;
        rect.bottom = m_nRowHeight;
    } else {
        rect.left = 0;
        rect.right = m_nRowHeight;
    }
}

void CUIXDockBarRow::ScreenToClient(CRect& rect) const
{
    m_pParentDockBar->ScreenToClient(rect);
}

void CUIXDockBarRow::GetAvailableRect(CRect& rect) const
{
    GetWindowRect(rect);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        int nLength = Length(BarRect(pBar));
        if (IsHorizontal())
            rect.DeflateRect(nLength, 0);
        else
            rect.DeflateRect(0, nLength);
    }
}

int CUIXDockBarRow::GetVisibleCount() const
{
    int nCount = 0;
    // NextVisible advances the position inside the condition, so the loop needs no step of its
    // own.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); NextVisible(pos, TRUE) != NULL;)
        nCount++;
    return nCount;
}

CSize CUIXDockBarRow::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // A hidden row takes no thickness, whatever its bars would ask for.
    if (!m_bVisible)
        return bHorz ? CSize(32767, 0) : CSize(0, 32767);
    CSize size(0, 0);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        // Lengths add up and the thickest bar decides the thickness: horizontal bars of 100x24 and
        // 80x26 give 180x26, before the extra space.
        CSize sizeBar = pBar->CalcFixedLayout(bStretch, bHorz);
        if (bHorz) {
            size.cx += sizeBar.cx;
            size.cy = std::max(size.cy, sizeBar.cy);
        } else {
            size.cy += sizeBar.cy;
            size.cx = std::max(size.cx, sizeBar.cx);
        }
    }
    // The extra space is added just when some bar has thickness, so a row whose bars are all
    // hidden stays at zero instead of leaving an empty strip.
    LONG& nThickness = bHorz ? size.cy : size.cx;
    if (nThickness > 0)
        nThickness += m_nExtraSpace;
    return size;
}

int CUIXDockBarRow::GetMaxBarThickness(BOOL bVisibleOnly) const
{
    // Measures the windows as they are now, where CalcFixedLayout asks the bars what they want.
    // With bVisibleOnly FALSE hidden bars count too; an empty row gives 0 without the extra space.
    int nMax = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetNext(pos);
        if (!bVisibleOnly || IsBarVisible(pBar))
            nMax = std::max(nMax, Thickness(BarRect(pBar)));
    }
    return nMax != 0 ? nMax + m_nExtraSpace : 0;
}

CUIXControlBar* CUIXDockBarRow::GetFirstVisibleBar(BOOL bFromStart) const
{
    POSITION pos = bFromStart ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition();
    return NextVisible(pos, bFromStart);
}

int CUIXDockBarRow::GetLastBarEnd() const
{
    if (m_lstControlBars.IsEmpty())
        return 0;
    // Takes the tail of the list even if that bar is hidden. The result is in dock bar client
    // coordinates.
    return End(BarRect((CUIXControlBar*)m_lstControlBars.GetTail()));
}

int CUIXDockBarRow::FreeLength(const BarGeometry& g) const
{
    // Gaps between bars count as free, because just the bar lengths are subtracted. In a row of
    // 500, bars of 200 and 250 leave 50; bars of 300 and 250 give -50, the amount by which the
    // bars have to shrink.
    CRect rectRow;
    GetWindowRect(rectRow);
    int nFree = Length(rectRow);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        nFree -= Length(g.Get(pBar));
    }
    return nFree;
}

int CUIXDockBarRow::GetAvailableLength(BOOL bUseVirtualRect) const
{
    // The virtual rectangles: the room left if every bar had its wanted length.
    struct VirtualGeometry : LiveGeometry
    {
        using LiveGeometry::LiveGeometry;
        CRect Get(CUIXControlBar* pBar) const override
        {
            CRect rect;
            pBar->GetVirtualRect(rect);
            return rect;
        }
    };
    // The live answer tells what is free now; the virtual one is smaller when bars have been
    // shrunk below their wanted lengths, and may be negative although the bars fit on screen.
    return bUseVirtualRect ? FreeLength(VirtualGeometry(this)) : FreeLength(LiveGeometry(this));
}

BOOL CUIXDockBarRow::IsExclusiveRow() const
{
    // Hidden bars are asked too, so a hidden bar that refuses siblings still makes the row
    // exclusive.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        if (!((CUIXControlBar*)m_lstControlBars.GetNext(pos))->DoesAllowSiblingBars())
            return TRUE;
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Adding and removing bars

void CUIXDockBarRow::AddControlBar(CUIXControlBar* pControlBar, int /*nDockMethod*/, LPCRECT lpRect, BOOL bAddLast)
{
    CPoint ptBar;
    // Without a usable rectangle the bar goes to the start of the row, or after the last bar with
    // a gap. The gap is left out when the last bar ends at 0 or the row is empty.
    if (lpRect == NULL || ::IsRectEmpty(lpRect)) {
        int nPosition = 0;
        if (bAddLast) {
            nPosition = GetLastBarEnd();
            if (nPosition > 0)
                nPosition += g_uixGlobalData.autoHideBarSize;
        }
        CRect rectRow;
        GetClientRect(rectRow);
        // When m_nExtraFirst is 1 the extra space lies before the bars, so the bar is placed past
        // it.
        int nAcross = m_nRowOffset + (m_nExtraFirst == 1 ? m_nExtraSpace : 0);
        ptBar = IsHorizontal() ? CPoint(rectRow.left + nPosition, nAcross) : CPoint(nAcross, rectRow.top + nPosition);
    } else {
        CRect rect = *lpRect;
        CRect rectRow;
        GetWindowRect(rectRow);
        // The rectangle comes in screen coordinates. It and the row are both converted, so their
        // difference is the distance from the start of the row.
        ScreenToClient(rect);
        ScreenToClient(rectRow);
        CRect rectDockBar;
        m_pParentDockBar->GetClientRect(rectDockBar);
        ptBar = IsHorizontal() ? CPoint(rect.left - rectRow.left, rectDockBar.top + m_nRowOffset)
                               : CPoint(rectDockBar.left + m_nRowOffset, rect.top - rectRow.top);
    }
    // The bar's own fixed size is used; the size of the caller's rectangle is ignored.
    CSize size = pControlBar->CalcFixedLayout(FALSE, IsHorizontal());
    pControlBar->SetBarWindowPos(NULL, ptBar.x, ptBar.y, size.cx, size.cy, kMoveFlags | SWP_FRAMECHANGED, NULL);
    // The insertion reads the bar's window to find its place in the list, so the bar must have
    // been positioned already. The virtual rectangle is updated last, once arranging has settled
    // the place.
    OnInsertControlBar(pControlBar);
    pControlBar->UpdateVirtualRect();
}

void CUIXDockBarRow::AddControlBarAtPosition(CUIXControlBar* pControlBar, int nDockMethod)
{
    CRect rectBar = BarRect(pControlBar);
    int nPosition = Start(rectBar);
    // For a mouse dock the bar is placed so that the point it was grabbed by stays under the
    // cursor. With the cursor at x 300 in the dock bar, a hot point at 12 and a left border of 2,
    // the bar starts at 286.
    if (nDockMethod == UIX_DOCKMETHOD_MOUSE) {
        CPoint ptCursor = CUIXControlBar::GetCursorOfMessage();
        m_pParentDockBar->ScreenToClient(&ptCursor);
        CRect rectWindow, rectClient;
        pControlBar->GetWindowRect(rectWindow);
        pControlBar->GetClientRect(rectClient);
        pControlBar->ClientToScreen(rectClient);
        CPoint ptHot = pControlBar->GetDragHotPoint();
        nPosition = (IsHorizontal() ? ptCursor.x - ptHot.x : ptCursor.y - ptHot.y) -
                    (rectClient.left - rectWindow.left);
    }
    CPoint pt = IsHorizontal() ? CPoint(nPosition, m_nRowOffset) : CPoint(m_nRowOffset, nPosition);
    // The size is kept here, unlike in AddControlBar; only the place changes before the bar enters
    // the list.
    pControlBar->SetBarWindowPos(NULL, pt.x, pt.y, 0, 0, kMoveFlags | SWP_NOSIZE, NULL);
    OnInsertControlBar(pControlBar);
    pControlBar->UpdateVirtualRect();
}

void CUIXDockBarRow::OnInsertControlBar(CUIXControlBar* pControlBar)
{
    // The rectangle is read before the row can be resized or arranged, so both the list place and
    // the thickness come from where the caller put the bar.
    CRect rectNew = BarRect(pControlBar);
    POSITION posBefore = NULL;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL; m_lstControlBars.GetNext(pos)) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetAt(pos);
        // The comparison is strict, so a bar with an equal start goes after the one already there:
        // with starts 0, 100 and 200, a new bar at 100 goes before the one at 200. A bar without a
        // parent dock bar also ends the search.
        if (Start(rectNew) < Start(BarRect(pBar)) || pBar->GetParentDockBar() == NULL) {
            posBefore = pos;
            break;
        }
    }
    if (posBefore != NULL)
        m_lstControlBars.InsertBefore(posBefore, pControlBar);
    else
        m_lstControlBars.AddTail(pControlBar);

    // The bar must be in the list by now, since the row's visibility is worked out from the list.
    UpdateVisibleState(TRUE);
    int nThickness = Thickness(rectNew);
    // Inserting can make the row thicker but not thinner; the extra space comes on top of the
    // bar's thickness.
    if (m_nRowHeight < nThickness)
        m_pParentDockBar->ResizeRow(this, nThickness + m_nExtraSpace, TRUE);
    // The new bar is the fixed one in the arrangement, so at first its neighbours give way to it.
    pControlBar->SetDockBarRow(this);
    ArrangeBars(pControlBar);
}

void CUIXDockBarRow::RemoveControlBar(CUIXControlBar* pControlBar)
{
    POSITION pos = m_lstControlBars.Find(pControlBar);
    if (pos == NULL)
        return;
    // Asks for far more length than a row has, so a bar that was shrunk to fit gets its length
    // back before it leaves.
    pControlBar->StretchBy(65535);
    m_lstControlBars.RemoveAt(pos);
    pControlBar->SetDockBarRow(NULL);
    if (m_lstControlBars.IsEmpty()) {
        // The dock bar deletes this row: nothing may touch it afterwards.
        m_pParentDockBar->RemoveRow(this);
        return;
    }
    // The remaining bars first go back to their wanted places, then grow into the freed length.
    // The other order would let the return undo the growth.
    UpdateVirtualRects(TRUE, pControlBar);
    ExpandStretchedBars();
    UpdateVisibleState(FALSE);
    // Hidden bars are included, so the row keeps enough thickness for them to be shown again.
    int nThickness = GetMaxBarThickness(FALSE);
    if (nThickness < m_nRowHeight) {
        m_pParentDockBar->ResizeRow(this, nThickness, TRUE);
        // Set again after ResizeRow, so the row ends at this height whatever the dock bar applied.
        m_nRowHeight = nThickness;
    }
}

BOOL CUIXDockBarRow::ReplaceControlBar(CUIXControlBar* pBarOld, CUIXControlBar* pBarNew)
{
    POSITION pos = m_lstControlBars.Find(pBarOld);
    if (pos == NULL)
        return FALSE;
    // Swaps the list entry alone. No window moves, nothing is arranged and neither bar is told
    // about its row, so the caller has to see to that.
    m_lstControlBars.SetAt(pos, pBarNew);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Size, offset and visibility

int CUIXDockBarRow::Resize(int nDelta)
{
    // The height changes before the bars adjust, so they find the new value if they ask the row.
    // The full change is returned: the row sets no minimum of its own.
    m_nRowHeight += nDelta;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        ((CUIXControlBar*)m_lstControlBars.GetNext(pos))->AdjustLayout();
    return nDelta;
}

void CUIXDockBarRow::Move(int nDelta)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetNext(pos);
        CRect rect = BarRect(pBar);
        int dx = IsHorizontal() ? 0 : nDelta;
        int dy = IsHorizontal() ? nDelta : 0;
        rect.OffsetRect(dx, dy);
        // The wanted rectangle moves with the window. Otherwise a move of the whole row would make
        // its bars look displaced, and later steps would try to bring them back.
        pBar->OffsetVirtualRect(dx, dy);
        pBar->SetBarWindowPos(NULL, rect.left, rect.top, 0, 0, kMoveFlags | SWP_NOSIZE, NULL);
    }
    m_nRowOffset += nDelta;
}

void CUIXDockBarRow::UpdateVisibleState(BOOL bDelay)
{
    CWnd* pFrame = m_pParentDockBar->GetParent();
    BOOL bFrameVisible = pFrame != NULL && pFrame->IsWindowVisible();
    BOOL bVisible = FALSE;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && !bVisible;) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetNext(pos);
        // The style bit is tested because IsWindowVisible would be false for bars inside a hidden
        // frame. For bars restored from the registry while the frame is hidden, the remembered
        // state is used instead.
        if (bFrameVisible || !pBar->IsRestoredFromRegistry())
            bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
        else
            bVisible = pBar->GetRecentVisibleState();
    }
    // The dock bar is told just on a change, since showing or hiding a row changes its size.
    if (bVisible != m_bVisible)
        ShowDockBarRow(bVisible, bDelay);
    m_bVisible = bVisible;
}

void CUIXDockBarRow::ShowDockBarRow(BOOL bShow, BOOL bDelay)
{
    // Set before the call, so code run by the dock bar already sees the new state. The delay flag
    // is turned round: ShowRow takes whether to adjust the layout now.
    m_bVisible = bShow;
    m_pParentDockBar->ShowRow(this, bShow, !bDelay);
}

BOOL CUIXDockBarRow::ShowControlBar(CUIXControlBar* pControlBar, BOOL bShow, BOOL bDelay)
{
    if (m_lstControlBars.Find(pControlBar) == NULL)
        return FALSE;
    // The window is shown or hidden first, because the row's visibility is read from its style.
    pControlBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    UpdateVisibleState(bDelay);
    // After a hide the other bars grow into the free length, even when delayed. After a show the
    // arranging waits if the layout is delayed.
    if (!bShow) {
        ExpandStretchedBars();
    } else if (!bDelay) {
        pControlBar->RecalcLayout();
        ArrangeBars(pControlBar);
    }
    if (!bDelay) {
        CRect rectRow;
        GetClientRect(rectRow);
        m_pParentDockBar->RepositionBars(rectRow);
        RepositionBars(rectRow, -1, FALSE, 0);
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Arranging

int CUIXDockBarRow::LimitStretch(const CUIXControlBar* pBar, int nOffset)
{
    // Shrinking is negative: with 30 to give, -50 becomes -30 and -20 stays -20.
    if (nOffset <= 0) {
        // A bar already below its minimum has nothing to give.
        int nAvailable = std::max(pBar->GetAvailableStretchSize(), 0);
        return nAvailable < -nOffset ? -nAvailable : nOffset;
    }
    // Growing is cut to what the bar can still take: 40 wanted with 25 available gives 25.
    int nAvailable = pBar->GetAvailableExpandSize();
    return nAvailable == 0 ? 0 : std::min(nOffset, nAvailable);
}

void CUIXDockBarRow::OffsetControlBar(CUIXControlBar* pBar, int nAmount, BOOL bForward, const BarGeometry& g)
{
    // A zero shift returns early, which saves a needless window move in the live geometry.
    if (nAmount == 0)
        return;
    CRect rect = g.Get(pBar);
    OffsetAlong(rect, bForward ? nAmount : -nAmount);
    g.Set(pBar, rect);
}

void CUIXDockBarRow::ResolveOverlaps(CUIXControlBar* pBar, BOOL bForward, const BarGeometry& g)
{
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == NULL)
        return;
    // The given bar stays where it is and the push travels outwards from it. If it lies at 100 to
    // 200 and the next at 180 to 260, the next moves to 200 to 280, and the one after is compared
    // with 280. Bars may be pushed out of the row here; Arrange brings them back.
    bForward ? m_lstControlBars.GetNext(pos) : m_lstControlBars.GetPrev(pos);
    for (CUIXControlBar* pNext = NextVisible(pos, bForward); pNext != NULL; pNext = NextVisible(pos, bForward)) {
        CRect rectA = g.Get(pBar), rectN = g.Get(pNext);
        if (bForward && Start(rectN) <= End(rectA))
            OffsetControlBar(pNext, End(rectA) - Start(rectN), TRUE, g);
        else if (!bForward && Start(rectA) <= End(rectN))
            OffsetControlBar(pNext, End(rectN) - Start(rectA), FALSE, g);
        pBar = pNext;
    }
}

void CUIXDockBarRow::ShiftControlBars(CUIXControlBar* pStartBar, int nAmount, BOOL bForward, const BarGeometry& g)
{
    if (nAmount == 0 || m_lstControlBars.IsEmpty())
        return;
    if (pStartBar == NULL)
        pStartBar = (CUIXControlBar*)(bForward ? m_lstControlBars.GetHead() : m_lstControlBars.GetTail());
    POSITION pos = m_lstControlBars.Find(pStartBar);
    CRect rectPrev;
    BOOL bFirst = TRUE;
    for (CUIXControlBar* pBar = NextVisible(pos, bForward); pBar != NULL; pBar = NextVisible(pos, bForward)) {
        CRect rect = g.Get(pBar);
        // Gaps soak up the shift. Moving forward by 30 with gaps of 10 and 50 shifts the first bar
        // by 30 and the second by 20, and stops before the third. Backwards the amount must be
        // negative; an amount with the wrong sign for the direction moves nothing.
        if (!bFirst)
            nAmount -= bForward ? Start(rect) - End(rectPrev) : End(rect) - Start(rectPrev);
        bFirst = FALSE;
        if (bForward ? nAmount <= 0 : nAmount >= 0)
            break;
        // Kept as it was before the move, because the next gap is measured between the old places.
        rectPrev = rect;
        OffsetAlong(rect, nAmount);
        g.Set(pBar, rect);
    }
}

int CUIXDockBarRow::GetBarOverflow(CUIXControlBar* pBar, BOOL bAtStart, const BarGeometry& g) const
{
    if (pBar == NULL && !m_lstControlBars.IsEmpty())
        pBar = (CUIXControlBar*)(bAtStart ? m_lstControlBars.GetHead() : m_lstControlBars.GetTail());
    if (pBar == NULL)
        return 0;
    CRect rectRow;
    GetWindowRect(rectRow);
    CRect rect = g.Get(pBar);
    // Positive when the bar sticks out of the row at that end, negative when there is room left.
    return bAtStart ? Start(rectRow) - Start(rect) : End(rect) - End(rectRow);
}

void CUIXDockBarRow::Arrange(CUIXControlBar* pFixedBar, const BarGeometry& g)
{
    CRect rectRow;
    GetWindowRect(rectRow);
    if (m_lstControlBars.IsEmpty() || rectRow.IsRectEmpty())
        return;
    // Taken before anything moves. Shifting bars does not change their lengths, so the value still
    // holds after the overlaps are resolved.
    const int nFree = FreeLength(g);

    // A lone bar that is too long needs no pushing: it shrinks by the shortage as far as it can
    // and is put at the start of the row.
    if (m_lstControlBars.GetCount() == 1 && nFree < 0) {
        CUIXControlBar* pBar = pFixedBar != NULL ? pFixedBar : (CUIXControlBar*)m_lstControlBars.GetHead();
        g.Stretch(pBar, nFree);
        CRect rect = g.Get(pBar);
        OffsetAlong(rect, Start(rectRow) - Start(rect));
        g.Set(pBar, rect);
        return;
    }
    // With a fixed bar the ones before it are pushed towards the start and the ones after it
    // towards the end. Without one, the push starts at the head of the list.
    if (pFixedBar != NULL)
        ResolveOverlaps(pFixedBar, FALSE, g);
    else
        pFixedBar = (CUIXControlBar*)m_lstControlBars.GetHead();
    ResolveOverlaps(pFixedBar, TRUE, g);

    CUIXControlBar* pFirst = GetFirstVisibleBar(TRUE);
    if (pFirst == NULL)
        return;
    // A bar that begins before the row pushes forward; this comes before the end is checked, since
    // it may drive the last bar out of the row.
    int nBefore = Start(rectRow) - Start(g.Get(pFirst));
    if (nBefore > 0)
        ShiftControlBars(pFirst, nBefore, TRUE, g);

    CUIXControlBar* pLast = GetFirstVisibleBar(FALSE);
    // If there is free length, shifting back is enough because the gaps absorb it. If not, the
    // shift just closes the gaps: with the last bar 60 past the end and a shortage of 40, the bars
    // move back by 20 and the other 40 must come from shrinking.
    int nAfter = End(g.Get(pLast)) - End(rectRow);
    int nNeed = 0;
    if (nAfter > 0 && nFree > 0) {
        ShiftControlBars(pLast, -nAfter, FALSE, g);
    } else if (nAfter > 0) {
        nNeed = nFree;
        ShiftControlBars(pLast, -(nAfter - std::abs(nFree)), FALSE, g);
    }
    // The bars shrink from the end of the row towards its start, each as far as its minimum allows.
    POSITION pos = m_lstControlBars.GetTailPosition();
    for (CUIXControlBar* pBar = NextVisible(pos, FALSE); pBar != NULL && nNeed < 0; pBar = NextVisible(pos, FALSE)) {
        // A bar moves back by what it could not shrink, over the bar before it, which must then
        // give that much. With 40 needed and the last bar giving 10, it moves back 30 and the
        // previous bar is asked for 30.
        int nApplied = g.Stretch(pBar, nNeed);
        OffsetControlBar(pBar, std::abs(nNeed) - std::abs(nApplied), FALSE, g);
        if (nApplied == nNeed)
            break;
        nNeed -= nApplied;
    }
}

void CUIXDockBarRow::ArrangeBars(CUIXControlBar* pFixedBar)
{
    Arrange(pFixedBar, LiveGeometry(this));
}

void CUIXDockBarRow::Expand(const BarGeometry& g, int nFree)
{
    // The first bars are served first: a bar that can take all the free length leaves nothing for
    // those after it.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && nFree > 0;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        nFree -= g.Stretch(pBar, nFree);
    }
    // A row that lacks room shrinks only its first bar here; the arrangement settles the rest.
    if (nFree < 0) {
        if (CUIXControlBar* pFirst = GetFirstVisibleBar(TRUE))
            g.Stretch(pFirst, nFree);
    }
    // Growing keeps a bar's start, so it may now cover the next one; the arrangement pushes them
    // apart.
    Arrange(NULL, g);
}

void CUIXDockBarRow::ExpandStretchedBars()
{
    if (m_lstControlBars.IsEmpty())
        return;
    // Works on the live windows, so a bar may move several times in one call;
    // ExpandStretchedBarsRect avoids that.
    Expand(LiveGeometry(this), GetAvailableLength(FALSE));
}

void CUIXDockBarRow::ExpandStretchedBarsRect()
{
    if (m_lstControlBars.IsEmpty())
        return;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        // The working rectangles start as copies of the present windows; the calculation then runs
        // on them alone.
        pBar->GetWindowRect(pBar->GetWorkingRect());
    }
    WorkingGeometry working(this);
    Expand(working, FreeLength(working));
    // Each window moves once, to its working rectangle.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        CRect rectWindow;
        pBar->GetWindowRect(rectWindow);
        // Bars that end where they began are left alone.
        if (rectWindow != pBar->GetWorkingRect())
            PlaceBar(pBar, pBar->GetWorkingRect(), kMoveFlags);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Dragging along the row and resizing with the dock bar

void CUIXDockBarRow::RepositionBars(CRect& rectNewDockBar, int nSide, BOOL bExpanding, int nAmount)
{
    CRect rectRow;
    GetWindowRect(rectRow);
    if (m_lstControlBars.IsEmpty() || GetFirstVisibleBar(TRUE) == NULL || rectRow.IsRectEmpty())
        return;
    CRect rectNew = rectNewDockBar;
    m_pParentDockBar->ClientToScreen(rectNew);
    // The dock bar still has its old size here, so this is the change in length to come: positive
    // when it grows, negative when it shrinks.
    const int nDelta = Length(rectNew) - Length(rectRow);

    // A bar that allows no siblings fills the new length and the whole row height, so none of the
    // arranging below applies.
    if (IsExclusiveRow()) {
        CUIXControlBar* pBar = (CUIXControlBar*)m_lstControlBars.GetHead();
        const CSize size = IsHorizontal() ? CSize(Length(rectNew), m_nRowHeight) : CSize(m_nRowHeight, Length(rectNew));
        pBar->SetBarWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
        // Painted with the rest of the frame's update: a frame that repaints whole at its new size would
        // otherwise paint the bar twice.
        pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
        return;
    }

    LiveGeometry live(this);
    const int nFree = GetAvailableLength(TRUE);
    // Room is counted with the wanted lengths. Shrinking by 50 with 20 free cannot be met by gaps
    // alone, so the bars must give length; shrinking with enough free room goes on to the edge
    // checks below.
    if (nFree < 0 || (!bExpanding && nFree < std::abs(nDelta))) {
        if (!bExpanding) {
            ShrinkFromEnd(nSide, nFree, nDelta, live);
            return;
        }
        // The row grows but its bars are still below their wanted lengths, so the new length goes
        // to them first, from the start of the row. The bars after a grown one move on by the same
        // amount.
        int nNeed = nDelta;
        for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && nNeed > 0;) {
            CUIXControlBar* pBar = NextVisible(pos, TRUE);
            if (pBar == NULL)
                break;
            const int nApplied = pBar->StretchBy(nNeed);
            if (nApplied != 0) {
                // A copy, so that moving the following bars does not disturb the outer walk.
                POSITION posAfter = pos;
                for (CUIXControlBar* pNext = NextVisible(posAfter, TRUE); pNext != NULL;
                     pNext = NextVisible(posAfter, TRUE))
                    OffsetControlBar(pNext, nApplied, TRUE, live);
            }
            nNeed -= nApplied;
        }
    }

    // The limit has the row's present edges across it and the new edges along it.
    CRect rectLimit = rectRow;
    CopyAlongEdges(rectLimit, rectNew, IsHorizontal());
    CUIXControlBar* pFirst = GetFirstVisibleBar(TRUE);
    CUIXControlBar* pLast = GetFirstVisibleBar(FALSE);
    // Just the two outer bars are checked; moving them pushes or shifts those between. The last is
    // skipped when it is also the first, to avoid a second move.
    KeepBarInsideRect(pFirst, rectLimit);
    if (pLast != pFirst)
        KeepBarInsideRect(pLast, rectLimit);

    // A side of -1, as ShowControlBar passes, means no edge is being dragged, so no bars are
    // brought back.
    if (nSide == -1 || !bExpanding || GetAvailableLength(TRUE) + nDelta <= 0)
        return;
    // Bars pushed away from their wanted places move back towards them, by no more than the change.
    const BOOL bSideAlong = IsHorizontal() ? (nSide == WMSZ_LEFT || nSide == WMSZ_RIGHT)
                                           : (nSide == WMSZ_TOP || nSide == WMSZ_BOTTOM);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        CRect rectWindow, rectVirtual;
        if (!IsDisplaced(pBar, rectWindow, rectVirtual))
            continue;
        // The bar moves towards its wanted start. With the window at 140, the wanted start at 100
        // and a change of 15, it goes back by 15 to 125; when the dragged edge lies across the row
        // the move is 0.
        const BOOL bForward = !(Start(rectWindow) > Start(rectVirtual));
        const int nMove =
            bSideAlong ? std::min(std::abs(Start(rectVirtual) - Start(rectWindow)), std::abs(nAmount)) : 0;
        int nRoom = 0;
        if (GetAvailableMoveSpace(pBar, bForward, nRoom))
            OffsetControlBar(pBar, nMove, bForward, live);
    }
}

void CUIXDockBarRow::ShrinkFromEnd(int nSide, int nFree, int nDelta, const BarGeometry& g)
{
    const BOOL bFromStart = nSide == WMSZ_LEFT || nSide == WMSZ_TOP;
    int nNeed = nDelta;
    if (nFree >= 0) {
        // The free room goes first: bars pushed past the end move back into it.
        const int nSign = nDelta >= 0 ? 1 : -1;
        ShiftControlBars(NULL, nSign * (nFree - std::abs(GetBarOverflow(NULL, bFromStart, g))), bFromStart, g);
        // The free room covers part of the change: shrinking by 50 with 20 free leaves -30 for the
        // bars to give.
        nNeed = (std::abs(nDelta) - nFree) * nSign;
    }
    POSITION pos = m_lstControlBars.GetTailPosition();
    for (CUIXControlBar* pBar = NextVisible(pos, FALSE); pBar != NULL; pBar = NextVisible(pos, FALSE)) {
        // The last bar is asked first; what it cannot give is passed on to the bar before it,
        // until the whole amount has been met or the bars run out.
        const int nApplied = g.Stretch(pBar, nNeed);
        OffsetControlBar(pBar, std::abs(nNeed) - std::abs(nApplied), bFromStart, g);
        if (nApplied == nNeed)
            break;
        nNeed -= nApplied;
    }
}

void CUIXDockBarRow::KeepBarInsideRect(CUIXControlBar* pBar, const CRect& rectLimit)
{
    if (pBar == NULL)
        return;
    CRect rect;
    pBar->GetWindowRect(rect);
    // The start is checked first, so a bar that sticks out at both ends is moved by its start.
    // Swapping is off: fitting the bars must not change their order.
    if (Start(rect) < Start(rectLimit))
        MoveControlBar(pBar, IsHorizontal() ? Start(rectLimit) - Start(rect) : 0,
                       IsHorizontal() ? 0 : Start(rectLimit) - Start(rect), FALSE);
    else if (End(rect) > End(rectLimit))
        MoveControlBar(pBar, IsHorizontal() ? End(rectLimit) - End(rect) : 0,
                       IsHorizontal() ? 0 : End(rectLimit) - End(rect), FALSE);
}

BOOL CUIXDockBarRow::GetAvailableMoveSpace(CUIXControlBar* pBar, BOOL bForward, int& nRoom) const
{
    CRect rectRow;
    GetWindowRect(rectRow);
    CRect rectBar;
    pBar->GetWindowRect(rectBar);
    // The other visible bars on the side the bar moves to take their lengths from the room.
    int nOthers = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pOther = NextVisible(pos, TRUE);
        if (pOther == NULL)
            break;
        if (pOther == pBar)
            continue;
        CRect rectOther;
        pOther->GetWindowRect(rectOther);
        const BOOL bBefore = Start(rectOther) < Start(rectBar);
        // Counts bars after this one when moving forward and bars before it when moving back; gaps
        // stay usable because they can be closed.
        if (bForward != bBefore)
            nOthers += Length(rectOther);
    }
    // The room carries the sign of the direction. In a row of 0 to 500, a bar at 100 to 200 with
    // an 80 long bar after it can go 220 forward; with a 60 long bar before it, the room backwards
    // is -40.
    nRoom = bForward ? End(rectRow) - End(rectBar) - nOthers : Start(rectRow) - Start(rectBar) + nOthers;
    return bForward ? nRoom > 0 : nRoom < 0;
}

void CUIXDockBarRow::MoveControlBar(CUIXControlBar* pBar, int dx, int dy, BOOL bSwapAllowed)
{
    int d = IsHorizontal() ? dx : dy;
    const BOOL bForward = d >= 0;
    int nRoom = 0;
    if (!GetAvailableMoveSpace(pBar, bForward, nRoom))
        return;
    // The room has the same sign as the step, so it can replace the step when that is too long.
    if (std::abs(nRoom) < std::abs(d))
        d = nRoom;
    CRect rectNew;
    pBar->GetWindowRect(rectNew);
    OffsetAlong(rectNew, d);
    // The neighbours make way before the window moves, because that code still reads the dragged
    // bar's old place. Arranging with this bar fixed then settles what is left.
    MakeRoomForMovedBar(rectNew, pBar, bForward, d, bSwapAllowed);
    PlaceBar(pBar, rectNew, kMoveFlags);
    ArrangeBars(pBar);
}

BOOL CUIXDockBarRow::MakeRoomForMovedBar(const CRect& rectNew, CUIXControlBar* pBar, BOOL bForward, int d,
                                         BOOL bSwapAllowed)
{
    if (m_lstControlBars.GetCount() < 2 || GetVisibleCount() < 2)
        return TRUE;
    LiveGeometry live(this);
    CUIXControlBar* pHit = NULL;
    // Finds the first visible bar, in list order, that the new rectangle would cover.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && pHit == NULL;) {
        CUIXControlBar* pOther = NextVisible(pos, TRUE);
        if (pOther == NULL)
            break;
        CRect rectOther, rectCommon;
        pOther->GetWindowRect(rectOther);
        if (pOther != pBar && rectCommon.IntersectRect(rectOther, rectNew))
            pHit = pOther;
    }
    // Nothing is in the way, so bars pushed aside by earlier steps may follow the dragged one
    // back.
    if (pHit == NULL) {
        ReturnDisplacedBars(pBar, d, bForward);
        return TRUE;
    }
    CRect rectBar, rectHit, rectHitVirtual, rectCommon;
    pBar->GetWindowRect(rectBar);
    pHit->GetWindowRect(rectHit);
    pHit->GetVirtualRect(rectHitVirtual);
    // True when the neighbour wants to be before the dragged bar's present start; on a forward
    // move this means it was pushed ahead and its wanted place has been passed.
    const BOOL bWantedBefore = Start(rectHitVirtual) < Start(rectBar);
    if (bSwapAllowed && rectCommon.IntersectRect(rectHitVirtual, rectNew) && bForward == bWantedBefore) {
        // The neighbour jumps over the dragged bar, keeping its length.
        const int nLength = Length(rectHit);
        // Example going forward: a neighbour 80 long stands at 171 and wants 100 to 180, and the
        // dragged bar goes from 101 to 106. The neighbour lands at 26 to 106, ending where the
        // dragged bar will start. Going back, it starts at the dragged bar's new end.
        OffsetAlong(rectHit, bForward ? Start(rectNew) - nLength - Start(rectHit) : End(rectNew) - Start(rectHit));
        live.Set(pHit, rectHit);
        // The list must follow the new order on screen, because the overlap and shift walks take
        // their neighbours from it.
        m_lstControlBars.RemoveAt(m_lstControlBars.Find(pHit));
        POSITION posBar = m_lstControlBars.Find(pBar);
        if (bForward)
            m_lstControlBars.InsertBefore(posBar, pHit);
        else
            m_lstControlBars.InsertAfter(posBar, pHit);
        ResolveOverlaps(pHit, !bForward, live);
        POSITION pos = m_lstControlBars.Find(pBar);
        bForward ? m_lstControlBars.GetNext(pos) : m_lstControlBars.GetPrev(pos);
        // The jump leaves a hole on the side the neighbour came from. Displaced bars there close
        // up by its length less the step: 80 long and a step of 5 gives 75.
        for (CUIXControlBar* pNext = NextVisible(pos, bForward); pNext != NULL; pNext = NextVisible(pos, bForward)) {
            CRect rectWindow, rectVirtual;
            if (IsDisplaced(pNext, rectWindow, rectVirtual))
                OffsetControlBar(pNext, nLength - std::abs(d), !bForward, live);
        }
        return TRUE;
    }
    rectCommon.IntersectRect(rectHit, rectNew);
    // Without a swap the neighbour is pushed by just the overlap, and the push is then passed on
    // to the bars beyond it.
    OffsetControlBar(pHit, Length(rectCommon), bForward, live);
    ResolveOverlaps(pHit, bForward, live);
    ReturnDisplacedBars(pBar, d, bForward);
    return TRUE;
}

void CUIXDockBarRow::ReturnDisplacedBars(CUIXControlBar* pBar, int d, BOOL bForward)
{
    LiveGeometry live(this);
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == NULL)
        return;
    // The bars behind the dragged one follow it, never past their wanted places.
    bForward ? m_lstControlBars.GetPrev(pos) : m_lstControlBars.GetNext(pos);
    for (CUIXControlBar* pBehind = NextVisible(pos, !bForward); pBehind != NULL;
         pBehind = NextVisible(pos, !bForward)) {
        CRect rectWindow, rectVirtual;
        // Bars already at their wanted rectangle stay, so a bar that was never pushed is not
        // dragged along.
        if (!IsDisplaced(pBehind, rectWindow, rectVirtual))
            continue;
        const BOOL bAhead = Start(rectVirtual) < Start(rectWindow);
        const int nMove = bForward == bAhead ? std::abs(d)
                                             : std::min(std::abs(d), std::abs(Start(rectVirtual) - Start(rectWindow)));
        OffsetControlBar(pBehind, nMove, bForward, live);
        ResolveOverlaps(pBehind, !bForward, live);
    }
}

void CUIXDockBarRow::UpdateVirtualRects(BOOL bRestore, CUIXControlBar* pBarToSkip)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        if (pBar == pBarToSkip)
            continue;
        // Without restoring, the present places become the wanted ones. With it, displaced bars go
        // back to their wanted edges along the row but keep their present edges across it.
        if (!bRestore) {
            pBar->UpdateVirtualRect();
            continue;
        }
        CRect rectWindow, rectVirtual;
        if (!IsDisplaced(pBar, rectWindow, rectVirtual))
            continue;
        CopyAlongEdges(rectWindow, rectVirtual, IsHorizontal());
        PlaceBar(pBar, rectWindow, kMoveFlags);
    }
}

void CUIXDockBarRow::SetControlBarOffset(CUIXControlBar* pBar, int nPosition)
{
    CRect rectRow;
    GetClientRect(rectRow);
    CRect rect = BarRect(pBar);
    // The position is counted from the start of the row. Neither the neighbours nor the virtual
    // rectangle are adjusted, so overlaps are left to the caller.
    OffsetAlong(rect, Start(rectRow) + nPosition - Start(rect));
    pBar->SetBarWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), kMoveFlags, NULL);
}

//////////////////////////////////////////////////////////////////////////////
// Auto-hide line-up and groups

void CUIXDockBarRow::ArrangeBarsWithSpacing(int nStartOffset, int nSpacing)
{
    const BOOL bThemed = CUIXVisualManager::GetInstance()->IsAutoHideButtonThemed();
    CRect rectRow;
    GetWindowRect(rectRow);
    int nNext = Start(rectRow) + nStartOffset;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = NextVisible(pos, TRUE);
        if (pBar == NULL)
            break;
        CRect rect;
        pBar->GetWindowRect(rect);
        // Inside a group this takes back the spacing added after the previous button and overlaps
        // the border. If that button ended at 100 and the spacing is 8, the next starts at 108 - 9
        // = 99; themed and 24 thick, it starts 12 earlier, at 87.
        if (!bFirst && !pBar->IsFirstInGroup())
            nNext -= nSpacing + kAutoHideButtonBorder + (bThemed ? Thickness(rect) / 2 : 0);
        OffsetAlong(rect, nNext - Start(rect));
        PlaceBar(pBar, rect, kMoveFlags);
        pBar->StretchBar(Length(rect), !IsHorizontal());
        // Read again, because stretching may have changed the length that the next start depends
        // on.
        pBar->GetWindowRect(rect);
        nNext = End(rect) + nSpacing;
        bFirst = FALSE;
    }
}

void CUIXDockBarRow::GetGroupBars(CUIXControlBar* pBar, CObList& lstGroupBars) const
{
    // Members are appended to the caller's list, hidden ones included. If the bar is not in this
    // row, or no bar from it back to the head starts a group, nothing is added.
    POSITION pos = m_lstControlBars.Find(pBar);
    // Back to the bar that starts the group.
    while (pos != NULL && !((CUIXControlBar*)m_lstControlBars.GetAt(pos))->IsFirstInGroup())
        m_lstControlBars.GetPrev(pos);
    // Collects up to the bar marked as the group's last, or to the end of the row if none is
    // marked.
    while (pos != NULL) {
        CUIXControlBar* pMember = (CUIXControlBar*)m_lstControlBars.GetNext(pos);
        lstGroupBars.AddTail(pMember);
        if (pMember->IsLastInGroup())
            break;
    }
}

void CUIXDockBarRow::RedrawAllBars()
{
    // The flags invalidate the frame as well as the client area, and painting waits for the next
    // paint message.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        ((CUIXControlBar*)m_lstControlBars.GetNext(pos))->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
}
