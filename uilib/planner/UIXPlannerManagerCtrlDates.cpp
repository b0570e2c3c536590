// The planner's view types, dates and resources: switching views and moving to a date or an interval with the
// selection carried along, the working and view hours, the current resource and the linked month calendar.
#include "UIXPlannerManagerCtrl.h"

#include "UIXCalendar.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerResourceInfo.h"
#include "UIXRegisteredMessages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

const int kWeekDays = 7;
const long long kSecondsPerDay = 24 * 60 * 60;

// Hours kept as hour.minutes: 9.30 is 9:30.
int HourOf(double dblValue)
{
    return (int)dblValue;
}

int MinuteOf(double dblValue)
{
    // Truncation alone would lose a minute where the double lies just below the written value:
    // 8.20 is stored as 8.1999..., whose fraction times 100 is 19.999..., and the added 0.05
    // brings it to 20.
    return (int)((dblValue - (int)dblValue) * 100 + 0.05);
}

// The inverse of HourOf and MinuteOf: 17:45 becomes 17.45. Seconds are dropped.
double HourValue(const COleDateTime& time)
{
    return time.GetHour() + time.GetMinute() / 100.0;
}

COleDateTime WithTimeOf(const COleDateTime& day, const COleDateTime& time)
{
    return UIXDateOnly(day) + COleDateTimeSpan(0, time.GetHour(), time.GetMinute(), time.GetSecond());
}

// The day of a date as a continuous count (the midnight's value: whole days from 30 December 1899), the time
// rounded to the second as COleDateTime's fields are. A planner marks thousands of days by it.
long DayNumber(const COleDateTime& date)
{
    // Below any real day, yet only half of LONG_MIN, so the subtractions and the + 1 made with day
    // numbers have room and do not overflow.
    if (date.GetStatus() != COleDateTime::valid)
        return LONG_MIN / 2;
    // The half second goes in before the floor, so a time a fraction of a second before midnight
    // counts as the next day: 45000.999999 gives 45001.
    if (date.m_dt >= 0)
        return (long)floor(date.m_dt + 0.5 / kSecondsPerDay);
    // Before the epoch the fraction of an OLE date still counts forward from midnight: -1.25 is
    // 6:00 on day -1, where a floor would give -2. The date's own fields decide instead.
    return (long)UIXDateOnly(date).m_dt;
}

BOOL IsMidnight(const COleDateTime& date)
{
    // Rounded to whole seconds first, since a midnight reached by adding spans can be off by a
    // tiny fraction of a day.
    if (date.m_dt >= 0)
        return llround(date.m_dt * kSecondsPerDay) % kSecondsPerDay == 0;
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

COleDateTimeSpan AbsSpan(const COleDateTimeSpan& span)
{
    return span < COleDateTimeSpan(0, 0, 0, 0) ? -span : span;
}

} // namespace

void CUIXPlannerManagerCtrl::SetRedraw(BOOL bRedraw)
{
    // No count of calls is kept here, so calls do not nest: each path that passes FALSE has to
    // pass TRUE before it returns.
    if (GetSafeHwnd() != NULL)
        SendMessage(WM_SETREDRAW, bRedraw, 0);
}

COleDateTime CUIXPlannerManagerCtrl::GetFirstSelectableTime(const COleDateTime& date) const
{
    const int nStep = CUIXPlannerView::GetTimeDeltaInMinutes(m_TimeScale);
    // The minute is rounded down to a slot of the time scale: with 30-minute slots a first view
    // time of 8:45 gives 8:30.
    return UIXDateOnly(date) + COleDateTimeSpan(0, GetFirstViewHour(), GetFirstViewMinute() / nStep * nStep, 0);
}

// Lays a selection on the current view's date, keeping its clock time and length. The caller reads
// both ends before it moves the view and calls this afterwards; there must be a current view.
void CUIXPlannerManagerCtrl::CarrySelection(COleDateTime& dtSel1, COleDateTime& dtSel2) const
{
    const COleDateTime day = m_pCurrentView->GetDate();
    const COleDateTimeSpan span = AbsSpan(dtSel2 - dtSel1);
    const BOOL bForward = dtSel1 < dtSel2;
    dtSel1 = WithTimeOf(day, dtSel1);
    if (bForward) {
        dtSel2 = dtSel1 + span;
    } else {
        // A selection made backwards comes out in ascending order: 11:00 to 9:00 becomes 9:00 to
        // 11:00 on the new day. An empty one has a zero span and stays a single point.
        dtSel2 = dtSel1;
        dtSel1 = dtSel1 - span;
    }
    const COleDateTime& dtFirst = m_pCurrentView->GetDateStart();
    const COleDateTime& dtLast = m_pCurrentView->GetDateEnd();
    // If either end falls outside the shown range, the selection is not clipped but collapses to
    // the first selectable time of its starting day.
    if (dtSel1 < dtFirst || dtSel1 > dtLast || dtSel2 < dtFirst || dtSel2 > dtLast)
        dtSel1 = dtSel2 = GetFirstSelectableTime(dtSel1);
}

/////////////////////////////////////////////////////////////////////////////
// View types

void CUIXPlannerManagerCtrl::SetType(int nType, BOOL bRedraw)
{
    // A type outside the five views is no view at all.
    if (nType < 0 || nType >= UIX_PLANNER_TYPE_COUNT || nType == m_Type)
        return;
    if (nType == UIX_PLANNER_TYPE_MULTI && !m_bMultiStorage)
        return;
    CUIXPlannerView* pOldView = m_pCurrentView;
    CUIXPlannerView* pNewView = m_pViews[nType];
    // With a view missing on either side there is nothing to carry over: only the type and the
    // pointer change, and neither the calendar nor the owner is told.
    if (pOldView == NULL || pNewView == NULL) {
        m_Type = nType;
        m_pCurrentView = pNewView;
        return;
    }
    const int nOldType = m_Type;
    SetRedraw(FALSE);
    // The selected appointments, the selected interval and the resource are all taken while the
    // old view is still current; GetCurrentResourceID asks the current view first.
    XUIXAppointmentList lstSelected;
    lstSelected.AddTail(&m_lsSelectedApps);
    COleDateTime dtSel1 = pOldView->GetSelectionStart();
    COleDateTime dtSel2 = pOldView->GetSelectionEnd();
    const UINT nResource = GetCurrentResourceID();

    pOldView->OnDeactivate(pNewView);
    m_Type = nType;
    m_pCurrentView = pNewView;
    // Works through m_pCurrentView, so it has to follow the pointer's change; coming before
    // OnActivate, it lets the new view start with the carried resource. A resource of 0 leaves
    // everything as it is.
    SetCurrentResourceID(nResource, FALSE);
    pNewView->OnActivate(this, pOldView);

    // The work week always comes up on its Monday's first working slot, which its activation has selected.
    if (IsDayType(nType) && nType != UIX_PLANNER_TYPE_WORK_WEEK) {
        const COleDateTime& dtFirst = pNewView->GetDateStart();
        const COleDateTime& dtLast = pNewView->GetDateEnd();
        // A week view's selection is not carried into hours, and one that does not fit the new
        // range is dropped: both start at the first slot of the first shown day.
        if (nOldType == UIX_PLANNER_TYPE_WEEK || dtSel1 < dtFirst || dtSel1 > dtLast || dtSel2 < dtFirst ||
            dtSel2 > dtLast)
            dtSel1 = dtSel2 = GetFirstSelectableTime(dtFirst);
        // The day and multi views can show the same run of days, so a switch between them keeps
        // the interval: three days in one stay three days in the other.
        const BOOL bDayAndMulti = (nOldType == UIX_PLANNER_TYPE_DAY && nType == UIX_PLANNER_TYPE_MULTI) ||
                                  (nOldType == UIX_PLANNER_TYPE_MULTI && nType == UIX_PLANNER_TYPE_DAY);
        if (bDayAndMulti)
            pNewView->SetDateInterval(pOldView->GetDateStart(), pOldView->GetDateEnd());
        pNewView->SetSelection(dtSel1, dtSel2, FALSE);
    }
    RestoreAppointmentSelection(lstSelected, FALSE);
    if (GetSafeHwnd() != NULL) {
        SetRedraw(TRUE);
        if (bRedraw)
            RedrawNow();
    }
    // NULL stands for the linked calendar. SetDateInterval unlinks it for the time of its call,
    // which turns both updates into no-ops there.
    UpdateCalendarSelection(NULL);
    UpdateCalendarMarks(NULL);
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_TYPE_CHANGED, nOldType, nType);
}

/////////////////////////////////////////////////////////////////////////////
// Dates

void CUIXPlannerManagerCtrl::SetDate(const COleDateTime& date, BOOL bRedraw)
{
    CUIXPlannerView* pView = m_pCurrentView;
    if (pView == NULL)
        return;
    COleDateTime day = UIXDateOnly(date);
    if (day == pView->GetDate())
        return;
    const COleDateTime dtFirst = pView->GetDateStart();
    const COleDateTime dtLast = pView->GetDateEnd();

    if (!IsDayType(m_Type)) {
        // A day already on show, in a range that would start at the same day, only moves the view
        // date and the selection; otherwise the view works out its range anew.
        if (dtFirst <= day && day <= dtLast && pView->CalcDateStart(day) == dtFirst) {
            ClearAppointmentSelection(FALSE);
            pView->m_dtDate = day;
            pView->SetSelection(day, day, TRUE);
        } else {
            pView->SetDate(day);
        }
        OnDateChanged();
        return;
    }

    SetRedraw(FALSE);
    COleDateTime dtSel1 = pView->GetSelectionStart();
    COleDateTime dtSel2 = pView->GetSelectionEnd();
    // In a view of several days a shown day becomes the view date without scrolling the range.
    if (pView->GetViewDuration() > 1 && dtFirst <= day && day <= dtLast) {
        pView->m_dtDate = day;
    } else {
        // The work week stays put for a day it shows already, and keeps its view date.
        const COleDateTime dtWorkDaysEnd = UIXAddDays(dtFirst, m_nWorkWeekDays - 1) + UIXEndOfDaySpan();
        if (m_Type == UIX_PLANNER_TYPE_WORK_WEEK && dtFirst <= day && day <= dtWorkDaysEnd) {
            // This early way out must turn drawing on again itself. The calendar and the owner are
            // still notified, although the range has not moved.
            SetRedraw(TRUE);
            OnDateChanged();
            return;
        }
        pView->SetDate(day);
        // A day after the last one shown, such as a Saturday, cannot be the view date: the first
        // shown day takes its place, before CarrySelection lays the selection on it.
        if (m_Type == UIX_PLANNER_TYPE_WORK_WEEK && pView->GetDateEnd() < day)
            pView->m_dtDate = pView->GetDateStart();
    }
    CarrySelection(dtSel1, dtSel2);
    pView->SetSelection(dtSel1, dtSel2, FALSE);
    SetRedraw(TRUE);
    if (bRedraw)
        RedrawNow();
    OnDateChanged();
}

// The length and the start of the interval choose the view: a full week from the week's first day
// gives the week view, more than seven days the month view, anything else the multi view if it is
// current, or else the day view.
void CUIXPlannerManagerCtrl::SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    if (m_pCurrentView == NULL)
        return;
    // The difference of the two dates, one less than the days covered: Monday the 3rd to Sunday
    // the 9th gives 6.
    const long nDays = UIXWholeDays(dtEnd - dtStart);
    SetRedraw(FALSE);
    // The calendar follows once, at the end.
    CUIXCalendar* pCalendar = m_pWndCalendar;
    // The pointer is cleared directly, not through SetCalendar, which would revoke the calendar's
    // drop target. It has to be restored before OnDateChanged, or the calendar would miss the
    // update.
    m_pWndCalendar = NULL;

    // The + 1 turns the setting into COleDateTime's day numbers, in which Sunday is 1.
    const BOOL bWeekStart = dtStart == CUIXPlannerView::GetFirstWeekDay(dtStart, GetFirstDayOfWeek() + 1);
    if (nDays == kWeekDays - 1 && bWeekStart && !m_bNoWeekTypeSwitch) {
        SetType(UIX_PLANNER_TYPE_WEEK, FALSE);
        COleDateTime dtMonday = CUIXPlannerView::GetFirstWeekDay(dtStart, GetFirstDayOfWeek() + 1);
        // The week view's range runs from Monday: with weeks starting on Sunday the 2nd, it is set
        // to the 3rd through the 9th.
        while (dtMonday.GetDayOfWeek() != kUIXMonday)
            dtMonday = UIXAddDays(dtMonday, 1);
        CUIXPlannerView* pWeek = m_pCurrentView;
        pWeek->m_dtFirst = dtMonday;
        pWeek->m_dtLast = UIXAddDays(dtMonday, kWeekDays - 1) + UIXEndOfDaySpan();
        pWeek->SetDate(dtMonday);
    } else if (nDays > kWeekDays - 1) {
        SetType(UIX_PLANNER_TYPE_MONTH, FALSE);
        m_pCurrentView->SetDateInterval(dtStart, dtEnd);
    } else {
        // Read before SetType changes m_Type. Only a day-type view had a selection with hours to
        // carry; after a week or month view the one made by the switch stands.
        const BOOL bDayType = IsDayType(m_Type);
        COleDateTime dtSel1 = m_pCurrentView->GetSelectionStart();
        COleDateTime dtSel2 = m_pCurrentView->GetSelectionEnd();
        SetType(m_Type == UIX_PLANNER_TYPE_MULTI ? UIX_PLANNER_TYPE_MULTI : UIX_PLANNER_TYPE_DAY, FALSE);
        m_pCurrentView->SetDateInterval(dtStart, dtEnd);
        if (bDayType) {
            CarrySelection(dtSel1, dtSel2);
            m_pCurrentView->SetSelection(dtSel1, dtSel2, FALSE);
        }
    }
    SetRedraw(TRUE);
    if (bRedraw)
        RedrawNow();
    m_pWndCalendar = pCalendar;
    OnDateChanged();
}

void CUIXPlannerManagerCtrl::OnDateChanged()
{
    // The calendar comes first, so it already agrees with the view when the owner is notified.
    UpdateCalendar(NULL);
    if (m_bNotifyParent)
        NotifyOwner(UIX_PLANNER_DATE_CHANGED, 0, 0);
}

/////////////////////////////////////////////////////////////////////////////
// Working and view hours

double CUIXPlannerManagerCtrl::GetWorkingHourValue(BOOL bFirst, BOOL bDefault) const
{
    CUIXAppointmentBaseMultiStorage* pMulti = GetMultiStorage();
    // The current resource's own working time goes before the planner's, unless the default is
    // asked for. A resource info of another class, or without working time, falls back to the
    // planner's hours.
    if (!bDefault && pMulti != NULL) {
        const CUIXPlannerResourceInfo* pInfo =
            DYNAMIC_DOWNCAST(CUIXPlannerResourceInfo, pMulti->GetResourceInfo(GetCurrentResourceID()));
        if (pInfo != NULL && pInfo->HasWorkingTime())
            return HourValue(bFirst ? pInfo->GetWorkStart() : pInfo->GetWorkEnd());
    }
    return bFirst ? m_dblFirstWorkingHour : m_dblLastWorkingHour;
}

int CUIXPlannerManagerCtrl::GetFirstWorkingHour(BOOL bDefault) const
{
    return HourOf(GetWorkingHourValue(TRUE, bDefault));
}

int CUIXPlannerManagerCtrl::GetFirstWorkingMinute(BOOL bDefault) const
{
    return MinuteOf(GetWorkingHourValue(TRUE, bDefault));
}

int CUIXPlannerManagerCtrl::GetLastWorkingHour(BOOL bDefault) const
{
    return HourOf(GetWorkingHourValue(FALSE, bDefault));
}

int CUIXPlannerManagerCtrl::GetLastWorkingMinute(BOOL bDefault) const
{
    return MinuteOf(GetWorkingHourValue(FALSE, bDefault));
}

int CUIXPlannerManagerCtrl::GetFirstViewHour() const
{
    const int nHour = GetFirstWorkingHour(FALSE);
    // The view limit holds the start back: work from 8:00 with a limit of 9.30 gives hour 9, and
    // GetFirstViewMinute gives 30.
    return nHour < m_dblFirstViewHour ? HourOf(m_dblFirstViewHour) : nHour;
}

int CUIXPlannerManagerCtrl::GetFirstViewMinute() const
{
    // The same test as in GetFirstViewHour, so that hour and minute come from the same value;
    // change the two together.
    return GetFirstWorkingHour(FALSE) < m_dblFirstViewHour ? MinuteOf(m_dblFirstViewHour)
                                                            : GetFirstWorkingMinute(FALSE);
}

int CUIXPlannerManagerCtrl::GetLastViewHour() const
{
    const int nHour = GetLastWorkingHour(FALSE);
    return nHour > m_dblLastViewHour ? HourOf(m_dblLastViewHour) + 1 : nHour;
}

int CUIXPlannerManagerCtrl::GetLastViewMinute() const
{
    return GetLastWorkingHour(FALSE) > m_dblLastViewHour ? MinuteOf(m_dblLastViewHour) : GetLastWorkingMinute(FALSE);
}

/////////////////////////////////////////////////////////////////////////////
// Resources

UINT CUIXPlannerManagerCtrl::GetCurrentResourceID() const
{
    CUIXAppointmentBaseMultiStorage* pMulti = GetMultiStorage();
    if (pMulti == NULL)
        return 0;
    const UINT nViewResource = m_pCurrentView != NULL ? m_pCurrentView->GetCurrentResourceID() : 0;
    // A view without a resource of its own returns 0, and the storage's current one counts.
    // SetCurrentResourceID relies on this order when it leaves 0 in the storage.
    return nViewResource != 0 ? nViewResource : pMulti->GetCurrentResource();
}

BOOL CUIXPlannerManagerCtrl::SetCurrentResourceID(UINT nResourceID, BOOL bRedraw)
{
    CUIXAppointmentBaseMultiStorage* pMulti = GetMultiStorage();
    if (pMulti == NULL || nResourceID == 0)
        return FALSE;
    const UINT nOld = pMulti->GetCurrentResource();
    if (!pMulti->SetCurrentResource(nResourceID))
        return FALSE;
    if (m_pCurrentView == NULL)
        return TRUE;
    // A view that shows all resources tracks the current one itself.
    if (m_pCurrentView->SetCurrentResourceID(nResourceID, FALSE, FALSE))
        pMulti->SetCurrentResource(0);
    const BOOL bChanged = m_pCurrentView->UpdateResources();
    // Compared after the storage may have been put back to 0: if it held 0 before and the view
    // tracks the resource itself, nothing has changed for the query, and a repaint is enough
    // unless the view's resources changed.
    if (pMulti->GetCurrentResource() != nOld || bChanged) {
        QueryAppointments();
        AdjustLayout(bRedraw);
        UpdateCalendarMarks(NULL);
    } else if (bRedraw) {
        RedrawNow();
    }
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// The linked calendar

// The calendar's drop target serves the calendar, which hands drops to this planner; unlinking revokes it.
void CUIXPlannerManagerCtrl::SetCalendar(CUIXCalendar* pCalendar)
{
    if (pCalendar == m_pWndCalendar)
        return;
    if (CUIXCalendar* pOld = m_pWndCalendar) {
        pOld->dropTarget.Revoke();
        pOld->dropTarget.m_pCalendar = NULL;
        // Another planner may have linked itself to this calendar meanwhile; its link is left
        // alone.
        if (pOld->linkedScheduler == this)
            pOld->linkedScheduler = NULL;
    }
    m_pWndCalendar = pCalendar;
    if (pCalendar == NULL)
        return;
    pCalendar->linkedScheduler = this;
    // Registering a drop target takes a window, so a calendar not yet created is linked but not
    // registered here.
    if (pCalendar->GetSafeHwnd() != NULL)
        pCalendar->dropTarget.Register(pCalendar);
}

void CUIXPlannerManagerCtrl::UpdateCalendar(CUIXCalendar* pCalendar)
{
    CUIXCalendar* pCal = pCalendar != NULL ? pCalendar : m_pWndCalendar;
    if (pCal == NULL || pCal->GetSafeHwnd() == NULL)
        return;
    UpdateCalendarSelection(pCal);
    // Read after the selection is set, so that the range compared is the one the calendar shows
    // now.
    const COleDateTime dtFirst = pCal->GetFirstVisibleDay();
    const COleDateTime dtLast = pCal->GetLastVisibleDay();
    // The marks cost a query over the whole visible range, so they are renewed here only when that
    // range moves. Code that changes the appointments or the resource calls UpdateCalendarMarks
    // directly.
    if (dtFirst == m_dtCalendarFirst && dtLast == m_dtCalendarLast)
        return;
    m_dtCalendarFirst = dtFirst;
    m_dtCalendarLast = dtLast;
    UpdateCalendarMarks(pCal);
}

void CUIXPlannerManagerCtrl::UpdateCalendarSelection(CUIXCalendar* pCalendar)
{
    CUIXCalendar* pCal = pCalendar != NULL ? pCalendar : m_pWndCalendar;
    if (pCal == NULL || pCal->GetSafeHwnd() == NULL || m_pCurrentView == NULL)
        return;
    CList<COleDateTime, COleDateTime&> lstSelected;
    pCal->GetSelectedDates(lstSelected);
    COleDateTime dtLow;
    COleDateTime dtHigh;
    CUIXCalendar::GetDateRange(lstSelected, dtLow, dtHigh);

    COleDateTime dtStart = m_pCurrentView->GetDateStart();
    const int nDays = m_pCurrentView->GetViewDuration();
    int nFirstDay = GetFirstDayOfWeek() + 1;
    if (m_Type == UIX_PLANNER_TYPE_WEEK) {
        // The week view does not start on Sunday, so its days are counted from Monday when the
        // setting says Sunday; the month view does the same when its weekend is compressed.
        dtStart = CUIXPlannerView::GetFirstWeekDay(dtStart, nFirstDay == kUIXSunday ? kUIXMonday : nFirstDay);
    } else if (m_Type == UIX_PLANNER_TYPE_MONTH) {
        if (nFirstDay == kUIXSunday && m_pCurrentView->IsCompressWeekend())
            nFirstDay = kUIXMonday;
        dtStart = CUIXPlannerView::GetFirstWeekDay(dtStart, nFirstDay);
    }
    // The calendar is left alone when its selection already runs from the first to the last shown
    // day, for instance the 3rd to the 9th for seven days from the 3rd.
    if (!lstSelected.IsEmpty() && dtLow == dtStart && dtHigh == UIXAddDays(dtStart, nDays - 1))
        return;
    CList<COleDateTime, COleDateTime&> lstDays;
    for (int i = 0; i < nDays; i++) {
        // A named variable is needed: the list takes its elements by non-const reference, to which
        // a temporary does not bind.
        COleDateTime day = UIXAddDays(dtStart, i);
        lstDays.AddTail(day);
    }
    pCal->SetSelectedDates(lstDays, FALSE, TRUE);
}

void CUIXPlannerManagerCtrl::UpdateCalendarMarks(CUIXCalendar* pCalendar)
{
    CUIXCalendar* pCal = pCalendar != NULL ? pCalendar : m_pWndCalendar;
    if (pCal == NULL || pCal->GetSafeHwnd() == NULL)
        return;
    const COleDateTime dtFirst = pCal->GetFirstVisibleDay();
    const COleDateTime dtLast = pCal->GetLastVisibleDay();
    // The times alone: the occurrences of a few hundred series over three months would be thousands of copies.
    XUIXAppointmentTimesArray arTimes;
    QueryAppointmentTimesInRange(arTimes, dtFirst, dtLast);
    // One flag per shown day: thousands of appointments mark a few dozen days.
    const long nFirstDay = DayNumber(dtFirst);
    // Both ends count: days 45000 to 45041 make 42 flags. A range that ends before it starts makes
    // none, and the loops below then mark nothing.
    std::vector<bool> marked((size_t)std::max(0L, DayNumber(dtLast) - nFirstDay + 1));
    for (const XUIXAppointmentTimes& times : arTimes) {
        if (times.m_bAllDay)
            continue;
        const long nStart = DayNumber(times.m_dtStart);
        long nFinish = DayNumber(times.m_dtFinish);
        // A finish at midnight does not touch the day it begins: 22:00 on the 3rd to 0:00 on the
        // 5th marks the 3rd and 4th. One that starts and finishes at the same midnight keeps its
        // day.
        if (nFinish != nStart && IsMidnight(times.m_dtFinish))
            nFinish--;
        // Clamped at both ends so that the index stays within the flags: with 45000 as first day,
        // an appointment over 44998 to 45002 sets flags 0 to 2. A finish before the start counts
        // as the start's day.
        const long nTo = std::min(std::max(nFinish, nStart), nFirstDay + (long)marked.size() - 1);
        for (long nDay = std::max(nStart, nFirstDay); nDay <= nTo; nDay++)
            marked[nDay - nFirstDay] = true;
    }
    CArray<COleDateTime, COleDateTime&> arMarks;
    for (size_t n = 0; n < marked.size(); n++) {
        if (!marked[n])
            continue;
        COleDateTime day = UIXAddDays(dtFirst, (long)n);
        arMarks.Add(day);
    }
    // Handed over even when empty, so the calendar also learns that no day is marked.
    pCal->SetMarkedDates(arMarks, TRUE);
}
