// UIXPlannerViewPaint.cpp - the painting that all planner views share: one appointment part, the appointments of
// a date, the up and down icons, header cells and captions. Every colour and fill comes from the visual manager.
#include "UIXPlannerView.h"

#include "UIXAppointment.h"
#include "UIXAppointmentDrawStructEx.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPlannerDates.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Corners of a rounded appointment.
const int kCorner = 5;
const int kShadowDepth = 5;
// The brightness at the outer edge of an appointment's shadow.
const int kShadowBrightness = 75;
// Planner image list: the recurrence icon and the recurrence-exception icon.
const int kRecurrenceImage = 0;
// The recurrence icons share one index space with an appointment's own images:
// DrawAppointmentContent puts both kinds into the same array and draws them from the same image
// list.
const int kExceptionImage = 1;

CString LowerCase(CString str)
{
    str.MakeLower();
    return str;
}

// The widest time a part may show, to size the fixed time boxes: 23:59 with the designator in 12-hour locales.
CString SampleTimeText()
{
    CString str = _T("23") + CUIXPlannerView::GetTimeSeparator() + _T("59");
    if (!CUIXPlannerView::Is24Hours())
        str += CUIXPlannerView::GetTimeDesignator(FALSE);
    return LowerCase(str);
}

// Measures with the font currently selected into the DC, so the drawing font must be selected
// first. The text counts as one line, and the result is 0 when the call fails.
int TextWidth(CDC* pDC, const CString& str)
{
    SIZE size = {};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), str, str.GetLength(), &size);
    return size.cx;
}

// Looks at the time of day only. A long appointment that starts or ends at 0:00 gets no clock or
// time text at that end.
BOOL IsMidnight(const COleDateTime& date)
{
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

} // namespace

// LineTo leaves out its end point, so callers can pass a rectangle's exclusive right or bottom:
// from x 10 to 20 the pixels 10 to 19 are painted. The line takes whatever pen is selected.
void CUIXPlannerView::DrawSegment(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Plain style for a part: inset from its column, with a shadow only while it is unselected and the
// view has a time scale.
void CUIXPlannerView::DrawAppointment(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS)
{
    BodyStyle style;
    style.bInset = TRUE;
    if (pApp != NULL && HasTimeScale() && !pApp->IsSelected()) {
        style.nShadowDepth = kShadowDepth;
        style.nShadowBrightness = kShadowBrightness;
    }
    DrawAppointmentBody(pDC, pApp, pDS, style);
}

// Draws nothing here. DrawAppointmentBody calls it for rounded parts only, after the background
// fill and before the frame, times and text, so whatever is painted at this point lies beneath
// them and is clipped to the shape.
void CUIXPlannerView::DrawInsideShape(CDC*, CUIXAppointment*, const CUIXAppointmentDrawStructEx*, const CRect&)
{
}

// Works in a fixed order: shape, fill, frame, times, then icons and description. Each stage
// narrows rect for the next one. It also writes the edit rectangle, the text rectangle and the
// truncation flag back to pDS; on the early return these keep their previous values.
void CUIXPlannerView::DrawAppointmentBody(CDC* pDC, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS,
                                          const BodyStyle& style)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || pApp == NULL || pDS == NULL)
        return;
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bRounded = (dwFlags & kDrawRounded) != 0 || style.bRoundedShape;
    const BOOL bFrameSel = (dwFlags & kDrawSelectByFrame) != 0;
    const BOOL bInset = style.bInset;
    CRect rect = pDS->GetRect();
    const int nBorder = pDS->GetBorder();
    const BOOL bSelected = pApp->IsSelected();
    // The shadow's bottom edge lies one pixel below the part, as the rounded shape's does.
    auto castShadow = [&](const CRect& rectPart) {
        CRect rectCaster(rectPart.left, rectPart.top, rectPart.right, rectPart.bottom + 1);
        rectCaster.DeflateRect(style.nShadowInset, style.nShadowInset);
        CUIXDrawManager(*pDC).DrawShadow(rectCaster, style.nShadowDepth, 100, style.nShadowBrightness, NULL, NULL,
                                         (COLORREF)-1, TRUE);
    };
    // An inset shadow must be cast before the fill, which then covers the part of it under the
    // appointment, and for rounded parts also before the clip region is selected, which would cut
    // it off.
    const BOOL bEarlyShadow = style.nShadowDepth > 0 && style.nShadowInset > 0;
    const BOOL bLong = pApp->IsAllDay() || pApp->IsMultiDay();
    // A long appointment is drawn in several parts, and the border flags tell which real ends this
    // part has. Short appointments count as whole whatever their flags, even when midnight splits
    // them.
    const BOOL bWhole = !bLong || nBorder == CUIXAppointmentDrawStruct::BORDER_BOTH;

    // Shape: a rounded region, or plain insets.
    CRgn rgn;
    CRect rectShape;
    if (bRounded) {
        // Side gaps of the rounded shape. An open end gets no gap, so the bar touches the
        // neighbouring cell; a short part selected by fill gets none either and takes the full
        // width.
        int dl = 3, dr = 3;
        if (bLong) {
            if (!bWhole) {
                if (!(nBorder & CUIXAppointmentDrawStruct::BORDER_START))
                    dl = 0;
                if (!(nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH))
                    dr = 0;
            }
            if (bSelected)
                rect.InflateRect(0, 1);
        } else if (bSelected) {
            if (bFrameSel)
                rect.InflateRect(0, 1);
            else
                dl = dr = 0;
        }
        rect.left += dl;
        rect.right -= dr;
        // For a closed part from x 100 to 200 the gaps give 103 to 197, and the region is created
        // up to 198. rectShape below repeats the same extra pixel at the right and bottom.
        rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, kCorner, kCorner);
        if (bLong && !bWhole) {
            // Open ends are square: the bar goes on in the next cell.
            CRgn rgnEnd;
            if (!(nBorder & CUIXAppointmentDrawStruct::BORDER_START)) {
                rgnEnd.CreateRectRgn(rect.left - 1, rect.top, rect.left + 3, rect.bottom);
                rgn.CombineRgn(&rgn, &rgnEnd, RGN_OR);
                // The region object must be released before the finish end may create a new one in
                // it; MFC does not allow attaching a second handle.
                rgnEnd.DeleteObject();
            }
            if (!(nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH)) {
                rgnEnd.CreateRectRgn(rect.right - 4, rect.top, rect.right + 1, rect.bottom);
                rgn.CombineRgn(&rgn, &rgnEnd, RGN_OR);
            }
        }
        if (bEarlyShadow)
            castShadow(rect);
        // GDI clips with a copy of the region, so rgn itself stays usable for FrameRgn further
        // down.
        pDC->SelectClipRgn(&rgn, RGN_COPY);
        rectShape.SetRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        // Takes back the vertical growth made before the region was created. A part from y 10 to
        // 30 has a region based on 9 to 31, which leaves room for the thicker selection frame,
        // while fill and text stay within 10 to 30.
        if (bSelected && (bLong || bFrameSel))
            rect.DeflateRect(0, 1);
    } else if (bLong) {
        rect.DeflateRect(3, 0);
    } else if (bInset && bFrameSel) {
        rect.DeflateRect(3, 0);
    } else if (bInset && !bSelected) {
        // A short part selected by fill matches none of these cases and keeps its full width until
        // the fill is done; its inset follows afterwards.
        rect.DeflateRect(5, 0);
    }
    if (bEarlyShadow && !bRounded)
        castShadow(rect);

    COLORREF clrBack1 = pApp->GetBackgroundColor();
    COLORREF clrBack2 = clrBack1;
    COLORREF clrText = pApp->GetForegroundColor();
    COLORREF clrFrame1 = g_uixGlobalData.colorWindowFrame;
    COLORREF clrFrame2 = clrFrame1;
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    // The values set above are the defaults the visual manager starts from: the appointment's own
    // colours, a second background equal to the first, and the window frame colour.
    pVM->GetPlannerAppointmentColors(this, bSelected, !bLong, dwFlags, clrBack1, clrBack2, clrFrame1, clrFrame2,
                                     clrText);

    CUIXDrawManager dm(*pDC);
    if (!bSelected || bFrameSel) {
        if (dwFlags & kDrawGradient) {
            dm.FillGradient(rect, clrBack1, clrBack2, TRUE);
        } else if (pApp->GetBackgroundColor() != CLR_DEFAULT || bLong) {
            // Asks for the appointment's own colour, not clrBack1. A short, unselected part with
            // the default colour and no gradient is not filled, so the view's background shows
            // through.
            CBrush brush(clrBack1);
            pDC->FillRect(rect, &brush);
        }
    } else {
        CBrush brush(clrBack1);
        pDC->FillRect(rect, &brush);
        // The selection fill covers the full width; only now is the inset applied, so the text
        // stands where it does in the unselected state (3 pixels in when rounded, 5 otherwise).
        if (!bLong && bInset)
            rect.DeflateRect(bRounded ? 3 : 5, 0);
    }
    if (style.nShadowDepth > 0 && !bEarlyShadow)
        castShadow(rect);
    if (bRounded)
        DrawInsideShape(pDC, pApp, pDS, rectShape);

    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    BOOL bTruncated = FALSE;

    // Frame.
    if (bRounded) {
        if (bLong || (bSelected && bFrameSel) || style.bRoundedShape) {
            CBrush brush(clrFrame2);
            // The frame is drawn inside the region, so a two-pixel frame uses the extra row that
            // selection added above and below. Short rounded parts get here only if selected by
            // frame or if the style asks for a rounded shape.
            const int nWidth = bSelected && (bLong || bFrameSel) ? 2 : 1;
            pDC->FrameRgn(&rgn, &brush, nWidth, nWidth);
        }
    } else if (bLong) {
        CPen pen(PS_SOLID, 0, clrFrame2);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (bWhole) {
            pDC->Draw3dRect(rect, clrFrame2, clrFrame2);
        } else {
            // An open part gets its top and bottom lines but no side line at the end where the bar
            // goes on, so neighbouring parts read as one bar.
            DrawSegment(pDC, rect.left, rect.top, rect.right, rect.top);
            DrawSegment(pDC, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
            if (nBorder & CUIXAppointmentDrawStruct::BORDER_START)
                DrawSegment(pDC, rect.left, rect.top, rect.left, rect.bottom);
            if (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH)
                DrawSegment(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
        }
        if (bSelected) {
            // Selection doubles the top and bottom lines just outside the part. At an open end
            // they run one pixel further, into the neighbouring cell.
            const int x1 = (nBorder & CUIXAppointmentDrawStruct::BORDER_START) ? rect.left : rect.left - 1;
            const int x2 = (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH) ? rect.right : rect.right + 1;
            DrawSegment(pDC, x1, rect.top - 1, x2, rect.top - 1);
            DrawSegment(pDC, x1, rect.bottom, x2, rect.bottom);
        }
        // The pen is destroyed at the end of this block and must not be selected in the DC by
        // then.
        pDC->SelectObject(pOldPen);
    } else if (bSelected && bFrameSel) {
        CRect rectFrame = rect;
        // Two nested one-pixel frames make the thick border. For a rect of x 3 to 97 and y 10 to
        // 30, the first is drawn at 4 to 96 by 10 to 30, the second at 3 to 97 by 9 to 31.
        rectFrame.DeflateRect(1, 0);
        pDC->Draw3dRect(rectFrame, clrFrame2, clrFrame2);
        rectFrame.InflateRect(1, 1);
        pDC->Draw3dRect(rectFrame, clrFrame2, clrFrame2);
    }

    if (bRounded)
        rect.DeflateRect(bLong ? 1 : 3, 0);
    else if (bFrameSel)
        rect.DeflateRect(bLong ? 1 : 2, 0);
    rect.left += style.nStripWidth;

    // A part taller than a line shows its times and images on its first line, its description below them.
    CRect rectLine = rect;
    // With a line height of 0, or a part no taller than one line, the whole height serves as the
    // line and its contents are centred in it.
    if (style.nLineHeight > 0 && rect.Height() > style.nLineHeight)
        rectLine.bottom = rect.top + style.nLineHeight;
    if (!pApp->IsAllDay())
        DrawAppointmentTimes(pDC, pApp, nBorder, bLong, rectLine, bTruncated);
    // DrawAppointmentTimes has moved the sides of rectLine inwards past the times or clocks it
    // drew. Taking them over makes the text rectangle start behind the start time.
    rect.left = rectLine.left;
    rect.right = rectLine.right;

    // The rectangles the in-place edit and the tooltips read.
    const CRect& rectPart = pDS->GetRect();
    // The right edge comes from the part itself, not from the narrowed rect, so a finish time at
    // the right end of a long bar lies inside this rectangle.
    CRect rectText(rect.left, rect.top, rectPart.right, rect.bottom);
    if (bLong && !bRounded)
        rectText.right -= 3;
    else if (!bLong && bFrameSel)
        rectText.right -= 4;
    CRect rectEdit = rectText;
    if (bLong && bRounded) {
        // Editing a long appointment covers its times too, whereas a short one is edited only to
        // the right of them. A closed rounded part from x 100 to 200 gives 104 to 196, and 105 to
        // 195 after the final deflate.
        rectEdit.left = rectPart.left + ((nBorder & CUIXAppointmentDrawStruct::BORDER_START) ? 4 : 0);
        if (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH)
            rectEdit.right -= 4;
    } else if (bLong) {
        rectEdit.left = rectPart.left + 3;
        // Cancels the vertical half of the deflate below, so the edit rectangle keeps the full
        // height of the bar.
        rectEdit.InflateRect(0, 1);
        if (!(nBorder & CUIXAppointmentDrawStruct::BORDER_START))
            rectEdit.left--;
        if (!(nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH))
            rectEdit.right++;
    }
    rectEdit.DeflateRect(1, 1);
    pDS->SetEditRect(rectEdit);
    rectText.DeflateRect(1, 1);
    pDS->SetTextRect(rectText);

    if (DrawAppointmentContent(pDC, pApp, bLong, rectLine, rect.bottom))
        bTruncated = TRUE;

    pDC->SetTextColor(clrOldText);
    if (bRounded)
        pDC->SelectClipRgn(NULL);
    pDS->SetTextTruncated(bTruncated);
}

// Draws the times as clock icons or as text and narrows rect by the room they took, which is how
// the caller learns where the description may begin. bTruncated is only ever set to TRUE here, so
// an earlier TRUE survives.
void CUIXPlannerView::DrawAppointmentTimes(CDC* pDC, CUIXAppointment* pApp, int nBorder, BOOL bLong, CRect& rect,
                                           BOOL& bTruncated)
{
    const COleDateTime& dtStart = pApp->GetStart();
    const COleDateTime& dtFinish = pApp->GetFinish();
    const BOOL bZero = dtStart == dtFinish && !bLong;
    const BOOL bStartHere = (nBorder & CUIXAppointmentDrawStruct::BORDER_START) != 0;
    const BOOL bFinishHere = (nBorder & CUIXAppointmentDrawStruct::BORDER_FINISH) != 0;
    CString strStart = pApp->GetStartTimeText();
    CString strFinish = pApp->GetFinishTimeText();
    if (!bLong && !IsOneDay(dtStart, dtFinish)) {
        // A short appointment over midnight shows midnight as the end of its first part and the start of its second.
        const CString strMidnight = LowerCase(FormatPlannerTime(UIXDateOnly(dtFinish), TIME_NOSECONDS, FALSE));
        // For 22:00 to 02:00 the part with only the start border shows 22:00 and midnight, the one
        // with only the finish border midnight and 02:00. A part with both borders keeps the real
        // times.
        if (nBorder == CUIXAppointmentDrawStruct::BORDER_START)
            strFinish = strMidnight;
        else if (nBorder == CUIXAppointmentDrawStruct::BORDER_FINISH)
            strStart = strMidnight;
    }

    const DWORD dwFlags = GetDrawFlags();
    if (IsDrawTimeAsIcons() || (bLong && !(dwFlags & kDrawTimesAsText))) {
        const CSize sizeClock = GetClockIconSize();
        if (sizeClock == CSize(0, 0))
            return;
        const int y = rect.top + (rect.Height() - sizeClock.cy) / 2;
        if (bLong) {
            // Long bars show a clock only at an end that lies in this part and is not midnight.
            // The start clock narrows rect from the left, the finish clock from the right.
            if (bStartHere && !IsMidnight(dtStart)) {
                DrawClockIcon(pDC, CPoint(rect.left + 1, y), dtStart);
                rect.left += sizeClock.cx + 3;
            }
            if (bFinishHere && !IsMidnight(dtFinish)) {
                DrawClockIcon(pDC, CPoint(rect.right - sizeClock.cx - 1, y), dtFinish);
                rect.right -= sizeClock.cx + 3;
            }
            return;
        }
        // With a clock 16 pixels wide, the first needs 48 pixels and uses 19. The second needs 64
        // of what remains, so both appear from a width of 83 on.
        if (rect.Width() >= 3 * sizeClock.cx) {
            DrawClockIcon(pDC, CPoint(rect.left + 1, y), dtStart);
            rect.left += sizeClock.cx + 3;
            if (rect.Width() >= 4 * sizeClock.cx && IsDrawTimeFinish()) {
                DrawClockIcon(pDC, CPoint(rect.left + 1, y), dtFinish);
                rect.left += sizeClock.cx + 3;
            }
        }
        // Its tooltip shows the full times.
        bTruncated = TRUE;
        return;
    }
    if (strStart.IsEmpty())
        return;

    const COLORREF clrTime = CUIXVisualManager::GetInstance()->GetPlannerAppointmentBorderColor(this,
                                                                                                pApp->IsSelected(),
                                                                                                !bLong, dwFlags);
    const COLORREF clrText = pDC->GetTextColor();
    if (clrTime != CLR_DEFAULT)
        pDC->SetTextColor(clrTime);
    // Each time gets a box as wide as the sample text and is right-aligned in it, so times of
    // different lengths line up under one another.
    const int nWidth = TextWidth(pDC, SampleTimeText());
    const int nSpace = TextWidth(pDC, _T(" "));
    const UINT nFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // With a 30-pixel box and a 4-pixel space, a long part needs 102 pixels and a short one 68;
    // below that no time is drawn and the part counts as truncated.
    if (rect.Width() < (bLong ? 3 : 2) * (nWidth + nSpace)) {
        bTruncated = TRUE;
    } else if (bLong) {
        if (bStartHere && !IsMidnight(dtStart)) {
            CRect rectTime(rect.left + 2, rect.top, rect.left + 2 + nWidth, rect.bottom - 1);
            pDC->DrawText(strStart, rectTime, nFormat);
            rect.left = rectTime.right + nSpace;
        }
        if (bFinishHere && !IsMidnight(dtFinish)) {
            CRect rectTime(rect.right - 3 - nWidth, rect.top, rect.right - 3, rect.bottom - 1);
            pDC->DrawText(strFinish, rectTime, nFormat);
            rect.right = rectTime.left - nSpace;
        }
    } else {
        CRect rectTime(rect.left, rect.top, rect.left + nWidth, rect.bottom - 1);
        pDC->DrawText(strStart, rectTime, nFormat);
        rect.left = rectTime.right + nSpace;
        // The finish time needs three box widths after the start time, which leaves room for the
        // description. Leaving it out marks the part truncated, except for an appointment of zero
        // length, whose single time says everything.
        if (!IsDrawTimeFinish() || rect.Width() < 3 * nWidth) {
            bTruncated = TRUE;
        } else if (!bZero) {
            rectTime = CRect(rect.left, rect.top, rect.left + nWidth, rect.bottom - 1);
            pDC->DrawText(strFinish, rectTime, nFormat);
            rect.left = rectTime.right + nSpace;
        }
    }
    pDC->SetTextColor(clrText);
}

// rect is the part's first line, and nTextBottom the bottom of the whole part, which bounds a
// wrapped description. Returns TRUE when the description is cut or left out; missing icons alone
// do not count.
BOOL CUIXPlannerView::DrawAppointmentContent(CDC* pDC, CUIXAppointment* pApp, BOOL bLong, CRect rect,
                                             int nTextBottom)
{
    const DWORD dwFlags = GetDrawFlags();
    CArray<int, int> arIcons;
    BOOL bOverflow = FALSE;
    const CSize sizeImage = CUIXPlannerManagerCtrl::GetAppointmentImageSize();
    CRect r = rect;
    r.left++;
    if (sizeImage != CSize(0, 0)) {
        if (pApp->IsOccurrence() && !(dwFlags & kDrawNoRecurrenceIcon)) {
            // The recurrence icon is skipped without counting as overflow when space is short: at
            // 16 pixels wide it needs at least 25.
            if (sizeImage.cx * 1.5 < r.Width()) {
                arIcons.Add(pApp->IsException() ? kExceptionImage : kRecurrenceImage);
                r.left += sizeImage.cx;
            }
        }
        if (!(dwFlags & kDrawNoImages)) {
            const CList<int, int>& lstImages = pApp->GetImageList();
            for (POSITION pos = lstImages.GetHeadPosition(); pos != NULL;) {
                const int nImage = lstImages.GetNext(pos);
                if (sizeImage.cx >= r.Width()) {
                    // One image that does not fit ends the list and also suppresses the
                    // description; the images collected so far are still drawn.
                    bOverflow = TRUE;
                    break;
                }
                r.left += sizeImage.cx;
                arIcons.Add(nImage);
            }
        }
    }

    const CString strText = pApp->GetDescription();
    const BOOL bText = !strText.IsEmpty() && !bOverflow;
    const int nTextWidth = strText.IsEmpty() ? 0 : TextWidth(pDC, strText);
    if (!arIcons.IsEmpty()) {
        const int y = rect.top + (rect.Height() - sizeImage.cy) / 2;
        int x = rect.left + 1;
        const int nUsed = nTextWidth + (r.left - rect.left);
        // Centres icons and text as one group. With a width of 200, text of 80 and two icons of
        // 16, nUsed is 113 and the first icon starts 44 pixels from the left.
        if (bLong && nUsed < rect.Width())
            x = (rect.Width() - nUsed) / 2 + rect.left + 1;
        for (INT_PTR i = 0; i < arIcons.GetSize(); i++, x += sizeImage.cx)
            CUIXPlannerManagerCtrl::DrawAppointmentImage(pDC, CPoint(x, y), arIcons[i]);
        rect.left = x + 1;
    }
    if (!bText)
        return !strText.IsEmpty();
    CRect rectText(rect.left + 4, rect.top, rect.right - 1, rect.bottom - 1);
    // Only text without icons is centred here; with icons the group has been placed already, and
    // the text must follow them directly.
    if (bLong && arIcons.IsEmpty() && nTextWidth < rectText.Width())
        rectText.left += (rectText.Width() - nTextWidth) / 2;
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // Wrapping starts only when two full lines fit: with a font height of 15, less than 30 pixels
    // gives a single line, and its cut is found by comparing widths.
    if (nTextBottom - rect.top < 2 * tm.tmHeight || rectText.Width() <= 0) {
        pDC->DrawText(strText, rectText, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return rectText.Width() < nTextWidth;
    }
    // Lines from the first line's text position down to the part's bottom.
    rectText.top += (rect.Height() - tm.tmHeight) / 2;
    rectText.bottom = nTextBottom - 1;
    pDC->DrawText(strText, rectText, DT_WORDBREAK | DT_NOPREFIX);
    // Cut when the text is longer than its lines (breaks at words may cut a little earlier).
    const int nLines = std::max(1, rectText.Height() / std::max(1, (int)tm.tmHeight));
    // An estimate by total width: 310 pixels of text in three lines of 100 count as cut, 290 do
    // not.
    return nTextWidth > rectText.Width() * nLines;
}

// Draws the dragged appointments after the queried ones so that they lie on top. The result
// combines the bits of both passes: 1 for appointments hidden above, 2 for those hidden below.
BYTE CUIXPlannerView::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    if (!HasAppointmentsToShow())
        return 0;
    BYTE nResult = 0;
    if (const XUIXAppointmentArray* pQueried = GetQueriedAppointments())
        nResult |= DrawAppointmentsOf(pDC, *pQueried, TRUE, rect, date);
    nResult |= DrawAppointmentsOf(pDC, m_arDragAppointments, FALSE, rect, date);
    return nResult;
}

BYTE CUIXPlannerView::DrawAppointmentsOf(CDC* pDC, const XUIXAppointmentArray& arApps, BOOL bQueried,
                                         const CRect& rect, const COleDateTime& date)
{
    // A default-constructed date means no date: every non-null appointment is then considered,
    // without the day and visibility tests.
    const BOOL bDate = date != COleDateTime();
    const BOOL bOwnDrag = IsDragDrop() && (bQueried || !m_arDragAppointments.IsEmpty());
    const DROPEFFECT effect = GetDragEffect();
    BYTE nResult = 0;
    for (INT_PTR i = 0; i < arApps.GetSize(); i++) {
        CUIXAppointment* pApp = arApps[i];
        if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date)))
            continue;
        if (bDate && !pApp->IsDrawVisible(date)) {
            if (rect == CRect(0, 0, 0, 0))
                nResult |= 1;
            else
                nResult |= pApp->GetDrawRect(date).bottom > rect.top ? 2 : 1;
            continue;
        }
        if (bQueried && bOwnDrag && effect != DROPEFFECT_NONE && pApp->IsSelected()) {
            // A source of the drag: a copy leaves it in place, a move hides it once it left its start.
            if ((effect & DROPEFFECT_COPY) != 0 || IsCaptureUnchanged()) {
                // The source is painted as unselected, since the dragged copy carries the
                // selection. The flag must be set again right after drawing, because the selection
                // itself has not changed.
                pApp->SetSelected(FALSE);
                pApp->OnDraw(pDC, this, date);
                pApp->SetSelected(TRUE);
            }
            continue;
        }
        pApp->OnDraw(pDC, this, date);
    }
    return nResult;
}

// Paints at the rectangles held in m_arUpIcons and m_arDownIcons, so these must be up to date
// before the call. A view lower than one icon shows none.
void CUIXPlannerView::OnDrawUpDownIcons(CDC* pDC)
{
    if ((GetDrawFlags() & kDrawNoUpDownIcons) || pDC == NULL || pDC->GetSafeHdc() == NULL || m_pControl == NULL)
        return;
    if (m_rectView.Height() < m_pControl->GetUpDownImageSize().cy)
        return;
    DrawIcons(pDC, 0, m_arUpIcons);
    DrawIcons(pDC, 1, m_arDownIcons);
}

// Straight from the image list: an icon made and drawn for each of a month's cells costs far more.
void CUIXPlannerView::DrawIcons(CDC* pDC, int nIcon, const XUIXRectArray& arRects)
{
    const HIMAGELIST hImages = m_pControl != NULL ? m_pControl->GetUpDownImages().GetSafeHandle() : NULL;
    if (hImages == NULL || nIcon >= ImageList_GetImageCount(hImages))
        return;
    for (INT_PTR i = 0; i < arRects.GetSize(); i++)
        ImageList_Draw(hImages, nIcon, pDC->GetSafeHdc(), arRects[i].left, arRects[i].top, ILD_NORMAL);
}

void CUIXPlannerView::OnDrawHeaderCells(CDC* pDC, const CRect& rect, int nWidth)
{
    CUIXVisualManager* pVM = CUIXVisualManager::GetInstance();
    pVM->OnFillPlannerHeaderCell(pDC, this, rect);
    // The loop below advances by nWidth, so zero or a negative width would keep it from ending.
    if (nWidth <= 0)
        return;
    CRect r(rect.left, rect.top, rect.left + nWidth, rect.bottom);
    r.DeflateRect(1, 0);
    // The separators stop short of the strip's right end.
    for (; r.right < rect.right - 4; r.OffsetRect(nWidth, 0))
        pVM->OnDrawPlannerHeaderCellBorder(pDC, this, CRect(r.right, r.top + 2, r.right + 2, r.bottom - 2));
}

void CUIXPlannerView::DrawCaption(CDC* pDC, CRect rect, const CString& strText, COLORREF clrText, int nAlign,
                                  BOOL bHighlight)
{
    CUIXVisualManager::GetInstance()->OnDrawPlannerCaptionText(pDC, this, rect, &strText, clrText, nAlign,
                                                               bHighlight);
}

void CUIXPlannerView::DrawDayCaption(CDC* pDC, CRect rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                     BOOL bHighlight)
{
    DrawCaption(pDC, rect, FormatDate(date, m_strCaptionFormat), clrText, nAlign, bHighlight);
}

void CUIXPlannerView::DrawNumberAndNameCaption(CDC* pDC, const CRect& rect, const COleDateTime& date,
                                               COLORREF clrText, int nAlign, BOOL bHighlight)
{
    const CString strText = FormatDate(date, m_strCaptionFormat);
    // A line break in the formatted date splits it in two: "12\nMonday" puts 12 and Monday into
    // the same rectangle with the alignments 0 and 1. nAlign is used only when there is no break.
    const int nBreak = strText.Find(_T('\n'));
    if (nBreak < 0) {
        DrawCaption(pDC, rect, strText, clrText, nAlign, bHighlight);
        return;
    }
    DrawCaption(pDC, rect, strText.Left(nBreak), clrText, 0, bHighlight);
    DrawCaption(pDC, rect, strText.Mid(nBreak + 1), clrText, 1, bHighlight);
}
