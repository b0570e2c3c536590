// The PNG loader, the resampling weights, DIB row views, the memory DC and the bitmap helpers.
#include "UIXDibScanLines.h"
#include "UIXDrawManager.h"
#include "UIXImageUtils.h"
#include "UIXMemoryDC.h"
#include "UIXPngImage.h"
#include "UIXToolBarImages.h"
#include "UIXZoomKernel.h"
#include "canvas_testing.h"
#include "uilib_core_test_res.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Copies a resource of the running executable (module NULL) into a vector. The locked pointer
// refers to the loaded module's own memory, so it is never freed here, and the copy can be cut
// short or written to disk.
std::vector<BYTE> ResourceBytes(UINT nId, LPCTSTR lpszType)
{
    HRSRC hResource = ::FindResource(NULL, MAKEINTRESOURCE(nId), lpszType);
    const BYTE* p = (const BYTE*)::LockResource(::LoadResource(NULL, hResource));
    return std::vector<BYTE>(p, p + ::SizeofResource(NULL, hResource));
}

TEST(PngLoader, ResourceBufferAndFile)
{
    CUIXPngImage image;
    EXPECT_FALSE(image.Load(IDB_TEST_STRIP24)); // a bitmap resource, no "PNG" one
    ASSERT_TRUE(image.Load(IDB_TEST_SINGLE));
    BITMAP bmp;
    image.GetBitmap(&bmp);
    EXPECT_EQ(6, bmp.bmWidth);
    // Only the number of rows matters here, so abs accepts either sign of the height.
    EXPECT_EQ(4, abs(bmp.bmHeight));

    std::vector<BYTE> bytes = ResourceBytes(IDB_TEST_ALPHA32, _T("PNG"));
    CUIXPngImage fromBuffer;
    ASSERT_TRUE(fromBuffer.LoadFromBuffer(bytes.data(), (UINT)bytes.size()));
    fromBuffer.GetBitmap(&bmp);
    EXPECT_EQ(32, bmp.bmBitsPixel);
    CUIXPngImage truncated;
    // Half of a valid stream must fail as a whole: the object is left without a handle instead of
    // keeping a partly decoded picture.
    EXPECT_FALSE(truncated.LoadFromBuffer(bytes.data(), (UINT)bytes.size() / 2));
    EXPECT_EQ(nullptr, truncated.GetSafeHandle());
}

TEST(PngLoader, StripFromAFileWithACapitalExtension)
{
    std::vector<BYTE> bytes = ResourceBytes(IDB_TEST_SINGLE, _T("PNG"));
    TCHAR szFolder[MAX_PATH];
    ::GetTempPath(MAX_PATH, szFolder);
    CString strPath = CString(szFolder) + _T("uilib_single.PNG");
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), (UINT)bytes.size());
    // Closed before the strip is loaded from the same path, so that the bytes are written out and
    // the write handle no longer holds the file.
    file.Close();
    CUIXToolBarImages images;
    images.SetImageSize(CSize(3, 4));
    ASSERT_TRUE(images.LoadFromFile(strPath));
    // The picture is 6 pixels wide and an image 3, which gives 6 / 3 = 2 images.
    EXPECT_EQ(2, images.GetCount());
    Canvas canvas(6, 4);
    UIX_IMAGE_DRAW_STATE state;
    ASSERT_TRUE(images.BeginDraw(state));
    images.DrawImage(&canvas.dc, 0, 0, 0);
    images.DrawImage(&canvas.dc, 3, 0, 1);
    images.EndDraw(state);
    EXPECT_EQ(RGB(255, 255, 0), canvas.At(1, 1));
    // Image 1 is drawn at x = 3, so canvas column 4 is its own column 1, the same place that
    // column 1 checks in image 0.
    EXPECT_EQ(RGB(0, 255, 255), canvas.At(4, 1));
    ::DeleteFile(strPath);
}

// Adds up the weights that one destination pixel gives its sources. A sum of 1 means that a flat
// area keeps its brightness when resampled.
double WeightSum(const CUIXZoomKernel::Entry& entry)
{
    double sum = 0;
    for (int i = 0; i < entry.count; i++)
        sum += entry.contributions[i].weight;
    return sum;
}

TEST(ZoomKernel, EqualLengthsReflectAtTheEdgeAndNormalise)
{
    CUIXZoomKernel kernel;
    kernel.Build(16, 16, 0, 16, 6);
    ASSERT_EQ(16, kernel.count);
    const CUIXZoomKernel::Entry& first = kernel.entries[0];
    std::vector<int> indexes;
    for (int i = 0; i < first.count; i++)
        indexes.push_back(first.contributions[i].index);
    // Sources -2 and -1 are reflected onto 2 and 1; the later 1 is merged into the first.
    std::sort(indexes.begin(), indexes.end());
    // Comparing whole vectors also fails on a repeated index, so this shows that each source pixel
    // appears once after merging.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), indexes);
    for (int i = 0; i < kernel.count; i++)
        EXPECT_NEAR(1.0, WeightSum(kernel.entries[i]), 1e-9) << i;
    for (int i = 0; i < kernel.count; i++)
        for (int j = 0; j < kernel.entries[i].count; j++) {
            // The indexes address source pixels directly, so reflection has to keep them within
            // 0..15 at the right edge as well as at the left.
            EXPECT_GE(kernel.entries[i].contributions[j].index, 0);
            EXPECT_LT(kernel.entries[i].contributions[j].index, 16);
        }
    // A zero source length leaves the table as it was.
    kernel.Build(0, 8, 0, 16, 6);
    // A rebuilt table would have 8 entries, the destination length asked for.
    EXPECT_EQ(16, kernel.count);
}

TEST(ZoomKernel, ShrinkingWidensTheSupport)
{
    CUIXZoomKernel kernel;
    kernel.Build(32, 16, 0, 32, 5);
    ASSERT_EQ(16, kernel.count);
    // Entry 8 lies far enough from both ends that its support, 10 to 22 of 0..31, needs no
    // reflection that would distort the range measured below.
    const CUIXZoomKernel::Entry& middle = kernel.entries[8];
    int nMin = 100, nMax = -1;
    for (int i = 0; i < middle.count; i++) {
        nMin = std::min(nMin, middle.contributions[i].index);
        nMax = std::max(nMax, middle.contributions[i].index);
    }
    // Centre 16, radius 3 / 0.5 = 6 source pixels each side.
    EXPECT_GE(nMin, 10);
    EXPECT_LE(nMax, 22);
    // A support left at radius 3 would reach from 13 to 19 at most, a span of 6; a larger span
    // shows that it grew with the reduction.
    EXPECT_GT(nMax - nMin, 6);
    EXPECT_NEAR(1.0, WeightSum(middle), 1e-9);
    EXPECT_DOUBLE_EQ(1.0, CUIXZoomKernel::FilterValue(5, 0.0));
    EXPECT_DOUBLE_EQ(0.0, CUIXZoomKernel::FilterValue(1, 1.0));
    EXPECT_DOUBLE_EQ(1.0, CUIXZoomKernel::FilterValue(0, 0.5));
    // The box filter includes +0.5 and leaves out -0.5, so a sample exactly midway between two
    // pixels counts for one of them, not for both.
    EXPECT_DOUBLE_EQ(0.0, CUIXZoomKernel::FilterValue(0, -0.5));
}

TEST(DibScanLines, BottomUpRowsSeenTopDown)
{
    LPBYTE pBits = NULL;
    HBITMAP h = CUIXDrawManager::CreateDibSection32(CSize(3, 10), &pBits);
    CUIXDibScanLines lines;
    ASSERT_TRUE(lines.Attach(h, CPoint(5, 5)));
    // A 32-bit row of 3 pixels takes 12 bytes. The top row of a bottom-up section is last in
    // memory, at 9 * 12, and each row further down the picture lies 12 bytes lower.
    EXPECT_EQ(pBits + 9 * 12, lines.RowPointer());
    EXPECT_EQ(pBits, lines.LastRowPointer());
    EXPECT_EQ(pBits + 8 * 12, lines.Row(1));
    ::DeleteObject(h);
    HBITMAP hMono = ::CreateBitmap(8, 8, 1, 1, NULL);
    EXPECT_FALSE(lines.Attach(hMono, CPoint(0, 0)));
    // The failed attach to a 1-bit bitmap also drops the earlier attachment, whose bitmap has been
    // deleted by now.
    EXPECT_EQ(nullptr, lines.RowPointer());
    ::DeleteObject(hMono);
    BYTE buffer[64];
    EXPECT_FALSE(lines.Create(buffer, CRect(0, 0, 4, 4), 2, 4, 4, FALSE));
    EXPECT_TRUE(lines.Create(buffer, CSize(4, 4), 0, 0, 1, FALSE));
}

TEST(MemoryDC, SameSizeKeepsTheBitmap)
{
    CMemoryDC dc;
    dc.SetSize(CSize(4, 4));
    HBITMAP hFirst = dc.GetBitmap();
    ASSERT_NE(nullptr, hFirst);
    dc.SetSize(CSize(4, 4));
    // An equal size must return the same handle, which shows that the bitmap was not created anew.
    EXPECT_EQ(hFirst, dc.GetBitmap());
    dc.SetSize(CSize(5, 4));
    EXPECT_NE(nullptr, dc.GetBitmap());
    EXPECT_EQ(CSize(5, 4), dc.GetSize());
}

TEST(ImageUtils, IconWithoutAlphaTakesItFromItsMask)
{
    // A 4 x 4 red icon whose mask is white (transparent) over its left half.
    BYTE maskBits[4 * 2] = {0xC0, 0, 0xC0, 0, 0xC0, 0, 0xC0, 0};
    // Rows of a monochrome bitmap are word-aligned, so 4 pixels take two bytes. 0xC0 is binary
    // 11000000: the two left pixels are set.
    HBITMAP hMask = ::CreateBitmap(4, 4, 1, 1, maskBits);
    HDC hScreen = ::GetDC(NULL);
    // Made compatible with the screen, because a fresh memory DC holds a monochrome bitmap and
    // would give a monochrome one.
    HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 4, 4);
    ::ReleaseDC(NULL, hScreen);
    {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        // The old bitmap is selected back after the fill, so that hColor is free of the DC when
        // the icon is made from it.
        HGDIOBJ hOld = ::SelectObject(dc, hColor);
        dc.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 0));
        ::SelectObject(dc, hOld);
    }
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    // The icon gets copies of both bitmaps, so the mask and the colour bitmap are still the test's
    // to delete.
    HICON hIcon = ::CreateIconIndirect(&info);
    ASSERT_NE(nullptr, hIcon);
    HBITMAP h32 = CUIXImageUtils::IconToBitmap32(hIcon);
    ASSERT_NE(nullptr, h32);
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION only for a DIB section; the size check guards the direct
    // reading of bmBits below.
    ASSERT_EQ((int)sizeof(ds), ::GetObject(h32, sizeof(ds), &ds));
    const DWORD* p = (const DWORD*)ds.dsBm.bmBits;
    // All mask rows are alike, so the first row in memory serves whatever the row order: pixel 0
    // is masked out, pixel 3 is opaque.
    EXPECT_EQ(0u, p[0] >> 24);
    EXPECT_EQ(255u, p[3] >> 24);
    ::DeleteObject(h32);
    ::DestroyIcon(hIcon);
    ::DeleteObject(hMask);
    ::DeleteObject(hColor);
    EXPECT_EQ(nullptr, CUIXImageUtils::IconToBitmap32(NULL));
}

TEST(ImageUtils, GreyAndAlphaClamp)
{
    LPBYTE pBits = NULL;
    HBITMAP h = CUIXDrawManager::CreateDibSection24(CSize(1, 1), &pBits);
    pBits[0] = 0, pBits[1] = 0, pBits[2] = 255; // pure red
    EXPECT_TRUE(CUIXImageUtils::ConvertToGray(h, (COLORREF)-1, 1.0));
    // The bytes lie as blue, green, red. Red contributes about 30% of the brightness, so 255
    // becomes 76, and the blue byte rises from 0 to that grey.
    EXPECT_EQ(76, pBits[0]);
    // The conversion works in place, so the red pixel has to be set again.
    pBits[0] = 0, pBits[1] = 0, pBits[2] = 255;
    EXPECT_TRUE(CUIXImageUtils::ConvertToGray(h, (COLORREF)-1, 3.0)); // clamped to 2.0
    // 76 * 2.0 = 152; an unclamped factor of 3.0 would give 228.
    EXPECT_EQ(152, pBits[0]);
    ::DeleteObject(h);
    BYTE pixel[4] = {200, 100, 50, 100};
    CUIXImageUtils::ClampToAlpha(pixel, 100);
    // The largest channel, 200, exceeds the alpha of 100, so all three are scaled by 100 / 200.
    // Cutting each one separately would give 100, 100, 50 and shift the hue.
    EXPECT_EQ(100, pixel[0]);
    EXPECT_EQ(50, pixel[1]);
    EXPECT_EQ(25, pixel[2]);
}

TEST(ImageUtils, RotationTurnsTheImageAsShown)
{
    // The sections are bottom-up: the pixel shown at (x, y) lies in memory row height - 1 - y.
    auto shown = [](HBITMAP hBitmap, int x, int y) {
        DIBSECTION ds = {};
        ::GetObject(hBitmap, sizeof(ds), &ds);
        int nRow = ds.dsBmih.biHeight > 0 ? ds.dsBm.bmHeight - 1 - y : y;
        // 32-bit rows have no padding, so the width in pixels is also the row step.
        return ((const DWORD*)ds.dsBm.bmBits)[nRow * ds.dsBm.bmWidth + x];
    };
    LPBYTE pBits = NULL;
    HBITMAP h = CUIXDrawManager::CreateDibSection32(CSize(3, 2), &pBits);
    DWORD* p = (DWORD*)pBits;
    // Distinct values identify each pixel: the rows are shown as 4 5 6 above 1 2 3.
    for (int i = 0; i < 6; i++)
        p[i] = i + 1;
    // Two corners tell a turn from a mirroring. Counter-clockwise, the top row 4 5 6 becomes the
    // left column read upwards, so 4 lands at (0, 2) and 6 at (0, 0). Clockwise, it becomes the
    // right column read downwards.
    struct Case {
        BOOL counterClockwise;
        // Where the source's top-left and top-right pixels are shown after the turn.
        POINT topLeft, topRight;
    } cases[] = {{TRUE, {0, 2}, {0, 0}}, {FALSE, {1, 0}, {1, 2}}};
    for (const Case& c : cases) {
        HBITMAP hRotated = CUIXImageUtils::RotateBitmap90(h, c.counterClockwise);
        ASSERT_NE(nullptr, hRotated);
        BITMAP bmp = {};
        ::GetObject(hRotated, sizeof(bmp), &bmp);
        EXPECT_EQ(2, bmp.bmWidth);
        EXPECT_EQ(3, bmp.bmHeight);
        EXPECT_EQ(shown(h, 0, 0), shown(hRotated, c.topLeft.x, c.topLeft.y)) << c.counterClockwise;
        EXPECT_EQ(shown(h, 2, 0), shown(hRotated, c.topRight.x, c.topRight.y)) << c.counterClockwise;
        ::DeleteObject(hRotated);
    }
    ::DeleteObject(h);
    EXPECT_EQ(nullptr, CUIXImageUtils::RotateBitmap90(NULL, TRUE));
}

} // namespace

#include "UIXShellAccess.h"

namespace {

// Stores the first window of the system dialog class in the HWND that lParam points to and ends
// the enumeration by returning FALSE. Without a match that variable is left alone, so the caller
// must set it to NULL first.
BOOL CALLBACK FindThreadDialog(HWND hWnd, LPARAM lParam)
{
    TCHAR szClass[16] = {};
    ::GetClassName(hWnd, szClass, 16);
    if (_tcscmp(szClass, _T("#32770")) != 0)
        return TRUE;
    *(HWND*)lParam = hWnd;
    return FALSE;
}

// Presses Cancel on the folder browser once it shows; only this thread's dialog, as other test programs may
// show dialogs on the same desktop.
void CALLBACK CancelBrowser(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    HWND hDialog = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindThreadDialog, (LPARAM)&hDialog);
    // While no dialog exists the timer keeps running and looks again at the next tick. Once one is
    // found the timer goes first, so that Cancel is posted only once.
    if (hDialog != NULL) {
        ::KillTimer(NULL, idEvent);
        ::PostMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST(ShellAccess, CancellingLeavesTheResultUnchanged)
{
    CUIXShellAccess shell;
    CString strResult = _T("unchanged");
    // Must be set before the browser opens, since that call blocks: the dialog's own message loop
    // delivers the ticks. The timer is killed again afterwards in case no tick found a dialog.
    UINT_PTR idTimer = ::SetTimer(NULL, 0, 100, CancelBrowser);
    EXPECT_FALSE(shell.BrowseForFolder(strResult, NULL, _T("C:\\windows"), NULL));
    ::KillTimer(NULL, idTimer);
    EXPECT_EQ(CString(_T("unchanged")), strResult);
    shell.FreeItemList(NULL);
}

} // namespace
