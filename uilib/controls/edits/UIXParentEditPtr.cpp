/*
 * Passes a popup dialog's calls on to the edit that opened it, and those that need the edit's
 * window do nothing without one.
 */
#include "UIXParentEditPtr.h"

#include "UIXEdit.h"

void CUIXParentEditPtr::ClosePopupDialog(LPCTSTR lpszText, BOOL bOK, DWORD_PTR dwResult)
{
    if (edit->GetSafeHwnd() == NULL)
        return;
    // The text is set before the edit is told to close the popup.
    if (lpszText != NULL && bOK)
        edit->SetWindowText(lpszText);
    edit->ClosePopupDialog(bOK, dwResult);
}

void CUIXParentEditPtr::OnDestroyPopupDialog()
{
    edit->popupDialog = NULL;
}

CWnd* CUIXParentEditPtr::GetParentArea(CRect& rectParentBtn)
{
    if (edit->GetSafeHwnd() == NULL)
        return NULL;
    // Covers the whole window in client coordinates, so a border makes left and top negative.
    edit->GetWindowRect(rectParentBtn);
    edit->ScreenToClient(rectParentBtn);
    return edit;
}

void CUIXParentEditPtr::GetParentText(CString& strText)
{
    if (edit->GetSafeHwnd() != NULL)
        edit->GetWindowText(strText);
}
