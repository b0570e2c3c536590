// Renderer states kept pre-drawn by size.
#include "UIXBitmapCache.h"
#include "UIXDrawManager.h"

namespace {

const int kAlignNear = 0;
const int kAlignFar = 2;
const int kAlignStretch = 3;

} // namespace

void CUIXBitmapCache::CBitmapCacheItem::Cache(const CSize& size, CUIXControlRenderer& renderer)
{
    m_Images.Clear();
    int nCount = renderer.GetImageCount();
    if (nCount < 1)
        return;
    m_Images.SetImageSize(size);
    if (m_Images.GetTransparentColor() != (COLORREF)-1)
        m_Images.SetTransparentColor((COLORREF)-1);
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL))
        return;
    // A renderer without alpha writes colours and leaves the alpha bytes at 0: its state is drawn a second time
    // onto white, and the pixels that came out alike on both are the ones it drew (opaque); the others stay
    // transparent.
    const BOOL bOpaqueSource = renderer.GetImages().GetBitsPerPixel() < 32;
    for (int i = 0; i < nCount; i++) {
        // A fresh section starts fully transparent; the renderer's pieces blend onto it.
        LPBYTE pBits = NULL;
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size, &pBits);
        if (hBitmap == NULL || pBits == NULL) {
            if (hBitmap != NULL)
                ::DeleteObject(hBitmap);
            break;
        }
        m_bMirrored = renderer.IsMirrored();
        if (m_bMirrored)
            renderer.Mirror();
        DrawState(dc, hBitmap, renderer, size, i);
        if (bOpaqueSource) {
            LPBYTE pWhiteBits = NULL;
            HBITMAP hWhite = CUIXDrawManager::CreateDibSection32(size, &pWhiteBits);
            if (hWhite != NULL && pWhiteBits != NULL) {
                memset(pWhiteBits, 0xFF, (size_t)size.cx * size.cy * 4);
                DrawState(dc, hWhite, renderer, size, i);
                ::GdiFlush();
                DWORD* pPixels = (DWORD*)pBits;
                const DWORD* pWhite = (const DWORD*)pWhiteBits;
                for (int p = 0; p < size.cx * size.cy; p++)
                    pPixels[p] = (pPixels[p] & 0xFFFFFF) == (pWhite[p] & 0xFFFFFF) ? pPixels[p] | 0xFF000000 : 0;
            }
            if (hWhite != NULL)
                ::DeleteObject(hWhite);
        }
        if (m_bMirrored)
            renderer.Mirror();
        AddImage(hBitmap);
        ::DeleteObject(hBitmap);
    }
}

void CUIXBitmapCache::CBitmapCacheItem::DrawState(CDC& dc, HBITMAP hBitmap, CUIXControlRenderer& renderer,
                                                  const CSize& size, int nIndex)
{
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    renderer.Draw(&dc, CRect(CPoint(0, 0), size), nIndex, 255);
    ::SelectObject(dc.GetSafeHdc(), hOld);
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

void CUIXBitmapCache::CBitmapCacheItem::DrawY(CDC* pDC, CRect rect, int nLeftWidth, int nRightWidth, int nIndex,
                                              BYTE nAlpha)
{
    CSize size = m_Images.GetImageSize();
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
    Clear();
}

int CUIXBitmapCache::Cache(const CSize& size, CUIXControlRenderer& renderer)
{
    if (FindIndex(size) != -1)
        return -1;
    CBitmapCacheItem* pItem = new CBitmapCacheItem;
    pItem->Cache(size, renderer);
    m_Sizes.Add(size);
    return (int)m_Items.Add(pItem);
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
    for (int i = 0; i < (int)m_Items.GetSize(); i++)
        delete m_Items[i];
    m_Items.RemoveAll();
    m_Sizes.RemoveAll();
}
