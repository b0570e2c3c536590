// Parts 5 and 6 of bench_docking: floating frames over a 1280 x 1024 frame holding 40 toolbars in 12 rows and 12
// panes docked at its left and right edges.
//
//   5. minidrag   500 posted mouse moves of a floating pane's frame over the dock site, each handled as the
//                 message loop would (the frame's position, the docking decision and the hover timer; nothing is
//                 painted) (goal: 1 ms a move on average, 500 ms in all)
//   6. float      a docked toolbar floated into a new mini frame and shown (goal: 10 ms at most)
//
// Part 5 is followed by its floor: a bare popup of the frame's size following the same posted moves.
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const CSize kFloatFrameSize(1280, 1024);
const int kFloatToolbars = 40;
const int kFloatPanes = 12;
const int kMoves = 500;

class CMiniBenchBar : public CUIXControlBar
{
public:
    explicit CMiniBenchBar(CSize size) : m_size(size) {}
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override { return bHorz ? m_size : CSize(m_size.cy, m_size.cx); }

private:
    CSize m_size;
};

class CMiniBenchPane : public CUIXDockingControlBar
{
public:
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(180, 140); }
};

class MiniFrameBench
{
public:
    MiniFrameBench()
    {
        frame.Create(NULL, _T("Floating"), WS_OVERLAPPEDWINDOW, CRect(CPoint(0, 0), kFloatFrameSize));
        frame.EnableDocking(CBRS_ALIGN_ANY);
        const UINT kSides[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT};
        for (int i = 0; i < kFloatToolbars; i++) {
            toolBars.emplace_back(new CMiniBenchBar(CSize(120 + 10 * (i % 7), 26)));
            CMiniBenchBar* pBar = toolBars.back().get();
            pBar->SetBarStyle(CBRS_ALIGN_TOP);
            pBar->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD | WS_VISIBLE,
                           CRect(0, 0, 10, 10), &frame, 500 + i, UIX_BARSTYLE_FLOAT);
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            frame.Docking().DockControlBar(pBar, kSides[i % 4]);
        }
        for (int i = 0; i < kFloatPanes; i++) {
            panes.emplace_back(new CMiniBenchPane);
            CMiniBenchPane* pPane = panes.back().get();
            pPane->SetBarStyle(CBRS_ALIGN_LEFT);
            pPane->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
            pPane->CreateEx(0, _T("Pane"), &frame, CRect(0, 0, 180, 140), FALSE, 600 + i,
                            WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, UIX_CBRS_REGULAR_TABS,
                            UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_CLOSE);
            pPane->EnableDocking(CBRS_ALIGN_ANY);
            frame.Docking().DockControlBar(pPane, i % 2 ? AFX_IDW_DOCKBAR_RIGHT : AFX_IDW_DOCKBAR_LEFT);
        }
        frame.Docking().AdjustDockingLayout();
        frame.GetClientRect(client);
        frame.ClientToScreen(client);
    }
    ~MiniFrameBench() { frame.DestroyWindow(); }

    // The cursor wanders over the client area, touching a dock bar for one move now and then (where the hover
    // wait starts and is dropped again at the next move).
    double Drag()
    {
        CMiniBenchPane* pPane = panes.back().get();
        if (pPane->GetParentMiniFrame() == NULL)
            pPane->FloatBar(CRect(500, 400, 700, 560), UIX_DOCKMETHOD_UNKNOWN, TRUE);
        CUIXMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame();
        CRect rect;
        pMiniFrame->GetWindowRect(rect);
        frameSize = rect.Size();
        CPoint pt(rect.left + 20, rect.top + 6);
        ::SetCursorPos(pt.x, pt.y);
        pMiniFrame->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, -10));
        CRect rectTop;
        frame.Docking().FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetWindowRect(rectTop);
        double seconds = 0;
        for (int i = 0; i < kMoves; i++) {
            pt = MovePoint(i, rectTop);
            ::SetCursorPos(pt.x, pt.y);
            Stopwatch watch;
            pMiniFrame->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
            MSG msg;
            while (::PeekMessage(&msg, pMiniFrame->GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
                ::DispatchMessage(&msg);
            seconds += watch.Seconds();
        }
        if (::IsWindow(pMiniFrame->GetSafeHwnd()))
            pMiniFrame->SendMessage(WM_LBUTTONUP, 0, 0);
        return seconds * 1000.0;
    }

    // The window system alone for the same drag, with no library code: a bare popup of the frame's size that
    // follows each posted move. Under Wine a move of a top-level window is a series of window-server round
    // trips; the drag of a mini frame cannot cost less.
    double BareDrag()
    {
        static const CString strClass = RegisterBareClass();
        const CSize size = frameSize.cx > 0 ? frameSize : CSize(200, 160);
        HWND hBare = ::CreateWindowEx(0, strClass, NULL, WS_POPUP | WS_VISIBLE, 500, 400, size.cx, size.cy,
                                      frame.GetSafeHwnd(), NULL, AfxGetInstanceHandle(), NULL);
        CRect rectTop;
        frame.Docking().FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetWindowRect(rectTop);
        double seconds = 0;
        for (int i = 0; i < kMoves; i++) {
            const CPoint pt = MovePoint(i, rectTop);
            ::SetCursorPos(pt.x, pt.y);
            Stopwatch watch;
            ::PostMessage(hBare, WM_MOUSEMOVE, MK_LBUTTON, 0);
            MSG msg;
            while (::PeekMessage(&msg, hBare, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
                ::DispatchMessage(&msg);
            seconds += watch.Seconds();
        }
        ::DestroyWindow(hBare);
        return seconds * 1000.0;
    }
    CSize frameSize = CSize(0, 0);

    // One docked toolbar floats into a new frame, shown; it docks back untimed.
    double Float()
    {
        CMiniBenchBar* pBar = toolBars[kFloatToolbars / 2].get();
        if (pBar->GetParentMiniFrame() != NULL)
            pBar->DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK);
        Stopwatch watch;
        pBar->FloatBar(CRect(400, 400, 600, 440), UIX_DOCKMETHOD_UNKNOWN, TRUE);
        const double ms = watch.Seconds() * 1000.0;
        pBar->DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK);
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        return ms;
    }

private:
    // The cursor wanders over the client area, touching the top dock bar for one move now and then (where the
    // hover wait starts and is dropped again at the next move).
    CPoint MovePoint(int i, const CRect& rectTop) const
    {
        return i % 50 == 25 ? CPoint(rectTop.left + 300 + i, rectTop.top + 3)
                            : CPoint(client.left + 300 + (i * 37) % 500, client.top + 250 + (i * 53) % 400);
    }
    // A bare window puts its top-left corner near the cursor at each mouse move that moved the cursor.
    static LRESULT CALLBACK BareProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_MOUSEMOVE)
            return ::DefWindowProc(hWnd, message, wParam, lParam);
        POINT pt;
        ::GetCursorPos(&pt);
        RECT rect;
        ::GetWindowRect(hWnd, &rect);
        // The system's own move message at the same point moves nothing.
        if (rect.left != pt.x - 20 || rect.top != pt.y - 6)
            ::SetWindowPos(hWnd, NULL, pt.x - 20, pt.y - 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    static CString RegisterBareClass()
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = BareProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = _T("BenchBareDrag");
        ::RegisterClass(&wc);
        return wc.lpszClassName;
    }

    CBenchDockFrame frame;
    CRect client;
    std::vector<std::unique_ptr<CMiniBenchBar>> toolBars;
    std::vector<std::unique_ptr<CMiniBenchPane>> panes;
};

} // namespace

void RunMiniFrameParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("56") == std::string::npos)
        return;
    MiniFrameBench bench;
    printf("floating frames: %d toolbars and %d panes docked; best of %d rounds\n", kFloatToolbars, kFloatPanes, nRounds);
    using Part = BenchPart<MiniFrameBench>;
    const Part all[] = {
        {'5', "minidrag", 500.0, &MiniFrameBench::Drag},
        {'6', "float", 10.0, &MiniFrameBench::Float},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find('5') == std::string::npos)
        return;
    double best = 1e9;
    for (int r = 0; r < nRounds; r++)
        best = std::min(best, bench.BareDrag());
    printf("  (the window system alone, a bare %d x %d popup following the same %d moves: %.3f ms)\n",
           (int)bench.frameSize.cx, (int)bench.frameSize.cy, kMoves, best);
}
