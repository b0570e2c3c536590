// The base visual manager's drawing of bars, grippers, separators, captions, toolbar buttons, menu items, combo
// and edit boxes, group boxes, sliders, tooltips and text on glass, read back by pixel from 32-bit DIB sections
// with a test colour cache, in the classic look (theme handles closed) and, where a slot has one, the themed
// look of Wine's built-in theme. Text is checked through a recording DC, never by its pixels.
#include "UIXBaseControlBar.h"
#include "UIXCaptionBar.h"
#include "UIXFrameCaptionButton.h"
#include "UIXDialogBar.h"
#include "UIXDrawOnGlass.h"
#include "UIXGroup.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOutlookBarPane.h"
#include "UIXOutlookButton.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXShowAllButton.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

#include "canvas_testing.h"
#include "recording_dc.h"
#include "uilib_testing.h"

#include <afxcmn.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Sentinel colour that every canvas starts with: a pixel still holding it counts as untouched. It
// has to differ from each colour a test expects to be drawn, or Painted would miss those pixels
// and the "left clear" checks would prove nothing.
const COLORREF kGround = RGB(3, 7, 11);
using C = TestColors;

// Draws in the classic look: the test colour cache, the theme handles closed, and a host window for bars.
class ClassicLook : public testing::Test
{
protected:
    // The manager is one shared instance, so its switches are put into a known state before each
    // test. Closing the theme handles is what selects the classic drawing; a test that wants the
    // themed look opens them again itself. The ASSERTs keep a test body from running without its
    // host windows.
    void SetUp() override
    {
        manager = CUIXVisualManager::GetInstance();
        manager->CloseThemeHandles();
        manager->flatLook = FALSE;
        manager->singleLineMenuBorders = FALSE;
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 300, 200), NULL, 0));
        // A CDialog object around a plain popup window, with no dialog template. A bar parented to
        // it answers IsDialogControl with TRUE, which MakeDialogBar asserts, while a bar in host
        // gets the ordinary bar colours.
        ASSERT_TRUE(dialogHost.CreateEx(0, AfxRegisterWndClass(0), _T("dialog"), WS_POPUP, CRect(0, 0, 300, 200),
                                        NULL, 0));
    }
    // Undoes what the test and SetUp changed on the shared manager: tests may set flatLook or
    // singleLineMenuBorders without resetting them, and the theme handles closed for this fixture
    // are open again for whatever runs next.
    void TearDown() override
    {
        host.DestroyWindow();
        dialogHost.DestroyWindow();
        manager->flatLook = FALSE;
        manager->singleLineMenuBorders = FALSE;
        manager->OpenThemeHandles();
    }

    // A bar window in the host, docked (no mini frame), able to float unless said otherwise.
    void MakeBar(CUIXBaseControlBar& bar, DWORD dwBarStyle, BOOL bCanFloat = TRUE, CWnd* pParent = NULL)
    {
        // Every bar made here has the same size and control ID 1. The last argument carries the
        // ability to float, so passing FALSE for bCanFloat gives a bar with no bar style at all,
        // the case that ABarThatCannotFloatGetsADoubleLineAtItsTop needs.
        ASSERT_TRUE(CreateTestBar(bar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), pParent != NULL ? pParent : &host,
                                  1, dwBarStyle, bCanFloat ? (DWORD)UIX_BARSTYLE_FLOAT : 0));
    }
    // The same bar on a dialog: it paints in button colours unless it is in visual-manager mode.
    void MakeDialogBar(CUIXBaseControlBar& bar, DWORD dwBarStyle)
    {
        MakeBar(bar, dwBarStyle, TRUE, &dialogHost);
        ASSERT_TRUE(bar.IsDialogControl());
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the test colours cover
    // the whole of each test, window creation included.
    TestColors colors;
    CUIXVisualManager* manager = NULL;
    CWnd host;
    CDialog dialogHost;
};

// Pixels of a picture that the ground colour does not show.
int Painted(const Canvas& canvas, int w, int h)
{
    // Works by subtraction, so w and h must be the size the canvas was made with. A 20 by 10
    // canvas with 191 pixels still in the ground colour gives 200 - 191 = 9.
    return w * h - canvas.Count(kGround);
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Grippers and separators

TEST_F(ClassicLook, GripperOfAHorizontalBarIsTwoRaisedLinesFourPixelsApart)
{
    // The centre of a 20 pixel wide rectangle is x = 10, which puts the two lines at x = 8 to 10
    // and x = 12 to 14. NULL for the bar selects the bar colours.
    Canvas canvas(20, 30, kGround);
    manager->OnDrawBarGripper(&canvas.dc, CRect(0, 0, 20, 30), TRUE, NULL);
    // Lines of three pixels from x = 10 - 2, the rectangle shrunk by 2 at top and bottom.
    EXPECT_EQ(C::kBarHighlight, canvas.At(8, 10));
    // Each line is a raised frame three pixels wide, so its middle column stays hollow: light at
    // 8, ground at 9, dark at 10. Column 11 further down is the gap before the second line.
    EXPECT_EQ(kGround, canvas.At(9, 10));
    EXPECT_EQ(C::kBarShadow, canvas.At(10, 10));
    EXPECT_EQ(C::kBarHighlight, canvas.At(12, 10));
    EXPECT_EQ(C::kBarShadow, canvas.At(14, 10));
    EXPECT_EQ(kGround, canvas.At(11, 10));
    // The middle column is painted just at the two ends of the frame. Shrinking 0 to 30 by 2
    // leaves rows 2 to 27, so row 2 is the light top edge, row 1 is untouched and row 27 is the
    // dark bottom edge.
    EXPECT_EQ(C::kBarHighlight, canvas.At(9, 2));
    EXPECT_EQ(kGround, canvas.At(9, 1));
    EXPECT_EQ(C::kBarShadow, canvas.At(9, 27));
    // The bottom-left pixel of each line is light.
    EXPECT_EQ(C::kBarHighlight, canvas.At(8, 27));
    EXPECT_EQ(kGround, canvas.At(8, 28));
}

// The single line is centred instead of paired: light at x = 9 and dark at x = 11. A second line
// four pixels further on would show at 13 and 15, so those two columns are checked to be clear.
TEST_F(ClassicLook, GripperWithTheFlatLookIsOneLine)
{
    manager->flatLook = TRUE;
    Canvas canvas(20, 30, kGround);
    manager->OnDrawBarGripper(&canvas.dc, CRect(0, 0, 20, 30), TRUE, NULL);
    EXPECT_EQ(C::kBarHighlight, canvas.At(9, 10));
    EXPECT_EQ(C::kBarShadow, canvas.At(11, 10));
    EXPECT_EQ(kGround, canvas.At(13, 10));
    EXPECT_EQ(kGround, canvas.At(15, 10));
    // The flat gripper is one pixel shorter at each end than the classic one: it begins at row 3
    // instead of 2 and its last row is 26 instead of 27.
    EXPECT_EQ(kGround, canvas.At(10, 2));
    EXPECT_EQ(C::kBarHighlight, canvas.At(10, 3));
    // No extra light pixel in the flat look.
    EXPECT_EQ(C::kBarShadow, canvas.At(9, 26));
}

TEST_F(ClassicLook, GripperOfAVerticalBarRunsAcrossAndABarInADialogUsesButtonColours)
{
    // FALSE in the call below stands for a vertical bar, so the lines run across and the light and
    // dark edges are read down a column. The bar must be passed here, since its parent decides
    // between button and bar colours.
    CUIXBaseControlBar bar;
    MakeDialogBar(bar, CBRS_LEFT);
    Canvas canvas(30, 20, kGround);
    manager->OnDrawBarGripper(&canvas.dc, CRect(0, 0, 30, 20), FALSE, &bar);
    // Top one lower, shrunk by 2 across: lines from y = (1 + 20) / 2 - 2 = 8 and 12.
    EXPECT_EQ(C::kButtonHighlight, canvas.At(10, 8));
    EXPECT_EQ(C::kButtonShadow, canvas.At(10, 10));
    EXPECT_EQ(C::kButtonHighlight, canvas.At(10, 12));
    EXPECT_EQ(C::kButtonShadow, canvas.At(10, 14));
    // Shrinking 0 to 30 by 2 across leaves columns 2 to 27. Column 1 is therefore clear, and the
    // right end of the top edge at column 27 is light, the counterpart of the light bottom-left
    // pixel of a horizontal bar.
    EXPECT_EQ(kGround, canvas.At(1, 9));
    EXPECT_EQ(C::kButtonHighlight, canvas.At(27, 8));

    // The same bar on the same dialog changes to the bar colours through this flag alone. A new
    // canvas is used so that pixels of the first drawing cannot answer for the second.
    bar.visualManagerMode = TRUE;
    Canvas vmCanvas(30, 20, kGround);
    manager->OnDrawBarGripper(&vmCanvas.dc, CRect(0, 0, 30, 20), FALSE, &bar);
    EXPECT_EQ(C::kBarHighlight, vmCanvas.At(10, 8));
    EXPECT_EQ(C::kBarShadow, vmCanvas.At(10, 10));
}

// TRUE means a horizontal bar, whose separator stands upright: in a width of 10 it takes columns 4
// and 5, dark then light. FALSE turns it, and a height of 10 gives rows 4 and 5.
TEST_F(ClassicLook, SeparatorIsATwoPixelSunkenStripAcrossTheCentre)
{
    Canvas horz(10, 20, kGround);
    manager->OnDrawSeparator(&horz.dc, NULL, CRect(0, 0, 10, 20), TRUE);
    EXPECT_EQ(C::kBarShadow, horz.At(4, 10));
    EXPECT_EQ(C::kBarHighlight, horz.At(5, 10));
    EXPECT_EQ(kGround, horz.At(3, 10));
    EXPECT_EQ(kGround, horz.At(6, 10));

    Canvas vert(20, 10, kGround);
    manager->OnDrawSeparator(&vert.dc, NULL, CRect(0, 0, 20, 10), FALSE);
    EXPECT_EQ(C::kBarShadow, vert.At(10, 4));
    EXPECT_EQ(C::kBarHighlight, vert.At(10, 5));
    EXPECT_EQ(kGround, vert.At(10, 3));
}

TEST_F(ClassicLook, SeparatorOnGlassIsOneDarkLineThroughTheDrawManager)
{
    // The call below is the same as in the test above; the glass object being alive is the whole
    // difference. It must therefore exist before the drawing starts and stay in scope until it is
    // done.
    CUIXDrawOnGlass glass;
    Canvas canvas(10, 20, kGround);
    manager->OnDrawSeparator(&canvas.dc, NULL, CRect(0, 0, 10, 20), TRUE);
    // One column at x = 5 takes the place of the dark and light pair at 4 and 5, so both
    // neighbours are checked to be clear.
    EXPECT_EQ(C::kBarShadow, canvas.At(5, 0));
    EXPECT_EQ(C::kBarShadow, canvas.At(5, 18));
    EXPECT_EQ(kGround, canvas.At(4, 10));
    EXPECT_EQ(kGround, canvas.At(6, 10));
}

//////////////////////////////////////////////////////////////////////////////
// Bar backgrounds and borders

TEST_F(ClassicLook, BarBorderDrawsTheBorderedSidesAndShrinksTheRectangle)
{
    // With all four border bits set, each side takes one pixel and the rectangle passed by
    // reference comes back one smaller on each side, ready for the caller to draw the inside.
    CUIXBaseControlBar bar;
    MakeBar(bar, CBRS_TOP | CBRS_BORDER_ANY);
    Canvas canvas(20, 10, kGround);
    CRect rect(0, 0, 20, 10);
    manager->OnDrawBarBorder(&canvas.dc, &bar, rect);
    EXPECT_EQ(CRect(1, 1, 19, 9), rect);
    EXPECT_EQ(C::kBarHighlight, canvas.At(0, 5));
    EXPECT_EQ(C::kBarHighlight, canvas.At(5, 0));
    EXPECT_EQ(C::kBarShadow, canvas.At(19, 5));
    // The corners show the order of the sides: top right and bottom left both end up dark, so the
    // right and bottom edges win over the light top and left ones.
    EXPECT_EQ(C::kBarShadow, canvas.At(19, 0));
    EXPECT_EQ(C::kBarShadow, canvas.At(5, 9));
    EXPECT_EQ(C::kBarShadow, canvas.At(0, 9));
    EXPECT_EQ(kGround, canvas.At(5, 5));

    // CBRS_ALIGN_TOP is used because CBRS_TOP already contains CBRS_BORDER_BOTTOM, which would add
    // a second side to the picture.
    CUIXBaseControlBar leftOnly;
    MakeBar(leftOnly, CBRS_ALIGN_TOP | CBRS_BORDER_LEFT);
    Canvas left(20, 10, kGround);
    CRect rectLeft(0, 0, 20, 10);
    manager->OnDrawBarBorder(&left.dc, &leftOnly, rectLeft);
    EXPECT_EQ(CRect(1, 0, 20, 10), rectLeft);
    // The left line leaves out its last pixel: of the ten rows, 0 to 8 are painted and (0, 9)
    // stays clear, which makes 9.
    EXPECT_EQ(9, Painted(left, 20, 10));
    EXPECT_EQ(C::kBarHighlight, left.At(0, 0));
    EXPECT_EQ(kGround, left.At(0, 9));
    EXPECT_EQ(kGround, left.At(19, 5));
}

// Two separate reasons for no border. The floating bar has every border bit set and is skipped
// because it floats; the second bar is docked and is skipped because it has no border bit.
TEST_F(ClassicLook, BarBorderAbsentForFloatingBarsAndBarsWithoutBorderBits)
{
    // A mini frame deletes itself when its window goes.
    CUIXMiniFrameWnd* pMiniFrame = new CUIXMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->CreateEx(0, AfxRegisterWndClass(0), _T("mini"), WS_POPUP, CRect(0, 0, 120, 60), NULL, 0));
    CUIXBaseControlBar floating;
    ASSERT_TRUE(CreateTestBar(floating, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), pMiniFrame, 1,
                                   CBRS_TOP | CBRS_BORDER_ANY, UIX_BARSTYLE_FLOAT));
    // Adding the bar to the mini frame is what makes IsFloating answer TRUE, and the next line
    // proves that the case is really set up before the drawing is judged.
    pMiniFrame->AddControlBar(&floating);
    EXPECT_TRUE(floating.IsFloating());
    Canvas canvas(20, 10, kGround);
    CRect rect(0, 0, 20, 10);
    manager->OnDrawBarBorder(&canvas.dc, &floating, rect);
    EXPECT_EQ(CRect(0, 0, 20, 10), rect);
    EXPECT_EQ(0, Painted(canvas, 20, 10));
    // The bar goes first, while its parent window still exists. The mini frame must not be deleted
    // by hand afterwards, nor its pointer used, since destroying its window frees the object.
    floating.DestroyWindow();
    pMiniFrame->DestroyWindow();

    CUIXBaseControlBar bare;
    MakeBar(bare, CBRS_ALIGN_TOP);
    // The canvas and the rectangle can be used again because the checks above have just shown that
    // the first call left both unchanged.
    manager->OnDrawBarBorder(&canvas.dc, &bare, rect);
    EXPECT_EQ(0, Painted(canvas, 20, 10));
}

// FALSE takes the floating style away. The double line is then drawn in rows 0 and 1, dark over
// light and across the full width, though the bar has no top border bit.
TEST_F(ClassicLook, ABarThatCannotFloatGetsADoubleLineAtItsTop)
{
    CUIXBaseControlBar bar;
    MakeBar(bar, CBRS_TOP | CBRS_BORDER_BOTTOM, FALSE);
    Canvas canvas(20, 10, kGround);
    CRect rect(0, 0, 20, 10);
    manager->OnDrawBarBorder(&canvas.dc, &bar, rect);
    EXPECT_EQ(C::kBarShadow, canvas.At(0, 0));
    EXPECT_EQ(C::kBarShadow, canvas.At(19, 0));
    EXPECT_EQ(C::kBarHighlight, canvas.At(0, 1));
    EXPECT_EQ(C::kBarHighlight, canvas.At(19, 1));
    EXPECT_EQ(C::kBarShadow, canvas.At(5, 9));
    // The double line is not taken out of the rectangle: the top stays at 0 although two rows are
    // painted there. Only the bottom border moves an edge, from 10 to 9.
    EXPECT_EQ(CRect(0, 0, 20, 9), rect);
}

TEST_F(ClassicLook, BarBordersOnGlassAndInDialogs)
{
    CUIXBaseControlBar bar;
    MakeBar(bar, CBRS_TOP | CBRS_BORDER_ANY);
    CUIXBaseControlBar dialogBar;
    MakeDialogBar(dialogBar, CBRS_TOP | CBRS_BORDER_ANY);
    // On glass both the left and the right side are black instead of a light and dark pair. The
    // flag belongs to this one bar, so the dialog bar drawn below is not affected.
    bar.aero = TRUE;
    Canvas glass(20, 10, kGround);
    CRect rect(0, 0, 20, 10);
    manager->OnDrawBarBorder(&glass.dc, &bar, rect);
    EXPECT_EQ(RGB(0, 0, 0), glass.At(0, 5));
    EXPECT_EQ(RGB(0, 0, 0), glass.At(19, 5));

    Canvas dialog(20, 10, kGround);
    // The first call has shrunk the rectangle by its four borders, so it is set back before it is
    // used for a picture of the full size.
    rect.SetRect(0, 0, 20, 10);
    manager->OnDrawBarBorder(&dialog.dc, &dialogBar, rect);
    EXPECT_EQ(C::kButtonHighlight, dialog.At(0, 5));
    EXPECT_EQ(C::kButtonShadow, dialog.At(19, 5));
}

TEST_F(ClassicLook, BarBackgroundByKindOfBar)
{
    // The bars are shared by several cases and keep what earlier cases did to them, so the order
    // of the table matters. The plain dialog toolbar has to come before manager mode, and each
    // later case shows which setting wins over the ones already made.
    CUIXToolBar toolBar;
    MakeBar(toolBar, CBRS_TOP);
    CUIXToolBar dialogToolBar;
    MakeDialogBar(dialogToolBar, CBRS_TOP);
    CUIXCaptionBar captionBar;
    MakeBar(captionBar, CBRS_TOP);
    CUIXPopupMenuBar menuBar;
    MakeBar(menuBar, CBRS_TOP);
    CUIXOutlookBarPane outlookPane;
    MakeBar(outlookPane, CBRS_LEFT);
    const CRect client(0, 0, 10, 10);

    struct Case
    {
        // arrange runs once, just before the case is drawn, and its change to the bar stays. So
        // glass is tested with manager mode still on and beats it, and message bar mode is tested
        // with the caption's own colour still set and beats that.
        const char* name;
        std::function<void()> arrange;
        CUIXBaseControlBar* bar;
        COLORREF expected;
    } cases[] = {
        {"toolbar", [] {}, &toolBar, C::kBarFace},
        {"toolbar in a dialog", [] {}, &dialogToolBar, C::kButtonFace},
        {"toolbar in a dialog in manager mode", [&] { dialogToolBar.visualManagerMode = TRUE; }, &dialogToolBar,
         C::kBarFace},
        {"toolbar on glass", [&] { dialogToolBar.aero = TRUE; }, &dialogToolBar, RGB(0, 0, 0)},
        {"caption bar", [] {}, &captionBar, C::kBarShadow},
        {"caption bar with its colour", [&] { captionBar.SetBackgroundColor(RGB(9, 99, 199)); }, &captionBar,
         RGB(9, 99, 199)},
        {"caption bar as message bar", [&] { captionBar.SetMessageBarMode(TRUE); }, &captionBar, C::kBarFace},
        {"popup menu bar", [] {}, &menuBar, C::kBarFace},
        {"popup menu bar with the window brush", [&] { menuBar.windowBrush = TRUE; }, &menuBar, C::kWindow},
        {"Outlook pane", [] {}, &outlookPane, C::kButtonShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Canvas canvas(10, 10, kGround);
        manager->OnFillBarBackground(&canvas.dc, c.bar, client, client);
        EXPECT_EQ(c.expected, canvas.At(5, 5));
    }

    // The clip rectangle is filled, or the client rectangle when the clip is empty.
    CUIXToolBar plain;
    MakeBar(plain, CBRS_TOP);
    Canvas clipped(10, 10, kGround);
    manager->OnFillBarBackground(&clipped.dc, &plain, client, CRect(0, 0, 4, 4));
    EXPECT_EQ(16, Painted(clipped, 10, 10));
    Canvas whole(10, 10, kGround);
    manager->OnFillBarBackground(&whole.dc, &plain, client, CRect());
    EXPECT_EQ(100, Painted(whole, 10, 10));
}

// The answer tells the caller whether the background was painted. It is TRUE for a child of a
// toolbar, and FALSE for a child of an ordinary window and for a child of a dialog bar with the
// visual manager look.
TEST_F(ClassicLook, ParentBarBackgroundBehindAChildOfABarOnly)
{
    CUIXToolBar bar;
    MakeBar(bar, CBRS_TOP);
    CWnd child;
    // The child is 20 by 20 and sits at (10, 5) in the bar, while the canvas has the child's own
    // size. Both opposite corners must be filled, so the offset between child and bar has to be
    // allowed for while painting.
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(10, 5, 30, 25), &bar, 2));
    Canvas canvas(20, 20, kGround);
    EXPECT_TRUE(manager->OnFillParentBarBackground(&child, &canvas.dc));
    EXPECT_EQ(C::kBarFace, canvas.At(0, 0));
    EXPECT_EQ(C::kBarFace, canvas.At(19, 19));
    // The DC is left as it was found.
    EXPECT_EQ(CPoint(0, 0), canvas.dc.GetWindowOrg());

    // The clip is given in the child's coordinates: 5 by 5 at its corner gives 25 painted pixels,
    // although the child does not start at the bar's origin.
    CRect rectClip(0, 0, 5, 5);
    Canvas clipped(20, 20, kGround);
    EXPECT_TRUE(manager->OnFillParentBarBackground(&child, &clipped.dc, rectClip));
    EXPECT_EQ(25, Painted(clipped, 20, 20));

    CWnd plainChild;
    ASSERT_TRUE(plainChild.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(0, 0, 5, 5), &host, 3));
    // Only the answer matters here and below, so the canvas that was already painted is passed
    // again.
    EXPECT_FALSE(manager->OnFillParentBarBackground(&plainChild, &canvas.dc));

    CUIXDialogBar dialogBar;
    MakeBar(dialogBar, CBRS_LEFT);
    // The dialog bar is a bar too, so its parentage alone would not explain the FALSE below; this
    // flag is set to bring about the refusal.
    dialogBar.dlgImpl.visualManagerLook = TRUE;
    CWnd dialogChild;
    ASSERT_TRUE(dialogChild.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(0, 0, 5, 5), &dialogBar, 4));
    EXPECT_FALSE(manager->OnFillParentBarBackground(&dialogChild, &canvas.dc));
}

//////////////////////////////////////////////////////////////////////////////
// Menu frames, labels and captions

TEST_F(ClassicLook, MenuBorderIsTwoRaisedFrames)
{
    // The frames are nested, one pixel each. The outer one is at columns 0 and 19 in light and
    // dark shadow, the inner one at 1 and 18 in highlight and shadow; the inside is left to the
    // caller.
    Canvas canvas(20, 20, kGround);
    manager->OnDrawMenuBorder(&canvas.dc, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(C::kBarLight, canvas.At(0, 5));
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(19, 5));
    EXPECT_EQ(C::kBarHighlight, canvas.At(1, 5));
    EXPECT_EQ(C::kBarShadow, canvas.At(18, 5));
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(5, 19));
    EXPECT_EQ(kGround, canvas.At(5, 5));
}

TEST_F(ClassicLook, MenuLabelFillsTheFaceWithAnEtchedBottomAndAnswersTheButtonText)
{
    // The etched line takes the last two of the 12 rows, dark at row 10 and light at row 11. The
    // returned colour is meant for the text that the caller then draws on the label.
    Canvas canvas(20, 12, kGround);
    EXPECT_EQ(C::kButtonText, manager->OnDrawMenuLabel(&canvas.dc, CRect(0, 0, 20, 12)));
    EXPECT_EQ(C::kButtonFace, canvas.At(5, 5));
    EXPECT_EQ(C::kButtonShadow, canvas.At(5, 10));
    EXPECT_EQ(C::kButtonHighlight, canvas.At(5, 11));
}

TEST_F(ClassicLook, BarCaptionFillAndTextColourByActivation)
{
    // Counting all 30 * 10 = 300 pixels shows that the fill reaches every edge. The text colour
    // comes back as the return value, so filling and drawing the text are separate calls.
    Canvas active(30, 10, kGround), inactive(30, 10, kGround);
    EXPECT_EQ(C::kCaptionText, manager->OnFillBarCaption(&active.dc, NULL, TRUE, CRect(0, 0, 30, 10)));
    EXPECT_EQ(C::kInactiveCaptionText, manager->OnFillBarCaption(&inactive.dc, NULL, FALSE, CRect(0, 0, 30, 10)));
    EXPECT_EQ(300, active.Count(C::kActiveCaption));
    EXPECT_EQ(300, inactive.Count(C::kInactiveCaption));

    RecordingDC dc(active.dc.GetSafeHdc());
    // An unusual colour is selected first to show that OnDrawBarCaptionText draws with the colour
    // already in the DC. A caller therefore has to select the one that OnFillBarCaption answered.
    dc.SetTextColor(RGB(1, 1, 1));
    manager->OnDrawBarCaptionText(&dc, NULL, TRUE, _T("Properties"), CRect(2, 0, 28, 10));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(CString(_T("Properties")), dc.calls[0].text);
    EXPECT_EQ(CRect(2, 0, 28, 10), dc.calls[0].rect);
    EXPECT_EQ((UINT)(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS), dc.calls[0].format);
    EXPECT_EQ(RGB(1, 1, 1), dc.calls[0].color);
}

TEST_F(ClassicLook, CaptionButtonFramesByStateAndLook)
{
    // The frames are read at row 3, above the glyph: columns 0 and 15 belong to the outer frame,
    // column 1 to the inner one. kGround in a column of the table means that no such frame may be
    // drawn.
    struct Case
    {
        const char* name;
        BOOL flat, pushed, highlighted, disabled;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft;
    } cases[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, C::kBarLight, C::kBarDarkShadow, C::kBarHighlight},
        {"pressed", FALSE, TRUE, TRUE, FALSE, C::kBarDarkShadow, C::kBarLight, C::kBarDarkShadow},
        {"flat normal", TRUE, FALSE, FALSE, FALSE, kGround, kGround, kGround},
        {"flat highlighted", TRUE, FALSE, TRUE, FALSE, C::kBarHighlight, C::kBarShadow, kGround},
        {"disabled", FALSE, FALSE, FALSE, TRUE, kGround, kGround, kGround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for every case, so the cases do not depend on their order; TearDown clears it
        // after the last one.
        manager->flatLook = c.flat;
        CUIXFrameCaptionButton button(HTCLOSE);
        button.rect.SetRect(0, 0, 16, 16);
        button.pushed = c.pushed;
        button.focused = c.highlighted;
        Canvas canvas(16, 16, kGround);
        manager->OnDrawCaptionButton(&canvas.dc, &button, TRUE, TRUE, FALSE, c.disabled);
        EXPECT_EQ(c.outerTopLeft, canvas.At(0, 3));
        EXPECT_EQ(c.outerBottomRight, canvas.At(15, 3));
        EXPECT_EQ(c.innerTopLeft, canvas.At(1, 3));
        // The close cross is drawn in the middle in every state.
        int nGlyph = 0;
        // Columns and rows 4 to 11 lie well inside both frames, so whatever is painted there
        // belongs to the glyph. The test asks merely that something is there and leaves its shape
        // open.
        for (int y = 4; y < 12; y++)
            for (int x = 4; x < 12; x++)
                nGlyph += canvas.At(x, y) != kGround;
        EXPECT_GT(nGlyph, 0);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Toolbar buttons and menu items

TEST_F(ClassicLook, ButtonInteriorIsDitheredForCheckedButtonsOnlyWhenNotHighlighted)
{
    // The numbers are the button states used throughout this group: 0 normal, 1 pressed, 2
    // highlighted, as the case names of ButtonBorderByState show. The dither needs a checked or
    // indeterminate style, a state other than highlighted and customize mode off.
    struct Case
    {
        const char* name;
        UINT style;
        int state;
        BOOL customize;
        BOOL dithered;
    } cases[] = {
        {"checked", TBBS_CHECKED, 0, FALSE, TRUE},
        {"indeterminate", TBBS_INDETERMINATE, 1, FALSE, TRUE},
        {"checked and highlighted", TBBS_CHECKED, 2, FALSE, FALSE},
        {"checked in customize mode", TBBS_CHECKED, 0, TRUE, FALSE},
        {"plain", 0, 0, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXToolbarButton button;
        button.CommandId = 100;
        button.Style = c.style;
        // The switch is shared by all toolbars, so it is held on just for the one drawing call and
        // cleared before the results are judged.
        CUIXToolBar::CustomizeMode = c.customize;
        Canvas canvas(20, 20, kGround);
        manager->OnFillButtonInterior(&canvas.dc, &button, CRect(0, 0, 20, 20), c.state);
        CUIXToolBar::CustomizeMode = FALSE;
        // The dither (above 8 bits the light brush's half-way colour) fills the rectangle less the double border.
        EXPECT_EQ(c.dithered ? 256 : 0, Painted(canvas, 20, 20));
        // The 20 by 20 rectangle loses 2 pixels on each side, and 16 * 16 = 256. Hence (1, 5)
        // still shows the ground. The fill colour is read from the shared brush because it is
        // mixed at run time and has no constant in the test colours.
        if (c.dithered) {
            LOGBRUSH lb = {};
            g_uixGlobalData.brushLight.GetLogBrush(&lb);
            EXPECT_EQ(kGround, canvas.At(1, 5));
            EXPECT_EQ(lb.lbColor, canvas.At(5, 5));
        }
    }
}

TEST_F(ClassicLook, ShowAllAndOutlookButtonsHaveTheirOwnInteriors)
{
    // The highlighted interior covers all 100 pixels, with no margin left for a border, and the
    // normal state paints nothing.
    CUIXShowAllButton showAll;
    Canvas hot(10, 10, kGround), normal(10, 10, kGround);
    manager->OnFillButtonInterior(&hot.dc, &showAll, CRect(0, 0, 10, 10), 2);
    manager->OnFillButtonInterior(&normal.dc, &showAll, CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(100, Painted(hot, 10, 10));
    EXPECT_EQ(0, Painted(normal, 10, 10));

    CUIXOutlookButton outlook;
    // The same style and state make an ordinary toolbar button dithered in the test above; the
    // Outlook button must leave its interior alone.
    outlook.Style = TBBS_CHECKED;
    Canvas canvas(10, 10, kGround);
    manager->OnFillButtonInterior(&canvas.dc, &outlook, CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(0, Painted(canvas, 10, 10));
}

TEST_F(ClassicLook, ButtonBorderByState)
{
    CUIXToolbarButton button;
    button.CommandId = 100;
    CUIXOutlookButton outlook;
    // The pointer has the base type so that one table can hold both kinds of button. Pressed swaps
    // the light and dark sides of highlighted, and the Outlook button differs just in a darker top
    // left.
    struct Case
    {
        const char* name;
        CUIXToolbarButton* button;
        int state;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {"normal", &button, 0, kGround, kGround},
        {"pressed", &button, 1, C::kBarShadow, C::kBarHighlight},
        {"highlighted", &button, 2, C::kBarHighlight, C::kBarShadow},
        {"Outlook pressed", &outlook, 1, C::kBarDarkShadow, C::kBarHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(12, 12, kGround);
        manager->OnDrawButtonBorder(&canvas.dc, c.button, CRect(0, 0, 12, 12), c.state);
        EXPECT_EQ(c.topLeft, canvas.At(0, 5));
        EXPECT_EQ(c.bottomRight, canvas.At(11, 5));
        EXPECT_EQ(kGround, canvas.At(5, 5));
    }
    // Created after the loop so that the cases above are drawn without glass. On glass both sides
    // have the same dark colour, while the highlighted case in the table is light at the left and
    // dark at the right.
    CUIXDrawOnGlass glass;
    Canvas onGlass(12, 12, kGround);
    manager->OnDrawButtonBorder(&onGlass.dc, &button, CRect(0, 0, 12, 12), 2);
    EXPECT_EQ(C::kBarShadow, onGlass.At(0, 5));
    EXPECT_EQ(C::kBarShadow, onGlass.At(11, 5));
}

// Neither the popup pointer nor the switch is enough alone: the border vanishes when both are set,
// and the two other calls each take one of them away and find the border again.
TEST_F(ClassicLook, ADroppedMenuButtonHasNoBorderWithSingleLineMenuBorders)
{
    CUIXToolbarMenuButton button;
    CUIXPopupMenu popup;
    button.PopupMenu = &popup;
    Canvas normalBorders(12, 12, kGround);
    manager->OnDrawMenuButtonBorder(&normalBorders.dc, &button, CRect(0, 0, 12, 12), 1);
    EXPECT_EQ(C::kBarShadow, normalBorders.At(0, 5));
    manager->singleLineMenuBorders = TRUE;
    Canvas singleLine(12, 12, kGround);
    manager->OnDrawMenuButtonBorder(&singleLine.dc, &button, CRect(0, 0, 12, 12), 1);
    EXPECT_EQ(0, Painted(singleLine, 12, 12));
    // Besides setting up the last case, this drops the pointer before popup goes out of scope,
    // which happens ahead of the button because popup was declared later.
    button.PopupMenu = NULL;
    // The canvas is still blank, as the count above showed, so it can serve for one more drawing.
    manager->OnDrawMenuButtonBorder(&singleLine.dc, &button, CRect(0, 0, 12, 12), 1);
    EXPECT_EQ(C::kBarShadow, singleLine.At(0, 5));
}

TEST_F(ClassicLook, MenuItemsHighlightAndTextColours)
{
    Canvas canvas(30, 10, kGround);
    // The text colour is passed by reference and may be replaced by the manager. The base manager
    // fills all 300 pixels and has to leave the caller's value as it was.
    COLORREF clrText = RGB(9, 9, 9);
    manager->OnHighlightMenuItem(&canvas.dc, NULL, CRect(0, 0, 30, 10), clrText);
    EXPECT_EQ(300, canvas.Count(C::kHighlight));
    EXPECT_EQ(RGB(9, 9, 9), clrText);

    struct Case
    {
        BOOL highlighted, disabled;
        COLORREF expected;
    } cases[] = {{TRUE, TRUE, C::kButtonFace},
                 {TRUE, FALSE, C::kHighlightText},
                 {FALSE, TRUE, C::kGrayText},
                 {FALSE, FALSE, C::kWindowText}};
    // All four combinations are covered. Disabled and highlighted together give the button face
    // colour, not the grey of a disabled item that is not highlighted.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, manager->GetMenuItemTextColor(NULL, c.highlighted, c.disabled));

    CUIXToolbarMenuButton item;
    EXPECT_EQ(C::kHighlightText, manager->GetHighlightedMenuItemTextColor(&item));
    // For a disabled item this method answers grey, unlike GetMenuItemTextColor, which gives the
    // button face for highlighted and disabled together. The two are not interchangeable.
    item.Style = TBBS_DISABLED;
    EXPECT_EQ(C::kGrayText, manager->GetHighlightedMenuItemTextColor(&item));
    // The two calls are opposites in all three flags, and the answer follows the last one: TRUE
    // with just that flag set, FALSE with just that flag clear.
    EXPECT_TRUE(manager->IsDroppedMenuButtonPressed(&item, FALSE, FALSE, TRUE));
    EXPECT_FALSE(manager->IsDroppedMenuButtonPressed(&item, TRUE, TRUE, FALSE));
}

TEST_F(ClassicLook, MenuChecksAndSplitSeparators)
{
    CUIXToolbarMenuButton item;
    Canvas check(16, 16, kGround), radio(16, 16, kGround);
    manager->OnDrawMenuCheck(&check.dc, &item, CRect(0, 0, 16, 16), FALSE, FALSE);
    manager->OnDrawMenuCheck(&radio.dc, &item, CRect(0, 0, 16, 16), FALSE, TRUE);
    EXPECT_GT(Painted(check, 16, 16), 0);
    EXPECT_GT(Painted(radio, 16, 16), 0);
    // Painting something is not enough, since a radio mark drawn as a check would pass that too.
    // The pictures are compared pixel by pixel and must differ somewhere.
    int nDiffer = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            nDiffer += check.At(x, y) != radio.At(x, y);
    EXPECT_GT(nDiffer, 0);

    // The line straddles the left edge of the rectangle: with left at 5 it is dark at column 4,
    // outside the rectangle, and light at 5. The caller must leave that column free.
    Canvas split(10, 20, kGround), splitHot(10, 20, kGround);
    manager->OnDrawMenuSplitSeparator(&split.dc, &item, CRect(5, 0, 10, 20), FALSE, FALSE);
    manager->OnDrawMenuSplitSeparator(&splitHot.dc, &item, CRect(5, 0, 10, 20), TRUE, FALSE);
    EXPECT_EQ(C::kBarShadow, split.At(4, 10));
    EXPECT_EQ(C::kBarHighlight, split.At(5, 10));
    // Normally the line begins 4 rows below the top, so row 3 is clear and row 4 painted. For a
    // highlighted item it reaches higher, with row 1 painted already.
    EXPECT_EQ(kGround, split.At(4, 3));
    EXPECT_EQ(C::kBarShadow, split.At(4, 4));
    EXPECT_EQ(C::kBarShadow, splitHot.At(4, 1));
}

TEST_F(ClassicLook, ToolbarTextColours)
{
    CUIXToolbarButton button;
    button.CommandId = 100;
    CUIXOutlookButton outlook;
    EXPECT_EQ(C::kBarText, manager->GetToolbarButtonTextColor(&button, 0));
    EXPECT_EQ(CUIXToolBar::GetHotTextColor(), manager->GetToolbarButtonTextColor(&button, 2));
    // Disabled from here on, and the style stays set for the customize mode check below, where the
    // same button has to come out in the normal text colour.
    button.Style = TBBS_DISABLED;
    EXPECT_EQ(C::kGrayText, manager->GetToolbarButtonTextColor(&button, 0));
    EXPECT_EQ(C::kWindow, manager->GetToolbarButtonTextColor(&outlook, 0));
    outlook.Style = TBBS_DISABLED;
    EXPECT_EQ(C::kButtonFace, manager->GetToolbarButtonTextColor(&outlook, 0));
    // In customize mode only buttons that cannot be edited count as disabled.
    CUIXToolBar::CustomizeMode = TRUE;
    EXPECT_EQ(C::kBarText, manager->GetToolbarButtonTextColor(&button, 0));
    // This button has no disabled style at all. Its command, from the recent file list, is what
    // makes it count as disabled in customize mode.
    CUIXToolbarButton recentFile;
    recentFile.CommandId = ID_FILE_MRU_FIRST;
    EXPECT_EQ(C::kGrayText, manager->GetToolbarButtonTextColor(&recentFile, 0));
    // The switch is shared by all toolbars and outlives the test, so it has to be cleared here.
    // The checks above are EXPECTs, which let the function run on to this line even when they
    // fail.
    CUIXToolBar::CustomizeMode = FALSE;

    CUIXToolbarButton separator;
    separator.Style = TBBS_SEPARATOR;

    // State 0 does not settle the answer alone: the style counts too, and the same button with an
    // indeterminate style is no longer normal.
    EXPECT_TRUE(manager->IsButtonStateNormal(&separator, 0));
    separator.Style = TBBS_INDETERMINATE;
    EXPECT_FALSE(manager->IsButtonStateNormal(&separator, 0));
    EXPECT_EQ(C::kGrayText, manager->GetToolbarDisabledTextColor());
    EXPECT_EQ(C::kBarFace, manager->GetImageFadeBaseColor());
    // With all bits set this cannot be mistaken for a colour, because RGB leaves the top byte
    // zero.
    EXPECT_EQ((COLORREF)-1, manager->GetImageHighlightBlendColor());
    EXPECT_EQ(1.0, manager->GetLightImageFactor());
}

//////////////////////////////////////////////////////////////////////////////
// Combo and edit boxes, menu strips

TEST_F(ClassicLook, ComboDropButtonNormalAndDropped)
{
    // The frame is raised with light on both sides at row 5 in the normal state. Dropped turns the
    // left side dark, and the glyph check below deals with the arrow.
    Canvas normal(16, 16, kGround), dropped(16, 16, kGround);
    CRect rect(0, 0, 16, 16);
    manager->OnDrawComboDropButton(&normal.dc, rect, FALSE, FALSE, FALSE, NULL);
    manager->OnDrawComboDropButton(&dropped.dc, rect, FALSE, TRUE, FALSE, NULL);
    EXPECT_EQ(C::kBarHighlight, normal.At(0, 5));
    EXPECT_EQ(C::kBarHighlight, normal.At(15, 5));
    EXPECT_EQ(C::kBarFace, normal.At(2, 2));
    EXPECT_EQ(C::kBarShadow, dropped.At(0, 5));
    EXPECT_EQ(C::kBarHighlight, dropped.At(15, 5));
    // The arrow moves one pixel right and down.
    int nSame = 0, nShifted = 0, nGlyph = 0;
    // The range stops at 12 so that the shifted position, x + 1 and y + 1, reaches at most 13 and
    // stays clear of the frame.
    for (int y = 2; y < 13; y++)
        for (int x = 2; x < 13; x++)
            if (normal.At(x, y) != C::kBarFace) {
                // Every arrow pixel of the normal picture must be found one to the right and one
                // down in the dropped picture, so nShifted has to equal nGlyph. An arrow that had
                // not moved would make nSame equal to nGlyph, which the last check rules out.
                nGlyph++;
                nSame += dropped.At(x, y) == normal.At(x, y);
                nShifted += dropped.At(x + 1, y + 1) == normal.At(x, y);
            }
    EXPECT_GT(nGlyph, 0);
    EXPECT_EQ(nGlyph, nShifted);
    EXPECT_LT(nSame, nGlyph);
}

TEST_F(ClassicLook, ComboBorderOnlyWhenDroppedOrHighlighted)
{
    // The default, with neither flag set, paints nothing. Highlighted gives a sunken two-colour
    // frame on the edge of the rectangle.
    CRect rect(0, 0, 20, 12);
    Canvas plain(20, 12, kGround);
    manager->OnDrawComboBorder(&plain.dc, rect, FALSE, FALSE, FALSE, NULL);
    EXPECT_EQ(0, Painted(plain, 20, 12));
    Canvas hot(20, 12, kGround);
    manager->OnDrawComboBorder(&hot.dc, rect, FALSE, FALSE, TRUE, NULL);
    EXPECT_EQ(C::kBarShadow, hot.At(0, 5));
    EXPECT_EQ(C::kBarHighlight, hot.At(19, 5));
    // With this switch the frame has one dark colour and lies one pixel further in: column 0 is
    // clear, and the sides are at columns 1 and 18 of the 20.
    manager->singleLineMenuBorders = TRUE;
    Canvas single(20, 12, kGround);
    manager->OnDrawComboBorder(&single.dc, rect, FALSE, TRUE, FALSE, NULL);
    EXPECT_EQ(kGround, single.At(0, 5));
    EXPECT_EQ(C::kBarDarkShadow, single.At(1, 5));
    EXPECT_EQ(C::kBarDarkShadow, single.At(18, 5));
}

TEST_F(ClassicLook, ComboTextAreaAndEditBorder)
{
    CRect rect(0, 0, 20, 12);
    // Enabled is a plain fill of all 20 * 12 = 240 pixels in the window colour. Disabled is filled
    // with the button face and has a light frame at its edge, so it is read at single points
    // instead.
    Canvas disabled(20, 12, kGround), enabled(20, 12, kGround);
    manager->OnFillComboBoxTextArea(&disabled.dc, rect, TRUE, FALSE, FALSE, NULL);
    manager->OnFillComboBoxTextArea(&enabled.dc, rect, FALSE, FALSE, FALSE, NULL);
    EXPECT_EQ(C::kButtonFace, disabled.At(5, 5));
    EXPECT_EQ(C::kBarHighlight, disabled.At(0, 5));
    EXPECT_EQ(240, enabled.Count(C::kWindow));
    EXPECT_EQ(C::kGrayText, manager->GetComboBoxTextColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_EQ(C::kWindowText, manager->GetComboBoxTextColor(NULL, FALSE, FALSE, FALSE));

    Canvas edit(20, 12, kGround), editHot(20, 12, kGround);
    manager->OnDrawEditBorder(&edit.dc, rect, FALSE, FALSE, NULL);
    manager->OnDrawEditBorder(&editHot.dc, rect, FALSE, TRUE, NULL);
    EXPECT_EQ(0, Painted(edit, 20, 12));
    EXPECT_GT(Painted(editHot, 20, 12), 0);
    // The highlighted border must keep off the middle, where the edit control's own content goes.
    EXPECT_EQ(kGround, editHot.At(10, 6));

    // Both are left unset because the call has to write them. The brush it returns is compared by
    // handle: it is the shared window brush itself and not a new one that the caller would own.
    COLORREF clrText, clrBk;
    EXPECT_EQ(g_uixGlobalData.brushWindow.GetSafeHandle(), manager->GetToolbarEditColors(NULL, clrText, clrBk));
    EXPECT_EQ(C::kWindowText, clrText);
    EXPECT_EQ(C::kWindow, clrBk);
}

TEST_F(ClassicLook, MenuStrips)
{
    // The strip in the active caption colour lies inside a margin of bar face: row 0 and column 1
    // still show the margin, and (10, 5) is the strip.
    Canvas tearOff(30, 10, kGround);
    manager->OnDrawTearOffCaption(&tearOff.dc, CRect(0, 0, 30, 10), TRUE);
    EXPECT_EQ(C::kBarFace, tearOff.At(1, 5));
    EXPECT_EQ(C::kBarFace, tearOff.At(10, 0));
    EXPECT_EQ(C::kActiveCaption, tearOff.At(10, 5));

    Canvas scroll(20, 12, kGround);
    // The rectangle starts at row 2, yet row 0 must be filled as well: the face extends over the
    // two rows above the button, so the caller cannot keep anything there.
    manager->OnDrawMenuScrollButton(&scroll.dc, CRect(0, 2, 20, 12), TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(C::kBarFace, scroll.At(5, 0));
    EXPECT_EQ(C::kBarHighlight, scroll.At(0, 6));
    EXPECT_EQ(C::kBarShadow, scroll.At(19, 6));

    // The resize gripper of a corner leaves out one of four cells.
    Canvas grip(24, 24, kGround);
    // The pixels (5, 5), (15, 5), (5, 15) and (15, 15) each sample one cell of a two by two
    // pattern. With corner value 1 the upper left cell is the one left out.
    manager->OnDrawMenuResizeGripper(&grip.dc, CRect(0, 0, 24, 24), 1, RGB(200, 0, 0));
    EXPECT_EQ(kGround, grip.At(5, 5));
    EXPECT_EQ(RGB(200, 0, 0), grip.At(15, 5));
    EXPECT_EQ(RGB(200, 0, 0), grip.At(5, 15));
    EXPECT_EQ(RGB(200, 0, 0), grip.At(15, 15));

    Canvas rarely(20, 10, kGround);
    manager->OnHighlightRarelyUsedMenuItems(&rarely.dc, CRect(0, 0, 20, 10));
    EXPECT_EQ(C::kBarShadow, rarely.At(0, 5));
    EXPECT_EQ(C::kBarHighlight, rarely.At(19, 5));
    // The middle is checked just for being painted, not for a certain colour, so the shade of the
    // fill may change without breaking this test.
    EXPECT_NE(kGround, rarely.At(5, 5));
}

//////////////////////////////////////////////////////////////////////////////
// Group boxes

TEST_F(ClassicLook, GroupBoxFrameLeavesRoomForItsCaption)
{
    CUIXGroup group;
    Canvas canvas(100, 60, kGround);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    // The font must be selected before measuring. The expected frame line and caption rectangle
    // are all computed from this text size, and OnDrawGroup measures in the same DC.
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetTextColor(RGB(7, 7, 7));
    CSize sizeText = dc.GetTextExtent(_T("Options"));
    manager->OnDrawGroup(&dc, &group, CRect(0, 0, 100, 60), _T("Options"));
    // The top line runs through the middle of the caption. For a text 13 high and 40 wide, yFrame
    // is 13 / 2 = 6.
    int yFrame = sizeText.cy / 2;
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(0, 40));
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(99, 40));
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(50, 59));
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(95, yFrame));
    // The caption's place on the top line stays clear.
    int xInCaption = sizeText.cy / 2 + 2;
    EXPECT_EQ(kGround, canvas.At(xInCaption, yFrame));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(CString(_T("Options")), dc.calls[0].text);
    EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP), dc.calls[0].format);
    // The caption starts half a text height from the left and has the same amount of room added at
    // its end. With a text of 40 by 13 the rectangle is (6, 0) to (40 + 12, 13), and the point
    // tested above is x = 8.
    EXPECT_EQ(CRect(sizeText.cy / 2, 0, sizeText.cx + 2 * (sizeText.cy / 2), sizeText.cy), dc.calls[0].rect);
    EXPECT_EQ(RGB(7, 7, 7), dc.calls[0].color);
}

TEST_F(ClassicLook, GroupBoxWithoutCaptionPutsItsLineWhereACaptionsMiddleWouldBe)
{
    CUIXGroup group;
    Canvas canvas(60, 40, kGround);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    // Without a caption the height of a sample letter stands in for it, so that boxes with and
    // without captions have their top lines level when placed side by side. The row above the line
    // must stay clear.
    int yFrame = dc.GetTextExtent(_T("A")).cy / 2;
    manager->OnDrawGroup(&dc, &group, CRect(0, 0, 60, 40), CString());
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(10, yFrame));
    EXPECT_EQ(kGround, canvas.At(10, yFrame - 1));
}

TEST_F(ClassicLook, GroupBoxOnGlassDrawsItsCaptionAsTextOnGlass)
{
    CUIXGroup group;
    // The flag and the open theme handles are set together on purpose: the classic frame below
    // then proves that glass wins over an available theme.
    group.onGlass = TRUE;
    manager->OpenThemeHandles();
    Canvas canvas(100, 60, kGround);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    dc.SetTextColor(RGB(7, 7, 7));
    manager->OnDrawGroup(&dc, &group, CRect(0, 0, 100, 60), _T("Glass"));
    // Glass ignores the theme: the classic frame, and without composition the caption falls back to black text.
    EXPECT_EQ(C::kBarDarkShadow, canvas.At(0, 40));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(RGB(0, 0, 0), dc.calls[0].color);
    EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP), dc.calls[0].format);
    // The fallback changes the text colour to black while drawing, and the caller's colour has to
    // be back in the DC afterwards.
    EXPECT_EQ(RGB(7, 7, 7), dc.GetTextColor());
}

TEST_F(ClassicLook, GroupBoxThroughWinesTheme)
{
    manager->OpenThemeHandles();
    // Without a button theme both pictures would be classic and the comparison at the end would
    // fail for a misleading reason, so the test stops here instead.
    ASSERT_NE(nullptr, manager->GetThemeHandle(CUIXWinXPThemeManager::themeButton));
    CUIXGroup group;
    Canvas themed(100, 60, kGround), classic(100, 60, kGround);
    manager->OnDrawGroup(&themed.dc, &group, CRect(0, 0, 100, 60), _T("Themed"));
    // The two calls to OnDrawGroup are alike in every argument; closing the handles between them
    // is what switches the second picture to the classic look.
    manager->CloseThemeHandles();
    manager->OnDrawGroup(&classic.dc, &group, CRect(0, 0, 100, 60), _T("Themed"));
    EXPECT_GT(Painted(themed, 100, 60), 0);
    int nDiffer = 0;
    for (int y = 0; y < 60; y++)
        for (int x = 0; x < 100; x++)
            nDiffer += themed.At(x, y) != classic.At(x, y);
    EXPECT_GT(nDiffer, 0);
}

//////////////////////////////////////////////////////////////////////////////
// Sliders

TEST_F(ClassicLook, SliderChannelIsASunkenRectangleAtLeastThreePixelsAcross)
{
    // A channel two pixels high has no room for a middle row, so it is widened: dark at row 0,
    // light at row 2, clear from row 3. One that is three high comes out the same, which shows
    // that 3 itself is not enlarged.
    Canvas thin(40, 10, kGround);
    manager->OnDrawSliderChannel(&thin.dc, NULL, FALSE, CRect(0, 0, 40, 2), FALSE);
    EXPECT_EQ(C::kBarShadow, thin.At(5, 0));
    EXPECT_EQ(C::kBarHighlight, thin.At(5, 2));
    EXPECT_EQ(kGround, thin.At(5, 3));

    Canvas three(40, 10, kGround);
    manager->OnDrawSliderChannel(&three.dc, NULL, FALSE, CRect(0, 0, 40, 3), FALSE);
    EXPECT_EQ(C::kBarHighlight, three.At(5, 2));
    EXPECT_EQ(kGround, three.At(5, 3));

    // Glass is switched on after the two ordinary channels are drawn. Both edges are then dark,
    // and a height of 4 keeps its size, with the edges at rows 0 and 3.
    CUIXDrawOnGlass glass;
    Canvas onGlass(40, 10, kGround);
    manager->OnDrawSliderChannel(&onGlass.dc, NULL, FALSE, CRect(0, 0, 40, 4), TRUE);
    EXPECT_EQ(C::kBarShadow, onGlass.At(5, 0));
    EXPECT_EQ(C::kBarShadow, onGlass.At(5, 3));
}

TEST_F(ClassicLook, SliderSelectionIsFilledOnlyWithASelectionRange)
{
    // Both turns set the same selection from 20 to 60, so the style TBS_ENABLESELRANGE is the one
    // thing that can account for a difference.
    for (BOOL bSelRange : {TRUE, FALSE}) {
        SCOPED_TRACE(bSelRange);
        CSliderCtrl slider;
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | TBS_HORZ | (bSelRange ? TBS_ENABLESELRANGE : 0);
        ASSERT_TRUE(slider.Create(dwStyle, CRect(0, 0, 200, 40), &host, 7));
        slider.SetRange(0, 100);
        slider.SetSelection(20, 60);
        CRect rectChannel;
        // The channel comes from the real control, whose metrics the test does not fix. For that
        // reason the highlight is counted over the whole canvas instead of being looked for at a
        // set place.
        slider.GetChannelRect(rectChannel);
        Canvas canvas(200, 40, kGround);
        manager->OnDrawSliderChannel(&canvas.dc, &slider, FALSE, rectChannel, FALSE);
        int nHighlight = canvas.Count(C::kHighlight);
        if (bSelRange)
            EXPECT_GT(nHighlight, 0);
        else
            EXPECT_EQ(0, nHighlight);
        slider.DestroyWindow();
    }
}

TEST_F(ClassicLook, SliderThumbFlatFillsByState)
{
    // Highlighted and pressed share the light fill. Disabled wins over pressed: it takes the
    // normal fill back and is the one case with the lighter frame colour.
    struct Case
    {
        const char* name;
        BOOL highlighted, pressed, disabled;
        COLORREF fill, frame;
    } cases[] = {
        {"normal", FALSE, FALSE, FALSE, C::kBarFace, C::kBarDarkShadow},
        {"highlighted", TRUE, FALSE, FALSE, C::kBarHighlight, C::kBarDarkShadow},
        {"pressed", FALSE, TRUE, FALSE, C::kBarHighlight, C::kBarDarkShadow},
        {"disabled while pressed", FALSE, TRUE, TRUE, C::kBarFace, C::kBarShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(30, 20, kGround);
        // A horizontal thumb (10, 0)-(20, 20) deflates to (11, 2)-(19, 18).
        manager->OnDrawSliderThumb(&canvas.dc, NULL, CRect(10, 0, 20, 20), c.highlighted, c.pressed, c.disabled,
                                   FALSE, TRUE, TRUE, FALSE);
        EXPECT_EQ(c.frame, canvas.At(11, 10));
        EXPECT_EQ(c.frame, canvas.At(15, 2));
        EXPECT_EQ(c.fill, canvas.At(15, 10));
        // The thumb is smaller than its rectangle by 1 across and 2 down, so column 10 and row 1,
        // though inside the rectangle passed in, have to stay clear.
        EXPECT_EQ(kGround, canvas.At(10, 10));
        EXPECT_EQ(kGround, canvas.At(15, 1));
    }
}

TEST_F(ClassicLook, SliderThumbAndChannelThroughWinesThemeButNotAt8Bits)
{
    manager->OpenThemeHandles();
    ASSERT_NE(nullptr, manager->GetThemeHandle(CUIXWinXPThemeManager::themeTrackBar));
    Canvas themed(30, 20, kGround);
    manager->OnDrawSliderThumb(&themed.dc, NULL, CRect(10, 0, 20, 20), FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE);
    EXPECT_GT(Painted(themed, 30, 20), 0);
    // (11, 10) is where the classic thumb has its dark frame, as the test above shows, so another
    // colour there means that the theme drew the thumb.
    EXPECT_NE(C::kBarDarkShadow, themed.At(11, 10));

    int nSavedDepth = g_uixGlobalData.bitsPerPixel;
    // The theme handles stay open here, so the depth alone sends the thumb and the channel back to
    // the classic drawing.
    g_uixGlobalData.bitsPerPixel = 8;
    Canvas lowColour(30, 20, kGround);
    manager->OnDrawSliderThumb(&lowColour.dc, NULL, CRect(10, 0, 20, 20), FALSE, FALSE, FALSE, FALSE, TRUE, TRUE,
                               FALSE);
    Canvas channel(40, 10, kGround);
    manager->OnDrawSliderChannel(&channel.dc, NULL, FALSE, CRect(0, 0, 40, 4), FALSE);
    // The depth is global and must be restored before the test can end. It is put back ahead of
    // the checks, and there must be no ASSERT in between, since that would leave the function with
    // 8 still set.
    g_uixGlobalData.bitsPerPixel = nSavedDepth;
    EXPECT_EQ(C::kBarDarkShadow, lowColour.At(11, 10));
    EXPECT_EQ(C::kBarShadow, channel.At(5, 0));
    EXPECT_EQ(C::kBarHighlight, channel.At(5, 3));
}

TEST_F(ClassicLook, SliderTicsAndSelectionMarks)
{
    // The tick is a single column at the left edge of its rectangle, x = 2, and the rest stays
    // clear. With no slider passed, the manager's own tick colour is used.
    Canvas tics(10, 10, kGround);
    manager->OnDrawSliderTics(&tics.dc, NULL, CRect(2, 2, 8, 8), FALSE, TRUE, FALSE);
    EXPECT_EQ(manager->sliderTickColor, tics.At(2, 5));
    EXPECT_EQ(kGround, tics.At(5, 5));

    // A plain disabled window takes the place of a slider: the grey comes from the window's
    // enabled state, not from an argument of the call.
    CWnd disabledSlider;
    ASSERT_TRUE(disabledSlider.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_DISABLED, CRect(0, 0, 5, 5),
                                      &host, 8));
    Canvas disabledTics(10, 10, kGround);
    manager->OnDrawSliderTics(&disabledTics.dc, &disabledSlider, CRect(2, 2, 8, 8), FALSE, TRUE, FALSE);
    EXPECT_EQ(C::kGrayText, disabledTics.At(2, 5));
    // Here the last argument asks for glass, with no glass object alive, and gives the tick a
    // colour of its own.
    Canvas glassTics(10, 10, kGround);
    manager->OnDrawSliderTics(&glassTics.dc, NULL, CRect(2, 2, 8, 8), FALSE, TRUE, TRUE);
    EXPECT_EQ(C::kDarkShadow, glassTics.At(2, 5));

    // The start mark on the first side: the triangle (L, T), (R, B), (R, T) has its right angle top right.
    Canvas mark(20, 20, kGround);
    manager->OnDrawSliderSelectionMark(&mark.dc, NULL, CRect(2, 2, 18, 18), TRUE, FALSE, TRUE, FALSE);
    EXPECT_EQ(manager->sliderMarkColor, mark.At(15, 5));
    EXPECT_EQ(kGround, mark.At(4, 15));
    // The end mark is the mirror image: its right angle is at the top left, so (4, 5) is filled
    // and (15, 15) lies outside the triangle.
    Canvas endMark(20, 20, kGround);
    manager->OnDrawSliderSelectionMark(&endMark.dc, NULL, CRect(2, 2, 18, 18), FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(manager->sliderMarkColor, endMark.At(4, 5));
    EXPECT_EQ(kGround, endMark.At(15, 15));
    CUIXDrawOnGlass glass;
    Canvas glassMark(20, 20, kGround);
    manager->OnDrawSliderSelectionMark(&glassMark.dc, NULL, CRect(2, 2, 18, 18), TRUE, FALSE, TRUE, TRUE);
    // On glass the mark is no triangle: its whole rectangle is filled, 16 by 16 from 2 to 18,
    // which gives exactly 256 pixels.
    EXPECT_EQ(256, glassMark.Count(manager->sliderMarkColor));
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips, text on glass and metrics

TEST_F(ClassicLook, ToolTipFillWithoutThemeIsTheInfoColourAndLeavesTheColours)
{
    Canvas canvas(20, 10, kGround);
    // Both colours are passed by pointer so that the manager may replace them. The plain fill must
    // not, and it uses the system's info colour, which is read here directly instead of from the
    // test colours.
    COLORREF clrText = RGB(1, 2, 3), clrLine = RGB(4, 5, 6);
    manager->OnFillToolTip(&canvas.dc, NULL, CRect(0, 0, 20, 10), &clrText, &clrLine);
    EXPECT_EQ(200, canvas.Count(::GetSysColor(COLOR_INFOBK)));
    EXPECT_EQ(RGB(1, 2, 3), clrText);
    EXPECT_EQ(RGB(4, 5, 6), clrLine);

    manager->OpenThemeHandles();
    ASSERT_NE(nullptr, manager->GetThemeHandle(CUIXWinXPThemeManager::themeToolTip));
    Canvas themed(20, 10, kGround);
    manager->OnFillToolTip(&themed.dc, NULL, CRect(0, 0, 20, 10), &clrText, &clrLine);
    // With a theme just the painting is checked. The two colours are not compared again, because
    // the claim that they stay unchanged is made for the plain fill.
    EXPECT_GT(Painted(themed, 20, 10), 0);

    EXPECT_EQ(CSize(0, 0), manager->GetToolTipCornerSize(&host));
    EXPECT_EQ(C::kBarShadow, manager->GetToolTipBorderColor());
}

TEST_F(ClassicLook, ToolTipParamsStartFromTheDefaults)
{
    UIX_TOOLTIP_PARAMS params;
    // Three fields are moved away from their defaults first. The call has to overwrite them,
    // otherwise an implementation that did nothing would pass.
    params.balloon = TRUE;
    params.colorFill = RGB(1, 1, 1);
    params.maxDescriptionWidth = 7;
    EXPECT_TRUE(manager->GetToolTipParams(params));
    UIX_TOOLTIP_PARAMS defaults;
    // The comparison is by bytes and covers every field, including those not named here. The size
    // check after it pins the layout at 76 bytes, so adding a field makes this test fail until it
    // is updated.
    EXPECT_EQ(0, memcmp(&defaults, &params, sizeof(params)));
    EXPECT_EQ(19 * 4u, sizeof(UIX_TOOLTIP_PARAMS));
    EXPECT_FALSE(params.balloon);
    EXPECT_EQ(200, params.maxDescriptionWidth);
    EXPECT_EQ((COLORREF)-1, params.colorFill);
}

TEST_F(ClassicLook, TextOnGlassWithoutCompositionIsBlackDrawTextAndKeepsTheColour)
{
    Canvas canvas(60, 20, kGround);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    dc.SetTextColor(RGB(9, 8, 7));
    // FALSE tells the caller that no glass text was drawn. The fallback ignores the red passed in
    // and draws black, passes the format on unchanged and puts the DC's own colour back.
    EXPECT_FALSE(manager->OnDrawTextOnGlass(&dc, _T("glass"), CRect(0, 0, 60, 20), DT_LEFT | DT_SINGLELINE, 10,
                                            RGB(200, 0, 0)));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(CString(_T("glass")), dc.calls[0].text);
    EXPECT_EQ(RGB(0, 0, 0), dc.calls[0].color);
    EXPECT_EQ((UINT)(DT_LEFT | DT_SINGLELINE), dc.calls[0].format);
    EXPECT_EQ(RGB(9, 8, 7), dc.GetTextColor());
}

TEST_F(ClassicLook, MenuMetricsAndFlags)
{
    // These numbers are resource IDs that callers load images by, so they have to agree with the
    // resources. The flag moves each of them up by 4.
    EXPECT_EQ(17110u, manager->GetPropertySheetNavImagesID(FALSE));
    EXPECT_EQ(17114u, manager->GetPropertySheetNavImagesID(TRUE));
    EXPECT_EQ(17111u, manager->GetPropertySheetNavImages2ID(FALSE));
    EXPECT_EQ(17115u, manager->GetPropertySheetNavImages2ID(TRUE));
    EXPECT_EQ(2, manager->GetMenuImageMargin());
    EXPECT_EQ((COLORREF)-1, manager->GetShadowWndColor());
    EXPECT_EQ((COLORREF)-1, manager->GetFrameShadowColor(TRUE));
    EXPECT_EQ(CRect(2, 1, 0, 2), manager->GetMenuItemHighlightInsets());
    EXPECT_EQ(1, manager->GetSubMenuHorzOffset());
    EXPECT_TRUE(manager->IsMenuShadowOptionOffered());
    EXPECT_EQ(2, manager->GetCustomizeButtonMargin());
    EXPECT_TRUE(manager->IsOffsetPressedButton());
    EXPECT_FALSE(manager->IsSubMenuAlignedToItem());
    EXPECT_EQ(2, manager->GetPopupMenuBorderSize());
    // The height follows the glyph size with 6 pixels added, so it is computed here instead of
    // being a fixed number: a glyph 9 high would give 15.
    EXPECT_EQ(CUIXMenuGlyphs::GetGlyphSize().cy + 6, manager->GetShowAllMenuItemsHeight(NULL, FALSE));
    EXPECT_TRUE(manager->IsEmbossDisabledButtonText());
    // The base manager declines to draw the push button and must leave the text colour alone, so
    // that the caller can go on with its own drawing. It needs neither the DC nor the button for
    // that answer, hence the NULLs.
    COLORREF clrButtonText = RGB(1, 2, 3);
    EXPECT_FALSE(manager->OnDrawPushButton(NULL, CRect(), NULL, clrButtonText));
    EXPECT_EQ(RGB(1, 2, 3), clrButtonText);
    EXPECT_TRUE(manager->OnDrawPushButtonBorder(NULL));
    EXPECT_FALSE(manager->IsOwnerDrawScrollBar());
    EXPECT_FALSE(manager->IsOwnerDrawControlFrame(NULL));
    EXPECT_FALSE(manager->OnFillPopupWindowBackground(NULL, CRect()));

    // Just checks that something is drawn for the normal state, without fixing where the glyph
    // goes.
    Canvas showAll(20, 12, kGround);
    manager->OnDrawShowAllMenuItems(&showAll.dc, CRect(0, 0, 20, 12), 0);
    EXPECT_GT(Painted(showAll, 20, 12), 0);
}
