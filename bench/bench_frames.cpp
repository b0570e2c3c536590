// bench_frames - the speed of the library frames: a 1280 x 800 single-document frame with an owner-drawn
// caption, its drop shadow, 8 docked toolbars and a view. Beside each figure, the same steps on a plain window
// of the same size that only the system's default procedure handles: what the window system costs alone.
//
//   bench_frames.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 123)
//
//   1. resize   200 resizes of 4 pixels by SetWindowPos: the docking layout, the caption buttons, the window
//               region and the shadow's new images; the average of one resize (goal: 3 ms at most)
//   2. move     200 moves by SetWindowPos without a size change: the shadow follows without new images; the
//               average of one move (goal: 0.5 ms at most)
//   3. paint    200 non-client paintings (WM_NCPAINT) through a look that draws into a DIB and copies it to
//               the window; the average of one (goal: 2 ms at most)
//
// Each figure is given as wall clock and as the thread's processor time.
#include "Stopwatch.h"
#include "UIXDrawManager.h"
#include "UIXFrameCaptionButton.h"
#include "UIXFrameWnd.h"
#include "UIXShadowManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const int kRounds = 3;
const int kSteps = 200;
const int kToolbars = 8;
const int kButtonsPerToolbar = 12;
const CRect kFrameRect(0, 0, 1280, 800);

// A look that draws frames itself with 3-pixel borders, as a real look does: the top band (border, caption and
// the caption buttons with their glyphs) is drawn into a 32-bit DIB and copied to the window at once; the other
// three borders are filled in place.
class CBenchLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CBenchLook)
public:
    BOOL IsOwnerDrawCaption() override { return TRUE; }
    BOOL IsSmallSystemBorders() const override { return TRUE; }
    CSize GetNcBtnSize(BOOL) const override { return CSize(26, 20); }
    BOOL OnNcPaint(CWnd* pWnd, const CObList& buttons, CRect rectRedraw) override
    {
        CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pWnd);
        if (pFrame == NULL)
            return FALSE;
        CRect rectWindow;
        pWnd->GetWindowRect(rectWindow);
        CSize size = rectWindow.Size();
        CRect rectClient;
        pWnd->GetClientRect(rectClient);
        pWnd->ClientToScreen(rectClient);
        rectClient.OffsetRect(-rectWindow.TopLeft());

        CWindowDC dc(pWnd);
        if (!rectRedraw.IsRectEmpty())
            dc.IntersectClipRect(rectRedraw);
        dc.ExcludeClipRect(rectClient);
        const COLORREF crBorder = RGB(60, 80, 120);
        dc.FillSolidRect(0, rectClient.top, rectClient.left, size.cy - rectClient.top, crBorder);
        dc.FillSolidRect(rectClient.right, rectClient.top, size.cx - rectClient.right, size.cy - rectClient.top,
                         crBorder);
        dc.FillSolidRect(0, rectClient.bottom, size.cx, size.cy - rectClient.bottom, crBorder);

        CSize sizeTop(size.cx, rectClient.top);
        CDC dcMem;
        dcMem.CreateCompatibleDC(NULL);
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(sizeTop);
        HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
        dcMem.FillSolidRect(0, 0, sizeTop.cx, sizeTop.cy, crBorder);
        dcMem.FillSolidRect(pFrame->GetFrameImpl().GetCaptionRect(), RGB(40, 90, 160));
        for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
            ((CUIXFrameCaptionButton*)buttons.GetNext(pos))->OnDraw(&dcMem, TRUE);
        dc.BitBlt(0, 0, sizeTop.cx, sizeTop.cy, &dcMem, 0, 0, SRCCOPY);
        ::SelectObject(dcMem.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CBenchLook, CUIXVisualManager)

class CBenchView : public CView
{
public:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(rect);
        pDC->FillSolidRect(rect, RGB(255, 255, 255));
    }
};

struct Bench
{
    CUIXFrameWnd* frame = nullptr;
    CUIXToolBar toolbars[kToolbars];

    BOOL Build()
    {
        frame = new CUIXFrameWnd;
        if (!frame->Create(NULL, _T("bench_frames"), WS_OVERLAPPEDWINDOW, kFrameRect))
            return FALSE;
        for (int i = 0; i < kToolbars; i++) {
            CUIXToolBar& bar = toolbars[i];
            if (!bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 1000 + i))
                return FALSE;
            for (int b = 0; b < kButtonsPerToolbar; b++) {
                CString strText;
                strText.Format(_T("B%d"), b);
                bar.InsertButton(new CUIXToolbarButton(2000 + i * 100 + b, -1, strText));
            }
            frame->AddControlBar(&bar);
        }
        CBenchView* pView = new CBenchView;
        if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST))
            return FALSE;
        frame->SetActiveView(pView);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
        Pump();
        return frame->GetFrameImpl().shadow != NULL;
    }

    // A top-level window of the frame's size and style that only DefWindowProc handles.
    BOOL BuildPlain()
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = ::GetModuleHandle(NULL);
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)::GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = _T("BenchPlainWindow");
        if (!::RegisterClass(&wc))
            return FALSE;
        plain = ::CreateWindowEx(0, wc.lpszClassName, _T("plain"), WS_OVERLAPPEDWINDOW, kFrameRect.left,
                                 kFrameRect.top, kFrameRect.Width(), kFrameRect.Height(), NULL, NULL,
                                 wc.hInstance, NULL);
        if (plain == NULL)
            return FALSE;
        ::ShowWindow(plain, SW_SHOWNOACTIVATE);
        Pump();
        return TRUE;
    }

    static void Pump()
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    // The average milliseconds of one step, wall clock and the thread's processor time.
    struct Time
    {
        double wall;
        double cpu;
    };
    template <class Step>
    static Time Measure(Step step)
    {
        Stopwatch watch;
        for (int i = 0; i < kSteps; i++)
            step(i);
        Pump();
        return {watch.Seconds() * 1000.0 / kSteps, watch.ThreadSeconds() * 1000.0 / kSteps};
    }

    static Time Resize(HWND hWnd)
    {
        return Measure([hWnd](int i) {
            int d = (i % 2 == 0) ? -4 : 4;
            CRect rect;
            ::GetWindowRect(hWnd, rect);
            ::SetWindowPos(hWnd, NULL, 0, 0, rect.Width() + d, rect.Height() + d,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
    }
    static Time Move(HWND hWnd)
    {
        return Measure([hWnd](int i) {
            CRect rect;
            ::GetWindowRect(hWnd, rect);
            int d = (i % 2 == 0) ? 4 : -4;
            ::SetWindowPos(hWnd, NULL, rect.left + d, rect.top + d, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
    }
    static Time Paint(HWND hWnd)
    {
        return Measure([hWnd](int) { ::SendMessage(hWnd, WM_NCPAINT, 1, 0); });
    }

    HWND plain = NULL;
};

struct Best
{
    Bench::Time frame = {1e9, 1e9};
    Bench::Time plain = {1e9, 1e9};
};

void Keep(Bench::Time& best, const Bench::Time& t)
{
    best.wall = std::min(best.wall, t.wall);
    best.cpu = std::min(best.cpu, t.cpu);
}

void Report(const char* name, const Best& best, double goal)
{
    printf("  %-8s %8.3f ms %8.3f ms   %8.3f ms %8.3f ms   (goal %.1f ms)%s\n", name, best.frame.wall, best.frame.cpu,
           best.plain.wall, best.plain.cpu, goal, best.frame.wall <= goal ? "" : "   ** over **");
}

} // namespace

int main(int argc, char** argv)
{
    int nRounds = argc > 1 ? std::max(1, atoi(argv[1])) : kRounds;
    std::string parts = argc > 2 ? argv[2] : "123";
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), 0)) {
        printf("bench_frames: the class library did not start\n");
        return 1;
    }
    CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CBenchLook));
    Bench bench;
    if (!bench.Build()) {
        printf("bench_frames: the frame could not be built\n");
        return 1;
    }
    if (!bench.BuildPlain()) {
        printf("bench_frames: the plain window could not be built\n");
        return 1;
    }
    printf("bench_frames: %d x %d frame, %d toolbars, owner-drawn caption and shadow; best of %d rounds of %d\n",
           kFrameRect.Width(), kFrameRect.Height(), kToolbars, nRounds, kSteps);
    printf("  (average of one step)  library frame          plain window\n");
    printf("  part        wall      thread CPU    wall      thread CPU\n");
    struct Part { char number; const char* name; double goal; Bench::Time (*run)(HWND); };
    const Part all[] = {
        {'1', "resize", 3.0, &Bench::Resize},
        {'2', "move", 0.5, &Bench::Move},
        {'3', "paint", 2.0, &Bench::Paint},
    };
    for (const Part& part : all) {
        if (parts.find(part.number) == std::string::npos)
            continue;
        Best best;
        for (int r = 0; r < nRounds; r++) {
            Keep(best.frame, part.run(bench.frame->GetSafeHwnd()));
            Keep(best.plain, part.run(bench.plain));
        }
        Report(part.name, best, part.goal);
    }
    ::DestroyWindow(bench.plain);
    bench.frame->DestroyWindow();
    CUIXVisualManager::SetManagerClass(NULL);
    return 0;
}
