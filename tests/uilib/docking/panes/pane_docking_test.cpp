// Where a docking pane goes: at a frame edge in a new default slider (after the dock bars at the outer edge),
// beside a pane, as a tab of a plain pane or of a tab, back to its recent place; the caption of a tab; a shown
// pane put back into its container; the docking status bands; and a closed or destroyed pane leaving its tree.
#include "pane_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockBar.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"

#include <algorithm>

namespace {

// A pane with a tab strip of its own at the bottom (screen), as tabbed bars have.
class CTabAreaPane : public CTestPane
{
public:
    void GetTabArea(CRect& rectTop, CRect& rectBottom) const override
    {
        rectTop.SetRectEmpty();
        GetWindowRect(rectBottom);
        rectBottom.top = rectBottom.bottom - tabHeight;
    }
    int tabHeight = 20;
};

std::vector<CUIXDockingControlBar*> PanesOf(CUIXSlider* pSlider)
{
    std::vector<CUIXDockingControlBar*> panes;
    CObList lstBars;
    if (pSlider != NULL)
        pSlider->GetControlBars(lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        panes.push_back((CUIXDockingControlBar*)lstBars.GetNext(pos));
    return panes;
}

int IndexIn(const CObList& lst, CObject* pObject)
{
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++) {
        if (lst.GetNext(pos) == pObject)
            return nIndex;
    }
    return -1;
}

} // namespace

class PaneDockingTest : public PaneFixture
{
protected:
    CUIXDockManager& Manager() { return frame.Docking(); }
    // The tabbed bar that holds the pane as a tab.
    static CUIXBaseTabbedBar* TabbedBarOf(CUIXDockingControlBar& pane) { return pane.GetParentTabbedBar(); }
    static int TabCount(CUIXBaseTabbedBar* pTabbed) { return pTabbed->GetTabWnd()->GetTabsNum(); }
    // A new pane docked below the pane in its tree, laid out.
    CTestPane& DockedBelow(CTestPane& upper, UINT nID)
    {
        frame.RecalcLayout();
        CTestPane& lower = NewPane(nID, CSize(200, 150));
        EXPECT_TRUE(lower.DockNextTo(&upper, CBRS_ALIGN_BOTTOM));
        frame.RecalcLayout();
        return lower;
    }
};

TEST_F(PaneDockingTest, AtAFrameEdgeThePaneTakesANewSliderAndAtTheOuterEdgeStandsAfterTheDockBars)
{
    CTestPane& first = DockedPane(1, CSize(150, 200), CBRS_ALIGN_LEFT);
    CUIXSlider* pFirstSlider = first.GetDefaultSlider();
    ASSERT_TRUE(pFirstSlider != NULL);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pFirstSlider->GetCurrentAlignment());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, first.GetRecentDockInfo().recentFrameAlignment);

    const struct
    {
        BOOL outerEdge;
        DWORD alignment;
    } cases[] = {{FALSE, CBRS_ALIGN_RIGHT}, {TRUE, CBRS_ALIGN_TOP}};
    UINT nID = 2;
    for (const auto& c : cases) {
        CTestPane& pane = NewPane(nID++, CSize(150, 120));
        ASSERT_TRUE(pane.DockToFrameWindow(c.alignment, NULL, 1, NULL, -1, c.outerEdge));
        CUIXSlider* pSlider = pane.GetDefaultSlider();
        ASSERT_TRUE(pSlider != NULL) << c.outerEdge;
        EXPECT_NE(pFirstSlider, pSlider);
        EXPECT_EQ(c.alignment, pSlider->GetCurrentAlignment());
        EXPECT_EQ(c.alignment, pane.GetCurrentAlignment());
        EXPECT_EQ(std::vector<CUIXDockingControlBar*>{&pane}, PanesOf(pSlider));
        EXPECT_GT(pane.GetCaptionHeight(), 0);

        const CObList& lst = Manager().m_lstControlBars;
        const int nPane = IndexIn(lst, &pane);
        const int nSlider = IndexIn(lst, pSlider);
        const int nFirst = IndexIn(lst, &first);
        int nLastDockBar = -1;
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CObject* pBar = lst.GetNext(pos);
            if (pBar->IsKindOf(RUNTIME_CLASS(CUIXDockBar)))
                nLastDockBar = std::max(nLastDockBar, IndexIn(lst, pBar));
        }
        if (c.outerEdge) {
            EXPECT_GT(std::min(nPane, nSlider), nLastDockBar);
            EXPECT_LT(std::max(nPane, nSlider), nFirst) << "ahead of the panes docked before";
        } else {
            EXPECT_EQ(lst.GetCount() - 2, nPane) << "registered at the tail, the slider last";
            EXPECT_EQ(lst.GetCount() - 1, nSlider);
        }
    }
}

TEST_F(PaneDockingTest, DockingAtTheCursorTakesTheFrameEdgeOrTheSideOfThePaneUnderIt)
{
    CTestPane& target = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    CRect rectTarget;
    target.GetWindowRect(rectTarget);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);

    const struct
    {
        const char* where;
        CPoint cursor;
        BOOL besideTarget;
        DWORD alignment;
    } cases[] = {
        {"near the frame's right edge", CPoint(rectClient.right - 3, rectClient.CenterPoint().y), FALSE,
         CBRS_ALIGN_RIGHT},
        {"in the target's bottom band", CPoint(rectTarget.CenterPoint().x, rectTarget.bottom - 4), TRUE, 0},
    };
    UINT nID = 2;
    for (const auto& c : cases) {
        CTestPane& pane = NewPane(nID++, CSize(120, 120));
        ::SetCursorPos(c.cursor.x, c.cursor.y);
        CUIXBaseControlBar* pTarget = c.besideTarget ? &target : NULL;
        EXPECT_TRUE(pane.DoDock(pTarget, NULL, UIX_DOCKMETHOD_DRAGFRAME)) << c.where;
        if (c.besideTarget) {
            EXPECT_EQ(target.GetDefaultSlider(), pane.GetDefaultSlider()) << c.where;
            frame.RecalcLayout();
            EXPECT_GE(InFrame(&pane).top, InFrame(&target).bottom) << c.where;
        } else {
            EXPECT_NE(target.GetDefaultSlider(), pane.GetDefaultSlider()) << c.where;
            EXPECT_EQ(c.alignment, pane.GetCurrentAlignment()) << c.where;
        }
    }
    // Away from every edge and pane nothing docks.
    CTestPane& stray = NewPane(nID, CSize(120, 120));
    ::SetCursorPos(rectClient.CenterPoint().x + 100, rectClient.CenterPoint().y);
    EXPECT_FALSE(stray.DoDock(NULL, NULL, UIX_DOCKMETHOD_MOUSE));
    EXPECT_TRUE(stray.GetDefaultSlider() == NULL);
    // A rectangle method without a rectangle changes nothing.
    EXPECT_FALSE(stray.DoDock(&target, NULL, UIX_DOCKMETHOD_RECT));
}

TEST_F(PaneDockingTest, APaneJoiningAPlainPaneMakesATabbedBarInItsPlaceAndATabJoinsThatBar)
{
    CTestPane& target = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    const CRect rectBefore = InFrame(&target);
    CUIXSlider* pSlider = target.GetDefaultSlider();
    CTestPane& second = NewPane(2, CSize(100, 100));
    CTestPane& third = NewPane(3, CSize(100, 100));

    CUIXDockingControlBar* pTabbedOut = NULL;
    EXPECT_EQ(&second, second.AttachToTabWnd(&target, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbedOut));
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTabbedOut);
    ASSERT_TRUE(pTabbed != NULL);
    EXPECT_EQ(pTabbed, TabbedBarOf(target));
    EXPECT_EQ(pTabbed, TabbedBarOf(second));
    // The tabbed bar took the target's place: its slider, its rectangle and its entry in the dock manager.
    EXPECT_EQ(std::vector<CUIXDockingControlBar*>{pTabbed}, PanesOf(pSlider));
    EXPECT_EQ(pSlider, pTabbed->GetDefaultSlider());
    EXPECT_TRUE(target.GetDefaultSlider() == NULL);
    EXPECT_EQ(rectBefore, InFrame(pTabbed));
    EXPECT_EQ(-1, IndexIn(Manager().m_lstControlBars, &target));
    EXPECT_NE(-1, IndexIn(Manager().m_lstControlBars, pTabbed));
    ASSERT_EQ(2, TabCount(pTabbed));
    EXPECT_EQ(&target, pTabbed->GetTabWnd()->GetTabWnd(0)) << "the target is the first tab";
    EXPECT_EQ(&second, pTabbed->GetTabWnd()->GetTabWnd(1));
    EXPECT_EQ(0, target.GetCaptionHeight());
    EXPECT_EQ(0, second.GetCaptionHeight());

    // A pane joining a tab joins that tab's bar.
    pTabbedOut = NULL;
    EXPECT_EQ(&third, third.AttachToTabWnd(&second, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbedOut));
    EXPECT_EQ(pTabbed, pTabbedOut);
    EXPECT_EQ(3, TabCount(pTabbed));
    EXPECT_EQ(std::vector<CUIXDockingControlBar*>{pTabbed}, PanesOf(pSlider));

    // Nothing joins itself or a missing target.
    EXPECT_EQ(nullptr, third.AttachToTabWnd(&third, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbedOut));
    EXPECT_EQ(nullptr, pTabbedOut);
    EXPECT_EQ(nullptr, third.AttachToTabWnd(NULL, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbedOut));
}

TEST_F(PaneDockingTest, ADockedPaneLeavesItsOldTreeWhenItBecomesATab)
{
    CTestPane& target = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
    CTestPane& other = DockedPane(2, CSize(200, 300), CBRS_ALIGN_RIGHT);
    const HWND hOtherSlider = other.GetDefaultSliderHwnd();
    ASSERT_TRUE(::IsWindow(hOtherSlider));
    ASSERT_TRUE(other.AttachToTabWnd(&target, UIX_DOCKMETHOD_MOUSE) != NULL);
    EXPECT_TRUE(other.GetDefaultSlider() == NULL);
    // The right side's slider had nothing left and went with its tree.
    EXPECT_FALSE(::IsWindow(hOtherSlider));
    EXPECT_EQ(-1, IndexIn(Manager().m_lstControlBars, &other));
}

TEST_F(PaneDockingTest, ATabGetsItsCaptionBackWhenItIsDockedAloneAgain)
{
    CTestPane& target = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
    CTestPane& tab = NewPane(2, CSize(100, 100));
    ASSERT_TRUE(tab.AttachToTabWnd(&target, UIX_DOCKMETHOD_MOUSE) != NULL);
    ASSERT_EQ(0, tab.GetCaptionHeight());
    CUIXBaseTabbedBar* pTabbed = TabbedBarOf(tab);
    ASSERT_TRUE(pTabbed != NULL);
    // The tab leaves its strip into a floating frame, then docks at an edge alone.
    ASSERT_TRUE(pTabbed->GetTabWnd()->DetachTab(UIX_DOCKMETHOD_UNKNOWN, 1, FALSE));
    ASSERT_TRUE(tab.GetParentMiniFrame() != NULL);
    ASSERT_TRUE(tab.DockToFrameWindow(CBRS_ALIGN_RIGHT, NULL, 1, NULL, -1, FALSE));
    EXPECT_GT(tab.GetCaptionHeight(), 0);
    EXPECT_TRUE(tab.GetParentMiniFrame() == NULL);
}

TEST_F(PaneDockingTest, ADoubleClickDockedPaneGoesBackToItsRecentPlaceInItsTree)
{
    CTestPane& upper = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
    CTestPane& lower = DockedBelow(upper, 2);
    CUIXSlider* pSlider = upper.GetDefaultSlider();
    const CRect rectLower = InFrame(&lower);

    lower.SetRecentFloatingRect(FrameToScreen(CRect(300, 100, 450, 250)));
    ASSERT_TRUE(lower.FloatBar(lower.GetRecentFloatingRect(), UIX_DOCKMETHOD_DBLCLICK, TRUE));
    ASSERT_TRUE(lower.GetParentMiniFrame() != NULL);
    EXPECT_EQ(std::vector<CUIXDockingControlBar*>{&upper}, PanesOf(pSlider));

    EXPECT_TRUE(lower.DockToBar(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK));
    frame.RecalcLayout();
    EXPECT_TRUE(lower.GetParentMiniFrame() == NULL);
    EXPECT_EQ(pSlider, lower.GetDefaultSlider());
    EXPECT_EQ((std::vector<CUIXDockingControlBar*>{&upper, &lower}), PanesOf(pSlider));
    // Its share of the node comes back as a percentage: within a pixel or two of where it was.
    const CRect rectBack = InFrame(&lower);
    EXPECT_NEAR(rectLower.top, rectBack.top, 2);
    EXPECT_EQ(rectLower.bottom, rectBack.bottom);
    EXPECT_GE(rectBack.top, InFrame(&upper).bottom);
    EXPECT_TRUE(lower.IsWindowVisible());
    EXPECT_GT(lower.GetCaptionHeight(), 0);
}

TEST_F(PaneDockingTest, AShownPaneOutsideItsContainerIsPutBackIntoIt)
{
    CTestPane& pane = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    CRect rectRoot;
    pane.GetDefaultSlider()->GetRootContainerRect(rectRoot);
    frame.ScreenToClient(rectRoot);
    pane.ShowBar(FALSE, FALSE, FALSE);
    EXPECT_FALSE(pane.IsWindowVisible());
    pane.SetWindowPos(NULL, 350, 20, 80, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    pane.ShowBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(pane.IsWindowVisible());
    CRect rectUnion;
    rectUnion.UnionRect(rectRoot, InFrame(&pane));
    EXPECT_EQ(rectRoot, rectUnion);
}

// With sensitivity 15 a point docks in the band along the docking area's edges and outside it, and nothing
// docks deeper inside; with -1 it docks anywhere inside and nowhere outside. The caption and the tab strip
// always attach as a tab.
TEST_F(PaneDockingTest, DockingStatusBands)
{
    panes.emplace_back(new CTabAreaPane);
    CTabAreaPane& pane = static_cast<CTabAreaPane&>(*panes.back());
    ASSERT_TRUE(pane.CreateIn(&frame, 1, CSize(220, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 1, NULL, -1, FALSE));
    frame.RecalcLayout();
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    const int nCaption = pane.GetCaptionHeight();
    ASSERT_GT(nCaption, 0);
    // The docking area: below the caption, above the tab strip.
    const CRect rectArea(rectWindow.left, rectWindow.top + nCaption, rectWindow.right,
                         rectWindow.bottom - pane.tabHeight);
    const CPoint ptMiddle = rectArea.CenterPoint();

    const struct
    {
        const char* where;
        CPoint point;
        int sensitivity;
        int status;
    } cases[] = {
        {"deep inside", ptMiddle, 15, UIX_DOCKSTATUS_NOTHING},
        {"inside the left band", CPoint(rectArea.left + 14, ptMiddle.y), 15, UIX_DOCKSTATUS_DELAY},
        {"just past the left band", CPoint(rectArea.left + 15, ptMiddle.y), 15, UIX_DOCKSTATUS_NOTHING},
        {"inside the right band", CPoint(rectArea.right - 15, ptMiddle.y), 15, UIX_DOCKSTATUS_DELAY},
        {"inside the bottom band", CPoint(ptMiddle.x, rectArea.bottom - 10), 15, UIX_DOCKSTATUS_DELAY},
        {"outside, right of the pane", CPoint(rectWindow.right + 5, ptMiddle.y), 15, UIX_DOCKSTATUS_DELAY},
        {"deep inside, any band", ptMiddle, -1, UIX_DOCKSTATUS_DELAY},
        {"in a band, any band", CPoint(rectArea.left + 2, ptMiddle.y), -1, UIX_DOCKSTATUS_DELAY},
        {"outside, any band", CPoint(rectWindow.right + 5, ptMiddle.y), -1, UIX_DOCKSTATUS_NOTHING},
        {"on the caption", CPoint(rectWindow.left + 30, rectWindow.top + nCaption / 2), 15,
         UIX_DOCKSTATUS_DELAY_TAB},
        {"on the caption, any band", CPoint(rectWindow.left + 30, rectWindow.top + nCaption / 2), -1,
         UIX_DOCKSTATUS_DELAY_TAB},
        {"on the tab strip", CPoint(ptMiddle.x, rectWindow.bottom - 5), 15, UIX_DOCKSTATUS_DELAY_TAB},
        {"on the tab strip, any band", CPoint(ptMiddle.x, rectWindow.bottom - 5), -1, UIX_DOCKSTATUS_DELAY_TAB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.status, pane.GetDockingStatus(c.point, c.sensitivity)) << c.where;
}

// Closing hides the pane and its container closes the gap; destroying it takes it out of the tree, so that
// nothing keeps a pointer to it.
TEST_F(PaneDockingTest, AClosedOrDestroyedPaneLeavesTheGapToItsNeighbour)
{
    for (BOOL bDestroy : {FALSE, TRUE}) {
        CTestPane& upper = DockedPane(1, CSize(200, 300), CBRS_ALIGN_LEFT);
        CTestPane& lower = DockedBelow(upper, 2);
        CUIXSlider* pSlider = upper.GetDefaultSlider();
        CRect rectRoot;
        pSlider->GetRootContainerRect(rectRoot);
        ASSERT_LT(InFrame(&upper).Height(), rectRoot.Height());

        if (bDestroy)
            lower.DestroyWindow();
        else
            lower.OnPressCloseButton();
        frame.RecalcLayout();
        const std::vector<CUIXDockingControlBar*> expected =
            bDestroy ? std::vector<CUIXDockingControlBar*>{&upper}
                     : std::vector<CUIXDockingControlBar*>{&upper, &lower};
        EXPECT_EQ(expected, PanesOf(pSlider)) << bDestroy;
        EXPECT_EQ(-1 != IndexIn(Manager().m_lstControlBars, &lower), !bDestroy) << bDestroy;
        EXPECT_EQ(rectRoot.Height(), upper.GetSafeHwnd() != NULL ? InFrame(&upper).Height() : 0) << bDestroy;
        if (!bDestroy) {
            EXPECT_TRUE(::IsWindow(lower.GetSafeHwnd())) << "closing hides, never destroys";
        }
        // The layout runs again without the pane.
        frame.RecalcLayout();
        upper.DestroyWindow();
        if (!bDestroy)
            lower.DestroyWindow();
        frame.RecalcLayout();
    }
}
