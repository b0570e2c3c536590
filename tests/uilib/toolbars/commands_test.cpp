// The command manager, the keyboard functions over a frame's real accelerator table, and the user tools.
#include "UIXCommandManager.h"
#include "UIXKeyboardManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXUserToolsManager.h"

#include "toolbars_test_res.h"
#include "toolbars_testing.h"

#include <memory>

// The file's own names, apart from those of the sources compiled beside it.
namespace commands_test {

namespace {

const UINT kCmd = 4200;

// A frame window with the tests' accelerator table, or with none.
class CAccelFrame : public CFrameWnd
{
public:
    // With FALSE no table is loaded and m_hAccelTable stays NULL, the state
    // SetAccelTableNeedsAnOldTable needs.
    explicit CAccelFrame(BOOL bWithTable)
    {
        Create(NULL, _T("Keys"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100));
        if (bWithTable)
            LoadAccelTable(MAKEINTRESOURCE(IDR_TEST_ACCEL));
    }
    // The window must go while the derived object is still whole. A frame without a window is
    // skipped.
    ~CAccelFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    // CFrameWnd's own version deletes the object. These frames live on the stack, so that delete
    // must not run.
    void PostNcDestroy() override {}
};

// While it lives, the thread's keyboard state has the given keys in the given state (0x80 down, 0x01 toggled).
class KeyStates
{
public:
    // The whole state is copied first and only the listed keys are changed, so other keys keep
    // their values. Objects may be nested: the inner one saves the outer one's state and gives it
    // back, as long as they end in reverse order.
    explicit KeyStates(std::initializer_list<std::pair<BYTE, BYTE>> keys)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        memcpy(state, m_saved, sizeof(state));
        for (const auto& key : keys)
            state[key.first] = key.second;
        ::SetKeyboardState(state);
    }
    ~KeyStates() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

// The keyboard layout's name of a modifier key as the layout gives it ("Ctrl" on Windows, "Control" under Wine).
CString LayoutKeyName(UINT uiVirtKey)
{
    // GetKeyNameText expects the scan code in bits 16 to 23, hence the shift; the added 1 is the
    // repeat count. Ctrl with scan code 0x1D gives 0x1D0001. The zeroed buffer makes a failed call
    // return an empty string.
    TCHAR szName[50] = {0};
    ::GetKeyNameText((LONG)((::MapVirtualKey(uiVirtKey, 0) << 16) + 1), szName, 50);
    return szName;
}

} // namespace

TEST(CommandManager, ImagesKeepOneKindPerCommand)
{
    CommandImagesScope scope;
    CUIXCommandManager* pManager = CUIXCommandManager::GetInstance();
    // The ids 0 and (UINT)-1 are not accepted as commands, so the map stays empty.
    pManager->SetCmdImage(0, 1, FALSE);
    pManager->SetCmdImage((UINT)-1, 1, FALSE);
    EXPECT_EQ(0, pManager->StandardImages.GetCount());

    pManager->SetCmdImage(kCmd, 3, FALSE);
    // A command has either a standard or a user image. The first kind set wins, so this call is
    // ignored and the user lookup gives -1; setting the same kind again replaces 3 with 4.
    pManager->SetCmdImage(kCmd, 5, TRUE);
    EXPECT_EQ(3, pManager->GetCmdImage(kCmd, FALSE));
    EXPECT_EQ(-1, pManager->GetCmdImage(kCmd, TRUE));
    pManager->SetCmdImage(kCmd, 4, FALSE);
    EXPECT_EQ(4, GetCommandImage(kCmd));

    pManager->SetCmdImage(kCmd + 1, 8, TRUE);
    pManager->SetCmdImage(kCmd + 1, 2, FALSE);
    EXPECT_EQ(8, pManager->GetCmdImage(kCmd + 1, TRUE));
    EXPECT_EQ(-1, pManager->GetCmdImage(kCmd + 1, FALSE));
    // Clearing the user image frees the command from both kinds, so the lookup falls back to -1.
    pManager->ClearUserCmdImage(kCmd + 1);
    EXPECT_EQ(-1, GetCommandImage(kCmd + 1, TRUE));
}

TEST(CommandManager, MenuItemImages)
{
    CommandImagesScope scope;
    CUIXCommandManager* pManager = CUIXCommandManager::GetInstance();
    pManager->EnableMenuItemImage(kCmd, TRUE, 7);
    // The variable starts at -1, so the 7 checked below can only come from Lookup.
    int iImage = -1;
    EXPECT_TRUE(pManager->MenuUserImages.Lookup(kCmd, iImage));
    EXPECT_EQ(7, iImage);
    pManager->EnableMenuItemImage(kCmd, FALSE);
    // The repeated call checks that a command is listed once among those without menu images; the
    // count must stay 1.
    pManager->EnableMenuItemImage(kCmd, FALSE);
    EXPECT_FALSE(pManager->MenuUserImages.Lookup(kCmd, iImage));
    EXPECT_EQ(1, pManager->NoMenuImageCommands.GetCount());
    pManager->EnableMenuItemImage(kCmd, TRUE, 2);
    // Index -1 takes away the command's own menu image but leaves images enabled, so both
    // collections end up without it.
    pManager->EnableMenuItemImage(kCmd, TRUE, -1);
    EXPECT_FALSE(pManager->MenuUserImages.Lookup(kCmd, iImage));
    EXPECT_EQ(0, pManager->NoMenuImageCommands.GetCount());
}

TEST(KeyboardManager, AcceleratorTextsFromFrameTable)
{
    CAccelFrame frame(TRUE);
    ASSERT_NE(nullptr, frame.m_hAccelTable);
    // Expected texts are built from the layout's own name for Ctrl, since that name varies between
    // systems.
    const CString strCtrl = LayoutKeyName(VK_CONTROL);
    ASSERT_FALSE(strCtrl.IsEmpty());
    CString strKeys;
    EXPECT_TRUE(CUIXKeyboardManager::FindDefaultAccelerator(ID_TEST_NEW, strKeys, &frame, TRUE));
    EXPECT_EQ(strCtrl + _T("+N"), strKeys);
    // The switch is class-wide. It goes back to FALSE right after the call, before the checks, so
    // later lookups again give one shortcut, not the list joined with semicolons.
    CUIXKeyboardManager::AllAccelerators = TRUE;
    EXPECT_TRUE(CUIXKeyboardManager::FindDefaultAccelerator(ID_TEST_NEW, strKeys, &frame, TRUE));
    CUIXKeyboardManager::AllAccelerators = FALSE;
    EXPECT_EQ(strCtrl + _T("+N; ") + strCtrl + _T("+Shift+N"), strKeys);
    // A command without a shortcut also empties the string, so no text of the previous lookup is
    // left in it.
    EXPECT_FALSE(CUIXKeyboardManager::FindDefaultAccelerator(kCmd, strKeys, &frame, TRUE));
    EXPECT_TRUE(strKeys.IsEmpty());

    EXPECT_TRUE(CUIXKeyboardManager::IsKeyInAccelTable('S', FVIRTKEY | FCONTROL, &frame, TRUE));
    // Modifiers must match exactly: Ctrl+S is in the table, and adding Shift makes it a different
    // key.
    EXPECT_FALSE(CUIXKeyboardManager::IsKeyInAccelTable('S', FVIRTKEY | FCONTROL | FSHIFT, &frame, TRUE));

    // The button asks the frame of its parent window.
    CommandImagesScope images;
    CUIXToolbarButton button(ID_TEST_SAVE, -1);
    button.ParentWnd = &frame;
    EXPECT_TRUE(button.GetHotKeyText(strKeys));
    EXPECT_EQ(strCtrl + _T("+S"), strKeys);
}

TEST(KeyboardManager, SetAccelTableNeedsAnOldTable)
{
    ACCEL entry = {FVIRTKEY | FALT, 'K', (WORD)kCmd};
    {
        // The inner block destroys this frame before the second one is created.
        CAccelFrame frame(FALSE);
        EXPECT_FALSE(CUIXKeyboardManager::UpdateAcceleratorTable(NULL, &entry, 1, &frame));
        EXPECT_EQ(nullptr, frame.m_hAccelTable);
    }
    CAccelFrame frame(TRUE);
    // The old handle is kept for comparison only and is not used as a table after the update.
    HACCEL hOld = frame.m_hAccelTable;
    ASSERT_TRUE(CUIXKeyboardManager::UpdateAcceleratorTable(NULL, &entry, 1, &frame));
    EXPECT_NE(hOld, frame.m_hAccelTable);
    // With a NULL buffer CopyAcceleratorTable returns the number of entries. One means the new
    // entries replaced the table and were not merged into it, so the lookup of ID_TEST_NEW fails
    // below.
    EXPECT_EQ(1, ::CopyAcceleratorTable(frame.m_hAccelTable, NULL, 0));
    CString strKeys;
    EXPECT_TRUE(CUIXKeyboardManager::FindDefaultAccelerator(kCmd, strKeys, &frame, TRUE));
    EXPECT_STREQ(L"Alt+K", strKeys);
    EXPECT_FALSE(CUIXKeyboardManager::FindDefaultAccelerator(ID_TEST_NEW, strKeys, &frame, TRUE));
}

TEST(KeyboardManager, TranslateCharToUpper)
{
    // Keypad digits arrive while Num Lock is on.
    KeyStates numLock({{VK_NUMLOCK, 0x01}});
    EXPECT_EQ((UINT)'5', CUIXKeyboardManager::TranslateCharToUpper(VK_NUMPAD5));
    EXPECT_EQ((UINT)'Q', CUIXKeyboardManager::TranslateCharToUpper('Q'));
    EXPECT_TRUE(CUIXKeyboardManager::IsKeyPrintable('Q'));
    EXPECT_FALSE(CUIXKeyboardManager::IsKeyPrintable(VK_F5));
    {
        // With Alt held the keypad key comes back untranslated, despite Num Lock. The inner object
        // ends with this block and restores the state with Num Lock on.
        KeyStates alt({{VK_MENU, 0x80}});
        EXPECT_EQ((UINT)VK_NUMPAD5, CUIXKeyboardManager::TranslateCharToUpper(VK_NUMPAD5));
        EXPECT_EQ((UINT)VK_F5, CUIXKeyboardManager::TranslateCharToUpper(VK_F5));
    }
    CUIXToolBar::TranslateAllKeys = TRUE;
    EXPECT_EQ((UINT)'Q', CUIXKeyboardManager::TranslateCharToUpper('Q'));
    CUIXToolBar::TranslateAllKeys = FALSE;
}

TEST(UserTools, CommandIdsOfNewTools)
{
    // The ids 33501 to 33503 leave room for three tools, so the fourth CreateNewTool gives NULL.
    CUIXUserToolsManager tools(33500, 33501, 33503);
    ASSERT_EQ(&tools, CUIXUserToolsManager::GetInstance());
    CUIXUserTool* pFirst = tools.CreateNewTool();
    CUIXUserTool* pSecond = tools.CreateNewTool();
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(RUNTIME_CLASS(CUIXUserTool), pFirst->GetRuntimeClass());
    CUIXUserTool* pThird = tools.CreateNewTool();
    ASSERT_NE(nullptr, pThird);
    EXPECT_EQ(33503u, pThird->commandId);
    EXPECT_EQ(nullptr, tools.CreateNewTool());

    // The order first, second, third becomes first, third, second. That leaves pFirst at the head
    // and pSecond at the tail, where the next two moves are refused.
    EXPECT_TRUE(tools.MoveToolUp(pThird));
    EXPECT_EQ(pThird, tools.GetUserTools().GetAt(tools.GetUserTools().FindIndex(1)));
    EXPECT_FALSE(tools.MoveToolUp(pFirst));
    EXPECT_FALSE(tools.MoveToolDown(pSecond));

    EXPECT_TRUE(tools.RemoveTool(pFirst));
    // The pointer serves only as a value to search for here, since the tool has already been
    // removed.
    EXPECT_FALSE(tools.RemoveTool(pFirst));
    // A new tool takes a free id of the range, not the next higher number: 33501 came free with
    // the first tool.
    CUIXUserTool* pAgain = tools.CreateNewTool();
    ASSERT_NE(nullptr, pAgain);
    EXPECT_EQ(33501u, pAgain->commandId);
    EXPECT_EQ(pAgain, tools.FindTool(33501));
    EXPECT_EQ(nullptr, tools.FindTool(33500));
    // A tool without a program does not run.
    EXPECT_FALSE(tools.InvokeTool(33501));
    EXPECT_FALSE(tools.InvokeTool(40000));
}

} // namespace commands_test
