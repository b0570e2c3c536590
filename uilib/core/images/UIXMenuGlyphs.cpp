// The menu glyph strips.
#include "UIXMenuGlyphs.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
const CSize kNaturalSize(9, 9);

// The strips of the colour kinds, in the order of StripOfKind (black as loaded, grey, light grey, white, dark grey,
// black): the colour each one's ink has when the strips are made, the colour a look last asked for, and the colour
// the strip holds now. A strip whose colour was asked for is made again the next time the glyphs are used: a look
// that goes gives its colours back and the next look asks for its own before anything draws, so most asks cost
// nothing.
const int kStrips = 6;
const COLORREF kMadeColors[kStrips] = {(COLORREF)-1, RGB(128, 128, 128), RGB(192, 192, 192),
                                       RGB(255, 255, 255), RGB(72, 72, 72),   RGB(0, 0, 0)};
COLORREF s_askedColors[kStrips] = {(COLORREF)-1, RGB(128, 128, 128), RGB(192, 192, 192),
                                   RGB(255, 255, 255), RGB(72, 72, 72),   RGB(0, 0, 0)};
COLORREF s_heldColors[kStrips] = {(COLORREF)-1, RGB(128, 128, 128), RGB(192, 192, 192),
                                  RGB(255, 255, 255), RGB(72, 72, 72),   RGB(0, 0, 0)};

int StripIndexOfKind(int nColorKind)
{
    return nColorKind >= UIX_GLYPH_BLACK && nColorKind <= UIX_GLYPH_DARKGRAY ? nColorKind : kStrips - 1;
}

} // namespace

CUIXToolBarImages& CUIXMenuGlyphs::StripOfKind(int nColorKind)
{
    switch (nColorKind) {
    case UIX_GLYPH_BLACK: return s_glyphs;
    case UIX_GLYPH_GRAY: return s_glyphsGray;
    case UIX_GLYPH_LIGHTGRAY: return s_glyphsLightGray;
    case UIX_GLYPH_WHITE: return s_glyphsWhite;
    case UIX_GLYPH_DARKGRAY: return s_glyphsDarkGray;
    default: return s_glyphsBlack;
    }
}

BOOL CUIXMenuGlyphs::UseHighColor()
{
    return g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
           !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite;
}

UINT CUIXMenuGlyphs::SourceBitmapId()
{
    return UseHighColor() ? IDB_UIX_MENU_GLYPHS24 : IDB_UIX_MENU_GLYPHS4;
}

BOOL CUIXMenuGlyphs::LoadSource(CUIXToolBarImages& images)
{
    images.SetImageSize(kNaturalSize);
    // The glyphs stay black: each colour kind is a copy with that black replaced, so a strip loaded in the
    // button-text colour would leave every kind in that one colour. (A high-contrast scheme still maps them.)
    images.mapTo3dColors = FALSE;
    if (!images.LoadFromResourceId(SourceBitmapId(), NULL, FALSE))
        return FALSE;
    if (CUIXToolBarImages::rightToLeft)
        images.MirrorImages();
    if (images.GetTransparentColor() != kMagenta)
        images.SetTransparentColor(kMagenta);
    return TRUE;
}

CSize CUIXMenuGlyphs::ScaledNaturalSize()
{
    if (!g_uixGlobalData.dpiScalingOn || g_uixGlobalData.dpiScale == 1.0)
        return kNaturalSize;
    return CSize((int)(kNaturalSize.cx * g_uixGlobalData.dpiScale), (int)(kNaturalSize.cy * g_uixGlobalData.dpiScale));
}

BOOL CUIXMenuGlyphs::Initialize()
{
    if (s_initializing)
        return FALSE;
    if (!s_built || s_glyphs.GetImageWell() == NULL) {
        s_initializing = TRUE;
        CUIXLocalResource resourceScope;
        if (!LoadSource(s_glyphs)) {
            s_initializing = FALSE;
            return FALSE;
        }
        MakeRecoloredCopy(s_glyphsGray, RGB(128, 128, 128));
        MakeRecoloredCopy(s_glyphsDarkGray, RGB(72, 72, 72));
        MakeRecoloredCopy(s_glyphsLightGray, RGB(192, 192, 192));
        MakeRecoloredCopy(s_glyphsWhite, RGB(255, 255, 255));
        MakeRecoloredCopy(s_glyphsBlack, RGB(0, 0, 0));
        if (g_uixGlobalData.dpiScalingOn && g_uixGlobalData.dpiScale != 1.0) {
            CUIXToolBarImages* strips[] = {&s_glyphs, &s_glyphsGray, &s_glyphsLightGray,
                                           &s_glyphsWhite, &s_glyphsDarkGray, &s_glyphsBlack};
            for (CUIXToolBarImages* pStrip : strips)
                pStrip->ScaleSmooth(g_uixGlobalData.dpiScale);
        }
        for (int i = 0; i < kStrips; i++)
            s_heldColors[i] = kMadeColors[i];
        s_initializing = FALSE;
        s_built = TRUE;
    }
    MakeAskedColors();
    return TRUE;
}

void CUIXMenuGlyphs::MakeAskedColors()
{
    static const int kKinds[kStrips] = {UIX_GLYPH_BLACK, UIX_GLYPH_GRAY, UIX_GLYPH_LIGHTGRAY,
                                        UIX_GLYPH_WHITE, UIX_GLYPH_DARKGRAY, UIX_GLYPH_DARKGRAY + 1};
    for (int i = 0; i < kStrips; i++) {
        if (s_askedColors[i] == s_heldColors[i])
            continue;
        // Each colour is made from the glyphs as loaded, which are loaded once for all of them.
        if (s_source.GetImageWell() == NULL) {
            CUIXLocalResource resourceScope;
            if (!LoadSource(s_source))
                return;
        }
        const COLORREF color = s_askedColors[i];
        CUIXToolBarImages temporary;
        s_source.CopyTo(temporary);
        if (color != (COLORREF)-1)
            Recolor(temporary, color);
        temporary.ScaleSmooth(g_uixGlobalData.GetDisplayScale());
        CUIXToolBarImages& strip = StripOfKind(kKinds[i]);
        strip.Clear();
        temporary.CopyTo(strip);
        s_heldColors[i] = color;
    }
}

void CUIXMenuGlyphs::MakeRecoloredCopy(CUIXToolBarImages& target, COLORREF color)
{
    s_glyphs.CopyTo(target);
    Recolor(target, color);
}

void CUIXMenuGlyphs::Recolor(CUIXToolBarImages& images, COLORREF color)
{
    // The glyphs are black, which a white-on-black high-contrast scheme maps to its button-text colour while
    // the strip loads: either is the ink.
    images.MapTo3dColors(TRUE, RGB(0, 0, 0), color);
    images.MapTo3dColors(TRUE, g_uixGlobalData.colorButtonText, color);
}

CSize CUIXMenuGlyphs::GetGlyphSize()
{
    if (s_initializing)
        return ScaledNaturalSize();
    Initialize();
    return s_glyphs.GetImageSize();
}

BOOL CUIXMenuGlyphs::DrawAt(CDC* pDC, int nIndex, const CPoint& ptTopLeft, int nColorKind, const CSize& size)
{
    if (!Initialize())
        return FALSE;
    CUIXToolBarImages& strip = StripOfKind(nColorKind);
    // Later callers ask for numbers past the strip's end; those draw nothing and read nothing.
    if (nIndex < 0 || nIndex >= strip.GetCount())
        return FALSE;
    UIX_IMAGE_DRAW_STATE state;
    if (!strip.BeginDraw(state, size.cx, size.cy, FALSE))
        return FALSE;
    BOOL bResult = strip.DrawImage(pDC, ptTopLeft.x, ptTopLeft.y, nIndex);
    strip.EndDraw(state);
    return bResult;
}

BOOL CUIXMenuGlyphs::DrawCentered(CDC* pDC, int nIndex, const CRect& rect, int nColorKind, const CSize& size)
{
    CSize sizeGlyph = size == CSize(0, 0) ? GetGlyphSize() : size;
    int dx = rect.Width() - sizeGlyph.cx, dy = rect.Height() - sizeGlyph.cy;
    // An odd margin puts the extra pixel on the left (and top): the glyph sits one pixel toward the right.
    CPoint pt(rect.left + dx / 2 + dx % 2, rect.top + dy / 2 + dy % 2);
    return DrawAt(pDC, nIndex, pt, nColorKind, size);
}

void CUIXMenuGlyphs::CleanUp()
{
    if (s_initializing)
        return;
    // Each kind takes the colour it is made in again at the next use of the glyphs.
    for (int i = 0; i < kStrips; i++)
        s_askedColors[i] = kMadeColors[i];
    if (!s_built)
        return;
    s_built = FALSE;
    CUIXToolBarImages* strips[] = {&s_glyphs, &s_glyphsGray, &s_glyphsLightGray,
                                   &s_glyphsWhite, &s_glyphsDarkGray, &s_glyphsBlack, &s_source};
    for (CUIXToolBarImages* pStrip : strips)
        pStrip->Clear();
}

void CUIXMenuGlyphs::SetGlyphColor(int nColorKind, COLORREF color)
{
    s_askedColors[StripIndexOfKind(nColorKind)] = color;
}

int CUIXMenuGlyphs::ChooseColorKind(COLORREF color, BOOL bIsBackground)
{
    if (color == (COLORREF)-1 || CUIXVisualManager::drawingOnGlass)
        return UIX_GLYPH_BLACK;
    double h, s, l;
    CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
    if (bIsBackground)
        return l < 0.5 ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK;
    return l > 0.5 ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK;
}
