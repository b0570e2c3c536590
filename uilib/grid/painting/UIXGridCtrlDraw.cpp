// The grid's painting (the header cells and the rows' cells, laid out by the last layout, through the visual
// manager).
#include "UIXGridCtrl.h"

#include "GridMergedCells.h"
#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXMemDC.h"
#include "UIXReportCtrl.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <vector>

//////////////////////////////////////////////////////////////////////////////
// Painting: the frame, the rows and the markers

BOOL CUIXGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Nothing is erased here because OnDraw fills the background in its back buffer; erasing the
    // window first would flicker.
    return TRUE;
}

void CUIXGridCtrl::OnPaint()
{
    // The update region is fetched before CPaintDC is constructed, since BeginPaint validates the
    // window and empties the region. A result of ERROR or NULLREGION leaves updateRegion without a
    // handle, which the drawing code treats as no limit.
    CRgn rgnUpdate;
    if (rgnUpdate.CreateRectRgn(0, 0, 0, 0) && GetUpdateRgn(&rgnUpdate, FALSE) > NULLREGION)
        updateRegion.Attach(rgnUpdate.Detach());
    CPaintDC dc(this);
    OnDraw(&dc);
    // Deleting the region lets the next Attach start from an empty object, and lets a later
    // OnPrintClient draw without a stale limit.
    updateRegion.DeleteObject();
}

LRESULT CUIXGridCtrl::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/)
{
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (pDC != NULL)
        OnDraw(pDC);
    return 0;
}

// Paints back to front in a memory context: backgrounds and filter bar, rows with selection border
// and drop marks, then bands, group-by box, select-all area and header. Font, background mode and
// clip are put back before it ends. paintRegion exists only while the rows are drawn.
void CUIXGridCtrl::OnDraw(CDC* pDCPaint)
{
    CRect rectClip;
    pDCPaint->GetClipBox(rectClip);
    // An empty clip box counts as the whole rows area; otherwise the top is moved down to
    // rowsRect.top so that the header's part of the clip is not taken for rows.
    invalidRowsRect = rectClip.IsRectEmpty() ? rowsRect : rectClip;
    invalidRowsRect.top = std::max(invalidRowsRect.top, rowsRect.top);
    FillScrollBarCorner(pDCPaint);

    CRect rectClient;
    GetClientRect(rectClient);
    // The buffered area ends at the rows' right edge and below the bottom band, which leaves out
    // the scroll bars; their corner was filled directly on the target above.
    const CRect rectArea(rectClient.left, rectClient.top, rowsRect.right, rowsRect.bottom + bottomBand);
    if (rectArea.IsRectEmpty())
        return;
    CUIXMemDC memDC(*pDCPaint, rectArea, backBuffer);
    CDC* pDC = &memDC.GetDC();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    leftOffsetColor = pManager->GetGridLeftOffsetColor(this);
    // Only the update region reaches the screen: the drawing outside it is skipped.
    CRgn* pUpdate = updateRegion.GetSafeHandle() != NULL ? &updateRegion : NULL;
    pDC->SelectClipRgn(pUpdate);

    OnFillBackground(pDC, CRect(rectClient.left + rowHeaderRect.Width(),
                                rectClient.top + headerRect.Height() + groupByBoxHeight, rectClient.right,
                                rectClient.bottom));
    OnFillRowHeaderBackground(pDC, rowHeaderRect);
    if (filterBarShown)
        OnDrawFilterBar(pDC);

    CFont* pOldFont = SelectGridFont(pDC);
    pDC->SetTextColor(colors.colorText != (COLORREF)-1 ? colors.colorText : g_uixGlobalData.colorWindowText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);

    // The rows area, extended left over the row header, as far as it needs painting.
    CRect rectRows = rowsRect;
    rectRows.left = rowHeaderRect.IsRectEmpty() ? rowsRect.left : rowHeaderRect.left;
    CRect rectPaint;
    if (rectPaint.IntersectRect(invalidRowsRect, rectRows)) {
        paintRegion.CreateRectRgnIndirect(rectPaint);
        if (updateRegion.GetSafeHandle() != NULL)
            paintRegion.CombineRgn(&paintRegion, &updateRegion, RGN_AND);
        pDC->SelectClipRgn(&paintRegion);
        OnDrawRows(pDC);
        OnDrawSelectionBorder(pDC);
        if (dragging) {
            OnDrawDropMarker(pDC);
            OnDrawDropFrame(pDC);
        }
        pDC->SelectClipRgn(pUpdate);
        // The handle must be gone before the next CreateRectRgnIndirect, and its absence tells
        // RestorePaintClip that there is no rows region to select.
        paintRegion.DeleteObject();
    }
    invalidRowsRect.SetRectEmpty();

    OnFillTopBand(pDC);
    OnFillBottomBand(pDC);
    OnDrawGroupByBox(pDC, CRect(rectClient.left, rectClient.top, rectClient.right,
                                std::min<int>(rectClient.top + groupByBoxHeight, rectClient.bottom)));
    OnDrawSelectAllArea(pDC);
    if (pUpdate == NULL || pUpdate->RectInRegion(headerRect))
        OnDrawHeader(pDC);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
    pDC->SelectClipRgn(NULL);
    // A chooser the saved layout left open opens with the grid's first painting (not while a header is dragged).
    if (chooserVisible && !IsColumnsChooserVisible() && headerDragWnd == NULL && !printing)
        ShowColumnsChooser(TRUE, chooserThemed);
}

// The square between the two scroll bars belongs to neither of them.
void CUIXGridCtrl::FillScrollBarCorner(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // Empty when the rows reach the client's right or bottom edge, so one bar alone leaves no
    // corner to fill.
    const CRect rectCorner(rowsRect.right, rowsRect.bottom, rectClient.right, rectClient.bottom);
    if (rectCorner.IsRectEmpty())
        return;
    const COLORREF clrBar = vertScrollBar.colors.colorBackground;
    if (vertScrollBar.GetVisualStyle() == CUIXScrollBar::styleColors && clrBar != (COLORREF)-1) {
        CBrush brush(clrBar);
        pDC->FillRect(rectCorner, &brush);
    } else {
        pDC->FillRect(rectCorner, notInDialog ? &g_uixGlobalData.brushBarFace : &g_uixGlobalData.brushButtonFace);
    }
}

// Draws column lines first, then the rows from top to bottom, and merged cells last. The row order
// matters because each drawn row leaves its leading edge in previousLeadingEdge for the row below,
// and merged cells are only queued during the walk.
void CUIXGridCtrl::OnDrawRows(CDC* pDC)
{
    CPen* pOldPen = pDC->SelectObject(&vertLinePen);
    if (gridLines && !cellGridLines) {
        const int nTreeColumn = treeColumn != -1 ? treeColumn : columnsInfo.GetFirstVisibleColumn();
        // Lines sit on the last pixel of each column: with the rows at 0, a scroll of 30 and
        // widths of 100 and 80 they fall at 69 and 149, and further right by the indents from the
        // tree column on.
        int x = rowsRect.left - horzOffset;
        for (int nPos = 0; nPos < columnsInfo.GetOrderEnd();) {
            const int nColumn = columnsInfo.GetNextColumn(nPos);
            if (nColumn == -1)
                break;
            x += columnsInfo.GetColumnWidth(nColumn);
            if (nColumn == nTreeColumn)
                x += GetGroupIndent() + GetExpandBoxIndent();
            pDC->MoveTo(x - 1, rowsRect.top - 1);
            pDC->LineTo(x - 1, rowsRect.bottom);
        }
    }
    pDC->SelectObject(&horzLinePen);
    previousLeadingEdge = 0;
    // The new pass must begin before a row is drawn, as MarkMergedCellPainted hands its number to
    // the merged cells.
    BeginMergedPaintPass();
    if (virtualMode)
        DrawVirtualRows(pDC);
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // Only the rows in view: from the first visible one to the first below the area to paint.
    POSITION pos = firstVisibleRow >= 0 ? lst.FindIndex(firstVisibleRow) : lst.GetHeadPosition();
    while (pos != NULL) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        if (pRow == NULL)
            break;
        if (!IsRowInPaintRegion(pRow)) {
            // A skipped row does not end the walk unless it starts below the invalid area: the
            // update region may have holes with more rows under them.
            if (pRow->GetRect().top >= invalidRowsRect.bottom)
                break;
            continue;
        }
        if (!OnDrawRow(pDC, pRow))
            break;
        OnDrawRowHeaderItem(pDC, pRow);
    }
    pDC->SelectObject(pOldPen);
    // Merged cells go on top of the finished rows, so that no row's lines or cells cut through
    // them.
    DrawMergedCells(pDC);
}

// Rows are built as they come into view; the walk ends at the first row the owner does not supply.
void CUIXGridCtrl::DrawVirtualRows(CDC* pDC)
{
    // The first row may be partly scrolled off: with a row height of 18 and an offset of 100 it is
    // row 5, which begins at 90. A height of 0 starts at row 0 instead of dividing by zero.
    for (int nRowId = rowHeight > 0 ? vertOffset / rowHeight : 0; nRowId < virtualRowCount; nRowId++) {
        const CRect rectRow = GetVirtualRowRect(nRowId);
        if (rectRow.top >= invalidRowsRect.bottom || rectRow.top >= rowsRect.bottom)
            break;
        if (paintRegion.GetSafeHandle() != NULL && updateRegion.GetSafeHandle() != NULL) {
            const int nLeft = rowHeaderRect.IsRectEmpty() ? rowsRect.left : rowHeaderRect.left;
            // The same reach test as in IsRowInPaintRegion, made before GetVirtualRow so that a
            // row outside the region is not requested.
            if (!paintRegion.RectInRegion(CRect(nLeft, rectRow.top - 2, rowsRect.right, rectRow.bottom + 2)))
                continue;
        }
        CUIXGridRow* pRow = GetVirtualRow(nRowId);
        if (pRow == NULL || !OnDrawRow(pDC, pRow))
            break;
        OnDrawRowHeaderItem(pDC, pRow);
    }
}

// Answers whether the row may need painting. Without both regions, or for a row with an empty
// rectangle, the answer is TRUE and OnDrawRow makes the decision itself.
BOOL CUIXGridCtrl::IsRowInPaintRegion(const CUIXGridRow* pRow) const
{
    if (updateRegion.GetSafeHandle() == NULL || paintRegion.GetSafeHandle() == NULL)
        return TRUE;
    const CRect& rectRow = pRow->GetRect();
    if (rectRow.IsRectEmpty())
        return TRUE;
    const int nLeft = rowHeaderRect.IsRectEmpty() ? rowsRect.left : rowHeaderRect.left;
    // The two extra pixels cover what a row draws outside its rectangle, such as the line at its
    // bottom and the leading area's extra pixel; without them a thin update strip could lose a
    // line.
    const CRect rectReach(nLeft, rectRow.top - 2, rowsRect.right, rectRow.bottom + 2);
    return paintRegion.RectInRegion(rectReach);
}

BOOL CUIXGridCtrl::IsGroupBandManagerLook(CUIXGridRow* pRow) const
{
    return !plainGroupRows && !pRow->HasValueItems() && CUIXVisualManager::GetInstance()->IsGridEmptyAreaLined();
}

// Fills from the most specific source to the most general: the group colours, the group brush, the
// background brush, then the visual manager. A report skips the group colours, and plain group
// rows get no fill.
void CUIXGridCtrl::FillGroupBand(CDC* pDC, CRect rectBand, BOOL bManagerLook)
{
    if (!plainGroupRows) {
        const BOOL bReport = IsKindOf(RUNTIME_CLASS(CUIXReportCtrl));
        if (bReport || !colors.groupColors.Draw(pDC, rectBand)) {
            if (groupBrush.GetSafeHandle() != NULL)
                pDC->FillRect(rectBand, &groupBrush);
            else if (backgroundBrush.GetSafeHandle() != NULL)
                pDC->FillRect(rectBand, &backgroundBrush);
            else
                CUIXVisualManager::GetInstance()->OnFillGridEmptyArea(this, pDC, rectBand);
        }
    }
    if (bManagerLook) {
        rectBand.InflateRect(0, 1);
        CUIXVisualManager::GetInstance()->OnFillGridLeftOffset(this, pDC, rectBand);
    }
}

// Draws one row in layers, setting the clip as it goes: leading area, band, expand button, marker,
// caption, cells or band lines, then the focus frame. FALSE means the row starts below the invalid
// area and tells the caller to stop; an empty row or one above the area returns TRUE so the walk
// goes on.
BOOL CUIXGridCtrl::OnDrawRow(CDC* pDC, CUIXGridRow* pRow)
{
    CRect rectRow = pRow->GetRect();
    if (rectRow.IsRectEmpty())
        return TRUE;
    if (rectRow.top >= invalidRowsRect.bottom)
        return FALSE;
    if (rectRow.bottom < invalidRowsRect.top)
        return TRUE;

    // A sorted, ungrouped list is shown flat; otherwise a row at level 2 with a level indent of 16
    // starts 32 pixels in.
    const int nIndent = IsSorted() && !IsGrouped() ? 0 : pRow->GetHierarchyLevel() * GetLevelIndent();
    const BOOL bMadeGroup = pRow->IsGroupByValueRow();
    const BOOL bValueItems = pRow->HasValueItems();
    const BOOL bManagerLook = IsGroupBandManagerLook(pRow);
    const BOOL bCells = bValueItems && !bMadeGroup;
    // The leading parts stay in place while the columns scroll.
    const BOOL bFixed = (pRow->IsGroup() && fixedGroupCaptions) || (horzOffset > 0 && columnsInfo.GetFrozenCount() > 0);
    CRect rectFixed = rectRow;
    // The row's rectangle moves left with the scroll, so adding horzOffset brings these parts back
    // to their unscrolled place.
    if (bFixed)
        rectFixed.OffsetRect(horzOffset, 0);

    // The leading area.
    CRect rectLeading(rectFixed.left, rectRow.top + 1,
                      pRow->IsGroup() && plainGroupRows ? rectFixed.right
                                                        : rectFixed.left + GetExpandBoxIndent() + nIndent,
                      rectRow.bottom + 1);
    const int nFirstColumn = columnsInfo.GetFirstVisibleColumn();
    // A deep indent must not spill over into the second column, so the area ends with the first
    // column at the latest.
    if (nFirstColumn != -1)
        rectLeading.right = std::min<int>(rectLeading.right, rectFixed.left + columnsInfo.GetColumnWidth(nFirstColumn) +
                                                                 GetGroupIndent() + GetExpandBoxIndent());
    // When the row above had a wider leading area, this one starts a pixel higher to meet it, but
    // not above the rows area.
    if (previousLeadingEdge > rectLeading.right)
        rectLeading.top = std::max<int>(rectLeading.top - 1, rowsRect.top);
    rectLeading.IntersectRect(rectLeading, rowsRect);
    if (!rectLeading.IsRectEmpty()) {
        ClipTo(pDC, rectLeading);
        OnFillLeftOffset(pDC, rectLeading, pRow, gridLines && bValueItems && !bMadeGroup);
    }

    const COLORREF clrOld = !pRow->IsEnabled() ? pDC->SetTextColor(g_uixGlobalData.colorGrayText) : (COLORREF)-1;

    // The band of a group row or a row without cells.
    if (!bValueItems || bMadeGroup) {
        CRect rectBand = rectFixed;
        rectBand.top++;
        rectBand.left += nIndent + (bManagerLook ? 0 : GetExpandBoxIndent());
        ClipTo(pDC, rectBand);
        FillGroupBand(pDC, rectBand, bManagerLook);
    }

    // The expand button.
    if (pRow->IsGroup() && (!IsSorted() || IsGrouped()) && pRow->GetSubRowCount() > 0) {
        // The button area is at least cellButtonWidth wide, so the button is not cut where the
        // expand indent is small.
        CRect rectButton(rectFixed.left + nIndent, rectRow.top,
                         rectFixed.left + nIndent + std::max(GetExpandBoxIndent(), cellButtonWidth),
                         std::min<int>(rectRow.bottom, rowsRect.bottom));
        ClipTo(pDC, rectButton);
        pRow->OnDrawExpandButton(pDC, rectButton);
    }

    // The current row's glyph before its cells, unless the row header shows it.
    const BOOL bMarkerInHeader = activeRowMarker && rowHeaderShown && !rowNumbers;
    if (pRow == GetActiveRow() && !bMarkerInHeader && !pRow->IsGroup() && GetExpandBoxIndent() > 0) {
        CRect rectGlyph(rectFixed.left + nIndent, rectRow.top, rectFixed.left + nIndent + GetExpandBoxIndent(),
                        rectRow.bottom);
        rectGlyph.IntersectRect(rectGlyph, rowsRect);
        ClipTo(pDC, rectGlyph);
        pRow->OnDrawRowMarker(pDC, rectGlyph);
    }

    // The caption, after the expand button of a group.
    CRect rectName = pRow->IsCaptionLike() ? pRow->GetTooltipRect() : rectRow;
    rectName.bottom = std::min<int>(rectName.bottom, rowsRect.bottom);
    if (!rectName.IsRectEmpty()) {
        ClipTo(pDC, rectName);
        // Group captions use the bold font; other rows keep the font that OnDraw selected, and
        // NULL records that nothing has to be put back.
        CFont* pOldFont = pRow->IsGroup() ? pDC->SelectObject(GetBoldFont(scale != 1.0)) : NULL;
        pRow->OnDrawName(pDC, rectName);
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
    }

    // The cells, or the lines of a band.
    const int nLeadingRight = rectLeading.right;
    // Compares with the row above before previousLeadingEdge is replaced further down: TRUE means
    // that the leading area above reached further right, so this row also draws the line along its
    // top.
    const BOOL bLeadingStep = previousLeadingEdge > nLeadingRight;
    if (bCells) {
        CRect rectItems = rectRow;
        rectItems.bottom++;
        if (bLeadingStep)
            rectItems.top--;
        ClipTo(pDC, rectItems);
        topLineLimit = bLeadingStep ? previousLeadingEdge : 0;
        pRow->OnDrawItems(pDC, rectItems);
        topLineLimit = 0;
        RestorePaintClip(pDC);
        if (gridLines && !cellGridLines) {
            pDC->MoveTo(rowsRect.left + GetExpandBoxIndent(), rectRow.bottom);
            pDC->LineTo(rowsRect.right, rectRow.bottom);
            if (bLeadingStep) {
                pDC->MoveTo(rowsRect.left + GetExpandBoxIndent(), rectRow.top);
                pDC->LineTo(rowsRect.right, rectRow.top);
            }
        }
    } else if (gridLines && !plainGroupRows && !bManagerLook) {
        ClipTo(pDC, rowsRect);
        pDC->MoveTo(rectRow.left + GetExpandBoxIndent(), rectRow.bottom);
        pDC->LineTo(rectRow.right, rectRow.bottom);
        pDC->MoveTo(rowsRect.left + GetExpandBoxIndent() + nIndent - horzOffset, rectRow.top);
        pDC->LineTo(rectRow.right, rectRow.top);
    }
    // Kept for the next row; a band stores 0 so that the row below does not step up to it.
    previousLeadingEdge = bCells ? nLeadingRight : 0;

    if (focusRect && hasFocus && wholeRowSelection && pRow == GetActiveRow()) {
        CRect rectFocus = rectFixed;
        rectFocus.top++;
        rectFocus.left += nIndent;
        ClipTo(pDC, rowsRect);
        pDC->DrawFocusRect(rectFocus);
    }
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
    RestorePaintClip(pDC);
    return TRUE;
}

// The paint region cut to the rectangle becomes the clip region.
void CUIXGridCtrl::ClipTo(CDC* pDC, const CRect& rect)
{
    // IntersectClipRect can only shrink the clip, so the paint region is selected again first;
    // without that each call would be limited by the one before.
    RestorePaintClip(pDC);
    pDC->IntersectClipRect(rect);
}

void CUIXGridCtrl::RestorePaintClip(CDC* pDC)
{
    pDC->SelectClipRgn(paintRegion.GetSafeHandle() != NULL ? &paintRegion : NULL);
}

void CUIXGridCtrl::OnFillLeftOffset(CDC* pDC, CRect rect, CUIXGridRow* /*pRow*/, BOOL bDrawLine)
{
    if (g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite)
        return;
    const UIX_GRID_COLOR_DATA::ColorData& set = colors.leftOffsetColors;
    const int nRight = rect.left + GetGroupIndent() + GetExpandBoxIndent();
    // With fill and text colours both set and no gradient, the area is split: the part up to the
    // group and expand indents takes the set's own look and the rest takes colorText. With indents
    // of 16 and 16, an area from 0 to 48 changes colour at 32.
    if (set.colorFill != (COLORREF)-1 && set.colorText != (COLORREF)-1 && set.gradientAngle == 0) {
        set.Draw(pDC, CRect(rect.left, rect.top, std::min<int>(nRight, rect.right), rect.bottom));
        if (nRight < rect.right) {
            CBrush brush(set.colorText);
            pDC->FillRect(CRect(nRight, rect.top, rect.right, rect.bottom), &brush);
        }
    } else if (!set.Draw(pDC, rect)) {
        CBrush brush(leftOffsetColor != (COLORREF)-1 ? leftOffsetColor : g_uixGlobalData.colorWindow);
        pDC->FillRect(rect, &brush);
    }
    if (bDrawLine && set.colorBorder != (COLORREF)-1) {
        CPen pen(PS_SOLID, 1, set.colorBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // The line starts a pixel higher when the row above reached further right, closing the
        // step between the two edges.
        pDC->MoveTo(rect.right - 1, rect.right < previousLeadingEdge ? rect.top - 1 : rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
        pDC->SelectObject(pOldPen);
    }
}

void CUIXGridCtrl::OnFillRowHeaderBackground(CDC* pDC, CRect rect)
{
    if (!rect.IsRectEmpty())
        OnFillBackground(pDC, rect);
}

void CUIXGridCtrl::OnDrawRowHeaderItem(CDC* pDC, CUIXGridRow* pRow)
{
    if (rowHeaderRect.IsRectEmpty())
        return;
    CUIXGridHeaderParams params;
    params.kind = CUIXGridHeaderParams::kindRowHeader;
    params.row = pRow;
    params.rect.SetRect(rowHeaderRect.left, pRow->GetRect().top, rowHeaderRect.right, pRow->GetRect().bottom);
    GetHeaderPartMargins(params.innerMargins, params.outerMargins, params);
    params.selected = IsRowSelected(pRow->GetRowId(), FALSE);
    CRect rectCell = params.rect;
    // The outer margins add a pixel at the bottom, so a row from 40 to 58 is clipped to 40 to 59,
    // and then to the row header's area.
    rectCell.InflateRect(params.outerMargins);
    rectCell.NormalizeRect();
    CRect rectVisible;
    if (rectVisible.IntersectRect(rectCell, rowHeaderRect)) {
        ClipTo(pDC, rectVisible);
        OnFillHeaderPartBackground(pDC, params);
        OnDrawHeaderPart(pDC, params);
        if (activeRowMarker && rowHeaderShown && !rowNumbers && pRow == GetActiveRow())
            pRow->OnDrawRowMarker(pDC, params.rect);
    }
    RestorePaintClip(pDC);
}

void CUIXGridCtrl::OnDrawSelectAllArea(CDC* pDC)
{
    if (selectAllRect.IsRectEmpty())
        return;
    CUIXGridHeaderParams params;
    params.kind = CUIXGridHeaderParams::kindSelectAll;
    params.rect = selectAllRect;
    params.selected = IsAllSelected();
    OnFillHeaderPartBackground(pDC, params);
    OnDrawHeaderPart(pDC, params);
}

void CUIXGridCtrl::OnDrawRowNumber(CDC* pDC, CUIXGridRow* pRow, CRect rect, BOOL bSelected)
{
    COLORREF clrText = colors.headerColors.colorText;
    if (bSelected && colors.headerSelectedColors.colorText != (COLORREF)-1)
        clrText = colors.headerSelectedColors.colorText;
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    rect.DeflateRect(3, 0);
    CString strNumber;
    // Ids count from 0 and the shown numbers from 1; a row with a negative id shows no number.
    if (pRow->GetRowId() >= 0)
        strNumber.Format(_T("%d"), pRow->GetRowId() + 1);
    UINT uiFormat = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // DT_VCENTER is left out for rows of several lines, whose number stays near the top, two
    // pixels down.
    if (pRow->GetLinesNumber() <= 1)
        uiFormat |= DT_VCENTER;
    else
        rect.DeflateRect(0, 2);
    pDC->DrawText(strNumber, rect, uiFormat);
    if (clrText != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
}

void CUIXGridCtrl::OnFillTopBand(CDC* pDC)
{
    CRect rect;
    GetTopBandRect(rect);
    if (!rect.IsRectEmpty())
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

void CUIXGridCtrl::OnFillBottomBand(CDC* pDC)
{
    if (bottomBand <= 0)
        return;
    CRect rect;
    GetBottomBandRect(rect);
    if (!rect.IsRectEmpty())
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
}

void CUIXGridCtrl::GetHeaderPartMargins(CRect& rectInner, CRect& rectOuter, const CUIXGridHeaderParams& params)
{
    rectInner.SetRectEmpty();
    rectOuter.SetRectEmpty();
    if (params.kind >= CUIXGridHeaderParams::kindColumn && params.kind <= CUIXGridHeaderParams::kindSelectAll) {
        rectInner.SetRect(1, 1, 1, 0);
        rectOuter.SetRect(0, 0, 0, 1);
    }
}

void CUIXGridCtrl::OnFillHeaderPartBackground(CDC* pDC, CUIXGridHeaderParams& params)
{
    const UIX_GRID_COLOR_DATA::ColorData& set =
        params.state == CUIXGridHeaderParams::stateNormal ? colors.headerColors : colors.headerSelectedColors;
    // The colour record comes first; when its Draw returns FALSE the manager fills row headers and
    // the select-all area. Column headers get no manager fill here.
    if (set.Draw(pDC, params.rect, TRUE))
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (params.kind == CUIXGridHeaderParams::kindRowHeader)
        pManager->OnFillGridRowHeaderBackground(this, pDC, params.rect);
    else if (params.kind == CUIXGridHeaderParams::kindSelectAll)
        pManager->OnFillGridSelectAllAreaBackground(this, pDC, params.rect,
                                                    params.state == CUIXGridHeaderParams::statePressed);
}

void CUIXGridCtrl::OnDrawHeaderPart(CDC* pDC, CUIXGridHeaderParams& params)
{
    const UIX_GRID_COLOR_DATA::ColorData& set =
        params.state == CUIXGridHeaderParams::stateNormal ? colors.headerColors : colors.headerSelectedColors;
    const BOOL bPressed = params.state != CUIXGridHeaderParams::stateNormal;
    // A record that painted the part also replaces the manager's border, while the row number and
    // the triangle are drawn in either case.
    const BOOL bOwnColors = set.Draw(pDC, params.rect);
    // The manager's frame answers only whether it drew (not a text colour): the record's colour stays unset.
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    switch (params.kind) {
    case CUIXGridHeaderParams::kindColumn:
        if (!bOwnColors)
            pManager->OnDrawGridColumnHeaderBorder(this, pDC, params.rect, bPressed);
        break;
    case CUIXGridHeaderParams::kindRowHeader:
        if (!bOwnColors)
            pManager->OnDrawGridRowHeaderBorder(this, pDC, params.rect, bPressed);
        if (rowNumbers && params.row != NULL)
            OnDrawRowNumber(pDC, params.row, params.rect, params.selected);
        break;
    case CUIXGridHeaderParams::kindSelectAll:
        if (!bOwnColors)
            pManager->OnDrawGridSelectAllAreaBorder(this, pDC, params.rect, bPressed);
        if (selectAllTriangle) {
            CRect rect = params.rect;
            rect.DeflateRect(5, 5);
            // The triangle's box is the smallest of width, height and cellButtonWidth - 5, set in
            // the lower right corner: 40 by 18 after the inset with a button width of 17 gives 12
            // by 12.
            const int nSide = std::min(std::min(rect.Width(), rect.Height()), cellButtonWidth - 5);
            if (nSide > 0)
                pManager->OnDrawGridSelectAllAreaTriangle(
                    this, pDC, CRect(rect.right - nSide, rect.bottom - nSide, rect.right, rect.bottom), params.selected,
                    params.state == CUIXGridHeaderParams::statePressed);
        }
        break;
    }
}

// Computes the frame from the top-left and bottom-right cells of a single selected range. Both the
// caller's rectangle and selectionBorderRect are emptied first, so they stay empty on FALSE.
BOOL CUIXGridCtrl::GetSelectionBorderRect(CRect& rect)
{
    selectionBorderRect.SetRectEmpty();
    rect.SetRectEmpty();
    if (!IsSelectionBorderEnabled() || selectedRanges.GetCount() != 1 || selectedRanges.GetHead() == NULL)
        return FALSE;
    const CUIXGridRange& range = *selectedRanges.GetHead();
    auto cornerRect = [&](int nRowId, int nColumn) {
        CUIXGridRow* pRow = GetRow(nRowId);
        if (pRow == NULL)
            return CRect(0, 0, 0, 0);
        CUIXGridItem* pItem = pRow->ItemAt(nColumn);
        pRow->SyncPlacement();
        if (pItem != NULL)
            return pItem->GetMergedCells() != NULL ? pItem->GetMergedRect() : pItem->cellRect;
        CRect rectRow = pRow->GetRect();
        rectRow.left = std::min<int>(rectRow.left + GetGroupIndent() + GetExpandBoxIndent(), rectRow.right - 1);
        return rectRow;
    };
    const CRect rect1 = cornerRect(range.m_nTop, range.m_nLeft);
    const CRect rect2 = cornerRect(range.m_nBottom, range.m_nRight);
    if (rect1.IsRectEmpty() && rect2.IsRectEmpty())
        return FALSE;
    // UnionRect ignores an empty rectangle, so a range with one corner missing is framed by the
    // other corner's.
    rect.UnionRect(rect1, rect2);
    if (rowHeaderShown)
        rect.left = std::max<int>(rect.left, rowsRect.left);
    if (filterBarShown)
        rect.top = std::max<int>(rect.top, filterBarRect.bottom);
    selectionBorderRect = rect;
    return TRUE;
}

void CUIXGridCtrl::OnDrawSelectionBorder(CDC* pDC)
{
    if (printing || IsGrouped() || !selectionBorder)
        return;
    CRect rect;
    if (!GetSelectionBorderRect(rect) || rect.IsRectEmpty())
        return;
    CRect rectInside;
    if (!rectInside.IntersectRect(rect, rowsRect))
        return;
    // The clip limits the drawing but the full rectangle is passed on, so a side scrolled out of
    // view is not drawn at the area's edge.
    ClipTo(pDC, rectInside);
    CUIXVisualManager::GetInstance()->OnDrawGridSelectionBorder(this, pDC, rect);
    RestorePaintClip(pDC);
}

void CUIXGridCtrl::OnDrawDropMarker(CDC* pDC)
{
    if (dropMarkerRect.IsRectEmpty())
        return;
    const CRect& rect = dropMarkerRect;
    CPen* pOldPen = pDC->SelectObject(&dropMarkerPen);
    // Two passes give lines two pixels thick, the second with shorter end bars: a marker from 10
    // to 16 has its line at y 12 and 13, and bars from 10 to 16 and from 11 to 15.
    for (int i = 0; i < 2; i++) {
        const int y = (rect.bottom - rect.top) / 2 + rect.top + i - 1;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->MoveTo(rect.left + i, rect.top + i);
        pDC->LineTo(rect.left + i, rect.bottom - i);
        pDC->MoveTo(rect.right - i - 1, rect.top + i);
        pDC->LineTo(rect.right - i - 1, rect.bottom - i);
    }
    pDC->SelectObject(pOldPen);
}

void CUIXGridCtrl::OnDrawDropFrame(CDC* pDC)
{
    if (dropFrameRect.IsRectEmpty())
        return;
    const CRect& rect = dropFrameRect;
    const int nWidth = 3;
    ClipTo(pDC, rowsRect);
    CBrush* pBrush = &g_uixGlobalData.brushHighlight;
    // Four filled strips leave the inside open, so the cells under the frame stay visible.
    pDC->FillRect(CRect(rect.left, rect.top, rect.left + nWidth, rect.bottom), pBrush);
    pDC->FillRect(CRect(rect.right - nWidth, rect.top, rect.right, rect.bottom), pBrush);
    pDC->FillRect(CRect(rect.left, rect.top, rect.right, rect.top + nWidth), pBrush);
    pDC->FillRect(CRect(rect.left, rect.bottom - nWidth, rect.right, rect.bottom), pBrush);
    RestorePaintClip(pDC);
}

int CUIXGridCtrl::ScreenToPrinterX(CDC* pDCPrint, int nScreenPixels)
{
    CWindowDC dcScreen(NULL);
    // Scales by the ratio of the two resolutions, rounded: 3 pixels at 96 dpi become 19 units at
    // 600 dpi.
    return MulDiv(nScreenPixels, pDCPrint->GetDeviceCaps(LOGPIXELSX), dcScreen.GetDeviceCaps(LOGPIXELSX));
}

void CUIXGridCtrl::OnFillBackground(CDC* pDC, CRect rect)
{
    if (backgroundBrush.GetSafeHandle() != NULL)
        pDC->FillRect(rect, &backgroundBrush);
    else
        CUIXVisualManager::GetInstance()->OnFillGridBackground(pDC, rect);
}

// Fills a selected cell and returns the text colour to use on it. Sources are tried in order:
// inactive colours without focus, selected colours, the selection brush, then the visual manager.
COLORREF CUIXGridCtrl::OnFillSelectedItem(CDC* pDC, CRect rect, CUIXGridItem* /*pItem*/)
{
    if (!hasFocus && colors.inactiveSelectedColors.Draw(pDC, rect))
        return colors.inactiveSelectedColors.colorText;
    if (colors.selectedColors.Draw(pDC, rect))
        return colors.selectedColors.colorText;
    if (selectionBrush.GetSafeHandle() != NULL) {
        pDC->FillRect(rect, &selectionBrush);
        return hasFocus ? g_uixGlobalData.colorHighlightText : g_uixGlobalData.colorButtonText;
    }
    return CUIXVisualManager::GetInstance()->OnFillGridItem(this, pDC, rect, TRUE, FALSE, FALSE);
}

void CUIXGridCtrl::MarkMergedCellPainted(CUIXGridItem* pItem)
{
    GridMergedCells* pMerged = pItem->GetMergedCells();
    if (pMerged == NULL)
        return;
    const CRect& rectBounds = printing ? printArea : rowsRect;
    const CRect& rectCell = pItem->cellRect;
    // A cell that only touches the bounds counts as outside, so it cannot become the cell that
    // queues the merged drawing.
    if (rectCell.bottom <= rectBounds.top || rectCell.top >= rectBounds.bottom)
        return;
    const CUIXGridRow* pRow = pItem->GetOwnerRow();
    const CUIXGridCellId id(pRow != NULL ? pRow->GetRowId() : -1, pItem->GetColumnId());
    pMerged->BeginPaintPass(mergedPaintPass);
    pMerged->MarkPainted(rectCell, id);
    // Several cells of one merged range can pass through here in a paint; queueing only for the
    // first painted one draws the range once.
    if (pMerged->IsPainted() && pMerged->GetFirstPaintedId() == id)
        QueueMergedDraw(pItem);
}

