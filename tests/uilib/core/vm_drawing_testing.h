// Helpers of the visual manager's drawing tests:
//   VmColors                 - TestColors plus the pens, the light and dark-shadow brushes and the remaining
//                              colours the base look reads, all distinct
//   ScopedGlobal<T>          - sets a field of g_uixGlobalData (DPI, colour depth, high contrast, right-to-left)
//                              for its lifetime
//   ExpectFrame(...)         - a Draw3dRect frame: its top and left sides in one colour, right and bottom in another
//   ExpectFill(...)          - every pixel of a rectangle in one colour
//   CountOther(...)          - pixels of a rectangle that differ from a colour
//   SamePixels(...)          - two canvases alike in a rectangle
#pragma once
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"

#include "canvas_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

class VmColors : public TestColors
{
public:
    static constexpr COLORREF kLink = RGB(0, 10, 250);
    static constexpr COLORREF kInactiveBorder = RGB(170, 160, 150);

    VmColors() : m_savedBitsPerPixel(g_uixGlobalData.bitsPerPixel)
    {
        UIX_GLOBAL_DATA& d = g_uixGlobalData;
        d.colorLink = kLink;
        d.colorInactiveBorder = kInactiveBorder;
        d.bitsPerPixel = 32;
        RemakePen(d.penHighlight, kHighlight);
        RemakePen(d.penBarFace, kBarFace);
        RemakePen(d.penBarShadow, kBarShadow);
        d.brushDarkShadow.DeleteObject();
        d.brushDarkShadow.CreateSolidBrush(kDarkShadow);
        d.brushInactiveCaption.DeleteObject();
        d.brushInactiveCaption.CreateSolidBrush(kInactiveCaption);
        d.UpdateLightBrush();
        CUIXMenuGlyphs::CleanUp();
    }
    ~VmColors()
    {
        g_uixGlobalData.bitsPerPixel = m_savedBitsPerPixel;
        CUIXMenuGlyphs::CleanUp();
    }

    // The light brush's colour at more than 8 bits per pixel: half-way between button face and highlight.
    static COLORREF Light()
    {
        return RGB((GetRValue(kButtonFace) + GetRValue(kButtonHighlight)) / 2,
                   (GetGValue(kButtonFace) + GetGValue(kButtonHighlight)) / 2,
                   (GetBValue(kButtonFace) + GetBValue(kButtonHighlight)) / 2);
    }

private:
    int m_savedBitsPerPixel;

    static void RemakePen(CPen& pen, COLORREF color)
    {
        pen.DeleteObject();
        pen.CreatePen(PS_SOLID, 1, color);
    }
};

template <typename T>
class ScopedGlobal
{
public:
    ScopedGlobal(T& field, T value) : m_field(field), m_saved(field) { field = value; }
    ~ScopedGlobal() { m_field = m_saved; }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;

private:
    T& m_field;
    T m_saved;
};

inline void ExpectFrame(const Canvas& canvas, const CRect& rect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    const int xMid = rect.left + rect.Width() / 2, yMid = rect.top + rect.Height() / 2;
    EXPECT_EQ(clrTopLeft, canvas.At(xMid, rect.top)) << "top of " << rect.left << "," << rect.top;
    EXPECT_EQ(clrTopLeft, canvas.At(rect.left, yMid)) << "left of " << rect.left << "," << rect.top;
    EXPECT_EQ(clrBottomRight, canvas.At(rect.right - 1, yMid)) << "right of " << rect.left << "," << rect.top;
    EXPECT_EQ(clrBottomRight, canvas.At(xMid, rect.bottom - 1)) << "bottom of " << rect.left << "," << rect.top;
}

inline void ExpectFill(const Canvas& canvas, const CRect& rect, COLORREF clr)
{
    int nWrong = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            nWrong += canvas.At(x, y) != clr;
    EXPECT_EQ(0, nWrong) << "pixels not in the fill colour in " << rect.left << "," << rect.top << ","
                         << rect.right << "," << rect.bottom;
}

// Pixels of a rectangle that differ from a colour.
inline int CountOther(const Canvas& canvas, const CRect& rect, COLORREF clr)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            n += canvas.At(x, y) != clr;
    return n;
}

// Whether two canvases of one size hold the same pixels in a rectangle.
inline bool SamePixels(const Canvas& a, const Canvas& b, const CRect& rect)
{
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (a.At(x, y) != b.At(x, y))
                return false;
    return true;
}
