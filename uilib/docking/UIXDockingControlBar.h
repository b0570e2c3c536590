// A pane that docks, floats and tabs with others. This first cut holds the switch the visual manager sets:
// whether docking panes draw their captions in their non-client area.
//   CUIXDockingControlBar
#pragma once
#include "UIXControlBar.h"

class CUIXDockingControlBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXDockingControlBar)
public:
    // Cleared by every visual manager that becomes current.
    static BOOL drawNonClientCaption;
};
