#include "UIXRibbonMainButton.h"

IMPLEMENT_DYNCREATE(CUIXRibbonMainButton, CUIXRibbonButton)

CUIXRibbonMainButton::CUIXRibbonMainButton() = default;

CUIXRibbonMainButton::~CUIXRibbonMainButton() = default;
