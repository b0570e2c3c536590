// The owner-drawn tooltip on real windows: its size from label, icon, description and margins, the delays the
// common control takes, the balloon style, the cut corners of its border, a tip near the bottom placed above the
// cursor, and the per-show state cleared when it pops.
#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolTipCtrl.h"

#include "bars_testing.h"
#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"

#include <utility>
#include <vector>

namespace {

const wchar_t kLabel[] = L"Paste special";
const wchar_t kDescription[] =
    L"Pastes the contents of the clipboard in a form you choose, keeping or dropping its formatting and links.";

// A tooltip whose icon size the test chooses, with its sizing open to the test.
class CTestToolTip : public CUIXToolTipCtrl
{
public:
    using CUIXToolTipCtrl::CUIXToolTipCtrl;
    using CUIXToolTipCtrl::SizeAndPlace;
    // The sizing takes its icon and label from these overrides, so a test sets the members and
    // calls SizeAndPlace without needing a toolbar button.
    CSize GetIconSize() override { return icon; }
    CString GetLabel() override { return label; }
    // Records the delays sent to the common control.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is recorded and then still passed to the base class, so the common control
        // takes the delay and TTM_GETDELAYTIME can read it back.
        if (message == TTM_SETDELAYTIME)
            delaysSent.push_back({wParam, lParam});
        return CUIXToolTipCtrl::WindowProc(message, wParam, lParam);
    }
    CSize icon = CSize(0, 0);
    CString label = kLabel;
    std::vector<std::pair<WPARAM, LPARAM>> delaysSent;
};

// Each test gets its own shown frame and a tip created on it, so styles, delays and text set by
// one test don't reach the next.
class ToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here or at the tip's creation makes the framework skip the test body, so
        // the tests can rely on both windows existing.
        ASSERT_TRUE(frame.Create(NULL, _T("Tips"), WS_OVERLAPPEDWINDOW, CRect(50, 50, 450, 300)));
        frame.ShowWindow(SW_SHOWNORMAL);
        ASSERT_TRUE(tip.Create(&frame, TTS_ALWAYSTIP));
        Pump();
    }
    void TearDown() override
    {
        tip.DestroyWindow();
        frame.DestroyWindow();
    }
    // Measures on the screen DC with the given font. The old font goes back before the DC is
    // released, so the shared global font is not left selected.
    static CSize TextExtent(CFont& font, const CString& strText)
    {
        CClientDC dc(NULL);
        CFont* pOld = dc.SelectObject(&font);
        const CSize size = dc.GetTextExtent(strText);
        dc.SelectObject(pOld);
        return size;
    }
    // The size the description takes wrapped at the width.
    static CSize Wrapped(int nWidth)
    {
        CClientDC dc(NULL);
        CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontTooltip);
        CRect rect(0, 0, nWidth, 0);
        // DT_CALCRECT draws nothing: it returns the height and adjusts the rectangle. The width is
        // therefore read from the rectangle after the call and not taken from nWidth.
        const int nHeight = dc.DrawText(kDescription, rect, DT_WORDBREAK | DT_CALCRECT);
        dc.SelectObject(pOld);
        return CSize(rect.Width(), nHeight);
    }
    CSize WindowSize() const
    {
        CRect rect;
        tip.GetWindowRect(rect);
        return rect.Size();
    }

    CCommandsFrame frame;
    CTestToolTip tip;
};

} // namespace

// Expected sizes are built from the text measured in the current fonts, so the test doesn't depend
// on the machine's font metrics. Only margins and gaps are fixed numbers.
TEST_F(ToolTipTest, Sizes)
{
    const CSize label = TextExtent(g_uixGlobalData.fontTooltip, kLabel);
    const CSize bold = TextExtent(g_uixGlobalData.fontBold, kLabel);
    struct Case
    {
        const char* name;
        int extraX, extraY;
        CSize icon;
        bool description;
        int fixedWidth;
        CSize expect;
    };
    const CSize wrap200 = Wrapped(200);
    const CSize wrap300 = Wrapped(300);
    // The margins count on both sides: 2 * 6 = 12 across and 2 * 4 = 8 down. Extra margins of 3
    // and 2 make that 18 and 12. With a description, one 8 is the gap between label and text and
    // the other the margins. The fixed width of 300 is a minimum for the whole tip: text wrapped
    // to 295 gives 295 + 12 = 307, while text wrapped to 280 gives 292 and so 300.
    const Case cases[] = {
        {"label: margins 6 and 4", 0, 0, {0, 0}, false, 0, {label.cx + 12, label.cy + 8}},
        {"extra margins", 3, 2, {0, 0}, false, 0, {label.cx + 18, label.cy + 12}},
        {"a 16-pixel icon adds 22", 0, 0, {16, 16}, false, 0,
         {label.cx + 22 + 12, std::max((int)label.cy, 16) + 8}},
        {"a description wraps at 200 under a bold label", 0, 0, {0, 0}, true, 0,
         {std::max(bold.cx, wrap200.cx) + 12, bold.cy + wrap200.cy + 8 + 8}},
        {"a fixed width wraps the description and widens the tip", 0, 0, {0, 0}, true, 300,
         {std::max(std::max(bold.cx, wrap300.cx) + 12, 300L), bold.cy + wrap300.cy + 8 + 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIX_TOOLTIP_PARAMS params;
        params.extraHorzMargin = c.extraX;
        params.extraVertMargin = c.extraY;
        tip.ApplyParams(&params);
        tip.icon = c.icon;
        tip.FixedWidth = c.fixedWidth;
        if (c.description)
            tip.SetDescription(kDescription);
        tip.SizeAndPlace();
        EXPECT_EQ(c.expect, WindowSize());
        // The cases share one tip, so the description is emptied here; otherwise a case added
        // after these without one would still be sized with it.
        tip.Description.Empty();
    }
}

TEST_F(ToolTipTest, TabsInTheLabelAreFourSpaces)
{
    // Four letters, four spaces for the tab and six characters of the key make the 14 characters
    // measured below.
    tip.label = L"Copy\tCtrl+C";
    tip.SizeAndPlace();
    const CSize label = TextExtent(g_uixGlobalData.fontTooltip, L"Copy    Ctrl+C");
    EXPECT_EQ(CSize(label.cx + 12, label.cy + 8), WindowSize());
}

TEST_F(ToolTipTest, Delays)
{
    struct Case
    {
        const char* name;
        DWORD autoPop, initial, reshow, automatic;
        std::vector<std::pair<WPARAM, LPARAM>> sent;
        int expectAutoPop, expectInitial, expectReshow; // -1: not read back
    };
    // The order of the cases matters, since they share one tip: the third sends the reset because
    // delays were set before it, and the fourth sends nothing because the third has already reset
    // them. A nonzero automatic delay wins over the other three, and the control derives its
    // values from it: 800 gives 800 * 10 = 8000 for autopop and 800 / 5 = 160 for reshow.
    const Case cases[] = {
        {"each delay", 5000, 300, 100, 0, {{TTDT_AUTOPOP, 5000}, {TTDT_INITIAL, 300}, {TTDT_RESHOW, 100}}, 5000,
         300, 100},
        {"the automatic delay alone", 7000, 300, 100, 800, {{TTDT_AUTOMATIC, 800}}, 8000, 800, 160},
        // The common control's defaults come back through the automatic delay of -1 (the emulator reads it
        // unsigned, so the values are not read back).
        {"all zero after delays: the defaults", 0, 0, 0, 0, {{TTDT_AUTOMATIC, 0xFFFF}}, -1, -1, -1},
        {"all zero again: nothing sent", 0, 0, 0, 0, {}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIX_TOOLTIP_PARAMS params;
        params.delayAutoPop = c.autoPop;
        params.delayInitial = c.initial;
        params.delayReshow = c.reshow;
        params.delayAutomatic = c.automatic;
        // Leaves only this case's messages to compare, without those of creation or of earlier
        // cases.
        tip.delaysSent.clear();
        tip.ApplyParams(&params);
        EXPECT_EQ(c.sent, tip.delaysSent);
        EXPECT_FALSE(tip.ResetDelays);
        if (c.expectAutoPop < 0)
            continue;
        EXPECT_EQ(c.expectAutoPop, (int)tip.SendMessage(TTM_GETDELAYTIME, TTDT_AUTOPOP));
        EXPECT_EQ(c.expectInitial, (int)tip.SendMessage(TTM_GETDELAYTIME, TTDT_INITIAL));
        EXPECT_EQ(c.expectReshow, (int)tip.SendMessage(TTM_GETDELAYTIME, TTDT_RESHOW));
    }
}

TEST_F(ToolTipTest, BalloonStyleFollowsTheRecord)
{
    UIX_TOOLTIP_PARAMS params;
    params.balloon = TRUE;
    tip.ApplyParams(&params);
    EXPECT_TRUE(tip.GetStyle() & TTS_BALLOON);
    // A balloon is sized by the common control.
    EXPECT_FALSE(tip.SizeAndPlace());
    // A null record is accepted and turns the balloon back into a plain tip.
    tip.ApplyParams(NULL);
    EXPECT_FALSE(tip.GetStyle() & TTS_BALLOON);
    EXPECT_FALSE(tip.GetStyle() & WS_BORDER);
}

TEST_F(ToolTipTest, CornersCutByHalfTheCornerSize)
{
    struct Case
    {
        const char* name;
        CSize corner;
        bool cornerPixel;
    };
    // Half of 3 in whole numbers is 1, so (0, 0) is cut while its neighbours (1, 0) and (0, 1)
    // keep the border colour.
    const Case cases[] = {{"square", {0, 0}, true}, {"(3, 3) cuts one pixel", {3, 3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(30, 20);
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* pOld = canvas.dc.SelectObject(&pen);
        tip.CornerSize = c.corner;
        tip.DrawBorder(&canvas.dc, CRect(0, 0, 30, 20), RGB(255, 0, 0));
        // The pen is destroyed before the canvas at the end of each pass, so it must be out of the
        // DC by then.
        canvas.dc.SelectObject(pOld);
        EXPECT_EQ(c.cornerPixel, canvas.At(0, 0) == RGB(255, 0, 0));
        EXPECT_EQ(c.cornerPixel, canvas.At(29, 19) == RGB(255, 0, 0));
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(1, 0));
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(0, 1));
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(15, 19));
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(29, 10));
    }
}

TEST_F(ToolTipTest, NearTheBottomTheTipGoesAboveTheCursor)
{
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    ASSERT_TRUE(::SetCursorPos(300, rectWork.bottom - 3));
    // The position is read back because the expectations need the place the cursor really took.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    tip.SetWindowPos(NULL, 310, ptCursor.y + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(tip.SizeAndPlace());
    CRect rect;
    tip.GetWindowRect(rect);
    // The tip's bottom edge ends one pixel above the cursor: with the cursor at 1037 and a height
    // of 21, the top is 1037 - 21 - 1 = 1015. The left edge stays where it was put.
    EXPECT_EQ(ptCursor.y - rect.Height() - 1, rect.top);
    EXPECT_EQ(310, rect.left);
}

TEST_F(ToolTipTest, PopClearsThePerShowState)
{
    tip.SetDescription(kDescription);
    tip.HelpHint = _T("Press F1 for more help.");
    tip.SetFixedPosition(10, 20);
    tip.RibbonImageKind = 1;
    // The pop notification goes to the tip's parent, as the common control would send it, and must
    // find its way back to the tip.
    NMHDR header = {tip.m_hWnd, 0, TTN_POP};
    frame.SendMessage(WM_NOTIFY, 0, (LPARAM)&header);
    EXPECT_TRUE(tip.Description.IsEmpty());
    EXPECT_TRUE(tip.HelpHint.IsEmpty());
    // (-1, -1) stands for no fixed position.
    EXPECT_EQ(CPoint(-1, -1), tip.FixedPosition);
    EXPECT_EQ(0, tip.RibbonImageKind);
    EXPECT_EQ(nullptr, tip.ToolButton);
}

TEST_F(ToolTipTest, OwnerToolBarIsTheParentBar)
{
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    CUIXToolTipCtrl barTip;
    ASSERT_TRUE(barTip.Create(&bar, TTS_ALWAYSTIP));
    // The owner is known as soon as the tip is created on a bar; the fixture's tip, created on a
    // frame, has none.
    EXPECT_EQ(&bar, barTip.OwnerToolBar);
    EXPECT_EQ(nullptr, tip.OwnerToolBar);
    barTip.DestroyWindow();
    bar.DestroyWindow();
}
