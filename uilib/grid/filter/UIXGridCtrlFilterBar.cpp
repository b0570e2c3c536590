// The grid's filter bar: the list of column filter texts, the match against rows, the edits' focus moves, the
// clear button and the placement of the edits under the header.
#include "UIXGridCtrl.h"

#include "UIXGridFilterEdit.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <algorithm>

namespace {
const int kFilterEditMargin = 3; // inside an edit, less what an in-place edit already keeps
const UINT kFilterEditId = (UINT)-1;
const DWORD kFilterEditStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
} // namespace

BOOL CUIXGridCtrl::IsValidFilterColumn(int nColumn) const
{
    return nColumn >= 0 && nColumn < columnsInfo.GetColumnCount();
}

// Can be called again: columns that have an edit keep it, along with its earlier prompt, and the
// rest get one. Without a grid window just the two settings are stored, and the edits wait for a
// later call.
BOOL CUIXGridCtrl::EnableFilterBar(BOOL bEnable, LPCTSTR lpszPrompt, BOOL bIgnoreCase)
{
    filterBarShown = bEnable;
    filterBarIgnoreCase = bIgnoreCase;
    if (bEnable && GetSafeHwnd() != NULL) {
        for (int nColumn = 0; nColumn < columnsInfo.GetColumnCount(); nColumn++) {
            CUIXGridColumnsItem* pColumn = columnsInfo.GetColumn(nColumn);
            if (pColumn->filterEdit == NULL)
                pColumn->filterEdit = CreateFilterBarEdit(nColumn, lpszPrompt);
        }
        // Created without WS_VISIBLE and with no size; RepositionFilterBar shows and places it
        // once there is a filter to clear.
        if (filterClearButton.GetSafeHwnd() == NULL &&
            !filterClearButton.Create(_T("X"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
                                      kClearFilterCommand))
            return FALSE;
    }
    AdjustLayout();
    return TRUE;
}

// The edit starts with an empty rectangle and gets its place from RepositionFilterBar. On failure
// the column's pointer stays NULL, so the next EnableFilterBar tries again.
CWnd* CUIXGridCtrl::CreateFilterBarEdit(int nColumn, LPCTSTR lpszPrompt)
{
    CUIXGridFilterEdit* pEdit = new CUIXGridFilterEdit(this, nColumn);
    if (!pEdit->Create(kFilterEditStyle, CRect(0, 0, 0, 0), this, kFilterEditId)) {
        delete pEdit;
        return NULL;
    }
    pEdit->EnableSearchMode(TRUE, lpszPrompt, (COLORREF)-1, TRUE);
    pEdit->SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), TRUE);
    // A font whose in-place edit margins exceed ours keeps no margin rather than a huge unsigned one.
    const int nLeft = std::max(0, kFilterEditMargin - editLeftMargin);
    const int nRight = std::max(0, kFilterEditMargin - editRightMargin);
    pEdit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(nLeft, nRight));
    return pEdit;
}

//////////////////////////////////////////////////////////////////////////////
// Texts and matching

void CUIXGridCtrl::SetFilterBarText(int nColumn, const CString& strText)
{
    if (GetSafeHwnd() == NULL || !IsValidFilterColumn(nColumn))
        return;
    POSITION posEntry = NULL;
    for (POSITION pos = filterList.GetHeadPosition(); pos != NULL && posEntry == NULL;) {
        // GetNext moves pos on to the following node, so the position of the entry being tested
        // has to be saved first.
        const POSITION posThis = pos;
        if (filterList.GetNext(pos).Column == nColumn)
            posEntry = posThis;
    }
    BOOL bChanged = FALSE;
    if (!strText.IsEmpty()) {
        CString strCopy = strText;
        // Stored in lower case so that FilterBarRejectsItem has just the cell's text to convert.
        // It also means that going from ABC to abc counts as no change when case is ignored.
        if (filterBarIgnoreCase)
            strCopy.MakeLower();
        if (posEntry != NULL) {
            UIX_GRID_FILTER_PARAM& entry = filterList.GetAt(posEntry);
            if (entry.Text != strCopy) {
                entry.Text = strCopy;
                bChanged = TRUE;
            }
        } else {
            UIX_GRID_FILTER_PARAM entry;
            entry.Column = nColumn;
            entry.Text = strCopy;
            filterList.AddTail(entry);
            bChanged = TRUE;
        }
    } else if (posEntry != NULL) {
        bChanged = !filterList.GetAt(posEntry).IsEmpty();
        filterList.RemoveAt(posEntry);
    }
    if (bChanged)
        OnFilterBarChanged(nColumn);
}

void CUIXGridCtrl::OnFilterBarChanged(int /*nColumn*/)
{
    if (clearingFilterBar)
        return;
    // The selection is dropped before the layout, so that it does not stay on a row the new filter
    // may hide.
    SetCurSel(CUIXGridCellId(-1, -1), 0, FALSE);
    AdjustLayout();
}

// A row has to match the filters of all columns; the first that rejects it decides. Group rows are
// not filtered, and a column for which the row has no item rejects nothing.
BOOL CUIXGridCtrl::IsFilteredByFilterBar(CUIXGridRow* pRow)
{
    if (!filterBarShown || pRow == NULL || pRow->IsGroup())
        return FALSE;
    for (POSITION pos = filterList.GetHeadPosition(); pos != NULL;) {
        const UIX_GRID_FILTER_PARAM& entry = filterList.GetNext(pos);
        if (entry.IsEmpty())
            continue;
        CUIXGridItem* pItem = pRow->ItemAt(entry.Column);
        if (pItem != NULL && FilterBarRejectsItem(pItem, entry.Column, entry.Text))
            return TRUE;
    }
    return FALSE;
}

// Looks for the filter anywhere in the displayed text: erl is found in Berlin at 1 and the row
// stays, while a result of -1 rejects it. Relies on strFilter being in lower case already when
// case is ignored.
BOOL CUIXGridCtrl::FilterBarRejectsItem(CUIXGridItem* pItem, int /*nColumn*/, const CString& strFilter)
{
    const CString& strText = pItem->GetDisplayText();
    if (!filterBarIgnoreCase)
        return strText.Find(strFilter) < 0;
    CString strLower = strText;
    strLower.MakeLower();
    return strLower.Find(strFilter) < 0;
}

void CUIXGridCtrl::ClearFilterBar()
{
    if (GetSafeHwnd() == NULL)
        return;
    // While this is set OnFilterBarChanged returns at once, so emptying several edits costs one
    // layout, done by the call after the loop. The flag must be reset before that call or nothing
    // would be refreshed.
    clearingFilterBar = TRUE;
    for (int nColumn = 0; nColumn < columnsInfo.GetColumnCount(); nColumn++) {
        CWnd* pEdit = columnsInfo.GetColumnFilterEdit(nColumn);
        if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL)
            pEdit->SetWindowText(_T(""));
    }
    activeFilterColumn = -1;
    clearingFilterBar = FALSE;
    OnFilterBarChanged(-1);
    SetFocus();
}

void CUIXGridCtrl::OnClearFilterCommand()
{
    ClearFilterBar();
}

//////////////////////////////////////////////////////////////////////////////
// The active edit and the focus

void CUIXGridCtrl::SetActiveFilterColumn(int nColumn)
{
    if (nColumn == -1 || IsValidFilterColumn(nColumn))
        activeFilterColumn = nColumn;
}

// Moves by the order of the columns on screen, not by their index. At either end the column stays
// the same: with 4 columns, position 3 forwards fails the test against 2, and the current edit is
// simply focused again.
void CUIXGridCtrl::MoveFilterFocus(BOOL bBackwards)
{
    if (!IsValidFilterColumn(activeFilterColumn))
        return;
    const int nPos = columnsInfo.IndexToOrder(activeFilterColumn);
    const int nCount = columnsInfo.GetColumnCount(TRUE);
    int nColumn = activeFilterColumn;
    if (nPos >= 0 && !bBackwards && nPos <= nCount - 2)
        nColumn = columnsInfo.OrderToIndex(nPos + 1);
    else if (nPos >= 1 && bBackwards && nPos <= nCount - 1)
        nColumn = columnsInfo.OrderToIndex(nPos - 1);
    SetFilterBarFocus(nColumn);
}

void CUIXGridCtrl::SetFilterBarFocus(int nColumn)
{
    CWnd* pEdit = columnsInfo.GetColumnFilterEdit(nColumn);
    if (!filterBarShown || GetSafeHwnd() == NULL || pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return;
    // A hidden edit can't take the focus, so the grid holds it for now. The column still becomes
    // the active one, and RepositionFilterBar gives its edit the focus when it shows it.
    if (pEdit->IsWindowVisible())
        pEdit->SetFocus();
    else
        SetFocus();
    // Set before the column is scrolled into view, so that a repositioning during the scroll
    // already finds the right column.
    activeFilterColumn = nColumn;
    EnsureColumnVisible(nColumn);
}

//////////////////////////////////////////////////////////////////////////////
// Placement

void CUIXGridCtrl::RepositionFilterBar()
{
    if (!filterBarShown)
        return;
    const CRect& rectBar = filterBarRect;
    const int nHeaderWidth = rowHeaderRect.Width();
    int xEditLeft = rectBar.left + nHeaderWidth;
    int xEditRight = rectBar.right;
    if (vertScrollBar.GetSafeHwnd() != NULL && vertScrollBar.IsWindowVisible())
        xEditRight -= ::GetSystemMetrics(SM_CXVSCROLL);

    if (filterClearButton.GetSafeHwnd() != NULL) {
        // The button fills the space above the row header, less whatever the right limit cuts off.
        // It is hidden when that is narrower than a row is high or when no filter is set.
        const CRect rectButton(rectBar.left, rectBar.top, std::min<int>(xEditRight, rectBar.left + nHeaderWidth),
                               rectBar.bottom);
        if (rectBar.IsRectEmpty() || rectButton.Width() < rowHeight || filterList.IsEmpty()) {
            filterClearButton.ShowWindow(SW_HIDE);
        } else {
            if (!filterClearButton.IsWindowVisible())
                filterClearButton.ShowWindow(SW_SHOWNOACTIVATE);
            filterClearButton.SetWindowPos(NULL, rectButton.left, rectButton.top, rectButton.Width(),
                                           rectButton.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            filterClearButton.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        }
    }

    const BOOL bFrozen = columnsInfo.GetFrozenCount() > 0;
    for (int nColumn = 0; nColumn < columnsInfo.GetColumnCount(); nColumn++) {
        CWnd* pEdit = columnsInfo.GetColumnFilterEdit(nColumn);
        if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
            continue;
        CRect rectCell;
        columnsInfo.GetColumnRect(nColumn, rectCell);
        // Scrolled columns must not cover the frozen ones. With the bar at 0, a header of 20 and a
        // frozen width of 100, a column starting at 60 gets its edit from 120 on.
        const int nIndent = bFrozen && !columnsInfo.IsColumnFrozen(nColumn) ? columnsInfo.GetFrozenWidth() : 0;
        CRect rect(std::max<int>(rectCell.left, xEditLeft + nIndent), rectBar.top,
                   std::min<int>(rectCell.right - 1, xEditRight), rectBar.bottom - 1);
        // An edit narrower than two row heights is hidden rather than squeezed: at a row height of
        // 18, a width of 35 hides it and 36 keeps it.
        if (rect.Width() < 2 * rowHeight || rectBar.IsRectEmpty()) {
            pEdit->ShowWindow(SW_HIDE);
            continue;
        }
        if (!pEdit->IsWindowVisible()) {
            pEdit->ShowWindow(SW_SHOWNOACTIVATE);
            // Hiding an edit loses its focus, so the active column's edit gets it back on
            // reappearing. One that stayed visible is left alone.
            if (nColumn == activeFilterColumn)
                pEdit->SetFocus();
        }
        pEdit->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pEdit->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}
