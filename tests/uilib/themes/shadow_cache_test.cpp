// The shadow renderer's spot and shadow sides, and the bitmap cache of renderer states.
#include "UIXBitmapCache.h"
#include "UIXShadowRenderer.h"
#include "themes_testing.h"

#include <vector>

namespace {

// One pixel (0xAARRGGBB) of a bitmap, read as a 32-bit top-down DIB.
DWORD BitmapPixel(HBITMAP hBitmap, int x, int y)
{
    BITMAP bmp = {};
    ::GetObject(hBitmap, sizeof(bmp), &bmp);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = bmp.bmWidth;
    bmi.bmiHeader.biHeight = -abs(bmp.bmHeight);
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels((size_t)bmp.bmWidth * abs(bmp.bmHeight));
    HDC hdc = ::CreateCompatibleDC(NULL);
    ::GetDIBits(hdc, hBitmap, 0, abs(bmp.bmHeight), pixels.data(), &bmi, DIB_RGB_COLORS);
    ::DeleteDC(hdc);
    return pixels[(size_t)y * bmp.bmWidth + x];
}

// While it lives the image strips (and so the renderers) lay out right to left.
class ScopedRightToLeft
{
public:
    ScopedRightToLeft() { CUIXToolBarImages::SetRightToLeft(TRUE); }
    ~ScopedRightToLeft() { CUIXToolBarImages::SetRightToLeft(FALSE); }
};

const COLORREF kWhite = RGB(255, 255, 255);

} // namespace

TEST(ShadowRenderer, SpotCentreRimAndOutside)
{
    CUIXShadowRenderer shadow;
    ASSERT_TRUE(shadow.CreateShadow(5, RGB(100, 200, 40), 0, 100, FALSE, 1.0, 1.0));
    HBITMAP hSpot = shadow.GetImages().GetImageWell();
    EXPECT_EQ(0xFF64C828u, BitmapPixel(hSpot, 5, 5));
    // Five pixels out of a radius of 5.5: exp(-2 * 25 / 30.25) = 0.1915 of alpha and colour, truncated.
    EXPECT_EQ(0x30132607u, BitmapPixel(hSpot, 10, 5));
    EXPECT_EQ(0x30132607u, BitmapPixel(hSpot, 5, 0));
    // Outside the circle.
    EXPECT_EQ(0u, BitmapPixel(hSpot, 0, 0));
    EXPECT_EQ(0u, BitmapPixel(hSpot, 10, 10));
    // A shadow is never loaded from parameters.
    EXPECT_FALSE(shadow.Create(FaceParams(IDB_TEST_RENDERER32)));
}

TEST(ShadowRenderer, SmallDepthsTakeTheSpotOfThree)
{
    struct Case {
        int depth, side, margin;
    } cases[] = {{1, 7, 3}, {2, 7, 3}, {3, 7, 3}, {5, 11, 5}};
    for (const Case& c : cases) {
        CUIXShadowRenderer shadow;
        ASSERT_TRUE(shadow.CreateShadow(c.depth, RGB(0, 0, 0), 0, 100)) << c.depth;
        const CUIXControlRendererParams& params = shadow.GetParams();
        EXPECT_EQ(CRect(0, 0, c.side, c.side), params.m_rectImage) << c.depth;
        EXPECT_EQ(CRect(c.margin, c.margin, c.margin, c.margin), params.m_rectCorners) << c.depth;
        EXPECT_EQ(CRect(c.margin, c.margin, c.margin, c.margin), params.m_rectSides) << c.depth;
        EXPECT_EQ(CRect(c.margin, c.margin, c.margin + 1, c.margin + 1), params.m_rectInterior) << c.depth;
        EXPECT_EQ(1, shadow.GetImages().GetCount()) << c.depth;
    }
    CUIXShadowRenderer none;
    EXPECT_FALSE(none.CreateShadow(0, RGB(0, 0, 0), 0, 100));
    EXPECT_FALSE(none.CreateShadow(4, RGB(0, 0, 0), 0, 0));
    EXPECT_FALSE(none.IsValid());
}

TEST(ShadowRenderer, ReuseComparesDepthColourAndPercentagesOnly)
{
    CUIXShadowRenderer shadow;
    ASSERT_TRUE(shadow.CreateShadow(4, RGB(0, 0, 0), 10, 90, FALSE, 1.0, 1.0));
    HBITMAP hFirst = shadow.GetImages().GetImageWell();
    DWORD centre = BitmapPixel(hFirst, 4, 4), rim = BitmapPixel(hFirst, 8, 4);
    // Another sharpness and factor: the first spot stays.
    ASSERT_TRUE(shadow.CreateShadow(4, RGB(0, 0, 0), 10, 90, FALSE, 3.0, 0.5));
    EXPECT_EQ(hFirst, shadow.GetImages().GetImageWell());
    EXPECT_EQ(rim, BitmapPixel(shadow.GetImages().GetImageWell(), 8, 4));
    // Another maximum makes a new spot.
    ASSERT_TRUE(shadow.CreateShadow(4, RGB(0, 0, 0), 10, 80, FALSE, 3.0, 0.5));
    EXPECT_NE(centre, BitmapPixel(shadow.GetImages().GetImageWell(), 4, 4));

    // A copy carries the shadow's own values: asking it for the same shadow keeps its spot.
    CUIXShadowRenderer copy;
    ASSERT_TRUE(shadow.CopyTo(copy));
    HBITMAP hCopied = copy.GetImages().GetImageWell();
    ASSERT_TRUE(copy.CreateShadow(4, RGB(0, 0, 0), 10, 80, FALSE, 1.0, 1.0));
    EXPECT_EQ(hCopied, copy.GetImages().GetImageWell());
    CUIXControlRenderer plain;
    EXPECT_FALSE(shadow.CopyTo(plain));
    EXPECT_TRUE(plain.IsValid());
    EXPECT_FALSE(shadow.CopyTo(shadow));
}

TEST(ShadowRenderer, FarCornerFilledFromAlphaHalf)
{
    CUIXShadowRenderer shadow;
    ASSERT_TRUE(shadow.CreateShadow(5, RGB(0, 0, 0), 0, 100));
    struct Case {
        BYTE alpha;
        BOOL cornerFilled;
    } cases[] = {{127, FALSE}, {128, TRUE}, {255, TRUE}};
    for (const Case& c : cases) {
        Canvas canvas(40, 30, kWhite);
        shadow.Draw(&canvas.dc, CRect(0, 0, 40, 30), 0, c.alpha);
        // The square from (30, 20) to (35, 25) inside the far corner.
        EXPECT_EQ(!c.cornerFilled, canvas.At(32, 22) == kWhite) << (int)c.alpha;
        // The shadow's right and bottom sides; never its top or left.
        EXPECT_NE(kWhite, canvas.At(36, 15)) << (int)c.alpha;
        EXPECT_NE(kWhite, canvas.At(20, 26)) << (int)c.alpha;
        EXPECT_EQ(kWhite, canvas.At(20, 3)) << (int)c.alpha;
        EXPECT_EQ(kWhite, canvas.At(3, 15)) << (int)c.alpha;
    }
}

TEST(ShadowRenderer, RightToLeftShadowLiesLeftUnlessFlipped)
{
    ScopedRightToLeft rtl;
    struct Case {
        BOOL flip;
        BOOL mirrored;
        int shadowX, clearX;
    } cases[] = {{FALSE, FALSE, 3, 36}, {TRUE, TRUE, 36, 3}};
    for (const Case& c : cases) {
        CUIXShadowRenderer shadow;
        ASSERT_TRUE(shadow.CreateShadow(5, RGB(0, 0, 0), 0, 100, c.flip));
        EXPECT_EQ(c.mirrored, shadow.IsMirrored());
        Canvas canvas(40, 30, kWhite);
        shadow.DrawFrame(&canvas.dc, CRect(0, 0, 40, 30));
        EXPECT_NE(kWhite, canvas.At(c.shadowX, 15)) << c.flip;
        EXPECT_EQ(kWhite, canvas.At(c.clearX, 15)) << c.flip;
        EXPECT_NE(kWhite, canvas.At(20, 26)) << c.flip;
        EXPECT_EQ(kWhite, canvas.At(20, 3)) << c.flip;
    }
}

TEST(BitmapCache, OneItemPerSize)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
    CUIXBitmapCache cache;
    EXPECT_EQ(0, cache.Cache(CSize(100, 20), renderer));
    EXPECT_EQ(-1, cache.Cache(CSize(100, 20), renderer));
    EXPECT_EQ(1, cache.GetCount());
    EXPECT_EQ(1, cache.Cache(CSize(20, 100), renderer));
    EXPECT_EQ(0, cache.FindIndex(CSize(100, 20)));
    EXPECT_EQ(1, cache.FindIndex(CSize(20, 100)));
    EXPECT_EQ(-1, cache.FindIndex(CSize(100, 100)));
    // The renderer's width and the height asked for.
    EXPECT_EQ(2, cache.CacheY(30, renderer));
    EXPECT_EQ(2, cache.FindIndex(CSize(16, 30)));
    EXPECT_EQ(nullptr, cache.Get(-1));
    EXPECT_EQ(nullptr, cache.Get(cache.GetCount()));
    ASSERT_NE(nullptr, cache.Get(0));
    EXPECT_EQ(2, cache.Get(0)->m_Images.GetCount());
    EXPECT_EQ(CSize(100, 20), cache.Get(0)->m_Images.GetImageSize());

    // An item draws its state at its cached size from the rectangle's top left, and nothing else.
    Canvas canvas(150, 40, kCanvas);
    cache.Get(0)->Draw(&canvas.dc, CRect(10, 10, 150, 40), 1);
    EXPECT_EQ(FaceColor(partTopLeft, 1), canvas.At(11, 11));
    EXPECT_EQ(FaceColor(partInterior, 1), canvas.At(60, 20));
    EXPECT_EQ(FaceColor(partBottomRight, 1), canvas.At(108, 28));
    EXPECT_EQ(kCanvas, canvas.At(112, 20));
    EXPECT_EQ(kCanvas, canvas.At(60, 32));

    // A renderer without states still gives an item, which draws nothing.
    CUIXControlRenderer missing;
    missing.Create(FaceParams(9999));
    EXPECT_EQ(3, cache.Cache(CSize(8, 8), missing));
    Canvas empty(8, 8, kCanvas);
    cache.Get(3)->Draw(&empty.dc, CRect(0, 0, 8, 8));
    EXPECT_EQ(64, empty.Count(kCanvas));
    cache.Clear();
    EXPECT_EQ(0, cache.GetCount());
}

TEST(BitmapCache, RendererWithoutAlphaCachedOpaqueButForItsTransparentColour)
{
    CUIXControlRendererParams params = FaceParams(IDB_TEST_RENDERER24);
    params.m_clrTransparent = RGB(255, 0, 255);
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(params));
    CUIXBitmapCache cache;
    ASSERT_EQ(0, cache.Cache(CSize(30, 20), renderer));
    Canvas canvas(30, 20, kCanvas);
    cache.Get(0)->Draw(&canvas.dc, CRect(0, 0, 30, 20), 1);
    EXPECT_EQ(kCanvas, canvas.At(0, 0));
    EXPECT_EQ(FaceColor(partTopLeft, 1), canvas.At(1, 1));
    EXPECT_EQ(FaceColor(partInterior, 1), canvas.At(15, 10));
    EXPECT_EQ(FaceColor(partBottomRight, 1), canvas.At(29, 19));
}

TEST(BitmapCache, MirroredRendererCachedUnmirroredWithBandsExchanged)
{
    struct Case {
        BOOL mirror;
        COLORREF leftBand, rightBand;
        int rightX; // a pixel of the right band's outer part (the face's side, not its interior)
    } cases[] = {
        {FALSE, FaceColor(partLeft), FaceColor(partRight), 58},
        // The left band comes from the image's right end and the right band from its left end, unflipped.
        {TRUE, FaceColor(partRight), FaceColor(partLeft), 56},
    };
    for (const Case& c : cases) {
        CUIXControlRenderer renderer;
        ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
        if (c.mirror) {
            ASSERT_TRUE(renderer.Mirror());
        }
        CUIXBitmapCache cache;
        ASSERT_EQ(0, cache.Cache(CSize(40, 12), renderer));
        CUIXBitmapCache::CBitmapCacheItem* pItem = cache.Get(0);
        EXPECT_EQ(c.mirror, pItem->m_bMirrored);
        // The renderer is left as it was.
        EXPECT_EQ(c.mirror, renderer.IsMirrored());
        // The cached image itself is unmirrored: its transparent pixel at the top left.
        Canvas whole(40, 12, kCanvas);
        pItem->Draw(&whole.dc, CRect(0, 0, 40, 12));
        EXPECT_EQ(kCanvas, whole.At(0, 0)) << c.mirror;
        EXPECT_EQ(FaceColor(partTopLeft), whole.At(1, 0)) << c.mirror;

        Canvas canvas(60, 12, kCanvas);
        pItem->DrawY(&canvas.dc, CRect(0, 0, 60, 12), 3, 5);
        EXPECT_EQ(c.leftBand, canvas.At(1, 6)) << c.mirror;
        EXPECT_EQ(c.rightBand, canvas.At(c.rightX, 6)) << c.mirror;
        EXPECT_EQ(FaceColor(partInterior), canvas.At(30, 6)) << c.mirror;
    }
}
