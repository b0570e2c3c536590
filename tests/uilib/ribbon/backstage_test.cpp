// The backstage view over a library frame: it covers the frame below the ribbon's caption, hides exactly the
// frame's visible children (the status bar knowing why), registers with the frame, takes the focus, closes on
// Escape and brings back what it hid.
#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonStatusBar.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BackstageFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

// Records whether the backstage flag was up when the bar was hidden.
class RecordingStatusBar : public CUIXRibbonStatusBar
{
public:
    std::vector<BOOL> flagWhenHidden;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOWWINDOW && !wParam)
            flagWhenHidden.push_back(hidingForBackstage);
        return CUIXRibbonStatusBar::WindowProc(message, wParam, lParam);
    }
};

class Backstage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Frame"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
        ASSERT_TRUE(ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 120), &frame, 0xE8FF));
        ribbon.SetWindowPos(NULL, 0, 10, 600, 120, SWP_NOZORDER | SWP_NOACTIVATE);
        ribbon.replaceFrameCaption = TRUE;
        ribbon.captionHeight = 24;
        ribbon.applicationButton = &mainButton;
        ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 380, 600, 400), &frame, 0xE801));
        const CString strClass = AfxRegisterWndClass(0);
        for (int i = 0; i < 3; i++)
            ASSERT_TRUE(children[i].CreateEx(0, strClass, NULL, WS_CHILD | (i == 1 ? 0 : WS_VISIBLE),
                                             CRect(0, 140 + 40 * i, 200, 170 + 40 * i), &frame, 100 + i));
        panel.backstageView = TRUE;
    }
    void TearDown() override { frame.DestroyWindow(); }

    BackstageFrame frame;
    CUIXRibbonBar ribbon;
    RecordingStatusBar statusBar;
    CWnd children[3];
    CUIXRibbonMainButton mainButton;
    CUIXRibbonPanel panel;
};

TEST_F(Backstage, ShowingAndClosingRestoresExactlyTheVisibleWindows)
{
    CUIXRibbonBackstageView view(&ribbon, &panel);
    EXPECT_TRUE(view.IsBackstageView());
    EXPECT_TRUE(view.IsMainPanelMenu());
    EXPECT_EQ(&ribbon, view.GetRibbonBar());
    mainButton.pressed = TRUE;
    ASSERT_TRUE(view.CreateBackstageWindow());

    // From the ribbon's top (where the frame's layout put it once the view had hidden the other children), below
    // its caption (as high as its layout made it), to the bottom of the frame's client area.
    CRect rectClient, rectView, rectRibbon;
    frame.GetClientRect(rectClient);
    view.GetWindowRect(rectView);
    frame.ScreenToClient(rectView);
    ribbon.GetWindowRect(rectRibbon);
    frame.ScreenToClient(rectRibbon);
    EXPECT_EQ(CRect(0, rectRibbon.top + ribbon.GetCaptionHeight(), rectClient.right, rectClient.bottom), rectView);
    EXPECT_GT(ribbon.GetCaptionHeight(), 0);
    EXPECT_EQ(&frame, view.GetParent());
    EXPECT_EQ(-1, (int)view.GetDlgCtrlID());
    EXPECT_TRUE(view.GetStyle() & WS_CLIPCHILDREN);

    // The visible children are hidden, newest first; the ribbon and the hidden child are left alone.
    std::vector<HWND> hidden;
    for (POSITION pos = view.HiddenWindows.GetHeadPosition(); pos != NULL;)
        hidden.push_back(view.HiddenWindows.GetNext(pos));
    std::vector<HWND> expected;
    for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild == statusBar.GetSafeHwnd() || hChild == children[0].GetSafeHwnd() ||
            hChild == children[2].GetSafeHwnd())
            expected.insert(expected.begin(), hChild);
    }
    EXPECT_EQ(expected, hidden);
    EXPECT_FALSE(children[0].IsWindowVisible());
    EXPECT_FALSE(children[2].IsWindowVisible());
    EXPECT_FALSE(statusBar.IsWindowVisible());
    EXPECT_EQ(std::vector<BOOL>({TRUE}), statusBar.flagWhenHidden);
    EXPECT_FALSE(statusBar.hidingForBackstage);
    EXPECT_TRUE(ribbon.IsWindowVisible());
    EXPECT_TRUE(ribbon.IsBackstageViewActive());
    EXPECT_EQ(&view, frame.GetFrameImpl().backstageView);
    EXPECT_EQ(view.GetSafeHwnd(), ::GetFocus());

    // Another key is offered to the bar and left; Escape closes the view.
    MSG msg = {view.GetSafeHwnd(), WM_KEYDOWN, 'A', 0};
    view.PreTranslateMessage(&msg);
    ASSERT_TRUE(::IsWindow(view.GetSafeHwnd()));
    msg.wParam = VK_ESCAPE;
    EXPECT_TRUE(view.PreTranslateMessage(&msg));
    EXPECT_EQ(nullptr, view.GetSafeHwnd());
    EXPECT_TRUE(view.HiddenWindows.IsEmpty());
    EXPECT_TRUE(children[0].IsWindowVisible());
    EXPECT_FALSE(children[1].IsWindowVisible());
    EXPECT_TRUE(children[2].IsWindowVisible());
    EXPECT_TRUE(statusBar.IsWindowVisible());
    EXPECT_FALSE(ribbon.IsBackstageViewActive());
    EXPECT_EQ(nullptr, frame.GetFrameImpl().backstageView);
    EXPECT_FALSE(mainButton.pressed);
}

// The view's deactivation tells the ribbon that the backstage view is being left.
TEST_F(Backstage, DeactivationMarksTheRibbonAsLeaving)
{
    CUIXRibbonBackstageView view(&ribbon, &panel);
    ASSERT_TRUE(view.CreateBackstageWindow());
    EXPECT_FALSE(ribbon.leavingBackstage);
    view.Deactivate();
    EXPECT_TRUE(ribbon.leavingBackstage);
    view.DestroyWindow();
}

} // namespace
