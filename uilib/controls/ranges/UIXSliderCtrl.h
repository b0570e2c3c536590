// The library's track bar drawn by the visual manager: channel, ticks, selection marks, thumb and focus, with
// hot and pressed thumb states. Its selection rectangle is also what the visual managers fill in the channel.
//   CUIXSliderCtrl
#pragma once
#include <afxcmn.h>

#include <vector>

class CUIXSliderCtrl : public CSliderCtrl
{
    DECLARE_DYNAMIC(CUIXSliderCtrl)
public:
    // Gap between the thumb and the ticks.
    static constexpr int kTickGap = 1;

    CUIXSliderCtrl();
    virtual ~CUIXSliderCtrl();

    virtual void OnDraw(CDC* pDC);

    // The part of the channel between the selection start and end, in client coordinates; empty without
    // TBS_ENABLESELRANGE or for an empty selection.
    CRect GetSelectionRect() const;
    // The same for any track bar window.
    static CRect GetSelectionRectOf(CWnd* pSlider);

    // The positions of the ticks along the channel, the end ticks included.
    std::vector<int> GetTickPositions() const;
    // The tick marks' rectangles on the left or top side (bLeftTop) or on the other side, at one position.
    CRect GetTickRect(int nPos, BOOL bLeftTop) const;
    // The length of a tick mark across the bar: a third of the thumb, at least 3.
    int GetTickLength() const;

    BOOL onGlass;
    BOOL visualManagerMode;
    // The focus rectangle is drawn while the slider has the focus.
    BOOL drawFocus;
    BOOL thumbHot;
    BOOL thumbPressed;
    BOOL trackingLeave;
    // The last TBM_SETTICFREQ value. The ticks themselves are asked of the control by their index.
    int tickFrequency;

protected:
    BOOL IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
    BOOL HasLeftTopTicks() const { return (GetStyle() & (TBS_BOTH | TBS_LEFT)) != 0; }
    BOOL HasRightBottomTicks() const { return (GetStyle() & TBS_BOTH) != 0 || (GetStyle() & TBS_LEFT) == 0; }
    CRect GetThumbRectNow() const;
    // A tick mark beside the given thumb; what GetTickRect answers, without asking the control again.
    CRect TickRectBeside(const CRect& rectThumb, int nLength, int nPos, BOOL bLeftTop) const;
    // The channel as the slider draws it: a vertical bar's comes transposed from the control.
    CRect GetChannel() const;
    void Redraw();
    void DrawTicks(CDC* pDC, const std::vector<int>& ticks);
    void DrawSelectionMarks(CDC* pDC, const CRect& rectSel);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnPaint();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTicFreq(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
