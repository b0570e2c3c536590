// The edit's auto-complete drop-down under Wine: an owner that answers the fill request from a table of words;
// the list opening, staying the same window for the same completions, being replaced and closed, the edits
// that never ask, choosing an item by keys and by a real click without a new request, committing the
// highlighted item when the focus leaves, and the edit forgetting a list that closed itself.
#include "UIXEdit.h"
#include "UIXEditDropDownList.h"
#include "UIXToolbarButton.h"

#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// Drives one edit through posted characters and keys and watches two things:
// host.completionRequests, which counts how often the owner was asked, and edit.autoCompleteList,
// which is NULL while no list is open. Typing makes the edit ask, the host's word table supplies
// the matches, and the list is then opened, kept, replaced or closed. Tests save the list's window
// handle before a step, so that afterwards they can tell a kept window from a destroyed one. Keys
// meant for the list are posted to the list, while the focus stays in the edit.
static CWinApp s_editAutocompleteApp(_T("EditAutoCompleteTests"));
DECLARE_TEST_APPLICATION(s_editAutocompleteApp);

namespace {

class AutoComplete : public HostedEditTest<>
{
protected:
    // The table's order is the order of the list's items, so "b" gives banana, blueberry,
    // blackberry as items 0, 1 and 2. "123" gives the digits typed into the browse modes something
    // to match.
    void SetUp() override
    {
        HostedEditTest::SetUp();
        host.words = {_T("apple"), _T("apricot"), _T("banana"), _T("blueberry"), _T("blackberry"), _T("123")};
    }

    // Each character is posted and pumped on its own, so every one that asks counts as its own
    // request: "ap" makes two. A "\b" in the text is a Backspace.
    void Type(CWnd* pEdit, const char* text)
    {
        pEdit->SetFocus();
        for (const char* p = text; *p; p++)
            PostAndPump(pEdit, WM_CHAR, (WPARAM)*p);
    }

    HWND ListWindow() { return edit.autoCompleteList != NULL ? edit.autoCompleteList->GetSafeHwnd() : NULL; }

    std::vector<CString> ListItems()
    {
        std::vector<CString> items;
        // The pointer is tested on each pass, so a closed list gives an empty vector.
        for (int i = 0; edit.autoCompleteList != NULL && i < edit.autoCompleteList->GetCount(); i++) {
            CString strItem;
            edit.autoCompleteList->GetItemText(i, strItem);
            items.push_back(strItem);
        }
        return items;
    }
};

} // namespace

TEST_F(AutoComplete, TheListOpensStaysForTheSameCompletionsAndCloses)
{
    Type(&edit, "a");
    EXPECT_EQ(1, host.completionRequests);
    HWND hList = ListWindow();
    ASSERT_NE(nullptr, hList);
    EXPECT_TRUE(::IsWindowVisible(hList));
    EXPECT_EQ((std::vector<CString>{_T("apple"), _T("apricot")}), ListItems());
    // The list lies under the edit, and typing stays in the edit.
    CRect rectEdit, rectList;
    edit.GetWindowRect(rectEdit);
    ::GetWindowRect(hList, rectList);
    EXPECT_EQ(rectEdit.left, rectList.left);
    EXPECT_EQ(rectEdit.bottom, rectList.top);
    EXPECT_EQ(&edit, CWnd::GetFocus());
    // Command ids count down from -200, so item 1 has -201. The casts make the comparison signed.
    EXPECT_EQ(-200, (int)CUIXDropDownList::CommandOfIndex(0));
    EXPECT_EQ(-201, (int)edit.autoCompleteList->GetMenuBar()->GetButton(1)->CommandId);

    // "ap" still matches apple and apricot: the owner is asked again, but the window must be the
    // same one.
    Type(&edit, "p");
    EXPECT_EQ(2, host.completionRequests);
    EXPECT_EQ(hList, ListWindow());

    // "apr" leaves only apricot, so the old window is destroyed and another takes its place.
    Type(&edit, "r");
    EXPECT_EQ(3, host.completionRequests);
    EXPECT_FALSE(::IsWindow(hList));
    ASSERT_NE(nullptr, ListWindow());
    EXPECT_EQ((std::vector<CString>{_T("apricot")}), ListItems());

    // The earlier handle is dead by now; the check after "x" needs the handle of the replacement.
    hList = ListWindow();
    Type(&edit, "x");
    EXPECT_EQ(4, host.completionRequests);
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(nullptr, edit.autoCompleteList);

    // Emptying the text closes without asking.
    Type(&edit, "\b\b\b");
    // The three Backspaces go from "aprx" through "apr" and "ap" to "a", one request each: 4 + 3 =
    // 7. The list is open again, ready for the emptying below.
    EXPECT_EQ(7, host.completionRequests);
    ASSERT_NE(nullptr, ListWindow());
    edit.SetWindowText(_T(""));
    EXPECT_EQ(7, host.completionRequests);
    EXPECT_EQ(nullptr, edit.autoCompleteList);
}

TEST_F(AutoComplete, EditsWithoutPlainTextNeverAsk)
{
    CUIXEdit multiLine;
    CreateEdit(multiLine, &host, kEditId + 2, CRect(20, 60, 220, 100),
               WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL);
    Type(&multiLine, "ab");
    PostAndPump(&multiLine, WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(0, host.completionRequests);

    for (int nMode : {(int)CUIXEdit::browseCalculator, (int)CUIXEdit::browseFile, (int)CUIXEdit::browseFolder,
                      (int)CUIXEdit::browsePopupDialog}) {
        SCOPED_TRACE(nMode);
        edit.SetWindowText(_T(""));
        // The button is enabled first and the mode written over it afterwards; the layout is then
        // recalculated for the new mode.
        edit.EnableCalculatorButton();
        edit.browseMode = nMode;
        edit.RecalcBrowseLayout();
        Type(&edit, "12");
        // "a" has completions and Down on a closed list normally asks, so this covers the key's
        // path as well as typing.
        edit.SetWindowText(_T("a"));
        PostAndPump(&edit, WM_KEYDOWN, VK_DOWN);
        EXPECT_EQ(0, host.completionRequests);
        EXPECT_EQ(nullptr, edit.autoCompleteList);
    }
    // A plain browse button leaves auto-complete on.
    edit.EnableBrowseButton();
    edit.SetWindowText(_T(""));
    Type(&edit, "1");
    // The count is still 0 after all the modes, so this one request comes from the "1" just typed.
    EXPECT_EQ(1, host.completionRequests);
    EXPECT_NE(nullptr, edit.autoCompleteList);
}

TEST_F(AutoComplete, ChoosingWithTheListsKeysWritesTheItemWithoutANewRequest)
{
    Type(&edit, "b");
    HWND hList = ListWindow();
    ASSERT_NE(nullptr, hList);
    EXPECT_EQ(1, host.completionRequests);
    // The edit leaves Up and Down to the open list.
    PostAndPump(&edit, WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(1, host.completionRequests);
    EXPECT_EQ(hList, ListWindow());

    CWnd* pList = CWnd::FromHandle(hList);
    PostAndPump(pList, WM_KEYDOWN, VK_DOWN);
    PostAndPump(pList, WM_KEYDOWN, VK_DOWN);
    // Nothing is highlighted when the list opens: the first Down goes to item 0 and the second to
    // item 1, blueberry.
    EXPECT_EQ(1, edit.autoCompleteList->GetCurSel());
    PostAndPump(pList, WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(CString(_T("blueberry")), WindowText(&edit));
    EXPECT_EQ(1, host.completionRequests);
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(nullptr, edit.autoCompleteList);
    // The caret went to the end of the chosen text.
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    // "blueberry" has 9 characters, so position 9 is behind the last one.
    EXPECT_EQ(9, nStart);
    EXPECT_EQ(&edit, CWnd::GetFocus());
}

TEST_F(AutoComplete, ARealClickOnAnItemChoosesIt)
{
    Type(&edit, "b");
    ASSERT_NE(nullptr, edit.autoCompleteList);
    CUIXPopupMenuBar* pBar = edit.autoCompleteList->GetMenuBar();
    CRect rectItem = pBar->GetButton(2)->Rect;
    // The button's rectangle is in the bar's client coordinates, but the real mouse needs screen
    // coordinates.
    pBar->ClientToScreen(rectItem);
    RealMouseAt(rectItem.CenterPoint() + CSize(0, 1));
    RealClick(rectItem.CenterPoint());
    Pump(30);
    EXPECT_EQ(CString(_T("blackberry")), WindowText(&edit));
    EXPECT_EQ(1, host.completionRequests);
    EXPECT_EQ(nullptr, edit.autoCompleteList);
}

TEST_F(AutoComplete, LeavingTheEditCommitsTheHighlightedItem)
{
    Type(&edit, "ap");
    ASSERT_NE(nullptr, edit.autoCompleteList);
    PostAndPump(edit.autoCompleteList, WM_KEYDOWN, VK_DOWN);
    other.SetFocus();
    Pump();
    EXPECT_EQ(CString(_T("apple")), WindowText(&edit));
    EXPECT_EQ(nullptr, edit.autoCompleteList);
    // Both requests come from typing "ap"; writing the committed "apple" into the edit added none.
    EXPECT_EQ(2, host.completionRequests);

    // Without a highlighted item the text stays as typed.
    edit.SetWindowText(_T(""));
    // "ban" opens a list with banana in it, but no Down is sent, so there is nothing to commit.
    Type(&edit, "ban");
    ASSERT_NE(nullptr, edit.autoCompleteList);
    other.SetFocus();
    Pump();
    EXPECT_EQ(CString(_T("ban")), WindowText(&edit));
    EXPECT_EQ(nullptr, edit.autoCompleteList);
}

TEST_F(AutoComplete, AListThatClosedItselfIsForgottenAndDownOpensANewOne)
{
    Type(&edit, "b");
    ASSERT_NE(nullptr, edit.autoCompleteList);
    HWND hList = ListWindow();
    PostAndPump(edit.autoCompleteList, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(nullptr, edit.autoCompleteList);
    // Sent while no list is open: the edit must get through it with its pointer already NULL.
    edit.SendMessage(WM_CANCELMODE);

    // Down with the list closed asks again and opens it.
    PostAndPump(&edit, WM_KEYDOWN, VK_DOWN);
    // One request for the typed "b" and one for Down.
    EXPECT_EQ(2, host.completionRequests);
    ASSERT_NE(nullptr, edit.autoCompleteList);
    hList = ListWindow();
    // Destroying the edit's window must take the open list along. The C++ object lives on in the
    // fixture, so its pointer can still be read.
    edit.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(nullptr, edit.autoCompleteList);
}

TEST_F(AutoComplete, ALongListScrollsAndPagesWithoutWrapping)
{
    host.words.clear();
    // The words w00 to w39 share their first letter, so a single "w" matches all 40.
    for (int i = 0; i < 40; i++) {
        CString strWord;
        strWord.Format(_T("w%02d"), i);
        host.words.push_back(strWord);
    }
    Type(&edit, "w");
    CUIXEditDropDownList* pList = edit.autoCompleteList;
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(40, pList->GetCount());
    EXPECT_TRUE(pList->Scrollable);
    EXPECT_TRUE(pList->Truncated);
    EXPECT_NE(nullptr, pList->ScrollBar.GetSafeHwnd());
    CRect rectList;
    pList->GetWindowRect(rectList);
    // At most 15 text lines high, cut to whole rows (plus the frame's 2 pixels), then the gripper and the shadow.
    EXPECT_EQ(15 * g_uixGlobalData.textHeight, pList->MaxHeight);
    int nRows =
        rectList.Height() - pList->ShadowDepth - pList->GripperRect.Height() - 2 - 2 * pList->GetBorderSize();
    int nRowHeight = pList->GetMenuBar()->GetRowHeight();
    // These three checks together demand the largest whole number of rows that fits. With rows of
    // 20 and a limit of 310, only 300 passes: 320 is over the limit, and 280 leaves room for
    // another row.
    EXPECT_EQ(0, nRows % nRowHeight);
    EXPECT_LE(nRows, pList->MaxHeight - 2 * pList->GetBorderSize());
    EXPECT_GT(nRows + nRowHeight, pList->MaxHeight - 2 * pList->GetBorderSize());
    CUIXPopupMenuBar* pBar = pList->GetMenuBar();
    int nPage = pBar->PageSize;
    // With a page of one row, Page Down could not be told from Down.
    ASSERT_GT(nPage, 1);
    PostAndPump(pList, WM_KEYDOWN, VK_DOWN);
    PostAndPump(pList, WM_KEYDOWN, VK_NEXT);
    // Down highlights item 0 and Page Down adds a page, so the selection equals the page size.
    EXPECT_EQ(nPage, pList->GetCurSel());
    EXPECT_GT(pBar->ScrollOffset, 0);
    // Six pages in all pass the end if a page has at least 7 rows (6 * 7 = 42); the selection must
    // then stop at the last item, 39.
    for (int i = 0; i < 5; i++)
        PostAndPump(pList, WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(39, pList->GetCurSel());
    PostAndPump(pList, WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(39, pList->GetCurSel());
    // The bar's offset and the scroll bar's position must agree after scrolling by keys.
    EXPECT_EQ(pBar->ScrollOffset, pList->ScrollBar.GetScrollPos());
    // The list has a vertical gripper of two text lines.
    EXPECT_TRUE(pList->Resizable);
    EXPECT_EQ(0, pList->MinResizeWidth);
    EXPECT_EQ(2 * g_uixGlobalData.textHeight, pList->MinResizeHeight);
}

// Checks only that the list opens; the picture, with blueberry highlighted, is for looking at.
TEST_F(AutoComplete, Screenshot)
{
    Type(&edit, "b");
    ASSERT_NE(nullptr, edit.autoCompleteList);
    PostAndPump(edit.autoCompleteList, WM_KEYDOWN, VK_DOWN);
    PostAndPump(edit.autoCompleteList, WM_KEYDOWN, VK_DOWN);
    host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // RDW_ALLCHILDREN on the host reaches only its child windows, so the list gets a redraw of its
    // own. RDW_UPDATENOW paints both before the picture is saved.
    edit.autoCompleteList->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(100);
    SaveWindowPicture(&host, _T("edit_autocomplete"));
}
