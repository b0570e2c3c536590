// The filter bar's edits.
#include "UIXGridFilterEdit.h"

#include "UIXGridCtrl.h"

// Turns typing and keys in one column's edit into calls on the grid, each made only while the grid
// has a window. A text change reaches the grid as the column's filter text, and gaining focus
// makes the column the active one. Base handlers run as well, so the edit keeps its normal
// behaviour.
IMPLEMENT_DYNAMIC(CUIXGridFilterEdit, CUIXEdit)

BEGIN_MESSAGE_MAP(CUIXGridFilterEdit, CUIXEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CUIXGridFilterEdit::OnFilterChange)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CUIXGridFilterEdit::HasGridWindow() const
{
    return grid != NULL && grid->GetSafeHwnd() != NULL;
}

// The parent still hears of the change: the base's answer is passed on.
BOOL CUIXGridFilterEdit::OnFilterChange()
{
    const BOOL bResult = CUIXEdit::OnChange();
    if (HasGridWindow()) {
        CString strText;
        GetWindowText(strText);
        grid->SetFilterBarText(column, strText);
    }
    return bResult;
}

void CUIXGridFilterEdit::OnSetFocus(CWnd* pOldWnd)
{
    CUIXEdit::OnSetFocus(pOldWnd);
    if (HasGridWindow())
        grid->SetActiveFilterColumn(column);
}

void CUIXGridFilterEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE) {
        // The first Escape empties the text, and a second one, finding it empty, clears the whole
        // bar.
        if (GetWindowTextLength() == 0) {
            if (HasGridWindow())
                grid->ClearFilterBar();
        } else {
            // A single-line edit raises EN_CHANGE here, so OnFilterChange passes the empty text to
            // the grid.
            SetWindowText(_T(""));
        }
    } else if (nChar == VK_TAB && HasGridWindow()) {
        grid->MoveFilterFocus((::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0);
    }
    CUIXEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
