// The OLE drop source of the drags a planner starts. This first cut is the platform's drop source: the keys and
// the mouse decide when a drag goes on, drops or is cancelled.
//   CUIXPlannerDropSource
#pragma once
#include <afxole.h>

class CUIXPlannerDropSource : public COleDropSource
{
public:
    CUIXPlannerDropSource();
    virtual ~CUIXPlannerDropSource();
};
