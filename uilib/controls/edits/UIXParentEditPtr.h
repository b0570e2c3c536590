// The host side of a dialog that an edit's browse button opened in a popup: the result goes into the edit,
// and the edit learns when the popup is gone.
//   CUIXParentEditPtr
#pragma once
#include "UIXClosePopupDialogImpl.h"

class CUIXEdit;

class CUIXParentEditPtr : public CUIXClosePopupDialogImpl
{
public:
    explicit CUIXParentEditPtr(CUIXEdit* pEdit) : edit(pEdit) {}

    // With OK and a text, the text goes into the edit; then the edit closes the popup.
    virtual void ClosePopupDialog(LPCTSTR lpszText, BOOL bOK, DWORD_PTR dwResult) override;
    // The edit forgets its open popup dialog.
    virtual void OnDestroyPopupDialog() override;
    virtual CWnd* GetParentArea(CRect& rectParentBtn) override;
    virtual void GetParentText(CString& strText) override;

private:
    CUIXEdit* edit;
};
