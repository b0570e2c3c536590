// The colour dialog's screen picker: a window over the whole desktop that never paints, so the screen stays
// visible under it, and passes mouse moves and left presses on to the dialog in the dialog's coordinates.
//   CUIXScreenWnd
#pragma once
#include <afxwin.h>

class CUIXColorDialog;

class CUIXScreenWnd : public CWnd
{
public:
    CUIXScreenWnd() : dialog(NULL) {}

    virtual BOOL Create(CUIXColorDialog* pDialog);

    CUIXColorDialog* dialog;

protected:
    void PassOn(UINT message, UINT nFlags, CPoint point);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
