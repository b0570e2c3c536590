// The header buttons of a grid with the column filter on: where they are, which image they show, what a click
// on one tells the owner and the filter popup it opens; and presses on the header and the row header.
#include "input_testing.h"

#include "UIXGridFilterPopupMenu.h"
#include "canvas_testing.h"

namespace {

const COLORREF kImageColors[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

class HeaderButtons : public InputTest
{
protected:
    void MakeFilterGrid()
    {
        MakeGrid(3, 4);
        grid.columnFilter = TRUE;
        grid.AdjustLayout();
    }
    CRect HeaderCell(int nColumn)
    {
        CRect rect;
        grid.GetColumnsInfo().GetColumnRect(nColumn, rect);
        return rect;
    }
    CRect Button(int nColumn) { return grid.GetHeaderButtonRect(HeaderCell(nColumn), nColumn); }
    // The grid's own strip with nCount images, image i filled with kImageColors[i].
    void SetStrip(int nCount)
    {
        CImageList list;
        ASSERT_TRUE(list.Create(8, 8, ILC_COLOR32, 0, 3));
        for (int i = 0; i < nCount; i++) {
            CBitmap bitmap;
            CClientDC dcScreen(NULL);
            bitmap.CreateCompatibleBitmap(&dcScreen, 8, 8);
            CDC dc;
            dc.CreateCompatibleDC(&dcScreen);
            CBitmap* pOld = dc.SelectObject(&bitmap);
            dc.FillSolidRect(0, 0, 8, 8, kImageColors[i]);
            dc.SelectObject(pOld);
            list.Add(&bitmap, (CBitmap*)NULL);
        }
        grid.GetSortImages().Clear();
        if (nCount > 0) {
            ASSERT_TRUE(grid.GetSortImages().LoadFromImageList(list));
        }
    }
    // The colour in the middle of the column's button, as the grid paints it.
    COLORREF ButtonCenterColor(int nColumn)
    {
        CRect rectClient;
        grid.GetClientRect(rectClient);
        Canvas canvas(rectClient.Width(), rectClient.Height());
        grid.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
        const CPoint pt = Button(nColumn).CenterPoint();
        return canvas.At(pt.x, pt.y);
    }
};

TEST_F(HeaderButtons, NoneWithoutTheColumnFilter)
{
    MakeGrid(3, 4);
    EXPECT_TRUE(Button(0).IsRectEmpty());
    int nArea = -1;
    const CRect rectCell = HeaderCell(1);
    EXPECT_EQ(1, grid.GetColumnsInfo().HitTestColumn(CPoint(rectCell.right - 3, rectCell.CenterPoint().y), FALSE,
                                                     2, &nArea));
    EXPECT_EQ((int)CUIXGridColumnsInfo::hitColumn, nArea);

    grid.columnFilter = TRUE;
    const CRect rectButton = Button(1);
    EXPECT_EQ(rectCell.right, rectButton.right);
    EXPECT_EQ(grid.GetButtonWidth(), rectButton.Width());
    grid.GetColumnsInfo().HitTestColumn(CPoint(rectCell.right - 3, rectCell.CenterPoint().y), FALSE, 2, &nArea);
    EXPECT_EQ((int)CUIXGridColumnsInfo::hitButton, nArea);
}

TEST_F(HeaderButtons, TheImageFollowsTheSortStateAndTheStripsSize)
{
    MakeFilterGrid();
    grid.SetSortColumn(1, TRUE);
    grid.SetSortColumn(2, FALSE, TRUE);
    struct Case { int count; int expected[3]; } cases[] = {
        {0, {-1, -1, -1}},
        {1, {0, -1, -1}},
        {3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SetStrip(c.count);
        for (int nColumn = 0; nColumn < 3; nColumn++) {
            SCOPED_TRACE(testing::Message() << c.count << " images, column " << nColumn);
            const int nState = grid.GetColumnsInfo().GetColumnState(nColumn);
            const int nExpected = nState == 0 ? c.expected[0] : nState > 0 ? c.expected[1] : c.expected[2];
            EXPECT_EQ(nExpected, grid.GetSortImageIndex(nColumn, TRUE));
            // The sort state not wanted: the face.
            EXPECT_EQ(c.count > 0 ? 0 : -1, grid.GetSortImageIndex(nColumn, FALSE));
            if (nExpected >= 0) {
                EXPECT_EQ(kImageColors[nExpected], ButtonCenterColor(nColumn));
            }
        }
    }
}

TEST_F(HeaderButtons, TheOwnerHearsFirstAndASecondClickClosesTheOpenPopup)
{
    MakeFilterGrid();
    grid.filterMenu = TRUE;
    grid.filter = grid.CreateFilter();
    ASSERT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());

    Click(Button(0).CenterPoint());
    Pump();
    ASSERT_EQ(1, owner.Count(UIXM_GRID_COLUMN_BTN_CLICK));
    EXPECT_EQ(0, owner.Last(UIXM_GRID_COLUMN_BTN_CLICK)->lParam);
    EXPECT_EQ((HWND)NULL, owner.popupAtButtonClick[0]);
    CUIXGridFilterPopupMenu* pFirst = DYNAMIC_DOWNCAST(CUIXGridFilterPopupMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pFirst);
    const HWND hFirst = pFirst->GetSafeHwnd();
    EXPECT_EQ(grid.filter->GetColumnInfo(0), pFirst->ColumnInfo);
    EXPECT_EQ(4, (int)pFirst->Dialog.Values.GetCount());
    EXPECT_EQ((UINT)CUIXGridCtrl::kApplyFilterCommand, pFirst->Dialog.CommandId);
    // It opens under the button.
    CRect rectPopup;
    pFirst->GetWindowRect(rectPopup);
    CPoint ptAnchor(Button(0).left, Button(0).bottom);
    grid.ClientToScreen(&ptAnchor);
    EXPECT_EQ(ptAnchor, rectPopup.TopLeft());

    Click(Button(2).CenterPoint());
    Pump();
    ASSERT_EQ(2, owner.Count(UIXM_GRID_COLUMN_BTN_CLICK));
    // The owner heard of the click while the first popup was still open; it was closed before the new one.
    EXPECT_EQ(hFirst, owner.popupAtButtonClick[1]);
    EXPECT_FALSE(::IsWindow(hFirst));
    CUIXGridFilterPopupMenu* pSecond = DYNAMIC_DOWNCAST(CUIXGridFilterPopupMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(grid.filter->GetColumnInfo(2), pSecond->ColumnInfo);
    pSecond->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());

    // Without the menu switch, or without a filter, only the owner hears of it.
    grid.filterMenu = FALSE;
    Click(Button(1).CenterPoint());
    Pump();
    EXPECT_EQ(3, owner.Count(UIXM_GRID_COLUMN_BTN_CLICK));
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
    delete grid.filter;
    grid.filter = NULL;
    EXPECT_FALSE(grid.ShowFilterPopupMenu(NULL, 102, 1, NULL, CStringList()));
}

TEST_F(HeaderButtons, ThePopupsCommandLaysTheGridOutAgain)
{
    MakeFilterGrid();
    grid.filterMenu = TRUE;
    grid.filter = grid.CreateFilter();
    grid.SetSortColumn(0, FALSE);
    grid.AdjustLayout();
    Pump();
    ASSERT_EQ(CString(_T("r3c0")), grid.GetRow(0)->ItemAt(0)->FormatValue());
    grid.GetRow(3)->ItemAt(0)->SetValue(_variant_t(L"zz"), FALSE);
    Click(Button(1).CenterPoint());
    Pump();
    CUIXGridFilterPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXGridFilterPopupMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(CString(_T("r3c0")), grid.GetRow(0)->ItemAt(0)->FormatValue());
    // A changed value alone sorts nothing until a layout runs with the rows marked.
    grid.rowPositionsDirty = TRUE;
    pPopup->PostCommand(&grid, pPopup->Dialog.CommandId);
    Pump();
    EXPECT_EQ(CString(_T("zz")), grid.GetRow(0)->ItemAt(0)->FormatValue());
    pPopup->SendMessage(WM_CLOSE);
    Pump();
}

TEST_F(HeaderButtons, TheRowHeaderClickTimerEnds)
{
    MakeGrid(3, 4);
    grid.rowHeaderShown = TRUE;
    grid.AdjustLayout();
    CRect rectCell;
    const CRect rectRow = grid.GetRow(2)->GetRect();
    const CPoint point(grid.GetRowHeaderArea().CenterPoint().x, rectRow.CenterPoint().y);
    DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(grid.IsRowSelected(2, TRUE));
    EXPECT_TRUE(grid.clickEditPending);
    // The button stays down: the timer still ends the pending click.
    EXPECT_TRUE(PumpUntil([&] { return !grid.clickEditPending; }, 3000));
    DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(nullptr, grid.GetRow(2)->GetInPlaceEditWnd());
}

} // namespace
