// The quick-customize pane of a library frame, opened for real two levels below the popup of a toolbar's customize
// button: the toolbar's buttons by command name without separators or the chevron, -20 for commands 0 and -1,
// the default buttons the toolbar no longer holds (not those still on it, nor a menu button whose own item
// stands for the command), then a separator and the reset item; and the toolbar named by the pane's first item.
// The items chosen: a button shown or hidden with the separator after it, an absent default put
// back at its place with later items following, the reset item asking the toolbar (disabled on a user-defined
// toolbar), and the row switch closing the menu.
#include "UIXCustomizeButton.h"
#include "UIXCustomizeMenuButton.h"
#include "UIXFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"
#include "uilib_res.h"

#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "frames_testing.h"
#include "periphery_test_res.h"

#include <vector>

namespace {

struct Item
{
    UINT id;
    CString text;
    int index;
};

// A frame the fixture owns (the platform's frame deletes itself with its window).
class OwnedFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

class QuickCustomizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(IDR_TEST_PERIPHERY_FRAME, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(toolbar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE910));
        toolbar.InsertButton(new CUIXToolbarButton(ID_TEST_CMD_CUT, 0, _T("Cut here")));
        toolbar.InsertButton(new CUIXToolbarButton(ID_TEST_CMD_OPEN, 1));
        CUIXToolbarButton* pSeparator = new CUIXToolbarButton;
        pSeparator->Style = TBBS_SEPARATOR;
        toolbar.InsertButton(pSeparator);
        toolbar.InsertButton(new CUIXToolbarButton(0, 2, _T("Nothing")));
        toolbar.EnableCustomizeButton(TRUE, 0, _T("Customize..."));

        // The buttons it was made with: Cut (still there), Save (gone), New as a menu whose item is New.
        toolbar.OrigButtons.AddTail(new CUIXToolbarButton(ID_TEST_CMD_CUT, 0, _T("Cut here")));
        toolbar.OrigButtons.AddTail(new CUIXToolbarButton(ID_TEST_CMD_SAVE, 3));
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_TEST_CMD_NEW, _T("&New"));
        toolbar.OrigButtons.AddTail(new CUIXToolbarMenuButton(ID_TEST_CMD_NEW, menu.GetSafeHmenu(), 4, _T("New")));
    }
    void TearDown() override
    {
        for (auto it = popups.rbegin(); it != popups.rend(); ++it)
            if (::IsWindow(*it))
                ::DestroyWindow(*it);
        toolbar.DestroyWindow();
        frame.DestroyWindow();
    }

    // Opens a popup whose parent button is the given item, from a menu of one item with the given text.
    CUIXPopupMenu* Open(CUIXToolbarMenuButton* pParentButton, LPCTSTR lpszItem, int nQuickCustomizeType = 0)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        CMenu sub;
        sub.CreatePopupMenu();
        sub.AppendMenu(MF_STRING, ID_TEST_CMD_NEW, _T("placeholder"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), lpszItem);
        CUIXPopupMenu* pPopup = new CUIXPopupMenu;
        pPopup->ParentButton = pParentButton;
        pPopup->QuickCustomizeType = nQuickCustomizeType;
        const int nOffset = 40 * (int)popups.size();
        EXPECT_TRUE(pPopup->Create(&frame, 100 + nOffset, 100 + nOffset, menu.Detach(), FALSE, TRUE));
        popups.push_back(pPopup->GetSafeHwnd());
        return pPopup;
    }

    // Opens the container from the chevron, its "Add or Remove Buttons" submenu and the pane under that.
    CUIXPopupMenu* OpenPane(LPCTSTR lpszFirstItem)
    {
        CString strAddRemove;
        strAddRemove.LoadString(IDS_UIX_ADD_REMOVE_BUTTONS);
        CCustomizeButton* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, toolbar.GetButton(toolbar.GetCount() - 1));
        EXPECT_NE(nullptr, pChevron);
        CUIXPopupMenu* pContainer = Open(pChevron, strAddRemove, 1);
        CUIXPopupMenu* pAddRemove = Open((CUIXToolbarMenuButton*)pContainer->GetMenuBar()->GetButton(0), lpszFirstItem);
        return Open((CUIXToolbarMenuButton*)pAddRemove->GetMenuBar()->GetButton(0), lpszFirstItem);
    }

    // The item at the position in the pane chosen, as the menu bar does on a click or Enter. The test commands
    // have no handlers, so the items' commands are grayed: the items act all the same.
    static void ClickItem(CUIXPopupMenu* pPane, int iItem)
    {
        CUIXPopupMenuBar* pBar = pPane->GetMenuBar();
        pBar->HandleButtonClick(pBar->GetButton(iItem));
    }
    static CUIXCustomizeMenuButton* ItemAt(CUIXPopupMenu* pPane, int iItem)
    {
        return DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, pPane->GetMenuBar()->GetButton(iItem));
    }
    // Whether a message of the kind waits for the window; it is taken off the queue.
    static BOOL TakePosted(HWND hWnd, UINT message)
    {
        MSG msg;
        return ::PeekMessage(&msg, hWnd, message, message, PM_REMOVE);
    }

    static std::vector<Item> Items(CUIXPopupMenu* pPane)
    {
        std::vector<Item> items;
        CUIXPopupMenuBar* pBar = pPane->GetMenuBar();
        for (int i = 0; i < pBar->GetCount(); i++) {
            CUIXToolbarButton* pButton = pBar->GetButton(i);
            CUIXCustomizeMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, pButton);
            if ((pButton->Style & TBBS_SEPARATOR) != 0)
                items.push_back({0, _T("-"), -1});
            else
                items.push_back({pButton->CommandId, pButton->Text, pItem != NULL ? pItem->buttonIndex : -99});
        }
        return items;
    }

    OwnedFrame frame;
    CUIXToolBar toolbar;
    std::vector<HWND> popups;
};

TEST_F(QuickCustomizeTest, ThePaneListsTheButtonsTheMissingDefaultsAndTheResetItem)
{
    CUIXPopupMenu* pPane = OpenPane(_T("Standard"));
    EXPECT_EQ(&toolbar, CUIXFrameImpl::quickCustomizeTarget);
    EXPECT_EQ(0, pPane->QuickCustomizeType);
    const std::vector<Item> items = Items(pPane);
    const Item expected[] = {
        {ID_TEST_CMD_CUT, _T("Cut here"), 0},
        {ID_TEST_CMD_SAVE, _T("&Save"), 1},
        {ID_TEST_CMD_OPEN, _T("&Open..."), 1},
        {(UINT)-20, _T("Nothing"), 3},
        {0, _T("-"), -1},
        {(UINT)-20, _T("&Reset Toolbar"), ID_UIX_QUICK_CUSTOMIZE_RESET},
    };
    ASSERT_EQ(sizeof(expected) / sizeof(expected[0]), items.size());
    for (size_t i = 0; i < items.size(); i++) {
        EXPECT_EQ(expected[i].id, items[i].id) << "item " << i;
        EXPECT_EQ(expected[i].text, items[i].text) << "item " << i;
        EXPECT_EQ(expected[i].index, items[i].index) << "item " << i;
    }
    // The toolbar's own buttons are present and checked while visible; the missing default is not.
    CUIXCustomizeMenuButton* pCut = DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, pPane->GetMenuBar()->GetButton(0));
    CUIXCustomizeMenuButton* pSave = DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, pPane->GetMenuBar()->GetButton(1));
    ASSERT_NE(nullptr, pCut);
    ASSERT_NE(nullptr, pSave);
    EXPECT_TRUE(pCut->exists);
    EXPECT_TRUE(pCut->checked);
    EXPECT_FALSE(pSave->exists);
    EXPECT_FALSE(pSave->checked);
    UINT uiListed = 0;
    EXPECT_TRUE(CUIXFrameImpl::listedCommands.Lookup(ID_TEST_CMD_CUT, uiListed));
    EXPECT_FALSE(CUIXFrameImpl::listedCommands.Lookup(ID_TEST_CMD_SAVE, uiListed));
}

TEST_F(QuickCustomizeTest, ThePaneFirstItemMayNameAnotherToolbar)
{
    CUIXToolBar other;
    ASSERT_TRUE(other.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE911));
    other.InsertButton(new CUIXToolbarButton(ID_TEST_CMD_SAVE, 0, _T("Save it")));
    other.QuickCustomize = TRUE;
    CString strId;
    strId.Format(_T("%d"), 0xE911);
    CUIXPopupMenu* pPane = OpenPane(strId);
    EXPECT_EQ(&other, CUIXFrameImpl::quickCustomizeTarget);
    const std::vector<Item> items = Items(pPane);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(CString(_T("Save it")), items[0].text);
    EXPECT_EQ(CString(_T("&Reset Toolbar")), items[2].text);

    // A toolbar that does not allow quick customization is not taken.
    other.QuickCustomize = FALSE;
    OpenPane(strId);
    EXPECT_EQ(&toolbar, CUIXFrameImpl::quickCustomizeTarget);
    other.DestroyWindow();
}

TEST_F(QuickCustomizeTest, HidingAButtonHidesTheSeparatorAfterItAndTheMenuStaysOpen)
{
    CUIXPopupMenu* pPane = OpenPane(_T("Standard"));
    const HWND hPane = pPane->GetSafeHwnd();
    // Open (item 2) is button 1, followed by the separator at 2; Cut (item 0) has no separator after it.
    const struct
    {
        int item;
        int button;
        BOOL visible;
        BOOL separatorVisible;
    } steps[] = {
        {2, 1, FALSE, FALSE},
        {2, 1, TRUE, TRUE},
        {0, 0, FALSE, TRUE},
        {0, 0, TRUE, TRUE},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        ClickItem(pPane, step.item);
        ASSERT_TRUE(::IsWindow(hPane)) << "The menu stays open";
        EXPECT_EQ(step.visible, toolbar.GetButton(step.button)->Visible);
        EXPECT_EQ(step.visible, ItemAt(pPane, step.item)->checked);
        EXPECT_EQ(step.separatorVisible, toolbar.GetButton(2)->Visible);
    }
    EXPECT_FALSE(TakePosted(frame.GetSafeHwnd(), WM_COMMAND)) << "No command goes to the frame";
}

TEST_F(QuickCustomizeTest, AClickOnTheItemOfACommandWithoutHandlerStillShowsAndHidesItsButton)
{
    CUIXPopupMenu* pPane = OpenPane(_T("Standard"));
    const HWND hPane = pPane->GetSafeHwnd();
    CUIXPopupMenuBar* pBar = pPane->GetMenuBar();
    // The frame has no handler for Cut: the command update greys the command, not the item.
    pBar->OnUpdateCmdUI(&frame, TRUE);
    CUIXCustomizeMenuButton* pCut = ItemAt(pPane, 0);
    ASSERT_NE(nullptr, pCut);
    EXPECT_EQ(0u, pCut->Style & TBBS_DISABLED);
    const CPoint ptItem = CRect(pCut->Rect).CenterPoint();
    for (BOOL bVisible : {FALSE, TRUE}) {
        pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptItem.x, ptItem.y));
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptItem.x, ptItem.y));
        pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptItem.x, ptItem.y));
        ASSERT_TRUE(::IsWindow(hPane)) << "The menu stays open";
        EXPECT_EQ(bVisible, toolbar.GetButton(0)->Visible);
        EXPECT_EQ(bVisible, pCut->checked);
    }
    EXPECT_FALSE(TakePosted(frame.GetSafeHwnd(), WM_COMMAND)) << "No command goes to the frame";
}

TEST_F(QuickCustomizeTest, AnAbsentDefaultGoesBackAtItsPlaceAndLaterItemsFollow)
{
    CUIXPopupMenu* pPane = OpenPane(_T("Standard"));
    CUIXCustomizeMenuButton* pSave = ItemAt(pPane, 1);
    ASSERT_NE(nullptr, pSave);
    ASSERT_FALSE(pSave->exists);
    ClickItem(pPane, 1);
    ASSERT_TRUE(::IsWindow(pPane->GetSafeHwnd()));
    // Save was the second default button: it is the toolbar's second button now.
    std::vector<UINT> ids;
    for (int i = 0; i < 5; i++)
        ids.push_back(toolbar.GetButton(i)->CommandId);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_CMD_CUT, ID_TEST_CMD_SAVE, ID_TEST_CMD_OPEN, 0, 0}), ids);
    EXPECT_TRUE(pSave->exists);
    EXPECT_TRUE(pSave->checked);
    EXPECT_EQ(1, pSave->buttonIndex);
    const std::vector<Item> items = Items(pPane);
    const int expected[] = {0, 1, 2, 4, -1, ID_UIX_QUICK_CUSTOMIZE_RESET};
    ASSERT_EQ(6u, items.size());
    for (size_t i = 0; i < items.size(); i++)
        EXPECT_EQ(expected[i], items[i].index) << "item " << i;

    // Clicked again it is an existing button: it hides.
    ClickItem(pPane, 1);
    EXPECT_FALSE(toolbar.GetButton(1)->Visible);
    EXPECT_EQ(ID_TEST_CMD_SAVE, toolbar.GetButton(1)->CommandId);
}

TEST_F(QuickCustomizeTest, ResetAsksTheToolbarAndClosesTheMenuUnlessTheToolbarIsUserDefined)
{
    CUIXPopupMenu* pPane = OpenPane(_T("Standard"));
    const int iReset = pPane->GetMenuBar()->GetCount() - 1;
    ASSERT_TRUE(ItemAt(pPane, iReset)->enabled);
    const HWND hPane = pPane->GetSafeHwnd();
    ClickItem(pPane, iReset);
    EXPECT_FALSE(::IsWindow(hPane)) << "The menu closes";
    EXPECT_TRUE(TakePosted(toolbar.GetSafeHwnd(), UIXTOOLBAR_RESETRPROMPT));
    EXPECT_FALSE(TakePosted(frame.GetSafeHwnd(), WM_COMMAND)) << "No command goes to the frame";

    // The toolbar's id in the frame's user-toolbar range: the item is disabled and a click does nothing.
    CUIXFrameImpl& impl = frame.GetFrameImpl();
    impl.firstUserToolbarId = 0xE900;
    impl.lastUserToolbarId = 0xE9FF;
    pPane = OpenPane(_T("Standard"));
    impl.firstUserToolbarId = impl.lastUserToolbarId = (UINT)-1;
    CUIXCustomizeMenuButton* pReset = ItemAt(pPane, iReset);
    EXPECT_FALSE(pReset->enabled);
    ClickItem(pPane, iReset);
    ASSERT_TRUE(::IsWindow(pPane->GetSafeHwnd()));
    EXPECT_FALSE(TakePosted(toolbar.GetSafeHwnd(), UIXTOOLBAR_RESETRPROMPT));
}

TEST_F(QuickCustomizeTest, TheRowSwitchClosesTheMenuWithoutACommand)
{
    CUIXPopupMenu* pPopup = Open(NULL, _T("Host"));
    CUIXCustomizeMenuButton toggle((UINT)-20, NULL, -1, _T("Show Buttons on One Row"));
    toggle.IsSiblingRowToggle = TRUE;
    CUIXCustomizeMenuButton::TargetToolbar = &toolbar;
    pPopup->InsertItem(toggle);
    pPopup->RecalcLayout();
    const HWND hPopup = pPopup->GetSafeHwnd();
    ClickItem(pPopup, pPopup->GetMenuBar()->GetCount() - 1);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_FALSE(TakePosted(frame.GetSafeHwnd(), WM_COMMAND));
}

TEST_F(QuickCustomizeTest, OnlyACheckedItemPaintsItsCheckColumn)
{
    CUIXPopupMenu* pPane = OpenPane(_T("Standard"));
    CUIXCustomizeMenuButton* pCut = ItemAt(pPane, 0);
    CUIXCustomizeMenuButton* pSave = ItemAt(pPane, 1);
    ASSERT_TRUE(pCut->checked);
    ASSERT_FALSE(pSave->checked);
    const int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    const int nCheckWidth = CUIXToolBar::GetMenuImageSize().cx + nMargin + 1;
    const COLORREF kSentinel = RGB(1, 2, 3);
    // The pixels the item paints in its check column, on a canvas of a colour no look uses.
    auto checkPixels = [&](CUIXCustomizeMenuButton* pItem) {
        const CRect rectItem(0, 0, 200, 24);
        Canvas canvas(rectItem.Width(), rectItem.Height(), kSentinel);
        pItem->OnDraw(&canvas.dc, rectItem, NULL, TRUE, FALSE, FALSE);
        int nPainted = 0;
        for (int y = 1; y < rectItem.Height() - 2; y++)
            for (int x = nMargin + 1; x < nMargin + 1 + nCheckWidth - 1; x++)
                nPainted += canvas.At(x, y) != kSentinel;
        return nPainted;
    };
    EXPECT_GT(checkPixels(pCut), 0);
    EXPECT_EQ(0, checkPixels(pSave));
    pCut->checked = FALSE;
    EXPECT_EQ(0, checkPixels(pCut));
}

TEST_F(QuickCustomizeTest, APopupOutsideTheChainIsLeftAlone)
{
    CUIXPopupMenu* pLone = Open(NULL, _T("Lone"));
    CUIXFrameImpl::quickCustomizeTarget = NULL;
    EXPECT_FALSE(frame.GetFrameImpl().IsCustomizePane(pLone));
    EXPECT_EQ(1, pLone->GetMenuBar()->GetCount());
    EXPECT_EQ(nullptr, CUIXFrameImpl::quickCustomizeTarget);
}

} // namespace
