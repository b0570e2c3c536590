// CImage: DIB sections of each orientation, PNG saved and loaded back (file and stream) with the alpha channel
// kept as stored, failing loads, and drawing by alpha, transparent colour and copy, checked by pixels.
#include <atlimage.h>

#include "testing_support.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace image_test {

namespace {

// A 32-bit top-down DIB section selected into a memory DC; pixels read straight from the bits (0xAARRGGBB).
class Canvas
{
public:
    Canvas(int width, int height, DWORD fill) : m_width(width)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        m_dc = CreateCompatibleDC(NULL);
        m_bitmap = CreateDIBSection(m_dc, &bmi, DIB_RGB_COLORS, (void**)&m_bits, NULL, 0);
        m_old = SelectObject(m_dc, m_bitmap);
        for (int i = 0; i < width * height; i++)
            m_bits[i] = fill;
    }
    ~Canvas()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    DWORD at(int x, int y) const
    {
        GdiFlush();
        return m_bits[y * m_width + x] & 0xFFFFFF;
    }

private:
    int m_width;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};

DWORD& Pixel32(CImage& image, int x, int y) { return *static_cast<DWORD*>(image.GetPixelAddress(x, y)); }

// GDI+'s container format id of PNG.
const GUID kImageFormatPng = { 0xB96B3CAF, 0x0728, 0x11D3, { 0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E } };

// Four pixels that a lossy or premultiplying path would change: full, half and no alpha.
const DWORD kArgb[4] = { 0xFF102030, 0x80FF8040, 0x00000000, 0x40204060 };

void FillArgb(CImage& image)
{
    for (int i = 0; i < 4; i++)
        Pixel32(image, i % 2, i / 2) = kArgb[i];
}

} // namespace

TEST(CImage, OrientationDecidesThePitchAndRowZeroIsTheTopRow)
{
    struct Case { int height; bool topDown; } cases[] = { { 3, false }, { -3, true } };
    for (const Case& c : cases) {
        CImage image;
        ASSERT_TRUE(image.Create(2, c.height, 24));
        EXPECT_EQ(image.GetHeight(), 3);
        EXPECT_EQ(image.GetBPP(), 24);
        EXPECT_EQ(image.GetPitch(), c.topDown ? 8 : -8);
        BYTE* top = static_cast<BYTE*>(image.GetPixelAddress(0, 0));
        top[0] = 0x11; top[1] = 0x22; top[2] = 0x33;   // B, G, R
        EXPECT_EQ(image.GetPixel(0, 0), RGB(0x33, 0x22, 0x11));
        EXPECT_EQ(image.GetPixel(0, 2), RGB(0, 0, 0));
        image.SetPixel(1, 2, RGB(1, 2, 3));
        BYTE* bottom = static_cast<BYTE*>(image.GetPixelAddress(1, 2));
        EXPECT_EQ(bottom[2], 1);
        EXPECT_EQ(bottom[0], 3);
    }
}

TEST(CImage, CreateRefusesAlphaOnlyFormatsAndBadSizes)
{
    CImage image;
    EXPECT_FALSE(image.Create(4, 4, 24, CImage::createAlphaChannel));
    EXPECT_FALSE(image.Create(0, 4, 32));
    EXPECT_FALSE(image.Create(4, 4, 12));
    EXPECT_TRUE(image.IsNull());
    ASSERT_TRUE(image.Create(4, 4, 32, CImage::createAlphaChannel));
    EXPECT_TRUE(image.HasAlphaChannel());
    EXPECT_TRUE(image.IsDIBSection());
}

TEST(CImage, PngKeepsStraightAlphaThroughFileAndStream)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"alpha.png");
    {
        CImage image;
        ASSERT_TRUE(image.Create(2, 2, 32, CImage::createAlphaChannel));
        FillArgb(image);
        ASSERT_EQ(image.Save(path.c_str()), S_OK);
    }
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');   // the extension chose the PNG encoder
    EXPECT_EQ(bytes[2], 'N');

    CImage fromFile;
    ASSERT_EQ(fromFile.Load(path.c_str()), S_OK);
    IStream* stream = SHCreateMemStream(bytes.data(), (UINT)bytes.size());
    ASSERT_NE(stream, nullptr);
    CImage fromStream;
    ASSERT_EQ(fromStream.Load(stream), S_OK);
    stream->Release();

    for (CImage* loaded : { &fromFile, &fromStream }) {
        EXPECT_EQ(loaded->GetWidth(), 2);
        EXPECT_EQ(loaded->GetHeight(), 2);
        EXPECT_EQ(loaded->GetBPP(), 32);
        EXPECT_TRUE(loaded->HasAlphaChannel());
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(Pixel32(*loaded, i % 2, i / 2), kArgb[i]) << "pixel " << i;
    }
}

TEST(CImage, OpaquePngLoadsAsTwentyFourBits)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"rgb.png");
    {
        CImage image;
        ASSERT_TRUE(image.Create(3, 1, 24));
        image.SetPixel(0, 0, RGB(255, 0, 0));
        image.SetPixel(1, 0, RGB(0, 255, 0));
        image.SetPixel(2, 0, RGB(1, 2, 3));
        ASSERT_EQ(image.Save(path.c_str(), kImageFormatPng), S_OK);
    }
    CImage loaded;
    ASSERT_EQ(loaded.Load(path.c_str()), S_OK);
    EXPECT_EQ(loaded.GetBPP(), 24);
    EXPECT_FALSE(loaded.HasAlphaChannel());
    EXPECT_EQ(loaded.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(loaded.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(loaded.GetPixel(2, 0), RGB(1, 2, 3));
}

TEST(CImage, DamagedOrMissingInputFailsAndLeavesNoImage)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"whole.png");
    {
        CImage image;
        ASSERT_TRUE(image.Create(8, 8, 32, CImage::createAlphaChannel));
        ASSERT_EQ(image.Save(path.c_str()), S_OK);
    }
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    struct Case { const char* name; size_t keep; } cases[] = { { "header only", 8 }, { "half", bytes.size() / 2 },
                                                               { "empty", 0 } };
    for (const Case& c : cases) {
        std::wstring cut = dir.File(L"cut.png");
        WriteWholeFile(cut, bytes.data(), c.keep);
        CImage image;
        ASSERT_TRUE(image.Create(2, 2, 24));   // a load replaces what was held, also when it fails
        EXPECT_TRUE(FAILED(image.Load(cut.c_str()))) << c.name;
        EXPECT_TRUE(image.IsNull()) << c.name;
    }
    CImage image;
    EXPECT_TRUE(FAILED(image.Load(dir.File(L"none.png").c_str())));
    EXPECT_TRUE(image.IsNull());
}

TEST(CImage, DrawBlendsCopiesOrLeavesOutTheTransparentColour)
{
    // A premultiplied half-transparent red over white gives (255, 127, 127) within rounding.
    CImage alpha;
    ASSERT_TRUE(alpha.Create(1, 1, 32, CImage::createAlphaChannel));
    Pixel32(alpha, 0, 0) = 0x80800000;
    Canvas blended(2, 1, 0xFFFFFF);
    ASSERT_TRUE(alpha.Draw(blended.dc(), 1, 0));
    DWORD c = blended.at(1, 0);
    EXPECT_NEAR((int)((c >> 16) & 0xFF), 255, 1);
    EXPECT_NEAR((int)((c >> 8) & 0xFF), 127, 1);
    EXPECT_NEAR((int)(c & 0xFF), 127, 1);
    EXPECT_EQ(blended.at(0, 0), 0xFFFFFFu);

    // Without the alpha flag the same image is copied as it is.
    alpha.SetHasAlphaChannel(false);
    Canvas copied(1, 1, 0xFFFFFF);
    ASSERT_TRUE(alpha.Draw(copied.dc(), 0, 0));
    EXPECT_EQ(copied.at(0, 0), 0x800000u);

    // An 8-bit image with palette index 0 transparent: only the other pixel reaches the canvas.
    CImage indexed;
    ASSERT_TRUE(indexed.Create(2, 1, 8));
    RGBQUAD colours[2] = { { 0, 255, 0, 0 }, { 255, 0, 0, 0 } };   // green, blue
    indexed.SetColorTable(0, 2, colours);
    indexed.SetPixelIndexed(0, 0, 0);
    indexed.SetPixelIndexed(1, 0, 1);
    EXPECT_EQ(indexed.SetTransparentColor(0), -1);
    Canvas keyed(2, 1, 0x123456);
    ASSERT_TRUE(indexed.Draw(keyed.dc(), 0, 0));
    EXPECT_EQ(keyed.at(0, 0), 0x123456u);
    EXPECT_EQ(keyed.at(1, 0), 0x0000FFu);
}

TEST(CImage, AttachTakesOwnershipAndDetachGivesItBack)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 4;
    bmi.bmiHeader.biHeight = -2;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &bits, NULL, 0);
    ASSERT_NE(hBitmap, (HBITMAP)NULL);

    CImage image;
    image.Attach(hBitmap, CImage::DIBOR_TOPDOWN);
    EXPECT_EQ(image.GetWidth(), 4);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(image.GetPitch(), 16);
    EXPECT_EQ(image.GetBits(), bits);
    EXPECT_EQ((HBITMAP)image, hBitmap);
    HDC hDC = image.GetDC();
    EXPECT_EQ(image.GetDC(), hDC);   // nested use shares the DC
    image.ReleaseDC();
    image.ReleaseDC();
    EXPECT_EQ(image.Detach(), hBitmap);
    EXPECT_TRUE(image.IsNull());
    BITMAP bm;
    EXPECT_EQ(GetObject(hBitmap, sizeof(bm), &bm), (int)sizeof(bm));   // still alive: the caller owns it
    DeleteObject(hBitmap);
}

} // namespace image_test
