// The popup menu frame on real windows: where a popup without anchor opens, Esc closing one level, Left and
// Right moving between a toolbar's menus, application deactivation, the recent-file placeholder, the accessible
// name; placement from given work areas and resizing with the gripper.
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

#include "canvas_testing.h"
#include "menus_testing.h"
#include "toolbars_test_res.h"
#include "toolbars_testing.h"
#include "test_entries.h"

#include <afxadv.h>
#include <oleacc.h>

#include <memory>

namespace {

// The application object the recent-file list hangs on.
CWinApp s_popupMenuApp(_T("MenuTests"));
DECLARE_TEST_APPLICATION(s_popupMenuApp);

// Each test passes a menu handle to Open, which puts a real popup window on the screen. No test
// deletes the popup object itself; the tests only close or destroy its window.
class PopupMenuTest : public MenuWindowTest
{
protected:
    // Coordinates are in screen pixels, and without pParent the fixture's frame is the parent. A
    // failed Create gives NULL, so callers assert the result before they use it.
    CUIXPopupMenu* Open(HMENU hMenu, int x, int y, CWnd* pParent = NULL)
    {
        auto* pPopup = new CUIXPopupMenu;
        // The handle stays with the CMenu that LoadTestMenu filled, so the popup must not destroy
        // it too. This has to be set before the window exists.
        pPopup->OwnsMenu = FALSE;
        if (!pPopup->Create(pParent != NULL ? pParent : frame.get(), x, y, hMenu))
            return NULL;
        Pump();
        return pPopup;
    }
};

} // namespace

TEST_F(PopupMenuTest, WithoutAnchorItOpensInsideTheParentsClientCorner)
{
    // The pair -1, -1 stands for "no anchor", so the popup has to pick its own place: 5 pixels
    // right of and below the client area's origin.
    CUIXPopupMenu* pPopup = Open(LoadTestMenu(menu, IDR_TEST_MENU), -1, -1);
    ASSERT_NE(nullptr, pPopup);
    CPoint ptCorner(0, 0);
    frame->ClientToScreen(&ptCorner);
    CRect rect;
    pPopup->GetWindowRect(rect);
    EXPECT_EQ(ptCorner + CSize(5, 5), rect.TopLeft());
    EXPECT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
    // The window is as large as the bar's items plus the border and the shadow.
    EXPECT_EQ(pPopup->FinalSize + CSize(pPopup->ShadowDepth, pPopup->ShadowDepth), rect.Size());
}

TEST_F(PopupMenuTest, EscapeClosesOneLevelAndTheParentBecomesActive)
{
    CUIXPopupMenu* pPopup = Open(LoadTestMenu(menu, IDR_TEST_MENU), 100, 100);
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    // The index counts separators as well. In this menu entry 1 is a separator and entry 4 is the
    // item with a submenu, which makes the cast valid.
    auto* pMore = (CUIXToolbarMenuButton*)pBar->GetButton(4);
    // Right acts on the highlighted item, so the submenu's item has to be highlighted before the
    // key is sent.
    pBar->SetHighlightedButton(4);
    Key(pPopup, VK_RIGHT);
    CUIXPopupMenu* pSub = pMore->PopupMenu;
    ASSERT_NE(nullptr, pSub);
    // A submenu opened by key starts with its first item highlighted, so the next key has an item
    // to act on.
    EXPECT_EQ(0, pSub->GetMenuBar()->GetHighlightedButton());
    EXPECT_EQ(pSub, CUIXPopupMenu::GetActivePopupMenu());
    // The handle is copied before Esc so that the check afterwards need not read through pSub,
    // whose window is gone by then.
    HWND hSub = pSub->m_hWnd;
    Key(pSub, VK_ESCAPE);
    Pump();
    EXPECT_FALSE(::IsWindow(hSub));
    EXPECT_EQ(nullptr, pMore->PopupMenu);
    EXPECT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
    EXPECT_TRUE(::IsWindowVisible(pPopup->m_hWnd));

    // Left closes a submenu as well.
    Key(pPopup, VK_RIGHT);
    ASSERT_NE(nullptr, pMore->PopupMenu);
    // The submenu was opened a second time, so its pointer is read again from the button; pSub
    // belongs to the closed one.
    Key(pMore->PopupMenu, VK_LEFT);
    Pump();
    EXPECT_EQ(nullptr, pMore->PopupMenu);
    EXPECT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
}

TEST_F(PopupMenuTest, LeftAndRightMoveBetweenAToolbarsMenus)
{
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
    CMenu other;
    // Each button gets a menu from its own CMenu, because both menus must stay loaded while the
    // test moves between them.
    for (UINT uiMenu : {(UINT)IDR_TEST_MENU, (UINT)IDR_TEST_MENU_SEPARATORS}) {
        CUIXToolbarMenuButton item((UINT)-1, LoadTestMenu(uiMenu == IDR_TEST_MENU ? menu : other, uiMenu), -1,
                                   uiMenu == IDR_TEST_MENU ? _T("First") : _T("Second"));
        item.ShowText = TRUE;
        // The bar stores a copy, so the local item may end with the loop pass. This is why the
        // buttons are fetched back from the bar below.
        bar.InsertButtonCopy(item);
    }
    bar.SetWindowPos(NULL, 0, 0, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    auto* pFirst = (CUIXToolbarMenuButton*)bar.GetButton(0);
    auto* pSecond = (CUIXToolbarMenuButton*)bar.GetButton(1);
    ASSERT_TRUE(pFirst->OpenPopupMenu(&bar));
    Pump();
    ASSERT_NE(nullptr, pFirst->PopupMenu);
    // Right on an item without submenu moves to the next menu of the bar.
    Key(pFirst->PopupMenu, VK_DOWN);
    Key(pFirst->PopupMenu, VK_RIGHT);
    Pump();
    EXPECT_EQ(nullptr, pFirst->PopupMenu);
    ASSERT_NE(nullptr, pSecond->PopupMenu);
    EXPECT_EQ(0, pSecond->PopupMenu->GetMenuBar()->GetHighlightedButton());
    // In a submenu Left only closes that level. In a menu opened from a toolbar it closes the menu
    // and opens the one of the button before it, here from index 1 back to index 0.
    Key(pSecond->PopupMenu, VK_LEFT);
    Pump();
    EXPECT_EQ(nullptr, pSecond->PopupMenu);
    EXPECT_NE(nullptr, pFirst->PopupMenu);
    // The first menu is still open here and hangs on a button of the local bar, so it is closed
    // before the bar's window goes.
    CloseAllPopups();
    bar.DestroyWindow();
}

TEST_F(PopupMenuTest, DeactivatingTheApplicationClosesThePopup)
{
    CUIXPopupMenu* pPopup = Open(LoadTestMenu(menu, IDR_TEST_MENU), 100, 100);
    ASSERT_NE(nullptr, pPopup);
    HWND hPopup = pPopup->m_hWnd;
    // The message is sent straight to the popup, with FALSE for "being deactivated", so the test
    // needs no second application to take the focus.
    pPopup->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    Pump();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
}

TEST_F(PopupMenuTest, AnEmptyRecentFileListLeavesNoPlaceholderNorDoubledSeparator)
{
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(nullptr, pApp);
    CRecentFileList* pSaved = pApp->m_pRecentFileList;
    // Nothing is read into this list, so its four entries stay empty, which is the state in which
    // the placeholder has to vanish.
    CRecentFileList empty(0, _T("Recent File List"), _T("File%d"), 4);
    pApp->m_pRecentFileList = &empty;
    // Five entries go in: Open, separator, recent file, separator, Exit. Without the recent file
    // the two separators would meet, so one of them goes too and three entries remain.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 32010, _T("&Open"));
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hMenu, MF_STRING, 0xE110, _T("Recent File"));
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hMenu, MF_STRING, 32011, _T("E&xit"));
    auto* pPopup = new CUIXPopupMenu;
    BOOL bCreated = pPopup->Create(frame.get(), 100, 100, hMenu);
    // The list is put back before the assertion, because a failing ASSERT_TRUE leaves the function
    // and the application would keep a pointer to a dead local. The entries are checked after
    // this, so the placeholder must already be dropped during Create.
    pApp->m_pRecentFileList = pSaved;
    ASSERT_TRUE(bCreated);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    ASSERT_EQ(3, pBar->GetCount());
    EXPECT_EQ(32010u, pBar->GetButton(0)->CommandId);
    EXPECT_TRUE(pBar->GetButton(1)->IsSeparator());
    EXPECT_EQ(32011u, pBar->GetButton(2)->CommandId);
}

TEST_F(PopupMenuTest, AccessibleNameAndRole)
{
    // S_FALSE, for a thread where COM is already initialized, counts as success too and needs its
    // own CoUninitialize at the end.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
    CUIXPopupMenu* pPopup = Open(LoadTestMenu(menu, IDR_TEST_MENU), 100, 100);
    ASSERT_NE(nullptr, pPopup);
    IAccessible* pAcc = NULL;
    ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(pPopup->m_hWnd, (DWORD)OBJID_CLIENT, IID_IAccessible, (void**)&pAcc));
    VARIANT self;
    ::VariantInit(&self);
    // A VT_I4 holding CHILDID_SELF asks about the popup itself and not about one of its children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = NULL;
    EXPECT_EQ(S_OK, pAcc->get_accName(self, &name));
    EXPECT_STREQ(L"PopupMenu", name);
    ::SysFreeString(name);
    VARIANT role;
    ::VariantInit(&role);
    EXPECT_EQ(S_OK, pAcc->get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_MENUPOPUP, role.lVal);
    long nChildren = 0;
    EXPECT_EQ(S_OK, pAcc->get_accChildCount(&nChildren));
    // The menu has six entries but the popup reports a single child, so the items are not direct
    // children of the popup.
    EXPECT_EQ(1, nChildren);
    pAcc->Release();
    ::CoUninitialize();
}

//////////////////////////////////////////////////////////////////////////////
// Placement

namespace {

// A popup with a given content size (one item per 20-pixel row) placed in a given work area, without a window.
struct PlacementCase
{
    const char* name;
    CRect work;
    CPoint anchor;
    int rows;
    // -1 sets no limit of its own, so only the work area bounds the height.
    int maxHeight;
    BOOL rightAlign;
    // Expected: the window rectangle's left and top (-1: not checked), the height, drop direction, scrolling.
    int left;
    int top;
    int height;
    // 0 is expected for a popup that no button opened. The test of a popup beside its opener sees
    // 2 for above, 3 for right and 4 for left.
    int direction;
    BOOL scrollable;
};

} // namespace

TEST_F(PopupMenuTest, PlacementInsideAGivenWorkArea)
{
    // A frame deletes itself with its window.
    CMenuFrame& host = *new CMenuFrame;
    host.ShowWindow(SW_SHOWNOACTIVATE);
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < 10; i++)
        ::AppendMenu(hMenu, MF_STRING, 33000 + i, _T("Item"));
    auto* pPopup = new CUIXPopupMenu;
    // This handle comes from CreatePopupMenu and no CMenu holds it, so the popup takes it over.
    pPopup->OwnsMenu = TRUE;
    ASSERT_TRUE(pPopup->Create(&host, 100, 100, hMenu));
    Pump();
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    const int nBorder = pPopup->GetBorderSize();
    const int nRow = pBar->GetRowHeight();
    // The expected rectangles are computed from the measured content plus a border on both sides,
    // so they hold for whatever font and border width the machine uses.
    const CSize sizeContent = pBar->CalcSize(TRUE) + CSize(2 * nBorder, 2 * nBorder);

    const CRect work(0, 0, 800, 600);
    // With a content width of 120, the popup right of the work area moves to 800 - 120 - 1 = 679.
    // The right-aligned one starts at 400 - 120 + 1 = 281, so its last pixel column, 281 + 119, is
    // the anchor's 400. The tall one starts at 0 and shrinks to the 100 pixels available.
    const PlacementCase cases[] = {
        {"inside", work, CPoint(100, 100), 10, -1, FALSE, 100, 100, sizeContent.cy, 0, FALSE},
        {"anchor right of the work area", work, CPoint(900, 100), 10, -1, FALSE, 800 - sizeContent.cx - 1, 100,
         sizeContent.cy, 0, FALSE},
        {"anchor below the work area", work, CPoint(100, 700), 10, -1, FALSE, 100, 600 - sizeContent.cy,
         sizeContent.cy, 0, FALSE},
        {"right aligned", work, CPoint(400, 100), 10, -1, TRUE, 400 - sizeContent.cx + 1, 100, sizeContent.cy, 0,
         FALSE},
        {"taller than the work area", CRect(0, 0, 800, 100), CPoint(100, 50), 10, -1, FALSE, 100, 0, 100, 0, TRUE},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One popup serves all cases and PlaceInWorkArea writes its results into these fields, so
        // they are cleared to keep one case from affecting the next.
        pPopup->Truncated = pPopup->Scrollable = FALSE;
        pPopup->DropDirection = 0;
        pPopup->RightAlign = c.rightAlign;
        // Position is the left edge even when right aligned, so the width less one is taken off
        // the anchor: 400 - 119 = 281 for a width of 120.
        pPopup->Position = c.rightAlign ? c.anchor - CSize(sizeContent.cx - 1, 0) : c.anchor;
        pPopup->MaxHeight = c.maxHeight;
        CRect rect = pPopup->PlaceInWorkArea(c.work);
        EXPECT_EQ(c.left, rect.left);
        EXPECT_EQ(c.top, rect.top);
        EXPECT_EQ(c.height, rect.Height());
        EXPECT_EQ(c.direction, pPopup->DropDirection);
        EXPECT_EQ(c.scrollable, pPopup->Scrollable);
        // PtInRect leaves out the right and bottom edges, so a corner exactly on one of them would
        // fail.
        EXPECT_TRUE(CRect(c.work).PtInRect(rect.TopLeft()));
    }
    pPopup->RightAlign = FALSE;

    // MaxHeight 200 with 20-pixel rows: 196 - 16 + 2 + 2 x border; the rows that fit, and scrolling.
    pPopup->Position = CPoint(100, 100);
    pPopup->MaxHeight = 200;
    pPopup->Truncated = pPopup->Scrollable = FALSE;
    CRect rect = pPopup->PlaceInWorkArea(work);
    // With a border of 2 and rows of 20 this is 196. Cutting the remainder of 16 leaves 180, nine
    // of the ten rows, and 2 + 4 more give 186.
    int nHeight = 200 - 2 * nBorder;
    EXPECT_EQ(nHeight - nHeight % nRow + 2 + 2 * nBorder, rect.Height());
    if (nBorder == 2 && nRow == 20) {
        EXPECT_EQ(186, rect.Height());
    }
    EXPECT_TRUE(pPopup->Truncated);
    EXPECT_TRUE(pPopup->Scrollable);
    pPopup->DestroyWindow();
    host.DestroyWindow();
}

TEST_F(PopupMenuTest, PlacementBesideItsOpener)
{
    // A toolbar near the bottom of a work area: its menu opens above the button.
    frame->SetWindowPos(NULL, 100, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
    CUIXToolbarMenuButton item((UINT)-1, LoadTestMenu(menu, IDR_TEST_MENU), -1, _T("Menu"));
    item.ShowText = TRUE;
    bar.InsertButtonCopy(item);
    bar.SetWindowPos(NULL, 0, 0, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLocations();
    auto* pButton = (CUIXToolbarMenuButton*)bar.GetButton(0);
    ASSERT_TRUE(pButton->OpenPopupMenu(&bar));
    Pump();
    CUIXPopupMenu* pPopup = pButton->PopupMenu;
    ASSERT_NE(nullptr, pPopup);
    CRect rectButton = pButton->Rect;
    bar.ClientToScreen(rectButton);
    // Only 20 pixels are left below the button but 400 above it, so the menu cannot drop down and
    // has to turn upwards.
    CRect work(rectButton.left - 50, rectButton.top - 400, rectButton.left + 600, rectButton.bottom + 20);
    // Opening the window has already placed the popup on the real screen and may have shifted
    // Position, so the second placement starts again from the point first asked for.
    pPopup->Position = pPopup->RequestedPosition;
    CRect rect = pPopup->PlaceInWorkArea(work);
    EXPECT_EQ(2, pPopup->DropDirection);
    // The popup's bottom edge meets the button's top without a gap or an overlap, as a rectangle's
    // bottom is exclusive.
    EXPECT_EQ(rectButton.top, rect.bottom);
    EXPECT_FALSE(pPopup->AnimFromTop);

    // Its submenu flips to the left of the popup when the right side has no room.
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    auto* pMore = (CUIXToolbarMenuButton*)pBar->GetButton(4);
    ASSERT_TRUE(pMore->OpenPopupMenu(pBar));
    Pump();
    CUIXPopupMenu* pSub = pMore->PopupMenu;
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(3, pSub->DropDirection);
    CRect rectParent;
    pPopup->GetWindowRect(rectParent);
    // The right side offers 20 pixels and the left 300, which forces the submenu to the other
    // side. The real screen had room on the right, hence the 3 before and the 4 after.
    CRect narrow(rectParent.left - 300, rectParent.top - 100, rectParent.right + 20, rectParent.bottom + 300);
    pSub->Position = pSub->RequestedPosition;
    CRect rectSub = pSub->PlaceInWorkArea(narrow);
    EXPECT_EQ(4, pSub->DropDirection);
    EXPECT_EQ(rectParent.left, rectSub.right);
    CloseAllPopups();
    bar.DestroyWindow();
}

TEST_F(PopupMenuTest, ResizingKeepsTheMinimumSize)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < 8; i++)
        ::AppendMenu(hMenu, MF_STRING, 33100 + i, _T("A resizable item"));
    auto* pPopup = new CUIXPopupMenu;
    // The minimum size is given before Create, so that the window is laid out with its gripper
    // strip from the start.
    pPopup->EnableResize(CSize(80, 60));
    ASSERT_TRUE(pPopup->Create(frame.get(), 200, 150, hMenu));
    Pump();
    ASSERT_FALSE(pPopup->GripperRect.IsRectEmpty());
    EXPECT_FALSE(pPopup->GripperAtTop);
    CRect rectGripper = pPopup->GripperRect;
    // WM_NCHITTEST carries screen coordinates, while GripperRect is relative to the popup's client
    // area.
    pPopup->ClientToScreen(rectGripper);
    // Only the square at the far end of the strip resizes in both directions.
    CPoint ptCorner(rectGripper.right - 2, rectGripper.CenterPoint().y);
    EXPECT_EQ(HTBOTTOMRIGHT, (int)pPopup->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCorner.x, ptCorner.y)));
    CPoint ptMiddle(rectGripper.left + 2, rectGripper.CenterPoint().y);
    EXPECT_NE(HTBOTTOMRIGHT, (int)pPopup->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptMiddle.x, ptMiddle.y)));

    // The drag reads the posted mouse messages; the cursor goes far up and left, past the minimum.
    CRect rectBefore;
    pPopup->GetWindowRect(rectBefore);
    ::SetCursorPos(rectBefore.left + 5, rectBefore.top + 5);
    // Both messages are queued before TrackResize is called, because its loop does not return
    // until the drag ends. The button-up is what ends it.
    pPopup->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
    pPopup->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(pPopup->TrackResize());
    EXPECT_TRUE(pPopup->WasResized);
    // The cursor asks for only about 5 by 5 pixels, so both sides stop at the minimum. The gripper
    // strip adds its 12 pixels to the height: 60 + 12 = 72.
    EXPECT_EQ(CSize(80, 60 + 12), pPopup->ResizedSize);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(pPopup->Resizing);
    pPopup->DestroyWindow();
}

TEST_F(PopupMenuTest, ATornOffMenuBecomesAToolbarOfItsItems)
{
    CUIXPopupMenu* pPopup = Open(LoadTestMenu(menu, IDR_TEST_MENU), 100, 100);
    ASSERT_NE(nullptr, pPopup);
    // The caller owns the new bar. Its window is destroyed explicitly at the end, before the
    // unique_ptr deletes the object.
    std::unique_ptr<CUIXToolBar> pBar(pPopup->CreateTearOffBar(frame.get(), 0xE830, _T("Torn")));
    ASSERT_NE(nullptr, pBar);
    CString strName;
    pBar->GetWindowText(strName);
    EXPECT_EQ(CString(_T("Torn")), strName);
    ASSERT_EQ(6, pBar->GetCount());
    EXPECT_EQ(CString(_T("&Open")), pBar->GetButton(0)->Text);
    EXPECT_TRUE(pBar->GetButton(1)->IsSeparator());
    // The checked cast proves that the entry is still a menu button on the toolbar, with the
    // submenu's two items now held in SubButtons.
    auto* pMore = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pBar->GetButton(4));
    ASSERT_NE(nullptr, pMore);
    EXPECT_EQ(2, pMore->SubButtons.GetCount());
    EXPECT_TRUE(pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC);
    pBar->DestroyWindow();
}

TEST_F(PopupMenuTest, Picture)
{
    TCHAR szFolder[MAX_PATH];
    // The call returns 0 when the variable is missing, so the picture is made only on request and
    // the test is otherwise skipped.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "UIX_SCREENSHOT_DIR not set";
    CPoint ptOpen(40, 40);
    frame->ClientToScreen(&ptOpen);
    CUIXPopupMenu* pPopup = Open(LoadTestMenu(menu, IDR_TEST_MENU), ptOpen.x, ptOpen.y);
    ASSERT_NE(nullptr, pPopup);
    pPopup->GetMenuBar()->SetHighlightedButton(4);
    Key(pPopup, VK_RIGHT);
    Pump();
    CRect rectFrame;
    frame->GetWindowRect(rectFrame);
    Canvas canvas(rectFrame.Width(), rectFrame.Height());
    // The popups are windows of their own and would be missing from the frame's device context, so
    // the picture is copied from the whole screen's. What lies outside the frame's rectangle is
    // cut off.
    CWindowDC dcScreen(NULL);
    canvas.dc.BitBlt(0, 0, rectFrame.Width(), rectFrame.Height(), &dcScreen, rectFrame.left, rectFrame.top, SRCCOPY);
    canvas.Save(CString(szFolder) + _T("\\popup_menu.bmp"));
}
