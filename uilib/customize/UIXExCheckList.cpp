/*
 * Keeps an array of lock flags parallel to a check list box and uses it to filter input. Inserts
 * and deletes are carried out by the list first and the array follows the result, so a failed one
 * changes no flag. The mouse and key handlers look up the flag before passing the event on, and
 * beep instead when it is FALSE. The array has to match the items one to one, or a lock would act
 * on the wrong item.
 */
#include "UIXExCheckList.h"

#include "UIXMessageBeep.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CUIXExCheckList, CCheckListBox)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_MESSAGE(LB_ADDSTRING, &CUIXExCheckList::OnLBAddString)
    ON_MESSAGE(LB_INSERTSTRING, &CUIXExCheckList::OnLBInsertString)
    ON_MESSAGE(LB_DELETESTRING, &CUIXExCheckList::OnLBDeleteString)
    ON_MESSAGE(LB_RESETCONTENT, &CUIXExCheckList::OnLBResetContent)
END_MESSAGE_MAP()

CUIXExCheckList::CUIXExCheckList() = default;

CUIXExCheckList::~CUIXExCheckList() = default;

// Changes only the flag: the item's check state stays as it is and nothing is redrawn.
void CUIXExCheckList::EnableCheck(int nIndex, BOOL bEnable)
{
    if (nIndex < 0 || nIndex >= (int)checkEnabled.GetSize())
        AfxThrowInvalidArgException();
    checkEnabled[nIndex] = bEnable;
}

BOOL CUIXExCheckList::IsCheckEnabled(int nIndex) const
{
    if (nIndex < 0 || nIndex >= (int)checkEnabled.GetSize())
        AfxThrowInvalidArgException();
    return checkEnabled[nIndex];
}

void CUIXExCheckList::InsertEntry(LRESULT lIndex)
{
    if (lIndex < 0)
        return;
    const int nIndex = (int)lIndex;
    // The count already includes the new item. With flags TRUE, FALSE and an insert at 1, the
    // array grows to 3, FALSE moves to 2 and entry 1 becomes TRUE.
    const int nCount = (int)::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0);
    checkEnabled.SetSize(std::max(nCount, nIndex + 1));
    for (int i = (int)checkEnabled.GetSize() - 1; i > nIndex; i--)
        checkEnabled[i] = checkEnabled[i - 1];
    checkEnabled[nIndex] = TRUE;
}

BOOL CUIXExCheckList::IsLockedCheckAt(CPoint point)
{
    BOOL bInCheck = FALSE;
    const int nIndex = CheckFromPoint(point, bInCheck);
    return bInCheck && nIndex >= 0 && nIndex < (int)checkEnabled.GetSize() && !checkEnabled[nIndex];
}

int CUIXExCheckList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CCheckListBox::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

LRESULT CUIXExCheckList::OnLBAddString(WPARAM wParam, LPARAM lParam)
{
    // The flag goes where the list really put the item, which in a sorted list need not be the
    // end.
    const LRESULT lIndex = CCheckListBox::OnLBAddString(wParam, lParam);
    InsertEntry(lIndex);
    return lIndex;
}

LRESULT CUIXExCheckList::OnLBInsertString(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lIndex = CCheckListBox::OnLBInsertString(wParam, lParam);
    InsertEntry(lIndex);
    return lIndex;
}

LRESULT CUIXExCheckList::OnLBDeleteString(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    const int nIndex = (int)wParam;
    if (lResult != LB_ERR && nIndex >= 0 && nIndex < (int)checkEnabled.GetSize())
        checkEnabled.RemoveAt(nIndex);
    (void)lParam;
    return lResult;
}

LRESULT CUIXExCheckList::OnLBResetContent(WPARAM, LPARAM)
{
    checkEnabled.RemoveAll();
    return Default();
}

void CUIXExCheckList::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Focus is taken before the lock test, so a click on a locked check still moves the focus
    // here.
    SetFocus();
    if (IsLockedCheckAt(point)) {
        UIXMessageBeep((UINT)-1);
        return;
    }
    CCheckListBox::OnLButtonDown(nFlags, point);
}

void CUIXExCheckList::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsLockedCheckAt(point)) {
        UIXMessageBeep((UINT)-1);
        return;
    }
    CCheckListBox::OnLButtonDblClk(nFlags, point);
    // The parent hears of a possible check change even when the double click only toggled it through its own
    // handling of LBN_DBLCLK.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)m_hWnd);
}

void CUIXExCheckList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE) {
        // Space toggles the check of the item with the caret, so that item's flag decides; other
        // keys go straight to the base class.
        const int nCaret = GetCaretIndex();
        if (nCaret != -1 && nCaret < (int)checkEnabled.GetSize() && !checkEnabled[nCaret]) {
            UIXMessageBeep((UINT)-1);
            return;
        }
    }
    CCheckListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
