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

    // Measured and drawn by the host that lays it out.
    virtual CSize GetRegularSize(CDC* /*pDC*/) override { return rect.Size(); }
    virtual void OnDraw(CDC* /*pDC*/) override {}

    DWORD style; // TBS_ bits: TBS_VERT, TBS_LEFT (TBS_TOP), TBS_BOTH
};
