// The edit window of a toolbar edit box button: it keeps Tab, Escape and the Ctrl editing keys from the
// frame's accelerators and makes its button hot while the mouse is over it or it has the focus.
//   CUIXToolbarEditCtrl
#pragma once
#include "UIXEdit.h"

class CUIXToolbarEditBoxButton;

class CUIXToolbarEditCtrl : public CUIXEdit
{
public:
    explicit CUIXToolbarEditCtrl(CUIXToolbarEditBoxButton& owner);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CUIXToolbarEditBoxButton& Owner;
    BOOL MouseTracked;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};
