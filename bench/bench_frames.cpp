// bench_frames - the speed of the library frames: a 1280 x 800 single-document frame with an owner-drawn
// caption, its drop shadow, 8 docked toolbars and a view. Beside each figure, the same steps on a plain window
// of the same size that only the system's default procedure handles: what the window system costs alone.
//
//   bench_frames.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 123456789abcdefghijklmnopqrstuvw)
//
//   1. resize   200 resizes of 4 pixels by SetWindowPos: the docking layout, the caption buttons, the window
//               region and the shadow's new images; the average of one resize (goal: 3 ms at most)
//   2. move     200 moves by SetWindowPos without a size change: the shadow follows without new images; the
//               average of one move (goal: 0.5 ms at most)
//   3. paint    200 non-client paintings (WM_NCPAINT) through a look that draws into a DIB and copies it to
//               the window; the average of one (goal: 2 ms at most)
//   4. tabadd   a scrolling tab window 800 pixels wide takes 300 tabs, each with a child window made beforehand:
//               all of them (goal: 100 ms at most); the heap bytes each tab costs, its window excluded, are
//               reported beside it (goal: 1 KB at most)
//   5. tablay   one window layout of those 300 tabs (goal: 1 ms at most)
//   6. tabpaint one full paint of the tab window into a 32-bit DIB by WM_PRINTCLIENT (goal: 5 ms at most)
//   7. tabclick one click of the scroll-right button, as the button sends it (goal: 2 ms at most)
//   8. tabkey   one Ctrl+PageDown, walking the whole strip (goal: 1 ms at most)
//   9. sheetopen a property sheet of 30 pages in the tree look, created until its OnInitDialog is done
//               (goal: 300 ms at most)
//   a. sheetpage one change of page through the tree, without a transition, to a page made before
//               (goal: 20 ms at most); beside it, the same change on a platform sheet by SetActivePage
//   b-e         an MDI frame with 60 documents in three tab groups: see bench_frames_mdi.cpp
//   f-i         a tasks pane of 40 groups of 25 tasks: see bench_frames_tasks.cpp
//   j-l         dragging tabs, the tabs' archive and a controls layout: see bench_tab_drag.cpp
//   m-p         print preview of 50 pages and a dialog bar of 100 controls: see bench_frames_preview.cpp
//   q-u         a page-button pane of 200 buttons, the MDI tab state and a taskbar thumbnail: see
//               bench_frames_panes.cpp
//   v-w         floating panes kept above their frame as the focus moves: see bench_frames_float.cpp
//
// Parts 1 to 3 give wall clock and the thread's processor time, each beside a plain window's doing the same.
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXDrawManager.h"
#include "UIXFrameCaptionButton.h"
#include "UIXFrameWnd.h"
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"
#include "UIXPropSheetCategory.h"
#include "UIXShadowManager.h"
#include "UIXToolBar.h"
#include "UIXTabWnd.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// The tab window of parts 4 to 8 and its 300 tabs.
struct TabBench
{
    static const int kTabs = 300;
    CWnd host;
    CUIXTabWnd tabs;
    double bytesPerTab = 0;

    BOOL Build()
    {
        if (!host.CreateEx(0, AfxRegisterWndClass(0), _T("bench_tabs"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 820, 300),
                           NULL, 0))
            return FALSE;
        if (!tabs.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 800, 300), &host, 1))
            return FALSE;
        bytesPerTab = MeasureRecordBytes();
        return TRUE;
    }

    // Busy heap bytes of the process, over all its heaps.
    static SIZE_T HeapBytes()
    {
        HANDLE heaps[64];
        const DWORD nHeaps = ::GetProcessHeaps(64, heaps);
        SIZE_T total = 0;
        for (DWORD i = 0; i < nHeaps && i < 64; i++) {
            PROCESS_HEAP_ENTRY entry = {};
            if (!::HeapLock(heaps[i]))
                continue;
            while (::HeapWalk(heaps[i], &entry)) {
                if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                    total += entry.cbData;
            }
            ::HeapUnlock(heaps[i]);
        }
        return total;
    }

    // What a tab costs beside its window: windowless tabs added and counted on the heaps.
    double MeasureRecordBytes()
    {
        const SIZE_T before = HeapBytes();
        for (int i = 0; i < kTabs; i++)
            tabs.AddTab(NULL, Label(i));
        const SIZE_T after = HeapBytes();
        tabs.RemoveAllTabs();
        return (double)(after - before) / kTabs;
    }

    static CString Label(int i)
    {
        CString str;
        str.Format(_T("Document %d"), i);
        return str;
    }

    double Add()
    {
        tabs.RemoveAllTabs();
        std::vector<CWnd*> windows;
        for (int i = 0; i < kTabs; i++) {
            CWnd* pWnd = new CPageWnd;
            pWnd->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &tabs, 100 + i);
            windows.push_back(pWnd);
        }
        Stopwatch watch;
        for (int i = 0; i < kTabs; i++)
            tabs.AddTab(windows[i], Label(i));
        return watch.Seconds() * 1000.0;
    }
    template <class Step>
    double Average(Step step)
    {
        if (tabs.GetTabsNum() != kTabs)
            Add();
        Stopwatch watch;
        for (int i = 0; i < kSteps; i++)
            step(i);
        return watch.Seconds() * 1000.0 / kSteps;
    }
    double Layout()
    {
        return Average([this](int) { tabs.RecalcLayout(); });
    }
    double Paint()
    {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(800, 300));
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        const double ms =
            Average([&](int) { tabs.SendMessage(WM_PRINTCLIENT, (WPARAM)dc.GetSafeHdc(), PRF_CLIENT); });
        ::SelectObject(dc.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
        return ms;
    }
    double Click()
    {
        const HWND hRight = tabs.GetScrollRightButton().GetSafeHwnd();
        const HWND hLeft = tabs.GetScrollLeftButton().GetSafeHwnd();
        return Average([&](int i) {
            tabs.SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), (LPARAM)(i % 2 == 0 ? hRight : hLeft));
        });
    }
    double Key()
    {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        ::keybd_event(VK_CONTROL, 0, 0, 0);
        MSG msg = {tabs.GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0};
        const double ms = Average([&](int) { tabs.PreTranslateMessage(&msg); });
        ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
        return ms;
    }

    class CPageWnd : public CWnd
    {
        void PostNcDestroy() override { delete this; }
    };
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

// The property sheet of parts 9 and a: 30 pages in the tree look, in three categories.
class SheetBench
{
public:
    static const int kPages = 30;
    static const UINT kPageTemplate = 100;

    ~SheetBench() { Close(); }

    void Close()
    {
        if (sheet != nullptr && sheet->GetSafeHwnd() != NULL)
            sheet->DestroyWindow();
        sheet.reset();
        pages.clear();
    }
    bool Open()
    {
        Close();
        sheet = std::make_unique<CUIXPropertySheet>(_T("Options"));
        sheet->EnableVisualManagerStyle(TRUE);
        sheet->SetLook(CUIXPropertySheet::SheetLookTree, -1);
        CUIXPropSheetCategory* categories[3];
        for (int i = 0; i < 3; i++)
            categories[i] = sheet->AddTreeCategory(i == 0 ? _T("General") : i == 1 ? _T("Display") : _T("System"));
        for (int i = 0; i < kPages; i++) {
            pages.push_back(std::make_unique<CUIXPropertyPage>(kPageTemplate));
            pages.back()->m_strCaption.Format(_T("Page number %d"), i + 1);
            sheet->AddPageToTree(categories[i % 3], pages.back().get());
        }
        return sheet->Create(NULL, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME) &&
               sheet->IsInitialised();
    }
    double OpenMs()
    {
        Stopwatch watch;
        if (!Open())
            return 1e9;
        return watch.Seconds() * 1000.0;
    }
    // Every page is made once; then each step chooses another one through the tree.
    double ChangeMs()
    {
        if (sheet == nullptr && !Open())
            return 1e9;
        for (int i = 0; i < kPages; i++)
            sheet->SetActivePage(i);
        Stopwatch watch;
        const int kSteps = 60;
        for (int i = 0; i < kSteps; i++)
            sheet->GetTree().SelectItem(pages[(i * 7) % kPages]->treeItem);
        return watch.Seconds() * 1000.0 / kSteps;
    }

    // The same page changes on a platform sheet of the same pages, by SetActivePage: what the system's sheet
    // costs alone.
    double PlainChangeMs()
    {
        CPropertySheet plain(_T("Options"));
        std::vector<std::unique_ptr<CPropertyPage>> plainPages;
        for (int i = 0; i < kPages; i++) {
            plainPages.push_back(std::make_unique<CPropertyPage>(kPageTemplate));
            plain.AddPage(plainPages.back().get());
        }
        if (!plain.Create(NULL, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME))
            return 1e9;
        for (int i = 0; i < kPages; i++)
            plain.SetActivePage(i);
        Stopwatch watch;
        const int kSteps = 60;
        for (int i = 0; i < kSteps; i++)
            plain.SetActivePage((i * 7) % kPages);
        const double ms = watch.Seconds() * 1000.0 / kSteps;
        plain.DestroyWindow();
        return ms;
    }

private:
    std::unique_ptr<CUIXPropertySheet> sheet;
    std::vector<std::unique_ptr<CUIXPropertyPage>> pages;
};

int RunMDIParts(const std::string& parts, int nRounds);
int RunTasksPaneParts(const std::string& parts, int nRounds);
int RunTabDragParts(const std::string& parts, int nRounds);
int RunPreviewParts(const std::string& parts, int nRounds);
int RunPanesParts(const std::string& parts, int nRounds);
int RunFloatParts(const std::string& parts, int nRounds);

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_frames", argc, argv, kRounds, "123456789abcdefghijklmnopqrstuvw", nRounds, parts))
        return 1;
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

    TabBench tabBench;
    if (!tabBench.Build()) {
        printf("bench_frames: the tab window could not be built\n");
        return 1;
    }
    printf("bench_frames: tab window of style 3, 800 pixels wide, %d tabs; %.0f heap bytes per tab (goal 1024)\n",
           TabBench::kTabs, tabBench.bytesPerTab);
    struct TabPart { char number; const char* name; double goal; double (TabBench::*run)(); };
    const TabPart tabParts[] = {
        {'4', "tabadd", 100.0, &TabBench::Add},    {'5', "tablay", 1.0, &TabBench::Layout},
        {'6', "tabpaint", 5.0, &TabBench::Paint},  {'7', "tabclick", 2.0, &TabBench::Click},
        {'8', "tabkey", 1.0, &TabBench::Key},
    };
    RunParts(tabBench, tabParts, parts, nRounds);
    tabBench.tabs.DestroyWindow();
    tabBench.host.DestroyWindow();

    SheetBench sheetBench;
    printf("bench_frames: property sheet of %d pages in the tree look\n", SheetBench::kPages);
    struct SheetPart { char number; const char* name; double goal; double (SheetBench::*run)(); };
    const SheetPart sheetParts[] = {
        {'9', "sheetopen", 300.0, &SheetBench::OpenMs},
        {'a', "sheetpage", 20.0, &SheetBench::ChangeMs},
    };
    RunParts(sheetBench, sheetParts, parts, nRounds);
    sheetBench.Close();
    if (parts.find('a') != std::string::npos)
        printf("  (a platform sheet's page change alone: %.3f ms)\n", sheetBench.PlainChangeMs());
    const int nMDIResult = RunMDIParts(parts, nRounds);
    const int nTasksResult = RunTasksPaneParts(parts, nRounds);
    const int nDragResult = RunTabDragParts(parts, nRounds);
    const int nPreviewResult = RunPreviewParts(parts, nRounds);
    const int nPanesResult = RunPanesParts(parts, nRounds);
    const int nFloatResult = RunFloatParts(parts, nRounds);
    CUIXVisualManager::SetManagerClass(NULL);
    for (int nResult : {nMDIResult, nTasksResult, nDragResult, nPreviewResult, nFloatResult})
        if (nResult != 0)
            return nResult;
    return nPanesResult;
}
