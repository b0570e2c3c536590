// The dialog bar made from a dialog template: the OLE-control information and WM_INITDIALOG of its creation,
// the scroll range and scroll buttons of a bar smaller than its content, every scroll command moving the
// children and bringing them back, right-to-left bars, ranges too small to scroll, the minimum size kept without
// a change of z-order, and panning.
#include "UIXDialogBar.h"
#include "UIXDockingBarScrollButton.h"

#include "frames_testing.h"
#include "periphery_test_res.h"

#include <algorithm>
#include <map>

namespace {

const int kChildren[] = {IDC_TEST_FIRST, IDC_TEST_EDIT, IDC_TEST_LABEL, IDC_TEST_LAST};

class DialogBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 500),
                                  NULL, 0));
    }
    void TearDown() override
    {
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        host.DestroyWindow();
    }

    // Makes the bar from the template, records where the template puts each child, then sizes the bar.
    void Make(CSize size, DWORD dwExStyle = 0, DWORD dwStyle = CBRS_LEFT)
    {
        ASSERT_TRUE(bar.Create(IDD_TEST_DIALOG_BAR, &host, 100, dwStyle));
        if (dwExStyle != 0)
            bar.ModifyStyleEx(0, dwExStyle);
        for (int id : kChildren)
            templatePlace[id] = ChildPlace(id);
        bar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Pump();
    }

    CPoint ChildPlace(int id)
    {
        CRect rect;
        bar.GetDlgItem(id)->GetWindowRect(rect);
        bar.ScreenToClient(rect);
        return rect.TopLeft();
    }

    // Every child stands where the template put it, moved back by the scroll position.
    void ExpectChildrenAtScroll()
    {
        for (int id : kChildren)
            EXPECT_EQ(templatePlace[id] - CSize(bar.scrollPosition), ChildPlace(id)) << "child " << id;
    }

    BOOL ButtonShown(UINT nHit) { return !bar.GetScrollButton((int)(nHit - UIX_HTSCROLLUP))->hidden; }

    CWnd host;
    CUIXDialogBar bar;
    std::map<int, CPoint> templatePlace;
};

TEST_F(DialogBarTest, MadeFromItsTemplateItMeasuresTheContentAtInitDialog)
{
    Make(CSize(900, 900));
    CRect rectClient;
    bar.GetClientRect(rectClient);
    EXPECT_NE(CSize(0, 0), bar.contentSize);
    // Larger than its content, the bar has nothing to scroll and shows no scroll button.
    EXPECT_EQ(CPoint(0, 0), bar.scrollRange);
    for (UINT nHit = UIX_HTSCROLLUP; nHit <= UIX_HTSCROLLRIGHT; nHit++)
        EXPECT_FALSE(ButtonShown(nHit));
    // The creation offered the template's OLE-control information first.
    EXPECT_NE(nullptr, bar.occDialogInfo);
    EXPECT_EQ(5, bar.lineStep.cx);
    EXPECT_TRUE(bar.scrollingEnabled);
}

TEST_F(DialogBarTest, NarrowerThanItsContentItShowsScrollButtonsAtTheEndsItCanScrollTo)
{
    Make(CSize(120, 900));
    EXPECT_GT(bar.scrollRange.x, 0);
    EXPECT_EQ(0, bar.scrollRange.y);
    EXPECT_TRUE(ButtonShown(UIX_HTSCROLLRIGHT));
    EXPECT_FALSE(ButtonShown(UIX_HTSCROLLLEFT));
    EXPECT_FALSE(ButtonShown(UIX_HTSCROLLUP));

    // The buttons take their room from the client area.
    CRect rectWindow, rectClient;
    bar.GetWindowRect(rectWindow);
    bar.GetClientRect(rectClient);
    EXPECT_EQ(rectWindow.Width() - CUIXDockingControlBar::GetScrollButtonSize(), rectClient.Width());

    bar.ScrollContent(0xFF01);
    bar.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_TRUE(ButtonShown(UIX_HTSCROLLLEFT));
    EXPECT_TRUE(ButtonShown(UIX_HTSCROLLRIGHT));
}

TEST_F(DialogBarTest, ScrollCommandsMoveEveryChildAndTheStartBringsThemHome)
{
    Make(CSize(120, 110));
    const CPoint range = bar.scrollRange;
    ASSERT_GT(range.x, 60);
    ASSERT_GT(range.y, 60);
    const int b = CUIXDockingControlBar::GetScrollButtonSize();
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const int w = rectClient.Width(), h = rectClient.Height();
    auto clampX = [&](int x) { return std::max(0, std::min<int>(x, range.x)); };
    auto clampY = [&](int y) { return std::max(0, std::min<int>(y, range.y)); };

    // Each command from the position the one before left; the first step from the start also clears the button.
    const struct
    {
        UINT code;
        CPoint expected;
    } cases[] = {
        {0xFF01, CPoint(clampX(5 + b), 0)},                 // a line right from the start
        {0xFF01, CPoint(clampX(10 + b), 0)},                // another line
        {0x01FF, CPoint(clampX(10 + b), clampY(5 + b))},    // a line down from the top
        {0xFFFF, CPoint(clampX(10 + b), clampY(5 + b))},    // no command on either axis
        {0x00FF, CPoint(clampX(10 + b), 0)},                // a line up that would stop within the button
        {0xFF00, CPoint(clampX(5 + b), 0)},                 // a line left
        {0xFF00, CPoint(0, 0)},                             // ends within the button: all the way
        {0x0303, CPoint(clampX(w + b), clampY(h + b))},     // a page each way
        {0x0707, CPoint(range.x, range.y)},                 // to both ends
        {0xFF02, CPoint(range.x - w <= b ? 0 : range.x - w, range.y)}, // a page left
        {0x0606, CPoint(0, 0)},                             // back to the start
    };
    for (const auto& c : cases) {
        bar.ScrollContent(c.code);
        EXPECT_EQ(c.expected, bar.scrollPosition) << std::hex << "code 0x" << c.code;
        ExpectChildrenAtScroll();
    }
    for (int id : kChildren)
        EXPECT_EQ(templatePlace[id], ChildPlace(id));
}

// A hidden bar, which the system cannot scroll on the screen, still moves every child.
TEST_F(DialogBarTest, AHiddenBarMovesItsChildrenToo)
{
    Make(CSize(120, 110));
    bar.ShowWindow(SW_HIDE);
    bar.ScrollContent(0x0101);
    EXPECT_NE(CPoint(0, 0), bar.scrollPosition);
    ExpectChildrenAtScroll();
    bar.ScrollContent(0x0606);
    for (int id : kChildren)
        EXPECT_EQ(templatePlace[id], ChildPlace(id));
}

TEST_F(DialogBarTest, ScrollButtonsScrollWhenHeldAndGoToTheEndOnADoubleClick)
{
    Make(CSize(120, 900));
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    const CRect rectRight = bar.GetScrollButton(UIX_HTSCROLLRIGHT - UIX_HTSCROLLUP)->rect + rectWindow.TopLeft();
    const CPoint pt = rectRight.CenterPoint();
    ASSERT_EQ((LRESULT)UIX_HTSCROLLRIGHT, bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));

    // The button under the cursor turns hot and takes the mouse, so the press comes as a client message; a held
    // button scrolls a line at each tick of its repeat timer.
    DispatchAsLoop(bar.m_hWnd, WM_NCMOUSEMOVE, UIX_HTSCROLLRIGHT, MAKELPARAM(pt.x, pt.y));
    CPoint ptClient = pt;
    bar.ScreenToClient(&ptClient);
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    bar.SendMessage(WM_TIMER, 6);
    EXPECT_EQ(5 + CUIXDockingControlBar::GetScrollButtonSize(), bar.scrollPosition.x);
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
    // The left button now shows: the client area starts further right.
    ptClient = pt;
    bar.ScreenToClient(&ptClient);
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    EXPECT_EQ(bar.scrollRange.x, bar.scrollPosition.x);
    ExpectChildrenAtScroll();
    // At the end the right button goes.
    EXPECT_FALSE(ButtonShown(UIX_HTSCROLLRIGHT));
    EXPECT_TRUE(ButtonShown(UIX_HTSCROLLLEFT));
}

TEST_F(DialogBarTest, GrowingBackOverTheContentResetsTheScroll)
{
    Make(CSize(120, 900));
    bar.ScrollContent(0xFF07);
    ASSERT_GT(bar.scrollPosition.x, 0);
    bar.SetWindowPos(NULL, 0, 0, 900, 900, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(CPoint(0, 0), bar.scrollRange);
    EXPECT_EQ(CPoint(0, 0), bar.scrollPosition);
    ExpectChildrenAtScroll();
}

TEST_F(DialogBarTest, ARightToLeftBarNeverScrollsSideways)
{
    Make(CSize(120, 900), WS_EX_LAYOUTRTL);
    bar.SetWindowPos(NULL, 0, 0, 121, 900, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_FALSE(bar.CanScrollHorz(TRUE));
    EXPECT_FALSE(bar.CanScrollHorz(FALSE));
    EXPECT_FALSE(ButtonShown(UIX_HTSCROLLRIGHT));
    EXPECT_FALSE(ButtonShown(UIX_HTSCROLLLEFT));
    CSize overPan(0, 0);
    EXPECT_FALSE(bar.OnGestureEventPan(CPoint(50, 50), CPoint(30, 50), overPan));
    EXPECT_EQ(0, bar.scrollPosition.x);
}

TEST_F(DialogBarTest, ARangeNoLargerThanOneCaptionButtonIsNone)
{
    Make(CSize(900, 900));
    const int b = CUIXDockingControlBar::GetScrollButtonSize();
    CRect rectWindow, rectClient;
    bar.GetWindowRect(rectWindow);
    bar.GetClientRect(rectClient);
    const int frame = rectWindow.Width() - rectClient.Width();
    for (int over : {1, b}) {
        bar.SetWindowPos(NULL, 0, 0, bar.contentSize.cx - over + frame, 900, SWP_NOZORDER | SWP_NOMOVE);
        EXPECT_EQ(0, bar.scrollRange.x) << "over by " << over;
        EXPECT_FALSE(ButtonShown(UIX_HTSCROLLRIGHT));
    }
    bar.SetWindowPos(NULL, 0, 0, bar.contentSize.cx - b - 1 + frame, 900, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_GT(bar.scrollRange.x, 0);
}

TEST_F(DialogBarTest, TheMinimumSizeIsKeptWithoutChangingTheZOrder)
{
    Make(CSize(200, 200));
    bar.SetMinSize(CSize(150, 120));
    CWnd sibling;
    ASSERT_TRUE(sibling.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(300, 0, 350, 50), &host, 7));
    bar.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_EQ(host.GetTopWindow()->m_hWnd, bar.m_hWnd);

    // A vertical bar keeps its minimum width, a horizontal one its minimum height; the bar asked to stay on top
    // of its siblings stays there.
    bar.SetWindowPos(&CWnd::wndTop, 0, 0, 40, 40, SWP_NOMOVE);
    CRect rect;
    bar.GetWindowRect(rect);
    EXPECT_EQ(CSize(150, 40), rect.Size());
    EXPECT_EQ(host.GetTopWindow()->m_hWnd, bar.m_hWnd);

    bar.SetBarStyle((bar.GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP);
    bar.SetWindowPos(&CWnd::wndTop, 0, 0, 40, 40, SWP_NOMOVE);
    bar.GetWindowRect(rect);
    EXPECT_EQ(CSize(40, 120), rect.Size());
    EXPECT_EQ(host.GetTopWindow()->m_hWnd, bar.m_hWnd);

    // A resizable bar takes any size.
    bar.SetControlBarStyle(bar.GetControlBarStyle() | UIX_BARSTYLE_RESIZE);
    bar.SetWindowPos(NULL, 0, 0, 40, 40, SWP_NOZORDER | SWP_NOMOVE);
    bar.GetWindowRect(rect);
    EXPECT_EQ(CSize(40, 40), rect.Size());
    sibling.DestroyWindow();
}

TEST_F(DialogBarTest, PanningScrollsALineOrReportsTheOverPan)
{
    Make(CSize(900, 110));
    ASSERT_GT(bar.scrollRange.y, 0);
    CSize overPan(0, 0);
    // No movement on the pan's axis is not handled.
    EXPECT_FALSE(bar.OnGestureEventPan(CPoint(40, 40), CPoint(40, 40), overPan));

    // The finger moving up shows what lies below.
    EXPECT_TRUE(bar.OnGestureEventPan(CPoint(40, 60), CPoint(40, 40), overPan));
    EXPECT_EQ(5 + CUIXDockingControlBar::GetScrollButtonSize(), bar.scrollPosition.y);
    EXPECT_EQ(CSize(0, 0), overPan);
    ExpectChildrenAtScroll();

    bar.ScrollContent(0x07FF);
    EXPECT_TRUE(bar.OnGestureEventPan(CPoint(40, 60), CPoint(40, 40), overPan));
    EXPECT_EQ(bar.scrollRange.y, bar.scrollPosition.y);
    EXPECT_EQ(CSize(0, 5), overPan);

    // Sideways the content is as wide as the bar: nothing to pan.
    overPan = CSize(0, 0);
    EXPECT_FALSE(bar.OnGestureEventPan(CPoint(60, 40), CPoint(40, 40), overPan));
}

} // namespace
