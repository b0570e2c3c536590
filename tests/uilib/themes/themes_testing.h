// Helpers of the themes' tests: the renderer test faces (tools/gen_uilib_res.py) and their part colours.
#pragma once
#include "UIXControlRenderer.h"
#include "canvas_testing.h"
#include "themes_test_res.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

// The faces are 16 x 12 with corners of 3; each of the nine parts has its own colour, 40 higher per state.
const CRect kFaceImage(0, 0, 16, 12);
const CRect kFaceCorners(3, 3, 3, 3);
const COLORREF kCanvas = RGB(60, 60, 60);

enum FacePart { partTopLeft, partTop, partTopRight, partLeft, partInterior, partRight, partBottomLeft, partBottom,
                partBottomRight };

inline COLORREF FaceColor(FacePart part, int nState = 0)
{
    static const BYTE kColors[9][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}, {0, 200, 200},
                                       {200, 0, 200}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}};
    auto raise = [nState](BYTE v) { return (BYTE)std::min(255, v + 40 * nState); };
    return RGB(raise(kColors[part][0]), raise(kColors[part][1]), raise(kColors[part][2]));
}

inline CUIXControlRendererParams FaceParams(UINT nResourceID, const CRect& rectSides = CRect(0, 0, 0, 0))
{
    return CUIXControlRendererParams(nResourceID, kFaceImage, kFaceCorners, rectSides);
}

// Sets a global value for its lifetime.
template <class T> class ScopedValue
{
public:
    ScopedValue(T& value, T newValue) : m_value(value), m_old(value) { value = newValue; }
    ~ScopedValue() { m_value = m_old; }

private:
    T& m_value;
    T m_old;
};

inline COLORREF BrushColor(CBrush& brush)
{
    LOGBRUSH lb = {};
    brush.GetLogBrush(&lb);
    return lb.lbColor;
}

// Gradients step through bands: their colours are compared with a little slack (the channel differences summed).
inline ::testing::AssertionResult NearColor(COLORREF expected, COLORREF actual, int nSlack = 30)
{
    const int d = std::abs(GetRValue(expected) - GetRValue(actual)) + std::abs(GetGValue(expected) - GetGValue(actual)) +
                  std::abs(GetBValue(expected) - GetBValue(actual));
    if (d <= nSlack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << std::hex << actual << " is not near " << std::hex << expected;
}
