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
        Stopwatch watch;
        SwitchLook();
        StartDrag();
        const double ms = watch.Seconds() * 1000.0;
        EndDrag();
        return ms;
    }

    // The floor under part 2: the window-system work of the 500 steps done with bare windows of the guides'
    // sizes and kinds: a colour-keyed group window moved to each pane and repainted at each highlight change,
    // and a translucent placement window shown and painted, then hidden and the dock site repainted under it.
    double BareSteps()
    {
        const CSize sizeGroup = GroupSize();
        HWND hGroup = BareGuide(sizeGroup, TRUE);
        HWND hPlace = BareGuide(CSize(0, 0), FALSE);
        ::ShowWindow(hGroup, SW_SHOWNOACTIVATE);
        Pump();
        Stopwatch watch;
        for (int nStep = 0; nStep < kSteps; nStep++) {
            CUIXDockingControlBar* pPane = panes[(nStep / 2) % (panes.size() - 1)].get();
            CRect rectPane;
            pPane->GetWindowRect(rectPane);
            if (nStep % 2 == 0)
                ::SetWindowPos(hGroup, HWND_TOPMOST, rectPane.CenterPoint().x - sizeGroup.cx / 2,
                               rectPane.CenterPoint().y - sizeGroup.cy / 2, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            ::RedrawWindow(hGroup, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
            if (nStep % 2 == 1) {
                ::SetWindowPos(hPlace, HWND_TOP, rectPane.left, rectPane.top, rectPane.Width() / 2,
                               rectPane.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW);
                ::RedrawWindow(hPlace, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
            } else {
                ::ShowWindow(hPlace, SW_HIDE);
                frame.UpdateWindow();
            }
        }
        const double ms = watch.Seconds() * 1000.0;
        ::DestroyWindow(hGroup);
        ::DestroyWindow(hPlace);
        Pump();
        return ms;
    }

    // The floor under part 1: the window-system work of a start with bare windows: the last drag's guides
    // destroyed, four colour-keyed markers, the group and the placement window made, the markers and the group
    // placed and shown.
    double BareStart()
    {
        const CSize sizeGroup = GroupSize();
        CRect rectSite = frame.Docking().GetOuterEdgeBounds();
        frame.ClientToScreen(rectSite);
        Stopwatch watch;
        for (HWND hWnd : bareGuides)
            ::DestroyWindow(hWnd);
        bareGuides.clear();
        const CPoint ptCentre = rectSite.CenterPoint();
        const CPoint places[] = {CPoint(rectSite.left + 16, ptCentre.y), CPoint(rectSite.right - 47, ptCentre.y),
                                 CPoint(ptCentre.x, rectSite.top + 16), CPoint(ptCentre.x, rectSite.bottom - 47)};
        for (const CPoint& pt : places) {
            bareGuides.push_back(BareGuide(CSize(31, 31), TRUE));
            ::SetWindowPos(bareGuides.back(), HWND_TOPMOST, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            ::ShowWindow(bareGuides.back(), SW_SHOWNOACTIVATE);
        }
        bareGuides.push_back(BareGuide(sizeGroup, TRUE));
        CRect rectPane;
        panes[0]->GetWindowRect(rectPane);
        ::SetWindowPos(bareGuides.back(), HWND_TOPMOST, rectPane.CenterPoint().x - sizeGroup.cx / 2,
                       rectPane.CenterPoint().y - sizeGroup.cy / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        bareGuides.push_back(BareGuide(CSize(0, 0), FALSE));
        const double ms = watch.Seconds() * 1000.0;
        for (size_t i = 0; i + 1 < bareGuides.size(); i++)
            ::ShowWindow(bareGuides[i], SW_HIDE);
        Pump();
        return ms;
    }
    void DestroyBareGuides()
    {
        for (HWND hWnd : bareGuides)
            ::DestroyWindow(hWnd);
        bareGuides.clear();
        Pump();
    }

    // The look switch alone, with no guides built after it.
    double SwitchOnly()
    {
        Stopwatch watch;
        SwitchLook();
        const double ms = watch.Seconds() * 1000.0;
        Pump();
        return ms;
    }

private:
    // The other of the two looks made current.
    void SwitchLook()
    {
        m_alternate = !m_alternate;
        CUIXVisualManager::SetManagerClass(m_alternate ? RUNTIME_CLASS(CSmartBenchLook)
                                                       : RUNTIME_CLASS(CUIXVisualManager));
        CUIXVisualManager::GetInstance();
        // The switch puts docking back to the standard mode; the application selects smart docking again.
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART, 1);
    }
    CSize GroupSize()
    {
        CRect rectGroup;
        frame.Docking().GetSmartDockingManager()->GetCentralGroup()->GetWindowRect(rectGroup);
        return rectGroup.Size();
    }
    // A bare top-most guide window, colour-keyed, or translucent like the placement window.
    HWND BareGuide(CSize size, BOOL bColorKey)
    {
        const HINSTANCE hInstance = ::GetModuleHandle(NULL);
        static ATOM atom = 0;
        if (atom == 0) {
            WNDCLASS wc = {};
            wc.lpfnWndProc = BareProc;
            wc.hInstance = hInstance;
            wc.lpszClassName = _T("SmartBenchBare");
            atom = ::RegisterClass(&wc);
        }
        HWND hWnd = ::CreateWindowEx(WS_EX_LAYERED | (bColorKey ? WS_EX_TOPMOST : 0), MAKEINTATOM(atom), _T(""),
                                     WS_POPUP, 0, 0, size.cx, size.cy, frame.m_hWnd, NULL, hInstance, NULL);
        if (bColorKey)
            ::SetLayeredWindowAttributes(hWnd, RGB(255, 0, 255), 0, LWA_COLORKEY);
        else
            ::SetLayeredWindowAttributes(hWnd, 0, 100, LWA_ALPHA);
        return hWnd;
    }
    static LRESULT CALLBACK BareProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        if (nMsg == WM_ERASEBKGND)
            return 1;
        if (nMsg != WM_PAINT)
            return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
        PAINTSTRUCT ps;
        HDC hdc = ::BeginPaint(hWnd, &ps);
        RECT rect;
        ::GetClientRect(hWnd, &rect);
        ::SetBkColor(hdc, RGB(0, 0, 160));
        ::ExtTextOut(hdc, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
        ::EndPaint(hWnd, &ps);
        return 0;
    }

    CSmartBenchPane* NewPane(CSize size) { return NewBenchPane(frame, panes, size); }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CSmartBenchPane>> panes;
    CSmartBenchPane* floating = NULL;
    BOOL m_alternate = FALSE;
    std::vector<HWND> bareGuides;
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
    // The floors: the same window-system work with bare windows, and the look switch alone.
    auto bestOf = [nRounds](auto run) {
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, run());
        return best;
    };
    if (parts.find('1') != std::string::npos) {
        const double best = bestOf([&] { return bench.BareStart(); });
        bench.DestroyBareGuides();
        printf("  (the window system alone, six bare guide windows made and five shown: %.3f ms)\n", best);
    }
    if (parts.find('2') != std::string::npos) {
        bench.StartDrag();
        const double best = bestOf([&] { return bench.BareSteps(); });
        bench.EndDrag();
        printf("  (the window system alone, the same steps with bare windows: %.3f ms)\n", best);
    }
    if (parts.find('3') != std::string::npos)
        printf("  (the look switch alone, frame and panes redrawn, no guides: %.3f ms)\n",
               bestOf([&] { return bench.SwitchOnly(); }));
    return 0;
}
