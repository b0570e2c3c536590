// The splitter bar between docked panes and the frame's centre. This first cut is a bar whose docking side
// (CBRS_ALIGN_*) tells the visual manager on which side to draw its edge line.
//   CUIXSlider
#pragma once
#include "UIXBaseControlBar.h"

class CUIXSlider : public CUIXBaseControlBar
{
    DECLARE_DYNAMIC(CUIXSlider)
};
