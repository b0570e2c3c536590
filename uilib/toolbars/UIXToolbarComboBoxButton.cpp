// The toolbar combo box button's run-time class.
#include "UIXToolbarComboBoxButton.h"

IMPLEMENT_DYNCREATE(CUIXToolbarComboBoxButton, CUIXToolbarButton)
