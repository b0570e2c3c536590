// The docking layout saved under a test key of the current user and loaded back: the archive's counts, a
// missing or broken value, the hidden tabbed documents gated by the workspace's data version, and a layout of
// panes that comes back where it was.
#include "pane_testing.h"

#include "canvas_testing.h"
#include "mouse_testing.h"

#include "UIXAutoHideButton.h"
#include "UIXAutoHideToolBar.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXWorkspace.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const LPCTSTR kProfile = _T("Software\\MdfRecoveryTests\\DockState\\");

CString LayoutKey()
{
    CString strKey;
    strKey.Format(_T("%sUIXDockManager-%d"), kProfile, 0);
    return strKey;
}

std::vector<BYTE> ReadLayout()
{
    DWORD nBytes = 0;
    if (::RegGetValue(HKEY_CURRENT_USER, LayoutKey(), _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL, NULL,
                      &nBytes) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nBytes);
    ::RegGetValue(HKEY_CURRENT_USER, LayoutKey(), _T("DockingCBAndSliders"), RRF_RT_REG_BINARY, NULL, bytes.data(),
                  &nBytes);
    return bytes;
}

void WriteLayout(const std::vector<BYTE>& bytes)
{
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, LayoutKey(), 0, NULL, 0, KEY_WRITE, NULL, &hKey,
                                              NULL));
    ::RegSetValueEx(hKey, _T("DockingCBAndSliders"), 0, REG_BINARY, bytes.data(), (DWORD)bytes.size());
    ::RegCloseKey(hKey);
}

} // namespace

class DockStateTest : public PaneFixture
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
        PaneFixture::SetUp();
    }
    void TearDown() override
    {
        PaneFixture::TearDown();
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfile);
    }
    CUIXDockManager& Docking() { return frame.Docking(); }
};

TEST_F(DockStateTest, AFrameWithToolbarsOnlyWritesFiveZeroCounts)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 100, CSize(120, 24)));
    Docking().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    EXPECT_EQ(std::vector<BYTE>(20, 0), ReadLayout());
    bar.DestroyWindow();
}

TEST_F(DockStateTest, AnAutoHideEntryWithoutAPaneIsNeitherCountedNorWritten)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 100, CSize(120, 24)));
    Docking().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    CUIXSlider emptySlider;
    Docking().m_lstAutoHideBars.AddTail(&emptySlider);
    const BOOL bSaved = Docking().SaveState(kProfile, 0);
    Docking().m_lstAutoHideBars.RemoveAt(Docking().m_lstAutoHideBars.Find(&emptySlider));
    ASSERT_TRUE(bSaved);
    EXPECT_EQ(std::vector<BYTE>(20, 0), ReadLayout());
    bar.DestroyWindow();
}

TEST_F(DockStateTest, AMissingKeyAnswersFalseAndABrokenValueMakesSetDockStateDoNothing)
{
    CTestPane& pane = DockedPane(1, CSize(150, 200), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    const CRect rectBefore = InFrame(&pane);
    EXPECT_FALSE(Docking().LoadState(kProfile, 0));
    EXPECT_FALSE(Docking().IsLoadFailed());

    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    std::vector<BYTE> bytes = ReadLayout();
    ASSERT_GT(bytes.size(), 12u);
    bytes.resize(bytes.size() - 12);
    WriteLayout(bytes);
    EXPECT_FALSE(Docking().LoadState(kProfile, 0));
    EXPECT_TRUE(Docking().IsLoadFailed());
    // The pane moves; the failed load must not bring it anywhere.
    ASSERT_TRUE(pane.FloatBar(CRect(300, 200, 450, 400), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMiniFrameWnd* pMiniFrame = pane.GetParentMiniFrame();
    Docking().SetDockState();
    EXPECT_EQ(pMiniFrame, pane.GetParentMiniFrame());
    EXPECT_NE(rectBefore, InFrame(&pane));
}

TEST_F(DockStateTest, ATabbedBarThatIsGoneRejectsTheArchive)
{
    // One tabbed bar named (id 77) that no frame has: its tab window's data cannot be skipped.
    WriteLayout({1, 0, 0, 0, 77, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Docking().LoadState(kProfile, 0));
    EXPECT_TRUE(Docking().IsLoadFailed());
}

TEST_F(DockStateTest, HiddenTabbedDocumentsAreWrittenButReadOnlyWithAWorkspace)
{
    CTestPane& pane = DockedPane(9, CSize(150, 200), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    Docking().AddHiddenMDITabbedBar(&pane);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    const std::vector<BYTE> bytes = ReadLayout();
    ASSERT_GE(bytes.size(), 8u);
    // The last section: one hidden document, the pane's id.
    EXPECT_EQ((std::vector<BYTE>{1, 0, 0, 0, 9, 0, 0, 0}), std::vector<BYTE>(bytes.end() - 8, bytes.end()));
    Docking().RemoveHiddenMDITabbedBar(&pane);

    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    EXPECT_TRUE(Docking().m_lstHiddenMDITabbedBars.IsEmpty());
    EXPECT_FALSE(pane.IsMDITabbed());

    CUIXWorkspace workspace;
    workspace.DataVersionMajor = 9;
    workspace.DataVersionMinor = 20;
    ASSERT_EQ(0x90200, workspace.GetDataVersion());
    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    EXPECT_EQ(1, Docking().m_lstHiddenMDITabbedBars.GetCount());
    EXPECT_TRUE(pane.IsMDITabbed());
    EXPECT_FALSE(pane.IsWindowVisible());
}

TEST_F(DockStateTest, ADestroyedHiddenTabbedDocumentLeavesTheListAndTheNextSaveWritesNoneOfIt)
{
    CUIXWorkspace workspace;
    workspace.DataVersionMajor = 9;
    workspace.DataVersionMinor = 20;
    CTestPane& kept = DockedPane(8, CSize(150, 200), CBRS_ALIGN_LEFT);
    CTestPane& pane = DockedPane(9, CSize(150, 200), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    Docking().AddHiddenMDITabbedBar(&kept);
    Docking().AddHiddenMDITabbedBar(&pane);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    Docking().RemoveHiddenMDITabbedBar(&kept);
    Docking().RemoveHiddenMDITabbedBar(&pane);
    // Both come back hidden as tabbed documents, the way a saved layout brings them.
    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    ASSERT_EQ(2, Docking().m_lstHiddenMDITabbedBars.GetCount());
    ASSERT_TRUE(pane.IsMDITabbed());

    const HWND hPane = pane.GetSafeHwnd();
    pane.DestroyWindow();
    EXPECT_TRUE(Docking().m_lstHiddenMDITabbedBars.Find(hPane) == NULL);
    EXPECT_EQ(1, Docking().m_lstHiddenMDITabbedBars.GetCount());
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    const std::vector<BYTE> bytes = ReadLayout();
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ((std::vector<BYTE>{1, 0, 0, 0, 8, 0, 0, 0}), std::vector<BYTE>(bytes.end() - 8, bytes.end()));
}

TEST_F(DockStateTest, PanesInATreeAndAFloatingPaneComeBackWhereTheyWere)
{
    CTestPane& top = DockedPane(1, CSize(160, 200), CBRS_ALIGN_LEFT);
    CTestPane& bottom = NewPane(2, CSize(160, 200));
    ASSERT_TRUE(bottom.DockNextTo(&top, CBRS_ALIGN_BOTTOM));
    CTestPane& floating = NewPane(3, CSize(150, 180));
    ASSERT_TRUE(floating.FloatBar(CRect(300, 200, 450, 380), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    frame.RecalcLayout();
    Pump();
    const CRect rectTop = InFrame(&top), rectBottom = InFrame(&bottom);
    CRect rectFloating;
    floating.GetParentMiniFrame()->GetWindowRect(rectFloating);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));

    // Everything moves: the floating pane docks, a docked one floats.
    ASSERT_TRUE(floating.DockToFrameWindow(CBRS_ALIGN_RIGHT, NULL, 0, NULL, -1, FALSE));
    ASSERT_TRUE(bottom.FloatBar(CRect(500, 100, 650, 300), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    frame.RecalcLayout();
    Pump();

    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    Pump();
    EXPECT_EQ(NULL, top.GetParentMiniFrame());
    EXPECT_EQ(NULL, bottom.GetParentMiniFrame());
    EXPECT_EQ(top.GetDefaultSlider(), bottom.GetDefaultSlider());
    EXPECT_EQ(rectTop, InFrame(&top));
    EXPECT_EQ(rectBottom, InFrame(&bottom));
    ASSERT_TRUE(floating.GetParentMiniFrame() != NULL);
    CRect rectNow;
    floating.GetParentMiniFrame()->GetWindowRect(rectNow);
    EXPECT_EQ(rectFloating, rectNow);
    EXPECT_TRUE(top.IsWindowVisible());
    EXPECT_TRUE(bottom.IsWindowVisible());
}

TEST_F(DockStateTest, ATabbedBarAFloatingGroupFrameAndAnAutoHiddenGroupComeBackTogether)
{
    ASSERT_TRUE(Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    ASSERT_TRUE(TabbedPair(11, 12, CSize(150, 300)) != NULL);
    CTestPane& first = *panes[0];
    CTestPane& second = *panes[1];
    CUIXDockingControlBar* pHiddenTabbed = TabbedPair(21, 22, CSize(140, 300), CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(pHiddenTabbed != NULL);
    CTestPane& hiddenFirst = *panes[2];
    CTestPane& hiddenSecond = *panes[3];
    frame.RecalcLayout();
    pHiddenTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE);
    ASSERT_TRUE(hiddenFirst.IsAutoHideMode());
    ASSERT_TRUE(hiddenSecond.IsAutoHideMode());

    panes.emplace_back(new CTestPane);
    CTestPane& floating = *panes.back();
    ASSERT_TRUE(floating.CreateIn(&frame, 31, CSize(150, 180), UIX_DEFAULT_PANE_STYLE,
                                  WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI));
    ASSERT_TRUE(floating.FloatBar(CRect(300, 200, 450, 380), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    ASSERT_TRUE(DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, floating.GetParentMiniFrame()) != NULL);
    frame.RecalcLayout();
    Pump();
    CRect rectFloating;
    floating.GetParentMiniFrame()->GetWindowRect(rectFloating);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));

    // The floating pane docks and the group stays out of auto-hide: the layout must bring both back.
    ASSERT_TRUE(floating.DockToFrameWindow(CBRS_ALIGN_BOTTOM, NULL, 0, NULL, -1, FALSE));
    hiddenFirst.GetAutoHideToolBar()->UnSetAutoHideMode(NULL);
    ASSERT_FALSE(hiddenFirst.IsAutoHideMode());
    frame.RecalcLayout();
    Pump();

    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    Pump();
    EXPECT_EQ(first.GetParentTabbedBar(), second.GetParentTabbedBar());
    ASSERT_TRUE(first.GetParentTabbedBar() != NULL);
    EXPECT_EQ(2, first.GetParentTabbedBar()->GetTabsNum());
    EXPECT_FALSE(first.IsAutoHideMode());
    EXPECT_TRUE(hiddenFirst.IsAutoHideMode());
    EXPECT_TRUE(hiddenSecond.IsAutoHideMode());
    EXPECT_EQ(hiddenFirst.GetParentTabbedBar(), hiddenSecond.GetParentTabbedBar());
    // The group's auto-hide toolbar takes its recent visibility from the record, which saved it shown.
    ASSERT_TRUE(hiddenFirst.GetAutoHideToolBar() != NULL);
    EXPECT_TRUE(hiddenFirst.GetAutoHideToolBar()->GetRecentVisibleState());
    CUIXMultiMiniFrameWnd* pFloatingFrame = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, floating.GetParentMiniFrame());
    ASSERT_TRUE(pFloatingFrame != NULL);
    CRect rectNow;
    pFloatingFrame->GetWindowRect(rectNow);
    EXPECT_EQ(rectFloating, rectNow);
    EXPECT_EQ(&floating, Docking().FindBarByID(31, TRUE));
}

namespace {

int CountThreadTopLevelWindows()
{
    int nCount = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(),
                        [](HWND, LPARAM lParam) -> BOOL {
                            ++*(int*)lParam;
                            return TRUE;
                        },
                        (LPARAM)&nCount);
    return nCount;
}

// Where each pane is: its parent, its place on the screen, shown or not, auto-hidden or not.
struct PanePlace
{
    HWND parent;
    CRect rect;
    BOOL visible;
    BOOL autoHide;
    bool operator==(const PanePlace& other) const
    {
        return parent == other.parent && rect == other.rect && visible == other.visible &&
               autoHide == other.autoHide;
    }
};

std::vector<PanePlace> PlacesOf(const std::vector<std::unique_ptr<CTestPane>>& panes)
{
    std::vector<PanePlace> places;
    for (const auto& pane : panes) {
        PanePlace place = {::GetParent(pane->GetSafeHwnd()), CRect(), pane->IsWindowVisible(),
                           pane->IsAutoHideMode()};
        pane->GetWindowRect(place.rect);
        places.push_back(place);
    }
    return places;
}

} // namespace

TEST_F(DockStateTest, AnArchiveCutAnywhereLeavesNoWindowAndTheLayoutAsItIs)
{
    ASSERT_TRUE(Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    ASSERT_TRUE(TabbedPair(11, 12, CSize(150, 300)) != NULL);
    CUIXDockingControlBar* pHiddenTabbed = TabbedPair(21, 22, CSize(140, 300), CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(pHiddenTabbed != NULL);
    frame.RecalcLayout();
    pHiddenTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE);
    const DWORD kMultiPaneStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI;
    for (UINT nID = 31; nID <= 32; nID++) {
        panes.emplace_back(new CTestPane);
        ASSERT_TRUE(panes.back()->CreateIn(&frame, nID, CSize(150, 180), UIX_DEFAULT_PANE_STYLE, kMultiPaneStyle));
    }
    CTestPane& groupFirst = *panes[4];
    CTestPane& groupSecond = *panes[5];
    ASSERT_TRUE(groupFirst.FloatBar(CRect(300, 200, 450, 380), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMultiMiniFrameWnd* pGroup = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, groupFirst.GetParentMiniFrame());
    ASSERT_TRUE(pGroup != NULL);
    ASSERT_TRUE(groupSecond.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
    Pump();
    CRect rectFirst;
    groupFirst.GetWindowRect(rectFirst);
    ::SetCursorPos(rectFirst.left + 3, rectFirst.CenterPoint().y);
    ASSERT_EQ(0, pGroup->AddBarAtCursor(&groupSecond));
    ASSERT_EQ(pGroup, groupSecond.GetParentMiniFrame());
    CTestPane& single = NewPane(41, CSize(150, 180));
    ASSERT_TRUE(single.FloatBar(CRect(100, 300, 250, 480), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    frame.RecalcLayout();
    Pump();
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    const std::vector<BYTE> whole = ReadLayout();
    ASSERT_GT(whole.size(), 256u);

    // The layout changes after the save: a broken load must keep this one, not the saved one.
    ASSERT_TRUE(single.DockToFrameWindow(CBRS_ALIGN_BOTTOM, NULL, 0, NULL, -1, FALSE));
    frame.RecalcLayout();
    Pump();
    const std::vector<PanePlace> before = PlacesOf(panes);
    const int nWindowsBefore = CountThreadTopLevelWindows();
    for (size_t nCut = 64; nCut < whole.size(); nCut += 64) {
        SCOPED_TRACE(nCut);
        WriteLayout(std::vector<BYTE>(whole.begin(), whole.begin() + nCut));
        EXPECT_FALSE(Docking().LoadState(kProfile, 0));
        EXPECT_TRUE(Docking().IsLoadFailed());
        Docking().SetDockState();
        Pump();
        EXPECT_EQ(nWindowsBefore, CountThreadTopLevelWindows());
        EXPECT_TRUE(before == PlacesOf(panes));
    }
    // The whole archive still loads over what the broken ones left.
    WriteLayout(whole);
    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    Pump();
    EXPECT_TRUE(single.GetParentMiniFrame() != NULL);
    EXPECT_TRUE(groupFirst.IsAutoHideMode() == FALSE && panes[2]->IsAutoHideMode());
}

TEST_F(DockStateTest, TwoAutoHiddenTabbedGroupsLoadedTwiceHideAgainEachOnItsOwnSide)
{
    ASSERT_TRUE(Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    CUIXDockingControlBar* pLeft = TabbedPair(41, 42, CSize(150, 300), CBRS_ALIGN_LEFT);
    CUIXDockingControlBar* pRight = TabbedPair(51, 52, CSize(140, 300), CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(pLeft != NULL && pRight != NULL);
    frame.RecalcLayout();
    pLeft->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
    pRight->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, NULL, FALSE);
    Pump();
    auto stripPlaces = [&] {
        std::vector<CRect> rects;
        for (int i = 0; i < 4; i++)
            rects.push_back(InFrame(panes[i]->GetAutoHideToolBar()));
        return rects;
    };
    auto panePlaces = [&] {
        std::vector<CRect> rects;
        for (int i = 0; i < 4; i++)
            rects.push_back(InFrame(panes[i].get()));
        return rects;
    };
    auto toolBars = [&] {
        std::vector<HWND> windows;
        for (int i = 0; i < 4; i++)
            windows.push_back(panes[i]->GetAutoHideToolBar()->GetSafeHwnd());
        return windows;
    };
    const std::vector<CRect> placesSaved = stripPlaces();
    const std::vector<CRect> panesSaved = panePlaces();
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));

    // Loaded over the same layout the groups stay hidden as they are, their toolbars kept; loaded again after the
    // left group came back as a docked tabbed bar, its tabs are found by their own ids and hide again as the group
    // they were. Each layout is loaded twice: the second load meets the toolbars the first one left.
    const struct
    {
        const char* name;
        BOOL bShowLeftGroup;
    } cases[] = {{"over itself", FALSE}, {"after the left group came back", TRUE}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.bShowLeftGroup) {
            panes[0]->GetAutoHideToolBar()->UnSetAutoHideMode(NULL);
            ASSERT_FALSE(panes[0]->IsAutoHideMode());
            frame.RecalcLayout();
            Pump();
        }
        const std::vector<HWND> toolBarsBefore = testCase.bShowLeftGroup ? std::vector<HWND>() : toolBars();
        for (int nLoad = 0; nLoad < 2; nLoad++) {
            ASSERT_TRUE(Docking().LoadState(kProfile, 0));
            Docking().SetDockState();
            Pump();
        }
        const struct
        {
            int first, second;
            DWORD side;
        } groups[] = {{0, 1, CBRS_ALIGN_LEFT}, {2, 3, CBRS_ALIGN_RIGHT}};
        for (const auto& group : groups) {
            SCOPED_TRACE(group.first);
            CTestPane& first = *panes[group.first];
            CTestPane& second = *panes[group.second];
            ASSERT_TRUE(first.IsAutoHideMode());
            ASSERT_TRUE(second.IsAutoHideMode());
            EXPECT_FALSE(first.IsWindowVisible());
            EXPECT_FALSE(second.IsWindowVisible());
            EXPECT_EQ(group.side, first.GetCurrentAlignment());
            EXPECT_EQ(group.side, second.GetCurrentAlignment());
            // One group on the strip: the first tab opens it, the second closes it.
            EXPECT_TRUE(first.GetAutoHideToolBar()->IsFirstInGroup());
            EXPECT_FALSE(first.GetAutoHideToolBar()->IsLastInGroup());
            EXPECT_FALSE(second.GetAutoHideToolBar()->IsFirstInGroup());
            EXPECT_TRUE(second.GetAutoHideToolBar()->IsLastInGroup());
            EXPECT_EQ(first.GetAutoHideToolBar()->GetParentDockBar(), second.GetAutoHideToolBar()->GetParentDockBar());
        }
        EXPECT_NE(panes[0]->GetAutoHideToolBar()->GetParentDockBar(),
                  panes[2]->GetAutoHideToolBar()->GetParentDockBar());
        // The buttons line up on their strips as they were and the panes wait behind them where they were.
        EXPECT_EQ(placesSaved, stripPlaces());
        EXPECT_EQ(panesSaved, panePlaces());
        if (!testCase.bShowLeftGroup) {
            EXPECT_EQ(toolBarsBefore, toolBars());
        }
    }
    SaveWindowShot(frame, _T("dock_state_auto_hidden_groups"));

    // The loaded group still slides out from its button and back in.
    CTestPane& slid = *panes[0];
    slid.GetAutoHideButton()->ShowAttachedWindow(TRUE);
    for (int n = 0; slid.IsSliding() && n < 200; n++)
        slid.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    EXPECT_TRUE(slid.IsWindowVisible());
    EXPECT_EQ(InFrame(slid.GetAutoHideToolBar()->GetParentDockBar()).right, InFrame(&slid).left);
    slid.Slide(FALSE, TRUE);
    for (int n = 0; slid.IsSliding() && n < 200; n++)
        slid.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_IN_TIMER);
    EXPECT_FALSE(slid.IsWindowVisible());
}

TEST_F(DockStateTest, ATreeComesBackAtItsSavedSizesWhenAGroupBesideItWasShownBeforeTheLoad)
{
    ASSERT_TRUE(Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    // The group docks first: shown, it stands outside the tree and shortens it.
    CUIXDockingControlBar* pGroup = TabbedPair(71, 72, CSize(300, 160), CBRS_ALIGN_BOTTOM);
    ASSERT_TRUE(pGroup != NULL);
    CTestPane& top = DockedPane(61, CSize(180, 150), CBRS_ALIGN_LEFT);
    CTestPane& middle = NewPane(62, CSize(180, 150));
    ASSERT_TRUE(middle.DockNextTo(&top, CBRS_ALIGN_BOTTOM));
    CTestPane& bottom = NewPane(63, CSize(180, 150));
    ASSERT_TRUE(bottom.DockNextTo(&middle, CBRS_ALIGN_BOTTOM));
    frame.RecalcLayout();
    pGroup->SetAutoHideMode(TRUE, CBRS_ALIGN_BOTTOM, NULL, FALSE);
    frame.RecalcLayout();
    Pump();
    CTestPane& hidden = *panes[0];
    ASSERT_TRUE(hidden.IsAutoHideMode());
    const std::vector<CRect> treeSaved = {InFrame(&top), InFrame(&middle), InFrame(&bottom)};
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));

    // The group comes back out of auto-hide and squeezes the tree; the load must hide it again and give the tree
    // back the sizes it was saved with, not the shares it kept while it was squeezed.
    hidden.GetAutoHideToolBar()->UnSetAutoHideMode(NULL);
    ASSERT_FALSE(hidden.IsAutoHideMode());
    frame.RecalcLayout();
    Pump();
    ASSERT_NE(treeSaved[0], InFrame(&top));

    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    Pump();
    EXPECT_TRUE(hidden.IsAutoHideMode());
    EXPECT_TRUE(panes[1]->IsAutoHideMode());
    const std::vector<CRect> treeNow = {InFrame(&top), InFrame(&middle), InFrame(&bottom)};
    EXPECT_EQ(treeSaved, treeNow);
}

// The key of a pane's own record (its visibility), as its save writes it.
CString PaneRecordKey(UINT nID)
{
    CString strKey;
    strKey.Format(_T("%sUIXBaseControlBar-%u"),
                  (LPCTSTR)BuildRegistryPath(g_uixRegistrySectionBaseControlBars, kProfile), nID);
    return strKey;
}

// The registry key the library keeps for a path, as a wrapper for immediate use is lent it.
HKEY KeptKey(const CString& strPath)
{
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
    return reg.CreateKeyForImmediateUse(strPath) ? reg.GetCurrentKey() : NULL;
}

// A pane closed, its layout saved and loaded after the handle of its kept record had been closed elsewhere and its
// number given to the record of the pane beside it (a program whose frames came and went, their keys deleted): the
// closed pane stays closed and every shown pane comes back at its rectangle. Before, its "hidden" was written among
// the other pane's values, and the load read the other pane's "shown": the closed pane came back and took its room.
TEST_F(DockStateTest, APaneClosedStaysClosedAcrossALoadWhenItsKeptRecordsNumberWentToAnotherKey)
{
    CTestPane& closed = DockedPane(31, CSize(160, 200), CBRS_ALIGN_LEFT);
    CTestPane& bottom = DockedPane(32, CSize(300, 140), CBRS_ALIGN_BOTTOM);
    CTestPane& right = DockedPane(33, CSize(160, 200), CBRS_ALIGN_RIGHT);
    frame.RecalcLayout();
    Pump();
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));

    // The closed pane's kept key goes behind the library's back, and the bottom pane's record, deleted, is made
    // anew under the freed number.
    const HKEY hClosed = KeptKey(PaneRecordKey(31));
    ASSERT_TRUE(hClosed != NULL);
    ::RegCloseKey(hClosed);
    ::RegDeleteTree(HKEY_CURRENT_USER, PaneRecordKey(32));
    ::RegDeleteKey(HKEY_CURRENT_USER, PaneRecordKey(32));
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKeyForImmediateUse(PaneRecordKey(32)));
        ASSERT_TRUE(reg.WriteInt(_T("IsVisible"), 1));
        ASSERT_EQ(hClosed, reg.GetCurrentKey()) << "the system gave the closed handle's number to no new key";
    }

    closed.ShowBar(FALSE, FALSE, FALSE);
    frame.RecalcLayout();
    Pump();
    ASSERT_FALSE(closed.IsWindowVisible());
    const std::vector<CRect> shown = {InFrame(&bottom), InFrame(&right)};
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    frame.RecalcLayout();
    Pump();
    EXPECT_FALSE(closed.IsWindowVisible());
    EXPECT_TRUE(bottom.IsWindowVisible());
    EXPECT_TRUE(right.IsWindowVisible());
    const std::vector<CRect> now = {InFrame(&bottom), InFrame(&right)};
    EXPECT_EQ(shown, now);
}

// Three rows of the frame's height in a frame made shorter a pixel at a time until the small one, between the other
// two in the layout's order, shows its slider only: the rows share what is left in proportion to what each asks.
class SqueezedRowsTest : public DockStateTest
{
protected:
    void SetUp() override
    {
        DockStateTest::SetUp();
        const struct
        {
            UINT id;
            int height;
            DWORD side;
        } rows[] = {{81, 166, CBRS_ALIGN_TOP}, {82, 6, CBRS_ALIGN_BOTTOM}, {83, 12, CBRS_ALIGN_TOP}};
        for (const auto& row : rows) {
            CTestPane& pane = NewPane(row.id, CSize(600, row.height));
            pane.minimum = CSize(1, 1);
            ASSERT_TRUE(pane.DockToFrameWindow(row.side, NULL, 0, NULL, -1, FALSE));
        }
        outer = panes[0].get();
        small = panes[1].get();
        inner = panes[2].get();
        frame.RecalcLayout();
        Pump();
        CRect rectFrame;
        frame.GetWindowRect(rectFrame);
        BOOL bFound = FALSE;
        for (int cy = rectFrame.Height(); cy > 100 && !bFound; cy--) {
            frame.SetWindowPos(NULL, 0, 0, rectFrame.Width(), cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            bFound = InFrame(small).Height() == 0 && InFrame(outer).Height() > 0 && InFrame(inner).Height() > 0;
        }
        ASSERT_TRUE(bFound) << "no height of the frame left the small row its slider only";
        Pump();
    }
    std::vector<CRect> Rows() { return {InFrame(outer), InFrame(small), InFrame(inner)}; }
    void SaveAndLoad()
    {
        ASSERT_TRUE(Docking().SaveState(kProfile, 0));
        ASSERT_TRUE(Docking().LoadState(kProfile, 0));
        Docking().SetDockState();
        frame.RecalcLayout();
        Pump();
    }

    CTestPane* outer = NULL;
    CTestPane* small = NULL;
    CTestPane* inner = NULL;
};

// Saved and loaded, each row asks the depth it shows, none included, and the rows come back as they were. Before,
// the pane shown 0 px high was measured at its minimum: its row asked a pixel more than it showed, the rows were
// squeezed anew and the first one gave up that pixel.
TEST_F(SqueezedRowsTest, ComeBackAsShownFromALayoutSavedAndLoaded)
{
    const std::vector<CRect> saved = Rows();
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    EXPECT_EQ(saved, Rows());
}

// Loaded in the short frame the rows ask what they show: the frame made taller leaves the small row its slider only.
// Its slider dragged 6 px toward the view by the mouse gives the pane 6 px and lies where it was dropped. Before, the
// pane's depth was measured at its minimum (1 px) and the drag added to that: 7 px, the slider a pixel past the drop.
TEST_F(SqueezedRowsTest, ASliderOfARowShowingNoPaneDraggedGivesThePaneWhatTheDragGave)
{
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    frame.SetWindowPos(NULL, 0, 0, rectFrame.Width(), rectFrame.Height() + 100, SWP_NOMOVE | SWP_NOZORDER);
    frame.SetForegroundWindow();
    Pump();
    ASSERT_EQ(0, InFrame(small).Height());
    CUIXSlider* pSlider = small->GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    const CRect rectBefore = InFrame(pSlider);
    const CPoint ptSlider = FrameToScreen(rectBefore).CenterPoint();
    PressAndMoveSlider(ptSlider, ptSlider + CPoint(0, -6));
    const BOOL bDragging = pSlider->IsDragging();
    LeftButton(FALSE);
    Pump();
    ASSERT_TRUE(bDragging) << "the press did not start the slider's drag";
    EXPECT_EQ(6, InFrame(small).Height());
    EXPECT_EQ(rectBefore.top - 6, InFrame(pSlider).top);
}

TEST_F(DockStateTest, AFloatingGroupLoadedOverItselfLeavesNoEmptyFrameBehind)
{
    const DWORD kMultiPaneStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI;
    std::vector<CTestPane*> group;
    for (UINT nID = 41; nID <= 43; nID++) {
        panes.emplace_back(new CTestPane);
        group.push_back(panes.back().get());
        ASSERT_TRUE(group.back()->CreateIn(&frame, nID, CSize(150, 150), UIX_DEFAULT_PANE_STYLE, kMultiPaneStyle));
        ASSERT_TRUE(group.back()->DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
    }
    const CRect rectScreen(700, 100, 1000, 400);
    group[0]->SetRecentFloatingRect(rectScreen);
    ASSERT_TRUE(group[0]->FloatBar(rectScreen, UIX_DOCKMETHOD_DBLCLICK, TRUE));
    Pump();
    CUIXMultiMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, group[0]->GetParentMiniFrame());
    ASSERT_TRUE(pFrame != NULL);
    // Each further pane joins at the left band of the one before: a tree two levels deep.
    for (size_t i = 1; i < group.size(); i++) {
        CRect rect;
        group[i - 1]->GetWindowRect(rect);
        ::SetCursorPos(rect.left + 3, rect.CenterPoint().y);
        ASSERT_EQ(0, pFrame->AddBarAtCursor(group[i]));
        pFrame->SendMessage(WM_SIZE);
        Pump();
    }
    ASSERT_EQ(3, pFrame->GetControlBarCount());
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));

    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    Pump();
    // One floating frame holds the three panes; no other frame, shown or hidden, is left over.
    CUIXMultiMiniFrameWnd* pNow = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, group[0]->GetParentMiniFrame());
    ASSERT_TRUE(pNow != NULL);
    EXPECT_EQ(3, pNow->GetControlBarCount());
    int nFrames = 0;
    for (POSITION pos = Docking().GetMiniFrameList().GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = DYNAMIC_DOWNCAST(CWnd, Docking().GetMiniFrameList().GetNext(pos));
        nFrames += pWnd != NULL && pWnd->GetSafeHwnd() != NULL;
    }
    EXPECT_EQ(1, nFrames);
}

// A saved layout whose list of floating frames names one frame twice (the second entry a reference back to the
// first) is refused as a whole: no frame is laid out or destroyed twice, and nothing of it stays.
TEST_F(DockStateTest, AFloatingFrameNamedTwiceIsRefusedAndLeavesNothing)
{
    CTestPane& floating = NewPane(3, CSize(150, 180));
    ASSERT_TRUE(floating.FloatBar(CRect(300, 200, 450, 380), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CUIXMiniFrameWnd* pMiniFrame = floating.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    frame.RecalcLayout();
    Pump();
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    const std::vector<BYTE> saved = ReadLayout();

    // The frame's entry is its class, new to the archive, after the count of frames; everything before is counts
    // and ids, and the two counts after it are empty.
    const char* kClassName = "CUIXMiniFrameWnd";
    const auto itName = std::search(saved.begin(), saved.end(), kClassName, kClassName + strlen(kClassName));
    ASSERT_TRUE(itName != saved.end());
    const size_t nCountAt = (size_t)(itName - saved.begin()) - 6 - sizeof(int);
    int nFrames = 0;
    memcpy(&nFrames, &saved[nCountAt], sizeof(int));
    ASSERT_EQ(1, nFrames);
    ASSERT_EQ(std::vector<BYTE>(8, 0), std::vector<BYTE>(saved.end() - 8, saved.end()));

    // The same frame written twice: the archive refers back to it the second time.
    std::vector<BYTE> doubled;
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.Write(saved.data(), (UINT)nCountAt);
        ar << (int)2;
        ar.WriteObject(pMiniFrame);
        ar.WriteObject(pMiniFrame);
        ar << (int)0 << (int)0;
        ar.Close();
        const UINT nBytes = (UINT)file.GetLength();
        BYTE* pBytes = file.Detach();
        doubled.assign(pBytes, pBytes + nBytes);
        free(pBytes);
    }

    // The pane docks: a refused load must leave it docked and make no window.
    ASSERT_TRUE(floating.DockToFrameWindow(CBRS_ALIGN_RIGHT, NULL, 0, NULL, -1, FALSE));
    frame.RecalcLayout();
    Pump();
    const std::vector<PanePlace> before = PlacesOf(panes);
    const int nWindowsBefore = CountThreadTopLevelWindows();
    // The whole archive, and the archive cut just after the doubled entry (the load then fails on its own).
    for (size_t nCut : {(size_t)0, (size_t)8}) {
        SCOPED_TRACE(nCut);
        WriteLayout(std::vector<BYTE>(doubled.begin(), doubled.end() - nCut));
        EXPECT_FALSE(Docking().LoadState(kProfile, 0));
        EXPECT_TRUE(Docking().IsLoadFailed());
        Docking().SetDockState();
        Pump();
        EXPECT_EQ(nWindowsBefore, CountThreadTopLevelWindows());
        EXPECT_TRUE(before == PlacesOf(panes));
        EXPECT_EQ(NULL, floating.GetParentMiniFrame());
    }
}

namespace {

// Where the 16 bytes of a rectangle (left, top, right, bottom) stand in an archive; npos when nowhere.
size_t FindRect(const std::vector<BYTE>& bytes, const CRect& rect)
{
    const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
    auto it = std::search(bytes.begin(), bytes.end(), (const BYTE*)sides, (const BYTE*)sides + sizeof(sides));
    return it == bytes.end() ? std::string::npos : (size_t)(it - bytes.begin());
}

void PutInt(std::vector<BYTE>& bytes, size_t nAt, int nValue)
{
    std::memcpy(&bytes[nAt], &nValue, sizeof(nValue));
}

void SetBarValue(UINT nBarID, LPCTSTR lpszValue, DWORD dwValue)
{
    CString strKey;
    strKey.Format(_T("%sUIXControlBar-%d"), kProfile, nBarID);
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyEx(HKEY_CURRENT_USER, strKey, 0, KEY_WRITE, &hKey));
    ::RegSetValueEx(hKey, lpszValue, 0, REG_DWORD, (const BYTE*)&dwValue, sizeof(dwValue));
    ::RegCloseKey(hKey);
}

} // namespace

// A floating frame saved where no screen is (a monitor since removed, or a damaged value) comes back onto the
// nearest monitor's work area, whole, with its pane in it.
TEST_F(DockStateTest, AFloatingFrameSavedOffEveryScreenComesBackOntoAMonitor)
{
    DockedPane(1, CSize(160, 200), CBRS_ALIGN_LEFT);
    CTestPane& floating = NewPane(3, CSize(150, 180));
    ASSERT_TRUE(floating.FloatBar(CRect(300, 200, 450, 380), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    frame.RecalcLayout();
    Pump();
    CRect rectFloating;
    floating.GetParentMiniFrame()->GetWindowRect(rectFloating);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    const std::vector<BYTE> whole = ReadLayout();
    const size_t nAt = FindRect(whole, rectFloating);
    ASSERT_NE(std::string::npos, nAt);
    const CPoint places[] = {CPoint(50000, 50000), CPoint(-50000, -50000), CPoint(30000, 100)};
    for (const CPoint& place : places) {
        SCOPED_TRACE(testing::Message() << place.x << "," << place.y);
        std::vector<BYTE> bytes = whole;
        PutInt(bytes, nAt, place.x);
        PutInt(bytes, nAt + 4, place.y);
        PutInt(bytes, nAt + 8, place.x + rectFloating.Width());
        PutInt(bytes, nAt + 12, place.y + rectFloating.Height());
        WriteLayout(bytes);
        ASSERT_TRUE(Docking().LoadState(kProfile, 0));
        Docking().SetDockState();
        Pump();
        CUIXMiniFrameWnd* pMiniFrame = floating.GetParentMiniFrame();
        ASSERT_TRUE(pMiniFrame != NULL);
        CRect rectNow, rectWork;
        pMiniFrame->GetWindowRect(rectNow);
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
        EXPECT_TRUE(rectNow.left >= rectWork.left && rectNow.top >= rectWork.top && rectNow.right <= rectWork.right &&
                    rectNow.bottom <= rectWork.bottom)
            << rectNow.left << "," << rectNow.top << "," << rectNow.right << "," << rectNow.bottom;
        EXPECT_TRUE(floating.IsWindowVisible());
    }
}

// Values no saving could have written are refused: an auto-hide record whose id is no control id (nor the -1 of
// a tabbed bar made at run time), whose side is no frame edge, or whose rectangle is inverted or absurd, refuses the whole archive (the frame keeps its layout); a pane's own
// values out of range (its id, its side, its width, its row) are each refused, and the pane keeps its id and
// its place.
TEST_F(DockStateTest, ValuesOutOfRangeAreRefusedAndNoPaneIsLost)
{
    ASSERT_TRUE(Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
    CTestPane& left = DockedPane(1, CSize(160, 200), CBRS_ALIGN_LEFT);
    CTestPane& right = DockedPane(2, CSize(150, 200), CBRS_ALIGN_RIGHT);
    CTestPane& hidden = DockedPane(3, CSize(140, 120), CBRS_ALIGN_BOTTOM);
    frame.RecalcLayout();
    Pump();
    ASSERT_TRUE(hidden.SetAutoHideMode(TRUE, CBRS_ALIGN_BOTTOM, NULL, FALSE) != NULL);
    frame.RecalcLayout();
    Pump();
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    const std::vector<BYTE> whole = ReadLayout();
    // The auto-hide record: id, side, visible, no siblings, then the rectangle.
    size_t nRecord = std::string::npos;
    for (size_t i = 0; i + 16 <= whole.size(); i++) {
        int values[4];
        std::memcpy(values, &whole[i], sizeof(values));
        if (values[0] == 3 && values[1] == (int)CBRS_ALIGN_BOTTOM && (values[2] == 0 || values[2] == 1) &&
            values[3] == 0)
            nRecord = i;
    }
    ASSERT_NE(std::string::npos, nRecord);
    const std::vector<PanePlace> before = PlacesOf(panes);
    const struct Case
    {
        size_t offset;
        int value;
    } cases[] = {{0, -2}, {0, 0}, {4, -1}, {4, 0}, {4, (int)(CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP)},
                 {16 + 8, -100000}, {16 + 12, 50000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.value);
        std::vector<BYTE> bytes = whole;
        PutInt(bytes, nRecord + c.offset, c.value);
        WriteLayout(bytes);
        EXPECT_FALSE(Docking().LoadState(kProfile, 0));
        Docking().SetDockState();
        Pump();
        EXPECT_TRUE(before == PlacesOf(panes));
    }

    // The pane's own values.
    WriteLayout(whole);
    SetBarValue(2, _T("ID"), (DWORD)-1);
    SetBarValue(2, _T("RecentFrameAlignment"), (DWORD)-1);
    SetBarValue(2, _T("MRUWidth"), (DWORD)-1);
    SetBarValue(2, _T("RecentRowIndex"), (DWORD)-7);
    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    Pump();
    EXPECT_EQ(2, right.GetDlgCtrlID());
    EXPECT_EQ(&right, Docking().FindBarByID(2, TRUE));
    EXPECT_TRUE(right.IsWindowVisible());
    EXPECT_TRUE(left.IsWindowVisible());
    EXPECT_TRUE(before == PlacesOf(panes));
    EXPECT_GE(right.GetRecentRowIndex(), -1);
}

// A layout saved by another version names a pane this one no longer makes (1009) and does not name one it makes
// (1002), whose own state is still saved: the pane the archive does not know keeps its place in the frame's
// layout, docked beside the view, rather than floating off over it.
TEST_F(DockStateTest, APaneTheArchiveDoesNotKnowKeepsItsPlaceInTheLayout)
{
    CTestPane& left = DockedPane(1001, CSize(160, 200), CBRS_ALIGN_LEFT);
    CTestPane& right = DockedPane(1002, CSize(150, 200), CBRS_ALIGN_RIGHT);
    frame.RecalcLayout();
    Pump();
    const CRect rectLeft = InFrame(&left), rectRight = InFrame(&right);
    ASSERT_TRUE(Docking().SaveState(kProfile, 0));
    std::vector<BYTE> bytes = ReadLayout();
    int nRenamed = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); i++) {
        int nValue = 0;
        std::memcpy(&nValue, &bytes[i], sizeof(nValue));
        if (nValue == 1002) {
            PutInt(bytes, i, 1009);
            nRenamed++;
        }
    }
    ASSERT_GT(nRenamed, 0);
    WriteLayout(bytes);

    ASSERT_TRUE(Docking().LoadState(kProfile, 0));
    Docking().SetDockState();
    frame.RecalcLayout();
    Pump();
    EXPECT_EQ(NULL, left.GetParentMiniFrame());
    EXPECT_EQ(rectLeft, InFrame(&left));
    EXPECT_EQ(NULL, right.GetParentMiniFrame());
    EXPECT_TRUE(right.IsWindowVisible());
    EXPECT_TRUE(right.GetDefaultSlider() != NULL);
    EXPECT_EQ(rectRight, InFrame(&right));
}
