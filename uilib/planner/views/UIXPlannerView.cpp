/*
 * Gives planner views their common ground: the link to the planner control, selection, layout
 * order, hit testing, fonts, drag copies and locale-aware date texts. OnActivate sets m_pControl
 * and OnDeactivate clears it; between them the view reads the queried and selected appointments
 * from the control instead of keeping its own. SetDate queries, selects and then lays out;
 * AdjustLayout rebuilds m_arDayRects, on which the date lookups, the caption format and the
 * hidden-appointment check rely. Many methods are neutral defaults that do nothing or answer
 * FALSE. The static date helpers need no view and also serve the storage's ordering.
 */
#include "UIXPlannerView.h"
#include "UIXAppointment.h"
#include "UIXAppointmentStorage.h"
#include "UIXGlobalData.h"
#include "UIXPlannerClockIcons.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CUIXPlannerView, CObject)

namespace {

// The texts the helpers read are short: separators and designators.
const int kLocaleTextLength = 10;
// Counts the terminator, for the formatted text as well as for the copied picture.
const int kFormatBufferLength = 260;
// Terminators behind a picture: at least its longest pattern, so no look-ahead step can pass them all.
const int kPictureTerminators = kFormatBufferLength;
// The room for each date of an interval text; a date that does not fit makes the formatting call
// fail and comes out empty.
const int kIntervalDateLength = 100;
// One second, in days.
const double kClearOfMidnight = 1.0 / (24 * 60 * 60);

// nMaxLength counts the terminator and must not exceed the buffer's 11 characters. With the
// default of 10, a text of up to 9 characters is returned; a longer one makes the call fail and
// gives an empty string, not a shortened one.
CString LocaleText(LCTYPE lcType, int nMaxLength = kLocaleTextLength)
{
    TCHAR szText[kLocaleTextLength + 1] = {};
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, lcType, szText, nMaxLength) == 0)
        return CString();
    return szText;
}

// The locale's yes-or-no settings are "0" or "1".
BOOL LocaleFlag(LCTYPE lcType)
{
    // Zeroed first, so a failed call leaves no '1' and reads as FALSE.
    TCHAR szFlag[2] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, lcType, szFlag, 2);
    return szFlag[0] == _T('1');
}

// A one-digit setting as text: 2 is the digit and its terminator. Unlike LocaleFlag, it lets the
// caller tell "0" from a failure, which is empty.
CString LocaleCode(LCTYPE lcType)
{
    return LocaleText(lcType, 2);
}

// The day of the year by the automation library, -1 when the date does not convert.
int DayOfYear(const COleDateTime& date)
{
    UDATE udate = {};
    if (FAILED(::VarUdateFromDate(date.m_dt, 0, &udate)))
        return -1;
    return udate.wDayOfYear;
}

// The day of a valid date that lies clear of midnight, where rounding to the second cannot carry it into the
// next day: the whole part of the continuous day count. Sorting and filing compare days by the thousand, and the
// conversions cost far more.
bool ClearDay(const COleDateTime& date, double& dDay)
{
    if (date.GetStatus() != COleDateTime::valid)
        return false;
    // Automation dates before 30 December 1899 count the time away from zero, so floor alone would
    // give the wrong day. For 6:00 on 29 December 1899 the stored -1.25 becomes -0.75, with day -1
    // and fraction 0.25.
    const double dValue = COleDateTime::DoubleFromDate(date.m_dt);
    dDay = floor(dValue);
    const double dFraction = dValue - dDay;
    // Exactly midnight is accepted, since there is nothing to round. 23:59:59.7 is refused, and
    // the caller then has to convert the date.
    return dFraction == 0.0 || (dFraction > kClearOfMidnight && dFraction < 1.0 - kClearOfMidnight);
}

// Goes by the stored number alone and does not look at the date's status; FALSE means that the
// number does not convert.
BOOL AsSystemTime(const COleDateTime& date, SYSTEMTIME& st)
{
    return ::VariantTimeToSystemTime(date.m_dt, &st);
}

// A NULL format gives the locale's short date. A date that does not convert, or a text longer than
// nBufferLength allows, gives an empty string.
CString FormatDateText(const COleDateTime& date, LPCTSTR lpszFormat, int nBufferLength)
{
    SYSTEMTIME st = {};
    if (!AsSystemTime(date, st))
        return CString();
    // A buffer of our own: the text keeps only its own length, not the buffer's.
    WCHAR szText[kFormatBufferLength];
    // Keeps a caller's larger figure from running past szText.
    nBufferLength = std::min(nBufferLength, kFormatBufferLength);
    // The picture is handed over with a run of terminators behind it: a month-name pattern makes some
    // implementations look ahead for a day pattern in steps of the month pattern's length, which can step over a
    // single terminator and read on through whatever memory follows.
    WCHAR szPicture[kFormatBufferLength + kPictureTerminators] = {};
    if (lpszFormat != NULL) {
        // A longer picture is cut at 259 characters, which leaves at least 261 zeros behind it in
        // the array of 520.
        const size_t nPicture = wcsnlen(lpszFormat, kFormatBufferLength - 1);
        wmemcpy(szPicture, lpszFormat, nPicture);
    }
    const int nLength = ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, lpszFormat != NULL ? szPicture : NULL, szText,
                                         nBufferLength);
    // The returned length includes the terminator: "5 Mar" reports 6 and keeps 5. A failure
    // reports 0, which must not become -1.
    return CString(szText, nLength > 0 ? nLength - 1 : 0);
}

// "dd MMM" / "d MMM" with the day first, "MMM dd" / "MMM d" otherwise, and three spaces before the time.
CString IntervalDatePicture()
{
    const BOOL bLeadingZero = CUIXPlannerView::IsDayLeadingZero();
    CString strPicture;
    if (CUIXPlannerView::IsDayMonthOrder())
        strPicture = bLeadingZero ? _T("dd MMM") : _T("d MMM");
    else
        strPicture = bLeadingZero ? _T("MMM dd") : _T("MMM d");
    return strPicture + _T("   ");
}

} // namespace

// The view starts inactive and without a planner. The two sizing cursors are shared system
// cursors, so nothing has to destroy them.
CUIXPlannerView::CUIXPlannerView()
    : m_nRowHeight(0), m_nHeaderScrollPos(0), m_nHeaderScrollMax(0), m_nHeaderScrollPage(0), m_nScrollPos(0),
      m_nScrollMax(0), m_nScrollPage(0), m_bDragChanged(FALSE), m_pControl(NULL), m_bActive(FALSE),
      m_pDragStorage(NULL), m_nEditTimer(0), m_hcurSizeWE(::LoadCursor(NULL, IDC_SIZEWE)),
      m_hcurSizeNS(::LoadCursor(NULL, IDC_SIZENS)), m_pCaptured(NULL), m_nCaptureHit(0), m_bCaptureChanged(FALSE),
      m_nCaptureAreaStart(0), m_nCaptureArea(0), m_nCaptureResourceStart(0), m_nCaptureResource(0),
      m_bToolTipsDirty(FALSE)
{
}

// A CFont deletes the font it still holds when it is destroyed. That is right for the bold and
// vertical fonts, which SetFont created, but not for the regular one.
CUIXPlannerView::~CUIXPlannerView()
{
    delete m_pDragStorage;
    // The view font is the host's: it goes back to its sender untouched.
    m_fontRegular.Detach();
}

/////////////////////////////////////////////////////////////////////////////
// Thin forwards to the planner

CWnd* CUIXPlannerView::GetPlannerWnd() const
{
    // The gate for layout and painting: NULL unless the view is active and the planner's window
    // exists. A view can therefore be activated and queried before there is a window.
    return m_bActive && m_pControl != NULL && ::IsWindow(m_pControl->GetSafeHwnd()) ? m_pControl : NULL;
}

void CUIXPlannerView::RedrawPlanner() const
{
    if (CWnd* pWnd = GetPlannerWnd())
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The planner's own array, not a copy; NULL while no planner is attached, which callers have to
// check.
XUIXAppointmentArray* CUIXPlannerView::GetQueriedAppointments() const
{
    return m_pControl != NULL ? &m_pControl->GetQueryAppointments() : NULL;
}

CList<CUIXAppointment*, CUIXAppointment*>* CUIXPlannerView::GetSelectedAppointments() const
{
    return m_pControl != NULL ? &m_pControl->GetSelectedAppointments() : NULL;
}

BOOL CUIXPlannerView::IsReadOnly() const
{
    return m_pControl != NULL && m_pControl->IsReadOnly();
}

BOOL CUIXPlannerView::IsDragDrop() const
{
    return m_pControl != NULL && m_pControl->IsDragDrop();
}

// Without a planner there is no effect, so IsMovedByDrag answers FALSE.
DROPEFFECT CUIXPlannerView::GetDragEffect() const
{
    return m_pControl != NULL ? m_pControl->GetDragEffect() : DROPEFFECT_NONE;
}

BOOL CUIXPlannerView::IsMouseCaptured() const
{
    return m_pControl != NULL && m_pControl->IsCaptured();
}

void CUIXPlannerView::ClearAppointmentSelection(BOOL bRedraw)
{
    if (m_pControl != NULL)
        m_pControl->ClearAppointmentSelection(bRedraw);
}

void CUIXPlannerView::SelectAppointment(CUIXAppointment* pApp, BOOL bSelect, BOOL bRedraw)
{
    if (m_pControl != NULL)
        m_pControl->SelectAppointment(pApp, bSelect, bRedraw);
}

DWORD CUIXPlannerView::GetDrawFlags() const
{
    return m_pControl != NULL ? m_pControl->GetDrawFlags() : 0;
}

/////////////////////////////////////////////////////////////////////////////
// Resources, dates and selection

UINT CUIXPlannerView::GetCurrentResourceID() const
{
    return 0;
}

// Nothing to switch to here: the call is ignored and FALSE reports that no resource was set.
BOOL CUIXPlannerView::SetCurrentResourceID(UINT /*nResourceID*/, BOOL /*bRedraw*/, BOOL /*bNotify*/)
{
    return FALSE;
}

BOOL CUIXPlannerView::UpdateResources()
{
    return FALSE;
}

int CUIXPlannerView::GetViewDuration() const
{
    // Both ends belong to the view: 1 to 7 March are 6 days apart and give 7.
    return UIXWholeDays(m_dtLast - m_dtFirst) + 1;
}

// The selection may run backwards, with its start after its end, so the ends are put in order
// first. Both ends count as selected.
BOOL CUIXPlannerView::IsDateInSelection(const COleDateTime& date) const
{
    const COleDateTime& dtLow = m_dtSelStart < m_dtSelEnd ? m_dtSelStart : m_dtSelEnd;
    const COleDateTime& dtHigh = m_dtSelStart < m_dtSelEnd ? m_dtSelEnd : m_dtSelStart;
    return dtLow <= date && date <= dtHigh;
}

// Limits each end to the view's dates on its own and keeps their direction. In a view of 1 to 7
// March, 5 to 10 March becomes 5 to 7 March, and a selection wholly after the view shrinks to 7
// March.
void CUIXPlannerView::SetSelection(const COleDateTime& dtStart, const COleDateTime& dtEnd, BOOL bRedraw)
{
    COleDateTime dtClampedStart = dtStart;
    COleDateTime dtClampedEnd = dtEnd;
    for (COleDateTime* pDate : {&dtClampedStart, &dtClampedEnd}) {
        if (*pDate < m_dtFirst)
            *pDate = m_dtFirst;
        else if (*pDate > m_dtLast)
            *pDate = m_dtLast;
    }
    if (dtClampedStart != m_dtSelStart || dtClampedEnd != m_dtSelEnd) {
        m_dtSelStart = dtClampedStart;
        m_dtSelEnd = dtClampedEnd;
    }
    // The repaint does not depend on a change: a caller that passes TRUE gets one even for the
    // same selection.
    if (bRedraw) {
        CWnd* pWnd = GetPlannerWnd();
        if (pWnd != NULL && pWnd->IsWindowVisible())
            pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

COleDateTime CUIXPlannerView::GetDateFromPoint(const CPoint& point) const
{
    // The rectangles may be fewer than the days, as while a layout is rebuilding them, so the
    // smaller count limits the loop.
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    for (int i = 0; i < nDays; i++) {
        CRect rect = m_arDayRects[i];
        // PtInRect leaves out the right and bottom edges. Growing the rectangle by one pixel
        // includes them, and where two days then overlap the earlier one wins.
        rect.right++;
        rect.bottom++;
        if (rect.PtInRect(point))
            return UIXAddDays(m_dtFirst, i);
    }
    // The default date stands for "no day here"; callers must compare with COleDateTime(), as the
    // status is valid.
    return COleDateTime();
}

int CUIXPlannerView::GetWeekFromPoint(const CPoint& /*point*/) const
{
    return -1;
}

UINT CUIXPlannerView::GetResourceFromPoint(const CPoint& /*point*/) const
{
    // No position is looked up here: every point belongs to the planner's current resource.
    return m_pControl != NULL ? m_pControl->GetCurrentResourceID() : 0;
}

CUIXAppointment* CUIXPlannerView::GetAppointmentFromPoint(const CPoint& point)
{
    const XUIXAppointmentArray* pApps = GetQueriedAppointments();
    if (pApps == NULL)
        return NULL;
    // The first match wins, so where drawn rectangles overlap the order of the queried array
    // decides. Dragged copies are not searched.
    for (INT_PTR i = 0; i < pApps->GetSize(); i++) {
        CUIXAppointment* pApp = pApps->GetAt(i);
        if (pApp != NULL && pApp->PtInDrawRect(point))
            return pApp;
    }
    return NULL;
}

CRect CUIXPlannerView::GetRectFromDate(const COleDateTime& date) const
{
    const int nDays = GetViewDuration();
    // An index is only meaningful with exactly one rectangle per day; before a layout, or with
    // another count, the answer is an empty rectangle.
    if (date < m_dtFirst || date > m_dtLast || m_arDayRects.GetSize() != nDays)
        return CRect(0, 0, 0, 0);
    const long nIndex = UIXWholeDays(UIXDateOnly(date) - m_dtFirst);
    if (nIndex < 0 || nIndex >= nDays)
        return CRect(0, 0, 0, 0);
    return m_arDayRects[nIndex];
}

// The query comes before the layout so that the new date's appointments are the ones placed. The
// selection is set without a repaint because AdjustLayout(TRUE) paints everything once at the end.
void CUIXPlannerView::SetDate(const COleDateTime& date)
{
    m_dtDate = UIXDateOnly(date);
    QueryAppointments();
    SetSelection(m_dtDate, m_dtDate, FALSE);
    AdjustLayout(TRUE);
}

// A neutral default, like the weekend and time-drawing options that follow: the setters drop the
// value passed, and the getters answer FALSE whatever was set.
void CUIXPlannerView::SetDateInterval(const COleDateTime& /*dtStart*/, const COleDateTime& /*dtEnd*/)
{
}

void CUIXPlannerView::SetCompressWeekend(BOOL /*bCompress*/)
{
}

BOOL CUIXPlannerView::IsCompressWeekend() const
{
    return FALSE;
}

void CUIXPlannerView::SetDrawTimeFinish(BOOL /*bDraw*/)
{
}

BOOL CUIXPlannerView::IsDrawTimeFinish() const
{
    return FALSE;
}

void CUIXPlannerView::SetDrawTimeAsIcons(BOOL /*bDraw*/)
{
}

BOOL CUIXPlannerView::IsDrawTimeAsIcons() const
{
    return FALSE;
}

BOOL CUIXPlannerView::HasTimeScale() const
{
    return FALSE;
}

void CUIXPlannerView::QueryAppointments()
{
    // Editing ends first, while the appointment being edited is still there: the occurrences in a
    // query's result are clones that a new query may replace.
    StopEditAppointment();
    if (m_pControl != NULL)
        m_pControl->QueryAppointments();
}

int CUIXPlannerView::GetWorkingStatus(UINT nResourceID, const COleDateTime* pStart, const COleDateTime* pFinish,
                                      UIX_PLANNER_WORKING_STATUS* pStatus)
{
    // Preset so that the caller finds defined colours even when no planner is attached to fill
    // them in.
    if (pStatus != NULL)
        pStatus->clrWorking = pStatus->clrNonWorking = CLR_DEFAULT;
    return m_pControl != NULL ? m_pControl->GetWorkingStatus(nResourceID, pStart, pFinish, pStatus) : 0;
}

/////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXPlannerView::AdjustLayout(BOOL bRedraw)
{
    CWnd* pWnd = GetPlannerWnd();
    if (pWnd == NULL)
        return;
    StopEditAppointment();

    CClientDC dc(pWnd);
    const HFONT hOldFont = SelectFont(&dc, TRUE);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);

    // The tallest of text, clock icon and appointment image sets the row, each with its own
    // margin. A text of 16 pixels with no extra height gives 20, icons of 16 give 18, and the row
    // becomes 20.
    const int nText = tm.tmHeight + CUIXVisualManager::GetInstance()->GetPlannerCaptionExtraHeight() + 4;
    const int nClock = GetClockIconSize().cy + 2;
    CUIXPlannerManagerCtrl::EnsureAppointmentImages();
    const int nImage = CUIXPlannerManagerCtrl::GetAppointmentImageSize().cy + 2;
    m_nRowHeight = std::max(nText, std::max(nClock, nImage));

    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    m_rectView = rectClient;
    AdjustLayoutRects(&dc, rectClient);
    PlaceScrollBars(rectClient);

    // Emptied before AdjustRects refills it, so no rectangle of the old layout survives.
    m_arDayRects.RemoveAll();
    ClearUpDownIcons();
    AdjustRects();
    AdjustCaptionFormat(&dc);
    AdjustAppointments();
    // Passing the selection back to itself limits it to the view's dates, which may have changed
    // since it was set.
    SetSelection(m_dtSelStart, m_dtSelEnd, FALSE);

    if (bRedraw)
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    // The previous font goes back before the device context is released.
    if (hOldFont != NULL)
        dc.SelectObject(CFont::FromHandle(hOldFont));
}

// Expects m_pControl to be set, which AdjustLayout has made sure of, and m_rectView to have its
// final top already. Only the view's width changes here.
void CUIXPlannerView::PlaceScrollBars(const CRect& rectClient)
{
    CScrollBar* pBar = m_pControl->GetScrollBarCtrl(SB_VERT);
    CScrollBar* pHeaderBar = m_pControl->GetHeaderScrollBarCtrl(SB_VERT);
    // Without scroll bars both are hidden and the view keeps its full width.
    if (!m_pControl->IsScrollBar()) {
        for (CScrollBar* p : {pHeaderBar, pBar})
            if (p != NULL)
                p->ShowWindow(SW_HIDE);
        return;
    }
    const int nWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    m_rectView.right -= nWidth;
    int nTop = rectClient.top;
    int nHeight = rectClient.Height();
    if (m_pControl->IsHeaderScrollBar() && IsHeaderScrollBarVisible()) {
        // The header's bar covers the height that the view leaves above it. With a client area of
        // 400 and a view of 340, the header bar is 60 high and the main bar 340.
        PlaceBar(pHeaderBar, CRect(CPoint(m_rectView.right, rectClient.top),
                                   CSize(nWidth, rectClient.Height() - m_rectView.Height())));
        nTop = m_rectView.top;
        nHeight = m_rectView.Height();
    } else if (pHeaderBar != NULL) {
        pHeaderBar->ShowWindow(SW_HIDE);
    }
    PlaceBar(pBar, CRect(CPoint(m_rectView.right, nTop), CSize(nWidth, nHeight)));
}

// Every layout places the bars: a bar already in place is left alone, sparing it a repaint.
void CUIXPlannerView::PlaceBar(CScrollBar* pBar, const CRect& rect)
{
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    CRect rectOld;
    // The window rectangle is in screen coordinates and must be converted to the parent's before
    // it can be compared with rect.
    pBar->GetWindowRect(rectOld);
    pBar->GetParent()->ScreenToClient(rectOld);
    if (rectOld != rect)
        pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (!pBar->IsWindowVisible() || !(pBar->GetStyle() & WS_VISIBLE))
        pBar->ShowWindow(SW_SHOWNA);
}

// Takes the first format whose text fits every day's column, so the list has to run from the
// longest format to the shortest. Texts are measured in the font AdjustLayout has selected. An
// empty list leaves the format unchanged.
void CUIXPlannerView::AdjustCaptionFormat(CDC* pDC)
{
    CStringArray arFormats;
    GetCaptionFormatStrings(arFormats);
    const BOOL bWide = (GetDrawFlags() & 0x800) != 0;
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    for (INT_PTR i = 0; i < arFormats.GetSize(); i++) {
        m_strCaptionFormat = arFormats[i];
        // The last format is taken without measuring: there is nothing shorter to fall back on.
        if (i == arFormats.GetSize() - 1)
            break;
        BOOL bFits = TRUE;
        for (int j = 0; j < nDays && bFits; j++) {
            const CString strText = FormatDate(UIXAddDays(m_dtFirst, j), m_strCaptionFormat);
            SIZE size = {};
            ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &size);
            int nWidth = size.cx;
            // Widens the text in the ratio 10 to 6: 60 pixels count as 100 and, with the margin of
            // 6, need a column of 106.
            if (bWide)
                nWidth = nWidth * 10 / 6;
            bFits = m_arDayRects[j].Width() >= nWidth + 6;
        }
        if (bFits)
            break;
    }
}

void CUIXPlannerView::AdjustScrollSizes()
{
    if (m_pControl == NULL)
        return;
    if (m_pControl->IsHeaderScrollBar())
        PushScrollInfo(m_pControl->GetHeaderScrollBarCtrl(SB_VERT), m_nHeaderScrollMax, m_nHeaderScrollPage,
                       m_nHeaderScrollPos);
    PushScrollInfo(m_pControl->GetScrollBarCtrl(SB_VERT), m_nScrollMax, m_nScrollPage, m_nScrollPos);
}

// The range is inclusive, so the last position a bar can reach is nMax - nPage + 1: a maximum of
// 47 with a page of 20 scrolls to 28.
void CUIXPlannerView::PushScrollInfo(CScrollBar* pBar, int nMax, int nPage, int nPos)
{
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Unchanged figures leave the bar as it is: every layout comes here.
    SCROLLINFO siOld = si;
    // A disabled bar is never skipped, even with equal figures, because only the full path below
    // enables it again.
    if (pBar->GetScrollInfo(&siOld, SIF_RANGE | SIF_PAGE | SIF_POS) && siOld.nMin == 0 && siOld.nMax == nMax &&
        siOld.nPage == (UINT)nPage && siOld.nPos == nPos && pBar->IsWindowEnabled())
        return;
    si.nMin = 0;
    si.nMax = nMax;
    si.nPage = (UINT)nPage;
    si.nPos = nPos;
    pBar->SetScrollInfo(&si, TRUE);
    pBar->EnableScrollBar(ESB_ENABLE_BOTH);
    pBar->EnableWindow(TRUE);
}

/////////////////////////////////////////////////////////////////////////////
// Hit testing, painting and input: the views answer nothing here until they place and paint appointments

int CUIXPlannerView::HitTest(const CPoint& point) const
{
    // The icons take precedence: an appointment is looked for only when the point is on no icon.
    // It is also looked for outside m_rectView (area 0), so appointments drawn there can still be
    // hit.
    const int nArea = HitTestArea(point);
    if (nArea == 6 || nArea == 0) {
        const int nHit = HitTestAppointment(point);
        if (nHit != 0)
            return nHit;
    }
    return nArea;
}

int CUIXPlannerView::HitTestArea(const CPoint& point) const
{
    if (!m_rectView.PtInRect(point))
        return 0;
    // With this flag the icon lists are not consulted, and any point inside the view is plain
    // area.
    if (GetDrawFlags() & kDrawNoUpDownIcons)
        return 6;
    for (INT_PTR i = 0; i < m_arUpIcons.GetSize(); i++)
        if (m_arUpIcons[i].PtInRect(point))
            return 9;
    for (INT_PTR i = 0; i < m_arDownIcons.GetSize(); i++)
        if (m_arDownIcons[i].PtInRect(point))
            return 10;
    return 6;
}

int CUIXPlannerView::HitTestAppointment(const CPoint& point) const
{
    const CUIXAppointment* pApp = const_cast<CUIXPlannerView*>(this)->GetAppointmentFromPoint(point);
    if (pApp == NULL)
        return 0;
    // The appointment's parts 1 to 6 (body, front, top, bottom, left, right edges) become codes 11 to 16.
    const int nPart = pApp->HitTest(point);
    return nPart >= 1 && nPart <= 6 ? nPart + 10 : 0;
}

BOOL CUIXPlannerView::IsDragOverlayShown() const
{
    if (m_arDragAppointments.IsEmpty())
        return FALSE;
    // While a drop is under way but nothing has moved, the originals already stand in the right
    // place and the copies stay hidden. A copying drop shows them at once, since the originals
    // remain.
    return !IsDragDrop() || !IsCaptureUnchanged() || (GetDragEffect() & DROPEFFECT_COPY) != 0;
}

BOOL CUIXPlannerView::IsMovedByDrag(const CUIXAppointment& rApp) const
{
    const DROPEFFECT effect = GetDragEffect();
    // Tells whether the original is about to leave its place. A copying drop leaves it there, and
    // so does a drag that has not changed anything yet.
    return effect != DROPEFFECT_NONE && rApp.IsSelected() && (effect & DROPEFFECT_COPY) == 0 && !IsCaptureUnchanged();
}

BOOL CUIXPlannerView::HasAppointmentsToShow() const
{
    const XUIXAppointmentArray* pApps = GetQueriedAppointments();
    return (pApps != NULL && pApps->GetSize() > 0) || m_arDragAppointments.GetSize() > 0;
}

// Marks each appointment as visible or not for one date, or for all when date is the default one.
// CheckVisibleAppointments reads these marks, so they must be up to date before it runs.
void CUIXPlannerView::UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect, BOOL bWhole)
{
    if (!HasAppointmentsToShow())
        return;
    const BOOL bDate = date != COleDateTime();
    const XUIXAppointmentArray* pQueried = GetQueriedAppointments();
    // The dragged copies take part only while they are shown; a NULL entry makes the loop skip
    // that pass.
    const XUIXAppointmentArray* arPasses[] = {IsDragOverlayShown() ? &m_arDragAppointments : NULL, pQueried};
    for (const XUIXAppointmentArray* pApps : arPasses) {
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            CUIXAppointment* pApp = pApps->GetAt(i);
            if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date)))
                continue;
            const CRect rectApp = pApp->GetDrawRect(date);
            CRect rectShown;
            rectShown.IntersectRect(rectApp, rect);
            // A whole appointment must also end above the area's last edge: in an area from 0 to
            // 100, one from 80 to 99 is visible and one from 80 to 100 is not. Otherwise 2 pixels
            // are enough.
            const BOOL bVisible = bWhole ? rectShown.Height() == rectApp.Height() && rectShown.bottom < rect.bottom
                                         : rectShown.Height() >= 2;
            pApp->SetDrawVisible(bVisible, date);
        }
    }
}

void CUIXPlannerView::ClearUpDownIcons()
{
    m_arUpIcons.RemoveAll();
    m_arDownIcons.RemoveAll();
}

void CUIXPlannerView::CheckVisibleAppointments(BOOL bBelowOnly)
{
    // Cleared before the early return, so icons of an earlier layout do not linger when none are
    // wanted.
    ClearUpDownIcons();
    if (m_pControl == NULL || m_pControl->GetUpDownImageSize() == CSize(0, 0) || !HasAppointmentsToShow())
        return;
    const XUIXAppointmentArray* pQueried = GetQueriedAppointments();
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    for (int nDay = 0; nDay < nDays; nDay++) {
        const COleDateTime date = UIXAddDays(m_dtFirst, nDay);
        const CRect& rectCell = m_arDayRects[nDay];
        BYTE nFlags = 0;
        const XUIXAppointmentArray* arPasses[] = {pQueried, &m_arDragAppointments};
        // Flags of 3 mean hidden appointments on both sides; nothing more can be learned about the
        // day, so both loops stop.
        for (int nPass = 0; nPass < 2 && nFlags != 3; nPass++) {
            const XUIXAppointmentArray* pApps = arPasses[nPass];
            for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize() && nFlags != 3; i++) {
                const CUIXAppointment* pApp = pApps->GetAt(i);
                if (pApp == NULL || !IsAppointmentInDate(*pApp, date) || pApp->IsDrawVisible(date))
                    continue;
                // An original being moved away is represented by its dragged copy in the second
                // pass; counting it would announce an appointment that is leaving.
                if (nPass == 0 && IsDragOverlayShown() && IsMovedByDrag(*pApp))
                    continue;
                nFlags |= HiddenSide(pApp->GetDrawRect(date), rectCell, bBelowOnly);
            }
        }
        if (nFlags != 0)
            AdjustDayIcons(nFlags, rectCell);
    }
}

// Bit 1 for an appointment hidden above the cell, bit 2 below it.
BYTE CUIXPlannerView::HiddenSide(const CRect& rectApp, const CRect& rectCell, BOOL bBelowOnly)
{
    // The caller has found the appointment invisible already, so in this mode it counts as below
    // without comparing positions.
    if (bBelowOnly)
        return 2;
    // An empty cell has not been placed, so it has no above or below.
    if (rectCell == CRect(0, 0, 0, 0))
        return 0;
    if (rectCell.top >= rectApp.bottom)
        return 1;
    // One pixel of overlap still counts as hidden: with a cell bottom of 200, a top of 199 gives 2
    // and a top of 198 gives 0.
    return rectApp.top + 1 >= rectCell.bottom ? 2 : 0;
}

CRect CUIXPlannerView::GetRect() const
{
    return m_rectView;
}

DROPEFFECT CUIXPlannerView::OnDragScroll(DWORD /*dwKeyState*/, CPoint /*point*/)
{
    return DROPEFFECT_NONE;
}

/////////////////////////////////////////////////////////////////////////////
// Fonts

HFONT CUIXPlannerView::SetFont(HFONT hFont)
{
    // Detached, not deleted, because the font belongs to the host; the handle is returned to it. A
    // NULL font only takes the old one back and leaves the bold and vertical fonts as they are.
    const HFONT hOldFont = (HFONT)m_fontRegular.Detach();
    if (hFont != NULL) {
        m_fontRegular.Attach(hFont);
        // The derived fonts are the view's own, and the old ones must be deleted before the same
        // objects can take new handles.
        m_fontBold.DeleteObject();
        m_fontVertical.DeleteObject();
        LOGFONT lf = {};
        ::GetObject(hFont, sizeof(lf), &lf);
        const LONG nWeight = lf.lfWeight;
        lf.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&lf);
        // The vertical font keeps the host's weight, so the bold setting is undone before the text
        // is turned.
        lf.lfWeight = nWeight;
        // In tenths of a degree: 900 turns the text by 90 degrees, reading upwards.
        lf.lfEscapement = lf.lfOrientation = 900;
        m_fontVertical.CreateFontIndirect(&lf);
        if (hFont != hOldFont)
            AdjustLayout(TRUE);
    }
    return hOldFont;
}

HFONT CUIXPlannerView::GetFontHandle(BOOL bBold) const
{
    // bBold is only a request: without the planner's flag the regular font is used. Either way the
    // global font stands in when the host has given none.
    if (bBold && (GetDrawFlags() & 0x400) != 0)
        return m_fontBold.GetSafeHandle() != NULL ? (HFONT)m_fontBold.GetSafeHandle()
                                                  : (HFONT)g_uixGlobalData.fontBold.GetSafeHandle();
    return m_fontRegular.GetSafeHandle() != NULL ? (HFONT)m_fontRegular.GetSafeHandle()
                                                 : (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
}

HFONT CUIXPlannerView::GetVerticalFont() const
{
    return m_fontVertical.GetSafeHandle() != NULL ? (HFONT)m_fontVertical.GetSafeHandle()
                                                  : (HFONT)g_uixGlobalData.fontVerticalUp.GetSafeHandle();
}

// Returns the font that was selected before, for the caller to put back; NULL means nothing was
// selected and nothing needs restoring.
HFONT CUIXPlannerView::SelectFont(CDC* pDC, BOOL bBold)
{
    const HFONT hFont = GetFontHandle(bBold);
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || hFont == NULL)
        return NULL;
    return (HFONT)::SelectObject(pDC->GetSafeHdc(), hFont);
}

/////////////////////////////////////////////////////////////////////////////
// Activation, capture and editing

void CUIXPlannerView::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* /*pOldView*/)
{
    // A view already active ignores the call, even for another planner; it has to be deactivated
    // first.
    if (m_bActive)
        return;
    // Both must be set before the query and the layout, which reach the planner through them.
    m_pControl = pControl;
    m_bActive = TRUE;
    m_nHeaderScrollPos = m_nHeaderScrollMax = m_nHeaderScrollPage = 0;
    m_nScrollPos = m_nScrollMax = m_nScrollPage = 0;
    QueryAppointments();
    // The query runs without a window, but resources and layout wait until there is one.
    if (GetPlannerWnd() != NULL) {
        UpdateResources();
        AdjustLayout(TRUE);
    }
}

void CUIXPlannerView::OnDeactivate(CUIXPlannerView* /*pNewView*/)
{
    if (!m_bActive)
        return;
    // The click-to-edit delay is the planner's timer: left running it would fire on for the next view.
    StopEditTimer();
    StopEditAppointment();
    // Cleared only after both stops above, which deal with the planner's timer and editor.
    m_bActive = FALSE;
    m_pControl = NULL;
}

COleDateTimeSpan CUIXPlannerView::GetDragStep() const
{
    return COleDateTimeSpan(1, 0, 0, 0);
}

/////////////////////////////////////////////////////////////////////////////
// Colours, icons, tooltips and accessibility

COLORREF CUIXPlannerView::GetPlannerColor(BOOL bWorkingHours, BOOL bHour)
{
    return CUIXVisualManager::GetInstance()->GetPlannerHourLineColor(this, bWorkingHours, bHour);
}

void CUIXPlannerView::DrawPlannerFill(CDC* pDC, CRect rect, BOOL bWorkingArea)
{
    CUIXVisualManager::GetInstance()->OnFillPlanner(pDC, this, rect, bWorkingArea);
}

COLORREF CUIXPlannerView::FillCaption(CDC* pDC, CRect rect, BOOL bToday, BOOL bSelected, BOOL bNoLine)
{
    return CUIXVisualManager::GetInstance()->OnDrawPlannerDayCaption(pDC, this, rect, bToday, bSelected, bNoLine,
                                                                    TRUE);
}

// Places no icons, so unless a view fills the two lists HitTestArea answers only 0 or 6.
void CUIXPlannerView::AdjustDayIcons(BYTE /*nFlags*/, const CRect& /*rectCell*/)
{
}

void CUIXPlannerView::AddToolTipRects()
{
}

CString CUIXPlannerView::GetToolTipText(const CPoint& point)
{
    CUIXAppointment* pApp = GetAppointmentFromPoint(point);
    return pApp != NULL ? pApp->GetToolTip() : CString();
}

BOOL CUIXPlannerView::EnsureVisible(const CUIXAppointment* /*pApp*/, BOOL /*bRedraw*/)
{
    return FALSE;
}

BOOL CUIXPlannerView::IsHeaderScrollBarVisible() const
{
    return FALSE;
}

CString CUIXPlannerView::GetAccName() const
{
    return CString();
}

CString CUIXPlannerView::GetAccValue() const
{
    const BOOL bOrdered = m_dtSelStart <= m_dtSelEnd;
    const COleDateTime& dtLow = bOrdered ? m_dtSelStart : m_dtSelEnd;
    const COleDateTime& dtHigh = bOrdered ? m_dtSelEnd : m_dtSelStart;
    // The extra second rounds up an end that lies just before a full minute: 9:00:00 to 9:29:59
    // reads as 9:00 to 9:30, since the text drops the seconds.
    return GetDateInterval(dtLow, dtHigh + COleDateTimeSpan(0, 0, 0, 1));
}

CString CUIXPlannerView::GetAccDescription() const
{
    return CString();
}

// Without icons the size is 0 by 0, so they do not influence the row height.
CSize CUIXPlannerView::GetClockIconSize() const
{
    CUIXPlannerClockIcons* pIcons = m_pControl != NULL ? m_pControl->GetClockIcons() : NULL;
    return pIcons != NULL ? pIcons->GetIconSize() : CSize(0, 0);
}

void CUIXPlannerView::DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& date) const
{
    CUIXPlannerClockIcons* pIcons = m_pControl != NULL ? m_pControl->GetClockIcons() : NULL;
    if (pIcons != NULL)
        pIcons->DrawTime(pDC, point, date);
}

void CUIXPlannerView::RefreshToolTipsIfNeeded()
{
    if (!m_bToolTipsDirty)
        return;
    // Reset before the update, so that a request made while it runs is kept for the next call.
    m_bToolTipsDirty = FALSE;
    if (m_pControl != NULL)
        m_pControl->UpdateToolTips();
}

void CUIXPlannerView::AddToolTipArea(const CRect& rect)
{
    if (m_pControl != NULL)
        m_pControl->AddToolTipRect(rect);
}

void CUIXPlannerView::ResetDragAppointments()
{
    // Has to come before the storage is deleted: it asks each copy whether it is an occurrence,
    // and the copies the storage holds would be gone.
    ClearDragAppointments();
    delete m_pDragStorage;
    m_pDragStorage = NULL;
}

// The dragged copies' occurrences are the query's own clones; the storage keeps the rest.
void CUIXPlannerView::ClearDragAppointments()
{
    for (INT_PTR i = 0; i < m_arDragAppointments.GetSize(); i++) {
        CUIXAppointment* pApp = m_arDragAppointments[i];
        if (pApp != NULL && pApp->IsOccurrence())
            delete pApp;
    }
    // The array is emptied before the storage removes its appointments, so it never points to
    // deleted ones.
    m_arDragAppointments.RemoveAll();
    if (m_pDragStorage != NULL)
        m_pDragStorage->RemoveAll();
}

/////////////////////////////////////////////////////////////////////////////
// Date and time helpers

namespace {
// One value for all views; the default date means that no time is pinned.
COleDateTime g_dtPinnedNow;
}

COleDateTime CUIXPlannerView::GetPresentTime()
{
    return g_dtPinnedNow != COleDateTime() ? g_dtPinnedNow : COleDateTime::GetCurrentTime();
}

// Replaces the clock for every view until it is called with COleDateTime(), which brings the real
// time back.
void CUIXPlannerView::SetPresentTime(const COleDateTime& date)
{
    g_dtPinnedNow = date;
}

// The scale counts from 1: 1 gives 30 minutes, 3 gives 15 and 10 gives 1. Anything outside 1 to 10
// gives a full hour.
int CUIXPlannerView::GetTimeDeltaInMinutes(int nScale)
{
    static const int kMinutes[] = {30, 20, 15, 10, 6, 5, 4, 3, 2, 1};
    if (nScale < 1 || nScale > (int)(sizeof(kMinutes) / sizeof(kMinutes[0])))
        return 60;
    return kMinutes[nScale - 1];
}

COleDateTime CUIXPlannerView::GetFirstWeekDay(const COleDateTime& date, int nFirstDay)
{
    // The remainder of a negative number is negative in C++, hence the added 7. For a Sunday (1)
    // in a week starting on Monday (2), -1 becomes 6, and the week began six days earlier.
    const int nDays = ((date.GetDayOfWeek() - nFirstDay) % 7 + 7) % 7;
    return UIXAddDays(date, -nDays);
}

BOOL CUIXPlannerView::Is24Hours()
{
    return LocaleFlag(LOCALE_ITIME);
}

CString CUIXPlannerView::GetTimeDesignator(BOOL bAM)
{
    return LocaleText(bAM ? LOCALE_S1159 : LOCALE_S2359);
}

CString CUIXPlannerView::GetTimeSeparator()
{
    return LocaleText(LOCALE_STIME);
}

BOOL CUIXPlannerView::IsDayMonthOrder()
{
    // Only "1" is day before month; the month-first and year-first orders both answer FALSE.
    return LocaleFlag(LOCALE_IDATE);
}

CString CUIXPlannerView::GetDateSeparator()
{
    return LocaleText(LOCALE_SDATE);
}

BOOL CUIXPlannerView::IsDayLeadingZero()
{
    return LocaleFlag(LOCALE_IDAYLZERO);
}

int CUIXPlannerView::Round(double dValue)
{
    const int n = (int)(dValue - 0.5);
    return dValue - n >= 0.5 ? (int)(dValue + 0.5) : (int)(dValue - 0.5);
}

BOOL CUIXPlannerView::IsAppointmentInDate(const CUIXAppointment& rApp, const COleDateTime& date)
{
    const COleDateTime day = UIXDateOnly(date);
    const COleDateTime dayStart = UIXDateOnly(rApp.GetStart());
    const COleDateTime& dtFinish = rApp.GetFinish();
    // An all-day appointment includes the day of its finish, even when that finish is at midnight.
    if (rApp.IsAllDay())
        return dayStart <= day && day <= UIXDateOnly(dtFinish);
    // A timed one ending at midnight does not reach the new day: 5 March 22:00 to 6 March 0:00 is
    // only in 5 March. The second part keeps an appointment that starts and ends at the same
    // midnight.
    return (dayStart <= day && day < dtFinish) || (dayStart == day && day == dtFinish);
}

BOOL CUIXPlannerView::IsOneDay(const COleDateTime& date1, const COleDateTime& date2)
{
    double dDay1 = 0;
    double dDay2 = 0;
    // The cheap comparison needs both days clear; if either date is invalid or close to midnight,
    // both are converted below.
    if (ClearDay(date1, dDay1) && ClearDay(date2, dDay2))
        return dDay1 == dDay2;
    return date1.GetYear() == date2.GetYear() && DayOfYear(date1) == DayOfYear(date2);
}

CString CUIXPlannerView::GetDateInterval(const COleDateTime& date1, const COleDateTime& date2)
{
    const CString strPicture = IntervalDatePicture();
    CString strStart = FormatDateText(date1, strPicture, kIntervalDateLength) +
                       FormatPlannerTime(date1, TIME_NOSECONDS, FALSE);
    CString strFinish = FormatPlannerTime(date2, TIME_NOSECONDS, FALSE);
    // The finish carries its own date only when a whole day or more lies between; 22:00 to 2:00
    // shows the start's date and two times.
    if (UIXWholeDays(date2 - date1) != 0)
        strFinish = FormatDateText(date2, strPicture, kIntervalDateLength) + strFinish;
    return strStart + _T(" - ") + strFinish;
}

CString CUIXPlannerView::FormatDate(const COleDateTime& date, LPCTSTR lpszFormat)
{
    return FormatDateText(date, lpszFormat, kFormatBufferLength);
}

// With bDefault the locale's own time format is used; otherwise a picture is built from the
// locale's settings and the flags. A time that does not convert gives an empty string.
CString FormatPlannerTime(const COleDateTime& time, DWORD dwFlags, BOOL bDefault)
{
    SYSTEMTIME st = {};
    if (!AsSystemTime(time, st))
        return CString();
    CString strPicture;
    if (!bDefault) {
        const BOOL b24Hours = (dwFlags & TIME_FORCE24HOURFORMAT) != 0 || CUIXPlannerView::Is24Hours();
        strPicture = b24Hours ? _T("H") : _T("h");
        // Doubles the letter for a leading zero: "H" becomes "HH", and 9:05 is written 09:05.
        if (LocaleFlag(LOCALE_ITLZERO))
            strPicture += strPicture;
        // The separator as a quoted literal, so that no character of it reads as a picture letter.
        const CString strSeparator = _T("'") + CUIXPlannerView::GetTimeSeparator() + _T("'");
        // Leaving out the minutes leaves out the seconds too, whatever TIME_NOSECONDS says.
        if (!(dwFlags & TIME_NOMINUTESORSECONDS)) {
            strPicture += strSeparator + _T("mm");
            if (!(dwFlags & TIME_NOSECONDS))
                strPicture += strSeparator + _T("ss");
        }
        if (!b24Hours) {
            const CString strMarker = _T("'") + CUIXPlannerView::GetTimeDesignator(st.wHour < 12) + _T("'");
            // "0" puts the marker behind the time and "1" in front of it; if the setting cannot be
            // read, no marker is added.
            const CString strPosition = LocaleCode(LOCALE_ITIMEMARKPOSN);
            if (strPosition == _T("0"))
                strPicture += strMarker;
            else if (strPosition == _T("1"))
                strPicture = strMarker + strPicture;
        }
    }
    // A buffer of our own: an appointment keeps two of these texts, at their own length.
    WCHAR szText[kFormatBufferLength];
    const int nLength = ::GetTimeFormatW(LOCALE_USER_DEFAULT, dwFlags, &st,
                                         bDefault ? NULL : strPicture.GetString(), szText, kFormatBufferLength);
    return CString(szText, nLength > 0 ? nLength - 1 : 0);
}

// One second short of a day, so that adding it to a midnight stays on that day: 5 March 0:00
// becomes 5 March 23:59:59.
COleDateTimeSpan UIXEndOfDaySpan()
{
    return COleDateTimeSpan(0, 23, 59, 59);
}
