// The grid's mouse: which area a point falls in, what a press, release, double click, right click, move and
// leave do in each, column resizing by a dragged border, drag selection, the click that starts editing at its
// button-up (timer 1), the hot header column and the cursor shapes.
#include "UIXGridCtrl.h"

#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXHeldButtonLoop.h"
#include "UIXRegisteredMessages.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The two reasons are bit masks: 0x18000 contains 0x8000, so a test for the click bit also answers
// yes to a double click. Compare the whole value to tell them apart.
const DWORD kStartClick = 0x8000;
const DWORD kStartDblClick = 0x18000;
// The selection word of a button-up that completes a deferred click.
const DWORD kSelClickUp = UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE;

// A caption row: a row that is never selected (CUIXGridRow::CanSelect).
BOOL IsCaptionRow(const CUIXGridRow* pRow)
{
    // NULL counts as no caption row, so the result of a hit test can be passed in unchecked.
    return pRow != NULL && !pRow->CanSelect();
}

// Measured per axis, not as a diagonal, and strictly: with nDistance 4 a shift of (4, 4) is still
// near, while (5, 0) is far.
BOOL IsFarFrom(CPoint point, CPoint ptFrom, int nDistance)
{
    return std::abs(point.x - ptFrom.x) > nDistance || std::abs(point.y - ptFrom.y) > nDistance;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Helpers

DWORD CUIXGridCtrl::GetClickSelMode() const
{
    const BOOL bCtrl = IsCtrlDown();
    const BOOL bShift = IsShiftDown();
    // A single-selection grid ignores both keys and replaces. Otherwise Ctrl is asked first, so
    // Ctrl+Shift adds and does not extend.
    DWORD dwMode = UIX_GRID_SEL_REPLACE;
    if (!singleSelection && bCtrl)
        dwMode = UIX_GRID_SEL_ADD;
    else if (!singleSelection && bShift)
        dwMode = UIX_GRID_SEL_EXTEND;
    dwMode |= UIX_GRID_SEL_MOUSE;
    if (!singleSelection && bCtrl && ctrlToggles)
        dwMode |= UIX_GRID_SEL_TOGGLE | UIX_GRID_SEL_MOUSE;
    return dwMode;
}

BOOL CUIXGridCtrl::SelectByMouse(const CUIXGridCellId& id, DWORD dwSelMode, CUIXGridItem* pHint)
{
    // The hint and the deferral hold just for the SetCurSel call. Clearing lastClickedItem
    // afterwards keeps a pointer to an item from outliving the click. In virtual mode no item is
    // passed on, and SetCurSel has the id alone to work with.
    deferUpdate = TRUE;
    lastClickedItem = virtualMode ? NULL : pHint;
    const BOOL bResult = SetCurSel(id, dwSelMode, TRUE);
    lastClickedItem = NULL;
    deferUpdate = FALSE;
    return bResult;
}

void CUIXGridCtrl::CancelResize()
{
    if (!resizing)
        return;
    // The lines must go while their positions are still known: they are inverted pixels, and only
    // a second inversion at the same x removes them. The width is not put back, so what a live
    // drag has already set stays.
    DrawResizeTrackLine(-1);
    resizing = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
}

void CUIXGridCtrl::ForgetClickEdit()
{
    // Killing a timer that is not running does no harm, so this may be called whether or not a
    // click is waiting.
    KillTimer(kClickEditTimer);
    clickEditPending = FALSE;
}

BOOL CUIXGridCtrl::ResetHotColumn()
{
    // Read before the reset, so that callers repaint only when a hot column or button really went
    // away.
    const BOOL bWasSet = columnsInfo.GetHighlightColumn() != -1 || columnsInfo.GetHighlightColumnBtn() != -1;
    columnsInfo.SetHighlightColumn(-1);
    columnsInfo.SetHighlightColumnBtn(-1);
    return bWasSet;
}

//////////////////////////////////////////////////////////////////////////////
// Hit tests

int CUIXGridCtrl::HitTestGroupByBoxItem(CPoint point, CRect& rect)
{
    // A miss leaves the rectangle empty and returns -1. A hit returns the column's index, not its
    // position among the grouped columns.
    rect.SetRectEmpty();
    if (!groupByBoxShown || groupByBoxHeight <= 0)
        return -1;
    CClientDC dc(this);
    // The button rectangles are worked out with this DC, so it needs the grid's font first. The
    // old font goes back in before the DC is released.
    CFont* pOldFont = SelectGridFont(&dc);
    int nFound = -1;
    for (int nPos = 0; nPos < columnsInfo.GetGroupColumnCount() && nFound == -1; nPos++) {
        CRect rectButton;
        const int nColumn = GetGroupByBoxItemRect(nPos, rectButton, &dc);
        if (nColumn >= 0 && rectButton.PtInRect(point)) {
            nFound = nColumn;
            rect = rectButton;
        }
    }
    dc.SelectObject(pOldFont);
    return nFound;
}

CUIXGridRow* CUIXGridCtrl::HitTestRowHeader(CPoint point, CRect& rect)
{
    if (!rowHeaderShown || !rowHeaderRect.PtInRect(point))
        return NULL;
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    // The header strip has no hit test of its own: the row is looked up one pixel inside the rows
    // area at the same height. The rectangle is then the row's, with the strip's left and right
    // edges. On a miss the caller's rectangle is left as it was.
    CUIXGridRow* pRow = HitTest(CPoint(rowsRect.left + 1, point.y), id, pItem);
    if (pRow != NULL) {
        rect = pRow->GetRect();
        rect.left = rowHeaderRect.left;
        rect.right = rowHeaderRect.right;
    }
    return pRow;
}

BOOL CUIXGridCtrl::IsOnSelectionBorder(CPoint point)
{
    // The border is a frame two pixels wide inside the rectangle. For x from 100 to 200, the
    // pixels 100, 101, 198 and 199 are on it and 102 to 197 are not. An empty rectangle contains
    // no point, so without a selection border the answer is FALSE.
    CRect rectInner = selectionBorderRect;
    rectInner.DeflateRect(2, 2);
    return selectionBorderRect.PtInRect(point) && !rectInner.PtInRect(point);
}

//////////////////////////////////////////////////////////////////////////////
// Selection tracking and column resizing

BOOL CUIXGridCtrl::BeginSelectionTracking()
{
    // Selecting and the click handlers run before this call. If the button has come up by then, no
    // release would follow to end the tracking, so the capture is not taken.
    if (!CUIXHeldButtonLoop::IsButtonDown(VK_LBUTTON))
        return FALSE;
    SetCapture();
    selectionTracking = TRUE;
    return TRUE;
}

void CUIXGridCtrl::EndSelectionTracking()
{
    // The flag falls before the capture does, because ReleaseCapture sends WM_CAPTURECHANGED at
    // once and handlers must not find the tracking still on.
    selectionTracking = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
}

BOOL CUIXGridCtrl::TrackSelection(CPoint point)
{
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    CUIXGridRow* pRow = NULL;
    CRect rectCell;
    // A drag begun in the row header selects whole rows (column -1), one begun in the column
    // header whole columns (row -1). Where the point has left that strip, the id is still empty
    // and the cell under the point is used instead.
    if (rowHeaderTracking) {
        pRow = HitTestRowHeader(point, rectCell);
        if (pRow != NULL)
            id = CUIXGridCellId(pRow->GetRowId(), -1);
    } else if (headerTracking) {
        const int nColumn = columnsInfo.HitTestColumn(point);
        if (nColumn >= 0)
            id = CUIXGridCellId(-1, nColumn);
    }
    if (id.IsEmpty())
        pRow = HitTest(point, id, pItem);
    // Over the cell where the selection already ends there is nothing to extend, so small moves
    // inside one cell do not select again.
    if (id.IsEmpty() || id == selectionEndId)
        return TRUE;
    SelectByMouse(id, UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_CONTINUE, pItem);
    // A column id from the header comes without a row, so nothing scrolls then.
    if (pRow != NULL)
        EnsureVisible(pRow, FALSE);
    return TRUE;
}

void CUIXGridCtrl::DrawResizeTrackLine(int x)
{
    // Live: the column follows the border at once (a stretching columns info shares the width out only at the
    // end). Otherwise lines inverted onto the screen: drawing one again at the same place takes it away.
    const BOOL bLive = liveColumnResize && !columnsInfo.IsStretchMode();
    CClientDC dc(this);
    auto invert = [&](int xLine) { dc.PatBlt(xLine, rowsRect.top, 1, rowsRect.Height(), DSTINVERT); };
    // Takes away the line of the previous move. This has to precede the assignment below, which
    // forgets where it was.
    if (!bLive && trackLineX >= 0)
        invert(trackLineX);
    trackLineX = x;
    // A negative x means no line. It comes from the callers that end the drag, but also from a
    // mouse dragged past the left edge of the client area. In that case the resize itself goes on
    // and the next move inside draws again.
    if (x < 0) {
        if (startLineX >= 0)
            invert(startLineX);
        startLineX = -1;
        return;
    }
    if (bLive) {
        // The column does not get narrower than baseRowHeight: with 18 there, a drag that would
        // leave 5 pixels gives 18. This also covers a border pulled left of the column's own
        // start, where the computed width is negative.
        const int nWidth = std::max(ResizedColumnWidthAt(x), baseRowHeight);
        // Purely vertical moves repeat the same width, and skipping them saves a layout each time.
        if (nWidth != columnsInfo.GetColumnWidth(resizedColumn) && SetColumnWidth(resizedColumn, nWidth)) {
            AdjustLayout();
            if (currentRow != NULL)
                currentRow->AdjustButtonRects();
        }
        return;
    }
    // Goes back from the border to the column's left edge. With the edge at 100 and indents of 20,
    // x = 180 gives a width of 60, and 180 - 60 - 20 is 100 again. The result does not depend on
    // x, so the start line stands still during the drag.
    const int xStart = x - ResizedColumnWidthAt(x) - (resizedColumn == columnsInfo.GetFirstVisibleColumn()
                                                          ? GetGroupIndent() + GetExpandBoxIndent()
                                                          : 0);
    // Inverting the start line again at the same place would erase it, so it is touched only when
    // its position changes.
    if (xStart != startLineX) {
        if (startLineX >= 0)
            invert(startLineX);
        startLineX = xStart;
        invert(startLineX);
    }
    invert(x);
}

int CUIXGridCtrl::ResizedColumnWidthAt(int x) const
{
    // The column's left edge: the widths of the visible columns before it in display order, the first one with
    // the group and expand-box indents.
    const int nFirstVisible = columnsInfo.GetFirstVisibleColumn();
    const int nIndents = GetGroupIndent() + GetExpandBoxIndent();
    int xLeft = rowsRect.left;
    for (int nPos = 0;; nPos++) {
        const int nColumn = columnsInfo.OrderToIndex(nPos);
        // A negative index marks the end of the display order, which keeps the loop finite.
        if (nColumn < 0 || nColumn == resizedColumn)
            break;
        xLeft += columnsInfo.GetColumnWidth(nColumn) + (nColumn == nFirstVisible ? nIndents : 0);
    }
    // Frozen columns do not scroll, the others are shifted left by horzOffset. With the rows
    // starting at 0, a first column of 80 plus indents of 20 and an offset of 30, the second
    // column starts at 70, and x = 150 makes it 80 wide.
    if (!columnsInfo.IsColumnFrozen(resizedColumn))
        xLeft -= horzOffset;
    // Can be zero or negative when x lies left of the column. Callers raise it to baseRowHeight.
    return x - xLeft - (resizedColumn == nFirstVisible ? nIndents : 0);
}

BOOL CUIXGridCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    // FALSE means the width was not taken and no layout work was done, so callers skip their own
    // AdjustLayout.
    if (!columnsInfo.ClampColumnWidth(nColumn, nWidth) || !columnsInfo.SetColumnWidth(nColumn, nWidth))
        return FALSE;
    // Raised before OnColumnsLayoutChanged so that it is already set while that runs.
    columnWidthsOnly = TRUE;
    OnColumnsLayoutChanged();
    RepositionFilterBar();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Header and row-header clicks

void CUIXGridCtrl::OnRowHeaderDblClick(CUIXGridRow* pRow, CPoint point, CRect /*rectCell*/)
{
    if (pRow != NULL)
        pRow->OnDblClick(point);
}

void CUIXGridCtrl::OnHeaderColumnClick(int nColumn)
{
    // OnLButtonUp passes the column under the release, which need not be the one that was pressed.
    SendToOwner(UIXM_GRID_COLUMN_CLICK, GetDlgCtrlID(), nColumn);
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

void CUIXGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The areas are tried in a fixed order and the first that matches uses up the press. Borders
    // come before header cells because a border point also lies in the header.
    CUIXWnd::OnLButtonDown(nFlags, point);
    SetFocus();

    // A column border: in the rows area too when the grid allows it.
    CPoint ptBorder = point;
    // Lifting the point to the header's top lets the header's border test serve the rows area as
    // well.
    if (CanResizeColumnsInList() && rowsRect.PtInRect(point))
        ptBorder.y = headerRect.top;
    int nArea = -1;
    const int nBorderColumn = columnsInfo.HitTestColumn(ptBorder, TRUE, 2, &nArea);
    if (nBorderColumn >= 0) {
        int nWidth = columnsInfo.GetColumnWidth(nBorderColumn);
        // A column whose width cannot be changed starts no drag, but the press on its border still
        // ends here and selects nothing.
        if (columnsInfo.ClampColumnWidth(nBorderColumn, nWidth)) {
            CRect rectCell;
            columnsInfo.GetColumnRect(nBorderColumn, rectCell);
            SetCapture();
            // Must be set before the line is drawn: DrawResizeTrackLine measures this column.
            resizedColumn = nBorderColumn;
            DrawResizeTrackLine(rectCell.right);
            resizing = TRUE;
        }
        return;
    }
    // An armed press does nothing yet. OnMouseMove turns it into a drag once the mouse is far
    // enough away, and OnLButtonUp turns it into a click if that does not happen.
    if (dragSelectionBorder && IsOnSelectionBorder(point) && ArmDragDrop(point))
        return;
    // A grouped column's button drags the column back out of the grouping, or is clicked.
    CRect rectGroupButton;
    const int nGroupColumn = HitTestGroupByBoxItem(point, rectGroupButton);
    if (nGroupColumn >= 0) {
        columnPressPoint = point;
        StartDragColumn(nGroupColumn, rectGroupButton, TRUE, FALSE);
        return;
    }
    const int nHeaderColumn = headerRect.PtInRect(point) ? columnsInfo.HitTestColumn(point, FALSE, 2, &nArea) : -1;
    if (nHeaderColumn >= 0) {
        OnHeaderAreaClick(nHeaderColumn, point, nArea);
        return;
    }
    if (selectAllRect.PtInRect(point)) {
        OnSelectAllAreaClick();
        return;
    }
    CRect rectCell;
    CUIXGridRow* pHeaderRow = HitTestRowHeader(point, rectCell);
    if (pHeaderRow != NULL) {
        // In a single-selection grid a caption row cannot become the selection, so the press on
        // its header is swallowed.
        if (!(singleSelection && IsCaptionRow(pHeaderRow)))
            OnRowHeaderClick(pHeaderRow, point, rectCell);
        return;
    }
    if (!rowsRect.PtInRect(point))
        return;

    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    int nHit = -1;
    CUIXGridRow* pRow = HitTest(point, id, pItem, &nHit);
    if (singleSelection && IsCaptionRow(pRow))
        return;
    // Compared before SelectByMouse, which can move the end of the selection to this very cell.
    const BOOL bEndChanged = id != selectionEndId;
    const BOOL bOnButton = pItem != NULL && pItem->buttonRect.PtInRect(point);
    // A press on a selected cell may be the start of dragging the cells, so the selection has to
    // survive it. A Ctrl press that toggles and a press on the cell's button keep their own
    // meaning and go on below.
    if (dragSelectedCells && IsCellSelected(id) && !(IsCtrlDown() && ctrlToggles) && !bOnButton && nHit != 0 &&
        ArmDragDrop(point))
        return;

    DWORD dwMode = id.IsEmpty() ? 0 : GetClickSelMode();
    // An id with just a row stands for the whole row, one with just a column for the whole column,
    // and the mode has to say so.
    if (pRow != NULL && id.m_nRow >= 0 && id.m_nColumn == -1)
        dwMode |= UIX_GRID_SEL_ROWS;
    else if (id.m_nRow == -1 && id.m_nColumn >= 0)
        dwMode |= UIX_GRID_SEL_COLUMNS;
    SelectByMouse(id, dwMode, pItem);
    if (id.IsEmpty() || pRow == NULL)
        return;
    EnsureVisible(pRow, FALSE);

    CUIXGridRow* pActive = GetActiveRow();
    // The selection may have been refused or toggled off. The click goes further only if the
    // pressed cell really became the current one, and a value click also needs a current item.
    if (id != currentItemId || pActive == NULL || (nHit == CUIXGridItem::kHitValue && currentItem == NULL))
        return;
    if (nHit == CUIXGridRow::hitExpandBox) {
        pActive->Expand(!pActive->IsExpanded());
    } else if (nHit == CUIXGridRow::hitRow) {
        pActive->OnClickName(point);
        BeginSelectionTracking();
    } else if (nHit == CUIXGridItem::kHitValue && pActive->IsEnabled() && currentItem->IsEnabled()) {
        // With multiple selection a press on a value can still become a drag selection, so the
        // click is stored and carried out at the button-up. A press on the cell's button, or in a
        // single-selection grid, acts at once.
        if (!bOnButton && !singleSelection) {
            // The timer limits how long the button may be held: if it fires first, OnTimer drops
            // the stored click. It also clears the click when the button was already up and no
            // tracking began.
            SetTimer(kClickEditTimer, kClickEditDelay, NULL);
            clickEditPending = TRUE;
            clickPoint = point;
            clickEndChanged = bEndChanged;
            clickOnButton = bOnButton;
            rowHeaderTracking = headerTracking = FALSE;
            BeginSelectionTracking();
        } else {
            ClickItem(currentItem, WM_LBUTTONDOWN, point, bEndChanged, bOnButton);
        }
    }
}

void CUIXGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CUIXWnd::OnLButtonUp(nFlags, point);
    // The modes are asked in turn: column drag, resize, armed drag, selection tracking. Each of
    // them returns on its own, so one release finishes one mode.
    if (draggedColumn != -1) {
        StopDragColumn(point, TRUE);
        return;
    }
    if (resizing) {
        // Saved first, because the call that removes the lines also resets trackLineX to -1.
        const int xLine = trackLineX;
        DrawResizeTrackLine(-1);
        resizing = FALSE;
        if (GetCapture() == this)
            ReleaseCapture();
        int nWidth = ResizedColumnWidthAt(point.x);
        // Released where the border was last drawn: the width holds (a live drag has shown it already).
        if (point.x == xLine && SetColumnWidth(resizedColumn, std::max(nWidth, baseRowHeight)) && !inLayout) {
            AdjustLayout();
            CRect rectBorder;
            GetSelectionBorderRect(rectBorder);
        }
        return;
    }
    if (!selectionTracking) {
        if (!dragArmed)
            return;
        // A press on the selection that did not become a drag: a plain click after all.
        dragArmed = FALSE;
        CRect rectCell;
        CUIXGridRow* pHeaderRow = HitTestRowHeader(point, rectCell);
        if (pHeaderRow != NULL) {
            OnRowHeaderClickUp(pHeaderRow, rectCell);
            SelectRow(pHeaderRow->GetRowId(), TRUE);
        } else {
            CUIXGridCellId id;
            CUIXGridItem* pItem = NULL;
            HitTest(point, id, pItem);
            SelectByMouse(id, kSelClickUp, pItem);
            if (currentItem != NULL && currentItem->IsEnabled()) {
                // The press was held back when the drag was armed, so it is delivered now at the
                // point where it happened, followed by the release at the present point.
                ClickItem(currentItem, WM_LBUTTONDOWN, dragArmPoint, clickEndChanged, clickOnButton);
                if (!clickOnButton)
                    currentItem->OnClickValue(WM_LBUTTONUP, point);
            }
        }
        CancelDragDrop();
        return;
    }

    EndSelectionTracking();
    // Kept before ForgetClickEdit clears it. It is already FALSE when the timer fired or the mouse
    // moved far enough to select, and then the release starts no editing.
    const BOOL bClick = clickEditPending;
    if (clickEditPending)
        ForgetClickEdit();
    if (rowHeaderTracking) {
        rowHeaderTracking = FALSE;
        CRect rectCell;
        CUIXGridRow* pHeaderRow = HitTestRowHeader(point, rectCell);
        if (pHeaderRow != NULL)
            OnRowHeaderClickUp(pHeaderRow, rectCell);
    } else if (headerTracking) {
        headerTracking = FALSE;
        // A release outside the header gives -1, so dragging off the header calls the click off.
        const int nColumn = headerRect.PtInRect(point) ? columnsInfo.HitTestColumn(point) : -1;
        if (nColumn >= 0)
            OnHeaderColumnClick(nColumn);
    } else if (bClick && currentItem != NULL) {
        CUIXGridItem* pItem = currentItem;
        ClickItem(pItem, WM_LBUTTONDOWN, clickPoint, clickEndChanged, clickOnButton);
        // ClickItem can make another item current. Comparing the pointers before using pItem again
        // keeps the release from going to an item that is no longer the current one.
        if (!clickOnButton && currentItem == pItem)
            pItem->OnClickValue(WM_LBUTTONUP, point);
    }
    clickPoint = CPoint(0, 0);
}

void CUIXGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CUIXWnd::OnLButtonDblClk(nFlags, point);
    if (headerRect.PtInRect(point)) {
        // In the header only a column border reacts to a double click, and not while another mouse
        // mode is running.
        if (!IsMouseModeActive()) {
            const int nColumn = columnsInfo.HitTestColumn(point, TRUE);
            if (nColumn >= 0)
                OnHeaderBorderDblClick(nColumn);
        }
        return;
    }
    CRect rectCell;
    CUIXGridRow* pHeaderRow = HitTestRowHeader(point, rectCell);
    if (pHeaderRow != NULL) {
        OnRowHeaderDblClick(pHeaderRow, point, rectCell);
        return;
    }
    // The first click of the pair has made its row the active one. If the point is not in the
    // active row, that click did not take, and the double click is ignored.
    CUIXGridRow* pRow = GetActiveRow();
    if (pRow == NULL || !pRow->GetRect().PtInRect(point))
        return;
    if (pRow->IsGroup()) {
        CUIXGridCellId id;
        CUIXGridItem* pItem = NULL;
        int nHit = -1;
        HitTest(point, id, pItem, &nHit);
        // On the expand box the first click of the two already toggled the group.
        if (nHit != CUIXGridRow::hitExpandBox)
            pRow->Expand(!pRow->IsExpanded());
        return;
    }
    if (!pRow->IsEnabled())
        return;
    // Asked before EditItem, which would make the answer TRUE in any case.
    const BOOL bWasEditing = pRow->IsInPlaceEditing();
    SetBeginEditReason(kStartDblClick);
    if (EditItem(pRow, NULL) && bWasEditing) {
        CWnd* pEdit = pRow->GetInPlaceEditWnd();
        if (pEdit != NULL) {
            pEdit->SendMessage(WM_LBUTTONDOWN);
            pEdit->SendMessage(WM_LBUTTONUP);
        }
        // Set after the two messages, since a press sent to the edit window can move the caret and
        // drop a selection made earlier.
        SetEditSelection(GetEditSelectionMode(currentItem, kStartDblClick));
    }
    pRow->OnDblClick(point);
}

void CUIXGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    // During another mouse mode the press is dropped before it can move the focus or the
    // selection. The matching release then cancels a column drag, a resize or the selection
    // tracking.
    if (IsMouseModeActive())
        return;
    CUIXWnd::OnRButtonDown(nFlags, point);
    SetFocus();
    if (CanResizeColumnsInList() && point.y >= rowsRect.top &&
        columnsInfo.HitTestColumn(CPoint(point.x, headerRect.top), TRUE) >= 0)
        return;
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    int nHit = -1;
    CUIXGridRow* pRow = HitTest(point, id, pItem, &nHit);
    if (IsCaptionRow(pRow))
        return;
    // Like the selected state below, read before SelectByMouse can change it.
    const BOOL bWasEnd = id == selectionEndId;
    const BOOL bSelected = pItem != NULL ? pItem->IsSelected() : (pRow != NULL && pRow->IsSelected());
    // A right click inside the selection leaves it as it is, so several selected cells stay
    // selected.
    if (!bSelected) {
        SelectByMouse(id, id.IsEmpty() ? 0 : GetClickSelMode(), pItem);
        if (pRow != NULL)
            EnsureVisible(pRow, FALSE);
    }
    CUIXGridRow* pActive = GetActiveRow();
    if (id != currentItemId || pActive == NULL || currentItem == NULL)
        return;
    if (nHit == CUIXGridRow::hitRow) {
        pActive->OnRClickName(point);
    } else if (nHit == CUIXGridItem::kHitValue) {
        pActive->OnClickItem(point, WM_RBUTTONDOWN);
        if (pActive->IsEnabled() && bWasEnd && !bSelected) {
            SetBeginEditReason(kStartClick, IsShiftDown(), IsCtrlDown());
            EditItem(pActive, &point);
            if (pActive->IsInPlaceEditing() && !currentItem->buttonRect.PtInRect(point))
                currentItem->OnClickValue(WM_RBUTTONDOWN, point);
        }
    }
}

void CUIXGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CUIXWnd::OnRButtonUp(nFlags, point);
    // FALSE ends the column drag without dropping the column, unlike the TRUE of the left button's
    // release.
    StopDragColumn(CPoint(-1, -1), FALSE);
    CancelResize();
    if (selectionTracking) {
        // The waiting click goes too, or its timer would keep running after the tracking has
        // ended.
        ForgetClickEdit();
        EndSelectionTracking();
    }
}

void CUIXGridCtrl::OnCancelMode()
{
    StopDragColumn(CPoint(-1, -1), FALSE);
    CancelResize();
    if (selectionTracking) {
        ForgetClickEdit();
        EndSelectionTracking();
    }
    if (ResetHotColumn())
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // Covers a capture still held after the calls above, which release it just for their own
    // modes.
    if (GetCapture() == this)
        ReleaseCapture();
    if (inPlaceToolTip.GetSafeHwnd() != NULL)
        inPlaceToolTip.Deactivate();
    SetEndEditReason(2);
    EndEditItem(FALSE);
    CUIXWnd::OnCancelMode();
}

void CUIXGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kClickEditTimer) {
        CUIXWnd::OnTimer(nIDEvent);
        return;
    }
    // The button was held too long for a click, so the release will not start editing. Selection
    // tracking is left on, and a later move can still extend the selection.
    ForgetClickEdit();
    clickPoint = CPoint(0, 0);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

//////////////////////////////////////////////////////////////////////////////
// Moves, the hot column and the cursor

void CUIXGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXWnd::OnMouseMove(nFlags, point);
    if (resizing) {
        DrawResizeTrackLine(point.x);
        return;
    }
    if (selectionTracking) {
        // In a single-selection grid moves are used up here without extending anything. Elsewhere
        // the mouse must first leave the press point, so a slightly shaky click remains a click.
        if (!singleSelection && IsFarFrom(point, clickPoint, kDragDistance)) {
            ForgetClickEdit();
            // From now on the distance is taken from the client area's corner. A move back close
            // to the press, say to (120, 80), therefore still counts as far and the selection can
            // shrink again.
            clickPoint = CPoint(0, 0);
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            TrackSelection(point);
        }
        return;
    }
    if (draggedColumn != -1) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        DragColumn(ptScreen);
        return;
    }
    if (dragArmed && IsFarFrom(point, dragArmPoint, kDragDistance)) {
        if (!DoDragDrop())
            CancelDragDrop();
        // Cleared whether the drag succeeded or not, so that a later button-up does not take the
        // press for a plain click.
        dragArmed = FALSE;
        dragArmPoint = CPoint(0, 0);
    }

    int nArea = -1;
    const int nColumn = headerRect.PtInRect(point) ? columnsInfo.HitTestColumn(point, FALSE, 2, &nArea) : -1;
    // The column and its button are not hot together: the area decides which gets the index and
    // the other gets -1. Outside the header both are -1.
    const int nHot = nArea == CUIXGridColumnsInfo::hitColumn ? nColumn : -1;
    const int nHotButton = nArea == CUIXGridColumnsInfo::hitButton ? nColumn : -1;
    const BOOL bChanged = nHot != columnsInfo.GetHighlightColumn() || nHotButton != columnsInfo.GetHighlightColumnBtn();
    if (bChanged) {
        columnsInfo.SetHighlightColumn(nHot);
        columnsInfo.SetHighlightColumnBtn(nHotButton);
        if (headerToolTip != NULL && headerToolTip->GetSafeHwnd() != NULL)
            headerToolTip->SendMessage(TTM_POP);
    }
    // Windows drops the request once it has sent WM_MOUSELEAVE. OnMouseLeave clears the flag so
    // that the next move asks again.
    if (!leaveTracked) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        leaveTracked = ::TrackMouseEvent(&tme);
    }
    if (bChanged)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateInPlaceToolTip(point.x, point.y);
}

void CUIXGridCtrl::OnMouseLeave()
{
    leaveTracked = FALSE;
    if (ResetHotColumn())
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message carries no position, so the cursor's own is taken and converted to client
    // coordinates.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (nHitTest != HTCLIENT || (!rowsRect.PtInRect(point) && !headerRect.PtInRect(point)))
        return CUIXWnd::OnSetCursor(pWnd, nHitTest, message);
    if (headerRect.PtInRect(point) || CanResizeColumnsInList()) {
        const int nColumn = columnsInfo.HitTestColumn(CPoint(point.x, headerRect.top), TRUE);
        int nWidth = nColumn >= 0 ? columnsInfo.GetColumnWidth(nColumn) : 0;
        // The same ClampColumnWidth test as in OnLButtonDown, so a column that cannot be resized
        // does not show the split cursor.
        if (nColumn >= 0 && nWidth > 0 && columnsInfo.ClampColumnWidth(nColumn, nWidth) &&
            g_uixGlobalData.cursorHorzSplit != NULL) {
            ::SetCursor(g_uixGlobalData.cursorHorzSplit);
            return TRUE;
        }
    }
    if (dragSelectionBorder && IsOnSelectionBorder(point)) {
        ::SetCursor(g_uixGlobalData.GetSizeAllCursor());
        return TRUE;
    }
    if (dragging)
        return CUIXWnd::OnSetCursor(pWnd, nHitTest, message);
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    int nHit = -1;
    HitTest(point, id, pItem, &nHit);
    // The item may choose the cursor over its value, but not over its button, nor over selected
    // cells that can be dragged. TRUE keeps the default handling from replacing its choice.
    if (nHit == CUIXGridItem::kHitValue && pItem != NULL && !(dragSelectedCells && IsCellSelected(id)) &&
        !pItem->buttonRect.PtInRect(point) && pItem->OnSetCursor())
        return TRUE;
    return CUIXWnd::OnSetCursor(pWnd, nHitTest, message);
}
