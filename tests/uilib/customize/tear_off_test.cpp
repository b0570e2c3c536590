// Tear-off ids: the range a manager hands out and counts, the id in a menu item's text, the marking of a menu's
// tear-off popups and the menu bar giving its menu buttons their ids.
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXTearOffIdManager.h"
#include "UIXToolbarMenuButton.h"

#include <gtest/gtest.h>

namespace {

const UINT kFirst = 40000;

CString ItemText(HMENU hMenu, int iItem)
{
    // The buffer starts zeroed, so a failed read gives an empty text and not leftover characters.
    TCHAR text[128] = {};
    ::GetMenuString(hMenu, (UINT)iItem, text, 127, MF_BYPOSITION);
    return text;
}

// Builds the expected text with the manager's own function, so the tests that use it do not depend
// on the exact layout of the mark.
CString Marked(UINT uiId, LPCTSTR lpszText)
{
    CString strText(lpszText);
    CUIXTearOffIdManager::BuildItemText(uiId, strText);
    return strText;
}

// "&Tools" (tear-off: "&Draw" tear-off inside, "&Plain" not), "&Plain", "&More" (tear-off).
HMENU MakeMenu()
{
    // MF_MENUBARBREAK is the flag that marks a popup as tear-off. Each submenu belongs to its
    // parent, so destroying the returned menu frees them all.
    HMENU hDraw = ::CreatePopupMenu();
    ::AppendMenu(hDraw, MF_STRING, 1, _T("Pen"));
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenu(hTools, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)hDraw, _T("&Draw"));
    ::AppendMenu(hTools, MF_POPUP, (UINT_PTR)::CreatePopupMenu(), _T("&Plain"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)hTools, _T("&Tools"));
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)::CreatePopupMenu(), _T("&Plain"));
    ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)::CreatePopupMenu(), _T("&More"));
    return hMenu;
}

} // namespace

TEST(TearOffIdManager, AThreeIdRangeHandsOutEachIdOnceAndTakesFreedOnesBack)
{
    CUIXTearOffIdManager manager;
    // 0 is the answer for "no id", both before a range is set and when the range is used up.
    EXPECT_EQ(0u, manager.GetFreeId()) << "no range yet";
    // Both ends belong to the range, so 40000 to 40002 makes three ids.
    ASSERT_TRUE(manager.Initialize(kFirst, kFirst + 2));
    EXPECT_EQ(kFirst, manager.GetFreeId());
    EXPECT_EQ(kFirst + 1, manager.GetFreeId());
    EXPECT_EQ(kFirst + 2, manager.GetFreeId());
    EXPECT_EQ(0u, manager.GetFreeId());
    manager.SetInUse(kFirst + 1, FALSE);
    EXPECT_EQ(kFirst + 1, manager.GetFreeId());

    // The id was handed out once, so the first call takes its count from 1 to 0 and the second
    // must leave it there.
    manager.SetInUse(kFirst + 2, FALSE);
    manager.SetInUse(kFirst + 2, FALSE);
    EXPECT_EQ(0, manager.GetUseCount(kFirst + 2)) << "never below zero";
    manager.SetInUse(kFirst + 5, TRUE);
    EXPECT_EQ(0, manager.GetUseCount(kFirst + 5)) << "outside the range";
    // Handing out the id counted as one use, and this call adds the second.
    manager.SetInUse(kFirst, TRUE);
    EXPECT_EQ(2, manager.GetUseCount(kFirst));
    EXPECT_FALSE(manager.Initialize(kFirst + 2, kFirst));
    // 40002 had been freed above. Getting 0 now shows that the refused, reversed range also ended
    // the use of the old one.
    EXPECT_EQ(0u, manager.GetFreeId());
}

TEST(TearOffIdManager, ItemTextsCarryTheIdUpToTheLastMark)
{
    // In the third text the literal is split after the mark, because a hex escape takes in every
    // hex digit that follows and would swallow "12". The id there is read as far as the digits go,
    // so "12x" gives 12.
    struct Case { CString text; UINT id; LPCTSTR rest; } cases[] = {
        {Marked(7, _T("&Draw")), 7, _T("&Draw")},
        {_T("\x01letters"), 0, _T("letters")},
        {_T("\x01") _T("12x\x01Name"), 12, _T("Name")},
        {_T("Plain"), 0, _T("Plain")},
        {_T(""), 0, _T("")},
    };
    // ParseItemText returns the id and cuts the mark out of the text it is given, so the cases are
    // taken by non-const reference.
    for (Case& c : cases) {
        SCOPED_TRACE(CStringA(c.rest));
        EXPECT_EQ(c.id, CUIXTearOffIdManager::ParseItemText(c.text));
        EXPECT_EQ(CString(c.rest), c.text);
    }
}

TEST(TearOffIdManager, SetupMarksTearOffPopupsOnceAndResetFreesTheIdsOfAMenu)
{
    CUIXTearOffIdManager manager;
    ASSERT_TRUE(manager.Initialize(kFirst, kFirst + 9));
    HMENU hMenu = MakeMenu();
    HMENU hTools = ::GetSubMenu(hMenu, 0);

    // Ids are given out depth first: "&Tools" gets 40000, "&Draw" inside it 40001 and "&More"
    // 40002.
    manager.SetupMenu(hMenu);
    EXPECT_EQ(Marked(kFirst, _T("&Tools")), ItemText(hMenu, 0));
    EXPECT_EQ(CString(_T("&Plain")), ItemText(hMenu, 1));
    EXPECT_EQ(Marked(kFirst + 2, _T("&More")), ItemText(hMenu, 2)) << "the submenu before it took the next id";
    EXPECT_EQ(Marked(kFirst + 1, _T("&Draw")), ItemText(hTools, 0));
    EXPECT_EQ(CString(_T("&Plain")), ItemText(hTools, 1));
    EXPECT_EQ(hTools, ::GetSubMenu(hMenu, 0)) << "the item keeps its submenu";

    manager.SetupMenu(hMenu);
    // The check itself takes 40003, which no menu item carries. The resets below use it as the id
    // outside the menu.
    EXPECT_EQ(0u + kFirst + 3, manager.GetFreeId()) << "a second setup hands out nothing";

    // The id of "&Draw" now has two uses, so Reset has to bring the count to zero and not just
    // take one off.
    manager.SetInUse(kFirst + 1, TRUE);
    manager.Reset(hMenu);
    for (UINT uiId : {kFirst, kFirst + 1, kFirst + 2})
        EXPECT_EQ(0, manager.GetUseCount(uiId)) << uiId;
    EXPECT_EQ(1, manager.GetUseCount(kFirst + 3));
    // Without a menu, Reset clears the whole range, including the id that belongs to no item.
    manager.Reset(NULL);
    EXPECT_EQ(0, manager.GetUseCount(kFirst + 3));
    ::DestroyMenu(hMenu);
}

TEST(TearOffIdManager, WhenTheIdsRunOutTheRestOfThatMenuStaysUnmarked)
{
    CUIXTearOffIdManager manager;
    ASSERT_TRUE(manager.Initialize(kFirst, kFirst));
    HMENU hMenu = MakeMenu();
    manager.SetupMenu(hMenu);
    EXPECT_EQ(Marked(kFirst, _T("&Tools")), ItemText(hMenu, 0));
    // "&Tools" took the only id before its submenu was visited, so nothing is left for "&Draw".
    EXPECT_EQ(CString(_T("&Draw")), ItemText(::GetSubMenu(hMenu, 0), 0));
    EXPECT_EQ(CString(_T("&More")), ItemText(hMenu, 2)) << "the menu above carries on, still without ids";
    ::DestroyMenu(hMenu);
}

TEST(TearOffIdManager, TheMenuBarGivesItsTearOffMenuButtonsTheirIdsAndShowsTheTextsWithout)
{
    CUIXTearOffIdManager manager;
    ASSERT_TRUE(manager.Initialize(kFirst, kFirst + 9));
    // The bar finds the manager through this global, so it is set before the bar is built and
    // cleared while the manager still exists.
    g_pTearOffIdManager = &manager;
    HMENU hMenu = MakeMenu();
    {
        // The inner block ends the bar's life while the global manager is still set.
        CUIXMenuBar bar;
        bar.BuildFromMenu(hMenu, TRUE, TRUE);
        ASSERT_EQ(3, bar.GetCount());
        // "&More" has 40002 and not 40001, because "&Draw" inside "&Tools" was marked before it.
        // An item that is not tear-off has id 0.
        struct Case { int index; UINT id; LPCTSTR text; } cases[] = {
            {0, kFirst, _T("&Tools")}, {1, 0, _T("&Plain")}, {2, kFirst + 2, _T("&More")}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            auto* pButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, bar.GetButton(c.index));
            ASSERT_NE(nullptr, pButton);
            EXPECT_EQ(c.id, pButton->TearOffId);
            EXPECT_EQ(CString(c.text), pButton->Text);
        }
        EXPECT_EQ(2, manager.GetUseCount(kFirst)) << "handed out, then counted by its button";
        // The test destroys the menu below, so the bar lets go of the handle and the shared menu
        // hash forgets it first.
        bar.Menu = NULL;
        CUIXMenuHash::GetInstance()->RemoveMenu(hMenu);
    }
    g_pTearOffIdManager = NULL;
    ::DestroyMenu(hMenu);
}
