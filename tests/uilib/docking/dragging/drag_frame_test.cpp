// The drag frame: the first outline of a docked bar's drag, outline widths and the erasing of the old outline in
// the same step (read back from the screen over an empty area), the pane-with-tab outline over a narrow pane, and
// the placeholder tab in a visible strip against the outline over a strip that a single tab hides.
#include "pane_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDragFrameImpl.h"
#include "UIXDummyDockingControlBar.h"
#include "UIXGlobalData.h"
#include "canvas_testing.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

// A part of the screen as it shows now.
std::unique_ptr<Canvas> Shot(const CRect& rect)
{
    std::unique_ptr<Canvas> shot(new Canvas(rect.Width(), rect.Height()));
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(shot->dc, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    return shot;
}

// Which pixels of the area differ between two shots. The outline inverts every other pixel (a halftone
// pattern), so two neighbouring rows together cover a band whole.
class Difference
{
public:
    Difference(const CRect& area, const Canvas& before, const Canvas& after) : origin(area.TopLeft())
    {
        for (int y = 0; y < before.Height(); y++)
            for (int x = 0; x < before.Width(); x++)
                if (before.At(x, y) != after.At(x, y))
                    changed.insert(std::make_pair(x, y));
    }
    // Screen point.
    bool At(CPoint pt) const { return changed.count(std::make_pair(pt.x - origin.x, pt.y - origin.y)) != 0; }
    // The width of the band going right from the screen point, on its row and the next.
    int BandRightFrom(CPoint pt) const
    {
        int w = 0;
        while (At(pt + CSize(w, 0)) || At(pt + CSize(w, 1)))
            w++;
        return w;
    }
    bool None() const { return changed.empty(); }
    // The rightmost changed column among the rows [top, bottom), screen; -1 when none.
    int RightmostIn(int top, int bottom) const
    {
        int right = -1;
        for (const auto& p : changed)
            if (p.second + origin.y >= top && p.second + origin.y < bottom)
                right = std::max(right, p.first + (int)origin.x);
        return right;
    }

private:
    CPoint origin;
    std::set<std::pair<int, int>> changed;
};

// The drag frame with its tab outline reachable.
class CTestDragFrame : public CUIXDragFrameImpl
{
public:
    using CUIXDragFrameImpl::InvertTabOutline;
};

} // namespace

class DragFrameTest : public PaneFixture
{
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        previousMode = CUIXDockManager::m_nDefaultDockingMode;
        CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
        // An area of the screen no window covers.
        const int cx = ::GetSystemMetrics(SM_CXSCREEN);
        const int cy = ::GetSystemMetrics(SM_CYSCREEN);
        empty = CRect(cx - 420, cy - 320, cx - 20, cy - 20);
    }
    void TearDown() override
    {
        CUIXDockManager::m_nDefaultDockingMode = previousMode;
        PaneFixture::TearDown();
    }
    // A pane docked at the side whose drag starts at the screen point.
    CTestPane& DraggedPane(UINT nID, DWORD dwAlignment, CPoint ptStart)
    {
        CTestPane& pane = DockedPane(nID, CSize(220, 300), dwAlignment);
        frame.RecalcLayout();
        pane.GetDragFrame().Reset();
        pane.GetDragFrame().lastPoint = ptStart;
        return pane;
    }
    void MoveDrag(CTestPane& pane, CPoint ptCursor)
    {
        ::SetCursorPos(ptCursor.x, ptCursor.y);
        pane.GetDragFrame().UpdateDragFrame(TRUE);
    }
    int previousMode = 0;
    CRect empty;
};

// The first move of a docked bar shows its recent floating size; a start point outside that size puts the
// outline's left edge 5 pixels left of it.
TEST_F(DragFrameTest, TheFirstOutlineOfADockedBarTakesItsFloatingSize)
{
    const struct
    {
        const char* where;
        int startX; // from the pane's left edge
        int expectedLeft;
    } cases[] = {{"start inside the floating size", 40, 0}, {"start right of it", 150, 145}};
    UINT nID = 1;
    for (const auto& c : cases) {
        CTestPane& pane = DockedPane(nID, CSize(220, 300), CBRS_ALIGN_LEFT);
        frame.RecalcLayout();
        CRect rectPane;
        pane.GetWindowRect(rectPane);
        pane.SetRecentFloatingRect(CRect(700, 500, 800, 580));
        const CPoint ptStart(rectPane.left + c.startX, rectPane.top + 30);
        CUIXDragFrameImpl& dragFrame = pane.GetDragFrame();
        dragFrame.Reset();
        dragFrame.lastPoint = ptStart;
        ::SetCursorPos(ptStart.x, ptStart.y);
        dragFrame.UpdateDragFrame(TRUE);
        EXPECT_TRUE(dragFrame.dragStarted) << c.where;
        EXPECT_EQ(CRect(CPoint(rectPane.left + c.expectedLeft, rectPane.top), CSize(100, 80)), dragFrame.dragRect)
            << c.where;
        dragFrame.EndDragFrame(TRUE);
        EXPECT_TRUE(dragFrame.dragRect.IsRectEmpty());
        pane.DestroyWindow();
        nID++;
    }
}

// Floating the outline is 4 pixels wide, docked 3; a step draws the new outline and erases the old one at once.
TEST_F(DragFrameTest, OutlineWidthsAndTheOldOutlineErasedInTheSameStep)
{
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    CTestPane& pane = DraggedPane(1, CBRS_ALIGN_LEFT, CPoint(0, 0));
    pane.GetDragFrame().lastPoint = CPoint(rectClient.left + 20, rectClient.top + 10);
    MoveDrag(pane, CPoint(rectClient.CenterPoint().x + 60, rectClient.CenterPoint().y));
    EXPECT_TRUE(pane.GetDragFrame().expectedDockedRect.IsRectEmpty());
    EXPECT_EQ(4, pane.GetDragFrame().currentOutlineWidth) << "floating";
    MoveDrag(pane, CPoint(rectClient.right - 3, rectClient.CenterPoint().y));
    EXPECT_FALSE(pane.GetDragFrame().expectedDockedRect.IsRectEmpty());
    EXPECT_EQ(3, pane.GetDragFrame().currentOutlineWidth) << "docked at the right edge";
    pane.GetDragFrame().EndDragFrame(TRUE);

    // The pictures, over an empty part of the screen.
    CUIXDragFrameImpl dragFrame;
    const CRect rectFirst(empty.left + 20, empty.top + 20, empty.left + 140, empty.top + 120);
    const CRect rectSecond = rectFirst + CSize(200, 60);
    const std::unique_ptr<Canvas> before = Shot(empty);
    dragFrame.DrawOutline(CRect(0, 0, 0, 0), rectFirst, TRUE, 4, 4);
    const Difference first(empty, *before, *Shot(empty));
    EXPECT_EQ(4, first.BandRightFrom(CPoint(rectFirst.left, rectFirst.CenterPoint().y)));
    EXPECT_FALSE(first.At(rectFirst.CenterPoint()));
    EXPECT_FALSE(first.At(rectSecond.CenterPoint()));

    dragFrame.DrawOutline(rectFirst, rectSecond, FALSE, 3, 4);
    const Difference second(empty, *before, *Shot(empty));
    EXPECT_EQ(0, second.BandRightFrom(CPoint(rectFirst.left, rectFirst.CenterPoint().y))) << "erased";
    EXPECT_EQ(3, second.BandRightFrom(CPoint(rectSecond.left, rectSecond.CenterPoint().y)));

    dragFrame.DrawOutline(CRect(0, 0, 0, 0), rectSecond, TRUE, 3, 3);
    EXPECT_TRUE(Difference(empty, *before, *Shot(empty)).None()) << "inverting again erases";
}

// The tab of the pane-with-tab outline starts 10 pixels in and is 40 wide, but over a narrow pane it ends 7
// pixels before the pane's right edge; the joint leaves the outline open between tab and body.
TEST_F(DragFrameTest, TheTabOutlineKeepsItsTabInsideANarrowPane)
{
    const int h = g_uixGlobalData.textHeight;
    const struct
    {
        int width;
        int tabRight; // from the left edge
    } cases[] = {{200, 50}, {45, 38}};
    for (const auto& c : cases) {
        const CRect rectTarget(100, 100, 100 + c.width, 250);
        CRect rectBody, rectTab, rectJoint;
        CUIXDragFrameImpl::CalcTabOutline(rectTarget, rectBody, rectTab, rectJoint);
        EXPECT_EQ(CRect(100, 100, 100 + c.width, 250 - h), rectBody) << c.width;
        EXPECT_EQ(CRect(110, 250 - h, 100 + c.tabRight, 250), rectTab) << c.width;
        EXPECT_EQ(CRect(113, 247 - h, 97 + c.tabRight, 253 - h), rectJoint) << c.width;
    }

    CTestDragFrame dragFrame;
    const CRect rectNarrow(empty.left + 30, empty.top + 30, empty.left + 75, empty.top + 200);
    const std::unique_ptr<Canvas> before = Shot(empty);
    dragFrame.InvertTabOutline(rectNarrow, TRUE);
    const Difference drawn(empty, *before, *Shot(empty));
    const int tabTop = rectNarrow.bottom - h;
    EXPECT_EQ(rectNarrow.right - 8, drawn.RightmostIn(tabTop + 4, rectNarrow.bottom)) << "the tab's right edge";
    EXPECT_EQ(rectNarrow.right - 1, drawn.RightmostIn(rectNarrow.top, rectNarrow.top + 3)) << "the body's";
    // Open between tab and body: nothing inverted where the joint lies.
    EXPECT_FALSE(drawn.At(CPoint(rectNarrow.left + 16, tabTop - 1)));
    EXPECT_FALSE(drawn.At(CPoint(rectNarrow.left + 16, tabTop)));
    dragFrame.InvertTabOutline(rectNarrow, FALSE);
    EXPECT_TRUE(Difference(empty, *before, *Shot(empty)).None());
}

// Over the caption of a tabbed bar whose strip shows, a placeholder tab joins the strip and goes when the target
// changes; a strip that a single tab hides gets the tab outline instead.
TEST_F(DragFrameTest, APlaceholderTabInAVisibleStripAndTheOutlineOverAHiddenOne)
{
    CTestPane& first = DockedPane(1, CSize(220, 300), CBRS_ALIGN_LEFT);
    CTestPane& second = NewPane(2, CSize(100, 100));
    ASSERT_TRUE(second.AttachToTabWnd(&first, UIX_DOCKMETHOD_MOUSE) != NULL);
    CUIXBaseTabbedBar* pTabbed = first.GetParentTabbedBar();
    ASSERT_TRUE(pTabbed != NULL);
    CUIXBaseTabWnd* pTabWnd = pTabbed->GetTabWnd();
    frame.RecalcLayout();
    CRect rectTabbed;
    pTabbed->GetWindowRect(rectTabbed);
    const CPoint ptCaption(rectTabbed.left + 30, rectTabbed.top + pTabbed->GetCaptionHeight() / 2);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);

    CTestPane& dragged = DraggedPane(3, CBRS_ALIGN_RIGHT, CPoint(rectClient.right - 100, rectClient.top + 10));
    CUIXDragFrameImpl& dragFrame = dragged.GetDragFrame();
    MoveDrag(dragged, ptCaption);
    EXPECT_EQ(pTabbed, dragFrame.currentTargetBar);
    ASSERT_EQ(3, pTabWnd->GetTabsNum());
    EXPECT_EQ(2, dragFrame.placeholderTabIndex);
    EXPECT_EQ(static_cast<CWnd*>(dragFrame.placeholderPane), pTabWnd->GetTabWnd(2));
    EXPECT_FALSE(dragFrame.tabOutlineDrawn);

    MoveDrag(dragged, CPoint(rectClient.CenterPoint().x + 60, rectClient.CenterPoint().y));
    EXPECT_EQ(2, pTabWnd->GetTabsNum()) << "the target changed";
    EXPECT_EQ(-1, dragFrame.placeholderTabIndex);
    dragFrame.EndDragFrame(TRUE);

    // One visible tab in a strip that hides single tabs: the outline.
    pTabWnd->HideSingleTab(TRUE);
    pTabWnd->ShowTab(1, FALSE);
    ASSERT_EQ(1, pTabWnd->GetVisibleTabsNum());
    dragFrame.Reset();
    dragFrame.lastPoint = CPoint(rectClient.right - 100, rectClient.top + 10);
    MoveDrag(dragged, ptCaption);
    EXPECT_EQ(2, pTabWnd->GetTabsNum());
    EXPECT_EQ(1, dragFrame.placeholderTabIndex);
    EXPECT_TRUE(dragFrame.tabOutlineDrawn);
    dragFrame.EndDragFrame(TRUE);
    EXPECT_FALSE(dragFrame.tabOutlineDrawn);
    EXPECT_EQ(-1, dragFrame.placeholderTabIndex);
}
