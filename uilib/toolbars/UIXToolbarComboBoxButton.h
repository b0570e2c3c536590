// A toolbar button that holds a combo box. This first cut is told apart by run-time class and carries the look
// flag the visual manager's combo drawing reads: controls that draw a combo-like drop button pass a temporary
// one.
//   CUIXToolbarComboBoxButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXToolbarComboBoxButton : public CUIXToolbarButton
{
    DECLARE_DYNCREATE(CUIXToolbarComboBoxButton)
public:
    CUIXToolbarComboBoxButton() : ControlLook(FALSE) {}

    // Drawn as the drop button of a combo-box control (set by the combo box's temporary button).
    BOOL ControlLook;
};
