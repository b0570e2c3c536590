/*
 * Writes a picked suggestion into the edit and compares the rows on show with a new set of
 * strings. List and edit point at each other, so the list clears the edit's pointer when its
 * window is destroyed.
 */
#include "UIXEditDropDownList.h"

#include "UIXEdit.h"

IMPLEMENT_DYNAMIC(CUIXEditDropDownList, CUIXDropDownList)

BEGIN_MESSAGE_MAP(CUIXEditDropDownList, CUIXDropDownList)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXEditDropDownList::CUIXEditDropDownList(CUIXEdit* pEdit) : CUIXDropDownList(pEdit), edit(pEdit) {}

void CUIXEditDropDownList::OnChooseItem(UINT uiCmdId)
{
    CUIXDropDownList::OnChooseItem(uiCmdId);
    // Without a window the edit can take neither the text nor the key message.
    if (edit->GetSafeHwnd() == NULL)
        return;
    CString strItem;
    GetItemText(IndexOfCommand(uiCmdId), strItem);
    // The edit sends its change notification during SetWindowText, so the flag has to be set
    // around the call.
    edit->suppressAutoComplete = TRUE;
    edit->SetWindowText(strItem);
    edit->suppressAutoComplete = FALSE;
    edit->SendMessage(WM_KEYDOWN, VK_END);
}

BOOL CUIXEditDropDownList::IsSameList(const CStringList& strings) const
{
    if (GetCount() != (int)strings.GetCount())
        return FALSE;
    int i = 0;
    for (POSITION pos = strings.GetHeadPosition(); pos != NULL; i++) {
        CString strItem;
        GetItemText(i, strItem);
        if (strItem != strings.GetNext(pos))
            return FALSE;
    }
    return TRUE;
}

void CUIXEditDropDownList::OnDestroy()
{
    // The list deletes itself with its window: the edit must not keep pointing at it.
    if (edit->autoCompleteList == this)
        edit->autoCompleteList = NULL;
    CUIXDropDownList::OnDestroy();
}
