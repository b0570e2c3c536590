// What the window benchmarks that hold a library frame against its bare floor share: the frame resized and
// painted, the messages a stretch of work costs counted by hooks on the thread, the places the library gave the
// frame's child windows, and the floor's frame, whose bare windows the window system moves to those places.
#pragma once
#include "BenchParts.h"
#include "Stopwatch.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <vector>

// Resizes a top-level window and paints what the resize left invalid, with what that posted.
inline void SizeAndPaint(HWND hFrame, CSize size)
{
    ::SetWindowPos(hFrame, NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    ::RedrawWindow(hFrame, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpAll();
}

// The messages a stretch of work sent or dispatched, counted by hooks on the thread; with BENCH_DETAIL set, the
// paints of each window are printed too.
struct MessageCount
{
    int moves = 0;     // WM_WINDOWPOSCHANGED of child windows
    int sized = 0;     // of those, with a size change
    int paints = 0;    // WM_PAINT
    int ncPaints = 0;  // WM_NCPAINT
    int erases = 0;    // WM_ERASEBKGND
    std::map<HWND, int> seen;
    std::map<HWND, int> ncSeen, eraseSeen;

    static inline MessageCount* counting = NULL;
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
            seen[hWnd]++;
            break;
        case WM_NCPAINT:
            ncPaints++;
            ncSeen[hWnd]++;
            break;
        case WM_ERASEBKGND:
            erases++;
            eraseSeen[hWnd]++;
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
    void Print(const char* name, int nSteps) const
    {
        printf("  %-16s each: %.1f child moves (%.1f sized), %.1f WM_PAINT to %d windows in all, %.1f WM_NCPAINT, "
               "%.1f WM_ERASEBKGND\n",
               name, moves / (double)nSteps, sized / (double)nSteps, paints / (double)nSteps, (int)seen.size(),
               ncPaints / (double)nSteps, erases / (double)nSteps);
        if (::GetEnvironmentVariableA("BENCH_DETAIL", NULL, 0) == 0)
            return;
        std::map<HWND, int> all;
        for (const auto* pMap : {&seen, &ncSeen, &eraseSeen})
            for (const auto& entry : *pMap)
                all[entry.first] += 0;
        for (const auto& entry : all) {
            char szClass[64] = {};
            ::GetClassNameA(entry.first, szClass, sizeof(szClass));
            RECT rect = {};
            ::GetWindowRect(entry.first, &rect);
            const auto count = [&](const std::map<HWND, int>& map) {
                const auto it = map.find(entry.first);
                return it != map.end() ? it->second : 0;
            };
            printf("    %p %-40s id %5d (%d,%d %dx%d): paint %d nc %d erase %d\n", (void*)entry.first, szClass,
                   (int)::GetDlgCtrlID(entry.first), (int)rect.left, (int)rect.top, (int)(rect.right - rect.left),
                   (int)(rect.bottom - rect.top), count(seen), count(ncSeen), count(eraseSeen));
        }
    }
};

// A child window of the frame as the library placed it at one size.
struct Place
{
    HWND hWnd;
    HWND hParent;
    CRect rect; // in the parent's client area
    BOOL visible;
};
typedef std::vector<Place> Layout;

inline BOOL CALLBACK AddPlace(HWND hWnd, LPARAM lParam)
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

inline Layout TakeLayout(HWND hFrame)
{
    Layout layout;
    ::EnumChildWindows(hFrame, &AddPlace, (LPARAM)&layout);
    return layout;
}

// The floor's frame: a bare top-level window whose bare child windows stand for the library frame's, one for each,
// under the same parent (a derived floor makes them); the window system moves them as the library placed its own.
class BareLayoutFrame
{
public:
    BareLayoutFrame() = default;
    BareLayoutFrame(const BareLayoutFrame&) = delete;
    BareLayoutFrame& operator=(const BareLayoutFrame&) = delete;
    ~BareLayoutFrame()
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

    HWND Frame() const { return frame; }
    // The bare window that stands for the library's window (NULL for none).
    HWND BareFor(HWND hLibrary) const
    {
        const auto it = bare.find(hLibrary);
        return it != bare.end() ? it->second : NULL;
    }

protected:
    static DWORD ClipStyles(HWND hWnd) { return ::GetWindowLong(hWnd, GWL_STYLE) & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS); }

    HWND frame = NULL;
    std::map<HWND, HWND> bare; // the library's window -> its bare stand-in
    Layout last;
};

// The floor: a bare top-level window holding one bare window for each child of the library's frame, under the same
// parent; each bare window has the clipping styles of its library window and its class's redraw styles.
class BareProgram : public BareLayoutFrame
{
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
};

// The library frame's child windows placed at each of a run of sizes, taken once before the timed rounds; the
// frame is left at the last size, where each timed round starts.
struct SizeRun
{
    Layout first;                // at the last size, where the floor's windows are made
    std::vector<Layout> layouts; // at each size
};
template <class SizeAtFn>
SizeRun TakeSizeRun(HWND hFrame, int nSizes, SizeAtFn sizeAt)
{
    SizeRun run;
    SizeAndPaint(hFrame, sizeAt(nSizes - 1));
    run.first = TakeLayout(hFrame);
    for (int i = 0; i < nSizes; i++) {
        SizeAndPaint(hFrame, sizeAt(i));
        run.layouts.push_back(TakeLayout(hFrame));
    }
    return run;
}

// The library frame and the floor resized through the run, each painted before the next: the best round's
// milliseconds a size against the floor's.
template <class SizeAtFn>
PartAndFloor TimeSizeRun(HWND hFrame, BareLayoutFrame& floor, const SizeRun& run, SizeAtFn sizeAt, int nRounds)
{
    const int nSizes = (int)run.layouts.size();
    double libraryCpu = 1e9, bareCpu = 1e9;
    auto library = [&] {
        SizeAndPaint(hFrame, sizeAt(nSizes - 1));
        const ServerClock servers;
        Stopwatch watch;
        for (int i = 0; i < nSizes; i++)
            SizeAndPaint(hFrame, sizeAt(i));
        const double ms = watch.Seconds() * 1000.0 / nSizes;
        libraryCpu = std::min(libraryCpu, (watch.ThreadSeconds() + servers.Seconds()) * 1000.0 / nSizes);
        return ms;
    };
    auto bare = [&] {
        floor.SizeTo(sizeAt(nSizes - 1), run.layouts.back());
        const ServerClock servers;
        Stopwatch watch;
        for (int i = 0; i < nSizes; i++)
            floor.SizeTo(sizeAt(i), run.layouts[i]);
        const double ms = watch.Seconds() * 1000.0 / nSizes;
        bareCpu = std::min(bareCpu, (watch.ThreadSeconds() + servers.Seconds()) * 1000.0 / nSizes);
        return ms;
    };
    PartAndFloor result = BestAgainstFloor(nRounds, library, bare);
    result.bestCpu = libraryCpu;
    result.floorCpu = bareCpu;
    return result;
}

// The messages one resize through the run costs the library frame and the floor, printed.
template <class SizeAtFn>
void PrintSizeRunMessages(HWND hFrame, BareLayoutFrame& floor, const SizeRun& run, SizeAtFn sizeAt,
                          const char* libraryName, const char* floorName)
{
    const int nSizes = (int)run.layouts.size();
    SizeAndPaint(hFrame, sizeAt(nSizes - 1));
    MessageCount::Count([&] {
        for (int i = 0; i < nSizes; i++)
            SizeAndPaint(hFrame, sizeAt(i));
    }).Print(libraryName, nSizes);
    floor.SizeTo(sizeAt(nSizes - 1), run.layouts.back());
    MessageCount::Count([&] {
        for (int i = 0; i < nSizes; i++)
            floor.SizeTo(sizeAt(i), run.layouts[i]);
    }).Print(floorName, nSizes);
}
