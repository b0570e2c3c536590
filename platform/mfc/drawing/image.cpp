// CImage: a DIB section with loading and saving through GDI+.
#include <atlimage.h>

#include <algorithm>
#include <vector>

// The GDI+ headers use min and max unqualified; the project builds with NOMINMAX.
namespace Gdiplus {
using std::max;
using std::min;
}
#include <gdiplus.h>

namespace {

// The result of the first call is cached in a local static, whose initialisation the language
// makes thread-safe. A failed start is therefore remembered and not tried again.
bool StartGdiplus()
{
    // Started once, never shut down: images may be loaded by static objects until the process ends.
    static const bool started = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, NULL) == Gdiplus::Ok;
    }();
    return started;
}

HRESULT HResultFromStatus(Gdiplus::Status status)
{
    switch (status) {
    case Gdiplus::Ok: return S_OK;
    case Gdiplus::InvalidParameter: return E_INVALIDARG;
    case Gdiplus::OutOfMemory: return E_OUTOFMEMORY;
    case Gdiplus::FileNotFound: return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    // A last error of 0 would convert to S_OK and report a failure as success, so
    // ERROR_GEN_FAILURE takes its place.
    case Gdiplus::Win32Error: return HRESULT_FROM_WIN32(::GetLastError() != 0 ? ::GetLastError() : ERROR_GEN_FAILURE);
    default: return E_FAIL;
    }
}

// The encoder for a container format, or for a file name's extension when the format is GUID_NULL.
bool FindEncoder(REFGUID guidFileType, LPCTSTR pszFileName, CLSID* pClsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The size is in bytes and exceeds count * sizeof(ImageCodecInfo), because the strings that
    // the entries point to lie in the same block. The buffer must outlive every use of codecs.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;

    GUID format = guidFileType;
    if (format == GUID_NULL) {
        // PNG is the fallback when there is no file name, no extension, or an extension that no
        // encoder lists.
        format = Gdiplus::ImageFormatPNG;
        LPCTSTR ext = pszFileName != NULL ? ::wcsrchr(pszFileName, L'.') : NULL;
        if (ext != NULL) {
            CString pattern = CString(_T("*")) + ext;
            pattern.MakeUpper();
            for (UINT i = 0; i < count; i++) {
                CString list = codecs[i].FilenameExtension;
                list.MakeUpper();
                list = _T(";") + list + _T(";");
                // The semicolons on both sides force a whole-entry match: "photo.tif" becomes
                // ";*.TIF;", which is found in ";*.TIF;*.TIFF;" but would not match a list holding
                // just "*.TIFF".
                if (list.Find(_T(";") + pattern + _T(";")) >= 0) {
                    format = codecs[i].FormatID;
                    break;
                }
            }
        }
    }
    for (UINT i = 0; i < count; i++) {
        if (codecs[i].FormatID == format) {
            *pClsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

// The transparent colour starts at -1, meaning none, because 0 is a valid palette index.
CImage::CImage()
    : m_hBitmap(NULL), m_pBits(NULL), m_nWidth(0), m_nHeight(0), m_nPitch(0), m_nBPP(0), m_bIsDIBSection(false),
      m_bHasAlphaChannel(false), m_iTransparentColor(-1), m_hDC(NULL), m_nDCRefCount(0), m_hOldBitmap(NULL)
{
}

// The image owns its bitmap, so a caller who wants to keep the handle must take it with Detach
// first.
CImage::~CImage()
{
    Destroy();
}

/////////////////////////////////////////////////////////////////////////////
// Ownership

void CImage::Attach(HBITMAP hBitmap, DIBOrientation eOrientation)
{
    // Attaching the bitmap already held must stop here, or Destroy would delete the very handle
    // being attached.
    if (hBitmap == m_hBitmap)
        return;
    Destroy();
    m_hBitmap = hBitmap;
    UpdateBitmapInfo(eOrientation);
}

HBITMAP CImage::Detach()
{
    // The bitmap cannot leave while it is selected into the image's DC.
    if (m_hDC != NULL) {
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteDC(m_hDC);
        // A DC handed out earlier by GetDC is dead from here on. A late ReleaseDC is harmless,
        // since it returns at once when m_hDC is NULL.
        m_hDC = NULL;
        m_nDCRefCount = 0;
    }
    HBITMAP hBitmap = m_hBitmap;
    m_hBitmap = NULL;
    m_pBits = NULL;
    m_nWidth = m_nHeight = m_nPitch = m_nBPP = 0;
    m_bIsDIBSection = false;
    m_bHasAlphaChannel = false;
    m_iTransparentColor = -1;
    return hBitmap;
}

void CImage::Destroy()
{
    // Going through Detach deselects the bitmap and resets the fields first; GDI does not delete a
    // bitmap that is still selected into a DC.
    HBITMAP hBitmap = Detach();
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
}

void CImage::UpdateBitmapInfo(DIBOrientation eOrientation)
{
    DIBSECTION ds;
    ::ZeroMemory(&ds, sizeof(ds));
    // GetObject returns the number of bytes it filled in: the full DIBSECTION for a DIB section,
    // but just a BITMAP for a device-dependent bitmap. That difference tells the two kinds apart.
    int n = ::GetObject(m_hBitmap, sizeof(DIBSECTION), &ds);
    m_bIsDIBSection = n == (int)sizeof(DIBSECTION) && ds.dsBm.bmBits != NULL;
    if (!m_bIsDIBSection) {
        BITMAP bm;
        ::ZeroMemory(&bm, sizeof(bm));
        ::GetObject(m_hBitmap, sizeof(BITMAP), &bm);
        m_nWidth = bm.bmWidth;
        m_nHeight = bm.bmHeight;
        m_nBPP = bm.bmBitsPixel;
        // A device-dependent bitmap has no memory that can be addressed, so pitch and pointer stay
        // empty. SetPixelIndexed relies on the NULL pointer to do nothing.
        m_nPitch = 0;
        m_pBits = NULL;
        return;
    }
    m_nWidth = ds.dsBm.bmWidth;
    m_nHeight = abs(ds.dsBm.bmHeight);
    m_nBPP = ds.dsBm.bmBitsPixel;
    // DIB rows are padded to 4 bytes. With 5 pixels at 24 bits, (120 + 31) / 32 = 4 DWORDs, which
    // gives 16 bytes for 15 bytes of pixels.
    int stride = ((m_nWidth * m_nBPP + 31) / 32) * 4;
    bool bottomUp;
    if (eOrientation == DIBOR_TOPDOWN)
        bottomUp = false;
    else if (eOrientation == DIBOR_BOTTOMUP)
        bottomUp = true;
    else
        bottomUp = ds.dsBmih.biHeight > 0;
    // m_pBits points at the top visible row and adding m_nPitch moves one row down, whichever way
    // the memory runs. For a bottom-up image with stride 16 and height 4, m_pBits is 48 bytes in
    // and the pitch is -16, so row 3 lands on the first byte.
    if (bottomUp) {
        m_nPitch = -stride;
        m_pBits = (BYTE*)ds.dsBm.bmBits + (INT_PTR)stride * (m_nHeight - 1);
    } else {
        m_nPitch = stride;
        m_pBits = ds.dsBm.bmBits;
    }
}

/////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CImage::Create(int nWidth, int nHeight, int nBPP, DWORD dwFlags)
{
    return CreateEx(nWidth, nHeight, nBPP, BI_RGB, NULL, dwFlags);
}

// A positive height makes a bottom-up DIB, a negative one a top-down DIB, as for BITMAPINFOHEADER.
BOOL CImage::CreateEx(int nWidth, int nHeight, int nBPP, DWORD eCompression, const DWORD* pdwBitmasks,
                      DWORD dwFlags)
{
    // The arguments are checked before Destroy, so a rejected call leaves the current image as it
    // was. Once past the checks the old image is gone, even if the DIB section then cannot be
    // created.
    if (nWidth <= 0 || nHeight == 0)
        return FALSE;
    if (nBPP != 1 && nBPP != 4 && nBPP != 8 && nBPP != 16 && nBPP != 24 && nBPP != 32)
        return FALSE;
    if ((dwFlags & createAlphaChannel) != 0 && (nBPP != 32 || eCompression != BI_RGB))
        return FALSE;
    if (eCompression != BI_RGB && (eCompression != BI_BITFIELDS || pdwBitmasks == NULL || (nBPP != 16 && nBPP != 32)))
        return FALSE;

    Destroy();
    int nColors = nBPP <= 8 ? 1 << nBPP : 0;
    // There is room for at least three entries after the header, because BI_BITFIELDS stores its
    // red, green and blue masks where a palette would be.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * (nColors > 0 ? nColors : 3));
    auto* bmi = reinterpret_cast<BITMAPINFO*>(info.data());
    bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi->bmiHeader.biWidth = nWidth;
    bmi->bmiHeader.biHeight = nHeight;
    bmi->bmiHeader.biPlanes = 1;
    bmi->bmiHeader.biBitCount = (WORD)nBPP;
    bmi->bmiHeader.biCompression = eCompression;
    if (eCompression == BI_BITFIELDS)
        ::CopyMemory(bmi->bmiColors, pdwBitmasks, 3 * sizeof(DWORD));
    // Palette images start with a grey ramp from black to white.
    for (int i = 0; i < nColors; i++) {
        // The division maps the last index to exactly 255: at 4 bits the step is 255 / 15 = 17,
        // and at 1 bit the two entries are 0 and 255.
        BYTE level = (BYTE)(i * 255 / (nColors - 1));
        bmi->bmiColors[i].rgbRed = bmi->bmiColors[i].rgbGreen = bmi->bmiColors[i].rgbBlue = level;
    }
    bmi->bmiHeader.biClrUsed = (DWORD)nColors;

    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hBitmap == NULL)
        return FALSE;
    // pBits is not kept, because Attach reads the address back from the bitmap. The orientation is
    // passed explicitly, taken from the sign of the requested height.
    Attach(hBitmap, nHeight < 0 ? DIBOR_TOPDOWN : DIBOR_BOTTOMUP);
    // This must follow Attach, which goes through Destroy and Detach and so clears the flag.
    m_bHasAlphaChannel = (dwFlags & createAlphaChannel) != 0;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Loading and saving

namespace {

// Copies a decoded GDI+ bitmap into a new DIB section of the image.
HRESULT CopyFromGdiplus(CImage& image, Gdiplus::Bitmap& bitmap)
{
    UINT width = bitmap.GetWidth();
    UINT height = bitmap.GetHeight();
    // Refuses empty images and sides above 32767 pixels before anything is allocated.
    if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF)
        return E_FAIL;
    Gdiplus::PixelFormat source = bitmap.GetPixelFormat();
    Gdiplus::PixelFormat target;
    int bpp;
    DWORD flags = 0;
    // The order of the tests matters: formats with alpha come first, so a 16-bit ARGB1555 source
    // widens to 32 bits and keeps its alpha. Indexed sources keep their depth, and what remains
    // becomes 32-bit or 24-bit RGB; 48-bit colour, for example, drops to 24.
    if (Gdiplus::IsAlphaPixelFormat(source)) {
        target = PixelFormat32bppARGB;
        bpp = 32;
        flags = CImage::createAlphaChannel;
    } else if (Gdiplus::IsIndexedPixelFormat(source)) {
        target = source;
        bpp = (int)Gdiplus::GetPixelFormatSize(source);
    } else if (Gdiplus::GetPixelFormatSize(source) == 32) {
        target = PixelFormat32bppRGB;
        bpp = 32;
    } else {
        target = PixelFormat24bppRGB;
        bpp = 24;
    }
    if (!image.Create((int)width, (int)height, bpp, flags))
        return E_OUTOFMEMORY;

    if (bpp <= 8) {
        INT paletteSize = bitmap.GetPaletteSize();
        if (paletteSize > 0) {
            std::vector<BYTE> buffer((size_t)paletteSize);
            auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.data());
            if (bitmap.GetPalette(palette, paletteSize) == Gdiplus::Ok) {
                // The count is limited to what the new image's table can hold, such as 16 entries
                // at 4 bits.
                UINT n = std::min<UINT>(palette->Count, 1u << bpp);
                std::vector<RGBQUAD> colours(n);
                for (UINT i = 0; i < n; i++) {
                    Gdiplus::ARGB c = palette->Entries[i];
                    // ARGB packs alpha in the top byte and blue in the lowest: 0xFF336699 gives
                    // blue 0x99, green 0x66 and red 0x33. The alpha byte is dropped, as a DIB
                    // palette entry has no use for it.
                    colours[i].rgbBlue = (BYTE)c;
                    colours[i].rgbGreen = (BYTE)(c >> 8);
                    colours[i].rgbRed = (BYTE)(c >> 16);
                    colours[i].rgbReserved = 0;
                }
                if (n > 0)
                    image.SetColorTable(0, n, colours.data());
            }
        }
    }

    Gdiplus::Rect rect(0, 0, (INT)width, (INT)height);
    Gdiplus::BitmapData data;
    // Locking with the target format makes GDI+ convert the pixels, so the rows below already have
    // the layout of the DIB section.
    Gdiplus::Status status = bitmap.LockBits(&rect, Gdiplus::ImageLockModeRead, target, &data);
    if (status != Gdiplus::Ok) {
        // The image was created but holds no pixels yet; destroying it means a failed load leaves
        // an empty image, not a blank one.
        image.Destroy();
        return HResultFromStatus(status);
    }
    // Rounds up to whole bytes without the row padding: 10 pixels at 1 bit give (10 + 7) / 8 = 2
    // bytes. Rows are copied one by one because the two buffers can differ in stride and
    // direction.
    size_t rowBytes = ((size_t)width * bpp + 7) / 8;
    for (UINT y = 0; y < height; y++) {
        const BYTE* from = (const BYTE*)data.Scan0 + (INT_PTR)y * data.Stride;
        ::CopyMemory(image.GetPixelAddress(0, (int)y), from, rowBytes);
    }
    bitmap.UnlockBits(&data);
    return S_OK;
}

// Takes ownership of the bitmap and deletes it on success and failure alike. GDI+ constructors do
// not throw, so a file or stream that could not be decoded shows up in GetLastStatus.
HRESULT LoadGdiplus(CImage& image, Gdiplus::Bitmap* bitmap)
{
    if (bitmap == NULL)
        return E_OUTOFMEMORY;
    Gdiplus::Status status = bitmap->GetLastStatus();
    HRESULT hr = status == Gdiplus::Ok ? CopyFromGdiplus(image, *bitmap) : HResultFromStatus(status);
    delete bitmap;
    return hr;
}

} // namespace

HRESULT CImage::Load(LPCTSTR pszFileName)
{
    // The old image goes first, so any failure below leaves the object empty.
    Destroy();
    if (pszFileName == NULL)
        return E_INVALIDARG;
    if (!StartGdiplus())
        return E_FAIL;
    // GDI+ keeps the file open as long as its bitmap exists. Since the pixels are copied and the
    // bitmap is deleted, the file is free again when Load returns.
    return LoadGdiplus(*this, new Gdiplus::Bitmap(pszFileName));
}

HRESULT CImage::Load(IStream* pStream)
{
    Destroy();
    if (pStream == NULL)
        return E_INVALIDARG;
    if (!StartGdiplus())
        return E_FAIL;
    return LoadGdiplus(*this, new Gdiplus::Bitmap(pStream));
}

void CImage::LoadFromResource(HINSTANCE hInstance, LPCTSTR pszResourceName)
{
    // LR_CREATEDIBSECTION gives a bitmap whose pixels can be addressed directly, and the zero
    // sizes keep the resource's own dimensions. If loading fails, the current image stays in place
    // and the caller gets no signal other than the unchanged state.
    HBITMAP hBitmap = (HBITMAP)::LoadImage(hInstance, pszResourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (hBitmap != NULL)
        Attach(hBitmap);
}

namespace {

// Serves both Save overloads: a non-NULL file name selects the file, otherwise the stream is
// written. The encoder is settled first, so an unknown format fails before any pixels are copied.
HRESULT SaveGdiplus(const CImage& image, REFGUID guidFileType, LPCTSTR pszFileName, IStream* pStream)
{
    if (image.IsNull())
        return E_FAIL;
    if (!StartGdiplus())
        return E_FAIL;
    CLSID encoder;
    if (!FindEncoder(guidFileType, pszFileName, &encoder))
        return E_FAIL;

    Gdiplus::Bitmap* bitmap = NULL;
    int bpp = image.GetBPP();
    // For 24 and 32 bits the rows are copied by hand, because building a GDI+ bitmap from an
    // HBITMAP loses the alpha channel. Palette images, 16-bit images and device-dependent bitmaps
    // take the HBITMAP route below.
    if (image.IsDIBSection() && (bpp == 24 || bpp == 32)) {
        Gdiplus::PixelFormat format = bpp == 24 ? PixelFormat24bppRGB
                                      : image.HasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat32bppRGB;
        bitmap = new Gdiplus::Bitmap(image.GetWidth(), image.GetHeight(), format);
        if (bitmap->GetLastStatus() == Gdiplus::Ok) {
            Gdiplus::Rect rect(0, 0, image.GetWidth(), image.GetHeight());
            Gdiplus::BitmapData data;
            if (bitmap->LockBits(&rect, Gdiplus::ImageLockModeWrite, format, &data) == Gdiplus::Ok) {
                // Whole bytes are certain at these depths: 10 pixels at 24 bits are 30 bytes,
                // while the stride on either side may be 32.
                size_t rowBytes = (size_t)image.GetWidth() * bpp / 8;
                for (int y = 0; y < image.GetHeight(); y++)
                    ::CopyMemory((BYTE*)data.Scan0 + (INT_PTR)y * data.Stride, image.GetPixelAddress(0, y), rowBytes);
                bitmap->UnlockBits(&data);
            }
        }
    } else {
        bitmap = new Gdiplus::Bitmap((HBITMAP)image, (HPALETTE)NULL);
    }
    Gdiplus::Status status = bitmap->GetLastStatus();
    if (status == Gdiplus::Ok)
        status = pszFileName != NULL ? bitmap->Save(pszFileName, &encoder, NULL) : bitmap->Save(pStream, &encoder, NULL);
    delete bitmap;
    return HResultFromStatus(status);
}

} // namespace

HRESULT CImage::Save(LPCTSTR pszFileName, REFGUID guidFileType) const
{
    if (pszFileName == NULL)
        return E_INVALIDARG;
    return SaveGdiplus(*this, guidFileType, pszFileName, NULL);
}

HRESULT CImage::Save(IStream* pStream, REFGUID guidFileType) const
{
    if (pStream == NULL)
        return E_INVALIDARG;
    // With no file name to inspect, a GUID_NULL format makes FindEncoder choose PNG.
    return SaveGdiplus(*this, guidFileType, NULL, pStream);
}

/////////////////////////////////////////////////////////////////////////////
// Pixels and colour tables

int CImage::GetMaxColorTableEntries() const
{
    // Gives 2, 16 or 256 for 1, 4 or 8 bits, and 0 for deeper or empty images.
    return m_nBPP <= 8 && m_nBPP > 0 ? 1 << m_nBPP : 0;
}

// GDI reads the colour table of the bitmap selected into a DC, not of a bitmap handle, hence the
// borrowed DC.
void CImage::GetColorTable(UINT iFirstColor, UINT nColors, RGBQUAD* prgbColors) const
{
    ::GetDIBColorTable(GetDC(), iFirstColor, nColors, prgbColors);
    ReleaseDC();
}

void CImage::SetColorTable(UINT iFirstColor, UINT nColors, const RGBQUAD* prgbColors)
{
    ::SetDIBColorTable(GetDC(), iFirstColor, nColors, prgbColors);
    ReleaseDC();
}

// Unless the caller already holds a DC from GetDC, each call creates and deletes a memory DC.
// Around a loop over many pixels, holding one GetDC/ReleaseDC pair avoids that cost; the same goes
// for SetPixel.
COLORREF CImage::GetPixel(int x, int y) const
{
    COLORREF clr = ::GetPixel(GetDC(), x, y);
    ReleaseDC();
    return clr;
}

void CImage::SetPixel(int x, int y, COLORREF color)
{
    ::SetPixel(GetDC(), x, y, color);
    ReleaseDC();
}

void CImage::SetPixelIndexed(int x, int y, int iIndex)
{
    if (m_pBits == NULL || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return;
    // m_nPitch is negative for bottom-up images, so the offset is computed as a signed
    // pointer-sized value.
    BYTE* row = (BYTE*)m_pBits + (INT_PTR)y * m_nPitch;
    switch (m_nBPP) {
    case 8:
        row[x] = (BYTE)iIndex;
        break;
    case 4: {
        // Two pixels share a byte, with the left one in the high half. For x = 4 the byte is 2 and
        // the shift 4; writing index 3 over 0xAB gives 0x3B.
        int shift = (x & 1) ? 0 : 4;
        row[x / 2] = (BYTE)((row[x / 2] & ~(0x0F << shift)) | ((iIndex & 0x0F) << shift));
        break;
    }
    case 1: {
        // The leftmost pixel is the highest bit: x = 10 falls in byte 1 with mask 0x80 >> 2 =
        // 0x20. A non-zero index sets the bit.
        BYTE bit = (BYTE)(0x80 >> (x & 7));
        row[x / 8] = (BYTE)(iIndex ? (row[x / 8] | bit) : (row[x / 8] & ~bit));
        break;
    }
    default:
        break;
    }
}

// The index is stored unchecked; a negative value switches transparency off, which is what Draw
// tests for.
LONG CImage::SetTransparentColor(LONG iTransparentColor)
{
    LONG previous = m_iTransparentColor;
    m_iTransparentColor = iTransparentColor;
    return previous;
}

COLORREF CImage::GetTransparentRGB() const
{
    // The transparent colour is a palette index, so without one, or without a palette to look it
    // up in, there is no RGB value to return.
    if (m_iTransparentColor < 0 || !IsIndexed())
        return CLR_INVALID;
    RGBQUAD colour = {};
    GetColorTable((UINT)m_iTransparentColor, 1, &colour);
    return RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
}

/////////////////////////////////////////////////////////////////////////////
// The image's DC

HDC CImage::GetDC() const
{
    if (m_hBitmap == NULL)
        return NULL;
    if (m_hDC == NULL) {
        m_hDC = ::CreateCompatibleDC(NULL);
        if (m_hDC == NULL)
            return NULL;
        // The previous bitmap is remembered because it has to be selected back before the DC is
        // deleted.
        m_hOldBitmap = (HBITMAP)::SelectObject(m_hDC, m_hBitmap);
    }
    // Nested users share one DC. Every successful GetDC needs its own ReleaseDC, or the bitmap
    // stays selected and cannot be selected into another DC.
    m_nDCRefCount++;
    return m_hDC;
}

void CImage::ReleaseDC() const
{
    if (m_hDC == NULL || m_nDCRefCount <= 0)
        return;
    // The last user tears the DC down: of two nested calls, the inner release takes the count from
    // 2 to 1 and leaves the DC alive for the outer one.
    if (--m_nDCRefCount == 0) {
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteDC(m_hDC);
        m_hDC = NULL;
    }
}

/////////////////////////////////////////////////////////////////////////////
// Drawing

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight) const
{
    // A transparent index takes precedence over an alpha channel, and an image with neither is
    // simply stretched. The other Draw overloads end up here, so this choice covers them too.
    if (m_iTransparentColor >= 0)
        return TransparentBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight);
    if (m_bHasAlphaChannel)
        return AlphaBlend(hDestDC, xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight);
    return StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight);
}

BOOL CImage::Draw(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc) const
{
    // The right and bottom edges of a RECT are exclusive, so left 10 and right 50 make a width of
    // 40.
    return Draw(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top, rectSrc.right - rectSrc.left,
                rectSrc.bottom - rectSrc.top);
}

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest) const
{
    return Draw(hDestDC, xDest, yDest, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight);
}

BOOL CImage::Draw(HDC hDestDC, const POINT& pointDest) const
{
    return Draw(hDestDC, pointDest.x, pointDest.y);
}

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight) const
{
    return Draw(hDestDC, xDest, yDest, nDestWidth, nDestHeight, 0, 0, m_nWidth, m_nHeight);
}

BOOL CImage::Draw(HDC hDestDC, const RECT& rectDest) const
{
    return Draw(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                rectDest.bottom - rectDest.top);
}

BOOL CImage::AlphaBlend(HDC hDestDC, int xDest, int yDest, BYTE bSrcAlpha, BYTE bBlendOp) const
{
    return AlphaBlend(hDestDC, xDest, yDest, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight, bSrcAlpha, bBlendOp);
}

BOOL CImage::AlphaBlend(HDC hDestDC, const POINT& pointDest, BYTE bSrcAlpha, BYTE bBlendOp) const
{
    return AlphaBlend(hDestDC, pointDest.x, pointDest.y, bSrcAlpha, bBlendOp);
}

// The per-pixel alpha is used when the image has an alpha channel; GDI expects it premultiplied.
BOOL CImage::AlphaBlend(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, BYTE bSrcAlpha, BYTE bBlendOp) const
{
    BLENDFUNCTION blend;
    blend.BlendOp = bBlendOp;
    blend.BlendFlags = 0;
    // The constant alpha scales the whole image on top of any per-pixel alpha; 255 leaves the
    // per-pixel values alone.
    blend.SourceConstantAlpha = bSrcAlpha;
    blend.AlphaFormat = m_bHasAlphaChannel ? AC_SRC_ALPHA : 0;
    // An empty image yields a NULL source DC. The GDI call then decides the result, and ReleaseDC
    // does nothing because no DC was counted.
    HDC hSrcDC = GetDC();
    BOOL ok = ::AlphaBlend(hDestDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, nSrcWidth,
                           nSrcHeight, blend);
    ReleaseDC();
    return ok;
}

BOOL CImage::AlphaBlend(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, BYTE bSrcAlpha,
                        BYTE bBlendOp) const
{
    return AlphaBlend(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                      rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top, rectSrc.right - rectSrc.left,
                      rectSrc.bottom - rectSrc.top, bSrcAlpha, bBlendOp);
}

BOOL CImage::BitBlt(HDC hDestDC, int xDest, int yDest, DWORD dwROP) const
{
    return BitBlt(hDestDC, xDest, yDest, m_nWidth, m_nHeight, 0, 0, dwROP);
}

BOOL CImage::BitBlt(HDC hDestDC, const POINT& pointDest, DWORD dwROP) const
{
    return BitBlt(hDestDC, pointDest.x, pointDest.y, dwROP);
}

BOOL CImage::BitBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                    DWORD dwROP) const
{
    HDC hSrcDC = GetDC();
    // Nothing is scaled here: the destination size is also the size of the source area that is
    // read.
    BOOL ok = ::BitBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, dwROP);
    ReleaseDC();
    return ok;
}

BOOL CImage::BitBlt(HDC hDestDC, const RECT& rectDest, const POINT& pointSrc, DWORD dwROP) const
{
    return BitBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                  rectDest.bottom - rectDest.top, pointSrc.x, pointSrc.y, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, DWORD dwROP) const
{
    return StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, 0, 0, m_nWidth, m_nHeight, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, const RECT& rectDest, DWORD dwROP) const
{
    return StretchBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                      rectDest.bottom - rectDest.top, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, DWORD dwROP) const
{
    HDC hSrcDC = GetDC();
    // The scaling quality comes from the stretch mode of the destination DC, so callers set it
    // there with SetStretchBltMode beforehand.
    BOOL ok = ::StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, nSrcWidth,
                           nSrcHeight, dwROP);
    ReleaseDC();
    return ok;
}

BOOL CImage::StretchBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, DWORD dwROP) const
{
    return StretchBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                      rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top, rectSrc.right - rectSrc.left,
                      rectSrc.bottom - rectSrc.top, dwROP);
}

BOOL CImage::TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                            UINT crTransparent) const
{
    return TransparentBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, 0, 0, m_nWidth, m_nHeight,
                          crTransparent);
}

BOOL CImage::TransparentBlt(HDC hDestDC, const RECT& rectDest, UINT crTransparent) const
{
    return TransparentBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                          rectDest.bottom - rectDest.top, crTransparent);
}

// CLR_INVALID means the image's own transparent colour.
BOOL CImage::TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc,
                            int ySrc, int nSrcWidth, int nSrcHeight, UINT crTransparent) const
{
    // The colour is looked up before GetDC below; GetColorTable borrows and returns the DC by
    // itself, so the two uses do not overlap.
    if (crTransparent == CLR_INVALID)
        crTransparent = GetTransparentRGB();
    HDC hSrcDC = GetDC();
    BOOL ok = ::TransparentBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, nSrcWidth,
                               nSrcHeight, crTransparent);
    ReleaseDC();
    return ok;
}

BOOL CImage::TransparentBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, UINT crTransparent) const
{
    return TransparentBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                          rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top, rectSrc.right - rectSrc.left,
                          rectSrc.bottom - rectSrc.top, crTransparent);
}

BOOL CImage::MaskBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                     HBITMAP hbmMask, int xMask, int yMask, DWORD dwROP) const
{
    HDC hSrcDC = GetDC();
    // hbmMask must be monochrome, and dwROP combines two raster operations, one for mask bits that
    // are 1 and one for those that are 0, as built by MAKEROP4.
    BOOL ok = ::MaskBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, hbmMask, xMask, yMask,
                        dwROP);
    ReleaseDC();
    return ok;
}

BOOL CImage::PlgBlt(HDC hDestDC, const POINT* pPoints, int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                    HBITMAP hbmMask, int xMask, int yMask) const
{
    HDC hSrcDC = GetDC();
    // pPoints must hold three points, the destination of the source's upper-left, upper-right and
    // lower-left corners; GDI derives the fourth corner of the parallelogram.
    BOOL ok = ::PlgBlt(hDestDC, pPoints, hSrcDC, xSrc, ySrc, nSrcWidth, nSrcHeight, hbmMask, xMask, yMask);
    ReleaseDC();
    return ok;
}
