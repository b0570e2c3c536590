// The library's 9 x 9 menu glyphs (arrows, check marks, caption-button signs, pins, bullets) in black, grey,
// light grey, white and dark grey, drawn at a point or centred in a rectangle at their natural size (scaled
// for high DPI) or any other size. Built on first use, thrown away when system colours change.
//   CUIXMenuGlyphs
//
// Glyph numbers used across the library: 0 down arrow, 1 right arrow, 2 check mark, 3 minimize, 4 restore,
// 5 close cross, 6 maximize, 7 up arrow, 8 double down chevron, 9 left arrow, 12 round dot, 13 wide down
// triangle, 14 right triangle, 15 pin, 16 pinned pin, 17 left triangle, 24 wide up triangle, 35 corner arrow.
// A number outside the strip draws nothing.
#pragma once
#include "UIXToolBarImages.h"

// Colour kinds: 0 as loaded (black), 1 grey, 2 light grey, 3 white, 4 dark grey, any other value black.
enum GlyphColorKind
{
    UIX_GLYPH_BLACK = 0,
    UIX_GLYPH_GRAY = 1,
    UIX_GLYPH_LIGHTGRAY = 2,
    UIX_GLYPH_WHITE = 3,
    UIX_GLYPH_DARKGRAY = 4
};

class CUIXMenuGlyphs
{
public:
    static BOOL Initialize();
    static CSize GetGlyphSize();
    static BOOL DrawAt(CDC* pDC, int nIndex, const CPoint& ptTopLeft, int nColorKind = 0,
                       const CSize& size = CSize(0, 0));
    static BOOL DrawCentered(CDC* pDC, int nIndex, const CRect& rect, int nColorKind = 0,
                             const CSize& size = CSize(0, 0));
    static void CleanUp();
    // The library's small glyphs come in high colour when it allows them, the screen has the colours and no
    // high-contrast scheme is on.
    static BOOL UseHighColor();
    static void MakeRecoloredCopy(CUIXToolBarImages& target, COLORREF color);
    // Replaces one colour kind by a copy whose black is the colour (-1 keeps black), made when the glyphs are next
    // used (Initialize, or a draw).
    static void SetGlyphColor(int nColorKind, COLORREF color);
    // 3 (white glyphs) on a dark background or for a light text colour, else 0.
    static int ChooseColorKind(COLORREF color, BOOL bIsBackground);

    static constexpr int kGlyphCount = 36;

    // Defined with the library's static objects (UIXStatics.cpp).
    static CUIXToolBarImages s_glyphs;
    static CUIXToolBarImages s_glyphsGray;
    static CUIXToolBarImages s_glyphsLightGray;
    static CUIXToolBarImages s_glyphsWhite;
    static CUIXToolBarImages s_glyphsDarkGray;
    static CUIXToolBarImages s_glyphsBlack;
    // The glyphs as loaded, which the colours looks ask for are made from; kept while the strips are.
    static CUIXToolBarImages s_source;
    static BOOL s_initializing;
    // Set once the strips hold images; the colour refresh of the global data's own construction runs before
    // the strips are built and must not touch them.
    static BOOL s_built;

private:
    static CUIXToolBarImages& StripOfKind(int nColorKind);
    // Gives the glyphs' ink the colour.
    static void Recolor(CUIXToolBarImages& images, COLORREF color);
    static UINT SourceBitmapId();
    static BOOL LoadSource(CUIXToolBarImages& images);
    // Makes again the strips whose colour a look asked for since they were made.
    static void MakeAskedColors();
    static CSize ScaledNaturalSize();
};
