// Parts a to c of bench_docking: a tabbed pane of 50 panes docked at the left side of a hidden 1280 x 1024 frame.
//
//   a. tabattach  the 50 panes, made beforehand, joined into one tabbed pane: the second dropped on the first
//                 makes the tabbed pane, the others join it (goal: 500 ms at most)
//   b. tabswitch  one change of the active tab: the strip's layout and the pane's caption follow it (the frame
//                 is hidden, so nothing paints); the average of 200 (goal: 5 ms at most)
//   c. tabdrag    500 steps of a pane dragged over the tabbed pane: each asks the dock manager what the pane would
//                 do there and where it would go (a tab, beside the pane or nothing), erases the last outline and
//                 draws the new one on a memory DC standing in for the desktop (goal: 1 s at most)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXBaseTabWnd.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXDragFrameImpl.h"
#include "UIXMiniFrameWnd.h"
#include "UIXTabbedControlBar.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const CSize kTabsClient(1280, 1024);
const int kTabPanes = 50;
const int kSwitches = 200;
const int kTabDragSteps = 500;
// The outline of a docked and of a floating window.

class CTabBenchPane : public CUIXDockingControlBar
{
public:
    void PostNcDestroy() override {}
};

class TabsBench
{
public:
    TabsBench()
    {
        m_frameSize = frame.CreateWithClient(_T("Tabbed panes"), kTabsClient);
        dragged.reset(NewPane(999));
        dragged->FloatBar(CRect(700, 300, 900, 600), UIX_DOCKMETHOD_UNKNOWN, FALSE);
    }
    ~TabsBench()
    {
        DropTabbedBar();
        frame.DestroyWindow();
    }

    double Attach()
    {
        DropTabbedBar();
        for (int i = 0; i < kTabPanes; i++)
            panes.emplace_back(NewPane(100 + i));
        panes[0]->DockToFrameWindow(CBRS_ALIGN_LEFT, CRect(0, 0, 300, 1000), 0, NULL, -1, FALSE);

        Stopwatch watch;
        CUIXDockingControlBar* pTabbed = NULL;
        for (int i = 1; i < kTabPanes; i++) {
            CUIXDockingControlBar* pMade = NULL;
            panes[i]->AttachToTabWnd(pTabbed != NULL ? pTabbed : panes[0].get(), UIX_DOCKMETHOD_UNKNOWN, TRUE,
                                     pMade);
            if (pTabbed == NULL)
                pTabbed = pMade;
        }
        const double ms = watch.Seconds() * 1000.0;
        tabbed = DYNAMIC_DOWNCAST(CUIXTabbedControlBar, pTabbed);
        if (tabbed == NULL || tabbed->GetTabsNum() != kTabPanes)
            printf("tabattach: %d tabs joined, not %d\n", tabbed != NULL ? tabbed->GetTabsNum() : 0, kTabPanes);
        return ms;
    }

    double Switch()
    {
        if (!EnsureTabbed())
            return 0;
        CUIXBaseTabWnd* pStrip = tabbed->GetTabWnd();
        Stopwatch watch;
        for (int i = 0; i < kSwitches; i++)
            pStrip->SetActiveTab((i * 7 + 1) % kTabPanes);
        return watch.Seconds() * 1000.0 / kSwitches;
    }

    double Drag()
    {
        if (!EnsureTabbed())
            return 0;
        // Docking decisions are made over visible bars only; nothing paints while the steps run.
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        CRect rectBar;
        tabbed->GetWindowRect(rectBar);
        CRect rectTop, rectBottom;
        tabbed->GetTabArea(rectTop, rectBottom);

        CDC dcScreen;
        dcScreen.Attach(::GetDC(NULL));
        CDC dcDesktop;
        dcDesktop.CreateCompatibleDC(&dcScreen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dcScreen, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        CBitmap* pOld = dcDesktop.SelectObject(&bitmap);

        // The drag frame of the dragged pane, drawing on the memory DC that stands in for the desktop: each step
        // is the docking decision, the expected place and the outline erased and drawn (or the placeholder tab).
        CUIXMiniFrameWnd* pMiniFrame = dragged->GetParentMiniFrame(TRUE);
        CWnd* pWndToDock = pMiniFrame != NULL ? static_cast<CWnd*>(pMiniFrame) : dragged.get();
        CUIXDragFrameImpl& dragFrame = dragged->GetDragFrame();
        dragFrame.Init(pWndToDock);
        dragFrame.SetDrawingDC(&dcDesktop);
        dragFrame.lastPoint = rectBar.TopLeft() + CSize(10, 40);
        int nTabs = 0;
        Stopwatch watch;
        for (int i = 0; i < kTabDragSteps; i++) {
            // Across the pane and its strip, some steps beyond its right edge where nothing docks.
            const CPoint pt(rectBar.left + 10 + (i * 37) % (rectBar.Width() + 120),
                            i % 5 == 0 ? rectBottom.CenterPoint().y : rectBar.top + 40 + (i * 53) % (rectBar.Height() - 80));
            ::SetCursorPos(pt.x, pt.y);
            dragFrame.UpdateDragFrame(TRUE);
            nTabs += dragFrame.placeholderTabIndex >= 0;
        }
        dragFrame.EndDragFrame();
        const double ms = watch.Seconds() * 1000.0;
        dragFrame.SetDrawingDC(NULL);
        dragFrame.Reset();

        frame.ShowWindow(SW_HIDE);
        dcDesktop.SelectObject(pOld);
        ::ReleaseDC(NULL, dcScreen.Detach());
        m_tabSteps = nTabs;
        return ms;
    }

    void Report() const { printf("tabdrag: %d of %d steps would attach as a tab\n", m_tabSteps, kTabDragSteps); }

private:
    CTabBenchPane* NewPane(UINT nID)
    {
        CTabBenchPane* pPane = new CTabBenchPane;
        CString strName;
        strName.Format(_T("Pane %u"), nID);
        pPane->CreateEx(0, strName, &frame, CRect(0, 0, 300, 1000), TRUE, nID,
                        WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT);
        pPane->EnableDocking(CBRS_ALIGN_ANY);
        return pPane;
    }
    BOOL EnsureTabbed()
    {
        if (tabbed == NULL)
            Attach();
        return tabbed != NULL;
    }
    // The tabbed pane goes with its tabs' windows; the pane objects after them.
    void DropTabbedBar()
    {
        if (tabbed != NULL && tabbed->GetSafeHwnd() != NULL) {
            tabbed->m_bDeleteSelf = TRUE;
            tabbed->DestroyWindow();
        }
        tabbed = NULL;
        for (auto& pPane : panes) {
            if (pPane->GetSafeHwnd() != NULL)
                pPane->DestroyWindow();
        }
        panes.clear();
        frame.Docking().AdjustDockingLayout();
    }

    CBenchDockFrame frame;
    CSize m_frameSize;
    std::vector<std::unique_ptr<CTabBenchPane>> panes;
    std::unique_ptr<CTabBenchPane> dragged;
    CUIXTabbedControlBar* tabbed = NULL;
    int m_tabSteps = 0;
};

} // namespace

void RunTabParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("abc") == std::string::npos)
        return;
    TabsBench bench;
    using Part = BenchPart<TabsBench>;
    const Part all[] = {
        {'a', "tabattach", 500.0, &TabsBench::Attach},
        {'b', "tabswitch", 5.0, &TabsBench::Switch},
        {'c', "tabdrag", 1000.0, &TabsBench::Drag},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find('c') != std::string::npos)
        bench.Report();
}
