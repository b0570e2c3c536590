/*
 * Starts the slider with no style bits, which makes it horizontal.
 */
#include "UIXRibbonSlider.h"

IMPLEMENT_DYNCREATE(CUIXRibbonSlider, CUIXBaseRibbonElement)

CUIXRibbonSlider::CUIXRibbonSlider() : style(0)
{
}

CUIXRibbonSlider::~CUIXRibbonSlider() = default;
