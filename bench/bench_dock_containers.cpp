// Parts 7 to 9 of bench_docking: 64 docking panes on the left side of a hidden 1280 x 1024 frame, in a container
// tree 6 levels deep (each level splits every pane of the level before in two, across and along in turn).
//
//   7. relayout   one docking layout after the frame was resized: the default slider, the 63 inner sliders and
//                 the 64 panes placed (nothing paints) (goal: 5 ms at most)
//   8. sliderdrag one drag of the tree's first inner slider by 10 pixels, pressed, moved and released: the panes
//                 of both halves laid out again (goal: 5 ms at most)
//   9. dockpane   one more pane docked beside a pane of the deepest level, with the layout that follows
//                 (goal: 10 ms at most)
//
// Parts 7 and 8 are followed by their floors: the same window-system work done with bare windows, with no library
// code: bare child windows of a hidden frame window of the frame's size moved in one batch between the places the
// tree's windows take in the two layouts (only those whose place differs), and for the drag a bare tracking
// popup's show, move and hide as well.
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXBarContainerManager.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXSlider.h"

#include <algorithm>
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

// The places of a dock side's windows (its default slider, inner sliders and panes) in the dock site's client
// area, in the order of the manager's lists.
std::vector<CRect> PlacesOf(CUIXSlider* pDefault)
{
    std::vector<CWnd*> wnds = {pDefault};
    CUIXBarContainerManager* pManager = pDefault->GetContainerManager();
    for (const CObList* pList : {&pManager->GetSliderList(), &pManager->GetBarList()}) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
            wnds.push_back((CWnd*)pList->GetNext(pos));
    }
    std::vector<CRect> places;
    for (CWnd* pWnd : wnds) {
        CRect rect;
        pWnd->GetWindowRect(rect);
        pWnd->GetParent()->ScreenToClient(rect);
        places.push_back(rect);
    }
    return places;
}

// The library's panes and sliders work out their non-client areas themselves; a bare window answers the size
// request itself too, with no non-client area (the default answer asks the window system for its metrics each
// time).
LRESULT CALLBACK BareProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCALCSIZE)
        return 0;
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

LPCTSTR BareClass()
{
    static const LPCTSTR lpszClass = [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = BareProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.lpszClassName = _T("BenchBareContainers");
        ::RegisterClass(&wc);
        return wc.lpszClassName;
    }();
    return lpszClass;
}

// Bare child windows of a hidden frame window of the dock site's size standing at one set of places, moved in one batch
// to the other set and back in turn; a window whose place is the same in both stays out of the batch.
class BareBatch
{
public:
    BareBatch(CSize sizeSite, const std::vector<CRect>& from, const std::vector<CRect>& to) : m_from(from), m_to(to)
    {
        m_hHost = ::CreateWindowEx(0, BareClass(), NULL, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, sizeSite.cx,
                                   sizeSite.cy, NULL, NULL, AfxGetInstanceHandle(), NULL);
        for (const CRect& rect : from)
            m_wnds.push_back(::CreateWindowEx(0, BareClass(), NULL,
                                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect.left,
                                              rect.top, rect.Width(), rect.Height(), m_hHost, NULL,
                                              AfxGetInstanceHandle(), NULL));
        for (size_t i = 0; i < from.size(); i++)
            m_nMoved += from[i] != to[i] ? 1 : 0;
    }
    ~BareBatch() { ::DestroyWindow(m_hHost); }

    double Move()
    {
        m_forth = !m_forth;
        const std::vector<CRect>& places = m_forth ? m_to : m_from;
        Stopwatch watch;
        HDWP hdwp = ::BeginDeferWindowPos(m_nMoved);
        for (size_t i = 0; i < m_wnds.size(); i++) {
            if (m_from[i] == m_to[i])
                continue;
            const CRect& rect = places[i];
            hdwp = ::DeferWindowPos(hdwp, m_wnds[i], NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
        }
        ::EndDeferWindowPos(hdwp);
        return watch.Seconds() * 1000.0;
    }
    int Moved() const { return m_nMoved; }

    // A bare top-most tool popup at the place (in the host's client area) shown, moved by the offset and hidden,
    // as the tracking window of a drag is; then the batch.
    double TrackAndMove(const CRect& rect, CSize sizeOffset)
    {
        CRect rectScreen = rect;
        ::MapWindowPoints(m_hHost, NULL, (LPPOINT)&rectScreen, 2);
        if (m_hTrack == NULL)
            m_hTrack = ::CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, BareClass(), NULL, WS_POPUP,
                                        rectScreen.left, rectScreen.top, rectScreen.Width(), rectScreen.Height(),
                                        m_hHost, NULL, AfxGetInstanceHandle(), NULL);
        Stopwatch watch;
        ::SetWindowPos(m_hTrack, HWND_TOPMOST, rectScreen.left, rectScreen.top, rectScreen.Width(),
                       rectScreen.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ::SetWindowPos(m_hTrack, HWND_TOPMOST, rectScreen.left + sizeOffset.cx, rectScreen.top + sizeOffset.cy, 0, 0,
                       SWP_NOSIZE | SWP_NOACTIVATE);
        ::SetWindowPos(m_hTrack, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return watch.Seconds() * 1000.0 + Move();
    }

private:
    HWND m_hHost = NULL;
    HWND m_hTrack = NULL;
    std::vector<HWND> m_wnds;
    std::vector<CRect> m_from, m_to;
    int m_nMoved = 0;
    BOOL m_forth = FALSE;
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
        m_shrink = !m_shrink;
        manager.m_bEnableLayout = FALSE;
        // The frame shrinks and grows back: on a display no larger than the frame a growth would be cut back to
        // the screen's size, and nothing would move.
        frame.SetWindowPos(NULL, 0, 0, m_frameSize.cx - (m_shrink ? 60 : 0), m_frameSize.cy - (m_shrink ? 40 : 0),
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

    // The floor under part 7: the bare windows moved between the places of a grown and a shrunk frame's layout.
    void ReportRelayoutFloor(int nRounds)
    {
        Relayout();
        const std::vector<CRect> from = PlacesOf(DefaultSlider());
        Relayout();
        const std::vector<CRect> to = PlacesOf(DefaultSlider());
        BareBatch batch(kContainerClient, from, to);
        const double best = BestOf(nRounds, [&] { return batch.Move(); });
        printf("  floor    %8.3f ms   (one bare batch moving %d of %d windows)\n", best, batch.Moved(),
               (int)from.size());
    }

    // The floor under part 8: the bare tracking window's show, move and hide, and the bare windows moved between
    // the places before and after one drag.
    void ReportSliderFloor(int nRounds)
    {
        const std::vector<CRect> from = PlacesOf(DefaultSlider());
        SliderDrag();
        const std::vector<CRect> to = PlacesOf(DefaultSlider());
        BareBatch batch(kContainerClient, from, to);
        CRect rectSlider;
        firstInner->GetWindowRect(rectSlider);
        frame.ScreenToClient(rectSlider);
        const CSize sizeOffset = firstInner->IsHorizontal() ? CSize(0, 10) : CSize(10, 0);
        const double best = BestOf(nRounds, [&] { return batch.TrackAndMove(rectSlider, sizeOffset); });
        printf("  floor    %8.3f ms   (a bare tracking popup shown, moved, hidden; one bare batch moving %d of %d "
               "windows)\n",
               best, batch.Moved(), (int)from.size());
    }

private:
    template <class Fn>
    static double BestOf(int nRounds, Fn fn)
    {
        double best = 1e9;
        for (int i = 0; i < nRounds; i++)
            best = std::min(best, fn());
        return best;
    }
    CUIXSlider* DefaultSlider() const { return deepest->GetDefaultSlider(); }
    CContainerBenchPane* NewPane(CSize size) { return NewBenchPane(frame, panes, size); }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CContainerBenchPane>> panes;
    CContainerBenchPane* deepest = NULL;
    CUIXSlider* firstInner = NULL;
    CSize m_frameSize;
    BOOL m_shrink = FALSE;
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
    for (const Part& part : all) {
        const Part one[] = {part};
        RunParts(bench, one, parts, nRounds);
        if (parts.find(part.number) == std::string::npos)
            continue;
        if (part.number == '7')
            bench.ReportRelayoutFloor(nRounds);
        else if (part.number == '8')
            bench.ReportSliderFloor(nRounds);
    }
}
