// The guide's MDI frame with its left pane floated over the documents by a drag of its caption, then a menu opened
// and closed (the menu bar's File or Window, a tab's menu, the Window menu's mode commands), all by input given
// through the X display with the program's idle passes between the steps, as a user's program runs them: the
// floating pane must still show on the display, as the window system lists it above the frame. The display is read
// outside the program (x_display_testing.h): Wine's own picture of the screen, which the program reads, stacks the
// windows as its list does whatever the display shows. (The frame clicked raises it on the display; the idle pass
// that puts the pane back above it runs while the menu shows, and Wine restacks a window on the display only when
// it comes first of all shown windows.)
#include "UIXDockManager.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXTabWnd.h"
#include "UIXToolbarButton.h"
#include "menu_testing.h"
#include "pump_testing.h"
#include "x_display_testing.h"
// The guide's frame, pane and looks; program_frame_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"
#include "minimal_frame.h"
#include "minimal_looks.h"

#include <afxpriv.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace floating_display_test {

namespace {

// The Window menu's commands that leave the tab groups for classic documents and come back.
const UINT kClassicMDI = 0x8121;
const UINT kTabGroups = 0x8122;
// The guide's frame on the screen: 1200 x 860 at the screen's corner.
const CRect kFrameRect(0, 0, 1200, 860);

class CDocumentWnd : public CUIXMDIChildWnd
{
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return view.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)) ? 0 : -1;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CColourWnd view;
};

BEGIN_MESSAGE_MAP(CDocumentWnd, CUIXMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The guide's MDI frame: a menu bar (File, View, Window), a toolbar, a status bar, a pane at each side and the
// documents; the Window menu also switches between tab groups and classic documents.
class CMenuFrame : public CGuideMDIFrame
{
public:
    ~CMenuFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

protected:
    CUIXMDIChildWnd* MakeDocument(LPCTSTR) override { return new CDocumentWnd; }
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CGuideMDIFrame::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu, file, view, window;
        menu.CreateMenu();
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
        file.AppendMenu(MF_STRING, ID_FILE_OPEN, _T("&Open..."));
        view.CreatePopupMenu();
        view.AppendMenu(MF_STRING, ID_VIEW_FIRST_PANE, _T("&First pane"));
        view.AppendMenu(MF_STRING, ID_VIEW_SECOND_PANE, _T("&Second pane"));
        window.CreatePopupMenu();
        window.AppendMenu(MF_STRING, ID_WINDOW_CASCADE, _T("&Cascade"));
        window.AppendMenu(MF_STRING, kClassicMDI, _T("C&lassic MDI"));
        window.AppendMenu(MF_STRING, kTabGroups, _T("&Tab Groups"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)view.Detach(), _T("&View"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)window.Detach(), _T("&Window"));
        m_hMenuDefault = menu.Detach();
        MDISetMenu(CMenu::FromHandle(m_hMenuDefault), CMenu::FromHandle(GetWindowMenuPopup(m_hMenuDefault)));
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
            return -1;
        toolBar.InsertButton(new CUIXToolbarButton(ID_FILE_NEW, -1, _T("New")));
        toolBar.InsertButton(new CUIXToolbarButton(ID_FILE_OPEN, -1, _T("Open")));
        const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!DockBarsAndPanes(*this, menuBar, toolBar, firstPane, secondPane))
            return -1;
        EnableTabbedDocumentConversion();
        GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        return 0;
    }
    afx_msg void OnFileNew()
    {
        CString strName;
        strName.Format(_T("Document %d"), ++documents);
        CreateDocumentWindow(strName, NULL);
    }
    afx_msg void OnFileOpen() {}
    afx_msg void OnClassicMDI() { GetClientArea().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS()); }
    afx_msg void OnTabGroups() { GetClientArea().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS()); }
    afx_msg void OnNewTabGroup(UINT nID) { MoveToNewTabGroup(GetClientArea(), nID == ID_WINDOW_NEW_VERT_GROUP); }
    afx_msg void OnMoveToTabGroup(UINT nID) { MoveToNeighbourTabGroup(GetClientArea(), nID == ID_WINDOW_MOVE_NEXT_GROUP); }
    DECLARE_MESSAGE_MAP()

private:
    int documents = 0;
};

BEGIN_MESSAGE_MAP(CMenuFrame, CGuideMDIFrame)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_NEW, &CMenuFrame::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CMenuFrame::OnFileOpen)
    ON_COMMAND(kClassicMDI, &CMenuFrame::OnClassicMDI)
    ON_COMMAND(kTabGroups, &CMenuFrame::OnTabGroups)
    ON_COMMAND_RANGE(ID_WINDOW_NEW_VERT_GROUP, ID_WINDOW_NEW_HORZ_GROUP, &CMenuFrame::OnNewTabGroup)
    ON_COMMAND_RANGE(ID_WINDOW_MOVE_PREV_GROUP, ID_WINDOW_MOVE_NEXT_GROUP, &CMenuFrame::OnMoveToTabGroup)
END_MESSAGE_MAP()

enum class Documents
{
    TabGroups,
    OneStrip,
    Classic
};

// What the user does once the pane floats.
enum class Trigger
{
    FileMenuClicked,   // File on the menu bar clicked, Escape twice
    WindowMenuClicked, // Window on the menu bar clicked, Escape twice
    TabMenu,           // a right click on the active document's tab, Escape
    ClassicMDICommand, // Window > Classic MDI clicked
    TabGroupsCommand,  // Window > Tab Groups clicked (from classic documents)
};

struct MenuCase
{
    const char* name;
    int look; // in kLooks
    Documents documents;
    Trigger trigger;
};

const MenuCase kCases[] = {
    {"FileMenu2010Blue", 7, Documents::TabGroups, Trigger::FileMenuClicked},
    {"FileMenuWindows", 0, Documents::TabGroups, Trigger::FileMenuClicked},
    {"FileMenu2007BlackOneStrip", 4, Documents::OneStrip, Trigger::FileMenuClicked},
    {"FileMenu2010BlueClassic", 7, Documents::Classic, Trigger::FileMenuClicked},
    {"WindowMenu2010Blue", 7, Documents::TabGroups, Trigger::WindowMenuClicked},
    {"TabMenu2010Blue", 7, Documents::TabGroups, Trigger::TabMenu},
    {"ClassicMDICommand2010Blue", 7, Documents::TabGroups, Trigger::ClassicMDICommand},
    {"TabGroupsCommand2007Black", 4, Documents::Classic, Trigger::TabGroupsCommand},
};

void PrintTo(const MenuCase& menuCase, std::ostream* os)
{
    *os << menuCase.name;
}

// Real input through the X display, as a hand gives it; a failed step fails the test. After each step the program's
// loop runs as it does between a user's inputs, its idle pass included.
void MoveTo(CPoint pt)
{
    EXPECT_TRUE(XMoveTo(pt)) << "the display did not take the move to " << pt.x << ", " << pt.y;
    RunAsTheProgramLoop();
}
void Button(bool bDown, int nButton = 1)
{
    EXPECT_TRUE(XButton(bDown, nButton)) << "the display did not take the button";
    RunAsTheProgramLoop();
}
void Click(CPoint pt, int nButton = 1)
{
    MoveTo(pt);
    Button(true, nButton);
    Button(false, nButton);
}
void PressKey(const wchar_t* keysym, WORD wVk)
{
    EXPECT_TRUE(XKey(keysym, wVk, true)) << "the display did not take a key";
    RunAsTheProgramLoop();
    EXPECT_TRUE(XKey(keysym, wVk, false)) << "the display did not take a key";
    RunAsTheProgramLoop();
}
// The program's loop for a while, as it runs while the user looks.
void RunTheLoopFor(DWORD dwMs)
{
    const DWORD dwStart = ::GetTickCount();
    do
        RunAsTheProgramLoop();
    while (::GetTickCount() - dwStart < dwMs);
}

// Clicks the menu bar's item with the text; the popup menu it opens, NULL when none opens.
CUIXPopupMenu* OpenMenu(CUIXMenuBar& menuBar, LPCTSTR lpszItem)
{
    for (int i = 0; i < menuBar.GetCount(); i++) {
        if (menuBar.GetButton(i)->Text != lpszItem)
            continue;
        CRect rectItem;
        menuBar.GetItemRect(i, rectItem);
        menuBar.ClientToScreen(rectItem);
        Click(rectItem.CenterPoint());
        PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 10000);
        RunTheLoopFor(300);
        return CUIXPopupMenu::GetActivePopupMenu();
    }
    return NULL;
}

// Clicks the item of the open popup menu that carries the command.
bool ClickMenuCommand(CUIXPopupMenu* pMenu, UINT nCommand)
{
    if (pMenu == NULL)
        return false;
    CUIXPopupMenuBar* pItems = pMenu->GetMenuBar();
    for (int i = 0; i < pItems->GetCount(); i++) {
        if (pItems->GetButton(i)->CommandId != nCommand)
            continue;
        CRect rectItem;
        pItems->GetItemRect(i, rectItem);
        pItems->ClientToScreen(rectItem);
        Click(rectItem.CenterPoint());
        return true;
    }
    return false;
}

} // namespace

class FloatingPaneAfterMenuTest : public ::testing::TestWithParam<MenuCase>
{
protected:
    void SetUp() override
    {
        std::wstring why;
        if (!XDisplayCapturable(&why) || !XDisplayInput(&why))
            GTEST_SKIP() << "the X display cannot be read or driven here: " << CStringA(why.c_str()).GetString();
        SetLook(kLooks[GetParam().look]);
        frame = std::make_unique<CMenuFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Guide MDI"), WS_OVERLAPPEDWINDOW, kFrameRect));
        for (int i = 0; i < 3; i++)
            frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        UIX_MDI_TAB_PARAMS params;
        params.stripCloseButton = 1;
        if (GetParam().documents == Documents::TabGroups)
            frame->GetClientArea().EnableTabGroups(TRUE, params);
        else if (GetParam().documents == Documents::OneStrip)
            frame->GetClientArea().EnablePlainTabs(TRUE, params);
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        frame->UpdateWindow();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 10000));
        RunAsTheProgramLoop();
    }
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            XButton(false);
        if (CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu())
            pMenu->SendMessage(WM_CLOSE);
        frame.reset();
        Pump();
        SetLook(kLooks[0]);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
        Pump();
    }

    // The left pane's caption (at (60, 80) on the frame's screen) dragged onto the documents, in 30 steps, and
    // released.
    void FloatTheLeftPaneByItsCaption()
    {
        CContentPane& pane = frame->firstPane;
        const CPoint ptFrom(60, 80), ptTo(650, 440);
        CRect rectCaption;
        pane.GetWindowRect(rectCaption);
        rectCaption.bottom = rectCaption.top + pane.GetCaptionHeight();
        ASSERT_TRUE(rectCaption.PtInRect(ptFrom)) << "the pane's caption is not where the guide's frame has it";
        MoveTo(ptFrom);
        Button(true);
        for (int i = 1; i <= 30; i++)
            MoveTo(ptFrom + CPoint((ptTo.x - ptFrom.x) * i / 30, (ptTo.y - ptFrom.y) * i / 30));
        Button(false);
        ASSERT_TRUE(PumpUntil([&] { return pane.GetParentMiniFrame() != NULL; }, 10000)) << "the pane does not float";
        RunAsTheProgramLoop();
    }
    // The floating pane's frame shows on the display as the program painted it: the display's pixels over its
    // rectangle, held against the frame's own, until they agree or the bound passes. The number that differ.
    int FloatingPixelsHidden(DWORD dwBoundMs, const wchar_t* shot)
    {
        CUIXMiniFrameWnd* pMiniFrame = frame->firstPane.GetParentMiniFrame();
        if (pMiniFrame == NULL)
            return -1;
        const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
        int nDiffering = -1;
        ScreenPicture display;
        std::wstring why;
        CaptureXDisplayUntil(
            display,
            [&](const ScreenPicture& captured) {
                const ScreenPicture own = WindowPixels(hMiniFrame);
                nDiffering = CountDifferentPixels(captured, own, &own.rect, 8);
                return nDiffering == 0;
            },
            dwBoundMs, &why);
        EXPECT_TRUE(why.empty()) << CStringA(why.c_str()).GetString();
        SavePictureShot(display, shot);
        return nDiffering;
    }
    bool FloatingFrameListedAboveTheFrame()
    {
        CUIXMiniFrameWnd* pMiniFrame = frame->firstPane.GetParentMiniFrame();
        if (pMiniFrame == NULL || !pMiniFrame->IsWindowVisible())
            return false;
        for (HWND hWnd = ::GetWindow(frame->GetSafeHwnd(), GW_HWNDPREV); hWnd != NULL;
             hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
            if (hWnd == pMiniFrame->GetSafeHwnd())
                return true;
        }
        return false;
    }
    // The frame and its floating frames stand on the display in the window system's order.
    bool StackedAsListed()
    {
        const HWND hFrame = frame->GetSafeHwnd();
        const WindowFilter frameAndFloating = [&](HWND hWnd) {
            return hWnd == hFrame || (::GetWindow(hWnd, GW_OWNER) == hFrame &&
                                      DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hWnd)) != NULL);
        };
        std::vector<HWND> onDisplay;
        std::vector<HWND> listed = WindowSystemStacking(frameAndFloating);
        XDisplayStacking(onDisplay, frameAndFloating);
        return onDisplay == listed;
    }
    void Give(Trigger trigger)
    {
        switch (trigger) {
        case Trigger::FileMenuClicked:
        case Trigger::WindowMenuClicked:
            ASSERT_NE(nullptr, OpenMenu(frame->menuBar, trigger == Trigger::FileMenuClicked ? _T("&File") : _T("&Window")));
            PressKey(L"Escape", VK_ESCAPE);
            PressKey(L"Escape", VK_ESCAPE);
            break;
        case Trigger::TabMenu: {
            CUIXTabWnd* pGroup = frame->GetClientArea().GetActiveChildGroup();
            ASSERT_NE(nullptr, pGroup);
            CRect rectTab;
            pGroup->GetTabRect(pGroup->GetActiveTab(), rectTab);
            pGroup->ClientToScreen(rectTab);
            Click(rectTab.CenterPoint(), 3);
            ASSERT_TRUE(PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 10000))
                << "a right click on the tab opens no menu";
            RunTheLoopFor(300);
            PressKey(L"Escape", VK_ESCAPE);
            break;
        }
        case Trigger::ClassicMDICommand:
        case Trigger::TabGroupsCommand:
            ASSERT_TRUE(ClickMenuCommand(OpenMenu(frame->menuBar, _T("&Window")),
                                         trigger == Trigger::ClassicMDICommand ? kClassicMDI : kTabGroups));
            break;
        }
        Pump();
    }

    std::unique_ptr<CMenuFrame> frame;
};

// The pane floats over the documents and shows there; the menu opens and closes; 2.5 s later (the bound of the
// wait) the display still shows the floating pane wherever the window system lists it on top.
TEST_P(FloatingPaneAfterMenuTest, TheFloatingPaneStillShowsOnTheDisplay)
{
    FloatTheLeftPaneByItsCaption();
    ASSERT_TRUE(FloatingFrameListedAboveTheFrame());
    EXPECT_TRUE(StackedAsListed()) << "the display stacks the floated pane otherwise";
    const std::wstring name = CString(GetParam().name).GetString();
    ASSERT_EQ(0, FloatingPixelsHidden(5000, (L"floating_display_" + name + L"_floated").c_str()))
        << "the floating pane does not show on the display once floated";
    Give(GetParam().trigger);
    const int nHidden = FloatingPixelsHidden(2500, (L"floating_display_" + name).c_str());
    EXPECT_TRUE(StackedAsListed()) << "the display stacks the frame and its floating frames otherwise";
    ASSERT_TRUE(FloatingFrameListedAboveTheFrame()) << "the window system lists the floating pane under its frame";
    EXPECT_EQ(0, nHidden) << "pixels of the floating pane that the display does not show";
    // Over the whole frame, the display shows what the window system says is on top at each point.
    CRect rectFrame;
    frame->GetWindowRect(rectFrame);
    ScreenPicture display, expected;
    CRect rectDiffering;
    const int nDiffering = DisplayAgainstWindowSystem(rectFrame, 2500, display, expected, rectDiffering);
    SavePictureShot(expected, (L"floating_display_" + name + L"_expected").c_str());
    EXPECT_EQ(0, nDiffering) << "pixels of the frame the display shows otherwise than the window system, within "
                             << rectDiffering.left << ", " << rectDiffering.top << ", " << rectDiffering.right << ", "
                             << rectDiffering.bottom;
}

// The guide's frame in a look that draws the frame itself (2007, 2010) answers the sizing codes on its edges and is
// sized by them with the mouse (through the X display), as in the Windows look: dragged 60 pixels in from its right
// edge, its bottom edge, its bottom right corner and the corner's last pixel where the frame's region holds it. The
// system takes such a frame, which gave up WS_BORDER, for a dialog frame: it answers no sizing code and sizes nothing.
class FrameEdgesTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        std::wstring why;
        if (!XDisplayInput(&why))
            GTEST_SKIP() << "no input through the X display here: " << CStringA(why.c_str()).GetString();
        SetLook(kLooks[GetParam()]);
        frame = std::make_unique<CMenuFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Guide MDI"), WS_OVERLAPPEDWINDOW, kFrameRect));
        frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        frame->UpdateWindow();
        RunAsTheProgramLoop();
    }
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            XButton(false);
        frame.reset();
        Pump();
        SetLook(kLooks[0]);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
        Pump();
    }
    std::unique_ptr<CMenuFrame> frame;
};

TEST_P(FrameEdgesTest, TheFrameIsSizedByItsEdgesAndCorners)
{
    const struct
    {
        CPoint point;
        UINT hit;
        CSize drag;
    } edges[] = {
        {CPoint(1199, 400), HTRIGHT, CSize(-60, 0)},
        {CPoint(1197, 857), HTBOTTOMRIGHT, CSize(-60, -60)},
        {CPoint(1199, 859), HTBOTTOMRIGHT, CSize(-60, -60)},
        {CPoint(600, 859), HTBOTTOM, CSize(0, -60)},
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(testing::Message() << "at " << edge.point.x << ", " << edge.point.y);
        frame->SetWindowPos(NULL, kFrameRect.left, kFrameRect.top, kFrameRect.Width(), kFrameRect.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
        RunAsTheProgramLoop();
        // The 2007 and 2010 looks round the frame's corners: the corner's last pixel shows what lies behind the
        // frame, and the mouse there reaches that, as it would on any system.
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        if (frame->GetWindowRgn(rgn) != ERROR && !rgn.PtInRegion(edge.point.x - kFrameRect.left, edge.point.y - kFrameRect.top))
            continue;
        EXPECT_EQ(edge.hit, (UINT)frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(edge.point.x, edge.point.y)));
        // The system sizes the frame in a loop of its own: the drag is given whole, then the loop runs it.
        std::vector<std::wstring> steps = {L"move:" + std::to_wstring(edge.point.x) + L":" + std::to_wstring(edge.point.y),
                                           L"wait:50", L"press:1", L"wait:50"};
        for (int i = 1; i <= 6; i++) {
            const CPoint pt = edge.point + CPoint(edge.drag.cx * i / 6, edge.drag.cy * i / 6);
            steps.push_back(L"move:" + std::to_wstring(pt.x) + L":" + std::to_wstring(pt.y));
            steps.push_back(L"wait:30");
        }
        steps.push_back(L"release:1");
        ASSERT_TRUE(GiveXDisplayInput(steps));
        PumpUntil([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 3000);
        RunTheLoopFor(200);
        CRect rect;
        frame->GetWindowRect(rect);
        EXPECT_EQ(kFrameRect.Width() + edge.drag.cx, rect.Width());
        EXPECT_EQ(kFrameRect.Height() + edge.drag.cy, rect.Height());
        EXPECT_EQ(kFrameRect.TopLeft(), rect.TopLeft());
    }
    // The frame laid out again at its new size: the status bar along its bottom.
    CRect rectClient, rectStatus;
    frame->GetClientRect(rectClient);
    frame->statusBar.GetWindowRect(rectStatus);
    frame->ScreenToClient(rectStatus);
    EXPECT_EQ(rectClient.bottom, rectStatus.bottom);
}

INSTANTIATE_TEST_SUITE_P(Looks, FrameEdgesTest, ::testing::Values(0, 3, 7, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(CStringA(kLooks[info.param].name)); });

INSTANTIATE_TEST_SUITE_P(Menus, FloatingPaneAfterMenuTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

} // namespace floating_display_test
