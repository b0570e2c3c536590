// The menu button: its system menu closed by Escape or a chosen item, the split mode, and the button drawn
// pushed while its menu is open. The menu runs the system's own loop; each case drives it from a timer of the
// thread that the loop dispatches.
#include "UIXMenuButton.h"

#include "canvas_testing.h"
#include "controls_testing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const UINT kButtonId = 601;
const UINT kFirstCmd = 7001;

std::function<void()> g_inMenu;

// Waits (10 ms a step, 5 s at most) for the menu to open, then runs the step.
CUIXMenuButton* g_button = NULL;
int g_waits = 0;

void CALLBACK InMenuProc(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    if (g_button != NULL && !g_button->menuOpen && ++g_waits < 500) {
        ::SetTimer(NULL, 0, 10, InMenuProc);
        return;
    }
    if (g_inMenu)
        g_inMenu();
}

class MenuButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kFirstCmd, _T("First"));
        menu.AppendMenu(MF_STRING, kFirstCmd + 1, _T("Second"));
        ASSERT_TRUE(button.Create(_T("Pick"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 160, 50), &host,
                                  kButtonId));
        button.menu = menu.GetSafeHmenu();
        host.SetForegroundWindow();
        button.SetFocus();
        Pump(30);
        host.ClearCommands();
    }
    void TearDown() override
    {
        g_inMenu = nullptr;
        g_button = NULL;
        RealMouseAt(CPoint(5, 5));
    }
    // While the menu is open: the keys, posted to the menu's own loop.
    void WhileOpen(std::initializer_list<WORD> keys)
    {
        std::vector<WORD> queued(keys);
        g_inMenu = [queued, this] {
            for (WORD key : queued) {
                RealKey(key, TRUE);
                RealKey(key, FALSE);
            }
        };
        g_button = &button;
        g_waits = 0;
        ::SetTimer(NULL, 0, 10, InMenuProc);
    }
    int Clicks() const
    {
        int n = 0;
        for (const CHostWnd::Command& c : host.commands)
            n += c.id == kButtonId && c.code == BN_CLICKED;
        return n;
    }
    CPoint ScreenPoint(CPoint pt)
    {
        button.ClientToScreen(&pt);
        return pt;
    }

    CHostWnd host;
    CMenu menu;
    CUIXMenuButton button;
};

TEST_F(MenuButtonTest, EscapeSendsNothingAndAChosenItemIsTheClick)
{
    WhileOpen({VK_ESCAPE});
    RealKey(VK_SPACE, TRUE);
    RealKey(VK_SPACE, FALSE);
    Pump(50);
    EXPECT_EQ(0u, button.menuResult);
    EXPECT_EQ(0, Clicks());
    EXPECT_FALSE(button.menuOpen);

    WhileOpen({VK_DOWN, VK_DOWN, VK_RETURN});
    RealKey(VK_DOWN, TRUE);
    RealKey(VK_DOWN, FALSE);
    Pump(50);
    EXPECT_EQ(kFirstCmd + 1, button.menuResult);
    EXPECT_EQ(1, Clicks());
}

TEST_F(MenuButtonTest, SplitModeClicksTheMainPartAndOpensFromTheArrow)
{
    button.defaultClick = TRUE;
    button.menuResult = 99;
    RealClick(ScreenPoint(CPoint(10, 15)));
    EXPECT_EQ(0u, button.menuResult);
    EXPECT_EQ(1, Clicks());
    EXPECT_FALSE(button.menuOpen);

    host.ClearCommands();
    WhileOpen({VK_DOWN, VK_RETURN});
    CRect rect;
    button.GetClientRect(rect);
    RealClick(ScreenPoint(CPoint(rect.right - 6, 15)));
    Pump(50);
    EXPECT_EQ(kFirstCmd, button.menuResult);
    EXPECT_EQ(1, Clicks());
}

TEST_F(MenuButtonTest, AClosedMenuLeavesTheButtonUnpressed)
{
    for (BOOL bStay : {TRUE, FALSE}) {
        button.stayPressed = bStay;
        WhileOpen({VK_ESCAPE});
        RealKey(VK_SPACE, TRUE);
        RealKey(VK_SPACE, FALSE);
        Pump(50);
        EXPECT_FALSE(button.pushed);
        EXPECT_FALSE(button.menuOpen);
        EXPECT_EQ(nullptr, CWnd::GetCapture());
    }
}

} // namespace
