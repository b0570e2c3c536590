// Bitmap helpers of the image strips: grey conversion, premultiplied-colour clamping, rotation by 90 degrees
// and icons turned into 32-bpp bitmaps with alpha.
//   CUIXImageUtils
#pragma once
#include <afxwin.h>

class CUIXImageUtils
{
public:
    // In place; a 32-bpp pixel with alpha 0 and a 24-bpp pixel of the transparent colour are left alone.
    static BOOL ConvertToGray(HBITMAP hBitmap, COLORREF colorTransparent, double dblBrightness);
    // Keeps a premultiplied BGRA pixel valid: no colour byte above its alpha.
    static void ClampToAlpha(BYTE* pPixel, BYTE nAlpha);
    // A new bitmap (the caller owns it) with the source's height as width; NULL on failure.
    static HBITMAP RotateBitmap90(HBITMAP hBitmap, BOOL bCounterClockwise);
    // A new 32-bpp bitmap with alpha (the caller owns it); an icon without alpha takes it from its mask.
    static HBITMAP IconToBitmap32(HICON hIcon);
};
