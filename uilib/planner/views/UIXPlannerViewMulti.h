// The planner's multi-resource view: the day view with one column per resource within each day. So far it is
// the day view over the planner's multi-resource storage; the resource columns come with its layout.
//   CUIXPlannerViewMulti
#pragma once
#include "UIXPlannerViewDay.h"

class CUIXPlannerViewMulti : public CUIXPlannerViewDay
{
    DECLARE_DYNCREATE(CUIXPlannerViewMulti)
public:
    CUIXPlannerViewMulti();
    virtual ~CUIXPlannerViewMulti();
};
