// Sliders and the container tree on a real dock site: dragging a slider with the mouse (the tracking window, the
// bounds, release and cancel), the dock side's layout, cursors, the slider's archive and its end; the node's
// layout modes, a part shown again, minimum sizes and stretching; the manager's docking, slider ids, drag
// limits, sibling order and loading; collapsing, copying and the tree's archive.
#include "pane_testing.h"

#include "canvas_testing.h"
#include "child_testing.h"
#include "mouse_testing.h"
#include "testing_support.h"

#include "UIXBaseTabWnd.h"
#include "UIXTabbedControlBar.h"
#include "UIXGlobalUtils.h"
#include "UIXTrackingWnd.h"

#include <afxres.h>

#include <sstream>
#include <string>

namespace {

// A tabbed bar that cannot make its window while the switch is on.
class CFailingTabbedBar : public CUIXTabbedControlBar
{
    DECLARE_SERIAL(CFailingTabbedBar)
public:
    static BOOL failCreation;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        return !failCreation && CUIXTabbedControlBar::PreCreateWindow(cs);
    }
};
IMPLEMENT_SERIAL(CFailingTabbedBar, CUIXTabbedControlBar, VERSIONABLE_SCHEMA | 2)
BOOL CFailingTabbedBar::failCreation = FALSE;

// A slider whose window cannot be made.
class CFailingSlider : public CUIXSlider
{
    DECLARE_DYNCREATE(CFailingSlider)
public:
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CFailingSlider, CUIXSlider)

std::vector<BYTE> Store(CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
    }
    const ULONGLONG nLength = file.GetLength();
    BYTE* pBytes = file.Detach();
    std::vector<BYTE> bytes(pBytes, pBytes + nLength);
    free(pBytes);
    return bytes;
}

void Load(CObject& object, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

std::vector<UINT> PaneIDs(CUIXBarContainerManager* pManager)
{
    std::vector<UINT> ids;
    for (POSITION pos = pManager->GetBarList().GetHeadPosition(); pos != NULL;)
        ids.push_back((UINT)((CWnd*)pManager->GetBarList().GetNext(pos))->GetDlgCtrlID());
    return ids;
}

} // namespace

class SliderFixture : public PaneFixture
{
protected:
    // Two panes stacked on the left side: the upper 300 high, the lower docked below it.
    void DockTwo()
    {
        upper = &DockedPane(1, CSize(200, 300));
        frame.RecalcLayout();
        lower = &NewPane(2, CSize(200, 150));
        ASSERT_TRUE(lower->DockNextTo(upper, CBRS_ALIGN_BOTTOM));
        frame.RecalcLayout();
        side = upper->GetDefaultSlider();
        ASSERT_NE(nullptr, side);
        manager = side->GetContainerManager();
        ASSERT_NE(nullptr, manager);
        ASSERT_EQ(1, manager->GetSliderList().GetCount());
        inner = (CUIXSlider*)manager->GetSliderList().GetHead();
    }
    void Press(CUIXSlider* pSlider, CPoint ptScreen)
    {
        CPoint pt = ptScreen;
        pSlider->ScreenToClient(&pt);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        DispatchAsLoop(pSlider->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }

    CTestPane* upper = NULL;
    CTestPane* lower = NULL;
    CUIXSlider* side = NULL;
    CUIXSlider* inner = NULL;
    CUIXBarContainerManager* manager = NULL;
};

//////////////////////////////////////////////////////////////////////////////
// Slider

TEST_F(SliderFixture, ADefaultSliderTakesTheInnerEdgeOfItsSide)
{
    CTestPane& pane = DockedPane(1, CSize(300, 200));
    CUIXSlider* pSlider = pane.GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    EXPECT_TRUE(pSlider->IsDefault());
    EXPECT_EQ(CBRS_ALIGN_LEFT, pSlider->GetCurrentAlignment());
    CRect rectSide = FrameToScreen(CRect(0, 0, 300, 400));
    HDWP hdwp = NULL;
    pSlider->RepositionBars(rectSide, hdwp);
    EXPECT_EQ(CRect(0, 0, 300, 400), rectSide);
    EXPECT_EQ(CRect(296, 0, 300, 400), InFrame(pSlider));
    EXPECT_EQ(CRect(0, 0, 296, 400), InFrame(&pane));

    // The frame's own layout does the same with the pane's width.
    frame.RecalcLayout();
    const CRect rectPane = InFrame(&pane);
    EXPECT_EQ(CRect(rectPane.right, 0, rectPane.right + 4, 400), InFrame(pSlider));
    EXPECT_EQ(0, rectPane.left);
}

TEST_F(SliderFixture, TheTrackingWindowStopsAtTheBoundsAndReleaseMovesByTheClampedOffset)
{
    DockTwo();
    const CRect rectSide = InFrame(side);
    const CRect rectUpper = InFrame(upper);
    CRect rectScreen;
    side->GetWindowRect(rectScreen);
    Press(side, rectScreen.CenterPoint());
    ASSERT_TRUE(side->IsDragging());
    ASSERT_NE(nullptr, side->GetTrackingWnd());
    const CRect rectBounds = side->GetDragBounds();
    // The tree keeps its minimum width: the bound lies one pixel past it.
    EXPECT_EQ(rectScreen.left - rectUpper.Width() + upper->minimum.cx + 1, rectBounds.left);

    MouseAt(side->GetSafeHwnd(), WM_MOUSEMOVE, CPoint(rectScreen.left - 500, rectScreen.CenterPoint().y), MK_LBUTTON);
    CRect rectTracking;
    side->GetTrackingWnd()->GetWindowRect(rectTracking);
    EXPECT_EQ(rectBounds.left, rectTracking.left);
    EXPECT_EQ(side->GetThickness(), rectTracking.Width());
    // The panes stay until the release.
    EXPECT_EQ(rectUpper, InFrame(upper));

    MouseAt(side->GetSafeHwnd(), WM_LBUTTONUP, CPoint(rectScreen.left - 500, rectScreen.CenterPoint().y));
    EXPECT_FALSE(side->IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
    const int nOffset = rectBounds.left - rectScreen.left;
    EXPECT_EQ(rectSide.left + nOffset, InFrame(side).left);
    EXPECT_EQ(rectUpper.Width() + nOffset, InFrame(upper).Width());
    EXPECT_EQ(InFrame(upper).Width(), InFrame(lower).Width());
}

TEST_F(SliderFixture, CancelModeLeavesEveryPaneInPlace)
{
    DockTwo();
    const CRect rectUpper = InFrame(upper), rectLower = InFrame(lower), rectInner = InFrame(inner);
    CRect rectScreen;
    inner->GetWindowRect(rectScreen);
    Press(inner, rectScreen.CenterPoint());
    ASSERT_TRUE(inner->IsDragging());
    MouseAt(inner->GetSafeHwnd(), WM_MOUSEMOVE, rectScreen.CenterPoint() + CPoint(0, 40), MK_LBUTTON);
    inner->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(inner->IsDragging());
    EXPECT_EQ(nullptr, inner->GetTrackingWnd());
    EXPECT_EQ(rectUpper, InFrame(upper));
    EXPECT_EQ(rectLower, InFrame(lower));
    EXPECT_EQ(rectInner, InFrame(inner));

    // A real release moves the inner slider and both panes by the offset.
    Press(inner, rectScreen.CenterPoint());
    MouseAt(inner->GetSafeHwnd(), WM_MOUSEMOVE, rectScreen.CenterPoint() + CPoint(0, 40), MK_LBUTTON);
    MouseAt(inner->GetSafeHwnd(), WM_LBUTTONUP, rectScreen.CenterPoint() + CPoint(0, 40));
    EXPECT_EQ(rectInner.top + 40, InFrame(inner).top);
    EXPECT_EQ(rectUpper.Height() + 40, InFrame(upper).Height());
    EXPECT_EQ(rectLower.Height() - 40, InFrame(lower).Height());
}

TEST_F(SliderFixture, TheTrackingRectangleIsShownAboveThePanesAndLeavesNothingBehind)
{
    DockTwo();
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // The rectangle a drag 20 pixels down shows, in the frame's client area.
    const CRect rectInner = InFrame(inner);
    const CRect rectDragged = rectInner + CPoint(0, 20);

    CRect rectScreen;
    inner->GetWindowRect(rectScreen);
    for (int nDrag = 0; nDrag < 2; nDrag++) {
        // The second drag shows the window kept from the first above a pane made since; it presses elsewhere on
        // the slider, or the press would be a double click.
        if (nDrag == 1) {
            CTestPane& third = NewPane(3, CSize(200, 100));
            ASSERT_TRUE(third.DockNextTo(upper, CBRS_ALIGN_RIGHT));
            frame.RecalcLayout();
            ASSERT_EQ(rectInner, InFrame(inner));
        }
        Pump();
        const std::unique_ptr<Canvas> before = ClientPixels(frame);
        const CPoint ptPress = rectScreen.CenterPoint() + CPoint(nDrag * 30, 0);
        MoveTo(ptPress);
        LeftButton(TRUE);
        MoveTo(ptPress + CPoint(0, 20));
        CWnd* pTracking = inner->GetTrackingWnd();
        ASSERT_NE(nullptr, pTracking) << "drag " << nDrag;
        EXPECT_EQ(rectDragged, InFrame(pTracking));
        // A top-most popup over the frame, never activated, filled with the tracking colour.
        EXPECT_TRUE(pTracking->IsWindowVisible());
        EXPECT_TRUE(pTracking->GetExStyle() & WS_EX_TOPMOST);
        EXPECT_EQ(frame.m_hWnd, ::GetActiveWindow());
        Pump();
        const std::unique_ptr<Canvas> tracking = ClientPixels(*pTracking);
        int nShadow = 0;
        for (int y = 0; y < rectDragged.Height(); y++) {
            for (int x = 0; x < rectDragged.Width(); x++)
                nShadow += tracking->At(x, y) == shadow;
        }
        EXPECT_EQ(rectDragged.Width() * rectDragged.Height(), nShadow) << "drag " << nDrag;
        SaveWindowShot(frame, nDrag == 0 ? _T("slider_tracking") : _T("slider_tracking_again"));
        if (nDrag == 0) {
            // Cancelled, nothing moves: once repainted the frame shows what it showed before the drag.
            inner->SendMessage(WM_CANCELMODE);
            LeftButton(FALSE);
            Pump();
            EXPECT_FALSE(pTracking->GetSafeHwnd() != NULL && pTracking->IsWindowVisible());
            EXPECT_EQ(0, DifferentPixels(*before, *ClientPixels(frame)));
        } else {
            LeftButton(FALSE);
            Pump();
            EXPECT_EQ(rectDragged, InFrame(inner));
            EXPECT_EQ(nullptr, inner->GetTrackingWnd());
        }
    }
    SaveWindowShot(frame, _T("slider_tracking_released"));
}

TEST_F(SliderFixture, InARightToLeftParentAVerticalSliderMovesTheOtherWay)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(WS_EX_LAYOUTRTL, AfxRegisterWndClass(0), _T("rtl"), WS_POPUP | WS_VISIBLE,
                                CRect(100, 100, 400, 300), NULL, 0));
    CUIXSlider* pSlider = new CUIXSlider;
    ASSERT_TRUE(pSlider->CreateEx(0, CUIXSlider::SS_VERT | WS_VISIBLE, CRect(100, 0, 104, 200), &parent, 7));
    CRect rectBefore;
    pSlider->GetWindowRect(rectBefore);
    parent.ScreenToClient(rectBefore);
    CSize sizeOffset(10, 0);
    pSlider->MoveSlider(sizeOffset);
    CRect rectAfter;
    pSlider->GetWindowRect(rectAfter);
    parent.ScreenToClient(rectAfter);
    EXPECT_EQ(rectBefore.left - 10, rectAfter.left);
    parent.DestroyWindow();
}

TEST_F(SliderFixture, TheCursorFollowsTheOrientation)
{
    DockTwo();
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(AFX_IDC_HSPLITBAR), RT_GROUP_CURSOR);
    const HCURSOR hVert = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
    const HCURSOR hHorz = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_VSPLITBAR));
    ASSERT_NE(nullptr, hVert);
    ASSERT_NE(hVert, hHorz);
    EXPECT_FALSE(side->IsHorizontal());
    EXPECT_TRUE(inner->IsHorizontal());
    side->SendMessage(WM_SETCURSOR, (WPARAM)side->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(hVert, ::GetCursor());
    inner->SendMessage(WM_SETCURSOR, (WPARAM)inner->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(hHorz, ::GetCursor());
}

TEST_F(SliderFixture, ADefaultSliderEndsOnlyWithoutPanesReferencesAndRecentUse)
{
    struct Case
    {
        const char* name;
        BOOL reference;
        BOOL recentUse;
        BOOL survives;
    } cases[] = {
        {"nothing holds it", FALSE, FALSE, FALSE},
        {"a node is referenced", TRUE, FALSE, TRUE},
        {"the pane used it last", FALSE, TRUE, TRUE},
    };
    UINT nID = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestPane& pane = DockedPane(nID++, CSize(200, 300));
        CUIXSlider* pSlider = pane.GetDefaultSlider();
        ASSERT_NE(nullptr, pSlider);
        const HWND hSlider = pSlider->GetSafeHwnd();
        CUIXBarContainer* pRoot = pSlider->GetContainerManager()->GetRoot();
        if (c.reference)
            pRoot->AddRef();
        if (c.recentUse)
            pane.GetRecentDockInfo().recentDefaultSlider = hSlider;
        pane.RemoveFromDefaultSlider();
        EXPECT_EQ(nullptr, pane.GetDefaultSlider());
        EXPECT_EQ(c.survives, ::IsWindow(hSlider));
        if (::IsWindow(hSlider)) {
            EXPECT_TRUE(pSlider->GetContainerManager()->IsEmpty());
            // Once the last reference goes the slider checks itself; without recent use it ends.
            pane.GetRecentDockInfo().recentDefaultSlider = NULL;
            if (c.reference)
                pRoot->Release();
            else
                pSlider->DestroyIfEmpty();
            EXPECT_FALSE(::IsWindow(hSlider));
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Layout

class LayoutFixture : public PaneFixture
{
protected:
    // Two panes 200 and 100 high over each other with a 4-pixel slider between, at (0, 0) of the frame.
    void Stack(int nUpper = 200, int nLower = 100)
    {
        upper = &NewPane(1, CSize(150, nUpper));
        lower = &NewPane(2, CSize(150, nLower));
        lower->SetWindowPos(NULL, 0, nUpper + 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        managerObject.Create(&frame, NULL, NULL);
        CUIXSlider* pSlider = managerObject.CreateSlider(CRect(0, nUpper, 150, nUpper + 4), CUIXSlider::SS_HORZ);
        ASSERT_NE(nullptr, pSlider);
        node = managerObject.CreateNode();
        node->SetBar(upper, TRUE);
        node->SetBar(lower, FALSE);
        node->SetSlider(pSlider);
        managerObject.GetRoot()->SetContainer(node, TRUE);
    }
    void Resize(int nHeight)
    {
        HDWP hdwp = NULL;
        node->ResizeContainer(CRect(0, 0, 150, nHeight), hdwp, FALSE);
    }
    void TearDown() override
    {
        CUIXBarContainer::ProportionalResizing = FALSE;
        CUIXBarContainer::FixedInternalSliders = FALSE;
        KeepBarsAtMinSize = FALSE;
        PaneFixture::TearDown();
    }

    CUIXBarContainerManager managerObject;
    CUIXBarContainer* node = NULL;
    CTestPane* upper = NULL;
    CTestPane* lower = NULL;
};

TEST_F(LayoutFixture, GrowingAndShrinkingSplitByTheModes)
{
    const double dPercent = 200.0 / 304.0 * 100.0;
    struct Case
    {
        const char* mode;
        BOOL proportional;
        BOOL fixed;
        int delta;
        int upperHeight;
    } cases[] = {
        {"default, grown", FALSE, FALSE, 30, 200 + (int)(30 * (100 - dPercent) / 100)},
        {"default, shrunk", FALSE, FALSE, -30, 200 + (int)(-30 * dPercent / 100)},
        {"proportional, grown", TRUE, FALSE, 30, 200 + (int)(30 * dPercent / 100)},
        {"proportional, shrunk", TRUE, FALSE, -30, 200 + (int)(-30 * dPercent / 100)},
        {"fixed slider, grown", FALSE, TRUE, 30, 200},
        {"fixed slider, shrunk", FALSE, TRUE, -30, 200},
    };
    // The numbers of the default mode, worked by hand: +10 and -19.
    EXPECT_EQ(210, cases[0].upperHeight);
    EXPECT_EQ(181, cases[1].upperHeight);
    Stack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        upper->SetWindowPos(NULL, 0, 0, 150, 200, SWP_NOZORDER);
        lower->SetWindowPos(NULL, 0, 204, 150, 100, SWP_NOZORDER);
        node->GetSlider()->SetWindowPos(NULL, 0, 200, 150, 4, SWP_NOZORDER);
        CUIXBarContainer::ProportionalResizing = c.proportional;
        CUIXBarContainer::FixedInternalSliders = c.fixed;
        Resize(304 + c.delta);
        EXPECT_EQ(CRect(0, 0, 150, c.upperHeight), InFrame(upper));
        EXPECT_EQ(CRect(0, c.upperHeight, 150, c.upperHeight + 4), InFrame(node->GetSlider()));
        EXPECT_EQ(CRect(0, c.upperHeight + 4, 150, 304 + c.delta), InFrame(lower));
        EXPECT_EQ(100, upper->containerShare + lower->containerShare);
    }
}

TEST_F(LayoutFixture, APartShownAgainTakesItsShare)
{
    struct Case
    {
        int share;
        int upperHeight;
    } cases[] = {{30, 304 - 304 * 30 / 100}, {0, 152}, {100, 152}, {50, 152}};
    Stack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        lower->ShowWindow(SW_HIDE);
        upper->SetWindowPos(NULL, 0, 0, 150, 304, SWP_NOZORDER);
        lower->containerShare = c.share;
        lower->ShowWindow(SW_SHOWNOACTIVATE);
        Resize(304);
        EXPECT_EQ(c.upperHeight, InFrame(upper).Height());
        EXPECT_EQ(304 - c.upperHeight - 4, InFrame(lower).Height());
    }
}

TEST_F(LayoutFixture, KeepingMinimumSizesOverflowsTheRectangle)
{
    Stack();
    upper->minimum = CSize(20, 150);
    lower->minimum = CSize(20, 100);
    Resize(200);
    // Without the switch the parts go below their minimum.
    EXPECT_LT(InFrame(upper).Height() + InFrame(lower).Height(), 250);
    KeepBarsAtMinSize = TRUE;
    upper->SetWindowPos(NULL, 0, 0, 150, 200, SWP_NOZORDER);
    lower->SetWindowPos(NULL, 0, 204, 150, 100, SWP_NOZORDER);
    Resize(200);
    EXPECT_EQ(CRect(0, 0, 150, 150), InFrame(upper));
    EXPECT_EQ(CRect(0, 154, 150, 254), InFrame(lower));
}

TEST_F(LayoutFixture, AvailableStretchNeverChangesSign)
{
    Stack();
    upper->minimum = CSize(20, 190);
    lower->minimum = CSize(20, 95);
    // The node is 304 high and needs 289: 15 pixels can go, none can be asked the wrong way.
    struct Case
    {
        int dy;
        int expected;
    } cases[] = {{-10, -10}, {-15, -15}, {-50, -15}, {40, 40}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        CSize size;
        node->CalcAvailableStretch(size, 0, c.dy, TRUE);
        EXPECT_EQ(c.expected, size.cy);
    }
    upper->minimum = CSize(20, 200);
    lower->minimum = CSize(20, 100);
    // At its minimum the node gives nothing from either edge.
    CSize size;
    node->CalcAvailableStretch(size, 0, -20, TRUE);
    EXPECT_EQ(0, size.cy);
    node->CalcAvailableStretch(size, 0, 20, FALSE);
    EXPECT_EQ(0, size.cy);
}

TEST_F(LayoutFixture, AnEqualStretchAlongTheSplitMovesTheSliderByHalfPlusOne)
{
    Stack(150, 150);
    const CRect rectSlider = InFrame(node->GetSlider());
    HDWP hdwp = NULL;
    EXPECT_EQ(20, node->StretchContainer(20, FALSE, TRUE, TRUE, hdwp));
    EXPECT_EQ(rectSlider.top + 11, InFrame(node->GetSlider()).top);
    // Across the split both panes take the whole amount.
    const int nWidth = InFrame(upper).Width();
    EXPECT_EQ(10, node->StretchContainer(10, TRUE, TRUE, TRUE, hdwp));
    EXPECT_EQ(nWidth + 10, InFrame(upper).Width());
    EXPECT_EQ(nWidth + 10, InFrame(lower).Width());
}

//////////////////////////////////////////////////////////////////////////////
// Manager

TEST_F(SliderFixture, DockingAtTheBottomOfAPaneSplitsItAndListsTheNewPaneAfter)
{
    struct Case
    {
        int newHeight;
        int expected;
    } cases[] = {{80, 100}, {200, 150}, {120, 120}};
    UINT nID = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newHeight);
        CTestPane& target = DockedPane(nID++, CSize(200, 300));
        CUIXBarContainerManager* pManager = target.GetDefaultSlider()->GetContainerManager();
        target.SetWindowPos(NULL, 0, 0, 200, 300, SWP_NOZORDER);
        CTestPane& pane = NewPane(nID++, CSize(200, c.newHeight));
        pane.minimum = CSize(20, 100);
        ASSERT_TRUE(pManager->InsertControlBar(&pane, &target, CBRS_ALIGN_BOTTOM));
        EXPECT_EQ(CRect(0, 0, 200, 300 - c.expected - 4), InFrame(&target));
        EXPECT_EQ(CRect(0, 300 - c.expected, 200, 300), InFrame(&pane));
        ASSERT_EQ(1, pManager->GetSliderList().GetCount());
        CUIXSlider* pSlider = (CUIXSlider*)pManager->GetSliderList().GetHead();
        EXPECT_EQ(CRect(0, 296 - c.expected, 200, 300 - c.expected), InFrame(pSlider));
        EXPECT_TRUE(pSlider->IsHorizontal());
        EXPECT_EQ((std::vector<UINT>{(UINT)target.GetDlgCtrlID(), (UINT)pane.GetDlgCtrlID()}), PaneIDs(pManager));
        target.ShowWindow(SW_HIDE);
        pane.ShowWindow(SW_HIDE);
    }
}

TEST_F(SliderFixture, RepeatedSliderIdsTakeTheNextFreeOne)
{
    CUIXBarContainerManager localManager;
    localManager.Create(&frame, NULL, NULL);
    CUIXSlider* pFirst = localManager.CreateSlider(CRect(0, 0, 4, 100), CUIXSlider::SS_VERT, 500);
    CUIXSlider* pSecond = localManager.CreateSlider(CRect(10, 0, 14, 100), CUIXSlider::SS_VERT, 500);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(500, pFirst->GetSliderID());
    EXPECT_EQ(501, pSecond->GetSliderID());
    EXPECT_EQ(502, CUIXBarContainerManager::NextSliderID);
    CUIXSlider* pThird = localManager.CreateSlider(CRect(20, 0, 24, 100), CUIXSlider::SS_VERT);
    EXPECT_EQ(502, pThird->GetSliderID());
}

TEST_F(SliderFixture, DragLimitsKeepTheMinimumsAndDifferByOrientation)
{
    DockTwo();
    upper->minimum = CSize(40, 60);
    lower->minimum = CSize(40, 50);
    int nMin = 0, nMax = 0, nStep = 0;
    manager->GetMinMaxOffset(inner, nMin, nMax, nStep);
    const CRect rectUpper = InFrame(upper), rectLower = InFrame(lower);
    EXPECT_EQ(60 - rectUpper.Height() + 1, nMin);
    EXPECT_EQ(rectLower.Height() - 50 - 1, nMax);
    EXPECT_EQ(-1, nStep);

    // Side by side the left part's minimum is kept without the extra pixel.
    CTestPane& right = NewPane(3, CSize(100, 100));
    ASSERT_TRUE(right.DockNextTo(upper, CBRS_ALIGN_RIGHT));
    CUIXSlider* pVertical = (CUIXSlider*)manager->GetSliderList().GetTail();
    ASSERT_FALSE(pVertical->IsHorizontal());
    manager->GetMinMaxOffset(pVertical, nMin, nMax, nStep);
    EXPECT_EQ(40 - InFrame(upper).Width(), nMin);
    EXPECT_EQ(InFrame(&right).Width() - 20 - 1, nMax);
}

// A side of two panes split along the drag, its slider dragged with the mouse as far as it goes: the side shrinks
// to its minimum, the slider lies where the drag stopped, and each pane keeps its own minimum.
TEST_F(SliderFixture, ASideDraggedToItsBoundKeepsEachPaneOfItsSplitAtItsMinimum)
{
    struct Case
    {
        const char* name;
        DWORD side;
        DWORD next;
        CSize size;
        CPoint drag;
        int minimum;
    } cases[] = {
        {"side by side on the left", CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CSize(140, 300), CPoint(-500, 0), 20},
        {"over each other at the bottom", CBRS_ALIGN_BOTTOM, CBRS_ALIGN_BOTTOM, CSize(400, 140), CPoint(0, 500), 20},
        {"at the bottom, a pixel their minimum", CBRS_ALIGN_BOTTOM, CBRS_ALIGN_BOTTOM, CSize(400, 140),
         CPoint(0, 500), 1},
    };
    UINT nID = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestPane& first = DockedPane(nID++, c.size, c.side);
        first.minimum = CSize(c.minimum, c.minimum);
        frame.RecalcLayout();
        CTestPane& second = NewPane(nID++, c.size);
        second.minimum = first.minimum;
        ASSERT_TRUE(second.DockNextTo(&first, c.next));
        frame.RecalcLayout();
        CUIXSlider* pSide = first.GetDefaultSlider();
        ASSERT_NE(nullptr, pSide);
        const BOOL bHorz = pSide->IsHorizontal();
        const auto length = [&](CWnd* pWnd) { return bHorz ? InFrame(pWnd).Height() : InFrame(pWnd).Width(); };
        ASSERT_GT(length(&first) + length(&second), 2 * c.minimum + pSide->GetThickness() + 40);

        CRect rectSide;
        pSide->GetWindowRect(rectSide);
        const CPoint ptTo = rectSide.CenterPoint() + c.drag;
        Press(pSide, rectSide.CenterPoint());
        ASSERT_TRUE(pSide->IsDragging());
        const CRect rectBounds = pSide->GetDragBounds();
        MouseAt(pSide->GetSafeHwnd(), WM_MOUSEMOVE, ptTo, MK_LBUTTON);
        MouseAt(pSide->GetSafeHwnd(), WM_LBUTTONUP, ptTo);
        ASSERT_FALSE(pSide->IsDragging());

        CRect rectNow;
        pSide->GetWindowRect(rectNow);
        if (bHorz)
            EXPECT_EQ(rectBounds.bottom - pSide->GetThickness(), rectNow.top);
        else
            EXPECT_EQ(rectBounds.left, rectNow.left);
        EXPECT_GE(length(&first), c.minimum);
        EXPECT_GE(length(&second), c.minimum);
        first.ShowWindow(SW_HIDE);
        second.ShowWindow(SW_HIDE);
        frame.RecalcLayout();
    }
}

// Sliders whose panes stand at their minimums (a frame too small for more squeezes a side there; a pixel short of
// the drag's margin), dragged on with the mouse: the drag keeps the slider's own place, its outline does not step
// back against the mouse, and the release leaves it and the panes where they were.
TEST_F(SliderFixture, ASliderWithNoRoomLeftIsNotMovedAgainstTheDrag)
{
    DockTwo();
    upper->minimum = CSize(20, InFrame(upper).Height());
    lower->minimum = CSize(InFrame(lower).Width(), InFrame(lower).Height());
    struct Case
    {
        const char* name;
        CUIXSlider* slider;
        CPoint drag;
    } cases[] = {
        {"the side's slider, toward the frame's edge", side, CPoint(-300, 0)},
        {"the inner slider, down", inner, CPoint(0, 200)},
        {"the inner slider, up", inner, CPoint(0, -200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CRect rectSlider = InFrame(c.slider), rectUpper = InFrame(upper), rectLower = InFrame(lower);
        CRect rectScreen;
        c.slider->GetWindowRect(rectScreen);
        Press(c.slider, rectScreen.CenterPoint());
        ASSERT_TRUE(c.slider->IsDragging());
        CRect rectWithin;
        rectWithin.IntersectRect(c.slider->GetDragBounds(), rectScreen);
        EXPECT_EQ(rectScreen, rectWithin);
        MouseAt(c.slider->GetSafeHwnd(), WM_MOUSEMOVE, rectScreen.CenterPoint() + c.drag, MK_LBUTTON);
        CRect rectTracking;
        c.slider->GetTrackingWnd()->GetWindowRect(rectTracking);
        EXPECT_EQ(rectScreen, rectTracking) << "the outline left the slider's place";
        MouseAt(c.slider->GetSafeHwnd(), WM_LBUTTONUP, rectScreen.CenterPoint() + c.drag);
        EXPECT_EQ(rectSlider, InFrame(c.slider));
        EXPECT_EQ(rectUpper, InFrame(upper));
        EXPECT_EQ(rectLower, InFrame(lower));
    }
}

// Two rows at the bottom in a frame too short for them: both are squeezed. The inner row's slider dragged to its
// bound frees room; the outer row keeps the depth it shows, so the slider lies where the drag let it go.
TEST_F(SliderFixture, AnInnerRowDraggedToItsBoundLiesThereWhileTheOuterRowWasSqueezed)
{
    CTestPane& first = DockedPane(60, CSize(400, 150), CBRS_ALIGN_BOTTOM);
    first.minimum = CSize(1, 1);
    frame.RecalcLayout();
    CTestPane& second = DockedPane(61, CSize(400, 150), CBRS_ALIGN_BOTTOM);
    second.minimum = CSize(1, 1);
    frame.RecalcLayout();
    CUIXSlider* pFirst = first.GetDefaultSlider();
    CUIXSlider* pSecond = second.GetDefaultSlider();
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_NE(pFirst, pSecond);
    // The inner row is the one nearer the view (the higher one at the bottom).
    CUIXSlider* pInner = InFrame(pFirst).top < InFrame(pSecond).top ? pFirst : pSecond;
    CUIXSlider* pOuter = pInner == pFirst ? pSecond : pFirst;
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    frame.SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() - 120,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.RecalcLayout();
    // The frame squeezed the outer row: it would take its depth back from room freed later.
    ASSERT_GT(pOuter->GetSqueezedDepth(), 0);

    CRect rectSlider;
    pInner->GetWindowRect(rectSlider);
    const CPoint ptTo = rectSlider.CenterPoint() + CPoint(0, 500);
    Press(pInner, rectSlider.CenterPoint());
    ASSERT_TRUE(pInner->IsDragging());
    const CRect rectBounds = pInner->GetDragBounds();
    MouseAt(pInner->GetSafeHwnd(), WM_MOUSEMOVE, ptTo, MK_LBUTTON);
    MouseAt(pInner->GetSafeHwnd(), WM_LBUTTONUP, ptTo);
    ASSERT_FALSE(pInner->IsDragging());
    CRect rectNow;
    pInner->GetWindowRect(rectNow);
    EXPECT_EQ(rectBounds.bottom - pInner->GetThickness(), rectNow.top);
}

TEST_F(SliderFixture, ARemovedPaneRemembersItsSiblingsAndDocksBackAmongThem)
{
    DockTwo();
    CTestPane& third = NewPane(3, CSize(200, 100));
    ASSERT_TRUE(third.DockNextTo(lower, CBRS_ALIGN_BOTTOM));
    ASSERT_EQ((std::vector<UINT>{1, 2, 3}), PaneIDs(manager));
    manager->StoreRecentDockSiteInfo(lower);
    CUIXBarContainer* pRecent = lower->GetRecentDockInfo().GetRecentContainer(TRUE);
    ASSERT_NE(nullptr, pRecent);
    ASSERT_TRUE(manager->RemoveControlBar(lower));
    EXPECT_EQ((std::vector<UINT>{1, 3}), PaneIDs(manager));
    const CList<HWND, HWND>& lstSiblings = lower->GetRecentDockInfo().GetRecentListOfBars(TRUE);
    ASSERT_EQ(3, lstSiblings.GetCount());
    EXPECT_EQ(upper->GetSafeHwnd(), lstSiblings.GetHead());
    EXPECT_EQ(third.GetSafeHwnd(), lstSiblings.GetTail());

    EXPECT_EQ(lower, manager->AddControlBarToRecentContainer(lower, pRecent));
    EXPECT_EQ((std::vector<UINT>{1, 2, 3}), PaneIDs(manager));
}

TEST_F(SliderFixture, LoadingWithoutADockManagerThrowsAndLeavesTheListEmpty)
{
    DockTwo();
    const std::vector<BYTE> bytes = Store(*manager);
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), _T("plain"), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    CUIXBarContainerManager loaded;
    loaded.Create(&plain, NULL, NULL);
    BOOL bThrown = FALSE;
    try {
        Load(loaded, bytes);
    } catch (CArchiveException* e) {
        bThrown = TRUE;
        EXPECT_EQ(CArchiveException::none, e->m_cause);
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    EXPECT_TRUE(loaded.IsEmpty());
    plain.DestroyWindow();
}

TEST_F(SliderFixture, APaneStaysOutOfTheListWhenItsSliderCannotBeMade)
{
    CTestPane& target = DockedPane(1, CSize(200, 300));
    CUIXBarContainerManager* pManager = target.GetDefaultSlider()->GetContainerManager();
    CTestPane& pane = NewPane(2, CSize(200, 100));
    CUIXSlider::SliderClass = RUNTIME_CLASS(CFailingSlider);
    const BOOL bDocked = pManager->InsertControlBar(&pane, &target, CBRS_ALIGN_BOTTOM);
    CUIXSlider::SliderClass = RUNTIME_CLASS(CUIXSlider);
    EXPECT_FALSE(bDocked);
    EXPECT_EQ((std::vector<UINT>{1}), PaneIDs(pManager));
}

//////////////////////////////////////////////////////////////////////////////
// Editing and archive

TEST_F(SliderFixture, ANodeWithOnePartCollapsesOnlyOnceNothingRefersToIt)
{
    DockTwo();
    CTestPane& third = NewPane(3, CSize(200, 100));
    ASSERT_TRUE(third.DockNextTo(lower, CBRS_ALIGN_BOTTOM));
    BOOL bLeft = FALSE;
    CUIXBarContainer* pNode = manager->FindContainer(&third, bLeft);
    ASSERT_NE(nullptr, pNode);
    ASSERT_NE(manager->GetRoot(), pNode->GetParentContainer());
    const int nNodes = manager->GetNodeCount();

    // A recent record of the pane that leaves keeps the node.
    manager->StoreRecentDockSiteInfo(&third);
    ASSERT_EQ(pNode, third.GetRecentDockInfo().GetRecentContainer(TRUE));
    ASSERT_EQ(1, pNode->GetRefCount());
    manager->RemoveControlBar(&third);
    pNode->RemoveIfEmpty();
    EXPECT_FALSE(pNode->IsMarkedForDeletion());
    EXPECT_EQ(nNodes, manager->GetNodeCount());

    // Releasing the record collapses it: the remaining pane takes its slot in the parent.
    third.GetRecentDockInfo().dockedInfo.ReleaseContainers();
    EXPECT_TRUE(pNode->IsMarkedForDeletion());
    EXPECT_EQ(nNodes - 1, manager->GetNodeCount());
    EXPECT_NE(nullptr, manager->FindContainer(lower, bLeft));
    EXPECT_NE(nullptr, CUIXBarContainer::PendingDeletion.Find(pNode));
}

// A node left in another tree (a floating frame's) whose slider went over to the dock side, collapsed once the last
// record let go of it: its slider goes with it, and the side's list no longer holds it. The frame then moved and
// maximised walks the side's sliders to redraw them (with the heap checks, reading the deleted one there faults).
TEST_F(SliderFixture, ASliderGoneWithANodeOfAnotherTreeLeavesTheListOfItsSide)
{
    DockTwo();
    CTestPane& third = NewPane(3, CSize(200, 100));
    ASSERT_TRUE(third.DockNextTo(lower, CBRS_ALIGN_BOTTOM));
    frame.RecalcLayout();
    BOOL bLeft = FALSE;
    CUIXBarContainer* pNode = manager->FindContainer(&third, bLeft);
    ASSERT_NE(nullptr, pNode);
    CUIXSlider* pSlider = pNode->GetSlider();
    ASSERT_NE(nullptr, pSlider);
    ASSERT_NE(nullptr, manager->GetSliderList().Find(pSlider));
    const HWND hSlider = pSlider->GetSafeHwnd();

    manager->StoreRecentDockSiteInfo(&third);
    manager->RemoveControlBar(&third);
    CUIXBarContainerManager otherTree;
    ASSERT_TRUE(otherTree.Create(&frame, NULL, NULL));
    pNode->SetContainerManager(&otherTree, FALSE);
    third.GetRecentDockInfo().dockedInfo.ReleaseContainers();
    ASSERT_TRUE(pNode->IsMarkedForDeletion());

    EXPECT_FALSE(::IsWindow(hSlider));
    EXPECT_EQ(nullptr, manager->GetSliderList().Find(pSlider)) << "the side still lists its deleted slider";
    EXPECT_NE(nullptr, manager->FindContainer(lower, bLeft));
    frame.SetWindowPos(NULL, 80, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.ShowWindow(SW_MAXIMIZE);
    EXPECT_TRUE(frame.IsZoomed());
    EXPECT_EQ(1, manager->GetSliderList().GetCount());
}

namespace {

// The file in which a child program notes the nodes left waiting for deletion and those deleted at its exit.
const LPCWSTR kExitRecordVariable = L"MDF_BAR_CONTAINERS_AT_EXIT";
// Set by an exit handler that the child registers while its test runs: such a handler runs before the static
// objects made before the tests (the library's among them) are destroyed.
bool g_exitBegun = false;

void AppendToExitRecord(const char* pszLine)
{
    wchar_t szPath[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(kExitRecordVariable, szPath, MAX_PATH) == 0)
        return;
    if (FILE* pFile = _wfopen(szPath, L"ab")) {
        fputs(pszLine, pFile);
        fclose(pFile);
    }
}

// A node that notes its deletion once the program's exit has begun.
class CExitRecordedNode : public CUIXBarContainer
{
    DECLARE_DYNCREATE(CExitRecordedNode)
public:
    ~CExitRecordedNode() override
    {
        if (g_exitBegun)
            AppendToExitRecord("deleted\n");
    }
};
IMPLEMENT_DYNCREATE(CExitRecordedNode, CUIXBarContainer)

// The docking layout's tree manager, making its nodes of that kind.
class CExitRecordedManager : public CUIXBarContainerManager
{
    DECLARE_DYNCREATE(CExitRecordedManager)
public:
    BOOL Create(CWnd* pDockSite, CUIXSlider* pDefaultSlider, CRuntimeClass*) override
    {
        return CUIXBarContainerManager::Create(pDockSite, pDefaultSlider, RUNTIME_CLASS(CExitRecordedNode));
    }
};
IMPLEMENT_DYNCREATE(CExitRecordedManager, CUIXBarContainerManager)

void NoteWaitingNodesAtExit()
{
    char szLine[64];
    sprintf(szLine, "waiting %d\n", (int)CUIXBarContainer::PendingDeletion.GetCount());
    AppendToExitRecord(szLine);
    g_exitBegun = true;
}

} // namespace

// Runs only as the child of the test below: of three panes stacked on the left, a user floats the lowest by a
// double click on its caption and drops its floating frame on the right side's marker. The node it shared with the
// pane above it is left with one part and nothing refers to it any more: it leaves the tree and waits for deletion.
// The frame closes and the program ends.
TEST_F(SliderFixture, NodesWaitingForDeletionChild)
{
    if (::GetEnvironmentVariableW(kExitRecordVariable, NULL, 0) == 0)
        GTEST_SKIP() << "runs as the child of ANodeLeftWaitingForDeletionIsDeletedAtExit";
    CUIXSlider::ContainerManagerClass = RUNTIME_CLASS(CExitRecordedManager);
    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
    ASSERT_NO_FATAL_FAILURE(DockTwo());
    ASSERT_TRUE(manager->IsKindOf(RUNTIME_CLASS(CExitRecordedManager)));
    CTestPane& third = NewPane(3, CSize(200, 100));
    ASSERT_TRUE(third.DockNextTo(lower, CBRS_ALIGN_BOTTOM));
    frame.RecalcLayout();
    Pump();
    const INT_PTR nWaitingBefore = CUIXBarContainer::PendingDeletion.GetCount();

    third.SetRecentFloatingRect(FrameToScreen(CRect(380, 60, 560, 200)));
    CPoint pt = CaptionPoint(third);
    third.ScreenToClient(&pt);
    DispatchAsLoop(third.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    Pump();
    CUIXMiniFrameWnd* pMiniFrame = third.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL) << "the pane did not float";
    const CPoint ptOver = FrameToScreen(CRect(400, 300, 401, 301)).TopLeft();
    ASSERT_NO_FATAL_FAILURE(DropOnSideMarker(frame.Docking(), *pMiniFrame, ptOver, 1));
    ASSERT_TRUE(PumpUntil([&] { return third.GetParentMiniFrame() == NULL; }, 2000)) << "the pane still floats";
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, third.GetCurrentAlignment());
    EXPECT_GT(CUIXBarContainer::PendingDeletion.GetCount(), nWaitingBefore) << "no node left the tree";
    frame.DestroyWindow();
    Pump();
    atexit(NoteWaitingNodesAtExit);
}

// A node collapsed out of its tree waits in the list of nodes to delete (recent-dock records may still name it);
// the program's exit deletes every node still waiting there.
TEST(BarContainersAtExit, ANodeLeftWaitingForDeletionIsDeletedAtExit)
{
    wchar_t szFolder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szFolder);
    const std::wstring record = std::wstring(szFolder) + L"bar_containers_at_exit.txt";
    ::DeleteFileW(record.c_str());
    const ScopedEnvironment variable(kExitRecordVariable, record.c_str());
    const ChildResult child = RunSelf(L"--gtest_filter=SliderFixture.NodesWaitingForDeletionChild", 120000);
    ASSERT_TRUE(child.started);
    ASSERT_TRUE(child.ended) << "the child still ran after 120 s";
    EXPECT_EQ(0u, child.exitCode) << child.output;
    const std::vector<unsigned char> bytes = ReadWholeFile(record);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    int nWaiting = -1, nDeleted = 0;
    while (std::getline(in, line)) {
        if (line.rfind("waiting ", 0) == 0)
            nWaiting = std::stoi(line.substr(8));
        else if (line == "deleted")
            nDeleted++;
    }
    ::DeleteFileW(record.c_str());
    ASSERT_GT(nWaiting, 0) << "no node was left waiting: " << child.output;
    EXPECT_EQ(nWaiting, nDeleted) << "nodes waiting at exit that the exit did not delete: " << child.output;
}

TEST_F(SliderFixture, CopyingMovesOnlyTheVisibleParts)
{
    DockTwo();
    BOOL bLeft = FALSE;
    CUIXBarContainer* pNode = manager->FindContainer(upper, bLeft);
    ASSERT_TRUE(bLeft);
    upper->ShowWindow(SW_HIDE);
    std::unique_ptr<CUIXBarContainer> copy(pNode->Copy(NULL));
    EXPECT_EQ(nullptr, copy->GetLeftBar());
    EXPECT_EQ(lower, copy->GetRightBar());
    EXPECT_EQ(inner, copy->GetSlider());
    EXPECT_EQ(upper, pNode->GetLeftBar());
    EXPECT_EQ(nullptr, pNode->GetRightBar());
    EXPECT_EQ(nullptr, pNode->GetSlider());
    EXPECT_TRUE(pNode->IsHorizontal());
    // The slider stays the tree's: the copy must not destroy it.
    copy->SetSlider(NULL);
    pNode->SetSlider(inner);
}

TEST_F(SliderFixture, ATreeComesBackFromAnArchiveWithEachPaneAttachedById)
{
    DockTwo();
    CTestPane& right = NewPane(3, CSize(100, 100));
    ASSERT_TRUE(right.DockNextTo(lower, CBRS_ALIGN_RIGHT));
    const int nNodes = manager->GetNodeCount();
    const std::vector<BYTE> bytes = Store(*side);

    CUIXSlider* pLoaded = new CUIXSlider;
    pLoaded->Init(TRUE, &frame);
    Load(*pLoaded, bytes);
    ASSERT_NE(nullptr, pLoaded->GetSafeHwnd());
    EXPECT_EQ(side->GetThickness(), pLoaded->GetThickness());
    EXPECT_EQ(side->GetSliderStyle() & ~WS_VISIBLE, pLoaded->GetSliderStyle() & ~WS_VISIBLE);
    EXPECT_EQ(InFrame(side), InFrame(pLoaded));
    CUIXBarContainerManager* pManager = pLoaded->GetContainerManager();
    ASSERT_NE(nullptr, pManager);
    EXPECT_EQ(nNodes, pManager->GetNodeCount());
    EXPECT_EQ((std::vector<UINT>{1, 2, 3}), PaneIDs(pManager));
    BOOL bLeft = FALSE;
    CUIXBarContainer* pUpperNode = pManager->FindContainer(upper, bLeft);
    ASSERT_NE(nullptr, pUpperNode);
    EXPECT_TRUE(bLeft);
    CUIXBarContainer* pLowerNode = pManager->FindContainer(lower, bLeft);
    ASSERT_NE(nullptr, pLowerNode);
    EXPECT_TRUE(bLeft);
    EXPECT_EQ(&right, pLowerNode->GetRightBar());
    EXPECT_EQ(pUpperNode, pLowerNode->GetParentContainer());
    ASSERT_EQ(2, pManager->GetSliderList().GetCount());
    CUIXSlider* pFirst = (CUIXSlider*)pManager->GetSliderList().GetHead();
    EXPECT_EQ(inner->GetSliderID(), pFirst->GetSliderID());
    EXPECT_EQ(InFrame(inner), InFrame(pFirst));
    pLoaded->DestroyWindow();
}

TEST_F(SliderFixture, ATabbedBarWithoutTabsIsStoredAsNoBarAndTheArchiveStaysInStep)
{
    DockTwo();
    CUIXTabbedControlBar* pTabbed = new CUIXTabbedControlBar;
    ASSERT_TRUE(pTabbed->Create(_T(""), &frame, CRect(0, 0, 200, 100), TRUE, (UINT)-1,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    ASSERT_TRUE(manager->InsertControlBar(pTabbed, lower, CBRS_ALIGN_BOTTOM));
    const std::vector<BYTE> bytes = Store(*side);

    CUIXSlider* pLoaded = new CUIXSlider;
    pLoaded->Init(TRUE, &frame);
    Load(*pLoaded, bytes);
    CUIXBarContainerManager* pManager = pLoaded->GetContainerManager();
    EXPECT_EQ((std::vector<UINT>{1, 2}), PaneIDs(pManager));
    EXPECT_EQ(manager->GetNodeCount(), pManager->GetNodeCount());
    pLoaded->DestroyWindow();
    pTabbed->DestroyWindow();
    delete pTabbed;
}

TEST_F(SliderFixture, ATabbedBarThatCannotBeMadeAgainStopsTheLoadAtOnce)
{
    DockTwo();
    CFailingTabbedBar* pTabbed = new CFailingTabbedBar;
    ASSERT_TRUE(pTabbed->Create(_T(""), &frame, CRect(0, 0, 200, 100), TRUE, (UINT)-1,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CTestPane& tab = NewPane(4, CSize(200, 100));
    ASSERT_TRUE(pTabbed->AddTab(&tab));
    ASSERT_TRUE(manager->InsertControlBar(pTabbed, lower, CBRS_ALIGN_BOTTOM));
    const std::vector<BYTE> bytes = Store(*side);

    // Made again, the record comes back whole.
    CUIXSlider* pLoaded = new CUIXSlider;
    pLoaded->Init(TRUE, &frame);
    Load(*pLoaded, bytes);
    EXPECT_NE(nullptr, pLoaded->GetContainerManager()->FindTabbedBar(4));
    EXPECT_EQ(3, pLoaded->GetContainerManager()->GetBarList().GetCount());
    pLoaded->DestroyWindow();

    CFailingTabbedBar::failCreation = TRUE;
    CUIXSlider* pFailed = new CUIXSlider;
    pFailed->Init(TRUE, &frame);
    BOOL bThrown = FALSE;
    try {
        Load(*pFailed, bytes);
    } catch (CArchiveException* e) {
        bThrown = TRUE;
        e->Delete();
    }
    CFailingTabbedBar::failCreation = FALSE;
    EXPECT_TRUE(bThrown);
    if (pFailed->GetSafeHwnd() != NULL)
        pFailed->DestroyWindow();
    else
        delete pFailed;
}

TEST_F(SliderFixture, APaneUnderTheCursorWinsOverTheFramesEdge)
{
    CTestPane& pane = DockedPane(1, CSize(200, 300));
    frame.RecalcLayout();
    CTestPane& dragged = NewPane(2, CSize(150, 120));
    CRect rectPane;
    pane.GetWindowRect(rectPane);
    const int s = CUIXDockManager::m_nDockSensitivity;
    CUIXDockManager& docking = frame.Docking();
    struct Case
    {
        const char* where;
        CPoint point;
        DWORD enabled;
        int status;
    } cases[] = {
        {"inside the frame's left edge band", CPoint(rectPane.left + 2, rectPane.CenterPoint().y), CBRS_ALIGN_ANY,
         UIX_DOCKSTATUS_DELAY},
        {"on the caption", CPoint(rectPane.left + 20, rectPane.top + pane.GetCaptionHeight() / 2), CBRS_ALIGN_ANY,
         UIX_DOCKSTATUS_DELAY_TAB},
        {"deep inside", rectPane.CenterPoint(), CBRS_ALIGN_ANY, UIX_DOCKSTATUS_NOTHING},
        {"its side not enabled", CPoint(rectPane.left + 2, rectPane.CenterPoint().y), CBRS_ALIGN_RIGHT,
         UIX_DOCKSTATUS_NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CUIXBaseControlBar* pTarget = NULL;
        EXPECT_EQ(c.status, docking.GetDockingStatus(c.point, s, c.enabled, pTarget, &dragged, &dragged));
        EXPECT_EQ(&pane, pTarget);
    }

    // Near the pane's bottom edge the dragged pane would take the lower part of it.
    CRect rect;
    BOOL bTab = TRUE;
    CUIXBaseControlBar* pTarget = NULL;
    docking.CalcExpectedDockedRect(&dragged, CPoint(rectPane.CenterPoint().x, rectPane.bottom - 3), rect, bTab,
                                   pTarget);
    EXPECT_EQ(&pane, pTarget);
    EXPECT_FALSE(bTab);
    EXPECT_EQ(CRect(rectPane.left, rectPane.bottom - 120, rectPane.right, rectPane.bottom), rect);
}
