// The floating frame of several panes in a real dock site: its caption taken from its content, panes added at
// the cursor, the group docked beside a pane, at an edge or as tabs, docked back by a double click, and the focus
// and roll-up rules.
#include "pane_testing.h"

#include "canvas_testing.h"
#include "mouse_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"
#include "UIXVisualManager2003.h"

#include <climits>
#include <vector>

namespace {

const DWORD kMultiPaneStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI;

// Opens the frame's protected state the tests must set or read.
class CMultiFrameProbe : public CUIXMultiMiniFrameWnd
{
public:
    void SetRolledUp(BOOL bRolledUp) { rolledUp = bRolledUp; }
};

} // namespace

class MultiMiniFrameTest : public PaneFixture
{
protected:
    CTestPane& MultiPane(UINT nID, LPCTSTR lpszText)
    {
        panes.emplace_back(new CTestPane);
        CTestPane& pane = *panes.back();
        EXPECT_TRUE(pane.CreateIn(&frame, nID, CSize(150, 150), UIX_DEFAULT_PANE_STYLE, kMultiPaneStyle));
        pane.SetWindowText(lpszText);
        EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
        return pane;
    }
    // The pane floats in a new multi frame at a fixed place on the screen.
    CUIXMultiMiniFrameWnd* Float(CTestPane& pane, CRect rectScreen = CRect(700, 100, 950, 400))
    {
        pane.SetRecentFloatingRect(rectScreen);
        EXPECT_TRUE(pane.FloatBar(rectScreen, UIX_DOCKMETHOD_DBLCLICK, TRUE));
        Pump();
        return DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pane.GetParentMiniFrame());
    }
    // Two panes ("Output" and "Watch") floating side by side in one frame; the frame, NULL when it was not made.
    CUIXMultiMiniFrameWnd* GroupOfTwo(UINT nFirstID)
    {
        CTestPane& first = MultiPane(nFirstID, _T("Output"));
        CTestPane& second = MultiPane(nFirstID + 1, _T("Watch"));
        CUIXMultiMiniFrameWnd* pFrame = Float(first);
        if (pFrame != NULL)
            AddBeside(pFrame, first, second);
        return pFrame;
    }
    // The second pane joins the frame beside the first, at the first pane's left band.
    void AddBeside(CUIXMultiMiniFrameWnd* pFrame, CTestPane& target, CTestPane& pane)
    {
        CRect rect;
        target.GetWindowRect(rect);
        ::SetCursorPos(rect.left + 3, rect.CenterPoint().y);
        ASSERT_EQ(0, pFrame->AddBarAtCursor(&pane));
        pFrame->SendMessage(WM_SIZE);
        Pump();
    }
};

TEST_F(MultiMiniFrameTest, OneVisiblePaneLendsItsCaptionAndTwoShowTheirOwnUnderTheApplicationName)
{
    CTestPane& first = MultiPane(101, _T("Output"));
    CTestPane& second = MultiPane(102, _T("Watch"));
    CUIXMultiMiniFrameWnd* pFrame = Float(first);
    ASSERT_TRUE(pFrame != NULL);
    pFrame->AdjustBarCaptions();
    EXPECT_EQ(1, pFrame->GetControlBarCount());
    EXPECT_EQ(0, first.GetCaptionHeight());
    EXPECT_EQ(CString(_T("Output")), pFrame->GetCaptionText());

    AddBeside(pFrame, first, second);
    EXPECT_EQ(2, pFrame->GetControlBarCount());
    EXPECT_TRUE(second.GetParent() == pFrame);
    EXPECT_GT(first.GetCaptionHeight(), 0);
    EXPECT_GT(second.GetCaptionHeight(), 0);
    // The application's name, empty when the program has no application object.
    CWinApp* pApp = AfxGetApp();
    EXPECT_EQ(CString(pApp != NULL && pApp->m_pszAppName != NULL ? pApp->m_pszAppName : _T("")),
              pFrame->GetCaptionText());
    // Beside the first pane: the new one takes the left part, they share the client area without overlap.
    CRect rectFirst, rectSecond;
    first.GetWindowRect(rectFirst);
    second.GetWindowRect(rectSecond);
    EXPECT_LE(rectSecond.right, rectFirst.left);
    EXPECT_EQ(rectFirst.top, rectSecond.top);
}

TEST_F(MultiMiniFrameTest, AddingAPaneOnlyWhileEmptyAndAddingAtACursorOutsideEveryPaneIsRefused)
{
    CTestPane& first = MultiPane(101, _T("Output"));
    CTestPane& second = MultiPane(102, _T("Watch"));
    CUIXMultiMiniFrameWnd* pFrame = Float(first);
    ASSERT_TRUE(pFrame != NULL);
    pFrame->AddControlBar(&second);
    EXPECT_EQ(1, pFrame->GetControlBarCount());
    ::SetCursorPos(5, 5);
    EXPECT_EQ(1, pFrame->AddBarAtCursor(&second));
    EXPECT_EQ(1, pFrame->GetControlBarCount());
}

TEST_F(MultiMiniFrameTest, DockingTheGroupBesideAPaneAnswersZeroAndAsTabsAnswersOneAndEmptiesTheFrame)
{
    struct Case
    {
        int dockType;
        int expected;
        BOOL frameShown;
    } cases[] = {{1, 0, FALSE}, {2, 1, FALSE}, {0, 1, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dockType);
        CTestPane& target = MultiPane(201, _T("Target"));
        CTestPane& floating = MultiPane(202, _T("Floating"));
        CUIXMultiMiniFrameWnd* pFrame = Float(floating);
        ASSERT_TRUE(pFrame != NULL);
        const HWND hFrame = pFrame->GetSafeHwnd();
        CRect rectTarget;
        target.GetWindowRect(rectTarget);
        ::SetCursorPos(rectTarget.CenterPoint().x, rectTarget.bottom - 3);
        EXPECT_EQ(c.expected, pFrame->DockFrame(c.dockType, &target, UIX_DOCKMETHOD_UNKNOWN));
        Pump();
        // An emptied frame goes, or hides while the panes' recent places still name its tree.
        const BOOL bShown = ::IsWindow(hFrame) && ::IsWindowVisible(hFrame);
        EXPECT_EQ(c.frameShown, bShown);
        if (!c.frameShown) {
            EXPECT_TRUE(!::IsWindow(hFrame) || pFrame->GetControlBarCount() == 0);
            EXPECT_TRUE(floating.GetParentMiniFrame() == NULL);
        }
        if (c.dockType == 2) {
            EXPECT_TRUE(floating.IsTabbed());
        }
        if (c.dockType == 1) {
            CRect rectFloating;
            floating.GetWindowRect(rectFloating);
            target.GetWindowRect(rectTarget);
            EXPECT_GE(rectFloating.top, rectTarget.bottom);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(MultiMiniFrameTest, AtTheOuterEdgeTheSliderIsRegisteredBeforeItTakesThePanesAndInsideAfter)
{
    CTestPane& floating = MultiPane(301, _T("Floating"));
    CUIXMultiMiniFrameWnd* pFrame = Float(floating);
    ASSERT_TRUE(pFrame != NULL);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    // The right edge of the dock site: the new slider is the last of the registered bars or the first after the
    // dock bars, depending on the edge the cursor is at.
    ::SetCursorPos(rectClient.right - 2, rectClient.CenterPoint().y);
    DWORD dwAlignment = 0;
    BOOL bOuter = FALSE;
    ASSERT_TRUE(frame.Docking().IsPointNearDockSite(CPoint(rectClient.right - 2, rectClient.CenterPoint().y),
                                                   dwAlignment, bOuter));
    EXPECT_EQ(0, pFrame->DockFrame(1, NULL, UIX_DOCKMETHOD_UNKNOWN));
    Pump();
    CUIXSlider* pSlider = floating.GetDefaultSlider();
    ASSERT_TRUE(pSlider != NULL);
    EXPECT_EQ((DWORD)CBRS_ALIGN_RIGHT, pSlider->GetCurrentAlignment());
    const CObList& bars = frame.Docking().m_lstControlBars;
    POSITION pos = bars.Find(pSlider);
    ASSERT_TRUE(pos != NULL);
    if (bOuter) {
        EXPECT_TRUE(pos != bars.GetTailPosition() || bars.GetCount() == 1);
    } else {
        EXPECT_TRUE(pos == bars.GetTailPosition());
    }
    EXPECT_TRUE(floating.GetParentMiniFrame() == NULL);
}

TEST_F(MultiMiniFrameTest, ABarEnteredBesideAPaneOfAFloatingGroupJoinsTheGroupsFloatingBarsNotTheDockSite)
{
    CUIXMultiMiniFrameWnd* pFrame = GroupOfTwo(451);
    ASSERT_TRUE(pFrame != NULL);
    CTestPane& first = *panes[panes.size() - 2];
    CTestPane& entered = MultiPane(453, _T("Entered"));
    frame.Docking().RemoveControlBar(&entered, FALSE, FALSE, FALSE, NULL);
    ASSERT_TRUE(frame.Docking().GetBarList().Find(&entered) == NULL);
    // The pane is moved into the group first, as the group's own insertions do.
    entered.SetParent(pFrame);
    EXPECT_TRUE(first.InsertInDockSite(&entered, &first, TRUE));
    EXPECT_TRUE(frame.Docking().GetBarList().Find(&entered) == NULL);
    EXPECT_EQ(&entered, CUIXMiniFrameWnd::FindFloatingBarByID(453));
    CUIXMiniFrameWnd::AddRemoveFloatingBar(&entered, FALSE);
    entered.SetParent(&frame);
}

TEST_F(MultiMiniFrameTest, ADoubleClickDocksEveryPaneBack)
{
    CUIXMultiMiniFrameWnd* pFrame = GroupOfTwo(401);
    ASSERT_TRUE(pFrame != NULL);
    CTestPane& first = *panes[panes.size() - 2];
    CTestPane& second = *panes.back();
    const HWND hFrame = pFrame->GetSafeHwnd();
    first.GetRecentDockInfo().recentFrameAlignment = CBRS_ALIGN_LEFT;
    second.GetRecentDockInfo().recentFrameAlignment = CBRS_ALIGN_LEFT;
    pFrame->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 5));
    Pump();
    EXPECT_TRUE(!::IsWindow(hFrame) || (!::IsWindowVisible(hFrame) && pFrame->GetControlBarCount() == 0));
    EXPECT_TRUE(first.GetParentMiniFrame() == NULL);
    EXPECT_TRUE(second.GetParentMiniFrame() == NULL);
    EXPECT_TRUE(first.IsDocked());
    EXPECT_TRUE(second.IsDocked());
}

namespace {

// A point on a pane's caption away from its buttons (screen).
CPoint CaptionPointOf(CUIXDockingControlBar& pane)
{
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    return CPoint(rectWindow.left + 20, rectWindow.top + pane.GetCaptionHeight() / 2);
}

void DoubleClickCaption(CUIXDockingControlBar& pane)
{
    MouseAt(pane.GetSafeHwnd(), WM_LBUTTONDBLCLK, CaptionPointOf(pane), MK_LBUTTON);
    Pump();
}

// The pane dragged by its caption as an outline and dropped at the screen point.
void DragCaptionTo(CUIXDockingControlBar& pane, CPoint ptDrop)
{
    const CPoint ptStart = CaptionPointOf(pane);
    MouseAt(pane.GetSafeHwnd(), WM_LBUTTONDOWN, ptStart, MK_LBUTTON);
    MouseAt(pane.GetSafeHwnd(), WM_MOUSEMOVE, ptStart + CSize(30, 30), MK_LBUTTON);
    MouseAt(pane.GetSafeHwnd(), WM_MOUSEMOVE, ptDrop, MK_LBUTTON);
    MouseAt(pane.GetSafeHwnd(), WM_LBUTTONUP, ptDrop, 0);
    Pump();
}

} // namespace

TEST_F(MultiMiniFrameTest, APaneDroppedBesideAFloatingGroupJoinsItLeavesItByADoubleClickAndComesBackByAnother)
{
    const int nSavedMode = CUIXDockManager::m_nDefaultDockingMode;
    CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
    CTestPane& first = MultiPane(601, _T("Output"));
    CTestPane& second = MultiPane(602, _T("Watch"));
    frame.RecalcLayout();
    Pump();
    first.SetRecentFloatingRect(CRect(700, 100, 950, 400));
    DoubleClickCaption(first);
    CUIXMultiMiniFrameWnd* pGroup = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, first.GetParentMiniFrame());
    ASSERT_TRUE(pGroup != NULL);

    // Dropped on the left band of the floating pane: the group takes it beside that pane.
    CRect rectFirst;
    first.GetWindowRect(rectFirst);
    DragCaptionTo(second, CPoint(rectFirst.left + 3, rectFirst.CenterPoint().y));
    ASSERT_EQ(pGroup, second.GetParentMiniFrame());
    EXPECT_EQ(2, pGroup->GetControlBarCount());

    // A double click in the group docks the pane back; one on the docked pane returns it to the group.
    DoubleClickCaption(second);
    EXPECT_TRUE(second.GetParentMiniFrame() == NULL);
    EXPECT_TRUE(second.GetDefaultSlider() != NULL);
    EXPECT_EQ(1, pGroup->GetControlBarCount());
    DoubleClickCaption(second);
    EXPECT_EQ(pGroup, second.GetParentMiniFrame());
    EXPECT_EQ(2, pGroup->GetControlBarCount());
    SaveWindowShot(*pGroup, _T("multi_frame_group"));
    CUIXDockManager::m_nDefaultDockingMode = nSavedMode;

    // The layout with the group saved and loaded over itself brings the group back and saves the same bytes again.
    const LPCTSTR kProfile = _T("Software\\MdfRecoveryTests\\MultiFrameDrag\\");
    auto savedLayout = [&] {
        std::vector<BYTE> bytes;
        if (!frame.Docking().SaveState(kProfile, 0))
            return bytes;
        const CString strKey = CString(kProfile) + _T("UIXDockManager-0");
        DWORD nBytes = 0;
        ::RegGetValue(HKEY_CURRENT_USER, strKey, _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL, NULL, &nBytes);
        bytes.resize(nBytes);
        ::RegGetValue(HKEY_CURRENT_USER, strKey, _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL, bytes.data(),
                      &nBytes);
        return bytes;
    };
    ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
    const std::vector<BYTE> saved = savedLayout();
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(frame.Docking().LoadState(kProfile, 0));
    frame.Docking().SetDockState();
    Pump();
    CUIXMultiMiniFrameWnd* pLoaded = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, first.GetParentMiniFrame());
    ASSERT_TRUE(pLoaded != NULL);
    EXPECT_EQ(pLoaded, second.GetParentMiniFrame());
    EXPECT_EQ(2, pLoaded->GetControlBarCount());
    EXPECT_EQ(saved, savedLayout());
    ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
}

namespace {

// The non-client size requests a window receives while the counter is on it.
struct NcCalcCounter
{
    static int count;
    static WNDPROC previous;
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCALCSIZE)
            count++;
        return ::CallWindowProc(previous, hWnd, message, wParam, lParam);
    }
};
int NcCalcCounter::count = 0;
WNDPROC NcCalcCounter::previous = NULL;

} // namespace

TEST_F(MultiMiniFrameTest, RefreshingTheBarFramesReachesThePanesOfAFloatingGroup)
{
    CUIXMultiMiniFrameWnd* pFrame = GroupOfTwo(701);
    ASSERT_TRUE(pFrame != NULL);
    CTestPane& second = *panes.back();
    NcCalcCounter::count = 0;
    NcCalcCounter::previous =
        (WNDPROC)::SetWindowLongPtr(second.GetSafeHwnd(), GWLP_WNDPROC, (LONG_PTR)NcCalcCounter::Proc);
    frame.Docking().RefreshBarFrames();
    ::SetWindowLongPtr(second.GetSafeHwnd(), GWLP_WNDPROC, (LONG_PTR)NcCalcCounter::previous);
    EXPECT_GE(NcCalcCounter::count, 1);
}

TEST_F(MultiMiniFrameTest, TheFocusReturnsToTheLastFocusedPaneAndARolledUpFrameOffersNoDockedRectangle)
{
    CUIXMultiMiniFrameWnd* pFrame = GroupOfTwo(501);
    ASSERT_TRUE(pFrame != NULL);
    CTestPane& first = *panes[panes.size() - 2];
    CTestPane& second = *panes.back();
    pFrame->SetLastFocusedBar(second.GetSafeHwnd());
    pFrame->SetFocus();
    Pump();
    EXPECT_EQ(second.GetSafeHwnd(), ::GetFocus());

    CRect rectFirst;
    first.GetWindowRect(rectFirst);
    CRect rectResult;
    BOOL bTab = TRUE;
    CUIXDockingControlBar* pTarget = NULL;
    static_cast<CMultiFrameProbe*>(pFrame)->SetRolledUp(TRUE);
    pFrame->GetExpectedDockedRect(&second, rectFirst.CenterPoint(), rectResult, bTab, pTarget);
    EXPECT_TRUE(rectResult.IsRectEmpty());
    EXPECT_FALSE(bTab);
    EXPECT_TRUE(pTarget == NULL);
    static_cast<CMultiFrameProbe*>(pFrame)->SetRolledUp(FALSE);
}

TEST_F(MultiMiniFrameTest, PanesThatJoinAFrameAreFloatingBarsAndTheFrameComesBackFromASavedLayout)
{
    const LPCTSTR kProfile = _T("Software\\MdfRecoveryTests\\MultiFrameState\\");
    ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
    CUIXMultiMiniFrameWnd* pFrame = GroupOfTwo(601);
    ASSERT_TRUE(pFrame != NULL);
    CTestPane& first = *panes[panes.size() - 2];
    CTestPane& second = *panes.back();
    CUIXDockManager& docking = frame.Docking();
    // The pane that joined at the cursor is found by its id among the floating bars.
    EXPECT_EQ(&second, docking.FindBarByID(602, TRUE));
    CRect rectFrame;
    pFrame->GetWindowRect(rectFrame);
    ASSERT_TRUE(docking.SaveState(kProfile, 0));

    first.GetRecentDockInfo().recentFrameAlignment = CBRS_ALIGN_LEFT;
    second.GetRecentDockInfo().recentFrameAlignment = CBRS_ALIGN_LEFT;
    pFrame->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 5));
    Pump();
    ASSERT_TRUE(first.GetParentMiniFrame() == NULL);
    ASSERT_TRUE(second.GetParentMiniFrame() == NULL);

    ASSERT_TRUE(docking.LoadState(kProfile, 0));
    docking.SetDockState();
    Pump();
    CUIXMultiMiniFrameWnd* pLoaded = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, first.GetParentMiniFrame());
    ASSERT_TRUE(pLoaded != NULL);
    EXPECT_EQ(pLoaded, second.GetParentMiniFrame());
    EXPECT_EQ(2, pLoaded->GetControlBarCount());
    CRect rectNow;
    pLoaded->GetWindowRect(rectNow);
    EXPECT_EQ(rectFrame, rectNow);
    EXPECT_EQ(&second, docking.FindBarByID(602, TRUE));
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_TRUE(second.IsWindowVisible());
    ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
}

// Standard docking: a floating group held over another group's frame joins it once the cursor has rested over it
// for the pane hover delay; until then the frame is only remembered. The test sets the delay (never over, then
// over at once), so that no clock decides.
TEST_F(MultiMiniFrameTest, AGroupHeldOverAnotherJoinsItOnceTheHoverDelayHasPassed)
{
    const int nSavedMode = CUIXDockManager::m_nDefaultDockingMode;
    const int nSavedDelay = CUIXDockManager::m_nPaneHoverDelay;
    CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
    CTestPane& held = MultiPane(701, _T("Held"));
    CTestPane& target = MultiPane(702, _T("Target"));
    frame.RecalcLayout();
    Pump();
    CUIXMultiMiniFrameWnd* pHeld = Float(held, CRect(100, 450, 300, 650));
    CUIXMultiMiniFrameWnd* pTarget = Float(target, CRect(700, 100, 950, 400));
    ASSERT_TRUE(pHeld != NULL && pTarget != NULL && pHeld != pTarget);
    // The cursor rests on the target pane's left band, where the group would go beside it.
    CRect rectTarget;
    target.GetWindowRect(rectTarget);
    ::SetCursorPos(rectTarget.left + 3, rectTarget.CenterPoint().y);

    CUIXDockManager::m_nPaneHoverDelay = INT_MAX;
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(frame.Docking().OnMoveMiniFrame(pHeld));
    Pump();
    EXPECT_EQ(pHeld, held.GetParentMiniFrame()) << "joined before the delay passed";
    EXPECT_EQ(1, pTarget->GetControlBarCount());

    CUIXDockManager::m_nPaneHoverDelay = -1;
    frame.Docking().OnMoveMiniFrame(pHeld);
    Pump();
    EXPECT_EQ(pTarget, held.GetParentMiniFrame());
    EXPECT_EQ(pTarget, target.GetParentMiniFrame());
    EXPECT_EQ(2, pTarget->GetControlBarCount());
    CUIXDockManager::m_nPaneHoverDelay = nSavedDelay;
    CUIXDockManager::m_nDefaultDockingMode = nSavedMode;
}

// A tab double-clicked out of a tabbed group that floats with others docks back where its pane was docked.
TEST_F(MultiMiniFrameTest, ATabDoubleClickedOutOfAFloatingGroupDocksBack)
{
    CTestPane& first = MultiPane(801, _T("Output"));
    CUIXMultiMiniFrameWnd* pGroup = Float(first);
    ASSERT_TRUE(pGroup != NULL);
    panes.emplace_back(new CTestPane);
    CTestPane& second = *panes.back();
    ASSERT_TRUE(second.CreateIn(&frame, 802, CSize(150, 150), UIX_DEFAULT_PANE_STYLE, kMultiPaneStyle));
    second.SetWindowText(_T("Watch"));
    ASSERT_TRUE(second.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
    frame.RecalcLayout();
    Pump();
    CUIXDockingControlBar* pTabbed = NULL;
    ASSERT_EQ(&second, second.AttachToTabWnd(&first, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbed));
    ASSERT_TRUE(pTabbed != NULL);
    Pump();
    ASSERT_EQ(pGroup, pTabbed->GetParentMiniFrame());
    CUIXBaseTabWnd* pTabs = ((CUIXBaseTabbedBar*)pTabbed)->GetTabWnd();
    const int iTab = pTabs->GetTabFromHwnd(second.GetSafeHwnd());
    ASSERT_GE(iTab, 0);
    pTabs->SetActiveTab(iTab);
    Pump();

    // The user double-clicks the tab.
    CRect rectTab;
    ASSERT_TRUE(pTabs->GetTabRect(iTab, rectTab));
    pTabs->ClientToScreen(rectTab);
    const CPoint ptTab = rectTab.CenterPoint();
    MouseAt(pTabs->GetSafeHwnd(), WM_LBUTTONDOWN, ptTab, MK_LBUTTON);
    MouseAt(pTabs->GetSafeHwnd(), WM_LBUTTONUP, ptTab, 0);
    MouseAt(pTabs->GetSafeHwnd(), WM_LBUTTONDBLCLK, ptTab, MK_LBUTTON);
    Pump();
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_EQ(NULL, second.GetParentMiniFrame());
    EXPECT_TRUE(second.GetDefaultSlider() != NULL);
    EXPECT_NE((CUIXBaseTabbedBar*)pTabbed, second.GetParentTabbedBar());
}

// In the 2003 look a slider's fill runs from the work area's left, so its picture depends on where it lies on the
// screen. A floating group of two panes moved by its caption, the frame following the cursor or its outline (the
// docking mode is the case), moves its slider with it: the slider shows the fill of its new place, as a repaint
// draws it. Before, the system moved the slider's old picture along and nothing painted it again (all 1,104 of its
// pixels stale after a move of 150 px).
class MovedGroupTest : public MultiMiniFrameTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(MovedGroupTest, TheSliderOfAGroupMovedByItsCaptionShowsTheFillOfItsNewPlace)
{
    struct Reset
    {
        const int mode = CUIXDockManager::m_nDefaultDockingMode;
        ~Reset()
        {
            CUIXDockManager::m_nDefaultDockingMode = mode;
            CUIXVisualManager::SetManagerClass(NULL);
        }
    } reset;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
    CUIXDockManager::m_nDefaultDockingMode = GetParam();
    CUIXMultiMiniFrameWnd* pGroup = GroupOfTwo(901);
    ASSERT_TRUE(pGroup != NULL);
    pGroup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CUIXSlider* pSlider = NULL;
    for (CWnd* pChild = pGroup->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (pChild->IsKindOf(RUNTIME_CLASS(CUIXSlider)) && pChild->IsWindowVisible())
            pSlider = (CUIXSlider*)pChild;
    }
    ASSERT_TRUE(pSlider != NULL) << "no slider between the two panes";
    const CRect rectBefore = ScreenRect(*pGroup);
    const CPoint ptCaption = FloatingCaptionPoint(*pGroup);
    DragTo(ptCaption, ptCaption + CPoint(-150, 200));
    Pump();
    ASSERT_EQ(rectBefore.TopLeft() + CPoint(-150, 200), ScreenRect(*pGroup).TopLeft()) << "the frame did not move";
    EXPECT_EQ(0, PixelsARepaintChanges(*pSlider)) << "the slider keeps the picture of its old place";
}

INSTANTIATE_TEST_SUITE_P(DockingModes, MovedGroupTest,
                         ::testing::Values(UIX_DOCKMODE_IMMEDIATE, UIX_DOCKMODE_STANDARD),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == UIX_DOCKMODE_IMMEDIATE ? "FollowingTheCursor"
                                                                                      : "AsAnOutline");
                         });
