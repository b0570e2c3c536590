// The library's scroll bar under Wine, drawing itself (its own colours, and a visual manager that asks for it):
// thumb geometry, hit test, the faces of hot, pressed and disabled parts and the arrow glyphs of a mirrored bar
// in the pixels of WM_PRINTCLIENT, the notifications of presses, auto-repeat, thumb drags and double clicks as
// mouse messages arrive (the real cursor kept where they say), the redraw rules of the range and position
// messages, the owner-drawn style's records, and the mouse capture handed back after a press.
#include "UIXScrollBar.h"

#include "themed_controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

// Checks a scroll bar control that does its own drawing, input handling and notifications. Tests
// create a bar on the fixture's host window and drive it with messages. They then read the result
// from its hit test and thumb rectangle, from a printed canvas, from the parts recorded by the
// visual manager or the host, or from the scroll notifications the host collected. Those records
// accumulate, so tests clear them just before the step they look at. Positions are written
// relative to the arrow length A, with a track that gives one pixel per scroll position in most
// cases.
static CWinApp s_scrollbarApp(_T("ScrollBarTests"));
DECLARE_TEST_APPLICATION(s_scrollbarApp);

namespace {

// Identifies the bar in the owner-draw records; sibling windows take the numbers after it.
const UINT kBarId = 42;
// With the range 0 to 99 and a page of 10 the thumb is 10 pixels long and has 90 pixels to travel
// for the positions 0 to 90, so offsets in pixels and positions are the same number.
const int kTrack = 100;

// The colour record of the own-colours style; every value distinct.
const COLORREF kChannel = RGB(230, 230, 200);
const COLORREF kChannelPressed = RGB(200, 160, 160);
const COLORREF kChannelBorder = RGB(120, 120, 60);
const COLORREF kFace = RGB(180, 200, 240);
const COLORREF kFacePressed = RGB(60, 90, 180);
const COLORREF kFaceBorder = RGB(20, 40, 100);
const COLORREF kFaceBorderPressed = RGB(150, 0, 0);
const COLORREF kFaceHot = RGB(250, 230, 140);
// Used by the gradient test alone; SetColors leaves the gradient field untouched, so the other
// tests get flat faces.
const COLORREF kGradient = RGB(255, 255, 255);

// Length of an arrow button along the bar. It is read from the system, so the expected geometry
// follows the display's metrics instead of fixing a size.
int Arrow()
{
    return ::GetSystemMetrics(SM_CXHSCROLL);
}

// Extent of the bar across its direction; thumb, arrows and channel all span it fully.
int Thickness()
{
    return ::GetSystemMetrics(SM_CYHSCROLL);
}

using CCountingScrollBar = CCountingPaints<CUIXScrollBar>;

// Adds to the hosted fixture the creation of a bar in a known state, so that a test starts with
// its range set and no paint pending.
class ScrollBarTest : public HostedControlTest
{
protected:
    // A horizontal bar at (10, 10) of the given width (or a vertical one of that height).
    void Create(CUIXScrollBar& bar, int nLength, int nMin, int nMax, UINT nPage, int nPos, int nStyle,
                DWORD dwStyle = SBS_HORZ, DWORD dwExStyle = 0)
    {
        // The style is set before the window exists, so the first paint already uses it.
        bar.SetVisualStyle(nStyle, FALSE);
        const CRect rect = (dwStyle & SBS_VERT) != 0 ? CRect(10, 10, 10 + Thickness(), 10 + nLength)
                                                      : CRect(10, 10, 10 + nLength, 10 + Thickness());
        // A failure here only leaves this helper; the calling test goes on with a bar that has no
        // window.
        ASSERT_TRUE(bar.CreateEx(dwExStyle, _T("SCROLLBAR"), NULL, WS_CHILD | WS_VISIBLE | dwStyle, rect, &host,
                                 kBarId));
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, nMin, nMax, nPage, nPos};
        // Set without a redraw; the UpdateWindow after it carries out the pending first paint, so
        // paints counted later belong to the test.
        bar.SetScrollInfo(&info, FALSE);
        bar.UpdateWindow();
    }

    // Fills the bar's record directly and needs no window, so tests call it before Create.
    static void SetColors(CUIXScrollBar& bar)
    {
        UIX_SCROLLBAR_COLOR_DATA& c = bar.colors;
        c.colorBackground = kChannel;
        c.colorPressedBackground = kChannelPressed;
        c.colorBorder = kChannelBorder;
        c.colorButton = kFace;
        c.colorPressedButton = kFacePressed;
        c.colorButtonBorder = kFaceBorder;
        c.colorPressedButtonBorder = kFaceBorderPressed;
        c.colorHighlightedButton = kFaceHot;
    }

    // The thumb in client coordinates as the bar computes it at this moment, including a drag in
    // progress; empty when the bar has no thumb.
    static CRect ClientThumb(CUIXScrollBar& bar)
    {
        CRect rect;
        bar.GetClientRect(rect);
        return bar.GetThumbRect(rect, bar.IsHorizontal());
    }
};

//////////////////////////////////////////////////////////////////////////////
// Geometry

TEST_F(ScrollBarTest, TheThumbFollowsRangePageAndPosition)
{
    // The thumb's length is track * page / range, here 100 * 10 / 100 = 10. Its offset is the
    // position's share of the remaining travel: the last position is max - page + 1 = 90, so
    // position 45 gives 45 / 90 * 90 = 45. With a page of one the length is raised from 1 to 8,
    // travel shrinks to 92, and position 99 lands at 92.
    const int A = Arrow();
    struct Case
    {
        const char* name;
        int width, min, max;
        UINT page;
        int pos;
        int left, length; // left relative to the end of the first arrow; length 0: no thumb
    } cases[] = {
        {"a tenth of the range at its start", 2 * A + kTrack, 0, 99, 10, 0, 0, 10},
        {"in the middle", 2 * A + kTrack, 0, 99, 10, 45, 45, 10},
        {"at the last position", 2 * A + kTrack, 0, 99, 10, 90, 90, 10},
        {"a range that starts above 0", 2 * A + kTrack, 10, 109, 10, 100, 90, 10},
        {"a page of one: 8 pixels at least", 2 * A + kTrack, 0, 99, 1, 0, 0, 8},
        {"a page of one reaches the maximum", 2 * A + kTrack, 0, 99, 1, 99, 92, 8},
        {"no page: as long as an arrow", 2 * A + kTrack, 0, 99, 0, 0, 0, A},
        {"a page as large as the range fills the track", 2 * A + kTrack, 0, 99, 100, 0, 0, kTrack},
        {"a track of 4 pixels", 2 * A + 4, 0, 99, 10, 0, 0, 0},
        {"a track shorter than the smallest thumb", 2 * A + 6, 0, 99, 10, 0, 0, 0},
        {"a bar shorter than two arrows", A + 5, 0, 99, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXScrollBar bar;
        Create(bar, c.width, c.min, c.max, c.page, c.pos, CUIXScrollBar::styleColors);
        const CRect rectThumb = ClientThumb(bar);
        // A missing thumb is reported as an empty rectangle whose place does not matter, so only
        // emptiness is checked.
        if (c.length == 0) {
            EXPECT_TRUE(rectThumb.IsRectEmpty()) << rectThumb.left << "," << rectThumb.right;
            continue;
        }
        EXPECT_EQ(CRect(A + c.left, 0, A + c.left + c.length, Thickness()), rectThumb);
    }
}

TEST_F(ScrollBarTest, ADisabledBarHasNoThumb)
{
    CUIXScrollBar bar;
    Create(bar, 2 * Arrow() + kTrack, 0, 99, 10, 45, CUIXScrollBar::styleColors);
    // Makes sure there is a thumb to lose before the bar is disabled.
    ASSERT_FALSE(ClientThumb(bar).IsRectEmpty());
    bar.SendMessage(SBM_ENABLE_ARROWS, ESB_DISABLE_BOTH);
    EXPECT_EQ((UINT)ESB_DISABLE_BOTH, bar.disabledArrows);
    EXPECT_TRUE(ClientThumb(bar).IsRectEmpty());
    // Arrows are enabled again first, so the last check depends on the disabled window alone.
    bar.SendMessage(SBM_ENABLE_ARROWS, ESB_ENABLE_BOTH);
    bar.EnableWindow(FALSE);
    EXPECT_TRUE(ClientThumb(bar).IsRectEmpty());
}

TEST_F(ScrollBarTest, HitTestFindsArrowsThumbAndChannel)
{
    const int A = Arrow(), W = 2 * A + kTrack, y = Thickness() / 2;
    CUIXScrollBar bar;
    Create(bar, W, 0, 99, 10, 45, CUIXScrollBar::styleColors); // thumb from A + 45 to A + 55
    // First and last pixel of each part, since an error of one shows only there. The last two
    // points lie just outside the bar, past its end and above it.
    struct Case
    {
        int x, y, part;
    } cases[] = {
        {0, y, CUIXScrollBar::partFirstArrow},       {A - 1, y, CUIXScrollBar::partFirstArrow},
        {A, y, CUIXScrollBar::partChannelBefore},    {A + 44, y, CUIXScrollBar::partChannelBefore},
        {A + 45, y, CUIXScrollBar::partThumb},       {A + 54, y, CUIXScrollBar::partThumb},
        {A + 55, y, CUIXScrollBar::partChannelAfter}, {W - A - 1, y, CUIXScrollBar::partChannelAfter},
        {W - A, y, CUIXScrollBar::partSecondArrow},  {W - 1, y, CUIXScrollBar::partSecondArrow},
        {W, y, CUIXScrollBar::partNone},             {A + 50, -1, CUIXScrollBar::partNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CPoint pt(c.x, c.y);
        // HitTest takes screen points, as the real cursor position would be.
        bar.ClientToScreen(&pt);
        EXPECT_EQ(c.part, bar.HitTest(pt));
    }

    // Without a thumb the channel is no part of its own.
    bar.EnableWindow(FALSE);
    CPoint pt(A + 50, y);
    bar.ClientToScreen(&pt);
    // Inside the bar but on no part, which is a different answer from partNone for a point outside
    // the bar.
    EXPECT_EQ(CUIXScrollBar::partElsewhere, bar.HitTest(pt));
}

TEST_F(ScrollBarTest, ABarShorterThanTwoArrowsSplitsItselfBetweenThem)
{
    // With a length of 17, for example, pixels 0 to 7 are the first arrow, 9 to 16 the second, and
    // 8 is neither; with 16 the halves meet.
    const int W = Arrow();
    CUIXScrollBar bar;
    Create(bar, W, 0, 99, 10, 0, CUIXScrollBar::styleColors);
    for (int x = 0; x < W; x++) {
        CPoint pt(x, 1);
        bar.ClientToScreen(&pt);
        // An odd length leaves its middle pixel to neither arrow.
        const int nPart = x < W / 2       ? CUIXScrollBar::partFirstArrow
                          : x >= W - W / 2 ? CUIXScrollBar::partSecondArrow
                                           : CUIXScrollBar::partElsewhere;
        EXPECT_EQ(nPart, bar.HitTest(pt)) << x;
    }
    // Two buttons, the empty channel between them: no thumb is drawn.
    bar.SetVisualStyle(CUIXScrollBar::styleVisualManager, FALSE);
    // The list is shared by the whole manager class, so what earlier paints left in it has to go
    // first.
    CPartsManager::parts.clear();
    Canvas canvas(W, Thickness());
    PrintClient(&bar, canvas);
    for (const CPartsManager::Part& part : CPartsManager::parts)
        EXPECT_NE(UIX_SCROLLBAR_DRAW_PARAMS::partThumb, part.kind);
    // The channel is still reported, even when it is empty or one pixel wide.
    ASSERT_EQ(3u, CPartsManager::parts.size());
    EXPECT_EQ(CRect(0, 0, W / 2, Thickness()), CPartsManager::parts[0].rect);
    EXPECT_EQ(CRect(W - W / 2, 0, W, Thickness()), CPartsManager::parts[1].rect);
}

TEST_F(ScrollBarTest, AThumbThatFillsItsTrackGivesTheMinimum)
{
    CUIXScrollBar bar;
    // The range 5 to 104 with a page of 10 ends at position 104 - 10 + 1 = 95.
    Create(bar, 2 * Arrow() + kTrack, 5, 104, 10, 5, CUIXScrollBar::styleColors);
    // Arguments are the thumb's offset and its free travel. No travel gives the minimum for any
    // offset, so nothing is divided by zero; otherwise 45 of 90 gives 5 + 45 = 50, and an offset
    // beyond the travel stays at 95.
    EXPECT_EQ(5, bar.PosFromThumbOffset(0, 0));
    EXPECT_EQ(5, bar.PosFromThumbOffset(30, 0));
    EXPECT_EQ(5, bar.PosFromThumbOffset(0, 90));
    EXPECT_EQ(50, bar.PosFromThumbOffset(45, 90));
    EXPECT_EQ(95, bar.PosFromThumbOffset(90, 90));
    EXPECT_EQ(95, bar.PosFromThumbOffset(200, 90));
}

//////////////////////////////////////////////////////////////////////////////
// Pixels

TEST_F(ScrollBarTest, OwnColoursFaceHotPressedAndDisabledParts)
{
    const int A = Arrow(), W = 2 * A + kTrack, H = Thickness(), y = H / 2;
    CUIXScrollBar bar;
    SetColors(bar);
    Create(bar, W, 0, 99, 10, 45, CUIXScrollBar::styleColors); // thumb from A + 45 to A + 55
    // Paints the present state into a new canvas. It starts black, a colour the record does not
    // contain, so an unpainted pixel cannot pass for a painted one.
    auto Print = [&]() {
        auto canvas = std::make_unique<Canvas>(W, H, RGB(0, 0, 0));
        PrintClient(&bar, *canvas);
        return canvas;
    };

    auto normal = Print();
    EXPECT_EQ(kFace, normal->At(A + 50, y));
    // The thumb's first column is its frame; the face begins one pixel further in.
    EXPECT_EQ(kFaceBorder, normal->At(A + 45, y));
    EXPECT_EQ(kFace, normal->At(1, 1));          // arrow face inside its frame
    EXPECT_EQ(kFaceBorder, normal->At(0, 0));
    EXPECT_EQ(kChannel, normal->At(A + 20, y));
    EXPECT_EQ(kChannelBorder, normal->At(A + 20, 0));

    SendMouse(&bar, WM_MOUSEMOVE, CPoint(A + 50, y));
    EXPECT_EQ(CUIXScrollBar::partThumb, bar.hotPart);
    EXPECT_EQ(kFaceHot, Print()->At(A + 50, y));

    SendMouse(&bar, WM_LBUTTONDOWN, CPoint(A + 50, y), MK_LBUTTON);
    EXPECT_EQ(CUIXScrollBar::partThumb, bar.pressedPart);
    auto pressed = Print();
    // The cursor is still on the thumb, so this also shows that the pressed colour wins over the
    // hot one.
    EXPECT_EQ(kFacePressed, pressed->At(A + 50, y));
    EXPECT_EQ(kFaceBorderPressed, pressed->At(A + 45, y));
    // Ends the drag, so that the channel press below starts from an idle bar.
    SendMouse(&bar, WM_LBUTTONUP, CPoint(A + 50, y));

    SendMouse(&bar, WM_MOUSEMOVE, CPoint(A + 20, y));
    SendMouse(&bar, WM_LBUTTONDOWN, CPoint(A + 20, y), MK_LBUTTON);
    // A pressed channel has its own colour, separate from the pressed button's.
    EXPECT_EQ(kChannelPressed, Print()->At(A + 20, y));
    SendMouse(&bar, WM_LBUTTONUP, CPoint(A + 20, y));

    SendMouse(&bar, WM_MOUSEMOVE, CPoint(2, y));
    EXPECT_EQ(kFaceHot, Print()->At(1, 1));

    // Disabled: every part in the channel colour, without frames.
    bar.EnableWindow(FALSE);
    // The samples lie on the outer edge, where the enabled bar drew its frames, so a frame left
    // over would be seen.
    auto disabled = Print();
    EXPECT_EQ(kChannel, disabled->At(0, 0));
    EXPECT_EQ(kChannel, disabled->At(A + 50, 0));
    EXPECT_EQ(kChannel, disabled->At(W - 1, H - 1));
}

TEST_F(ScrollBarTest, ANoPageBarIsDrawnDisabled)
{
    const int A = Arrow(), W = 2 * A + kTrack, H = Thickness();
    CUIXScrollBar bar;
    SetColors(bar);
    // A page of 0 still gives a thumb rectangle in the geometry, but painting treats the bar as
    // disabled although its window is enabled.
    Create(bar, W, 0, 99, 0, 0, CUIXScrollBar::styleColors);
    Canvas canvas(W, H, RGB(0, 0, 0));
    PrintClient(&bar, canvas);
    EXPECT_EQ(kChannel, canvas.At(0, 0));
    EXPECT_EQ(kChannel, canvas.At(A + 5, H / 2)); // where a thumb as long as an arrow would be
    EXPECT_EQ(kChannel, canvas.At(A + 50, 0));
}

TEST_F(ScrollBarTest, AGradientRunsAcrossTheBar)
{
    const int A = Arrow(), W = 2 * A + kTrack, H = Thickness();
    CUIXScrollBar bar;
    SetColors(bar);
    bar.colors.colorButtonGradient = kGradient;
    Create(bar, W, 0, 99, 10, 45, CUIXScrollBar::styleColors);
    Canvas canvas(W, H, RGB(0, 0, 0));
    PrintClient(&bar, canvas);
    // Lighter towards the top of a horizontal bar, the same along it.
    const COLORREF clrTop = canvas.At(A + 50, 1), clrBottom = canvas.At(A + 50, H - 2);
    // Red and blue sum to 420 in the face colour and to 510 in white, so the larger sum is nearer
    // the gradient colour.
    EXPECT_GT(GetBValue(clrTop) + GetRValue(clrTop), GetBValue(clrBottom) + GetRValue(clrBottom));
    EXPECT_EQ(clrTop, canvas.At(A + 48, 1));
    // The frame is drawn in its plain colour over the gradient.
    EXPECT_EQ(kFaceBorder, canvas.At(A + 45, H / 2));
}

TEST_F(ScrollBarTest, AMirroredBarSwapsItsArrowGlyphs)
{
    const int A = Arrow(), W = 2 * A + kTrack, H = Thickness();
    // Builds a bar of its own with the given extended style and returns the pixels of an
    // arrow-wide block starting at x0. The rows are collected in the same order each time, so two
    // blocks can be compared as whole vectors.
    auto ButtonPixels = [&](DWORD dwExStyle, int x0) {
        CUIXScrollBar bar;
        SetColors(bar);
        Create(bar, W, 0, 99, 10, 45, CUIXScrollBar::styleColors, SBS_HORZ, dwExStyle);
        Canvas canvas(W, H);
        PrintClient(&bar, canvas);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < H; y++)
            for (int x = x0; x < x0 + A; x++)
                pixels.push_back(canvas.At(x, y));
        return pixels;
    };
    const auto leftGlyph = ButtonPixels(0, 0), rightGlyph = ButtonPixels(0, W - A);
    // Without a visible difference between the glyphs the comparisons after this would prove
    // nothing.
    ASSERT_NE(leftGlyph, rightGlyph);
    // The first (left-pointing) arrow is drawn at the right of a right-to-left bar.
    EXPECT_EQ(leftGlyph, ButtonPixels(WS_EX_LAYOUTRTL, W - A));
    EXPECT_EQ(rightGlyph, ButtonPixels(WS_EX_LAYOUTRTL, 0));
}

TEST_F(ScrollBarTest, TheVisualManagerDrawsEveryPartWithItsState)
{
    const int A = Arrow(), W = 2 * A + kTrack, H = Thickness();
    CUIXScrollBar bar;
    Create(bar, W, 0, 99, 10, 45, CUIXScrollBar::styleVisualManager);
    // The press is kept down during the paint, so the second arrow is both hot and pressed while
    // the other parts are neither.
    SendMouse(&bar, WM_MOUSEMOVE, CPoint(W - 2, H / 2));
    SendMouse(&bar, WM_LBUTTONDOWN, CPoint(W - 2, H / 2), MK_LBUTTON);
    // The mouse messages may have painted parts too; only those of the paint below should be
    // counted.
    CPartsManager::parts.clear();
    Canvas canvas(W, H);
    PrintClient(&bar, canvas);
    // Copied before the press is cancelled, because ending it can paint again and add to the
    // shared list.
    const std::vector<CPartsManager::Part> parts = CPartsManager::parts;
    // Ends the press without a button release, so the bar is not destroyed in the middle of one.
    bar.SendMessage(WM_CANCELMODE);

    using P = UIX_SCROLLBAR_DRAW_PARAMS;
    // The order is part of the check: both buttons, the thumb, then the channel before and after
    // it. The first flag marks the first arrow and the channel piece before the thumb, and is
    // false for the thumb.
    struct Expected
    {
        int kind;
        CRect rect;
        BOOL hot, pressed, first;
    } expected[] = {
        {P::partButton, CRect(0, 0, A, H), FALSE, FALSE, TRUE},
        {P::partButton, CRect(W - A, 0, W, H), TRUE, TRUE, FALSE},
        {P::partThumb, CRect(A + 45, 0, A + 55, H), FALSE, FALSE, FALSE},
        {P::partBackground, CRect(A, 0, A + 45, H), FALSE, FALSE, TRUE},
        {P::partBackground, CRect(A + 55, 0, W - A, H), FALSE, FALSE, FALSE},
    };
    // Fatal on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(std::size(expected), parts.size());
    for (size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE(i);
        const CPartsManager::Part& part = parts[i];
        EXPECT_EQ(expected[i].kind, part.kind);
        EXPECT_EQ(expected[i].rect, part.rect);
        EXPECT_EQ(expected[i].hot, part.hot);
        EXPECT_EQ(expected[i].pressed, part.pressed);
        EXPECT_EQ(expected[i].first, part.first);
        EXPECT_TRUE(part.horizontal);
        EXPECT_FALSE(part.disabled);
    }
    // The manager's pressed fill really reached the canvas, not only its record.
    EXPECT_EQ(kPartPressed, canvas.At(W - 2, H / 2));
}

TEST_F(ScrollBarTest, TheDefaultLookLeavesAVisualManagerBarToTheSystem)
{
    // The manager now declines to draw scroll bars, so the visual manager style falls back to the
    // system's drawing.
    CPartsManager::ownerDrawScrollBar = FALSE;
    CUIXScrollBar bar;
    Create(bar, 2 * Arrow() + kTrack, 0, 99, 10, 45, CUIXScrollBar::styleVisualManager);
    EXPECT_FALSE(bar.IsOwnDrawn());
    Canvas canvas(2 * Arrow() + kTrack, Thickness());
    PrintClient(&bar, canvas);
    EXPECT_TRUE(CPartsManager::parts.empty());
    // Own colours do not depend on the manager's answer, and the system style does not follow it
    // either, as the check with the flag set back to TRUE shows.
    bar.SetVisualStyle(CUIXScrollBar::styleColors, FALSE);
    EXPECT_TRUE(bar.IsOwnDrawn());
    bar.SetVisualStyle(CUIXScrollBar::styleSystem, FALSE);
    CPartsManager::ownerDrawScrollBar = TRUE;
    EXPECT_FALSE(bar.IsOwnDrawn());
}

TEST_F(ScrollBarTest, TheOwnerDrawnStyleSendsEachPartToTheOwner)
{
    const int A = Arrow(), W = 2 * A + kTrack, H = Thickness();
    CUIXScrollBar bar;
    Create(bar, W, 0, 99, 10, 45, CUIXScrollBar::styleOwnerDraw);
    // Creating the bar can already have sent parts to the host, so only the print below is kept.
    host.ownerParts.clear();
    Canvas canvas(W, H);
    PrintClient(&bar, canvas);

    using P = UIX_SCROLLBAR_DRAW_PARAMS;
    // Same parts in the same order as the visual manager gets them, delivered to the parent
    // window.
    struct Expected
    {
        int kind;
        CRect rect;
        BOOL first;
    } expected[] = {
        {P::partButton, CRect(0, 0, A, H), TRUE},
        {P::partButton, CRect(W - A, 0, W, H), FALSE},
        {P::partThumb, CRect(A + 45, 0, A + 55, H), FALSE},
        {P::partBackground, CRect(A, 0, A + 45, H), TRUE},
        {P::partBackground, CRect(A + 55, 0, W - A, H), FALSE},
    };
    ASSERT_EQ(std::size(expected), host.ownerParts.size());
    for (size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE(i);
        const CNotifyHost::OwnerPart& part = host.ownerParts[i];
        EXPECT_EQ(kBarId, part.id);
        // The owner draws on the very DC it was asked to print to, not on a buffer in between.
        EXPECT_EQ(canvas.dc.GetSafeHdc(), part.params.pDC->GetSafeHdc());
        EXPECT_EQ(&bar, part.params.pScrollBar);
        EXPECT_EQ(expected[i].kind, part.params.part);
        EXPECT_EQ(expected[i].rect, CRect(part.params.rect));
        EXPECT_EQ(expected[i].first, part.params.first);
        EXPECT_TRUE(part.params.horizontal);
        EXPECT_FALSE(part.params.disabled);
    }
    // With this style the manager is not asked to draw a part.
    EXPECT_TRUE(CPartsManager::parts.empty());
}

//////////////////////////////////////////////////////////////////////////////
// Mouse and notifications

class ScrollBarMouse : public ScrollBarTest
{
protected:
    void SetUp() override
    {
        // The base comes first because Create needs the host window as its parent.
        ScrollBarTest::SetUp();
        // A vertical bar: thumb from A + 45 to A + 55 of a 100-pixel track.
        Create(bar, 2 * Arrow() + kTrack, 0, 99, 10, 45, CUIXScrollBar::styleColors, SBS_VERT);
        // Drops whatever creation may have sent, so the tests count from zero.
        host.scrolls.clear();
    }

    // A point on the bar's centre line, y pixels from its top in client coordinates.
    CPoint At(int y) const { return CPoint(Thickness() / 2, y); }
    // Two pixels before the bar's end, well inside the second arrow.
    CPoint SecondArrow() const { return At(2 * Arrow() + kTrack - 2); }

    // As a member of the derived fixture it is destroyed before the members of the base class.
    CUIXScrollBar bar;
};

TEST_F(ScrollBarMouse, EachPartStepsItsWayAndEndsWithEndScroll)
{
    const int A = Arrow();
    // With the thumb from A + 45 to A + 55, A + 10 lies in the channel before it and A + 80 in the
    // channel after it.
    struct Case
    {
        int y;
        UINT code;
    } cases[] = {{2, SB_LINEUP}, {A + 10, SB_PAGEUP}, {A + 80, SB_PAGEDOWN}, {2 * A + kTrack - 2, SB_LINEDOWN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        host.scrolls.clear();
        SendMouse(&bar, WM_MOUSEMOVE, At(c.y));
        SendMouse(&bar, WM_LBUTTONDOWN, At(c.y), MK_LBUTTON);
        // The capture is held for as long as the button is down, so the release reaches the bar
        // wherever the cursor is by then.
        EXPECT_EQ(bar.m_hWnd, ::GetCapture());
        SendMouse(&bar, WM_LBUTTONUP, At(c.y));
        EXPECT_EQ(std::vector<UINT>({c.code, SB_ENDSCROLL}), host.ScrollCodes());
        // Guards the access to the first entry when nothing was sent.
        ASSERT_FALSE(host.scrolls.empty());
        EXPECT_EQ((UINT)WM_VSCROLL, host.scrolls[0].message);
        EXPECT_EQ(bar.m_hWnd, host.scrolls[0].bar);
        EXPECT_NE(bar.m_hWnd, ::GetCapture());
    }
}

TEST_F(ScrollBarMouse, HoldingAnArrowRepeatsAfterTheDelayAndPausesOffTheArrow)
{
    SendMouse(&bar, WM_MOUSEMOVE, SecondArrow());
    SendMouse(&bar, WM_LBUTTONDOWN, SecondArrow(), MK_LBUTTON);
    // The first step comes with the press itself, not with a timer.
    EXPECT_EQ(std::vector<UINT>({SB_LINEDOWN}), host.ScrollCodes());

    // The delay timer runs; this test steps the timers itself.
    EXPECT_TRUE(bar.repeatDelayTimerOn);
    // A successful KillTimer proves that a real timer was running, and removing it keeps real
    // ticks from adding steps to the counted ones.
    EXPECT_TRUE(::KillTimer(bar.m_hWnd, CUIXScrollBar::kRepeatDelayTimer));
    bar.SendMessage(WM_TIMER, CUIXScrollBar::kRepeatDelayTimer);
    EXPECT_FALSE(bar.repeatDelayTimerOn);
    EXPECT_TRUE(bar.repeatTimerOn);
    EXPECT_TRUE(::KillTimer(bar.m_hWnd, CUIXScrollBar::kRepeatTimer));
    // The end of the delay only switches to the repeat timer; it gives no step of its own.
    EXPECT_EQ(1u, host.scrolls.size());

    bar.SendMessage(WM_TIMER, CUIXScrollBar::kRepeatTimer);
    bar.SendMessage(WM_TIMER, CUIXScrollBar::kRepeatTimer);
    EXPECT_EQ(std::vector<UINT>({SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN}), host.ScrollCodes());

    // Off the arrow the press goes on without steps; back on it they resume.
    SendMouse(&bar, WM_MOUSEMOVE, At(Arrow() + 80), MK_LBUTTON);
    bar.SendMessage(WM_TIMER, CUIXScrollBar::kRepeatTimer);
    EXPECT_EQ(3u, host.scrolls.size());
    // The arrow stays the pressed part while the cursor is elsewhere, which is what lets the steps
    // resume on return.
    EXPECT_EQ(CUIXScrollBar::partSecondArrow, bar.pressedPart);
    SendMouse(&bar, WM_MOUSEMOVE, SecondArrow(), MK_LBUTTON);
    bar.SendMessage(WM_TIMER, CUIXScrollBar::kRepeatTimer);

    SendMouse(&bar, WM_LBUTTONUP, SecondArrow());
    // One step from the press, two from the first ticks and one after coming back; the tick off
    // the arrow added none.
    EXPECT_EQ(std::vector<UINT>({SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}),
              host.ScrollCodes());
    EXPECT_FALSE(bar.repeatTimerOn);
    EXPECT_EQ(CUIXScrollBar::partNone, bar.pressedPart);
    // The cursor is still over the arrow, so it goes from pressed to hot and not to its resting
    // look.
    EXPECT_EQ(CUIXScrollBar::partSecondArrow, bar.hotPart);
}

// A part made hot while the left button is down (a drag from elsewhere passing over the bar, or a layout moving the
// bar under a pressed cursor), or by a press released over it, is left once the cursor goes: the bar asks for the
// leave notice then too, and does not keep the hot look for good.
TEST_F(ScrollBarMouse, APartMadeHotWithoutAPlainMoveIsLeftWhenTheCursorGoes)
{
    const struct
    {
        const char* name;
        bool press;
    } cases[] = {{"a move with the button down", false}, {"a press released over the arrow", true}};
    // Both cases use the same bar; the second relies on the first having ended with no hot part
    // and no tracking.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.press) {
            SendMouse(&bar, WM_LBUTTONDOWN, SecondArrow(), MK_LBUTTON);
            SendMouse(&bar, WM_LBUTTONUP, SecondArrow());
        } else {
            // The button is down but the bar did not see it go down, so this is a move and not a
            // drag of its own.
            SendMouse(&bar, WM_MOUSEMOVE, SecondArrow(), MK_LBUTTON);
        }
        EXPECT_EQ(CUIXScrollBar::partSecondArrow, bar.hotPart);
        EXPECT_TRUE(bar.trackingMouse) << "no leave notice asked for";
        // The system's own move for the cursor placed on the bar stands for the message sent above.
        MSG msg;
        while (::PeekMessage(&msg, bar.m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
        }
        ParkCursor();
        // The leave notice comes from the system some time after the cursor has gone, so this
        // waits up to two seconds instead of checking at once.
        EXPECT_TRUE(PumpUntil([&] { return bar.hotPart == CUIXScrollBar::partNone; }, 2000))
            << "the arrow stays hot after the cursor went";
        // Has to be reset together with the hot part, or the next move would not ask for a notice
        // again.
        EXPECT_FALSE(bar.trackingMouse);
    }
}

TEST_F(ScrollBarMouse, DraggingTheThumbTracksUntilItIsFarFromTheBar)
{
    const int A = Arrow(), right = Thickness();
    // The thumb's middle, 5 pixels below its top; the grip offset is kept during the drag, so
    // moving by 20 puts the top at A + 65.
    const int yStart = A + 50;
    SendMouse(&bar, WM_MOUSEMOVE, At(yStart));
    SendMouse(&bar, WM_LBUTTONDOWN, At(yStart), MK_LBUTTON);
    SendMouse(&bar, WM_MOUSEMOVE, At(yStart + 20), MK_LBUTTON);
    EXPECT_EQ(CRect(0, A + 65, right, A + 75), ClientThumb(bar));

    // While dragging, the bar reports the dragged position as the track position and keeps its own.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_TRACKPOS | SIF_POS};
    bar.GetScrollInfo(&info, SIF_TRACKPOS | SIF_POS);
    EXPECT_EQ(65, info.nTrackPos);
    EXPECT_EQ(45, info.nPos);

    SendMouse(&bar, WM_MOUSEMOVE, At(yStart + 500), MK_LBUTTON);   // beyond the end: the last position
    // Distance across the bar matters as well: 149 pixels past its edge still tracks, while 150
    // puts the thumb back at its starting position 45.
    SendMouse(&bar, WM_MOUSEMOVE, CPoint(right + 149, yStart + 20), MK_LBUTTON);
    SendMouse(&bar, WM_MOUSEMOVE, CPoint(right + 150, yStart + 20), MK_LBUTTON);
    EXPECT_EQ(CRect(0, A + 45, right, A + 55), ClientThumb(bar));
    // Position 45 was already reported for the previous move, so staying far away sends nothing
    // new.
    SendMouse(&bar, WM_MOUSEMOVE, CPoint(-150, yStart + 20), MK_LBUTTON); // still far, on the other side
    // The press is not given up by going far away; coming back near the bar resumes the drag at
    // 65.
    SendMouse(&bar, WM_MOUSEMOVE, At(yStart + 20), MK_LBUTTON);
    SendMouse(&bar, WM_LBUTTONUP, At(yStart + 20));

    // The press itself reports 45, then come 65, the end at 90, 65 again, the return to 45 and 65
    // once more. The release gives the final position and the end, whose position is 0.
    struct Expected
    {
        UINT code;
        int pos;
    } expected[] = {{SB_THUMBTRACK, 45}, {SB_THUMBTRACK, 65}, {SB_THUMBTRACK, 90}, {SB_THUMBTRACK, 65},
                    {SB_THUMBTRACK, 45}, {SB_THUMBTRACK, 65}, {SB_THUMBPOSITION, 65}, {SB_ENDSCROLL, 0}};
    ASSERT_EQ(std::size(expected), host.scrolls.size());
    for (size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].code, host.scrolls[i].code);
        EXPECT_EQ(expected[i].pos, host.scrolls[i].pos);
    }
    // After the release the dragged position has become the bar's own, so the thumb stays where it
    // was dropped.
    EXPECT_EQ(65, bar.GetScrollPos());
    EXPECT_EQ(CRect(0, A + 65, right, A + 75), ClientThumb(bar));
}

TEST_F(ScrollBarMouse, ADoubleClickOnAnArrowGivesTwoSteps)
{
    SendMouse(&bar, WM_MOUSEMOVE, SecondArrow());
    SendMouse(&bar, WM_LBUTTONDOWN, SecondArrow(), MK_LBUTTON);
    SendMouse(&bar, WM_LBUTTONUP, SecondArrow());
    // Windows sends the second press of a double click as this message instead of WM_LBUTTONDOWN,
    // so a bar that ignored it would lose every second quick click.
    SendMouse(&bar, WM_LBUTTONDBLCLK, SecondArrow(), MK_LBUTTON);
    SendMouse(&bar, WM_LBUTTONUP, SecondArrow());
    Pump();
    // The second step has no end notification after it, unlike the first.
    EXPECT_EQ(std::vector<UINT>({SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN}), host.ScrollCodes());
}

TEST_F(ScrollBarMouse, ARealDoubleClickOnAnArrowGivesTwoSteps)
{
    CPoint pt = SecondArrow();
    bar.ClientToScreen(&pt);
    // Here the input goes through the system, which itself decides that the second press is a
    // double click; the expected result is the same as with sent messages.
    RealMouseAt(pt);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    Pump(30);
    EXPECT_EQ(std::vector<UINT>({SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN}), host.ScrollCodes());
}

TEST_F(ScrollBarMouse, TheRightButtonBringsNoMenu)
{
    SendMouse(&bar, WM_RBUTTONDOWN, At(Arrow() + 50), MK_RBUTTON);
    // By default the release of the right button is what produces the context menu message, so the
    // host's counter shows whether the bar let it through.
    SendMouse(&bar, WM_RBUTTONUP, At(Arrow() + 50));
    Pump();
    EXPECT_TRUE(host.scrolls.empty());
    EXPECT_EQ(0, host.contextMenus);
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST_F(ScrollBarMouse, TheCaptureGoesBackToItsHolderWhileItLives)
{
    // A window of the system's own, with no object of the class library behind it.
    HWND hWndHolder = ::CreateWindowEx(0, _T("STATIC"), NULL, WS_CHILD | WS_VISIBLE, 200, 10, 20, 20, host.m_hWnd,
                                       NULL, NULL, NULL);
    ::SetCapture(hWndHolder);
    // A press takes the capture from another window, and the bar remembers that window until the
    // press ends.
    SendMouse(&bar, WM_LBUTTONDOWN, At(Arrow() + 80), MK_LBUTTON);
    EXPECT_EQ(bar.m_hWnd, ::GetCapture());
    SendMouse(&bar, WM_LBUTTONUP, At(Arrow() + 80));
    EXPECT_EQ(hWndHolder, ::GetCapture());

    // Gone before the press ends (and the class library's temporary objects freed meanwhile): nobody gets it.
    SendMouse(&bar, WM_LBUTTONDOWN, At(Arrow() + 80), MK_LBUTTON);
    // A CWnd wrapped around a foreign handle is temporary and is freed at idle time, so the bar
    // cannot rely on such an object until the release.
    s_scrollbarApp.OnIdle(1);
    ::DestroyWindow(hWndHolder);
    SendMouse(&bar, WM_LBUTTONUP, At(Arrow() + 80));
    // The remembered window no longer exists, so the capture is simply let go, and the remembered
    // handle is cleared with it.
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(NULL, bar.previousCapture);
}

//////////////////////////////////////////////////////////////////////////////
// Redrawing after range and position changes

TEST_F(ScrollBarTest, RangeAndPositionChangesRedrawOnceWhenAskedAndChanged)
{
    // Counts its paints, so a redraw can be told from a change that was only stored.
    CCountingScrollBar bar;
    Create(bar, 2 * Arrow() + kTrack, 0, 99, 10, 45, CUIXScrollBar::styleColors);
    // Only the fields named in the mask count; the zeros passed for the others are ignored by the
    // bar.
    auto Info = [](UINT nMask, int nMin, int nMax, UINT nPage, int nPos) {
        SCROLLINFO info = {sizeof(SCROLLINFO), nMask, nMin, nMax, nPage, nPos};
        return info;
    };
    SCROLLINFO page20 = Info(SIF_PAGE, 0, 0, 20, 0), pos30 = Info(SIF_POS, 0, 0, 0, 30),
               pos31 = Info(SIF_POS, 0, 0, 0, 31), range = Info(SIF_RANGE, 0, 150, 0, 0);
    // The rows build on each other and must stay in this order: a row called the same repeats the
    // value an earlier row left. The range 0 to 200, for instance, is stored silently by
    // SBM_SETRANGE, so setting it again with redraw paints nothing.
    struct Case
    {
        const char* name;
        UINT message;
        // The redraw flag is in lParam for SBM_SETPOS but in wParam for SBM_SETSCROLLINFO, while
        // the range messages carry minimum and maximum in the two.
        WPARAM wParam;
        LPARAM lParam;
        int paints;
    } cases[] = {
        {"a new position", SBM_SETPOS, 60, TRUE, 1},
        {"the same position", SBM_SETPOS, 60, TRUE, 0},
        {"a new position without redraw", SBM_SETPOS, 61, FALSE, 0},
        {"a range never", SBM_SETRANGE, 0, 200, 0},
        {"the same range", SBM_SETRANGEREDRAW, 0, 200, 0},
        {"a new range", SBM_SETRANGEREDRAW, 0, 150, 1},
        {"a new page", SBM_SETSCROLLINFO, TRUE, (LPARAM)&page20, 1},
        {"the same page", SBM_SETSCROLLINFO, TRUE, (LPARAM)&page20, 0},
        {"a position without redraw", SBM_SETSCROLLINFO, FALSE, (LPARAM)&pos30, 0},
        {"a new position by scroll information", SBM_SETSCROLLINFO, TRUE, (LPARAM)&pos31, 1},
        {"the same range by scroll information", SBM_SETSCROLLINFO, TRUE, (LPARAM)&range, 0},
        {"one arrow disabled", SBM_ENABLE_ARROWS, ESB_DISABLE_LTUP, 0, 1},
        {"the same arrow again", SBM_ENABLE_ARROWS, ESB_DISABLE_LTUP, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears any paint still pending from the row before, so that it is not counted for this
        // one.
        bar.UpdateWindow();
        bar.paints = 0;
        bar.SendMessage(c.message, c.wParam, c.lParam);
        // No messages are pumped in between, so an expected redraw has to happen within the call
        // itself.
        EXPECT_EQ(c.paints, bar.paints);
    }
    EXPECT_EQ((UINT)ESB_DISABLE_LTUP, bar.disabledArrows);

    // The window's own scroll-information call reaches the bar as the message.
    bar.UpdateWindow();
    bar.paints = 0;
    SCROLLINFO pos50 = Info(SIF_POS, 0, 0, 0, 50);
    ::SetScrollInfo(bar.m_hWnd, SB_CTL, &pos50, TRUE);
    EXPECT_EQ(1, bar.paints);
    EXPECT_EQ(50, bar.GetScrollPos());
}

TEST_F(ScrollBarTest, NoRedrawFromTheProgramWhileTheThumbIsDragged)
{
    const int A = Arrow();
    CCountingScrollBar bar;
    Create(bar, 2 * A + kTrack, 0, 99, 10, 45, CUIXScrollBar::styleColors);
    SendMouse(&bar, WM_MOUSEMOVE, CPoint(A + 50, 2));
    SendMouse(&bar, WM_LBUTTONDOWN, CPoint(A + 50, 2), MK_LBUTTON);
    // The press has changed the thumb's look; that paint is finished before counting begins.
    bar.UpdateWindow();
    bar.paints = 0;
    // The redraw is asked for, yet the thumb on screen follows the drag and not the position set
    // by the program.
    bar.SetScrollPos(70, TRUE);
    EXPECT_EQ(0, bar.paints);
    SendMouse(&bar, WM_LBUTTONUP, CPoint(A + 50, 2));
}

// A bar the system draws, painted while a sibling covers all but its last columns (a pane slid out over it), shows
// there what it shows when painted whole: once uncovered it matches a repaint and a plain system bar.
TEST_F(ScrollBarTest, ASystemBarPaintedWhileMostlyCoveredShowsThereWhatItsWholePaintShows)
{
    const int nLength = 2 * Arrow() + 160;
    CUIXScrollBar bar;
    // WS_CLIPSIBLINGS keeps the covered area out of the bar's paint; without it the bar would draw
    // over its sibling and the case would not arise.
    Create(bar, nLength, 0, 99, 20, 40, CUIXScrollBar::styleSystem, SBS_VERT | WS_CLIPSIBLINGS);
    ASSERT_FALSE(bar.IsOwnDrawn());
    // The same bar as the system makes it, beside it.
    CScrollBar plain;
    // Has the same length, thickness, range, page and position, so its pixels can be compared one
    // to one.
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(60, 10, 60 + Thickness(), 10 + nLength), &host,
                             kBarId + 1));
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 40};
    plain.SetScrollInfo(&info, TRUE);
    Pump();
    for (int nShowing : {1, 2, 4}) {
        SCOPED_TRACE(nShowing);
        CWnd cover;
        // The bar spans 10 to 10 + Thickness() across, so the cover leaves exactly the last
        // nShowing columns free, and it reaches past both ends of the bar.
        ASSERT_TRUE(cover.Create(_T("STATIC"), NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_BLACKRECT,
                                 CRect(0, 0, 10 + Thickness() - nShowing, 20 + nLength), &host, kBarId + 2));
        // The cover must be above the bar in the Z order, or nothing would be clipped.
        cover.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Paints at once, while the cover is still there; left to the message loop, the paint
        // could come after it has gone.
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // Uncovering invalidates only the hidden area, which the pump then paints, so the free
        // columns keep what they got under the cover.
        cover.DestroyWindow();
        Pump();
        EXPECT_EQ(0, PixelsARepaintChanges(bar, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME))
            << "the columns painted while the rest was covered differ from a repaint";
        // Matching its own repaint is not enough, since both could be wrong in the same way; the
        // plain bar is the independent reference.
        const std::unique_ptr<Canvas> shown = ClientPixels(bar);
        const std::unique_ptr<Canvas> system = ClientPixels(plain);
        EXPECT_EQ(0, DifferentPixels(*shown, *system)) << "the bar differs from the system's own";
    }
}

} // namespace
