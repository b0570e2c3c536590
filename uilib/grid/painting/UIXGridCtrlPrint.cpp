// Printing the grid: the printer fonts and colours, the bands laid out again in printer units, the rows cut
// into pages by height and the columns into slices by width, and each page drawn.
#include "UIXGridCtrl.h"

#include "UIXGridColumnsInfo.h"
#include "UIXGridRow.h"

#include <afxext.h>

#include <algorithm>

namespace {

// Counted in screen units: PrintRowNumber multiplies it by HorzScale, so a scale of 6 gives 18.
const int kRowNumberMargin = 3;

CSize ScreenResolution()
{
    // A NULL window gives the DC of the whole screen, which has to be asked for the resolution
    // that the grid's pixel sizes refer to.
    CWindowDC dc(NULL);
    return CSize(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Job

CSize CUIXGridCtrl::GetPrinterResolution(CDC* pDC)
{
    return CSize(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
}

// Converts screen pixels to printer dots, rounded to the nearest: 10 pixels at 96 dpi are 63 dots
// at 600 dpi. The lower limit of 1 keeps a screen resolution not yet filled in from becoming a
// zero divisor.
int CUIXGridCtrl::PrinterX(int nScreen) const
{
    return MulDiv(nScreen, printData.PrinterDpi.cx, std::max<int>(printData.ScreenDpi.cx, 1));
}

int CUIXGridCtrl::PrinterY(int nScreen) const
{
    return MulDiv(nScreen, printData.PrinterDpi.cy, std::max<int>(printData.ScreenDpi.cy, 1));
}

// Starts a job with clean print data and an empty row cache. The two row numbers may come in
// either order; the smaller becomes the first row. The returned pointer leads into the grid's own
// printData, so the caller must not free it, and the next call resets what it points to.
UIX_GRID_PAGE_INFO* CUIXGridCtrl::PreparePrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow)
{
    printRowHeight = 0;
    // The two resolutions are the only values carried over the reset below, so PrinterX and
    // PrinterY keep working.
    const CSize dpiPrinter = printData.PrinterDpi;
    const CSize dpiScreen = printData.ScreenDpi;
    printData = UIX_GRID_PRINT_DATA();
    printData.PrinterDpi = dpiPrinter;
    printData.ScreenDpi = dpiScreen;
    printData.PrintInfo = pInfo;
    printData.PageInfo.Init(std::min(nFirstRow, nLastRow), std::max(nFirstRow, nLastRow), 0,
                            columnsInfo.GetColumnCount(TRUE) - 1);
    runningRowId = -1;
    printRowCache.RemoveAll();
    // The print info gets the same pointer into printData, which stays the grid's property.
    if (pInfo != NULL)
        pInfo->m_lpUserData = &printData.PageInfo;
    return &printData.PageInfo;
}

// Makes the print fonts that have not been set beforehand, by scaling the grid's font to the
// printer. It returns FALSE, with the colours left untouched, when there is no usable font to
// scale.
BOOL CUIXGridCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    if (printFont == NULL || printBoldFont == NULL) {
        HFONT hFont = font != NULL ? font : GetDefaultFont();
        LOGFONT lf = {};
        if (hFont == NULL || ::GetObject(hFont, sizeof(lf), &lf) == 0)
            return FALSE;
        LOGFONT lfSystem = {};
        ::GetObject(::GetStockObject(SYSTEM_FONT), sizeof(lfSystem), &lfSystem);
        // The stock system font is a bitmap face that does not scale to printer resolution, so a
        // grid using it is refused.
        if (lstrcmpi(lf.lfFaceName, lfSystem.lfFaceName) == 0)
            return FALSE;
        const CSize dpiScreen = ScreenResolution();
        const CSize dpiPrinter = GetPrinterResolution(pDC);
        // A height of -12 at 96 dpi becomes -75 at 600 dpi, the sign and its meaning being kept. A
        // width of 0 stays 0 and leaves the choice to the font mapper.
        lf.lfHeight = MulDiv(lf.lfHeight, dpiPrinter.cy, dpiScreen.cy);
        lf.lfWidth = MulDiv(lf.lfWidth, dpiPrinter.cx, dpiScreen.cx);
        if (printFont == NULL) {
            printFont = ::CreateFontIndirect(&lf);
            // The flag records that the grid created this font itself, so DeletePrintFonts may
            // delete it. A font set from elsewhere keeps the flag off.
            printFontOwned = printFont != NULL;
        }
        if (printBoldFont == NULL) {
            // The weight is changed after the plain font is made, because both are created from
            // the same lf.
            lf.lfWeight = FW_BOLD;
            printBoldFont = ::CreateFontIndirect(&lf);
            printBoldFontOwned = printBoldFont != NULL;
        }
    }
    InitPrintColors();
    return TRUE;
}

void CUIXGridCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    DeletePrintFonts();
}

// Deletes the fonts the grid created and merely forgets the others. Both handles are cleared
// either way, so the next OnBeginPrinting makes new ones.
void CUIXGridCtrl::DeletePrintFonts()
{
    if (printFontOwned && printFont != NULL)
        ::DeleteObject(printFont);
    if (printBoldFontOwned && printBoldFont != NULL)
        ::DeleteObject(printBoldFont);
    printFont = printBoldFont = NULL;
    printFontOwned = printBoldFontOwned = FALSE;
}

// The rectangle carries four distances, not a position. Half the dots per inch is half an inch,
// such as 300 at 600 dpi.
void CUIXGridCtrl::GetPrintMargins(CRect& rect, CDC* pDC, CPrintInfo* /*pInfo*/)
{
    const CSize dpi = GetPrinterResolution(pDC);
    rect.SetRect(dpi.cx / 2, dpi.cy / 2, dpi.cx / 2, dpi.cy / 2);
}

// Fixed colours for paper, independent of those on the screen. OnBeginPrinting calls this on
// success, so colours assigned before that point are overwritten.
void CUIXGridCtrl::InitPrintColors()
{
    printFirstColor = RGB(0, 0, 0);
    printFrameColor = RGB(128, 128, 128);
    printBandColor = RGB(255, 255, 255);
    printGroupLineColor = RGB(128, 128, 128);
    printGroupFillColor = RGB(255, 255, 255);
    printIndentColor = RGB(192, 192, 192);
    printRowFillColor = RGB(255, 255, 255);
    printLineColor = RGB(192, 192, 192);
    printTextColor = RGB(0, 0, 0);
}

// Called twice over: CalcPrintLayout takes the height of rect to reserve room, and PrintPageHeader
// takes its bottom to move the drawing area. The rectangle therefore has to agree in both calls.
// Here it is empty, so no room is taken, and FALSE leaves the drawing area alone.
BOOL CUIXGridCtrl::OnDrawPageHeader(CDC* /*pDC*/, CPrintInfo* /*pInfo*/, CRect& rect)
{
    rect.SetRectEmpty();
    return FALSE;
}

// The counterpart at the page's foot: the height is reserved by CalcPrintLayout, and
// PrintPageFooter would use the top as the new lower edge.
BOOL CUIXGridCtrl::OnDrawPageFooter(CDC* /*pDC*/, CPrintInfo* /*pInfo*/, CRect& rect)
{
    rect.SetRectEmpty();
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Layout and pages

int CUIXGridCtrl::CalcPrintLayout(CDC* pDC, CPrintInfo* pInfo)
{
    // Both resolutions are set before anything is converted, since PrinterX and PrinterY read
    // them.
    printData.ScreenDpi = ScreenResolution();
    printData.PrinterDpi = GetPrinterResolution(pDC);
    CalcRowHeight();
    CalcRowHeaderWidth();
    printData.ExpandBoxWidth = PrinterX(GetExpandBoxWidth());

    CRect rectPart;
    OnDrawPageHeader(pDC, pInfo, rectPart);
    printData.PageHeaderHeight = rectPart.Height();
    // Emptied so that the header's height cannot be taken for the footer's if the call leaves the
    // rectangle as it is.
    rectPart.SetRectEmpty();
    OnDrawPageFooter(pDC, pInfo, rectPart);
    printData.PageFooterHeight = rectPart.Height();

    // A working copy: the print info's own rectangle is left whole here and is trimmed when a page
    // is printed.
    CRect rectBounds = pInfo->m_rectDraw;
    rectBounds.top += printData.PageHeaderHeight;
    rectBounds.bottom -= printData.PageFooterHeight;
    // Each band is measured under the ones above it: the printed heights feed the next rectangle.
    CRect rectBox;
    GetGroupByBoxRect(rectBox, pDC, rectBounds);
    printData.GroupByBoxHeight = rectBox.Height();
    GetHeaderRect(printData.HeaderRect, pDC, rectBounds);
    GetRowHeaderRect(printData.RowHeaderRect, pDC, rectBounds);
    GetSelectAllAreaRect(printData.SelectAllRect, pDC, rectBounds);
    // Comes last of the bands, and its result is the area that CalcPrintPages divides into pages.
    GetListRect(printData.RowsRect, pDC, rectBounds);
    return CalcPrintPages(pDC, pInfo);
}

// The array owns its pages: AddPrintPage allocates them and they are freed here.
void CUIXGridCtrl::DeletePrintPages()
{
    for (INT_PTR i = 0; i < printPages.GetSize(); i++)
        delete printPages[i];
    printPages.RemoveAll();
}

// Stores a copy on the heap, so CalcPageColumnRange can go on changing its local page for the next
// slice.
void CUIXGridCtrl::AddPrintPage(const CUIXGridPage& page)
{
    printPages.Add(new CUIXGridPage(page));
}

// Lays the rows nFrom to nTo one below the other, y being carried from row to row. It runs for all
// rows when the pages are counted, and again from a page's first row when that page is printed.
// The start lies one unit above the rows area, which CalcPrintPages matches by lowering
// rectPage.top by one.
void CUIXGridCtrl::PositionPrintRows(int nFrom, int nTo)
{
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    runningRowId = nFrom;
    PrepareRowLayout();
    int y = printData.RowsRect.top - 1;
    POSITION pos = nFrom >= 0 ? lst.FindIndex(nFrom) : NULL;
    for (int nAt = nFrom; pos != NULL && nAt <= nTo; nAt++)
        lst.GetNext(pos)->Repos(y);
}

int CUIXGridCtrl::CalcPrintPages(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    info.HorzScale = std::max(PrinterX(1), 1);
    info.VertScale = std::max(PrinterY(1), 1);
    // The layout may be calculated more than once, so pages of an earlier run must go first.
    DeletePrintPages();

    CRect rectPage = printData.RowsRect;
    rectPage.top--;
    if (virtualMode) {
        const int nLast = std::max(virtualRowCount - 1, 0);
        int nStart = std::min(nLast, info.FirstRow);
        const int nEnd = std::min(nLast, info.LastRow);
        // An area lower than one row still prints a row a page: pagination has to end.
        const int nPerPage =
            printData.RowHeight > 0 ? std::max(printData.RowsRect.Height() / printData.RowHeight, 1) : 1;
        // Rows of equal height make this plain division: an area of 1000 with rows of 300 takes 3
        // a page, so rows 0 to 7 give bands of 3, 3 and 2.
        while (nStart <= nEnd) {
            CUIXGridPage page;
            const int n = std::min(nPerPage, nEnd - nStart + 1);
            page.FirstRow = nStart;
            page.PlainRows = page.Rows = n;
            page.FirstColumn = info.FirstColumn;
            page.LastColumn = info.LastColumn;
            CalcPageColumnRange(page, rectPage);
            nStart += n;
        }
        return (int)printPages.GetSize();
    }

    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    // The whole list is laid out as one long strip, and rectPage then moves down along it like a
    // window, one page at a time.
    PositionPrintRows(0, (int)lst.GetCount() - 1);
    CUIXGridPage page;
    page.FirstRow = info.FirstRow;
    page.FirstColumn = info.FirstColumn;
    page.LastColumn = info.LastColumn;
    int nPos = info.FirstRow;
    POSITION pos = nPos >= 0 ? lst.FindIndex(nPos) : NULL;
    while (pos != NULL && nPos <= info.LastRow) {
        const CUIXGridRow* pRow = lst.GetAt(pos);
        const CRect& rect = pRow->GetRect();
        if (!rect.IsRectEmpty()) {
            // A row reaching the lower edge closes the page. With a window of 99 to 1099 and a row
            // at 1080 to 1130, the window moves to 1080 to 2080, and the same row is tried again
            // without advancing.
            if (rect.bottom >= rectPage.bottom) {
                // A row taller than a page ends the printout.
                if (page.Rows == 0)
                    break;
                CalcPageColumnRange(page, rectPage);
                // The next page starts at this row: rows may be taller than their kind's height (preview bands).
                rectPage.OffsetRect(0, rect.top - rectPage.top);
                page.FirstRow = nPos;
                page.PlainRows = page.GroupRows = page.Rows = 0;
                continue;
            }
            if (rect.bottom >= rectPage.top) {
                // Groups and plain rows are counted apart, because LayoutPrintRows and the virtual
                // branch of PrintRows multiply each count by its own row height.
                if (pRow->IsGroup())
                    page.GroupRows++;
                else
                    page.PlainRows++;
            }
        }
        // Counts list entries, those with an empty rectangle included, so that PrintRows can step
        // through the list by this number. It may exceed the sum of the group and plain counts.
        page.Rows++;
        lst.GetNext(pos);
        nPos++;
    }
    // The last page is seldom full, so it is closed here.
    if (page.Rows > 0)
        CalcPageColumnRange(page, rectPage);
    return (int)printPages.GetSize();
}

// A set treeColumn is compared with the column index; without one, the column in the first place
// of the display order carries the tree.
BOOL CUIXGridCtrl::IsPrintTreeColumn(int nColumn, int nPos) const
{
    return treeColumn >= 0 ? nColumn == treeColumn : nPos == 0;
}

// Used for both the slices and the header cells, so that the page cuts and the printed header
// agree on the tree column's width.
int CUIXGridCtrl::GetPrintTreeExtra() const
{
    return printData.PageInfo.HorzScale * (GetGroupIndent() + GetExpandBoxIndent());
}

// Cuts one band of rows into slices of page width and adds a page for each. With a page of 1000
// and columns of 400, 500 and 300, tree indents left aside, the third does not fit: the first
// slice has offset 0 and two columns, the second offset 900 and the last column. The row counts
// are copied from pageBand into each slice, and the number of slices is returned.
int CUIXGridCtrl::CalcPageColumnRange(const CUIXGridPage& pageBand, const CRect& rect)
{
    const UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    const int nPageWidth = rect.Width();
    CUIXGridPage page = pageBand;
    page.Offset = 0;
    page.Width = nPageWidth;
    const int nTotal = PrinterX(columnsInfo.GetTotalWidth());
    int nRunning = 0;
    int nOffset = 0;
    int nSlices = 0;
    int nPos = info.FirstColumn;
    int nFirst = nPos;
    int nLast = nPos;
    BOOL bEmpty = TRUE;
    while (nPos <= info.LastColumn && nOffset < nTotal) {
        const int nColumn = columnsInfo.OrderToIndex(nPos);
        if (nColumn < 0)
            break;
        int w = PrinterX(columnsInfo.GetColumnWidth(nColumn));
        if (IsPrintTreeColumn(nColumn, nPos))
            w += GetPrintTreeExtra();
        // The first column of a slice is taken whatever its width, or the loop would not advance.
        // A further one needs no forced break before it, and has to fit, be wider than a page
        // anyway, or allow splitting.
        const BOOL bPlace = bEmpty || (!IsPageBreakBeforeColumn(nColumn) &&
                                       (nRunning + w <= nPageWidth || w > nPageWidth || CanSplitColumnOnPrint(nColumn)));
        BOOL bOverflow = !bPlace;
        BOOL bCut = FALSE;
        if (bPlace) {
            nLast = nPos;
            bEmpty = FALSE;
            // The column is cut at the page edge, and nPos stays on it so that the next slice
            // begins with it. With 700 used of 1000 and a column of 500, the running width becomes
            // 700 - 1001 = -301, and adding the 500 again leaves 199 used by the rest.
            if (nRunning + w > nPageWidth) {
                bOverflow = bCut = TRUE;
            } else {
                nPos++;
                nRunning += w;
            }
        }
        if (!bOverflow)
            continue;
        const int nWidth = bCut || nRunning == 0 ? nPageWidth : std::min(nRunning, nPageWidth);
        page.Offset = nOffset;
        // One unit wider than the step of the offset, so neighbouring slices share that unit.
        page.Width = nWidth + 1;
        page.FirstColumn = nFirst;
        page.LastColumn = nLast;
        AddPrintPage(page);
        nSlices++;
        // The cut column's rest starts the next slice, left of its edge.
        nRunning = bCut ? nRunning - (nWidth + 1) : 0;
        nOffset += nWidth;
        nFirst = nLast = nPos;
        bEmpty = TRUE;
    }
    // What is left after the loop forms the last slice, which is given the full page width. If
    // everything fits on one page, this is the sole slice and has offset 0.
    page.Offset = nOffset;
    page.Width = nPageWidth;
    page.FirstColumn = nFirst;
    page.LastColumn = nLast;
    AddPrintPage(page);
    return nSlices + 1;
}

// Loads the stored page into the page info that the printing methods read, and places the rows
// anew so that the page's first row starts at the top. Pages count from 1 in the print info. A
// number outside the stored pages returns at once and leaves the previous page's values standing.
void CUIXGridCtrl::LayoutPrintRows(CDC* /*pDC*/, CPrintInfo* pInfo)
{
    const int nPage = (int)pInfo->m_nCurPage - 1;
    if (nPage < 0 || nPage >= printPages.GetSize())
        return;
    UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    const int nShown = CountRowsBetween(0, info.FirstRow, TRUE);
    const int nGroups = GetGroupRowCountBetween(0, info.FirstRow);
    info.PlainRowsBefore = nShown - nGroups;
    info.GroupRowsBefore = nGroups;
    for (int i = 0; i < nPage; i++) {
        const CUIXGridPage* pEarlier = printPages[i];
        // Slices of one band repeat its row counts, so just the one at offset 0 adds them: a band
        // of 20 rows cut into 3 slices adds 20, not 60.
        if (pEarlier->Offset == 0) {
            info.PlainRowsBefore += pEarlier->PlainRows;
            info.GroupRowsBefore += pEarlier->GroupRows;
        }
    }
    const CUIXGridPage* pPage = printPages[nPage];
    info.CurrentPage = nPage + 1;
    info.PageFirstRow = pPage->FirstRow;
    info.PagePlainRows = pPage->PlainRows;
    info.PageGroupRows = pPage->GroupRows;
    info.PageRows = pPage->Rows;
    info.SliceWidth = pPage->Width;
    info.SliceFirstColumn = pPage->FirstColumn;
    info.SliceLastColumn = pPage->LastColumn;
    info.HorzScale = std::max(PrinterX(1), 1);
    info.VertScale = std::max(PrinterY(1), 1);
    printData.VertOffset = info.GroupRowsBefore * printData.GroupRowHeight + info.PlainRowsBefore * printData.RowHeight;
    // The header and the rows' clip are shifted left by this much, which brings the slice's first
    // column to the left edge.
    printData.HorzOffset = pPage->Offset;
    printFirstColumnPos = pPage->FirstColumn;
    printLastColumnPos = pPage->LastColumn;
    // Merged areas take their printed rectangles as their cells print.
    if (!virtualMode)
        PositionPrintRows(pPage->FirstRow, info.LastRow);
}

//////////////////////////////////////////////////////////////////////////////
// A page

void CUIXGridCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CFont* pOldFont = SelectGridFont(pDC);
    pDC->SetTextColor(printTextColor);
    pDC->SetBkMode(TRANSPARENT);
    // Has to come before the drawing calls, which take the page's rows, slice and offsets from
    // what it sets.
    LayoutPrintRows(pDC, pInfo);
    // Header and footer go ahead of the group-by box because they may shrink m_rectDraw, from
    // whose top the box is measured.
    PrintPageHeader(pDC, pInfo);
    PrintPageFooter(pDC, pInfo);
    if (printData.GroupByBoxHeight > 0) {
        CRect rectBox = pInfo->m_rectDraw;
        rectBox.bottom = std::min<int>(rectBox.top + printData.GroupByBoxHeight, rectBox.bottom);
        OnDrawGroupByBox(pDC, rectBox);
    }
    PrintHeader(pDC, pInfo);
    PrintSelectAllArea(pDC, pInfo);
    PrintRows(pDC, pInfo);
    pDC->SelectObject(pOldFont);
}

void CUIXGridCtrl::PrintPageHeader(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect;
    CRect& rectDraw = pInfo->m_rectDraw;
    // The drawing area starts below the header, but its top is not moved past its bottom, so a
    // header that is too tall leaves an area of zero height.
    if (OnDrawPageHeader(pDC, pInfo, rect) && rect.bottom > rectDraw.top)
        rectDraw.top = std::min(rect.bottom, rectDraw.bottom);
}

void CUIXGridCtrl::PrintPageFooter(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect;
    CRect& rectDraw = pInfo->m_rectDraw;
    // The footer's top becomes the lower edge, held at or below the area's top in the same way.
    if (OnDrawPageFooter(pDC, pInfo, rect) && rect.top < rectDraw.bottom)
        rectDraw.bottom = std::max(rect.top, rectDraw.top);
}

// The first rectangle is the whole column, which may reach beyond the slice; rectClip is the part
// that lies on this page.
void CUIXGridCtrl::OnPrintHeaderItem(CDC* pDC, CRect rect, int nColumn, CRect rectClip)
{
    columnsInfo.PrintColumn(pDC, nColumn, rect, rectClip);
}

// Walks the columns from the first one whatever the slice, and lets the clip drop those of other
// pages. With the rows area at 50 and an offset of 900, x starts at -850; columns of 400 and 500
// end exactly at 50, where the slice's own first column begins.
void CUIXGridCtrl::PrintHeader(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    const CRect& rectHeader = printData.HeaderRect;
    if (rectHeader.IsRectEmpty())
        return;
    const UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    pDC->FillSolidRect(rectHeader, printBandColor);
    CPen pen(PS_SOLID, info.HorzScale, printFrameColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const COLORREF clrOldText = pDC->GetTextColor();
    const int nSliceRight = printData.RowsRect.left + info.SliceWidth;
    int x = printData.RowsRect.left - printData.HorzOffset;
    int nPos = 0;
    // GetNextColumn moves nWalk, while nPos counts the columns passed, those without width
    // included, so that IsPrintTreeColumn is given the true place in the order.
    for (int nWalk = 0; nWalk < columnsInfo.GetOrderEnd(); nPos++) {
        const int nColumn = columnsInfo.GetNextColumn(nWalk);
        if (nColumn == -1)
            break;
        int w = PrinterX(columnsInfo.GetColumnWidth(nColumn));
        if (IsPrintTreeColumn(nColumn, nPos))
            w += GetPrintTreeExtra();
        if (w <= 0)
            continue;
        CRect rectCell(x, rectHeader.top, x + w, rectHeader.bottom);
        CRect rectClip;
        rectClip.IntersectRect(rectCell, rectHeader);
        // Stops the cell at the slice's edge, as the header band itself can be wider than a slice
        // that ends early.
        rectClip.right = std::min<int>(rectClip.right, nSliceRight);
        if (!rectClip.IsRectEmpty()) {
            pDC->FillSolidRect(rectClip, printBandColor);
            OnPrintHeaderItem(pDC, rectCell, nColumn, rectClip);
        }
        x += w;
    }
    const int nEnd = std::min(std::min(x, (int)rectHeader.right), nSliceRight);
    // The closing line at the right is drawn when the columns end within the header band; if they
    // run on past it, this page has no right end to close.
    if (x >= rectHeader.left && x <= rectHeader.right) {
        pDC->MoveTo(nEnd, rectHeader.top);
        pDC->LineTo(nEnd, rectHeader.bottom);
    }
    // The frame lines start where the columns do, but not left of the band when an offset has
    // pushed them out.
    const int nStart = std::max((int)rectHeader.left, (int)printData.RowsRect.left - printData.HorzOffset);
    if (nEnd > nStart) {
        pDC->MoveTo(nStart, rectHeader.top);
        pDC->LineTo(nEnd, rectHeader.top);
        pDC->MoveTo(nStart, rectHeader.bottom);
        pDC->LineTo(nEnd, rectHeader.bottom);
    }
    pDC->SetTextColor(clrOldText);
    // The pen is a local object, and GDI must not have it selected when it is destroyed on return.
    pDC->SelectObject(pOldPen);
}

void CUIXGridCtrl::PrintBandCell(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(rect, printBandColor);
    CPen pen(PS_SOLID, printData.PageInfo.HorzScale, printFrameColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // A hollow brush makes Rectangle draw the frame alone and keep the fill made above.
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(rect);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CUIXGridCtrl::PrintSelectAllArea(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    const CRect& rect = printData.SelectAllRect;
    if (rect.IsRectEmpty())
        return;
    PrintBandCell(pDC, rect);
}

void CUIXGridCtrl::PrintRows(CDC* pDC, CPrintInfo* pInfo)
{
    UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    const CRect& rows = printData.RowsRect;
    CPen pen(PS_SOLID, info.HorzScale, printLineColor);
    CPen* pOldPen = pDC->SelectObject(&pen);

    // In virtual mode the heights are uniform, so counts times heights give the total.
    int nRowsHeight = info.PageGroupRows * printData.GroupRowHeight + info.PagePlainRows * printData.RowHeight;
    if (!virtualMode) {
        // The page's rows are laid out: their own heights count, bands under them included.
        nRowsHeight = 0;
        const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
        POSITION pos = info.PageFirstRow >= 0 ? lst.FindIndex(info.PageFirstRow) : NULL;
        for (int i = 0; pos != NULL && i < info.PageRows; i++) {
            const CRect& rectRow = lst.GetNext(pos)->GetRect();
            if (!rectRow.IsRectEmpty())
                nRowsHeight += rectRow.Height();
        }
    }
    const int nBottom = std::min<int>(rows.top + nRowsHeight, rows.bottom);
    // The total includes the tree column's indents.
    const int nStripWidth = PrinterX(columnsInfo.GetTotalWidth());
    // The clip ends at the last column or at the slice's edge, whichever comes first. With the
    // rows at 50, an offset of 900 and a strip of 1200 the columns end at 350, well before a slice
    // edge at 1050.
    const int nRight = std::min<int>(rows.left - printData.HorzOffset + nStripWidth, rows.left + info.SliceWidth);
    CRect rectClip(rows.left - printData.HorzOffset, rows.top, nRight, nBottom);
    rectClip.IntersectRect(rectClip, rows);
    // Set before any row prints: PrintRow reads this clip for its bands, and DrawMergedArea tests
    // the merged areas against the copy in printArea.
    info.SetClipRect(rectClip);
    printArea = rectClip;

    BeginMergedPaintPass();
    if (virtualMode) {
        PrintVirtualRows(pDC, pInfo);
    } else {
        const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
        POSITION pos = info.PageFirstRow >= 0 ? lst.FindIndex(info.PageFirstRow) : NULL;
        for (int i = 0; pos != NULL && i < info.PageRows; i++) {
            CUIXGridRow* pRow = lst.GetNext(pos);
            // FALSE means that the row starts below the rows area; those after it lie lower still,
            // so the loop ends.
            if (!PrintRow(pDC, pInfo, pRow))
                break;
            PrintRowHeader(pDC, pInfo, pRow);
        }
    }
    // Follows the rows, because printing them is what fills the queue, and drawing the areas last
    // keeps the cells from covering them.
    DrawMergedCells(pDC);
    pDC->SelectObject(pOldPen);
}

// The page's rows come from the print row cache, fetched from the owner when not there yet.
void CUIXGridCtrl::PrintVirtualRows(CDC* pDC, CPrintInfo* pInfo)
{
    const UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    PrepareRowLayout();
    for (int j = 0; j < info.PageRows; j++) {
        const int nRowId = info.PageFirstRow + j;
        CUIXGridRow* pRow = printRowCache.GetRow(nRowId);
        if (pRow == NULL) {
            pRow = CreateVirtualRow(nRowId);
            // A row the cache does not take is deleted here, and deleting NULL does nothing when
            // the creation failed. Either way the page ends at this row. A row that was stored
            // must not be deleted, as later pages may fetch it again.
            if (pRow == NULL || !printRowCache.SetRow(nRowId, pRow)) {
                delete pRow;
                break;
            }
        }
        runningRowId = nRowId;
        // Placed by its number on the page, not from the row before: with the area at 100 and a
        // height of 300, the third row starts from 699. The one unit less matches
        // PositionPrintRows.
        int y = printData.RowsRect.top + j * printData.RowHeight - 1;
        pRow->Repos(y);
        PrintRow(pDC, pInfo, pRow);
        PrintRowHeader(pDC, pInfo, pRow);
    }
}

// Draws from back to front: indent, band, expand box, name and then the cells. FALSE tells
// PrintRows to stop; a row that is empty or ends above the area is skipped with TRUE, since later
// ones may still show.
BOOL CUIXGridCtrl::PrintRow(CDC* pDC, CPrintInfo* /*pInfo*/, CUIXGridRow* pRow)
{
    const CRect rectRow = pRow->GetRect();
    const CRect& rows = printData.RowsRect;
    if (rectRow.IsRectEmpty())
        return TRUE;
    if (rectRow.top >= rows.bottom)
        return FALSE;
    if (rectRow.bottom < rows.top)
        return TRUE;
    const UIX_GRID_PAGE_INFO& info = printData.PageInfo;
    // Sorting without grouping shows the rows as a flat list, so neither level indent nor expand
    // box is drawn then.
    const BOOL bTree = !IsSorted() || IsGrouped();
    const int nHierarchy = bTree ? pRow->GetHierarchyLevel() * GetLevelIndent() * info.HorzScale : 0;

    CRect rectIndent(rectRow.left, rectRow.top + info.VertScale,
                     rectRow.left + info.HorzScale * GetExpandBoxIndent() + nHierarchy, rectRow.bottom + info.VertScale);
    const int nFirstColumn = columnsInfo.OrderToIndex(0);
    if (nFirstColumn >= 0) {
        // Keeps the indent of deeply nested rows within the first column, its tree indents
        // included.
        const int nLimit = PrinterX(columnsInfo.GetColumnWidth(nFirstColumn) + GetGroupIndent() + GetExpandBoxIndent());
        if (nLimit > 0)
            rectIndent.right = std::min<int>(rectIndent.right, rectRow.left + nLimit);
    }
    CRect rectFill;
    if (rectFill.IntersectRect(rectIndent, rows))
        pDC->FillSolidRect(rectFill, printIndentColor);

    const CRect rectClip = info.GetClipRect();
    // A group row the grid made holds its caption in a cell of its own: printed as its name, as on the screen,
    // never as a cell besides.
    const BOOL bCells = pRow->HasValueItems() && !pRow->IsGroupByValueRow();
    if (!bCells) {
        CRect rectBand(rectIndent.right, rectRow.top + info.VertScale, rectRow.right, rectRow.bottom + info.VertScale);
        if (rectFill.IntersectRect(rectBand, rectClip)) {
            // FillSolidRect changes the DC's background colour, so it is kept and put back for the
            // text that follows.
            const COLORREF clrOldBk = pDC->GetBkColor();
            pDC->FillSolidRect(rectFill, printRowFillColor);
            if (pRow->IsGroup()) {
                // The line under a group straddles the lower edge of the band, one VertScale above
                // it and one below.
                CRect rectBar(rectFill.left, rectBand.bottom - info.VertScale, rectFill.right,
                              rectBand.bottom + info.VertScale);
                pDC->FillSolidRect(rectBar, printGroupLineColor);
            }
            pDC->SetBkColor(clrOldBk);
        }
    }
    int xName = rectIndent.right;
    if (pRow->IsGroup() && bTree) {
        CRect rectBox(rectIndent.right, rectRow.top, rectIndent.right + printData.ExpandBoxWidth, rectRow.bottom);
        CRect rectBoxClip;
        // The clip test just decides whether to draw; the button gets its whole box, so its shape
        // does not change at the page edge.
        if (rectBoxClip.IntersectRect(rectBox, rectClip))
            pRow->OnDrawExpandButton(pDC, rectBox);
        xName = rectBox.right;
    }
    if (xName < rectRow.right) {
        CFont* pOldFont = NULL;
        // FromHandle wraps the handle without owning it, so the bold font survives here and is
        // freed by DeletePrintFonts.
        if (pRow->IsGroup() && printBoldFont != NULL)
            pOldFont = pDC->SelectObject(CFont::FromHandle(printBoldFont));
        pRow->OnPrintName(pDC, CRect(xName, rectRow.top, rectRow.right, rectRow.bottom));
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
    }
    if (bCells)
        pRow->OnPrintItems(pDC);
    return TRUE;
}

// Takes its height from the row and its width from the header column. Cutting it to the header
// area drops the cell when there is no such column or the row lies outside the page.
void CUIXGridCtrl::PrintRowHeader(CDC* pDC, CPrintInfo* pInfo, CUIXGridRow* pRow)
{
    const CRect& rectHeader = printData.RowHeaderRect;
    const CRect& rectRow = pRow->GetRect();
    CRect rectCell(rectHeader.left, rectRow.top, rectHeader.right, rectRow.bottom);
    rectCell.IntersectRect(rectCell, rectHeader);
    if (rectCell.IsRectEmpty())
        return;
    PrintBandCell(pDC, rectCell);
    if (rowNumbers)
        PrintRowNumber(pDC, pInfo, pRow, rectCell);
}

// Numbers start at 1, so row id 0 prints as 1, and a negative id leaves the text empty.
void CUIXGridCtrl::PrintRowNumber(CDC* pDC, CPrintInfo* /*pInfo*/, CUIXGridRow* pRow, CRect rectCell)
{
    CString strText;
    if (pRow->GetRowId() >= 0)
        strText.Format(_T("%d"), pRow->GetRowId() + 1);
    const int nMargin = kRowNumberMargin * printData.PageInfo.HorzScale;
    rectCell.DeflateRect(nMargin, 0);
    CRect rectClip;
    // A column narrower than the two margins has nothing left after the deflation, and the number
    // is left out.
    if (!rectClip.IntersectRect(rectCell, printData.RowHeaderRect))
        return;
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const CSize size = pDC->GetTextExtent(strText);
    int y = rectCell.top + nMargin;
    // A single line is centred, with the descent added so that the digits look centred: a cell of
    // 100, text of 60 and a descent of 12 start 26 below the top. Rows of several lines keep the
    // number at the top margin.
    if (pRow->GetLinesNumber() <= 1)
        y = rectCell.top + (rectCell.Height() + tm.tmDescent - size.cy) / 2;
    // Zero stands for left and top alignment without using the current position, which is what the
    // coordinates below rely on.
    pDC->SetTextAlign(0);
    ::ExtTextOutW(pDC->GetSafeHdc(), rectCell.left, y, ETO_CLIPPED, &rectClip, strText, strText.GetLength(), NULL);
}
