// The library's progress bar drawn in the visual manager's ribbon progress-bar look, with an endless (marquee)
// mode driven by its own timer.
//   CUIXProgressCtrl
#pragma once
#include <afxcmn.h>

class CUIXProgressCtrl : public CProgressCtrl
{
    DECLARE_DYNAMIC(CUIXProgressCtrl)
public:
    // The marquee: a step every interval (the default when PBM_SETMARQUEE gives 0), 0 to 100 and round again.
    static constexpr UINT_PTR kMarqueeTimer = 1001;
    static constexpr UINT kDefaultMarqueeInterval = 30;
    static constexpr int kMarqueeSteps = 100;

    CUIXProgressCtrl();
    virtual ~CUIXProgressCtrl();

    virtual void DoPaint(CDC* pDC);

    BOOL onGlass;
    BOOL visualManagerMode;
    int marqueeStep;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMarquee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
