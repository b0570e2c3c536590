// UIXVisualManagerPlanner.cpp - the base look that reads the planner and the Gantt chart: the Gantt colour record
// and header texts, the planner's day captions, fills and appointment colours.
#include "UIXVisualManager.h"

#include "UIXGanttChartHeaderCellInfo.h"
#include "UIXGanttColors.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXScopedBrush.h"
#include "UIXScopedFont.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

namespace {

// The library's marker of a planner colour that is not set.
const COLORREF kNoColor = CLR_DEFAULT;
const COLORREF kWhite = RGB(255, 255, 255);
// The background mixed into the checkerboard outside the working area, where kWhite serves inside
// it.
const COLORREF kNonWorkingBack = RGB(128, 128, 128);

// Appointment drawing flags of the planner.
const DWORD kDrawGradient = 0x0001;
// With this flag a selected appointment keeps its normal fill and text colours, and the frame
// alone shows the selection.
const DWORD kDrawSelectedByFrame = 0x0004;

// A blend of 25 % of a colour with white for the second gradient end, 75 % with black for the frame.
const int kGradientPercent = 25;
const int kFramePercent = 75;

// Fill styles of a planner that take the checkerboard pattern.
BOOL IsDitheredFillStyle(int nStyle)
{
    // Style 0 is also what OnFillPlanner assumes when there is no planner, so such a view gets the
    // pattern.
    return nStyle == 0 || nStyle == 1;
}

CUIXPlannerManagerCtrl* PlannerOf(const CUIXPlannerView* pView)
{
    // NULL comes back for a missing view and also for an inactive one, as a view knows its planner
    // only while active. Callers must handle both.
    return pView != NULL ? pView->GetPlanner() : NULL;
}

COLORREF PlannerBackgroundColor(const CUIXPlannerView* pView)
{
    CUIXPlannerManagerCtrl* pPlanner = PlannerOf(pView);
    // Without a planner the answer is the same kNoColor that stands for a colour not set, so
    // callers need one test for both cases.
    return pPlanner != NULL ? pPlanner->GetBackgroundColor() : kNoColor;
}

BOOL IsViewOf(const CUIXPlannerView* pView, CRuntimeClass* pClass)
{
    // IsKindOf also accepts classes derived from the given one, so a customised day or month view
    // is treated like its base.
    return pView != NULL && pView->IsKindOf(pClass);
}

} // namespace

// ---- Gantt charts ----

COLORREF CUIXVisualManager::GetGanttColors(const CUIXGanttChart* /*pChart*/, UIX_GANTT_COLORS& colors,
                                           COLORREF clrBase) const
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    if (clrBase == CLR_DEFAULT)
        clrBase = d.colorWindow;
    // This must come before the assignments below, which overwrite some of its results with fixed
    // colours. Entries that are not assigned, such as 2, 4 and 8, keep what this call leaves in
    // them.
    FillPlannerColorsFromBase(clrBase, &colors);
    colors[0] = colors[1] = d.colorWindow;
    colors[3] = RGB(0, 0, 255);
    colors[5] = RGB(0, 255, 0);
    colors[6] = d.colorBarShadow;
    colors[7] = d.colorBarLight;
    colors[9] = shadowColor;
    colors[10] = colors[11] = d.colorHighlight;
    return d.colorHighlight;
}

void CUIXVisualManager::OnDrawGanttHeaderText(CWnd* pChartWnd, CDC* pDC,
                                              const UIX_GANTT_CHART_HEADER_CELL_INFO* pCell, const CString* pText,
                                              BOOL bLink)
{
    ASSERT_VALID(pDC);
    ASSERT(pCell != NULL && pText != NULL);
    CRect rectText(pCell->rectCell);
    rectText.left++;
    rectText.top += 2;
    rectText.right -= 2;
    rectText.bottom -= 2;
    // A cell of 100 by 20 at the origin leaves 1, 2, 98, 18 for the text before clipping. The
    // intersection then becomes the layout rectangle, so text is aligned within the visible part
    // of the cell. An empty result returns before the device context has been changed.
    if (!rectText.IntersectRect(rectText, &pCell->rectClip))
        return;

    // GetSafeHwnd accepts a NULL window, and WM_GETFONT answers NULL when no font was set; both
    // cases end with the regular font.
    HFONT hFont = pChartWnd->GetSafeHwnd() != NULL ? (HFONT)pChartWnd->SendMessage(WM_GETFONT) : NULL;
    CUIXScopedFont font(*pDC, hFont != NULL ? CFont::FromHandle(hFont) : &g_uixGlobalData.fontRegular);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(GetGanttHeaderTextColor(bLink));
    // DT_NOPREFIX keeps an ampersand in the text as it is. DT_VCENTER takes effect only if the
    // cell's format includes DT_SINGLELINE.
    pDC->DrawText(*pText, rectText, pCell->dwTextFormat | DT_NOPREFIX | DT_VCENTER);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

// ---- Planner views ----

COLORREF CUIXVisualManager::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                                    BOOL bIsSelected, BOOL bNoLine, BOOL /*bHorz*/)
{
    // Paints the caption's background and line only; the returned colour is for the caller to draw
    // the text with.
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    COLORREF clrText = d.colorButtonText;
    // The month view leaves plain days to its cells.
    if (IsViewOf(pView, RUNTIME_CLASS(CUIXPlannerViewMonth)) && !bIsToday && !bIsSelected)
        return clrText;

    rect.DeflateRect(1, 1);
    // Today is tested first, so a day that is both today and selected looks like today and keeps
    // the button text colour.
    if (bIsToday) {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
        CUIXToolBarImages::FillDitherRect(pDC, rect);
    } else if (bIsSelected) {
        pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
        clrText = d.colorHighlightText;
    } else {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    }
    // Today gets its line even when bNoLine is set. FillRect leaves out the bottom row, so the
    // line lies just below the fill: a caption 20 high at the origin is filled from 1 to 18 and
    // underlined at 19.
    if (bIsToday || !bNoLine)
        uixvm::DrawSolidLine(pDC, CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom),
                             bIsToday ? d.colorBarShadow : d.colorButtonShadow);
    return clrText;
}

void CUIXVisualManager::OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea)
{
    ASSERT_VALID(pDC);
    // The brush is made at the first fill and kept in the member for later calls.
    if (plannerPatternBrush.GetSafeHandle() == NULL)
        uixvm::CreateCheckerboardBrush(plannerPatternBrush);

    // High contrast drops the planner's own colour, so the default path below applies.
    COLORREF clr = uixvm::IsHighContrast() ? kNoColor : PlannerBackgroundColor(pView);
    const BOOL bDefaultColor = clr == kNoColor;
    if (bDefaultColor)
        clr = plannerColor;

    CUIXPlannerManagerCtrl* pPlanner = PlannerOf(pView);
    if (IsDitheredFillStyle(pPlanner != NULL ? pPlanner->GetFillStyle() : 0)) {
        // A monochrome pattern brush takes its two colours from the device context's text and
        // background colours, so they are set for the fill and put back afterwards.
        COLORREF clrOldText = pDC->SetTextColor(clr);
        COLORREF clrOldBk = pDC->SetBkColor(bWorkingArea ? kWhite : kNonWorkingBack);
        pDC->FillRect(rect, &plannerPatternBrush);
        pDC->SetTextColor(clrOldText);
        pDC->SetBkColor(clrOldBk);
    } else if (bDefaultColor || !bWorkingArea) {
        // A plain fill uses the planner's own colour only for working time. Non-working time and
        // an unset colour take the shared system brushes, so plannerColor matters just for the
        // pattern.
        pDC->FillRect(rect, bWorkingArea ? &g_uixGlobalData.brushWindow : &g_uixGlobalData.brushButtonFace);
    } else {
        CBrush brush(clr);
        pDC->FillRect(rect, &brush);
    }
}

// clrBack1 and clrText go in and out: a colour that the caller passes is kept unless the selected
// look replaces it, and kNoColor asks for a default. The second fill colour and both frame colours
// are always written.
void CUIXVisualManager::GetPlannerAppointmentColors(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                                    DWORD dwDrawFlags, COLORREF& clrBack1, COLORREF& clrBack2,
                                                    COLORREF& clrFrame1, COLORREF& clrFrame2, COLORREF& clrText)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    // Blended colours need more than 256 display colours, and high contrast must keep to the
    // system colours.
    const BOOL bUseColor = (dwDrawFlags & kDrawGradient) != 0 && d.bitsPerPixel > 8 && !uixvm::IsHighContrast();
    const BOOL bSelectedLook = bSelected && (dwDrawFlags & kDrawSelectedByFrame) == 0;
    const BOOL bDayView = IsViewOf(pView, RUNTIME_CLASS(CUIXPlannerViewDay));

    if (bSelectedLook) {
        // A short appointment selected in the day view matches neither branch, so its colours stay
        // as passed in and fall through to the defaults.
        if (!bDayView) {
            clrBack1 = d.colorHighlight;
            clrText = d.colorHighlightText;
        } else if (!bSimple) {
            clrBack1 = d.colorButtonFace;
            clrText = d.colorButtonText;
        }
    }

    BOOL bDefaultColor = FALSE;
    if (clrBack1 == kNoColor) {
        if (bUseColor) {
            clrBack1 = PlannerBackgroundColor(pView);
            if (clrBack1 == kNoColor) {
                clrBack1 = plannerColor;
                // Remembers that the library's own colour was used, for which the gradient ends in
                // pure white and not in a blend.
                bDefaultColor = TRUE;
            }
        } else if (bDayView || !bSimple) {
            // Short appointments outside the day views stay without a fill.
            clrBack1 = d.colorWindow;
        }
    }

    // Equal ends mean a flat fill. If clrBack1 is still kNoColor here, both ends carry it, and the
    // caller must take it as no fill.
    clrBack2 = clrBack1;
    if (clrText == kNoColor)
        clrText = d.colorWindowText;
    clrFrame1 = clrFrame2 = d.colorWindowFrame;

    if (bUseColor && clrBack1 != kNoColor) {
        // With no colour set by caller or planner, an unselected appointment with the gradient
        // flag runs from plannerColor to white. The selected look skips this and stays flat.
        if (!bSelectedLook)
            clrBack2 = bDefaultColor ? kWhite : CUIXDrawManager::BlendColors(clrBack1, kWhite, kGradientPercent);
        clrFrame1 = CUIXDrawManager::BlendColors(clrBack1, RGB(0, 0, 0), kFramePercent);
        // A selected appointment keeps the window frame colour as its second frame colour, so its
        // two frame colours can differ; an unselected one uses the darkened fill colour for both.
        if (!bSelected)
            clrFrame2 = clrFrame1;
    }
}
