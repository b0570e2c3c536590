// The popup menu bar on real popups: separators and columns, the system's submenu delay from the registry,
// submenus opened by timer 1 and closed by timer 2 (and at once by keys), the arrow keys with and without list
// mode, the release of the opening click, and where a chosen command goes.
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolbarMenuButton.h"

#include "menus_testing.h"
#include "toolbars_test_res.h"
#include "toolbars_testing.h"

#include <memory>
#include <vector>

namespace {

// Runs the menu bar inside real popups created over a test frame. The helper methods load a menu
// resource and show it, then place the cursor and deliver the matching mouse move; the tests read
// the bar's public state straight afterwards. Timers are sent as WM_TIMER messages by hand, so a
// submenu opens or closes at a chosen point and not after a real wait. Commands that a menu item
// issues end up in the lists the frame records, which is where the tests look for them. A separate
// scope object swaps a registry value and restores it when the test leaves the block.
class PopupMenuBarTest : public MenuWindowTest
{
protected:
    // Opens a popup for the menu at the frame's client point; the CMenu keeps the menu.
    CUIXPopupMenu* Open(UINT uiMenu, CPoint ptClient = CPoint(20, 20))
    {
        HMENU hMenu = LoadTestMenu(menu, uiMenu);
        auto* pPopup = new CUIXPopupMenu;
        // The handle still belongs to the menu member, so the popup must not destroy it too. Tests
        // that build a menu with CreatePopupMenu leave this flag at its default.
        pPopup->OwnsMenu = FALSE;
        // The point is passed by value, so the conversion to screen coordinates does not reach the
        // caller's variable.
        frame->ClientToScreen(&ptClient);
        if (!pPopup->Create(frame.get(), ptClient.x, ptClient.y, hMenu))
            return NULL;
        Pump();
        return pPopup;
    }
    // Moves the real cursor over the item and tells the bar.
    void Hover(CUIXPopupMenuBar* pBar, int iIndex)
    {
        // Button rectangles are in the bar's client coordinates. The same point serves for the
        // cursor and for the message, so a handler that asks for either one finds the same item.
        CPoint point = CRect(pBar->GetButton(iIndex)->Rect).CenterPoint();
        SetCursorTo(pBar, point);
        DispatchAsLoop(pBar->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
};

// The delay read from "Control Panel\Desktop", with the previous value put back afterwards.
class DesktopDelayScope
{
public:
    // Reads the old value before writing the new one; in the other order the destructor would put
    // back the test's own value.
    explicit DesktopDelayScope(LPCTSTR lpszValue)
    {
        ::RegCreateKeyEx(HKEY_CURRENT_USER, _T("Control Panel\\Desktop"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &m_hKey,
                         NULL);
        // Zeroed, so that m_strOld becomes an empty string when the value does not exist.
        TCHAR szOld[64] = {};
        DWORD cbOld = sizeof(szOld);
        // The flag keeps a missing value apart from an existing empty one, which the saved string
        // alone cannot do.
        m_bHadValue = ::RegQueryValueEx(m_hKey, _T("MenuShowDelay"), NULL, NULL, (BYTE*)szOld, &cbOld) == ERROR_SUCCESS;
        m_strOld = szOld;
        ::RegSetValueEx(m_hKey, _T("MenuShowDelay"), 0, REG_SZ, (const BYTE*)lpszValue,
                        (DWORD)((_tcslen(lpszValue) + 1) * sizeof(TCHAR)));
    }
    ~DesktopDelayScope()
    {
        // A value that was missing before is deleted again, since writing the empty saved string
        // would leave an entry where there was none.
        if (m_bHadValue)
            ::RegSetValueEx(m_hKey, _T("MenuShowDelay"), 0, REG_SZ, (const BYTE*)(LPCTSTR)m_strOld,
                            (DWORD)((m_strOld.GetLength() + 1) * sizeof(TCHAR)));
        else
            ::RegDeleteValue(m_hKey, _T("MenuShowDelay"));
        ::RegCloseKey(m_hKey);
    }

private:
    // Stays open for the whole life of the scope, because the destructor writes through it before
    // closing it.
    HKEY m_hKey = NULL;
    BOOL m_bHadValue = FALSE;
    CString m_strOld;
};

} // namespace

TEST_F(PopupMenuBarTest, SeparatorsNeverLeadTrailOrDouble)
{
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU_SEPARATORS);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    // Two commands with one separator between them is all that may remain after the import.
    ASSERT_EQ(3, pBar->GetCount());
    EXPECT_EQ((UINT)ID_TEST_MENU_OPEN, pBar->GetButton(0)->CommandId);
    EXPECT_TRUE(pBar->GetButton(1)->IsSeparator());
    EXPECT_EQ((UINT)ID_TEST_MENU_GRAY, pBar->GetButton(2)->CommandId);
}

TEST_F(PopupMenuBarTest, ColumnBreaksMakeColumnsAsWideAsTheirWidestItem)
{
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU_COLUMNS);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(5, pBar->GetCount());
    // One edge per column: items 0 and 1 form the first, item 2 the second, items 3 and 4 the
    // third.
    ASSERT_EQ(3, pBar->ColumnEdges.GetSize());
    CRect rects[5];
    for (int i = 0; i < 5; i++)
        rects[i] = pBar->GetButton(i)->Rect;
    // Column 1: A and the wider item, one below the other, equally wide.
    EXPECT_EQ(rects[0].left, rects[1].left);
    EXPECT_EQ(rects[0].Width(), rects[1].Width());
    EXPECT_EQ(rects[0].bottom, rects[1].top);
    // Column 2 starts 1 pixel after column 1, at the top again.
    EXPECT_EQ(rects[1].right + 1, rects[2].left);
    EXPECT_EQ(rects[0].top, rects[2].top);
    // Column 3 holds the widest item; its first item is as wide.
    EXPECT_EQ(rects[2].right + 1, rects[3].left);
    EXPECT_EQ(rects[3].Width(), rects[4].Width());
    // With the next check this orders the columns by width, third, first, second, which shows that
    // each is sized from its own items and not from the widest item of the menu.
    EXPECT_GT(rects[4].Width(), rects[1].Width());
    EXPECT_GT(rects[1].Width(), rects[2].Width());
    // The last edge is also the bar's full width.
    EXPECT_EQ((int)pBar->ColumnEdges[2], pBar->CalcSize(TRUE).cx);
}

TEST_F(PopupMenuBarTest, MenuShowDelayComesFromTheDesktopSettings)
{
    struct Case
    {
        LPCTSTR value;
        int delay;
    };
    // Values up to the limit pass unchanged, such as 0 and 250. 9999 is cut to 5000, and a
    // negative value gives 5000 as well, not 0.
    const Case cases[] = {{_T("0"), 0}, {_T("9999"), 5000}, {_T("-1"), 5000}, {_T("250"), 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.value));
        // The registry value has to be in place before Open, because the static delay is expected
        // to hold it once the popup exists.
        DesktopDelayScope registry(c.value);
        MenuShowDelayScope delay;
        CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU);
        ASSERT_NE(nullptr, pPopup);
        EXPECT_EQ(c.delay, CUIXPopupMenuBar::MenuShowDelay);
        CloseAllPopups();
    }
}

// A popup opened under the resting pointer ignores the moves the system sends it there; the first move of the
// pointer itself highlights the item it comes to.
TEST_F(PopupMenuBarTest, TheFirstMoveOfThePointerHighlightsTheItemUnderIt)
{
    CPoint ptOpen(20, 20);
    // The same client point that Open uses by default, so the cursor set 3 pixels further in rests
    // on the new popup.
    frame->ClientToScreen(&ptOpen);
    ::SetCursorPos(ptOpen.x + 3, ptOpen.y + 3);
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    CPoint ptRest = ptOpen + CPoint(3, 3);
    pBar->ScreenToClient(&ptRest);
    // A move to where the pointer already rests, which must leave the highlight at -1.
    DispatchAsLoop(pBar->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(ptRest.x, ptRest.y));
    EXPECT_EQ(-1, pBar->GetHighlightedButton());
    Hover(pBar, 0);
    EXPECT_EQ(0, pBar->GetHighlightedButton()) << "the first move was dropped";
}

TEST_F(PopupMenuBarTest, TheTooltipComesWithTheFirstMoveOverTheBarWithAToolPerItem)
{
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU_COLUMNS);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    // Opened and laid out, the menu has made no tooltip window yet.
    EXPECT_EQ(nullptr, pBar->ToolTip);
    Hover(pBar, 1);
    ASSERT_NE(nullptr, pBar->ToolTip);
    ASSERT_TRUE(::IsWindow(pBar->ToolTip->GetSafeHwnd()));
    ASSERT_EQ(pBar->GetCount(), (int)pBar->ToolTip->SendMessage(TTM_GETTOOLCOUNT));
    for (int i = 0; i < pBar->GetCount(); i++) {
        TOOLINFO info = {sizeof(TOOLINFO)};
        info.hwnd = pBar->m_hWnd;
        // Tool ids are the button index plus one: button 0 has id 1, button 4 has id 5.
        info.uId = (UINT_PTR)(i + 1);
        ASSERT_TRUE(pBar->ToolTip->SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&info)) << i;
        EXPECT_EQ(CRect(pBar->GetButton(i)->Rect), CRect(info.rect)) << i;
    }
    // A later move keeps the same control.
    CToolTipCtrl* pMade = pBar->ToolTip;
    Hover(pBar, 0);
    // Comparing the pointers shows that the control was not made a second time.
    EXPECT_EQ(pMade, pBar->ToolTip);
}

TEST_F(PopupMenuBarTest, SubmenusOpenOnTimerOneAndCloseOnTimerTwo)
{
    MenuShowDelayScope delay(300);
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    auto* pMore = (CUIXToolbarMenuButton*)pBar->GetButton(4);
    // Confirms that button 4 is the submenu entry, whose command id is -1, before the test relies
    // on the cast above.
    ASSERT_EQ((UINT)-1, pMore->CommandId);

    Hover(pBar, 4);
    EXPECT_EQ(pMore, pBar->DelayedOpenButton);
    EXPECT_EQ(nullptr, pMore->PopupMenu);
    // SendMessage returns after the handler has run, so the submenu can be checked on the next
    // line.
    pBar->SendMessage(WM_TIMER, 1);
    ASSERT_NE(nullptr, pMore->PopupMenu);
    EXPECT_EQ(nullptr, pBar->DelayedOpenButton);
    CUIXPopupMenu* pSub = pMore->PopupMenu;
    EXPECT_EQ(3, pSub->DropDirection);
    EXPECT_EQ(pSub, CUIXPopupMenu::GetActivePopupMenu());
    EXPECT_EQ(pPopup, pSub->GetParentPopupMenu());

    // Away to another item: the submenu waits for timer 2, then closes; the parent is the active popup again.
    Hover(pBar, 0);
    // A waiting close is recorded twice, on the bar as the button to close and on the button as a
    // flag. Returning to the item has to clear both.
    EXPECT_EQ(pMore, pBar->DelayedCloseButton);
    EXPECT_TRUE(pMore->PendingClose);
    EXPECT_NE(nullptr, pMore->PopupMenu);
    pBar->SendMessage(WM_TIMER, 2);
    Pump();
    EXPECT_EQ(nullptr, pMore->PopupMenu);
    EXPECT_EQ(nullptr, pBar->DelayedCloseButton);
    EXPECT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());

    // Back to the item before timer 2: it stays open.
    Hover(pBar, 4);
    pBar->SendMessage(WM_TIMER, 1);
    ASSERT_NE(nullptr, pMore->PopupMenu);
    Hover(pBar, 0);
    Hover(pBar, 4);
    EXPECT_EQ(nullptr, pBar->DelayedCloseButton);
    EXPECT_FALSE(pMore->PendingClose);
    // Sent although no close is waiting any more: a timer message that arrives late must not close
    // the submenu.
    pBar->SendMessage(WM_TIMER, 2);
    EXPECT_NE(nullptr, pMore->PopupMenu);

    // A key that moves away closes it at once.
    Key(pPopup, VK_UP);
    Pump();
    EXPECT_EQ(nullptr, pMore->PopupMenu);
    // One step up from item 4, so the key moved the highlight as well as closing the submenu.
    EXPECT_EQ(3, pBar->GetHighlightedButton());
}

TEST_F(PopupMenuBarTest, ArrowKeysWrapExceptInListMode)
{
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU_SEPARATORS);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    // With nothing highlighted yet, the first Down goes to item 0.
    Key(pPopup, VK_DOWN);
    EXPECT_EQ(0, pBar->GetHighlightedButton());
    Key(pPopup, VK_DOWN); // the separator is skipped
    EXPECT_EQ(2, pBar->GetHighlightedButton());
    Key(pPopup, VK_DOWN);
    EXPECT_EQ(0, pBar->GetHighlightedButton());
    // Up from item 0 wraps to item 2, the last one.
    Key(pPopup, VK_UP);
    EXPECT_EQ(2, pBar->GetHighlightedButton());

    // Switched on in the open popup while item 2 is highlighted. From here Down stays on 2, and
    // after Home, Up stays on 0.
    pBar->DropDownListMode = TRUE;
    Key(pPopup, VK_DOWN);
    EXPECT_EQ(2, pBar->GetHighlightedButton());
    Key(pPopup, VK_HOME);
    Key(pPopup, VK_UP);
    EXPECT_EQ(0, pBar->GetHighlightedButton());
}

TEST_F(PopupMenuBarTest, PageDownMovesAPageInListMode)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (UINT i = 0; i < 30; i++) {
        CString strText;
        strText.Format(_T("Item %u"), i);
        ::AppendMenu(hMenu, MF_STRING, 31000 + i, strText);
    }
    auto* pPopup = new CUIXPopupMenu;
    // Both settings come before Create; the scroll bar request is what is expected to put the bar
    // into list mode.
    pPopup->ShowScrollBar = TRUE;
    pPopup->MaxHeight = 150;
    ASSERT_TRUE(pPopup->Create(frame.get(), 200, 200, hMenu));
    Pump();
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_TRUE(pBar->DropDownListMode);
    ASSERT_TRUE(pPopup->Scrollable);
    // With a page of one row, Page Down could not be told from a plain Down.
    ASSERT_GT(pBar->PageSize, 1);
    Key(pPopup, VK_DOWN);
    ASSERT_EQ(0, pBar->GetHighlightedButton());
    Key(pPopup, VK_NEXT);
    // The highlight was on item 0, so one page down lands on the index equal to the page size.
    EXPECT_EQ(pBar->PageSize, pBar->GetHighlightedButton());
    // The highlighted item was scrolled into view.
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    EXPECT_LE(pBar->GetButton(pBar->GetHighlightedButton())->Rect.bottom, rectClient.bottom);
    EXPECT_GT(pBar->ScrollOffset, 0);
    Key(pPopup, VK_END);
    Key(pPopup, VK_DOWN);
    // End reaches the last of the 30 items, index 29, and Down does not wrap from there. Page Up
    // then goes back one page: a page of 6 would give 23.
    EXPECT_EQ(29, pBar->GetHighlightedButton());
    Key(pPopup, VK_PRIOR);
    EXPECT_EQ(29 - pBar->PageSize, pBar->GetHighlightedButton());
}

TEST_F(PopupMenuBarTest, TheReleaseOfTheOpeningClickChoosesNothing)
{
    // The cursor already lies where the first item will be.
    CPoint ptOpen(60, 60);
    frame->ClientToScreen(&ptOpen);
    ::SetCursorPos(ptOpen.x + 10, ptOpen.y + 8);
    CPoint ptClient(60, 60);
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU_SEPARATORS, ptClient);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    EXPECT_FALSE(pBar->ClickArmed);
    CPoint point = CRect(pBar->GetButton(0)->Rect).CenterPoint();
    // A button release without a press before it on the bar, as happens when the click that opened
    // the menu ends over an item.
    DispatchAsLoop(pBar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    Pump();
    EXPECT_TRUE(frame->commands.empty());
    // The release must also leave the popup open, not just send no command.
    EXPECT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
}

TEST_F(PopupMenuBarTest, ChosenItemsGoToTheOwnerOrTheMessageWindow)
{
    struct Case
    {
        UINT id;
        BOOL messageWnd;
        BOOL system;
    };
    // In order: a plain command to the owner frame, a system command to the owner's separate list,
    // and a command redirected to the message window.
    const Case cases[] = {{32001, FALSE, FALSE}, {SC_MINIMIZE, FALSE, TRUE}, {32002, TRUE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A frame deletes itself with its window.
        CMenuFrame& target = *new CMenuFrame;
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, c.id, _T("&Choose"));
        auto* pPopup = new CUIXPopupMenu;
        ASSERT_TRUE(pPopup->Create(frame.get(), 100, 100, hMenu));
        if (c.messageWnd)
            pPopup->MessageWnd = &target;
        Pump();
        CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
        Key(pPopup, VK_DOWN);
        Key(pPopup, VK_RETURN);
        Pump();
        EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
        CMenuFrame* pReceiver = c.messageWnd ? &target : frame.get();
        const std::vector<UINT>& received = c.system ? pReceiver->systemCommands : pReceiver->commands;
        // Comparing the whole list also catches a command that was delivered twice.
        EXPECT_EQ(std::vector<UINT>{c.id}, received);
        EXPECT_EQ(0, CUIXPopupMenuBar::LastChosenIndex);
        (void)pBar;
        // The owner frame is shared by all three cases, so its lists are emptied; the target is
        // new each time.
        frame->commands.clear();
        frame->systemCommands.clear();
        target.DestroyWindow();
    }
}

TEST_F(PopupMenuBarTest, MnemonicsRunTheirItemAndOpenSubmenus)
{
    CUIXPopupMenu* pPopup = Open(IDR_TEST_MENU);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    auto* pMore = (CUIXToolbarMenuButton*)pBar->GetButton(4);
    Key(pPopup, 'M');
    // The mnemonic opens the submenu at once, with no timer message, and highlights its first
    // item.
    ASSERT_NE(nullptr, pMore->PopupMenu);
    EXPECT_EQ(0, pMore->PopupMenu->GetMenuBar()->GetHighlightedButton());
    // Goes to the submenu's popup, yet the command must arrive at the frame and the whole chain of
    // popups must close.
    Key(pMore->PopupMenu, 'T');
    Pump();
    EXPECT_EQ(std::vector<UINT>{ID_TEST_MENU_SUB_TWO}, frame->commands);
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
}

TEST_F(PopupMenuBarTest, ImportedItemsKeepTheMenuItemsData)
{
    // The application's data rides on the items, a submenu's items included, and on copies of them.
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenu(hSub, MF_STRING, ID_TEST_MENU_GRAY, _T("Inner"));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, ID_TEST_MENU_OPEN, _T("Open"));
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hSub, _T("More"));
    ::AppendMenu(hMenu, MF_STRING, ID_TEST_MENU_GRAY, _T("Plain"));
    // The loop below sets data on the first two items; the third is left alone and must report 0.
    const DWORD_PTR data[] = {(DWORD_PTR)0x12345678, (DWORD_PTR)0x9ABC, 0};
    for (UINT i = 0; i < 2; i++) {
        MENUITEMINFO info = {sizeof(MENUITEMINFO)};
        info.fMask = MIIM_DATA;
        info.dwItemData = data[i];
        // TRUE selects the item by position, which also reaches the submenu entry.
        ASSERT_TRUE(::SetMenuItemInfo(hMenu, i, TRUE, &info));
    }
    MENUITEMINFO inner = {sizeof(MENUITEMINFO)};
    inner.fMask = MIIM_DATA;
    inner.dwItemData = 0x4242;
    ASSERT_TRUE(::SetMenuItemInfo(hSub, 0, TRUE, &inner));

    CPoint point(20, 20);
    frame->ClientToScreen(&point);
    auto* pPopup = new CUIXPopupMenu;
    ASSERT_TRUE(pPopup->Create(frame.get(), point.x, point.y, hMenu));
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(3, pBar->GetCount());
    for (int i = 0; i < 3; i++) {
        auto* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pBar->GetButton(i));
        ASSERT_NE(nullptr, pItem);
        EXPECT_EQ(data[i], pItem->ItemData) << "item " << i;
    }
    auto* pMore = (CUIXToolbarMenuButton*)pBar->GetButton(1);
    // The submenu has not been opened, so its items are already imported together with the
    // parent's.
    ASSERT_EQ(1, pMore->SubButtons.GetCount());
    EXPECT_EQ((DWORD_PTR)0x4242, ((CUIXToolbarMenuButton*)pMore->SubButtons.GetHead())->ItemData);
    CUIXToolbarMenuButton copy;
    copy.CopyFrom(*pBar->GetButton(0));
    EXPECT_EQ(data[0], copy.ItemData);
    pPopup->DestroyWindow();
}
