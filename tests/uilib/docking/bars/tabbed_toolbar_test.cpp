// The tabbed toolbar in a real dock site: its styles, its tab window sized around the largest of its tabs, hidden
// tabs, and its place in the top dock bar.
#include "UIXDockBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXTabWnd.h"
#include "UIXTabbedToolbar.h"

#include "canvas_testing.h"
#include "docking_testing.h"

#include <memory>
#include <vector>

namespace {

// Hosts the toolbar under test and plain bars of known size in a real frame with docking enabled.
// The bars start as children of the frame and move into the tab window when a test adds them.
class TabbedToolbarTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateDockSite(CSize(700, 400), CPoint(40, 40))); }
    void TearDown() override
    {
        // Destroying the frame's window takes its child windows along while the toolbar and bar
        // objects still exist, since the members are destroyed only after TearDown.
        frame.DestroyWindow();
        Pump();
    }
    // A bar of the size, named, made in the frame first as a toolbar would be.
    CTestBar& NewBar(UINT nID, CSize size, LPCTSTR lpszName)
    {
        bars.emplace_back(new CTestBar);
        CTestBar& bar = *bars.back();
        EXPECT_TRUE(bar.CreateIn(&frame, nID, size, 1, WS_CHILD | WS_VISIBLE));
        // The gripper is set here so that a test can see AddTab take it away.
        bar.SetBarStyle(bar.GetBarStyle() | CBRS_GRIPPER);
        bar.SetWindowText(lpszName);
        bar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return bar;
    }
    CSize TabWindowSize()
    {
        CRect rect;
        toolbar.GetTabWnd()->GetWindowRect(rect);
        return rect.Size();
    }

    CDockTestFrame frame;
    CUIXTabbedToolbar toolbar;
    std::vector<std::unique_ptr<CTestBar>> bars;
};

// Creation asks for every alignment, but only top and bottom may remain in the style. The gripper
// follows the floating bit.
TEST_F(TabbedToolbarTest, ItDocksOnlyAtTheTopAndBottomAndHasAGripperWhenItMayFloat)
{
    struct Case
    {
        const char* name;
        DWORD controlBarStyle;
        bool gripper;
    } cases[] = {
        {"floating", UIX_BARSTYLE_FLOAT, true},
        {"fixed", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXTabbedToolbar bar;
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_ANY, 0xE810, c.controlBarStyle));
        EXPECT_EQ((DWORD)(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM), bar.GetBarStyle() & CBRS_ALIGN_ANY);
        EXPECT_EQ(c.gripper, (bar.GetBarStyle() & CBRS_GRIPPER) != 0);
        ASSERT_NE(nullptr, bar.GetTabWnd());
        EXPECT_EQ(101, bar.GetTabWnd()->GetDlgCtrlID());
        EXPECT_FALSE(bar.GetTabWnd()->IsAutoDestroy());
        EXPECT_FALSE(bar.GetTabWnd()->IsHideSingleTab());
        EXPECT_FALSE(bar.GetTabWnd()->IsReorderByDragging());
        EXPECT_NE(nullptr, CUIXToolBar::GetAllToolbars().Find(&bar));
        // Destroyed by hand while the object lives on, so that the cleared tab window pointer and
        // the removal from the global toolbar list can be checked.
        bar.DestroyWindow();
        EXPECT_EQ(nullptr, bar.GetTabWnd());
        EXPECT_EQ(nullptr, CUIXToolBar::GetAllToolbars().Find(&bar));
    }
}

// Width and height are taken separately, each from the largest tab. Tabs of 200x24 and 150x40 need
// room for 200x40, a size neither of them has; the borders, the tab strip and 2 more pixels of
// height come on top.
TEST_F(TabbedToolbarTest, TheTabWindowTakesTheLargestTabPlusBordersAndStrip)
{
    CUIXTabbedToolbar empty;
    EXPECT_FALSE(empty.AddTab(&NewBar(1, CSize(10, 10), _T("Early")))) << "no window yet";

    ASSERT_TRUE(toolbar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810, UIX_BARSTYLE_FLOAT));
    CTestBar& standard = NewBar(201, CSize(200, 24), _T("Standard"));
    CTestBar& script = NewBar(202, CSize(150, 40), _T("Script"));
    ASSERT_TRUE(toolbar.AddTab(&standard));
    ASSERT_TRUE(toolbar.AddTab(&script));

    CUIXTabWnd* pTabs = toolbar.GetTabWnd();
    ASSERT_EQ(2, pTabs->GetTabsNum());
    EXPECT_EQ(pTabs, standard.GetParent());
    EXPECT_EQ(&frame, script.GetOwner());
    EXPECT_EQ(0u, script.GetBarStyle() & CBRS_GRIPPER);
    // The tab added last becomes the active one unless the call says otherwise.
    EXPECT_EQ(1, pTabs->GetActiveTab());
    CString strLabel;
    pTabs->GetTabLabel(0, strLabel);
    EXPECT_EQ(CString(_T("Standard")), strLabel);
    EXPECT_TRUE(standard.IsTabbed());

    const int nBorder = pTabs->GetTabBorderSize();
    EXPECT_EQ(CSize(200 + 2 * nBorder, pTabs->GetTabsHeight() + 40 + 2 * nBorder + 2), TabWindowSize());

    // A hidden tab still counts for the size.
    CTestBar& query = NewBar(203, CSize(260, 30), _T("Query"));
    // Added hidden and without being activated. At 260x30 it widens the window to 260, while the
    // height stays at the 40 of the script bar, which shows that both hidden and visible tabs are
    // measured.
    ASSERT_TRUE(toolbar.AddTab(&query, FALSE, FALSE));
    EXPECT_FALSE(pTabs->IsTabVisible(2));
    EXPECT_EQ(1, pTabs->GetActiveTab());
    EXPECT_EQ(CSize(260 + 2 * nBorder, pTabs->GetTabsHeight() + 40 + 2 * nBorder + 2), TabWindowSize());

    // Docked at the top, the bar takes the tab window's size with its borders.
    toolbar.EnableDocking(CBRS_ALIGN_ANY);
    frame.Docking().DockControlBar(&toolbar, AFX_IDW_DOCKBAR_TOP);
    frame.RecalcLayout();
    Pump();
    CRect rectBar;
    toolbar.GetWindowRect(rectBar);
    EXPECT_EQ(toolbar.CalcFixedLayout(FALSE, TRUE), rectBar.Size());
    EXPECT_EQ(frame.Docking().FindDockBar(CBRS_ALIGN_TOP, FALSE), toolbar.GetParentDockBar());
    SaveWindowShot(frame, _T("tabbed_toolbar"));
}

// The frame must undo any rectangle offered while its border is dragged, because the tabs alone
// give the toolbar its size.
TEST_F(TabbedToolbarTest, AFloatingTabbedToolbarsFrameKeepsItsRectangleWhateverSideIsDragged)
{
    ASSERT_TRUE(toolbar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810, UIX_BARSTYLE_FLOAT));
    ASSERT_TRUE(toolbar.AddTab(&NewBar(201, CSize(200, 24), _T("Standard"))));
    toolbar.EnableDocking(CBRS_ALIGN_ANY);
    frame.Docking().DockControlBar(&toolbar, AFX_IDW_DOCKBAR_TOP);
    ASSERT_TRUE(toolbar.FloatBar(CRect(300, 200, 600, 300), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    Pump();
    CUIXMiniFrameWnd* pMiniFrame = toolbar.GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rectWindow;
    pMiniFrame->GetWindowRect(rectWindow);
    for (UINT nSide : {WMSZ_LEFT, WMSZ_RIGHT, WMSZ_TOP, WMSZ_BOTTOM, WMSZ_BOTTOMRIGHT}) {
        SCOPED_TRACE(nSide);
        CRect rect = rectWindow;
        rect.InflateRect(60, 40);
        // WM_SIZING passes the proposed screen rectangle by pointer and the window may rewrite it.
        // The proposal is 120 pixels wider and 80 higher than the frame, and the handler must put
        // the old rectangle back for each side.
        pMiniFrame->SendMessage(WM_SIZING, nSide, (LPARAM)&rect);
        EXPECT_EQ(rectWindow, rect);
    }
}

} // namespace
