// The draw manager drawing into 32-bit DIB sections: gradients, frames, lines, ellipses, shadows, tints,
// grey copies, mirroring and alpha work.
#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXScopedBrush.h"
#include "UIXScopedPen.h"
#include "canvas_testing.h"

#include <gtest/gtest.h>

namespace {

// A canvas made without a colour is expected to begin white, so pixels still equal to kWhite count
// as untouched.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

TEST(DrawManagerGradients, FlatPartsOverHundredPercentLeaveNoBands)
{
    Canvas canvas(10, 100);
    CUIXDrawManager dm(canvas.dc);
    // The flat shares 60 and 50 add up to more than 100. The first takes 60 of the 100 rows (0 to
    // 59) and leaves 40 for the second to share.
    dm.FillGradientBands(CRect(0, 0, 10, 100), kRed, kBlue, TRUE, 60, 50);
    EXPECT_EQ(kBlue, canvas.At(5, 0));
    EXPECT_EQ(kBlue, canvas.At(5, 59));
    // The end part is half of what was left (rows 80-99), in the start colour; the rows between stay.
    EXPECT_EQ(kWhite, canvas.At(5, 60));
    EXPECT_EQ(kWhite, canvas.At(5, 79));
    EXPECT_EQ(kRed, canvas.At(5, 80));
    EXPECT_EQ(kRed, canvas.At(5, 99));
}

TEST(DrawManagerGradients, DirectionOfTheBands)
{
    Canvas canvas(64, 64);
    CUIXDrawManager dm(canvas.dc);
    dm.FillGradient(CRect(0, 0, 64, 64), kRed, kBlue, TRUE);
    // Horizontal bands: the start colour at the bottom, the finish colour toward the top.
    EXPECT_EQ(kRed, canvas.At(10, 63));
    // The last of 64 bands is 63/64 of the way, not pure blue: red is 255 / 64 = 3.98, cut to 3,
    // and blue is 255 * 63 / 64 = 251.02, cut to 251.
    EXPECT_EQ(RGB(3, 0, 251), canvas.At(10, 0));
    EXPECT_GT(GetRValue(canvas.At(10, 40)), GetRValue(canvas.At(10, 20)));
    // With FALSE the bands stand upright, the start colour at the left and the finish colour
    // toward the right. The fill covers the earlier one on the same canvas.
    dm.FillGradient(CRect(0, 0, 64, 64), kRed, kBlue, FALSE);
    EXPECT_EQ(kRed, canvas.At(0, 10));
    EXPECT_EQ(RGB(3, 0, 251), canvas.At(63, 10));
    // A flat start part in the horizontal form is the finish colour at the top.
    dm.FillGradient(CRect(0, 0, 64, 64), kRed, kBlue, TRUE, 25, 0);
    // 25 percent of 64 rows is 16, so row 15 is the last flat one.
    EXPECT_EQ(kBlue, canvas.At(5, 15));
}

TEST(DrawManagerGradients, AngleOf180IsTheVerticalBandsReversed)
{
    Canvas a(40, 20), b(40, 20);
    CUIXDrawManager(a.dc).FillGradientAtAngle(CRect(0, 0, 40, 20), kRed, kBlue, 180);
    // The colours are swapped against the call above, because turning by 180 degrees puts the
    // start colour at the right. One row is enough to compare, since upright bands change with x
    // alone.
    CUIXDrawManager(b.dc).FillGradient(CRect(0, 0, 40, 20), kBlue, kRed, FALSE);
    for (int x = 0; x < 40; x++)
        EXPECT_EQ(b.At(x, 10), a.At(x, 10)) << x;
    // Any other angle still covers the rectangle with the two colours' mix.
    Canvas c(40, 20);
    CUIXDrawManager(c.dc).FillGradientAtAngle(CRect(0, 0, 40, 20), kRed, kBlue, 45);
    // No mix of red and blue is white, so a white pixel would be one the slanted bands missed.
    EXPECT_EQ(0, c.Count(kWhite));
}

TEST(DrawManagerGradients, OnGlassTheGradientIsOpaque)
{
    Canvas canvas(16, 16);
    // A raw zero gives this pixel alpha 0 beforehand, so the fill has to write the alpha itself
    // for the check to pass.
    canvas.SetRaw(3, 3, 0);
    // Has to be alive while the manager fills; nothing else in this test asks for drawing on
    // glass.
    CUIXDrawOnGlass glass;
    CUIXDrawManager(canvas.dc).FillGradient(CRect(0, 0, 16, 16), kRed, kBlue, TRUE);
    // The assertion inside stops at the first wrong pixel instead of reporting up to 256 of them.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(255, canvas.Alpha(x, y)) << x << "," << y;
}

TEST(DrawManagerFrames, BorderOnlyLeavesTheInteriorShowing)
{
    Canvas canvas(10, 8, RGB(0, 128, 0));
    CUIXDrawManager dm(canvas.dc);
    // A colour of -1 means that part is not drawn. The right and bottom of the rectangle are
    // exclusive, so the frame's last corner is (8, 6).
    dm.FillAndFrameRect(CRect(1, 1, 9, 7), (COLORREF)-1, kRed);
    EXPECT_EQ(kRed, canvas.At(1, 1));
    EXPECT_EQ(kRed, canvas.At(8, 6));
    EXPECT_EQ(kRed, canvas.At(4, 1));
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(4, 3));
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(0, 0));
    // With no frame colour the fill takes in the edge pixels too, here over the red frame drawn
    // before.
    dm.FillAndFrameRect(CRect(1, 1, 9, 7), kBlue, (COLORREF)-1);
    EXPECT_EQ(kBlue, canvas.At(1, 1));
    EXPECT_EQ(kBlue, canvas.At(4, 3));
    EXPECT_EQ(255, canvas.Alpha(4, 3));
    // Both colours -1: nothing.
    dm.FillAndFrameRect(CRect(0, 0, 10, 8), (COLORREF)-1, (COLORREF)-1);
    // (0, 0) lies outside both earlier rectangles, so it is still the canvas colour unless this
    // last call drew something.
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(0, 0));
}

TEST(DrawManagerFrames, DottedFrameOddColumnsAndLines)
{
    Canvas canvas(6, 5);
    CUIXDrawManager(canvas.dc).DrawDottedFrame(CRect(0, 0, 6, 5), kRed);
    // Columns counted from the left, lines from the bottom line (y = 4).
    for (int x = 0; x < 6; x++) {
        EXPECT_EQ(x % 2 == 1 ? kRed : kWhite, canvas.At(x, 4)) << x;
        EXPECT_EQ(x % 2 == 1 ? kRed : kWhite, canvas.At(x, 0)) << x;
    }
    EXPECT_EQ(kRed, canvas.At(0, 3));  // line 1
    EXPECT_EQ(kWhite, canvas.At(0, 2)); // line 2
    EXPECT_EQ(kRed, canvas.At(5, 1));  // line 3
    EXPECT_EQ(kWhite, canvas.At(2, 2));
}

TEST(DrawManagerLines, EndPointsPatternsAndEmptyLines)
{
    Canvas canvas(12, 6);
    CUIXDrawManager dm(canvas.dc);
    // A line whose two ends are the same point draws nothing, not a single pixel.
    dm.DrawLine(5, 5, 5, 5, kRed);
    EXPECT_EQ(0, canvas.Count(kRed));
    dm.DrawLine(0, 0, 3, 0, kRed);
    // Columns 0 to 3 make four pixels: the end point is included, unlike with GDI's own LineTo.
    EXPECT_EQ(4, canvas.Count(kRed));
    EXPECT_EQ(kRed, canvas.At(3, 0));
    // The last argument selects a pattern; with 2 the line repeats two pixels drawn and three left
    // out, counted from its start.
    dm.DrawLine(0, 2, 9, 2, kBlue, 2);
    const bool drawn[] = {true, true, false, false, false, true, true, false, false, false};
    for (int x = 0; x < 10; x++)
        EXPECT_EQ(drawn[x], canvas.At(x, 2) == kBlue) << x;
    dm.DrawLine(0, 4, 5, 4, (COLORREF)-1);
    EXPECT_EQ(kWhite, canvas.At(2, 4));
    // A diagonal reaches both end points.
    Canvas diagonal(6, 6);
    CUIXDrawManager(diagonal.dc).DrawLine(0, 0, 5, 5, kRed);
    // Exactly six pixels means one for each step from (0, 0) to (5, 5), with no doubled steps.
    EXPECT_EQ(6, diagonal.Count(kRed));
    EXPECT_EQ(kRed, diagonal.At(5, 5));
}

TEST(DrawManagerLines, AntialiasedLineOnWholePixelsIsSolid)
{
    Canvas canvas(12, 6);
    CUIXDrawManager(canvas.dc).DrawLineAntialiased(0.0, 2.0, 10.0, 2.0, kRed);
    // Columns 0 and 10, where the line ends, are left out of the check; between them row 2 takes
    // the full colour and row 3 none.
    for (int x = 1; x <= 9; x++) {
        EXPECT_EQ(kRed, canvas.At(x, 2)) << x;
        EXPECT_EQ(kWhite, canvas.At(x, 3)) << x;
    }
    // Half way between two rows the colour is split over both.
    Canvas half(12, 6);
    CUIXDrawManager(half.dc).DrawLineAntialiased(0.0, 2.5, 10.0, 2.5, RGB(0, 0, 0));
    // At y = 2.5 rows 2 and 3 get half the black each, so white falls to about 128; the tolerance
    // of 2 allows for rounding.
    COLORREF upper = half.At(5, 2), lower = half.At(5, 3);
    EXPECT_NEAR(128, GetRValue(upper), 2);
    EXPECT_NEAR(128, GetRValue(lower), 2);
}

TEST(DrawManagerLines, EllipseFillAndEdges)
{
    Canvas canvas(20, 20);
    CUIXDrawManager dm(canvas.dc);
    // A rectangle only two pixels wide is too thin for an ellipse, and nothing is drawn.
    dm.FillAndFrameEllipse(CRect(0, 0, 2, 10), kRed, kRed);
    EXPECT_EQ(0, canvas.Count(kRed));
    dm.FillAndFrameEllipse(CRect(0, 0, 20, 20), kRed, (COLORREF)-1);
    EXPECT_EQ(kRed, canvas.At(10, 10));
    EXPECT_EQ(kWhite, canvas.At(0, 0));
    EXPECT_EQ(kWhite, canvas.At(19, 19));
    // The edge is anti-aliased: some pixels between red and white.
    int nMixed = 0;
    // Row 1 cuts the curve near its top, where edge pixels are partly covered. Counting mixed
    // pixels avoids tying the test to exact coverage values.
    for (int x = 0; x < 20; x++) {
        COLORREF c = canvas.At(x, 1);
        nMixed += c != kRed && c != kWhite;
    }
    EXPECT_GT(nMixed, 0);
}

TEST(DrawManagerShadows, ShadowDarkensRightAndBelowOnly)
{
    Canvas canvas(60, 50);
    // The rectangle's right and bottom are exclusive, so its shadow begins at x = 40 and y = 30.
    CRect rect(10, 10, 40, 30);
    CUIXDrawManager dm(canvas.dc);
    CBitmap saveBottom, saveRight;
    // The bitmaps go in empty, and this first call leaves the drawn strips in them for the second
    // call below.
    EXPECT_TRUE(dm.DrawShadow(rect, 4, 100, 50, &saveBottom, &saveRight));
    // The canvas is white, so a red channel below 255 is enough to show darkening.
    EXPECT_LT(GetRValue(canvas.At(41, 20)), 255);
    EXPECT_LT(GetRValue(canvas.At(25, 31)), 255);
    EXPECT_EQ(kWhite, canvas.At(5, 20));
    EXPECT_EQ(kWhite, canvas.At(25, 5));
    EXPECT_EQ(kWhite, canvas.At(55, 45));
    // The shape's own edges are left alone.
    EXPECT_EQ(kWhite, canvas.At(11, 11));
    EXPECT_EQ(kWhite, canvas.At(38, 11));
    // Farther from the rectangle the shadow is lighter.
    EXPECT_LE(GetRValue(canvas.At(40, 20)), GetRValue(canvas.At(43, 20)));
    ASSERT_NE(nullptr, saveBottom.GetSafeHandle());
    ASSERT_NE(nullptr, saveRight.GetSafeHandle());
    // With both strips saved, a second call draws them back.
    Canvas again(60, 50);
    // A fresh canvas shows that the pixels come from this call; they must match the first drawing.
    EXPECT_TRUE(CUIXDrawManager(again.dc).DrawShadow(rect, 4, 100, 50, &saveBottom, &saveRight));
    EXPECT_EQ(canvas.At(41, 20), again.At(41, 20));
    EXPECT_EQ(canvas.At(25, 31), again.At(25, 31));
    // Depth 0 is accepted and counts as success.
    EXPECT_TRUE(dm.DrawShadow(rect, 0));
}

TEST(DrawManagerShadows, ShadowsOfEveryDepthLeaveTheCasterAlone)
{
    // Thinner than the shadow spot's smallest depth (3) as well as at and above it.
    for (int nDepth = 1; nDepth <= 5; nDepth++) {
        // A new canvas for each depth keeps the shadows from adding up.
        Canvas canvas(60, 50);
        CRect rect(10, 10, 40, 30);
        EXPECT_TRUE(CUIXDrawManager(canvas.dc).DrawShadow(rect, nDepth, 100, 50));
        // x = 39 and y = 29 are the caster's last column and row. The shadow spans nDepth columns
        // from 40: at depth 4 it covers 40 to 43, and 44 must be white.
        EXPECT_EQ(kWhite, canvas.At(39, 20)) << nDepth;
        EXPECT_EQ(kWhite, canvas.At(25, 29)) << nDepth;
        EXPECT_LT(GetRValue(canvas.At(40, 20)), 255) << nDepth;
        EXPECT_LT(GetRValue(canvas.At(25, 30)), 255) << nDepth;
        EXPECT_EQ(kWhite, canvas.At(40 + nDepth, 20)) << nDepth;
    }
}

TEST(DrawManagerShadows, LeftHandShadowLiesLeftAndBelow)
{
    Canvas canvas(60, 50);
    CRect rect(20, 10, 50, 30);
    // The final FALSE moves the shadow to the left side; the two NULLs mean no strips are kept.
    EXPECT_TRUE(CUIXDrawManager(canvas.dc).DrawShadow(rect, 4, 100, 50, NULL, NULL, (COLORREF)-1, FALSE));
    EXPECT_LT(GetRValue(canvas.At(18, 20)), 255);
    EXPECT_LT(GetRValue(canvas.At(30, 31)), 255);
    EXPECT_EQ(kWhite, canvas.At(52, 20));
    // The shape itself is not darkened.
    EXPECT_EQ(kWhite, canvas.At(22, 12));
    EXPECT_EQ(kWhite, canvas.At(48, 12));
}

TEST(DrawManagerShadows, ShadowSpotAlpha)
{
    // A spot asked for with depth 1 is still 7 pixels square, which fits the smallest depth of 3:
    // three pixels either side of a centre.
    HBITMAP hSpot = CUIXDrawManager::CreateShadowSpot(1, RGB(0, 0, 0), 0, 100, 1.0, 1.0);
    ASSERT_NE(nullptr, hSpot);
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION only for a DIB section, so the returned size also proves
    // that the pixels can be read directly.
    ASSERT_EQ((int)sizeof(ds), ::GetObject(hSpot, sizeof(ds), &ds));
    EXPECT_EQ(7, ds.dsBm.bmWidth);
    EXPECT_EQ(7, ds.dsBm.bmHeight);
    // Rows of seven DWORDs have no padding: pixel (x, y) is p[y * 7 + x], the centre is p[24], and
    // alpha is the top byte.
    const DWORD* p = (const DWORD*)ds.dsBm.bmBits;
    EXPECT_EQ(0u, p[0]);
    EXPECT_EQ(0u, p[6]);
    // The centre holds the maximum; alpha falls toward the edge.
    BYTE centre = (BYTE)(p[3 * 7 + 3] >> 24), edge = (BYTE)(p[3 * 7 + 0] >> 24);
    EXPECT_EQ(255, centre);
    EXPECT_LT(edge, centre);
    ::DeleteObject(hSpot);
    EXPECT_EQ(nullptr, CUIXDrawManager::CreateShadowSpot(0, RGB(0, 0, 0), 0, 100, 1.0, 1.0));
}

TEST(DrawManagerEffects, TintRect)
{
    Canvas canvas(8, 4, RGB(200, 100, 50));
    CUIXDrawManager dm(canvas.dc);
    EXPECT_TRUE(dm.TintRect(CRect(0, 0, 8, 4), 100));
    EXPECT_EQ(RGB(200, 100, 50), canvas.At(0, 0));
    // More than 100 percent is refused together with a tint colour; without one, the 200 further
    // down is allowed and brightens.
    EXPECT_FALSE(dm.TintRect(CRect(0, 0, 8, 4), 120, (COLORREF)-1, 0, kRed));
    EXPECT_TRUE(dm.TintRect(CRect(0, 0, 4, 4), 50));
    EXPECT_EQ(RGB(100, 50, 25), canvas.At(0, 0));
    EXPECT_EQ(RGB(200, 100, 50), canvas.At(5, 0));
    // The transparent colour is left alone.
    canvas.dc.SetPixel(0, 1, kBlue);
    // Doubling undoes the halving: 100, 50, 25 become 200, 100, 50 again, while the blue pixel is
    // skipped.
    EXPECT_TRUE(dm.TintRect(CRect(0, 0, 4, 4), 200, kBlue));
    EXPECT_EQ(kBlue, canvas.At(0, 1));
    EXPECT_EQ(RGB(200, 100, 50), canvas.At(0, 0));
    // -1 mixes two thirds of each pixel with a third of the 3D highlight.
    COLORREF h = g_uixGlobalData.colorButtonHighlight;
    EXPECT_TRUE(dm.TintRect(CRect(4, 0, 8, 4), -1));
    EXPECT_EQ(RGB((400 + GetRValue(h)) / 3, (200 + GetGValue(h)) / 3, (100 + GetBValue(h)) / 3), canvas.At(5, 0));
    // Without a transparent colour white is tinted too.
    Canvas white(2, 2, kWhite);
    CUIXDrawManager dmWhite(white.dc);
    EXPECT_TRUE(dmWhite.TintRect(CRect(0, 0, 2, 2), 50));
    // 127.5 is rounded up to 128.
    EXPECT_EQ(RGB(128, 128, 128), white.At(0, 0));
}

TEST(DrawManagerEffects, DesaturateRectMakesGrey)
{
    Canvas canvas(4, 2, kRed);
    CUIXDrawManager dm(canvas.dc);
    EXPECT_TRUE(dm.DesaturateRect(CRect(0, 0, 2, 2), 100));
    // The grey is the lightness, the mean of the largest and smallest channel: (255 + 0) / 2 =
    // 127.5, cut to 127.
    EXPECT_EQ(RGB(127, 127, 127), canvas.At(0, 0));
    EXPECT_TRUE(dm.DesaturateRect(CRect(2, 0, 4, 2), -1, (COLORREF)-1, kWhite));
    // With -1 the grey is averaged with the given colour: (127 + 255) / 2 = 191.
    EXPECT_EQ(RGB(191, 191, 191), canvas.At(2, 0));
}

TEST(DrawManagerEffects, EightBitScreenPaintsTheDither)
{
    Canvas canvas(4, 2, kRed);
    // The depth is shared by the whole program, so the pretended 8-bit screen has to be undone
    // before other tests draw.
    int nSaved = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 8;
    CUIXDrawManager dm(canvas.dc);
    EXPECT_TRUE(dm.TintRect(CRect(0, 0, 4, 2), 50));
    EXPECT_EQ(0, canvas.Count(kRed));
    g_uixGlobalData.bitsPerPixel = nSaved;
}

TEST(DrawManagerEffects, MirrorRectInsideTheClipOnly)
{
    Canvas canvas(4, 2);
    // Four different colours, so that a reversed row cannot look like the original one.
    const COLORREF row[] = {kRed, RGB(0, 255, 0), kBlue, RGB(0, 0, 0)};
    for (int x = 0; x < 4; x++)
        canvas.dc.SetPixel(x, 0, row[x]);
    CUIXDrawManager dm(canvas.dc);
    dm.MirrorRect(CRect(0, 0, 4, 1), TRUE);
    for (int x = 0; x < 4; x++)
        EXPECT_EQ(row[3 - x], canvas.At(x, 0)) << x;
    // FALSE swaps top and bottom: the reversed row 0 moves to row 1, and the white row 1 moves up.
    dm.MirrorRect(CRect(0, 0, 4, 2), FALSE);
    EXPECT_EQ(row[3], canvas.At(0, 1));
    EXPECT_EQ(kWhite, canvas.At(0, 0));
    // A rectangle reaching outside the clip box is not touched.
    dm.MirrorRect(CRect(-1, 0, 4, 2), FALSE);
    // Had the call flipped the rows again, this colour would be back in row 0.
    EXPECT_EQ(row[3], canvas.At(0, 1));
}

TEST(DrawManagerEffects, AlphaChannelAndTransparency)
{
    Canvas canvas(4, 4);
    CUIXDrawManager(canvas.dc).SetAlphaChannel(CRect(0, 0, 2, 2), 0x80);
    // The mask compares the top bit alone.
    EXPECT_EQ(0x80, canvas.Alpha(0, 0) & 0x80);

    LPBYTE pBits = NULL;
    HBITMAP h24 = CUIXDrawManager::CreateDibSection24(CSize(2, 1), &pBits);
    ASSERT_NE(nullptr, h24);
    // A 24-bit pixel is stored as blue, green, red, three bytes each.
    pBits[0] = 0, pBits[1] = 0, pBits[2] = 255; // red
    pBits[3] = 255, pBits[4] = 0, pBits[5] = 0; // blue
    // Pixels of the given colour become fully transparent zeros; the others get alpha 255.
    HBITMAP h32 = CUIXDrawManager::CopyBitmapTo32Bpp(h24, kRed);
    ASSERT_NE(nullptr, h32);
    DIBSECTION ds;
    ::GetObject(h32, sizeof(ds), &ds);
    // The pointer looks straight into the bitmap's memory, so the changes made by the calls below
    // show through it until the bitmap is deleted.
    const DWORD* p = (const DWORD*)ds.dsBm.bmBits;
    EXPECT_EQ(0u, p[0]);
    EXPECT_EQ(0xFF0000FFu, p[1]);
    CUIXDrawManager::SetBitmapAlpha(CRect(0, 0, 2, 1), h32, 0x40);
    // Only the top byte changes; the blue stays at FF and is not multiplied by the alpha.
    EXPECT_EQ(0x400000FFu, p[1]);
    // The pixel has alpha 0x40 by now and still matches kBlue, so the comparison ignores alpha.
    CUIXDrawManager::MakeColorTransparent(CRect(0, 0, 2, 1), h32, kBlue);
    EXPECT_EQ(0u, p[1]);
    ::DeleteObject(h32);
    ::DeleteObject(h24);
    // A device-dependent bitmap has no pixel memory to copy.
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hDdb = ::CreateCompatibleBitmap(hScreen, 4, 4);
    ::ReleaseDC(NULL, hScreen);
    EXPECT_EQ(nullptr, CUIXDrawManager::CopyBitmapTo32Bpp(hDdb));
    ::DeleteObject(hDdb);
    // A size with no width is refused with NULL.
    EXPECT_EQ(nullptr, CUIXDrawManager::CreateDibSection32(CSize(0, 5)));
}

TEST(DrawManagerScopes, PenAndBrushRestoreTheDC)
{
    Canvas canvas(4, 4);
    HGDIOBJ hPen = ::GetCurrentObject(canvas.dc, OBJ_PEN), hBrush = ::GetCurrentObject(canvas.dc, OBJ_BRUSH);
    {
        // Both objects live in this inner block, so their destructors have put the old pen and
        // brush back before the checks after it.
        CUIXScopedPen pen(canvas.dc, kRed);
        CUIXScopedBrush brush(canvas.dc, kBlue);
        EXPECT_NE(hPen, ::GetCurrentObject(canvas.dc, OBJ_PEN));
        // Rectangle uses both at once: the pen colours the border at (0, 0), the brush the inside
        // at (1, 1).
        canvas.dc.Rectangle(0, 0, 4, 4);
    }
    EXPECT_EQ(hPen, ::GetCurrentObject(canvas.dc, OBJ_PEN));
    EXPECT_EQ(hBrush, ::GetCurrentObject(canvas.dc, OBJ_BRUSH));
    EXPECT_EQ(kRed, canvas.At(0, 0));
    EXPECT_EQ(kBlue, canvas.At(1, 1));
}

} // namespace
