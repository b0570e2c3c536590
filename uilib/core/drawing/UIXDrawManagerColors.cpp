// The colour arithmetic of the draw manager: scaling, mixing, and the HSL and HSV colour models.
#include "UIXDrawManager.h"

#include <math.h>

namespace {

inline BYTE ClampByte(double dblValue)
{
    // Fractions are cut off, not rounded, so 127.9 gives 127. Callers that want rounding add 0.5
    // beforehand.
    return dblValue >= 255.0 ? 255 : dblValue <= 0.0 ? 0 : (BYTE)dblValue;
}

// Halves round upward, as the colour models are specified.
inline int RoundHalfUp(double dblValue)
{
    return (int)floor(dblValue + 0.5);
}

inline double Min3(double a, double b, double c)
{
    return a < b ? (a < c ? a : c) : (b < c ? b : c);
}

inline double Max3(double a, double b, double c)
{
    return a > b ? (a > c ? a : c) : (b > c ? b : c);
}

} // namespace

COLORREF CUIXDrawManager::ScaleColor(COLORREF color, int nPercentage)
{
    // Integer arithmetic drops fractions, and only the upper end is capped, so the percentage must
    // not be negative. At 150 percent a channel of 50 becomes 75 and one of 200 stops at 255.
    int r = GetRValue(color) * nPercentage / 100;
    int g = GetGValue(color) * nPercentage / 100;
    int b = GetBValue(color) * nPercentage / 100;
    return RGB(r > 255 ? 255 : r, g > 255 ? 255 : g, b > 255 ? 255 : b);
}

BYTE CUIXDrawManager::ScaleChannel(int nChannel, double dblFactor)
{
    double dblValue = 0.0;
    // Multiplying can never lift a channel off zero, so for factors above 1 the excess is taken as
    // a share of 255: a factor of 1.2 turns 0 into 51. With a factor of 1 or less, zero stays
    // zero.
    if (nChannel != 0)
        dblValue = (double)(int)(nChannel * dblFactor + 0.5);
    else if (dblFactor > 1.0)
        dblValue = (double)(int)((dblFactor - 1.0) * 255.0 + 0.5);
    return ClampByte(dblValue);
}

COLORREF CUIXDrawManager::ScaleColorChannels(COLORREF color, double dblRed, double dblGreen, double dblBlue)
{
    return RGB(ScaleChannel(GetRValue(color), dblRed), ScaleChannel(GetGValue(color), dblGreen),
               ScaleChannel(GetBValue(color), dblBlue));
}

COLORREF CUIXDrawManager::BlendColors(COLORREF color1, COLORREF color2, int nPercentage)
{
    // The percentage is the weight of color1, so 100 returns color1 and 0 returns color2. At 25,
    // channels of 200 and 100 give 125. The value should lie within 0 to 100, as nothing is
    // clamped here.
    int p = nPercentage;
    return RGB((p * GetRValue(color1) + (100 - p) * GetRValue(color2)) / 100,
               (p * GetGValue(color1) + (100 - p) * GetGValue(color2)) / 100,
               (p * GetBValue(color1) + (100 - p) * GetBValue(color2)) / 100);
}

COLORREF CUIXDrawManager::InterpolateColor(COLORREF colorFrom, COLORREF colorTo, double dblFraction)
{
    // Unlike BlendColors, a larger fraction moves towards the second colour. Fractions outside 0
    // to 1 extrapolate and are then clamped: from 100 to 200 at 1.8 gives 280, stored as 255.
    auto channel = [dblFraction](int from, int to) {
        return ClampByte((double)(int)(from + dblFraction * (to - from)));
    };
    return RGB(channel(GetRValue(colorFrom), GetRValue(colorTo)), channel(GetGValue(colorFrom), GetGValue(colorTo)),
               channel(GetBValue(colorFrom), GetBValue(colorTo)));
}

double CUIXDrawManager::GetContrastRatio(COLORREF color1, COLORREF color2)
{
    const auto luminance = [](COLORREF color) {
        const auto channel = [](BYTE value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(GetRValue(color)) + 0.7152 * channel(GetGValue(color)) +
               0.0722 * channel(GetBValue(color));
    };
    // The added 0.05 keeps the divisor above zero for black and sets the top of the scale: white
    // on black is 1.05 / 0.05 = 21. Dividing the larger by the smaller makes the order of the
    // arguments irrelevant.
    const double a = luminance(color1) + 0.05;
    const double b = luminance(color2) + 0.05;
    return a > b ? a / b : b / a;
}

COLORREF CUIXDrawManager::GetReadableTextColor(COLORREF clrText, COLORREF clrBack1, COLORREF clrBack2)
{
    const double kReadable = 4.5;
    // A colour is judged by its worse contrast on the two backgrounds, so text over a gradient has
    // to be readable at both ends.
    const auto least = [&](COLORREF color) {
        const double a = GetContrastRatio(color, clrBack1);
        const double b = GetContrastRatio(color, clrBack2);
        return a < b ? a : b;
    };
    if (least(clrText) >= kReadable)
        return clrText;
    return least(RGB(0, 0, 0)) >= least(RGB(255, 255, 255)) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void CUIXDrawManager::ColorToHSL(COLORREF color, double* pHue, double* pSaturation, double* pLuminance)
{
    double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0, b = GetBValue(color) / 255.0;
    double dblMax = Max3(r, g, b), dblMin = Min3(r, g, b);
    double l = (dblMax + dblMin) / 2.0, h = 0.0, s = 0.0;
    // Hue and saturation stay 0 for a grey, which also avoids dividing by a zero difference.
    // Otherwise all three results lie in 0 to 1, with the hue as a fraction of a full turn.
    if (dblMax != dblMin) {
        double delta = dblMax - dblMin;
        s = l < 0.5 ? delta / (dblMax + dblMin) : delta / (2.0 - dblMax - dblMin);
        // The largest channel picks the third of the colour circle, and the other two give the
        // position within it. Shades between red and magenta come out negative and are wrapped:
        // (255, 0, 128) gives about -0.084, then 0.916.
        if (r == dblMax)
            h = (g - b) / delta;
        else if (g == dblMax)
            h = (b - r) / delta + 2.0;
        else
            h = (r - g) / delta + 4.0;
        h /= 6.0;
        if (h < 0.0)
            h += 1.0;
    }
    *pHue = h;
    *pSaturation = s;
    *pLuminance = l;
}

double CUIXDrawManager::HueToChannel(double m1, double m2, double dblHue)
{
    // Only one turn is corrected, so the hue must lie between -1 and 2. ColorFromHLS stays within
    // that by shifting a hue of 0 to 1 by a third either way.
    if (dblHue < 0.0)
        dblHue += 1.0;
    if (dblHue > 1.0)
        dblHue -= 1.0;
    // The channel rises from m1 to m2 over the first sixth of the circle, holds m2 up to one half,
    // falls back until two thirds and stays at m1 for the rest.
    if (6.0 * dblHue < 1.0)
        return m1 + (m2 - m1) * 6.0 * dblHue;
    if (2.0 * dblHue < 1.0)
        return m2;
    if (3.0 * dblHue < 2.0)
        return m1 + (m2 - m1) * (2.0 / 3.0 - dblHue) * 6.0;
    return m1;
}

COLORREF CUIXDrawManager::ColorFromHLS(double dblHue, double dblLuminance, double dblSaturation)
{
    // Note the argument order: luminance comes before saturation here, while ColorToHSL returns
    // saturation first.
    if (dblSaturation == 0.0) {
        BYTE grey = (BYTE)(int)(dblLuminance * 255.0);
        return RGB(grey, grey, grey);
    }
    // m2 is the highest and m1 the lowest channel value. Hue 0 with luminance 0.5 and saturation 1
    // gives m2 = 1 and m1 = 0, and so pure red.
    double m2 = dblLuminance <= 0.5 ? dblLuminance * (1.0 + dblSaturation)
                                    : dblLuminance + dblSaturation - dblLuminance * dblSaturation;
    double m1 = 2.0 * dblLuminance - m2;
    BYTE r = (BYTE)(int)(HueToChannel(m1, m2, dblHue + 1.0 / 3.0) * 255.0);
    BYTE g = (BYTE)(int)(HueToChannel(m1, m2, dblHue) * 255.0);
    BYTE b = (BYTE)(int)(HueToChannel(m1, m2, dblHue - 1.0 / 3.0) * 255.0);
    return RGB(r, g, b);
}

BYTE CUIXDrawManager::HueToChannelDegrees(float m1, float m2, float fHue)
{
    // The same curve as HueToChannel, measured in degrees and in float. Again only one turn is
    // corrected. With m1 = 0 and m2 = 1, a hue of 210 is halfway down the falling edge and gives
    // 127.
    if (fHue > 360.0f)
        fHue -= 360.0f;
    else if (fHue < 0.0f)
        fHue += 360.0f;
    float v;
    if (fHue < 60.0f)
        v = m1 + (m2 - m1) * fHue / 60.0f;
    else if (fHue < 180.0f)
        v = m2;
    else if (fHue < 240.0f)
        v = m1 + (m2 - m1) * (240.0f - fHue) / 60.0f;
    else
        v = m1;
    return (BYTE)(int)(v * 255.0f);
}

COLORREF CUIXDrawManager::ColorFromHLSDegrees(double dblHue, double dblLuminance, double dblSaturation)
{
    if (dblSaturation == 0.0) {
        BYTE grey = (BYTE)(int)(dblLuminance * 255.0);
        return RGB(grey, grey, grey);
    }
    float m2 = (float)(dblLuminance <= 0.5 ? dblLuminance + dblLuminance * dblSaturation
                                           : dblLuminance + dblSaturation - dblLuminance * dblSaturation);
    float m1 = (float)(2.0 * dblLuminance - m2);
    // The shifts of 120 degrees correspond to the thirds of a turn in ColorFromHLS. The hue is
    // expected in degrees, so the 0 to 1 result of ColorToHSL does not fit here unscaled.
    return RGB(HueToChannelDegrees(m1, m2, (float)(dblHue + 120.0)), HueToChannelDegrees(m1, m2, (float)dblHue),
               HueToChannelDegrees(m1, m2, (float)(dblHue - 120.0)));
}

double CUIXDrawManager::WrapUnit(double dblValue)
{
    // The cast truncates towards zero, so a negative value leaves a negative fraction that needs
    // lifting: -0.25 becomes 0.75, while 2.25 becomes 0.25.
    double dblFraction = dblValue - (double)(long long)dblValue;
    return dblFraction < 0.0 ? dblFraction + 1.0 : dblFraction;
}

void CUIXDrawManager::ColorToHSV(COLORREF color, double* pHue, double* pSaturation, double* pValue)
{
    double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0, b = GetBValue(color) / 255.0;
    double dblMax = Max3(r, g, b), dblMin = Min3(r, g, b);
    *pValue = dblMax;
    // Black has no hue and would divide by zero below, so it returns saturation 0 and a hue of -1
    // as a marker. Callers must expect that value.
    if (dblMax == 0.0) {
        *pSaturation = 0.0;
        *pHue = -1.0;
        return;
    }
    double delta = dblMax - dblMin;
    *pSaturation = delta / dblMax;
    double h;
    if (delta == 0.0)
        h = 1.0; // grey: hue 60 after the scaling below
    else if (r == dblMax)
        h = (g - b) / delta;
    else if (g == dblMax)
        h = (b - r) / delta + 2.0;
    else
        h = (r - g) / delta + 4.0;
    h *= 60.0;
    if (h < 0.0)
        h += 360.0;
    *pHue = h;
}

COLORREF CUIXDrawManager::ColorFromHSV(double dblHue, double dblSaturation, double dblValue)
{
    auto byte = [](double v) { return ClampByte((double)(int)(v * 255.0 + 0.5)); };
    // The hue is not looked at for greys, so the -1 that ColorToHSV returns for black does no harm
    // on the way back.
    if (dblSaturation == 0.0) {
        BYTE v = byte(dblValue);
        return RGB(v, v, v);
    }
    double h = dblHue / 60.0;
    // i is the sixth of the colour circle and f the position within it. p is the lowest channel, q
    // a falling one and t a rising one. Hue 90 at full saturation and value gives i = 1 and f =
    // 0.5, and so RGB(128, 255, 0).
    int i = (int)floor(h);
    double f = h - i;
    double v = dblValue, p = v * (1.0 - dblSaturation), q = v * (1.0 - dblSaturation * f),
           t = v * (1.0 - dblSaturation * (1.0 - f));
    double r, g, b;
    switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break; // 5, and also 6 for hue 360 and negative hues
    }
    return RGB(byte(r), byte(g), byte(b));
}

COLORREF CUIXDrawManager::BlendColorsWeighted(COLORREF color1, COLORREF color2, double dblLuminanceFactor,
                                              int nWeight1, int nWeight2)
{
    int nTotal = nWeight1 + nWeight2;
    if (nTotal == 0)
        return RGB(0, 0, 0);
    auto mixChannel = [&](int c1, int c2) {
        int v = (nWeight1 * c1 + nWeight2 * c2) / nTotal;
        return (BYTE)(v > 255 ? 255 : v);
    };
    COLORREF mix = RGB(mixChannel(GetRValue(color1), GetRValue(color2)),
                       mixChannel(GetGValue(color1), GetGValue(color2)),
                       mixChannel(GetBValue(color1), GetBValue(color2)));
    double hMix, sMix, vMix, h2, s2, v2;
    ColorToHSV(mix, &hMix, &sMix, &vMix);
    ColorToHSV(color2, &h2, &s2, &v2);
    // The hue comes from the mixed colour, the saturation is weighted between the mix and color2,
    // and the value is that of color2 alone. Whatever the weights, color1 cannot change the HSV
    // value.
    COLORREF result = ColorFromHSV(hMix, (nWeight1 * sMix + nWeight2 * s2) / nTotal, v2);
    if (dblLuminanceFactor != 1.0) {
        double h, s, l;
        ColorToHSL(result, &h, &s, &l);
        double dblLuminance = l * dblLuminanceFactor;
        result = ColorFromHLS(h, dblLuminance > 1.0 ? 1.0 : dblLuminance, s);
    }
    return result;
}

BOOL CUIXDrawManager::IsDarkColor(COLORREF color)
{
    if (color == 0)
        return TRUE;
    double h, s, l;
    ColorToHSL(color, &h, &s, &l);
    // Together with the 0.7 limit in IsLightColor this leaves a middle range that is neither dark
    // nor light, so one test is not the negation of the other.
    return l < 0.3;
}

BOOL CUIXDrawManager::IsLightColor(COLORREF color)
{
    if (color == 0)
        return FALSE;
    double h, s, l;
    ColorToHSL(color, &h, &s, &l);
    return l >= 0.7;
}

COLORREF CUIXDrawManager::LightenColor(COLORREF color, double dblFactor)
{
    // This special case needs pure black and exactly the literal factor 0.1. Other factors take
    // the path for near-black colours below.
    if (color == 0 && dblFactor == 0.1)
        return RGB(0x32, 0x32, 0x32);
    double h, s, l;
    ColorToHSL(color, &h, &s, &l);
    // Scaling a luminance of zero would leave black unchanged, so the factor itself sets a grey
    // level: 0.2 gives 51.
    if (h < 0.01 && s < 0.01 && l < 0.01) {
        BYTE grey = ClampByte(RoundHalfUp(dblFactor * 255.0));
        return RGB(grey, grey, grey);
    }
    double g = dblFactor + 1.0;
    // Luminance and saturation grow by the same factor, each capped at 1, so a lightened colour
    // also becomes more vivid.
    return ColorFromHLS(h, l * g > 1.0 ? 1.0 : l * g, s * g > 1.0 ? 1.0 : s * g);
}

COLORREF CUIXDrawManager::DarkenColor(COLORREF color, double dblFactor)
{
    // A factor of 1 or more gives black. Saturation is reduced along with luminance, so the result
    // is greyer as well as darker: 0.25 takes a luminance of 0.4 to 0.3.
    double g = 1.0 - dblFactor;
    if (g < 0.0)
        g = 0.0;
    double h, s, l;
    ColorToHSL(color, &h, &s, &l);
    return ColorFromHLS(h, l * g > 1.0 ? 1.0 : l * g, s * g > 1.0 ? 1.0 : s * g);
}
