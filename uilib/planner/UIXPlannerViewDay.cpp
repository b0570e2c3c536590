/*
 * Makes the day view creatable and recognisable by its run-time class.
 */
#include "UIXPlannerViewDay.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewDay, CUIXPlannerView)

CUIXPlannerViewDay::CUIXPlannerViewDay() = default;

CUIXPlannerViewDay::~CUIXPlannerViewDay() = default;
