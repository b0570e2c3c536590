// UIXVisualManagerPlanner.cpp - the base look of planner views: day captions and their texts, the working
// area, appointment colours, the time bar, the month view's week bar and the header cells and bands.
#include "UIXVisualManager.h"

#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

using namespace uixvm;

namespace {

// The library's marker of a planner colour that is not set.
const COLORREF kNoColor = CLR_DEFAULT;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kNonWorkingBack = RGB(128, 128, 128);

// Appointment drawing flags of the planner.
const DWORD kDrawGradient = 0x0001;
const DWORD kDrawSelectedByFrame = 0x0004;

// A blend of 25 % of a colour with white for the second gradient end, 75 % with black for the frame.
const int kGradientPercent = 25;
const int kFramePercent = 75;

// Fill styles of a planner that take the checkerboard pattern.
BOOL IsDitheredFillStyle(int nStyle)
{
    return nStyle == 0 || nStyle == 1;
}

CUIXPlannerManagerCtrl* PlannerOf(const CUIXPlannerView* pView)
{
    return pView != NULL ? pView->GetPlanner() : NULL;
}

COLORREF PlannerBackgroundColor(const CUIXPlannerView* pView)
{
    CUIXPlannerManagerCtrl* pPlanner = PlannerOf(pView);
    return pPlanner != NULL ? pPlanner->GetBackgroundColor() : kNoColor;
}

BOOL IsViewOf(const CUIXPlannerView* pView, CRuntimeClass* pClass)
{
    return pView != NULL && pView->IsKindOf(pClass);
}

} // namespace

COLORREF CUIXVisualManager::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                                    BOOL bIsSelected, BOOL bNoLine, BOOL /*bHorz*/)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    COLORREF clrText = d.colorButtonText;
    // The month view leaves plain days to its cells.
    if (IsViewOf(pView, RUNTIME_CLASS(CUIXPlannerViewMonth)) && !bIsToday && !bIsSelected)
        return clrText;

    rect.DeflateRect(1, 1);
    if (bIsToday) {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
        CUIXToolBarImages::FillDitherRect(pDC, rect);
    } else if (bIsSelected) {
        pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
        clrText = d.colorHighlightText;
    } else {
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    }
    if (bIsToday || !bNoLine)
        DrawSolidLine(pDC, CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom),
                      bIsToday ? d.colorBarShadow : d.colorButtonShadow);
    return clrText;
}

void CUIXVisualManager::OnDrawPlannerCaptionText(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect,
                                                 const CString* pText, COLORREF clrText, int nAlign,
                                                 BOOL bHighlight)
{
    ASSERT_VALID(pDC);
    ASSERT(pText != NULL);
    if (bHighlight) {
        // A highlight patch as wide as the text and a margin, in the caption less its one-pixel border.
        const int nTextWidth = pDC->GetTextExtent(*pText).cx;
        const int nWidth = rect.Width() < nTextWidth + 4 ? rect.Width() : nTextWidth + 4;
        CRect rectPatch = rect;
        rectPatch.DeflateRect(1, 1);
        if (nWidth < rectPatch.Width()) {
            if (nAlign == 1)
                rectPatch.left = rectPatch.CenterPoint().x - nWidth / 2;
            else if (nAlign == 2)
                rectPatch.left = rectPatch.right - nWidth;
            rectPatch.right = rectPatch.left + nWidth;
        }
        pDC->FillRect(rectPatch, &g_uixGlobalData.brushHighlight);
        clrText = g_uixGlobalData.colorHighlightText;
    }
    rect.DeflateRect(2, 0);
    COLORREF clrOld = pDC->SetTextColor(clrText);
    // Alignments 0, 1 and 2 are DT_LEFT, DT_CENTER and DT_RIGHT.
    pDC->DrawText(*pText, rect, (UINT)nAlign | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
}

void CUIXVisualManager::OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea)
{
    ASSERT_VALID(pDC);
    if (plannerPatternBrush.GetSafeHandle() == NULL)
        CreateCheckerboardBrush(plannerPatternBrush);

    COLORREF clr = IsHighContrast() ? kNoColor : PlannerBackgroundColor(pView);
    const BOOL bDefaultColor = clr == kNoColor;
    if (bDefaultColor)
        clr = plannerColor;

    CUIXPlannerManagerCtrl* pPlanner = PlannerOf(pView);
    if (IsDitheredFillStyle(pPlanner != NULL ? pPlanner->GetFillStyle() : 0)) {
        COLORREF clrOldText = pDC->SetTextColor(clr);
        COLORREF clrOldBk = pDC->SetBkColor(bWorkingArea ? kWhite : kNonWorkingBack);
        pDC->FillRect(rect, &plannerPatternBrush);
        pDC->SetTextColor(clrOldText);
        pDC->SetBkColor(clrOldBk);
    } else if (bDefaultColor || !bWorkingArea) {
        pDC->FillRect(rect, bWorkingArea ? &g_uixGlobalData.brushWindow : &g_uixGlobalData.brushButtonFace);
    } else {
        CBrush brush(clr);
        pDC->FillRect(rect, &brush);
    }
}

void CUIXVisualManager::GetPlannerAppointmentColors(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                                    DWORD dwDrawFlags, COLORREF& clrBack1, COLORREF& clrBack2,
                                                    COLORREF& clrFrame1, COLORREF& clrFrame2, COLORREF& clrText)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    const BOOL bUseColor = (dwDrawFlags & kDrawGradient) != 0 && d.bitsPerPixel > 8 && !IsHighContrast();
    const BOOL bSelectedLook = bSelected && (dwDrawFlags & kDrawSelectedByFrame) == 0;
    const BOOL bDayView = IsViewOf(pView, RUNTIME_CLASS(CUIXPlannerViewDay));

    if (bSelectedLook) {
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
                bDefaultColor = TRUE;
            }
        } else if (bDayView || !bSimple) {
            // Short appointments outside the day views stay without a fill.
            clrBack1 = d.colorWindow;
        }
    }

    clrBack2 = clrBack1;
    if (clrText == kNoColor)
        clrText = d.colorWindowText;
    clrFrame1 = clrFrame2 = d.colorWindowFrame;

    if (bUseColor && clrBack1 != kNoColor) {
        if (!bSelectedLook)
            clrBack2 = bDefaultColor ? kWhite : CUIXDrawManager::BlendColors(clrBack1, kWhite, kGradientPercent);
        clrFrame1 = CUIXDrawManager::BlendColors(clrBack1, RGB(0, 0, 0), kFramePercent);
        if (!bSelected)
            clrFrame2 = clrFrame1;
    }
}

COLORREF CUIXVisualManager::GetPlannerAppointmentBorderColor(CUIXPlannerView* /*pView*/, BOOL /*bSelected*/,
                                                             BOOL /*bSimple*/, DWORD /*dwDrawFlags*/)
{
    return kNoColor;
}

COLORREF CUIXVisualManager::GetPlannerHourLineColor(CUIXPlannerView* /*pView*/, BOOL /*bWorkingHours*/,
                                                    BOOL /*bHour*/)
{
    return plannerHourLineColor;
}

COLORREF CUIXVisualManager::OnFillPlannerTimeBar(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect,
                                                 COLORREF* pclrLine)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    if (pclrLine != NULL)
        *pclrLine = g_uixGlobalData.colorButtonShadow;
    return g_uixGlobalData.colorButtonText;
}

void CUIXVisualManager::OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushActiveCaption);
    DrawSolidLine(pDC, CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom),
                  g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnFillPlannerWeekBar(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

int CUIXVisualManager::GetPlannerClockIconsResourceID()
{
    return 0;
}

int CUIXVisualManager::GetPlannerCaptionExtraHeight()
{
    return 0;
}

COLORREF CUIXVisualManager::GetPlannerDefaultColor() const
{
    return plannerColor;
}

void CUIXVisualManager::OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorButtonShadow);
}

void CUIXVisualManager::OnDrawPlannerHeaderCellBorder(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonHighlight);
}

void CUIXVisualManager::OnFillPlannerHeaderBand(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect)
{
    ASSERT_VALID(pDC);
    CBrush brush(g_uixGlobalData.colorButtonShadow);
    pDC->FillRect(rect, &brush);
}

void CUIXVisualManager::OnFillPlannerHeaderBandCell(CDC* pDC, CUIXPlannerView* /*pView*/, CRect rect,
                                                    int /*nDay*/, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    if (bIsSelected)
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
}

COLORREF CUIXVisualManager::GetPlannerSelectionColor(CUIXPlannerView* /*pView*/)
{
    return g_uixGlobalData.colorHighlight;
}

COLORREF CUIXVisualManager::GetPlannerSeparatorColor(CUIXPlannerView* /*pView*/)
{
    return g_uixGlobalData.colorWindowFrame;
}

void CUIXVisualManager::OnBeginPlannerDraw(CDC* /*pDC*/, CUIXPlannerView* /*pView*/)
{
    plannerValues[0] = plannerValues[1] = 0;
}

void CUIXVisualManager::SetPlannerDrawMode(int nMode)
{
    plannerValues[2] = nMode;
}
