// The small topmost popup that shows where a dragged slider would go; the panes move only when the drag ends.
//   CUIXTrackingWnd
#pragma once
#include <afxwin.h>

class CUIXTrackingWnd : public CWnd
{
public:
    // At the screen rectangle, owned by the window (the application's main window without one), shown without
    // activation.
    BOOL Create(const CRect& rect, CWnd* pOwner);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
