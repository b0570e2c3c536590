/*
 * Lays out and prints one week as two columns of three cells, with Saturday and Sunday halving one
 * of them. CalculateDates sets the seven days, AdjustRects adds one rectangle per day in date
 * order, and AdjustAppointments stacks each day's appointments below its caption; OnPrint draws
 * from those results. Days and rectangles are matched by index, so both have to start on the same
 * weekday.
 */
#include "UIXPlannerPrintWeek.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewWeek.h"

IMPLEMENT_DYNCREATE(CUIXPlannerPrintWeek, CUIXPlannerPrint)

CUIXPlannerPrintWeek::CUIXPlannerPrintWeek() : m_bDrawTimeFinish(TRUE)
{
}

CUIXPlannerPrintWeek::~CUIXPlannerPrintWeek()
{
}

void CUIXPlannerPrintWeek::CalculateDates(const COleDateTime& date)
{
    m_dtStart = CUIXPlannerViewWeek::GetWeekStart(date, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    // Runs to the last second of the seventh day, so that day counts in full.
    m_dtEnd = m_dtStart + COleDateTimeSpan(6, 23, 59, 59);
}

CString CUIXPlannerPrintWeek::GetPageHeaderText()
{
    // The carriage return puts the first and last day on separate lines.
    LPCTSTR lpszPicture = CUIXPlannerView::IsDayMonthOrder() ? _T("d MMMM yyyy") : _T("MMMM d yyyy");
    return FormatDate(m_dtStart, lpszPicture) + _T(" -\r") + FormatDate(m_dtEnd, lpszPicture);
}

void CUIXPlannerPrintWeek::GetCaptionFormatStrings(CStringArray& arFormats)
{
    // Two-line formats, when in force, replace the list below, which runs from the longest form to
    // the shortest.
    if (GetTwoLineCaptionFormats(arFormats))
        return;
    if (CUIXPlannerView::IsDayMonthOrder()) {
        arFormats.Add(_T("dddd d MMMM"));
        arFormats.Add(_T("dddd d MMM"));
        arFormats.Add(_T("ddd d MMM"));
    } else {
        arFormats.Add(_T("dddd MMMM d"));
        arFormats.Add(_T("dddd MMM d"));
        arFormats.Add(_T("ddd MMM d"));
    }
    arFormats.Add(_T("ddd d"));
}

void CUIXPlannerPrintWeek::AdjustRects()
{
    const CSize& px = m_szOnePixel;
    const CRect& R = m_rectClient;
    const int a = R.Width() / 2;
    const int b = R.Height() / 3;
    int nFirstDay = CUIXPlannerManagerCtrl::GetFirstDayOfWeek();
    // Six cells are walked, so with 0 for Sunday the Saturday would fall on c = 6, outside the
    // loop, and seven days would get six rectangles. From Monday it falls on c = 5.
    if (nFirstDay == 0)
        nFirstDay = 1;
    CRect K(R.left, R.top, R.left + a, R.top + b);
    for (int c = 0; c < 6; c++) {
        if (c == 2)
            K.bottom = R.bottom;
        // The fourth cell starts the right column, one pixel past the left one, which leaves room
        // for the dividing line.
        if (c == 3)
            K.SetRect(R.left + a + px.cx, R.top, R.right, R.top + b);
        // Days count from Monday = 1; -1 is the Saturday, which shares its cell with the Sunday.
        if (nFirstDay + c - 7 == -1) {
            // A cell from 0 to 100 with a one-unit pixel gives Saturday 0 to 50 and Sunday 51 to
            // 100.
            CRect rectSaturday(K.left, K.top, K.right, K.top + K.Height() / 2);
            CRect rectSunday(K.left, rectSaturday.bottom + px.cy, K.right, K.bottom);
            m_arDayRects.Add(rectSaturday);
            m_arDayRects.Add(rectSunday);
        } else {
            m_arDayRects.Add(K);
        }
        K.OffsetRect(0, b + px.cy);
    }
}

void CUIXPlannerPrintWeek::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    if (m_arApps.IsEmpty() || m_arDayRects.GetSize() != nDays)
        return;
    const CSize& px = m_szOnePixel;
    const int H = m_nRowHeight;
    // Clears rectangles left by an earlier layout, such as that of the day half in a dual
    // printout.
    for (INT_PTR i = 0; i < m_arApps.GetSize(); i++)
        m_arApps[i]->ResetPrint();
    for (int i = 0; i < nDays; i++) {
        const COleDateTime day = UIXAddDays(m_dtStart, i);
        CRect A = m_arDayRects[i];
        A.top += H + 2 * px.cy;
        A.DeflateRect(px.cx, 0);
        int k = 0;
        for (INT_PTR n = 0; n < m_arApps.GetSize(); n++) {
            CUIXAppointment* pApp = m_arApps[n];
            if (!CUIXPlannerView::IsAppointmentInDate(*pApp, day))
                continue;
            // Lines are handed out afresh each day in the order of m_arApps, so an appointment
            // over several days may change its line from one day to the next.
            const int nTop = A.top + k * (H + 2 * px.cy);
            k++;
            pApp->SetPrintRect(CRect(A.left, nTop, A.right, nTop + H), day);
        }
        UpdateAppointmentsVisibility(day, A, TRUE);
    }
}

void CUIXPlannerPrintWeek::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL)
        return;
    CUIXPlannerPrint::OnPrint(pDC, pInfo);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontRegular);
    OnDrawClient(pDC);
    // Drawn after the cells, so that appointments lie on top of them.
    OnDrawAppointments(pDC, CRect(0, 0, 0, 0), COleDateTime());
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);

    CRect rectFrame = m_rectClient;
    rectFrame.InflateRect(m_szOnePixel.cx, m_szOnePixel.cy);
    DrawOutline(pDC, rectFrame, &m_penBlack);
}

void CUIXPlannerPrintWeek::OnDrawClient(CDC* pDC)
{
    const int nDays = GetViewDuration();
    if (m_arDayRects.GetSize() != nDays)
        return;
    const CSize& px = m_szOnePixel;
    CFont* pOldFont = NULL;
    if (m_dwDrawFlags & CUIXPlannerView::kDrawBoldCaptions)
        pOldFont = pDC->SelectObject(&m_fontBold);
    for (int i = 0; i < nDays; i++) {
        CRect rectCaption = m_arDayRects[i];
        rectCaption.bottom = rectCaption.top + m_nRowHeight;
        DrawDateCaption(pDC, rectCaption, UIXAddDays(m_dtStart, i), FALSE, TRUE, &m_brGray);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);

    CUIXPrintSelect pen(pDC, &m_penBlack);
    // The first cell is in the left column, so its right edge is where the columns divide.
    DrawLine(pDC, m_arDayRects[0].right, m_rectClient.top, m_arDayRects[0].right, m_rectClient.bottom);
    for (int i = 1; i < nDays; i++) {
        const CRect& rectCell = m_arDayRects[i];
        // Cells at the top of a column need no line, as the outline bounds them. The others,
        // Sunday's half included, get one in the pixel gap above them.
        if (rectCell.top != m_rectClient.top)
            DrawLine(pDC, rectCell.left, rectCell.top - px.cy, rectCell.right, rectCell.top - px.cy);
    }
}
