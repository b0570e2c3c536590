/*
 * Lays out and prints a page of day columns: a time bar on the left, rows of equal time slots, a
 * band above them for long appointments and, with several days, a caption row. AdjustLayoutRects
 * has to settle the row and band heights first, then AdjustRects cuts the columns, and
 * AdjustAppointments gives the appointments a print rectangle per day. OnPrint paints from back to
 * front, and DrawAppointment paints one part at a time when called back. These steps share
 * m_nRowHeight, the two header heights and m_arDayRects, so rectangles placed with an old row
 * height no longer match the grid.
 */
#include "UIXPlannerPrintDay.h"
#include "UIXAppointmentDrawStruct.h"
#include "UIXGlobalData.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerView.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNCREATE(CUIXPlannerPrintDay, CUIXPlannerPrint)

CUIXPlannerPrintDay::CUIXPlannerPrintDay()
    : m_rectTimeBar(0, 0, 0, 0), m_nHeaderHeight(0), m_nHeaderAllDayHeight(0), m_TimeScale(0)
{
}

CUIXPlannerPrintDay::~CUIXPlannerPrintDay()
{
}

int CUIXPlannerPrintDay::GetMinutesPerRow() const
{
    return CUIXPlannerView::GetTimeDeltaInMinutes(m_TimeScale);
}

int CUIXPlannerPrintDay::GetRowCount() const
{
    // With 30 minutes per row, 10 printed hours give 10 * 60 / 30 = 20 rows.
    return GetViewHours() * 60 / GetMinutesPerRow();
}

int CUIXPlannerPrintDay::GetFirstVisibleRow() const
{
    // Rows count from midnight. The cast applies to the hour before the multiplication, so 8.5
    // counts as 8 and gives row 16 at 30 minutes per row.
    return (int)m_dblFirstHour * 60 / GetMinutesPerRow();
}

void CUIXPlannerPrintDay::CalculateDates(const COleDateTime& date)
{
    m_dtStart = UIXDateOnly(date);
    // The end is the last second of the same day, so GetViewDuration finds zero whole days between
    // the two and answers 1.
    m_dtEnd = m_dtStart + COleDateTimeSpan(0, 23, 59, 59);
}

void CUIXPlannerPrintDay::GetCaptionFormatStrings(CStringArray& arFormats)
{
    // AdjustCaptionFormat takes the first picture that fits, so the order from long to short has
    // to stay, and the last one must be the shortest because it is also the fallback.
    if (GetTwoLineCaptionFormats(arFormats))
        return;
    const CString strSeparator = CUIXPlannerView::GetDateSeparator();
    if (CUIXPlannerView::IsDayMonthOrder()) {
        arFormats.Add(_T("dddd d MMMM"));
        arFormats.Add(_T("dddd d MMM"));
        arFormats.Add(_T("ddd d MMM"));
        arFormats.Add(_T("d") + strSeparator + _T("M"));
    } else {
        arFormats.Add(_T("dddd MMMM d"));
        arFormats.Add(_T("dddd MMM d"));
        arFormats.Add(_T("ddd MMM d"));
        arFormats.Add(_T("M") + strSeparator + _T("d"));
    }
}

/////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXPlannerPrintDay::AdjustLayoutRects(CDC* /*pDC*/, CRect& rect)
{
    // The row height passed in is the minimum. It may grow to fill the page, and nBaseHeight keeps
    // the minimum for the second calculation below.
    const CSize& px = m_szOnePixel;
    const int nDays = GetViewDuration();
    const int nRows = GetRowCount();
    const int nBaseHeight = m_nRowHeight;
    // Line counts until the row height is known.
    m_nHeaderHeight = nDays > 1 ? 1 : 0;
    m_nHeaderAllDayHeight = 1;

    // The time bar gets its width from the minimum row height, before the rows grow, and the day
    // columns start at its right edge.
    m_rectTimeBar = rect;
    m_rectTimeBar.right = rect.left + 3 * m_nRowHeight + 5 * px.cx;
    rect.left = m_rectTimeBar.right;

    // One counter per printed day holds the number of long appointments on it. There is at least
    // one counter, so max_element has something to point at.
    std::vector<int> arLines((size_t)std::max(nDays, 1), 0);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        const CUIXAppointment* pApp = m_arApps[i];
        if (!CUIXPlannerView::IsLongAppointment(*pApp))
            continue;
        if (nDays <= 1) {
            arLines[0]++;
            continue;
        }
        // The covered days run from dtFirst up to, but not including, dtLast. An all-day finish
        // date is itself covered, and so is a day with a finish after midnight, while a finish at
        // exactly 00:00 leaves its day out. From the 3rd at 10:00 to the 5th at 09:00, dtLast
        // becomes the 6th and three days are counted.
        COleDateTime dtFirst = UIXDateOnly(pApp->GetStart());
        COleDateTime dtLast = pApp->GetFinish();
        if (pApp->IsAllDay())
            dtLast = UIXAddDays(dtLast, 1);
        else if (dtLast.GetHour() != 0 || dtLast.GetMinute() != 0)
            dtLast = UIXAddDays(UIXDateOnly(dtLast), 1);
        // An appointment that began before the page is cut to the first printed day, and the
        // minimum below cuts it at the last.
        if (dtFirst < m_dtStart)
            dtFirst = m_dtStart;
        const int i0 = (int)UIXWholeDays(dtFirst - m_dtStart);
        const int i1 = std::min(i0 + (int)UIXWholeDays(dtLast - dtFirst), nDays);
        for (int d = std::max(i0, 0); d < i1; d++)
            arLines[(size_t)d]++;
    }
    // The band needs as many lines as the busiest day has long appointments. Without any it keeps
    // the one line set above.
    const int nMaxLines = *std::max_element(arLines.begin(), arLines.end());
    if (nMaxLines > 0)
        m_nHeaderAllDayHeight = nMaxLines;

    // The height is first shared evenly between time rows, caption line and band lines. The result
    // can only raise the row height.
    const int nEvenHeight = rect.Height() / (nRows + m_nHeaderHeight + m_nHeaderAllDayHeight);
    if (nEvenHeight > m_nRowHeight)
        m_nRowHeight = nEvenHeight;
    // From here both header members hold printer units instead of line counts. Each band line gets
    // two extra pixels, which match the gap PlaceLong leaves between stacked appointments.
    m_nHeaderHeight *= m_nRowHeight;
    m_nHeaderAllDayHeight *= m_nRowHeight + 2 * px.cy;
    rect.top += m_nHeaderHeight;

    // The rows are measured again with the real band height taken off. This may lower the even
    // height again, but the comparison with nBaseHeight keeps it from going under the minimum.
    const int nRowHeight = (rect.Height() - m_nHeaderAllDayHeight) / nRows;
    if (nRowHeight > nBaseHeight)
        m_nRowHeight = nRowHeight;
    // The all-day band takes what whole rows cannot use, so the last row ends at the bottom.
    const int nGrid = rect.Height() - m_nHeaderAllDayHeight;
    // If the band alone is higher than the space, it takes all of it and the time grid is left
    // with no height.
    if (nGrid < 0) {
        m_nHeaderAllDayHeight = rect.Height();
    } else {
        // With a height of 3000, 20 rows of 142 and a band of 150, the grid has 2850 units and 20
        // whole rows fit. The rows take 2840 and the band grows to 160. When fewer rows fit than
        // are wanted, only the remainder under the last whole row goes to the band.
        const int nWholeRows = nGrid / m_nRowHeight;
        if (nWholeRows < nRows)
            m_nHeaderAllDayHeight += nGrid - nWholeRows * m_nRowHeight;
        else
            m_nHeaderAllDayHeight = rect.Height() - nRows * m_nRowHeight;
    }
    rect.top += m_nHeaderAllDayHeight;
}

void CUIXPlannerPrintDay::AdjustRects()
{
    const int nDays = GetViewDuration();
    // The last column ends at the client edge and absorbs the rounding: 1000 units over three days
    // give 333, 333 and 334. The rectangles are appended, so the list has to be empty beforehand.
    const int nWidth = CUIXPlannerView::Round((double)m_rectClient.Width() / nDays);
    for (int i = 0; i < nDays; i++) {
        CRect rect(m_rectClient.left + i * nWidth, m_rectClient.top, m_rectClient.left + (i + 1) * nWidth,
                   m_rectClient.bottom);
        if (i == nDays - 1)
            rect.right = m_rectClient.right;
        m_arDayRects.Add(rect);
    }
}

void CUIXPlannerPrintDay::AdjustAppointments()
{
    // Columns that don't match the number of days would make the indexing below run out of range,
    // so nothing is placed then.
    const int nDays = GetViewDuration();
    if (m_arApps.IsEmpty() || m_arDayRects.GetSize() != nDays)
        return;
    // Old print parts go first, since the placing below sets new rectangles by day and the long
    // appointments are stacked by their first part.
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++)
        m_arApps[i]->ResetPrint();

    XUIXAppointmentArray arLong;
    // Appointment positions count from midnight, so the cell is moved up by the rows before the
    // first printed hour. With a first hour of 8, 30-minute rows and a row height of 142 that is
    // 16 * 142 = 2272 units, which puts 08:00 at the top of the column.
    const int nOffset = GetFirstVisibleRow() * m_nRowHeight;
    for (int i = 0; i < nDays; i++) {
        CRect rectCell = m_arDayRects[i];
        rectCell.top -= nOffset;
        PlaceDay(UIXAddDays(m_dtStart, i), rectCell, arLong);
    }
    if (!arLong.IsEmpty())
        PlaceLong(arLong);
    // Visibility is worked out last, because column splitting and stacking still change the
    // rectangles.
    for (int i = 0; i < nDays; i++)
        UpdateAppointmentsVisibility(UIXAddDays(m_dtStart, i), m_rectClient, FALSE);
}

void CUIXPlannerPrintDay::PlaceDay(const COleDateTime& day, CRect rectCell, XUIXAppointmentArray& arLong)
{
    const CSize& px = m_szOnePixel;
    const int nMinutes = GetMinutesPerRow();
    const int H = m_nRowHeight;
    const int nMargin = 3 * px.cx;
    XUIXAppointmentArray arDay;
    for (INT_PTR n = 0; n < m_arApps.GetSize(); n++) {
        CUIXAppointment* pApp = m_arApps[n];
        if (!CUIXPlannerView::IsAppointmentInDate(*pApp, day))
            continue;
        const COleDateTime& dtStart = pApp->GetStart();
        const COleDateTime& dtFinish = pApp->GetFinish();
        // The start is rounded down to its slot: 09:20 with 30-minute rows is 560 / 30 = 18, the
        // row of 09:00. The one pixel up lays the edge on the grid line above the row.
        CRect rect(rectCell.left, rectCell.top + ((dtStart.GetHour() * 60 + dtStart.GetMinute()) / nMinutes) * H - px.cy,
                   rectCell.right, rectCell.bottom);
        // Long appointments are only collected here. PlaceDay runs once per day and meets the same
        // one several times, so the search keeps it from being listed, and later stacked, twice.
        if (CUIXPlannerView::IsLongAppointment(*pApp)) {
            BOOL bListed = FALSE;
            for (INT_PTR l = 0; l < arLong.GetSize() && !bListed; l++)
                bListed = arLong[l] == pApp;
            if (!bListed)
                arLong.Add(pApp);
            continue;
        }
        rect.right -= 2 * nMargin;
        // An appointment without length would have an empty rectangle, so it gets one full row.
        if (dtStart == dtFinish) {
            rect.bottom = rect.top + H;
        } else {
            int nFinishMinute = dtFinish.GetHour() * 60 + dtFinish.GetMinute();
            // An appointment that crosses midnight without being long gets one part per day: from
            // its start to 24:00 on the first day, and from 00:00 to its finish on the next.
            if (!CUIXPlannerView::IsOneDay(dtStart, dtFinish)) {
                const BOOL bStartsHere = CUIXPlannerView::IsOneDay(day, dtStart);
                const BOOL bEndsAtMidnight = UIXMinuteOfDay(dtFinish) == 0;
                if (bStartsHere)
                    nFinishMinute = 24 * 60;
                // A finish at midnight belongs to the part of the day before.
                if (bEndsAtMidnight && !bStartsHere)
                    continue;
                if (!bStartsHere)
                    rect.top = rectCell.top - px.cy;
            }
            // The finish is rounded up to a whole slot: 10:10 with 30-minute rows is 610 / 30 =
            // 20.3, so 21 rows, and the part ends at 10:30.
            rect.bottom = (int)ceil((double)nFinishMinute / nMinutes) * H + rectCell.top - px.cy;
        }
        pApp->SetPrintRect(rect, day);
        arDay.Add(pApp);
    }
    // The part rectangles still have the full column width here, so overlapping ones are put side
    // by side in a second pass.
    if (arDay.GetSize() > 1)
        PlaceColumns(day, rectCell, arDay);
}

// Splits overlapping appointments of one day into groups, each printed in its own column. With A
// 09:00 to 11:00, B 10:00 to 12:00 and C 11:00 to 13:00, B overlaps A and moves to the second
// group, while C only touches A and stays. The list must not be empty, as the first appointment of
// a group is read without a check.
void CUIXPlannerPrintDay::PlaceColumns(const COleDateTime& day, const CRect& rectCell,
                                       const XUIXAppointmentArray& arDay)
{
    // Group g takes what overlaps the appointment before it in group g - 1's order.
    std::vector<std::vector<CUIXAppointment*>> groups(1);
    for (INT_PTR n = 0; n < arDay.GetSize(); n++)
        groups[0].push_back(arDay[n]);
    // The vector grows during this loop, so the groups are reached by index and the size is read
    // again each time. A group keeps at least its first appointment, so what moves on gets shorter
    // and the loop ends.
    for (size_t g = 0; g < groups.size(); g++) {
        std::vector<CUIXAppointment*> kept;
        std::vector<CUIXAppointment*> moved;
        CUIXAppointment* pLast = groups[g][0];
        kept.push_back(pLast);
        for (size_t j = 1; j < groups[g].size(); j++) {
            CRect rectOverlap;
            // The comparison is with the last kept appointment alone, not with all of the group.
            // IntersectRect is false for rectangles that share just an edge.
            if (rectOverlap.IntersectRect(groups[g][j]->GetPrintRect(day), pLast->GetPrintRect(day))) {
                moved.push_back(groups[g][j]);
            } else {
                pLast = groups[g][j];
                kept.push_back(pLast);
            }
        }
        groups[g] = kept;
        if (!moved.empty())
            groups.push_back(moved);
    }
    const int k = (int)groups.size();
    if (k <= 1)
        return;
    const int nMargin = 3 * m_szOnePixel.cx;
    const int nColumn = rectCell.Width() / k;
    // All left edges are set before any right edge is shortened, because the overlap test below
    // needs the final column starts.
    for (int g = 0; g < k; g++) {
        for (CUIXAppointment* pApp : groups[(size_t)g]) {
            CRect rect = pApp->GetPrintRect(day);
            rect.left = rectCell.left + g * nColumn;
            pApp->SetPrintRect(rect, day);
        }
    }
    for (int g = 0; g < k; g++) {
        for (CUIXAppointment* pApp : groups[(size_t)g]) {
            CRect rect = pApp->GetPrintRect(day);
            for (int h = g + 1; h < k; h++) {
                BOOL bOverlaps = FALSE;
                for (CUIXAppointment* pOther : groups[(size_t)h]) {
                    CRect rectOverlap;
                    bOverlaps = bOverlaps || rectOverlap.IntersectRect(rect, pOther->GetPrintRect(day));
                }
                // The part ends a margin before the first later column it collides with. Columns
                // further right then no longer touch it, and a part without a collision keeps its
                // full width to the right.
                if (bOverlaps) {
                    rect.right = rectCell.left + h * nColumn - nMargin;
                    pApp->SetPrintRect(rect, day);
                }
            }
        }
    }
}

void CUIXPlannerPrintDay::PlaceLong(const XUIXAppointmentArray& arLong)
{
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    // The first line of the band lies one pixel under its top edge, and all long appointments
    // start out on it.
    const int nTop = m_rectClient.top - m_nHeaderAllDayHeight + px.cy;
    const int nDays = GetViewDuration();
    for (INT_PTR l = 0; l < arLong.GetSize(); l++) {
        for (int i = 0; i < nDays; i++) {
            const COleDateTime day = UIXAddDays(m_dtStart, i);
            if (CUIXPlannerView::IsAppointmentInDate(*arLong[l], day))
                arLong[l]->SetPrintRect(CRect(m_arDayRects[i].left, nTop, m_arDayRects[i].right, nTop + H), day);
        }
    }
    // Only the first part of an appointment moves down, out of the way of those before it.
    auto firstRect = [](const CUIXAppointment* pApp) {
        // An appointment without dated parts answers with its undated rectangle, and the move
        // below writes back to the same place it was read from.
        const CUIXAppointmentDSMap& parts = pApp->GetPrintParts();
        return parts.IsEmpty() ? pApp->GetPrintRect() : parts.GetAt(0).m_pPart->GetRect();
    };
    for (INT_PTR l = 1; l < arLong.GetSize(); l++) {
        CUIXAppointment* pApp = arLong[l];
        CRect rect = firstRect(pApp);
        INT_PTR v = 0;
        while (v < l) {
            CRect rectOverlap;
            const CRect rectOther = firstRect(arLong[v]);
            if (rectOverlap.IntersectRect(rect, rectOther)) {
                // The new place is one row and two pixels below the appointment in the way. With a
                // row height of 142 and a pixel of 4, three that collide start at offsets 0, 150
                // and 300.
                rect.top = rectOther.top + H + 2 * px.cy;
                rect.bottom = rectOther.bottom + H + 2 * px.cy;
                const CUIXAppointmentDSMap& parts = pApp->GetPrintParts();
                if (parts.IsEmpty())
                    pApp->SetPrintRect(rect, COleDateTime());
                else
                    parts.GetAt(0).m_pPart->SetRect(rect);
                // After a move the earlier ones are checked again, as the new place may be taken
                // too. Index 0 can be left out: it stays on the top line, and a moved rectangle
                // lies below that.
                v = 1;
            } else {
                v++;
            }
        }
    }
}

void CUIXPlannerPrintDay::UpdateAppointmentsVisibility(const COleDateTime& date, const CRect& rect,
                                                       BOOL bFullVisible)
{
    const BOOL bDate = IsDatePresent(date);
    // Long appointments are placed above the client rectangle, so they are tested against the
    // band. Against the time grid they would count as hidden.
    const CRect rectAllDay(rect.left, rect.top - m_nHeaderAllDayHeight, rect.right, rect.top);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++) {
        CUIXAppointment* pApp = m_arApps[i];
        // An absent date stands for no filter, and then all appointments are updated.
        if (bDate && !CUIXPlannerView::IsAppointmentInDate(*pApp, date))
            continue;
        UpdateAppointmentVisibility(pApp, date, CUIXPlannerView::IsLongAppointment(*pApp) ? rectAllDay : rect,
                                    bFullVisible);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Printing

void CUIXPlannerPrintDay::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL)
        return;
    // The base call comes first, because on the first page it makes the layout that all the
    // rectangles below depend on.
    CUIXPlannerPrint::OnPrint(pDC, pInfo);
    const CSize& px = m_szOnePixel;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    CRect rectFrame = m_rectClient;

    // The order is back to front: grid lines and white strips, then the duration colours on those
    // strips, then the band, and the appointments on top. Filling the band later would cover the
    // long appointments.
    OnDrawClient(pDC);
    OnDrawAppointmentsDuration(pDC);
    if (m_nHeaderAllDayHeight != 0) {
        const CRect rectBand(m_rectClient.left, m_rectClient.top - m_nHeaderAllDayHeight, m_rectClient.right,
                             m_rectClient.top);
        OnDrawHeaderAllDay(pDC, rectBand);
        rectFrame.top = rectBand.top;
    }
    // The empty date prints the appointments of all days in one pass.
    OnDrawAppointments(pDC, m_rectClient, COleDateTime());
    if (!m_rectTimeBar.IsRectEmpty()) {
        OnDrawTimeBar(pDC, m_rectTimeBar);
        rectFrame.left = m_rectTimeBar.left;
    }
    if (m_nHeaderHeight != 0) {
        const int nTop = m_rectClient.top - m_nHeaderHeight - m_nHeaderAllDayHeight;
        const CRect rectBand(m_rectClient.left, nTop, m_rectClient.right, nTop + m_nHeaderHeight);
        OnDrawHeader(pDC, rectBand);
        rectFrame.top = rectBand.top;
    }
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);

    // rectFrame has grown to take in the band, the time bar and the captions where they are
    // printed. The outline goes one pixel outside so that it doesn't cover their edges.
    rectFrame.InflateRect(px.cx, px.cy);
    DrawOutline(pDC, rectFrame, &m_penBlack);
}

void CUIXPlannerPrintDay::OnDrawClient(CDC* pDC)
{
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    // The row height is a divisor below.
    if (H <= 0)
        return;
    const int nFirst = GetFirstVisibleRow();
    // The rows stop at midnight, for example at 48 with 30 minutes per row, even if the column has
    // room for more.
    const int nLast = std::min(m_rectClient.Height() / H + nFirst, (60 / GetMinutesPerRow()) * 24);
    CUIXPrintSelect pen(pDC, &m_penBlack);
    for (INT_PTR i = 0; i < m_arDayRects.GetSize(); i++) {
        const CRect& rectCell = m_arDayRects[i];
        for (int k = 0; k < nLast - nFirst; k++) {
            const int y = rectCell.top + H - px.cy + k * H;
            DrawLine(pDC, rectCell.left + 7 * px.cx, y, rectCell.right, y);
        }
    }
    // The strips are filled after all the row lines. The first column gets no divider on its left,
    // as the time bar draws its own right edge there.
    for (INT_PTR i = 0; i < m_arDayRects.GetSize(); i++) {
        const CRect& rectCell = m_arDayRects[i];
        const CRect rectStrip(rectCell.left, rectCell.top, rectCell.left + 6 * px.cx, rectCell.bottom);
        pDC->FillRect(rectStrip, &g_uixGlobalData.brushWindow);
        if (i > 0)
            DrawLine(pDC, rectCell.left, rectStrip.top, rectCell.left, rectStrip.bottom);
        DrawLine(pDC, rectStrip.right, rectStrip.top, rectStrip.right, rectStrip.bottom);
    }
}

void CUIXPlannerPrintDay::OnDrawAppointmentsDuration(CDC* pDC)
{
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    const int nDays = GetViewDuration();
    const int nMinutes = GetMinutesPerRow();
    const int nRows = GetRowCount();
    for (INT_PTR n = 0; n < m_arApps.GetSize(); n++) {
        const CUIXAppointment* pApp = m_arApps[n];
        if (!CUIXPlannerView::IsLongAppointment(*pApp) || pApp->GetDurationColor() == CLR_DEFAULT)
            continue;
        COleDateTime dtFirst = UIXDateOnly(pApp->GetStart());
        COleDateTime dtLast = UIXDateOnly(pApp->GetFinish());
        // The cut flags remember that the real start or finish lies outside the page, so that its
        // time of day isn't applied to the first or last printed column.
        const BOOL bCutStart = dtFirst < m_dtStart;
        if (bCutStart)
            dtFirst = m_dtStart;
        const BOOL bCutFinish = m_dtEnd < dtLast;
        if (bCutFinish)
            dtLast = m_dtEnd;
        const int i0 = (int)UIXWholeDays(dtFirst - m_dtStart);
        // The finish date counts as a day of its own, so the 3rd to the 5th gives 2 + 1 = 3
        // columns.
        const int i1 = std::min(i0 + (int)UIXWholeDays(dtLast - dtFirst) + 1, nDays);
        CBrush brush(pApp->GetDurationColor());
        for (int j = std::max(i0, 0); j < i1 && j < m_arDayRects.GetSize(); j++) {
            const CRect& rectCell = m_arDayRects[j];
            // Narrowing by a pixel on both sides keeps later columns clear of their divider line.
            // The first has no divider, so it starts a pixel further left and ends up flush with
            // the cell.
            CRect rect(rectCell.left - (j == 0 ? px.cx : 0), rectCell.top - px.cy, rectCell.left + 7 * px.cx,
                       rectCell.top - px.cy + nRows * H);
            rect.DeflateRect(px.cx, 0);
            if (!pApp->IsAllDay()) {
                // After this shift rect.top stands for midnight. The bottom is therefore set from
                // it before the top moves to the start time.
                rect.OffsetRect(0, -GetFirstVisibleRow() * H);
                const COleDateTime& dtFinish = pApp->GetFinish();
                const COleDateTime& dtStart = pApp->GetStart();
                // The colour follows the exact minute instead of whole slots: a finish at 09:20
                // with 30-minute rows of 142 units lies 142 * 560 / 30 = 2651 units below
                // midnight.
                if (j == i1 - 1 && !bCutFinish)
                    rect.bottom = rect.top + CUIXPlannerView::Round((double)H * (dtFinish.GetHour() * 60 + dtFinish.GetMinute()) / nMinutes);
                if (j == i0 && !bCutStart)
                    rect.top += CUIXPlannerView::Round((double)H * (dtStart.GetHour() * 60 + dtStart.GetMinute()) / nMinutes);
            }
            rect.IntersectRect(rect, rectCell);
            pDC->FillRect(rect, &brush);
        }
    }
}

void CUIXPlannerPrintDay::OnDrawHeaderAllDay(CDC* pDC, const CRect& rectBand)
{
    const CSize& px = m_szOnePixel;
    pDC->FillRect(rectBand, &m_brGray);
    CUIXPrintSelect pen(pDC, &m_penBlack);
    if (GetViewDuration() > 1) {
        // Dividers go between days, so the loop starts at the second column. They stop a pixel
        // short, where the line under the band runs.
        for (INT_PTR i = 1; i < m_arDayRects.GetSize(); i++)
            DrawLine(pDC, m_arDayRects[i].left, rectBand.top, m_arDayRects[i].left, rectBand.bottom - px.cy);
    }
    DrawLine(pDC, rectBand.left, rectBand.bottom - px.cy, rectBand.right, rectBand.bottom - px.cy);
}

void CUIXPlannerPrintDay::OnDrawHeader(CDC* pDC, const CRect& rectBand)
{
    // The first column's width is read below, which needs at least one column.
    if (m_arDayRects.IsEmpty())
        return;
    OnFillArea(pDC, rectBand, m_arDayRects[0].Width());
    for (INT_PTR i = 0; i < m_arDayRects.GetSize(); i++) {
        const CRect rect(m_arDayRects[i].left, rectBand.top, m_arDayRects[i].right, rectBand.bottom);
        DrawDateCaption(pDC, rect, UIXAddDays(m_dtStart, (long)i), TRUE, TRUE, &m_brGray);
    }
}

void CUIXPlannerPrintDay::OnDrawTimeBar(CDC* pDC, const CRect& rectBar)
{
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    const BOOL b24Hours = CUIXPlannerView::Is24Hours();
    CString strAM, strPM;
    if (!b24Hours) {
        strAM = CUIXPlannerView::GetTimeDesignator(TRUE);
        strAM.MakeLower();
        strPM = CUIXPlannerView::GetTimeDesignator(FALSE);
        strPM.MakeLower();
    }
    pDC->FillRect(rectBar, &m_brGray);
    const int nBands = m_nHeaderHeight + m_nHeaderAllDayHeight;
    // The hours start under the caption row and the band, one pixel up, so that the hour lines
    // meet the row lines of the grid.
    int y = rectBar.top + nBands - px.cy;
    CUIXPrintSelect pen(pDC, &m_penBlack);
    const int nRowsPerHour = 60 / GetMinutesPerRow();
    const UINT nFormat = nRowsPerHour == 1 ? DT_SINGLELINE | DT_RIGHT | DT_VCENTER : DT_SINGLELINE | DT_RIGHT;
    CFont fontBig;
    MakeScaledFont(fontBig, m_fontRegular, 2, 1, 0);
    const COLORREF clrOld = pDC->SetTextColor(m_clrText);

    // Both the first and the last hour are printed. Fractions of an hour are dropped.
    for (int h = (int)m_dblFirstHour; h <= (int)m_dblLastHour; h++) {
        const CRect rectBox(rectBar.left + 5 * px.cx, y, rectBar.right - 5 * px.cx, y + nRowsPerHour * H);
        // Short slot lines are drawn only for more than two rows per hour: ten-minute rows give
        // six rows and five lines.
        if (nRowsPerHour > 2) {
            for (int k = 1; k < nRowsPerHour; k++)
                DrawLine(pDC, rectBox.right - 18 * px.cx, y + k * H, rectBox.right, y + k * H);
        }
        y = rectBox.bottom;
        DrawLine(pDC, rectBox.left, y, rectBox.right, y);

        int nHour = h;
        // On a 12-hour clock 0 and 12 both print as 12, and 13 to 23 become 1 to 11.
        if (!b24Hours)
            nHour = (h == 0 || h == 12) ? 12 : (h > 12 ? h - 12 : h);
        const CString& strDesignator = h < 12 ? strAM : strPM;
        CString strText;
        CRect rectText = rectBox;
        if (nRowsPerHour == 1) {
            // With a single row per hour there is no separate minutes field, so noon and midnight
            // carry the am or pm text in place of the minutes.
            if (!b24Hours && nHour == 12)
                strText.Format(_T("12 %s"), (LPCTSTR)strDesignator);
            else
                strText.Format(_T("%2d:00"), nHour);
            pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
        } else {
            CRect rectMinutes(rectBox.right - 18 * px.cx, rectBox.top, rectBox.right, rectBox.top + H);
            strText = _T("00");
            // The am or pm text replaces the zeros at 12 and at the first printed hour, so the
            // half of the day can be told even when the page starts at 9.
            if (!b24Hours && (nHour == 12 || h == (int)m_dblFirstHour))
                strText = strDesignator;
            pDC->DrawText(strText, rectMinutes, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
            CFont* pOld = pDC->SelectObject(&fontBig);
            strText.Format(_T("%d"), nHour);
            rectText.SetRect(rectBox.left, rectBox.top, rectBox.right - 18 * px.cx, rectBox.bottom);
            pDC->DrawText(strText, rectText, nFormat);
            pDC->SelectObject(pOld);
        }
    }
    pDC->SetTextColor(clrOld);
    pDC->FillRect(CRect(rectBar.left, rectBar.top, rectBar.right, rectBar.top + nBands), &m_brGray);
    DrawLine(pDC, rectBar.left, rectBar.top + nBands - px.cy, rectBar.right - 5 * px.cx, rectBar.top + nBands - px.cy);
    DrawLine(pDC, rectBar.right - px.cx, rectBar.top, rectBar.right - px.cx, rectBar.bottom);
}

void CUIXPlannerPrintDay::OnDrawPageHeader(CDC* pDC)
{
    if (m_rectPageHeader.IsRectEmpty())
        return;
    DrawPageHeaderBox(pDC);
    const BOOL bDayFirst = CUIXPlannerView::IsDayMonthOrder();
    const CString strDate = FormatDate(m_dtDate, bDayFirst ? _T("d MMMM yyyy") : _T("MMMM d yyyy"));
    const CString strWeekday = FormatDate(m_dtDate, _T("dddd"));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(m_clrText);
    CRect rect = m_rectPageHeader;
    rect.DeflateRect(4 * m_szOnePixel.cx, m_szOnePixel.cy);
    {
        CUIXPrintSelect font(pDC, &m_fontHeader);
        pDC->DrawText(strDate, rect, 0);
        TEXTMETRIC tm = {};
        // The metrics are those of the header font, which is still selected here. They move the
        // weekday down by one line of the date.
        pDC->GetTextMetrics(&tm);
        rect.top += tm.tmHeight;
    }
    CFont fontSecond;
    LOGFONT lf = {};
    m_fontHeader.GetLogFont(&lf);
    // Scaling keeps the sign of the height, and with it its meaning as character or cell height:
    // -300 becomes -200.
    lf.lfHeight = lf.lfHeight * 2 / 3;
    lf.lfWeight = FW_NORMAL;
    fontSecond.CreateFontIndirect(&lf);
    {
        // The inner scope puts the old font back before fontSecond is destroyed, since a font must
        // not be deleted while it is selected in a DC.
        CUIXPrintSelect font(pDC, &fontSecond);
        pDC->DrawText(strWeekday, rect, 0);
    }
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

/////////////////////////////////////////////////////////////////////////////
// The appointment painter

BOOL CUIXPlannerPrintDay::DrawDurationBar(CDC* pDC, CUIXAppointment* pApp, const CUIXAppointmentDrawStruct* pPart,
                                          CRect& rect, const CRect& rectPart, BOOL bZeroLength)
{
    const CSize& px = m_szOnePixel;
    // The columns share their top and bottom, so the first one is enough for vertical limits,
    // whichever day the part is on.
    const CRect& rectCell = m_arDayRects[0];
    const double nMinutes = GetMinutesPerRow();
    const CRect rectBar(rect.left, rect.top, rect.left + 6 * px.cx, rect.bottom);
    pDC->FillRect(rectBar, &m_brWhite);

    COleDateTime dtStart = pApp->GetStart();
    COleDateTime dtFinish = pApp->GetFinish();
    const BOOL bSpansDays = !CUIXPlannerView::IsOneDay(dtStart, dtFinish);
    // A part shows one day, so the far end is replaced by midnight of the finish date. For 22:00
    // to 02:00 with 30-minute rows, the start part covers slots 44 to 48 and the finish part 0 to
    // 4.
    if (bSpansDays) {
        if (pPart->GetBorder() == CUIXAppointmentDrawStruct::BORDER_START)
            dtFinish = UIXDateOnly(dtFinish);
        else if (pPart->GetBorder() == CUIXAppointmentDrawStruct::BORDER_FINISH)
            dtStart = UIXDateOnly(dtFinish);
    }
    const BOOL bDifferentDays = !CUIXPlannerView::IsOneDay(dtStart, dtFinish);
    // Times become fractions of slots. With 30-minute rows, 09:10 to 10:20 is 18.33 to 20.67, and
    // the part covers the slots from 18 to 21.
    double a = (dtStart.GetHour() * 60 + dtStart.GetMinute()) / nMinutes;
    double b = (bDifferentDays ? 24 * 60 : dtFinish.GetHour() * 60 + dtFinish.GetMinute()) / nMinutes;
    int ai = (int)a;
    int bc = (int)ceil(b);

    const COLORREF clrDuration = pApp->GetDurationColor() != CLR_DEFAULT ? pApp->GetDurationColor() : m_clrPen;
    CBrush brush(clrDuration);
    // An appointment without length has no bar to fill and gets a triangle at the top of the strip
    // instead.
    if (bZeroLength) {
        const POINT points[3] = {{rectBar.left, rectBar.top},
                                 {rectBar.right, rectBar.top},
                                 {rectBar.right, rectBar.top + rectBar.Width()}};
        CRgn rgn;
        rgn.CreatePolygonRgn(const_cast<POINT*>(points), 3, WINDING);
        pDC->FillRgn(&rgn, &brush);
    } else {
        // Start and finish within one slot (seconds apart) still take that slot.
        const int nSlots = std::max(bc - ai, 1);
        // The part is as high as whole slots, and the fill is cut to the exact times. For 09:10 to
        // 10:20 in three slots of 142 units, a third of a slot, 47 units, stays white at both
        // ends.
        const int k = rectBar.Height() / nSlots;
        CRect rectFill(rectBar.left, rectPart.top + (int)((a - ai) * k), rectBar.right,
                       rectPart.bottom - (int)((bc - b) * k));
        // The part's own rectangle may reach beyond the printed hours, so the fill is held inside
        // the column.
        rectFill.top = std::max(rectFill.top, rectCell.top);
        rectFill.bottom = std::min(rectFill.bottom, rectCell.bottom);
        pDC->FillRect(rectFill, &brush);
    }
    // For an appointment over midnight the check below uses the real start and the end of the day.
    // The finish part of 22:00 to 02:00 begins at slot 0 while a is 44, so it prints its times.
    if (bSpansDays) {
        a = (pApp->GetStart().GetHour() * 60 + pApp->GetStart().GetMinute()) / nMinutes;
        b = 24 * 60 / nMinutes;
    }
    // Times are needed only where the slots don't tell them: with 30-minute rows 09:00 to 10:00
    // prints none, but 09:10 to 10:00 does.
    const BOOL bShowTimes = ai != a || bc != b;

    CPen pen(PS_SOLID, 0, m_clrPen);
    CUIXPrintSelect selectPen(pDC, &pen);
    DrawLine(pDC, rectBar.right, rect.top, rectBar.right, rect.bottom);
    // The caller's rectangle now starts right of the strip and its line, so background and text
    // leave the bar alone.
    rect.left = rectBar.right + px.cx;
    return bShowTimes;
}

void CUIXPlannerPrintDay::DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pPart)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pPart == NULL || m_arDayRects.IsEmpty())
        return;
    const CSize& px = m_szOnePixel;
    CRect rect = pPart->GetRect();
    const CRect rectPart = rect;
    const CRect& rectCell = m_arDayRects[0];
    CString strStart, strFinish;
    GetTimeTexts(pApp, strStart, strFinish);
    const BOOL bLong = CUIXPlannerView::IsLongAppointment(*pApp);
    const BOOL bZeroLength = pApp->GetStart() == pApp->GetFinish() && !bLong;

    BOOL bShowTimes = FALSE;
    if (bLong) {
        rect.DeflateRect(4 * px.cx, 0);
    } else {
        // Only the working copy is cut to the printed hours. rectPart keeps the full part, from
        // which the duration bar is measured.
        rect.top = std::max(rect.top, rectCell.top);
        rect.bottom = std::min(rect.bottom, rectCell.bottom);
        // This has to come before the background fill, because it moves the left edge of rect past
        // the bar.
        bShowTimes = DrawDurationBar(pDC, pApp, pPart, rect, rectPart, bZeroLength);
    }

    const COLORREF clrBack = pApp->GetBackgroundColor();
    pDC->FillSolidRect(rect, clrBack == CLR_DEFAULT ? RGB(255, 255, 255) : clrBack);
    const COLORREF clrFore = pApp->GetForegroundColor();
    const COLORREF clrOldText = pDC->SetTextColor(clrFore == CLR_DEFAULT ? m_clrText : clrFore);

    if (bShowTimes) {
        CString strTimes = strStart;
        // Without a length the start time stands alone.
        if (!strFinish.IsEmpty() && !bZeroLength)
            strTimes += _T("-") + strFinish;
        if (!strTimes.IsEmpty()) {
            CRect rectText(rect.left + 4 * px.cx, rect.top + px.cy, rect.right - px.cx, rect.bottom);
            pDC->DrawText(strTimes, rectText, DT_NOPREFIX);
            // The description continues on the same line, after the width of the times and one
            // space.
            rect.left += MeasureText(pDC, strTimes).cx + MeasureText(pDC, CString(_T(" "))).cx;
        }
    }
    const CString strDescription = pApp->GetDescription();
    if (!strDescription.IsEmpty()) {
        const CSize size = MeasureText(pDC, strDescription);
        CRect rectText = rect;
        if (bLong) {
            // A long appointment's description is centred if it fits: 600 units in a width of 1000
            // start 200 further right. A wider one starts at the left.
            if (size.cx < rectText.Width())
                rectText.left += (rectText.Width() - size.cx) / 2;
        } else if (bShowTimes && rectText.Width() < size.cx + 4 * px.cx && rect.Height() > 2 * size.cy) {
            // No room beside the times: the description goes below them.
            rectText.left = rectPart.left + 7 * px.cx;
            // One text height down clears the line with the times. The branch asks for more than
            // two text heights, so there is room for that second line.
            rectText.OffsetRect(0, size.cy);
        }
        rectText.left += 4 * px.cx;
        rectText.top += px.cy;
        rectText.right -= px.cx;
        pDC->DrawText(strDescription, rectText, DT_NOPREFIX);
    }
    pDC->SetTextColor(clrOldText);

    CPen pen(PS_SOLID, 0, m_clrPen);
    if (bLong) {
        CUIXPrintSelect selectPen(pDC, &pen);
        // The border value tells which ends are open or closed, as the appointment may go on
        // outside this part.
        DrawLongBorder(pDC, rect, pPart->GetBorder());
    } else {
        // The left edge goes back to the part's own, so that the outline also encloses the
        // duration bar.
        rect.left = rectPart.left;
        DrawOutline(pDC, rect, &pen);
    }
}
