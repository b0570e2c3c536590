// The button of a pane hidden along a frame edge. This first cut holds the switch the visual manager sets.
//   CUIXAutoHideButton
#pragma once
#include <afx.h>

class CUIXAutoHideButton : public CObject
{
public:
    // Set by every visual manager that becomes current: the buttons draw their borders.
    static BOOL drawBorder;
};
