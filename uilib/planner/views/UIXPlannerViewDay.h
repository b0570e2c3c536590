// The planner's day view: one or more consecutive days as columns of a time grid, with a time bar at the left,
// a caption row and an all-day area above the grid. It is the base of the work-week and multi-resource views.
// So far it keeps its dates, selection and current-time timer; the grid's cells come with its layout.
//   CUIXPlannerViewDay
#pragma once
#include "UIXPlannerView.h"

class CUIXPlannerViewDay : public CUIXPlannerView
{
    DECLARE_DYNCREATE(CUIXPlannerViewDay)
public:
    // The timer of the current-time marker and its period.
    static const UINT_PTR kCurrentTimeTimerID = 1974;
    static const UINT kCurrentTimePeriod = 60000;

    CUIXPlannerViewDay();
    virtual ~CUIXPlannerViewDay();

    // Moves a multi-day interval by one day when the view date left it.
    virtual COleDateTime CalcDateStart(const COleDateTime& date) const override;
    // The interval keeps its number of days and starts on the date.
    virtual void SetDate(const COleDateTime& date) override;
    virtual void SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd) override;
    virtual BOOL HasTimeScale() const override { return TRUE; }
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    virtual void AdjustLayoutRects(CDC* pDC, const CRect& rectClient) override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) override;
    virtual void OnDrawClient(CDC* pDC) override;
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    virtual BOOL OnTimer(UINT_PTR nIDEvent) override;
    virtual CRect GetRect() const override;
    // The interval becomes the view date's day (the previous view's date when one is given) and the selection
    // its first working slot.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView) override;
    virtual void OnDeactivate(CUIXPlannerView* pNewView) override;
    // One row of the time grid.
    virtual COleDateTimeSpan GetDragStep() const override;
    virtual BOOL IsHeaderScrollBarVisible() const override { return TRUE; }
    virtual CString GetAccName() const override;

    // The page steps of the keyboard: a day here, a week in the work-week view.
    virtual COleDateTime GetNextDate() const;
    virtual COleDateTime GetPrevDate() const;

    int GetTimeScale() const;
    int GetFirstViewHour() const;
    int GetLastViewHour() const;
    int GetViewHours() const;
    // The working start clipped to the shown hours: the later of the working start and the first shown hour.
    int GetFirstWorkingHourInView() const;
    int GetFirstWorkingMinuteInView() const;
    BOOL IsCurrentTimeVisible() const;
    void StartTimer(BOOL bTick);
    void StopTimer(BOOL bTick);

protected:
    // Minutes of one row of the time grid.
    int GetTimeDelta() const;
    // The first working slot of a day, for a planner that need not be attached yet.
    COleDateTime FirstWorkingSlot(const CUIXPlannerManagerCtrl* pControl, const COleDateTime& day,
                                  COleDateTime& dtSlotEnd) const;
    // Attaches the view to the planner with the interval already set, then selects the first working slot.
    void ActivateOnFirstSlot(CUIXPlannerManagerCtrl* pControl);

    RECT m_rectTimeBar;
    int m_nHeaderHeight;
    int m_nHeaderAllDayHeight;
    XUIXRectArray m_arUpAllDayIcons;
    XUIXRectArray m_arDownAllDayIcons;
    COleDateTime m_dtCurrentTime;
    UINT_PTR m_nTimerID;
    CArray<int, int> m_arDaySelected;
};
