// The drop-down list: items are menu commands -200, -201, ... that the list turns back into indexes for the
// derived list; while it is open, letters go on to the owner edit and the list's own keys move in it.
#include "UIXDropDownList.h"
#include "UIXToolbarMenuButton.h"
#include "menus_testing.h"

#include <vector>

namespace {

// Records the items chosen, as the derived lists of edits and combos take them (in a static: the list deletes
// itself when it closes).
class RecordingList : public CUIXDropDownList
{
public:
    explicit RecordingList(CWnd* pEdit) : CUIXDropDownList(pEdit) {}
    void OnChooseItem(UINT uiCmdId) override { s_chosen.push_back(IndexOfCommand(uiCmdId)); }
    static std::vector<int> s_chosen;
};
std::vector<int> RecordingList::s_chosen;

// An edit that records the keys it is sent.
class KeyEdit : public CEdit
{
public:
    std::vector<UINT> keys;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
            keys.push_back((UINT)wParam);
        return CEdit::WindowProc(message, wParam, lParam);
    }
};

class DropDownList : public MenuWindowTest
{
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        RecordingList::s_chosen.clear();
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 34), frame.get(), 100));
    }
    void TearDown() override
    {
        edit.DestroyWindow();
        MenuWindowTest::TearDown();
    }
    KeyEdit edit;
};

TEST_F(DropDownList, ItemsAreNegativeCommandsAndTheChoiceIsAnIndex)
{
    RecordingList* pList = new RecordingList(&edit);
    for (LPCTSTR lpszItem : {_T("first"), _T("second"), _T("third")})
        pList->AddString(lpszItem);
    EXPECT_EQ(3, pList->GetCount());
    EXPECT_EQ(-1, pList->GetCurSel());
    CRect rectEdit;
    edit.GetWindowRect(rectEdit);
    ASSERT_TRUE(pList->Track(rectEdit.left, rectEdit.bottom, &edit));
    HWND hList = pList->GetSafeHwnd();
    CUIXPopupMenuBar* pBar = pList->GetMenuBar();
    ASSERT_EQ(3, pBar->GetCount());
    std::vector<int> commands;
    for (int i = 0; i < pBar->GetCount(); i++)
        commands.push_back((int)pBar->GetButton(i)->CommandId);
    EXPECT_EQ(std::vector<int>({-200, -201, -202}), commands);
    CString strText;
    pList->GetItemText(2, strText);
    EXPECT_EQ(_T("third"), strText);
    pList->GetItemText(3, strText);
    EXPECT_EQ(_T("third"), strText);

    // Down twice highlights the second item; a letter goes on to the edit and moves nothing.
    Key(pList, VK_DOWN);
    Key(pList, VK_DOWN);
    EXPECT_EQ(1, pList->GetCurSel());
    Key(pList, 'Q');
    EXPECT_EQ(std::vector<UINT>({(UINT)'Q'}), edit.keys);
    EXPECT_EQ(1, pList->GetCurSel());
    // Enter chooses it: the derived list hears index 1.
    Key(pList, VK_RETURN);
    Pump();
    EXPECT_EQ(std::vector<int>({1}), RecordingList::s_chosen);
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(std::vector<UINT>({(UINT)'Q'}), edit.keys);
}

// Without an edit every key stays with the list.
TEST_F(DropDownList, WithoutAnEditTheListKeepsEveryKey)
{
    RecordingList* pList = new RecordingList(NULL);
    for (LPCTSTR lpszItem : {_T("one"), _T("two")})
        pList->AddString(lpszItem);
    ASSERT_TRUE(pList->Track(300, 300, frame.get()));
    Key(pList, 'Q');
    EXPECT_TRUE(edit.keys.empty());
    EXPECT_TRUE(::IsWindow(pList->GetSafeHwnd()));
    Key(pList, VK_ESCAPE);
    Pump();
    EXPECT_TRUE(RecordingList::s_chosen.empty());
}

} // namespace
