// The tab-dragging parts of bench_frames: a tab window of 100 tabs, the archive of 1,000 tabs and a controls
// layout of 300 anchored controls.
//
//   j. tabdrag   500 posted mouse moves dragging a tab back and forth along a strip of 100 tabs, each swapping
//                it with its neighbour; the average of one move (goal: 1 ms at most)
//   k. tabarch   storing the archive of 1,000 tabs and loading it into the restored-tab list (goal: 20 ms at
//                most)
//   l. layout    one AdjustLayout of 300 anchored controls after the owner grew (goal: 5 ms at most)
#include "BenchParts.h"
#include "UIXControlsLayout.h"
#include "UIXTabWnd.h"

#include <string>
#include <vector>

namespace {

const int kDragTabs = 100;
const int kDragMoves = 500;
const int kArchiveTabs = 1000;
const int kControls = 300;

class CBenchTabPage : public CWnd
{
public:
    void PostNcDestroy() override { delete this; }
};

struct TabDragBench
{
    CWnd host;
    CUIXTabWnd tabs;
    CUIXTabWnd archiveTabs;
    CWnd owner;
    CUIXStaticLayout layout;
    BOOL grown = FALSE;
    BOOL nudged = FALSE;

    static void Fill(CUIXTabWnd& tabs, int nTabs)
    {
        for (int i = 0; i < nTabs; i++) {
            CString str;
            str.Format(_T("T%d"), i);
            CBenchTabPage* pPage = new CBenchTabPage;
            pPage->Create(NULL, str, WS_CHILD, CRect(0, 0, 10, 10), &tabs, 1000 + i);
            tabs.AddTab(pPage, str);
        }
    }

    bool Build()
    {
        if (!host.CreateEx(0, AfxRegisterWndClass(0), _T("Tabs"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 1500, 300),
                           NULL, 0))
            return false;
        if (!tabs.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 1500, 200), &host, 1))
            return false;
        Fill(tabs, kDragTabs);
        if (!archiveTabs.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 800, 200), &host, 2))
            return false;
        Fill(archiveTabs, kArchiveTabs);
        if (!owner.CreateEx(0, AfxRegisterWndClass(0), _T("Owner"), WS_POPUP, CRect(0, 0, 1000, 800), NULL, 0) ||
            !layout.Create(&owner))
            return false;
        for (int i = 0; i < kControls; i++) {
            CWnd* pControl = new CBenchTabPage;
            const int x = (i % 20) * 48, y = (i / 20) * 50;
            pControl->CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(x, y, x + 40, y + 20), &owner,
                               100 + i);
            layout.AddAnchor(pControl->GetSafeHwnd(), i % 4, (i / 4) % 4, CPoint(i % 101, 50), CPoint(50, i % 101));
        }
        PumpAll();
        return true;
    }

    CPoint Centre(int iTab)
    {
        CRect rect;
        tabs.GetTabRect(iTab, rect);
        return rect.CenterPoint();
    }

    // The active tab is pressed, then dragged right over each next tab in turn and back, one move per tab.
    double Drag()
    {
        tabs.SetActiveTab(0);
        PumpAll();
        CPoint pt = Centre(0);
        tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        // The moves go back and forth over the tabs the strip shows without scrolling.
        CRect rectClient;
        tabs.GetClientRect(rectClient);
        int nShown = 0;
        while (nShown < kDragTabs && Centre(nShown).x < rectClient.right - 60)
            nShown++;
        Stopwatch watch;
        int iTarget = 0, nStep = 1;
        for (int i = 0; i < kDragMoves; i++) {
            if (iTarget + nStep < 0 || iTarget + nStep >= nShown)
                nStep = -nStep;
            iTarget += nStep;
            pt = Centre(iTarget);
            tabs.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
            PumpAll();
        }
        const double ms = watch.Seconds() * 1000.0 / kDragMoves;
        tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        return ms;
    }

    double Archive()
    {
        Stopwatch watch;
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            archiveTabs.Serialize(ar);
        }
        file.SeekToBegin();
        {
            CArchive ar(&file, CArchive::load);
            archiveTabs.Serialize(ar);
        }
        return watch.Seconds() * 1000.0;
    }

    void MoveControlsByOnePixel()
    {
        nudged = !nudged;
        const int d = nudged ? 1 : -1;
        HDWP hdwp = ::BeginDeferWindowPos(kControls);
        for (HWND hChild = ::GetWindow(owner.GetSafeHwnd(), GW_CHILD); hChild != NULL && hdwp != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            CRect rect;
            ::GetWindowRect(hChild, rect);
            owner.ScreenToClient(rect);
            hdwp = ::DeferWindowPos(hdwp, hChild, NULL, rect.left + d, rect.top + d, rect.Width() + d,
                                    rect.Height() + d,
                                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER | SWP_NOREDRAW);
        }
        if (hdwp != NULL)
            ::EndDeferWindowPos(hdwp);
    }

    double Layout()
    {
        grown = !grown;
        owner.SetWindowPos(NULL, 0, 0, grown ? 1100 : 1000, grown ? 900 : 800, SWP_NOMOVE | SWP_NOZORDER);
        Stopwatch watch;
        layout.AdjustLayout();
        return watch.Seconds() * 1000.0;
    }
};

} // namespace

int RunTabDragParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("jkl") == std::string::npos)
        return 0;
    TabDragBench bench;
    if (!bench.Build()) {
        printf("bench_frames: the tab-dragging windows could not be built\n");
        return 1;
    }
    printf("bench_frames: %d tabs dragged, an archive of %d tabs, a layout of %d controls\n", kDragTabs,
           kArchiveTabs, kControls);
    using Part = BenchPart<TabDragBench>;
    const Part dragParts[] = {
        {'j', "tabdrag", 1.0, &TabDragBench::Drag},
        {'k', "tabarch", 20.0, &TabDragBench::Archive},
        {'l', "layout", 5.0, &TabDragBench::Layout},
    };
    RunParts(bench, dragParts, parts, nRounds);
    if (parts.find('l') != std::string::npos) {
        // The layout's own share: a pass after which no control moves.
        const double msIdle = BestMs(nRounds, [&bench] { bench.layout.AdjustLayout(); });
        printf("  (a layout pass that moves nothing: %.3f ms)\n", msIdle);
        // What the window system costs alone: the same 300 controls moved and sized by a pixel in one batch of
        // their own, with the flags the layout moves them with.
        const double msSystem = BestMs(nRounds, [&bench] { bench.MoveControlsByOnePixel(); });
        printf("  (the window system alone, one batch moving and sizing the %d controls: %.3f ms)\n", kControls, msSystem);
    }
    bench.tabs.DestroyWindow();
    bench.archiveTabs.DestroyWindow();
    bench.host.DestroyWindow();
    bench.owner.DestroyWindow();
    return 0;
}
