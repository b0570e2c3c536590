// The sample frame's menu bar and menus: popups opened by the mouse, by Alt+letter and by F10 and the arrow
// keys, their command updates and commands, the pane menu, the customize button and the context menus the
// application registers while its frame loads.
#include "sample_frame.h"

namespace {

// Drives the shared frame's menu bar with window messages and reads the outcome from g_frameLog. A
// test queues the keys for a popup in keyScripts first, then sends the message that opens it, and
// checks popupsOpened, popupStates, popupTexts, focusAtOpen and commands afterwards. The order
// matters: the popup takes its keys while it is open, and the checks right after the click count
// on it being closed again.
class MenuTest : public SampleShell
{
protected:
    CMFCMenuBar& MenuBar() { return s_pFrame->m_wndMenuBar; }

    // Looked up through the bar's current menu at each call, so after the bar is rebuilt it
    // answers the new menu's popup and not the one of m_hMenuDefault. The index is the zero-based
    // position on the bar.
    HMENU Popup(int iButton) { return ::GetSubMenu(MenuBar().GetHMenu(), iButton); }
    CPoint ButtonCenter(int iButton)
    {
        CRect rect;
        MenuBar().GetItemRect(iButton, rect);
        return rect.CenterPoint();
    }
    // Sends the press alone, with no release: pressing the button is what opens the popup. Queue
    // the popup's keys before calling this.
    void ClickMenuBar(int iButton)
    {
        CPoint pt = ButtonCenter(iButton);
        MenuBar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        PumpPending(s_pApp);
    }
    // Alt+letter as the keyboard delivers it: a system character with the Alt bit.
    void PressAltLetter(TCHAR ch)
    {
        CWnd* pFocus = CWnd::GetFocus();
        // The character goes to the window with the focus, as typed keys do, or to the frame when
        // no window of this thread has it. The lParam comes to 0x20000001: KF_ALTDOWN (0x2000)
        // moved up to bit 29, and a repeat count of 1.
        HWND hWnd = pFocus != NULL ? pFocus->m_hWnd : s_pFrame->m_hWnd;
        ::PostMessage(hWnd, WM_SYSCHAR, ch, (LPARAM)(KF_ALTDOWN << 16) | 1);
        PumpPending(s_pApp);
    }
    // F10 arrives as a system key even without Alt. In the release's lParam, 0xC0000001, bits 31
    // and 30 say that the key was down and is now let go, and the low word is the repeat count.
    void PressF10()
    {
        ::PostMessage(s_pFrame->m_hWnd, WM_SYSKEYDOWN, VK_F10, 1);
        ::PostMessage(s_pFrame->m_hWnd, WM_SYSKEYUP, VK_F10, (LPARAM)0xC0000001);
        PumpPending(s_pApp);
    }
    // Posts to whichever window has the focus at the time of the call. After PressF10 that is the
    // menu bar, so the arrow keys and Escape reach it and not the frame.
    void PressKey(UINT nKey)
    {
        ::PostMessage(::GetFocus(), WM_KEYDOWN, nKey, 1);
        PumpPending(s_pApp);
    }
};

TEST_F(MenuTest, MenuBarHoldsTheFramesMenu)
{
    ASSERT_EQ(3, MenuBar().GetCount());
    EXPECT_EQ(CString(_T("&File")), MenuBar().GetButton(0)->m_strText);
    EXPECT_EQ(CString(_T("&Tools")), MenuBar().GetButton(1)->m_strText);
    EXPECT_EQ(CString(_T("&Help")), MenuBar().GetButton(2)->m_strText);
    EXPECT_EQ(s_pFrame->m_hMenuDefault, MenuBar().GetHMenu());
    EXPECT_EQ(s_pFrame->m_hMenuDefault, MenuBar().GetDefaultMenu());
    EXPECT_EQ((UINT)IDR_SAMPLE_FRAME, MenuBar().GetDefaultMenuResId());
    EXPECT_EQ(s_pFrame->GetMenuBar(), &MenuBar());
    EXPECT_FALSE(MenuBar().AllowShowOnList());
}

TEST_F(MenuTest, RestoringTheOriginalStateRebuildsTheBarFromTheResource)
{
    EXPECT_TRUE(MenuBar().RestoreOriginalState());
    // The bar now has a menu newly loaded from the resource, so the handle differs although the
    // texts and ids are the same.
    EXPECT_NE(s_pFrame->m_hMenuDefault, MenuBar().GetHMenu());
    ASSERT_EQ(3, MenuBar().GetCount());
    EXPECT_EQ(CString(_T("&Tools")), MenuBar().GetButton(1)->m_strText);
    EXPECT_EQ(ID_TOOLS_OPTIONS, ::GetMenuItemID(Popup(1), 0));

    // The rebuilt bar still works its popups.
    g_frameLog.keyScripts.push_back({ VK_DOWN, VK_RETURN });
    ClickMenuBar(1);
    EXPECT_EQ(std::vector<UINT>{ ID_TOOLS_OPTIONS }, g_frameLog.commands);
    // Puts the frame's own menu back, because other tests compare the bar's handle with
    // m_hMenuDefault.
    MenuBar().CreateFromMenu(s_pFrame->m_hMenuDefault, TRUE);
}

TEST_F(MenuTest, MouseOpensAPopupAndItsCommandReachesTheFrame)
{
    // A popup opened by the mouse starts with nothing highlighted: Down goes to the first item and
    // Enter chooses it.
    g_frameLog.keyScripts.push_back({ VK_DOWN, VK_RETURN });
    ClickMenuBar(0);
    ASSERT_EQ(1u, g_frameLog.popupsOpened.size());
    EXPECT_EQ(Popup(0), g_frameLog.popupsOpened[0]);
    EXPECT_EQ(std::vector<UINT>{ ID_FILE_OPEN }, g_frameLog.commands);
    EXPECT_EQ(-1, MenuBar().GetOpenPopupIndex());
    EXPECT_EQ(nullptr, MenuBar().GetHighlightedButton());
}

TEST_F(MenuTest, PopupItemsFollowTheCommandUpdates)
{
    g_frameLog.bBusy = TRUE;
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    ClickMenuBar(0);
    ASSERT_EQ(1u, g_frameLog.popupStates.size());
    const std::vector<UINT>& states = g_frameLog.popupStates[0];
    // One entry of MF_ flags for each item; the size is asserted before the entries are indexed.
    ASSERT_EQ(4u, states.size());
    EXPECT_TRUE(states[0] & MF_GRAYED);
    EXPECT_TRUE(states[1] & MF_GRAYED);
    EXPECT_TRUE(g_frameLog.commands.empty());
}

TEST_F(MenuTest, PopupsLeaveTheFocusWhereItWasUnlessTheyAreToTakeIt)
{
    EXPECT_FALSE(CMFCPopupMenu::GetForceMenuFocus());
    CWnd& list = s_pFrame->GetListView()->m_list;
    list.SetFocus();
    ASSERT_EQ(list.m_hWnd, ::GetFocus());
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    ClickMenuBar(2);
    ASSERT_EQ(1u, g_frameLog.focusAtOpen.size());
    EXPECT_EQ(list.m_hWnd, g_frameLog.focusAtOpen[0]);

    CMFCPopupMenu::SetForceMenuFocus(TRUE);
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    ClickMenuBar(2);
    // The setting is static and would outlast this test. It is reset before the next ASSERT, which
    // leaves the test at once when it fails.
    CMFCPopupMenu::SetForceMenuFocus(FALSE);
    ASSERT_EQ(2u, g_frameLog.focusAtOpen.size());
    EXPECT_EQ(MenuBar().m_hWnd, g_frameLog.focusAtOpen[1]);
    EXPECT_EQ(list.m_hWnd, ::GetFocus());
}

TEST_F(MenuTest, AltLetterOpensThePopupFromTheKeyboard)
{
    // The popup starts with its first item highlighted: Enter chooses it.
    g_frameLog.keyScripts.push_back({ VK_RETURN });
    // The lower-case letter matches the underlined T of "&Tools", the button at index 1.
    PressAltLetter(_T('t'));
    ASSERT_EQ(1u, g_frameLog.popupsOpened.size());
    EXPECT_EQ(Popup(1), g_frameLog.popupsOpened[0]);
    EXPECT_EQ(std::vector<UINT>{ ID_TOOLS_OPTIONS }, g_frameLog.commands);

    // A letter no button has opens nothing.
    PressAltLetter(_T('q'));
    EXPECT_EQ(1u, g_frameLog.popupsOpened.size());
}

TEST_F(MenuTest, ArrowKeysMoveToTheNeighbouringPopup)
{
    g_frameLog.keyScripts.push_back({ VK_RIGHT });
    // Each popup takes one script: Right is played in the first popup, and this Escape closes the
    // neighbour it moved to.
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    ClickMenuBar(0);
    EXPECT_EQ((std::vector<HMENU>{ Popup(0), Popup(1) }), g_frameLog.popupsOpened);

    // Left from the first popup wraps round to the last.
    g_frameLog = FrameLog();
    g_frameLog.keyScripts.push_back({ VK_LEFT });
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    ClickMenuBar(0);
    EXPECT_EQ((std::vector<HMENU>{ Popup(0), Popup(2) }), g_frameLog.popupsOpened);
    EXPECT_TRUE(g_frameLog.commands.empty());
}

TEST_F(MenuTest, F10WorksTheBarWithTheArrowKeys)
{
    HWND hWndBefore = ::GetFocus();
    PressF10();
    ASSERT_TRUE(MenuBar().IsKeyboardMode());
    EXPECT_EQ(MenuBar().GetButton(0), MenuBar().GetHighlightedButton());
    EXPECT_EQ(MenuBar().m_hWnd, ::GetFocus());

    PressKey(VK_RIGHT);
    EXPECT_EQ(MenuBar().GetButton(1), MenuBar().GetHighlightedButton());
    PressKey(VK_RIGHT);
    // With three buttons the highlight goes from 1 to 2 and then wraps round to 0.
    PressKey(VK_RIGHT);
    EXPECT_EQ(MenuBar().GetButton(0), MenuBar().GetHighlightedButton());

    // Down opens the highlighted popup; Escape closes it and leaves the bar.
    PressKey(VK_RIGHT);
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    PressKey(VK_DOWN);
    EXPECT_EQ(std::vector<HMENU>{ Popup(1) }, g_frameLog.popupsOpened);
    EXPECT_FALSE(MenuBar().IsKeyboardMode());
    EXPECT_NE(MenuBar().m_hWnd, ::GetFocus());

    // F10 and then Escape: the focus goes back where it was.
    PressF10();
    EXPECT_TRUE(MenuBar().IsKeyboardMode());
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(MenuBar().IsKeyboardMode());
    EXPECT_EQ(nullptr, MenuBar().GetHighlightedButton());
    // Without a focused window at the start there is nothing to compare with.
    if (hWndBefore != NULL) {
        EXPECT_EQ(hWndBefore, ::GetFocus());
    }
}

TEST_F(MenuTest, AltAloneWorksTheBarAndAltAgainLeavesIt)
{
    PressAlt(true);
    PressAlt(false);
    PumpPending(s_pApp);
    EXPECT_TRUE(MenuBar().IsKeyboardMode());
    EXPECT_EQ(MenuBar().GetButton(0), MenuBar().GetHighlightedButton());
    PressAlt(true);
    PressAlt(false);
    PumpPending(s_pApp);
    EXPECT_FALSE(MenuBar().IsKeyboardMode());

    // Alt with a letter opens that popup instead.
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    PressAlt(true);
    // The letter comes between Alt's press and release, so letting Alt go does not start the
    // keyboard mode as Alt alone does.
    PressAltLetter(_T('h'));
    PressAlt(false);
    PumpPending(s_pApp);
    EXPECT_EQ(std::vector<HMENU>{ Popup(2) }, g_frameLog.popupsOpened);
    EXPECT_FALSE(MenuBar().IsKeyboardMode());
}

TEST_F(MenuTest, KeyMenuSystemCommandWorksTheBar)
{
    // Alt alone reaches the frame as SC_KEYMENU without a character; with one it opens that popup.
    s_pFrame->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 0);
    EXPECT_TRUE(MenuBar().IsKeyboardMode());
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(MenuBar().IsKeyboardMode());

    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    s_pFrame->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 'h');
    EXPECT_EQ(std::vector<HMENU>{ Popup(2) }, g_frameLog.popupsOpened);
}

TEST_F(MenuTest, PaneMenuListsTheToolbarAndGreysTheUnhandledCustomizeCommand)
{
    CMFCToolBar& toolBar = s_pFrame->m_wndToolBar;
    CRect rect;
    toolBar.GetWindowRect(rect);
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    // WM_CONTEXTMENU carries screen coordinates, hence the window rectangle and not the client
    // one.
    toolBar.SendMessage(WM_CONTEXTMENU, (WPARAM)toolBar.m_hWnd, MAKELPARAM(rect.left + 300, rect.top + 5));
    PumpPending(s_pApp);
    ASSERT_EQ(1u, g_frameLog.popupTexts.size());
    EXPECT_EQ((std::vector<CString>{ _T("Standard"), _T(""), _T("Customize...") }), g_frameLog.popupTexts[0]);
    // Entry 0 is the toolbar, checked while it is visible; entry 1 is the separator, recorded with
    // an empty text; entry 2 is the customize command.
    EXPECT_TRUE(g_frameLog.popupStates[0][0] & MF_CHECKED);
    EXPECT_TRUE(g_frameLog.popupStates[0][2] & MF_GRAYED);

    // Choosing the toolbar hides it; choosing it again shows it.
    g_frameLog.keyScripts.push_back({ VK_DOWN, VK_RETURN });
    toolBar.SendMessage(WM_CONTEXTMENU, (WPARAM)toolBar.m_hWnd, MAKELPARAM(rect.left + 300, rect.top + 5));
    PumpPending(s_pApp);
    EXPECT_FALSE(toolBar.IsVisible());
    EXPECT_EQ(ChildRect(&MenuBar()).bottom, ChildRect(&s_pFrame->m_wndSplitter).top);

    g_frameLog.keyScripts.push_back({ VK_DOWN, VK_RETURN });
    // The toolbar is hidden by now, so the same menu is asked for on the menu bar.
    MenuBar().GetWindowRect(rect);
    MenuBar().SendMessage(WM_CONTEXTMENU, (WPARAM)MenuBar().m_hWnd, MAKELPARAM(rect.right - 20, rect.top + 5));
    PumpPending(s_pApp);
    EXPECT_TRUE(toolBar.IsVisible());
    EXPECT_EQ(ChildRect(&toolBar).bottom, ChildRect(&s_pFrame->m_wndSplitter).top);
}

TEST_F(MenuTest, CustomizeButtonOpensAMenuWithTheCustomizeCommand)
{
    CMFCToolBar& toolBar = s_pFrame->m_wndToolBar;
    EXPECT_EQ(nullptr, s_pFrame->GetUserToolBarByIndex(0));
    EXPECT_TRUE(toolBar.EnableCustomizeButton(TRUE, ID_VIEW_CUSTOMIZE, _T("Customize...")));
    CRect rectCustomize = toolBar.GetCustomizeButtonRect();
    CRect rectHelp;
    toolBar.GetItemRect(toolBar.CommandToIndex(ID_SHOW_HELP), rectHelp);
    // The customize button starts where Help, the last button, ends.
    EXPECT_EQ(rectHelp.right, rectCustomize.left);
    EXPECT_FALSE(rectCustomize.IsRectEmpty());

    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    CPoint pt = rectCustomize.CenterPoint();
    toolBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    PumpPending(s_pApp);
    ASSERT_EQ(1u, g_frameLog.popupTexts.size());
    EXPECT_EQ(std::vector<CString>{ _T("Customize...") }, g_frameLog.popupTexts[0]);
    EXPECT_TRUE(g_frameLog.popupStates[0][0] & MF_GRAYED);

    // Takes the button off again, which leaves the shared toolbar as the test found it.
    toolBar.EnableCustomizeButton(FALSE, ID_VIEW_CUSTOMIZE, _T("Customize..."));
    EXPECT_TRUE(toolBar.GetCustomizeButtonRect().IsRectEmpty());
}

TEST_F(MenuTest, ApplicationRegistersItsContextMenuWhenTheFrameLoads)
{
    EXPECT_EQ(1, s_pApp->m_nPreLoadStateCalls);
    EXPECT_TRUE(s_pApp->IsStateLoaded());
    // Starts at 0, so that the id checked below can only have come from the manager.
    UINT uiResId = 0;
    HMENU hEdit = s_pApp->GetContextMenuManager()->GetMenuByName(_T("Edit"), &uiResId);
    ASSERT_NE(nullptr, hEdit);
    EXPECT_EQ((UINT)IDR_EDIT_CONTEXT, uiResId);
    EXPECT_EQ(3, ::GetMenuItemCount(hEdit));
    EXPECT_EQ((UINT)ID_EDIT_CUT, ::GetMenuItemID(hEdit, 0));
    EXPECT_EQ((UINT)ID_EDIT_PASTE, ::GetMenuItemID(hEdit, 2));
}

} // namespace
