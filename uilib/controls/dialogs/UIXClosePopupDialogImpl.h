// The interface through which a dialog hosted in a popup reaches its host: to hand back its result and close,
// to say that its popup is gone, and to ask for the host's area and text.
//   CUIXClosePopupDialogImpl
#pragma once
#include <afxwin.h>

class CUIXClosePopupDialogImpl
{
public:
    virtual ~CUIXClosePopupDialogImpl() = default;

    // The dialog's result: its text (NULL: none), whether it ended with OK, and extra data for the host.
    virtual void ClosePopupDialog(LPCTSTR lpszText, BOOL bOK, DWORD_PTR dwResult) = 0;
    virtual void OnDestroyPopupDialog() = 0;
    // The host's area in its own client coordinates; answers the host window, NULL without one.
    virtual CWnd* GetParentArea(CRect& rectParentBtn) = 0;
    virtual void GetParentText(CString& strText) = 0;
};
