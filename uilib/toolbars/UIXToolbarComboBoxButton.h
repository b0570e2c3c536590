// A toolbar button that holds a combo box. This first cut is told apart by run-time class only: the visual
// manager draws combo-like drop buttons and borders for it (and for temporary ones of its own).
//   CUIXToolbarComboBoxButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXToolbarComboBoxButton : public CUIXToolbarButton
{
    DECLARE_DYNCREATE(CUIXToolbarComboBoxButton)
};
