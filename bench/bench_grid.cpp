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
//
// Run it under Wine and Xvfb: tools/wine-run build/x64/bench/bench_grid.exe
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXGridCtrl.h"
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

// The committed private memory of the process: its heaps and every other allocation.
SIZE_T PrivateBytes()
{
    SIZE_T nBytes = 0;
    MEMORY_BASIC_INFORMATION info;
    for (const BYTE* p = NULL; ::VirtualQuery(p, &info, sizeof(info)) == sizeof(info);
         p = (const BYTE*)info.BaseAddress + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            nBytes += info.RegionSize;
    }
    return nBytes;
}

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

} // namespace

int main(int argc, char** argv)
{
    const int nRows = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRows;
    const int nRounds = argc > 2 ? std::max(1, atoi(argv[2])) : kDefaultRounds;
    const std::string parts = argc > 3 ? argv[3] : "1";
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
    return 0;
}
