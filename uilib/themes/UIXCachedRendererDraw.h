// Renderer states drawn through the bitmap cache that serves the renderer: each size is drawn once, then blitted.
#pragma once
#include "UIXBitmapCache.h"

namespace uixtheme {

// Cached at the rectangle's exact size and drawn at its top left; the renderer itself when nothing is cached.
inline void DrawCachedBySize(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache, const CRect& rect,
                             int nImage)
{
    int nIndex = cache.FindIndex(rect.Size());
    if (nIndex == -1)
        nIndex = cache.Cache(rect.Size(), renderer);
    if (CUIXBitmapCache::CBitmapCacheItem* pItem = cache.Get(nIndex))
        pItem->Draw(pDC, rect, nImage);
    else
        renderer.Draw(pDC, rect, (UINT)nImage);
}

// Cached at the renderer's image width and the rectangle's height; the bands left and right of the renderer's
// interior keep their width and the middle is stretched across the rectangle.
inline void DrawCachedByHeight(CDC* pDC, CUIXControlRenderer& renderer, CUIXBitmapCache& cache, const CRect& rect,
                               int nImage)
{
    const CUIXControlRendererParams& params = renderer.GetParams();
    int nIndex = cache.FindIndex(CSize(params.m_rectImage.Width(), rect.Height()));
    if (nIndex == -1)
        nIndex = cache.CacheY(rect.Height(), renderer);
    if (CUIXBitmapCache::CBitmapCacheItem* pItem = cache.Get(nIndex))
        pItem->DrawY(pDC, rect, params.m_rectInterior.left, params.m_rectImage.right - params.m_rectInterior.right,
                     nImage);
    else
        renderer.Draw(pDC, rect, (UINT)nImage);
}

} // namespace uixtheme
