#include "WhiteBackground.h"

HBRUSH CWhiteBackground::ForDialogPart(CDC* pDC, UINT nCtlColor, CWnd* pWnd)
{
    if (nCtlColor != CTLCOLOR_BTN && nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC)
        return NULL;
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        TCHAR szClass[8] = {};
        ::GetClassName(pWnd->GetSafeHwnd(), szClass, _countof(szClass));
        if (_tcsicmp(szClass, _T("Edit")) == 0)
            return NULL;
    }
    pDC->SetBkMode(TRANSPARENT);
    return Brush();
}
