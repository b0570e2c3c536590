// The themed dialog: the popup host of a dialog shown in a popup.
#include "UIXDialog.h"

#include "UIXClosePopupDialogImpl.h"

// The run-time class names CDialog as its base, so IsKindOf(RUNTIME_CLASS(CDialog)) holds for it
// too.
IMPLEMENT_DYNAMIC(CUIXDialog, CDialog)

BEGIN_MESSAGE_MAP(CUIXDialog, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXDialog::CUIXDialog() : popupHost(NULL) {}

CUIXDialog::CUIXDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), popupHost(NULL) {}

CUIXDialog::~CUIXDialog()
{
    delete popupHost;
}

void CUIXDialog::SetPopupHost(CUIXClosePopupDialogImpl* pHost)
{
    // The dialog owns one host at a time: the old one goes before the new one is stored, and NULL
    // just detaches.
    delete popupHost;
    popupHost = pHost;
}

void CUIXDialog::OnOK()
{
    // With a host, EndDialog is never reached; TRUE reports acceptance, where OnCancel passes
    // FALSE.
    if (popupHost != NULL) {
        popupHost->ClosePopupDialog(NULL, TRUE, 0);
        return;
    }
    CDialog::OnOK();
}

void CUIXDialog::OnCancel()
{
    if (popupHost != NULL) {
        popupHost->ClosePopupDialog(NULL, FALSE, 0);
        return;
    }
    CDialog::OnCancel();
}

void CUIXDialog::OnDestroy()
{
    // Clearing the pointer keeps the destructor from deleting the host twice.
    delete popupHost;
    popupHost = NULL;
    CDialog::OnDestroy();
}
