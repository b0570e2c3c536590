// Parts p, q, r and s of bench_docking: the saved docking layout and the auto-hide slide.
//
// The layout: a 1280 x 1024 frame with 10 toolbars and 30 panes: three trees docked at the left, right and bottom
// (two of them ending in a tabbed bar of 3 tabs), two tabbed bars of 3 tabs hidden as auto-hide groups at the left
// and the bottom, and 8 panes floating in 3 frames of several panes.
//
//   p. savestate   the layout saved under a test key of the current user (goal: 50 ms)
//   q. loadstate   that layout loaded back and applied to the live bars (goal: 300 ms)
//   r. archive     the size of the saved archive value (goal: 64 KB)
//   s. slideout    one slide-out of the 300-pixel auto-hidden group at the left, its timer ticks sent back to
//                  back with the frame hidden, so nothing paints (goal: 20 ms)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "UIXAutoHideButton.h"
#include "UIXAutoHideToolBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const LPCTSTR kProfile = _T("Software\\MdfRecoveryBench\\DockState\\");
const int kStateToolbars = 10;
const int kSlideWidth = 300;
const DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI;

class CStateBenchPane : public CUIXDockingControlBar
{
public:
    void PostNcDestroy() override {}
};

struct WindowCounts
{
    int created = 0;
    int destroyed = 0;
    int moves = 0;
    std::map<std::string, int> byClass;
};
WindowCounts counts;

LRESULT CALLBACK CountCbt(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND)
        counts.created++;
    else if (nCode == HCBT_DESTROYWND)
        counts.destroyed++;
    if ((nCode == HCBT_CREATEWND || nCode == HCBT_DESTROYWND) && getenv("BENCH_STATE_DEBUG") != NULL) {
        CWnd* pWnd = CWnd::FromHandlePermanent((HWND)wParam);
        char key[160];
        snprintf(key, sizeof(key), "%s %s", nCode == HCBT_CREATEWND ? "created" : "destroyed",
                 pWnd != NULL ? pWnd->GetRuntimeClass()->m_lpszClassName : "?");
        counts.byClass[key]++;
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

LRESULT CALLBACK CountMoves(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && ((CWPSTRUCT*)lParam)->message == WM_WINDOWPOSCHANGED) {
        counts.moves++;
        if (getenv("BENCH_STATE_DEBUG") != NULL) {
            CWnd* pWnd = CWnd::FromHandlePermanent(((CWPSTRUCT*)lParam)->hwnd);
            const WINDOWPOS* pPos = (const WINDOWPOS*)((CWPSTRUCT*)lParam)->lParam;
            char key[160];
            snprintf(key, sizeof(key), "%s flags %04x", pWnd != NULL ? pWnd->GetRuntimeClass()->m_lpszClassName : "?",
                     pPos->flags & 0xFFF);
            counts.byClass[key]++;
        }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

class StateBench
{
public:
    StateBench()
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
        frame.CreateWithClient(_T("Docking layout"), CSize(1280, 1024));
        frame.Docking().EnableAutoHideBars(CBRS_ALIGN_ANY);
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        for (int i = 0; i < kStateToolbars; i++) {
            toolBars.emplace_back(new CUIXToolBar);
            CUIXToolBar& bar = *toolBars.back();
            bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000 + i);
            CString strName;
            strName.Format(_T("Toolbar %d"), i + 1);
            bar.SetWindowText(strName);
            bar.InsertButton(new CUIXToolbarButton(1001, -1, _T("Go")));
            bar.EnableDocking(CBRS_ALIGN_ANY);
            frame.Docking().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        }

        // Three trees; the left and right ones end in a tabbed bar of 3 tabs.
        Tree(CBRS_ALIGN_LEFT, 3, TRUE, CSize(220, 150));
        Tree(CBRS_ALIGN_RIGHT, 3, TRUE, CSize(220, 150));
        Tree(CBRS_ALIGN_BOTTOM, 4, FALSE, CSize(180, 160));
        // Two tabbed bars of 3 tabs hidden as auto-hide groups. The first tab of the left one is the pane that
        // slides out: auto-hidden, its window is 6 pixels narrower than the place it leaves.
        CStateBenchPane* pSlidePane = Docked(CBRS_ALIGN_LEFT, CSize(kSlideWidth + 6, 400));
        slidePaneID = pSlidePane->GetDlgCtrlID();
        CUIXDockingControlBar* pLeftGroup = Tabbed(pSlidePane, 2);
        CStateBenchPane* pBottomFirst = Docked(CBRS_ALIGN_BOTTOM, CSize(300, 200));
        bottomPaneID = pBottomFirst->GetDlgCtrlID();
        CUIXDockingControlBar* pBottomGroup = Tabbed(pBottomFirst, 2);
        frame.RecalcLayout();
        pLeftGroup->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
        pBottomGroup->SetAutoHideMode(TRUE, CBRS_ALIGN_BOTTOM, NULL, FALSE);
        // Three floating frames of 2, 3 and 3 panes.
        Floating(CRect(900, 80, 1200, 330), 2);
        Floating(CRect(900, 380, 1200, 630), 3);
        Floating(CRect(900, 680, 1200, 930), 3);
        frame.RecalcLayout();
        PumpAll();
        layoutBefore = Describe();
    }
    ~StateBench()
    {
        frame.DestroyWindow();
        PumpAll();
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
    }

    double Save()
    {
        Stopwatch watch;
        saved = frame.Docking().SaveState(kProfile, 0);
        return watch.Seconds() * 1000.0;
    }
    double Load()
    {
        if (!saved)
            Save();
        Stopwatch watch;
        loaded = frame.Docking().LoadState(kProfile, 0);
        frame.Docking().SetDockState();
        const double ms = watch.Seconds() * 1000.0;
        PumpAll();
        return ms;
    }
    // The bytes of the archive value, in KB.
    double ArchiveSize()
    {
        if (!saved)
            Save();
        CString strKey;
        strKey.Format(_T("%sUIXDockManager-0"), kProfile);
        DWORD nBytes = 0;
        ::RegGetValue(HKEY_CURRENT_USER, strKey, _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL, NULL, &nBytes);
        return nBytes / 1024.0;
    }
    // From the button's hover to the last tick of the slide; then the pane slides back in, untimed.
    double SlideOut()
    {
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, frame.Docking().FindBarByID(slidePaneID, TRUE));
        CUIXAutoHideButton* pButton = pPane != NULL ? pPane->GetAutoHideButton() : NULL;
        if (pButton == NULL || !pPane->IsAutoHideMode())
            return 1e9;
        frame.ShowWindow(SW_HIDE);
        Stopwatch watch;
        pButton->ShowAttachedWindow(TRUE);
        int nTicks = 0;
        for (; pPane->IsSliding() && nTicks < 1000; nTicks++)
            pPane->SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        const double ms = watch.Seconds() * 1000.0;
        slideTicks = nTicks;
        CRect rect;
        pPane->GetWindowRect(rect);
        slideWidth = rect.Width();
        pPane->Slide(FALSE, TRUE);
        for (int n = 0; pPane->IsSliding() && n < 1000; n++)
            pPane->SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_IN_TIMER);
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        PumpAll();
        return ms;
    }

    // One more load, untimed, counting the windows it creates and destroys and the window moves it makes; then the
    // same numbers of plain windows created, moved and destroyed with nothing of the library around them.
    void ReportLoadFloor()
    {
        counts = WindowCounts();
        HHOOK hCbt = ::SetWindowsHookEx(WH_CBT, CountCbt, NULL, ::GetCurrentThreadId());
        HHOOK hCall = ::SetWindowsHookEx(WH_CALLWNDPROC, CountMoves, NULL, ::GetCurrentThreadId());
        frame.Docking().LoadState(kProfile, 0);
        frame.Docking().SetDockState();
        ::UnhookWindowsHookEx(hCall);
        ::UnhookWindowsHookEx(hCbt);
        PumpAll();
        const WindowCounts seen = counts;
        for (const auto& entry : seen.byClass)
            printf("    %4d  %s\n", entry.second, entry.first.c_str());

        WNDCLASS wc = {};
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = ::GetModuleHandle(NULL);
        wc.lpszClassName = _T("BenchPlainWindow");
        ::RegisterClass(&wc);
        HWND hParent = ::CreateWindow(_T("BenchPlainWindow"), NULL, WS_OVERLAPPEDWINDOW, 0, 0, 1280, 1024, NULL, NULL,
                                      wc.hInstance, NULL);
        ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        std::vector<HWND> windows;
        Stopwatch watch;
        for (int i = 0; i < seen.created; i++)
            windows.push_back(::CreateWindow(_T("BenchPlainWindow"), NULL, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                                             hParent, NULL, wc.hInstance, NULL));
        for (int i = 0; i < seen.moves && !windows.empty(); i++)
            ::SetWindowPos(windows[i % windows.size()], NULL, i % 300, i % 200, 100 + i % 50, 100, SWP_NOZORDER | SWP_NOACTIVATE);
        for (int i = 0; i < seen.destroyed && i < (int)windows.size(); i++)
            ::DestroyWindow(windows[i]);
        const double ms = watch.Seconds() * 1000.0;
        ::DestroyWindow(hParent);
        PumpAll();
        printf("  floor of one load: %d windows created, %d destroyed and %d window moves done bare: %.1f ms\n",
               seen.created, seen.destroyed, seen.moves, ms);
    }

    // Against the layout that was saved: the number of panes whose frame, auto-hide mode, tabbed bar or visibility
    // changed, and of those whose rectangle alone did (each listed with BENCH_STATE_DEBUG set).
    void CompareLayout(int& nMoved, int& nChanged)
    {
        const std::vector<PanePlace> now = Describe();
        nMoved = nChanged = 0;
        for (size_t i = 0; i < now.size() && i < layoutBefore.size(); i++) {
            if (now[i].state != layoutBefore[i].state)
                nChanged++;
            else if (now[i].rect != layoutBefore[i].rect)
                nMoved++;
            else
                continue;
            if (getenv("BENCH_STATE_DEBUG"))
                printf("    %s %s -> %s %s\n", layoutBefore[i].state.c_str(), layoutBefore[i].rect.c_str(),
                       now[i].state.c_str(), now[i].rect.c_str());
        }
        if (!loaded)
            nChanged = (int)now.size();
    }
    // One more load, untimed by the parts, after the bottom group came back out of auto-hide: the layout changed,
    // so the load takes every group out of auto-hide and hides it again.
    double LoadOverChangedLayout()
    {
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, frame.Docking().FindBarByID(bottomPaneID, TRUE));
        if (pPane == NULL || pPane->GetAutoHideToolBar() == NULL)
            return 1e9;
        pPane->GetAutoHideToolBar()->UnSetAutoHideMode(NULL);
        frame.RecalcLayout();
        PumpAll();
        return Load();
    }
    int SlideTicks() const { return slideTicks; }
    int SlideWidth() const { return slideWidth; }

private:
    CStateBenchPane* NewPane(CSize size)
    {
        panes.emplace_back(new CStateBenchPane);
        CStateBenchPane* pPane = panes.back().get();
        const UINT nID = 3000 + (UINT)panes.size();
        CString strName;
        strName.Format(_T("Pane %u"), nID);
        pPane->CreateEx(0, strName, &frame, CRect(CPoint(0, 0), size), TRUE, nID, kPaneStyle);
        pPane->EnableDocking(CBRS_ALIGN_ANY);
        return pPane;
    }
    CStateBenchPane* Docked(DWORD dwAlignment, CSize size)
    {
        CStateBenchPane* pPane = NewPane(size);
        pPane->DockToFrameWindow(dwAlignment, NULL, 0, NULL, -1, FALSE);
        return pPane;
    }
    // nMore panes join the pane as tabs; the tabbed bar.
    CUIXDockingControlBar* Tabbed(CStateBenchPane* pFirst, int nMore)
    {
        CUIXDockingControlBar* pTabbed = NULL;
        for (int i = 0; i < nMore; i++)
            NewPane(CSize(200, 200))->AttachToTabWnd(pFirst, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbed);
        return pTabbed;
    }
    void Tree(DWORD dwAlignment, int nPanes, BOOL bTabbedLast, CSize size)
    {
        const DWORD dwNext = (dwAlignment & CBRS_ORIENT_HORZ) != 0 ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_BOTTOM;
        CStateBenchPane* pLast = Docked(dwAlignment, size);
        for (int i = 1; i < nPanes; i++) {
            CStateBenchPane* pPane = NewPane(size);
            pPane->DockNextTo(pLast, dwNext);
            pLast = pPane;
        }
        if (bTabbedLast) {
            CStateBenchPane* pPane = NewPane(size);
            pPane->DockNextTo(pLast, dwNext);
            Tabbed(pPane, 2);
        }
    }
    // A frame of several panes: the first floats, the others join it at the cursor beside the last one.
    void Floating(CRect rectScreen, int nPanes)
    {
        CStateBenchPane* pFirst = Docked(CBRS_ALIGN_LEFT, CSize(150, 150));
        pFirst->SetRecentFloatingRect(rectScreen);
        pFirst->FloatBar(rectScreen, UIX_DOCKMETHOD_DBLCLICK, TRUE);
        PumpAll();
        CUIXMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pFirst->GetParentMiniFrame());
        if (pFrame == NULL)
            return;
        CStateBenchPane* pTarget = pFirst;
        for (int i = 1; i < nPanes; i++) {
            CStateBenchPane* pPane = Docked(CBRS_ALIGN_LEFT, CSize(150, 150));
            CRect rect;
            pTarget->GetWindowRect(rect);
            ::SetCursorPos(rect.left + 3, rect.CenterPoint().y);
            pFrame->AddBarAtCursor(pPane);
            pFrame->SendMessage(WM_SIZE);
            PumpAll();
            pTarget = pPane;
        }
    }

    // Where every pane is: its frame, auto-hide mode, tabbed bar and visibility, and its rectangle.
    struct PanePlace
    {
        std::string state;
        std::string rect;
    };
    std::vector<PanePlace> Describe()
    {
        std::vector<PanePlace> places;
        for (const auto& pane : panes) {
            CRect rect;
            pane->GetWindowRect(rect);
            char state[80], sides[80];
            snprintf(state, sizeof(state), "%d:%s%s%s%s", pane->GetDlgCtrlID(),
                     pane->GetParentMiniFrame() != NULL ? " floating" : "", pane->IsAutoHideMode() ? " auto-hidden" : "",
                     pane->GetParentTabbedBar() != NULL ? " tabbed" : "", pane->IsVisible() ? "" : " hidden");
            snprintf(sides, sizeof(sides), "[%ld,%ld,%ld,%ld]", rect.left, rect.top, rect.right, rect.bottom);
            places.push_back({state, sides});
        }
        return places;
    }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CUIXToolBar>> toolBars;
    std::vector<std::unique_ptr<CStateBenchPane>> panes;
    int slidePaneID = 0;
    int bottomPaneID = 0;
    std::vector<PanePlace> layoutBefore;
    BOOL saved = FALSE;
    BOOL loaded = FALSE;
    int slideTicks = 0;
    int slideWidth = 0;
};

} // namespace

void RunStateParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("pqrs") == std::string::npos)
        return;
    StateBench bench;
    printf("docking layout: %d toolbars, 30 panes (3 trees, 4 tabbed bars, 2 auto-hidden groups, 3 floating "
           "frames); best of %d rounds\n",
           kStateToolbars, nRounds);
    using Part = BenchPart<StateBench>;
    const Part timed[] = {
        {'p', "savestate", 50.0, &StateBench::Save},
        {'q', "loadstate", 300.0, &StateBench::Load},
    };
    RunParts(bench, timed, parts, nRounds);
    if (parts.find('q') != std::string::npos) {
        int nMoved = 0, nChanged = 0;
        bench.CompareLayout(nMoved, nChanged);
        printf("  after the loads: %d of 30 panes changed place, %d only changed size\n", nChanged, nMoved);
        bench.ReportLoadFloor();
        const double ms = bench.LoadOverChangedLayout();
        bench.CompareLayout(nMoved, nChanged);
        printf("  a load after the bottom group came out of auto-hide: %.3f ms; %d of 30 panes changed place, %d only "
               "changed size\n",
               ms, nChanged, nMoved);
    }
    if (parts.find('r') != std::string::npos) {
        const double kb = bench.ArchiveSize();
        printf("  %-8s %8.3f KB   (goal 64 KB)%s\n", "archive", kb, kb <= 64.0 ? "" : "   ** over **");
    }
    const Part slide[] = {
        {'s', "slideout", 20.0, &StateBench::SlideOut},
    };
    RunParts(bench, slide, parts, nRounds);
    if (parts.find('s') != std::string::npos)
        printf("  (a pane %d pixels wide, %d ticks)\n", bench.SlideWidth(), bench.SlideTicks());
}
