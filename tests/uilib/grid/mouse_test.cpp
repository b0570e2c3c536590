// The grid's mouse through the real cursor and button (SendInput) where the grid reads the button's state, and
// through messages elsewhere: the click that edits at its button-up and what cancels it, column-border drags,
// right clicks, double clicks on group rows, the hot column and leaving, the cursor shapes; and WM_PRINTCLIENT.
#include "input_testing.h"

#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "canvas_testing.h"

#include <functional>

namespace {

class GridMouse : public InputTest
{
protected:
    // A press and release of the real button at a client point, with something done in between.
    template <class Between> void RealClick(CPoint point, Between between)
    {
        RealMoveTo(&grid, point);
        RealButton(TRUE);
        between();
        RealButton(FALSE);
    }
    void RealClick(CPoint point)
    {
        RealClick(point, [] {});
    }
    HCURSOR CursorAt(CPoint point)
    {
        RealMoveTo(&grid, point);
        ::SetCursor(NULL);
        grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    }
    int HeaderY() const { return grid.GetHeaderArea().CenterPoint().y; }
    // The x of the right border of a column's header cell.
    int BorderX(int nColumn) const
    {
        CRect rect;
        grid.GetColumnsInfo().GetColumnRect(nColumn, rect);
        return rect.right;
    }
};

} // namespace

TEST_F(GridMouse, AQuickClickOnTheActiveCellEditsAtButtonUp)
{
    struct Case
    {
        const char* name;
        std::function<void()> between;
        BOOL edits;
    };
    const Case cases[] = {
        {"a quick click", [] {}, TRUE},
        {"timer 1 first", [this] { grid.SendMessage(WM_TIMER, 1); }, FALSE},
        {"a 6-pixel move first", [this] { RealMoveTo(&grid, CellCenter(1, 1) + CPoint(6, 0)); }, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGrid(3, 4);
        Select(1, 1);
        RealClick(CellCenter(1, 1), [&] {
            // Pressed: nothing edits yet.
            EXPECT_EQ(Editor(), nullptr);
            c.between();
        });
        EXPECT_EQ(Editor() != nullptr, c.edits);
        if (c.edits) {
            EXPECT_EQ(owner.Last(UIXM_GRID_ITEM_BEGININPLACEEDIT)->info.lParam, 0x8000);
        }
        EXPECT_FALSE(grid.clickEditPending);
        grid.DestroyWindow();
    }
}

// Live (the default): the column follows the border while it is dragged; the release keeps the last width.
TEST_F(GridMouse, ALiveBorderDragResizesTheColumnDuringTheDrag)
{
    MakeGrid(3, 40);
    const int x = BorderX(1);
    const int nBefore = grid.GetColumnsInfo().GetColumnWidth(1);
    const int xCellRight = grid.GetRow(0)->ItemAt(2)->cellRect.right;
    auto post = [&](UINT message, WPARAM wParam, int xAt) {
        grid.PostMessage(message, wParam, MAKELPARAM(xAt, HeaderY()));
        Pump();
    };
    post(WM_LBUTTONDOWN, MK_LBUTTON, x - 1);
    ASSERT_TRUE(grid.resizing);
    EXPECT_EQ(grid.GetColumnsInfo().GetColumnWidth(1), nBefore);
    for (int dx : {10, 25}) {
        post(WM_MOUSEMOVE, MK_LBUTTON, x + dx);
        EXPECT_EQ(grid.GetColumnsInfo().GetColumnWidth(1), nBefore + dx);
        // The cells after it moved with it, in view and far below.
        EXPECT_EQ(grid.GetRow(0)->ItemAt(2)->cellRect.right, xCellRight + dx);
        EXPECT_EQ(grid.GetRow(39)->ItemAt(2)->GetRect().right, xCellRight + dx);
    }
    post(WM_LBUTTONUP, 0, x + 25);
    EXPECT_FALSE(grid.resizing);
    EXPECT_EQ(grid.GetColumnsInfo().GetColumnWidth(1), nBefore + 25);
    EXPECT_EQ((HWND)NULL, ::GetCapture());
}

TEST_F(GridMouse, ABorderDragSetsTheWidthOnlyWhereItWasLastTracked)
{
    MakeGrid(3, 4);
    // With a track line: the column follows only at the release.
    grid.liveColumnResize = FALSE;
    const int nBase = grid.baseRowHeight;
    struct Case
    {
        const char* name;
        int column;     // a different border each time: two presses at one place would make a double click
        int dx;         // where the drag goes from the border
        BOOL elsewhere; // released somewhere the line was not drawn
        int expected;   // -1: unchanged; 0: the base row height
    };
    const Case cases[] = {
        {"wider", 1, 30, FALSE, 110},
        {"released elsewhere", 2, 30, TRUE, -1},
        {"left of the column", 0, -200, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int nBefore = grid.GetColumnsInfo().GetColumnWidth(c.column);
        const int x = BorderX(c.column);
        RealMoveTo(&grid, CPoint(x - 1, HeaderY()));
        RealButton(TRUE);
        EXPECT_TRUE(grid.resizing);
        EXPECT_EQ(::GetCapture(), grid.GetSafeHwnd());
        RealMoveTo(&grid, CPoint(x + c.dx, HeaderY()));
        if (c.elsewhere)
            grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + c.dx + 7, HeaderY()));
        RealButton(FALSE);
        EXPECT_FALSE(grid.resizing);
        const int nWidth = grid.GetColumnsInfo().GetColumnWidth(c.column);
        EXPECT_EQ(nWidth, c.expected == -1 ? nBefore : c.expected == 0 ? nBase : c.expected);
        grid.SetColumnWidth(c.column, 80);
        grid.AdjustLayout();
    }
    // A press in the rows area under a border resizes too, unless the grid says no (the report pane's grid).
    RealMoveTo(&grid, CPoint(BorderX(0) - 1, CellCenter(2, 0).y));
    RealButton(TRUE);
    EXPECT_TRUE(grid.resizing);
    RealButton(FALSE);
}

namespace {

// A grid whose columns are resized from the header only, as the application's record list is.
class CHeaderResizeGrid : public CUIXGridCtrl
{
public:
    BOOL CanResizeColumnsInList() const override { return FALSE; }
};

} // namespace

// In a grid whose columns are resized from the header only, a press in the rows area exactly under a column
// border selects the cell there and leaves the width alone; the same border in the header still resizes.
TEST_F(GridMouse, APressUnderAColumnBorderSelectsTheCellWhenOnlyTheHeaderResizes)
{
    CHeaderResizeGrid headerOnly;
    ASSERT_TRUE(headerOnly.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 401));
    for (int i = 0; i < 3; i++) {
        CString strName;
        strName.Format(_T("c%d"), i);
        headerOnly.InsertColumn(i, strName, 80);
    }
    for (int r = 0; r < 4; r++)
        headerOnly.AddRow(TextRow(headerOnly, {L"a", L"b", L"c"}), FALSE);
    headerOnly.AdjustLayout();
    headerOnly.SetFocus();
    headerOnly.SetCurSel(CUIXGridCellId(0, 1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    CRect rectColumn;
    headerOnly.GetColumnsInfo().GetColumnRect(0, rectColumn);
    const int x = rectColumn.right - 1;
    const int nWidth = headerOnly.GetColumnsInfo().GetColumnWidth(0);

    // The pointer there shows no resize cursor.
    RealMoveTo(&headerOnly, CPoint(x, headerOnly.GetRow(2)->ItemAt(0)->GetRect().CenterPoint().y));
    ::SetCursor(NULL);
    headerOnly.SendMessage(WM_SETCURSOR, (WPARAM)headerOnly.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(g_uixGlobalData.cursorHorzSplit, ::GetCursor());
    RealButton(TRUE);
    EXPECT_FALSE(headerOnly.resizing);
    RealButton(FALSE);
    EXPECT_FALSE(headerOnly.resizing);
    EXPECT_EQ(2, headerOnly.GetCurSel().m_nRow);
    EXPECT_EQ(0, headerOnly.GetCurSel().m_nColumn);
    EXPECT_TRUE(headerOnly.IsCellSelected(CUIXGridCellId(2, 0)));
    EXPECT_FALSE(headerOnly.IsCellSelected(CUIXGridCellId(0, 1)));
    EXPECT_EQ(nWidth, headerOnly.GetColumnsInfo().GetColumnWidth(0));

    // The header's border resizes.
    RealMoveTo(&headerOnly, CPoint(x, headerOnly.GetHeaderArea().CenterPoint().y));
    RealButton(TRUE);
    EXPECT_TRUE(headerOnly.resizing);
    RealButton(FALSE);
    EXPECT_FALSE(headerOnly.resizing);
    headerOnly.DestroyWindow();
}

TEST_F(GridMouse, ARightClickKeepsAMultiCellSelection)
{
    MakeGrid(3, 5);
    Select(1, 0);
    grid.SetCurSel(CUIXGridCellId(3, 2), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_MOUSE);
    const CPoint inside = CellCenter(2, 1);
    DispatchAsLoop(grid.GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(inside.x, inside.y));
    CUIXGridRange range;
    ASSERT_TRUE(grid.GetSelection(0, range));
    EXPECT_EQ(range, CUIXGridRange(0, 1, 2, 3));
    // On a cell outside the selection it selects that cell.
    const CPoint outside = CellCenter(4, 2);
    DispatchAsLoop(grid.GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(outside.x, outside.y));
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(4, 2));
    ASSERT_EQ(grid.GetSelectionCount(), 1);
}

TEST_F(GridMouse, ADoubleClickTogglesAGroupButNotAfterTheExpandBox)
{
    CreateGrid();
    AddColumns({80, 80});
    CUIXGridRow* pGroup = grid.CreateGroupRow(_T("group"));
    grid.AddRow(pGroup, FALSE);
    pGroup->AddSubRow(grid.CreateRow(2), FALSE);
    grid.AdjustLayout();
    grid.SetFocus();
    const CRect rectGroup = pGroup->GetRect();
    const CPoint onCaption(rectGroup.right - 20, rectGroup.CenterPoint().y);
    const CPoint onBox(rectGroup.left + 5, rectGroup.CenterPoint().y);
    auto doubleClick = [&](CPoint point) {
        const LPARAM lParam = MAKELPARAM(point.x, point.y);
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, lParam);
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
    };
    ASSERT_TRUE(pGroup->IsExpanded());
    doubleClick(onCaption);
    EXPECT_FALSE(pGroup->IsExpanded());
    // On the expand box the press toggled it and the double click leaves it so.
    doubleClick(onBox);
    EXPECT_TRUE(pGroup->IsExpanded());
}

TEST_F(GridMouse, TheHotColumnFollowsTheMouseUntilItLeaves)
{
    MakeGrid(3, 2);
    RealMoveTo(&grid, CPoint(BorderX(1) - 20, HeaderY()));
    EXPECT_EQ(grid.GetColumnsInfo().GetHighlightColumn(), 1);
    EXPECT_TRUE(grid.leaveTracked);
    RealMoveTo(&grid, CPoint(BorderX(0) - 20, HeaderY()));
    EXPECT_EQ(grid.GetColumnsInfo().GetHighlightColumn(), 0);
    grid.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(grid.GetColumnsInfo().GetHighlightColumn(), -1);
    EXPECT_FALSE(grid.leaveTracked);
}

TEST_F(GridMouse, TheCursorShowsBordersAndEditableText)
{
    MakeGrid(3, 3);
    grid.GetRow(1)->ReplaceItem(2, new CUIXGridItem(_variant_t(40000.0, VT_DATE)), FALSE, TRUE);
    grid.AdjustLayout();
    Select(1, 1);
    ASSERT_NE(g_uixGlobalData.cursorHorzSplit, nullptr);
    EXPECT_EQ(CursorAt(CPoint(BorderX(0) - 1, HeaderY())), g_uixGlobalData.cursorHorzSplit);
    EXPECT_EQ(CursorAt(CPoint(BorderX(0) - 1, CellCenter(2, 0).y)), g_uixGlobalData.cursorHorzSplit);
    const HCURSOR hBeam = ::LoadCursor(NULL, IDC_IBEAM);
    EXPECT_EQ(CursorAt(CellCenter(1, 1)), hBeam);
    // A date is not typed as text.
    EXPECT_NE(CursorAt(CellCenter(1, 2)), hBeam);
    // A read-only grid shows no I-beam.
    grid.SetReadOnly(TRUE);
    EXPECT_NE(CursorAt(CellCenter(1, 1)), hBeam);
}

TEST_F(GridMouse, PrintClientPaintsWhatOnDrawPaints)
{
    MakeGrid(3, 5);
    Select(2, 1);
    CRect rect;
    grid.GetClientRect(rect);
    Canvas printed(rect.Width(), rect.Height());
    Canvas drawn(rect.Width(), rect.Height());
    grid.SendMessage(WM_PRINTCLIENT, (WPARAM)printed.dc.GetSafeHdc(), PRF_CLIENT);
    grid.OnDraw(&drawn.dc);
    int nDiffer = 0;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++)
            nDiffer += printed.At(x, y) != drawn.At(x, y);
    EXPECT_EQ(nDiffer, 0);
    EXPECT_GT(printed.Count(RGB(255, 255, 255)), 0);
    // The visual-manager mode is kept.
    grid.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(grid.visualManagerStyle);
    grid.SendMessage(UIXM_ONSETCONTROLVMMODE, FALSE);
    EXPECT_FALSE(grid.visualManagerStyle);
}
