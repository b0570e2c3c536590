// Part w of bench_docking: a program's frame as the README's guide builds it (a menu bar, two toolbars, a status
// bar, a tab window of three pages as the view, four docking panes: Tree and List tabbed at the left, Planner at
// the right, Grid at the bottom), shown and resized through 20 sizes, each painted before the next; the average
// of one size. Beside it the floor: bare windows with no library code, one for each of the frame's child windows
// under the same parent, with the same clipping styles and class redraw styles (the frame's own too), moved by
// the window system to the places the library gave them at each size (only those
// whose place changed) and painted the same way (goal: 1.5 x the floor). The messages each size costs are counted
// on both sides by hooks on the thread.
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "minimal_content.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSizes = 20;
const CSize kFirstSize(1000, 700);
// The panes' size before docking lays them out.
const CSize kPaneSize(200, 160);

// The frame's outer size at step i: growing and shrinking in both directions.
CSize SizeAt(int i)
{
    return CSize(kFirstSize.cx + (i % 2 ? 180 : 0) + 9 * i, kFirstSize.cy + (i % 3 ? 120 : 0) + 7 * i);
}

class CProgramFrame : public CUIXFrameWnd
{
public:
    ~CProgramFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXMenuBar menuBar;
    CUIXToolBar standardBar;
    CUIXToolBar viewBar;
    CUIXStatusBar statusBar;
    CUIXTabWnd view;
    CColourWnd pages[3];
    CContentPane tree, list, planner, grid;
    CUIXDockingControlBar* leftGroup = NULL;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu;
        menu.CreateMenu();
        const LPCTSTR popups[] = {_T("&File"), _T("&Edit"), _T("&View"), _T("&Window"), _T("&Help")};
        for (LPCTSTR lpszPopup : popups) {
            CMenu popup;
            popup.CreatePopupMenu();
            popup.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
            menu.AppendMenu(MF_POPUP, (UINT_PTR)popup.Detach(), lpszPopup);
        }
        SetMenu(&menu);
        menu.Detach();
        if (!menuBar.Create(this))
            return -1;
        int nBar = 0;
        for (CUIXToolBar* pBar : {&standardBar, &viewBar}) {
            if (!pBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + nBar++))
                return -1;
            for (UINT nCmd = 0x8101; nCmd < 0x8109; nCmd++)
                pBar->InsertButton(new CUIXToolbarButton(nCmd, -1, _T("Go")));
        }
        const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!view.Create(CUIXTabWnd::styleFlat, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST,
                         CUIXTabWnd::locationBottom))
            return -1;
        const COLORREF colours[] = {RGB(255, 255, 255), RGB(240, 240, 255), RGB(255, 240, 240)};
        const LPCTSTR labels[] = {_T("Records"), _T("Script"), _T("Log")};
        for (int i = 0; i < 3; i++) {
            if (!pages[i].Create(&view, 100 + i, colours[i]))
                return -1;
            view.AddTab(&pages[i], labels[i], (UINT)-1, FALSE);
        }
        EnableDocking(CBRS_ALIGN_ANY);
        for (CUIXControlBar* pBar : {(CUIXControlBar*)&menuBar, (CUIXControlBar*)&standardBar,
                                     (CUIXControlBar*)&viewBar}) {
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(pBar);
        }
        if (!tree.Create(this, _T("Tree"), 201, CBRS_LEFT, RGB(250, 230, 160), kPaneSize) ||
            !list.Create(this, _T("List"), 202, CBRS_LEFT, RGB(200, 240, 200), kPaneSize) ||
            !planner.Create(this, _T("Planner"), 203, CBRS_RIGHT, RGB(170, 220, 250), kPaneSize) ||
            !grid.Create(this, _T("Grid"), 204, CBRS_BOTTOM, RGB(230, 190, 230), kPaneSize))
            return -1;
        for (CUIXDockingControlBar* pPane : {&tree, &list, &planner, &grid})
            pPane->EnableDocking(CBRS_ALIGN_ANY);
        GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        DockControlBar(&tree);
        DockControlBar(&planner);
        DockControlBar(&grid);
        list.AttachToTabWnd(&tree, UIX_DOCKMETHOD_UNKNOWN, TRUE, leftGroup);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramFrame, CUIXFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// Resizes a top-level window and paints what the resize left invalid, with what that posted.
void SizeAndPaint(HWND hFrame, CSize size)
{
    ::SetWindowPos(hFrame, NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    ::RedrawWindow(hFrame, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpAll();
}

// The messages a stretch of work sent or dispatched, counted by hooks on the thread.
struct MessageCount
{
    int moves = 0;     // WM_WINDOWPOSCHANGED of child windows
    int sized = 0;     // of those, with a size change
    int paints = 0;    // WM_PAINT
    int ncPaints = 0;  // WM_NCPAINT
    int erases = 0;    // WM_ERASEBKGND
    int painted = 0;   // windows painted at least once
    std::map<HWND, int> seen;

    static MessageCount* counting;
    void Note(HWND hWnd, UINT message, LPARAM lParam)
    {
        switch (message) {
        case WM_WINDOWPOSCHANGED:
            if (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) {
                moves++;
                if (!(((const WINDOWPOS*)lParam)->flags & SWP_NOSIZE))
                    sized++;
            }
            break;
        case WM_PAINT:
            paints++;
            if (seen[hWnd]++ == 0)
                painted++;
            break;
        case WM_NCPAINT:
            ncPaints++;
            break;
        case WM_ERASEBKGND:
            erases++;
            break;
        }
    }
    static LRESULT CALLBACK Calls(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = (const CWPSTRUCT*)lParam;
        if (nCode == HC_ACTION)
            counting->Note(pMsg->hwnd, pMsg->message, pMsg->lParam);
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static LRESULT CALLBACK Gets(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const MSG* pMsg = (const MSG*)lParam;
        if (nCode == HC_ACTION && wParam == PM_REMOVE)
            counting->Note(pMsg->hwnd, pMsg->message, pMsg->lParam);
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    template <class Fn>
    static MessageCount Count(Fn work)
    {
        MessageCount seen;
        counting = &seen;
        HHOOK hCalls = ::SetWindowsHookEx(WH_CALLWNDPROC, Calls, NULL, ::GetCurrentThreadId());
        HHOOK hGets = ::SetWindowsHookEx(WH_GETMESSAGE, Gets, NULL, ::GetCurrentThreadId());
        work();
        ::UnhookWindowsHookEx(hGets);
        ::UnhookWindowsHookEx(hCalls);
        counting = NULL;
        return seen;
    }
    void Print(const char* name) const
    {
        printf("  %-9s a size: %.1f child moves (%.1f sized), %.1f WM_PAINT (%.0f windows painted in all), %.1f WM_NCPAINT, "
               "%.1f WM_ERASEBKGND\n",
               name, moves / (double)kSizes, sized / (double)kSizes, paints / (double)kSizes,
               (double)painted, ncPaints / (double)kSizes, erases / (double)kSizes);
    }
};
MessageCount* MessageCount::counting = NULL;

// A child window of the frame as the library placed it at one size.
struct Place
{
    HWND hWnd;
    HWND hParent;
    CRect rect; // in the parent's client area
    BOOL visible;
};
typedef std::vector<Place> Layout;

BOOL CALLBACK AddPlace(HWND hWnd, LPARAM lParam)
{
    Place place;
    place.hWnd = hWnd;
    place.hParent = ::GetParent(hWnd);
    ::GetWindowRect(hWnd, place.rect);
    ::MapWindowPoints(NULL, place.hParent, (LPPOINT)&place.rect, 2);
    place.visible = (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
    ((Layout*)lParam)->push_back(place);
    return TRUE;
}

Layout TakeLayout(HWND hFrame)
{
    Layout layout;
    ::EnumChildWindows(hFrame, &AddPlace, (LPARAM)&layout);
    return layout;
}

// The floor: a bare top-level window holding one bare window for each child of the library's frame, under the same
// parent; each bare window has the clipping styles of its library window and its class's redraw styles.
class BareProgram
{
    static DWORD ClipStyles(HWND hWnd)
    {
        return ::GetWindowLong(hWnd, GWL_STYLE) & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    }
    // 1 when the window's class repaints it whole on a size change, else 0.
    static int RedrawClass(HWND hWnd)
    {
        return (::GetClassLong(hWnd, GCL_STYLE) & (CS_HREDRAW | CS_VREDRAW)) != 0;
    }

public:
    BareProgram(HWND hLibraryFrame, const Layout& first, CSize sizeFirst)
    {
        const HINSTANCE hInstance = ::GetModuleHandle(NULL);
        const LPCTSTR names[] = {_T("BenchBareProgram"), _T("BenchBareProgramRedraw")};
        for (int i = 0; i < 2; i++) {
            WNDCLASS wc = {};
            wc.style = i ? CS_HREDRAW | CS_VREDRAW : 0;
            wc.lpfnWndProc = ::DefWindowProc;
            wc.hInstance = hInstance;
            wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
            wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
            wc.lpszClassName = names[i];
            ::RegisterClass(&wc);
        }
        frame = ::CreateWindow(names[RedrawClass(hLibraryFrame)], _T("bare program"),
                               WS_OVERLAPPEDWINDOW | ClipStyles(hLibraryFrame), 0, 0, sizeFirst.cx, sizeFirst.cy,
                               NULL, NULL, hInstance, NULL);
        bare[hLibraryFrame] = frame;
        for (const Place& place : first) {
            const HWND hParent = bare[place.hParent];
            bare[place.hWnd] =
                ::CreateWindow(names[RedrawClass(place.hWnd)], NULL,
                               WS_CHILD | ClipStyles(place.hWnd) | (place.visible ? WS_VISIBLE : 0), place.rect.left,
                               place.rect.top, place.rect.Width(), place.rect.Height(), hParent, NULL, hInstance, NULL);
        }
        last = first;
        ::ShowWindow(frame, SW_SHOWNOACTIVATE);
        ::UpdateWindow(frame);
        PumpAll();
    }
    ~BareProgram()
    {
        ::DestroyWindow(frame);
        PumpAll();
    }

    // The frame resized, its children moved in one batch per parent to the places of the layout (those whose place
    // or visibility changed), all painted.
    void SizeTo(CSize size, const Layout& layout)
    {
        ::SetWindowPos(frame, NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        std::map<HWND, std::vector<const Place*>> changed;
        for (size_t i = 0; i < layout.size(); i++) {
            const Place& place = layout[i];
            if (i < last.size() && last[i].rect == place.rect && last[i].visible == place.visible)
                continue;
            changed[place.hParent].push_back(&place);
        }
        for (const auto& group : changed) {
            HDWP hdwp = ::BeginDeferWindowPos((int)group.second.size());
            for (const Place* pPlace : group.second) {
                const UINT nShow = pPlace->visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
                hdwp = ::DeferWindowPos(hdwp, bare[pPlace->hWnd], NULL, pPlace->rect.left, pPlace->rect.top,
                                        pPlace->rect.Width(), pPlace->rect.Height(),
                                        SWP_NOZORDER | SWP_NOACTIVATE | nShow);
            }
            ::EndDeferWindowPos(hdwp);
        }
        last = layout;
        ::RedrawWindow(frame, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpAll();
    }

private:
    HWND frame = NULL;
    std::map<HWND, HWND> bare;
    Layout last;
};

} // namespace

void RunProgramParts(const std::string& parts, int nRounds)
{
    if (parts.find('w') == std::string::npos)
        return;
    CProgramFrame frame;
    if (!frame.Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(CPoint(0, 0), kFirstSize))) {
        printf("  progsize: the frame was not made\n");
        return;
    }
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    frame.UpdateWindow();
    PumpAll();
    const HWND hFrame = frame.GetSafeHwnd();

    // The places the library gives the windows at each size, taken once before the timed rounds.
    std::vector<Layout> layouts;
    SizeAndPaint(hFrame, SizeAt(kSizes - 1));
    const Layout first = TakeLayout(hFrame);
    for (int i = 0; i < kSizes; i++) {
        SizeAndPaint(hFrame, SizeAt(i));
        layouts.push_back(TakeLayout(hFrame));
    }
    BareProgram bareProgram(hFrame, first, SizeAt(kSizes - 1));
    printf("a program's frame of %d child windows (menu bar, 2 toolbars, 4 panes, a tab view, a status bar) "
           "resized through %d sizes; best of %d rounds\n",
           (int)first.size(), kSizes, nRounds);

    auto library = [&] {
        SizeAndPaint(hFrame, SizeAt(kSizes - 1));
        Stopwatch watch;
        for (int i = 0; i < kSizes; i++)
            SizeAndPaint(hFrame, SizeAt(i));
        return watch.Seconds() * 1000.0 / kSizes;
    };
    auto bare = [&] {
        bareProgram.SizeTo(SizeAt(kSizes - 1), layouts.back());
        Stopwatch watch;
        for (int i = 0; i < kSizes; i++)
            bareProgram.SizeTo(SizeAt(i), layouts[i]);
        return watch.Seconds() * 1000.0 / kSizes;
    };
    const PartAndFloor result = BestAgainstFloor(nRounds, library, bare);
    printf("  progsize  library %.2f ms a size, bare floor %.2f ms, %.2f x (goal 1.5 x)%s\n", result.best,
           result.floor, result.best / result.floor, result.best <= 1.5 * result.floor ? "" : "   ** over **");

    SizeAndPaint(hFrame, SizeAt(kSizes - 1));
    MessageCount::Count([&] {
        for (int i = 0; i < kSizes; i++)
            SizeAndPaint(hFrame, SizeAt(i));
    }).Print("library");
    bareProgram.SizeTo(SizeAt(kSizes - 1), layouts.back());
    MessageCount::Count([&] {
        for (int i = 0; i < kSizes; i++)
            bareProgram.SizeTo(SizeAt(i), layouts[i]);
    }).Print("bare");
    bool same = true;
    for (int i = 0; i < kSizes && same; i++) {
        SizeAndPaint(hFrame, SizeAt(i));
        const Layout again = TakeLayout(hFrame);
        same = again.size() == layouts[i].size();
        for (size_t j = 0; same && j < again.size(); j++)
            same = again[j].hWnd == layouts[i][j].hWnd && again[j].rect == layouts[i][j].rect;
    }
    printf("  (the library's places %s from round to round)\n", same ? "the same" : "DIFFER");
}
