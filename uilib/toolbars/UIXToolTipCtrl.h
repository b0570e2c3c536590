// The library's owner-drawn tooltip over the common-control tooltip. This first cut carries the look record
// that the visual manager's tooltip drawing reads; controls that draw a tooltip-like window of their own pass
// a temporary one to that drawing.
//   CUIXToolTipCtrl
#pragma once
#include "UIXToolTipParams.h"

#include <afxcmn.h>

class CUIXToolTipCtrl : public CToolTipCtrl
{
    DECLARE_DYNCREATE(CUIXToolTipCtrl)
public:
    // The look: the record's defaults, then the given record.
    explicit CUIXToolTipCtrl(const UIX_TOOLTIP_PARAMS* pParams = NULL);

    void ApplyParams(const UIX_TOOLTIP_PARAMS* pParams);

    UIX_TOOLTIP_PARAMS Params;
};
