// The Office 2010 look of the navigation band under a dialog's buttons.
#include "UIXVisualManager2010.h"

#include "UIXGlobalData.h"

CBrush* CUIXVisualManager2010::GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::GetNavigationBrush(pWnd, pclrLine);
    CBrush* pBrush = CUIXVisualManager::GetNavigationBrush(pWnd, pclrLine);
    if (pclrLine != NULL)
        *pclrLine = g_uixGlobalData.colorBarShadow;
    return pBrush;
}
