#include "UIXDialogBar.h"

IMPLEMENT_DYNCREATE(CUIXDialogBar, CUIXDockingControlBar)

BOOL CUIXDialogBar::QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook)
{
    CUIXDialogBar* pDialogBar = DYNAMIC_DOWNCAST(CUIXDialogBar, pWnd);
    if (pDialogBar == NULL)
        return FALSE;
    bLook = pDialogBar->visualManagerStyle;
    return TRUE;
}
