// The record list and the script pane in the main window: a table's records 1000 to a page with Next, Previous,
// Stop and Refresh, the record and page labels, a scripted object in the script pane, sorting by a column header,
// the buttons held during a save, and paging refused while other work runs.
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "FileManager.h"
#include "ProcessState.h"
#include "frame_testing.h"
#include "header_drag_testing.h"
#include "SqlTypes.h"
#include "canvas_testing.h"
#include "resource.h"
#include "test_entries.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

static FrameTestApp s_recordsApp;
DECLARE_TEST_APPLICATION(s_recordsApp);

namespace {

using Texts = std::vector<std::wstring>;

class RecordsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_recordsApp.InitForTests(); }

    void Open(const wchar_t* fileName)
    {
        ASSERT_TRUE(scope.Created());
        m_pDatabase = std::make_unique<ScannedDatabase>(scope.Frame(), fileName);
        ASSERT_TRUE(m_pDatabase->Opened());
        m_root = Wide(Tree().GetItemText(Tree().GetRootItem()));
    }

    CTreeCtrl& Tree() { return *scope.Frame().GetTreeCtrl(); }
    CCorvaneRightListView& View() { return *scope.Frame().GetListView(); }
    CListCtrl& List() { return View().GetListCtrl(); }

    // The item under the category whose text starts with the given name, as the user finds it.
    HTREEITEM Item(const wchar_t* category, const wchar_t* name)
    {
        for (HTREEITEM h = Tree().GetChildItem(Tree().GetRootItem()); h != NULL; h = Tree().GetNextSiblingItem(h)) {
            if (Wide(Tree().GetItemText(h)).find(category) == 0)
                return TreeItemByPath(Tree(), {m_root, Wide(Tree().GetItemText(h)), name});
        }
        return NULL;
    }

    LRESULT Show(HTREEITEM hItem) { return scope.Frame().SendMessage(UWM_SHOW_TREE_OBJECT, (WPARAM)hItem, 1); }

    void ExpectLabels(const wchar_t* records, const wchar_t* page)
    {
        EXPECT_EQ(Wide(View().GetRecordLabel()), records);
        EXPECT_EQ(Wide(View().GetPageLabel()), page);
    }

    void ExpectButtons(bool bPrevious, bool bNext, bool bStop, bool bRefresh)
    {
        EXPECT_EQ(View().GetPreviousButton().IsWindowEnabled() != FALSE, bPrevious);
        EXPECT_EQ(View().GetNextButton().IsWindowEnabled() != FALSE, bNext);
        EXPECT_EQ(View().GetStopButton().IsWindowEnabled() != FALSE, bStop);
        EXPECT_EQ(View().GetRefreshButton().IsWindowEnabled() != FALSE, bRefresh);
    }

    int FirstColumnNumber(int nItem) { return _wtoi(List().GetItemText(nItem, 0)); }

    RecordingServices services;
    ServicesScope servicesScope{services};
    FrameScope scope;
    std::unique_ptr<ScannedDatabase> m_pDatabase;
    std::wstring m_root;
};

TEST_F(RecordsTest, OrderDetailsIsListedThousandRecordsAPageWithNextPreviousAndRefresh)
{
    Open(L"2008_northwnd.mdf");
    HTREEITEM hItem = Item(L"Tables(", L"dbo.Order Details");
    ASSERT_NE(hItem, nullptr);
    EXPECT_EQ(Show(hItem), 1);
    EXPECT_EQ(Tree().GetSelectedItem(), hItem);
    EXPECT_TRUE(List().IsWindowVisible());
    EXPECT_FALSE(View().GetScriptEdit().IsWindowVisible());
    ASSERT_EQ(List().GetHeaderCtrl()->GetItemCount(), 5);
    ASSERT_EQ(List().GetItemCount(), 1000);
    EXPECT_EQ(Wide(List().GetItemText(0, 0)), L"10248");
    EXPECT_EQ(Wide(List().GetItemText(0, 1)), L"11");
    ExpectLabels(L"1000 (1 - 1000) Records", L"Page 1");
    ExpectButtons(false, true, false, false);
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_northwind_order_details");

    // Each press as the user makes it, and what the list then shows. The rows are in the table's key order, so a
    // later page starts where the one before it ended.
    const struct
    {
        UINT nButton;
        int nRows;
        const wchar_t* records;
        const wchar_t* page;
        bool bPrevious, bNext;
    } steps[] = {
        {ID_NEXT_RECORDS, 1000, L"1000 (1001 - 2000) Records", L"Page 2", true, true},
        {ID_NEXT_RECORDS, 155, L"155 (2001 - 2155) Records", L"Page 3", true, false},
        {ID_PREVIOUS_RECORDS, 1000, L"1000 (1001 - 2000) Records", L"Page 2", true, true},
        {ID_PREVIOUS_RECORDS, 1000, L"1000 (1 - 1000) Records", L"Page 1", false, true},
    };
    int nLastOrder = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        const int nFirstBefore = FirstColumnNumber(0);
        ClickButton(View(), step.nButton);
        ASSERT_EQ(List().GetItemCount(), step.nRows);
        ExpectLabels(step.records, step.page);
        ExpectButtons(step.bPrevious, step.bNext, false, false);
        if (step.nButton == ID_NEXT_RECORDS)
            EXPECT_GE(FirstColumnNumber(0), nLastOrder);
        else
            EXPECT_LT(FirstColumnNumber(0), nFirstBefore);
        nLastOrder = FirstColumnNumber(List().GetItemCount() - 1);
    }
    EXPECT_EQ(Wide(List().GetItemText(0, 0)), L"10248");

    // Refresh on the first page reloads it and stays there.
    scope.Frame().SendMessage(UWM_REFRESH_RECORDS);
    EXPECT_EQ(List().GetItemCount(), 1000);
    EXPECT_EQ(scope.Frame().GetEngine()->m_nListPage, 1);
    ExpectLabels(L"1000 (1 - 1000) Records", L"Page 1");
}

TEST_F(RecordsTest, AnEmptyTableShowsNoRecordsAndAViewShowsItsScript)
{
    Open(L"2008_northwnd.mdf");
    Show(Item(L"Tables(", L"dbo.CustomerCustomerDemo"));
    EXPECT_EQ(List().GetItemCount(), 0);
    ExpectLabels(L"0 (0 - 0) Records", L"Page 1");
    ExpectButtons(false, false, false, false);

    Show(Item(L"Views(", L"dbo.Invoices"));
    EXPECT_FALSE(List().IsWindowVisible());
    ASSERT_TRUE(View().GetScriptEdit().IsWindowVisible());
    CString strScript;
    View().GetScriptEdit().GetWindowText(strScript);
    EXPECT_GE(strScript.Find(_T("Invoices")), 0) << Wide(strScript);
    EXPECT_GE(strScript.MakeUpper().Find(_T("CREATE VIEW")), 0);
    // The record label belongs to the list: empty while the script shows.
    ExpectLabels(L"", L"");
    ExpectButtons(false, false, false, false);
}

TEST_F(RecordsTest, PubsShowsATableAndAProcedureScript)
{
    Open(L"2014_pubs.mdf");
    Show(Item(L"Tables(", L"dbo.authors"));
    EXPECT_EQ(List().GetItemCount(), 22);
    ExpectLabels(L"22 (1 - 22) Records", L"Page 1");
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_pubs_authors");
    Show(Item(L"Stored Procedures(", L"dbo.byroyalty"));
    CString strScript;
    View().GetScriptEdit().GetWindowText(strScript);
    EXPECT_GE(strScript.Find(_T("byroyalty")), 0) << Wide(strScript);
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_pubs_procedure");
}

HWND s_hList;
HWND s_hStop;
int s_nInserted;

LRESULT CALLBACK StopAfterTenRows(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg->hwnd == s_hList && pMsg->message == LVM_INSERTITEMW && ++s_nInserted == 10)
        ::PostMessage(s_hStop, BM_CLICK, 0, 0);
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

TEST_F(RecordsTest, StopDuringAPageLoadEndsItLogsTheAbortAndRefreshLoadsThePageAgain)
{
    Open(L"2008_northwnd.mdf");
    HTREEITEM hItem = Item(L"Tables(", L"dbo.Order Details");
    // The user presses Stop once the first rows are in the list: the click waits in the queue until the load's
    // next look at the pump carries it out.
    s_hList = List().GetSafeHwnd();
    s_hStop = View().GetStopButton().GetSafeHwnd();
    s_nInserted = 0;
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, StopAfterTenRows, NULL, ::GetCurrentThreadId());
    Show(hItem);
    ::UnhookWindowsHookEx(hHook);
    EXPECT_GT(List().GetItemCount(), 0);
    EXPECT_LT(List().GetItemCount(), 1000);
    EXPECT_TRUE(scope.Frame().IsAborted());
    ExpectButtons(false, false, false, true);
    const std::vector<unsigned char> log = ReadWholeFile(std::wstring(GetErrorLogPath()));
    const std::string text(log.begin(), log.end());
    EXPECT_NE(text.find("Process aborted.\r\n"), std::string::npos) << text;

    ClickButton(View(), ID_REFRESH_RECORDS);
    EXPECT_EQ(List().GetItemCount(), 1000);
    EXPECT_FALSE(scope.Frame().IsAborted());
    ExpectLabels(L"1000 (1 - 1000) Records", L"Page 1");
    ExpectButtons(false, true, false, false);
}

// The rows are the list's own (the control only shows them): inserted anywhere, their cells set, read back, deleted,
// and the control told of their number before it is asked anything else.
TEST_F(RecordsTest, TheListKeepsItsRowsAndTheControlShowsThem)
{
    ASSERT_TRUE(scope.Created());
    CListCtrl& list = List();
    list.ModifyStyle(LVS_NOCOLUMNHEADER, LVS_REPORT);
    list.InsertColumn(0, _T("a"), LVCFMT_LEFT, 60);
    list.InsertColumn(1, _T("b"), LVCFMT_LEFT, 60);
    EXPECT_EQ(list.InsertItem(0, _T("r1")), 0);
    EXPECT_EQ(list.InsertItem(5, _T("r3")), 1);
    EXPECT_EQ(list.InsertItem(1, _T("r2")), 1);
    EXPECT_TRUE(list.SetItemText(2, 1, _T("c3")));
    EXPECT_FALSE(list.SetItemText(3, 1, _T("none")));
    EXPECT_EQ(list.GetItemCount(), 3);
    const Texts expected = {L"r1", L"r2", L"r3"};
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(Wide(list.GetItemText(i, 0)), expected[i]);
    EXPECT_EQ(Wide(list.GetItemText(2, 1)), L"c3");
    EXPECT_EQ(Wide(list.GetItemText(1, 1)), L"");
    EXPECT_EQ(Wide(list.GetItemText(7, 0)), L"");
    // A text longer than the caller's buffer is cut to it.
    TCHAR buffer[3] = {};
    EXPECT_EQ(list.GetItemText(2, 1, buffer, 2), 1);
    EXPECT_EQ(Wide(buffer), L"c");
    // The control knows the three rows: the last has its place.
    CRect rect;
    EXPECT_TRUE(list.GetItemRect(2, rect, LVIR_BOUNDS));
    EXPECT_FALSE(list.GetItemRect(3, rect, LVIR_BOUNDS));
    // What the control shows it asks of the list as it draws.
    TCHAR shown[16] = {};
    LVITEM item = {};
    item.mask = LVIF_TEXT;
    item.iItem = 2;
    item.iSubItem = 1;
    item.pszText = shown;
    item.cchTextMax = _countof(shown);
    EXPECT_TRUE(list.GetItem(&item));
    EXPECT_EQ(Wide(item.pszText), L"c3");
    // Typing in the list finds rows by their first cell.
    LVFINDINFO find = {};
    find.flags = LVFI_STRING;
    find.psz = _T("r3");
    EXPECT_EQ(list.FindItem(&find), 2);
    find.flags = LVFI_PARTIAL | LVFI_STRING | LVFI_WRAP;
    find.psz = _T("R2");
    EXPECT_EQ(list.FindItem(&find, 2), 1);

    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_FALSE(list.DeleteItem(5));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(Wide(list.GetItemText(0, 0)), L"r2");
    EXPECT_FALSE(list.GetItemRect(2, rect, LVIR_BOUNDS));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_FALSE(list.GetItemRect(0, rect, LVIR_BOUNDS));
}

HWND s_hTree;
int s_nTreePaints;

LRESULT CALLBACK CountTreePaints(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pCall->message == WM_NOTIFY) {
        const NMCUSTOMDRAW* pDraw = reinterpret_cast<const NMCUSTOMDRAW*>(pCall->lParam);
        if (pDraw->hdr.hwndFrom == s_hTree && pDraw->hdr.code == NM_CUSTOMDRAW && pDraw->dwDrawStage == CDDS_PREPAINT)
            s_nTreePaints++;
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// Each paint of the tree draws every visible item's icon and check box, slow under Wine: while a page loads the
// tree (disabled, its focus gone) keeps its pixels, and it is painted once the load has ended.
TEST_F(RecordsTest, TheTreeKeepsItsPixelsWhileAPageLoadsAndIsPaintedOnceItEnds)
{
    Open(L"2008_northwnd.mdf");
    HTREEITEM hItem = Item(L"Tables(", L"dbo.Order Details");
    Show(hItem);
    s_hTree = Tree().GetSafeHwnd();
    ASSERT_TRUE(PumpUntil([] { return !::GetUpdateRect(s_hTree, NULL, FALSE); }));
    Tree().SetFocus();

    s_nTreePaints = 0;
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, CountTreePaints, NULL, ::GetCurrentThreadId());
    // As the tree view asks when the user clicks the selected table, presses Enter or chooses Refresh.
    scope.Frame().SendMessage(UWM_SHOW_TREE_OBJECT, (WPARAM)hItem, 0);
    EXPECT_EQ(s_nTreePaints, 0);
    EXPECT_EQ(List().GetItemCount(), 1000);
    EXPECT_TRUE(Tree().IsWindowEnabled());
    EXPECT_TRUE(::GetUpdateRect(s_hTree, NULL, FALSE));
    EXPECT_TRUE(PumpUntil([] { return !::GetUpdateRect(s_hTree, NULL, FALSE); }));
    ::UnhookWindowsHookEx(hHook);
    EXPECT_EQ(s_nTreePaints, 1);
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_tree_after_page");
}

TEST_F(RecordsTest, PagingIsIgnoredWhileOtherWorkRuns)
{
    Open(L"2008_northwnd.mdf");
    Show(Item(L"Tables(", L"dbo.Order Details"));
    ASSERT_EQ(List().GetItemCount(), 1000);
    // A save runs: every paging message leaves the engine's cursor and the list alone.
    g_processState.bBusy = 1;
    g_processState.bSaving = 1;
    for (UINT nMessage : {UWM_NEXT_RECORDS, UWM_PREVIOUS_RECORDS, UWM_REFRESH_RECORDS}) {
        EXPECT_EQ(scope.Frame().SendMessage(nMessage), 0);
        EXPECT_EQ(List().GetItemCount(), 1000);
        EXPECT_EQ(scope.Frame().GetEngine()->m_nListPage, 1);
        EXPECT_EQ(g_processState.bBusy, 1);
        EXPECT_EQ(g_processState.bSaving, 1);
    }
    g_processState = ST_ProcessState();
    EXPECT_EQ(scope.Frame().SendMessage(UWM_NEXT_RECORDS), 0);
    EXPECT_EQ(scope.Frame().GetEngine()->m_nListPage, 2);
}

TEST_F(RecordsTest, ASaveHoldsThePageButtonsAndGivesThemBackWithRefreshOff)
{
    Open(L"2008_northwnd.mdf");
    Show(Item(L"Tables(", L"dbo.Order Details"));
    ClickButton(View(), ID_NEXT_RECORDS);
    ExpectButtons(true, true, false, false);
    View().GetRefreshButton().EnableWindow(TRUE);

    View().SendMessage(UWM_SAVING_STATE, 0);
    ExpectButtons(false, false, false, false);
    View().SendMessage(UWM_SAVING_STATE, 1);
    ExpectButtons(true, true, false, false);

    // On the last page only Previous comes back.
    ClickButton(View(), ID_NEXT_RECORDS);
    View().SendMessage(UWM_SAVING_STATE, 0);
    View().SendMessage(UWM_SAVING_STATE, 1);
    ExpectButtons(true, false, false, false);
}

TEST_F(RecordsTest, AHeaderClickSortsByTheColumnsTextAndASecondClickReversesIt)
{
    Open(L"2008R2_Bookshop.mdf");
    scope.Frame().SetForegroundWindow();
    Show(Item(L"Tables(", L"dbo.Book"));
    ASSERT_EQ(List().GetItemCount(), 6);
    auto titles = [&] {
        Texts texts;
        for (int i = 0; i < List().GetItemCount(); i++)
            texts.push_back(Wide(List().GetItemText(i, 2)));
        return texts;
    };
    Texts sorted = titles();
    std::sort(sorted.begin(), sorted.end());
    // The row the user selected stays selected wherever the sort puts it.
    const std::wstring selected = Wide(List().GetItemText(0, 2));
    List().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    auto selectedTitles = [&] {
        Texts texts;
        for (int i = List().GetNextItem(-1, LVNI_SELECTED); i >= 0; i = List().GetNextItem(i, LVNI_SELECTED))
            texts.push_back(Wide(List().GetItemText(i, 2)));
        return texts;
    };
    CHeaderCtrl& header = *List().GetHeaderCtrl();
    CRect rectTitle;
    header.GetItemRect(2, rectTitle);
    PostClick(header.GetSafeHwnd(), rectTitle.CenterPoint());
    EXPECT_EQ(titles(), sorted);
    EXPECT_EQ(selectedTitles(), Texts{selected});
    PostClick(header.GetSafeHwnd(), rectTitle.CenterPoint());
    EXPECT_EQ(titles(), Texts(sorted.rbegin(), sorted.rend()));
    EXPECT_EQ(selectedTitles(), Texts{selected});
    EXPECT_EQ(Wide(List().GetItemText(List().GetNextItem(-1, LVNI_FOCUSED), 2)), selected);
}

// The columns of a list shown after a sorted one are new: no sort mark is left on them, and the first click on one
// sorts it ascending.
TEST_F(RecordsTest, AListShownAfterASortedOneHasNoSortMark)
{
    Open(L"2008_northwnd.mdf");
    Show(Item(L"Tables(", L"dbo.Order Details"));
    CHeaderCtrl& header = *List().GetHeaderCtrl();
    CMFCHeaderCtrl& marks = View().GetListCtrl().GetHeaderCtrl();
    ASSERT_EQ(header.GetItemCount(), 5);
    CRect rectQuantity;
    header.GetItemRect(3, rectQuantity);
    PostClick(header.GetSafeHwnd(), rectQuantity.CenterPoint());
    ASSERT_EQ(marks.GetSortColumn(), 3);
    ASSERT_EQ(marks.GetColumnState(3), 1);

    for (const wchar_t* table : {L"dbo.Orders", L"dbo.Order Details"}) {
        SCOPED_TRACE(table);
        Show(Item(L"Tables(", table));
        EXPECT_EQ(marks.GetSortColumn(), -1);
        for (int i = 0; i < header.GetItemCount(); i++)
            EXPECT_EQ(marks.GetColumnState(i), 0) << i;
        EXPECT_EQ(View().GetListCtrl().GetSortColumn(), -1);
    }
    // The next file opened starts without one too.
    header.GetItemRect(3, rectQuantity);
    PostClick(header.GetSafeHwnd(), rectQuantity.CenterPoint());
    PostClick(header.GetSafeHwnd(), rectQuantity.CenterPoint());
    ASSERT_EQ(marks.GetColumnState(3), -1);
    m_pDatabase.reset();
    Open(L"2014_pubs.mdf");
    Show(Item(L"Tables(", L"dbo.titles"));
    EXPECT_EQ(marks.GetSortColumn(), -1);
    // Its price column (money) sorts ascending at the first click: the titles without a price first.
    CRect rectPrice;
    header.GetItemRect(4, rectPrice);
    PostClick(header.GetSafeHwnd(), rectPrice.CenterPoint());
    EXPECT_EQ(marks.GetColumnState(4), 1);
    EXPECT_EQ(Wide(List().GetItemText(0, 4)), L"NULL");
    EXPECT_EQ(Wide(List().GetItemText(List().GetItemCount() - 1, 4)), L"22.9500");
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_pubs_titles_sorted");
}

// A page that follows a sorted one is sorted the same way, under the same mark: Next and Previous pressed with the
// mouse over Order Details sorted by Quantity, ascending and then descending.
TEST_F(RecordsTest, APageAfterASortedOneIsSortedTheSameWayUnderItsMark)
{
    Open(L"2008_northwnd.mdf");
    scope.Frame().SetForegroundWindow();
    Show(Item(L"Tables(", L"dbo.Order Details"));
    CHeaderCtrl& header = *List().GetHeaderCtrl();
    CMFCHeaderCtrl& marks = View().GetListCtrl().GetHeaderCtrl();
    const int kQuantity = 3;
    CRect rectQuantity;
    header.GetItemRect(kQuantity, rectQuantity);
    auto inOrder = [&](bool bAscending) {
        for (int i = 1; i < List().GetItemCount(); i++) {
            const int nBefore = _wtoi(List().GetItemText(i - 1, kQuantity));
            const int nAt = _wtoi(List().GetItemText(i, kQuantity));
            if (bAscending ? nBefore > nAt : nBefore < nAt)
                return false;
        }
        return List().GetItemCount() > 0;
    };
    auto press = [&](CWnd& button, const wchar_t* page) {
        CRect rect;
        button.GetClientRect(rect);
        PostClick(button.GetSafeHwnd(), rect.CenterPoint());
        EXPECT_TRUE(PumpUntil([&] { return Wide(View().GetPageLabel()) == page && !g_processState.bBusy; }));
    };
    PostClick(header.GetSafeHwnd(), rectQuantity.CenterPoint());
    ASSERT_EQ(marks.GetColumnState(kQuantity), 1);
    ASSERT_TRUE(inOrder(true));
    // The mark reads well on the header's face: its darkest pixel stands out from the face at least as text must
    // (a contrast ratio of 4.5).
    {
        header.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> pixels = ClientPixels(header);
        const CRect rectMark(rectQuantity.right - CMFCHeaderCtrl::kSortArrowArea, rectQuantity.top + 2,
                             rectQuantity.right - 2, rectQuantity.bottom - 2);
        auto luminance = [](COLORREF c) {
            auto channel = [](int v) {
                const double d = v / 255.0;
                return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
        };
        const double face = luminance(pixels->At(rectMark.left + 1, rectMark.top + 1));
        double darkest = face;
        int nMarkPixels = 0;
        for (int y = rectMark.top; y < rectMark.bottom; y++) {
            for (int x = rectMark.left; x < rectMark.right; x++) {
                const double l = luminance(pixels->At(x, y));
                darkest = std::min(darkest, l);
                nMarkPixels += (face + 0.05) / (l + 0.05) >= 4.5 ? 1 : 0;
            }
        }
        EXPECT_GE((face + 0.05) / (darkest + 0.05), 4.5);
        EXPECT_GE(nMarkPixels, 20) << "a mark big enough to be seen";
    }

    const struct
    {
        bool bNext;
        const wchar_t* page;
        int nRows;
        bool bAscending;
    } steps[] = {{true, L"Page 2", 1000, true}, {true, L"Page 3", 155, true}, {false, L"Page 2", 1000, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        press(step.bNext ? View().GetNextButton() : View().GetPreviousButton(), step.page);
        EXPECT_EQ(List().GetItemCount(), step.nRows);
        EXPECT_EQ(marks.GetSortColumn(), kQuantity);
        EXPECT_EQ(marks.GetColumnState(kQuantity), 1);
        EXPECT_TRUE(inOrder(true));
    }
    // Reversed on page 2, and page 1 comes reversed too.
    PostClick(header.GetSafeHwnd(), rectQuantity.CenterPoint());
    ASSERT_EQ(marks.GetColumnState(kQuantity), -1);
    press(View().GetPreviousButton(), L"Page 1");
    EXPECT_EQ(List().GetItemCount(), 1000);
    EXPECT_EQ(marks.GetColumnState(kQuantity), -1);
    EXPECT_TRUE(inOrder(false));
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_order_details_page1_sorted_descending");
}

// A number column sorts by value (1, 10, 100, 12 as text), a real column by value, and a second click reverses.
TEST_F(RecordsTest, NumberColumnsOfATableSortByValue)
{
    Open(L"2008_northwnd.mdf");
    Show(Item(L"Tables(", L"dbo.Order Details"));
    ASSERT_EQ(List().GetItemCount(), 1000);
    CHeaderCtrl& header = *List().GetHeaderCtrl();
    // UnitPrice money, Quantity smallint, Discount real.
    for (int nColumn : {2, 3, 4}) {
        SCOPED_TRACE(nColumn);
        CRect rect;
        header.GetItemRect(nColumn, rect);
        std::vector<double> values;
        for (int nClick = 0; nClick < 2; nClick++) {
            PostClick(header.GetSafeHwnd(), rect.CenterPoint());
            values.clear();
            for (int i = 0; i < List().GetItemCount(); i++)
                values.push_back(_wtof(List().GetItemText(i, nColumn)));
            if (nClick == 0)
                EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
            else
                EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
        }
        EXPECT_LT(values.back(), values.front());
    }
}

// Each column type sorts its cells as the list shows them: numbers and money exactly (no bigint or decimal digit
// lost), floats by value, dates and times by the moment they name (an offset taken off), NULL first, text
// ordinally.
TEST_F(RecordsTest, EachColumnTypeSortsItsShownCellsByValue)
{
    ASSERT_TRUE(scope.Created());
    CSortMFCListCtrl& list = View().GetListCtrl();
    list.ModifyStyle(LVS_NOCOLUMNHEADER, LVS_REPORT);
    const struct
    {
        int nType;
        Texts cells;
        Texts sorted;
    } cases[] = {
        {kSqlTypeInt, {L"12", L"100", L"-3", L"NULL", L"1", L"10"}, {L"NULL", L"-3", L"1", L"10", L"12", L"100"}},
        {kSqlTypeBigInt,
         {L"9223372036854775807", L"-9223372036854775808", L"9223372036854775806", L"0"},
         {L"-9223372036854775808", L"0", L"9223372036854775806", L"9223372036854775807"}},
        {kSqlTypeDecimal,
         {L"10.50", L"-0.25", L"2.5", L"0.00", L"-1.00", L"NULL", L"12345678901234567890123456789.012345678",
          L"12345678901234567890123456789.012345677"},
         {L"NULL", L"-1.00", L"-0.25", L"0.00", L"2.5", L"10.50", L"12345678901234567890123456789.012345677",
          L"12345678901234567890123456789.012345678"}},
        {kSqlTypeMoney, {L"100.0000", L"-5.5000", L"20.2500"}, {L"-5.5000", L"20.2500", L"100.0000"}},
        {kSqlTypeFloat, {L"1e+20", L"5", L"-2.5", L"1e-05"}, {L"-2.5", L"1e-05", L"5", L"1e+20"}},
        {kSqlTypeDateTime,
         {L"12/31/2019  10:00:00.000", L"01/02/2020  09:00:00.000", L"NULL", L"02/01/2019  23:59:59.997"},
         {L"NULL", L"02/01/2019  23:59:59.997", L"12/31/2019  10:00:00.000", L"01/02/2020  09:00:00.000"}},
        {kSqlTypeDate, {L"01/05/2021 ", L"12/30/1999 ", L"06/15/2000 "}, {L"12/30/1999 ", L"06/15/2000 ", L"01/05/2021 "}},
        {kSqlTypeTime,
         {L"23:00:00.1234567", L"09:15:00.0000001", L"09:15:00.0000000"},
         {L"09:15:00.0000000", L"09:15:00.0000001", L"23:00:00.1234567"}},
        {kSqlTypeDateTimeOffset,
         {L"01/01/2020  10:00:00.0000000 +05:00", L"01/01/2020  06:00:00.0000000 +00:00",
          L"01/01/2020  01:00:00.0000000 -03:00"},
         {L"01/01/2020  01:00:00.0000000 -03:00", L"01/01/2020  10:00:00.0000000 +05:00",
          L"01/01/2020  06:00:00.0000000 +00:00"}},
        {kSqlTypeVarChar, {L"b", L"B", L"a", L"10", L"9", L""}, {L"", L"10", L"9", L"B", L"a", L"b"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.nType);
        // As the engine lists a table: its columns rebuilt, then its rows; the types come with the columns.
        list.DeleteAllItems();
        while (list.DeleteColumn(0)) {
        }
        list.InsertColumn(0, _T("value"), LVCFMT_LEFT, 300);
        list.SetColumnTypes({test.nType});
        for (const std::wstring& cell : test.cells)
            list.InsertItem(list.GetItemCount(), cell.c_str());
        CRect rect;
        List().GetHeaderCtrl()->GetItemRect(0, rect);
        PostClick(List().GetHeaderCtrl()->GetSafeHwnd(), rect.CenterPoint());
        Texts shown;
        for (int i = 0; i < list.GetItemCount(); i++)
            shown.push_back(Wide(list.GetItemText(i, 0)));
        EXPECT_EQ(shown, test.sorted);
    }
}

// The buttons below the records are laid out with the view's width: in a restored window, at the frame's smallest
// size and with the tree's pane widened, each lies whole inside the view, on no other and on no label, and a click
// at its middle reaches it.
TEST_F(RecordsTest, TheRecordButtonsStayInsideANarrowerView)
{
    Open(L"2008_northwnd.mdf");
    Show(Item(L"Tables(", L"dbo.Order Details"));
    ClickButton(View(), ID_NEXT_RECORDS);
    CObjectSplitter* pSplitter = static_cast<CObjectSplitter*>(View().GetParent());
    const struct
    {
        int cx, cy;
        int nTreeWidth;
    } sizes[] = {{1000, 700, 200}, {960, 768, 200}, {100, 100, 200}, {100, 100, 300}, {100, 100, 450},
                 // A list pane about 220 pixels wide.
                 {950, 700, 715}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy) + " tree " +
                     std::to_string(size.nTreeWidth));
        pSplitter->SetTreeWidth(size.nTreeWidth);
        scope.Frame().SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        pSplitter->RecalcLayout();
        PumpFor(20);
        CRect rectView;
        View().GetClientRect(rectView);
        std::vector<CRect> taken;
        for (CWnd* pButton : {static_cast<CWnd*>(&View().GetPreviousButton()), static_cast<CWnd*>(&View().GetNextButton()),
                              static_cast<CWnd*>(&View().GetStopButton()), static_cast<CWnd*>(&View().GetRefreshButton())}) {
            CRect rect;
            pButton->GetWindowRect(rect);
            View().ScreenToClient(rect);
            EXPECT_EQ(CRect().IntersectRect(rect, rectView) ? CRect(rect & rectView) : CRect(), rect)
                << Wide(WindowText(pButton->GetSafeHwnd())) << " " << rectView.right;
            for (const CRect& other : taken)
                EXPECT_FALSE(CRect().IntersectRect(rect, other)) << Wide(WindowText(pButton->GetSafeHwnd()));
            taken.push_back(rect);
            EXPECT_EQ(View().ChildWindowFromPoint(rect.CenterPoint()), pButton);
        }
        // The list ends above the band.
        CRect rectList;
        List().GetWindowRect(rectList);
        View().ScreenToClient(rectList);
        EXPECT_EQ(rectList.bottom, rectView.bottom - View().GetBottomBandHeight());
        for (const CRect& button : taken)
            EXPECT_LE(rectList.bottom, button.top);
        SaveScreenshot(scope.Frame().GetSafeHwnd(),
                       (L"main_record_buttons_" + std::to_wstring(rectView.Width())).c_str());
    }
    // The page label still reads between the page buttons.
    ExpectLabels(L"1000 (1001 - 2000) Records", L"Page 2");
    ClickButton(View(), ID_NEXT_RECORDS);
    ExpectLabels(L"155 (2001 - 2155) Records", L"Page 3");
}


// A column widened by a drag of its header divider, in small steps as a hand makes them, then narrowed again: every
// row shows what a fresh paint of the list shows. The titles of the sample are longer than the column, so its
// cells show them cut, with an ellipsis that moves at every step.
TEST_F(RecordsTest, AColumnsDividerDraggedLeavesNoStrayPixelsInTheRows)
{
    Open(L"2000_pubs.mdf");
    Show(Item(L"Tables(", L"dbo.titles"));
    ASSERT_EQ(List().GetItemCount(), 18);
    HWND hList = List().GetSafeHwnd();
    CHeaderCtrl& header = *List().GetHeaderCtrl();
    const auto painted = [hList] { return !::GetUpdateRect(hList, NULL, FALSE); };
    ASSERT_TRUE(PumpUntil(painted));
    SaveCanvasShot(*ClientPixels(List()), _T("records_divider_before"));
    const int kTitle = 1;
    const struct
    {
        const TCHAR* name;
        std::vector<int> steps;
    } drags[] = {
        {_T("records_divider_widened"), {3, 5, 2, 7, 4, 6, 3, 9, 5, 4, 8, 6, 2, 7, 5, 3, 11, 4, 6, 5}},
        {_T("records_divider_narrowed"), {-4, -6, -3, -8, -5, -2, -7, -4, -9, -3, -6, -5}},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(Wide(drag.name));
        ASSERT_NO_FATAL_FAILURE(DragHeaderDivider(header, kTitle, drag.steps, painted));
        const std::unique_ptr<Canvas> shown = ClientPixels(List());
        SaveCanvasShot(*shown, drag.name);
        EXPECT_EQ(PixelsARepaintChanges(List()), 0);
    }
}

} // namespace
