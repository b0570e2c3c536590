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
    for (int i = 0; i < nCount; i++) {
        // A fresh section starts fully transparent; the renderer's pieces blend onto it.
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size);
        if (hBitmap == NULL)
            break;
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        m_bMirrored = renderer.IsMirrored();
        if (m_bMirrored)
            renderer.Mirror();
        renderer.Draw(&dc, CRect(CPoint(0, 0), size), i, 255);
        if (m_bMirrored)
            renderer.Mirror();
        ::SelectObject(dc.GetSafeHdc(), hOld);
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
