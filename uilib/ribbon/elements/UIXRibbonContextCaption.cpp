#include "UIXRibbonContextCaption.h"

IMPLEMENT_DYNCREATE(CUIXRibbonContextCaption, CUIXRibbonButton)

CUIXRibbonContextCaption::CUIXRibbonContextCaption() : color(0), frameRight(0)
{
}

CUIXRibbonContextCaption::~CUIXRibbonContextCaption() = default;
