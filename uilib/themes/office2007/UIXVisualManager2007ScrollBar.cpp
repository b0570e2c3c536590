// The 2007 look of the library's own scroll bars: background, arrow buttons and thumb from the style's
// renderers, arrows from the menu glyphs. Outside the styled mode nothing is drawn here.
// A scroll bar repaints its parts at every scroll step, always at the few sizes its layout gives: each renderer's
// states are drawn once per size into a bitmap cache and blitted from there (one blend in place of nine pieces).
#include "UIXVisualManager2007.h"

#include "UIXMenuGlyphs.h"
#include "UIXScrollBar.h"

#include <algorithm>
#include <iterator>

namespace {

// The menu glyphs of the arrows: [vertical][first button].
const int kScrollArrowGlyph[2][2] = {{20, 21}, {13, 24}};
// The colour kinds of the arrows, in the order of their glyph caches.
const int kScrollArrowColorKinds[] = {UIX_GLYPH_GRAY, UIX_GLYPH_LIGHTGRAY, 5};
// The thumb icon needs this much room beyond its own size in each direction.
const int kThumbIconMargin = 4;
// Sizes kept per renderer before its cache starts afresh: a bar's length and its thumb's change with the window
// and the document, and stale sizes would otherwise pile up.
const int kScrollBarCachedSizes = 8;

BOOL IsMouseOver(const CUIXScrollBar* pScrollBar)
{
    return pScrollBar != NULL && pScrollBar->trackingMouse;
}

// Newer styles draw buttons and thumbs one pixel inside the bar's background across the bar.
void DeflateAcross(CRect& rect, BOOL bHorz)
{
    if (bHorz)
        rect.DeflateRect(0, 1);
    else
        rect.DeflateRect(1, 0);
}

} // namespace

void CUIXVisualManager2007::DrawScrollBarPart(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache,
                                              const CRect& rect, UINT nImage)
{
    // A mirrored renderer is cached unmirrored; such a part and any state the renderer lacks draw directly.
    if (renderer.IsMirrored() || rect.IsRectEmpty() || nImage >= (UINT)renderer.GetImageCount()) {
        renderer.Draw(pDC, rect, nImage);
        return;
    }
    if (cache.FindIndex(rect.Size()) < 0) {
        if (cache.GetCount() >= kScrollBarCachedSizes)
            cache.Clear();
        cache.Cache(rect.Size(), renderer);
    }
    if (!cache.Blit(pDC, rect, (int)nImage))
        renderer.Draw(pDC, rect, nImage);
}

void CUIXVisualManager2007::DrawScrollBarArrow(CDC* pDC, int nOrient, BOOL bFirst, const CRect& rect, int nColorKind)
{
    const int nGlyph = kScrollArrowGlyph[nOrient][bFirst ? 1 : 0];
    const int nSlot = (int)(std::find(std::begin(kScrollArrowColorKinds), std::end(kScrollArrowColorKinds),
                                      nColorKind) - std::begin(kScrollArrowColorKinds));
    if (nSlot == (int)std::size(kScrollArrowColorKinds) || !CUIXMenuGlyphs::Initialize()) {
        CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nColorKind);
        return;
    }
    // The glyph strips are rebuilt when the system colours change and recoloured by the looks: a cache drawn
    // from another strip than the current one starts afresh.
    const CUIXToolBarImages& strip = nColorKind == UIX_GLYPH_GRAY        ? CUIXMenuGlyphs::s_glyphsGray
                                     : nColorKind == UIX_GLYPH_LIGHTGRAY ? CUIXMenuGlyphs::s_glyphsLightGray
                                                                         : CUIXMenuGlyphs::s_glyphsBlack;
    ScrollBarGlyphCache& glyphs = m_cacheScrollBarGlyphs[nSlot];
    const CSize size = CUIXMenuGlyphs::GetGlyphSize();
    if (glyphs.hSource != strip.GetImageWell() || glyphs.cache.FindIndex(size) < 0) {
        glyphs.cache.Clear();
        glyphs.hSource = strip.GetImageWell();
        glyphs.cache.CacheDrawn(size, 4, strip.GetBitsPerPixel() < 32, [nColorKind](CDC& dc, int nIndex) {
            CUIXMenuGlyphs::DrawAt(&dc, (&kScrollArrowGlyph[0][0])[nIndex], CPoint(0, 0), nColorKind);
        });
    }
    // Placed as the glyphs place themselves: an odd margin puts the extra pixel on the left and top.
    const int dx = rect.Width() - size.cx, dy = rect.Height() - size.cy;
    const CPoint pt(rect.left + dx / 2 + dx % 2, rect.top + dy / 2 + dy % 2);
    if (!glyphs.cache.Blit(pDC, CRect(pt, size), nOrient * 2 + (bFirst ? 1 : 0)))
        CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nColorKind);
}

void CUIXVisualManager2007::ClearScrollBarCaches()
{
    for (ScrollBarGlyphCache& glyphs : m_cacheScrollBarGlyphs) {
        glyphs.cache.Clear();
        glyphs.hSource = NULL;
    }
    for (auto* pSet : {&m_cacheScrollBar_Back, &m_cacheScrollBar_Item, &m_cacheScrollBar_ThumbBack})
        for (auto& orientation : *pSet)
            for (CUIXBitmapCache& cache : orientation)
                cache.Clear();
}

int CUIXVisualManager2007::ScrollBarStyleIndex(const CUIXScrollBar* pScrollBar)
{
    return pScrollBar != NULL && pScrollBar->GetVisualStyle() == 2 ? 0 : 1;
}

void CUIXVisualManager2007::OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                      BOOL /*bHighlighted*/, BOOL bPressed, BOOL /*bFirst*/,
                                                      BOOL /*bDisabled*/)
{
    if (!CanDrawImage())
        return;
    const int nOrient = bHorz ? 0 : 1;
    const int nStyle = ScrollBarStyleIndex(pScrollBar);
    DrawScrollBarPart(pDC, m_ctrlScrollBar_Back[nOrient][nStyle], m_cacheScrollBar_Back[nOrient][nStyle], rect,
                      bPressed ? 1 : 0);
}

void CUIXVisualManager2007::OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    if (!CanDrawImage())
        return;
    const int nOrient = bHorz ? 0 : 1;
    const int nStyle = ScrollBarStyleIndex(pScrollBar);
    DrawScrollBarPart(pDC, m_ctrlScrollBar_Back[nOrient][nStyle], m_cacheScrollBar_Back[nOrient][nStyle], rect, 0);
    const BOOL bMouseOver = IsMouseOver(pScrollBar);
    if (!bDisabled) {
        if (m_nType >= 20)
            DeflateAcross(rect, bHorz);
        const UINT nImage = bPressed ? 3 : bHighlighted ? 2 : bMouseOver ? 1 : 0;
        DrawScrollBarPart(pDC, m_ctrlScrollBar_Item[nOrient][nStyle], m_cacheScrollBar_Item[nOrient][nStyle], rect,
                          nImage);
    }
    int nColorKind = bDisabled ? UIX_GLYPH_GRAY : 5;
    if (!bDisabled && !bMouseOver && m_Style == VS2007_Black && nStyle == 0)
        nColorKind = UIX_GLYPH_LIGHTGRAY;
    DrawScrollBarArrow(pDC, nOrient, bFirst, rect, nColorKind);
}

void CUIXVisualManager2007::OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                 BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!CanDrawImage())
        return;
    const int nOrient = bHorz ? 0 : 1;
    const int nStyle = ScrollBarStyleIndex(pScrollBar);
    DrawScrollBarPart(pDC, m_ctrlScrollBar_Back[nOrient][nStyle], m_cacheScrollBar_Back[nOrient][nStyle], rect, 0);
    if (bDisabled)
        return;
    if (m_nType >= 20)
        DeflateAcross(rect, bHorz);
    const UINT nImage = bPressed ? 2 : bHighlighted ? 1 : 0;
    DrawScrollBarPart(pDC, m_ctrlScrollBar_ThumbBack[nOrient][nStyle], m_cacheScrollBar_ThumbBack[nOrient][nStyle],
                      rect, nImage);

    CUIXControlRenderer& icon = m_ctrlScrollBar_ThumbIcon[nOrient][nStyle];
    const CRect& rectIcon = icon.GetParams().m_rectImage;
    if (rectIcon.Width() < rect.Width() - kThumbIconMargin && rectIcon.Height() < rect.Height() - kThumbIconMargin) {
        rect.OffsetRect(1, 1);
        icon.FillInterior(pDC, rect, 1, 1, nImage);
    }
}
