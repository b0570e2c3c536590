// The floating-frames parts of bench_frames: a 1280 x 800 single-document frame with a view and 3 panes floating
// over it. Wine without a window manager raises a frame over the floating frames it owns whenever the focus moves
// into it; the frame's idle pass puts them back. Beside each figure, the floor: the same windows handled by bare
// Win32 calls.
//
//   v. floatback   50 times the focus moved into a pane, then into the view and the system's raise of the frame
//                  waited for: timed, the frame putting its 3 floating frames back above it, with what that brings
//                  handled, and the paints (WM_PAINT, WM_NCPAINT, WM_ERASEBKGND) of every window of the program
//                  in it; the floor puts the same floating frames back by SetWindowPos (goal: 1.5 x the floor, and
//                  no more paints than it)
//   w. floatidle   the idle pass's look at the order alone, the panes already above the frame, beside a bare walk
//                  of the top-level windows by EnumWindows (goal: 0.05 ms at most)
#include "BenchParts.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXMiniFrameWnd.h"

#include <afxpriv.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const CRect kFloatFrameRect(0, 0, 1280, 800);
const int kFloatPanes = 3;
const int kFocusTrips = 50;
const int kIdleChecks = 1000;

class CFloatBenchFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

// The paints of the thread's windows while it lives: the sent ones (non-client, background) and the posted one.
class PaintCount
{
public:
    PaintCount()
    {
        count = 0;
        sentHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Sent, NULL, ::GetCurrentThreadId());
        takenHook = ::SetWindowsHookEx(WH_GETMESSAGE, Taken, NULL, ::GetCurrentThreadId());
    }
    ~PaintCount()
    {
        ::UnhookWindowsHookEx(sentHook);
        ::UnhookWindowsHookEx(takenHook);
    }
    static int count;

private:
    static LRESULT CALLBACK Sent(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = (const CWPSTRUCT*)lParam;
        if (nCode >= 0 && (pMsg->message == WM_NCPAINT || pMsg->message == WM_ERASEBKGND))
            count++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static LRESULT CALLBACK Taken(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const MSG* pMsg = (const MSG*)lParam;
        if (nCode >= 0 && wParam == PM_REMOVE && pMsg->message == WM_PAINT)
            count++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    HHOOK sentHook;
    HHOOK takenHook;
};
int PaintCount::count = 0;

// hUpper lies above hLower among the top-level windows.
bool IsAbove(HWND hUpper, HWND hLower)
{
    for (HWND hWnd = ::GetWindow(hLower, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
        if (hWnd == hUpper)
            return true;
    }
    return false;
}

// Handles what comes until the owner lies above the popup (the system's raise came), for at most a second; false
// when it did not come.
bool WaitForRaise(HWND hOwner, HWND hPopup)
{
    const DWORD dwStart = ::GetTickCount();
    while (!IsAbove(hOwner, hPopup)) {
        if (::GetTickCount() - dwStart > 1000)
            return false;
        PumpAll();
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 1, QS_ALLINPUT);
    }
    return true;
}

struct TripResult
{
    double ms = 1e9;
    double paints = 0;
};

class FloatBench
{
public:
    bool Build()
    {
        brush.CreateSolidBrush(RGB(255, 255, 255));
        windowClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)brush.GetSafeHandle());
        if (!frame.Create(NULL, _T("Floating frames"), WS_OVERLAPPEDWINDOW, kFloatFrameRect))
            return false;
        CRect rectClient;
        frame.GetClientRect(rectClient);
        if (!view.CreateEx(0, windowClass, NULL, WS_CHILD | WS_VISIBLE, rectClient, &frame, AFX_IDW_PANE_FIRST))
            return false;
        frame.EnableDocking(CBRS_ALIGN_ANY);
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
        for (int i = 0; i < kFloatPanes; i++) {
            panes.emplace_back(new CUIXDockingControlBar);
            CUIXDockingControlBar& pane = *panes.back();
            if (!pane.Create(_T("Pane"), &frame, CRect(0, 0, 240, 200), TRUE, 2001 + i,
                             WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT))
                return false;
            pane.EnableDocking(CBRS_ALIGN_ANY);
            frame.DockControlBar(&pane);
            contents.emplace_back(new CWnd);
            if (!contents.back()->CreateEx(0, windowClass, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &pane,
                                           1))
                return false;
            if (!pane.FloatBar(CRect(CPoint(200 + 300 * i, 200), CSize(240, 200)), UIX_DOCKMETHOD_UNKNOWN, TRUE))
                return false;
        }
        PumpAll();
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return IsAbove(panes[0]->GetParentMiniFrame()->GetSafeHwnd(), frame.GetSafeHwnd());
    }
    void Destroy() { frame.DestroyWindow(); }

    // The library's round trips: the focus into a pane's content and the idle pass, then into the view and the
    // system's raise of the frame; timed, the frame's put-back with what it brings (paints) handled.
    TripResult PutBacks()
    {
        HWND hMiniFrame = panes[0]->GetParentMiniFrame()->GetSafeHwnd();
        return Trips([&](int i, double& ms) {
            contents[i % kFloatPanes]->SetFocus();
            PumpAll();
            frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            view.SetFocus();
            raised += WaitForRaise(frame.GetSafeHwnd(), hMiniFrame);
            PumpAll();
            {
                PaintCount paints;
                Stopwatch watch;
                frame.GetFrameImpl().KeepMiniFramesAbove();
                PumpAll();
                ms += watch.Seconds() * 1000.0;
            }
            frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            return IsAbove(hMiniFrame, frame.GetSafeHwnd());
        });
    }
    // The floor: the same round trips, the same floating frames put back right above the frame by bare SetWindowPos
    // calls, in their order.
    TripResult BarePutBacks()
    {
        std::vector<HWND> miniFrames;
        for (auto& pPane : panes)
            miniFrames.push_back(pPane->GetParentMiniFrame()->GetSafeHwnd());
        return Trips([&](int i, double& ms) {
            contents[i % kFloatPanes]->SetFocus();
            PumpAll();
            frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            view.SetFocus();
            raised += WaitForRaise(frame.GetSafeHwnd(), miniFrames[0]);
            PumpAll();
            {
                PaintCount paints;
                Stopwatch watch;
                // The floating frames below the frame, in their order.
                HWND below[kFloatPanes];
                int nBelow = 0;
                for (HWND hWnd = ::GetWindow(frame.GetSafeHwnd(), GW_HWNDNEXT); hWnd != NULL && nBelow < kFloatPanes;
                     hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
                    if (std::find(miniFrames.begin(), miniFrames.end(), hWnd) != miniFrames.end())
                        below[nBelow++] = hWnd;
                }
                HWND hAfter = ::GetWindow(frame.GetSafeHwnd(), GW_HWNDPREV);
                for (int j = 0; j < nBelow; j++) {
                    ::SetWindowPos(below[j], hAfter != NULL ? hAfter : HWND_TOP, 0, 0, 0, 0,
                                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
                    hAfter = below[j];
                }
                PumpAll();
                ms += watch.Seconds() * 1000.0;
            }
            frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            return IsAbove(miniFrames[0], frame.GetSafeHwnd());
        });
    }
    // The frame's look at the order when nothing is to be done.
    double IdleCheck()
    {
        view.SetFocus();
        PumpAll();
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        Stopwatch watch;
        for (int i = 0; i < kIdleChecks; i++)
            frame.GetFrameImpl().KeepMiniFramesAbove();
        return watch.Seconds() * 1000.0 / kIdleChecks;
    }
    // The bare walk of the same windows: the system's list read once, each window counted.
    double BareIdleCheck()
    {
        Stopwatch watch;
        for (int i = 0; i < kIdleChecks; i++)
            ::EnumWindows(CountWindow, 0);
        return watch.Seconds() * 1000.0 / kIdleChecks;
    }

    // Every round trip left the panes above the frame; the round trips in which the system raised the frame.
    bool ordered = true;
    int trips = 0;
    int raised = 0;

private:
    // Each trip adds the milliseconds of its timed step; the paints are counted in those steps only.
    template <class Trip>
    TripResult Trips(Trip trip)
    {
        TripResult result;
        double ms = 0;
        int nPaints = 0;
        for (int i = 0; i < kFocusTrips; i++) {
            ordered = trip(i, ms) && ordered;
            trips++;
            nPaints += PaintCount::count;
        }
        result.ms = ms / kFocusTrips;
        result.paints = (double)nPaints / kFocusTrips;
        return result;
    }
    static BOOL CALLBACK CountWindow(HWND, LPARAM)
    {
        windows++;
        return TRUE;
    }
    static int windows;

    CBrush brush;
    CString windowClass;
    CFloatBenchFrame frame;
    CWnd view;
    std::vector<std::unique_ptr<CUIXDockingControlBar>> panes;
    std::vector<std::unique_ptr<CWnd>> contents;
};

int FloatBench::windows = 0;

} // namespace

int RunFloatParts(const std::string& parts, int nRounds)
{
    const bool bFocus = parts.find('v') != std::string::npos, bIdle = parts.find('w') != std::string::npos;
    if (!bFocus && !bIdle)
        return 0;
    FloatBench bench;
    if (!bench.Build()) {
        printf("bench_frames: the floating panes could not be built\n");
        return 1;
    }
    printf("bench_frames: %d x %d frame with %d floating panes; floor: the same windows by bare calls\n",
           kFloatFrameRect.Width(), kFloatFrameRect.Height(), kFloatPanes);
    if (bFocus) {
        TripResult best, bareBest;
        for (int r = 0; r < nRounds; r++) {
            const TripResult trip = bench.PutBacks();
            const TripResult bare = bench.BarePutBacks();
            if (trip.ms < best.ms)
                best = trip;
            if (bare.ms < bareBest.ms)
                bareBest = bare;
        }
        const double ratio = best.ms / bareBest.ms;
        printf("  %-10s %8.3f ms, %.1f paints per put-back; bare %8.3f ms, %.1f paints; %.2f x (goal 1.5 x)%s%s\n",
               "floatback", best.ms, best.paints, bareBest.ms, bareBest.paints, ratio,
               ratio <= 1.5 && best.paints <= bareBest.paints ? "" : "   ** over **",
               bench.ordered ? "" : "   ** a pane was left under the frame **");
        if (bench.raised < bench.trips)
            printf("  (the system raised the frame in %d of %d round trips only)\n", bench.raised, bench.trips);
    }
    if (bIdle) {
        const PartAndFloor result = BestAgainstFloor(
            nRounds, [&] { return bench.IdleCheck(); }, [&] { return bench.BareIdleCheck(); });
        printf("  %-10s %8.4f ms   (goal 0.05 ms; bare walk %.4f ms)%s\n", "floatidle", result.best, result.floor,
               result.best <= 0.05 ? "" : "   ** over **");
    }
    bench.Destroy();
    return bench.ordered ? 0 : 1;
}
