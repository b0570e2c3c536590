#include "UIXPlannerViewMonth.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewMonth, CUIXPlannerView)

namespace {

const int kActivatedDuration = 35;
const int kMinDuration = 14;
const int kMaxDuration = 42;
const int kMonthScrollMax = 250;
const int kMonthScrollPage = 5;
const DWORD kDrawWeekBar = 0x200;

int FirstDayOfWeek()
{
    return CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1;
}

} // namespace

CUIXPlannerViewMonth::CUIXPlannerViewMonth()
    : m_nHeaderHeight(0), m_nWeekBarWidth(0), m_nDuration(kActivatedDuration), m_bDrawTimeFinish(TRUE),
      m_bDrawTimeAsIcons(FALSE), m_bCompressWeekend(TRUE)
{
    m_dtLast = UIXAddDays(m_dtFirst, kActivatedDuration - 1) + UIXEndOfDaySpan();
}

CUIXPlannerViewMonth::~CUIXPlannerViewMonth() = default;

// ---- Dates ----

COleDateTime CUIXPlannerViewMonth::GetWeekStart(const COleDateTime& date, int nFirstDay) const
{
    if (m_bCompressWeekend && nFirstDay == kUIXSunday)
        nFirstDay = kUIXMonday;
    return GetFirstWeekDay(date, nFirstDay);
}

COleDateTime CUIXPlannerViewMonth::CalcDateStart(const COleDateTime& date) const
{
    const COleDateTime first(date.GetYear(), date.GetMonth(), 1, 0, 0, 0);
    return GetWeekStart(first, FirstDayOfWeek());
}

void CUIXPlannerViewMonth::WidenToWholeDays(COleDateTime& dtFirst, COleDateTime& dtSecond)
{
    const BOOL bForward = dtFirst < dtSecond || UIXDateOnly(dtFirst) == UIXDateOnly(dtSecond);
    COleDateTime& dtEarlier = bForward ? dtFirst : dtSecond;
    COleDateTime& dtLater = bForward ? dtSecond : dtFirst;
    dtEarlier = UIXDateOnly(dtEarlier);
    dtLater = UIXDateOnly(dtLater) + UIXEndOfDaySpan();
}

void CUIXPlannerViewMonth::SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    COleDateTime dtFirst = dtStart;
    COleDateTime dtSecond = dtEnd;
    WidenToWholeDays(dtFirst, dtSecond);
    CUIXPlannerView::SetSelection(dtFirst, dtSecond, bRedraw);
}

void CUIXPlannerViewMonth::SetIntervalFrom(const COleDateTime& dtStart)
{
    m_dtFirst = dtStart;
    m_dtLast = UIXAddDays(dtStart, m_nDuration - 1) + UIXEndOfDaySpan();
}

void CUIXPlannerViewMonth::KeepDateShown()
{
    if (m_dtDate > m_dtLast || m_dtDate < m_dtFirst)
        m_dtDate = m_dtFirst;
}

void CUIXPlannerViewMonth::SetDate(const COleDateTime& date)
{
    COleDateTime day = UIXDateOnly(date);
    if (day > m_dtLast || day < m_dtFirst)
        SetIntervalFrom(GetWeekStart(day, FirstDayOfWeek()));
    if (day > m_dtLast || day < m_dtFirst)
        day = m_dtFirst;
    CUIXPlannerView::SetDate(day);
}

void CUIXPlannerViewMonth::SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd)
{
    const long nDays = UIXWholeDays(dtEnd - dtStart);
    int nDuration = 7 * (int)(nDays / 7);
    if (nDays > nDuration)
        nDuration += 7;
    m_nDuration = nDuration < kMinDuration ? kMinDuration : nDuration > kMaxDuration ? kMaxDuration : nDuration;
    COleDateTime dtFrom = dtStart;
    if (m_bCompressWeekend && CUIXPlannerManagerCtrl::GetFirstDayOfWeek() == 0)
        dtFrom = UIXAddDays(dtStart, 1);
    SetIntervalFrom(GetWeekStart(dtFrom, FirstDayOfWeek()));
    KeepDateShown();
    SetDate(m_dtDate);
}

void CUIXPlannerViewMonth::SetCompressWeekend(BOOL bCompress)
{
    if (m_bCompressWeekend == bCompress)
        return;
    m_bCompressWeekend = bCompress;
    if (CUIXPlannerManagerCtrl::GetFirstDayOfWeek() == 1) {
        AdjustLayout(TRUE);
        return;
    }
    SetIntervalFrom(GetWeekStart(m_dtFirst, FirstDayOfWeek()));
    SetDate(m_dtDate);
}

void CUIXPlannerViewMonth::SetDrawTimeFinish(BOOL bDraw)
{
    if (m_bDrawTimeFinish == bDraw)
        return;
    m_bDrawTimeFinish = bDraw;
    AdjustLayout(TRUE);
}

void CUIXPlannerViewMonth::SetDrawTimeAsIcons(BOOL bDraw)
{
    if (m_bDrawTimeAsIcons == bDraw)
        return;
    m_bDrawTimeAsIcons = bDraw;
    AdjustLayout(TRUE);
}

void CUIXPlannerViewMonth::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView)
{
    if (IsActive())
        return;
    if (pOldView != NULL)
        m_dtDate = pOldView->GetDate();
    m_nDuration = kActivatedDuration;
    SetIntervalFrom(CalcDateStart(UIXDateOnly(m_dtDate)));
    KeepDateShown();
    if (pOldView != NULL)
        SetSelection(pOldView->GetSelectionStart(), pOldView->GetSelectionEnd(), FALSE);
    else
        SetSelection(m_dtDate, m_dtDate, FALSE);
    CUIXPlannerView::OnActivate(pControl, NULL);
}

void CUIXPlannerViewMonth::GetCaptionFormatStrings(CStringArray& arFormats)
{
    arFormats.RemoveAll();
    arFormats.Add(_T("dddd"));
    arFormats.Add(_T("ddd"));
}

CString CUIXPlannerViewMonth::GetAccName() const
{
    return _T("Month View");
}

// ---- Layout: the header and week bar are taken from the view; the cells come with the month's layout ----

void CUIXPlannerViewMonth::AdjustLayoutRects(CDC* /*pDC*/, const CRect& /*rectClient*/)
{
    m_nHeaderHeight = m_nRowHeight;
    m_nWeekBarWidth = (GetDrawFlags() & kDrawWeekBar) != 0 ? m_nHeaderHeight + 3 : 0;
    m_rectView.left += m_nWeekBarWidth;
    AdjustScrollSizes();
    m_rectView.top += m_nHeaderHeight;
}

void CUIXPlannerViewMonth::AdjustRects()
{
    m_arWeekBarRects.RemoveAll();
}

void CUIXPlannerViewMonth::AdjustAppointments()
{
    CheckVisibleAppointments(FALSE);
    m_bToolTipsDirty = TRUE;
}

void CUIXPlannerViewMonth::AdjustScrollSizes()
{
    if (m_nScrollPage != kMonthScrollPage && m_nScrollMax != kMonthScrollMax) {
        m_nScrollPage = kMonthScrollPage;
        m_nScrollMax = kMonthScrollMax;
        m_nScrollPos = kMonthScrollMax / 2;
    }
    CUIXPlannerView::AdjustScrollSizes();
}

void CUIXPlannerViewMonth::OnPaint(CDC* pDC, const CRect& /*rectClient*/)
{
    RefreshToolTipsIfNeeded();
    OnDrawClient(pDC);
}

void CUIXPlannerViewMonth::OnDrawClient(CDC* pDC)
{
    DrawPlannerFill(pDC, GetRect(), TRUE);
}

BOOL CUIXPlannerViewMonth::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    return FALSE;
}
