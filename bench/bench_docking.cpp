// bench_docking - the speed of the docking framework: a 1280 x 1024 frame with a dock bar on each side holding
// 40 toolbars in 12 rows (3 rows a side).
//
//   bench_docking.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 123456789abcmnopqrstuvw)
//
//   1. layout     one docking layout of the frame after it was resized (the bars' windows move; the frame is
//                 hidden, so nothing paints) (goal: 5 ms at most)
//   2. frompoint  1,000 bar-from-point lookups over 60 registered bars (the dock bars and 56 hidden bars standing in
//                 the frame), at points spread over the frame
//                 (goal: 20 ms at most)
//   3. drag       1,000 immediate-mode drag steps of a toolbar in a top dock bar holding 30 toolbars in 6 rows:
//                 along its row, and across it into a new row and back (the move handler with the row layout and
//                 the window moves; the frame is hidden, so nothing paints) (goal: 1 s at most)
//   4. minimove   1,000 docking decisions for a floating toolbar's frame moved over that frame (goal: 50 ms at
//                 most)
//   5, 6          floating frames (bench_mini_frame.cpp)
//   7, 8, 9       docking panes in a container tree (bench_dock_containers.cpp)
//   a, b, c       a tabbed pane of 50 panes (bench_dock_tabs.cpp)
//   m, n, o       the menu of bars and the caption bar (bench_bars_menu.cpp)
//   p, q, r, s    the saved docking layout and the auto-hide slide (bench_dock_state.cpp)
//   t. merge      20 panes merged one by one into a floating frame of several panes, each dragged by its caption
//                 as an outline and dropped on the edge of the largest pane there (goal: 1.5 x the bare floor)
//   u. multistate the layout of 10 floating frames of 3 panes saved and loaded back (goal: 1.5 x the bare floor)
//   v. multiarch  that layout's archive alone: stored into memory, written to its registry value and read back
//                 (reading the records back builds the frames' windows, which part u measures) (goal: 5 ms)
//                 The bare floor of t and u: the windows the library created, destroyed, moved and showed in the
//                 same work, counted by hooks in an extra round and done again by bare Win32 calls.
//   w. progsize   a program's frame of menu bar, toolbars, panes, tab view and status bar resized through 20
//                 sizes and painted, beside bare windows moved the same way (bench_dock_program.cpp)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXControlBar.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRounds = 5;
const CSize kClient(1280, 1024);
const int kToolbars = 40;
const int kRowsPerSide = 3;
// With the four dock bars, 60 registered bars; hidden, so that the layout passes over them.
const int kStandingBars = 56;
const int kLookups = 1000;
// The drag frame: one top dock bar of 30 toolbars in 6 rows.
const int kDragToolbars = 30;
const int kDragRows = 6;
const int kDragSteps = 1000;
const int kMoveDecisions = 1000;

// A toolbar-like bar of a fixed size, turned when it docks on a vertical side.
class CBenchBar : public CUIXControlBar
{
public:
    explicit CBenchBar(CSize size) : m_size(size) {}
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override { return bHorz ? m_size : CSize(m_size.cy, m_size.cx); }

private:
    CSize m_size;
};

class Bench
{
public:
    Bench()
    {
        m_frameSize = frame.CreateWithClient(_T("Docking"), kClient);

        const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
        for (int i = 0; i < kToolbars; i++) {
            CUIXDockBar* pDockBar = frame.Docking().FindDockBar(kSides[i % 4], TRUE);
            int nRow = (i / 4) % kRowsPerSide;
            while (pDockBar->GetRowCount() <= nRow)
                pDockBar->AddRow(NULL, 26);
            CUIXDockBarRow* pRow = (CUIXDockBarRow*)pDockBar->GetRowList().GetAt(pDockBar->GetRowList().FindIndex(nRow));
            bars.emplace_back(new CBenchBar(CSize(120 + 10 * (i % 7), 26)));
            CBenchBar* pBar = bars.back().get();
            pBar->SetBarStyle(kSides[i % 4]);
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD | WS_VISIBLE,
                           CRect(0, 0, 10, 10), pDockBar, 100 + i, UIX_BARSTYLE_FLOAT);
            pBar->AttachToDockBar(pDockBar, UIX_DOCKMETHOD_RECT);
            pRow->AddControlBar(pBar, UIX_DOCKMETHOD_RECT, NULL, TRUE);
        }
        for (int i = 0; i < kStandingBars; i++) {
            bars.emplace_back(new CBenchBar(CSize(300, 20)));
            CBenchBar* pBar = bars.back().get();
            pBar->SetBarStyle(i % 2 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_BOTTOM);
            CRect rect(CPoint((i % 8) * 150, 100 + (i / 8) * 120), CSize(140, 30));
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD, rect, &frame,
                           200 + i, 0);
            frame.AddControlBar(pBar);
        }
        frame.Docking().AdjustDockingLayout();
    }
    ~Bench()
    {
        frame.DestroyWindow();
        if (dragFrame.GetSafeHwnd() != NULL)
            dragFrame.DestroyWindow();
    }

    // The frame changes size with its own layout off; the timed layout then moves every bar.
    double Layout()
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

    double FromPoint()
    {
        CUIXDockManager& manager = frame.Docking();
        CRect rect;
        frame.GetClientRect(rect);
        frame.ClientToScreen(rect);
        int nFound = 0;
        Stopwatch watch;
        for (int i = 0; i < kLookups; i++) {
            CPoint pt(rect.left + (i * 37) % rect.Width(), rect.top + (i * 53) % rect.Height());
            nFound += manager.ControlBarFromPoint(pt, CUIXDockManager::m_nDockSensitivity, false, NULL, FALSE, NULL) !=
                      NULL;
        }
        double ms = watch.Seconds() * 1000.0;
        // The hits keep the lookups from being optimised away.
        m_found = nFound;
        return ms;
    }


    // The cursor goes along the dragged bar's row for 8 steps, down into a new row and back up into its own.
    double Drag()
    {
        SetUpDragFrame();
        CBenchBar* pBar = dragBars[kDragToolbars / 2].get();
        CRect rect;
        pBar->GetWindowRect(rect);
        CPoint pt(rect.left + 5, rect.top + 5);
        ::SetCursorPos(pt.x, pt.y);
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        const int kCycle[] = {3, 3, 3, 3, -3, -3, -3, -3};
        // Only the handler counts: putting the cursor there is the X server's work, not the library's.
        double seconds = 0;
        for (int i = 0; i < kDragSteps; i++) {
            const int nPhase = i % 10;
            if (nPhase < 8)
                pt.x += kCycle[nPhase];
            else
                pt.y += nPhase == 8 ? 20 : -20;
            ::SetCursorPos(pt.x, pt.y);
            Stopwatch watch;
            pBar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
            seconds += watch.Seconds();
        }
        pBar->SendMessage(WM_LBUTTONUP, 0, 0);
        return seconds * 1000.0;
    }

    // A toolbar floats in its frame; the cursor visits points over the dock site, some over the dock bar (where
    // the hover wait starts) and most over the client area.
    double MiniMove()
    {
        SetUpDragFrame();
        CBenchBar* pBar = dragBars[0].get();
        if (pBar->GetParentMiniFrame() == NULL)
            pBar->FloatBar(CRect(300, 400, 500, 440), UIX_DOCKMETHOD_UNKNOWN, FALSE);
        CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
        CRect rect;
        dragFrame.GetClientRect(rect);
        dragFrame.ClientToScreen(rect);
        int nKept = 0;
        double seconds = 0;
        for (int i = 0; i < kMoveDecisions; i++) {
            ::SetCursorPos(rect.left + 100 + (i * 37) % (rect.Width() - 200), rect.top + 200 + (i * 53) % 600);
            Stopwatch watch;
            nKept += dragFrame.Docking().OnMoveMiniFrame(pMiniFrame);
            seconds += watch.Seconds();
        }
        double ms = seconds * 1000.0;
        pMiniFrame->KillDockingTimer();
        m_found = nKept;
        return ms;
    }

    CBenchDockFrame frame;
    std::vector<std::unique_ptr<CBenchBar>> bars;
    CBenchDockFrame dragFrame;
    std::vector<std::unique_ptr<CBenchBar>> dragBars;
    // Under Wine every cursor read and every monitor query is a round trip to the X server, which the figures of
    // parts 3 and 4 include: what 1,000 of each cost here (ms).
    void ReportRoundTrips()
    {
        Stopwatch cursor;
        CPoint pt;
        for (int i = 0; i < 1000; i++)
            ::GetCursorPos(&pt);
        const double dCursor = cursor.Seconds() * 1000.0;
        Stopwatch work;
        for (int i = 0; i < 1000; i++)
            ::MonitorFromPoint(CPoint(i, i), MONITOR_DEFAULTTONEAREST);
        printf("  of which the platform: 1,000 cursor reads %.1f ms, 1,000 monitor lookups %.1f ms\n", dCursor,
               work.Seconds() * 1000.0);
    }

private:
    void SetUpDragFrame()
    {
        if (dragFrame.GetSafeHwnd() != NULL)
            return;
        dragFrame.Create(NULL, _T("Dragging"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 1024));
        dragFrame.EnableDocking(CBRS_ALIGN_ANY);
        CUIXDockBar* pTop = dragFrame.Docking().FindDockBar(CBRS_ALIGN_TOP, TRUE);
        for (int i = 0; i < kDragToolbars; i++) {
            const int nRow = i % kDragRows;
            while (pTop->GetRowCount() <= nRow)
                pTop->AddRow(NULL, 26);
            CUIXDockBarRow* pRow = (CUIXDockBarRow*)pTop->GetRowList().GetAt(pTop->GetRowList().FindIndex(nRow));
            dragBars.emplace_back(new CBenchBar(CSize(120 + 10 * (i % 7), 26)));
            CBenchBar* pBar = dragBars.back().get();
            pBar->SetBarStyle(CBRS_ALIGN_TOP);
            pBar->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
            pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, WS_CHILD | WS_VISIBLE,
                           CRect(0, 0, 10, 10), pTop, 300 + i, UIX_BARSTYLE_FLOAT);
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            pBar->AttachToDockBar(pTop, UIX_DOCKMETHOD_RECT);
            pRow->AddControlBar(pBar, UIX_DOCKMETHOD_RECT, NULL, TRUE);
        }
        dragFrame.Docking().AdjustDockingLayout();
    }

    CSize m_frameSize;
    BOOL m_grow = FALSE;
    int m_found = 0;
};

//////////////////////////////////////////////////////////////////////////////
// Floating frames of several panes (parts t, u and v)

const DWORD kMultiPaneStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI;
const int kMergedPanes = 20;
const int kLayoutFrames = 10;
const int kPanesPerFrame = 3;
const LPCTSTR kMultiProfile = _T("Software\\MdfRecoveryBench\\MultiFrames\\");

class CMultiBenchPane : public CUIXDockingControlBar
{
public:
    void PostNcDestroy() override {}
};

// The window work of a stretch of the library's code, counted by hooks on the thread.
struct WindowWork
{
    int popups = 0;
    int children = 0;
    int destroyed = 0;
    int moves = 0;
    int floatingMoves = 0;
    int shows = 0;

    static WindowWork* counting;
    static LRESULT CALLBACK Cbt(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND) {
            (((CBT_CREATEWND*)lParam)->lpcs->style & WS_CHILD ? counting->children : counting->popups)++;
        }
        else if (nCode == HCBT_DESTROYWND)
            counting->destroyed++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static LRESULT CALLBACK Calls(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = (const CWPSTRUCT*)lParam;
        if (nCode == HC_ACTION && pMsg->message == WM_WINDOWPOSCHANGED) {
            (::GetWindowLong(pMsg->hwnd, GWL_STYLE) & WS_CHILD ? counting->moves : counting->floatingMoves)++;
            if (((const WINDOWPOS*)pMsg->lParam)->flags & SWP_SHOWWINDOW)
                counting->shows++;
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    // Runs the work with the hooks on and answers what it did.
    template <class Fn>
    static WindowWork Count(Fn work)
    {
        WindowWork seen;
        counting = &seen;
        HHOOK hCbt = ::SetWindowsHookEx(WH_CBT, Cbt, NULL, ::GetCurrentThreadId());
        HHOOK hCalls = ::SetWindowsHookEx(WH_CALLWNDPROC, Calls, NULL, ::GetCurrentThreadId());
        work();
        ::UnhookWindowsHookEx(hCalls);
        ::UnhookWindowsHookEx(hCbt);
        counting = NULL;
        return seen;
    }

    // The same numbers of plain windows created (floating ones as popups, the others as children of a shown
    // frame), moved, shown and destroyed by bare calls, the messages handled; milliseconds.
    double Floor() const
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = ::GetModuleHandle(NULL);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = _T("BenchBareWindow");
        ::RegisterClass(&wc);
        HWND hFrame = ::CreateWindow(wc.lpszClassName, NULL, WS_OVERLAPPEDWINDOW, 0, 0, 1280, 1000, NULL, NULL,
                                     wc.hInstance, NULL);
        ::ShowWindow(hFrame, SW_SHOWNOACTIVATE);
        PumpAll();
        std::vector<HWND> floating, all;
        Stopwatch watch;
        for (int i = 0; i < popups; i++) {
            floating.push_back(::CreateWindowEx(WS_EX_TOOLWINDOW, wc.lpszClassName, NULL, WS_POPUP | WS_CAPTION,
                                                600 + i % 10 * 20, 100 + i % 10 * 20, 300, 400, hFrame, NULL,
                                                wc.hInstance, NULL));
            all.push_back(floating.back());
        }
        for (int i = 0; i < children; i++)
            all.push_back(::CreateWindow(wc.lpszClassName, NULL, WS_CHILD | WS_VISIBLE, 0, 0, 200, 150,
                                         all.empty() || i % 2 ? hFrame : all[i / 2], NULL, wc.hInstance, NULL));
        for (int i = 0; i < shows && !floating.empty(); i++)
            ::ShowWindow(floating[i % floating.size()], SW_SHOWNA);
        const std::vector<HWND> children(all.begin() + floating.size(), all.end());
        for (int i = 0; i < moves && !children.empty(); i++)
            ::SetWindowPos(children[i % children.size()], NULL, 10 + i % 300, 10 + i % 200, 150 + i % 50,
                           150 + i % 40, SWP_NOZORDER | SWP_NOACTIVATE);
        for (int i = 0; i < floatingMoves && !floating.empty(); i++)
            ::SetWindowPos(floating[i % floating.size()], NULL, 600 + i % 300, 100 + i % 200, 300 + i % 50,
                           400 + i % 40, SWP_NOZORDER | SWP_NOACTIVATE);
        for (int i = 0; i < destroyed && i < (int)all.size(); i++)
            ::DestroyWindow(all[all.size() - 1 - i]);
        PumpAll();
        const double ms = watch.Seconds() * 1000.0;
        ::DestroyWindow(hFrame);
        PumpAll();
        return ms;
    }
    void Print(const char* name, double library, double floor) const
    {
        printf("  %-10s %d windows created (%d floating), %d destroyed, %d moves (%d floating), %d shown: library "
               "%.1f ms, bare floor %.1f ms, %.2f x (goal 1.5 x)%s\n",
               name, popups + children, popups, destroyed, moves + floatingMoves, floatingMoves, shows, library, floor,
               library / floor,
               library <= 1.5 * floor ? "" : "   ** over **");
    }
};
WindowWork* WindowWork::counting = NULL;

class MultiFrameBench
{
public:
    MultiFrameBench() : savedMode(CUIXDockManager::m_nDefaultDockingMode)
    {
        CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
        ::RegDeleteTree(HKEY_CURRENT_USER, kMultiProfile);
    }
    ~MultiFrameBench()
    {
        DestroySite();
        CUIXDockManager::m_nDefaultDockingMode = savedMode;
        ::RegDeleteTree(HKEY_CURRENT_USER, kMultiProfile);
    }

    // 20 panes docked at the left and the first floated alone; the rest are merged by the timed work.
    void SetUpMerge()
    {
        NewSite();
        for (int i = 0; i < kMergedPanes; i++)
            Docked();
        Float(*panes[0], CRect(300, 60, 1260, 980));
    }
    // Each pane in turn is dragged by its caption and dropped on the edge of the largest pane of the group, its
    // longer side split.
    void Merge()
    {
        for (int i = 1; i < kMergedPanes; i++) {
            CMultiBenchPane* pLargest = NULL;
            CRect rectLargest;
            for (int j = 0; j < i; j++) {
                CRect rect;
                panes[j]->GetWindowRect(rect);
                if (pLargest == NULL || rect.Width() * rect.Height() > rectLargest.Width() * rectLargest.Height()) {
                    pLargest = panes[j].get();
                    rectLargest = rect;
                }
            }
            const CPoint ptDrop = rectLargest.Width() >= rectLargest.Height()
                                      ? CPoint(rectLargest.left + 3, rectLargest.CenterPoint().y)
                                      : CPoint(rectLargest.CenterPoint().x, rectLargest.bottom - 3);
            DragCaption(*panes[i], ptDrop);
        }
    }
    double MergeRound()
    {
        SetUpMerge();
        Stopwatch watch;
        Merge();
        PumpAll();
        return watch.Seconds() * 1000.0;
    }
    int MergedCount()
    {
        CUIXMultiMiniFrameWnd* pGroup = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, panes[0]->GetParentMiniFrame());
        return pGroup != NULL ? pGroup->GetControlBarCount() : 0;
    }

    // 10 frames of 3 panes over the site.
    void SetUpLayout()
    {
        NewSite();
        for (int f = 0; f < kLayoutFrames; f++) {
            CMultiBenchPane* pFirst = Docked();
            const CRect rectFloat(CPoint(320 + f % 5 * 180, 80 + f / 5 * 440), CSize(170, 420));
            CUIXMultiMiniFrameWnd* pFrame = Float(*pFirst, rectFloat);
            CMultiBenchPane* pTarget = pFirst;
            for (int i = 1; i < kPanesPerFrame && pFrame != NULL; i++) {
                CMultiBenchPane* pPane = Docked();
                CRect rect;
                pTarget->GetWindowRect(rect);
                ::SetCursorPos(rect.CenterPoint().x, rect.bottom - 3);
                pFrame->AddBarAtCursor(pPane);
                pFrame->SendMessage(WM_SIZE);
                pTarget = pPane;
            }
        }
        site->RecalcLayout();
        PumpAll();
    }
    void SaveAndLoad()
    {
        site->Docking().SaveState(kMultiProfile, 0);
        site->Docking().LoadState(kMultiProfile, 0);
        site->Docking().SetDockState();
        PumpAll();
    }
    double LayoutRound()
    {
        Stopwatch watch;
        SaveAndLoad();
        return watch.Seconds() * 1000.0;
    }
    // The floating frames the dock manager knows.
    int FrameCount() { return (int)site->Docking().GetMiniFrameList().GetCount(); }
    int FloatingFrames()
    {
        int nFrames = 0;
        for (POSITION pos = site->Docking().GetMiniFrameList().GetHeadPosition(); pos != NULL;) {
            CUIXMultiMiniFrameWnd* pFrame =
                DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, (CObject*)site->Docking().GetMiniFrameList().GetNext(pos));
            nFrames += pFrame != NULL && pFrame->GetControlBarCount() == kPanesPerFrame;
        }
        return nFrames;
    }

    // The layout's archive alone: stored into memory, written to the registry value the layout keeps it in and
    // read back from there. Reading its records back builds the frames' windows: that is part u's work.
    double ArchiveRound()
    {
        Stopwatch watch;
        CMemFile file(4096);
        {
            CArchive ar(&file, CArchive::store, 4096);
            site->Docking().Serialize(ar);
            ar.Close();
        }
        const UINT nBytes = (UINT)file.GetLength();
        BYTE* pBytes = file.Detach();
        CString strKey;
        strKey.Format(_T("%sArchive"), kMultiProfile);
        HKEY hKey = NULL;
        std::vector<BYTE> readBack(nBytes);
        DWORD nRead = nBytes;
        if (::RegCreateKeyEx(HKEY_CURRENT_USER, strKey, 0, NULL, 0, KEY_READ | KEY_WRITE, NULL, &hKey, NULL) ==
            ERROR_SUCCESS) {
            ::RegSetValueEx(hKey, _T("DockingCBAndSliders"), 0, REG_BINARY, pBytes, nBytes);
            ::RegQueryValueEx(hKey, _T("DockingCBAndSliders"), NULL, NULL, readBack.data(), &nRead);
            ::RegCloseKey(hKey);
        }
        const double ms = watch.Seconds() * 1000.0;
        archiveBytes = nBytes;
        archiveSame = nRead == nBytes && memcmp(readBack.data(), pBytes, nBytes) == 0;
        free(pBytes);
        return ms;
    }
    int ArchiveBytes() const { return archiveBytes; }
    BOOL ArchiveReadBackSame() const { return archiveSame; }

private:
    void NewSite()
    {
        DestroySite();
        site.reset(new CBenchDockFrame);
        site->CreateWithClient(_T("Floating groups"), CSize(1280, 960));
        site->ShowWindow(SW_SHOWNOACTIVATE);
        PumpAll();
    }
    void DestroySite()
    {
        if (site != NULL && site->GetSafeHwnd() != NULL)
            site->DestroyWindow();
        PumpAll();
        panes.clear();
        site.reset();
    }
    CMultiBenchPane* Docked()
    {
        panes.emplace_back(new CMultiBenchPane);
        CMultiBenchPane* pPane = panes.back().get();
        const UINT nID = 5000 + (UINT)panes.size();
        CString strName;
        strName.Format(_T("Pane %u"), nID);
        pPane->CreateEx(0, strName, site.get(), CRect(0, 0, 160, 120), TRUE, nID, kMultiPaneStyle);
        pPane->EnableDocking(CBRS_ALIGN_ANY);
        pPane->DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE);
        return pPane;
    }
    CUIXMultiMiniFrameWnd* Float(CMultiBenchPane& pane, CRect rectScreen)
    {
        pane.SetRecentFloatingRect(rectScreen);
        pane.FloatBar(rectScreen, UIX_DOCKMETHOD_DBLCLICK, TRUE);
        PumpAll();
        return DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pane.GetParentMiniFrame());
    }
    // The mouse messages of a drag by the caption, each at its cursor position, handed to the window holding the
    // mouse as the message loop would.
    static void DragCaption(CUIXDockingControlBar& pane, CPoint ptDrop)
    {
        CRect rectWindow;
        pane.GetWindowRect(rectWindow);
        const CPoint ptStart(rectWindow.left + 20, rectWindow.top + pane.GetCaptionHeight() / 2);
        const struct
        {
            UINT message;
            CPoint point;
            WPARAM keys;
        } steps[] = {{WM_LBUTTONDOWN, ptStart, MK_LBUTTON},
                     {WM_MOUSEMOVE, ptStart + CSize(30, 30), MK_LBUTTON},
                     {WM_MOUSEMOVE, ptDrop, MK_LBUTTON},
                     {WM_LBUTTONUP, ptDrop, 0}};
        for (const auto& step : steps) {
            ::SetCursorPos(step.point.x, step.point.y);
            const HWND hTarget = ::GetCapture() != NULL ? ::GetCapture() : pane.GetSafeHwnd();
            CPoint pt = step.point;
            ::ScreenToClient(hTarget, &pt);
            MSG msg = {hTarget, step.message, step.keys, MAKELPARAM(pt.x, pt.y), ::GetTickCount(), step.point};
            CWinThread* pThread = AfxGetThread();
            if (!(pThread != NULL ? pThread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(NULL, &msg)))
                ::DispatchMessage(&msg);
        }
    }

    std::unique_ptr<CBenchDockFrame> site;
    std::vector<std::unique_ptr<CMultiBenchPane>> panes;
    const int savedMode;
    int archiveBytes = 0;
    BOOL archiveSame = FALSE;
};

} // namespace

void RunMiniFrameParts(const std::string& parts, int nRounds);
void RunContainerParts(const std::string& parts, int nRounds);
void RunTabParts(const std::string& parts, int nRounds);
void RunBarsMenuParts(const std::string& parts, int nRounds);
void RunStateParts(const std::string& parts, int nRounds);
void RunProgramParts(const std::string& parts, int nRounds);

namespace {

void RunMultiFrameParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("tuv") == std::string::npos)
        return;
    MultiFrameBench bench;
    printf("floating frames of several panes: %d panes merged by drag; %d frames of %d panes; best of %d rounds\n",
           kMergedPanes, kLayoutFrames, kPanesPerFrame, nRounds);
    if (parts.find('t') != std::string::npos) {
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, bench.MergeRound());
        printf("  merge: %d of %d panes in the group, %d floating frame(s) left\n", bench.MergedCount(), kMergedPanes,
               bench.FrameCount());
        bench.SetUpMerge();
        const WindowWork work = WindowWork::Count([&] {
            bench.Merge();
            PumpAll();
        });
        double floor = 1e9;
        for (int r = 0; r < nRounds; r++)
            floor = std::min(floor, work.Floor());
        work.Print("merge", best, floor);
    }
    if (parts.find_first_of("uv") != std::string::npos)
        bench.SetUpLayout();
    if (parts.find('u') != std::string::npos) {
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, bench.LayoutRound());
        printf("  multistate: %d of %d frames back with their %d panes\n", bench.FloatingFrames(), kLayoutFrames,
               kPanesPerFrame);
        const WindowWork work = WindowWork::Count([&] { bench.SaveAndLoad(); });
        double floor = 1e9;
        for (int r = 0; r < nRounds; r++)
            floor = std::min(floor, work.Floor());
        work.Print("multistate", best, floor);
    }
    if (parts.find('v') != std::string::npos) {
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, bench.ArchiveRound());
        ReportPart("multiarch", best, 5.0);
        printf("  (%d bytes, read back %s)\n", bench.ArchiveBytes(), bench.ArchiveReadBackSame() ? "the same" : "DIFFERENT");
    }
}

} // namespace

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_docking", argc, argv, kRounds, "123456789abcmnopqrstuvw", nRounds, parts))
        return 1;
    Bench bench;
    printf("bench_docking: %d x %d frame, %d toolbars in %d rows, %d bars standing in the frame; best of %d rounds\n",
           (int)kClient.cx, (int)kClient.cy, kToolbars, 4 * kRowsPerSide, kStandingBars, nRounds);
    using Part = BenchPart<Bench>;
    const Part all[] = {
        {'1', "layout", 5.0, &Bench::Layout},
        {'2', "frompoint", 20.0, &Bench::FromPoint},
        {'3', "drag", 1000.0, &Bench::Drag},
        {'4', "minimove", 50.0, &Bench::MiniMove},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find_first_of("34") != std::string::npos)
        bench.ReportRoundTrips();
    RunMiniFrameParts(parts, nRounds);
    RunContainerParts(parts, nRounds);
    RunTabParts(parts, nRounds);
    RunBarsMenuParts(parts, nRounds);
    RunStateParts(parts, nRounds);
    RunMultiFrameParts(parts, nRounds);
    RunProgramParts(parts, nRounds);
    return 0;
}
