// Dragging documents between MDI tab groups, as the group tab windows report it to the client area: the feedback
// frame and the cursor over each kind of place, the drops that move a document or open a group beside another,
// the group a move empties, and the boundary drag between two groups.
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXRegisteredMessages.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CGroupsFrame : public CUIXMDIFrameWnd
{
public:
    ~CGroupsFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    BOOL ShowMDITabContextMenu(CPoint, DWORD dwAllowedItems, BOOL bTabDrop) override
    {
        menus.push_back(dwAllowedItems);
        EXPECT_TRUE(bTabDrop);
        return menuAnswer;
    }
    CUIXTabWnd* CreateTabGroupWindow() override { return noMoreGroups ? NULL : CUIXMDIFrameWnd::CreateTabGroupWindow(); }

    std::vector<DWORD> menus;
    BOOL menuAnswer = FALSE;
    BOOL noMoreGroups = FALSE;
    std::vector<std::pair<HWND, HWND>> moves;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_ON_MOVETOTABGROUP)
            moves.emplace_back((HWND)wParam, (HWND)lParam);
        return CUIXMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class TabGroupDrag : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = std::make_unique<CGroupsFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Groups"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 640)));
        Pump();
        for (LPCTSTR lpszTitle : {_T("One"), _T("Two"), _T("Three")}) {
            CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
            ASSERT_TRUE(pChild->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                       CRect(10, 10, 310, 210), frame.get()));
            children.push_back(pChild);
        }
        Client().EnableTabGroups(TRUE, Params());
        Pump();
        ASSERT_EQ(1, Groups());
    }
    virtual UIX_MDI_TAB_PARAMS Params() const { return UIX_MDI_TAB_PARAMS(); }
    void TearDown() override
    {
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        frame.reset();
        Pump();
    }
    CUIXMainClientAreaWnd& Client() { return frame->GetClientArea(); }
    int Groups() { return (int)Client().GetTabGroups().GetCount(); }
    CUIXTabWnd* Group(int i)
    {
        return (CUIXTabWnd*)Client().GetTabGroups().GetAt(Client().GetTabGroups().FindIndex(i));
    }
    static CRect OnScreen(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        return rect;
    }
    static CRect ContentOnScreen(CUIXTabWnd* pGroup)
    {
        CRect rect;
        pGroup->GetWndArea(rect);
        pGroup->ClientToScreen(rect);
        return rect;
    }
    // The source group reports a drag at a screen point, holding the capture as it does.
    LRESULT MoveOver(CUIXTabWnd* pSource, CPoint ptScreen)
    {
        pSource->SetCapture();
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        pSource->ScreenToClient(&ptScreen);
        return Client().SendMessage(UIXM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
    }
    void DropAt(CUIXTabWnd* pSource, CPoint ptScreen)
    {
        ::ReleaseCapture();
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        pSource->ScreenToClient(&ptScreen);
        Client().SendMessage(UIXM_ON_MOVETABCOMPLETE, (WPARAM)pSource, MAKELPARAM(ptScreen.x, ptScreen.y));
        Pump();
    }
    // Splits the first group by dropping its active document on its right (or bottom) edge.
    void Split(BOOL bVertical)
    {
        const CRect rect = OnScreen(Group(0));
        const CPoint pt = bVertical ? CPoint(rect.right - 5, rect.top + 80) : CPoint(rect.left + 80, rect.bottom - 5);
        ASSERT_EQ(1, MoveOver(Group(0), pt));
        DropAt(Group(0), pt);
        ASSERT_EQ(2, Groups());
    }
    CPoint StripPointOf(CUIXTabWnd* pGroup)
    {
        CRect rectTab;
        pGroup->GetTabRect(0, rectTab);
        CPoint pt = rectTab.CenterPoint();
        pGroup->ClientToScreen(&pt);
        return pt;
    }

    std::unique_ptr<CGroupsFrame> frame;
    std::vector<CUIXMDIChildWnd*> children;
};

// With UIX_SCREENSHOT_DIR set, the frame with the drag's feedback on it is copied from the screen into a bitmap
// file there, for a person to look at.
void SavePicture(CWnd* pWnd, LPCTSTR lpszName)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    CRect rect;
    pWnd->GetWindowRect(rect);
    Canvas canvas(rect.Width(), rect.Height());
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(canvas.dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    canvas.Save(CString(szFolder) + _T("\\") + lpszName);
}

// The documents with icons on their tabs, dragged with the real mouse.
class TabGroupMouseDrag : public TabGroupDrag
{
protected:
    UIX_MDI_TAB_PARAMS Params() const override
    {
        UIX_MDI_TAB_PARAMS params;
        params.tabIcons = TRUE;
        return params;
    }
    // The cursor moved to the point with the real mouse, the buttons as the flags say; handled before it returns.
    static void Mouse(CPoint ptScreen, DWORD dwFlags = 0)
    {
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | dwFlags;
        ::SendInput(1, &input, sizeof(input));
        Pump();
    }
    // The screen's pixels in a rectangle.
    static std::vector<COLORREF> ScreenPixels(const CRect& rect)
    {
        Canvas canvas(rect.Width(), rect.Height());
        HDC hScreen = ::GetDC(NULL);
        ::BitBlt(canvas.dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < rect.Height(); y++)
            for (int x = 0; x < rect.Width(); x++)
                pixels.push_back(canvas.At(x, y));
        return pixels;
    }
};

TEST_F(TabGroupMouseDrag, ATabDraggedToTheRightEdgeShowsTheFrameOnTheScreenAndKeepsItsIconInTheNewGroup)
{
    const HICON hIcon = ::LoadIcon(NULL, IDI_WARNING);
    for (CUIXMDIChildWnd* pChild : children)
        pChild->SetIcon(hIcon, FALSE);
    Pump();
    CUIXTabWnd* pFirst = Group(0);
    const int iActive = pFirst->GetActiveTab();
    ASSERT_GE(iActive, 0);
    ASSERT_NE((UINT)-1, pFirst->GetTabIcon(iActive));
    CWnd* pDragged = pFirst->GetTabWnd(iActive);
    frame->SetForegroundWindow();
    Pump();

    const CRect rect = OnScreen(pFirst);
    const CPoint ptTarget(rect.right - 10, rect.top + rect.Height() / 2);
    // The frame's left edge: a band across the middle of the group, where the right half begins.
    const CRect rectFeedback(rect.right - rect.Width() / 2, rect.top, rect.right, rect.bottom);
    const CRect rectBand(rectFeedback.left, rectFeedback.top + 60, rectFeedback.left + 4, rectFeedback.bottom - 60);
    const std::vector<COLORREF> before = ScreenPixels(rectBand);

    CRect rectTab;
    pFirst->GetTabRect(iActive, rectTab);
    CPoint pt = rectTab.CenterPoint();
    pFirst->ClientToScreen(&pt);
    Mouse(pt);
    Mouse(pt, MOUSEEVENTF_LEFTDOWN);
    // Slowly, in steps, down out of the strip and over to the right edge.
    const int nSteps = 12;
    const CPoint ptStart = pt;
    for (int i = 1; i <= nSteps; i++)
        Mouse(CPoint(ptStart.x + (ptTarget.x - ptStart.x) * i / nSteps, ptStart.y + (ptTarget.y - ptStart.y) * i / nSteps));
    EXPECT_EQ(rectFeedback, Client().GetDragFeedback());
    EXPECT_TRUE(Client().IsDragFeedbackVertical());
    SavePicture(frame.get(), _T("groupdrag_mouse.bmp"));
    // The frame is on the screen: the band's pixels changed where it lies.
    const std::vector<COLORREF> during = ScreenPixels(rectBand);
    size_t nChanged = 0;
    for (size_t i = 0; i < before.size(); i++)
        nChanged += before[i] != during[i];
    EXPECT_GT(nChanged, before.size() / 4) << nChanged << " of " << before.size() << " pixels changed";

    Mouse(ptTarget, MOUSEEVENTF_LEFTUP);
    ASSERT_EQ(2, Groups());
    ASSERT_EQ(1, Group(1)->GetTabsNum());
    EXPECT_EQ(pDragged, Group(1)->GetTabWnd(0));
    // The document keeps its icon in its new group.
    EXPECT_NE((UINT)-1, Group(1)->GetTabIcon(0));
    EXPECT_TRUE(Group(1)->GetImageList() != NULL && Group(1)->GetImageList()->GetImageCount() > 0);
    // Nothing of the frame stays on the screen.
    EXPECT_TRUE(Client().GetDragFeedback().IsRectEmpty());
    SavePicture(frame.get(), _T("groupdrag_mouse_dropped.bmp"));
}

TEST_F(TabGroupDrag, FeedbackIsTheHalfTowardsTheNearerEdgeOrTheContentOfAnotherGroup)
{
    const CRect rect = OnScreen(Group(0));
    struct Case
    {
        CPoint pt;
        CRect feedback;
        BOOL vertical;
    } cases[] = {
        // Near the right edge: the right half, for a group beside.
        {CPoint(rect.right - 10, rect.top + 100), CRect(rect.right - rect.Width() / 2, rect.top, rect.right, rect.bottom),
         TRUE},
        // Near the bottom: the bottom half, for a group below.
        {CPoint(rect.left + 100, rect.bottom - 10),
         CRect(rect.left, rect.bottom - rect.Height() / 2, rect.right, rect.bottom), FALSE},
        // Inside, away from both zones, over the dragged document's own group: nothing.
        {rect.CenterPoint(), CRect(0, 0, 0, 0), FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(1, MoveOver(Group(0), c.pt));
        EXPECT_EQ(c.feedback, Client().GetDragFeedback());
        if (!c.feedback.IsRectEmpty()) {
            EXPECT_EQ(c.vertical, Client().IsDragFeedbackVertical());
            SavePicture(frame.get(), c.vertical ? _T("groupdrag_vertical.bmp") : _T("groupdrag_horizontal.bmp"));
        }
    }
    Client().SendMessage(UIXM_ON_CANCELTABMOVE);
    EXPECT_TRUE(Client().GetDragFeedback().IsRectEmpty());

    // Once split side by side, only that direction is offered, and another group's strip offers its content.
    Split(TRUE);
    const CRect rectFirst = OnScreen(Group(0));
    EXPECT_EQ(1, MoveOver(Group(0), CPoint(rectFirst.left + 60, rectFirst.bottom - 5)));
    EXPECT_TRUE(Client().GetDragFeedback().IsRectEmpty());
    EXPECT_EQ(1, MoveOver(Group(0), StripPointOf(Group(1))));
    EXPECT_EQ(ContentOnScreen(Group(1)), Client().GetDragFeedback());
    SavePicture(frame.get(), _T("groupdrag_join.bmp"));
    Client().SendMessage(UIXM_ON_CANCELTABMOVE);
}

TEST_F(TabGroupDrag, CursorsAndAnswersInsideAndOutsideTheClientArea)
{
    ASSERT_TRUE(::FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_UIX_TAB_GROUP_TARGET), RT_RCDATA) != NULL);
    ASSERT_TRUE(::FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_UIX_TAB_GROUP_OUTSIDE), RT_RCDATA) != NULL);
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    const CRect rect = OnScreen(Group(0));

    EXPECT_EQ(1, MoveOver(Group(0), rect.CenterPoint()));
    const HCURSOR hInside = ::GetCursor();
    CRect rectClient;
    Client().GetWindowRect(rectClient);
    EXPECT_EQ(1, MoveOver(Group(0), CPoint(rectClient.right + 30, rectClient.top + 30)));
    const HCURSOR hOutside = ::GetCursor();
    EXPECT_TRUE(Client().GetDragFeedback().IsRectEmpty());
    EXPECT_TRUE(hInside != NULL && hOutside != NULL);
    EXPECT_NE(hInside, hOutside);
    EXPECT_NE(hArrow, hInside);
    EXPECT_NE(hArrow, hOutside);

    // Over the source's own strip: the arrow, and the tab window handles the move itself.
    EXPECT_EQ(0, MoveOver(Group(0), StripPointOf(Group(0))));
    EXPECT_EQ(hArrow, ::GetCursor());
    // The same cursor handles again: they are loaded once.
    MoveOver(Group(0), rect.CenterPoint());
    EXPECT_EQ(hInside, ::GetCursor());
    Client().SendMessage(UIXM_ON_CANCELTABMOVE);
}

TEST_F(TabGroupDrag, TheOnlyTabOfTheOnlyGroupShowsNothing)
{
    children[0]->SendMessage(WM_CLOSE);
    children[1]->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_EQ(1, Group(0)->GetTabsNum());
    const CRect rect = OnScreen(Group(0));
    EXPECT_EQ(0, MoveOver(Group(0), CPoint(rect.right - 5, rect.top + 80)));
    EXPECT_TRUE(Client().GetDragFeedback().IsRectEmpty());
}

TEST_F(TabGroupDrag, DropsOpenGroupsMoveDocumentsAndRemoveEmptiedGroups)
{
    for (BOOL bVertical : {TRUE, FALSE}) {
        SCOPED_TRACE(bVertical);
        const CRect rectBefore = OnScreen(Group(0));
        CWnd* pMoved = Group(0)->GetActiveWnd();
        frame->moves.clear();
        Split(bVertical);
        EXPECT_EQ(bVertical ? CUIXMainClientAreaWnd::arrangeVertical : CUIXMainClientAreaWnd::arrangeHorizontal,
                  Client().GetArrangement());
        ASSERT_EQ(1, Group(1)->GetTabsNum());
        EXPECT_EQ(pMoved, Group(1)->GetTabWnd(0));
        EXPECT_EQ(2, Group(0)->GetTabsNum());
        const CRect rectFirst = OnScreen(Group(0));
        const CRect rectSecond = OnScreen(Group(1));
        if (bVertical) {
            EXPECT_EQ(rectBefore.right - rectBefore.Width() / 2, rectFirst.right);
            EXPECT_EQ(rectFirst.right, rectSecond.left);
            EXPECT_EQ(rectBefore.right, rectSecond.right);
        } else {
            EXPECT_EQ(rectBefore.bottom - rectBefore.Height() / 2, rectFirst.bottom);
            EXPECT_EQ(rectFirst.bottom, rectSecond.top);
        }
        ASSERT_EQ(1u, frame->moves.size());
        EXPECT_EQ(Group(0)->GetSafeHwnd(), frame->moves[0].first);
        EXPECT_EQ(Group(1)->GetSafeHwnd(), frame->moves[0].second);
        // No menu was asked: the drop had a frame.
        EXPECT_TRUE(frame->menus.empty());

        // Back onto the first group's strip: the document joins it and the emptied group goes.
        CUIXTabWnd* pSecond = Group(1);
        EXPECT_EQ(1, MoveOver(pSecond, StripPointOf(Group(0))));
        EXPECT_EQ(ContentOnScreen(Group(0)), Client().GetDragFeedback());
        DropAt(pSecond, StripPointOf(Group(0)));
        ASSERT_EQ(1, Groups());
        EXPECT_EQ(3, Group(0)->GetTabsNum());
        EXPECT_EQ(rectBefore, OnScreen(Group(0)));
        EXPECT_EQ(CUIXMainClientAreaWnd::arrangeNone, Client().GetArrangement());
    }
}

TEST_F(TabGroupDrag, DropsWithoutAFrameAskTheFrameMenuFirst)
{
    Split(TRUE);
    // Dropped in the first group's content, away from the zones: the frame is asked; it declines, so the active
    // document of the second group moves into the first.
    CWnd* pMoved = Group(1)->GetActiveWnd();
    const CPoint pt = ContentOnScreen(Group(0)).CenterPoint();
    MoveOver(Group(1), pt);
    EXPECT_TRUE(Client().GetDragFeedback().IsRectEmpty());
    DropAt(Group(1), pt);
    ASSERT_EQ(1u, frame->menus.size());
    EXPECT_NE(0u, frame->menus[0]);
    ASSERT_EQ(1, Groups());
    EXPECT_GE(Group(0)->GetTabFromHwnd(pMoved->GetSafeHwnd()), 0);

    // The frame takes care of it: nothing moves.
    Split(TRUE);
    frame->menuAnswer = TRUE;
    const int nFirst = Group(0)->GetTabsNum();
    DropAt(Group(1), ContentOnScreen(Group(0)).CenterPoint());
    EXPECT_EQ(2, Groups());
    EXPECT_EQ(nFirst, Group(0)->GetTabsNum());
}

TEST_F(TabGroupDrag, ADropOnItsOwnGroupWithoutAFrameOpensAGroupOnTheRightHalf)
{
    const CRect rectContent = ContentOnScreen(Group(0));
    DropAt(Group(0), rectContent.CenterPoint());
    ASSERT_EQ(1u, frame->menus.size());
    ASSERT_EQ(2, Groups());
    EXPECT_EQ(CUIXMainClientAreaWnd::arrangeVertical, Client().GetArrangement());
    EXPECT_EQ(1, Group(1)->GetTabsNum());
}

TEST_F(TabGroupDrag, ADropThatNeedsAGroupWhenNoneCanBeMadeMovesNothing)
{
    frame->noMoreGroups = TRUE;
    const CRect rect = OnScreen(Group(0));
    const CPoint pt(rect.right - 5, rect.top + 80);
    ASSERT_EQ(1, MoveOver(Group(0), pt));
    DropAt(Group(0), pt);
    EXPECT_EQ(1, Groups());
    EXPECT_EQ(3, Group(0)->GetTabsNum());
    EXPECT_TRUE(frame->moves.empty());
}

TEST_F(TabGroupDrag, TheBoundaryBetweenTwoGroupsStopsFortyPixelsFromEitherEnd)
{
    for (BOOL bVertical : {TRUE, FALSE}) {
        SCOPED_TRACE(bVertical);
        Split(bVertical);
        const CRect rectFirst = OnScreen(Group(0));
        const CRect rectSecond = OnScreen(Group(1));
        CRect rectBounds;
        ASSERT_EQ(1, Client().SendMessage(UIXM_GETDRAGBOUNDS, (WPARAM)Group(0), (LPARAM)&rectBounds));
        CRect rectExpected;
        rectExpected.UnionRect(rectFirst, rectSecond);
        if (bVertical)
            rectExpected.DeflateRect(40, 0);
        else
            rectExpected.DeflateRect(0, 40);
        EXPECT_EQ(rectExpected, rectBounds);
        // The last group has none after it.
        EXPECT_EQ(0, Client().SendMessage(UIXM_GETDRAGBOUNDS, (WPARAM)Group(1), (LPARAM)&rectBounds));

        CRect rectNew = rectFirst;
        if (bVertical)
            rectNew.right += 50;
        else
            rectNew.bottom += 50;
        ASSERT_EQ(1, Client().SendMessage(UIXM_ON_DRAGCOMPLETE, (WPARAM)Group(0), (LPARAM)&rectNew));
        EXPECT_EQ(rectNew, OnScreen(Group(0)));
        const CRect rectSecondNow = OnScreen(Group(1));
        if (bVertical) {
            EXPECT_EQ(rectNew.right, rectSecondNow.left);
            EXPECT_EQ(rectSecond.right, rectSecondNow.right);
        } else {
            EXPECT_EQ(rectNew.bottom, rectSecondNow.top);
            EXPECT_EQ(rectSecond.bottom, rectSecondNow.bottom);
        }
        // Back to one group for the next case.
        DropAt(Group(1), StripPointOf(Group(0)));
        ASSERT_EQ(1, Groups());
    }
}

} // namespace
