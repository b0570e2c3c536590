// The header control's placement flag.
#include "UIXHeaderCtrl.h"

IMPLEMENT_DYNAMIC(CUIXHeaderCtrl, CHeaderCtrl)

void CUIXHeaderCtrl::PreSubclassWindow()
{
    CHeaderCtrl::PreSubclassWindow();
    for (CWnd* pParent = GetParent(); pParent != NULL; pParent = pParent->GetParent()) {
        if (pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
            inDialog = TRUE;
            break;
        }
    }
}
