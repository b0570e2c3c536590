// Tabbed panes in a real dock site: panes joining and leaving as tabs, an emptied tabbed pane, its caption
// following the active tab, closing, tearing off, the record of its tabs' ids and the look a new visual manager
// gives every live one.
#include "canvas_testing.h"
#include "pane_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXContextMenuManager.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"
#include "UIXTabbedControlBar.h"

#include <afxtempl.h>

namespace {

// A tabbed pane that may be told to stay when its last tab goes.
class CKeptTabbedBar : public CUIXTabbedControlBar
{
public:
    CKeptTabbedBar() : CUIXTabbedControlBar(TRUE) {}
    // Asked when the last tab has gone: TRUE lets the bar be destroyed, FALSE keeps it alive with
    // its strip hidden.
    BOOL CanRemoveWhenEmpty() const override { return removeWhenEmpty; }
    BOOL removeWhenEmpty = TRUE;
};

// The frame answers the close question of a tabbed pane as told, and remembers the window it was asked about.
class CCloseSpyFrame : public CDockTestFrame
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The question is answered here, before the base class sees it; other messages go on to
        // CDockTestFrame unchanged.
        if (message == UIXM_ON_PRESS_CLOSE_BUTTON) {
            // The message carries a CWnd pointer. Its window handle is kept instead, so a later
            // comparison does not touch an object that may be gone by then.
            askedAbout = (HWND)(lParam != 0 ? ((CWnd*)lParam)->GetSafeHwnd() : NULL);
            return keepOpen;
        }
        return CDockTestFrame::WindowProc(message, wParam, lParam);
    }
    // Zero lets the close go on; any other answer refuses it and the tab stays.
    LRESULT keepOpen = 0;
    HWND askedAbout = NULL;
};

// A look whose docking tabs differ from the default look in every setting a tabbed pane takes over.
class CDockingTabsLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CDockingTabsLook)
public:
    // The look switch test expects this very number as the border of the strips.
    int GetDockingTabsBordersSize() override { return 7; }
    BOOL IsDockingTabsFlatEdge() override { return FALSE; }
    BOOL IsDockingCaptionUpperCase() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CDockingTabsLook, CUIXVisualManager)

// Names the options menu's entries after itself, so a menu shows whose entries it offers.
class CNamedOptionsPane : public CTestPane
{
public:
    BOOL GetOptionsMenuText(UINT nStringID, CString& strText) override
    {
        // The base class speaks first: when it returns FALSE the answer passes through and no name
        // is put before the text.
        if (!CTestPane::GetOptionsMenuText(nStringID, strText))
            return FALSE;
        CString strName;
        GetWindowText(strName);
        // A pane named Second turns the entry "&Floating" into "Second &Floating".
        strText = strName + _T(" ") + strText;
        return TRUE;
    }
};

// Stands for the user at an options menu: notes its entries and chooses the command.
class CChoosingMenus : public CUIXContextMenuManager
{
public:
    // No menu appears and nothing waits for input: the entries are copied and the prepared answer
    // comes back at once, so a test runs through without a user.
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd*, BOOL) override
    {
        // Cleared on each call, so texts holds the entries of the latest menu and not those of
        // earlier ones.
        texts.clear();
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
            // Zeroed for each entry, so one without text, such as a separator, gives an empty
            // string and still keeps its place in the list. Texts are cut at 63 characters.
            TCHAR szText[64] = {};
            ::GetMenuString(hMenu, i, szText, 64, MF_BYPOSITION);
            texts.push_back(szText);
        }
        // The answer may be negative; the cast keeps its bits, so the caller can turn it back into
        // the same int.
        return (UINT)answer;
    }
    std::vector<CString> texts;
    int answer = 0;
};

// Owns a visible frame with a dock site and the panes made by NewPane. Tabbed bars are not owned
// here: they delete themselves with their windows, so a test must not use such a pointer once the
// window is gone.
class TabbedBarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateDockSite(CSize(600, 400), CPoint(40, 40)));
        Pump();
    }
    void TearDown() override
    {
        // The order matters: the frame takes its child windows down first, the queue is emptied,
        // and then the pane objects are deleted, when their windows no longer need them.
        frame.DestroyWindow();
        Pump();
        panes.clear();
    }
    CTestPane& NewPane(UINT nID, LPCTSTR lpszName)
    {
        // The vector holds pointers, so a reference returned here stays valid when later panes
        // make the vector grow.
        panes.emplace_back(new CTestPane);
        CTestPane& pane = *panes.back();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result cannot do.
        EXPECT_TRUE(pane.CreateIn(&frame, nID, CSize(200, 300)));
        // The text is set before the pane joins a tabbed bar, where it becomes the tab's label.
        pane.SetWindowText(lpszName);
        return pane;
    }
    // A tabbed pane that deletes itself with its window, docked at the frame's left side.
    template <class T = CUIXTabbedControlBar>
    T* NewTabbedBar(BOOL bDock = TRUE)
    {
        T* pTabbed = new T;
        // Set before Create, so that the object is deleted when its window goes. Tests that
        // destroy the bar keep its HWND and ask IsWindow, since the pointer is dangling by then.
        pTabbed->m_bDeleteSelf = TRUE;
        EXPECT_TRUE(pTabbed->Create(_T(""), &frame, CRect(0, 0, 200, 300), TRUE, (UINT)-1,
                                    WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        if (bDock) {
            EXPECT_TRUE(pTabbed->DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
        }
        return pTabbed;
    }
    // The tabbed pane holding the named panes, the first one active.
    CUIXTabbedControlBar* TabbedWith(std::initializer_list<LPCTSTR> names)
    {
        CUIXTabbedControlBar* pTabbed = NewTabbedBar();
        // Ids go on from the panes already made: a first call with two names uses 100 and 101, a
        // second call in the same test starts at 102, so ids do not repeat between groups.
        UINT nID = 100 + (UINT)panes.size();
        for (LPCTSTR lpszName : names)
            EXPECT_TRUE(pTabbed->AddTab(&NewPane(nID++, lpszName)));
        // Adding tabs may change which one is active, so the first is chosen explicitly after the
        // last has joined.
        pTabbed->GetTabWnd()->SetActiveTab(0);
        Pump();
        return pTabbed;
    }
    // Looks for the pointer in the dock site's list of bars by comparing addresses; the bar itself
    // is not touched.
    BOOL IsRegistered(CWnd* pBar) { return frame.Docking().GetBarList().Find(pBar) != NULL; }

    CCloseSpyFrame frame;
    std::vector<std::unique_ptr<CTestPane>> panes;
};

// ---- Joining ----

TEST_F(TabbedBarFixture, ADroppedTabbedBarHandsItsTabsOverWithTheirFlagsAndGoes)
{
    CUIXTabbedControlBar* pTarget = TabbedWith({_T("Solution")});
    CUIXTabbedControlBar* pDropped = NewTabbedBar(FALSE);
    CTestPane& shown = NewPane(201, _T("Output"));
    CTestPane& hidden = NewPane(202, _T("Find"));
    CTestPane& fixed = NewPane(203, _T("Errors"));
    // The first flag makes the tab visible and the last one detachable. The three panes mix them,
    // so a flag lost or swapped on the way over shows up in the checks below.
    ASSERT_TRUE(pDropped->AddTab(&shown, TRUE, TRUE, TRUE));
    ASSERT_TRUE(pDropped->AddTab(&hidden, FALSE, FALSE, TRUE));
    ASSERT_TRUE(pDropped->AddTab(&fixed, TRUE, TRUE, FALSE));
    // Taken now, because the dropped bar is gone after the next call and its pointer can no longer
    // be asked.
    const HWND hDropped = pDropped->GetSafeHwnd();

    // FALSE does not mean that nothing happened: the dropped bar did not become a tab itself, but
    // its tabs moved over and its window was destroyed.
    EXPECT_FALSE(pTarget->AddTab(pDropped));

    EXPECT_FALSE(::IsWindow(hDropped));
    CUIXBaseTabWnd* pTabs = pTarget->GetTabWnd();
    ASSERT_EQ(4, pTarget->GetTabsNum());
    struct Expected
    {
        CTestPane* pane;
        BOOL visible;
        BOOL detachable;
    } const expected[] = {{&shown, TRUE, TRUE}, {&hidden, FALSE, TRUE}, {&fixed, TRUE, FALSE}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        // Tab 0 is the pane the target already had, so the pane expected at i stands at i + 1.
        EXPECT_EQ(expected[i].pane, pTarget->FindBarByTabNumber(i + 1));
        // The moved pane is now a child window of the target's strip; had it stayed under the old
        // one, it would have been destroyed together with the dropped bar.
        EXPECT_EQ(pTabs->GetSafeHwnd(), ::GetParent(expected[i].pane->GetSafeHwnd()));
        EXPECT_EQ(expected[i].visible, pTabs->IsTabVisible(i + 1));
        EXPECT_EQ(expected[i].detachable, pTabs->IsTabDetachable(i + 1));
        // A pane in a tab shows no caption of its own, and this holds for the hidden tab too.
        EXPECT_EQ(0, expected[i].pane->GetCaptionHeight());
    }
    // Each visible tab became active in turn: the last one is.
    EXPECT_EQ(3, pTabs->GetActiveTab());
}

// A pane that joins a group behind its active tab is hidden: the keyboard focus stays where the user had it (on
// the hidden pane the keys he types would go nowhere he sees). A pane that joins as the active tab takes it.
TEST_F(TabbedBarFixture, APaneJoiningAGroupBehindItsActiveTabLeavesTheFocusWhereItWas)
{
    // The bar is not needed by pointer: the group is reached through panes[0], its single pane.
    TabbedWith({_T("Solution")});
    CTestPane& behind = NewPane(300, _T("Classes"));
    CTestPane& active = NewPane(301, _T("Output"));
    // A known place for the focus, outside the group, so that any move by the joining pane is
    // noticed.
    frame.SetFocus();
    ASSERT_EQ(frame.GetSafeHwnd(), ::GetFocus());
    CUIXDockingControlBar* pGroup = NULL;
    // The third argument is FALSE here and TRUE in the second call, and that is the whole
    // difference between staying behind the active tab and becoming it.
    ASSERT_NE(nullptr, behind.AttachToTabWnd(panes[0].get(), UIX_DOCKMETHOD_UNKNOWN, FALSE, pGroup));
    Pump();
    EXPECT_FALSE(behind.IsWindowVisible());
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetFocus());
    ASSERT_NE(nullptr, active.AttachToTabWnd(panes[0].get(), UIX_DOCKMETHOD_UNKNOWN, TRUE, pGroup));
    Pump();
    EXPECT_TRUE(active.IsWindowVisible());
    // The same focus that stayed on the frame in the first join moves to the pane in the second,
    // because this pane is the one that shows.
    EXPECT_EQ(active.GetSafeHwnd(), ::GetFocus());
}

TEST_F(TabbedBarFixture, AnAddedPaneLosesItsCaptionAndKeepsItsTextAsTheLabel)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("Solution"), _T("Classes")});
    CString strLabel;
    ASSERT_TRUE(pTabbed->GetTabWnd()->GetTabLabel(1, strLabel));
    EXPECT_EQ(CString(_T("Classes")), strLabel);
    EXPECT_EQ(0, panes[1]->GetCaptionHeight());
    EXPECT_TRUE(panes[1]->IsTabbed());
    EXPECT_EQ(pTabbed, panes[1]->GetParentTabbedBar());
    SaveWindowShot(frame, _T("tabbed_bar"));
}

TEST_F(TabbedBarFixture, TheCaptionIsDrawnAgainWhenTheFrameRepaintsOverIt)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("Solution"), _T("Classes")});
    const int nCaption = pTabbed->GetCaptionHeight();
    ASSERT_GT(nCaption, 0);
    CRect rectWindow;
    pTabbed->GetWindowRect(rectWindow);
    // The reference picture: the caption painted straight into memory, with nothing of the screen
    // in it.
    Canvas fresh(rectWindow.Width(), nCaption);
    pTabbed->DoNcPaint(&fresh.dc);
    // The frame repaints everything, its background first, as when it is uncovered.
    frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The second picture comes from the window itself. A window DC starts at the window's corner,
    // so the top nCaption rows are the caption band.
    Canvas shown(rectWindow.Width(), nCaption);
    CWindowDC dc(pTabbed);
    shown.dc.BitBlt(0, 0, rectWindow.Width(), nCaption, &dc, 0, 0, SRCCOPY);
    // Not one pixel may differ: a frame background painted over the caption after it was drawn
    // would show up here.
    EXPECT_EQ(0, DifferentPixels(fresh, shown));
}

// ---- Finding ----

TEST_F(TabbedBarFixture, FindingByTabNumberAnswersOnlyForIndexesOfTabs)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B"), _T("C")});
    // The valid indexes are 0 to 2; -1 and 3 are the nearest ones outside, and they give NULL
    // instead of a neighbouring pane.
    struct Case
    {
        int index;
        CWnd* expected;
    } const cases[] = {{-1, NULL}, {0, panes[0].get()}, {2, panes[2].get()}, {3, NULL}, {100, NULL}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, pTabbed->FindBarByTabNumber(c.index)) << c.index;
    EXPECT_EQ(panes[1].get(), pTabbed->FindBarByID(panes[1]->GetDlgCtrlID()));
    // The ids made by TabbedWith start at 100 and rise by one, so 9999 belongs to no tab.
    EXPECT_EQ(nullptr, pTabbed->FindBarByID(9999));

    CObList lstBars;
    // The count is returned and the list is filled by the same call; both must agree on three.
    EXPECT_EQ(3, pTabbed->GetBars(lstBars));
    EXPECT_EQ(3, (int)lstBars.GetCount());
}

// ---- Leaving ----

TEST_F(TabbedBarFixture, RemovingTheLastTabUndocksAndDestroysTheBarOrHidesTheStrip)
{
    // In the first row the last removal destroys the bar and answers FALSE, in the second the bar
    // stays and the answer is TRUE. The result tells whether the bar still lives, not whether the
    // tab was removed.
    struct Case
    {
        BOOL removeWhenEmpty;
        BOOL result;
        BOOL barLives;
    } const cases[] = {{TRUE, FALSE, FALSE}, {FALSE, TRUE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removeWhenEmpty);
        CKeptTabbedBar* pTabbed = NewTabbedBar<CKeptTabbedBar>();
        pTabbed->removeWhenEmpty = c.removeWhenEmpty;
        // The id is computed before the pane is stored, so the first row uses 300 and 301 and the
        // second 302 and 303.
        CTestPane& first = NewPane(300 + (UINT)panes.size(), _T("First"));
        CTestPane& second = NewPane(300 + (UINT)panes.size(), _T("Second"));
        ASSERT_TRUE(pTabbed->AddTab(&first));
        ASSERT_TRUE(pTabbed->AddTab(&second));
        // Kept for the row in which the bar deletes itself: after that the handle can still be
        // asked, the object cannot.
        const HWND hTabbed = pTabbed->GetSafeHwnd();
        ASSERT_TRUE(IsRegistered(pTabbed));

        // A tab remains after this removal, so the answer is TRUE in both rows whatever
        // removeWhenEmpty says.
        EXPECT_TRUE(pTabbed->RemoveControlBar(&first));
        EXPECT_EQ(c.result, pTabbed->RemoveControlBar(&second));

        EXPECT_EQ(c.barLives, ::IsWindow(hTabbed));
        if (c.barLives) {
            // A bar that stays when empty hides its strip but remains known to the dock site.
            EXPECT_FALSE(pTabbed->GetTabWnd()->IsWindowVisible());
            EXPECT_TRUE(IsRegistered(pTabbed));
            // The kept bar is destroyed by hand, so the test does not leave it behind with an
            // empty strip.
            pTabbed->DestroyWindow();
        } else {
            // The object is deleted; its old pointer serves as an address to look for and is not
            // dereferenced.
            EXPECT_EQ(nullptr, frame.Docking().GetBarList().Find((CObject*)pTabbed));
        }
    }
}

TEST_F(TabbedBarFixture, ABarThatIsNoTabIsNeitherRemovedNorDetached)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B")});
    CTestPane& stranger = NewPane(400, _T("Stranger"));
    // Both calls answer FALSE for a pane that is a bar of the same frame but no tab here, and the
    // count below shows that no other tab went in its place.
    EXPECT_FALSE(pTabbed->RemoveControlBar(&stranger));
    EXPECT_FALSE(pTabbed->DetachControlBar(&stranger));
    EXPECT_EQ(2, pTabbed->GetTabsNum());
}

TEST_F(TabbedBarFixture, HidingTheOnlyVisibleTabHidesTheBarAndShowingATabShowsItAgain)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B")});
    // One tab is still visible after this, so the bar stays. Hiding the other one below leaves
    // nothing to show, and the bar hides with it.
    ASSERT_TRUE(pTabbed->ShowTab(panes[1].get(), FALSE, FALSE, FALSE));
    EXPECT_TRUE(pTabbed->IsWindowVisible());
    ASSERT_TRUE(pTabbed->ShowTab(panes[0].get(), FALSE, FALSE, FALSE));
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    // Hidden tabs still belong to the bar; it is the number of visible ones that has dropped to 0.
    EXPECT_EQ(0, pTabbed->GetVisibleTabsNum());

    // Showing one tab is enough to bring back the bar and its strip, and the last argument makes
    // it the active tab.
    ASSERT_TRUE(pTabbed->ShowTab(panes[1].get(), TRUE, FALSE, TRUE));
    EXPECT_TRUE(pTabbed->IsWindowVisible());
    EXPECT_TRUE(pTabbed->GetTabWnd()->IsWindowVisible());
    EXPECT_EQ(1, pTabbed->GetTabWnd()->GetActiveTab());
}

TEST_F(TabbedBarFixture, TearingOffTheOnlyTabDoesNothing)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("Alone")});
    // Refused with a single tab: tearing it off would leave an empty bar behind, so the pane stays
    // a tab and the count stays 1.
    EXPECT_FALSE(pTabbed->TearOffTab(panes[0].get(), 0, UIX_DOCKMETHOD_UNKNOWN, FALSE));
    EXPECT_EQ(1, pTabbed->GetTabsNum());
    EXPECT_TRUE(panes[0]->IsTabbed());
}

TEST_F(TabbedBarFixture, ATornOffTabWithoutTextTakesItsLabelAndFloats)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("Stays"), _T("Leaves")});
    CTestPane& leaving = *panes[1];
    // The window loses its text behind its tab's back: the label keeps the name.
    leaving.DefWindowProc(WM_SETTEXT, 0, (LPARAM)_T(""));

    // Sending WM_SETTEXT through DefWindowProc skips the pane's own handling, which would rename
    // the tab as well. So the window is empty while the label still says "Leaves", and the text
    // must be put back from there.
    EXPECT_TRUE(pTabbed->TearOffTab(&leaving, 1, UIX_DOCKMETHOD_UNKNOWN, FALSE));

    EXPECT_EQ(1, pTabbed->GetTabsNum());
    EXPECT_FALSE(leaving.IsTabbed());
    // The torn-off pane floats on its own, while the bar keeps its other tab.
    EXPECT_NE(nullptr, leaving.GetParentMiniFrame(TRUE));
    CString strText;
    leaving.GetWindowText(strText);
    EXPECT_EQ(CString(_T("Leaves")), strText);
}

// ---- Caption ----

TEST_F(TabbedBarFixture, TheCaptionFollowsTheActiveTabOnlyWhileFollowingIsOn)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("Solution"), _T("Classes"), _T("Resources")});
    // The rows build on each other: the last one activates tab 0 with following switched off, so
    // the caption must still be the "Resources" that the second row left.
    struct Case
    {
        BOOL follow;
        int activate;
        LPCTSTR caption;
    } const cases[] = {{TRUE, 1, _T("Classes")}, {TRUE, 2, _T("Resources")}, {FALSE, 0, _T("Resources")}};
    for (const Case& c : cases) {
        // Set before the tab changes, because the caption is taken over at the moment of
        // activation.
        pTabbed->SetCaptionFromActiveTab(c.follow);
        pTabbed->GetTabWnd()->SetActiveTab(c.activate);
        CString strCaption;
        pTabbed->GetWindowText(strCaption);
        EXPECT_EQ(CString(c.caption), strCaption) << c.activate;
    }
}

// ---- Breaking up ----

// A pane that notes how it was sent back to a place before it goes there.
class CPlaceSpyPane : public CTestPane
{
public:
    BOOL DoDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override
    {
        // Counts as sent back when the method is a double click and the pane is given itself as
        // the target; docking by other ways resets the flag to FALSE.
        sentBack = nDockMethod == UIX_DOCKMETHOD_DBLCLICK && pTarget == this;
        // Read before the base class docks the pane, so it shows the height at the moment of the
        // call and not one worked out by the docking itself.
        captionWhenSent = captionHeight;
        return CTestPane::DoDock(pTarget, lpRect, nDockMethod);
    }
    BOOL sentBack = FALSE;
    // -1 stands for a pane whose DoDock has not been called yet.
    int captionWhenSent = -1;
};

TEST_F(TabbedBarFixture, ADoubleClickBreaksAFloatingTabbedBarUpWhenEveryTabKnowsItsDockedPlace)
{
    // In the second row one pane has no record of its docked place, and that alone must keep the
    // whole bar together.
    struct Case
    {
        BOOL secondKnowsItsPlace;
        BOOL brokenUp;
    } const cases[] = {{TRUE, TRUE}, {FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondKnowsItsPlace);
        // Two panes docked one above the other remember their nodes in the left side's tree, then leave it.
        CPlaceSpyPane* spies[2] = {new CPlaceSpyPane, new CPlaceSpyPane};
        for (int i = 0; i < 2; i++) {
            // The vector becomes the owner; spies keeps plain pointers of the derived type to read
            // the notes. The pane is already stored when the id is made, so the ids begin at 501.
            panes.emplace_back(spies[i]);
            ASSERT_TRUE(spies[i]->CreateIn(&frame, 500 + (UINT)panes.size(), CSize(200, 150)));
        }
        ASSERT_TRUE(spies[0]->DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
        ASSERT_TRUE(spies[1]->DockNextTo(spies[0], CBRS_ALIGN_BOTTOM));
        // The slider between the two docked panes records their places. It is fetched while both
        // are docked, before they leave the side.
        CUIXSlider* pSlider = spies[0]->GetDefaultSlider();
        ASSERT_NE(nullptr, pSlider);
        // Runs once or twice: in the second row the first pane is recorded and the second is left
        // out.
        for (int i = 0; i < (c.secondKnowsItsPlace ? 2 : 1); i++)
            pSlider->StoreRecentDockSiteInfo(spies[i]);
        // The panes leave after the records are made, so they join the tabbed bar from nowhere and
        // their docked place is known from the record alone.
        for (CPlaceSpyPane* pSpy : spies)
            pSpy->UndockBar(FALSE);
        // The first pane has its record in both rows, so the second pane is what decides.
        ASSERT_NE(nullptr, spies[0]->GetRecentDockInfo().GetRecentContainer(TRUE));

        CUIXTabbedControlBar* pTabbed = NewTabbedBar(FALSE);
        ASSERT_TRUE(pTabbed->AddTab(spies[0]));
        ASSERT_TRUE(pTabbed->AddTab(spies[1]));
        ASSERT_TRUE(pTabbed->FloatBar(CRect(300, 200, 500, 450), UIX_DOCKMETHOD_UNKNOWN, TRUE));
        ASSERT_NE(nullptr, pTabbed->GetParentMiniFrame(TRUE));
        // Taken before the double click, which may delete the bar.
        const HWND hTabbed = pTabbed->GetSafeHwnd();

        const BOOL bResult = pTabbed->DoDock(NULL, NULL, UIX_DOCKMETHOD_DBLCLICK);

        if (c.brokenUp) {
            // FALSE because the bar itself was not docked anywhere: it is gone, and its panes went
            // back one by one.
            EXPECT_FALSE(bResult);
            EXPECT_FALSE(::IsWindow(hTabbed));
            for (CPlaceSpyPane* pSpy : spies) {
                EXPECT_TRUE(pSpy->sentBack);
                // A pane in a tab has a caption height of 0 in its layout; captionHeight must be
                // above 0 already when the pane is sent back, for the docked pane needs room for
                // its caption.
                EXPECT_GT(pSpy->captionWhenSent, 0);
                EXPECT_FALSE(pSpy->IsTabbed());
            }
        } else {
            ASSERT_TRUE(::IsWindow(hTabbed));
            EXPECT_EQ(2, pTabbed->GetTabsNum());
            // A bar that cannot be broken up must leave both panes alone, even the one that knows
            // its place.
            for (CPlaceSpyPane* pSpy : spies)
                EXPECT_FALSE(pSpy->sentBack);
            pTabbed->DestroyWindow();
        }
        // Messages left over from this row are handled before the next one builds new panes on the
        // same frame.
        Pump();
    }
}

// ---- Closing ----

TEST_F(TabbedBarFixture, ClosingHidesTheActiveTabAndTheWholeBarWithItsLastVisibleTab)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B"), _T("C")});
    // A middle tab is made active, so closing the first or the last one by mistake would be
    // noticed.
    pTabbed->GetTabWnd()->SetActiveTab(1);

    pTabbed->OnPressCloseButton();
    // The frame is asked about the pane in the active tab, not about the tabbed bar around it.
    EXPECT_EQ(panes[1]->GetSafeHwnd(), frame.askedAbout);
    EXPECT_FALSE(pTabbed->GetTabWnd()->IsTabVisible(1));
    EXPECT_EQ(2, pTabbed->GetVisibleTabsNum());
    EXPECT_TRUE(pTabbed->IsWindowVisible());

    // Two more closes, one for each tab still visible; the second of them takes the whole bar off
    // the screen.
    pTabbed->OnPressCloseButton();
    pTabbed->OnPressCloseButton();
    EXPECT_EQ(0, pTabbed->GetVisibleTabsNum());
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    // Closing hides tabs without removing them, so all three can be shown again.
    EXPECT_EQ(3, pTabbed->GetTabsNum());
}

// The keyboard focus in the active tab's pane as tabs close: it never lies on a window that the close hid (the keys
// the user types would go there unseen), the last tab's close, which hides the whole tabbed pane, included.
TEST_F(TabbedBarFixture, ClosingTabsWithTheFocusInsideLeavesItOnAWindowThatShows)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B")});
    // The first close leaves another tab to take the focus; the second hides the bar, and the
    // focus has to leave it.
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        CWnd* pActive = pTabbed->GetTabWnd()->GetActiveWnd();
        ASSERT_NE(nullptr, pActive);
        pActive->SetFocus();
        // Without the focus inside the closing pane the checks below would pass for the wrong
        // reason.
        ASSERT_EQ(pActive->GetSafeHwnd(), ::GetFocus());
        pTabbed->OnPressCloseButton();
        Pump();
        const HWND hFocus = ::GetFocus();
        // Both parts are needed: a NULL focus would lose the keys just as a hidden window would.
        EXPECT_TRUE(hFocus != NULL && ::IsWindowVisible(hFocus)) << "the focus lies on a hidden window";
    }
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    // With no tab left to show, the focus ends on the frame.
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetFocus());
}

TEST_F(TabbedBarFixture, AFrameThatRefusesTheCloseKeepsEveryTab)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B")});
    frame.keepOpen = 1;
    pTabbed->OnPressCloseButton();
    // The refusal came through the question: the frame was asked about the active pane and
    // answered with keepOpen.
    EXPECT_EQ(panes[0]->GetSafeHwnd(), frame.askedAbout);
    EXPECT_EQ(2, pTabbed->GetVisibleTabsNum());
    EXPECT_TRUE(pTabbed->IsWindowVisible());
}

TEST_F(TabbedBarFixture, TheDockSitesBarListNamesTheTabsOfADockedTabbedBarOnlyWhenAskedAndHideAllRestoresThem)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B")});
    CUIXDockManager& docking = frame.Docking();
    // Counts how often a bar is listed instead of asking whether it is there, so a bar listed
    // twice gives 2 and fails.
    auto count = [](const CObList& lst, CObject* pBar) {
        int n = 0;
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;)
            n += lst.GetNext(pos) == pBar ? 1 : 0;
        return n;
    };
    // Without includeTabs the tabbed bar stands for its panes. With it they are listed beside the
    // bar, and a class filter picks one kind: the docking class gives the tabs without the tabbed
    // bar, the tabbed class the reverse.
    struct Case
    {
        BOOL includeTabs;
        CRuntimeClass* filter;
        int tabs;   // times each tab is listed
        int tabbed; // times the tabbed bar is listed
    } const cases[] = {{FALSE, NULL, 0, 1},
                       {TRUE, NULL, 1, 1},
                       {TRUE, RUNTIME_CLASS(CUIXDockingControlBar), 1, 0},
                       {TRUE, RUNTIME_CLASS(CUIXTabbedControlBar), 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.includeTabs << " " << (c.filter != NULL ? c.filter->m_lpszClassName : ""));
        CObList lstBars;
        docking.GetControlBarList(lstBars, FALSE, c.filter, c.includeTabs);
        EXPECT_EQ(c.tabs, count(lstBars, panes[0].get()));
        EXPECT_EQ(c.tabs, count(lstBars, panes[1].get()));
        EXPECT_EQ(c.tabbed, count(lstBars, pTabbed));
    }

    // Hiding every bar reaches the tabs through their tabbed bar, and showing them again brings it back whole.
    for (CUIXBaseControlBar* pBar : {(CUIXBaseControlBar*)pTabbed, (CUIXBaseControlBar*)panes[0].get(),
                                     (CUIXBaseControlBar*)panes[1].get()})
        pBar->SetBarStyle(pBar->GetBarStyle() | CBRS_HIDE_INPLACE);
    // The bars were marked with CBRS_HIDE_INPLACE beforehand; hiding and showing then run over the
    // whole dock site in one call each.
    docking.ShowControlBars(FALSE);
    Pump();
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    docking.ShowControlBars(TRUE);
    Pump();
    EXPECT_TRUE(pTabbed->IsWindowVisible());
    // The bar being visible is not enough: both tabs must be back in it as well.
    EXPECT_EQ(2, pTabbed->GetVisibleTabsNum());
}

// ---- Tab area ----

TEST_F(TabbedBarFixture, TheTabAreaIsTheStripOnItsOwnSide)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("A"), _T("B")});
    CRect rectTop, rectBottom;
    // The strip's area comes back in one of two rectangles, by the side it stands on; here it is
    // at the bottom, so the upper one is empty.
    pTabbed->GetTabArea(rectTop, rectBottom);
    EXPECT_TRUE(rectTop.IsRectEmpty());
    ASSERT_FALSE(rectBottom.IsRectEmpty());
    CRect rectBar;
    pTabbed->GetWindowRect(rectBar);
    // The strip lies inside the pane, in its lower half.
    CRect rectInside;
    // The intersection equals the strip's rectangle exactly when no part of the strip sticks out
    // of the bar.
    rectInside.IntersectRect(rectBar, rectBottom);
    EXPECT_EQ(rectBottom, rectInside);
    EXPECT_GT(rectBottom.top, rectBar.CenterPoint().y);
}

// ---- The record of the tabs' ids ----

TEST_F(TabbedBarFixture, TheSiblingIdsRecordReadsBackWhatWasWrittenEvenWithoutTabs)
{
    CUIXTabbedControlBar* pFull = TabbedWith({_T("A"), _T("B"), _T("C")});
    CUIXTabbedControlBar* pEmpty = NewTabbedBar(FALSE);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The empty record goes first: if reading it took too many or too few bytes, the record
        // after it would be read from the wrong place.
        pEmpty->SaveSiblingBarIDs(ar);
        pFull->SaveSiblingBarIDs(ar);
        // A known number after both records. If it reads back unchanged, the two reads together
        // took exactly the bytes that were written. The archive is closed at the end of this
        // block, which flushes its buffer before the file's length is read.
        ar << (int)0x5EA1;
    }
    // A count of 0 for the bar without tabs, then 3 and the ids.
    EXPECT_EQ((ULONGLONG)(4 + 4 + 3 * 4 + 4), file.GetLength());

    // The length checked above is 4 for the empty record, 4 + 12 for the three ids and 4 for the
    // closing number, 24 bytes in all. Reading starts again from the first byte.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CList<UINT, UINT> lstEmpty, lstFull;
    CUIXBaseTabbedBar::ReadSiblingBarIDs(ar, lstEmpty);
    CUIXBaseTabbedBar::ReadSiblingBarIDs(ar, lstFull);
    int nSeal = 0;
    ar >> nSeal;
    EXPECT_EQ(0x5EA1, nSeal);
    EXPECT_EQ(0, (int)lstEmpty.GetCount());
    ASSERT_EQ(3, (int)lstFull.GetCount());
    // The ids must come back in the order of the tabs, so the list is walked in step with the
    // panes.
    POSITION pos = lstFull.GetHeadPosition();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ((UINT)panes[i]->GetDlgCtrlID(), lstFull.GetNext(pos));
}

// ---- The look ----

TEST_F(TabbedBarFixture, ALookSwitchRestylesEveryLiveTabbedBar)
{
    CUIXTabbedControlBar* pFirst = TabbedWith({_T("A"), _T("B")});
    // A bar created between the two others and destroyed before the switch: the list of live bars
    // must let go of it and keep its neighbours.
    CUIXTabbedControlBar* pGone = TabbedWith({_T("C"), _T("D")});
    CUIXTabbedControlBar* pSecond = TabbedWith({_T("E"), _T("F")});
    // The list is searched by window handle, and the handle has to be taken before the window and
    // its object go.
    const HWND hGone = pGone->GetSafeHwnd();
    pGone->DestroyWindow();
    EXPECT_EQ(nullptr, CUIXTabbedControlBar::m_lstLiveTabbedBars.Find(hGone));

    // No bar is touched directly here; switching the manager must reach the live ones by itself.
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CDockingTabsLook)));
    for (CUIXTabbedControlBar* pTabbed : {pFirst, pSecond}) {
        CUIXTabWnd* pStrip = pTabbed->GetTabStrip();
        // The three settings differ from the default look, so each check shows that the value came
        // from the new one.
        EXPECT_EQ(7, pStrip->GetTabBorderSize());
        EXPECT_FALSE(pStrip->IsFlatFrame());
        EXPECT_TRUE(pStrip->upperCaseLabels);
    }
    // Giving up the look restyles the bars once more, and it also keeps this look from reaching
    // the tests that follow.
    CUIXVisualManager::SetManagerClass(NULL);
    for (CUIXTabbedControlBar* pTabbed : {pFirst, pSecond}) {
        CUIXTabWnd* pStrip = pTabbed->GetTabStrip();
        EXPECT_TRUE(pStrip->IsFlatFrame());
        EXPECT_FALSE(pStrip->upperCaseLabels);
    }
}

TEST_F(TabbedBarFixture, AStripOfTheWrongClassFailsTheCreation)
{
    // The strip's class is a static setting used for tabbed bars in general, so it is saved here
    // and restored as soon as Create has failed.
    CRuntimeClass* pSaved = CUIXTabbedControlBar::m_pTabWindowClass;
    // A valid runtime class, but one of a visual manager: an object can be made from it, yet it is
    // no tab window.
    CUIXTabbedControlBar::m_pTabWindowClass = RUNTIME_CLASS(CDockingTabsLook);
    CUIXTabbedControlBar tabbed;
    EXPECT_FALSE(tabbed.Create(_T(""), &frame, CRect(0, 0, 200, 300), TRUE, (UINT)-1,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CUIXTabbedControlBar::m_pTabWindowClass = pSaved;
    // After the failure the bar must not hold on to an object of the wrong class as its strip.
    EXPECT_EQ(nullptr, tabbed.GetTabWnd());
}

} // namespace

// ---- Options menu ----

// A right click on tabbed panes opens the options menu of the active tab; its Floating floats that tab alone, and
// when the tabs left are all hidden the tabbed pane hides.
TEST_F(TabbedBarFixture, TheOptionsMenuOfTabbedPanesSpeaksForTheActiveTabAndFloatsItAlone)
{
    CUIXTabbedControlBar* pTabbed = NewTabbedBar();
    const LPCTSTR names[] = {_T("First"), _T("Second"), _T("Third"), _T("Fourth")};
    for (int i = 0; i < 4; i++) {
        // These panes put their own name before each menu text, so an entry shows which pane
        // supplied it.
        panes.emplace_back(new CNamedOptionsPane);
        ASSERT_TRUE(panes.back()->CreateIn(&frame, 150 + i, CSize(200, 300)));
        panes.back()->SetWindowText(names[i]);
        ASSERT_TRUE(pTabbed->AddTab(panes.back().get()));
    }
    CUIXBaseTabWnd* pTabWnd = pTabbed->GetTabWnd();
    // The index is looked up each time from the window, since it shifts when a tab leaves: once
    // the second pane floats, the third moves from index 2 to 1.
    auto tabOf = [&](int nPane) { return pTabWnd->GetTabFromHwnd(panes[nPane]->GetSafeHwnd()); };
    pTabWnd->SetActiveTab(1);
    Pump();
    CChoosingMenus menus;
    // The global manager is swapped for a local object, so the old pointer must be back in place
    // before this function ends.
    CUIXContextMenuManager* pSaved = g_pContextMenuMgr;
    g_pContextMenuMgr = &menus;
    auto rightClick = [&] {
        CRect rect;
        pTabbed->GetWindowRect(rect);
        // WM_CONTEXTMENU carries screen coordinates, which is why the window rectangle is used
        // without conversion.
        pTabbed->SendMessage(WM_CONTEXTMENU, (WPARAM)pTabbed->GetSafeHwnd(),
                             MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
        Pump();
    };
    // The number the menu returns as the user's choice; what follows shows that it floats the
    // pane.
    menus.answer = -102;
    rightClick();
    // An assertion, because entries 0 and 4 are read next.
    ASSERT_EQ(5u, menus.texts.size());
    EXPECT_EQ(CString(_T("Second &Floating")), menus.texts[0]);
    EXPECT_EQ(CString(_T("Second &Hide")), menus.texts[4]);
    // The pane named in the menu is the one that left: the other three are still tabs and the bar
    // stays visible.
    EXPECT_FALSE(panes[1]->IsTabbed());
    EXPECT_NE(nullptr, panes[1]->GetParentMiniFrame(TRUE));
    for (int nPane : {0, 2, 3})
        EXPECT_TRUE(panes[nPane]->IsTabbed()) << nPane;
    EXPECT_EQ(3, pTabWnd->GetTabsNum());
    EXPECT_TRUE(pTabbed->IsWindowVisible());

    // The third tab active and the others hidden: floating the third leaves no visible tab, and the pane hides.
    pTabWnd->ShowTab(tabOf(0), FALSE);
    // With the first and fourth hidden, the third is the last visible tab. The same answer as
    // before then floats it.
    pTabWnd->ShowTab(tabOf(3), FALSE);
    pTabWnd->SetActiveTab(tabOf(2));
    Pump();
    rightClick();
    EXPECT_EQ(CString(_T("Third &Floating")), menus.texts[0]);
    EXPECT_NE(nullptr, panes[2]->GetParentMiniFrame(TRUE));
    // Two tabs are left, both hidden, so the bar has nothing to show and hides without being
    // destroyed.
    EXPECT_EQ(2, pTabWnd->GetTabsNum());
    EXPECT_FALSE(pTabbed->IsWindowVisible());
    g_pContextMenuMgr = pSaved;
}

// When the active tab may not be detached, the options menu's Floating floats the tabbed pane with all its tabs.
TEST_F(TabbedBarFixture, FloatingFromTheOptionsMenuFloatsTheWholeTabbedPaneWhenTheActiveTabMayNotLeave)
{
    CUIXTabbedControlBar* pTabbed = TabbedWith({_T("Stays"), _T("Held")});
    // The pane made last is the second tab, the one that will be held.
    CTestPane& held = *panes.back();
    CUIXBaseTabWnd* pTabWnd = pTabbed->GetTabWnd();
    const int iHeld = pTabWnd->GetTabFromHwnd(held.GetSafeHwnd());
    pTabWnd->SetActiveTab(iHeld);
    // The tab is made active and then barred from leaving, so Floating has a pane to speak for but
    // may not take it out.
    pTabWnd->EnableTabDetach(iHeld, FALSE);
    // Gives the whole bar a place to float to, away from its docked position at the left side.
    pTabbed->SetRecentFloatingRect(CRect(700, 100, 900, 400));
    Pump();
    CChoosingMenus menus;
    CUIXContextMenuManager* pSaved = g_pContextMenuMgr;
    g_pContextMenuMgr = &menus;
    menus.answer = -102;
    CRect rect;
    pTabbed->GetWindowRect(rect);
    pTabbed->SendMessage(WM_CONTEXTMENU, (WPARAM)pTabbed->GetSafeHwnd(),
                         MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    Pump();
    g_pContextMenuMgr = pSaved;
    EXPECT_TRUE(held.IsTabbed());
    // Both tabs are still in the strip, so the bar moved as a whole and the held pane was not torn
    // off.
    EXPECT_EQ(2, pTabWnd->GetTabsNum());
    EXPECT_NE(nullptr, pTabbed->GetParentMiniFrame()) << "the tabbed pane floats";
}
