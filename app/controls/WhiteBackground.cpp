#include "WhiteBackground.h"

HBRUSH CWhiteBackground::ForDialogPart(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_BTN && nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC)
        return NULL;
    pDC->SetBkMode(TRANSPARENT);
    return Brush();
}
