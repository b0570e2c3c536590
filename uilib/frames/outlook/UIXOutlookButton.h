// A large button of an Outlook bar page. This first cut is told apart by run-time class only.
//   CUIXOutlookButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXOutlookButton : public CUIXToolbarButton
{
    DECLARE_DYNCREATE(CUIXOutlookButton)
};
