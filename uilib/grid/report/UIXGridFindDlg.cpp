// The grid's find dialog.
#include "UIXGridFindDlg.h"

#include "UIXGridCtrl.h"

CUIXGridFindDlg::~CUIXGridFindDlg()
{
    if (grid != NULL && grid->findDialog == this)
        grid->findDialog = NULL;
}
