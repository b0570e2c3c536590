// Parts 7 to 9 of bench_docking: 64 docking panes on the left side of a hidden 1280 x 1024 frame, in a container
// tree 6 levels deep (each level splits every pane of the level before in two, across and along in turn).
//
//   7. relayout   one docking layout after the frame was resized: the default slider, the 63 inner sliders and
//                 the 64 panes placed (nothing paints) (goal: 5 ms at most)
//   8. sliderdrag one drag of the tree's first inner slider by 10 pixels, pressed, moved and released: the panes
//                 of both halves laid out again (goal: 5 ms at most)
//   9. dockpane   one more pane docked beside a pane of the deepest level, with the layout that follows
//                 (goal: 10 ms at most)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXBarContainerManager.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXSlider.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const CSize kContainerClient(1280, 1024);
const int kLevels = 6;

class CContainerBenchPane : public CUIXDockingControlBar
{
public:
    void GetMinSize(CSize& size) const override { size = CSize(8, 8); }
    void PostNcDestroy() override {}
};

class ContainerBench
{
public:
    ContainerBench()
    {
        m_frameSize = frame.CreateWithClient(_T("Containers"), kContainerClient);

        CContainerBenchPane* pFirst = NewPane(CSize(800, 1000));
        pFirst->DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE);
        std::vector<CContainerBenchPane*> level = {pFirst};
        for (int nLevel = 0; nLevel < kLevels; nLevel++) {
            std::vector<CContainerBenchPane*> next;
            for (CContainerBenchPane* pTarget : level) {
                CContainerBenchPane* pPane = NewPane(CSize(2000, 2000));
                pPane->DockNextTo(pTarget, nLevel % 2 ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_BOTTOM);
                next.push_back(pTarget);
                next.push_back(pPane);
            }
            level = next;
        }
        deepest = level.back();
        frame.Docking().AdjustDockingLayout();
        CUIXBarContainerManager* pManager = pFirst->GetDefaultSlider()->GetContainerManager();
        firstInner = (CUIXSlider*)pManager->GetSliderList().GetHead();
        printf("containers: %d panes, %d nodes, %d inner sliders\n", (int)pManager->GetBarList().GetCount(),
               pManager->GetNodeCount(), (int)pManager->GetSliderList().GetCount());
    }
    ~ContainerBench() { frame.DestroyWindow(); }

    double Relayout()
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

    double SliderDrag()
    {
        m_down = !m_down;
        CRect rect;
        firstInner->GetClientRect(rect);
        const CPoint pt = rect.CenterPoint();
        const CPoint ptTo = pt + CPoint(firstInner->IsHorizontal() ? 0 : (m_down ? 10 : -10),
                                        firstInner->IsHorizontal() ? (m_down ? 10 : -10) : 0);
        Stopwatch watch;
        firstInner->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        firstInner->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptTo.x, ptTo.y));
        firstInner->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptTo.x, ptTo.y));
        return watch.Seconds() * 1000.0;
    }

    double DockPane()
    {
        CContainerBenchPane* pPane = NewPane(CSize(60, 60));
        Stopwatch watch;
        pPane->DockNextTo(deepest, CBRS_ALIGN_BOTTOM);
        const double ms = watch.Seconds() * 1000.0;
        pPane->RemoveFromDefaultSlider();
        pPane->DestroyWindow();
        frame.Docking().AdjustDockingLayout();
        return ms;
    }

private:
    CContainerBenchPane* NewPane(CSize size) { return NewBenchPane(frame, panes, size); }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CContainerBenchPane>> panes;
    CContainerBenchPane* deepest = NULL;
    CUIXSlider* firstInner = NULL;
    CSize m_frameSize;
    BOOL m_grow = FALSE;
    BOOL m_down = FALSE;
};

} // namespace

void RunContainerParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("789") == std::string::npos)
        return;
    ContainerBench bench;
    using Part = BenchPart<ContainerBench>;
    const Part all[] = {
        {'7', "relayout", 5.0, &ContainerBench::Relayout},
        {'8', "sliderdrag", 5.0, &ContainerBench::SliderDrag},
        {'9', "dockpane", 10.0, &ContainerBench::DockPane},
    };
    RunParts(bench, all, parts, nRounds);
}
