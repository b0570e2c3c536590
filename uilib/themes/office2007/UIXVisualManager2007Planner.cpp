// The 2007 look of the planner views: day captions in split gradients, a two-pixel today frame in the month and
// week views, the time and week bars in the style's non-client colours, and every planner colour derived from
// the view's background colour through hue, saturation and value.
#include "UIXVisualManager2007.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"

#include <algorithm>

namespace {

// The planner draws flag 4 for appointments that keep the view's own border.
const DWORD kPlannerDrawOwnBorder = 4;
// The clock-icon answer the planner reads as its draw flags: no clock images, the 2007 layout.
const int kPlannerDrawFlags2007 = 0x6F1F;

// A NULL view is neither a day nor a month view, so callers may pass one on unchecked.
BOOL IsDayView(const CUIXPlannerView* pView)
{
    return pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewDay));
}

BOOL IsMonthView(const CUIXPlannerView* pView)
{
    return pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewMonth));
}

COLORREF WithSV(double h, double s, double v, double dblSaturation, double dblValue)
{
    return CUIXDrawManager::ColorFromHSV(h, s * dblSaturation, std::min(1., v * dblValue));
}

void FillSolid(CDC* pDC, const CRect& rect, COLORREF color)
{
    CBrush brush(color);
    pDC->FillRect(rect, &brush);
}

void Frame(CDC* pDC, const CRect& rect, COLORREF color)
{
    pDC->Draw3dRect(rect, color, color);
}

// Today's frame, two pixels wide: the inner frame, then one more pixel out on the left, right and bottom.
void DrawTodayFrame(CDC* pDC, CRect rectInner, COLORREF color)
{
    // The top edge stays one pixel thick because the rectangle does not grow upwards. An inner
    // frame from (10, 10) to (50, 30) gets an outer one from (9, 10) to (51, 31), so callers must
    // leave room for it.
    Frame(pDC, rectInner, color);
    rectInner.left--;
    rectInner.right++;
    rectInner.bottom++;
    Frame(pDC, rectInner, color);
}

} // namespace

// ---- Colours ----

COLORREF CUIXVisualManager2007::GetPlannerBackgroundColor(CUIXPlannerView* pView)
{
    // The root of the planner's colours: the methods below feed this result into the helpers that
    // shade it. A colour set on the planner control wins, and plannerColor steps in when there is
    // no view, no control, or only CLR_DEFAULT.
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetPlannerBackgroundColor(pView);
    CUIXPlannerManagerCtrl* pPlanner = pView != NULL ? pView->GetPlanner() : NULL;
    const COLORREF color = pPlanner != NULL ? pPlanner->GetBackgroundColor() : CLR_DEFAULT;
    return color == CLR_DEFAULT ? plannerColor : color;
}

COLORREF CUIXVisualManager2007::GetPlannerHourLineColor(CUIXPlannerView* pView, BOOL bWorkingHours, BOOL bHour)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetPlannerHourLineColor(pView, bWorkingHours, bHour);
    return PlannerLineColor(GetPlannerBackgroundColor(pView), bWorkingHours, bHour);
}

COLORREF CUIXVisualManager2007::GetPlannerWorkingColor(CUIXPlannerView* pView)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetPlannerWorkingColor(pView);
    return PlannerWhiteColor(GetPlannerBackgroundColor(pView));
}

COLORREF CUIXVisualManager2007::GetPlannerNonWorkingColor(CUIXPlannerView* pView)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetPlannerNonWorkingColor(pView);
    // The day view is passed on as a flag, so the helper can shade its non-working time
    // differently from the other views.
    return PlannerLightColor(GetPlannerBackgroundColor(pView), IsDayView(pView));
}

COLORREF CUIXVisualManager2007::GetPlannerSelectionColor(CUIXPlannerView* pView)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetPlannerSelectionColor(pView);
    return PlannerDarkColor(GetPlannerBackgroundColor(pView));
}

COLORREF CUIXVisualManager2007::GetPlannerSeparatorColor(CUIXPlannerView* pView)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetPlannerSeparatorColor(pView);
    return PlannerMediumColor(GetPlannerBackgroundColor(pView));
}

COLORREF CUIXVisualManager2007::GetPlannerAppointmentBorderColor(CUIXPlannerView* pView, BOOL bSelected,
                                                                 BOOL bSimple, DWORD dwDrawFlags)
{
    // A selected appointment goes to the base look unless bit 4 is set in the flags. An unselected
    // one gets the derived colour whatever the flags are.
    if (!CanDrawImage() || (bSelected && (dwDrawFlags & kPlannerDrawOwnBorder) == 0))
        return CUIXVisualManager::GetPlannerAppointmentBorderColor(pView, bSelected, bSimple, dwDrawFlags);
    double h = 0., s = 0., v = 0.;
    CUIXDrawManager::ColorToHSV(GetPlannerBackgroundColor(pView), &h, &s, &v);
    // A more saturated background at half the brightness. Saturation 0.4 becomes 0.752, while 0.6
    // would give 1.128 and is capped at 1; a value of 0.8 becomes 0.4.
    return CUIXDrawManager::ColorFromHSV(h, std::min(1., s * 1.88), v * 0.5);
}

// The result is not a resource number in the styled look, so it must not be used to load an image.
int CUIXVisualManager2007::GetPlannerClockIconsResourceID()
{
    return CanDrawImage() ? kPlannerDrawFlags2007 : 0;
}

// ---- Drawing ----

void CUIXVisualManager2007::OnBeginPlannerDraw(BOOL bToday, BOOL bSelected)
{
    // Kept for OnFillPlanner, which has no arguments for them. The values stay until the next
    // call, so this has to run before each cell whose state differs; otherwise the cell is painted
    // with the previous one's state.
    plannerValues[0] = bToday;
    plannerValues[1] = bSelected;
}

void CUIXVisualManager2007::OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillPlanner(pDC, pView, rect, bWorkingArea);
        return;
    }
    // A selected cell is filled with the line colour for working time and part hours, whether or
    // not it lies in the working area.
    if (plannerValues[1])
        FillSolid(pDC, rect, GetPlannerHourLineColor(pView, TRUE, FALSE));
    else
        CUIXVisualManager2003::OnFillPlanner(pDC, pView, rect, bWorkingArea);
    // Drawn after the fill so that it stays on top. The right edge is pulled in by one because the
    // outer frame adds it back; on the left and at the bottom the frame reaches one pixel beyond
    // the cell. Day views get no such frame.
    if (plannerValues[0] && !IsDayView(pView))
        DrawTodayFrame(pDC, CRect(rect.left, rect.top, rect.right - 1, rect.bottom), m_clrPlannerTodayBorder);
}

void CUIXVisualManager2007::DrawPlannerTodayCaption(CDC* pDC, const CRect& rect, BOOL bHorz)
{
    CUIXDrawManager dm(*pDC);
    const COLORREF* today = m_clrPlannerTodayCaption;   // 1 start, 1 finish, 2 start, 2 finish
    if (bHorz) {
        // The two bands share this edge, so no gap is left. With an odd height the lower band gets
        // the extra row: 19 rows from 10 put the middle at 19, which makes 9 above and 10 below.
        const int yMiddle = rect.Height() / 2 + rect.top;
        dm.FillSplitGradient(CRect(rect.left, rect.top, rect.right, yMiddle), today[0], today[1], today[1], today[0],
                             FALSE, 50);
        dm.FillSplitGradient(CRect(rect.left, yMiddle, rect.right, rect.bottom), today[2], today[3], today[3],
                             today[2], FALSE, 50);
    } else {
        const int xMiddle = rect.Width() / 2 + rect.left;
        // The vertical form swaps each pair of colours as well as the direction, so it is not
        // simply the horizontal form turned on its side.
        dm.FillSplitGradient(CRect(rect.left, rect.top, xMiddle, rect.bottom), today[1], today[0], today[0], today[1],
                             TRUE, 50);
        dm.FillSplitGradient(CRect(xMiddle, rect.top, rect.right, rect.bottom), today[3], today[2], today[2],
                             today[3], TRUE, 50);
    }
}

// Paints the caption and returns its text colour. The order is trim, fill, then frame, and a frame
// is drawn only if the fill step has picked a border colour.
COLORREF CUIXVisualManager2007::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect,
                                                        BOOL bIsToday, BOOL bIsSelected, BOOL bNoLine, BOOL bHorz)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnDrawPlannerDayCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine,
                                                              bHorz);
    const BOOL bMonth = IsMonthView(pView);
    const BOOL bDay = IsDayView(pView);
    // With this value set, the month view paints nothing here and only asks for its text colour.
    if (bMonth && plannerValues[2] != 0)
        return m_clrPlannerNcText;
    // Today's caption keeps the full rectangle. Other days give up a pixel all round in the day
    // view, or the bottom row in the month view.
    if (!bIsToday) {
        if (bDay && !bMonth)
            rect.DeflateRect(1, 1);
        else if (bMonth)
            rect.bottom--;
    }

    // CLR_DEFAULT stands for no frame, and it remains in place for an ordinary day in the day
    // view.
    COLORREF clrBorder = CLR_DEFAULT;
    if (bIsToday) {
        DrawPlannerTodayCaption(pDC, rect, bHorz);
        clrBorder = m_clrPlannerTodayBorder;
    } else {
        CUIXDrawManager dm(*pDC);
        const COLORREF clrBack = GetPlannerBackgroundColor(pView);
        double h = 0., s = 0., v = 0.;
        CUIXDrawManager::ColorToHSV(clrBack, &h, &s, &v);
        // Four pale tints of one hue, so the caption follows any background colour. With
        // saturation 0.5, c40 has 0.2 and c20 has 0.1.
        const COLORREF c40 = WithSV(h, s, v, 0.4, 1.09), c20 = WithSV(h, s, v, 0.2, 1.12);
        const COLORREF c37 = WithSV(h, s, v, 0.37, 1.1), c48 = WithSV(h, s, v, 0.48, 1.08);
        if (bHorz)
            dm.FillSplitGradient(rect, c40, c20, c37, c48, TRUE, 50);
        else
            dm.FillSplitGradient(rect, c20, c40, c48, c37, FALSE, 50);
        if (!bDay)
            clrBorder = clrBack;
    }
    if (clrBorder != CLR_DEFAULT && !bNoLine) {
        // Outside the day view the frame is one pixel wider on each side than the fill, so its
        // upright edges lie just beyond the gradient.
        if (!bDay)
            rect.InflateRect(1, 0);
        Frame(pDC, rect, clrBorder);
    }
    // Zero is black, the text colour for today and ordinary days alike.
    return 0;
}

void CUIXVisualManager2007::OnDrawPlannerCaptionText(CDC* pDC, CUIXPlannerView* pView, CRect rect,
                                                     const CString* pText, COLORREF clrText, int nAlign,
                                                     BOOL bHighlight)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawPlannerCaptionText(pDC, pView, rect, pText, clrText, nAlign, bHighlight);
        return;
    }
    // The text is dereferenced below, so the caller must always pass a string in the styled look;
    // the check exists only in debug builds.
    ASSERT(pText != NULL);
    rect.DeflateRect(2, 0);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    // DT_VCENTER takes effect only together with DT_SINGLELINE, so the two belong together. The
    // caller's nAlign adds the horizontal placement.
    pDC->DrawText(*pText, rect, (UINT)nAlign | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
}

COLORREF CUIXVisualManager2007::OnFillPlannerTimeBar(CDC* pDC, CUIXPlannerView* pView, CRect rect,
                                                     COLORREF* pclrLine)
{
    if (!CanDrawImage())
        return CUIXVisualManager::OnFillPlannerTimeBar(pDC, pView, rect, pclrLine);
    FillSolid(pDC, rect, m_clrPlannerNcArea);
    // The line colour is optional; a caller that needs only the text colour may pass NULL.
    if (pclrLine != NULL)
        *pclrLine = m_clrPlannerNcLine;
    return m_clrPlannerNcText;
}

void CUIXVisualManager2007::OnFillPlannerWeekBar(CDC* pDC, CUIXPlannerView* pView, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnFillPlannerWeekBar(pDC, pView, rect);
        return;
    }
    FillSolid(pDC, rect, m_clrPlannerNcArea);
}

void CUIXVisualManager2007::OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* pView, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnFillPlannerHeaderCell(pDC, pView, rect);
        return;
    }
    // The month view's header cells match the week bar, while the other views use the planner's
    // background.
    FillSolid(pDC, rect, IsMonthView(pView) ? m_clrPlannerNcArea : GetPlannerBackgroundColor(pView));
}

void CUIXVisualManager2007::OnDrawPlannerHeaderCellBorder(CDC* pDC, CUIXPlannerView* pView, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawPlannerHeaderCellBorder(pDC, pView, rect);
        return;
    }
    // One column wide at the cell's right edge, reaching two pixels past the top and the bottom. A
    // cell from y 10 to 30 gets a line from 8 to 32. Views other than the month view get no
    // divider.
    if (IsMonthView(pView))
        pDC->Draw3dRect(rect.right - 1, rect.top - 2, 1, rect.Height() + 4, m_clrPlannerNcText, m_clrPlannerNcText);
}

void CUIXVisualManager2007::OnFillPlannerHeaderBand(CDC* pDC, CUIXPlannerView* pView, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnFillPlannerHeaderBand(pDC, pView, rect);
        return;
    }
    // The band has the colour of the full-hour lines outside working time, so it changes along
    // with the grid.
    FillSolid(pDC, rect, GetPlannerHourLineColor(pView, FALSE, TRUE));
}

// The planner passes whether the cell's day is today as the day argument.
void CUIXVisualManager2007::OnFillPlannerHeaderBandCell(CDC* pDC, CUIXPlannerView* pView, CRect rect, int nDay,
                                                        BOOL bIsSelected)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnFillPlannerHeaderBandCell(pDC, pView, rect, nDay, bIsSelected);
        return;
    }
    // The cell's first column is left as it was, so the band's colour can show there as a divider.
    rect.left++;
    if (bIsSelected)
        FillSolid(pDC, rect, GetPlannerSelectionColor(pView));
    // The rectangle is set so that the outer frame ends on the cell's own left and right edges:
    // for a cell from x 10 to 50 the inner frame spans 11 to 49 and the outer one 10 to 50. It
    // comes after the selection fill, which would otherwise cover it.
    if (nDay != 0)
        DrawTodayFrame(pDC, CRect(rect.left, rect.top - 1, rect.right - 1, rect.bottom), m_clrPlannerTodayBorder);
}
