// The menu glyphs drawn by pixels. Glyph 5 (the close cross) has its first black pixels at (1, 1) and (2, 1)
// of its 9 x 9 cell, on magenta, the transparent colour.
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "canvas_testing.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
// Differs from the glyph colours tested and from magenta, so a pixel left transparent can be told
// from a drawn one.
const COLORREF kBackground = RGB(0, 128, 0);

TEST(MenuGlyphs, NaturalSizeAndStrips)
{
    EXPECT_EQ(CSize(9, 9), CUIXMenuGlyphs::GetGlyphSize());
    EXPECT_EQ(CUIXMenuGlyphs::kGlyphCount, CUIXMenuGlyphs::s_glyphs.GetCount());
    EXPECT_EQ(CUIXMenuGlyphs::kGlyphCount, CUIXMenuGlyphs::s_glyphsWhite.GetCount());
    EXPECT_EQ(RGB(255, 0, 255), CUIXMenuGlyphs::s_glyphs.GetTransparentColor());
}

TEST(MenuGlyphs, CentredPlacement)
{
    // The origin is the rectangle's corner plus half the spare space, with halves rounded up: (16
    // - 9) / 2 = 3.5 gives 4 and (15 - 9) / 2 gives 3. A 7-pixel rectangle at 2 is too small, so
    // the glyph starts at 2 - 1 = 1, outside it.
    const struct
    {
        CRect rect;
        CPoint origin;
    } cases[] = {{CRect(0, 0, 16, 16), CPoint(4, 4)}, {CRect(0, 0, 15, 15), CPoint(3, 3)},
                 {CRect(2, 2, 9, 9), CPoint(1, 1)}, {CRect(10, 5, 20, 15), CPoint(11, 6)}};
    for (const auto& c : cases) {
        Canvas canvas(24, 24, kBackground);
        ASSERT_TRUE(CUIXMenuGlyphs::DrawCentered(&canvas.dc, 5, c.rect));
        EXPECT_EQ(kBlack, canvas.At(c.origin.x + 1, c.origin.y + 1)) << c.rect.left << "," << c.rect.Width();
        EXPECT_EQ(kBackground, canvas.At(c.origin.x, c.origin.y)) << c.rect.Width();
        // Column 4 is the gap between the arms of the cross in row 1 and part of the cross in row
        // 3, so a filled cell or another shape does not pass.
        EXPECT_EQ(kBackground, canvas.At(c.origin.x + 4, c.origin.y + 1)) << c.rect.Width();
        EXPECT_EQ(kBlack, canvas.At(c.origin.x + 4, c.origin.y + 3)) << c.rect.Width();
    }
}

TEST(MenuGlyphs, ColourKinds)
{
    // Kind 7 has no colour of its own and falls back to the black of kind 0.
    const struct
    {
        int kind;
        COLORREF color;
    } kinds[] = {{0, kBlack}, {1, RGB(128, 128, 128)}, {2, RGB(192, 192, 192)}, {3, RGB(255, 255, 255)},
                 {4, RGB(72, 72, 72)}, {7, kBlack}};
    for (const auto& k : kinds) {
        Canvas canvas(9, 9, kBackground);
        ASSERT_TRUE(CUIXMenuGlyphs::DrawAt(&canvas.dc, 5, CPoint(0, 0), k.kind));
        EXPECT_EQ(k.color, canvas.At(1, 1)) << k.kind;
        // The cell's corner must stay transparent in each recoloured copy too.
        EXPECT_EQ(kBackground, canvas.At(0, 0)) << k.kind;
    }
}

// The strips are black glyphs whatever the button-text colour: the copies of each kind replace that black, so a
// strip loaded in the text colour would leave every kind in the text colour.
TEST(MenuGlyphs, ColourKindsIgnoreTheButtonTextColour)
{
    const COLORREF kSavedText = g_uixGlobalData.colorButtonText;
    for (COLORREF text : {RGB(5, 60, 5), RGB(255, 255, 255)}) {
        g_uixGlobalData.colorButtonText = text;
        // The strips are kept between drawings, so they are dropped here to make the next drawing
        // load them under the new text colour.
        CUIXMenuGlyphs::CleanUp();
        const struct
        {
            int kind;
            COLORREF color;
        } kinds[] = {{0, kBlack}, {1, RGB(128, 128, 128)}, {3, RGB(255, 255, 255)}, {4, RGB(72, 72, 72)}, {7, kBlack}};
        for (const auto& k : kinds) {
            Canvas canvas(9, 9, kBackground);
            ASSERT_TRUE(CUIXMenuGlyphs::DrawAt(&canvas.dc, 5, CPoint(0, 0), k.kind));
            EXPECT_EQ(k.color, canvas.At(1, 1)) << k.kind << " with text " << std::hex << text;
        }
    }
    // The colour is restored before the clean-up; strips loaded in between would carry the test's
    // colour into later tests.
    g_uixGlobalData.colorButtonText = kSavedText;
    CUIXMenuGlyphs::CleanUp();
}

// A white-on-black high-contrast scheme draws the glyphs in its button-text colour, so that they stay visible.
TEST(MenuGlyphs, HighContrastGlyphsTakeTheButtonTextColour)
{
    const COLORREF kSavedText = g_uixGlobalData.colorButtonText;
    // The scheme is imitated through the global data alone, so the flag and the colour must both
    // be put back at the end.
    g_uixGlobalData.isHighContrastBlack = TRUE;
    g_uixGlobalData.colorButtonText = RGB(255, 255, 0);
    CUIXMenuGlyphs::CleanUp();
    // The other kinds still take their own colours from glyphs in that colour.
    CUIXMenuGlyphs::SetGlyphColor(4, RGB(0, 0, 255));
    // Kind 0 shows the strip's own colour, hence yellow here instead of black. The other kinds
    // must find yellow, not black, as the colour to replace.
    const struct
    {
        int kind;
        COLORREF color;
    } kinds[] = {{0, RGB(255, 255, 0)}, {1, RGB(128, 128, 128)}, {3, RGB(255, 255, 255)}, {4, RGB(0, 0, 255)}};
    for (const auto& k : kinds) {
        Canvas canvas(9, 9, kBackground);
        ASSERT_TRUE(CUIXMenuGlyphs::DrawAt(&canvas.dc, 5, CPoint(0, 0), k.kind));
        EXPECT_EQ(k.color, canvas.At(1, 1)) << k.kind;
        EXPECT_EQ(kBackground, canvas.At(0, 0)) << k.kind;
    }
    g_uixGlobalData.isHighContrastBlack = FALSE;
    g_uixGlobalData.colorButtonText = kSavedText;
    CUIXMenuGlyphs::CleanUp();
}

TEST(MenuGlyphs, StretchedGlyph)
{
    Canvas canvas(20, 20, kBackground);
    // Doubling the cell from 9 to 18 maps target pixel (x, y) to glyph pixel (x / 2, y / 2).
    ASSERT_TRUE(CUIXMenuGlyphs::DrawAt(&canvas.dc, 6, CPoint(0, 0), 0, CSize(18, 18)));
    // The maximize frame's left edge is column 1 of 9: columns 2-3 when doubled.
    EXPECT_EQ(kBlack, canvas.At(2, 8));
    // Column 0 lies outside the frame, and (8, 8) is glyph pixel (4, 4), the frame's empty inside.
    EXPECT_EQ(kBackground, canvas.At(0, 8));
    EXPECT_EQ(kBackground, canvas.At(8, 8));
}

TEST(MenuGlyphs, NumbersOutsideTheStripDrawNothing)
{
    Canvas canvas(16, 16, kBackground);
    // Covers numbers just past the end, far past it and below zero, through both drawing methods.
    for (int nIndex : {36, 37, -1, 1000}) {
        EXPECT_FALSE(CUIXMenuGlyphs::DrawCentered(&canvas.dc, nIndex, CRect(0, 0, 16, 16))) << nIndex;
        EXPECT_FALSE(CUIXMenuGlyphs::DrawAt(&canvas.dc, nIndex, CPoint(0, 0), 3)) << nIndex;
    }
    // The refusal must come before any drawing: all 256 pixels are still background.
    EXPECT_EQ(16 * 16, canvas.Count(kBackground));
}

TEST(MenuGlyphs, RebuiltAfterASystemColourChange)
{
    // Loaded first, so that the zero counts below show that the colour update emptied the strips
    // and not that they had never been filled.
    ASSERT_TRUE(CUIXMenuGlyphs::Initialize());
    g_uixGlobalData.UpdateSysColors();
    EXPECT_EQ(0, CUIXMenuGlyphs::s_glyphs.GetCount());
    EXPECT_EQ(0, CUIXMenuGlyphs::s_glyphsGray.GetCount());
    Canvas canvas(9, 9, kBackground);
    // Drawing loads the strips again on demand, without another Initialize, and the grey copy is
    // rebuilt along with the main one.
    EXPECT_TRUE(CUIXMenuGlyphs::DrawAt(&canvas.dc, 5, CPoint(0, 0), 1));
    EXPECT_EQ(CUIXMenuGlyphs::kGlyphCount, CUIXMenuGlyphs::s_glyphs.GetCount());
    EXPECT_EQ(RGB(128, 128, 128), canvas.At(1, 1));
}

TEST(MenuGlyphs, ScaledForHighDpi)
{
    double dblSaved = g_uixGlobalData.dpiScale;
    g_uixGlobalData.dpiScale = 1.25;
    // The glyph size is settled when the strips are loaded, so a changed scale takes effect only
    // after a clean-up. 9 * 1.25 = 11.25 is cut to 11.
    CUIXMenuGlyphs::CleanUp();
    EXPECT_EQ(CSize(11, 11), CUIXMenuGlyphs::GetGlyphSize());
    Canvas canvas(16, 16, kBackground);
    EXPECT_TRUE(CUIXMenuGlyphs::DrawCentered(&canvas.dc, 5, CRect(0, 0, 16, 16)));
    // Exact pixels are not pinned down for a scaled glyph; fewer than 256 background pixels shows
    // only that something was drawn.
    EXPECT_LT(canvas.Count(kBackground), 16 * 16);
    // The scale goes back before the clean-up, so that the next load has the natural size again,
    // as the last check confirms.
    g_uixGlobalData.dpiScale = dblSaved;
    CUIXMenuGlyphs::CleanUp();
    EXPECT_EQ(CSize(9, 9), CUIXMenuGlyphs::GetGlyphSize());
}

TEST(MenuGlyphs, SetGlyphColorReplacesOneKind)
{
    // Kind 4 is otherwise RGB(72, 72, 72), so blue at (1, 1) can only come from this call.
    CUIXMenuGlyphs::SetGlyphColor(4, RGB(0, 0, 255));
    Canvas canvas(9, 9, kBackground);
    ASSERT_TRUE(CUIXMenuGlyphs::DrawAt(&canvas.dc, 5, CPoint(0, 0), 4));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(1, 1));
    // Drops the blue copy, so that later tests start from freshly loaded strips.
    CUIXMenuGlyphs::CleanUp();
}

// With TRUE the colour is a background and the glyph has to contrast with it: black asks for
// white, kind 3. With FALSE it is a text colour and the glyph has to match it: black asks for
// black, kind 0.
TEST(MenuGlyphs, ColourKindForABackgroundOrAText)
{
    EXPECT_EQ(3, CUIXMenuGlyphs::ChooseColorKind(RGB(0, 0, 0), TRUE));
    EXPECT_EQ(0, CUIXMenuGlyphs::ChooseColorKind(RGB(0, 0, 0), FALSE));
    EXPECT_EQ(0, CUIXMenuGlyphs::ChooseColorKind(RGB(255, 255, 255), TRUE));
    EXPECT_EQ(3, CUIXMenuGlyphs::ChooseColorKind(RGB(255, 255, 255), FALSE));
    // The value -1 stands for no colour and gives black glyphs in both roles.
    EXPECT_EQ(0, CUIXMenuGlyphs::ChooseColorKind((COLORREF)-1, TRUE));
    EXPECT_EQ(0, CUIXMenuGlyphs::ChooseColorKind((COLORREF)-1, FALSE));
    // While this object lives, drawing counts as being on glass, and a black background gives
    // black glyphs (0) where it gave white ones (3) above.
    CUIXDrawOnGlass glass;
    EXPECT_EQ(0, CUIXMenuGlyphs::ChooseColorKind(RGB(0, 0, 0), TRUE));
}

} // namespace
