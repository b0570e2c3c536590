// A docking pane made from a dialog template. This first cut holds its visual-manager-style flag, which its
// child controls inherit and which keeps the visual manager from painting the pane's background behind them.
//   CUIXDialogBar
#pragma once
#include "UIXDockingControlBar.h"

class CUIXDialogBar : public CUIXDockingControlBar
{
    DECLARE_DYNCREATE(CUIXDialogBar)
public:
    CUIXDialogBar() : visualManagerStyle(FALSE) {}

    // TRUE when the window is a dialog bar, with its look: what a library control inherits from its parent.
    static BOOL QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook);

    BOOL visualManagerStyle;
};
