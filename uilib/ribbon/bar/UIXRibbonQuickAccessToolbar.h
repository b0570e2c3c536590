// The quick access toolbar: a buttons group that stands on the ribbon's caption or below the ribbon. The looks
// draw its background while it stands below the ribbon (the bar's quickAccessAbove flag clear).
//   CUIXRibbonQuickAccessToolbar
#pragma once
#include "UIXRibbonButtonsGroup.h"

class CUIXRibbonQuickAccessToolbar : public CUIXRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CUIXRibbonQuickAccessToolbar)
public:
    CUIXRibbonQuickAccessToolbar() = default;
    virtual ~CUIXRibbonQuickAccessToolbar() = default;
};
