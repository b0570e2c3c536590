/*
 * Makes the month view creatable and recognisable by its run-time class.
 */
#include "UIXPlannerViewMonth.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewMonth, CUIXPlannerView)

CUIXPlannerViewMonth::CUIXPlannerViewMonth() = default;

CUIXPlannerViewMonth::~CUIXPlannerViewMonth() = default;
