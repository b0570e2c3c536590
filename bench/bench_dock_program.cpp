// Part w of bench_docking: a program's frame as the README's guide builds it (a menu bar, two toolbars, a status
// bar, a tab window of three pages as the view, four docking panes: Tree and List tabbed at the left, Planner at
// the right, Grid at the bottom), shown and resized through 20 sizes, each painted before the next; the average
// of one size. Beside it the floor: bare windows with no library code, one for each of the frame's child windows
// under the same parent, with the same clipping styles and class redraw styles (the frame's own too), moved by
// the window system to the places the library gave them at each size (only those
// whose place changed) and painted the same way (goal: 1.5 x the floor). The messages each size costs are counted
// on both sides by hooks on the thread.
#include "BenchBareLayout.h"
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

    const SizeRun run = TakeSizeRun(hFrame, kSizes, SizeAt);
    const std::vector<Layout>& layouts = run.layouts;
    BareProgram bareProgram(hFrame, run.first, SizeAt(kSizes - 1));
    printf("a program's frame of %d child windows (menu bar, 2 toolbars, 4 panes, a tab view, a status bar) "
           "resized through %d sizes; best of %d rounds\n",
           (int)run.first.size(), kSizes, nRounds);
    const PartAndFloor result = TimeSizeRun(hFrame, bareProgram, run, SizeAt, nRounds);
    printf("  progsize  library %.2f ms a size, bare floor %.2f ms, %.2f x (goal 1.5 x)%s\n", result.best,
           result.floor, result.best / result.floor, result.best <= 1.5 * result.floor ? "" : "   ** over **");
    PrintSizeRunMessages(hFrame, bareProgram, run, SizeAt, "library", "bare");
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
