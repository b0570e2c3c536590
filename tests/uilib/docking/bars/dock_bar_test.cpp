// Dock bars and their rows in a real frame: creation along the sides, rows growing and shrinking the bar, rows
// under a point, swapping, placing, arranging and removing bars, groups and hidden rows.
#include "docking_testing.h"

#include "UIXDockBar.h"
#include "UIXDockBarRow.h"

#include <memory>

namespace {

class DockBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(CSize(800, 600)));
        ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
        top = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
        bottom = Manager().FindDockBar(CBRS_ALIGN_BOTTOM, TRUE);
        ASSERT_TRUE(top != NULL && bottom != NULL);
    }
    void TearDown() override { CUIXDockManager::m_bRestoringLayout = FALSE; }

    CUIXDockManager& Manager() { return frame.Docking(); }
    CRect InFrame(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }
    CRect InDockBar(CWnd* pWnd, CUIXDockBar* pDockBar)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        pDockBar->ScreenToClient(rect);
        return rect;
    }
    // A bar of the size in the top dock bar's first row (made when missing), at the along position.
    CTestBar* AddBar(UINT nID, CSize size, int nMinLength = 1, LPCRECT lpRect = NULL, BOOL bAfterLast = FALSE)
    {
        bars.emplace_back(new CTestBar);
        CTestBar* pBar = bars.back().get();
        EXPECT_TRUE(pBar->CreateIn(top, nID, size, nMinLength));
        pBar->AttachToDockBar(top, UIX_DOCKMETHOD_RECT);
        CUIXDockBarRow* pRow = Row(0);
        if (pRow == NULL)
            pRow = top->AddRow(NULL, size.cy);
        pRow->AddControlBar(pBar, UIX_DOCKMETHOD_RECT, lpRect, bAfterLast);
        return pBar;
    }
    // A bar of 50 x 20 in the first row, starting at the left (dock-bar client coordinates).
    CTestBar* AddBarAt(UINT nID, int nLeft)
    {
        CRect rect(nLeft, 0, nLeft + 50, 20);
        top->ClientToScreen(rect);
        return AddBar(nID, CSize(50, 20), 1, rect);
    }
    CUIXDockBarRow* Row(int nIndex)
    {
        POSITION pos = top->GetRowList().FindIndex(nIndex);
        return pos != NULL ? (CUIXDockBarRow*)top->GetRowList().GetAt(pos) : NULL;
    }
    std::vector<int> Widths(const std::vector<CTestBar*>& order)
    {
        std::vector<int> widths;
        for (CTestBar* pBar : order)
            widths.push_back(InDockBar(pBar, top).Width());
        return widths;
    }
    std::vector<int> Lefts(const std::vector<CTestBar*>& order)
    {
        std::vector<int> lefts;
        for (CTestBar* pBar : order)
            lefts.push_back(InDockBar(pBar, top).left);
        return lefts;
    }

    CDockTestFrame frame;
    CUIXDockBar* top = NULL;
    CUIXDockBar* bottom = NULL;
    std::vector<std::unique_ptr<CTestBar>> bars;
};

TEST_F(DockBars, OneHiddenBarOfNoThicknessPerSideAheadOfTheOtherBars)
{
    struct Case
    {
        DWORD alignment;
        CRect rect;
        UINT id;
    } cases[] = {
        {CBRS_ALIGN_TOP, CRect(0, 0, 800, 0), 0xE81B},
        {CBRS_ALIGN_RIGHT, CRect(800, 0, 800, 600), 0xE81D},
        {CBRS_ALIGN_LEFT, CRect(0, 0, 0, 600), 0xE81C},
        {CBRS_ALIGN_BOTTOM, CRect(0, 600, 800, 600), 0xE81E},
    };
    for (const Case& c : cases) {
        CUIXDockBar* pDockBar = Manager().FindDockBar(c.alignment, TRUE);
        ASSERT_NE(nullptr, pDockBar);
        EXPECT_EQ(c.rect, InFrame(pDockBar)) << c.id;
        EXPECT_EQ(c.id, (UINT)pDockBar->GetDlgCtrlID());
        EXPECT_EQ(c.id, pDockBar->GetDockBarID());
        EXPECT_FALSE(pDockBar->IsWindowVisible());
        EXPECT_FALSE(pDockBar->IsAccessibilitySupported());
    }
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, Manager().GetEnabledAlignment());

    // A bar registered before another side is enabled still comes after the dock bars.
    CDockTestFrame other;
    ASSERT_TRUE(other.CreateWithClient(CSize(300, 200)));
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&other, 1, CSize(100, 20)));
    other.Docking().AddControlBar(&bar);
    ASSERT_TRUE(other.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT));
    ASSERT_TRUE(other.EnableDocking(CBRS_ALIGN_BOTTOM));
    EXPECT_EQ((std::vector<UINT>{0xE81B, 0xE81C, 0xE81E, 1}), BarOrder(other.Docking().m_lstControlBars));
}

TEST_F(DockBars, RowsGrowTheBarAwayFromTheEdgeAndShrinkItBack)
{
    CUIXDockBarRow* pTopRow = top->AddRow(NULL, 26);
    CUIXDockBarRow* pBottomRow = bottom->AddRow(NULL, 26);
    ASSERT_TRUE(pTopRow != NULL && pBottomRow != NULL);
    EXPECT_EQ(CRect(0, 0, 800, 26), InFrame(top));
    EXPECT_EQ(CRect(0, 574, 800, 600), InFrame(bottom));
    // Hidden dock bars still take their room.
    EXPECT_EQ(CRect(0, 26, 800, 574), Manager().GetClientAreaBounds());

    // A point above the top bar asks for a row before the first one.
    CRect rectTop;
    top->GetWindowRect(rectTop);
    BOOL bBefore = FALSE;
    EXPECT_EQ(pTopRow, top->RowFromPoint(rectTop.TopLeft() + CSize(5, 5), bBefore));
    EXPECT_FALSE(bBefore);
    EXPECT_EQ(nullptr, top->RowFromPoint(rectTop.TopLeft() - CSize(0, 3), bBefore));
    EXPECT_TRUE(bBefore);
    EXPECT_EQ(nullptr, top->RowFromPoint(CPoint(rectTop.left + 5, rectTop.bottom + 3), bBefore));
    EXPECT_FALSE(bBefore);

    EXPECT_TRUE(top->RemoveRow(pTopRow));
    EXPECT_TRUE(bottom->RemoveRow(pBottomRow));
    EXPECT_EQ(CRect(0, 0, 800, 0), InFrame(top));
    EXPECT_EQ(CRect(0, 600, 800, 600), InFrame(bottom));
}

TEST_F(DockBars, ARowOfAnotherBarIsRefusedBeforeTheBarShrinks)
{
    CUIXDockBarRow* pRow = top->AddRow(NULL, 26);
    CUIXDockBarRow* pForeign = bottom->AddRow(NULL, 30);
    EXPECT_FALSE(top->RemoveRow(pForeign));
    EXPECT_EQ(CRect(0, 0, 800, 26), InFrame(top));
    EXPECT_EQ(0, top->GetRowIndex(NULL));
    EXPECT_EQ(0, top->GetRowIndex(pRow));
    EXPECT_EQ(0, top->GetRowIndex(pForeign));
}

// A dock bar that cannot make rows.
class CRowlessDockBar : public CUIXDockBar
{
public:
    CUIXDockBarRow* CreateRow(CUIXDockBar*, int, int) override { return NULL; }
};

TEST_F(DockBars, ARowThatCannotBeMadeLeavesTheBarsSize)
{
    CRowlessDockBar* pDockBar = new CRowlessDockBar;
    ASSERT_TRUE(pDockBar->Create(CBRS_ALIGN_LEFT, CRect(0, 0, 0, 0), &frame));
    EXPECT_EQ(nullptr, pDockBar->AddRow(NULL, 40));
    EXPECT_EQ(CRect(0, 0, 0, 600), InFrame(pDockBar));
    pDockBar->DestroyWindow();
}

TEST_F(DockBars, RowsSwapOnlyWithAVisibleNeighbour)
{
    CUIXDockBarRow* pA = top->AddRow(NULL, 20);
    CUIXDockBarRow* pB = top->AddRow(NULL, 30);
    CUIXDockBarRow* pC = top->AddRow(NULL, 40);
    EXPECT_EQ(50, pC->GetRowOffset());
    // Swapping with a row that is not next is refused.
    top->SwapRows(pA, pC);
    EXPECT_EQ(pA, Row(0));
    EXPECT_EQ(pC, Row(2));

    pB->ShowDockBarRow(FALSE, FALSE);
    EXPECT_EQ(20, pC->GetRowOffset());
    top->SwapRows(pA, pC);
    EXPECT_EQ(pC, Row(0));
    EXPECT_EQ(pA, Row(2));
    EXPECT_EQ(0, pC->GetRowOffset());
    EXPECT_EQ(40, pA->GetRowOffset());
}

TEST_F(DockBars, RowsUpToTheRememberedIndexAreMadeWhileALayoutIsApplied)
{
    top->AddRow(NULL, 20);
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(100, 24)));
    bar.SetRecentRowIndex(3);
    CUIXDockManager::m_bRestoringLayout = TRUE;
    top->DockControlBar(&bar, UIX_DOCKMETHOD_RECT, NULL);
    CUIXDockManager::m_bRestoringLayout = FALSE;
    EXPECT_EQ(4, top->GetRowCount());
    EXPECT_EQ(Row(3), top->FindRowByBar(&bar));
    EXPECT_EQ(3, top->GetRowIndex(Row(3)));
    EXPECT_EQ(top, bar.GetParentDockBar());
    EXPECT_TRUE(top->IsWindowVisible());
    EXPECT_EQ(&bar, top->FindBarByID(1));
}

TEST_F(DockBars, BarsWithoutARectangleGoToTheStartOrAfterTheLast)
{
    CTestBar* pFirst = AddBar(1, CSize(100, 20), 1, NULL, TRUE);
    EXPECT_EQ(0, InDockBar(pFirst, top).left) << "an empty row has no spacing";
    CTestBar* pSecond = AddBar(2, CSize(100, 20), 1, NULL, TRUE);
    EXPECT_EQ(114, InDockBar(pSecond, top).left);
    EXPECT_EQ((std::vector<UINT>{1, 2}), BarOrder(Row(0)->GetControlBarList()));
}

TEST_F(DockBars, BarsAtOneStartKeepTheirOrder)
{
    CRect rectTop;
    top->GetWindowRect(rectTop);
    CRect rect(rectTop.left + 200, rectTop.top, rectTop.left + 300, rectTop.top + 20);
    AddBar(1, CSize(100, 20), 1, rect);
    AddBar(2, CSize(100, 20), 1, rect);
    EXPECT_EQ((std::vector<UINT>{1, 2}), BarOrder(Row(0)->GetControlBarList()));
    // The new bar keeps its place; the one before it makes room.
    EXPECT_EQ((std::vector<int>{100, 200}), Lefts({bars[0].get(), bars[1].get()}));
}

TEST_F(DockBars, AThickerBarGrowsTheRowAndRemovalsShrinkOrDeleteIt)
{
    CTestBar* pThin = AddBar(1, CSize(100, 20));
    Row(0)->SetExtra(2, 0);
    CTestBar* pThick = AddBar(2, CSize(100, 30), 1, NULL, TRUE);
    EXPECT_EQ(32, Row(0)->GetRowHeight());
    EXPECT_EQ(32, InFrame(top).Height());

    Row(0)->RemoveControlBar(pThick);
    EXPECT_EQ(22, Row(0)->GetRowHeight());
    EXPECT_EQ(22, InFrame(top).Height());
    EXPECT_EQ(nullptr, pThick->GetDockBarRow());
    Row(0)->RemoveControlBar(pThin);
    EXPECT_EQ(0, top->GetRowCount());
    EXPECT_EQ(0, InFrame(top).Height());
}

TEST_F(DockBars, BarsThatDoNotFitShrinkFromTheEndAndGrowBackWhenRoomReturns)
{
    struct Case
    {
        const char* name;
        int minLength;
        std::vector<int> widths;
        std::vector<int> lefts;
    } cases[] = {
        // 900 pixels of bars in 800: the last one gives the 100.
        {"the last bar shrinks", 100, {300, 300, 200}, {0, 300, 600}},
        // Each bar gives 20 down to its minimum; the 40 left over push the bars before the start.
        {"every bar at its minimum", 280, {280, 280, 280}, {-40, 240, 520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CTestBar*> order;
        for (UINT i = 0; i < 3; i++)
            order.push_back(AddBar(1 + i, CSize(300, 20), c.minLength, NULL, TRUE));
        EXPECT_EQ(c.widths, Widths(order));
        EXPECT_EQ(c.lefts, Lefts(order));
        while (top->GetRowCount() > 0)
            Row(0)->RemoveControlBar((CUIXControlBar*)Row(0)->GetControlBarList().GetHead());
        bars.clear();
    }

    // A bar that was shrunk gets its length back when another leaves the row.
    std::vector<CTestBar*> order;
    for (UINT i = 0; i < 3; i++)
        order.push_back(AddBar(1 + i, CSize(300, 20), 100, NULL, TRUE));
    ASSERT_EQ(200, InDockBar(order[2], top).Width());
    Row(0)->RemoveControlBar(order[0]);
    EXPECT_EQ(300, InDockBar(order[0], top).Width()) << "a removed bar takes its full length";
    EXPECT_EQ((std::vector<int>{300, 300}), Widths({order[1], order[2]}));
}

TEST_F(DockBars, GroupsOfARow)
{
    CTestBar* a1 = AddBar(1, CSize(40, 20), 1, NULL, TRUE);
    CTestBar* a2 = AddBar(2, CSize(40, 20), 1, NULL, TRUE);
    CTestBar* a3 = AddBar(3, CSize(40, 20), 1, NULL, TRUE);
    CTestBar* b1 = AddBar(4, CSize(40, 20), 1, NULL, TRUE);
    a1->SetLastInGroup(FALSE);
    a2->SetFirstInGroup(FALSE);
    a2->SetLastInGroup(FALSE);
    a3->SetFirstInGroup(FALSE);
    struct Case
    {
        CTestBar* bar;
        std::vector<UINT> group;
    } cases[] = {{a1, {1, 2, 3}}, {a2, {1, 2, 3}}, {a3, {1, 2, 3}}, {b1, {4}}};
    for (const Case& c : cases) {
        CObList lstGroup;
        Row(0)->GetGroupBars(c.bar, lstGroup);
        EXPECT_EQ(c.group, BarOrder(lstGroup)) << c.bar->GetDlgCtrlID();
    }
    // No bar before it starts a group: no group.
    a1->SetFirstInGroup(FALSE);
    CObList lstNone;
    Row(0)->GetGroupBars(a2, lstNone);
    EXPECT_TRUE(lstNone.IsEmpty());
}

TEST_F(DockBars, AHiddenRowWantsTheWholeLengthAndNoThickness)
{
    CUIXDockBarRow* pTopRow = top->AddRow(NULL, 20);
    CUIXDockBar* pLeft = Manager().FindDockBar(CBRS_ALIGN_LEFT, TRUE);
    CUIXDockBarRow* pLeftRow = pLeft->AddRow(NULL, 20);
    pTopRow->ShowDockBarRow(FALSE, TRUE);
    pLeftRow->ShowDockBarRow(FALSE, TRUE);
    EXPECT_EQ(CSize(32767, 0), pTopRow->CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(CSize(0, 32767), pLeftRow->CalcFixedLayout(FALSE, FALSE));
    EXPECT_EQ(0, InFrame(top).Height()) << "a hidden row gives its room back";
}

// A bar of 50 x 20 placed at the along position of the first row (dock-bar client coordinates).
TEST_F(DockBars, ADraggedBarPushesItsNeighbourWhichFollowsItBackButNeverPastItsPlace)
{
    CTestBar* a = AddBarAt(1, 0);
    CTestBar* b = AddBarAt(2, 50);
    ASSERT_EQ((std::vector<int>{0, 50}), Lefts({a, b}));
    const struct
    {
        int step;
        std::vector<int> lefts;
    } steps[] = {{20, {20, 70}}, {-10, {10, 60}}, {-10, {0, 50}}, {-10, {0, 50}}};
    for (const auto& step : steps) {
        Row(0)->MoveControlBar(a, step.step, 0, TRUE);
        CRect rectVirtual;
        b->GetVirtualRect(rectVirtual);
        top->ScreenToClient(rectVirtual);
        EXPECT_EQ(step.lefts, Lefts({a, b})) << "step " << step.step << " b wants " << rectVirtual.left;
    }
}

TEST_F(DockBars, ANeighbourWhoseWantedPlaceLiesBeyondTheDraggedBarSwapsOnlyWhenAllowed)
{
    for (BOOL bSwap : {TRUE, FALSE}) {
        SCOPED_TRACE(bSwap ? "swapping allowed" : "no swapping");
        CTestBar* b = AddBarAt(1, 20);
        CTestBar* a = AddBarAt(2, 70);
        ASSERT_EQ((std::vector<int>{20, 70}), Lefts({b, a}));
        // B wants to lie at 100, after A.
        b->SetWindowPos(NULL, 100, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        b->UpdateVirtualRect();
        b->SetWindowPos(NULL, 20, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

        Row(0)->MoveControlBar(a, -10, 0, bSwap);
        EXPECT_EQ(60, InDockBar(a, top).left);
        EXPECT_EQ(bSwap ? 110 : 10, InDockBar(b, top).left);
        EXPECT_EQ(bSwap ? (std::vector<UINT>{2, 1}) : (std::vector<UINT>{1, 2}),
                  BarOrder(Row(0)->GetControlBarList()));
        Row(0)->RemoveControlBar(a);
        Row(0)->RemoveControlBar(b);
        bars.clear();
    }
}

TEST_F(DockBars, ABarDraggedIntoBarsThatFillItsSideMovesNothing)
{
    CTestBar* a = AddBarAt(1, 0);
    CTestBar* b = AddBarAt(2, 50);
    Row(0)->MoveControlBar(b, -20, 0, TRUE);
    EXPECT_EQ((std::vector<int>{0, 50}), Lefts({a, b}));
    int nRoom = 0;
    EXPECT_FALSE(Row(0)->GetAvailableMoveSpace(b, FALSE, nRoom));
    EXPECT_TRUE(Row(0)->GetAvailableMoveSpace(b, TRUE, nRoom));
    EXPECT_EQ(800 - 100, nRoom);
}

TEST_F(DockBars, AnExclusiveRowGivesItsBarTheWholeNewLength)
{
    bars.emplace_back(new CTestBar);
    CTestBar* pBar = bars.back().get();
    pBar->allowSiblings = FALSE;
    ASSERT_TRUE(pBar->CreateIn(top, 1, CSize(200, 20)));
    pBar->AttachToDockBar(top, UIX_DOCKMETHOD_RECT);
    top->AddRow(NULL, 20)->AddControlBar(pBar, UIX_DOCKMETHOD_RECT);
    CRect rectNew(0, 0, 640, 20);
    Row(0)->RepositionBars(rectNew, WMSZ_RIGHT, FALSE, 160);
    EXPECT_EQ(640, InDockBar(pBar, top).Width());
}

// The frame narrows from 800 to 500 and widens back: the free room goes first, then the bars shrink from the
// last one; widening gives the length back from the first one.
TEST_F(DockBars, ANarrowerFrameUsesTheFreeRoomThenShrinksFromTheEnd)
{
    CTestBar* a = AddBar(1, CSize(250, 20), 100, NULL, TRUE);
    CRect rectB(400, 0, 650, 20);
    top->ClientToScreen(rectB);
    CTestBar* b = AddBar(2, CSize(250, 20), 100, rectB);
    ASSERT_EQ((std::vector<int>{0, 400}), Lefts({a, b}));
    auto resize = [&](int cx) {
        CRect rectWindow, rectClient;
        frame.GetWindowRect(rectWindow);
        frame.GetClientRect(rectClient);
        frame.SetWindowPos(NULL, 0, 0, rectWindow.Width() - rectClient.Width() + cx, rectWindow.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        frame.RecalcLayout();
    };
    resize(600);
    EXPECT_EQ((std::vector<int>{0, 350}), Lefts({a, b})) << "the free room at the end goes first";
    EXPECT_EQ((std::vector<int>{250, 250}), Widths({a, b}));
    resize(400);
    EXPECT_EQ((std::vector<int>{250, 150}), Widths({a, b})) << "then the last bar shrinks";
    resize(300);
    EXPECT_EQ((std::vector<int>{200, 100}), Widths({a, b})) << "each down to its minimum";
    resize(800);
    EXPECT_EQ((std::vector<int>{250, 250}), Widths({a, b})) << "widening gives the length back";
}

// When B lies away from its place, a resize along the row lets B return by at most the change; a resize
// for a bar shown or hidden (side -1) leaves it where it is.
TEST_F(DockBars, DisplacedBarsReturnOnlyOnAResizeAlongTheRow)
{
    const struct
    {
        int side;
        int amount;
        int left;
    } cases[] = {{-1, 100, 70}, {WMSZ_BOTTOM, 100, 70}, {WMSZ_RIGHT, 5, 65}, {WMSZ_RIGHT, 100, 50}};
    for (const auto& c : cases) {
        CTestBar* a = AddBarAt(1, 0);
        CTestBar* b = AddBarAt(2, 50);
        // B was pushed 20 pixels away from the place it wants.
        b->SetWindowPos(NULL, 70, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect rectRow;
        top->GetClientRect(rectRow);
        Row(0)->RepositionBars(rectRow, c.side, TRUE, c.amount);
        EXPECT_EQ(c.left, InDockBar(b, top).left) << "side " << c.side << " by " << c.amount;
        Row(0)->RemoveControlBar(a);
        Row(0)->RemoveControlBar(b);
        bars.clear();
    }
}

// A dock bar whose creation fails where it is told: before its window is made, from WM_CREATE, or in a derived
// CreateEx after its window was made. It counts its living objects.
class CRefusingDockBar : public CUIXDockBar
{
public:
    enum Refusal { BEFORE_WINDOW, IN_WM_CREATE, AFTER_WINDOW };
    static Refusal refusal;
    static int alive;
    CRefusingDockBar() { alive++; }
    ~CRefusingDockBar() override { alive--; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        return refusal != BEFORE_WINDOW && CUIXDockBar::PreCreateWindow(cs);
    }
    BOOL CreateEx(DWORD dwStyleEx, DWORD dwAlignment, const RECT& rect, CWnd* pParentWnd, DWORD dwControlBarStyle,
                  CCreateContext* pContext) override
    {
        return CUIXDockBar::CreateEx(dwStyleEx, dwAlignment, rect, pParentWnd, dwControlBarStyle, pContext) &&
               refusal != AFTER_WINDOW;
    }
    using CUIXDockBar::CreateEx;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE && refusal == IN_WM_CREATE)
            return -1;
        return CUIXDockBar::WindowProc(message, wParam, lParam);
    }
};
CRefusingDockBar::Refusal CRefusingDockBar::refusal = CRefusingDockBar::BEFORE_WINDOW;
int CRefusingDockBar::alive = 0;

// A dock bar (or a strip, made the same way) that fails to be made leaves no window, and its maker deletes it, as
// the dock manager does: once, wherever the creation failed. Also run with the heap checks.
TEST(DockBarCreation, ADockBarThatFailsToBeMadeIsDeletedOnceByItsMaker)
{
    CDockTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(CSize(400, 300)));
    for (CRefusingDockBar::Refusal refusal :
         {CRefusingDockBar::BEFORE_WINDOW, CRefusingDockBar::IN_WM_CREATE, CRefusingDockBar::AFTER_WINDOW}) {
        SCOPED_TRACE(refusal);
        CRefusingDockBar::refusal = refusal;
        CRefusingDockBar* pBar = new CRefusingDockBar;
        EXPECT_FALSE(pBar->Create(CBRS_ALIGN_LEFT, CRect(0, 0, 0, 0), &frame));
        EXPECT_EQ(NULL, pBar->GetSafeHwnd());
        EXPECT_EQ(NULL, ::GetWindow(frame.GetSafeHwnd(), GW_CHILD)) << "a window was left";
        delete pBar;
        EXPECT_EQ(0, CRefusingDockBar::alive);
    }
}

} // namespace
