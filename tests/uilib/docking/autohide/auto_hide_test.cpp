// Auto-hidden panes on a real dock site: the strips along the frame's sides and how they line up their toolbars,
// the buttons' sizes and pictures, the hover delay and the click that slide a pane out, the slide itself tick by
// tick, the 700 ms check that slides it back in, and the pin with and without Ctrl.
#include "fault_testing.h"
#include "pane_testing.h"

#include "mouse_testing.h"

#include "UIXAutoHideButton.h"
#include "UIXBaseTabbedBar.h"
#include "UIXAutoHideDockBar.h"
#include "UIXAutoHideToolBar.h"
#include "UIXDockBarRow.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"

#include "canvas_testing.h"

#include <cstdlib>

namespace {

// The look the buttons are drawn in: a white face, a red border and black text.
class CButtonLook : public CUIXVisualManager
{
    // The look is installed by its runtime class, not by an object, so the class must be creatable
    // from that.
    DECLARE_DYNCREATE(CButtonLook)
public:
    // Face, border and text have colours with no overlap, so a single pixel compared for equality
    // tells which of the three was drawn there.
    static constexpr COLORREF faceColor = RGB(255, 255, 255);
    static constexpr COLORREF borderColor = RGB(255, 0, 0);
    static constexpr COLORREF textColor = RGB(0, 0, 0);
    // Static because SetManagerClass is given only the class and the tests hold no pointer to the
    // look. SetUp puts it back to FALSE, so a test that sets it need not.
    static BOOL themed;

    BOOL IsAutoHideButtonThemed() override { return themed; }
    void OnFillAutoHideButton(CDC* pDC, CRect rect, CUIXAutoHideButton*) override
    {
        pDC->FillSolidRect(rect, faceColor);
    }
    COLORREF GetAutoHideButtonBorderColor(CUIXAutoHideButton*) override { return borderColor; }
    COLORREF GetAutoHideButtonTextColor(CUIXAutoHideButton*) override { return textColor; }
};
IMPLEMENT_DYNCREATE(CButtonLook, CUIXVisualManager)
BOOL CButtonLook::themed = FALSE;

// An auto-hide toolbar that refuses to be made, before its window exists, from WM_CREATE or once its window
// exists; it counts the objects alive.
class CRefusingToolBar : public CUIXAutoHideToolBar
{
    DECLARE_DYNCREATE(CRefusingToolBar)
public:
    // The three values follow the order of a window's creation, and the failure test walks through
    // them in that order.
    enum Refusal { BEFORE_WINDOW, IN_WM_CREATE, AFTER_WINDOW };
    static Refusal refusal;
    // Goes up in the constructor and down in the destructor. After a failed creation 0 is the only
    // right value: 1 would mean a leaked toolbar, and -1 one destroyed twice.
    static int alive;
    CRefusingToolBar() { alive++; }
    ~CRefusingToolBar() override { alive--; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // A FALSE from here ends the creation before the system is asked for a window, so no
        // window message can take part in the clean-up.
        return refusal != BEFORE_WINDOW && CUIXAutoHideToolBar::PreCreateWindow(cs);
    }
    BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, DWORD dwControlBarStyle, CCreateContext* pContext) override
    {
        // The base call comes first on purpose: with AFTER_WINDOW the window is really there when
        // the FALSE is returned, so the caller has to clean up an object that has a live window.
        return CUIXAutoHideToolBar::CreateEx(dwStyleEx, lpszClassName, dwStyle, rect, pParentWnd, nID,
                                             dwControlBarStyle, pContext) &&
               refusal != AFTER_WINDOW;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // An answer of -1 to WM_CREATE makes the system destroy the half-made window and fail the
        // creation call. The message is held back from the base class, so none of its own
        // WM_CREATE work is done.
        if (message == WM_CREATE && refusal == IN_WM_CREATE)
            return -1;
        return CUIXAutoHideToolBar::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CRefusingToolBar, CUIXAutoHideToolBar)
CRefusingToolBar::Refusal CRefusingToolBar::refusal = CRefusingToolBar::BEFORE_WINDOW;
int CRefusingToolBar::alive = 0;

} // namespace

class AutoHideTest : public PaneFixture
{
protected:
    void SetUp() override
    {
        // The look is chosen before the fixture's own set-up runs, so whatever that builds already
        // finds it in place.
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CButtonLook));
        CButtonLook::themed = FALSE;
        PaneFixture::SetUp();
        // Each test hides panes at a side, which needs a strip allowed there. CBRS_ALIGN_ANY
        // covers all four sides; one test narrows this again for itself.
        ASSERT_TRUE(frame.Docking().EnableAutoHideBars(CBRS_ALIGN_ANY));
        frame.RecalcLayout();
        // The tests send the timers themselves: the real ones never come while a test runs.
        savedSlideInterval = CUIXDockingControlBar::slideInterval;
        // The three intervals are static members shared by all panes and toolbars of the process,
        // so they are kept here and put back in TearDown.
        savedCheckInterval = CUIXDockingControlBar::autoHideCheckInterval;
        savedShowDelay = CUIXAutoHideToolBar::showDelay;
        // Taken as milliseconds this is over 16 minutes. A slide therefore moves only when a test
        // sends WM_TIMER, and ticks can be counted exactly.
        CUIXDockingControlBar::slideInterval = 1000000;
        CUIXDockingControlBar::autoHideCheckInterval = 1000000;
        CUIXAutoHideToolBar::showDelay = 1000000;
    }
    // The intervals go back first, then the fixture is taken down, and the look is dropped last,
    // so it is still installed while the fixture cleans up.
    void TearDown() override
    {
        CUIXDockingControlBar::slideInterval = savedSlideInterval;
        CUIXDockingControlBar::autoHideCheckInterval = savedCheckInterval;
        CUIXAutoHideToolBar::showDelay = savedShowDelay;
        PaneFixture::TearDown();
        CUIXVisualManager::SetManagerClass(NULL);
    }
    CUIXAutoHideDockBar* Strip(DWORD dwSide)
    {
        // Gives NULL both when no bar is found at the side and when the bar found is not an
        // auto-hide strip. Callers that use the result directly rely on a pane having been hidden
        // at that side before.
        return DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, frame.Docking().FindDockBar(dwSide, FALSE));
    }
    // A pane docked at the side and hidden there at once (no slide).
    CTestPane& HiddenPane(UINT nID, CSize size, DWORD dwSide)
    {
        // The pane is docked and laid out first, so that it has a real place and size at the side
        // before it is hidden from there.
        CTestPane& pane = DockedPane(nID, size, dwSide);
        frame.RecalcLayout();
        // The check is an EXPECT because the function returns a value, and the ASSERT macros can
        // only be used where the function returns void.
        EXPECT_TRUE(pane.SetAutoHideMode(TRUE, dwSide, NULL, FALSE) != NULL);
        return pane;
    }
    // Sends the slide timer until the slide stops (at most 100 ticks); the number of ticks.
    int Ticks(CUIXDockingControlBar& pane, UINT_PTR nTimer)
    {
        // The limit keeps a slide that never ends from hanging the test. A pane that is not
        // sliding gets no tick at all and the result is 0.
        int n = 0;
        while (pane.IsSliding() && n < 100) {
            // SendMessage returns only after the pane has handled the tick, so IsSliding is read
            // in its new state on the next turn of the loop.
            pane.SendMessage(WM_TIMER, nTimer);
            n++;
        }
        return n;
    }
    CPoint ButtonCenterOf(CUIXDockingControlBar& pane)
    {
        CRect rect = pane.GetAutoHideButton()->GetRect();
        // The button's rectangle is relative to its toolbar's client area, while the cursor
        // position and the mouse helpers work with screen points.
        pane.GetAutoHideToolBar()->ClientToScreen(rect);
        return rect.CenterPoint();
    }
    // A member rather than a free function because it uses the fixture's frame and panes. Two
    // tests share it, one with tabs and one with a single pane.
    void RoundTripThenDrag(BOOL bTabbed);
    void SlideOut(CUIXDockingControlBar& pane)
    {
        // Starts the slide straight from the button, without hover delay or click, and the ticks
        // then carry it to its end. On return the pane is fully out and no longer sliding.
        pane.GetAutoHideButton()->ShowAttachedWindow(TRUE);
        Ticks(pane, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    }

    int savedSlideInterval = 0;
    int savedCheckInterval = 0;
    int savedShowDelay = 0;
};

TEST_F(AutoHideTest, AToolbarThatFailsToBeMadeIsDeletedOnceWhereverItFailed)
{
    // The class the dock manager makes its toolbars from is a static setting, so it must be put
    // back at the end or later tests would get the refusing toolbar.
    CRuntimeClass* pSavedClass = CUIXDockManager::m_pAutoHideToolbarRTC;
    CUIXDockManager::m_pAutoHideToolbarRTC = RUNTIME_CLASS(CRefusingToolBar);
    for (CRefusingToolBar::Refusal refusal :
         {CRefusingToolBar::BEFORE_WINDOW, CRefusingToolBar::IN_WM_CREATE, CRefusingToolBar::AFTER_WINDOW}) {
        SCOPED_TRACE(refusal);
        CRefusingToolBar::refusal = refusal;
        // The enum values 0, 1 and 2 give the panes the IDs 60, 61 and 62, so the rounds do not
        // share an ID.
        CTestPane& pane = DockedPane(60 + (UINT)refusal, CSize(150, 200), CBRS_ALIGN_LEFT);
        frame.RecalcLayout();
        // The caller must learn of the failure as NULL in all three cases, including the one where
        // a window had already been made.
        EXPECT_TRUE(frame.Docking().AutoHideBar(&pane, NULL) == NULL);
        // Checked within each round, so a leak is reported for the stage that caused it and cannot
        // be balanced by a second deletion in a later stage.
        EXPECT_EQ(0, CRefusingToolBar::alive);
    }
    CUIXDockManager::m_pAutoHideToolbarRTC = pSavedClass;
}

TEST_F(AutoHideTest, EachStripKeepsItsGapTowardTheClientAreaAndSpacesItsToolbars)
{
    const struct
    {
        // gapFirst tells whether the gap comes before the toolbar when measured from the strip's
        // left or top edge. At the right and the bottom the client area lies on that side, so the
        // gap comes first there.
        DWORD side;
        BOOL gapFirst;
    } cases[] = {{CBRS_ALIGN_LEFT, FALSE}, {CBRS_ALIGN_TOP, FALSE}, {CBRS_ALIGN_RIGHT, TRUE}, {CBRS_ALIGN_BOTTOM, TRUE}};
    UINT nID = 1;
    for (const auto& c : cases) {
        // Two panes hidden one after the other get a toolbar each, which is what makes the spacing
        // between toolbars measurable. The IDs run from 1 to 8 over the four sides.
        CTestPane& first = HiddenPane(nID++, CSize(100, 100), c.side);
        CTestPane& second = HiddenPane(nID++, CSize(100, 100), c.side);
        CUIXAutoHideDockBar* pStrip = Strip(c.side);
        ASSERT_TRUE(pStrip != NULL);
        // Strips at the top and the bottom run horizontally, so along them x is measured and
        // across them y. For the other two the axes are swapped.
        const BOOL bHorz = c.side == CBRS_ALIGN_TOP || c.side == CBRS_ALIGN_BOTTOM;
        CRect rectStrip, rectFirst, rectSecond;
        pStrip->GetWindowRect(rectStrip);
        first.GetAutoHideToolBar()->GetWindowRect(rectFirst);
        second.GetAutoHideToolBar()->GetWindowRect(rectSecond);
        const int nStripThickness = bHorz ? rectStrip.Height() : rectStrip.Width();
        const int nBarThickness = bHorz ? rectFirst.Height() : rectFirst.Width();
        // Together with the next check this fixes where the 2 pixels lie: the strip is 2 thicker
        // than its toolbar, and the toolbar starts at 0 or at 2 across it.
        EXPECT_EQ(nBarThickness + 2, nStripThickness) << c.side;
        const int nAcross = bHorz ? rectFirst.top - rectStrip.top : rectFirst.left - rectStrip.left;
        EXPECT_EQ(c.gapFirst ? 2 : 0, nAcross) << c.side;
        // Margin 4 after the room left for the perpendicular strips, spacing 14.
        const int nStart = bHorz ? rectFirst.left - rectStrip.left : rectFirst.top - rectStrip.top;
        // The offset is read from the strip rather than written as a number because it depends on
        // which other strips exist by then: the loop adds one side after the other.
        EXPECT_EQ(pStrip->GetStartOffset() + 4, nStart) << c.side;
        const int nSpacing = bHorz ? rectSecond.left - rectFirst.right : rectSecond.top - rectFirst.bottom;
        EXPECT_EQ(14, nSpacing) << c.side;
    }
    // Where strips meet, the top one starts after the left one's width and the left one ends before the bottom.
    CRect rectLeft, rectBottom;
    // After the loop all four strips are there, so the start offsets now reflect the finished
    // arrangement.
    Strip(CBRS_ALIGN_LEFT)->GetWindowRect(rectLeft);
    Strip(CBRS_ALIGN_BOTTOM)->GetWindowRect(rectBottom);
    EXPECT_EQ(rectLeft.Width(), Strip(CBRS_ALIGN_TOP)->GetStartOffset());
    EXPECT_EQ(rectLeft.Width(), Strip(CBRS_ALIGN_BOTTOM)->GetStartOffset());
}

TEST_F(AutoHideTest, ButtonsOfAStripAreAsThickAsTheThickestAndAnInactiveMemberShowsNoText)
{
    // Without overlapping buttons a pane with neither caption nor icon gets no icon square.
    CUIXAutoHideButton::overlappingButtons = FALSE;
    CTestPane& named = HiddenPane(1, CSize(100, 100), CBRS_ALIGN_TOP);
    CTestPane& blank = HiddenPane(2, CSize(100, 100), CBRS_ALIGN_TOP);
    blank.SetWindowText(_T(""));
    CRect rectStrip;
    Strip(CBRS_ALIGN_TOP)->GetClientRect(rectStrip);
    // Lays the strip out again after the caption was emptied, so that the toolbar rectangles
    // compared below belong to the new sizes.
    Strip(CBRS_ALIGN_TOP)->RepositionBars(rectStrip);
    CUIXAutoHideButton* pNamed = named.GetAutoHideButton();
    CUIXAutoHideButton* pBlank = blank.GetAutoHideButton();
    // GetSize(TRUE) is the button's own need, so the blank one is thinner. GetSize(FALSE) raises
    // the thickness to that of the thickest button in the strip, so both agree there.
    EXPECT_LT(pBlank->GetSize(TRUE).cy, pNamed->GetSize(TRUE).cy);
    EXPECT_EQ(pNamed->GetSize(FALSE).cy, pBlank->GetSize(FALSE).cy);
    CRect rectNamed, rectBlank;
    named.GetAutoHideToolBar()->GetWindowRect(rectNamed);
    blank.GetAutoHideToolBar()->GetWindowRect(rectBlank);
    EXPECT_EQ(rectNamed.Height(), rectBlank.Height());
    // The flag is static and must be TRUE again for the other tests. The checks above are EXPECTs,
    // so a failed one still gets here.
    CUIXAutoHideButton::overlappingButtons = TRUE;

    // A member of a group that is not the active one takes no room for its caption.
    CUIXAutoHideToolBar* pToolBar = named.GetAutoHideToolBar();
    // The qualified name calls the base class's function directly and skips any override, so only
    // this toolbar's own flag is set, not the state of a group.
    pToolBar->CUIXControlBar::SetActiveInGroup(TRUE);
    const CSize sizeActive = pNamed->GetSize(TRUE);
    EXPECT_GT(pNamed->GetTextSize().cx, 0);
    pToolBar->CUIXControlBar::SetActiveInGroup(FALSE);
    EXPECT_EQ(0, pNamed->GetTextSize().cx);
    // The loss of the caption must show in the button's width too, not only in the size reported
    // for the text.
    EXPECT_LT(pNamed->GetSize(TRUE).cx, sizeActive.cx);
}

TEST_F(AutoHideTest, ThePaneUnderTheCursorWhenTheDelayEndsSlidesOutAndNoneAfterTheCursorLeft)
{
    CTestPane& pane = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
    // Without this the later checks that the pane is shown or not shown would prove nothing.
    ASSERT_FALSE(pane.IsWindowVisible());

    // The move over the button only starts the delay: the button is highlighted at once, but the
    // pane stays hidden until the timer message comes.
    MouseAt(pToolBar->GetSafeHwnd(), WM_MOUSEMOVE, ButtonCenterOf(pane));
    EXPECT_TRUE(pToolBar->IsShowPending());
    EXPECT_EQ(pane.GetAutoHideButton(), pToolBar->GetHighlightedButton());
    // The cursor leaves the strip before the delay ends: nothing comes out.
    ::SetCursorPos(400, 300);
    // The timer message is sent by hand, and the toolbar looks at where the cursor is at this
    // moment, not at where it was when the delay began. The pending state ends either way.
    pToolBar->SendMessage(WM_TIMER, CUIXAutoHideToolBar::SHOW_TIMER);
    EXPECT_FALSE(pToolBar->IsShowPending());
    EXPECT_FALSE(pane.IsWindowVisible());

    MouseAt(pToolBar->GetSafeHwnd(), WM_MOUSEMOVE, ButtonCenterOf(pane));
    pToolBar->SendMessage(WM_TIMER, CUIXAutoHideToolBar::SHOW_TIMER);
    EXPECT_TRUE(pane.IsWindowVisible());
    // The pane is visible from the start of the slide, so visible alone does not mean fully out.
    EXPECT_TRUE(pane.IsSliding());

    // Over the button of a pane that is out, no timer starts.
    Ticks(pane, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    // One pixel below the earlier point but still on the button, so this is a move to a new
    // position and the missing timer is due to the pane being out.
    MouseAt(pToolBar->GetSafeHwnd(), WM_MOUSEMOVE, ButtonCenterOf(pane) + CSize(0, 1));
    EXPECT_FALSE(pToolBar->IsShowPending());
}

TEST_F(AutoHideTest, ShowOnClickStartsNoTimerAndEachClickToggles)
{
    CTestPane& pane = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    frame.Docking().SetShowAutoHideOnClick(TRUE);
    CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
    // The same move that starts the delay in the hover test must leave nothing pending once
    // showing on click is set.
    MouseAt(pToolBar->GetSafeHwnd(), WM_MOUSEMOVE, ButtonCenterOf(pane));
    EXPECT_FALSE(pToolBar->IsShowPending());
    MouseAt(pToolBar->GetSafeHwnd(), WM_LBUTTONDOWN, ButtonCenterOf(pane), MK_LBUTTON);
    MouseAt(pToolBar->GetSafeHwnd(), WM_LBUTTONUP, ButtonCenterOf(pane));
    EXPECT_TRUE(pane.IsWindowVisible());
    // The slide out is finished first, so the second click meets a pane that is fully out and has
    // to turn it round.
    Ticks(pane, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    MouseAt(pToolBar->GetSafeHwnd(), WM_LBUTTONDOWN, ButtonCenterOf(pane), MK_LBUTTON);
    MouseAt(pToolBar->GetSafeHwnd(), WM_LBUTTONUP, ButtonCenterOf(pane));
    EXPECT_TRUE(pane.IsSliding());
    Ticks(pane, CUIXDockingControlBar::SLIDE_IN_TIMER);
    EXPECT_FALSE(pane.IsWindowVisible());
}

TEST_F(AutoHideTest, RemovingTheOnlyPaneTakesItsToolbarOffTheStripAndLinesTheRestUp)
{
    CTestPane& first = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    CTestPane& second = HiddenPane(2, CSize(100, 200), CBRS_ALIGN_LEFT);
    CUIXAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    // The handle and the rectangle are taken before the removal, because the toolbar's window is
    // destroyed by it and can no longer be asked.
    const HWND hFirstBar = first.GetAutoHideToolBar()->GetSafeHwnd();
    CRect rectFirst;
    first.GetAutoHideToolBar()->GetWindowRect(rectFirst);

    EXPECT_TRUE(first.GetAutoHideToolBar()->RemoveAutoHideWindow(&first));
    EXPECT_FALSE(::IsWindow(hFirstBar));
    EXPECT_EQ(1, pStrip->GetControlBarList().GetCount());
    CRect rectSecond;
    second.GetAutoHideToolBar()->GetWindowRect(rectSecond);
    // The second toolbar must move up to exactly where the first one stood, so no hole is left at
    // the start of the strip.
    EXPECT_EQ(rectFirst.top, rectSecond.top);
}

TEST_F(AutoHideTest, TheButtonHasNoBorderTowardTheFrameEdge)
{
    const struct
    {
        DWORD side;
        int openSide; // 0 left, 1 top, 2 right, 3 bottom
    } cases[] = {{CBRS_ALIGN_LEFT, 0}, {CBRS_ALIGN_TOP, 1}, {CBRS_ALIGN_RIGHT, 2}, {CBRS_ALIGN_BOTTOM, 3}};
    UINT nID = 1;
    for (const auto& c : cases) {
        CTestPane& pane = HiddenPane(nID++, CSize(100, 100), c.side);
        CUIXAutoHideButton* pButton = pane.GetAutoHideButton();
        const CSize size = pButton->GetSize(FALSE);
        // The green ground matches neither the face nor the border, so an edge pixel that was
        // never drawn fails the check whichever colour is expected.
        Canvas canvas(size.cx, size.cy, RGB(0, 255, 0));
        pButton->OnDraw(&canvas.dc);
        // One pixel from the middle of each edge, away from the corners where two edges meet. The
        // order left, top, right, bottom is the numbering of openSide, so for a left strip
        // edges[0] must be the face colour and the other three the border colour.
        const COLORREF edges[4] = {canvas.At(0, size.cy / 2), canvas.At(size.cx / 2, 0),
                                   canvas.At(size.cx - 1, size.cy / 2), canvas.At(size.cx / 2, size.cy - 1)};
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(i == c.openSide ? CButtonLook::faceColor : CButtonLook::borderColor, edges[i])
                << c.side << " side " << i;
    }
}

TEST_F(AutoHideTest, AButtonShowsAnArrowInASquareForAMissingIconAndTextOnlyWhenActive)
{
    CButtonLook::themed = TRUE;
    CTestPane& pane = HiddenPane(1, CSize(100, 100), CBRS_ALIGN_TOP);
    CUIXAutoHideButton* pButton = pane.GetAutoHideButton();
    CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
    auto draw = [&](Canvas& canvas) { pButton->OnDraw(&canvas.dc); };
    // The width of the icon square decides where the caption begins. Read from the global data, it
    // keeps the test right for whatever icon size is in use.
    const int cxIcon = g_uixGlobalData.smallIconWidth;

    pToolBar->CUIXControlBar::SetActiveInGroup(TRUE);
    const CSize sizeActive = pButton->GetSize(FALSE);
    Canvas active(sizeActive.cx, sizeActive.cy);
    draw(active);
    // The square of the icon (margin 2 in) holds the arrow; the caption lies after it.
    int nArrow = 0, nText = 0;
    // Arrow and caption share the text colour, so only the column tells them apart. With an icon
    // 16 wide, columns 0 to 17 count as the arrow and those from 18 on as the caption.
    for (int y = 0; y < sizeActive.cy; y++) {
        for (int x = 0; x < sizeActive.cx; x++) {
            if (active.At(x, y) != CButtonLook::textColor)
                continue;
            (x < 2 + cxIcon ? nArrow : nText)++;
        }
    }
    EXPECT_GT(nArrow, 0);
    EXPECT_GT(nText, 0);

    pToolBar->CUIXControlBar::SetActiveInGroup(FALSE);
    const CSize sizeInactive = pButton->GetSize(FALSE);
    EXPECT_LT(sizeInactive.cx, sizeActive.cx);
    Canvas inactive(sizeInactive.cx, sizeInactive.cy);
    draw(inactive);
    int nInactiveText = 0;
    // Looks only to the right of the icon square, where no pixel may have the text colour. Each
    // comparison adds 0 or 1 to the count.
    for (int y = 0; y < sizeInactive.cy; y++)
        for (int x = 2 + cxIcon; x < sizeInactive.cx; x++)
            nInactiveText += inactive.At(x, y) == CButtonLook::textColor;
    EXPECT_EQ(0, nInactiveText);
    // The pictures are written only when the variable is set, and this has no part in the result
    // of the test.
    if (const char* dir = getenv("UIX_SCREENSHOT_DIR")) {
        active.Save(CString(dir) + _T("\\autohide_button_active.bmp"));
        inactive.Save(CString(dir) + _T("\\autohide_button_inactive.bmp"));
    }
}

TEST_F(AutoHideTest, ThePinHidesThePaneWhichSlidesEightPixelsATickAndStopsAtTheStrip)
{
    frame.SetForegroundWindow();
    // The clicks go to whatever window is in front at that point, so the test waits up to two
    // seconds for the frame to get there before it moves the mouse.
    PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000);
    CTestPane& pane = DockedPane(1, CSize(100, 250), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    Pump();
    MoveTo(CaptionButtonCenter(pane, UIX_HTAUTOHIDE));
    LeftButton(TRUE);
    LeftButton(FALSE);
    ASSERT_TRUE(pane.IsAutoHideMode());
    Ticks(pane, CUIXDockingControlBar::SLIDE_IN_TIMER);
    EXPECT_FALSE(pane.IsWindowVisible());
    // Takes the cursor off the strip and the pane, so that from here on only the explicit call
    // brings the pane out.
    MoveTo(CPoint(500, 300));

    CRect rectStrip;
    Strip(CBRS_ALIGN_LEFT)->GetWindowRect(rectStrip);
    // InFrame gives positions in the frame's client coordinates, so the strip's rectangle is
    // converted for the comparison with them.
    frame.ScreenToClient(rectStrip);
    pane.GetAutoHideButton()->ShowAttachedWindow(TRUE);
    ASSERT_TRUE(pane.IsSliding());
    EXPECT_EQ(8, pane.GetSlideStep());
    std::vector<int> lefts;
    // Records the left edge after each tick instead of using Ticks, since the path matters here
    // and not just the end.
    for (int n = 0; pane.IsSliding() && n < 50; n++) {
        pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        lefts.push_back(InFrame(&pane).left);
    }
    // Two positions are needed before lefts[0] and lefts[1] may be read, so this has to be an
    // ASSERT.
    ASSERT_GE(lefts.size(), 2u);
    EXPECT_EQ(8, lefts[1] - lefts[0]);
    EXPECT_EQ(rectStrip.right, lefts.back());
    // A pane 100 wide moves 12 times 8, which is 96, and needs a 13th tick for the last 4 pixels.
    // That tick stops at the strip's edge instead of going the full 8 past it.
    EXPECT_EQ(13u, lefts.size());
    EXPECT_TRUE(pane.IsWindowVisible());
}

// Panes pinned by their pins (two on the left, sharing a toolbar, one on the right) and the frame closed with them
// pinned: each side's toolbar goes with the frame before the panes, and no pane then reads the toolbar or its
// button to take itself off (the entry's run with the heap checks fills what was freed, so that such a read
// faults, and the faults are counted); every pane lets go of both.
TEST_F(AutoHideTest, PanesPinnedWhenTheFrameClosesReadNothingOfTheirGoneToolbar)
{
    frame.SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000);
    CTestPane& upper = DockedPane(1, CSize(100, 120), CBRS_ALIGN_LEFT);
    CTestPane& lower = DockedPane(2, CSize(100, 120), CBRS_ALIGN_LEFT);
    CTestPane& right = DockedPane(3, CSize(100, 250), CBRS_ALIGN_RIGHT);
    frame.RecalcLayout();
    Pump();
    for (CTestPane* pPane : {&upper, &lower, &right}) {
        // One pin may have hidden a pane together with its neighbour. Such a pane has no caption
        // on show to click, so it is passed over.
        if (pPane->IsAutoHideMode())
            continue;
        MoveTo(CaptionButtonCenter(*pPane, UIX_HTAUTOHIDE));
        LeftButton(TRUE);
        LeftButton(FALSE);
        ASSERT_TRUE(pPane->IsAutoHideMode()) << pPane->GetDlgCtrlID();
        Ticks(*pPane, CUIXDockingControlBar::SLIDE_IN_TIMER);
        // Moves the cursor away from the strip and the hidden pane before the next pane's pin is
        // looked for.
        MoveTo(CPoint(500, 300));
        Pump();
    }
    ASSERT_TRUE(upper.GetAutoHideToolBar() != NULL && right.GetAutoHideToolBar() != NULL);
    // The two sides must have a toolbar each, so that closing the frame takes down more than one
    // of them with panes attached.
    ASSERT_NE(upper.GetAutoHideToolBar(), right.GetAutoHideToolBar());
    // Made only now, so that just the faults raised from the closing of the frame on are counted.
    FaultWatch faults;
    frame.DestroyWindow();
    EXPECT_EQ(0, faults.Count()) << "a freed toolbar or button was read";
    // The pane objects outlive their windows and can still be asked. Both pointers must be NULL,
    // because a pointer left behind would refer to a toolbar or button that is gone.
    for (CTestPane* pPane : {&upper, &lower, &right}) {
        EXPECT_TRUE(pPane->GetSafeHwnd() == NULL) << pPane->GetDlgCtrlID();
        EXPECT_TRUE(pPane->GetAutoHideToolBar() == NULL && pPane->GetAutoHideButton() == NULL)
            << pPane->GetDlgCtrlID();
    }
}

TEST_F(AutoHideTest, AClosedSlidOutPaneStaysAutoHiddenWhenTheFrameRefusesAndClosesWhenItAgrees)
{
    frame.SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000);
    const struct
    {
        BOOL bRefuse;
        DWORD dwSide;
    } cases[] = {{TRUE, CBRS_ALIGN_LEFT}, {FALSE, CBRS_ALIGN_RIGHT}};
    for (const auto& testCase : cases) {
        const BOOL bRefuse = testCase.bRefuse;
        SCOPED_TRACE(bRefuse);
        // The IDs differ because the sides do. The first pane is still auto-hidden when the second
        // is made, which is why each round has a side to itself.
        CTestPane& pane = HiddenPane(1 + testCase.dwSide, CSize(100, 250), testCase.dwSide);
        Pump();
        frame.refuseClose = bRefuse;
        pane.GetAutoHideButton()->ShowAttachedWindow(TRUE);
        for (int n = 0; pane.IsSliding() && n < 100; n++)
            pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        ASSERT_TRUE(pane.IsWindowVisible());
        // The count before the click lets the test wait for a new question to the frame, not for
        // one from the round before.
        const int nAsks = frame.closeAsks;
        MoveTo(CaptionButtonCenter(pane, UIX_HTCLOSE));
        LeftButton(TRUE);
        LeftButton(FALSE);
        ASSERT_TRUE(PumpUntil([&] { return frame.closeAsks > nAsks; }, 2000));
        // The question is counted before the outcome is carried out, so the remaining messages are
        // let through before the pane's state is checked.
        Pump();
        // The expected values follow from the answer: refused, the pane is still auto-hidden and
        // still shown; agreed, it is neither.
        EXPECT_EQ(bRefuse, pane.IsAutoHideMode());
        EXPECT_EQ(bRefuse, pane.IsWindowVisible());
    }
    frame.refuseClose = FALSE;
}

TEST_F(AutoHideTest, HidingAllBarsHidesAnAutoHiddenPaneWithItsButtonAndNothingSlides)
{
    CTestPane& pane = HiddenPane(1, CSize(100, 250), CBRS_ALIGN_LEFT);
    pane.SetBarStyle(pane.GetBarStyle() | CBRS_HIDE_INPLACE);
    Pump();
    CUIXAutoHideButton* pButton = pane.GetAutoHideButton();
    // The pointer is kept and used again after both calls, so hiding the bars must hide the button
    // and not replace it.
    ASSERT_TRUE(pButton != NULL && pButton->IsVisible());
    frame.Docking().ShowControlBars(FALSE);
    EXPECT_FALSE(pane.IsSliding());
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_FALSE(pButton->IsVisible());
    EXPECT_FALSE(CUIXDockingControlBar::IsHideInAutoHideMode()) << "the class-wide setting comes back";
    frame.Docking().ShowControlBars(TRUE);
    // Showing the bars again restores the state from before: the button is back, while the pane
    // stays hidden behind it and does not slide out.
    EXPECT_FALSE(pane.IsSliding());
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_TRUE(pButton->IsVisible());
    EXPECT_TRUE(pane.IsAutoHideMode());
}

TEST_F(AutoHideTest, SlideModeTwoGrowsWithinTheFullRectangle)
{
    CTestPane& pane = DockedPane(1, CSize(100, 250), CBRS_ALIGN_LEFT);
    // Set before the pane is hidden, so that both the slide in and the slide out are done by
    // resizing instead of moving.
    pane.slideMode = 2;
    frame.RecalcLayout();
    // The last argument is TRUE here, unlike in HiddenPane, because the slide in itself is to be
    // ticked through down to a width of 0.
    ASSERT_TRUE(pane.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, TRUE) != NULL);
    const int nFull = pane.fullRect.Width();
    ASSERT_GT(nFull, 0);
    Ticks(pane, CUIXDockingControlBar::SLIDE_IN_TIMER);
    EXPECT_EQ(0, InFrame(&pane).Width());
    pane.GetAutoHideButton()->ShowAttachedWindow(TRUE);
    std::vector<int> widths;
    for (int n = 0; pane.IsSliding() && n < 50; n++) {
        pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        widths.push_back(InFrame(&pane).Width());
        // The slider follows the inner edge.
        EXPECT_EQ(InFrame(&pane).right, InFrame(pane.GetDefaultSlider()).left);
    }
    // widths.back() may not be called on an empty vector, so a slide that never started has to end
    // the test here.
    ASSERT_FALSE(widths.empty());
    for (int w : widths)
        EXPECT_LE(w, nFull);
    // No width on the way may go over the full one, and the last must equal it exactly, so the
    // final step has to be cut to fit.
    EXPECT_EQ(nFull, widths.back());
}

TEST_F(AutoHideTest, RightToLeftALeftPaneSlidesOutTowardSmallerX)
{
    CTestPane& pane = HiddenPane(1, CSize(120, 200), CBRS_ALIGN_LEFT);
    // A step of 10 is set so that the expected offsets are plain numbers and do not depend on the
    // default step.
    pane.slideStep = 10;
    const struct
    {
        BOOL out;
        BOOL rtl;
        int dx;
    } cases[] = {{TRUE, FALSE, 10}, {FALSE, FALSE, -10}, {TRUE, TRUE, -10}, {FALSE, TRUE, 10}};
    for (const auto& c : cases) {
        CRect rect(100, 0, 200, 50);
        // The rectangle is shifted in place and no window is moved. With its left edge at 100,
        // sliding out gives 110, or 90 when right-to-left; sliding in gives 90, or 110.
        pane.OffsetRectForSlide(rect, c.out, c.rtl);
        EXPECT_EQ(100 + c.dx, rect.left) << c.out << c.rtl;
    }
}

TEST_F(AutoHideTest, TheCheckKeepsThePaneOutWhileItIsFocusedPointedAtOrResized)
{
    CTestPane& pane = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    SlideOut(pane);
    ASSERT_TRUE(pane.IsWindowVisible());
    CRect rectPane, rectSlider;
    pane.GetWindowRect(rectPane);
    pane.GetDefaultSlider()->GetWindowRect(rectSlider);
    // Well outside the pane, its slider and the strip's button, so in the cases that use it the
    // cursor gives no reason to stay out.
    const CPoint ptFar(rectPane.right + 200, rectPane.CenterPoint().y);
    const struct
    {
        const char* name;
        CPoint cursor;
        BOOL focus;
        BOOL resized;
        // One reason at a time is given for staying, and the last row gives none. That row must
        // stay last, because the pane slides in there and every other row needs it to be out.
        BOOL stays;
    } cases[] = {
        {"over the pane", rectPane.CenterPoint(), FALSE, FALSE, TRUE},
        {"over the slider", rectSlider.CenterPoint(), FALSE, FALSE, TRUE},
        {"over the button", ButtonCenterOf(pane), FALSE, FALSE, TRUE},
        {"focused", ptFar, TRUE, FALSE, TRUE},
        {"slider dragged", ptFar, FALSE, TRUE, TRUE},
        {"elsewhere", ptFar, FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        ::SetCursorPos(c.cursor.x, c.cursor.y);
        // Focus goes to the frame first, so that the focused case does not carry over into the
        // rows after it.
        frame.SetFocus();
        if (c.focus)
            pane.SetFocus();
        // The pane's own active flag is cleared as well, so that it cannot stand in for the reason
        // under test.
        pane.active = FALSE;
        pane.SetResizeMode(c.resized);
        // The check returns TRUE when it sends the pane back in, which is the opposite of staying.
        EXPECT_EQ(!c.stays, pane.CheckAutoHideCondition()) << c.name;
        pane.SetResizeMode(FALSE);
        if (!c.stays) {
            Ticks(pane, CUIXDockingControlBar::SLIDE_IN_TIMER);
            EXPECT_FALSE(pane.IsWindowVisible()) << c.name;
        }
    }
}

TEST_F(AutoHideTest, TheCheckKeepsThePaneOutWhileAPopupMenuIsOpen)
{
    CTestPane& pane = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    SlideOut(pane);
    CRect rectPane;
    pane.GetWindowRect(rectPane);
    ::SetCursorPos(rectPane.right + 200, rectPane.CenterPoint().y);
    // Cursor, focus and active flag are all taken away from the pane, so the open menu is the only
    // reason left for it to stay out.
    frame.SetFocus();
    pane.active = FALSE;
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 0x8100, _T("Item"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    // Detach hands the menu handle over, otherwise the CMenu would destroy it at the end of the
    // test while the popup was given it to use. The popup opens clear of the pane.
    ASSERT_TRUE(pPopup->Create(&frame, rectPane.right + 220, rectPane.top + 20, menu.Detach()));
    ASSERT_TRUE(CUIXPopupMenu::GetActivePopupMenu() != NULL);
    EXPECT_FALSE(pane.CheckAutoHideCondition());
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_TRUE(CUIXPopupMenu::GetActivePopupMenu() == NULL);
    // The same call with nothing changed but the closed menu now gives TRUE, which shows that the
    // menu alone had held the pane out.
    EXPECT_TRUE(pane.CheckAutoHideCondition());
}

TEST_F(AutoHideTest, ATickAfterThePaneLostItsSliderMovesNothing)
{
    CTestPane& pane = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    pane.GetAutoHideButton()->ShowAttachedWindow(TRUE);
    ASSERT_TRUE(pane.IsSliding());
    // One tick is let through first, so the slider is lost in the middle of a slide and not before
    // its first step.
    pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    CUIXSlider* pSlider = pane.GetDefaultSlider();
    ASSERT_TRUE(pSlider != NULL);
    ::DestroyWindow(pSlider->GetSafeHwnd());
    // Losing the slider must not take the pane out of auto-hide mode, or the next tick would be
    // ignored for another reason.
    ASSERT_TRUE(pane.IsAutoHideMode());
    const CRect rectBefore = InFrame(&pane);
    pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    // With nothing to slide along, the tick must leave the pane exactly where the last one put it.
    EXPECT_EQ(rectBefore, InFrame(&pane));
}

TEST_F(AutoHideTest, AnotherPaneSlidingOutSlidesTheOpenOneIn)
{
    CTestPane& left = HiddenPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    CTestPane& right = HiddenPane(2, CSize(100, 200), CBRS_ALIGN_RIGHT);
    SlideOut(left);
    ASSERT_TRUE(left.IsWindowVisible());
    right.GetAutoHideButton()->ShowAttachedWindow(TRUE);
    // Showing the right pane has already started the slide of the left one; the left pane has had
    // no message from the test yet.
    EXPECT_TRUE(left.IsSliding());
    left.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_IN_TIMER);
    EXPECT_FALSE(left.IsNotSlidingIn());
    // Each pane has a slide of its own, so the two are ticked to their ends separately and in
    // opposite directions.
    Ticks(left, CUIXDockingControlBar::SLIDE_IN_TIMER);
    EXPECT_FALSE(left.IsWindowVisible());
    Ticks(right, CUIXDockingControlBar::SLIDE_OUT_TIMER);
    EXPECT_TRUE(right.IsWindowVisible());
}

TEST_F(AutoHideTest, CtrlWithThePinHidesTheWholeTreeAndBringsTheSideBack)
{
    // Kept above all other windows so that the real clicks land on the frame; the last line of the
    // test takes this back.
    frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    frame.SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000);
    frame.SetFocus();
    CTestPane& first = DockedPane(1, CSize(150, 300), CBRS_ALIGN_LEFT);
    CTestPane& second = NewPane(2, CSize(150, 300));
    // Docked below the first pane, so that the left side holds more than one pane and Ctrl has a
    // neighbour to take along.
    ASSERT_TRUE(second.DockNextTo(&first, CBRS_ALIGN_BOTTOM));
    frame.RecalcLayout();
    Pump();
    // The press moves the focus, which takes the keys' state from the display again: Ctrl goes down after it.
    MoveTo(CaptionButtonCenter(first, UIX_HTAUTOHIDE));
    LeftButton(TRUE);
    {
        // The key is held only for the release, inside this block, because the pin acts when the
        // button goes up. The block's end lets go of it before anything else is done.
        HeldKey ctrl(VK_CONTROL);
        LeftButton(FALSE);
    }
    EXPECT_TRUE(first.IsAutoHideMode());
    EXPECT_TRUE(second.IsAutoHideMode());
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_FALSE(second.IsWindowVisible());

    // Only the first pane is slid out, yet its pin with Ctrl has to bring back the second one too,
    // which is still hidden.
    SlideOut(first);
    Pump();
    MoveTo(CaptionButtonCenter(first, UIX_HTAUTOHIDE));
    LeftButton(TRUE);
    {
        HeldKey ctrl(VK_CONTROL);
        LeftButton(FALSE);
    }
    MoveTo(CPoint(2, 2));
    EXPECT_FALSE(first.IsAutoHideMode());
    EXPECT_FALSE(second.IsAutoHideMode());
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_TRUE(second.IsWindowVisible());
    // No toolbar may stay behind on the strip once both panes are docked again.
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetControlBarList().IsEmpty());
    frame.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

TEST_F(AutoHideTest, APaneAtASideWithoutAutoHideHasNoPin)
{
    // Narrows what SetUp enabled to the left side alone, so the same two panes show both outcomes.
    frame.Docking().m_dwEnabledAutoHideBars = CBRS_ALIGN_LEFT;
    CTestPane& left = DockedPane(1, CSize(100, 200), CBRS_ALIGN_LEFT);
    CTestPane& right = DockedPane(2, CSize(100, 200), CBRS_ALIGN_RIGHT);
    frame.RecalcLayout();
    // Nothing is moved or resized; SWP_FRAMECHANGED makes the system have the non-client area
    // worked out again, and the captions with it, under the narrowed setting.
    left.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    right.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_FALSE(left.FindButtonByHitCode(UIX_HTAUTOHIDE)->hidden);
    EXPECT_TRUE(right.FindButtonByHitCode(UIX_HTAUTOHIDE)->hidden);
    // The missing pin is not the only bar: asking for the toggle directly must have no effect at
    // this side either.
    right.ToggleAutoHide();
    EXPECT_FALSE(right.IsAutoHideMode());
    left.ToggleAutoHide();
    EXPECT_TRUE(left.IsAutoHideMode());
}

TEST_F(AutoHideTest, ATabbedBarHidesItsTabsAsOneGroupAndTheGroupComesBackAsTabs)
{
    CUIXDockingControlBar* pTabbed = TabbedPair(1, 2, CSize(150, 300));
    ASSERT_TRUE(pTabbed != NULL);
    CTestPane& first = *panes[0];
    CTestPane& second = *panes[1];
    frame.RecalcLayout();
    // The call goes to the tabbed bar, but it is the two tabs that become auto-hidden, each with a
    // toolbar of its own in a common group.
    pTabbed->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT, NULL, FALSE);
    ASSERT_TRUE(first.IsAutoHideMode());
    ASSERT_TRUE(second.IsAutoHideMode());
    CUIXAutoHideToolBar* pFirstBar = first.GetAutoHideToolBar();
    CUIXAutoHideToolBar* pSecondBar = second.GetAutoHideToolBar();
    EXPECT_TRUE(pFirstBar->IsFirstInGroup());
    EXPECT_FALSE(pFirstBar->IsLastInGroup());
    EXPECT_TRUE(pSecondBar->IsLastInGroup());
    // The tab that was active (the one that joined last) is the active member.
    EXPECT_TRUE(pSecondBar->IsActiveInGroup());
    EXPECT_FALSE(pFirstBar->IsActiveInGroup());

    // Showing the other member's pane makes it the active one.
    first.GetAutoHideButton()->ShowAttachedWindow(TRUE);
    EXPECT_TRUE(pFirstBar->IsActiveInGroup());
    EXPECT_FALSE(pSecondBar->IsActiveInGroup());
    Ticks(first, CUIXDockingControlBar::SLIDE_OUT_TIMER);

    // Called on the strip with no particular toolbar, it brings back the whole group at once,
    // though only the first pane had been slid out.
    Strip(CBRS_ALIGN_LEFT)->UnSetAutoHideMode(NULL);
    EXPECT_FALSE(first.IsAutoHideMode());
    EXPECT_FALSE(second.IsAutoHideMode());
    EXPECT_TRUE(first.IsTabbed());
    EXPECT_TRUE(second.IsTabbed());
    // Being tabbed is not enough: both must be in the same tabbed bar, or the group would have
    // come back as two.
    EXPECT_EQ(first.GetParentTabbedBar(), second.GetParentTabbedBar());
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT)->GetControlBarList().IsEmpty());
}

// A pane hidden by its pin, slid out and pinned back by real input is an ordinary docked pane again: shown, and
// dragged by its caption it floats. Tabs come back shown in the tabbed bar they left.
void AutoHideTest::RoundTripThenDrag(BOOL bTabbed)
{
    // In front of every other program's window for the clicks.
    frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    frame.SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000);
    // The click goes to the bar that has the caption, the tabbed bar or the pane itself. The state
    // is then followed on panes[0], which is the first tab or the only pane.
    CUIXDockingControlBar* pPane = bTabbed ? TabbedPair(1, 2, CSize(150, 250)) : &DockedPane(1, CSize(150, 250));
    ASSERT_TRUE(pPane != NULL);
    CTestPane& first = *panes[0];
    frame.RecalcLayout();
    Pump();
    MoveTo(CaptionButtonCenter(*pPane, UIX_HTAUTOHIDE));
    LeftButton(TRUE);
    LeftButton(FALSE);
    ASSERT_TRUE(first.IsAutoHideMode());
    Ticks(first, CUIXDockingControlBar::SLIDE_IN_TIMER);
    // Another pane hidden at the side after it: the strip stays, loses only the pinned-back pane's buttons and
    // moves the other's up.
    HiddenPane(9, CSize(120, 200), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    Pump();
    SlideOut(first);
    Pump();
    // Pressed off the first press's point: the system would take two presses there for a double click.
    const CPoint ptOff(::GetSystemMetrics(SM_CXDOUBLECLK) / 2 + 1, ::GetSystemMetrics(SM_CYDOUBLECLK) / 2 + 1);
    MoveTo(CaptionButtonCenter(first, UIX_HTAUTOHIDE) + ptOff);
    LeftButton(TRUE);
    LeftButton(FALSE);
    ASSERT_FALSE(first.IsAutoHideMode());
    // Tabs are shown through their tabbed bar, so for them its visibility counts and not the tab's
    // own. A pane in a mini-frame is floating and does not count as docked back.
    const auto shown = [&] {
        CWnd* pShown = bTabbed ? (CWnd*)first.GetParentTabbedBar() : &first;
        return pShown != NULL && pShown->IsWindowVisible() && first.GetParentMiniFrame() == NULL;
    };
    ASSERT_TRUE(PumpUntil(shown, 2000));
    Pump();
    CRect rectStrip;
    Strip(CBRS_ALIGN_LEFT)->GetClientRect(rectStrip);
    // A strip without area would have no pixels to compare, and the repaint check below would then
    // pass without having looked at anything.
    ASSERT_FALSE(rectStrip.IsRectEmpty());
    // Counts the pixels that differ once the strip is painted afresh. Any difference means the
    // screen still held an old picture of the buttons.
    EXPECT_EQ(0, PixelsARepaintChanges(*Strip(CBRS_ALIGN_LEFT))) << "the strip shows the buttons it lost";

    CUIXDockingControlBar* pDragged = bTabbed ? (CUIXDockingControlBar*)first.GetParentTabbedBar() : &first;
    ASSERT_TRUE(pDragged != NULL);
    CRect rectPane;
    pDragged->GetWindowRect(rectPane);
    // A point inside the caption, half its height down and 20 pixels in from the left, away from
    // the buttons.
    const CPoint ptCaption(rectPane.left + 20, rectPane.top + pDragged->GetCaptionHeight() / 2 + 1);
    MoveTo(ptCaption);
    LeftButton(TRUE);
    // A short move with the button down first, then the long ones, as in a real drag. The release
    // comes 210 to the right of the press and 70 below it.
    MoveTo(ptCaption + CPoint(10, 10));
    MoveTo(ptCaption + CPoint(200, 60));
    MoveTo(ptCaption + CPoint(210, 70));
    LeftButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return first.GetParentMiniFrame() != NULL; }, 2000)) << "the pane stayed docked";
    frame.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

TEST_F(AutoHideTest, TabsPinnedBackAreDraggedByTheirCaption)
{
    RoundTripThenDrag(TRUE);
}

TEST_F(AutoHideTest, InSmartModeAPanePinnedBackIsDraggedByItsCaption)
{
    // The docking mode is static. An ASSERT that fails inside the helper leaves only the helper,
    // so the standard mode is still set again afterwards.
    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART, 0);
    RoundTripThenDrag(FALSE);
    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
}
