// The floating picture of a column being dragged: a header cell with its caption, or, for a column taken from
// the group-by box or the column chooser, a framed button sized to the caption.
//   CUIXHeaderItemDragWnd
#pragma once
#include <afxwin.h>

class CUIXGridCtrl;

class CUIXHeaderItemDragWnd : public CWnd
{
public:
    CUIXHeaderItemDragWnd();

    // A top-most tool window over the column's header cell (screen coordinates); for a drag from the group-by
    // box or the chooser the cell keeps its top-left corner and takes the size of the caption. The result of
    // the window's creation.
    virtual BOOL Create(CUIXGridCtrl* pGrid, int nColumn);

    CUIXGridCtrl* OwnerGrid;
    int Column;
    // FALSE hides the mouse cursor while it is over the window.
    BOOL ShowCursor;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};
