// Toolbar layout, painting and mouse on real windows: the overflow into the customize button over a table of
// bar lengths, wrapped rows, separators that take no room, groups started by dragging, the rebar band's size;
// clicks, hot tracking and customize-mode selection and stretching through real messages; the paint pass into
// 32-bit DIB sections through a look that paints faces in one colour per state.
#include "UIXCustomizeButton.h"
#include "UIXGlobalData.h"
#include "UIXReBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "toolbars_test_res.h"
#include "toolbars_testing.h"

#include <afxole.h>
#include <afxpriv.h>

#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace layout_test {

namespace {

// Letters stand for offsets from this id: 'A' is 4500, 'B' 4501 and so on. Tests turn ids back
// into letters by subtracting it.
const UINT kCmd = 4500;

// A frame that keeps the commands and status texts its bars send it.
class CRecordingFrame : public CFrameWnd
{
public:
    CRecordingFrame()
    {
        // With this flag on, MFC disables menu commands that have no handler, and this frame
        // handles none of the test commands.
        m_bAutoMenuEnable = FALSE;
        Create(NULL, _T("Bars"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300));
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages are noted before the base class handles them and are passed on in either case,
        // so recording does not change the frame's behaviour. The low word of wParam is the
        // command id.
        if (message == WM_COMMAND)
            commands.push_back((UINT)LOWORD(wParam));
        if (message == WM_SETMESSAGESTRING)
            statusTexts.push_back((UINT)wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<UINT> commands;
    std::vector<UINT> statusTexts;
};

// A control button that can be stretched and keeps the width it was given.
class CStretchButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CStretchButton)
public:
    // DECLARE_SERIAL creates objects through the default constructor, so it has to set the width
    // as well; both constructors start at 60.
    CStretchButton() : width(60) {}
    CStretchButton(UINT uiCmd) : CUIXToolbarButton(uiCmd, -1), width(60) {}
    BOOL CanBeStretched() const override { return TRUE; }
    void OnSize(int iSize) override { width = iSize; }
    // The stored width is reported instead of a measured one, so a width set through OnSize is
    // still there after the next layout. The height follows the bar's default.
    CSize OnCalculateSize(CDC*, const CSize& sizeDefault, BOOL) override { return CSize(width, sizeDefault.cy); }
    // The cast is unchecked, so the source must be a CStretchButton too. Without this override a
    // copy would keep its own width and not the source's.
    void CopyFrom(const CUIXToolbarButton& src) override
    {
        CUIXToolbarButton::CopyFrom(src);
        width = ((const CStretchButton&)src).width;
    }
    int width;
};
IMPLEMENT_SERIAL(CStretchButton, CUIXToolbarButton, 1)

// The letters of the buttons in a list ('A' for kCmd).
std::string Letters(const CObList& list)
{
    std::string text;
    // GetNext moves the position on and leaves NULL after the last entry, so an empty list gives
    // an empty string. The letters keep the list's order, which lets a test check the order of the
    // hidden buttons.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        text += (char)('A' + (((CUIXToolbarButton*)list.GetNext(pos))->CommandId - kCmd));
    return text;
}

// Each test gets a new frame and one top-aligned bar in it. Tests fill the bar, fix its client
// width, send it mouse messages in client coordinates and then read the bar's state or what the
// frame recorded.
class ToolbarLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = std::make_unique<CRecordingFrame>();
        ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
        frame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        // Both values are static and shared by all bars, so a test that turned customizing on
        // would affect the next one. They are reset while the bar still exists, so the selection
        // does not point to a destroyed window.
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXToolBar::SelectedToolBar = NULL;
        bar.DestroyWindow();
        frame->DestroyWindow();
        frame.release(); // a frame window deletes itself
    }
    // Buttons 'A'... for the letters, '|' for separators.
    // Buttons 'A'... for the letters, '|' for separators; every button shows image 0.
    void Fill(const char* layout) { FillBar(bar, layout, kCmd, 0); }
    // Gives the bar a client area of the width (and the height of one row unless given).
    void SetClientWidth(int nWidth, int nHeight = -1)
    {
        // The bar's borders are the difference between its window and client rectangles and are
        // added to the wanted size. With a window 304 wide and a client area of 300, asking for
        // 200 sets the window to 204.
        CRect rectWindow, rectClient;
        bar.GetWindowRect(rectWindow);
        bar.GetClientRect(rectClient);
        if (nHeight < 0)
            nHeight = bar.GetRowHeight();
        bar.SetWindowPos(NULL, 0, 0, nWidth + rectWindow.Width() - rectClient.Width(),
                         nHeight + rectWindow.Height() - rectClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CPoint Center(int iIndex) { return CRect(bar.GetButton(iIndex)->Rect).CenterPoint(); }
    // SendMessage returns after the bar has handled the message, so a test can check the result on
    // the next line without pumping.
    void Send(UINT message, WPARAM wParam, CPoint point)
    {
        bar.SendMessage(message, wParam, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint ptDown, CPoint ptUp)
    {
        // The move comes first so that the bar has seen the mouse over the button before the
        // press, as it would with a real mouse.
        Send(WM_MOUSEMOVE, 0, ptDown);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, ptDown);
        Send(WM_LBUTTONUP, 0, ptUp);
    }

    std::unique_ptr<CRecordingFrame> frame;
    CUIXToolBar bar;
};

} // namespace

// The widths are built from the measured button width w and chevron width c, so the table does not
// depend on the look's sizes. One pixel is the left margin, hence 1 + 6 * w for six buttons.
TEST_F(ToolbarLayoutTest, ShortBarHidesButtonsIntoTheChevronInOrder)
{
    Fill("ABCDEF");
    // The command is 0 here, which lets the chevron vanish when nothing is hidden. The next test
    // gives it a command and expects the opposite.
    bar.EnableCustomizeButton(TRUE, 0, _T("Options"));
    ASSERT_NE(nullptr, bar.CustomizeButton);
    // Wide enough for all six buttons to be laid out, so that the first one has a rectangle to
    // measure.
    SetClientWidth(600);
    const int w = bar.GetButton(0)->Rect.right - bar.GetButton(0)->Rect.left;
    ASSERT_GT(w, 0);
    CClientDC dc(&bar);
    // A separate chevron is measured because the bar's own one is hidden and has an empty
    // rectangle while everything fits.
    CCustomizeButton probe;
    const int c = probe.OnCalculateSize(&dc, CSize(w, 22), TRUE).cx;
    ASSERT_GT(c, 0);
    // With w = 23 and c = 12, for example, 139 pixels hold all six buttons, 138 hide F, 82 leave A
    // to C beside the chevron, and 81 hide C as well.
    const struct
    {
        int width;
        const char* hidden;
    } cases[] = {
        {1 + 6 * w, ""},          // everything fits; with nothing hidden the chevron takes no room
        {1 + 6 * w - 1, "F"},     // the last button no longer fits
        {1 + 3 * w + c, "DEF"},   // three buttons and the chevron
        {1 + 3 * w + c - 1, "CDEF"},
        {c, "ABCDEF"},
        {1 + 6 * w + 40, ""},     // longer again empties the list
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.width);
        SetClientWidth(test.width);
        CRect rectClient;
        bar.GetClientRect(rectClient);
        // The boundaries are exact to the pixel, so the case is worthless unless the window really
        // took the requested client width.
        ASSERT_EQ(test.width, rectClient.Width());
        EXPECT_EQ(test.hidden, Letters(bar.CustomizeButton->HiddenButtons));
        // The hidden list and the buttons' own flags are two records of the same decision and must
        // agree for each button.
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(strchr(test.hidden, 'A' + i) != NULL, bar.GetButton(i)->IsHidden) << i;
        CRect rectChevron = bar.CustomizeButton->Rect;
        if (*test.hidden == 0) {
            EXPECT_TRUE(bar.CustomizeButton->IsHidden);
            EXPECT_TRUE(rectChevron.IsRectNull());
        } else {
            EXPECT_FALSE(bar.CustomizeButton->IsHidden);
            // The chevron ends one pixel before the client's right edge, so its rectangle is c - 1
            // wide, though c pixels are reserved. It takes the full client height.
            EXPECT_EQ(CRect(rectClient.right - c, rectClient.top, rectClient.right - 1, rectClient.bottom), rectChevron);
            // A hidden button is no target of the mouse.
            int iFirstHidden = test.hidden[0] - 'A';
            EXPECT_NE(iFirstHidden, bar.HitTest(CRect(bar.GetButton(iFirstHidden)->Rect).CenterPoint()));
        }
    }
}

TEST_F(ToolbarLayoutTest, ChevronWithCommandIsAlwaysShownAndReservesRoom)
{
    Fill("ABC");
    bar.EnableCustomizeButton(TRUE, 4999, _T("Options"));
    SetClientWidth(600);
    const int w = bar.GetButton(0)->Rect.right - bar.GetButton(0)->Rect.left;
    // Room for the margin and three buttons with two pixels to spare. A bar whose chevron has no
    // command would show all three here.
    SetClientWidth(1 + 3 * w + 2);
    // The third button would fit but for the chevron's room.
    EXPECT_EQ("C", Letters(bar.CustomizeButton->HiddenButtons));
    EXPECT_FALSE(bar.CustomizeButton->IsHidden);
    // Disabling removes it from the bar.
    bar.EnableCustomizeButton(FALSE, 0, _T(""));
    EXPECT_EQ(nullptr, bar.CustomizeButton);
    EXPECT_EQ(3, bar.GetCount());
}

TEST_F(ToolbarLayoutTest, WrappedRowsAndSeparatorsThatTakeNoRoom)
{
    // The indexes used below are A 0, B 1, the separators 2 and 3, and C 4.
    Fill("AB||C");
    SetClientWidth(600, 100);
    CUIXToolbarButton* pFirstSeparator = bar.GetButton(2);
    CUIXToolbarButton* pDoubled = bar.GetButton(3);
    EXPECT_FALSE(pFirstSeparator->IsHidden);
    EXPECT_GT(pFirstSeparator->Rect.right - pFirstSeparator->Rect.left, 0);
    // The doubled separator is hidden and C follows the first one directly.
    EXPECT_TRUE(pDoubled->IsHidden);
    EXPECT_TRUE(CRect(pDoubled->Rect).IsRectEmpty());
    EXPECT_EQ(pFirstSeparator->Rect.right, bar.GetButton(4)->Rect.left);

    // Wrapped to the width of two buttons: the wrap falls on the last separator before C, and C starts the
    // second row, 5 pixels below the first.
    const int w = bar.GetButton(0)->Rect.right - bar.GetButton(0)->Rect.left;
    // The width is the left margin and two buttons, which leaves nothing for a separator, so the
    // two rows are A B and C.
    EXPECT_EQ(2, bar.WrapToolBar(2 * w + 1));
    EXPECT_TRUE(bar.GetButton(3)->Wrap);
    // The wrap flags are set by now; this call turns them into rectangles, so the positions must
    // be read after it.
    bar.AdjustLocations();
    const int nRowHeight = bar.GetRowHeight();
    EXPECT_EQ(bar.GetButton(0)->Rect.top + nRowHeight + 5, bar.GetButton(4)->Rect.top);
    EXPECT_EQ(1, bar.GetButton(4)->Rect.left);
    // Two rows and one gap of 5: with a row height of 28 the second row starts 33 below the first
    // one's top, and the whole bar is 61 high.
    EXPECT_EQ(2 * nRowHeight + 5, bar.CalcSize(FALSE).cy);

    // A separator that starts a row takes no room there.
    for (int i = 0; i < bar.GetCount(); i++)
        bar.GetButton(i)->Wrap = i == 1;
    // With the wrap moved to B, both separators fall at the head of the second row. Both are
    // hidden, and C still starts at the left margin of 1.
    bar.AdjustLocations();
    EXPECT_TRUE(pFirstSeparator->IsHidden);
    EXPECT_TRUE(pDoubled->IsHidden);
    EXPECT_EQ(1, bar.GetButton(4)->Rect.left);
    EXPECT_EQ(bar.GetButton(0)->Rect.top + nRowHeight + 5, bar.GetButton(4)->Rect.top);
    // The invalidate rectangle of a wrapping button covers the gap under its row.
    CRect rectGap;
    // Button 1 is the one that wraps, so the area to repaint is the 5-pixel gap below it, across
    // the whole client width and not just under the button.
    bar.GetButtonInvalidateRect(bar.GetButton(1), rectGap, TRUE);
    EXPECT_EQ(bar.GetButton(1)->Rect.bottom, rectGap.top);
    EXPECT_EQ(5, rectGap.Height());
    CRect rectClient;
    bar.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.Width(), rectGap.Width());
}

TEST_F(ToolbarLayoutTest, DockedBarSizesToOneRowAndStretches)
{
    Fill("ABC|D");
    const int w = bar.GetColumnWidth();
    CSize size = bar.CalcLayout(LM_HORZ | LM_HORZDOCK);
    // Shrinking an empty rectangle by the borders gives negative sizes. Borders of 2 on each side
    // give a width of -4, so subtracting it below adds 4 to the content size.
    CRect rectInside(0, 0, 0, 0);
    bar.CalcInsideRect(rectInside, TRUE);
    CSize sizeContent = bar.CalcSize(FALSE);
    EXPECT_EQ(sizeContent.cx - rectInside.Width(), size.cx);
    EXPECT_EQ(bar.GetRowHeight() - rectInside.Height(), size.cy);
    // Four buttons and the left margin are the least the content can need; the separator comes on
    // top, hence a lower bound and not an exact value.
    EXPECT_GE(sizeContent.cx, 1 + 4 * w);
    // 32767 is the length a control bar reports to mean as long as the dock row allows.
    EXPECT_EQ(32767, bar.CalcLayout(LM_HORZ | LM_HORZDOCK | LM_STRETCH).cx);
    // A bar in no dock bar keeps the stretched width as its floating width.
    CSize sizeStretched = bar.StretchBar(2 * w + 1, FALSE);
    EXPECT_EQ(sizeStretched.cx, bar.MRUWidth);
}

TEST_F(ToolbarLayoutTest, ABarThatIsATabsPageFillsThePageArea)
{
    CUIXTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CUIXTabWnd::style3D, CRect(0, 40, 400, 240), frame.get(), 102));
    CUIXToolBar page;
    ASSERT_TRUE(page.Create(&tabs, WS_CHILD | WS_VISIBLE | CBRS_TOP, 103));
    FillBar(page, "AB", kCmd, 0);
    tabs.AddTab(&page, _T("Bar"), (UINT)-1, FALSE);
    // Its own layout would make it one row high; as a page it takes the whole page area, however often it lays out.
    page.SetWindowPos(NULL, 0, 0, 50, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window was just shrunk to 50 x 20, so a page area that is filled afterwards is the work
    // of this call and not left over from adding the tab.
    page.AdjustBarSize();
    CRect rectArea, rectPage;
    tabs.GetWndArea(rectArea);
    page.GetWindowRect(rectPage);
    EXPECT_EQ(rectArea.Size(), rectPage.Size());
    // Shows that the two sizes really differ: if the bar's own layout were as high as the page
    // area, the comparison above would prove nothing.
    EXPECT_GT(rectPage.Height(), page.CalcFixedLayout(FALSE, TRUE).cy);
    // The page is taken off the tabs before either window is destroyed, and both go before the
    // fixture destroys the frame that holds them.
    tabs.RemoveAllTabs();
    page.DestroyWindow();
    tabs.DestroyWindow();
}

TEST_F(ToolbarLayoutTest, GroupsStartWithDragsOfMoreThanFivePixels)
{
    Fill("ABC");
    SetClientWidth(300);
    CPoint ptStart = Center(1);
    // The cases run in order on the same bar, each starting from the last one's result. 5 is too
    // short, 6 puts a separator before B, 3 and -5 leave it there, and -6 removes it.
    const struct
    {
        int dx;
        const char* after;
    } cases[] = {{5, "ABC"}, {6, "A|BC"}, {3, "A|BC"}, {-5, "A|BC"}, {-6, "ABC"}};
    for (const auto& test : cases) {
        // B moves from index 1 to 2 once the separator is in, so it is looked up by its command
        // each time.
        CUIXToolbarButton* pB = bar.GetButton(bar.CommandToIndex(kCmd + 1));
        bar.StartGroupByDrag(pB, ptStart, ptStart + CPoint(test.dx, 0));
        std::string layout;
        for (int i = 0; i < bar.GetCount(); i++)
            layout += bar.GetButton(i)->IsSeparator() ? '|' : (char)('A' + bar.GetButton(i)->CommandId - kCmd);
        EXPECT_EQ(test.after, layout) << test.dx;
    }
    // The first button never starts a group.
    bar.StartGroupByDrag(bar.GetButton(0), ptStart, ptStart + CPoint(20, 0));
    EXPECT_EQ(3, bar.GetCount());
}

TEST_F(ToolbarLayoutTest, LargeIconsDoubleTheSizes)
{
    // The sizes are static and shared by all bars, so they are kept here and put back at the end
    // for the tests that follow.
    CSize sizeButton = CUIXToolBar::DefaultButtonSize;
    CSize sizeImage = CUIXToolBar::DefaultImageSize;
    CUIXToolBar::SetSizes(CSize(23, 22), CSize(16, 15));
    Fill("AB");
    CUIXToolBar::SetLargeIcons(TRUE);
    EXPECT_EQ(CSize(46, 44), CUIXToolBar::CurrentButtonSize);
    EXPECT_EQ(CSize(32, 30), CUIXToolBar::CurrentImageSize);
    // The look's extra border is added after the doubling and is not doubled itself: the size is
    // 46 x 44 plus the border, against 23 x 22 plus the same border for small icons.
    EXPECT_EQ(CSize(46, 44) + CUIXVisualManager::GetInstance()->GetButtonExtraBorder(), bar.GetButtonSize());
    // One bar can leave large icons while the shared setting stays on, and its buttons then go
    // back to the small size.
    bar.EnableLargeIcons(FALSE);
    EXPECT_EQ(CSize(23, 22) + CUIXVisualManager::GetInstance()->GetButtonExtraBorder(), bar.GetButtonSize());
    CUIXToolBar::SetLargeIcons(FALSE);
    EXPECT_EQ(CSize(23, 22), CUIXToolBar::CurrentButtonSize);
    EXPECT_EQ(CSize(16, 15), CUIXToolBar::CurrentImageSize);
    CUIXToolBar::SetSizes(sizeButton, sizeImage);
}

TEST(ToolbarReBar, BandReceivesTheBarsSize)
{
    // The frame is made with new because a frame window deletes itself when its window is
    // destroyed; DestroyWindow at the end therefore frees it as well.
    CRecordingFrame* pFrame = new CRecordingFrame;
    CUIXReBar rebar;
    ASSERT_TRUE(rebar.Create(pFrame));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&rebar, WS_CHILD | WS_VISIBLE | CBRS_TOP, 102));
    for (int i = 0; i < 5; i++)
        bar.InsertButton(new CUIXToolbarButton(kCmd + i, 0));
    ASSERT_TRUE(rebar.AddBar(&bar));
    bar.RecalcLayout();
    REBARBANDINFO info = {};
    // The common control tells versions of this structure apart by its size, so cbSize must be set
    // before the call. fMask then selects which fields are filled.
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
    ASSERT_TRUE(rebar.SendMessage(RB_GETBANDINFO, 0, (LPARAM)&info));
    EXPECT_EQ(bar.GetSafeHwnd(), info.hwndChild);
    // As in the docked size test, the empty rectangle turns the borders into negative numbers, so
    // subtracting them gives the content plus the borders.
    CRect rectInside(0, 0, 0, 0);
    bar.CalcInsideRect(rectInside, TRUE);
    CSize size = bar.CalcSize(FALSE);
    EXPECT_EQ((UINT)(size.cx - rectInside.Width()), info.cxIdeal);
    EXPECT_EQ((UINT)(size.cy - rectInside.Height()), info.cyMinChild);
    // The least width is that of one default button, far below the ideal width, so the band can
    // shrink while the bar hides the rest.
    EXPECT_EQ((UINT)CUIXToolBar::DefaultButtonSize.cx, info.cxMinChild);
    // The windows go from the innermost outwards: the bar, then the rebar that holds it, then the
    // frame.
    bar.DestroyWindow();
    rebar.DestroyWindow();
    pFrame->DestroyWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

TEST_F(ToolbarLayoutTest, ClickSendsTheCommandOnlyWhenReleasedOverTheButton)
{
    Fill("AB");
    SetClientWidth(300);
    Click(Center(0), Center(0));
    EXPECT_EQ(std::vector<UINT>{kCmd}, frame->commands);
    // A finished click has to leave nothing behind: no pressed index, no pressed style and no
    // mouse capture. A capture left behind would draw later mouse messages to the bar.
    EXPECT_EQ(-1, bar.PressedIndex);
    EXPECT_EQ(0u, bar.GetButton(0)->Style & TBBS_PRESSED);
    EXPECT_EQ(nullptr, CWnd::GetCapture());

    frame->commands.clear();
    // Released over B, the press sends neither A's command nor B's. The next click is released
    // over the empty part of the bar, with the same result.
    Click(Center(0), Center(1));
    EXPECT_TRUE(frame->commands.empty());
    Click(Center(0), CPoint(290, 5));
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_EQ(0u, bar.GetButton(0)->Style & TBBS_PRESSED);
}

TEST_F(ToolbarLayoutTest, DisabledButtonDoesNotPressAndCheckBoxesToggle)
{
    Fill("AB");
    SetClientWidth(300);
    bar.GetButton(0)->SetStyle(TBBS_DISABLED);
    Send(WM_MOUSEMOVE, 0, Center(0));
    // A disabled button takes neither the press nor the capture, so the release that follows finds
    // nothing to complete and no command goes out.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Center(0));
    EXPECT_EQ(-1, bar.PressedIndex);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    Send(WM_LBUTTONUP, 0, Center(0));
    EXPECT_TRUE(frame->commands.empty());

    // An indeterminate check box becomes checked.
    bar.GetButton(1)->SetStyle(TBBS_CHECKBOX | TBBS_INDETERMINATE);
    Click(Center(1), Center(1));
    // The whole style is compared, so this also shows that the indeterminate and pressed bits are
    // gone. The second click then removes the check again.
    EXPECT_EQ((UINT)(TBBS_CHECKBOX | TBBS_CHECKED), bar.GetButton(1)->Style);
    Click(Center(1), Center(1));
    EXPECT_EQ((UINT)TBBS_CHECKBOX, bar.GetButton(1)->Style);
}

TEST_F(ToolbarLayoutTest, HotTrackingAndStatusTexts)
{
    Fill("A|B");
    SetClientWidth(300);
    // The separator is index 1, so B is index 2 in this layout.
    Send(WM_MOUSEMOVE, 0, Center(2));
    EXPECT_EQ(2, bar.HotIndex);
    EXPECT_TRUE(bar.IsButtonHighlighted(2));
    Send(WM_MOUSEMOVE, 0, Center(1)); // the separator is never hot
    EXPECT_EQ(-1, bar.HotIndex);
    Send(WM_MOUSEMOVE, 0, Center(0));
    EXPECT_EQ(0, bar.HotIndex);
    Send(WM_MOUSEMOVE, 0, CPoint(290, 5));
    EXPECT_EQ(-1, bar.HotIndex);
    // One entry for each change: B's text, idle over the separator, A's text, idle over the empty
    // part. The idle text is sent each time the hot button is lost.
    EXPECT_EQ((std::vector<UINT>{kCmd + 1, AFX_IDS_IDLEMESSAGE, kCmd, AFX_IDS_IDLEMESSAGE}), frame->statusTexts);
}

TEST_F(ToolbarLayoutTest, LeavingTheBarDropsTheHotButtonUnlessFocusOrHelpModeHoldIt)
{
    Fill("A|B");
    SetClientWidth(300);
    const UINT kIdle = AFX_IDS_IDLEMESSAGE;
    enum Setting { kPlain, kFocusOnBar, kHelpMode, kNothingHot };
    // Focus on the bar keeps the button hot but ends tracking, while help mode keeps both. With
    // nothing hot, leaving still sends the idle text, just as in the plain case.
    const struct {
        const char* name;
        Setting setting;
        int hotAfter;
        BOOL trackingAfter;
        std::vector<UINT> statusTexts; // sent by the leave message
    } cases[] = {
        {"plain", kPlain, -1, FALSE, {kIdle}},
        {"the focus is on the bar", kFocusOnBar, 2, FALSE, {}},
        {"help mode", kHelpMode, 2, TRUE, {}},
        {"nothing hot", kNothingHot, -1, FALSE, {kIdle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame takes the focus so that a case does not run with the focus still on the bar,
        // which would keep its button hot.
        frame->SetFocus();
        Send(WM_MOUSEMOVE, 0, c.setting == kNothingHot ? CPoint(290, 5) : Center(2));
        ASSERT_EQ(c.setting == kNothingHot ? -1 : 2, bar.HotIndex);
        // Moving over the empty part of the bar also starts tracking, so all four cases enter the
        // leave message with it on.
        ASSERT_TRUE(bar.Tracking);
        if (c.setting == kFocusOnBar) {
            bar.SetFocus();
            ASSERT_EQ(bar.GetSafeHwnd(), ::GetFocus());
        }
        if (c.setting == kHelpMode)
            CUIXToolBar::SetHelpMode(TRUE);
        // The move above has sent texts of its own; they are dropped so that only those of the
        // leave message are compared.
        frame->statusTexts.clear();
        bar.SendMessage(WM_MOUSELEAVE);
        EXPECT_EQ(c.hotAfter, bar.HotIndex);
        EXPECT_EQ(c.hotAfter >= 0, bar.IsButtonHighlighted(2));
        EXPECT_EQ(c.trackingAfter, bar.Tracking);
        EXPECT_EQ(c.statusTexts, frame->statusTexts);
        // Help mode must end before the leaves below, since in that mode a leave message keeps the
        // hot button and the tracking.
        CUIXToolBar::SetHelpMode(FALSE);
        // The next case starts with nothing hot.
        frame->SetFocus();
        // The first leave drops a button that the focus or help mode held. The move over the empty
        // part turns tracking on again, and the last leave ends it.
        bar.SendMessage(WM_MOUSELEAVE);
        Send(WM_MOUSEMOVE, 0, CPoint(290, 5));
        bar.SendMessage(WM_MOUSELEAVE);
    }
}

namespace {

// The drag loop of the tests: Escape ends the drag at once.
HRESULT STDAPICALLTYPE NoDrag(LPDATAOBJECT, LPDROPSOURCE pDropSource, DWORD, LPDWORD pdwEffect)
{
    // The source is told of Escape as OLE would tell it, so its own state matches the cancelled
    // result returned below.
    pDropSource->QueryContinueDrag(TRUE, 0);
    *pdwEffect = DROPEFFECT_NONE;
    return DRAGDROP_S_CANCEL;
}

// The drag loop of the tests that leave the bar: over the bar a move, then off it, then Escape. The cursor the
// thread shows after each of the four calls to the source is kept.
CUIXToolBar* g_pLoopBar = NULL;
// The replacement drag function has OLE's fixed signature and takes no test data, so the bar and
// the cursors go through globals. The test sets the one and clears the other before the press.
std::vector<HCURSOR> g_loopCursors;

// Stands in for OLE's drag loop and runs inside the bar's handling of the button press. It calls
// the bar's drop target and the drag source by hand, in the order a real drag would, with no real
// mouse movement.
HRESULT STDAPICALLTYPE LeaveThenEscape(LPDATAOBJECT pDataObject, LPDROPSOURCE pDropSource, DWORD, LPDWORD pdwEffect)
{
    COleDataObject data;
    // FALSE leaves the data object's reference with the caller, so the local wrapper does not
    // release it when it goes.
    data.Attach(pDataObject, FALSE);
    CPoint ptOver = CRect(g_pLoopBar->GetButton(2)->Rect).CenterPoint();
    const DROPEFFECT effect = g_pLoopBar->DropTarget.OnDragEnter(g_pLoopBar, &data, MK_LBUTTON, ptOver);
    // The source is given the effect the bar itself answered, so the first cursor depends on the
    // bar accepting its own button.
    pDropSource->GiveFeedback(effect);
    g_loopCursors.push_back(::GetCursor());
    pDropSource->QueryContinueDrag(FALSE, MK_LBUTTON);
    g_loopCursors.push_back(::GetCursor());
    g_pLoopBar->DropTarget.OnDragLeave(g_pLoopBar);
    // The drag goes on with the mouse button still down, but off the bar. This call is where the
    // source has to switch to the remove cursor; the feedback call after it must not switch it
    // back.
    pDropSource->QueryContinueDrag(FALSE, MK_LBUTTON);
    g_loopCursors.push_back(::GetCursor());
    pDropSource->GiveFeedback(DROPEFFECT_NONE);
    g_loopCursors.push_back(::GetCursor());
    // TRUE reports Escape, which ends the drag while the mouse is still off the bar. Without it,
    // leaving the bar would mean that the button is to be removed.
    pDropSource->QueryContinueDrag(TRUE, MK_LBUTTON);
    *pdwEffect = DROPEFFECT_NONE;
    return DRAGDROP_S_CANCEL;
}

} // namespace

TEST_F(ToolbarLayoutTest, ADraggedButtonShowsTheRemoveCursorOffTheBarAndStaysWhenEscapeEndsTheDrag)
{
    Fill("ABC");
    SetClientWidth(300);
    g_pLoopBar = &bar;
    g_loopCursors.clear();
    AFX_DODRAGDROP_PROC pfnSaved = AfxSetDoDragDropProc(LeaveThenEscape);
    const UINT nSavedDelay = COleDropSource::nDragDelay;
    // MFC begins a drag once this delay has passed even if the mouse rests, so 0 lets the press
    // alone start it.
    COleDropSource::nDragDelay = 0;
    CUIXToolBar::CustomizeMode = TRUE;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Center(0));
    Send(WM_LBUTTONUP, 0, Center(0));
    // The delay and the drag function are shared by the whole process, so they are put back before
    // the first assertion that could leave the test early.
    COleDropSource::nDragDelay = nSavedDelay;
    AfxSetDoDragDropProc(pfnSaved);

    // The drag source is static and keeps its flags after the drag, so they can still be read
    // here.
    const CUIXToolbarDropSource& source = CUIXToolBar::DropSource;
    ASSERT_EQ(4u, g_loopCursors.size());
    // With a null CursorMove the comparisons below could pass with no cursor shown at all.
    ASSERT_NE(nullptr, source.CursorMove);
    EXPECT_EQ(source.CursorMove, g_loopCursors[0]) << "Over the bar the effect's cursor shows";
    EXPECT_EQ(source.CursorMove, g_loopCursors[1]);
    EXPECT_EQ(source.CursorRemove, g_loopCursors[2]) << "Off every bar the remove cursor is forced";
    EXPECT_EQ(source.CursorRemove, g_loopCursors[3]);
    EXPECT_TRUE(source.DragOutside);
    EXPECT_TRUE(source.DragStarted);
    EXPECT_TRUE(source.EscapePressed);
    EXPECT_EQ("ABC", Letters(bar.Buttons)) << "Escape keeps the button on its bar";
}

TEST_F(ToolbarLayoutTest, CustomizeClickSelectsWithTwoFramesAndStretchSetsTheWidth)
{
    Fill("AB");
    bar.InsertButton(new CStretchButton(kCmd + 2));
    SetClientWidth(300);
    AFX_DODRAGDROP_PROC pfnSaved = AfxSetDoDragDropProc(NoDrag);
    CUIXToolBar::CustomizeMode = TRUE;
    // The button comes up before the mouse moves: the drag never starts.
    bar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(Center(1).x, Center(1).y));
    // The release must already be in the queue, because this call returns only when the press has
    // been handled, including the wait for a possible drag.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Center(1));
    AfxSetDoDragDropProc(pfnSaved);
    EXPECT_EQ(1, bar.SelectedIndex);
    EXPECT_EQ(&bar, CUIXToolBar::SelectedToolBar);
    EXPECT_TRUE(frame->commands.empty());

    CRect rectClient;
    bar.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    bar.DoPaint(&canvas.dc);
    CRect rect = bar.GetButton(1)->Rect;
    const COLORREF text = g_uixGlobalData.colorBarText;
    // The selection is two nested frames, each one pixel thick, the second inset by one. Right and
    // bottom lie outside a rectangle, so the last column and row are at -1.
    for (CRect frameRect : {rect, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1)}) {
        EXPECT_EQ(text, canvas.At(frameRect.left, frameRect.CenterPoint().y));
        EXPECT_EQ(text, canvas.At(frameRect.right - 1, frameRect.CenterPoint().y));
        EXPECT_EQ(text, canvas.At(frameRect.CenterPoint().x, frameRect.top));
        EXPECT_EQ(text, canvas.At(frameRect.CenterPoint().x, frameRect.bottom - 1));
    }
    // The third pixel from the left must differ, which shows that the frame is two pixels thick
    // and not a filled block.
    EXPECT_NE(text, canvas.At(rect.left + 2, rect.CenterPoint().y));

    // A press near the stretch button's right edge stretches it by 30 pixels.
    auto* pStretch = (CStretchButton*)bar.GetButton(2);
    CRect rectStretch = pStretch->Rect;
    // The grip is inside the button, two pixels from its right edge, which is close enough for the
    // press to stretch the button instead of dragging it.
    CPoint ptGrip(rectStretch.right - 2, rectStretch.CenterPoint().y);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, ptGrip);
    EXPECT_TRUE(bar.Stretching);
    Send(WM_MOUSEMOVE, MK_LBUTTON, ptGrip + CPoint(30, 0));
    Send(WM_LBUTTONUP, 0, ptGrip + CPoint(30, 0));
    EXPECT_FALSE(bar.Stretching);
    // The new right edge is where the mouse is: a button 60 wide gripped at 58 and moved by 30
    // becomes 58 + 30 = 88 wide.
    EXPECT_EQ(rectStretch.Width() - 2 + 30, pStretch->width);
    // The bar has laid itself out again with the new width; the button's stored number and its
    // rectangle agree.
    EXPECT_EQ(pStretch->width, pStretch->Rect.right - pStretch->Rect.left);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
}

//////////////////////////////////////////////////////////////////////////////
// Painting

namespace {

// Background, faces and strips all have different colours, so counting the pixels of one colour
// tells which face or strip was drawn.
const COLORREF kBackground = RGB(240, 240, 200);
// Indexed by the state the bar passes to the look: 0 for idle, 1 for pressed or checked, 2 for
// highlighted.
const COLORREF kFaces[3] = {RGB(220, 220, 220), RGB(200, 40, 40), RGB(40, 40, 200)};
const COLORREF kNormalImage = RGB(0, 160, 0);
const COLORREF kInactiveImage = RGB(160, 160, 0);
const COLORREF kDisabledImage = RGB(128, 0, 128);

// Paints the bar and each button's face in flat colours and leaves borders out, so what else
// appears on a button comes from its image. The dynamic creation macros are needed because the
// manager is given the class and not an object.
class CFaceLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CFaceLook)
public:
    // The tests count the image's exact colour, so a hot button must be drawn without a shadow of
    // its image.
    CFaceLook() { shadowHighlightedImage = FALSE; }
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar*, CRect rectClient, CRect, BOOL) override
    {
        pDC->FillSolidRect(rectClient, kBackground);
    }
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton*, CRect rect, int state) override
    {
        // The state is used as an index without a check, so it has to be 0, 1 or 2.
        pDC->FillSolidRect(rect, kFaces[state]);
    }
    void OnDrawButtonBorder(CDC*, CUIXToolbarButton*, CRect, int) override {}
};
IMPLEMENT_DYNCREATE(CFaceLook, CUIXVisualManager)

void FillStrip(CUIXToolBarImages& images, COLORREF color)
{
    // Three 16 x 15 images side by side, so the image indexes 0 to 2 used by the tests are all
    // present.
    Canvas strip(16 * 3, 15, color);
    // The canvas is local and its bitmap belongs to it, so the images are given a separate copy,
    // which is deleted here after use.
    HBITMAP hStrip = (HBITMAP)::CopyImage(strip.bitmap.GetSafeHandle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    images.SetImageSize(CSize(16, 15));
    images.AddBitmap(hStrip);
    ::DeleteObject(hStrip);
}

} // namespace

TEST_F(ToolbarLayoutTest, PaintChoosesFacesAndStrips)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFaceLook)));
    CUIXVisualManager::GetInstance();
    // While Locked is set, the bar draws from its own Locked strips, which are filled below with
    // one colour for each kind of image.
    bar.Locked = TRUE;
    FillStrip(bar.LockedImages, kNormalImage);
    FillStrip(bar.LockedInactiveImages, kInactiveImage);
    FillStrip(bar.LockedDisabledImages, kDisabledImage);
    for (int i = 0; i < 3; i++)
        bar.InsertButton(new CUIXToolbarButton(kCmd + i, i));
    bar.GetButton(2)->SetStyle(TBBS_DISABLED);
    SetClientWidth(200);

    auto paint = [&](Canvas& canvas) { bar.DoPaint(&canvas.dc); };
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // Counts exact matches within a rectangle. A result of 16 * 15 = 240 means that the whole
    // image was drawn, unscaled and from that strip alone.
    auto count = [](const Canvas& canvas, const CRect& rect, COLORREF color) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                n += canvas.At(x, y) == color;
        return n;
    };
    {
        Canvas canvas(rectClient.Width(), rectClient.Height());
        paint(canvas);
        // This point lies beyond the three buttons near the right edge, where only the bar's
        // background should be.
        EXPECT_EQ(kBackground, canvas.At(rectClient.right - 2, rectClient.CenterPoint().y));
        // Idle buttons draw from the inactive strip, the disabled one from the disabled strip.
        EXPECT_EQ(16 * 15, count(canvas, bar.GetButton(0)->Rect, kInactiveImage));
        EXPECT_EQ(0, count(canvas, bar.GetButton(0)->Rect, kNormalImage));
        EXPECT_EQ(16 * 15, count(canvas, bar.GetButton(2)->Rect, kDisabledImage));
    }
    // No button has been hot until now, so the first canvas showed the idle state; this move makes
    // the first button hot for the next one.
    Send(WM_MOUSEMOVE, 0, Center(0));
    {
        Canvas canvas(rectClient.Width(), rectClient.Height());
        paint(canvas);
        // The hot button: its highlighted face and the normal strip.
        EXPECT_GT(count(canvas, bar.GetButton(0)->Rect, kFaces[2]), 0);
        EXPECT_EQ(16 * 15, count(canvas, bar.GetButton(0)->Rect, kNormalImage));
        EXPECT_EQ(0, count(canvas, bar.GetButton(1)->Rect, kFaces[2]));
    }
    // Pressed: still the highlighted face and the normal strip; a checked button that is not hot shows the
    // pressed-or-checked face over its inactive image.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Center(0));
    bar.GetButton(1)->SetStyle(TBBS_CHECKED);
    {
        Canvas canvas(rectClient.Width(), rectClient.Height());
        paint(canvas);
        // The press is still held at this point, so the canvas shows a button that is pressed and
        // hot together.
        EXPECT_EQ(0, bar.PressedIndex);
        EXPECT_GT(count(canvas, bar.GetButton(0)->Rect, kFaces[2]), 0);
        EXPECT_EQ(16 * 15, count(canvas, bar.GetButton(0)->Rect, kNormalImage));
        EXPECT_GT(count(canvas, bar.GetButton(1)->Rect, kFaces[1]), 0);
        EXPECT_EQ(16 * 15, count(canvas, bar.GetButton(1)->Rect, kInactiveImage));
    }
    // Released over the empty part of the bar, so the press ends before customize mode is switched
    // on.
    Send(WM_LBUTTONUP, 0, CPoint(190, 2));
    // In customize mode nothing is drawn from the disabled strip.
    CUIXToolBar::CustomizeMode = TRUE;
    {
        Canvas canvas(rectClient.Width(), rectClient.Height());
        paint(canvas);
        EXPECT_EQ(0, count(canvas, bar.GetButton(2)->Rect, kDisabledImage));
    }
    // The look is shared by all bars, so NULL takes this one out of use again for the tests that
    // follow.
    CUIXVisualManager::SetManagerClass(NULL);
}

namespace {

// A strip of three 16 x 15 images of 24 bits in one colour; with a second colour the left half of each image
// has that one. Faded copies are made at this depth too.
void FillTrueColorStrip(CUIXToolBarImages& images, COLORREF color, COLORREF colorLeft = (COLORREF)-1)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 16 * 3;
    // A negative height stores the rows from the top down. The strip is 48 x 15, three images
    // wide.
    bmi.bmiHeader.biHeight = -15;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* pBits = NULL;
    HBITMAP hStrip = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ASSERT_NE((HBITMAP)NULL, hStrip);
    {
        // The block ends the memory DC before the bitmap is handed on. The old object is selected
        // back first because a bitmap that is still selected into a DC cannot be deleted.
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dc, hStrip);
        dc.FillSolidRect(0, 0, 16 * 3, 15, color);
        // (COLORREF)-1 has a high byte that RGB never sets, so it can mean no second colour.
        // Otherwise the left 8 columns of each image are refilled, for the second image columns 16
        // to 23.
        if (colorLeft != (COLORREF)-1)
            for (int i = 0; i < 3; i++)
                dc.FillSolidRect(16 * i, 0, 8, 15, colorLeft);
        ::SelectObject(dc, hOld);
    }
    // Set before the bitmap is added, so that the strip fades at 24 bits on any display.
    images.alwaysUseFaded = TRUE;
    ASSERT_TRUE(images.SetImageSize(CSize(16, 15)));
    ASSERT_GE(images.AddBitmap(hStrip, TRUE), 0);
    ::DeleteObject(hStrip);
    // Confirms that the set kept 24 bits and did not convert the strip, since the tests built on
    // it compare colours exactly.
    ASSERT_EQ(24, images.GetBitsPerPixel());
}

// Lighter in every channel and not the same: the faded form of a colour.
bool IsLighter(COLORREF faded, COLORREF color)
{
    // Equal channels are allowed because one that is already at its limit cannot rise; the first
    // test makes sure that at least one did. For RGB(0, 160, 0), RGB(120, 200, 120) passes and the
    // colour itself does not.
    return faded != color && GetRValue(faded) >= GetRValue(color) && GetGValue(faded) >= GetGValue(color) &&
           GetBValue(faded) >= GetBValue(color);
}

// Restores the look's fade setting, the display scale and the face colour a test changed.
struct PaintSettingsScope
{
    // Tests declare this before they change anything, so the destructor puts the settings back
    // even when a failed assertion leaves the test early.
    PaintSettingsScope()
        : dpiScale(g_uixGlobalData.dpiScale), dpiScalingOn(g_uixGlobalData.dpiScalingOn),
          face(g_uixGlobalData.colorButtonFace), win7(g_uixGlobalData.isWin7OrLater)
    {
    }
    ~PaintSettingsScope()
    {
        g_uixGlobalData.dpiScale = dpiScale;
        g_uixGlobalData.dpiScalingOn = dpiScalingOn;
        g_uixGlobalData.colorButtonFace = face;
        g_uixGlobalData.isWin7OrLater = win7;
        // The fade setting is a member of the look object, so it needs no copy here: the look that
        // was changed is taken out of use.
        CUIXVisualManager::SetManagerClass(NULL);
    }
    double dpiScale;
    BOOL dpiScalingOn;
    COLORREF face;
    BOOL win7;
};

} // namespace

TEST_F(ToolbarLayoutTest, IdleImagesFadeOnlyWithoutIdleImagesOfTheBarsOwn)
{
    PaintSettingsScope settings;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFaceLook)));
    CUIXVisualManager* pLook = CUIXVisualManager::GetInstance();
    bar.Locked = TRUE;
    FillTrueColorStrip(bar.LockedImages, kNormalImage);
    for (int i = 0; i < 2; i++)
        bar.InsertButton(new CUIXToolbarButton(kCmd + i, i));
    SetClientWidth(200);
    // The first button is made hot and the second stays idle, so each canvas below shows both
    // kinds side by side.
    Send(WM_MOUSEMOVE, 0, Center(0));
    ASSERT_EQ(0, bar.HotIndex);
    CRect rectClient;
    bar.GetClientRect(rectClient);

    // The bar's own idle images decide first: where they exist they are drawn as they are, with
    // fading on or off. Fading applies where the normal images have to serve for the idle state.
    struct Case
    {
        const char* name;
        BOOL fade, idleStrip;
        COLORREF idleColor; // -1: the faded normal image
    };
    const Case cases[] = {
        {"no fade", FALSE, FALSE, kNormalImage},
        {"fade", TRUE, FALSE, (COLORREF)-1},
        {"fade over the bar's idle images", TRUE, TRUE, kInactiveImage},
        {"idle images without fade", FALSE, TRUE, kInactiveImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied in each pass, because the strip filled for one case would otherwise still be
        // there for a case without idle images.
        bar.LockedInactiveImages.Clear();
        if (c.idleStrip)
            FillTrueColorStrip(bar.LockedInactiveImages, kInactiveImage);
        pLook->fadeInactiveImages = c.fade;
        Canvas canvas(rectClient.Width(), rectClient.Height());
        bar.DoPaint(&canvas.dc);
        EXPECT_EQ(c.fade, pLook->fadeInactiveImages) << "the paint gives the look its setting back";
        // The buttons hold an image and no text, so their centres lie on the image and one pixel
        // there is enough.
        const CPoint ptHot = Center(0), ptIdle = Center(1);
        EXPECT_EQ(kNormalImage, canvas.At(ptHot.x, ptHot.y)) << "the hot button is never faded";
        if (c.idleColor == (COLORREF)-1)
            EXPECT_TRUE(IsLighter(canvas.At(ptIdle.x, ptIdle.y), kNormalImage));
        else
            EXPECT_EQ(c.idleColor, canvas.At(ptIdle.x, ptIdle.y));
    }
}

TEST_F(ToolbarLayoutTest, FadedCopiesFollowTheButtonFaceColour)
{
    PaintSettingsScope settings;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFaceLook)));
    CUIXVisualManager::GetInstance()->fadeInactiveImages = TRUE;
    // The left half of the image has the face colour, which fading leaves as it is.
    const COLORREF kFirstFace = RGB(100, 100, 100), kSecondFace = RGB(90, 110, 130);
    g_uixGlobalData.colorButtonFace = kFirstFace;
    bar.Locked = TRUE;
    FillTrueColorStrip(bar.LockedImages, kNormalImage, kFirstFace);
    bar.InsertButton(new CUIXToolbarButton(kCmd, 0));
    SetClientWidth(200);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const CRect rect = bar.GetButton(0)->Rect;
    // The image is 16 wide and centred, so 4 pixels to either side of the middle is about the
    // middle of each half, well away from the line between the two colours.
    const CPoint ptLeft(rect.CenterPoint().x - 4, rect.CenterPoint().y), ptRight(ptLeft.x + 8, ptLeft.y);

    Canvas first(rectClient.Width(), rectClient.Height());
    bar.DoPaint(&first.dc);
    // The strip remembers the face colour its faded copy was made for; that is how a later paint
    // can see that the copy is out of date.
    EXPECT_EQ(kFirstFace, bar.LockedImages.derivedFaceColor);
    EXPECT_EQ(kFirstFace, first.At(ptLeft.x, ptLeft.y));
    EXPECT_TRUE(IsLighter(first.At(ptRight.x, ptRight.y), kNormalImage));

    // Under another face colour the copy is made anew: the old face colour is now image and fades.
    g_uixGlobalData.colorButtonFace = kSecondFace;
    // Nothing but the global colour has changed since the first paint, so it is the paint itself
    // that has to notice it and make the copy again.
    Canvas second(rectClient.Width(), rectClient.Height());
    bar.DoPaint(&second.dc);
    EXPECT_EQ(kSecondFace, bar.LockedImages.derivedFaceColor);
    EXPECT_TRUE(IsLighter(second.At(ptLeft.x, ptLeft.y), kFirstFace));
    // The right half is not the face colour under either setting, so it fades to the same result
    // both times.
    EXPECT_EQ(first.At(ptRight.x, ptRight.y), second.At(ptRight.x, ptRight.y));
}

TEST_F(ToolbarLayoutTest, AStripIsRescaledSmoothlyByThePaintScale)
{
    PaintSettingsScope settings;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFaceLook)));
    CUIXVisualManager::GetInstance();
    bar.Locked = TRUE;
    // The button is much larger than the image, so that an image grown to 24 x 23 still fits
    // inside and can be measured whole.
    bar.SetLockedSizes(CSize(40, 36), CSize(16, 15));
    FillTrueColorStrip(bar.LockedImages, kNormalImage);
    bar.InsertButton(new CUIXToolbarButton(kCmd, 1));
    SetClientWidth(200, 36);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const CRect rect = bar.GetButton(0)->Rect;
    ASSERT_EQ(40, rect.Width());

    struct Case
    {
        const char* name;
        double scale;
        BOOL dontScale;
        CSize image;
    };
    // 15 x 1.5 = 22.5 rounds to 23. A bar whose images are not scaled keeps the strip as it is.
    const Case cases[] = {
        {"unscaled bar", 1.5, TRUE, CSize(16, 15)},
        {"150%", 1.5, FALSE, CSize(24, 23)},
        {"stays rescaled once", 1.5, FALSE, CSize(24, 23)},
    };
    // The order matters, as all cases share one strip. The third repeats the second: the strip
    // already has scale 1.5 and must stay at 24 wide, where scaling it again would give 36.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_uixGlobalData.dpiScale = c.scale;
        g_uixGlobalData.dpiScalingOn = TRUE;
        bar.LockedDontScale = c.dontScale;
        Canvas canvas(rectClient.Width(), rectClient.Height());
        bar.DoPaint(&canvas.dc);
        EXPECT_EQ(c.image, bar.LockedImages.GetImageSize());
        EXPECT_EQ(c.dontScale ? 1.0 : c.scale, bar.LockedImages.GetScale());
        // The image's pixels, read back: a box of the new size centred on the button.
        CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++) {
                COLORREF pixel = canvas.At(x, y);
                // Smooth resampling may round a channel slightly, so a difference of up to 2 still
                // counts as the image's colour.
                if (abs(GetRValue(pixel) - GetRValue(kNormalImage)) > 2 ||
                    abs(GetGValue(pixel) - GetGValue(kNormalImage)) > 2 ||
                    abs(GetBValue(pixel) - GetBValue(kNormalImage)) > 2)
                    continue;
                n++;
                // INT_MAX marks a box that has no pixel yet; the first match replaces it, and
                // later ones only widen it.
                box.UnionRect(box.left == INT_MAX ? CRect(x, y, x + 1, y + 1) : box, CRect(x, y, x + 1, y + 1));
            }
        // At 150% this is 24 * 23 = 552. Together with the box of the same size it shows a solid
        // block with no gaps or blended edges.
        EXPECT_EQ(c.image.cx * c.image.cy, n);
        EXPECT_EQ(c.image, box.Size());
        // The margins on the two sides may differ by one when the space left is odd. Here 40 - 24
        // = 16 leaves 8 on each side.
        EXPECT_LE(abs((box.left - rect.left) - (rect.right - box.right)), 1);
    }
    // Resampling dropped the faded copy made at 100%; the idle image still fades.
    CUIXVisualManager::GetInstance()->fadeInactiveImages = TRUE;
    Canvas faded(rectClient.Width(), rectClient.Height());
    bar.DoPaint(&faded.dc);
    EXPECT_TRUE(IsLighter(faded.At(rect.CenterPoint().x, rect.CenterPoint().y), kNormalImage));
}

namespace {

const COLORREF kOwnTextColor = RGB(10, 20, 30);

// A look that records the colours texts on glass are asked in, and answers a chosen normal-state query.
class CGlassTextLook : public CFaceLook
{
    DECLARE_DYNCREATE(CGlassTextLook)
public:
    BOOL OnDrawTextOnGlass(CDC*, CString, CRect, DWORD, int nGlowSize, COLORREF clrText) override
    {
        // The colour and the glow are noted, nothing is drawn, and TRUE reports the text as done.
        // An empty list therefore means that the bar did not take the glass path.
        colors.push_back(clrText);
        glows.push_back(nGlowSize);
        return TRUE;
    }
    BOOL IsButtonStateNormal(CUIXToolbarButton*, int) override { return normalState; }
    COLORREF GetToolbarButtonTextColor(CUIXToolbarButton*, int) override { return kOwnTextColor; }

    // Static because the manager creates the look from its class; a test can set the answer and
    // read the records without a pointer to the object.
    static std::vector<COLORREF> colors;
    static std::vector<int> glows;
    static BOOL normalState;
};
IMPLEMENT_DYNCREATE(CGlassTextLook, CFaceLook)
std::vector<COLORREF> CGlassTextLook::colors;
std::vector<int> CGlassTextLook::glows;
BOOL CGlassTextLook::normalState = TRUE;

// Claims a text colour of its own, which makes the bar use the look's button colour in place of
// the one it would choose for glass.
class COwnColorButton : public CUIXToolbarButton
{
public:
    COwnColorButton(UINT uiCmd) : CUIXToolbarButton(uiCmd, -1, _T("Own")) {}
    BOOL HasOwnTextColor() const override { return TRUE; }
};

} // namespace

TEST_F(ToolbarLayoutTest, CaptionsOnGlassTakeTheColourOfTheirFrameAndState)
{
    PaintSettingsScope settings;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CGlassTextLook)));
    CUIXVisualManager::GetInstance();
    CUIXToolbarButton* pButton = new CUIXToolbarButton(kCmd, -1, _T("Go"));
    pButton->ShowText = TRUE;
    bar.InsertButton(pButton);
    SetClientWidth(300);
    CRect rectClient;
    bar.GetClientRect(rectClient);

    struct Case
    {
        const char* name;
        BOOL glass, zoomed, win7, disabled, normal, own;
        // Colours fit an int without turning negative, since their high byte is 0; that leaves -1
        // free for no glass text.
        int expected; // -1: drawn without glass
    };
    const COLORREF white = RGB(255, 255, 255), silver = RGB(192, 192, 192), black = 0, gray = RGB(128, 128, 128);
    // White, or silver when disabled, needs a maximized frame, a normal state and no newer system,
    // all together. If one is lacking, the colour is black or gray; a button with its own colour
    // overrides both.
    const Case cases[] = {
        {"off glass", FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, -1},
        {"normal", TRUE, FALSE, FALSE, FALSE, TRUE, FALSE, (int)black},
        {"disabled", TRUE, FALSE, FALSE, TRUE, TRUE, FALSE, (int)gray},
        {"maximized", TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, (int)white},
        {"maximized, disabled", TRUE, TRUE, FALSE, TRUE, TRUE, FALSE, (int)silver},
        {"maximized, not normal", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, (int)black},
        {"maximized, not normal, disabled", TRUE, TRUE, FALSE, TRUE, FALSE, FALSE, (int)gray},
        {"maximized on a newer system", TRUE, TRUE, TRUE, FALSE, TRUE, FALSE, (int)black},
        {"own colour", TRUE, TRUE, FALSE, FALSE, TRUE, TRUE, (int)kOwnTextColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar's button equals pButton at the start of each case, so the swap happens for the
        // own-colour case alone. The pointer is replaced at once, as the bar has dropped the old
        // button.
        if (c.own != (bar.GetButton(0) != pButton)) {
            bar.RemoveAllButtons();
            pButton = c.own ? new COwnColorButton(kCmd) : new CUIXToolbarButton(kCmd, -1, _T("Go"));
            pButton->ShowText = TRUE;
            bar.InsertButton(pButton);
            // Nothing resizes the bar after the swap, so the new button gets its rectangle from
            // this call before it is painted.
            bar.AdjustLocations();
        }
        pButton->SetStyle(c.disabled ? TBBS_DISABLED : 0);
        frame->ShowWindow(c.zoomed ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
        // The colour depends on the frame being maximized, so the case stops if the window did not
        // change. The double negation makes any nonzero BOOL compare equal.
        ASSERT_EQ(!!c.zoomed, !!frame->IsZoomed());
        g_uixGlobalData.isWin7OrLater = c.win7;
        CGlassTextLook::normalState = c.normal;
        bar.SendMessage(UIXM_ONSETCONTROLAERO, c.glass);
        // Changing the frame and the glass setting may already have painted the bar, so the
        // records are emptied just before the paint under test.
        CGlassTextLook::colors.clear();
        CGlassTextLook::glows.clear();
        Canvas canvas(rectClient.Width(), rectClient.Height());
        bar.DoPaint(&canvas.dc);
        EXPECT_FALSE(CUIXVisualManager::drawingOnGlass) << "the paint's glass scope ends with it";
        if (c.expected < 0) {
            EXPECT_TRUE(CGlassTextLook::colors.empty());
            continue;
        }
        // One caption must be drawn exactly once; the index 0 used below also relies on the list
        // not being empty.
        ASSERT_EQ(1u, CGlassTextLook::colors.size());
        EXPECT_EQ((COLORREF)c.expected, CGlassTextLook::colors[0]);
        EXPECT_EQ(10, CGlassTextLook::glows[0]);
    }
    // Takes the bar off glass and the frame out of its maximized state before the fixture closes
    // them.
    bar.SendMessage(UIXM_ONSETCONTROLAERO, FALSE);
    frame->ShowWindow(SW_SHOWNOACTIVATE);
}

TEST_F(ToolbarLayoutTest, AMenuButtonsArrowOnGlassTurnsWhiteOnAMaximizedFrame)
{
    PaintSettingsScope settings;
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CGlassTextLook)));
    CUIXVisualManager::GetInstance();
    // Button 0 gets its arrow from having a menu, so a popup with one item is enough.
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kCmd + 1, _T("Item"));
    CUIXToolbarMenuButton* pButton = new CUIXToolbarMenuButton(0, menu.GetSafeHmenu(), -1, _T("Menu"));
    bar.InsertButton(pButton);
    SetClientWidth(300);
    ASSERT_TRUE(pButton->ShowArrow);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const COLORREF white = RGB(255, 255, 255);

    struct Case
    {
        const char* name;
        BOOL glass, zoomed, normal;
        bool whiteArrow;
    };
    const Case cases[] = {
        {"off glass", FALSE, TRUE, TRUE, false},
        {"on glass, maximized", TRUE, TRUE, TRUE, true},
        {"on glass, not maximized", TRUE, FALSE, TRUE, false},
        {"on glass, maximized, not normal", TRUE, TRUE, FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->ShowWindow(c.zoomed ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
        CGlassTextLook::normalState = c.normal;
        bar.SendMessage(UIXM_ONSETCONTROLAERO, c.glass);
        Canvas canvas(rectClient.Width(), rectClient.Height());
        bar.DoPaint(&canvas.dc);
        // Read after the paint, so that it is the rectangle the arrow was actually drawn in for
        // this case.
        const CRect rectArrow = pButton->ArrowRect;
        ASSERT_FALSE(rectArrow.IsRectEmpty());
        int nWhite = 0, nOther = 0;
        for (int y = rectArrow.top; y < rectArrow.bottom; y++)
            for (int x = rectArrow.left; x < rectArrow.right; x++) {
                COLORREF pixel = canvas.At(x, y);
                nWhite += pixel == white;
                // Pixels that are neither white nor the idle face can only come from a glyph in
                // some other colour.
                nOther += pixel != white && pixel != kFaces[0];
            }
        // The two checks work as a pair: a white arrow gives white pixels and no others, a dark
        // one gives others and no white. An arrow that was not drawn at all fails in either case.
        EXPECT_EQ(c.whiteArrow, nWhite > 0);
        EXPECT_EQ(c.whiteArrow, nOther == 0) << "a dark glyph otherwise";
    }
    bar.SendMessage(UIXM_ONSETCONTROLAERO, FALSE);
    frame->ShowWindow(SW_SHOWNOACTIVATE);
}

// With UIX_SCREENSHOT_DIR set, a short docked bar of the library's own look (images of the test resource, the
// first button hot, the last ones hidden into the chevron) is written there as toolbar_layout.bmp.
TEST_F(ToolbarLayoutTest, Picture)
{
    TCHAR szFolder[MAX_PATH];
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "UIX_SCREENSHOT_DIR not set";
    CUIXVisualManager::SetManagerClass(NULL);
    CUIXVisualManager::GetInstance();
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    for (int i = 0; i < 6; i++)
        bar.InsertButton(new CUIXToolbarButton(kCmd + i, i % 3));
    bar.EnableCustomizeButton(TRUE, 0, _T("Options"));
    const int w = bar.GetColumnWidth();
    // One pixel less than six buttons and the left margin need, so at least one button goes into
    // the chevron, as the last check on this bar expects.
    SetClientWidth(6 * w);
    Send(WM_MOUSEMOVE, 0, Center(0));
    CRect rectClient;
    bar.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    bar.DoPaint(&canvas.dc);
    canvas.Save(CString(szFolder) + _T("\\toolbar_layout.bmp"));
    EXPECT_FALSE(bar.CustomizeButton->HiddenButtons.IsEmpty());

    // The same images on a bar loaded at 150%, idle images faded, the first button hot: toolbar_150.bmp.
    PaintSettingsScope settings;
    // The scale is set before the second bar is made and loaded, so its images are prepared for
    // 150% from the start.
    g_uixGlobalData.dpiScale = 1.5;
    g_uixGlobalData.dpiScalingOn = TRUE;
    CUIXVisualManager::GetInstance()->fadeInactiveImages = TRUE;
    CUIXToolBar scaled;
    ASSERT_TRUE(scaled.Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 102));
    ASSERT_TRUE(scaled.LoadToolBar(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    scaled.LockedImages.alwaysUseFaded = TRUE;
    for (int i = 0; i < 3; i++)
        scaled.InsertButton(new CUIXToolbarButton(kCmd + i, i));
    // Four columns for three buttons leave some plain background in the picture to the right of
    // them.
    scaled.SetWindowPos(NULL, 0, 0, 4 * scaled.GetColumnWidth(), scaled.GetRowHeight() + 4,
                        SWP_NOZORDER | SWP_NOACTIVATE);
    CPoint ptHot = CRect(scaled.GetButton(0)->Rect).CenterPoint();
    scaled.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptHot.x, ptHot.y));
    scaled.GetClientRect(rectClient);
    Canvas picture(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    scaled.DoPaint(&picture.dc);
    picture.Save(CString(szFolder) + _T("\\toolbar_150.bmp"));
    EXPECT_EQ(1.5, scaled.LockedImages.GetScale());
    // This bar is local to the test and a child of the fixture's frame, so its window is destroyed
    // here, before the frame goes.
    scaled.DestroyWindow();
}

} // namespace layout_test
