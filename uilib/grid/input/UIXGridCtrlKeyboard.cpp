// The grid's keyboard while no cell is edited: moving the current cell, extending the selection, paging,
// expanding and collapsing group rows, starting in-place editing with F2, F4 or a typed character, selecting
// everything; and the counting of rows the moves rely on.
#include "UIXGridCtrl.h"

#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <algorithm>

namespace {

// Start reasons of the keys.
const DWORD kStartF2 = 0x400;
const DWORD kStartF4 = 0x800;
// Holds the bit of kStartF4 and one more; it goes to GetEditSelectionMode only, while the edit
// itself begins with kStartF4.
const DWORD kSelectF4 = 0x40800;
const DWORD kStartTyping = 0x20000;
// The probe of Up and Down looks this far past the row's edge.
const int kProbeGap = 2;

} // namespace

namespace {
// Bits of heldModifiers. A negative value there means that no key is being handled, and the
// keyboard is asked directly.
const int kHeldShift = 0x1;
const int kHeldCtrl = 0x2;
} // namespace

// Holds the modifier keys' state for the life of the object, and puts back what an outer key held.
class CUIXGridCtrl::HeldModifiers
{
public:
    // The outer state is saved in the initializer, before the body overwrites it. Objects do nest:
    // MovePage and MoveHomeEnd send the grid another WM_KEYDOWN while theirs is still being
    // handled.
    explicit HeldModifiers(CUIXGridCtrl& grid) : m_grid(grid), m_nOuter(grid.heldModifiers)
    {
        // Read once per key, so releasing Shift halfway through cannot turn an extending move into
        // a replacing one.
        m_grid.heldModifiers = ((::GetAsyncKeyState(VK_SHIFT) & 0x8000) ? kHeldShift : 0) |
                               ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) ? kHeldCtrl : 0);
    }
    ~HeldModifiers() { m_grid.heldModifiers = m_nOuter; }
    // The keys as read, also where the grid's options make it ignore them.
    int Modifiers() const { return m_grid.heldModifiers; }

private:
    CUIXGridCtrl& m_grid;
    const int m_nOuter;
};

BOOL CUIXGridCtrl::IsShiftDown() const
{
    if (noShift)
        return FALSE;
    // While a key is handled its snapshot answers; at other times, such as for a mouse press on
    // the header, the live key state does.
    return heldModifiers >= 0 ? (heldModifiers & kHeldShift) != 0 : (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

BOOL CUIXGridCtrl::IsCtrlDown() const
{
    if (noCtrl)
        return FALSE;
    return heldModifiers >= 0 ? (heldModifiers & kHeldCtrl) != 0 : (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

// Without these codes a dialog would use the arrows to move between controls. Tab is not claimed.
UINT CUIXGridCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// In a sorted grid only group rows flagged kGroupByValueRow can be toggled; otherwise any group
// row can.
BOOL CUIXGridCtrl::CanToggleGroup(CUIXGridRow* pRow) const
{
    return pRow != NULL && pRow->IsGroup() && (!IsSorted() || (pRow->flags & CUIXGridRow::kGroupByValueRow) != 0);
}

// With Shift a move starts from the end of the selection instead of the current cell, so repeated
// moves go on from where the last one stopped.
void CUIXGridCtrl::GetMoveBase(CUIXGridCellId& id, CUIXGridRow*& pRow, CUIXGridItem*& pItem) const
{
    if (IsShiftDown() && !singleSelection) {
        id = selectionEndId;
        pRow = endRow;
        pItem = endItem;
    } else {
        id = currentItemId;
        pRow = currentRow;
        pItem = currentItem;
    }
    // The row can be missing while the id is set, so it is looked up; the item may still be NULL,
    // and callers must expect that.
    if (pRow == NULL && !id.IsEmpty())
        pRow = GetRow(id.m_nRow);
}

// Uses the same test as GetMoveBase. The two must change together, or a move would start at one
// cell and be applied in the mode of the other.
DWORD CUIXGridCtrl::GetMoveWord() const
{
    return IsShiftDown() && !singleSelection ? UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD
                                             : UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD;
}

BOOL CUIXGridCtrl::EditByKey(CUIXGridRow* pRow, DWORD dwReason)
{
    EnsureVisible(pRow, FALSE);
    // Set before EditItem, the call that begins the edit.
    SetBeginEditReason(dwReason);
    return EditItem(pRow, NULL);
}

// A case that uses up its key returns; one that breaks passes the key on to the base class. The
// move methods share one pattern: GetMoveBase gives the start, GetMoveWord tells SetCurSel whether
// to replace or extend, and EnsureVisible or a scroll follows.
void CUIXGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Comes before the mouse-mode test, which would otherwise return first. Escape still reaches
    // the base class afterwards.
    if (nChar == VK_ESCAPE) {
        StopDragColumn(CPoint(-1, -1), FALSE);
        CancelResize();
    }
    // In virtual mode an empty row list does not mean an empty grid.
    if (IsMouseModeActive() || (rows.IsEmpty() && !virtualMode)) {
        CUIXWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Must exist before the modifiers are first asked for, and lives until the method returns, so
    // the moves called below see the same keys.
    const HeldModifiers held(*this);
    CUIXGridRow* pRow = GetActiveRow();
    const BOOL bShift = IsShiftDown();
    const BOOL bCtrl = IsCtrlDown();
    switch (nChar) {
    case VK_TAB: {
        const BOOL bOnItem = pRow == NULL || currentItem != NULL;
        MoveAfterEdit(bOnItem ? (bShift ? 0x11 : 0x22) : (bShift ? 0x100 : 0x200));
        return;
    }
    case VK_RETURN:
        if (pRow != NULL && !pRow->IsInPlaceEditing() && CanToggleGroup(pRow)) {
            pRow->Expand(!pRow->IsExpanded());
            return;
        }
        break;
    case VK_SPACE:
        // Shift+Space extends by rows and Ctrl+Space by columns, both from the selection's end;
        // the two together select everything. A plain Space goes to the base class.
        if (wholeRowSelection || singleSelection || (!bShift && !bCtrl))
            break;
        if (bShift && bCtrl) {
            if (!currentItemId.IsEmpty())
                SetCurSel(currentItemId, UIX_GRID_SEL_ALL);
        } else if (!selectionEndId.IsEmpty()) {
            SetCurSel(selectionEndId, UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD |
                                          (bShift ? UIX_GRID_SEL_ROWS : UIX_GRID_SEL_COLUMNS));
        }
        return;
    case VK_PRIOR:
    case VK_NEXT:
        MovePage(nChar == VK_PRIOR);
        return;
    case VK_HOME:
    case VK_END:
        MoveHomeEnd(nChar == VK_HOME);
        return;
    case VK_LEFT:
    case VK_RIGHT: {
        const BOOL bLeft = nChar == VK_LEFT;
        if (bCtrl)
            return;
        // bLeft doubles as the state the key acts on: Left collapses an expanded group, Right
        // expands a collapsed one. In the opposite state, or on an expanded group without subrows,
        // Left and Right move as usual.
        if (pRow != NULL && CanToggleGroup(pRow) && pRow->IsExpanded() == bLeft &&
            (!bLeft || pRow->GetSubRowCount() > 0)) {
            pRow->Expand(!bLeft);
            return;
        }
        // With whole rows selected there is no column to move between, so Left acts as Up and
        // Right as Down.
        if (wholeRowSelection)
            MoveUpDown(bLeft);
        else
            MoveLeftRight(bLeft);
        return;
    }
    case VK_UP:
    case VK_DOWN:
        // With no active row either arrow starts at the first cell, at the top of the grid.
        if (pRow == NULL) {
            SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
            OnVScroll(SB_TOP, 0, NULL);
            return;
        }
        if (nChar == VK_DOWN && (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0) {
            if (currentItem != NULL)
                currentItem->DoClickButton(CPoint(-1, -1));
            return;
        }
        MoveUpDown(nChar == VK_UP);
        return;
    case 'A':
        // Asks for the key as read, so Ctrl+A works even where noCtrl makes IsCtrlDown answer
        // FALSE.
        if (!singleSelection && (held.Modifiers() & kHeldCtrl) != 0) {
            SetCurSel(currentItemId, UIX_GRID_SEL_ALL);
            return;
        }
        break;
    case VK_ADD:
    case VK_SUBTRACT:
        // Minus acts only on an expanded group and plus only on a collapsed one; otherwise the key
        // goes to the base class.
        if (pRow != NULL && !pRow->IsInPlaceEditing() && CanToggleGroup(pRow) &&
            pRow->IsExpanded() == (nChar == VK_SUBTRACT)) {
            pRow->Expand(nChar == VK_ADD);
            return;
        }
        break;
    case VK_F2:
        if (pRow != NULL && pRow->IsEnabled() && EditByKey(pRow, kStartF2))
            SetEditSelection(GetEditSelectionMode(currentItem, kStartF2));
        break;
    case VK_F4:
        if (pRow != NULL && pRow->IsEnabled()) {
            // Once the edit has begun, F4 also presses the button of an item that has a list or a
            // button. F2 only edits.
            if (EditByKey(pRow, kStartF4) && currentItem != NULL &&
                (currentItem->flags & (GridItemFlag_List | GridItemFlag_Button)) != 0)
                currentItem->DoClickButton(CPoint(-1, -1));
            SetEditSelection(GetEditSelectionMode(currentItem, kSelectF4));
        }
        return;
    }
    CUIXWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CUIXGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CUIXWnd::OnChar(nChar, nRepCnt, nFlags);
    if (IsMouseModeActive() || !editOnTyping || !CanStartEditByChar(nChar, nRepCnt, nFlags))
        return;
    CUIXGridRow* pRow = GetActiveRow();
    if (pRow == NULL || !pRow->IsEnabled())
        return;
    EnsureVisible(pRow, TRUE);
    SetBeginEditReason(kStartTyping);
    if (!EditItem(pRow, NULL))
        return;
    // The selection in the editor is set before the character arrives, so the character acts on
    // that selection. Without the call below, the character that started the edit would be lost.
    SetEditSelection(GetEditSelectionMode(currentItem, kStartTyping));
    pRow->OnKeyChar(nChar);
}

//////////////////////////////////////////////////////////////////////////////
// Moves

void CUIXGridCtrl::MoveUpDown(BOOL bUp)
{
    // Finds the neighbour by hit-testing a point just past the row's edge instead of counting
    // rows, so merged cells and hidden rows are passed by what is laid out on screen.
    CUIXGridCellId idBase;
    CUIXGridRow* pBase = NULL;
    CUIXGridItem* pBaseItem = NULL;
    GetMoveBase(idBase, pBase, pBaseItem);
    if (pBase == NULL)
        return;
    // A merged item counts with its whole merged rectangle: Down from a cell merged over three
    // rows leaves from the bottom of the third.
    auto edges = [this](CUIXGridRow* pRow, CUIXGridItem* pItem, int& nTop, int& nBottom) {
        CRect rect = pRow->GetRect();
        if (pItem != NULL && pItem->GetMergedCells() != NULL) {
            const CRect rectMerged = pItem->GetMergedRect();
            if (!rectMerged.IsRectEmpty())
                rect = rectMerged;
        }
        nTop = rect.top;
        nBottom = rect.bottom;
    };
    int nTop = 0, nBottom = 0;
    edges(pBase, pBaseItem, nTop, nBottom);
    // The probe only has to hit the row; the target's column comes from idBase.
    const int x = pBase->GetRect().right - 1;
    // How far outside the rows area a probe may lie and still cause scrolling. It grows by one row
    // for each caption passed, since the probe moves out with it.
    int nAllowed = rowHeight;
    CUIXGridRow* pFound = NULL;
    // Bounded: each round passes one caption row or scrolls one line.
    for (int nRound = 0; nRound < 10000; nRound++) {
        const int y = bUp ? nTop - kProbeGap : nBottom + kProbeGap;
        // With the area's top at 30 and rows 20 high, Up from a row at 30 probes 28, only 2 pixels
        // outside, and may scroll if the offset is at least 1.
        const BOOL bAbove = bUp && y < rowsRect.top && rowsRect.top - y <= nAllowed && vertOffset >= 1;
        const BOOL bBelow = !bUp && y > rowsRect.bottom && y - rowsRect.bottom <= nAllowed && vertOffset < vertTotal;
        CUIXGridCellId idHit;
        CUIXGridItem* pHitItem = NULL;
        pFound = HitTest(CPoint(x, y), idHit, pHitItem, NULL, TRUE);
        if (pFound == NULL && (bAbove || bBelow)) {
            // The row beyond lies outside the laid-out part: one line brings it in.
            const int nOldOffset = vertOffset;
            OnVScroll(bUp ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
            // An unchanged offset means that scrolling has reached its end; the same probe would
            // fail again until the bound.
            if (vertOffset == nOldOffset)
                break;
            // Scrolling shifts the rows, so the edges are read anew and the same base row is
            // probed again.
            edges(pBase, pBaseItem, nTop, nBottom);
            continue;
        }
        if (pFound == NULL || pFound->CanSelect())
            break;
        // A caption row is passed over.
        pBase = pFound;
        pBaseItem = idBase.m_nColumn >= 0 ? pFound->ItemAt(idBase.m_nColumn) : NULL;
        edges(pBase, pBaseItem, nTop, nBottom);
        nAllowed += rowHeight;
        // Cleared so that running into the bound reports no row instead of a caption.
        pFound = NULL;
    }
    // Up with no selectable row above still scrolls to the top, which shows any captions there.
    if (pFound == NULL) {
        if (bUp)
            OnVScroll(SB_TOP, 0, NULL);
        return;
    }
    const CUIXGridCellId idTarget(pFound->GetRowId(), idBase.m_nColumn);
    if (idTarget.IsEmpty())
        return;
    // Switched on around SetCurSel only, and off again before EnsureVisible; a return added in
    // between would leave it on.
    deferUpdate = TRUE;
    SetCurSel(idTarget, GetMoveWord(), TRUE);
    deferUpdate = FALSE;
    EnsureVisible(pFound, FALSE);
}

void CUIXGridCtrl::MoveLeftRight(BOOL bLeft)
{
    CUIXGridCellId idBase;
    CUIXGridRow* pBase = NULL;
    CUIXGridItem* pBaseItem = NULL;
    GetMoveBase(idBase, pBase, pBaseItem);
    CUIXGridCellId idTarget;
    CUIXGridItem* pProbed = NULL;
    if (pBaseItem != NULL && pBase != NULL) {
        CRect rect = pBaseItem->GetRect();
        if (pBaseItem->GetMergedCells() != NULL && !pBaseItem->GetMergedRect().IsRectEmpty())
            rect = pBaseItem->GetMergedRect();
        // The x comes from the merged rectangle, but the y from the item's own, so the probe
        // leaves the merged area and still stays in the base row.
        const CPoint point(bLeft ? rect.left - 2 : rect.right + 2, pBaseItem->GetRect().bottom - 1);
        int nColumn = -1;
        pBase->HitTest(point, nColumn, pProbed);
        idTarget = CUIXGridCellId(pBase->GetRowId(), nColumn);
    } else if (!bLeft && pBase != NULL) {
        // From a whole row Right enters the first visible column. Left leaves the target empty,
        // which leads to the scroll below.
        idTarget = CUIXGridCellId(pBase->GetRowId(), columnsInfo.GetFirstVisibleColumn());
    }
    const BOOL bExtending = IsShiftDown() && !singleSelection;
    auto select = [&]() {
        // Set for the length of SetCurSel only, so no later selection sees an item left over from
        // this move.
        lastClickedItem = pProbed;
        SetCurSel(idTarget, GetMoveWord(), TRUE);
        lastClickedItem = NULL;
        EnsureVisible(pBase, FALSE);
    };
    if (bLeft) {
        // From the first column: the whole row, unless the grid is scrolled (then back to its left edge).
        const BOOL bWholeRow = !idTarget.IsEmpty() && idTarget.m_nColumn == -1;
        // With Shift held at the first column of an unscrolled grid nothing happens: a range of
        // cells is not turned into a whole row.
        if (idTarget.IsEmpty() || pBase == NULL || (bWholeRow && horzOffset >= 1))
            OnHScroll(SB_LEFT, 0, NULL);
        else if (!(bWholeRow && bExtending))
            select();
        return;
    }
    // Past the last column no cell is hit, and the grid scrolls to its right end instead.
    if (!idTarget.IsEmpty() && idTarget.m_nColumn != -1 && pBase != NULL)
        select();
    else
        OnHScroll(SB_RIGHT, 0, NULL);
}

void CUIXGridCtrl::MovePage(BOOL bUp)
{
    if (GetActiveRow() == NULL) {
        SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
        OnVScroll(SB_TOP, 0, NULL);
        return;
    }
    if (vertPage == 0)
        return;
    CUIXGridCellId idBase;
    CUIXGridRow* pBase = NULL;
    CUIXGridItem* pBaseItem = NULL;
    GetMoveBase(idBase, pBase, pBaseItem);
    if (pBase == NULL)
        return;
    const CRect rect = pBase->GetRect();
    // Aims one row short of a full page. A row from 100 to 120 with a page of 300 and rows of 20
    // probes 380 going down and -160 going up. The min and max make the probe leave the base row
    // even when the page is shorter than the row.
    const int y = bUp ? std::min<int>(rect.bottom - vertPage + rowHeight, rect.top - 1)
                      : std::max<int>(rect.bottom + 1, rect.top + vertPage - rowHeight);
    CUIXGridCellId idHit;
    CUIXGridItem* pHitItem = NULL;
    CUIXGridRow* pHit = HitTest(CPoint(rect.right - 1, y), idHit, pHitItem, NULL, TRUE);
    int nTarget = pHit != NULL ? pHit->GetRowId() : -1;
    // The point hit no laid-out row. The step is then counted in rows, as many as fit on screen
    // but at least one, and kept within the list.
    if (pHit == NULL) {
        int nFirst = -1, nLast = -1;
        const int nOnScreen = std::max(CountRowsOnScreen(nFirst, nLast, firstVisibleRow), 1);
        const int nBaseId = pBase->GetRowId();
        nTarget = bUp ? std::max(OffsetRowPosition(nBaseId, nOnScreen, FALSE), 0)
                      : std::min(OffsetRowPosition(nBaseId, nOnScreen, TRUE),
                                 (int)GetDisplayedList().GetCount() - 1);
    }
    SetCurSel(CUIXGridCellId(nTarget, idBase.m_nColumn), GetMoveWord(), TRUE);
    CUIXGridRow* pNow = IsShiftDown() && !singleSelection ? endRow : currentRow;
    if (pNow == NULL) {
        OnVScroll(bUp ? SB_TOP : SB_BOTTOM, 0, NULL);
        return;
    }
    EnsureVisible(pNow, FALSE);
    // After landing on a caption row, an arrow key in the opposite direction steps back to a row
    // that can be selected.
    if (!pNow->CanSelect())
        SendMessage(WM_KEYDOWN, bUp ? VK_DOWN : VK_UP);
}

void CUIXGridCtrl::MoveHomeEnd(BOOL bHome)
{
    const int nCount = (int)GetDisplayedList().GetCount();
    int nPos = bHome ? 0 : nCount - 1;
    CUIXGridRow* pRow = GetRowAtIndex(nPos);
    // bHome doubles as the direction: from an unusable first row the search goes forward, from an
    // unusable last row backward.
    if (pRow != NULL && !IsRowNavigable(pRow))
        nPos = OffsetRowPosition(nPos, 1, bHome);
    // Home and End keep the column: the selection end's with Shift, else the current cell's, and 0
    // if there is no current cell.
    int nColumn = currentItemId.IsEmpty() ? 0 : currentItemId.m_nColumn;
    if (IsShiftDown() && !singleSelection && !selectionEndId.IsEmpty())
        nColumn = selectionEndId.m_nColumn;
    SetCurSel(CUIXGridCellId(nPos, nColumn), GetMoveWord(), TRUE);
    OnVScroll(bHome ? SB_TOP : SB_BOTTOM, 0, NULL);
    CUIXGridRow* pActive = GetActiveRow();
    // As in MovePage, a caption row at the end is left again by an arrow key pointing inward.
    if (pActive != NULL && !pActive->CanSelect())
        SendMessage(WM_KEYDOWN, bHome ? VK_DOWN : VK_UP);
}

//////////////////////////////////////////////////////////////////////////////
// Counting rows

BOOL CUIXGridCtrl::IsRowNavigable(CUIXGridRow* pRow)
{
    if (pRow == NULL)
        return FALSE;
    // In these modes the filter alone decides; otherwise the row's own IsVisible does.
    if (virtualMode || (IsSorted() && !IsGrouped()))
        return !IsRowFilteredOut(pRow);
    return pRow->IsVisible();
}

// Returns the position nCount navigable rows away, or the last navigable one if there are fewer,
// or nPos if there is none. With rows 2 and 3 hidden, two steps forward from 1 pass 4 and end at
// 5.
int CUIXGridCtrl::OffsetRowPosition(int nPos, int nCount, BOOL bForward)
{
    if (nPos < 0 || nCount <= 0)
        return nPos;
    if (virtualMode)
        return std::max(0, std::min(bForward ? nPos + nCount : nPos - nCount, virtualRowCount));
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = lst.FindIndex(nPos);
    int nAnswer = nPos;
    int nPassed = 0;
    int nAt = nPos;
    // Moves past the start row, which is not counted itself.
    if (pos != NULL)
        bForward ? lst.GetNext(pos) : lst.GetPrev(pos);
    while (pos != NULL && nPassed < nCount) {
        CUIXGridRow* pRow = bForward ? lst.GetNext(pos) : lst.GetPrev(pos);
        nAt += bForward ? 1 : -1;
        if (IsRowNavigable(pRow)) {
            nPassed++;
            nAnswer = nAt;
        }
    }
    return nAnswer;
}

// Counts rows from nStart until one reaches the bottom edge; that row is left out. In an area from
// 30 to 100, rows ending at 50, 70 and 90 give 3, and the one ending at 110 stops the count.
int CUIXGridCtrl::CountRowsOnScreen(int& nFirst, int& nLast, int nStart)
{
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = nStart > 0 ? lst.FindIndex(nStart) : lst.GetHeadPosition();
    int nAt = nStart > 0 ? nStart : 0;
    int nCount = 0;
    nFirst = nLast = -1;
    for (; pos != NULL; nAt++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        const CRect& rect = pRow->GetRect();
        // A row with an empty rectangle is not counted but keeps its place in the numbering.
        if (rect.IsRectEmpty())
            continue;
        if (rect.bottom >= rowsRect.bottom) {
            nLast = nAt - 1;
            return nCount;
        }
        // Only the bottom is compared with the top edge, so a row partly scrolled off at the top
        // still counts.
        if (rect.bottom >= rowsRect.top) {
            if (nCount++ == 0)
                nFirst = nAt;
        }
    }
    nLast = nCount > 0 ? nAt - 1 : -1;
    return nCount;
}

// Counts from the lower position up to, but not including, the higher one, in whichever order they
// are given: 2 and 5 cover rows 2, 3 and 4.
int CUIXGridCtrl::CountRowsBetween(int nFrom, int nTo, BOOL bVisibleOnly)
{
    if (nFrom > nTo)
        std::swap(nFrom, nTo);
    // A second result beside the return value, reset first so that an early return does not leave
    // an older count behind.
    countedExtraLines = 0;
    if (nFrom < 0)
        return 0;
    if (virtualMode)
        return std::min(nTo, virtualRowCount) - std::min(nFrom, virtualRowCount);
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = lst.FindIndex(nFrom);
    int nCount = 0;
    for (int nAt = nFrom; pos != NULL && nAt < nTo; nAt++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (bVisibleOnly && !IsRowNavigable(pRow))
            continue;
        nCount++;
        // A row of three lines adds 2 here, since its first line is already in nCount.
        countedExtraLines += pRow->GetLinesNumber() - 1;
    }
    return nCount;
}
