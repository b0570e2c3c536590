// Renderer states drawn once per size into 32-bit bitmaps and blitted from then on. A cache serves one renderer;
// its owner pairs them and clears the cache when the renderer is reloaded.
//   CUIXBitmapCache
#pragma once
#include "UIXControlRenderer.h"

#include <functional>

class CUIXBitmapCache
{
public:
    class CBitmapCacheItem
    {
    public:
        CBitmapCacheItem() {}
        virtual ~CBitmapCacheItem() {}

        // Draws every state of the renderer at the size, unmirrored.
        void Cache(const CSize& size, CUIXControlRenderer& renderer);
        // Draws states 0 to nCount - 1 at the size through the function, each onto a transparent 32-bit bitmap
        // selected into the DC. A source without alpha (bOpaqueSource) is drawn a second time onto white to
        // tell its pixels (opaque) from the ones it leaves (transparent).
        void CacheDrawn(const CSize& size, int nCount, BOOL bOpaqueSource,
                        const std::function<void(CDC& dc, int nIndex)>& draw);
        void AddImage(HBITMAP hBitmap);
        // The state's image at the rectangle's top left, at its cached size.
        void Draw(CDC* pDC, CRect rect, int nIndex = 0, BYTE nAlpha = 255);
        // The same, blitted straight from the strip through the DC (a memory DC that holds no bitmap of its
        // own): a state without a transparent pixel is copied, any other blended. A tenth of Draw's cost for
        // parts that repaint at every step.
        void Blit(CDC* pDC, const CPoint& pt, int nIndex, HDC hdcScratch);
        // Keeps a left and a right band at their cached width and stretches the middle across the rectangle;
        // for a renderer that was mirrored the bands change ends.
        void DrawY(CDC* pDC, CRect rect, int nLeftWidth, int nRightWidth, int nIndex = 0, BYTE nAlpha = 255);

        CUIXToolBarImages m_Images;
        BOOL m_bMirrored = FALSE;
        // Per state: every pixel has full alpha.
        CArray<BOOL, BOOL> m_Opaque;

    };

    CUIXBitmapCache() {}
    virtual ~CUIXBitmapCache();

    // The new item's index, or -1 when an item of that size exists.
    int Cache(const CSize& size, CUIXControlRenderer& renderer);
    // The new item's index, or -1 when an item of that size exists; see CBitmapCacheItem::CacheDrawn.
    int CacheDrawn(const CSize& size, int nCount, BOOL bOpaqueSource,
                   const std::function<void(CDC& dc, int nIndex)>& draw);
    // The size is the width of the renderer's image and the height.
    int CacheY(int nHeight, CUIXControlRenderer& renderer);
    int FindIndex(const CSize& size) const;
    // NULL outside 0..count - 1.
    CBitmapCacheItem* Get(int nIndex);
    // Draws the state of the item of the rectangle's size at its top left through CBitmapCacheItem::Blit; FALSE
    // (nothing drawn) when no such item or state is cached.
    BOOL Blit(CDC* pDC, const CRect& rect, int nIndex);
    int GetCount() const { return (int)m_Items.GetSize(); }
    void Clear();

protected:
    // A new item of the size filled by the function; -1 when an item of that size exists.
    int AddItem(const CSize& size, const std::function<void(CBitmapCacheItem& item)>& fill);

    CArray<CBitmapCacheItem*, CBitmapCacheItem*> m_Items;
    CArray<CSize, CSize> m_Sizes;
    // The memory DC Blit selects the strips into, made on first use.
    HDC m_hdcScratch = NULL;
};
