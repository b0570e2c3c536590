#include "UIXPlannerViewMulti.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewMulti, CUIXPlannerViewDay)

CUIXPlannerViewMulti::CUIXPlannerViewMulti() = default;

CUIXPlannerViewMulti::~CUIXPlannerViewMulti() = default;
