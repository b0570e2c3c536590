// The nine-part control renderer and its parameter record, drawn into DIB sections.
#include "UIXShadowRenderer.h"
#include "UIXTagManager.h"
#include "themes_testing.h"

namespace {

struct Probe {
    int x, y;
    COLORREF color;
};

void ExpectPixels(const Canvas& canvas, std::initializer_list<Probe> probes, const char* what)
{
    for (const Probe& p : probes)
        EXPECT_EQ(p.color, canvas.At(p.x, p.y)) << what << " at (" << p.x << ", " << p.y << ")";
}

} // namespace

TEST(ControlRendererParams, ResourceIdsNamesAndRotation)
{
    CUIXControlRendererParams params(_T("FACE"), kFaceImage, kFaceCorners);
    EXPECT_STREQ(_T("FACE"), params.GetResourceID());
    params.SetResourceID(MAKEINTRESOURCE(0x1234));
    EXPECT_EQ(0x1234u, params.m_uiResourceID);
    // The name is kept and still wins.
    EXPECT_STREQ(_T("FACE"), params.GetResourceID());
    CUIXControlRendererParams byId(IDB_TEST_RENDERER32, kFaceImage, kFaceCorners);
    EXPECT_TRUE(IS_INTRESOURCE(byId.GetResourceID()));
    EXPECT_EQ((UINT_PTR)IDB_TEST_RENDERER32, (UINT_PTR)byId.GetResourceID());

    CUIXControlRendererParams turned(1u, CRect(0, 0, 10, 4), CRect(1, 2, 3, 4), CRect(5, 6, 7, 8), CRect(2, 1, 8, 3));
    turned.SetBaseColors(RGB(1, 2, 3), RGB(4, 5, 6));
    turned.Rotate(TRUE);
    EXPECT_EQ(CRect(0, 0, 4, 10), turned.m_rectImage);
    EXPECT_EQ(CRect(4, 1, 2, 3), turned.m_rectCorners);
    EXPECT_EQ(CRect(8, 5, 6, 7), turned.m_rectSides);
    EXPECT_EQ(CRect(1, 2, 3, 8), turned.m_rectInterior);
    turned.Rotate(FALSE);
    EXPECT_EQ(CRect(1, 2, 3, 4), turned.m_rectCorners);
    EXPECT_EQ(CRect(0, 0, 10, 4), turned.m_rectImage);

    turned.Reset();
    EXPECT_EQ(0u, turned.m_uiResourceID);
    EXPECT_TRUE(turned.m_rectCorners.IsRectNull());
    EXPECT_EQ(UIX_RENDERER_NO_TRANSPARENT, turned.m_clrTransparent);
    EXPECT_EQ((COLORREF)-1, turned.m_clrBase);
    EXPECT_TRUE(turned.m_bPreMultiplyCheck);
}

TEST(ControlRenderer, CreatedDynamically)
{
    std::unique_ptr<CObject> renderer(RUNTIME_CLASS(CUIXControlRenderer)->CreateObject());
    EXPECT_TRUE(renderer->IsKindOf(RUNTIME_CLASS(CUIXControlRenderer)));
    std::unique_ptr<CObject> shadow(RUNTIME_CLASS(CUIXShadowRenderer)->CreateObject());
    EXPECT_TRUE(shadow->IsKindOf(RUNTIME_CLASS(CUIXControlRenderer)));
    EXPECT_STREQ("CUIXShadowRenderer", shadow->GetRuntimeClass()->m_lpszClassName);
}

TEST(ControlRenderer, CornersKeepTheirSizeSidesAndInteriorStretch)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(renderer.IsValid());
    EXPECT_EQ(2, renderer.GetImageCount());
    // Unset sides and interior follow the corners.
    EXPECT_EQ(kFaceCorners, renderer.GetParams().m_rectSides);
    EXPECT_EQ(CRect(3, 3, 13, 9), renderer.GetParams().m_rectInterior);
    Canvas canvas(40, 30, kCanvas);
    renderer.Draw(&canvas.dc, CRect(0, 0, 40, 30));
    ExpectPixels(canvas,
                 {{0, 0, kCanvas}, // the face's transparent pixel
                  {1, 1, FaceColor(partTopLeft)}, {2, 2, FaceColor(partTopLeft)}, {3, 3, FaceColor(partInterior)},
                  {20, 1, FaceColor(partTop)}, {36, 1, FaceColor(partTop)}, {37, 2, FaceColor(partTopRight)},
                  {39, 0, FaceColor(partTopRight)}, {1, 15, FaceColor(partLeft)}, {20, 15, FaceColor(partInterior)},
                  {38, 15, FaceColor(partRight)}, {1, 28, FaceColor(partBottomLeft)}, {20, 28, FaceColor(partBottom)},
                  {38, 28, FaceColor(partBottomRight)}},
                 "state 0");
}

TEST(ControlRenderer, StatesSideBySideOrStacked)
{
    struct Case {
        UINT id;
        int count, state;
        COLORREF corner; // the face's top-left pixel as drawn
    } cases[] = {
        {IDB_TEST_RENDERER32, 2, 1, kCanvas},
        {IDB_TEST_RENDERER24, 2, 1, RGB(255, 0, 255)}, // no transparent colour asked for
        {IDB_TEST_STACKED24, 4, 2, FaceColor(partTopLeft, 2)},
        {IDB_TEST_STACKED24, 4, 3, FaceColor(partTopLeft, 3)},
    };
    for (const Case& c : cases) {
        CUIXControlRenderer renderer;
        ASSERT_TRUE(renderer.Create(FaceParams(c.id)));
        EXPECT_EQ(c.count, renderer.GetImageCount()) << c.id;
        Canvas canvas(30, 20, kCanvas);
        renderer.Draw(&canvas.dc, CRect(0, 0, 30, 20), c.state);
        ExpectPixels(canvas,
                     {{0, 0, c.corner}, {1, 1, FaceColor(partTopLeft, c.state)},
                      {15, 10, FaceColor(partInterior, c.state)}, {28, 18, FaceColor(partBottomRight, c.state)}},
                     "state");
    }
    // The 24-bit face with its transparent colour.
    CUIXControlRendererParams params = FaceParams(IDB_TEST_RENDERER24);
    params.m_clrTransparent = RGB(255, 0, 255);
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(params));
    Canvas canvas(30, 20, kCanvas);
    renderer.Draw(&canvas.dc, CRect(0, 0, 30, 20), 1);
    ExpectPixels(canvas, {{0, 0, kCanvas}, {1, 0, FaceColor(partTopLeft, 1)}}, "transparent");
}

TEST(ControlRenderer, EdgeCasesOfTheFrame)
{
    struct Case {
        const char* what;
        CRect corners, sides, rect;
        BOOL frameOnly;
        std::vector<Probe> probes;
        int untouched; // pixels left at the canvas colour, -1 when not counted
    } cases[] = {
        // Without margins the whole face is the interior, stretched.
        {"no margins", CRect(0, 0, 0, 0), CRect(0, 0, 0, 0), CRect(0, 0, 40, 30), FALSE,
         {{5, 5, FaceColor(partTopLeft)}, {20, 15, FaceColor(partInterior)}, {39, 29, FaceColor(partBottomRight)}},
         -1},
        // A rectangle no larger than the corners: no frame at all, not even corners.
        {"frame into the corners' size", kFaceCorners, CRect(0, 0, 0, 0), CRect(0, 0, 6, 6), TRUE, {}, 36},
        // Draw still fills the interior inside the (thinner) sides.
        {"draw into the corners' size", kFaceCorners, CRect(1, 1, 1, 1), CRect(0, 0, 6, 6), FALSE,
         {{0, 0, kCanvas}, {2, 2, FaceColor(partInterior)}, {4, 4, FaceColor(partInterior)}}, -1},
        // Inner width zero: left and right sides and corners, no top or bottom side.
        {"inner width zero", kFaceCorners, CRect(2, 3, 2, 3), CRect(0, 0, 6, 20), TRUE,
         {{0, 10, FaceColor(partLeft)}, {5, 10, FaceColor(partRight)}, {2, 10, kCanvas}, {3, 10, kCanvas},
          {1, 1, FaceColor(partTopLeft)}, {4, 1, FaceColor(partTopRight)}, {1, 18, FaceColor(partBottomLeft)},
          {4, 18, FaceColor(partBottomRight)}},
         -1},
        // Inner height zero: top and bottom sides of their own thickness.
        {"inner height zero", kFaceCorners, CRect(3, 2, 3, 2), CRect(0, 0, 20, 6), TRUE,
         {{10, 0, FaceColor(partTop)}, {10, 1, FaceColor(partTop)}, {10, 2, kCanvas}, {10, 3, kCanvas},
          {10, 5, FaceColor(partBottom)}, {1, 3, FaceColor(partBottomLeft)}},
         -1},
    };
    for (const Case& c : cases) {
        CUIXControlRenderer renderer;
        ASSERT_TRUE(renderer.Create(CUIXControlRendererParams(IDB_TEST_RENDERER32, kFaceImage, c.corners, c.sides)));
        Canvas canvas(c.rect.Width(), c.rect.Height(), kCanvas);
        if (c.frameOnly)
            renderer.DrawFrame(&canvas.dc, c.rect);
        else
            renderer.Draw(&canvas.dc, c.rect);
        for (const Probe& p : c.probes)
            EXPECT_EQ(p.color, canvas.At(p.x, p.y)) << c.what << " at (" << p.x << ", " << p.y << ")";
        if (c.untouched >= 0) {
            EXPECT_EQ(c.untouched, canvas.Count(kCanvas)) << c.what;
        }
    }
}

TEST(ControlRenderer, InteriorAlignedAndBlended)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
    Canvas centred(40, 30, kCanvas);
    renderer.FillInterior(&centred.dc, CRect(0, 0, 40, 30), 1, 1);
    // The 10 x 6 interior at its natural size in the middle.
    ExpectPixels(centred, {{15, 12, FaceColor(partInterior)}, {24, 17, FaceColor(partInterior)}, {14, 12, kCanvas},
                           {25, 17, kCanvas}, {20, 11, kCanvas}},
                 "centred");
    Canvas half(20, 20, RGB(0, 0, 0));
    renderer.FillInteriorStretched(&half.dc, CRect(0, 0, 20, 20), 0, 128);
    COLORREF c = half.At(10, 10);
    EXPECT_EQ(0, GetRValue(c));
    EXPECT_NEAR(100, GetGValue(c), 1);
    EXPECT_NEAR(100, GetBValue(c), 1);
}

TEST(ControlRenderer, FlipTurnsStatesAndMargins)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(CUIXControlRendererParams(IDB_TEST_RENDERER32, kFaceImage, CRect(2, 3, 2, 5)), TRUE));
    EXPECT_EQ(CRect(2, 5, 2, 3), renderer.GetParams().m_rectCorners);
    EXPECT_EQ(CRect(2, 5, 2, 3), renderer.GetParams().m_rectSides);
    // The interior (2, 3, 14, 7) of the face as loaded, turned upside down.
    EXPECT_EQ(CRect(2, 5, 14, 9), renderer.GetParams().m_rectInterior);
    Canvas canvas(40, 30, kCanvas);
    renderer.Draw(&canvas.dc, CRect(0, 0, 40, 30));
    // The face's bottom row is now at the top, its transparent pixel at the bottom.
    ExpectPixels(canvas, {{0, 0, FaceColor(partBottomLeft)}, {0, 29, kCanvas}, {1, 29, FaceColor(partTopLeft)}},
                 "flipped");
}

TEST(ControlRenderer, MirrorTwiceRestores)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
    auto draw = [&]() {
        auto canvas = std::make_unique<Canvas>(40, 30, kCanvas);
        renderer.Draw(&canvas->dc, CRect(0, 0, 40, 30));
        return canvas;
    };
    ASSERT_TRUE(renderer.Mirror());
    EXPECT_TRUE(renderer.IsMirrored());
    // Each piece comes from the other end of the mirrored face: the same parts in place, each turned round.
    auto mirrored = draw();
    ExpectPixels(*mirrored, {{0, 0, FaceColor(partTopLeft)}, {2, 0, kCanvas}, {38, 15, FaceColor(partRight)}},
                 "mirrored");
    ASSERT_TRUE(renderer.Mirror());
    EXPECT_FALSE(renderer.IsMirrored());
    auto restored = draw();
    ExpectPixels(*restored, {{0, 0, kCanvas}, {2, 0, FaceColor(partTopLeft)}}, "restored");
}

TEST(ControlRenderer, RotateTurnsBitmapAndParameters)
{
    CUIXControlRenderer clockwise;
    ASSERT_TRUE(clockwise.Create(FaceParams(IDB_TEST_RENDERER32)));
    clockwise.Rotate(TRUE);
    EXPECT_EQ(CRect(0, 0, 12, 16), clockwise.GetParams().m_rectImage);
    EXPECT_EQ(CRect(3, 3, 9, 13), clockwise.GetParams().m_rectInterior);
    // The two states, side by side before, are now stacked.
    EXPECT_EQ(2, clockwise.GetImageCount());
    Canvas canvas(30, 40, kCanvas);
    clockwise.Draw(&canvas.dc, CRect(0, 0, 30, 40), 1);
    ExpectPixels(canvas,
                 {{1, 1, FaceColor(partBottomLeft, 1)}, {28, 1, FaceColor(partTopLeft, 1)}, {29, 0, kCanvas},
                  {15, 1, FaceColor(partLeft, 1)}, {15, 20, FaceColor(partInterior, 1)},
                  {1, 38, FaceColor(partBottomRight, 1)}, {28, 38, FaceColor(partTopRight, 1)}},
                 "clockwise");

    CUIXControlRenderer counter;
    ASSERT_TRUE(counter.Create(FaceParams(IDB_TEST_RENDERER32)));
    counter.Rotate(FALSE);
    Canvas other(30, 40, kCanvas);
    // Turned the other way the first state ends at the bottom of the stack.
    counter.Draw(&other.dc, CRect(0, 0, 30, 40), 1);
    ExpectPixels(other, {{1, 1, FaceColor(partTopRight)}, {0, 39, kCanvas}, {28, 38, FaceColor(partBottomLeft)}},
                 "counter-clockwise");
}

TEST(ControlRenderer, SmoothResizeEnlargesOnly)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
    EXPECT_FALSE(renderer.SmoothResize(1.0));
    EXPECT_FALSE(renderer.SmoothResize(0.5));
    EXPECT_EQ(kFaceImage, renderer.GetParams().m_rectImage);
    ASSERT_TRUE(renderer.SmoothResize(2.0));
    EXPECT_EQ(CRect(0, 0, 32, 24), renderer.GetParams().m_rectImage);
    EXPECT_EQ(CRect(6, 6, 26, 18), renderer.GetParams().m_rectInterior);
    EXPECT_EQ(kFaceCorners, renderer.GetParams().m_rectCorners);
    Canvas canvas(64, 48, kCanvas);
    renderer.Draw(&canvas.dc, CRect(0, 0, 64, 48));
    // Away from the face's transparent pixel, which the resampling spreads.
    ExpectPixels(canvas, {{1, 46, FaceColor(partBottomLeft)}, {32, 24, FaceColor(partInterior)},
                          {62, 24, FaceColor(partRight)}, {62, 46, FaceColor(partBottomRight)}},
                 "resized");
}

TEST(ControlRenderer, CopyIsIndependentAndNeverOntoItself)
{
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(FaceParams(IDB_TEST_RENDERER32)));
    renderer.Mirror();
    EXPECT_FALSE(renderer.CopyTo(renderer));
    EXPECT_TRUE(renderer.IsValid());
    EXPECT_EQ(2, renderer.GetImageCount());
    EXPECT_TRUE(renderer.IsMirrored());

    CUIXControlRenderer copy;
    ASSERT_TRUE(renderer.CopyTo(copy));
    renderer.CleanUp();
    EXPECT_FALSE(renderer.IsValid());
    EXPECT_TRUE(copy.IsMirrored());
    EXPECT_EQ(kFaceCorners, copy.GetParams().m_rectCorners);
    Canvas canvas(30, 20, kCanvas);
    copy.Draw(&canvas.dc, CRect(0, 0, 30, 20), 1);
    ExpectPixels(canvas, {{0, 0, FaceColor(partTopLeft, 1)}, {15, 10, FaceColor(partInterior, 1)}}, "copy");
}

// Renderers made from the same resource with the same preparation draw one bitmap, loaded once for the process (a
// look chosen again copies no image); a renderer that changes its images (mirrored, resized) takes a copy first,
// and one cleaned up leaves the others drawing.
TEST(ControlRenderer, RenderersOfOneResourceShareItsBitmap)
{
    CUIXControlRenderer first, second, flipped;
    ASSERT_TRUE(first.Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(second.Create(FaceParams(IDB_TEST_RENDERER32)));
    ASSERT_TRUE(flipped.Create(FaceParams(IDB_TEST_RENDERER32), TRUE));
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.GetImages().GetImageWell(), second.GetImages().GetImageWell());
    EXPECT_NE(first.GetImages().GetImageWell(), flipped.GetImages().GetImageWell()) << "prepared otherwise";
    auto draw = [](CUIXControlRenderer& renderer) {
        auto canvas = std::make_unique<Canvas>(40, 30, kCanvas);
        renderer.Draw(&canvas->dc, CRect(0, 0, 40, 30));
        return canvas;
    };
    const auto before = draw(second);

    ASSERT_TRUE(first.Mirror());
    EXPECT_NE(first.GetImages().GetImageWell(), second.GetImages().GetImageWell());
    ExpectPixels(*draw(first), {{0, 0, FaceColor(partTopLeft)}, {2, 0, kCanvas}}, "mirrored");
    EXPECT_EQ(0, DifferentPixels(*before, *draw(second))) << "the other renderer is not mirrored";
    ASSERT_TRUE(second.SmoothResize(2.0));
    first.CleanUp();
    second.CleanUp();

    // Made again, it draws the shared bitmap as before.
    CUIXControlRenderer again;
    ASSERT_TRUE(again.Create(FaceParams(IDB_TEST_RENDERER32)));
    EXPECT_EQ(0, DifferentPixels(*before, *draw(again)));
    flipped.CleanUp();
    EXPECT_FALSE(flipped.IsValid());
    EXPECT_TRUE(again.IsValid());
}

TEST(ControlRenderer, MissingBitmapGivesAnInvalidRendererThatDrawsNothing)
{
    CUIXControlRenderer renderer;
    EXPECT_TRUE(renderer.Create(FaceParams(9999)));
    EXPECT_FALSE(renderer.IsValid());
    EXPECT_EQ(0, renderer.GetImageCount());
    Canvas canvas(30, 20, kCanvas);
    renderer.Draw(&canvas.dc, CRect(0, 0, 30, 20));
    renderer.FillInteriorStretched(&canvas.dc, CRect(0, 0, 30, 20));
    EXPECT_EQ(600, canvas.Count(kCanvas));
    // The style reader takes it as read: the renderer is simply not valid.
    EXPECT_TRUE(CUIXTagManager::ParseControlRenderer(_T("<SIZE>16, 12</SIZE>"), renderer, MAKEINTRESOURCE(9999)));
    EXPECT_FALSE(renderer.IsValid());
    // No bitmap named at all: nothing loaded, not an error either.
    EXPECT_TRUE(renderer.Create(CUIXControlRendererParams()));
    EXPECT_FALSE(renderer.IsValid());
}
