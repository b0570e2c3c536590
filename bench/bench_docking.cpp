// bench_docking - the speed of the docking framework: a 1280 x 1024 frame with a dock bar on each side holding
// 40 toolbars in 12 rows (3 rows a side).
//
//   bench_docking.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 123456789abcmnopqrs)
//
//   1. layout     one docking layout of the frame after it was resized (the bars' windows move; the frame is
//                 hidden, so nothing paints) (goal: 5 ms at most)
//   2. frompoint  1,000 bar-from-point lookups over 60 registered bars (the dock bars and 56 hidden bars standing in
//                 the frame), at points spread over the frame
//                 (goal: 20 ms at most)
//   3. drag       1,000 immediate-mode drag steps of a toolbar in a top dock bar holding 30 toolbars in 6 rows:
//                 along its row, and across it into a new row and back (the move handler with the row layout and
//                 the window moves; the frame is hidden, so nothing paints) (goal: 1 s at most)
//   4. minimove   1,000 docking decisions for a floating toolbar's frame moved over that frame (goal: 50 ms at
//                 most)
//   5, 6          floating frames (bench_mini_frame.cpp)
//   7, 8, 9       docking panes in a container tree (bench_dock_containers.cpp)
//   a, b, c       a tabbed pane of 50 panes (bench_dock_tabs.cpp)
//   m, n, o       the menu of bars and the caption bar (bench_bars_menu.cpp)
//   p, q, r, s    the saved docking layout and the auto-hide slide (bench_dock_state.cpp)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"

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
// The drag frame: one top dock bar of 30 toolbars in 6 rows.
const int kDragToolbars = 30;
const int kDragRows = 6;
const int kDragSteps = 1000;
const int kMoveDecisions = 1000;

// A toolbar-like bar of a fixed size, turned when it docks on a vertical side.
class CBenchBar : public CUIXControlBar
{
public:
    explicit CBenchBar(CSize size) : m_size(size) {}
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override { return bHorz ? m_size : CSize(m_size.cy, m_size.cx); }

private:
    CSize m_size;
};

class Bench
{
public:
    Bench()
    {
        m_frameSize = frame.CreateWithClient(_T("Docking"), kClient);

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
    ~Bench()
    {
        frame.DestroyWindow();
        if (dragFrame.GetSafeHwnd() != NULL)
            dragFrame.DestroyWindow();
    }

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


    // The cursor goes along the dragged bar's row for 8 steps, down into a new row and back up into its own.
    double Drag()
    {
        SetUpDragFrame();
        CBenchBar* pBar = dragBars[kDragToolbars / 2].get();
        CRect rect;
        pBar->GetWindowRect(rect);
        CPoint pt(rect.left + 5, rect.top + 5);
        ::SetCursorPos(pt.x, pt.y);
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        const int kCycle[] = {3, 3, 3, 3, -3, -3, -3, -3};
        // Only the handler counts: putting the cursor there is the X server's work, not the library's.
        double seconds = 0;
        for (int i = 0; i < kDragSteps; i++) {
            const int nPhase = i % 10;
            if (nPhase < 8)
                pt.x += kCycle[nPhase];
            else
                pt.y += nPhase == 8 ? 20 : -20;
            ::SetCursorPos(pt.x, pt.y);
            Stopwatch watch;
            pBar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
            seconds += watch.Seconds();
        }
        pBar->SendMessage(WM_LBUTTONUP, 0, 0);
        return seconds * 1000.0;
    }

    // A toolbar floats in its frame; the cursor visits points over the dock site, some over the dock bar (where
    // the hover wait starts) and most over the client area.
    double MiniMove()
    {
        SetUpDragFrame();
        CBenchBar* pBar = dragBars[0].get();
        if (pBar->GetParentMiniFrame() == NULL)
            pBar->FloatBar(CRect(300, 400, 500, 440), UIX_DOCKMETHOD_UNKNOWN, FALSE);
        CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
        CRect rect;
        dragFrame.GetClientRect(rect);
        dragFrame.ClientToScreen(rect);
        int nKept = 0;
        double seconds = 0;
        for (int i = 0; i < kMoveDecisions; i++) {
            ::SetCursorPos(rect.left + 100 + (i * 37) % (rect.Width() - 200), rect.top + 200 + (i * 53) % 600);
            Stopwatch watch;
            nKept += dragFrame.Docking().OnMoveMiniFrame(pMiniFrame);
            seconds += watch.Seconds();
        }
        double ms = seconds * 1000.0;
        pMiniFrame->KillDockingTimer();
        m_found = nKept;
        return ms;
    }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CBenchBar>> bars;
    CBenchDockFrame dragFrame;
    std::vector<std::unique_ptr<CBenchBar>> dragBars;
    // Under Wine every cursor read and every monitor query is a round trip to the X server, which the figures of
    // parts 3 and 4 include: what 1,000 of each cost here (ms).
    void ReportRoundTrips()
    {
        Stopwatch cursor;
        CPoint pt;
        for (int i = 0; i < 1000; i++)
            ::GetCursorPos(&pt);
        const double dCursor = cursor.Seconds() * 1000.0;
        Stopwatch work;
        for (int i = 0; i < 1000; i++)
            ::MonitorFromPoint(CPoint(i, i), MONITOR_DEFAULTTONEAREST);
        printf("  of which the platform: 1,000 cursor reads %.1f ms, 1,000 monitor lookups %.1f ms\n", dCursor,
               work.Seconds() * 1000.0);
    }

private:
    void SetUpDragFrame()
    {
        if (dragFrame.GetSafeHwnd() != NULL)
            return;
        dragFrame.Create(NULL, _T("Dragging"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 1024));
        dragFrame.EnableDocking(CBRS_ALIGN_ANY);
        CUIXDockBar* pTop = dragFrame.Docking().FindDockBar(CBRS_ALIGN_TOP, TRUE);
        for (int i = 0; i < kDragToolbars; i++) {
            const int nRow = i % kDragRows;
            while (pTop->GetRowCount() <= nRow)
                pTop->AddRow(NULL, 26);
            CUIXDockBarRow* pRow = (CUIXDockBarRow*)pTop->GetRowList().GetAt(pTop->GetRowList().FindIndex(nRow));
            dragBars.emplace_back(new CBenchBar(CSize(120 + 10 * (i % 7), 26)));
            CBenchBar* pBar = dragBars.back().get();
            pBar->SetBarStyle(CBRS_ALIGN_TOP);
            pBar->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD | WS_VISIBLE,
                           CRect(0, 0, 10, 10), pTop, 300 + i, UIX_BARSTYLE_FLOAT);
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            pBar->AttachToDockBar(pTop, UIX_DOCKMETHOD_RECT);
            pRow->AddControlBar(pBar, UIX_DOCKMETHOD_RECT, NULL, TRUE);
        }
        dragFrame.Docking().AdjustDockingLayout();
    }

    CSize m_frameSize;
    BOOL m_grow = FALSE;
    int m_found = 0;
};

} // namespace

void RunMiniFrameParts(const std::string& parts, int nRounds);
void RunContainerParts(const std::string& parts, int nRounds);
void RunTabParts(const std::string& parts, int nRounds);
void RunBarsMenuParts(const std::string& parts, int nRounds);
void RunStateParts(const std::string& parts, int nRounds);

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_docking", argc, argv, kRounds, "123456789abcmnopqrs", nRounds, parts))
        return 1;
    Bench bench;
    printf("bench_docking: %d x %d frame, %d toolbars in %d rows, %d bars standing in the frame; best of %d rounds\n",
           (int)kClient.cx, (int)kClient.cy, kToolbars, 4 * kRowsPerSide, kStandingBars, nRounds);
    using Part = BenchPart<Bench>;
    const Part all[] = {
        {'1', "layout", 5.0, &Bench::Layout},
        {'2', "frompoint", 20.0, &Bench::FromPoint},
        {'3', "drag", 1000.0, &Bench::Drag},
        {'4', "minimove", 50.0, &Bench::MiniMove},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find_first_of("34") != std::string::npos)
        bench.ReportRoundTrips();
    RunMiniFrameParts(parts, nRounds);
    RunContainerParts(parts, nRounds);
    RunTabParts(parts, nRounds);
    RunBarsMenuParts(parts, nRounds);
    RunStateParts(parts, nRounds);
    return 0;
}
