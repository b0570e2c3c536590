// The root of every bar that can float, dock in rows and be resized. This first cut carries the size query
// of the docking layout (its fixed size is the size its content needs) and whether the bar is listed in the
// frame's menu of bars.
//   CUIXControlBar
#pragma once
#include "UIXBaseControlBar.h"

class CUIXControlBar : public CUIXBaseControlBar
{
    DECLARE_DYNAMIC(CUIXControlBar)
public:
    // The size the bar's content needs, docked vertically or horizontally.
    virtual CSize CalcSize(BOOL bVertDock);
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // TRUE: the bar is listed in the frame's menu of bars.
    virtual BOOL AppearsInControlBarsMenu() const { return TRUE; }
};
