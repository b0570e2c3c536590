// The month calendar's painting: background, scroll arrows and, per month, caption, day names, day cells and
// week numbers, in the colours the visual manager gives for the calendar.
#include "UIXCalendar.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXLocaleScope.h"
#include "UIXMemDC.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

namespace {

// The menu glyphs of the scroll arrows.
const int kGlyphArrowLeft = 17;
const int kGlyphArrowRight = 14;

// The marker -1 is 0xFFFFFFFF, so it cannot be mistaken for white, which is 0x00FFFFFF.
COLORREF OrDefault(COLORREF color, COLORREF colorDefault)
{
    return color == (COLORREF)-1 ? colorDefault : color;
}

// All three channels must exceed 192: pure yellow is not light, as its blue is 0. The unset colour
// -1 does count as light, because each of its channels reads 255.
BOOL IsLightColor(COLORREF color)
{
    return GetRValue(color) > 192 && GetGValue(color) > 192 && GetBValue(color) > 192;
}

void DrawNumber(CDC* pDC, int nNumber, CRect rect, UINT nFormat)
{
    CString str;
    str.Format(_T("%d"), nNumber);
    pDC->DrawText(str, rect, nFormat);
}

} // namespace

void CUIXCalendar::OnDraw(CDC* pDCPaint)
{
    // Reset on every paint, so that entries the visual manager leaves alone read as -1 and fall
    // back to defaults instead of keeping the last theme's colours. The month drawing methods
    // below read the same member.
    colors.Reset();
    CUIXVisualManager::GetInstance()->GetCalendarColors(this, colors);

    CUIXMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();
    CRect rectClip;
    pDCPaint->GetClipBox(rectClip);
    CRect rectClient;
    GetClientRect(rectClient);

    if (colors.clrBackground == (COLORREF)-1) {
        pDC->FillRect(rectClient, &g_uixGlobalData.brushWindow);
    } else {
        pDC->FillSolidRect(rectClient, colors.clrBackground);
    }
    // Text is drawn over captions and selected cells that are already filled, so it must not paint
    // a background of its own.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(OrDefault(colors.clrText, g_uixGlobalData.colorWindowText));
    CFont* pOldFont = pDC->SelectObject(GetDayFont());

    for (int i = 0; i < monthCount; i++) {
        CRect rectMonth, rectVisible;
        if (GetMonthRect(i, rectMonth) && rectVisible.IntersectRect(rectMonth, rectClip))
            OnDrawMonth(pDC, rectMonth, i);
    }

    // The arrows come after the months because they lie in the captions of the first row, which
    // would paint over them. A disabled window takes precedence over the caption's text colour.
    int nColorKind = UIX_GLYPH_BLACK;
    if (!IsWindowEnabled())
        nColorKind = UIX_GLYPH_LIGHTGRAY;
    else if (IsLightColor(colors.clrCaptionText))
        nColorKind = UIX_GLYPH_WHITE;
    // In a right-to-left layout x runs from the right edge, so the two glyphs change places to
    // keep pointing the right way.
    const BOOL bRtl = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CUIXMenuGlyphs::DrawCentered(pDC, bRtl ? kGlyphArrowRight : kGlyphArrowLeft, prevArrowRect, nColorKind);
    CUIXMenuGlyphs::DrawCentered(pDC, bRtl ? kGlyphArrowLeft : kGlyphArrowRight, nextArrowRect, nColorKind);

    pDC->SelectObject(pOldFont);
}

void CUIXCalendar::OnDrawMonth(CDC* pDC, CRect rect, int nMonthIndex)
{
    const UINT nFormat = (fillMode ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE;
    const COleDateTime dateFirst = GetMonthFirstDate(nMonthIndex);
    // A month wholly outside the bounds leaves its block blank, without even a caption.
    if (IsMonthOutOfRange(dateFirst.GetYear(), dateFirst.GetMonth()))
        return;
    const COLORREF clrOldText = pDC->GetTextColor();
    CFont* pOldFont = pDC->GetCurrentFont();

    DrawMonthCaption(pDC, rect, dateFirst);

    // Day names.
    pDC->SetTextColor(OrDefault(colors.clrInactiveText, g_uixGlobalData.colorGrayText));
    // From the top a block holds the caption, the day names and a line. With rect.top 0, rowHeight
    // 16 and marginY 2, the names span 18 to 35 and the line is at 34.
    const int nNamesTop = rect.top + rowHeight + marginY;
    const int nNamesBottom = nNamesTop + rowHeight + 1;
    for (int w = 0; w < 7; w++) {
        const int nLeft = rect.left + leftIndent + w * cellWidth - 1;
        CRect rectName(nLeft, nNamesTop, nLeft + cellWidth, nNamesBottom);
        pDC->DrawText(dayNames[w], rectName, nFormat);
    }

    CPen penLine(PS_SOLID, 1, OrDefault(colors.clrLine, g_uixGlobalData.colorButtonShadow));
    CPen* pOldPen = pDC->SelectObject(&penLine);
    pDC->MoveTo(rect.left + leftIndent, nNamesBottom - 1);
    // LineTo leaves out its end point, so the last pixel drawn is at rect.right - rightIndent + 1.
    pDC->LineTo(rect.right - rightIndent + 2, nNamesBottom - 1);

    pDC->SetTextColor(clrOldText);
    CRect rectLastRow;
    const int nRows = DrawMonthDays(pDC, rect, nMonthIndex, nFormat, rectLastRow);

    if (showWeekNumbers)
        DrawWeekNumbers(pDC, rect, nMonthIndex, nRows, nFormat, &penLine);

    // This line sets the days off from the Today button. Without a painted row rectLastRow is
    // empty and gives no position for it, hence the test of nRows.
    if (showTodayButton && nRows > 0 && (fillMode || (GetStyle() & WS_POPUP))) {
        pDC->MoveTo(rect.left + leftIndent, rectLastRow.bottom);
        pDC->LineTo(rect.right - rightIndent + 2, rectLastRow.bottom);
    }

    // penLine is destroyed on return and must not still be selected into the DC then.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
}

void CUIXCalendar::DrawMonthCaption(CDC* pDC, const CRect& rect, const COleDateTime& dateFirst)
{
    CRect rectCaption(rect.left, rect.top, rect.right, rect.top + rowHeight + marginY);
    // A filling calendar stretches its caption over the client width less the popup margins,
    // whatever the width of the month block.
    if (fillMode) {
        CRect rectClient;
        GetClientRect(rectClient);
        rectCaption.left = rectClient.left + popupMarginX;
        rectCaption.right = rectClient.right - popupMarginX;
        rectCaption.top += popupMarginY;
    } else {
        rectCaption.DeflateRect(1, 0);
        rectCaption.top++;
    }

    const COLORREF clrCaption = colors.clrCaption;
    if (gradientCaption) {
        CUIXDrawManager dm(*pDC);
        if (IsLightColor(clrCaption))
            dm.FillGradient(rectCaption, CUIXDrawManager::ScaleColor(clrCaption, 80), clrCaption, TRUE);
        else
            dm.FillGradient(rectCaption, clrCaption, CUIXDrawManager::ScaleColor(clrCaption, 120), TRUE);
    } else {
        pDC->FillSolidRect(rectCaption, clrCaption);
    }

    rectCaption.right -= marginY;
    pDC->SetTextColor(colors.clrCaptionText);
    CString strTitle;
    {
        // %B takes the month name from the CRT locale, so the scope object lives just for this
        // call. The year is added outside it, padded to four digits: year 100 shows as 0100.
        CUIXLocaleScope locale(keepCrtLocale);
        strTitle = dateFirst.Format(_T("%B"));
    }
    strTitle.AppendFormat(_T(" %04d"), dateFirst.GetYear());
    pDC->DrawText(strTitle, rectCaption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Paints the visible day cells and returns how many rows they touched; rectLastRow receives the
// first painted cell of the lowest row, of which OnDrawMonth uses the bottom. A drag is only
// previewed here, the stored selection stays as it is.
int CUIXCalendar::DrawMonthDays(CDC* pDC, const CRect& rectMonth, int nMonthIndex, UINT nFormat,
                                CRect& rectLastRow)
{
    // The key's state at the moment of painting, so the drag preview follows Ctrl as of the latest
    // repaint.
    const BOOL bCtrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    const COleDateTime dateFirst = GetMonthFirstDate(nMonthIndex);
    const int nYear = dateFirst.GetYear();
    const int nMonth = dateFirst.GetMonth();
    const int nDays = GetDaysInMonth(nMonth, nYear);
    const BOOL bLastMonth = nMonthIndex == monthCount - 1;

    COleDateTime dateLow, dateHigh;
    const BOOL bDragging = !IsZeroDate(dragAnchor);
    if (bDragging)
        GetDragRange(dateLow, dateHigh);

    const COleDateTime now = COleDateTime::GetCurrentTime();
    const BOOL bTodayInMonth = now.GetYear() == nYear && now.GetMonth() == nMonth;
    const COLORREF clrText = OrDefault(colors.clrText, g_uixGlobalData.colorWindowText);
    const COLORREF clrOther = OrDefault(colors.clrInactiveText, g_uixGlobalData.colorGrayText);
    CBrush brushSelected(colors.clrSelected);
    CRect rectClip;
    pDC->GetClipBox(rectClip);

    CRect cells[kDayCells];
    int nLead = 0, nPrevDays = 0;
    GetDayCells(nMonthIndex, cells, nLead, nPrevDays);
    CFont* pDayFont = pDC->GetCurrentFont();
    BOOL bBold = FALSE;
    int nRows = 0;
    int nLastBottom = INT_MIN;
    rectLastRow.SetRectEmpty();
    for (int k = 0; k < kDayCells; k++) {
        // Days before the 1st come out as 0 or less, days after the month's end above nDays. With
        // nLead 3, a 30-day month and nPrevDays 31, cell 0 gives -2 and is shown as 29, cell 3 is
        // the 1st, and cell 33 gives 31 and is shown as 1.
        int nDay = k - nLead + 1;
        // Only the last shown month goes on into the days of the next one; elsewhere they would
        // repeat days of the block that follows.
        if (!bLastMonth && nDay > nDays)
            break;
        CRect rectCell = cells[k];
        CRect rectVisible;
        if (rectCell.IsRectEmpty() || !rectVisible.IntersectRect(rectCell, rectClip))
            continue;
        // Cells of a row share their bottom edge, so a larger bottom means a new row. INT_MIN
        // makes the first visible cell count as one.
        if (rectCell.bottom > nLastBottom) {
            nRows++;
            nLastBottom = rectCell.bottom;
            rectLastRow = rectCell;
        }

        const BOOL bOwnMonth = nDay >= 1 && nDay <= nDays;
        BOOL bSelected = FALSE;
        COLORREF clrDay = clrText;
        if (bOwnMonth) {
            const COleDateTime date(nYear, nMonth, nDay, 0, 0, 0);
            bSelected = IsDateSelected(date);
            // Days in the dragged range look selected, except that with Ctrl held a day already
            // selected looks unselected.
            if (bDragging && date >= dateLow && date <= dateHigh)
                bSelected = !(bCtrl && bSelected);
            const COLORREF clrOwn = GetDateColor(date);
            if (clrOwn != (COLORREF)-1)
                clrDay = clrOwn;
        } else {
            clrDay = clrOther;
            nDay = nDay < 1 ? nDay + nPrevDays : nDay - nDays;
        }

        if (!fillMode)
            rectCell.OffsetRect(-1, 0);
        if (bSelected) {
            pDC->FillRect(rectCell, &brushSelected);
            // The selection's text colour overrides the day's own colour.
            clrDay = colors.clrSelectedText;
        }
        pDC->SetTextColor(clrDay);

        const BOOL bMarked = bOwnMonth && IsDayMarked(nYear, nMonth, nDay);
        // bBold tracks which font is in the DC, so fonts are switched only where marked and
        // unmarked days meet.
        if (bMarked != bBold) {
            pDC->SelectObject(bMarked ? GetBoldFont() : pDayFont);
            bBold = bMarked;
        }
        CRect rectText = rectCell;
        rectText.DeflateRect(marginX / 2, 0);
        DrawNumber(pDC, nDay, rectText, nFormat);

        // Drawn after the fill, so today's frame stays visible on a selected day.
        if (bOwnMonth && bTodayInMonth && nDay == now.GetDay())
            pDC->Draw3dRect(rectCell, colors.clrTodayBorder, colors.clrTodayBorder);
    }
    if (bBold)
        pDC->SelectObject(pDayFont);
    return nRows;
}

void CUIXCalendar::DrawWeekNumbers(CDC* pDC, const CRect& rect, int nMonthIndex, int nRows, UINT nFormat,
                                   CPen* pLinePen)
{
    // The week numbers are kept in a separate array, which may hold fewer entries than there are
    // months to draw.
    if (nMonthIndex >= firstWeekNumbers.GetSize())
        return;
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontSmall);
    pDC->SetTextColor(OrDefault(colors.clrInactiveText, g_uixGlobalData.colorGrayText));
    const int nDaysLeft = rect.left + leftIndent;
    const int nSeparatorY = rect.top + 2 * rowHeight + marginY;
    int nTop = rect.top + 2 * rowHeight + 2 * marginY + 1;
    for (int nRow = 0; nRow < nRows; nRow++, nTop += rowHeight) {
        int nWeek = firstWeekNumbers[nMonthIndex] + nRow;
        // The row after the year's last week starts the next year.
        if (nWeek == 54)
            nWeek = 1;
        // The numbers stand in a strip one cell wide to the left of the day columns. Outside fill
        // mode they are right-aligned, and the 4 pixels taken off keep them clear of the separator
        // at nDaysLeft - 1.
        CRect rectNumber(nDaysLeft - cellWidth, nTop, nDaysLeft, nTop + rowHeight);
        if (!fillMode)
            rectNumber.right -= 4;
        DrawNumber(pDC, nWeek, rectNumber, nFormat);
        if (!fillMode) {
            CPen* pOldPen = pDC->SelectObject(pLinePen);
            // Each row draws the separator again from the line under the day names down to its own
            // bottom, so it ends with the last numbered row.
            pDC->MoveTo(nDaysLeft - 1, nSeparatorY);
            pDC->LineTo(nDaysLeft - 1, nTop + rowHeight);
            pDC->SelectObject(pOldPen);
        }
    }
    pDC->SelectObject(pOldFont);
}
