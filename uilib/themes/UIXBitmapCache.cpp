// Renderer states kept pre-drawn by size.
#include "UIXBitmapCache.h"
#include "UIXDrawManager.h"

namespace {

// Renders the states of a control once per size into a strip of 32-bit images and paints from that
// strip afterwards. A request to cache goes through AddItem, which turns down a size already held
// and otherwise lets a new item fill itself; the item's CacheDrawn does the pixel work. Painting
// finds the item by size and uses either DrawInRect or a direct blit through one memory DC that
// the items share. Sizes and items sit in parallel arrays, so an index found in one is valid in
// the other.
const int kAlignNear = 0;
const int kAlignFar = 2;
const int kAlignStretch = 3;

} // namespace

void CUIXBitmapCache::CBitmapCacheItem::Cache(const CSize& size, CUIXControlRenderer& renderer)
{
    // The strip is drawn unmirrored and the flag is kept, so that DrawY can swap the bands itself.
    // The second Mirror call hands the renderer back in the state the caller had it.
    m_bMirrored = renderer.IsMirrored();
    if (m_bMirrored)
        renderer.Mirror();
    CacheDrawn(size, renderer.GetImageCount(), renderer.GetImages().GetBitsPerPixel() < 32,
               [&](CDC& dc, int nIndex) { renderer.Draw(&dc, CRect(CPoint(0, 0), size), nIndex, 255); });
    if (m_bMirrored)
        renderer.Mirror();
}

void CUIXBitmapCache::CBitmapCacheItem::CacheDrawn(const CSize& size, int nCount, BOOL bOpaqueSource,
                                                   const std::function<void(CDC& dc, int nIndex)>& draw)
{
    // Images and opacity flags are dropped together because both are read with the same state
    // index.
    m_Images.Clear();
    m_Opaque.RemoveAll();
    if (nCount < 1)
        return;
    m_Images.SetImageSize(size);
    if (m_Images.GetTransparentColor() != (COLORREF)-1)
        m_Images.SetTransparentColor((COLORREF)-1);
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL))
        return;
    // The previous bitmap goes back into the DC after each drawing, because a bitmap that is still
    // selected cannot be deleted.
    auto drawInto = [&](HBITMAP hBitmap, int nIndex) {
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        draw(dc, nIndex);
        ::SelectObject(dc.GetSafeHdc(), hOld);
    };
    for (int i = 0; i < nCount; i++) {
        // A fresh section starts fully transparent; the source's pieces blend onto it.
        LPBYTE pBits = NULL;
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size, &pBits);
        if (hBitmap == NULL || pBits == NULL) {
            if (hBitmap != NULL)
                ::DeleteObject(hBitmap);
            // Stopping here, instead of going on with the next state, keeps image numbers equal to
            // state numbers; the states already added stay usable.
            break;
        }
        drawInto(hBitmap, i);
        if (bOpaqueSource) {
            // Without alpha the source writes colours and leaves the alpha bytes at 0: the pixels that came out
            // alike on black and on white are the ones it drew.
            LPBYTE pWhiteBits = NULL;
            HBITMAP hWhite = CUIXDrawManager::CreateDibSection32(size, &pWhiteBits);
            if (hWhite != NULL && pWhiteBits != NULL) {
                memset(pWhiteBits, 0xFF, (size_t)size.cx * size.cy * 4);
                drawInto(hWhite, i);
                ::GdiFlush();
                // A pixel the source paints as 0x336699 reads the same on both sections and
                // becomes 0xFF336699. One it leaves alone reads 0 here and 0xFFFFFF on white, so
                // it becomes 0. The flush comes first because GDI may still hold batched drawing
                // that the loop would miss.
                DWORD* pPixels = (DWORD*)pBits;
                const DWORD* pWhite = (const DWORD*)pWhiteBits;
                for (int p = 0; p < size.cx * size.cy; p++)
                    pPixels[p] = (pPixels[p] & 0xFFFFFF) == (pWhite[p] & 0xFFFFFF) ? pPixels[p] | 0xFF000000 : 0;
            }
            if (hWhite != NULL)
                ::DeleteObject(hWhite);
        }
        ::GdiFlush();
        const DWORD* pPixels = (const DWORD*)pBits;
        BOOL bOpaque = TRUE;
        // The first pixel below full alpha ends the scan, and the state will then be blended
        // instead of copied.
        for (int p = 0; p < size.cx * size.cy && bOpaque; p++)
            bOpaque = (pPixels[p] >> 24) == 0xFF;
        m_Opaque.Add(bOpaque);
        AddImage(hBitmap);
        ::DeleteObject(hBitmap);
    }
}

void CUIXBitmapCache::CBitmapCacheItem::AddImage(HBITMAP hBitmap)
{
    m_Images.AddBitmap(hBitmap, TRUE);
}

void CUIXBitmapCache::CBitmapCacheItem::Draw(CDC* pDC, CRect rect, int nIndex, BYTE nAlpha)
{
    CSize size = m_Images.GetImageSize();
    m_Images.DrawInRect(pDC, CRect(rect.TopLeft(), size), nIndex, kAlignNear, kAlignNear, CRect(0, 0, 0, 0), nAlpha);
}

void CUIXBitmapCache::CBitmapCacheItem::Blit(CDC* pDC, const CPoint& pt, int nIndex, HDC hdcScratch)
{
    const CSize size = m_Images.GetImageSize();
    HGDIOBJ hOld = ::SelectObject(hdcScratch, m_Images.GetImageWell());
    if (hOld == NULL)
        return;
    // States lie side by side in the strip: at a width of 16, state 2 starts at x = 32.
    const int xSource = nIndex * size.cx;
    // A state without an entry in m_Opaque falls to the blend, which gives the same result for
    // opaque pixels, only slower.
    if (nIndex < (int)m_Opaque.GetSize() && m_Opaque[nIndex]) {
        ::BitBlt(pDC->GetSafeHdc(), pt.x, pt.y, size.cx, size.cy, hdcScratch, xSource, 0, SRCCOPY);
    } else {
        const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ::AlphaBlend(pDC->GetSafeHdc(), pt.x, pt.y, size.cx, size.cy, hdcScratch, xSource, 0, size.cx, size.cy,
                     blend);
    }
    ::SelectObject(hdcScratch, hOld);
}

void CUIXBitmapCache::CBitmapCacheItem::DrawY(CDC* pDC, CRect rect, int nLeftWidth, int nRightWidth, int nIndex,
                                              BYTE nAlpha)
{
    CSize size = m_Images.GetImageSize();
    // These two bound the part of the cached image that is left for the middle. With an image 30
    // wide and bands of 4 and 6, the middle is 4 to 24. Mirrored, the left band comes from 26 to
    // 30, the right one from 0 to 6, and the middle is 6 to 26.
    int nMiddleLeft = 0, nMiddleRight = size.cx;
    if (nLeftWidth > 0) {
        CRect rectSource = m_bMirrored ? CRect(size.cx - nLeftWidth, 0, size.cx, size.cy) : CRect(0, 0, nLeftWidth, size.cy);
        m_Images.DrawInRect(pDC, rect, nIndex, kAlignNear, kAlignNear, rectSource, nAlpha);
        if (m_bMirrored)
            nMiddleRight = size.cx - nLeftWidth;
        else
            nMiddleLeft = nLeftWidth;
    }
    if (nRightWidth > 0) {
        CRect rectSource = m_bMirrored ? CRect(nMiddleLeft, 0, nMiddleLeft + nRightWidth, size.cy)
                                       : CRect(nMiddleRight - nRightWidth, 0, nMiddleRight, size.cy);
        m_Images.DrawInRect(pDC, rect, nIndex, kAlignFar, kAlignNear, rectSource, nAlpha);
        if (m_bMirrored)
            nMiddleLeft += nRightWidth;
        else
            nMiddleRight -= nRightWidth;
    }
    if (nMiddleRight - nMiddleLeft >= 1)
        m_Images.DrawInRect(pDC, CRect(rect.left + nLeftWidth, rect.top, rect.right - nRightWidth, rect.bottom), nIndex,
                            kAlignStretch, kAlignNear, CRect(nMiddleLeft, 0, nMiddleRight, size.cy), nAlpha);
}

CUIXBitmapCache::~CUIXBitmapCache()
{
    // No strip is still selected into the scratch DC at this point, since the item's Blit restores
    // the DC's own bitmap every time.
    Clear();
    if (m_hdcScratch != NULL)
        ::DeleteDC(m_hdcScratch);
}

BOOL CUIXBitmapCache::Blit(CDC* pDC, const CRect& rect, int nIndex)
{
    CBitmapCacheItem* pItem = Get(FindIndex(rect.Size()));
    // The check against the image count also covers an item that holds fewer states than were
    // asked for.
    if (pItem == NULL || nIndex < 0 || nIndex >= pItem->m_Images.GetCount())
        return FALSE;
    if (m_hdcScratch == NULL && (m_hdcScratch = ::CreateCompatibleDC(NULL)) == NULL)
        return FALSE;
    pItem->Blit(pDC, rect.TopLeft(), nIndex, m_hdcScratch);
    return TRUE;
}

int CUIXBitmapCache::Cache(const CSize& size, CUIXControlRenderer& renderer)
{
    return AddItem(size, [&](CBitmapCacheItem& item) { item.Cache(size, renderer); });
}

int CUIXBitmapCache::AddItem(const CSize& size, const std::function<void(CBitmapCacheItem& item)>& fill)
{
    if (FindIndex(size) != -1)
        return -1;
    CBitmapCacheItem* pItem = new CBitmapCacheItem;
    fill(*pItem);
    // Size and item are added as a pair; adding or removing just one would shift every later
    // lookup.
    m_Sizes.Add(size);
    return (int)m_Items.Add(pItem);
}

int CUIXBitmapCache::CacheDrawn(const CSize& size, int nCount, BOOL bOpaqueSource,
                                const std::function<void(CDC& dc, int nIndex)>& draw)
{
    return AddItem(size, [&](CBitmapCacheItem& item) { item.CacheDrawn(size, nCount, bOpaqueSource, draw); });
}

int CUIXBitmapCache::CacheY(int nHeight, CUIXControlRenderer& renderer)
{
    return Cache(CSize(renderer.GetParams().m_rectImage.Width(), nHeight), renderer);
}

int CUIXBitmapCache::FindIndex(const CSize& size) const
{
    for (int i = 0; i < (int)m_Sizes.GetSize(); i++)
        if (m_Sizes[i] == size)
            return i;
    return -1;
}

CUIXBitmapCache::CBitmapCacheItem* CUIXBitmapCache::Get(int nIndex)
{
    return nIndex >= 0 && nIndex < (int)m_Items.GetSize() ? m_Items[nIndex] : NULL;
}

void CUIXBitmapCache::Clear()
{
    // The array holds plain pointers, so RemoveAll alone would leak the items. Pointers obtained
    // from Get are dangling after this.
    for (int i = 0; i < (int)m_Items.GetSize(); i++)
        delete m_Items[i];
    m_Items.RemoveAll();
    m_Sizes.RemoveAll();
}
