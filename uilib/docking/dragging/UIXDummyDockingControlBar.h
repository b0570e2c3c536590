// The hidden pane that stands for the dragged window as a placeholder tab in a tab strip while a drag shows
// where the window would become a tab. It paints nothing and erases nothing.
//   CUIXDummyDockingControlBar
#pragma once
#include "UIXDockingControlBar.h"

class CUIXDummyDockingControlBar : public CUIXDockingControlBar
{
    DECLARE_DYNAMIC(CUIXDummyDockingControlBar)

public:
    // A hidden child of the frame, with the empty caption, control id -2 and regular tabs.
    BOOL CreateIn(CWnd* pParent);
    virtual void DoPaint(CDC* /*pDC*/) override {}

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
