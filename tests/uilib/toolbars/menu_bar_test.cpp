// The menu bar on a library frame: buttons from the frame's menu, the per-menu sets, sizes, keyboard, the
// show-all modes, Alt-reveal and the floating bar's popup directions.
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXHelpComboBoxButton.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXShowAllButton.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerXP.h"

#include "canvas_testing.h"
#include "fault_testing.h"
#include "pump_testing.h"
#include "queued_input_testing.h"
#include "toolbars_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace menu_bar_test {

namespace {

const UINT kCmdNew = 4501;
const UINT kCmdOpen = 4502;
const UINT kCmdCopy = 4503;
const UINT kCmdHelp = 4504;
const UINT kCmdAbout = 4505;
const UINT kCmdHelpCombo = 4510;
const CRect kFrameRect(60, 60, 660, 360);

// "&File" (New, Open), "&Edit" (Copy), a separator, "&Help", "A&bout".
HMENU MakeMainMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, kCmdNew, _T("&New"));
    ::AppendMenu(hFile, MF_STRING, kCmdOpen, _T("&Open"));
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, kCmdCopy, _T("&Copy"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hFile, _T("&File"));
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hEdit, _T("&Edit"));
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hMenu, MF_STRING, kCmdHelp, _T("&Help"));
    ::AppendMenu(hMenu, MF_STRING, kCmdAbout, _T("A&bout"));
    return hMenu;
}

// "&View" (Copy) alone.
HMENU MakeOtherMenu()
{
    HMENU hView = ::CreatePopupMenu();
    ::AppendMenu(hView, MF_STRING, kCmdCopy, _T("&Copy"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hView, _T("&View"));
    return hMenu;
}

// The bar's entries: 'M' menu button, '|' separator, 'B' plain button, 'C' help combo.
std::string Kinds(const CUIXToolBar& bar)
{
    std::string text;
    for (int i = 0; i < bar.GetCount(); i++) {
        CUIXToolbarButton* pButton = bar.GetButton(i);
        if (pButton->IsKindOf(RUNTIME_CLASS(CUIXHelpComboBoxButton)))
            text += 'C';
        else if (pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)))
            text += 'M';
        else if (pButton->IsSeparator())
            text += '|';
        else
            text += 'B';
    }
    return text;
}

class CMenuFrame : public CUIXFrameWnd
{
public:
    ~CMenuFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The commands of the range have a handler, as far as their buttons' state goes.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if ((UINT)nCode == CN_UPDATE_COMMAND_UI && nID >= handledFirst && nID <= handledLast && pExtra != NULL) {
            ((CCmdUI*)pExtra)->Enable(TRUE);
            return TRUE;
        }
        if ((UINT)nCode == CN_COMMAND && nID >= handledFirst && nID <= handledLast)
            return TRUE;
        return CUIXFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    std::vector<UINT> commands;
    UINT handledFirst = 1;
    UINT handledLast = 0;
};

class MenuBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Menu frame"), WS_OVERLAPPEDWINDOW, kFrameRect));
        frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        hMainMenu = MakeMainMenu();
        ::SetMenu(frame.m_hWnd, hMainMenu);
        CUIXMenuBar::AllCommandsShown = FALSE;
    }
    void TearDown() override
    {
        CUIXToolBar::CustomizeMode = FALSE;
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        frame.DestroyWindow();
        // The bar destroys the menu it shows last; the others are the test's.
        bar.Menu = NULL;
        ::DestroyMenu(hMainMenu);
        CUIXMenuHash::GetInstance()->RemoveMenu(hMainMenu);
    }
    // The frame's menu becomes one "Edit" menu of the given items, the bar is made over it, and the Edit menu drops
    // down with a tear-off strip (the given tear-off id).
    void DropEditMenuWithTearOffStrip(HMENU hEdit, UINT nTearOffId, CUIXPopupMenu*& pPopup)
    {
        HMENU hOld = hMainMenu;
        hMainMenu = ::CreateMenu();
        ::AppendMenu(hMainMenu, MF_POPUP, (UINT_PTR)hEdit, _T("&Edit"));
        ::SetMenu(frame.m_hWnd, hMainMenu);
        ::DestroyMenu(hOld);
        CreateBar();
        frame.SetForegroundWindow();

        auto* pEdit = (CUIXToolbarMenuButton*)bar.GetButton(0);
        pEdit->SetTearOffId(nTearOffId);
        ASSERT_TRUE(bar.DropDownMenu(pEdit));
        pPopup = pEdit->PopupMenu;
        ASSERT_NE(nullptr, pPopup);
        ASSERT_FALSE(pPopup->TearOffRect.IsRectEmpty());
    }
    void CreateBar()
    {
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
        frame.AddControlBar(&bar);
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.RecalcLayout();
        Pump();
    }
    // A key as the application's loop hands it on: pre-translation first.
    void Key(UINT nKey) { DispatchAsLoop(bar.m_hWnd, WM_KEYDOWN, nKey, 1); }

    CMenuFrame frame;
    CUIXMenuBar bar;
    HMENU hMainMenu = NULL;
};

} // namespace

TEST_F(MenuBarTest, TheFrameHandsOverItsMenuAndTheItemsBecomeButtonsInOrder)
{
    bar.HelpComboId = kCmdHelpCombo;
    bar.HelpComboWidth = 120;
    bar.HelpComboPrompt = _T("Type a question");
    CreateBar();

    EXPECT_EQ(nullptr, frame.GetMenu());
    EXPECT_EQ(hMainMenu, bar.Menu);
    EXPECT_EQ(hMainMenu, bar.DefaultMenu);
    EXPECT_EQ("MM|BBC", Kinds(bar));
    CString strName;
    bar.GetWindowText(strName);
    EXPECT_EQ(CString(_T("Menu Bar")), strName);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_HIDE_INPLACE);
    for (int i : {0, 1, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(bar.GetButton(i)->ShowText);
        EXPECT_FALSE(bar.GetButton(i)->ShowImage);
    }
    EXPECT_EQ(0u, bar.GetButton(0)->CommandId);
    EXPECT_EQ(CString(_T("&File")), bar.GetButton(0)->Text);
    EXPECT_EQ(2, ((CUIXToolbarMenuButton*)bar.GetButton(0))->SubButtons.GetCount());
    EXPECT_EQ(kCmdAbout, bar.GetButton(4)->CommandId);
    auto* pCombo = (CUIXHelpComboBoxButton*)bar.GetButton(5);
    EXPECT_EQ(CString(_T("Type a question")), pCombo->Prompt);
    EXPECT_FALSE(pCombo->IsEditable());
    EXPECT_EQ(pCombo, bar.FindHelpComboButton());

    // The combo sits at the right end of the bar, as wide as asked.
    CRect rectClient;
    bar.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.right, pCombo->Rect.right);
    EXPECT_EQ(120, pCombo->Rect.right - pCombo->Rect.left);

    // A rebuild of the same set adds no second combo.
    bar.BuildFromMenu(hMainMenu, FALSE, TRUE);
    EXPECT_EQ("MM|BBC", Kinds(bar));
}

TEST_F(MenuBarTest, EachMenuKeepsItsCustomizedSetAndAForcedUpdateRebuildsIt)
{
    CreateBar();
    HMENU hOther = MakeOtherMenu();
    ASSERT_TRUE(bar.RemoveButton(4));
    ASSERT_EQ("MM|B", Kinds(bar));

    bar.BuildFromMenu(hOther);
    EXPECT_EQ("M", Kinds(bar));
    EXPECT_EQ(hMainMenu, bar.DefaultMenu);
    bar.BuildFromMenu(hMainMenu);
    EXPECT_EQ("MM|B", Kinds(bar));
    EXPECT_EQ(CString(_T("&Edit")), bar.GetButton(1)->Text);

    // The same menu again changes nothing; forced, the set comes from the menu.
    bar.BuildFromMenu(hMainMenu);
    EXPECT_EQ("MM|B", Kinds(bar));
    bar.BuildFromMenu(hMainMenu, FALSE, TRUE);
    EXPECT_EQ("MM|BB", Kinds(bar));

    // A handle that is no menu leaves the buttons.
    bar.BuildFromMenu((HMENU)(UINT_PTR)0x7777);
    EXPECT_EQ("MM|BB", Kinds(bar));
    bar.Menu = hMainMenu;
    CUIXMenuHash::GetInstance()->RemoveMenu(hOther);
    ::DestroyMenu(hOther);
}

TEST_F(MenuBarTest, RowsAndColumnsWithoutImagesFollowTheDefaultButtonSize)
{
    CreateBar();
    const CSize savedMenuSize = CUIXToolBar::MenuButtonSize;
    CUIXToolBar::MenuButtonSize = CSize(-1, -1);
    EXPECT_EQ(std::max(20, g_uixGlobalData.textHeight), bar.CalcMaxButtonHeight());
    EXPECT_FALSE(bar.HasImageButtons);
    EXPECT_EQ(21, bar.GetColumnWidth());
    CUIXToolBar::MenuButtonSize = CSize(40, 30);
    EXPECT_EQ(std::max(28, g_uixGlobalData.textHeight), bar.GetRowHeight());
    EXPECT_EQ(38, bar.GetColumnWidth());
    CUIXToolBar::MenuButtonSize = savedMenuSize;

    // The docked bar stretches over its row.
    CRect rectBar, rectFrame;
    bar.GetWindowRect(rectBar);
    frame.GetClientRect(rectFrame);
    EXPECT_GE(rectBar.Width(), rectFrame.Width() - 4);
}

TEST_F(MenuBarTest, ArrowsTabAndRightToLeftMoveTheHotItemAroundTheBar)
{
    CreateBar();
    bar.SetFocus();
    Pump();
    ASSERT_EQ(bar.m_hWnd, ::GetFocus());
    EXPECT_EQ(0, bar.HotIndex);

    struct Step
    {
        UINT key;
        BOOL shift;
        int hot;
    };
    // Five items, the separator among them: Left from the first wraps to the last.
    const Step steps[] = {{VK_LEFT, FALSE, 4}, {VK_RIGHT, FALSE, 0}, {VK_TAB, FALSE, 1}, {VK_TAB, TRUE, 0},
                          {VK_TAB, TRUE, 4}};
    BYTE keys[256] = {};
    for (const Step& step : steps) {
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = step.shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        Key(step.key);
        EXPECT_EQ(step.hot, bar.HotIndex) << "key " << step.key << " shift " << step.shift;
    }
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);

    bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    Key(VK_LEFT);
    EXPECT_EQ(0, bar.HotIndex);
    bar.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);

    // Enter on a plain item runs its command; Escape leaves the bar.
    bar.HotIndex = 3;
    Key(VK_RETURN);
    Pump();
    EXPECT_EQ(std::vector<UINT>{kCmdHelp}, frame.commands);
    CUIXMenuBar::AllCommandsShown = TRUE;
    Key(VK_ESCAPE);
    EXPECT_EQ(-1, bar.HotIndex);
    EXPECT_FALSE(CUIXMenuBar::AllCommandsShown);
    EXPECT_NE(bar.m_hWnd, ::GetFocus());
}

TEST_F(MenuBarTest, ADoubleClickOnATitleAndTheTimerShowAllCommands)
{
    CreateBar();
    // The menu opens only while the frame is in front.
    frame.SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd; }, 5000));
    const CRect rectFile = bar.GetButton(0)->Rect;
    const CPoint ptFile = rectFile.CenterPoint();
    const LPARAM lParam = MAKELPARAM(ptFile.x, ptFile.y);
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, lParam);
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, lParam);
    auto* pFile = (CUIXToolbarMenuButton*)bar.GetButton(0);
    ASSERT_TRUE(PumpUntil([&] { return pFile->PopupMenu != NULL; }, 5000));
    EXPECT_TRUE(CUIXMenuBar::AllCommandsShown);

    // Five seconds on the open menu's title: the popup shows everything.
    CPoint ptScreen = ptFile;
    bar.ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    pFile->PopupMenu->GetMenuBar()->AllCommandsShown = FALSE;
    bar.SetHighlightedButton(0);
    bar.SendMessage(WM_TIMER, 1);
    EXPECT_TRUE(pFile->PopupMenu == NULL || pFile->PopupMenu->GetMenuBar()->AllCommandsShown);
    if (pFile->PopupMenu != NULL)
        pFile->OnCancelMode();
    Pump();
    // With no menu open, a new highlight ends the show-all request.
    bar.SetHighlightedButton(1);
    EXPECT_FALSE(CUIXMenuBar::AllCommandsShown);
}

TEST_F(MenuBarTest, AltRevealHidesTheBarUntilTheKeyboardShowsItAndCustomizeModeSuspendsIt)
{
    CreateBar();
    bar.SetAltRevealMode(TRUE);
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.ShowBar(TRUE, FALSE, TRUE);
    bar.RevealedByKeyboard = TRUE;
    EXPECT_TRUE(bar.IsWindowVisible());
    bar.Tracking = FALSE;
    bar.HideAfterAltReveal();
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_FALSE(bar.RevealedByKeyboard);

    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    EXPECT_FALSE(CUIXToolBar::SetCustomizeMode(TRUE));
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_FALSE(bar.AltRevealMode);
    EXPECT_TRUE(bar.AltRevealSuspended);
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(FALSE));
    EXPECT_TRUE(bar.AltRevealMode);
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST(MenuBarFloating, WrappedRowsOpenTheirPopupsAwayFromTheBar)
{
    class CFloatingMenuBar : public CUIXMenuBar
    {
    public:
        BOOL IsFloating() const override { return floating; }
        BOOL floating = TRUE;
    };
    CFloatingMenuBar bar;
    // Three rows: ABC / DEF / G.
    for (int i = 0; i < 7; i++)
        bar.InsertButton(new CUIXToolbarButton(kCmdNew + i, -1, _T("X")));
    EXPECT_EQ(-1, bar.GetFloatingDropDirection(bar.GetButton(1))) << "one row";
    bar.GetButton(2)->Wrap = TRUE;
    bar.GetButton(5)->Wrap = TRUE;
    struct Case
    {
        int index;
        int direction;
    };
    const Case cases[] = {{0, 4}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 3}, {6, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(c.direction, bar.GetFloatingDropDirection(bar.GetButton(c.index))) << c.index;
    CUIXToolbarButton stranger(kCmdNew, -1);
    EXPECT_EQ(-1, bar.GetFloatingDropDirection(&stranger));
    bar.floating = FALSE;
    EXPECT_EQ(-1, bar.GetFloatingDropDirection(bar.GetButton(1)));
}

TEST(MenuBarText, FindMenuItemTextSearchesSubmenusDepthFirst)
{
    HMENU hMenu = MakeMainMenu();
    CString strText;
    EXPECT_TRUE(CUIXMenuBar::FindMenuItemText(hMenu, kCmdCopy, strText));
    EXPECT_EQ(CString(_T("&Copy")), strText);
    EXPECT_TRUE(CUIXMenuBar::FindMenuItemText(hMenu, kCmdAbout, strText));
    EXPECT_EQ(CString(_T("A&bout")), strText);
    for (UINT uiCmd : {0u, 0xFFFFFFFFu, 9999u})
        EXPECT_FALSE(CUIXMenuBar::FindMenuItemText(hMenu, uiCmd, strText)) << uiCmd;
    EXPECT_FALSE(CUIXMenuBar::FindMenuItemText(NULL, kCmdCopy, strText));
    ::DestroyMenu(hMenu);
}

TEST_F(MenuBarTest, EscapeGivesTheFocusBackToTheEditThatHadIt)
{
    CreateBar();
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 60, 200, 84), &frame, 300));
    // The focus stays in the frame only while it is in front.
    frame.SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd; }, 5000));
    edit.SetFocus();
    bar.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == bar.m_hWnd; }, 5000));
    Key(VK_ESCAPE);
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
    EXPECT_EQ(-1, bar.HotIndex);
}

TEST_F(MenuBarTest, AskingAgainForTheHighlightedMenuWhileItIsOpenDropsOnlyTheHighlight)
{
    CreateBar();
    frame.SetForegroundWindow();
    auto* pFile = (CUIXToolbarMenuButton*)bar.GetButton(0);
    ASSERT_TRUE(bar.DropDownMenu(pFile));
    ASSERT_NE(nullptr, pFile->PopupMenu);
    ASSERT_EQ(0, bar.GetHighlightedButton());
    const int iHot = bar.HotIndex;
    bar.SetHighlightedButton(0);
    EXPECT_EQ(-1, bar.GetHighlightedButton());
    EXPECT_EQ(iHot, bar.HotIndex);
    EXPECT_NE(nullptr, pFile->PopupMenu);

    // The frame with its menu bar and the open menu, as the screen shows them, for a look by eye.
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0) {
        Pump(100);
        CRect rect;
        frame.GetWindowRect(rect);
        HDC hScreen = ::GetDC(NULL);
        Canvas shot(rect.Width(), rect.Height());
        ::BitBlt(shot.dc, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        shot.Save(CString(szFolder) + _T("\\menubar.bmp"));
    }
    pFile->OnCancelMode();
    Pump();
}

namespace {

class CMenuMDIFrame : public CUIXMDIFrameWnd
{
public:
    ~CMenuMDIFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
};

} // namespace

TEST(MenuBarMDI, ReusingTheMenuWhileAChildIsMaximizedKeepsTheChildButtonsOfTheActiveChild)
{
    CMenuMDIFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, kFrameRect));
    HMENU hMenu = MakeMainMenu();
    HMENU hOther = MakeOtherMenu();
    ::SetMenu(frame.m_hWnd, hMenu);
    CUIXMenuBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
    ASSERT_EQ(hMenu, bar.Menu);
    CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
    ASSERT_TRUE(pChild->Create(NULL, _T("Doc"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 300, 200),
                               &frame));
    frame.MDIMaximize(pChild);
    Pump();
    bar.SetChildMaximized(TRUE, pChild, FALSE);
    ASSERT_TRUE(bar.ChildMaximized);

    bar.BuildFromMenu(hMenu);
    EXPECT_TRUE(bar.ChildMaximized) << "the same menu again";
    bar.BuildFromMenu(hOther);
    EXPECT_TRUE(bar.ChildMaximized) << "another menu";
    EXPECT_EQ("MMBBB", Kinds(bar)) << "the child's icon, the menu, minimize, restore and close";

    frame.MDIRestore(pChild);
    Pump();
    bar.SetChildMaximized(FALSE, NULL, FALSE);
    bar.BuildFromMenu(hMenu);
    EXPECT_FALSE(bar.ChildMaximized);

    bar.DestroyWindow();
    bar.Menu = NULL;
    frame.DestroyWindow();
    for (HMENU h : {hMenu, hOther}) {
        CUIXMenuHash::GetInstance()->RemoveMenu(h);
        ::DestroyMenu(h);
    }
}

// A menu opened by a click on its title and closed with Esc, or by a click on the title again: the title is
// painted at once in the state it is left in, with no pressed frame of the open menu left over.
TEST_F(MenuBarTest, ATitleWhoseMenuClosedIsRepaintedPlain)
{
    CreateBar();
    frame.SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd; }, 5000);
    auto* pFile = (CUIXToolbarMenuButton*)bar.GetButton(0);
    const CPoint ptTitle = CRect(pFile->Rect).CenterPoint();
    for (const BOOL bByEscape : {TRUE, FALSE}) {
        SCOPED_TRACE(bByEscape ? "closed with Esc" : "closed by a click on the title");
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTitle.x, ptTitle.y));
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptTitle.x, ptTitle.y));
        ASSERT_TRUE(PumpUntil([&] { return pFile->PopupMenu != NULL; }, 2000)) << "the menu did not open";
        CUIXPopupMenu* pPopup = pFile->PopupMenu;
        if (bByEscape) {
            DispatchAsLoop(pPopup->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
        } else {
            DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTitle.x, ptTitle.y));
            DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptTitle.x, ptTitle.y));
        }
        ASSERT_TRUE(PumpUntil([&] { return pFile->PopupMenu == NULL && CUIXPopupMenu::GetActivePopupMenu() == NULL; },
                              2000));
        // Away from the bar, as the pointer leaves it.
        DispatchAsLoop(frame.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));
        Pump();
        EXPECT_EQ(0, PixelsARepaintChanges(bar)) << "the title keeps a stale frame";
    }
}

namespace {

// The usage counts start empty with a small threshold, and every use counts as frequent; personalized menus on
// (a basic command that no menu of the tests holds).
const UINT kBasicCommand = 39999;
class PersonalizedMenusScope
{
public:
    PersonalizedMenusScope()
        : m_minTotal(CUIXToolBar::UsageCount.MinTotal), m_percent(CUIXToolBar::UsageCount.FrequentPercent),
          m_menus(CUIXMenuBar::RecentlyUsedMenus)
    {
        CUIXToolBar::UsageCount.Reset();
        CUIXToolBar::UsageCount.MinTotal = 3;
        CUIXToolBar::UsageCount.FrequentPercent = 0;
        CUIXMenuBar::RecentlyUsedMenus = TRUE;
        CUIXToolBar::BasicCommands.AddTail(kBasicCommand);
    }
    ~PersonalizedMenusScope()
    {
        CUIXToolBar::UsageCount.Reset();
        CUIXToolBar::UsageCount.MinTotal = m_minTotal;
        CUIXToolBar::UsageCount.FrequentPercent = m_percent;
        CUIXMenuBar::RecentlyUsedMenus = m_menus;
        CUIXToolBar::BasicCommands.RemoveAll();
    }

private:
    UINT m_minTotal;
    int m_percent;
    BOOL m_menus;
};

} // namespace

TEST_F(MenuBarTest, APersonalizedMenuShowsTheUsedCommandsUntilShowAllBringsTheRestMarked)
{
    const UINT kFirstTool = 4520;
    HMENU hTools = ::CreatePopupMenu();
    for (UINT i = 0; i < 10; i++) {
        CString strText;
        strText.Format(_T("Tool &%c"), (TCHAR)('A' + i));
        ::AppendMenu(hTools, MF_STRING, kFirstTool + i, strText);
    }
    HMENU hOld = hMainMenu;
    hMainMenu = ::CreateMenu();
    ::AppendMenu(hMainMenu, MF_POPUP, (UINT_PTR)hTools, _T("&Tools"));
    ::SetMenu(frame.m_hWnd, hMainMenu);
    ::DestroyMenu(hOld);

    PersonalizedMenusScope personalized;
    for (UINT uiUsed : {0u, 4u, 9u})
        CUIXToolBar::AddCommandUsage(kFirstTool + uiUsed);
    CreateBar();
    frame.SetForegroundWindow();
    auto* pTools = (CUIXToolbarMenuButton*)bar.GetButton(0);
    ASSERT_TRUE(bar.DropDownMenu(pTools));
    ASSERT_NE(nullptr, pTools->PopupMenu);
    CUIXPopupMenuBar* pItems = pTools->PopupMenu->GetMenuBar();
    auto commands = [&] {
        std::vector<UINT> ids;
        for (int i = 0; i < pItems->GetCount(); i++)
            ids.push_back(pItems->GetButton(i)->IsKindOf(RUNTIME_CLASS(CUIXShowAllButton))
                              ? 0
                              : pItems->GetButton(i)->CommandId - kFirstTool + 1);
        return ids;
    };
    // The three used commands, then the show-all button (0).
    EXPECT_EQ((std::vector<UINT>{1, 5, 10, 0}), commands());
    EXPECT_FALSE(pItems->AllCommandsShown);
    EXPECT_EQ(7, pItems->HiddenCommands.GetCount());
    UINT uiHidden = 0;
    EXPECT_TRUE(pItems->HiddenCommands.Lookup(_T('C'), uiHidden));
    EXPECT_EQ(kFirstTool + 2, uiHidden);

    ASSERT_TRUE(pItems->HandleButtonClick(pItems->GetButton(3)));
    Pump();
    ASSERT_NE(nullptr, pTools->PopupMenu);
    pItems = pTools->PopupMenu->GetMenuBar();
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), commands());
    EXPECT_TRUE(pItems->AllCommandsShown);

    // The rarely used runs (2-4 and 6-9) are drawn over, the used items are not: right of the text, in each item.
    pItems->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const std::unique_ptr<Canvas> pixels = ClientPixels(*pItems);
    auto background = [&](int iItem) {
        const CRect rect = pItems->GetButton(iItem)->Rect;
        return pixels->At(rect.right - 4, rect.CenterPoint().y);
    };
    for (int iUsed : {4, 9})
        EXPECT_EQ(background(0), background(iUsed)) << iUsed;
    for (int iRare : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_NE(background(0), background(iRare)) << iRare;
    EXPECT_EQ(background(1), background(6));
    SaveWindowShot(*pTools->PopupMenu, _T("personalized_menu_in_full"));
    pTools->OnCancelMode();
    Pump();
}

// In context-help mode a submenu shows every command, so that any of them can be asked about; out of it the
// submenu is personalized like any other.
TEST_F(MenuBarTest, InContextHelpModeASubmenuShowsEveryCommand)
{
    const UINT kFirstTool = 4540;
    const UINT kFirstMore = kFirstTool + 10;
    HMENU hMore = ::CreatePopupMenu();
    for (UINT i = 0; i < 4; i++) {
        CString strText;
        strText.Format(_T("More &%c"), (TCHAR)('A' + i));
        ::AppendMenu(hMore, MF_STRING, kFirstMore + i, strText);
    }
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenu(hTools, MF_STRING, kFirstTool, _T("Tool &A"));
    ::AppendMenu(hTools, MF_POPUP, (UINT_PTR)hMore, _T("&More"));
    HMENU hOld = hMainMenu;
    hMainMenu = ::CreateMenu();
    ::AppendMenu(hMainMenu, MF_POPUP, (UINT_PTR)hTools, _T("&Tools"));
    ::SetMenu(frame.m_hWnd, hMainMenu);
    ::DestroyMenu(hOld);

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    PersonalizedMenusScope personalized;
    for (UINT uiUsed : {kFirstTool, kFirstMore, kFirstMore})
        CUIXToolBar::AddCommandUsage(uiUsed);
    CreateBar();
    frame.SetForegroundWindow();
    for (BOOL bHelpMode : {FALSE, TRUE}) {
        SCOPED_TRACE(bHelpMode);
        CUIXToolBar::SetHelpMode(bHelpMode);
        auto* pTools = (CUIXToolbarMenuButton*)bar.GetButton(0);
        ASSERT_TRUE(bar.DropDownMenu(pTools));
        ASSERT_NE(nullptr, pTools->PopupMenu);
        CUIXPopupMenuBar* pItems = pTools->PopupMenu->GetMenuBar();
        CUIXToolbarMenuButton* pMore = NULL;
        for (int i = 0; i < pItems->GetCount() && pMore == NULL; i++)
            if (pItems->GetButton(i)->Text == _T("&More"))
                pMore = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pItems->GetButton(i));
        ASSERT_NE(nullptr, pMore);
        // The mouse rests on the item, as a user opens a submenu: it opens after the menu delay.
        CRect rectMore = pMore->Rect;
        pItems->ClientToScreen(rectMore);
        for (const CPoint& pt : {rectMore.CenterPoint() + CPoint(-2, 0), rectMore.CenterPoint()}) {
            ::SetCursorPos(pt.x, pt.y);
            INPUT input = {};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = MOUSEEVENTF_MOVE;
            ::SendInput(1, &input, sizeof(input));
            Pump(30);
        }
        ASSERT_TRUE(PumpUntil([&] { return pMore->PopupMenu != NULL; }, 5000)) << "the submenu did not open";
        CUIXPopupMenuBar* pSubItems = pMore->PopupMenu->GetMenuBar();
        std::vector<UINT> commands;
        for (int i = 0; i < pSubItems->GetCount(); i++)
            if (!pSubItems->GetButton(i)->IsKindOf(RUNTIME_CLASS(CUIXShowAllButton)))
                commands.push_back(pSubItems->GetButton(i)->CommandId - kFirstMore);
        EXPECT_EQ(bHelpMode ? (std::vector<UINT>{0, 1, 2, 3}) : (std::vector<UINT>{0}), commands);
        CUIXToolBar::SetHelpMode(FALSE);
        pTools->OnCancelMode();
        Pump();
    }
    // The mouse goes back where it was, away from the menus of the tests that follow.
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(input));
    Pump(30);
}

TEST_F(MenuBarTest, AMenuTornOffByItsStripBecomesAFloatingBarWhoseCommandsReachTheFrame)
{
    const UINT kTearOffId = 0x9100;
    const UINT kCmdCut = 4530;
    const UINT kCmdPaste = 4531;
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, kCmdCut, _T("Cu&t"));
    ::AppendMenu(hEdit, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hEdit, MF_STRING, kCmdPaste, _T("&Paste"));
    frame.handledFirst = kCmdCut;
    frame.handledLast = kCmdPaste;
    CUIXPopupMenu* pPopup = NULL;
    ASSERT_NO_FATAL_FAILURE(DropEditMenuWithTearOffStrip(hEdit, kTearOffId, pPopup));
    const HWND hPopup = pPopup->m_hWnd;
    // Pressed on the strip, dragged away and released: the posted messages reach the popup and then the drag.
    const CPoint ptStrip = pPopup->TearOffRect.CenterPoint();
    const CPoint ptAway(ptStrip.x + 30, ptStrip.y + 80);
    pPopup->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStrip.x, ptStrip.y));
    Pump();
    EXPECT_TRUE(pPopup->TearOffPressed);
    pPopup->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptAway.x, ptAway.y));
    pPopup->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptAway.x + 20, ptAway.y + 20));
    pPopup->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptAway.x + 20, ptAway.y + 20));
    CUIXToolBar* pTorn = NULL;
    PumpUntil(
        [&] {
            pTorn = DYNAMIC_DOWNCAST(CUIXToolBar, frame.GetFrameImpl().FindTearOffBar(kTearOffId));
            return pTorn != NULL && !::IsWindow(hPopup);
        },
        5000);
    EXPECT_FALSE(::IsWindow(hPopup)) << "the menu closed";
    ASSERT_NE(nullptr, pTorn);
    ASSERT_NE(nullptr, pTorn->GetParentMiniFrame(TRUE)) << "the bar floats";
    EXPECT_EQ("B|B", Kinds(*pTorn));
    EXPECT_EQ(kCmdCut, pTorn->GetButton(0)->CommandId);
    EXPECT_EQ(kCmdPaste, pTorn->GetButton(2)->CommandId);
    CString strName;
    pTorn->GetWindowText(strName);
    EXPECT_EQ(_T("Edit"), strName);
    SaveWindowShot(*pTorn->GetParentMiniFrame(TRUE), _T("torn_off_menu"));

    // The floating frame lays its bar out when it has been shown and sized: the click waits for Paste's place.
    const auto pasteRect = [&] {
        CRect rectClient;
        pTorn->GetClientRect(rectClient);
        CRect rectPaste = pTorn->GetButton(2)->Rect;
        return rectPaste.IsRectEmpty() || !pTorn->IsWindowVisible() || !rectClient.PtInRect(rectPaste.CenterPoint())
                   ? CRect()
                   : rectPaste;
    };
    ASSERT_TRUE(PumpUntil([&] { return !pasteRect().IsRectEmpty(); }, 5000)) << "the torn bar lays out its buttons";
    frame.commands.clear();
    const CPoint ptPaste = pasteRect().CenterPoint();
    DispatchAsLoop(pTorn->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptPaste.x, ptPaste.y));
    DispatchAsLoop(pTorn->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptPaste.x, ptPaste.y));
    EXPECT_TRUE(PumpUntil([&] { return !frame.commands.empty(); }, 3000));
    EXPECT_EQ(std::vector<UINT>{kCmdPaste}, frame.commands);
}

// A press on the tear-off strip whose release went elsewhere: the next move, made with the button up, ends the
// press instead of tearing the menu off (and starting a move that would wait for a release).
TEST_F(MenuBarTest, AMoveWithoutTheButtonEndsAPressOnTheTearOffStrip)
{
    const UINT kTearOffId = 0x9101;
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, 4530, _T("Cu&t"));
    CUIXPopupMenu* pPopup = NULL;
    ASSERT_NO_FATAL_FAILURE(DropEditMenuWithTearOffStrip(hEdit, kTearOffId, pPopup));
    const HWND hPopup = pPopup->m_hWnd;
    const CPoint ptStrip = pPopup->TearOffRect.CenterPoint();
    pPopup->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStrip.x, ptStrip.y));
    Pump();
    ASSERT_TRUE(pPopup->TearOffPressed);
    {
        const LoopDeadline deadline(hPopup, WM_LBUTTONUP);
        pPopup->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptStrip.x + 30, ptStrip.y + 80));
        Pump();
        EXPECT_FALSE(deadline.Fired()) << "a move of a torn-off bar waited for a release";
    }
    EXPECT_EQ(nullptr, frame.GetFrameImpl().FindTearOffBar(kTearOffId)) << "nothing was torn off";
    ASSERT_TRUE(::IsWindow(hPopup));
    EXPECT_TRUE(::IsWindowVisible(hPopup));
    EXPECT_FALSE(pPopup->TearOffPressed);
    EXPECT_NE(hPopup, ::GetCapture());
}

TEST(MenuBarFloating, APopupOfAWrappedFloatingBarOpensBesideItsButton)
{
    class CFloatingMenuBar : public CUIXMenuBar
    {
    public:
        BOOL IsFloating() const override { return TRUE; }
    };
    CMenuFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Menu frame"), WS_OVERLAPPEDWINDOW, CRect(300, 300, 900, 600)));
    HMENU hMenu = MakeMainMenu();
    ::SetMenu(frame.m_hWnd, hMenu);
    CFloatingMenuBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
    frame.AddControlBar(&bar);
    frame.ShowWindow(SW_SHOWNORMAL);
    frame.RecalcLayout();
    Pump();
    // Two rows: File Edit / the rest. File opens to the left of the bar, Edit (the row's end) to the right.
    auto* pFile = (CUIXToolbarMenuButton*)bar.GetButton(0);
    auto* pEdit = (CUIXToolbarMenuButton*)bar.GetButton(1);
    pEdit->Wrap = TRUE;
    const struct
    {
        CUIXToolbarMenuButton* button;
        bool leftward;
    } cases[] = {{pFile, true}, {pEdit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftward ? "left" : "right");
        ASSERT_TRUE(bar.DropDownMenu(c.button));
        ASSERT_NE(nullptr, c.button->PopupMenu);
        CRect rectButton = c.button->Rect;
        bar.ClientToScreen(rectButton);
        CRect rectPopup;
        c.button->PopupMenu->GetWindowRect(rectPopup);
        if (c.leftward)
            EXPECT_LE(rectPopup.right - c.button->PopupMenu->ShadowDepth, rectButton.left);
        else
            EXPECT_GE(rectPopup.left, rectButton.right);
        EXPECT_EQ(rectButton.top, rectPopup.top) << "level with the button, not below it";
        c.button->OnCancelMode();
        Pump();
    }
    bar.DestroyWindow();
    frame.DestroyWindow();
    bar.Menu = NULL;
    ::DestroyMenu(hMenu);
    CUIXMenuHash::GetInstance()->RemoveMenu(hMenu);
}

// A menu bar docked at the frame's top, the look switched from the system look to the XP look, which sizes menu
// items otherwise: the bar is laid out for the new look at once, its items where the same frame lays them out when
// it next changes size (they kept the old look's widths until then, and a narrow frame its old rows).
TEST_F(MenuBarTest, ALookSwitchLaysTheBarOutAtOnceForTheNewLook)
{
    struct LookScope
    {
        ~LookScope() { CUIXVisualManager::SetManagerClass(NULL); }
    } lookScope;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager)));
    frame.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&bar);
    frame.ShowWindow(SW_SHOWNORMAL);
    frame.RecalcLayout();
    Pump();
    struct Layout
    {
        CRect bar;
        std::vector<CRect> items;
    };
    const auto layout = [&] {
        Layout now;
        bar.GetWindowRect(now.bar);
        frame.ScreenToClient(now.bar);
        for (int i = 0; i < bar.GetCount(); i++)
            now.items.push_back(bar.GetButton(i)->Rect);
        return now;
    };
    const Layout before = layout();
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManagerXP)));
    Pump();
    const Layout switched = layout();
    // The same frame laid out again from a change of its size, in the new look.
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    frame.SetWindowPos(NULL, 0, 0, rectFrame.Width() + 1, rectFrame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    frame.SetWindowPos(NULL, 0, 0, rectFrame.Width(), rectFrame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    const Layout fresh = layout();
    ASSERT_EQ(fresh.items.size(), before.items.size());
    ASSERT_TRUE(fresh.items != before.items) << "the two looks lay the items out alike: the test shows nothing";
    const auto text = [](const CRect& rect) {
        char sz[64];
        snprintf(sz, sizeof(sz), "(%ld,%ld %ldx%ld)", (long)rect.left, (long)rect.top, (long)rect.Width(),
                 (long)rect.Height());
        return std::string(sz);
    };
    EXPECT_TRUE(fresh.bar == switched.bar) << "the bar is at " << text(switched.bar) << ", the new look puts it at "
                                           << text(fresh.bar);
    ASSERT_EQ(fresh.items.size(), switched.items.size());
    for (size_t i = 0; i < fresh.items.size(); i++) {
        EXPECT_TRUE(fresh.items[i] == switched.items[i]) << "item " << i << " is at " << text(switched.items[i])
                                                         << ", the new look puts it at " << text(fresh.items[i]);
    }
}

// A menu dropped by a click on its title and an item of it clicked, by real input, round after round: the item's
// command reaches the frame and closes the menu, which deletes its bar of items with it while the bar still
// handles the button's release. Nothing of the gone bar is read after (the entry's run with the heap checks fills
// freed blocks, so that such a read faults, and the faults are counted), and the next round's menu works alike.
TEST_F(MenuBarTest, AnItemClickedInItsMenuRunsItsCommandAndLeavesNothingOfTheMenuInUse)
{
    frame.handledFirst = frame.handledLast = kCmdNew;
    CreateBar();
    frame.SetForegroundWindow();
    Pump();
    const auto click = [](CPoint pt) {
        MoveMouseTo(pt);
        PressMouseButton(TRUE);
        PressMouseButton(FALSE);
    };
    FaultWatch faults;
    for (int nRound = 1; nRound <= 3; nRound++) {
        SCOPED_TRACE(nRound);
        CRect rectTitle;
        bar.GetItemRect(0, rectTitle);
        bar.ClientToScreen(rectTitle);
        click(rectTitle.CenterPoint());
        ASSERT_TRUE(PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 2000)) << "no menu";
        CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
        const HWND hPopup = pPopup->GetSafeHwnd();
        CUIXPopupMenuBar* pItems = pPopup->GetMenuBar();
        CRect rectItem;
        for (int i = 0; i < pItems->GetCount(); i++) {
            if (pItems->GetButton(i)->CommandId == kCmdNew)
                pItems->GetItemRect(i, rectItem);
        }
        ASSERT_FALSE(rectItem.IsRectEmpty()) << "no New item";
        pItems->ClientToScreen(rectItem);
        frame.commands.clear();
        click(rectItem.CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }, 2000)) << "the menu stayed";
        Pump();
        EXPECT_EQ(std::vector<UINT>{kCmdNew}, frame.commands);
        EXPECT_EQ(0, faults.Count()) << "a freed object was read";
    }
    MoveMouseTo(CPoint(::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2));
    Pump();
}

} // namespace menu_bar_test
