// The grid's filter popup with its value list: what the list shows for the column's values and the search
// text, how item 0 and the values follow each other, what OK stores in the column's entry and sends the grid,
// and which rows the entry filters out.
#include "input_testing.h"

#include "UIXGridFilterPopupMenu.h"
#include "canvas_testing.h"
#include "uilib_res.h"

#include <string>
#include <vector>

namespace {

// Opens the grid's filter popup and checks both ends of it: the list it shows and the entry it
// leaves in grid.filter. A test adds rows, opens the popup with Open, may change the list through
// Type or ClickCheck, confirms with OK and reads the column's entry, which outlives the popup. The
// dialog pointer from Open is good only while that popup is open. The last two tests work on the
// value list and the filter directly, without a window.
const int kChecked = 1;
const int kIndeterminate = 2;

class FilterPopup : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        MakeGrid(2, 0);
        grid.columnFilter = TRUE;
        grid.filterMenu = TRUE;
        // The fixture owns this filter: TearDown deletes it and clears the grid's pointer, so that
        // nothing later reaches the deleted object.
        grid.filter = grid.CreateFilter();
        grid.AdjustLayout();
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a test with its popup open. The popup has to go before the
        // filter, because its dialog writes into that filter's entries.
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        Pump();
        delete grid.filter;
        grid.filter = NULL;
        InputTest::TearDown();
    }
    void AddRows(std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts) {
            // CreateRow(0) gives a row without items, so the two AddItem calls fill columns 0 and
            // 1 in turn.
            CUIXGridRow* pRow = grid.CreateRow(0);
            pRow->AddItem(new CUIXGridItem(_variant_t(text)));
            pRow->AddItem(new CUIXGridItem(_variant_t(L"x")));
            grid.AddRow(pRow, FALSE);
        }
        grid.AdjustLayout();
    }
    // Opens column 0's popup as its header button does; the dialog inside it.
    CUIXGridFilterListDlg* Open()
    {
        CRect rectCell;
        grid.GetColumnsInfo().GetColumnRect(0, rectCell);
        Click(grid.GetHeaderButtonRect(rectCell, 0).CenterPoint());
        Pump();
        // The cast gives NULL when no popup opened or another kind did, and Open then answers
        // NULL; callers assert on that before they use the dialog.
        popup = DYNAMIC_DOWNCAST(CUIXGridFilterPopupMenu, CUIXPopupMenu::GetActivePopupMenu());
        return popup != NULL && popup->Dialog.GetSafeHwnd() != NULL ? &popup->Dialog : NULL;
    }
    // The list as text: one entry per item, its check state then its text.
    static std::vector<std::wstring> Items(CUIXGridFilterListDlg& dlg)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < dlg.ValueList.GetCount(); i++) {
            CString strText;
            dlg.ValueList.GetText(i, strText);
            // One comparison thus covers order, check state and text: "1 Abc" is a checked Abc, "2
            // (Select All)" an indeterminate item 0.
            items.push_back(std::to_wstring(dlg.ValueList.GetCheck(i)) + L" " + (LPCTSTR)strText);
        }
        return items;
    }
    // A click on the item's check box, as the user makes it.
    static void ClickCheck(CUIXGridFilterListDlg& dlg, int nItem)
    {
        CRect rect;
        dlg.ValueList.GetItemRect(nItem, rect);
        // The point lies 6 pixels in from the item's left edge at half its height. The rectangle
        // is in the list's client coordinates, so the item must be scrolled into view.
        const LPARAM lParam = MAKELPARAM(rect.left + 6, rect.CenterPoint().y);
        DispatchAsLoop(dlg.ValueList.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        DispatchAsLoop(dlg.ValueList.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
        Pump();
    }
    static void Type(CUIXGridFilterListDlg& dlg, LPCTSTR lpszText)
    {
        dlg.SearchEdit.SetFocus();
        for (LPCTSTR p = lpszText; *p; p++)
            DispatchAsLoop(dlg.SearchEdit.GetSafeHwnd(), WM_CHAR, *p, 1);
        Pump();
    }
    CUIXGridFilterPopupMenu* popup = NULL;
};

} // namespace

TEST_F(FilterPopup, AColumnWithoutRowsShowsOnlyADisabledSelectAll)
{
    CUIXGridFilterListDlg* pDlg = Open();
    ASSERT_NE(nullptr, pDlg);
    EXPECT_EQ(std::vector<std::wstring>{L"1 (Select All)"}, Items(*pDlg));
    EXPECT_FALSE(pDlg->ValueList.IsItemEnabled(0));
    EXPECT_FALSE(pDlg->OkButton.IsWindowEnabled());
    EXPECT_EQ(pDlg->SearchEdit.GetSafeHwnd(), ::GetFocus());
    // The dialog lies inside the popup, below its (empty) menu items.
    CRect rectDialog, rectPopup;
    pDlg->GetWindowRect(rectDialog);
    popup->GetWindowRect(rectPopup);
    // PtInRect leaves out the right and bottom edges, so the far corner is compared with
    // EXPECT_LE, which lets the two windows share those edges.
    EXPECT_TRUE(rectPopup.PtInRect(rectDialog.TopLeft()));
    EXPECT_LE(rectDialog.right, rectPopup.right);
    EXPECT_LE(rectDialog.bottom, rectPopup.bottom);
    EXPECT_TRUE(pDlg->NoMenuItems);
}

// The caller keeps the menu it hands over: it can show it again after a popup closed, and destroys it itself.
TEST_F(FilterPopup, TheMenuHandedOverStaysTheCallersAcrossPopups)
{
    AddRows({L"a", L"b"});
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(grid.ShowFilterPopupMenu(hMenu, CUIXGridCtrl::kApplyFilterCommand, 0, NULL, CStringList()))
            << "opening " << i;
        CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
        ASSERT_NE(nullptr, pPopup);
        pPopup->SendMessage(WM_CLOSE);
        Pump();
        EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
        EXPECT_TRUE(::IsMenu(hMenu)) << "after closing " << i;
    }
    // DestroyMenu fails on a handle that is already destroyed, so its success also shows that
    // neither popup destroyed the menu.
    EXPECT_TRUE(::DestroyMenu(hMenu));
}

TEST_F(FilterPopup, TypingFiltersTheValuesWithoutCaseAndOkKeepsTheShownCheckedOnes)
{
    AddRows({L"Abc", L"xaB", L"abd", L"zzz", L"Abc"});
    CUIXGridFilterListDlg* pDlg = Open();
    ASSERT_NE(nullptr, pDlg);
    // Five rows give four values: the second Abc adds no item, and abd comes before xaB although
    // its row was added later.
    EXPECT_EQ((std::vector<std::wstring>{L"1 (Select All)", L"1 Abc", L"1 abd", L"1 xaB", L"1 zzz"}),
              Items(*pDlg));
    Type(*pDlg, _T("ab"));
    EXPECT_EQ((std::vector<std::wstring>{L"1 (Select All: 'ab')", L"1 Abc", L"1 abd", L"1 xaB"}), Items(*pDlg));
    EXPECT_TRUE(pDlg->OkButton.IsWindowEnabled());

    // The popup as the screen shows it, for a look by eye.
    TCHAR szFolder[MAX_PATH] = {};
    // Without the environment variable the call returns 0 and no picture is made. The longer Pump
    // gives the popup time to paint, because the pixels are copied from the screen itself.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0) {
        Pump(100);
        CRect rect;
        popup->GetWindowRect(rect);
        HDC hScreen = ::GetDC(NULL);
        Canvas shot(rect.Width(), rect.Height());
        ::BitBlt(shot.dc, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        shot.Save(CString(szFolder) + _T("\\filterpopup.bmp"));
    }

    // In the narrowed list item 2 is abd. Clearing it leaves Abc and xaB, so OK stores two values;
    // zzz is not stored although it was checked before the search hid it.
    ClickCheck(*pDlg, 2);
    EXPECT_EQ(kIndeterminate, pDlg->ValueList.GetCheck(0));
    DispatchAsLoop(pDlg->OkButton.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    DispatchAsLoop(pDlg->OkButton.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    Pump();
    UIX_FILTER_COLUMN_INFO* pInfo = grid.filter->GetColumnInfo(0);
    EXPECT_FALSE(pInfo->AllSelected);
    ASSERT_EQ(2, (int)pInfo->SelectedValues.GetCount());
    EXPECT_EQ(CString(_T("Abc")), pInfo->SelectedValues.GetHead());
    EXPECT_EQ(CString(_T("xaB")), pInfo->SelectedValues.GetTail());
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());

    // Opened again, the stored choice shows, item 0 indeterminate.
    pDlg = Open();
    ASSERT_NE(nullptr, pDlg);
    // The search text is not kept: item 0 has its plain caption and zzz is back, unchecked because
    // it was not among the stored values.
    EXPECT_EQ((std::vector<std::wstring>{L"2 (Select All)", L"1 Abc", L"0 abd", L"1 xaB", L"0 zzz"}),
              Items(*pDlg));
}

TEST_F(FilterPopup, ItemZeroSetsEveryValueAndAllCheckedStoresAllSelected)
{
    AddRows({L"a", L"b", L"c"});
    UIX_FILTER_COLUMN_INFO* pInfo = grid.filter->GetColumnInfo(0);
    pInfo->AllSelected = FALSE;
    pInfo->SelectedValues.AddTail(_T("b"));
    CUIXGridFilterListDlg* pDlg = Open();
    ASSERT_NE(nullptr, pDlg);
    ASSERT_EQ(kIndeterminate, pDlg->ValueList.GetCheck(0));

    // A click on the indeterminate item 0 clears the values rather than checking them, and with
    // nothing checked OK is disabled.
    ClickCheck(*pDlg, 0);
    EXPECT_EQ((std::vector<std::wstring>{L"0 (Select All)", L"0 a", L"0 b", L"0 c"}), Items(*pDlg));
    EXPECT_FALSE(pDlg->OkButton.IsWindowEnabled());
    ClickCheck(*pDlg, 1);
    EXPECT_EQ(kIndeterminate, pDlg->ValueList.GetCheck(0));
    ClickCheck(*pDlg, 2);
    ClickCheck(*pDlg, 3);
    // All three values are checked now, yet item 0 stays indeterminate after clicks on single
    // values. OK still stores AllSelected, so the outcome rests on the values and not on item 0's
    // state.
    EXPECT_EQ(kIndeterminate, pDlg->ValueList.GetCheck(0));

    // Every value checked without a search text: all selected, nothing listed; the grid hears the command.
    pDlg->SendMessage(WM_COMMAND, IDOK);
    Pump();
    EXPECT_TRUE(pInfo->AllSelected);
    EXPECT_TRUE(pInfo->SelectedValues.IsEmpty());
}

TEST_F(FilterPopup, OkPostsTheApplyCommandToTheGrid)
{
    AddRows({L"a", L"b"});
    CUIXGridFilterListDlg* pDlg = Open();
    ASSERT_NE(nullptr, pDlg);
    ASSERT_EQ((UINT)CUIXGridCtrl::kApplyFilterCommand, pDlg->CommandId);
    MSG msg;
    // Commands already queued are taken out first, so the one found after OK can only come from
    // OK. PeekMessage returns posted messages only, so a command that was sent instead would not
    // pass.
    while (::PeekMessage(&msg, grid.GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
    pDlg->SendMessage(WM_COMMAND, IDOK);
    ASSERT_TRUE(::PeekMessage(&msg, grid.GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ((WPARAM)CUIXGridCtrl::kApplyFilterCommand, msg.wParam);
    EXPECT_EQ(0, msg.lParam);
    Pump();
}

// Membership is answered from a hash of the values: every way of changing the list must be seen by the next call.
TEST(GridFilter, TheSelectedValuesAnswerMembershipAfterEveryKindOfChange)
{
    CUIXFilterValueList values;
    EXPECT_FALSE(values.Contains(_T("")));
    POSITION posB = values.AddTail(_T("b"));
    EXPECT_TRUE(values.Contains(_T("b")));
    EXPECT_FALSE(values.Contains(_T("B")));
    values.AddHead(_T("a"));
    EXPECT_TRUE(values.Contains(_T("a")));
    // posB keeps naming the same node through these steps: a, b becomes a, c, then a, c, d.
    // RemoveAt(posB) leaves a, d and ends posB's use; RemoveTail leaves a.
    values.SetAt(posB, _T("c"));
    EXPECT_FALSE(values.Contains(_T("b")));
    EXPECT_TRUE(values.Contains(_T("c")));
    values.InsertAfter(posB, CString(_T("d")));
    EXPECT_TRUE(values.Contains(_T("d")));
    values.RemoveAt(posB);
    EXPECT_FALSE(values.Contains(_T("c")));
    EXPECT_EQ(CString(_T("d")), values.RemoveTail());
    EXPECT_FALSE(values.Contains(_T("d")));
    CStringList more;
    more.AddTail(_T("e"));
    values.AddTail(&more);
    EXPECT_TRUE(values.Contains(_T("e")));
    EXPECT_TRUE(values.Contains(_T("a")));
    values.RemoveAll();
    EXPECT_FALSE(values.Contains(_T("a")));
    EXPECT_FALSE(values.Contains(_T("e")));
}

TEST(GridFilter, FilterRowComparesExactlyAndKeepsGroupRows)
{
    CUIXGridFilter filter;
    UIX_FILTER_COLUMN_INFO* pInfo = filter.GetColumnInfo(1);
    CUIXGridRow row;
    row.AddItem(new CUIXGridItem(_variant_t(L"x")));
    row.AddItem(new CUIXGridItem(_variant_t(L"Apple")));
    // TRUE from FilterRow means that the row is taken out.
    EXPECT_FALSE(filter.FilterRow(&row, pInfo)) << "all selected";
    pInfo->AllSelected = FALSE;
    pInfo->SelectedValues.AddTail(_T("apple"));
    EXPECT_TRUE(filter.FilterRow(&row, pInfo)) << "case differs";
    pInfo->SelectedValues.AddTail(_T("Apple"));
    EXPECT_FALSE(filter.FilterRow(&row, pInfo));
    // With no values left and AllSelected off, an ordinary row would be taken out; AllowSubRows
    // makes this one a group, which stays.
    pInfo->SelectedValues.RemoveAll();
    row.AllowSubRows();
    EXPECT_FALSE(filter.FilterRow(&row, pInfo)) << "group row";

    UIX_FILTER_COLUMN_INFO* pOther = filter.GetColumnInfo(7);
    pOther->AllSelected = FALSE;
    CUIXGridRow shortRow;
    shortRow.AddItem(new CUIXGridItem(_variant_t(L"x")));
    EXPECT_FALSE(filter.FilterRow(&shortRow, pOther)) << "no item in the column";

    // One column at a time.
    filter.SingleColumn = TRUE;
    // GetColumnInfo makes an entry when the column has none. In single-column mode this also drops
    // the entries of columns 1 and 7, hence the count of 1; pInfo and pOther are not used after
    // this.
    filter.GetColumnInfo(3);
    EXPECT_EQ(1, (int)filter.ColumnFilters.GetCount());
    filter.SetColumnInfo(3, NULL);
    EXPECT_TRUE(filter.GetColumnInfo(3)->AllSelected);
    filter.RemoveColumnInfo(3);
    EXPECT_EQ(0, (int)filter.ColumnFilters.GetCount());
}
