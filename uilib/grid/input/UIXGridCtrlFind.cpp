// Finding a text in the grid's cells (and the rows' descriptions): through the modeless find dialog or by
// Search. A hit becomes the current cell and is reported to the owner; so is a miss. Nothing is replaced.
#include "UIXGridCtrl.h"

#include "UIXGridColumnsInfo.h"
#include "UIXGridFindDlg.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXRegisteredMessages.h"

namespace {

// Both ways in, the find dialog's message and a direct call of Search, turn flag words into one
// parameter block and hand it to Find. Find steps one cell on from the current one and walks the
// displayed rows or columns in the search direction, leaving the comparison of a cell to
// IsTextMatched. The last text, flags and options stay in the grid, so a search can be repeated
// after the dialog is gone. Virtual mode holds no searchable rows here and gives no hit.
const DWORD kScopeValues = 0x10;
const DWORD kScopeDescriptions = 0x20;
// Options sit in the low four bits and scopes in the next four, so that MakeFindParam can cut the
// scope out with 0xF0.
const DWORD kOptionByColumns = 0x1;
const DWORD kOptionWholeCell = 0x2;
const LPCWSTR kWordDelimiters = L" \t\n,./?<>;:\"'{[}]~`%^&*()-+=!";

// Both ends of the text count as delimiters. For a word at index 0 the caller asks about index -1
// and gets TRUE, so a word at the edge of a cell is still whole.
BOOL IsDelimiter(const CString& strText, int nIndex)
{
    return nIndex < 0 || nIndex >= strText.GetLength() || wcschr(kWordDelimiters, strText[nIndex]) != NULL;
}

} // namespace

// Keeps one dialog at a time: a second call focuses the open one and ignores its own bFindOnly.
BOOL CUIXGridCtrl::ShowFindDialog(BOOL bFindOnly)
{
    if (findDialog != NULL) {
        findDialog->SetFocus();
        return TRUE;
    }
    findDialog = new CUIXGridFindDlg(this);
    PrepareFindText(lastFindText);
    if (!findDialog->Create(bFindOnly, lastFindText, NULL, lastFindFlags, this)) {
        // The dialog never had a window: it is ours to delete.
        CUIXGridFindDlg* pDialog = findDialog;
        findDialog = NULL;
        // The back pointer is cleared first, so nothing that runs during the delete can reach the
        // grid through it.
        pDialog->grid = NULL;
        delete pDialog;
        return FALSE;
    }
    return TRUE;
}

void CUIXGridCtrl::CloseFindDialog()
{
    // Posted, not sent: the dialog closes after the current message is done, and findDialog is
    // still set when this returns.
    if (findDialog != NULL && findDialog->GetSafeHwnd() != NULL)
        findDialog->PostMessage(WM_CLOSE);
}

LRESULT CUIXGridCtrl::OnFindReplace(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (findDialog != NULL) {
        // A closing dialog sends this same message, but has no search to run.
        if (findDialog->IsTerminating())
            return 0;
        lastFindText = findDialog->GetFindString();
        lastFindFlags = findDialog->m_fr.Flags;
        // Rebuilt for each request from the dialog: values, plus descriptions while the preview is
        // enabled. The two option bits stay off, so the dialog searches row by row and does not
        // compare whole cells.
        lastFindOptions = kScopeValues | (IsPreviewEnabled() ? kScopeDescriptions : 0);
        if (!Search(lastFindText, lastFindFlags, lastFindOptions))
            NotifyFindResult(lastFindText);
        // Tested again because the result was reported to the owner meanwhile, and its handler may
        // have closed the dialog.
        if (findDialog != NULL)
            findDialog->SetFocus();
        return 0;
    }
    // Without a dialog the stored search is repeated from the current cell, and the focus goes to
    // the grid.
    if (!Search(lastFindText, lastFindFlags, lastFindOptions))
        NotifyFindResult(lastFindText);
    SetFocus();
    return 0;
}

// Selects and reports a hit, but leaves reporting a miss to the caller. Virtual mode and replace
// requests also end in FALSE.
BOOL CUIXGridCtrl::Search(LPCTSTR lpszFind, DWORD dwFlags, DWORD dwOptions)
{
    if (virtualMode)
        return FALSE;
    UIX_GRID_FINDREPLACE_PARAM param;
    MakeFindParam(param, dwFlags, dwOptions);
    param.FindText = lpszFind;
    if ((dwFlags & (FR_REPLACE | FR_REPLACEALL)) != 0)
        return FALSE;
    CWaitCursor wait;
    CUIXGridCellId id(-1, -1);
    // The start of -1, -1 makes Find go on from the current cell, so repeated calls step from hit
    // to hit.
    if (!Find(id, -1, -1, param))
        return FALSE;
    SelectFoundItem(lpszFind, id.m_nRow, id.m_nColumn);
    return TRUE;
}

void CUIXGridCtrl::MakeFindParam(UIX_GRID_FINDREPLACE_PARAM& param, DWORD dwFlags, DWORD dwOptions)
{
    // Fields not set below, MatchAtStart among them, keep their defaults, and FindText is left for
    // the caller to fill in.
    param = UIX_GRID_FINDREPLACE_PARAM();
    param.Forward = (dwFlags & FR_DOWN) != 0;
    param.WholeWord = (dwFlags & FR_WHOLEWORD) != 0;
    param.MatchCase = (dwFlags & FR_MATCHCASE) != 0;
    param.ByColumns = (dwOptions & kOptionByColumns) != 0;
    param.WholeCell = (dwOptions & kOptionWholeCell) != 0;
    // Options of 0x31 give ByColumns and a scope of 0x30, values and descriptions together.
    param.Scope = dwOptions & 0xF0;
}

// Steps through display positions, not column indexes, so the search follows the order on screen,
// and wraps at the ends. With 10 rows and 3 columns, going forward by rows, row 2 at position 2
// leads to row 3 at position 0, and row 9 at position 2 leads to row 0 at position 0.
CUIXGridCellId CUIXGridCtrl::GetNextFindCell(int nRow, int nColumn, BOOL bForward, BOOL bByColumns) const
{
    const CUIXGridCellId id(nRow, nColumn);
    if (id.IsEmpty())
        return id;
    const int nLastRow = GetListRowCount(FALSE) - 1;
    const int nLastPos = columnsInfo.GetColumnCount(TRUE) - 1;
    // A column of -1, left by a hit in a description, has no position. By rows, forward then goes
    // to the next row's first column and backward to the previous row's last.
    int nPos = nColumn >= 0 ? columnsInfo.IndexToOrder(nColumn) : -1;
    if (!bByColumns) {
        if (bForward) {
            if (nPos >= 0 && nPos < nLastPos) {
                nPos++;
            } else {
                nPos = 0;
                nRow = nRow + 1 > nLastRow ? 0 : nRow + 1;
            }
        } else {
            if (nPos > 0) {
                nPos--;
            } else {
                nPos = nLastPos;
                nRow = nRow - 1 < 0 || nRow - 1 > nLastRow ? nLastRow : nRow - 1;
            }
        }
    } else if (bForward) {
        if (nRow >= 0 && nRow < nLastRow) {
            nRow++;
        } else {
            nRow = 0;
            nPos = nPos < 0 || nPos >= nLastPos ? 0 : nPos + 1;
        }
    } else {
        if (nRow > 0 && nRow <= nLastRow) {
            nRow--;
        } else {
            nRow = nLastRow;
            nPos = nPos <= 0 ? nLastPos : nPos - 1;
        }
    }
    return CUIXGridCellId(nRow, columnsInfo.OrderToIndex(nPos));
}

// Writes id only on a hit. After the first step the walk does not wrap: it ends at the end of the
// list.
BOOL CUIXGridCtrl::Find(CUIXGridCellId& id, int nStartRow, int nStartColumn, const UIX_GRID_FINDREPLACE_PARAM& param)
{
    if (param.FindText == NULL || param.FindText[0] == 0 || virtualMode)
        return FALSE;
    CUIXGridCellId idStart(nStartRow, nStartColumn);
    if (idStart.IsEmpty()) {
        idStart = GetCurSel();
        if (idStart.IsEmpty())
            idStart = CUIXGridCellId(0, 0);
    }
    // Stepping before searching lets a repeated search move on from its last hit.
    idStart = GetNextFindCell(idStart.m_nRow, idStart.m_nColumn, param.Forward, param.ByColumns);
    if (idStart.m_nRow < 0)
        idStart.m_nRow = param.Forward ? 0 : GetListRowCount(FALSE) - 1;
    if (!IsValidCellId(idStart))
        return FALSE;

    const int nFirstColumn = columnsInfo.OrderToIndex(0);
    const int nLastColumn = columnsInfo.OrderToIndex(columnsInfo.GetColumnCount(TRUE) - 1);
    // By columns only values can be searched; a scope that includes descriptions finds nothing.
    if (param.ByColumns) {
        if (param.Scope != kScopeValues)
            return FALSE;
        const int nCount = columnsInfo.GetColumnCount(TRUE);
        BOOL bStarted = FALSE;
        int nRow = idStart.m_nRow;
        for (int i = 0; i < nCount; i++) {
            const int nColumn = columnsInfo.OrderToIndex(param.Forward ? i : nCount - 1 - i);
            if (!bStarted && nColumn != idStart.m_nColumn)
                continue;
            bStarted = TRUE;
            CUIXGridCellId idHit(-1, nColumn);
            if (FindInColumn(nColumn, idHit, nRow, param) != NULL) {
                id = idHit;
                return TRUE;
            }
            // Only the first column is entered at the start row; later ones are searched from
            // their far end.
            nRow = param.Forward ? 0 : GetListRowCount(FALSE) - 1;
        }
        return FALSE;
    }

    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // The start row is used as an index into the displayed list, while a hit carries GetRowId. The
    // two must agree for the next search to continue in the right place.
    POSITION pos = lst.FindIndex(idStart.m_nRow);
    int nColumnFrom = idStart.m_nColumn;
    while (pos != NULL) {
        CUIXGridRow* pRow = param.Forward ? lst.GetNext(pos) : lst.GetPrev(pos);
        if (IsRowNavigable(pRow)) {
            int nColumn = -1;
            if ((param.Scope & kScopeValues) != 0 && FindInRow(pRow, nColumn, nColumnFrom, param) != NULL) {
                id = CUIXGridCellId(pRow->GetRowId(), nColumn);
                return TRUE;
            }
            int nAt = -1;
            if ((param.Scope & kScopeDescriptions) != 0 && FindInDescription(pRow, nAt, 0, param)) {
                id = CUIXGridCellId(pRow->GetRowId(), -1);
                return TRUE;
            }
        }
        // Likewise, only the first row is entered in the middle.
        nColumnFrom = param.Forward ? nFirstColumn : nLastColumn;
    }
    return FALSE;
}

// Skips columns until nStartColumn turns up, then tests it and those after it. With indexes
// displayed as 2, 0, 1, going backward from 0 tests 0 and then 2. A start column that is not
// displayed never turns up, and the row gives NULL.
CUIXGridItem* CUIXGridCtrl::FindInRow(CUIXGridRow* pRow, int& nColumn, int nStartColumn,
                                      const UIX_GRID_FINDREPLACE_PARAM& param)
{
    if (pRow == NULL || !pRow->HasValueItems())
        return NULL;
    const int nCount = columnsInfo.GetColumnCount(TRUE);
    BOOL bStarted = FALSE;
    for (int i = 0; i < nCount; i++) {
        const int nAt = columnsInfo.OrderToIndex(param.Forward ? i : nCount - 1 - i);
        if (!bStarted && nAt != nStartColumn)
            continue;
        bStarted = TRUE;
        CUIXGridItem* pItem = pRow->ItemAt(nAt);
        if (pItem != NULL && IsTextMatched(pItem, param)) {
            nColumn = nAt;
            return pItem;
        }
    }
    return NULL;
}

CUIXGridItem* CUIXGridCtrl::FindInColumn(int nColumn, CUIXGridCellId& id, int nStartRow,
                                         const UIX_GRID_FINDREPLACE_PARAM& param)
{
    if (nColumn < 0 || nColumn >= columnsInfo.GetColumnCount())
        return NULL;
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // The start row itself is searched too; a negative one, or one past the end, gives no position
    // and so no hit.
    POSITION pos = nStartRow >= 0 ? lst.FindIndex(nStartRow) : NULL;
    while (pos != NULL) {
        CUIXGridRow* pRow = param.Forward ? lst.GetNext(pos) : lst.GetPrev(pos);
        if (!IsRowNavigable(pRow) || !pRow->HasValueItems())
            continue;
        CUIXGridItem* pItem = pRow->ItemAt(nColumn);
        if (pItem != NULL && IsTextMatched(pItem, param)) {
            id = CUIXGridCellId(pRow->GetRowId(), nColumn);
            return pItem;
        }
    }
    return NULL;
}

// A plain substring test: the whole-word and whole-cell options do not apply to descriptions.
BOOL CUIXGridCtrl::FindInDescription(CUIXGridRow* pRow, int& nPosition, int nStart,
                                     const UIX_GRID_FINDREPLACE_PARAM& param)
{
    CString strDescription = pRow->GetDescription();
    CString strFind = param.FindText;
    if (param.MatchCase) {
        nPosition = strDescription.Find(strFind, nStart);
        return nPosition >= 0;
    }
    strDescription.MakeUpper();
    strFind.MakeUpper();
    return strDescription.Find(strFind) >= 0;
}

// The order of the tests sets the precedence: WholeCell wins over WholeWord. Case is folded on
// local copies, so the item's own text stays as it is.
BOOL CUIXGridCtrl::IsTextMatched(CUIXGridItem* pItem, const UIX_GRID_FINDREPLACE_PARAM& param)
{
    CString strText = pItem->GetDisplayText();
    CString strFind = param.FindText;
    if (param.MatchCase && !param.WholeWord && !param.WholeCell)
        return strText.Find(strFind) >= 0;
    if (!param.MatchCase) {
        strText.MakeUpper();
        strFind.MakeUpper();
    }
    if (param.WholeCell)
        return strText == strFind;
    if (param.WholeWord && !param.MatchAtStart) {
        // Tries each occurrence until one stands between delimiters. "art" in "cart art" is
        // refused at 1, after the "c", and accepted at 5. Find refuses an empty text, so each step
        // moves forward.
        for (int nAt = strText.Find(strFind); nAt >= 0;) {
            if (IsDelimiter(strText, nAt - 1) && IsDelimiter(strText, nAt + strFind.GetLength()))
                return TRUE;
            const int nNext = nAt + strFind.GetLength();
            if (nNext >= strText.GetLength())
                return FALSE;
            nAt = strText.Find(strFind, nNext);
        }
        return FALSE;
    }
    const int nAt = strText.Find(strFind);
    return param.MatchAtStart ? nAt == 0 : nAt >= 0;
}

LRESULT CUIXGridCtrl::SelectFoundItem(LPCTSTR lpszFind, int nRow, int nColumn)
{
    // A hit in a row's description selects the whole row.
    SetCurSel(CUIXGridCellId(nRow, nColumn),
              UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD | (nColumn < 0 ? UIX_GRID_SEL_ROWS : 0), TRUE);
    CUIXGridRow* pRow = GetRow(nRow);
    if (pRow != NULL)
        EnsureVisible(pRow, FALSE);
    if (nColumn >= 0)
        EnsureColumnVisible(nColumn);
    // The info lives on the stack, so the owner must copy what it wants to keep.
    UIX_GRID_ITEM_INFO info = {NULL, nRow, nColumn, (LPARAM)lpszFind};
    return GetSafeHwnd() != NULL ? SendToOwner(UIXM_GRID_FIND_RESULT, GetDlgCtrlID(), (LPARAM)&info) : 0;
}

// A miss uses the same message as a hit; the row of -1 tells them apart, since a hit in a
// description also has column -1.
LRESULT CUIXGridCtrl::NotifyFindResult(LPCTSTR lpszFind)
{
    UIX_GRID_ITEM_INFO info = {NULL, -1, -1, (LPARAM)lpszFind};
    return GetSafeHwnd() != NULL ? SendToOwner(UIXM_GRID_FIND_RESULT, GetDlgCtrlID(), (LPARAM)&info) : 0;
}
