// The status bar of a ribbon frame. This first cut carries what the frames read and set: whether it draws the
// frame's bottom border, and whether the backstage view is hiding it.
//   CUIXRibbonStatusBar
#pragma once
#include "UIXControlBar.h"

class CUIXRibbonStatusBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXRibbonStatusBar)
public:
    CUIXRibbonStatusBar() : bottomFrame(FALSE), hidingForBackstage(FALSE) {}

    // The bar draws the bottom border of an owner-drawn frame below itself.
    BOOL IsBottomFrame() const { return bottomFrame; }
    void SetBottomFrame(BOOL bBottomFrame) { bottomFrame = bBottomFrame; }
    // The area at the bar's right end drawn apart from the rest (client coordinates); FALSE when the bar has none.
    virtual BOOL GetExtendedArea(CRect& rect) const
    {
        rect.SetRectEmpty();
        return FALSE;
    }

    BOOL bottomFrame;
    // Set while the backstage view hides the bar.
    BOOL hidingForBackstage;
};
