#include "UIXPlannerDropSource.h"

CUIXPlannerDropSource::CUIXPlannerDropSource() = default;

CUIXPlannerDropSource::~CUIXPlannerDropSource() = default;
