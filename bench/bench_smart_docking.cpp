// Smart docking over a shown 1280 x 1024 frame with 12 docked panes (four on the left, four on the right, four at
// the bottom) and one floating pane whose frame is dragged.
//
//   1. start    the start of a smart drag: the guides built (side markers, central group, placement window),
//               placed in the dock site and shown, the central group over the first pane (goal: 30 ms at most)
//   2. steps    500 drag steps across the panes: the central group moved over the pane under the cursor, the
//               markers hit-tested, the highlight changed and the placement window moved (goal: 1 s in all)
//   3. relook   a switch of visual manager followed by the start of the next drag, which builds the guides again
//               in the new look (goal: 50 ms at most)
//
// (tools/wine-run build/x64/bench/bench_smart_docking.exe [rounds] [parts]; it needs a display)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSDCentralGroup.h"
#include "UIXSmartDockingManager.h"
#include "UIXVisualManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const int kRounds = 5;
const CSize kClient(1280, 1024);
const int kSteps = 500;

class CSmartBenchPane : public CUIXDockingControlBar
{
public:
    void PostNcDestroy() override {}
};

// A second look to switch to: the guides must be built again for it.
class CSmartBenchLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CSmartBenchLook)
};
IMPLEMENT_DYNCREATE(CSmartBenchLook, CUIXVisualManager)

void Pump()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

class SmartBench
{
public:
    SmartBench()
    {
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART, 1);
        frame.CreateWithClient(_T("Smart docking"), kClient);
        frame.ShowWindow(SW_SHOWNORMAL);
        static const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
        for (DWORD dwSide : sides) {
            CSmartBenchPane* pFirst = NewPane(CSize(220, 220));
            pFirst->DockToFrameWindow(dwSide, NULL, 0, NULL, -1, FALSE);
            for (int i = 1; i < 4; i++)
                NewPane(CSize(220, 220))->DockNextTo(pFirst, dwSide == CBRS_ALIGN_BOTTOM ? CBRS_ALIGN_RIGHT
                                                                                         : CBRS_ALIGN_BOTTOM);
        }
        floating = NewPane(CSize(200, 200));
        const CRect rectFloat(500, 300, 700, 500);
        floating->SetRecentFloatingRect(rectFloat);
        floating->FloatBar(rectFloat, UIX_DOCKMETHOD_DBLCLICK, TRUE);
        frame.Docking().AdjustDockingLayout();
        Pump();
        printf("smart docking: %d docked panes, one floating\n", (int)panes.size() - 1);
    }
    ~SmartBench()
    {
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
        frame.DestroyWindow();
    }

    // The guides built and shown for a new drag.
    void StartDrag()
    {
        CUIXDockManager& manager = frame.Docking();
        CUIXSmartDockingManager* pSmart = manager.GetSmartDockingManager();
        pSmart->SetFrameRect(manager.GetOuterEdgeBounds());
        pSmart->BeginDrag(floating->GetParentMiniFrame());
        CRect rectPane;
        panes[0]->GetWindowRect(rectPane);
        pSmart->PlaceCentralGroup(rectPane, TRUE, CBRS_ALIGN_ANY);
        pSmart->ShowCentralGroup(TRUE, CBRS_ALIGN_ANY);
    }
    void EndDrag()
    {
        frame.Docking().m_pSDManager->EndDrag();
        Pump();
    }

    double Start()
    {
        g_bRebuildSmartDocking = TRUE;
        Stopwatch watch;
        StartDrag();
        const double ms = watch.Seconds() * 1000.0;
        EndDrag();
        return ms;
    }

    double Steps()
    {
        StartDrag();
        CUIXSmartDockingManager* pSmart = frame.Docking().m_pSDManager;
        Stopwatch watch;
        for (int nStep = 0; nStep < kSteps; nStep++) {
            // Every pane in turn; on each, first its middle, then the central group's left marker.
            CUIXDockingControlBar* pPane = panes[(nStep / 2) % (panes.size() - 1)].get();
            CRect rectPane;
            pPane->GetWindowRect(rectPane);
            pSmart->PlaceCentralGroup(rectPane, TRUE, CBRS_ALIGN_ANY);
            CRect rectGroup;
            pSmart->GetCentralGroup()->GetWindowRect(rectGroup);
            const CPoint pt = nStep % 2 == 0 ? rectGroup.CenterPoint() + CPoint(0, 60)
                                             : CPoint(rectGroup.left + 8, rectGroup.CenterPoint().y);
            if (pSmart->HitTestMarkers(pt) != -1)
                pSmart->ShowPlacement(CRect(rectPane.left, rectPane.top, rectPane.CenterPoint().x, rectPane.bottom));
            else
                pSmart->HidePlacement();
        }
        const double ms = watch.Seconds() * 1000.0;
        EndDrag();
        return ms;
    }

    double Relook()
    {
        m_alternate = !m_alternate;
        Stopwatch watch;
        CUIXVisualManager::SetManagerClass(m_alternate ? RUNTIME_CLASS(CSmartBenchLook)
                                                       : RUNTIME_CLASS(CUIXVisualManager));
        CUIXVisualManager::GetInstance();
        // The switch puts docking back to the standard mode; the application selects smart docking again.
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART, 1);
        StartDrag();
        const double ms = watch.Seconds() * 1000.0;
        EndDrag();
        return ms;
    }

private:
    CSmartBenchPane* NewPane(CSize size) { return NewBenchPane(frame, panes, size); }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CSmartBenchPane>> panes;
    CSmartBenchPane* floating = NULL;
    BOOL m_alternate = FALSE;
};

} // namespace

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_smart_docking", argc, argv, kRounds, "123", nRounds, parts))
        return 1;
    SmartBench bench;
    printf("bench_smart_docking: best of %d rounds\n", nRounds);
    using Part = BenchPart<SmartBench>;
    const Part all[] = {
        {'1', "start", 30.0, &SmartBench::Start},
        {'2', "steps", 1000.0, &SmartBench::Steps},
        {'3', "relook", 50.0, &SmartBench::Relook},
    };
    RunParts(bench, all, parts, nRounds);
    return 0;
}
