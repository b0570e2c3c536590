// The caption bar standing at the top of a real frame: its height and layout, message-bar mode, the markup of its
// message, hyperlinks and the button driven by the mouse, its tooltips and the pixels the visual manager gives it.
#include "UIXCaptionBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXRegisteredMessages.h"

#include "canvas_testing.h"
#include "docking_testing.h"
#include "uilib_testing.h"

#include <string>
#include <vector>

namespace {

const UINT kBarID = 0xE950;
// WindowProc compares this with the low word of wParam, so the value has to fit in 16 bits.
const UINT kCommand = 0x8123;

// A frame that records the commands and hyperlink clicks its caption bar sends.
class CCaptionFrame : public CDockTestFrame
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The high word of wParam carries the notification code and is ignored here. A matching
        // command is counted and goes no further; other messages reach the base frame.
        if (message == WM_COMMAND && LOWORD(wParam) == kCommand) {
            commands++;
            return 0;
        }
        if (message == UIXM_ON_CLICK_CAPTIONBAR_HYPERLINK) {
            // wParam is the zero-based index of the clicked link, in the order the links stand in
            // the message.
            links.push_back((int)wParam);
            return 0;
        }
        return CDockTestFrame::WindowProc(message, wParam, lParam);
    }
    // Runs on until a test sets it back to 0, so a test with several cases must reset it before
    // each one.
    int commands = 0;
    // Grows by one entry per click message and is not emptied between the steps of a test, so a
    // step that must send nothing expects the same list as before.
    std::vector<int> links;
};

class CaptionBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The frame needs its window before the bar can be created as its child, and the bar must
        // be registered before RecalcLayout can give it room. A failed ASSERT here keeps the test
        // body from running.
        ASSERT_TRUE(frame.CreateWithClient(CSize(600, 300)));
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | CBRS_TOP, &frame, kBarID));
        ASSERT_TRUE(frame.AddControlBar(&bar));
        frame.RecalcLayout();
        Pump();
    }

    // Measures the shared regular font in the bar's own device context, so that the expected
    // heights follow the font and DPI of the machine instead of a fixed number.
    int FontHeight()
    {
        CClientDC dc(&bar);
        CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontRegular);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        // The shared font must not stay selected in a context that is about to be released.
        dc.SelectObject(pOld);
        return tm.tmHeight;
    }
    CRect BarInFrame()
    {
        CRect rect;
        bar.GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }
    // Moves the client rectangle to screen coordinates and subtracts the window's corner. The
    // result shows how much non-client band lies around the client area: a top of 4 means a band
    // of 4 pixels above it.
    CRect ClientInWindow()
    {
        CRect rectWindow, rectClient;
        bar.GetWindowRect(rectWindow);
        bar.GetClientRect(rectClient);
        bar.ClientToScreen(rectClient);
        rectClient.OffsetRect(-rectWindow.TopLeft());
        return rectClient;
    }
    // Sets the bar's width, lays it out and paints it, so that the hyperlink areas are known.
    void Show(int nWidth = 600)
    {
        bar.SetWindowPos(NULL, 0, 0, nWidth, bar.GetBarHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // RDW_UPDATENOW paints before the call returns, so a test can read areas and pixels
        // straight afterwards; RDW_FRAME includes the non-client bands.
        bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    }
    CPoint ScreenPoint(CPoint ptClient)
    {
        bar.ClientToScreen(&ptClient);
        return ptClient;
    }
    void Mouse(UINT message, CPoint ptClient, WPARAM wParam = 0)
    {
        MouseAt(bar.GetSafeHwnd(), message, ScreenPoint(ptClient), wParam);
    }
    // The text the bar gives its tooltip for the tool.
    CString TipOf(UINT_PTR nTool)
    {
        // Sends the same notification the tooltip control would send, so no real hovering or
        // waiting is needed and the text can be asked for even while the bar is hidden.
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = bar.GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = nTool;
        info.hdr.code = TTN_GETDISPINFOW;
        bar.SendMessage(WM_NOTIFY, nTool, (LPARAM)&info);
        // The text is copied before info goes out of scope, because lpszText may point into its
        // own buffer. A pointer left at NULL gives an empty string.
        return info.lpszText != NULL ? CString(info.lpszText) : CString();
    }
    CRect ToolRect(UINT_PTR nTool)
    {
        TOOLINFOW info = {};
        // The control checks cbSize, and finds the tool by the window and the id together.
        info.cbSize = sizeof(info);
        info.hwnd = bar.GetSafeHwnd();
        info.uId = nTool;
        bar.GetToolTip()->SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&info);
        return info.rect;
    }

    // Declared before the bar, so the bar is destroyed first, while its parent frame still exists.
    CCaptionFrame frame;
    CUIXCaptionBar bar;
};

TEST(CaptionBarMarkup, BackspacesCutTheMessageIntoPlainLinkAndBoldPieces)
{
    struct Case
    {
        const wchar_t* message;
        std::vector<std::wstring> pieces;
        // One kind per piece: 0 is plain, 1 a link, 2 bold. A single backspace opens or closes a
        // link and a double one bold text; a mark left open runs to the end. Three backspaces give
        // one empty bold piece, while an empty message gives no piece at all.
        std::vector<int> kinds;
    } cases[] = {
        {L"plain text", {L"plain text"}, {0}},
        {L"Updates are ready. \bInstall now\b or \b\blater\b\b.",
         {L"Updates are ready. ", L"Install now", L" or ", L"later", L"."},
         {0, 1, 0, 2, 0}},
        {L"\blink\b", {L"link"}, {1}},
        {L"open \blink", {L"open ", L"link"}, {0, 1}},
        {L"a \b\bbold", {L"a ", L"bold"}, {0, 2}},
        {L"\b\b\b", {L""}, {2}},
        {L"", {}, {}},
    };
    for (const Case& c : cases) {
        CStringArray pieces;
        CDWordArray kinds;
        CUIXCaptionBar::SplitMessage(c.message, pieces, kinds);
        // Must stop the test on a mismatch, since the loop below indexes both arrays by the
        // expected count.
        ASSERT_EQ(c.pieces.size(), (size_t)pieces.GetSize()) << testing::PrintToString(std::wstring(c.message));
        for (size_t i = 0; i < c.pieces.size(); i++) {
            EXPECT_EQ(c.pieces[i], std::wstring((LPCWSTR)pieces[(int)i]));
            EXPECT_EQ(c.kinds[i], (int)kinds[(int)i]);
        }
    }
}

TEST_F(CaptionBarTest, ALeftTextMakesTheBarFourteenPixelsTallerThanTheFontAtTheFrameTop)
{
    bar.SetText(_T("Recovery finished with 3 warnings"));
    Pump();
    // Of the 14 pixels, 8 are the two frame bands checked below and 6 are left around the text.
    const int nHeight = FontHeight() + 14;
    EXPECT_EQ(nHeight, bar.GetBarHeight());
    EXPECT_EQ(CRect(0, 0, 600, nHeight), BarInFrame());
    // Frame bands of 4 pixels above and below the client area.
    CRect rectClient = ClientInWindow();
    EXPECT_EQ(4, rectClient.top);
    EXPECT_EQ(nHeight - 4, rectClient.bottom);
    EXPECT_EQ(4, bar.GetTextRect().left);
    EXPECT_FALSE(bar.IsMessageCut());
    EXPECT_TRUE(bar.GetCloseButtonRect().IsRectEmpty());
    CString strTitle;
    bar.GetWindowText(strTitle);
    // The window title is a fixed name and does not follow the message text.
    EXPECT_EQ(CString(_T("Caption Bar")), strTitle);
}

TEST_F(CaptionBarTest, MessageBarModeShowsTheCloseButtonTopRightWithoutBands)
{
    bar.SetText(_T("The file was opened read-only"));
    bar.SetMessageBarMode(TRUE);
    Pump();
    const int nMargin = CUIXVisualManager::GetInstance()->GetCaptionBarMargin();
    // No bands here: the height is the font plus 2, the manager's margin above and below, and 8
    // more.
    EXPECT_EQ(FontHeight() + 2 + 2 * nMargin + 8, bar.GetBarHeight());
    EXPECT_EQ(bar.GetBarHeight(), BarInFrame().Height());

    CRect rectClient;
    bar.GetClientRect(rectClient);
    EXPECT_EQ(CRect(CPoint(0, 0), BarInFrame().Size()), ClientInWindow()) << "no frame bands";
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    // The right edge stops one pixel short of the client area, so the button is 7 pixels wider and
    // 8 taller than the glyph: a 9 x 9 glyph would give 16 x 17.
    EXPECT_EQ(CRect(rectClient.right - sizeGlyph.cx - 8, 4, rectClient.right - 1, 4 + sizeGlyph.cy + 8),
              bar.GetCloseButtonRect());
    // Tool 1 is the close button, and its tooltip area must follow the button's rectangle.
    EXPECT_EQ(bar.GetCloseButtonRect(), ToolRect(1));

    // The close button hides the bar, and the frame gives its room back.
    Show();
    const CPoint ptClose = bar.GetCloseButtonRect().CenterPoint();
    // The move comes first to make the button hot, then the press makes it down, and the release
    // over it hides the bar.
    Mouse(WM_MOUSEMOVE, ptClose);
    EXPECT_TRUE(bar.IsCloseHot());
    Mouse(WM_LBUTTONDOWN, ptClose, MK_LBUTTON);
    EXPECT_TRUE(bar.IsCloseDown());
    Mouse(WM_LBUTTONUP, ptClose);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(CString(_T("Close")), TipOf(1));
}

TEST_F(CaptionBarTest, ARightButtonThatDoesNotFitBesideTheImageIsNotShown)
{
    CBitmap image;
    {
        CClientDC dc(&bar);
        image.CreateCompatibleBitmap(&dc, 48, 16);
    }
    bar.SetBitmap((HBITMAP)image.GetSafeHandle(), RGB(255, 0, 255), FALSE, CUIXCaptionBar::ALIGN_LEFT);
    bar.SetButton(_T("Open the log folder"), kCommand, CUIXCaptionBar::ALIGN_RIGHT);
    Show(600);
    Pump();
    ASSERT_FALSE(bar.GetImageRect().IsRectEmpty());
    // The top is taken from the rectangle itself, so this checks the left edge at 4, the width of
    // 48 and the height of 16, but not the vertical place.
    EXPECT_EQ(CRect(4, bar.GetImageRect().top, 52, bar.GetImageRect().top + 16), bar.GetImageRect());
    // A copy, because the next layout empties the bar's own rectangle while its width is still
    // needed.
    const CRect rectButton = bar.GetButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    EXPECT_EQ(600 - 4, rectButton.right);

    // Narrower than the image, the button and the gaps: the button goes, the image stays.
    Show(52 + rectButton.Width());
    EXPECT_TRUE(bar.GetButtonRect().IsRectEmpty());
    EXPECT_FALSE(bar.GetImageRect().IsRectEmpty());
}

TEST_F(CaptionBarTest, ACutTextEndsInAnEllipsisAndItsToolShowsTheWholeTextWithoutMarkup)
{
    bar.SetText(_T("The page chain of \bdbo.Orders\b is broken at page 1:4711; \b\b312 rows\b\b were recovered"));
    Show(600);
    EXPECT_FALSE(bar.IsMessageCut());
    // Tool 2 is the message text. Its area stays empty while the whole text fits, so no tip would
    // repeat what can already be read.
    EXPECT_TRUE(ToolRect(2).IsRectEmpty());

    Show(160);
    EXPECT_TRUE(bar.IsMessageCut());
    EXPECT_EQ(bar.GetTextRect(), ToolRect(2));
    EXPECT_EQ(CString(_T("The page chain of dbo.Orders is broken at page 1:4711; 312 rows were recovered")),
              TipOf(2));
    // The image and button tools stay empty without their tips.
    EXPECT_TRUE(ToolRect(3).IsRectEmpty());
    EXPECT_TRUE(ToolRect(4).IsRectEmpty());
}

TEST_F(CaptionBarTest, AHyperlinkShowsTheHandAndSendsItsIndexWhenPressedAndReleasedOnIt)
{
    bar.SetText(_T("Save the \btables\b or the \bwhole database\b as a script"));
    Show();
    // Stops here unless both links were found, since the areas are read by index below.
    ASSERT_EQ(2, bar.GetLinkAreaCount());
    const CPoint ptFirst = bar.GetLinkArea(0).CenterPoint();
    const CPoint ptSecond = bar.GetLinkArea(1).CenterPoint();

    // Hovering: the hand cursor, and the link loses its underline.
    const std::unique_ptr<Canvas> before = ClientPixels(bar);
    Mouse(WM_MOUSEMOVE, ptSecond);
    EXPECT_EQ(1, bar.GetHotLink());
    // A mouse message sent directly brings no WM_SETCURSOR with it, so the test sends one. Its low
    // word is the hit-test code and its high word the mouse message.
    bar.SendMessage(WM_SETCURSOR, (WPARAM)bar.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(g_uixGlobalData.GetHandCursor(), ::GetCursor());
    // The hot state has to be painted before the second picture is taken.
    bar.UpdateWindow();
    const std::unique_ptr<Canvas> hot = ClientPixels(bar);
    const CRect rectSecond = bar.GetLinkArea(1);
    int nChanged = 0;
    int nOutside = 0;
    for (int y = 0; y < before->Height(); y++) {
        for (int x = 0; x < before->Width(); x++) {
            // Each differing pixel is counted as inside or outside the second link. Hovering must
            // change something inside it and nothing elsewhere, which also shows that the first
            // link keeps its look.
            const bool bDiffers = before->At(x, y) != hot->At(x, y);
            (rectSecond.PtInRect(CPoint(x, y)) ? nChanged : nOutside) += bDiffers;
        }
    }
    EXPECT_GT(nChanged, 0);
    EXPECT_EQ(0, nOutside);

    Mouse(WM_LBUTTONDOWN, ptSecond, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ptSecond);
    // One entry of value 1: the second link, sent once.
    EXPECT_EQ(std::vector<int>({1}), frame.links);

    // Pressed on one link and released on the other: nothing.
    Mouse(WM_MOUSEMOVE, ptFirst);
    Mouse(WM_LBUTTONDOWN, ptFirst, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, ptSecond, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ptSecond);
    // Still the single entry from the first click, so the release over another link added nothing.
    EXPECT_EQ(std::vector<int>({1}), frame.links);

    // Leaving the bar clears the hot link.
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, bar.GetHotLink());
}

TEST_F(CaptionBarTest, ADropDownButtonCommandsOnPressAPlainOneOnReleaseAndCommandZeroNever)
{
    struct Case
    {
        const char* name;
        UINT command;
        BOOL dropDown;
        // Both counts are totals since the reset. The drop-down's 1 and 1 mean that the press
        // sends the command and the release adds none; the plain button's 0 and 1 mean the
        // opposite.
        int afterDown;
        int afterUp;
    } cases[] = {
        {"drop-down", kCommand, TRUE, 1, 1},
        {"plain", kCommand, FALSE, 0, 1},
        {"no command", 0, FALSE, 0, 0},
    };
    bar.SetText(_T("A newer version of the catalog was found"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.commands = 0;
        bar.SetButton(_T("Details"), c.command, CUIXCaptionBar::ALIGN_RIGHT, c.dropDown);
        Show();
        const CPoint ptButton = bar.GetButtonRect().CenterPoint();
        Mouse(WM_MOUSEMOVE, ptButton);
        // The double negation turns the BOOL into a bool, so that it compares equal to the result
        // of the condition.
        EXPECT_EQ(c.command != 0, !!bar.IsButtonHot());
        Mouse(WM_LBUTTONDOWN, ptButton, MK_LBUTTON);
        EXPECT_EQ(c.command != 0, !!bar.IsButtonDown());
        EXPECT_EQ(c.afterDown, frame.commands);
        Mouse(WM_LBUTTONUP, ptButton);
        EXPECT_EQ(c.afterUp, frame.commands);
        EXPECT_FALSE(bar.IsButtonDown());
        bar.SendMessage(WM_MOUSELEAVE);
        EXPECT_FALSE(bar.IsButtonHot());
    }
    // From here on the bar is only set up for a picture, with a link, bold text and a drop-down
    // button together; nothing is checked.
    bar.SetText(_T("Catalog of \bsales.mdf\b: \b\b14 tables\b\b, 3 damaged pages"));
    bar.SetButton(_T("Details"), kCommand, CUIXCaptionBar::ALIGN_RIGHT, TRUE);
    Show();
    SaveWindowShot(frame, _T("caption_bar_button"));
}

TEST_F(CaptionBarTest, TheManagerFillsTheBarBandsMessageAreaAndCloseFrame)
{
    TestColors colors;
    bar.SetText(_T("Three pages could not be read"));
    Show();
    // The default background, and an own colour.
    EXPECT_EQ(TestColors::kBarShadow, ClientPixels(bar)->At(2, 2));
    bar.SetBackgroundColor(RGB(9, 99, 199));
    Show();
    // The point lies left of the text, which starts at 4, so it shows pure background.
    EXPECT_EQ(RGB(9, 99, 199), ClientPixels(bar)->At(2, 2));

    // The frame bands: the bar face in a raised frame, or the border colour; flat leaves the frame out.
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    struct Band
    {
        // A value of -1 means no own colour, which leaves the band to the manager's bar face.
        COLORREF border;
        BOOL flat;
        COLORREF topLine;
        COLORREF inside;
    } bands[] = {
        {(COLORREF)-1, FALSE, TestColors::kBarHighlight, TestColors::kBarFace},
        {RGB(1, 150, 2), FALSE, TestColors::kBarHighlight, RGB(1, 150, 2)},
        {RGB(1, 150, 2), TRUE, RGB(1, 150, 2), RGB(1, 150, 2)},
    };
    for (const Band& b : bands) {
        bar.SetBorderColor(b.border);
        bar.SetFlatBorder(b.flat);
        // Starts white, a colour none of the bands use, so a pixel that is still white was not
        // painted.
        Canvas nc(rectWindow.Width(), rectWindow.Height(), RGB(255, 255, 255));
        bar.DoNcPaint(&nc.dc);
        // Row 0 is the outermost line, where the raised frame shows, and row 2 lies inside the
        // 4-pixel band. Row 8 is already client area.
        EXPECT_EQ(b.topLine, nc.At(20, 0));
        EXPECT_EQ(b.inside, nc.At(20, 2));
        EXPECT_EQ(RGB(255, 255, 255), nc.At(20, 8)) << "the client area is left out";
    }

    // Message-bar mode: the info background inside the margin, the close button in a raised frame.
    bar.SetBackgroundColor((COLORREF)-1);
    bar.SetMessageBarMode(TRUE);
    Show();
    const std::unique_ptr<Canvas> pixels = ClientPixels(bar);
    const int nMargin = CUIXVisualManager::GetInstance()->GetCaptionBarMargin();
    // A point outside the margin shows the bar face, and one 3 pixels inside it the info
    // background.
    EXPECT_EQ(TestColors::kBarFace, pixels->At(1, 1));
    EXPECT_EQ(::GetSysColor(COLOR_INFOBK), pixels->At(nMargin + 3, nMargin + 3));
    const CRect rectClose = bar.GetCloseButtonRect();
    EXPECT_EQ(TestColors::kBarHighlight, pixels->At(rectClose.left, rectClose.top));
    // The right and bottom edges of a rectangle are exclusive, so its last pixel is one less on
    // both axes.
    EXPECT_EQ(TestColors::kBarDarkShadow, pixels->At(rectClose.right - 1, rectClose.bottom - 1));
    SaveWindowShot(frame, _T("caption_bar_message"));
}

TEST_F(CaptionBarTest, AHyperlinksUnderlineEndsWithItsLastLetter)
{
    // Black behind white text makes the test for ink simple: whatever is not black, smoothed edges
    // included, counts as lit.
    const COLORREF kBackground = RGB(0, 0, 0), kText = RGB(255, 255, 255);
    bar.SetBackgroundColor(kBackground);
    bar.SetTextColor(kText);
    bar.SetText(_T("Catalog of \bsales.mdf\b: \b\b14 tables\b\b, 3 damaged pages"));
    Show();
    ASSERT_EQ(1, bar.GetLinkAreaCount());
    const CRect rectLink = bar.GetLinkArea(0);
    const std::unique_ptr<Canvas> pixels = ClientPixels(bar);
    SaveWindowShot(frame, _T("caption_bar_link"));
    auto lit = [&](int x, int y) { return pixels->At(x, y) != kBackground; };
    // The underline is the row of the link that is lit the most.
    int yLine = -1, nLongest = 0;
    for (int y = rectLink.top; y < rectLink.bottom; y++) {
        int n = 0;
        for (int x = rectLink.left; x < rectLink.right; x++)
            n += lit(x, y);
        // The strict comparison keeps the upper row when two are lit equally.
        if (n > nLongest) {
            nLongest = n;
            yLine = y;
        }
    }
    ASSERT_GE(yLine, 0);
    int xLineEnd = -1, xInkEnd = -1;
    // The scan goes past the link on both sides. The line is followed up to 4 pixels beyond the
    // right edge, so an underline that runs too far is seen instead of being cut off by the
    // search.
    for (int x = rectLink.left - 4; x < rectLink.right + 8; x++) {
        if (lit(x, yLine) && x < rectLink.right + 4)
            xLineEnd = x;
        // Stops short of the underline and the row just above it, so the line itself is not taken
        // for part of a letter.
        for (int y = rectLink.top; y < yLine - 1; y++) {
            if (lit(x, y) && x < rectLink.right)
                xInkEnd = x;
        }
    }
    EXPECT_LT(xLineEnd, rectLink.right) << "the underline stays within the link's measured width";
    EXPECT_GE(xLineEnd, xInkEnd) << "the underline reaches the last letter";
    // With the last ink at 100 the line may end at 100, 101 or 102; 103 fails here and 99 fails
    // the check above.
    EXPECT_LE(xLineEnd - xInkEnd, 2) << "and ends with it";
}

} // namespace
