// The library's month calendar: one or more whole months side by side and below each other, each with a caption
// and one-letter day names, optional week numbers, a Today button under the months and scroll arrows in the
// captions of the first row. One date or, with multiple selection, any set of dates is selected by clicks,
// Ctrl-clicks and drags over days or week rows. It serves as a plain child window, inside the calendar bar of a
// popup menu, and as the drop-down of the date-time picker (a top-most popup that deletes itself).
//   CUIXCalendar
//
// Dates are COleDateTime values; the selection holds whole days at 00:00:00. The zero date (0.0, valid)
// stands for no date: no hit, no drag, an unset bound, an empty selection. The geometry, hit tests, scrolling
// and selection are in UIXCalendar.cpp, painting in UIXCalendarDraw.cpp, the window's messages in
// UIXCalendarWnd.cpp.
#pragma once
#include "UIXButton.h"
#include "UIXCalendarColors.h"
#include "UIXPlannerDropTarget.h"

#include <afxdisp.h>
#include <afxtempl.h>

#include <map>
#include <set>

class CUIXDateTimeCtrl;
class CUIXCalendarBar;
class CUIXPlannerManagerCtrl;

class CUIXCalendar : public CWnd
{
    DECLARE_DYNCREATE(CUIXCalendar)
public:
    // The Today button's control id and the scroll arrows' auto-repeat timer.
    static const UINT kTodayButtonId = 101;
    static const UINT_PTR kArrowTimer = 1;
    static const UINT kArrowFirstDelay = 300;
    static const UINT kArrowFastDelay = 100;
    // Slow ticks of the arrow's auto-repeat before it speeds up.
    static const int kArrowSlowTicks = 10;
    // Cells of a month block: six rows of seven days.
    static const int kDayCells = 42;

    CUIXCalendar();
    virtual ~CUIXCalendar();

    // Drag and drop of a linked scheduling control's data (no control is linked in this program: every drag
    // answers no effect).
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDraw(CDC* pDC);
    // With WS_POPUP the calendar becomes a top-most drop-down without a parent window that deletes itself when
    // destroyed; pParentWnd then is only the date-time control that owns it (when it is one).
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void OnDrawMonth(CDC* pDC, CRect rect, int nMonthIndex);
    // Tells the host: the calendar bar that holds the calendar, else the owner window by
    // UIXM_CALENDAR_ON_SELCHANGED (WPARAM 0, LPARAM the calendar's window).
    virtual void OnSelectionChanged();

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Selection.
    void SetDate(const COleDateTime& date);
    // The first selected date (the earliest), or the zero date.
    COleDateTime GetDate() const;
    // Refuses a date outside minDate..maxDate. Answers whether the selection changed.
    BOOL SelectDate(const COleDateTime& date, BOOL bAddToSelection = FALSE, BOOL bNotify = TRUE,
                    BOOL bRedraw = TRUE);
    BOOL UnselectDate(const COleDateTime& date, BOOL bNotify = TRUE, BOOL bRedraw = TRUE);
    void ClearSelection(BOOL bNotify = TRUE, BOOL bRedraw = TRUE);
    // Only with multiple selection: replaces the selection by the dates of the list.
    void SetSelectedDates(const CList<COleDateTime, COleDateTime&>& lstDates, BOOL bNotify = TRUE,
                          BOOL bRedraw = TRUE);
    void GetSelectedDates(CList<COleDateTime, COleDateTime&>& lstDates) const;
    BOOL IsDateSelected(const COleDateTime& date) const;
    void OffsetSelection(const COleDateTimeSpan& span);

    // Marked days are drawn bold; only days of the shown months are kept.
    void SetMarkedDates(const CArray<COleDateTime, COleDateTime&>& arDates, BOOL bRedraw = TRUE);
    BOOL IsDayMarked(int nYear, int nMonth, int nDay) const;
    // The day's own text colour, -1 when it has none.
    COLORREF GetDateColor(const COleDateTime& date) const;

    // Options.
    void EnableMultipleSelection(BOOL bEnable = TRUE, int nMaxSelectionCount = -1, BOOL bWholeWeeks = FALSE);
    void SetFirstDayOfWeek(int nDay);
    void SetShowTodayButton(BOOL bShow = TRUE);
    void SetShowWeekNumbers(BOOL bShow = TRUE);
    void SetVisualManagerMode(BOOL bOn = TRUE);
    // The zero date resets the bound to 1 January 100.
    void SetMinDate(const COleDateTime& date);
    // The zero date resets the bound to 31 December 9998 23:59:59; a bound at hh:mm 00:00 excludes its day.
    void SetMaxDate(const COleDateTime& date);

    // Geometry.
    void RecalcLayout(BOOL bRedraw = TRUE);
    BOOL GetMonthRect(int nIndex, CRect& rect) const;
    COleDateTime GetMonthFirstDate(int nIndex) const;
    // The first day of the first shown month and the last day of the last one (a linked planner marks the
    // days between).
    COleDateTime GetFirstVisibleDay() const;
    COleDateTime GetLastVisibleDay() const;
    int FindMonthIndex(int nYear, int nMonth) const;
    int GetMonthRectByDate(int nYear, int nMonth, CRect& rect) const;
    // The 42 day cells of a shown month (an empty rectangle for a cell that shows no day), the column of its
    // 1st and, for the first shown month, the length of the month before it (else 0).
    BOOL GetDayCells(int nIndex, CRect* pCells, int& nLeadingColumns, int& nPrevMonthDays) const;
    BOOL GetDayRect(int nYear, int nMonth, int nDay, CRect& rect) const;
    void RedrawDate(const COleDateTime& date);

    // Hit tests. nSide: -1 a day of the previous month, 1 of the next, 0 of the month itself.
    COleDateTime HitTestDay(CPoint point, int* pSide = NULL, CRect* pCellRect = NULL) const;
    // The zero date for a day of an adjacent month.
    COleDateTime HitTestDayInMonth(CPoint point) const;
    // The first day of the week row under the point (only in the week-number strip with bNumbersOnly).
    COleDateTime HitTestWeekRow(CPoint point, BOOL bNumbersOnly) const;
    // The index of the month whose title is under the point, -1 when none.
    int HitTestMonthCaption(CPoint point, CRect* pRect = NULL) const;

    void ScrollPrevMonth();
    void ScrollNextMonth();

    // The column (0-6) of a date and the first day of its week, for the calendar's first day of the week.
    int GetDayColumn(const COleDateTime& date) const;
    COleDateTime GetWeekStart(const COleDateTime& date) const;

    static COleDateTime TruncateToDay(const COleDateTime& date);
    static BOOL GetDateRange(const CList<COleDateTime, COleDateTime&>& lstDates, COleDateTime& dateFirst,
                             COleDateTime& dateLast);
    static BOOL IsZeroDate(const COleDateTime& date) { return date == COleDateTime(); }

    // The Today caption (string resource 17104, else "Today") and the week-row cursor (cursor resource 17066,
    // else the arrow), loaded from the given module.
    static CString LoadTodayCaption(HINSTANCE hInstance);
    static HCURSOR LoadWeekRowCursor(HINSTANCE hInstance);
    // The week-row cursor, loaded once from the library's resources and kept for the life of the process.
    static HCURSOR GetWeekRowCursor();

    std::set<DATE> selectedDays;
    std::set<DATE> markedDays;
    std::map<DATE, COLORREF> dayColors;
    HFONT font;
    CFont boldFont;
    int marginX;
    int marginY;
    BOOL fillMode;
    BOOL showWeekNumbers;
    BOOL gradientCaption;
    BOOL visualManagerMode;
    int monthWidth;
    int monthHeight;
    int monthCount;
    int columns;
    int cellWidth;
    int rowHeight;
    int firstMonth;
    int firstYear;
    int firstDayOfWeek;
    CStringArray dayNames;
    CRect prevArrowRect;
    CRect nextArrowRect;
    int arrowSlowPhase;
    int arrowRepeatCount;
    int arrowIsNext;
    CRect pressedArrowRect;
    BOOL showTodayButton;
    CUIXButton todayButton;
    COleDateTime firstShownDate;
    COleDateTime lastShownDate;
    COleDateTime minDate;
    COleDateTime maxDate;
    BOOL multipleSelection;
    BOOL wholeWeeks;
    int maxSelectionCount;
    // The scheduling control that receives drops and keys; nothing in this program links one.
    CWnd* linkedScheduler;
    CUIXPlannerDropTarget dropTarget;
    CRect dropFeedbackRect;
    UIX_CALENDAR_COLORS colors;
    COleDateTime dragCurrent;
    COleDateTime dragAnchor;
    BOOL dragWeekRows;
    BOOL dragWholeWeeks;
    BOOL selectionChanged;
    int popupMarginY;
    int popupMarginX;
    int leftIndent;
    int rightIndent;
    CArray<int, int> firstWeekNumbers;
    CUIXDateTimeCtrl* ownerDateTimeCtrl;
    CRect monthsRect;
    HWND monthPickerWnd;
    BOOL followSelection;
    BOOL autoDelete;
    BOOL keepCrtLocale;

protected:
    virtual void PostNcDestroy() override;

    // The day font (font, or the library's regular font) and its bold copy.
    CFont* GetDayFont();
    CFont* GetBoldFont();
    // The hosting calendar bar, or NULL.
    CUIXCalendarBar* GetCalendarBar() const;
    // The month index and the block rectangle under a point, -1 when none.
    int MonthAtPoint(CPoint point, CRect& rectMonth) const;
    // The earliest and latest day of a drag from dragAnchor to dragCurrent, widened to whole weeks for week-row
    // drags and, with wholeWeeks, for a range longer than a week. Answers whether it was widened.
    BOOL GetDragRange(COleDateTime& dateLow, COleDateTime& dateHigh) const;
    BOOL DragSpansWholeWeeks(const COleDateTime& dateLow, const COleDateTime& dateHigh) const;
    // Whether a month (year, month) lies outside minDate..maxDate as a whole.
    BOOL IsMonthOutOfRange(int nYear, int nMonth) const;
    void LayoutTodayButton(CDC& dc, CRect& rectClient);
    void ComputeDayNames();
    void ComputeWeekNumbers();
    void FollowSelection();
    // Moves firstMonth/firstYear by one month, the first shown month kept within minDate..maxDate.
    void StepFirstMonth(int nDelta);
    void RelayoutFollowingSelection();
    void RedrawMonths();
    void RepaintNow();
    void PlacePopup();
    void StartArrowRepeat(BOOL bNext);
    void StopArrowRepeat();
    void CloseOwnerDropDown(const COleDateTime& date);
    void DrawDropFeedback(const CRect& rectNew, const CRect& rectOld);
    CUIXPlannerManagerCtrl* GetLinkedPlanner() const;
    COleDateTime GetDropDay(COleDataObject* pDataObject, CPoint point, CRect* pCellRect) const;
    // The parts of OnDrawMonth.
    void DrawMonthCaption(CDC* pDC, const CRect& rect, const COleDateTime& dateFirst);
    int DrawMonthDays(CDC* pDC, const CRect& rect, int nMonthIndex, UINT nFormat, CRect& rectLastRow);
    void DrawWeekNumbers(CDC* pDC, const CRect& rect, int nMonthIndex, int nRows, UINT nFormat, CPen* pLinePen);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnToday();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Days in a month (1-12) by the Gregorian leap-year rule.
int GetDaysInMonth(int nMonth, int nYear);
