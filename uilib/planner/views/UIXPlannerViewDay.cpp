#include "UIXPlannerViewDay.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

#include <algorithm>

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
    if (m_dtDate < m_dtFirst)
        return UIXAddDays(m_dtFirst, -1);
    if (m_dtDate > m_dtLast)
        return UIXAddDays(m_dtFirst, 1);
    return m_dtFirst;
}

void CUIXPlannerViewDay::SetDate(const COleDateTime& date)
{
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

// ---- Layout and painting: the time bar, captions and grid come with the day view's layout ----

void CUIXPlannerViewDay::AdjustLayoutRects(CDC* /*pDC*/, const CRect& /*rectClient*/)
{
    if (IsCurrentTimeVisible())
        StartTimer(FALSE);
    else
        StopTimer(FALSE);
    AdjustScrollSizes();
}

void CUIXPlannerViewDay::AdjustRects()
{
}

void CUIXPlannerViewDay::AdjustAppointments()
{
    CheckVisibleAppointments(FALSE);
    m_bToolTipsDirty = TRUE;
}

void CUIXPlannerViewDay::OnPaint(CDC* pDC, const CRect& /*rectClient*/)
{
    RefreshToolTipsIfNeeded();
    OnDrawClient(pDC);
}

void CUIXPlannerViewDay::OnDrawClient(CDC* pDC)
{
    DrawPlannerFill(pDC, GetRect(), TRUE);
}

BOOL CUIXPlannerViewDay::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    return FALSE;
}

CRect CUIXPlannerViewDay::GetRect() const
{
    CRect rect = m_rectView;
    rect.left = m_rectTimeBar.left;
    return rect;
}

// ---- Activation ----

COleDateTime CUIXPlannerViewDay::FirstWorkingSlot(const CUIXPlannerManagerCtrl* pControl, const COleDateTime& day,
                                                  COleDateTime& dtSlotEnd) const
{
    const int nDelta = GetTimeDeltaInMinutes(pControl != NULL ? pControl->GetTimeScale() : 0);
    int nHour = 9;
    int nMinute = 0;
    if (pControl != NULL) {
        nHour = pControl->GetFirstWorkingHour(FALSE);
        nMinute = pControl->GetFirstWorkingMinute(FALSE);
        const int nViewHour = pControl->GetFirstViewHour();
        if (nHour * 60 + nMinute < nViewHour * 60) {
            nHour = nViewHour;
            nMinute = pControl->GetFirstViewMinute();
        }
    }
    const COleDateTime dtSlot = UIXDateOnly(day) + COleDateTimeSpan(0, nHour, nMinute / nDelta * nDelta, 0);
    dtSlotEnd = dtSlot + COleDateTimeSpan(0, 0, nDelta - 1, 59);
    return dtSlot;
}

void CUIXPlannerViewDay::ActivateOnFirstSlot(CUIXPlannerManagerCtrl* pControl)
{
    COleDateTime dtSlotEnd;
    const COleDateTime dtSlot = FirstWorkingSlot(pControl, m_dtFirst, dtSlotEnd);
    CUIXPlannerView::OnActivate(pControl, NULL);
    SetSelection(dtSlot, dtSlotEnd, TRUE);
}

void CUIXPlannerViewDay::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView)
{
    if (IsActive())
        return;
    if (pOldView != NULL)
        m_dtDate = pOldView->GetDate();
    m_dtFirst = UIXDateOnly(m_dtDate);
    m_dtLast = m_dtFirst + UIXEndOfDaySpan();
    ActivateOnFirstSlot(pControl);
}

void CUIXPlannerViewDay::OnDeactivate(CUIXPlannerView* pNewView)
{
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
    return m_pControl != NULL ? m_pControl->GetFirstViewHour() : 0;
}

int CUIXPlannerViewDay::GetLastViewHour() const
{
    return m_pControl != NULL ? m_pControl->GetLastViewHour() : 23;
}

int CUIXPlannerViewDay::GetViewHours() const
{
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
    return nHour * 60 + nMinute < m_pControl->GetFirstViewHour() * 60 ? m_pControl->GetFirstViewMinute() : nMinute;
}

// ---- The current-time marker ----

BOOL CUIXPlannerViewDay::IsCurrentTimeVisible() const
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime dtFrom = UIXDateOnly(m_dtFirst) + COleDateTimeSpan(0, GetFirstViewHour(), 0, 0);
    const COleDateTime dtTo = UIXDateOnly(m_dtLast) + COleDateTimeSpan(0, GetLastViewHour(), 59, 59);
    return dtFrom <= now && now <= dtTo;
}

void CUIXPlannerViewDay::StartTimer(BOOL bTick)
{
    CWnd* pWnd = GetPlannerWnd();
    if (pWnd == NULL)
        return;
    if (m_nTimerID == 0) {
        m_dtCurrentTime = COleDateTime::GetCurrentTime();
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
    if (!IsCurrentTimeVisible())
        StopTimer(FALSE);
    m_dtCurrentTime = COleDateTime::GetCurrentTime();
    return TRUE;
}
