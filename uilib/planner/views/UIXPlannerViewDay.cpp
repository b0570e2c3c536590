/*
 * Lays out a calendar of one or more day columns with a time bar on the left, a caption header and
 * an all-day area on top, and a grid of time rows below. AdjustLayoutRects carves these areas out
 * of the client rectangle and settles the row height, and AdjustRects splits what is left into day
 * columns. Painting aside, the conversions between points, dates and hit areas all rest on those
 * rectangles, on m_nRowHeight and on the scroll position, so they hold only after a layout. The
 * shown range runs from m_dtFirst to m_dtLast, the last second of its final day. A window timer
 * keeps the current-time marker moving while the present moment lies in that range.
 */
#include "UIXPlannerViewDay.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CUIXPlannerViewDay, CUIXPlannerView)

CUIXPlannerViewDay::CUIXPlannerViewDay()
    : m_rectTimeBar(), m_nHeaderHeight(0), m_nHeaderAllDayHeight(0), m_nTimerID(0)
{
    m_dtLast = m_dtFirst + UIXEndOfDaySpan();
}

CUIXPlannerViewDay::~CUIXPlannerViewDay()
{
    StopTimer(FALSE);
}

// ---- Dates ----

COleDateTime CUIXPlannerViewDay::CalcDateStart(const COleDateTime& /*date*/) const
{
    // The result depends on m_dtDate alone: however far it lies outside the shown range, the start
    // moves by a single day.
    if (m_dtDate < m_dtFirst)
        return UIXAddDays(m_dtFirst, -1);
    if (m_dtDate > m_dtLast)
        return UIXAddDays(m_dtFirst, 1);
    return m_dtFirst;
}

void CUIXPlannerViewDay::SetDate(const COleDateTime& date)
{
    // The duration is read before the range is overwritten. A three-day view set to the 10th then
    // runs from the 10th at midnight to the end of the 12th.
    const int nDays = GetViewDuration();
    const COleDateTime day = UIXDateOnly(date);
    m_dtFirst = day;
    m_dtLast = UIXAddDays(day, nDays - 1) + UIXEndOfDaySpan();
    CUIXPlannerView::SetDate(day);
}

void CUIXPlannerViewDay::SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd)
{
    m_dtFirst = dtStart;
    m_dtLast = dtEnd;
    // SetDate overwrites both ends again: the start loses its time of day, and the end is
    // recomputed from GetViewDuration.
    SetDate(dtStart);
}

COleDateTime CUIXPlannerViewDay::GetNextDate() const
{
    return UIXAddDays(m_dtFirst, 1);
}

COleDateTime CUIXPlannerViewDay::GetPrevDate() const
{
    return UIXAddDays(m_dtFirst, -1);
}

void CUIXPlannerViewDay::GetCaptionFormatStrings(CStringArray& arFormats)
{
    // Formats are added from the longest to the shortest, so their order in the array matters.
    arFormats.RemoveAll();
    if (GetDrawFlags() & 0x800) {
        for (LPCTSTR psz : {_T("d\ndddd"), _T("d\nddd"), _T("d")})
            arFormats.Add(psz);
        return;
    }
    const CString strSeparator = GetDateSeparator();
    if (IsDayMonthOrder()) {
        for (LPCTSTR psz : {_T("dddd d MMMM"), _T("dddd d MMM"), _T("ddd d MMM")})
            arFormats.Add(psz);
        arFormats.Add(_T("d") + strSeparator + _T("M"));
    } else {
        for (LPCTSTR psz : {_T("dddd MMMM d"), _T("dddd MMM d"), _T("ddd MMM d")})
            arFormats.Add(psz);
        arFormats.Add(_T("M") + strSeparator + _T("d"));
    }
}

// ---- Layout ----

void CUIXPlannerViewDay::AdjustLayoutRects(CDC* /*pDC*/, const CRect& rectClient)
{
    // Runs on each layout, so a change of range or of shown hours also starts or stops the
    // marker's timer.
    if (IsCurrentTimeVisible())
        StartTimer(FALSE);
    else
        StopTimer(FALSE);

    const int nCaptionRows = GetCaptionRowCount();
    const int nRows = GetRowCount();
    // Tenths of a row height: the bar is 2.5 rows wide for hourly rows and 3 for other steps. With
    // 20-pixel rows that is 50 or 60 pixels, plus the margin.
    const int nBarRows = GetTimeDelta() == 60 ? 25 : 30;
    m_rectTimeBar = rectClient;
    m_rectTimeBar.right = rectClient.left + m_nRowHeight * nBarRows / 10 + kTimeBarMargin;
    m_rectView.left = m_rectTimeBar.right;

    // At least one all-day row is kept, even on days without long appointments.
    int nAllDayRows = std::max(1, CountAllDayRows());
    // Kept because the stretched height below is only an estimate: the grid is measured against
    // the original height later and may replace it.
    const int nRowHeightBefore = m_nRowHeight;
    const int nStretched = rectClient.Height() / (nRows + nCaptionRows + nAllDayRows);
    if (nStretched > m_nRowHeight)
        m_nRowHeight = nStretched;

    // All-day rows are two pixels taller than the row height of this moment; a later change of
    // m_nRowHeight doesn't reach them.
    const int nAllDayRowHeight = m_nRowHeight + 2;
    m_nHeaderHeight = nCaptionRows * m_nRowHeight;
    m_nHeaderAllDayHeight = nAllDayRows * nAllDayRowHeight;
    m_rectView.top += m_nHeaderHeight;

    // An all-day area of more than half the view scrolls, when the planner has its scroll bar.
    m_nHeaderScrollMax = 0;
    // A maximum of 0 with a page of 1 leaves position 0 as the only one, which AdjustScrollSizes
    // then enforces.
    m_nHeaderScrollPage = 1;
    if (m_pControl != NULL && m_pControl->IsHeaderScrollBar() && m_nHeaderAllDayHeight > m_rectView.Height() / 2) {
        int nShown = std::min(nAllDayRows, m_rectView.Height() / (2 * nAllDayRowHeight));
        if (nShown == 0)
            nShown = 1;
        if (nShown != nAllDayRows) {
            // The maximum is the last row's index, not the last position. With 10 rows and 4
            // shown, the maximum is 9 and the page 4, so scrolling ends at 9 - 4 + 1 = 6.
            m_nHeaderScrollMax = nAllDayRows - 1;
            m_nHeaderScrollPage = nShown;
            m_nHeaderAllDayHeight = nShown * nAllDayRowHeight;
        }
    }

    // Example: a view 500 high with 24 rows, one caption row, one all-day row and a row height of
    // 15 stretches to 500 / 26 = 19. The header takes 19 and the all-day area 21, so the grid gets
    // (481 - 21) / 24 = 19. The 24 rows use 456, and the all-day area ends up with the remaining
    // 25.
    const int nGrid = (m_rectView.Height() - m_nHeaderAllDayHeight) / nRows;
    if (nGrid > nRowHeightBefore)
        m_nRowHeight = nGrid;

    // The grid shows whole rows; what is left over goes to the all-day area.
    const int nRest = m_rectView.Height() - m_nHeaderAllDayHeight;
    // The all-day area alone exceeds the view, so it is cut to fit and the grid gets no height.
    if (nRest < 0) {
        m_nHeaderAllDayHeight = m_rectView.Height();
    } else if (nRest / m_nRowHeight < nRows) {
        // Not all rows fit, so the grid will scroll. With 200 pixels left and rows of 30, six rows
        // show and the spare 20 go to the all-day area.
        m_nHeaderAllDayHeight += nRest - nRest / m_nRowHeight * m_nRowHeight;
    } else {
        m_nHeaderAllDayHeight = m_rectView.Height() - nRows * m_nRowHeight;
    }
    m_rectView.top += m_nHeaderAllDayHeight;
    // Needs the final m_rectView and m_nRowHeight, as the page size is derived from both.
    AdjustScrollSizes();
    SetSelection(m_dtSelStart, m_dtSelEnd, FALSE);
}

int CUIXPlannerViewDay::CountAllDayRows() const
{
    // One counter per shown day; the busiest day decides the height of the area. Appointments
    // being dragged are counted along with the queried ones while their overlay is shown, so the
    // area has room for both.
    std::vector<int> arCounts(GetViewDuration(), 0);
    const XUIXAppointmentArray* arPasses[] = {IsDragOverlayShown() ? &m_arDragAppointments : NULL,
                                              GetQueriedAppointments()};
    for (const XUIXAppointmentArray* pApps : arPasses)
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++)
            if (pApps->GetAt(i) != NULL)
                AddAllDayCounts(*pApps->GetAt(i), arCounts);
    return arCounts.empty() ? 0 : *std::max_element(arCounts.begin(), arCounts.end());
}

// A long appointment counts once on each shown day it covers; with a single shown day it counts there.
void CUIXPlannerViewDay::AddAllDayCounts(const CUIXAppointment& rApp, std::vector<int>& arCounts) const
{
    const int nDays = (int)arCounts.size();
    if (nDays == 0 || !IsLongAppointment(rApp))
        return;
    if (nDays == 1) {
        arCounts[0]++;
        return;
    }
    COleDateTime dtFrom = UIXDateOnly(rApp.GetStart());
    if (dtFrom < m_dtFirst)
        dtFrom = m_dtFirst;
    // dtTo becomes an exclusive end. An all-day appointment includes its finish day, so a day is
    // added. A timed one finishing Wednesday 00:00 stops at Tuesday, while one finishing Wednesday
    // 00:30 is moved to Thursday 00:00 and so counts on Wednesday too.
    COleDateTime dtTo = rApp.GetFinish();
    if (rApp.IsAllDay())
        dtTo = UIXAddDays(dtTo, 1);
    else if (dtTo.GetHour() != 0 || dtTo.GetMinute() != 0)
        dtTo = UIXAddDays(UIXDateOnly(dtTo), 1);
    const int nFirst = (int)UIXWholeDays(dtFrom - m_dtFirst);
    // Capped at the number of shown days. An appointment that ended before the first day gives an
    // end not above its start, and the loop counts nothing.
    const int nLast = std::min(nFirst + (int)UIXWholeDays(dtTo - dtFrom), nDays);
    for (int nDay = std::max(nFirst, 0); nDay < nLast; nDay++)
        arCounts[nDay]++;
}

void CUIXPlannerViewDay::AdjustRects()
{
    // A planner narrower than its time bar and scroll bar leaves the columns no room: they keep no width, where a
    // negative one would reach back over the time bar.
    if (m_rectView.right < m_rectView.left)
        m_rectView.right = m_rectView.left;
    const int nDays = GetViewDuration();
    if (nDays <= 0)
        return;
    // Each column has the same rounded width, and the last takes up the difference. For 100 pixels
    // and 7 days, six columns are 14 wide and the last spans 84 to 100.
    const int nWidth = Round((double)m_rectView.Width() / nDays);
    m_arDayRects.SetSize(nDays);
    m_arDaySelected.SetSize(nDays);
    for (int i = 0; i < nDays; i++) {
        CRect rect(m_rectView.left + i * nWidth, m_rectView.top, m_rectView.left + (i + 1) * nWidth,
                   m_rectView.bottom);
        if (i == nDays - 1)
            rect.right = m_rectView.right;
        m_arDayRects[i] = rect;
        m_arDaySelected[i] = 0;
    }
}

void CUIXPlannerViewDay::AdjustScrollSizes()
{
    // Whole rows only; a row height of zero gives an empty page instead of a division by zero.
    m_nScrollPage = m_nRowHeight > 0 ? m_rectView.Height() / m_nRowHeight : 0;
    m_nScrollMax = GetRowCount() - 1;
    // The last position shows the final row at the bottom: 24 rows with a page of 10 give a
    // maximum of 23 and a last position of 14. The outer max brings the position to 0 when
    // everything fits.
    m_nScrollPos = std::max(0, std::min(m_nScrollPos, m_nScrollMax - m_nScrollPage + 1));
    m_nHeaderScrollPos =
        std::max(0, std::min(m_nHeaderScrollPos, m_nHeaderScrollMax - m_nHeaderScrollPage + 1));
    CUIXPlannerView::AdjustScrollSizes();
}

BOOL CUIXPlannerViewDay::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const BOOL bAllDay = pScrollBar != NULL && m_pControl != NULL &&
                         pScrollBar == m_pControl->GetHeaderScrollBarCtrl(SB_VERT);
    // A reference, so the assignment further down updates whichever of the two positions the
    // scroll bar belongs to.
    int& nScrollPos = bAllDay ? m_nHeaderScrollPos : m_nScrollPos;
    const int nMax = bAllDay ? m_nHeaderScrollMax : m_nScrollMax;
    const int nPage = bAllDay ? m_nHeaderScrollPage : m_nScrollPage;
    int nNew = nScrollPos;
    switch (nSBCode) {
    case SB_LINEUP: nNew--; break;
    case SB_LINEDOWN: nNew++; break;
    case SB_PAGEUP: nNew -= nPage; break;
    case SB_PAGEDOWN: nNew += nPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNew = (int)nPos; break;
    case SB_TOP: nNew = 0; break;
    case SB_BOTTOM: nNew = nMax; break;
    default: return FALSE;
    }
    // Page steps and SB_BOTTOM may overshoot; this brings them into the range AdjustScrollSizes
    // uses. A position that stays the same returns FALSE without reaching the base class.
    nNew = std::max(0, std::min(nNew, nMax - nPage + 1));
    if (nNew == nScrollPos)
        return FALSE;
    // Stored before the base class is called, so that it already finds the new position.
    nScrollPos = nNew;
    return CUIXPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
}

COleDateTime CUIXPlannerViewDay::GetDateFromPoint(const CPoint& point) const
{
    CRect rect = m_rectView;
    if (!::IsRectEmpty(&m_rectTimeBar))
        rect.left = m_rectTimeBar.right;
    const int nDays = GetViewDuration();
    // Must round as AdjustRects does, or points near a column's edge would fall on the
    // neighbouring day. Points left or right of the columns are clamped to the first or last day.
    const int nWidth = Round((double)rect.Width() / nDays);
    const int nDay = nWidth > 0 ? std::min(std::max((int)(point.x - rect.left) / nWidth, 0), nDays - 1) : 0;
    const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
    // Points on or above the grid's top edge, such as those in the all-day area, give the day at
    // midnight.
    if (point.y <= rect.top || m_nRowHeight <= 0)
        return day;
    // Rows count from midnight. With 30-minute rows 20 high, first visible row 16 and a point 50
    // below the top, (320 + 50) / 20 = 18, which is 09:00.
    const int nRow = (GetFirstVisibleRow() * m_nRowHeight + (point.y - rect.top)) / m_nRowHeight;
    return day + COleDateTimeSpan(0, 0, nRow * GetTimeDelta(), 0);
}

CRect CUIXPlannerViewDay::GetRectFromDate(const COleDateTime& date) const
{
    const int nDays = GetViewDuration();
    // Dates outside the range, or columns not yet laid out by AdjustRects, give an empty
    // rectangle.
    if (date < m_dtFirst || date > m_dtLast || m_arDayRects.GetSize() < nDays)
        return CRect(0, 0, 0, 0);
    const int nDay = UIXWholeDays(UIXDateOnly(date) - m_dtFirst);
    if (nDay < 0 || nDay >= nDays)
        return CRect(0, 0, 0, 0);
    CRect rect = m_arDayRects[nDay];
    const int nRow = (date.GetHour() * 60 + date.GetMinute()) / GetTimeDelta();
    // Not clipped to the grid: a time scrolled out of sight gives a rectangle above or below it.
    // With 30-minute rows 09:45 is row 19, three rows below the top when row 16 is first.
    rect.top += (nRow - GetFirstVisibleRow()) * m_nRowHeight;
    rect.bottom = rect.top + m_nRowHeight;
    return rect;
}

int CUIXPlannerViewDay::GetRowCount() const
{
    return GetViewHours() * 60 / GetTimeDelta();
}

int CUIXPlannerViewDay::GetFirstVisibleRow() const
{
    // Counted from midnight, not from the first shown hour: a view starting at 8 with 30-minute
    // rows, scrolled by 3, gives 16 + 3 = 19.
    return GetFirstViewHour() * 60 / GetTimeDelta() + m_nScrollPos;
}

// ---- Hit testing ----

int CUIXPlannerViewDay::HitTestArea(const CPoint& point) const
{
    // Codes returned: 1 for the time bar beside the grid, 3 for the caption header, 4 for the
    // all-day area, 6 for the grid, 9 and 10 for up and down icons, and 0 for the rest.
    int nArea = 0;
    const CRect rectTimeBar = m_rectTimeBar;
    if (rectTimeBar.PtInRect(point)) {
        nArea = point.y >= rectTimeBar.top + m_nHeaderHeight + m_nHeaderAllDayHeight ? 1 : 0;
    } else if (point.x >= m_rectView.left && point.x <= m_rectView.right) {
        if (point.y >= 0 && point.y < m_nHeaderHeight)
            nArea = 3;
        else if (point.y >= m_nHeaderHeight && point.y < m_nHeaderHeight + m_nHeaderAllDayHeight)
            nArea = 4;
        else if (m_rectView.PtInRect(point))
            nArea = 6;
    }
    if (GetDrawFlags() & kDrawNoUpDownIcons)
        return nArea;
    const BOOL bGrid = nArea == 1 || nArea == 6;
    // The upper part of the time bar has code 0 but can still hold the all-day icons, so it is
    // tested for them as well.
    const BOOL bAllDay = nArea == 4 || (nArea == 0 && rectTimeBar.PtInRect(point));
    if (!bGrid && !bAllDay)
        return nArea;
    const XUIXRectArray& arUp = bGrid ? m_arUpIcons : m_arUpAllDayIcons;
    const XUIXRectArray& arDown = bGrid ? m_arDownIcons : m_arDownAllDayIcons;
    // Icons take precedence over the area beneath them, and an up icon over a down icon where they
    // overlap.
    for (INT_PTR i = 0; i < arUp.GetSize(); i++)
        if (arUp[i].PtInRect(point))
            return 9;
    for (INT_PTR i = 0; i < arDown.GetSize(); i++)
        if (arDown[i].PtInRect(point))
            return 10;
    return nArea;
}

int CUIXPlannerViewDay::HitTest(const CPoint& point) const
{
    const int nArea = HitTestArea(point);
    // An appointment wins over the grid or all-day area it lies in, but not over an icon, whose
    // code skips this test.
    if (nArea == 6 || nArea == 4) {
        const int nHit = HitTestAppointment(point);
        if (nHit != 0)
            return nHit;
    }
    return nArea;
}

CRect CUIXPlannerViewDay::GetRect() const
{
    // Grid and time bar together; the headers are left out only at the columns' side of
    // m_rectView, whose top the layout has already moved below them.
    CRect rect = m_rectView;
    rect.left = m_rectTimeBar.left;
    return rect;
}

// ---- Activation ----

COleDateTime CUIXPlannerViewDay::FirstWorkingSlot(const CUIXPlannerManagerCtrl* pControl, const COleDateTime& day,
                                                  COleDateTime& dtSlotEnd) const
{
    // The planner is passed in rather than read from m_pControl, so that ActivateOnFirstSlot can
    // ask for the slot before the base class is activated. Without a planner the slot starts at
    // 9:00.
    const int nDelta = GetTimeDeltaInMinutes(pControl != NULL ? pControl->GetTimeScale() : 0);
    int nHour = 9;
    int nMinute = 0;
    if (pControl != NULL) {
        nHour = pControl->GetFirstWorkingHour(FALSE);
        nMinute = pControl->GetFirstWorkingMinute(FALSE);
        const int nViewHour = pControl->GetFirstViewHour();
        // Working time that begins before the shown hours gives way to the start of the view, so
        // the slot isn't placed above the first row.
        if (nHour * 60 + nMinute < nViewHour * 60) {
            nHour = nViewHour;
            nMinute = pControl->GetFirstViewMinute();
        }
    }
    // The minute is rounded down to a whole slot: 8:45 with 30-minute steps gives 8:30, ending at
    // 8:59:59.
    const COleDateTime dtSlot = UIXDateOnly(day) + COleDateTimeSpan(0, nHour, nMinute / nDelta * nDelta, 0);
    dtSlotEnd = dtSlot + COleDateTimeSpan(0, 0, nDelta - 1, 59);
    return dtSlot;
}

void CUIXPlannerViewDay::ActivateOnFirstSlot(CUIXPlannerManagerCtrl* pControl)
{
    COleDateTime dtSlotEnd;
    const COleDateTime dtSlot = FirstWorkingSlot(pControl, m_dtFirst, dtSlotEnd);
    // The old view isn't passed on; OnActivate has already taken its date. The selection follows
    // the base activation.
    CUIXPlannerView::OnActivate(pControl, NULL);
    SetSelection(dtSlot, dtSlotEnd, TRUE);
}

void CUIXPlannerViewDay::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView)
{
    if (IsActive())
        return;
    if (pOldView != NULL)
        m_dtDate = pOldView->GetDate();
    // Activation always brings the range back to a single day, whatever interval was set before.
    m_dtFirst = UIXDateOnly(m_dtDate);
    m_dtLast = m_dtFirst + UIXEndOfDaySpan();
    ActivateOnFirstSlot(pControl);
}

void CUIXPlannerViewDay::OnDeactivate(CUIXPlannerView* pNewView)
{
    // Stopped first, because StopTimer reaches the window through m_pControl.
    StopTimer(FALSE);
    CUIXPlannerView::OnDeactivate(pNewView);
}

COleDateTimeSpan CUIXPlannerViewDay::GetDragStep() const
{
    return COleDateTimeSpan(0, 0, GetTimeDelta(), 0);
}

CString CUIXPlannerViewDay::GetAccName() const
{
    return _T("Day View");
}

// ---- The planner's hours ----

int CUIXPlannerViewDay::GetTimeScale() const
{
    return m_pControl != NULL ? m_pControl->GetTimeScale() : 0;
}

int CUIXPlannerViewDay::GetTimeDelta() const
{
    return GetTimeDeltaInMinutes(GetTimeScale());
}

int CUIXPlannerViewDay::GetFirstViewHour() const
{
    return m_pControl != NULL ? (int)m_pControl->GetShownHourFirst() : 0;
}

int CUIXPlannerViewDay::GetLastViewHour() const
{
    return m_pControl != NULL ? (int)m_pControl->GetShownHourLast() : 23;
}

int CUIXPlannerViewDay::GetFirstWorkingHour(BOOL bDefault) const
{
    return m_pControl != NULL ? m_pControl->GetFirstWorkingHour(bDefault) : 9;
}

int CUIXPlannerViewDay::GetFirstWorkingMinute(BOOL bDefault) const
{
    return m_pControl != NULL ? m_pControl->GetFirstWorkingMinute(bDefault) : 0;
}

int CUIXPlannerViewDay::GetLastWorkingHour(BOOL bDefault) const
{
    return m_pControl != NULL ? m_pControl->GetLastWorkingHour(bDefault) : 18;
}

int CUIXPlannerViewDay::GetLastWorkingMinute(BOOL bDefault) const
{
    return m_pControl != NULL ? m_pControl->GetLastWorkingMinute(bDefault) : 0;
}

int CUIXPlannerViewDay::GetViewHours() const
{
    // The last hour is itself shown, hence the added one: 8 to 17 makes 10 hours.
    return GetLastViewHour() - GetFirstViewHour() + 1;
}

int CUIXPlannerViewDay::GetFirstWorkingHourInView() const
{
    COleDateTime dtSlotEnd;
    return FirstWorkingSlot(m_pControl, m_dtFirst, dtSlotEnd).GetHour();
}

int CUIXPlannerViewDay::GetFirstWorkingMinuteInView() const
{
    if (m_pControl == NULL)
        return 0;
    const int nHour = m_pControl->GetFirstWorkingHour(FALSE);
    const int nMinute = m_pControl->GetFirstWorkingMinute(FALSE);
    // The minute is returned as configured, not rounded down to a slot as in FirstWorkingSlot.
    return nHour * 60 + nMinute < m_pControl->GetFirstViewHour() * 60 ? m_pControl->GetFirstViewMinute() : nMinute;
}

// ---- The current-time marker ----

BOOL CUIXPlannerViewDay::IsCurrentTimeVisible() const
{
    const COleDateTime now = GetPresentTime();
    const COleDateTime dtFrom = UIXDateOnly(m_dtFirst) + COleDateTimeSpan(0, GetFirstViewHour(), 0, 0);
    // The last shown hour counts to its end, so a view up to 17 includes 17:59:59.
    const COleDateTime dtTo = UIXDateOnly(m_dtLast) + COleDateTimeSpan(0, GetLastViewHour(), 59, 59);
    return dtFrom <= now && now <= dtTo;
}

void CUIXPlannerViewDay::StartTimer(BOOL bTick)
{
    CWnd* pWnd = GetPlannerWnd();
    if (pWnd == NULL)
        return;
    // A timer already running is kept, so repeated layouts don't restart its period. If SetTimer
    // fails, the ID stays 0 and the next call tries again.
    if (m_nTimerID == 0) {
        m_dtCurrentTime = GetPresentTime();
        m_nTimerID = pWnd->SetTimer(kCurrentTimeTimerID, kCurrentTimePeriod, NULL);
    }
    if (bTick)
        OnTimer(kCurrentTimeTimerID);
}

void CUIXPlannerViewDay::StopTimer(BOOL bTick)
{
    if (!bTick && m_nTimerID == 0)
        return;
    // The planner's window may be gone already: its timers went with it.
    CWnd* pWnd = m_pControl != NULL && ::IsWindow(m_pControl->GetSafeHwnd()) ? m_pControl : NULL;
    if (pWnd == NULL) {
        m_nTimerID = 0;
        return;
    }
    if (m_nTimerID != 0) {
        pWnd->KillTimer(kCurrentTimeTimerID);
        // Cleared before the optional tick: OnTimer may call StopTimer again, which then returns
        // at once.
        m_nTimerID = 0;
    }
    if (bTick)
        OnTimer(kCurrentTimeTimerID);
}

BOOL CUIXPlannerViewDay::OnTimer(UINT_PTR nIDEvent)
{
    if (GetPlannerWnd() == NULL)
        return FALSE;
    if (nIDEvent != kCurrentTimeTimerID)
        return CUIXPlannerView::OnTimer(nIDEvent);
    const BOOL bVisible = IsCurrentTimeVisible();
    // Even when the present moment has left the range, the repaint below still runs once, so the
    // marker doesn't stay behind.
    if (!bVisible)
        StopTimer(FALSE);
    // Must be set before the repaint, which RDW_UPDATENOW carries out before RedrawWindow returns.
    m_dtCurrentTime = GetPresentTime();
    // The marker moves by a repaint of the time bar rather than by drawing the bar alone: the paint draws what lies
    // over the bar after it (the up and down icons at its right edge), which the bar drawn alone would wipe out.
    GetPlannerWnd()->RedrawWindow(&m_rectTimeBar, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    return TRUE;
}
