// The guide's ribbon program (program_guide_frame.h) as its user customizes it, with the real mouse: a command put
// on the quick access toolbar or taken off by a right click, the toolbar's customize menu that shows or hides its
// commands, and tabs the program lists as hidden; each kept by the program's own saving across a restart.
#include "UIXPopupMenu.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonPanelMenu.h"

#include "menu_testing.h"
#include "program_guide_frame.h"
#include "ribbon_testing.h"

#include <functional>
#include <vector>

namespace {

using namespace program_guide_test;

// An item of a system popup menu as it showed.
struct ShownItem
{
    CString text; // without its mnemonic ampersands
    BOOL checked;
    BOOL grayed;
};

// What a menu run from a thread timer does: the item to click (empty: close the menu), and what it found.
struct MenuRun
{
    CString choose;
    std::vector<ShownItem> items;
    bool shown = false;
    bool chosen = false;
    int ticks = 0;
};
MenuRun* s_pRun = NULL;

CString WithoutMnemonics(CString strText)
{
    strText.Replace(_T("&&"), _T("\x01"));
    strText.Remove(_T('&'));
    strText.Replace(_T("\x01"), _T("&"));
    return strText;
}

void CALLBACK RunMenu(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hMenuWnd = WaitForMenuWindow(idEvent, s_pRun->ticks);
    if (hMenuWnd == NULL)
        return;
    ::KillTimer(NULL, idEvent);
    s_pRun->shown = true;
    const HMENU hMenu = (HMENU)::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0);
    int nChosen = -1;
    for (int i = 0; hMenu != NULL && i < ::GetMenuItemCount(hMenu); i++) {
        const UINT nState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if ((nState & MF_SEPARATOR) != 0)
            continue;
        TCHAR szText[256] = {};
        ::GetMenuString(hMenu, i, szText, _countof(szText), MF_BYPOSITION);
        const ShownItem item = {WithoutMnemonics(szText), (nState & MF_CHECKED) != 0, (nState & MF_GRAYED) != 0};
        s_pRun->items.push_back(item);
        if (nChosen < 0 && !s_pRun->choose.IsEmpty() && item.text == s_pRun->choose)
            nChosen = i;
    }
    if (nChosen >= 0 && ClickMenuItem(hMenuWnd, hMenu, nChosen))
        s_pRun->chosen = true;
    else
        ::EndMenu();
}

// Runs the user's action that opens a system popup menu; once the menu shows, its items are read and the one with
// the text is clicked (with no text, or none of it, the menu is closed). Answers what the menu showed.
MenuRun RunNextMenu(LPCTSTR lpszChoose, const std::function<void()>& open)
{
    MenuRun run;
    run.choose = lpszChoose != NULL ? lpszChoose : _T("");
    s_pRun = &run;
    const UINT_PTR idTimer = ::SetTimer(NULL, 0, 20, RunMenu);
    open();
    PumpUntil([&] { return run.shown; }, 3000);
    ::KillTimer(NULL, idTimer);
    Pump(50);
    s_pRun = NULL;
    return run;
}

void RightClick(const CPoint& ptScreen)
{
    MoveTo(ptScreen);
    Mouse(MOUSEEVENTF_RIGHTDOWN);
    Mouse(MOUSEEVENTF_RIGHTUP);
}

const ShownItem* FindItem(const MenuRun& run, LPCTSTR lpszText)
{
    for (const ShownItem& item : run.items)
        if (item.text == lpszText)
            return &item;
    return NULL;
}

const LPCTSTR kAdd = _T("Add to Quick Access Toolbar");
const LPCTSTR kRemove = _T("Remove from Quick Access Toolbar");

} // namespace

namespace program_guide_test {

class ProgramGuideCustomize : public ProgramGuide
{
protected:
    std::vector<UINT> Toolbar()
    {
        std::vector<UINT> commands;
        CUIXRibbonQuickAccessToolbar& toolbar = frame->ribbon.quickAccessToolbar;
        for (int i = 0; i < toolbar.GetCommandCount(); i++)
            commands.push_back(toolbar.GetButton(i)->GetID());
        return commands;
    }
    CUIXBaseRibbonElement* OnToolbar(UINT nID)
    {
        CUIXRibbonQuickAccessToolbar& toolbar = frame->ribbon.quickAccessToolbar;
        for (int i = 0; i < toolbar.GetCommandCount(); i++)
            if (toolbar.GetButton(i)->GetID() == nID)
                return toolbar.GetButton(i);
        return NULL;
    }
    CPoint CustomizeButton()
    {
        return OnScreen(*frame->ribbon.quickAccessToolbar.GetCustomizeButton()).CenterPoint();
    }
    void Restart()
    {
        frame->SendMessage(WM_CLOSE);
        Pump();
        ASSERT_EQ(NULL, frame->GetSafeHwnd());
        ASSERT_NO_FATAL_FAILURE(MakeFrame(TRUE));
    }
};

// A right click on Cut offers "Add to Quick Access Toolbar", which puts it there; on the toolbar its copy offers
// "Remove from Quick Access Toolbar", which takes it off; Paste, already there, is offered no second place. The
// customize menu lists the commands the toolbar started with and those the user added, checked while shown, and a
// click on one hides or shows it. A restart brings the toolbar back as the user left it, its menu still offering
// the hidden command.
TEST_F(ProgramGuideCustomize, ARightClickAddsOrRemovesACommandAndTheCustomizeMenuShowsOrHidesThem)
{
    CUIXRegistry().DeleteKey(CString(kProfile).TrimRight(_T('\\')));
    ASSERT_NO_FATAL_FAILURE(MakeFrame(TRUE));
    ASSERT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_PASTE}), Toolbar());

    MenuRun run = RunNextMenu(kAdd, [&] { RightClick(OnScreen(Element(kCut)).CenterPoint()); });
    ASSERT_TRUE(run.shown) << "a right click on Cut shows no menu";
    EXPECT_TRUE(run.chosen) << "the menu offers no \"Add to Quick Access Toolbar\"";
    ASSERT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_PASTE, kCut}), Toolbar());
    SaveWindowShot(*frame, _T("ribbon_guide_cut_added"));

    CUIXBaseRibbonElement* pCopy = OnToolbar(kCut);
    ASSERT_TRUE(pCopy != NULL && !pCopy->rect.IsRectEmpty()) << "Cut does not show on the toolbar";
    run = RunNextMenu(kRemove, [&] { RightClick(OnScreen(*pCopy).CenterPoint()); });
    EXPECT_TRUE(run.chosen) << "Cut on the toolbar offers no \"Remove from Quick Access Toolbar\"";
    EXPECT_TRUE(FindItem(run, kAdd) == NULL);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_PASTE}), Toolbar());

    run = RunNextMenu(NULL, [&] { RightClick(OnScreen(Element(ID_TEST_PASTE)).CenterPoint()); });
    const ShownItem* pAdd = FindItem(run, kAdd);
    ASSERT_TRUE(pAdd != NULL) << "a right click on Paste offers no \"Add to Quick Access Toolbar\"";
    EXPECT_TRUE(pAdd->grayed) << "Paste, on the toolbar already, can be added again";
    EXPECT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_PASTE}), Toolbar());

    run = RunNextMenu(kAdd, [&] { RightClick(OnScreen(Element(kCopy)).CenterPoint()); });
    ASSERT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_PASTE, kCopy}), Toolbar());

    // The customize menu: New, Paste and Copy, checked; New clicked goes off the toolbar.
    run = RunNextMenu(_T("New"), [&] { Click(CustomizeButton()); });
    ASSERT_TRUE(run.shown) << "the customize button shows no menu";
    for (LPCTSTR lpszCommand : {_T("New"), _T("Paste"), _T("Copy")}) {
        const ShownItem* pItem = FindItem(run, lpszCommand);
        EXPECT_TRUE(pItem != NULL && pItem->checked) << lpszCommand;
    }
    EXPECT_TRUE(run.chosen);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_PASTE, kCopy}), Toolbar());

    // After a restart: the toolbar as the user left it; the menu offers New unchecked, and shows it again.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ((std::vector<UINT>{ID_TEST_PASTE, kCopy}), Toolbar());
    run = RunNextMenu(_T("New"), [&] { Click(CustomizeButton()); });
    const ShownItem* pNew = FindItem(run, _T("New"));
    ASSERT_TRUE(pNew != NULL) << "the customize menu no longer offers New";
    EXPECT_FALSE(pNew->checked);
    for (LPCTSTR lpszCommand : {_T("Paste"), _T("Copy")}) {
        const ShownItem* pItem = FindItem(run, lpszCommand);
        EXPECT_TRUE(pItem != NULL && pItem->checked) << lpszCommand;
    }
    EXPECT_EQ((std::vector<UINT>{ID_TEST_PASTE, kCopy, ID_TEST_NEW}), Toolbar());
    SaveWindowShot(*frame, _T("ribbon_guide_toolbar_after_restart"));

    // Taken off by its right click on the toolbar, Copy is no longer offered by the customize menu (the user had
    // added it), while Paste, one of the toolbar's first commands, is.
    pCopy = OnToolbar(kCopy);
    ASSERT_TRUE(pCopy != NULL && !pCopy->rect.IsRectEmpty());
    RunNextMenu(kRemove, [&] { RightClick(OnScreen(*pCopy).CenterPoint()); });
    EXPECT_EQ((std::vector<UINT>{ID_TEST_PASTE, ID_TEST_NEW}), Toolbar());
    run = RunNextMenu(NULL, [&] { Click(CustomizeButton()); });
    EXPECT_TRUE(FindItem(run, _T("Copy")) == NULL);
    EXPECT_TRUE(FindItem(run, _T("Paste")) != NULL);
}

// On a minimised ribbon, Home's page dropped by a click on its tab: a right click on Cut there offers "Add to Quick
// Access Toolbar", which puts Cut on the toolbar and closes the page; a right click on a tab offers only to minimise
// the ribbon, checked, and choosing it brings the pages back.
TEST_F(ProgramGuideCustomize, ARightClickInAMinimisedRibbonsPageAddsACommandAndOnATabRestoresTheRibbon)
{
    CUIXRegistry().DeleteKey(CString(kProfile).TrimRight(_T('\\')));
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    CUIXRibbonBar& ribbon = frame->ribbon;
    ribbon.ToggleMinimizeState();
    ribbon.LayOutAgain();
    ASSERT_TRUE((ribbon.hideFlags & CUIXRibbonBar::hideElements) != 0);
    CRect rectHome = frame->home->tab.rect;
    ribbon.ClientToScreen(rectHome);
    Click(rectHome.CenterPoint());
    CUIXRibbonPanelMenu* pPage = NULL;
    ASSERT_TRUE(PumpUntil([&] {
        pPage = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
        return pPage != NULL && pPage->bar.category != NULL;
    }, 5000)) << "the page did not drop";
    CUIXBaseRibbonElement* pCut = pPage->bar.category->FindByID(kCut, FALSE);
    ASSERT_TRUE(pCut != NULL);
    CRect rectCut = pCut->rect;
    pPage->bar.ClientToScreen(rectCut);
    MenuRun run = RunNextMenu(kAdd, [&] { RightClick(rectCut.CenterPoint()); });
    EXPECT_TRUE(run.chosen) << "Cut on the page offers no \"Add to Quick Access Toolbar\"";
    EXPECT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_PASTE, kCut}), Toolbar());
    EXPECT_TRUE(PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 3000)) << "the page stays";

    run = RunNextMenu(_T("Minimize the Ribbon"), [&] { RightClick(rectHome.CenterPoint()); });
    EXPECT_TRUE(FindItem(run, kAdd) == NULL && FindItem(run, kRemove) == NULL);
    const ShownItem* pMinimize = FindItem(run, _T("Minimize the Ribbon"));
    ASSERT_TRUE(pMinimize != NULL);
    EXPECT_TRUE(pMinimize->checked);
    EXPECT_TRUE(run.chosen);
    EXPECT_EQ(0u, ribbon.hideFlags & CUIXRibbonBar::hideElements) << "the ribbon stays minimised";
}

// Each category the program adds has a key of its own above 0, the same at every start; the guide's program lists
// the Insert tab as hidden (as its own customization would), and the tab goes (no tab, no key tip), and stays gone
// after a restart, which saves and loads the list by those keys.
TEST_F(ProgramGuideCustomize, ATabListedAsHiddenGoesAndStaysHiddenAfterARestart)
{
    CUIXRegistry().DeleteKey(CString(kProfile).TrimRight(_T('\\')));
    ASSERT_NO_FATAL_FAILURE(MakeFrame(TRUE));
    const std::vector<int> keys = {frame->home->customizationKey, frame->insert->customizationKey,
                                   frame->viewPage->customizationKey};
    for (int nKey : keys)
        EXPECT_GT(nKey, 0);
    EXPECT_TRUE(keys[0] != keys[1] && keys[1] != keys[2] && keys[0] != keys[2]);

    frame->ribbon.customizationState.hiddenCategories.Add(frame->insert->customizationKey);
    frame->ribbon.LayOutAgain();
    const auto checkHidden = [&] {
        EXPECT_TRUE(frame->insert->tab.rect.IsRectEmpty()) << "the Insert tab shows";
        EXPECT_FALSE(frame->viewPage->tab.rect.IsRectEmpty()) << "the View tab went too";
        // Alt shows the tips of what the user can reach: none for the hidden tab.
        frame->view.SetFocus();
        Tap(VK_MENU);
        ASSERT_TRUE(PumpUntil([&] { return frame->ribbon.GetKeyTipLevel() == 0; }, 5000)) << "no key tips";
        int nTabTips = 0;
        for (int i = 0; i < frame->ribbon.keyTips.GetSize(); i++) {
            CUIXRibbonKeyTip* pTip = frame->ribbon.keyTips[i];
            if (pTip->GetSafeHwnd() != NULL && pTip->IsWindowVisible() &&
                pTip->element->IsKindOf(RUNTIME_CLASS(CUIXRibbonTab))) {
                nTabTips++;
                EXPECT_NE(&frame->insert->tab, pTip->element) << "the hidden tab has a key tip";
            }
        }
        EXPECT_EQ(2, nTabTips);
        Tap(VK_ESCAPE);
        PumpUntil([&] { return frame->ribbon.GetKeyTipLevel() < 0; }, 3000);
    };
    checkHidden();
    SaveWindowShot(*frame, _T("ribbon_guide_insert_hidden"));

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(keys, (std::vector<int>{frame->home->customizationKey, frame->insert->customizationKey,
                                      frame->viewPage->customizationKey}));
    checkHidden();
}

} // namespace program_guide_test
