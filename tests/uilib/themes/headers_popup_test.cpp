// The 2003 look of header controls (the HEADER theme through a recording entry point, and without it), popup
// notification windows and the smart-docking colours, drawn into 32-bit DIB sections.
#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXHeaderCtrl.h"
#include "UIXPopupWindow.h"
#include "themes_testing.h"

#include <vector>

namespace {

// Canvases start filled with this colour, so a pixel that still holds it was not drawn on, and
// counting such pixels shows whether a call painted anything.
const COLORREF kSentinel = RGB(1, 2, 3);

class Look2003Parts : public FullColorTest
{
};

} // namespace

// Each row draws one header item at a time on a 40 x 20 canvas. With the theme the proof is one
// recorded call; without it the proof is the pixels.
TEST_F(Look2003Parts, HeaderItemsThroughTheThemeOrDrawnByState)
{
    CUIXHeaderCtrl barHeader, dialogHeader;
    // Only this header carries the flag. dialogHeader is left without it, which decides between
    // the filled bar look and the plain look when no theme is used.
    barHeader.visualManagerMode = TRUE;
    struct Case {
        const char* what;
        BOOL theme;
        CUIXHeaderCtrl* header;
        BOOL pressed, highlighted;
        int state;                // the theme state asked for, 0: the theme is not used
        COLORREF frame, interior; // without the theme
    } cases[] = {
        {"theme, pressed", TRUE, &barHeader, TRUE, TRUE, 3, 0, 0},
        {"theme, hot", TRUE, &barHeader, FALSE, TRUE, 2, 0, 0},
        {"theme, normal", TRUE, &dialogHeader, FALSE, FALSE, 1, 0, 0},
        {"no theme, bar header, normal", FALSE, &barHeader, FALSE, FALSE, 0, g_uixGlobalData.colorBarShadow, 0},
        {"no theme, no header, hot", FALSE, nullptr, FALSE, TRUE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call record is static and read through the class, so the check for exactly one call
        // holds only if each row starts with an empty record.
        CThemeSeam2003 look(c.theme);
        Canvas canvas(40, 20, kSentinel);
        CRect rect(0, 0, 40, 20);
        look.OnDrawHeaderCtrlBorder(c.header, &canvas.dc, rect, c.pressed, c.highlighted);
        if (c.theme) {
            // An ASSERT, because calls[0] is read next and would be out of range if no call had
            // been recorded.
            ASSERT_EQ(1u, CThemeSeam2003::calls.size());
            EXPECT_EQ(1, CThemeSeam2003::calls[0].part);
            EXPECT_EQ(c.state, CThemeSeam2003::calls[0].state);
            // The entry point records the request instead of painting, so all 800 pixels must keep
            // the sentinel. Any change would mean the look drew something itself beside the theme.
            EXPECT_EQ(40 * 20, canvas.Count(kSentinel));
            continue;
        }
        EXPECT_TRUE(CThemeSeam2003::calls.empty());
        // The highlighted colours belong to the look built for this row, so the table cannot hold
        // them. For "no theme, no header, hot" the frame value 0 in the row is not consulted.
        const COLORREF clrFrame = c.highlighted ? look.m_clrMenuItemBorder : c.frame;
        const COLORREF clrInterior = c.highlighted ? look.m_clrHighlight : look.m_clrBarBkgnd;
        // Column 0 and column 39 are the outermost ones of the 40 wide item, taken at half height
        // to stay clear of the top and bottom edges.
        EXPECT_EQ(clrFrame, canvas.At(0, 10));
        EXPECT_EQ(clrFrame, canvas.At(39, 10));
        EXPECT_EQ(clrInterior, canvas.At(20, 10));
    }
    // A header of a dialog without the theme keeps the plain look: no bar background inside.
    CThemeSeam2003 look(FALSE);
    Canvas canvas(40, 20, kSentinel);
    CRect rect(0, 0, 40, 20);
    // The same call as the fourth row with the other header. The left edge is drawn here too, but
    // the centre pixel keeps the sentinel instead of taking m_clrBarBkgnd.
    look.OnDrawHeaderCtrlBorder(&dialogHeader, &canvas.dc, rect, FALSE, FALSE);
    EXPECT_EQ(kSentinel, canvas.At(20, 10));
    EXPECT_NE(kSentinel, canvas.At(0, 10));
}

TEST_F(Look2003Parts, ThemedSortArrowsOnlyFromWindows7)
{
    // From Windows 7 the look asks the theme for the arrow in the given rectangle; before it the plain look
    // decides: the theme's wide arrow on Vista, the glyph before.
    struct Case {
        BOOL theme, vista, win7, up;
        // The width is that of the rectangle handed to the theme. In the third row it is 32
        // although the caller gave 16, so there the given rectangle is not passed on as it is.
        int state, width; // 0: the glyph is drawn
    } cases[] = {
        {TRUE, TRUE, TRUE, TRUE, 1, 16},
        {TRUE, TRUE, TRUE, FALSE, 2, 16},
        {TRUE, TRUE, FALSE, TRUE, 1, 32},
        {TRUE, FALSE, FALSE, TRUE, 0, 0},
        {FALSE, TRUE, TRUE, TRUE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << c.vista << c.win7 << c.up);
        // Both flags are set before the look is built, so its construction and the drawing call
        // run under the row's platform.
        ScopedValue<BOOL> vista(g_uixGlobalData.isVistaOrLater, c.vista);
        ScopedValue<BOOL> win7(g_uixGlobalData.isWin7OrLater, c.win7);
        CThemeSeam2003 look(c.theme);
        Canvas canvas(16, 16, kSentinel);
        CRect rect(0, 0, 16, 16);
        look.OnDrawHeaderCtrlSortArrow(nullptr, &canvas.dc, rect, c.up);
        if (c.state != 0) {
            ASSERT_EQ(1u, CThemeSeam2003::calls.size());
            EXPECT_EQ(4, CThemeSeam2003::calls[0].part);
            EXPECT_EQ(c.state, CThemeSeam2003::calls[0].state);
            EXPECT_EQ(c.width, CThemeSeam2003::calls[0].rect.Width());
            EXPECT_EQ(16 * 16, canvas.Count(kSentinel));
        } else {
            EXPECT_TRUE(CThemeSeam2003::calls.empty());
            // The glyph's exact shape is left open: fewer than 256 sentinel pixels is enough to
            // show that something was drawn without the theme.
            EXPECT_LT(canvas.Count(kSentinel), 16 * 16);
        }
    }
}

// One look serves all five rows while the theme's name and the depth change behind it. If it kept
// the first answer, the second row would get RGB(61, 123, 241) instead of RGB(190, 146, 109).
TEST_F(Look2003Parts, SmartDockingColoursFollowTheLiveScheme)
{
    CThemeSeam2003 look(FALSE);
    // The scheme is asked afresh even when the look leaves the scheme's colours aside.
    ScopedValue<BOOL> schemeColors(CUIXVisualManager2003::m_bUseWinXPSchemeColors, FALSE);
    struct Case {
        const wchar_t* file;
        const wchar_t* scheme;
        int depth;
        // The three Luna schemes have fixed colours. Another theme file, or Luna at 8 bits per
        // pixel, gives the active caption colour.
        COLORREF highlight;
    } cases[] = {
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"NormalColor", 32, RGB(61, 123, 241)},
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"HomeStead", 32, RGB(190, 146, 109)},
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"Metallic", 32, RGB(134, 130, 169)},
        {L"C:\\Themes\\Other\\Other.msstyles", L"NormalColor", 32, g_uixGlobalData.colorActiveCaption},
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"NormalColor", 8, g_uixGlobalData.colorActiveCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scheme << " " << c.depth);
        CThemeSeam2003::themeFile = c.file;
        CThemeSeam2003::colorScheme = c.scheme;
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, c.depth);
        EXPECT_EQ(c.highlight, look.GetSmartDockingHighlightColor());
        // Both are filled by reference. They start at 0, which differs from the greys of the
        // full-colour rows, so a value left unset would be noticed there.
        COLORREF clrBase = 0, clrBorder = 0;
        look.GetSmartDockingMarkerColors(clrBase, clrBorder);
        // Without full colour the markers are bar face framed in the bar shadow.
        EXPECT_EQ(c.depth > 8 ? RGB(228, 228, 228) : g_uixGlobalData.colorBarFace, clrBase);
        EXPECT_EQ(c.depth > 8 ? RGB(181, 181, 181) : g_uixGlobalData.colorBarShadow, clrBorder);
    }
}

TEST_F(Look2003Parts, PopupWindowCaptionsByCaptionState)
{
    CThemeSeam2003 look(FALSE);
    // The caption bar pair is blue and the toolbar pair green, so the pixels tell both which pair
    // was used and in which direction it runs.
    look.m_clrCaptionBarGradientDark = RGB(20, 40, 120);
    look.m_clrCaptionBarGradientLight = RGB(120, 160, 240);
    look.m_clrToolBarGradientDark = RGB(40, 90, 40);
    look.m_clrToolBarGradientLight = RGB(160, 230, 160);
    CUIXPopupWindow popup;
    struct Case {
        const char* what;
        BOOL small, second;
        COLORREF top, bottom;
    } cases[] = {
        {"small caption with the gripper", TRUE, TRUE, RGB(120, 160, 240), RGB(20, 40, 120)},
        {"small caption", TRUE, FALSE, look.m_clrFrameGradientFinish, look.m_clrFrameGradientFinish},
        {"regular caption", FALSE, FALSE, RGB(160, 230, 160), RGB(40, 90, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popup.smallCaption = c.small;
        // With smallCaption set, this flag adds the gripper and selects the caption bar gradient.
        // The third row clears both flags and gets the toolbar gradient.
        popup.regularCaption = c.second;
        Canvas canvas(100, 20, kSentinel);
        EXPECT_EQ(g_uixGlobalData.colorBarText, look.OnDrawPopupWindowCaption(&canvas.dc, CRect(0, 0, 100, 20), &popup));
        // Gradients lie with the first colour at the bottom edge; the gripper sits around the centre only.
        const COLORREF top = canvas.At(5, 0), bottom = canvas.At(5, 19);
        // The tolerance covers about one gradient step: blue falls from 240 to 120 over 20 rows, 6
        // a row, and the steepest case, green from 230 to 90, takes 7.
        EXPECT_NEAR(GetBValue(c.top), GetBValue(top), 8);
        EXPECT_NEAR(GetGValue(c.top), GetGValue(top), 8);
        EXPECT_NEAR(GetBValue(c.bottom), GetBValue(bottom), 8);
        EXPECT_NEAR(GetGValue(c.bottom), GetGValue(bottom), 8);
        // The gradient runs vertically, so without a gripper a whole row has one colour. Each
        // pixel of the central block is compared with column 5 of its own row, which lies outside
        // the gripper.
        int nGripper = 0;
        for (int x = 30; x < 70; x++)
            for (int y = 6; y < 12; y++)
                nGripper += canvas.At(x, y) != canvas.At(5, y);
        EXPECT_EQ(c.small && c.second, nGripper > 0);
    }
}

TEST_F(Look2003Parts, PopupWindowBordersAndButtonsByState)
{
    CThemeSeam2003 look(FALSE);
    {
        Canvas canvas(30, 30, kSentinel);
        look.OnDrawPopupWindowBorder(&canvas.dc, CRect(0, 0, 30, 30));
        EXPECT_EQ(look.m_clrMenuItemBorder, canvas.At(0, 15));
        EXPECT_EQ(look.m_clrMenuItemBorder, canvas.At(29, 15));
        EXPECT_EQ(kSentinel, canvas.At(15, 15));
        Canvas rounded(30, 30, kSentinel);
        // The samples are the middle of the top edge, which carries the line, then the outer
        // corner and the centre, which must both stay untouched.
        look.OnDrawPopupWindowRoundBorder(&rounded.dc, CRect(0, 0, 30, 30), nullptr, 6);
        EXPECT_EQ(look.m_clrMenuItemBorder, rounded.At(15, 0));
        EXPECT_EQ(kSentinel, rounded.At(0, 0)); // the corner is rounded off
        EXPECT_EQ(kSentinel, rounded.At(15, 15));
    }
    const COLORREF kHot = RGB(250, 196, 88), kDown = RGB(240, 150, 60);
    struct Case {
        const char* what;
        BOOL pushed, hot;
        // The value -1 marks a colour that is not set. The look then falls back to
        // m_clrHighlightDn for a pressed button and to m_clrHighlight for a hot one.
        COLORREF highlighted, dnLight, expected;
        BOOL framed;
    } cases[] = {
        {"pressed", TRUE, TRUE, kHot, kDown, kDown, TRUE},
        {"pressed, no gradient colour", TRUE, TRUE, kHot, (COLORREF)-1, look.m_clrHighlightDn, TRUE},
        {"hot", FALSE, TRUE, kHot, kDown, kHot, TRUE},
        {"hot, no scheme", FALSE, TRUE, (COLORREF)-1, kDown, look.m_clrHighlight, TRUE},
        {"pushed, not hot", TRUE, FALSE, kHot, kDown, kHot, TRUE},
    };
    CUIXButton button;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button.pushed = c.pushed;
        // The pressed colour needs both flags: pushed without hot expects kHot, the same fill as a
        // button that is only hot.
        button.hot = c.hot;
        ScopedValue<COLORREF> hot(look.m_clrHighlightedItem, c.highlighted);
        ScopedValue<COLORREF> dn(look.m_clrHighlightDnGradientLight, c.dnLight);
        Canvas canvas(20, 20, kSentinel);
        // Erasing comes before the border, as a fill made afterwards could cover the frame sampled
        // at column 0.
        look.OnErasePopupWindowButton(&canvas.dc, CRect(0, 0, 20, 20), &button);
        look.OnDrawPopupWindowButtonBorder(&canvas.dc, CRect(0, 0, 20, 20), &button);
        EXPECT_EQ(c.expected, canvas.At(10, 10));
        EXPECT_EQ(c.framed ? look.m_clrMenuItemBorder : kSentinel, canvas.At(0, 10));
    }
    // An idle button draws no frame.
    button.pushed = button.hot = FALSE;
    // A new canvas, and no erase call this time, so all 400 pixels can be required to stay
    // untouched.
    Canvas canvas(20, 20, kSentinel);
    look.OnDrawPopupWindowButtonBorder(&canvas.dc, CRect(0, 0, 20, 20), &button);
    EXPECT_EQ(20 * 20, canvas.Count(kSentinel));
}

TEST_F(Look2003Parts, PopupWindowClientInTheFrameGradient)
{
    CThemeSeam2003 look(FALSE);
    look.m_clrFrameGradientStart = RGB(200, 210, 240);
    look.m_clrFrameGradientFinish = RGB(100, 120, 200);
    Canvas canvas(20, 50, kSentinel);
    look.OnFillPopupWindowClient(&canvas.dc, CRect(0, 0, 20, 50));
    // The start colour lies at the bottom, row 49, and the finish colour at the top. Red changes
    // by 100 over 50 rows, about 2 a row, so 4 allows two steps.
    EXPECT_NEAR(200, GetRValue(canvas.At(10, 49)), 4);
    EXPECT_NEAR(100, GetRValue(canvas.At(10, 0)), 4);
}
