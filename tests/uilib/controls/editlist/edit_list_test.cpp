// The edit list box under Wine, driven by real keys and clicks: its standard buttons and their accelerators,
// in-place editing with a new item removed when left empty, click-to-edit, the caption, and grayed buttons.
#include "UIXEditListBox.h"
#include "UIXListCtrl.h"

#include "canvas_testing.h"
#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

static CWinApp s_editListApp(_T("EditListTests"));
DECLARE_TEST_APPLICATION(s_editListApp);

namespace {

// Records the hooks the box calls; the removal hook answers as told.
class CRecordingEditList : public CUIXEditListBox
{
public:
    void OnAfterAddItem(int iItem) override { hooks.push_back("add " + std::to_string(iItem)); }
    void OnAfterRenameItem(int iItem) override { hooks.push_back("rename " + std::to_string(iItem)); }
    void OnAfterMoveItemUp(int iItem) override { hooks.push_back("up " + std::to_string(iItem)); }
    void OnAfterMoveItemDown(int iItem) override { hooks.push_back("down " + std::to_string(iItem)); }
    BOOL OnBeforeRemoveItem(int iItem) override
    {
        hooks.push_back("remove? " + std::to_string(iItem));
        return allowRemove;
    }

    std::vector<std::string> hooks;
    BOOL allowRemove = TRUE;
};

class EditListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(box.Create(_T("Tools"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 210), &host, 501));
        ASSERT_TRUE(box.SetStandardButtons());
        for (LPCTSTR text : {_T("alpha"), _T("beta"), _T("gamma")})
            box.AddItem(text, (DWORD_PTR)text[0]);
        host.SetForegroundWindow();
        box.SetFocus();
        Pump(30);
        box.hooks.clear();
    }
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }

    void Key(WORD wVk, WORD wModifier = 0)
    {
        if (wModifier != 0)
            RealKey(wModifier, TRUE);
        RealKey(wVk, TRUE);
        RealKey(wVk, FALSE);
        if (wModifier != 0)
            RealKey(wModifier, FALSE);
        Pump(40);
    }
    void Type(LPCSTR lpszText)
    {
        for (; *lpszText; lpszText++)
            Key((WORD)toupper(*lpszText));
    }
    std::vector<CString> Texts()
    {
        std::vector<CString> texts;
        for (int i = 0; i < box.GetCount(); i++)
            texts.push_back(box.GetItemText(i));
        return texts;
    }
    BOOL Editing() { return box.list->GetEditControl() != NULL; }
    CPoint LabelPoint(int iItem)
    {
        CRect rect;
        box.list->GetItemRect(iItem, rect, LVIR_LABEL);
        CPoint pt(rect.left + 6, rect.CenterPoint().y);
        box.list->ClientToScreen(&pt);
        return pt;
    }

    CHostWnd host;
    CRecordingEditList box;
};

TEST_F(EditListTest, StandardButtonsAndTheirKeys)
{
    ASSERT_EQ(4, box.GetButtonCount());
    EXPECT_EQ(CUIXEditListBase::ID_NEW, box.GetButtonID(0));
    EXPECT_EQ(CUIXEditListBase::ID_DOWN, box.GetButtonID(3));
    EXPECT_EQ(0, box.GetSelItem());
    EXPECT_EQ(box.list->GetSafeHwnd(), ::GetFocus());

    // Alt+Down twice moves alpha to the end, keeping its data; a third does nothing.
    Key(VK_DOWN, VK_MENU);
    Key(VK_DOWN, VK_MENU);
    Key(VK_DOWN, VK_MENU);
    EXPECT_EQ((std::vector<CString>{_T("beta"), _T("gamma"), _T("alpha")}), Texts());
    EXPECT_EQ((DWORD_PTR)'a', box.GetItemData(2));
    EXPECT_EQ((std::vector<std::string>{"down 1", "down 2"}), box.hooks);
    Key(VK_UP, VK_MENU);
    EXPECT_EQ((std::vector<CString>{_T("beta"), _T("alpha"), _T("gamma")}), Texts());
    EXPECT_EQ(1, box.GetSelItem());

    // Delete asks first; refused, nothing goes. Then the next item takes the selection.
    box.hooks.clear();
    box.allowRemove = FALSE;
    Key(VK_DELETE);
    EXPECT_EQ(3, box.GetCount());
    box.allowRemove = TRUE;
    Key(VK_DELETE);
    EXPECT_EQ((std::vector<CString>{_T("beta"), _T("gamma")}), Texts());
    EXPECT_EQ(1, box.GetSelItem());
    EXPECT_EQ((std::vector<std::string>{"remove? 1", "remove? 1"}), box.hooks);
}

TEST_F(EditListTest, NewItemsAreEditedInPlaceAndDroppedWhenLeftEmpty)
{
    // Insert with a selection still adds at the end; Escape drops the new item without a hook.
    Key(VK_INSERT);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(4, box.GetCount());
    EXPECT_EQ(3, box.GetSelItem());
    for (int i = 0; i < box.GetButtonCount(); i++)
        EXPECT_FALSE(box.GetButton(i)->IsWindowEnabled()) << i;
    Key(VK_ESCAPE);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(3, box.GetCount());
    EXPECT_TRUE(box.hooks.empty());
    EXPECT_TRUE(box.GetButton(0)->IsWindowEnabled());

    // Typed and confirmed: added with the hook.
    Key(VK_INSERT);
    Type("delta");
    SaveWindowPicture(&box, _T("edit_list_editing"));
    Key(VK_RETURN);
    EXPECT_EQ((std::vector<CString>{_T("alpha"), _T("beta"), _T("gamma"), _T("delta")}), Texts());
    EXPECT_EQ((std::vector<std::string>{"add 3"}), box.hooks);

    // F2 renames, Space too; Ctrl+F2 does nothing.
    box.hooks.clear();
    Key(VK_F2, VK_CONTROL);
    EXPECT_FALSE(Editing());
    Key(VK_F2);
    ASSERT_TRUE(Editing());
    Type("omega");
    Key(VK_RETURN);
    EXPECT_EQ(_T("omega"), box.GetItemText(3));
    Key(VK_SPACE);
    EXPECT_TRUE(Editing());
    Key(VK_ESCAPE);
    EXPECT_EQ(_T("omega"), box.GetItemText(3));
    EXPECT_EQ((std::vector<std::string>{"rename 3"}), box.hooks);
}

TEST_F(EditListTest, ASecondClickOnTheSelectedLabelEditsIt)
{
    RealClick(LabelPoint(1));
    EXPECT_EQ(1, box.GetSelItem());
    EXPECT_FALSE(Editing());
    Pump(600); // past the double-click time: the next press is a new click
    RealClick(LabelPoint(1));
    EXPECT_TRUE(Editing());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    Key(VK_ESCAPE);

    // Moved by the drag distance between press and release: no editing.
    Pump(600);
    RealMouseAt(LabelPoint(1));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    RealMouseAt(LabelPoint(1) + CPoint(::GetSystemMetrics(SM_CXDRAG) + 2, 0));
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_FALSE(Editing());
}

TEST_F(EditListTest, CaptionFollowsSetTextAndDisabledButtonsAreGrayed)
{
    EXPECT_TRUE(box.useWindowText);
    box.SetWindowText(_T("Paths"));
    EXPECT_FALSE(box.useWindowText);
    EXPECT_EQ(_T("Paths"), box.captionText);
    box.SendMessage(WM_SETTEXT, 0, 0);
    EXPECT_TRUE(box.useWindowText);
    EXPECT_TRUE(box.captionText.IsEmpty());

    // The Delete button's red cross: red in an enabled box, gone when the box is disabled.
    CUIXButton* pDelete = box.GetButton(1);
    auto redPixels = [&]() {
        CRect rect;
        pDelete->GetClientRect(rect);
        Canvas canvas(rect.Width(), rect.Height(), RGB(0, 0, 255));
        PrintClient(pDelete, canvas);
        int n = 0;
        for (int y = 0; y < rect.Height(); y++)
            for (int x = 0; x < rect.Width(); x++) {
                const COLORREF c = canvas.At(x, y);
                n += GetRValue(c) > 150 && GetGValue(c) < 100 && GetBValue(c) < 100;
            }
        return n;
    };
    EXPECT_GT(redPixels(), 10);
    // Disabled by itself in an enabled box, without the gray-buttons switch: still red.
    pDelete->EnableWindow(FALSE);
    EXPECT_GT(redPixels(), 10);
    pDelete->EnableWindow(TRUE);
    box.EnableWindow(FALSE);
    EXPECT_TRUE(pDelete->grayDisabled);
    EXPECT_FALSE(pDelete->IsWindowEnabled());
    EXPECT_EQ(0, redPixels());
    box.EnableWindow(TRUE);
    EXPECT_GT(redPixels(), 10);
}

} // namespace
