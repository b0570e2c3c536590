// The day printout: one day as a time grid, the way the day view shows it but in fixed colours: hour labels at
// the left, a band of all-day appointments above the grid, timed appointments in overlap columns with a duration
// bar, duration strips of long appointments, and a page header with the date and the weekday.
//   CUIXPlannerPrintDay
#pragma once
#include "UIXPlannerPrint.h"

class CUIXPlannerPrintDay : public CUIXPlannerPrint
{
    DECLARE_DYNCREATE(CUIXPlannerPrintDay)
public:
    CUIXPlannerPrintDay();
    virtual ~CUIXPlannerPrintDay();

    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pPart) override;
    // The first printed row of the time grid.
    int GetFirstVisibleRow() const;

    const CRect& GetTimeBarRect() const { return m_rectTimeBar; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetHeaderAllDayHeight() const { return m_nHeaderAllDayHeight; }
    // The rows' time-scale code (CUIXPlannerView::GetTimeDeltaInMinutes); 0, hourly rows, by default.
    int GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(int nScale) { m_TimeScale = nScale; }

protected:
    virtual void CalculateDates(const COleDateTime& date) override;
    virtual void GetCaptionFormatStrings(CStringArray& arFormats) override;
    virtual void AdjustLayoutRects(CDC* pDC, CRect& rect) override;
    virtual void AdjustRects() override;
    virtual void AdjustAppointments() override;
    virtual void UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect,
                                              BOOL bFullVisible) override;
    virtual void OnDrawPageHeader(CDC* pDC) override;
    virtual void OnDrawClient(CDC* pDC) override;

    virtual void OnDrawHeader(CDC* pDC, const CRect& rectBand);
    virtual void OnDrawHeaderAllDay(CDC* pDC, const CRect& rectBand);
    virtual void OnDrawTimeBar(CDC* pDC, const CRect& rectBar);
    virtual void OnDrawAppointmentsDuration(CDC* pDC);

    // Minutes per row.
    int GetMinutesPerRow() const;
    int GetRowCount() const;
    // Places the timed appointments of one day in its cell and splits overlapping ones into columns.
    void PlaceDay(const COleDateTime& day, CRect rectCell, XUIXAppointmentArray& arLong);
    void PlaceColumns(const COleDateTime& day, const CRect& rectCell, const XUIXAppointmentArray& arDay);
    // Gives every long appointment a line of the all-day band, stacked where they overlap.
    void PlaceLong(const XUIXAppointmentArray& arLong);
    // The duration bar of a timed appointment; answers whether its times are to be printed.
    BOOL DrawDurationBar(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStruct* pPart, CRect& rect,
                         const CRect& rectPart, BOOL bZeroLength);

    CRect m_rectTimeBar;
    int m_nHeaderHeight;
    int m_nHeaderAllDayHeight;
    int m_TimeScale;
};
