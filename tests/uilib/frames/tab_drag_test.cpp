// The tab windows towards the user and the outside, on real windows driven by mouse and keyboard messages: close
// buttons, the new-tab tab, reordering and detaching by dragging, renaming in place, tooltip texts, the
// accessibility of the tabs, the archive of the tabs and its bytes, and the drop target through its IDropTarget.
#include "UIXBaseTabbedBar.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <afxole.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace tab_drag_test {

namespace {

// A document window that counts the WM_CLOSE it gets instead of closing.
class CPage : public CWnd
{
public:
    int closes = 0;
    // The page frees itself as its window goes, so it must be made with new, and pointers kept to
    // it are dead once its tab window is destroyed.
    void PostNcDestroy() override { delete this; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The default handling would destroy the window. Swallowing the message keeps the page and
        // its tab in place, so a test can still read the count and the tab order afterwards.
        if (message == WM_CLOSE) {
            closes++;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Records the tab notifications; refuses renames and answers tooltip requests as told.
class CNoteTaker
{
public:
    // The wParam and lParam of the move messages as they came. Dragging tab 0 to place 1 is
    // recorded as the pair 0 and 1, the old index and the new one.
    std::vector<std::pair<WPARAM, LPARAM>> moves;
    std::vector<CString> renames;
    std::vector<int> newTabs;
    // Holds the taker's own name once per request, so the size is the number of times this window
    // was asked.
    std::vector<CString> tipRequests;
    BOOL refuseRename = FALSE;
    CString tipText;
    CString name;

    // Returns TRUE when the message is dealt with, and lResult is then the window procedure's
    // answer. FALSE leaves lResult alone and sends the message on to the base class.
    BOOL Take(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
    {
        if (message == UIXM_ON_MOVE_TAB) {
            moves.emplace_back(wParam, lParam);
        } else if (message == UIXM_ON_RENAME_TAB) {
            // The text is copied at once, because the pointer is the sender's and need not outlive
            // the message.
            renames.push_back(reinterpret_cast<LPCTSTR>(lParam));
            // A nonzero answer refuses the new name: the edit then stays open and the label stays
            // as it was.
            lResult = refuseRename;
            return TRUE;
        } else if (message == UIXM_NEW_TAB) {
            newTabs.push_back(1);
            lResult = TRUE;
            return TRUE;
        } else if (message == UIXM_ON_GET_TAB_TOOLTIP) {
            // The answer travels in the request itself, not in the result, which is 0 with or
            // without a text. A taker with an empty tipText leaves the request untouched, so it
            // cannot wipe out a text that is already there.
            TabToolTipRequest* pRequest = reinterpret_cast<TabToolTipRequest*>(lParam);
            tipRequests.push_back(name);
            if (!tipText.IsEmpty())
                pRequest->text = tipText;
            lResult = 0;
            return TRUE;
        } else {
            return FALSE;
        }
        lResult = 0;
        return TRUE;
    }
};

// A window of the base class that records the tab notifications it gets.
template <class Base>
class CNoting : public Base
{
public:
    CNoteTaker notes;
    // The windows of this kind are members of the fixture. CFrameWnd's own version deletes the
    // object, which would free memory that was never allocated by itself.
    void PostNcDestroy() override {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT lResult = 0;
        // The taker sees each message first; what it takes never reaches the base class, so the
        // recorded notifications have no other effect.
        if (notes.Take(message, wParam, lParam, lResult))
            return lResult;
        return Base::WindowProc(message, wParam, lParam);
    }
};
using CNoteFrame = CNoting<CFrameWnd>;
using CNoteParent = CNoting<CWnd>;

// A tab window that answers toolbar-button drags as a tabbed toolbar would, recording them.
class CDropTabs : public CUIXTabWnd
{
public:
    // The handlers called, in order of arrival, so that a test can check the sequence as well as
    // the number.
    std::vector<CString> calls;
    // The handlers answer copy whatever is offered. A test that offers copy and move together and
    // gets copy back thus knows that the answer came from here.
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) override
    {
        calls.push_back(_T("enter"));
        return DROPEFFECT_COPY;
    }
    DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) override
    {
        calls.push_back(_T("over"));
        return DROPEFFECT_COPY;
    }
    BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint) override
    {
        calls.push_back(_T("drop"));
        return TRUE;
    }
    void OnDragLeave() override { calls.push_back(_T("leave")); }
};

// Nests the tab window in a plain child window and that in a frame, each with its own note taker,
// so a test can tell whether a notification went to the parent, to the frame or to both.
class TabInput : public testing::Test
{
protected:
    void SetUp() override
    {
        frame.Create(NULL, _T("Tabs"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440));
        frame.notes.name = _T("frame");
        parent.CreateEx(0, AfxRegisterWndClass(0), _T("Parent"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), &frame,
                        1);
        parent.notes.name = _T("parent");
        Pump();
    }
    void TearDown() override
    {
        // A failed assertion can end a test in the middle of a drag. A capture left behind would
        // draw the mouse messages of the next test to the wrong window.
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        // The flag is static and outlives the fixture, so a test that switches customization on
        // must not pass it on to the next.
        CUIXToolBar::CustomizeMode = FALSE;
        // The windows go from the inside out. The pages are children of the tab window and go with
        // it, deleting themselves.
        tabs.DestroyWindow();
        parent.DestroyWindow();
        frame.DestroyWindow();
        Pump();
    }
    // Makes tabs labelled "Tab 0", "Tab 1" and so on, with the strip at the bottom. The assertion
    // leaves this helper and not the test that called it.
    void Make(int nTabs, int nStyle = CUIXTabWnd::style3DScroll)
    {
        ASSERT_TRUE(tabs.Create(nStyle, CRect(0, 0, 460, 240), &parent, 1, CUIXBaseTabWnd::locationBottom));
        for (int i = 0; i < nTabs; i++)
            Add(Label(i));
        Pump();
    }
    CPage* Add(const CString& strLabel)
    {
        CPage* pPage = new CPage;
        // The control ID is taken from the number of tabs before this one is added, so the pages
        // of Make get 100, 101, 102 and so on. The archive test relies on these IDs.
        pPage->Create(NULL, strLabel, WS_CHILD, CRect(0, 0, 10, 10), &tabs, 100 + tabs.GetTabsNum());
        tabs.AddTab(pPage, strLabel);
        // The place in this list is the tab's index just until tabs are reordered; the list is not
        // updated by a drag.
        pages.push_back(pPage);
        return pPage;
    }
    static CString Label(int i)
    {
        CString str;
        str.Format(_T("Tab %d"), i);
        return str;
    }
    // Asks the tab window, so comparing the result with Label shows which tab now stands at an
    // index.
    CString LabelAt(int i)
    {
        CString str;
        tabs.GetTabLabel(i, str);
        return str;
    }
    // The point is in the tab window's client coordinates and holds for the present layout; after
    // a swap of tabs with different widths it must be asked for again.
    CPoint Centre(int iTab)
    {
        CRect rect;
        tabs.GetTabRect(iTab, rect);
        return rect.CenterPoint();
    }
    // A mouse message at the tab window's client point, the cursor put there first, handed on as the loop would.
    void Mouse(UINT message, CPoint pt, WPARAM wParam = 0)
    {
        CPoint ptScreen = pt;
        tabs.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        DispatchAsLoop(tabs.GetSafeHwnd(), message, wParam, MAKELPARAM(pt.x, pt.y));
    }
    // The key goes to the window given, since the rename edit is a window of its own. The last
    // argument is the message's repeat count of one.
    void Key(HWND hWnd, UINT nKey) { DispatchAsLoop(hWnd, WM_KEYDOWN, nKey, 1); }
    std::unique_ptr<Canvas> Pixels() { return ClientPixels(tabs); }
    // The pixels a full repaint changes, read before anything else is handled: what the last message left
    // unpainted or stale.
    int StalePixels() { return PixelsARepaintChanges(tabs); }

    CNoteFrame frame;
    CNoteParent parent;
    CUIXTabWnd tabs;
    // Not owners: the pages delete themselves, so the list has to be cleared when the tab window
    // is destroyed in the middle of a test.
    std::vector<CPage*> pages;
};

// ---- Clicks ----

TEST_F(TabInput, CloseButtonPressDoesNotActivateAndOnlyAReleaseInsideCloses)
{
    Make(3);
    tabs.SetTabCloseButtonMode(4);
    Pump();
    CRect rectClose;
    // Tab 1 is not the active one, so a press that wrongly activated it would show. An empty
    // rectangle would send the clicks below to a point that is no button.
    tabs.GetTabRectEx(1, rectClose);
    ASSERT_FALSE(rectClose.IsRectEmpty());

    Mouse(WM_LBUTTONDOWN, rectClose.CenterPoint(), MK_LBUTTON);
    BOOL bPressed = FALSE;
    tabs.GetTabRectEx(1, rectClose, NULL, &bPressed);
    EXPECT_TRUE(bPressed);
    EXPECT_EQ(0, tabs.GetActiveTab());
    // Released over another tab, the press is called off: nothing is closed, and tab 2 under the
    // cursor is not activated either.
    Mouse(WM_LBUTTONUP, Centre(2));
    tabs.GetTabRectEx(1, rectClose, NULL, &bPressed);
    EXPECT_FALSE(bPressed);
    EXPECT_EQ(0, pages[1]->closes);
    EXPECT_EQ(0, tabs.GetActiveTab());

    // Press and release both on the button send page 1 one WM_CLOSE. The page ignores it, so the
    // tab is still there and tab 0 is still active.
    Mouse(WM_LBUTTONDOWN, rectClose.CenterPoint(), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, rectClose.CenterPoint());
    EXPECT_EQ(1, pages[1]->closes);
    EXPECT_EQ(0, pages[0]->closes);
    EXPECT_EQ(0, tabs.GetActiveTab());
}

TEST_F(TabInput, TheNewTabTabAsksForANewTabAndChangesNothing)
{
    Make(2);
    tabs.EnableNewTab();
    Pump();
    // The new-tab tab counts as a tab and stands last: two pages and this one make 3, so its index
    // is 2.
    const int iPseudo = tabs.GetTabsNum() - 1;
    ASSERT_TRUE(tabs.IsNewTabPseudoTab(iPseudo));
    Mouse(WM_LBUTTONDOWN, Centre(iPseudo), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Centre(iPseudo));
    // The parent answers the request without adding a page, which is why the count stays at 3
    // below.
    EXPECT_EQ(1u, parent.notes.newTabs.size());
    EXPECT_EQ(0, tabs.GetActiveTab());
    EXPECT_EQ(3, tabs.GetTabsNum());
}

TEST_F(TabInput, DraggingTheActiveTabOverItsNeighbourSwapsThemAndReportsTheMoveOnRelease)
{
    Make(3);
    Mouse(WM_LBUTTONDOWN, Centre(0), MK_LBUTTON);
    EXPECT_TRUE(tabs.IsDragging());
    // The swap is made during the move, before the release. The order becomes Tab 1, Tab 0, Tab 2,
    // and the active index follows the dragged tab from 0 to 1.
    Mouse(WM_MOUSEMOVE, Centre(1), MK_LBUTTON);
    EXPECT_EQ(Label(1), LabelAt(0));
    EXPECT_EQ(Label(0), LabelAt(1));
    EXPECT_EQ(1, tabs.GetActiveTab());
    // The parent hears nothing while the button is down; it gets one message for the whole drag
    // when the button is released.
    EXPECT_TRUE(parent.notes.moves.empty());
    // The move itself painted the swapped strip.
    EXPECT_EQ(0, StalePixels());
    Mouse(WM_LBUTTONUP, Centre(1));
    EXPECT_FALSE(tabs.IsDragging());
    ASSERT_EQ(1u, parent.notes.moves.size());
    EXPECT_EQ(0u, parent.notes.moves[0].first);
    EXPECT_EQ(1, (int)parent.notes.moves[0].second);
    // The parent is no tabbed bar and no client area: the frame is not told.
    EXPECT_TRUE(frame.notes.moves.empty());
}

// A move that jumps over tabs of other widths swaps two tabs and shifts the ones between them: whatever the look,
// the move leaves the strip exactly as a full repaint draws it.
TEST_F(TabInput, ADragOverTabsOfOtherWidthsLeavesNoStalePixelsInAnyLook)
{
    const int styles[] = {CUIXTabWnd::style3D, CUIXTabWnd::styleFlat, CUIXTabWnd::style3DScroll,
                          CUIXTabWnd::styleSlantedColored, CUIXTabWnd::styleRounded, CUIXTabWnd::styleColorStrip};
    // The widths differ on purpose. Swapping places 1 and 3 gives A, Much wider fourth tab, B,
    // Wide second tab, C: B keeps its index 2 but moves sideways, so its old place must be
    // repainted as well.
    const TCHAR* labels[] = {_T("A"), _T("Wide second tab"), _T("B"), _T("Much wider fourth tab"), _T("C")};
    for (int nStyle : styles) {
        SCOPED_TRACE(nStyle);
        ASSERT_TRUE(tabs.Create(nStyle, CRect(0, 0, 460, 240), &parent, 1, CUIXBaseTabWnd::locationBottom));
        for (const TCHAR* label : labels)
            Add(label);
        tabs.SetActiveTab(1);
        Pump();
        Mouse(WM_LBUTTONDOWN, Centre(1), MK_LBUTTON);
        ASSERT_TRUE(tabs.IsDragging());
        Mouse(WM_MOUSEMOVE, Centre(3), MK_LBUTTON);
        EXPECT_EQ(CString(labels[1]), LabelAt(3));
        EXPECT_EQ(CString(labels[3]), LabelAt(1));
        EXPECT_EQ(3, tabs.GetActiveTab());
        // Read before the release, so that a repaint caused by the end of the drag cannot hide
        // what the move left undone.
        EXPECT_EQ(0, StalePixels());
        Mouse(WM_LBUTTONUP, Centre(3));
        // The same object is created again for the next style, so its window has to go first. The
        // pages delete themselves with it, and the list is emptied of their dead pointers.
        tabs.DestroyWindow();
        pages.clear();
        Pump();
    }
}

TEST_F(TabInput, ActivateOnReleaseActivatesOnlyWhenPressAndReleaseMeetOnOneTab)
{
    Make(3);
    struct Case
    {
        // Pressing on 1 and releasing on 2 leaves tab 0 active; pressing and releasing on 2
        // activates 2.
        int press, release, active;
    } cases[] = {{1, 2, 0}, {2, 2, 2}};
    // As in the Outlook window, which activates on release: tabs are not reordered by dragging.
    tabs.EnableReorderByDragging(FALSE);
    tabs.SetActivateOnMouseUp(TRUE);
    for (const Case& c : cases) {
        // Both cases start from tab 0, so the result of one does not carry over into the next.
        tabs.SetActiveTab(0);
        Mouse(WM_LBUTTONDOWN, Centre(c.press), MK_LBUTTON);
        // The press alone must change nothing, even in the case whose release then activates the
        // tab.
        EXPECT_EQ(0, tabs.GetActiveTab());
        Mouse(WM_MOUSEMOVE, Centre(c.release), MK_LBUTTON);
        Mouse(WM_LBUTTONUP, Centre(c.release));
        EXPECT_EQ(c.active, tabs.GetActiveTab()) << c.press << " " << c.release;
    }
}

// ---- Rename ----

TEST_F(TabInput, RenamingInPlace)
{
    // Only the flat styles rename in place.
    Make(3, CUIXTabWnd::styleFlat);
    tabs.EnableInPlaceEdit(TRUE);
    tabs.SetActiveTab(1);
    // A double click on an inactive tab opens nothing.
    Mouse(WM_LBUTTONDBLCLK, Centre(2), MK_LBUTTON);
    EXPECT_EQ(NULL, tabs.GetLabelEdit());
    Mouse(WM_LBUTTONDBLCLK, Centre(1), MK_LBUTTON);
    ASSERT_TRUE(tabs.GetLabelEdit() != NULL);
    // The handle is kept because GetLabelEdit gives NULL once the edit is closed, and the check
    // that the window is really gone still needs it.
    HWND hEdit = tabs.GetLabelEdit()->GetSafeHwnd();
    EXPECT_EQ(1, tabs.GetEditedTab());
    CRect rectEdit, rectTab;
    tabs.GetLabelEdit()->GetWindowRect(rectEdit);
    // The edit's rectangle comes in screen coordinates and the tab's in client ones, so one is
    // converted before they are compared. IntersectRect gives nonzero when they overlap.
    tabs.ScreenToClient(rectEdit);
    tabs.GetTabRect(1, rectTab);
    EXPECT_TRUE(CRect().IntersectRect(rectEdit, rectTab));

    // Escape cancels.
    ::SetWindowText(hEdit, _T("Other"));
    // Escape throws the typed text away without asking the parent, and destroys the edit.
    Key(hEdit, VK_ESCAPE);
    EXPECT_EQ(NULL, tabs.GetLabelEdit());
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(Label(1), LabelAt(1));
    EXPECT_TRUE(parent.notes.renames.empty());

    // Enter with nothing typed keeps the edit open; the parent may refuse, then accept.
    ASSERT_TRUE(tabs.StartRenameTab(1));
    hEdit = tabs.GetLabelEdit()->GetSafeHwnd();
    ::SetWindowText(hEdit, _T(""));
    Key(hEdit, VK_RETURN);
    ASSERT_TRUE(tabs.GetLabelEdit() != NULL);
    EXPECT_TRUE(parent.notes.renames.empty());
    ::SetWindowText(hEdit, _T("Renamed"));
    // A refused name leaves both the label and the open edit with its text, so the next Enter
    // offers the same name again without any typing.
    parent.notes.refuseRename = TRUE;
    Key(hEdit, VK_RETURN);
    ASSERT_TRUE(tabs.GetLabelEdit() != NULL);
    EXPECT_EQ(Label(1), LabelAt(1));
    parent.notes.refuseRename = FALSE;
    Key(hEdit, VK_RETURN);
    EXPECT_EQ(NULL, tabs.GetLabelEdit());
    EXPECT_EQ(_T("Renamed"), LabelAt(1));
    // The two requests are the refused one and the accepted one; neither Escape nor the empty text
    // reached the parent.
    ASSERT_EQ(2u, parent.notes.renames.size());
    EXPECT_EQ(_T("Renamed"), parent.notes.renames[1]);
    // Only the parent is asked.
    EXPECT_TRUE(frame.notes.renames.empty());
}

TEST_F(TabInput, AClickOutsideTheEditClosesItWithoutRenaming)
{
    Make(2, CUIXTabWnd::styleFlat);
    tabs.EnableInPlaceEdit(TRUE);
    ASSERT_TRUE(tabs.StartRenameTab(0));
    ::SetWindowText(tabs.GetLabelEdit()->GetSafeHwnd(), _T("Lost"));
    // The click is used up by closing the edit: the typed text is dropped and tab 1, though
    // clicked, is not activated.
    Mouse(WM_LBUTTONDOWN, Centre(1), MK_LBUTTON);
    EXPECT_EQ(NULL, tabs.GetLabelEdit());
    EXPECT_EQ(Label(0), LabelAt(0));
    EXPECT_EQ(0, tabs.GetActiveTab());
    // A capture still held after the edit has closed would keep drawing the mouse messages of
    // other windows.
    EXPECT_EQ(NULL, ::GetCapture());
}

// ---- Tooltips ----

TEST_F(TabInput, TooltipTextsComeFromTheParentThenTheFrame)
{
    Make(3);
    tabs.EnableCustomToolTips(TRUE);
    Pump();
    CToolTipCtrl* pTip = tabs.GetToolTip();
    ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL);
    CPoint pt = Centre(2);
    tabs.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);

    // What the parent and the frame answer, and the text the tooltip should then show. NULL stands
    // for no text from either.
    struct Case
    {
        LPCTSTR parentText, frameText, shown;
    } cases[] = {{_T(""), _T(""), NULL}, {_T("From parent"), _T(""), _T("From parent")},
                 {_T(""), _T("From frame"), _T("From frame")}};
    for (const Case& c : cases) {
        // Cleared for each case, so that the counts of one below belong to this case alone.
        parent.notes.tipRequests.clear();
        frame.notes.tipRequests.clear();
        parent.notes.tipText = c.parentText;
        frame.notes.tipText = c.frameText;
        // Zeroed, so lpszText starts as NULL and is still NULL if nobody supplies a text. Sending
        // the request by hand saves waiting for the tooltip's hover delay.
        NMTTDISPINFO info = {};
        info.hdr.hwndFrom = pTip->GetSafeHwnd();
        info.hdr.idFrom = 3;
        info.hdr.code = TTN_NEEDTEXT;
        tabs.SendMessage(WM_NOTIFY, 3, (LPARAM)&info);
        // Both windows are asked in each case, even when the parent has given a text. The frame's
        // empty answer must then leave the parent's text standing.
        EXPECT_EQ(1u, parent.notes.tipRequests.size());
        EXPECT_EQ(1u, frame.notes.tipRequests.size());
        if (c.shown == NULL)
            EXPECT_EQ(NULL, info.lpszText);
        else
            EXPECT_STREQ(c.shown, info.lpszText);
    }
}

// ---- Accessibility ----

TEST_F(TabInput, AccessibilityOfTheVisibleTabs)
{
    Make(4);
    // With tab 1 hidden, tabs 0, 2 and 3 are the accessible children 1, 2 and 3: child IDs count
    // the visible tabs from one, while tab indexes also count the hidden ones.
    tabs.ShowTab(1, FALSE);
    Pump();
    IAccessible* pAcc = NULL;
    ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(tabs.GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible,
                                                 (void**)&pAcc));
    long nChildren = 0;
    EXPECT_EQ(S_OK, pAcc->get_accChildCount(&nChildren));
    EXPECT_EQ(3, nChildren);

    VARIANT self;
    self.vt = VT_I4;
    // The zero child ID stands for the strip itself rather than for one of its tabs.
    self.lVal = CHILDID_SELF;
    VARIANT child = self;
    VARIANT out;
    EXPECT_EQ(S_OK, pAcc->get_accRole(self, &out));
    EXPECT_EQ(ROLE_SYSTEM_PAGETABLIST, out.lVal);
    child.lVal = 2; // the third tab: the second is hidden
    EXPECT_EQ(S_OK, pAcc->get_accRole(child, &out));
    EXPECT_EQ(ROLE_SYSTEM_PAGETAB, out.lVal);
    EXPECT_EQ(S_OK, pAcc->get_accState(child, &out));
    EXPECT_EQ(0, out.lVal);
    // The caller owns the returned string and has to free it.
    BSTR bstrName = NULL;
    EXPECT_EQ(S_OK, pAcc->get_accName(child, &bstrName));
    EXPECT_EQ(Label(2), CString(bstrName));
    ::SysFreeString(bstrName);
    // Child 1 is tab 0, the active one, so it reports the selected state where child 2 reported
    // none.
    child.lVal = 1;
    EXPECT_EQ(S_OK, pAcc->get_accState(child, &out));
    EXPECT_EQ(STATE_SYSTEM_SELECTED, out.lVal);

    // One navigation step: from child 2, next leads to child 3, but right from child 3 runs off
    // the end and gives S_FALSE with an empty result. First and last child work from the strip,
    // start 0, and not from a tab, which has no children.
    struct Nav
    {
        long dir, start;
        HRESULT hr;
        long end; // 0: VT_EMPTY
    } navs[] = {{NAVDIR_PREVIOUS, 1, S_FALSE, 0}, {NAVDIR_LEFT, 2, S_OK, 1},      {NAVDIR_NEXT, 2, S_OK, 3},
                {NAVDIR_RIGHT, 3, S_FALSE, 0},   {NAVDIR_FIRSTCHILD, 0, S_OK, 1}, {NAVDIR_LASTCHILD, 0, S_OK, 3},
                {NAVDIR_FIRSTCHILD, 2, S_FALSE, 0}, {NAVDIR_NEXT, 0, S_FALSE, 0}, {NAVDIR_UP, 1, S_FALSE, 0}};
    for (const Nav& n : navs) {
        VARIANT start;
        start.vt = VT_I4;
        start.lVal = n.start;
        VARIANT end;
        EXPECT_EQ(n.hr, pAcc->accNavigate(n.dir, start, &end)) << n.dir << " " << n.start;
        if (n.end == 0) {
            EXPECT_EQ(VT_EMPTY, end.vt) << n.dir << " " << n.start;
        } else {
            EXPECT_EQ(VT_I4, end.vt);
            EXPECT_EQ(n.end, end.lVal) << n.dir << " " << n.start;
        }
    }

    // Tab index 3 is also child 3 here, because the hidden tab takes back the one by which child
    // IDs are ahead.
    CPoint pt = Centre(3);
    tabs.ClientToScreen(&pt);
    EXPECT_EQ(S_OK, pAcc->accHitTest(pt.x, pt.y, &out));
    EXPECT_EQ(VT_I4, out.vt);
    EXPECT_EQ(3, out.lVal);
    // The strip lies at the bottom of a window 240 high, so 200 pixels further up is still inside
    // the window but off the tabs, and the hit is the window itself.
    EXPECT_EQ(S_OK, pAcc->accHitTest(pt.x, pt.y - 200, &out));
    EXPECT_EQ(CHILDID_SELF, out.lVal);

    child.lVal = 3;
    // The default action of a tab is to activate it.
    EXPECT_EQ(S_OK, pAcc->accDoDefaultAction(child));
    EXPECT_EQ(3, tabs.GetActiveTab());
    pAcc->Release();
}

// ---- Archive ----

std::vector<BYTE> Bytes(CMemFile& file)
{
    // Reading leaves the file position at the end, so a caller that loads from the same file
    // afterwards must seek back to its beginning.
    const ULONGLONG nLength = file.GetLength();
    std::vector<BYTE> bytes((size_t)nLength);
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)nLength);
    return bytes;
}

// Appends four bytes, the lowest first, as an archive stores a DWORD: 3 becomes 03 00 00 00.
void PutLong(std::vector<BYTE>& bytes, DWORD dw)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back((BYTE)(dw >> (8 * i)));
}

TEST_F(TabInput, TheArchiveHoldsFixedWidthRecordsAndLoadsIntoTheRestoredList)
{
    Make(3);
    tabs.SetTabTextColor(1, RGB(1, 2, 3));
    tabs.SetTabBkColor(2, RGB(4, 5, 6));
    tabs.ShowTab(0, FALSE);
    tabs.SetActiveTab(2);

    CMemFile file;
    {
        // The archive has a scope of its own because it buffers: its destructor writes the rest to
        // the file, which could be short if read earlier.
        CArchive ar(&file, CArchive::store);
        tabs.Serialize(ar);
    }
    // The bytes a 32-bit build writes too: no field depends on the pointer size.
    std::vector<BYTE> expected;
    // The expected layout is the tab count, one record per tab, then the active index and the
    // strip's location. A change in the order or width of any field breaks archives already
    // written.
    PutLong(expected, 3);
    for (int i = 0; i < 3; i++) {
        // The label is written by an archive to a scratch file, so the expected bytes follow the
        // string format of the build's character type and need not be spelt out here.
        CMemFile fileLabel;
        {
            CArchive ar(&fileLabel, CArchive::store);
            ar << Label(i);
        }
        const std::vector<BYTE> label = Bytes(fileLabel);
        expected.insert(expected.end(), label.begin(), label.end());
        // The visibility: 0 for tab 0, which was hidden above, and 1 for the other two.
        PutLong(expected, i != 0);
        PutLong(expected, 100 + i);
        PutLong(expected, FALSE);
        // A colour that was never set is stored with all bits on. RGB(1, 2, 3) is 0x00030201 and
        // so appears as the bytes 01 02 03 00.
        PutLong(expected, i == 1 ? RGB(1, 2, 3) : 0xFFFFFFFF);
        PutLong(expected, i == 2 ? RGB(4, 5, 6) : 0xFFFFFFFF);
    }
    PutLong(expected, 2);
    PutLong(expected, CUIXBaseTabWnd::locationBottom);
    const std::vector<BYTE> written = Bytes(file);
    EXPECT_EQ(expected, written);

    // A second window with the same windows in another order and with other labels.
    CUIXTabWnd other;
    ASSERT_TRUE(other.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 460, 240), &parent, 2));
    // The order and the labels both differ from the archived ones, so the records can be matched
    // to these windows by control ID alone.
    for (int id : {102, 100, 101}) {
        CPage* pPage = new CPage;
        pPage->Create(NULL, _T("x"), WS_CHILD, CRect(0, 0, 10, 10), &other, id);
        CString str;
        str.Format(_T("Other %d"), id);
        other.AddTab(pPage, str);
    }
    // Bytes has read the file to its end, and loading from there would find nothing.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        other.Serialize(ar);
    }
    ASSERT_EQ(3, other.GetRestoredTabs().GetSize());
    EXPECT_EQ(Label(1), other.GetRestoredTabs()[1].label);
    EXPECT_EQ(101u, other.GetRestoredTabs()[1].barID);
    EXPECT_EQ(2, other.GetRestoredActiveTab());
    // Loading changes nothing by itself.
    CString str;
    other.GetTabLabel(0, str);
    EXPECT_EQ(_T("Other 102"), str);
    EXPECT_EQ(3, other.GetVisibleTabsNum());

    // Applying sorts the tabs from 102, 100, 101 into 100, 101, 102 and gives them the archived
    // labels, visibility, colours and active tab.
    other.ApplyRestoredTabInfo(TRUE);
    for (int i = 0; i < 3; i++) {
        other.GetTabLabel(i, str);
        EXPECT_EQ(Label(i), str);
        EXPECT_EQ(100 + i, other.GetTabWnd(i)->GetDlgCtrlID());
    }
    EXPECT_FALSE(other.IsTabVisible(0));
    EXPECT_TRUE(other.IsTabVisible(1));
    EXPECT_EQ(RGB(1, 2, 3), other.GetTabTextColor(1));
    EXPECT_EQ(RGB(4, 5, 6), other.GetTabBkColor(2));
    EXPECT_EQ(2, other.GetActiveTab());
    // Applying keeps the list for another time.
    EXPECT_EQ(3, other.GetRestoredTabs().GetSize());
    // The window must go while its object still exists, and the object is local to this test.
    other.DestroyWindow();
}

TEST_F(TabInput, TheNewTabTabIsArchivedWithIdZeroAndMatchesNothingWhenApplied)
{
    Make(2);
    tabs.EnableNewTab();
    Pump();
    ASSERT_EQ(3, tabs.GetTabsNum());
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        tabs.Serialize(ar);
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        // Loaded into the window that wrote it, so the restored records can be compared with tabs
        // that are still there.
        tabs.Serialize(ar);
    }
    ASSERT_EQ(3, tabs.GetRestoredTabs().GetSize());
    EXPECT_EQ(0u, tabs.GetRestoredTabs()[2].barID);
    // No dock manager serves this window: applying only reorders the tabs it has.
    tabs.ApplyRestoredTabInfo(TRUE);
    EXPECT_EQ(3, tabs.GetTabsNum());
    EXPECT_EQ(Label(0), LabelAt(0));
    EXPECT_TRUE(tabs.IsNewTabPseudoTab(2));
}

// ---- Drop target ----

struct OleData
{
    // The data source is reference counted. The destructor drops the reference that came with new,
    // and an interface reference held elsewhere keeps the object alive until it is released.
    COleDataSource* source = new COleDataSource;
    ~OleData() { source->InternalRelease(); }
    // GetInterface adds no reference, so the pointer is not to be released and is good just as
    // long as this object.
    IDataObject* Get() { return (IDataObject*)source->GetInterface(&IID_IDataObject); }
    void Put(CLIPFORMAT cf)
    {
        HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, 4);
        // The data source takes over the memory, so it is not freed here. The four bytes are left
        // unfilled, as the tests depend on the format alone.
        source->CacheGlobalData(cf, hData);
    }
};

TEST_F(TabInput, DropTargetTakesToolbarButtonsInCustomizationAndSwitchesTabsForAnythingElse)
{
    // A drop target can be registered only on a thread where OLE has been initialized.
    ASSERT_TRUE(AfxOleInit());
    CDropTabs dropTabs;
    ASSERT_TRUE(dropTabs.Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 460, 240), &parent, 3));
    for (int i = 0; i < 3; i++) {
        CPage* pPage = new CPage;
        pPage->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &dropTabs, 100 + i);
        dropTabs.AddTab(pPage, Label(i));
    }
    // Registered here just when the tab window has not done so already, since a second
    // registration of the same window would fail.
    if (dropTabs.GetDropTarget().m_hWnd == NULL) {
        ASSERT_TRUE(dropTabs.GetDropTarget().RegisterOwner(&dropTabs));
    }
    IDropTarget* pTarget = (IDropTarget*)dropTabs.GetDropTarget().GetInterface(&IID_IDropTarget);
    ASSERT_TRUE(pTarget != NULL);
    CRect rectTab;
    dropTabs.GetTabRect(2, rectTab);
    CPoint pt = rectTab.CenterPoint();
    dropTabs.ClientToScreen(&pt);
    // IDropTarget takes its points in screen coordinates, hence the conversion above. The point
    // lies on tab 2 while tab 0 is active.
    const POINTL ptl = {pt.x, pt.y};

    // Other data over an inactive tab brings it forward and is refused.
    OleData text;
    text.Put(CF_TEXT);
    // The effect goes in as what the source allows and comes out as the answer, so it is set again
    // before each call; a refusal left in it would be offered to the next one.
    DWORD dwEffect = DROPEFFECT_COPY;
    EXPECT_EQ(S_OK, pTarget->DragEnter(text.Get(), 0, ptl, &dwEffect));
    EXPECT_EQ(DROPEFFECT_NONE, dwEffect);
    dwEffect = DROPEFFECT_COPY;
    EXPECT_EQ(S_OK, pTarget->DragOver(0, ptl, &dwEffect));
    EXPECT_EQ(DROPEFFECT_NONE, dwEffect);
    EXPECT_EQ(2, dropTabs.GetActiveTab());
    dwEffect = DROPEFFECT_COPY;
    pTarget->Drop(text.Get(), 0, ptl, &dwEffect);
    EXPECT_EQ(DROPEFFECT_NONE, dwEffect);
    EXPECT_TRUE(dropTabs.calls.empty());

    // A toolbar button goes to the tab window, but only while the toolbars are customized.
    OleData button;
    button.Put(CUIXToolbarButton::GetClipboardFormat());
    dwEffect = DROPEFFECT_COPY;
    pTarget->DragEnter(button.Get(), 0, ptl, &dwEffect);
    EXPECT_EQ(DROPEFFECT_NONE, dwEffect);
    pTarget->DragLeave();
    // Outside customization the enter is refused without reaching the tab window, but the leave is
    // still passed on.
    EXPECT_EQ(std::vector<CString>{_T("leave")}, dropTabs.calls);
    dropTabs.calls.clear();

    CUIXToolBar::CustomizeMode = TRUE;
    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragEnter(button.Get(), 0, ptl, &dwEffect);
    EXPECT_EQ(DROPEFFECT_COPY, dwEffect);
    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragOver(0, ptl, &dwEffect);
    EXPECT_EQ(DROPEFFECT_COPY, dwEffect);
    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->Drop(button.Get(), 0, ptl, &dwEffect);
    EXPECT_NE(DROPEFFECT_NONE, dwEffect);
    CString strCalls;
    for (const CString& str : dropTabs.calls)
        strCalls += str + _T(" ");
    // The drop asks for the effect at its point first, as the platform's drop target does.
    EXPECT_STREQ(_T("enter over over drop "), (LPCTSTR)strCalls);
    dropTabs.DestroyWindow();
}

// ---- Detaching ----

// A pane that records how it is asked to float and may refuse.
class CFloatingPane : public CUIXDockingControlBar
{
public:
    // Filled before the decision, so refused attempts are recorded too.
    std::vector<int> methods;
    // Mutable because it is counted in a const method. Zero shows that a detach was not even
    // tried.
    mutable int attachQueries = 0;
    BOOL refuse = FALSE;
    BOOL OnBeforeFloat(CRect& rect, int nMethod) override
    {
        methods.push_back(nMethod);
        // A refusing pane answers without asking the base class, so nothing in there can take
        // effect for a detach that will not happen.
        return !refuse && CUIXDockingControlBar::OnBeforeFloat(rect, nMethod);
    }
    BOOL CanBeAttached() const override
    {
        attachQueries++;
        return CUIXDockingControlBar::CanBeAttached();
    }
    // The panes are owned by the fixture's unique pointers and must not delete themselves with
    // their windows.
    void PostNcDestroy() override {}
};

// A tabbed bar with a real tab window as its strip. It outlives its own window, so a test can ask
// afterwards whether the bar was destroyed.
class CTabbedPane : public CUIXBaseTabbedBar
{
public:
    BOOL CreateIn(CWnd* pParent)
    {
        if (!CreateEx(0, _T("Tabbed"), pParent, CRect(10, 10, 410, 260), FALSE, 50, WS_CHILD | WS_VISIBLE,
                      UIX_CBRS_REGULAR_TABS, UIX_BARSTYLE_FLOAT))
            return FALSE;
        CUIXTabWnd* pStrip = new CUIXTabWnd;
        m_pTabWindow = pStrip;
        return pStrip->Create(CUIXTabWnd::style3DScroll, CRect(0, 0, 400, 250), this, 51);
    }
    // The cast holds because CreateIn put a CUIXTabWnd there; before that call there is no strip
    // to return.
    CUIXTabWnd& Strip() { return *static_cast<CUIXTabWnd*>(m_pTabWindow); }
    void GetTabArea(CRect& rectTop, CRect& rectBottom) const override
    {
        rectTop.SetRectEmpty();
        rectBottom.SetRectEmpty();
    }
    // Records the end of the window and keeps the object, which the fixture deletes after looking
    // at the flag.
    void PostNcDestroy() override { destroyed = TRUE; }
    BOOL destroyed = FALSE;
};

class TabDetach : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Frame"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 760, 560)));
        ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
        tabbed = new CTabbedPane;
        ASSERT_TRUE(tabbed->CreateIn(&frame));
        for (int i = 0; i < 3; i++) {
            panes.emplace_back(new CFloatingPane);
            CString str;
            str.Format(_T("Pane %d"), i);
            ASSERT_TRUE(panes.back()->CreateEx(0, str, &tabbed->Strip(), CRect(0, 0, 200, 100), FALSE, 200 + i,
                                               WS_CHILD | WS_VISIBLE, UIX_CBRS_REGULAR_TABS, UIX_BARSTYLE_FLOAT));
            tabbed->AddTab(panes.back().get());
        }
        tabbed->Strip().SetActiveTab(0);
        Pump();
    }
    void TearDown() override
    {
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        // Detached panes live in mini frames and would not go with the tabbed bar, so the panes
        // are destroyed one by one, before the bar.
        for (auto& pane : panes) {
            if (pane->GetSafeHwnd() != NULL)
                pane->DestroyWindow();
        }
        // The bar may have gone by itself when its last tab left. Its object is still there in
        // either case and is deleted below.
        if (!tabbed->destroyed)
            tabbed->DestroyWindow();
        delete tabbed;
        frame.DestroyWindow();
        Pump();
    }
    CUIXTabWnd& Tabs() { return tabbed->Strip(); }
    CPoint OnScreen(CPoint pt)
    {
        Tabs().ClientToScreen(&pt);
        return pt;
    }
    void Mouse(UINT message, CPoint pt, WPARAM wParam = 0)
    {
        const CPoint ptScreen = OnScreen(pt);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        // With the capture at some other window, such as after a detach, the message is dropped:
        // the real mouse would not reach the tab window then either.
        HWND hWnd = ::GetCapture() == Tabs().GetSafeHwnd() || ::GetCapture() == NULL ? Tabs().GetSafeHwnd() : NULL;
        if (hWnd != NULL)
            DispatchAsLoop(hWnd, message, wParam, MAKELPARAM(pt.x, pt.y));
    }
    CPoint Centre(int iTab)
    {
        CRect rect;
        Tabs().GetTabRect(iTab, rect);
        return rect.CenterPoint();
    }

    class CDetachFrame : public CUIXFrameWnd
    {
    public:
        void PostNcDestroy() override {}
    } frame;
    CTabbedPane* tabbed = NULL;
    std::vector<std::unique_ptr<CFloatingPane>> panes;
};

TEST_F(TabDetach, LeavingTheStripByLessThanTheDragDistanceDetachesNothing)
{
    CRect rectTab;
    Tabs().GetTabRect(0, rectTab);
    CRect rectTop, rectBottom;
    Tabs().GetTabArea(rectTop, rectBottom);
    // The strip is at the top or at the bottom, and the area of the other side is empty.
    const CRect rectStrip = rectTop.IsRectEmpty() ? rectBottom : rectTop;
    // Pressed on the strip's top row: one pixel up leaves it, well within the system's drag distance.
    const CPoint ptPress(rectTab.CenterPoint().x, rectStrip.top);
    Mouse(WM_LBUTTONDOWN, ptPress, MK_LBUTTON);
    ASSERT_TRUE(Tabs().IsDragging());
    Mouse(WM_MOUSEMOVE, CPoint(ptPress.x, ptPress.y - 1), MK_LBUTTON);
    EXPECT_EQ(0, panes[0]->attachQueries);
    EXPECT_EQ(3, Tabs().GetTabsNum());
    EXPECT_TRUE(Tabs().IsDragging());

    // Far beyond the drag distance: with a system value of 4 this is 32 pixels above the press,
    // and the tab leaves the strip while the button is still down.
    Mouse(WM_MOUSEMOVE, CPoint(ptPress.x, ptPress.y - 3 * ::GetSystemMetrics(SM_CYDRAG) - 20), MK_LBUTTON);
    EXPECT_EQ(1, panes[0]->attachQueries);
    EXPECT_EQ(2, Tabs().GetTabsNum());
    EXPECT_TRUE(panes[0]->GetParentMiniFrame() != NULL);
    // The pane may be asked more than once on its way out, so the method is checked for each
    // question and not their number.
    for (int nMethod : panes[0]->methods)
        EXPECT_EQ(CUIXBaseTabWnd::detachMouse, nMethod);
    // Three tabs before: the drag ends with the detach.
    EXPECT_FALSE(Tabs().IsDragging());
}

TEST_F(TabDetach, ADoubleClickDetachesTheActiveTabByTheDoubleClickMethod)
{
    panes[1]->refuse = TRUE;
    Tabs().SetActiveTab(1);
    Mouse(WM_LBUTTONDBLCLK, Centre(1), MK_LBUTTON);
    // One question with the double-click method, and the refusal leaves all three tabs in place.
    EXPECT_EQ(std::vector<int>{CUIXBaseTabWnd::detachDoubleClick}, panes[1]->methods);
    EXPECT_EQ(3, Tabs().GetTabsNum());

    panes[1]->refuse = FALSE;
    Mouse(WM_LBUTTONDBLCLK, Centre(1), MK_LBUTTON);
    EXPECT_EQ(2, Tabs().GetTabsNum());
    EXPECT_TRUE(panes[1]->GetParentMiniFrame() != NULL);
    // The pane's window still exists, but the tab window no longer knows it.
    EXPECT_EQ(-1, Tabs().GetTabFromHwnd(panes[1]->GetSafeHwnd()));
}

// The tab window is a child of the tabbed bar: the emptied bar goes only once the detach is over.
TEST_F(TabDetach, DetachingTheLastTabDestroysTheEmptiedTabbedBarAtTheEnd)
{
    // Counting down keeps the indexes valid, since removing the last tab moves no other.
    for (int i = 2; i >= 0; i--)
        ASSERT_TRUE(Tabs().DetachTab(CUIXBaseTabWnd::detachNone, i, FALSE)) << i;
    EXPECT_TRUE(tabbed->destroyed);
    // The panes were children of the strip, so they outlive the bar only because each had moved to
    // a mini frame before it was destroyed.
    for (auto& pane : panes) {
        EXPECT_TRUE(::IsWindow(pane->GetSafeHwnd()));
        EXPECT_TRUE(pane->GetParentMiniFrame() != NULL);
    }
}

} // namespace

} // namespace tab_drag_test
