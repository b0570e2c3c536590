// atlimage.h - the image object: a DIB section with loading and saving through GDI+.
// Classes: CImage.
//
// Pixel rows are addressed top first whatever the DIB's orientation: GetBits() is the top row and GetPitch()
// is negative for a bottom-up DIB. 32-bit images loaded from a file or stream keep their alpha channel as the
// file stores it (not premultiplied); callers that blend them premultiply first. GDI+ is started once per
// process, on the first load or save, and left running until the process ends.
#pragma once

#include <afx.h>
#include <objidl.h>

class CImage
{
public:
    static const DWORD createAlphaChannel = 0x01;

    static const DWORD excludeGIF = 0x01;
    static const DWORD excludeBMP = 0x02;
    static const DWORD excludeEMF = 0x04;
    static const DWORD excludeWMF = 0x08;
    static const DWORD excludeJPEG = 0x10;
    static const DWORD excludePNG = 0x20;
    static const DWORD excludeTIFF = 0x40;
    static const DWORD excludeIcon = 0x80;
    static const DWORD excludeOther = 0x80000000;
    static const DWORD excludeDefaultLoad = 0;
    static const DWORD excludeDefaultSave = excludeIcon | excludeEMF | excludeWMF;
    static const DWORD excludeValid = 0x800000FF;

    enum DIBOrientation { DIBOR_DEFAULT, DIBOR_TOPDOWN, DIBOR_BOTTOMUP };

    CImage();
    virtual ~CImage();

    operator HBITMAP() const { return m_hBitmap; }

    // Takes ownership of a bitmap. For a DIB section the orientation cannot always be read back from the
    // system (top-down sections may report a positive height): DIBOR_TOPDOWN / DIBOR_BOTTOMUP say it.
    void Attach(HBITMAP hBitmap, DIBOrientation eOrientation = DIBOR_DEFAULT);
    HBITMAP Detach();
    void Destroy();

    BOOL Create(int nWidth, int nHeight, int nBPP, DWORD dwFlags = 0);
    BOOL CreateEx(int nWidth, int nHeight, int nBPP, DWORD eCompression, const DWORD* pdwBitmasks = NULL,
                  DWORD dwFlags = 0);

    // Loading replaces the image held. Any format GDI+ decodes; formats with alpha become 32-bit with an
    // alpha channel, palette formats keep their palette, the rest become 24-bit.
    HRESULT Load(LPCTSTR pszFileName);
    HRESULT Load(IStream* pStream);
    // A bitmap (RT_BITMAP) resource, loaded as a DIB section.
    void LoadFromResource(HINSTANCE hInstance, LPCTSTR pszResourceName);
    void LoadFromResource(HINSTANCE hInstance, UINT nIDResource)
    { LoadFromResource(hInstance, MAKEINTRESOURCE(nIDResource)); }
    // GUID_NULL picks the format from the file name's extension (PNG when it has none it knows).
    HRESULT Save(LPCTSTR pszFileName, REFGUID guidFileType = GUID_NULL) const;
    HRESULT Save(IStream* pStream, REFGUID guidFileType) const;

    bool IsNull() const { return m_hBitmap == NULL; }
    bool IsDIBSection() const { return m_bIsDIBSection; }
    bool IsIndexed() const { return m_nBPP <= 8; }
    static BOOL IsTransparencySupported() { return TRUE; }

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBPP() const { return m_nBPP; }
    int GetPitch() const { return m_nPitch; }
    void* GetBits() { return m_pBits; }
    const void* GetBits() const { return m_pBits; }
    void* GetPixelAddress(int x, int y)
    { return (BYTE*)m_pBits + (INT_PTR)y * m_nPitch + (INT_PTR)x * m_nBPP / 8; }
    const void* GetPixelAddress(int x, int y) const
    { return (const BYTE*)m_pBits + (INT_PTR)y * m_nPitch + (INT_PTR)x * m_nBPP / 8; }
    int GetMaxColorTableEntries() const;
    void GetColorTable(UINT iFirstColor, UINT nColors, RGBQUAD* prgbColors) const;
    void SetColorTable(UINT iFirstColor, UINT nColors, const RGBQUAD* prgbColors);

    // Through the image's DC: the colour without alpha.
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    void SetPixelIndexed(int x, int y, int iIndex);
    void SetPixelRGB(int x, int y, BYTE r, BYTE g, BYTE b) { SetPixel(x, y, RGB(r, g, b)); }

    void SetHasAlphaChannel(bool bHasAlphaChannel) { m_bHasAlphaChannel = bHasAlphaChannel; }
    bool HasAlphaChannel() const { return m_bHasAlphaChannel; }
    // The palette index drawn transparent by Draw (indexed images), -1 for none; answers the previous one.
    LONG SetTransparentColor(LONG iTransparentColor);
    LONG GetTransparentColor() const { return m_iTransparentColor; }

    // A memory DC with the bitmap selected; calls nest, and each needs its ReleaseDC.
    HDC GetDC() const;
    void ReleaseDC() const;

    // Draw blends with the alpha channel when the image has one, leaves out the transparent colour when one
    // is set, and copies otherwise.
    BOOL Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
              int nSrcWidth, int nSrcHeight) const;
    BOOL Draw(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc) const;
    BOOL Draw(HDC hDestDC, int xDest, int yDest) const;
    BOOL Draw(HDC hDestDC, const POINT& pointDest) const;
    BOOL Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight) const;
    BOOL Draw(HDC hDestDC, const RECT& rectDest) const;

    BOOL AlphaBlend(HDC hDestDC, int xDest, int yDest, BYTE bSrcAlpha = 0xFF, BYTE bBlendOp = AC_SRC_OVER) const;
    BOOL AlphaBlend(HDC hDestDC, const POINT& pointDest, BYTE bSrcAlpha = 0xFF, BYTE bBlendOp = AC_SRC_OVER) const;
    BOOL AlphaBlend(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BYTE bSrcAlpha = 0xFF, BYTE bBlendOp = AC_SRC_OVER) const;
    BOOL AlphaBlend(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, BYTE bSrcAlpha = 0xFF,
                    BYTE bBlendOp = AC_SRC_OVER) const;

    BOOL BitBlt(HDC hDestDC, int xDest, int yDest, DWORD dwROP = SRCCOPY) const;
    BOOL BitBlt(HDC hDestDC, const POINT& pointDest, DWORD dwROP = SRCCOPY) const;
    BOOL BitBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                DWORD dwROP = SRCCOPY) const;
    BOOL BitBlt(HDC hDestDC, const RECT& rectDest, const POINT& pointSrc, DWORD dwROP = SRCCOPY) const;

    BOOL StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                    DWORD dwROP = SRCCOPY) const;
    BOOL StretchBlt(HDC hDestDC, const RECT& rectDest, DWORD dwROP = SRCCOPY) const;
    BOOL StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwROP = SRCCOPY) const;
    BOOL StretchBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, DWORD dwROP = SRCCOPY) const;

    BOOL TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        UINT crTransparent = CLR_INVALID) const;
    BOOL TransparentBlt(HDC hDestDC, const RECT& rectDest, UINT crTransparent = CLR_INVALID) const;
    BOOL TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT crTransparent = CLR_INVALID) const;
    BOOL TransparentBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc,
                        UINT crTransparent = CLR_INVALID) const;

    BOOL MaskBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                 HBITMAP hbmMask, int xMask, int yMask, DWORD dwROP = SRCCOPY) const;
    BOOL PlgBlt(HDC hDestDC, const POINT* pPoints, int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                HBITMAP hbmMask = NULL, int xMask = 0, int yMask = 0) const;

private:
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    void UpdateBitmapInfo(DIBOrientation eOrientation);
    // The transparent colour as a COLORREF (from the palette index), or CLR_INVALID.
    COLORREF GetTransparentRGB() const;

    HBITMAP m_hBitmap;
    void* m_pBits;
    int m_nWidth;
    int m_nHeight;
    int m_nPitch;
    int m_nBPP;
    bool m_bIsDIBSection;
    bool m_bHasAlphaChannel;
    LONG m_iTransparentColor;

    mutable HDC m_hDC;
    mutable int m_nDCRefCount;
    mutable HBITMAP m_hOldBitmap;
};
