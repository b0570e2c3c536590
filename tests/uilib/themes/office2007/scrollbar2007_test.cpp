// The 2007 look's scroll bars drawn into 32-bit DIB sections from the test renderer faces: the renderer set by
// the bar's visual style, image indices by state, the one-pixel inset of newer styles and the thumb icon's room.
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXScrollBar.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

class ScrollBar2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        bar.visualStyle = 1;
    }

    CUIXVisualManager2007 vm;
    CUIXScrollBar bar;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(ScrollBar2007, VisualStyleChoosesTheRendererSet)
{
    // Only the second set exists: style 1 (the default) draws, style 2 reads the empty first set.
    ASSERT_TRUE(vm.m_ctrlScrollBar_Back[1][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    const struct {
        const char* name;
        int style;
        BOOL pressed;
        COLORREF interior;
    } cases[] = {
        {"style 1", 1, FALSE, FaceColor(partInterior, 0)},
        {"style 1, pressed", 1, TRUE, FaceColor(partInterior, 1)},
        {"style 2", 2, FALSE, kCanvas},
    };
    for (const auto& c : cases) {
        bar.visualStyle = c.style;
        Canvas canvas(16, 60, kCanvas);
        vm.OnScrollBarFillBackground(&canvas.dc, &bar, CRect(0, 0, 16, 60), FALSE, FALSE, c.pressed, FALSE, FALSE);
        EXPECT_EQ(c.interior, canvas.At(8, 30)) << c.name;
    }
    // Outside the styled mode nothing is drawn.
    vm.m_bLoaded = FALSE;
    Canvas canvas(16, 60, kCanvas);
    vm.OnScrollBarFillBackground(&canvas.dc, &bar, CRect(0, 0, 16, 60), FALSE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(kCanvas, canvas.At(8, 30));
}

TEST_F(ScrollBar2007, ButtonImageAndInsetByType)
{
    ASSERT_TRUE(vm.m_ctrlScrollBar_Back[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm.m_ctrlScrollBar_Item[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    const struct {
        const char* name;
        int type;
        BOOL mouseOver, disabled;
        COLORREF row0, row1;   // at the middle of the button, rows 0 and 1
    } cases[] = {
        {"type 20: inset one pixel", 20, TRUE, FALSE, FaceColor(partTop, 0), FaceColor(partTop, 1)},
        {"type 10: no inset", 10, TRUE, FALSE, FaceColor(partTop, 1), FaceColor(partTop, 1)},
        {"mouse elsewhere: image 0", 10, FALSE, FALSE, FaceColor(partTop, 0), FaceColor(partTop, 0)},
        {"disabled: background only", 20, TRUE, TRUE, FaceColor(partTop, 0), FaceColor(partTop, 0)},
    };
    for (const auto& c : cases) {
        vm.m_nType = c.type;
        bar.trackingMouse = c.mouseOver;
        Canvas canvas(40, 16, kCanvas);
        vm.OnScrollBarDrawButton(&canvas.dc, &bar, CRect(0, 0, 40, 16), TRUE, FALSE, FALSE, TRUE, c.disabled);
        EXPECT_EQ(c.row0, canvas.At(20, 0)) << c.name;
        EXPECT_EQ(c.row1, canvas.At(20, 1)) << c.name;
    }
    bar.trackingMouse = FALSE;
}

TEST_F(ScrollBar2007, ThumbIconNeedsFourPixelsOfRoom)
{
    // No thumb face: the icon (16 x 12) shows over the bar's background, in the thumb's image.
    ASSERT_TRUE(vm.m_ctrlScrollBar_Back[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(vm.m_ctrlScrollBar_ThumbIcon[0][1].Create(FaceParams(IDB_TEST_RENDERER32)));
    vm.m_nType = 10;
    const struct {
        const char* name;
        CSize thumb;
        BOOL icon;
    } cases[] = {
        {"room to spare", CSize(40, 30), TRUE},
        {"width 21, height 17: just enough", CSize(21, 17), TRUE},
        {"width 20: too narrow", CSize(20, 30), FALSE},
        {"height 16: too low", CSize(40, 16), FALSE},
    };
    for (const auto& c : cases) {
        Canvas canvas(c.thumb.cx, c.thumb.cy, kCanvas);
        vm.OnScrollBarDrawThumb(&canvas.dc, &bar, CRect(CPoint(0, 0), c.thumb), TRUE, TRUE, FALSE, FALSE);
        const COLORREF center = canvas.At(c.thumb.cx / 2 + 1, c.thumb.cy / 2 + 1);
        EXPECT_EQ(c.icon ? FaceColor(partInterior, 1) : FaceColor(partInterior, 0), center) << c.name;
    }
}

TEST_F(ScrollBar2007, BlackStyleLightensTheArrowsOfStyleTwoBars)
{
    // No renderers: only the arrow shows on the canvas, in grey when disabled, else black, but light grey on
    // a black-style bar of visual style 2 while the mouse is elsewhere.
    const COLORREF kBlack = RGB(0, 0, 0), kGray = RGB(128, 128, 128), kLightGray = RGB(192, 192, 192);
    const struct {
        const char* name;
        CUIXVisualManager2007::Style style;
        int visualStyle;
        BOOL mouseOver, disabled;
        COLORREF ink;
    } cases[] = {
        {"black, style 2, mouse elsewhere", CUIXVisualManager2007::VS2007_Black, 2, FALSE, FALSE, kLightGray},
        {"black, style 2, mouse over", CUIXVisualManager2007::VS2007_Black, 2, TRUE, FALSE, kBlack},
        {"black, style 1", CUIXVisualManager2007::VS2007_Black, 1, FALSE, FALSE, kBlack},
        {"blue, style 2", CUIXVisualManager2007::VS2007_Blue, 2, FALSE, FALSE, kBlack},
        {"black, style 2, disabled", CUIXVisualManager2007::VS2007_Black, 2, FALSE, TRUE, kGray},
    };
    for (const auto& c : cases) {
        ScopedValue<CUIXVisualManager2007::Style> style(CUIXVisualManager2007::m_Style, c.style);
        bar.visualStyle = c.visualStyle;
        bar.trackingMouse = c.mouseOver;
        for (BOOL bHorz : {FALSE, TRUE}) {
            Canvas canvas(17, 17, kCanvas);
            vm.OnScrollBarDrawButton(&canvas.dc, &bar, CRect(0, 0, 17, 17), bHorz, FALSE, FALSE, TRUE, c.disabled);
            const int nInk = canvas.Count(c.ink);
            EXPECT_GT(nInk, 3) << c.name;
            EXPECT_EQ(17 * 17, nInk + canvas.Count(kCanvas)) << c.name << ": one ink only";
        }
    }
    bar.trackingMouse = FALSE;
}

TEST(ScrollBar2007Cache, CachedPartsMatchTheRenderers)
{
    // The shipped style's scroll-bar renderers, every state at the sizes a bar lays out, over a canvas that
    // changes colour along both axes so that any difference in blending shows; the part drawn from the cache must
    // be the renderer's own pixels, and so must it be once the cache has restarted.
    ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
    auto* vm = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    ASSERT_TRUE(vm != NULL && vm->m_bLoaded);
    auto paintBackdrop = [](Canvas& canvas, int width, int height) {
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                canvas.SetRaw(x, y, 0xFF000000 | (DWORD)((x * 13) & 0xFF) << 16 | (DWORD)((y * 7) & 0xFF) << 8 | 0x80);
    };
    int nCompared = 0;
    for (int nOrient = 0; nOrient < 2; nOrient++) {
        // Length along the bar, then across it.
        auto sized = [nOrient](int nAlong, int nAcross) {
            return nOrient == 0 ? CSize(nAlong, nAcross) : CSize(nAcross, nAlong);
        };
        const CSize sizes[] = {sized(17, 17), sized(300, 17), sized(80, 15)};
        for (int nStyle = 0; nStyle < 2; nStyle++) {
            const struct {
                const char* name;
                CUIXControlRenderer& renderer;
                CUIXBitmapCache& cache;
            } parts[] = {{"background", vm->m_ctrlScrollBar_Back[nOrient][nStyle],
                          vm->m_cacheScrollBar_Back[nOrient][nStyle]},
                         {"button", vm->m_ctrlScrollBar_Item[nOrient][nStyle],
                          vm->m_cacheScrollBar_Item[nOrient][nStyle]},
                         {"thumb", vm->m_ctrlScrollBar_ThumbBack[nOrient][nStyle],
                          vm->m_cacheScrollBar_ThumbBack[nOrient][nStyle]}};
            for (const auto& part : parts) {
                for (int nRound = 0; nRound < 2; nRound++) {
                    if (nRound == 1)
                        part.cache.Clear();
                    for (const CSize& size : sizes) {
                        for (int nImage = 0; nImage < part.renderer.GetImageCount(); nImage++) {
                            const CRect rect(CPoint(2, 3), size);
                            Canvas direct(size.cx + 4, size.cy + 6), cached(size.cx + 4, size.cy + 6);
                            paintBackdrop(direct, size.cx + 4, size.cy + 6);
                            paintBackdrop(cached, size.cx + 4, size.cy + 6);
                            part.renderer.Draw(&direct.dc, rect, nImage);
                            vm->DrawScrollBarPart(&cached.dc, part.renderer, part.cache, rect, nImage);
                            EXPECT_EQ(0, DifferentPixels(direct, cached))
                                << part.name << " orientation " << nOrient << " set " << nStyle << " image "
                                << nImage << " at " << size.cx << " x " << size.cy;
                            nCompared++;
                        }
                    }
                }
                EXPECT_GE(part.cache.GetCount(), 1) << part.name;
            }
        }
    }
    EXPECT_GT(nCompared, 48);

    // The arrows in every colour kind the bars use, centred in odd and even rectangles, and again once the
    // strip of a kind has been recoloured.
    const int arrows[2][2] = {{20, 21}, {13, 24}};
    for (int nRound = 0; nRound < 2; nRound++) {
        if (nRound == 1)
            CUIXMenuGlyphs::SetGlyphColor(UIX_GLYPH_GRAY, RGB(200, 30, 90));
        for (int nColorKind : {(int)UIX_GLYPH_GRAY, (int)UIX_GLYPH_LIGHTGRAY, 5})
            for (int nOrient = 0; nOrient < 2; nOrient++)
                for (BOOL bFirst : {FALSE, TRUE})
                    for (const CRect& rect : {CRect(2, 3, 19, 20), CRect(1, 1, 17, 22)}) {
                        Canvas direct(24, 24), cached(24, 24), blank(24, 24);
                        for (Canvas* pCanvas : {&direct, &cached, &blank})
                            paintBackdrop(*pCanvas, 24, 24);
                        CUIXMenuGlyphs::DrawCentered(&direct.dc, arrows[nOrient][bFirst], rect, nColorKind);
                        vm->DrawScrollBarArrow(&cached.dc, nOrient, bFirst, rect, nColorKind);
                        EXPECT_EQ(0, DifferentPixels(direct, cached))
                            << "kind " << nColorKind << " orientation " << nOrient << " first " << bFirst
                            << " round " << nRound;
                        EXPECT_GT(DifferentPixels(direct, blank), 5) << "an arrow is drawn";
                    }
    }
    CUIXMenuGlyphs::CleanUp();
    CUIXVisualManager::SetManagerClass(NULL);
    CUIXVisualManager2007::FreeStyleResources();
}
