// bench_docking - the speed of the docking framework: a 1280 x 1024 frame with a dock bar on each side holding
// 40 toolbars in 12 rows (3 rows a side).
//
//   bench_docking.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 12)
//
//   1. layout     one docking layout of the frame after it was resized (the bars' windows move; the frame is
//                 hidden, so nothing paints) (goal: 5 ms at most)
//   2. frompoint  1,000 bar-from-point lookups over 60 registered bars (the dock bars and 56 hidden bars standing in
//                 the frame), at points spread over the frame
//                 (goal: 20 ms at most)
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRounds = 5;
const CSize kClient(1280, 1024);
const int kToolbars = 40;
const int kRowsPerSide = 3;
// With the four dock bars, 60 registered bars; hidden, so that the layout passes over them.
const int kStandingBars = 56;
const int kLookups = 1000;

// A toolbar-like bar of a fixed size, turned when it docks on a vertical side.
class CBenchBar : public CUIXControlBar
{
public:
    explicit CBenchBar(CSize size) : m_size(size) {}
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override { return bHorz ? m_size : CSize(m_size.cy, m_size.cx); }

private:
    CSize m_size;
};

class CBenchFrame : public CUIXFrameWnd
{
public:
    CUIXDockManager& Docking() { return m_dockManager; }
    void PostNcDestroy() override {}
};

class Bench
{
public:
    Bench()
    {
        frame.Create(NULL, _T("Docking"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300));
        CRect rectWindow, rectClient;
        frame.GetWindowRect(rectWindow);
        frame.GetClientRect(rectClient);
        m_frameSize = CSize(rectWindow.Width() - rectClient.Width() + kClient.cx,
                            rectWindow.Height() - rectClient.Height() + kClient.cy);
        frame.SetWindowPos(NULL, 0, 0, m_frameSize.cx, m_frameSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        frame.EnableDocking(CBRS_ALIGN_ANY);

        const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
        for (int i = 0; i < kToolbars; i++) {
            CUIXDockBar* pDockBar = frame.Docking().FindDockBar(kSides[i % 4], TRUE);
            int nRow = (i / 4) % kRowsPerSide;
            while (pDockBar->GetRowCount() <= nRow)
                pDockBar->AddRow(NULL, 26);
            CUIXDockBarRow* pRow = (CUIXDockBarRow*)pDockBar->GetRowList().GetAt(pDockBar->GetRowList().FindIndex(nRow));
            bars.emplace_back(new CBenchBar(CSize(120 + 10 * (i % 7), 26)));
            CBenchBar* pBar = bars.back().get();
            pBar->SetBarStyle(kSides[i % 4]);
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD | WS_VISIBLE,
                           CRect(0, 0, 10, 10), pDockBar, 100 + i, UIX_BARSTYLE_FLOAT);
            pBar->AttachToDockBar(pDockBar, UIX_DOCKMETHOD_RECT);
            pRow->AddControlBar(pBar, UIX_DOCKMETHOD_RECT, NULL, TRUE);
        }
        for (int i = 0; i < kStandingBars; i++) {
            bars.emplace_back(new CBenchBar(CSize(300, 20)));
            CBenchBar* pBar = bars.back().get();
            pBar->SetBarStyle(i % 2 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_BOTTOM);
            CRect rect(CPoint((i % 8) * 150, 100 + (i / 8) * 120), CSize(140, 30));
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD, rect, &frame,
                           200 + i, 0);
            frame.AddControlBar(pBar);
        }
        frame.Docking().AdjustDockingLayout();
    }
    ~Bench() { frame.DestroyWindow(); }

    // The frame changes size with its own layout off; the timed layout then moves every bar.
    double Layout()
    {
        CUIXDockManager& manager = frame.Docking();
        m_grow = !m_grow;
        manager.m_bEnableLayout = FALSE;
        frame.SetWindowPos(NULL, 0, 0, m_frameSize.cx + (m_grow ? 60 : 0), m_frameSize.cy + (m_grow ? 40 : 0),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        manager.m_bEnableLayout = TRUE;
        Stopwatch watch;
        manager.AdjustDockingLayout();
        return watch.Seconds() * 1000.0;
    }

    double FromPoint()
    {
        CUIXDockManager& manager = frame.Docking();
        CRect rect;
        frame.GetClientRect(rect);
        frame.ClientToScreen(rect);
        int nFound = 0;
        Stopwatch watch;
        for (int i = 0; i < kLookups; i++) {
            CPoint pt(rect.left + (i * 37) % rect.Width(), rect.top + (i * 53) % rect.Height());
            nFound += manager.ControlBarFromPoint(pt, CUIXDockManager::m_nDockSensitivity, false, NULL, FALSE, NULL) !=
                      NULL;
        }
        double ms = watch.Seconds() * 1000.0;
        // The hits keep the lookups from being optimised away.
        m_found = nFound;
        return ms;
    }


    CBenchFrame frame;
    std::vector<std::unique_ptr<CBenchBar>> bars;

private:
    CSize m_frameSize;
    BOOL m_grow = FALSE;
    int m_found = 0;
};

} // namespace

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_docking", argc, argv, kRounds, "12", nRounds, parts))
        return 1;
    Bench bench;
    printf("bench_docking: %d x %d frame, %d toolbars in %d rows, %d bars standing in the frame; best of %d rounds\n",
           (int)kClient.cx, (int)kClient.cy, kToolbars, 4 * kRowsPerSide, kStandingBars, nRounds);
    struct Part { char number; const char* name; double goal; double (Bench::*run)(); };
    const Part all[] = {
        {'1', "layout", 5.0, &Bench::Layout},
        {'2', "frompoint", 20.0, &Bench::FromPoint},
    };
    RunParts(bench, all, parts, nRounds);
    return 0;
}
