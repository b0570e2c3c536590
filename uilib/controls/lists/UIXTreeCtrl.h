// The library's tree control. In visual-manager mode it takes its background, text and line colours from the
// visual manager, colours each item by its state (selected, focused, disabled) through custom draw, and lets
// the visual manager draw its border; otherwise it is the plain tree view.
//   CUIXTreeCtrl
#pragma once
#include <afxcmn.h>

class CUIXTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CUIXTreeCtrl)
public:
    CUIXTreeCtrl() : visualManagerMode(FALSE) {}

    // The visual manager's colours in visual-manager mode, the system's otherwise; the window is redrawn.
    void UpdateColors();

    BOOL visualManagerMode;

protected:
    virtual void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
