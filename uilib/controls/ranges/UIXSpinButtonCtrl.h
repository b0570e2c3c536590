// The library's up-down control. The common control keeps its value, range, buddy, capture and auto-repeat;
// the painting is the library's own and goes through the current visual manager, which is told which arrow
// half is under the mouse and which is pressed.
//   CUIXSpinButtonCtrl
//
// The halves follow the client rectangle: a vertical control has the up half on top, a horizontal one
// (UDS_HORZ) has it on the right.
#pragma once
#include <afxcmn.h>

class CUIXSpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNCREATE(CUIXSpinButtonCtrl)
public:
    // The state bits the visual manager's spin drawing receives.
    enum
    {
        stateUpPressed = 0x01,
        stateDownPressed = 0x02,
        stateUpHot = 0x04,
        stateDownHot = 0x08,
        stateDisabled = 0x10
    };

    CUIXSpinButtonCtrl();
    virtual ~CUIXSpinButtonCtrl();

    // Paints the whole control: the buddy's border continued around the arrows (with a buddy, when on glass or
    // in the visual manager's look), the window-coloured background and the arrows.
    virtual void OnDraw(CDC* pDC);
    // Whether the control serves a ribbon element; FALSE here.
    virtual BOOL IsRibbonControl();

    // The state bits of the current flags.
    int GetDrawState() const;
    void GetHalves(CRect& rectUp, CRect& rectDown) const;

    // Set by UIXM_ONSETCONTROLAERO: the control lies on glass and keeps alpha intact.
    BOOL onGlass;
    // Set by UIXM_ONSETCONTROLVMMODE: the buddy's frame is drawn in the visual manager's look.
    BOOL visualManagerLook;
    BOOL upPressed;
    BOOL downPressed;
    BOOL upHot;
    BOOL downHot;
    // A mouse-leave notification has been asked for and not yet received.
    BOOL tracking;

protected:
    void ClearStates();
    void RedrawNow();
    // Asks for WM_MOUSELEAVE through the library's poll.
    void RequestMouseLeave();

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
