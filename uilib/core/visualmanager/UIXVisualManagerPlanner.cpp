// UIXVisualManagerPlanner.cpp - the base look of planner views that reads no view: caption texts, appointment
// border and hour-line colours, the time bar, the month view's week bar, the header cells and bands and the draw
// modes. What reads the views lives in uilib/planner/UIXVisualManagerPlanner.cpp.
#include "UIXVisualManager.h"

#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

namespace {

// The library's marker of a planner colour that is not set.
const COLORREF kNoColor = CLR_DEFAULT;

} // namespace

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
    uixvm::DrawSolidLine(pDC, CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom),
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

void CUIXVisualManager::OnBeginPlannerDraw(BOOL /*bToday*/, BOOL /*bSelected*/)
{
    plannerValues[0] = plannerValues[1] = 0;
}

void CUIXVisualManager::SetPlannerDrawMode(int nMode)
{
    plannerValues[2] = nMode;
}
