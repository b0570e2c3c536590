// The frame's docking layout: the outer and inner rectangles with dock bars, a toolbar and a bar standing in the
// frame, hidden bars, a minimized frame, the corner offsets of auto-hide strips and hiding every bar.
#include "docking_testing.h"

#include "UIXAutoHideDockBar.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"

#include "canvas_testing.h"

namespace {

// Starts each test from a finished layout in an 800 by 600 client area: the toolbar takes the top
// 26 pixels, the pane the left 150, and (150, 26, 800, 600) is left over.
class Layout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(CSize(800, 600)));
        ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
        // A toolbar in the top dock bar and a bar 150 wide standing at the left of the frame.
        ASSERT_TRUE(toolBar.CreateIn(&frame, 1, CSize(200, 26)));
        frame.DockControlBar(&toolBar, AFX_IDW_DOCKBAR_TOP);
        // At the left the pane is 150 wide, the second number of this size. Its height comes from
        // the frame instead: 26 to 600.
        ASSERT_TRUE(pane.CreateIn(&frame, 2, CSize(400, 150)));
        pane.SetCurrentAlignment(CBRS_ALIGN_LEFT);
        // Registered with the manager but not put into a dock bar. That is why the pane narrows
        // the client area and leaves the outer edge alone.
        ASSERT_TRUE(frame.AddControlBar(&pane));
        Manager().AdjustDockingLayout();
    }

    CUIXDockManager& Manager() { return frame.Docking(); }
    void SavePicture(LPCTSTR lpszName) { SaveWindowShot(frame, lpszName); }
    // Gives a window's place in the frame's client coordinates, which the manager's own rectangles
    // use too.
    CRect InFrame(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }

    // Declared before the bars, so it is destroyed after them.
    CDockTestFrame frame;
    CTestBar toolBar;
    CTestBar pane;
};

TEST_F(Layout, DockBarsGiveTheOuterEdgeAndEveryBarTheInnerArea)
{
    CUIXDockBar* pTop = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    EXPECT_EQ(pTop, toolBar.GetParentDockBar());
    EXPECT_TRUE(pTop->IsWindowVisible());
    // The dock bar spans the full 800 although its only toolbar is 200 wide.
    EXPECT_EQ(CRect(0, 0, 800, 26), InFrame(pTop));
    EXPECT_EQ(CRect(0, 0, 200, 26), InFrame(&toolBar));
    EXPECT_EQ(CRect(0, 26, 150, 600), InFrame(&pane));
    EXPECT_EQ(CRect(0, 26, 800, 600), Manager().GetOuterEdgeBounds());
    EXPECT_EQ(CRect(150, 26, 800, 600), Manager().GetClientAreaBounds());
    SavePicture(_T("docking_layout"));

    // The frame grows: the bars follow its edges.
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    // This resizes the whole window. The borders keep their size, so the client area grows by the
    // same 100 and 50, to 900 by 650.
    frame.SetWindowPos(NULL, 0, 0, rectWindow.Width() + 100, rectWindow.Height() + 50, SWP_NOMOVE | SWP_NOZORDER |
                                                                                           SWP_NOACTIVATE);
    Manager().AdjustDockingLayout();
    EXPECT_EQ(CRect(0, 0, 900, 26), InFrame(pTop));
    EXPECT_EQ(CRect(150, 26, 900, 650), Manager().GetClientAreaBounds());
    EXPECT_EQ(CRect(0, 26, 150, 650), InFrame(&pane));
}

TEST_F(Layout, HiddenPanesTakeNoRoomAndHiddenDockBarsStillRun)
{
    pane.ShowWindow(SW_HIDE);
    Manager().AdjustDockingLayout();
    EXPECT_EQ(CRect(0, 26, 800, 600), Manager().GetClientAreaBounds());

    CUIXDockBar* pTop = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    // Unlike the hidden pane, the hidden dock bar keeps its strip: the client area still starts at
    // 26. The left edge is 0 because the pane is still hidden from the step above.
    pTop->ShowWindow(SW_HIDE);
    Manager().AdjustDockingLayout();
    EXPECT_EQ(CRect(0, 26, 800, 600), Manager().GetClientAreaBounds());
    EXPECT_EQ(CRect(0, 0, 800, 26), InFrame(pTop));
}

TEST_F(Layout, AMinimizedFrameKeepsItsRectangles)
{
    // A minimized window has no usable client area, so a layout computed from it would collapse
    // both rectangles. They have to stay as they were until the frame is restored.
    frame.ShowWindow(SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(frame.IsIconic());
    Manager().AdjustDockingLayout();
    EXPECT_EQ(CRect(150, 26, 800, 600), Manager().GetClientAreaBounds());
    EXPECT_EQ(CRect(0, 26, 800, 600), Manager().GetOuterEdgeBounds());
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    Manager().AdjustDockingLayout();
    EXPECT_EQ(CRect(150, 26, 800, 600), Manager().GetClientAreaBounds());
}

TEST_F(Layout, HidingEveryBarHidesOnceAndShowsThemAgain)
{
    toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_HIDE_INPLACE);
    pane.SetBarStyle(pane.GetBarStyle() | CBRS_HIDE_INPLACE);
    // Showing before anything was hidden must change nothing and return FALSE.
    EXPECT_FALSE(Manager().ShowControlBars(TRUE)) << "nothing was hidden";
    EXPECT_TRUE(toolBar.IsWindowVisible());

    EXPECT_FALSE(Manager().ShowControlBars(FALSE));
    EXPECT_FALSE(toolBar.IsWindowVisible());
    EXPECT_FALSE(pane.IsWindowVisible());
    // The toolbar and the pane; the top dock bar is not counted.
    EXPECT_EQ(2, Manager().m_lstHiddenBars.GetCount());
    // The flag is static and shared by all managers, so a value left on would reach beyond this
    // frame.
    EXPECT_FALSE(CUIXDockManager::m_bLayoutSuspended);
    // The top 26 pixels are free as well, unlike in the test where only the dock bar's window was
    // hidden.
    EXPECT_EQ(CRect(0, 0, 800, 600), Manager().GetClientAreaBounds());

    // A second hide finds nothing left to hide and keeps the list.
    Manager().ShowControlBars(FALSE);
    // The list is what the next show works from. If a second hide emptied it, the bars could not
    // come back.
    EXPECT_EQ(2, Manager().m_lstHiddenBars.GetCount());

    Manager().ShowControlBars(TRUE);
    EXPECT_TRUE(toolBar.IsWindowVisible());
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(CRect(150, 26, 800, 600), Manager().GetClientAreaBounds());
}

TEST_F(Layout, AutoHideStripsLeaveRoomInTheirCorners)
{
    struct Strip
    {
        DWORD alignment;
        CRect rect;
    };
    struct Case
    {
        const char* name;
        Strip target;
        Strip other;
        // The offsets expected at the start and end of each strip. In the first case the strip at
        // the left is 10 wide and lies below the top strip, which begins at x = 0, so the top
        // strip starts 10 further in and the other three offsets stay 0.
        int targetStart, targetEnd, otherStart, otherEnd;
    } cases[] = {
        {"left under top", {CBRS_ALIGN_LEFT, CRect(0, 20, 10, 580)}, {CBRS_ALIGN_TOP, CRect(0, 0, 800, 20)}, 0, 0, 10,
         0},
        {"top beside right", {CBRS_ALIGN_TOP, CRect(0, 0, 780, 20)}, {CBRS_ALIGN_RIGHT, CRect(780, 20, 800, 600)}, 0,
         20, 20, 0},
        {"right above bottom", {CBRS_ALIGN_RIGHT, CRect(780, 0, 800, 580)}, {CBRS_ALIGN_BOTTOM, CRect(0, 580, 780, 600)},
         0, 20, 0, 20},
        {"left above bottom", {CBRS_ALIGN_LEFT, CRect(0, 0, 10, 580)}, {CBRS_ALIGN_BOTTOM, CRect(0, 580, 800, 600)}, 0, 0,
         10, 0},
        {"top beside left: no pair", {CBRS_ALIGN_TOP, CRect(10, 0, 800, 20)}, {CBRS_ALIGN_LEFT, CRect(0, 0, 10, 600)}, 0,
         0, 0, 0},
        {"same orientation", {CBRS_ALIGN_TOP, CRect(0, 0, 800, 20)}, {CBRS_ALIGN_BOTTOM, CRect(0, 20, 800, 40)}, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXAutoHideDockBar* pTarget = new CUIXAutoHideDockBar;
        CUIXAutoHideDockBar* pOther = new CUIXAutoHideDockBar;
        ASSERT_TRUE(pTarget->Create(c.target.alignment, CRect(0, 0, 0, 0), &frame));
        ASSERT_TRUE(pOther->Create(c.other.alignment, CRect(0, 0, 0, 0), &frame));
        pTarget->MoveWindow(c.target.rect);
        pOther->MoveWindow(c.other.rect);
        Manager().AddControlBar(pTarget);
        Manager().AddControlBar(pOther);
        // Only the target is passed, yet the other strip's offsets are expected to change too, so
        // both must be registered before this call.
        Manager().CalcCornerOffsets(pTarget);
        EXPECT_EQ(c.targetStart, pTarget->GetStartOffset());
        EXPECT_EQ(c.targetEnd, pTarget->GetEndOffset());
        EXPECT_EQ(c.otherStart, pOther->GetStartOffset());
        EXPECT_EQ(c.otherEnd, pOther->GetEndOffset());
        // A dock bar leaves its dock manager when it goes.
        pTarget->DestroyWindow();
        pOther->DestroyWindow();
    }
    // DYNAMIC_DOWNCAST gives NULL for an object of another class, so the last listed bar must not
    // be a strip. The fixture's pane keeps the list from being empty, which GetTail requires.
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, Manager().m_lstControlBars.GetTail()));
}

} // namespace
