// The contrast of two colours as the accessibility guidelines measure it: from 1 (none) to 21 (black on white).
// Text a user must read keeps 4.5 to 1 against its background.
//   ContrastRatio - the ratio of two colours
#pragma once
#include <windows.h>

#include <cmath>

inline double ContrastRatio(COLORREF clrA, COLORREF clrB)
{
    const auto luminance = [](COLORREF clr) {
        const auto channel = [](BYTE value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(GetRValue(clr)) + 0.7152 * channel(GetGValue(clr)) + 0.0722 * channel(GetBValue(clr));
    };
    const double a = luminance(clrA) + 0.05;
    const double b = luminance(clrB) + 0.05;
    return a > b ? a / b : b / a;
}
