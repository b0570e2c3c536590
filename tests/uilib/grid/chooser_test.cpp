// The column chooser and the header drag feedback: the drop marker's shape, the chooser's list of hidden columns
// with its size, its message while nothing is hidden, its place on the screen and its Hide command, and columns
// dragged out of it with the real mouse.
#include "UIXGridColumnChooser.h"
#include "UIXHeaderItemDragWnd.h"
#include "UIXHeaderItemDropWnd.h"
#include "UIXGlobalData.h"
#include "canvas_testing.h"
#include "input_testing.h"

namespace {

// The marker around a header 20 pixels high: 9 pixels wide, red arrows above and below, nothing in between.
TEST(HeaderDropMarker, OnlyTheTwoArrowsAreLeftOfTheWindow)
{
    const int h = 20;
    CUIXHeaderItemDropWnd* pMarker = new CUIXHeaderItemDropWnd;
    ASSERT_TRUE(pMarker->Create(h));
    CRect rectClient;
    pMarker->GetClientRect(rectClient);
    EXPECT_EQ(CRect(0, 0, 9, h + 18), rectClient);

    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, pMarker->GetWindowRgn(rgn));
    struct Case
    {
        CPoint point;
        bool inside;
    } cases[] = {
        {{4, 0}, true},        // the upper stem
        {{3, 3}, true},        //
        {{2, 3}, false},       // beside the stem
        {{0, 4}, true},        // the upper head's left tip
        {{8, 4}, true},        // its right tip
        {{4, 7}, true},        // its point
        {{0, 7}, false},       //
        {{4, 12}, false},      // the header band between the arrows
        {{4, h + 5}, false},   //
        {{4, h + 9}, true},    // the lower head's point
        {{0, h + 13}, true},   // its left tip
        {{8, h + 13}, true},   // its right tip
        {{4, h + 17}, true},   // the lower stem
        {{7, h + 17}, false},  // beside it
        {{4, h + 18}, false},  // past the bottom
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, rgn.PtInRegion(c.point) != FALSE) << c.point.x << "," << c.point.y;

    // Pure red wherever the window shows.
    Canvas canvas(9, h + 18, RGB(0, 0, 255));
    pMarker->SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc.GetSafeHdc());
    for (const Case& c : cases) {
        if (!c.inside)
            continue;
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(c.point.x, c.point.y)) << c.point.x << "," << c.point.y;
    }

    // Shown centred on the point, without taking the activation.
    pMarker->Show(CPoint(300, 200));
    CRect rectWindow;
    pMarker->GetWindowRect(rectWindow);
    EXPECT_EQ(CPoint(300 - 4, 200 - (h + 18) / 2), rectWindow.TopLeft());
    EXPECT_TRUE(pMarker->IsWindowVisible());
    EXPECT_NE(::GetActiveWindow(), pMarker->GetSafeHwnd());
    pMarker->Hide();
    EXPECT_FALSE(pMarker->IsWindowVisible());
    pMarker->DestroyWindow();
}

class Chooser : public InputTest
{
protected:
    void TearDown() override
    {
        RealButton(FALSE);
        RealMouseAt(CPoint(5, 5));
        InputTest::TearDown();
    }
    CUIXGridColumnChooser* Open(BOOL bThemed = FALSE)
    {
        grid.ShowColumnsChooser(TRUE, bThemed);
        return grid.columnChooser;
    }
    std::vector<int> Listed() const
    {
        std::vector<int> columns;
        CUIXGridColumnListBox& list = grid.columnChooser->ListBox;
        for (int i = 0; i < list.GetCount(); i++)
            columns.push_back((int)list.GetItemData(i));
        return columns;
    }
    int FontHeight()
    {
        CClientDC dc(&grid);
        CFont* pOld = grid.SelectGridFont(&dc);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        return tm.tmHeight;
    }
};

// Twelve columns, three hidden: the list holds those three in column order and the frame is sized for ten rows.
TEST_F(Chooser, TheListShowsTheHiddenColumnsAndIsTenRowsHigh)
{
    MakeGrid(12, 2);
    for (int nColumn : {7, 2, 10})
        grid.GetColumnsInfo().SetColumnVisible(nColumn, FALSE);
    grid.AdjustLayout();
    CUIXGridColumnChooser* pChooser = Open();
    ASSERT_NE(nullptr, pChooser);
    EXPECT_TRUE(pChooser->IsWindowVisible());
    EXPECT_TRUE(grid.chooserVisible);
    EXPECT_EQ(std::vector<int>({2, 7, 10}), Listed());
    EXPECT_TRUE(pChooser->ListBox.IsWindowVisible());
    EXPECT_FALSE(pChooser->IsEmpty);

    const int nItemHeight = FontHeight() + 6;
    EXPECT_EQ(nItemHeight, pChooser->ListBox.GetItemHeight(0));
    CRect rectFrame;
    pChooser->GetWindowRect(rectFrame);
    EXPECT_EQ(10 * nItemHeight + 20, rectFrame.Height());
    // The list fills the frame's client area, and the grid remembers where the frame is.
    CRect rectClient, rectList;
    pChooser->GetClientRect(rectClient);
    pChooser->ListBox.GetWindowRect(rectList);
    EXPECT_EQ(rectClient.Size(), rectList.Size());
    EXPECT_EQ(rectFrame, grid.chooserRect);
    // The first show placed it 50 pixels below the grid's top-right corner.
    CRect rectGrid;
    grid.GetWindowRect(rectGrid);
    EXPECT_EQ(CPoint(rectGrid.right - 100, rectGrid.top + 50), rectFrame.TopLeft());
    // The dragged picture of a chooser item is as wide as the frame less a scroll bar.
    EXPECT_EQ(rectFrame.Width() - ::GetSystemMetrics(SM_CXHSCROLL), pChooser->GetItemWidth());
}

// With nothing hidden the frame shows a message instead of an empty list; hiding a column brings the list back.
TEST_F(Chooser, WithNoHiddenColumnTheFrameShowsItsMessage)
{
    MakeGrid(3, 2);
    grid.chooserEmptyText = _T("NOTHING");
    CUIXGridColumnChooser* pChooser = Open();
    ASSERT_NE(nullptr, pChooser);
    EXPECT_TRUE(pChooser->IsEmpty);
    EXPECT_FALSE(pChooser->ListBox.IsWindowVisible());
    EXPECT_EQ(_T("NOTHING"), pChooser->EmptyText);

    // The message is drawn in the grey text colour on the button face.
    pChooser->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const std::unique_ptr<Canvas> canvas = ClientPixels(*pChooser);
    EXPECT_GT(canvas->Count(g_uixGlobalData.colorGrayText), 10);
    EXPECT_GT(canvas->Count(g_uixGlobalData.colorButtonFace), canvas->Width() * canvas->Height() / 2);

    grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
    grid.UpdateColumnsChooser();
    EXPECT_FALSE(pChooser->IsEmpty);
    EXPECT_TRUE(pChooser->ListBox.IsWindowVisible());
    EXPECT_EQ(std::vector<int>({1}), Listed());
    grid.GetColumnsInfo().SetColumnVisible(1, TRUE);
    grid.UpdateColumnsChooser();
    EXPECT_TRUE(pChooser->IsEmpty);
    EXPECT_FALSE(pChooser->ListBox.IsWindowVisible());
}

// Hide (the Close command) hides the frame, tells the owner and keeps the chooser for the next show.
TEST_F(Chooser, HideKeepsTheFrameAndTellsTheOwner)
{
    MakeGrid(3, 2);
    CUIXGridColumnChooser* pChooser = Open();
    ASSERT_NE(nullptr, pChooser);
    CMenu* pSysMenu = pChooser->GetSystemMenu(FALSE);
    ASSERT_NE(nullptr, pSysMenu);
    CString strClose;
    pSysMenu->GetMenuString(SC_CLOSE, strClose, MF_BYCOMMAND);
    EXPECT_EQ(_T("&Hide"), strClose);
    EXPECT_EQ(UINT(-1), pSysMenu->GetMenuState(SC_MAXIMIZE, MF_BYCOMMAND));

    pChooser->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    Pump();
    EXPECT_FALSE(pChooser->IsWindowVisible());
    EXPECT_FALSE(grid.chooserVisible);
    ASSERT_EQ(1, owner.Count(UIXM_GRID_ON_HIDE_COLUMNCHOOSER));
    // The one notification without the control id.
    EXPECT_EQ(0u, owner.Last(UIXM_GRID_ON_HIDE_COLUMNCHOOSER)->wParam);
    EXPECT_FALSE(grid.IsColumnsChooserVisible());
    EXPECT_EQ(pChooser, Open());
    EXPECT_TRUE(grid.IsColumnsChooserVisible());
    EXPECT_TRUE(pChooser->IsWindowVisible());
    // The grid's window takes the chooser with it.
    grid.DestroyWindow();
    EXPECT_EQ(nullptr, grid.columnChooser);
}

// A remembered place partly off the screen is moved inside the work area when the chooser is made.
TEST_F(Chooser, AFrameOffTheScreenIsMovedInsideTheWorkArea)
{
    MakeGrid(3, 2);
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    grid.chooserRect.SetRect(rectWork.right - 40, rectWork.top - 30, rectWork.right + 60, rectWork.top + 70);
    CUIXGridColumnChooser* pChooser = Open();
    ASSERT_NE(nullptr, pChooser);
    CRect rectFrame;
    pChooser->GetWindowRect(rectFrame);
    EXPECT_EQ(rectWork.right, rectFrame.right);
    EXPECT_EQ(rectWork.top, rectFrame.top);
}

// A hidden column dragged from the list onto the header shows again there and leaves the list; Escape during
// such a drag cancels it and the column stays hidden.
TEST_F(Chooser, ADragOutOfTheListShowsTheColumnAndEscapeCancelsIt)
{
    MakeGrid(4, 2);
    grid.GetColumnsInfo().SetColumnVisible(3, FALSE);
    grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
    grid.AdjustLayout();
    CUIXGridColumnChooser* pChooser = Open();
    ASSERT_NE(nullptr, pChooser);
    ASSERT_EQ(std::vector<int>({1, 3}), Listed());
    CUIXGridColumnListBox& list = pChooser->ListBox;
    CRect rectItem;
    list.GetItemRect(1, rectItem);

    // Escape while the column is dragged.
    RealMoveTo(&list, rectItem.CenterPoint());
    RealButton(TRUE);
    EXPECT_EQ(3, grid.draggedColumn);
    EXPECT_TRUE(grid.dragFromChooser);
    RealMoveTo(&grid, CPoint(100, 120));
    ASSERT_NE(nullptr, grid.headerDragWnd);
    // The picture of a chooser item: the text height plus 10 high, as wide as the chooser's items.
    CRect rectPicture;
    grid.headerDragWnd->GetWindowRect(rectPicture);
    EXPECT_EQ(pChooser->GetItemWidth(), rectPicture.Width());
    list.SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(-1, grid.draggedColumn);
    EXPECT_EQ(nullptr, grid.headerDragWnd);
    RealButton(FALSE);
    Pump();
    EXPECT_FALSE(grid.GetColumnsInfo().GetColumnVisible(3));
    EXPECT_EQ(std::vector<int>({1, 3}), Listed());

    // Dropped on the header's right half of column 2: shown after it. (The press lands away from the first
    // one, which would make it a double click.)
    CRect rectCell;
    grid.GetColumnsInfo().GetColumnRect(2, rectCell);
    list.GetItemRect(1, rectItem);
    RealMoveTo(&list, CPoint(rectItem.left + 5, rectItem.CenterPoint().y));
    RealButton(TRUE);
    RealMoveTo(&grid, CPoint(rectCell.right - 30, rectCell.CenterPoint().y + 40));
    RealMoveTo(&grid, CPoint(rectCell.right - 10, rectCell.CenterPoint().y));
    RealButton(FALSE);
    Pump();
    EXPECT_TRUE(grid.GetColumnsInfo().GetColumnVisible(3));
    EXPECT_EQ(2, grid.GetColumnsInfo().IndexToOrder(3));
    EXPECT_EQ(std::vector<int>({1}), Listed());
}

} // namespace
