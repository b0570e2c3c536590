// The library's themed dialog. This first cut carries the visual-manager look switch of its implementation
// object.
//   CUIXDialog
#pragma once
#include "UIXDlgImpl.h"

#include <afxwin.h>

class CUIXDialog : public CDialog
{
    DECLARE_DYNAMIC(CUIXDialog)
public:
    CUIXDialog();
    explicit CUIXDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);

    void SetVisualManagerLook(BOOL bSet) { dlgImpl.visualManagerLook = bSet; }
    BOOL IsVisualManagerLook() const { return dlgImpl.visualManagerLook; }

    CUIXDlgImpl dlgImpl;
};
