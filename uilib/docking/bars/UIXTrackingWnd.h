// The small rectangle that shows where a dragged slider would go; the panes move only when the drag ends.
//   CUIXTrackingWnd
#pragma once
#include <afxwin.h>

// A child of the window the dragged slider lives in, kept above its siblings: the drag never leaves that window's
// client area, and a child is placed, moved and hidden by the window system at a fraction of a top-level
// window's cost. Every rectangle it takes is in screen coordinates.
class CUIXTrackingWnd : public CWnd
{
public:
    // At the screen rectangle inside the window (the application's main window without one), shown above its
    // siblings without activation.
    BOOL Create(const CRect& rect, CWnd* pParent);

    // Shown again at the screen rectangle above its siblings, without activation.
    void ShowAt(const CRect& rect);
    // The top-left corner moved to the screen point, the size kept.
    void MoveTo(CPoint point);
    void Hide();

protected:
    CRect ToParent(const CRect& rect) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
