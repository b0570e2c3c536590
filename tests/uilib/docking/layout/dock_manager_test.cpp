// The dock manager's registry and lookups on a real frame: placing bars in the list, floating frames in z-order,
// bars by id and by class, the docking mode and the window-update lock.
#include "docking_testing.h"

#include "UIXDockBar.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSmartDockingManager.h"

#include <functional>

namespace {

// Three bars with the ids 1 to 3 and a fourth, id 9, that SetUp leaves unregistered, so tests can
// add, insert and remove it. Orders are compared as lists of ids.
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(CSize(800, 600)));
        // Bars 1 and 3 may float (and so allow insertion before them), bar 2 may not.
        for (int i = 0; i < 3; i++) {
            ASSERT_TRUE(bars[i].CreateIn(&frame, 1 + i, CSize(100, 20)));
            bars[i].SetControlBarStyle(i == 1 ? 0u : (DWORD)UIX_BARSTYLE_FLOAT);
        }
        ASSERT_TRUE(extra.CreateIn(&frame, 9, CSize(50, 20)));
    }

    CUIXDockManager& Manager() { return frame.Docking(); }
    void RegisterAll()
    {
        // Empties the list without touching the bars, so the order is 1, 2, 3 whatever an earlier
        // step left, bar 9 included. Bar styles are not reset here.
        Manager().m_lstControlBars.RemoveAll();
        for (CTestBar& bar : bars)
            ASSERT_TRUE(Manager().AddControlBar(&bar));
    }

    CDockTestFrame frame;
    CTestBar bars[3];
    CTestBar extra;
};

TEST_F(Registry, AddControlBarPlacesAtTailHeadOrOuterEdge)
{
    struct Case
    {
        const char* name;
        BOOL tail;
        BOOL outerEdge;
        // Runs after RegisterAll and before the bar is added, so a case can change which bars
        // allow insertion before them.
        std::function<void()> arrange;
        std::vector<UINT> order;
    } cases[] = {
        {"tail", TRUE, FALSE, [] {}, {1, 2, 3, 9}},
        {"head", FALSE, FALSE, [] {}, {9, 1, 2, 3}},
        {"outer edge before the first bar that allows it", FALSE, TRUE, [this] { RegisterAll(); }, {9, 1, 2, 3}},
        {"outer edge after a bar that refuses it", FALSE, TRUE,
         [this] {
             // Bars 1 and 2 now both refuse, so bar 3 is the first that allows it and 9 lands in
             // front of it: 1, 2, 9, 3.
             bars[0].SetControlBarStyle(0);
         },
         {1, 2, 9, 3}},
        {"outer edge with no bar allowing it", FALSE, TRUE,
         [this] {
             // With no bar left that allows insertion, the outer-edge request ends like an append:
             // 1, 2, 3, 9.
             bars[0].SetControlBarStyle(0);
             bars[2].SetControlBarStyle(0);
         },
         {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterAll();
        c.arrange();
        EXPECT_TRUE(Manager().AddControlBar(&extra, c.tail, FALSE, c.outerEdge));
        EXPECT_EQ(c.order, BarOrder(Manager().m_lstControlBars));
        // The second attempt is refused even though it asks for another place, and the count stays
        // at 4.
        EXPECT_FALSE(Manager().AddControlBar(&extra, TRUE, FALSE, FALSE)) << "a bar is registered once";
        EXPECT_EQ(4, Manager().m_lstControlBars.GetCount());
        // Styles belong to the bars and survive RegisterAll, so the next case would otherwise
        // start with the refusals of this one.
        bars[0].SetControlBarStyle(UIX_BARSTYLE_FLOAT);
        bars[2].SetControlBarStyle(UIX_BARSTYLE_FLOAT);
    }
}

TEST_F(Registry, InsertAndRemoveWithAReplacement)
{
    RegisterAll();
    // FALSE inserts before the target and TRUE after it: bar 9 lands in front of bar 2 here, and
    // behind it in the later call.
    EXPECT_TRUE(Manager().InsertControlBar(&extra, &bars[1], FALSE));
    EXPECT_EQ((std::vector<UINT>{1, 9, 2, 3}), BarOrder(Manager().m_lstControlBars));
    EXPECT_FALSE(Manager().InsertControlBar(&extra, &bars[2], TRUE)) << "registered already";
    Manager().RemoveControlBar(&extra);
    EXPECT_TRUE(Manager().InsertControlBar(&extra, &bars[1], TRUE));
    EXPECT_EQ((std::vector<UINT>{1, 2, 9, 3}), BarOrder(Manager().m_lstControlBars));

    // The replacement takes the removed bar's place; for a bar that is not listed it goes to the end.
    Manager().RemoveControlBar(&extra);
    // Bar 9 takes over position two, giving 1, 9, 3.
    Manager().RemoveControlBar(&bars[1], FALSE, FALSE, FALSE, &extra);
    EXPECT_EQ((std::vector<UINT>{1, 9, 3}), BarOrder(Manager().m_lstControlBars));
    // Bar 2 left the list in the previous step. Naming it as its own replacement therefore appends
    // it: 1, 9, 3, 2.
    Manager().RemoveControlBar(&bars[1], FALSE, FALSE, FALSE, &bars[1]);
    EXPECT_EQ((std::vector<UINT>{1, 9, 3, 2}), BarOrder(Manager().m_lstControlBars));
    CTestBar unlisted;
    ASSERT_TRUE(unlisted.CreateIn(&frame, 20, CSize(10, 10)));
    EXPECT_FALSE(Manager().InsertControlBar(&extra, &unlisted, TRUE)) << "the target must be listed";
}

// Floats the bar into a mini frame of its own at the screen point.
CUIXMiniFrameWnd* Float(CTestBar& bar, CPoint point)
{
    EXPECT_TRUE(bar.FloatBar(CRect(point, CSize(120, 40)), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    // This does not stop the caller, so the result can still be NULL; callers that use the frame
    // assert it themselves.
    EXPECT_NE(nullptr, pMiniFrame);
    return pMiniFrame;
}

TEST_F(Registry, MiniFramesFollowTheZOrderAndAFloatingBarIsFoundFirst)
{
    RegisterAll();
    // Gives the docked bar its final window position before it is measured.
    Manager().AdjustDockingLayout();
    CRect rectDocked;
    bars[0].GetWindowRect(rectDocked);
    CPoint ptOver = rectDocked.TopLeft() + CSize(20, 5);

    // Bar 2 is set up without the float bit and has to get it before it can be floated.
    bars[1].SetControlBarStyle(UIX_BARSTYLE_FLOAT);
    CUIXMiniFrameWnd* pLower = Float(bars[1], ptOver);
    // Kept 200 by 100 away, so this frame does not cover the point tested at the end even when it
    // is on top.
    CUIXMiniFrameWnd* pUpper = Float(bars[2], ptOver + CSize(200, 100));
    ASSERT_TRUE(pLower != NULL && pUpper != NULL);
    // The floating bar's top-left corner goes over the docked bar.
    CRect rectFloating;
    bars[1].GetWindowRect(rectFloating);
    CRect rectFrame;
    pLower->GetWindowRect(rectFrame);
    // The bar sits inside its mini frame, not at the frame's corner. The frame is therefore moved
    // by the distance the bar is off: with the bar 4 right of and 20 below ptOver, the frame moves
    // by (-4, -20).
    rectFrame.OffsetRect(ptOver - rectFloating.TopLeft());
    pLower->MoveWindow(rectFrame);
    // Each call raises a frame to the top, so the one raised last, pLower, ends up highest. After
    // the sort the head of the list must be the topmost frame.
    pUpper->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pLower->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Manager().ResortMiniFramesForZOrder();
    ASSERT_EQ(2, Manager().m_lstMiniFrames.GetCount());
    EXPECT_EQ(pLower, Manager().m_lstMiniFrames.GetHead());
    pUpper->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Manager().ResortMiniFramesForZOrder();
    EXPECT_EQ(pUpper, Manager().m_lstMiniFrames.GetHead());

    // The floating bar lies over the docked one: it is found first, and the docked one when it is ignored.
    bars[1].GetWindowRect(rectFloating);
    CRect rectBoth;
    rectBoth.IntersectRect(rectDocked, rectFloating);
    // The centre of an empty intersection would lie in neither bar, and the two lookups below
    // would prove nothing.
    ASSERT_FALSE(rectBoth.IsRectEmpty());
    EXPECT_EQ(&bars[1], Manager().ControlBarFromPoint(rectBoth.CenterPoint(), 0, true, NULL, FALSE, NULL));
    // The same point with the floating bar as the one to ignore: the lookup must go on to the
    // docked bar below it.
    EXPECT_EQ(&bars[0], Manager().ControlBarFromPoint(rectBoth.CenterPoint(), 0, true, NULL, FALSE, &bars[1]));
}

TEST_F(Registry, RepeatedIdsFindAutoHiddenThenDockedThenFloating)
{
    // Three bars with id 7: one floating, one docked, one auto-hidden.
    CTestBar floating, docked, autoHidden;
    ASSERT_TRUE(floating.CreateIn(&frame, 7, CSize(60, 20)));
    ASSERT_TRUE(docked.CreateIn(&frame, 7, CSize(60, 20)));
    ASSERT_TRUE(autoHidden.CreateIn(&frame, 7, CSize(60, 20)));
    Manager().AddControlBar(&floating);
    Float(floating, CPoint(300, 300));
    // Registration goes by the bar object and not by its id, so a second bar with id 7 is
    // accepted.
    ASSERT_TRUE(Manager().AddControlBar(&docked));
    // The third argument registers the bar as auto-hidden. A repeated registration is refused
    // there too, as the next line checks.
    ASSERT_TRUE(Manager().AddControlBar(&autoHidden, TRUE, TRUE));
    EXPECT_FALSE(Manager().AddControlBar(&autoHidden, TRUE, TRUE));

    // The bars are taken away one at a time in the order they are found, so each lookup shows
    // which kind comes next.
    EXPECT_EQ(&autoHidden, Manager().FindBarByID(7, TRUE));
    // The last TRUE matches the auto-hidden registration above; the docked bar is removed without
    // it.
    Manager().RemoveControlBar(&autoHidden, FALSE, FALSE, TRUE);
    EXPECT_EQ(&docked, Manager().FindBarByID(7, TRUE));
    Manager().RemoveControlBar(&docked);
    EXPECT_EQ(&floating, Manager().FindBarByID(7, TRUE));
    // The floating bar is still there, but with FALSE the search does not reach it.
    EXPECT_EQ(nullptr, Manager().FindBarByID(7, FALSE));
}

TEST_F(Registry, TheBarListFilterIsTheExactClass)
{
    CDerivedTestBar derived;
    ASSERT_TRUE(derived.CreateIn(&frame, 8, CSize(60, 20)));
    RegisterAll();
    Manager().AddControlBar(&derived);
    CObList lstExact, lstDerived, lstAll;
    // The filter compares the class itself: bar 8 must be missing from the CTestBar list and be
    // alone in its own. Without a filter all four come back in list order.
    Manager().GetControlBarList(lstExact, FALSE, RUNTIME_CLASS(CTestBar));
    Manager().GetControlBarList(lstDerived, FALSE, RUNTIME_CLASS(CDerivedTestBar));
    Manager().GetControlBarList(lstAll);
    EXPECT_EQ((std::vector<UINT>{1, 2, 3}), BarOrder(lstExact));
    EXPECT_EQ((std::vector<UINT>{8}), BarOrder(lstDerived));
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 8}), BarOrder(lstAll));
}

TEST(DockingMode, SmartModeKeepsTheImmediateBitAndTheLook)
{
    // The mode is static and outlives the test, so it is saved here and put back at the end.
    const int nModeBefore = CUIXDockManager::m_nDefaultDockingMode;
    struct Case
    {
        int mode;
        int look;
        int storedMode;
        int storedLook;
    } cases[] = {
        {UIX_DOCKMODE_SMART, 2, 0x81, 2},
        {0x81, 5, 0x81, 2},
        {UIX_DOCKMODE_IMMEDIATE, 7, 1, 2},
        {UIX_DOCKMODE_STANDARD, 0, 2, 2},
    };
    // The rows depend on this start and on their order. From 0, the first row stores look 2, and
    // the looks 5, 7 and 0 passed afterwards leave it at 2.
    CUIXDockManager::m_nSmartDockingLook = 0;
    for (const Case& c : cases) {
        // Smart mode is stored as 0x81, which includes bit 0x01, the value immediate mode is
        // stored as.
        CUIXDockManager::SetDockingMode(c.mode, c.look);
        EXPECT_EQ(c.storedMode, CUIXDockManager::m_nDefaultDockingMode) << c.mode;
        EXPECT_EQ(c.storedLook, CUIXDockManager::m_nSmartDockingLook) << c.mode;
    }
    CUIXDockManager::m_nDefaultDockingMode = nModeBefore;
}

TEST_F(Registry, TheUpdateLockIsTakenOnceAndNotWhileGuidesShow)
{
    RegisterAll();
    Manager().LockUpdate(TRUE);
    EXPECT_TRUE(Manager().m_bUpdateLocked);
    // A second lock leaves the first in place (the system holds one lock at a time).
    Manager().LockUpdate(TRUE);
    EXPECT_TRUE(Manager().m_bUpdateLocked);
    // Locks are not counted: one unlock ends the state after two lock calls, and a further unlock
    // is harmless.
    Manager().LockUpdate(FALSE);
    EXPECT_FALSE(Manager().m_bUpdateLocked);
    Manager().LockUpdate(FALSE);
    EXPECT_FALSE(Manager().m_bUpdateLocked);

    Manager().m_pSDManager = new CUIXSmartDockingManager;
    // The flags alone stand for visible guides. The lock asked for next must not be taken, so
    // there is nothing to unlock afterwards.
    Manager().m_pSDManager->shown = Manager().m_pSDManager->created = TRUE;
    Manager().LockUpdate(TRUE);
    EXPECT_FALSE(Manager().m_bUpdateLocked);
    Manager().m_pSDManager->shown = FALSE;
}

TEST(DockingDecisions, TheBandsLieAroundARectangleAndTheFirstAllowedOneWins)
{
    const CRect rect(100, 100, 200, 200);
    // The depth of a band. Outside the rectangle the top band ends just above y = 100, so a point
    // at y = 95 hits and one at y = 100 does not. Inside, y = 105 hits and y = 115 does not.
    const int s = 10;
    const struct
    {
        CPoint point;
        BOOL outside;
        // The sides that may be hit. A side left out is skipped and the next one tried, so (95,
        // 95) gives top with all sides allowed and left with only left and bottom.
        DWORD allowed;
        BOOL found;
        DWORD alignment;
    } cases[] = {
        {CPoint(150, 95), TRUE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_TOP},
        {CPoint(150, 100), TRUE, UIX_ALIGN_ANY, FALSE, 0},
        {CPoint(95, 150), TRUE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_LEFT},
        {CPoint(150, 205), TRUE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_BOTTOM},
        {CPoint(205, 150), TRUE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_RIGHT},
        // The top-left corner lies in the top band first; with the top not allowed, in the left band.
        {CPoint(95, 95), TRUE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_TOP},
        {CPoint(95, 95), TRUE, UIX_ALIGN_LEFT | UIX_ALIGN_BOTTOM, TRUE, UIX_ALIGN_LEFT},
        // Inside bands straddle the edges.
        {CPoint(150, 105), FALSE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_TOP},
        {CPoint(150, 115), FALSE, UIX_ALIGN_ANY, FALSE, 0},
        {CPoint(105, 150), FALSE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_LEFT},
        {CPoint(150, 195), FALSE, UIX_ALIGN_ANY, TRUE, UIX_ALIGN_BOTTOM},
        {CPoint(150, 185), FALSE, UIX_ALIGN_ANY, FALSE, 0},
        // Nothing allowed: no band.
        {CPoint(150, 95), TRUE, 0, FALSE, 0},
        {CPoint(195, 150), FALSE, UIX_ALIGN_RIGHT, TRUE, UIX_ALIGN_RIGHT},
        {CPoint(150, 150), FALSE, UIX_ALIGN_ANY, FALSE, 0},
    };
    for (const auto& c : cases) {
        DWORD dwAlignment = 0;
        // No window is passed; the rectangle at the end of the call is tested instead.
        EXPECT_EQ(c.found, CUIXGlobalUtils::HitTestDockEdge(c.point, NULL, s, NULL, c.outside, dwAlignment,
                                                            c.allowed, rect))
            << c.point.x << "," << c.point.y << (c.outside ? " outside" : " inside");
        // Without a hit there is no side to compare; the 0 in those rows only fills the column.
        if (c.found) {
            EXPECT_EQ(c.alignment, dwAlignment) << c.point.x << "," << c.point.y;
        }
    }
}

class Decisions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Placed away from the screen's corner, so points just outside the left and top edges are
        // still on the screen.
        ASSERT_TRUE(frame.CreateDockSite(CSize(800, 600), CPoint(100, 100)));
        frame.RecalcLayout();
    }
    CUIXDockManager& Manager() { return frame.Docking(); }
    // The manager keeps this rectangle in client coordinates while the hit tests take screen
    // points, hence the conversion.
    CRect Outer()
    {
        CRect rect = Manager().m_rectOuterEdgeBounds;
        frame.ClientToScreen(rect);
        return rect;
    }

    CDockTestFrame frame;
};

TEST_F(Decisions, OuterBandsWinOverInnerOnesAndNothingHitsWithoutEnabledSides)
{
    const CRect rect = Outer();
    ASSERT_FALSE(rect.IsRectEmpty());
    DWORD dwAlignment = 0;
    BOOL bOuter = FALSE;
    // Ten pixels to the left of the edge hits the outer band, ten to the right the inner one. The
    // side is the same both times and only bOuter differs.
    EXPECT_TRUE(Manager().IsPointNearDockSite(CPoint(rect.left - 10, rect.CenterPoint().y), dwAlignment, bOuter));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, dwAlignment);
    EXPECT_TRUE(bOuter);
    EXPECT_TRUE(Manager().IsPointNearDockSite(CPoint(rect.left + 10, rect.CenterPoint().y), dwAlignment, bOuter));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, dwAlignment);
    EXPECT_FALSE(bOuter) << "inside the edge: the inner band";
    // The corner lies in the top and the left band: top is tried first.
    EXPECT_TRUE(Manager().IsPointNearDockSite(CPoint(rect.left - 5, rect.top - 5), dwAlignment, bOuter));
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, dwAlignment);

    Manager().m_dwEnabledDockBars = 0;
    // The very point that hit the outer band above, so the miss comes from the enabled sides
    // alone.
    EXPECT_FALSE(Manager().IsPointNearDockSite(CPoint(rect.left - 10, rect.CenterPoint().y), dwAlignment, bOuter));
    CUIXBaseControlBar* pTarget = NULL;
    EXPECT_EQ(UIX_DOCKSTATUS_NOTHING, Manager().GetDockingStatus(CPoint(rect.left - 10, rect.CenterPoint().y), 15,
                                                                  CBRS_ALIGN_ANY, pTarget, NULL, NULL));
}

TEST_F(Decisions, HoldingCtrlNeverDocksAndLeavesTheExpectedRectangleEmpty)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(100, 30)));
    Manager().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, NULL);
    ASSERT_TRUE(bar.FloatBar(CRect(300, 300, 400, 330), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    const CRect rect = Outer();
    const CPoint ptEdge(rect.left + 5, rect.CenterPoint().y);
    ::SetCursorPos(ptEdge.x, ptEdge.y);
    CRect rectExpected;
    BOOL bTab = FALSE;
    CUIXBaseControlBar* pTarget = NULL;
    // Done first without the key: it proves that this point does give a rectangle, so the empty
    // one later is due to Ctrl.
    Manager().CalcExpectedDockedRect(pMiniFrame, ptEdge, rectExpected, bTab, pTarget);
    EXPECT_FALSE(rectExpected.IsRectEmpty()) << "near the left edge";

    // The key goes to the foreground window's thread, whose key state the decision reads; the activation settles
    // first, as the keyboard state it brings along would release the key again.
    frame.SetForegroundWindow();
    // Waits for the frame to be in front and for this thread to have the focus, since injected
    // keys go to whichever window has it.
    PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd() && ::GetFocus() != NULL; }, 3000);
    Pump(200);
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_CONTROL;
    ASSERT_EQ(1u, ::SendInput(1, &input, sizeof(input)));
    // GetKeyState changes only as the thread takes keyboard messages from its queue, so the test
    // has to pump; a negative value means the key is down. From here to the release there must be
    // no ASSERT: leaving early would keep Ctrl pressed for the whole desktop. The result is kept
    // and asserted afterwards.
    const bool bDown = PumpUntil([] { return ::GetKeyState(VK_CONTROL) < 0; }, 3000);
    Manager().CalcExpectedDockedRect(pMiniFrame, ptEdge, rectExpected, bTab, pTarget);
    CRect rectTop;
    Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetWindowRect(rectTop);
    ::SetCursorPos(rectTop.left + 100, rectTop.top + 1);
    // The cursor is now over the top dock bar, a place to dock. With Ctrl held the mini frame must
    // simply go on moving, with no docking timer started.
    const BOOL bKeepMoving = Manager().OnMoveMiniFrame(pMiniFrame);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(1, &input, sizeof(input));
    // Waits until the release has arrived, so later tests do not see Ctrl as held.
    PumpUntil([] { return ::GetKeyState(VK_CONTROL) >= 0; }, 3000);
    ASSERT_TRUE(bDown);
    EXPECT_TRUE(rectExpected.IsRectEmpty());
    EXPECT_TRUE(bKeepMoving);
    EXPECT_FALSE(pMiniFrame->IsDockingTimerRunning());
    EXPECT_TRUE(bar.IsFloating());
}

// A resizable bar docks at the frame edge the dock bar id names, when it may dock on that side.
class CEdgeBar : public CTestBar
{
public:
    BOOL IsResizable() const override { return TRUE; }
    // Only records the requested side and reports success, so the test sees the manager's decision
    // without moving a window. A value of 0 means it was not called.
    BOOL DockToFrameWindow(DWORD dwAlignment, LPCRECT, int, CUIXBaseControlBar*, int, BOOL) override
    {
        docked = dwAlignment;
        return TRUE;
    }
    DWORD docked = 0;
};

TEST_F(Decisions, ResizableBarsDockAtTheEdgeOnlyWithItsSideEnabled)
{
    // The bar is sent to the bottom dock bar both times. Only the pass that enables the bottom
    // side may reach DockToFrameWindow; with just the top enabled, docked stays 0.
    for (DWORD dwEnabled : {(DWORD)CBRS_ALIGN_BOTTOM, (DWORD)CBRS_ALIGN_TOP}) {
        CEdgeBar bar;
        ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(100, 30)));
        bar.SetControlBarStyle(UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_RESIZE);
        bar.EnableDocking(dwEnabled);
        Manager().DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM, NULL);
        // CBRS_BOTTOM is more than the alignment bit: it includes a border bit, so comparing with
        // CBRS_ALIGN_BOTTOM would fail.
        EXPECT_EQ(dwEnabled == CBRS_ALIGN_BOTTOM ? (DWORD)CBRS_BOTTOM : 0u, bar.docked) << std::hex << dwEnabled;
    }
}

TEST_F(Decisions, ADockedRectangleIsCutToHalfTheInnerArea)
{
    // Set directly, so the numbers do not depend on a layout: half of 400 by 300 is 200 across and
    // 150 down.
    Manager().m_rectClientAreaBounds = CRect(0, 0, 400, 300);
    CRect rect(0, 0, 300, 300);
    // The width of 300 is cut to 200 and the left edge stays. For the right side the right edge
    // stays instead, so 100 to 400 becomes 200 to 400.
    EXPECT_TRUE(Manager().AdjustRectToClientArea(rect, CBRS_ALIGN_LEFT));
    EXPECT_EQ(CRect(0, 0, 200, 300), rect);
    CRect rectRight(100, 0, 400, 300);
    EXPECT_TRUE(Manager().AdjustRectToClientArea(rectRight, CBRS_ALIGN_RIGHT));
    EXPECT_EQ(CRect(200, 0, 400, 300), rectRight);
    CRect rectSmall(0, 0, 400, 100);
    // For the top only the height counts: 100 is below 150, so the rectangle keeps its full width
    // of 400 and the call reports no change.
    EXPECT_FALSE(Manager().AdjustRectToClientArea(rectSmall, CBRS_ALIGN_TOP));
    EXPECT_EQ(CRect(0, 0, 400, 100), rectSmall);
}

} // namespace
