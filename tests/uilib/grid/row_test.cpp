// The grid row: sub-rows in the grid's row list after their parent's descendants, the extra-line total kept on
// binding, expanding and removing, replacing the current item, the double-click notification, names, and the row's
// archive image read back with all six values.
#include "grid_testing.h"

#include "UIXWorkspace.h"

#include <memory>
#include <vector>

namespace {

std::vector<CUIXGridRow*> RowList(const CUIXGridCtrl& grid)
{
    return ListValues(grid.rows);
}

class ExpandCountingRow : public CUIXGridRow
{
public:
    ExpandCountingRow() : CUIXGridRow(CString(_T("group"))) {}
    void OnExpand(BOOL bExpand) override { expands.push_back(bExpand); }
    std::vector<BOOL> expands;
};

TEST(GridRow, SubRowsFollowTheirParentsDescendantsInTheRowList)
{
    CUIXGridCtrl grid;
    grid.InsertColumn(0, _T("c"), 50);
    CUIXGridRow* pParent = grid.CreateRow(1);
    pParent->AllowSubRows();
    CUIXGridRow* pFirst = grid.CreateRow(1);
    pFirst->AllowSubRows();
    CUIXGridRow* pGrandChild = grid.CreateRow(1);
    CUIXGridRow* pSecond = grid.CreateRow(1);
    CUIXGridRow* pNext = grid.CreateRow(1);

    EXPECT_EQ(grid.AddRow(pParent, FALSE), 0);
    EXPECT_TRUE(pParent->AddSubRow(pFirst, FALSE));
    EXPECT_TRUE(pFirst->AddSubRow(pGrandChild, FALSE));
    EXPECT_TRUE(pParent->AddSubRow(pSecond, FALSE));
    EXPECT_EQ(grid.AddRow(pNext, FALSE), 4);
    EXPECT_EQ(RowList(grid), std::vector<CUIXGridRow*>({pParent, pFirst, pGrandChild, pSecond, pNext}));
    EXPECT_EQ(grid.GetRowCount(), 5);

    EXPECT_EQ(pParent->GetSubRowCount(), 2);
    EXPECT_EQ(pParent->GetSubRowCount(TRUE), 3);
    EXPECT_EQ(pGrandChild->GetHierarchyLevel(), 2);
    EXPECT_TRUE(pParent->IsSubRow(pGrandChild));
    EXPECT_FALSE(pFirst->IsSubRow(pSecond));
    EXPECT_EQ(pParent->FindSubRow(3), pSecond);
    EXPECT_EQ(pParent->GetSubRow(1), pSecond);
    EXPECT_EQ(pParent->GetSubRow(2), nullptr);
    // A row that is no group takes no sub-rows.
    CUIXGridRow* pLoose = grid.CreateRow(1);
    EXPECT_FALSE(pNext->AddSubRow(pLoose));
    delete pLoose;
}

TEST(GridRow, NamesAndItemTexts)
{
    CUIXGridCtrl grid;
    std::unique_ptr<CUIXGridRow> pPlain(TextRow(grid, {L"a", L"1"}));
    EXPECT_EQ(Wide(pPlain->GetName()), L"");
    EXPECT_EQ(Wide(pPlain->FormatItemsText()), L"a, 1");
    std::unique_ptr<CUIXGridRow> pEmpty(grid.NewRow());
    EXPECT_EQ(Wide(pEmpty->FormatItemsText()), L"There is no items in this row.");
    pEmpty->AllowSubRows();
    EXPECT_EQ(Wide(pEmpty->GetName()), L"Group");
    // A group row made for grouping is named by the grid, else "Group".
    pEmpty->flags = CUIXGridRow::kGroupByValueRow;
    EXPECT_EQ(Wide(pEmpty->GetName()), L"Group");
}

TEST(GridRow, ReplacingAnItemAlwaysDeletesTheOldOne)
{
    CUIXGridCtrl grid;
    std::unique_ptr<CUIXGridRow> pRow(TextRow(grid, {L"a"}));
    int nDestroyed = 0;
    CUIXGridItem spare;
    EXPECT_FALSE(pRow->ReplaceItem(1, &spare)); // out of range: the caller keeps its item
    ASSERT_TRUE(pRow->ReplaceItem(0, new CountingItem(nDestroyed)));
    ASSERT_TRUE(pRow->ReplaceItem(0, new CUIXGridItem(_variant_t(L"b"))));
    EXPECT_EQ(nDestroyed, 1);
    EXPECT_EQ(pRow->ItemAt(0)->GetColumnId(), 0);
    EXPECT_EQ(pRow->ItemAt(0)->GetOwnerRow(), pRow.get());
}

// A row of the archive tests: every stored value away from its initial one.
void FillStoredFields(CUIXGridRow& row)
{
    row.data = 0x11;
    row.group = TRUE;
    row.enabled = FALSE;
    row.flags = 0x100;
    row.lineCount = 3;
}

const std::vector<BYTE> kRowImage = {
    0x11, 0x00, 0x00, 0x00, // data
    0x01, 0x00, 0x00, 0x00, // group
    0x00, 0x00, 0x00, 0x00, // enabled
    0x01, 0x00, 0x00, 0x00, // edit allowed
    0x00, 0x01, 0x00, 0x00, // flags
    0x03, 0x00, 0x00, 0x00, // lines
};

TEST(GridRow, TheArchiveImageIsPinnedAndReadsBackByClassName)
{
    CUIXGridRow row;
    FillStoredFields(row);
    EXPECT_EQ(StoreArchive([&](CArchive& ar) { row.Serialize(ar); }), kRowImage);

    const std::vector<BYTE> image = StoreArchive([&](CArchive& ar) { ar.WriteObject(&row); });
    CObject* pObject = nullptr;
    LoadArchive(image, [&](CArchive& ar) { pObject = ar.ReadObject(NULL); });
    std::unique_ptr<CObject> owned(pObject);
    CUIXGridRow* pRead = DYNAMIC_DOWNCAST(CUIXGridRow, pObject);
    ASSERT_NE(pRead, nullptr);
    EXPECT_STREQ(pObject->GetRuntimeClass()->m_lpszClassName, "CUIXGridRow");
    EXPECT_EQ(StoreArchive([&](CArchive& ar) { pRead->Serialize(ar); }), kRowImage);
}

TEST(GridRow, AReaderTakesTheSixValuesTheWriterWrites)
{
    struct Case
    {
        const char* name;
        bool workspace;
        int major;
        int minor;
        int lines;
        bool consumedAll;
    };
    const Case cases[] = {
        // Without a workspace every image comes from this writer: six values.
        {"no workspace", false, 0, 0, 3, true},
        {"new state", true, 2, 0, 3, true},
        // A workspace that keeps older state stands for images of five values.
        {"old state", true, 1, 80, 1, false},
    };
    CUIXWorkspace* pSaved = CUIXWorkspace::instance;
    for (const Case& c : cases) {
        CUIXWorkspace workspace;
        workspace.DataVersionMajor = c.major;
        workspace.DataVersionMinor = c.minor;
        CUIXWorkspace::instance = c.workspace ? &workspace : NULL;
        CUIXGridRow row;
        LoadArchive(kRowImage, [&](CArchive& ar) {
            EXPECT_TRUE(row.ReadRow(ar, FALSE));
            EXPECT_EQ(ar.IsBufferEmpty() != FALSE, c.consumedAll) << c.name;
        });
        EXPECT_EQ(row.lineCount, c.lines) << c.name;
        EXPECT_EQ(row.data, 0x11u) << c.name;
        EXPECT_TRUE(row.group) << c.name;
        EXPECT_FALSE(row.enabled) << c.name;
        EXPECT_EQ(row.flags, 0x100u) << c.name;
    }
    CUIXWorkspace::instance = pSaved;
}

class GridRowWindowTest : public GridTest
{
protected:
    // A grid of two columns holding one laid-out row of two texts.
    CUIXGridRow* CreateGridWithOneRow()
    {
        CreateGrid();
        AddColumns({60, 60});
        CUIXGridRow* pRow = TextRow(grid, {L"a", L"b"});
        grid.AddRow(pRow, FALSE);
        grid.AdjustLayout();
        return pRow;
    }
};

TEST_F(GridRowWindowTest, BindingExpandingAndRemovingKeepTheExtraLineTotal)
{
    CreateGrid();
    AddColumns({60, 60});
    ExpandCountingRow* pGroup = new ExpandCountingRow;
    CUIXGridRow* pTwo = grid.CreateMultiLineRow(2);
    CUIXGridRow* pThree = grid.CreateMultiLineRow(3);
    grid.AddRow(pGroup, FALSE);
    pGroup->AddSubRow(pTwo, FALSE);
    pGroup->AddSubRow(pThree, FALSE);
    EXPECT_EQ(grid.extraLines, 3);
    EXPECT_EQ(pGroup->multiLineSubRows, 2);

    pGroup->Expand(FALSE);
    EXPECT_EQ(grid.extraLines, 0);
    pGroup->Expand(FALSE); // the state it has: nothing happens, not even the hook
    pGroup->Expand(TRUE);
    EXPECT_EQ(grid.extraLines, 3);
    EXPECT_EQ(pGroup->expands, std::vector<BOOL>({FALSE, TRUE}));

    // The expanded sub-rows are laid out as tall as their lines.
    grid.AdjustLayout();
    EXPECT_EQ(pThree->GetRect().Height(), 3 * grid.GetRowHeight());

    ASSERT_TRUE(grid.RemoveRow(pThree, FALSE));
    EXPECT_EQ(grid.extraLines, 1);
    EXPECT_EQ(pGroup->multiLineSubRows, 1);
    EXPECT_EQ(pGroup->GetSubRowCount(), 1);

    // A row without sub-rows does not expand.
    pTwo->AllowSubRows();
    pTwo->Expand(FALSE);
    EXPECT_TRUE(pTwo->IsExpanded());
}

TEST_F(GridRowWindowTest, ReplacingTheCurrentItemMakesTheNewOneCurrent)
{
    CUIXGridRow* pRow = CreateGridWithOneRow();
    ASSERT_TRUE(grid.SetCurSel(CUIXGridCellId(0, 1)));
    CUIXGridItem* pOld = pRow->ItemAt(1);
    ASSERT_EQ(grid.GetCurrentItem(), pOld);
    const CRect rectOld = pOld->cellRect;
    CUIXGridItem* pNew = new CUIXGridItem(_variant_t(L"c"));
    ASSERT_TRUE(pRow->ReplaceItem(1, pNew, TRUE, TRUE));
    EXPECT_EQ(grid.GetCurrentItem(), pNew);
    EXPECT_EQ(pNew->cellRect, rectOld); // laid out again in the row's place
    EXPECT_EQ(pRow->GetRowId(), 0);
}

TEST_F(GridRowWindowTest, ADoubleClickTellsTheOwnerWhichCell)
{
    CUIXGridRow* pRow = CreateGridWithOneRow();
    const CPoint ptItem = pRow->ItemAt(1)->cellRect.CenterPoint();

    EXPECT_FALSE(pRow->OnDblClick(ptItem)); // the item has no editor to step through
    const GridOwner::Received* pLast = owner.Last(UIXM_GRID_ITEM_DBLCLICK);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->wParam, 0u);
    EXPECT_EQ(pLast->lParam, (LPARAM)pRow->ItemAt(1));

    // Outside every cell the owner still hears, with no item.
    EXPECT_FALSE(pRow->OnDblClick(CPoint(-50, -50)));
    EXPECT_EQ(owner.Last(UIXM_GRID_ITEM_DBLCLICK)->lParam, 0);

    owner.dblClickAnswer = 1;
    EXPECT_TRUE(pRow->OnDblClick(ptItem));
    EXPECT_EQ(owner.Count(UIXM_GRID_ITEM_DBLCLICK), 3);
}

TEST_F(GridRowWindowTest, HitTestingFindsTheCellTheExpandBoxOrTheRow)
{
    CreateGrid();
    AddColumns({60, 60});
    CUIXGridRow* pGroup = TextRow(grid, {L"g"});
    pGroup->AllowSubRows();
    grid.AddRow(pGroup, FALSE);
    CUIXGridRow* pRow = TextRow(grid, {L"a", L"b"});
    pGroup->AddSubRow(pRow, FALSE);
    grid.AdjustLayout();

    int nColumn = -2;
    CUIXGridItem* pItem = NULL;
    int nArea = -1;
    const CRect rectGroup = pGroup->GetRect();
    EXPECT_EQ(pGroup->HitTest(CPoint(rectGroup.left + 2, rectGroup.CenterPoint().y), nColumn, pItem, &nArea), pGroup);
    EXPECT_EQ(nArea, CUIXGridRow::hitExpandBox);
    EXPECT_EQ(nColumn, -1);
    EXPECT_EQ(pRow->HitTest(pRow->ItemAt(1)->cellRect.CenterPoint(), nColumn, pItem, &nArea), pRow);
    EXPECT_EQ(nColumn, 1);
    EXPECT_EQ(pItem, pRow->ItemAt(1));
    EXPECT_EQ(nArea, CUIXGridItem::kHitValue);
    // The leading strip of a sub-row holds no cell.
    const CRect rectRow = pRow->GetRect();
    EXPECT_EQ(pRow->HitTest(CPoint(rectRow.left + 1, rectRow.CenterPoint().y), nColumn, pItem, &nArea), pRow);
    EXPECT_EQ(nArea, CUIXGridRow::hitRow);
    EXPECT_EQ(pItem, nullptr);
    EXPECT_EQ(pRow->HitTest(CPoint(rectRow.left, rectRow.bottom + 5), nColumn, pItem, &nArea), nullptr);
}

} // namespace
