// The month view's painting: the week bar, the cell grid with its fills and day captions, the weekday header,
// then the appointments and the down icons through the base view. Colours come from the visual manager.
#include "UIXPlannerViewMonth.h"

#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXVisualManager.h"

namespace {

// A bit of GetDrawFlags. When it is set, day captions use the short month name and a two-digit
// year, and GetDayCaptionText may fall back to the bare day number.
const DWORD kCompactCaptions = 0x800;
const int kCaptionMargin = 4;

// Measures in the font selected into the DC at that moment, so callers select the drawing font
// first. If the call to GDI fails, the width stays 0 and the text counts as fitting.
int MonthTextWidth(CDC* pDC, const CString& strText)
{
    SIZE size = {};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &size);
    return size.cx;
}

// "d MMM" with the day first, "MMM d" otherwise; MMMM for the long month name.
CString DayMonthPicture(BOOL bLongMonth)
{
    const CString strMonth = bLongMonth ? _T("MMMM") : _T("MMM");
    return CUIXPlannerView::IsDayMonthOrder() ? _T("d ") + strMonth : strMonth + _T(" d");
}

} // namespace

// The cells are filled before the appointments and icons are drawn, as a later fill would cover
// them. The header starts at m_rectView.left, while the week bar takes its width from the left
// edge of the client area.
void CUIXPlannerViewMonth::OnPaint(CDC* pDC, const CRect& rectClient)
{
    if (m_nWeekBarWidth > 0) {
        CRect rectBar = rectClient;
        rectBar.right = rectBar.left + m_nWeekBarWidth;
        OnDrawWeekBar(pDC, rectBar);
    }
    OnDrawClient(pDC);
    if (m_nHeaderHeight > 0)
        OnDrawHeader(pDC, CRect(m_rectView.left, rectClient.top, rectClient.right, rectClient.top + m_nHeaderHeight));
    OnDrawAppointments(pDC, CRect(0, 0, 0, 0), COleDateTime());
    OnDrawUpDownIcons(pDC);
    RefreshToolTipsIfNeeded();
}

void CUIXPlannerViewMonth::DrawGridLines(CDC* pDC, int nWeeks)
{
    const CRect& v = m_rectView;
    // The compressed Saturday: the first cell whose right edge the next cell shares.
    int nSaturday = 0;
    // Only the first week is searched, because every week uses the same columns. With a week that
    // starts on Monday, cells 5 and 6 share their right edge, so j stops at 6 and nSaturday
    // becomes 5. Without a match it stays 0, which is used only for a compressed weekend.
    for (int j = 1; j <= 6; j++) {
        if (m_arDayRects[j - 1].right == m_arDayRects[j].right) {
            nSaturday = j - 1;
            break;
        }
    }
    // Each vertical line lies one pixel left of its column. The first column needs one only when a
    // week bar stands beside it.
    for (int m = m_nWeekBarWidth > 0 ? 0 : 1; m <= 6; m++)
        DrawSegment(pDC, m_arDayRects[m].left - 1, v.bottom, m_arDayRects[m].left - 1, v.top);
    for (int l = 0; l < nWeeks; l++) {
        // The seventh cell of a week gives the bottom of the whole row: for the third week, l = 2,
        // that is index 20.
        const int y = m_arDayRects[7 * l + 6].bottom;
        pDC->MoveTo(v.left, y);
        pDC->LineTo(v.right, y);
        // Saturday's bottom edge is the divider between the two days that share the weekend
        // column.
        if (m_bCompressWeekend) {
            const CRect& rectSat = m_arDayRects[7 * l + nSaturday];
            pDC->MoveTo(rectSat.left, rectSat.bottom);
            pDC->LineTo(rectSat.right, rectSat.bottom);
        }
    }
}

void CUIXPlannerViewMonth::OnDrawClient(CDC* pDC)
{
    // Cells are indexed by day number, so nothing is painted until the layout holds exactly one
    // rectangle per shown day. At least seven are needed because DrawGridLines reads cells 0 to 6.
    const int nDays = GetViewDuration();
    if (pDC == NULL || m_arDayRects.GetSize() != nDays || nDays < 7)
        return;
    const int nWeeks = nDays / 7;
    const COleDateTime today = UIXDateOnly(GetPresentTime());
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();

    CPen pen(PS_SOLID, 0, pVM->GetPlannerSeparatorColor(this));
    CPen* pOldPen = pDC->SelectObject(&pen);
    DrawGridLines(pDC, nWeeks);
    pDC->SelectObject(pOldPen);

    // The bold font is selected before the loop so that GetDayCaptionText measures with the font
    // that DrawCaption then uses. NULL means there is no font to put back at the end.
    const HFONT hOldFont = (GetDrawFlags() & kDrawBoldCaptions) ? SelectFont(pDC, TRUE) : NULL;
    const BOOL bCompact = (GetDrawFlags() & kCompactCaptions) != 0;
    COleDateTime date = m_dtFirst;
    for (int a = 0; a < nDays; a++, date = UIXAddDays(date, 1)) {
        const CRect& rectCell = m_arDayRects[a];
        const BOOL bToday = UIXDateOnly(date) == today;
        const BOOL bSelected = IsDateInSelection(date);
        pVM->OnBeginPlannerDraw(bToday, bSelected);
        // The parity of the month separates neighbouring months by their fill. It also alternates
        // over the year's end: December gives 0 and January 1.
        DrawPlannerFill(pDC, rectCell, date.GetMonth() % 2);
        CRect rectCaption = rectCell;
        rectCaption.bottom = rectCell.top + m_nRowHeight + 1;
        // The first cell counts as a first day too, so the month can be read even when the
        // interval starts in the middle of one.
        const BOOL bFirst = a == 0 || date.GetDay() == 1;
        const CString strText = GetDayCaptionText(pDC, date, bFirst, rectCaption.Width() - kCaptionMargin);
        if (bToday)
            rectCaption.bottom--;
        pVM->SetPlannerDrawMode(0);
        // FillCaption comes first because it paints the background and also yields the text colour
        // for DrawCaption.
        const COLORREF clrText = FillCaption(pDC, rectCaption, bToday, bSelected, FALSE);
        DrawCaption(pDC, rectCaption, strText, clrText, bCompact ? 0 : 2, bToday && bSelected);
    }
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

// Tries the fullest text first and shortens it when it is wider than nWidth. With the day first, 1
// January 2024 gives "1 January 2024", then "1 Jan 24". In compact mode it starts at "1 Jan 24"
// and goes on to "1 Jan" and "1".
CString CUIXPlannerViewMonth::GetDayCaptionText(CDC* pDC, const COleDateTime& date, BOOL bFirst, int nWidth) const
{
    const BOOL bCompact = (GetDrawFlags() & kCompactCaptions) != 0;
    const BOOL bNewYear = date.GetMonth() == 1 && date.GetDay() == 1;
    CString strFormat = _T("d");
    if (bFirst) {
        strFormat = DayMonthPicture(!bCompact);
        if (bNewYear)
            strFormat += bCompact ? _T(" yy") : _T(" yyyy");
    }
    CString strText = FormatDate(date, strFormat);
    if (MonthTextWidth(pDC, strText) <= nWidth)
        return strText;
    if (!bCompact) {
        // The short form, without a further test.
        return FormatDate(date, DayMonthPicture(FALSE) + (bNewYear ? _T(" yy") : _T("")));
    }
    // Compact mode gives up the year before the month. The day number at the end is returned
    // without being measured.
    if (bNewYear) {
        strText = FormatDate(date, DayMonthPicture(FALSE));
        if (MonthTextWidth(pDC, strText) <= nWidth)
            return strText;
    }
    return FormatDate(date, _T("d"));
}

void CUIXPlannerViewMonth::OnDrawHeader(CDC* pDC, const CRect& rect)
{
    if (pDC == NULL || m_arDayRects.IsEmpty())
        return;
    // All columns take the width of the first cell. They advance by that width plus one pixel, the
    // pixel in which DrawGridLines puts the vertical line: a width of 100 from x = 20 gives
    // columns at 20, 121 and 222.
    const int cw = m_arDayRects[0].Width();
    OnDrawHeaderCells(pDC, rect, cw);
    CRect rectColumn = rect;
    rectColumn.right = rect.left + cw;
    COleDateTime date = GetWeekStart(m_dtDate, CUIXPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    const int nColumns = GetColumnCount();
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    for (int i = 0; i < nColumns; i++) {
        CString strText;
        // GetDayOfWeek returns 7 for Saturday. The shared column shows both names and moves the
        // date on by two days, so that a following column does not repeat Sunday.
        if (m_bCompressWeekend && date.GetDayOfWeek() == 7) {
            strText = FormatDate(date, _T("ddd")) + _T("/") + FormatDate(UIXAddDays(date, 1), _T("ddd"));
            date = UIXAddDays(date, 2);
        } else {
            strText = FormatDate(date, m_strCaptionFormat);
            date = UIXAddDays(date, 1);
        }
        pVM->SetPlannerDrawMode(1);
        const COLORREF clrText = FillCaption(pDC, rectColumn, FALSE, FALSE, FALSE);
        DrawCaption(pDC, rectColumn, strText, clrText, 1, FALSE);
        rectColumn.OffsetRect(cw + 1, 0);
    }
}

void CUIXPlannerViewMonth::OnDrawHeaderCells(CDC* pDC, const CRect& rect, int nWidth)
{
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    pVM->OnFillPlannerHeaderCell(pDC, this, rect);
    CRect rectCell(rect.left, rect.top, rect.left + nWidth, rect.bottom);
    rectCell.DeflateRect(1, 0);
    // Draws a border strip at the right of each column but the last. In a band 706 wide with
    // columns of 100, the strips stand at 99, 200 and so on to 604; the next, at 705, is past the
    // limit of 702. The test of nWidth also prevents an endless loop, since a width of -1 would
    // make the offset zero.
    for (; nWidth > 0 && rectCell.right < rect.right - kCaptionMargin; rectCell.OffsetRect(nWidth + 1, 0))
        pVM->OnDrawPlannerHeaderCellBorder(pDC, this,
                                           CRect(rectCell.right, rectCell.top + 2, rectCell.right + 2, rectCell.bottom - 2));
}

void CUIXPlannerViewMonth::OnDrawWeekBar(CDC* pDC, const CRect& rect)
{
    if (pDC == NULL || rect.IsRectEmpty() || m_arWeekBarRects.IsEmpty())
        return;
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    pVM->SetPlannerDrawMode(0);
    pVM->OnFillPlannerWeekBar(pDC, this, rect);
    const COLORREF clrFrame = pVM->GetPlannerSeparatorColor(this);

    // Numeric months when the month names would not fit the boxes.
    CString strMonth = _T("MMM");
    CString strSeparator = _T(" ");
    const HFONT hRegular = (HFONT)::SelectObject(pDC->GetSafeHdc(), GetFontHandle(FALSE));
    // The text runs along the height of the box, so its width is compared with that height, with
    // half as much again to spare. A sample 80 pixels wide needs 120, and a box of 110 switches to
    // numbers.
    if (1.5 * MonthTextWidth(pDC, _T("AAA 00 - AAA 00")) > m_arWeekBarRects[0].Height()) {
        strMonth = _T("M");
        strSeparator = GetDateSeparator();
    }
    ::SelectObject(pDC->GetSafeHdc(), hRegular);
    CString strFormats[3];
    // Entry 0 formats the start and entry 1 the end of a week within one month; entry 2 formats
    // both ends when the months differ. With the day first this gives "3 - 9 Jun" and "28 Jun - 4
    // Jul", with the month first "Jun 3 - 9".
    if (IsDayMonthOrder()) {
        strFormats[0] = _T("d");
        strFormats[1] = strFormats[2] = _T("d") + strSeparator + strMonth;
    } else {
        strFormats[0] = strFormats[2] = strMonth + strSeparator + _T("d");
        strFormats[1] = _T("d");
    }

    const COLORREF clrOldText = pDC->GetTextColor();
    const HFONT hOldFont = (HFONT)::SelectObject(pDC->GetSafeHdc(), GetVerticalFont());
    COleDateTime dtFrom = m_dtFirst;
    for (INT_PTR r = 0; r < m_arWeekBarRects.GetSize(); r++) {
        const COleDateTime dtTo = UIXAddDays(dtFrom, 6);
        CRect rectBox = m_arWeekBarRects[r];
        // A box without height is skipped, but dtFrom still moves on by a week below, so the later
        // boxes keep their own dates.
        if (rectBox.top < rectBox.bottom) {
            pDC->SetTextColor(pVM->OnDrawPlannerDayCaption(pDC, this, rectBox, FALSE, FALSE, TRUE, FALSE));
            const BOOL bSameMonth = dtFrom.GetMonth() == dtTo.GetMonth();
            const CString strText = FormatDate(dtFrom, bSameMonth ? strFormats[0] : strFormats[2]) + _T(" - ") +
                                    FormatDate(dtTo, bSameMonth ? strFormats[1] : strFormats[2]);
            DrawWeekBox(pDC, rectBox, strText, clrFrame);
        }
        dtFrom = UIXAddDays(dtFrom, 7);
    }
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    pDC->SetTextColor(clrOldText);
}

// The text reads upward, centred along the box when it fits.
void CUIXPlannerViewMonth::DrawWeekBox(CDC* pDC, CRect rect, const CString& strText, COLORREF clrFrame)
{
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
    rect.DeflateRect(1, 1);
    SIZE size = {};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &size);
    // The text is turned, so its height size.cy is centred across the width of the box and its
    // length size.cx along the height. With 100 pixels of height and a length of 60, y lies 20
    // above the bottom and 20 stay free at the top. A text that is too long starts at the bottom
    // edge.
    const int x = rect.left + (rect.Width() - size.cy + 1) / 2;
    const int y = size.cx < rect.Height() ? rect.bottom - (rect.Height() - size.cx + 1) / 2 : rect.bottom;
    // The rectangle is upside down: its top is the start of the text near the bottom of the box.
    // DT_NOCLIP is needed so that DrawText does not clip to it.
    CRect rectText(x, y, rect.right, rect.top);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_NOCLIP);
}
