// A docking pane made from a dialog template. This first cut holds its visual-manager-style flag, which its
// child controls inherit and which keeps the visual manager from painting the pane's background behind them, and
// the scroll position its controls layout starts from.
//   CUIXDialogBar
#pragma once
#include "UIXDockingControlBar.h"

class CUIXDialogBar : public CUIXDockingControlBar
{
    DECLARE_DYNCREATE(CUIXDialogBar)
public:
    CUIXDialogBar() : visualManagerStyle(FALSE), scrollPosition(0, 0) {}

    // How far the content is scrolled.
    CSize GetScrollOffset() const override { return CSize(scrollPosition.x, scrollPosition.y); }

    // TRUE when the window is a dialog bar, with its look: what a library control inherits from its parent.
    static BOOL QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook);

    BOOL visualManagerStyle;
    CPoint scrollPosition;
};
