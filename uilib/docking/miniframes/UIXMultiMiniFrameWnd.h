// The floating frame that holds several panes side by side or as tabs. This first cut is the run-time class the
// docking code tells apart from the single-bar frame; holding more than one pane comes with its own growth.
//   CUIXMultiMiniFrameWnd
#pragma once
#include "UIXMiniFrameWnd.h"

class CUIXMultiMiniFrameWnd : public CUIXMiniFrameWnd
{
    DECLARE_SERIAL(CUIXMultiMiniFrameWnd)
public:
    CUIXMultiMiniFrameWnd() = default;
};
