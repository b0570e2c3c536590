// A docking pane worked by the mouse and the keyboard as a user would: its caption and scroll buttons (hot
// tracking, press, release, auto-repeat, double click, wheel), the tooltip of the pin, the close button and the
// frame's veto; dragging it torn off in immediate mode or as an outline in drag-frame mode, Esc, Ctrl at the
// end, panes that cannot float, and double clicks that float and dock.
#include "pane_testing.h"

#include "mouse_testing.h"

#include "UIXCaptionButton.h"
#include "UIXDockingBarScrollButton.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "uilib_res.h"

#include <cstdlib>

namespace {

// A pane that records what it was asked to scroll.
class CScrollingPane : public CTestPane
{
public:
    void ScrollContent(WORD wScrollCode) override { scrolled.push_back(wScrollCode); }
    std::vector<WORD> scrolled;
};

} // namespace

class PaneInputTest : public PaneFixture
{
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        spy.answer = 0;
        spy.asked = 0;
        frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        frame.SetForegroundWindow();
        PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000);
        Pump(50);
        previousMode = CUIXDockManager::m_nDefaultDockingMode;
    }
    void TearDown() override
    {
        if (::GetKeyState(VK_LBUTTON) < 0 || (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0)
            LeftButton(FALSE);
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        MoveTo(CPoint(2, 2));
        CUIXDockManager::m_nDefaultDockingMode = previousMode;
        PaneFixture::TearDown();
    }
    CScrollingPane& ScrollingPane()
    {
        panes.emplace_back(new CScrollingPane);
        CScrollingPane& pane = static_cast<CScrollingPane&>(*panes.back());
        EXPECT_TRUE(pane.CreateIn(&frame, 7, CSize(220, 300)));
        EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 1, NULL, -1, FALSE));
        frame.RecalcLayout();
        return pane;
    }
    // The middle of a caption or scroll button (screen).
    static CPoint ButtonCenter(CUIXDockingControlBar& pane, UINT nHit) { return CaptionButtonCenter(pane, nHit); }
    // A point on the caption away from the buttons (screen).
    static CPoint CaptionPoint(CUIXDockingControlBar& pane)
    {
        CRect rectWindow;
        pane.GetWindowRect(rectWindow);
        return CPoint(rectWindow.left + 20, rectWindow.top + pane.GetCaptionHeight() / 2);
    }
    // A press on the pane's caption as the loop hands it on (the button itself stays up).
    static void PressCaption(CUIXDockingControlBar& pane)
    {
        CPoint pt = CaptionPoint(pane);
        ::SetCursorPos(pt.x, pt.y);
        pane.ScreenToClient(&pt);
        DispatchAsLoop(pane.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    // The frame's answer to a press of a pane's close button, counted while the spy is on.
    struct CloseSpy
    {
        LRESULT answer;
        int asked;
        WNDPROC previous;
    };
    static CloseSpy spy;
    static LRESULT CALLBACK SpyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == UIXM_ON_PRESS_CLOSE_BUTTON) {
            spy.asked++;
            return spy.answer;
        }
        return ::CallWindowProc(spy.previous, hWnd, message, wParam, lParam);
    }
    void SpyOn()
    {
        spy.previous = (WNDPROC)::SetWindowLongPtr(frame.GetSafeHwnd(), GWLP_WNDPROC, (LONG_PTR)SpyProc);
    }
    void SpyOff() { ::SetWindowLongPtr(frame.GetSafeHwnd(), GWLP_WNDPROC, (LONG_PTR)spy.previous); }
    int previousMode = 0;
};

PaneInputTest::CloseSpy PaneInputTest::spy;

TEST_F(PaneInputTest, PressingACaptionButtonMovingOffAndReleasingOnlyRepaintsIt)
{
    CTestPane& pane = DockedPane(1, CSize(220, 300));
    frame.RecalcLayout();
    SpyOn();
    CUIXCaptionButton* pClose = pane.FindButtonByHitCode(UIX_HTCLOSE);

    MoveTo(ButtonCenter(pane, UIX_HTCLOSE));
    EXPECT_EQ((UINT)UIX_HTCLOSE, pane.hotButton);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetCapture()) << "a hot button holds the mouse";
    LeftButton(TRUE);
    EXPECT_EQ((UINT)UIX_HTCLOSE, pane.pressedButton);
    EXPECT_TRUE(pClose->pushed);
    MoveTo(CaptionPoint(pane) + CSize(0, 60));
    EXPECT_EQ(0u, pane.hotButton);
    EXPECT_EQ((UINT)UIX_HTCLOSE, pane.pressedButton) << "the press survives off the button";
    EXPECT_TRUE(pClose->pushed);
    LeftButton(FALSE);
    EXPECT_EQ(0u, pane.pressedButton);
    EXPECT_FALSE(pClose->pushed);
    EXPECT_EQ(0, spy.asked);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_NE(pane.GetSafeHwnd(), ::GetCapture());
    SpyOff();
}

// The close button asks the frame; an answer other than 0 keeps the pane. Closing hides, never destroys.
TEST_F(PaneInputTest, TheCloseButtonAsksTheFrameAndHidesThePane)
{
    SpyOn();
    const struct
    {
        LRESULT answer;
        BOOL visibleAfter;
    } cases[] = {{1, TRUE}, {0, FALSE}};
    UINT nID = 1;
    for (const auto& c : cases) {
        CTestPane& pane = DockedPane(nID++, CSize(220, 300));
        frame.RecalcLayout();
        spy.answer = c.answer;
        spy.asked = 0;
        MoveTo(ButtonCenter(pane, UIX_HTCLOSE));
        LeftButton(TRUE);
        LeftButton(FALSE);
        EXPECT_EQ(1, spy.asked) << c.answer;
        EXPECT_EQ(c.visibleAfter, pane.IsWindowVisible()) << c.answer;
        EXPECT_TRUE(::IsWindow(pane.GetSafeHwnd())) << c.answer;
        MoveTo(CPoint(2, 2));
        pane.DestroyWindow();
    }
    SpyOff();
}

// A held scroll button scrolls a line at every tick of its timer while the cursor is over it, and pauses off it.
TEST_F(PaneInputTest, AHeldScrollButtonRepeatsOnItsTimerAndPausesOffTheButton)
{
    CScrollingPane& pane = ScrollingPane();
    pane.scrollDown = TRUE;
    pane.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ASSERT_FALSE(pane.GetScrollButton(UIX_HTSCROLLDOWN - UIX_HTSCROLLUP)->hidden);

    MoveTo(ButtonCenter(pane, UIX_HTSCROLLDOWN));
    LeftButton(TRUE);
    ASSERT_EQ((UINT)UIX_HTSCROLLDOWN, pane.pressedButton);
    EXPECT_TRUE(pane.scrolled.empty()) << "the first line comes with the first tick";
    // The timer runs by itself.
    EXPECT_TRUE(PumpUntil([&] { return pane.scrolled.size() >= 2; }, 3000));
    pane.scrolled.clear();
    pane.SendMessage(WM_TIMER, 6);
    EXPECT_EQ(std::vector<WORD>{0x01FF}, pane.scrolled);

    MoveTo(ButtonCenter(pane, UIX_HTSCROLLDOWN) + CSize(0, -80));
    pane.scrolled.clear();
    pane.SendMessage(WM_TIMER, 6);
    EXPECT_TRUE(pane.scrolled.empty()) << "paused off the button";

    MoveTo(ButtonCenter(pane, UIX_HTSCROLLDOWN));
    pane.scrolled.clear();
    pane.SendMessage(WM_TIMER, 6);
    EXPECT_EQ(std::vector<WORD>{0x01FF}, pane.scrolled) << "resumed over it";
    LeftButton(FALSE);
    pane.scrolled.clear();
    pane.SendMessage(WM_TIMER, 6);
    EXPECT_TRUE(pane.scrolled.empty()) << "released";

    // A double click scrolls to the end.
    CPoint pt = ButtonCenter(pane, UIX_HTSCROLLDOWN);
    pane.ScreenToClient(&pt);
    DispatchAsLoop(pane.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(std::vector<WORD>{0x07FF}, pane.scrolled);
}

TEST_F(PaneInputTest, TheWheelWithShiftOrCtrlAnswersFalseAndScrollsNothing)
{
    CScrollingPane& pane = ScrollingPane();
    pane.scrollUp = TRUE;
    pane.scrollDown = TRUE;
    CRect rectWindow;
    pane.GetWindowRect(rectWindow);
    const LPARAM lPoint = MAKELPARAM(rectWindow.CenterPoint().x, rectWindow.CenterPoint().y);
    const struct
    {
        WORD keys;
        short delta;
        LRESULT result;
        std::vector<WORD> scrolled;
    } cases[] = {
        {MK_SHIFT, 120, FALSE, {}},
        {MK_CONTROL, -120, FALSE, {}},
        {0, 120, TRUE, {0x00FF}},
        {0, -120, TRUE, {0x01FF}},
    };
    for (const auto& c : cases) {
        pane.scrolled.clear();
        EXPECT_EQ(c.result, pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(c.keys, (WORD)c.delta), lPoint)) << c.keys;
        EXPECT_EQ(c.scrolled, pane.scrolled) << c.keys << " " << c.delta;
    }
}

TEST_F(PaneInputTest, CtrlTurnsThePinsTooltipIntoAutoHideAll)
{
    CTestPane& pane = DockedPane(1, CSize(220, 300));
    ASSERT_TRUE(pane.GetToolTip() != NULL);
    int nPin = -1;
    for (int i = 0; i < pane.GetCaptionButtons().GetSize(); i++) {
        if (pane.GetCaptionButtons()[i]->GetHitCode() == UIX_HTAUTOHIDE)
            nPin = i;
    }
    ASSERT_NE(-1, nPin);
    auto tipText = [&]() {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = pane.GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = (UINT_PTR)(nPin + 1);
        info.hdr.code = TTN_NEEDTEXTW;
        pane.SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
        return CString(info.lpszText != NULL ? info.lpszText : L"");
    };
    CString strAutoHide, strAll;
    strAutoHide.LoadString(IDS_UIX_AUTOHIDE_BUTTON);
    strAll.LoadString(IDS_UIX_AUTOHIDE_ALL);
    ASSERT_NE(strAutoHide, strAll);

    const struct
    {
        BOOL ctrl;
        BOOL canAutoHideAll;
        const CString& text;
    } cases[] = {{FALSE, TRUE, strAutoHide}, {TRUE, TRUE, strAll}, {TRUE, FALSE, strAutoHide}};
    for (const auto& c : cases) {
        pane.canAutoHideAll = c.canAutoHideAll;
        std::unique_ptr<HeldKey> ctrl(c.ctrl ? new HeldKey(VK_CONTROL) : nullptr);
        EXPECT_EQ(c.text, tipText()) << c.ctrl << c.canAutoHideAll;
    }
}

// Immediate mode: a press on the caption tears the pane off only beyond the system drag distance; the press
// itself puts the cursor inside the pane, so a quick flick whose first move lies outside it tears it off too.
TEST_F(PaneInputTest, ImmediateModeTearsOffOnlyBeyondTheDragDistanceFromAPressInThePane)
{
    CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_IMMEDIATE;
    CTestPane& pane = DockedPane(1, CSize(220, 300));
    frame.RecalcLayout();
    const CPoint ptStart = CaptionPoint(pane);
    const int cx = ::GetSystemMetrics(SM_CXDRAG);

    MoveTo(ptStart);
    LeftButton(TRUE);
    ASSERT_TRUE(pane.dragPending);
    MoveTo(ptStart + CSize(cx, 0));
    EXPECT_TRUE(pane.GetParentMiniFrame() == NULL) << "within the drag distance";
    MoveTo(ptStart + CSize(cx + 4, 0));
    EXPECT_TRUE(pane.GetParentMiniFrame() != NULL) << "beyond it";
    EXPECT_FALSE(pane.dragPending);
    LeftButton(FALSE);

    // A flick: the first move after the press already lies outside the pane.
    CTestPane& other = DockedPane(2, CSize(220, 300), CBRS_ALIGN_RIGHT);
    frame.RecalcLayout();
    MoveTo(CaptionPoint(other));
    LeftButton(TRUE);
    ASSERT_TRUE(other.dragPending);
    CRect rectOther;
    other.GetWindowRect(rectOther);
    MoveTo(CPoint(rectOther.left - 40, rectOther.top - 30));
    EXPECT_TRUE(other.GetParentMiniFrame() != NULL) << "a flick out of the pane did not tear it off";
    EXPECT_FALSE(other.dragPending);
    LeftButton(FALSE);
}

TEST_F(PaneInputTest, ImmediateModeAbandonsADragWhoseButtonIsFoundUp)
{
    CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_IMMEDIATE;
    CTestPane& pane = DockedPane(1, CSize(220, 300));
    frame.RecalcLayout();
    PressCaption(pane);
    ASSERT_TRUE(pane.dragPending);
    ASSERT_EQ(pane.GetSafeHwnd(), ::GetCapture());
    // The button was released where the pane did not see it; the next move finds it up.
    MouseAt(pane.GetSafeHwnd(), WM_MOUSEMOVE, CaptionPoint(pane) + CSize(40, 40));
    EXPECT_FALSE(pane.dragPending);
    EXPECT_FALSE(pane.IsCaptured());
    EXPECT_NE(pane.GetSafeHwnd(), ::GetCapture());
    EXPECT_TRUE(pane.GetParentMiniFrame() == NULL);
}

// Drag-frame mode: the outline follows the cursor and the pane stays; Esc ends the drag where it began.
TEST_F(PaneInputTest, DragFrameModeMovesTheOutlineAndEscCancels)
{
    CUIXDockManager::m_nDefaultDockingMode = UIX_DOCKMODE_STANDARD;
    CTestPane& pane = DockedPane(1, CSize(220, 300));
    frame.RecalcLayout();
    const CRect rectBefore = InFrame(&pane);
    pane.SetFocus();
    PressCaption(pane);
    ASSERT_TRUE(pane.dragPending);
    const CPoint ptFar = FrameToScreen(CRect(400, 200, 401, 201)).TopLeft();
    MouseAt(pane.GetSafeHwnd(), WM_MOUSEMOVE, ptFar);
    CUIXDragFrameImpl& dragFrame = pane.GetDragFrame();
    EXPECT_TRUE(dragFrame.dragStarted);
    EXPECT_TRUE(dragFrame.dragRect.PtInRect(ptFar)) << "the outline hangs from the cursor";
    EXPECT_EQ(rectBefore, InFrame(&pane)) << "only the outline moves";

    DispatchAsLoop(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_FALSE(pane.dragPending);
    EXPECT_FALSE(pane.IsCaptured());
    EXPECT_FALSE(dragFrame.dragStarted);
    EXPECT_TRUE(dragFrame.dragRect.IsRectEmpty());
    EXPECT_TRUE(pane.GetParentMiniFrame() == NULL);
    EXPECT_EQ(rectBefore, InFrame(&pane));
}

// At the end of a drag the pane docks where the cursor is, unless Ctrl is held; the docked flag is answered
// either way.
TEST_F(PaneInputTest, DockingAtTheCursorDoesNothingWhileCtrlIsHeld)
{
    CTestPane& target = DockedPane(1, CSize(220, 300), CBRS_ALIGN_LEFT);
    const struct
    {
        BOOL ctrl;
        BOOL docked;
    } cases[] = {{TRUE, FALSE}, {FALSE, TRUE}};
    UINT nID = 2;
    for (const auto& c : cases) {
        CTestPane& pane = DockedPane(nID++, CSize(150, 200), CBRS_ALIGN_RIGHT);
        frame.RecalcLayout();
        CUIXSlider* pOwnSlider = pane.GetDefaultSlider();
        CRect rectTarget;
        target.GetWindowRect(rectTarget);
        ::SetCursorPos(rectTarget.CenterPoint().x, rectTarget.bottom - 4);
        BOOL bDocked = !c.docked;
        PumpUntil([] { return ::GetFocus() != NULL; }, 2000);
        {
            std::unique_ptr<HeldKey> ctrl(c.ctrl ? new HeldKey(VK_CONTROL) : nullptr);
            EXPECT_EQ(nullptr, pane.DockAtCursor(bDocked)) << c.ctrl;
        }
        EXPECT_EQ(c.docked, bDocked) << c.ctrl;
        EXPECT_EQ(c.docked ? target.GetDefaultSlider() : pOwnSlider, pane.GetDefaultSlider()) << c.ctrl;
    }
}

TEST_F(PaneInputTest, APaneThatCannotFloatNeverDrags)
{
    for (int nMode : {UIX_DOCKMODE_IMMEDIATE, UIX_DOCKMODE_STANDARD}) {
        CUIXDockManager::m_nDefaultDockingMode = nMode;
        CTestPane& pane = NewPane((UINT)nMode, CSize(220, 300), UIX_DEFAULT_PANE_STYLE & ~UIX_BARSTYLE_FLOAT);
        ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 1, NULL, -1, FALSE));
        frame.RecalcLayout();
        MoveTo(CaptionPoint(pane));
        LeftButton(TRUE);
        EXPECT_FALSE(pane.dragPending) << nMode;
        EXPECT_FALSE(pane.IsCaptured()) << nMode;
        MoveTo(CaptionPoint(pane) + CSize(60, 60));
        EXPECT_TRUE(pane.GetParentMiniFrame() == NULL) << nMode;
        EXPECT_FALSE(pane.GetDragFrame().dragStarted) << nMode;
        LeftButton(FALSE);
        pane.DestroyWindow();
    }
}

TEST_F(PaneInputTest, ADoubleClickFloatsADockedPaneAndDocksAFloatingOneBack)
{
    CTestPane& pane = DockedPane(1, CSize(220, 300));
    frame.RecalcLayout();
    pane.SetRecentFloatingRect(FrameToScreen(CRect(300, 60, 450, 260)));
    CPoint pt = CaptionPoint(pane);
    pane.ScreenToClient(&pt);
    DispatchAsLoop(pane.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    CUIXMiniFrameWnd* pMiniFrame = pane.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL);
    EXPECT_TRUE(pane.GetDefaultSlider() == NULL);

    CRect rectFrame;
    pMiniFrame->GetWindowRect(rectFrame);
    const CPoint ptCaption(rectFrame.left + 12, rectFrame.top + 4 + pMiniFrame->GetCaptionHeight() / 2);
    MouseAt(pMiniFrame->GetSafeHwnd(), WM_LBUTTONDBLCLK, ptCaption, MK_LBUTTON);
    Pump();
    EXPECT_TRUE(pane.GetParentMiniFrame() == NULL);
    ASSERT_TRUE(pane.GetDefaultSlider() != NULL);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pane.GetCurrentAlignment());
    EXPECT_TRUE(pane.IsWindowVisible());
}

// A pane that never floated has no recent floating rectangle (creation's lies at the frame's corner, over its
// menu bar): a double click on its caption floats it where it stands, the size it has.
TEST_F(PaneInputTest, ADoubleClickFloatsAPaneThatNeverFloatedWhereItStands)
{
    for (const BOOL bTabbed : {FALSE, TRUE}) {
        SCOPED_TRACE(bTabbed ? "tabs" : "a pane");
        CUIXDockingControlBar* pPane =
            bTabbed ? TabbedPair(10, 11, CSize(220, 300), CBRS_ALIGN_RIGHT) : &DockedPane(12, CSize(220, 300), CBRS_ALIGN_RIGHT);
        ASSERT_TRUE(pPane != NULL);
        frame.RecalcLayout();
        Pump();
        CRect rectDocked;
        pPane->GetWindowRect(rectDocked);
        MoveTo(CPoint(rectDocked.left + 30, rectDocked.top + pPane->GetCaptionHeight() / 2 + 1));
        for (int nClick = 0; nClick < 2; nClick++) {
            LeftButton(TRUE);
            LeftButton(FALSE);
        }
        ASSERT_TRUE(PumpUntil([&] { return pPane->GetParentMiniFrame() != NULL; }, 2000)) << "no float";
        CRect rectFloating;
        pPane->GetParentMiniFrame()->GetWindowRect(rectFloating);
        EXPECT_LE(std::abs(rectFloating.left - rectDocked.left), 16) << rectFloating.left << " " << rectDocked.left;
        EXPECT_LE(std::abs(rectFloating.top - rectDocked.top), 40) << rectFloating.top << " " << rectDocked.top;
        pPane->GetParentMiniFrame()->DestroyWindow();
        Pump();
    }
}
