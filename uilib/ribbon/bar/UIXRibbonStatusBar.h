// The status bar of a ribbon frame. This first cut carries what the frames read and set: whether it draws the
// frame's bottom border.
//   CUIXRibbonStatusBar
#pragma once
#include "UIXControlBar.h"

class CUIXRibbonStatusBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXRibbonStatusBar)
public:
    CUIXRibbonStatusBar() : bottomFrame(FALSE) {}

    // The bar draws the bottom border of an owner-drawn frame below itself.
    BOOL IsBottomFrame() const { return bottomFrame; }
    void SetBottomFrame(BOOL bBottomFrame) { bottomFrame = bBottomFrame; }

    BOOL bottomFrame;
};
