// The library's themed dialog. This first cut carries the visual-manager look switch of its implementation
// object and the popup host of a dialog shown inside a popup: OK and Cancel then hand the result to the host,
// which closes the popup.
//   CUIXDialog
#pragma once
#include "UIXDlgImpl.h"

#include <afxwin.h>

class CUIXClosePopupDialogImpl;

class CUIXDialog : public CDialog
{
    DECLARE_DYNAMIC(CUIXDialog)
public:
    CUIXDialog();
    explicit CUIXDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CUIXDialog();

    void SetVisualManagerLook(BOOL bSet) { dlgImpl.visualManagerLook = bSet; }
    BOOL IsVisualManagerLook() const { return dlgImpl.visualManagerLook; }

    // Makes the dialog report to a popup host, which the dialog then owns.
    void SetPopupHost(CUIXClosePopupDialogImpl* pHost);
    CUIXClosePopupDialogImpl* GetPopupHost() const { return popupHost; }

    virtual void OnOK() override;
    virtual void OnCancel() override;

    CUIXDlgImpl dlgImpl;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CUIXClosePopupDialogImpl* popupHost;
};
