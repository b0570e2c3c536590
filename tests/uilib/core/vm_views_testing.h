// Helpers of the tests of the visual manager's views, grid, frames and ribbon drawing:
//   ViewColors        - VmColors plus distinct window-frame, hovered-link, bar-window and active-caption colours
//   ExpectUnchanged   - every pixel of a rectangle still in the canvas colour
//   HasGlyph          - a canvas shows the ink of a glyph drawn alone in a rectangle
//   RibbonMenuHost    - a ribbon popup bar whose panel is in menu mode: its elements draw as menu items
#pragma once
#include "UIXMenuGlyphs.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"

#include "vm_drawing_testing.h"

class ViewColors : public VmColors
{
public:
    static constexpr COLORREF kWindowFrame = RGB(30, 40, 50);
    static constexpr COLORREF kLinkHovered = RGB(200, 0, 150);
    static constexpr COLORREF kBarWindow = RGB(240, 245, 200);

    ViewColors()
    {
        UIX_GLOBAL_DATA& d = g_uixGlobalData;
        d.colorWindowFrame = kWindowFrame;
        d.colorLinkHovered = kLinkHovered;
        d.colorBarWindow = kBarWindow;
        d.brushActiveCaption.DeleteObject();
        d.brushActiveCaption.CreateSolidBrush(kActiveCaption);
    }
};

inline void ExpectUnchanged(const Canvas& canvas, const CRect& rect, COLORREF clr = RGB(255, 255, 255))
{
    EXPECT_EQ(0, CountOther(canvas, rect, clr)) << "pixels changed in " << rect.left << "," << rect.top << ","
                                                << rect.right << "," << rect.bottom;
}

// Whether a canvas holds, inside a rectangle, the ink of a glyph drawn centred in that rectangle alone (on a
// green ground that no glyph colour matches).
inline bool HasGlyph(const Canvas& canvas, int nGlyph, const CRect& rect, int nColorKind)
{
    const COLORREF kGround = RGB(0, 255, 0);
    Canvas alone(canvas.Width(), canvas.Height(), kGround);
    CUIXMenuGlyphs::DrawCentered(&alone.dc, nGlyph, rect, nColorKind);
    int nInk = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++) {
            if (alone.At(x, y) == kGround)
                continue;
            nInk++;
            if (canvas.At(x, y) != alone.At(x, y))
                return false;
        }
    return nInk > 0;
}

struct RibbonMenuHost
{
    RibbonMenuHost() { bar.panel->menuMode = TRUE; }
    CUIXRibbonPanelMenuBar bar;
};
