/*
 * Lays out, paints and steers by keyboard a seven-day week in two columns of cells. SetDate and
 * OnActivate set the interval m_dtFirst to m_dtLast, and AdjustRects then fills m_arDayRects with
 * seven rectangles whose index is the number of days from m_dtFirst. AdjustAppointments and
 * OnDrawClient both rely on that index and give up when the count doesn't match, so the rectangles
 * have to be ready before either runs. A first day of Sunday is replaced by Monday both in the
 * date calculation and in the cell layout, and the two have to stay in step.
 */
#include "UIXPlannerViewWeek.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewMonth.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXPlannerViewWeek, CUIXPlannerView)

namespace {

// The range doesn't depend on the dates shown; AdjustScrollSizes puts the position in the middle,
// which leaves room to scroll either way.
const int kWeekScrollMax = 50;
const int kWeekScrollPage = 1;

} // namespace

CUIXPlannerViewWeek::CUIXPlannerViewWeek() : m_bDrawTimeFinish(TRUE), m_bDrawTimeAsIcons(FALSE)
{
    // Six days on plus the end-of-day span makes seven whole days, both ends included. The start
    // isn't moved to a week boundary here; SetWeekInterval does that on activation or on a new
    // date.
    m_dtLast = UIXAddDays(m_dtFirst, 6) + UIXEndOfDaySpan();
}

CUIXPlannerViewWeek::~CUIXPlannerViewWeek() = default;

// Sunday is turned into Monday because Saturday and Sunday share one cell and so must be
// neighbours in the week. A week starting on Sunday would put them at its opposite ends.
COleDateTime CUIXPlannerViewWeek::GetWeekStart(const COleDateTime& date, int nFirstDay)
{
    return GetFirstWeekDay(date, nFirstDay == kUIXSunday ? kUIXMonday : nFirstDay);
}

COleDateTime CUIXPlannerViewWeek::CalcDateStart(const COleDateTime& date) const
{
    // The planner counts the first day from zero, with zero for Sunday, as AdjustRects shows.
    // Adding one gives the numbering that GetWeekStart compares with kUIXSunday.
    return GetWeekStart(date, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
}

// The widening works in place on its arguments, so it gets copies and the caller's dates stay as
// they were.
void CUIXPlannerViewWeek::SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    COleDateTime dtFirst = dtStart;
    COleDateTime dtSecond = dtEnd;
    WidenToWholeDays(dtFirst, dtSecond);
    CUIXPlannerView::SetSelection(dtFirst, dtSecond, bRedraw);
}

void CUIXPlannerViewWeek::SetWeekInterval(const COleDateTime& day)
{
    // Both ends are set together so that the interval keeps its seven days. For a week starting on
    // Monday the 3rd, m_dtLast is the end of Sunday the 9th.
    m_dtFirst = CalcDateStart(day);
    m_dtLast = UIXAddDays(m_dtFirst, 6) + UIXEndOfDaySpan();
}

void CUIXPlannerViewWeek::SetDate(const COleDateTime& date)
{
    const COleDateTime day = UIXDateOnly(date);
    // The time of day is dropped first, so that the week starts at midnight, and the interval
    // already holds the new week when the base takes the date.
    SetWeekInterval(day);
    CUIXPlannerView::SetDate(day);
}

void CUIXPlannerViewWeek::SetDrawTimeFinish(BOOL bDraw)
{
    // An unchanged value returns early and saves a full layout.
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

// Takes over the old view's date and selection, or selects the view's own date if there is no old
// view. An already active view is left as it is.
void CUIXPlannerViewWeek::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* pOldView)
{
    if (IsActive())
        return;
    if (pOldView != NULL)
        m_dtDate = pOldView->GetDate();
    // The week is set before the selection, so that the selection is made against the interval
    // that will be shown.
    SetWeekInterval(UIXDateOnly(m_dtDate));
    if (pOldView != NULL)
        SetSelection(pOldView->GetSelectionStart(), pOldView->GetSelectionEnd(), FALSE);
    else
        SetSelection(m_dtDate, m_dtDate, FALSE);
    // The base gets NULL for the old view, since its date and selection have already been carried
    // over above.
    CUIXPlannerView::OnActivate(pControl, NULL);
}

// Fills the array with date formats from the longest to the shortest, whatever it held before. Day
// and month change places with the locale's order, except in the first set, which has no month.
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

// ---- Layout ----

void CUIXPlannerViewWeek::AdjustLayoutRects(CDC* /*pDC*/, const CRect& /*rectClient*/)
{
    // The cells don't depend on the device context or the client rectangle here, so just the
    // scroll values are brought up to date.
    AdjustScrollSizes();
}

// Two columns of three cells; the third row takes what the divisions leave, the right column reaches the right
// edge, and the Saturday's place holds Saturday over Sunday.
void CUIXPlannerViewWeek::AdjustRects()
{
    // A view 302 high gives b = 100, so the rows start at 0, 101 and 202. The one-pixel gaps
    // between the cells are where OnDrawClient draws its separators.
    const CRect& r = m_rectView;
    const int a = r.Width() / 2;
    const int b = r.Height() / 3;
    int nFirst = CUIXPlannerManagerCtrl::GetFirstDayOfWeek();
    // The same replacement of Sunday by Monday as in GetWeekStart. Without it no cell would meet
    // the weekend test below, and the array would end up with six rectangles.
    if (nFirst == 0)
        nFirst = 1;
    m_arDayRects.RemoveAll();
    CRect rect(r.left, r.top, r.left + a, r.top + b);
    for (int c = 0; c < 6; c++) {
        // The last row of each column is stretched to the bottom edge, so the rounding of the
        // division leaves no strip uncovered.
        if (c == 2 || c == 5)
            rect.bottom = r.bottom;
        if (c == 3)
            rect.SetRect(r.left + a + 1, r.top, r.right, r.top + b);
        // True when nFirst + c is 6, which is Saturday's cell. With Monday first (1) that is c =
        // 5, the last cell; with Saturday first (6) it is c = 0. As nFirst lies between 1 and 6,
        // exactly one cell is split and the array gets seven entries.
        if (nFirst + c - 7 == -1) {
            const int nMiddle = rect.top + rect.Height() / 2;
            CRect rectUpper(rect.left, rect.top, rect.right, nMiddle);
            CRect rectLower(rect.left, nMiddle + 1, rect.right, rect.bottom);
            m_arDayRects.Add(rectUpper);
            m_arDayRects.Add(rectLower);
        } else {
            m_arDayRects.Add(rect);
        }
        // After the third cell this step runs past the bottom, which does no harm because c == 3
        // sets the rectangle anew at the top of the right column.
        rect.OffsetRect(0, b + 1);
    }
}

// Each day lists what touches it, the dragged copies first, one row each in array order: a long appointment
// gets a rectangle of its own in every cell and no fixed height across them.
void CUIXPlannerViewWeek::AdjustAppointments()
{
    XUIXAppointmentArray* pQueried = GetQueriedAppointments();
    const BOOL bNoQueried = pQueried == NULL || pQueried->IsEmpty();
    // Without appointments, or before the seven cells exist, there is nothing to place. The icons
    // are still cleared, or those of the previous layout would remain.
    if ((bNoQueried && m_arDragAppointments.IsEmpty()) || m_arDayRects.GetSize() != 7) {
        ClearUpDownIcons();
        return;
    }
    // The dragged copies take part only while their overlay is shown; otherwise their entry is
    // NULL and both loops below pass over it.
    const XUIXAppointmentArray* arPasses[] = {IsDragOverlayShown() ? &m_arDragAppointments : NULL, pQueried};
    // Old rectangles are dropped in a separate pass, before any day is laid out, because an
    // appointment covering several days is given one rectangle per day in the loop below.
    for (const XUIXAppointmentArray* pApps : arPasses)
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++)
            if (pApps->GetAt(i) != NULL)
                pApps->GetAt(i)->ResetDraw();
    // Two pixels separate the rows. With a row height of 18 and a cell top of 0, the area starts
    // at 19, under the caption, and the rows at 19, 39 and 59.
    const int nRowStep = m_nRowHeight + 2;
    for (int nDay = 0; nDay < 7; nDay++) {
        const COleDateTime date = UIXAddDays(m_dtFirst, nDay);
        CRect rectArea = m_arDayRects[nDay];
        rectArea.top += m_nRowHeight + 1;
        rectArea.DeflateRect(1, 0);
        int k = 0;
        for (const XUIXAppointmentArray* pApps : arPasses) {
            for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
                CUIXAppointment* pApp = pApps->GetAt(i);
                if (pApp == NULL || !IsAppointmentInDate(*pApp, date))
                    continue;
                // The counter k runs on across both passes, so the queried appointments continue
                // below the dragged copies. Rows may go past the bottom of the cell; the
                // visibility update after the loop is given the cell's area.
                const int nTop = rectArea.top + k++ * nRowStep;
                pApp->SetDrawRect(CRect(rectArea.left, nTop, rectArea.right, nTop + m_nRowHeight), date);
            }
        }
        UpdateAppointmentsVisibility(date, rectArea, TRUE);
    }
    CheckVisibleAppointments(TRUE);
    m_bToolTipsDirty = TRUE;
}

void CUIXPlannerViewWeek::AdjustScrollSizes()
{
    // The position is centred when these values are first set. Later layouts find them in place
    // and keep the position.
    if (m_nScrollPage != kWeekScrollPage && m_nScrollMax != kWeekScrollMax) {
        m_nScrollPage = kWeekScrollPage;
        m_nScrollMax = kWeekScrollMax;
        m_nScrollPos = kWeekScrollMax / 2;
    }
    CUIXPlannerView::AdjustScrollSizes();
}

int CUIXPlannerViewWeek::HitTestArea(const CPoint& point) const
{
    const int nArea = CUIXPlannerView::HitTestArea(point);
    // The condition covers both tests: 7 is returned only for a point that the base reports as 6
    // and that lies in a day caption. Other results of the base pass unchanged.
    return nArea == 6 && IsInDayCaption(point) ? 7 : nArea;
}

// ---- Painting ----

void CUIXPlannerViewWeek::OnPaint(CDC* pDC, const CRect& /*rectClient*/)
{
    // The order matters: the client drawing fills the cells, so appointments and icons have to
    // come after it or they would be painted over.
    OnDrawClient(pDC);
    OnDrawAppointments(pDC, CRect(0, 0, 0, 0), COleDateTime());
    OnDrawUpDownIcons(pDC);
    RefreshToolTipsIfNeeded();
}

void CUIXPlannerViewWeek::OnDrawClient(CDC* pDC)
{
    const int nDays = GetViewDuration();
    if (pDC == NULL || m_arDayRects.GetSize() != nDays)
        return;
    const CRect& v = m_rectView;
    const COleDateTime today = UIXDateOnly(GetPresentTime());
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();

    CPen pen(PS_SOLID, 0, pVM->GetPlannerSeparatorColor(this));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The right edge of the first cell is the gap between the columns, whether or not that cell is
    // the split one.
    DrawSegment(pDC, m_arDayRects[0].right, v.top, m_arDayRects[0].right, v.bottom);
    for (int i = 1; i < nDays; i++) {
        const CRect& rectCell = m_arDayRects[i];
        // Cells at the top of the view need no line above them. For the others, the line goes into
        // the one-pixel gap over the cell, which also separates Saturday from Sunday.
        if (rectCell.top != v.top)
            DrawSegment(pDC, rectCell.left, rectCell.top - 1, rectCell.right, rectCell.top - 1);
    }
    // The local pen has to be out of the device context before it is destroyed at the end of the
    // method.
    pDC->SelectObject(pOldPen);

    const DWORD dwFlags = GetDrawFlags();
    const HFONT hOldFont = (dwFlags & kDrawBoldCaptions) ? SelectFont(pDC, TRUE) : NULL;
    for (int i = 0; i < nDays; i++) {
        const COleDateTime date = UIXAddDays(m_dtFirst, i);
        const BOOL bToday = UIXDateOnly(date) == today;
        const BOOL bSelected = IsDateInSelection(date);
        pVM->OnBeginPlannerDraw(bToday, bSelected);
        DrawPlannerFill(pDC, m_arDayRects[i], TRUE);
        CRect rectCaption = m_arDayRects[i];
        rectCaption.bottom = rectCaption.top + m_nRowHeight;
        pVM->SetPlannerDrawMode(0);
        const COLORREF clrText = FillCaption(pDC, rectCaption, bToday, bSelected, FALSE);
        const BOOL bHighlight = bToday && bSelected;
        if (dwFlags & kDrawTwoLineCaptions)
            DrawNumberAndNameCaption(pDC, rectCaption, date, clrText, 0, bHighlight);
        else
            DrawDayCaption(pDC, rectCaption, date, clrText, 2, bHighlight);
    }
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

// ---- Keys ----

BOOL CUIXPlannerViewWeek::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // A pending capture is cancelled first, and that uses up the key, so the same key press
    // doesn't move the selection as well.
    if (CancelCaptureByKey())
        return TRUE;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (OnWeekPageKey(nChar, bShift, GetWeekStart(m_dtDate, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1)))
        return TRUE;
    COleDateTime date = m_dtSelEnd;
    switch (nChar) {
    case VK_UP:
    case VK_DOWN:
        date = UIXAddDays(date, nChar == VK_UP ? -1 : 1);
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        // Across to the other column: three days on, one more past the weekend's shared cell.
        const COleDateTime dtLastDay = UIXAddDays(m_dtFirst, 6);
        if (date == dtLastDay)
            date = UIXAddDays(date, -1);
        date = UIXAddDays(date, nChar == VK_LEFT ? -3 : 3);
        // Leaving the week costs one more day, because the week has seven days but only six cells.
        // In a week starting on Monday, Left from Monday goes back four days to the previous
        // Thursday, and Right from Friday goes on four days to the next Tuesday.
        if (date < m_dtFirst)
            date = UIXAddDays(date, -1);
        else if (date > dtLastDay)
            date = UIXAddDays(date, 1);
        break;
    }
    default:
        return FALSE;
    }
    MoveSelectionEndTo(date, bShift);
    return TRUE;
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
