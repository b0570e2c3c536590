/*
 * Supplies the list view and the in-place editing for the edit list, with the list as a child that
 * reports back through notifications. Plain keys arrive as LVN_KEYDOWN and Alt keys through
 * PreTranslateMessage; both try the button accelerators. EditItem attaches editor to the list
 * view's own edit control and disables the buttons, and OnEndLabelEdit undoes this and passes the
 * text to OnEndEditLabel. A click that edits is a press and release pair joined by clickPoint and
 * the mouse capture.
 */
#include "UIXEditListBox.h"

#include "UIXListCtrl.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CUIXEditListBox, CUIXEditListBase)

namespace {
// The message map uses this id to pick out the list's notifications. The base class numbers its
// buttons from 2, so they do not collide.
const UINT kListId = 1;
} // namespace

BEGIN_MESSAGE_MAP(CUIXEditListBox, CUIXEditListBase)
    ON_NOTIFY(LVN_KEYDOWN, kListId, &CUIXEditListBox::OnKeyDown)
    ON_NOTIFY(NM_DBLCLK, kListId, &CUIXEditListBox::OnDblClk)
    ON_NOTIFY(LVN_GETDISPINFO, kListId, &CUIXEditListBox::OnGetDispInfo)
    ON_NOTIFY(LVN_ENDLABELEDIT, kListId, &CUIXEditListBox::OnEndLabelEdit)
    ON_NOTIFY(LVN_ITEMCHANGED, kListId, &CUIXEditListBox::OnItemChanged)
END_MESSAGE_MAP()

CUIXEditListBox::CUIXEditListBox() : list(NULL), clickPoint(-1, -1) {}

CUIXEditListBox::~CUIXEditListBox()
{
    delete list;
}

HWND CUIXEditListBox::GetListHwnd() const
{
    return list != NULL ? list->GetSafeHwnd() : NULL;
}

// Makes the list at most once. If the window creation fails, GetListHwnd stays NULL and the item
// methods treat the list as absent.
CWnd* CUIXEditListBox::CreateList()
{
    if (GetSafeHwnd() == NULL || list != NULL)
        return NULL;
    list = new CUIXListCtrl;
    list->visualManagerMode = visualManagerMode;
    if (!list->CreateEx(WS_EX_CLIENTEDGE,
                        WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS |
                            LVS_NOCOLUMNHEADER,
                        CRect(0, 0, 0, 0), this, kListId))
        return NULL;
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list->InsertColumn(0, _T(""), LVCFMT_LEFT);
    return list;
}

void CUIXEditListBox::OnSizeList()
{
    if (GetListHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // Leaves room for the borders and a vertical scroll bar, so that its appearance does not force
    // a horizontal one. With a width of 200, edges of 2 and a bar of 17, the column is 179 wide.
    list->SetColumnWidth(0, rectClient.Width() - 2 * ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL));
}

// An index of -1 appends. An item that lands at index 0 is selected, so the first item of an empty
// list becomes the selection by itself.
int CUIXEditListBox::AddItem(const CString& strText, DWORD_PTR dwData, int iIndex)
{
    if (GetListHwnd() == NULL)
        return -1;
    const int nIndex = list->InsertItem(iIndex == -1 ? list->GetItemCount() : iIndex, strText);
    list->SetItemData(nIndex, dwData);
    if (nIndex == 0)
        SelectItem(0);
    return nIndex;
}

// TRUE means that the selection passed to another item, not merely that the removal worked:
// deleting an unselected item or the last remaining one gives FALSE.
BOOL CUIXEditListBox::RemoveItem(int iIndex)
{
    if (GetListHwnd() == NULL)
        return FALSE;
    const BOOL bWasSelected = iIndex == GetSelItem();
    list->DeleteItem(iIndex);
    if (!bWasSelected || list->GetItemCount() == 0)
        return FALSE;
    // The item that slid into the gap is selected, or the new last one. Removing item 4 of five
    // selects min(4, 3) = 3.
    SelectItem(std::min(iIndex, list->GetItemCount() - 1));
    return TRUE;
}

int CUIXEditListBox::GetCount() const
{
    return GetListHwnd() != NULL ? list->GetItemCount() : -1;
}

int CUIXEditListBox::GetSelItem() const
{
    return GetListHwnd() != NULL ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

// Sets the focused state along with the selected one, as StartClickToEdit requires both.
BOOL CUIXEditListBox::SelectItem(int iItem)
{
    if (GetListHwnd() == NULL)
        return FALSE;
    if (!list->SetItemState(iItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED))
        return FALSE;
    return list->EnsureVisible(iItem, FALSE);
}

CString CUIXEditListBox::GetItemText(int iIndex) const
{
    return GetListHwnd() != NULL ? list->GetItemText(iIndex, 0) : CString();
}

void CUIXEditListBox::SetItemText(int iIndex, const CString& strText)
{
    if (GetListHwnd() != NULL)
        list->SetItemText(iIndex, 0, strText);
}

DWORD_PTR CUIXEditListBox::GetItemData(int iIndex) const
{
    return GetListHwnd() != NULL ? list->GetItemData(iIndex) : 0;
}

void CUIXEditListBox::SetItemData(int iIndex, DWORD_PTR dwData)
{
    if (GetListHwnd() != NULL)
        list->SetItemData(iIndex, dwData);
}

// Opens the label for editing and returns before the user has typed; the outcome arrives in
// OnEndLabelEdit.
BOOL CUIXEditListBox::EditItem(int iIndex)
{
    editor.owner = NULL;
    editor.lockSize = FALSE;
    if (GetListHwnd() == NULL)
        return FALSE;
    // The list view must have the focus before LVM_EDITLABEL is sent.
    list->SetFocus();
    const HWND hEdit = (HWND)list->SendMessage(LVM_EDITLABEL, iIndex);
    if (hEdit == NULL)
        return FALSE;
    // A CWnd can hold one window at a time, so an earlier edit control is let go before the new
    // one is attached.
    if (editor.GetSafeHwnd() != NULL)
        editor.UnsubclassWindow();
    editor.SubclassWindow(hEdit);
    if (browseButton)
        editor.EnableBrowseButton(TRUE, _T("..."));
    editor.visualManagerMode = visualManagerMode;
    CRect rectLabel, rectEdit;
    list->GetItemRect(iIndex, rectLabel, LVIR_LABEL);
    editor.GetWindowRect(rectEdit);
    // Widens the edit control to the label and keeps its height. This comes before owner and
    // lockSize are set.
    editor.SetWindowPos(NULL, 0, 0, rectLabel.Width(), rectEdit.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    editor.owner = this;
    editor.lockSize = TRUE;
    EnableButtons(FALSE);
    return TRUE;
}

// Button accelerators take precedence; ProcessKey sees only the keys that no button claims.
void CUIXEditListBox::OnKey(UINT nChar)
{
    const UINT nModifiers = CurrentModifiers();
    if (!RunButtonKey(nChar, nModifiers))
        ProcessKey(nChar, nModifiers);
}

void CUIXEditListBox::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    OnKey(((NMLVKEYDOWN*)pNMHDR)->wVKey);
    *pResult = 0;
}

// With nothing selected, as after a double click on the empty area, a new item is started,
// provided the New button is present.
void CUIXEditListBox::OnDblClk(NMHDR*, LRESULT* pResult)
{
    const int nSel = GetSelItem();
    if ((standardButtons & BUTTON_NEW) && nSel < 0)
        CreateNewItem();
    else if (nSel >= 0)
        EditItem(nSel);
    *pResult = 0;
}

void CUIXEditListBox::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    LV_ITEM* pItem = &((NMLVDISPINFO*)pNMHDR)->item;
    if (pItem->mask & LVIF_IMAGE)
        pItem->iImage = OnGetImage(pItem);
    *pResult = 0;
}

// The text is NULL after a cancel. The editor is released before OnEndEditLabel, which may remove
// the item, and the buttons come back last.
void CUIXEditListBox::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LV_ITEM& item = ((NMLVDISPINFO*)pNMHDR)->item;
    editor.lockSize = FALSE;
    editor.owner = NULL;
    OnEndEditLabel(item.pszText);
    EnableButtons(TRUE);
    // The list view does not store the text itself.
    *pResult = 0;
}

void CUIXEditListBox::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMLISTVIEW* pChange = (const NMLISTVIEW*)pNMHDR;
    // The XOR lets through only a change of the selected bit, not of the focus. Moving the
    // selection from one item to another reports twice, once for each item.
    if ((pChange->uChanged & LVIF_STATE) && ((pChange->uOldState ^ pChange->uNewState) & LVIS_SELECTED))
        OnSelectionChanged();
    *pResult = 0;
}

BOOL CUIXEditListBox::StartClickToEdit(const MSG* pMsg)
{
    // PreTranslateMessage has already checked that the list exists. A press that only brings the
    // focus here, or comes during an edit, is left to the list view.
    if (::GetFocus() != list->GetSafeHwnd() || list->GetEditControl() != NULL)
        return FALSE;
    LVHITTESTINFO hit = {};
    hit.pt = CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
    const int nItem = list->HitTest(&hit);
    // The item must have been selected before this press, so a first click selects and a second
    // one edits.
    if (nItem < 0 || (hit.flags & LVHT_ONITEMLABEL) == 0 ||
        list->GetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED) != (LVIS_SELECTED | LVIS_FOCUSED))
        return FALSE;
    clickPoint = hit.pt;
    // The capture goes to this control, not the list, so that the release is seen even outside the
    // list.
    SetCapture();
    return TRUE;
}

BOOL CUIXEditListBox::EndClickToEdit(const MSG* pMsg)
{
    ::ReleaseCapture();
    CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
    ::MapWindowPoints(pMsg->hwnd, list->GetSafeHwnd(), &pt, 1);
    // The pending press is cleared before EditItem runs, so that a later release cannot start
    // another edit.
    const CPoint ptPress = clickPoint;
    clickPoint = CPoint(-1, -1);
    const int nItem = list->HitTest(pt);
    // A press that moved as far as a drag does not edit. With a drag width of 4, a shift of 3
    // pixels still counts as a click and one of 4 does not.
    if (nItem >= 0 && abs(pt.x - ptPress.x) < ::GetSystemMetrics(SM_CXDRAG) &&
        abs(pt.y - ptPress.y) < ::GetSystemMetrics(SM_CYDRAG))
        EditItem(nItem);
    return TRUE;
}

BOOL CUIXEditListBox::PreTranslateMessage(MSG* pMsg)
{
    const HWND hList = GetListHwnd();
    if (hList != NULL) {
        if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == hList && StartClickToEdit(pMsg))
            return TRUE;
        // The window is not compared here, as the captured release is addressed to this control;
        // EndClickToEdit converts its coordinates to the list's.
        if (pMsg->message == WM_LBUTTONUP && clickPoint != CPoint(-1, -1))
            return EndClickToEdit(pMsg);
        // The list view reports no system keys: Alt+Up and Alt+Down come here.
        if (pMsg->message == WM_SYSKEYDOWN && pMsg->hwnd == hList && RunButtonKey((UINT)pMsg->wParam, CurrentModifiers()))
            return TRUE;
    }
    return CUIXEditListBase::PreTranslateMessage(pMsg);
}
