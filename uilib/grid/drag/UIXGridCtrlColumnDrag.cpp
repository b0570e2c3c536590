// Dragging a column header: within the header to another place, into the group-by box to group by it, or out
// of the grid to hide it; a press released where it started is a header click.
#include "UIXGridCtrl.h"

#include "UIXGridColumnChooser.h"
#include "UIXHeaderItemDragWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXHeaderItemDropWnd.h"

#include <algorithm>

namespace {
const int kImageBelowCursor = 6; // the picture's bottom edge below the cursor
const DWORD kReselectFlags = 0x88;
const int kGroupBoxLeft = 9;
const int kGroupBoxTop = 7;
// Where a chooser shown for the first time goes: a square this big, this far below the grid's top-right corner.
const int kChooserDefaultSize = 100;
const int kChooserDefaultDrop = 50;
} // namespace

// Called for a press the caller is handling: the press message says the button is down. The button's state at
// this moment says nothing of it: a quick click's release may already wait in the queue, and it ends the drag as
// a click.
BOOL CUIXGridCtrl::StartDragColumn(int nColumn, CRect rectHeader, BOOL bFromGroupBox, BOOL bFromChooser)
{
    // Bit 1 lets any press start a drag; bit 4 alone does so only for a press on the header. With
    // flags of 4, a press in the group-by box or the chooser returns FALSE before any state is
    // changed.
    const BOOL bHeaderDrag = !bFromGroupBox && !bFromChooser && (headerClickFlags & 4) != 0;
    if ((headerClickFlags & 1) == 0 && !bHeaderDrag)
        return FALSE;
    // From here until StopDragColumn a value other than -1 means a press is being tracked. It is
    // set before the redraw, which paints at once.
    draggedColumn = nColumn;
    dragFromGroupBox = bFromGroupBox;
    dragFromChooser = bFromChooser;
    RedrawWindow(rectHeader, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // Kept in screen coordinates, so the conversion comes after the redraw, which needs client
    // ones.
    dragHeaderRect = rectHeader;
    ClientToScreen(dragHeaderRect);
    SetCapture();
    return TRUE;
}

// The display position a dropped column takes, and the marker's x (client), for a point on the header.
int CUIXGridCtrl::GetColumnDropTarget(CPoint point, int nCurrent, int& xMarker) const
{
    xMarker = 0;
    // Hit testing gives a column id, while places are counted in display order, so the id is
    // converted. Over no visible column the result is 0 with the marker at 0.
    const int nUnder = columnsInfo.HitTestColumn(point);
    int nTarget = nUnder >= 0 ? columnsInfo.IndexToOrder(nUnder) : -1;
    if (nTarget < 0 || nTarget >= columnsInfo.GetColumnCount(TRUE))
        return 0;
    CRect rect;
    columnsInfo.GetColumnRect(nUnder, rect);
    const BOOL bRightHalf = point.x > rect.CenterPoint().x;
    // A column moving right lands behind the one under the pointer, one moving left lands before
    // it. From place 1 over place 3 the marker is at the right edge and 4 is returned; from 3 over
    // 1 it is at the left edge and 1 is returned. Over its own place, or for a column with no
    // place (-1), the half under the pointer decides.
    if ((nTarget == nCurrent || nCurrent == -1) ? bRightHalf : nCurrent < nTarget) {
        xMarker = rect.right;
        nTarget++;
    } else {
        xMarker = rect.left;
    }
    return nTarget;
}

// Takes the same point in both coordinate systems. Header space beyond the last column does not
// count, unless no column is visible: then the whole header accepts a drop, or a hidden column
// could not be brought back.
BOOL CUIXGridCtrl::IsOnDragHeader(CPoint ptScreen, CPoint ptClient) const
{
    CRect rectHeader = headerRect;
    ClientToScreen(rectHeader);
    if (!rectHeader.PtInRect(ptScreen))
        return FALSE;
    return columnsInfo.HitTestColumn(ptClient) >= 0 || columnsInfo.GetColumnCount(TRUE) == 0;
}

// Follows the pointer during a press: the first real movement makes the picture, later calls place
// it and choose marker and cursor. Nothing in the columns changes until StopDragColumn. FALSE
// means no picture is being dragged.
BOOL CUIXGridCtrl::DragColumn(CPoint ptScreen)
{
    if (draggedColumn == -1)
        return FALSE;
    CPoint point = ptScreen;
    ScreenToClient(&point);
    const BOOL bMoved = abs(point.x - columnPressPoint.x) > ::GetSystemMetrics(SM_CXDRAG) ||
                        abs(point.y - columnPressPoint.y) > ::GetSystemMetrics(SM_CYDRAG);
    // The threshold matters only until the picture exists; after that, moving back to the press
    // point does not end the drag.
    if (!columnDragging || (!bMoved && headerDragWnd == NULL)) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return FALSE;
    }
    if (headerDragWnd == NULL) {
        headerDragWnd = new CUIXHeaderItemDragWnd;
        if (!headerDragWnd->Create(this, draggedColumn)) {
            delete headerDragWnd;
            headerDragWnd = NULL;
            if (GetCapture() == this)
                ReleaseCapture();
            return FALSE;
        }
        // This call only makes the picture; the next one gives it its place.
        return TRUE;
    }

    BOOL bValid = FALSE;
    BOOL bOverGroupBox = FALSE;
    BOOL bRefused = FALSE;
    BOOL bMarker = FALSE;
    if (IsOnDragHeader(ptScreen, point)) {
        const int nCurrent = columnsInfo.IndexToOrder(draggedColumn);
        int xMarker = 0;
        const int nTarget = GetColumnDropTarget(point, nCurrent, xMarker);
        // Dropping a column on its own place changes nothing, so no marker is shown. A column from
        // the group-by box goes on, since dropping it on the header also ungroups it.
        if (nTarget == nCurrent && !dragFromGroupBox) {
            HideDropMarker();
        } else if (!CanMoveColumn(nTarget, nCurrent)) {
            HideDropMarker();
            bRefused = TRUE;
        } else {
            CPoint ptMarker(xMarker, headerRect.CenterPoint().y);
            ClientToScreen(&ptMarker);
            ShowDropMarker(ptMarker);
            bMarker = TRUE;
        }
        // Set for a refused place too, so that the cursor shows the refusal and not the removal of
        // the column.
        bValid = TRUE;
    } else {
        CRect rectClient;
        GetClientRect(rectClient);
        // The whole band counts as the box here, while HitTestGroupByBoxInsert leaves out its
        // margins. A point 4 pixels from the left edge gives no insert place, yet does not show
        // the removal cursor.
        const CRect rectBand(rectClient.left, rectClient.top, rectClient.right, rectClient.top + groupByBoxHeight);
        if (groupByBoxShown && rectBand.PtInRect(point)) {
            CPoint ptMarker;
            const int nPos = HitTestGroupByBoxInsert(point, ptMarker);
            if (nPos >= 0) {
                const int nGrouped = columnsInfo.GetGroupColumnPos(draggedColumn);
                // The gaps on both sides of a grouped column leave it where it is: for group place
                // 1 these are 1 and 2, while 0 and 3 would move it.
                const BOOL bAllowed = !(nGrouped >= 0 && (nPos == nGrouped || nPos == nGrouped + 1));
                // A column that is already grouped can be moved in the box only by its button
                // there, not by dragging its header.
                if ((!dragFromGroupBox && nGrouped >= 0) || !CanGroupByColumn(draggedColumn)) {
                    HideDropMarker();
                } else if (bAllowed) {
                    ClientToScreen(&ptMarker);
                    ShowDropMarker(ptMarker);
                    bMarker = TRUE;
                } else {
                    HideDropMarker();
                }
            } else {
                HideDropMarker();
            }
            bOverGroupBox = TRUE;
            bValid = TRUE;
        } else {
            HideDropMarker();
        }
    }

    CRect rectImage;
    headerDragWnd->GetWindowRect(rectImage);
    // Centred on the pointer, with its bottom edge just below it: a picture of 100 by 20 at
    // pointer (400, 300) goes to (350, 286) and ends at 306.
    headerDragWnd->SetWindowPos(&wndTopMost, ptScreen.x - rectImage.Width() / 2,
                                ptScreen.y + kImageBelowCursor - rectImage.Height(), 0, 0,
                                SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);

    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    // A column from the chooser is hidden already, so leaving the header offers no removal; it
    // gets the no-drop cursor wherever no marker is shown.
    if (!bValid && !dragFromChooser)
        hCursor = CanRemoveColumnByDrag(draggedColumn) ? removeColumnCursor : noDropCursor;
    else if ((bValid && bOverGroupBox && !dragFromGroupBox && !dragFromChooser && !bMarker) ||
             (dragFromChooser && !bMarker) || bRefused)
        hCursor = noDropCursor;
    ::SetCursor(hCursor != NULL ? hCursor : ::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

void CUIXGridCtrl::ShowDropMarker(CPoint ptScreen)
{
    // Made at the first place that needs a marker and then reused until the drag ends. If it
    // cannot be made, the drag goes on without it.
    if (headerDropWnd == NULL) {
        headerDropWnd = new CUIXHeaderItemDropWnd;
        if (!headerDropWnd->Create(headerRect.Height())) {
            delete headerDropWnd;
            headerDropWnd = NULL;
            return;
        }
    }
    headerDropWnd->Show(ptScreen);
}

void CUIXGridCtrl::HideDropMarker()
{
    if (headerDropWnd != NULL)
        headerDropWnd->Hide();
}

// Destroying a window also frees its object, so delete is used only where no window exists; both
// would free it twice. The pointers are cleared because DragColumn and ShowDropMarker take NULL as
// the sign to make new ones.
void CUIXGridCtrl::DestroyDragWindows()
{
    // Both delete themselves when their windows go.
    if (headerDragWnd != NULL && headerDragWnd->GetSafeHwnd() != NULL)
        headerDragWnd->DestroyWindow();
    else
        delete headerDragWnd;
    headerDragWnd = NULL;
    if (headerDropWnd != NULL && headerDropWnd->GetSafeHwnd() != NULL)
        headerDropWnd->DestroyWindow();
    else
        delete headerDropWnd;
    headerDropWnd = NULL;
}

void CUIXGridCtrl::ReselectCurrentCell()
{
    // Holds a value only for the length of the SetCurSel call, and stays NULL in virtual mode.
    lastClickedItem = virtualMode ? NULL : currentItem;
    SetCurSel(currentItemId, kReselectFlags, TRUE);
    lastClickedItem = NULL;
}

void CUIXGridCtrl::RelayoutAfterColumnMove()
{
    if (GetSafeHwnd() == NULL)
        return;
    rowPositionsDirty = TRUE;
    // The layout places the rows itself; outside it they are placed here.
    if (inLayout)
        RecalcRowPositions();
    else
        AdjustLayout();
}

// Ends the press, then tries the release in order as a click, a drop in the group-by box, a drop
// on the header, and a removal. FALSE can also mean that the drop was refused: the drag is over in
// that case too.
BOOL CUIXGridCtrl::StopDragColumn(CPoint point, BOOL bDrop)
{
    if (draggedColumn == -1)
        return FALSE;
    CWaitCursor wait;
    const int nColumn = draggedColumn;
    // Read before the windows are destroyed, which clears the pointer. It tells a real drag from a
    // press that never moved far enough.
    const BOOL bDragged = headerDragWnd != NULL;
    DestroyDragWindows();
    CRect rectCell;
    if (columnsInfo.GetColumnRect(nColumn, rectCell)) {
        InvalidateRect(rectCell);
        UpdateWindow();
    }
    // Cleared before the capture is released, because the release sends a message at once; a
    // handler calling back into this method then finds no drag and returns.
    draggedColumn = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    // A cancelled drag ends here, before the point is used.
    if (!bDrop)
        return TRUE;

    const BOOL bFromHeader = !dragFromGroupBox && !dragFromChooser;
    // With dragging off, a release is a click wherever it happens. The exception is a header press
    // with bit 4 but not bit 1: flags of 5 click at once, flags of 4 go on to the header part,
    // where only a release on the same column counts.
    const BOOL bPlainPress = bFromHeader && (headerClickFlags & 4) != 0 && (headerClickFlags & 1) == 0;
    if (!columnDragging && !bPlainPress) {
        OnHeaderColumnClick(nColumn);
        ToggleColumnSort(nColumn);
        return TRUE;
    }

    // Into the group-by box.
    CPoint ptMarker;
    const int nGroupPos = HitTestGroupByBoxInsert(point, ptMarker);
    if (nGroupPos >= 0 && columnDragging) {
        const int nGrouped = columnsInfo.GetGroupColumnPos(nColumn);
        const BOOL bAllowed = !(nGrouped >= 0 && (nGroupPos == nGrouped || nGroupPos == nGrouped + 1));
        if ((dragFromGroupBox || nGrouped < 0) && CanGroupByColumn(nColumn)) {
            // A button pressed and released in the box lies in its own gap and never had a
            // picture, so this is a click on it and sorts.
            if (!bAllowed && dragFromGroupBox && !bDragged) {
                OnHeaderColumnClick(nColumn);
                ToggleColumnSort(nColumn);
            } else if (bAllowed) {
                // Only a drag from the header hides the column as it is grouped; one from the
                // chooser is hidden already.
                if (bFromHeader && IsColumnHiddenOnGroup(nColumn)) {
                    columnsInfo.SetColumnVisible(nColumn, FALSE);
                    UpdateColumnsChooser();
                }
                InsertGroupColumn(nGroupPos, nColumn);
                ReselectCurrentCell();
                AdjustLayout();
            }
        }
        // A release at an insert place ends here even if grouping was not allowed, so it cannot go
        // on to hide the column.
        return TRUE;
    }

    // On the header.
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (IsOnDragHeader(ptScreen, point)) {
        const BOOL bHidden = !columnsInfo.GetColumnVisible(nColumn);
        const int nCurrent = columnsInfo.IndexToOrder(nColumn);
        const int nUnder = columnsInfo.HitTestColumn(point);
        int nTarget = nUnder >= 0 ? columnsInfo.IndexToOrder(nUnder) : -1;
        // With nothing under the pointer, IsOnDragHeader lets a point through only when no column
        // is visible, so the first place is the one to take.
        if (bHidden && nUnder < 0) {
            nTarget = 0;
        } else if (nUnder >= 0 && !bFromHeader && nCurrent == -1) {
            // A column without a place goes before or behind the one under the pointer, by the
            // same halves as in GetColumnDropTarget: the right half of place 2 gives 3.
            CRect rectUnder;
            columnsInfo.GetColumnRect(nUnder, rectUnder);
            if (point.x > rectUnder.CenterPoint().x)
                nTarget++;
        }
        // Tested before anything is changed, so a refused column from the group-by box stays
        // grouped.
        if (nTarget >= 0 && columnDragging && !CanMoveColumn(nTarget, nCurrent))
            return FALSE;
        if (dragFromGroupBox)
            RemoveGroupColumn(nColumn);
        // The test of nCurrent keeps two values of -1 from passing as the same place.
        if (nTarget == nCurrent && nCurrent >= 0) {
            // A column dragged away and brought back had a picture and is not clicked.
            if (bFromHeader && !bDragged) {
                OnHeaderColumnClick(nColumn);
                // Sorting goes before selecting when both bits are set.
                if (headerClickFlags & 4)
                    ToggleColumnSort(nColumn);
                else if (headerClickFlags & 8)
                    SelectColumn(nColumn, TRUE);
            }
            return TRUE;
        }
        if (nTarget >= 0 && columnDragging) {
            // The column is made visible first and then given its place; refilling the chooser
            // takes it off the list.
            if (bHidden) {
                columnsInfo.SetColumnVisible(nColumn, TRUE);
                UpdateColumnsChooser();
            }
            ReselectCurrentCell();
            if (!columnsInfo.SetColumnPos(nTarget, nColumn))
                return FALSE;
        }
        RelayoutAfterColumnMove();
        return TRUE;
    }

    // Anywhere else.
    if (!columnDragging || dragFromChooser || !CanRemoveColumnByDrag(nColumn))
        return FALSE;
    // A button dragged out of the box only ungroups its column; a header dragged out hides the
    // column, which then appears in the chooser.
    if (dragFromGroupBox) {
        RemoveGroupColumn(nColumn);
    } else {
        columnsInfo.SetColumnVisible(nColumn, FALSE);
        UpdateColumnsChooser();
        ReselectCurrentCell();
    }
    AdjustLayout();
    return TRUE;
}

// Returns the gap, from 0 to the number of grouped columns, into which a drop at the client point
// would insert, or -1 outside the box. The marker receives client coordinates, and callers convert
// them for the screen.
int CUIXGridCtrl::HitTestGroupByBoxInsert(CPoint point, CPoint& ptMarker)
{
    CRect rectClient;
    GetClientRect(rectClient);
    const CRect rectBox(rectClient.left + kGroupBoxLeft, rectClient.top + kGroupBoxTop, rectClient.right,
                        std::min<int>(rectClient.top + groupByBoxHeight, rectClient.bottom));
    // The place for an empty box: the middle of its left edge.
    ptMarker = CPoint(rectBox.left, rectBox.CenterPoint().y);
    if (!groupByBoxShown || !rectBox.PtInRect(point))
        return -1;
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    const int nCount = columnsInfo.GetGroupColumnCount();
    int nInsert = nCount;
    CRect rectPrevious;
    for (int nPos = 0; nPos < nCount; nPos++) {
        CRect rectButton;
        GetGroupByBoxItemRect(nPos, rectButton, &dc);
        // The first button whose centre is not left of the point ends the search. With centres at
        // 50, 130 and 210, x = 100 gives 1 and a marker at the first button's right edge; x = 250
        // passes all three and gives 3, with the marker behind the last.
        if (rectButton.CenterPoint().x >= point.x) {
            nInsert = nPos;
            ptMarker = nPos == 0 ? CPoint(rectButton.left, rectButton.CenterPoint().y)
                                 : CPoint(rectPrevious.right, rectPrevious.CenterPoint().y);
            break;
        }
        rectPrevious = rectButton;
    }
    if (nInsert == nCount && nCount > 0)
        ptMarker = CPoint(rectPrevious.right, rectPrevious.CenterPoint().y);
    dc.SelectObject(pOldFont);
    return nInsert;
}

// Hiding keeps the frame, so showing it again finds it where it was. It is made at the first show,
// or when the grid has none.
void CUIXGridCtrl::ShowColumnsChooser(BOOL bShow, BOOL bThemed)
{
    if (!bShow) {
        if (columnChooser != NULL && columnChooser->GetSafeHwnd() != NULL)
            columnChooser->ShowWindow(SW_HIDE);
        chooserVisible = FALSE;
        return;
    }
    if (columnChooser == NULL) {
        CRect rect = chooserRect;
        // No frame has stored a place yet. With the grid's right edge at 900 and top at 200 the
        // square spans 800 to 900 across and 250 to 350 down; the frame then fits itself to its
        // list and its monitor.
        if (rect.IsRectEmpty()) {
            CRect rectGrid;
            GetWindowRect(rectGrid);
            rect.SetRect(rectGrid.right - kChooserDefaultSize, rectGrid.top + kChooserDefaultDrop, rectGrid.right,
                         rectGrid.top + kChooserDefaultDrop + kChooserDefaultSize);
        }
        columnChooser = new CUIXGridColumnChooser(columnsInfo);
        columnChooser->ListBox.Themed = bThemed;
        // The frame deletes itself when its window goes, a failed creation included.
        if (!columnChooser->Create(this, rect, GetParent())) {
            // Only the pointer is cleared, as the object is already gone and deleting it would
            // free it twice.
            columnChooser = NULL;
            return;
        }
    }
    if (columnChooser->ListBox.Themed != bThemed) {
        columnChooser->ListBox.Themed = bThemed;
        // Erasing and the child windows are included because the list takes its text colour while
        // erasing its background.
        if (columnChooser->IsWindowVisible())
            columnChooser->RedrawWindow(NULL, NULL,
                                        RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    }
    chooserThemed = bThemed;
    // Shown without activation, so the focus stays where it was.
    columnChooser->ShowWindow(SW_SHOWNOACTIVATE);
    chooserVisible = TRUE;
}

BOOL CUIXGridCtrl::IsColumnsChooserVisible() const
{
    // Asks the window itself and does not rely on chooserVisible.
    return columnChooser != NULL && columnChooser->GetSafeHwnd() != NULL && columnChooser->IsWindowVisible();
}

void CUIXGridCtrl::OnHideColumnChooser()
{
    // The one notification that carries no control id.
    SendToOwner(UIXM_GRID_ON_HIDE_COLUMNCHOOSER, 0, 0);
}

void CUIXGridCtrl::UpdateColumnsChooser()
{
    // There is no frame before the first show. A hidden one is refilled too, so its list is right
    // when it is shown again.
    if (columnChooser != NULL)
        columnChooser->UpdateList();
}
