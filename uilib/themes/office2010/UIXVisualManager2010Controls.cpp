// The 2010 look of library controls in the backstage view (push buttons, separators, the page list's arrow), of
// planner day captions and header cells, and of the colours it gives trees, grids and the calendar.
#include "UIXVisualManager2010.h"

#include "UIXButton.h"
#include "UIXCalendarColors.h"
#include "UIXGlobalData.h"
#include "UIXGridColorData.h"
#include "UIXGridCtrl.h"
#include "UIXListBox.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXPlannerViewMulti.h"
#include "UIXStatic.h"

// Paints or colours one control or cell per call, either replacing the drawing outright or letting
// a base class answer first and changing part of its result. When CanDrawImage fails, a base
// class's result stands, except for the grid colours, which are adjusted either way. The backstage
// drawing also depends on the control's own backstageMode flag. Horizontal backstage lines are
// laid by TileBackstageSeparator, and the two grid text overrides share
// InactiveSelectionTextColor, so a selection without focus reads the same in cells and row
// previews.
BOOL CUIXVisualManager2010::OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText)
{
    if (!CanDrawImage() || !m_ctrlRibbonBsBtnPush.IsValid() || pButton == NULL || !pButton->backstageMode)
        return CUIXVisualManager2007::OnDrawPushButton(pDC, rect, pButton, clrText);
    BOOL bDisabled = FALSE, bHot = FALSE;
    const UINT nImage = PushButtonImage(pButton, bDisabled, bHot);
    // The parent's background goes first, so that it shows wherever the button image does not
    // cover it.
    g_uixGlobalData.PaintParentBackground(pButton, pDC);
    m_ctrlRibbonBsBtnPush.Draw(pDC, rect, nImage, 255);
    // Disabled wins over hot. With neither, clrText keeps the value the caller passed in.
    if (bDisabled)
        clrText = m_clrToolBarTextDisabled;
    else if (bHot)
        clrText = m_clrToolBarBtnTextHighlighted;
    return TRUE;
}

// Lays whole tiles from the left, then one narrower piece for the rest: a band 250 wide with tiles
// of 100 gets two tiles and a piece from 200 to 250. An exact multiple has no rest, a band
// narrower than one tile gets only the rest, and a band of zero or negative width draws nothing.
// DrawBarSeparator uses it for menu separators too.
void CUIXVisualManager2010::TileBackstageSeparator(CDC* pDC, const CRect& rectBand)
{
    const int cxTile = m_RibbonBsSeparatorHorz.GetImageSize().cx;
    // An empty strip, or one of zero-wide images, has no tiles to lay.
    if (cxTile <= 0 || m_RibbonBsSeparatorHorz.GetCount() == 0)
        return;
    const int nTiles = rectBand.Width() / cxTile;
    CRect rectTile = rectBand;
    for (int i = 0; i < nTiles; i++) {
        rectTile.left = rectBand.left + i * cxTile;
        rectTile.right = rectTile.left + cxTile;
        m_RibbonBsSeparatorHorz.DrawInRect(pDC, rectTile, 0, 0, 1);
    }
    if (nTiles * cxTile < rectBand.Width()) {
        rectTile.left = rectBand.left + nTiles * cxTile;
        rectTile.right = rectBand.right;
        m_RibbonBsSeparatorHorz.DrawInRect(pDC, rectTile, 0, 0, 1);
    }
}

void CUIXVisualManager2010::OnDrawControlFrame(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bHorz)
{
    CUIXStatic* pStatic = DYNAMIC_DOWNCAST(CUIXStatic, pWnd);
    if (!CanDrawImage() || pStatic == NULL || !pStatic->backstageMode) {
        CUIXVisualManager2007::OnDrawControlFrame(pDC, pWnd, rect, bHorz);
        return;
    }
    if (pWnd->GetSafeHwnd() != NULL)
        pDC->FillRect(rect, CBrush::FromHandle((HBRUSH)::GetStockObject(WHITE_BRUSH)));
    if (!bHorz) {
        // Centres a one-pixel line in the space: a rectangle from 10 to 19 gives a line from 14 to
        // 15. A width of 1 or less is left as it is.
        if (rect.Width() > 1) {
            rect.left += rect.Width() / 2;
            rect.right = rect.left + 1;
        }
        m_RibbonBsSeparatorVert.DrawInRect(pDC, rect, 0, 1, 3, CRect(0, 0, 0, 0), 255);
        return;
    }
    // The same centring by height, which leaves a one-row band for the tiles.
    if (rect.Height() > 1) {
        rect.top += rect.Height() / 2;
        rect.bottom = rect.top + 1;
    }
    TileBackstageSeparator(pDC, rect);
}

COLORREF CUIXVisualManager2010::OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect,
                                                  BOOL bIsHighlihted, BOOL bIsSelected)
{
    // The 2007 look has to fill the item first, since the arrow below is drawn over that fill. Its
    // text colour is returned unchanged.
    const COLORREF clrText =
        CUIXVisualManager2007::OnFillListBoxItem(pDC, pListBox, nItem, rect, bIsHighlihted, bIsSelected);
    // A property sheet's page list in the backstage view points at the page it shows.
    if (CanDrawImage() && bIsSelected && pListBox != NULL && pListBox->backstageMode && pListBox->navigationMode) {
        rect.DeflateRect(0, 1);
        m_RibbonBsListIcon.DrawInRect(pDC, rect, 0, 2, 1, CRect(0, 0, 0, 0), 255);
    }
    return clrText;
}

void CUIXVisualManager2010::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors)
{
    // Runs first, so that it cannot overwrite the one colour changed below.
    CUIXVisualManager2007::GetCalendarColors(pWnd, colors);
    if (CanDrawImage())
        colors.clrSelectedText = m_clrMenuBarBtnTextHighlighted;
}

BOOL CUIXVisualManager2010::GetGridColors(UIX_GRID_COLOR_DATA& theme)
{
    // The group set read below is part of the same structure, so the 2007 values must be in place
    // before they are copied into the selected set.
    CUIXVisualManager2007::GetGridColors(theme);
    // Selected rows look like selected group rows; the gradient angle stays the selected set's own.
    const UIX_GRID_COLOR_DATA::ColorData& group = theme.groupSelectedColors;
    theme.selectedColors.colorFill = group.colorFill;
    theme.selectedColors.colorText = group.colorText;
    theme.selectedColors.colorGradient = group.colorGradient;
    theme.selectedColors.colorBorder = group.colorBorder;
    return TRUE;
}

// Uses pCtrl without a NULL test; both callers check it first.
COLORREF CUIXVisualManager2010::InactiveSelectionTextColor(const CUIXGridCtrl* pCtrl) const
{
    return pCtrl->notInDialog ? m_clrMenuBarBtnText : g_uixGlobalData.colorButtonText;
}

COLORREF CUIXVisualManager2010::GetReportRowPreviewTextColor(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect,
                                                             BOOL bSelected, BOOL bPreview)
{
    // Goes straight to CUIXVisualManager, passing over the 2007 look. Its colour is replaced only
    // for a selected row in a grid without focus.
    const COLORREF clrText = CUIXVisualManager::GetReportRowPreviewTextColor(pCtrl, pDC, rect, bSelected, bPreview);
    if (CanDrawImage() && bSelected && pCtrl != NULL && !pCtrl->hasFocus)
        return InactiveSelectionTextColor(pCtrl);
    return clrText;
}

COLORREF CUIXVisualManager2010::OnFillGridItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected,
                                               BOOL bWindowFill, BOOL bSortedColumn)
{
    // bWindowFill marks the focused cell of a selection, which keeps the window colours.
    const COLORREF clrText =
        CUIXVisualManager::OnFillGridItem(pCtrl, pDC, rectFill, bSelected, bWindowFill, bSortedColumn);
    // The base call has already done the filling, so only the text colour can change here.
    if (CanDrawImage() && bSelected && !bWindowFill && pCtrl != NULL && !pCtrl->hasFocus)
        return InactiveSelectionTextColor(pCtrl);
    return clrText;
}

COLORREF CUIXVisualManager2010::GetTreeControlFillColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                        BOOL bIsDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::GetTreeControlFillColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    // Goes together with GetTreeControlTextColor, which switches to the highlighted text only for
    // a selected and focused item. A selected item without focus therefore keeps the ordinary bar
    // text on colorBarFace.
    if (!bIsSelected)
        return m_clrToolBarGradientLight;
    return bIsFocused ? m_clrRibbonComboBtnStart[1] : g_uixGlobalData.colorBarFace;
}

COLORREF CUIXVisualManager2010::GetTreeControlTextColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                        BOOL bIsDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::GetTreeControlTextColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    return bIsSelected && bIsFocused ? m_clrToolBarBtnTextHighlighted : g_uixGlobalData.colorBarText;
}

COLORREF CUIXVisualManager2010::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                                        BOOL bIsSelected, BOOL bNoLine, BOOL bHorz)
{
    if (!CanDrawImage())
        return CUIXVisualManager2007::OnDrawPlannerDayCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine,
                                                              bHorz);
    const BOOL bMonth = pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewMonth));
    const BOOL bDay = pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewDay));
    // Leaves without painting anything, even for today's cell: only a text colour is returned.
    if (bMonth && plannerValues[2] != 0)
        return m_clrPlannerNcText;
    if (!bIsToday) {
        if (bDay) {
            // Keeps the fill off the left pixel column, and for a CUIXPlannerViewMulti off the top
            // row as well.
            rect.left++;
            if (pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewMulti)))
                rect.top++;
        } else if (bMonth) {
            rect.bottom--;
        }
        // Days other than today are flat, without a border.
        CBrush brush(GetPlannerHourLineColor(pView, FALSE, TRUE));
        pDC->FillRect(rect, &brush);
        return 0;
    }
    DrawPlannerTodayCaption(pDC, rect, bHorz);
    // The border comes after the caption, so that it lies on top. Outside day views it is one
    // pixel wider on each side: 10 to 50 becomes 9 to 51.
    if (!bNoLine) {
        if (!bDay)
            rect.InflateRect(1, 0);
        pDC->Draw3dRect(rect, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
    }
    return 0;
}

void CUIXVisualManager2010::OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* pView, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2007::OnFillPlannerHeaderCell(pDC, pView, rect);
        return;
    }
    const BOOL bMonth = pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewMonth));
    CBrush brush(bMonth ? m_clrPlannerNcArea : GetPlannerSeparatorColor(pView));
    pDC->FillRect(rect, &brush);
    // The first cell of a day view starts with the hour-line colour at its left edge.
    if (pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewDay)) && rect.left == pView->GetRect().left) {
        // Starts one row lower for a CUIXPlannerViewMulti, matching the top row that
        // OnDrawPlannerDayCaption leaves out. The line has to follow the fill, which covers the
        // same column.
        const int nTop = pView->IsKindOf(RUNTIME_CLASS(CUIXPlannerViewMulti)) ? rect.top + 1 : rect.top;
        CBrush brushLine(GetPlannerHourLineColor(pView, FALSE, TRUE));
        pDC->FillRect(CRect(rect.left, nTop, rect.left + 1, rect.bottom), &brushLine);
    }
}
