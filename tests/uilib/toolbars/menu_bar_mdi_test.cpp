// The menu bar of a real MDI frame: the maximized child's icon and caption buttons, and the per-menu button
// sets saved in and loaded from a test key of HKEY_CURRENT_USER.
#include "UIXCustomizeButton.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarMenuButtonsButton.h"
#include "UIXToolbarSystemMenuButton.h"
#include "UIXWorkspace.h"

#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_test_res.h"
#include "toolbars_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace menu_bar_mdi_test {

// The program's application object: the menu bar finds the document templates through it.
static CWinApp s_menuBarMdiApp(_T("MenuBarTests"));
DECLARE_TEST_APPLICATION(s_menuBarMdiApp);

namespace {

const CRect kFrameRect(40, 40, 700, 420);
// The trailing backslash is needed because Section() appends the key name directly to this string.
// SetUp and TearDown delete the same path written without it, so all three must change together.
const TCHAR kProfile[] = _T("Software\\UIXTests\\MenuBarState\\");
const UINT kCustomizeCmd = 4590;

// 'I' the child's icon, 'n' 'r' 'x' its minimize, restore and close buttons, '>' the chevron, 'M' a menu
// button, '|' a separator, 'B' any other button.
std::string Kinds(const CUIXToolBar& bar)
{
    // The first match wins, so a class has to be tested before any base class that also appears in
    // the chain. A caption button whose command is neither minimize nor restore counts as 'x'.
    std::string text;
    for (int i = 0; i < bar.GetCount(); i++) {
        CUIXToolbarButton* pButton = bar.GetButton(i);
        if (auto* pChild = DYNAMIC_DOWNCAST(CUIXToolbarMenuButtonsButton, pButton))
            text += pChild->SystemCommand == SC_MINIMIZE ? 'n' : pChild->SystemCommand == SC_RESTORE ? 'r' : 'x';
        else if (pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarSystemMenuButton)))
            text += 'I';
        else if (pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)))
            text += '>';
        else if (pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)))
            text += 'M';
        else if (pButton->IsSeparator())
            text += '|';
        else
            text += 'B';
    }
    return text;
}

class CTestMDIFrame : public CUIXMDIFrameWnd
{
public:
    // Destroying the window here, while the object is still a CTestMDIFrame, keeps the overrides
    // below in effect and resetMenus alive. After a normal TearDown the handle is already NULL and
    // nothing happens.
    ~CTestMDIFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    // MFC's frame version deletes the object at this point, but this frame is a member of the
    // fixture and must not be deleted.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The tests compare the recorded wParam values with the templates' resource ids, in order
        // of arrival. The message still goes on to the base class.
        if (message == UIXTOOLBAR_RESETMENU)
            resetMenus.push_back((UINT)wParam);
        return CUIXMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> resetMenus;
};

class CTestChild : public CUIXMDIChildWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Windows uses the low four bits of wParam internally, so they are masked off: 0xF063 is
        // recorded as 0xF060, which is SC_CLOSE. Recording comes before the base call because a
        // close may destroy this object during that call.
        if (message == WM_SYSCOMMAND && pCommands != NULL)
            pCommands->push_back((UINT)(wParam & 0xFFF0));
        return CUIXMDIChildWnd::WindowProc(message, wParam, lParam);
    }
    // Not owned: it points to the fixture's vector, which outlives the child, so commands can
    // still be read after the child has closed.
    std::vector<UINT>* pCommands = NULL;
};

class MenuBarMDITest : public ::testing::Test
{
protected:
    // The menu is attached to the frame before the bar is created on it. The baseline in menuKinds
    // is taken only after layout and pumping, while no child exists, so it describes the plain
    // menu.
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("MDI menu bar"), WS_OVERLAPPEDWINDOW, kFrameRect));
        hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_TEST_MAIN_MENU));
        ::SetMenu(frame.m_hWnd, hMenu);
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
        frame.AddControlBar(&bar);
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.RecalcLayout();
        Pump();
        menuKinds = Kinds(bar);
    }
    void TearDown() override
    {
        // Children go first, while the frame and the bar they affect still exist.
        CloseChildren();
        bar.DestroyWindow();
        frame.DestroyWindow();
        // The bar destroys the menu it shows last.
        CUIXMenuHash::GetInstance()->RemoveMenu(hMenu);
        // If the bar still showed hMenu, it has already destroyed it, and a second DestroyMenu
        // would act on a dead handle. Clearing bar.Menu afterwards leaves no stale handle for the
        // bar's destructor.
        if (bar.Menu != hMenu)
            ::DestroyMenu(hMenu);
        bar.Menu = NULL;
    }
    CTestChild* OpenChild(DWORD dwStyle)
    {
        // There is no matching delete, because MFC frame windows delete themselves when their
        // window is destroyed. The returned pointer is then dangling, so tests that close the
        // child keep its HWND instead.
        auto* pChild = new CTestChild;
        pChild->pCommands = &commands;
        EXPECT_TRUE(pChild->Create(NULL, _T("Doc"), WS_CHILD | WS_VISIBLE | dwStyle, CRect(10, 10, 300, 200), &frame));
        Pump();
        return pChild;
    }
    void CloseChildren()
    {
        // Each destroyed child makes another one active, until MDIGetActive returns NULL. With no
        // child open the loop does nothing.
        while (CMDIChildWnd* pChild = frame.MDIGetActive())
            pChild->DestroyWindow();
        Pump();
    }
    // The result is in the bar's client coordinates and holds only for the current layout, since
    // maximizing or restoring a child shifts the indexes.
    CPoint Center(int iButton) { return CRect(bar.GetButton(iButton)->Rect).CenterPoint(); }
    void Click(CPoint point)
    {
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }

    // Members are destroyed in reverse order, so the bar goes before the frame it was created on.
    CTestMDIFrame frame;
    CUIXMenuBar bar;
    HMENU hMenu = NULL;
    std::string menuKinds;
    std::vector<UINT> commands;
};

} // namespace

TEST_F(MenuBarMDITest, AMaximizedChildBringsItsIconAndTheButtonsItsStyleHasAndRestoringRemovesExactlyThose)
{
    bar.EnableCustomizeButton(TRUE, kCustomizeCmd, _T("Customize..."));
    const std::string withChevron = Kinds(bar);
    ASSERT_EQ(menuKinds + ">", withChevron);
    struct Case {
        DWORD style;
        const char* ends;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, "nrx"},
        {WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, "nx"},
        {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, "x"},
    };
    // The full style has both boxes and gives "nrx". Without the maximize box restore is missing,
    // and the third style has neither box, so only close remains. The chevron must stay last each
    // time: with menu kinds "MM" the second case expects "IMMnx>".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends);
        CTestChild* pChild = OpenChild(c.style);
        frame.MDIMaximize(pChild);
        Pump();
        EXPECT_TRUE(bar.ChildMaximized);
        EXPECT_EQ("I" + menuKinds + c.ends + ">", Kinds(bar));
        // The count leaves out the icon: "nrx" means 3, although four buttons were added to the
        // bar.
        EXPECT_EQ((int)strlen(c.ends), bar.SystemButtonCount);
        frame.MDIRestore(pChild);
        Pump();
        EXPECT_FALSE(bar.ChildMaximized);
        EXPECT_EQ(withChevron, Kinds(bar));
        // Closing the child lets the next case start from the bar without any child buttons.
        pChild->DestroyWindow();
        Pump();
    }
}

TEST_F(MenuBarMDITest, TheChildButtonsSitAtTheRightEndOnePixelApartAndCloseSendsScCloseToTheChild)
{
    CTestChild* pChild = OpenChild(WS_OVERLAPPEDWINDOW);
    // The handle is copied now because pChild cannot be used once the close button has destroyed
    // the child.
    HWND hChild = pChild->m_hWnd;
    frame.MDIMaximize(pChild);
    Pump();
    ASSERT_EQ("I" + menuKinds + "nrx", Kinds(bar));
    const int n = bar.GetCount();
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const CRect rectClose = bar.GetButton(n - 1)->Rect;
    EXPECT_LE(rectClient.right - rectClose.right, 2) << "close is right-most";
    // Two pairs are compared, minimize with restore and restore with close. CRect's right edge is
    // exclusive, so a difference of 1 between right and left means one free pixel.
    for (int i = n - 3; i < n - 1; i++) {
        const CRect rectLeft = bar.GetButton(i)->Rect;
        const CRect rectRight = bar.GetButton(i + 1)->Rect;
        EXPECT_EQ(1, rectRight.left - rectLeft.right) << "button " << i;
        EXPECT_EQ(rectLeft.bottom, rectRight.bottom);
    }
    EXPECT_FALSE(bar.GetButton(n - 1)->Style & TBBS_DISABLED);

    commands.clear();
    // With "nrx" at the end, n - 3 is the minimize button.
    Click(Center(n - 3));
    EXPECT_EQ(std::vector<UINT>{SC_MINIMIZE}, commands) << "minimize";
    // Minimizing ended the maximized state, so the child is maximized again to get its close
    // button back. The next click asks for the count anew instead of relying on n.
    frame.MDIMaximize(pChild);
    Pump();
    commands.clear();
    Click(Center(bar.GetCount() - 1));
    EXPECT_EQ(std::vector<UINT>{SC_CLOSE}, commands);
    EXPECT_FALSE(::IsWindow(hChild));
    EXPECT_FALSE(bar.ChildMaximized);
    EXPECT_EQ(menuKinds, Kinds(bar));
}

TEST_F(MenuBarMDITest, AGreyedCloseCommandDisablesTheCloseButtonAndTheIconsDoubleClick)
{
    CTestChild* pChild = OpenChild(WS_OVERLAPPEDWINDOW);
    HWND hChild = pChild->m_hWnd;
    ::EnableMenuItem(::GetSystemMenu(hChild, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    // The command is greyed before maximizing, so the close button is already disabled when it
    // first appears.
    frame.MDIMaximize(pChild);
    Pump();
    ASSERT_EQ("I" + menuKinds + "nrx", Kinds(bar));
    EXPECT_TRUE(bar.GetButton(bar.GetCount() - 1)->Style & TBBS_DISABLED);
    commands.clear();
    Click(Center(bar.GetCount() - 1));
    // Index 0 is the child's icon while the child is maximized.
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Center(0).x, Center(0).y));
    Pump();
    EXPECT_TRUE(::IsWindow(hChild));
    // The child records WM_SYSCOMMAND before handling it, so an empty list shows that no command
    // was sent at all, not merely that one was ignored.
    EXPECT_TRUE(commands.empty());

    ::EnableMenuItem(::GetSystemMenu(hChild, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    // The child has stayed maximized since the command was enabled, so the double click must go by
    // the system menu's present state, not by the state at maximizing.
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Center(0).x, Center(0).y));
    Pump();
    EXPECT_FALSE(::IsWindow(hChild)) << "a double click on the icon closes the child";
    EXPECT_EQ(menuKinds, Kinds(bar));
}

TEST_F(MenuBarMDITest, PuttingTheButtonsBackCountsWhatWasInsertedSoNoMenuItemIsRemovedLater)
{
    CTestChild* pChild = OpenChild(WS_OVERLAPPEDWINDOW);
    frame.MDIMaximize(pChild);
    Pump();
    ASSERT_EQ(3, bar.SystemButtonCount);
    // This takes the buttons off the bar and keeps their number in SavedSystemButtonCount for the
    // later restore.
    bar.SetChildMaximized(FALSE, NULL, FALSE);
    EXPECT_EQ(3, bar.SavedSystemButtonCount);
    EXPECT_EQ(menuKinds, Kinds(bar));
    // The child lost its maximize box meanwhile: two buttons come back, and two go again.
    pChild->ModifyStyle(WS_MAXIMIZEBOX, 0);
    // The buttons are chosen from the child's present style, not from the saved count of 3. If the
    // count stayed at 3 with only "nx" inserted, removing by count would take a menu item along
    // with them.
    bar.RestoreChildButtons(FALSE);
    EXPECT_EQ("I" + menuKinds + "nx", Kinds(bar));
    EXPECT_EQ(2, bar.SystemButtonCount);
    bar.SetChildMaximized(FALSE, NULL, FALSE);
    EXPECT_EQ(menuKinds, Kinds(bar));
}

TEST(MenuBarSystemButton, AnIconlessSystemMenuButtonPaintsPureRedAndTheChildButtonsMeasureTheMenuSize)
{
    CUIXToolbarSystemMenuButton button(NULL, NULL);
    EXPECT_NE(nullptr, button.Icon) << "the application's icon stands in";
    button.Icon = NULL;
    Canvas canvas(40, 30);
    const CRect rect(5, 5, 25, 25);
    button.OnDraw(&canvas.dc, rect, NULL);
    // The 20 by 20 rectangle must be filled completely, 400 pixels, while the pixel at (4, 4),
    // just outside its corner, stays white.
    EXPECT_EQ(20 * 20, canvas.Count(RGB(255, 0, 0)));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(4, 4));

    const CSize sizeMenu(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
    CUIXToolbarMenuButtonsButton close(SC_CLOSE);
    // The close button ignores the offered 50 by 40 size. The icon button below takes only its
    // width from the system metrics and keeps the offered height of 40.
    EXPECT_EQ(sizeMenu, close.OnCalculateSize(&canvas.dc, CSize(50, 40), FALSE));
    EXPECT_EQ(CSize(sizeMenu.cx, 40), button.OnCalculateSize(&canvas.dc, CSize(50, 40), TRUE));
    EXPECT_FALSE(close.CanBeStored());
    EXPECT_FALSE(button.CanBeStored());
}

//////////////////////////////////////////////////////////////////////////////
// Saved state

namespace {

// The templates need a runtime class for their document type. No document is opened in these
// tests, so it has no content.
class CTestDocument : public CDocument
{
    DECLARE_DYNCREATE(CTestDocument)
};
IMPLEMENT_DYNCREATE(CTestDocument, CDocument)

class MenuBarStateTest : public MenuBarMDITest
{
protected:
    // The workspace, document manager and templates are in place before the base SetUp creates the
    // bar. AddDocTemplate also loads each template's shared menu, which the tests use, and hands
    // the template over to the manager.
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\MenuBarState"));
        workspace.KeepResourceButtons = TRUE;
        CUIXWorkspace::instance = &workspace;
        s_menuBarMdiApp.m_pDocManager = new CDocManager;
        pTemplateA = new CMultiDocTemplate(IDR_TEST_DOC_A, RUNTIME_CLASS(CTestDocument), NULL, NULL);
        pTemplateB = new CMultiDocTemplate(IDR_TEST_DOC_B, RUNTIME_CLASS(CTestDocument), NULL, NULL);
        s_menuBarMdiApp.m_pDocManager->AddDocTemplate(pTemplateA);
        s_menuBarMdiApp.m_pDocManager->AddDocTemplate(pTemplateB);
        MenuBarMDITest::SetUp();
        bar.SetDefaultMenuResId(IDR_TEST_MAIN_MENU);
    }
    void TearDown() override
    {
        MenuBarMDITest::TearDown();
        // The hash entries must go while the templates still exist, because deleting the document
        // manager deletes the templates, and their shared menus with them.
        for (CMultiDocTemplate* pTemplate : {pTemplateA, pTemplateB})
            CUIXMenuHash::GetInstance()->RemoveMenu(pTemplate->m_hMenuShared);
        delete s_menuBarMdiApp.m_pDocManager;
        s_menuBarMdiApp.m_pDocManager = NULL;
        // The workspace belongs to the derived fixture and is destroyed before the base fixture's
        // bar and frame, so the global pointer is cleared first.
        CUIXWorkspace::instance = NULL;
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\MenuBarState"));
    }
    // Shows the menu and drops its last button, so that its set differs from the menu.
    void Customize(HMENU hShown)
    {
        bar.BuildFromMenu(hShown);
        bar.RemoveButton(bar.GetCount() - 1);
    }
    // The set the hash keeps for the menu, as kinds.
    std::string SetOf(HMENU hShown)
    {
        // The bar serves as scratch space: its current set is saved, the wanted one is loaded and
        // read, and then the first is loaded again. The caller thus sees the bar unchanged.
        HMENU hCurrent = bar.Menu;
        CUIXMenuHash::GetInstance()->SaveMenuBar(hCurrent, &bar);
        EXPECT_TRUE(CUIXMenuHash::GetInstance()->LoadMenuBar(hShown, &bar));
        std::string kinds = Kinds(bar);
        CUIXMenuHash::GetInstance()->LoadMenuBar(hCurrent, &bar);
        return kinds;
    }
    CString Section(UINT uiId)
    {
        CString strSection;
        // The bar's id is written in decimal and the menu's id follows in hexadecimal with nothing
        // between them, so uiId 255 adds "ff". An id of 0 names the default menu's set.
        strSection.Format(_T("%sVUZToolBar-%d%x"), kProfile, AFX_IDW_MENUBAR, uiId);
        return strSection;
    }

    CUIXWorkspace workspace;
    CMultiDocTemplate* pTemplateA = NULL;
    CMultiDocTemplate* pTemplateB = NULL;
};

} // namespace

TEST_F(MenuBarStateTest, TheDefaultMenuAndTwoTemplatesComeBackAndAMissingOrChangedSetIsRebuiltAndReported)
{
    HMENU hA = pTemplateA->m_hMenuShared;
    HMENU hB = pTemplateB->m_hMenuShared;
    ASSERT_NE(nullptr, hA);
    ASSERT_NE(nullptr, hB);
    Customize(hA);
    Customize(hB);
    // The main menu comes last so that the bar is showing it when the state is saved.
    Customize(hMenu);
    const std::string savedA = SetOf(hA), savedB = SetOf(hB), savedMain = SetOf(hMenu);
    EXPECT_EQ("MM", savedA) << "the separator left last goes with the button";
    EXPECT_EQ("MM", savedB);
    EXPECT_EQ("M", savedMain);
    EXPECT_TRUE(bar.SaveState(kProfile));

    // The hash forgets the customizations: the sets come back from the registry.
    for (HMENU h : {hA, hB, hMenu})
        bar.BuildFromMenu(h, h == hMenu, TRUE);
    // This proves that the customized sets are gone from the hash; otherwise the comparisons after
    // LoadState would pass without anything being read.
    EXPECT_EQ("MM|B", SetOf(hA));
    EXPECT_TRUE(bar.LoadState(kProfile));
    EXPECT_EQ(savedA, SetOf(hA));
    EXPECT_EQ(savedB, SetOf(hB));
    EXPECT_EQ(savedMain, SetOf(hMenu));
    // No reports so far means that the list checked further down comes from the second load alone.
    EXPECT_TRUE(frame.resetMenus.empty());

    // B's set is missing; A's stored original items are those of another menu resource.
    ::RegDeleteTree(HKEY_CURRENT_USER, Section(IDR_TEST_DOC_B));
    // B's items are read in as the originals and then stored under A's id, so A's set no longer
    // matches its own menu. The qualified call bypasses the menu bar's own SaveState and writes
    // just this one set.
    bar.ReadOriginalMenuItems(IDR_TEST_DOC_B);
    bar.CUIXToolBar::SaveState(kProfile, -1, IDR_TEST_DOC_A);
    EXPECT_TRUE(bar.LoadState(kProfile));
    EXPECT_EQ((std::vector<UINT>{IDR_TEST_DOC_A, IDR_TEST_DOC_B}), frame.resetMenus);
    EXPECT_EQ("MM|B", SetOf(hA)) << "rebuilt from the menu";
    EXPECT_EQ("MMB", SetOf(hB));
    EXPECT_EQ(savedMain, SetOf(hMenu));
}

TEST_F(MenuBarStateTest, AMaximizedChildsButtonsStayOutOfTheStoredSetsAndComeBack)
{
    CTestChild* pChild = OpenChild(WS_OVERLAPPEDWINDOW);
    frame.MDIMaximize(pChild);
    Pump();
    const std::string maximized = Kinds(bar);
    ASSERT_EQ("I" + menuKinds + "nrx", maximized);
    EXPECT_TRUE(bar.SaveState(kProfile));
    // Saving must leave the child's buttons on the bar as they were, with the count still right
    // for their later removal.
    EXPECT_EQ(maximized, Kinds(bar));
    EXPECT_EQ(3, bar.SystemButtonCount);

    // The stored default set: alignment, visibility, then the buttons as an object list.
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyEx(HKEY_CURRENT_USER, Section(0), 0, KEY_READ, &hKey));
    DWORD cb = 0;
    ::RegQueryValueEx(hKey, _T("Buttons"), NULL, NULL, NULL, &cb);
    // The first query returned only the size in bytes, which the buffer needs before the second
    // one fetches the data.
    std::vector<BYTE> data(cb);
    ::RegQueryValueEx(hKey, _T("Buttons"), NULL, NULL, data.data(), &cb);
    ::RegCloseKey(hKey);
    CObList stored;
    LoadFromBytes(data, [&](CArchive& ar) {
        DWORD dwAlignment = 0;
        int nVisible = 0;
        // An archive carries no field names, so these reads must follow the order and types of the
        // writer exactly, or the object list after them is misread.
        ar >> dwAlignment >> nVisible;
        stored.Serialize(ar);
    });
    std::string storedKinds;
    // Serialize creates the objects on the heap and CObList does not own them, so each is deleted
    // here once its kind is noted.
    while (!stored.IsEmpty()) {
        CObject* pObject = stored.RemoveHead();
        storedKinds += pObject->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)) ? 'M' : 'B';
        delete pObject;
    }
    // Only 'M' and 'B' are produced above, so an icon or caption button that slipped into the
    // stored set would lengthen the string and fail the comparison.
    EXPECT_EQ(menuKinds, storedKinds);

    // Loading happens with the child still maximized, so its buttons must be added again around
    // the loaded set, not read from it.
    EXPECT_TRUE(bar.LoadState(kProfile));
    EXPECT_EQ(maximized, Kinds(bar));
    EXPECT_EQ(3, bar.SystemButtonCount);
    EXPECT_EQ(hMenu, bar.Menu) << "the shown menu stays";
    // The templates' sets were never saved: they are rebuilt from their menus and reported.
    EXPECT_EQ((std::vector<UINT>{IDR_TEST_DOC_A, IDR_TEST_DOC_B}), frame.resetMenus);
}

} // namespace menu_bar_mdi_test
