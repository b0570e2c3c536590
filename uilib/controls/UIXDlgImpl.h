// The implementation object that library dialogs, property sheets and dialog bars embed. This first cut holds
// the dialog's visual-manager look, which the dialog's library controls inherit.
//   CUIXDlgImpl
#pragma once
#include <afxwin.h>

class CUIXDlgImpl
{
public:
    CUIXDlgImpl() : visualManagerLook(FALSE) {}

    BOOL visualManagerLook;
};
