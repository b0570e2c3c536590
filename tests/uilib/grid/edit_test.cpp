// Cells edited in place through real messages: the editor a typed character opens, the value list's combo box,
// the spin control's place and range, type-ahead in a read-only list, the clipboard keys, and every way an edit
// ends (a click outside, the focus leaving, SetCurSel, scrolling, a refused value, Enter, Tab) with the owner's
// notifications.
#include "input_testing.h"

#include "UIXSpinButtonCtrl.h"
#include "fault_testing.h"

#include <functional>
#include <memory>

namespace {

class GridEditing : public InputTest
{
protected:
    // A one-row grid whose second cell holds the value.
    CUIXGridItem* MakeCell(CUIXGridItem* pItem)
    {
        MakeGrid(3, 3);
        grid.GetRow(0)->ReplaceItem(1, pItem, FALSE, TRUE);
        grid.AdjustLayout();
        Select(0, 1);
        return grid.GetRow(0)->ItemAt(1);
    }
    // Opens the active cell's editor as a click on it would.
    BOOL Edit()
    {
        grid.SetBeginEditReason(0x8000);
        CPoint point = grid.GetCurrentItem()->GetRect().CenterPoint();
        return grid.EditItem(grid.GetActiveRow(), &point);
    }

    CWnd other;
};

CString ClipboardText()
{
    CString strText;
    if (!::OpenClipboard(NULL))
        return strText;
    HANDLE hData = ::GetClipboardData(CF_UNICODETEXT);
    if (hData != NULL) {
        strText = (LPCWSTR)::GlobalLock(hData);
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return strText;
}

} // namespace

TEST_F(GridEditing, ATypedCharacterOpensTheEditorHoldingIt)
{
    MakeCell(new CUIXGridItem(_variant_t(1234L)));
    Char(L'7');
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(EditorText(), L"7");
    EXPECT_EQ(::GetFocus(), Editor()->GetSafeHwnd());
    // The owner heard of the start, with the typing reason.
    const GridOwner::Received* pBegin = owner.Last(UIXM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_NE(pBegin, nullptr);
    EXPECT_EQ(pBegin->info.lParam, 0x20000);
    EXPECT_EQ(pBegin->info.nColumn, 1);
    // Escape, Tab and a selection key never start an edit.
    grid.EndEditItem(FALSE);
    grid.SetFocus();
    for (wchar_t ch : {L'\x1b', L'\t'}) {
        Char(ch);
        EXPECT_EQ(Editor(), nullptr) << (int)ch;
    }
    HeldKey ctrl(VK_CONTROL);
    Char(L' ');
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(GridEditing, ABooleanCellListsTheTwoTextsAndKeepsTheApplicationsEntries)
{
    CUIXGridItem* pItem = MakeCell(new CUIXGridItem(_variant_t(true)));
    pItem->AllowEdit(TRUE);
    pItem->valueList.AddTail(_T("Maybe"));
    ASSERT_TRUE(Edit());
    CComboBox* pCombo = (CComboBox*)pItem->GetInPlaceComboWnd();
    ASSERT_NE(pCombo, nullptr);
    ASSERT_EQ(pCombo->GetCount(), 3);
    CString strEntry;
    pCombo->GetLBText(1, strEntry);
    EXPECT_EQ(strEntry, grid.trueText);
    pCombo->GetLBText(2, strEntry);
    EXPECT_EQ(strEntry, grid.falseText);
    // At least 50 pixels wide from the cell's left edge, the closed part's bottom one pixel below the cell's, and
    // a list as tall as the item asks (the platform takes the closed part's height from it).
    CRect rectCombo, rectDropped;
    pCombo->GetWindowRect(rectCombo);
    pCombo->GetDroppedControlRect(rectDropped);
    CRect rectCell = pItem->GetRect();
    grid.ClientToScreen(rectCell);
    EXPECT_GE(rectDropped.right - rectCell.left, 50);
    EXPECT_EQ(pItem->listHeight, 400);
    EXPECT_GT(rectDropped.bottom - rectCombo.bottom, 300);
    pItem->OnClickButton(CPoint(-1, -1));
    SaveWindowPicture(&owner, _T("grid_bool_list"), CRect(0, 0, 0, 200));
    EXPECT_EQ(rectCombo.bottom, rectCell.bottom + 1);
    ASSERT_TRUE(grid.EndEditItem(TRUE));
    // Closing the editor takes away only the two texts it added.
    ASSERT_EQ(pItem->valueList.GetCount(), 1);
    EXPECT_EQ(pItem->valueList.GetHead(), _T("Maybe"));
}

TEST_F(GridEditing, TheSpinSitsLeftOfTheButtonAndSendsARangeOnlyWhenGiven)
{
    struct Case { int nMin; int nMax; int nExpectedLower; int nExpectedUpper; };
    // The up-down control's own range is 0..100 (upper, lower as UDM_GETRANGE32 reads them: 100, 0).
    const Case cases[] = {{0, 0, 100, 0}, {-5, 9, -5, 9}};
    for (const Case& c : cases) {
        CUIXGridItem* pItem = MakeCell(new CUIXGridItem(_variant_t(3L)));
        pItem->flags |= GridItemFlag_Spin | GridItemFlag_Button;
        pItem->spinMin = c.nMin;
        pItem->spinMax = c.nMax;
        ASSERT_TRUE(Edit());
        CWnd* pSpin = pItem->GetInPlaceSpinWnd();
        ASSERT_NE(pSpin, nullptr);
        int nLower = 0, nUpper = 0;
        pSpin->SendMessage(UDM_GETRANGE32, (WPARAM)&nLower, (LPARAM)&nUpper);
        EXPECT_EQ(nLower, c.nExpectedLower) << c.nMin;
        EXPECT_EQ(nUpper, c.nExpectedUpper) << c.nMax;
        CRect rectSpin, rectEdit;
        pSpin->GetWindowRect(rectSpin);
        grid.ScreenToClient(rectSpin);
        Editor()->GetWindowRect(rectEdit);
        grid.ScreenToClient(rectEdit);
        EXPECT_LE(rectSpin.right, pItem->buttonRect.left);
        EXPECT_LE(rectEdit.right, rectSpin.left);
        EXPECT_EQ(pSpin->SendMessage(UDM_GETBUDDY), (LRESULT)Editor()->GetSafeHwnd());
        grid.DestroyWindow();
    }
}

TEST_F(GridEditing, TypeAheadInAReadOnlyListIgnoresCaseAndWraps)
{
    CUIXGridItem* pItem = MakeCell(new CUIXGridItem(_variant_t(L"beta")));
    pItem->SetReadOnly(TRUE);
    pItem->flags |= GridItemFlag_List;
    for (const wchar_t* entry : {L"alpha", L"Beta", L"bravo", L"charlie", L"ALPINE"})
        pItem->valueList.AddTail(entry);
    pItem->SetValue(_variant_t(L"bravo"));
    // From the entry after the current one, round to the start.
    const struct { wchar_t typed; const wchar_t* expected; } steps[] = {
        {L'a', L"ALPINE"}, {L'A', L"alpha"}, {L'b', L"Beta"}, {L'B', L"bravo"}, {L'c', L"charlie"}};
    for (const auto& step : steps) {
        grid.SetFocus();
        Char(step.typed);
        EXPECT_EQ(Wide(pItem->FormatValue()), step.expected) << step.typed;
    }
    // Alt+Down opens the list at once.
    grid.SetFocus();
    {
        HeldKey alt(VK_MENU);
        KeyDown(VK_DOWN, WM_SYSKEYDOWN);
    }
    ASSERT_NE(pItem->GetInPlaceComboWnd(), nullptr);
    EXPECT_NE(pItem->GetInPlaceComboWnd()->SendMessage(CB_GETDROPPEDSTATE), 0);
    // Enter with the list down takes its entry and keeps editing.
    CComboBox* pCombo = (CComboBox*)pItem->GetInPlaceComboWnd();
    pCombo->SetCurSel(3);
    DispatchAsLoop(Editor()->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_TRUE(grid.GetActiveRow()->IsInPlaceEditing());
    EXPECT_EQ(EditorText(), L"charlie");
    EXPECT_EQ(Wide(pItem->FormatValue()), L"charlie");
    SaveWindowPicture(&owner, _T("grid_list_editor"));
}

TEST_F(GridEditing, ClipboardKeysReachTheEditor)
{
    MakeCell(new CUIXGridItem(_variant_t(L"copied text")));
    ASSERT_TRUE(Edit());
    HWND hEdit = Editor()->GetSafeHwnd();
    Editor()->SendMessage(EM_SETSEL, 0, -1);
    {
        HeldKey ctrl(VK_CONTROL);
        DispatchAsLoop(hEdit, WM_KEYDOWN, VK_INSERT, 1);
    }
    EXPECT_EQ(Wide(ClipboardText()), L"copied text");
    {
        HeldKey shift(VK_SHIFT);
        DispatchAsLoop(hEdit, WM_KEYDOWN, VK_DELETE, 1);
        EXPECT_EQ(EditorText(), L"");
        DispatchAsLoop(hEdit, WM_KEYDOWN, VK_INSERT, 1);
        DispatchAsLoop(hEdit, WM_KEYDOWN, VK_INSERT, 1);
    }
    EXPECT_EQ(EditorText(), L"copied textcopied text");
}

// How an edit ends: whether the typed text is kept, and the end reason the owner reads.
TEST_F(GridEditing, EndingAnEdit)
{
    struct Case
    {
        const char* name;
        std::function<void()> end;
        BOOL kept;
        DWORD reason;
    };
    const Case cases[] = {
        {"a click outside", [this] { Click(CellCenter(2, 2)); }, TRUE, 0x20004},
        {"the focus to another window", [this] { other.SetFocus(); }, TRUE, 0x10004},
        {"SetCurSel", [this] { Select(2, 0); }, FALSE, 0x20002},
        {"horizontal scrolling", [this] { grid.SendMessage(WM_HSCROLL, SB_LINERIGHT); }, FALSE, 0x40002},
        {"vertical scrolling", [this] { grid.SendMessage(WM_VSCROLL, SB_LINEDOWN); }, TRUE, 0x40004},
        {"Enter", [this] { DispatchAsLoop(Editor()->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1); }, TRUE, 0x11},
        {"Escape", [this] { DispatchAsLoop(Editor()->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1); }, FALSE, 0x402},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGrid(3, 40, CRect(0, 0, 200, 150));
        other.CreateEx(0, _T("EDIT"), _T(""), WS_CHILD | WS_VISIBLE, CRect(300, 200, 380, 220), &owner, 9);
        Select(0, 1);
        CUIXGridItem* pItem = Item(0, 1);
        Char(L'x');
        ASSERT_EQ(EditorText(), L"x");
        owner.received.clear();
        c.end();
        EXPECT_EQ(pItem->GetInPlaceWnd(), nullptr);
        EXPECT_EQ(Wide(pItem->FormatValue()), c.kept ? L"x" : L"r0c1");
        // Posted: the owner hears of the end only after the edit has ended.
        EXPECT_EQ(owner.Count(UIXM_GRID_ITEM_ENDINPLACEEDIT), 0);
        DispatchPosted(owner.GetSafeHwnd(), UIXM_GRID_ITEM_ENDINPLACEEDIT);
        const GridOwner::Received* pEnd = owner.Last(UIXM_GRID_ITEM_ENDINPLACEEDIT);
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ((DWORD)pEnd->info.lParam, c.reason);
        EXPECT_EQ(::GetCapture(), nullptr);
        other.DestroyWindow();
        grid.DestroyWindow();
    }
}

// A grid destroyed while a cell's editor has the focus. Its rows go with their cells' editors, and the editor's
// last notice (the focus it loses as it goes) reaches the grid while the rows are being deleted: the grid reads
// none of them then (the heap checks' entry fills what was freed), and the owner hears of no edit ending in a cell
// that is gone.
TEST_F(GridEditing, AGridDestroyedWhileACellsEditorHasTheFocusReadsNoDeletedRow)
{
    MakeGrid(3, 3);
    Select(0, 1);
    Char(L'x');
    ASSERT_NE(Editor(), nullptr);
    const HWND hEditor = Editor()->GetSafeHwnd();
    ASSERT_EQ(::GetFocus(), hEditor);
    owner.received.clear();
    FaultWatch faults;
    grid.DestroyWindow();
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_FALSE(::IsWindow(hEditor));
    EXPECT_EQ(DispatchPosted(owner.GetSafeHwnd(), UIXM_GRID_ITEM_ENDINPLACEEDIT), 0);
    EXPECT_EQ(grid.GetActiveRow(), nullptr);
}

// A grid object deleted while its window lives and a cell's editor has the focus: the window goes first, as
// destroyed by hand, so the rows are not deleted under an editor that still tells the grid it loses the focus.
TEST_F(GridEditing, AGridDeletedWithItsWindowAliveWhileACellIsEditedReadsNoDeletedRow)
{
    auto doomed = std::make_unique<CUIXGridCtrl>();
    ASSERT_TRUE(doomed->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &owner, 403));
    for (int c = 0; c < 3; c++)
        doomed->InsertColumn(c, _T("c"), 80);
    doomed->AddRow(TextRow(*doomed, {L"a", L"b", L"c"}), FALSE);
    doomed->AdjustLayout();
    doomed->SetCurSel(CUIXGridCellId(0, 1));
    doomed->SetFocus();
    Char(L'y');
    ASSERT_NE(doomed->GetActiveRow()->GetInPlaceEditWnd(), nullptr);
    const HWND hEditor = ::GetFocus();
    ASSERT_EQ(hEditor, doomed->GetActiveRow()->GetInPlaceEditWnd()->GetSafeHwnd());
    const HWND hGrid = doomed->GetSafeHwnd();
    FaultWatch faults;
    doomed.reset();
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_FALSE(::IsWindow(hEditor));
    EXPECT_FALSE(::IsWindow(hGrid));
    EXPECT_EQ(DispatchPosted(owner.GetSafeHwnd(), UIXM_GRID_ITEM_ENDINPLACEEDIT), 0);
}

// The notice of an edit's end is posted to the owner and carries the grid's own record, which names the cell. A
// grid deleted before the owner reads it takes the notice with it: the owner never reads the record of a grid (or
// a cell) that is gone. A notice of another grid waiting beside it stays.
TEST_F(GridEditing, AGridDeletedBeforeItsOwnerReadsTheEndOfAnEditTakesTheNoticeWithIt)
{
    MakeGrid(3, 3);
    auto doomed = std::make_unique<CUIXGridCtrl>();
    ASSERT_TRUE(doomed->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &owner, 403));
    doomed->InsertColumn(0, _T("c0"), 80);
    doomed->AddRow(TextRow(*doomed, {L"a"}), FALSE);
    doomed->AdjustLayout();
    // An edit ended in each grid, the doomed one's last; both notices wait in the owner's queue.
    Select(0, 1);
    Char(L'x');
    ASSERT_NE(Editor(), nullptr);
    DispatchAsLoop(Editor()->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1);
    doomed->SetCurSel(CUIXGridCellId(0, 0));
    doomed->SetFocus();
    Char(L'y');
    ASSERT_NE(doomed->GetActiveRow()->GetInPlaceEditWnd(), nullptr);
    DispatchAsLoop(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_EQ(doomed->GetActiveRow()->GetInPlaceEditWnd(), nullptr);
    owner.received.clear();
    doomed->DestroyWindow();
    doomed.reset();
    EXPECT_EQ(DispatchPosted(owner.GetSafeHwnd(), UIXM_GRID_ITEM_ENDINPLACEEDIT), 1);
    const GridOwner::Received* pEnd = owner.Last(UIXM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->wParam, 400u);
}

// A grid that refuses a value and lets Tab leave the editor, moving on as the owner of the end asks.
class TabGrid : public CUIXGridCtrl
{
public:
    BOOL HandlesKeyInEdit(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        return nChar == VK_TAB || CUIXGridCtrl::HandlesKeyInEdit(nChar, nRepCnt, nFlags);
    }
    BOOL ValidateItemData(CUIXGridRow* pRow) override
    {
        CString strText;
        pRow->GetInPlaceEditWnd()->GetWindowText(strText);
        return strText != _T("bad");
    }
};

TEST_F(GridEditing, ARefusedValueKeepsTheEditorAndTabWrapsAcrossRows)
{
    TabGrid tabGrid;
    ASSERT_TRUE(tabGrid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &owner, 401));
    for (int c = 0; c < 3; c++)
        tabGrid.InsertColumn(c, _T("c"), 80);
    for (int r = 0; r < 3; r++)
        tabGrid.AddRow(TextRow(tabGrid, {L"a", L"b", L"c"}), FALSE);
    tabGrid.AdjustLayout();
    tabGrid.SetCurSel(CUIXGridCellId(0, 2));
    tabGrid.SetFocus();
    Char(L'x');
    HWND hEdit = ::GetFocus();
    ::SetWindowText(hEdit, _T("bad"));
    DispatchAsLoop(hEdit, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_TRUE(tabGrid.GetActiveRow()->IsInPlaceEditing());
    EXPECT_NE(tabGrid.GetActiveRow()->GetInPlaceEditWnd(), nullptr);

    // Tab from the last column: the first column of the next row; Shift+Tab back round to the last column.
    ::SetWindowText(hEdit, _T("good"));
    DispatchAsLoop(hEdit, WM_KEYDOWN, VK_TAB, 1);
    ASSERT_EQ(tabGrid.GetActiveRow()->GetInPlaceEditWnd(), nullptr);
    // The owner moves on as the end's reason says.
    DispatchPosted(owner.GetSafeHwnd(), UIXM_GRID_ITEM_ENDINPLACEEDIT);
    const GridOwner::Received* pEnd = owner.Last(UIXM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->info.lParam, 0x21);
    EXPECT_TRUE(tabGrid.MoveAfterEdit(tabGrid.GetMoveFlagsAfterEdit(NULL, (DWORD)pEnd->info.lParam)));
    EXPECT_EQ(tabGrid.GetCurSel(), CUIXGridCellId(1, 0));
    EXPECT_TRUE(tabGrid.MoveAfterEdit(tabGrid.GetMoveFlagsAfterEdit(NULL, 0x21 | 0x1000)));
    EXPECT_EQ(tabGrid.GetCurSel(), CUIXGridCellId(0, 2));
    EXPECT_EQ(Wide(tabGrid.GetRow(0)->ItemAt(2)->FormatValue()), L"good");
    tabGrid.DestroyWindow();
}
