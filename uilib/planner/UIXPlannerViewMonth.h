// The planner's month view. This first cut is told apart from the other views by its run-time class.
//   CUIXPlannerViewMonth
#pragma once
#include "UIXPlannerView.h"

class CUIXPlannerViewMonth : public CUIXPlannerView
{
    DECLARE_DYNCREATE(CUIXPlannerViewMonth)
public:
    CUIXPlannerViewMonth();
    virtual ~CUIXPlannerViewMonth();
};
