/*
 * Shows a short list of months and turns the row under the mouse into the calendar's new first
 * month. Rows are plain month counts, so the list is described by its top month alone: the
 * constructor sets it, the timer steps it, and painting and picking add a row number to it.
 * Creation measures the names, sizes the window, takes the capture and starts the timer. Mouse
 * moves then choose a row or leave the choice to the scrolling, and the release writes the
 * calendar's month before closing.
 */
#include "UIXMonthPickerWnd.h"

#include "UIXCalendar.h"
#include "UIXLocaleScope.h"
#include "UIXMemDC.h"

BEGIN_MESSAGE_MAP(CUIXMonthPickerWnd, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// Months counted from year 0, for stepping over year ends.
int MonthKey(int nYear, int nMonth)
{
    // December 2023 gives 2023 * 12 + 11 = 24287; adding 1 gives 24288, which FromMonthKey splits
    // into 2024 and month 1.
    return nYear * 12 + nMonth - 1;
}

void FromMonthKey(int nKey, int& nYear, int& nMonth)
{
    nYear = nKey / 12;
    nMonth = nKey % 12 + 1;
}

} // namespace

CUIXMonthPickerWnd::CUIXMonthPickerWnd(CUIXCalendar* pCalendar, int nMonthIndex)
    : calendar(pCalendar), firstMonth(1), firstYear(1), rowHeight(0), selectedRow(3), monthOffset(nMonthIndex),
      scrollPeriod(kScrollPeriod), timerPeriod(0)
{
    // With the calendar starting at March 2024 and panel 1, the key is 24290 + 1 - 3 = 24288:
    // January 2024 on top and April, the panel's month, in row 3.
    FromMonthKey(MonthKey(pCalendar->firstYear, pCalendar->firstMonth) + nMonthIndex - 3, firstYear, firstMonth);
}

CUIXMonthPickerWnd::~CUIXMonthPickerWnd()
{
    // The calendar must outlive the picker, which clears its handle there.
    calendar->monthPickerWnd = NULL;
}

BOOL CUIXMonthPickerWnd::Create(int x, int y)
{
    const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    // The window starts empty at the point; OnCreate reads the point back from the window's
    // position and grows around it.
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE, strClass, _T(""), WS_POPUP | MFS_SYNCACTIVE,
                    CRect(x, y, x, y), NULL, 0);
}

int CUIXMonthPickerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    calendar->monthPickerWnd = m_hWnd;
    SetCapture();

    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(CFont::FromHandle((HFONT)calendar->SendMessage(WM_GETFONT)));
    CSize sizeMax(0, 0);
    {
        // The names are formatted once here and kept, so OnPaint needs no locale scope.
        CUIXLocaleScope locale(calendar->keepCrtLocale);
        const int nYear = COleDateTime::GetCurrentTime().GetYear();
        for (int nMonth = 1; nMonth <= 12; nMonth++) {
            monthNames[nMonth - 1] = COleDateTime(nYear, nMonth, 1, 0, 0, 0).Format(_T("%B"));
            const CSize size = dc.GetTextExtent(monthNames[nMonth - 1]);
            sizeMax.cx = std::max(sizeMax.cx, size.cx);
            sizeMax.cy = std::max(sizeMax.cy, size.cy);
        }
    }
    // Must be measured while the calendar's font is still selected.
    const int nYearWidth = dc.GetTextExtent(_T(" 9999")).cx;
    dc.SelectObject(pOldFont);

    rowHeight = sizeMax.cy + 4;
    // The extra 2 is the one-pixel frame above and below the rows: rows of 20 give a height of
    // 142.
    const CSize size(sizeMax.cx + nYearWidth + 20, kRows * rowHeight + 2);
    CRect rect;
    GetWindowRect(rect);
    SetWindowPos(NULL, rect.left - size.cx / 2, rect.top - size.cy / 2, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    StartScrollTimer(scrollPeriod);
    return 0;
}

void CUIXMonthPickerWnd::StepBack()
{
    int nKey = MonthKey(firstYear, firstMonth) - 1;
    nKey = std::max(nKey, MonthKey(calendar->minDate.GetYear(), calendar->minDate.GetMonth()));
    FromMonthKey(nKey, firstYear, firstMonth);
}

void CUIXMonthPickerWnd::StepForward()
{
    // The bottom row stops at the calendar's last month.
    int nKey = MonthKey(firstYear, firstMonth) + 1;
    const COleDateTime& dateMax = calendar->maxDate;
    // A date without a valid value answers a negative year and month, which leaves the scrolling
    // without an upper limit.
    if (dateMax.GetYear() > 0 && dateMax.GetMonth() > 0)
        nKey = std::min(nKey, MonthKey(dateMax.GetYear(), dateMax.GetMonth()) - (kRows - 1));
    FromMonthKey(nKey, firstYear, firstMonth);
}

BOOL CUIXMonthPickerWnd::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area itself, so erasing first would only flicker.
    return TRUE;
}

void CUIXMonthPickerWnd::OnPaint()
{
    CPaintDC dcPaint(this);
    CUIXMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    const COLORREF clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    dc.FillSolidRect(rectClient, clrWindow);
    dc.Draw3dRect(rectClient, clrText, clrText);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(CFont::FromHandle((HFONT)calendar->SendMessage(WM_GETFONT)));

    rectClient.DeflateRect(1, 1);
    const int nMinKey = MonthKey(calendar->minDate.GetYear(), calendar->minDate.GetMonth());
    const COleDateTime& dateMax = calendar->maxDate;
    const BOOL bMaxSet = dateMax.GetYear() > 0 && dateMax.GetMonth() > 0;
    int nKey = MonthKey(firstYear, firstMonth);
    for (int nRow = 0; nRow < kRows; nRow++, nKey++) {
        // Later rows are later months, so the first one past the maximum ends the list, while rows
        // before the minimum are only skipped.
        if (bMaxSet && nKey > MonthKey(dateMax.GetYear(), dateMax.GetMonth()))
            break;
        if (nKey < nMinKey)
            continue;
        CRect rectRow(rectClient.left, rectClient.top + nRow * rowHeight, rectClient.right,
                      rectClient.top + (nRow + 1) * rowHeight);
        if (nRow == selectedRow) {
            dc.FillSolidRect(rectRow, clrText);
            dc.SetTextColor(clrWindow);
        } else {
            dc.SetTextColor(clrText);
        }
        int nYear = 0, nMonth = 0;
        FromMonthKey(nKey, nYear, nMonth);
        CString strRow;
        strRow.Format(_T("%s %04d"), monthNames[nMonth - 1].GetString(), nYear);
        dc.DrawText(strRow, rectRow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectObject(pOldFont);
}

void CUIXMonthPickerWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.PtInRect(point)) {
        StopScrollTimer();
        // The 1 is the frame. In a height of 142 with rows of 20, y = 141 gives row 7, the bottom
        // frame line, which is held to row 6.
        const int nRow = std::min(kRows - 1, (int)((point.y - 1) / std::max(1, rowHeight)));
        if (nRow != selectedRow) {
            selectedRow = nRow;
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    } else if (selectedRow != -1) {
        // Done only on leaving the list: restarting the timer on every move outside would keep
        // putting off the next scroll step.
        selectedRow = -1;
        StartScrollTimer(scrollPeriod);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Outside the list the months scroll towards the cursor, faster the farther it is, never faster than one month
// every 50 ms.
void CUIXMonthPickerWnd::OnTimer(UINT_PTR nIDEvent)
{
    CMiniFrameWnd::OnTimer(nIDEvent);
    if (nIDEvent != kScrollTimer)
        return;
    StopScrollTimer();
    CPoint point;
    ::GetCursorPos(&point);
    // A cursor at rest sends no moves, so each tick asks for its position.
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(rectClient);
    UINT nPeriod = scrollPeriod;
    int nDistance = 0;
    if (point.y < rectClient.top) {
        nDistance = rectClient.top - point.y;
        StepBack();
    } else if (point.y >= rectClient.bottom) {
        // The bottom edge is already outside, so the 1 makes the first line below count as a
        // distance.
        nDistance = point.y - rectClient.bottom + 1;
        StepForward();
    }
    if (nDistance > 0) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        // With rows of 20, a distance of 10 gives 400 ms, 40 gives 100 ms, and 100 would give 40
        // ms but is held at 50.
        nPeriod = std::max((UINT)(scrollPeriod * rowHeight / nDistance), kFastestPeriod);
    }
    StartScrollTimer(nPeriod);
}

void CUIXMonthPickerWnd::OnLButtonUp(UINT, CPoint)
{
    StopScrollTimer();
    ReleaseCapture();
    if (selectedRow >= 0) {
        // The month picked takes the place of the panel the picker was opened for.
        int nYear = 0, nMonth = 0;
        // With January 2024 on top, row 5 is June; picked for panel 1, it makes the calendar start
        // at May. An unmoved mouse leaves row 3, which gives the calendar's present month.
        FromMonthKey(MonthKey(firstYear, firstMonth) + selectedRow - monthOffset, nYear, nMonth);
        if (nYear != calendar->firstYear || nMonth != calendar->firstMonth) {
            calendar->firstYear = nYear;
            calendar->firstMonth = nMonth;
            calendar->followSelection = TRUE;
            calendar->RecalcLayout(TRUE);
            calendar->followSelection = FALSE;
        }
    }
    Close();
}

void CUIXMonthPickerWnd::StartScrollTimer(UINT nPeriod)
{
    timerPeriod = nPeriod;
    // Setting a timer under the same id replaces the running one, so two never run together.
    SetTimer(kScrollTimer, nPeriod, NULL);
}

void CUIXMonthPickerWnd::StopScrollTimer()
{
    timerPeriod = 0;
    KillTimer(kScrollTimer);
}

void CUIXMonthPickerWnd::Close()
{
    StopScrollTimer();
    if (GetCapture() == this)
        ReleaseCapture();
    // Sent, not posted: the window and this object are gone on return, so callers must not touch
    // members after Close.
    SendMessage(WM_CLOSE);
}

void CUIXMonthPickerWnd::OnCancelMode()
{
    CMiniFrameWnd::OnCancelMode();
    Close();
}

int CUIXMonthPickerWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    // Clicks leave the activation with the window that had it.
    return MA_NOACTIVATE;
}

BOOL CUIXMonthPickerWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        Close();
        return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}
