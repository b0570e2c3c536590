// The in-place tooltip under Wine: its window, its rectangle against the item (single line, mirrored owner,
// wrapped text), kept inside the 1280 x 1024 work area of the test display, repeated calls that change nothing,
// the painting of a cut text, and the mouse messages it hands to its owner at the same screen points.
#include "UIXInplaceToolTipCtrl.h"

#include "recording_dc.h"
#include "themed_controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>
#include <windowsx.h>

#include <memory>

// Drives a popup that covers a cut-off item text with the whole text, and checks where it lands,
// how it paints and what it passes on. The fixture makes one owner and one tip, and most tests
// show the tip through the fixture's helper and compare the screen rectangle that comes back.
// Expected widths are measured with the stock GUI font at run time, so they hold whatever font is
// installed. Painting is checked by sending WM_PRINTCLIENT with a recording DC, and forwarded
// mouse messages are read from the owner's list, which a test clears before it acts.
static CWinApp s_inplaceTooltipApp(_T("InplaceToolTipTests"));
DECLARE_TEST_APPLICATION(s_inplaceTooltipApp);

namespace {

// The expected rectangles in the tests below repeat 1280 and 1024 as literals, so a different
// display size means changing those too.
const CRect kWorkArea(0, 0, 1280, 1024);
// Expected space beside the text: a single line is 2 * 10 = 20 pixels wider than its text. Wrapped
// text has the same space above and below it as well.
const int kMargin = 10;

class InplaceToolTip : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so a wrong display size shows up as
    // this one message and not as a series of odd rectangles.
    void SetUp() override
    {
        CRect rectWork;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
        ASSERT_EQ(kWorkArea, rectWork) << "the test display is 1280 x 1024 without a taskbar";
        ASSERT_TRUE(tip.CreateForOwner(&owner));
        // Away from the windows: only the messages the tests make reach them.
        ParkCursor();
        Pump();
    }

    // Both the item rectangle and the result are in screen coordinates, so the two can be compared
    // directly.
    CRect Shown(const CRect& rectItem, const CString& strText)
    {
        tip.ShowForItem(rectItem, strText);
        CRect rect;
        tip.GetWindowRect(rect);
        return rect;
    }

    // Measures on a screen DC with the font the tip is expected to use by default. The old font
    // goes back in before the DC is released.
    static int LineHeight()
    {
        CClientDC dc(NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        return tm.tmHeight;
    }

    // Width of the text on one line, without margins; the same font as in LineHeight keeps the two
    // measures consistent.
    static int TextWidth(const CString& strText)
    {
        CClientDC dc(NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
        const int cx = dc.GetTextExtent(strText).cx;
        ::SelectObject(dc.GetSafeHdc(), hOld);
        return cx;
    }

    // Members are destroyed in reverse order, so the tip goes before its owner and the manager
    // outlasts both.
    ScopedPartsManager manager;
    CNotifyHost owner{CRect(100, 100, 600, 400)};
    CUIXInplaceToolTipCtrl tip;
    // Text colour of the latest recorded paint; -1 stands for no text drawn.
    COLORREF textColor = (COLORREF)-1;
};

TEST_F(InplaceToolTip, IsAHiddenPopupOfItsOwnerUntilShown)
{
    EXPECT_EQ(&owner, tip.owner);
    EXPECT_FALSE(tip.IsWindowVisible());
    // Of the four styles in the mask only WS_POPUP may be set, which rules out a child window, a
    // caption and a border.
    EXPECT_EQ((DWORD)WS_POPUP, tip.GetStyle() & (WS_POPUP | WS_CHILD | WS_CAPTION | WS_BORDER));
    // No extended style of its own (it is above all others only as its owner is).
    EXPECT_EQ(0u, tip.GetExStyle() & ~(DWORD)WS_EX_TOPMOST);
    EXPECT_NE(0u, ::GetClassLongPtr(tip.m_hWnd, GCL_STYLE) & CS_SAVEBITS);
    CRect rect;
    // Before the first ShowForItem the window has no size at all.
    tip.GetWindowRect(rect);
    EXPECT_TRUE(rect.IsRectEmpty());
}

TEST_F(InplaceToolTip, ASingleLineCoversTheItemFromItsLeftEdgeAtItsHeight)
{
    const CString strText = _T("A text cut off in its column");
    const CRect rectItem(200, 150, 260, 168);
    // Left, top and bottom are the item's own; only the right edge moves, to the text width plus
    // both margins.
    EXPECT_EQ(CRect(200, 150, 200 + TextWidth(strText) + 2 * kMargin, 168), Shown(rectItem, strText));
    EXPECT_TRUE(tip.IsWindowVisible());
    // Showing the tip must not take the activation from the window the user works in.
    EXPECT_NE(tip.m_hWnd, ::GetActiveWindow());
}

TEST_F(InplaceToolTip, AMirroredOwnerGetsItEndingAtTheItemsRightEdge)
{
    CNotifyHost mirrored(CRect(100, 100, 600, 400), WS_EX_TOPMOST | WS_EX_LAYOUTRTL);
    CUIXInplaceToolTipCtrl mirroredTip;
    ASSERT_TRUE(mirroredTip.CreateForOwner(&mirrored));
    const CString strText = _T("A text cut off in its column");
    mirroredTip.ShowForItem(CRect(300, 150, 360, 168), strText);
    CRect rect;
    mirroredTip.GetWindowRect(rect);
    // The right edge stays at the item's 360 and the text grows to the left, the mirror image of
    // the usual case.
    EXPECT_EQ(CRect(360 - TextWidth(strText) - 2 * kMargin, 150, 360, 168), rect);
}

TEST_F(InplaceToolTip, StaysInsideTheWorkArea)
{
    const CString strText = _T("Some text");
    const int w = TextWidth(strText) + 2 * kMargin;
    // The tip is moved, not shrunk: an item from 1015 to 1035 reaches 11 pixels below 1024, so its
    // tip goes up to 1004 and keeps its height of 20.
    struct Case
    {
        const char* name;
        CRect item, expected;
    } cases[] = {
        {"at the bottom", CRect(100, 1015, 150, 1035), CRect(100, 1004, 100 + w, 1024)},
        {"above the top", CRect(100, -12, 150, 8), CRect(100, 0, 100 + w, 20)},
        {"past the right edge", CRect(1270, 500, 1300, 520), CRect(1280 - w, 500, 1280, 520)},
        {"before the left edge", CRect(-30, 500, 0, 520), CRect(0, 500, w, 520)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Shown(c.item, strText));
    }
}

TEST_F(InplaceToolTip, ATextWiderThanTheScreenSpansItAndIsCutWithAnEllipsis)
{
    CString strText;
    for (int i = 0; i < 60; i++)
        strText += _T("wide words ");
    // Guards the test itself: with a narrower text the next check would not exercise the limit.
    ASSERT_GT(TextWidth(strText), kWorkArea.Width());
    // The item starts at 400, but the tip begins at 0 because it needs the full width.
    EXPECT_EQ(CRect(0, 500, 1280, 520), Shown(CRect(400, 500, 500, 520), strText));

    Canvas canvas(1280, 20);
    // Wraps the canvas's DC and notes the text calls made through it, with their rectangle,
    // format, font and colour.
    RecordingDC dc(canvas.dc.GetSafeHdc());
    tip.SendMessage(WM_PRINTCLIENT, (WPARAM)dc.GetSafeHdc(), PRF_CLIENT);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(strText, dc.calls[0].text);
    // Only the sides have margins here; the full height is passed on because DT_VCENTER places the
    // line.
    EXPECT_EQ(CRect(kMargin, 0, 1280 - kMargin, 20), dc.calls[0].rect);
    EXPECT_EQ((UINT)(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS), dc.calls[0].format);
    EXPECT_EQ((HFONT)::GetStockObject(DEFAULT_GUI_FONT), dc.calls[0].font);
}

TEST_F(InplaceToolTip, ATextWithALineBreakIsWrappedAndAtLeastAsHighAsTheItem)
{
    const CRect rect = Shown(CRect(200, 300, 260, 316), _T("First line\nSecond line"));
    EXPECT_EQ(200, rect.left);
    EXPECT_EQ(300, rect.top);
    // The item is only 16 pixels high, so this height can come only from the text and its margins.
    EXPECT_GT(rect.Height(), 2 * kMargin + LineHeight()); // two lines and the margins
    EXPECT_LE(rect.Width(), CUIXInplaceToolTipCtrl::kWrapWidth + 2 * kMargin);

    Canvas canvas(rect.Width(), rect.Height());
    RecordingDC dc(canvas.dc.GetSafeHdc());
    tip.SendMessage(WM_PRINTCLIENT, (WPARAM)dc.GetSafeHdc(), PRF_CLIENT);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ((UINT)(DT_WORDBREAK | DT_END_ELLIPSIS), dc.calls[0].format);
    EXPECT_EQ(CRect(kMargin, kMargin, rect.Width() - kMargin, rect.Height() - kMargin), dc.calls[0].rect);
}

TEST_F(InplaceToolTip, ARepeatedCallForTheSameItemChangesNothing)
{
    const CRect rectItem(200, 150, 260, 168);
    Shown(rectItem, _T("Cut text"));
    // Hidden and moved behind the control's back, so that a repeated call that did anything would
    // show up in the visibility or the position.
    tip.ShowWindow(SW_HIDE);
    tip.SetWindowPos(NULL, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    tip.ShowForItem(rectItem, _T("Cut text"));
    EXPECT_FALSE(tip.IsWindowVisible());
    CRect rect;
    tip.GetWindowRect(rect);
    EXPECT_EQ(CPoint(10, 10), rect.TopLeft());

    // The rectangle is the same, but a different text is enough to count as a new request.
    tip.ShowForItem(rectItem, _T("Another cut text"));
    EXPECT_TRUE(tip.IsWindowVisible());

    // Deactivate forgets the text and the item, which is why the identical call after it shows the
    // tip again.
    tip.Deactivate();
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_TRUE(tip.text.IsEmpty());
    EXPECT_TRUE(tip.itemRect.IsRectEmpty());
    tip.ShowForItem(rectItem, _T("Another cut text"));
    EXPECT_TRUE(tip.IsWindowVisible());
}

TEST_F(InplaceToolTip, AClickHidesItAndReachesTheOwnerAtTheSameScreenPoint)
{
    Shown(CRect(200, 150, 260, 168), _T("A text cut off in its column"));
    const CPoint ptTip(15, 8);
    CPoint ptScreen = ptTip;
    tip.ClientToScreen(&ptScreen);

    owner.mice.clear();
    // A plain move is passed on and leaves the tip up; only the button press that follows hides
    // it.
    PostAndPump(&tip, WM_MOUSEMOVE, 0, MAKELPARAM(ptTip.x, ptTip.y));
    EXPECT_TRUE(tip.IsWindowVisible());
    PostAndPump(&tip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTip.x, ptTip.y));
    EXPECT_FALSE(tip.IsWindowVisible());

    ASSERT_EQ(2u, owner.mice.size());
    EXPECT_EQ((UINT)WM_MOUSEMOVE, owner.mice[0].message);
    EXPECT_EQ((UINT)WM_LBUTTONDOWN, owner.mice[1].message);
    EXPECT_EQ((WPARAM)MK_LBUTTON, owner.mice[1].wParam);
    // The forwarded points are in the owner's client coordinates, so they are converted back to
    // the screen before comparing.
    for (const CNotifyHost::Mouse& mouse : owner.mice) {
        CPoint pt(GET_X_LPARAM(mouse.lParam), GET_Y_LPARAM(mouse.lParam));
        owner.ClientToScreen(&pt);
        EXPECT_EQ(ptScreen, pt);
    }
}

TEST_F(InplaceToolTip, WheelTurnsReachTheOwnerWithTheirScreenPoints)
{
    Shown(CRect(200, 150, 260, 168), _T("A text cut off in its column"));
    // The tip's point (15, 8) with the tip at (200, 150). Wheel messages carry screen coordinates,
    // so lParam must arrive unchanged.
    const LPARAM lScreenPoint = MAKELPARAM(215, 158);
    for (UINT message : {(UINT)WM_MOUSEWHEEL, (UINT)WM_MOUSEHWHEEL}) {
        SCOPED_TRACE(message);
        // Starts each round with a visible tip, whatever the previous wheel message did to it.
        tip.ShowWindow(SW_SHOWNOACTIVATE);
        owner.mice.clear();
        PostAndPump(&tip, message, MAKEWPARAM(0, WHEEL_DELTA), lScreenPoint);
        ASSERT_EQ(1u, owner.mice.size());
        EXPECT_EQ(message, owner.mice[0].message);
        EXPECT_EQ((WPARAM)MAKEWPARAM(0, WHEEL_DELTA), owner.mice[0].wParam);
        EXPECT_EQ(lScreenPoint, owner.mice[0].lParam);
    }
    // Sent straight to the window, the wheel goes the same way.
    owner.mice.clear();
    // SendMessage bypasses the queue and any message filtering in the pump, so the window
    // procedure itself has to forward this one.
    tip.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), lScreenPoint);
    ASSERT_EQ(1u, owner.mice.size());
    EXPECT_EQ(lScreenPoint, owner.mice[0].lParam);
}

TEST_F(InplaceToolTip, PaintsInTheLookOfTheVisualManagersTooltips)
{
    const CRect rect = Shown(CRect(200, 150, 260, 168), _T("Cut text"));
    // Paints the tip's present state into a fresh black canvas and leaves the recorded text colour
    // in textColor.
    auto Print = [&]() {
        auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height(), RGB(0, 0, 0));
        RecordingDC dc(canvas->dc.GetSafeHdc());
        tip.SendMessage(WM_PRINTCLIENT, (WPARAM)dc.GetSafeHdc(), PRF_CLIENT);
        EXPECT_EQ(1u, dc.calls.size());
        textColor = dc.calls.empty() ? (COLORREF)-1 : dc.calls[0].color;
        return canvas;
    };
    // No colours in the record: the manager fills, the frame and the text take the system's tooltip text colour.
    auto filled = Print();
    EXPECT_EQ(kPartChannel, filled->At(rect.Width() / 2, 2));
    EXPECT_EQ(::GetSysColor(COLOR_INFOTEXT), filled->At(0, 0));
    EXPECT_EQ(::GetSysColor(COLOR_INFOTEXT), textColor);

    // A reference to the manager's shared record, so changes made here take effect at the next
    // Print.
    UIX_TOOLTIP_PARAMS& params = CPartsManager::toolTipParams;
    params.colorFill = RGB(250, 250, 200);
    params.colorText = RGB(0, 0, 120);
    params.colorBorder = RGB(120, 0, 0);
    auto solid = Print();
    EXPECT_EQ(params.colorFill, solid->At(rect.Width() / 2, 2));
    EXPECT_EQ(params.colorBorder, solid->At(rect.Width() - 1, rect.Height() - 1));
    EXPECT_EQ(params.colorText, textColor);

    // A gradient at the default angle, from the gradient colour at the bottom to the fill at the top.
    params.colorFillGradient = RGB(255, 255, 255);
    auto gradient = Print();
    // Samples one row inside the frame at each end. Blue differs most between the two colours, 200
    // against 255.
    const int x = rect.Width() / 2;
    EXPECT_LT(GetBValue(gradient->At(x, 1)), GetBValue(gradient->At(x, rect.Height() - 2)));
}

TEST_F(InplaceToolTip, TakesTheFontItIsGiven)
{
    CFont font;
    font.CreatePointFont(140, _T("Tahoma"));
    tip.SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), TRUE);
    EXPECT_EQ((HFONT)font.GetSafeHandle(), tip.font);
    Shown(CRect(200, 150, 260, 168), _T("Cut text"));
    Canvas canvas(100, 18);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    tip.SendMessage(WM_PRINTCLIENT, (WPARAM)dc.GetSafeHdc(), PRF_CLIENT);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ((HFONT)font.GetSafeHandle(), dc.calls[0].font);
    // The tip outlives the local font, so it has to let go of the handle before the font is
    // destroyed.
    tip.SendMessage(WM_SETFONT, 0, FALSE);
}

} // namespace
