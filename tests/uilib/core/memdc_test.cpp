// The memory DC of library controls: buffered painting and the compatible-bitmap fallback, the clip rules of
// the copy, scaling with the window-colour fill, and the alpha set on the buffer. Pixels are read from 32-bit
// DIB sections.
#include "UIXBackBuffer.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"

#include "canvas_testing.h"

#include <gtest/gtest.h>

#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace memdc_test {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// Takes buffered painting away for its lifetime, so that the compatible-bitmap path runs at every scale.
class WithoutBufferedPaint
{
public:
    WithoutBufferedPaint() : m_saved(g_uixGlobalData.pfnBeginBufferedPaint)
    {
        g_uixGlobalData.pfnBeginBufferedPaint = NULL;
    }
    ~WithoutBufferedPaint() { g_uixGlobalData.pfnBeginBufferedPaint = m_saved; }

private:
    UIX_BEGINBUFFEREDPAINT m_saved;
};

} // namespace

TEST(MemDC, ScaleOneCopiesThePictureThroughTheCompatibleBitmap)
{
    WithoutBufferedPaint noBuffer;
    Canvas canvas(20, 20, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 20, 20));
        ASSERT_TRUE(memDC.IsMemDC());
        EXPECT_FALSE(memDC.IsBufferedPaint());
        memDC.GetDC().FillSolidRect(0, 0, 20, 20, kRed);
        // Nothing reaches the target before the buffer goes.
        EXPECT_EQ(kWhite, canvas.At(10, 10));
    }
    EXPECT_EQ(kRed, canvas.At(0, 0));
    EXPECT_EQ(kRed, canvas.At(19, 19));
}

TEST(MemDC, DrawsInTheTargetsCoordinatesForAnOffsetRectangle)
{
    WithoutBufferedPaint noBuffer;
    Canvas canvas(30, 30, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(10, 10, 20, 20));
        memDC.GetDC().FillSolidRect(10, 10, 5, 10, kRed);
        memDC.GetDC().FillSolidRect(15, 10, 5, 10, kBlue);
    }
    EXPECT_EQ(kRed, canvas.At(12, 15));
    EXPECT_EQ(kBlue, canvas.At(17, 15));
    EXPECT_EQ(kWhite, canvas.At(5, 5));
    EXPECT_EQ(kWhite, canvas.At(25, 25));
}

TEST(MemDC, AnEmptyClipCopiesNothingAndASimpleClipOnlyItsBox)
{
    WithoutBufferedPaint noBuffer;
    {
        Canvas canvas(20, 20, kWhite);
        CRgn empty;
        empty.CreateRectRgn(0, 0, 0, 0);
        canvas.dc.SelectClipRgn(&empty);
        {
            CUIXMemDC memDC(canvas.dc, CRect(0, 0, 20, 20));
            ASSERT_TRUE(memDC.IsMemDC());
            memDC.GetDC().FillSolidRect(0, 0, 20, 20, kRed);
        }
        canvas.dc.SelectClipRgn(NULL);
        EXPECT_EQ(400, canvas.Count(kWhite));
    }
    {
        Canvas canvas(20, 20, kWhite);
        CRgn box;
        box.CreateRectRgn(0, 0, 10, 10);
        canvas.dc.SelectClipRgn(&box);
        {
            CUIXMemDC memDC(canvas.dc, CRect(0, 0, 20, 20));
            memDC.GetDC().FillSolidRect(0, 0, 20, 20, kRed);
        }
        canvas.dc.SelectClipRgn(NULL);
        EXPECT_EQ(100, canvas.Count(kRed));
        EXPECT_EQ(kRed, canvas.At(9, 9));
        EXPECT_EQ(kWhite, canvas.At(10, 10));
    }
}

TEST(MemDC, HalfScaleHalvesThePictureAndFillsTheRestWithTheWindowColour)
{
    Canvas canvas(40, 40, RGB(0, 255, 0));
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 40, 40), 0, 0.5);
        // Buffered painting draws at the target's size only: a scale never uses it.
        EXPECT_FALSE(memDC.IsBufferedPaint());
        ASSERT_TRUE(memDC.IsMemDC());
        memDC.GetDC().FillSolidRect(0, 0, 20, 40, kRed);
        memDC.GetDC().FillSolidRect(20, 0, 20, 40, kBlue);
    }
    const COLORREF window = g_uixGlobalData.colorWindow;
    EXPECT_EQ(kRed, canvas.At(3, 10));
    EXPECT_EQ(kBlue, canvas.At(16, 10));
    for (CPoint pt : {CPoint(25, 5), CPoint(39, 39), CPoint(5, 25), CPoint(19, 39), CPoint(30, 30)}) {
        SCOPED_TRACE(testing::Message() << pt.x << "," << pt.y);
        EXPECT_EQ(window, canvas.At(pt.x, pt.y));
    }
}

TEST(MemDC, ScalesOfZeroOrLessAreOne)
{
    Canvas canvas(10, 10, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 10, 10), 0, 0.0);
        memDC.GetDC().FillSolidRect(0, 0, 10, 10, kRed);
    }
    EXPECT_EQ(100, canvas.Count(kRed));
}

namespace {

// Wine binds BufferedPaintSetAlpha but leaves it a stub: the test puts a working one in the entry point's place,
// which records its calls and writes the alpha through the buffer's bits.
struct SetAlphaCall
{
    HPAINTBUFFER buffer;
    BOOL wholeBuffer;
    BYTE alpha;
};
std::vector<SetAlphaCall> g_setAlphaCalls;

HRESULT WINAPI RecordingSetAlpha(HPAINTBUFFER hBuffer, const RECT* prc, BYTE alpha)
{
    g_setAlphaCalls.push_back({hBuffer, prc == NULL, alpha});
    RGBQUAD* pBits = NULL;
    int cxRow = 0;
    RECT rect;
    if (FAILED(::GetBufferedPaintBits(hBuffer, &pBits, &cxRow)) || FAILED(::GetBufferedPaintTargetRect(hBuffer, &rect)))
        return E_FAIL;
    for (int y = 0; y < rect.bottom - rect.top; y++)
        for (int x = 0; x < rect.right - rect.left; x++)
            pBits[y * cxRow + x].rgbReserved = alpha;
    return S_OK;
}

} // namespace

TEST(MemDC, BufferedPaintSetsTheAlphaOnlyWhenAsked)
{
    ASSERT_NE(nullptr, g_uixGlobalData.pfnBeginBufferedPaint) << "Wine's visual-styles library has buffered paint";
    UIX_BUFFEREDPAINTSETALPHA saved = g_uixGlobalData.pfnBufferedPaintSetAlpha;
    g_uixGlobalData.pfnBufferedPaintSetAlpha = RecordingSetAlpha;
    for (BYTE alpha : {(BYTE)0, (BYTE)128}) {
        SCOPED_TRACE((int)alpha);
        g_setAlphaCalls.clear();
        Canvas canvas(16, 16, kWhite);
        {
            CUIXMemDC memDC(canvas.dc, CRect(0, 0, 16, 16), alpha);
            ASSERT_TRUE(memDC.IsBufferedPaint());
            memDC.GetDC().FillSolidRect(0, 0, 16, 16, kRed);
        }
        EXPECT_EQ(kRed, canvas.At(8, 8));
        if (alpha == 0) {
            EXPECT_TRUE(g_setAlphaCalls.empty());
            EXPECT_EQ(0, canvas.Alpha(8, 8));
        } else {
            ASSERT_EQ(1u, g_setAlphaCalls.size());
            EXPECT_TRUE(g_setAlphaCalls[0].wholeBuffer);
            EXPECT_EQ(128, g_setAlphaCalls[0].alpha);
            EXPECT_EQ(128, canvas.Alpha(8, 8));
        }
    }
    g_uixGlobalData.pfnBufferedPaintSetAlpha = saved;
}

TEST(MemDC, WithoutAnyBufferTheControlDrawsOnTheTarget)
{
    WithoutBufferedPaint noBuffer;
    BOOL bSaved = CUIXMemDC::allowCompatibleDC;
    CUIXMemDC::allowCompatibleDC = FALSE;
    Canvas canvas(10, 10, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 10, 10));
        EXPECT_FALSE(memDC.IsMemDC());
        EXPECT_EQ(canvas.dc.GetSafeHdc(), memDC.GetDC().GetSafeHdc());
        memDC.GetDC().FillSolidRect(0, 0, 10, 10, kRed);
        EXPECT_EQ(kRed, canvas.At(5, 5));
    }
    CUIXMemDC::allowCompatibleDC = bSaved;
}

TEST(MemDC, AWindowsBufferIsItsClientAreaExtendedByTheScrollPositions)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("scroll"), WS_POPUP | WS_HSCROLL | WS_VSCROLL,
                             CRect(0, 0, 200, 150), NULL, 0));
    wnd.SetScrollRange(SB_HORZ, 0, 100, FALSE);
    wnd.SetScrollRange(SB_VERT, 0, 100, FALSE);
    wnd.SetScrollPos(SB_HORZ, 30, FALSE);
    wnd.SetScrollPos(SB_VERT, 7, FALSE);
    CRect rectClient;
    wnd.GetClientRect(rectClient);
    Canvas canvas(300, 300, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, &wnd);
        EXPECT_EQ(CRect(0, 0, rectClient.right + 30, rectClient.bottom + 7), memDC.GetRect());
    }
    wnd.DestroyWindow();
}

// A window's own back buffer: the drawing reaches the target at the buffer's place, the state a painting left in
// the buffer's DC is gone at the next one, and a painting inside another falls back to a buffer of its own.
TEST(MemDC, ABackBufferIsReusedAndANestedPaintingGetsItsOwn)
{
    CUIXBackBuffer buffer;
    Canvas canvas(40, 30, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(10, 5, 30, 25), buffer);
        ASSERT_TRUE(memDC.IsMemDC());
        EXPECT_FALSE(memDC.IsBufferedPaint());
        memDC.GetDC().FillSolidRect(10, 5, 20, 20, kRed);
        memDC.GetDC().SetViewportOrg(7, 7);
        {
            CUIXMemDC nested(canvas.dc, CRect(0, 0, 5, 5), buffer);
            ASSERT_TRUE(nested.IsMemDC());
            EXPECT_NE(memDC.GetDC().GetSafeHdc(), nested.GetDC().GetSafeHdc());
            nested.GetDC().FillSolidRect(0, 0, 5, 5, kRed);
        }
    }
    EXPECT_EQ(kRed, canvas.At(20, 15));
    EXPECT_EQ(kRed, canvas.At(2, 2));
    EXPECT_EQ(kWhite, canvas.At(35, 15));
    EXPECT_EQ(kWhite, canvas.At(20, 27));
    {
        CUIXMemDC memDC(canvas.dc, CRect(12, 6, 30, 25), buffer);
        EXPECT_EQ(CPoint(0, 0), memDC.GetDC().GetViewportOrg());
        EXPECT_EQ(CPoint(12, 6), memDC.GetDC().GetWindowOrg());
        memDC.GetDC().FillSolidRect(12, 6, 18, 19, kWhite);
        memDC.GetDC().FillSolidRect(25, 20, 5, 5, kBlue);
    }
    EXPECT_EQ(kBlue, canvas.At(27, 22));
    EXPECT_EQ(kWhite, canvas.At(20, 15));
    EXPECT_EQ(kRed, canvas.At(11, 5));
}

// A back buffer kept from a larger painting holds that painting's pixels beside the rectangle buffered now: only
// the buffered rectangle reaches the target, whether the target's clip box is larger (a whole window repainted)
// or a part of it.
TEST(MemDC, OnlyTheBufferedRectangleOfABackBufferReachesTheTarget)
{
    CUIXBackBuffer buffer;
    Canvas canvas(40, 30, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 40, 30), buffer);
        memDC.GetDC().FillSolidRect(0, 0, 40, 30, kBlue);
    }
    canvas.dc.FillSolidRect(0, 0, 40, 30, kWhite);
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 20, 20), buffer);
        ASSERT_TRUE(memDC.IsMemDC());
        memDC.GetDC().FillSolidRect(0, 0, 20, 20, kRed);
    }
    EXPECT_EQ(400, canvas.Count(kRed));
    EXPECT_EQ(0, canvas.Count(kBlue)) << "the old painting kept in the buffer reached the target";

    canvas.dc.FillSolidRect(0, 0, 40, 30, kWhite);
    CRgn box;
    box.CreateRectRgn(10, 10, 30, 30);
    canvas.dc.SelectClipRgn(&box);
    {
        CUIXMemDC memDC(canvas.dc, CRect(0, 0, 20, 20), buffer);
        memDC.GetDC().FillSolidRect(0, 0, 20, 20, kRed);
    }
    canvas.dc.SelectClipRgn(NULL);
    EXPECT_EQ(100, canvas.Count(kRed));
    EXPECT_EQ(0, canvas.Count(kBlue)) << "the old painting kept in the buffer reached the target";
}

} // namespace memdc_test
