// The dock manager's menu of bars opened by a right click in a real dock site, its items read from the open popup,
// its commands; print preview hiding and showing bars; messages sent to every bar.
#include "UIXDockBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXTabbedControlBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "canvas_testing.h"
#include "pane_testing.h"

#include <afxpriv.h>

#include <string>
#include <vector>

namespace {

// Passed as the extra command id in one table case below. The other cases pass 0 and expect
// neither the item nor a separator in front of it.
const UINT kCustomize = 0x8400;

// An item of the open menu: its command and text ("-" for a separator).
struct Item
{
    // Separators are stored as id 0 with the text "-", so a whole menu, grouping included, can be
    // compared as one vector.
    UINT id;
    std::wstring text;
    bool operator==(const Item& other) const { return id == other.id && text == other.text; }
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Item.
// Without it a failed comparison prints raw bytes instead of ids and texts.
void PrintTo(const Item& item, std::ostream* os)
{
    *os << item.id << ":" << testing::PrintToString(item.text);
}

// Stands in for a menu entry during a command update. No menu or control is attached to it, so
// both overrides keep the base class from acting on one. The check stays -1 until a handler calls
// SetCheck, which tells "nobody answered" (-1) apart from "unchecked" (0) and "checked" (1).
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL) override {}
    void SetCheck(int nCheck) override { check = nCheck; }
    int check = -1;
};

// A window in a bar that counts the messages it receives.
class CCountingChild : public CWnd
{
public:
    // Records the probe and still hands every message to the base class, so the window otherwise
    // behaves like a plain CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kProbe)
            received.push_back(lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Messages from WM_APP upward are left to applications, so no system message is counted by
    // mistake.
    static const UINT kProbe = WM_APP + 77;
    std::vector<LPARAM> received;
};

class BarsMenuTest : public PaneFixture
{
protected:
    // The popup is closed first, while the frame and bars it refers to still exist. The toolbar
    // objects are deleted last, so they outlive the base class teardown.
    void TearDown() override
    {
        ClosePopup();
        PaneFixture::TearDown();
        toolBars.clear();
    }
    // Returns a reference into toolBars. It stays valid when more bars are added, because the
    // vector moves only the unique_ptrs and not the toolbars themselves.
    CUIXToolBar& NewToolBar(UINT nID, LPCTSTR lpszName, BOOL bPermanent = FALSE)
    {
        toolBars.emplace_back(new CUIXToolBar);
        CUIXToolBar& bar = *toolBars.back();
        // EXPECT and not ASSERT: a failing ASSERT does a plain return, which does not compile in a
        // function that returns a value.
        EXPECT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID));
        bar.SetWindowText(lpszName);
        bar.InsertButton(new CUIXToolbarButton(1001, -1, _T("Go")));
        bar.Permanent = bPermanent;
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame.Docking().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        return bar;
    }
    CTestPane& NamedPane(UINT nID, LPCTSTR lpszName, DWORD dwBarStyle = UIX_DEFAULT_PANE_STYLE)
    {
        CTestPane& pane = NewPane(nID, CSize(120, 200), dwBarStyle);
        pane.SetWindowText(lpszName);
        EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
        return pane;
    }
    // A right click on the bar, as the message loop hands it over.
    void RightClick(CWnd& wnd)
    {
        // WM_CONTEXTMENU carries screen coordinates, and GetWindowRect returns those already, so
        // the centre is packed without conversion. The final Pump handles what the click posted,
        // so callers can look for the popup straight away.
        CRect rect;
        wnd.GetWindowRect(rect);
        const CPoint point = rect.CenterPoint();
        wnd.SendMessage(WM_CONTEXTMENU, (WPARAM)wnd.GetSafeHwnd(), MAKELPARAM(point.x, point.y));
        Pump();
    }
    // Gives an empty vector when no popup is open as well as for a menu without entries. Tests
    // that expect a menu therefore assert the active popup before they compare items.
    std::vector<Item> OpenItems()
    {
        std::vector<Item> items;
        CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
        if (pPopup == NULL)
            return items;
        CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
        for (int i = 0; i < pBar->GetCount(); i++) {
            if (pBar->GetButtonStyle(i) & TBBS_SEPARATOR)
                items.push_back({0, L"-"});
            else
                items.push_back({pBar->GetItemID(i), std::wstring((LPCWSTR)pBar->GetButtonText(i))});
        }
        return items;
    }
    // Works with no popup open too: it then only pumps messages. That is why TearDown can call it
    // after a test that has already closed its menu.
    void ClosePopup()
    {
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        Pump();
    }
    // Sends the update the way MFC does for a menu item, through the frame's command routing, and
    // returns what a handler set: 1, 0, or -1 when none called SetCheck.
    int CheckOf(UINT nID)
    {
        CRecordingCmdUI cmdUI;
        cmdUI.m_nID = nID;
        frame.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &cmdUI, NULL);
        return cmdUI.check;
    }

    // Owns the toolbars; the references handed out by NewToolBar end when this is cleared.
    std::vector<std::unique_ptr<CUIXToolBar>> toolBars;
};

TEST_F(BarsMenuTest, ToolbarsComeFirstThenASeparatorThenPanesAndTheExtraItem)
{
    NewToolBar(201, _T("Standard"));
    NewToolBar(202, _T("Script"));
    NewToolBar(203, _T("Menu"), TRUE);  // cannot be closed
    // Registered under 202 like "Script". The expected lists hold 202 once, with the first bar's
    // name.
    NewToolBar(202, _T("Script again")); // a repeated id
    CTestPane& tables = NamedPane(301, _T("Tables"));
    // A docked pane without the close bit: 302 appears in none of the expected lists, whereas the
    // equally unclosable 304 does, because it is a tab.
    NamedPane(302, _T("Pinned"), UIX_DEFAULT_PANE_STYLE & ~UIX_BARSTYLE_CLOSE);
    // Two tabs, one of them not closable: both are listed, the tabbed pane itself is not.
    CTestPane& records = NamedPane(303, _T("Records"));
    CTestPane& pages = NamedPane(304, _T("Pages"), UIX_DEFAULT_PANE_STYLE & ~UIX_BARSTYLE_CLOSE);
    CUIXDockingControlBar* pTabbed = NULL;
    ASSERT_NE(nullptr, pages.AttachToTabWnd(&records, UIX_DOCKMETHOD_UNKNOWN, TRUE, pTabbed));
    ASSERT_NE(nullptr, pTabbed);
    // The tabbed bar gets the same style as the listed pane 301, so its absence from the menu
    // cannot be put down to a missing close bit.
    pTabbed->SetControlBarStyle(UIX_DEFAULT_PANE_STYLE);
    frame.RecalcLayout();
    Pump();

    // Off at first: a right click shows no menu.
    RightClick(tables);
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());

    struct Case
    {
        const char* name;
        BOOL toolbarsOnly;
        UINT extra;
        std::vector<Item> items;
    } cases[] = {
        {"every bar", FALSE, 0,
         {{201, L"Standard"}, {202, L"Script"}, {0, L"-"}, {301, L"Tables"}, {303, L"Records"}, {304, L"Pages"}}},
        {"toolbars only", TRUE, 0, {{201, L"Standard"}, {202, L"Script"}}},
        {"with the extra item", TRUE, kCustomize,
         {{201, L"Standard"}, {202, L"Script"}, {0, L"-"}, {kCustomize, L"Customize..."}}},
    };
    // All cases run on the same frame and bars; each pass only sets the menu options anew and must
    // close its popup before the next right click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.Docking().EnableControlBarsMenu(TRUE, c.toolbarsOnly, c.extra, _T("Customize..."));
        RightClick(*frame.Docking().FindDockBar(CBRS_ALIGN_TOP, FALSE));
        ASSERT_NE(nullptr, CUIXPopupMenu::GetActivePopupMenu());
        EXPECT_EQ(c.items, OpenItems());
        ClosePopup();
        // The flag has to drop when the menu closes, as check marks are answered only while a menu
        // is open.
        EXPECT_FALSE(frame.Docking().m_bControlBarsMenuActive);
    }
}

TEST_F(BarsMenuTest, ACommandTogglesTheBarAndTheCheckMarkFollowsWhileTheMenuIsOpen)
{
    CUIXToolBar& standard = NewToolBar(201, _T("Standard"));
    CTestPane& tables = NamedPane(301, _T("Tables"));
    // The frame's view follows the client area.
    CWnd view;
    ASSERT_TRUE(view.Create(AfxRegisterWndClass(0), NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame,
                            AFX_IDW_PANE_FIRST));
    // Converts to the frame's client coordinates, the system GetClientAreaBounds uses, so the two
    // rectangles can be compared directly. It measures afresh on each call.
    auto viewRect = [&] {
        CRect rect;
        view.GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    };
    frame.RecalcLayout();
    frame.Docking().EnableControlBarsMenu(TRUE);
    const CRect rectClientBefore = frame.Docking().GetClientAreaBounds();
    EXPECT_EQ(rectClientBefore, viewRect());

    RightClick(standard);
    ASSERT_NE(nullptr, CUIXPopupMenu::GetActivePopupMenu());
    EXPECT_EQ(1, CheckOf(301));
    // A bar's own control id serves as its menu command: 301 toggles the pane with id 301. It is
    // sent while the popup is still open.
    frame.SendMessage(WM_COMMAND, 301);
    EXPECT_FALSE(tables.IsVisible());
    // The frame gave the pane's room to the client area.
    EXPECT_LT(frame.Docking().GetClientAreaBounds().left, rectClientBefore.left);
    EXPECT_EQ(frame.Docking().GetClientAreaBounds(), viewRect());
    ClosePopup();
    // Outside an open menu the updates are not answered.
    EXPECT_EQ(-1, CheckOf(301));

    // The menu has to be opened again, since the check mark is answered only then. The second 301
    // must restore exactly the rectangle measured at the start.
    RightClick(standard);
    EXPECT_EQ(0, CheckOf(301));
    frame.SendMessage(WM_COMMAND, 301);
    EXPECT_TRUE(tables.IsVisible());
    EXPECT_EQ(rectClientBefore, frame.Docking().GetClientAreaBounds());
    EXPECT_EQ(rectClientBefore, viewRect());
}

TEST_F(BarsMenuTest, HidingTheLastVisibleTabHidesItsTabbedBarAndShowingATabShowsTheBarAgain)
{
    CUIXToolBar& standard = NewToolBar(201, _T("Standard"));
    CUIXDockingControlBar* pTabbed = TabbedPair(301, 302, CSize(120, 200));
    ASSERT_TRUE(pTabbed != NULL);
    panes[0]->SetWindowText(_T("Tables"));
    panes[1]->SetWindowText(_T("Pages"));
    frame.RecalcLayout();
    frame.Docking().EnableControlBarsMenu(TRUE);
    const CRect rectClientBefore = frame.Docking().GetClientAreaBounds();

    // One tab hidden: the other keeps the bar where it was. Both hidden: the bar goes and the client area takes
    // its room. One shown again: the bar comes back with it.
    const struct
    {
        UINT nCommand;
        // The state expected after the command. Rows build on each other: 301 is hidden by the
        // first and not toggled again, so bFirstVisible is FALSE in all three, while 302 goes off
        // and on.
        BOOL bFirstVisible, bSecondVisible, bBarVisible;
    } steps[] = {{301, FALSE, TRUE, TRUE}, {302, FALSE, FALSE, FALSE}, {302, FALSE, TRUE, TRUE}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.nCommand);
        RightClick(standard);
        ASSERT_NE(nullptr, CUIXPopupMenu::GetActivePopupMenu());
        frame.SendMessage(WM_COMMAND, step.nCommand);
        ClosePopup();
        EXPECT_EQ(step.bFirstVisible, panes[0]->IsVisible());
        EXPECT_EQ(step.bSecondVisible, panes[1]->IsVisible());
        EXPECT_EQ(step.bBarVisible, pTabbed->IsWindowVisible());
        if (step.bBarVisible)
            EXPECT_EQ(rectClientBefore, frame.Docking().GetClientAreaBounds());
        else
            EXPECT_LT(frame.Docking().GetClientAreaBounds().left, rectClientBefore.left);
    }
}

// A command lays the frame out at once: before any message is handled, every toolbar shows what a full repaint
// would show, whether it moved in its row, came back or stayed where it was.
TEST_F(BarsMenuTest, AfterACommandEveryToolbarShowsItsPixelsAtOnce)
{
    CUIXToolBar& standard = NewToolBar(201, _T("Standard"));
    CUIXToolBar& script = NewToolBar(202, _T("Script"));
    CUIXToolBar& tools = NewToolBar(203, _T("Tools"));
    NamedPane(301, _T("Tables"));
    frame.RecalcLayout();
    frame.Docking().EnableControlBarsMenu(TRUE);
    Pump();

    // Each id comes twice: 201 and 301 are hidden in the first two passes and shown in the last
    // two, so the bars are checked with one, two, one and none of them hidden.
    const UINT commands[] = {201, 301, 201, 301};
    for (UINT nID : commands) {
        SCOPED_TRACE(testing::Message() << "command " << nID);
        // The click goes to the toolbar that no command hides, so there is a visible window to
        // click in every pass.
        RightClick(tools);
        ASSERT_NE(nullptr, CUIXPopupMenu::GetActivePopupMenu());
        frame.SendMessage(WM_COMMAND, nID);
        // Nothing may pump messages between the command and this loop: a pending WM_PAINT would
        // then be handled and cover up a toolbar that had not been painted yet.
        for (CUIXToolBar* pBar : {&standard, &script, &tools}) {
            if (pBar->IsWindowVisible()) {
                EXPECT_EQ(0, PixelsARepaintChanges(*pBar)) << pBar->GetDlgCtrlID();
            }
        }
        SaveWindowShot(frame, nID == 201 ? _T("bars_menu_toolbar") : _T("bars_menu_pane"));
        ClosePopup();
    }
}

TEST_F(BarsMenuTest, PrintPreviewHidesOnceAndShowsOnlyWhatItHid)
{
    CUIXToolBar& standard = NewToolBar(201, _T("Standard"));
    CUIXToolBar& script = NewToolBar(202, _T("Script"));
    CTestPane& tables = NamedPane(301, _T("Tables"));
    script.ShowBar(FALSE, FALSE, FALSE);
    frame.RecalcLayout();
    CUIXDockManager& docking = frame.Docking();

    docking.SetPrintPreviewMode(TRUE, NULL);
    EXPECT_FALSE(standard.IsWindowVisible());
    EXPECT_FALSE(tables.IsWindowVisible());
    // Compared with itself after the second call instead of with a fixed number, so the check
    // holds whatever else the manager lists next to these bars.
    const INT_PTR nHidden = docking.m_lstHiddenForPreview.GetCount();
    docking.SetPrintPreviewMode(TRUE, NULL);
    EXPECT_EQ(nHidden, docking.m_lstHiddenForPreview.GetCount()) << "entering twice hides once";

    docking.SetPrintPreviewMode(FALSE, NULL);
    frame.RecalcLayout();
    EXPECT_TRUE(standard.IsWindowVisible());
    EXPECT_TRUE(tables.IsWindowVisible());
    EXPECT_FALSE(script.IsWindowVisible()) << "hidden before the preview, it stays hidden";
    EXPECT_FALSE(docking.IsPrintPreviewValid());
}

TEST_F(BarsMenuTest, AMessageToTheBarsReachesTheirDescendants)
{
    CTestPane& tables = NamedPane(301, _T("Tables"));
    CCountingChild child;
    ASSERT_TRUE(child.Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &tables, 1));
    // Declared after child and so destroyed before it, while its parent window still exists.
    CCountingChild grandChild;
    ASSERT_TRUE(grandChild.Create(NULL, _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &child, 1));

    EXPECT_TRUE(frame.Docking().SendMessageToBars(CCountingChild::kProbe, 1, 42));
    // One entry exactly: the probe must arrive, and must not arrive twice at a window reached
    // through its parent.
    EXPECT_EQ(std::vector<LPARAM>({42}), child.received);
    EXPECT_EQ(std::vector<LPARAM>({42}), grandChild.received);
}

} // namespace
