#include "UIXStatusBar.h"

IMPLEMENT_DYNCREATE(CUIXStatusBar, CUIXBaseControlBar)

BOOL CUIXStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (lpszNewText == NULL)
        paneTexts.RemoveKey(nIndex);
    else
        paneTexts[nIndex] = lpszNewText;
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        if (bUpdate)
            UpdateWindow();
    }
    return TRUE;
}

CString CUIXStatusBar::GetPaneText(int nIndex) const
{
    CString strText;
    paneTexts.Lookup(nIndex, strText);
    return strText;
}
