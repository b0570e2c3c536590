// Drawing objects and device contexts: CDC output into a 32-bit DIB section checked pixel by pixel, state
// saved and restored, clipping, blending, regions, fonts, bitmaps, the handle maps, metafiles and menus.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "canvas_testing.h"

#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace gdi_test {

namespace {

// Checks MFC's drawing and menu wrappers against live GDI and USER objects. The drawing tests
// issue calls through a Canvas's CDC and then read pixels back by coordinate or count them by
// colour, so expectations are worked out by hand from half-open rectangles. The ownership tests
// keep the raw handle beside its wrapper and ask the system, through GetObject, GetObjectType or
// IsMenu, whether it outlived that wrapper. Tests build their own objects and share the colours
// below and MFC's temporary handle maps, which some of them clear; a pointer obtained from
// FromHandle must not be used after that.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

} // namespace

TEST(CDC, FillSolidRectFillsExactlyTheRectangleAndLeavesTheBrush)
{
    Canvas c(8, 8);
    CBrush* brushBefore = c.dc.GetCurrentBrush();
    c.dc.FillSolidRect(CRect(2, 3, 5, 6), kRed);
    c.dc.FillSolidRect(7, 7, -2, -1, kBlue);   // negative extents are turned round
    // Right and bottom edges are exclusive: columns 2 to 4 by rows 3 to 5 give 3 x 3 = 9 pixels,
    // and (5, 5) stays white.
    EXPECT_EQ(c.Count(kRed), 9);
    EXPECT_EQ(c.At(2, 3), kRed);
    EXPECT_EQ(c.At(4, 5), kRed);
    EXPECT_EQ(c.At(5, 5), kWhite);
    EXPECT_EQ(c.At(1, 3), kWhite);
    // Starting at (7, 7) with extents -2 and -1, the fill covers columns 5 and 6 of row 6; the
    // starting corner itself is outside.
    EXPECT_EQ(c.Count(kBlue), 2);
    EXPECT_EQ(c.At(5, 6), kBlue);
    EXPECT_EQ(c.At(6, 6), kBlue);
    // Handles are compared, not CBrush pointers, because a brush that no permanent object owns is
    // answered through a temporary wrapper.
    EXPECT_EQ(c.dc.GetCurrentBrush()->GetSafeHandle(), brushBefore->GetSafeHandle());
}

TEST(CDC, Draw3dRectGivesTheCornersToTheBottomRightColour)
{
    Canvas c(6, 5);
    c.dc.Draw3dRect(CRect(0, 0, 6, 5), kRed, kBlue);
    // Table of the frame, row by row: R red, B blue, . untouched.
    const char* expected[] = { "RRRRRB", "R....B", "R....B", "R....B", "BBBBBB" };
    // The top and left edges stop one pixel short while the bottom and right ones run their full
    // length, so the shared corners (5, 0) and (0, 4) are blue.
    for (int y = 0; y < 5; y++) {
        for (int x = 0; x < 6; x++) {
            COLORREF want = expected[y][x] == 'R' ? kRed : expected[y][x] == 'B' ? kBlue : kWhite;
            EXPECT_EQ(c.At(x, y), want) << "at " << x << "," << y;
        }
    }
}

TEST(CDC, LinesStopBeforeTheirEndPointAndMoveToAnswersThePreviousPosition)
{
    Canvas c(10, 10);
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* oldPen = c.dc.SelectObject(&pen);
    EXPECT_EQ(c.dc.MoveTo(1, 2), CPoint(0, 0));
    EXPECT_TRUE(c.dc.LineTo(7, 2));
    // The current position becomes the end point although that pixel is not drawn: the line covers
    // x = 1 to 6 and (7, 2) stays white.
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(7, 2));
    EXPECT_EQ(c.dc.MoveTo(0, 9), CPoint(7, 2));
    for (int x = 1; x < 7; x++)
        EXPECT_EQ(c.At(x, 2), kBlack) << x;
    EXPECT_EQ(c.At(7, 2), kWhite);
    EXPECT_EQ(c.At(0, 2), kWhite);
    // The pen is destroyed before the canvas, being declared after it, and GDI does not delete a
    // pen that is still selected into a DC.
    c.dc.SelectObject(oldPen);
}

TEST(CDC, SelectObjectAnswersThePreviousObjectAndSaveDCRestoresSelections)
{
    Canvas c(4, 4);
    CPen redPen(PS_SOLID, 1, kRed);
    CBrush blueBrush(kBlue);
    CFont font;
    // The size is in tenths of a point, so 100 asks for 10 points.
    ASSERT_TRUE(font.CreatePointFont(100, _T("Arial")));

    HGDIOBJ stockPen = GetCurrentObject(c.dc, OBJ_PEN);
    HGDIOBJ stockBrush = GetCurrentObject(c.dc, OBJ_BRUSH);
    HGDIOBJ stockFont = GetCurrentObject(c.dc, OBJ_FONT);
    // Set before SaveDC so that green belongs to the saved state; the red set later must be undone
    // by RestoreDC.
    c.dc.SetTextColor(kGreen);

    int saved = c.dc.SaveDC();
    ASSERT_NE(saved, 0);
    CPen* previousPen = c.dc.SelectObject(&redPen);
    CBrush* previousBrush = c.dc.SelectObject(&blueBrush);
    CFont* previousFont = c.dc.SelectObject(&font);
    EXPECT_EQ(previousPen->GetSafeHandle(), stockPen);
    EXPECT_EQ(previousBrush->GetSafeHandle(), stockBrush);
    EXPECT_EQ(previousFont->GetSafeHandle(), stockFont);
    // Selecting an attached object answers that very object when it is selected out again.
    EXPECT_EQ(c.dc.SelectObject(&redPen), &redPen);
    EXPECT_EQ(c.dc.GetCurrentPen(), &redPen);
    c.dc.SetTextColor(kRed);
    c.dc.SetBkMode(TRANSPARENT);

    // Restoring also selects the pen, brush and font out of the DC, which lets their wrappers
    // delete them at the end of the test.
    ASSERT_TRUE(c.dc.RestoreDC(saved));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), stockPen);
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BRUSH), stockBrush);
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_FONT), stockFont);
    EXPECT_EQ(c.dc.GetTextColor(), kGreen);
    EXPECT_EQ(c.dc.GetBkMode(), OPAQUE);

    // The stock object is selected by its index and the previous one answered.
    CGdiObject* before = c.dc.SelectStockObject(BLACK_BRUSH);
    EXPECT_EQ(before->GetSafeHandle(), stockBrush);
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BRUSH), GetStockObject(BLACK_BRUSH));
    c.dc.SelectObject(before);
}

TEST(CDC, ClipRectanglesAndRegionsLimitOutput)
{
    // The counts are the visible pixels of an 8 x 8 canvas: 4 x 3 = 12 inside the intersection, 64
    // - 8 x 4 = 32 outside the exclusion, 2 x 7 = 14 in the region, and 2 x 2 = 4 where columns 0
    // to 3 meet columns 2 to 7 of rows 0 and 1. A NULL region removes the clipping, so all 64
    // return.
    struct Case {
        const char* name;
        void (*clip)(CDC& dc);
        int expectedRed;
    } cases[] = {
        { "intersect", [](CDC& dc) { dc.IntersectClipRect(2, 2, 6, 5); }, 12 },
        { "exclude", [](CDC& dc) { dc.ExcludeClipRect(0, 0, 8, 4); }, 32 },
        { "region", [](CDC& dc) { CRgn r; r.CreateRectRgn(1, 1, 3, 8); dc.SelectClipRgn(&r); }, 14 },
        { "region and", [](CDC& dc) {
              // SelectClipRgn makes the DC use a copy of the region, so these locals may be
              // destroyed before anything is drawn.
              CRgn a, b; a.CreateRectRgn(0, 0, 4, 8); dc.SelectClipRgn(&a);
              b.CreateRectRgn(2, 0, 8, 2); dc.SelectClipRgn(&b, RGN_AND); }, 4 },
        { "reset", [](CDC& dc) { dc.IntersectClipRect(0, 0, 1, 1); dc.SelectClipRgn(NULL); }, 64 },
    };
    for (const Case& cs : cases) {
        // A new canvas per case keeps one case's clipping from narrowing the next.
        Canvas c(8, 8);
        cs.clip(c.dc);
        c.dc.FillSolidRect(0, 0, 8, 8, kRed);
        EXPECT_EQ(c.Count(kRed), cs.expectedRed) << cs.name;
    }

    Canvas c(8, 8);
    c.dc.IntersectClipRect(2, 3, 6, 7);
    CRect box;
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(2, 3, 6, 7));
    EXPECT_TRUE(c.dc.PtVisible(2, 3));
    EXPECT_FALSE(c.dc.PtVisible(1, 3));
    int saved = c.dc.SaveDC();
    // This shrinks the box to (2, 3, 3, 4). Intersecting can never widen a clip region again, so
    // the full box seen below proves that RestoreDC brought it back.
    c.dc.IntersectClipRect(0, 0, 3, 4);
    c.dc.RestoreDC(saved);
    c.dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(2, 3, 6, 7));
}

TEST(CDC, AlphaBlendMixesByConstantAndPerPixelAlpha)
{
    Canvas src(2, 1, kBlack);
    // Premultiplied: (0, 0, 128) at alpha 128, and fully transparent.
    src.SetRaw(0, 0, 0x80000080);
    src.SetRaw(1, 0, 0x00000000);
    Canvas dst(2, 1, kWhite);
    // A constant alpha of 255 leaves the per-pixel alpha as the sole weight.
    BLENDFUNCTION perPixel = { AC_SRC_OVER, 0, 255, AC_SRC_ALPHA };
    ASSERT_TRUE(dst.dc.AlphaBlend(0, 0, 2, 1, &src.dc, 0, 0, 2, 1, perPixel));
    // With premultiplied input the result is source + destination x (255 - alpha) / 255: red and
    // green give 0 + 127, blue gives 128 + 127 = 255. The tolerance of 1 covers rounding.
    COLORREF mixed = dst.At(0, 0);
    EXPECT_NEAR(GetRValue(mixed), 127, 1);
    EXPECT_NEAR(GetGValue(mixed), 127, 1);
    EXPECT_NEAR(GetBValue(mixed), 255, 1);
    EXPECT_EQ(dst.At(1, 0), kWhite);

    Canvas red(1, 1, kRed);
    Canvas half(1, 1, kBlue);
    // Without AC_SRC_ALPHA the source's own alpha byte is ignored and 128 weighs the whole image:
    // red is 255 x 128 / 255 = 128, and the blue beneath keeps 127.
    BLENDFUNCTION constant = { AC_SRC_OVER, 0, 128, 0 };
    ASSERT_TRUE(half.dc.AlphaBlend(0, 0, 1, 1, &red.dc, 0, 0, 1, 1, constant));
    EXPECT_NEAR(GetRValue(half.At(0, 0)), 128, 1);
    EXPECT_NEAR(GetBValue(half.At(0, 0)), 127, 1);
}

TEST(CDC, TransparentBltLeavesOutTheKeyColourAndStretches)
{
    Canvas src(2, 1, kGreen);
    src.dc.SetPixel(1, 0, kRed);
    Canvas dst(4, 2, kWhite);
    // Doubling both axes turns each source pixel into a 2 x 2 block. The green block is the key
    // colour and leaves columns 0 and 1 white; the red one lands on columns 2 and 3.
    ASSERT_TRUE(dst.dc.TransparentBlt(0, 0, 4, 2, &src.dc, 0, 0, 2, 1, kGreen));
    EXPECT_EQ(dst.At(0, 0), kWhite);
    EXPECT_EQ(dst.At(1, 1), kWhite);
    EXPECT_EQ(dst.At(2, 0), kRed);
    EXPECT_EQ(dst.At(3, 1), kRed);
}

TEST(CDC, BitBltStretchBltAndPatBlt)
{
    Canvas src(2, 2, kBlack);
    src.dc.SetPixel(0, 0, kRed);
    src.dc.SetPixel(1, 1, kBlue);
    Canvas dst(6, 6, kWhite);
    ASSERT_TRUE(dst.dc.BitBlt(4, 4, 2, 2, &src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(4, 4), kRed);
    EXPECT_EQ(dst.At(5, 5), kBlue);
    // At twice the size, source (0, 0) covers columns and rows 0 to 1 and source (1, 1) covers 2
    // to 3, while (3, 0) comes from the black source pixel (1, 0).
    ASSERT_TRUE(dst.dc.StretchBlt(0, 0, 4, 4, &src.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(dst.At(1, 1), kRed);
    EXPECT_EQ(dst.At(3, 3), kBlue);
    EXPECT_EQ(dst.At(3, 0), kBlack);
    // DSTINVERT flips the destination bits without using the brush, so red (255, 0, 0) becomes (0,
    // 255, 255).
    ASSERT_TRUE(dst.dc.PatBlt(0, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(dst.At(0, 0), RGB(0, 255, 255));
    EXPECT_EQ(dst.dc.GetPixel(5, 5), kBlue);
}

TEST(CDC, GradientFillRunsFromOneColourToTheOther)
{
    Canvas c(64, 1);
    // Vertex colours are 16 bits per channel with the intensity in the high byte, so 0xFF00 stands
    // for 255. The second vertex lies just outside the canvas because the right and bottom edges
    // are exclusive.
    TRIVERTEX v[2] = { { 0, 0, 0, 0, 0, 0 }, { 64, 1, 0xFF00, 0xFF00, 0xFF00, 0 } };
    GRADIENT_RECT r = { 0, 1 };
    ASSERT_TRUE(c.dc.GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_H));
    // One pixel is a step of about 255 / 64 = 4, so the bounds of 8 and 247 allow two steps at
    // either end.
    EXPECT_LE(GetRValue(c.At(0, 0)), 8);
    EXPECT_GE(GetRValue(c.At(63, 0)), 247);
    for (int x = 1; x < 64; x++)
        EXPECT_GE(GetRValue(c.At(x, 0)), GetRValue(c.At(x - 1, 0))) << x;
}

TEST(CDC, DrawDragRectInvertsTheFrameOnlyAndTwiceRestores)
{
    Canvas c(10, 10, kBlack);
    CRect r(1, 1, 9, 9);
    CBrush white(kWhite);
    c.dc.DrawDragRect(&r, CSize(2, 2), NULL, CSize(0, 0), &white);
    // The frame is two pixels wide: 8x8 minus the 4x4 interior.
    EXPECT_EQ(c.Count(kWhite), 48);
    EXPECT_EQ(c.At(1, 1), kWhite);
    EXPECT_EQ(c.At(2, 2), kWhite);
    EXPECT_EQ(c.At(3, 3), kBlack);
    // Moving the frame erases the old one in the same call.
    CRect moved(0, 0, 8, 8);
    c.dc.DrawDragRect(&moved, CSize(2, 2), &r, CSize(2, 2), &white);
    // The frames overlap, and the count stays at 48 only if the old one is fully gone: (8, 8)
    // belonged to the old frame alone and is black again.
    EXPECT_EQ(c.Count(kWhite), 48);
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_EQ(c.At(8, 8), kBlack);
    // Drawing the same frame a second time inverts it back, which is how a drag is ended without
    // repainting.
    c.dc.DrawDragRect(&moved, CSize(2, 2), NULL, CSize(0, 0), &white);
    EXPECT_EQ(c.Count(kWhite), 0);

    // Without a brush the frame is the halftone checkerboard: every other pixel of it changes.
    c.dc.DrawDragRect(&r, CSize(2, 2), NULL, CSize(0, 0));
    // Half of the frame's 48 pixels change, and horizontal neighbours such as (1, 1) and (2, 1)
    // differ.
    EXPECT_EQ(c.Count(kWhite), 24);
    EXPECT_NE(c.At(1, 1), c.At(2, 1));
    c.dc.DrawDragRect(&r, CSize(2, 2), NULL, CSize(0, 0));
    EXPECT_EQ(c.Count(kWhite), 0);
    // The halftone brush is shared: repeated calls answer the same object, so callers must not
    // delete it.
    EXPECT_EQ(CDC::GetHalftoneBrush(), CDC::GetHalftoneBrush());
}

TEST(CDC, BrushFramesAndInversion)
{
    Canvas c(6, 6);
    CBrush red(kRed);
    c.dc.FillRect(CRect(0, 0, 3, 3), &red);
    EXPECT_EQ(c.Count(kRed), 9);
    CBrush blue(kBlue);
    c.dc.FrameRect(CRect(0, 0, 6, 6), &blue);
    // The frame is one pixel wide: 6 x 6 less the 4 x 4 interior is 20. It overwrites part of the
    // red square, which is why red was counted first.
    EXPECT_EQ(c.Count(kBlue), 20);
    c.dc.InvertRect(CRect(5, 5, 6, 6));
    EXPECT_EQ(c.At(5, 5), RGB(255, 255, 0));
    CBrush hatch(HS_CROSS, kBlack);
    LOGBRUSH lb;
    ASSERT_EQ(hatch.GetLogBrush(&lb), (int)sizeof(lb));
    EXPECT_EQ(lb.lbStyle, (UINT)BS_HATCHED);
    EXPECT_EQ(lb.lbHatch, (ULONG_PTR)HS_CROSS);
}

TEST(CDC, MappingConvertsPointsWithOriginsAndSizesWithout)
{
    Canvas c(4, 4);
    c.dc.SetWindowOrg(10, 20);
    // Origin setters answer the previous value, here the default (0, 0).
    EXPECT_EQ(c.dc.OffsetViewportOrg(3, 4), CPoint(0, 0));
    CPoint p(13, 24);
    c.dc.LPtoDP(&p);
    // Device = logical - window origin + viewport origin: 13 - 10 + 3 = 6 and 24 - 20 + 4 = 8.
    EXPECT_EQ(p, CPoint(6, 8));
    c.dc.DPtoLP(&p);
    EXPECT_EQ(p, CPoint(13, 24));

    // The mode has to come first, because GDI ignores extent changes in MM_TEXT.
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(100, 100);
    c.dc.SetViewportExt(50, -25);
    CSize s(40, 40);
    c.dc.LPtoDP(&s);
    // A size is scaled by the extents alone: 40 x 50 / 100 = 20 and 40 x 25 / 100 = 10. The
    // origins play no part, and the negative y extent does not make the height negative.
    EXPECT_EQ(s, CSize(20, 10));
    c.dc.DPtoLP(&s);
    EXPECT_EQ(s, CSize(40, 40));
    EXPECT_EQ(c.dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(c.dc.GetWindowOrg(), CPoint(10, 20));
}

TEST(CRgn, CombinationsAndQueries)
{
    CRgn a, b, both;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 15, 15));
    // CombineRgn needs a target that already is a region, so an empty one is created first; its
    // contents are replaced by each combination.
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(5, 5, 10, 10));
    // The union is no longer a rectangle: (12, 12) lies in b, while (12, 2) is inside the bounding
    // box but in neither square.
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(both.PtInRegion(12, 12));
    EXPECT_FALSE(both.PtInRegion(12, 2));
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_DIFF), COMPLEXREGION);
    EXPECT_FALSE(both.PtInRegion(7, 7));
    both.SetRectRgn(CRect(5, 5, 10, 10));
    CRgn copy;
    copy.CreateRectRgn(0, 0, 0, 0);
    copy.CopyRgn(&both);
    EXPECT_TRUE(copy.EqualRgn(&both));
    EXPECT_EQ(copy.OffsetRgn(1, 1), SIMPLEREGION);
    EXPECT_FALSE(copy.EqualRgn(&both));

    // The slanted side runs along x + y = 10, so (2, 2) is inside and (8, 8) beyond it.
    POINT tri[3] = { { 0, 0 }, { 10, 0 }, { 0, 10 } };
    CRgn poly;
    ASSERT_TRUE(poly.CreatePolygonRgn(tri, 3, ALTERNATE));
    EXPECT_TRUE(poly.PtInRegion(2, 2));
    EXPECT_FALSE(poly.PtInRegion(8, 8));
    CRgn round;
    ASSERT_TRUE(round.CreateRoundRectRgn(0, 0, 20, 20, 10, 10));
    // The rounding cuts off the corner, although it lies within the bounding rectangle.
    EXPECT_FALSE(round.PtInRegion(0, 0));
    EXPECT_TRUE(round.PtInRegion(10, 10));
    CRgn ellipse;
    ASSERT_TRUE(ellipse.CreateEllipticRgn(0, 0, 20, 10));
    EXPECT_TRUE(ellipse.RectInRegion(CRect(9, 4, 11, 6)));
    EXPECT_FALSE(ellipse.PtInRegion(1, 1));
}

TEST(CGdiObject, FromHandleAnswersAttachedObjectsOrTypedTemporaries)
{
    HGDIOBJ stockBrush = GetStockObject(GRAY_BRUSH);
    CGdiObject* temp = CGdiObject::FromHandle(stockBrush);
    ASSERT_NE(temp, nullptr);
    // The wrapper's class follows the kind of object behind the handle, so a brush, a pen and a
    // font handle each yield their own type.
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(CGdiObject::FromHandle(stockBrush), temp);
    EXPECT_TRUE(CGdiObject::FromHandle(GetStockObject(BLACK_PEN))->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_TRUE(CGdiObject::FromHandle(GetStockObject(SYSTEM_FONT))->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(CGdiObject::FromHandle(NULL), nullptr);

    // A temporary never owns its handle: deleting the temporaries leaves the object alive.
    HBRUSH own = CreateSolidBrush(kRed);
    CBrush* ownTemp = CBrush::FromHandle(own);
    EXPECT_EQ((HBRUSH)*ownTemp, own);
    // ownTemp dangles from here on; the raw handle is what the test goes on with.
    CGdiObject::DeleteTempMap();
    LOGBRUSH lb;
    EXPECT_EQ(GetObject(own, sizeof(lb), &lb), (int)sizeof(lb));

    {
        CBrush holder;
        ASSERT_TRUE(holder.Attach(own));
        EXPECT_EQ(CBrush::FromHandle(own), &holder);
        EXPECT_EQ(holder.Detach(), (HGDIOBJ)own);
        // Detach takes holder out of the permanent map, so the lookup has to make a temporary
        // instead.
        EXPECT_NE(CBrush::FromHandle(own), &holder);
    }
    EXPECT_EQ(GetObject(own, sizeof(lb), &lb), (int)sizeof(lb));   // detached: still ours
    {
        CBrush holder;
        holder.Attach(own);
    }
    EXPECT_EQ(GetObject(own, sizeof(lb), &lb), 0);   // the holder deleted it
    // The temporary made after Detach still refers to the deleted brush. Clearing the map keeps it
    // from being found should GDI reuse that handle value.
    CGdiObject::DeleteTempMap();

    // Attaching over a held object deletes the old one.
    CPen pen(PS_SOLID, 1, kRed);
    HGDIOBJ first = pen.GetSafeHandle();
    ASSERT_TRUE(pen.Attach(CreatePen(PS_SOLID, 2, kBlue)));
    LOGPEN lp;
    EXPECT_EQ(GetObject(first, sizeof(lp), &lp), 0);
    ASSERT_EQ(pen.GetLogPen(&lp), (int)sizeof(lp));
    EXPECT_EQ(lp.lopnColor, kBlue);
    CPen* nullPen = nullptr;
    EXPECT_EQ(nullPen->GetSafeHandle(), (HGDIOBJ)NULL);
}

TEST(CDC, FromHandleAndAttachDoNotDeleteBorrowedDCs)
{
    HDC hdc = CreateCompatibleDC(NULL);
    CDC* temp = CDC::FromHandle(hdc);
    EXPECT_EQ(temp->GetSafeHdc(), hdc);
    CDC::DeleteTempMap();
    // A deleted DC would report 0 here, so the temporary wrapper has left the DC alone.
    EXPECT_NE(GetDeviceCaps(hdc, BITSPIXEL), 0);
    {
        CDC dc;
        dc.Attach(hdc);
        EXPECT_EQ(CDC::FromHandle(hdc), &dc);
        // Without this call the destructor at the end of the block would delete the DC, as the
        // next block shows.
        dc.Detach();
    }
    EXPECT_NE(GetObjectType(hdc), 0u);
    {
        CDC dc;
        dc.Attach(hdc);
    }
    EXPECT_EQ(GetObjectType(hdc), 0u);   // an attached DC is deleted with its object
}

TEST(CFont, PointSizesBecomeCharacterHeightsOfTheDevice)
{
    Canvas c(2, 2);
    int dpi = c.dc.GetDeviceCaps(LOGPIXELSY);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, _T("Arial"), &c.dc));
    LOGFONT lf;
    ASSERT_EQ(font.GetLogFont(&lf), (int)sizeof(lf));
    // The size is in tenths of a point and an inch has 72 points, hence 720: at 96 dpi, 96 x 120 /
    // 720 = 16 gives -16. A negative height means character height, without internal leading.
    EXPECT_EQ(lf.lfHeight, -MulDiv(dpi, 120, 720));
    EXPECT_STREQ(lf.lfFaceName, _T("Arial"));

    // In MM_TWIPS (1440 units to the inch) 12 points are 240 units.
    c.dc.SetMapMode(MM_TWIPS);
    CFont twips;
    ASSERT_TRUE(twips.CreatePointFont(120, _T("Arial"), &c.dc));
    twips.GetLogFont(&lf);
    // The tolerance allows for rounding to device pixels; one pixel at 96 dpi is 1440 / 96 = 15
    // twips.
    EXPECT_NEAR(lf.lfHeight, -240, 15);
}

TEST(CBitmap, CreationAndInformation)
{
    Canvas c(2, 2);
    CBitmap compatible;
    // The depth comes from the 32-bit bitmap selected into the canvas; a fresh memory DC would
    // yield a monochrome bitmap.
    ASSERT_TRUE(compatible.CreateCompatibleBitmap(&c.dc, 7, 5));
    BITMAP bm;
    ASSERT_EQ(compatible.GetBitmap(&bm), (int)sizeof(bm));
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 5);
    EXPECT_EQ(bm.bmBitsPixel, 32);

    // CreateBitmap expects scan lines padded to 16 bits, so even a row of two pixels takes a whole
    // WORD.
    const WORD rows[2] = { 0x8000, 0x4000 };
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(2, 2, 1, 1, rows));
    mono.GetBitmap(&bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // The setter answers the previous dimension, which is zero until one is set. It is a stored
    // note and does not change the bitmap's 2 x 2 pixels.
    EXPECT_EQ(mono.SetBitmapDimension(3, 4), CSize(0, 0));
    EXPECT_EQ(mono.GetBitmapDimension(), CSize(3, 4));

    CBitmap check;
    ASSERT_TRUE(check.LoadOEMBitmap(32760));   // OBM_CHECK, declared only with OEMRESOURCE
    EXPECT_GT(check.GetBitmap(&bm), 0);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(54321));
    EXPECT_EQ(missing.GetSafeHandle(), (HGDIOBJ)NULL);
}

TEST(CMetaFileDC, RecordsDrawingThatPlaysBack)
{
    // A classic metafile replays in the target's own units: pixel for pixel here.
    CMetaFileDC meta;
    ASSERT_TRUE(meta.Create());
    meta.FillSolidRect(CRect(1, 1, 3, 3), kRed);
    // Close ends the recording and the DC with it, and hands the metafile to the caller, who has
    // to delete it.
    HMETAFILE hmf = meta.Close();
    ASSERT_NE(hmf, (HMETAFILE)NULL);
    EXPECT_EQ(meta.GetSafeHdc(), (HDC)NULL);
    Canvas c(4, 4);
    ASSERT_TRUE(c.dc.PlayMetaFile(hmf));
    EXPECT_EQ(c.At(1, 1), kRed);
    EXPECT_EQ(c.At(2, 2), kRed);
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_EQ(c.At(3, 3), kWhite);
    DeleteMetaFile(hmf);

    // An enhanced metafile is stretched into the rectangle it is played into.
    CMetaFileDC enhanced;
    // The description is two strings closed by an extra null; the literal's own terminator
    // supplies that last one.
    ASSERT_TRUE(enhanced.CreateEnhanced(&c.dc, NULL, NULL, _T("test\0picture\0")));
    enhanced.FillSolidRect(CRect(0, 0, 10, 10), kBlue);
    HENHMETAFILE hemf = enhanced.CloseEnhanced();
    ASSERT_NE(hemf, (HENHMETAFILE)NULL);
    Canvas big(20, 20);
    ASSERT_TRUE(big.dc.PlayMetaFile(hemf, CRect(0, 0, 20, 20)));
    EXPECT_EQ(big.At(10, 10), kBlue);
    DeleteEnhMetaFile(hemf);

    // A metafile that is never closed is discarded with its object.
    {
        CMetaFileDC abandoned;
        ASSERT_TRUE(abandoned.CreateEnhanced(NULL, NULL, NULL, NULL));
        abandoned.FillSolidRect(CRect(0, 0, 1, 1), kRed);
    }

    // A DC that is no printer refuses to start a document; nothing else happens.
    EXPECT_LE(c.dc.StartDoc(_T("test")), 0);
    EXPECT_FALSE(c.dc.IsPrinting());
}

TEST(CMenu, BuildEnableCheckAndReadBack)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendMenu(MF_STRING, 101, _T("&First")));
    ASSERT_TRUE(popup.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(popup.AppendMenu(MF_STRING, 102, _T("Second")));
    ASSERT_TRUE(popup.AppendMenu(MF_STRING, 103, _T("Third")));
    ASSERT_TRUE(popup.InsertMenu(0, MF_BYPOSITION | MF_STRING, 100, _T("Zero")));
    // The order is now 100, 101, separator, 102, 103.
    EXPECT_EQ(popup.GetMenuItemCount(), 5u);
    EXPECT_EQ(popup.GetMenuItemID(0), 100u);
    EXPECT_EQ(popup.GetMenuItemID(2), 0u);   // the separator

    // EnableMenuItem and CheckMenuItem answer the state before the call; for an unknown command
    // such as 999 the answer is -1.
    EXPECT_EQ(popup.EnableMenuItem(102, MF_BYCOMMAND | MF_GRAYED), (UINT)MF_ENABLED);
    EXPECT_EQ(popup.CheckMenuItem(103, MF_BYCOMMAND | MF_CHECKED), (UINT)MF_UNCHECKED);
    EXPECT_TRUE(popup.GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(popup.GetMenuState(103, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(popup.EnableMenuItem(102, MF_BYCOMMAND | MF_ENABLED), (UINT)MF_GRAYED);
    EXPECT_EQ(popup.EnableMenuItem(999, MF_BYCOMMAND | MF_ENABLED), (UINT)-1);

    // The radio call checks 102 and clears the rest of the range 101 to 103, including the check
    // mark set on 103 above.
    ASSERT_TRUE(popup.CheckMenuRadioItem(101, 103, 102, MF_BYCOMMAND));
    EXPECT_TRUE(popup.GetMenuState(102, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(popup.GetMenuState(103, MF_BYCOMMAND) & MF_CHECKED);

    CString text;
    // The length counts the ampersand of the mnemonic: "&First" is 6 characters.
    EXPECT_EQ(popup.GetMenuString(101, text, MF_BYCOMMAND), 6);
    EXPECT_STREQ((LPCTSTR)text, _T("&First"));
    // ModifyMenu replaces the identifier too, so the item must be looked up as 111 afterwards.
    ASSERT_TRUE(popup.ModifyMenu(101, MF_BYCOMMAND | MF_STRING, 111, _T("Renamed")));
    popup.GetMenuString(111, text, MF_BYCOMMAND);
    EXPECT_STREQ((LPCTSTR)text, _T("Renamed"));
    // A failed lookup empties the string and does not leave "Renamed" from the call before.
    EXPECT_EQ(popup.GetMenuString(555, text, MF_BYCOMMAND), 0);
    EXPECT_TRUE(text.IsEmpty());

    MENUITEMINFO mii = { sizeof(mii) };
    mii.fMask = MIIM_DATA;
    mii.dwItemData = 0x1234;
    ASSERT_TRUE(popup.SetMenuItemInfo(103, &mii));
    // Cleared so that the value compared below can only have come from the menu.
    mii.dwItemData = 0;
    ASSERT_TRUE(popup.GetMenuItemInfo(103, &mii));
    EXPECT_EQ(mii.dwItemData, (ULONG_PTR)0x1234);

    ASSERT_TRUE(popup.RemoveMenu(0, MF_BYPOSITION));
    ASSERT_TRUE(popup.DeleteMenu(103, MF_BYCOMMAND));
    // Five items less two leave 111, the separator and 102.
    EXPECT_EQ(popup.GetMenuItemCount(), 3u);

    // A menu bar holding the popup: the popup is reached as a temporary object, and the bar destroys it.
    HMENU hPopup = popup.Detach();
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, (UINT_PTR)hPopup, _T("&File")));
    CMenu* sub = bar.GetSubMenu(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetSafeHmenu(), hPopup);
    EXPECT_EQ(CMenu::FromHandlePermanent(hPopup), nullptr);
    EXPECT_EQ(CMenu::FromHandlePermanent(bar.m_hMenu), &bar);
    // This invalidates sub but not the menu behind it.
    CMenu::DeleteTempMap();
    EXPECT_TRUE(IsMenu(hPopup));
    // The handle is copied first because DestroyMenu clears the member, and the checks below still
    // need the old value.
    HMENU hBar = bar.m_hMenu;
    ASSERT_TRUE(bar.DestroyMenu());
    EXPECT_FALSE(IsMenu(hBar));
    EXPECT_FALSE(IsMenu(hPopup));
    EXPECT_EQ(bar.GetSafeHmenu(), (HMENU)NULL);
}

} // namespace gdi_test
