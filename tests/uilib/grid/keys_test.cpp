// The grid's keyboard through real WM_KEYDOWN messages, as a table of key, held modifiers and starting cell:
// moving, extending, paging over caption rows, Home and End with hidden rows, selecting everything, expanding
// groups and starting edits; and the dialog code.
#include "input_testing.h"

#include "UIXGridCaptionRow.h"

#include <memory>

namespace {

class GridKeys : public InputTest
{
protected:
    void Press(UINT nKey, WORD wHeld = 0, WORD wHeld2 = 0)
    {
        std::unique_ptr<HeldKey> held, held2;
        if (wHeld != 0)
            held = std::make_unique<HeldKey>(wHeld);
        if (wHeld2 != 0)
            held2 = std::make_unique<HeldKey>(wHeld2);
        KeyDown(nKey);
    }
    int SelectionCount() const { return grid.GetSelectionCount(); }
};

} // namespace

TEST_F(GridKeys, MovesFromACell)
{
    struct Case
    {
        const char* name;
        UINT key;
        WORD held;
        CUIXGridCellId start;
        CUIXGridCellId active; // the active cell afterwards
        CUIXGridCellId end;    // the selection end afterwards
    };
    const Case cases[] = {
        {"Right", VK_RIGHT, 0, {2, 1}, {2, 2}, {2, 2}},
        {"Left", VK_LEFT, 0, {2, 1}, {2, 0}, {2, 0}},
        {"Left on the first column selects the row", VK_LEFT, 0, {2, 0}, {2, -1}, {2, -1}},
        {"Right on the last column keeps the cell", VK_RIGHT, 0, {2, 3}, {2, 3}, {2, 3}},
        {"Down", VK_DOWN, 0, {2, 1}, {3, 1}, {3, 1}},
        {"Up", VK_UP, 0, {2, 1}, {1, 1}, {1, 1}},
        {"Shift+Down extends", VK_DOWN, VK_SHIFT, {2, 1}, {2, 1}, {3, 1}},
        {"Shift+Right extends", VK_RIGHT, VK_SHIFT, {2, 1}, {2, 1}, {2, 2}},
        {"Ctrl+Right does nothing", VK_RIGHT, VK_CONTROL, {2, 1}, {2, 1}, {2, 1}},
        {"Home", VK_HOME, 0, {5, 2}, {0, 2}, {0, 2}},
        {"End", VK_END, 0, {5, 2}, {29, 2}, {29, 2}},
        {"Page Down", VK_NEXT, 0, {0, 1}, {-2, 1}, {-2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGrid(4, 30, CRect(0, 0, 420, 200));
        Select(c.start.m_nRow, c.start.m_nColumn);
        Press(c.key, c.held);
        if (c.active.m_nRow == -2) {
            // A page: further than the rows on screen, the new row in view.
            EXPECT_GT(grid.GetCurSel().m_nRow, 4);
            EXPECT_EQ(grid.GetCurSel().m_nColumn, c.active.m_nColumn);
            const CRect rectRow = grid.GetActiveRow()->GetRect();
            EXPECT_GE(rectRow.top, grid.GetListArea().top - 1);
            EXPECT_LE(rectRow.bottom, grid.GetListArea().bottom);
        } else {
            EXPECT_EQ(grid.GetCurSel(), c.active);
            EXPECT_EQ(grid.selectionEndId, c.end);
        }
        grid.DestroyWindow();
    }
}

TEST_F(GridKeys, LeftAndRightScrollAtTheEdges)
{
    MakeGrid(8, 5, CRect(0, 0, 300, 200));
    // Right on the last column scrolls to the right edge and keeps the selection.
    Select(1, 7);
    grid.SendMessage(WM_HSCROLL, SB_LEFT);
    Press(VK_RIGHT);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(1, 7));
    EXPECT_GT(grid.GetHorzScrollOffset(), 0);
    // Left on the first column of a scrolled grid scrolls back instead of taking the row.
    Select(1, 0);
    grid.SendMessage(WM_HSCROLL, SB_RIGHT);
    ASSERT_GT(grid.GetHorzScrollOffset(), 0);
    Press(VK_LEFT);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(1, 0));
    EXPECT_EQ(grid.GetHorzScrollOffset(), 0);
    Press(VK_LEFT);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(1, -1));
}

TEST_F(GridKeys, UpAndDownStepOverCaptionRowsAndPageUpLeavesOne)
{
    CreateGrid(CRect(0, 0, 400, 200));
    AddColumns({80, 80});
    // Caption rows at 0, 5, 10, ...
    for (int i = 0; i < 30; i++) {
        if (i % 5 == 0)
            grid.AddRow(grid.CreateCaptionRow(_T("Caption")), FALSE);
        else
            grid.AddRow(grid.CreateRow(2), FALSE);
    }
    grid.AdjustLayout();
    grid.SetFocus();
    Select(4, 0);
    Press(VK_DOWN);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(6, 0));
    Press(VK_UP);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(4, 0));
    // Paging never ends on a caption row.
    for (int i = 0; i < 3; i++) {
        Press(VK_NEXT);
        EXPECT_TRUE(grid.GetActiveRow()->CanSelect()) << grid.GetCurSel().m_nRow;
    }
    for (int i = 0; i < 3; i++) {
        Press(VK_PRIOR);
        EXPECT_TRUE(grid.GetActiveRow()->CanSelect()) << grid.GetCurSel().m_nRow;
    }
    // Home lands past the caption row at the top.
    Select(8, 1);
    Press(VK_HOME);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(1, 1));
}

TEST_F(GridKeys, HomeAndEndSkipHiddenRows)
{
    CreateGrid(CRect(0, 0, 400, 200));
    AddColumns({80});
    CUIXGridRow* pGroup = grid.CreateGroupRow(_T("group"));
    grid.AddRow(grid.CreateRow(1), FALSE);
    grid.AddRow(pGroup, FALSE);
    for (int i = 0; i < 3; i++)
        pGroup->AddSubRow(grid.CreateRow(1), FALSE);
    pGroup->Expand(FALSE);
    grid.AdjustLayout();
    grid.SetFocus();
    Select(0, 0);
    Press(VK_END);
    // The collapsed group's rows are hidden: End lands on the group.
    EXPECT_EQ(grid.GetCurSel().m_nRow, pGroup->GetRowId());
    Press(VK_HOME);
    EXPECT_EQ(grid.GetCurSel().m_nRow, 0);
}

TEST_F(GridKeys, SelectionKeys)
{
    struct Case
    {
        const char* name;
        UINT key;
        WORD held;
        WORD held2;
        BOOL all;
        CUIXGridRange range; // the one range afterwards, when not everything
    };
    const Case cases[] = {
        {"Ctrl+A", 'A', VK_CONTROL, 0, TRUE, {}},
        {"Ctrl+Shift+Space", VK_SPACE, VK_CONTROL, VK_SHIFT, TRUE, {}},
        {"Shift+Space takes whole rows", VK_SPACE, VK_SHIFT, 0, FALSE, CUIXGridRange(0, 1, 3, 2)},
        {"Ctrl+Space takes whole columns", VK_SPACE, VK_CONTROL, 0, FALSE, CUIXGridRange(1, 0, 2, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.GetColumnsInfo().RemoveAllColumns();
        MakeGrid(4, 6);
        Select(1, 1);
        grid.SetCurSel(CUIXGridCellId(2, 2), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD);
        Press(c.key, c.held, c.held2);
        EXPECT_EQ(grid.IsAllSelected(), c.all);
        // The active cell stays.
        EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(1, 1));
        CUIXGridRange range;
        if (!c.all && grid.GetSelection(grid.GetSelectionCount() - 1, range)) {
            EXPECT_EQ(range, c.range);
        }
        grid.DestroyWindow();
    }
}

TEST_F(GridKeys, FunctionAndKeypadKeys)
{
    MakeGrid(3, 4);
    CUIXGridItem* pList = Item(1, 1);
    pList->flags |= GridItemFlag_List;
    pList->valueList.AddTail(_T("r1c1"));
    pList->valueList.AddTail(_T("other"));
    Select(0, 1);
    // F2 edits with the caret at the start.
    Press(VK_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(EditorText(), L"r0c1");
    EXPECT_EQ(Editor()->SendMessage(EM_GETSEL), 0);
    grid.EndEditItem(FALSE);
    grid.SetFocus();
    // F4 on a list cell edits and drops the list, the text selected.
    Select(1, 1);
    Press(VK_F4);
    ASSERT_NE(pList->GetInPlaceComboWnd(), nullptr);
    EXPECT_EQ(Editor()->SendMessage(EM_GETSEL), 0);
    grid.EndEditItem(FALSE);
    grid.SetFocus();

    // Keypad + and - expand and collapse a group row; Enter toggles it.
    CUIXGridRow* pGroup = grid.CreateGroupRow(_T("group"));
    grid.AddRow(pGroup, FALSE);
    pGroup->AddSubRow(grid.CreateRow(3), FALSE);
    grid.AdjustLayout();
    grid.SetCurRow(pGroup);
    ASSERT_TRUE(pGroup->IsExpanded());
    Press(VK_SUBTRACT);
    EXPECT_FALSE(pGroup->IsExpanded());
    Press(VK_SUBTRACT);
    EXPECT_FALSE(pGroup->IsExpanded());
    Press(VK_ADD);
    EXPECT_TRUE(pGroup->IsExpanded());
    Press(VK_RETURN);
    EXPECT_FALSE(pGroup->IsExpanded());
}

TEST_F(GridKeys, AnswersArrowsAndCharactersToADialog)
{
    MakeGrid(2, 2);
    EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE), 0x81);
}

TEST_F(GridKeys, F2OnABooleanCellLeavesTheMouseFree)
{
    MakeGrid(2, 2);
    grid.GetRow(0)->ReplaceItem(1, new CUIXGridItem(_variant_t(true)), FALSE, TRUE);
    grid.AdjustLayout();
    Select(0, 1);
    Press(VK_F2);
    // No editor opens for it, so nothing would ever release a capture taken for one.
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_NE(::GetCapture(), grid.GetSafeHwnd());
}

TEST_F(GridKeys, UpFromTheFirstRowInViewScrollsOneRowNotToTheTop)
{
    MakeGrid(2, 60, CRect(0, 0, 300, 200));
    for (int i = 0; i < 20; i++)
        grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    // Row 20 is now the first row in view: the hit test of the row above finds nothing.
    Select(20, 1);
    ASSERT_GT(grid.GetRow(20)->GetRect().bottom, grid.GetListArea().top);
    ASSERT_LE(grid.GetRow(19)->GetRect().bottom, grid.GetListArea().top);
    Press(VK_UP);
    EXPECT_EQ(grid.GetCurSel(), CUIXGridCellId(19, 1));
    EXPECT_GT(grid.GetVertScrollOffset(), 0);
}
