// The day view's input: whole days selected from the caption row and the all-day area, every selection snapped
// to the time grid's slots, and the keys that move the selection through the grid.
#include "UIXPlannerViewDay.h"

#include "UIXAppointmentStorage.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

#include <algorithm>

namespace {

// Area codes in which a click or a captured move picks whole days: 4 is the all-day area, 3 and 5
// belong to the captions. The grid, 6, is left out, so its mouse input goes to the base class.
BOOL IsDayArea(int nHit)
{
    return nHit == 3 || nHit == 4 || nHit == 5;
}

// Drops the time part of day and adds the new time as a span, so minutes past 59 would carry into
// the hour. Callers use 60 - nDelta for the last slot of an hour: 30 with half-hour slots, 0 with
// hourly ones.
COleDateTime AtTime(const COleDateTime& day, int nHour, int nMinute, int nSecond = 0)
{
    return UIXDateOnly(day) + COleDateTimeSpan(0, nHour, nMinute, nSecond);
}

COleDateTimeSpan Minutes(int nMinutes)
{
    return COleDateTimeSpan(0, 0, nMinutes, 0);
}

} // namespace

// ---- Selection ----

void CUIXPlannerViewDay::SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    // Slots and day flags matter only in an active view; before that the ends pass through as
    // given.
    if (!IsActive()) {
        CUIXPlannerView::SetSelection(dtStart, dtEnd, bRedraw);
        return;
    }
    const int nDelta = GetTimeDelta();
    COleDateTime dt1 = dtStart;
    COleDateTime dt2 = dtEnd;
    // Seconds tell which edge of a slot an end means: 59 is a slot's end, anything else its start.
    // With 30-minute slots 10:47:59 becomes 10:59:59 and 10:47:00 becomes 10:30:00. Equal ends
    // skip this and are widened to a slot below.
    if (dt1 != dt2) {
        for (COleDateTime* pDate : {&dt1, &dt2}) {
            const int nMinute = pDate->GetMinute() / nDelta * nDelta;
            if (pDate->GetSecond() == 59)
                *pDate = AtTime(*pDate, pDate->GetHour(), nMinute) + Minutes(nDelta - 1) + COleDateTimeSpan(0, 0, 0, 59);
            else
                *pDate = AtTime(*pDate, pDate->GetHour(), nMinute);
        }
    }
    // These are references into dt1 and dt2, bound before either is changed. The corrections below
    // therefore land in the right end while dt1 stays the anchor, even when the selection runs
    // backwards.
    COleDateTime& dtEarlier = dt1 <= dt2 ? dt1 : dt2;
    COleDateTime& dtLater = dt1 <= dt2 ? dt2 : dt1;
    // An earlier end that stands on a slot's end moves back to the start of the same slot:
    // 10:59:59 becomes 10:30:00 with 30-minute slots.
    if (dtEarlier.GetSecond() == 59)
        dtEarlier = AtTime(dtEarlier, dtEarlier.GetHour(), dtEarlier.GetMinute()) - Minutes(nDelta - 1);
    // The later end must cover its slot, so 10:30:00 becomes 10:59:59. Two equal ends at 10:30
    // thus select exactly one slot.
    if (dtLater.GetSecond() == 0)
        dtLater = dtLater + Minutes(nDelta - 1) + COleDateTimeSpan(0, 0, 0, 59);
    const int nDays = GetViewDuration();
    // The flags are refreshed only while the array matches the shown days. A day counts as
    // selected when the selection covers it from midnight to its end; OnDrawHeaderAllDay colours
    // its cells by these flags.
    if (m_arDaySelected.GetSize() == nDays) {
        for (int i = 0; i < nDays; i++) {
            const COleDateTime day = UIXAddDays(m_dtFirst, i);
            m_arDaySelected[i] = day >= dtEarlier && day + UIXEndOfDaySpan() <= dtLater;
        }
    }
    // Passes dt1 and dt2, not the earlier and later end, because the order carries the direction:
    // the first is the anchor that Shift and mouse extension start from.
    CUIXPlannerView::SetSelection(dt1, dt2, bRedraw);
}

// When the selection lies within the date's day, its first slot is matched by hour, minute and
// second. COleDateTime holds a floating-point number, so two equal times reached by different sums
// may differ slightly and fail a plain comparison.
BOOL CUIXPlannerViewDay::IsDateInSelection(const COleDateTime& date) const
{
    const COleDateTime& dtEarlier = m_dtSelStart <= m_dtSelEnd ? m_dtSelStart : m_dtSelEnd;
    if (IsOneDay(m_dtSelStart, date) && IsOneDay(m_dtSelEnd, date) && date.GetHour() == dtEarlier.GetHour() &&
        date.GetMinute() == dtEarlier.GetMinute() && date.GetSecond() == dtEarlier.GetSecond())
        return TRUE;
    return CUIXPlannerView::IsDateInSelection(date);
}

// The whole days from the anchor's day to the clicked day, in the anchor's direction.
void CUIXPlannerViewDay::SelectDaysTo(const COleDateTime& day, BOOL bRedraw)
{
    // Only the day of the anchor counts, so repeated calls keep the same anchor day whichever edge
    // of it is stored. From Wednesday back to Monday the selection runs from Wednesday's end to
    // Monday's midnight; forward to Friday, from Wednesday's midnight to Friday's end.
    const COleDateTime dayAnchor = UIXDateOnly(m_dtSelStart);
    if (m_dtSelStart >= day)
        SetSelection(dayAnchor + UIXEndOfDaySpan(), day, bRedraw);
    else
        SetSelection(dayAnchor, day + UIXEndOfDaySpan(), bRedraw);
}

// ---- Mouse ----

BOOL CUIXPlannerViewDay::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nHit = HitTest(point);
    if (!IsDayArea(nHit) || m_pControl == NULL)
        return CUIXPlannerView::OnLButtonDown(nFlags, point);
    // Has to be read before the selection is cleared, for the count decides below whether a
    // repaint is still due.
    const BOOL bDeselected = m_pControl->GetSelectedAppointmentsCount() > 0;
    ClearAppointmentSelection(FALSE);
    const UINT nResource = GetResourceFromPoint(point);
    const COleDateTime day = UIXDateOnly(GetDateFromPoint(point));
    const COleDateTime dayEnd = day + UIXEndOfDaySpan();
    // A point without a valid, non-zero date selects nothing. A click on the day that is already
    // the view date and the whole selection, in the same resource, also changes nothing.
    if (day.GetStatus() == COleDateTime::valid && day != COleDateTime() &&
        (m_dtDate != day || m_dtSelStart != day || m_dtSelEnd != dayEnd || GetCurrentResourceID() != nResource)) {
        const BOOL bExtend = (nFlags & MK_SHIFT) != 0;
        m_dtDate = day;
        SetCurrentResourceID(nResource, FALSE, TRUE);
        // Shift keeps the anchor in m_dtSelStart and extends from it; a plain click makes this day
        // the new anchor.
        if (bExtend)
            SelectDaysTo(day, TRUE);
        else
            SetSelection(day, dayEnd, TRUE);
    } else if (bDeselected) {
        // No new selection repaints the view here, yet appointments have lost their selected look.
        RedrawPlanner();
    }
    return TRUE;
}

BOOL CUIXPlannerViewDay::OnMouseMove(UINT nFlags, CPoint point)
{
    // Whole-day selection belongs to a plain capture; a drag-drop, or a capture with m_pCaptured
    // set, is left to the base class.
    if (!IsMouseCaptured() || IsDragDrop() || m_pCaptured != NULL)
        return CUIXPlannerView::OnMouseMove(nFlags, point);
    const int nArea = HitTestArea(point);
    if (!IsDayArea(nArea))
        return CUIXPlannerView::OnMouseMove(nFlags, point);
    const COleDateTime day = UIXDateOnly(GetDateFromPoint(point));
    // Mouse moves arrive many times within one cell, so the selection is rebuilt only when the day
    // or the area differs from the last one handled.
    if (day != m_dtCaptureCurrent || nArea != m_nCaptureArea) {
        m_dtCaptureCurrent = day;
        m_nCaptureArea = nArea;
        SelectDaysTo(day, TRUE);
    }
    return TRUE;
}

// The dragged copies follow the date, the area and the resource under the mouse; a copy over the all-day area
// becomes all-day and one over the grid timed. m_bDragChanged tells the planner what to lay out again: 1 the
// appointments, 2 the whole view (the all-day area changes).
DROPEFFECT CUIXPlannerViewDay::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pControl == NULL || pDataObject == NULL)
        return DROPEFFECT_NONE;
    DROPEFFECT effect = GetDropEffectAtPoint(dwKeyState, point);
    // The state before this move is kept, since the members are overwritten below and the layout
    // decision needs both sides. m_bDragChanged starts at 0, which stands for nothing to lay out.
    const DROPEFFECT effectBefore = GetDragEffect();
    const int nAreaBefore = m_nCaptureArea;
    const BOOL bUnchangedBefore = IsCaptureUnchanged();
    m_bDragChanged = 0;
    BOOL bDateChanged = FALSE;
    BOOL bAreaChanged = FALSE;
    BOOL bResourceChanged = FALSE;
    if (effect != DROPEFFECT_NONE) {
        const COleDateTime date = GetDateFromPoint(point);
        const int nArea = HitTestArea(point);
        const UINT nResource = GetResourceFromPoint(point);
        if (date.GetStatus() == COleDateTime::valid && date != COleDateTime() && date != m_dtCaptureCurrent) {
            m_dtCaptureCurrent = date;
            bDateChanged = TRUE;
        }
        // From the all-day area onto the captions the copies stay all-day.
        if (nArea != m_nCaptureArea && !(m_nCaptureArea == 4 && (nArea == 3 || nArea == 5))) {
            m_nCaptureArea = nArea;
            bAreaChanged = TRUE;
        }
        if (nResource != m_nCaptureResource) {
            m_nCaptureResource = nResource;
            bResourceChanged = TRUE;
        }
    }
    const BOOL bEffectChanged = effect != effectBefore;
    // What to lay out if the copies vanish in this call. Copies that showed in the all-day area
    // force the whole view, as that area may change its height; otherwise the appointments are
    // enough.
    const int nLayoutIfNone = effectBefore == DROPEFFECT_NONE || nAreaBefore != 4 ? 1 : 2;
    // The copies are read anew from the data object on each change instead of being adjusted, so
    // the storage is emptied first, or created at the first need.
    if (bEffectChanged || bDateChanged || bAreaChanged || bResourceChanged) {
        if (m_pDragStorage != NULL)
            ClearDragAppointments();
        else
            m_pDragStorage = DYNAMIC_DOWNCAST(CUIXAppointmentStorage,
                                              RUNTIME_CLASS(CUIXAppointmentStorage)->CreateObject());
        if (effect == DROPEFFECT_NONE || !ReadDraggedToArea(pDataObject)) {
            m_bDragChanged = nLayoutIfNone;
            return DROPEFFECT_NONE;
        }
        // Asked again now that the copies exist in the drag storage; a refusal at this point must
        // remove them.
        effect = GetDropEffect(dwKeyState, point);
        if (effect == DROPEFFECT_NONE) {
            ClearDragAppointments();
            m_bDragChanged = nLayoutIfNone;
            return DROPEFFECT_NONE;
        }
    }
    const BOOL bChanged = bEffectChanged || bDateChanged || bAreaChanged || bResourceChanged;
    // With the same effect, date, area and resource, the copies already stand where they should,
    // and m_bDragChanged stays 0.
    if (!bChanged && IsCaptureUnchanged() == bUnchangedBefore)
        return effect;
    const BOOL bInAllDay = m_nCaptureArea == 4;
    // The all-day area is involved when the copies enter or leave it, when the effect changes
    // while they are in it or started there, or when they move within it. From the grid to the
    // all-day area gives 2; from 10:00 to 10:30 within the grid gives 1.
    const BOOL bAllDayInvolved = (bAreaChanged && (nAreaBefore == 4 || bInAllDay)) ||
                                 (bEffectChanged && (bInAllDay || m_nCaptureAreaStart == 4)) ||
                                 ((bDateChanged || bResourceChanged) && bInAllDay);
    m_bDragChanged = bAllDayInvolved ? 2 : 1;
    return effect;
}

// Reads the dragged planner data into the drag storage, each copy made all-day or timed by the area under the
// mouse; FALSE when nothing could be read.
BOOL CUIXPlannerViewDay::ReadDraggedToArea(COleDataObject* pDataObject)
{
    XUIXAppointmentArray arRead;
    if (!ReadDragData(pDataObject, arRead))
        return FALSE;
    for (INT_PTR i = 0; i < arRead.GetSize(); i++) {
        CUIXAppointment* pApp = arRead[i];
        // Only a change of kind converts a copy. Over the captions, areas 3 and 5, neither flag is
        // set and the copy stays as it was read.
        const BOOL bToAllDay = !pApp->IsAllDay() && m_nCaptureArea == 4;
        const BOOL bToTimed = pApp->IsAllDay() && m_nCaptureArea == 6;
        if (bToAllDay || bToTimed) {
            // For a copy that turns timed bToAllDay is FALSE, so one call serves both ways. Both
            // ends are set to the date under the mouse, and the former length is dropped.
            pApp->SetAllDay(bToAllDay);
            pApp->SetInterval(m_dtCaptureCurrent, m_dtCaptureCurrent);
        }
        // Goes to each copy, converted or not, so a move between resources alone is also followed.
        pApp->SetResourceID(m_nCaptureResource);
    }
    FileDragCopies(arRead);
    return TRUE;
}

DROPEFFECT CUIXPlannerViewDay::OnDragScroll(DWORD /*dwKeyState*/, CPoint /*point*/)
{
    return DROPEFFECT_SCROLL;
}

// ---- Keys ----

int CUIXPlannerViewDay::GetLastWorkingMinutesInView() const
{
    // Works in minutes from midnight. The last shown hour counts in full, hence the + 1: a working
    // end of 17:30 with 16 as the last shown hour gives min(1050, 1020), that is 17:00.
    const int nWorkingEnd = GetLastWorkingHour(FALSE) * 60 + GetLastWorkingMinute(FALSE);
    return std::min(nWorkingEnd, (GetLastViewHour() + 1) * 60);
}

// Hour and minute both come from the same clipped total. Clipping them apart could pair the hour
// of one limit with the minute of the other.
int CUIXPlannerViewDay::GetLastWorkingHourInView() const
{
    return GetLastWorkingMinutesInView() / 60;
}

int CUIXPlannerViewDay::GetLastWorkingMinuteInView() const
{
    return GetLastWorkingMinutesInView() % 60;
}

BOOL CUIXPlannerViewDay::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // While a capture runs, a key may only cancel it and must not move the selection too.
    if (CancelCaptureByKey())
        return TRUE;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    const int nDelta = GetTimeDelta();
    COleDateTime dtS = m_dtSelStart;
    COleDateTime dtE = m_dtSelEnd;
    // The key handlers count in slot starts, so an end at 10:59:59 becomes 10:30:00 with 30-minute
    // slots. These are copies; SetSelection widens the later end again.
    for (COleDateTime* pDate : {&dtS, &dtE})
        if (pDate->GetSecond() == 59)
            *pDate -= Minutes(nDelta - 1) + COleDateTimeSpan(0, 0, 0, 59);
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
        PageKey(nChar == VK_PRIOR, bShift, dtS, dtE);
        return TRUE;
    case VK_HOME:
    case VK_END:
        HomeEndKey(nChar == VK_HOME, bShift, dtS, dtE);
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        ArrowKey(nChar, bShift, dtS, dtE);
        return TRUE;
    default:
        return FALSE;
    }
}

void CUIXPlannerViewDay::PageKey(BOOL bUp, BOOL bShift, COleDateTime dtS, COleDateTime dtE)
{
    const int nDelta = GetTimeDelta();
    const int nOldPos = m_nScrollPos;
    // Scrolls first and compares positions, which shows whether there was anything left to scroll.
    // If not, the end jumps to the view date's first or last slot, 23:30 with half-hour rows.
    // Otherwise it moves by a page: 20 rows of 30 minutes are 10 hours.
    OnVScroll(bUp ? SB_PAGEUP : SB_PAGEDOWN, 0, NULL);
    if (m_nScrollPos == nOldPos)
        dtE = bUp ? AtTime(m_dtDate, 0, 0) : AtTime(m_dtDate, 23, 60 - nDelta);
    else
        dtE += Minutes((bUp ? -1 : 1) * m_nScrollPage * nDelta);
    // Without Shift the anchor joins the moved end, and SetSelection makes one slot of the two.
    if (!bShift)
        dtS = dtE;
    SetSelection(dtS, dtE, TRUE);
}

void CUIXPlannerViewDay::HomeEndKey(BOOL bHome, BOOL bShift, COleDateTime dtS, COleDateTime dtE)
{
    const int nDelta = GetTimeDelta();
    if (bHome) {
        dtE = AtTime(m_dtDate, GetFirstWorkingHourInView(), GetFirstWorkingMinuteInView() / nDelta * nDelta);
    } else {
        int nHour = GetLastWorkingHourInView();
        int nMinute = GetLastWorkingMinuteInView() / nDelta * nDelta;
        // The wanted slot is the one that ends at the working end. For 17:00 with 30-minute slots
        // the minute is 0, so it borrows an hour: 16 and 60 - 30 give 16:30. For 17:30 no
        // borrowing is needed and the slot is 17:00.
        if (nMinute < nDelta) {
            if (nHour > 0)
                nHour--;
            nMinute = 60;
        }
        dtE = AtTime(m_dtDate, nHour, nMinute - nDelta);
    }
    if (!bShift)
        dtS = dtE;
    // Scroll positions count from the first shown hour, not from midnight: 9:00 with half-hour
    // rows and a first hour of 7 is row 18 - 14 = 4.
    const int nRow = (dtE.GetHour() * 60 + dtE.GetMinute()) / nDelta - GetFirstViewHour() * 60 / nDelta;
    // Home brings its row to the top and End to the bottom. For row 33 and a page of 20 the
    // position is 14, which shows rows 14 to 33.
    if (nRow < m_nScrollPos || nRow > m_nScrollPos + m_nScrollPage)
        OnVScroll(SB_THUMBPOSITION, bHome ? nRow : nRow - m_nScrollPage + 1, NULL);
    SetSelection(dtS, dtE, TRUE);
}

void CUIXPlannerViewDay::ArrowKey(UINT nChar, BOOL bShift, COleDateTime dtS, COleDateTime dtE)
{
    const int nDelta = GetTimeDelta();
    const int nDays = GetViewDuration();
    BOOL bLeaves = FALSE;
    if (nChar == VK_LEFT || nChar == VK_RIGHT) {
        const BOOL bLeft = nChar == VK_LEFT;
        // With Shift only the moving end can cross the interval's edge. Without it the whole
        // selection moves, so the left edge is tested with the earlier end and the right edge with
        // the later one.
        const COleDateTime& dtA = bShift ? dtE : (dtS <= dtE ? dtS : dtE);
        const COleDateTime& dtB = bShift ? dtE : (dtS <= dtE ? dtE : dtS);
        COleDateTimeSpan step(1, 0, 0, 0);
        // Beyond the edge the step is the view's own page step from GetPrevDate or GetNextDate,
        // not a single day, so derived views can leave by a week.
        if (bLeft && IsOneDay(dtA, m_dtFirst)) {
            step = m_dtFirst - GetPrevDate();
            bLeaves = TRUE;
        } else if (!bLeft && IsOneDay(dtB, m_dtLast)) {
            step = GetNextDate() - m_dtFirst;
            bLeaves = TRUE;
        }
        if (bLeft)
            step = -step;
        dtE += step;
        // When the view leaves its interval the anchor moves along even with Shift, which shifts
        // the selection as a whole.
        if (!bShift || bLeaves)
            dtS += step;
    } else if (nChar == VK_UP) {
        dtE -= Minutes(nDelta);
        // Above the first day's first slot a view of several days takes the row step back and goes
        // one page step earlier at the same time of day. Otherwise the end stops at the first
        // shown hour.
        if (dtE < AtTime(m_dtFirst, GetFirstViewHour(), 0) && nDays > 1) {
            dtE += Minutes(nDelta);
            dtE -= m_dtFirst - GetPrevDate();
            bLeaves = TRUE;
        } else if (dtE < AtTime(m_dtDate, GetFirstViewHour(), 0)) {
            dtE = AtTime(m_dtDate, GetFirstViewHour(), 0);
        }
    } else {
        dtE += Minutes(nDelta);
        // Mirrors the upward case: past the last shown hour of the last day the time is kept and
        // the date moves on by a page step. Elsewhere the end stops at the day's last slot, 17:30
        // for a last hour of 17 and half-hour rows.
        if (dtE > AtTime(m_dtLast, GetLastViewHour(), 59, 59) && nDays > 1) {
            dtE -= Minutes(nDelta);
            dtE += GetNextDate() - m_dtFirst;
            bLeaves = TRUE;
        } else if (dtE > AtTime(m_dtDate, GetLastViewHour(), 60 - nDelta)) {
            dtE = AtTime(m_dtDate, GetLastViewHour(), 60 - nDelta);
        }
    }
    // After leaving the interval the anchor joins the end even with Shift, leaving one slot
    // selected.
    if ((nChar == VK_UP || nChar == VK_DOWN) && (!bShift || bLeaves))
        dtS = dtE;
    FollowSelection(nChar, dtS, dtE);
}

// Moves the view date with the selection's end: onto another interval (a new query), or scrolls a line when the
// selection left the grid.
void CUIXPlannerViewDay::FollowSelection(UINT nChar, const COleDateTime& dtS, const COleDateTime& dtE)
{
    if (!IsOneDay(dtE, m_dtDate)) {
        m_dtDate = UIXDateOnly(dtE);
        // The new interval keeps its number of days, which is read before m_dtFirst changes. Query
        // and layout follow, and SetSelection comes last because it works out the day flags from
        // the new m_dtFirst.
        if (m_dtDate < m_dtFirst || m_dtDate > m_dtLast) {
            const int nDays = GetViewDuration();
            m_dtFirst = CalcDateStart(m_dtDate);
            m_dtLast = UIXAddDays(m_dtFirst, nDays - 1) + UIXEndOfDaySpan();
            QueryAppointments();
            AdjustLayout(FALSE);
        }
        SetSelection(dtS, dtE, TRUE);
        return;
    }
    BOOL bOut = FALSE;
    // Only a grid with a scroll range can have its selection outside. Up looks at the top of the
    // earlier end, Down at the bottom of the later one.
    if (m_nScrollMax != 0 && nChar == VK_UP)
        bOut = GetRectFromDate(dtS <= dtE ? dtS : dtE).top < m_rectView.top;
    else if (m_nScrollMax != 0 && nChar == VK_DOWN)
        bOut = GetRectFromDate(dtS <= dtE ? dtE : dtS).bottom > m_rectView.bottom;
    // If a line scroll follows, the selection is set without its own redraw, so the view is not
    // painted once at the old position and again at the new one.
    SetSelection(dtS, dtE, !bOut);
    if (bOut)
        OnVScroll(nChar == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
}
