// bench_grid_cache - the speed of the grid's row cache and of the colour bar.
//
//   bench_grid_cache.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the parts to run (default: all)
//
//   Colour bar:
//   C. colorbar a colour bar of 256 colours in 16 columns with automatic and other-colours buttons: the layout for
//               its size and one paint of the whole bar into a 32-bit DIB section (goal: 10 ms at most)
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXColorBar.h"
#include "UIXGlobalData.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

static CWinApp theApp(_T("BenchGridCache"));

namespace {

const int kDefaultRounds = 3;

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
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = nWidth;
        bmi.bmiHeader.biHeight = -nHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = NULL;
        dc.CreateCompatibleDC(NULL);
        bitmap.Attach(::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0));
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

void ColorBarPart(int nRounds)
{
    printf("Colour bar: %d colours in %d columns\n", kColorBarColors, kColorBarColumns);
    ReportPart("colorbar", ColorBarLayoutAndPaint(nRounds), kColorBarGoalMs);
}

} // namespace

int main(int argc, char** argv)
{
    int nRounds = kDefaultRounds;
    std::string parts;
    if (!StartPartsBench("bench_grid_cache", argc, argv, kDefaultRounds, "C", nRounds, parts))
        return 1;
    if (parts.find('C') != std::string::npos)
        ColorBarPart(nRounds);
    return 0;
}
