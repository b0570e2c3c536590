// The base look of checked items, smart-docking markers, popup windows (client, borders, caption, caption
// buttons), the spare colour slots and the planner views (day captions, caption texts, working area fills,
// appointment colours, time bar, week bar, header cells and bands): pixels of 32-bit DIB sections in distinct
// test colours, texts by their calls.
#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXPopupWindow.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_views_testing.h"

#include <gtest/gtest.h>

#include <utility>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_popup_planner_test {

namespace {

// A Canvas pixel that nothing has drawn on reads white, so in most checks below kWhite means "left
// alone". In the checkerboard tests it is also one of the two painted colours.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kGrey = RGB(128, 128, 128);
// CLR_DEFAULT stands for "no colour given": it goes in as a planner or appointment colour, and
// comes out where a getter names no colour.
const COLORREF kNone = CLR_DEFAULT;

// GoogleTest builds a new fixture object for each test, while vm points at the one instance that
// GetInstance returns. Values a test writes into vm can therefore outlive that test.
class PopupLook : public testing::Test
{
protected:
    // Members are built in order of declaration, so the test colours exist before GetInstance is
    // called. They also outlive the planner and views that the derived fixture adds.
    ViewColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
};

// The call returns TRUE for both items, so the return value does not tell whether anything was
// painted; only the pixels do.
TEST_F(PopupLook, CheckedItemDitheredInsideItsFrameUncheckedLeftAlone)
{
    CUIXToolbarButton item;
    item.CommandId = 1;
    Canvas unchecked(20, 20);
    EXPECT_TRUE(vm->OnFillCheckedItem(&unchecked.dc, CRect(0, 0, 20, 20), &item));
    ExpectUnchanged(unchecked, CRect(0, 0, 20, 20));

    // The same item is used again with only the checked bit added, so that bit alone accounts for
    // the different result.
    item.Style |= TBBS_CHECKED;
    Canvas checked(20, 20);
    EXPECT_TRUE(vm->OnFillCheckedItem(&checked.dc, CRect(0, 0, 20, 20), &item));
    // The right and bottom of a CRect are exclusive: (1, 1, 19, 19) covers pixels 1 to 18 both
    // ways. Pixels 0 and 19 stay white, which leaves room for the border that
    // OnDrawCheckedItemBorder draws.
    ExpectFill(checked, CRect(1, 1, 19, 19), VmColors::Light());
    EXPECT_EQ(kWhite, checked.At(0, 0));
    EXPECT_EQ(kWhite, checked.At(19, 10));
}

// The checked style wins over the state: with state 2 a checked item keeps its sunken edge, while
// an unchecked one gets the raised edge. States 0 and 1 draw nothing on an unchecked item.
TEST_F(PopupLook, CheckedItemBorderSunkenHotRaisedOtherwiseNone)
{
    CUIXToolbarButton item;
    item.CommandId = 1;
    const CRect rect(0, 0, 20, 16);
    struct Case
    {
        UINT style;
        int state;
        BOOL drawn;
        // Read only when drawn is TRUE, so the rows without a border just hold zeros.
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {TBBS_CHECKED, 0, TRUE, TestColors::kBarShadow, TestColors::kBarHighlight},
        {TBBS_CHECKED, 2, TRUE, TestColors::kBarShadow, TestColors::kBarHighlight},
        {0, 2, TRUE, TestColors::kBarHighlight, TestColors::kBarShadow},
        {0, 1, FALSE, 0, 0},
        {0, 0, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.state);
        item.Style = c.style;
        // Each case gets its own blank canvas; on a shared one, the frame of an earlier row would
        // make the rows that expect no drawing fail.
        Canvas canvas(20, 16);
        EXPECT_TRUE(vm->OnDrawCheckedItemBorder(&canvas.dc, &rect, &item, c.state));
        if (c.drawn)
            ExpectFrame(canvas, rect, c.topLeft, c.bottomRight);
        else
            ExpectUnchanged(canvas, rect);
    }
}

TEST_F(PopupLook, SmartDockingColours)
{
    // Both variables start at 0 so that the checks below show the call filled them in. The border
    // colour comes back twice, as the return value and through clrBorder.
    COLORREF clrBase = 0, clrBorder = 0;
    EXPECT_EQ(TestColors::kBarShadow, vm->GetSmartDockingMarkerColors(clrBase, clrBorder));
    EXPECT_EQ(TestColors::kBarFace, clrBase);
    EXPECT_EQ(TestColors::kBarShadow, clrBorder);
    EXPECT_EQ(TestColors::kActiveCaption, vm->GetSmartDockingHighlightColor());
    EXPECT_EQ(1, vm->GetSmartDockingTheme());
}

TEST_F(PopupLook, ClientFillAndDoubleBorder)
{
    Canvas canvas(40, 30);
    // The client is filled first and the border drawn over it on the same canvas, so the last
    // check can show that the border calls left everything from the third pixel inwards as it was.
    vm->OnFillPopupWindowClient(&canvas.dc, CRect(0, 0, 40, 30));
    ExpectFill(canvas, CRect(0, 0, 40, 30), TestColors::kBarFace);
    vm->OnDrawPopupWindowBorder(&canvas.dc, CRect(0, 0, 40, 30));
    // The outer ring is light against dark shadow, and the ring one pixel further in is highlight
    // against shadow. Together they give a raised edge two pixels thick.
    ExpectFrame(canvas, CRect(0, 0, 40, 30), TestColors::kBarLight, TestColors::kBarDarkShadow);
    ExpectFrame(canvas, CRect(1, 1, 39, 29), TestColors::kBarHighlight, TestColors::kBarShadow);
    ExpectFill(canvas, CRect(2, 2, 38, 28), TestColors::kBarFace);
}

TEST_F(PopupLook, RoundBorderTwoRingsInsideTheCorners)
{
    Canvas canvas(40, 30);
    vm->OnDrawPopupWindowRoundBorder(&canvas.dc, CRect(0, 0, 40, 30), NULL, 8);
    // The samples lie near the middle of the left and bottom sides, away from the curved corners.
    // The outer ring is at x = 0 and y = 29, the inner one a pixel further in at x = 1 and y = 28.
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(0, 15));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(20, 29));
    EXPECT_EQ(TestColors::kBarLight, canvas.At(1, 15));
    EXPECT_EQ(TestColors::kBarLight, canvas.At(20, 28));
    // The corners are cut round; the hollow brush leaves the inside as it was.
    EXPECT_EQ(kWhite, canvas.At(0, 0));
    EXPECT_EQ(kWhite, canvas.At(39, 29));
    // Four pixels in from every side is clear of both rings and of the corner arcs, so any change
    // found here would be a fill.
    ExpectUnchanged(canvas, CRect(4, 4, 36, 26));
}

// The plain bar colours appear only for a small caption that is not also regular. The regular flag
// overrides the small one, and the active caption colours are used although the window is not
// active.
TEST_F(PopupLook, CaptionSmallOrRegularEvenWhenInactive)
{
    CUIXPopupWindow wnd;
    // The window is created without WS_VISIBLE, so creating it does not activate it. The assertion
    // that follows makes sure of this, as the cases are about an inactive window.
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("alert"), WS_POPUP, CRect(0, 0, 60, 40), NULL, 0));
    ASSERT_NE(wnd.GetSafeHwnd(), ::GetActiveWindow());
    struct Case
    {
        BOOL small, regular;
        COLORREF fill, text;
    } cases[] = {
        {TRUE, FALSE, TestColors::kBarFace, TestColors::kBarText},
        {TRUE, TRUE, TestColors::kActiveCaption, TestColors::kCaptionText},
        {FALSE, FALSE, TestColors::kActiveCaption, TestColors::kCaptionText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.small << c.regular);
        wnd.smallCaption = c.small;
        wnd.regularCaption = c.regular;
        Canvas canvas(60, 12);
        EXPECT_EQ(c.text, vm->OnDrawPopupWindowCaption(&canvas.dc, CRect(0, 0, 60, 12), &wnd));
        ExpectFill(canvas, CRect(0, 0, 60, 12), c.fill);
    }
    // The window is destroyed while the object is still whole. Left to the CWnd destructor,
    // overrides in the derived class would no longer be reached.
    wnd.DestroyWindow();
}

// The edge is sunken only when the button is both pushed and hot; either flag alone keeps it
// raised. High contrast changes just the sunken case, to a single frame in the highlight colour.
TEST_F(PopupLook, ButtonBorderByPushedAndHotAlsoInHighContrast)
{
    struct Case
    {
        BOOL pushed, hot, highContrast;
        // The colours of the two rings, each split into its top left and bottom right sides. White
        // for the inner ring means it looks the same as blank canvas.
        COLORREF outerTL, outerBR, innerTL, innerBR;
    } cases[] = {
        {FALSE, FALSE, FALSE, TestColors::kBarLight, TestColors::kBarDarkShadow, TestColors::kBarHighlight,
         TestColors::kBarShadow},
        {TRUE, FALSE, FALSE, TestColors::kBarLight, TestColors::kBarDarkShadow, TestColors::kBarHighlight,
         TestColors::kBarShadow},
        {FALSE, TRUE, FALSE, TestColors::kBarLight, TestColors::kBarDarkShadow, TestColors::kBarHighlight,
         TestColors::kBarShadow},
        {TRUE, TRUE, FALSE, TestColors::kBarDarkShadow, TestColors::kBarLight, TestColors::kBarShadow,
         TestColors::kBarHighlight},
        {TRUE, TRUE, TRUE, TestColors::kHighlight, TestColors::kHighlight, kWhite, kWhite},
        {FALSE, TRUE, TRUE, TestColors::kBarLight, TestColors::kBarDarkShadow, TestColors::kBarHighlight,
         TestColors::kBarShadow},
    };
    // No window is created for this button: the cases differ only in its two flags and the high
    // contrast global.
    CUIXButton button;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pushed << c.hot << c.highContrast);
        // The global is set through an object local to the loop body, so each pass starts with the
        // value of its own row.
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastWhite, c.highContrast);
        button.pushed = c.pushed;
        button.hot = c.hot;
        Canvas canvas(20, 20);
        vm->OnDrawPopupWindowButtonBorder(&canvas.dc, CRect(0, 0, 20, 20), &button);
        ExpectFrame(canvas, CRect(0, 0, 20, 20), c.outerTL, c.outerBR);
        ExpectFrame(canvas, CRect(1, 1, 19, 19), c.innerTL, c.innerBR);
    }
}

TEST_F(PopupLook, ButtonEraseIsTheParentsBackground)
{
    // A parent whose class erases its background in red.
    CBrush brushRed(RGB(255, 0, 0));
    // Declared after the brush, so the brush is still alive when the parent has to erase its
    // background with it.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0, NULL, brushRed), _T(""), WS_POPUP, CRect(0, 0, 60, 40),
                                NULL, 0));
    CUIXButton button;
    ASSERT_TRUE(button.Create(_T("x"), WS_CHILD | BS_PUSHBUTTON, CRect(10, 10, 30, 30), &parent, 1));
    // With the theme function pointer set to NULL, the background has to come from the parent
    // without theme drawing. The pointer is global, so it is saved here and put back right after
    // the call, before any check runs.
    UIX_DRAWTHEMEPARENTBACKGROUND pfnSaved = g_uixGlobalData.pfnDrawThemeParentBackground;
    g_uixGlobalData.pfnDrawThemeParentBackground = NULL;
    Canvas canvas(20, 20);
    vm->OnErasePopupWindowButton(&canvas.dc, CRect(0, 0, 20, 20), &button);
    g_uixGlobalData.pfnDrawThemeParentBackground = pfnSaved;
    ExpectFill(canvas, CRect(0, 0, 20, 20), RGB(255, 0, 0));
    // The child goes first: destroying the parent would take the child's window along with it.
    button.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(PopupLook, ColourAndConstantSlots)
{
    // Four distinct values show which entry each getter reads: for the highlight colour entry 0
    // when active and 2 when not, for its text entry 1 when active and 3 when not.
    vm->popupColors[0] = RGB(1, 0, 0);
    vm->popupColors[1] = RGB(2, 0, 0);
    vm->popupColors[2] = RGB(3, 0, 0);
    vm->popupColors[3] = RGB(4, 0, 0);
    // The getters run while this array is being initialised, after the entries above are written
    // and before OnUpdateSystemColors replaces them. Moving the table past that call would break
    // the 221 rows at least.
    struct Case
    {
        const char* slot;
        // Getters that return plain numbers are cast to COLORREF so that one loop can compare
        // every row; -1 then becomes the value with all bits set.
        COLORREF actual, expected;
    } cases[] = {
        {"208", vm->GetCheckedItemTextColor(NULL), TestColors::kWindowText},
        {"216", vm->GetPopupWindowCaptionTextColor(NULL, FALSE), TestColors::kCaptionText},
        {"217", vm->GetPopupWindowLinkTextColor(NULL, FALSE), VmColors::kLink},
        {"217 hover", vm->GetPopupWindowLinkTextColor(NULL, TRUE), ViewColors::kLinkHovered},
        {"220", (COLORREF)vm->ReservedQuery220(), 0},
        {"221 active", vm->GetHighlightColor(NULL, TRUE), RGB(1, 0, 0)},
        {"221", vm->GetHighlightColor(NULL, FALSE), RGB(3, 0, 0)},
        {"222 active", vm->GetHighlightTextColor(NULL, TRUE), RGB(2, 0, 0)},
        {"222", vm->GetHighlightTextColor(NULL, FALSE), RGB(4, 0, 0)},
        {"223", vm->ReservedColor223(), (COLORREF)-1},
        {"225", vm->GetWindowSysTextColor(NULL), ::GetSysColor(COLOR_WINDOWTEXT)},
        {"226", vm->ReservedColor226(), (COLORREF)-1},
        {"227", vm->ReservedColor227(), (COLORREF)-1},
        {"228", vm->GetNeutralGrayColor(NULL), kGrey},
        {"229", (COLORREF)vm->ReservedOption229(), TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << "slot " << c.slot;
    EXPECT_EQ(::GetSysColorBrush(COLOR_WINDOW), vm->GetWindowSysBrush(NULL));
    // The update writes the highlight colour over the RGB(1, 0, 0) put into entry 0 above, so the
    // getter follows the system colours again.
    vm->OnUpdateSystemColors();
    EXPECT_EQ(TestColors::kHighlight, vm->GetHighlightColor(NULL, TRUE));

    Canvas canvas(10, 10);
    vm->OnFillBarLightArea(&canvas.dc, NULL, CRect(0, 0, 10, 10));
    ExpectFill(canvas, CRect(0, 0, 10, 10), TestColors::kBarLight);
}

// ---- Planner ----

class PlannerLook : public PopupLook
{
protected:
    void SetUp() override
    {
        // Activating a view with the planner ties the two together: a fill style or colour set on
        // the planner then shows in what is drawn for the view. An unactivated view gets the
        // defaults, as the end of the working area test shows.
        dayView.OnActivate(&planner, NULL);
        monthView.OnActivate(&planner, NULL);
    }

    // Declared before the views, so it is destroyed after them and the planner they were activated
    // with outlives them.
    CUIXPlannerManagerCtrl planner;
    CUIXPlannerViewDay dayView;
    CUIXPlannerViewMonth monthView;
};

// Today wins over selected and also keeps its line when noLine is set. A plain day in the month
// view is not painted, yet its text colour is still returned.
TEST_F(PlannerLook, DayCaptionTodaySelectedPlainAndTheLine)
{
    struct Case
    {
        BOOL month, today, selected, noLine;
        BOOL drawn;
        // A white line colour marks the rows where noLine applies and the pixels at y = 19 stay
        // blank.
        COLORREF fill, line, text;
    } cases[] = {
        {FALSE, TRUE, FALSE, FALSE, TRUE, VmColors::Light(), TestColors::kBarShadow, TestColors::kButtonText},
        {FALSE, TRUE, TRUE, TRUE, TRUE, VmColors::Light(), TestColors::kBarShadow, TestColors::kButtonText},
        {FALSE, FALSE, TRUE, FALSE, TRUE, TestColors::kHighlight, TestColors::kButtonShadow,
         TestColors::kHighlightText},
        {FALSE, FALSE, FALSE, FALSE, TRUE, TestColors::kButtonFace, TestColors::kButtonShadow,
         TestColors::kButtonText},
        {FALSE, FALSE, FALSE, TRUE, TRUE, TestColors::kButtonFace, kWhite, TestColors::kButtonText},
        {FALSE, FALSE, TRUE, TRUE, TRUE, TestColors::kHighlight, kWhite, TestColors::kHighlightText},
        {TRUE, FALSE, FALSE, FALSE, FALSE, kWhite, kWhite, TestColors::kButtonText},
        {TRUE, FALSE, TRUE, FALSE, TRUE, TestColors::kHighlight, TestColors::kButtonShadow,
         TestColors::kHighlightText},
        {TRUE, TRUE, FALSE, FALSE, TRUE, VmColors::Light(), TestColors::kBarShadow, TestColors::kButtonText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << c.today << c.selected << c.noLine);
        // One row taller than the caption, so the check for an undrawn caption also covers the row
        // just below the rectangle.
        Canvas canvas(40, 21);
        // The two view classes are unrelated pointer types to the conditional operator, so one
        // side is cast to the common base and the other then converts by itself.
        CUIXPlannerView* pView = c.month ? (CUIXPlannerView*)&monthView : &dayView;
        EXPECT_EQ(c.text,
                  vm->OnDrawPlannerDayCaption(&canvas.dc, pView, CRect(0, 0, 40, 20), c.today, c.selected, c.noLine,
                                              FALSE));
        if (!c.drawn) {
            ExpectUnchanged(canvas, CRect(0, 0, 40, 21));
            continue;
        }
        // Inside the rectangle less one pixel; the line along the bottom of that, at y = 19.
        ExpectFill(canvas, CRect(1, 1, 39, 19), c.fill);
        EXPECT_EQ(c.line, canvas.At(1, 19));
        EXPECT_EQ(c.line, canvas.At(38, 19));
        EXPECT_EQ(kWhite, canvas.At(0, 19));
        EXPECT_EQ(kWhite, canvas.At(0, 0));
    }
}

TEST_F(PlannerLook, CaptionTextPatchFitsTheTextByAlignment)
{
    const CString strText = _T("Monday");
    for (int nAlign : {0, 1, 2}) {
        SCOPED_TRACE(nAlign);
        Canvas canvas(100, 20);
        // The patch is the text width plus two pixels on each side. With w = 46 it covers x = 1 to
        // 46 at the left, 27 to 72 when centred and 53 to 98 at the right.
        const int w = canvas.dc.GetTextExtent(strText).cx + 4;
        // The patch must stay narrower than the 98 pixels inside the rectangle; otherwise it would
        // be cut to size and the three alignments could not be told apart.
        ASSERT_LT(w, 90);
        // The recording DC works on the canvas's own handle, so the patch lands in the canvas
        // pixels while the text call is kept for inspection.
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawPlannerCaptionText(&dc, &dayView, CRect(0, 0, 100, 20), &strText, RGB(9, 9, 9), nAlign, TRUE);
        // The patch inside the rectangle less one pixel: at its left, centred on x = 50 or ending at x = 99.
        const int left = nAlign == 0 ? 1 : nAlign == 1 ? 50 - w / 2 : 99 - w;
        ExpectFill(canvas, CRect(left, 1, left + w, 2), TestColors::kHighlight);
        EXPECT_EQ(kWhite, canvas.At(left - 1, 1));
        EXPECT_EQ(kWhite, canvas.At(left + w, 1));
        EXPECT_EQ(kWhite, canvas.At(left, 0));
        ASSERT_EQ(1u, dc.calls.size());
        // Highlighting replaces the colour passed in: RGB(9, 9, 9) must not reach the text call.
        EXPECT_EQ(TestColors::kHighlightText, dc.calls[0].color);
        EXPECT_EQ(CRect(2, 0, 98, 20), dc.calls[0].rect);
        // The alignment numbers 0, 1 and 2 equal DT_LEFT, DT_CENTER and DT_RIGHT, so they go into
        // the format unchanged.
        EXPECT_EQ((UINT)nAlign | DT_SINGLELINE | DT_VCENTER, dc.calls[0].format);
    }
}

// Once the text is too wide, the patch is limited to the rectangle less one pixel and is the same
// for all three alignments. Without that limit, a centred or right-aligned patch would start left
// of the rectangle.
TEST_F(PlannerLook, CaptionTextWiderThanTheRectangleGetsTheWholeRectangle)
{
    const CString strText = _T("A caption far wider than its cell");
    for (int nAlign : {0, 1, 2}) {
        SCOPED_TRACE(nAlign);
        Canvas canvas(40, 20);
        vm->OnDrawPlannerCaptionText(&canvas.dc, &dayView, CRect(0, 0, 30, 20), &strText, RGB(9, 9, 9), nAlign,
                                     TRUE);
        // The text covers the middle rows; the patch shows above it, from x = 1 to 28.
        ExpectFill(canvas, CRect(1, 1, 29, 2), TestColors::kHighlight);
        EXPECT_EQ(kWhite, canvas.At(0, 10));
        EXPECT_EQ(kWhite, canvas.At(29, 10));
        EXPECT_EQ(kWhite, canvas.At(15, 0));
    }
}

TEST_F(PlannerLook, CaptionTextWithoutHighlightKeepsItsColour)
{
    const CString strText = _T("Tue");
    Canvas canvas(60, 20);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawPlannerCaptionText(&dc, &dayView, CRect(0, 0, 60, 20), &strText, RGB(9, 8, 7), 1, FALSE);
    EXPECT_EQ(0, canvas.Count(TestColors::kHighlight));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(RGB(9, 8, 7), dc.calls[0].color);
    // Black is the text colour of a new DC. Both DC objects share one handle, so this shows that
    // the call put the colour back after drawing in RGB(9, 8, 7).
    EXPECT_EQ(RGB(0, 0, 0), canvas.dc.GetTextColor());
}

// Which colour of a checkerboard falls on a given pixel depends on where the pattern starts.
// Sorting the pair removes that: yellow then white and white then yellow both give (yellow,
// white).
std::pair<COLORREF, COLORREF> Ordered(COLORREF a, COLORREF b)
{
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// The two colours of a checkerboard fill in order, or one colour twice for a solid fill.
std::pair<COLORREF, COLORREF> FillColours(const Canvas& canvas)
{
    // Neighbours in one row always differ in a checkerboard, so two pixels are enough to see both
    // colours.
    return Ordered(canvas.At(4, 4), canvas.At(5, 4));
}

TEST_F(PlannerLook, WorkingAreaCheckerboardOrSolidFills)
{
    const COLORREF kOwn = RGB(10, 200, 30);
    // Styles 0 and 1 give checkerboards here: the planner's colour, or yellow without one, mixed
    // with white in the working rows and grey in the others. Styles 2 and 3 give solid fills,
    // where the planner's own colour counts for working time only. High contrast ignores that
    // colour.
    struct Case
    {
        int style;
        COLORREF own;
        BOOL highContrast, working;
        COLORREF a, b; // a checkerboard of a and b; a == b for a solid fill
    } cases[] = {
        {0, kNone, FALSE, TRUE, kYellow, kWhite},
        {1, kNone, FALSE, FALSE, kYellow, kGrey},
        {0, kOwn, FALSE, TRUE, kOwn, kWhite},
        {1, kOwn, FALSE, FALSE, kOwn, kGrey},
        {0, kOwn, TRUE, TRUE, kYellow, kWhite},
        {3, kNone, FALSE, TRUE, TestColors::kWindow, TestColors::kWindow},
        {3, kNone, FALSE, FALSE, TestColors::kButtonFace, TestColors::kButtonFace},
        {3, kOwn, FALSE, TRUE, kOwn, kOwn},
        {3, kOwn, FALSE, FALSE, TestColors::kButtonFace, TestColors::kButtonFace},
        {2, kOwn, TRUE, TRUE, TestColors::kWindow, TestColors::kWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.own << " " << c.highContrast << c.working);
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastBlack, c.highContrast);
        // Style and colour are both set on every pass, kNone included, so nothing carries over
        // from the row before.
        planner.SetFillStyle(c.style);
        planner.SetBackgroundColor(c.own);
        Canvas canvas(16, 16);
        // A monochrome pattern brush takes its two colours from the DC's text and background
        // colours. These unusual values let the checks at the end of the loop see that the fill
        // restored both.
        canvas.dc.SetTextColor(RGB(1, 2, 3));
        canvas.dc.SetBkColor(RGB(4, 5, 6));
        vm->OnFillPlanner(&canvas.dc, &dayView, CRect(0, 0, 16, 16), c.working);
        EXPECT_TRUE(Ordered(c.a, c.b) == FillColours(canvas));
        // A checkerboard alternates along rows and columns; a solid fill is one colour.
        EXPECT_EQ(canvas.At(4, 4), canvas.At(5, 5));
        EXPECT_EQ(canvas.At(5, 4), canvas.At(4, 5));
        // The canvas has 16 x 16 = 256 pixels: a solid fill colours all of them, a checkerboard
        // gives each colour 128.
        EXPECT_EQ(c.a == c.b ? 256 : 128, canvas.Count(c.a));
        EXPECT_EQ(RGB(1, 2, 3), canvas.dc.GetTextColor());
        EXPECT_EQ(RGB(4, 5, 6), canvas.dc.GetBkColor());
    }
    // A view not shown by a planner takes the default colour and pattern.
    CUIXPlannerViewDay loose;
    Canvas canvas(16, 16);
    vm->OnFillPlanner(&canvas.dc, &loose, CRect(0, 0, 16, 16), TRUE);
    // Blank canvas is white too, so it is the yellow count that shows the pattern was really
    // painted.
    EXPECT_EQ(128, canvas.Count(kYellow));
    EXPECT_EQ(128, canvas.Count(kWhite));
}

TEST_F(PlannerLook, AppointmentColours)
{
    const COLORREF kOwn = RGB(200, 40, 80);
    const COLORREF kAppColor = RGB(30, 160, 90);
    const COLORREF kAppText = RGB(7, 7, 70);
    const COLORREF kFrame = ViewColors::kWindowFrame;
    // A short name to keep the table readable. The expected blends come from the same function the
    // library offers, so the rows fix which colours and shares are mixed, not the arithmetic of
    // the mixing.
    auto blend = CUIXDrawManager::BlendColors;
    // An appointment's own colour goes before the planner's, and yellow is the last resort. Yellow
    // runs to white, other colours to their blend with white. At 8 bits per pixel, without flag 1
    // or in high contrast, unselected items take the window colour and keep the frame colours
    // passed in.
    struct Case
    {
        const char* what;
        BOOL month, selected, simple;
        // Flag 1 allows the gradient colours. Flag 4 shows selection by the frame: the fill and
        // text stay as for an unselected item, and only the second frame colour differs.
        DWORD flags;
        int bpp;
        BOOL highContrast;
        COLORREF own, back, text;                            // in
        COLORREF back1, back2, frame1, frame2, textOut;      // out
    } cases[] = {
        {"default colour, gradient", TRUE, FALSE, FALSE, 1, 32, FALSE, kNone, kNone, kNone, kYellow, kWhite,
         blend(kYellow, 0, 75), blend(kYellow, 0, 75), TestColors::kWindowText},
        {"the planner's colour", TRUE, FALSE, FALSE, 1, 32, FALSE, kOwn, kNone, kNone, kOwn, blend(kOwn, kWhite, 25),
         blend(kOwn, 0, 75), blend(kOwn, 0, 75), TestColors::kWindowText},
        {"own colour and text", TRUE, FALSE, TRUE, 1, 32, FALSE, kOwn, kAppColor, kAppText, kAppColor,
         blend(kAppColor, kWhite, 25), blend(kAppColor, 0, 75), blend(kAppColor, 0, 75), kAppText},
        {"256 colours", TRUE, FALSE, FALSE, 1, 8, FALSE, kOwn, kNone, kNone, TestColors::kWindow,
         TestColors::kWindow, kFrame, kFrame, TestColors::kWindowText},
        {"256 colours, short, month", TRUE, FALSE, TRUE, 1, 8, FALSE, kOwn, kNone, kNone, kNone, kNone, kFrame,
         kFrame, TestColors::kWindowText},
        {"256 colours, short, day", FALSE, FALSE, TRUE, 1, 8, FALSE, kOwn, kNone, kNone, TestColors::kWindow,
         TestColors::kWindow, kFrame, kFrame, TestColors::kWindowText},
        {"no gradient flag", TRUE, FALSE, FALSE, 0, 32, FALSE, kOwn, kNone, kNone, TestColors::kWindow,
         TestColors::kWindow, kFrame, kFrame, TestColors::kWindowText},
        {"high contrast", TRUE, FALSE, FALSE, 1, 32, TRUE, kOwn, kNone, kNone, TestColors::kWindow,
         TestColors::kWindow, kFrame, kFrame, TestColors::kWindowText},
        {"selected, month", TRUE, TRUE, FALSE, 1, 32, FALSE, kNone, kNone, kNone, TestColors::kHighlight,
         TestColors::kHighlight, blend(TestColors::kHighlight, 0, 75), kFrame, TestColors::kHighlightText},
        {"selected, day, long", FALSE, TRUE, FALSE, 1, 32, FALSE, kNone, kNone, kNone, TestColors::kButtonFace,
         TestColors::kButtonFace, blend(TestColors::kButtonFace, 0, 75), kFrame, TestColors::kButtonText},
        {"selected, day, short", FALSE, TRUE, TRUE, 1, 32, FALSE, kNone, kNone, kNone, kYellow, kYellow,
         blend(kYellow, 0, 75), kFrame, TestColors::kWindowText},
        {"selected by frame", TRUE, TRUE, FALSE, 1 | 4, 32, FALSE, kNone, kNone, kNone, kYellow, kWhite,
         blend(kYellow, 0, 75), kFrame, TestColors::kWindowText},
        {"selected at 256 colours", TRUE, TRUE, FALSE, 1, 8, FALSE, kNone, kNone, kNone, TestColors::kHighlight,
         TestColors::kHighlight, kFrame, kFrame, TestColors::kHighlightText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, c.bpp);
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastWhite, c.highContrast);
        planner.SetBackgroundColor(c.own);
        // back1 and text carry the appointment's own colours in and the result out. back2 starts
        // at 1 so that a call which left it alone would show, and the frames start as kFrame,
        // which the rows without blended frames get back.
        COLORREF back1 = c.back, back2 = 1, frame1 = kFrame, frame2 = kFrame, text = c.text;
        CUIXPlannerView* pView = c.month ? (CUIXPlannerView*)&monthView : &dayView;
        vm->GetPlannerAppointmentColors(pView, c.selected, c.simple, c.flags, back1, back2, frame1, frame2, text);
        EXPECT_EQ(c.back1, back1);
        EXPECT_EQ(c.back2, back2);
        EXPECT_EQ(c.frame1, frame1);
        EXPECT_EQ(c.frame2, frame2);
        EXPECT_EQ(c.textOut, text);
    }
}

TEST_F(PlannerLook, TimeBarWeekBarHeaderCellsAndBands)
{
    const CRect rect(0, 0, 30, 20);
    // One row taller than the rectangle, so that the fill can be told from what lies below it; on
    // the second canvas the line is expected in that extra row, y = 20.
    Canvas timeBar(30, 21);
    COLORREF clrLine = 0;
    EXPECT_EQ(TestColors::kButtonText, vm->OnFillPlannerTimeBar(&timeBar.dc, &dayView, rect, &clrLine));
    EXPECT_EQ(TestColors::kButtonShadow, clrLine);
    ExpectFill(timeBar, rect, TestColors::kButtonFace);
    // The line colour is optional: NULL is accepted and the text colour is returned all the same.
    EXPECT_EQ(TestColors::kButtonText, vm->OnFillPlannerTimeBar(&timeBar.dc, &dayView, rect, NULL));

    Canvas line(30, 21);
    vm->OnDrawPlannerTimeBarLine(&line.dc, &dayView, rect);
    ExpectFill(line, rect, TestColors::kActiveCaption);
    EXPECT_EQ(TestColors::kBarShadow, line.At(0, 20));
    EXPECT_EQ(TestColors::kBarShadow, line.At(29, 20));

    Canvas week(30, 20);
    vm->OnFillPlannerWeekBar(&week.dc, &monthView, rect);
    ExpectFill(week, rect, TestColors::kButtonFace);

    Canvas cell(30, 20);
    vm->OnFillPlannerHeaderCell(&cell.dc, &dayView, rect);
    ExpectFrame(cell, rect, TestColors::kButtonHighlight, TestColors::kButtonShadow);
    ExpectFill(cell, CRect(1, 1, 29, 19), TestColors::kButtonFace);
    // The rectangle is just two pixels wide, so its left column shows the shadow and its right one
    // the highlight, which looks like a groove between two cells.
    vm->OnDrawPlannerHeaderCellBorder(&cell.dc, &dayView, CRect(10, 0, 12, 20));
    EXPECT_EQ(TestColors::kButtonShadow, cell.At(10, 10));
    EXPECT_EQ(TestColors::kButtonHighlight, cell.At(11, 10));

    Canvas band(30, 20);
    vm->OnFillPlannerHeaderBand(&band.dc, &dayView, rect);
    ExpectFill(band, rect, TestColors::kButtonShadow);
    // With FALSE the cell leaves the band as it is, with TRUE it is painted in the window colour.
    // The FALSE call comes first, while the band is still one colour and any change would be seen.
    vm->OnFillPlannerHeaderBandCell(&band.dc, &dayView, CRect(0, 0, 10, 20), 0, FALSE);
    ExpectFill(band, rect, TestColors::kButtonShadow);
    vm->OnFillPlannerHeaderBandCell(&band.dc, &dayView, CRect(0, 0, 10, 20), 0, TRUE);
    ExpectFill(band, CRect(0, 0, 10, 20), TestColors::kWindow);
}

TEST_F(PlannerLook, ColoursAndManagerValues)
{
    // The default colour here means that the look names no border colour of its own.
    EXPECT_EQ(kNone, vm->GetPlannerAppointmentBorderColor(&dayView, TRUE, FALSE, 0));
    EXPECT_EQ(kGrey, vm->GetPlannerHourLineColor(&dayView, TRUE, TRUE));
    EXPECT_EQ(kYellow, vm->GetPlannerDefaultColor());
    EXPECT_EQ(TestColors::kHighlight, vm->GetPlannerSelectionColor(&dayView));
    EXPECT_EQ(ViewColors::kWindowFrame, vm->GetPlannerSeparatorColor(&dayView));
    EXPECT_EQ(0, vm->GetPlannerClockIconsResourceID());
    EXPECT_EQ(0, vm->GetPlannerCaptionExtraHeight());
    // All three values start at 5, so a reset can be told from a value left alone: beginning a
    // draw clears the first two, and the third changes only through SetPlannerDrawMode.
    vm->plannerValues[0] = vm->plannerValues[1] = vm->plannerValues[2] = 5;
    vm->OnBeginPlannerDraw(TRUE, TRUE);
    EXPECT_EQ(0, vm->plannerValues[0]);
    EXPECT_EQ(0, vm->plannerValues[1]);
    EXPECT_EQ(5, vm->plannerValues[2]);
    vm->SetPlannerDrawMode(1);
    EXPECT_EQ(1, vm->plannerValues[2]);
    // The manager is shared, so the draw mode is set back to 0 rather than left at 1 for whichever
    // test runs next.
    vm->SetPlannerDrawMode(0);
}

} // namespace

} // namespace vm_popup_planner_test
