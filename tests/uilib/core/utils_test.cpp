// Global utilities as tables: margin rotation, fitting to the work area, frame sizes per style, docking
// bands, currency and decimal text, window icons and grey icons.
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXImageUtils.h"

#include <gtest/gtest.h>

namespace {

// The rectangle holds four margins, not a position, so a turn moves each value to another side and
// nothing is offset. At 90 the left margin 1 becomes the top and the bottom margin 4 becomes the
// left; -90 and 270 must agree. An angle that is no quarter turn, such as 45, leaves the margins
// as they were.
TEST(GlobalUtils, RotateRectByAngle)
{
    const struct
    {
        int angle;
        CRect result;
    } cases[] = {{90, CRect(4, 1, 2, 3)},  {180, CRect(3, 4, 1, 2)}, {-90, CRect(2, 3, 4, 1)},
                 {270, CRect(2, 3, 4, 1)}, {45, CRect(1, 2, 3, 4)},  {0, CRect(1, 2, 3, 4)}};
    for (const auto& c : cases) {
        CRect rect(1, 2, 3, 4);
        CUIXGlobalUtils::RotateRectByAngle(rect, c.angle);
        EXPECT_EQ(c.result, rect) << c.angle;
    }
}

TEST(GlobalUtils, AdjustRectToWorkAreaKeepsTheMarginsVisible)
{
    // GetMonitorInfo fails unless the size member is filled in before the call.
    MONITORINFO info = {sizeof(info)};
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &info));
    CRect work = info.rcWork;
    // In the order left, top, right, bottom, these say how much of the rectangle must stay visible
    // at that edge of the work area. The rectangle is moved, not shrunk: 100 pixels wide at
    // work.right + 50, it ends at work.right - 20 to work.right + 80, still 100 wide.
    CRect margins(10, 10, 20, 20);
    const struct
    {
        CRect rect;
        CRect expected;
    } cases[] = {
        // Entirely right of the work area: the left edge comes 20 pixels inside.
        {CRect(work.right + 50, 100, work.right + 150, 200), CRect(work.right - 20, 100, work.right + 80, 200)},
        // Entirely left: the right edge comes 10 pixels inside.
        {CRect(work.left - 300, 100, work.left - 200, 200), CRect(work.left - 90, 100, work.left + 10, 200)},
        // Below the work area.
        {CRect(100, work.bottom + 5, 200, work.bottom + 55), CRect(100, work.bottom - 20, 200, work.bottom + 30)},
        // Inside: untouched.
        {CRect(100, 100, 200, 200), CRect(100, 100, 200, 200)},
    };
    for (const auto& c : cases) {
        CRect rect = c.rect;
        g_uixGlobalUtils.AdjustRectToWorkArea(rect, &margins);
        EXPECT_EQ(c.expected, rect) << c.rect.left << "," << c.rect.top;
    }
}

TEST(GlobalUtils, FrameSizesPerStyle)
{
    const CSize dlgFrame(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    const CSize frame(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
    const CSize border(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
    // The system reports this padding once, for the width, and the sizing-frame rows add it to
    // both directions.
    const int padded = ::GetSystemMetrics(SM_CXPADDEDBORDER);
    const struct
    {
        // A sizing frame without the full caption is expected to be one border thinner than with
        // it, and a minimized child gets the dialog frame although it has the sizing style.
        DWORD style;
        CSize size;
    } cases[] = {
        {WS_POPUP, CSize(0, 0)},
        {WS_BORDER, dlgFrame},
        {WS_DLGFRAME, dlgFrame},
        {0x80, dlgFrame},
        {WS_THICKFRAME | WS_CAPTION, frame + CSize(padded, padded)},
        {WS_THICKFRAME, frame - border + CSize(padded, padded)},
        {WS_THICKFRAME | WS_CHILD | WS_MINIMIZE, dlgFrame},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size, CUIXGlobalUtils::GetFrameSizeForStyle(c.style)) << std::hex << c.style;
    EXPECT_EQ(CSize(0, 0), CUIXGlobalUtils::GetWindowFrameSize(NULL));
}

TEST(GlobalUtils, CurrencyAndDecimalRoundTrips)
{
    CY value = {};
    EXPECT_TRUE(CUIXGlobalUtils::StringToCurrency(value, _T("")));
    EXPECT_EQ(0, value.int64);
    // The value 77 shows that a failed parse leaves the caller's currency untouched, whereas the
    // empty string above succeeds and gives zero.
    CY kept = {};
    kept.int64 = 77;
    EXPECT_FALSE(CUIXGlobalUtils::StringToCurrency(kept, _T("abc")));
    EXPECT_EQ(77, kept.int64);
    // A currency is a 64-bit integer counting ten-thousandths, so 0.0001 is the smallest step and
    // 922337203685477 is the largest whole amount. The round trip compares the integers, not the
    // texts, so the formatting is free to differ.
    const TCHAR* amounts[] = {_T("12.5"), _T("-3"), _T("922337203685477"), _T("0.0001")};
    for (const TCHAR* amount : amounts) {
        CY cy = {};
        ASSERT_TRUE(CUIXGlobalUtils::StringToCurrency(cy, amount)) << amount;
        CString strText;
        ASSERT_TRUE(CUIXGlobalUtils::CurrencyToString(strText, cy)) << amount;
        CY back = {};
        ASSERT_TRUE(CUIXGlobalUtils::StringToCurrency(back, strText)) << amount;
        EXPECT_EQ(cy.int64, back.int64) << amount;
    }
    CY twelve = {};
    CUIXGlobalUtils::StringToCurrency(twelve, _T("12.5"));
    EXPECT_EQ(125000, twelve.int64);

    // The first number is 2^96 - 1, the largest a DECIMAL can hold; a conversion that passed
    // through a double would lose its last digits.
    const TCHAR* decimals[] = {_T("79228162514264337593543950335"), _T("-1.25"), _T("0")};
    for (const TCHAR* text : decimals) {
        DECIMAL dec = {};
        ASSERT_TRUE(CUIXGlobalUtils::StringToDecimal(dec, text)) << text;
        CString strText;
        ASSERT_TRUE(CUIXGlobalUtils::DecimalToString(strText, dec)) << text;
        DECIMAL back = {};
        ASSERT_TRUE(CUIXGlobalUtils::StringToDecimal(back, strText)) << text;
        // Comparing bytes asks for more than equal value: sign and scale must survive too, so 1.25
        // coming back as 1.250 would fail. Both structures start zeroed, which keeps the reserved
        // bytes equal.
        EXPECT_EQ(0, memcmp(&dec, &back, sizeof(dec))) << text;
    }
    DECIMAL dec = {};
    EXPECT_FALSE(CUIXGlobalUtils::StringToDecimal(dec, _T("1.2.3")));
}

TEST(GlobalUtils, WindowIconAndItsGreyCopy)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    BOOL bMustDestroy = TRUE;
    // No icon anywhere: the default application icon, unless asked not to.
    EXPECT_EQ(g_uixGlobalData.iconApplication, g_uixGlobalUtils.GetWindowIcon(&wnd, bMustDestroy));
    // The default icon belongs to the global data, so the caller must not destroy it. The flag
    // starts as TRUE to prove that the call writes it.
    EXPECT_FALSE(bMustDestroy);
    EXPECT_EQ(nullptr, g_uixGlobalUtils.GetWindowIcon(&wnd, bMustDestroy, TRUE));
    // A stock icon loaded this way is shared and is not destroyed here. That also lets it serve as
    // the source of the grey copy after the window has gone.
    HICON hBig = ::LoadIcon(NULL, IDI_WARNING);
    wnd.SendMessage(WM_SETICON, ICON_BIG, (LPARAM)hBig);
    HICON hSmall = g_uixGlobalUtils.GetWindowIcon(&wnd, bMustDestroy);
    ASSERT_NE(nullptr, hSmall);
    if (bMustDestroy) {
        // GetIconInfo hands out new bitmaps that the caller must delete. A monochrome icon has no
        // colour bitmap, hence the fallback to the mask for the width.
        ICONINFO info = {};
        ASSERT_TRUE(::GetIconInfo(hSmall, &info));
        BITMAP bmp = {};
        ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bmp), &bmp);
        EXPECT_EQ(16, bmp.bmWidth);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        ::DestroyIcon(hSmall);
    }
    wnd.DestroyWindow();

    HICON hGrey = CUIXGlobalUtils::CreateGrayIcon(hBig);
    ASSERT_NE(nullptr, hGrey);
    HBITMAP h32 = CUIXImageUtils::IconToBitmap32(hGrey);
    ASSERT_NE(nullptr, h32);
    DIBSECTION ds;
    ::GetObject(h32, sizeof(ds), &ds);
    // At 32 bits a pixel the rows need no padding, so the bitmap can be walked as one run of
    // 4-byte pixels. A pixel is grey when its first three bytes are equal; the fourth, alpha, is
    // not looked at.
    const BYTE* p = (const BYTE*)ds.dsBm.bmBits;
    int nColoured = 0;
    for (int i = 0; i < ds.dsBm.bmWidth * ds.dsBm.bmHeight; i++)
        nColoured += p[i * 4] != p[i * 4 + 1] || p[i * 4 + 1] != p[i * 4 + 2];
    EXPECT_EQ(0, nColoured);
    ::DeleteObject(h32);
    ::DestroyIcon(hGrey);
    EXPECT_EQ(nullptr, CUIXGlobalUtils::CreateGrayIcon(NULL));
}

} // namespace

namespace {

// Counts the wheel messages it receives.
class CWheelCounter : public CWnd
{
public:
    int m_nWheels = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEWHEEL)
            m_nWheels++;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(GlobalUtils, MouseWheelGoesToTheLibraryWindowUnderTheCursor)
{
    CWheelCounter wnd;
    // The window covers 50 to 150 both ways, so the cursor set to (100, 100) lies inside it and
    // the later (400, 400) outside.
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_VISIBLE, CRect(50, 50, 150, 150), NULL, 0));
    ::SetCursorPos(100, 100);
    EXPECT_TRUE(CUIXGlobalUtils::RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(100, 100)));
    EXPECT_EQ(1, wnd.m_nWheels);
    // No window object of the class library under the cursor: not handled.
    ::SetCursorPos(400, 400);
    EXPECT_FALSE(CUIXGlobalUtils::RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(400, 400)));
    wnd.DestroyWindow();
}

} // namespace
