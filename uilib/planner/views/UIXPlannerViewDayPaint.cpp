// UIXPlannerViewDayPaint.cpp - the day view's painting: the time grid with working hours and selection, the
// all-day band, captions, the time bar with the current-time marker, the duration strips and the appointments.
#include "UIXPlannerViewDay.h"

#include "UIXAppointmentDrawStructEx.h"
#include "UIXGlobalData.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Width of the strip at the left of a day column and inside a timed appointment.
const int kStripWidth = 6;
const int kMinutesPerDay = 24 * 60;
// Least height of the coloured part of a duration strip, so that a very short appointment still
// shows its colour.
const int kMinStripHeight = 3;
const int kSelectedEndWidth = 5;
// Shadows of timed appointments: plain, and the deeper one cast from inside a rounded body.
const int kDayShadowDepth = 5;
const int kDayShadowBrightness = 70;
const int kRoundedShadowDepth = 8;
const int kRoundedShadowBrightness = 50;
const int kRoundedShadowInset = 3;

// Seconds are dropped, so 23:59:59 gives 1439. The next midnight gives 0, which callers have to
// tell from the start of the day.
int MinuteOfDay(const COleDateTime& date)
{
    return date.GetHour() * 60 + date.GetMinute();
}

void FillSolid(CDC* pDC, const CRect& rect, COLORREF clr)
{
    CBrush brush(clr);
    pDC->FillRect(rect, &brush);
}

// Narrows the DC's clipping to a rectangle for the life of the object, then gives back the DC's state.
class ClipTo
{
public:
    // The state is saved in the initialiser, before the body narrows the clipping.
    // IntersectClipRect can only shrink the region, so an outer clip stays in force.
    ClipTo(CDC* pDC, const CRect& rect) : m_pDC(pDC), m_nSaved(pDC->SaveDC()) { pDC->IntersectClipRect(rect); }
    // Returns to the saved level and so also undoes pens, fonts and colours selected during the
    // object's life. Whatever must outlast it has to be selected before it is made or after it
    // ends.
    ~ClipTo() { m_pDC->RestoreDC(m_nSaved); }

private:
    CDC* m_pDC;
    // The level that SaveDC answered; restoring by it also drops any deeper saves left on the DC
    // meanwhile.
    int m_nSaved;
};

} // namespace

// Paints from back to front: grid, duration strips, all-day band, timed appointments, then time
// bar, icons and captions. The later parts cover what the earlier ones leave at their edges, so
// the order matters.
void CUIXPlannerViewDay::OnPaint(CDC* pDC, const CRect& rectClient)
{
    // Columns of no width (a planner no wider than its time bar and scroll bar) show nothing: what a look draws of an
    // empty caption, its frame and text, would land on the time bar.
    const BOOL bColumns = m_rectView.Width() > 0;
    if (bColumns) {
        OnDrawClient(pDC, m_rectView);
        OnDrawAppointmentsDuration(pDC);
        if (m_nHeaderAllDayHeight != 0) {
            // The band ends exactly where the grid begins. The two rectangles do not intersect,
            // and by that OnDrawAppointments knows to draw the long appointments here.
            const CRect rectAllDay(m_rectView.left, m_rectView.top - m_nHeaderAllDayHeight, m_rectView.right,
                                   m_rectView.top);
            OnDrawHeaderAllDay(pDC, rectAllDay);
            ClipTo clip(pDC, rectAllDay);
            OnDrawAppointments(pDC, rectAllDay, COleDateTime());
        }
        ClipTo clip(pDC, m_rectView);
        // The empty date asks for the appointments of all shown days in one go.
        OnDrawAppointments(pDC, m_rectView, COleDateTime());
    }
    if (!::IsRectEmpty(&m_rectTimeBar))
        OnDrawTimeBar(pDC, m_rectTimeBar, IsCurrentTimeVisible());
    OnDrawUpDownIcons(pDC);
    // The caption row runs to the client's right edge, past the grid's own right side.
    if (bColumns && m_nHeaderHeight != 0)
        OnDrawHeader(pDC, CRect(m_rectView.left, rectClient.top, rectClient.right, rectClient.top + m_nHeaderHeight));
    RefreshToolTipsIfNeeded();
}

void CUIXPlannerViewDay::OnDrawClient(CDC* pDC)
{
    OnDrawClient(pDC, m_rectView);
}

void CUIXPlannerViewDay::OnDrawClient(CDC* pDC, const CRect& rect)
{
    XGridPaint grid;
    // The pens live in grid, so the old pen must be selected back before this method returns and
    // grid is destroyed.
    CPen* pOldPen = BeginGridPaint(pDC, rect, grid);
    if (m_nRowHeight > 0) {
        // Working rows are counted from midnight, like the rows in grid, so they can be compared
        // without regard to the scroll position.
        const int nFirstWorking = WorkingRow(GetFirstWorkingHour(FALSE), GetFirstWorkingMinute(FALSE));
        const int nLastWorking = WorkingRow(GetLastWorkingHour(FALSE), GetLastWorkingMinute(FALSE));
        // The interval and the laid-out columns may differ in number for a moment; the smaller
        // count keeps the index inside m_arDayRects.
        const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
        for (int nDay = 0; nDay < nDays; nDay++)
            DrawTimeRows(pDC, grid, m_arDayRects[nDay], UIXAddDays(m_dtFirst, nDay), GetCurrentResourceID(),
                         nFirstWorking, nLastWorking, grid.bPartial);
        // DrawTimeRows leaves one of its row pens selected, so the separator pen has to be chosen
        // again.
        pDC->SelectObject(&grid.penSeparator);
        for (int nDay = 0; nDay < nDays; nDay++)
            DrawColumnSeparator(pDC, m_arDayRects[nDay], nDay == 0);
    }
    pDC->SelectObject(pOldPen);
}

// Partial rows are cut off: with 30-minute rows 8:45 gives 8 * 2 + 1 = 17, the row that starts at
// 8:30. As DrawTimeRows excludes the last working row, a working end of 17:45 gives 35 and the row
// from 17:30 is not drawn as working.
int CUIXPlannerViewDay::WorkingRow(int nHour, int nMinute) const
{
    const int nDelta = GetTimeDelta();
    return nHour * (60 / nDelta) + nMinute / nDelta;
}

// Fills the area as non-working time, makes the pens and the selection brush and selects the separator pen;
// answers the pen it replaced.
CPen* CUIXPlannerViewDay::BeginGridPaint(CDC* pDC, const CRect& rect, XGridPaint& grid)
{
    grid.nDelta = GetTimeDelta();
    grid.nRowsPerHour = 60 / grid.nDelta;
    // Index 0 holds the pens for non-working rows and 1 those for working rows, so DrawTimeRows
    // can index with its BOOL.
    for (int nWorking = 0; nWorking < 2; nWorking++) {
        grid.penHour[nWorking].CreatePen(PS_SOLID, 0, GetPlannerColor(nWorking, TRUE));
        grid.penPart[nWorking].CreatePen(PS_SOLID, 0, GetPlannerColor(nWorking, FALSE));
    }
    // The whole area starts as non-working time; after this, rows need paint only where they
    // differ.
    DrawPlannerFill(pDC, rect, FALSE);
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    grid.brushSelection.CreateSolidBrush(pVM->GetPlannerSelectionColor(this));
    grid.penSeparator.CreatePen(PS_SOLID, 0, pVM->GetPlannerSeparatorColor(this));
    CPen* pOldPen = pDC->SelectObject(&grid.penSeparator);
    // Leaves before the division below when no row height is set. The separator pen is already
    // selected by then, so the caller restores the old pen in this case too.
    if (m_nRowHeight <= 0)
        return pOldPen;
    grid.nFirstRow = GetFirstVisibleRow();
    // Includes a row cut off by the lower edge: a height of 410 with rows of 20 and a first row of
    // 16 gives 36, so 21 rows. The cap is one past the day's last row, which the loop in
    // DrawTimeRows excludes by its second condition.
    grid.nLastRow = std::min(grid.nFirstRow + rect.Height() / m_nRowHeight, grid.nRowsPerHour * 24);
    // One whole day selected colours its all-day cell, not its rows.
    const COleDateTime& dtLow = std::min(m_dtSelStart, m_dtSelEnd);
    const COleDateTime& dtHigh = std::max(m_dtSelStart, m_dtSelEnd);
    grid.bPartial = !(IsOneDay(dtLow, dtHigh) && dtLow == UIXDateOnly(dtLow) &&
                      dtHigh == UIXDateOnly(dtLow) + UIXEndOfDaySpan());
    pVM->OnBeginPlannerDraw(FALSE, FALSE);
    // Rows start right of the day strip and its line: 6 pixels for the strip and 1 for the line.
    grid.nInset = (GetDrawFlags() & kDrawNoDayStrips) ? 0 : kStripWidth + 1;
    grid.clrDefault = pVM->GetPlannerDefaultColor();
    return pOldPen;
}

// The rows of one column of the time grid: working or not by the host's answer for the resource, else by the
// working rows and the weekend; the selection shown when bSelection.
void CUIXPlannerViewDay::DrawTimeRows(CDC* pDC, XGridPaint& grid, const CRect& rectColumn, const COleDateTime& day,
                                      UINT nResourceID, int nFirstWorking, int nLastWorking, BOOL bSelection)
{
    const int nDelta = grid.nDelta;
    const int nFirstRow = grid.nFirstRow;
    const int nLastRow = grid.nLastRow;
    // Reaches a row's last second, 29:59 for half-hour rows, so that the end does not touch the
    // next row.
    const COleDateTimeSpan spanRowEnd(0, 0, nDelta - 1, 59);
    // GetDayOfWeek counts from Sunday as 1 to Saturday as 7.
    const BOOL bWeekend = day.GetDayOfWeek() == 1 || day.GetDayOfWeek() == 7;
    // One pixel less than the row height, which leaves the last pixel of the row for its line.
    CRect rectRow(rectColumn.left + grid.nInset, rectColumn.top, rectColumn.right, rectColumn.top + m_nRowHeight - 1);

    UIX_PLANNER_WORKING_STATUS status = {this, CLR_DEFAULT, CLR_DEFAULT};
    COleDateTime dtFrom = day + COleDateTimeSpan(0, 0, nFirstRow * nDelta, 0);
    COleDateTime dtTo = day + COleDateTimeSpan(0, 0, nLastRow * nDelta, 0) + spanRowEnd;
    // The host is asked once for the whole visible part of the day. An answer other than 0 holds
    // for each row, together with the colours it put into status; 0 leads to a question for each
    // row.
    const int nDayAnswer = GetWorkingStatus(nResourceID, &dtFrom, &dtTo, &status);
    for (int nRow = nFirstRow; nRow <= nLastRow && nRow < grid.nRowsPerHour * 24; nRow++) {
        const COleDateTime dtRow = day + COleDateTimeSpan(0, 0, nRow * nDelta, 0);
        int nAnswer = nDayAnswer;
        if (nDayAnswer == 0) {
            // Reset for each question, or a colour given for one row would carry over to the next.
            status = {this, CLR_DEFAULT, CLR_DEFAULT};
            dtFrom = dtRow;
            dtTo = dtRow + spanRowEnd;
            nAnswer = GetWorkingStatus(nResourceID, &dtFrom, &dtTo, &status);
        }
        // The first working row is included and the last excluded: with rows 18 and 34 of half an
        // hour, working time is 9:00 to 17:00.
        const BOOL bInWorkingRows = nRow >= nFirstWorking && nRow < nLastWorking;
        BOOL bWorking = !bWeekend && bInWorkingRows;
        // Answer 1 forces non-working and 2 working time. 3 applies the working rows regardless of
        // the weekend, so a Saturday gets normal hours. Any other answer keeps the default, in
        // which weekends are non-working.
        if (nAnswer == 1)
            bWorking = FALSE;
        else if (nAnswer == 2)
            bWorking = TRUE;
        else if (nAnswer == 3)
            bWorking = bInWorkingRows;

        // Selection goes before the working colours and is tested with the row's start, the moment
        // that IsDateInSelection matches for the first slot.
        if (bSelection && IsDateInSelection(dtRow)) {
            pDC->FillRect(rectRow, &grid.brushSelection);
        } else if (bWorking) {
            // Without a colour from the host the planner's own fill for working time is used.
            if (status.clrWorking == CLR_DEFAULT)
                DrawPlannerFill(pDC, rectRow, TRUE);
            else
                FillSolid(pDC, rectRow, status.clrWorking);
        } else if (status.clrNonWorking != CLR_DEFAULT && status.clrNonWorking != grid.clrDefault) {
            FillSolid(pDC, rectRow, status.clrNonWorking);
        }
        // The line below a row belongs to the hour when the next row begins one. With two rows per
        // hour row 17 gets the hour pen, since 18 % 2 is 0, and row 16 the lighter part pen.
        pDC->SelectObject((nRow + 1) % grid.nRowsPerHour == 0 ? &grid.penHour[bWorking] : &grid.penPart[bWorking]);
        DrawSegment(pDC, rectRow.left, rectRow.bottom, rectRow.right, rectRow.bottom);
        rectRow.OffsetRect(0, m_nRowHeight);
    }
}

// The strip at a column's left (or, without strips, a line only), in the selected separator pen; the very first
// column has no line at its left edge.
void CUIXPlannerViewDay::DrawColumnSeparator(CDC* pDC, const CRect& rectColumn, BOOL bFirst)
{
    // Without strips the rows start at the column's very left, so only the line between two days
    // is drawn.
    if (GetDrawFlags() & kDrawNoDayStrips) {
        if (!bFirst)
            DrawSegment(pDC, rectColumn.left, rectColumn.top, rectColumn.left, rectColumn.bottom);
        return;
    }
    const CRect rectStrip(rectColumn.left, rectColumn.top, rectColumn.left + kStripWidth, rectColumn.bottom);
    pDC->FillRect(rectStrip, &g_uixGlobalData.brushWindow);
    if (!bFirst)
        DrawSegment(pDC, rectStrip.left, rectStrip.top, rectStrip.left, rectStrip.bottom);
    // This line lies on the pixel just right of the strip, the one that BeginGridPaint adds to the
    // row inset.
    DrawSegment(pDC, rectStrip.right, rectStrip.top, rectStrip.right, rectStrip.bottom);
}

void CUIXPlannerViewDay::OnDrawHeader(CDC* pDC, const CRect& rect)
{
    // The width of the first column is read next, so there must be at least one.
    if (m_arDayRects.IsEmpty())
        return;
    OnDrawHeaderCells(pDC, rect, m_arDayRects[0].Width());
    // NULL here also records that no font was changed, and the end of the method restores one only
    // if needed. The font is selected before the loop, so the save and restore of each ClipTo
    // keeps it.
    const HFONT hOldFont = (GetDrawFlags() & kDrawBoldCaptions) ? SelectFont(pDC, TRUE) : NULL;
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    // The clock is read once for all the days: each reading asks the system for the time zone.
    const COleDateTime now = GetPresentTime();
    for (int nDay = 0; nDay < nDays; nDay++) {
        const COleDateTime day = UIXAddDays(m_dtFirst, nDay);
        // Takes its sides from the grid's column, which keeps captions and days aligned, and its
        // height from the caption row.
        const CRect rectDay(m_arDayRects[nDay].left, rect.top, m_arDayRects[nDay].right, rect.bottom);
        // A caption stays in its cell: in a column narrower than the text's margins, the text's rectangle turns
        // over and its text would be drawn left of the column, over the time bar.
        ClipTo clip(pDC, rectDay);
        pVM->SetPlannerDrawMode(1);
        // The fill answers the text colour that suits it, so it has to come before the text.
        const COLORREF clrText = FillCaption(pDC, rectDay, IsOneDay(day, now), FALSE, FALSE);
        if (GetDrawFlags() & kDrawTwoLineCaptions)
            DrawNumberAndNameCaption(pDC, rectDay, day, clrText, 1, FALSE);
        else
            DrawDayCaption(pDC, rectDay, day, clrText, 1, FALSE);
    }
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CUIXPlannerViewDay::OnDrawHeaderAllDay(CDC* pDC, const CRect& rect)
{
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    pVM->OnFillPlannerHeaderBand(pDC, this, rect);
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    CPen pen(PS_SOLID, 0, pVM->GetPlannerSeparatorColor(this));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Starts at the second day: lines stand between columns, and the first has none at its left.
    for (int nDay = 1; nDays > 1 && nDay < nDays; nDay++)
        DrawSegment(pDC, m_arDayRects[nDay].left, rect.top, m_arDayRects[nDay].left, rect.bottom - 1);
    // The local pen may not stay selected when it is destroyed at the end of the method.
    pDC->SelectObject(pOldPen);
    const COleDateTime now = GetPresentTime();
    for (int nDay = 0; nDay < nDays; nDay++) {
        const CRect rectCell(m_arDayRects[nDay].left, rect.top, m_arDayRects[nDay].right, rect.bottom - 1);
        // The flags come from SetSelection, which skips them when the array does not match the
        // days; a day without a flag shows as not selected.
        const BOOL bSelected = nDay < m_arDaySelected.GetSize() && m_arDaySelected[nDay];
        pVM->OnFillPlannerHeaderBandCell(pDC, this, rectCell, IsOneDay(UIXAddDays(m_dtFirst, nDay), now),
                                         bSelected);
    }
}

void CUIXPlannerViewDay::OnDrawTimeLine(CDC* pDC, const CRect& rect)
{
    CUIXVisualManager::GetInstance()->OnDrawPlannerTimeBarLine(pDC, this, rect);
}

void CUIXPlannerViewDay::OnDrawTimeBar(CDC* pDC, const CRect& rect, BOOL bDrawCurrentTime)
{
    // The bar's hours are placed by row height, so without one there is nothing to lay out.
    if (m_nRowHeight <= 0)
        return;
    const BOOL b12Hours = !Is24Hours();
    CString strAM = GetTimeDesignator(TRUE);
    CString strPM = GetTimeDesignator(FALSE);
    strAM.MakeLower();
    strPM.MakeLower();

    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    // Serves as the default line colour, which the visual manager can replace through the pointer
    // while it fills the bar.
    COLORREF clrLine = g_uixGlobalData.colorButtonShadow;
    const COLORREF clrText = pVM->OnFillPlannerTimeBar(pDC, this, rect, &clrLine);
    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    const int nHeader = m_nHeaderHeight + m_nHeaderAllDayHeight;
    // The top of the first shown hour, which lies above the bar's visible part once the grid is
    // scrolled: with a header of 40 and 3 rows of 20 scrolled it is rect.top - 21. The - 1 puts
    // each hour's lower line on the last pixel of its rows, as in the grid.
    int y = rect.top + nHeader - m_nScrollPos * m_nRowHeight - 1;
    CPen pen(PS_SOLID, 0, clrLine);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int nRowsPerHour = 60 / GetTimeDelta();
    // Hourly rows centre the label; finer rows keep it at the top of the hour, beside the minutes.
    const UINT nFormat = DT_RIGHT | DT_SINGLELINE | (nRowsPerHour == 1 ? DT_VCENTER : 0);

    const HFONT hFont = GetFontHandle(FALSE);
    LOGFONT lf = {};
    ::GetObject(hFont, sizeof(lf), &lf);
    // Doubling keeps the sign of lfHeight, and with it the way the height is measured. The large
    // font is for the hour numbers when an hour has several rows.
    lf.lfHeight *= 2;
    CFont fontBig;
    fontBig.CreateFontIndirect(&lf);
    const HFONT hOldFont = (HFONT)::SelectObject(pDC->GetSafeHdc(), hFont);

    if (bDrawCurrentTime) {
        // Hours since the first shown hour as a fraction: 14:30 with a first hour of 8 is 6.5,
        // which with two rows of 20 pixels per hour lies 260 pixels below y.
        const double dHours = m_dtCurrentTime.GetHour() + m_dtCurrentTime.GetMinute() / 60.0 - GetFirstViewHour();
        const int yNow = y + Round(dHours * nRowsPerHour * m_nRowHeight);
        // The marker's lower edge stands at the present time. Its height is half a row, or a
        // quarter when a row is a whole hour.
        const CRect rectMarker(rect.left + 5, yNow - m_nRowHeight / (nRowsPerHour == 1 ? 4 : 2), rect.right, yNow);
        // A marker scrolled wholly out of the bar is skipped. It is drawn before the labels, so
        // the hour text stays readable over it.
        if (rect.top <= yNow && rectMarker.top <= rect.bottom)
            OnDrawTimeLine(pDC, rectMarker);
    }

    // The minutes column is as wide as three digits, but at least 18 pixels, and the hour numbers
    // end at its left.
    const int nMinutesWidth = std::max((int)pDC->GetTextExtent(_T("000")).cx, 18);
    const CString strSeparator = GetTimeSeparator();
    BOOL bFirstShown = TRUE;
    for (int nHour = GetFirstViewHour(); nHour <= GetLastViewHour(); nHour++) {
        const int yTop = y;
        const int yBottom = y + nRowsPerHour * m_nRowHeight;
        y = yBottom;
        // Hours that ended above the visible part are skipped, after y has moved on for the next
        // one. An hour cut by the upper edge is still drawn.
        if (yBottom < rect.top + nHeader)
            continue;
        const CRect rectLabel(rect.left + 5, yTop, rect.right - 5, yBottom);
        // Short lines for the inner rows appear only from three rows per hour on.
        if (nRowsPerHour > 2) {
            for (int nRow = 1; nRow < nRowsPerHour; nRow++) {
                const int yRow = yTop + nRow * m_nRowHeight;
                if (yRow > rect.top + nHeader)
                    DrawSegment(pDC, rectLabel.right - nMinutesWidth, yRow, rectLabel.right, yRow);
            }
        }
        DrawSegment(pDC, rectLabel.left, yBottom, rectLabel.right, yBottom);

        // Hours from 24 on are shown as those of the next day: 25 becomes 1.
        const int nShown = nHour >= 24 ? nHour - 24 : nHour;
        int nDisplayed = nShown;
        // On the 12-hour clock 0 and 12 both show as 12, and 13 as 1.
        if (b12Hours) {
            nDisplayed = nShown % 12;
            if (nDisplayed == 0)
                nDisplayed = 12;
        }
        const CString& strDesignator = nShown < 12 ? strAM : strPM;
        // The - 1 matches the pixel taken off y at the start; without it the first hour of an
        // unscrolled bar would not count as fully shown.
        const BOOL bFull = yTop >= rect.top + nHeader - 1;
        if (nRowsPerHour == 1) {
            CString strText;
            // With one row per hour, noon and midnight carry the designator and all other hours
            // the form with 00.
            if (b12Hours && nDisplayed == 12)
                strText.Format(_T("12 %s"), strDesignator.GetString());
            else
                strText.Format(_T("%2d%s00"), nDisplayed, strSeparator.GetString());
            pDC->DrawText(strText, CRect(rectLabel), nFormat);
        } else {
            CString strMinutes = _T("00");
            // The designator takes the place of the 00 at 12 and at the first fully visible hour,
            // so that the half of the day can be told at any scroll position.
            if (b12Hours && (nDisplayed == 12 || (bFull && bFirstShown)))
                strMinutes = strDesignator;
            // Only as high as the first row of the hour, even when the hour spans several.
            CRect rectMinutes(rectLabel.right - nMinutesWidth, yTop, rectLabel.right, yTop + m_nRowHeight);
            pDC->DrawText(strMinutes, rectMinutes, DT_CENTER | DT_SINGLELINE);
            CString strHour;
            strHour.Format(_T("%d"), nDisplayed);
            CFont* pOld = pDC->SelectObject(&fontBig);
            CRect rectHour = rectLabel;
            rectHour.right -= nMinutesWidth;
            pDC->DrawText(strHour, rectHour, nFormat);
            // The large font is put back each time, so it is not selected when it is destroyed.
            pDC->SelectObject(pOld);
        }
        if (bFull)
            bFirstShown = FALSE;
    }

    // Filled again last, over the labels, lines and marker that scrolling has moved up beside the
    // captions and the all-day area.
    const CRect rectHeader(rect.left, rect.top, rect.right, rect.top + nHeader);
    pVM->OnFillPlannerTimeBar(pDC, this, rectHeader, &clrLine);
    DrawSegment(pDC, rect.left, rectHeader.bottom - 1, rect.right - 5, rectHeader.bottom - 1);
    DrawSegment(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    pDC->SelectObject(pOldPen);
    pDC->SetTextColor(clrOldText);
}

void CUIXPlannerViewDay::OnDrawAppointmentsDuration(CDC* pDC)
{
    if ((GetDrawFlags() & kDrawNoDayStrips) || m_nRowHeight <= 0)
        return;
    const int nDays = std::min(GetViewDuration(), (int)m_arDayRects.GetSize());
    const int nDelta = GetTimeDelta();
    // m_dtLast carries a time of day, so it is cut to its date before dates are compared with it.
    const COleDateTime dayLast = UIXDateOnly(m_dtLast);
    // The second pass adds the dragged copies while they are shown, and their strips cover those
    // of the first.
    const XUIXAppointmentArray* arPasses[] = {GetQueriedAppointments(),
                                              IsDragOverlayShown() ? &m_arDragAppointments : NULL};
    for (int nPass = 0; nPass < 2; nPass++) {
        const XUIXAppointmentArray* pApps = arPasses[nPass];
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            const CUIXAppointment* pApp = pApps->GetAt(i);
            if (pApp == NULL || !IsLongAppointment(*pApp) || pApp->GetDurationColor() == CLR_DEFAULT)
                continue;
            // While a drag shows copies, an appointment it moves is represented by its copy; the
            // strip of the original would mark the days it is leaving.
            if (nPass == 0 && IsDragDrop() && IsDragOverlayShown() && IsMovedByDrag(*pApp))
                continue;
            COleDateTime dayFrom = UIXDateOnly(pApp->GetStart());
            // Remembers that the true start lies before the interval. Such a strip must begin at
            // the column's top rather than at the appointment's time of day; bCutEnd does the same
            // for the end.
            const BOOL bCutStart = dayFrom < m_dtFirst;
            if (bCutStart)
                dayFrom = m_dtFirst;
            COleDateTime dayTo = UIXDateOnly(pApp->GetFinish());
            const BOOL bCutEnd = dayTo > dayLast;
            if (bCutEnd)
                dayTo = dayLast;
            const int nFirst = UIXWholeDays(dayFrom - m_dtFirst);
            const int nLast = UIXWholeDays(dayTo - m_dtFirst);
            for (int nDay = std::max(nFirst, 0); nDay <= nLast && nDay < nDays; nDay++) {
                const CRect rectDay = GetDurationColumn(*pApp, nDay);
                // An empty rectangle means that the appointment has no strip on this day.
                if (rectDay.IsRectEmpty())
                    continue;
                // In columns after the first, one pixel at the left is left free for the line
                // between the days. The height is that of all the grid's rows, not just the
                // visible ones.
                CRect rect(nDay == 0 ? rectDay.left : rectDay.left + 1, rectDay.top - 1, rectDay.left + kStripWidth,
                           rectDay.top - 1 + GetRowCount() * m_nRowHeight);
                if (!pApp->IsAllDay()) {
                    // For a long appointment with times the rectangle is moved up by the hidden
                    // rows, so its top stands for midnight and minutes can be measured from it.
                    rect.OffsetRect(0, -GetFirstVisibleRow() * m_nRowHeight);
                    const int nTop = rect.top;
                    // Both ends are measured from nTop, as rect.top itself may change. A finish at
                    // 10:30 with half-hour rows of 20 pixels lies 21 * 20 = 420 pixels below it.
                    // Days in between stay filled in full.
                    if (nDay == nLast && !bCutEnd)
                        rect.bottom = nTop + Round(m_nRowHeight * ((double)MinuteOfDay(pApp->GetFinish()) / nDelta));
                    if (nDay == nFirst && !bCutStart)
                        rect.top = nTop + Round(m_nRowHeight * ((double)MinuteOfDay(pApp->GetStart()) / nDelta));
                }
                // Cuts off what lies above or below the visible column; a strip scrolled out ends
                // up empty and is skipped.
                rect.IntersectRect(rect, rectDay);
                if (!rect.IsRectEmpty())
                    FillSolid(pDC, rect, pApp->GetDurationColor());
            }
        }
    }
}

// Does not check nDay: the caller keeps it below the size of m_arDayRects.
CRect CUIXPlannerViewDay::GetDurationColumn(const CUIXAppointment& /*rApp*/, int nDay) const
{
    return m_arDayRects[nDay];
}

BYTE CUIXPlannerViewDay::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    CRect rectGrid;
    // The rectangle decides which kind is drawn: one that meets the grid gets the timed
    // appointments, one outside it, such as the all-day band, the long ones.
    const BOOL bGrid = rectGrid.IntersectRect(rect, m_rectView);
    // Without a date all days are painted and nothing is tested for visibility, so the result
    // stays 0.
    const BOOL bDate = date != COleDateTime();
    const BOOL bOwnDrag = IsDragDrop();
    const DROPEFFECT effect = GetDragEffect();
    BYTE nResult = 0;
    XUIXAppointmentArray arAside;
    const XUIXAppointmentArray* arPasses[] = {GetQueriedAppointments(),
                                              IsDragOverlayShown() ? &m_arDragAppointments : NULL};
    for (int nPass = 0; nPass < 2; nPass++) {
        const XUIXAppointmentArray* pApps = arPasses[nPass];
        for (INT_PTR i = 0; pApps != NULL && i < pApps->GetSize(); i++) {
            CUIXAppointment* pApp = pApps->GetAt(i);
            if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date)) || IsLongAppointment(*pApp) == bGrid)
                continue;
            if (pApp->IsSelected()) {
                // Selected appointments wait for the second loop if they are dragged copies, if
                // this view runs no drag, or if the drag has no effect at present. The sources of
                // a real move fall through and are not drawn at all; their copies stand for them.
                if (nPass == 1 || !bOwnDrag || effect == DROPEFFECT_NONE) {
                    arAside.Add(pApp);
                } else if ((effect & DROPEFFECT_COPY) != 0 || IsCaptureUnchanged()) {
                    // A source of a copy, or of a move that has not left its start, shows unselected.
                    pApp->SetSelected(FALSE);
                    pApp->OnDraw(pDC, this, date);
                    pApp->SetSelected(TRUE);
                }
                continue;
            }
            if (!bDate || pApp->IsDrawVisible(date))
                pApp->OnDraw(pDC, this, date);
            else if (!IsLongAppointment(*pApp))
                nResult |= pApp->GetDrawRect(date).bottom > rect.top ? 2 : 1;
        }
    }
    // Selected appointments go on top.
    for (INT_PTR i = arAside.GetSize() - 1; i >= 0; i--) {
        CUIXAppointment* pApp = arAside[i];
        BOOL bPaint = !bDate;
        if (bDate && !IsLongAppointment(*pApp)) {
            CRect rectApp = pApp->GetDrawRect(date);
            // Widened by 5 pixels above and below, so a selected appointment just outside the edge
            // is still painted.
            rectApp.InflateRect(0, 5);
            CRect rectMeet;
            bPaint = rectMeet.IntersectRect(rectApp, rect);
        } else if (bDate) {
            bPaint = pApp->IsDrawVisible(date);
        }
        if (bPaint)
            pApp->OnDraw(pDC, this, date);
    }
    return nResult;
}

void CUIXPlannerViewDay::OnDrawUpDownIcons(CDC* pDC)
{
    if ((GetDrawFlags() & kDrawNoUpDownIcons) || m_pControl == NULL)
        return;
    // The all-day icons are drawn only when the band is at least as high as the icon; those of the
    // grid follow from the base class in either case.
    if (m_nHeaderAllDayHeight >= m_pControl->GetUpDownImageSize().cy) {
        DrawIcons(pDC, 0, m_arUpAllDayIcons);
        DrawIcons(pDC, 1, m_arDownAllDayIcons);
    }
    CUIXPlannerView::OnDrawUpDownIcons(pDC);
}

void CUIXPlannerViewDay::DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pDS == NULL)
        return;
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bLong = IsLongAppointment(*pApp);
    // The duration strip inside the body is for timed appointments; long ones show their colour in
    // the strips of the day columns.
    const BOOL bStrip = !bLong && !(dwFlags & kDrawNoStrip);
    BodyStyle style;
    style.nStripWidth = bStrip ? kStripWidth : 0;
    style.nLineHeight = bLong ? 0 : m_nRowHeight;
    style.bRoundedShape = HasStripInShape(*pApp);
    // Shadows are for timed appointments, and a selected one keeps its shadow only when the
    // selection is shown by a frame.
    if (!bLong && HasTimeScale() && (!pApp->IsSelected() || (dwFlags & kDrawSelectByFrame))) {
        // A rounded body casts a deeper shadow from further inside, which follows its corners.
        const BOOL bRounded = style.bRoundedShape || (dwFlags & kDrawRounded);
        style.nShadowDepth = bRounded ? kRoundedShadowDepth : kDayShadowDepth;
        style.nShadowBrightness = bRounded ? kRoundedShadowBrightness : kDayShadowBrightness;
        style.nShadowInset = bRounded ? kRoundedShadowInset : 0;
    }
    DrawAppointmentBody(pDC, pApp, pDS, style);
    // Painted after the body, which would otherwise cover it. A strip that is part of the shape is
    // left to DrawInsideShape.
    if (bStrip && !style.bRoundedShape)
        DrawDurationStrip(pDC, pApp, pDS->GetBorder(), pDS->GetRect(), TRUE);
    if (bLong && pApp->IsSelected() && !(dwFlags & kDrawSelectByFrame))
        DrawSelectedEnds(pDC, pApp, pDS);
}

// DrawAppointment and DrawInsideShape both ask this, so just one of them draws the strip. The flag
// that forbids strips outweighs the one that puts them into the shape.
BOOL CUIXPlannerViewDay::HasStripInShape(const CUIXAppointment& app) const
{
    const DWORD dwFlags = GetDrawFlags();
    return !IsLongAppointment(app) && (dwFlags & kDrawStripInShape) && !(dwFlags & kDrawNoStrip);
}

void CUIXPlannerViewDay::DrawInsideShape(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStructEx* pDS,
                                         const CRect& rectShape)
{
    if (HasStripInShape(*pApp))
        DrawDurationStrip(pDC, pApp, pDS->GetBorder(), rectShape, FALSE);
}

// A selected long appointment marks the ends where it begins and finishes in its duration colour.
void CUIXPlannerViewDay::DrawSelectedEnds(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStructEx* pDS)
{
    const COLORREF clrDuration = pApp->GetDurationColor();
    if (clrDuration == CLR_DEFAULT)
        return;
    const CRect& rect = pDS->GetRect();
    // The border flags tell which ends are real: an appointment that goes on beyond this piece
    // gets no mark there. The mark is 5 pixels wide and 3 in from the edge, so it covers left + 3
    // to left + 8.
    if (pDS->GetBorder() & CUIXAppointmentDrawStruct::BORDER_START)
        FillSolid(pDC, CRect(rect.left + 3, rect.top, rect.left + 3 + kSelectedEndWidth, rect.bottom), clrDuration);
    if (pDS->GetBorder() & CUIXAppointmentDrawStruct::BORDER_FINISH)
        FillSolid(pDC, CRect(rect.right - 3 - kSelectedEndWidth, rect.top, rect.right - 3, rect.bottom), clrDuration);
}

void CUIXPlannerViewDay::DrawDurationStrip(CDC* pDC, CUIXAppointment* pApp, int nBorder, const CRect& rect,
                                           BOOL bFramed)
{
    const int nDelta = GetTimeDelta();
    // A piece without its start border began on an earlier day and counts from midnight; one
    // without its finish border runs to the day's end, minute 1440.
    const int nStart = (nBorder & CUIXAppointmentDrawStruct::BORDER_START) ? MinuteOfDay(pApp->GetStart()) : 0;
    int nFinish = (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH) ? MinuteOfDay(pApp->GetFinish())
                                                                       : kMinutesPerDay;
    // A finish at the next midnight ends the day.
    if (nFinish == 0 && !IsOneDay(pApp->GetStart(), pApp->GetFinish()))
        nFinish = kMinutesPerDay;
    // The first row is rounded down and the last up, to the rows the rectangle stands for. With
    // 30-minute rows 10:10 to 11:20, minutes 610 to 680, gives rows 20 to 23, three rows.
    const int nFirstRow = nStart / nDelta;
    const int nLastRow = (nFinish + nDelta - 1) / nDelta;
    // A zero-length appointment, or one within a minute, still covers its row.
    const int nRows = std::max(1, nLastRow - nFirstRow);
    const int nPixelsPerRow = rect.Height() / nRows;

    const CRect rectStrip(rect.left, rect.top, rect.left + kStripWidth, rect.bottom);
    CRect rectColour = rectStrip;
    // Trims the colour to the true times within the outer rows. In that example, at 20 pixels a
    // row, the top moves down by 10 * 20 / 30 = 6 pixels and the bottom up by as much, so 48 of 60
    // pixels are coloured.
    rectColour.top += (nStart - nFirstRow * nDelta) * nPixelsPerRow / nDelta;
    rectColour.bottom -= (nLastRow * nDelta - nFinish) * nPixelsPerRow / nDelta;
    if (rectColour.Height() < kMinStripHeight)
        rectColour.bottom = rectColour.top + kMinStripHeight;
    // The whole strip gets the window colour first, which leaves the trimmed parts visible as a
    // gap above and below the duration.
    pDC->FillRect(rectStrip, &g_uixGlobalData.brushWindow);
    const COLORREF clrDuration = pApp->GetDurationColor();
    FillSolid(pDC, rectColour, clrDuration != CLR_DEFAULT ? clrDuration : g_uixGlobalData.colorWindow);
    CBrush brushFrame(g_uixGlobalData.colorWindowFrame);
    if (bFramed) {
        pDC->FrameRect(rectStrip, &brushFrame);
    } else {
        // Inside the shape, whose frame goes round the strip: only the line between the strip and the body.
        pDC->FillRect(CRect(rectStrip.right, rectStrip.top, rectStrip.right + 1, rectStrip.bottom), &brushFrame);
    }
}

// Reads the clock at each call. Painting loops over several days take GetPresentTime once and use
// IsOneDay instead.
BOOL CUIXPlannerViewDay::IsToday(const COleDateTime& date)
{
    return IsOneDay(date, GetPresentTime());
}
