// The 2007 look of popup menus with the full test style, in 32-bit DIB sections: frames by where a real menu
// chain was opened from (a popup opened at a point, a toolbar's menu button, their submenus), item highlights, check marks
// by row and direction, strips, the show-all button, pins scaled once and the item texts.
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

#include "look2007_testing.h"
#include "pump_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

typedef CUIXVisualManager2007 VM;
const UINT kFirstCmd = 5300;

class CMenusFrame : public CFrameWnd
{
public:
    CMenusFrame() { m_bAutoMenuEnable = FALSE; }

protected:
    void PostNcDestroy() override {}
};

class Menus2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VM::SetStyle(VM::VS2007_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFullStyle2007)));
        vm = DYNAMIC_DOWNCAST(CFullStyle2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(vm->m_bLoaded);
        menuItem.ParentWnd = &popupBar;
    }
    void TearDown() override
    {
        for (int i = 0; i < 10 && CUIXPopupMenu::GetActivePopupMenu() != NULL; i++) {
            CUIXPopupMenu::GetActivePopupMenu()->DestroyWindow();
            Pump();
        }
        CUIXVisualManager::SetManagerClass(NULL);
        VM::FreeStyleResources();
    }
    // A menu of two commands with a submenu first.
    static HMENU MenuWithSubmenu()
    {
        HMENU hSub = ::CreatePopupMenu();
        ::AppendMenu(hSub, MF_STRING, kFirstCmd + 20, _T("Inner"));
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hSub, _T("More"));
        ::AppendMenu(hMenu, MF_STRING, kFirstCmd + 10, _T("One"));
        return hMenu;
    }
    // Opens the highlighted first item's submenu of the popup by the keyboard.
    static CUIXPopupMenu* OpenSubmenu(CUIXPopupMenu* pPopup)
    {
        pPopup->GetMenuBar()->SetHighlightedButton(0);
        DispatchAsLoop(pPopup->m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);
        Pump();
        CUIXPopupMenu* pSub = CUIXPopupMenu::GetActivePopupMenu();
        return pSub != pPopup ? pSub : NULL;
    }
    // The frame the look draws for the popup, its top-left corner read back.
    COLORREF FrameCorner(CUIXPopupMenu* pPopup)
    {
        Canvas canvas(40, 30, kCanvas);
        vm->OnDrawMenuBorder(&canvas.dc, pPopup, CRect(0, 0, 40, 30));
        return canvas.At(1, 1);
    }

    CFullStyle2007* vm = NULL;
    CUIXPopupMenuBar popupBar;
    CUIXToolbarMenuButton menuItem;
};

} // namespace

// A context menu and its submenu take the popup-bar frame; a menu dropped from a toolbar and its submenu keep
// the 2003 frame.
TEST_F(Menus2007, FramesByWhereTheMenuWasOpened)
{
    ASSERT_TRUE(vm->m_ctrlPopupBorder.Create(FaceParams(IDB_TEST_RENDERER32)));
    const COLORREF styled = FaceColor(partTopLeft);
    CMenusFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Menus"), WS_OVERLAPPEDWINDOW, CRect(80, 80, 680, 380)));
    frame.ShowWindow(SW_SHOWNOACTIVATE);

    // A context menu: a popup of its own, opened at a screen point with no button below it.
    HMENU hContext = MenuWithSubmenu();
    auto* pContext = new CUIXPopupMenu;
    ASSERT_TRUE(pContext->Create(&frame, 200, 200, hContext));
    Pump();
    ASSERT_EQ(pContext, CUIXPopupMenu::GetActivePopupMenu());
    EXPECT_EQ(styled, FrameCorner(pContext));
    CUIXPopupMenu* pContextSub = OpenSubmenu(pContext);
    ASSERT_NE(nullptr, pContextSub);
    EXPECT_EQ(styled, FrameCorner(pContextSub));
    pContext->DestroyWindow();
    Pump();
    ::DestroyMenu(hContext);

    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 301));
    HMENU hDropped = MenuWithSubmenu();
    auto* pButton = new CUIXToolbarMenuButton(kFirstCmd, hDropped, -1, _T("Menu"));
    pButton->ShowText = TRUE;
    pButton->MenuOnly = TRUE;
    bar.InsertButton(pButton);
    bar.SetWindowPos(NULL, 0, 0, 500, bar.GetRowHeight() + 4, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    Pump();
    const CPoint pt = CRect(bar.GetButton(0)->Rect).CenterPoint();
    DispatchAsLoop(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    auto* pOpened = (CUIXToolbarMenuButton*)bar.GetButton(0);
    ASSERT_TRUE(PumpUntil([&] { return pOpened->PopupMenu != NULL; }, 5000));
    CUIXPopupMenu* pDropped = pOpened->PopupMenu;
    EXPECT_NE(styled, FrameCorner(pDropped));
    CUIXPopupMenu* pDroppedSub = OpenSubmenu(pDropped);
    ASSERT_NE(nullptr, pDroppedSub);
    EXPECT_NE(styled, FrameCorner(pDroppedSub));
    pDropped->DestroyWindow();
    Pump();
    bar.DestroyWindow();
    frame.DestroyWindow();
    ::DestroyMenu(hDropped);
}

// A ribbon popup is framed by what it shows: the application menu by the main panel's back, the quick-access
// toolbar's popup and a mini toolbar by their borders (asked before the panel they also show), a panel by the
// panel border (the category back in a 2010 style), a category page by nothing (the category back in a 2010
// style); a popup in menu mode as a plain popup menu.
TEST_F(Menus2007, RibbonPopupFramesByWhatTheyShow)
{
    const COLORREF kMain = RGB(1, 0, 0), kQat = RGB(2, 0, 0), kFloaty = RGB(3, 0, 0), kPanel = RGB(4, 0, 0),
                   kCategory = RGB(5, 0, 0), kPopup = RGB(6, 0, 0);
    ASSERT_TRUE(CreateSolidRenderer(vm->m_ctrlRibbonMainPanel, {kMain}));
    ASSERT_TRUE(CreateSolidRenderer(vm->m_ctrlRibbonBorder_QAT, {kQat}));
    ASSERT_TRUE(CreateSolidRenderer(vm->m_ctrlRibbonBorder_Floaty, {kFloaty}));
    ASSERT_TRUE(CreateSolidRenderer(vm->m_ctrlRibbonBorder_Panel, {kPanel}));
    ASSERT_TRUE(CreateSolidRenderer(vm->m_ctrlRibbonCategoryBack, {kCategory}));
    ASSERT_TRUE(CreateSolidRenderer(vm->m_ctrlPopupBorder, {kPopup}));
    enum Shows { showsPanel, showsMain, showsQat, showsFloaty, showsCategory, showsMenu };
    const struct {
        const char* what;
        Shows shows;
        int type;
        COLORREF frame;
    } cases[] = {
        {"application menu", showsMain, 20, kMain},
        {"quick-access popup", showsQat, 20, kQat},
        {"mini toolbar", showsFloaty, 20, kFloaty},
        {"panel", showsPanel, 20, kPanel},
        {"panel, 2010 style", showsPanel, 10, kCategory},
        {"category", showsCategory, 20, kCanvas},
        {"category, 2010 style", showsCategory, 10, kCategory},
        {"menu mode", showsMenu, 20, kPopup},
    };
    for (const auto& c : cases) {
        ScopedValue<int> type(vm->m_nType, c.type);
        CUIXRibbonPanelMenu menu;
        CUIXRibbonPanelMenuBar& bar = menu.bar;
        switch (c.shows) {
        case showsMain:
            delete bar.panel;
            bar.panel = new CUIXRibbonMainPanel;
            break;
        case showsQat:
            bar.quickAccessPopup = TRUE;
            break;
        case showsFloaty:
            bar.floaty = TRUE;
            break;
        case showsCategory:
            delete bar.panel;
            bar.panel = NULL;
            bar.category = new CUIXRibbonCategory;
            break;
        case showsMenu:
            bar.menuMode = TRUE;
            break;
        default:
            break;
        }
        EXPECT_EQ(c.frame, FrameCorner(&menu)) << c.what;
    }
}

// Check marks come from row 0 of the mark strip, row 1 when the item is disabled; the strip is mirrored only
// while the library draws right to left, and put back afterwards.
TEST_F(Menus2007, CheckMarksByRowAndDirection)
{
    // 16 x 6 marks: row 0 is the test face's top (its top-left corner at (1, 1)), row 1 its middle.
    for (CUIXToolBarImages* pMarks : {&vm->m_MenuItemMarkerC, &vm->m_MenuItemMarkerR}) {
        pMarks->Clear();
        ASSERT_TRUE(pMarks->SetImageSize(CSize(16, 6)));
        ASSERT_TRUE(pMarks->LoadFromResourceId(IDB_TEST_RENDERER32));
    }
    const struct {
        const char* what;
        UINT style;
        BOOL radio, rtl;
        COLORREF expected;
    } cases[] = {
        {"check", 0, FALSE, FALSE, FaceColor(partTopLeft)},
        {"radio", 0, TRUE, FALSE, FaceColor(partTopLeft)},
        {"disabled check: row 1", TBBS_DISABLED, FALSE, FALSE, FaceColor(partLeft)},
        {"right to left: mirrored", 0, FALSE, TRUE, FaceColor(partTopRight)},
        {"left to right again", 0, FALSE, FALSE, FaceColor(partTopLeft)},
    };
    for (const auto& c : cases) {
        menuItem.Style = c.style;
        ScopedValue<BOOL> rtl(g_uixGlobalData.isRightToLeft, c.rtl);
        Canvas canvas(16, 6, kCanvas);
        vm->OnDrawMenuCheck(&canvas.dc, &menuItem, CRect(0, 0, 16, 6), FALSE, c.radio);
        EXPECT_EQ(c.expected, canvas.At(1, 1)) << c.what;
    }
}

// The strips and small parts, each read back at a few points.
TEST_F(Menus2007, ItemsAndStrips)
{
    ASSERT_TRUE(vm->m_ctrlMenuHighlighted[0].Create(FaceParams(IDB_TEST_RENDERER32)));
    vm->m_ctrlMenuHighlighted[1].CleanUp();
    ASSERT_TRUE(vm->m_ctrlMenuButtonBorder.Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm->m_ctrlMenuScrollBtn[0].Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm->m_ctrlMenuItemShowAll.Create(FaceParams(IDB_TEST_RENDERER32)));
    const COLORREF interior = FaceColor(partInterior), hotInterior = FaceColor(partInterior, 1);
    const COLORREF shadow = g_uixGlobalData.colorButtonShadow;
    LOGPEN lp = {};
    vm->m_penMenuItemBorder.GetLogPen(&lp);
    const COLORREF itemBorder = lp.lopnColor;
    CUIXToolbarMenuButton disabledItem;
    disabledItem.ParentWnd = &popupBar;
    disabledItem.Style = TBBS_DISABLED;
    menuItem.Style = 0;
    COLORREF clrText = RGB(1, 2, 3);
    const struct {
        const char* what;
        std::function<void(CDC*)> draw;
        CPoint at;
        COLORREF expected;
    } parts[] = {
        {"highlighted item", [&](CDC* pDC) { vm->OnHighlightMenuItem(pDC, &menuItem, CRect(0, 0, 40, 20), clrText); },
         CPoint(20, 10), interior},
        {"highlighted disabled item: its own image", [&](CDC* pDC) {
             vm->OnHighlightMenuItem(pDC, &disabledItem, CRect(0, 0, 40, 20), clrText);
         },
         CPoint(20, 10), kCanvas},
        {"split line, idle", [&](CDC* pDC) {
             vm->OnDrawMenuSplitSeparator(pDC, &menuItem, CRect(10, 0, 30, 20), FALSE, FALSE);
         },
         CPoint(9, 4), shadow},
        {"split line, idle, short of the top", [&](CDC* pDC) {
             vm->OnDrawMenuSplitSeparator(pDC, &menuItem, CRect(10, 0, 30, 20), FALSE, FALSE);
         },
         CPoint(9, 3), kCanvas},
        {"split line, idle, one column", [&](CDC* pDC) {
             vm->OnDrawMenuSplitSeparator(pDC, &menuItem, CRect(10, 0, 30, 20), FALSE, FALSE);
         },
         CPoint(10, 10), kCanvas},
        {"button divider, tall strip", [&](CDC* pDC) {
             vm->OnDrawMenuButtonBorder(pDC, &menuItem, CRect(10, 0, 12, 20), 0);
         },
         CPoint(10, 2), itemBorder},
        {"button divider, tall strip, short of the top", [&](CDC* pDC) {
             vm->OnDrawMenuButtonBorder(pDC, &menuItem, CRect(10, 0, 12, 20), 0);
         },
         CPoint(10, 1), kCanvas},
        {"button divider, wide strip", [&](CDC* pDC) {
             vm->OnDrawMenuButtonBorder(pDC, &menuItem, CRect(0, 10, 20, 12), 0);
         },
         CPoint(2, 10), itemBorder},
        {"scroll button, hot image", [&](CDC* pDC) {
             vm->OnDrawMenuScrollButton(pDC, CRect(0, 0, 40, 20), TRUE, TRUE, FALSE, FALSE);
         },
         CPoint(3, 3), hotInterior},
        {"scroll button, idle image, one pixel higher", [&](CDC* pDC) {
             vm->OnDrawMenuScrollButton(pDC, CRect(0, 1, 40, 20), FALSE, FALSE, FALSE, FALSE);
         },
         CPoint(1, 0), FaceColor(partTopLeft)},
        {"show-all button, hot", [&](CDC* pDC) { vm->OnDrawShowAllMenuItems(pDC, CRect(0, 0, 40, 20), 2); },
         CPoint(20, 10), hotInterior},
        {"show-all button", [&](CDC* pDC) { vm->OnDrawShowAllMenuItems(pDC, CRect(0, 0, 40, 20), 0); },
         CPoint(20, 10), interior},
    };
    for (const auto& p : parts) {
        Canvas canvas(40, 20, kCanvas);
        p.draw(&canvas.dc);
        EXPECT_EQ(p.expected, canvas.At(p.at.x, p.at.y)) << p.what;
    }
    EXPECT_EQ(RGB(1, 2, 3), clrText);

    // A highlighted split line is the button-border image over a strip two pixels wide astride the left edge.
    Canvas split(40, 20, kCanvas);
    vm->OnDrawMenuSplitSeparator(&split.dc, &menuItem, CRect(10, 0, 30, 20), TRUE, FALSE);
    EXPECT_NE(kCanvas, split.At(9, 10));
    EXPECT_NE(kCanvas, split.At(10, 10));
    EXPECT_EQ(kCanvas, split.At(10, 0));

    // The show-all strip is 6 pixels higher than its image.
    CWindowDC dc(NULL);
    EXPECT_EQ(12 + 6, vm->GetShowAllMenuItemsHeight(&dc, FALSE));

    // Texts: the highlighted flag does not change an item's text.
    EXPECT_EQ(RGB(10, 20, 30), vm->GetMenuItemTextColor(&menuItem, TRUE, FALSE));
    EXPECT_EQ(vm->m_clrMenuTextDisabled, vm->GetMenuItemTextColor(&menuItem, TRUE, TRUE));
    EXPECT_EQ(vm->m_clrMenuTextHighlighted, vm->GetHighlightedMenuItemTextColor(&menuItem));
    EXPECT_TRUE(vm->IsWholeMenuItemHighlighted());
    EXPECT_FALSE(vm->IsMenuCheckFrameHidden());
}

// The small system glyphs of a menu bar: the normal row, row 3 when disabled; unknown commands draw nothing.
TEST_F(Menus2007, MenuBarSystemButtons)
{
    vm->plainMenuSysButtons = TRUE;
    ASSERT_GT(vm->m_imgCaptionClose[1].GetCount(), 0);
    const struct {
        const char* what;
        UINT command, style;
        COLORREF expected;
    } cases[] = {
        {"close", SC_CLOSE, 0, RGB(16 * 9, 30, 8 * 4)},
        {"close, disabled: row 3", SC_CLOSE, TBBS_DISABLED, RGB(16 * 9, 30 + 180, 8 * 4)},
        {"minimize", SC_MINIMIZE, 0, RGB(16 * 12, 30, 8 * 4)},
        {"move: nothing", SC_MOVE, 0, kCanvas},
    };
    for (const auto& c : cases) {
        Canvas canvas(16, 16, kCanvas);
        vm->OnDrawMenuSystemButton(&canvas.dc, CRect(0, 0, 16, 16), c.command, c.style, FALSE);
        // The 8 x 8 glyph centred: its row 4 at y 8.
        EXPECT_EQ(c.expected, canvas.At(8, 8)) << c.what;
    }
}

// Behind a hot system glyph the small ribbon button's face: the hot one, or the pressed one while it is pressed
// too; a button only pressed (the pointer gone) or disabled shows none.
TEST_F(Menus2007, MenuBarSystemButtonFaces)
{
    vm->plainMenuSysButtons = TRUE;
    vm->m_ctrlRibbonBtn[0].CleanUp();
    ASSERT_TRUE(CreateSolidStates(vm->m_ctrlRibbonBtn[0], 2));
    const struct {
        const char* what;
        UINT style;
        BOOL hot;
        COLORREF face;
    } cases[] = {
        {"idle", 0, FALSE, kCanvas},
        {"hot", 0, TRUE, SolidStateColor(0)},
        {"hot and pressed", TBBS_PRESSED, TRUE, SolidStateColor(1)},
        {"pressed only", TBBS_PRESSED, FALSE, kCanvas},
        {"disabled and hot", TBBS_DISABLED, TRUE, kCanvas},
    };
    for (const auto& c : cases) {
        Canvas canvas(16, 16, kCanvas);
        vm->OnDrawMenuSystemButton(&canvas.dc, CRect(0, 0, 16, 16), SC_CLOSE, c.style, c.hot);
        EXPECT_EQ(c.face, canvas.At(1, 1)) << c.what;
        EXPECT_EQ(c.face, canvas.At(14, 14)) << c.what;
    }
}

// At a display scale of 1.25 the pin images are scaled on the first query and never again.
TEST_F(Menus2007, PinScaledOnceToTheDisplay)
{
    vm->m_MenuItemPin.Clear();
    ASSERT_TRUE(vm->m_MenuItemPin.SetImageSize(CSize(16, 12)));
    ASSERT_TRUE(vm->m_MenuItemPin.LoadFromResourceId(IDB_TEST_RENDERER32));
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.25);
    EXPECT_EQ(CSize(20, 15), vm->GetPinSize(FALSE));
    EXPECT_EQ(CSize(20, 15), vm->GetPinSize(TRUE));
    EXPECT_EQ(1.25, vm->m_MenuItemPin.GetScale());

    // Pinned is image 1 (the second state), drawn centred.
    Canvas canvas(30, 25, kCanvas);
    const RECT rect = {0, 0, 30, 25};
    vm->OnDrawPin(&canvas.dc, &rect, TRUE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(NearColor(FaceColor(partInterior, 1), canvas.At(15, 12)));
    EXPECT_EQ(kCanvas, canvas.At(2, 2));
}
