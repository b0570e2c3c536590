// The month calendar as a window: creation as a child or as the date-time picker's drop-down, the mouse (scroll
// arrows with auto-repeat, the month picker, clicks and drags over days and week rows), the wheel, the keys it
// passes on, the Today button, and what it tells its hosts.
#include "UIXCalendar.h"

#include "UIXCalendarBar.h"
#include "UIXDateTimeCtrl.h"
#include "UIXControlBorder.h"
#include "UIXCursorResource.h"
#include "UIXGlobalData.h"
#include "UIXMonthPickerWnd.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "uilib_res.h"

#include <windowsx.h>

BEGIN_MESSAGE_MAP(CUIXCalendar, CWnd)
    ON_WM_CREATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
    ON_WM_ENABLE()
    ON_WM_MOUSEWHEEL()
    ON_BN_CLICKED(CUIXCalendar::kTodayButtonId, &CUIXCalendar::OnToday)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXCalendar::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CUIXCalendar::OnPrint)
    ON_MESSAGE(WM_SETFONT, &CUIXCalendar::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXCalendar::OnGetFont)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXCalendar::OnSetControlVMMode)
END_MESSAGE_MAP()

//////////////////////////////////////////////////////////////////////////////
// Resources

CString CUIXCalendar::LoadTodayCaption(HINSTANCE hInstance)
{
    TCHAR szCaption[64] = {};
    // LoadString returns 0 for a missing string, and the English word then stands in. A caption
    // longer than 63 characters is cut to fit.
    if (::LoadString(hInstance, IDS_UIX_CALENDAR_TODAY, szCaption, _countof(szCaption)) > 0)
        return szCaption;
    return _T("Today");
}

HCURSOR CUIXCalendar::LoadWeekRowCursor(HINSTANCE hInstance)
{
    HCURSOR hCursor = UIXLoadCursorFromData(hInstance, IDC_UIX_WEEK_ROW);
    // Without the resource the pointer must not vanish over the week numbers.
    return hCursor != NULL ? hCursor : ::LoadCursor(NULL, IDC_ARROW);
}

HCURSOR CUIXCalendar::GetWeekRowCursor()
{
    // Loaded at the first call and kept for the life of the process; a later change of the
    // resource handle has no effect on it.
    static HCURSOR s_hCursor = LoadWeekRowCursor(AfxGetResourceHandle());
    return s_hCursor;
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXCalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXCalendar"));
    if ((dwStyle & WS_POPUP) == 0)
        return CWnd::Create(strClass, _T(""), dwStyle, rect, pParentWnd, nID);

    // A drop-down deletes itself in PostNcDestroy, so it must be allocated with new. A child
    // calendar does not get the flag here and stays with its owner.
    autoDelete = TRUE;
    // Set before the window is created, because OnCreate already needs it for the font and the
    // position.
    ownerDateTimeCtrl = DYNAMIC_DOWNCAST(CUIXDateTimeCtrl, pParentWnd);
    DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE;
    if (ownerDateTimeCtrl != NULL && (ownerDateTimeCtrl->GetExStyle() & WS_EX_LAYOUTRTL))
        dwExStyle |= WS_EX_LAYOUTRTL;
    return CWnd::CreateEx(dwExStyle, strClass, _T(""), dwStyle | WS_BORDER, rect, NULL, 0);
}

int CUIXCalendar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Comes before PlacePopup so that the margins OnSetFont derives from the font are ready when
    // the drop-down is measured.
    if (ownerDateTimeCtrl != NULL)
        SendMessage(WM_SETFONT, (WPARAM)ownerDateTimeCtrl->SendMessage(WM_GETFONT), TRUE);
    // The button starts empty and hidden. It has to exist before PlacePopup, which adds its height
    // to the window.
    todayButton.Create(LoadTodayCaption(AfxGetResourceHandle()), WS_CHILD, CRect(0, 0, 0, 0), this,
                       kTodayButtonId);
    todayButton.visualManagerMode = TRUE;
    if (GetStyle() & WS_POPUP)
        PlacePopup();
    return 0;
}

// The drop-down's size fits its months and the Today button; it hangs below the date-time control with the right
// edges aligned and stays inside the work area.
void CUIXCalendar::PlacePopup()
{
    if (monthWidth == 0 && monthHeight == 0)
        RecalcLayout(FALSE);
    int nButtonBand = 0;
    if (showTodayButton && todayButton.GetSafeHwnd() != NULL) {
        CRect rectButton;
        todayButton.GetClientRect(rectButton);
        nButtonBand = rectButton.Height() + 10;
    }
    // For example, months of 160 x 140, a button 22 high and margins of 5 give a width of 160 + 10
    // = 170 and a height of 140 + 32 + 10 = 182.
    const CSize size(monthWidth + 2 * popupMarginX, monthHeight + nButtonBand + 2 * popupMarginY);
    CRect rect;
    GetWindowRect(rect);
    CPoint ptTopLeft = rect.TopLeft();
    if (ownerDateTimeCtrl != NULL) {
        CRect rectOwner;
        ownerDateTimeCtrl->GetWindowRect(rectOwner);
        // With the control's right edge at 500 and a width of 170, the left edge falls at 330.
        ptTopLeft = CPoint(rectOwner.right - size.cx, rectOwner.bottom);
    }

    CRect rectWork;
    MONITORINFO info = {sizeof(info)};
    // The monitor is the one nearest the wanted corner, so the drop-down stays on the control's
    // screen in a multi-monitor setup; the primary work area is the fallback.
    if (::GetMonitorInfo(::MonitorFromPoint(ptTopLeft, MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    // Shifts the window without resizing it: at x = 1800 and 170 wide on a work area ending at
    // 1920, it moves to 1750.
    if (ptTopLeft.x < rectWork.left)
        ptTopLeft.x = rectWork.left;
    else if (ptTopLeft.x + size.cx > rectWork.right)
        ptTopLeft.x = rectWork.right - size.cx;
    if (ptTopLeft.y < rectWork.top)
        ptTopLeft.y = rectWork.top;
    else if (ptTopLeft.y + size.cy > rectWork.bottom)
        ptTopLeft.y = rectWork.bottom - size.cy;

    SetWindowPos(&wndTopMost, ptTopLeft.x, ptTopLeft.y, size.cx, size.cy, SWP_SHOWWINDOW);
    // The drop-down needs the focus, since losing it is what closes it in OnKillFocus.
    SetFocus();
}

void CUIXCalendar::PostNcDestroy()
{
    if (autoDelete)
        delete this;
}

void CUIXCalendar::OnDestroy()
{
    // The month picker was given a pointer to this calendar, so it is told to close first.
    // SendMessage returns only after the picker has handled the message.
    if (monthPickerWnd != NULL) {
        ::SendMessage(monthPickerWnd, WM_CLOSE, 0, 0);
        monthPickerWnd = NULL;
    }
    boldFont.DeleteObject();
    // The control's pointer is cleared only if it still refers to this calendar; it may already
    // hold another one.
    if (ownerDateTimeCtrl != NULL && ownerDateTimeCtrl->popupCalendar == this)
        ownerDateTimeCtrl->popupCalendar = NULL;
    CWnd::OnDestroy();
}

//////////////////////////////////////////////////////////////////////////////
// Non-client area, painting and fonts

void CUIXCalendar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    // Takes one more pixel off each side than the base class did, for bordered windows only.
    if (GetStyle() & WS_BORDER)
        ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

void CUIXCalendar::OnNcPaint()
{
    UIXPaintControlBorderNC(this);
}

LRESULT CUIXCalendar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    UIXPrintControlBorder(this, (HDC)wParam, lParam);
    // Default processing of WM_PRINT sends WM_PRINTCLIENT when the client area is asked for, and
    // that reaches OnPrintClient.
    return Default();
}

void CUIXCalendar::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CUIXCalendar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return Default();
    OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

BOOL CUIXCalendar::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased to avoid flicker, which leaves OnDraw to cover the whole
    // client area.
    return TRUE;
}

void CUIXCalendar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout(TRUE);
}

void CUIXCalendar::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    if (todayButton.GetSafeHwnd() != NULL)
        todayButton.EnableWindow(bEnable);
    RepaintNow();
}

LRESULT CUIXCalendar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    font = (HFONT)wParam;
    // A bold font made for the previous font would no longer match the new one.
    boldFont.DeleteObject();
    if (GetStyle() & WS_POPUP) {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(GetDayFont());
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOldFont);
        // Only drop-downs scale their margins with the font. A widest character of 20 and a height
        // of 16 give 6 and 5; a tiny font still gets 1.
        marginX = std::max(1, (int)tm.tmMaxCharWidth / 3);
        marginY = std::max(1, (int)tm.tmHeight / 3);
    }
    // The low word of lParam is the redraw flag of WM_SETFONT.
    if (LOWORD(lParam) != 0) {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

LRESULT CUIXCalendar::OnGetFont(WPARAM, LPARAM)
{
    return (LRESULT)GetDayFont()->GetSafeHandle();
}

LRESULT CUIXCalendar::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    RepaintNow();
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

BOOL CUIXCalendar::GetDragRange(COleDateTime& dateLow, COleDateTime& dateHigh) const
{
    // Both dates are filled in whatever the result. TRUE means that they were widened to whole
    // weeks.
    dateLow = dragAnchor < dragCurrent ? dragAnchor : dragCurrent;
    dateHigh = dragAnchor < dragCurrent ? dragCurrent : dragAnchor;
    if (!dragWeekRows && !(wholeWeeks && DragSpansWholeWeeks(dateLow, dateHigh)))
        return FALSE;
    // With weeks starting on Monday, a drag from Wednesday the 10th to Thursday the 18th becomes
    // Monday the 8th to Sunday the 21st.
    dateLow = GetWeekStart(dateLow);
    dateHigh = GetWeekStart(dateHigh) + COleDateTimeSpan(6, 0, 0, 0);
    return TRUE;
}

BOOL CUIXCalendar::DragSpansWholeWeeks(const COleDateTime& dateLow, const COleDateTime& dateHigh) const
{
    // The span is in days: 10th to 16th is 6 and stays as dragged, 10th to 17th is 7 and widens.
    // The half day absorbs rounding in the floating-point dates.
    return (double)(dateHigh - dateLow) > 6.5;
}

void CUIXCalendar::StartArrowRepeat(BOOL bNext)
{
    arrowSlowPhase = TRUE;
    arrowRepeatCount = 0;
    arrowIsNext = bNext;
    // The timer compares the pointer with this rectangle, so scrolling pauses while the pointer is
    // off the arrow that was pressed.
    pressedArrowRect = bNext ? nextArrowRect : prevArrowRect;
    SetTimer(kArrowTimer, kArrowFirstDelay, NULL);
}

void CUIXCalendar::StopArrowRepeat()
{
    // This runs at every button release, with or without a repeat, so the capture is given up only
    // if this window holds it.
    if (GetCapture() == this)
        ReleaseCapture();
    KillTimer(kArrowTimer);
}

void CUIXCalendar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    selectionChanged = FALSE;
    SetFocus();
    // With the capture, moves and the release arrive even when the pointer has left the window;
    // without it a drag could stay unfinished.
    SetCapture();

    if (prevArrowRect.PtInRect(point) || nextArrowRect.PtInRect(point)) {
        const BOOL bNext = nextArrowRect.PtInRect(point);
        if (bNext)
            ScrollNextMonth();
        else
            ScrollPrevMonth();
        // The press itself has already scrolled once; the timer adds the repeats.
        StartArrowRepeat(bNext);
        return;
    }

    CRect rectTitle;
    const int nMonth = HitTestMonthCaption(point, &rectTitle);
    if (nMonth >= 0) {
        CPoint ptCenter = rectTitle.CenterPoint();
        ClientToScreen(&ptCenter);
        CUIXMonthPickerWnd* pPicker = new CUIXMonthPickerWnd(this, nMonth);
        if (!pPicker->Create(ptCenter.x, ptCenter.y))
            delete pPicker;
        return;
    }

    dragWeekRows = dragWholeWeeks = FALSE;
    if (showWeekNumbers && multipleSelection) {
        dragCurrent = HitTestWeekRow(point, TRUE);
        if (!IsZeroDate(dragCurrent)) {
            dragWeekRows = TRUE;
            dragAnchor = dragCurrent;
            // Ctrl keeps the existing selection, so that the release can toggle the dragged days
            // in it.
            if ((nFlags & MK_CONTROL) == 0)
                ClearSelection(FALSE, TRUE);
            // Calling the move handler at once shows the pressed week row before the mouse has
            // moved.
            OnMouseMove(nFlags, point);
            return;
        }
    }

    // Zero means a day of the shown month itself; a negative or positive side means a day that
    // belongs to the month before or after.
    int nSide = 0;
    dragCurrent = HitTestDay(point, &nSide);
    if (IsZeroDate(dragCurrent))
        return;
    dragAnchor = dragCurrent;
    if (multipleSelection && nSide == 0) {
        if ((nFlags & MK_CONTROL) == 0) {
            // The old selection is already gone, so the release must report a change.
            selectionChanged = TRUE;
            ClearSelection(FALSE, TRUE);
        }
        OnMouseMove(nFlags, point);
        return;
    }

    const COleDateTime dateClicked = dragCurrent;
    if (nSide != 0) {
        if (nSide < 0)
            ScrollPrevMonth();
        else
            ScrollNextMonth();
        // Zero dates make the release skip its selection and host steps: the clicked side day is
        // selected below and the drop-down is not closed by OnLButtonUp.
        dragCurrent = dragAnchor = COleDateTime();
    }
    SelectDate(dateClicked, FALSE, TRUE, TRUE);
}

// The window class takes double clicks: the second press of one is a press like the first (quick clicks on an
// arrow scroll once each).
void CUIXCalendar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CUIXCalendar::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if ((nFlags & MK_LBUTTON) == 0 || IsZeroDate(dragAnchor) || !multipleSelection)
        return;
    const COleDateTime dateNew = dragWeekRows ? HitTestWeekRow(point, FALSE) : HitTestDayInMonth(point);
    // Off the days, or off the week rows in a week drag, the drag keeps the last valid date.
    if (IsZeroDate(dateNew))
        return;
    const COleDateTime datePrevious = dragCurrent;
    dragCurrent = dateNew;

    // A week drag or a change of month can affect several months, so they are all redrawn;
    // otherwise the month under the pointer is enough.
    if (dragWeekRows || dateNew.GetYear() != datePrevious.GetYear() || dateNew.GetMonth() != datePrevious.GetMonth()) {
        RedrawMonths();
        return;
    }
    CRect rectRedraw;
    GetMonthRectByDate(dateNew.GetYear(), dateNew.GetMonth(), rectRedraw);
    if (wholeWeeks) {
        COleDateTime dateLow = dragAnchor, dateHigh = dragAnchor;
        // The previous date counts too, because a highlight that the drag has just withdrawn from
        // must also be repainted.
        for (const COleDateTime& date : {datePrevious, dateNew}) {
            if (date < dateLow)
                dateLow = date;
            if (date > dateHigh)
                dateHigh = date;
        }
        if (DragSpansWholeWeeks(dateLow, dateHigh)) {
            // Widened weeks can reach into a neighbouring month. With Monday weeks, a drag from 15
            // to 31 July 2024 ends on 4 August, so August is repainted as well if it is shown.
            for (const COleDateTime& date : {GetWeekStart(dateLow), GetWeekStart(dateHigh) + COleDateTimeSpan(6, 0, 0, 0)}) {
                CRect rectMonth;
                if (GetMonthRectByDate(date.GetYear(), date.GetMonth(), rectMonth) >= 0)
                    rectRedraw.UnionRect(rectRedraw, rectMonth);
            }
        }
    }
    RedrawWindow(rectRedraw, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXCalendar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    StopArrowRepeat();

    if (!IsZeroDate(dragAnchor)) {
        if (multipleSelection) {
            COleDateTime dateLow, dateHigh;
            dragWholeWeeks = GetDragRange(dateLow, dateHigh);
            // Both ends are included, so a plain click selects its one day.
            for (COleDateTime date = dateLow; date <= dateHigh; date += COleDateTimeSpan(1, 0, 0, 0)) {
                // With Ctrl each day is toggled by itself, so a range of mixed days comes out
                // inverted.
                if ((nFlags & MK_CONTROL) && IsDateSelected(date))
                    UnselectDate(date, FALSE, FALSE);
                else
                    SelectDate(date, TRUE, FALSE, FALSE);
            }
            selectionChanged = TRUE;
        } else {
            SelectDate(dragAnchor, TRUE, FALSE, FALSE);
        }
    }

    // Counts as a click only if the drag ended on the date where it began; otherwise the hosts are
    // given no date. It has to be taken before the drag state is cleared.
    const COleDateTime dateClicked = dragCurrent == dragAnchor ? dragCurrent : COleDateTime();
    // The drag is over before any host is called, so a handler that comes back into the calendar
    // finds no drag in progress.
    dragAnchor = dragCurrent = COleDateTime();
    dragWeekRows = FALSE;

    if (selectionChanged) {
        selectionChanged = FALSE;
        if (multipleSelection)
            OnSelectionChanged();
    }
    if (IsZeroDate(dateClicked))
        return;
    // Stays the last step: closing the drop-down may destroy its window, and a drop-down deletes
    // itself when that happens.
    if (CUIXCalendarBar* pBar = GetCalendarBar())
        pBar->OnDateSelected(dateClicked);
    else if (ownerDateTimeCtrl != NULL)
        CloseOwnerDropDown(dateClicked);
}

void CUIXCalendar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kArrowTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // The pointer is read afresh because a timer message does not report mouse moves. Off the
    // arrow the timer keeps running, so scrolling resumes when the pointer returns.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (!pressedArrowRect.PtInRect(point))
        return;
    if (arrowIsNext)
        ScrollNextMonth();
    else
        ScrollPrevMonth();
    if (!arrowSlowPhase)
        return;
    // Only ticks that scrolled are counted. If kArrowSlowTicks were 3, the first three would raise
    // the count to 3 and the fourth would switch to the fast delay. Setting the same timer id
    // again replaces its interval.
    if (arrowRepeatCount >= kArrowSlowTicks) {
        arrowSlowPhase = FALSE;
        SetTimer(kArrowTimer, kArrowFastDelay, NULL);
    } else {
        arrowRepeatCount++;
    }
}

void CUIXCalendar::OnCancelMode()
{
    StopArrowRepeat();
    CWnd::OnCancelMode();
}

BOOL CUIXCalendar::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // A delta of 240 scrolls two months back and -120 one month forward. A delta of 60 gives 0:
    // nothing scrolls, and FALSE marks the message as not handled.
    const int nNotches = zDelta / WHEEL_DELTA;
    for (int i = 0; i < std::abs(nNotches); i++) {
        if (nNotches > 0)
            ScrollPrevMonth();
        else
            ScrollNextMonth();
    }
    return nNotches != 0;
}

BOOL CUIXCalendar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The same condition as in OnLButtonDown, so the cursor appears only where a press would start
    // a week drag.
    if (showWeekNumbers && multipleSelection) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (!IsZeroDate(HitTestWeekRow(point, TRUE))) {
            ::SetCursor(GetWeekRowCursor());
            // TRUE stops further processing, which would otherwise set another cursor over this
            // one.
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

//////////////////////////////////////////////////////////////////////////////
// Today, focus and keys

void CUIXCalendar::OnToday()
{
    const COleDateTime today = COleDateTime::GetCurrentTime();
    SetFocus();
    // The months move only if today is not on show. The day is not selected here; in a drop-down
    // it goes to the date-time control as the chosen date.
    if (today < firstShownDate || today > lastShownDate) {
        firstMonth = today.GetMonth();
        firstYear = today.GetYear();
        RecalcLayout(TRUE);
    }
    if (ownerDateTimeCtrl != NULL)
        CloseOwnerDropDown(today);
}

void CUIXCalendar::CloseOwnerDropDown(const COleDateTime& date)
{
    ownerDateTimeCtrl->CloseCalendarPopup(date);
}

void CUIXCalendar::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // A child calendar is not closed by losing the focus, nor is a drop-down while its month
    // picker is open.
    if ((GetStyle() & WS_POPUP) == 0 || ownerDateTimeCtrl == NULL || monthPickerWnd != NULL)
        return;
    // Closing now would remove the Today button before its click arrived.
    if (pNewWnd != NULL && pNewWnd->GetSafeHwnd() == todayButton.GetSafeHwnd())
        return;
    // The zero date closes the drop-down without a choice, as Escape does.
    CloseOwnerDropDown(COleDateTime());
}

BOOL CUIXCalendar::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_ESCAPE && ownerDateTimeCtrl != NULL) {
            CloseOwnerDropDown(COleDateTime());
            return TRUE;
        }
        // Every key except a handled Escape goes to the linked scheduler and not to the calendar,
        // unless a popup menu is active and needs the keys.
        if (linkedScheduler != NULL && CUIXPopupMenu::GetActivePopupMenu() == NULL) {
            linkedScheduler->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        if (ownerDateTimeCtrl == NULL)
            break;
        // In a drop-down the press is handled directly, and TRUE keeps it from being dispatched,
        // so it is not processed twice.
        if (pMsg->hwnd == m_hWnd) {
            OnLButtonDown((UINT)pMsg->wParam, CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)));
            return TRUE;
        }
        if (todayButton.GetSafeHwnd() != NULL && pMsg->hwnd == todayButton.GetSafeHwnd()) {
            todayButton.SendMessage(WM_LBUTTONDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        break;
    case WM_LBUTTONUP:
        if (todayButton.GetSafeHwnd() != NULL && pMsg->hwnd == todayButton.GetSafeHwnd()) {
            CRect rectButton;
            todayButton.GetWindowRect(rectButton);
            CPoint point;
            ::GetCursorPos(&point);
            // A release beside the button is no click but leaves the focus there. Unless the
            // calendar takes it back, its OnKillFocus would not run when the user moves elsewhere.
            if (!rectButton.PtInRect(point))
                SetFocus();
        }
        break;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Notification

CUIXCalendarBar* CUIXCalendar::GetCalendarBar() const
{
    return DYNAMIC_DOWNCAST(CUIXCalendarBar, GetParent());
}

void CUIXCalendar::OnSelectionChanged()
{
    if (GetSafeHwnd() == NULL)
        return;
    // A calendar bar is told directly and does the rest itself; any other host gets a message
    // carrying the calendar's window handle in lParam.
    if (CUIXCalendarBar* pBar = GetCalendarBar()) {
        pBar->OnSelectionChanged();
        return;
    }
    CWnd* pOwner = GetOwner();
    if (pOwner != NULL)
        pOwner->SendMessage(UIXM_CALENDAR_ON_SELCHANGED, 0, (LPARAM)m_hWnd);
}

//////////////////////////////////////////////////////////////////////////////
// Drag and drop: a linked planner's data dropped on a day of a shown month moves (or, with Ctrl, copies) its
// appointments onto that day.

void CUIXCalendar::DrawDropFeedback(const CRect& rectNew, const CRect& rectOld)
{
    CClientDC dc(this);
    const CSize sizeFrame(2, 2);
    // The frame is drawn by inversion, so drawing the old one again erases it; NULL means that
    // there is none to erase.
    dc.DrawDragRect(rectNew, sizeFrame, rectOld.IsRectEmpty() ? NULL : &rectOld, sizeFrame);
}

CUIXPlannerManagerCtrl* CUIXCalendar::GetLinkedPlanner() const
{
    return DYNAMIC_DOWNCAST(CUIXPlannerManagerCtrl, linkedScheduler);
}

// The day of a shown month under the point that the linked planner would take the data on, else the zero date.
COleDateTime CUIXCalendar::GetDropDay(COleDataObject* pDataObject, CPoint point, CRect* pCellRect) const
{
    CUIXPlannerManagerCtrl* pPlanner = GetLinkedPlanner();
    if (pPlanner == NULL || pPlanner->IsReadOnly() || !pPlanner->IsPlannerDataAvailable(pDataObject))
        return COleDateTime();
    int nSide = 0;
    const COleDateTime day = HitTestDay(point, &nSide, pCellRect);
    // The cell rectangle may be filled even for a side day, so callers use it only when a date is
    // returned.
    return nSide == 0 ? day : COleDateTime();
}

DROPEFFECT CUIXCalendar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // A new drag has no frame on screen, so the first OnDragOver must not try to erase one.
    dropFeedbackRect.SetRectEmpty();
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CUIXCalendar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const CRect rectOld = dropFeedbackRect;
    dropFeedbackRect.SetRectEmpty();
    CRect rectCell(0, 0, 0, 0);
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (GetDropDay(pDataObject, point, &rectCell) != COleDateTime()) {
        effect = (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
        dropFeedbackRect = rectCell;
    }
    // Drawing is limited to changes of cell, so moves within one day do not make the frame
    // flicker.
    if (dropFeedbackRect != rectOld)
        DrawDropFeedback(dropFeedbackRect, rectOld);
    return effect;
}

void CUIXCalendar::OnDragLeave()
{
    if (dropFeedbackRect.IsRectEmpty())
        return;
    // An empty new frame just erases the old one. The stored rectangle is passed by reference, so
    // it is cleared only afterwards.
    DrawDropFeedback(CRect(0, 0, 0, 0), dropFeedbackRect);
    dropFeedbackRect.SetRectEmpty();
}

BOOL CUIXCalendar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    // The frame goes first, because erasing it after the drop had repainted the calendar would
    // invert pixels that no longer show it.
    OnDragLeave();
    if (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE)
        return FALSE;
    // The day is worked out again from the drop point, as the feedback rectangle is now empty and
    // holds no date.
    const COleDateTime day = GetDropDay(pDataObject, point, NULL);
    if (day == COleDateTime())
        return FALSE;
    // The planner cannot be NULL here: without one GetDropDay returns the zero date and the drop
    // has already been refused.
    return GetLinkedPlanner()->DoChangeOperation(pDataObject, dropEffect, day);
}
