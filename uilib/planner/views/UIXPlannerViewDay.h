// The planner's day view: one or more consecutive days as columns of a time grid, with a time bar at the left,
// a caption row and an all-day area above the grid. It is the base of the work-week and multi-resource views.
// Timed appointments stand in overlap columns of the grid, long ones in rows of the all-day area.
//   CUIXPlannerViewDay
#pragma once
#include "UIXPlannerView.h"

#include <vector>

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
    // Both ends on slot boundaries: the earlier at a slot's start, the later at its end (hh:mm:59).
    virtual void SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw) override;
    virtual BOOL IsDateInSelection(const COleDateTime& date) const override;
    // The caption row and the all-day area select whole days.
    virtual BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    virtual BOOL OnMouseMove(UINT nFlags, CPoint point) override;
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point) override;
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    virtual void AdjustLayoutRects(CDC* pDC, const CRect& rectClient) override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    virtual void AdjustScrollSizes() override;
    virtual COleDateTime GetDateFromPoint(const CPoint& point) const override;
    virtual CRect GetRectFromDate(const COleDateTime& date) const override;
    virtual int HitTest(const CPoint& point) const override;
    virtual int HitTestArea(const CPoint& point) const override;
    virtual void UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect, BOOL bWhole) override;
    virtual void ClearUpDownIcons() override;
    virtual void CheckVisibleAppointments(BOOL bBelowOnly) override;
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) override;
    virtual void OnDrawClient(CDC* pDC) override;
    // Paints the time grid within the rectangle.
    virtual void OnDrawClient(CDC* pDC, const CRect& rect);
    virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) override;
    virtual void OnDrawUpDownIcons(CDC* pDC) override;
    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS) override;
    virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    virtual BOOL OnTimer(UINT_PTR nIDEvent) override;
    virtual CRect GetRect() const override;
    // The interval becomes the view date's day (the previous view's date when one is given) and the selection
    // its first working slot.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView) override;
    virtual void OnDeactivate(CUIXPlannerView* pNewView) override;
    // One row of the time grid.
    virtual COleDateTimeSpan GetDragStep() const override;
    virtual void StartEditAppointment(CUIXAppointment* pApp) override;
    virtual void AdjustDayIcons(BYTE nFlags, const CRect& rectCell) override;
    // Scrolls the grid or the all-day area so that the appointment shows (partly, with bPartial).
    virtual BOOL EnsureVisible(const CUIXAppointment* pApp, BOOL bPartial) override;
    virtual BOOL IsHeaderScrollBarVisible() const override { return TRUE; }
    virtual CString GetAccName() const override;

    virtual void OnDrawHeader(CDC* pDC, const CRect& rect);
    virtual void OnDrawHeaderAllDay(CDC* pDC, const CRect& rect);
    virtual void OnDrawTimeLine(CDC* pDC, const CRect& rect);
    virtual void OnDrawTimeBar(CDC* pDC, const CRect& rect, BOOL bDrawCurrentTime);
    // Strips at the left of the day columns in the colours of the long appointments that cover the days.
    virtual void OnDrawAppointmentsDuration(CDC* pDC);
    virtual void AdjustAllDayIcons(BYTE nFlags, const CRect& rect);
    // The page steps of the keyboard: a day here, a week in the work-week view.
    virtual COleDateTime GetNextDate() const;
    virtual COleDateTime GetPrevDate() const;

    int GetTimeScale() const;
    int GetFirstViewHour() const;
    int GetLastViewHour() const;
    int GetViewHours() const;
    // Rows of the time grid, and the row (counted from midnight) at its top.
    int GetRowCount() const;
    int GetFirstVisibleRow() const;
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetAllDayHeight() const { return m_nHeaderAllDayHeight; }
    const RECT& GetTimeBarRect() const { return m_rectTimeBar; }
    int GetFirstWorkingHour(BOOL bDefault) const;
    int GetFirstWorkingMinute(BOOL bDefault) const;
    int GetLastWorkingHour(BOOL bDefault) const;
    int GetLastWorkingMinute(BOOL bDefault) const;
    // The working start clipped to the shown hours: the later of the working start and the first shown hour.
    int GetFirstWorkingHourInView() const;
    int GetFirstWorkingMinuteInView() const;
    // The working end clipped to the end of the last shown hour.
    int GetLastWorkingHourInView() const;
    int GetLastWorkingMinuteInView() const;
    BOOL IsCurrentTimeVisible() const;
    void StartTimer(BOOL bTick);
    void StopTimer(BOOL bTick);

protected:
    // Space right of the hour labels in the time bar.
    static const int kTimeBarMargin = 5;

    int GetLastWorkingMinutesInView() const;
    void SelectDaysTo(const COleDateTime& day, BOOL bRedraw);
    BOOL ReadDraggedToArea(COleDataObject* pDataObject);
    // The keys, with both selection ends at their slots' starts.
    void PageKey(BOOL bUp, BOOL bShift, COleDateTime dtS, COleDateTime dtE);
    void HomeEndKey(BOOL bHome, BOOL bShift, COleDateTime dtS, COleDateTime dtE);
    void ArrowKey(UINT nChar, BOOL bShift, COleDateTime dtS, COleDateTime dtE);
    void FollowSelection(UINT nChar, const COleDateTime& dtS, const COleDateTime& dtE);
    // The largest number of long appointments on one shown day.
    virtual int CountAllDayRows() const;
    void AddAllDayCounts(const CUIXAppointment& rApp, std::vector<int>& arCounts) const;
    // Places the timed appointments of one day in overlap columns.
    void PlaceOverlapColumns(CArray<CUIXAppointment*, CUIXAppointment*>& arDay, const COleDateTime& day,
                             const CRect& rectDay);
    void PlaceAllDayAppointments(CArray<CUIXAppointment*, CUIXAppointment*>& arAllDay);
    // The timed appointment's rectangle on a day; FALSE when it takes no part there.
    BOOL PlaceTimed(CUIXAppointment* pApp, const COleDateTime& day, const CRect& rectDay, CRect& rect);
    // The all-day strip above a day column.
    CRect GetAllDayStrip(const CRect& rectDay) const;
    // Adds the up and down icons that the flags ask for, for a cell or for the whole area.
    void AddAreaIcons(BYTE nFlags, const CRect& rect, XUIXRectArray& arUp, XUIXRectArray& arDown, int yAreaUp,
                      int yAreaDown);
    // The duration strip inside a timed appointment, at the left of rect: framed on its own, or as part of the
    // appointment's rounded shape.
    void DrawDurationStrip(CDC* pDC, CUIXAppointment* pApp, int nBorder, const CRect& rect, BOOL bFramed);
    BOOL HasStripInShape(const CUIXAppointment& app) const;
    virtual void DrawInsideShape(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStructEx* pDS,
                                 const CRect& rectShape) override;
    void DrawSelectedEnds(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStructEx* pDS);
    // The day is the present one.
    static BOOL IsToday(const COleDateTime& date);
    // Minutes of one row of the time grid.
    int GetTimeDelta() const;
    // The first working slot of a day, for a planner that need not be attached yet.
    COleDateTime FirstWorkingSlot(const CUIXPlannerManagerCtrl* pControl, const COleDateTime& day,
                                  COleDateTime& dtSlotEnd) const;
    // Attaches the view to the planner with the interval already set, then selects the first working slot.
    void ActivateOnFirstSlot(CUIXPlannerManagerCtrl* pControl);

    // What the columns of one paint of the time grid share.
    struct XGridPaint
    {
        CPen penHour[2];
        CPen penPart[2];
        CPen penSeparator;
        CBrush brushSelection;
        int nDelta = 60;
        int nRowsPerHour = 1;
        int nFirstRow = 0;
        int nLastRow = 0;
        int nInset = 0;
        BOOL bPartial = FALSE;
        COLORREF clrDefault = CLR_DEFAULT;
    };
    CPen* BeginGridPaint(CDC* pDC, const CRect& rect, XGridPaint& grid);
    void DrawTimeRows(CDC* pDC, XGridPaint& grid, const CRect& rectColumn, const COleDateTime& day, UINT nResourceID,
                      int nFirstWorking, int nLastWorking, BOOL bSelection);
    void DrawColumnSeparator(CDC* pDC, const CRect& rectColumn, BOOL bFirst);
    // The row (counted from midnight) that a time of day begins.
    int WorkingRow(int nHour, int nMinute) const;
    // Rows of the caption band: the dates, and in the multi-resource view the resources below them.
    virtual int GetCaptionRowCount() const { return 1; }
    // The duration strip of a long appointment on a day: the day's column, or the column of its resource; an
    // empty rectangle for none.
    virtual CRect GetDurationColumn(const CUIXAppointment& rApp, int nDay) const;

    RECT m_rectTimeBar;
    int m_nHeaderHeight;
    int m_nHeaderAllDayHeight;
    XUIXRectArray m_arUpAllDayIcons;
    XUIXRectArray m_arDownAllDayIcons;
    COleDateTime m_dtCurrentTime;
    UINT_PTR m_nTimerID;
    CArray<int, int> m_arDaySelected;
};
