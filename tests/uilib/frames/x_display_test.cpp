// The X display read back from outside the program (x_display_testing.h): windows of known colours at known places
// show there at their screen coordinates, stacked as the window system stacks them, and the comparisons count what
// differs and leave out what no picture knows.
#include "pump_testing.h"
#include "x_display_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace x_display_test {

namespace {

// A top-level window without a frame, filled with one colour.
class CFilledPopup : public CWnd
{
public:
    BOOL Create(const CRect& rect, COLORREF colour)
    {
        brush.CreateSolidBrush(colour);
        const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)brush.GetSafeHandle());
        return CreateEx(WS_EX_TOOLWINDOW, strClass, _T("Filled"), WS_POPUP | WS_VISIBLE, rect, NULL, 0);
    }
    ~CFilledPopup()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }

private:
    CBrush brush;
};

const COLORREF kRed = RGB(220, 30, 40);
const COLORREF kGreen = RGB(30, 200, 60);

// The handles the program holds now, by their values (the system hands out multiples of four).
std::vector<HANDLE> OpenHandles()
{
    std::vector<HANDLE> handles;
    for (UINT_PTR value = 4; value < 0x4000; value += 4) {
        DWORD dwFlags = 0;
        if (::GetHandleInformation((HANDLE)value, &dwFlags))
            handles.push_back((HANDLE)value);
    }
    return handles;
}

} // namespace

class XDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::wstring why;
        if (!XDisplayCapturable(&why))
            GTEST_SKIP() << "the X display cannot be read here: " << CStringA(why.c_str()).GetString();
    }
};

// A red window at (100, 120): the display shows it there, every pixel of it and none beside it.
TEST_F(XDisplayTest, AWindowShowsAtItsScreenCoordinates)
{
    const CRect rect(100, 120, 400, 320);
    CFilledPopup popup;
    ASSERT_TRUE(popup.Create(rect, kRed));
    popup.UpdateWindow();
    ScreenPicture display;
    std::wstring why;
    EXPECT_TRUE(CaptureXDisplayUntil(
        display, [&](const ScreenPicture& captured) { return captured.Count(kRed, rect) == rect.Width() * rect.Height(); },
        5000, &why))
        << CStringA(why.c_str()).GetString();
    ASSERT_FALSE(display.Empty());
    EXPECT_GE(display.Width(), ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.Width() * rect.Height(), display.Count(kRed, rect));
    CRect rectAround(rect);
    rectAround.InflateRect(1, 1);
    EXPECT_EQ(rect.Width() * rect.Height(), display.Count(kRed, rectAround)) << "the window shows beyond its place";
    // The window's own pixels agree with the display's over the window.
    const ScreenPicture own = WindowPixels(popup.GetSafeHwnd());
    EXPECT_EQ(0, CountDifferentPixels(display, own));
    EXPECT_EQ(rect.Width() * rect.Height(), own.Count(kRed, rect));
}

// The display is read, and given a move of the mouse, by programs started outside Wine, which hand back no handles
// of theirs: every handle the program held before is still open after. (The value Wine left in the thread handle's
// place was closed, and with it a registry key that the image decoders read: every image decoded afterwards, the
// looks' pictures chosen after a reading, came out empty.)
TEST_F(XDisplayTest, ReadingTheDisplayLeavesTheProgramsHandlesOpen)
{
    // Every free low value is taken by a handle of the test's own, so that a value closed by mistake is one the
    // program holds whatever ran before (a reading earlier in the process may have closed the program's own).
    std::vector<HANDLE> events;
    for (int i = 0; i < 512; i++)
        events.push_back(::CreateEvent(NULL, TRUE, FALSE, NULL));
    const std::vector<HANDLE> before = OpenHandles();
    ASSERT_FALSE(before.empty());
    std::wstring why;
    for (int i = 0; i < 3; i++) {
        ScreenPicture display;
        ASSERT_TRUE(CaptureXDisplay(display, 10000, &why)) << CStringA(why.c_str()).GetString();
    }
    if (XDisplayInput()) {
        EXPECT_TRUE(XMoveTo(CPoint(5, 5)));
    }
    std::ostringstream closed;
    int nClosed = 0;
    for (HANDLE h : before) {
        DWORD dwFlags = 0;
        if (!::GetHandleInformation(h, &dwFlags)) {
            closed << " " << std::hex << (UINT_PTR)h;
            nClosed++;
        }
    }
    EXPECT_EQ(0, nClosed) << "handles of the program closed by the display's reading:" << closed.str();
    for (HANDLE h : events) {
        DWORD dwFlags = 0;
        if (h != NULL && ::GetHandleInformation(h, &dwFlags))
            ::CloseHandle(h);
    }
}

// A green window over part of the red one, then the red one raised: the window system's picture of the two, built
// from their own pixels in its order, is what the display shows each time, and a picture of the first order held
// against the display of the second differs exactly where the two overlap.
TEST_F(XDisplayTest, TheWindowSystemsPictureIsWhatTheDisplayShows)
{
    const CRect rectRed(60, 60, 360, 260), rectGreen(200, 160, 500, 400);
    CFilledPopup red, green;
    ASSERT_TRUE(red.Create(rectRed, kRed));
    ASSERT_TRUE(green.Create(rectGreen, kGreen));
    CRect rectBoth;
    rectBoth.UnionRect(rectRed, rectGreen);
    const auto onlyThese = [&](HWND hWnd) { return hWnd == red.GetSafeHwnd() || hWnd == green.GetSafeHwnd(); };
    const ScreenPicture greenOnTop = WindowSystemPicture(rectBoth, onlyThese);
    CRect rectOverlap;
    rectOverlap.IntersectRect(rectRed, rectGreen);
    EXPECT_EQ(rectOverlap.Width() * rectOverlap.Height(), greenOnTop.Count(kGreen, rectOverlap));
    ScreenPicture display;
    EXPECT_TRUE(CaptureXDisplayUntil(
        display, [&](const ScreenPicture& captured) { return CountDifferentPixels(captured, greenOnTop) == 0; }, 5000));
    EXPECT_EQ(0, CountDifferentPixels(display, greenOnTop));

    red.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const ScreenPicture redOnTop = WindowSystemPicture(rectBoth, onlyThese);
    EXPECT_EQ(rectOverlap.Width() * rectOverlap.Height(), redOnTop.Count(kRed, rectOverlap));
    EXPECT_TRUE(CaptureXDisplayUntil(
        display, [&](const ScreenPicture& captured) { return CountDifferentPixels(captured, redOnTop) == 0; }, 5000));
    CRect rectDiffering;
    EXPECT_EQ(rectOverlap.Width() * rectOverlap.Height(),
              CountDifferentPixels(display, greenOnTop, NULL, 0, rectDiffering));
    EXPECT_EQ(rectOverlap, rectDiffering);
    // Points no window of the two covers are unknown to the window system's picture and left out.
    EXPECT_EQ(ScreenPicture::kUnknown, redOnTop.At(rectBoth.left, rectBoth.bottom - 1));
}

// Unknown pixels are left out of a comparison; the tolerance takes small differences in a channel.
TEST(ScreenPictureTest, ComparisonsLeaveOutUnknownPixelsAndTakeTheTolerance)
{
    ScreenPicture a, b;
    a.rect = b.rect = {10, 20, 14, 22};
    a.pixels = {0x000000, 0x102030, 0xFFFFFF, ScreenPicture::kUnknown, 0, 0, 0, 0};
    b.pixels = {0x000001, 0x102030, 0x00FFFF, 0x123456, 0, 0, 0, 0x0A0000};
    EXPECT_EQ(3, CountDifferentPixels(a, b));
    EXPECT_EQ(2, CountDifferentPixels(a, b, NULL, 1));
    EXPECT_EQ(1, CountDifferentPixels(a, b, NULL, 10));
    const RECT firstRow = {10, 20, 14, 21};
    RECT bounds;
    EXPECT_EQ(2, CountDifferentPixels(a, b, &firstRow, 0, &bounds));
    EXPECT_EQ(10, bounds.left);
    EXPECT_EQ(13, bounds.right);
    const ScreenPicture part = a.Part({12, 21, 16, 23});
    EXPECT_EQ(0u, part.At(12, 21));
    EXPECT_EQ(ScreenPicture::kUnknown, part.At(14, 21));
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), a.ColourAt(11, 20));
}

} // namespace x_display_test
