// The edit's auto-complete list: asking the owner, opening, keeping and closing the list, and its keys.
#include "UIXEdit.h"

#include "UIXEditDropDownList.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"

namespace {

// The list is at most this many text lines high, and its gripper two.
const int kListLines = 15;
const int kGripperLines = 2;

} // namespace

BOOL CUIXEdit::GetAutoCompleteList(const CString&, CStringList& list)
{
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL)
        return FALSE;
    pOwner->SendMessage(UIXM_EDIT_ON_FILL_AUTOCOMPLETE_LIST, GetDlgCtrlID(), (LPARAM)&list);
    return !list.IsEmpty();
}

BOOL CUIXEdit::AutoCompleteAllowed() const
{
    return (browseMode == browseNone || browseMode == browsePlain) && (GetStyle() & ES_MULTILINE) == 0;
}

BOOL CUIXEdit::IsListOpen() const
{
    return autoCompleteList != NULL && ::IsWindow(autoCompleteList->GetSafeHwnd());
}

void CUIXEdit::UpdateAutoComplete()
{
    if ((browseMode != browseNone && browseMode != browsePlain) || suppressAutoComplete)
        return;
    CString strText;
    GetWindowText(strText);
    CStringList list(10);
    if (!strText.IsEmpty() && AutoCompleteAllowed() && GetAutoCompleteList(strText, list)) {
        if (!IsListOpen() || !autoCompleteList->IsSameList(list))
            OpenAutoCompleteList(list);
        return;
    }
    CloseAutoCompleteList();
}

void CUIXEdit::OpenAutoCompleteList(const CStringList& strings)
{
    CloseAutoCompleteList();
    CUIXEditDropDownList* pList = new CUIXEditDropDownList(this);
    for (POSITION pos = strings.GetHeadPosition(); pos != NULL;)
        pList->AddString(strings.GetNext(pos));
    CRect rectWindow;
    GetWindowRect(rectWindow);
    int x = (GetExStyle() & WS_EX_RTLREADING) ? rectWindow.right : rectWindow.left;
    pList->MaxHeight = kListLines * g_uixGlobalData.textHeight;
    autoCompleteList = pList;
    // A list whose window cannot be made deletes itself and clears the pointer on its way out.
    if (!pList->Track(x, rectWindow.bottom, GetOwner())) {
        autoCompleteList = NULL;
        return;
    }
    if (pList->GetMenuBar()->GetSafeHwnd() != NULL) {
        pList->EnableVertResize(kGripperLines * g_uixGlobalData.textHeight);
        pList->RecalcLayout(TRUE);
        pList->RemoveShadow(NULL);
    }
}

void CUIXEdit::CloseAutoCompleteList()
{
    CUIXEditDropDownList* pList = autoCompleteList;
    autoCompleteList = NULL;
    if (pList != NULL && ::IsWindow(pList->GetSafeHwnd()))
        pList->DestroyWindow();
}

void CUIXEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsListOpen()) {
        // Up and Down move in the open list, which the list's own keys take care of.
        if (nChar == VK_UP || nChar == VK_DOWN)
            return;
    } else if (nChar == VK_DOWN && AutoCompleteAllowed()) {
        CString strText;
        GetWindowText(strText);
        CStringList list(10);
        if (GetAutoCompleteList(strText, list))
            OpenAutoCompleteList(list);
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
