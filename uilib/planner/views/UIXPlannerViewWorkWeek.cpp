/*
 * Shows the working days of one week with the drawing and slots of the day view it derives from.
 * The interval is derived from the view date alone: it starts on that week's Monday and runs for
 * the planner's work-week length. That length is read through m_pControl, with a default of five
 * while no planner is attached, which is why OnActivate attaches the planner briefly.
 */
#include "UIXPlannerViewWorkWeek.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewWorkWeek, CUIXPlannerViewDay)

namespace {

const int kDefaultWorkWeekDays = 5;

} // namespace

CUIXPlannerViewWorkWeek::CUIXPlannerViewWorkWeek()
{
    m_dtLast = UIXAddDays(m_dtFirst, kDefaultWorkWeekDays - 1) + UIXEndOfDaySpan();
}

CUIXPlannerViewWorkWeek::~CUIXPlannerViewWorkWeek() = default;

int CUIXPlannerViewWorkWeek::GetWorkWeekDays() const
{
    // The constructor needs no planner, and neither does this: without one the default length
    // applies.
    return m_pControl != NULL ? m_pControl->GetWorkWeekDays() : kDefaultWorkWeekDays;
}

COleDateTime CUIXPlannerViewWorkWeek::CalcDateStart(const COleDateTime& date) const
{
    // Monday is fixed here, whatever first day of the week the planner is set to.
    return GetFirstWeekDay(date, kUIXMonday);
}

void CUIXPlannerViewWorkWeek::SetWeekInterval(const COleDateTime& day)
{
    m_dtFirst = CalcDateStart(day);
    // The first day counts, hence the minus one: with five days, Monday the 3rd gives the end of
    // Friday the 7th.
    m_dtLast = UIXAddDays(m_dtFirst, GetWorkWeekDays() - 1) + UIXEndOfDaySpan();
}

void CUIXPlannerViewWorkWeek::SetDate(const COleDateTime& date)
{
    const COleDateTime day = UIXDateOnly(date);
    SetWeekInterval(day);
    CUIXPlannerView::SetDate(day);
}

void CUIXPlannerViewWorkWeek::SetDateInterval(const COleDateTime& /*dtStart*/, const COleDateTime& /*dtEnd*/)
{
}

void CUIXPlannerViewWorkWeek::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView)
{
    if (IsActive())
        return;
    if (pOldView != NULL)
        m_dtDate = pOldView->GetDate();
    // The length is the planner's, read before the view is attached.
    m_pControl = pControl;
    SetWeekInterval(UIXDateOnly(m_dtDate));
    // The pointer was set only for the length; the view is unattached again when
    // ActivateOnFirstSlot does the real activation. Without the temporary pointer a planner with
    // another length would open with five days.
    m_pControl = NULL;
    ActivateOnFirstSlot(pControl);
}

CString CUIXPlannerViewWorkWeek::GetAccName() const
{
    return _T("Work Week View");
}

COleDateTime CUIXPlannerViewWorkWeek::GetNextDate() const
{
    // Steps by a full week, not by the work-week length, so the result is again a Monday.
    return UIXAddDays(m_dtFirst, 7);
}

COleDateTime CUIXPlannerViewWorkWeek::GetPrevDate() const
{
    return UIXAddDays(m_dtFirst, -7);
}
