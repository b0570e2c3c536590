/*
 * Lays out and prints whole weeks as rows of day cells. CalculateDates fixes the date range,
 * AdjustLayoutRects sets margins aside, AdjustRects cuts the rest into cells and
 * AdjustAppointments puts appointments on lines inside them; OnPrint then draws from these stored
 * results. The steps share m_arDayRects, where the index is the number of days since m_dtStart, so
 * cells must be added in date order. Layout and drawing of the cells give up when the number of
 * cells differs from the number of days.
 */
#include "UIXPlannerPrintMonth.h"
#include "UIXAppointmentDrawStruct.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"

#include <set>

IMPLEMENT_DYNCREATE(CUIXPlannerPrintMonth, CUIXPlannerPrint)

namespace
{
const DWORD kPrintWeekBar = 0x0200;
const int kSaturdayOfWeek = 7; // COleDateTime::GetDayOfWeek
} // namespace

CUIXPlannerPrintMonth::CUIXPlannerPrintMonth()
    : m_nHeaderHeight(0), m_nWeekBarWidth(0), m_bDrawTimeFinish(TRUE), m_bCompressWeekend(TRUE)
{
}

CUIXPlannerPrintMonth::~CUIXPlannerPrintMonth()
{
}

COleDateTime CUIXPlannerPrintMonth::GetWeekStart(const COleDateTime& date, int nFirstDay) const
{
    // A compressed weekend puts Saturday and Sunday in one column, which needs them next to each
    // other in the same week. In a week from Sunday they would be its two ends, so Monday is used.
    // AdjustRects makes the same change and the two must agree, or dates and cells shift by a day.
    if (IsCompressWeekend() && nFirstDay == kUIXSunday)
        nFirstDay = kUIXMonday;
    return CUIXPlannerView::GetFirstWeekDay(date, nFirstDay);
}

void CUIXPlannerPrintMonth::CalculateDates(const COleDateTime& date)
{
    // The month view's own weeks stay when they make at least two weeks.
    if (IsDatePresent(m_dtStart) && IsDatePresent(m_dtEnd) && GetViewDuration() >= 14)
        return;
    const COleDateTime dtFirst(date.GetYear(), date.GetMonth(), 1, 0, 0, 0);
    // GetFirstDayOfWeek counts from 0 for Sunday, GetWeekStart from 1, hence the 1 added.
    m_dtStart = GetWeekStart(dtFirst, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    // Ends in the last second of the 35th day, which makes five full week rows.
    m_dtEnd = m_dtStart + COleDateTimeSpan(34, 23, 59, 59);
}

void CUIXPlannerPrintMonth::GetCaptionFormatStrings(CStringArray& arFormats)
{
    arFormats.RemoveAll();
    arFormats.Add(_T("dddd"));
    arFormats.Add(_T("ddd"));
}

CString CUIXPlannerPrintMonth::GetPageHeaderText()
{
    COleDateTime dtFirst = m_dtStart;
    COleDateTime dtLast = m_dtEnd;
    // An end of the range is named after its neighbouring month when one week inwards the month
    // differs. For 29 January to 4 March in a common year, the start moves to 5 February and the
    // end to 25 February, so the header names February alone.
    if (UIXAddDays(dtFirst, 7).GetMonth() != dtFirst.GetMonth())
        dtFirst = UIXAddDays(dtFirst, 7);
    if (UIXAddDays(dtLast, -7).GetMonth() != dtLast.GetMonth())
        dtLast = UIXAddDays(dtLast, -7);
    CString strText = FormatDate(dtFirst, _T("MMMM yyyy"));
    if (dtLast.GetMonth() != dtFirst.GetMonth())
        strText += _T(" -\r") + FormatDate(dtLast, _T("MMMM yyyy"));
    return strText;
}

/////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXPlannerPrintMonth::AdjustLayoutRects(CDC* /*pDC*/, CRect& rect)
{
    // The header row and the week bar are taken from the top and left of the rectangle, so what
    // remains holds cells alone. OnPrint later draws both back into these margins, and a width of
    // 0 tells it to leave the week bar out.
    m_nHeaderHeight = m_nRowHeight;
    m_nWeekBarWidth = (m_dwDrawFlags & kPrintWeekBar) ? m_nRowHeight : 0;
    rect.left += m_nWeekBarWidth;
    rect.top += m_nHeaderHeight;
}

void CUIXPlannerPrintMonth::AdjustRects()
{
    const CSize& px = m_szOnePixel;
    const CRect& R = m_rectClient;
    const int nWeeks = GetViewDuration() / 7;
    if (nWeeks <= 0)
        return;
    const int nColumns = m_bCompressWeekend ? 6 : 7;
    // The pitch is the rounded share of the width, and one pixel of it stays free for the grid
    // line. A width of 700 in 7 columns with a one-unit pixel gives cells 99 wide, 100 apart.
    const int cw = CUIXPlannerView::Round((double)R.Width() / nColumns) - px.cx;
    const int ch = CUIXPlannerView::Round((double)R.Height() / nWeeks) - px.cy;
    int nFirstDay = CUIXPlannerManagerCtrl::GetFirstDayOfWeek();
    // Same switch to Monday as in GetWeekStart, here in the numbering where Sunday is 0.
    if (nFirstDay == 0 && IsCompressWeekend())
        nFirstDay = 1;
    for (int i = 0; i < nWeeks; i++) {
        CRect K(R.left, R.top + i * (ch + px.cy), R.left + cw, R.top + i * (ch + px.cy) + ch);
        // The last row runs to the client edge and takes up what rounding left over.
        if (i == nWeeks - 1)
            K.bottom = R.bottom;
        const int nRowTop = K.top;
        const int nRowBottom = K.bottom;
        for (int j = 0; j < 7; j++) {
            // Days from Monday = 1: -1 is the Saturday, 0 the Sunday.
            const int w = nFirstDay + j - 7;
            BOOL bSaturday = FALSE;
            if (m_bCompressWeekend) {
                if (w == -1) {
                    bSaturday = TRUE;
                    K.bottom = K.top + ch / 2;
                    // As the sixth day, Saturday is in the last column, which is stretched to the
                    // client edge; Sunday inherits that right edge.
                    if (j == 5)
                        K.right = R.right;
                } else if (w == 0) {
                    // K has not moved since Saturday, so Sunday gets the same column, from one
                    // pixel below Saturday down to the row's bottom.
                    K.top = K.bottom + px.cy;
                    K.bottom = nRowBottom;
                } else {
                    // Undoes the lowered top that a Sunday earlier in the row leaves in K.
                    K.top = nRowTop;
                }
            } else if (j == 6) {
                K.right = R.right;
            }
            m_arDayRects.Add(K);
            // Saturday does not advance the column, so seven days fill six columns.
            if (!bSaturday)
                K.OffsetRect(cw + px.cx, 0);
        }
    }
}

void CUIXPlannerPrintMonth::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    if (m_arApps.IsEmpty() || m_arDayRects.GetSize() != nDays)
        return;
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    // Distance from one appointment line to the next: the row height plus two pixels.
    const int L = H + 2 * px.cy;
    for (INT_PTR n = 0; n < m_arApps.GetSize(); n++)
        m_arApps[n]->ResetPrint();
    for (int i = 0; i < nDays; i++) {
        const COleDateTime day = UIXAddDays(m_dtStart, i);
        const CRect& rectCell = m_arDayRects[i];
        CRect A = rectCell;
        // Keeps the appointments below the day's caption.
        A.top += H + 2 * px.cy;
        A.DeflateRect(px.cx, 0);
        // Comparing with the day before tells where a bar can continue: a new week row or the
        // Sunday half has another top, while a Saturday half has Friday's top but another bottom.
        const BOOL bSameRow = i == 0 || rectCell.top == m_arDayRects[i - 1].top;
        const BOOL bSameBottom = i == 0 || rectCell.bottom == m_arDayRects[i - 1].bottom;
        std::set<int> lines;
        for (INT_PTR n = 0; n < m_arApps.GetSize(); n++) {
            CUIXAppointment* pApp = m_arApps[n];
            if (!CUIXPlannerView::IsAppointmentInDate(*pApp, day))
                continue;
            int k = 0;
            while (lines.count(k) != 0)
                k++;
            CRect P(A.left, A.top + k * L, A.right, A.top + k * L + H);
            const BOOL bLong = CUIXPlannerView::IsLongAppointment(*pApp);
            const BOOL bHasParts = !pApp->GetPrintParts().IsEmpty();
            if (i > 0 && bSameRow && bLong && bHasParts) {
                // A long appointment stays on its line of the day before.
                const CRect Q = pApp->GetPrintRect(UIXAddDays(day, -1));
                if (!Q.IsRectEmpty() && Q.top != P.top) {
                    P.top = Q.top;
                    P.bottom = Q.bottom;
                }
            }
            // Two cases can break a bar: entering the half-height Saturday cell, and a short
            // appointment that runs past midnight. Without an earlier part there is nothing to
            // split from.
            if (((bSameRow && !bSameBottom) || (!bLong && !CUIXPlannerView::IsOneDay(pApp->GetStart(), pApp->GetFinish()))) &&
                bHasParts) {
                // A rectangle one unit lower first gives the day a part of its own: the bar is split here.
                CRect I;
                I.IntersectRect(P, rectCell);
                // A long bar that lies wholly within the Saturday cell carries on unsplit; one
                // that is cut off or reaches the bottom is split, and a short one is split in
                // either case.
                if (I.Height() < P.Height() || I.bottom >= A.bottom || !bLong) {
                    CRect rectSplit = P;
                    rectSplit.OffsetRect(0, px.cy);
                    pApp->SetPrintRect(rectSplit, day);
                }
            }
            // Follows the shifted rectangle of a split, so the day ends up with its proper
            // position.
            pApp->SetPrintRect(P, day);
            lines.insert((P.top - A.top) / L);
        }
        UpdateAppointmentsVisibility(day, A, TRUE);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Printing

void CUIXPlannerPrintMonth::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL)
        return;
    CUIXPlannerPrint::OnPrint(pDC, pInfo);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (m_nWeekBarWidth != 0)
        OnDrawWeekBar(pDC, CRect(m_rectClient.left - m_nWeekBarWidth, m_rectClient.top, m_rectClient.left,
                                 m_rectClient.bottom));
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    // Cells come before the appointments, so that the caption fills do not paint over them.
    OnDrawClient(pDC);
    CRect rectFrame = m_rectClient;
    if (m_nHeaderHeight != 0) {
        OnDrawHeader(pDC, CRect(m_rectClient.left, m_rectClient.top - m_nHeaderHeight, m_rectClient.right,
                                m_rectClient.top));
        // The outline takes in the header row but leaves the week bar outside.
        rectFrame.top = m_rectClient.top - m_nHeaderHeight;
    }
    OnDrawAppointments(pDC, CRect(0, 0, 0, 0), COleDateTime());
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);

    rectFrame.InflateRect(m_szOnePixel.cx, m_szOnePixel.cy);
    DrawOutline(pDC, rectFrame, &m_penBlack);
}

void CUIXPlannerPrintMonth::OnDrawHeader(CDC* pDC, const CRect& rect)
{
    if (m_arDayRects.IsEmpty())
        return;
    const int cw = m_arDayRects[0].Width();
    OnFillArea(pDC, rect, cw);
    CRect K = rect;
    K.right = K.left + cw;
    // Any week would do here, as the caption formats hold weekday names alone.
    COleDateTime day = GetWeekStart(m_dtDate, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    const int nColumns = IsCompressWeekend() ? 6 : 7;
    for (int c = 0; c < nColumns; c++) {
        CString strText;
        // Saturday and Sunday share one caption and the date moves on by two, so six captions
        // cover the week.
        if (IsCompressWeekend() && day.GetDayOfWeek() == kSaturdayOfWeek) {
            strText = FormatDate(day, _T("ddd")) + _T("/") + FormatDate(UIXAddDays(day, 1), _T("ddd"));
            day = UIXAddDays(day, 2);
        } else {
            strText = FormatDate(day, m_strCaptionFormat);
            day = UIXAddDays(day, 1);
        }
        DrawCaption(pDC, K, strText, TRUE, TRUE, &m_brGray);
        K.OffsetRect(cw + m_szOnePixel.cx, 0);
    }
}

CString CUIXPlannerPrintMonth::GetCellCaption(CDC* pDC, const COleDateTime& date, BOOL bFirstCell, int nWidth) const
{
    const BOOL bCompact = (m_dwDrawFlags & CUIXPlannerView::kDrawTwoLineCaptions) != 0;
    const BOOL bDayFirst = CUIXPlannerView::IsDayMonthOrder();
    const BOOL bMonth = bFirstCell || date.GetDay() == 1;
    const BOOL bYear = date.GetDay() == 1 && date.GetMonth() == 1;
    // Plain days show their number without being measured. Others get shorter in steps: a full
    // month name falls back to the short one, which is not measured again; in compact form the
    // year goes first, then the month, leaving the day number.
    if (!bMonth)
        return FormatDate(date, _T("d"));
    CString strPicture;
    if (bCompact)
        strPicture = CString(bDayFirst ? _T("d MMM") : _T("MMM d")) + (bYear ? _T(" yy") : _T(""));
    else
        strPicture = CString(bDayFirst ? _T("d MMMM") : _T("MMMM d")) + (bYear ? _T(" yyyy") : _T(""));
    CString strText = FormatDate(date, strPicture);
    // Too wide: wider than the cell less 4 units (not scaled).
    auto tooWide = [&](const CString& strCaption) { return MeasureText(pDC, strCaption).cx > nWidth - 4; };
    if (!tooWide(strText))
        return strText;
    if (!bCompact) {
        strPicture = CString(bDayFirst ? _T("d MMM") : _T("MMM d")) + (bYear ? _T(" yy") : _T(""));
        return FormatDate(date, strPicture);
    }
    if (bYear) {
        strText = FormatDate(date, bDayFirst ? _T("d MMM") : _T("MMM d"));
        if (!tooWide(strText))
            return strText;
    }
    return FormatDate(date, _T("d"));
}

void CUIXPlannerPrintMonth::OnDrawClient(CDC* pDC)
{
    const int nDays = GetViewDuration();
    // The lines below read the first seven cells directly, so at least one full week is needed.
    if (m_arDayRects.GetSize() != nDays || nDays < 7)
        return;
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    {
        CUIXPrintSelect pen(pDC, &m_penBlack);
        // Finds Saturday's place in the week: it is the first day whose right edge equals the next
        // day's. With weeks from Monday this gives 5. Without compression no pair matches, and s
        // is not used.
        int s = 0;
        for (int j = 1; j <= 6; j++) {
            if (m_arDayRects[j - 1].right == m_arDayRects[j].right) {
                s = j - 1;
                break;
            }
        }
        // The columns of the first week stand for all weeks, so each line runs the full height.
        for (int j = 1; j <= 6; j++)
            DrawLine(pDC, m_arDayRects[j].left - px.cx, m_rectClient.top, m_arDayRects[j].left - px.cx,
                     m_rectClient.bottom);
        for (int w = 0; w < nDays / 7; w++) {
            // The seventh day reaches the row's bottom even when compressed, since such weeks do
            // not begin on Sunday and so do not end on a Saturday half.
            const CRect& rectLast = m_arDayRects[7 * w + 6];
            DrawLine(pDC, m_rectClient.left, rectLast.bottom, m_rectClient.right, rectLast.bottom);
            if (m_bCompressWeekend) {
                const CRect& rectSaturday = m_arDayRects[7 * w + s];
                DrawLine(pDC, rectSaturday.left, rectSaturday.bottom, rectSaturday.right, rectSaturday.bottom);
            }
        }
    }
    CFont* pOldFont = NULL;
    if (m_dwDrawFlags & CUIXPlannerView::kDrawBoldCaptions)
        pOldFont = pDC->SelectObject(&m_fontBold);
    for (int i = 0; i < nDays; i++) {
        const CRect& rectCell = m_arDayRects[i];
        // A cell too low for a caption gets none: with a row height of 20 and a one-unit pixel,
        // cells under 18 are passed over.
        if (rectCell.Height() + 2 * px.cy < H)
            continue;
        const COleDateTime day = UIXAddDays(m_dtStart, i);
        const CRect K(rectCell.left, rectCell.top, rectCell.right, rectCell.top + H + px.cy);
        const BOOL bOtherMonth = day.GetMonth() != m_dtDate.GetMonth();
        DrawCaption(pDC, K, GetCellCaption(pDC, day, i == 0, rectCell.Width()), FALSE, TRUE,
                    bOtherMonth ? &m_brDarkGray : &m_brGray);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

void CUIXPlannerPrintMonth::OnDrawWeekBar(CDC* pDC, const CRect& rect)
{
    if (rect.IsRectEmpty() || m_arDayRects.IsEmpty())
        return;
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    const BOOL bDayFirst = CUIXPlannerView::IsDayMonthOrder();
    CString strMonth = _T("MMM");
    CString strSeparator = _T(" ");
    {
        CUIXPrintSelect font(pDC, &m_fontRegular);
        const int sw = MeasureText(pDC, CString(_T("AAA 00 - AAA 00"))).cx;
        const CRect& rectCell = m_arDayRects[0];
        const int nBoxHeight = rectCell.bottom - (rectCell.top + H + px.cy);
        // Month names need room for one and a half times the sample text; a sample 100 long needs
        // a box at least 150 high. Otherwise the month becomes a number.
        if (1.5 * sw > nBoxHeight) {
            strMonth = _T("M");
            strSeparator = CUIXPlannerView::GetDateSeparator();
        }
    }
    // Within one month the month is written once, as in "3 - 9 Mar" or "Mar 3 - 9"; across two it
    // is written twice, as in "28 Feb - 6 Mar".
    CString strSameFirst, strSameLast, strOther;
    if (bDayFirst) {
        strSameFirst = _T("d");
        strSameLast = strOther = _T("d") + strSeparator + strMonth;
    } else {
        strSameFirst = strMonth + strSeparator + _T("d");
        strSameLast = _T("d");
        strOther = strMonth + strSeparator + _T("d");
    }

    const COLORREF clrOld = pDC->SetTextColor(m_clrText);
    CUIXPrintSelect font(pDC, &m_fontVertical);
    CUIXPrintSelect pen(pDC, &m_penBlack);
    COleDateTime dtFirst = m_dtStart;
    COleDateTime dtLast = UIXAddDays(dtFirst, 6);
    int c = 0;
    // When the week begins with a compressed weekend, its first two cells are half-height. The
    // third day has the full row height, and steps of 7 stay in its column.
    if (IsCompressWeekend() && m_arDayRects.GetSize() > 1 && m_arDayRects[0].top != m_arDayRects[1].top)
        c = 2;
    for (int w = 0; w < GetViewDuration() / 7 && c < m_arDayRects.GetSize(); w++) {
        const CRect& rectCell = m_arDayRects[c];
        CRect box(rect.left - px.cx, rectCell.top + H + px.cy, rect.right, rectCell.bottom);
        if (box.top < box.bottom) {
            pDC->FillRect(box, &m_brGray);
            pDC->MoveTo(box.right, box.top);
            pDC->LineTo(box.left, box.top);
            pDC->LineTo(box.left, box.bottom);
            pDC->LineTo(box.right, box.bottom);
            box.DeflateRect(px.cx, px.cy);
            const BOOL bOneMonth = dtFirst.GetMonth() == dtLast.GetMonth();
            const CString strText = FormatDate(dtFirst, bOneMonth ? strSameFirst : strOther) + _T(" - ") +
                                    FormatDate(dtLast, bOneMonth ? strSameLast : strOther);
            const CSize size = MeasureText(pDC, strText);
            // The vertical font writes upwards from the rectangle's top-left corner.
            CRect rectText;
            // The text is turned, so its line height (size.cy) is what gets centred across the
            // bar.
            rectText.left = box.left + (box.right + px.cx - box.left - size.cy) / 2;
            rectText.right = box.right;
            // Top and bottom are swapped on purpose, as the text starts low and runs up.
            rectText.bottom = box.top;
            rectText.top = box.bottom;
            // Centres text that fits: in a box from 0 to 200 with a one-unit pixel, text 101 long
            // starts at 150 and ends near 49. Longer text starts at the lower edge.
            if (size.cx < box.Height())
                rectText.top = box.bottom - (box.bottom + px.cy - box.top - size.cx) / 2;
            pDC->DrawText(strText, rectText, DT_SINGLELINE);
        }
        c += 7;
        dtFirst = UIXAddDays(dtFirst, 7);
        dtLast = UIXAddDays(dtLast, 7);
    }
    pDC->SetTextColor(clrOld);
}
