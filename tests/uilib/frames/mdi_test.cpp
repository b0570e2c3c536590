// The library's MDI frame, document windows and client area: tabs in one strip and in groups, layout, switching
// modes, the window menu and hosted panes, on real windows.
#include "UIXContextMenuManager.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXPopupMenu.h"
#include "UIXSlider.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"

#include "canvas_testing.h"
#include "frames_testing.h"
#include "queued_input_testing.h"
#include "pump_testing.h"
#include "uilib_testing.h"

#include <atlimage.h>

#include <afxpriv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace mdi_test {

namespace {

const CRect kFrameRect(0, 0, 900, 640);

} // namespace

namespace {

class CTestMDIFrame : public CUIXMDIFrameWnd
{
public:
    ~CTestMDIFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    // Fills the tooltip of a toolbar button when asked to, as a host frame with tooltips of its own does.
    BOOL OnButtonToolHitTest(CUIXToolbarButton* pButton, TOOLINFO* pTI) override
    {
        if (!answersToolHits)
            return CUIXMDIFrameWnd::OnButtonToolHitTest(pButton, pTI);
        toolHitButton = pButton;
        pTI->uId = pButton->CommandId;
        return TRUE;
    }
    using CUIXMDIFrameWnd::m_dockManager;
    BOOL answersToolHits = FALSE;
    CUIXToolbarButton* toolHitButton = NULL;
};

class MDITest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = std::make_unique<CTestMDIFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, kFrameRect));
        frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Pump();
    }
    void TearDown() override
    {
        frame.reset();
        Pump();
    }

    CUIXMDIChildWnd* AddChild(LPCTSTR lpszTitle, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW)
    {
        CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
        if (!pChild->Create(NULL, lpszTitle, dwStyle, CRect(10, 10, 310, 210), frame.get()))
            return NULL;
        Pump();
        return pChild;
    }
    // A resizable, floatable pane named "Pane" on the frame's left, known to its dock manager; docked when asked.
    CUIXDockingControlBar* AddPane(UINT nID, BOOL bDock)
    {
        CUIXDockingControlBar* pPane = new CUIXDockingControlBar;
        if (!CreateTestBar(*pPane, WS_CHILD | WS_VISIBLE | CBRS_LEFT, CRect(0, 0, 120, 200), frame.get(), nID,
                           CBRS_LEFT, UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_RESIZE)) {
            delete pPane;
            return NULL;
        }
        pPane->SetWindowText(_T("Pane"));
        frame->AddControlBar(pPane);
        if (bDock)
            frame->DockControlBar(pPane);
        return pPane;
    }
    void RemovePane(CUIXDockingControlBar* pPane)
    {
        frame->RemoveControlBarFromDockManager(pPane, FALSE);
        pPane->DestroyWindow();
        delete pPane;
    }
    CUIXMainClientAreaWnd& Client() { return frame->GetClientArea(); }
    CUIXTabWnd& Strip() { return Client().GetMDITabs(); }
    CUIXTabWnd* Group(int i) { return (CUIXTabWnd*)Client().GetTabGroups().GetAt(Client().GetTabGroups().FindIndex(i)); }
    HWND Active() { return (HWND)Client().SendMessage(WM_MDIGETACTIVE); }
    CString Label(CUIXTabWnd& tab, int i)
    {
        CString s;
        tab.GetTabLabel(i, s);
        return s;
    }
    CRect RectIn(CWnd* pWnd, CWnd* pIn)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        pIn->ScreenToClient(rect);
        return rect;
    }
    void EnableTabs() { Client().EnablePlainTabs(TRUE, UIX_MDI_TAB_PARAMS()); }
    void EnableGroups() { Client().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS()); }
    // Three documents in one tab group whose strip shows the tab-list and close buttons.
    void OpenThreeInAGroupWithButtons()
    {
        for (LPCTSTR lpszTitle : {_T("Alpha"), _T("Beta"), _T("Gamma")})
            ASSERT_NE(nullptr, AddChild(lpszTitle));
        UIX_MDI_TAB_PARAMS params;
        params.tabListMode = TRUE;
        params.stripCloseButton = TRUE;
        Client().EnableTabGroups(TRUE, params);
        Pump();
    }
    // Moves the active document into a second group beside (vertical) or under the first one.
    CUIXTabWnd* SplitActiveIntoNewGroup(BOOL bVertical)
    {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(Active()));
        CUIXTabWnd* pOld = pChild->GetRelatedTabGroup();
        CUIXTabWnd* pNew = Client().CreateTabGroup(NULL);
        const_cast<CObList&>(Client().GetTabGroups()).AddTail(pNew);
        Client().SetArrangement(bVertical ? CUIXMainClientAreaWnd::arrangeVertical
                                          : CUIXMainClientAreaWnd::arrangeHorizontal);
        pOld->RemoveTab(pOld->GetTabFromHwnd(pChild->GetSafeHwnd()));
        pChild->SetRelatedTabGroup(pNew);
        pNew->AddTab(pChild, pChild->GetFrameText(), (UINT)-1, TRUE);
        pNew->ShowWindow(SW_SHOWNOACTIVATE);
        CRect rect;
        Client().GetClientRect(rect);
        if (bVertical) {
            pOld->SetWindowPos(NULL, 0, 0, rect.Width() / 2, rect.Height(), SWP_NOZORDER);
            pNew->SetWindowPos(NULL, rect.Width() / 2, 0, rect.Width() - rect.Width() / 2, rect.Height(), SWP_NOZORDER);
        } else {
            pOld->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height() / 2, SWP_NOZORDER);
            pNew->SetWindowPos(NULL, 0, rect.Height() / 2, rect.Width(), rect.Height() - rect.Height() / 2, SWP_NOZORDER);
        }
        frame->RecalcLayout();
        Client().ActivateChildTab(pChild->GetSafeHwnd());
        Pump();
        return pNew;
    }

    std::unique_ptr<CTestMDIFrame> frame;
};

// ---- One strip ----

TEST_F(MDITest, AToolbarButtonsToolHitTestAsksTheMDIFrame)
{
    CUIXToolbarButton button(0x8123, -1, _T("Button"));
    CUIXMDIChildWnd* pChild = AddChild(_T("Doc"));
    ASSERT_NE(nullptr, pChild);
    TOOLINFO info = {sizeof(TOOLINFO)};
    // The library frame answers nothing of its own; a host frame fills the tool for a window anywhere in it.
    EXPECT_FALSE(button.OnToolHitTest(pChild, &info));
    frame->answersToolHits = TRUE;
    EXPECT_TRUE(button.OnToolHitTest(pChild, &info));
    EXPECT_EQ(&button, frame->toolHitButton);
    EXPECT_EQ((UINT_PTR)0x8123, info.uId);
}

// The guide's steps on an MDI frame: the frame's EnableDocking makes the library's dock bars, so a docked toolbar
// takes its size along the top and the documents' area starts below it.
TEST_F(MDITest, EnableDockingMakesTheLibrarysDockBarsForAToolbar)
{
    CUIXToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    for (UINT nCmd : {0x8101u, 0x8102u})
        toolBar.InsertButton(new CUIXToolbarButton(nCmd, -1, _T("Go")));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&toolBar);
    frame->RecalcLayout();
    Pump();
    EXPECT_TRUE(frame->GetDockManager()->FindDockBar(CBRS_ALIGN_TOP, FALSE) != NULL);
    EXPECT_EQ(frame->GetDockManager()->FindDockBar(CBRS_ALIGN_TOP, FALSE), toolBar.GetParentDockBar());
    const CRect rectBar = RectIn(&toolBar, frame.get());
    EXPECT_GT(rectBar.Width(), 0);
    EXPECT_GT(rectBar.Height(), 0);
    EXPECT_GE(rectBar.top, 0);
    EXPECT_GE(RectIn(&Client(), frame.get()).top, rectBar.bottom);
    frame->RemoveControlBarFromDockManager(&toolBar, FALSE);
    toolBar.DestroyWindow();
}

TEST_F(MDITest, StripListsEveryDocumentWithItsLabelAndFollowsTextAndClose)
{
    CUIXMDIChildWnd* pA = AddChild(_T("Alpha"));
    CUIXMDIChildWnd* pB = AddChild(_T("Beta"));
    CUIXMDIChildWnd* pC = AddChild(_T("Gamma"));
    ASSERT_TRUE(pA && pB && pC);
    EnableTabs();
    ASSERT_EQ(3, Strip().GetTabsNum());
    // Z-order: the newest document is on top.
    EXPECT_EQ(_T("Gamma"), Label(Strip(), 0));
    EXPECT_EQ(_T("Beta"), Label(Strip(), 1));
    EXPECT_EQ(_T("Alpha"), Label(Strip(), 2));

    pB->SetWindowText(_T("Beta 2"));
    EXPECT_EQ(_T("Beta 2"), Label(Strip(), Strip().GetTabFromHwnd(pB->GetSafeHwnd())));

    pB->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(2, Strip().GetTabsNum());
    EXPECT_EQ(-1, Strip().GetTabFromHwnd(pB->GetSafeHwnd()));
}

TEST_F(MDITest, StripShowsTheDocumentsIconsAndFollowsSetIcon)
{
    UIX_MDI_TAB_PARAMS params;
    params.tabIcons = TRUE;
    CUIXMDIChildWnd* pA = AddChild(_T("Alpha"));
    HICON hIcon1 = ::LoadIcon(NULL, IDI_APPLICATION);
    HICON hIcon2 = ::LoadIcon(NULL, IDI_WARNING);
    pA->SetIcon(hIcon1, FALSE);
    Client().EnablePlainTabs(TRUE, params);
    ASSERT_EQ(1, Strip().GetTabsNum());
    const UINT nFirst = Strip().GetTabIcon(0);
    EXPECT_NE((UINT)-1, nFirst);
    pA->SetIcon(hIcon2, FALSE);
    EXPECT_NE(nFirst, Strip().GetTabIcon(0));
    EXPECT_NE((UINT)-1, Strip().GetTabIcon(0));
}

TEST_F(MDITest, NextDocumentWrapsWithinTheStrip)
{
    AddChild(_T("A"));
    AddChild(_T("B"));
    AddChild(_T("C"));
    EnableTabs();
    std::vector<HWND> seen;
    for (int i = 0; i < 4; i++) {
        seen.push_back(Active());
        Client().SendMessage(WM_MDINEXT, (WPARAM)Active(), 0);
        Pump();
    }
    EXPECT_EQ(seen[0], seen[3]);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(Strip().GetTabWnd(Strip().GetActiveTab())->GetSafeHwnd(), Active());
}

// Ctrl+F6 and Ctrl+Tab, pressed on the keyboard, go to the next document in tab order (Shift: the previous one),
// whatever order the windows lie in.
TEST_F(MDITest, CtrlF6AndCtrlTabFollowTheTabOrder)
{
    for (LPCTSTR lpszTitle : {_T("A"), _T("B"), _T("C")})
        ASSERT_NE(nullptr, AddChild(lpszTitle));
    EnableGroups();
    ASSERT_EQ(3, Group(0)->GetTabsNum());
    // With the first tab's document activated after the last one's, the windows lie first, last, middle.
    std::vector<CUIXMDIChildWnd*> tabs;
    for (int i = 0; i < Group(0)->GetTabsNum(); i++)
        tabs.push_back(DYNAMIC_DOWNCAST(CUIXMDIChildWnd, Group(0)->GetTabWnd(i)));
    frame->SetForegroundWindow();
    frame->MDIActivate(tabs[2]);
    Pump();
    frame->MDIActivate(tabs[0]);
    Pump();
    ASSERT_EQ(tabs[0]->GetSafeHwnd(), Active());
    struct Case
    {
        std::vector<WORD> keys;
        CUIXMDIChildWnd* next;
    } cases[] = {
        {{VK_CONTROL, VK_F6}, tabs[1]},
        {{VK_CONTROL, VK_TAB}, tabs[2]},
        {{VK_CONTROL, VK_SHIFT, VK_F6}, tabs[1]},
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, tabs[0]},
    };
    for (const Case& c : cases) {
        SendKeyStrokes(c.keys);
        const HWND hWant = c.next->GetSafeHwnd();
        EXPECT_TRUE(PumpUntil([&] { return Active() == hWant; }, 3000)) << c.keys.size() << " keys, ending "
                                                                          << c.keys.back();
        EXPECT_EQ(Group(0)->GetTabWnd(Group(0)->GetActiveTab())->GetSafeHwnd(), Active());
    }
}

TEST_F(MDITest, StripTakesTheFreeRectangleAndTheClientItsContentArea)
{
    AddChild(_T("A"));
    EnableTabs();
    frame->RecalcLayout();
    CRect rectFree = frame->GetDockManager()->GetClientAreaBounds();
    EXPECT_EQ(rectFree, RectIn(&Strip(), frame.get()));
    CRect rectArea;
    Strip().GetWndArea(rectArea);
    Strip().MapWindowPoints(frame.get(), rectArea);
    EXPECT_EQ(rectArea, RectIn(&Client(), frame.get()));
}

TEST_F(MDITest, MinimizedDocumentsStayAtTheBottomWhenTheStripShowsOrHides)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    AddChild(_T("B"));
    pA->ShowWindow(SW_MINIMIZE);
    Pump();
    auto gapBelow = [&]() {
        CRect rectClient, rectIcon;
        Client().GetClientRect(rectClient);
        rectIcon = RectIn(pA, &Client());
        return rectClient.bottom - rectIcon.bottom;
    };
    const int nGap = gapBelow();
    EnableTabs();
    Client().EnablePlainTabs(FALSE, UIX_MDI_TAB_PARAMS());
    Pump();
    EXPECT_EQ(nGap, gapBelow());
}

// With UIX_SCREENSHOT_DIR set, the frame's documents in one strip, in two groups and in groups with tab lists are
// written there, for a person to look at (what they must show is checked by the tests above and below).
TEST_F(MDITest, Pictures)
{
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) == 0)
        GTEST_SKIP() << "set UIX_SCREENSHOT_DIR to write the pictures";
    AddChild(_T("Alpha"));
    AddChild(_T("Beta"));
    AddChild(_T("Gamma"));
    EnableTabs();
    SaveWindowShot(*frame, _T("mdi_strip"));
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    SaveWindowShot(*frame, _T("mdi_groups"));
    UIX_MDI_TAB_PARAMS params;
    params.tabListMode = TRUE;
    Client().EnableTabGroups(TRUE, params);
    Pump();
    SaveWindowShot(*frame, _T("mdi_groups_tablist"));
}

// The frame's client area as the frame shows it, its documents and tabs included.
std::unique_ptr<Canvas> ScreenOf(CWnd* pWnd)
{
    return ClientPixels(*pWnd);
}

// The pixels the frame shows, once the messages are handled, that a fresh painting of the whole frame changes:
// what a layout left behind.
int StalePixels(CWnd* pFrame)
{
    Pump();
    const std::unique_ptr<Canvas> shown = ScreenOf(pFrame);
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Pump();
    return DifferentPixels(*shown, *ScreenOf(pFrame));
}

// What the tab-list menu found on the screen while it was open.
struct TabListMenuSeen
{
    HWND tooltip = NULL;
    BOOL menuShown = FALSE;
    BOOL tooltipShown = FALSE;
    int ticks = 0;
};
TabListMenuSeen g_tabListMenuSeen;

// Ticks inside the menu's own loop: once the menu shows, notes whether the button's tip is still up, and closes it.
void CALLBACK LookAtTabListMenu(HWND, UINT, UINT_PTR, DWORD)
{
    TabListMenuSeen& seen = g_tabListMenuSeen;
    HWND hMenu = ::FindWindow(_T("#32768"), NULL);
    if (hMenu != NULL && ::IsWindowVisible(hMenu)) {
        seen.menuShown = TRUE;
        seen.tooltipShown = seen.tooltip != NULL && ::IsWindowVisible(seen.tooltip);
        ::EndMenu();
    } else if (++seen.ticks > 500) {
        ::EndMenu();
    }
}

// The black pixels of a group's strip beside its buttons (the buttons' own windows left out), read from the screen.
int BlackBesideTheButtons(CUIXTabWnd* pGroup)
{
    CRect rectClient;
    pGroup->GetClientRect(rectClient);
    CRect rectArea;
    pGroup->GetWndArea(rectArea);
    std::vector<CRect> buttons;
    CRect rectStrip(0, 0, 0, 0);
    for (CUIXTabButton* pButton : {&pGroup->GetScrollRightButton(), &pGroup->GetCloseButton()}) {
        if (!pButton->IsWindowVisible())
            continue;
        CRect rect;
        pButton->GetWindowRect(rect);
        pGroup->ScreenToClient(rect);
        buttons.push_back(rect);
        rectStrip.UnionRect(rectStrip.IsRectEmpty() ? rect : rectStrip, rect);
    }
    // The band of the strip from a little left of the buttons to the window's right edge.
    rectStrip.InflateRect(6, 0);
    rectStrip.top = rectClient.top;
    rectStrip.bottom = rectArea.top;
    rectStrip.IntersectRect(rectStrip, rectClient);
    const std::unique_ptr<Canvas> shown = ClientPixels(*pGroup);
    int nBlack = 0;
    for (int y = rectStrip.top; y < rectStrip.bottom; y++)
        for (int x = rectStrip.left; x < rectStrip.right; x++) {
            const CPoint pt(x, y);
            if (std::none_of(buttons.begin(), buttons.end(), [&](const CRect& r) { return r.PtInRect(pt); }))
                nBlack += shown->At(x, y) == RGB(0, 0, 0);
        }
    return nBlack;
}

TEST_F(MDITest, TheStripAroundAGroupsButtonsShowsItsFaceInEveryGroup)
{
    ASSERT_NO_FATAL_FAILURE(OpenThreeInAGroupWithButtons());
    EXPECT_EQ(0, BlackBesideTheButtons(Group(0)));
    SplitActiveIntoNewGroup(TRUE);
    Pump();
    SaveWindowShot(*frame, _T("mdi_groups_buttons"));
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(0, BlackBesideTheButtons(Group(i))) << "group " << i;
    for (int i = 0; i < 2; i++) {
        Group(i)->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_EQ(0, BlackBesideTheButtons(Group(i))) << "group " << i << " repainted";
    }
    SaveWindowShot(*frame, _T("mdi_groups_buttons_repainted"));
}

// In the 2007 and 2010 looks as well: after a split, nothing covers a group's buttons, and the strip beside them
// shows its face.
TEST_F(MDITest, AfterASplitEveryGroupsButtonsShowWholeInTheOfficeLooks)
{
    ASSERT_NO_FATAL_FAILURE(OpenThreeInAGroupWithButtons());
    SplitActiveIntoNewGroup(TRUE);
    Pump();
    struct Look
    {
        CRuntimeClass* pClass;
        int nStyle;
        const char* pszName;
    };
    const Look looks[] = {{RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Blue, "2007"},
                          {RUNTIME_CLASS(CUIXVisualManager2010), CUIXVisualManager2010::VS2010_Blue, "2010"}};
    for (const Look& look : looks) {
        if (look.pClass == RUNTIME_CLASS(CUIXVisualManager2007))
            ASSERT_TRUE(CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)look.nStyle));
        else
            ASSERT_TRUE(CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)look.nStyle));
        CUIXVisualManager::SetManagerClass(look.pClass);
        frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        Pump();
        SaveWindowShot(*frame, CString(_T("mdi_groups_buttons_")) + CString(look.pszName));
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(0, BlackBesideTheButtons(Group(i))) << look.pszName << " group " << i;
            // The button's rectangle on the screen belongs to the button: no other window lies over it.
            CUIXTabButton& button = Group(i)->GetScrollRightButton();
            CRect rect;
            button.GetWindowRect(rect);
            for (const CPoint& pt : {CPoint(rect.left + 1, rect.top + 1), CPoint(rect.right - 2, rect.top + 1),
                                     CPoint(rect.left + 1, rect.bottom - 2), CPoint(rect.right - 2, rect.bottom - 2)})
                EXPECT_EQ(button.GetSafeHwnd(), ::WindowFromPoint(pt)) << look.pszName << " group " << i;
        }
    }
    CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager));
    Pump();
}

TEST_F(MDITest, TheTabListButtonsTipGoesWhenItsMenuOpens)
{
    for (LPCTSTR lpszTitle : {_T("Alpha"), _T("Beta"), _T("Gamma")})
        ASSERT_NE(nullptr, AddChild(lpszTitle));
    UIX_MDI_TAB_PARAMS params;
    params.tabListMode = TRUE;
    Client().EnableTabGroups(TRUE, params);
    Pump();
    CUIXTabButton& button = Group(0)->GetScrollRightButton();
    ASSERT_TRUE(button.IsWindowVisible());
    ASSERT_TRUE(button.GetToolTipCtrl() != NULL);
    const HWND hTip = button.GetToolTipCtrl()->GetSafeHwnd();
    frame->SetForegroundWindow();
    Pump();

    // The mouse rests on the button until its tip shows ("Active Files").
    CRect rectButton;
    button.GetWindowRect(rectButton);
    const CPoint pt = rectButton.CenterPoint();
    auto Mouse = [](CPoint ptScreen, DWORD dwFlags) {
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | dwFlags;
        ::SendInput(1, &input, sizeof(input));
    };
    Mouse(CPoint(pt.x - 1, pt.y), 0);
    Mouse(pt, 0);
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(hTip) != FALSE; }, 10000)) << "the tip never showed";
    TCHAR szTip[64] = {};
    ::GetWindowText(hTip, szTip, _countof(szTip));
    EXPECT_STREQ(_T("Active Files"), szTip);

    // A click opens the list; the tip must not stay over it.
    g_tabListMenuSeen = TabListMenuSeen();
    g_tabListMenuSeen.tooltip = hTip;
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, LookAtTabListMenu);
    Mouse(pt, MOUSEEVENTF_LEFTDOWN);
    Mouse(pt, MOUSEEVENTF_LEFTUP);
    PumpUntil([] { return g_tabListMenuSeen.menuShown != FALSE || g_tabListMenuSeen.ticks > 500; }, 15000);
    ::KillTimer(NULL, nTimer);
    Pump();
    ASSERT_TRUE(g_tabListMenuSeen.menuShown);
    EXPECT_FALSE(g_tabListMenuSeen.tooltipShown);
}

TEST_F(MDITest, LayoutsLeaveNoStalePictures)
{
    AddChild(_T("Alpha"));
    AddChild(_T("Beta"));
    AddChild(_T("Gamma"));
    EnableTabs();
    {
        // The pictures compared below are the frame's own: its tabs and documents, not a blank.
        const std::unique_ptr<Canvas> shown = ScreenOf(frame.get());
        EXPECT_LT(shown->Count(shown->At(0, 0)), shown->Width() * shown->Height());
    }
    EXPECT_EQ(0, StalePixels(frame.get())) << "one strip";
    EnableGroups();
    EXPECT_EQ(0, StalePixels(frame.get())) << "into groups";
    // The active document leaves the first group: its framed picture must not stay there.
    SplitActiveIntoNewGroup(TRUE);
    EXPECT_EQ(0, StalePixels(frame.get())) << "a document moved to a new group";
    {
        // The first group's document has nothing inside: its area is one colour, with no trace of the framed
        // document that was there before.
        CRect rectArea;
        Group(0)->GetWndArea(rectArea);
        Group(0)->MapWindowPoints(frame.get(), rectArea);
        const std::unique_ptr<Canvas> shown = ScreenOf(frame.get());
        const COLORREF colour = shown->At(rectArea.CenterPoint().x, rectArea.CenterPoint().y);
        int nOther = 0;
        for (int y = rectArea.top; y < rectArea.bottom; y++) {
            for (int x = rectArea.left; x < rectArea.right; x++)
                nOther += shown->At(x, y) != colour;
        }
        EXPECT_EQ(0, nOther);
    }
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width() - 120, kFrameRect.Height() - 40, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(0, StalePixels(frame.get())) << "a smaller frame";
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width(), kFrameRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(0, StalePixels(frame.get())) << "a larger frame";
    Client().ActivateChildTab(Group(0)->GetTabWnd(1)->GetSafeHwnd());
    EXPECT_EQ(0, StalePixels(frame.get())) << "another tab of the first group";
    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    EXPECT_EQ(0, StalePixels(frame.get())) << "no tabs";
    EnableTabs();
    EXPECT_EQ(0, StalePixels(frame.get())) << "one strip again";
}

// ---- Groups ----

// The documents lose their frames; the active one covers its group's content area and the one behind it is hidden
// until its tab is chosen, when it shows there instead.
TEST_F(MDITest, GroupsStripTheFramesAndShowTheActiveDocumentOverTheContentArea)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    CUIXMDIChildWnd* pB = AddChild(_T("B"));
    EnableGroups();
    ASSERT_EQ(1, (int)Client().GetTabGroups().GetCount());
    CRect rectArea;
    Group(0)->GetWndArea(rectArea);
    Group(0)->MapWindowPoints(&Client(), rectArea);
    for (CUIXMDIChildWnd* pChild : {pA, pB})
        EXPECT_EQ(0u, pChild->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZE));
    ASSERT_EQ(pB->GetSafeHwnd(), Active());
    EXPECT_TRUE(pB->IsWindowVisible());
    EXPECT_EQ(rectArea, RectIn(pB, &Client()));
    EXPECT_FALSE(pA->IsWindowVisible());
    Client().ActivateChildTab(pA->GetSafeHwnd());
    Pump();
    EXPECT_EQ(pA->GetSafeHwnd(), Active());
    EXPECT_TRUE(pA->IsWindowVisible());
    EXPECT_EQ(rectArea, RectIn(pA, &Client()));
    EXPECT_FALSE(pB->IsWindowVisible());
    EXPECT_EQ(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
}

// The state a menu item or toolbar button of a command is given by the frame.
struct CommandState : public CCmdUI
{
    void Enable(BOOL bOn) override { enabled = bOn; }
    BOOL enabled = -1;
};

// Window > Cascade, Tile and Arrange Icons, chosen while documents are in tabs or tab groups, leave every group
// and its tabs where they are and every document in its group's content area; the frame offers them only without
// tabs.
TEST_F(MDITest, CascadeAndTileLeaveTabbedDocumentsInTheirGroupsAndAreOffWithTabs)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    CUIXMDIChildWnd* pB = AddChild(_T("B"));
    CUIXMDIChildWnd* pC = AddChild(_T("C"));
    const UINT commands[] = {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT, ID_WINDOW_ARRANGE};
    auto Enabled = [&](UINT nID) {
        CommandState state;
        state.m_nID = nID;
        frame->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, NULL);
        return state.enabled;
    };
    for (UINT nID : commands)
        EXPECT_EQ(TRUE, Enabled(nID)) << nID;

    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    ASSERT_EQ(2, (int)Client().GetTabGroups().GetCount());
    for (UINT nID : commands)
        EXPECT_EQ(FALSE, Enabled(nID)) << nID;
    const CRect rectGroups[2] = {RectIn(Group(0), &Client()), RectIn(Group(1), &Client())};
    for (UINT nID : commands) {
        // As the menu item would send it, were it chosen.
        frame->SendMessage(WM_COMMAND, nID);
        Pump();
        for (int i = 0; i < 2; i++) {
            EXPECT_TRUE(Group(i)->IsWindowVisible()) << nID;
            EXPECT_EQ(rectGroups[i], RectIn(Group(i), &Client())) << nID;
        }
        EXPECT_EQ(2, Group(0)->GetTabsNum() + Group(1)->GetTabsNum() - 1) << nID;
        // Each group's active document over its content area, the others hidden behind it.
        for (CUIXMDIChildWnd* pChild : {pA, pB, pC}) {
            CUIXTabWnd* pGroup = pChild->GetRelatedTabGroup();
            ASSERT_NE(nullptr, pGroup);
            CRect rectArea;
            pGroup->GetWndArea(rectArea);
            pGroup->MapWindowPoints(&Client(), rectArea);
            const BOOL bActive = pGroup->GetActiveWnd() == pChild;
            EXPECT_EQ(bActive, pChild->IsWindowVisible()) << nID;
            if (bActive) {
                EXPECT_EQ(rectArea, RectIn(pChild, &Client())) << nID;
            }
            EXPECT_EQ(0u, pChild->GetStyle() & WS_CAPTION) << nID;
        }
    }

    // One strip: the same.
    EnableTabs();
    for (UINT nID : commands)
        EXPECT_EQ(FALSE, Enabled(nID)) << nID;
    const CRect rectA = RectIn(pA, &Client());
    frame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    Pump();
    EXPECT_EQ(rectA, RectIn(pA, &Client()));
}

TEST_F(MDITest, FocusInTheMDIAreaSetsEveryGroupsFocusFlag)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    AddChild(_T("B"));
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    pA->SetFocus();
    Client().SendMessage(WM_IDLEUPDATECMDUI);
    EXPECT_TRUE(Group(0)->IsActiveInMDITabGroup());
    EXPECT_TRUE(Group(1)->IsActiveInMDITabGroup());
    ::SetFocus(NULL);
    Client().SendMessage(WM_IDLEUPDATECMDUI);
    EXPECT_FALSE(Group(0)->IsActiveInMDITabGroup());
    EXPECT_FALSE(Group(1)->IsActiveInMDITabGroup());
}

TEST_F(MDITest, GroupSizesKeepTheirProportionsAfterAResize)
{
    AddChild(_T("A"));
    AddChild(_T("B"));
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    CRect rectClient;
    Client().GetClientRect(rectClient);
    // A quarter and three quarters of the width.
    Group(0)->SetWindowPos(NULL, 0, 0, rectClient.Width() / 4, rectClient.Height(), SWP_NOZORDER);
    Group(1)->SetWindowPos(NULL, rectClient.Width() / 4, 0, rectClient.Width() - rectClient.Width() / 4,
                           rectClient.Height(), SWP_NOZORDER);
    const int nTotal = rectClient.Width();
    const int nFirst = rectClient.Width() / 4;
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width() + 200, kFrameRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    Client().GetClientRect(rectClient);
    const int nPercent = (nFirst * 100 + nTotal - 1) / nTotal;
    EXPECT_EQ(rectClient.Width() * nPercent / 100, RectIn(Group(0), &Client()).Width());
    EXPECT_EQ(rectClient.right, RectIn(Group(1), &Client()).right);
    // Laying out again at the same size changes nothing (whole-percent rounding would grow the first group).
    const CRect rectFirst = RectIn(Group(0), &Client());
    for (int i = 0; i < 3; i++)
        frame->RecalcLayout();
    EXPECT_EQ(rectFirst, RectIn(Group(0), &Client()));

    // Never below the minimum.
    Group(0)->SetWindowPos(NULL, 0, 0, 2, rectClient.Height(), SWP_NOZORDER);
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width(), kFrameRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_EQ(40, RectIn(Group(0), &Client()).Width());
}

// A resize places each group's active document at once; the documents hidden behind them are left alone until
// their tab is chosen, when they show in place and the one they replace hides.
TEST_F(MDITest, DocumentsBehindTheActiveOneAreHiddenAndPlacedWhenTheyShow)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    CUIXMDIChildWnd* pB = AddChild(_T("B"));
    CUIXMDIChildWnd* pC = AddChild(_T("C"));
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    auto area = [this](CUIXTabWnd* pGroup) {
        CRect rect;
        pGroup->GetWndArea(rect);
        pGroup->MapWindowPoints(&Client(), rect);
        return rect;
    };
    for (int nWidth : {kFrameRect.Width() - 120, kFrameRect.Width() + 80}) {
        frame->SetWindowPos(NULL, 0, 0, nWidth, kFrameRect.Height() - 40, SWP_NOMOVE | SWP_NOZORDER);
        CUIXTabWnd* pFirst = Group(0);
        CWnd* pActiveFirst = pFirst->GetActiveWnd();
        CWnd* pBehind = pActiveFirst == pA ? (CWnd*)pB : (CWnd*)pA;
        EXPECT_EQ(area(pFirst), RectIn(pActiveFirst, &Client()));
        EXPECT_EQ(area(Group(1)), RectIn(pC, &Client()));
        EXPECT_TRUE(pActiveFirst->IsWindowVisible());
        EXPECT_FALSE(pBehind->IsWindowVisible());
        Client().ActivateChildTab(pBehind->GetSafeHwnd());
        EXPECT_TRUE(pBehind->IsWindowVisible());
        EXPECT_EQ(area(pFirst), RectIn(pBehind, &Client()));
        EXPECT_FALSE(pActiveFirst->IsWindowVisible());
        EXPECT_EQ(pBehind->GetSafeHwnd(), Active());
        Pump();
    }
}

TEST_F(MDITest, ClosingTheLastTabOfAGroupGivesItsSpaceAwayAndActivatesTheNextGroup)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    CUIXMDIChildWnd* pB = AddChild(_T("B"));
    EnableGroups();
    // B (active) moves to a second group, which becomes the active one.
    CUIXTabWnd* pSecond = SplitActiveIntoNewGroup(TRUE);
    ASSERT_EQ(pB->GetSafeHwnd(), Active());
    ASSERT_TRUE(pSecond->IsMDITab());
    CRect rectClient;
    Client().GetClientRect(rectClient);
    pB->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_EQ(1, (int)Client().GetTabGroups().GetCount());
    EXPECT_EQ(rectClient, RectIn(Group(0), &Client()));
    EXPECT_EQ(pA->GetSafeHwnd(), Active());
    EXPECT_TRUE(Group(0)->IsMDITab());
    EXPECT_EQ(CUIXMainClientAreaWnd::arrangeNone, Client().GetArrangement());
}

TEST_F(MDITest, TabGroupMenuItems)
{
    AddChild(_T("A"));
    EnableGroups();
    // One group with one tab: no new-group items, no moves.
    EXPECT_EQ(0u, Client().GetTabGroupMenuItems());
    AddChild(_T("B"));
    Client().UpdateTabs();
    AddChild(_T("C"));
    Client().UpdateTabs();
    // One group with several tabs: both directions.
    EXPECT_EQ(3u, Client().GetTabGroupMenuItems());
    SplitActiveIntoNewGroup(FALSE);
    // The active document is alone in the second (last) group of a horizontal arrangement.
    EXPECT_EQ((DWORD)CUIXMainClientAreaWnd::itemMoveToPrevGroup, Client().GetTabGroupMenuItems());
    Client().ActivateChildTab(Group(0)->GetTabWnd(0)->GetSafeHwnd());
    frame->MDIActivate(Group(0)->GetTabWnd(0));
    Pump();
    EXPECT_EQ((DWORD)(CUIXMainClientAreaWnd::itemNewHorizontalGroup | CUIXMainClientAreaWnd::itemMoveToNextGroup),
              Client().GetTabGroupMenuItems());
}

TEST_F(MDITest, NextDocumentWithoutAnActiveGroupDoesNothing)
{
    AddChild(_T("A"));
    EnableGroups();
    Group(0)->SetMDITab(FALSE);
    const HWND hActive = Active();
    EXPECT_EQ(0, Client().SendMessage(WM_MDINEXT, (WPARAM)hActive, 0));
    EXPECT_EQ(hActive, Active());
}

TEST_F(MDITest, GroupLayoutSharesEquallyWhenGroupsHaveNoSizeYet)
{
    AddChild(_T("A"));
    AddChild(_T("B"));
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    Group(0)->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER);
    Group(1)->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER);
    frame->RecalcLayout();
    CRect rectClient;
    Client().GetClientRect(rectClient);
    EXPECT_EQ(rectClient.Width() / 2, RectIn(Group(0), &Client()).Width());
    EXPECT_EQ(rectClient.right, RectIn(Group(1), &Client()).right);
}

// ---- Switching modes ----

TEST_F(MDITest, SwitchingModesRestoresTheClientEdgeAndTheDocumentsFrames)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    AddChild(_T("B"));
    EXPECT_NE(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
    // The strip leaves the edge while the active document has its own frame.
    EnableTabs();
    EXPECT_NE(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
    EnableGroups();
    EXPECT_EQ(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(0u, pA->GetStyle() & WS_CAPTION);
    EXPECT_FALSE(Strip().IsWindowVisible());
    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    Pump();
    EXPECT_NE(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ((DWORD)(WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), pA->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_FALSE(Group(0)->IsWindowVisible());
    int nType = -1;
    EXPECT_FALSE(frame->AreMDITabs(&nType));
    EXPECT_EQ(0, nType);
}

TEST_F(MDITest, LeavingGroupsAfterAResizePutsTheActiveDocumentAboveTheOthers)
{
    // Two groups, a new document opened in the first, the frame made very small and back: each group showed its
    // own active document, and once the groups end the active one is what the user sees and clicks where the
    // documents overlap.
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    AddChild(_T("B"));
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    Client().SendMessage(WM_MDIACTIVATE, (WPARAM)pA->GetSafeHwnd());
    Pump();
    CUIXMDIChildWnd* pC = AddChild(_T("C"));
    ASSERT_EQ(pC->GetSafeHwnd(), (HWND)Client().SendMessage(WM_MDIGETACTIVE));
    frame->SetWindowPos(NULL, 0, 0, 220, 160, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width(), kFrameRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    Pump();
    ASSERT_EQ(pC->GetSafeHwnd(), (HWND)Client().SendMessage(WM_MDIGETACTIVE));
    CRect rect;
    pC->GetWindowRect(rect);
    const HWND hAt = ::WindowFromPoint(rect.CenterPoint());
    EXPECT_TRUE(hAt == pC->GetSafeHwnd() || ::IsChild(pC->GetSafeHwnd(), hAt));
}

TEST_F(MDITest, LeavingGroupsRightAfterAResizeReturnsEveryDocumentToItsOwnFramedRectangle)
{
    std::vector<std::pair<CUIXMDIChildWnd*, CRect>> documents;
    for (int i = 0; i < 4; i++) {
        CUIXMDIChildWnd* pChild = AddChild(_T("Doc"));
        pChild->SetWindowPos(NULL, 20 + 30 * i, 10 + 20 * i, 300 + 10 * i, 200, SWP_NOZORDER);
        documents.emplace_back(pChild, RectIn(pChild, &Client()));
    }
    EnableGroups();
    SplitActiveIntoNewGroup(TRUE);
    // The resize leaves the documents behind the active ones to the next message; the groups end before it.
    frame->SetWindowPos(NULL, 0, 0, kFrameRect.Width() - 100, kFrameRect.Height() - 30, SWP_NOMOVE | SWP_NOZORDER);
    Client().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    for (const auto& doc : documents) {
        EXPECT_EQ(doc.second, RectIn(doc.first, &Client()));
        EXPECT_EQ((DWORD)(WS_CAPTION | WS_THICKFRAME | WS_SYSMENU),
                  doc.first->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
        // The client area follows the regained frame.
        CRect rectClient;
        doc.first->GetClientRect(rectClient);
        EXPECT_LT(rectClient.Height(), doc.second.Height() - ::GetSystemMetrics(SM_CYCAPTION));
    }
    EXPECT_NE(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(0, StalePixels(frame.get()));
    Pump();
    for (const auto& doc : documents)
        EXPECT_EQ(doc.second, RectIn(doc.first, &Client()));
    SaveWindowShot(*frame, _T("mdi_after_groups"));
}

// ---- Document windows ----

TEST_F(MDITest, OverlappedTabbedOverlappedRestoresTheRectangle)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    pA->SetWindowPos(NULL, 30, 40, 320, 200, SWP_NOZORDER);
    const CRect rectBefore = RectIn(pA, &Client());
    pA->ModifyStyle(WS_SYSMENU, 0);
    EXPECT_EQ(rectBefore, CRect(pA->GetNormalRect()));
    EXPECT_NE(rectBefore, RectIn(pA, &Client()));
    pA->ModifyStyle(0, WS_SYSMENU);
    EXPECT_EQ(rectBefore, RectIn(pA, &Client()));
    EXPECT_NE(0u, Client().GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(MDITest, BarDockedInADocumentLosesItsFloatBit)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    CUIXDockingControlBar bar;
    ASSERT_TRUE(CreateTestBar(bar, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 100, 30), pA, 0xE901, CBRS_TOP,
                              UIX_BARSTYLE_FLOAT | UIX_BARSTYLE_RESIZE));
    pA->DockControlBar(&bar);
    EXPECT_FALSE(bar.CanFloat());
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, bar.GetEnabledAlignment());
    pA->RemoveControlBarFromDockManager(&bar, FALSE);
    bar.DestroyWindow();
}

// In the 2003 look a slider's fill runs from the work area's left, so its picture depends on where it lies on the
// screen. A document window with a pane docked on its left moves that pane's slider on the screen when it is dragged
// by its caption inside the client area, when the frame is dragged by its caption, and when the client area moves
// inside the frame (a pane docked on the frame's left widened by its slider): the slider shows the fill of its new
// place, as a repaint draws it. Before, the system moved the slider's old picture along and nothing painted it again
// (1,172 pixels stale in each case).
TEST_F(MDITest, ASliderInADocumentShowsTheFillOfItsNewPlaceWhenItMovesOnTheScreen)
{
    struct LookReset
    {
        ~LookReset() { CUIXVisualManager::SetManagerClass(NULL); }
    } reset;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
    enum Moved { kDocument, kFrame, kClientArea };
    const auto windowRect = [](CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    };
    // A point of a window's caption, where a drag moves the window.
    const auto captionPoint = [&](CWnd& wnd) {
        const CRect rect = windowRect(wnd);
        return CPoint(rect.left + 150, rect.top + ::GetSystemMetrics(SM_CYFRAME) + 4);
    };
    for (Moved moved : {kDocument, kFrame, kClientArea}) {
        SCOPED_TRACE(moved == kDocument ? "the document" : moved == kFrame ? "the frame" : "the client area");
        CUIXDockingControlBar* pFramePane = moved == kClientArea ? AddPane(0xE904, TRUE) : NULL;
        frame->RecalcLayout();
        CUIXMDIChildWnd* pDoc = AddChild(_T("A"));
        ASSERT_NE(nullptr, pDoc);
        pDoc->SetWindowPos(NULL, 20, 20, 420, 320, SWP_NOZORDER);
        ASSERT_TRUE(pDoc->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
        CUIXDockingControlBar pane;
        ASSERT_TRUE(CreateTestBar(pane, WS_CHILD | WS_VISIBLE | CBRS_LEFT, CRect(0, 0, 120, 200), pDoc, 0xE903,
                                  CBRS_LEFT, UIX_BARSTYLE_RESIZE));
        pDoc->DockControlBar(&pane);
        pDoc->RecalcLayout();
        Pump();
        CUIXSlider* pSlider = pane.GetDefaultSlider();
        ASSERT_TRUE(pSlider != NULL && pSlider->IsWindowVisible()) << "the docked pane has no slider";
        frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();

        CPoint ptFrom;
        if (moved == kClientArea) {
            ASSERT_TRUE(pFramePane->GetDefaultSlider() != NULL);
            ptFrom = windowRect(*pFramePane->GetDefaultSlider()).CenterPoint();
        } else {
            CWnd& wnd = moved == kFrame ? (CWnd&)*frame : (CWnd&)*pDoc;
            ptFrom = captionPoint(wnd);
            ASSERT_EQ((LRESULT)HTCAPTION, wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptFrom.x, ptFrom.y)));
        }
        const CRect rectBefore = windowRect(*pSlider);
        // The whole drag is queued before the system's move loop (or the slider's tracking) starts, as that loop,
        // once in, returns only at the release.
        ::SetCursorPos(ptFrom.x, ptFrom.y);
        SendMouseInput(MOUSEEVENTF_MOVE);
        SendMouseInput(MOUSEEVENTF_LEFTDOWN);
        for (const CPoint& pt : {CPoint(10, 0), CPoint(50, 0), CPoint(90, 0)}) {
            ::SetCursorPos(ptFrom.x + pt.x, ptFrom.y + pt.y);
            SendMouseInput(MOUSEEVENTF_MOVE);
        }
        SendMouseInput(MOUSEEVENTF_LEFTUP);
        PumpUntil([&] { return windowRect(*pSlider).left >= rectBefore.left + 80; }, 2000);
        Pump();
        ASSERT_GE(windowRect(*pSlider).left, rectBefore.left + 80) << "the slider did not move along";
        ASSERT_EQ(rectBefore.Size(), windowRect(*pSlider).Size());
        EXPECT_EQ(0, PixelsARepaintChanges(*pSlider)) << "the slider keeps the picture of its old place";
        SaveWindowShot(*frame, _T("mdi_moved_document_slider"));

        pDoc->RemoveControlBarFromDockManager(&pane, FALSE);
        pane.DestroyWindow();
        pDoc->DestroyWindow();
        if (pFramePane != NULL)
            RemovePane(pFramePane);
        frame->SetWindowPos(NULL, kFrameRect.left, kFrameRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
    }
}

TEST_F(MDITest, EscapeDuringATabDragCancelsIt)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    EnableGroups();
    CUIXTabWnd* pGroup = pA->GetRelatedTabGroup();
    ASSERT_NE(nullptr, pGroup);
    pGroup->SetCapture();
    MSG msg = {pA->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    pA->PreTranslateMessage(&msg);
    Pump();
    EXPECT_NE(pGroup, CWnd::GetCapture());
}

TEST_F(MDITest, PaneBecomesATabbedDocumentAndBackAndOutlivesItsDocument)
{
    CUIXDockingControlBar* pPane = AddPane(0xE902, TRUE);
    ASSERT_NE(nullptr, pPane);

    CUIXMDIChildWnd* pDoc = frame->ControlBarToTabbedDocument(pPane);
    ASSERT_NE(nullptr, pDoc);
    Pump();
    EXPECT_EQ(pDoc, pPane->GetParent());
    EXPECT_TRUE(pPane->IsMDITabbed());
    EXPECT_EQ(_T("Pane"), pDoc->GetFrameText());

    EXPECT_TRUE(frame->TabbedDocumentToControlBar(pDoc));
    Pump();
    EXPECT_EQ(frame.get(), pPane->GetParent());
    EXPECT_FALSE(pPane->IsMDITabbed());
    EXPECT_TRUE(pPane->IsWindowVisible());

    // Closed with its document: hidden and handed back to the frame.
    pDoc = frame->ControlBarToTabbedDocument(pPane);
    ASSERT_NE(nullptr, pDoc);
    pDoc->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_TRUE(::IsWindow(pPane->GetSafeHwnd()));
    EXPECT_EQ(frame.get(), pPane->GetParent());
    EXPECT_FALSE(pPane->IsWindowVisible());
    EXPECT_TRUE(frame->IsHiddenTabbedDocumentPane(pPane));
    RemovePane(pPane);
}

// ---- Frame ----

// A context-menu manager that records the menus it is asked to track and answers a chosen command.
class CRecordingMenuManager : public CUIXContextMenuManager
{
public:
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd*, BOOL) override
    {
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
            TCHAR szText[64] = {};
            ::GetMenuString(hMenu, i, szText, 64, MF_BYPOSITION);
            items.push_back(szText);
            checked.push_back((::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_CHECKED) != 0);
        }
        return answer;
    }
    std::vector<CString> items;
    std::vector<bool> checked;
    UINT answer = 0;
};

TEST_F(MDITest, RightClickOnTheTabOfAHostedPaneOffersTheTabbedDocumentItem)
{
    CUIXDockingControlBar* pPane = AddPane(0xE903, FALSE);
    ASSERT_NE(nullptr, pPane);
    AddChild(_T("Doc"));
    UIX_MDI_TAB_PARAMS params;
    params.closeButtonMode = 1;
    Client().EnableTabGroups(TRUE, params);
    CUIXMDIChildWnd* pDoc = frame->ControlBarToTabbedDocument(pPane);
    ASSERT_NE(nullptr, pDoc);
    Client().UpdateTabs();
    Pump();
    CUIXTabWnd* pGroup = pDoc->GetRelatedTabGroup();
    ASSERT_NE(nullptr, pGroup);
    const int iTab = pGroup->GetTabFromHwnd(pDoc->GetSafeHwnd());
    pGroup->SetActiveTab(iTab);
    Pump();
    ASSERT_EQ(pDoc->GetSafeHwnd(), Active());
    CRect rectTab, rectClose;
    ASSERT_TRUE(pGroup->GetTabRect(iTab, rectTab));
    pGroup->GetTabRectEx(iTab, rectClose);

    CRecordingMenuManager manager;
    g_pContextMenuMgr = &manager;
    auto rightClick = [&](CPoint ptTab) {
        pGroup->ClientToScreen(&ptTab);
        frame->SendMessage(WM_CONTEXTMENU, (WPARAM)Client().GetSafeHwnd(), MAKELPARAM(ptTab.x, ptTab.y));
        Pump();
    };
    // On the close button: no menu.
    if (!rectClose.IsRectEmpty()) {
        rightClick(rectClose.CenterPoint());
        EXPECT_TRUE(manager.items.empty());
    }
    rightClick(CPoint(rectTab.left + 3, rectTab.CenterPoint().y));
    manager.answer = CUIXMDIFrameWnd::tabbedDocumentCommand;
    rightClick(CPoint(rectTab.left + 3, rectTab.CenterPoint().y));
    g_pContextMenuMgr = NULL;
    ASSERT_EQ(2u, manager.items.size());
    EXPECT_EQ(_T("&Tabbed Document"), manager.items[0]);
    EXPECT_TRUE(manager.checked[0]);
    // The second time the item was chosen: the document became a pane again.
    EXPECT_EQ(frame.get(), pPane->GetParent());
    EXPECT_FALSE(pPane->IsMDITabbed());
    RemovePane(pPane);
}

TEST_F(MDITest, RightClickOnTheCaptionOfAHostedPaneOffersThePanesOptions)
{
    CUIXDockingControlBar* pPane = AddPane(0xE904, TRUE);
    ASSERT_NE(nullptr, pPane);
    CUIXMDIChildWnd* pDoc = frame->ControlBarToTabbedDocument(pPane);
    ASSERT_NE(nullptr, pDoc);
    CUIXMDIChildWnd* pPlain = AddChild(_T("Plain"));
    for (CUIXMDIChildWnd* pChild : {pDoc, pPlain})
        Client().SendMessage(WM_MDIRESTORE, (WPARAM)pChild->GetSafeHwnd());
    Pump();
    ASSERT_FALSE(pDoc->IsZoomed());

    CRecordingMenuManager manager;
    g_pContextMenuMgr = &manager;
    auto rightClick = [&](CUIXMDIChildWnd* pChild, UINT nHitTest) {
        CRect rectWindow;
        pChild->GetWindowRect(rectWindow);
        const CPoint ptCaption(rectWindow.CenterPoint().x, rectWindow.top + 8);
        pChild->SendMessage(WM_NCRBUTTONUP, nHitTest, MAKELPARAM(ptCaption.x, ptCaption.y));
        Pump();
    };
    // Another part of the frame and a child without a pane leave the options alone.
    rightClick(pDoc, HTCLOSE);
    rightClick(pPlain, HTCAPTION);
    EXPECT_TRUE(manager.items.empty());
    rightClick(pDoc, HTCAPTION);
    g_pContextMenuMgr = NULL;
    ASSERT_EQ(5u, manager.items.size());
    EXPECT_EQ(_T("&Tabbed Document"), manager.items[2]);
    EXPECT_TRUE(manager.checked[2]);

    EXPECT_TRUE(frame->TabbedDocumentToControlBar(pDoc));
    Pump();
    RemovePane(pPane);
}

TEST_F(MDITest, CloseWhileADocumentPreviewsOnlyClosesThePreview)
{
    CUIXMDIChildWnd* pA = AddChild(_T("A"));
    frame->SetPrintPreviewChild(pA);
    frame->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd()));
    EXPECT_TRUE(::IsWindow(pA->GetSafeHwnd()));
    EXPECT_EQ(nullptr, frame->GetPrintPreviewChild());
}

std::vector<UINT> filteredMessages;
BOOL WINAPI RecordFilter(UINT message, DWORD dwFlag)
{
    if (dwFlag == MSGFLT_ADD)
        filteredMessages.push_back(message);
    return TRUE;
}

TEST(MDIFrame, AdmitsTheThumbnailMessagesThroughTheMessageFilter)
{
    auto savedFilter = g_uixGlobalData.pfnChangeWindowMessageFilter;
    BOOL bSavedWin7 = g_uixGlobalData.isWin7OrLater;
    g_uixGlobalData.pfnChangeWindowMessageFilter = &RecordFilter;
    g_uixGlobalData.isWin7OrLater = TRUE;
    filteredMessages.clear();
    {
        CUIXMDIFrameWnd frameObject;
    }
    g_uixGlobalData.pfnChangeWindowMessageFilter = savedFilter;
    g_uixGlobalData.isWin7OrLater = bSavedWin7;
    EXPECT_EQ((std::vector<UINT>{WM_DWMSENDICONICTHUMBNAIL, WM_DWMSENDICONICLIVEPREVIEWBITMAP}), filteredMessages);
}

TEST_F(MDITest, WindowMenuShowsTheLibraryItemInsteadOfTheMoreWindowsEntry)
{
    CMenu menuBar;
    menuBar.CreateMenu();
    CMenu window;
    window.CreatePopupMenu();
    window.AppendMenu(MF_STRING, ID_WINDOW_CASCADE, _T("&Cascade"));
    menuBar.AppendMenu(MF_POPUP, (UINT_PTR)window.Detach(), _T("&Window"));
    HMENU hWindow = frame->GetWindowMenuPopup(menuBar.GetSafeHmenu());
    ASSERT_NE((HMENU)NULL, hWindow);
    frame->MDISetMenu(&menuBar, CMenu::FromHandle(hWindow));
    for (int i = 0; i < 11; i++) {
        CString title;
        title.Format(_T("Doc %d"), i);
        AddChild(title);
    }
    Client().SendMessage(WM_MDIREFRESHMENU);
    // The system lists nine documents and its own more-windows entry.
    EXPECT_NE((UINT)-1, ::GetMenuState(hWindow, 0xFF09, MF_BYCOMMAND));
    const UINT kWindowsDialog = 0x8123;
    frame->SetWindowsDialog(kWindowsDialog, _T("&Windows..."));

    // The popup is built from the menu template, which lists no documents.
    CMenu popupMenu;
    popupMenu.CreatePopupMenu();
    popupMenu.AppendMenu(MF_STRING, ID_WINDOW_CASCADE, _T("&Cascade"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    pPopup->HMenu = popupMenu.GetSafeHmenu();
    pPopup->GetMenuBar()->ImportFromMenu(popupMenu.GetSafeHmenu(), TRUE);
    ASSERT_TRUE(frame->ShowPopupMenu(pPopup));
    std::vector<UINT> ids;
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    for (int i = 0; i < pBar->GetCount(); i++)
        ids.push_back(pBar->GetButton(i)->CommandId);
    pPopup->HMenu = NULL;
    delete pPopup;
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), 0xFF09u));
    EXPECT_EQ(kWindowsDialog, ids.back());
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), 0xFF00u));
    menuBar.DestroyMenu();
}

TEST_F(MDITest, AcceleratorWhileAPopupIsOpenOnlyClosesThePopup)
{
    AddChild(_T("A"));
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 0x8200, _T("Item"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    ASSERT_TRUE(pPopup->Create(frame.get(), 100, 100, menu.Detach(), FALSE, TRUE));
    Pump();
    ASSERT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
    // An accelerator's command: the high word is 1.
    EXPECT_TRUE(frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_NEW, 1), 0) != 0 ||
                CUIXPopupMenu::GetActivePopupMenu() == NULL);
    Pump();
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
    // The command itself did not run: no new window.
    int nChildren = 0;
    for (HWND h = ::GetWindow(Client().GetSafeHwnd(), GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
        nChildren += DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(h)) != NULL;
    EXPECT_EQ(1, nChildren);
}

} // namespace

namespace {

// What the help mode looks like from inside its loop: a thread timer looks first, then moves the mouse over the
// bar, looks at the cursor and ends the mode with Esc.
struct HelpModeProbe
{
    static void CALLBACK Tick(HWND, UINT, UINT_PTR idEvent, DWORD)
    {
        if (step++ == 0) {
            toolbarsInHelpMode = CUIXToolBar::IsHelpMode();
            ::PostMessage(bar, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
            return;
        }
        ::KillTimer(NULL, idEvent);
        cursor = ::GetCursor();
        ::PostMessage(frame, WM_KEYDOWN, VK_ESCAPE, 1);
    }
    static int step;
    static BOOL toolbarsInHelpMode;
    static HCURSOR cursor;
    static HWND bar;
    static HWND frame;
};
int HelpModeProbe::step = 0;
BOOL HelpModeProbe::toolbarsInHelpMode = FALSE;
HCURSOR HelpModeProbe::cursor = NULL;
HWND HelpModeProbe::bar = NULL;
HWND HelpModeProbe::frame = NULL;

} // namespace

TEST_F(MDITest, ShiftF1EntersContextHelpWithTheToolbarsAndEscLeavesIt)
{
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    bar.InsertButton(new CUIXToolbarButton(4700, -1, _T("A")));
    frame->RecalcLayout();
    Pump();
    ACCEL accel = {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP};
    HACCEL hAccel = ::CreateAcceleratorTable(&accel, 1);
    HACCEL hSavedAccel = frame->m_hAccelTable;
    frame->m_hAccelTable = hAccel;
    BYTE keys[256] = {};
    ASSERT_TRUE(::GetKeyboardState(keys));
    BYTE shifted[256];
    memcpy(shifted, keys, sizeof(keys));
    shifted[VK_SHIFT] |= 0x80;
    ::SetKeyboardState(shifted);

    HelpModeProbe::step = 0;
    HelpModeProbe::toolbarsInHelpMode = FALSE;
    HelpModeProbe::cursor = NULL;
    HelpModeProbe::bar = bar.m_hWnd;
    HelpModeProbe::frame = frame->m_hWnd;
    const UINT_PTR idTimer = ::SetTimer(NULL, 0, 10, &HelpModeProbe::Tick);
    // The help mode's own loop runs inside this call until the probe's Esc.
    DispatchAsLoop(frame->m_hWnd, WM_KEYDOWN, VK_F1, 1);
    ::SetKeyboardState(keys);
    ::KillTimer(NULL, idTimer);
    frame->m_hAccelTable = hSavedAccel;
    ::DestroyAcceleratorTable(hAccel);

    EXPECT_EQ(2, HelpModeProbe::step) << "the help loop ran";
    EXPECT_TRUE(HelpModeProbe::toolbarsInHelpMode);
    HINSTANCE hCursors = AfxFindResourceHandle(MAKEINTRESOURCE(AFX_IDC_CONTEXTHELP), RT_GROUP_CURSOR);
    HCURSOR hHelp = ::LoadCursor(hCursors, MAKEINTRESOURCE(AFX_IDC_CONTEXTHELP));
    if (hHelp == NULL)
        hHelp = ::LoadCursor(NULL, IDC_HELP);
    EXPECT_EQ(hHelp, HelpModeProbe::cursor);
    EXPECT_FALSE(CUIXToolBar::IsHelpMode()) << "Esc ends the mode for the toolbars too";
    bar.DestroyWindow();
}

} // namespace mdi_test
