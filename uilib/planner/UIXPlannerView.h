// The base of the planner's views (day, work week, week, month, multi-resource). A view is no window: the
// planner owns one object of each kind and keeps one current; while current it is active and knows its
// planner. This first cut carries the activation and the link to the planner that the visual manager follows,
// and the date and time helpers that the whole planner shares: they read the user's locale at every call, so a
// change of the regional settings shows at the next layout.
//   CUIXPlannerView
#pragma once
#include <afxdisp.h>
#include <afxwin.h>

class CUIXAppointment;
class CUIXAppointmentDrawStructEx;
class CUIXPlannerManagerCtrl;

class CUIXPlannerView : public CObject
{
    DECLARE_DYNAMIC(CUIXPlannerView)
public:
    virtual ~CUIXPlannerView();

    // The view becomes the planner's current one; the old view hands over its state to the derived views.
    virtual void OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView);
    virtual void OnDeactivate(CUIXPlannerView* pNewView);

    // Paints one part of an appointment and records in it what the painter placed (text and edit rectangles,
    // whether the description was cut). The appointment calls it back for each shown part.
    virtual void DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS);

    BOOL IsActive() const { return m_bActive; }
    // The planner while the view is active, else NULL.
    CUIXPlannerManagerCtrl* GetPlanner() const { return m_pControl; }

    // Minutes per row of the time grid for a time-scale code: 1 to 10 give 30, 20, 15, 10, 6, 5, 4, 3, 2, 1;
    // any other code 60.
    static int GetTimeDeltaInMinutes(int nScale);
    // The first day of the week holding the date, at the same time of day; nFirstDay counts 1 Sunday to
    // 7 Saturday.
    static COleDateTime GetFirstWeekDay(const COleDateTime& date, int nFirstDay);
    static BOOL Is24Hours();
    // The AM or PM designator.
    static CString GetTimeDesignator(BOOL bAM);
    static CString GetTimeSeparator();
    // The day comes before the month in short dates.
    static BOOL IsDayMonthOrder();
    static CString GetDateSeparator();
    static BOOL IsDayLeadingZero();
    // The nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2).
    static int Round(double dValue);
    // The appointment touches the calendar day of the date. A timed appointment that ends at midnight does not
    // touch the next day; an all-day appointment touches its finish day.
    static BOOL IsAppointmentInDate(const CUIXAppointment& rApp, const COleDateTime& date);
    static BOOL IsOneDay(const COleDateTime& date1, const COleDateTime& date2);
    // "date   start - finish", the finish with its own date when the interval spans a whole day or more.
    static CString GetDateInterval(const COleDateTime& date1, const COleDateTime& date2);
    // The date through a GetDateFormat picture.
    static CString FormatDate(const COleDateTime& date, LPCTSTR lpszFormat);

protected:
    CUIXPlannerView();

    CUIXPlannerManagerCtrl* m_pControl;
    BYTE m_bActive;
};

// The planner's time text: the GetTimeFormat flags (the planner passes TIME_NOSECONDS); bDefault takes the
// user's own time format, otherwise a picture built from the locale's settings (12 or 24 hours, leading zero,
// separator, designator position).
CString FormatPlannerTime(const COleDateTime& time, DWORD dwFlags, BOOL bDefault);
