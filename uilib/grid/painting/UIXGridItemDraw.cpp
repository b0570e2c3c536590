// The grid cell's painting on the screen and on a printed page: its background, colour scale, data bar, state
// icon and image, text, button and grid lines, and the colours of its in-place editor.
#include "UIXGridItem.h"

#include "GridMergedCells.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridDataStateIconSet.h"
#include "UIXGridRow.h"
#include "UIXReportCtrl.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cmath>

namespace {

// The colour-scale colours without the grid's or the visual manager's.
const COLORREF kScaleLow = RGB(250, 149, 150);
const COLORREF kScaleMiddle = RGB(255, 235, 132);
const COLORREF kScaleHigh = RGB(99, 190, 123);
// A data bar without colours of its own or the visual manager's look.
const COLORREF kDataBarFill = RGB(205, 221, 249);
const COLORREF kDataBarFrame = RGB(156, 187, 243);
// Space between the cell's edges and its text, left and right, top and bottom; beside a state icon.
const int kTextMarginX = 3;
const int kTextMarginY = 2;
const int kIconMargin = 3;
// The button states of the visual manager's button border.
const int kButtonRegular = 0;
const int kButtonPressed = 1;

// The weighted blend of two scale colours. The draw manager's blend keeps the second colour's brightness, so
// that alone 0 and 100 would not give the low and high colours: a side of weight 0 gives the other colour.
COLORREF BlendScale(COLORREF color1, COLORREF color2, int nWeight1, int nWeight2)
{
    if (nWeight2 == 0)
        return color1;
    if (nWeight1 == 0)
        return color2;
    return CUIXDrawManager::BlendColorsWeighted(color1, color2, 1.0, nWeight1, nWeight2);
}

BOOL IsHighContrast()
{
    return g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Screen

UINT CUIXGridItem::GetTextFormat(CString& strText)
{
    // A merged cell shows its area's main item, in that item's column alignment.
    CUIXGridItem* pSource = mergedCells != NULL ? GetMergedMainItem() : NULL;
    // Text, flags and alignment are all read from pSource, so they come from one cell even inside
    // a merged area. A cell outside such an area, or one whose area yields no main item, is its
    // own source.
    if (pSource == NULL)
        pSource = this;
    strText = pSource->GetDisplayText();
    const DWORD dwFlags = pSource->flags;
    UINT uiFormat = DT_NOPREFIX | DT_END_ELLIPSIS;
    const int nAlign = pSource->GetColumnAlign();
    if (nAlign & HDF_CENTER)
        uiFormat |= DT_CENTER;
    else if (nAlign & HDF_RIGHT)
        uiFormat |= DT_RIGHT;
    // Top alignment adds no flag because DT_TOP is 0. With neither flag set the format asks for
    // DT_VCENTER, and a cell carrying both flags counts as top-aligned.
    if ((dwFlags & GridItemFlag_AlignTop) == 0)
        uiFormat |= (dwFlags & GridItemFlag_AlignBottom) ? DT_BOTTOM : DT_VCENTER;
    // Word wrap counts only together with the multi-line flag; a cell with word wrap alone still
    // gets DT_SINGLELINE.
    if ((dwFlags & GridItemFlag_MultiLine) == 0)
        uiFormat |= DT_SINGLELINE;
    else if (dwFlags & GridItemFlag_WordWrap)
        uiFormat |= DT_WORDBREAK;
    return uiFormat;
}

// Paints in layers from back to front: background, colour scale, data bar, icons, text. The scale
// fills the whole rectangle, so anything drawn before it would be covered. OnDrawIcons takes rect
// by reference and narrows it, which is how the text ends up beside the icons. Grid lines and the
// cell button are left to the row's OnDrawItems, which calls them after this method.
void CUIXGridItem::OnDrawValue(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    const COLORREF clrText = OnFillBackground(pDC, rect);
    // A colour of -1 means none was found; the DC then keeps its own text colour, and the same
    // test guards the call that puts the old one back.
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    // During in-place editing the scale and the bar are left out. OnDrawIcons makes the same test
    // for the state icon but still draws the image.
    if (!inPlaceEditing) {
        OnDrawColorScale(pDC, rect);
        OnDrawDataBar(pDC, rect);
    }
    OnDrawIcons(pDC, rect);
    rect.DeflateRect(kTextMarginX, kTextMarginY);
    CString strText;
    const UINT uiFormat = GetTextFormat(strText);
    if (pGrid != NULL)
        textTruncated = pGrid->DrawHeaderText(pDC, strText, rect, uiFormat, NULL, TRUE);
    else
        pDC->DrawText(strText, rect, uiFormat);
    if (clrText != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
}

// Only an editable grid has a current cell as far as painting goes. Cells of one merged area share
// the mergedCells pointer, so all of them count as current when one is.
BOOL CUIXGridItem::IsCurrentIn(CUIXGridCtrl* pGrid) const
{
    if (!pGrid->IsEditable())
        return FALSE;
    const CUIXGridItem* pCurrent = pGrid->GetCurrentItem();
    return pCurrent == this || (mergedCells != NULL && pCurrent != NULL && pCurrent->mergedCells == mergedCells);
}

// With whole-row single selection the row decides, and the active row shows as selected even when
// its IsSelected() is false. In the other modes the cell's own state decides. A cell without a
// row, or in a row that cannot be selected, does not show as selected.
BOOL CUIXGridItem::IsShownSelected(CUIXGridCtrl* pGrid) const
{
    if (ownerRow == NULL || !ownerRow->CanSelect())
        return FALSE;
    if (pGrid->wholeRowSelection && pGrid->singleSelection)
        return ownerRow == pGrid->GetActiveRow() || ownerRow->IsSelected();
    return IsSelected();
}

// Fills the background by the first case that applies: selected cell, current cell, the cell's own
// colour, the even or odd row colours, the visual manager. Returns the text colour that goes with
// the fill, or -1 when nobody supplied one. Without a grid nothing is filled and the cell's own
// text colour comes back.
COLORREF CUIXGridItem::OnFillBackground(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    COLORREF clrText = textColor;
    if (pGrid == NULL)
        return clrText;
    if (clrText == (COLORREF)-1)
        clrText = pGrid->colors.colorText;
    const BOOL bCurrent = IsCurrentIn(pGrid);
    const BOOL bSelected = IsShownSelected(pGrid);
    // The first row of pixels is left out of the fill; OnDrawBorders may draw a top line there.
    rect.top++;

    const BOOL bRowShowsItems = ownerRow != NULL && ownerRow->HasValueItems();
    // currentCellAsSelected decides whether the current cell gets the selection's look or the
    // separate one further down. A cell being edited does not get the selection's look.
    if (bSelected && bRowShowsItems && (!bCurrent || pGrid->currentCellAsSelected) && !inPlaceEditing) {
        // The selection fill grows over the pixel row at the old rect.bottom, which is where
        // OnDrawBorders later draws the bottom line when the grid has lines.
        if (pGrid->hasFocus && pGrid->singleSelection)
            rect.bottom++;
        clrText = pGrid->OnFillSelectedItem(pDC, rect, this);
        // OnDrawColorScale will paint over the selection fill, so the text has to stand out from
        // the scale colour instead. Only a light scale colour calls for the change.
        if (colorScalePercent >= 0 && CUIXDrawManager::IsLightColor(GetColorScaleColor()))
            clrText = g_uixGlobalData.colorButtonText;
        return clrText;
    }

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (bCurrent && !pGrid->currentCellAsSelected) {
        // The fill stops at the button, since OnDrawButton fills its own rectangle.
        if (!buttonRect.IsRectEmpty())
            rect.right = buttonRect.left;
        const BOOL bBorder = pGrid->IsSelectionBorderEnabled();
        // The frame is made by filling the rectangle dark and then filling it again one pixel
        // smaller on each side. Without a selection border currentCellFrame alone decides; with
        // one, the frame appears only for a selection of more than one or in a grouped grid.
        if ((pGrid->currentCellFrame && !bBorder) ||
            (bBorder && (pGrid->GetSelectionCount() > 1 || pGrid->IsGrouped()))) {
            pDC->FillRect(rect, &g_uixGlobalData.brushDarkShadow);
            rect.DeflateRect(1, 1);
        }
        if (pGrid->backgroundBrush.GetSafeHandle() != NULL) {
            pDC->FillRect(rect, &pGrid->backgroundBrush);
        } else {
            const COLORREF clr = pManager->OnFillGridItem(pGrid, pDC, rect, bSelected, TRUE, FALSE);
            if (clrText == (COLORREF)-1)
                clrText = clr;
        }
        return clrText;
    }

    // A cell without a row gets row -1 in its id. The row colours and the sorted-column highlight
    // are considered only when the id passes IsValidOrAll().
    const CUIXGridCellId id(ownerRow != NULL ? ownerRow->GetRowId() : -1, column);
    BOOL bFilled = FALSE;
    if (backgroundColor != (COLORREF)-1) {
        CBrush brush(backgroundColor);
        pDC->FillRect(rect, &brush);
        bFilled = TRUE;
    } else if (id.IsValidOrAll()) {
        const UIX_GRID_COLOR_DATA::ColorData& set =
            pGrid->IsEvenRow(id.m_nRow) ? pGrid->colors.evenColors : pGrid->colors.oddColors;
        bFilled = set.Draw(pDC, rect);
        // Tests the textColor member and not clrText, which may already hold the grid's colour:
        // the row's text colour overrides the grid's but not the cell's own.
        if (bFilled && textColor == (COLORREF)-1 && set.colorText != (COLORREF)-1)
            clrText = set.colorText;
    }
    if (!bFilled) {
        const BOOL bSorted = pGrid->IsHighlightSortedColumn() && id.IsValidOrAll() &&
                             pGrid->GetColumnsInfo().GetColumnState(column) != 0;
        const COLORREF clr = pManager->OnFillGridItem(pGrid, pDC, rect, bSelected,
                                                      bCurrent && !pGrid->currentCellAsSelected, bSorted);
        if (clrText == (COLORREF)-1)
            clrText = clr;
    }
    return clrText;
}

// Finds the cell's colour on the low-middle-high scale. Callers must check that colorScalePercent
// is not negative, as a negative value would reach the blend as a negative weight.
COLORREF CUIXGridItem::GetColorScaleColor() const
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    COLORREF clrLow = pGrid != NULL ? pGrid->colorScaleLow : (COLORREF)-1;
    COLORREF clrMiddle = pGrid != NULL ? pGrid->colorScaleMiddle : (COLORREF)-1;
    COLORREF clrHigh = pGrid != NULL ? pGrid->colorScaleHigh : (COLORREF)-1;
    const BOOL bManagerStyle = pGrid != NULL && pGrid->visualManagerStyle;
    // Low and high count only as a pair. If either is missing and the visual manager's style is
    // off, the constants replace all three, even a middle colour the grid has set.
    if (clrLow == (COLORREF)-1 || clrHigh == (COLORREF)-1) {
        if (bManagerStyle) {
            CUIXVisualManager::GetInstance()->GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
        } else {
            clrLow = kScaleLow;
            clrMiddle = kScaleMiddle;
            clrHigh = kScaleHigh;
        }
    }
    if (clrMiddle == (COLORREF)-1)
        clrMiddle = CUIXDrawManager::InterpolateColor(clrLow, clrHigh, 0.5);
    // Each half of the scale is blended with weights that add up to 50. At 25 percent low and
    // middle weigh 25 each; at 80 percent high weighs 30 and middle 20. At 50 percent high weighs
    // 0, so the middle colour comes out unchanged. Values above 100 count as 100.
    const int nPercent = std::min(colorScalePercent, 100);
    COLORREF clr = nPercent < 50 ? BlendScale(clrLow, clrMiddle, 50 - nPercent, nPercent)
                                 : BlendScale(clrHigh, clrMiddle, nPercent - 50, 100 - nPercent);
    if (IsHighContrast() && !bManagerStyle)
        clr = CUIXDrawManager::DarkenColor(clr, 0.5);
    // The scale covers the selection fill, so a selected cell needs a changed scale colour to
    // remain distinguishable.
    if (IsSelected())
        clr = CUIXDrawManager::DarkenColor(clr, 0.1);
    return clr;
}

void CUIXGridItem::OnDrawColorScale(CDC* pDC, CRect rect)
{
    if (colorScalePercent < 0)
        return;
    CBrush brush(GetColorScaleColor());
    pDC->FillRect(rect, &brush);
}

// Draws the bar over the left part of the cell. Unlike the colour scale, which caps values above
// 100, a percentage outside 0 to 100 draws no bar.
void CUIXGridItem::OnDrawDataBar(CDC* pDC, CRect rect)
{
    if (dataBarPercent < 0 || dataBarPercent > 100)
        return;
    rect.top++;
    rect.DeflateRect(1, 1);
    // In a cell 102 pixels wide, 100 remain after the deflation, and 40 percent gives a bar of 40.
    // At 0 percent one pixel is kept, so a zero value still differs from a cell without a bar.
    rect.right = rect.left + std::max(rect.Width() * dataBarPercent / 100, 1);
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL) {
        const UIX_GRID_COLOR_DATA::ColorData* pColors = pGrid->GetColumnDataBarSettings(column);
        // The column's colours are tried first, then the grid's; Draw answers whether it painted,
        // and the first success ends the search. The visual manager and the fixed colours come
        // after both.
        if ((pColors != NULL && pColors->Draw(pDC, rect)) || pGrid->dataBarColors.Draw(pDC, rect))
            return;
        if (pGrid->visualManagerStyle) {
            CUIXVisualManager::GetInstance()->OnDrawGridDataBar(pGrid, pDC, rect);
            return;
        }
    }
    CBrush brush(kDataBarFill);
    pDC->FillRect(rect, &brush);
    pDC->Draw3dRect(rect, kDataBarFrame, kDataBarFrame);
}

// Draws the state icon and then the image, each taking its width off rect so that the next one,
// and finally the text, moves over. The caller's rectangle is changed on purpose.
void CUIXGridItem::OnDrawIcons(CDC* pDC, CRect& rect)
{
    const BOOL bState = stateIconPercent >= 0 && stateIconPercent <= 100;
    if (image < 0 && !bState)
        return;
    if (bState && !inPlaceEditing)
        OnDrawStateIcon(pDC, rect);
    CUIXGridCtrl* pGrid = GetOwnerList();
    CImageList* pImages = pGrid != NULL ? pGrid->itemImageList : NULL;
    if (pImages == NULL || image < 0)
        return;
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(pImages->GetSafeHandle(), &cx, &cy);
    // An image wider than what is left of the cell is skipped and takes no space, so the text
    // keeps the full remainder.
    if (rect.Width() < cx)
        return;
    ::ImageList_Draw(pImages->GetSafeHandle(), image, pDC->GetSafeHdc(), rect.left + 1,
                     (rect.top + rect.bottom - cy + 1) / 2, ILD_NORMAL);
    rect.left += cx;
}

// Draws the state icon at the cell's left or right edge and removes its width and one margin from
// rect on that side.
void CUIXGridItem::OnDrawStateIcon(CDC* pDC, CRect& rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (stateIconPercent < 0 || pGrid == NULL)
        return;
    CUIXGridDataStateIconSet* pSet = NULL;
    CUIXToolBarImages* pImages = pGrid->GetColumnStateIconSet(column, pSet);
    // A column without usable images falls back to the grid's default icons. Clearing pSet
    // matters: the defaults must not inherit the reversed order or right alignment of the column's
    // set.
    if (pImages == NULL || pImages->GetCount() == 0) {
        pImages = &pGrid->defaultStateIcons;
        pSet = NULL;
    }
    const int nIndex = CUIXGridDataStateIconSet::IconIndex(pImages->GetCount(), stateIconPercent,
                                                           pSet != NULL && pSet->reversedOrder);
    if (nIndex < 0)
        return;
    const BOOL bRight = pSet != NULL && pSet->alignRight;
    const CSize sizeImage = pImages->GetImageSize();
    const double dblScale = pGrid->GetScale();
    if (dblScale == 1.0) {
        CRect rectIcon = rect;
        rectIcon.DeflateRect(kIconMargin, 0);
        rectIcon.top++;
        // In a cell too narrow for both margins, the one on the far side is given up, while the
        // margin at the edge the icon is aligned to stays.
        if (rectIcon.Width() < sizeImage.cx) {
            if (bRight)
                rectIcon.left = rect.left;
            else
                rectIcon.right = rect.right;
        }
        pImages->DrawInRect(pDC, rectIcon, nIndex, bRight ? 2 : 0, 1);
        if (bRight)
            rect.right -= sizeImage.cx + kIconMargin;
        else
            rect.left += sizeImage.cx + kIconMargin;
        return;
    }
    // Sizes are rounded up so that scaling does not cut off part of a pixel: at a scale of 1.25
    // the margin of 3 becomes 4 (from 3.75), and a 16-pixel image becomes 20.
    const int nMargin = (int)std::ceil(kIconMargin * dblScale);
    const CSize sizeScaled((int)std::ceil(sizeImage.cx * dblScale), (int)std::ceil(sizeImage.cy * dblScale));
    CRect rectArea = rect;
    rectArea.DeflateRect(nMargin, 1);
    const int x = bRight ? rectArea.right - sizeScaled.cx : rect.left;
    const int y = rectArea.top + (rectArea.Height() - sizeScaled.cy) / 2;
    pImages->DrawInRect(pDC, CRect(CPoint(x, y), sizeScaled), nIndex, 3, 3);
    if (bRight)
        rect.right -= sizeScaled.cx + nMargin;
    else
        rect.left += sizeScaled.cx + nMargin;
}

// Draws a drop-down button for a list cell and a button with three dots for the others. The face
// is filled first because the text and border go on top of it.
void CUIXGridItem::OnDrawButton(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    const BOOL bInDialog = pGrid != NULL && !pGrid->notInDialog;
    pDC->FillRect(rect, bInDialog ? &g_uixGlobalData.brushButtonFace : &g_uixGlobalData.brushBarFace);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The visual manager's calls take a toolbar button, which a cell does not have, so a temporary
    // one is passed.
    CUIXToolbarComboBoxButton button;
    if (flags & GridItemFlag_List) {
        pManager->OnDrawComboDropButton(pDC, rect, !enabled, buttonDown, buttonDown, &button);
        return;
    }
    pDC->DrawText(_T("..."), rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    pManager->OnDrawButtonBorder(pDC, &button, rect, buttonDown ? kButtonPressed : kButtonRegular);
}

// A cell draws just its bottom and right lines; neighbours then share one line instead of each
// drawing its own.
CUIXGridItem::Borders CUIXGridItem::GetBorders()
{
    Borders borders;
    borders.top = FALSE;
    borders.bottom = TRUE;
    borders.left = FALSE;
    borders.right = TRUE;
    return borders;
}

// The result is four line widths, each 0 or 1, stored in a CRect; it is not a position. The row's
// OnDrawItems widens its clip by them.
void CUIXGridItem::GetBorderInsets(CRect& rect)
{
    const Borders borders = GetBorders();
    rect.SetRect(borders.left ? 1 : 0, borders.top ? 1 : 0, borders.right ? 1 : 0, borders.bottom ? 1 : 0);
}

// Draws the lines at rect.bottom and rect.right, just outside the cell's rectangle, so the
// caller's clip must include them. A cell starting left of topLineLimit also gets a line along its
// top.
void CUIXGridItem::OnDrawBorders(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || !pGrid->gridLines)
        return;
    const Borders borders = GetBorders();
    CPen* pOldPen = NULL;
    if (borders.bottom) {
        pOldPen = pDC->SelectObject(&pGrid->horzLinePen);
        pDC->MoveTo(rect.left, rect.bottom);
        // LineTo leaves out its end point; the extra 1 paints the corner pixel at rect.right,
        // which the vertical line below stops short of.
        pDC->LineTo(rect.right + 1, rect.bottom);
        if (!borders.top && rect.left < pGrid->topLineLimit) {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right + 1, rect.top);
        }
    }
    if (borders.right) {
        CPen* pPrevious = pDC->SelectObject(&pGrid->vertLinePen);
        // Remembers the pen that was selected before either of the grid's pens, so one call at the
        // end restores it whichever lines were drawn.
        if (pOldPen == NULL)
            pOldPen = pPrevious;
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
    }
    if (pOldPen != NULL)
        pDC->SelectObject(pOldPen);
}

// Sets the editor's colours in the DC and returns its background brush, or NULL when the cell has
// none to offer. The brush still belongs to the grid or the global data, so the caller must not
// delete it.
HBRUSH CUIXGridItem::OnCtlColor(CDC* pDC)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return NULL;
    if (pGrid->colors.colorText != (COLORREF)-1)
        pDC->SetTextColor(pGrid->colors.colorText);
    if (pGrid->backgroundBrush.GetSafeHandle() != NULL) {
        if (pGrid->colors.colorBackground != (COLORREF)-1)
            pDC->SetBkColor(pGrid->colors.colorBackground);
        return (HBRUSH)pGrid->backgroundBrush.GetSafeHandle();
    }
    const VARTYPE vt = V_VT(&value);
    // The range runs through the unsigned, 64-bit and machine-sized integer types, which are
    // numbered consecutively from VT_UI1 to VT_UINT.
    const BOOL bTextLike = vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8 || vt == VT_BSTR ||
                           vt == VT_BOOL || (vt >= VT_UI1 && vt <= VT_UINT);
    if ((!enabled || !allowEdit) && bTextLike) {
        pDC->SetBkColor(g_uixGlobalData.colorWindow);
        return (HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle();
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Printer

void CUIXGridItem::OnPrintValue(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return;
    // The margin is given in screen pixels and has to be converted, or it would shrink to almost
    // nothing at a printer's resolution.
    const int nMargin = CUIXGridCtrl::ScreenToPrinterX(pDC, kTextMarginX);
    const COLORREF clrOld = pDC->SetTextColor(pGrid->printTextColor);
    rect.DeflateRect(nMargin, 0);
    CString strText;
    const UINT uiFormat = GetTextFormat(strText);
    // The intersection needs ordered edges, so a normalized copy is used for the clip while the
    // text is still laid out in the rectangle as it was passed.
    CRect rectNormal = rect;
    rectNormal.NormalizeRect();
    CRect rectClip;
    if (rectClip.IntersectRect(rectNormal, pGrid->printArea))
        pGrid->DrawHeaderText(pDC, strText, rect, uiFormat, rectClip, FALSE);
    pDC->SetTextColor(clrOld);
}

// Draws all four edges with the pen the caller has selected, each only as far as it lies in the
// print area. Report controls get no cell borders.
void CUIXGridItem::OnPrintBorders(CDC* pDC, CRect rect)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->IsKindOf(RUNTIME_CLASS(CUIXReportCtrl)))
        return;
    rect.NormalizeRect();
    const CRect& rectArea = pGrid->printArea;
    CRect rectPart;
    if (!rectPart.IntersectRect(rect, rectArea))
        return;
    // An edge outside the print area is dropped, not moved to the area's limit. With an area
    // ending at 1000, a cell from 900 to 1100 gets its top line from 900 to 1000 and no right
    // line. Both limits count as inside.
    const auto inX = [&](int x) { return x >= rectArea.left && x <= rectArea.right; };
    const auto inY = [&](int y) { return y >= rectArea.top && y <= rectArea.bottom; };
    if (inY(rect.top)) {
        pDC->MoveTo(rectPart.left, rect.top);
        pDC->LineTo(rectPart.right, rect.top);
    }
    if (inX(rect.left)) {
        pDC->MoveTo(rect.left, rectPart.top);
        pDC->LineTo(rect.left, rectPart.bottom);
    }
    if (inY(rect.bottom)) {
        pDC->MoveTo(rectPart.left, rect.bottom);
        pDC->LineTo(rectPart.right, rect.bottom);
    }
    if (inX(rect.right)) {
        pDC->MoveTo(rect.right, rectPart.top);
        pDC->LineTo(rect.right, rectPart.bottom);
    }
}
