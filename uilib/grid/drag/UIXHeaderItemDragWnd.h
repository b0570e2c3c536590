// The floating picture of a column header being dragged: the header cell's size and caption, drawn pressed
// while the mouse is over a place where the column can land, else dimmed.
//   CUIXHeaderItemDragWnd
#pragma once
#include <afxwin.h>

class CUIXGridCtrl;

class CUIXHeaderItemDragWnd : public CWnd
{
public:
    CUIXHeaderItemDragWnd();

    // Sized to the column's header cell; FALSE when the column has no cell or the window cannot be made.
    BOOL Create(CUIXGridCtrl* pGrid, int nColumn);

    // The column can land where the mouse is.
    BOOL valid;
    CString caption;

protected:
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};
