// The tab windows on real windows: the buttons, scrolling and close button of every style, the tab model
// (inserting, removing, hiding, moving, ids, the new-tab pseudo tab, automatic colours), the notifications and
// their refusal, the layout (strip height, shrinking, scrolling by pixels and by tabs, location), painting into a
// DIB without touching the tabs' windows, and the keyboard, the style-8 slide, the close button's state and the
// tooltips.
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "frames_testing.h"
#include "key_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A parent that records the tab notifications and may refuse a change.
class CSpyParent : public CWnd
{
public:
    CSpyParent() { CreateEx(0, AfxRegisterWndClass(0), _T("Tabs"), WS_POPUP | WS_VISIBLE, CRect(20, 20, 520, 320), NULL, 0); }
    ~CSpyParent() override { DestroyWindow(); }

    struct Note
    {
        int index;
        CWnd* wnd;
    };
    std::vector<Note> changes;
    std::vector<int> changing;
    BOOL refuse = FALSE;
    CRect dragBounds;
    std::vector<CRect> dragsCompleted;
    std::vector<WPARAM> hscrolls;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_ONCHANGE_ACTIVE_TAB) {
            changes.push_back({(int)wParam, reinterpret_cast<CWnd*>(lParam)});
            return 0;
        }
        if (message == UIXM_ON_CHANGING_ACTIVE_TAB) {
            changing.push_back((int)wParam);
            return refuse;
        }
        if (message == UIXM_GETDRAGBOUNDS) {
            *reinterpret_cast<RECT*>(lParam) = dragBounds;
            return TRUE;
        }
        if (message == UIXM_ON_DRAGCOMPLETE) {
            dragsCompleted.push_back(*reinterpret_cast<const RECT*>(lParam));
            return 0;
        }
        if (message == UIXM_ON_HSCROLL) {
            hscrolls.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CPage : public CWnd
{
public:
    void PostNcDestroy() override { delete this; }
};

// A look that records the tabs it draws and paints the frame in colours of its own.
const COLORREF kLookFace = RGB(10, 120, 30);
const COLORREF kLookShadow = RGB(130, 20, 20);
const COLORREF kLookHighlight = RGB(20, 20, 140);

class CRecordingTabLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingTabLook)
public:
    struct Drawn
    {
        int tab;
        BOOL active;
    };
    static std::vector<Drawn> drawn;

    void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd) override
    {
        drawn.push_back({iTab, bIsActive});
        CUIXVisualManager::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    }
    void GetTabFrameColors(const CUIXBaseTabWnd*, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace,
                           CBrush*& pbrBlack) override
    {
        clrDark = kLookShadow;
        clrBlack = RGB(0, 0, 0);
        clrHighlight = kLookHighlight;
        clrFace = kLookFace;
        clrDarkShadow = kLookShadow;
        clrLight = kLookHighlight;
        pbrFace = &faceBrush;
        pbrBlack = &faceBrush;
    }
    void OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd*) override { pDC->FillRect(rect, &faceBrush); }

private:
    CBrush faceBrush{kLookFace};
};
IMPLEMENT_DYNCREATE(CRecordingTabLook, CUIXVisualManager)
std::vector<CRecordingTabLook::Drawn> CRecordingTabLook::drawn;

class ScopedTabLook
{
public:
    ScopedTabLook()
    {
        CRecordingTabLook::drawn.clear();
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CRecordingTabLook));
        CUIXVisualManager::GetInstance();
    }
    ~ScopedTabLook() { CUIXVisualManager::SetManagerClass(NULL); }
};

class TabWnd : public testing::Test
{
protected:
    void Make(int nStyle, int nTabs, BOOL bClose = FALSE, int nLocation = CUIXBaseTabWnd::locationBottom,
              int cx = 400)
    {
        ASSERT_TRUE(tabs.Create(nStyle, CRect(0, 0, cx, 200), &parent, 1, nLocation, bClose));
        for (int i = 0; i < nTabs; i++)
            Add(Label(i));
    }
    CWnd* Add(const CString& strLabel, int nAt = -1)
    {
        CPage* pPage = new CPage;
        pPage->Create(NULL, strLabel, WS_CHILD, CRect(0, 0, 10, 10), &tabs, 100 + tabs.GetTabsNum());
        tabs.InsertTab(pPage, strLabel, nAt);
        return pPage;
    }
    static CString Label(int i)
    {
        CString str;
        str.Format(_T("Tab %d"), i);
        return str;
    }
    static BOOL Shown(HWND hWnd)
    {
        CRect rect;
        ::GetWindowRect(hWnd, rect);
        return ::IsWindowVisible(hWnd) && !rect.IsRectEmpty();
    }

    CSpyParent parent;
    CUIXTabWnd tabs;
};

// ---- Styles ----

TEST_F(TabWnd, ButtonsScrollingAndCloseButtonOfEveryStyle)
{
    struct Case
    {
        int style;
        BOOL scrolling, firstAndLast;
    } cases[] = {{1, TRUE, TRUE},  {2, TRUE, TRUE},  {3, TRUE, FALSE},  {4, TRUE, FALSE}, {5, TRUE, FALSE},
                 {6, FALSE, FALSE}, {7, TRUE, FALSE}, {8, TRUE, FALSE}, {12, FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(c.style, CRect(0, 0, 400, 200), &parent, 1, 0, TRUE));
        CPage* pPage = new CPage;
        pPage->Create(NULL, _T("A"), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100);
        wnd.AddTab(pPage, _T("A"));
        EXPECT_EQ(c.scrolling, wnd.IsScrolling());
        EXPECT_EQ(c.scrolling, wnd.GetScrollLeftButton().GetSafeHwnd() != NULL);
        EXPECT_EQ(c.scrolling, wnd.GetCloseButton().GetSafeHwnd() != NULL);
        EXPECT_EQ(c.firstAndLast, wnd.GetFirstButton().GetSafeHwnd() != NULL);
        EXPECT_EQ(c.firstAndLast, wnd.GetLastButton().GetSafeHwnd() != NULL);
        if (c.scrolling) {
            // The close button shows only when asked and while no tab carries one.
            EXPECT_TRUE(Shown(wnd.GetCloseButton().GetSafeHwnd()));
            wnd.SetTabCloseButtonMode(1);
            EXPECT_FALSE(Shown(wnd.GetCloseButton().GetSafeHwnd()));
        }
        wnd.DestroyWindow();
    }
}

TEST_F(TabWnd, ArrowGlyphsSwapRightToLeft)
{
    Make(CUIXTabWnd::style3DScroll, 2);
    EXPECT_EQ(21, tabs.GetScrollLeftButton().stdImageId);
    EXPECT_EQ(20, tabs.GetScrollRightButton().stdImageId);
    tabs.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    tabs.OnRTLChanged(TRUE);
    EXPECT_EQ(20, tabs.GetScrollLeftButton().stdImageId);
    EXPECT_EQ(21, tabs.GetScrollRightButton().stdImageId);
}

// ---- Model ----

TEST_F(TabWnd, InsertAtTheActiveIndexShowsTheNewWindowInPlace)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.SetActiveTab(1);
    CWnd* pOld = tabs.GetActiveWnd();
    CWnd* pNew = Add(_T("New"), 1);
    EXPECT_EQ(1, tabs.GetActiveTab());
    EXPECT_TRUE(pNew->IsWindowVisible());
    EXPECT_FALSE(pOld->IsWindowVisible());
    EXPECT_EQ(pNew, tabs.GetActiveWnd());
}

TEST_F(TabWnd, RemovalChoosesTheNextActiveTab)
{
    struct Case
    {
        int active, removed;
        BOOL prevOnRemoval;
        int previous; // activated before the active one; -1 none
        int expected;
    } cases[] = {
        {2, 2, FALSE, -1, 2}, // the middle of five: the tab that moved into its place
        {4, 4, FALSE, -1, 3}, // the last: the new last
        {3, 1, FALSE, -1, 1}, // left of the active: walks on from the removed position
        {3, 3, TRUE, 0, 0},   // activate-previous-on-removal
        {3, 1, TRUE, -1, 2},  // left of the active, activate-previous-on-removal: the active index follows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " " << c.removed);
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(3, CRect(0, 0, 400, 200), &parent, 1));
        for (int i = 0; i < 5; i++) {
            CPage* pPage = new CPage;
            pPage->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100 + i);
            wnd.AddTab(pPage, Label(i));
        }
        wnd.SetActivatePrevOnRemoval(c.prevOnRemoval);
        if (c.previous >= 0)
            wnd.SetActiveTab(c.previous);
        wnd.SetActiveTab(c.active);
        parent.changes.clear();
        EXPECT_TRUE(wnd.RemoveTab(c.removed));
        EXPECT_EQ(c.expected, wnd.GetActiveTab());
        ASSERT_FALSE(parent.changes.empty());
        EXPECT_EQ(c.expected, parent.changes.back().index);
        wnd.DestroyWindow();
    }
}

TEST_F(TabWnd, RemoveWithoutLayoutNeitherActivatesNorNotifies)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.SetActiveTab(1);
    parent.changes.clear();
    EXPECT_TRUE(tabs.RemoveTab(1, FALSE));
    EXPECT_EQ(-1, tabs.GetActiveTab());
    EXPECT_TRUE(parent.changes.empty());
    EXPECT_FALSE(tabs.RemoveTab(7));
}

TEST_F(TabWnd, HideShowAndTheVisibleTabWalk)
{
    Make(CUIXTabWnd::style3DScroll, 4);
    tabs.SetActiveTab(3);
    EXPECT_TRUE(tabs.ShowTab(3, FALSE));
    EXPECT_EQ(2, tabs.GetActiveTab()); // nothing to the right: the nearest to the left
    tabs.ShowTab(0, FALSE);
    int iFound = -1;
    tabs.GetNextVisibleTab(3, iFound);
    EXPECT_EQ(1, iFound); // wraps round to the first visible tab
    tabs.ShowTab(1, FALSE);
    tabs.ShowTab(2, FALSE);
    EXPECT_EQ(0, tabs.GetVisibleTabsNum());
    tabs.ShowTab(1, TRUE);
    EXPECT_EQ(1, tabs.GetActiveTab()); // shown while none was visible: activated
}

// The active tab's window that has the keyboard focus, its tab hidden (closed): the system hands the focus to the tab
// window as it hides that window, before another tab is the active one. The focus stays on a window that shows,
// not handed back to the hidden one, where the keys the user types would go unseen.
TEST_F(TabWnd, AFocusedWindowWhoseTabIsHiddenDoesNotGetTheFocusBack)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.SetActiveTab(1);
    CWnd* pActive = tabs.GetTabWnd(1);
    pActive->SetFocus();
    ASSERT_EQ(pActive->GetSafeHwnd(), ::GetFocus());
    ASSERT_TRUE(tabs.ShowTab(1, FALSE));
    const HWND hFocus = ::GetFocus();
    EXPECT_NE(pActive->GetSafeHwnd(), hFocus);
    EXPECT_TRUE(hFocus == NULL || ::IsWindowVisible(hFocus));
    // A tab window given the focus while its active tab's window shows hands it on to that window.
    CWnd* pNowActive = tabs.GetActiveWnd();
    ASSERT_NE(nullptr, pNowActive);
    parent.SetFocus();
    tabs.SetFocus();
    EXPECT_EQ(pNowActive->GetSafeHwnd(), ::GetFocus());
}

// A strip hidden for its lone visible tab gives no tab a place: what it reported while it showed is gone, so a
// caller asking where a tab is (to press it, to show something beside it) is not sent to the page over it.
TEST_F(TabWnd, AStripHiddenForALoneTabGivesNoTabAPlace)
{
    Make(CUIXTabWnd::style3DScroll, 2);
    tabs.HideSingleTab(TRUE);
    tabs.SetActiveTab(0);
    CRect rectShown;
    ASSERT_TRUE(tabs.GetTabRect(0, rectShown));
    ASSERT_FALSE(rectShown.IsRectEmpty());
    CPoint ptShown = rectShown.CenterPoint();
    ASSERT_EQ(0, tabs.GetTabFromPoint(ptShown));

    for (int iHidden : {1, 0}) {
        SCOPED_TRACE(iHidden);
        tabs.ShowTab(0, TRUE);
        tabs.ShowTab(1, TRUE);
        tabs.ShowTab(iHidden, FALSE);
        ASSERT_EQ(1, tabs.GetVisibleTabsNum());
        const int iLone = 1 - iHidden;
        CRect rect;
        EXPECT_TRUE(tabs.GetTabRect(iLone, rect));
        EXPECT_TRUE(rect.IsRectEmpty()) << rect.left << "," << rect.top << " " << rect.Width() << "x" << rect.Height();
        for (int i = 0; i < 2; i++) {
            CRect rectAny;
            tabs.GetTabRect(i, rectAny);
            CPoint pt = rectAny.CenterPoint();
            EXPECT_TRUE(rectAny.IsRectEmpty() || tabs.GetTabFromPoint(pt) < 0) << i;
        }
        // Where the tab was, the lone page now shows.
        CWnd* pPage = tabs.GetTabWnd(iLone);
        CRect rectPage;
        pPage->GetWindowRect(rectPage);
        tabs.ScreenToClient(rectPage);
        EXPECT_TRUE(rectPage.PtInRect(ptShown));
    }
    // Both shown again: the strip and its tabs come back.
    tabs.ShowTab(0, TRUE);
    tabs.ShowTab(1, TRUE);
    CRect rectBack;
    ASSERT_TRUE(tabs.GetTabRect(0, rectBack));
    EXPECT_EQ(rectShown, rectBack);
}

TEST_F(TabWnd, IdsAreReusedOnlyAfterRemoveAll)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.RemoveTab(2);
    Add(_T("Again"));
    EXPECT_EQ(4, tabs.GetTabID(2));
    parent.changes.clear();
    tabs.RemoveAllTabs();
    ASSERT_EQ(1u, parent.changes.size());
    EXPECT_EQ(-1, parent.changes[0].index);
    Add(_T("First"));
    EXPECT_EQ(1, tabs.GetTabID(0));
}

TEST_F(TabWnd, NewTabPseudoTabStaysLastAndIsNeverActivated)
{
    Make(CUIXTabWnd::style3DScroll, 2);
    tabs.EnableNewTab();
    Add(_T("Third"));
    ASSERT_EQ(4, tabs.GetTabsNum());
    EXPECT_TRUE(tabs.IsNewTabPseudoTab(3));
    tabs.SwapTabs(0, 3);
    tabs.MoveTab(3, 0);
    EXPECT_TRUE(tabs.IsNewTabPseudoTab(3));
    EXPECT_TRUE(tabs.SetActiveTab(3));
    EXPECT_EQ(2, tabs.GetActiveTab());
}

TEST_F(TabWnd, AutomaticColoursFollowTheScreenDepthAndStayAfterAMove)
{
    for (int nDepth : {32, 8}) {
        SCOPED_TRACE(nDepth);
        const int nSaved = g_uixGlobalData.bitsPerPixel;
        g_uixGlobalData.bitsPerPixel = nDepth;
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(3, CRect(0, 0, 400, 200), &parent, 1));
        for (int i = 0; i < 18; i++) {
            CPage* pPage = new CPage;
            pPage->Create(NULL, _T("T"), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100 + i);
            wnd.AddTab(pPage, _T("T"));
        }
        wnd.EnableAutoColor();
        const int nColors = nDepth > 8 ? 16 : 5;
        EXPECT_EQ(wnd.GetTabBkColor(1), wnd.GetTabBkColor(1 + nColors));
        EXPECT_NE(wnd.GetTabBkColor(1), wnd.GetTabBkColor(2));
        EXPECT_EQ(nDepth > 8 ? RGB(255, 220, 120) : RGB(0, 255, 255), wnd.GetTabBkColor(1));
        const COLORREF clr = wnd.GetTabBkColor(2);
        wnd.MoveTab(2, 0);
        EXPECT_EQ(clr, wnd.GetTabBkColor(0));
        g_uixGlobalData.bitsPerPixel = nSaved;
        wnd.DestroyWindow();
    }
}

TEST_F(TabWnd, BorderSizeDefaultAndBadIndexes)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.SetTabBorderSize(5);
    tabs.SetTabBorderSize(-1);
    EXPECT_EQ(2, tabs.GetTabBorderSize());
    // A negative index is out of range like any other.
    tabs.SwapTabs(-1, 1);
    CString str;
    tabs.GetTabLabel(1, str);
    EXPECT_EQ(Label(1), str);
    // Only a permutation reorders.
    CArray<int, int> order;
    for (int i : {2, 2, 0})
        order.Add(i);
    EXPECT_FALSE(tabs.SetTabsOrder(order));
    order[1] = 1;
    EXPECT_TRUE(tabs.SetTabsOrder(order));
    tabs.GetTabLabel(0, str);
    EXPECT_EQ(Label(2), str);
}

TEST_F(TabWnd, MoveWithoutAnActiveTabMovesWithoutActivating)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.RemoveTab(0, FALSE); // leaves no tab active
    ASSERT_EQ(-1, tabs.GetActiveTab());
    tabs.MoveTab(0, 1);
    CString str;
    tabs.GetTabLabel(1, str);
    EXPECT_EQ(Label(1), str);
    EXPECT_EQ(-1, tabs.GetActiveTab());
}

// ---- Notifications ----

TEST_F(TabWnd, ActivationIsAnnouncedAndMayBeRefused)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    parent.changes.clear();
    EXPECT_TRUE(tabs.SetActiveTab(2));
    ASSERT_EQ(1u, parent.changes.size());
    EXPECT_EQ(2, parent.changes[0].index);
    EXPECT_EQ(&tabs, parent.changes[0].wnd);
    parent.refuse = TRUE;
    EXPECT_FALSE(tabs.SetActiveTab(0));
    EXPECT_EQ(2, tabs.GetActiveTab());
    EXPECT_TRUE(tabs.GetTabWnd(2)->IsWindowVisible());
    EXPECT_FALSE(tabs.GetTabWnd(0)->IsWindowVisible());
}

// ---- Layout ----

TEST_F(TabWnd, StripHeightComesFromTheFontsMetrics)
{
    Make(CUIXTabWnd::style3DScroll, 1);
    EXPECT_EQ(g_uixGlobalData.textHeight + 7 - g_uixGlobalData.textMargin, tabs.GetTabsHeight());
    CRect rectStrip;
    tabs.GetTabsRect(rectStrip);
    EXPECT_EQ(tabs.GetTabsHeight(), rectStrip.Height());
}

TEST_F(TabWnd, PlainLooksShrinkTabsThatDoNotFit)
{
    Make(CUIXTabWnd::style3D, 12, FALSE, CUIXBaseTabWnd::locationBottom, 300);
    CRect rectStrip, rectLast;
    tabs.GetTabsRect(rectStrip);
    tabs.GetTabRect(11, rectLast);
    EXPECT_LE(rectLast.right, rectStrip.right + 1);
    EXPECT_LT(rectLast.Width(), tabs.GetTabFullWidth(11));
}

TEST_F(TabWnd, ScrollButtonsScrollByPixelsOrByTabs)
{
    for (int nStyle : {3, 4, 5, 7}) {
        SCOPED_TRACE(nStyle);
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(nStyle, CRect(0, 0, 300, 200), &parent, 1));
        for (int i = 0; i < 12; i++) {
            CPage* pPage = new CPage;
            pPage->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100 + i);
            wnd.AddTab(pPage, Label(i));
        }
        ASSERT_TRUE(wnd.GetScrollRightButton().IsWindowEnabled());
        // What the button sends when clicked.
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), (LPARAM)wnd.GetScrollRightButton().GetSafeHwnd());
        if (nStyle == 3)
            EXPECT_EQ(CUIXTabWnd::scrollStep, wnd.GetScrollOffset());
        else
            EXPECT_EQ(1, wnd.GetFirstShownTab());
        wnd.DestroyWindow();
    }
}

// A scroll click paints the strip before it returns: what the window shows is the new offset's picture.
TEST_F(TabWnd, ScrollClickShowsTheScrolledStripAtOnce)
{
    Make(CUIXTabWnd::style3DScroll, 30);
    tabs.RecalcLayout();
    Pump();
    CRect rectStrip;
    tabs.GetTabsRect(rectStrip);
    auto shown = [&](Canvas& canvas) {
        CClientDC dc(&tabs);
        canvas.dc.BitBlt(0, 0, rectStrip.Width(), rectStrip.Height(), &dc, rectStrip.left, rectStrip.top, SRCCOPY);
    };
    Canvas before(rectStrip.Width(), rectStrip.Height());
    shown(before);
    tabs.SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), (LPARAM)tabs.GetScrollRightButton().GetSafeHwnd());
    ASSERT_EQ(CUIXTabWnd::scrollStep, tabs.GetScrollOffset());
    Canvas after(rectStrip.Width(), rectStrip.Height());
    shown(after);
    CRect rectClient;
    tabs.GetClientRect(rectClient);
    Canvas whole(rectClient.Width(), rectClient.Height());
    tabs.SendMessage(WM_PRINTCLIENT, (WPARAM)whole.dc.GetSafeHdc(), PRF_CLIENT);
    int nDiffersFromBefore = 0, nDiffersFromPrinted = 0;
    for (int y = 0; y < rectStrip.Height(); y++) {
        for (int x = 0; x < rectStrip.Width(); x++) {
            nDiffersFromBefore += after.At(x, y) != before.At(x, y);
            nDiffersFromPrinted += after.At(x, y) != whole.At(rectStrip.left + x, rectStrip.top + y);
        }
    }
    EXPECT_GT(nDiffersFromBefore, 0);
    EXPECT_EQ(0, nDiffersFromPrinted);
}

TEST_F(TabWnd, TabsAtTheTopLieTwoPixelsLower)
{
    CUIXTabWnd top;
    ASSERT_TRUE(top.Create(3, CRect(0, 0, 400, 200), &parent, 2, CUIXBaseTabWnd::locationTop));
    CPage* pPage = new CPage;
    pPage->Create(NULL, _T("A"), WS_CHILD, CRect(0, 0, 10, 10), &top, 100);
    top.AddTab(pPage, _T("A"));
    Make(3, 1);
    CRect rectStripTop, rectStrip, rectTop, rect;
    top.GetTabsRect(rectStripTop);
    tabs.GetTabsRect(rectStrip);
    top.GetTabRect(0, rectTop);
    tabs.GetTabRect(0, rect);
    EXPECT_EQ(rectTop.top - rectStripTop.top, rect.top - rectStrip.top + 2);
    top.DestroyWindow();
}

TEST_F(TabWnd, CloseButtonsOnTabsByMode)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    for (int nMode : {0, 1, 4}) {
        SCOPED_TRACE(nMode);
        tabs.SetTabCloseButtonMode(nMode);
        for (int i = 0; i < 3; i++) {
            CRect rectClose;
            tabs.GetTabRectEx(i, rectClose);
            const BOOL bExpected = nMode == 4 || (nMode == 1 && i == tabs.GetActiveTab());
            EXPECT_EQ(bExpected, !rectClose.IsRectEmpty()) << i;
        }
    }
}

TEST_F(TabWnd, QuarterCircleOfTheActiveOverlappingTab)
{
    Make(CUIXTabWnd::styleRoundedScroll, 3);
    tabs.SetActiveTab(1);
    CRect rect;
    tabs.GetTabRect(1, rect);
    CPoint ptCorner(rect.left + 1, rect.top + 1);
    EXPECT_EQ(0, tabs.GetTabFromPoint(ptCorner));
    CPoint ptMiddle = rect.CenterPoint();
    EXPECT_EQ(1, tabs.GetTabFromPoint(ptMiddle));
}

// ---- Drawing ----

TEST_F(TabWnd, PrintClientNeverPaintsTheWindowArea)
{
    const COLORREF kSentinel = RGB(1, 2, 3);
    for (int nStyle = 1; nStyle <= 8; nStyle++) {
        SCOPED_TRACE(nStyle);
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(nStyle, CRect(0, 0, 400, 200), &parent, 1, nStyle % 2));
        for (int i = 0; i < 3; i++) {
            CPage* pPage = new CPage;
            pPage->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100 + i);
            wnd.AddTab(pPage, Label(i));
        }
        Canvas canvas(400, 200, kSentinel);
        wnd.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
        CRect rectArea;
        wnd.GetWndArea(rectArea);
        EXPECT_EQ(kSentinel, canvas.At(rectArea.CenterPoint().x, rectArea.CenterPoint().y));
        EXPECT_EQ(kSentinel, canvas.At(rectArea.left, rectArea.top));
        EXPECT_EQ(kSentinel, canvas.At(rectArea.right - 1, rectArea.bottom - 1));
        // The strip itself is painted.
        CRect rectStrip;
        wnd.GetTabsRect(rectStrip);
        EXPECT_LT(canvas.Count(kSentinel), 400 * 200 - rectStrip.Width() * rectStrip.Height() / 2);
        // The window as the screen shows it, buttons included.
        wnd.UpdateWindow();
        Pump(20);
        CRect rectScreen;
        wnd.GetWindowRect(rectScreen);
        CString strName;
        strName.Format(_T("tabs_style%d"), nStyle);
        SaveScreenPicture(rectScreen, strName);
        wnd.DestroyWindow();
    }
}

// A group squeezed lower than its strip (a docked group of tabs in a very small frame) leaves the tabs' windows no
// room: every row the window shows is the strip's and is painted whole, whether the strip lies at its bottom or top,
// and the window area stays an empty one beside the strip.
TEST_F(TabWnd, AWindowLowerThanItsStripPaintsEveryRow)
{
    const COLORREF kStale = RGB(1, 2, 3);
    const int cx = 200, cy = 11;
    for (int nLocation : {(int)CUIXBaseTabWnd::locationBottom, (int)CUIXBaseTabWnd::locationTop}) {
        SCOPED_TRACE(nLocation);
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(CUIXTabWnd::style3D, CRect(0, 0, cx, cy), &parent, 1, nLocation));
        for (int i = 0; i < 2; i++) {
            CPage* pPage = new CPage;
            pPage->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100 + i);
            wnd.AddTab(pPage, Label(i));
        }
        wnd.RecalcLayout();
        CRect rectStrip, rectArea;
        wnd.GetTabsRect(rectStrip);
        ASSERT_GT(rectStrip.Height(), cy);
        wnd.GetWndArea(rectArea);
        EXPECT_LE(rectArea.top, rectArea.bottom);
        EXPECT_LE(rectArea.left, rectArea.right);
        wnd.UpdateWindow();
        Pump();
        // What stood there before (a neighbour's pixels), then the whole window painted again.
        {
            CClientDC dc(&wnd);
            dc.FillSolidRect(0, 0, cx, cy, kStale);
        }
        wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        Canvas shown(cx, cy);
        {
            CClientDC dc(&wnd);
            shown.dc.BitBlt(0, 0, cx, cy, &dc, 0, 0, SRCCOPY);
        }
        int nFirstStaleRow = -1;
        for (int y = 0; y < cy && nFirstStaleRow < 0; y++) {
            for (int x = 0; x < cx && nFirstStaleRow < 0; x++) {
                if (shown.At(x, y) == kStale)
                    nFirstStaleRow = y;
            }
        }
        EXPECT_EQ(0, shown.Count(kStale)) << "first in row " << nFirstStaleRow;
        wnd.DestroyWindow();
    }
}

TEST_F(TabWnd, InactiveTabsLastToFirstThenTheActiveOneAndOnlyInsideTheClipBox)
{
    ScopedTabLook look;
    Make(CUIXTabWnd::style3DScroll, 4);
    tabs.SetActiveTab(1);
    Canvas canvas(400, 200);
    CRecordingTabLook::drawn.clear();
    tabs.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    ASSERT_EQ(4u, CRecordingTabLook::drawn.size());
    const int order[] = {3, 2, 0, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(order[i], CRecordingTabLook::drawn[i].tab);
        EXPECT_EQ(i == 3, CRecordingTabLook::drawn[i].active);
    }

    // A paint of the third tab alone draws only that tab.
    CRect rect;
    tabs.GetTabRect(2, rect);
    tabs.ShowWindow(SW_SHOW);
    tabs.UpdateWindow();
    CRecordingTabLook::drawn.clear();
    tabs.RedrawWindow(CRect(rect.left + 2, rect.top, rect.right - 2, rect.bottom), NULL,
                      RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(1u, CRecordingTabLook::drawn.size());
    EXPECT_EQ(2, CRecordingTabLook::drawn[0].tab);
}

// The active tab opens into its page over the frame's line beside the strip. A paint that reaches only that side of
// the strip (the window area and the line, as the system asks of a docked group made lower by an auto-hide strip
// coming below it, or by a pinned pane sliding in off it uncovering all above the strip) draws the active tab too:
// the line does not run across it, and a full repaint changes nothing. With the frame raised around the pages too.
TEST_F(TabWnd, APaintOfTheSideBesideTheStripAloneKeepsTheActiveTabOpenToItsPage)
{
    const int cx = 300, cy = 200;
    struct Case
    {
        int style;
        int location;
        bool raised;  // a 2-pixel border, the frame raised around the pages
    };
    const Case cases[] = {{CUIXTabWnd::style3D, CUIXBaseTabWnd::locationBottom, false},
                          {CUIXTabWnd::style3D, CUIXBaseTabWnd::locationTop, false},
                          {CUIXTabWnd::style3DScroll, CUIXBaseTabWnd::locationBottom, false},
                          {CUIXTabWnd::style3DScroll, CUIXBaseTabWnd::locationTop, false},
                          {CUIXTabWnd::style3D, CUIXBaseTabWnd::locationBottom, true},
                          {CUIXTabWnd::style3D, CUIXBaseTabWnd::locationTop, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", location " << c.location
                                        << ", raised " << c.raised);
        CUIXTabWnd wnd;
        ASSERT_TRUE(wnd.Create(c.style, CRect(0, 0, cx, cy), &parent, 1, c.location));
        for (int i = 0; i < 3; i++) {
            CPage* pPage = new CPage;
            pPage->Create(NULL, Label(i), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 100 + i);
            wnd.AddTab(pPage, Label(i));
        }
        if (c.raised) {
            wnd.SetTabBorderSize(2, FALSE);
            wnd.SetFlatFrame(FALSE, FALSE);
            wnd.RecalcLayout();
        }
        wnd.SetActiveTab(1);
        wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        CRect rectStrip;
        wnd.GetTabsRect(rectStrip);
        ASSERT_FALSE(rectStrip.IsRectEmpty());
        const CRect rectBeside = c.location == CUIXBaseTabWnd::locationBottom ? CRect(0, 0, cx, rectStrip.top)
                                                                               : CRect(0, rectStrip.bottom, cx, cy);
        wnd.RedrawWindow(rectBeside, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        Pump();
        EXPECT_EQ(0, PixelsARepaintChanges(wnd));
        wnd.DestroyWindow();
    }
}

TEST_F(TabWnd, FrameAndResizeBarInTheLooksColours)
{
    ScopedTabLook look;
    Make(CUIXTabWnd::style3DScroll, 2);
    tabs.SetResizeMode(1);
    tabs.SetTabBorderSize(4);
    Canvas canvas(400, 200);
    tabs.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    const CRect rectBar = tabs.GetResizeBarRect();
    ASSERT_FALSE(rectBar.IsRectEmpty());
    EXPECT_EQ(kLookFace, canvas.At(rectBar.CenterPoint().x, rectBar.CenterPoint().y));
    EXPECT_EQ(kLookShadow, canvas.At(rectBar.left, rectBar.CenterPoint().y));
    // The outer frame: highlight at the top left, dark shadow at the bottom right; the border strips in the face.
    EXPECT_EQ(kLookHighlight, canvas.At(0, 50));
    CRect rectArea;
    tabs.GetWndArea(rectArea);
    EXPECT_EQ(kLookFace, canvas.At(rectArea.left - 2, 50));
    EXPECT_EQ(kLookShadow, canvas.At(rectArea.left - 1, 50));
}

// ---- Tab list ----

// Reads the items of the open popup menu and closes it (runs inside the menu's own message loop).
std::vector<CString> g_menuItems;
void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    HWND hMenuWnd = ::FindWindow(_T("#32768"), NULL);
    if (hMenuWnd == NULL)
        return;
    ::KillTimer(NULL, idEvent);
    HMENU hMenu = (HMENU)::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0);
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
        TCHAR sz[64] = {0};
        ::GetMenuString(hMenu, i, sz, 64, MF_BYPOSITION);
        g_menuItems.push_back(sz);
    }
    ::EndMenu();
}

TEST_F(TabWnd, TabListModeHidesOverflowAndListsTheTabsSorted)
{
    Make(CUIXTabWnd::style3DScroll, 0, FALSE, CUIXBaseTabWnd::locationBottom, 480);
    LPCTSTR labels[] = {_T("beta"), _T("Alpha & Co"), _T("Gamma && Delta"), _T("alpha"), _T("Zeta")};
    for (LPCTSTR label : labels)
        Add(label);
    tabs.EnableTabListMode();
    EXPECT_EQ(13, tabs.GetScrollRightButton().stdImageId);
    for (int i = 0; i < 12; i++)
        Add(Label(i));
    EXPECT_TRUE(tabs.AreTabsHidden());
    EXPECT_EQ(33, tabs.GetScrollRightButton().stdImageId);

    while (tabs.GetTabsNum() > 5)
        tabs.RemoveTab(5);
    tabs.ShowTab(4, FALSE);
    g_menuItems.clear();
    const UINT_PTR idTimer = ::SetTimer(NULL, 0, 20, ReadOpenMenu);
    tabs.ShowTabListMenu(100, 100);
    ::KillTimer(NULL, idTimer);
    const std::vector<CString> expected = {_T("Alpha && Co"), _T("Gamma && Delta"), _T("alpha"), _T("beta")};
    EXPECT_EQ(expected, g_menuItems);
}

// ---- Input ----

TEST_F(TabWnd, CtrlPageDownAndPageUpWrapOverVisibleTabs)
{
    Make(CUIXTabWnd::style3DScroll, 4);
    tabs.ShowTab(3, FALSE);
    tabs.SetActiveTab(2);
    parent.SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == parent.GetSafeHwnd(); }, 5000);
    // The tab window reads the key's live state. A key pressed through SendInput is not down in the X server's
    // keyboard, so any focus change the X server reports, late, releases it again: a key press whose Control was
    // released before its handling ended is pressed again, from the same tab.
    const auto pressWithControl = [&](WPARAM vk, int nFromTab) {
        for (int nTry = 0; nTry < 5; nTry++) {
            tabs.SetActiveTab(nFromTab);
            ScopedControlKey ctrl;
            if (!ctrl.IsDown())
                continue;
            MSG msg = {tabs.GetSafeHwnd(), WM_KEYDOWN, vk, 0};
            const BOOL bHandled = tabs.PreTranslateMessage(&msg);
            if (ctrl.IsDown())
                return bHandled;
        }
        ADD_FAILURE() << "Control was never held through a key press";
        return FALSE;
    };
    EXPECT_TRUE(pressWithControl(VK_NEXT, 2));
    EXPECT_EQ(0, tabs.GetActiveTab());
    EXPECT_TRUE(pressWithControl(VK_PRIOR, 0));
    EXPECT_EQ(2, tabs.GetActiveTab());
    // A single visible tab: the key is consumed without a change.
    tabs.ShowTab(0, FALSE);
    tabs.ShowTab(1, FALSE);
    EXPECT_TRUE(pressWithControl(VK_PRIOR, 2));
    EXPECT_EQ(2, tabs.GetActiveTab());
}

TEST_F(TabWnd, StyleEightNotchSlidesBackToTheActiveTab)
{
    Make(CUIXTabWnd::styleColorStrip, 3);
    tabs.SetActiveTab(2);
    const int nStart = tabs.GetSlideOffset();
    ASSERT_LT(nStart, 0);
    int nTicks = 0;
    while (tabs.GetSlideOffset() != 0 && nTicks < 100) {
        tabs.SendMessage(WM_TIMER, CUIXTabWnd::slideTimer);
        nTicks++;
    }
    EXPECT_EQ(0, tabs.GetSlideOffset());
    EXPECT_GT(nTicks, 1);
}

TEST_F(TabWnd, CloseButtonFollowsTheActiveWindowsSystemMenu)
{
    Make(CUIXTabWnd::style3DScroll, 0, TRUE);
    CPage* pPlain = new CPage;
    pPlain->Create(NULL, _T("Plain"), WS_CHILD, CRect(0, 0, 10, 10), &tabs, 100);
    tabs.AddTab(pPlain, _T("Plain"));
    CPage* pGrayed = new CPage;
    pGrayed->CreateEx(0, AfxRegisterWndClass(0), _T("Grayed"), WS_CHILD | WS_CAPTION | WS_SYSMENU, CRect(0, 0, 10, 10), &tabs,
                      101);
    ::EnableMenuItem(::GetSystemMenu(pGrayed->GetSafeHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    tabs.AddTab(pGrayed, _T("Grayed"));
    tabs.SetActiveTab(1);
    EXPECT_FALSE(tabs.GetCloseButton().IsWindowEnabled());
    tabs.SetActiveTab(0);
    EXPECT_TRUE(tabs.GetCloseButton().IsWindowEnabled());
}

TEST_F(TabWnd, ResizeBarAsksForBoundsAndReportsTheDrag)
{
    Make(CUIXTabWnd::style3DScroll, 2);
    tabs.SetResizeMode(1);
    parent.dragBounds = CRect(0, 0, 600, 400);
    parent.ClientToScreen(parent.dragBounds);
    const CRect rectBar = tabs.GetResizeBarRect();
    const CPoint ptDown = rectBar.CenterPoint();
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
    tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptDown.x - 50, ptDown.y));
    tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptDown.x - 50, ptDown.y));
    ASSERT_EQ(1u, parent.dragsCompleted.size());
    CRect rectWindow;
    tabs.GetWindowRect(rectWindow);
    EXPECT_EQ(rectWindow.right - 50, parent.dragsCompleted[0].right);
    EXPECT_EQ(rectWindow.left, parent.dragsCompleted[0].left);
}

TEST_F(TabWnd, SplitterKeepsTheSharedScrollBarTwoArrowsWide)
{
    Make(CUIXTabWnd::styleFlatSharedScroll, 2);
    const CRect rectSplitter = tabs.GetSplitterRect();
    ASSERT_FALSE(rectSplitter.IsRectEmpty());
    const CPoint pt = rectSplitter.CenterPoint();
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(395, pt.y));
    EXPECT_EQ(2 * ::GetSystemMetrics(SM_CXHSCROLL), tabs.GetScrollBarWidth());
    tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, pt.y));
    EXPECT_GT(tabs.GetScrollBarWidth(), 2 * ::GetSystemMetrics(SM_CXHSCROLL));
    tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, pt.y));
}

TEST_F(TabWnd, SharedScrollBarMirrorsAListViewAndForwardsItsScrolls)
{
    Make(CUIXTabWnd::styleFlatSharedScroll, 0);
    CListCtrl* pList = new CListCtrl;
    pList->Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 100, 100), &tabs, 200);
    for (int i = 0; i < 4; i++)
        pList->InsertColumn(i, _T("Column"), LVCFMT_LEFT, 300);
    pList->InsertItem(0, _T("Row"));
    tabs.AddTab(pList, _T("List"));
    tabs.SynchronizeScrollBar();
    SCROLLINFO info = {sizeof(info), SIF_ALL};
    tabs.GetSharedScrollBar().GetScrollInfo(&info);
    EXPECT_GT(info.nMax, 1000);
    tabs.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 200), (LPARAM)tabs.GetSharedScrollBar().GetSafeHwnd());
    EXPECT_EQ(200, pList->GetScrollPos(SB_HORZ));
    EXPECT_EQ(200, tabs.GetSharedScrollBar().GetScrollPos());
    ASSERT_EQ(1u, parent.hscrolls.size());
    EXPECT_EQ(MAKEWPARAM(SB_THUMBPOSITION, 200), parent.hscrolls[0]);
    tabs.RemoveAllTabs();
    delete pList;
}

TEST_F(TabWnd, UpdateToolTipsMakesOneToolPerTab)
{
    Make(CUIXTabWnd::style3DScroll, 3);
    tabs.SendMessage(UIXM_UPDATETOOLTIPS, 0x0004);
    ASSERT_NE(nullptr, tabs.GetToolTip());
    EXPECT_EQ(3, tabs.GetToolTip()->GetToolCount());
    EXPECT_EQ(3, tabs.GetCloseToolTip()->GetToolCount());
}

} // namespace
