// A program's own frame built on the library as the README's guide shows it (a menu bar, two toolbars, a status
// bar, a view, four docking panes: Tree and List as tabs at the left, Planner at the right, Grid at the bottom,
// smart docking and auto-hide on every side), worked by real input: a tab dragged out of the Tree/List group, the
// Planner dropped on the central group's middle marker over the Grid, panes pinned to their sides and back and then
// dragged by their captions. The layout is read back after each step: the view fills what the bars leave, the
// status bar stays the frame's bottom, and every bar shows what a full repaint would show.
#include "mouse_testing.h"

#include "UIXAutoHideButton.h"
#include "UIXAutoHideDockBar.h"
#include "UIXAutoHideToolBar.h"
#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDummyDockingControlBar.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXRecentDockInfo.h"
#include "UIXSDCentralGroup.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXSmartDockingMarker.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManagerXP.h"
#include "canvas_testing.h"
#include "fault_testing.h"
#include "gdi_testing.h"
#include "minimal_content.h"
#include "queued_input_testing.h"

#include <afxpriv.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace program_frame_test {

namespace {

const COLORREF kViewColour = RGB(255, 255, 255);
// The panes' size before docking lays them out.
const CSize kPaneSize(200, 160);
// The grid pane's id: beyond every coordinate and count a saved layout holds, so that it can be found there.
const int kGridID = 2004;

// The guide's frame: in OnCreate, after the base, the menu bar takes the frame's menu, the toolbars and the status
// bar are made, the frame and its bars are docked, the panes made and docked at their sides.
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
    CColourWnd view;
    CContentPane tree, list, planner, grid;
    CUIXDockingControlBar* leftGroup = NULL;
    // The guide enables auto-hide before docking the panes; a program may as well do it later.
    BOOL autoHideAtCreate = TRUE;
    // An older version of the program made no grid pane.
    BOOL makeGrid = TRUE;
    // Where the frame saves its layout when it closes and loads it from at the end of OnCreate, as the guide
    // says (empty: neither); and the dock manager's answer to the load.
    CString profile;
    BOOL layoutLoaded = FALSE;
    // The docking mode the program sets.
    int dockingMode = UIX_DOCKMODE_SMART;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu;
        menu.CreateMenu();
        CMenu file, help;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
        help.CreatePopupMenu();
        help.AppendMenu(MF_STRING, ID_APP_ABOUT, _T("&About"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)help.Detach(), _T("&Help"));
        SetMenu(&menu);
        menu.Detach();
        if (!menuBar.Create(this))
            return -1;
        int nBar = 0;
        for (CUIXToolBar* pBar : {&standardBar, &viewBar}) {
            if (!pBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + nBar++))
                return -1;
            for (UINT nCmd : {0x8101u, 0x8102u, 0x8103u})
                pBar->InsertButton(new CUIXToolbarButton(nCmd, -1, _T("Go")));
        }
        const UINT indicators[] = {ID_SEPARATOR};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!view.Create(this, AFX_IDW_PANE_FIRST, kViewColour))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        for (CUIXControlBar* pBar : {(CUIXControlBar*)&menuBar, (CUIXControlBar*)&standardBar,
                                     (CUIXControlBar*)&viewBar}) {
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(pBar);
        }
        if (!tree.Create(this, _T("Tree"), 201, CBRS_LEFT, RGB(250, 230, 160), kPaneSize) ||
            !list.Create(this, _T("List"), 202, CBRS_LEFT, RGB(200, 240, 200), kPaneSize) ||
            !planner.Create(this, _T("Planner"), 203, CBRS_RIGHT, RGB(170, 220, 250), kPaneSize) ||
            (makeGrid && !grid.Create(this, _T("Grid"), kGridID, CBRS_BOTTOM, RGB(230, 190, 230), kPaneSize)))
            return -1;
        for (CUIXDockingControlBar* pPane : Panes()) {
            pPane->EnableDocking(CBRS_ALIGN_ANY);
        }
        if (autoHideAtCreate)
            GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        DockControlBar(&tree);
        DockControlBar(&planner);
        if (makeGrid)
            DockControlBar(&grid);
        list.AttachToTabWnd(&tree, UIX_DOCKMETHOD_UNKNOWN, TRUE, leftGroup);
        CUIXDockManager::SetDockingMode(dockingMode);
        // Once every bar and pane is made and docked, the saved layout.
        if (!profile.IsEmpty()) {
            for (CUIXToolBar* pBar : {(CUIXToolBar*)&menuBar, &standardBar, &viewBar})
                pBar->LoadState(profile);
            layoutLoaded = GetDockManager()->LoadState(profile, 0);
            if (layoutLoaded)
                GetDockManager()->SetDockState();
        }
        return 0;
    }
    afx_msg void OnClose()
    {
        if (!profile.IsEmpty()) {
            GetDockManager()->SaveState(profile, 0);
            for (CUIXToolBar* pBar : {(CUIXToolBar*)&menuBar, &standardBar, &viewBar})
                pBar->SaveState(profile);
        }
        CUIXFrameWnd::OnClose();
    }
    DECLARE_MESSAGE_MAP()

public:
    std::vector<CUIXDockingControlBar*> Panes()
    {
        std::vector<CUIXDockingControlBar*> panes = {&tree, &list, &planner};
        if (makeGrid)
            panes.push_back(&grid);
        return panes;
    }
};

BEGIN_MESSAGE_MAP(CProgramFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CRect RectIn(CWnd& wnd, CWnd& frame)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    return rect;
}

CRect Screen(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

BOOL Overlap(const CRect& a, const CRect& b)
{
    CRect rect;
    return rect.IntersectRect(a, b);
}

// Makes contents paint only what the system asks them to, as list and planner controls do (no repaint of the whole
// on a resize), by their window classes; each class gets its style back when this goes.
class RepaintOnResizeOff
{
public:
    void Set(HWND hWnd)
    {
        const ATOM atom = (ATOM)::GetClassLongPtr(hWnd, GCW_ATOM);
        auto it = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.atom == atom; });
        if (it == kept.end())
            it = kept.insert(kept.end(), Kept{atom, hWnd, ::GetClassLongPtr(hWnd, GCL_STYLE)});
        it->hWnd = hWnd;
        ::SetClassLongPtr(hWnd, GCL_STYLE, it->style & ~(ULONG_PTR)(CS_HREDRAW | CS_VREDRAW));
    }
    ~RepaintOnResizeOff()
    {
        for (const Kept& k : kept) {
            if (::IsWindow(k.hWnd))
                ::SetClassLongPtr(k.hWnd, GCL_STYLE, k.style);
        }
    }

private:
    struct Kept
    {
        ATOM atom;
        HWND hWnd;
        ULONG_PTR style;
    };
    std::vector<Kept> kept;
};

// A row's slider dragged in a short frame (PressRowSliderInAShortFrame): where the List makes a second row inside the
// Grid's (7) or the Planner's (5), 0 for none; the frame's size; the outer row's slider or the inner one's; how far.
struct RowDragInAShortFrame
{
    const char* name;
    int marker;
    CSize frameSize;
    BOOL outer;
    int distance;
};

} // namespace

class ProgramFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSlideInterval = CUIXDockingControlBar::slideInterval;
        savedCheckInterval = CUIXDockingControlBar::autoHideCheckInterval;
        savedShowDelay = CUIXAutoHideToolBar::showDelay;
        // The test sends the slide timers itself.
        CUIXDockingControlBar::slideInterval = 1000000;
        CUIXDockingControlBar::autoHideCheckInterval = 1000000;
        CUIXAutoHideToolBar::showDelay = 1000000;
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
    }
    // Makes the frame (again), shown and active, as the program does at its start.
    void MakeFrame()
    {
        frame.reset();
        Pump();
        frame = std::make_unique<CProgramFrame>();
        Prepare(*frame);
        ASSERT_TRUE(frame->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(30, 30, 930, 680)));
        if (keepOnTop)
            frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 2000);
        frame->RecalcLayout();
        Pump();
        ASSERT_TRUE(frame->leftGroup != NULL);
    }
    // The frame made again at 1200 x 860.
    void MakeLargeFrame()
    {
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        frame->SetWindowPos(NULL, 0, 0, 1200, 860, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    }
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            LeftButton(FALSE);
        frame.reset();
        Pump();
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
        CUIXDockingControlBar::slideInterval = savedSlideInterval;
        CUIXDockingControlBar::autoHideCheckInterval = savedCheckInterval;
        CUIXAutoHideToolBar::showDelay = savedShowDelay;
    }
    // Sets the frame up before it is made.
    virtual void Prepare(CProgramFrame&) {}
    // Auto-hides the List, a tab of the left group, from code; then slides it out and pins it back by real input.
    void AutoHideTheListTab();
    CRect In(CWnd& wnd) { return RectIn(wnd, *frame); }
    CRect Client()
    {
        CRect rect;
        frame->GetClientRect(rect);
        return rect;
    }
    // The window DC's picture of the frame as it stands (no repaint first), for a person to look at.
    void Shot(LPCTSTR lpszName)
    {
        if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) == 0)
            return;
        const CRect rect = Screen(*frame);
        Canvas shot(rect.Width(), rect.Height());
        CWindowDC dc(frame.get());
        shot.dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
        SaveCanvasShot(shot, lpszName);
    }
    // The screen's picture, floating frames and guides included.
    void ScreenShot(LPCTSTR lpszName)
    {
        if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) == 0)
            return;
        const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
        Canvas shot(cx, cy);
        HDC hScreen = ::GetDC(NULL);
        ::BitBlt(shot.dc.GetSafeHdc(), 0, 0, cx, cy, hScreen, 0, 0, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        SaveCanvasShot(shot, lpszName);
    }
    // The bars and the view make one layout: the menu bar and toolbars at the top, the status bar along the
    // bottom, the view between them beside the shown panes and strips, no two of them overlapping.
    void ExpectLayout(const char* step)
    {
        SCOPED_TRACE(step);
        const CRect rectClient = Client();
        const CRect rectStatus = In(frame->statusBar);
        EXPECT_EQ(rectClient.bottom, rectStatus.bottom) << "the status bar is the frame's bottom";
        EXPECT_EQ(rectClient.Width(), rectStatus.Width());
        const CRect rectView = In(frame->view);
        EXPECT_LE(rectView.bottom, rectStatus.top);
        EXPECT_GE(rectView.top, In(frame->viewBar).bottom);
        std::vector<CWnd*> docked;
        for (CUIXDockingControlBar* pPane : frame->Panes()) {
            CWnd* pShown = pPane->GetParentTabbedBar() != NULL ? (CWnd*)pPane->GetParentTabbedBar() : pPane;
            if (pShown->IsWindowVisible() && pPane->GetParentMiniFrame() == NULL && !pPane->IsAutoHideMode())
                docked.push_back(pShown);
        }
        for (DWORD dwSide : {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM}) {
            CUIXAutoHideDockBar* pStrip =
                DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(dwSide, FALSE));
            if (pStrip != NULL && pStrip->IsWindowVisible() && !In(*pStrip).IsRectEmpty())
                docked.push_back(pStrip);
        }
        // What the bars leave: the view touches each of them or the client edge on every side.
        for (CWnd* pWnd : docked) {
            const CRect rect = In(*pWnd);
            CString strName;
            pWnd->GetWindowText(strName);
            EXPECT_FALSE(Overlap(rect, rectView)) << CStringA(strName).GetString() << " lies over the view";
            EXPECT_FALSE(Overlap(rect, rectStatus)) << CStringA(strName).GetString() << " lies over the status bar";
            for (CWnd* pOther : docked) {
                if (pOther != pWnd) {
                    EXPECT_FALSE(Overlap(rect, In(*pOther))) << CStringA(strName).GetString() << " overlaps another pane";
                }
            }
        }
        // The view reaches its neighbours: beside it lies a bar, a pane, a strip or a slider, never the frame's
        // bare background.
        for (const CPoint& pt : {CPoint(rectView.left - 1, rectView.CenterPoint().y),
                                 CPoint(rectView.right, rectView.CenterPoint().y),
                                 CPoint(rectView.CenterPoint().x, rectView.bottom)}) {
            if (!rectClient.PtInRect(pt))
                continue;
            const HWND hChild = ::ChildWindowFromPointEx(frame->GetSafeHwnd(), pt, CWP_SKIPINVISIBLE);
            EXPECT_TRUE(hChild != NULL && hChild != frame->GetSafeHwnd() && hChild != frame->view.GetSafeHwnd())
                << "a blank band beside the view at " << pt.x << "," << pt.y;
        }
        // Every bar shows what a repaint shows.
        for (CWnd* pBar : {(CWnd*)&frame->menuBar, (CWnd*)&frame->statusBar, (CWnd*)&frame->standardBar}) {
            CString strName;
            pBar->GetWindowText(strName);
            EXPECT_EQ(0, PixelsARepaintChanges(*pBar)) << CStringA(strName).GetString() << " was left unpainted";
        }
    }
    // Sends the slide timer until the slide stops.
    void Slide(CUIXDockingControlBar& pane, UINT_PTR nTimer)
    {
        for (int n = 0; pane.IsSliding() && n < 100; n++)
            pane.SendMessage(WM_TIMER, nTimer);
    }
    // Pins the pane (or its group) to its side by its caption's pin, by real input.
    void Pin(CUIXDockingControlBar& shown, CUIXDockingControlBar& pane)
    {
        Click(CaptionButtonCenter(shown, UIX_HTAUTOHIDE));
        ASSERT_TRUE(pane.IsAutoHideMode());
        for (CUIXDockingControlBar* pPane : frame->Panes())
            Slide(*pPane, CUIXDockingControlBar::SLIDE_IN_TIMER);
        Pump();
    }
    // Slides the pinned pane out and pins it back, by real input.
    void Unpin(CUIXDockingControlBar& pane)
    {
        ASSERT_TRUE(pane.IsAutoHideMode() && pane.GetAutoHideButton() != NULL);
        pane.GetAutoHideButton()->ShowAttachedWindow(TRUE);
        Slide(pane, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        Pump();
        const CPoint ptOff(::GetSystemMetrics(SM_CXDOUBLECLK) + 2, ::GetSystemMetrics(SM_CYDOUBLECLK) + 2);
        MoveTo(CaptionButtonCenter(pane, UIX_HTAUTOHIDE) + ptOff);
        Click(CaptionButtonCenter(pane, UIX_HTAUTOHIDE));
        ASSERT_FALSE(pane.IsAutoHideMode());
        Pump();
    }
    // Slides the pinned pane out as a user does: the cursor rests on its button on the strip.
    void SlideOutByHover(CUIXDockingControlBar& pane)
    {
        ASSERT_TRUE(pane.IsAutoHideMode() && pane.GetAutoHideButton() != NULL);
        CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
        CRect rectButton = pane.GetAutoHideButton()->GetRect();
        pToolBar->ClientToScreen(rectButton);
        MoveTo(rectButton.CenterPoint() + CPoint(1, 0));
        MoveTo(rectButton.CenterPoint());
        // The show delay is the test's to end.
        pToolBar->SendMessage(WM_TIMER, CUIXAutoHideToolBar::SHOW_TIMER);
        ASSERT_TRUE(pane.IsWindowVisible()) << "the pane did not slide out";
        Slide(pane, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        Pump();
    }
    // Pins the slid-out pane back by its pin, by real input.
    void UnpinSlidOut(CUIXDockingControlBar& pane)
    {
        const CPoint ptPin = CaptionButtonCenter(pane, UIX_HTAUTOHIDE);
        MoveTo(ptPin + CPoint(0, 3));
        Click(ptPin);
        ASSERT_FALSE(pane.IsAutoHideMode());
        Pump();
    }
    // Drags the pane's tab out of its group of tabs into the view by real input: the pane floats.
    void TearOutTab(CUIXDockingControlBar& pane)
    {
        ASSERT_NO_FATAL_FAILURE(::TearOutTab(pane, Screen(frame->view).CenterPoint(), 60));
    }
    // Drags the floating frame by its caption over the docked window and holds it on the central group's marker
    // (4-7 its sides, 8 its middle); the button is released there unless bHold.
    void DropOnMarker(CUIXMiniFrameWnd& miniFrame, CWnd& target, int nMarker, BOOL bHold = FALSE)
    {
        ASSERT_NO_FATAL_FAILURE(HoldOnMarker(*frame->GetDockManager(), FloatingCaptionPoint(miniFrame),
                                             Screen(target).CenterPoint(), nMarker));
        if (bHold)
            return;
        LeftButton(FALSE);
        Pump();
    }
    // The pane (or group) floated from code at the rectangle, as a program's own command floats it, and the frame
    // laid out.
    void FloatFromCode(CUIXDockingControlBar& pane, const CRect& rect)
    {
        pane.SetRecentFloatingRect(rect);
        ASSERT_TRUE(pane.FloatBar(rect, UIX_DOCKMETHOD_DBLCLICK, TRUE));
        frame->RecalcLayout();
        Pump();
    }
    // Drags the window's caption by real input to the point (through a few steps) and releases it there.
    void DragCaption(CUIXDockingControlBar& shown, CPoint ptTarget)
    {
        DragTo(CaptionPoint(shown), ptTarget);
        Pump();
    }
    static std::string Name(CWnd& wnd)
    {
        CString strName;
        wnd.GetWindowText(strName);
        return std::string(CStringA(strName));
    }
    // The names of the panes whose records keep the floating frame for floating back into.
    std::string PanesKeeping(HWND hMiniFrame)
    {
        std::string names;
        for (CUIXDockingControlBar* pPane : frame->Panes()) {
            if (pPane->GetRecentDockInfo().recentMiniFrame == hMiniFrame)
                names += " " + Name(*pPane);
        }
        return names;
    }
    // Drags the bar by its caption into the middle of the view, where it floats.
    void FloatIntoView(CUIXDockingControlBar& bar)
    {
        DragCaption(bar, Screen(frame->view).CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return bar.GetParentMiniFrame() != NULL; }, 2000)) << Name(bar) << " stayed docked";
    }
    // Drops the floating bar's frame on the marker over the target and waits until the bar has docked.
    void DockByMarker(CUIXDockingControlBar& bar, CWnd& target, int nMarker)
    {
        ASSERT_TRUE(bar.GetParentMiniFrame() != NULL);
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*bar.GetParentMiniFrame(), target, nMarker));
        ASSERT_TRUE(PumpUntil([&] { return bar.GetParentMiniFrame() == NULL; }, 2000)) << Name(bar) << " still floats";
        Pump();
    }

    // The Planner floated at the view's right and the Grid dropped on the left marker over it: one floating frame of
    // the two panes, Grid at the left.
    void FloatPlannerAndGridTogether()
    {
        const CRect rectView = Screen(frame->view);
        const CRect rectPlanner(rectView.CenterPoint().x + 20, rectView.CenterPoint().y - 60,
                                rectView.CenterPoint().x + 260, rectView.CenterPoint().y + 160);
        frame->planner.SetRecentFloatingRect(rectPlanner);
        ASSERT_TRUE(frame->planner.FloatBar(rectPlanner, UIX_DOCKMETHOD_DBLCLICK, TRUE));
        const CRect rectGrid(rectView.left + 40, rectView.top + 40, rectView.left + 280, rectView.top + 240);
        ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->grid, rectGrid));
        ASSERT_TRUE(frame->planner.GetParentMiniFrame() != NULL && frame->grid.GetParentMiniFrame() != NULL);
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->grid.GetParentMiniFrame(), frame->planner, 4));
        ASSERT_TRUE(
            PumpUntil([&] { return frame->grid.GetParentMiniFrame() == frame->planner.GetParentMiniFrame(); }, 2000))
            << "the grid did not join the planner's frame";
        Pump();
    }
    // A frame whose rows share too little room: made, given a second row inside the Grid's (7) or the Planner's (5)
    // unless nMarker is 0, and sized so the view has its minimum along the rows' axis. Then the outer row's slider
    // (the Planner's, or the row the List went inside) or the List's is pressed and moved nDistance toward the
    // view's far side; the button stays down. *ppOuter names the outer row's pane, *ppSlider the slider, *pptFrom
    // and *pptTo where it was pressed and where the cursor is.
    void PressRowSliderInAShortFrame(int nMarker, CSize frameSize, BOOL bOuter, int nDistance,
                                     CUIXDockingControlBar** ppOuter, CUIXSlider** ppSlider, CPoint* pptFrom,
                                     CPoint* pptTo)
    {
        const BOOL bBottom = nMarker == 7;
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        *ppOuter = &frame->planner;
        if (nMarker != 0) {
            ASSERT_NO_FATAL_FAILURE(MakeSecondRow(nMarker, ppOuter));
        }
        frame->SetWindowPos(NULL, 0, 0, frameSize.cx, frameSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        ASSERT_EQ(CUIXDockManager::m_nMinClientAreaLength, bBottom ? In(frame->view).Height() : In(frame->view).Width())
            << "the rows are not short of room";
        *ppSlider = bOuter ? (*ppOuter)->GetDefaultSlider() : frame->list.GetDefaultSlider();
        ASSERT_TRUE(*ppSlider != NULL);
        *pptFrom = Screen(**ppSlider).CenterPoint();
        *pptTo = *pptFrom + (bBottom ? CPoint(0, nDistance) : CPoint(nDistance, 0));
        PressAndMoveSlider(*pptFrom, *pptTo);
    }

    // The List torn out of its group and docked by the view's bottom (7) or right (5) marker in a 1200 x 860 frame:
    // a second row of that side, inside the Grid's or the Planner's, which *ppOuter names.
    void MakeSecondRow(int nMarker, CUIXDockingControlBar** ppOuter)
    {
        frame->SetWindowPos(NULL, 0, 0, 1200, 860, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
        ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->list, frame->view, nMarker));
        *ppOuter = nMarker == 7 ? (CUIXDockingControlBar*)&frame->grid : &frame->planner;
        ASSERT_TRUE((*ppOuter)->GetDefaultSlider() != NULL && frame->list.GetDefaultSlider() != NULL);
        ASSERT_NE(frame->list.GetDefaultSlider(), (*ppOuter)->GetDefaultSlider()) << "the list did not make a row";
    }

    // No slider or docked pane the frame shows lies over another or over the status bar.
    void ExpectNoSliderOrPaneOverlaps()
    {
        std::vector<std::pair<std::string, CRect>> shown;
        for (HWND hChild = ::GetWindow(frame->GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            CWnd* pChild = CWnd::FromHandlePermanent(hChild);
            const BOOL bSlider = pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CUIXSlider));
            if (::IsWindowVisible(hChild) && pChild != NULL &&
                (bSlider || pChild->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar))))
                shown.emplace_back(bSlider ? "a slider" : Name(*pChild), In(*pChild));
        }
        shown.emplace_back("the status bar", In(frame->statusBar));
        for (size_t i = 0; i < shown.size(); i++) {
            for (size_t j = i + 1; j < shown.size(); j++) {
                EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                    << shown[i].first << " at " << ::testing::PrintToString(shown[i].second) << " lies over "
                    << shown[j].first << " at " << ::testing::PrintToString(shown[j].second);
            }
        }
    }

    std::unique_ptr<CProgramFrame> frame;
    // The frame is kept above every other window of the display, as a test's frame; a program's is not.
    BOOL keepOnTop = TRUE;
    int savedSlideInterval = 0;
    int savedCheckInterval = 0;
    int savedShowDelay = 0;
};

TEST_F(ProgramFrameTest, TheGuidesFrameLaysItsBarsOutAroundTheView)
{
    ExpectLayout("as made");
    Shot(_T("program_frame_made"));
}

// The List tab dragged out of the two-tab group into the view floats; the Tree pane left alone takes the group's
// place in the layout, and a frame resize keeps it there.
TEST_F(ProgramFrameTest, ATabDraggedOutOfATwoTabGroupLeavesItsNeighbourInTheLayout)
{
    const CRect rectGroup = In(*frame->leftGroup);
    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
    Shot(_T("program_frame_tab_out"));
    EXPECT_TRUE(frame->tree.IsWindowVisible());
    EXPECT_EQ(NULL, frame->tree.GetParentMiniFrame());
    EXPECT_EQ(rectGroup.left, In(frame->tree).left);
    EXPECT_LE(In(frame->tree).right, In(frame->view).left);
    // Alone at its side it has its own caption with the pin.
    CUIXCaptionButton* pPin = frame->tree.FindButtonByHitCode(UIX_HTAUTOHIDE);
    EXPECT_TRUE(pPin != NULL && !pPin->hidden) << "the lone pane shows no pin";
    ExpectLayout("after the tab left");
    frame->SetWindowPos(NULL, 0, 0, 860, 620, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    ExpectLayout("after a resize");
    EXPECT_LE(In(frame->tree).right, In(frame->view).left);
    Shot(_T("program_frame_tab_out_resized"));
}

// The floating Planner dragged by its caption onto the central group's middle marker over the Grid joins the Grid
// as a tab; while it is held over the marker the placement covers the Grid and the group lies above the frame.
TEST_F(ProgramFrameTest, APlannerDroppedOnTheMiddleMarkerOverTheGridBecomesItsTab)
{
    const CRect rectFloat(600, 120, 820, 320);
    frame->planner.SetRecentFloatingRect(rectFloat);
    ASSERT_TRUE(frame->planner.FloatBar(rectFloat, UIX_DOCKMETHOD_DBLCLICK, TRUE));
    // Floated from code, the program lays its frame out.
    frame->RecalcLayout();
    Pump();
    CUIXMiniFrameWnd* pMini = frame->planner.GetParentMiniFrame();
    ASSERT_TRUE(pMini != NULL);
    ExpectLayout("the planner floating");
    const CRect rectGrid = Screen(frame->grid);
    ASSERT_NO_FATAL_FAILURE(DropOnMarker(*pMini, frame->grid, 8, TRUE));
    CUIXSmartDockingManager* pSmart = frame->GetDockManager()->m_pSDManager;
    CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    CRect rectCentral;
    pGroup->GetWindowRect(rectCentral);
    // The group's lower half lies above the dragged frame.
    const CPoint ptLower(rectCentral.CenterPoint().x, rectCentral.bottom - 6);
    EXPECT_EQ(pGroup->GetWnd().GetSafeHwnd(), ::WindowFromPoint(ptLower)) << "the dragged frame covers the central group";
    // The placement shows the grid with a tab.
    CRect rectPlacement;
    EXPECT_TRUE(PumpUntil([&] { return pSmart->GetPlacementWnd().IsWindowVisible() != FALSE; }, 2000))
        << "no placement";
    pSmart->GetPlacementWnd().GetWindowRect(rectPlacement);
    EXPECT_EQ(rectGrid.left, rectPlacement.left);
    EXPECT_EQ(rectGrid.top, rectPlacement.top);
    EXPECT_EQ(rectGrid.right, rectPlacement.right);
    ScreenShot(_T("program_frame_over_marker"));
    LeftButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return frame->planner.IsTabbed(); }, 2000)) << "the planner stayed floating";
    EXPECT_EQ(frame->grid.GetParentTabbedBar(), frame->planner.GetParentTabbedBar());
    EXPECT_TRUE(frame->planner.GetParentMiniFrame() == NULL);
    Pump();
    ExpectLayout("the planner a tab of the grid");
    Shot(_T("program_frame_planner_tabbed"));
}

// Pinning the Grid and the left group hides them on strips inside the status bar; the view fills what the bars
// leave at once, and every strip and bar is painted. Pinned back, the layout is whole again.
TEST_F(ProgramFrameTest, PinnedPanesGoToStripsAboveTheStatusBarAndTheViewTakesTheirPlace)
{
    ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid));
    Shot(_T("program_frame_grid_pinned"));
    ExpectLayout("the grid pinned");
    CUIXAutoHideDockBar* pBottom =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(CBRS_ALIGN_BOTTOM, FALSE));
    ASSERT_TRUE(pBottom != NULL);
    EXPECT_LE(In(*pBottom).bottom, In(frame->statusBar).top) << "the strip lies under the status bar";
    EXPECT_GT(In(*pBottom).Height(), 0);
    EXPECT_EQ(In(*pBottom).top, In(frame->view).bottom);
    EXPECT_EQ(0, PixelsARepaintChanges(*pBottom)) << "the strip was left unpainted";

    ASSERT_NO_FATAL_FAILURE(Pin(*frame->leftGroup, frame->tree));
    Shot(_T("program_frame_left_pinned"));
    ExpectLayout("the left group pinned");
    CUIXAutoHideDockBar* pLeft =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(CBRS_ALIGN_LEFT, FALSE));
    ASSERT_TRUE(pLeft != NULL);
    EXPECT_EQ(In(*pLeft).right, In(frame->view).left);
    EXPECT_EQ(0, PixelsARepaintChanges(*pLeft)) << "the strip was left unpainted";

    ASSERT_NO_FATAL_FAILURE(Unpin(frame->grid));
    Shot(_T("program_frame_grid_back"));
    ExpectLayout("the grid pinned back");
    ASSERT_NO_FATAL_FAILURE(Unpin(frame->tree));
    Shot(_T("program_frame_left_back"));
    ExpectLayout("the left group pinned back");
}

// The Planner pinned to the right strip, then the frame made larger: the strip moves with the frame's right edge
// and is painted at its new place, with its button (not the pixels the move carried over).
TEST_F(ProgramFrameTest, TheRightStripMovedByALargerFrameIsPaintedWhereItGoes)
{
    ASSERT_NO_FATAL_FAILURE(Pin(frame->planner, frame->planner));
    CUIXAutoHideDockBar* pRight =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(CBRS_ALIGN_RIGHT, FALSE));
    ASSERT_TRUE(pRight != NULL);
    const CRect rectStrip = In(*pRight);
    const CRect rectFrame = Screen(*frame);
    frame->SetWindowPos(NULL, 0, 0, rectFrame.Width() + 200, rectFrame.Height() + 160,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    Shot(_T("program_frame_right_strip_moved"));
    EXPECT_EQ(rectStrip.left + 200, In(*pRight).left);
    ExpectLayout("the planner pinned, the frame larger");
    EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the frame shows a stale picture after the resize";
}

// A pane (and a group of tabs) pinned to its side and back is dragged by its caption as one never pinned: it
// floats; so does the never-pinned planner afterwards.
TEST_F(ProgramFrameTest, APanePinnedAndBackIsDraggedByItsCaption)
{
    ASSERT_NO_FATAL_FAILURE(Pin(*frame->leftGroup, frame->tree));
    ASSERT_NO_FATAL_FAILURE(Unpin(frame->tree));
    ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid));
    ASSERT_NO_FATAL_FAILURE(Unpin(frame->grid));
    ASSERT_TRUE(PumpUntil([&] { return frame->grid.IsWindowVisible() && frame->leftGroup->IsWindowVisible(); }, 2000));
    ExpectLayout("both pinned back");
    DragCaption(frame->grid, Screen(frame->view).CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return frame->grid.GetParentMiniFrame() != NULL; }, 2000)) << "the grid stayed";
    Shot(_T("program_frame_grid_dragged"));
    DragCaption(*frame->leftGroup, Screen(frame->view).CenterPoint() + CPoint(60, 40));
    EXPECT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame(TRUE) != NULL; }, 2000)) << "the group stayed";
    DragCaption(frame->planner, Screen(frame->view).CenterPoint() + CPoint(-100, -60));
    EXPECT_TRUE(PumpUntil([&] { return frame->planner.GetParentMiniFrame() != NULL; }, 2000));
    ScreenShot(_T("program_frame_all_floating"));
}

// Made very small and back to a large size, the frame gives every side its depth again: the planner its width,
// the grid its height, the left group its width.
TEST_F(ProgramFrameTest, PanesSqueezedByAVerySmallFrameComeBackAtTheirSizes)
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    frame->SetWindowPos(NULL, 0, 0, 1200, 860, nFlags);
    Pump();
    ExpectLayout("large");
    const CRect rectPlanner = In(frame->planner), rectGrid = In(frame->grid), rectLeft = In(*frame->leftGroup);
    frame->SetWindowPos(NULL, 0, 0, 220, 160, nFlags);
    Pump();
    Shot(_T("program_frame_very_small"));
    frame->SetWindowPos(NULL, 0, 0, 1200, 860, nFlags);
    Pump();
    Shot(_T("program_frame_large_again"));
    EXPECT_EQ(rectPlanner, In(frame->planner));
    EXPECT_EQ(rectGrid, In(frame->grid));
    EXPECT_EQ(rectLeft, In(*frame->leftGroup));
    ExpectLayout("large again");
}

// Two panes side by side on one side (the Planner docked beside the Grid at the bottom), made very small and back
// with the frame: each gets its width again, with the left group docked and with it pinned to its strip.
TEST_F(ProgramFrameTest, PanesSideBySideSqueezedByAVerySmallFrameComeBackAtTheirWidths)
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (BOOL bPinned : {FALSE, TRUE}) {
        SCOPED_TRACE(bPinned ? "the left group pinned" : "the left group docked");
        ASSERT_NO_FATAL_FAILURE(MakeLargeFrame());
        const CRect rectFloat(600, 120, 820, 320);
        ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->planner, rectFloat));
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->planner.GetParentMiniFrame(), frame->grid, 5));
        ASSERT_TRUE(PumpUntil([&] { return frame->planner.GetParentMiniFrame() == NULL; }, 2000));
        if (bPinned) {
            ASSERT_NO_FATAL_FAILURE(Pin(*frame->leftGroup, frame->tree));
        }
        Pump();
        const CRect rectPlanner = In(frame->planner), rectGrid = In(frame->grid);
        ASSERT_EQ(rectPlanner.top, rectGrid.top) << "the planner is not beside the grid";
        ASSERT_GT(rectPlanner.Width(), 100);
        ASSERT_GT(rectGrid.Width(), 100);
        frame->SetWindowPos(NULL, 0, 0, 220, 160, nFlags);
        Pump();
        frame->SetWindowPos(NULL, 0, 0, 1200, 860, nFlags);
        Pump();
        Shot(bPinned ? _T("program_frame_side_by_side_pinned_large_again") : _T("program_frame_side_by_side_large_again"));
        EXPECT_EQ(rectPlanner, In(frame->planner));
        EXPECT_EQ(rectGrid, In(frame->grid));
        ExpectLayout("large again");
    }
}

// The List docked at the view's bottom makes a second row inside the Grid's. In a frame too short for both rows and
// the view, the rows give up room together: each keeps part of its height, no slider lies over another or over a
// pane, and the view keeps its minimum. Made large again, every pane has its size back.
TEST_F(ProgramFrameTest, TwoRowsOfOneSideShareAShortFramesHeight)
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    CUIXDockingControlBar* pOuter = NULL;
    ASSERT_NO_FATAL_FAILURE(MakeSecondRow(7, &pOuter));
    const CRect rectList = In(frame->list), rectGrid = In(frame->grid), rectTree = In(frame->tree),
                rectPlanner = In(frame->planner);
    ASSERT_LE(rectList.bottom, rectGrid.top) << "the list's row is not inside the grid's";
    ASSERT_GT(rectList.Height(), 60);
    ExpectLayout("two rows at the bottom");

    // Shorter than the rows' heights with the bars: before, the outer row kept its height and the inner one (cut
    // off, or gone with its slider on the outer one's) and the view got what was left.
    for (int cy : {420, 290}) {
        SCOPED_TRACE(cy);
        frame->SetWindowPos(NULL, 0, 0, 700, cy, nFlags);
        Pump();
        Shot(_T("program_frame_two_rows_short"));
        ExpectNoSliderOrPaneOverlaps();
        EXPECT_GT(In(frame->list).Height(), 0) << "the inner row got nothing";
        EXPECT_LT(In(frame->list).Height(), rectList.Height());
        EXPECT_GT(In(frame->grid).Height(), 0);
        EXPECT_LT(In(frame->grid).Height(), rectGrid.Height()) << "the outer row kept its height";
        EXPECT_GE(In(frame->view).Height(), CUIXDockManager::m_nMinClientAreaLength);
        ExpectLayout("short");
    }

    frame->SetWindowPos(NULL, 0, 0, 1200, 860, nFlags);
    Pump();
    Shot(_T("program_frame_two_rows_large_again"));
    EXPECT_EQ(rectList, In(frame->list));
    EXPECT_EQ(rectGrid, In(frame->grid));
    EXPECT_EQ(rectTree, In(frame->tree));
    EXPECT_EQ(rectPlanner, In(frame->planner));
    ExpectLayout("large again");
}

// Two panes stacked across one row, a slider between them: the List docked above the Grid in the Grid's bottom row,
// and the Planner docked below the List in a top row the List made. The frame made shorter a pixel at a time squeezes
// the row; while the view keeps its minimum the row keeps both sliders' thickness and no slider lies over another,
// a pane or the status bar. Before, the row's share counted its own slider only: squeezed to less than both, the
// inner slider lay over the top row's slider.
TEST_F(ProgramFrameTest, ARowOfPanesStackedAcrossItSqueezedByAShortFrameKeepsItsSlidersApart)
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (BOOL bTopRow : {FALSE, TRUE}) {
        SCOPED_TRACE(bTopRow ? "the planner below the list in a top row" : "the list above the grid");
        ASSERT_NO_FATAL_FAILURE(MakeLargeFrame());
        ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
        CUIXDockingControlBar& first = bTopRow ? (CUIXDockingControlBar&)frame->list : frame->grid;
        CUIXDockingControlBar& second = bTopRow ? (CUIXDockingControlBar&)frame->planner : frame->list;
        if (bTopRow) {
            ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->list, frame->view, UIX_SDMARKER_CENTRAL_TOP));
            const CRect rectFloat(600, 300, 820, 500);
            ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->planner, rectFloat));
            ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->planner, frame->list, UIX_SDMARKER_CENTRAL_BOTTOM));
            ASSERT_LE(In(frame->list).bottom, In(frame->planner).top) << "the planner is not below the list";
        } else {
            ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->list, frame->grid, UIX_SDMARKER_CENTRAL_TOP));
            ASSERT_LE(In(frame->list).bottom, In(frame->grid).top) << "the list is not above the grid";
        }
        ASSERT_TRUE(first.GetDefaultSlider() != NULL);
        ASSERT_EQ(first.GetDefaultSlider(), second.GetDefaultSlider()) << "the two panes are not in one row";
        int nSqueezed = 0;
        for (int cy = 400; cy > 100; cy--) {
            frame->SetWindowPos(NULL, 0, 0, 700, cy, nFlags);
            Pump();
            if (In(frame->view).Height() < CUIXDockManager::m_nMinClientAreaLength)
                break;
            SCOPED_TRACE(cy);
            if (In(first).Height() + In(second).Height() == 0 && nSqueezed++ == 0)
                Shot(bTopRow ? _T("program_frame_stacked_top_row_squeezed") : _T("program_frame_stacked_row_squeezed"));
            ExpectNoSliderOrPaneOverlaps();
            if (HasFailure())
                break;
        }
        EXPECT_GT(nSqueezed, 0) << "no height left the row its sliders only";
    }
}

// The Grid's slider dragged up past the view's top: it stops where the view keeps its minimum, and the Grid keeps
// the height it has there; the frame made taller gives the view the room, not the Grid.
TEST_F(ProgramFrameTest, ASideDraggedIntoTheViewLeavesItItsMinimum)
{
    CUIXSlider* pSlider = frame->grid.GetDefaultSlider();
    ASSERT_TRUE(pSlider != NULL);
    const CPoint ptSlider = Screen(*pSlider).CenterPoint();
    const CPoint ptBeyond(ptSlider.x, Screen(frame->view).top - 20);
    MoveTo(ptSlider);
    LeftButton(TRUE);
    MoveTo(ptSlider + CPoint(0, -40));
    MoveTo(ptBeyond + CPoint(0, 5));
    MoveTo(ptBeyond);
    LeftButton(FALSE);
    Pump();
    Shot(_T("program_frame_grid_dragged_up"));
    EXPECT_EQ(CUIXDockManager::m_nMinClientAreaLength, In(frame->view).Height());
    const CRect rectGrid = In(frame->grid);
    const CRect rectFrame = Screen(*frame);
    frame->SetWindowPos(NULL, 0, 0, rectFrame.Width(), rectFrame.Height() + 100,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(rectGrid.Height(), In(frame->grid).Height()) << "the grid took the room the frame gained";
    EXPECT_EQ(CUIXDockManager::m_nMinClientAreaLength + 100, In(frame->view).Height());
    ExpectLayout("the frame taller");
}

// The List docked on the view's bottom (right) marker makes a second row inside the Grid's (the Planner's). The
// outer row's slider dragged into the view past its far edge stops where the view keeps its minimum with the List's
// row still between them, and the layout places the rows where the drag left them. Before, the drag was bounded as
// if the outer row lay against the view: released there, the rows did not fit, the List's row gave up room and
// the outer row's slider was put back where the drag had ended, over the List's.
TEST_F(ProgramFrameTest, AnOuterRowDraggedIntoTheViewStopsWhereTheInnerRowAndTheViewFit)
{
    const struct
    {
        const char* side;
        int marker;
    } cases[] = {
        {"bottom", 7},
        {"right", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const BOOL bBottom = c.marker == 7;
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        CUIXDockingControlBar* pOuter = NULL;
        ASSERT_NO_FATAL_FAILURE(MakeSecondRow(c.marker, &pOuter));
        CUIXSlider* pSlider = pOuter->GetDefaultSlider();
        const CRect rectList = In(frame->list);
        ASSERT_LE(bBottom ? rectList.bottom : rectList.right, bBottom ? In(*pSlider).top : In(*pSlider).left)
            << "the list's row is not inside the outer one";

        const CPoint ptSlider = Screen(*pSlider).CenterPoint();
        const CRect rectView = Screen(frame->view);
        const CPoint ptBeyond = bBottom ? CPoint(ptSlider.x, rectView.top - 20) : CPoint(rectView.left - 20, ptSlider.y);
        MoveTo(ptSlider);
        LeftButton(TRUE);
        MoveTo(ptSlider + (bBottom ? CPoint(0, -40) : CPoint(-40, 0)));
        MoveTo(ptBeyond + CPoint(5, 5));
        MoveTo(ptBeyond);
        LeftButton(FALSE);
        Pump();
        Shot(_T("program_frame_outer_row_dragged_in"));
        const CRect rectViewNow = In(frame->view), rectListNow = In(frame->list), rectSlider = In(*pSlider);
        EXPECT_EQ(CUIXDockManager::m_nMinClientAreaLength, bBottom ? rectViewNow.Height() : rectViewNow.Width());
        EXPECT_EQ(rectList.Size(), rectListNow.Size()) << "the inner row gave up room";
        EXPECT_EQ(bBottom ? rectListNow.bottom : rectListNow.right, bBottom ? rectSlider.top : rectSlider.left)
            << "the outer row's slider does not lie against the list";
        EXPECT_FALSE(Overlap(rectSlider, In(*frame->list.GetDefaultSlider()))) << "the two rows' sliders overlap";
        ExpectLayout("the outer row dragged in");
    }
}

// The two rows of the bottom side share a short frame's height (each has less than it asks). The outer row's
// slider pressed and released in place changes nothing; dragged down, the rows are laid out anew and the slider
// lies between them. Before, the press alone gave the List more room while the slider stayed where it was (a gap
// below the List), and after the drag the slider stood at the release point, over the List the layout had made
// taller.
TEST_F(ProgramFrameTest, AnOuterRowsSliderDraggedWhileTheRowsShareAShortFrameStaysBetweenThem)
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    CUIXDockingControlBar* pOuter = NULL;
    ASSERT_NO_FATAL_FAILURE(MakeSecondRow(7, &pOuter));
    frame->SetWindowPos(NULL, 0, 0, 700, 340, nFlags);
    Pump();
    CUIXSlider* pSlider = pOuter->GetDefaultSlider();
    const CRect rectList = In(frame->list), rectGrid = In(frame->grid), rectSlider = In(*pSlider);
    ASSERT_EQ(rectList.bottom, rectSlider.top);

    const CPoint ptSlider = Screen(*pSlider).CenterPoint();
    MoveTo(ptSlider);
    LeftButton(TRUE);
    LeftButton(FALSE);
    Pump();
    EXPECT_EQ(rectList, In(frame->list)) << "a press in place moved the list";
    EXPECT_EQ(rectGrid, In(frame->grid)) << "a press in place moved the grid";
    EXPECT_EQ(rectSlider, In(*pSlider));

    // Elsewhere along the slider: a second press at the first one's place would be a double click.
    const CPoint ptDrag = ptSlider + CPoint(::GetSystemMetrics(SM_CXDOUBLECLK) + 20, 0);
    MoveTo(ptDrag);
    LeftButton(TRUE);
    MoveTo(ptDrag + CPoint(0, 15));
    MoveTo(ptDrag + CPoint(0, 30));
    LeftButton(FALSE);
    Pump();
    Shot(_T("program_frame_short_rows_dragged"));
    EXPECT_GT(In(frame->list).Height(), rectList.Height());
    EXPECT_LT(In(frame->grid).Height(), rectGrid.Height());
    EXPECT_EQ(In(frame->list).bottom, In(*pSlider).top) << "the grid's slider does not lie below the list";
    EXPECT_EQ(In(*pSlider).bottom, In(frame->grid).top) << "the grid does not lie below its slider";
    EXPECT_GE(In(frame->view).Height(), CUIXDockManager::m_nMinClientAreaLength);
    ExpectLayout("the grid's slider dragged down");
}

// The List docked on the view's bottom (right) marker makes a second row inside the Grid's (the Planner's), and the
// frame is made so small that the two rows share less than they ask. Either row's slider dragged toward the frame's
// edge lands where its outline was when the button was released: every row keeps the depth it shows but the dragged
// one and what lies inside it (the inner row, or the view), which move the border between them. Before, the rows
// shared the shortage anew: the outer row's slider jumped on 10 to 30 px past the outline, the inner row's went back
// to where it was or 7 px past.
TEST_F(ProgramFrameTest, ARowsSliderDraggedWhileTheRowsShareAShortFrameLandsWhereItsOutlineWas)
{
    const RowDragInAShortFrame cases[] = {
        {"bottom, the outer row's slider 15 px", 7, CSize(700, 340), TRUE, 15},
        {"bottom, the outer row's slider 30 px", 7, CSize(700, 340), TRUE, 30},
        {"bottom, the inner row's slider 15 px", 7, CSize(700, 340), FALSE, 15},
        {"right, the outer row's slider 15 px", 5, CSize(420, 600), TRUE, 15},
        {"right, the outer row's slider 30 px", 5, CSize(420, 600), TRUE, 30},
        {"right, the inner row's slider 15 px", 5, CSize(420, 600), FALSE, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BOOL bBottom = c.marker == 7;
        CUIXDockingControlBar* pOuter = NULL;
        CUIXSlider* pSlider = NULL;
        CPoint ptSlider, ptTo;
        ASSERT_NO_FATAL_FAILURE(
            PressRowSliderInAShortFrame(c.marker, c.frameSize, c.outer, c.distance, &pOuter, &pSlider, &ptSlider, &ptTo));
        CUIXDockingControlBar& outer = *pOuter;
        const CRect rectOutline = pSlider->GetDragRect();
        ASSERT_FALSE(rectOutline.IsRectEmpty()) << "no drag under way";
        LeftButton(FALSE);
        Pump();
        EXPECT_EQ(rectOutline, Screen(*pSlider)) << "the slider does not lie where its outline was";
        // The inner row's slider lies against the view: what its row gave, the view takes.
        EXPECT_EQ(CUIXDockManager::m_nMinClientAreaLength + (c.outer ? 0 : c.distance),
                  bBottom ? In(frame->view).Height() : In(frame->view).Width());
        const CRect rectList = In(frame->list), rectOuterSlider = In(*outer.GetDefaultSlider());
        EXPECT_EQ(bBottom ? rectList.bottom : rectList.right, bBottom ? rectOuterSlider.top : rectOuterSlider.left)
            << "the outer row's slider does not lie against the list";
        ExpectLayout("a row's slider dragged");
    }
}

// A frame too small for its rows (each shows less than it asks, the view has its minimum) where the user dragged a
// row's slider toward the frame's edge, made very small and back: every pane and the view come back where the drag
// left them. Before, the rows shared the frame's room anew as if never dragged: a row squeezed before the drag took
// back the room the drag had given the view (the left group 41 px wider, the view 40 px narrower beside the
// Planner's narrowed row), or the inner row took or gave some of the outer one's.
TEST_F(ProgramFrameTest, ARowsDragInAShortFrameStaysWhenTheFrameIsMadeSmallAndBack)
{
    const RowDragInAShortFrame cases[] = {
        {"the Planner's row narrowed beside the left group's", 0, CSize(380, 320), TRUE, 40},
        {"bottom, the outer row's slider", 7, CSize(700, 340), TRUE, 15},
        {"bottom, the inner row's slider", 7, CSize(700, 340), FALSE, 15},
        {"right, the outer row's slider", 5, CSize(420, 600), TRUE, 15},
        {"right, the inner row's slider", 5, CSize(420, 600), FALSE, 15},
    };
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXDockingControlBar* pOuter = NULL;
        CUIXSlider* pSlider = NULL;
        CPoint ptSlider, ptTo;
        ASSERT_NO_FATAL_FAILURE(
            PressRowSliderInAShortFrame(c.marker, c.frameSize, c.outer, c.distance, &pOuter, &pSlider, &ptSlider, &ptTo));
        LeftButton(FALSE);
        Pump();
        ASSERT_EQ(ptTo - ptSlider, Screen(*pSlider).CenterPoint() - ptSlider) << "the slider did not go with the drag";
        ExpectLayout("a row's slider dragged");
        std::vector<std::pair<std::string, CWnd*>> windows = {
            {"the view", &frame->view}, {"the planner", &frame->planner}, {"the grid", &frame->grid},
            {"the list", &frame->list}, {"the left group", frame->leftGroup}};
        std::map<std::string, CRect> shown;
        for (const auto& window : windows) {
            if (window.second->IsWindowVisible())
                shown[window.first] = In(*window.second);
        }
        frame->SetWindowPos(NULL, 0, 0, 220, 160, nFlags);
        Pump();
        frame->SetWindowPos(NULL, 0, 0, c.frameSize.cx, c.frameSize.cy, nFlags);
        Pump();
        for (const auto& window : windows) {
            if (shown.count(window.first) != 0) {
                EXPECT_EQ(shown[window.first], In(*window.second)) << window.first << " moved";
            }
        }
        ExpectLayout("made very small and back");
    }
}

// The right side's two rows share a short frame's width; the List's (inner) row made narrower by its slider gives
// the view room beyond its minimum while the Tree's row still shows less than it asks. The Planner's (outer) row's
// slider dragged into the view then takes that room from the view, down to its minimum, and the List's row keeps
// its width between them. Before, the List's row gave up all the outer row took (its 30 px) and the view kept its
// room.
TEST_F(ProgramFrameTest, AnOuterRowDraggedIntoTheViewOfAShortFrameTakesTheViewsRoomBeforeTheInnerRows)
{
    CUIXDockingControlBar* pOuter = NULL;
    ASSERT_NO_FATAL_FAILURE(MakeSecondRow(5, &pOuter));
    frame->SetWindowPos(NULL, 0, 0, 420, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    ASSERT_EQ(CUIXDockManager::m_nMinClientAreaLength, In(frame->view).Width()) << "the rows are not short of room";
    const auto drag = [&](CUIXSlider& slider, int dx) {
        const CPoint ptFrom = Screen(slider).CenterPoint();
        MoveTo(ptFrom);
        LeftButton(TRUE);
        MoveTo(ptFrom + CPoint(dx / 2, 0));
        MoveTo(ptFrom + CPoint(dx, 0));
        Pump();
        LeftButton(FALSE);
        Pump();
    };
    ASSERT_NO_FATAL_FAILURE(drag(*frame->list.GetDefaultSlider(), 30));
    ASSERT_EQ(CUIXDockManager::m_nMinClientAreaLength + 30, In(frame->view).Width());
    const CRect rectList = In(frame->list);

    ASSERT_NO_FATAL_FAILURE(drag(*pOuter->GetDefaultSlider(), -100));
    EXPECT_EQ(CUIXDockManager::m_nMinClientAreaLength, In(frame->view).Width()) << "the view kept room";
    EXPECT_EQ(rectList.Width(), In(frame->list).Width()) << "the inner row gave up room";
    EXPECT_EQ(In(frame->list).right, In(*pOuter->GetDefaultSlider()).left)
        << "the outer row's slider does not lie against the list";
    ExpectLayout("the outer row dragged into the view");
}

// The List, a tab beside the Tree, auto-hidden by the program: it leaves the group, which keeps the Tree alone and
// paints nothing of the List; its button goes on the left strip beside the view. Slid out by its button, it shows
// at the left edge; pinned back, it docks again. In each look that needs no resources of its own.
TEST_F(ProgramFrameTest, ATabAutoHiddenByTheProgramLeavesItsGroup)
{
    struct LookReset
    {
        ~LookReset() { CUIXVisualManager::SetManagerClass(NULL); }
    } reset;
    const struct
    {
        const char* name;
        CRuntimeClass* managerClass;
    } looks[] = {{"windows", RUNTIME_CLASS(CUIXVisualManager)},
                 {"xp", RUNTIME_CLASS(CUIXVisualManagerXP)},
                 {"2003", RUNTIME_CLASS(CUIXVisualManager2003)}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(look.managerClass));
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_NO_FATAL_FAILURE(AutoHideTheListTab());
    }
}

void ProgramFrameTest::AutoHideTheListTab()
{
    CUIXBaseTabbedBar* pGroup = (CUIXBaseTabbedBar*)frame->leftGroup;
    CUIXBaseTabWnd* pTabs = pGroup->GetTabWnd();
    ASSERT_EQ(2, pTabs->GetTabsNum());
    ASSERT_TRUE(frame->list.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE) != NULL);
    Pump();
    Shot(_T("program_frame_tab_auto_hidden"));
    EXPECT_TRUE(frame->list.IsAutoHideMode());
    EXPECT_EQ(1, pTabs->GetTabsNum()) << "the List kept its tab";
    EXPECT_LT(pTabs->GetTabFromHwnd(frame->list.GetSafeHwnd()), 0);
    EXPECT_GE(pTabs->GetTabFromHwnd(frame->tree.GetSafeHwnd()), 0);
    EXPECT_EQ(frame.get(), frame->list.GetParent());
    EXPECT_FALSE(frame->list.IsWindowVisible());
    EXPECT_TRUE(frame->tree.IsWindowVisible());
    CRect rectTree;
    frame->tree.GetWindowRect(rectTree);
    EXPECT_EQ(frame->tree.Content().GetSafeHwnd(), ::WindowFromPoint(rectTree.CenterPoint()))
        << "something lies over the Tree in its group";
    EXPECT_EQ(0, PixelsARepaintChanges(*pGroup, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME))
        << "the group shows a stale picture";
    CUIXAutoHideDockBar* pLeft =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(CBRS_ALIGN_LEFT, FALSE));
    ASSERT_TRUE(pLeft != NULL);
    ASSERT_TRUE(frame->list.GetAutoHideToolBar() != NULL);
    EXPECT_EQ(pLeft, frame->list.GetAutoHideToolBar()->GetParentDockBar());
    EXPECT_GE(In(*pLeft).top, In(frame->viewBar).bottom) << "the strip lies beside the toolbars";
    ExpectLayout("the List auto-hidden");
    ASSERT_NO_FATAL_FAILURE(SlideOutByHover(frame->list));
    EXPECT_EQ(In(*pLeft).right, In(frame->list).left);
    ScreenShot(_T("program_frame_tab_auto_hidden_slid_out"));
    // Pinned back by its pin, it docks again and shows.
    ASSERT_NO_FATAL_FAILURE(UnpinSlidOut(frame->list));
    EXPECT_TRUE(frame->list.IsWindowVisible());
    EXPECT_EQ(NULL, frame->list.GetParentMiniFrame());
    Shot(_T("program_frame_tab_pinned_back"));
    ExpectLayout("the List pinned back");
}

// The planner dragged by its caption into the view floats there, and the display shows it there: no raise of the
// frame that follows the drag hides it.
TEST_F(ProgramFrameTest, APaneFloatedByACaptionDragShowsWhereItFloats)
{
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
    const CPoint ptShown = Screen(frame->planner.Content()).CenterPoint();
    const auto shown = [&] {
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return ScreenPixel(ptShown) == RGB(170, 220, 250);
    };
    // The display raises a frame a moment after the focus comes back to it: the pane is looked at after that.
    PumpUntil([&] { return ScreenPixel(ptShown) != RGB(170, 220, 250); }, 1500);
    EXPECT_TRUE(PumpUntil(shown, 3000)) << "the screen shows the frame where the planner floats";
    ScreenShot(_T("program_frame_planner_dragged"));
}

// The left group made wider by a drag of its slider shows its tabs whole: every pixel of the group is what a
// repaint of it paints.
TEST_F(ProgramFrameTest, AGroupOfTabsMadeWiderIsPaintedWhole)
{
    CUIXSlider* pSlider = frame->leftGroup->GetDefaultSlider();
    ASSERT_TRUE(pSlider != NULL);
    const int nWidth = In(*frame->leftGroup).Width();
    const CPoint ptSlider = Screen(*pSlider).CenterPoint();
    MoveTo(ptSlider);
    LeftButton(TRUE);
    MoveTo(ptSlider + CPoint(40, 0));
    MoveTo(ptSlider + CPoint(90, 0));
    LeftButton(FALSE);
    ASSERT_TRUE(PumpUntil([&] { return In(*frame->leftGroup).Width() > nWidth + 60; }, 2000)) << "the group kept its width";
    Pump();
    Shot(_T("program_frame_group_wider"));
    EXPECT_EQ(0, PixelsARepaintChanges(*frame->leftGroup, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME))
        << "the group was left partly unpainted";
    ExpectLayout("the group wider");
}

// The Tree, torn out of its group and docked along the frame's whole top, then dragged by its caption into the
// view: the List's group below it moves up into the Tree's place and its slider's, and shows there what a repaint
// shows, not a band of the frame's background where the slider was.
TEST_F(ProgramFrameTest, APaneMovedUpWhereAFloatedPaneAndItsSliderWereIsPaintedThere)
{
    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->tree));
    CUIXMiniFrameWnd* pMini = frame->tree.GetParentMiniFrame();
    ASSERT_TRUE(pMini != NULL);
    ASSERT_NO_FATAL_FAILURE(DropOnSideMarker(*frame->GetDockManager(), *pMini, Screen(frame->view).CenterPoint(), 2));
    ASSERT_TRUE(frame->tree.GetParentMiniFrame() == NULL && frame->tree.IsWindowVisible());
    CWnd& left = frame->list.GetParentTabbedBar() != NULL ? *(CWnd*)frame->list.GetParentTabbedBar() : frame->list;
    // The List shows rows of text in a control that keeps its pixels when it grows, as a program's list does.
    CRect rectRows;
    frame->list.GetClientRect(rectRows);
    frame->list.Content().ShowWindow(SW_HIDE);
    CListCtrl rows;
    ASSERT_TRUE(rows.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, rectRows, &frame->list, 2));
    rows.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 150);
    for (int i = 0; i < 40; i++) {
        CString strRow;
        strRow.Format(_T("Row %d of the list"), i + 1);
        rows.InsertItem(i, strRow);
    }
    Pump();
    const int nLeftTop = In(left).top;
    ASSERT_GE(nLeftTop, In(frame->tree).bottom) << "the Tree is not above the List";
    ASSERT_TRUE(frame->tree.GetDefaultSlider() != NULL);
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->tree));
    ASSERT_LT(In(left).top, nLeftTop) << "the List did not move up";
    Shot(_T("program_frame_tree_floated_from_the_top"));
    EXPECT_EQ(0, PixelsARepaintChanges(left, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME))
        << "the List keeps a band it did not paint";
    ExpectLayout("the tree floated from the top");
}

// The Grid with the List as its tab, pinned to the bottom by its pin: the strip shows a button for each tab, each
// drawn whole where it ends (the List's button, sized down to a button without its text, keeps no column of its
// wider first picture).
TEST_F(ProgramFrameTest, AGroupPinnedToTheBottomShowsEveryButtonWhole)
{
    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
    CUIXDockingControlBar* pGroup = NULL;
    frame->list.AttachToTabWnd(&frame->grid, UIX_DOCKMETHOD_UNKNOWN, TRUE, pGroup);
    Pump();
    ASSERT_TRUE(pGroup != NULL && frame->list.GetParentTabbedBar() == pGroup);
    // The Grid's tab in front: the List's button is the one without its text.
    CUIXBaseTabWnd* pTabs = frame->list.GetParentTabbedBar()->GetTabWnd();
    pTabs->SetActiveTab(pTabs->GetTabFromHwnd(frame->grid.GetSafeHwnd()));
    Pump();
    ASSERT_NO_FATAL_FAILURE(Pin(*pGroup, frame->grid));
    ASSERT_TRUE(frame->list.IsAutoHideMode());
    CUIXAutoHideDockBar* pBottom =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(CBRS_ALIGN_BOTTOM, FALSE));
    ASSERT_TRUE(pBottom != NULL && pBottom->IsWindowVisible());
    Shot(_T("program_frame_bottom_group_pinned"));
    EXPECT_EQ(0, PixelsARepaintChanges(*pBottom, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the strip's buttons were left partly unpainted";
    ExpectLayout("the bottom group pinned");
}

// In the 2003 look a pinned pane's button on its strip is filled as the pane's caption is, active while the pane has
// the focus. The Planner pinned, slid out and pinned back by real input (it takes the focus), then pinned again: it
// hides and the frame takes the focus. Slid out by the cursor and left, it slides back in, and its button shows it
// without the focus, as a repaint does: before, the pane kept counting as active while hidden, and its button kept
// the active fill once the pane's caption no longer had it.
TEST_F(ProgramFrameTest, AStripButtonOfAPaneThatLostTheFocusIsDrawnAgainIn2003)
{
    struct LookReset
    {
        ~LookReset() { CUIXVisualManager::SetManagerClass(NULL); }
    } reset;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    // The command updates the program's idle time sends to the frame and its bars.
    const auto idle = [&] {
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        Pump();
    };
    CUIXDockingControlBar& planner = frame->planner;
    ASSERT_NO_FATAL_FAILURE(Pin(planner, planner));
    ASSERT_NO_FATAL_FAILURE(SlideOutByHover(planner));
    ASSERT_NO_FATAL_FAILURE(UnpinSlidOut(planner));
    idle();
    ASSERT_TRUE(planner.IsActive()) << "the planner pinned back by its pin has not the focus";
    ASSERT_NO_FATAL_FAILURE(Pin(planner, planner));
    idle();
    EXPECT_FALSE(planner.IsActive()) << "the hidden planner still counts as having the focus";
    ASSERT_NO_FATAL_FAILURE(SlideOutByHover(planner));
    MoveTo(Screen(frame->view).CenterPoint());
    idle();
    planner.SendMessage(WM_TIMER, CUIXDockingControlBar::AUTOHIDE_TIMER);
    Slide(planner, CUIXDockingControlBar::SLIDE_IN_TIMER);
    Pump();
    EXPECT_FALSE(planner.IsWindowVisible()) << "the planner did not slide back in";
    CUIXAutoHideToolBar* pToolBar = planner.GetAutoHideToolBar();
    ASSERT_TRUE(pToolBar != NULL && pToolBar->IsWindowVisible());
    Shot(_T("program_frame_2003_planner_slid_back"));
    EXPECT_EQ(0, PixelsARepaintChanges(*pToolBar)) << "the button still shows the pane active";
}

// In the 2003 look a slider's fill runs from the work area's left, so its picture depends on where it lies on the
// screen. The frame dragged 200 px sideways by its caption moves its docked
// sliders with it: each shows the fill of its new place, as a repaint draws it. Before, the system moved their old
// pictures along and nothing painted them again.
TEST_F(ProgramFrameTest, DockedSlidersShowTheFillOfTheirNewPlaceWhenTheFrameMoves)
{
    struct LookReset
    {
        ~LookReset() { CUIXVisualManager::SetManagerClass(NULL); }
    } reset;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    CUIXSlider* pGridSlider = frame->grid.GetDefaultSlider();
    CUIXSlider* pLeftSlider = frame->leftGroup->GetDefaultSlider();
    ASSERT_TRUE(pGridSlider != NULL && pLeftSlider != NULL);
    frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const CRect rectFrame = Screen(*frame);
    // The frame dragged by its caption: the whole drag is queued before the system's move loop starts, as that
    // loop, once in, returns only at the release.
    const CPoint ptCaption(rectFrame.left + 120, rectFrame.top + ::GetSystemMetrics(SM_CYFRAME) +
                                                     ::GetSystemMetrics(SM_CYCAPTION) / 2);
    ASSERT_EQ((LRESULT)HTCAPTION, frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));
    ::SetCursorPos(ptCaption.x, ptCaption.y);
    SendMouseInput(MOUSEEVENTF_MOVE);
    SendMouseInput(MOUSEEVENTF_LEFTDOWN);
    for (const CPoint& pt : {CPoint(10, 4), CPoint(100, 30), CPoint(200, 50)}) {
        ::SetCursorPos(ptCaption.x + pt.x, ptCaption.y + pt.y);
        SendMouseInput(MOUSEEVENTF_MOVE);
    }
    SendMouseInput(MOUSEEVENTF_LEFTUP);
    PumpUntil([&] { return Screen(*frame).TopLeft() == rectFrame.TopLeft() + CPoint(200, 50); }, 2000);
    Pump();
    ASSERT_EQ(rectFrame.TopLeft() + CPoint(200, 50), Screen(*frame).TopLeft()) << "the frame did not move";
    EXPECT_EQ(0, PixelsARepaintChanges(*pGridSlider)) << "the Grid's slider keeps the picture of its old place";
    EXPECT_EQ(0, PixelsARepaintChanges(*pLeftSlider)) << "the left group's slider keeps the picture of its old place";
}

// The Grid floated into the view and dropped on the central group's top and left markers over the Planner: the
// Planner moves aside for it, and where the floating frame stood over the Planner is painted again. The Planner's
// content paints only what the system asks it to, as a planner or list control does (no repaint of the whole on a
// resize): before, the part the floating frame had covered kept a blank picture.
TEST_F(ProgramFrameTest, APaneDroppedBesideAnotherLeavesNoPictureOfItsFloatingFrame)
{
    RepaintOnResizeOff repaintOff;
    for (int nMarker : {6, 4}) {
        SCOPED_TRACE(nMarker);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        // The planner's colour has a window class of its own.
        repaintOff.Set(frame->planner.Content().GetSafeHwnd());
        ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->grid));
        Pump();
        const CRect rectPlanner = Screen(frame->planner);
        ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->grid, frame->planner, nMarker));
        EXPECT_NE(rectPlanner.TopLeft(), Screen(frame->planner).TopLeft()) << "the planner did not move aside";
        Shot(_T("program_frame_grid_beside_planner"));
        EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
            << "the frame shows a stale picture where the floating frame stood";
        ExpectLayout("the grid beside the planner");
    }
}

// The List torn out of its group and dropped on the central group's bottom marker over the Planner docks below it.
// Its floating frame, held by its caption on the marker, reached past the frame's right edge; the pane joins the
// frame at the floating frame's place first and then moves to its place below the Planner. Its content paints only
// what the system asks it to, as a list control does: before, the part that had lain past the frame's edge kept
// whatever was on the screen there.
TEST_F(ProgramFrameTest, APaneDroppedBelowAnotherFromAFloatingFramePastTheFramesEdgeIsPaintedWhole)
{
    RepaintOnResizeOff repaintOff;
    repaintOff.Set(frame->list.Content().GetSafeHwnd());
    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
    CUIXMiniFrameWnd* pMini = frame->list.GetParentMiniFrame();
    ASSERT_TRUE(pMini != NULL);
    ASSERT_NO_FATAL_FAILURE(DropOnMarker(*pMini, frame->planner, 7, TRUE));
    CRect rectClient = Client();
    frame->ClientToScreen(rectClient);
    EXPECT_GT(Screen(*pMini).right, rectClient.right) << "the floating frame lies within the frame";
    LeftButton(FALSE);
    ASSERT_TRUE(PumpUntil([&] { return frame->list.GetParentMiniFrame() == NULL; }, 2000)) << "the list still floats";
    Pump();
    ASSERT_EQ(Screen(frame->planner).left, Screen(frame->list).left) << "the list did not dock below the planner";
    ASSERT_GT(Screen(frame->list).top, Screen(frame->planner).bottom);
    Shot(_T("program_frame_list_below_planner"));
    EXPECT_EQ(0, PixelsARepaintChanges(frame->list.Content(), RDW_INVALIDATE | RDW_ERASE))
        << "the list's content shows a stale picture";
    EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the frame shows a stale picture";
    ExpectLayout("the list below the planner");
}

// The left group floated into the view and dropped on the central group's bottom marker there docks above the
// Grid; the Grid closed by its caption's button, the group moves down into its place and is painted there whole,
// its tabs and the active pane's content too (they kept the Grid's picture).
TEST_F(ProgramFrameTest, AGroupMovedIntoAClosedPanesPlaceIsPaintedThere)
{
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(*frame->leftGroup));
    Pump();
    ASSERT_NO_FATAL_FAILURE(DockByMarker(*frame->leftGroup, frame->view, 7));
    const CRect rectGroup = Screen(*frame->leftGroup);
    ASSERT_LE(rectGroup.bottom, Screen(frame->grid).top) << "the group did not dock above the grid";
    Click(CaptionButtonCenter(frame->grid, UIX_HTCLOSE));
    ASSERT_TRUE(PumpUntil([&] { return !frame->grid.IsWindowVisible(); }, 2000)) << "the grid did not close";
    Pump();
    EXPECT_GT(Screen(*frame->leftGroup).top, rectGroup.top) << "the group did not move into the grid's place";
    Shot(_T("program_frame_group_in_grid_place"));
    EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the group shows a stale picture at its new place";
    ExpectLayout("the group in the grid's place");
}

// The Grid docked below the Planner, the Planner closed, the Grid pinned to its side and pinned back: the Grid
// docks alone where the two stood, the closed Planner keeping its place above it. Shown again, the Planner takes
// its share of the side back above the Grid, the side keeps its width and no pane leaves the client area.
TEST_F(ProgramFrameTest, AClosedPaneShownAfterItsNeighbourWasPinnedAndBackTakesItsPlaceAgain)
{
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->grid));
    Pump();
    ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->grid, frame->planner, 7));
    const CRect rectSide = Screen(frame->planner) | Screen(frame->grid);
    ASSERT_GT(Screen(frame->grid).top, Screen(frame->planner).bottom) << "the grid did not dock below the planner";
    Click(CaptionButtonCenter(frame->planner, UIX_HTCLOSE));
    ASSERT_TRUE(PumpUntil([&] { return !frame->planner.IsWindowVisible(); }, 2000)) << "the planner did not close";
    Pump();
    ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid));
    ASSERT_NO_FATAL_FAILURE(Unpin(frame->grid));
    ASSERT_TRUE(PumpUntil([&] { return !frame->grid.IsAutoHideMode() && frame->grid.IsWindowVisible(); }, 2000))
        << "the grid is not docked again";
    Pump();
    EXPECT_EQ(rectSide, Screen(frame->grid)) << "the grid alone does not fill the side";
    frame->planner.ShowBar(TRUE, FALSE, TRUE);
    Pump();
    const CRect rectPlanner = Screen(frame->planner);
    const CRect rectGrid = Screen(frame->grid);
    Shot(_T("program_frame_planner_shown_above_grid"));
    EXPECT_EQ(rectSide.left, rectPlanner.left);
    EXPECT_EQ(rectSide.Width(), rectPlanner.Width()) << "the side changed its width";
    EXPECT_EQ(rectSide.top, rectPlanner.top);
    EXPECT_GT(rectPlanner.Height(), 0) << "the planner came back with no height";
    EXPECT_EQ(rectSide.left, rectGrid.left);
    EXPECT_EQ(rectSide.Width(), rectGrid.Width());
    EXPECT_GT(rectGrid.top, rectPlanner.bottom) << "the grid is not below the planner";
    EXPECT_EQ(rectSide.bottom, rectGrid.bottom);
    ExpectLayout("the planner shown again above the grid");
}

// The Grid floated and dropped on the left marker over the floating Planner joins the Planner's floating frame at
// its left, where the Planner was: the frame is painted whole, the joined pane's content too (with contents that
// paint only what the system asks them to, as list and planner controls do, it kept patches of the Planner's old
// picture where the dragged frame and the guides had stood).
TEST_F(ProgramFrameTest, APaneJoinedToAFloatingFrameIsPaintedWholeThere)
{
    RepaintOnResizeOff repaintOff;
    for (CContentPane* pPane : {&frame->planner, &frame->grid})
        repaintOff.Set(pPane->Content().GetSafeHwnd());
    ASSERT_NO_FATAL_FAILURE(FloatPlannerAndGridTogether());
    ScreenShot(_T("program_frame_grid_joined_planner"));
    CUIXMiniFrameWnd* pJoined = frame->planner.GetParentMiniFrame();
    ASSERT_TRUE(pJoined != NULL);
    EXPECT_LT(Screen(frame->grid).left, Screen(frame->planner).left) << "the grid is not at the planner's left";
    EXPECT_EQ(0, PixelsARepaintChanges(*pJoined, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME))
        << "the joined floating frame shows a stale picture";
}

namespace {

// Where a floating frame of two panes is let go over the Tree/List group: on its middle marker, on its tab strip, or
// on its right marker after the middle marker was lit on the way.
enum class GroupDropPlace { MiddleMarker, TabStrip, RightMarkerPastTheMiddle };

// The placeholder tabs (the stand-ins a drag shows for the dragged panes) among the group's tabs.
int PlaceholderTabs(CUIXBaseTabbedBar& group)
{
    CUIXBaseTabWnd* pTabs = group.GetTabWnd();
    int nPlaceholders = 0;
    for (int i = 0; i < pTabs->GetTabsNum(); i++) {
        CWnd* pTab = pTabs->GetTabWnd(i);
        if (pTab != NULL && pTab->IsKindOf(RUNTIME_CLASS(CUIXDummyDockingControlBar)))
            nPlaceholders++;
    }
    return nPlaceholders;
}

} // namespace

class ProgramFrameGroupDropTest : public ProgramFrameTest, public ::testing::WithParamInterface<GroupDropPlace>
{
protected:
    // Drags the floating frame by its caption onto the group, as the case says, and holds it there.
    void HoldOverTheGroup(CUIXMiniFrameWnd& miniFrame, CUIXBaseTabbedBar& group)
    {
        if (GetParam() == GroupDropPlace::TabStrip) {
            CRect rectTop, rectBottom;
            group.GetTabArea(rectTop, rectBottom);
            const CRect rectStrip = rectBottom.IsRectEmpty() ? rectTop : rectBottom;
            ASSERT_FALSE(rectStrip.IsRectEmpty()) << "the group shows no strip";
            // Past the group's tabs, on the strip's free part.
            DragCaptionOver(FloatingCaptionPoint(miniFrame), CPoint(rectStrip.right - 12, rectStrip.CenterPoint().y));
            ASSERT_TRUE(PumpUntil([&] { return PlaceholderTabs(group) > 0; }, 2000)) << "no placeholder tab shows";
        } else {
            ASSERT_NO_FATAL_FAILURE(DropOnMarker(miniFrame, group, 8, TRUE));
            if (GetParam() == GroupDropPlace::RightMarkerPastTheMiddle) {
                ASSERT_NO_FATAL_FAILURE(MoveOntoMarker(*frame->GetDockManager()->m_pSDManager, 5));
            }
        }
        // The hand trembles on the place while it holds the frame there.
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        MoveTo(ptCursor + CPoint(0, 1));
        MoveTo(ptCursor);
        Pump();
    }
    // Chooses the pane's tab and closes it by the group's close button, by real input.
    void CloseTab(CUIXDockingControlBar& pane)
    {
        CUIXBaseTabbedBar* pGroup = pane.GetParentTabbedBar();
        ASSERT_TRUE(pGroup != NULL);
        CUIXBaseTabWnd* pTabs = pGroup->GetTabWnd();
        CRect rectTab;
        ASSERT_TRUE(pTabs->GetTabRect(pTabs->GetTabFromHwnd(pane.GetSafeHwnd()), rectTab));
        pTabs->ClientToScreen(rectTab);
        Click(rectTab.CenterPoint());
        Pump();
        ASSERT_EQ(&pane, pTabs->GetActiveWnd()) << Name(pane) << "'s tab is not chosen";
        const CPoint ptClose = CaptionButtonCenter(*pGroup, UIX_HTCLOSE);
        MoveTo(ptClose + CPoint(0, 2));
        Click(ptClose);
        ASSERT_TRUE(PumpUntil([&] { return !pane.IsWindowVisible(); }, 2000)) << Name(pane) << " stays shown";
        Pump();
    }
    // No placeholder pane is shown anywhere in the frame, and no shown pane lies over the menu bar or a toolbar.
    void ExpectNoPaneOverTheBars(const std::string& step)
    {
        SCOPED_TRACE(step);
        std::vector<HWND> children;
        ::EnumChildWindows(
            frame->GetSafeHwnd(),
            [](HWND hWnd, LPARAM lParam) {
                ((std::vector<HWND>*)lParam)->push_back(hWnd);
                return TRUE;
            },
            (LPARAM)&children);
        for (HWND hWnd : children) {
            CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(hWnd));
            if (pPane == NULL || !pPane->IsWindowVisible())
                continue;
            EXPECT_FALSE(pPane->IsKindOf(RUNTIME_CLASS(CUIXDummyDockingControlBar)))
                << "a placeholder pane shows at " << In(*pPane).left << "," << In(*pPane).top;
            for (CWnd* pBar : {(CWnd*)&frame->menuBar, (CWnd*)&frame->standardBar, (CWnd*)&frame->viewBar}) {
                EXPECT_FALSE(Overlap(In(*pPane), In(*pBar)))
                    << Name(*pPane) << " (" << In(*pPane).left << "," << In(*pPane).top << ") lies over "
                    << Name(*pBar);
            }
        }
    }
};

// The floating frame of the Planner and the Grid dragged by its caption over the Tree/List group and dropped on its
// middle marker or its tab strip, or on its right marker once the middle one was lit on the way. While the frame is
// held there, the strip shows one placeholder tab for the frame (none on the right marker): the first pane of the
// frame hid itself for its placeholder, and the next move made the other pane the dragged one, which showed a
// placeholder of its own. The drop docks both panes (as tabs of the group, or beside it) and leaves the group no
// placeholder tab, and closing the group's tabs but the Tree one after another shows no pane over the bars (a
// placeholder tab left behind became the group's active tab: an empty pane at the frame's top left).
TEST_P(ProgramFrameGroupDropTest, AFloatingFrameOfTwoPanesDroppedOnAGroupLeavesItNoPlaceholderTab)
{
    const BOOL bAsTabs = GetParam() != GroupDropPlace::RightMarkerPastTheMiddle;
    ASSERT_NO_FATAL_FAILURE(FloatPlannerAndGridTogether());
    CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    CUIXMiniFrameWnd* pMiniFrame = frame->planner.GetParentMiniFrame();
    ASSERT_NO_FATAL_FAILURE(HoldOverTheGroup(*pMiniFrame, *pGroup));
    ScreenShot(_T("program_frame_two_panes_held_over_a_group"));
    EXPECT_EQ(bAsTabs ? 1 : 0, PlaceholderTabs(*pGroup)) << "placeholder tabs while the frame is held over the group";
    LeftButton(FALSE);
    Pump();
    for (CUIXDockingControlBar* pPane : {(CUIXDockingControlBar*)&frame->planner, (CUIXDockingControlBar*)&frame->grid}) {
        EXPECT_TRUE(PumpUntil([&] { return pPane->GetParentMiniFrame() == NULL; }, 2000)) << Name(*pPane) << " floats";
        EXPECT_TRUE(pPane->IsVisible()) << Name(*pPane) << " is hidden";
        EXPECT_EQ(bAsTabs ? pGroup : NULL, pPane->GetParentTabbedBar()) << Name(*pPane) << "'s group";
    }
    Pump();
    ScreenShot(_T("program_frame_two_panes_dropped_on_a_group"));
    EXPECT_EQ(0, PlaceholderTabs(*pGroup)) << "placeholder tabs left in the group";
    EXPECT_EQ(bAsTabs ? 4 : 2, pGroup->GetTabWnd()->GetTabsNum());
    ExpectNoPaneOverTheBars("dropped");
    for (CUIXDockingControlBar* pPane : {(CUIXDockingControlBar*)&frame->list, (CUIXDockingControlBar*)&frame->planner,
                                         (CUIXDockingControlBar*)&frame->grid}) {
        if (pPane->GetParentTabbedBar() != pGroup)
            continue;
        ASSERT_NO_FATAL_FAILURE(CloseTab(*pPane));
        ExpectNoPaneOverTheBars(Name(*pPane) + "'s tab closed");
    }
    EXPECT_TRUE(frame->tree.IsWindowVisible());
    ExpectLayout("the tabs closed");
}

// The same frame held over the group and let go of by Escape before the button comes up: the drag ends where it is,
// the group keeps no placeholder tab and both panes stay shown (a placeholder left in the strip kept the pane that
// showed it hidden in its floating frame: the user lost it).
TEST_P(ProgramFrameGroupDropTest, AFloatingFrameOfTwoPanesHeldOverAGroupAndCancelledByEscapeLeavesItNoPlaceholderTab)
{
    ASSERT_NO_FATAL_FAILURE(FloatPlannerAndGridTogether());
    CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    const int nTabsBefore = pGroup->GetTabWnd()->GetTabsNum();
    CUIXMiniFrameWnd* pMiniFrame = frame->planner.GetParentMiniFrame();
    ASSERT_NO_FATAL_FAILURE(HoldOverTheGroup(*pMiniFrame, *pGroup));
    PressKey(VK_ESCAPE);
    LeftButton(FALSE);
    Pump();
    ScreenShot(_T("program_frame_two_panes_held_over_a_group_then_escape"));
    EXPECT_EQ(0, PlaceholderTabs(*pGroup)) << "placeholder tabs left in the group";
    EXPECT_EQ(nTabsBefore, pGroup->GetTabWnd()->GetTabsNum());
    for (CUIXDockingControlBar* pPane : {(CUIXDockingControlBar*)&frame->planner, (CUIXDockingControlBar*)&frame->grid}) {
        EXPECT_TRUE(PumpUntil([&] { return pPane->IsWindowVisible() != FALSE; }, 2000)) << Name(*pPane) << " is hidden";
        CUIXMiniFrameWnd* pFloating = pPane->GetParentMiniFrame();
        EXPECT_TRUE(pFloating == NULL || pFloating->IsWindowVisible()) << Name(*pPane) << "'s floating frame is hidden";
    }
    ExpectNoPaneOverTheBars("cancelled");
}

INSTANTIATE_TEST_SUITE_P(Places, ProgramFrameGroupDropTest,
                         ::testing::Values(GroupDropPlace::MiddleMarker, GroupDropPlace::TabStrip,
                                           GroupDropPlace::RightMarkerPastTheMiddle),
                         [](const ::testing::TestParamInfo<GroupDropPlace>& info) {
                             return std::string(info.param == GroupDropPlace::MiddleMarker ? "MiddleMarker"
                                                : info.param == GroupDropPlace::TabStrip   ? "TabStrip"
                                                                                           : "RightMarkerPastTheMiddle");
                         });

// A quick flick of the grid's caption whose first move already lies far above the pane drags it all the same.
TEST_F(ProgramFrameTest, ACaptionFlickedOutOfThePaneAtItsFirstMoveDragsIt)
{
    const CRect rect = Screen(frame->grid);
    const CPoint ptCaption(rect.left + 40, rect.top + frame->grid.GetCaptionHeight() / 2 + 1);
    const CPoint ptTarget = Screen(frame->view).CenterPoint();
    MoveTo(ptCaption);
    LeftButton(TRUE);
    MoveTo(ptCaption + CPoint(0, -29));
    MoveTo(ptTarget + CPoint(10, 10));
    MoveTo(ptTarget);
    LeftButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return frame->grid.GetParentMiniFrame() != NULL; }, 2000)) << "the grid stayed";
    ScreenShot(_T("program_frame_grid_flicked"));
}

namespace {

// The pane's caption band as its window DC shows it (no repaint first).
std::unique_ptr<Canvas> CaptionPixels(CUIXDockingControlBar& pane)
{
    const CRect rect = Screen(pane);
    auto canvas = std::make_unique<Canvas>(rect.Width(), pane.GetCaptionHeight());
    CWindowDC dc(&pane);
    ::BitBlt(canvas->dc.GetSafeHdc(), 0, 0, canvas->Width(), canvas->Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    return canvas;
}

} // namespace

// The frame made with its panes docked and no auto-hide; the program enables it afterwards.
class ProgramFrameLateAutoHideTest : public ProgramFrameTest
{
protected:
    void Prepare(CProgramFrame& made) override { made.autoHideAtCreate = FALSE; }
};

// Auto-hide enabled after the panes are docked gives each docked pane its pin at once: shown in its caption as a
// fresh layout of the caption shows it, hit-tested as the pin, and a click on it pins the pane.
TEST_F(ProgramFrameLateAutoHideTest, AutoHideEnabledAfterDockingGivesEveryDockedPaneItsPin)
{
    std::vector<CUIXDockingControlBar*> panes = {frame->leftGroup, &frame->planner, &frame->grid};
    std::vector<std::unique_ptr<Canvas>> before;
    for (CUIXDockingControlBar* pPane : panes) {
        CUIXCaptionButton* pPin = pPane->FindButtonByHitCode(UIX_HTAUTOHIDE);
        ASSERT_TRUE(pPin != NULL);
        EXPECT_TRUE(pPin->hidden) << "a pin before auto-hide is enabled";
        before.push_back(CaptionPixels(*pPane));
    }
    ASSERT_TRUE(frame->GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY));
    Pump();
    Shot(_T("program_frame_late_auto_hide"));
    for (size_t i = 0; i < panes.size(); i++) {
        CUIXDockingControlBar& pane = *panes[i];
        CString strName;
        pane.GetWindowText(strName);
        SCOPED_TRACE(CStringA(strName).GetString());
        CUIXCaptionButton* pPin = pane.FindButtonByHitCode(UIX_HTAUTOHIDE);
        ASSERT_FALSE(pPin->hidden) << "no pin";
        const CPoint ptPin = CaptionButtonCenter(pane, UIX_HTAUTOHIDE);
        EXPECT_EQ(UIX_HTAUTOHIDE, (UINT)pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptPin.x, ptPin.y)));
        const std::unique_ptr<Canvas> shown = CaptionPixels(pane);
        EXPECT_GT(DifferentPixels(*before[i], *shown), 0) << "the caption was not repainted with its pin";
        // What it shows is what a caption laid out and painted afresh shows.
        pane.SetWindowPos(NULL, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        pane.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(0, DifferentPixels(*shown, *CaptionPixels(pane))) << "the caption was left stale";
    }
    ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid));
    ExpectLayout("the grid pinned");
    ASSERT_NO_FATAL_FAILURE(Pin(*frame->leftGroup, frame->tree));
    EXPECT_TRUE(frame->list.IsAutoHideMode());
    ExpectLayout("the left group pinned");
}

// The frame run in each docking mode a program may choose.
class ProgramFrameModeTest : public ProgramFrameTest, public ::testing::WithParamInterface<int>
{
protected:
    void Prepare(CProgramFrame& made) override { made.dockingMode = GetParam(); }
};

// The grid at the bottom, pinned by its pin, slid out by the cursor resting on its button, pinned back by its pin
// and then dragged by its caption floats, each of two rounds: no drag state of the round trip is left behind.
TEST_P(ProgramFrameModeTest, TheGridDragsByItsCaptionAfterEachAutoHideRoundTrip)
{
    for (int nRound = 0; nRound < 2; nRound++) {
        SCOPED_TRACE(nRound);
        ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid));
        ASSERT_NO_FATAL_FAILURE(SlideOutByHover(frame->grid));
        ASSERT_NO_FATAL_FAILURE(UnpinSlidOut(frame->grid));
        ASSERT_TRUE(frame->grid.IsWindowVisible());
        ASSERT_EQ(NULL, frame->grid.GetParentMiniFrame());
        ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->grid));
        ScreenShot(nRound == 0 ? _T("program_frame_grid_dragged_after_round_trip")
                               : _T("program_frame_grid_dragged_after_second_round_trip"));
        // Back to the bottom for the next round.
        ASSERT_TRUE(frame->grid.DockToFrameWindow(CBRS_ALIGN_BOTTOM, NULL, 0, NULL, -1, FALSE));
        frame->RecalcLayout();
        Pump();
        ASSERT_EQ(NULL, frame->grid.GetParentMiniFrame());
    }
}

// A press on the grid's caption whose capture another window takes before the release (a popup or a control that
// tracks the mouse) leaves no drag state behind: the next press on the caption starts a drag that holds the mouse
// again, and the grid floats where it is released.
TEST_P(ProgramFrameModeTest, APressWhoseCaptureWasTakenAwayLeavesTheNextDragWhole)
{
    const CRect rect = Screen(frame->grid);
    const CPoint ptCaption(rect.left + 20, rect.top + frame->grid.GetCaptionHeight() / 2 + 1);
    MoveTo(ptCaption);
    LeftButton(TRUE);
    ASSERT_EQ(frame->grid.GetSafeHwnd(), ::GetCapture());
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), _T("Other"), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    other.SetCapture();
    MoveTo(ptCaption + CPoint(2, 2));
    LeftButton(FALSE);
    ::ReleaseCapture();
    other.DestroyWindow();
    Pump();
    ASSERT_EQ(NULL, frame->grid.GetParentMiniFrame());

    // Far enough from the first press not to make a double click.
    const CPoint ptAgain = ptCaption + CPoint(::GetSystemMetrics(SM_CXDOUBLECLK) + 8, 0);
    MoveTo(ptAgain);
    LeftButton(TRUE);
    EXPECT_EQ(frame->grid.GetSafeHwnd(), ::GetCapture()) << "the press started no drag";
    const CPoint ptTarget = Screen(frame->view).CenterPoint();
    MoveTo(ptAgain + CPoint(10, 10));
    MoveTo(ptTarget + CPoint(10, 10));
    MoveTo(ptTarget);
    LeftButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return frame->grid.GetParentMiniFrame() != NULL; }, 2000)) << "the grid was not dragged";
}

INSTANTIATE_TEST_SUITE_P(Modes, ProgramFrameModeTest,
                         ::testing::Values(UIX_DOCKMODE_SMART, UIX_DOCKMODE_STANDARD, UIX_DOCKMODE_IMMEDIATE),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == UIX_DOCKMODE_SMART      ? "Smart"
                                                : info.param == UIX_DOCKMODE_STANDARD ? "Standard"
                                                                                      : "Immediate");
                         });

// The frame run in outline docking mode, the floating Grid dropped on the Planner's caption or on its left band.
class ProgramFrameOutlineDropTest : public ProgramFrameTest, public ::testing::WithParamInterface<bool>
{
protected:
    void Prepare(CProgramFrame& made) override { made.dockingMode = UIX_DOCKMODE_STANDARD; }
};

// A floating pane's frame (a frame that may hold several panes) dragged by its caption as an outline and released
// where the outline shows the Planner's tab, or beside the Planner, docks there: as the Planner's tab, or at its
// left. The search for the target read the feedback of the frame's pane, which an outline drag never draws, after
// the frame's own outline had been cleared: the Grid stayed floating where it was released.
TEST_P(ProgramFrameOutlineDropTest, AFloatingPaneDroppedOnAPanesOutlineDocksThere)
{
    const bool bAsTab = GetParam();
    const CRect rectView = Screen(frame->view);
    const CRect rectGrid(rectView.left + 40, rectView.top + 40, rectView.left + 280, rectView.top + 240);
    ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->grid, rectGrid));
    CUIXMiniFrameWnd* pMiniFrame = frame->grid.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL && pMiniFrame->IsKindOf(RUNTIME_CLASS(CUIXMultiMiniFrameWnd)));
    const CRect rectPlanner = Screen(frame->planner);
    const CPoint ptDrop = bAsTab ? CaptionPoint(frame->planner, 40)
                                 : CPoint(rectPlanner.left + 4, rectPlanner.CenterPoint().y);
    DragTo(FloatingCaptionPoint(*pMiniFrame), ptDrop);
    EXPECT_TRUE(PumpUntil([&] { return frame->grid.GetParentMiniFrame() == NULL; }, 2000)) << "the grid still floats";
    Pump();
    if (bAsTab) {
        EXPECT_TRUE(frame->grid.GetParentTabbedBar() != NULL &&
                    frame->grid.GetParentTabbedBar() == frame->planner.GetParentTabbedBar())
            << "the grid is not the planner's tab";
    } else {
        EXPECT_EQ(NULL, frame->grid.GetParentTabbedBar());
        EXPECT_LE(In(frame->grid).right, In(frame->planner).left) << "the grid is not at the planner's left";
    }
    ExpectLayout("dropped");
}

INSTANTIATE_TEST_SUITE_P(Places, ProgramFrameOutlineDropTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OnTheCaption" : "OnTheLeftBand");
                         });

// A pane slid out of the bottom strip stands on the strip: its last row is not hidden under the strip or the status
// bar, and it keeps the height it had docked.
TEST_F(ProgramFrameTest, TheGridSlidOutOfTheBottomStripEndsAboveTheStrip)
{
    const int nDockedHeight = In(frame->grid).Height();
    ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid));
    ASSERT_NO_FATAL_FAILURE(SlideOutByHover(frame->grid));
    ScreenShot(_T("program_frame_grid_slid_out"));
    CUIXAutoHideDockBar* pBottom =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame->GetDockManager()->FindDockBar(CBRS_ALIGN_BOTTOM, FALSE));
    ASSERT_TRUE(pBottom != NULL);
    const CRect rectGrid = In(frame->grid);
    EXPECT_EQ(In(*pBottom).top, rectGrid.bottom) << "the pane reaches " << rectGrid.bottom - In(*pBottom).top
                                                  << " px under the strip";
    EXPECT_FALSE(Overlap(rectGrid, In(frame->statusBar)));
    EXPECT_EQ(nDockedHeight, rectGrid.Height());
    // Its slider lies on it, above it, within the frame.
    CUIXSlider* pSlider = frame->grid.GetDefaultSlider();
    ASSERT_TRUE(pSlider != NULL);
    EXPECT_EQ(rectGrid.top, In(*pSlider).bottom);
    // What shows of the pane is what it paints: its content reaches its bottom edge and nothing lies over it.
    const CRect rectContent = Screen(frame->grid.Content());
    EXPECT_EQ(frame->grid.Content().GetSafeHwnd(),
              ::WindowFromPoint(CPoint(rectContent.CenterPoint().x, rectContent.bottom - 2)));
}

namespace {

const LPCTSTR kProgramRoot = _T("Software\\MdfRecoveryTests\\ProgramFrame");
const LPCTSTR kProgramProfile = _T("Software\\MdfRecoveryTests\\ProgramFrame\\");

CString SavedLayoutKey()
{
    return CString(kProgramProfile) + _T("UIXDockManager-0");
}

std::vector<BYTE> ReadSavedLayout()
{
    DWORD nBytes = 0;
    if (::RegGetValue(HKEY_CURRENT_USER, SavedLayoutKey(), _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL,
                      NULL, &nBytes) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nBytes);
    ::RegGetValue(HKEY_CURRENT_USER, SavedLayoutKey(), _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL,
                  bytes.data(), &nBytes);
    return bytes;
}

void WriteSavedLayout(const std::vector<BYTE>& bytes)
{
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, SavedLayoutKey(), 0, NULL, 0, KEY_WRITE, NULL,
                                              &hKey, NULL));
    ::RegSetValueEx(hKey, _T("DockingCBAndSliders"), 0, REG_BINARY, bytes.data(), (DWORD)bytes.size());
    ::RegCloseKey(hKey);
}

int CountWindowsOf(const CObList& lstMiniFrames)
{
    int nCount = 0;
    for (POSITION pos = lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)lstMiniFrames.GetNext(pos);
        nCount += pWnd->GetSafeHwnd() != NULL;
    }
    return nCount;
}

} // namespace

// The guide's frame that saves its layout when it closes and loads it at the end of OnCreate.
class ProgramFrameStateTest : public ProgramFrameTest
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kProgramRoot);
        ProgramFrameTest::SetUp();
    }
    void TearDown() override
    {
        ProgramFrameTest::TearDown();
        ::RegDeleteTree(HKEY_CURRENT_USER, kProgramRoot);
    }
    void Prepare(CProgramFrame& made) override
    {
        made.makeGrid = makeGrid;
        if (saving)
            made.profile = kProgramProfile;
    }
    // Closes the frame as the user does: it saves its layout.
    void CloseFrame()
    {
        frame->SendMessage(WM_CLOSE);
        Pump();
        ASSERT_EQ(NULL, frame->GetSafeHwnd());
        ASSERT_FALSE(ReadSavedLayout().empty());
    }
    // Where the panes stand in a frame made afresh, with nothing saved.
    std::vector<CRect> FreshPlaces()
    {
        std::vector<CRect> places;
        for (CUIXDockingControlBar* pPane : frame->Panes())
            places.push_back(In(*pPane));
        return places;
    }

    // Saves the layout and loads it again as a program does.
    void SaveAndLoadOnly()
    {
        CUIXDockManager* pDockManager = frame->GetDockManager();
        ASSERT_TRUE(pDockManager->SaveState(kProgramProfile, 0));
        ASSERT_TRUE(pDockManager->LoadState(kProgramProfile, 0));
        pDockManager->SetDockState();
        frame->RecalcLayout();
        Pump();
    }
    // Saves the layout and loads it again, then runs the program's idle pass until the display shows the floating
    // frames' captions above the frame, and checks that no side keeps an empty tree beside its panes'.
    void SaveAndLoad()
    {
        ASSERT_NO_FATAL_FAILURE(SaveAndLoadOnly());
        CUIXDockManager* pDockManager = frame->GetDockManager();
        const CObList& lstMiniFrames = pDockManager->GetMiniFrameList();
        for (POSITION pos = lstMiniFrames.GetHeadPosition(); pos != NULL;) {
            CUIXMiniFrameWnd* pMiniFrame = (CUIXMiniFrameWnd*)lstMiniFrames.GetNext(pos);
            if (pMiniFrame->GetSafeHwnd() == NULL || !pMiniFrame->IsWindowVisible())
                continue;
            const auto shown = [&] {
                frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
                return ::WindowFromPoint(FloatingCaptionPoint(*pMiniFrame)) == pMiniFrame->GetSafeHwnd();
            };
            EXPECT_TRUE(PumpUntil(shown, 3000)) << "a floating frame stays under the frame";
        }
        // A side whose trees hold panes keeps no tree without one (a pane that floated from a side it was alone on
        // keeps its empty tree to dock back into).
        std::map<DWORD, int> panesTrees, emptyTrees;
        const CObList& lstBars = pDockManager->GetBarList();
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, lstBars.GetNext(pos));
            if (pSlider == NULL || !pSlider->IsDefault() || pSlider->GetContainerManager() == NULL)
                continue;
            CUIXBarContainer* pRoot = pSlider->GetContainerManager()->GetRoot();
            (pRoot != NULL && !pRoot->IsEmpty() ? panesTrees : emptyTrees)[pSlider->GetCurrentAlignment()]++;
        }
        for (const auto& side : emptyTrees) {
            EXPECT_EQ(0, panesTrees[side.first])
                << side.second << " tree(s) without a pane kept beside the panes' on the side " << std::hex
                << side.first;
        }
    }
    // Docks the floating pane back by a double click of its frame's caption, by real input.
    void DockBackByDoubleClick(CUIXDockingControlBar& pane)
    {
        CUIXMiniFrameWnd* pMiniFrame = pane.GetParentMiniFrame();
        ASSERT_TRUE(pMiniFrame != NULL) << Name(pane) << " does not float";
        MoveTo(FloatingCaptionPoint(*pMiniFrame));
        for (int i = 0; i < 2; i++) {
            LeftButton(TRUE);
            LeftButton(FALSE);
        }
        ASSERT_TRUE(PumpUntil([&] { return pane.GetParentMiniFrame() == NULL; }, 2000)) << Name(pane) << " still floats";
        frame->RecalcLayout();
        Pump();
    }

    BOOL makeGrid = TRUE;
    BOOL saving = FALSE;
};

// A saved layout that names the grid by an id no pane has (the program changed its ids: the grid's became 1270 in
// the archive), with or without a floating group of panes beside it, or that does not name the grid at all (saved by a
// version that had no grid): the unknown id is skipped and the grid stays docked at the bottom where OnCreate put
// it, shown, while the panes the layout names take their saved places. Closed by its button and shown again (as
// the View menu does) it comes back there.
TEST_F(ProgramFrameStateTest, AGridTheSavedLayoutDoesNotNameStaysDockedWhereTheProgramPutIt)
{
    const struct
    {
        const char* name;
        BOOL savedWithGrid;
        BOOL renamed;
        BOOL plannerFloats;
    } cases[] = {{"the archive as saved", TRUE, FALSE, FALSE},
                 {"the archive names an unknown id for the grid's", TRUE, TRUE, FALSE},
                 {"the same with a floating group", TRUE, TRUE, TRUE},
                 {"the archive was saved before there was a grid", FALSE, FALSE, FALSE}};
    const std::vector<CRect> fresh = FreshPlaces();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ::RegDeleteTree(HKEY_CURRENT_USER, kProgramRoot);
        saving = TRUE;
        makeGrid = testCase.savedWithGrid;
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        if (testCase.plannerFloats) {
            const CRect rectFloat(600, 120, 820, 320);
            ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->planner, rectFloat));
        }
        const CRect rectGrid = testCase.savedWithGrid ? In(frame->grid) : fresh.back();
        ASSERT_NO_FATAL_FAILURE(CloseFrame());
        if (testCase.renamed) {
            std::vector<BYTE> bytes = ReadSavedLayout();
            int nRenamed = 0;
            for (size_t i = 0; i + sizeof(int) <= bytes.size(); i++) {
                int nValue = 0;
                memcpy(&nValue, &bytes[i], sizeof(nValue));
                if (nValue == kGridID) {
                    const int nUnknown = 1270;
                    memcpy(&bytes[i], &nUnknown, sizeof(nUnknown));
                    nRenamed++;
                }
            }
            ASSERT_GT(nRenamed, 0);
            WriteSavedLayout(bytes);
        }

        makeGrid = TRUE;
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ScreenShot(testCase.plannerFloats ? _T("program_frame_loaded_renamed_grid_floating_planner")
                   : testCase.renamed     ? _T("program_frame_loaded_renamed_grid")
                                          : _T("program_frame_loaded_new_grid"));
        EXPECT_TRUE(frame->layoutLoaded);
        CProgramFrame& made = *frame;
        EXPECT_EQ(NULL, made.grid.GetParentMiniFrame()) << "the grid floats";
        EXPECT_TRUE(made.grid.IsWindowVisible());
        EXPECT_EQ(rectGrid, In(made.grid));
        EXPECT_EQ(testCase.plannerFloats ? 1 : 0, CountWindowsOf(made.GetDockManager()->GetMiniFrameList()))
            << "a floating frame too many or too few";
        EXPECT_EQ(testCase.plannerFloats, made.planner.GetParentMiniFrame() != NULL);
        EXPECT_EQ(fresh[0], In(made.tree));
        ExpectLayout("loaded");
        EXPECT_GE(In(made.grid).top, In(made.view).bottom);

        // Closed by its button, then shown again as the View menu's command does: back at the bottom.
        Click(CaptionButtonCenter(made.grid, UIX_HTCLOSE));
        Pump();
        EXPECT_FALSE(made.grid.IsWindowVisible());
        made.grid.ShowBar(TRUE, FALSE, TRUE);
        Pump();
        EXPECT_TRUE(made.grid.IsWindowVisible());
        EXPECT_EQ(NULL, made.grid.GetParentMiniFrame());
        EXPECT_EQ(rectGrid, In(made.grid));
        ExpectLayout("closed and shown again");
    }
}

// A saved list of floating frames with an empty entry is damaged (no save writes one): the layout is refused and
// the frame keeps the one OnCreate built, with no floating frame made or left.
TEST_F(ProgramFrameStateTest, ASavedFloatingFrameListWithAnEmptyEntryIsRefused)
{
    const std::vector<CRect> fresh = FreshPlaces();
    saving = TRUE;
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    const CRect rectFloat(600, 120, 820, 320);
    ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->planner, rectFloat));
    ASSERT_NO_FATAL_FAILURE(CloseFrame());
    const std::vector<BYTE> saved = ReadSavedLayout();
    // The floating frame's entry: its class, new to the archive, after the count of frames; the two counts after it
    // (auto-hidden panes, hidden documents) are empty.
    const char* kClassName = "CUIXMultiMiniFrameWnd";
    const auto itName = std::search(saved.begin(), saved.end(), kClassName, kClassName + strlen(kClassName));
    ASSERT_TRUE(itName != saved.end());
    const size_t nCountAt = (size_t)(itName - saved.begin()) - 6 - sizeof(int);
    int nFrames = 0;
    memcpy(&nFrames, &saved[nCountAt], sizeof(int));
    ASSERT_EQ(1, nFrames);
    ASSERT_EQ(std::vector<BYTE>(8, 0), std::vector<BYTE>(saved.end() - 8, saved.end()));
    const std::vector<BYTE> entry(saved.begin() + nCountAt + sizeof(int), saved.end() - 8);

    // An empty entry alone, after the frame and before it.
    const struct
    {
        const char* name;
        int before, after; // frames written before and after the empty entry
    } cases[] = {{"alone", 0, 0}, {"after a frame", 1, 0}, {"before a frame", 0, 1}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<BYTE> bytes(saved.begin(), saved.begin() + nCountAt);
        {
            CMemFile file;
            CArchive ar(&file, CArchive::store);
            ar << (int)(testCase.before + 1 + testCase.after);
            if (testCase.before > 0)
                ar.Write(entry.data(), (UINT)entry.size());
            // An empty entry takes no number among the archive's objects: a frame's bytes after it read as they
            // were written.
            ar.WriteObject(NULL);
            if (testCase.after > 0)
                ar.Write(entry.data(), (UINT)entry.size());
            ar << (int)0 << (int)0;
            ar.Close();
            const UINT nBytes = (UINT)file.GetLength();
            BYTE* pBytes = file.Detach();
            bytes.insert(bytes.end(), pBytes, pBytes + nBytes);
            free(pBytes);
        }
        WriteSavedLayout(bytes);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        EXPECT_FALSE(frame->layoutLoaded) << "the damaged layout was taken";
        EXPECT_TRUE(frame->GetDockManager()->IsLoadFailed());
        EXPECT_EQ(NULL, frame->planner.GetParentMiniFrame());
        EXPECT_EQ(0, CountWindowsOf(frame->GetDockManager()->GetMiniFrameList()));
        EXPECT_EQ(fresh, FreshPlaces());
        ExpectLayout("refused");
    }
}

// A pane floated by a drag of its caption when the frame closed floats again, shown, when the program starts again
// with the saved layout: the display shows it where it floats, above the frame.
TEST_F(ProgramFrameStateTest, APaneFloatingWhenTheFrameClosedIsSeenAfterARestart)
{
    saving = TRUE;
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
    const CRect rectFloating = Screen(*frame->planner.GetParentMiniFrame());
    ASSERT_NO_FATAL_FAILURE(CloseFrame());

    keepOnTop = FALSE;
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    ASSERT_TRUE(frame->layoutLoaded);
    CUIXMiniFrameWnd* pMiniFrame = frame->planner.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL) << "the planner does not float";
    EXPECT_EQ(rectFloating, Screen(*pMiniFrame));
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_TRUE(frame->planner.IsWindowVisible());
    const CPoint ptShown = Screen(frame->planner.Content()).CenterPoint();
    const auto shown = [&] {
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return ScreenPixel(ptShown) == RGB(170, 220, 250);
    };
    EXPECT_TRUE(PumpUntil(shown, 3000)) << "the display does not show the floating planner";
    ScreenShot(_T("program_frame_restarted_floating"));
    ExpectLayout("restarted");
}

namespace {

// Where a pane stands as a user sees it: shown or not, floating, pinned, its place on the screen.
struct PanePlace
{
    BOOL visible, floating, autoHide, tabbed;
    CRect rect;
    bool operator==(const PanePlace& other) const
    {
        return visible == other.visible && floating == other.floating && autoHide == other.autoHide &&
               tabbed == other.tabbed && rect == other.rect;
    }
};

std::string PlaceText(const PanePlace& place)
{
    char sz[160];
    snprintf(sz, sizeof(sz), "visible %d floating %d auto-hide %d tab %d at (%ld,%ld %ldx%ld)", place.visible,
             place.floating, place.autoHide, place.tabbed, (long)place.rect.left, (long)place.rect.top,
             (long)place.rect.Width(), (long)place.rect.Height());
    return sz;
}

} // namespace

// The planner dropped beside the grid, floated by its caption, the layout saved and loaded while it floats, then
// dropped beside the grid again and the layout saved and loaded once more, round after round: a load keeps no tree
// of the layout it replaced (the bottom side's old tree stayed, hidden with its sliders, for the place the floating
// planner remembered in it; the left side's first tree for the group's), and each round ends with as many windows
// as the first. Floated across a load, the planner goes back by a double click of its
// caption to the place it had beside the grid, in the loaded layout.
TEST_F(ProgramFrameStateTest, APaneFloatedFromBesideAnotherAcrossALoadKeepsNoOldTreeAndDocksBackThere)
{
    // A floating frame a load makes comes above the program's frame, not above a test's frame kept over every
    // window.
    keepOnTop = FALSE;
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
    ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->planner, frame->grid, 5));
    // The split beside the grid the first float leaves, its slider hidden, goes once the planner's record has moved
    // on: every round ends with the first one's counts.
    int nFloating = 0, nDocked = 0;
    for (int nRound = 1; nRound <= 4; nRound++) {
        SCOPED_TRACE(nRound);
        ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        ASSERT_TRUE(frame->planner.GetParentMiniFrame() != NULL);
        const int nNowFloating = ThreadWindowCount();
        ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->planner, frame->grid, 5));
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        ASSERT_EQ(frame->grid.GetDefaultSlider(), frame->planner.GetDefaultSlider()) << "not beside the grid";
        const int nNowDocked = ThreadWindowCount();
        if (nRound == 1) {
            nFloating = nNowFloating;
            nDocked = nNowDocked;
            continue;
        }
        EXPECT_EQ(nFloating, nNowFloating) << "windows kept by a load while the planner floats";
        EXPECT_EQ(nDocked, nNowDocked) << "windows kept by a load with the planner docked";
    }

    const CRect rectPlanner = In(frame->planner), rectGrid = In(frame->grid);
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    ASSERT_NO_FATAL_FAILURE(DockBackByDoubleClick(frame->planner));
    ScreenShot(_T("program_frame_floated_across_a_load_docked_back"));
    EXPECT_EQ(frame->grid.GetDefaultSlider(), frame->planner.GetDefaultSlider()) << "not beside the grid";
    EXPECT_TRUE(frame->planner.IsWindowVisible());
    // The split comes back from the planner's share in whole hundredths of the two panes' width.
    const CRect rectNow = In(frame->planner), rectGridNow = In(frame->grid);
    const int nSlack = (rectPlanner.right - rectGrid.left) / 100 + 1;
    EXPECT_NEAR(rectPlanner.left, rectNow.left, nSlack);
    EXPECT_EQ(rectPlanner.right, rectNow.right);
    EXPECT_EQ(rectPlanner.top, rectNow.top);
    EXPECT_EQ(rectPlanner.bottom, rectNow.bottom);
    EXPECT_EQ(rectGrid.left, rectGridNow.left);
    EXPECT_EQ(rectGrid.top, rectGridNow.top);
    EXPECT_EQ(rectGrid.bottom, rectGridNow.bottom);
    EXPECT_EQ(rectNow.left - rectGridNow.right, rectPlanner.left - rectGrid.right) << "the slider between them";
    // Back in its own place it needs no split of its own beside the grid, as a drop on the marker makes.
    EXPECT_LE(ThreadWindowCount(), nDocked) << "windows kept after docking back";
    ExpectLayout("docked back");
}

// The List torn out of the Tree/List group, the layout saved and loaded twice while it floats: no tree of the
// layouts the loads replaced stays, and a double click of the List's caption puts it back into the group, the loaded
// one, as its tab, the group where it stood.
TEST_F(ProgramFrameStateTest, ATabTornOutAcrossLoadsKeepsNoOldTreeAndGoesBackIntoTheGroup)
{
    keepOnTop = FALSE;
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    const CRect rectGroup = In(*frame->tree.GetParentTabbedBar());
    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
    for (int nRound = 1; nRound <= 2; nRound++) {
        SCOPED_TRACE(nRound);
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    }
    ASSERT_NO_FATAL_FAILURE(DockBackByDoubleClick(frame->list));
    ScreenShot(_T("program_frame_tab_torn_out_across_loads_docked_back"));
    CUIXBaseTabbedBar* pGroup = frame->list.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL) << "the List is no tab";
    EXPECT_EQ(frame->tree.GetParentTabbedBar(), pGroup);
    EXPECT_EQ(2, pGroup->GetTabWnd()->GetTabsNum());
    EXPECT_EQ(rectGroup, In(*pGroup));
    ExpectLayout("docked back");
}

// The program saves its layout and loads it again, many times over, in each of the layouts a user makes: a tab torn
// out to float, a pane floated, a tab dropped on a docked or on a floating pane, a pane docked beside another, a
// pane pinned, a pane closed, alone or beside another. Every pane comes back where it was (the planner beside the
// closed grid came back with the grid's old rectangle, 4 px wider), and from the first load on the frame holds as
// many windows and GDI objects after each load as after the one before.
TEST_F(ProgramFrameStateTest, ALayoutSavedAndLoadedAgainAndAgainStandsAsSavedAndHoldsNoMoreWindows)
{
    const struct
    {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"as the program made it", [] {}},
        {"the list torn out of its group", [this] { ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list)); }},
        {"the planner floating",
         [this] {
             const CRect rectFloat(600, 120, 820, 320);
             frame->planner.SetRecentFloatingRect(rectFloat);
             ASSERT_TRUE(frame->planner.FloatBar(rectFloat, UIX_DOCKMETHOD_DBLCLICK, TRUE));
             frame->RecalcLayout();
         }},
        {"the list a tab of the planner",
         [this] {
             ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->list.GetParentMiniFrame(), frame->planner, 8));
             ASSERT_TRUE(PumpUntil([&] { return frame->list.GetParentTabbedBar() != NULL; }, 2000));
             ASSERT_EQ(frame->planner.GetParentTabbedBar(), frame->list.GetParentTabbedBar());
         }},
        {"the list a tab of the planner floating",
         [this] {
             const CRect rectFloat(560, 120, 800, 360);
             ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->planner, rectFloat));
             ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->list.GetParentMiniFrame(), frame->planner, 8));
             ASSERT_TRUE(PumpUntil([&] { return frame->list.GetParentTabbedBar() != NULL; }, 2000));
             ASSERT_EQ(frame->planner.GetParentTabbedBar(), frame->list.GetParentTabbedBar());
             ASSERT_TRUE(frame->list.GetParentMiniFrame() != NULL);
         }},
        {"the planner docked beside the grid",
         [this] {
             const CRect rectFloat(600, 120, 820, 320);
             ASSERT_NO_FATAL_FAILURE(FloatFromCode(frame->planner, rectFloat));
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->planner.GetParentMiniFrame(), frame->grid, 5));
             ASSERT_TRUE(PumpUntil([&] { return frame->planner.GetParentMiniFrame() == NULL; }, 2000));
         }},
        {"the grid pinned", [this] { ASSERT_NO_FATAL_FAILURE(Pin(frame->grid, frame->grid)); }},
        {"the planner pinned, the tree torn out and dropped back on the list as its tab",
         [this] {
             ASSERT_NO_FATAL_FAILURE(Pin(frame->planner, frame->planner));
             ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->tree));
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->tree.GetParentMiniFrame(), frame->list, 8));
             ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentTabbedBar() != NULL; }, 2000));
             ASSERT_EQ(frame->list.GetParentTabbedBar(), frame->tree.GetParentTabbedBar());
         }},
        {"the grid closed",
         [this] {
             Click(CaptionButtonCenter(frame->grid, UIX_HTCLOSE));
             ASSERT_TRUE(PumpUntil([&] { return !frame->grid.IsWindowVisible(); }, 2000));
         }},
        {"the grid dropped at the planner's right and closed",
         [this] {
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->grid));
             ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->grid, frame->planner, 5));
             ASSERT_EQ(frame->planner.GetDefaultSlider(), frame->grid.GetDefaultSlider());
             Click(CaptionButtonCenter(frame->grid, UIX_HTCLOSE));
             ASSERT_TRUE(PumpUntil([&] { return !frame->grid.IsWindowVisible(); }, 2000));
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_NO_FATAL_FAILURE(testCase.make());
        Pump();
        const auto places = [&] {
            std::vector<PanePlace> now;
            for (CUIXDockingControlBar* pPane : frame->Panes()) {
                CWnd* pShown = pPane->GetParentTabbedBar() != NULL ? (CWnd*)pPane->GetParentTabbedBar() : pPane;
                CWnd* pOuter = pPane->GetParentMiniFrame() != NULL ? (CWnd*)pPane->GetParentMiniFrame() : pShown;
                now.push_back({pPane->IsVisible(), pPane->GetParentMiniFrame() != NULL, pPane->IsAutoHideMode(),
                               pPane->IsTabbed(), pPane->IsAutoHideMode() ? CRect() : Screen(*pOuter)});
            }
            return now;
        };
        const std::vector<PanePlace> before = places();
        int nWindows = 0;
        DWORD dwObjects = 0;
        for (int nCycle = 1; nCycle <= 4; nCycle++) {
            SCOPED_TRACE(nCycle);
            ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
            const std::vector<PanePlace> after = places();
            for (size_t i = 0; i < before.size(); i++) {
                CString strName;
                frame->Panes()[i]->GetWindowText(strName);
                EXPECT_TRUE(before[i] == after[i]) << CStringA(strName).GetString() << " is not back: "
                                                   << PlaceText(after[i]) << ", was " << PlaceText(before[i]);
            }
            if (nCycle == 1) {
                nWindows = ThreadWindowCount();
                dwObjects = GdiObjectsInUse();
                continue;
            }
            EXPECT_EQ(nWindows, ThreadWindowCount()) << "windows kept by a load";
            EXPECT_LE(GdiObjectsInUse(), dwObjects + 2) << "GDI objects kept by a load";
        }
        ExpectLayout("saved and loaded");
        CString strShot;
        strShot.Format(_T("program_frame_saved_and_loaded_%d"), (int)(&testCase - cases));
        ScreenShot(strShot);
    }
}

// The tree and list's group floated, the layout saved and loaded while it floats, the group docked again by a drop
// on a marker, and so on, round after round: the frame it floated in before a load goes once nothing refers to it,
// so every round leaves as many windows as the one before (each left one more hidden floating frame and its tooltip).
TEST_F(ProgramFrameStateTest, AGroupFloatedAcrossALoadAndDockedAgainLeavesNoFloatingFrameBehind)
{
    int nWindows = 0;
    for (int nRound = 1; nRound <= 4; nRound++) {
        SCOPED_TRACE(nRound);
        CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
        ASSERT_TRUE(pGroup != NULL);
        const CRect rectFloat(560, 120, 800, 360);
        ASSERT_NO_FATAL_FAILURE(FloatFromCode(*pGroup, rectFloat));
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        CUIXMiniFrameWnd* pMiniFrame = frame->tree.GetParentMiniFrame();
        ASSERT_TRUE(pMiniFrame != NULL);
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*pMiniFrame, frame->view, 6));
        ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame() == NULL; }, 2000));
        Pump();
        EXPECT_TRUE(frame->tree.GetParentTabbedBar() != NULL && frame->tree.GetParentTabbedBar() == frame->list.GetParentTabbedBar());
        if (nRound == 1)
            nWindows = ThreadWindowCount();
        else
            EXPECT_EQ(nWindows, ThreadWindowCount()) << "windows kept by a float across a load";
    }
}

// The Tree/List group floated into the view, docked beside the Planner by the central group's left marker and
// closed there tab by tab (each by its caption's close button, its tab chosen first): the side gives the view the
// group's width and the Planner keeps its own. Saved and loaded, the group comes back hidden and the Planner and the
// Grid stand as they stood: the group, hidden again as its hidden tabs rejoin it, hands the Planner no width.
TEST_F(ProgramFrameStateTest, AGroupClosedBesideThePlannerComesBackHiddenWithThePanesAsTheyStood)
{
    CUIXDockingControlBar& group = *frame->leftGroup;
    const auto closeTab = [&](CUIXDockingControlBar& pane) {
        CUIXBaseTabbedBar* pTabbed = pane.GetParentTabbedBar();
        ASSERT_TRUE(pTabbed != NULL);
        CUIXBaseTabWnd* pTabs = pTabbed->GetTabWnd();
        if (pTabs->GetActiveWnd() != &pane) {
            CRect rectTab;
            ASSERT_TRUE(pTabs->GetTabRect(pTabs->GetTabFromHwnd(pane.GetSafeHwnd()), rectTab));
            pTabs->ClientToScreen(rectTab);
            Click(rectTab.CenterPoint());
            ASSERT_TRUE(PumpUntil([&] { return pTabs->GetActiveWnd() == &pane; }, 2000)) << Name(pane);
        }
        Click(CaptionButtonCenter(*pTabbed, UIX_HTCLOSE));
        ASSERT_TRUE(PumpUntil([&] { return !pane.IsVisible(); }, 2000)) << Name(pane) << " stays shown";
        Pump();
    };
    ASSERT_NO_FATAL_FAILURE(closeTab(frame->tree));
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(group));
    ASSERT_NO_FATAL_FAILURE(DockByMarker(group, frame->planner, 4));
    ASSERT_EQ(group.GetDefaultSlider(), frame->planner.GetDefaultSlider()) << "the group is not beside the planner";
    ASSERT_NO_FATAL_FAILURE(closeTab(frame->list));
    ASSERT_FALSE(group.IsWindowVisible());
    const CRect rectPlanner = In(frame->planner), rectGrid = In(frame->grid), rectView = In(frame->view);

    ASSERT_NO_FATAL_FAILURE(SaveAndLoadOnly());
    EXPECT_FALSE(frame->tree.IsVisible());
    EXPECT_FALSE(frame->list.IsVisible());
    EXPECT_EQ(rectPlanner, In(frame->planner));
    EXPECT_EQ(rectGrid, In(frame->grid));
    EXPECT_EQ(rectView, In(frame->view));
    ExpectLayout("loaded");
}

// The Tree/List group pinned by its caption's pin, the layout saved and loaded while it is pinned, the group slid out
// and pinned back by real input, and again: each time the group comes back whole, as wide as it was, and the frame
// holds no more windows than after the first time (no group, tab window or tooltip left behind by a load).
TEST_F(ProgramFrameStateTest, AGroupPinnedAcrossALoadComesBackAtItsWidthAndLeavesNoGroupBehind)
{
    const CRect rectGroup = In(*frame->leftGroup);
    int nWindows = 0;
    for (int nCycle = 1; nCycle <= 3; nCycle++) {
        SCOPED_TRACE(nCycle);
        CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
        ASSERT_TRUE(pGroup != NULL);
        ASSERT_NO_FATAL_FAILURE(Pin(*pGroup, frame->tree));
        ASSERT_TRUE(frame->list.IsAutoHideMode());
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        ASSERT_TRUE(frame->tree.IsAutoHideMode() && frame->list.IsAutoHideMode()) << "the load unpinned the group";
        ASSERT_NO_FATAL_FAILURE(Unpin(frame->tree));
        pGroup = frame->tree.GetParentTabbedBar();
        ASSERT_TRUE(pGroup != NULL) << "the tree came back without its group";
        EXPECT_EQ(pGroup, frame->list.GetParentTabbedBar()) << "the list came back in another group";
        EXPECT_FALSE(frame->list.IsAutoHideMode());
        EXPECT_EQ(rectGroup, In(*pGroup)) << "the group came back at another place or size";
        ExpectLayout("pinned back");
        if (nCycle == 1)
            nWindows = ThreadWindowCount();
        else
            EXPECT_EQ(nWindows, ThreadWindowCount()) << "windows kept by a load of the pinned group";
    }
}

namespace {

BOOL CALLBACK ListThreadWindow(HWND hWnd, LPARAM lParam)
{
    ((std::vector<HWND>*)lParam)->push_back(hWnd);
    return TRUE;
}

// The tooltip controls of the test's thread that hold a tool of the window.
int ToolTipsOf(CWnd& wnd)
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), ListThreadWindow, (LPARAM)&windows);
    int nCount = 0;
    for (HWND hWnd : windows) {
        TCHAR szClass[32] = {};
        ::GetClassName(hWnd, szClass, 32);
        if (lstrcmpi(szClass, TOOLTIPS_CLASS) != 0)
            continue;
        const int nTools = (int)::SendMessage(hWnd, TTM_GETTOOLCOUNT, 0, 0);
        for (int i = 0; i < nTools; i++) {
            TOOLINFO info = {};
            info.cbSize = sizeof(info);
            if (::SendMessage(hWnd, TTM_ENUMTOOLS, (WPARAM)i, (LPARAM)&info) && info.hwnd == wnd.GetSafeHwnd()) {
                nCount++;
                break;
            }
        }
    }
    return nCount;
}

} // namespace

// The Tree/List group floated by its caption and the layout saved and loaded while it floats: the load makes the
// group anew inside the floating frame. Docked by a marker, floated by its caption and docked again, until the
// floating frame the load made is gone: the group's caption buttons and its tabs keep their tooltips, as many as the
// group made docked had (the tooltips went with that floating frame, and the next load's group had them again).
TEST_F(ProgramFrameStateTest, AGroupALoadMadeInAFloatingFrameKeepsItsTooltipsWhenTheFrameGoes)
{
    CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    const int nGroupTips = ToolTipsOf(*pGroup);
    const int nTabTips = ToolTipsOf(*pGroup->GetTabWnd());
    ASSERT_EQ(1, nGroupTips) << "the group made docked has no tooltip of its caption buttons";
    ASSERT_GE(nTabTips, 1) << "the group made docked has no tooltip of its tabs";
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(*pGroup));
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL && pGroup->GetParentMiniFrame() != NULL);
    const HWND hLoadedFrame = pGroup->GetParentMiniFrame()->GetSafeHwnd();
    for (int nRound = 1; nRound <= 3 && ::IsWindow(hLoadedFrame); nRound++) {
        SCOPED_TRACE(nRound);
        if (nRound > 1) {
            ASSERT_NO_FATAL_FAILURE(FloatIntoView(*pGroup));
        }
        CUIXMiniFrameWnd* pMiniFrame = pGroup->GetParentMiniFrame();
        ASSERT_TRUE(pMiniFrame != NULL);
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*pMiniFrame, frame->view, 6));
        ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame() == NULL; }, 2000));
        Pump();
        ASSERT_EQ(pGroup, frame->tree.GetParentTabbedBar());
    }
    ASSERT_FALSE(::IsWindow(hLoadedFrame)) << "the floating frame the load made stays";
    EXPECT_EQ(nGroupTips, ToolTipsOf(*pGroup)) << "tooltips of the group's caption buttons";
    EXPECT_EQ(nTabTips, ToolTipsOf(*pGroup->GetTabWnd())) << "tooltips of the group's tabs";
}

// The Tree/List group, never floated, is docked taller once the frame is maximised; the layout saved and loaded
// there, the group dragged out by its caption floats at the size it had kept to float at, not at the height it is
// docked with at the load (a frame that tall, dropped in the middle of the screen, reaches past the screen's
// bottom, and panes docked into its lower part are out of sight).
TEST_F(ProgramFrameStateTest, AGroupLoadedInAMaximisedFrameFloatsAtTheSizeItKeptToFloatAt)
{
    CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    const CSize sizeFloat = pGroup->GetRecentFloatingRect().Size();
    const int nDockedHeight = Screen(*pGroup).Height();
    frame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    Pump();
    ASSERT_TRUE(frame->IsZoomed());
    ASSERT_GT(Screen(*pGroup).Height(), nDockedHeight + 100) << "the maximised frame does not dock the group taller";
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL && pGroup->GetParentMiniFrame() == NULL);
    EXPECT_EQ(sizeFloat, pGroup->GetRecentFloatingRect().Size()) << "the loaded group's place to float at";
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(*pGroup));
    CUIXMiniFrameWnd* pMiniFrame = pGroup->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const CRect rectFloating = Screen(*pMiniFrame);
    EXPECT_EQ(sizeFloat.cx, rectFloating.Width());
    EXPECT_EQ(sizeFloat.cy, rectFloating.Height()) << "the floating frame at " << rectFloating.left << ","
                                                   << rectFloating.top;
}

namespace {

BOOL CALLBACK ListThreadWindowAndChildren(HWND hWnd, LPARAM lParam)
{
    ((std::vector<HWND>*)lParam)->push_back(hWnd);
    ::EnumChildWindows(hWnd, ListThreadWindow, lParam);
    return TRUE;
}

} // namespace

// The Tree/List group floated by its caption and dropped on the middle marker over the Grid: its tabs join the Grid
// in a new group and the floated group goes, and with it the references it held to its places (the left side's first
// tree, its floating frame). No tree keeps a reference of a gone group (they kept that tree's slider and the floating
// frame hidden for good once the tabs' own records had moved on); the floating frame stays only for the tabs to float
// back into.
TEST_F(ProgramFrameStateTest, AGroupDroppedOnAPaneAsTabsLeavesNoReferenceToItsOldPlaces)
{
    CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(*pGroup));
    ExpectNoReferenceOfAGoneBar("floated");
    CUIXMiniFrameWnd* pMiniFrame = frame->tree.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    ASSERT_NO_FATAL_FAILURE(DropOnMarker(*pMiniFrame, frame->grid, 8));
    ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame() == NULL; }, 2000)) << "the group still floats";
    Pump();
    ASSERT_TRUE(frame->tree.GetParentTabbedBar() != NULL &&
                frame->tree.GetParentTabbedBar() == frame->grid.GetParentTabbedBar())
        << "the tabs did not join the grid";
    ExpectNoReferenceOfAGoneBar("dropped on the grid");
    // The floating frame stays only while a pane's record keeps it for floating back into.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hMiniFrame) || !PanesKeeping(hMiniFrame).empty(); }, 2000))
        << "the empty floating frame stays for no pane";
}


// The Tree/List group floated by its caption and docked again by a marker (its floating frame stays hidden, kept
// by the group's record), then the List torn out by its tab: the Tree alone takes the group's place and the group
// goes, giving back the references it held to its floating frame's tree and its docked place. With the List dropped
// back on the Tree's middle marker, no tree keeps a reference of a gone group (the group's floating frame stayed
// hidden for good, waited for by no pane or group), and that frame stays only for a pane to float back into.
TEST_F(ProgramFrameStateTest, AGroupLeftWithOneTabByATabTornOutLeavesNoReferenceToItsOldPlaces)
{
    CUIXBaseTabbedBar* pGroup = frame->tree.GetParentTabbedBar();
    ASSERT_TRUE(pGroup != NULL);
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(*pGroup));
    CUIXMiniFrameWnd* pMiniFrame = frame->tree.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    ASSERT_NO_FATAL_FAILURE(DockByMarker(*pGroup, frame->view, 4));
    ExpectNoReferenceOfAGoneBar("docked again");
    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
    ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentTabbedBar() == NULL; }, 2000))
        << "the Tree is still a tab";
    Pump();
    ExpectNoReferenceOfAGoneBar("the List torn out");
    ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->list, frame->tree, 8));
    ASSERT_TRUE(frame->list.GetParentTabbedBar() != NULL &&
                frame->list.GetParentTabbedBar() == frame->tree.GetParentTabbedBar())
        << "the List did not join the Tree";
    ExpectNoReferenceOfAGoneBar("the List dropped on the Tree");
    const auto keptFor = [&] {
        std::string names = PanesKeeping(hMiniFrame);
        if (CUIXBaseTabbedBar* pNow = frame->tree.GetParentTabbedBar()) {
            if (pNow->GetRecentDockInfo().recentMiniFrame == hMiniFrame)
                names += " the group";
        }
        return names;
    };
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hMiniFrame) || !keptFor().empty(); }, 2000))
        << "the group's old floating frame stays for no pane or group";
}

namespace {

// The windows of the test's thread, children included, with their classes, for a message.
std::map<HWND, std::string> ThreadWindowsByClass()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), ListThreadWindowAndChildren, (LPARAM)&windows);
    std::map<HWND, std::string> named;
    for (HWND hWnd : windows) {
        char szClass[64] = {};
        ::GetClassNameA(hWnd, szClass, 64);
        named[hWnd] = szClass;
    }
    return named;
}

std::string WindowsLeft(const std::map<HWND, std::string>& before, const std::map<HWND, std::string>& after)
{
    std::string left;
    for (const auto& window : after) {
        if (before.count(window.first) == 0)
            left += " " + window.second;
    }
    return left;
}

} // namespace

// The Tree/List group goes, or is made anew, by each of the ways a user has, round after round: a tab torn out of
// it while it floats (the Tree takes its place in the floating frame; the two are made a group again by a drop on
// the Tree's middle marker once it is docked), closed by its caption's close button and its tabs shown again,
// its floating frame docked back by a double click of its caption, the layout saved and loaded while it floats
// (the load makes it anew) or while it stands docked after floating once, and it dropped on the Grid as tabs and
// the Grid torn out of the group again. After each round no tree keeps a reference of a gone group, no hidden
// floating frame stays that no pane or group would float back into (the tabs' records, handed the dropped group's
// floating place, let go of the frame of the round before without asking it to go), no list of the dock manager or
// a floating frame keeps a gone bar, nothing faults, and the third round ends with no more windows and GDI objects
// than the second.
TEST_F(ProgramFrameStateTest, AGroupThatGoesByAnyWayLeavesNoReferenceToItsPlaces)
{
    const auto group = [&] { return frame->tree.GetParentTabbedBar(); };
    const auto grouped = [&] { return group() != NULL && group() == frame->list.GetParentTabbedBar(); };
    const auto dockAndRegroup = [&] {
        if (frame->tree.GetParentMiniFrame() != NULL) {
            ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->tree, frame->view, 4));
        }
        if (!grouped()) {
            if (frame->list.GetParentMiniFrame() == NULL) {
                ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->list));
            }
            ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->list, frame->tree, 8));
        }
        ASSERT_TRUE(grouped()) << "the Tree and the List are no group";
    };
    struct Case
    {
        const char* name;
        std::function<void()> round;
    };
    const std::vector<Case> cases = {
        {"a tab torn out of the floating group",
         [&] {
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(*group()));
             ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
             ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentTabbedBar() == NULL; }, 2000))
                 << "the Tree is still a tab";
             Pump();
             ExpectNoReferenceOfAGoneBar("the List torn out of the floating group");
             // Out of the way of the Tree's floating frame, whose caption is dragged next.
             frame->list.GetParentMiniFrame()->SetWindowPos(NULL, 960, 400, 0, 0,
                                                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
             Pump();
             ASSERT_NO_FATAL_FAILURE(dockAndRegroup());
         }},
        {"the group closed and its tabs shown again",
         [&] {
             // The close button closes the active tab; a click on the view between the two keeps them two clicks.
             for (int nTab = 0; nTab < 2; nTab++) {
                 Click(CaptionButtonCenter(*group(), UIX_HTCLOSE));
                 Pump();
                 Click(Screen(frame->view).CenterPoint());
                 Pump();
             }
             ASSERT_FALSE(group()->IsWindowVisible()) << "the group stays shown";
             ExpectNoReferenceOfAGoneBar("the group closed");
             for (CContentPane* pPane : {&frame->tree, &frame->list})
                 pPane->ShowBar(TRUE, FALSE, TRUE);
             Pump();
             ASSERT_NO_FATAL_FAILURE(dockAndRegroup());
         }},
        {"the floating group docked back by a double click",
         [&] {
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(*group()));
             ASSERT_NO_FATAL_FAILURE(DockBackByDoubleClick(frame->tree));
             ASSERT_NO_FATAL_FAILURE(dockAndRegroup());
         }},
        {"the layout saved and loaded while the group floats",
         [&] {
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(*group()));
             ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
             ASSERT_TRUE(group() != NULL && group()->GetParentMiniFrame() != NULL)
                 << "the load did not float the group";
             ExpectNoReferenceOfAGoneBar("loaded");
             ASSERT_NO_FATAL_FAILURE(DockByMarker(*group(), frame->view, 4));
             ASSERT_NO_FATAL_FAILURE(dockAndRegroup());
         }},
        {"the layout saved and loaded while the group, floated once, stands docked",
         [&] {
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(*group()));
             ASSERT_NO_FATAL_FAILURE(DockByMarker(*group(), frame->view, 4));
             // The tabs' records keep the tree the group left for docking back into, beside the tree the load
             // makes: the load alone, without the check of empty trees that SaveAndLoad makes.
             ASSERT_NO_FATAL_FAILURE(SaveAndLoadOnly());
             ExpectNoReferenceOfAGoneBar("loaded");
             ASSERT_NO_FATAL_FAILURE(dockAndRegroup());
         }},
        {"the group dropped on the Grid as tabs and the Grid torn out",
         [&] {
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(*group()));
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*group()->GetParentMiniFrame(), frame->grid, 8));
             ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame() == NULL; }, 2000));
             Pump();
             ASSERT_EQ(group(), frame->grid.GetParentTabbedBar()) << "the tabs did not join the grid";
             ExpectNoReferenceOfAGoneBar("dropped on the grid");
             ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->grid));
             ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->grid, frame->view, 7));
             ASSERT_NO_FATAL_FAILURE(dockAndRegroup());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        FaultWatch faults;
        int nWindows = 0, nObjects = 0;
        for (int nRound = 1; nRound <= 3; nRound++) {
            SCOPED_TRACE(nRound);
            ASSERT_NO_FATAL_FAILURE(c.round());
            Pump();
            ExpectNoReferenceOfAGoneBar("the round's end");
            ExpectNothingLeftOfGoneBars(*frame->GetDockManager(), "the round's end");
            EXPECT_EQ(0, faults.Count()) << "faults in the frame's windows' messages";
            const int nNowWindows = ThreadWindowCount();
            const int nNowObjects = (int)GdiObjectsInUse();
            if (nRound == 2) {
                nWindows = nNowWindows;
                nObjects = nNowObjects;
            } else if (nRound == 3) {
                EXPECT_LE(nNowWindows, nWindows) << "windows kept by a round";
                EXPECT_LE(nNowObjects, nObjects + 4) << "GDI objects kept by a round";
            }
        }
    }
}

// The guide's frame closed by the user after its group of tabs floated, docked again, was dropped on the Grid as
// tabs and torn apart into a new group with the Planner, or was made anew in a floating frame by a load: the frame
// takes every group, pane, tree and floating frame with it, whatever the groups' records still point to, and leaves
// no window behind; made again from the layout it saved, it closes as cleanly. The entry's run with the heap checks
// fills what the closing deletes, so a record read after its tree went would meet the fill.
TEST_F(ProgramFrameStateTest, AFrameClosedAfterItsGroupsMovedTakesEveryGroupAndTreeWithIt)
{
    keepOnTop = FALSE;
    saving = TRUE;
    const auto group = [&] { return frame->tree.GetParentTabbedBar(); };
    const auto floatGroup = [&] { ASSERT_NO_FATAL_FAILURE(FloatIntoView(*group())); };
    const auto dropGroupOnGrid = [&] {
        ASSERT_NO_FATAL_FAILURE(floatGroup());
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*group()->GetParentMiniFrame(), frame->grid, 8));
        ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame() == NULL; }, 2000));
        Pump();
        ASSERT_EQ(group(), frame->grid.GetParentTabbedBar()) << "the tabs did not join the grid";
    };
    struct Case
    {
        const char* name;
        std::function<void()> steps;
    };
    const std::vector<Case> cases = {
        {"the group floated", floatGroup},
        {"the group floated and docked at the view's top",
         [&] {
             ASSERT_NO_FATAL_FAILURE(floatGroup());
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*group()->GetParentMiniFrame(), frame->view, 6));
             ASSERT_TRUE(PumpUntil([&] { return frame->tree.GetParentMiniFrame() == NULL; }, 2000));
         }},
        {"the group dropped on the grid as tabs", dropGroupOnGrid},
        {"a tab of the joined group dropped on the planner, their group floated",
         [&] {
             ASSERT_NO_FATAL_FAILURE(dropGroupOnGrid());
             ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->list));
             ASSERT_NO_FATAL_FAILURE(DropOnMarker(*frame->list.GetParentMiniFrame(), frame->planner, 8));
             ASSERT_TRUE(PumpUntil([&] { return frame->list.GetParentMiniFrame() == NULL; }, 2000));
             ASSERT_TRUE(frame->planner.GetParentTabbedBar() != NULL &&
                         frame->planner.GetParentTabbedBar() == frame->list.GetParentTabbedBar());
             ASSERT_NO_FATAL_FAILURE(FloatIntoView(*frame->planner.GetParentTabbedBar()));
         }},
        {"the group made anew in a floating frame by a load",
         [&] {
             ASSERT_NO_FATAL_FAILURE(floatGroup());
             ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
             ASSERT_TRUE(group() != NULL && group()->GetParentMiniFrame() != NULL);
         }},
    };
    frame.reset();
    Pump();
    const std::map<HWND, std::string> before = ThreadWindowsByClass();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::RegDeleteTree(HKEY_CURRENT_USER, kProgramRoot);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_NO_FATAL_FAILURE(c.steps());
        Pump();
        ASSERT_NO_FATAL_FAILURE(CloseFrame());
        frame.reset();
        Pump();
        EXPECT_EQ("", WindowsLeft(before, ThreadWindowsByClass())) << "windows left by the closed frame";
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        EXPECT_TRUE(frame->layoutLoaded);
        ASSERT_NO_FATAL_FAILURE(CloseFrame());
        frame.reset();
        Pump();
        EXPECT_EQ("", WindowsLeft(before, ThreadWindowsByClass())) << "windows left by the frame made again";
    }
}


// The Planner docked beside the Grid by the Grid's right marker, then floated by its caption and docked there again,
// round after round: the split the Planner leaves keeps its slider, hidden, only while the Planner's record points
// into it (for a double click to dock it back there) and goes once the record has moved on, so the bottom side
// holds one hidden slider at most and every round ends with as many windows as the first. Before, each round left
// one more split nested under the last, its slider hidden, until a save of the layout pruned them.
TEST_F(ProgramFrameTest, APaneFloatedAndDockedBesideAnotherAgainAndAgainLeavesOneHiddenSplitAtMost)
{
    ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
    ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->planner, frame->grid, 5));
    CUIXSlider* pSide = frame->grid.GetDefaultSlider();
    ASSERT_TRUE(pSide != NULL && pSide->GetContainerManager() != NULL);
    const auto hiddenSliders = [&] {
        int nHidden = 0;
        const CObList& lstSliders = pSide->GetContainerManager()->GetSliderList();
        for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;) {
            CWnd* pSlider = (CWnd*)lstSliders.GetNext(pos);
            nHidden += pSlider->GetSafeHwnd() != NULL && !pSlider->IsWindowVisible();
        }
        return nHidden;
    };
    int nFloating = 0, nDocked = 0;
    for (int nRound = 1; nRound <= 4; nRound++) {
        SCOPED_TRACE(nRound);
        ASSERT_NO_FATAL_FAILURE(FloatIntoView(frame->planner));
        const int nNowFloating = ThreadWindowCount();
        EXPECT_LE(hiddenSliders(), 1) << "hidden sliders beside the grid with the planner floating";
        ASSERT_NO_FATAL_FAILURE(DockByMarker(frame->planner, frame->grid, 5));
        ASSERT_EQ(pSide, frame->planner.GetDefaultSlider()) << "not beside the grid";
        const int nNowDocked = ThreadWindowCount();
        EXPECT_LE(hiddenSliders(), 1) << "hidden sliders beside the grid with the planner docked";
        if (nRound == 1) {
            nFloating = nNowFloating;
            nDocked = nNowDocked;
            continue;
        }
        EXPECT_EQ(nFloating, nNowFloating) << "windows kept by a round, the planner floating";
        EXPECT_EQ(nDocked, nNowDocked) << "windows kept by a round, the planner docked";
    }
    ExpectLayout("docked beside the grid again");
}

} // namespace program_frame_test
