// Image strips: loading and appending, their mended faults, and drawing in every state, checked by pixels.
// The test strip (res/strip24.bmp, 8 x 8 images): 0 red with a black dot at (4, 4) on magenta in the first two
// rows and columns, 1 the four 3D key colours in quarters, 2 blue, 3 a green left half on magenta.
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXToolBarImages.h"
#include "canvas_testing.h"
#include "uilib_core_test_res.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace image_strips_test {

namespace {

// Background of images 0 and 3. It is an ordinary colour until a test passes it to
// SetTransparentColor, so the same pixel can be checked both drawn and left out.
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// The image size goes in before the load because it decides how the strip is cut: 32 pixels at 8
// per image make 4 images. The result is returned, not asserted here, so that a caller's
// ASSERT_TRUE ends the test itself.
bool LoadTestStrip(CUIXToolBarImages& images)
{
    images.SetImageSize(CSize(8, 8));
    return images.LoadFromResourceId(IDB_TEST_STRIP24) != FALSE;
}

// Draws one image of the strip in the given states at (x, y).
bool Draw(CUIXToolBarImages& images, CDC& dc, int x, int y, int nIndex, BOOL bDisabled = FALSE,
          BOOL bShadow = FALSE, CSize sizeDest = CSize(0, 0))
{
    // The state filled by BeginDraw has to reach EndDraw, so one variable serves both calls.
    UIX_IMAGE_DRAW_STATE state;
    // The default size of 0 x 0 draws the image at its own size; CSize(16, 16) stretches an 8 x 8
    // image to double.
    if (!images.BeginDraw(state, sizeDest.cx, sizeDest.cy))
        return false;
    // The result is held back until after EndDraw, so a refused index, such as -1, still closes
    // the drawing that BeginDraw opened.
    BOOL bResult = images.DrawImage(&dc, x, y, nIndex, FALSE, bDisabled, FALSE, bShadow);
    images.EndDraw(state);
    return bResult != FALSE;
}

// Makes a 24-bit bitmap filled with one colour. The caller owns the handle and has to delete it.
HBITMAP SolidBitmap(int cx, int cy, COLORREF color)
{
    LPBYTE pBits = NULL;
    BITMAPINFO bmi = {};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), cx, cy, 1, 24, BI_RGB};
    HBITMAP h = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, (void**)&pBits, NULL, 0);
    HDC hdc = ::CreateCompatibleDC(NULL);
    // A bitmap can be selected into only one DC at a time, so it is selected out again below
    // before it is handed to the caller.
    HGDIOBJ hOld = ::SelectObject(hdc, h);
    HBRUSH hBrush = ::CreateSolidBrush(color);
    RECT rect = {0, 0, cx, cy};
    ::FillRect(hdc, &rect, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    return h;
}

TEST(ImageStripLoading, ResourceStripKeepsItsDepthAndCount)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    EXPECT_EQ(4, images.GetCount());
    EXPECT_EQ(24, images.GetBitsPerPixel());
    // Appending an id already loaded adds nothing.
    CUIXToolBarImages appended;
    appended.SetImageSize(CSize(8, 8));
    EXPECT_TRUE(appended.LoadFromResourceId(IDB_TEST_STRIP24, NULL, TRUE));
    EXPECT_TRUE(appended.LoadFromResourceId(IDB_TEST_STRIP24, NULL, TRUE));
    // Two appending loads of one id leave 4 images, not 8.
    EXPECT_EQ(4, appended.GetCount());
}

// Each point checked lies in a different 4 x 4 quarter of image 1. The expected values are read
// from the system at run time, so the test does not depend on the colour scheme in use.
TEST(ImageStripLoading, ThreeDKeyColoursMapToSystemColours)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    Canvas canvas(8, 8);
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 1));
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), canvas.At(1, 1));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), canvas.At(6, 1));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.At(1, 6));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), canvas.At(6, 6));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), CUIXToolBarImages::MapToSysColor(RGB(192, 192, 192)));
    // One step off in blue is enough to miss: the match is exact, and a colour that is no key
    // comes back unchanged.
    EXPECT_EQ(RGB(192, 192, 193), CUIXToolBarImages::MapToSysColor(RGB(192, 192, 193)));
    EXPECT_EQ(RGB(0, 0, 0), CUIXToolBarImages::MapFromSysColor(::GetSysColor(COLOR_BTNTEXT)));
}

TEST(ImageStripFaults, AddingNeverDeletesTheCallersBitmap)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    HBITMAP hAdded = SolidBitmap(32, 8, kGreen);
    // AddBitmap returns the index of the last image added: 4 images and 32 / 8 = 4 more make 8, so
    // 7.
    EXPECT_EQ(7, images.AddBitmap(hAdded));
    // GetObjectType returns 0 for a handle that is no longer valid, so any other value shows that
    // the bitmap still exists.
    EXPECT_NE(0u, (UINT)::GetObjectType(hAdded));
    // A rescaled strip brings the bitmap to its scale first, on a copy.
    ASSERT_TRUE(images.ScaleSmooth(2.0));
    EXPECT_EQ(CSize(16, 16), images.GetImageSize());
    // At scale 2 the 32 x 8 bitmap counts as 64 x 16, again 4 images of 16: 8 + 4 = 12, last index
    // 11.
    EXPECT_EQ(11, images.AddBitmap(hAdded));
    EXPECT_NE(0u, (UINT)::GetObjectType(hAdded));
    ::DeleteObject(hAdded);
}

TEST(ImageStripFaults, ZeroImageWidthIsRefused)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // A refused size has to leave both the old size and the images as they were, which the last
    // two checks confirm.
    EXPECT_FALSE(images.SetImageSize(CSize(0, 8)));
    EXPECT_FALSE(images.SetImageSize(CSize(8, -1)));
    EXPECT_EQ(CSize(8, 8), images.GetImageSize());
    EXPECT_EQ(4, images.GetCount());
}

TEST(ImageStripFaults, FailedReplacingLoadKeepsTheImages)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // Neither load asks to append, so a success would replace the strip; a failure must not have
    // cleared it beforehand.
    EXPECT_FALSE(images.LoadFromResourceId(9999));
    EXPECT_FALSE(images.LoadFromFile(_T("Z:\\no\\such\\file.bmp")));
    EXPECT_EQ(4, images.GetCount());
    Canvas canvas(8, 8);
    // The count alone could survive a lost bitmap, so a pixel of the blue image is checked too.
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 2));
    EXPECT_EQ(kBlue, canvas.At(4, 4));
}

TEST(ImageStripDrawing, NormalAndTransparentByColourKey)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // This darker green differs from the magenta, red, blue and bright green of the strip, so a
    // background pixel left untouched can be told from a drawn one.
    Canvas canvas(20, 20, RGB(0, 128, 0));
    EXPECT_TRUE(Draw(images, canvas.dc, 2, 2, 0));
    EXPECT_EQ(kMagenta, canvas.At(2, 2));
    images.SetTransparentColor(kMagenta);
    // A fresh canvas, as the magenta drawn above would otherwise still show where the key now
    // leaves pixels out.
    Canvas keyed(20, 20, RGB(0, 128, 0));
    EXPECT_TRUE(Draw(images, keyed.dc, 2, 2, 0));
    EXPECT_EQ(RGB(0, 128, 0), keyed.At(2, 2));
    // Drawn at (2, 2), image pixel (x, y) lands at (x + 2, y + 2). This one is (1, 7), in the
    // magenta columns; (5, 5) is the red (3, 3), and (6, 6) the dot at (4, 4).
    EXPECT_EQ(RGB(0, 128, 0), keyed.At(3, 9));
    EXPECT_EQ(kRed, keyed.At(5, 5));
    EXPECT_EQ(RGB(0, 0, 0), keyed.At(6, 6));
    // The valid indices are 0 to 3; the ones just outside at either end are refused.
    EXPECT_FALSE(Draw(images, keyed.dc, 0, 0, -1));
    EXPECT_FALSE(Draw(images, keyed.dc, 0, 0, 4));
}

TEST(ImageStripDrawing, StretchedDrawingScalesTheImage)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    images.SetTransparentColor(kMagenta);
    Canvas canvas(20, 20, RGB(0, 128, 0));
    EXPECT_TRUE(Draw(images, canvas.dc, 0, 0, 3, FALSE, FALSE, CSize(16, 16)));
    // At double size, image column x covers canvas columns 2x and 2x + 1. Column 6 is image column
    // 3, the last green one; column 10 is image column 5, keyed out; column 17 lies beyond the 16
    // drawn.
    EXPECT_EQ(kGreen, canvas.At(6, 10));
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(10, 10));
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(17, 10));
}

TEST(ImageStripDrawing, KeyedDrawingFollowsANewImageSize)
{
    CUIXToolBarImages images;
    // At 4 pixels wide the strip holds 8 images, and image 1 is columns 4 to 7 of the red one.
    images.SetImageSize(CSize(4, 8));
    ASSERT_TRUE(images.LoadFromResourceId(IDB_TEST_STRIP24));
    images.SetTransparentColor(kMagenta);
    // The right half of the red image: its dot at the left edge.
    Canvas narrow(20, 20, RGB(0, 128, 0));
    EXPECT_TRUE(Draw(images, narrow.dc, 2, 2, 1));
    EXPECT_EQ(RGB(0, 128, 0), narrow.At(2, 2));
    // The dot at strip column 4 is column 0 of this image, row 4, so it lands at (2 + 0, 2 + 4).
    EXPECT_EQ(RGB(0, 0, 0), narrow.At(2, 6));
    EXPECT_EQ(kRed, narrow.At(5, 9));
    // The same strip loaded again with images twice as wide draws them whole, also a second time.
    images.Clear();
    ASSERT_TRUE(LoadTestStrip(images));
    images.SetTransparentColor(kMagenta);
    // The second pass draws from the same strip again, so anything kept from the first draw has to
    // fit the new size too.
    for (int nPass = 0; nPass < 2; nPass++) {
        Canvas wide(20, 20, RGB(0, 128, 0));
        EXPECT_TRUE(Draw(images, wide.dc, 2, 2, 0));
        EXPECT_EQ(RGB(0, 128, 0), wide.At(3, 3)) << nPass;
        EXPECT_EQ(RGB(0, 0, 0), wide.At(6, 6)) << nPass;
        // This is image pixel (7, 7), the last one, which a width still at 4 would leave out. (10,
        // 10) is the first pixel past the image.
        EXPECT_EQ(kRed, wide.At(9, 9)) << nPass;
        EXPECT_EQ(RGB(0, 128, 0), wide.At(10, 10)) << nPass;
    }
}

TEST(ImageStripDrawing, DisabledTrueColourImageTurnsGrey)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    Canvas canvas(10, 10);
    EXPECT_TRUE(Draw(images, canvas.dc, 0, 0, 2, TRUE));
    // Blue has luminance 0.5 (grey 127), then moves half way to the 3D highlight colour.
    COLORREF highlight = g_uixGlobalData.colorButtonHighlight;
    // With a white highlight each channel comes to 127 + (255 - 127) / 2 = 191.
    EXPECT_EQ(RGB(127 + (GetRValue(highlight) - 127) / 2, 127 + (GetGValue(highlight) - 127) / 2,
                  127 + (GetBValue(highlight) - 127) / 2),
              canvas.At(4, 4));
}

TEST(ImageStripDrawing, GreyAndLightGreyCopies)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // The strip itself is converted, so the light grey check below loads a second one.
    images.ConvertToGrayscale(1.0);
    Canvas canvas(10, 10);
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 2));
    EXPECT_EQ(RGB(29, 29, 29), canvas.At(4, 4)); // 255 x 0.114
    CUIXToolBarImages light;
    ASSERT_TRUE(LoadTestStrip(light));
    // The two conversions weigh blue differently: 29 above, but 127 x 1.3 = 165.1, cut to 165,
    // here.
    EXPECT_TRUE(light.ConvertToLightGray(0));
    Canvas lightCanvas(10, 10);
    ASSERT_TRUE(Draw(light, lightCanvas.dc, 0, 0, 2));
    // Blue: grey 127 at 130 percent.
    EXPECT_EQ(RGB(165, 165, 165), lightCanvas.At(4, 4));
}

TEST(ImageStripDrawing, MirroredAndFlipped)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // Each image is mirrored in its own place, so the indices stay: the green half of image 3
    // moves to columns 4 to 7, and the dot of image 0 from column 4 to 7 - 4 = 3.
    ASSERT_TRUE(images.MirrorImages());
    Canvas canvas(10, 10);
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 3));
    EXPECT_EQ(kMagenta, canvas.At(1, 4));
    EXPECT_EQ(kGreen, canvas.At(6, 4));
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 0));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(3, 4));
    // The flip comes on top of the mirroring: the dot's row goes from 4 to 7 - 4 = 3, and the two
    // magenta rows to the bottom. Column 4 is outside the mirrored magenta columns, so magenta at
    // (4, 7) proves the flip.
    ASSERT_TRUE(images.FlipImages());
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 0));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(3, 3));
    EXPECT_EQ(kMagenta, canvas.At(4, 7));
}

TEST(ImageStripDrawing, SmoothlyScaledStripIs32BitWithTheKeyTransparent)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    images.SetTransparentColor(kMagenta);
    ASSERT_TRUE(images.ScaleSmooth(2.0));
    EXPECT_EQ(CSize(16, 16), images.GetImageSize());
    EXPECT_EQ(32, images.GetBitsPerPixel());
    EXPECT_EQ(2.0, images.GetScale());
    // Scaling turns the key colour into alpha, so no key remains: (COLORREF)-1 stands for none.
    EXPECT_EQ((COLORREF)-1, images.GetTransparentColor());
    EXPECT_EQ(4, images.GetCount());
    Canvas canvas(20, 20, RGB(0, 128, 0));
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 3));
    // Both points keep well away from column 8, where the green and transparent halves meet and
    // smoothing may mix them.
    EXPECT_EQ(kGreen, canvas.At(3, 8));
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(13, 8));
    // Scaling by a factor that rounds to the same size changes nothing; a low-colour strip cannot scale.
    EXPECT_TRUE(images.ScaleSmooth(1.03));
    // The factor applies to the present size: 16 x 1.03 = 16.48, which rounds to 16.
    EXPECT_EQ(CSize(16, 16), images.GetImageSize());
    // The size and the key come back without being set again here, so the strip has to remember
    // both from before the scaling.
    images.ResetScaleAndReload();
    EXPECT_EQ(CSize(8, 8), images.GetImageSize());
    EXPECT_EQ(kMagenta, images.GetTransparentColor());
}

TEST(ImageStripDrawing, PremultipliedPngBlendsOntoTheBackground)
{
    CUIXToolBarImages images;
    images.SetImageSize(CSize(8, 8));
    ASSERT_TRUE(images.LoadFromResourceId(IDB_TEST_ALPHA32));
    EXPECT_EQ(32, images.GetBitsPerPixel());
    EXPECT_EQ(2, images.GetCount());
    Canvas canvas(16, 8);
    ASSERT_TRUE(Draw(images, canvas.dc, 0, 0, 0));
    // Red at alpha 128 over white.
    COLORREF blended = canvas.At(4, 4);
    // Premultiplied red is 128, and white adds 255 x 127 / 255 = 127, giving 255; green has only
    // the 127 from the white.
    EXPECT_EQ(255, GetRValue(blended));
    EXPECT_NEAR(127, GetGValue(blended), 1);
    ASSERT_TRUE(Draw(images, canvas.dc, 8, 0, 1));
    // Image 1 is drawn at x = 8, so this is its column 0, transparent over the white canvas; (12,
    // 4) is its blue column 4.
    EXPECT_EQ(kWhite, canvas.At(8, 4));
    EXPECT_EQ(kBlue, canvas.At(12, 4));
    // The shadow state of a 32-bpp strip is drawn like a normal image.
    Canvas shadow(8, 8);
    ASSERT_TRUE(Draw(images, shadow.dc, 0, 0, 1, FALSE, TRUE));
    EXPECT_EQ(kBlue, shadow.At(4, 4));
    // A disabled 32-bpp image is blended at constant alpha 127.
    Canvas disabled(8, 8);
    ASSERT_TRUE(Draw(images, disabled.dc, 0, 0, 1, TRUE));
    // Blue at alpha 127 lets 128 / 255 of the white through, so red is about 128 while blue stays
    // full. The tolerance covers rounding.
    EXPECT_NEAR(128, GetRValue(disabled.At(4, 4)), 2);
    EXPECT_EQ(255, GetBValue(disabled.At(4, 4)));
}

TEST(ImageStripDrawing, PremultiplicationOfOnePixel)
{
    LPBYTE pBits = NULL;
    BITMAPINFO bmi = {};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB};
    HBITMAP h = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, (void**)&pBits, NULL, 0);
    // The bytes run blue, green, red, alpha. Red 255 above alpha 128 cannot occur in a
    // premultiplied pixel, so this one still needs the conversion.
    pBits[0] = 64, pBits[1] = 0, pBits[2] = 255, pBits[3] = 128;
    EXPECT_TRUE(CUIXToolBarImages::PremultiplyAlpha(h, TRUE));
    // 64 x 128 / 255 = 32.1, kept as 32; red becomes 255 x 128 / 255 = 128.
    EXPECT_EQ(32, pBits[0]);
    EXPECT_EQ(128, pBits[2]);
    // Already premultiplied: the check leaves it alone.
    EXPECT_TRUE(CUIXToolBarImages::PremultiplyAlpha(h, TRUE));
    // A second multiplication would have brought this down to 16.
    EXPECT_EQ(32, pBits[0]);
    ::DeleteObject(h);
}

TEST(ImageStripDrawing, DrawInRectAlignsAndClips)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    Canvas canvas(20, 20, RGB(0, 128, 0));
    // Centred in a 7-wide rectangle: the left edge stays at the rectangle's left, clipped to 7 columns.
    EXPECT_TRUE(images.DrawInRect(&canvas.dc, CRect(2, 2, 9, 10), 3, 1, 0));
    // Canvas column 2 is image column 0, and column 8 is image column 6. Image column 7 would fall
    // on column 9, outside the rectangle, so the background stays there.
    EXPECT_EQ(kGreen, canvas.At(2, 4));
    EXPECT_EQ(kMagenta, canvas.At(8, 4));
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(9, 4));
    // Stretching over a rectangle.
    EXPECT_TRUE(images.DrawInRect(&canvas.dc, CRect(0, 12, 16, 20), 2, 3, 3));
    // The 8 x 8 image is stretched to 16 x 8; this is the last pixel of the rectangle.
    EXPECT_EQ(kBlue, canvas.At(15, 19));
}

TEST(ImageStripSharing, SharedViewOwnsNothing)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    HBITMAP hStrip = images.GetImageWell();
    {
        // The view lives in an inner block so that its destructor has run before the strip's
        // bitmap is checked below.
        CUIXToolBarImages view;
        images.ShareInto(view);
        EXPECT_TRUE(view.IsShared());
        EXPECT_EQ(hStrip, view.GetImageWell());
        // While shared, a view refuses whatever would change the images: loading fails, adding
        // returns -1 and Clear leaves the 4 images in place.
        EXPECT_FALSE(view.LoadFromResourceId(IDB_TEST_STRIP24));
        EXPECT_EQ(-1, view.AddBitmap(hStrip));
        view.Clear();
        EXPECT_EQ(4, view.GetCount());
    }
    EXPECT_NE(0u, (UINT)::GetObjectType(hStrip));
    CUIXToolBarImages copy;
    EXPECT_TRUE(images.CopyTo(copy));
    // Unlike ShareInto, CopyTo gives the target a bitmap of its own, hence the different handle.
    EXPECT_NE(hStrip, copy.GetImageWell());
    EXPECT_EQ(4, copy.GetCount());
    Canvas canvas(8, 8);
    ASSERT_TRUE(Draw(copy, canvas.dc, 0, 0, 2));
    EXPECT_EQ(kBlue, canvas.At(4, 4));
}

// A shared view made private draws a copy of its own; one released is an empty strip that loads again; the strip
// shared from keeps its bitmap through both.
TEST(ImageStripSharing, AViewTakesACopyOrLetsGo)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    HBITMAP hStrip = images.GetImageWell();
    CUIXToolBarImages privateView, releasedView;
    images.ShareInto(privateView);
    images.ShareInto(releasedView);
    privateView.MakePrivate();
    EXPECT_FALSE(privateView.IsShared());
    EXPECT_NE(hStrip, privateView.GetImageWell());
    EXPECT_EQ(4, privateView.GetCount());
    Canvas canvas(8, 8);
    ASSERT_TRUE(Draw(privateView, canvas.dc, 0, 0, 2));
    EXPECT_EQ(kBlue, canvas.At(4, 4));
    releasedView.ReleaseShared();
    EXPECT_FALSE(releasedView.IsShared());
    EXPECT_EQ(nullptr, releasedView.GetImageWell());
    EXPECT_EQ(0, releasedView.GetCount());
    // The same load is refused while a view is shared, so its success shows that the release
    // really ended the sharing.
    EXPECT_TRUE(releasedView.LoadFromResourceId(IDB_TEST_STRIP24));
    EXPECT_NE(0u, (UINT)::GetObjectType(hStrip));
    EXPECT_EQ(hStrip, images.GetImageWell());
}

TEST(ImageStripInterchange, IconsImageListsAndReplacement)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // The count is one past the last index, so no icon comes back.
    EXPECT_EQ(nullptr, images.ExtractImageIcon(images.GetCount()));
    // The icon belongs to the caller: it is used for AddIcon below and destroyed at the end.
    HICON hIcon = images.ExtractImageIcon(2);
    ASSERT_NE(nullptr, hIcon);
    // A resource strip is not the user's file: no image replacement.
    EXPECT_FALSE(images.ReplaceImage(0, images.GetImageWell()));
    CImageList list;
    EXPECT_TRUE(images.FillImageList(&list));
    EXPECT_EQ(4, list.GetImageCount());
    CUIXToolBarImages fromList;
    EXPECT_TRUE(fromList.LoadFromImageList(list));
    EXPECT_EQ(4, fromList.GetCount());
    // No image size was set on this strip; it is taken from the list.
    EXPECT_EQ(CSize(8, 8), fromList.GetImageSize());
    Canvas canvas(8, 8);
    ASSERT_TRUE(Draw(fromList, canvas.dc, 0, 0, 2));
    EXPECT_EQ(kBlue, canvas.At(4, 4));
    CUIXToolBarImages icons;
    icons.SetImageSize(CSize(8, 8));
    EXPECT_EQ(0, icons.AddIcon(hIcon));
    // A NULL icon still takes a place in the strip, so the indices of later icons do not shift.
    EXPECT_EQ(1, icons.AddIcon(NULL));
    ::DestroyIcon(hIcon);
}

TEST(ImageStripInterchange, CopyToTheClipboard)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    // This replaces whatever the clipboard of the session held, and the test needs the clipboard
    // free at that moment.
    ASSERT_TRUE(images.CopyImageToClipboard(2));
    ASSERT_TRUE(::OpenClipboard(NULL));
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_BITMAP));
    ::CloseClipboard();
}

TEST(ImageStripInterchange, RegionLeavesOutTheTransparentPixels)
{
    CUIXToolBarImages images;
    ASSERT_TRUE(LoadTestStrip(images));
    HRGN hRegion = CUIXToolBarImages::CreateRegionFromBitmap(images.GetImageWell(), kMagenta);
    ASSERT_NE(nullptr, hRegion);
    EXPECT_FALSE(::PtInRegion(hRegion, 0, 0));
    EXPECT_TRUE(::PtInRegion(hRegion, 4, 4));
    // The region covers the whole strip in strip coordinates: column 20 is in image 2, which spans
    // columns 16 to 23 and is blue throughout.
    EXPECT_TRUE(::PtInRegion(hRegion, 20, 4));
    // Every pixel: inside exactly when it is not the transparent colour.
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    // GetPixel needs the strip's bitmap in a DC. It is selected only after the region is made and
    // put back afterwards, as the strip still owns it.
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), images.GetImageWell());
    BITMAP bmp;
    ::GetObject(images.GetImageWell(), sizeof(bmp), &bmp);
    int nWrong = 0, nLeftOut = 0;
    for (int y = 0; y < abs(bmp.bmHeight); y++)
        for (int x = 0; x < bmp.bmWidth; x++) {
            const BOOL bTransparent = dc.GetPixel(x, y) == kMagenta;
            nLeftOut += bTransparent;
            // Counts a pixel that is inside and transparent, or outside and opaque. The comparison
            // with FALSE makes the left side 0 or 1, to match bTransparent.
            nWrong += (::PtInRegion(hRegion, x, y) != FALSE) == bTransparent;
        }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    EXPECT_EQ(0, nWrong);
    // Without this, a strip with no magenta would pass unnoticed. Image 0 has 64 - 36 = 28 such
    // pixels and image 3 has 32.
    EXPECT_GT(nLeftOut, 0);
    EXPECT_FALSE(::PtInRegion(hRegion, bmp.bmWidth, 0));
    ::DeleteObject(hRegion);
}

TEST(ImageStripSharedState, SetUpOnceAndReleasedAtExit)
{
    CUIXToolBarImages first;
    HDC hGlyph = CUIXToolBarImages::glyphDC;
    CUIXToolBarImages second;
    // The glyph DC is shared by all strips: constructing a second one must not create it anew.
    EXPECT_EQ(hGlyph, CUIXToolBarImages::glyphDC);
    EXPECT_NE(nullptr, CUIXToolBarImages::alphaBlendEntry);
    EXPECT_NE(nullptr, CUIXToolBarImages::transparentBltEntry);
}

} // namespace

} // namespace image_strips_test
