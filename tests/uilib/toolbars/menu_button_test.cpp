// Menu buttons: a menu handle becomes sub-buttons and back, the archive with and without the palette fields and
// against foreign classes and back references, and a split toolbar button that opens its menu only from its
// arrow, clicked with real mouse messages.
#include "UIXPopupMenu.h"
#include "UIXShowAllButton.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

#include "menus_testing.h"
#include "toolbars_test_res.h"
#include "toolbars_testing.h"

#include <memory>

namespace {

// Sub-button 5 of the test menu must carry this style bit. It is tested through a mask, so other
// style bits on the button do not matter.
const UINT kColumnBreak = 0x20000000;

// A snapshot of one menu item, so that the resource's menu and the rebuilt one can be compared
// field by field. The text is a CString copy and outlives the buffer it was read into.
struct ItemInfo
{
    UINT id;
    UINT type;
    UINT state;
    CString text;
    BOOL submenu;
};

// Reads by position, not by command id, because separators and submenu items have no id of their
// own to look up. A failed read is recorded as a test failure, but the caller carries on.
ItemInfo ReadItem(HMENU hMenu, int iPos)
{
    MENUITEMINFO info = {sizeof(MENUITEMINFO)};
    // MIIM_STRING is what makes the call fill dwTypeData; MIIM_FTYPE alone returns only the type
    // bits.
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    TCHAR szText[256] = {};
    info.dwTypeData = szText;
    info.cch = 255;
    EXPECT_TRUE(::GetMenuItemInfo(hMenu, iPos, TRUE, &info));
    return {info.wID, info.fType, info.fState, szText, info.hSubMenu != NULL};
}

} // namespace

TEST(MenuButtonMenus, MenuHandleBecomesSubButtonsAndBack)
{
    CommandImagesScope images;
    CMenu menu;
    // The handle is a popup inside the menu that the CMenu owns, so the CMenu has to live until
    // the last comparison below.
    HMENU hMenu = LoadTestMenu(menu, IDR_TEST_MENU);
    ASSERT_NE(nullptr, hMenu);
    CUIXToolbarMenuButton button((UINT)-1, hMenu, -1, _T("Test"));
    ASSERT_EQ(6, button.SubButtons.GetCount());

    CUIXToolbarMenuButton* pOpen = button.GetSubButton(0);
    EXPECT_EQ((UINT)ID_TEST_MENU_OPEN, pOpen->CommandId);
    EXPECT_EQ(CString(_T("&Open\tCtrl+O")), pOpen->Text);
    EXPECT_TRUE(pOpen->IsDefault);
    EXPECT_EQ(0u, button.GetSubButton(1)->CommandId);
    CUIXToolbarMenuButton* pRadio = button.GetSubButton(2);
    // The mask holds both bits while the expected value holds one, so this checks two things: the
    // item is checked and it is not disabled.
    EXPECT_EQ((UINT)TBBS_CHECKED, pRadio->Style & (TBBS_CHECKED | TBBS_DISABLED));
    EXPECT_TRUE(pRadio->IsRadio);
    EXPECT_FALSE(pRadio->IsDefault);
    EXPECT_EQ((UINT)TBBS_DISABLED, button.GetSubButton(3)->Style & (TBBS_CHECKED | TBBS_DISABLED));
    CUIXToolbarMenuButton* pMore = button.GetSubButton(4);
    EXPECT_EQ((UINT)-1, pMore->CommandId);
    ASSERT_EQ(2, pMore->SubButtons.GetCount());
    EXPECT_EQ((UINT)ID_TEST_MENU_SUB_TWO, pMore->GetSubButton(1)->CommandId);
    EXPECT_EQ(kColumnBreak, button.GetSubButton(5)->Style & kColumnBreak);

    // Built back into a menu handle, item by item as the resource had it.
    HMENU hBuilt = button.CreateMenuHandle();
    ASSERT_NE(nullptr, hBuilt);
    ASSERT_EQ(::GetMenuItemCount(hMenu), ::GetMenuItemCount(hBuilt));
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
        ItemInfo original = ReadItem(hMenu, i), built = ReadItem(hBuilt, i);
        SCOPED_TRACE(i);
        EXPECT_EQ(original.submenu, built.submenu);
        // An item that opens a submenu sends no command, so its id is not compared; the submenu
        // flag and the text identify it instead.
        if (!original.submenu) {
            EXPECT_EQ(original.id, built.id);
        }
        EXPECT_EQ(original.text, built.text);
        // Only these three type bits are compared. A difference in another type bit would go
        // unnoticed here.
        const UINT kTypes = MFT_SEPARATOR | MFT_RADIOCHECK | MFT_MENUBREAK;
        EXPECT_EQ(original.type & kTypes, built.type & kTypes);
        if (original.type & MFT_SEPARATOR)
            continue;
        // The states are reduced to yes or no before comparing, so unrelated bits such as the
        // default mark do not disturb the result. MFS_DISABLED spans two bits, and either one
        // counts as disabled.
        EXPECT_EQ((original.state & MFS_CHECKED) != 0, (built.state & MFS_CHECKED) != 0);
        EXPECT_EQ((original.state & MFS_DISABLED) != 0, (built.state & MFS_DISABLED) != 0);
    }
    // The loop does not compare the default mark, so it is checked here. FALSE asks for the item's
    // id rather than its position.
    EXPECT_EQ((UINT)ID_TEST_MENU_OPEN, ::GetMenuDefaultItem(hBuilt, FALSE, 0));
    // The submenu belongs to hBuilt, and destroying hBuilt frees it too, so it needs no
    // DestroyMenu of its own.
    HMENU hSub = ::GetSubMenu(hBuilt, 4);
    ASSERT_NE(nullptr, hSub);
    EXPECT_EQ(2, ::GetMenuItemCount(hSub));
    EXPECT_EQ((UINT)ID_TEST_MENU_SUB_ONE, ::GetMenuItemID(hSub, 0));
    ::DestroyMenu(hBuilt);
}

TEST(MenuButtonMenus, EmptyMenusAndBadHandles)
{
    CommandImagesScope images;
    CUIXToolbarMenuButton command(4000, NULL, -1, _T("Command"));
    EXPECT_FALSE(command.CreateFromMenu((HMENU)(UINT_PTR)0x1234));
    // A button with a real command id and no sub-buttons yields no menu at all, unlike the id -1
    // button below.
    EXPECT_EQ(nullptr, command.CreateMenuHandle());
    // A submenu item without items still gives an (empty) menu.
    CUIXToolbarMenuButton submenu((UINT)-1, NULL, -1, _T("Sub"));
    HMENU hEmpty = submenu.CreateMenuHandle();
    ASSERT_NE(nullptr, hEmpty);
    EXPECT_EQ(0, ::GetMenuItemCount(hEmpty));
    ::DestroyMenu(hEmpty);
    EXPECT_FALSE(command.OpenPopupMenu(NULL));
}

TEST(MenuButtonArchive, PaletteFieldsOnlyThroughTheMenuHashOrANewWorkspace)
{
    CommandImagesScope images;
    CUIXToolbarMenuButton button(4000, NULL, -1, _T("Pal"));
    button.PaletteMode = TRUE;
    button.PaletteRows = 3;
    button.TearOffId = 7;

    // Without a workspace: the base fields, the tear-off id and an empty object list.
    std::vector<BYTE> expected = StoreToBytes([&](CArchive& ar) { button.CUIXToolbarButton::Serialize(ar); });
    std::vector<BYTE> tail = ArchiveBytes().Int(7).bytes;
    expected.insert(expected.end(), tail.begin(), tail.end());
    // MFC stores a short list's count as a 16-bit word, so an empty list is two zero bytes.
    expected.insert(expected.end(), {0, 0});
    std::vector<BYTE> plain = StoreToBytes([&](CArchive& ar) { button.Serialize(ar); });
    EXPECT_EQ(expected, plain);
    CUIXToolbarMenuButton loaded;
    LoadFromBytes(plain, [&](CArchive& ar) { loaded.Serialize(ar); });
    // The tear-off id comes back, but the palette fields keep their defaults of FALSE and 1
    // although TRUE and 3 were set before storing. That shows they never reached the archive.
    EXPECT_EQ(7u, loaded.TearOffId);
    EXPECT_FALSE(loaded.PaletteMode);
    EXPECT_EQ(1, loaded.PaletteRows);

    // A major of 0 means no workspace is created for the case. The two workspace rows sit on
    // either side of the limit: minor 51 leaves the palette fields out, 52 includes them.
    struct Case
    {
        const char* name;
        int major;
        int minor;
        BOOL menuHash;
        BOOL palette;
    };
    const Case cases[] = {
        {"menu hash", 0, 0, TRUE, TRUE},
        {"workspace 6.5.20", 6, 52, FALSE, TRUE},
        {"workspace 6.5.10", 6, 51, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both scopes last until the end of the iteration, so storing and loading run under the
        // same conditions. If they ended in between, the reader could expect a different set of
        // fields from the one written.
        std::unique_ptr<WorkspaceScope> workspace(c.major != 0 ? new WorkspaceScope(c.major, c.minor) : NULL);
        std::unique_ptr<MenuHashScope> hash(c.menuHash ? new MenuHashScope : NULL);
        std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { button.Serialize(ar); });
        // Each case also carries the base's Visible field (4 bytes); the palette fields add 8.
        EXPECT_EQ(plain.size() + 4 + (c.palette ? 8 : 0), bytes.size());
        CUIXToolbarMenuButton read;
        LoadFromBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
        EXPECT_EQ(c.palette, read.PaletteMode);
        EXPECT_EQ(c.palette ? 3 : 1, read.PaletteRows);
    }
}

TEST(MenuButtonArchive, SubButtonsRoundTripWithTheirOwnClasses)
{
    CommandImagesScope images;
    CMenu menu;
    CUIXToolbarMenuButton button((UINT)-1, LoadTestMenu(menu, IDR_TEST_MENU), -1, _T("Test"));
    // This lands at index 6, after the six items from the menu. Its class differs from theirs, so
    // the test can tell whether loading recreates each item's stored class.
    button.SubButtons.AddTail(new CUIXShowAllButton);
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { button.Serialize(ar); });
    CUIXToolbarMenuButton read;
    LoadFromBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.CompareWith(button));
    ASSERT_EQ(7, read.SubButtons.GetCount());
    EXPECT_EQ(RUNTIME_CLASS(CUIXShowAllButton), read.GetSubButton(6)->GetRuntimeClass());
    EXPECT_EQ(2, read.GetSubButton(4)->SubButtons.GetCount());
    EXPECT_EQ(CString(_T("Sub &Two")), read.GetSubButton(4)->GetSubButton(1)->Text);
}

// A damaged or hostile archive may name any class for a sub-button, or refer back to an object read before;
// neither may become an item (a foreign object used as a menu button, or one object owned twice).
TEST(MenuButtonArchive, ForeignClassesAndBackReferencesAreRefused)
{
    CommandImagesScope images;
    CUIXToolbarMenuButton holder(4000, NULL, -1, _T("Holder"));
    // A plain toolbar button is written under its own class name, so the archive is well formed
    // but names a class that is not a menu button.
    holder.SubButtons.AddTail(new CUIXToolbarButton(4001, -1, _T("Plain")));
    std::vector<BYTE> foreign = StoreToBytes([&](CArchive& ar) { holder.Serialize(ar); });

    CUIXToolbarMenuButton one(4000, NULL, -1, _T("One"));
    one.SubButtons.AddTail(new CUIXToolbarMenuButton(4002, NULL, -1, _T("Item")));
    std::vector<BYTE> twice = StoreToBytes([&](CArchive& ar) { one.Serialize(ar); });
    // The list count follows the holder's tear-off id; a second entry refers back to object 2 (the item).
    size_t iCount = ArchiveBytes().Int(4000).Int(0).Int(-1).String(L"One").Int(0).Int(0).Int(0).Int(1).Int(0)
                        .bytes.size();
    // Guards the computed offset: if the fields before the list ever change, the test stops here
    // instead of patching some other byte.
    ASSERT_EQ(1, twice[iCount]);
    twice[iCount] = 2;
    // The list is the last thing in the archive, so appended bytes are read as its second entry.
    // The archive numbers the item's class 1 and the item 2, and the word 2 without a class mark
    // means "object 2 again".
    twice.insert(twice.end(), {2, 0});

    for (const std::vector<BYTE>* pBytes : {&foreign, &twice}) {
        CUIXToolbarMenuButton read;
        BOOL bRefused = FALSE;
        try {
            LoadFromBytes(*pBytes, [&](CArchive& ar) { read.Serialize(ar); });
        } catch (CArchiveException* e) {
            // An MFC exception caught by pointer belongs to the catcher, which must release it
            // with Delete.
            e->Delete();
            bRefused = TRUE;
        }
        EXPECT_TRUE(bRefused);
        // In the second archive the first entry is a valid item and may stay in the list; the
        // repeated one must not join it.
        EXPECT_LE(read.SubButtons.GetCount(), 1);
        for (POSITION pos = read.SubButtons.GetHeadPosition(); pos != NULL;)
            EXPECT_TRUE(read.SubButtons.GetNext(pos)->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)));
    }
}

TEST(MenuButtonArchive, CopiesAreDeepAndKeepTheItemClasses)
{
    CommandImagesScope images;
    CMenu menu;
    CUIXToolbarMenuButton button((UINT)-1, LoadTestMenu(menu, IDR_TEST_MENU), -1, _T("Test"));
    button.MenuOnly = TRUE;
    button.OpenRight = TRUE;
    button.SubButtons.AddTail(new CUIXShowAllButton);
    CUIXToolbarMenuButton copy;
    copy.CopyFrom(button);
    EXPECT_TRUE(copy.MenuOnly);
    EXPECT_TRUE(copy.OpenRight);
    ASSERT_TRUE(copy.CompareWith(button));
    EXPECT_NE(button.GetSubButton(4), copy.GetSubButton(4));
    EXPECT_EQ(RUNTIME_CLASS(CUIXShowAllButton), copy.GetSubButton(6)->GetRuntimeClass());
    // The change is made two levels down in the copy. Were the nested items shared, it would show
    // in both buttons and they would still compare equal.
    copy.GetSubButton(4)->GetSubButton(0)->CommandId = 1;
    EXPECT_FALSE(copy.CompareWith(button));
}

namespace {

// Puts one button with both a command and a menu on a real toolbar in a shown frame. The frame
// records the commands it receives, so a test can tell a command click from one that opened the
// menu.
class SplitButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = std::make_unique<CMenuFrame>();
        ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        CUIXToolbarMenuButton split(kSplitCmd, LoadTestMenu(menu, IDR_TEST_MENU), -1, _T("Split"));
        split.ShowText = TRUE;
        bar.InsertButtonCopy(split);
        bar.SetWindowPos(NULL, 0, 0, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE);
        // The tests read the button's rectangles at once, so layout and painting are completed
        // here rather than left to later messages.
        bar.AdjustLocations();
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    void TearDown() override
    {
        // Popups go first, while the bar and frame they were opened from still exist.
        CloseAllPopups();
        bar.DestroyWindow();
        frame->DestroyWindow();
        // The frame has already deleted itself along with its window; without the release, the
        // unique_ptr would delete it a second time.
        frame.release();
    }
    // The cast is unchecked and relies on the split button being the first one on the bar.
    CUIXToolbarMenuButton* Button() { return (CUIXToolbarMenuButton*)bar.GetButton(0); }
    // The point is in the bar's client coordinates. The real cursor is moved as well as the
    // messages sent, because menu code reads the cursor position. The final pump handles whatever
    // the click has posted.
    void Click(CPoint point)
    {
        SetCursorTo(&bar, point);
        DispatchAsLoop(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }

    static const UINT kSplitCmd = 4100;
    std::unique_ptr<CMenuFrame> frame;
    CUIXToolBar bar;
    CMenu menu;
};

} // namespace

TEST_F(SplitButtonTest, CommandPartSendsTheCommandAndTheArrowOpensTheMenu)
{
    CUIXToolbarMenuButton* pButton = Button();
    ASSERT_TRUE(pButton->ShowArrow);
    ASSERT_FALSE(pButton->MenuMode);
    CRect rectArrow = pButton->ArrowRect;
    ASSERT_FALSE(rectArrow.IsRectEmpty());
    CRect rect = pButton->Rect;
    ASSERT_LT(rect.left, rectArrow.left);

    Click(CPoint(rect.left + 4, rect.CenterPoint().y));
    EXPECT_EQ(std::vector<UINT>{kSplitCmd}, frame->commands);
    EXPECT_EQ(nullptr, pButton->PopupMenu);
    EXPECT_FALSE(pButton->ClickedOnArrow);

    Click(rectArrow.CenterPoint());
    // The list still holds only the first click's command, so the arrow sent none.
    EXPECT_EQ(std::vector<UINT>{kSplitCmd}, frame->commands);
    ASSERT_NE(nullptr, pButton->PopupMenu);
    EXPECT_TRUE(pButton->ClickedOnArrow);
    CUIXPopupMenu* pPopup = pButton->PopupMenu;
    EXPECT_EQ(pButton, pPopup->ParentButton);
    EXPECT_EQ(1, pPopup->DropDirection);
    // The popup hangs below the button at its left edge.
    CRect rectScreen = rect;
    bar.ClientToScreen(rectScreen);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectScreen.left, rectPopup.left);
    // The bottom of a rectangle lies one past its last pixel row, so the popup covers the button's
    // last row: with a bottom of 130 it starts at 129.
    EXPECT_EQ(rectScreen.bottom - 1, rectPopup.top);
    EXPECT_EQ(6, pPopup->GetMenuBar()->GetCount());

    // A second click on the arrow closes it again.
    Click(rectArrow.CenterPoint());
    EXPECT_EQ(nullptr, pButton->PopupMenu);
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
}

TEST_F(SplitButtonTest, MenuOnlyButtonOpensFromAnyPart)
{
    CUIXToolbarMenuButton* pButton = Button();
    pButton->MenuOnly = TRUE;
    CRect rect = pButton->Rect;
    // The same spot that sends the command in the test above; with MenuOnly set it opens the menu
    // and sends nothing.
    Click(CPoint(rect.left + 4, rect.CenterPoint().y));
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_NE(nullptr, pButton->PopupMenu);
}

TEST(ShowAllButton, MeasuresFiftyWideAndNeverOpensAMenuOfItsOwn)
{
    CUIXShowAllButton button;
    // A device context for the whole screen is enough for measuring, so the button needs no bar or
    // window.
    CWindowDC dc(NULL);
    EXPECT_EQ(50, button.OnCalculateSize(&dc, CSize(23, 22), TRUE).cx);
    EXPECT_FALSE(button.OnClick(NULL, FALSE));
    EXPECT_FALSE(button.OpenPopupMenu(NULL));
    TOOLINFO info = {sizeof(TOOLINFO)};
    EXPECT_FALSE(button.OnToolHitTest(NULL, NULL));
    ASSERT_TRUE(button.OnToolHitTest(NULL, &info));
    EXPECT_EQ(0u, info.uId);
    ASSERT_NE(nullptr, info.lpszText);
    // Only the first eight characters are compared; whatever follows the bracket is left open.
    EXPECT_EQ(0, _tcsncmp(info.lpszText, _T("Expand ("), 8));
    // The hit test hands over a heap string, which the caller has to free.
    free(info.lpszText);
}
