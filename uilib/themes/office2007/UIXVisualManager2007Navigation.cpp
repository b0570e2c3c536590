// The Office 2007 look of the navigation band under a dialog's buttons.
#include "UIXVisualManager2007.h"

CBrush* CUIXVisualManager2007::GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine)
{
    if (!CanDrawImage())
        return CUIXVisualManagerXP::GetNavigationBrush(pWnd, pclrLine);
    return CUIXVisualManager::GetNavigationBrush(pWnd, pclrLine);
}
