// The property grid: a list of named properties with value editors. This first cut holds what the visual
// manager reads: whether the grid is painted in bar colours (visual-manager mode or its own switch).
//   CUIXPropertyGridCtrl
#pragma once
#include "UIXWnd.h"

class CUIXPropertyGridCtrl : public CUIXWnd
{
    DECLARE_DYNAMIC(CUIXPropertyGridCtrl)
public:
    CUIXPropertyGridCtrl() : barColors(FALSE) {}

    BOOL IsBarColors() const { return visualManagerMode || barColors; }

    BOOL barColors;
};
