/*
 * Shows a run of whole weeks as a grid of day cells and stacks the appointments in rows inside
 * them. Activation and the date setters start the interval on the first day of a week, and
 * scrolling shifts it by whole weeks. The layout takes the header and week bar off the view, cuts
 * the rest into one rectangle per day, files the appointments under the days they touch and places
 * the days in date order, since a long appointment looks back at the day before. A compressed
 * weekend puts Saturday and Sunday in one column and changes both the column count and the week's
 * first day.
 */
#include "UIXPlannerViewMonth.h"

#include "UIXAppointmentOrder.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CUIXPlannerViewMonth, CUIXPlannerView)

namespace {

const int kActivatedDuration = 35;
// Both limits are multiples of 7, as is the activated duration, so m_nDuration holds whole weeks
// even after it is clamped.
const int kMinDuration = 14;
const int kMaxDuration = 42;
const int kMonthScrollMax = 250;
const int kMonthScrollPage = 5;
const DWORD kDrawWeekBar = 0x200;

int FirstDayOfWeek()
{
    // The manager counts from 0 for Sunday, while the week functions here take a number one
    // higher. AdjustRects needs the 0-based number and gets it from GetGridFirstDay instead.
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
    // Saturday and Sunday can share a column only when they are neighbours in the same row. A week
    // starting on Sunday would put them at opposite ends, so it starts on Monday. GetGridFirstDay
    // makes the same substitution for the cells, and the two must agree or dates and rectangles
    // drift apart.
    if (m_bCompressWeekend && nFirstDay == kUIXSunday)
        nFirstDay = kUIXMonday;
    return GetFirstWeekDay(date, nFirstDay);
}

// Gives the start of the week that holds the first of the month, so the grid may open with days of
// the month before.
COleDateTime CUIXPlannerViewMonth::CalcDateStart(const COleDateTime& date) const
{
    const COleDateTime first(date.GetYear(), date.GetMonth(), 1, 0, 0, 0);
    return GetWeekStart(first, FirstDayOfWeek());
}

// Selects whole days only. The two dates may come in reverse order and keep it: from the 12th at
// 10:00 back to the 10th at 15:00, the first becomes the end of the 12th and the second the start
// of the 10th.
void CUIXPlannerViewMonth::SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    COleDateTime dtFirst = dtStart;
    COleDateTime dtSecond = dtEnd;
    WidenToWholeDays(dtFirst, dtSecond);
    CUIXPlannerView::SetSelection(dtFirst, dtSecond, bRedraw);
}

// Expects a date that already begins a week. The last moment is the end of the final day, so
// comparisons with m_dtLast count all of that day as shown.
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
    // A day already shown leaves the interval where it is, so picking a date in the grid does not
    // make it jump. Otherwise the week of that day becomes the top row.
    if (day > m_dtLast || day < m_dtFirst)
        SetIntervalFrom(GetWeekStart(day, FirstDayOfWeek()));
    if (day > m_dtLast || day < m_dtFirst)
        day = m_dtFirst;
    CUIXPlannerView::SetDate(day);
}

void CUIXPlannerViewMonth::SetDateInterval(const COleDateTime& dtStart, const COleDateTime& dtEnd)
{
    const long nDays = UIXWholeDays(dtEnd - dtStart);
    // Rounds up to whole weeks, then clamps to two to six of them: 30 days give 28 and then 35, 3
    // days give 7 and then 14, and 50 days give 56 and then 42.
    int nDuration = 7 * (int)(nDays / 7);
    if (nDays > nDuration)
        nDuration += 7;
    m_nDuration = nDuration < kMinDuration ? kMinDuration : nDuration > kMaxDuration ? kMaxDuration : nDuration;
    COleDateTime dtFrom = dtStart;
    // With weeks moved to Monday, a Sunday start would fall back to the Monday six days before it.
    // One day more takes it to the Monday that follows, while a start on Monday to Saturday still
    // lands in its own week.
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
    // Weeks that begin on Monday have the same start either way, so only the cells change.
    if (CUIXPlannerManagerCtrl::GetFirstDayOfWeek() == 1) {
        AdjustLayout(TRUE);
        return;
    }
    // With Sunday as the first day the start of the week differs between the two modes.
    // Compressing moves a Sunday start back six days, so the last six days shown before drop out;
    // SetDate then moves the interval again if the current date was among them.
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
    // A duration set earlier through SetDateInterval does not survive activation.
    m_nDuration = kActivatedDuration;
    SetIntervalFrom(CalcDateStart(UIXDateOnly(m_dtDate)));
    // Five weeks do not cover every month. If the 1st is a Sunday and weeks begin on Monday, the
    // grid starts six days earlier and ends on the 29th; a date on the 30th or 31st is then
    // replaced by the first day shown.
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

// ---- Layout ----

void CUIXPlannerViewMonth::AdjustLayoutRects(CDC* /*pDC*/, const CRect& /*rectClient*/)
{
    m_nHeaderHeight = m_nRowHeight;
    // Depends on the header height set just above. The view's left edge moves before the scroll
    // sizes are adjusted, its top edge only afterwards.
    m_nWeekBarWidth = (GetDrawFlags() & kDrawWeekBar) != 0 ? m_nHeaderHeight + 3 : 0;
    m_rectView.left += m_nWeekBarWidth;
    AdjustScrollSizes();
    m_rectView.top += m_nHeaderHeight;
}

int CUIXPlannerViewMonth::GetColumnCount() const
{
    return m_bCompressWeekend ? 6 : 7;
}

// The first day of the week, 0 Sunday: a compressed weekend never begins a week on Sunday.
int CUIXPlannerViewMonth::GetGridFirstDay() const
{
    const int nFirst = CUIXPlannerManagerCtrl::GetFirstDayOfWeek();
    return m_bCompressWeekend && nFirst == 0 ? 1 : nFirst;
}

void CUIXPlannerViewMonth::AdjustRects()
{
    const CRect& r = m_rectView;
    const int nDays = GetViewDuration();
    const int nWeeks = nDays / 7;
    const int nColumns = GetColumnCount();
    if (nWeeks <= 0)
        return;
    // The step from cell to cell is cw + 1 or ch + 1, which leaves one pixel between neighbours.
    // Rounding leftovers go to the last column and row: 703 pixels over 7 columns give cw = 99,
    // and the last cell runs from 600 to 703.
    const int cw = Round((double)r.Width() / nColumns) - 1;
    const int ch = Round((double)r.Height() / nWeeks) - 1;
    const int nFirst = GetGridFirstDay();
    if (m_arDayRects.GetSize() != nDays)
        m_arDayRects.SetSize(nDays);
    for (int nRow = 0; nRow < nWeeks; nRow++) {
        const int nTop = r.top + nRow * (ch + 1);
        const int nBottom = nRow == nWeeks - 1 ? r.bottom : nTop + ch;
        CRect rect(r.left, nTop, r.left + cw, nBottom);
        int nMoved = 0;
        for (int k = 0; k < 7; k++) {
            // -1 is the row's Saturday, 0 the Sunday after it.
            const int nWeekDay = nFirst + k - 7;
            // Weekday numbers are shifted by a week: with Monday first (1), k = 5 gives -1 and k =
            // 6 gives 0. GetGridFirstDay rules out a Sunday start when compressed, so the Saturday
            // half is set just before the Sunday half that relies on its bottom.
            const BOOL bSaturday = m_bCompressWeekend && nWeekDay == -1;
            if (bSaturday) {
                rect.bottom = nTop + ch / 2;
            } else if (m_bCompressWeekend && nWeekDay == 0) {
                rect.top = rect.bottom + 1;
                rect.bottom = nBottom;
            } else {
                rect.top = nTop;
                rect.bottom = nBottom;
            }
            m_arDayRects[7 * nRow + k] = rect;
            // Saturday does not advance the column, so Sunday lands beneath it. With ch = 99,
            // Saturday ends 49 pixels below the row's top and Sunday begins at 50.
            if (bSaturday)
                continue;
            rect.OffsetRect(cw + 1, 0);
            if (++nMoved == nColumns - 1)
                rect.right = r.right;
        }
    }
    AdjustWeekBarRects(nWeeks);
}

void CUIXPlannerViewMonth::AdjustWeekBarRects(int nWeeks)
{
    m_arWeekBarRects.RemoveAll();
    if (m_nWeekBarWidth <= 0 || m_arDayRects.GetSize() < 2)
        return;
    // A week that begins with the weekend halves takes its box from the Monday.
    const int nFirstCell = m_bCompressWeekend && m_arDayRects[0].top != m_arDayRects[1].top ? 2 : 0;
    m_arWeekBarRects.SetSize(nWeeks);
    for (int nRow = 0; nRow < nWeeks; nRow++) {
        const CRect& rectCell = m_arDayRects[nFirstCell + 7 * nRow];
        // The box lies left of the cells and starts below the caption row. It is m_nRowHeight
        // wide, three pixels less than the bar.
        CRect rect(m_rectView.left - m_nRowHeight, rectCell.top + m_nRowHeight, m_rectView.left, rectCell.bottom);
        rect.InflateRect(0, 1);
        m_arWeekBarRects[nRow] = rect;
    }
}

void CUIXPlannerViewMonth::AdjustAppointments()
{
    XUIXAppointmentArray* pQueried = GetQueriedAppointments();
    const int nDays = GetViewDuration();
    const BOOL bNoQueried = pQueried == NULL || pQueried->IsEmpty();
    // Day rectangles that do not match the duration would be indexed wrongly, so nothing is placed
    // until AdjustRects has run for the current one.
    if ((bNoQueried && m_arDragAppointments.IsEmpty()) || m_arDayRects.GetSize() != nDays) {
        ClearUpDownIcons();
        return;
    }
    const BOOL bDragShown = IsDragOverlayShown();
    XUIXAppointmentArray arLong;
    for (int nPass = 0; nPass < 2; nPass++) {
        const XUIXAppointmentArray* pApps = nPass == 0 ? pQueried : (bDragShown ? &m_arDragAppointments : NULL);
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            CUIXAppointment* pApp = pApps->GetAt(i);
            if (pApp == NULL)
                continue;
            // Old parts must go before placement, because PlaceDay takes existing parts as the
            // work of earlier days in this same pass.
            pApp->ResetDraw();
            if (IsLongAppointment(*pApp))
                arLong.Add(pApp);
        }
    }
    SortAppointments(arLong);
    // Each day's appointments in the order of placement: the long ones sorted, then the short dragged copies,
    // then the short queried ones. Filed once, so that a day looks at its own appointments only.
    m_arDayApps.assign(nDays, std::vector<CUIXAppointment*>());
    FileByDay(arLong, TRUE, m_arDayApps);
    if (bDragShown)
        FileByDay(m_arDragAppointments, FALSE, m_arDayApps);
    FileByDay(*pQueried, FALSE, m_arDayApps);
    // Must run in ascending order: PlaceDay reads the previous day's rectangle to keep a long
    // appointment in its row.
    for (int nDay = 0; nDay < nDays; nDay++)
        PlaceDay(nDay, m_arDayApps[nDay]);
    CheckVisibleAppointments(TRUE);
    // The lists hold plain pointers and live only during this method. CheckVisibleAppointments
    // needs them filled; called at other times it finds the size wrong and leaves the work to the
    // base class.
    m_arDayApps.clear();
    m_bToolTipsDirty = TRUE;
}

// The days' own appointments as the placement filed them: a day with a hidden one gets its down icon.
void CUIXPlannerViewMonth::CheckVisibleAppointments(BOOL bBelowOnly)
{
    const int nDays = GetViewDuration();
    if ((int)m_arDayApps.size() != nDays || m_arDayRects.GetSize() != nDays || m_pControl == NULL) {
        CUIXPlannerView::CheckVisibleAppointments(bBelowOnly);
        return;
    }
    ClearUpDownIcons();
    if (m_pControl->GetUpDownImageSize() == CSize(0, 0))
        return;
    const BOOL bOverlay = IsDragOverlayShown();
    for (int nDay = 0; nDay < nDays; nDay++) {
        const COleDateTime date = UIXAddDays(m_dtFirst, nDay);
        BYTE nFlags = 0;
        for (CUIXAppointment* pApp : m_arDayApps[nDay]) {
            if (pApp->IsDrawVisible(date))
                continue;
            const BOOL bDragged = std::find(m_arDragAppointments.GetData(),
                                            m_arDragAppointments.GetData() + m_arDragAppointments.GetSize(),
                                            pApp) != m_arDragAppointments.GetData() + m_arDragAppointments.GetSize();
            // While the dragged copies are shown, the original being moved does not count as
            // hidden, so it raises no icon in the day it is leaving.
            if (!bDragged && bOverlay && IsMovedByDrag(*pApp))
                continue;
            nFlags |= HiddenSide(pApp->GetDrawRect(date), m_arDayRects[nDay], bBelowOnly);
            if (nFlags == 3)
                break;
        }
        if (nFlags != 0)
            AdjustDayIcons(nFlags, m_arDayRects[nDay]);
    }
}

// Appends the appointments (the long or the short ones) to the lists of the shown days they touch.
void CUIXPlannerViewMonth::FileByDay(const XUIXAppointmentArray& arApps, BOOL bLong, XDayLists& days) const
{
    const int nDays = (int)days.size();
    // DoubleFromDate turns OLE dates into a continuous count, so that floor yields the right day
    // before 30 December 1899 too: -1.25 becomes -0.75, which is day -1, where a plain floor would
    // give -2.
    const double dFirst = floor(COleDateTime::DoubleFromDate(m_dtFirst.m_dt));
    for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
        CUIXAppointment* pApp = arApps[i];
        if (pApp == NULL || IsLongAppointment(*pApp) != bLong)
            continue;
        // Candidate days around the start's and the finish's; the calendar test decides.
        const int nFrom = std::max(0, (int)(floor(COleDateTime::DoubleFromDate(pApp->GetStart().m_dt)) - dFirst) - 1);
        // The range is one day wider on each side and is cut to the shown days. A start at offset
        // 3 and a finish at offset 4 make 2 to 5 the candidates; an appointment wholly outside
        // leaves the range empty or fails the calendar test.
        const int nTo = std::min(nDays - 1, (int)(floor(COleDateTime::DoubleFromDate(pApp->GetFinish().m_dt)) - dFirst) + 1);
        for (int nDay = nFrom; nDay <= nTo; nDay++)
            if (IsAppointmentInDate(*pApp, UIXAddDays(m_dtFirst, nDay)))
                days[nDay].push_back(pApp);
    }
}

// Long appointments first, then the short ones in the rows left free; a long one keeps its row along a week.
void CUIXPlannerViewMonth::PlaceDay(int nDay, const std::vector<CUIXAppointment*>& arDay)
{
    const COleDateTime date = UIXAddDays(m_dtFirst, nDay);
    const CRect& rectCell = m_arDayRects[nDay];
    CRect rectArea = rectCell;
    rectArea.top += m_nRowHeight + 1;
    rectArea.DeflateRect(1, 0);
    // False where a new grid row begins and on a Sunday beneath its Saturday. There a long
    // appointment takes the lowest free row again instead of following the day before.
    const BOOL bSameTop = nDay == 0 || m_arDayRects[nDay - 1].top == rectCell.top;
    const BOOL bSameBottom = nDay == 0 || m_arDayRects[nDay - 1].bottom == rectCell.bottom;
    const int nRowStep = m_nRowHeight + 2;
    CArray<int, int> arUsedRows;
    for (CUIXAppointment* pApp : arDay) {
        const BOOL bLong = IsLongAppointment(*pApp);
        int nRow = 0;
        while (ContainsRow(arUsedRows, nRow))
            nRow++;
        CRect rect(rectArea.left, rectArea.top + nRow * nRowStep, rectArea.right,
                   rectArea.top + nRow * nRowStep + m_nRowHeight);
        const BOOL bHasParts = !pApp->GetDrawParts().IsEmpty();
        if (nDay > 0 && bSameTop && bLong && bHasParts) {
            // Yesterday's row wins over the lowest free one. If A held row 0 and B row 1 and A has
            // ended, B still goes to row 1, and row 0 stays free for a later entry in the list.
            const CRect rectBefore = pApp->GetDrawRect(UIXAddDays(date, -1));
            if (!rectBefore.IsRectEmpty() && rectBefore.top != rect.top) {
                rect.top = rectBefore.top;
                rect.bottom = rectBefore.bottom;
            }
        }
        const BOOL bShortAcross = !bLong && !IsOneDay(pApp->GetStart(), pApp->GetFinish());
        // Same top but another bottom means a compressed Saturday that follows Friday in its row.
        // The other case is a short appointment that runs past midnight. Both matter only if an
        // earlier day has already given the appointment a part.
        if (((bSameTop && !bSameBottom) || bShortAcross) && bHasParts) {
            CRect rectShown;
            rectShown.IntersectRect(rect, rectCell);
            if (rectShown.Height() < rect.Height() || rectShown.bottom >= rectArea.bottom || !bLong) {
                CRect rectLower = rect;
                rectLower.OffsetRect(0, 1);
                pApp->SetDrawRect(rectLower, date);
            }
        }
        pApp->SetDrawRect(rect, date);
        // The row is worked out from the final top, since following the day before may have
        // changed it. Hidden appointments take up rows as well.
        arUsedRows.Add((rect.top - rectArea.top) / nRowStep);
        // Shown only when the whole part lies above the cell's bottom.
        const CRect rectPart = pApp->GetDrawRect(date);
        CRect rectShown;
        rectShown.IntersectRect(rectPart, rectArea);
        // With a cell 99 high and rows of 20, parts end at 41, 63, 85 and 107, so three are shown
        // and the fourth is hidden. A Saturday half 49 high shows just one.
        pApp->SetDrawVisible(rectShown.Height() == rectPart.Height() && rectShown.bottom < rectArea.bottom, date);
    }
}

BOOL CUIXPlannerViewMonth::ContainsRow(const CArray<int, int>& arRows, int nRow)
{
    for (INT_PTR i = 0; i < arRows.GetSize(); i++)
        if (arRows[i] == nRow)
            return TRUE;
    return FALSE;
}

void CUIXPlannerViewMonth::AdjustScrollSizes()
{
    // Once both values are set, the condition fails and later layouts keep the scroll position. It
    // starts in the middle, at 125, leaving the thumb room both ways.
    if (m_nScrollPage != kMonthScrollPage && m_nScrollMax != kMonthScrollMax) {
        m_nScrollPage = kMonthScrollPage;
        m_nScrollMax = kMonthScrollMax;
        m_nScrollPos = kMonthScrollMax / 2;
    }
    CUIXPlannerView::AdjustScrollSizes();
}

// ---- Hit testing ----

int CUIXPlannerViewMonth::HitTestArea(const CPoint& point) const
{
    int nArea = CUIXPlannerView::HitTestArea(point);
    if (nArea == 6) {
        if (IsInDayCaption(point))
            nArea = 7;
    } else if (nArea == 0) {
        if (point.x < m_rectView.left || point.x > m_rectView.right) {
            if (point.x >= 0 && point.x < m_nWeekBarWidth)
                nArea = GetWeekFromPoint(point) != -1 ? 8 : 2;
        } else if (point.y >= 0 && point.y < m_nHeaderHeight) {
            nArea = 3;
        }
    }
    return nArea;
}

int CUIXPlannerViewMonth::GetWeekFromPoint(const CPoint& point) const
{
    if (point.x < 0 || point.x >= m_nWeekBarWidth)
        return -1;
    for (INT_PTR i = 0; i < m_arWeekBarRects.GetSize(); i++)
        if (m_arWeekBarRects[i].PtInRect(point))
            return (int)i;
    return -1;
}

DROPEFFECT CUIXPlannerViewMonth::GetDropEffectAtPoint(DWORD dwKeyState, const CPoint& point)
{
    const int nArea = HitTestArea(point);
    if (nArea == 0 || nArea == 3)
        return DROPEFFECT_NONE;
    return GetDropEffect(dwKeyState, point);
}

BOOL CUIXPlannerViewMonth::CanResizeAppointment(int nHit) const
{
    // Accepts only hits 15 and 16, the left and right ends; the base class would also take 13 and
    // 14.
    return CanResizeEnds(nHit);
}

void CUIXPlannerViewMonth::AdjustDayIcons(BYTE nFlags, const CRect& rectCell)
{
    AddCornerDownIcon(nFlags, rectCell);
}

// ---- Scrolling and keys ----

BOOL CUIXPlannerViewMonth::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    return ScrollByWeeks(nSBCode, nPos, pScrollBar);
}

BOOL CUIXPlannerViewMonth::OnScroll(UINT /*nScrollCode*/, UINT /*nPos*/, BOOL /*bDoScroll*/)
{
    // Neither scrolls nor reports that scrolling is possible; the wheel and the keys go through
    // OnVScroll.
    return FALSE;
}

BOOL CUIXPlannerViewMonth::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // Comes first, so that during a resize any key cancels the capture and does nothing else.
    if (CancelCaptureByKey())
        return TRUE;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (OnWeekPageKey(nChar, bShift, GetWeekStart(m_dtDate, FirstDayOfWeek())))
        return TRUE;
    switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        const int nDays = nChar == VK_LEFT ? -1 : nChar == VK_RIGHT ? 1 : nChar == VK_UP ? -7 : 7;
        // Counts from the end of the selection, not from m_dtDate, so repeated presses with Shift
        // go on extending it. A target outside the shown interval scrolls the view and collapses
        // the selection to that day, even with Shift.
        MoveSelectionEndTo(UIXAddDays(m_dtSelEnd, nDays), bShift);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
