#include "UIXToolTipCtrl.h"

IMPLEMENT_DYNCREATE(CUIXToolTipCtrl, CToolTipCtrl)

CUIXToolTipCtrl::CUIXToolTipCtrl(const UIX_TOOLTIP_PARAMS* pParams)
{
    ApplyParams(pParams);
}

void CUIXToolTipCtrl::ApplyParams(const UIX_TOOLTIP_PARAMS* pParams)
{
    Params = pParams != NULL ? *pParams : UIX_TOOLTIP_PARAMS();
}
