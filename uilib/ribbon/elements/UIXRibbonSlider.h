// A ribbon slider with zoom buttons at its ends.
//   CUIXRibbonSlider
#pragma once
#include "UIXBaseRibbonElement.h"

class CUIXRibbonSlider : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonSlider)
public:
    CUIXRibbonSlider();
    virtual ~CUIXRibbonSlider();

    DWORD style; // TBS_ bits: TBS_VERT, TBS_LEFT (TBS_TOP), TBS_BOTH
};
