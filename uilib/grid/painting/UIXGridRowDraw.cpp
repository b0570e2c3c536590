// The row's painting on the screen and on a printed page: the caption band of group rows and rows without
// cells, the preview band, the expand button, the current-row marker and the cells.
#include "UIXGridRow.h"

#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Sizes in screen pixels; the printing code converts them to printer units.
const int kCaptionMargin = 3;
const int kExpandBoxSize = 9;
const int kMarkerSize = 9;
// The menu glyph of the current-row marker, and its mirror for right-to-left windows.
const int kMarkerGlyph = 20;
const int kMarkerGlyphRtl = 21;

// The system's hot-tracking colour: the caption of a selected group in a grid without the focus.
COLORREF HotLightColor()
{
    return ::GetSysColor(COLOR_HOTLIGHT);
}

// What a cell may leave changed in the DC, put back after each cell. A full SaveDC/RestoreDC per cell would
// select the font again every time, and a font selection is a round trip to the display driver; here the font,
// pen and brush are selected again only when a cell left another one selected.
class CCellDCState
{
public:
    // Records the DC's state once, before the first cell. The font, pen and brush handles are only
    // borrowed, while hClip is a region this object creates and must delete.
    explicit CCellDCState(CDC* pDC)
        : hdc(pDC->GetSafeHdc()),
          hFont(::GetCurrentObject(hdc, OBJ_FONT)),
          hPen(::GetCurrentObject(hdc, OBJ_PEN)),
          hBrush(::GetCurrentObject(hdc, OBJ_BRUSH)),
          clrText(::GetTextColor(hdc)),
          clrBack(::GetBkColor(hdc)),
          nBkMode(::GetBkMode(hdc)),
          nAlign(::GetTextAlign(hdc)),
          nRop2(::GetROP2(hdc)),
          hClip(::CreateRectRgn(0, 0, 0, 0))
    {
        ::GetBrushOrgEx(hdc, &ptBrushOrg);
        // GetClipRgn returns 1 only when the DC has a clip region. Otherwise hClip becomes NULL,
        // and SelectClipRgn with NULL removes the clipping, which restores the unclipped state.
        if (::GetClipRgn(hdc, hClip) != 1) {
            ::DeleteObject(hClip);
            hClip = NULL;
        }
    }
    ~CCellDCState()
    {
        // Covers a loop that ends without a final Restore. Deleting hClip afterwards is possible
        // because SelectClipRgn works with a copy of the region.
        Restore();
        if (hClip != NULL)
            ::DeleteObject(hClip);
    }
    // A copy would delete the same region a second time.
    CCellDCState(const CCellDCState&) = delete;
    CCellDCState& operator=(const CCellDCState&) = delete;

    // Can be called any number of times; the recorded state is not used up.
    void Restore()
    {
        ::SelectClipRgn(hdc, hClip);
        if (::GetCurrentObject(hdc, OBJ_FONT) != hFont)
            ::SelectObject(hdc, hFont);
        if (::GetCurrentObject(hdc, OBJ_PEN) != hPen)
            ::SelectObject(hdc, hPen);
        if (::GetCurrentObject(hdc, OBJ_BRUSH) != hBrush)
            ::SelectObject(hdc, hBrush);
        ::SetTextColor(hdc, clrText);
        ::SetBkColor(hdc, clrBack);
        ::SetBkMode(hdc, nBkMode);
        ::SetTextAlign(hdc, nAlign);
        ::SetROP2(hdc, nRop2);
        ::SetBrushOrgEx(hdc, ptBrushOrg.x, ptBrushOrg.y, NULL);
    }

private:
    // Must stay the first member: members are initialized in the order of declaration, and the
    // others are read from hdc.
    HDC hdc;
    HGDIOBJ hFont, hPen, hBrush;
    COLORREF clrText, clrBack;
    int nBkMode;
    UINT nAlign;
    int nRop2;
    POINT ptBrushOrg;
    HRGN hClip;
};

} // namespace

// Tells the rows that show a caption across their width from those that show cells with an
// optional preview. Both the screen and the print path branch on it.
BOOL CUIXGridRow::IsCaptionLike() const
{
    return !HasValueItems() || IsGroupByValueRow();
}

// Fills the band of a selected caption and returns its text colour. Without the focus the inactive
// colours are tried first; if they paint nothing, the normal selected colours follow, and then the
// visual manager.
COLORREF CUIXGridRow::FillSelectedCaption(CDC* pDC, CRect rectBand)
{
    const UIX_GRID_COLOR_DATA& colors = grid->colors;
    if (!grid->hasFocus && colors.inactiveGroupSelectedColors.Draw(pDC, rectBand)) {
        const COLORREF clr = colors.inactiveGroupSelectedColors.colorText;
        return clr != (COLORREF)-1 ? clr : HotLightColor();
    }
    COLORREF clrDefault = (COLORREF)-1;
    if (!colors.groupSelectedColors.Draw(pDC, rectBand))
        clrDefault = CUIXVisualManager::GetInstance()->OnFillGridGroupRowBackground(grid, pDC, rectBand, TRUE);
    // Still -1 when the grid's own colours painted the band or the manager named no text colour;
    // the focus then decides. A text colour set in groupSelectedColors goes before all of these.
    if (clrDefault == (COLORREF)-1)
        clrDefault = grid->hasFocus ? g_uixGlobalData.colorHighlightText : HotLightColor();
    return colors.groupSelectedColors.colorText != (COLORREF)-1 ? colors.groupSelectedColors.colorText : clrDefault;
}

// Returns TRUE for a row with cells even when previews are off and nothing was drawn; the answer
// tells OnDrawName that there is no caption to draw.
BOOL CUIXGridRow::DrawPreviewBand(CDC* pDC, CRect rectName)
{
    if (IsCaptionLike())
        return FALSE;
    if (grid->IsPreviewEnabled())
        OnDrawPreview(pDC, rectName);
    return TRUE;
}

void CUIXGridRow::OnDrawName(CDC* pDC, CRect rectName)
{
    if (grid == NULL || DrawPreviewBand(pDC, rectName))
        return;
    const UIX_GRID_COLOR_DATA& colors = grid->colors;
    const BOOL bPlain = grid->plainGroupRows;
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    // Plain group rows show their captions in the shadow colour.
    COLORREF clrText = colors.groupColors.colorText;
    if (clrText == (COLORREF)-1)
        clrText = bPlain ? (grid->notInDialog ? d.colorBarShadow : d.colorButtonShadow)
                         : (grid->notInDialog ? d.colorBarText : d.colorButtonText);
    const BOOL bSelected = IsSelected();
    // Plain group rows get no filled band. Their selection is shown by a frame around the caption,
    // drawn after the text.
    if (!bPlain && bSelected) {
        CRect rectBand = rectName;
        rectBand.top++;
        // A group row without cells keeps the band's last row of pixels out of the fill as well.
        if (group && !HasValueItems())
            rectBand.bottom--;
        clrText = FillSelectedCaption(pDC, rectBand);
    }
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    rectName.DeflateRect(kCaptionMargin, 0);
    const CString strName = GetName();
    const int nTextHeight =
        pDC->DrawText(strName, rectName, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    const int nTextWidth = pDC->GetTextExtent(strName).cx;
    if (bPlain && bSelected) {
        const COLORREF clrFrame = colors.groupColors.colorText != (COLORREF)-1
                                      ? colors.groupColors.colorText
                                      : (grid->notInDialog ? d.colorBarShadow : d.colorButtonShadow);
        const int yTop = rectName.top + (rectName.Height() - nTextHeight) / 2;
        CRect rectFrame(rectName.left, yTop, std::min<int>(rectName.left + nTextWidth, rectName.right),
                        yTop + nTextHeight);
        rectFrame.InflateRect(2, 2);
        pDC->Draw3dRect(rectFrame, clrFrame, clrFrame);
    }
    // Compares the full text width with the width left after the margins: a caption of 120 in a
    // space of 100 was shortened with an ellipsis.
    captionTruncated = rectName.Width() < nTextWidth;
    pDC->SetTextColor(clrOld);
}

// Draws the row's cells one by one, each under its own clip, and puts the DC back after each.
// SyncPlacement has to come first, as the loop relies on every cell's cellRect.
void CUIXGridRow::OnDrawItems(CDC* pDC, CRect rectClip)
{
    if (grid == NULL)
        return;
    SyncPlacement();
    const CUIXGridColumnsInfo& info = grid->GetColumnsInfo();
    const BOOL bFrozen = info.GetFrozenCount() > 0;
    // Scrolled columns may not paint left of this edge, where the frozen ones are.
    const int xFrozenEdge = grid->GetListArea().left + info.GetFrozenWidth();
    CCellDCState state(pDC);
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        CUIXGridItem* pItem = items[i];
        if (pItem->cellRect.IsRectEmpty())
            continue;
        // A merged area is drawn once, by the grid, after the rows.
        if (pItem->GetMergedCells() != NULL) {
            pItem->UpdateMergedRect();
            continue;
        }
        CRect rectCell = pItem->cellRect;
        if (bFrozen && !info.IsColumnFrozen((int)i)) {
            // Only the clip is cut. With the edge at 120, a cell from 80 to 160 is clipped to 120
            // to 160 but still drawn with its whole rectangle, so its text keeps its place while
            // it slides under the frozen columns.
            rectCell.left = std::max<int>(rectCell.left, xFrozenEdge);
            if (rectCell.Width() <= 0)
                continue;
        }
        // The cell's lines lie just outside its rectangle (its right column and bottom row of pixels belong to
        // no cell): the clip takes them in, and the top line too where the cell draws one.
        if (grid->gridLines) {
            CRect insets;
            pItem->GetBorderInsets(insets);
            // The same condition as in the cell's OnDrawBorders. The two must agree, or the top
            // line would be clipped away.
            if (insets.top == 0 && pItem->cellRect.left < grid->topLineLimit)
                insets.top = 1;
            rectCell.InflateRect(insets.left, insets.top, insets.right, insets.bottom);
        }
        rectCell.IntersectRect(rectCell, rectClip);
        // IntersectClipRect can only narrow the clip. Without the Restore at the end of the pass,
        // the next cell would be confined to this one's rectangle and would not show.
        pDC->IntersectClipRect(rectCell);
        // The lines follow the background so that it does not cover them, and the button comes
        // last, on top of both.
        pItem->OnDrawValue(pDC, pItem->cellRect);
        if (grid->gridLines)
            pItem->OnDrawBorders(pDC, pItem->cellRect);
        if (!pItem->buttonRect.IsRectEmpty())
            pItem->OnDrawButton(pDC, pItem->buttonRect);
        state.Restore();
    }
}

// Draws a box with a minus for an expanded row and a plus for a collapsed one, itself when
// printing and through the visual manager on the screen.
void CUIXGridRow::OnDrawExpandButton(CDC* pDC, CRect rectButton)
{
    if (grid == NULL)
        return;
    // A row marked expanded but without sub-rows is shown as collapsed.
    const BOOL bExpanded = expanded && !subRows.IsEmpty();
    const CPoint ptCenter = rectButton.CenterPoint();
    if (grid->printing) {
        // One screen pixel in printer units, at least 1 because it is used as a divisor below.
        const int nUnit = std::max(CUIXGridCtrl::ScreenToPrinterX(pDC, 1), 1);
        // The side is a whole number of units, at most 9. With a unit of 6 and a button of 70 by
        // 60, the smaller side gives 10 units, limited to 9, so the box measures 54.
        const int nSide = std::min(std::min(rectButton.Width(), rectButton.Height()) / nUnit, kExpandBoxSize) * nUnit;
        // The centre is moved to a multiple of the unit, 100 becoming 96 for a unit of 6, to keep
        // the box and its sign on one grid of pixels.
        const CPoint ptSnapped(ptCenter.x / nUnit * nUnit, ptCenter.y / nUnit * nUnit);
        const CRect rectBox(ptSnapped.x - nSide / 2, ptSnapped.y - nSide / 2, ptSnapped.x - nSide / 2 + nSide,
                            ptSnapped.y - nSide / 2 + nSide);
        const COLORREF clrLine = grid->printLineColor != (COLORREF)-1 ? grid->printLineColor : RGB(0, 0, 0);
        CPen pen(PS_SOLID, nUnit, clrLine);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rectBox);
        pDC->MoveTo(rectBox.left + 2 * nUnit, ptSnapped.y);
        pDC->LineTo(rectBox.right - 2 * nUnit, ptSnapped.y);
        // The horizontal stroke is always there; the vertical one turns the minus into a plus.
        if (!bExpanded) {
            pDC->MoveTo(ptSnapped.x, rectBox.top + 2 * nUnit);
            pDC->LineTo(ptSnapped.x, rectBox.bottom - 2 * nUnit);
        }
        // The old objects must be selected again before the local pen is destroyed, as a pen must
        // not be deleted while it is selected.
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        return;
    }
    int nSide = kExpandBoxSize;
    if (g_uixGlobalData.dpiScalingOn)
        nSide = (int)(nSide * g_uixGlobalData.dpiScale);
    // The scaled size is cut to whole pixels, 9 at a scale of 1.5 giving 13, and then limited to
    // the button's width.
    nSide = std::min(nSide, rectButton.Width());
    // The right and bottom edges are counted from the left and top, so an odd side keeps its full
    // length: 9 gives 4 before the centre and 5 after it.
    const CRect rectBox(ptCenter.x - nSide / 2, ptCenter.y - nSide / 2, ptCenter.x - nSide / 2 + nSide,
                        ptCenter.y - nSide / 2 + nSide);
    const UIX_GRID_COLOR_DATA::ColorData& groupColors = grid->colors.groupColors;
    COLORREF clrBox = g_uixGlobalData.colorButtonText;
    // The group's text colour is used for the box only if the group also has a fill colour.
    if (groupColors.colorFill != (COLORREF)-1 && groupColors.colorText != (COLORREF)-1)
        clrBox = groupColors.colorText;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (!grid->notInDialog)
        pManager->OnDrawExpandCollapseBox(pDC, rectBox, bExpanded, clrBox);
    else
        pManager->OnDrawGridExpandingBox(pDC, rectBox, bExpanded, clrBox);
}

// Centres the current-row glyph in the marker area; it is not printed. The glyph's colour is
// chosen against the header's fill colour, or the window colour when the header has none.
void CUIXGridRow::OnDrawRowMarker(CDC* pDC, CRect rectMarker)
{
    if (grid == NULL || grid->printing)
        return;
    const int nSide = std::min(kMarkerSize, rectMarker.Width());
    const CPoint ptCenter = rectMarker.CenterPoint();
    const CPoint ptTopLeft(ptCenter.x - nSide / 2, ptCenter.y - nSide / 2);
    const COLORREF clrBack = grid->colors.headerColors.colorFill != (COLORREF)-1 ? grid->colors.headerColors.colorFill
                                                                                 : g_uixGlobalData.colorWindow;
    const BOOL bRtl = (grid->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CUIXMenuGlyphs::DrawAt(pDC, bRtl ? kMarkerGlyphRtl : kMarkerGlyph, ptTopLeft,
                           CUIXMenuGlyphs::ChooseColorKind(clrBack, TRUE));
}

void CUIXGridRow::OnPrintName(CDC* pDC, CRect rectName)
{
    if (grid != NULL && IsCaptionLike())
        PrintCaption(pDC, rectName);
}

// Prints the caption clipped to the print area, without an ellipsis. It does not check grid
// itself; OnPrintName does so before the call.
void CUIXGridRow::PrintCaption(CDC* pDC, CRect rectName)
{
    rectName.DeflateRect(CUIXGridCtrl::ScreenToPrinterX(pDC, kCaptionMargin), 0);
    const CString strName = GetName();
    CRect rectClip;
    // Leaves before the DC is touched when the caption lies outside the page's area.
    if (!rectClip.IntersectRect(rectName, grid->printArea))
        return;
    const COLORREF clrOld = pDC->SetTextColor(grid->printTextColor);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // Half the descent is added to the centred position, since most letters do not use that space:
    // a height of 40 with a text height of 20 and a descent of 4 gives an offset of 12.
    const int y = rectName.top + (rectName.Height() - tm.tmHeight + tm.tmDescent) / 2;
    // An alignment of 0 is left and top, which makes y the top of the text, as computed above.
    pDC->SetTextAlign(0);
    ::ExtTextOutW(pDC->GetSafeHdc(), rectName.left, y, ETO_CLIPPED, &rectClip, strName, strName.GetLength(), NULL);
    pDC->SetTextColor(clrOld);
}

// Prints the cells in display order, limited to the columns of the current page, whereas
// OnDrawItems goes by column index.
void CUIXGridRow::OnPrintItems(CDC* pDC)
{
    if (grid == NULL)
        return;
    SyncPlacement();
    const CUIXGridColumnsInfo& info = grid->GetColumnsInfo();
    const int nFirst = std::max(grid->printFirstColumnPos, 0);
    const int nLast = grid->printLastColumnPos;
    // The loop has no step of its own: GetNextColumn moves nPos on, and nOrder keeps the position
    // from before the call for the comparison with the page's limits.
    for (int nPos = 0; nPos < info.GetOrderEnd();) {
        const int nOrder = nPos;
        const int nColumn = info.GetNextColumn(nPos);
        // A negative last position means no upper limit. Past the last position the loop can stop,
        // while positions before the first are merely skipped.
        if (nColumn == -1 || nColumn >= items.GetSize() || (nLast >= 0 && nOrder > nLast))
            break;
        if (nOrder < nFirst)
            continue;
        CUIXGridItem* pItem = items[nColumn];
        const CRect rectItem = pItem->cellRect;
        if (rectItem.IsRectEmpty())
            continue;
        if (pItem->GetMergedCells() != NULL) {
            pItem->UpdateMergedRect();
            continue;
        }
        CRect rectPart;
        // The intersection serves only as a test. The cell gets its whole rectangle, so one that
        // is split between two pages is laid out the same on both, and its print methods do the
        // cutting.
        if (rectPart.IntersectRect(rectItem, grid->printArea)) {
            pItem->OnPrintValue(pDC, rectItem);
            pItem->OnPrintBorders(pDC, rectItem);
        }
    }
}
