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
    if (s_built && s_glyphs.GetImageWell() != NULL)
        return TRUE;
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
    s_initializing = FALSE;
    s_built = TRUE;
    return TRUE;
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
    if (s_initializing || !s_built)
        return;
    s_built = FALSE;
    CUIXToolBarImages* strips[] = {&s_glyphs, &s_glyphsGray, &s_glyphsLightGray,
                                   &s_glyphsWhite, &s_glyphsDarkGray, &s_glyphsBlack};
    for (CUIXToolBarImages* pStrip : strips)
        pStrip->Clear();
}

void CUIXMenuGlyphs::SetGlyphColor(int nColorKind, COLORREF color)
{
    Initialize();
    CUIXToolBarImages temporary;
    if (!LoadSource(temporary))
        return;
    if (color != (COLORREF)-1)
        Recolor(temporary, color);
    if (!s_initializing)
        temporary.ScaleSmooth(g_uixGlobalData.GetDisplayScale());
    CUIXToolBarImages& strip = StripOfKind(nColorKind);
    strip.Clear();
    temporary.CopyTo(strip);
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
