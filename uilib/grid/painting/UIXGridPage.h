// The grid's print job: one record per printed page (a band of rows and a slice of columns), the job's page info
// that the print info's user data points to, and the grid's printing state.
//   CUIXGridPage, UIX_GRID_PAGE_INFO, UIX_GRID_PRINT_DATA
#pragma once
#include <afxwin.h>

class CPrintInfo;

// One printed page: a band of row positions and a slice of the column strip.
class CUIXGridPage : public CObject
{
public:
    CUIXGridPage() = default;
    // A record is a value: copies carry the eight fields.
    CUIXGridPage(const CUIXGridPage& other) : CObject() { *this = other; }
    CUIXGridPage& operator=(const CUIXGridPage& other)
    {
        FirstRow = other.FirstRow;
        PlainRows = other.PlainRows;
        GroupRows = other.GroupRows;
        Rows = other.Rows;
        Offset = other.Offset;
        Width = other.Width;
        FirstColumn = other.FirstColumn;
        LastColumn = other.LastColumn;
        return *this;
    }

    // Position in the displayed row list (the row index in virtual mode).
    int FirstRow = 0;
    int PlainRows = 0;
    int GroupRows = 0;
    // Every position the band covers, shown or hidden.
    int Rows = 0;
    // The slice's start from the left end of the column strip and its width, in printer units.
    int Offset = 0;
    int Width = 0;
    // Display positions.
    int FirstColumn = 0;
    int LastColumn = 0;
};

// 32-bit fields in this order: the job's rows and columns, the counts before the current page, the current
// page, its clip rectangle and the scales.
struct UIX_GRID_PAGE_INFO
{
    int FirstRow;
    int LastRow;
    int FirstColumn;
    int LastColumn;
    int Reserved;
    int PlainRowsBefore;
    int GroupRowsBefore;
    int CurrentPage;
    int PageFirstRow;
    int PagePlainRows;
    int PageGroupRows;
    int PageRows;
    int SliceWidth;
    int SliceFirstColumn;
    int SliceLastColumn;
    int ClipLeft;
    int ClipTop;
    int ClipRight;
    int ClipBottom;
    int HorzScale;
    int VertScale;

    void Init(int nFirstRow, int nLastRow, int nFirstColumn, int nLastColumn)
    {
        FirstRow = nFirstRow;
        LastRow = nLastRow;
        FirstColumn = nFirstColumn;
        LastColumn = nLastColumn;
        Reserved = PlainRowsBefore = GroupRowsBefore = 0;
        CurrentPage = 1;
        PageFirstRow = PagePlainRows = PageGroupRows = PageRows = 0;
        SliceWidth = SliceFirstColumn = SliceLastColumn = 0;
        ClipLeft = ClipTop = ClipRight = ClipBottom = 0;
        HorzScale = VertScale = 1;
    }
    CRect GetClipRect() const { return CRect(ClipLeft, ClipTop, ClipRight, ClipBottom); }
    void SetClipRect(const CRect& rect)
    {
        ClipLeft = rect.left;
        ClipTop = rect.top;
        ClipRight = rect.right;
        ClipBottom = rect.bottom;
    }
};

// The grid's printing state: heights and areas in printer units, the offsets of the current page, the job.
struct UIX_GRID_PRINT_DATA
{
    int RowHeight = 0;
    int GroupRowHeight = 0;
    int GroupByBoxHeight = 0;
    int RowHeaderWidth = 0;
    int PageHeaderHeight = 0;
    int PageFooterHeight = 0;
    CRect HeaderRect;
    CRect RowHeaderRect;
    CRect SelectAllRect;
    CRect RowsRect;
    // The sum of the heights of the rows of the earlier pages, and the current slice's offset.
    int VertOffset = 0;
    int HorzOffset = 0;
    CPrintInfo* PrintInfo = NULL;
    UIX_GRID_PAGE_INFO PageInfo = {};
    int ExpandBoxWidth = 0;
    // The printer's and the screen's dots per inch, taken when the job is laid out.
    CSize PrinterDpi = CSize(96, 96);
    CSize ScreenDpi = CSize(96, 96);
};
