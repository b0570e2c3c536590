// The list of seven months that the month calendar opens, centred on a month's title, while the mouse button is
// held there: the user moves over it to pick a month, drags above or below it to scroll (the farther, the
// faster) and releases to make the calendar show the month picked. It holds the capture while it lives and
// closes itself on release, Esc or cancel mode.
//   CUIXMonthPickerWnd
#pragma once
#include <afxwin.h>

class CUIXCalendar;

class CUIXMonthPickerWnd : public CMiniFrameWnd
{
public:
    static const int kRows = 7;
    static const UINT_PTR kScrollTimer = 1;
    static const UINT kScrollPeriod = 200;
    static const UINT kFastestPeriod = 50;

    // The picker for the calendar's month panel nMonthIndex: that month shows in the middle row.
    CUIXMonthPickerWnd(CUIXCalendar* pCalendar, int nMonthIndex);
    virtual ~CUIXMonthPickerWnd();

    // Opens the picker centred on a screen point. Made with new: the window deletes the object when it goes.
    virtual BOOL Create(int x, int y);
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CUIXCalendar* calendar;
    int firstMonth;
    int firstYear;
    int rowHeight;
    // 0..6, -1 while the mouse is outside the list.
    int selectedRow;
    int monthOffset;
    CString monthNames[12];
    UINT scrollPeriod;
    // The period the scroll timer runs at now, 0 while it is stopped.
    UINT timerPeriod;

protected:
    // Steps the top row one month back or forward, kept within the calendar's range.
    void StepBack();
    void StepForward();
    void Close();
    void StartScrollTimer(UINT nPeriod);
    void StopScrollTimer();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};
