// The month calendar's dates, geometry, hit tests, scrolling and selection.
#include "UIXCalendar.h"

#include "UIXCalendarBar.h"
#include "UIXGlobalData.h"
#include "UIXLocaleScope.h"

IMPLEMENT_DYNCREATE(CUIXCalendar, CWnd)

namespace {

const COleDateTimeSpan kOneDay(1, 0, 0, 0);

COleDateTime AddDays(const COleDateTime& date, int nDays)
{
    return date + COleDateTimeSpan(nDays, 0, 0, 0);
}

// The same day of the month nDelta months later (or earlier), cut to that month's length.
COleDateTime AddMonthsClamped(const COleDateTime& date, int nDay, int nDelta)
{
    // Months are counted from 0 here so that division and remainder work across years. January
    // 2024 with nDelta -1 gives -1: the year term is (-1 - 11) / 12 = -1, so 2023, and the month
    // becomes 11 + 1 = 12.
    int nMonth = date.GetMonth() - 1 + nDelta;
    int nYear = date.GetYear() + (nMonth >= 0 ? nMonth / 12 : (nMonth - 11) / 12);
    nMonth = (nMonth % 12 + 12) % 12 + 1;
    return COleDateTime(nYear, nMonth, std::min(nDay, GetDaysInMonth(nMonth, nYear)), 0, 0, 0);
}

// Whole days from one date to another.
int DaysBetween(const COleDateTime& dateFrom, const COleDateTime& dateTo)
{
    // Rounding to the nearest whole number absorbs small floating-point errors; a bare cast would
    // turn 6.9999 into 6.
    double dblDays = (double)(dateTo - dateFrom);
    return (int)(dblDays >= 0 ? dblDays + 0.5 : dblDays - 0.5);
}

} // namespace

int GetDaysInMonth(int nMonth, int nYear)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An invalid month has 0 days. The leap rule below gives February 29 days in 2000 and 28 in
    // 1900.
    if (nMonth < 1 || nMonth > 12)
        return 0;
    if (nMonth == 2 && ((nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0))
        return 29;
    return kDays[nMonth - 1];
}

CUIXCalendar::CUIXCalendar()
    : font(NULL), marginX(5), marginY(2), fillMode(FALSE), showWeekNumbers(FALSE), gradientCaption(FALSE),
      visualManagerMode(FALSE), monthWidth(0), monthHeight(0), monthCount(0), columns(0), cellWidth(0),
      rowHeight(0), firstMonth(0), firstYear(0), firstDayOfWeek(0), prevArrowRect(0, 0, 0, 0),
      nextArrowRect(0, 0, 0, 0), arrowSlowPhase(0), arrowRepeatCount(0), arrowIsNext(0), pressedArrowRect(0, 0, 0, 0),
      showTodayButton(FALSE), minDate(100, 1, 1, 0, 0, 0), maxDate(9998, 12, 31, 23, 59, 59),
      multipleSelection(FALSE), wholeWeeks(FALSE), maxSelectionCount(-1), linkedScheduler(NULL),
      dropFeedbackRect(0, 0, 0, 0), dragWeekRows(FALSE), dragWholeWeeks(FALSE), selectionChanged(FALSE),
      popupMarginY(2), popupMarginX(2), leftIndent(0), rightIndent(0), ownerDateTimeCtrl(NULL),
      monthsRect(0, 0, 0, 0), monthPickerWnd(NULL), followSelection(FALSE), autoDelete(FALSE),
      keepCrtLocale(FALSE)
{
    // The first month and the seven name slots are set up before SetDate. There is no window yet,
    // so RecalcLayout returns at once and the selection is stored without any layout or painting.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    firstMonth = now.GetMonth();
    firstYear = now.GetYear();
    dayNames.SetSize(7);
    SetDate(now);
}

CUIXCalendar::~CUIXCalendar() {}

COleDateTime CUIXCalendar::TruncateToDay(const COleDateTime& date)
{
    // An invalid date has no usable year, month or day, so it is handed back with its status
    // intact.
    if (date.GetStatus() != COleDateTime::valid)
        return date;
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

BOOL CUIXCalendar::GetDateRange(const CList<COleDateTime, COleDateTime&>& lstDates, COleDateTime& dateFirst,
                                COleDateTime& dateLast)
{
    // On an empty list the two output dates are left untouched, so the result must be checked
    // before they are used.
    if (lstDates.IsEmpty())
        return FALSE;
    dateFirst = dateLast = lstDates.GetHead();
    for (POSITION pos = lstDates.GetHeadPosition(); pos != NULL;) {
        const COleDateTime& date = lstDates.GetNext(pos);
        if (date < dateFirst)
            dateFirst = date;
        if (date > dateLast)
            dateLast = date;
    }
    return TRUE;
}

int CUIXCalendar::GetDayColumn(const COleDateTime& date) const
{
    // GetDayOfWeek counts from 1 for Sunday, firstDayOfWeek from 0 for Sunday. With weeks starting
    // on Monday (1), Monday gives (2 - 1 + 6) % 7 = 0 and Sunday (1 - 1 + 6) % 7 = 6. The added 6
    // keeps the sum from going negative.
    return (date.GetDayOfWeek() - firstDayOfWeek + 6) % 7;
}

COleDateTime CUIXCalendar::GetWeekStart(const COleDateTime& date) const
{
    return AddDays(date, -GetDayColumn(date));
}

//////////////////////////////////////////////////////////////////////////////
// Selection

void CUIXCalendar::SetDate(const COleDateTime& date)
{
    SelectDate(date, FALSE, TRUE, TRUE);
}

COleDateTime CUIXCalendar::GetDate() const
{
    // The set is sorted, so this is the earliest selected day; with nothing selected it is a zero
    // date, which SelectDate tests for.
    return selectedDays.empty() ? COleDateTime() : COleDateTime(*selectedDays.begin());
}

BOOL CUIXCalendar::IsDateSelected(const COleDateTime& date) const
{
    return selectedDays.count(TruncateToDay(date).m_dt) != 0;
}

// Replaces the selection unless multiple selection is on and bAddToSelection is set. TRUE means
// that the selection changed; a date out of bounds, one already added, or one that is already the
// whole selection gives FALSE without a notice.
BOOL CUIXCalendar::SelectDate(const COleDateTime& date, BOOL bAddToSelection, BOOL bNotify, BOOL bRedraw)
{
    if (date < minDate || date > maxDate)
        return FALSE;
    // Days are stored without a time, so equal days have equal DATE values and the set can find
    // them by exact comparison.
    const COleDateTime day = TruncateToDay(date);
    if (selectedDays.size() == 1 && *selectedDays.begin() == day.m_dt)
        return FALSE;

    const BOOL bReplace = !(multipleSelection && bAddToSelection);
    BOOL bReplacedSeveral = FALSE;
    // The old date must be read before the set is cleared, as its cell has to be repainted too.
    const COleDateTime previous = GetDate();
    if (!bReplace) {
        if (IsDateSelected(day))
            return FALSE;
    } else {
        bReplacedSeveral = selectedDays.size() > 1;
        selectedDays.clear();
    }
    selectedDays.insert(day.m_dt);

    // A day that is not shown makes its month the first one. The new layout repaints everything,
    // even when bRedraw is FALSE.
    if (day < firstShownDate || day > lastShownDate) {
        firstMonth = day.GetMonth();
        firstYear = day.GetYear();
        RecalcLayout(TRUE);
    } else if (bRedraw && GetSafeHwnd() != NULL) {
        // Only one former date is remembered, so replacing several needs a repaint of all months;
        // otherwise the two changed cells are enough.
        if (bReplacedSeveral) {
            RedrawMonths();
        } else {
            if (bReplace && !IsZeroDate(previous))
                RedrawDate(previous);
            RedrawDate(day);
        }
    }
    if (bNotify)
        OnSelectionChanged();
    selectionChanged = TRUE;
    return TRUE;
}

BOOL CUIXCalendar::UnselectDate(const COleDateTime& date, BOOL bNotify, BOOL bRedraw)
{
    const COleDateTime day = TruncateToDay(date);
    if (selectedDays.erase(day.m_dt) == 0)
        return FALSE;
    selectionChanged = TRUE;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawDate(day);
    if (bNotify)
        OnSelectionChanged();
    return TRUE;
}

void CUIXCalendar::ClearSelection(BOOL bNotify, BOOL bRedraw)
{
    if (selectedDays.empty())
        return;
    selectedDays.clear();
    selectionChanged = TRUE;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawMonths();
    if (bNotify)
        OnSelectionChanged();
}

void CUIXCalendar::SetSelectedDates(const CList<COleDateTime, COleDateTime&>& lstDates, BOOL bNotify,
                                    BOOL bRedraw)
{
    // In single selection mode the call does nothing, not even for a list of one date.
    if (!multipleSelection)
        return;
    // Collects the months that lose or gain a selected day, so that only those need repainting.
    // Months that are not shown come in as -1.
    std::set<int> touchedMonths;
    for (DATE day : selectedDays)
        touchedMonths.insert(FindMonthIndex(COleDateTime(day).GetYear(), COleDateTime(day).GetMonth()));
    selectedDays.clear();

    const int nOldFirstMonth = firstMonth;
    const int nOldFirstYear = firstYear;
    BOOL bFirstMonthSet = FALSE;
    for (POSITION pos = lstDates.GetHeadPosition(); pos != NULL;) {
        const COleDateTime day = TruncateToDay(lstDates.GetNext(pos));
        selectedDays.insert(day.m_dt);
        // Only the first date outside the shown range scrolls the calendar; later ones must not
        // move it again.
        if (!bFirstMonthSet && (day < firstShownDate || day > lastShownDate)) {
            firstMonth = day.GetMonth();
            firstYear = day.GetYear();
            bFirstMonthSet = TRUE;
        }
    }
    for (DATE day : selectedDays)
        touchedMonths.insert(FindMonthIndex(COleDateTime(day).GetYear(), COleDateTime(day).GetMonth()));
    selectionChanged = TRUE;

    // A changed first month makes the collected indexes meaningless, since they count from it, so
    // the whole layout is done again.
    if (firstMonth != nOldFirstMonth || firstYear != nOldFirstYear) {
        RecalcLayout(bRedraw);
    } else if (bRedraw && GetSafeHwnd() != NULL) {
        touchedMonths.erase(-1);
        // With 6 months shown, up to 3 touched months are invalidated one by one, while 4 or more
        // lead to a full repaint.
        if ((int)touchedMonths.size() > monthCount / 2) {
            RedrawMonths();
        } else {
            for (int nIndex : touchedMonths) {
                CRect rect;
                GetMonthRect(nIndex, rect);
                InvalidateRect(rect);
            }
            UpdateWindow();
        }
    }
    if (bNotify)
        OnSelectionChanged();
}

void CUIXCalendar::GetSelectedDates(CList<COleDateTime, COleDateTime&>& lstDates) const
{
    for (DATE day : selectedDays) {
        // AddTail takes a non-const reference, hence the local copy. Dates are appended in
        // ascending order to whatever the list already holds.
        COleDateTime date(day);
        lstDates.AddTail(date);
    }
}

void CUIXCalendar::OffsetSelection(const COleDateTimeSpan& span)
{
    if (selectedDays.empty())
        return;
    // The elements of a set cannot be changed in place, so the moved days go into a new one.
    // Nothing is repainted here; that is up to the caller, as in RecalcLayout.
    std::set<DATE> moved;
    for (DATE day : selectedDays)
        moved.insert(TruncateToDay(COleDateTime(day) + span).m_dt);
    selectedDays.swap(moved);
    selectionChanged = TRUE;
    OnSelectionChanged();
}

void CUIXCalendar::SetMarkedDates(const CArray<COleDateTime, COleDateTime&>& arDates, BOOL bRedraw)
{
    markedDays.clear();
    for (INT_PTR i = 0; i < arDates.GetSize(); i++) {
        const COleDateTime& date = arDates[i];
        // Marks outside the shown range are dropped, so after scrolling the list has to be set
        // again for the months that came into view.
        if (date >= firstShownDate && date <= lastShownDate)
            markedDays.insert(TruncateToDay(date).m_dt);
    }
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawMonths();
}

BOOL CUIXCalendar::IsDayMarked(int nYear, int nMonth, int nDay) const
{
    return markedDays.count(COleDateTime(nYear, nMonth, nDay, 0, 0, 0).m_dt) != 0;
}

COLORREF CUIXCalendar::GetDateColor(const COleDateTime& date) const
{
    auto it = dayColors.find(TruncateToDay(date).m_dt);
    // The value -1 stands for no colour of its own and cannot be mistaken for black, which is 0.
    return it != dayColors.end() ? it->second : (COLORREF)-1;
}

//////////////////////////////////////////////////////////////////////////////
// Options

void CUIXCalendar::EnableMultipleSelection(BOOL bEnable, int nMaxSelectionCount, BOOL bWholeWeeks)
{
    multipleSelection = bEnable;
    maxSelectionCount = nMaxSelectionCount;
    wholeWeeks = bWholeWeeks;
    // Single selection allows one date at most. With several selected none is preferred and all
    // are dropped, while a lone date stays.
    if (!bEnable && selectedDays.size() >= 2) {
        selectedDays.clear();
        if (GetSafeHwnd() != NULL)
            RedrawWindow();
    }
}

void CUIXCalendar::SetFirstDayOfWeek(int nDay)
{
    // 0 is Sunday, as in GetDayColumn. The day names, cells and week numbers all depend on this
    // value, so the layout is redone.
    ASSERT(nDay >= 0 && nDay <= 6);
    firstDayOfWeek = nDay;
    RecalcLayout(TRUE);
}

void CUIXCalendar::SetShowTodayButton(BOOL bShow)
{
    showTodayButton = bShow;
    RecalcLayout(TRUE);
}

void CUIXCalendar::SetShowWeekNumbers(BOOL bShow)
{
    showWeekNumbers = bShow;
    RecalcLayout(TRUE);
}

void CUIXCalendar::SetVisualManagerMode(BOOL bOn)
{
    visualManagerMode = bOn;
    RepaintNow();
}

void CUIXCalendar::SetMinDate(const COleDateTime& date)
{
    // A zero date lifts the bound, going back to the earliest date that COleDateTime can hold.
    minDate = IsZeroDate(date) ? COleDateTime(100, 1, 1, 0, 0, 0) : date;
    if (firstShownDate < minDate)
        firstShownDate = minDate;
    if (lastShownDate < minDate)
        lastShownDate = minDate;
    RepaintNow();
}

void CUIXCalendar::SetMaxDate(const COleDateTime& date)
{
    if (IsZeroDate(date)) {
        maxDate = COleDateTime(9998, 12, 31, 23, 59, 59);
    } else {
        // For example, 15 March 2024 at 0:00 becomes 14 March 23:59, which makes the 14th the last
        // day with a cell.
        maxDate = date;
        // A bound given as a bare day excludes that day.
        if (date.GetStatus() == COleDateTime::valid && date.GetHour() == 0 && date.GetMinute() == 0)
            maxDate -= COleDateTimeSpan(0, 0, 1, 0);
    }
    if (firstShownDate > maxDate)
        firstShownDate = maxDate;
    if (lastShownDate > maxDate)
        lastShownDate = maxDate;
    RepaintNow();
}

void CUIXCalendar::RepaintNow()
{
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXCalendar::RedrawMonths()
{
    if (GetSafeHwnd() == NULL)
        return;
    InvalidateRect(monthsRect);
    UpdateWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Layout

CFont* CUIXCalendar::GetDayFont()
{
    // The handle belongs to someone else and may have been deleted in the meantime; in that case
    // the calendar goes back to the shared regular font.
    if (font != NULL && ::GetObjectType(font) != OBJ_FONT)
        font = NULL;
    // FromHandle may return a temporary object that MFC deletes during idle time, so the pointer
    // must not be kept.
    return font != NULL ? CFont::FromHandle(font) : &g_uixGlobalData.fontRegular;
}

CFont* CUIXCalendar::GetBoldFont()
{
    if (GetDayFont() == &g_uixGlobalData.fontRegular)
        return &g_uixGlobalData.fontBold;
    // The bold copy is made once and then kept. Code that changes font must delete boldFont too,
    // or the old face stays in use.
    if (boldFont.GetSafeHandle() == NULL) {
        LOGFONT lf = {};
        ::GetObject(font, sizeof(lf), &lf);
        lf.lfWeight = FW_BOLD;
        boldFont.CreateFontIndirect(&lf);
    }
    return &boldFont;
}

// Places the button at the bottom centre and cuts its strip off rectClient, so that the months are
// laid out above it. The DC must already have the day font selected, as the caption is measured
// with it.
void CUIXCalendar::LayoutTodayButton(CDC& dc, CRect& rectClient)
{
    if (todayButton.GetSafeHwnd() == NULL)
        return;
    if (!showTodayButton) {
        todayButton.ShowWindow(SW_HIDE);
        todayButton.EnableWindow(FALSE);
        return;
    }
    todayButton.SendMessage(WM_SETFONT, (WPARAM)SendMessage(WM_GETFONT), FALSE);
    CString strCaption;
    todayButton.GetWindowText(strCaption);
    CSize size = dc.GetTextExtent(strCaption);
    // A caption of 40 x 13 with margins 5 and 2 gives a button of 50 x 21. Its top lies 26 above
    // the bottom and the months end 29 above it, which leaves a gap of 3.
    size += CSize(2 * marginX, 8);
    const int x = rectClient.left + (rectClient.Width() - size.cx) / 2;
    const int y = rectClient.bottom - size.cy - marginY / 2 - 4;
    todayButton.SetWindowPos(NULL, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    rectClient.bottom -= size.cy + 8;
    todayButton.EnableWindow(IsWindowEnabled());
}

// Derives all geometry from the client size and the font. The order matters: the button first
// reduces the area, cell sizes give the month count, the count gives the shown dates, and only
// then can the selection follow and the week numbers be computed.
void CUIXCalendar::RecalcLayout(BOOL bRedraw)
{
    if (GetSafeHwnd() == NULL)
        return;
    const BOOL bVisible = IsWindowVisible();
    // Turning redraw back on also makes a window visible, so a hidden calendar must be left out of
    // both calls.
    if (bVisible)
        SetRedraw(FALSE);

    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetDayFont());

    CRect rect;
    GetClientRect(rect);
    LayoutTodayButton(dc, rect);
    monthsRect = rect;

    // The widest and tallest digit are used so that any two-digit day fits its cell, even in a
    // font with uneven digits.
    CSize sizeDigit(0, 0);
    for (int nDigit = 0; nDigit <= 9; nDigit++) {
        CString strDigit;
        strDigit.Format(_T("%d"), nDigit);
        const CSize size = dc.GetTextExtent(strDigit);
        sizeDigit.cx = std::max(sizeDigit.cx, size.cx);
        sizeDigit.cy = std::max(sizeDigit.cy, size.cy);
    }
    dc.SelectObject(&g_uixGlobalData.fontSmall);
    // The left indent holds a two-digit week number in the small font plus one digit's width of
    // space.
    leftIndent = dc.GetTextExtent(_T("99")).cx + sizeDigit.cx;
    rightIndent = 2 * sizeDigit.cx + 2;
    dc.SelectObject(pOldFont);

    // With digits of 7 x 14 and margins 5 and 2, a row is 14 + 2 = 16 high and a cell 5 + 14 = 19
    // wide.
    rowHeight = sizeDigit.cy + marginY;
    cellWidth = marginX + 2 * sizeDigit.cx;
    // A single month fills the window here: cells grow by up to half, from 19 x 16 to 28 x 24, but
    // no further than the client area allows.
    if (fillMode) {
        cellWidth = std::min(cellWidth * 3 / 2, (rect.Width() - 2 * popupMarginX - leftIndent - rightIndent) / 7);
        rowHeight = std::min(rowHeight * 3 / 2, (rect.Height() - 2 * popupMarginY) / 8);
    }
    monthWidth = 7 * cellWidth + leftIndent + rightIndent;
    // The 8 rows are two heading rows and six week rows; GetDayCells and HitTestWeekRow start the
    // weeks at the same offset, so these have to change together.
    monthHeight = 3 * marginY + 8 * rowHeight;
    // At least one month is laid out even if the window is too small for it. With months of 168 x
    // 134, an area of 400 x 300 holds 2 columns and 2 rows, so monthCount is 4.
    columns = fillMode ? 1 : std::max(1, (int)(rect.Width() / std::max(1, monthWidth)));
    const int nRows = fillMode ? 1 : std::max(1, (int)(rect.Height() / std::max(1, monthHeight)));
    monthCount = columns * nRows;

    if (showTodayButton && todayButton.GetSafeHwnd() != NULL) {
        // The button gives way when the area left above it cannot hold one full month. It is
        // disabled as well, so that it cannot be used while hidden.
        if (rect.Height() < monthHeight) {
            todayButton.ShowWindow(SW_HIDE);
            todayButton.EnableWindow(FALSE);
        } else {
            todayButton.ShowWindow(SW_SHOWNOACTIVATE);
        }
    }

    ComputeDayNames();

    // The arrows sit in the outer caption corners of the top row: the left one in month 0, the
    // right one in month columns - 1.
    GetMonthRect(0, prevArrowRect);
    prevArrowRect.right = prevArrowRect.left + cellWidth;
    prevArrowRect.bottom = prevArrowRect.top + rowHeight + marginY;
    GetMonthRect(columns - 1, nextArrowRect);
    nextArrowRect.left = nextArrowRect.right - cellWidth;
    nextArrowRect.bottom = nextArrowRect.top + rowHeight + marginY;

    firstShownDate = GetMonthFirstDate(0);
    const COleDateTime dateLastMonth = GetMonthFirstDate(monthCount - 1);
    // The end of the last day is taken, so that a date with a time on that day still counts as
    // shown.
    lastShownDate = COleDateTime(dateLastMonth.GetYear(), dateLastMonth.GetMonth(),
                                 GetDaysInMonth(dateLastMonth.GetMonth(), dateLastMonth.GetYear()), 23, 59, 59);

    // Runs only while scrolling, and needs the shown dates set just above. The check for an empty
    // selection is required, as FollowSelection reads the first and last element.
    if (followSelection && !selectedDays.empty())
        FollowSelection();
    ComputeWeekNumbers();

    if (bVisible)
        SetRedraw(TRUE);
    if (bRedraw)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXCalendar::ComputeDayNames()
{
    CUIXLocaleScope locale(keepCrtLocale);
    const COleDateTime today = TruncateToDay(COleDateTime::GetCurrentTime());
    for (int nColumn = 0; nColumn < 7; nColumn++) {
        const int nDayOfWeek = (nColumn + firstDayOfWeek) % 7 + 1;
        COleDateTime date = today;
        // Only a date can be formatted as a weekday name, so the loop steps from today to the next
        // day with the wanted weekday, at most six steps on.
        while (date.GetDayOfWeek() != nDayOfWeek)
            date += kOneDay;
        dayNames[nColumn] = date.Format(_T("%a")).Left(1);
    }
}

void CUIXCalendar::ComputeWeekNumbers()
{
    firstWeekNumbers.RemoveAll();
    if (!showWeekNumbers)
        return;
    firstWeekNumbers.SetSize(monthCount);
    for (int i = 0; i < monthCount; i++) {
        const COleDateTime dateFirst = GetMonthFirstDate(i);
        const COleDateTime dateJanuary(dateFirst.GetYear(), 1, 1, 0, 0, 0);
        const int nJanuaryColumn = GetDayColumn(dateJanuary) + 1;
        const int nFirstColumn = GetDayColumn(dateFirst) + 1;
        // Counts week rows from the one holding 1 January, which is week 1. March 2024 with Sunday
        // first: day 61 of the year, January column 2, March column 6, so (61 + 2 - 6) / 7 + 1 =
        // 9. Just the first row's number is stored for each month.
        firstWeekNumbers[i] = (dateFirst.GetDayOfYear() + nJanuaryColumn - nFirstColumn) / 7 + 1;
    }
}

BOOL CUIXCalendar::GetMonthRect(int nIndex, CRect& rect) const
{
    // The rectangle is emptied first, so on a wrong index the caller gets an empty one together
    // with FALSE.
    rect.SetRectEmpty();
    if (nIndex < 0 || nIndex >= monthCount || columns <= 0)
        return FALSE;
    CRect rectClient;
    GetClientRect(rectClient);
    // Spare width is split evenly: 400 wide with two months of 168 starts at 32. A month wider
    // than the window starts at 0, so its left side stays in view.
    const int x0 = std::max(0, (rectClient.Width() - monthWidth * columns) / 2);
    const int nColumn = nIndex % columns;
    const int nRow = nIndex / columns;
    rect.left = rectClient.left + x0 + nColumn * monthWidth;
    rect.top = rectClient.top + nRow * monthHeight;
    rect.right = rect.left + monthWidth;
    rect.bottom = rect.top + monthHeight;
    return TRUE;
}

COleDateTime CUIXCalendar::GetMonthFirstDate(int nIndex) const
{
    // Counting in months carries over the year's end: November 2024 with index 2 gives 2024 * 12 +
    // 10 + 2 = 24300, which is January 2025.
    const int nMonths = firstYear * 12 + firstMonth - 1 + nIndex;
    return COleDateTime(nMonths / 12, nMonths % 12 + 1, 1, 0, 0, 0);
}

COleDateTime CUIXCalendar::GetFirstVisibleDay() const
{
    return GetMonthFirstDate(0);
}

COleDateTime CUIXCalendar::GetLastVisibleDay() const
{
    // Before the first layout monthCount is 0, and the first month stands in for the last. Unlike
    // lastShownDate, the result has no time part and is not cut to maxDate.
    const COleDateTime dateLastMonth = GetMonthFirstDate(monthCount > 0 ? monthCount - 1 : 0);
    return COleDateTime(dateLastMonth.GetYear(), dateLastMonth.GetMonth(),
                        GetDaysInMonth(dateLastMonth.GetMonth(), dateLastMonth.GetYear()), 0, 0, 0);
}

int CUIXCalendar::FindMonthIndex(int nYear, int nMonth) const
{
    const int nIndex = (nYear - firstYear) * 12 + nMonth - firstMonth;
    return nIndex >= 0 && nIndex < monthCount ? nIndex : -1;
}

int CUIXCalendar::GetMonthRectByDate(int nYear, int nMonth, CRect& rect) const
{
    const int nIndex = FindMonthIndex(nYear, nMonth);
    if (!GetMonthRect(nIndex, rect))
        return -1;
    return nIndex;
}

BOOL CUIXCalendar::IsMonthOutOfRange(int nYear, int nMonth) const
{
    // Year and month are joined into one number, so the comparison works across years. The months
    // that hold the bounds themselves are in range.
    const int nKey = nYear * 12 + nMonth;
    return nKey < minDate.GetYear() * 12 + minDate.GetMonth() || nKey > maxDate.GetYear() * 12 + maxDate.GetMonth();
}

// Fills pCells with one rectangle for each cell of the month's grid, so the array must have room
// for kDayCells. Cells that show no day get an empty rectangle, which PtInRect never hits.
BOOL CUIXCalendar::GetDayCells(int nIndex, CRect* pCells, int& nLeadingColumns, int& nPrevMonthDays) const
{
    CRect rectMonth;
    if (!GetMonthRect(nIndex, rectMonth))
        return FALSE;
    const COleDateTime dateFirst = GetMonthFirstDate(nIndex);
    const int nYear = dateFirst.GetYear();
    const int nMonth = dateFirst.GetMonth();
    nLeadingColumns = GetDayColumn(dateFirst);
    const int nDays = GetDaysInMonth(nMonth, nYear);
    // Needed just for the first month, because only that one shows the end of the month before it.
    nPrevMonthDays = nIndex == 0 ? GetDaysInMonth(nMonth == 1 ? 12 : nMonth - 1, nMonth == 1 ? nYear - 1 : nYear) : 0;

    const BOOL bOutOfRange = IsMonthOutOfRange(nYear, nMonth);
    const BOOL bMinMonth = nYear == minDate.GetYear() && nMonth == minDate.GetMonth();
    const BOOL bMaxMonth = nYear == maxDate.GetYear() && nMonth == maxDate.GetMonth();
    const int nTop = rectMonth.top + 2 * rowHeight + 2 * marginY;
    for (int k = 0; k < kDayCells; k++) {
        // Values below 1 or above nDays fall into the neighbouring months. March 2024 with Sunday
        // first has 5 leading columns, so cell 0 is day -4, and 29 - 4 = 25 February.
        const int nDay = k - nLeadingColumns + 1;
        // Days of neighbouring months appear only before the first and after the last month; in
        // between they would repeat days already shown in their own month. In the months of the
        // bounds, days beyond the bound are blank.
        const BOOL bEmpty = bOutOfRange || (bMinMonth && nDay < minDate.GetDay()) ||
                            (bMaxMonth && nDay > maxDate.GetDay()) || (nDay < 1 && nIndex != 0) ||
                            (nDay > nDays && nIndex != monthCount - 1);
        if (bEmpty) {
            pCells[k].SetRectEmpty();
            continue;
        }
        const int nLeft = rectMonth.left + leftIndent + (k % 7) * cellWidth;
        const int nCellTop = nTop + (k / 7) * rowHeight;
        pCells[k].SetRect(nLeft, nCellTop, nLeft + cellWidth, nCellTop + rowHeight);
    }
    return TRUE;
}

BOOL CUIXCalendar::GetDayRect(int nYear, int nMonth, int nDay, CRect& rect) const
{
    rect.SetRectEmpty();
    CRect cells[kDayCells];
    int nLead = 0, nPrevDays = 0;
    // A month that is not shown has index -1, which GetDayCells rejects through GetMonthRect, so
    // no separate test is needed.
    if (!GetDayCells(FindMonthIndex(nYear, nMonth), cells, nLead, nPrevDays))
        return FALSE;
    const int k = nDay - 1 + nLead;
    if (k < 0 || k >= kDayCells || cells[k].IsRectEmpty())
        return FALSE;
    rect = cells[k];
    return TRUE;
}

void CUIXCalendar::RedrawDate(const COleDateTime& date)
{
    CRect rect;
    if (GetSafeHwnd() == NULL || !GetDayRect(date.GetYear(), date.GetMonth(), date.GetDay(), rect))
        return;
    rect.InflateRect(3, 3);
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// Hit tests

int CUIXCalendar::MonthAtPoint(CPoint point, CRect& rectMonth) const
{
    for (int i = 0; i < monthCount; i++) {
        if (GetMonthRect(i, rectMonth) && rectMonth.PtInRect(point))
            return i;
    }
    rectMonth.SetRectEmpty();
    return -1;
}

// Returns the day under the point, or a zero date if there is none. The side is -1 for a day of
// the previous month, 1 for one of the next and 0 for the month's own; it is also 0 on a miss, so
// the date must be checked first.
COleDateTime CUIXCalendar::HitTestDay(CPoint point, int* pSide, CRect* pCellRect) const
{
    if (pSide != NULL)
        *pSide = 0;
    CRect rectMonth;
    const int nIndex = MonthAtPoint(point, rectMonth);
    CRect cells[kDayCells];
    int nLead = 0, nPrevDays = 0;
    if (nIndex < 0 || !GetDayCells(nIndex, cells, nLead, nPrevDays))
        return COleDateTime();
    for (int k = 0; k < kDayCells; k++) {
        if (!cells[k].PtInRect(point))
            continue;
        const COleDateTime dateFirst = GetMonthFirstDate(nIndex);
        const int nYear = dateFirst.GetYear();
        const int nMonth = dateFirst.GetMonth();
        const int nDays = GetDaysInMonth(nMonth, nYear);
        int nDay = k - nLead + 1;
        int nSide = 0;
        COleDateTime date;
        if (nDay <= 0) {
            nSide = -1;
            date = COleDateTime(nMonth == 1 ? nYear - 1 : nYear, nMonth == 1 ? 12 : nMonth - 1, nDay + nPrevDays,
                                0, 0, 0);
        } else if (nDay > nDays) {
            nSide = 1;
            // With March 2024 in the last place, cell 36 is day 36 - 5 + 1 = 32, and 32 - 31 gives
            // 1 April.
            date = COleDateTime(nMonth == 12 ? nYear + 1 : nYear, nMonth == 12 ? 1 : nMonth + 1, nDay - nDays, 0,
                                0, 0);
        } else {
            date = COleDateTime(nYear, nMonth, nDay, 0, 0, 0);
        }
        if (pSide != NULL)
            *pSide = nSide;
        if (pCellRect != NULL)
            *pCellRect = cells[k];
        return date;
    }
    return COleDateTime();
}

COleDateTime CUIXCalendar::HitTestDayInMonth(CPoint point) const
{
    int nSide = 0;
    const COleDateTime date = HitTestDay(point, &nSide);
    // A miss has side 0 as well and passes through as the zero date, so both cases look the same
    // to the caller.
    return nSide == 0 ? date : COleDateTime();
}

// Returns the first day of the week row under the point, which in the top row may belong to the
// previous month. With bNumbersOnly just the strip left of the days counts.
COleDateTime CUIXCalendar::HitTestWeekRow(CPoint point, BOOL bNumbersOnly) const
{
    CRect rectMonth;
    const int nIndex = MonthAtPoint(point, rectMonth);
    if (nIndex < 0)
        return COleDateTime();
    CRect rectRow(rectMonth.left, rectMonth.top + 2 * rowHeight + 2 * marginY,
                  bNumbersOnly ? rectMonth.left + leftIndent : rectMonth.right, 0);
    const COleDateTime dateFirst = GetMonthFirstDate(nIndex);
    for (int nRow = 0; nRow < 6; nRow++, rectRow.top += rowHeight) {
        rectRow.bottom = rectRow.top + rowHeight;
        if (!rectRow.PtInRect(point))
            continue;
        const COleDateTime dateWeek = GetWeekStart(AddDays(dateFirst, 7 * nRow));
        // The sixth row exists only if its week begins within the month. With Sunday first, March
        // 2024 has one from the 31st, while in April 2024 the row would start on 5 May and is a
        // miss.
        if (nRow == 5 && dateWeek.GetMonth() != dateFirst.GetMonth())
            return COleDateTime();
        return dateWeek;
    }
    return COleDateTime();
}

int CUIXCalendar::HitTestMonthCaption(CPoint point, CRect* pRect) const
{
    CRect rectMonth;
    const int nIndex = MonthAtPoint(point, rectMonth);
    if (nIndex < 0)
        return -1;
    CRect rectCaption(rectMonth.left, rectMonth.top, rectMonth.right, rectMonth.top + rowHeight + marginY);
    // Leaves out the width of a scroll arrow and a margin on both sides, so a click on an arrow is
    // not taken for one on the caption.
    rectCaption.DeflateRect(cellWidth + marginY, 0);
    if (!rectCaption.PtInRect(point))
        return -1;
    if (pRect != NULL)
        *pRect = rectCaption;
    return nIndex;
}

//////////////////////////////////////////////////////////////////////////////
// Scrolling

void CUIXCalendar::StepFirstMonth(int nDelta)
{
    int nMonth = firstMonth + nDelta;
    int nYear = firstYear;
    if (nDelta < 0) {
        const int nMinYear = minDate.GetYear();
        const int nMinMonth = minDate.GetMonth();
        // January 2024 less one gives month 0 and so December 2023, unless minDate lies in 2024;
        // then the calendar stops at the month of minDate.
        if (nMonth < 1) {
            if (nMinYear < firstYear) {
                nMonth = 12;
                nYear--;
            } else {
                nMonth = nMinMonth;
                nYear = nMinYear;
            }
        } else if (firstYear == nMinYear && nMonth < nMinMonth) {
            nMonth = nMinMonth;
        }
    } else {
        const int nMaxYear = maxDate.GetYear();
        const int nMaxMonth = maxDate.GetMonth();
        if (nMonth > 12) {
            if (nMaxYear > firstYear) {
                nMonth = 1;
                nYear++;
            } else {
                nMonth = nMaxMonth;
                nYear = nMaxYear;
            }
        } else if (firstYear == nMaxYear && nMonth > nMaxMonth) {
            nMonth = nMaxMonth;
        }
    }
    firstMonth = nMonth;
    firstYear = nYear;
}

void CUIXCalendar::RelayoutFollowingSelection()
{
    // The flag is set just for this one layout. Other layouts, such as after a changed option or a
    // new selection, must leave the selected dates where they are.
    followSelection = TRUE;
    RecalcLayout(TRUE);
    followSelection = FALSE;
}

void CUIXCalendar::ScrollPrevMonth()
{
    StepFirstMonth(-1);
    RelayoutFollowingSelection();
}

void CUIXCalendar::ScrollNextMonth()
{
    StepFirstMonth(1);
    RelayoutFollowingSelection();
}

// The selection moves with the shown months: a single date keeps its day of the month (cut to the month's
// length), a selection of whole weeks keeps its place among the week rows.
void CUIXCalendar::FollowSelection()
{
    COleDateTime reference = GetDate();
    const COleDateTime dateLow(*selectedDays.begin());
    const COleDateTime dateHigh(*selectedDays.rbegin());
    BOOL bWeekLike = FALSE;
    BOOL bOneWeek = FALSE;
    if (multipleSelection && wholeWeeks) {
        const int nSpan = DaysBetween(dateLow, dateHigh);
        // A week-like selection begins in the first column and ends 6 or more days later, or
        // exactly 4, as a five-day week does.
        bWeekLike = GetDayColumn(dateLow) == 0 && (nSpan >= 6 || nSpan == 4);
        bOneWeek = nSpan == 6 || nSpan == 4;
        if (bWeekLike)
            reference = dateLow;
    }

    COleDateTime target;
    const int nDay = reference.GetDay();
    if (reference < firstShownDate) {
        if (bWeekLike) {
            target = GetWeekStart(firstShownDate);
        } else {
            target = reference;
            // Each step starts from the original date, so a short month in between does not
            // shorten the day: from 31 January 2024 to a view starting in March, the steps are 29
            // February and then 31 March.
            for (int nStep = 1; target < firstShownDate; nStep++)
                target = AddMonthsClamped(reference, nDay, nStep);
        }
    } else if (reference > lastShownDate || (bWeekLike && (dateHigh > lastShownDate || dateLow < firstShownDate))) {
        if (bWeekLike) {
            target = GetWeekStart(COleDateTime(lastShownDate.GetYear(), lastShownDate.GetMonth(), 1, 0, 0, 0));
        } else {
            target = reference;
            for (int nStep = 1; target > lastShownDate; nStep++)
                target = AddMonthsClamped(reference, nDay, -nStep);
        }
    } else {
        return;
    }
    // A single week is measured from the first week row of its own month, so it keeps its row.
    // With Sunday first, 10 to 16 March 2024 scrolled to April: from 25 February to 31 March is 35
    // days, giving 14 to 20 April, again the third row.
    const COleDateTime oldReference =
        bOneWeek ? GetWeekStart(COleDateTime(reference.GetYear(), reference.GetMonth(), 1, 0, 0, 0)) : reference;
    // All selected days move by the same number of days, so the gaps between them stay as they
    // were.
    OffsetSelection(COleDateTimeSpan(DaysBetween(oldReference, target), 0, 0, 0));
}
