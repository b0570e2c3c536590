// bench_grid - the speed and the memory of the grid control, one numbered part per area.
//
//   bench_grid.exe [rows] [rounds] [parts]
//     rows    rows of the grid (default 100000), ten columns of ten-character text cells each
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 1)
//
//   1. fill and layout   a grid in a 1000 x 700 top-level window filled through the row and item factories with
//                        AddRow without redraw, then its first AdjustLayout; the private bytes the filled rows
//                        take, per cell
//   2. sort and group    the same grid with a shuffled text column, a shuffled VT_I4 column and a column of 100
//                        distinct texts: sorting by the text column, by the VT_I4 column, and grouping by the
//                        column of 100 values (each with the layout that follows)
//   3. paint, scroll     the filled grid repainted whole (beside a grid of 100 rows), SB_PAGEDOWN and one wheel
//      and select        notch each handled and painted, and Ctrl+A with the repaint after it
//   4. copy and paste    10,000 rows x 10 cells selected, prepared and written through the cells serializer into
//                        a memory file, then read back and pasted over the same cells; the extra private bytes
//                        at the peak of each way against the stream's size
//   5. keys              1,000 Down keys and 100 Page Down keys through WM_KEYDOWN, each painted; F2 to a shown
//                        editor
//   6. report control    10,000 report rows with two-line descriptions and previews on: the first layout (every
//                        description measured once) and one full repaint
//   7. clipboard         Ctrl+A on the filled grid, then Copy through the real clipboard (text, "HTML Format" and
//                        the grid format); a 1,000 x 10 block of the grid format pasted back at the top
//   8. filter bar        the filled grid with its filter bar: one character typed into column 0's edit, through
//                        the filtering layout to the repaint
//   9. column drop       a column of the filled grid dropped at another place by the mouse, with the layout
//                        and the repaint
//   a. list control      a themed list control of 10,000 items sorted by a click on its column header
//   b. find, print and   Search for a missing text over the filled grid; the print layout of all its rows on a
//      drop              300-dpi letter page and one of its pages printed into a DIB of that size; a 100 x 10
//                        block dragged over and dropped on another grid
//   d. virtual mode      a grid of 1,000,000 virtual rows x 10 whose owner answers every data request with a
//                        ten-character text: one page scrolled (SB_PAGEDOWN, painted), the thumb dropped at the
//                        end (painted), and the private bytes the row cache holds after pages all over the grid
//   e. column width and  a column's width changed as a border drag sets it (SetColumnWidth, the layout and the
//      merged areas      repaint); SB_PAGEDOWN through rows whose every two neighbouring cells are merged,
//                        against the same scroll without merged areas
//   f. sort by number    the filled grid as a program keeps it (a grid class of its own, derived from the
//                        library's, whose comparisons it leaves alone; and the library's grid itself) with a
//                        VT_I4 column of the row numbers shuffled: sorted by it through SetSortColumn (the first
//                        sort after the fill, then descending) and through a click on its header, each with the
//                        layout and the repaint after it, against the floor: a plain std::sort of as many
//                        (value, row) pairs in the same run
//   c. filter popup      column 0 of the filled grid holding 5,000 distinct texts: the header's filter popup
//                        opened (values collected, popup and list built and painted), one character typed into
//                        its search box (the list refilled and painted), and FilterRow over every row for an
//                        entry of 2,500 selected values
//
// Run it under Wine and Xvfb: tools/wine-run build/x64/bench/bench_grid.exe
#include <afxwin.h>
#include <afxext.h>
#include <afxole.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BenchParts.h"
#include "GridMergedCells.h"
#include "BenchVirtualGrid.h"
#include "Stopwatch.h"
#include "UIXGridCtrl.h"
#include "UIXGridFilterEdit.h"
#include "UIXGridFilterPopupMenu.h"
#include "UIXListCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXGridSerializeManager.h"
#include "UIXReportCtrl.h"

static CWinApp theApp(_T("BenchGrid"));

namespace {

const int kColumns = 10;
const int kDefaultRows = 100000;
const int kDefaultRounds = 3;
const CRect kWindowRect(0, 0, 1000, 700);

// Writing this many bytes of fresh memory for the first time: what the machine's page faults cost alone.
double FirstTouchSeconds(SIZE_T nBytes)
{
    BYTE* p = (BYTE*)::VirtualAlloc(NULL, nBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (p == NULL)
        return -1;
    Stopwatch touch;
    memset(p, 1, nBytes);
    const double dblSeconds = touch.Seconds();
    ::VirtualFree(p, 0, MEM_RELEASE);
    return dblSeconds;
}

// A top-level window holding one grid that fills it.
class GridFrame
{
public:
    BOOL Create()
    {
        if (!m_frame.CreateEx(0, AfxRegisterWndClass(0), _T("bench_grid"), WS_POPUP | WS_VISIBLE, kWindowRect, NULL, 0))
            return FALSE;
        CRect rect;
        m_frame.GetClientRect(rect);
        if (!grid.Create(WS_CHILD | WS_VISIBLE, rect, &m_frame, 1))
            return FALSE;
        for (int i = 0; i < kColumns; i++) {
            CString strName;
            strName.Format(_T("Column %d"), i);
            grid.InsertColumn(i, strName, 90);
        }
        return TRUE;
    }
    ~GridFrame()
    {
        if (grid.GetSafeHwnd() != NULL)
            grid.DestroyWindow();
        if (m_frame.GetSafeHwnd() != NULL)
            m_frame.DestroyWindow();
    }

    CUIXGridCtrl grid;

private:
    CWnd m_frame;
};

// Rows of ten-character texts, each cell its own value.
void Fill(CUIXGridCtrl& grid, int nRows)
{
    wchar_t szText[11];
    for (int nRow = 0; nRow < nRows; nRow++) {
        CUIXGridRow* pRow = grid.CreateRow(kColumns);
        for (int nColumn = 0; nColumn < kColumns; nColumn++) {
            swprintf(szText, 11, L"r%06dc%02d", nRow, nColumn);
            pRow->ItemAt(nColumn)->SetValue(_variant_t(szText), FALSE);
        }
        grid.AddRow(pRow, FALSE);
    }
}

void PartFillAndLayout(int nRows, int nRounds)
{
    double dblFill = 1e9, dblFillCpu = 1e9, dblLayout = 1e9, dblLayoutCpu = 1e9, dblBytes = 0;
    for (int i = 0; i < nRounds; i++) {
        GridFrame frame;
        if (!frame.Create()) {
            printf("1. fill and layout: the grid window could not be created\n");
            return;
        }
        const SIZE_T nBefore = PrivateBytes();
        Stopwatch fill;
        Fill(frame.grid, nRows);
        dblFill = std::min(dblFill, fill.Seconds());
        dblFillCpu = std::min(dblFillCpu, fill.ThreadSeconds());
        // Later rounds reuse the memory the first one gave back: only the first shows what the cells take.
        if (i == 0)
            dblBytes = (double)(PrivateBytes() - nBefore) / ((double)nRows * kColumns);
        Stopwatch layout;
        frame.grid.AdjustLayout();
        dblLayout = std::min(dblLayout, layout.Seconds());
        dblLayoutCpu = std::min(dblLayoutCpu, layout.ThreadSeconds());
    }
    printf("1. fill and layout: %d rows x %d text cells (wall clock, and the thread's processor time)\n", nRows,
           kColumns);
    printf("   fill through the factories and AddRow without redraw  %8.3f s  %8.3f s   (limit 1 s)\n", dblFill,
           dblFillCpu);
    printf("   first AdjustLayout                                      %8.1f ms %8.1f ms  (limit 100 ms)\n",
           dblLayout * 1000, dblLayoutCpu * 1000);
    printf("   private bytes per cell                                  %8.0f     (limit 700; the item object %u)\n",
           dblBytes, (unsigned)sizeof(CUIXGridItem));
    // Most of the fill is the first writing of its memory; the machine's share of it:
    printf("   first writing of as many fresh bytes, alone             %8.3f s\n",
           FirstTouchSeconds((SIZE_T)(dblBytes * nRows * kColumns)));
}

// Column 0 a shuffled text, column 1 a shuffled VT_I4, column 2 one of 100 texts.
void ShuffleKeys(CUIXGridCtrl& grid, int nRows)
{
    wchar_t szText[16];
    int nRow = 0;
    for (POSITION pos = grid.rows.GetHeadPosition(); pos != NULL; nRow++) {
        CUIXGridRow* pRow = grid.rows.GetNext(pos);
        // 7919 is a prime: the products run through every row number once.
        const int nShuffled = (int)(((long long)nRow * 7919) % nRows);
        swprintf(szText, 16, L"r%06d", nShuffled);
        pRow->ItemAt(0)->SetValue(_variant_t(szText), FALSE);
        // An item keeps the type of its value: the text goes first.
        pRow->ItemAt(1)->EmptyValue(FALSE);
        pRow->ItemAt(1)->SetValue(_variant_t((long)nShuffled), FALSE);
        swprintf(szText, 16, L"g%03d", (nRow * 31) % 100);
        pRow->ItemAt(2)->SetValue(_variant_t(szText), FALSE);
    }
}

void PartSortAndGroup(int nRows, int nRounds)
{
    struct Best
    {
        double wall = 1e9;
        double cpu = 1e9;
        void Keep(const Stopwatch& watch)
        {
            wall = std::min(wall, watch.Seconds());
            cpu = std::min(cpu, watch.ThreadSeconds());
        }
    };
    Best text, number, group;
    for (int i = 0; i < nRounds; i++) {
        GridFrame frame;
        if (!frame.Create()) {
            printf("2. sort and group: the grid window could not be created\n");
            return;
        }
        CUIXGridCtrl& grid = frame.grid;
        Fill(grid, nRows);
        ShuffleKeys(grid, nRows);
        grid.AdjustLayout();
        Stopwatch watchText;
        grid.SetSortColumn(0);
        text.Keep(watchText);
        Stopwatch watchNumber;
        grid.SetSortColumn(1);
        number.Keep(watchNumber);
        grid.GetColumnsInfo().RemoveAllSortColumns();
        Stopwatch watchGroup;
        grid.InsertGroupColumn(0, 2);
        group.Keep(watchGroup);
    }
    printf("2. sort and group: %d rows (wall clock, and the thread's processor time; each with its layout)\n", nRows);
    printf("   sort by a text column                                   %8.3f s  %8.3f s   (limit 0.5 s)\n", text.wall,
           text.cpu);
    printf("   sort by a VT_I4 column                                  %8.3f s  %8.3f s   (limit 0.3 s)\n",
           number.wall, number.cpu);
    printf("   group by a column of 100 values                         %8.3f s  %8.3f s   (limit 0.6 s)\n",
           group.wall, group.cpu);
}

// A program's grid: a class of its own over the library's (here to hear of selection changes), which leaves the
// comparisons of rows and items as they are.
class CProgramGrid : public CUIXGridCtrl
{
public:
    void OnSelChanged(const CUIXGridRange& range, BOOL bSelect) override
    {
        selectionChanges++;
        CUIXGridCtrl::OnSelChanged(range, bSelect);
    }
    int selectionChanges = 0;
};

// The best wall-clock time of a measured step, in ms (the thread's processor time under Wine counts in steps of
// ten).
struct SortTimes
{
    double wall = 1e9;
    void Keep(const Stopwatch& watch) { wall = std::min(wall, watch.Seconds() * 1000); }
};

// The floor of a sort: std::sort of as many (value, row) pairs as the grid has rows, values as the grid's.
SortTimes PairSort(int nRows, int nRounds)
{
    std::vector<std::pair<int, int>> shuffled((size_t)nRows);
    for (int nRow = 0; nRow < nRows; nRow++)
        shuffled[(size_t)nRow] = {(int)(((long long)nRow * 7919) % nRows), nRow};
    SortTimes best;
    for (int i = 0; i < nRounds; i++) {
        std::vector<std::pair<int, int>> pairs = shuffled;
        Stopwatch watch;
        std::sort(pairs.begin(), pairs.end());
        best.Keep(watch);
    }
    return best;
}

// One grid class: the first sort after the fill (SetSortColumn, ascending), then SetSortColumn descending, then a
// header click (ascending again); each the best of the rounds, with the layout and the repaint.
template <typename Grid>
void SortByNumber(int nRows, int nRounds, SortTimes& first, SortTimes& descending, SortTimes& click)
{
    for (int i = 0; i < nRounds; i++) {
        CWnd frameWnd;
        Grid grid;
        if (!frameWnd.CreateEx(0, AfxRegisterWndClass(0), _T("bench_grid"), WS_POPUP | WS_VISIBLE, kWindowRect, NULL,
                               0))
            return;
        CRect rect;
        frameWnd.GetClientRect(rect);
        if (!grid.Create(WS_CHILD | WS_VISIBLE, rect, &frameWnd, 1))
            return;
        for (int nColumn = 0; nColumn < kColumns; nColumn++) {
            CString strName;
            strName.Format(_T("Column %d"), nColumn);
            grid.InsertColumn(nColumn, strName, 90);
        }
        Fill(grid, nRows);
        int nRow = 0;
        for (POSITION pos = grid.rows.GetHeadPosition(); pos != NULL; nRow++) {
            CUIXGridRow* pRow = grid.rows.GetNext(pos);
            // An item keeps the type of its value: the text goes first.
            pRow->ItemAt(1)->EmptyValue(FALSE);
            pRow->ItemAt(1)->SetValue(_variant_t((long)(((long long)nRow * 7919) % nRows)), FALSE);
        }
        grid.AdjustLayout();
        grid.UpdateWindow();
        Stopwatch watchFirst;
        grid.SetSortColumn(1);
        grid.UpdateWindow();
        first.Keep(watchFirst);
        Stopwatch watchDescending;
        grid.SetSortColumn(1, FALSE);
        grid.UpdateWindow();
        descending.Keep(watchDescending);
        // A click on the header of the descending column sorts it ascending.
        CRect rectCell;
        grid.GetColumnsInfo().GetColumnRect(1, rectCell);
        const CPoint point = rectCell.CenterPoint();
        CPoint ptScreen = point;
        grid.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        PumpAll();
        Stopwatch watchClick;
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        PumpAll();
        grid.UpdateWindow();
        click.Keep(watchClick);
        if (grid.GetColumnsInfo().GetColumnState(1) != 1)
            printf("   (the header click did not sort)\n");
        grid.DestroyWindow();
        frameWnd.DestroyWindow();
    }
}

void PartSortByNumber(int nRows, int nRounds)
{
    SortTimes programFirst, programDescending, programClick;
    SortByNumber<CProgramGrid>(nRows, nRounds, programFirst, programDescending, programClick);
    SortTimes libraryFirst, libraryDescending, libraryClick;
    SortByNumber<CUIXGridCtrl>(nRows, nRounds, libraryFirst, libraryDescending, libraryClick);
    // Last: the floor is measured when the grids' memory is given back, as a program's own sort would run.
    const SortTimes floor = PairSort(nRows, std::max(nRounds, 5));
    printf("f. sort by a number column: %d rows x %d cells, a shuffled VT_I4 column (wall clock, and against the\n",
           nRows, kColumns);
    printf("   floor; each with the layout and the repaint; goal 3 x the floor)\n");
    printf("   the floor: std::sort of %d (value, row) pairs         %8.2f ms\n", nRows, floor.wall);
    const struct
    {
        const char* name;
        const SortTimes& ms;
    } lines[] = {
        {"program's grid: the first sort after the fill    ", programFirst},
        {"program's grid: SetSortColumn, descending        ", programDescending},
        {"program's grid: a header click, ascending        ", programClick},
        {"library's grid: the first sort after the fill    ", libraryFirst},
        {"library's grid: SetSortColumn, descending        ", libraryDescending},
        {"library's grid: a header click, ascending        ", libraryClick},
    };
    for (const auto& line : lines)
        printf("   %s     %8.2f ms  %5.1f x\n", line.name, line.ms.wall, line.ms.wall / std::max(floor.wall, 0.001));
    // The first sort lays its shown list (24 bytes a row) in memory the grid had not written before.
    printf("   first writing of as many fresh bytes as the shown list  %8.2f ms\n",
           FirstTouchSeconds((SIZE_T)nRows * 24) * 1000);
}

double FullRepaintMs(CUIXGridCtrl& grid, int nRounds)
{
    return BestMs(nRounds, [&] { grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); });
}

void PartPaintScrollSelect(int nRows, int nRounds)
{
    double dblSmall = 0;
    {
        GridFrame frame;
        if (!frame.Create()) {
            printf("3. paint, scroll and select: the grid window could not be created\n");
            return;
        }
        Fill(frame.grid, 100);
        frame.grid.AdjustLayout();
        dblSmall = FullRepaintMs(frame.grid, nRounds);
    }
    GridFrame frame;
    frame.Create();
    CUIXGridCtrl& grid = frame.grid;
    Fill(grid, nRows);
    grid.AdjustLayout();
    grid.UpdateWindow();
    const double dblFull = FullRepaintMs(grid, nRounds);
    const HWND hBar = grid.vertScrollBar.GetSafeHwnd();
    const double dblPage = BestMs(nRounds, [&] { grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, (LPARAM)hBar); });
    CRect rect;
    grid.GetWindowRect(rect);
    const LPARAM lPoint = MAKELPARAM(rect.left + 100, rect.top + 100);
    const double dblWheel = BestMs(nRounds, [&] { grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), lPoint); });
    grid.SetCurSel(CUIXGridCellId(3, 2));
    double dblAll = 1e9;
    for (int i = 0; i < nRounds; i++) {
        grid.SetCurSel(CUIXGridCellId(3, 2), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE);
        Stopwatch watch;
        grid.SetCurSel(CUIXGridCellId(-1, -1), UIX_GRID_SEL_ALL);
        grid.UpdateWindow();
        dblAll = std::min(dblAll, watch.Seconds() * 1000);
    }
    printf("3. paint, scroll and select: %d rows x %d cells in a %d x %d window (wall clock)\n", nRows, kColumns,
           kWindowRect.Width(), kWindowRect.Height());
    printf("   one full repaint                                        %8.2f ms  (limit 30 ms; 100 rows %.2f ms)\n",
           dblFull, dblSmall);
    printf("   SB_PAGEDOWN handled and painted                         %8.2f ms  (limit 15 ms)\n", dblPage);
    printf("   one wheel notch                                         %8.2f ms  (limit 10 ms)\n", dblWheel);
    printf("   Ctrl+A and the repaint after it                         %8.2f ms  (limit 50 ms)\n", dblAll);
}

void PartCopyPaste(int nRounds)
{
    const int nRows = 10000;
    double dblCopy = 1e9, dblPaste = 1e9, dblCopyPeak = 0, dblPastePeak = 0;
    ULONGLONG nStream = 0;
    for (int i = 0; i < nRounds; i++) {
        GridFrame frame;
        if (!frame.Create()) {
            printf("4. copy and paste: the grid window could not be created\n");
            return;
        }
        Fill(frame.grid, nRows);
        frame.grid.AdjustLayout();
        frame.grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE, FALSE);
        frame.grid.SetCurSel(CUIXGridCellId(nRows - 1, kColumns - 1), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_CONTINUE,
                             FALSE);
        CMemFile file(1 << 20);
        const SIZE_T nBefore = PrivateBytes();
        SIZE_T nCopyPeak = 0;
        {
            CUIXGridSerializeManager source(&frame.grid);
            Stopwatch copy;
            BOOL bCopied = source.PrepareDataFromSelection() && source.SerializeTo(file);
            dblCopy = std::min(dblCopy, copy.Seconds());
            if (!bCopied) {
                printf("4. copy and paste: the copy failed\n");
                return;
            }
            // The blocks and the stream are both alive here: the copy's peak.
            nCopyPeak = PrivateBytes() - nBefore;
        }
        nStream = file.GetLength();
        dblCopyPeak = std::max(dblCopyPeak, (double)nCopyPeak - (double)nStream);
        file.SeekToBegin();
        const SIZE_T nBeforePaste = PrivateBytes();
        CUIXGridSerializeManager receiver(&frame.grid);
        Stopwatch paste;
        BOOL bPasted = receiver.SerializeFrom(file) && receiver.Paste(CUIXGridCellId(0, 0), FALSE);
        dblPaste = std::min(dblPaste, paste.Seconds());
        if (!bPasted) {
            printf("4. copy and paste: the paste failed\n");
            return;
        }
        dblPastePeak = std::max(dblPastePeak, (double)(PrivateBytes() - nBeforePaste));
    }
    printf("4. copy and paste: %d rows x %d cells through the cells serializer, stream %.1f MB\n", nRows, kColumns,
           nStream / 1048576.0);
    printf("   copy (prepare and write)                                %8.3f s   (limit 0.5 s)\n", dblCopy);
    printf("   paste (read and replace)                                %8.3f s   (limit 0.5 s)\n", dblPaste);
    printf("   extra private bytes beside the stream, copy / paste     %8.2f / %.2f x the stream (limit 2)\n",
           dblCopyPeak / (double)nStream, dblPastePeak / (double)nStream);
}

// Each key goes to the grid as its message loop hands it on, and the window is painted before the next.
double KeysSeconds(CUIXGridCtrl& grid, UINT nKey, int nCount)
{
    Stopwatch watch;
    for (int i = 0; i < nCount; i++) {
        grid.SendMessage(WM_KEYDOWN, nKey, 1);
        grid.UpdateWindow();
    }
    return watch.Seconds();
}

void PartKeys(int nRows, int nRounds)
{
    double dblDown = 1e9, dblPage = 1e9, dblEdit = 1e9;
    for (int i = 0; i < nRounds; i++) {
        GridFrame frame;
        if (!frame.Create()) {
            printf("5. keys: the grid window could not be created\n");
            return;
        }
        CUIXGridCtrl& grid = frame.grid;
        Fill(grid, nRows);
        grid.AdjustLayout();
        grid.SetFocus();
        grid.SetCurSel(CUIXGridCellId(0, 1));
        grid.UpdateWindow();
        dblDown = std::min(dblDown, KeysSeconds(grid, VK_DOWN, 1000));
        dblPage = std::min(dblPage, KeysSeconds(grid, VK_NEXT, 100));
        Stopwatch watch;
        grid.SendMessage(WM_KEYDOWN, VK_F2, 1);
        CUIXGridRow* pRow = grid.GetActiveRow();
        CWnd* pEdit = pRow != NULL ? pRow->GetInPlaceEditWnd() : NULL;
        if (pEdit != NULL)
            pEdit->UpdateWindow();
        if (pEdit != NULL)
            dblEdit = std::min(dblEdit, watch.Seconds());
        grid.EndEditItem(FALSE);
    }
    printf("5. keys: %d rows x %d cells (wall clock, each key painted)\n", nRows, kColumns);
    printf("   1,000 Down keys                                         %8.3f s   (limit 2 s)\n", dblDown);
    printf("   100 Page Down keys                                      %8.3f s   (limit 1.5 s)\n", dblPage);
    printf("   F2 to a shown editor                                    %8.2f ms  (limit 20 ms)\n", dblEdit * 1000);
}

void PartReport(int nRounds)
{
    const int nReportRows = 10000;
    double dblLayout = 1e9, dblPaint = 1e9;
    for (int i = 0; i < nRounds; i++) {
        CWnd frame;
        if (!frame.CreateEx(0, AfxRegisterWndClass(0), _T("bench_grid"), WS_POPUP | WS_VISIBLE, kWindowRect, NULL, 0))
            return;
        CUIXReportCtrl report;
        report.previewShown = TRUE;
        CRect rect;
        frame.GetClientRect(rect);
        report.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 1);
        for (int c = 0; c < 3; c++)
            report.InsertColumn(c, _T("Column"), 200);
        CString strDescription;
        wchar_t szText[16];
        for (int r = 0; r < nReportRows; r++) {
            CUIXReportRow* pRow = static_cast<CUIXReportRow*>(report.CreateRow(3));
            swprintf(szText, 16, L"row %05d", r);
            pRow->ItemAt(0)->SetValue(_variant_t(szText), FALSE);
            // Two lines' worth of words in the preview's width.
            strDescription.Format(_T("Description of row %d, long enough to wrap onto a second line of the preview ")
                                  _T("band under the cells of its row, which the report measures once."), r);
            pRow->SetDescription(strDescription);
            report.AddRow(pRow, FALSE);
        }
        Stopwatch watch;
        report.AdjustLayout();
        dblLayout = std::min(dblLayout, watch.Seconds());
        report.UpdateWindow();
        dblPaint = std::min(dblPaint, BestMs(1, [&] { report.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); }));
        report.DestroyWindow();
        frame.DestroyWindow();
    }
    printf("6. report control: %d report rows with two-line descriptions, previews on (wall clock)\n", nReportRows);
    printf("   first layout, every description measured once           %8.3f s   (limit 0.5 s)\n", dblLayout);
    printf("   one full repaint                                        %8.2f ms  (limit 40 ms)\n", dblPaint);
}


// Ctrl+A then Copy of the whole grid; then a 1,000-row block of the grid format pasted at the top.
void PartClipboard(int nRows, int nRounds)
{
    double dblCopy = 1e9, dblPaste = 1e9;
    for (int i = 0; i < nRounds; i++) {
        GridFrame frame;
        if (!frame.Create()) {
            printf("7. clipboard: the grid window could not be created\n");
            return;
        }
        Fill(frame.grid, nRows);
        frame.grid.AdjustLayout();
        frame.grid.SetFocus();
        Stopwatch copy;
        frame.grid.SetCurSel(CUIXGridCellId(-2, -2), UIX_GRID_SEL_ALL | UIX_GRID_SEL_KEYBOARD);
        const BOOL bCopied = frame.grid.Copy();
        dblCopy = std::min(dblCopy, copy.Seconds());
        if (!bCopied) {
            printf("7. clipboard: the copy failed\n");
            return;
        }
        frame.grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD, FALSE);
        frame.grid.SetCurSel(CUIXGridCellId(999, kColumns - 1), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD, FALSE);
        if (!frame.grid.Copy(0)) {
            printf("7. clipboard: the block could not be copied\n");
            return;
        }
        frame.grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD, FALSE);
        Stopwatch paste;
        const BOOL bPasted = frame.grid.Paste();
        dblPaste = std::min(dblPaste, paste.Seconds());
        if (!bPasted) {
            printf("7. clipboard: the paste failed\n");
            return;
        }
    }
    // Where the copy's time goes: the writers and the grid format alone.
    GridFrame frame;
    if (frame.Create()) {
        Fill(frame.grid, nRows);
        frame.grid.AdjustLayout();
        frame.grid.SetCurSel(CUIXGridCellId(-2, -2), UIX_GRID_SEL_ALL | UIX_GRID_SEL_KEYBOARD);
        const CUIXGridRange range = *frame.grid.selectedRanges.GetTail();
        CString strHtml, strText;
        Stopwatch html;
        frame.grid.WriteHtmlTable(strHtml, range, 0x10);
        const double dblHtml = html.Seconds();
        Stopwatch text;
        frame.grid.WriteText(strText, range, 0x02);
        const double dblText = text.Seconds();
        Stopwatch grid;
        CUIXGridSerializeManager serializer(&frame.grid);
        CMemFile file(1 << 20);
        serializer.PrepareDataFromSelection();
        const double dblPrepare = grid.Seconds();
        serializer.SerializeTo(file);
        const double dblGrid = grid.Seconds();
        frame.grid.OpenClipboard();
        ::EmptyClipboard();
        Stopwatch block;
        frame.grid.SetClipboardHtml(strHtml);
        frame.grid.SetClipboardText(strText);
        const double dblBlocks = block.Seconds();
        ::CloseClipboard();
        printf("   (HTML %.3f s, text %.3f s, grid format %.3f s of which taking the selection %.3f s, the two "
               "blocks %.3f s)\n", dblHtml, dblText, dblGrid, dblPrepare, dblBlocks);
    }
    printf("7. clipboard: %d rows x %d cells through the real clipboard\n", nRows, kColumns);
    printf("   Ctrl+A, then Copy (text, HTML and grid format)          %8.3f s   (limit 3 s)\n", dblCopy);
    printf("   Paste of a 1,000 x 10 block                             %8.3f s   (limit 0.5 s)\n", dblPaste);
}

// One character typed into column 0's filter edit, through the filtering layout to the repaint.
void PartFilterBar(int nRows, int nRounds)
{
    double dblType = 1e9;
    GridFrame frame;
    if (!frame.Create()) {
        printf("8. filter bar: the grid window could not be created\n");
        return;
    }
    Fill(frame.grid, nRows);
    frame.grid.EnableFilterBar(TRUE, _T("Search"));
    frame.grid.UpdateWindow();
    CWnd* pEdit = frame.grid.GetColumnsInfo().GetColumnFilterEdit(0);
    if (pEdit == NULL) {
        printf("8. filter bar: no filter edit\n");
        return;
    }
    for (int i = 0; i < nRounds; i++) {
        pEdit->SetWindowText(_T(""));
        frame.grid.UpdateWindow();
        pEdit->SetFocus();
        Stopwatch type;
        pEdit->SendMessage(WM_CHAR, _T('7'));
        frame.grid.UpdateWindow();
        dblType = std::min(dblType, type.Seconds());
    }
    printf("8. filter bar: %d rows x %d cells\n", nRows, kColumns);
    printf("   one character typed, filtered, laid out and painted     %8.1f ms  (limit 150 ms)\n", dblType * 1000);
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

const int kFilterValues = 5000;

void PartFilterPopup(int nRows, int nRounds)
{
    double dblOpen = 1e9, dblType = 1e9, dblFilterRows = 1e9;
    GridFrame frame;
    if (!frame.Create()) {
        printf("b. filter popup: the grid window could not be created\n");
        return;
    }
    Fill(frame.grid, nRows);
    wchar_t szText[16];
    int nRow = 0;
    for (POSITION pos = frame.grid.rows.GetHeadPosition(); pos != NULL; nRow++) {
        swprintf(szText, 16, L"v%05d", (nRow * 7919) % kFilterValues);
        frame.grid.rows.GetNext(pos)->ItemAt(0)->SetValue(_variant_t(szText), FALSE);
    }
    frame.grid.columnFilter = TRUE;
    frame.grid.filter = frame.grid.CreateFilter();
    frame.grid.AdjustLayout();
    frame.grid.UpdateWindow();
    HMENU hEmpty = ::CreatePopupMenu();
    for (int i = 0; i < nRounds; i++) {
        Stopwatch open;
        frame.grid.ShowFilterPopupMenu(hEmpty, CUIXGridCtrl::kApplyFilterCommand, 0, NULL, CStringList());
        CUIXGridFilterPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXGridFilterPopupMenu, CUIXPopupMenu::GetActivePopupMenu());
        if (pPopup == NULL || pPopup->Dialog.GetSafeHwnd() == NULL) {
            printf("b. filter popup: the popup did not open\n");
            break;
        }
        pPopup->UpdateWindow();
        pPopup->Dialog.UpdateWindow();
        dblOpen = std::min(dblOpen, open.Seconds());
        Stopwatch type;
        pPopup->Dialog.SearchEdit.SetWindowText(_T("1"));
        pPopup->Dialog.ValueList.UpdateWindow();
        dblType = std::min(dblType, type.Seconds());
        pPopup->SendMessage(WM_CLOSE);
        PumpMessages();
    }
    ::DestroyMenu(hEmpty);
    UIX_FILTER_COLUMN_INFO* pInfo = frame.grid.filter->GetColumnInfo(0);
    pInfo->AllSelected = FALSE;
    for (int i = 0; i < kFilterValues; i += 2) {
        swprintf(szText, 16, L"v%05d", i);
        pInfo->SelectedValues.AddTail(szText);
    }
    for (int i = 0; i < nRounds; i++) {
        int nHidden = 0;
        Stopwatch filter;
        for (POSITION pos = frame.grid.rows.GetHeadPosition(); pos != NULL;)
            nHidden += frame.grid.filter->FilterRow(frame.grid.rows.GetNext(pos), pInfo) ? 1 : 0;
        dblFilterRows = std::min(dblFilterRows, filter.Seconds());
        if (nHidden * 2 != nRows)
            printf("   (FilterRow hid %d rows)\n", nHidden);
    }
    delete frame.grid.filter;
    frame.grid.filter = NULL;
    printf("b. filter popup: %d rows, %d distinct values in column 0\n", nRows, kFilterValues);
    printf("   popup opened with its list built and painted            %8.1f ms  (limit 200 ms)\n", dblOpen * 1000);
    printf("   one character typed into the search box, list refilled  %8.1f ms  (limit 50 ms)\n", dblType * 1000);
    printf("   FilterRow over every row, 2,500 values selected         %8.1f ms  (limit 30 ms)\n",
           dblFilterRows * 1000);
}

// A column dragged across the header and dropped at another place: the drop, with the layout and the repaint.
void PartColumnDrop(int nRows, int nRounds)
{
    double dblDrop = 1e9;
    GridFrame frame;
    if (!frame.Create()) {
        printf("9. column drop: the grid window could not be created\n");
        return;
    }
    Fill(frame.grid, nRows);
    frame.grid.AdjustLayout();
    frame.grid.UpdateWindow();
    for (int i = 0; i < nRounds; i++) {
        const int nColumn = frame.grid.GetColumnsInfo().OrderToIndex(0);
        CRect rectFrom, rectTo;
        frame.grid.GetColumnsInfo().GetColumnRect(nColumn, rectFrom);
        frame.grid.GetColumnsInfo().GetColumnRect(frame.grid.GetColumnsInfo().OrderToIndex(3), rectTo);
        // The state a press on the header cell leaves (the press itself needs the real button, which a
        // benchmark does not hold): the column dragged, the press point, the mouse captured.
        frame.grid.draggedColumn = nColumn;
        frame.grid.dragFromGroupBox = FALSE;
        frame.grid.dragFromChooser = FALSE;
        frame.grid.columnPressPoint = rectFrom.CenterPoint();
        frame.grid.SetCapture();
        CPoint ptMove(rectTo.right - 5, rectTo.CenterPoint().y);
        frame.grid.ClientToScreen(&ptMove);
        frame.grid.DragColumn(ptMove);
        frame.grid.DragColumn(ptMove);
        Stopwatch drop;
        frame.grid.StopDragColumn(CPoint(rectTo.right - 5, rectTo.CenterPoint().y), TRUE);
        frame.grid.UpdateWindow();
        dblDrop = std::min(dblDrop, drop.Seconds());
        PumpMessages();
    }
    printf("9. column drop: %d rows x %d cells\n", nRows, kColumns);
    printf("   a column dropped at a new place, laid out and painted   %8.1f ms  (limit 50 ms)\n", dblDrop * 1000);
}

// Merges each row's cells in pairs (columns 0-1, 2-3, ...) over the first nRows rows.
void MergePairs(CUIXGridCtrl& grid, int nRows)
{
    for (int r = 0; r < nRows; r++) {
        for (int c = 0; c + 1 < kColumns; c += 2) {
            auto* pMerged = new GridMergedCells(CUIXGridRange(c, r, c + 1, r));
            grid.GetRow(r)->ItemAt(c)->SetMergedCells(pMerged);
            grid.GetRow(r)->ItemAt(c + 1)->SetMergedCells(pMerged);
        }
    }
}

// Pages down from the top, each handled and painted: the best page's time.
double PageDownMs(CUIXGridCtrl& grid, int nPages)
{
    grid.SendMessage(WM_VSCROLL, SB_TOP, (LPARAM)grid.vertScrollBar.GetSafeHwnd());
    grid.UpdateWindow();
    double dblBest = 1e9;
    for (int i = 0; i < nPages; i++) {
        Stopwatch watch;
        grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, (LPARAM)grid.vertScrollBar.GetSafeHwnd());
        dblBest = std::min(dblBest, watch.Seconds() * 1000);
    }
    return dblBest;
}

void PartColumnWidthMerged(int nRows, int nRounds)
{
    GridFrame frame;
    if (!frame.Create()) {
        printf("e. column width and merged areas: the grid window could not be created\n");
        return;
    }
    CUIXGridCtrl& grid = frame.grid;
    Fill(grid, nRows);
    grid.AdjustLayout();
    grid.UpdateWindow();
    double dblWidth = 1e9;
    for (int i = 0; i < std::max(nRounds, 5); i++) {
        Stopwatch watch;
        grid.SetColumnWidth(1, 90 + (i % 2 == 0 ? 25 : 0));
        grid.AdjustLayout();
        dblWidth = std::min(dblWidth, watch.Seconds() * 1000);
    }
    const double dblRepaint = FullRepaintMs(grid, nRounds);
    const int nPages = 20;
    const double dblPlain = PageDownMs(grid, nPages);
    const int nMergedRows = std::min(nRows, 2000);
    MergePairs(grid, nMergedRows);
    grid.AdjustLayout();
    const double dblMerged = PageDownMs(grid, nPages);
    const int nInView = grid.GetListArea().Height() / std::max(grid.GetRowHeight(), 1) * (kColumns / 2);
    printf("e. column width and merged areas: %d rows x %d cells in a %d x %d window (wall clock)\n", nRows, kColumns,
           kWindowRect.Width(), kWindowRect.Height());
    printf("   a column's width changed, laid out and painted          %8.2f ms  (limit 20 ms; the repaint alone %.2f ms)\n",
           dblWidth, dblRepaint);
    printf("   SB_PAGEDOWN painted, no merged areas                    %8.2f ms\n", dblPlain);
    printf("   SB_PAGEDOWN painted, %4d merged areas in view          %8.2f ms  (limit 1.2 x: %.2f x)\n", nInView,
           dblMerged, dblMerged / std::max(dblPlain, 0.001));
}

// Sorts by the item data in the reverse of the insertion order.
class CBenchListCtrl : public CUIXListCtrl
{
public:
    int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int) override { return lParam1 < lParam2 ? -1 : lParam1 > lParam2; }
};

void PartListControl(int nRounds)
{
    const int nItems = 10000;
    double dblSort = 1e9;
    CWnd frameWnd;
    if (!frameWnd.CreateEx(0, AfxRegisterWndClass(0), _T("bench_list"), WS_POPUP | WS_VISIBLE, kWindowRect, NULL, 0))
        return;
    for (int i = 0; i < nRounds; i++) {
        CBenchListCtrl list;
        if (!list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 900, 600), &frameWnd, 1)) {
            printf("a. list control: the list could not be created\n");
            return;
        }
        list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 200);
        list.InsertColumn(1, _T("Size"), LVCFMT_LEFT, 100);
        // Filled without painting: only the sort is measured.
        list.SetRedraw(FALSE);
        list.SetItemCount(nItems);
        wchar_t szText[16];
        for (int n = 0; n < nItems; n++) {
            swprintf(szText, 16, L"item %05d", n);
            const int nItem = list.InsertItem(n, szText);
            list.SetItemData(nItem, nItems - n);
        }
        list.SetRedraw(TRUE);
        list.UpdateWindow();
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = list.m_hWnd;
        click.hdr.idFrom = 1;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = 0;
        Stopwatch sort;
        frameWnd.SendMessage(WM_NOTIFY, 1, (LPARAM)&click);
        list.UpdateWindow();
        dblSort = std::min(dblSort, sort.Seconds());
        list.DestroyWindow();
    }
    frameWnd.DestroyWindow();
    printf("a. list control: %d items\n", nItems);
    printf("   sorted by a header click, with the repaint              %8.3f s   (limit 0.3 s)\n", dblSort);
}

// A grid printing on a 300-dpi printer (a DIB section cannot tell its resolution).
class CBenchPrintGrid : public CUIXGridCtrl
{
public:
    CSize GetPrinterResolution(CDC* /*pDC*/) override { return CSize(300, 300); }
};

// A 32-bit DIB section of a letter page at 300 dpi, standing for the printer.
class CPrinterPage
{
public:
    CPrinterPage()
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = kWidth;
        bmi.bmiHeader.biHeight = -kHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = NULL;
        dc.CreateCompatibleDC(NULL);
        bitmap.Attach(::CreateDIBSection(dc.GetSafeHdc(), &bmi, DIB_RGB_COLORS, &pBits, NULL, 0));
        pOld = dc.SelectObject(&bitmap);
    }
    ~CPrinterPage() { dc.SelectObject(pOld); }
    static const int kWidth = 2550;
    static const int kHeight = 3300;
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = NULL;
};

void PartFindPrintDrop(int nRows, int nRounds)
{
    CWnd frameWnd;
    frameWnd.CreateEx(0, AfxRegisterWndClass(0), _T("bench_grid"), WS_POPUP | WS_VISIBLE, kWindowRect, NULL, 0);
    CBenchPrintGrid grid;
    CUIXGridCtrl target;
    if (!grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 350), &frameWnd, 1) ||
        !target.Create(WS_CHILD | WS_VISIBLE, CRect(0, 350, 1000, 700), &frameWnd, 2)) {
        printf("b. find, print and drop: the grid windows could not be created\n");
        return;
    }
    for (int i = 0; i < kColumns; i++) {
        CString strName;
        strName.Format(_T("Column %d"), i);
        grid.InsertColumn(i, strName, 90);
        target.InsertColumn(i, strName, 90);
    }
    Fill(grid, nRows);
    Fill(target, 200);
    grid.AdjustLayout();
    target.AdjustLayout();

    double dblSearch = 1e9, dblLayout = 1e9, dblPage = 1e9, dblDrop = 1e9;
    int nPages = 0;
    for (int i = 0; i < nRounds; i++) {
        grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
        Stopwatch search;
        grid.Search(_T("not in the grid"), FR_DOWN, 0x10);
        dblSearch = std::min(dblSearch, search.Seconds());
    }
    {
        CPrinterPage page;
        CPrintInfo info;
        for (int i = 0; i < nRounds; i++) {
            grid.PreparePrinting(&info, 0, nRows - 1);
            grid.printing = TRUE;
            grid.printerDC = &page.dc;
            grid.OnBeginPrinting(&page.dc, &info);
            CRect rectMargins;
            grid.GetPrintMargins(rectMargins, &page.dc, &info);
            const CRect rectPage(0, 0, CPrinterPage::kWidth, CPrinterPage::kHeight);
            info.m_rectDraw = rectPage;
            info.m_rectDraw.DeflateRect(rectMargins);
            Stopwatch layout;
            nPages = grid.CalcPrintLayout(&page.dc, &info);
            dblLayout = std::min(dblLayout, layout.Seconds());
            info.m_nCurPage = std::max(nPages / 2, 1);
            info.m_rectDraw = rectPage;
            info.m_rectDraw.DeflateRect(rectMargins);
            Stopwatch print;
            grid.OnPrint(&page.dc, &info);
            ::GdiFlush();
            dblPage = std::min(dblPage, print.Seconds());
            grid.OnEndPrinting(&page.dc, &info);
            grid.printing = FALSE;
            grid.printerDC = NULL;
        }
        grid.AdjustLayout();
    }
    for (int i = 0; i < nRounds; i++) {
        grid.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
        grid.SetCurSel(CUIXGridCellId(99, kColumns - 1), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD);
        COleDataSource* pSource = new COleDataSource;
        CSharedFile file(GMEM_MOVEABLE, 4096);
        grid.serializer->PrepareDataFromSelection();
        grid.serializer->SerializeTo(file);
        pSource->CacheGlobalData(grid.serializer->GetClipboardFormat(), file.Detach());
        grid.serializer->CleanUp();
        COleDataObject data;
        data.Attach((LPDATAOBJECT)pSource->GetInterface(&IID_IDataObject), FALSE);
        const CPoint point = target.GetRow(0)->ItemAt(0)->GetRect().CenterPoint();
        Stopwatch drop;
        target.OnDragEnter(&data, MK_CONTROL, point);
        target.OnDrop(&data, DROPEFFECT_COPY, point);
        target.UpdateWindow();
        dblDrop = std::min(dblDrop, drop.Seconds());
        data.Release();
        pSource->InternalRelease();
        PumpMessages();
    }
    target.DestroyWindow();
    grid.DestroyWindow();
    frameWnd.DestroyWindow();
    printf("b. find, print and drop: %d rows x %d cells\n", nRows, kColumns);
    printf("   Search for a missing text                               %8.3f s   (limit 1 s)\n", dblSearch);
    printf("   print layout of every row, %5d pages at 300 dpi       %8.3f s   (limit 0.3 s)\n", nPages, dblLayout);
    printf("   one page printed into a 300-dpi DIB                     %8.1f ms  (limit 100 ms)\n", dblPage * 1000);
    printf("   a 100 x 10 block dragged over and dropped on another grid %6.3f s   (limit 0.2 s)\n", dblDrop);
}

void PartVirtual(int nRounds)
{
    const int nRows = 1000000;
    CVirtualGridOwner frameWnd;
    CUIXGridCtrl grid;
    if (!frameWnd.CreateGrid(grid, _T("bench_grid"), WS_POPUP | WS_VISIBLE, kWindowRect, nRows, kColumns)) {
        printf("d. virtual mode: the grid window could not be created\n");
        return;
    }
    grid.UpdateWindow();
    const SIZE_T nBefore = PrivateBytes();
    const int nTotal = grid.rowHeight * nRows;
    auto thumbTo = [&grid](int nPos) {
        grid.vertScrollBar.SetScrollPos(nPos, FALSE);
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), (LPARAM)grid.vertScrollBar.GetSafeHwnd());
        grid.UpdateWindow();
    };
    double dblPage = 1e9, dblEnd = 1e9;
    for (int i = 0; i < nRounds; i++) {
        thumbTo(nTotal / 3 + i * 7919 * grid.rowHeight);
        Stopwatch page;
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), (LPARAM)grid.vertScrollBar.GetSafeHwnd());
        grid.UpdateWindow();
        dblPage = std::min(dblPage, page.Seconds());
        thumbTo(i * 4999 * grid.rowHeight);
        Stopwatch end;
        thumbTo(nTotal);
        dblEnd = std::min(dblEnd, end.Seconds());
    }
    // Pages all over the grid: the cache keeps a few pages however far the user went.
    for (int i = 0; i < 200; i++)
        thumbTo((int)((long long)nTotal * i / 200));
    const double dblCacheMb = (double)(PrivateBytes() - std::min(PrivateBytes(), nBefore)) / (1024.0 * 1024.0);
    grid.DestroyWindow();
    frameWnd.DestroyWindow();
    printf("d. virtual mode: %d rows x %d cells, rows from the owner\n", nRows, kColumns);
    printf("   one page scrolled and painted                           %8.1f ms  (limit 15 ms)\n", dblPage * 1000);
    printf("   the thumb dropped at the end, painted                   %8.1f ms  (limit 20 ms)\n", dblEnd * 1000);
    printf("   the row cache after 200 thumb drops                     %8.1f MB  (limit 20 MB)\n", dblCacheMb);
}

} // namespace

int main(int argc, char** argv)
{
    const int nRows = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRows;
    const int nRounds = argc > 2 ? std::max(1, atoi(argv[2])) : kDefaultRounds;
    const std::string parts = argc > 3 ? argv[3] : "1";
    SamplingProfiler::StartFromEnvironment();
    if (parts.find('1') != std::string::npos)
        PartFillAndLayout(nRows, nRounds);
    if (parts.find('2') != std::string::npos)
        PartSortAndGroup(nRows, nRounds);
    if (parts.find('3') != std::string::npos)
        PartPaintScrollSelect(nRows, nRounds);
    if (parts.find('4') != std::string::npos)
        PartCopyPaste(nRounds);
    if (parts.find('5') != std::string::npos)
        PartKeys(nRows, nRounds);
    if (parts.find('6') != std::string::npos)
        PartReport(nRounds);
    if (parts.find('7') != std::string::npos)
        PartClipboard(nRows, nRounds);
    if (parts.find('8') != std::string::npos)
        PartFilterBar(nRows, nRounds);
    if (parts.find('9') != std::string::npos)
        PartColumnDrop(nRows, nRounds);
    if (parts.find('a') != std::string::npos)
        PartListControl(nRounds);
    if (parts.find('b') != std::string::npos)
        PartFindPrintDrop(nRows, nRounds);
    if (parts.find('c') != std::string::npos)
        PartFilterPopup(nRows, nRounds);
    if (parts.find('f') != std::string::npos)
        PartSortByNumber(nRows, nRounds);
    if (parts.find('e') != std::string::npos)
        PartColumnWidthMerged(nRows, nRounds);
    if (parts.find('d') != std::string::npos)
        PartVirtual(nRounds);
    return 0;
}
