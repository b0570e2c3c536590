// bench_grid_cache - the grid's row cache and the colour bar, one numbered part each.
//
//   bench_grid_cache.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 12)
//
//   1. row cache   a grid of 1,000,000 virtual rows x 10 columns whose owner answers every data request with a
//                  ten-character text, read through the grid's virtual-row lookup front to back and then at
//                  10,000 random rows: a hit (the row already cached), a page miss (a new page and its 150
//                  rows made, one data request per cell), and the rows and private bytes the cache keeps
//   2. colour bar  a colour bar of 256 colours in 16 columns with automatic and other-colours buttons: the layout
//                  for its size and one paint of the whole bar into a 32-bit DIB section (goal: 10 ms at most)
//
// Run it under Wine and Xvfb: tools/wine-run build/x64/bench/bench_grid_cache.exe
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "BenchParts.h"
#include "BenchVirtualGrid.h"
#include "Stopwatch.h"
#include "UIXColorBar.h"
#include "UIXDrawManager.h"
#include "UIXGridCache.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"

static CWinApp theApp(_T("BenchGridCache"));

namespace {

const int kCacheColumns = 10;
const int kCacheRows = 1000000;
const int kCacheRandomReads = 10000;

// The rows the cache holds now, over all its pages.
int CachedRowCount(const CUIXGridCache& cache)
{
    int nRows = 0;
    for (POSITION pos = cache.GetPages().GetHeadPosition(); pos != NULL;) {
        const CUIXGridCachePageInfo& page = cache.GetPages().GetNext(pos);
        for (int i = 0; i < page.RowCount; i++)
            nRows += page.Rows[i] != NULL ? 1 : 0;
    }
    return nRows;
}

struct CacheFigures
{
    double hitUs;      // one lookup of a cached row
    double pageMissMs; // the 150 lookups that make a page and all its rows
    double randomUs;   // one lookup at a random row (a new page, one row made)
    int maxRows;       // the most rows the cache held after any lookup
    double growthMb;   // private bytes over the random pass
};

CacheFigures RunCacheRound(CUIXGridCtrl& grid, unsigned nSeed)
{
    CacheFigures figures = {1e9, 1e9, 0, 0, 0};
    CUIXGridCache& cache = grid.rowCache;
    cache.RemoveAll();
    const int nPageSize = cache.PageSize;
    // Front to back, a page at a time: every row of a page is made, then the page is read again.
    volatile CUIXGridRow* pSink = NULL;
    for (int nFirst = 0; nFirst < kCacheRows; nFirst += nPageSize) {
        const int nEnd = std::min(nFirst + nPageSize, kCacheRows);
        Stopwatch miss;
        for (int i = nFirst; i < nEnd; i++)
            pSink = grid.GetVirtualRow(i);
        const double dblMissMs = miss.Seconds() * 1000.0;
        if (nEnd - nFirst == nPageSize)
            figures.pageMissMs = std::min(figures.pageMissMs, dblMissMs);
        if (nFirst % (100 * nPageSize) == 0) {
            Stopwatch hit;
            for (int nPass = 0; nPass < 10; nPass++)
                for (int i = nFirst; i < nEnd; i++)
                    pSink = grid.GetVirtualRow(i);
            figures.hitUs = std::min(figures.hitUs, hit.Seconds() * 1e6 / (10.0 * (nEnd - nFirst)));
            figures.maxRows = std::max(figures.maxRows, CachedRowCount(cache));
        }
    }
    // Random rows all over the grid.
    std::mt19937 random(nSeed);
    std::uniform_int_distribution<int> anyRow(0, kCacheRows - 1);
    const SIZE_T nBefore = PrivateBytes();
    Stopwatch randomWatch;
    for (int n = 0; n < kCacheRandomReads; n++) {
        pSink = grid.GetVirtualRow(anyRow(random));
        if (n % 1000 == 0)
            figures.maxRows = std::max(figures.maxRows, CachedRowCount(cache));
    }
    figures.randomUs = randomWatch.Seconds() * 1e6 / kCacheRandomReads;
    const SIZE_T nAfter = PrivateBytes();
    figures.growthMb = (double)(nAfter - std::min(nAfter, nBefore)) / (1024.0 * 1024.0);
    (void)pSink;
    return figures;
}

void PartRowCache(int nRounds)
{
    CVirtualGridOwner owner;
    CUIXGridCtrl grid;
    if (!owner.CreateGrid(grid, _T("bench_grid_cache"), WS_POPUP, CRect(0, 0, 800, 600), kCacheRows, kCacheColumns)) {
        printf("1. row cache: the grid window could not be created\n");
        return;
    }
    CacheFigures best = {1e9, 1e9, 1e9, 0, 0};
    for (int r = 0; r < nRounds; r++) {
        const CacheFigures round = RunCacheRound(grid, 7919u + (unsigned)r);
        best.hitUs = std::min(best.hitUs, round.hitUs);
        best.pageMissMs = std::min(best.pageMissMs, round.pageMissMs);
        best.randomUs = std::min(best.randomUs, round.randomUs);
        best.maxRows = std::max(best.maxRows, round.maxRows);
        best.growthMb = std::max(best.growthMb, round.growthMb);
    }
    const int nRowLimit = (grid.rowCache.MaxPages + 1) * grid.rowCache.PageSize;
    grid.DestroyWindow();
    owner.DestroyWindow();
    printf("1. row cache: %d virtual rows x %d cells, %d random reads\n", kCacheRows, kCacheColumns,
           kCacheRandomReads);
    printf("   a cached row looked up                                  %8.3f us  (limit 1 us)\n", best.hitUs);
    printf("   a page missed: 150 rows made                            %8.3f ms  (limit 3 ms)\n", best.pageMissMs);
    printf("   a random row looked up (a page made, one row)           %8.3f us\n", best.randomUs);
    printf("   the most rows cached at once                            %8d     (limit %d)\n", best.maxRows,
           nRowLimit);
    printf("   private bytes grown over the random pass                %8.2f MB  (limit 1 MB)\n", best.growthMb);
}

//////////////////////////////////////////////////////////////////////////////
// Colour bar

const int kColorBarColors = 256;
const int kColorBarColumns = 16;
const double kColorBarGoalMs = 10.0;

// A 32-bit top-down DIB section selected into a memory DC, the target of the colour bar's paint.
class ColorBarCanvas
{
public:
    ColorBarCanvas(int nWidth, int nHeight)
    {
        dc.CreateCompatibleDC(NULL);
        bitmap.Attach(CUIXDrawManager::CreateDibSection32(CSize(nWidth, nHeight)));
        oldBitmap = dc.SelectObject(&bitmap);
    }
    ~ColorBarCanvas() { dc.SelectObject(oldBitmap); }

    CDC dc;
    CBitmap bitmap;
    CBitmap* oldBitmap = NULL;
};

// The best of the rounds of one layout and one paint of a bar of 256 colours, in milliseconds.
double ColorBarLayoutAndPaint(int nRounds)
{
    // A frame deletes itself when its window is destroyed.
    CFrameWnd* pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, _T("Colour bar"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 800)))
        return -1;
    CUIXColorBar bar;
    for (int i = 0; i < kColorBarColors; i++)
        bar.Colors.Add(RGB(i, (i * 7) % 256, 255 - i));
    bar.AutomaticLabel = _T("Automatic");
    bar.OtherLabel = _T("More colours...");
    if (!bar.CreatePaletteBar(pFrame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 100, NULL, kColorBarColumns)) {
        pFrame->DestroyWindow();
        return -1;
    }
    const CSize size = bar.CalcSize(FALSE);
    ColorBarCanvas canvas(size.cx + 20, size.cy + 20);
    double best = 1e9;
    for (int r = 0; r < nRounds; r++) {
        // Every round lays the cells out afresh: the window changes size between rounds.
        bar.SetWindowPos(NULL, 0, 0, size.cx + (r % 2), size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        Stopwatch watch;
        bar.CalcSize(FALSE);
        bar.AdjustLocations();
        bar.DoPaint(&canvas.dc);
        ::GdiFlush();
        best = std::min(best, watch.Seconds() * 1000.0);
    }
    bar.DestroyWindow();
    pFrame->DestroyWindow();
    return best;
}

void PartColorBar(int nRounds)
{
    printf("2. colour bar: %d colours in %d columns\n", kColorBarColors, kColorBarColumns);
    ReportPart("colorbar", ColorBarLayoutAndPaint(nRounds), kColorBarGoalMs);
}

} // namespace

int main(int argc, char** argv)
{
    const int nRounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const std::string parts = argc > 2 ? argv[2] : "12";
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), 0)) {
        printf("bench_grid_cache: the class library did not start\n");
        return 1;
    }
    SamplingProfiler::StartFromEnvironment();
    if (parts.find('1') != std::string::npos)
        PartRowCache(nRounds);
    if (parts.find('2') != std::string::npos)
        PartColorBar(nRounds);
    return 0;
}
