// A column's header cell drawn on the screen (the header band, the group-by box buttons, the drag image) and on
// a printed page.
#include "UIXGridColumnsInfo.h"

#include "UIXGridCtrl.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// The sort arrow keeps this share of its width free above and below.
const double kArrowInset = 0.134;
// The menu glyphs of the printed sort mark.
const int kGlyphAscending = 7;
const int kGlyphDescending = 0;

// The header alignment as DrawText flags.
UINT AlignFormat(int nAlign)
{
    // Centre is tested first; a left-aligned header gives 0, which is DT_LEFT.
    return (nAlign & HDF_CENTER) ? DT_CENTER : (nAlign & HDF_RIGHT) ? DT_RIGHT : 0;
}

} // namespace

// Draws the column's image and moves the left edge of the caller's rectangle past it, so the text
// drawn later starts after the image. The rectangle is untouched when nothing is drawn.
void CUIXGridColumnsInfo::DrawColumnImage(CDC* pDC, int nColumn, CRect& rect, BOOL bPressed, BOOL bSortMarks,
                                          BOOL bDragImage)
{
    CImageList* pImages = grid->headerImageList;
    const int nImage = columns[nColumn]->image;
    if (nImage < 0 || pImages == NULL || (bDragImage && !(imagesInDragCells && grid->draggedColumn < 0)))
        return;
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(pImages->GetSafeHandle(), &cx, &cy);
    int x = rect.left + 1;
    const int y = (rect.top + rect.bottom - cy) / 2;
    int nReserve = 0;
    // Room for the sort mark is kept only if image and mark both fit: with 16 and 17 pixels a
    // 100-pixel cell reserves 17, while a 30-pixel cell reserves nothing and still shows the
    // image.
    if (GetColumnState(nColumn) != 0 && bSortMarks && rect.Width() >= grid->GetButtonWidth() + cx)
        nReserve = grid->GetButtonWidth();
    const int nButton = grid->GetHeaderButtonRect(rect, nColumn).Width();
    // A header button takes the place of that reserve, except on a pressed cell, where
    // DrawSortMark does not draw the button.
    if (nButton > 0 && !bPressed)
        nReserve = nButton;
    // An image that would fill the free width is dropped whole rather than cut.
    if (cx + nReserve >= rect.Width())
        return;
    if (!imagesInDragCells) {
        const int nAlign = GetHeaderAlign(nColumn);
        if (nAlign & HDF_CENTER)
            x += (rect.Width() - nReserve - cx) / 2;
        else if (nAlign & HDF_RIGHT)
            x = rect.right - nReserve - cx - 1;
        rect.left = x;
    }
    ::ImageList_Draw(pImages->GetSafeHandle(), nImage, pDC->GetSafeHdc(), x, y, ILD_NORMAL);
    rect.left += cx;
}

// Draws the header button or the sort arrow at the right end and pulls the caller's right edge in,
// so the text cannot run under it. An unpressed column with a header button returns before the
// arrow code.
void CUIXGridColumnsInfo::DrawSortMark(CDC* pDC, int nColumn, CRect& rect, int nBorderInset, BOOL bPressed,
                                       BOOL bSortMarks)
{
    if (grid->HasColumnHeaderButton(nColumn) && !bPressed) {
        const CRect rectButton = grid->GetHeaderButtonRect(rect, nColumn);
        grid->OnDrawSortIndicator(pDC, rectButton, nColumn, bSortMarks);
        rect.right = rectButton.left - 1;
        return;
    }
    const int nState = GetColumnState(nColumn);
    if (nState == 0 || !bSortMarks)
        return;
    // A button width of 17 and an inset of 2 give an arrow 13 wide; with the cell's right edge at
    // 100 it spans 85 to 98, loses (int)(13 * 0.134) = 1 pixel above and below, and leaves the
    // text up to 84.
    const int nArrow = grid->GetButtonWidth() - 2 * nBorderInset;
    CRect rectCell = rect;
    rectCell.DeflateRect(nBorderInset, nBorderInset);
    if (nArrow <= 0 || rectCell.Width() < nArrow)
        return;
    CRect rectArrow(rectCell.right - nArrow, rectCell.top, rectCell.right, rectCell.bottom);
    const int nInset = (int)(nArrow * kArrowInset);
    rectArrow.DeflateRect(0, nInset);
    grid->OnDrawSortArrow(pDC, rectArrow, nState > 0);
    rect.right = rectCell.right - nArrow - 1;
}

void CUIXGridColumnsInfo::DrawColumn(CDC* pDC, int nColumn, CRect rect, int nTextMargin, int nBorderInset,
                                     BOOL bPrinting, BOOL bNoSortMark, BOOL bDragImage)
{
    drawing = TRUE;
    // Kept because the image and the sort mark narrow rect, while the pressed effect must cover
    // the whole cell.
    const CRect rectGiven = rect;
    if (bPrinting) {
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
    } else if (bDragImage) {
        CUIXVisualManager::GetInstance()->OnFillGridHeaderItem(grid, pDC, rect);
    } else {
        grid->OnDrawHeaderItemBorder(pDC, rect, nColumn);
    }
    if (!IsValidColumn(nColumn))
        return;
    // The first visible column also spans the tree's indent, so its contents start after the group
    // indent and the expand box.
    if (!bPrinting && !bDragImage && nColumn == GetFirstVisibleColumn())
        rect.left += grid->GetGroupIndent() + grid->GetExpandBoxIndent();
    const BOOL bPressed = nColumn == grid->pressedHeaderColumn || bDragImage;
    const BOOL bSortMarks = !bNoSortMark;
    // The order matters: each call narrows rect, and the text gets what is left between image and
    // sort mark.
    DrawColumnImage(pDC, nColumn, rect, bPressed, bSortMarks, bDragImage);
    DrawSortMark(pDC, nColumn, rect, nBorderInset, bPressed, bSortMarks);

    if (!columns[nColumn]->imageOnly || bDragImage) {
        CRect rectText = rect;
        rectText.DeflateRect(nTextMargin, 0);
        const UIX_GRID_COLOR_DATA& colors = grid->colors;
        COLORREF clrText = colors.headerColors.colorText;
        if (grid->IsColumnSelected(nColumn) && colors.headerSelectedColors.colorText != (COLORREF)-1)
            clrText = colors.headerSelectedColors.colorText;
        // Print and drag drawing keep the text colour that the caller selected.
        const BOOL bSetColor = clrText != (COLORREF)-1 && !bPrinting && !bDragImage;
        const COLORREF clrOld = bSetColor ? pDC->SetTextColor(clrText) : (COLORREF)-1;
        UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER;
        if (!bDragImage)
            uiFormat |= AlignFormat(GetHeaderAlign(nColumn));
        uiFormat |= GetHeaderMultiLine(nColumn) && !bDragImage ? DT_WORDBREAK : DT_SINGLELINE;
        SetHeaderTextTruncated(nColumn,
                               grid->DrawHeaderText(pDC, columns[nColumn]->text, rectText, uiFormat, NULL, TRUE));
        if (bSetColor)
            pDC->SetTextColor(clrOld);
    }
    // Inverting comes last so that border, image and text are reversed together.
    if (drawing && nColumn == grid->pressedHeaderColumn && !bDragImage && grid->draggedColumn < 0)
        pDC->InvertRect(rectGiven);
}

void CUIXGridColumnsInfo::PrintColumn(CDC* pDC, int nColumn, CRect rect, CRect rectClip)
{
    if (!IsValidColumn(nColumn))
        return;
    const int nMargin = CUIXGridCtrl::ScreenToPrinterX(pDC, 3);
    CRect rectText = rect;
    rectText.left += nMargin;
    rectText.top += nMargin;
    rectText.right -= nMargin;
    const COLORREF clrOld = pDC->SetTextColor(grid->printTextColor);
    UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX | AlignFormat(GetHeaderAlign(nColumn));
    uiFormat |= GetHeaderMultiLine(nColumn) ? DT_WORDBREAK : DT_SINGLELINE;
    grid->DrawHeaderText(pDC, columns[nColumn]->text, rectText, uiFormat, rectClip, FALSE);
    pDC->SetTextColor(clrOld);

    const int nState = GetColumnState(nColumn);
    if (nState != 0) {
        CRect rectGlyph = rect;
        // The mark stays within the height of one printed row, so in a taller header it sits at
        // the top.
        if (grid->printRowHeight > 0)
            rectGlyph.bottom = std::min<int>(rectGlyph.bottom, rectGlyph.top + grid->printRowHeight);
        const int nInset = CUIXGridCtrl::ScreenToPrinterX(pDC, 5);
        rectGlyph.DeflateRect(nInset, nInset);
        // A square at the right end: a rectangle of 300 by 60 units after the inset gives a glyph
        // from 240 to 300, then 8 units come off top and bottom.
        rectGlyph.left = std::max<int>(rectGlyph.left, rectGlyph.right - rectGlyph.Height());
        rectGlyph.DeflateRect(0, (int)(rectGlyph.Width() * kArrowInset));
        // A cell smaller than its insets turns the rectangle inside out; normalizing puts the
        // edges back in order.
        rectGlyph.NormalizeRect();
        CRect rectMeet;
        if (rectMeet.IntersectRect(rectGlyph, rectClip))
            CUIXMenuGlyphs::DrawCentered(pDC, nState > 0 ? kGlyphAscending : kGlyphDescending, rectGlyph, 0,
                                      rectGlyph.Size());
    }
    // The left edge alone is ruled here, and only when it falls inside the clip horizontally.
    if (rect.left >= rectClip.left && rect.left <= rectClip.right) {
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
    }
}
