#include "UIXPlannerViewWeek.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewMonth.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewWeek, CUIXPlannerView)

namespace {

const int kWeekScrollMax = 50;
const int kWeekScrollPage = 1;

} // namespace

CUIXPlannerViewWeek::CUIXPlannerViewWeek() : m_bDrawTimeFinish(TRUE), m_bDrawTimeAsIcons(FALSE)
{
    m_dtLast = UIXAddDays(m_dtFirst, 6) + UIXEndOfDaySpan();
}

CUIXPlannerViewWeek::~CUIXPlannerViewWeek() = default;

COleDateTime CUIXPlannerViewWeek::GetWeekStart(const COleDateTime& date, int nFirstDay)
{
    return GetFirstWeekDay(date, nFirstDay == kUIXSunday ? kUIXMonday : nFirstDay);
}

COleDateTime CUIXPlannerViewWeek::CalcDateStart(const COleDateTime& date) const
{
    return GetWeekStart(date, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
}

void CUIXPlannerViewWeek::SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    COleDateTime dtFirst = dtStart;
    COleDateTime dtSecond = dtEnd;
    WidenToWholeDays(dtFirst, dtSecond);
    CUIXPlannerView::SetSelection(dtFirst, dtSecond, bRedraw);
}

void CUIXPlannerViewWeek::SetWeekInterval(const COleDateTime& day)
{
    m_dtFirst = CalcDateStart(day);
    m_dtLast = UIXAddDays(m_dtFirst, 6) + UIXEndOfDaySpan();
}

void CUIXPlannerViewWeek::SetDate(const COleDateTime& date)
{
    const COleDateTime day = UIXDateOnly(date);
    SetWeekInterval(day);
    CUIXPlannerView::SetDate(day);
}

void CUIXPlannerViewWeek::SetDrawTimeFinish(BOOL bDraw)
{
    if (m_bDrawTimeFinish == bDraw)
        return;
    m_bDrawTimeFinish = bDraw;
    AdjustLayout(TRUE);
}

void CUIXPlannerViewWeek::SetDrawTimeAsIcons(BOOL bDraw)
{
    if (m_bDrawTimeAsIcons == bDraw)
        return;
    m_bDrawTimeAsIcons = bDraw;
    AdjustLayout(TRUE);
}

void CUIXPlannerViewWeek::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView)
{
    if (IsActive())
        return;
    if (pOldView != NULL)
        m_dtDate = pOldView->GetDate();
    SetWeekInterval(UIXDateOnly(m_dtDate));
    if (pOldView != NULL)
        SetSelection(pOldView->GetSelectionStart(), pOldView->GetSelectionEnd(), FALSE);
    else
        SetSelection(m_dtDate, m_dtDate, FALSE);
    CUIXPlannerView::OnActivate(pControl, NULL);
}

void CUIXPlannerViewWeek::GetCaptionFormatStrings(CStringArray& arFormats)
{
    arFormats.RemoveAll();
    if (GetDrawFlags() & 0x800) {
        for (LPCTSTR psz : {_T("d\ndddd"), _T("d\nddd"), _T("d")})
            arFormats.Add(psz);
        return;
    }
    if (IsDayMonthOrder()) {
        for (LPCTSTR psz : {_T("dddd d MMMM"), _T("dddd d MMM"), _T("ddd d MMM"), _T("ddd d")})
            arFormats.Add(psz);
    } else {
        for (LPCTSTR psz : {_T("dddd MMMM d"), _T("dddd MMM d"), _T("ddd MMM d"), _T("ddd d")})
            arFormats.Add(psz);
    }
}

CString CUIXPlannerViewWeek::GetAccName() const
{
    return _T("Week View");
}

// ---- Layout: the 2 x 3 cells come with the week's layout ----

void CUIXPlannerViewWeek::AdjustLayoutRects(CDC* /*pDC*/, const CRect& /*rectClient*/)
{
    AdjustScrollSizes();
}

void CUIXPlannerViewWeek::AdjustRects()
{
}

void CUIXPlannerViewWeek::AdjustAppointments()
{
    CheckVisibleAppointments(FALSE);
    m_bToolTipsDirty = TRUE;
}

void CUIXPlannerViewWeek::AdjustScrollSizes()
{
    m_nScrollMax = kWeekScrollMax;
    m_nScrollPage = kWeekScrollPage;
    m_nScrollPos = kWeekScrollMax / 2;
    CUIXPlannerView::AdjustScrollSizes();
}

void CUIXPlannerViewWeek::OnPaint(CDC* pDC, const CRect& /*rectClient*/)
{
    RefreshToolTipsIfNeeded();
    OnDrawClient(pDC);
}

void CUIXPlannerViewWeek::OnDrawClient(CDC* pDC)
{
    DrawPlannerFill(pDC, GetRect(), TRUE);
}

BOOL CUIXPlannerViewWeek::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    return FALSE;
}

BOOL CUIXPlannerViewWeek::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    return ScrollByWeeks(nSBCode, nPos, pScrollBar);
}

BOOL CUIXPlannerViewWeek::OnScroll(UINT /*nScrollCode*/, UINT /*nPos*/, BOOL /*bDoScroll*/)
{
    return FALSE;
}

BOOL CUIXPlannerViewWeek::CanResizeAppointment(int nHit) const
{
    return CanResizeEnds(nHit);
}

void CUIXPlannerViewWeek::AdjustDayIcons(BYTE nFlags, const CRect& rectCell)
{
    AddCornerDownIcon(nFlags, rectCell);
}
