// The customize sheet's Options page on a frame with a menu bar: every box switches its setting the moment it is
// clicked, dependent boxes follow, the sheet's flags and the personalized-menus state hide what cannot be used,
// and the usage reset asks first.
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXOptionsPage.h"
#include "UIXShowAllButton.h"
#include "UIXToolBar.h"
#include "UIXToolbarCustomize.h"
#include "UIXVisualManager.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class COptionsFrame : public CUIXFrameWnd
{
public:
    // The default would delete the frame, but the frames here are a fixture member and a local
    // variable.
    void PostNcDestroy() override {}
};

// One basic command is enough for the page to show its personalized-menus group.
const UINT kBasicCommand = ID_CT_OPEN;

// The settings under test are statics or belong to the shared visual manager, so they outlast a
// test. The fixture saves them, opens the sheet on request and puts them back, which keeps the
// tests independent of their order.
class OptionsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TearDown reads these values by position, 0 to 5, so a new setting has to be added in the
        // same place in both lists.
        saved = {CUIXToolBar::ShowTooltips, CUIXToolBar::ShowShortcutKeys, CUIXToolBar::LargeIcons,
                 CUIXMenuBar::RecentlyUsedMenus, CUIXShowAllButton::ShowAllMenusAfterDelay,
                 CUIXVisualManager::GetInstance()->IsFlatLook()};
        CUIXToolBar::BasicCommands.AddTail(kBasicCommand);
        ASSERT_TRUE(frame.Create(NULL, _T("Options frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        ::SetMenu(frame.m_hWnd, ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_CT_MAIN)));
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
        bar.SetDefaultMenuResId(IDR_CT_MAIN);
        frame.AddControlBar(&bar);
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.RecalcLayout();
        Pump();
    }
    void TearDown() override
    {
        // The sheet is closed before the bar and the frame it works on are destroyed.
        CloseCustomizeSheet();
        // One test destroys the bar itself, so its window may already be gone.
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        frame.DestroyWindow();
        CUIXToolBar::BasicCommands.RemoveAll();
        CUIXToolBar::ShowTooltips = saved[0];
        CUIXToolBar::ShowShortcutKeys = saved[1];
        // The large-icon mode is changed through a setter and not by plain assignment, so the call
        // is made only when a test left the mode different.
        if (CUIXToolBar::LargeIcons != saved[2])
            CUIXToolBar::SetLargeIcons(saved[2]);
        CUIXMenuBar::RecentlyUsedMenus = saved[3];
        CUIXShowAllButton::ShowAllMenusAfterDelay = saved[4];
        CUIXVisualManager::GetInstance()->SetFlatLook(saved[5]);
        // The usage counts are shared too; without this, uses added by one test would be counted
        // in the next.
        CUIXToolBar::UsageCount.Reset();
    }
    // The default flags ask for the look option, without which the flat-look box is not offered.
    // Flags passed in replace the default; they are not added to it.
    void Open(UINT uiFlags = CUIXToolbarCustomize::kLookOption)
    {
        CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&frame, FALSE, uiFlags);
        ASSERT_TRUE(pSheet->CreateModeless());
        Pump();
        // The page's window comes into being when the page is activated, so Item and Checked work
        // only from here on.
        ASSERT_TRUE(pSheet->SetActivePage(pSheet->optionsPage));
        Pump();
        page = pSheet->optionsPage;
        ASSERT_NE((HWND)NULL, page->GetSafeHwnd());
    }
    CWnd& Item(int id) { return *page->GetDlgItem(id); }
    BOOL Checked(int id) { return page->IsDlgButtonChecked(id) == BST_CHECKED; }
    // IsWindowVisible also needs visible parents, so this can be true only while the page is the
    // active one.
    BOOL Usable(int id) { return Item(id).IsWindowVisible() && Item(id).IsWindowEnabled(); }
    void Click(int id)
    {
        ClickDialogButton(page->m_hWnd, id);
        Pump();
    }

    std::vector<BOOL> saved;
    COptionsFrame frame;
    CUIXMenuBar bar;
    CUIXOptionsPage* page = nullptr;
};

} // namespace

TEST_F(OptionsPageTest, EachBoxWritesItsSwitchTheMomentItIsClicked)
{
    Open();
    EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(page->m_hWnd));
    SaveWindowShot(*g_pCustomizeSheet, _T("customize_options_page"));
    // Each row pairs a box with a function that reads its setting afresh, so the loop can compare
    // the value before and after every click.
    const struct
    {
        int id;
        std::function<BOOL()> setting;
    } boxes[] = {
        {IDC_UIX_OPT_TOOLTIPS, [] { return CUIXToolBar::ShowTooltips; }},
        {IDC_UIX_OPT_SHORTCUTS, [] { return CUIXToolBar::ShowShortcutKeys; }},
        {IDC_UIX_OPT_LARGE_ICONS, [] { return CUIXToolBar::LargeIcons; }},
        {IDC_UIX_OPT_FLAT_LOOK, [] { return CUIXVisualManager::GetInstance()->IsFlatLook(); }},
        {IDC_UIX_OPT_RECENT_MENUS, [] { return CUIXMenuBar::RecentlyUsedMenus; }},
        {IDC_UIX_OPT_FULL_MENUS, [] { return CUIXShowAllButton::ShowAllMenusAfterDelay; }},
    };
    for (const auto& box : boxes) {
        // The shortcuts box is usable only with tooltips on, and the full-menus box only with
        // recent menus on, so both settings must be on when the test starts.
        ASSERT_TRUE(Usable(box.id)) << box.id;
        const BOOL bBefore = box.setting();
        EXPECT_EQ(bBefore, Checked(box.id)) << box.id << " shows the setting";
        Click(box.id);
        EXPECT_EQ(!bBefore, box.setting()) << box.id;
        EXPECT_EQ(!bBefore, Checked(box.id)) << box.id;
        // The second click restores the setting. It also keeps the later rows usable: tooltips
        // left off would disable the shortcuts box in the next row.
        Click(box.id);
        EXPECT_EQ(bBefore, box.setting()) << box.id;
    }
    EXPECT_FALSE(Item(IDC_UIX_OPT_EXTRA).IsWindowVisible());
    EXPECT_FALSE(Item(IDC_UIX_OPT_EXTRA).IsWindowEnabled());
}

TEST_F(OptionsPageTest, DependentBoxesAreEnabledWithTheBoxTheyDependOn)
{
    // Set before the page opens, because it takes the state of its boxes from these values. With
    // all three on, the first click on a box switches it off.
    CUIXToolBar::ShowTooltips = TRUE;
    CUIXToolBar::ShowShortcutKeys = TRUE;
    CUIXMenuBar::RecentlyUsedMenus = TRUE;
    Open();
    Click(IDC_UIX_OPT_TOOLTIPS);
    EXPECT_FALSE(Item(IDC_UIX_OPT_SHORTCUTS).IsWindowEnabled());
    // Disabling a dependent box leaves both its check and its setting alone, so the earlier choice
    // is back when the main box is checked again.
    EXPECT_TRUE(Checked(IDC_UIX_OPT_SHORTCUTS)) << "keeps its value";
    EXPECT_TRUE(CUIXToolBar::ShowShortcutKeys);
    Click(IDC_UIX_OPT_TOOLTIPS);
    EXPECT_TRUE(Item(IDC_UIX_OPT_SHORTCUTS).IsWindowEnabled());

    Click(IDC_UIX_OPT_RECENT_MENUS);
    EXPECT_FALSE(Item(IDC_UIX_OPT_FULL_MENUS).IsWindowEnabled());
    Click(IDC_UIX_OPT_RECENT_MENUS);
    EXPECT_TRUE(Item(IDC_UIX_OPT_FULL_MENUS).IsWindowEnabled());
}

TEST_F(OptionsPageTest, StartsWithTheDependentBoxesOfSwitchedOffSettingsDisabled)
{
    // Nothing is clicked here: the page has to work out the dependent boxes from the settings as
    // it opens.
    CUIXToolBar::ShowTooltips = FALSE;
    CUIXMenuBar::RecentlyUsedMenus = FALSE;
    Open();
    EXPECT_FALSE(Item(IDC_UIX_OPT_SHORTCUTS).IsWindowEnabled());
    EXPECT_FALSE(Item(IDC_UIX_OPT_FULL_MENUS).IsWindowEnabled());
}

TEST_F(OptionsPageTest, TheSheetsFlagsHideTheLargeIconsAndTheFlatLook)
{
    // The mode is switched on so that harm would show: a hidden box whose state was written back
    // as unchecked would turn it off.
    CUIXToolBar::SetLargeIcons(TRUE);
    Open(CUIXToolbarCustomize::kNoLargeIconsOption);
    EXPECT_FALSE(Item(IDC_UIX_OPT_LARGE_ICONS).IsWindowVisible());
    EXPECT_FALSE(Item(IDC_UIX_OPT_LARGE_ICONS).IsWindowEnabled());
    EXPECT_FALSE(Usable(IDC_UIX_OPT_FLAT_LOOK)) << "without the look option";
    // The other boxes leave the mode alone.
    Click(IDC_UIX_OPT_TOOLTIPS);
    // The second click puts the tooltips back, and the page has then handled two clicks in which
    // it could have written the hidden box.
    Click(IDC_UIX_OPT_TOOLTIPS);
    EXPECT_TRUE(CUIXToolBar::LargeIcons);
    EXPECT_TRUE(Usable(IDC_UIX_OPT_RECENT_MENUS));
}

TEST_F(OptionsPageTest, WithoutBasicCommandsOrAMenuBarThePersonalizedGroupIsHidden)
{
    // These five controls are shown or hidden together, the title and the line included.
    const int group[] = {IDC_UIX_OPT_RECENT_MENUS, IDC_UIX_OPT_RESET_USAGE, IDC_UIX_OPT_PERSONAL_TITLE,
                         IDC_UIX_OPT_PERSONAL_LINE, IDC_UIX_OPT_FULL_MENUS};
    // SetUp added the one basic command, so the list has to be emptied before the page opens.
    CUIXToolBar::BasicCommands.RemoveAll();
    Open();
    for (int id : group) {
        EXPECT_FALSE(Item(id).IsWindowVisible()) << id;
        EXPECT_FALSE(Item(id).IsWindowEnabled()) << id;
    }
    EXPECT_TRUE(Usable(IDC_UIX_OPT_TOOLTIPS));
    // From here page points at a page of the closed sheet. It must not be used until it is set
    // again below.
    g_pCustomizeSheet->DestroyWindow();
    Pump();

    // The command is put back so that the missing menu bar is the only reason left for hiding the
    // group.
    CUIXToolBar::BasicCommands.AddTail(kBasicCommand);
    bar.DestroyWindow();
    // This frame never had a menu bar. It is a local variable, so its sheet and then its window
    // are destroyed before the test ends.
    COptionsFrame plain;
    ASSERT_TRUE(plain.Create(NULL, _T("Plain frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
    CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&plain, FALSE, 0);
    ASSERT_TRUE(pSheet->CreateModeless());
    ASSERT_TRUE(pSheet->SetActivePage(pSheet->optionsPage));
    Pump();
    page = pSheet->optionsPage;
    for (int id : group)
        EXPECT_FALSE(Item(id).IsWindowVisible()) << id << " without a menu bar";
    pSheet->DestroyWindow();
    Pump();
    plain.DestroyWindow();
}

TEST_F(OptionsPageTest, ResettingTheUsageDataAsksFirst)
{
    // Uses count outside customize mode only.
    for (int i = 0; i < 3; i++)
        CUIXToolBar::AddCommandUsage(ID_CT_HELP);
    Open();
    theApp.prompts.RemoveAll();
    theApp.types.RemoveAll();
    // The test application answers message boxes with this value and records their texts and
    // types, so no real box waits for a user.
    theApp.answer = IDNO;
    Click(IDC_UIX_OPT_RESET_USAGE);
    ASSERT_EQ(1, theApp.types.GetCount());
    // The whole type is compared, so any icon bit added to MB_YESNO would fail here.
    EXPECT_EQ((UINT)MB_YESNO, theApp.types[0]) << "no icon";
    EXPECT_EQ(3u, CUIXToolBar::UsageCount.GetUseCount(ID_CT_HELP)) << "No changes nothing";
    ASSERT_EQ(1, theApp.prompts.GetCount());
    // Find gives 0 when the prompt begins with this text; what follows it is left open.
    EXPECT_EQ(0, theApp.prompts[0].Find(_T("This will delete the record of commands you've used")));

    theApp.answer = IDYES;
    Click(IDC_UIX_OPT_RESET_USAGE);
    EXPECT_EQ(0u, CUIXToolBar::UsageCount.GetUseCount(ID_CT_HELP));
    // The total is checked as well, since clearing only the count of each command would leave it
    // at 3.
    EXPECT_EQ(0u, CUIXToolBar::UsageCount.GetTotalUsage());
}
