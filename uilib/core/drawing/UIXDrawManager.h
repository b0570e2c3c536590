// The library's drawing helper bound to one device context for one drawing sequence: gradients, frames,
// dotted and anti-aliased lines and ellipses drawn with per-pixel alpha, shadows, tints, grey copies and the
// colour arithmetic of the themes (static operations).
//   CUIXDrawManager
//
// Colours are GDI colour values (0x00BBGGRR); -1 means "none" where an operation says so. Off-screen pixels
// are 32-bit words in DIB order (blue in the low byte, alpha in the high byte), premultiplied where a pixel
// carries partial alpha.
#pragma once
#include <afxwin.h>

class CUIXDrawManager : public CObject
{
public:
    explicit CUIXDrawManager(CDC& dc) : m_dc(dc) {}
    virtual ~CUIXDrawManager() {}

    // Fills, frames and lines (UIXDrawManager.cpp).
    void FillGradient(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorizontal = TRUE,
                      int nStartFlatPercentage = 0, int nEndFlatPercentage = 0);
    void FillGradientBands(CRect rect, COLORREF colorStart, COLORREF colorFinish, BOOL bHorizontal = TRUE,
                           int nStartFlatPercentage = 0, int nEndFlatPercentage = 0);
    void FillGradientAtAngle(CRect rect, COLORREF colorStart, COLORREF colorFinish, int nAngle);
    void FillSplitGradient(CRect rect, COLORREF color1, COLORREF color2, COLORREF color3, COLORREF color4,
                           BOOL bHorizontal = TRUE, int nPercentage = 50);
    void FillAndFrameRect(const CRect& rect, COLORREF colorFill, COLORREF colorBorder);
    void DrawDottedFrame(const CRect& rect, COLORREF color);
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int nPattern = 0);
    void DrawLineAntialiased(double x1, double y1, double x2, double y2, COLORREF color, int nPattern = 0);
    void FillAndFrameEllipse(const CRect& rect, COLORREF colorFill, COLORREF colorBorder, int nPattern = 0);

    static HBITMAP CreateDibSection32(CSize size, LPBYTE* ppBits = NULL);
    static HBITMAP CreateDibSection24(CSize size, LPBYTE* ppBits = NULL);
    static BOOL BlendBitmapOnto(CDC& dcTarget, const CRect& rectTarget, CDC& dcSource, const CRect& rectSource,
                                BYTE nAlpha = 255);
    static BOOL IsLinePatternGap(int nPattern, int nIndex);
    static void FrameTwoHalvesGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                       COLORREF color2, COLORREF color3, COLORREF color4);
    static void FillTwoHalvesGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                      COLORREF color2, COLORREF color3, COLORREF color4);
    // Whether alpha blending is available to the library's off-screen drawing.
    static BOOL CanAlphaBlend();

    // Shadows, tints and bitmap effects (UIXDrawManagerEffects.cpp).
    BOOL DrawShadow(CRect rect, int nDepth, int nMinBrightness = 100, int nMaxBrightness = 50,
                    CBitmap* pBmpSaveBottom = NULL, CBitmap* pBmpSaveRight = NULL, COLORREF clrShadow = (COLORREF)-1,
                    BOOL bRightShadow = TRUE);
    BOOL TintRect(CRect rect, int nPercentage = -1, COLORREF clrTransparent = (COLORREF)-1, int nTolerance = 0,
                  COLORREF clrBlend = (COLORREF)-1);
    BOOL DesaturateRect(CRect rect, int nPercentage = -1, COLORREF clrTransparent = (COLORREF)-1,
                        COLORREF clrBlend = (COLORREF)-1);
    void MirrorRect(CRect rect, BOOL bHorizontal = TRUE);
    void SetAlphaChannel(CRect rect, BYTE nAlpha = 255);

    static HBITMAP CreateShadowSpot(int nDepth, COLORREF clrShadow, int nMinPercent, int nMaxPercent,
                                    double dblSharpness, double dblColorFactor);
    static void SetShadowPixel(DWORD* pBits, const CRect& rect, int x, int y, int nPercentage, int nDepth,
                               COLORREF clrShadow, BOOL bLeftShadow);
    static HBITMAP CopyBitmapTo32Bpp(HBITMAP hBitmap, COLORREF clrTransparent = (COLORREF)-1);
    static void SetBitmapAlpha(const CRect& rect, HBITMAP hBitmap, BYTE nAlpha);
    static void MakeColorTransparent(const CRect& rect, HBITMAP hBitmap, COLORREF color);

    // Colour arithmetic (UIXDrawManagerColors.cpp). Results have a zero high byte.
    static COLORREF ScaleColor(COLORREF color, int nPercentage);
    static COLORREF ScaleColorChannels(COLORREF color, double dblRed, double dblGreen, double dblBlue);
    static BYTE ScaleChannel(int nChannel, double dblFactor);
    static COLORREF BlendColors(COLORREF color1, COLORREF color2, int nPercentage);
    static COLORREF InterpolateColor(COLORREF colorFrom, COLORREF colorTo, double dblFraction);
    // The contrast of two colours as the accessibility guidelines measure it, from 1 (none) to 21 (black on white).
    static double GetContrastRatio(COLORREF color1, COLORREF color2);
    // The text colour when it reads (4.5 to 1) on both backgrounds (the ends of a gradient, or one colour twice),
    // else black or white, whichever reads better on them.
    static COLORREF GetReadableTextColor(COLORREF clrText, COLORREF clrBack1, COLORREF clrBack2);
    static void ColorToHSL(COLORREF color, double* pHue, double* pSaturation, double* pLuminance);
    static COLORREF ColorFromHLS(double dblHue, double dblLuminance, double dblSaturation);
    static double HueToChannel(double m1, double m2, double dblHue);
    static COLORREF ColorFromHLSDegrees(double dblHue, double dblLuminance, double dblSaturation);
    static BYTE HueToChannelDegrees(float m1, float m2, float fHue);
    static double WrapUnit(double dblValue);
    static void ColorToHSV(COLORREF color, double* pHue, double* pSaturation, double* pValue);
    static COLORREF ColorFromHSV(double dblHue, double dblSaturation, double dblValue);
    static COLORREF BlendColorsWeighted(COLORREF color1, COLORREF color2, double dblLuminanceFactor, int nWeight1,
                                        int nWeight2);
    static BOOL IsDarkColor(COLORREF color);
    static BOOL IsLightColor(COLORREF color);
    static COLORREF LightenColor(COLORREF color, double dblFactor);
    static COLORREF DarkenColor(COLORREF color, double dblFactor);

    // A colour turned into a DIB pixel (red and blue exchanged), alpha 0.
    static DWORD ToPixel(COLORREF color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); }

protected:
    CDC& m_dc;
};
