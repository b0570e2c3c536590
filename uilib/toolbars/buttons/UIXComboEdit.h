// The edit window a flat drop-down combo button shows over its hidden combo box: Enter sends the button's
// command, the arrow keys drop the list, Escape goes back to the frame, and the text follows into the combo.
//   CUIXComboEdit
#pragma once
#include "UIXEdit.h"

class CUIXToolbarComboBoxButton;

class CUIXComboEdit : public CUIXEdit
{
public:
    explicit CUIXComboEdit(CUIXToolbarComboBoxButton& owner);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CUIXToolbarComboBoxButton& Owner;
    BOOL MouseTracked;

protected:
    // Enter, and the list's navigation keys while it is dropped; TRUE when handled.
    BOOL HandleComboKey(MSG* pMsg);
    void PaintPrompt(CDC* pDC, const CString& strPrompt);

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnChange();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
