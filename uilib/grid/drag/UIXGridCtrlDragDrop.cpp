// OLE drag and drop of the grid's cells and rows: the source side runs the drag of the selection in the
// serializer's format; the target side (the drop target's events) marks where the data would land and pastes
// it there.
#include "UIXGridCtrl.h"

#include "UIXGridRow.h"
#include "UIXGridSerializeManager.h"

#include <afxole.h>

namespace {

// The shared-memory file of the dragged data grows by this much.
const UINT kDragFileGrowth = 4096;
// The marker line is one pixel high and grows by this much above and below: a line at y = 100
// covers 98 up to, but not including, 103, so it is five pixels high.
const int kRowMarkGrowth = 2;

} // namespace

// The target cell goes back to (-1, -1), not to the cell (0, 0): a drag that first comes over that cell must
// work its effect out, and a new drag must read its own data.
BOOL CUIXGridCtrl::ArmDragDrop(CPoint point)
{
    // Arming records the press point and wipes what an earlier drag left; no drag runs yet.
    // DoDragDrop later hit-tests dragArmPoint, not the mouse position of that moment.
    dragSource = dragging = dragFromRowHeader = FALSE;
    dragSourceCell = CUIXGridCellId(0, 0);
    dropTargetCell = CUIXGridCellId(-1, -1);
    dropEffect = DROPEFFECT_NONE;
    // Side 0 is the upper half of a row, 1 the lower half and 2 stands for no side, which is also
    // the answer for data that is not in the row format.
    dropSide = 2;
    dragArmed = TRUE;
    dragArmPoint = point;
    return TRUE;
}

// Puts the drag state back to rest and takes both marks off the window. OnDrop calls it after the
// paste, so when the grid drags onto itself dropEffect is already DROPEFFECT_NONE by the time
// DoDragDrop looks at it.
void CUIXGridCtrl::CancelDragDrop()
{
    dragSource = dragging = dragFromRowHeader = FALSE;
    dragSourceCell = CUIXGridCellId(0, 0);
    dropTargetCell = CUIXGridCellId(-1, -1);
    dropEffect = DROPEFFECT_NONE;
    dropSide = 2;
    dragArmed = FALSE;
    dragArmPoint = CPoint(0, 0);
    ClearDropRangeMark();
    ClearDropRowMark();
}

// Runs the whole drag and returns after it has ended. TRUE means a drag ran or OnBeginDrag took it
// over; FALSE means nothing was started, and the state set by ArmDragDrop is then not fully reset
// here.
BOOL CUIXGridCtrl::DoDragDrop()
{
    // The drag runs its own message loop, so a second call can arrive while the first is still
    // inside; it is turned away.
    if (dragSource)
        return FALSE;
    CRect rectCell;
    // The row header is tried first. A hit there makes it a drag of rows, and column 0 stands for
    // the whole row in dragSourceCell.
    CUIXGridRow* pHeaderRow = HitTestRowHeader(dragArmPoint, rectCell);
    if (pHeaderRow != NULL) {
        dragFromRowHeader = TRUE;
        dragSourceCell = CUIXGridCellId(pHeaderRow->GetRowId(), 0);
    } else {
        CUIXGridItem* pItem = NULL;
        HitTest(dragArmPoint, dragSourceCell, pItem, NULL, TRUE);
    }
    if (dragSourceCell.IsEmpty())
        return FALSE;
    // A TRUE answer ends the work here, before any data is serialized or a data source exists.
    if (OnBeginDrag(dragArmPoint.x, dragArmPoint.y))
        return TRUE;
    if (serializer == NULL)
        return FALSE;

    // The data source is reference counted, so each way out below gives up this method's reference
    // with InternalRelease instead of deleting the object.
    COleDataSource* pSource = new COleDataSource;
    // Set before the data is written, and also used as the success flag: the catch blocks set it
    // back to FALSE and the test after them releases the source.
    dragSource = TRUE;
    try {
        CSharedFile file(GMEM_MOVEABLE, kDragFileGrowth);
        if (!serializer->PrepareDataFromSelection() || !serializer->SerializeTo(file)) {
            dragSource = FALSE;
            pSource->InternalRelease();
            return FALSE;
        }
        // Detach hands the memory block over to the data source. Without it the destructor of the
        // shared file would free the block at the end of this scope.
        pSource->CacheGlobalData(serializer->GetClipboardFormat(), file.Detach());
    } catch (COleException* e) {
        e->Delete();
        dragSource = FALSE;
    } catch (CNotSupportedException* e) {
        e->Delete();
        dragSource = FALSE;
    }
    if (!dragSource) {
        pSource->InternalRelease();
        return FALSE;
    }

    // Does not return until the button is released or the drag is cancelled. If the mouse passes
    // over this grid, its own OnDragEnter, OnDragOver and OnDrop run inside this call.
    const DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    // A drop inside this grid has moved the data already and reset the effect; a drop elsewhere leaves the
    // source cells to clear here.
    BOOL bCleared = FALSE;
    if (effect == DROPEFFECT_MOVE && dropEffect != DROPEFFECT_NONE)
        bCleared = serializer->ClearSourceCells(FALSE);
    // Has to follow the test of dropEffect above, because it resets that field.
    CancelDragDrop();
    serializer->CleanUp();
    if (bCleared && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    pSource->InternalRelease();
    return TRUE;
}

// Clears the remembered place so that the shortcut in CanDropData cannot answer for the data of an
// earlier drag.
DROPEFFECT CUIXGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    dragging = TRUE;
    dropTargetCell = CUIXGridCellId(-1, -1);
    dropSide = 2;
    return OnDragOver(pDataObject, dwKeyState, point);
}

// Removes the marks but keeps dropTargetCell, dragSourceCell and dropSide: OnDrop calls this
// first, and DropData still needs all three.
void CUIXGridCtrl::OnDragLeave()
{
    dragging = FALSE;
    ClearDropRangeMark();
    ClearDropRowMark();
}

DROPEFFECT CUIXGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // The effect comes from dropEffect, which CanDropData fixed when the drag reached this place,
    // not from the keys held now.
    const DROPEFFECT effect = CanDropData(pDataObject, dwKeyState, point) ? dropEffect : DROPEFFECT_NONE;
    if (effect == DROPEFFECT_COPY || effect == DROPEFFECT_MOVE) {
        // Both are called without asking for the format. One acts on cells and the other on rows,
        // and each returns at once for the other's format.
        UpdateDropRangeMark();
        UpdateDropRowMark();
    } else {
        ClearDropRangeMark();
        ClearDropRowMark();
    }
    // The marks invalidated their own places.
    if (GetSafeHwnd() != NULL)
        UpdateWindow();
    return effect;
}

// The point is not hit-tested again: the data lands at the place that the last successful
// OnDragOver recorded. The order matters, since CancelDragDrop erases that place and so must come
// after DropData.
BOOL CUIXGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT effect, CPoint point)
{
    OnDragLeave();
    const BOOL bResult = DropData(pDataObject, effect, point);
    CancelDragDrop();
    return bResult;
}

// On TRUE, dropTargetCell, dropSide and dropEffect describe a place that takes the data. The data
// is read again when the cell or the side changes, not at each mouse move.
BOOL CUIXGridCtrl::CanDropData(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (readOnly || serializer == NULL || pDataObject == NULL ||
        !pDataObject->IsDataAvailable(serializer->GetClipboardFormat()))
        return FALSE;

    CUIXGridCellId idTarget;
    CUIXGridRow* pRow = NULL;
    // A drag that began on a row header can land only where HitTestRowHeader finds a row;
    // elsewhere pRow stays NULL and the drop is refused.
    if (dragFromRowHeader) {
        CRect rectCell;
        pRow = HitTestRowHeader(point, rectCell);
        if (pRow != NULL)
            idTarget = CUIXGridCellId(pRow->GetRowId(), 0);
    } else {
        CUIXGridItem* pItem = NULL;
        pRow = HitTest(point, idTarget, pItem, NULL, TRUE);
    }
    if (pRow == NULL)
        return FALSE;
    // With one column for the entire row, moving sideways along it compares as the same place and
    // does not read the data again.
    if (dragFromRowHeader || wholeRowSelection)
        idTarget.m_nColumn = 0;
    const int nSide = GetDropRowSide(point, idTarget, pRow);
    const DROPEFFECT effect = (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    // Over the same place the effect worked out on arrival stays, whatever keys change.
    if (idTarget == dropTargetCell && nSide == dropSide)
        return TRUE;
    dropTargetCell = idTarget;

    BOOL bFits = FALSE;
    try {
        CFile* pFile = pDataObject->GetFileData(serializer->GetClipboardFormat());
        if (pFile == NULL)
            return FALSE;
        // Data from outside has no source cell in this grid, and (-1, -1) says so.
        if (!dragSource)
            dragSourceCell = CUIXGridCellId(-1, -1);
        // CanDrop is asked after the data has been read successfully. The move flag is set just
        // for the grid's own drag, as there are no source cells here to move for foreign data.
        bFits = serializer->SerializeFrom(*pFile) &&
                serializer->CanDrop(idTarget, dragSourceCell, effect == DROPEFFECT_MOVE && dragSource, nSide == 1);
        delete pFile;
    } catch (CException* e) {
        // Data that cannot be read counts as data that does not fit.
        e->Delete();
        bFits = FALSE;
    }
    if (!bFits) {
        // The next event at this place asks again.
        dropTargetCell = CUIXGridCellId(-1, -1);
        dropSide = 2;
        return FALSE;
    }
    dropEffect = effect;
    dropSide = nSide;
    return TRUE;
}

// Returns 0 for above the row, 1 for below it and 2 when the data is not in the row format and the
// side has no meaning.
int CUIXGridCtrl::GetDropRowSide(CPoint point, const CUIXGridCellId& /*idTarget*/, CUIXGridRow* pRow)
{
    if (serializer == NULL || serializer->FormatType != CUIXGridSerializeManager::formatRows)
        return 2;
    if (pRow == NULL)
        return 0;
    const CRect& rect = pRow->GetRect();
    // The middle itself belongs to the upper half: for a row from 100 to 120, y = 110 gives 0 and
    // y = 111 gives 1.
    return point.y > rect.top + (rect.bottom - rect.top) / 2 ? 1 : 0;
}

// Pastes at the recorded dropTargetCell and dropSide; the point is ignored. The checks of
// CanDropData are repeated, since the effect and the data object arrive anew with the drop.
BOOL CUIXGridCtrl::DropData(COleDataObject* pDataObject, DROPEFFECT effect, CPoint /*point*/)
{
    if (serializer == NULL || readOnly || pDataObject == NULL ||
        !pDataObject->IsDataAvailable(serializer->GetClipboardFormat()) ||
        (effect != DROPEFFECT_COPY && effect != DROPEFFECT_MOVE))
        return FALSE;
    if (GetSafeHwnd() != NULL) {
        // The places of the selection as it stood before the paste are marked for repainting while
        // they can still be worked out.
        CRect rectBorder;
        GetSelectionBorderRect(rectBorder);
        InvalidateRect(rectBorder, TRUE);
        for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;)
            InvalidateRect(GetRangeRect(*selectedRanges.GetNext(pos)), TRUE);
    }
    if (!dragSource)
        dragSourceCell = CUIXGridCellId(-1, -1);
    const BOOL bResult =
        serializer->Drop(dropTargetCell, dragSourceCell, effect == DROPEFFECT_MOVE && dragSource, dropSide == 1);
    // For the grid's own drag the serializer is still needed after the drop, so DoDragDrop cleans
    // it up at its end.
    if (!dragSource)
        serializer->CleanUp();
    return bResult;
}

void CUIXGridCtrl::UpdateDropRangeMark()
{
    if (serializer == NULL || serializer->FormatType != CUIXGridSerializeManager::formatCells)
        return;
    CUIXGridRange range;
    if (!serializer->GetDropRange(dragSourceCell, dropTargetCell, range))
        return;
    // The cells alone: a row's leading strip would stretch the frame over columns the data does not reach.
    const CRect rect = GetRangeRect(range, FALSE);
    if (rect == dropFrameRect)
        return;
    // The old place is invalidated so that its frame disappears, the new one so that it gets
    // drawn. An unchanged frame has returned above and causes no flicker.
    InvalidateMark(dropFrameRect);
    dropFrameRect = rect;
    InvalidateMark(dropFrameRect);
}

void CUIXGridCtrl::ClearDropRangeMark()
{
    InvalidateMark(dropFrameRect);
    dropFrameRect.SetRectEmpty();
}

// Drops the frame without repainting its place. OnDragAutoScroll uses it before scrolling, after
// which the old rectangle no longer matches the rows on the screen.
void CUIXGridCtrl::ForgetDropRangeMark()
{
    dropFrameRect.SetRectEmpty();
}

void CUIXGridCtrl::UpdateDropRowMark()
{
    if (serializer == NULL || serializer->FormatType != CUIXGridSerializeManager::formatRows)
        return;
    // Without a visible target row the marker stands at the top of the rows area.
    int y = rowsRect.top;
    CUIXGridRow* pRow = GetRow(dropTargetCell.m_nRow);
    if (pRow != NULL && !pRow->GetRect().IsRectEmpty())
        y = dropSide == 1 ? pRow->GetRect().bottom : pRow->GetRect().top;
    CRect rect(rowsRect.left, y, rowsRect.right, y + 1);
    rect.InflateRect(0, kRowMarkGrowth);
    if (rect == dropMarkerRect)
        return;
    InvalidateMark(dropMarkerRect);
    dropMarkerRect = rect;
    InvalidateMark(dropMarkerRect);
}

void CUIXGridCtrl::ClearDropRowMark()
{
    InvalidateMark(dropMarkerRect);
    dropMarkerRect.SetRectEmpty();
}

// An empty rectangle means that no mark is shown, so callers can pass the stored one without
// checking it.
void CUIXGridCtrl::InvalidateMark(const CRect& rect)
{
    if (GetSafeHwnd() != NULL && !rect.IsRectEmpty())
        InvalidateRect(rect, TRUE);
}

// Scrolls one line per call while the mouse is within one row height of an edge. With rows from 20
// to 220 and a row height of 20, y = 201 scrolls down and y = 39 scrolls up.
DROPEFFECT CUIXGridCtrl::OnDragAutoScroll(DWORD /*dwKeyState*/, CPoint point)
{
    const int nMargin = rowHeight;
    UINT nCode = (UINT)-1;
    BOOL bVert = TRUE;
    // The vertical edges are tested first, so a corner scrolls vertically. A drag of whole rows
    // has no use for sideways scrolling and skips it.
    if (point.y > rowsRect.bottom - nMargin)
        nCode = SB_LINEDOWN;
    else if (point.y < rowsRect.top + nMargin)
        nCode = SB_LINEUP;
    else if (!dragFromRowHeader) {
        bVert = FALSE;
        if (point.x > rowsRect.right - nMargin)
            nCode = SB_LINERIGHT;
        else if (point.x < rowsRect.left + 1 + nMargin)
            nCode = SB_LINELEFT;
    }
    if (nCode == (UINT)-1)
        return DROPEFFECT_NONE;
    ForgetDropRangeMark();
    if (bVert)
        OnVScroll(nCode, 0, NULL);
    else
        OnHScroll(nCode, 0, NULL);
    // dropTargetCell stays the same but its place has moved, so both marks are worked out again
    // from the cell.
    UpdateDropRangeMark();
    UpdateDropRowMark();
    return DROPEFFECT_NONE;
}
