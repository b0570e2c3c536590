// The grid's side of in-place editing: starting and ending an edit with its recorded reasons, the owner's
// notifications, the pre-translation that routes the mouse and the keys to the open editor, the editor's
// control notifications, the focus, the keys an editor hands to the grid and the move after an edit; and the
// window's own border.
#include "UIXGridCtrl.h"

#include "UIXGridColorItem.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <cstring>

namespace {

// The control id of the in-place editors.
const UINT kEditorCtrlId = 1;
// Start reasons.
const DWORD kStartAltDown = 0x40200;
const DWORD kStartAltRight = 0x40080;
const DWORD kStartClick = 0x8000;
// Recorded when Enter takes the entry of an open list; GetEditSelectionMode answers it by
// selecting the whole text.
const DWORD kStartListTaken = 0x80000;
// End reasons.
const DWORD kEndFocusLost = 0x10004;
const DWORD kEndClickOutside = 0x20004;
// Apart from Enter and Escape, the key reasons from here down each carry a bit that
// GetMoveFlagsAfterEdit turns into a move. Tab, for instance, is recognised by 0x20 in 0x21.
const DWORD kEndTab = 0x21;
const DWORD kEndEnter = 0x11;
const DWORD kEndEscape = 0x402;
const DWORD kEndLeft = 0x41;
const DWORD kEndRight = 0x81;
const DWORD kEndUp = 0x101;
const DWORD kEndDown = 0x201;
const DWORD kEndHome = 0x4001;
const DWORD kEndEnd = 0x8001;

BOOL IsKeyDown(int nVirtKey)
{
    // The high bit tells whether the key is down at this moment, which may differ from its state
    // when the message was queued.
    return (::GetAsyncKeyState(nVirtKey) & 0x8000) != 0;
}

BOOL IsClientButtonMessage(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONDOWN ||
           message == WM_RBUTTONUP || message == WM_MBUTTONDOWN || message == WM_MBUTTONUP;
}

BOOL IsNonClientButtonMessage(UINT message)
{
    return message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONUP || message == WM_NCRBUTTONDOWN ||
           message == WM_NCRBUTTONUP || message == WM_NCMBUTTONDOWN || message == WM_NCMBUTTONUP;
}

// A window that is the grid's descendant.
BOOL IsChildOf(HWND hWnd, HWND hParent)
{
    // A window is not its own child, so the answer for the grid's own window is FALSE.
    return hWnd != NULL && ::IsChild(hParent, hWnd);
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Reasons and notifications

BOOL CUIXGridCtrl::SetBeginEditReason(DWORD dwReason, BOOL bShift, BOOL bCtrl)
{
    // Shift and Ctrl are added as 0x1000 and 0x2000. The reason replaces an earlier one and goes
    // to the owner in OnBeginInplaceEdit.
    beginEditReason = dwReason | (bShift ? 0x1000 : 0) | (bCtrl ? 0x2000 : 0);
    return TRUE;
}

// The first reason wins: while one is recorded, later ones are refused. Ending by Tab can also
// move the focus, and the loss of focus must not overwrite the key. With Shift held, Tab is stored
// as 0x1021.
BOOL CUIXGridCtrl::SetEndEditReason(DWORD dwReason, BOOL bShift, BOOL bCtrl)
{
    if (currentRow == NULL || !currentRow->IsInPlaceEditing() || endEditReason != 0)
        return FALSE;
    endEditReason = dwReason | (bShift ? 0x1000 : 0) | (bCtrl ? 0x2000 : 0);
    return TRUE;
}

// Row and column are -1 when there is no item or no owner row to take them from. The record is a
// member shared with OnEndInplaceEdit.
void CUIXGridCtrl::OnBeginInplaceEdit(CUIXGridItem* pItem)
{
    CUIXGridRow* pRow = pItem != NULL ? pItem->GetOwnerRow() : NULL;
    editNotifyInfo = {pItem, pRow != NULL ? pRow->GetRowId() : -1, pItem != NULL ? pItem->GetColumnId() : -1,
                      (LPARAM)beginEditReason};
    SendToOwner(UIXM_GRID_ITEM_BEGININPLACEEDIT, GetDlgCtrlID(), (LPARAM)&editNotifyInfo);
}

void CUIXGridCtrl::OnEndInplaceEdit(CUIXGridItem* pItem)
{
    CUIXGridRow* pRow = pItem != NULL ? pItem->GetOwnerRow() : NULL;
    // The reason is copied into the record here because both reasons are reset below. The record
    // has to be a member, since the posted message is read after this method has returned.
    editNotifyInfo = {pItem, pRow != NULL ? pRow->GetRowId() : -1, pItem != NULL ? pItem->GetColumnId() : -1,
                      (LPARAM)endEditReason};
    // Posted: the owner reads the record as it is when the message arrives.
    CWnd* pOwner = GetOwner();
    if (pOwner != NULL)
        pOwner->PostMessage(UIXM_GRID_ITEM_ENDINPLACEEDIT, GetDlgCtrlID(), (LPARAM)&editNotifyInfo);
    beginEditReason = endEditReason = 0;
}

// Returns 4, the whole text, for reasons with 0x10 or 0x80000, and otherwise 1, the caret at the
// start. A click (0x8000) thus gives 1, and a taken list entry (0x80000) gives 4.
int CUIXGridCtrl::GetEditSelectionMode(CUIXGridItem* /*pItem*/, DWORD dwReason)
{
    return (dwReason & 0x10) != 0 || (dwReason & 0x80000) != 0 ? 4 : 1;
}

void CUIXGridCtrl::SetEditSelection(int nMode)
{
    // Without an open editor nothing happens, so callers need not check whether their EditItem
    // succeeded.
    CWnd* pEdit = currentRow != NULL ? currentRow->GetInPlaceEditWnd() : NULL;
    if (pEdit == NULL)
        return;
    const int nLength = pEdit->GetWindowTextLength();
    // Mode 4 selects all, 1 puts the caret at the start and 2 at the end; other values leave the
    // selection alone.
    switch (nMode) {
    case 4:
        pEdit->SendMessage(EM_SETSEL, 0, -1);
        break;
    case 1:
        pEdit->SendMessage(EM_SETSEL, 0, 0);
        break;
    case 2:
        pEdit->SendMessage(EM_SETSEL, nLength, nLength);
        break;
    }
}

BOOL CUIXGridCtrl::CanBeginInplaceEdit(int /*nRow*/, int /*nColumn*/, CUIXGridItem* pItem)
{
    // The item itself decides, by its answer to a change to the string type.
    return pItem != NULL && pItem->ChangeValueType(_variant_t(L""));
}

//////////////////////////////////////////////////////////////////////////////
// Starting and ending

BOOL CUIXGridCtrl::EditItem(CUIXGridRow* pRow, LPPOINT lpPoint)
{
    // A reason left from before would make SetEndEditReason refuse the one for the coming edit.
    ClearEndEditReason();
    // An edit still open is ended first and its value stored. If that value is refused, the new
    // edit does not start.
    if (pRow == NULL || !EndEditItem(TRUE))
        return FALSE;
    if (pRow->IsGroup() && !pRow->HasValueItems())
        return FALSE;
    if (!pRow->OnEdit(lpPoint))
        return FALSE;
    pRow->Redraw();
    // A boolean cell answers without opening an editor: nothing would end that edit and let the capture go.
    if (pRow->IsInPlaceEditing())
        SetCapture();
    return TRUE;
}

// TRUE means that no edit is open any more, including the case that there was none. On FALSE the
// edit stays open and its end reason is cleared, so the next attempt can record its own.
BOOL CUIXGridCtrl::EndEditItem(BOOL bUpdateValue)
{
    if (currentRow == NULL || !currentRow->IsInPlaceEditing())
        return TRUE;
    if (!bUpdateValue) {
        // Switched off for the time that OnEndEdit closes an edit to be thrown away. Both ways out
        // below switch it on again; otherwise later edits would stay affected.
        acceptValueUpdates = FALSE;
    } else if (!ValidateItemData(currentRow) || !currentRow->OnUpdateValue()) {
        ClearEndEditReason();
        return FALSE;
    }
    if (!currentRow->OnEndEdit()) {
        acceptValueUpdates = TRUE;
        ClearEndEditReason();
        return FALSE;
    }
    acceptValueUpdates = TRUE;
    // Gives back the capture taken in EditItem, but leaves another window's capture alone.
    if (GetCapture() == this)
        ReleaseCapture();
    currentRow->Redraw();
    return TRUE;
}

void CUIXGridCtrl::DoClickItemButton(CPoint point)
{
    if (currentRow == NULL)
        return;
    // The editor's text is stored before the button acts, so the button works on the current
    // value; a refused value stops the click.
    if (currentRow->OnUpdateValue() && currentItem != NULL)
        currentItem->DoClickButton(point);
}

int CUIXGridCtrl::NotifyAllItems()
{
    // Returns the number of rows, not of the items notified. The count is taken once, and a row
    // that is missing by then is skipped.
    const int nCount = GetRowCount();
    for (int i = 0; i < nCount; i++) {
        CUIXGridRow* pRow = GetRow(i);
        for (int j = 0; pRow != NULL && j < pRow->GetItemCount(); j++)
            pRow->ItemAt(j)->OnGridNotify();
    }
    return nCount;
}

// May open the editor, then passes the click on to the item's button or to its value. It needs an
// active row; the item is expected to belong to it.
BOOL CUIXGridCtrl::ClickItem(CUIXGridItem* pItem, UINT uiMsg, CPoint point, BOOL bEndChanged, BOOL bOnButton)
{
    CUIXGridRow* pRow = GetActiveRow();
    if (pRow == NULL || pItem == NULL)
        return FALSE;
    // When bEndChanged is set, the click opens the editor only if the grid edits on a click.
    if (IsEditable() && pItem->IsAllowEdit() && (!bEndChanged || IsEditOnClick())) {
        SetBeginEditReason(kStartClick);
        EditItem(pRow, &point);
        SetEditSelection(GetEditSelectionMode(pItem, kStartClick));
    }
    if (bOnButton) {
        // The button's handler gets the mouse free: with the capture still on the grid, a window
        // it opens would not receive its clicks.
        if (pRow->IsInPlaceEditing() && GetCapture() == this)
            ReleaseCapture();
        pItem->DoClickButton(point);
        return TRUE;
    }
    return pItem->OnClickValue(uiMsg, point);
}

//////////////////////////////////////////////////////////////////////////////
// Keys of an open editor

BOOL CUIXGridCtrl::IsSelectionKey(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // Space counts as a selection key just together with Shift or Ctrl; alone it can start an edit
    // as a character.
    return (nChar == 0x29 && IsCtrlDown()) || (nChar == VK_SPACE && (IsShiftDown() || IsCtrlDown()));
}

BOOL CUIXGridCtrl::CanStartEditByChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return !IsSelectionKey(nChar, nRepCnt, nFlags) && nChar != VK_ESCAPE && nChar != VK_TAB;
}

BOOL CUIXGridCtrl::HandlesKeyInEdit(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // Enter with Shift or Ctrl is not claimed here, so OnInplaceEditKeyDown takes it past its
    // switch.
    return (nChar == VK_RETURN && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL)) || nChar == VK_ESCAPE ||
           nChar == VK_F4;
}

// A refused value gives a beep and leaves the edit open.
void CUIXGridCtrl::EndEditByKey(DWORD dwReason)
{
    SetEndEditReason(dwReason, IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL));
    if (!EndEditItem(TRUE))
        ::MessageBeep((UINT)-1);
    SetFocus();
}

// TRUE stops the message here; FALSE lets it go on to the window it was sent to. Escape is dealt
// with first, then the keys claimed by HandlesKeyInEdit, and the rest goes to the row or to
// ForwardEditCommandKey.
BOOL CUIXGridCtrl::OnInplaceEditKeyDown(CUIXGridRow* pRow, MSG* pMsg)
{
    const UINT nChar = (UINT)pMsg->wParam;
    const UINT nRepCnt = LOWORD(pMsg->lParam);
    const UINT nFlags = HIWORD(pMsg->lParam);
    const BOOL bHandles = HandlesKeyInEdit(nChar, nRepCnt, nFlags);
    CComboBox* pCombo = (CComboBox*)pRow->GetInPlaceComboWnd();
    // Asked before anything is done, because taking an entry or ending the edit closes the list.
    const BOOL bDropped = pCombo != NULL && pCombo->SendMessage(CB_GETDROPPEDSTATE) != 0;

    if (nChar == VK_ESCAPE) {
        SetEndEditReason(kEndEscape);
        // FALSE drops the typed text: the value is neither checked nor stored.
        EndEditItem(FALSE);
        SetFocus();
        return TRUE;
    }
    if (bHandles) {
        switch (nChar) {
        case VK_TAB:
            EndEditByKey(kEndTab);
            return TRUE;
        case VK_RETURN:
            // With the list open, Enter takes the chosen entry and the edit goes on with its whole
            // text selected. A second Enter, with the list closed, ends it.
            if (bDropped) {
                pRow->OnSelectCombo();
                SetEditSelection(GetEditSelectionMode(currentItem, kStartListTaken));
                if (CWnd* pEdit = pRow->GetInPlaceEditWnd())
                    pEdit->SetFocus();
            } else {
                EndEditByKey(kEndEnter);
            }
            return TRUE;
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_RIGHT: {
            // These reasons are recorded without Shift and Ctrl, unlike those that go through
            // EndEditByKey.
            const DWORD dwReason =
                nChar == VK_END ? kEndEnd : nChar == VK_HOME ? kEndHome : nChar == VK_LEFT ? kEndLeft : kEndRight;
            SetEndEditReason(dwReason);
            if (!EndEditItem(TRUE))
                ::MessageBeep((UINT)-1);
            SetFocus();
            return TRUE;
        }
        case VK_UP:
        case VK_DOWN:
            // An open list needs Up and Down itself, so the edit is not ended and the key goes on
            // below the switch.
            if (!bDropped) {
                EndEditByKey(nChar == VK_UP ? kEndUp : kEndDown);
                return TRUE;
            }
            break;
        case VK_F4:
            if (pRow->IsInPlaceEditing() && currentItem != NULL &&
                (currentItem->flags & (GridItemFlag_List | GridItemFlag_Button)) != 0) {
                // A combo box closes its list on F4 by itself, so the key is passed on to it.
                if (bDropped)
                    return FALSE;
                // A point of (-1, -1) stands for a press that did not come from the mouse.
                currentItem->DoClickButton(CPoint(-1, -1));
                return TRUE;
            }
            break;
        }
    }
    // Such a row gets the key through OnKeyChar, and the message goes no further.
    if (!pRow->gridShortcuts) {
        pRow->OnKeyChar(nChar);
        return TRUE;
    }
    return ForwardEditCommandKey(nChar);
}

// Sends the editing commands straight to the editor. Returning TRUE keeps the key from the windows
// above, whose accelerators could otherwise take Ctrl+C or Delete for themselves.
BOOL CUIXGridCtrl::ForwardEditCommandKey(UINT nKey)
{
    CWnd* pEdit = currentItem != NULL ? currentItem->GetInPlaceWnd() : NULL;
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return FALSE;
    const BOOL bCtrl = IsCtrlDown();
    const BOOL bShift = IsShiftDown();
    // The combinations are tested before the plain key: Shift+Delete cuts, while Delete alone goes
    // to the editor as a key press in the last branch.
    if ((bCtrl && nKey == 'C') || (bCtrl && nKey == VK_INSERT))
        pEdit->SendMessage(WM_COPY);
    else if ((bCtrl && nKey == 'V') || (bShift && nKey == VK_INSERT))
        pEdit->SendMessage(WM_PASTE);
    else if ((bCtrl && nKey == 'X') || (bShift && nKey == VK_DELETE))
        pEdit->SendMessage(WM_CUT);
    else if (bCtrl && nKey == 'Z')
        pEdit->SendMessage(WM_UNDO);
    else if (bCtrl && nKey == 'A')
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    else if (nKey == VK_DELETE)
        pEdit->SendMessage(WM_KEYDOWN, VK_DELETE);
    else
        return FALSE;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Moving after an edit

DWORD CUIXGridCtrl::GetMoveFlagsAfterEdit(CUIXGridItem* /*pItem*/, DWORD dwEndReason)
{
    // Tab (0x21) becomes 0x22, right with a wrap downwards, and Shift+Tab (0x1021) becomes 0x11,
    // left with a wrap upwards. Enter (0x11) and Escape (0x402) match none of the tests and give
    // 0, no move.
    if ((dwEndReason & 0x20) != 0)
        return (dwEndReason & 0x1000) != 0 ? 0x11 : 0x22;
    if ((dwEndReason & 0x80) != 0)
        return 0x8;
    if ((dwEndReason & 0x40) != 0)
        return 0x4;
    if ((dwEndReason & 0x100) != 0)
        return 0x1;
    if ((dwEndReason & 0x200) != 0)
        return 0x2;
    if ((dwEndReason & 0x4000) != 0)
        return 0x400;
    if ((dwEndReason & 0x8000) != 0)
        return 0x800;
    return 0;
}

// Plays the move as key presses to the grid itself, so it follows the same rules as the keyboard.
// The result tells whether the current cell changed.
BOOL CUIXGridCtrl::MoveAfterEdit(DWORD dwFlags)
{
    // Without a current item the sideways moves are dropped and up, down, Home and End remain:
    // 0x22 shrinks to 0x02, a plain Down.
    if (currentItem == NULL)
        dwFlags &= 0xF03;
    if (dwFlags == 0)
        return FALSE;
    // Compared by cell: a move off the cells (Left from the first column takes the whole row) did not reach
    // another item.
    const CUIXGridCellId idBefore = currentItemId;
    auto onSameItem = [this, &idBefore]() { return currentItemId == idBefore || currentItemId.m_nColumn < 0; };
    // Shift is still held after Shift+Tab, yet the presses below must act as plain arrow keys.
    // Both flags go back to FALSE at the end.
    noShift = noCtrl = TRUE;
    // Sent, not posted, so currentItemId already holds the result when the next line looks at it.
    auto press = [this](UINT nKey) { SendMessage(WM_KEYDOWN, nKey, 0); };
    if ((dwFlags & 0x14) != 0)
        press(VK_LEFT);
    else if ((dwFlags & 0x28) != 0)
        press(VK_RIGHT);
    else if ((dwFlags & 0x101) != 0)
        press(VK_UP);
    else if ((dwFlags & 0x202) != 0)
        press(VK_DOWN);

    // At the row's edge the move wraps to the next or previous row.
    if ((dwFlags & 0x30) != 0 && onSameItem()) {
        // With 0x22 in the last column, Right reaches no other cell, so Down is pressed. If the
        // row changed, 0x40 is added and the next step goes to its first column; 0x11 goes up and
        // to the last column. In the last row nothing changes and no jump follows.
        const int nRowBefore = currentItemId.m_nRow;
        press((dwFlags & 0x01) != 0 ? VK_UP : VK_DOWN);
        if (currentItemId.m_nRow != nRowBefore)
            dwFlags |= (dwFlags & 0x10) != 0 ? 0x80 : 0x40;
    }
    // The jump to the first or last visible column needs a row; Home and End are considered when
    // there is no such jump.
    if ((dwFlags & 0xC0) != 0 && currentItemId.m_nRow >= 0) {
        const int nColumn = (dwFlags & 0x40) != 0 ? columnsInfo.GetFirstVisibleColumn()
                                                  : columnsInfo.GetLastVisibleColumn();
        SetCurSel(CUIXGridCellId(currentItemId.m_nRow, nColumn), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD,
                  TRUE);
    } else if ((dwFlags & 0x400) != 0) {
        press(VK_HOME);
    } else if ((dwFlags & 0x800) != 0) {
        press(VK_END);
    }
    noShift = noCtrl = FALSE;
    return currentItemId != idBefore;
}

//////////////////////////////////////////////////////////////////////////////
// Pre-translation: the mouse and the keys of an open editor

BOOL CUIXGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    // While a mouse mode runs, neither tooltips nor an editor may take its messages.
    if (IsMouseModeActive())
        return CUIXWnd::PreTranslateMessage(pMsg);
    const UINT message = pMsg->message;
    const BOOL bMouse = message >= WM_MOUSEFIRST && message <= WM_MOUSEWHEEL;
    // A tooltip control sees just the messages relayed to it, so without this it would neither
    // appear nor go away.
    if (headerToolTip != NULL && headerToolTip->GetSafeHwnd() != NULL &&
        (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_MOUSEMOVE ||
         IsClientButtonMessage(message)))
        headerToolTip->RelayEvent(pMsg);

    if ((IsNonClientButtonMessage(message) || message == WM_KEYDOWN || message == WM_SYSKEYDOWN ||
         IsClientButtonMessage(message)) &&
        inPlaceToolTip.GetSafeHwnd() != NULL && inPlaceToolTip.IsWindowVisible()) {
        // The press or key hides the tip and goes to the base class, past the editor handling
        // below.
        HideInPlaceToolTip();
        return CUIXWnd::PreTranslateMessage(pMsg);
    }

    // Moves with a button down belong to a drag or a selection and do not bring up the tip.
    if (message == WM_MOUSEMOVE && (pMsg->wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        CPoint point;
        ::GetCursorPos(&point);
        // The cursor is asked because the message may belong to a child window, whose coordinates
        // would be relative to that child.
        ScreenToClient(&point);
        UpdateInPlaceToolTip(point.x, point.y);
    }

    CUIXGridRow* pRow = currentRow;
    // Alt+Down and Alt+Right open the list of a list item in a single step: the edit starts and
    // its button is pressed. The key is used up even when the item has no list or the edit does
    // not start.
    if (message == WM_SYSKEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT) && pRow != NULL &&
        pRow->IsEnabled()) {
        const DWORD dwReason = pMsg->wParam == VK_DOWN ? kStartAltDown : kStartAltRight;
        SetBeginEditReason(dwReason);
        if (currentItem != NULL && (currentItem->flags & GridItemFlag_List) != 0 && EditItem(pRow, NULL)) {
            currentItem->DoClickButton(CPoint(-1, -1));
            SetEditSelection(GetEditSelectionMode(currentItem, dwReason));
        }
        return TRUE;
    }

    // Everything below deals with an open editor in an enabled row.
    if (pRow == NULL || !pRow->IsInPlaceEditing() || !pRow->IsEnabled())
        return CUIXWnd::PreTranslateMessage(pMsg);
    if (message == WM_KEYDOWN)
        return OnInplaceEditKeyDown(pRow, pMsg);
    if (!bMouse)
        return CUIXWnd::PreTranslateMessage(pMsg);

    CPoint point;
    ::GetCursorPos(&point);
    // The grid's own mouse messages carry client coordinates, but the wheel message carries screen
    // ones and must be converted. The casts to short keep positions left of or above the window
    // negative: 0xFFFB means -5.
    if (pMsg->hwnd == m_hWnd) {
        point = CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        if (message == WM_MOUSEWHEEL)
            ScreenToClient(&point);
    } else {
        ScreenToClient(&point);
    }
    // EditItem gave the capture to the grid, so mouse messages for the spin button and the editor
    // arrive here. They are passed on by hand, with the point converted to the receiving window.
    CWnd* pSpin = pRow->GetInPlaceSpinWnd();
    if (pSpin != NULL && pSpin->GetSafeHwnd() != NULL) {
        CRect rectSpin;
        pSpin->GetWindowRect(rectSpin);
        ScreenToClient(rectSpin);
        if (rectSpin.PtInRect(point)) {
            CPoint ptSpin = point;
            MapWindowPoints(pSpin, &ptSpin, 1);
            pSpin->SendMessage(message, pMsg->wParam, MAKELPARAM(ptSpin.x, ptSpin.y));
            return TRUE;
        }
    }
    CWnd* pEdit = pRow->GetInPlaceEditWnd();
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return CUIXWnd::PreTranslateMessage(pMsg);
    // An editor that may not change its text shows no caret.
    if (!pRow->IsEditAllowed())
        pEdit->HideCaret();
    CRect rectEdit;
    pEdit->GetWindowRect(rectEdit);
    ScreenToClient(rectEdit);
    const BOOL bInEdit = rectEdit.PtInRect(point);
    // The row may take a double click for itself; otherwise it reaches the editor below.
    if (bInEdit && message == WM_LBUTTONDBLCLK && pRow->OnDblClick(point))
        return TRUE;
    // The press is swallowed, so an editor without editing rights does not open its context menu.
    if (bInEdit && message == WM_RBUTTONDOWN && !pRow->IsEditAllowed())
        return TRUE;
    // Outside the editor, just a left press can end the edit. Moves and releases still go to the
    // editor, so a text selection can be dragged past its border.
    if (bInEdit || (message != WM_LBUTTONDOWN && message != WM_NCLBUTTONDOWN)) {
        CPoint ptEdit = point;
        MapWindowPoints(pEdit, &ptEdit, 1);
        pEdit->SendMessage(message, pMsg->wParam, MAKELPARAM(ptEdit.x, ptEdit.y));
        return TRUE;
    }
    if (currentItem != NULL && currentItem->GetOwnerRow() != NULL)
        currentItem->GetOwnerRow()->SyncPlacement();
    // The item's own button lies outside the editor, and pressing it must not end the edit.
    if (currentItem != NULL && currentItem->HasButton() && currentItem->buttonRect.PtInRect(point)) {
        currentItem->DoClickButton(point);
        return TRUE;
    }
    // A press elsewhere stores the value and then goes on to its target, so one click both ends
    // the edit and acts where it lands. With a refused value the press is swallowed and the editor
    // stays.
    SetEndEditReason(kEndClickOutside);
    if (!EndEditItem(TRUE)) {
        deferUpdate = FALSE;
        return TRUE;
    }
    return CUIXWnd::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// The editor's notifications and the focus

BOOL CUIXGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands of other controls are none of the editor's business and go to the base class.
    if (LOWORD(wParam) != kEditorCtrlId)
        return CUIXWnd::OnCommand(wParam, lParam);
    CUIXGridRow* pRow = currentRow;
    switch (HIWORD(wParam)) {
    case CBN_SELENDOK:
        if (pRow != NULL)
            pRow->OnSelectCombo();
        return TRUE;
    case CBN_CLOSEUP:
        if (pRow != NULL)
            pRow->OnCloseCombo();
        return TRUE;
    case EN_KILLFOCUS:
    case CBN_KILLFOCUS: {
        const BOOL bCombo = HIWORD(wParam) == CBN_KILLFOCUS;
        if (pRow == NULL || !pRow->IsEnabled())
            return TRUE;
        CWnd* pEditor = bCombo ? pRow->GetInPlaceComboWnd() : pRow->GetInPlaceEditWnd();
        // For the plain editor the edit must still be open: ending one can destroy the control,
        // and its late notification has nothing left to end.
        if (pEditor == NULL || (!bCombo && !pRow->IsInPlaceEditing()))
            return TRUE;
        HWND hFocus = ::GetFocus();
        // A move of the focus to another descendant of the grid, such as the combo box's own edit
        // field, does not end the edit. The row can also decline.
        if (IsChildOf(hFocus, m_hWnd) || !pRow->OnEditKillFocus())
            return TRUE;
        SetEndEditReason(kEndFocusLost);
        // The value is stored first. OnKillFocus then calls EndEditItem(FALSE), which finds no
        // open edit and so discards nothing. A refused value brings the focus back to the editor.
        if (EndEditItem(TRUE))
            OnKillFocus(CWnd::FromHandle(hFocus));
        else
            pEditor->SetFocus();
        return TRUE;
    }
    }
    return CUIXWnd::OnCommand(wParam, lParam);
}

void CUIXGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CUIXWnd::OnSetFocus(pOldWnd);
    hasFocus = TRUE;
    if (currentRow == NULL)
        return;
    // The current row and the selected ranges are repainted, as their look depends on the focus.
    InvalidateRect(currentRow->GetRect());
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;)
        InvalidateRange(*selectedRanges.GetNext(pos));
    if (!deferUpdate)
        UpdateWindow();
}

void CUIXGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    // pNewWnd may be NULL when the focus goes to no window; that counts as outside the grid.
    const HWND hNew = pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL;
    // The focus stays inside the grid: its own editors, or the view that hosts it.
    const BOOL bInside = IsChildOf(hNew, m_hWnd) ||
                         (hNew != NULL && hNew == ::GetParent(m_hWnd) && pNewWnd->GetRuntimeClass() != NULL &&
                          strcmp(pNewWnd->GetRuntimeClass()->m_lpszClassName, "CUIXGridView") == 0);
    // The row is asked too and can keep the grid's state as it is; the base class is called in
    // either case.
    if (!bInside && (currentRow == NULL || currentRow->OnKillFocus(pNewWnd))) {
        SetEndEditReason(kEndFocusLost);
        // An edit still open at this point is given up without storing its text. OnCommand has
        // ended it with the value before it calls this method.
        EndEditItem(FALSE);
        hasFocus = FALSE;
        for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;)
            InvalidateRange(*selectedRanges.GetNext(pos));
        if (currentRow != NULL)
            currentRow->Redraw();
        Invalidate();
    }
    CUIXWnd::OnKillFocus(pNewWnd);
}

HBRUSH CUIXGridCtrl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CUIXWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    // Just the open editor of the current item can get its own colours; a NULL brush from the item
    // leaves the base class's choice.
    if (currentItem != NULL && pWnd != NULL && pWnd == currentItem->GetInPlaceWnd()) {
        HBRUSH hItemBrush = currentItem->OnCtlColor(pDC);
        if (hItemBrush != NULL)
            return hItemBrush;
    }
    return hBrush;
}

//////////////////////////////////////////////////////////////////////////////
// The border

void CUIXGridCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CUIXWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    // The base class has taken one pixel per side for the border. One more makes room for the two
    // nested frames that OnNcPaint draws.
    if ((GetStyle() & WS_BORDER) != 0)
        ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

void CUIXGridCtrl::OnNcPaint()
{
    if ((GetStyle() & WS_BORDER) == 0) {
        Default();
        return;
    }
    // The record's third colour frames the window; no other grid code reads it.
    const COLORREF clrBorder = colors.colorHeader;
    // A value of -1 means that no colour is set, and the visual manager draws the border.
    if (clrBorder == (COLORREF)-1) {
        CUIXVisualManager::GetInstance()->OnDrawControlBorderNC(this);
        return;
    }
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(rect);
    // A window context starts at the window's own corner, so the screen rectangle is shifted to
    // begin at (0, 0).
    rect.OffsetRect(-rect.left, -rect.top);
    dc.Draw3dRect(rect, clrBorder, clrBorder);
    // The second frame lies inside the first, which gives a border two pixels wide.
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, clrBorder, clrBorder);
}

// ---- The colour popup of a colour cell ---------------------------------------------------------------------

void CUIXGridCtrl::OnCloseColorPopup()
{
    // The cast gives NULL when there is no current item or it is not a colour item, for example
    // after the current cell has changed.
    CUIXGridColorItem* pItem = DYNAMIC_DOWNCAST(CUIXGridColorItem, currentItem);
    if (pItem == NULL)
        return;
    // The popup is closing, so the item must let go of its pointer before it redraws with the
    // button up.
    pItem->popup = NULL;
    pItem->buttonDown = FALSE;
    pItem->Redraw();
}

void CUIXGridCtrl::UpdateColorItem(COLORREF color)
{
    CUIXGridColorItem* pItem = DYNAMIC_DOWNCAST(CUIXGridColorItem, currentItem);
    if (pItem == NULL)
        return;
    // The colour is set before the notification, so whoever reacts to it reads the new value.
    pItem->SetColor(color);
    pItem->NotifyValueChanged();
}
