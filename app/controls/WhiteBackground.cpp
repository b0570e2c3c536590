/*
 * Answers colour requests with a white brush owned by the object, which must therefore outlive the
 * windows painted with it.
 */
#include "WhiteBackground.h"

#include "EditKeys.h"

HBRUSH CWhiteBackground::ForDialogPart(CDC* pDC, UINT nCtlColor, CWnd* pWnd)
{
    if (nCtlColor != CTLCOLOR_BTN && nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC)
        return NULL;
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != NULL && IsEditControl(pWnd->GetSafeHwnd()))
        return NULL;
    pDC->SetBkMode(TRANSPARENT);
    return Brush();
}
