// The library edit's browse button under Wine: the non-client area it takes (at 96 DPI and scaled), its hit
// test, the states the visual manager is asked to draw as a real mouse hovers, presses and leaves it, the glyph
// of each mode and the search box's search and clear glyphs (pixels of the printed window), and the calculator
// mode's character filter.
#include "UIXEdit.h"

#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

static CWinApp s_editApp(_T("EditTests"));
DECLARE_TEST_APPLICATION(s_editApp);

namespace {

// An edit that counts its browse actions.
class CCountingEdit : public CUIXEdit
{
public:
    int actions = 0;
    void RunBrowseAction() override
    {
        actions++;
        CUIXEdit::RunBrowseAction();
    }
};

class EditButton : public HostedEditTest<CCountingEdit>
{
protected:

    int ClientWidth()
    {
        CRect rect;
        edit.GetClientRect(rect);
        return rect.Width();
    }

    // Lets the frame paint, which places the button right of the client area.
    void PaintFrame()
    {
        edit.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        Pump();
    }

    CPoint ButtonCentre()
    {
        CPoint pt = edit.browseRect.CenterPoint();
        edit.ClientToScreen(&pt);
        return pt;
    }

    // The edit as WM_PRINT draws it, frame included.
    std::unique_ptr<Canvas> Print()
    {
        CRect rect;
        edit.GetWindowRect(rect);
        auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height(), RGB(1, 1, 1));
        edit.SendMessage(WM_PRINT, (WPARAM)canvas->dc.GetSafeHdc(), PRF_NONCLIENT | PRF_CLIENT);
        return canvas;
    }

    // The browse button's area in window coordinates.
    CRect ButtonInWindow()
    {
        CRect rectWindow;
        edit.GetWindowRect(rectWindow);
        CRect rect = edit.browseRect;
        edit.ClientToScreen(rect);
        rect.OffsetRect(-rectWindow.left, -rectWindow.top);
        return rect;
    }

    // Pixels of the colour in the rectangle, and their bounding box.
    int CountIn(const Canvas& canvas, const CRect& rect, COLORREF color, CRect* pBox = NULL)
    {
        int n = 0;
        CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                if (canvas.At(x, y) == color) {
                    n++;
                    box = CRect(std::min((int)box.left, x), std::min((int)box.top, y), std::max((int)box.right, x + 1),
                                std::max((int)box.bottom, y + 1));
                }
        if (pBox != NULL)
            *pBox = box;
        return n;
    }
};

// The DPI factor of the global data for a scope.
class ScopedDpi
{
public:
    explicit ScopedDpi(double dblScale) : m_scale(g_uixGlobalData.dpiScale), m_on(g_uixGlobalData.dpiScalingOn)
    {
        g_uixGlobalData.dpiScale = dblScale;
        g_uixGlobalData.dpiScalingOn = TRUE;
    }
    ~ScopedDpi()
    {
        g_uixGlobalData.dpiScale = m_scale;
        g_uixGlobalData.dpiScalingOn = m_on;
    }

private:
    double m_scale;
    BOOL m_on;
};

// The signature colour of each browse glyph, at high and at low colour.
struct GlyphColors { COLORREF folder, file, calculator; };
const GlyphColors kHighColorGlyphs = {RGB(240, 200, 64), RGB(32, 96, 224), RGB(64, 176, 64)};
const GlyphColors kLowColorGlyphs = {RGB(255, 255, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
const COLORREF kSearchLens = RGB(176, 208, 240);
const COLORREF kClearCross = RGB(200, 40, 40);

} // namespace

TEST_F(EditButton, TheButtonTakesItsWidthFromTheClientArea)
{
    int nPlain = ClientWidth();
    struct Case { double dpi; BOOL calculator; int narrower; };
    const Case cases[] = {
        {1.0, FALSE, 20},
        {1.5, FALSE, 30},
        // With a glyph the button is at least 8 pixels (scaled) wider than the glyph.
        {1.0, TRUE, 24},
        {1.5, TRUE, 30},
        {2.0, TRUE, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << (c.calculator ? " calculator" : " plain"));
        ScopedDpi dpi(c.dpi);
        if (c.calculator)
            edit.EnableCalculatorButton();
        else
            edit.EnableBrowseButton();
        EXPECT_EQ(c.narrower, edit.browseButtonWidth);
        EXPECT_EQ(nPlain - c.narrower, ClientWidth());
        PaintFrame();
        CRect rectClient;
        edit.GetClientRect(rectClient);
        EXPECT_EQ(CRect(rectClient.right, rectClient.top, rectClient.right + c.narrower, rectClient.bottom),
                  edit.browseRect);
    }
    edit.EnableBrowseButton(FALSE);
    EXPECT_EQ(nPlain, ClientWidth());
    EXPECT_TRUE(edit.browseRect.IsRectEmpty());
    // A new edit starts with the scaled width.
    ScopedDpi dpi(1.5);
    EXPECT_EQ(30, CUIXEdit().browseButtonWidth);
}

TEST_F(EditButton, TheButtonAnswersHitTestsAsBorder)
{
    edit.EnableBrowseButton();
    PaintFrame();
    EXPECT_EQ(HTBORDER, edit.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ButtonCentre().x, ButtonCentre().y)));
    CRect rectClient;
    edit.GetClientRect(rectClient);
    CPoint ptClient = rectClient.CenterPoint();
    edit.ClientToScreen(&ptClient);
    EXPECT_EQ(HTCLIENT, edit.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptClient.x, ptClient.y)));
    edit.EnableBrowseButton(FALSE);
    EXPECT_EQ(HTCLIENT, edit.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptClient.x, ptClient.y)));
}

TEST_F(EditButton, TheManagerDrawsHotAndPressedStatesAsTheMouseMoves)
{
    ScopedRecordingManager manager;
    edit.EnableBrowseButton();
    PaintFrame();
    auto lastState = [] {
        return CRecordingManager::browseButtons.empty() ? -1 : CRecordingManager::browseButtons.back().state;
    };
    CPoint ptButton = ButtonCentre();
    CRect rectClient;
    edit.GetClientRect(rectClient);
    CPoint ptText = rectClient.CenterPoint();
    edit.ClientToScreen(&ptText);

    RealMouseAt(ptButton);
    EXPECT_TRUE(edit.browseHot);
    EXPECT_EQ(2, lastState());
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(1, lastState());
    EXPECT_EQ(&edit, CWnd::GetFocus());
    // Dragged off the button it is no longer pressed; released there, nothing happens.
    RealMouseAt(ptText);
    EXPECT_FALSE(edit.browsePressed);
    EXPECT_EQ(2, lastState());
    RealMouseAt(ptButton);
    EXPECT_EQ(1, lastState());
    RealMouseAt(ptText);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(0, lastState());
    EXPECT_EQ(0, edit.actions);
    EXPECT_EQ(nullptr, CWnd::GetCapture());

    // Hovering away releases the capture the hover took; a click on the button runs the action once.
    RealMouseAt(ptButton);
    EXPECT_EQ(&edit, CWnd::GetCapture());
    RealMouseAt(ptText);
    EXPECT_FALSE(edit.browseHot);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    // (The press comes soon after the last one at the same place: a double click, which presses the button too.)
    RealClick(ptButton);
    EXPECT_EQ(1, edit.actions);
    EXPECT_FALSE(edit.browsePressed || edit.browseCaptured);

    // WM_CANCELMODE drops every state.
    RealMouseAt(ptButton);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    edit.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(edit.browsePressed || edit.browseCaptured || edit.browseHot);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(1, edit.actions);
}

TEST_F(EditButton, EachModeShowsItsGlyph)
{
    ScopedRecordingManager manager;
    struct Case { int mode; COLORREF GlyphColors::*shown; };
    const Case cases[] = {
        {CUIXEdit::browseCalculator, &GlyphColors::calculator},
        {CUIXEdit::browseFile, &GlyphColors::file},
        {CUIXEdit::browseFolder, &GlyphColors::folder},
    };
    BOOL bSavedHighColor = g_uixGlobalData.useHighColorImages;
    for (BOOL bHighColor : {TRUE, FALSE}) {
        g_uixGlobalData.useHighColorImages = bHighColor;
        const GlyphColors& colors = bHighColor ? kHighColorGlyphs : kLowColorGlyphs;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << (bHighColor ? " high" : " low") << " colour");
            edit.EnableCalculatorButton();
            edit.browseMode = c.mode;
            edit.RecalcBrowseLayout();
            PaintFrame();
            auto canvas = Print();
            CRect rectButton = ButtonInWindow();
            CRect box;
            EXPECT_GT(CountIn(*canvas, rectButton, colors.*c.shown, &box), 0);
            for (COLORREF GlyphColors::*other : {&GlyphColors::folder, &GlyphColors::file, &GlyphColors::calculator}) {
                if (other != c.shown) {
                    EXPECT_EQ(0, CountIn(*canvas, rectButton, colors.*other));
                }
            }
            // Magenta is the strip's transparent colour; the manager's face shows through.
            EXPECT_EQ(0, CountIn(*canvas, rectButton, RGB(255, 0, 255)));
            EXPECT_EQ(kBrowseFace, canvas->At(rectButton.left + 1, rectButton.top + 1));
            // A pressed button moves its glyph one pixel right and down.
            edit.browsePressed = TRUE;
            auto pressed = Print();
            edit.browsePressed = FALSE;
            CRect boxPressed;
            CountIn(*pressed, rectButton, colors.*c.shown, &boxPressed);
            EXPECT_EQ(box.left + 1, boxPressed.left);
            EXPECT_EQ(box.top + 1, boxPressed.top);
            EXPECT_EQ(1, CRecordingManager::browseButtons.back().state);
        }
    }
    g_uixGlobalData.useHighColorImages = bSavedHighColor;

    // A manager that draws no face gets no glyph drawn over it either.
    CRecordingManager::drawing = FALSE;
    auto bare = Print();
    EXPECT_EQ(0, CountIn(*bare, ButtonInWindow(), kHighColorGlyphs.calculator));
    CRecordingManager::drawing = TRUE;

    // The popup-dialog mode shows the combo box's drop button.
    edit.browseMode = CUIXEdit::browsePopupDialog;
    CRecordingManager::comboDropButtons = 0;
    Print();
    EXPECT_EQ(1, CRecordingManager::comboDropButtons);
}

TEST_F(EditButton, ASearchBoxShowsTheSearchGlyphWhileEmptyAndTheClearGlyphWithText)
{
    ScopedRecordingManager manager;
    edit.EnableSearchMode(TRUE, _T("Find"));
    EXPECT_EQ(CUIXEdit::browsePlain, edit.browseMode);
    EXPECT_EQ(CString(_T("...")), edit.browseText);
    EXPECT_EQ(CString(_T("Find")), edit.promptText);
    PaintFrame();
    CRecordingManager::browseButtons.clear();
    auto empty = Print();
    CRect rectButton = ButtonInWindow();
    // No button face: the glyph lies on the edit's background, its light grey transparent.
    EXPECT_TRUE(CRecordingManager::browseButtons.empty());
    EXPECT_GT(CountIn(*empty, rectButton, kSearchLens), 0);
    EXPECT_EQ(0, CountIn(*empty, rectButton, kClearCross));
    EXPECT_EQ(0, CountIn(*empty, rectButton, RGB(192, 192, 192)));
    EXPECT_EQ(g_uixGlobalData.colorWindow, empty->At(rectButton.left + 1, rectButton.top + 1));

    edit.SetWindowText(_T("abc"));
    EXPECT_FALSE(edit.textEmpty);
    auto withText = Print();
    ASSERT_FALSE(CRecordingManager::browseButtons.empty());
    EXPECT_GT(CountIn(*withText, rectButton, kClearCross), 0);
    EXPECT_EQ(0, CountIn(*withText, rectButton, kSearchLens));

    // The clear glyph empties the box.
    edit.SetFocus();
    RealClick(ButtonCentre());
    EXPECT_EQ(CString(), WindowText(&edit));
    EXPECT_TRUE(edit.textEmpty);
    EXPECT_EQ(1, edit.actions);

    edit.EnableSearchMode(FALSE, NULL);
    EXPECT_EQ(0, edit.searchImage.GetCount());
    EXPECT_EQ(CUIXEdit::browseNone, edit.browseMode);
}

TEST_F(EditButton, CalculatorModeLetsOnlyNumbersIn)
{
    edit.EnableCalculatorButton();
    struct Case { const char* typed; const wchar_t* text; };
    const Case cases[] = {
        {"1,5", L"1,5"},
        {"1,5,", L"1,5"},
        {"1,5.", L"1,5"},
        {"1.5,", L"1.5"},
        {".5", L".5"},
        {"-12", L"-12"},
        {"1-2", L"12"},
        {"--1", L"-1"},
        {"a1b2 +", L"12"},
        {"12\b3", L"13"},
    };
    edit.SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edit.SetWindowText(_T(""));
        for (const char* p = c.typed; *p; p++)
            PostAndPump(&edit, WM_CHAR, (WPARAM)*p);
        EXPECT_EQ(std::wstring(c.text), std::wstring(WindowText(&edit)));
    }
}

TEST_F(EditButton, APromptTooWideForTheFieldGetsATooltipAndAnOverlayGoesAtTheFirstChange)
{
    other.SetFocus();
    edit.SetPrompt(_T("Type the full name of the person who signs the recovered database"), RGB(0, 0, 255));
    EXPECT_TRUE(edit.promptMode);
    EXPECT_TRUE(edit.IsPromptShown());
    edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(edit.tooltipActive);
    ASSERT_NE(nullptr, edit.tooltip);
    NMTTDISPINFO info = {};
    info.hdr.hwndFrom = edit.tooltip->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXT;
    edit.SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
    EXPECT_EQ(edit.promptText, CString(info.lpszText));
    // The prompt is drawn in its colour while the edit is empty and without the focus.
    auto canvas = Print();
    CRect rectWindow;
    edit.GetWindowRect(rectWindow);
    EXPECT_GT(CountIn(*canvas, CRect(0, 0, rectWindow.Width(), rectWindow.Height()), RGB(0, 0, 255)), 0);
    edit.SetFocus();
    EXPECT_FALSE(edit.IsPromptShown());
    other.SetFocus();

    edit.SetPrompt(_T("Name"));
    edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(edit.tooltipActive);

    edit.SetWindowText(_T("Ann"));
    edit.SetOverlayText(_T("3 matches"), RGB(0, 128, 0));
    EXPECT_TRUE(edit.IsPromptShown());
    edit.SetWindowText(_T("Anna"));
    EXPECT_TRUE(edit.overlayText.IsEmpty());
    EXPECT_FALSE(edit.IsPromptShown());
}

TEST_F(EditButton, Screenshot)
{
    CUIXEdit calculator, file, search, prompt;
    CreateEdit(calculator, &host, 301, CRect(20, 140, 220, 162));
    CreateEdit(file, &host, 302, CRect(20, 170, 220, 192));
    CreateEdit(search, &host, 303, CRect(20, 200, 220, 222));
    CreateEdit(prompt, &host, 304, CRect(20, 230, 220, 252));
    edit.EnableBrowseButton();
    edit.SetWindowText(_T("plain browse button"));
    calculator.EnableCalculatorButton();
    calculator.SetWindowText(_T("3,25"));
    file.EnableCalculatorButton();
    file.browseMode = CUIXEdit::browseFile;
    file.RecalcBrowseLayout();
    file.SetWindowText(_T("C:\\data\\report.txt"));
    search.EnableSearchMode(TRUE, _T("Search"));
    prompt.EnableSearchMode(TRUE, _T("Search"));
    prompt.SetWindowText(_T("found"));
    other.SetPrompt(_T("Type a name"));
    host.SetFocus();
    host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(100);
    SaveWindowPicture(&host, _T("edit_browse_buttons"));
}
