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
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSDCentralGroup.h"
#include "UIXSmartDockingManager.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "canvas_testing.h"
#include "minimal_content.h"

#include <memory>
#include <vector>

namespace {

const COLORREF kViewColour = RGB(255, 255, 255);
// The panes' size before docking lays them out.
const CSize kPaneSize(200, 160);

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
            !grid.Create(this, _T("Grid"), 204, CBRS_BOTTOM, RGB(230, 190, 230), kPaneSize))
            return -1;
        for (CUIXDockingControlBar* pPane : {&tree, &list, &planner, &grid}) {
            pPane->EnableDocking(CBRS_ALIGN_ANY);
        }
        if (autoHideAtCreate)
            GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        DockControlBar(&tree);
        DockControlBar(&planner);
        DockControlBar(&grid);
        list.AttachToTabWnd(&tree, UIX_DOCKMETHOD_UNKNOWN, TRUE, leftGroup);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramFrame, CUIXFrameWnd)
    ON_WM_CREATE()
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
        frame = std::make_unique<CProgramFrame>();
        Prepare(*frame);
        ASSERT_TRUE(frame->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(30, 30, 930, 680)));
        frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 2000);
        frame->RecalcLayout();
        Pump();
        ASSERT_TRUE(frame->leftGroup != NULL);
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
        for (CUIXDockingControlBar* pPane : {&frame->tree, &frame->list, &frame->planner, &frame->grid}) {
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
    void Click(CPoint ptScreen)
    {
        MoveTo(ptScreen);
        LeftButton(TRUE);
        LeftButton(FALSE);
    }
    // Pins the pane (or its group) to its side by its caption's pin, by real input.
    void Pin(CUIXDockingControlBar& shown, CUIXDockingControlBar& pane)
    {
        Click(CaptionButtonCenter(shown, UIX_HTAUTOHIDE));
        ASSERT_TRUE(pane.IsAutoHideMode());
        for (CUIXDockingControlBar* pPane : {&frame->tree, &frame->list, &frame->planner, &frame->grid})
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
    // Drags the window's caption by real input to the point (through a few steps) and releases it there.
    void DragCaption(CUIXDockingControlBar& shown, CPoint ptTarget)
    {
        const CRect rect = Screen(shown);
        const CPoint ptCaption(rect.left + 20, rect.top + shown.GetCaptionHeight() / 2 + 1);
        MoveTo(ptCaption);
        LeftButton(TRUE);
        MoveTo(ptCaption + CPoint(10, 10));
        MoveTo(ptTarget + CPoint(10, 10));
        MoveTo(ptTarget);
        LeftButton(FALSE);
        Pump();
    }

    std::unique_ptr<CProgramFrame> frame;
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
    CUIXBaseTabWnd* pTabs = ((CUIXBaseTabbedBar*)frame->leftGroup)->GetTabWnd();
    const int iTab = pTabs->GetTabFromHwnd(frame->list.GetSafeHwnd());
    ASSERT_GE(iTab, 0);
    CRect rectTab;
    ASSERT_TRUE(pTabs->GetTabRect(iTab, rectTab));
    pTabs->ClientToScreen(rectTab);
    const CRect rectGroup = In(*frame->leftGroup);
    const CPoint ptView = Screen(frame->view).CenterPoint();
    MoveTo(rectTab.CenterPoint());
    LeftButton(TRUE);
    MoveTo(rectTab.CenterPoint() + CPoint(0, -12));
    MoveTo(rectTab.CenterPoint() + CPoint(60, -40));
    MoveTo(ptView + CPoint(5, 5));
    MoveTo(ptView);
    LeftButton(FALSE);
    ASSERT_TRUE(PumpUntil([&] { return frame->list.GetParentMiniFrame() != NULL; }, 2000)) << "List floats";
    Pump();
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
    const CRect rectStart = Screen(*pMini);
    const CPoint ptCaption(rectStart.left + 30, rectStart.top + pMini->GetCaptionHeight() / 2 + 3);
    const CRect rectGrid = Screen(frame->grid);
    MoveTo(ptCaption);
    LeftButton(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    MoveTo(ptCaption + CPoint(-30, 20));
    MoveTo(rectGrid.CenterPoint() + CPoint(0, -20));
    MoveTo(rectGrid.CenterPoint());
    CUIXSmartDockingManager* pSmart = frame->GetDockManager()->m_pSDManager;
    ASSERT_TRUE(pSmart != NULL && pSmart->IsStarted());
    CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    ASSERT_TRUE(PumpUntil([&] { return pGroup->IsMiddleMarkerVisible() != FALSE; }, 2000))
        << "the central group over the grid";
    CRect rectCentral;
    pGroup->GetWindowRect(rectCentral);
    MoveTo(rectCentral.CenterPoint() + CPoint(1, 0));
    MoveTo(rectCentral.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return pSmart->GetHighlightedMarker() == 8; }, 2000));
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
