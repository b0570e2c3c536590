// The planner's day view. This first cut is told apart from the other views by its run-time class.
//   CUIXPlannerViewDay
#pragma once
#include "UIXPlannerView.h"

class CUIXPlannerViewDay : public CUIXPlannerView
{
    DECLARE_DYNCREATE(CUIXPlannerViewDay)
public:
    CUIXPlannerViewDay();
    virtual ~CUIXPlannerViewDay();
};
