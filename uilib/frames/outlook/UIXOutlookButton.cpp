#include "UIXOutlookButton.h"

IMPLEMENT_DYNCREATE(CUIXOutlookButton, CUIXToolbarButton)
