// The menu bar: a dockable toolbar that replaces a frame's Windows menu. This first cut carries the switch the
// visual manager reads before it gives the frame rounded top corners.
//   CUIXMenuBar
#pragma once
#include "UIXToolBar.h"

class CUIXMenuBar : public CUIXToolBar
{
    DECLARE_DYNCREATE(CUIXMenuBar)
public:
    CUIXMenuBar();
    virtual ~CUIXMenuBar();

    // While the bar is shown, the frame above it may get a rounded window region from the visual manager.
    BOOL RoundedFrameRegion;
};
