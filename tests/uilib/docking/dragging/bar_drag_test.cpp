// Control bars moved by the mouse in a real frame: along and across the rows of a dock bar, out of it into a
// floating frame that carries on the drag, back into a dock bar after the hover delay, cancelled by Esc, floated
// by a double click; and the docking test of a bar near a dock bar.
#include "docking_testing.h"

#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"

#include <memory>

namespace {

class BarDrags : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateDockSite(CSize(800, 600), CPoint(100, 100)));
        top = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
        ASSERT_TRUE(top != NULL);
    }
    void TearDown() override
    {
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
    }

    CUIXDockManager& Manager() { return frame.Docking(); }
    // A bar that drags itself, docked in the top dock bar at the position (dock-bar client coordinates) of the
    // row there, or of a new row when none lies there or one is asked for.
    CTestBar* Dock(UINT nID, CSize size, CPoint ptInDockBar = CPoint(0, 0), BOOL bNewRow = FALSE)
    {
        bars.emplace_back(new CTestBar);
        CTestBar* pBar = bars.back().get();
        EXPECT_TRUE(pBar->CreateIn(&frame, nID, size, 20));
        pBar->SetDockingMode(UIX_DOCKMODE_IMMEDIATE);
        CRect rect(ptInDockBar, size);
        pBar->SetRecentDockedRect(rect);
        Manager().DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP, top->GetRowCount() > 0 && !bNewRow ? &rect : NULL);
        return pBar;
    }
    CPoint OnScreen(CWnd* pWnd, CPoint ptClient)
    {
        pWnd->ClientToScreen(&ptClient);
        return ptClient;
    }
    CRect InDockBar(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        top->ScreenToClient(rect);
        return rect;
    }
    // Presses at the bar's client point and moves the cursor by each step; the cursor's last place.
    CPoint Drag(CWnd* pBar, CPoint ptClient, std::initializer_list<CSize> steps)
    {
        CPoint pt = OnScreen(pBar, ptClient);
        MouseAt(pBar->GetSafeHwnd(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
        for (CSize step : steps) {
            pt += step;
            MouseAt(pBar->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
        }
        return pt;
    }

    CDockTestFrame frame;
    CUIXDockBar* top = NULL;
    std::vector<std::unique_ptr<CTestBar>> bars;
};

TEST_F(BarDrags, ABarMovesAlongItsRowAndTwoThirdsOfItsThicknessAcrossMakesANewRow)
{
    CTestBar* pFirst = Dock(1, CSize(100, 30));
    CTestBar* pSecond = Dock(2, CSize(100, 30), CPoint(300, 0));
    ASSERT_EQ(1, top->GetRowCount());
    ASSERT_EQ(pFirst->GetDockBarRow(), pSecond->GetDockBarRow());
    const CRect rectStart = InDockBar(pFirst);

    CPoint pt = Drag(pFirst, CPoint(10, 10), {CSize(20, 0), CSize(15, 0)});
    EXPECT_TRUE(pFirst->IsDragMode());
    EXPECT_EQ(rectStart.left + 35, InDockBar(pFirst).left);
    EXPECT_EQ(1, top->GetRowCount());

    // Each step is judged where the bar would be after one more like it: down in steps of one pixel, the bar
    // leaves its row when it would lie more than two thirds of 30 below it.
    for (int i = 0; i < 19; i++) {
        pt += CSize(0, 1);
        MouseAt(pFirst->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    }
    EXPECT_EQ(1, top->GetRowCount());
    pt += CSize(0, 1);
    MouseAt(pFirst->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    ASSERT_EQ(2, top->GetRowCount());
    EXPECT_EQ(top->GetRowList().GetTail(), pFirst->GetDockBarRow()) << "the new row lies below the old one";
    EXPECT_EQ(top->GetRowList().GetHead(), pSecond->GetDockBarRow());
    EXPECT_TRUE(pFirst->IsDragMode()) << "the drag goes on in the new row";

    MouseAt(pFirst->GetSafeHwnd(), WM_LBUTTONUP, pt);
    EXPECT_FALSE(pFirst->IsDragMode());
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST_F(BarDrags, OutOfTheDockBarTheBarFloatsUnderTheCursorAndTheMiniFrameCarriesOnTheDrag)
{
    CTestBar* pBar = Dock(1, CSize(120, 30), CPoint(50, 0));
    CPoint pt = Drag(pBar, CPoint(12, 8), {CSize(0, 60)});

    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    EXPECT_TRUE(pBar->IsFloating());
    EXPECT_EQ(NULL, pBar->GetParentDockBar());
    EXPECT_EQ(0, top->GetRowCount());
    EXPECT_TRUE(pMiniFrame->IsMoving());
    EXPECT_EQ(pMiniFrame->GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(pt, OnScreen(pBar, CPoint(12, 8))) << "the grabbed point stays under the cursor";

    // The first move after the hand-over is the mini frame's to skip; the next one catches up.
    CRect rectFrame;
    pMiniFrame->GetWindowRect(rectFrame);
    pt += CSize(30, 40);
    MouseAt(pBar->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    pt += CSize(5, 5);
    MouseAt(pBar->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    CRect rectMoved;
    pMiniFrame->GetWindowRect(rectMoved);
    EXPECT_EQ(rectFrame.TopLeft() + CSize(35, 45), rectMoved.TopLeft());

    MouseAt(pBar->GetSafeHwnd(), WM_LBUTTONUP, pt);
    EXPECT_FALSE(pMiniFrame->IsMoving());
    EXPECT_EQ(NULL, ::GetCapture());
}

// Floats the bar by dragging it out, then drags the mini frame back over the top dock bar until the hover delay
// docks it: the bar goes on dragging in the dock bar and the mini frame it left waits.
class PendingFrames : public BarDrags, public ::testing::WithParamInterface<UINT>
{
};

TEST_P(PendingFrames, EscAndCancelModeEndTheDragAndDestroyTheFrameTheBarLeft)
{
    CTestBar* pBar = Dock(1, CSize(120, 30), CPoint(50, 0));
    CPoint pt = Drag(pBar, CPoint(12, 8), {CSize(0, 60), CSize(0, 60), CSize(0, 1)});
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();

    CRect rectTop;
    top->GetWindowRect(rectTop);
    pt = CPoint(rectTop.left + 200, rectTop.top);
    MouseAt(pBar->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    EXPECT_TRUE(pMiniFrame->IsDockingTimerRunning()) << "the hover delay starts over the dock bar";
    EXPECT_TRUE(pBar->IsFloating()) << "no docking before the delay";
    ASSERT_TRUE(PumpUntil([&] { return pBar->GetParentDockBar() == top; }, 3000));
    EXPECT_TRUE(pBar->IsDragMode());
    EXPECT_EQ(pBar->GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(hMiniFrame, pBar->GetPendingMiniFrame());
    EXPECT_TRUE(::IsWindow(hMiniFrame));

    const UINT message = GetParam();
    DispatchAsLoop(pBar->GetSafeHwnd(), message, message == WM_CHAR ? VK_ESCAPE : 0);
    EXPECT_FALSE(pBar->IsDragMode());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_FALSE(::IsWindow(hMiniFrame));
    EXPECT_EQ(NULL, pBar->GetPendingMiniFrame());
    EXPECT_EQ(top, pBar->GetParentDockBar());
}

INSTANTIATE_TEST_SUITE_P(Docking, PendingFrames, ::testing::Values((UINT)WM_CHAR, (UINT)WM_CANCELMODE));

TEST_F(BarDrags, ADoubleClickFloatsANeverFloatedBarAtItsFirstFloatingRectangle)
{
    bars.emplace_back(new CTestBar);
    CTestBar* pBar = bars.back().get();
    pBar->wantedSize = CSize(90, 24);
    ASSERT_TRUE(pBar->CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")),
                               WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &frame, 7, UIX_BARSTYLE_FLOAT));
    EXPECT_EQ(CRect(10, 10, 110, 110), pBar->GetRecentFloatingRect());
    pBar->SetBarStyle(CBRS_ALIGN_TOP);
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    Manager().DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP, NULL);
    ASSERT_EQ(top, pBar->GetParentDockBar());

    DispatchAsLoop(pBar->GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(rectFrame);
    EXPECT_EQ(CPoint(10, 10), rectFrame.TopLeft());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_EQ(NULL, ::GetCapture());
}

// A bar floating 100 x 100 whose grabbed point lies 40 pixels from its edge that faces the dock bar may come
// 15 x 40 / 100 = 6 pixels near before it docks; beyond a corner of the dock bar the horizontal distance counts.
TEST_F(BarDrags, TheDockingDistanceShrinksWithTheGrabbedPointsDistanceFromTheFacingEdge)
{
    Dock(1, CSize(120, 30), CPoint(50, 0));
    bars.emplace_back(new CTestBar);
    CTestBar* pBar = bars.back().get();
    ASSERT_TRUE(pBar->CreateIn(&frame, 2, CSize(100, 100), 20));
    Manager().DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP, NULL);
    ASSERT_TRUE(pBar->FloatBar(CRect(300, 500, 400, 600), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    CRect rectTop;
    top->GetWindowRect(rectTop);

    // Puts the bar (its window) at the screen rectangle's top-left corner.
    auto placeBar = [&](CPoint ptBarTopLeft) {
        CRect rectBar, rectFrame;
        pBar->GetWindowRect(rectBar);
        pMiniFrame->GetWindowRect(rectFrame);
        rectFrame.OffsetRect(ptBarTopLeft - rectBar.TopLeft());
        pMiniFrame->SetWindowPos(NULL, rectFrame.left, rectFrame.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const struct
    {
        CPoint cursor;
        CPoint barTopLeft;
        BOOL docks;
    } cases[] = {
        // Below the dock bar: the bar's top lies 40 pixels above the cursor, the bar is 100 high.
        {CPoint(rectTop.left + 400, rectTop.bottom + 5), CPoint(rectTop.left + 350, rectTop.bottom + 5 - 40), TRUE},
        {CPoint(rectTop.left + 400, rectTop.bottom + 7), CPoint(rectTop.left + 350, rectTop.bottom + 7 - 40), FALSE},
        // Right of the dock bar and below it: only the horizontal distance (5, threshold 6) counts; the
        // vertical one (5, threshold 15 x 1 / 100) would refuse.
        {CPoint(rectTop.right + 5, rectTop.bottom + 5), CPoint(rectTop.right + 5 - 40, rectTop.bottom + 5 - 1),
         TRUE},
    };
    for (const auto& c : cases) {
        placeBar(c.barTopLeft);
        ::SetCursorPos(c.cursor.x, c.cursor.y);
        CUIXDockBar* pNear = NULL;
        EXPECT_EQ(c.docks, pBar->CheckDockingState(15, pNear)) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(top, pNear) << c.cursor.x << "," << c.cursor.y;
    }
}

// A bar alone in its row dragged two thirds of its thickness towards another row joins it; next to an exclusive
// row (a bar that keeps its row to itself) the two rows swap instead.
class RowChanges : public BarDrags, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RowChanges, ABarAloneInItsRowJoinsTheRowItIsDraggedIntoOrSwapsWithAnExclusiveOne)
{
    const bool bExclusive = GetParam();
    CTestBar* pUpper = Dock(1, CSize(100, 30));
    pUpper->allowSiblings = !bExclusive;
    CTestBar* pLower = Dock(2, CSize(100, 30), CPoint(300, 0), TRUE);
    ASSERT_EQ(2, top->GetRowCount());
    CUIXDockBarRow* pUpperRow = pUpper->GetDockBarRow();
    ASSERT_EQ(top->GetRowList().GetHead(), pUpperRow);

    CPoint pt = Drag(pLower, CPoint(10, 10), {});
    for (int i = 0; i < 20 && pLower->GetDockBarRow() != pUpperRow && top->GetRowList().GetHead() == pUpperRow; i++) {
        pt += CSize(0, -1);
        MouseAt(pLower->GetSafeHwnd(), WM_MOUSEMOVE, pt, MK_LBUTTON);
    }
    if (bExclusive) {
        EXPECT_EQ(2, top->GetRowCount());
        EXPECT_EQ(top->GetRowList().GetTail(), pUpperRow) << "the rows swapped";
        EXPECT_NE(pUpperRow, pLower->GetDockBarRow());
    } else {
        EXPECT_EQ(1, top->GetRowCount()) << "the emptied row went";
        EXPECT_EQ(pUpperRow, pLower->GetDockBarRow());
    }
    MouseAt(pLower->GetSafeHwnd(), WM_LBUTTONUP, pt);
}

INSTANTIATE_TEST_SUITE_P(Docking, RowChanges, ::testing::Bool());

} // namespace
