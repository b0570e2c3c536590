// A page of the Outlook bar: a vertical toolbar of large buttons. This first cut is told apart by run-time
// class only (the base look fills it in the button shadow colour).
//   CUIXOutlookBarPane
#pragma once
#include "UIXToolBar.h"

class CUIXOutlookBarPane : public CUIXToolBar
{
    DECLARE_DYNCREATE(CUIXOutlookBarPane)
};
